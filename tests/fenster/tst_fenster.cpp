#include "Bilddatei.h"
#include "Datum.h"
#include "Eingaben.h"
#include "Fensterprobe.h"
#include "Haushalte.h"
#include "Mausrad.h"
#include "MiBeWoAusgaben.h"
#include "Zeitraum.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace {

// Two people with long names in November 2026 (30 days), both included and never absent.
const QString LangeNamen = QStringLiteral(
    "[WG]\n0=Maximilianeanastasia\n1=Bartholomaeusberger\n"
    "[BASISWERTE]\nDatum=10.11.2026\nGanzerMonat=Ja\nDatumBis=\n"
    "[Maximilianeanastasia]\nFehltage=0\nAusgaben=30#*\nBeschreibungen=#*\nDabei=1\n"
    "[Bartholomaeusberger]\nFehltage=0\nAusgaben=120#*\nBeschreibungen=#*\nDabei=1\n");

// The time of day that the start picker carries, as a fraction of a day: .98606 of 24 hours is
// about 23:39:55. The tests compare it with the fraction of a picker's value, independent of the
// day chosen.
double StartZeit()
{
    return ZeitAnteil(36441.9860640046);
}

} // namespace

// The window: its layout, start-up, the period controls, page switches, close and help.
class TestFenster : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One row for each control, tagged with its object name so that a failure names the control.
    // Qt gives geometry relative to the parent widget, so equal numbers under different parents
    // are different places on the screen.
    void aufbau_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("platz");

        // The one name serves as both the row's tag and the object name that aufbau looks up, so
        // the two cannot drift apart.
        const auto zeile = [](const char* name, int x, int y, int b, int h) {
            QTest::newRow(name) << QString::fromLatin1(name) << QRect(x, y, b, h);
        };
        // The page control and the bottom bar together fill the window exactly: both are 547 wide,
        // and 407 + 27 gives the height of 434 that fensterUndTexte expects.
        zeile("PageControl", 0, 0, 547, 407);
        zeile("PanelBottom", 0, 407, 547, 27);
        zeile("CBoxArt", 16, 24, 185, 21);
        zeile("DateTimePicker", 16, 64, 186, 21);
        zeile("DateTimePickerBis", 16, 104, 186, 21);
        zeile("LBoxDabeiNamen", 16, 160, 185, 89);
        zeile("SpdBtnAktNameDazu", 16, 256, 80, 25);
        zeile("SpdBtnAktNameRaus", 120, 256, 80, 25);
        zeile("ListBoxNichtNamen", 16, 304, 185, 65);
        zeile("Memo1", 8, 8, 89, 249);
        zeile("Panel1", 104, 24, 209, 233);
        // The grid begins 20 below the top of its parent and ends at 20 + 213 = 233, the height of
        // Panel1. Changing one of these numbers means checking the other.
        zeile("SGrdWerte", 0, 20, 208, 213);
        zeile("EditSummeAusgaben", 104, 264, 208, 21);
        zeile("EditFehltage", 104, 292, 208, 21);
        zeile("MemoInfo", 8, 328, 305, 41);
        zeile("SgrdPlusMinus", 8, 24, 263, 233);
        zeile("MemoGeld", 288, 24, 201, 233);
        zeile("EditTagessatz", 112, 284, 121, 21);
        zeile("EditGesamtSumme", 112, 308, 121, 21);
        zeile("EditGesamtFehltage", 408, 284, 80, 21);
        zeile("EditGesamtAnwesend", 408, 308, 80, 21);
        zeile("EditTageImZeitraum", 408, 332, 80, 21);
        zeile("SpdBtnClose", 8, 1, 25, 25);
        zeile("SpdBtnLoeschen", 48, 1, 25, 25);
        zeile("SpdBtnNamenDazu", 88, 1, 25, 25);
        zeile("SpdBtnNamenLoeschen", 120, 1, 25, 25);
        zeile("SpdBtnDrucken", 160, 1, 25, 25);
        zeile("SpdBtnHelp", 512, 1, 25, 25);
    }

    // Runs once for each row of aufbau_data, with a fresh window each time and no data file, so
    // the places hold for an empty household.
    void aufbau()
    {
        QFETCH(QString, name);
        QFETCH(QRect, platz);
        TFensterProbe probe;
        probe.Starten();
        // The lookup by object name gives null for a missing or renamed control. The check after
        // it ends the row with the name in the message, before the pointer is used.
        auto* control = probe.fenster->findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->geometry(), platz);
    }

    void fensterUndTexte()
    {
        TFensterProbe probe;
        TDURavaduvoreForm* f = probe.Starten();
        QCOMPARE(f->objectName(), QStringLiteral("DURavaduvoreForm"));
        QCOMPARE(f->size(), QSize(547, 434));
        QCOMPARE(f->minimumSize(), f->maximumSize());
        QVERIFY(!(f->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(f->windowFlags() & Qt::WindowCloseButtonHint);
        // No display name is set: X11 would append it to the caption of every window.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());

        auto* seiten = probe.Control<QTabWidget>("PageControl");
        QCOMPARE(seiten->tabText(0), QStringLiteral("Eingaben"));
        QCOMPARE(seiten->tabText(1), QStringLiteral("Ergebnisse"));
        QCOMPARE(seiten->currentWidget()->objectName(), QStringLiteral("TabSheetEingaben"));

        QCOMPARE(probe.Control<QWidget>("ListBoxNichtNamen")->toolTip(),
                 QStringLiteral("Wer hier steht, wird in der Abrechnung nicht berücksichtig't"));
        QCOMPARE(probe.Control<QWidget>("SpdBtnNamenLoeschen")->toolTip(),
                 QStringLiteral("Jemand fliegt raus aus der Liste"));
        const QStringList memo1 =
            probe.Control<QPlainTextEdit>("Memo1")->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(memo1.size(), 13);
        QCOMPARE(memo1.first(), QStringLiteral("Nur Zahlen und "));
        QCOMPARE(memo1.last(), QStringLiteral("Entf-Taste"));
        QCOMPARE(probe.Control<QTextEdit>("MemoInfo")->toPlainText().split(QLatin1Char('\n'))[0],
                 QStringLiteral("Quendal ") + Version);
        QVERIFY(probe.Control<QLineEdit>("EditSummeAusgaben")->isReadOnly());
        QVERIFY(!probe.Control<QLineEdit>("EditFehltage")->isReadOnly());
        QCOMPARE(probe.Ergebnistabelle().first(),
                 QStringList({"Name", "Ausgaben", "Sollte", "Fehlbetrag"}));
        QCOMPARE(probe.Control<TStringGrid>("SGrdWerte")->columnWidth(0), 50);
        QCOMPARE(probe.Control<TStringGrid>("SGrdWerte")->columnWidth(1), 152);
        // Every picture button shows a picture.
        for (const char* knopf :
             {"SpdBtnClose", "SpdBtnLoeschen", "SpdBtnNamenDazu", "SpdBtnNamenLoeschen",
              "SpdBtnDrucken", "SpdBtnHelp", "SpdBtnAktNameDazu", "SpdBtnAktNameRaus"})
            QVERIFY2(!probe.Control<QToolButton>(knopf)->icon().isNull(), knopf);
        // The participant buttons have a grey picture of their own for when they are disabled.
        const auto bild = [&probe](const char* knopf, QIcon::Mode art) {
            return probe.Control<QToolButton>(knopf)->icon().pixmap(16, art).toImage();
        };
        const auto datei = [](const char* name) {
            return QImage(QStringLiteral(":/bilder/") + QLatin1String(name))
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        QCOMPARE(bild("SpdBtnAktNameDazu", QIcon::Normal), datei("akt_name_dazu.png"));
        QCOMPARE(bild("SpdBtnAktNameDazu", QIcon::Disabled), datei("akt_name_dazu_grau.png"));
        QCOMPARE(bild("SpdBtnAktNameRaus", QIcon::Disabled), datei("akt_name_raus_grau.png"));
    }

    void bilderAlsPngUndXpm()
    {
        // The button pictures are read in the format their file's name ends in, PNG or XPM, and
        // the two give the same pixels.
        QTemporaryDir ordner;
        const QString xpm = ordner.filePath(QStringLiteral("bild.xpm"));
        QFile datei(xpm);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("/* XPM */\nstatic const char *const bild[] = {\n\"4 2 3 1 \",\n"
                    "\". c None\",\n\"a c #FF0000\",\n\"b c #000080\",\n\"a.bb\",\n\"ba.a\"};\n");
        datei.close();
        const QImage ausXpm = BildLesen(xpm).toImage();
        QCOMPARE(ausXpm.size(), QSize(4, 2));
        QCOMPARE(ausXpm.pixel(0, 0), qRgb(0xFF, 0, 0));
        QCOMPARE(qAlpha(ausXpm.pixel(1, 0)), 0);
        const QString png = ordner.filePath(QStringLiteral("bild.png"));
        QVERIFY(QImage(xpm, "xpm").save(png, "png"));
        QCOMPARE(BildLesen(png).toImage(), ausXpm);
    }

    void startOhneDatei()
    {
        TFensterProbe probe;
        TDURavaduvoreForm* f = probe.Starten();
        QCOMPARE(f->windowTitle(), QStringLiteral("Abrechnung für Dezember 2026"));
        QVERIFY(f->Eingaben().GanzerMonat());
        QCOMPARE(probe.Control<QComboBox>("CBoxArt")->currentText(),
                 QStringLiteral("Ganzer Monat"));
        QCOMPARE(probe.Control<QLabel>("LblMonat")->text(), QStringLiteral("Monat festlegen:"));
        QVERIFY(probe.Control<QWidget>("DateTimePickerBis")->isHidden());
        QVERIFY(probe.Control<QWidget>("LblBis")->isHidden());
        // Today, at the picker's own time of day.
        auto* von = probe.Control<TDatumsWahl>("DateTimePicker");
        QCOMPARE(TagVonWert(von->Wert()), QDate(2026, 12, 15));
        QVERIFY(qAbs(ZeitAnteil(von->Wert()) - StartZeit()) < 1e-9);
        QCOMPARE(probe.Control<TSortierteListe>("LBoxDabeiNamen")->Anzahl(), 0);
        QCOMPARE(probe.Control<TSortierteListe>("ListBoxNichtNamen")->Anzahl(), 0);
        QVERIFY(!probe.Control<QWidget>("SGrdWerte")->isEnabled());
        QCOMPARE(probe.Control<QLabel>("LblAusgabenFuer")->text(), QStringLiteral("(niemand)"));
        QCOMPARE(f->Eingaben().PersonenAusgaben().Count(), 0);
        QCOMPARE(probe.Feld("EditTageImZeitraum"), QStringLiteral("31"));
        QCOMPARE(probe.Feld("EditGesamtSumme"), QStringLiteral("0,00"));
        QCOMPARE(probe.Geldwechsel(), QStringList{ZuWenigLeute()});
        QVERIFY(!probe.Control<QWidget>("SpdBtnDrucken")->isEnabled());
        QVERIFY(!QFile::exists(probe.DateiPfad()));
        QVERIFY(probe.dialoge.Aufrufe.isEmpty());
    }

    void erstesBildDannDerRest()
    {
        // The window is shown and its data read by the time it is created; what the first
        // picture does not need (the date pickers' calendars, and the program's icon from the
        // theme, which the program hangs on ErstesBildGezeigt) follows once, after that picture.
        TFensterProbe probe;
        probe.Datei(HaushaltSpanne);
        // The window is created here instead of through Starten so that the spy is connected
        // before the event loop runs. An emission before the connection would go unnoticed.
        probe.fenster = std::make_unique<TDURavaduvoreForm>(probe.Umgebung());
        QSignalSpy gezeigt(probe.fenster.get(), &TDURavaduvoreForm::ErstesBildGezeigt);
        QVERIFY(probe.fenster->isVisible());
        QCOMPARE(probe.Control<TSortierteListe>("LBoxDabeiNamen")->Anzahl(), 2);
        // The two pickers exist by now, but their calendars do not. Creating them earlier would
        // delay the first picture, and this check would fail.
        QVERIFY(probe.fenster->findChildren<QCalendarWidget*>().isEmpty());

        // Waiting runs the event loop, which lets the first picture and the work that follows it
        // take place. It returns false if the signal does not come within the spy's time limit.
        QVERIFY(gezeigt.wait());
        QCOMPARE(probe.fenster->findChildren<QCalendarWidget*>().size(), 2);
        // A second painting with time for late events must not trigger the follow-up again: the
        // count stays at 1, and with it the number of calendars.
        probe.fenster->repaint();
        QTest::qWait(50);
        QCOMPARE(gezeigt.size(), 1);
    }

    void ergebnisseVorDemErstenBild()
    {
        // The page "Ergebnisse" shown before the window's first picture (at once, by the
        // command "Nächste Seite") shows what it shows when it is shown later: the settlement, the
        // warning of absent days beyond the period, what a screen reader is told of it, and the
        // print command.
        const QString datei = QString(HaushaltSpanne)
                                  .replace(QStringLiteral("[Carla]\nFehltage=5"),
                                           QStringLiteral("[Carla]\nFehltage=20"));
        TFensterProbe frueh;
        frueh.Datei(datei);
        frueh.fenster = std::make_unique<TDURavaduvoreForm>(frueh.Umgebung());
        frueh.fenster->NaechsteSeiteZeigen();
        TFensterProbe spaeter;
        spaeter.Datei(datei);
        spaeter.Starten()->NaechsteSeiteZeigen();

        const auto seite = [](const TFensterProbe& probe) {
            QStringList was;
            for (const char* feld : {"EditTagessatz", "EditGesamtSumme", "EditGesamtFehltage",
                                     "EditGesamtAnwesend", "EditTageImZeitraum"})
                was.append(probe.Feld(feld));
            for (const QStringList& zeile : probe.Ergebnistabelle())
                was.append(zeile.join(QLatin1Char('|')));
            was.append(probe.Geldwechsel());
            auto* warnung = probe.Control<QLabel>("LblFehltageErgebnisse");
            was.append(warnung->isVisible() ? warnung->text() : QStringLiteral("(keine)"));
            was.append(probe.Control<QWidget>("SgrdPlusMinus")->accessibleDescription());
            was.append(probe.Control<QWidget>("SpdBtnDrucken")->isEnabled()
                           ? QStringLiteral("Drucken")
                           : QStringLiteral("nicht drucken"));
            return was;
        };
        const QStringList gezeigt = seite(frueh);
        QCOMPARE(gezeigt, seite(spaeter));
        QCOMPARE(gezeigt.mid(0, 5), QStringList({"5,69", "45,50", "22", "8", "15"}));
        QVERIFY(gezeigt.at(gezeigt.size() - 3).contains(QStringLiteral("Carla (20)")));
        QCOMPARE(gezeigt.last(), QStringLiteral("Drucken"));
        // And it looks as it does then, the focus in the same field, each window active.
        const auto bild = [](TDURavaduvoreForm* fenster) {
            fenster->activateWindow();
            return QTest::qWaitForWindowActive(fenster) ? fenster->grab().toImage() : QImage();
        };
        const QImage frueherBild = bild(frueh.fenster.get());
        QVERIFY(!frueherBild.isNull());
        QCOMPARE(frueherBild, bild(spaeter.fenster.get()));
    }

    void anwendungsSchriftBleibt()
    {
        // The window's font is the application's only while the controls are made: message
        // boxes, tool tips and menus show the desktop's fonts as before, also those the desktop
        // gives a kind of control.
        const QFont anwendung = QApplication::font();
        QFont menue(QStringLiteral("Serif"));
        menue.setPixelSize(17);
        QApplication::setFont(menue, "QMenu");
        TFensterProbe probe;
        probe.Datei(HaushaltSpanne);
        TDURavaduvoreForm* f = probe.Starten();
        QCOMPARE(QApplication::font(), anwendung);
        QCOMPARE(QApplication::font("QMenu"), menue);
        QCOMPARE(QApplication::font("QTipLabel"), anwendung);
        QCOMPARE(QApplication::font("QMessageBox"), anwendung);
        // No window of its own made with the window took its font. (The date pickers' calendars
        // take their pickers' font, as Qt gives it them.)
        for (QWidget* fenster : QApplication::topLevelWidgets()) {
            if (fenster != f && !fenster->parentWidget())
                QCOMPARE(fenster->font(), anwendung);
        }
        QCOMPARE(f->font().pixelSize(), 11);
        QCOMPARE(probe.Control<QLineEdit>("EditFehltage")->font(), f->font());
        QApplication::setFont(anwendung, "QMenu");
    }

    void startAusDatei()
    {
        TFensterProbe probe;
        probe.Datei(HaushaltSpanne);
        TDURavaduvoreForm* f = probe.Starten();
        QCOMPARE(f->windowTitle(), QStringLiteral("Abrechnung vom 01.11.2026 bis 15.11.2026"));
        QCOMPARE(probe.Control<QComboBox>("CBoxArt")->currentText(),
                 QStringLiteral("Beliebiger Zeitraum"));
        QCOMPARE(probe.Control<QLabel>("LblMonat")->text(), QStringLiteral("von:"));
        QVERIFY(!probe.Control<QWidget>("DateTimePickerBis")->isHidden());
        QCOMPARE(probe.Control<TSortierteListe>("LBoxDabeiNamen")->Eintraege(),
                 QStringList({"Anna", "Carla"}));
        QCOMPARE(probe.Control<TSortierteListe>("ListBoxNichtNamen")->Eintraege(),
                 QStringList{"Bert"});
        // The first included person in sorted order is shown, whatever the file's order.
        QCOMPARE(probe.Control<TSortierteListe>("LBoxDabeiNamen")->ItemIndex(), 0);
        QCOMPARE(probe.Control<QLabel>("LblAusgabenFuer")->text(), QStringLiteral("Anna:"));
        QCOMPARE(probe.Raster(), QStringList({"12,50|Brot", "3|Milch"}));
        QCOMPARE(probe.Feld("EditSummeAusgaben"), QStringLiteral("15,5"));
        QCOMPARE(probe.Feld("EditFehltage"), QStringLiteral("2"));
        QVERIFY(probe.Control<QWidget>("SGrdWerte")->isEnabled());
        QCOMPARE(probe.Fokus(), probe.Control<QWidget>("SGrdWerte"));
        // 15 days, 2 people, 7 absent days: 23 presence days, 45,50 / 23.
        QCOMPARE(probe.Feld("EditTageImZeitraum"), QStringLiteral("15"));
        QCOMPARE(probe.Feld("EditGesamtAnwesend"), QStringLiteral("23"));
        QCOMPARE(probe.Feld("EditGesamtFehltage"), QStringLiteral("7"));
        QCOMPARE(probe.Feld("EditGesamtSumme"), QStringLiteral("45,50"));
        QCOMPARE(probe.Feld("EditTagessatz"), QStringLiteral("1,98"));
        // Anna 13 days: 25,717...; Carla 10 days: 19,782...
        // Rows in the household's order, which is the roster's order at load.
        QCOMPARE(probe.Ergebnistabelle().mid(1),
                 QList<QStringList>(
                     {{"Anna", "15,50", "25,72", "-10,22"}, {"Carla", "30,00", "19,78", "10,22"}}));
        QCOMPARE(probe.Geldwechsel(), QStringList{"Anna -> Carla: 10,22"});
    }

    void zeitraumWechsel()
    {
        TFensterProbe probe;
        probe.Datei(HaushaltMonat);
        TDURavaduvoreForm* f = probe.Starten();
        auto* von = probe.Control<TDatumsWahl>("DateTimePicker");
        auto* bis = probe.Control<TDatumsWahl>("DateTimePickerBis");
        QCOMPARE(f->windowTitle(), QStringLiteral("Abrechnung für November 2026"));
        QCOMPARE(probe.Feld("EditTageImZeitraum"), QStringLiteral("30"));

        // Whole month: a new start only renews the title and the results.
        von->setFocus();
        von->setSelectedSection(QDateTimeEdit::MonthSection);
        QTest::keyClick(von, Qt::Key_Down);
        QCOMPARE(TagVonWert(von->Wert()), QDate(2026, 10, 10));
        QCOMPARE(f->windowTitle(), QStringLiteral("Abrechnung für Oktober 2026"));
        QCOMPARE(probe.Feld("EditTageImZeitraum"), QStringLiteral("31"));
        QCOMPARE(f->Eingaben().LetztesVon(), von->Wert());

        // Switching to any span: the hidden end (10 December 1999) is not after the start, so
        // it moves to the day after the start, at the start's time of day.
        auto* art = probe.Control<QComboBox>("CBoxArt");
        art->setFocus();
        QTest::keyClick(art, Qt::Key_Down);
        QCOMPARE(art->currentText(), QStringLiteral("Beliebiger Zeitraum"));
        QVERIFY(!f->Eingaben().GanzerMonat());
        QCOMPARE(probe.Control<QLabel>("LblMonat")->text(), QStringLiteral("von:"));
        QVERIFY(!bis->isHidden());
        QVERIFY(bis->Wert() == von->Wert() + 1.0);
        QCOMPARE(f->windowTitle(), QStringLiteral("Abrechnung vom 10.10.2026 bis 11.10.2026"));
        QCOMPARE(probe.Feld("EditTageImZeitraum"), QStringLiteral("2"));

        // The end pushed past: a day after the end moves the end to the day after the start.
        // A typed day counts with Enter.
        von->setFocus();
        von->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(von, QStringLiteral("20"));
        QTest::keyClick(von, Qt::Key_Return);
        QCOMPARE(TagVonWert(von->Wert()), QDate(2026, 10, 20));
        QVERIFY(bis->Wert() == von->Wert() + 1.0);
        QVERIFY(qAbs(ZeitAnteil(bis->Wert()) - StartZeit()) < 1e-9);
        QCOMPARE(f->windowTitle(), QStringLiteral("Abrechnung vom 20.10.2026 bis 21.10.2026"));

        // A valid end is kept.
        bis->setFocus();
        bis->setSelectedSection(QDateTimeEdit::DaySection);
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(bis, Qt::Key_Up);
        QCOMPARE(TagVonWert(bis->Wert()), QDate(2026, 10, 31));
        QCOMPARE(probe.Feld("EditTageImZeitraum"), QStringLiteral("12"));

        // An end before the start restores the last accepted start and the day after it.
        const double letztesVon = f->Eingaben().LetztesVon();
        bis->setSelectedSection(QDateTimeEdit::MonthSection);
        QTest::keyClick(bis, Qt::Key_Down);
        QVERIFY(von->Wert() == letztesVon);
        QVERIFY(bis->Wert() == letztesVon + 1.0);
        QCOMPARE(probe.Feld("EditTageImZeitraum"), QStringLiteral("2"));

        // Back to the whole month: the end is hidden and ignored.
        art->setFocus();
        QTest::keyClick(art, Qt::Key_Up);
        QVERIFY(f->Eingaben().GanzerMonat());
        QVERIFY(bis->isHidden());
        QCOMPARE(probe.Control<QLabel>("LblMonat")->text(), QStringLiteral("Monat festlegen:"));
        QCOMPARE(f->windowTitle(), QStringLiteral("Abrechnung für Oktober 2026"));
    }

    // A date typed day first is judged once it is complete: a day that would lie before the
    // start with the month shown, or beyond the month's last day, is not corrected while the
    // month and the year are still to come.
    void datumTagZuerstGetippt_data()
    {
        QTest::addColumn<QString>("basiswerte");
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("tage");

        QTest::newRow("the end typed past the month of the start")
            << "Datum=15.01.2027\nGanzerMonat=Nein\nDatumBis=20.01.2027\n"
            << "DateTimePickerBis"
            << "14022027"
            << "Abrechnung vom 15.01.2027 bis 14.02.2027"
            << "31";
        QTest::newRow("the 31st typed into a February month")
            << "Datum=10.02.2027\nGanzerMonat=Ja\nDatumBis=\n"
            << "DateTimePicker"
            << "3112\t"
            << "Abrechnung für Dezember 2027"
            << "31";
    }

    void datumTagZuerstGetippt()
    {
        QFETCH(QString, basiswerte);
        QFETCH(QString, picker);
        QFETCH(QString, tasten);
        QFETCH(QString, titel);
        QFETCH(QString, tage);
        TFensterProbe probe;
        probe.Datei(QStringLiteral("[WG]\n0=Anna\n1=Bert\n[BASISWERTE]\n") + basiswerte +
                    QStringLiteral("[Anna]\nFehltage=0\nAusgaben=120#*\nBeschreibungen=#*\n"
                                   "Dabei=1\n[Bert]\nFehltage=0\nAusgaben=30#*\n"
                                   "Beschreibungen=#*\nDabei=1\n"));
        TDURavaduvoreForm* f = probe.Starten();
        auto* wahl = probe.Control<TDatumsWahl>(qPrintable(picker));
        const QString titelVorher = f->windowTitle();
        wahl->setFocus(Qt::TabFocusReason);
        wahl->setSelectedSection(QDateTimeEdit::DaySection);
        // The first two digits change nothing yet.
        TFensterProbe::Tippen(tasten.left(2));
        QCOMPARE(f->windowTitle(), titelVorher);
        for (const QChar zeichen : tasten.mid(2)) {
            if (zeichen == u'\t')
                TFensterProbe::Taste(Qt::Key_Tab);
            else
                TFensterProbe::Tippen(zeichen);
        }
        QCOMPARE(f->windowTitle(), titel);
        QCOMPARE(probe.Feld("EditTageImZeitraum"), tage);
        QCOMPARE(f->Eingaben().LetztesVon(), probe.Control<TDatumsWahl>("DateTimePicker")->Wert());
    }

    // The rows come in pairs, the same control without and with the focus. Without it the title
    // stays that of the file; with it one notch moves the choice to the next entry, the start from
    // November to October, or the end from the 15th to the 14th.
    void mausrad_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("steuer");
        QTest::addColumn<bool>("fokus");
        QTest::addColumn<QString>("titel");

        QTest::newRow("the period choice without the focus")
            << HaushaltMonat << "CBoxArt" << false << "Abrechnung für November 2026";
        QTest::newRow("the period choice with the focus")
            << HaushaltMonat << "CBoxArt" << true << "Abrechnung vom 10.11.2026 bis 11.11.2026";
        QTest::newRow("the start date without the focus")
            << HaushaltMonat << "DateTimePicker" << false << "Abrechnung für November 2026";
        QTest::newRow("the start date with the focus")
            << HaushaltMonat << "DateTimePicker" << true << "Abrechnung für Oktober 2026";
        // The end picker is visible only for a span of days, so its rows need the household with a
        // span; the others start from a whole month.
        QTest::newRow("the end date without the focus")
            << HaushaltSpanne << "DateTimePickerBis" << false
            << "Abrechnung vom 01.11.2026 bis 15.11.2026";
        QTest::newRow("the end date with the focus")
            << HaushaltSpanne << "DateTimePickerBis" << true
            << "Abrechnung vom 01.11.2026 bis 14.11.2026";
    }

    void mausrad()
    {
        // One notch of the wheel towards the user over a period control: only the control with
        // the focus takes it; over any other nothing changes and no period handler runs.
        QFETCH(QString, datei);
        QFETCH(QString, steuer);
        QFETCH(bool, fokus);
        QFETCH(QString, titel);
        TFensterProbe probe;
        probe.Datei(datei);
        TDURavaduvoreForm* f = probe.Starten();
        auto* von = probe.Control<TDatumsWahl>("DateTimePicker");
        auto* bis = probe.Control<TDatumsWahl>("DateTimePickerBis");
        const QString titelVorher = f->windowTitle();
        const QList<double> vorher = {von->Wert(), bis->Wert(), f->Eingaben().LetztesVon()};
        const bool ganzerMonat = f->Eingaben().GanzerMonat();
        auto* ziel = f->findChild<QWidget*>(steuer);
        QVERIFY(ziel->isVisible());
        if (fokus) {
            ziel->setFocus(Qt::TabFocusReason);
            // The wheel steps the part of the date that is chosen: the month of the start, the
            // day of the end.
            if (ziel == von)
                von->setSelectedSection(QDateTimeEdit::MonthSection);
            else if (ziel == bis)
                bis->setSelectedSection(QDateTimeEdit::DaySection);
        }
        QWidget* fokusVorher = probe.Fokus();

        RadDrehen(ziel);

        QCOMPARE(f->windowTitle(), titel);
        QCOMPARE(probe.Fokus(), fokusVorher);
        if (!fokus) {
            QCOMPARE(f->windowTitle(), titelVorher);
            QCOMPARE((QList<double>{von->Wert(), bis->Wert(), f->Eingaben().LetztesVon()}), vorher);
            QCOMPARE(f->Eingaben().GanzerMonat(), ganzerMonat);
            QVERIFY(probe.dialoge.Aufrufe.isEmpty());
        }
    }

    void gleicherTagEntscheidetDieUhrzeit()
    {
        // Loaded dates keep the pickers' times of day: start 23:39:55, end 21:26:20. Moving the
        // end onto the start's day puts it before the start, so it is corrected.
        TFensterProbe probe;
        probe.Datei(HaushaltSpanne);
        TDURavaduvoreForm* f = probe.Starten();
        auto* von = probe.Control<TDatumsWahl>("DateTimePicker");
        auto* bis = probe.Control<TDatumsWahl>("DateTimePickerBis");
        const double start = von->Wert();
        bis->setFocus();
        bis->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(bis, QStringLiteral("01"));
        QTest::keyClick(bis, Qt::Key_Return);
        QVERIFY(von->Wert() == start);
        QVERIFY(bis->Wert() == start + 1.0);
        QCOMPARE(f->windowTitle(), QStringLiteral("Abrechnung vom 01.11.2026 bis 02.11.2026"));
    }

    // Printing belongs to the results page, and clearing, adding and removing names to the input
    // page; closing and help work on both. The way back is checked too, because the buttons have
    // to be switched in both directions.
    void seitenwechsel()
    {
        TFensterProbe probe;
        probe.Datei(HaushaltMonat);
        probe.Starten();
        auto* drucken = probe.Control<QWidget>("SpdBtnDrucken");
        QVERIFY(!drucken->isEnabled());
        probe.Seite(1);
        QVERIFY(drucken->isEnabled());
        for (const char* knopf : {"SpdBtnLoeschen", "SpdBtnNamenDazu", "SpdBtnNamenLoeschen"})
            QVERIFY2(!probe.Control<QWidget>(knopf)->isEnabled(), knopf);
        for (const char* knopf : {"SpdBtnClose", "SpdBtnHelp"})
            QVERIFY2(probe.Control<QWidget>(knopf)->isEnabled(), knopf);
        probe.Seite(0);
        QVERIFY(!drucken->isEnabled());
        for (const char* knopf : {"SpdBtnLoeschen", "SpdBtnNamenDazu", "SpdBtnNamenLoeschen"})
            QVERIFY2(probe.Control<QWidget>(knopf)->isEnabled(), knopf);
        // Returning to the inputs puts the focus into the grid. This needs an enabled grid, that
        // is, an included person; zurueckOhneRasterLaesstDenFokus covers the case without one.
        QCOMPARE(probe.Fokus(), probe.Control<QWidget>("SGrdWerte"));
    }

    // Two people are included at first, and removing the first one leaves Carla alone. The results
    // page alone is therefore not enough to enable the print button.
    void druckenNurMitZweiLeuten()
    {
        TFensterProbe probe;
        probe.Datei(HaushaltSpanne);
        probe.Starten();
        probe.Control<TSortierteListe>("LBoxDabeiNamen")->SetItemIndex(0);
        probe.Klicken("SpdBtnAktNameRaus");
        probe.Seite(1);
        QVERIFY(!probe.Control<QWidget>("SpdBtnDrucken")->isEnabled());
    }

    void druckenGibtDieZeilenWieGezeigt()
    {
        // The proposal line is wider than the memo: the memo shows it wrapped at a blank, and
        // the report prints it as the memo shows it, one piece per line.
        TFensterProbe probe;
        probe.Datei(LangeNamen);
        probe.Starten();
        probe.Seite(1);
        QCOMPARE(probe.Geldwechsel(),
                 QStringList{"Maximilianeanastasia -> Bartholomaeusberger: 45,00"});
        const QTextBlock vorschlag =
            probe.Control<QPlainTextEdit>("MemoGeld")->document()->firstBlock();
        QCOMPARE(vorschlag.layout()->lineCount(), 2);

        probe.Klicken("SpdBtnDrucken");
        QVERIFY(probe.dialoge.Aufrufe.isEmpty());
        QCOMPARE(probe.drucker.Auftraege.size(), 1);
        const QString trenner = QStringLiteral("  ") + QString(63, u'-');
        QCOMPARE(probe.drucker.Seiten().value(0),
                 QStringList({
                     "",
                     "",
                     "  Abrechnung für November 2026",
                     trenner,
                     "",
                     "  Name                           Ausgaben   Sollte     Fehlbetrag",
                     "  Bartholomaeusberger            120,00     75,00      45,00     ",
                     "  Maximilianeanastasia           30,00      75,00      -45,00    ",
                     trenner,
                     "",
                     "  Tagessatz        : 2,50",
                     "  Gesamtsumme      : 150,00",
                     "  Tage im Zeitraum : 30",
                     "  Gesamtfehltage   : 0",
                     "",
                     trenner,
                     "",
                     "  So könnte man das Geld austauschen:",
                     "",
                     "  Maximilianeanastasia ->",
                     "  Bartholomaeusberger: 45,00",
                     "",
                     trenner,
                     "",
                     "    Erstellt mit \"Quendal 1.1\" am 15. Dezember 2026",
                 }));
    }

    void titelNachEingabenLoeschen_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("titel");
        // The kind of period survives the clearing and only the dates change: a whole month stays
        // a whole month, and a span becomes the single day of today, with the same start and end.
        QTest::newRow("whole month") << HaushaltMonat << "Abrechnung für Dezember 2026";
        QTest::newRow("span of days")
            << HaushaltSpanne << "Abrechnung vom 15.12.2026 bis 15.12.2026";
    }

    void titelNachEingabenLoeschen()
    {
        // Clearing all inputs puts the period on today: the caption names it, as the page, the
        // results and the report do.
        QFETCH(QString, datei);
        QFETCH(QString, titel);
        TFensterProbe probe;
        probe.Datei(datei);
        TDURavaduvoreForm* f = probe.Starten();
        probe.dialoge.Antworten = {true};
        probe.Klicken("SpdBtnLoeschen");
        QCOMPARE(f->windowTitle(), titel);
        QCOMPARE(f->windowTitle(), ZeitraumText(f->Eingaben().Zeitraum(), QLocale()));
    }

    void memosRollenNurWennNoetig()
    {
        // The proposal of 36 people is longer than its box: a scroll bar shows the rest, and
        // the report prints every line the box holds. With few lines there is none, and the
        // other memos show none either.
        QString datei = QStringLiteral("[WG]\n");
        for (int i = 0; i < 36; ++i)
            datei += QStringLiteral("%1=P%2\n").arg(i).arg(i, 2, 10, QLatin1Char('0'));
        datei += QStringLiteral("[BASISWERTE]\nDatum=10.11.2026\nGanzerMonat=Ja\nDatumBis=\n");
        // The sections leave out Dabei and Fehltage, so all 36 people are treated alike. Odd
        // numbers have paid nothing and even ones 10 * i + 7, so P02 has paid 27.
        for (int i = 0; i < 36; ++i) {
            datei += QStringLiteral("[P%1]\nAusgaben=%2#*\n")
                         .arg(i, 2, 10, QLatin1Char('0'))
                         .arg(i % 2 ? 0 : 10 * i + 7);
        }
        TFensterProbe probe;
        probe.Datei(datei);
        probe.Starten();
        probe.Seite(1);
        auto* memo = probe.Control<QPlainTextEdit>("MemoGeld");
        // The amounts add up to 3186, or 88,50 for each of the 36. The 18 odd people and the five
        // even ones up to P08, with 87, have paid less. Each of these 23 has to pay at least once,
        // so the proposal has at least 23 lines.
        QVERIFY(probe.Geldwechsel().size() > 18);
        QVERIFY(memo->verticalScrollBar()->isVisible());
        QVERIFY(!memo->horizontalScrollBar()->isVisible());
        // The memo keeps the place and size that aufbau_data gives it: the long text is reached by
        // scrolling and does not make the box grow.
        QCOMPARE(memo->geometry(), QRect(288, 24, 201, 233));
        probe.Klicken("SpdBtnDrucken");
        const QStringList gedruckt = probe.drucker.Texte();
        const qsizetype anfang =
            gedruckt.indexOf(QStringLiteral("  So könnte man das Geld austauschen:"));
        // The offset of 2 skips the heading and the blank line after it. A list cut by mid is
        // shorter when too few lines follow, so equal sizes show that the report did not stop
        // early; the loop then looks for each line with its indent.
        QCOMPARE(gedruckt.mid(anfang + 2, probe.Geldwechsel().size()).size(),
                 probe.Geldwechsel().size());
        for (const QString& zeile : probe.Geldwechsel())
            QVERIFY2(gedruckt.contains(QStringLiteral("  ") + zeile), qPrintable(zeile));

        // Two lines fit: the page is drawn without a bar from the moment it is shown.
        TFensterProbe wenig;
        wenig.Datei(QStringLiteral("[WG]\n0=Anna\n1=Bert\n2=Carla\n[Anna]\nAusgaben=90#*\n"));
        wenig.Starten();
        wenig.Seite(1);
        // Anna paid 90 for three people, so each share is 30, and Bert and Carla each pay her 30.
        QCOMPARE(wenig.Geldwechsel().size(), 2);
        QVERIFY(!wenig.Control<QPlainTextEdit>("MemoGeld")->verticalScrollBar()->isVisible());
        wenig.Seite(0);
        QVERIFY(!wenig.Control<QPlainTextEdit>("Memo1")->verticalScrollBar()->isVisible());
        QVERIFY(!wenig.Control<QTextEdit>("MemoInfo")->verticalScrollBar()->isVisible());
    }

    void langerNameBleibtImFeld()
    {
        // A long name above the grid is cut short within the panel; the tool tip and the
        // accessible name keep it whole. A short name is shown whole, with the hint alone as
        // its tool tip.
        const QString name = QStringLiteral("Maximiliane Anastasia von und zu Bartholomäusberg");
        const QString hinweis =
            QStringLiteral("Die untenstehenden Beträge gelten für diesen Namen");
        TFensterProbe probe;
        // The household has only the name list and no sections of its own for the people. Both are
        // included all the same, and Bo comes first in sorted order, so the short name is shown at
        // the start.
        probe.Datei(QStringLiteral("[WG]\n0=%1\n1=Bo\n").arg(name));
        probe.Starten();
        auto* label = probe.Control<QLabel>("LblAusgabenFuer");
        QCOMPARE(label->text(), QStringLiteral("Bo:"));
        QCOMPARE(label->toolTip(), hinweis);
        QCOMPARE(label->accessibleName(), QStringLiteral("Bo:"));

        auto* liste = probe.Control<TSortierteListe>("LBoxDabeiNamen");
        // A click on the entry switches the shown person the way a user does, through the list's
        // own selection. The visual rectangle is in viewport coordinates, so the click goes to the
        // viewport.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualItemRect(liste->item(liste->Suchen(name))).center());
        const int rand = probe.Control<QWidget>("Panel1")->geometry().right();
        QVERIFY2(label->geometry().right() <= rand,
                 qPrintable(QStringLiteral("%1 > %2").arg(label->geometry().right()).arg(rand)));
        QVERIFY(label->text().endsWith(QStringLiteral("…")));
        // Without its last character, the ellipsis, the label has to be the beginning of the full
        // name. This rules out text cut in the middle or a colon left before the ellipsis.
        QVERIFY(name.startsWith(label->text().chopped(1)));
        QCOMPARE(label->toolTip(), name + QStringLiteral(":\n") + hinweis);
        QCOMPARE(label->accessibleName(), name + QLatin1Char(':'));
    }

    void langeNamenInDenListenOhneRollbalken()
    {
        // Long names are cut short in both participant lists, before and after a move between
        // them; neither list scrolls sideways.
        const QString lang = QStringLiteral("Maximiliane Anastasia von und zu Bartholomäusberg");
        TFensterProbe probe;
        // Two long names are needed: once the first has moved, the second is still in the list of
        // those included, so both lists hold a long name at the same time.
        probe.Datei(QStringLiteral("[WG]\n0=%1\n1=Bo\n2=%1 II\n").arg(lang));
        probe.Starten();
        auto* dabei = probe.Control<TSortierteListe>("LBoxDabeiNamen");
        auto* nicht = probe.Control<TSortierteListe>("ListBoxNichtNamen");
        const auto pruefen = [&] {
            for (TSortierteListe* liste : {dabei, nicht}) {
                QVERIFY(!liste->horizontalScrollBar()->isVisible());
                // A hidden bar does not prove that the list stands at its left edge, since a list
                // can be scrolled without showing one. The position is therefore checked
                // separately.
                QCOMPARE(liste->horizontalScrollBar()->value(), 0);
            }
        };
        pruefen();
        dabei->SetItemIndex(dabei->Suchen(lang));
        probe.Klicken("SpdBtnAktNameRaus");
        pruefen();
        nicht->SetItemIndex(0);
        probe.Klicken("SpdBtnAktNameDazu");
        pruefen();
    }

    void leereErgebniszeileOhneMarkierung()
    {
        // With fewer than two people the result table has one empty row: it is not highlighted.
        // With two people the first row is, as before.
        const auto zeileHell = [](TFensterProbe& probe) {
            auto* tabelle = probe.Control<TStringGrid>("SgrdPlusMinus");
            const QImage bild = tabelle->viewport()->grab().toImage();
            // Row 0 is the header, so row 1 is the first result row. The rectangle is in viewport
            // coordinates and fits the picture only because the viewport is grabbed, not the whole
            // table.
            const QRect zeile = tabelle->visualRect(tabelle->model()->index(1, 1));
            // A highlighted row has another background, so its middle pixel differs from the
            // palette's base colour. One pixel is enough because the cell is empty when the row
            // is.
            return bild.pixelColor(zeile.center()) == tabelle->palette().color(QPalette::Base);
        };
        TFensterProbe zwei;
        zwei.Datei(HaushaltMonat);
        zwei.Starten();
        zwei.Seite(1);
        QVERIFY(!zeileHell(zwei));

        TFensterProbe einer;
        einer.Datei(QStringLiteral("[WG]\n0=Anna\n"));
        einer.Starten();
        einer.Seite(1);
        QVERIFY(zeileHell(einer));
        // Nor after a click on it.
        auto* tabelle = einer.Control<TStringGrid>("SgrdPlusMinus");
        // The click goes to the first column while the pixel is read in the second, so a highlight
        // over the entire row would be noticed.
        QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {},
                          tabelle->visualRect(tabelle->model()->index(1, 0)).center());
        QVERIFY(zeileHell(einer));
    }

    // The page is part of each row because a control can take the focus only while its page is
    // shown.
    void lesefelderNehmenKeinenEingabemethodentext_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("seite");
        for (const char* name : {"EditSummeAusgaben", "Memo1", "MemoInfo"})
            QTest::newRow(name) << QString::fromLatin1(name) << 0;
        for (const char* name : {"EditTagessatz", "EditGesamtSumme", "EditGesamtFehltage",
                                 "EditGesamtAnwesend", "EditTageImZeitraum", "MemoGeld"})
            QTest::newRow(name) << QString::fromLatin1(name) << 1;
    }

    // A dead key followed by a letter reaches a control as the text an input method commits;
    // the read-only fields and memos keep their text, as they do against typed keys.
    void lesefelderNehmenKeinenEingabemethodentext()
    {
        QFETCH(QString, name);
        QFETCH(int, seite);
        TFensterProbe probe;
        probe.Datei(HaushaltMonat);
        probe.Starten();
        probe.Seite(seite);
        auto* control = probe.Control(qPrintable(name));
        control->setFocus();
        // Confirms that the focus really arrived. Otherwise the event below would go to another
        // object, and the unchanged text would prove nothing.
        QCOMPARE(QGuiApplication::focusObject(), control);
        // Line edit, plain text edit and text edit have no common method for their text, so the
        // type is tried in turn. The last cast is not checked, so a new data row has to name one
        // of these three types.
        const auto text = [control] {
            if (auto* feld = qobject_cast<QLineEdit*>(control))
                return feld->text();
            if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
                return memo->toPlainText();
            return qobject_cast<QTextEdit*>(control)->toPlainText();
        };
        const QString vorher = text();
        // The event carries only a commit string, the finished character without a composition
        // before it. It is sent directly, so the test depends on no input method installed on the
        // system.
        QInputMethodEvent komponiert;
        komponiert.setCommitString(QStringLiteral("é"));
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &komponiert);
        QCOMPARE(text(), vorher);
    }

    // Without a person the grid is disabled and can't take the focus. Going back to the inputs
    // must then neither move the focus nor show an error.
    void zurueckOhneRasterLaesstDenFokus()
    {
        TFensterProbe probe;
        probe.Starten();
        probe.Seite(1);
        QWidget* vorher = probe.Fokus();
        probe.Seite(0);
        QCOMPARE(probe.Fokus(), vorher);
        QVERIFY(probe.dialoge.Aufrufe.isEmpty());
        QVERIFY(probe.Control<QWidget>("SpdBtnNamenDazu")->isEnabled());
    }

    // Both ways of closing have to lead through the same saving, so the same changes and the same
    // expected file are used for each.
    void schliessenSpeichert_data()
    {
        QTest::addColumn<bool>("mitKnopf");
        QTest::newRow("close button of the bar") << true;
        QTest::newRow("close box of the title bar") << false;
    }

    void schliessenSpeichert()
    {
        QFETCH(bool, mitKnopf);
        TFensterProbe probe;
        probe.Datei(HaushaltMonat);
        probe.Starten();
        // The text is set without a key press or a loss of focus afterwards. Closing therefore has
        // to save the value as it stands in the field. It belongs to Anna, the first included
        // person, who is shown after the start.
        probe.Control<QLineEdit>("EditFehltage")->setText(QStringLiteral("4"));
        if (mitKnopf)
            probe.Klicken("SpdBtnClose");
        else
            probe.fenster->close();
        QVERIFY(!probe.fenster->isVisible());
        // The whole file is compared: only Anna's absent days change to 4, while Bert, the amounts
        // and the period come out as they went in. For a whole month DatumBis is written empty.
        QCOMPARE(probe.Text(),
                 QStringLiteral("[WG]\n0=Anna\n1=Bert\n"
                                "[BASISWERTE]\nDatum=10.11.2026\nGanzerMonat=Ja\nDatumBis=\n"
                                "[Anna]\nFehltage=4\nAusgaben=120#*\nBeschreibungen=#*\nDabei=1\n"
                                "[Bert]\nFehltage=0\nAusgaben=30#*\nBeschreibungen=#*\nDabei=1\n"));
    }

    void speichernScheitert()
    {
        // The data file's place is taken by a directory: every save fails, as root too.
        TFensterProbe probe;
        QVERIFY(QDir(probe.verzeichnis.path()).mkdir(QStringLiteral("quendal_data.cfg")));
        probe.Starten();
        const QString fehler = QStringLiteral("Unable to write to ") + probe.DateiPfad() +
                               QStringLiteral("\nAn der Stelle der Datei steht ein Ordner.");

        probe.dialoge.Antworten = {false};
        QVERIFY(!probe.Schliessen());
        QCOMPARE(probe.dialoge.Texte(QStringLiteral("Fehler")), QStringList{fehler});
        QCOMPARE(probe.dialoge.Aufrufe.last().Art, QStringLiteral("Frage"));
        QVERIFY(probe.dialoge.Aufrufe.last().NeinAlsVorgabe);
        // What is lost is said.
        QCOMPARE(probe.dialoge.Aufrufe.last().Text,
                 QStringLiteral("Die Daten konnten nicht gespeichert werden. Programm trotzdem "
                                "beenden? Was seit dem letzten gelungenen Speichern geändert "
                                "wurde, geht dann verloren."));

        // Each further attempt shows the error again; Yes ends without writing.
        probe.dialoge.Vergessen();
        probe.dialoge.Antworten = {true};
        QVERIFY(probe.Schliessen());
        QCOMPARE(probe.dialoge.Texte(QStringLiteral("Fehler")), QStringList{fehler});
        QVERIFY(QFileInfo(probe.DateiPfad()).isDir());
    }

    // The names differ only in upper and lower case and still count as duplicates. The start is
    // marked as failed, and from then on the file must stay as it is, so that it can be corrected
    // by hand.
    void kaputteNamenlisteEndetOhneSchreiben()
    {
        TFensterProbe probe;
        probe.Datei(QStringLiteral("[WG]\n0=Anna\n1=anna\n[Anna]\nFehltage=1\n"));
        const QByteArray vorher = probe.Bytes();
        TDURavaduvoreForm* f = probe.Starten();
        QVERIFY(f->StartFehlgeschlagen());
        QCOMPARE(probe.dialoge.Texte(QStringLiteral("Fehler")).size(), 1);
        QVERIFY(probe.dialoge.Texte(QStringLiteral("Fehler"))[0].startsWith(
            QStringLiteral("Doppelte Namen unter [WG]")));
        // Closing succeeds without a further question, although nothing is saved.
        QVERIFY(probe.Schliessen());
        // The window is destroyed before the file is read again, so a write during destruction
        // would be noticed as well. The comparison is by bytes, which also catches changed line
        // ends or encoding.
        probe.fenster.reset();
        QCOMPARE(probe.Bytes(), vorher);
    }

    // The page is looked up below the probe's directory, and the recording opener takes the path
    // without opening it. One click must lead to exactly one path.
    void hilfe()
    {
        TFensterProbe probe;
        probe.Starten();
        probe.Klicken("SpdBtnHelp");
        QCOMPARE(probe.oeffner.Pfade,
                 QStringList{probe.verzeichnis.path() + QStringLiteral("/help/quendal.htm")});
        QVERIFY(probe.dialoge.Aufrufe.isEmpty());
    }

    void hilfeFehltZeigtNichts()
    {
        // The desktop opener reports a missing page without trying and without a message.
        QTemporaryDir leer;
        // Here the real opener is used. That starts no program because the temporary directory is
        // empty, and the caller learns of the missing page only from the return value.
        TDesktopOeffner oeffner;
        QVERIFY(!oeffner.Oeffnen(leer.filePath(QStringLiteral("help/quendal.htm"))));
    }

private:
    // Stands outside the private slots, since Qt Test would otherwise treat it as a test. The text
    // is the sole line of the proposal memo when fewer than two people are included.
    static QString ZuWenigLeute()
    {
        return QStringLiteral("Berechnung macht keinen Sinn, weil momentan weniger als zwei "
                              "Leute in der Berechnung berücksichtigt werden.");
    }
};

// Generates a main function with a QApplication, which widgets need, and runs the private slots.
// The moc file is included after it because the class with Q_OBJECT is declared in this source and
// not in a header.
QTEST_MAIN(TestFenster)
#include "tst_fenster.moc"
