// The names a screen reader says for the window's controls. A control with a label beside it is
// that label's buddy and so is named by the label's text, also as the text changes; the others
// have a name of their own. The picture buttons are named by their commands (Befehle.cpp), the
// grids' columns by their headings. Nothing of this shows in the window.
#include "DURavaduvoreForm.h"

#include "AuswahlBox.h"
#include "DatumsWahl.h"
#include "SortierteListe.h"
#include "StringGrid.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>

#include <utility>

void TDURavaduvoreForm::Benennen()
{
    const std::pair<QLabel*, QWidget*> beschriftet[] = {
        {Label8, CBoxArt},
        {LblMonat, DateTimePicker},
        {LblBis, DateTimePickerBis},
        {Label2, LBoxDabeiNamen},
        {Label6, ListBoxNichtNamen},
        {Label3, EditSummeAusgaben},
        {Label4, EditFehltage},
        {Label12, SgrdPlusMinus},
        {Label13, MemoGeld},
        {Label9, EditTagessatz},
        {Label10, EditGesamtSumme},
        {Label11, EditGesamtFehltage},
        {Label1, EditGesamtAnwesend},
        {Label5, EditTageImZeitraum},
    };
    for (const auto& [label, control] : beschriftet)
        label->setBuddy(control);
    // Qt names a list by its own name only, never by its label.
    for (const auto& [label, liste] :
         {std::pair{Label2, LBoxDabeiNamen}, {Label6, ListBoxNichtNamen}})
        liste->setAccessibleName(label->text());

    // The amount grid's two labels head its columns; the grid as a whole has both.
    SGrdWerte->setAccessibleName(QStringLiteral("Beträge und Beschreibungen"));
    SGrdWerte->SetSpaltenNamen({QStringLiteral("Beträge"), QStringLiteral("Beschreibungen")});
    Memo1->setAccessibleName(QStringLiteral("Hinweise"));
    // Its description names the data file, once it is known (FormCreate).
    MemoInfo->setAccessibleName(QStringLiteral("Programm und Datendatei"));

    PageControl->setAccessibleName(QStringLiteral("Seiten"));
    TabSheetEingaben->setAccessibleName(QStringLiteral("Eingaben"));
    TabSheetErgebnisse->setAccessibleName(QStringLiteral("Ergebnisse"));
    PanelMonatsListe->setAccessibleName(QStringLiteral("Zeitraum und Teilnehmer"));
    PanelWerteProName->setAccessibleName(QStringLiteral("Beträge und Fehltage"));
    PanelBottom->setAccessibleName(QStringLiteral("Befehle"));
}
