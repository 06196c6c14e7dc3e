// What each action of the random driver does to the window, and how its clicks and keys reach
// the widgets: the mouse as a user moves it, keys to the focus or the open popup.
#include "ZufallsFahrer.h"

#include "FahrerIntern.h"
#include "Fensterprobe.h"
#include "FruehereAbrechnungen.h"
#include "MiBeWoAusgaben.h"

#include "AuswahlBox.h"
#include "DatumsWahl.h"
#include "SortierteListe.h"
#include "StringGrid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTableView>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include <algorithm>

using namespace FahrerIntern;

namespace {

// Keys by the names the action lists use.
struct TTastenName {
    const char* Name;
    Qt::Key Taste;
    Qt::KeyboardModifiers Umschalt;
};

const TTastenName TastenNamen[] = {
    {"Up", Qt::Key_Up, {}},
    {"Down", Qt::Key_Down, {}},
    {"Left", Qt::Key_Left, {}},
    {"Right", Qt::Key_Right, {}},
    {"Enter", Qt::Key_Enter, Qt::KeypadModifier},
    {"Return", Qt::Key_Return, {}},
    {"Delete", Qt::Key_Delete, {}},
    {"Backspace", Qt::Key_Backspace, {}},
    {"F2", Qt::Key_F2, {}},
    {"F4", Qt::Key_F4, {}},
    {"Escape", Qt::Key_Escape, {}},
    {"Tab", Qt::Key_Tab, {}},
    {"Backtab", Qt::Key_Backtab, Qt::ShiftModifier},
    {"Home", Qt::Key_Home, {}},
    {"End", Qt::Key_End, {}},
    {"PageUp", Qt::Key_PageUp, {}},
    {"PageDown", Qt::Key_PageDown, {}},
    {"Space", Qt::Key_Space, {}},
    {"Insert", Qt::Key_Insert, {}},
    {"Ctrl+A", Qt::Key_A, Qt::ControlModifier},
    {"Ctrl+C", Qt::Key_C, Qt::ControlModifier},
    {"Ctrl+X", Qt::Key_X, Qt::ControlModifier},
    {"Ctrl+V", Qt::Key_V, Qt::ControlModifier},
    {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
    {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier},
    {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
    {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier},
    {"Ctrl+End", Qt::Key_End, Qt::ControlModifier},
    {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier},
    {"Shift+End", Qt::Key_End, Qt::ShiftModifier},
    {"Alt+Down", Qt::Key_Down, Qt::AltModifier},
    {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier},
    {"Ctrl+PageDown", Qt::Key_PageDown, Qt::ControlModifier},
    {"Alt+A", Qt::Key_A, Qt::AltModifier},
    {"Alt+E", Qt::Key_E, Qt::AltModifier},
};

const TTastenName* TasteSuchen(const QString& name)
{
    for (const TTastenName& taste : TastenNamen) {
        if (name == QLatin1String(taste.Name))
            return &taste;
    }
    return nullptr;
}

// A key that types a character into the drop-down calendar (a digit, a letter, also with Ctrl
// held) starts Qt's typed-date label there, which Qt leaks when the calendar closes before the
// label's timer has run (QCalendarWidget alone shows it); the sanitizer's leak report would end
// every run that did so. Such keys are left out there.
bool ImKalender(const QWidget* ziel)
{
    for (const QWidget* w = ziel; w; w = w->parentWidget()) {
        if (qobject_cast<const QCalendarWidget*>(w))
            return true;
    }
    return false;
}

} // namespace

TBefund TZufallsFahrer::Knopf(const QString& name)
{
    Klicken(m_probe->Control<QToolButton>(qPrintable(name)), {});
    return {};
}

TBefund TZufallsFahrer::NameDazu(const QString& name)
{
    m_probe->dialoge.Eingaben = {name};
    Klicken(Teil<QToolButton>(m_probe->fenster.get(), "SpdBtnNamenDazu"), {});
    return {};
}

TBefund TZufallsFahrer::NameDazuAbbrechen(const QString&)
{
    // Cancel gives the initial text, which is empty.
    Klicken(Teil<QToolButton>(m_probe->fenster.get(), "SpdBtnNamenDazu"), {});
    return {};
}

TBefund TZufallsFahrer::NameLoeschen(const QString& antwort)
{
    m_probe->dialoge.Antworten = {antwort == QLatin1String("ok")};
    Klicken(Teil<QToolButton>(m_probe->fenster.get(), "SpdBtnNamenLoeschen"), {});
    return {};
}

TBefund TZufallsFahrer::EingabenLoeschen(const QString& antwort)
{
    m_probe->dialoge.Antworten = {antwort == QLatin1String("ja")};
    Klicken(Teil<QToolButton>(m_probe->fenster.get(), "SpdBtnLoeschen"), {});
    return {};
}

TBefund TZufallsFahrer::Schliessen(const QString& antwort)
{
    // The answer is for the question that follows a save that failed.
    m_probe->dialoge.Antworten = {antwort == QLatin1String("ja")};
    Klicken(Teil<QToolButton>(m_probe->fenster.get(), "SpdBtnClose"), {});
    return {};
}

// A command's key, pressed where the focus is (an open popup takes it as a key of its own). The
// rest of the argument answers the command's dialog: the name to add, "ok" or "ja" for the
// question of a removal, of clearing all inputs or of ending after a failed save, the answers
// of the dialog "Bankverbindung" (KontoAntwortenText) for Ctrl+B, those of the close's questions
// (AbschlussVorgeben) for Ctrl+T.
TBefund TZufallsFahrer::Befehl(const QString& argument)
{
    const QKeySequence taste = QKeySequence::fromString(argument.section(QLatin1Char(' '), 0, 0),
                                                        QKeySequence::PortableText);
    if (taste.count() != 1)
        return Befund("Aktion", QStringLiteral("unbekannte Befehlstaste „%1“").arg(argument));
    const bool bank = taste == QKeySequence(Qt::CTRL | Qt::Key_B);
    const bool ordner = taste == QKeySequence(Qt::CTRL | Qt::Key_O);
    const QString antwort = argument.section(QLatin1Char(' '), 1);
    if (bank) {
        KontenVorgeben(antwort);
    } else if (taste == QKeySequence(Qt::CTRL | Qt::Key_T)) {
        AbschlussVorgeben(antwort);
    } else {
        m_probe->dialoge.Eingaben = {antwort};
        m_probe->dialoge.Antworten = {antwort == QLatin1String("ok") ||
                                      antwort == QLatin1String("ja")};
    }
    QWidget* ziel = Tastenziel(m_probe->fenster.get());
    // A letter with Ctrl types into the drop-down calendar (see ImKalender).
    if (QChar(QLatin1Char(QTest::keyToAscii(taste[0].key()))).isPrint() && ImKalender(ziel))
        return {};
    // The window's commands do not hear a key that an open popup or a dialog over it takes.
    const bool popup = QApplication::activePopupWidget() != nullptr || FensterGesperrt();
    if (bank && !popup)
        m_kontoFuer = BankPerson();
    if (ordner)
        m_ordnerErwartet = popup ? std::nullopt : std::optional(true);
    QTest::keyClick(ziel, taste[0].key(), taste[0].keyboardModifiers());
    return {};
}

// The name above the grid, clicked twice.
TBefund TZufallsFahrer::NameDoppelklick(const QString& antworten)
{
    KontenVorgeben(antworten);
    // The first click closes an open popup, as a click beside it does.
    PopupSchliessen();
    QLabel* name = Teil<QLabel>(m_probe->fenster.get(), "LblAusgabenFuer");
    m_kontoFuer = name->isVisible() && !FensterGesperrt() ? BankPerson() : QString();
    Klicken(name, {}, true);
    return {};
}

// The context menu of the name above the grid ("Name") or of a participant list's entry
// ("Dabei 3", "Nicht 0"; beside the entries of an empty list), then the answers of the dialog.
TBefund TZufallsFahrer::Kontomenue(const QString& woUndAntworten)
{
    TDURavaduvoreForm* f = m_probe->fenster.get();
    const QString wo = woUndAntworten.section(QLatin1Char(' '), 0, 0);
    TSortierteListe* liste =
        wo == QLatin1String("Dabei")   ? Teil<TSortierteListe>(f, "LBoxDabeiNamen")
        : wo == QLatin1String("Nicht") ? Teil<TSortierteListe>(f, "ListBoxNichtNamen")
                                       : nullptr;
    if (!liste && wo != QLatin1String("Name"))
        return Befund("Aktion", QStringLiteral("unbekanntes Kontomenü „%1“").arg(wo));
    KontenVorgeben(woUndAntworten.section(QLatin1Char(' '), liste ? 2 : 1));
    PopupSchliessen();
    if (!liste) {
        m_kontoFuer = Teil<QLabel>(f, "LblAusgabenFuer")->isVisible() && !FensterGesperrt()
                          ? BankPerson()
                          : QString();
        KontextmenueWaehlen(Teil<QLabel>(f, "LblAusgabenFuer"),
                            Teil<QLabel>(f, "LblAusgabenFuer")->rect().center());
        return {};
    }
    const bool benutzbar = liste->isVisible() && liste->isEnabled() && !FensterGesperrt();
    if (liste->Anzahl() == 0) {
        m_kontoFuer = QString();
        KontextmenueWaehlen(liste->viewport(), liste->viewport()->rect().center());
        return {};
    }
    const int nummer = woUndAntworten.section(QLatin1Char(' '), 1, 1).toInt() % liste->Anzahl();
    QListWidgetItem* eintrag = liste->item(nummer);
    if (benutzbar)
        liste->scrollToItem(eintrag);
    m_kontoFuer = benutzbar ? liste->Eintrag(nummer) : QString();
    KontextmenueWaehlen(liste->viewport(), EintragsStelle(liste, eintrag));
    return {};
}

// A person renamed: "Dabei 3 Taste Neuer Name" clicks the list's entry and presses F2, "Nicht 0
// Menue Neuer Name" takes the entry "Umbenennen …" of its context menu; the rest is what the
// dialog gets.
TBefund TZufallsFahrer::Umbenennen(const QString& argument)
{
    TDURavaduvoreForm* f = m_probe->fenster.get();
    const bool dabei = argument.section(QLatin1Char(' '), 0, 0) != QLatin1String("Nicht");
    auto* liste = Teil<TSortierteListe>(f, dabei ? "LBoxDabeiNamen" : "ListBoxNichtNamen");
    const bool menue = argument.section(QLatin1Char(' '), 2, 2) == QLatin1String("Menue");
    const QString neu = argument.section(QLatin1Char(' '), 3);
    m_probe->dialoge.Eingaben = {neu};
    PopupSchliessen();
    if (liste->Anzahl() == 0 || !liste->isVisible() || !liste->isEnabled() || FensterGesperrt())
        return {};
    const int nummer = argument.section(QLatin1Char(' '), 1, 1).toInt() % liste->Anzahl();
    QListWidgetItem* eintrag = liste->item(nummer);
    liste->scrollToItem(eintrag);
    const QPoint stelle = EintragsStelle(liste, eintrag);
    m_umbenennung = TUmbenennung{eintrag->text(), neu, dabei};
    if (menue) {
        KontextmenueWaehlen(liste->viewport(), stelle, 1);
    } else {
        // The click chooses the entry (and shows an included person) and gives the list the
        // focus, where F2 renames.
        Klicken(liste->viewport(), stelle);
        QTest::keyClick(liste, Qt::Key_F2);
    }
    return {};
}

TBefund TZufallsFahrer::Seite(const QString& index)
{
    QTabBar* reiter = Teil<QTabWidget>(m_probe->fenster.get(), "PageControl")->tabBar();
    Klicken(reiter, reiter->tabRect(index.toInt() % 2).center());
    return {};
}

namespace {

void ListeKlicken(TSortierteListe* liste, int nummer, const std::function<bool(QPoint)>& klicken)
{
    if (liste->Anzahl() == 0) {
        klicken(liste->viewport()->rect().center());
        return;
    }
    QListWidgetItem* eintrag = liste->item(nummer % liste->Anzahl());
    if (liste->isVisible())
        liste->scrollToItem(eintrag);
    klicken(EintragsStelle(liste, eintrag));
}

} // namespace

TBefund TZufallsFahrer::Dabei(const QString& index)
{
    TSortierteListe* liste = Teil<TSortierteListe>(m_probe->fenster.get(), "LBoxDabeiNamen");
    ListeKlicken(liste, index.toInt(),
                 [&](QPoint stelle) { return Klicken(liste->viewport(), stelle); });
    return {};
}

TBefund TZufallsFahrer::Nicht(const QString& index)
{
    TSortierteListe* liste = Teil<TSortierteListe>(m_probe->fenster.get(), "ListBoxNichtNamen");
    ListeKlicken(liste, index.toInt(),
                 [&](QPoint stelle) { return Klicken(liste->viewport(), stelle); });
    return {};
}

namespace {

QModelIndex RasterZelle(TStringGrid* raster, const QString& spalteZeile)
{
    const QStringList teile = spalteZeile.split(QLatin1Char(' '));
    const int spalte = teile.value(0).toInt() % raster->ColCount();
    const int zeile = teile.value(1).toInt() % raster->RowCount();
    return raster->model()->index(zeile, spalte);
}

} // namespace

TBefund TZufallsFahrer::Zelle(const QString& spalteZeile)
{
    TStringGrid* raster = Teil<TStringGrid>(m_probe->fenster.get(), "SGrdWerte");
    const QModelIndex zelle = RasterZelle(raster, spalteZeile);
    if (raster->isVisible() && raster->isEnabled())
        raster->scrollTo(zelle);
    Klicken(raster->viewport(), raster->visualRect(zelle).center());
    return {};
}

// The entry "Jeden Monat" of the context menu of the grid's row, asked for with the right mouse
// button on its description.
TBefund TZufallsFahrer::Markenmenue(const QString& zeile)
{
    TStringGrid* raster = Teil<TStringGrid>(m_probe->fenster.get(), "SGrdWerte");
    const QModelIndex zelle = RasterZelle(raster, QStringLiteral("1 ") + zeile);
    if (raster->isVisible() && raster->isEnabled())
        raster->scrollTo(zelle);
    PopupSchliessen();
    KontextmenueWaehlen(raster->viewport(), raster->visualRect(zelle).center());
    return {};
}

TBefund TZufallsFahrer::Doppelklick(const QString& spalteZeile)
{
    TStringGrid* raster = Teil<TStringGrid>(m_probe->fenster.get(), "SGrdWerte");
    const QModelIndex zelle = RasterZelle(raster, spalteZeile);
    if (raster->isVisible() && raster->isEnabled())
        raster->scrollTo(zelle);
    Klicken(raster->viewport(), raster->visualRect(zelle).center(), true);
    return {};
}

TBefund TZufallsFahrer::Fehltage(const QString&)
{
    // At the right end, so that the caret stands after the text.
    QLineEdit* feld = Teil<QLineEdit>(m_probe->fenster.get(), "EditFehltage");
    Klicken(feld, QPoint(feld->width() - 3, feld->height() / 2));
    return {};
}

TBefund TZufallsFahrer::Art(const QString&)
{
    Klicken(Teil<TAuswahlBox>(m_probe->fenster.get(), "CBoxArt"),
            Teil<TAuswahlBox>(m_probe->fenster.get(), "CBoxArt")->rect().center());
    return {};
}

namespace {

TDatumsWahl* Wahl(TDURavaduvoreForm* fenster, const QString& name)
{
    return name.startsWith(QLatin1String("bis")) ? Teil<TDatumsWahl>(fenster, "DateTimePickerBis")
                                                 : Teil<TDatumsWahl>(fenster, "DateTimePicker");
}

} // namespace

TBefund TZufallsFahrer::Datum(const QString& wahlUndStelle)
{
    // A click into the text: the part under the mouse (day, month or year) is then edited.
    TDatumsWahl* wahl = Wahl(m_probe->fenster.get(), wahlUndStelle);
    const int prozent = std::clamp(wahlUndStelle.section(QLatin1Char(' '), 1, 1).toInt(), 0, 100);
    const int x = 3 + prozent * std::max(wahl->width() - 28, 1) / 100;
    Klicken(wahl, QPoint(x, wahl->height() / 2));
    return {};
}

TBefund TZufallsFahrer::Kalender(const QString& wahl)
{
    // The drop-down arrow at the right end opens the calendar.
    TDatumsWahl* picker = Wahl(m_probe->fenster.get(), wahl);
    Klicken(picker, QPoint(picker->width() - 6, picker->height() / 2));
    return {};
}

TBefund TZufallsFahrer::Tag(const QString& tag)
{
    QWidget* popup = QApplication::activePopupWidget();
    auto* kalender = popup ? popup->findChild<QCalendarWidget*>() : nullptr;
    auto* tabelle = kalender ? kalender->findChild<QTableView*>() : nullptr;
    if (!tabelle)
        return {};
    // Row 0 holds the week days; the first cell that shows the number is clicked, which may be
    // a day of the month before.
    const QAbstractItemModel* modell = tabelle->model();
    for (int zeile = 1; zeile < modell->rowCount(); ++zeile) {
        for (int spalte = 0; spalte < modell->columnCount(); ++spalte) {
            const QModelIndex index = modell->index(zeile, spalte);
            if (index.data().toString() == tag) {
                QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {},
                                  tabelle->visualRect(index).center());
                return {};
            }
        }
    }
    return {};
}

TBefund TZufallsFahrer::Taste(const QString& name)
{
    const TTastenName* taste = TasteSuchen(name);
    if (!taste)
        return Befund("Aktion", QStringLiteral("unbekannte Taste „%1“").arg(name));
    QWidget* ziel = Tastenziel(m_probe->fenster.get());
    if (QChar(QLatin1Char(QTest::keyToAscii(taste->Taste))).isPrint() && ImKalender(ziel))
        return {};
    // Enter in the list of the dialog "Frühere Abrechnungen" opens the chosen month's report.
    if (const TFruehereAbrechnungen* fruehere = Fruehere();
        fruehere && (taste->Taste == Qt::Key_Enter || taste->Taste == Qt::Key_Return))
        m_berichtErwartet = ziel == Teil<QWidget>(fruehere, "ListAbrechnungen");
    QTest::keyClick(ziel, taste->Taste, taste->Umschalt);
    return {};
}

TBefund TZufallsFahrer::Zeichen(const QString& zeichen)
{
    if (zeichen.isEmpty())
        return {};
    QWidget* ziel = Tastenziel(m_probe->fenster.get());
    if (ImKalender(ziel))
        return {};
    SuchePausieren(ziel);
    const char16_t code = zeichen.at(0).unicode();
    if (zeichen.size() == 1 && code > 32 && code < 127) {
        QTest::keyClick(ziel, static_cast<char>(code));
    } else {
        // Characters without a key of their own arrive as text, as from a keyboard layout that
        // has them.
        const Qt::Key taste = zeichen == QLatin1String(" ") ? Qt::Key_Space : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, ziel, taste, zeichen, {});
        QTest::sendKeyEvent(QTest::Release, ziel, taste, zeichen, {});
    }
    return {};
}

TBefund TZufallsFahrer::Eingabe(const QString& text)
{
    // Composed text of an input method (a dead key followed by a letter, a compose sequence):
    // the platform sends it to the focus object when that takes input-method text.
    QObject* ziel = QGuiApplication::focusObject();
    if (!ziel)
        return {};
    QInputMethodQueryEvent abfrage(Qt::ImEnabled);
    QCoreApplication::sendEvent(ziel, &abfrage);
    if (!abfrage.value(Qt::ImEnabled).toBool())
        return {};
    SuchePausieren(qobject_cast<QWidget*>(ziel));
    // First the text being composed, then the committed text, as an input method sends them.
    QInputMethodEvent vorschau(text, {});
    QCoreApplication::sendEvent(ziel, &vorschau);
    QInputMethodEvent ereignis;
    ereignis.setCommitString(text);
    QCoreApplication::sendEvent(ziel, &ereignis);
    return {};
}

TBefund TZufallsFahrer::Einfuegen(const QString& text)
{
    QWidget* ziel = Tastenziel(m_probe->fenster.get());
    if (ImKalender(ziel))
        return {};
    QGuiApplication::clipboard()->setText(text);
    std::optional<TBlockErwartung> erwartet;
    if (!QApplication::activePopupWidget() &&
        Gehoert(Teil<TStringGrid>(m_probe->fenster.get(), "SGrdWerte"), ziel))
        erwartet = BlockErwarten(text);
    QTest::keyClick(ziel, Qt::Key_V, Qt::ControlModifier);
    Weiter();
    return erwartet ? BlockPruefen(*erwartet) : TBefund{};
}

// The entry "Einfügen" of the open cell's context menu, chosen with the mouse: the paste of the
// mouse alone. Nothing happens while no cell is open.
TBefund TZufallsFahrer::MenueEinfuegen(const QString& text)
{
    TStringGrid* raster = Teil<TStringGrid>(m_probe->fenster.get(), "SGrdWerte");
    PopupSchliessen();
    QLineEdit* editor = raster->Editor();
    if (!raster->EditorOffen() || !editor->isVisible() || !raster->isEnabled() || FensterGesperrt())
        return {};
    QGuiApplication::clipboard()->setText(text);
    const std::optional<TBlockErwartung> erwartet = BlockErwarten(text);
    const QPoint stelle = editor->rect().center();
    QContextMenuEvent ereignis(QContextMenuEvent::Mouse, stelle, editor->mapToGlobal(stelle));
    QApplication::sendEvent(editor, &ereignis);
    auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* einfuegen = menue ? menue->findChild<QAction*>(QStringLiteral("edit-paste")) : nullptr;
    if (!einfuegen)
        return Befund("Einfügen", QStringLiteral("Das Kontextmenü der Zelle hat kein Einfügen"));
    QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(einfuegen).center());
    Weiter();
    if (!QApplication::activePopupWidget() && !m_probe->fenster->isActiveWindow()) {
        m_probe->fenster->activateWindow();
        Weiter();
    }
    return erwartet ? BlockPruefen(*erwartet) : TBefund{};
}

TBefund TZufallsFahrer::Sperre(const QString& an)
{
    // A cause outside the program makes the data file unwritable, as a full disk would: a
    // folder stands where the file stood, which is put aside until the cause goes.
    const QString pfad = m_probe->DateiPfad();
    const QString beiseite = pfad + QStringLiteral(".beiseite");
    if (an == QLatin1String("an") && !m_gesperrt) {
        if (QFile::exists(pfad))
            QFile::rename(pfad, beiseite);
        QDir().mkdir(pfad);
        m_gesperrt = true;
    } else if (an == QLatin1String("aus") && m_gesperrt) {
        QDir().rmdir(pfad);
        if (QFile::exists(beiseite))
            QFile::rename(beiseite, pfad);
        m_gesperrt = false;
    }
    return {};
}

// Mouse, keys, popups.

bool TZufallsFahrer::Klicken(QWidget* ziel, QPoint stelle, bool doppelt)
{
    if (!ziel)
        return false;
    if (QWidget* popup = QApplication::activePopupWidget(); popup && !Gehoert(popup, ziel))
        PopupSchliessen();
    // A dialog over the window takes its clicks away (QTest hands them past it).
    if (QWidget* dialog = QApplication::activeModalWidget(); dialog && !Gehoert(dialog, ziel))
        return false;
    if (!ziel->isVisible() || !ziel->isEnabled())
        return false;
    if (stelle.isNull())
        stelle = ziel->rect().center();
    if (doppelt)
        QTest::mouseDClick(ziel, Qt::LeftButton, {}, stelle);
    else
        QTest::mouseClick(ziel, Qt::LeftButton, {}, stelle);
    return true;
}

void TZufallsFahrer::KontextmenueWaehlen(QWidget* ziel, QPoint stelle, int eintrag)
{
    if (!ziel->isVisible() || !ziel->isEnabled() || FensterGesperrt())
        return;
    // As the desktop reports the right mouse button.
    QContextMenuEvent ereignis(QContextMenuEvent::Mouse, stelle, ziel->mapToGlobal(stelle));
    QApplication::sendEvent(ziel, &ereignis);
    auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menue || menue->actions().size() <= eintrag) {
        PopupSchliessen();
        return;
    }
    QTest::mouseClick(menue, Qt::LeftButton, {},
                      menue->actionGeometry(menue->actions().at(eintrag)).center());
    // The closed menu is deleted, and the headless platform leaves no window active once the
    // menu's window is gone; a desktop gives the activation back to the window the menu was
    // shown for, which keys reach again.
    Weiter();
    if (!QApplication::activePopupWidget() && !m_probe->fenster->isActiveWindow()) {
        m_probe->fenster->activateWindow();
        Weiter();
    }
}

void TZufallsFahrer::KontenVorgeben(const QString& antworten)
{
    m_kontoAntworten = KontoAntwortenLesen(antworten);
    m_probe->dialoge.Konten = m_kontoAntworten;
}

QString TZufallsFahrer::BankPerson() const
{
    const TDURavaduvoreForm* f = m_probe->fenster.get();
    const TMiBeWoAusgaben* gezeigt = Gezeigt();
    return Teil<QTabWidget>(f, "PageControl")->currentWidget() ==
                       Teil<QWidget>(f, "TabSheetEingaben") &&
                   gezeigt
               ? gezeigt->Name
               : QString();
}

void TZufallsFahrer::PopupSchliessen()
{
    for (int versuch = 0; versuch < 5; ++versuch) {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            return;
        popup->close();
        Weiter();
    }
}

QWidget* TZufallsFahrer::Tastenziel(QWidget* fenster)
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget* fokus = QApplication::focusWidget())
        return fokus;
    return fenster;
}

void TZufallsFahrer::SuchePausieren(QWidget* ziel)
{
    for (QWidget* w = ziel; w; w = w->parentWidget()) {
        if (qobject_cast<QAbstractItemView*>(w) || qobject_cast<QComboBox*>(w)) {
            // The search goes on only while less than the keyboard input interval (0 ms) has
            // passed since the last key.
            QThread::msleep(2);
            return;
        }
    }
}
