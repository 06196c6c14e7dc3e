// Saving as you go in the real window: every change reaches the data file soon after, written
// whole; the start-up writes nothing; a session saved in between leaves the file a session with
// the close's save alone leaves; a save that fails is shown once in the warning line and tried
// again; the copy a load with unreadable lines owes is made before the first save.
#include "Dateihilfen.h"
#include "Fensterprobe.h"
#include "Haushalte.h"

#include <QAccessible>
#include <QClipboard>
#include <QElapsedTimer>

namespace {

// Short for a test, as the program waits a second.
constexpr int Verzug = 20;

// Waits until the data file's text holds the part, at most ten delays beyond the delay.
bool DateiHaelt(const TFensterProbe& probe, const QString& teil)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!probe.Text().contains(teil)) {
        if (uhr.elapsed() > 20 * Verzug)
            return false;
        QTest::qWait(Verzug / 4);
    }
    return true;
}

} // namespace

class TestZwischenspeichern : public QObject {
    Q_OBJECT

    std::unique_ptr<TFensterProbe> probe;

    void Starten(const QString& datei, int verzug = Verzug)
    {
        probe = std::make_unique<TFensterProbe>();
        probe->speicherVerzug = verzug;
        if (!datei.isEmpty())
            probe->Datei(datei);
        probe->Starten();
    }

    TStringGrid* Raster() const { return probe->Control<TStringGrid>("SGrdWerte"); }

private Q_SLOTS:
    void cleanup() { probe.reset(); }

    // An amount typed, absent days, the period and an excluded person each reach the file
    // without a close, and the window stays as it was.
    void jedeAenderungErreichtDieDatei()
    {
        Starten(HaushaltMonat);
        const QByteArray vorher = probe->Bytes();
        // Loading and setting the window up write nothing.
        QTest::qWait(5 * Verzug);
        QCOMPARE(probe->Bytes(), vorher);

        Raster()->setFocus();
        TFensterProbe::Tippen(QStringLiteral("77"));
        QVERIFY(Raster()->EditorOffen());
        QVERIFY2(DateiHaelt(*probe, QStringLiteral("[Anna]\nFehltage=0\nAusgaben=77#*\n")),
                 qPrintable(probe->Text()));
        QVERIFY(Raster()->EditorOffen());

        auto* feld = probe->Control<QLineEdit>("EditFehltage");
        feld->setFocus();
        feld->selectAll();
        TFensterProbe::Tippen(QStringLiteral("3"));
        QVERIFY(DateiHaelt(*probe, QStringLiteral("[Anna]\nFehltage=3\n")));

        probe->Klicken("SpdBtnAktNameRaus");
        QVERIFY(DateiHaelt(*probe, QStringLiteral("Beschreibungen=#*\nDabei=0\n")));

        probe->Control<QComboBox>("CBoxArt")->setFocus();
        TFensterProbe::Taste(Qt::Key_Down);
        QVERIFY(DateiHaelt(*probe, QStringLiteral("GanzerMonat=Nein\nDatumBis=11.11.2026\n")));
        QVERIFY(probe->dialoge.Aufrufe.isEmpty());
    }

    // The file the close leaves is the one a session that saves only at the close leaves, byte
    // for byte, however often it was saved in between: new people's sections after the roster
    // rewritten, each written where the close puts it.
    void zwischendurchWieAmEnde_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::newRow("a new file") << QString();
        QTest::newRow("an existing file") << HaushaltSpanne;
    }

    void zwischendurchWieAmEnde()
    {
        QFETCH(QString, datei);
        QByteArray ergebnis[2];
        for (const bool zwischendurch : {false, true}) {
            // Without saves in between the delay outlasts the session.
            Starten(datei, zwischendurch ? Verzug : 3600000);
            const auto warten = [&] {
                if (zwischendurch)
                    QTest::qWait(3 * Verzug);
            };
            for (const char* name : {"Emil", "Dora"}) {
                probe->dialoge.Eingaben = {QString::fromLatin1(name)};
                probe->Klicken("SpdBtnNamenDazu");
                warten();
            }
            auto* dabei = probe->Control<TSortierteListe>("LBoxDabeiNamen");
            dabei->SetItemIndex(dabei->Suchen(QStringLiteral("Emil")));
            dabei->OnClick();
            Raster()->setFocus();
            TFensterProbe::Tippen(QStringLiteral("5"));
            TFensterProbe::Taste(Qt::Key_Return);
            warten();
            dabei->SetItemIndex(dabei->Suchen(QStringLiteral("Dora")));
            probe->dialoge.Antworten = {true};
            probe->Klicken("SpdBtnNamenLoeschen");
            warten();
            probe->dialoge.Eingaben = {QStringLiteral("Fritz")};
            probe->Klicken("SpdBtnNamenDazu");
            warten();
            QVERIFY(probe->Schliessen());
            ergebnis[zwischendurch] = probe->Bytes();
        }
        QCOMPARE(ergebnis[1], ergebnis[0]);
    }

    // A save that fails says so once, in the warning line and to a screen reader, and no
    // dialog comes; it is tried again, and the line goes once a save works.
    void gescheitertesSpeichernWirdWiederholt()
    {
        Starten(HaushaltMonat);
        auto* warnung = probe->Control<QLabel>("LblSchreibWarnung");
        QVERIFY(warnung->isHidden());
        const QString beiseite = probe->DateiPfad() + QStringLiteral(".beiseite");
        QVERIFY(QFile::rename(probe->DateiPfad(), beiseite));
        QVERIFY(QDir(probe->verzeichnis.path()).mkdir(QStringLiteral("quendal_data.cfg")));

        Raster()->setFocus();
        TFensterProbe::Tippen(QStringLiteral("9"));
        QTRY_VERIFY_WITH_TIMEOUT(warnung->isVisible(), 20 * Verzug);
        QCOMPARE(
            warnung->text(),
            QStringLiteral("Speichern nicht möglich: An der Stelle der Datei steht ein Ordner."));
        QVERIFY(warnung->accessibleName().contains(QStringLiteral("versucht es laufend wieder")));
        QCOMPARE(QAccessible::queryAccessibleInterface(warnung)->role(), QAccessible::Notification);
        // More changes and more tries: still the one line, and nothing else.
        TFensterProbe::Tippen(QStringLiteral("8"));
        QTest::qWait(6 * Verzug);
        QVERIFY(warnung->isVisible());
        QVERIFY(probe->dialoge.Aufrufe.isEmpty());

        QVERIFY(QDir(probe->verzeichnis.path()).rmdir(QStringLiteral("quendal_data.cfg")));
        QVERIFY(QFile::rename(beiseite, probe->DateiPfad()));
        QVERIFY(DateiHaelt(*probe, QStringLiteral("Ausgaben=98#*\n")));
        QTRY_VERIFY_WITH_TIMEOUT(warnung->isHidden(), 20 * Verzug);
        QVERIFY(probe->dialoge.Aufrufe.isEmpty());
    }

    // The close still refuses to end on a save that fails, and the window that stays goes on
    // trying.
    void schliessenMitFehlerVersuchtWeiter()
    {
        Starten(HaushaltMonat);
        QVERIFY(QFile::remove(probe->DateiPfad()));
        QVERIFY(QDir(probe->verzeichnis.path()).mkdir(QStringLiteral("quendal_data.cfg")));
        probe->dialoge.Antworten = {false};
        QVERIFY(!probe->Schliessen());
        QCOMPARE(probe->dialoge.Texte(QStringLiteral("Fehler")).size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(probe->Control<QLabel>("LblSchreibWarnung")->isVisible(),
                                 20 * Verzug);
        QVERIFY(QDir(probe->verzeichnis.path()).rmdir(QStringLiteral("quendal_data.cfg")));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(probe->DateiPfad()).isFile(), 20 * Verzug);
        QTRY_VERIFY_WITH_TIMEOUT(probe->Control<QLabel>("LblSchreibWarnung")->isHidden(),
                                 20 * Verzug);
        QVERIFY(probe->Schliessen());
    }

    // A load that drops unreadable lines owes a copy of the file before the first write: the
    // first save as you go makes it, once.
    void sicherungVorDemErstenZwischenspeichern()
    {
        const QString datei = QStringLiteral(
            "[WG]\n0=Anna\n1=Bert\n[BASISWERTE]\nDatum=10.11.2026\nGanzerMonat=Ja\nDatumBis=\n"
            "[Anna]\nFehltage=zwei\nAusgaben=1.234,50#*10#*\nBeschreibungen=Miete#*Brot#*\n"
            "Dabei=1\n[Bert]\nFehltage=0\nAusgaben=30#*\nBeschreibungen=#*\nDabei=1\n");
        probe = std::make_unique<TFensterProbe>();
        probe->speicherVerzug = Verzug;
        probe->Datei(datei);
        const QByteArray original = probe->Bytes();
        probe->dialoge.Antworten = {};
        probe->Starten();
        QCOMPARE(probe->dialoge.Texte(QStringLiteral("Warnung")).size(), 1);
        const QString sicherung =
            probe->verzeichnis.filePath(QStringLiteral("quendal_data_Sicherung_2026-12-15.cfg"));
        QTest::qWait(5 * Verzug);
        QVERIFY(!QFileInfo::exists(sicherung));
        QCOMPARE(probe->Bytes(), original);

        Raster()->setFocus();
        TFensterProbe::Tippen(QStringLiteral("4"));
        QVERIFY(DateiHaelt(*probe, QStringLiteral("Ausgaben=4#*\n")));
        QCOMPARE(DateiInhalt(sicherung), original);
        TFensterProbe::Tippen(QStringLiteral("2"));
        QVERIFY(DateiHaelt(*probe, QStringLiteral("Ausgaben=42#*\n")));
        QVERIFY(probe->Schliessen());
        QCOMPARE(DateiInhalt(sicherung), original);
        QCOMPARE(QDir(probe->verzeichnis.path()).entryList({QStringLiteral("*Sicherung*")}).size(),
                 1);
    }
};

QTEST_MAIN(TestZwischenspeichern)
#include "tst_zwischenspeichern.moc"
