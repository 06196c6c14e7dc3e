// The window's commands as actions, and the rules that enable them. Each picture button shows
// one command, which holds the button's hint as its text, its key, its pictures and its
// handler; a command without a button is the window's own, and its key acts anywhere in it. A
// key does exactly what its command does from the mouse, where and when the command can be
// used: a disabled command's key does nothing here and goes on to the control with the focus,
// which handles it as any key of its own.
//
// A new command takes: its button in the controls (Fensteraufbau.cpp, Bildknopf) where it has
// one, a QAction* in DURavaduvoreForm.h, one row in BefehleAnlegen, its rule below where it is
// not always usable, and its key on the help page and the manual page.
#include "DURavaduvoreForm.h"

#include "Bilddatei.h"
#include "Eingaben.h"
#include "SortierteListe.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The desktop's key for a command where its keyboard scheme has one (the Windows scheme, which
// the headless platform uses, has none for Quit), else the given key.
QKeySequence Standardtaste(QKeySequence::StandardKey standard, const QKeySequence& sonst)
{
    const QList<QKeySequence> tasten = QKeySequence::keyBindings(standard);
    return tasten.isEmpty() ? sonst : tasten.constFirst();
}

struct TBefehlsZeile {
    QAction* TDURavaduvoreForm::*Befehl;
    // None for a command without a button.
    QToolButton* TDURavaduvoreForm::*Knopf;
    const char* Name;
    // What the button's hint shows and a screen reader says.
    QString Text;
    QKeySequence Taste;
    // The button's picture; none without a button.
    QString Bild;
    // The picture of the disabled button where it has one of its own; else Qt greys the picture.
    QString GrauesBild;
    void (TDURavaduvoreForm::*Handler)();
};

} // namespace

void TDURavaduvoreForm::BefehleAnlegen()
{
    using F = TDURavaduvoreForm;
    // No key here means anything to the grid, the fields, the date pickers, the choice or the
    // lists, with or without modifiers: the standard keys of editing and moving (Ctrl+A, C, D,
    // E, K, U, V, X, the arrows, Home, End, the page keys, Delete, Backspace, Enter, Escape, Tab,
    // F2, F4) all keep their meaning. Ctrl+B and Ctrl+O would be bold and open in a document,
    // which none of the controls is; Ctrl+G would be find next, and Ctrl+J, Ctrl+M and Ctrl+T have
    // no meaning in any of them. Ctrl+Page Down and Ctrl+Page Up switch the page, as in other
    // windows with tabs; the page keys alone and with Shift stay the controls'. Ctrl+Z, Ctrl+Y and
    // Ctrl+Shift+Z take a field's own change back and do it again while it has one, and otherwise
    // the window's steps; F2 renames only in the two lists, which have no use for it.
    const TBefehlsZeile zeilen[] = {
        {&F::BefehlClose, &F::SpdBtnClose, "BefehlClose", QStringLiteral("Beenden"),
         Standardtaste(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q),
         QStringLiteral(":/bilder/beenden.png"), QString(), &F::SpdBtnCloseClick},
        {&F::BefehlLoeschen, &F::SpdBtnLoeschen, "BefehlLoeschen",
         QStringLiteral("Eingaben löschen"), Qt::CTRL | Qt::Key_L,
         QStringLiteral(":/bilder/eingaben_loeschen.png"), QString(), &F::SpdBtnLoeschenClick},
        {&F::BefehlNamenDazu, &F::SpdBtnNamenDazu, "BefehlNamenDazu",
         QStringLiteral("Jemand in die Liste aufnehmen"),
         Standardtaste(QKeySequence::New, Qt::CTRL | Qt::Key_N),
         QStringLiteral(":/bilder/name_dazu.png"), QString(), &F::SpdBtnNamenDazuClick},
        {&F::BefehlNamenLoeschen, &F::SpdBtnNamenLoeschen, "BefehlNamenLoeschen",
         QStringLiteral("Jemand fliegt raus aus der Liste"), Qt::CTRL | Qt::Key_R,
         QStringLiteral(":/bilder/name_loeschen.png"), QString(), &F::SpdBtnNamenLoeschenClick},
        {&F::BefehlDrucken, &F::SpdBtnDrucken, "BefehlDrucken", QStringLiteral("Drucken"),
         Standardtaste(QKeySequence::Print, Qt::CTRL | Qt::Key_P),
         QStringLiteral(":/bilder/drucken.png"), QString(), &F::SpdBtnDruckenClick},
        // Not Ctrl+E, which stays the fields' (above).
        {&F::BefehlAbschliessen, &F::SpdBtnAbschliessen, "BefehlAbschliessen",
         QStringLiteral("Abrechnung abschließen"), Qt::CTRL | Qt::Key_T,
         QStringLiteral(":/bilder/abschliessen.png"), QString(), &F::SpdBtnAbschliessenClick},
        {&F::BefehlHelp, &F::SpdBtnHelp, "BefehlHelp", QStringLiteral("Hilfe anzeigen"),
         Standardtaste(QKeySequence::HelpContents, Qt::Key_F1),
         QStringLiteral(":/bilder/hilfe.png"), QString(), &F::SpdBtnHelpClick},
        {&F::BefehlAktNameDazu, &F::SpdBtnAktNameDazu, "BefehlAktNameDazu",
         QStringLiteral("Jemanden in die Abrechnung einbeziehen"), Qt::CTRL | Qt::Key_I,
         QStringLiteral(":/bilder/akt_name_dazu.png"),
         QStringLiteral(":/bilder/akt_name_dazu_grau.png"), &F::AktNameDazuBefehl},
        {&F::BefehlAktNameRaus, &F::SpdBtnAktNameRaus, "BefehlAktNameRaus",
         QStringLiteral("Jemanden aus der Abrechnung herausnehmen"), Qt::CTRL | Qt::Key_H,
         QStringLiteral(":/bilder/akt_name_raus.png"),
         QStringLiteral(":/bilder/akt_name_raus_grau.png"), &F::AktNameRausBefehl},
        {&F::BefehlBankverbindung, nullptr, "BefehlBankverbindung",
         QStringLiteral("Bankverbindung"), Qt::CTRL | Qt::Key_B, QString(), QString(),
         &F::BankverbindungBearbeiten},
        // The mark of the grid's current row; the grid's context menu has it too.
        {&F::BefehlJedenMonat, nullptr, "BefehlJedenMonat", QStringLiteral("Jeden Monat"),
         Qt::CTRL | Qt::Key_M, QString(), QString(), &F::JedenMonatBefehl},
        {&F::BefehlAblageOeffnen, nullptr, "BefehlAblageOeffnen",
         QStringLiteral("Ordner der Abrechnungen öffnen"),
         Standardtaste(QKeySequence::Open, Qt::CTRL | Qt::Key_O), QString(), QString(),
         &F::AblageOeffnen},
        // The year's months in a window of their own.
        {&F::BefehlJahresuebersicht, nullptr, "BefehlJahresuebersicht",
         QStringLiteral("Jahresübersicht"), Qt::CTRL | Qt::Key_J, QString(), QString(),
         &F::JahresuebersichtZeigen},
        // Both pages: the list only reads the folder, and a month taken back is shown on the
        // page "Eingaben".
        {&F::BefehlFruehereAbrechnungen, nullptr, "BefehlFruehereAbrechnungen",
         QStringLiteral("Frühere Abrechnungen"), Qt::CTRL | Qt::Key_G, QString(), QString(),
         &F::FruehereAbrechnungenZeigen},
        // Ctrl+Tab, the tab widget's own key, stays with the grids, the date pickers and the
        // choice, where the focus often is: these keys switch the page from every control.
        {&F::BefehlNaechsteSeite, nullptr, "BefehlNaechsteSeite", QStringLiteral("Nächste Seite"),
         Qt::CTRL | Qt::Key_PageDown, QString(), QString(), &F::NaechsteSeiteZeigen},
        {&F::BefehlVorigeSeite, nullptr, "BefehlVorigeSeite", QStringLiteral("Vorige Seite"),
         Qt::CTRL | Qt::Key_PageUp, QString(), QString(), &F::VorigeSeiteZeigen},
        // Their texts name the step (VerlaufBefehleSetzen). In a field with a change of its own
        // the keys are the field's (VerlaufTasteAbgeben).
        {&F::BefehlRueckgaengig, nullptr, "BefehlRueckgaengig", QStringLiteral("Rückgängig"),
         Standardtaste(QKeySequence::Undo, Qt::CTRL | Qt::Key_Z), QString(), QString(),
         &F::RueckgaengigBefehl},
        {&F::BefehlWiederholen, nullptr, "BefehlWiederholen", QStringLiteral("Wiederholen"),
         Standardtaste(QKeySequence::Redo, Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QString(), QString(),
         &F::WiederholenBefehl},
        {&F::BefehlUmbenennen, nullptr, "BefehlUmbenennen", QStringLiteral("Umbenennen"),
         Qt::Key_F2, QString(), QString(), &F::UmbenennenBefehl},
    };
    for (const TBefehlsZeile& zeile : zeilen) {
        auto* befehl = new QAction(this);
        befehl->setObjectName(QString::fromLatin1(zeile.Name));
        befehl->setText(zeile.Text);
        befehl->setShortcut(zeile.Taste);
        // A held key acts once, as a click does.
        befehl->setAutoRepeat(false);
        connect(befehl, &QAction::triggered, this,
                [this, handler = zeile.Handler] { BefehlAusfuehren(handler); });
        this->*zeile.Befehl = befehl;
        if (!zeile.Knopf) {
            // The window holds it, so that its key acts wherever the focus is.
            addAction(befehl);
            continue;
        }
        QIcon bild;
        bild.addPixmap(BildLesen(zeile.Bild));
        if (!zeile.GrauesBild.isEmpty())
            bild.addPixmap(BildLesen(zeile.GrauesBild), QIcon::Disabled);
        befehl->setIcon(bild);
        // The button takes the command's text (unseen), pictures, hint and enabled state; the
        // shortcut is the command's and acts while the button is shown.
        (this->*zeile.Knopf)->setDefaultAction(befehl);
    }
    // Both keys that programs give "Wiederholen", whichever the desktop's is.
    QList<QKeySequence> wiederholen = {BefehlWiederholen->shortcut()};
    for (const QKeySequence& taste :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
        if (!wiederholen.contains(taste))
            wiederholen.append(taste);
    }
    BefehlWiederholen->setShortcuts(wiederholen);
    // F2 renames the entry of the list that has the focus, as a file manager renames; in the grid
    // it stays the key that opens a cell.
    removeAction(BefehlUmbenennen);
    BefehlUmbenennen->setShortcutContext(Qt::WidgetShortcut);
    for (TSortierteListe* liste : {LBoxDabeiNamen, ListBoxNichtNamen})
        liste->addAction(BefehlUmbenennen);
    BankBefehlSetzen();
    VerlaufBefehleSetzen();
}

// The report needs a settlement between at least two people, and it prints what the page
// "Ergebnisse" shows: the command is usable only there.
void TDURavaduvoreForm::DruckknopfSetzen()
{
    BefehlDrucken->setEnabled(PageControl->currentWidget() == TabSheetErgebnisse &&
                              m_eingaben->DabeiAnzahl() >= 2);
}

void TDURavaduvoreForm::EingabeBefehleSetzen()
{
    const bool eingaben = PageControl->currentWidget() == TabSheetEingaben;
    // The arrows lie on the page "Eingaben": they, and so their keys, are usable only there.
    for (QAction* befehl : {BefehlNamenDazu, BefehlNamenLoeschen, BefehlLoeschen, BefehlAktNameDazu,
                            BefehlAktNameRaus, BefehlUmbenennen})
        befehl->setEnabled(eingaben);
}

// The account and the marks of the lines belong to the person whose inputs the page shows; with
// nobody shown there is no one to enter them for.
void TDURavaduvoreForm::BankBefehlSetzen()
{
    const bool gezeigt =
        PageControl->currentWidget() == TabSheetEingaben && GezeigtePerson() != nullptr;
    BefehlBankverbindung->setEnabled(gezeigt);
    BefehlJedenMonat->setEnabled(gezeigt);
}

// Closing is what one does after looking at the results as well as at the inputs: on both pages,
// as soon as there is somebody to settle for.
void TDURavaduvoreForm::AbschlussBefehlSetzen()
{
    BefehlAbschliessen->setEnabled(m_eingaben->NamenListe().Anzahl() > 0);
}

// The arrows act on the entry the list shows marked. With the focus in the list that is also the
// entry with the focus frame, which Tab into the list leaves unselected, and which a screen
// reader says: it is selected first, as Space would select it.
void TDURavaduvoreForm::AktNameDazuBefehl()
{
    ListBoxNichtNamen->AktuellenWaehlen();
    SpdBtnAktNameDazuClick();
}

void TDURavaduvoreForm::AktNameRausBefehl()
{
    // An included person chosen so is shown first, as the user's own choice shows him or her.
    if (LBoxDabeiNamen->AktuellenWaehlen())
        LBoxDabeiNamenClick();
    SpdBtnAktNameRausClick();
}
