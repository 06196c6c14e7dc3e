// The commands' keys: a key does what the click on its button does, from wherever the focus is
// on the page where the button can be clicked; the key of a disabled command does nothing and
// goes on to the control with the focus; and no key that a control of the window handles changes
// its meaning, with or without modifiers.
#include "Fensterprobe.h"
#include "Haushalte.h"
#include "Tabstopps.h"

#include <QAction>
#include <QDialog>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTabBar>

#include <memory>
#include <utility>
#include <vector>

namespace {

// A household of three in a span of days, Bert not included: every control of the page
// "Eingaben" is shown, the end date included.
const QString& Haushalt()
{
    return HaushaltSpanne;
}

const QString NurAnna =
    QStringLiteral("[WG]\n0=Anna\n1=Bert\n"
                   "[BASISWERTE]\nDatum=10.11.2026\nGanzerMonat=Ja\nDatumBis=\n"
                   "[Anna]\nFehltage=0\nAusgaben=12#*\nBeschreibungen=#*\nDabei=1\n"
                   "[Bert]\nFehltage=0\nAusgaben=\nBeschreibungen=\nDabei=0\n");

// Two on the roster, neither included: nobody is shown.
const QString NiemandDabei =
    QStringLiteral("[WG]\n0=Anna\n1=Bert\n"
                   "[BASISWERTE]\nDatum=10.11.2026\nGanzerMonat=Ja\nDatumBis=\n"
                   "[Anna]\nFehltage=0\nAusgaben=12#*\nBeschreibungen=#*\nDabei=0\n"
                   "[Bert]\nFehltage=0\nAusgaben=\nBeschreibungen=\nDabei=0\n");

// Counts the key presses, not counting those of the modifier keys alone, that reach a control or a
// control inside it (the grid's cell editor, the date picker's field).
class TTastenZaehler : public QObject {
public:
    explicit TTastenZaehler(QWidget* control) : QObject(control)
    {
        control->installEventFilter(this);
        for (QWidget* kind : control->findChildren<QWidget*>())
            kind->installEventFilter(this);
    }
    int Druecke = 0;

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        // The modifier keys are pressed on their own before the key they modify.
        if (ereignis->type() == QEvent::KeyPress) {
            const int taste = static_cast<QKeyEvent*>(ereignis)->key();
            if (taste != Qt::Key_Control && taste != Qt::Key_Shift && taste != Qt::Key_Alt &&
                taste != Qt::Key_Meta)
                ++Druecke;
        }
        return false;
    }
};

QString Name(const QWidget* control)
{
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                           : control->objectName();
}

// Presses the key in the control as the keyboard does: the control has the focus, and the key
// goes to the widget that holds it.
void Druecken(QWidget* control, const QKeySequence& taste)
{
    control->setFocus(Qt::TabFocusReason);
    const QKeyCombination kombination = taste[0];
    QTest::keyClick(QApplication::focusWidget(), kombination.key(),
                    kombination.keyboardModifiers());
    // A drop-down list or calendar that a key opened is closed again.
    while (QWidget* aufklapp = QApplication::activePopupWidget())
        aufklapp->close();
}

// Everything a command may change or call: the lists, the grid, the absent days, the dialogs,
// the printer, the help page and the folders opened, the window, the data file.
QStringList Zustand(TFensterProbe& probe)
{
    QStringList zustand;
    zustand << probe.Control<TSortierteListe>("LBoxDabeiNamen")->Eintraege().join(u',')
            << probe.Control<TSortierteListe>("ListBoxNichtNamen")->Eintraege().join(u',')
            << probe.Raster().join(u';') << probe.Feld("EditFehltage")
            << QString::number(probe.drucker.Auftraege.size())
            << probe.oeffner.Pfade.join(u',').replace(probe.verzeichnis.path(), QStringLiteral("*"))
            << probe.oeffner.Ordner.join(u',').replace(probe.verzeichnis.path(),
                                                       QStringLiteral("*"))
            << QString::number(probe.fenster->isVisible()) << probe.Text();
    for (const TSkriptDialoge::TAufruf& aufruf : std::as_const(probe.dialoge.Aufrufe))
        zustand << aufruf.Art + QLatin1Char(':') + aufruf.Text;
    return zustand;
}

// Every command of the window, with a spy on its running.
using TSpione = std::vector<std::pair<QAction*, std::unique_ptr<QSignalSpy>>>;

TSpione Befehle(TDURavaduvoreForm* fenster)
{
    TSpione befehle;
    for (QAction* befehl : fenster->findChildren<QAction*>())
        befehle.emplace_back(befehl, std::make_unique<QSignalSpy>(befehl, &QAction::triggered));
    return befehle;
}

// The names of the commands that ran since the last call.
QString Gelaufen(const TSpione& befehle)
{
    QStringList namen;
    for (const auto& [befehl, spion] : befehle) {
        if (!spion->isEmpty())
            namen.append(befehl->objectName());
        spion->clear();
    }
    return namen.join(u',');
}

} // namespace

class TestBefehle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What each command does from its key is what it does from its button.
    void tasteWieKlick_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QKeySequence>("taste");
        QTest::addColumn<int>("seite");
        QTest::addColumn<QList<bool>>("antworten");
        QTest::addColumn<QStringList>("eingaben");

        const QList<bool> ja{true};
        QTest::newRow("F1 shows the help page")
            << "SpdBtnHelp" << QKeySequence(Qt::Key_F1) << 0 << ja << QStringList();
        QTest::newRow("Ctrl+Q saves and ends")
            << "SpdBtnClose" << QKeySequence(Qt::CTRL | Qt::Key_Q) << 0 << ja << QStringList();
        QTest::newRow("Ctrl+L clears all inputs")
            << "SpdBtnLoeschen" << QKeySequence(Qt::CTRL | Qt::Key_L) << 0 << ja << QStringList();
        QTest::newRow("Ctrl+N adds a name")
            << "SpdBtnNamenDazu" << QKeySequence(Qt::CTRL | Qt::Key_N) << 0 << ja
            << QStringList{"Dora"};
        QTest::newRow("Ctrl+R removes the selected name")
            << "SpdBtnNamenLoeschen" << QKeySequence(Qt::CTRL | Qt::Key_R) << 0 << ja
            << QStringList();
        QTest::newRow("Ctrl+I includes the selected person")
            << "SpdBtnAktNameDazu" << QKeySequence(Qt::CTRL | Qt::Key_I) << 0 << ja
            << QStringList();
        QTest::newRow("Ctrl+H excludes the selected person")
            << "SpdBtnAktNameRaus" << QKeySequence(Qt::CTRL | Qt::Key_H) << 0 << ja
            << QStringList();
        QTest::newRow("Ctrl+P prints the results")
            << "SpdBtnDrucken" << QKeySequence(Qt::CTRL | Qt::Key_P) << 1 << ja << QStringList();
        QTest::newRow("Ctrl+T closes the period")
            << "SpdBtnAbschliessen" << QKeySequence(Qt::CTRL | Qt::Key_T) << 0 << ja
            << QStringList();
        QTest::newRow("Ctrl+T closes the period from the results")
            << "SpdBtnAbschliessen" << QKeySequence(Qt::CTRL | Qt::Key_T) << 1 << ja
            << QStringList();
    }

    void tasteWieKlick()
    {
        QFETCH(QString, knopf);
        QFETCH(QKeySequence, taste);
        QFETCH(int, seite);
        QFETCH(QList<bool>, antworten);
        QFETCH(QStringList, eingaben);

        QStringList ergebnis[2];
        for (const bool mitTaste : {false, true}) {
            TFensterProbe probe;
            probe.Datei(Haushalt());
            probe.Starten();
            probe.Control<TSortierteListe>("ListBoxNichtNamen")->SetItemIndex(0);
            if (seite == 1)
                probe.Seite(1);
            probe.dialoge.Antworten = antworten;
            probe.dialoge.Eingaben = eingaben;
            const QStringList vorher = Zustand(probe);
            if (mitTaste)
                Druecken(Tabstopps(probe.fenster.get()).constFirst(), taste);
            else
                probe.Klicken(qPrintable(knopf));
            ergebnis[mitTaste] = Zustand(probe);
            QVERIFY2(ergebnis[mitTaste] != vorher, "the command changed nothing");
        }
        QCOMPARE(ergebnis[1], ergebnis[0]);
    }

    // Each key reaches its command from every control of the page, and no control takes it.
    void tasteVonJedemControl_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QKeySequence>("taste");
        QTest::addColumn<int>("seite");

        const auto zeile = [](const char* befehl, QKeySequence taste, int seite) {
            QTest::addRow("%s %s on page %d", befehl, qPrintable(taste.toString()), seite)
                << QString::fromLatin1(befehl) << taste << seite;
        };
        for (const int seite : {0, 1}) {
            zeile("BefehlHelp", Qt::Key_F1, seite);
            zeile("BefehlClose", Qt::CTRL | Qt::Key_Q, seite);
            zeile("BefehlAblageOeffnen", Qt::CTRL | Qt::Key_O, seite);
            zeile("BefehlJahresuebersicht", Qt::CTRL | Qt::Key_J, seite);
            zeile("BefehlFruehereAbrechnungen", Qt::CTRL | Qt::Key_G, seite);
            zeile("BefehlAbschliessen", Qt::CTRL | Qt::Key_T, seite);
        }
        zeile("BefehlJedenMonat", Qt::CTRL | Qt::Key_M, 0);
        zeile("BefehlBankverbindung", Qt::CTRL | Qt::Key_B, 0);
        zeile("BefehlLoeschen", Qt::CTRL | Qt::Key_L, 0);
        zeile("BefehlNamenDazu", Qt::CTRL | Qt::Key_N, 0);
        zeile("BefehlNamenLoeschen", Qt::CTRL | Qt::Key_R, 0);
        zeile("BefehlAktNameDazu", Qt::CTRL | Qt::Key_I, 0);
        zeile("BefehlAktNameRaus", Qt::CTRL | Qt::Key_H, 0);
        zeile("BefehlDrucken", Qt::CTRL | Qt::Key_P, 1);
    }

    void tasteVonJedemControl()
    {
        QFETCH(QString, befehl);
        QFETCH(QKeySequence, taste);
        QFETCH(int, seite);

        TFensterProbe probe;
        probe.Datei(Haushalt());
        probe.Starten();
        if (seite == 1)
            probe.Seite(1);
        auto* aktion = probe.fenster->findChild<QAction*>(befehl);
        QVERIFY(aktion);
        QCOMPARE(aktion->shortcut(), taste);
        const auto befehle = Befehle(probe.fenster.get());
        const QList<QWidget*> stopps = Tabstopps(probe.fenster.get());
        QVERIFY(stopps.size() >= (seite == 0 ? 10 : 8));
        for (QWidget* control : stopps) {
            auto* zaehler = new TTastenZaehler(control);
            if (befehl == QLatin1String("BefehlClose")) {
                TFensterProbe andere;
                andere.Datei(Haushalt());
                andere.Starten();
                if (seite == 1)
                    andere.Seite(1);
                QWidget* gleiches = andere.Control(qPrintable(control->objectName()));
                if (control->objectName().isEmpty())
                    gleiches = Tabstopps(andere.fenster.get()).at(stopps.indexOf(control));
                Druecken(gleiches, taste);
                QVERIFY2(!andere.fenster->isVisible(), qPrintable(Name(control)));
                continue;
            }
            Druecken(control, taste);
            QVERIFY2(Gelaufen(befehle) == befehl, qPrintable(Name(control)));
            QVERIFY2(zaehler->Druecke == 0, qPrintable(Name(control)));
            probe.dialoge.Vergessen();
            // A dialog of the window's own that the command opened is closed again, and the
            // window has the keys back.
            for (QDialog* dialog : probe.fenster->findChildren<QDialog*>()) {
                if (dialog->isVisible()) {
                    dialog->close();
                    probe.fenster->activateWindow();
                    QVERIFY(QTest::qWaitForWindowActive(probe.fenster.get()));
                }
            }
        }
    }

    // Ctrl+Page Down and Ctrl+Page Up show the other page from every control of a page, also
    // from the grids, the date pickers and the choice, which keep Ctrl+Tab; the switch does
    // what the click on the page's tab does (PageControlChange).
    void seiteWechseln_data()
    {
        QTest::addColumn<QKeySequence>("taste");
        QTest::addColumn<int>("seite");
        for (const int seite : {0, 1}) {
            for (const QKeySequence& taste : {QKeySequence(Qt::CTRL | Qt::Key_PageDown),
                                              QKeySequence(Qt::CTRL | Qt::Key_PageUp)}) {
                QTest::addRow("%s on page %d", qPrintable(taste.toString()), seite)
                    << taste << seite;
            }
        }
    }

    void seiteWechseln()
    {
        QFETCH(QKeySequence, taste);
        QFETCH(int, seite);
        TFensterProbe probe;
        probe.Datei(HaushaltMonat);
        probe.Starten();
        TDURavaduvoreForm* f = probe.fenster.get();
        probe.Seite(seite);
        const QList<QWidget*> stopps = Tabstopps(f);
        QVERIFY(stopps.size() >= 8);
        const auto befehle = Befehle(f);
        for (QWidget* control : stopps) {
            const QString wo = Name(control);
            probe.Seite(seite);
            Gelaufen(befehle);
            auto* zaehler = new TTastenZaehler(control);
            Druecken(control, taste);
            QVERIFY2(Gelaufen(befehle).startsWith(QLatin1String("Befehl")), qPrintable(wo));
            QVERIFY2(zaehler->Druecke == 0, qPrintable(wo));
            QVERIFY2(probe.Control<QTabWidget>("PageControl")->currentIndex() == 1 - seite,
                     qPrintable(wo));
            // What the click on the tab does: the print command on the results page, and the
            // inputs' commands and the grid's focus on the inputs page.
            QVERIFY2(probe.Control<QAction>("BefehlDrucken")->isEnabled() == (seite == 0),
                     qPrintable(wo));
            QVERIFY2(probe.Control<QAction>("BefehlLoeschen")->isEnabled() == (seite == 1),
                     qPrintable(wo));
            if (seite == 1)
                QVERIFY2(probe.Fokus() == probe.Control<TStringGrid>("SGrdWerte"), qPrintable(wo));
        }
    }

    // With the focus in a list, the arrows and their keys act on the entry with the focus frame,
    // which a screen reader says, also when it is not selected (Tab into the list leaves it so,
    // after the selected entry went); with the focus elsewhere, only on the selected entry.
    void pfeileFuerDenEintragMitRahmen_data()
    {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<bool>("mitTaste");
        QTest::addColumn<bool>("fokusInDerListe");
        QTest::addColumn<QString>("dabei");
        QTest::addColumn<QString>("nichtDabei");
        for (const bool mitTaste : {true, false}) {
            const char* wie = mitTaste ? "key" : "button";
            QTest::addRow("Nicht dabei, focus in the list, %s", wie)
                << "ListBoxNichtNamen" << mitTaste << true << "Anna,Carla,Dora"
                << "Bert";
            QTest::addRow("In dieser Abrechnung dabei, focus in the list, %s", wie)
                << "LBoxDabeiNamen" << mitTaste << true << "Carla"
                << "Anna,Bert,Dora";
            QTest::addRow("Nicht dabei, focus elsewhere, %s", wie)
                << "ListBoxNichtNamen" << mitTaste << false << "Anna,Carla"
                << "Bert,Dora";
        }
    }

    void pfeileFuerDenEintragMitRahmen()
    {
        QFETCH(QString, liste);
        QFETCH(bool, mitTaste);
        QFETCH(bool, fokusInDerListe);
        QFETCH(QString, dabei);
        QFETCH(QString, nichtDabei);
        TFensterProbe probe;
        probe.Datei(
            QStringLiteral("[WG]\n0=Anna\n1=Bert\n2=Carla\n3=Dora\n"
                           "[BASISWERTE]\nDatum=10.11.2026\nGanzerMonat=Ja\nDatumBis=\n"
                           "[Anna]\nFehltage=0\nAusgaben=12#*\nBeschreibungen=#*\nDabei=1\n"
                           "[Bert]\nFehltage=0\nAusgaben=\nBeschreibungen=\nDabei=0\n"
                           "[Carla]\nFehltage=0\nAusgaben=30#*\nBeschreibungen=#*\nDabei=1\n"
                           "[Dora]\nFehltage=0\nAusgaben=\nBeschreibungen=\nDabei=0\n"));
        probe.Starten();
        auto* control = probe.Control<TSortierteListe>(qPrintable(liste));
        // The entry with the frame, not selected: Dora, or Anna.
        control->setCurrentRow(control == probe.Control<TSortierteListe>("ListBoxNichtNamen") ? 1
                                                                                              : 0,
                               QItemSelectionModel::NoUpdate);
        control->clearSelection();
        QCOMPARE(control->ItemIndex(), -1);
        if (fokusInDerListe)
            control->setFocus(Qt::TabFocusReason);
        const bool dazu = control == probe.Control<TSortierteListe>("ListBoxNichtNamen");
        if (mitTaste)
            QTest::keyClick(QApplication::focusWidget(), dazu ? Qt::Key_I : Qt::Key_H,
                            Qt::ControlModifier);
        else
            probe.Klicken(dazu ? "SpdBtnAktNameDazu" : "SpdBtnAktNameRaus");
        QCOMPARE(probe.Control<TSortierteListe>("LBoxDabeiNamen")->Eintraege().join(u','), dabei);
        QCOMPARE(probe.Control<TSortierteListe>("ListBoxNichtNamen")->Eintraege().join(u','),
                 nichtDabei);
        // Anna left the included list; Carla is shown now.
        if (!dazu)
            QCOMPARE(probe.Control<QLabel>("LblAusgabenFuer")->text(), QStringLiteral("Carla:"));
    }

    // A disabled command's key does nothing; it goes on to the control with the focus, which
    // does with it what it did before the key had a command.
    void gesperrterBefehl_data()
    {
        QTest::addColumn<QString>("haushalt");
        QTest::addColumn<QKeySequence>("taste");
        QTest::addColumn<int>("seite");

        QTest::newRow("Ctrl+P on the inputs page")
            << Haushalt() << QKeySequence(Qt::CTRL | Qt::Key_P) << 0;
        QTest::newRow("Ctrl+P with one person included")
            << NurAnna << QKeySequence(Qt::CTRL | Qt::Key_P) << 1;
        QTest::newRow("Ctrl+B with nobody shown")
            << NiemandDabei << QKeySequence(Qt::CTRL | Qt::Key_B) << 0;
        QTest::newRow("Ctrl+M with nobody shown")
            << NiemandDabei << QKeySequence(Qt::CTRL | Qt::Key_M) << 0;
        QTest::newRow("Ctrl+T with nobody on the roster")
            << QString() << QKeySequence(Qt::CTRL | Qt::Key_T) << 0;
        for (const QKeySequence& taste :
             {QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(Qt::CTRL | Qt::Key_N),
              QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::CTRL | Qt::Key_I),
              QKeySequence(Qt::CTRL | Qt::Key_H), QKeySequence(Qt::CTRL | Qt::Key_B),
              QKeySequence(Qt::CTRL | Qt::Key_M)}) {
            QTest::addRow("%s on the results page", qPrintable(taste.toString()))
                << Haushalt() << taste << 1;
        }
    }

    void gesperrterBefehl()
    {
        QFETCH(QString, haushalt);
        QFETCH(QKeySequence, taste);
        QFETCH(int, seite);

        TFensterProbe probe;
        probe.Datei(haushalt);
        probe.Starten();
        probe.Control<TSortierteListe>("ListBoxNichtNamen")->SetItemIndex(0);
        if (seite == 1)
            probe.Seite(1);
        probe.dialoge.Antworten = {true, true, true};
        probe.dialoge.Eingaben = {QStringLiteral("Dora")};
        const auto befehle = Befehle(probe.fenster.get());
        const QStringList vorher = Zustand(probe);
        for (QWidget* control : Tabstopps(probe.fenster.get())) {
            auto* zaehler = new TTastenZaehler(control);
            Druecken(control, taste);
            QVERIFY2(Gelaufen(befehle).isEmpty(), qPrintable(Name(control)));
            QVERIFY2(zaehler->Druecke > 0, qPrintable(Name(control)));
        }
        QCOMPARE(Zustand(probe), vorher);
    }

    // The keys the controls handle reach them, with any modifier, and run no command: the
    // grid's keys (Enter, the arrows, Delete, F2, Escape, Tab, Backspace, the page keys, typed
    // characters), the fields' and lists' standard keys of editing and moving, the date
    // pickers' and the choice's keys that open their lists.
    void tastenBehaltenIhreBedeutung_data()
    {
        QTest::addColumn<int>("seite");
        QTest::addColumn<bool>("zelleOffen");
        QTest::newRow("page Eingaben") << 0 << false;
        QTest::newRow("page Eingaben, the grid's cell open") << 0 << true;
        QTest::newRow("page Ergebnisse") << 1 << false;
    }

    void tastenBehaltenIhreBedeutung()
    {
        QFETCH(int, seite);
        QFETCH(bool, zelleOffen);

        const Qt::Key tasten[] = {
            Qt::Key_Return, Qt::Key_Enter,     Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Left,
            Qt::Key_Right,  Qt::Key_Home,      Qt::Key_End,    Qt::Key_PageUp, Qt::Key_PageDown,
            Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Insert, Qt::Key_Escape, Qt::Key_F2,
            Qt::Key_F4,     Qt::Key_Space,     Qt::Key_Tab,    Qt::Key_A,      Qt::Key_C,
            Qt::Key_D,      Qt::Key_E,         Qt::Key_K,      Qt::Key_U,      Qt::Key_V,
            Qt::Key_X,      Qt::Key_Y,         Qt::Key_Z,      Qt::Key_1,      Qt::Key_Comma,
            Qt::Key_Minus,  Qt::Key_Period};
        // The letters of the commands' keys: with any modifier but Ctrl alone they are the
        // controls' too (typed text, Shift for capitals).
        const Qt::Key befehlsBuchstaben[] = {Qt::Key_B, Qt::Key_G, Qt::Key_H, Qt::Key_I, Qt::Key_J,
                                             Qt::Key_L, Qt::Key_M, Qt::Key_N, Qt::Key_O, Qt::Key_P,
                                             Qt::Key_Q, Qt::Key_R, Qt::Key_T};
        const Qt::KeyboardModifiers umschaltungen[] = {Qt::NoModifier,
                                                       Qt::ShiftModifier,
                                                       Qt::ControlModifier,
                                                       Qt::AltModifier,
                                                       Qt::ControlModifier | Qt::ShiftModifier,
                                                       Qt::ControlModifier | Qt::AltModifier,
                                                       Qt::AltModifier | Qt::ShiftModifier,
                                                       Qt::MetaModifier};

        TFensterProbe probe;
        probe.Datei(Haushalt());
        probe.Starten();
        if (seite == 1)
            probe.Seite(1);
        const auto befehle = Befehle(probe.fenster.get());
        const QList<QWidget*> stopps = Tabstopps(probe.fenster.get());
        auto* raster = probe.Control<TStringGrid>("SGrdWerte");
        std::vector<QKeyCombination> kombinationen;
        for (const Qt::Key taste : tasten) {
            for (const Qt::KeyboardModifiers umschalt : umschaltungen) {
                // Ctrl alone with the page keys switches the page (seiteWechseln); Ctrl+Z, Ctrl+Y
                // and Ctrl+Shift+Z are the history's where a control has no change of its own to
                // take back (verlaufVonJedemControl).
                const bool seitenwechsel = umschalt == Qt::ControlModifier &&
                                           (taste == Qt::Key_PageUp || taste == Qt::Key_PageDown);
                const bool verlauf =
                    (umschalt == Qt::ControlModifier &&
                     (taste == Qt::Key_Z || taste == Qt::Key_Y)) ||
                    (umschalt == (Qt::ControlModifier | Qt::ShiftModifier) && taste == Qt::Key_Z);
                if (!seitenwechsel && !verlauf)
                    kombinationen.emplace_back(umschalt, taste);
            }
        }
        for (const Qt::Key taste : befehlsBuchstaben) {
            for (const Qt::KeyboardModifiers umschalt : umschaltungen) {
                if (umschalt != Qt::ControlModifier)
                    kombinationen.emplace_back(umschalt, taste);
            }
        }
        const QList<QWidget*> listen = {probe.Control("LBoxDabeiNamen"),
                                        probe.Control("ListBoxNichtNamen")};
        for (QWidget* control : stopps) {
            if (zelleOffen && control != raster)
                continue;
            auto* zaehler = new TTastenZaehler(control);
            for (const QKeyCombination kombination : kombinationen) {
                // F2 renames in the lists (umbenennenInDenListen).
                if (listen.contains(control) && kombination == QKeyCombination(Qt::Key_F2))
                    continue;
                // Ctrl+Tab and Ctrl+Shift+Tab leave the page to the other one: pressed below, on
                // a control of the page, they are the page control's.
                control->setFocus(Qt::TabFocusReason);
                if (zelleOffen)
                    raster->EditorOeffnen();
                const int vorher = zaehler->Druecke;
                QTest::keyClick(QApplication::focusWidget(), kombination.key(),
                                kombination.keyboardModifiers());
                while (QWidget* aufklapp = QApplication::activePopupWidget())
                    aufklapp->close();
                if (probe.Control<QTabWidget>("PageControl")->currentIndex() != seite)
                    probe.Control<QTabWidget>("PageControl")->setCurrentIndex(seite);
                const QString wo =
                    Name(control) + QLatin1Char(' ') + QKeySequence(kombination).toString();
                QVERIFY2(zaehler->Druecke > vorher, qPrintable(wo));
                QVERIFY2(Gelaufen(befehle).isEmpty(), qPrintable(wo));
            }
        }
    }

    // Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z take the last step back and do it again from every control
    // of both pages, as long as the control has no change of its own to take back: the absent
    // days set by the program have none.
    void verlaufVonJedemControl_data()
    {
        QTest::addColumn<int>("seite");
        QTest::newRow("page Eingaben") << 0;
        QTest::newRow("page Ergebnisse") << 1;
    }

    void verlaufVonJedemControl()
    {
        QFETCH(int, seite);
        TFensterProbe probe;
        probe.Datei(Haushalt());
        probe.Starten();
        auto* fehltage = probe.Control<QLineEdit>("EditFehltage");
        const QString anna = probe.Control<QLabel>("LblAusgabenFuer")->text().chopped(1);
        const qint32 alt = probe.fenster->Eingaben().FindeName(anna)->Fehltage;
        fehltage->setText(QStringLiteral("4"));
        QCOMPARE(probe.fenster->Eingaben().FindeName(anna)->Fehltage, 4);
        auto* rueck = probe.Control<QAction>("BefehlRueckgaengig");
        QCOMPARE(rueck->text(), QStringLiteral("Rückgängig: Fehltage bei %1").arg(anna));
        QCOMPARE(rueck->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        // The desktop's key first, whichever it is, and the other one too.
        const QList<QKeySequence> wiederholen =
            probe.Control<QAction>("BefehlWiederholen")->shortcuts();
        QCOMPARE(wiederholen.size(), 2);
        QVERIFY(wiederholen.contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
        QVERIFY(wiederholen.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
        const auto befehle = Befehle(probe.fenster.get());
        const struct {
            QKeySequence Taste;
            const char* Befehl;
            qint32 Fehltage;
        } folge[] = {{Qt::CTRL | Qt::Key_Z, "BefehlRueckgaengig", alt},
                     {Qt::CTRL | Qt::Key_Y, "BefehlWiederholen", 4},
                     {Qt::CTRL | Qt::Key_Z, "BefehlRueckgaengig", alt},
                     {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, "BefehlWiederholen", 4}};
        probe.Seite(seite);
        const QList<QWidget*> stopps = Tabstopps(probe.fenster.get());
        for (QWidget* control : stopps) {
            const QString wo = Name(control);
            auto* zaehler = new TTastenZaehler(control);
            for (const auto& schritt : folge) {
                // A step taken back shows the page "Eingaben".
                probe.Seite(seite);
                Druecken(control, schritt.Taste);
                QVERIFY2(Gelaufen(befehle) == QLatin1String(schritt.Befehl), qPrintable(wo));
                QVERIFY2(zaehler->Druecke == 0, qPrintable(wo));
                QCOMPARE(probe.fenster->Eingaben().FindeName(anna)->Fehltage, schritt.Fehltage);
                QCOMPARE(probe.Control<QTabWidget>("PageControl")->currentIndex(), 0);
            }
        }
        // With nothing to do again, the keys are the controls' as before they had a command.
        auto* zaehler = new TTastenZaehler(probe.Control("SGrdWerte"));
        Druecken(probe.Control("SGrdWerte"), Qt::CTRL | Qt::Key_Y);
        QVERIFY(Gelaufen(befehle).isEmpty());
        QCOMPARE(zaehler->Druecke, 1);
    }

    // F2 in a participant list renames its entry with the focus frame, as in a file manager; in
    // the grid it opens the cell, and elsewhere it does nothing.
    void umbenennenInDenListen_data()
    {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("nachher");
        QTest::newRow("included") << "LBoxDabeiNamen"
                                  << "Anna"
                                  << "Anja";
        QTest::newRow("not included") << "ListBoxNichtNamen"
                                      << "Bert"
                                      << "Berta";
    }

    void umbenennenInDenListen()
    {
        QFETCH(QString, liste);
        QFETCH(QString, vorher);
        QFETCH(QString, nachher);
        TFensterProbe probe;
        probe.Datei(Haushalt());
        probe.Starten();
        auto* control = probe.Control<TSortierteListe>(qPrintable(liste));
        control->setCurrentRow(control->Suchen(vorher), QItemSelectionModel::NoUpdate);
        control->clearSelection();
        probe.dialoge.Eingaben = {nachher};
        Druecken(control, Qt::Key_F2);
        QCOMPARE(probe.dialoge.Aufrufe.size(), 1);
        QCOMPARE(probe.dialoge.Aufrufe[0].Titel, QStringLiteral("Umbenennen"));
        QCOMPARE(probe.dialoge.Aufrufe[0].Text, QStringLiteral("Neuer Name"));
        QVERIFY(control->Suchen(nachher) >= 0);
        QVERIFY(!probe.fenster->Eingaben().FindeName(vorher));

        // In the grid F2 opens the cell; no dialog comes.
        probe.dialoge.Vergessen();
        Druecken(probe.Control("SGrdWerte"), Qt::Key_F2);
        QVERIFY(probe.Control<TStringGrid>("SGrdWerte")->EditorOffen());
        QVERIFY(probe.dialoge.Aufrufe.isEmpty());
    }
};

QTEST_MAIN(TestBefehle)
#include "tst_befehle.moc"
