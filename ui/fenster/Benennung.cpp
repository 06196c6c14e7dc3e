// The names a screen reader says for the window's controls. A control with a label beside it is
// that label's buddy and so is named by the label's text, also as the text changes; the others
// have a name of their own. The picture buttons are named by their commands (Befehle.cpp), the
// grids' columns by their headings. Nothing of this shows in the window.
#include "DURavaduvoreForm.h"

#include "AuswahlBox.h"
#include "DatumsWahl.h"
#include "SortierteListe.h"
#include "StringGrid.h"
#include "Zugang.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>

#include <utility>

void TDURavaduvoreForm::Benennen()
{
    // The labels and panels that only the building of the window keeps, found by their names.
    const auto beschriftung = [this](const char* name) {
        return findChild<QLabel*>(QString::fromLatin1(name));
    };
    const auto tafel = [this](const char* name) {
        return findChild<QFrame*>(QString::fromLatin1(name));
    };

    const std::pair<QLabel*, QWidget*> beschriftet[] = {
        {Label8, CBoxArt},
        {LblMonat, DateTimePicker},
        {LblBis, DateTimePickerBis},
        {beschriftung("Label2"), LBoxDabeiNamen},
        {beschriftung("Label6"), ListBoxNichtNamen},
        {beschriftung("Label3"), EditSummeAusgaben},
        {beschriftung("Label4"), EditFehltage},
    };
    for (const auto& [label, control] : beschriftet)
        label->setBuddy(control);
    // Qt names a list by its own name only, never by its label.
    for (const auto& [label, control] : beschriftet) {
        if (auto* liste = qobject_cast<TSortierteListe*>(control))
            liste->setAccessibleName(label->text());
    }

    // The amount grid's two labels head its columns; the grid as a whole has both, after the
    // name of the person whose amounts it holds.
    SGrdWerte->setAccessibleName(QStringLiteral("Beträge und Beschreibungen"));
    SGrdWerte->SetSpaltenNamen({QStringLiteral("Beträge"), QStringLiteral("Beschreibungen")});
    ZusatzBeschriften(SGrdWerte, LblAusgabenFuer);
    // The hints are one text, broken into short lines only to fit their narrow memo.
    Memo1->setAccessibleName(QStringLiteral("Hinweise"));
    GanzLesen(Memo1);
    // Its description names the data file, once it is known (FormCreate).
    MemoInfo->setAccessibleName(QStringLiteral("Programm und Datendatei"));

    PageControl->setAccessibleName(QStringLiteral("Seiten"));
    TabSheetEingaben->setAccessibleName(QStringLiteral("Eingaben"));
    TabSheetErgebnisse->setAccessibleName(QStringLiteral("Ergebnisse"));
    tafel("PanelMonatsListe")->setAccessibleName(QStringLiteral("Zeitraum und Teilnehmer"));
    tafel("PanelWerteProName")->setAccessibleName(QStringLiteral("Beträge und Fehltage"));
    tafel("PanelBottom")->setAccessibleName(QStringLiteral("Befehle"));
}

void TDURavaduvoreForm::ErgebnisseBenennen()
{
    const auto beschriftung = [this](const char* name) {
        return TabSheetErgebnisse->findChild<QLabel*>(QString::fromLatin1(name));
    };
    const std::pair<QLabel*, QWidget*> beschriftet[] = {
        {beschriftung("Label12"), SgrdPlusMinus},      {beschriftung("Label13"), MemoGeld},
        {beschriftung("Label9"), EditTagessatz},       {beschriftung("Label10"), EditGesamtSumme},
        {beschriftung("Label11"), EditGesamtFehltage}, {beschriftung("Label1"), EditGesamtAnwesend},
        {beschriftung("Label5"), EditTageImZeitraum},
    };
    for (const auto& [label, control] : beschriftet)
        label->setBuddy(control);
}
