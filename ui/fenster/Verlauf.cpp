// The history of the session: every change of the inputs is a step (Rueckgaengig.h), which the
// commands "Rückgängig" and "Wiederholen" take back and do again; the window then shows what
// came back.
#include "DURavaduvoreForm.h"

#include "DatumsWahl.h"
#include "Eingaben.h"
#include "Rueckgaengig.h"
#include "SortierteListe.h"
#include "StringGrid.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QUndoStack>

void TDURavaduvoreForm::Aendern(std::unique_ptr<TSchritt> schritt)
{
    m_verlauf->push(schritt.release());
}

void TDURavaduvoreForm::VerlaufBefehleSetzen()
{
    // The text says what the step is; a screen reader says it with the command.
    BefehlRueckgaengig->setEnabled(m_verlauf->canUndo());
    BefehlRueckgaengig->setText(m_verlauf->canUndo()
                                    ? QStringLiteral("Rückgängig: ") + m_verlauf->undoText()
                                    : QStringLiteral("Rückgängig"));
    BefehlWiederholen->setEnabled(m_verlauf->canRedo());
    BefehlWiederholen->setText(m_verlauf->canRedo()
                                   ? QStringLiteral("Wiederholen: ") + m_verlauf->redoText()
                                   : QStringLiteral("Wiederholen"));
}

void TDURavaduvoreForm::RueckgaengigBefehl()
{
    // A cell still open and what the grid holds that the record does not are the last change:
    // they are taken into the history first, and so are taken back first.
    SGrdWerte->EditorSchliessen();
    RasterUebernehmen();
    if (!m_verlauf->canUndo())
        return;
    const auto* schritt = static_cast<const TSchritt*>(m_verlauf->command(m_verlauf->index() - 1));
    // A step that cannot write its file raises here, and the history stays as it was.
    m_verlauf->undo();
    BearbeitungBeenden();
    NachVerlauf(schritt->Person(true));
}

void TDURavaduvoreForm::WiederholenBefehl()
{
    // What the grid holds that the record does not is a change made after the step taken back:
    // it is kept, as a new step, and then there is nothing to do again, as after every change.
    SGrdWerte->EditorSchliessen();
    RasterUebernehmen();
    if (!m_verlauf->canRedo())
        return;
    const auto* schritt = static_cast<const TSchritt*>(m_verlauf->command(m_verlauf->index()));
    m_verlauf->redo();
    BearbeitungBeenden();
    NachVerlauf(schritt->Person(false));
}

void TDURavaduvoreForm::NachVerlauf(const QString& person)
{
    // The inputs are on the page "Eingaben".
    if (PageControl->currentWidget() != TabSheetEingaben)
        PageControl->setCurrentWidget(TabSheetEingaben);
    // A shown person who has gone or left the included list makes way, as after the removal or
    // the exclusion by the buttons: the first included person is shown, or nobody.
    const TMiBeWoAusgaben* akt = AktDatensatz();
    if (!akt || !akt->Dabei) {
        if (LBoxDabeiNamen->Anzahl() > 0) {
            LBoxDabeiNamen->SetItemIndex(0);
            PersonAnzeigen(0);
        } else {
            NiemandZeigen();
            if (!akt)
                LeereEingabenZeigen();
        }
    } else if (!SGrdWerte->isEnabled()) {
        // The current person left out while nobody was shown, included again by inputs that
        // replace the roster (a month taken back): the fields write into it, so it is shown.
        const int stelle = LBoxDabeiNamen->Suchen(akt->Name);
        LBoxDabeiNamen->SetItemIndex(stelle);
        PersonAnzeigen(stelle);
    }
    // The person the step concerns: shown when included, chosen in the other list when not.
    const TMiBeWoAusgaben* betroffen = person.isEmpty() ? nullptr : m_eingaben->FindeName(person);
    if (!betroffen)
        return;
    if (betroffen->Dabei) {
        const int stelle = LBoxDabeiNamen->Suchen(person);
        LBoxDabeiNamen->SetItemIndex(stelle);
        PersonAnzeigen(stelle);
    } else {
        ListBoxNichtNamen->SetItemIndex(ListBoxNichtNamen->Suchen(person));
    }
}

bool TDURavaduvoreForm::VerlaufTasteAbgeben(QObject* objekt, QKeyEvent* taste) const
{
    const QKeySequence gedrueckt(taste->keyCombination());
    const bool wieder = BefehlWiederholen->shortcuts().contains(gedrueckt);
    if (!wieder && !BefehlRueckgaengig->shortcuts().contains(gedrueckt))
        return false;
    bool eigenes = false;
    if (const auto* wahl = qobject_cast<const TDatumsWahl*>(objekt))
        eigenes = wahl->HatEigenesRueckgaengig(wieder);
    else if (const auto* feld = qobject_cast<const QLineEdit*>(objekt))
        eigenes = wieder ? feld->isRedoAvailable() : feld->isUndoAvailable();
    return !eigenes;
}
