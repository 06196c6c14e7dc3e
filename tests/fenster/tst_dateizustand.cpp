// What the window says of its data file: a file that cannot be written, in a line of the window
// at start and with the reason when the close fails.
#include "Dateihilfen.h"
#include "Fensterprobe.h"
#include "Haushalte.h"
#include "Schreibschutz.h"
#include "WGAusgaben.h"

#include <QAccessible>
#include <QFileInfo>

class TestDateizustand : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lesbareDateiOhneMeldung()
    {
        TFensterProbe probe;
        probe.Datei(HaushaltMonat);
        probe.Starten();
        QVERIFY(probe.dialoge.Aufrufe.isEmpty());
        QVERIFY(probe.Control<QLabel>("LblSchreibWarnung")->isHidden());
        QVERIFY(probe.Schliessen());
        probe.fenster.reset();
        QCOMPARE(QDir(probe.verzeichnis.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("quendal_data.cfg")});
    }

    // A file that cannot be written is said at start in a line of the window, without a dialog,
    // and the close that fails says why below "Unable to write to …".
    void nichtSchreibbar_data()
    {
        QTest::addColumn<QString>("lage");
        QTest::addColumn<QString>("grund");

        QTest::newRow("write-protected folder") << "Ordner"
                                                << "Der Ordner ist schreibgeschützt.";
        QTest::newRow("write-protected file") << "Datei"
                                              << "Die Datei ist schreibgeschützt.";
        QTest::newRow("a folder in the data file's place")
            << "OrdnerStattDatei"
            << "An der Stelle der Datei steht ein Ordner.";
    }

    void nichtSchreibbar()
    {
        QFETCH(QString, lage);
        QFETCH(QString, grund);

        TFensterProbe probe;
        QStringList geschuetzt;
        if (lage == u"OrdnerStattDatei") {
            QVERIFY(QDir(probe.verzeichnis.path()).mkdir(QStringLiteral("quendal_data.cfg")));
        } else {
            probe.Datei(HaushaltMonat);
            geschuetzt.append(lage == u"Ordner" ? probe.verzeichnis.path() : probe.DateiPfad());
        }
        const QByteArray vorher = probe.Bytes();
        {
            TSchreibschutz schutz(probe.verzeichnis.path(), geschuetzt);
            QVERIFY(schutz.Aktiv());
            probe.Starten();
            QVERIFY(probe.dialoge.Aufrufe.isEmpty());

            auto* warnung = probe.Control<QLabel>("LblSchreibWarnung");
            QVERIFY(warnung->isVisible());
            QCOMPARE(warnung->text(), QStringLiteral("Speichern nicht möglich: ") + grund);
            // Inside the button bar, beside its buttons, on both pages.
            QCOMPARE(warnung->parentWidget()->objectName(), QStringLiteral("PanelBottom"));
            QVERIFY(!warnung->geometry().intersects(probe.Control("SpdBtnDrucken")->geometry()));
            QVERIFY(!warnung->geometry().intersects(probe.Control("SpdBtnHelp")->geometry()));
            // A screen reader says it as it appears: a notification with the whole sentence.
            const QString ganz =
                QStringLiteral("Achtung: Die Datendatei „%1“ kann nicht gespeichert werden. %2 "
                               "Solange das so bleibt, gehen die Eingaben dieser Sitzung beim "
                               "Beenden verloren.")
                    .arg(probe.DateiPfad(), grund);
            QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(warnung);
            QCOMPARE(zugang->role(), QAccessible::Notification);
            QCOMPARE(zugang->text(QAccessible::Name), ganz);
            QCOMPARE(warnung->toolTip(), ganz);

            probe.dialoge.Antworten = {false};
            QVERIFY(!probe.Schliessen());
            QCOMPARE(
                probe.dialoge.Texte(QStringLiteral("Fehler")),
                QStringList{
                    QStringLiteral("Unable to write to %1\n%2").arg(probe.DateiPfad(), grund)});
            probe.dialoge.Antworten = {true};
            QVERIFY(probe.Schliessen());
            probe.fenster.reset();
        }
        QCOMPARE(probe.Bytes(), vorher);
    }

    void langerGrundGekuerzt()
    {
        // The reason names a path: the line shows it cut to its two rows, and says it whole to
        // the screen reader and in its tool tip.
        TFensterProbe probe;
        const QString datei = probe.verzeichnis.filePath(
            QStringLiteral("eine Datei mit einem recht langen Namen, wo ein Ordner sein sollte"));
        QVERIFY(DateiSchreiben(datei, "x"));
        probe.programmVerzeichnis = datei + QStringLiteral("/programm");
        probe.Starten();
        auto* warnung = probe.Control<QLabel>("LblSchreibWarnung");
        QVERIFY(warnung->isVisible());
        const QString grund = QStringLiteral("„%1“ ist eine Datei und kein Ordner.").arg(datei);
        QVERIFY(warnung->text().startsWith(QStringLiteral("Speichern nicht möglich: „")));
        QVERIFY(warnung->text().contains(QStringLiteral("…")));
        QVERIFY(warnung->text().endsWith(QStringLiteral(" ist eine Datei und kein Ordner.")));
        QVERIFY(warnung->heightForWidth(warnung->width()) <= warnung->height() + 2);
        QVERIFY(warnung->accessibleName().contains(grund));
        QVERIFY(warnung->toolTip().contains(grund));
        probe.dialoge.Antworten = {true};
        QVERIFY(probe.Schliessen());
    }
};

QTEST_MAIN(TestDateizustand)
#include "tst_dateizustand.moc"
