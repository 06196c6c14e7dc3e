// What the window says of its data file: lines of a hand-edited file that do not read, in one
// message at start and with the file as it was kept before the first write; a file that cannot
// be written, in a line of the window at start and with the reason when the close fails.
#include "Dateihilfen.h"
#include "Fensterprobe.h"
#include "Haushalte.h"
#include "Schreibschutz.h"
#include "WGAusgaben.h"

#include <QAccessible>
#include <QFileInfo>

namespace {

QString Probe(const QString& name)
{
    return QStringLiteral(QUENDAL_TESTDATEN "/") + name;
}

QStringList Arten(const TSkriptDialoge& dialoge)
{
    QStringList arten;
    for (const TSkriptDialoge::TAufruf& aufruf : dialoge.Aufrufe)
        arten.append(aufruf.Art);
    return arten;
}

} // namespace

class TestDateizustand : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void vonHandUnlesbar()
    {
        TFensterProbe probe;
        const QByteArray original =
            DateiInhalt(Probe(QStringLiteral("datei_von_hand_unlesbar.cfg")));
        probe.DateiBytes(original);
        probe.Starten();
        const QString sicherung =
            probe.verzeichnis.filePath(QStringLiteral("quendal_data_Sicherung_2026-12-15.cfg"));

        // One message, over the window, with each line that does not read and the copy.
        QCOMPARE(Arten(probe.dialoge), QStringList{"Warnung"});
        const QString text = probe.dialoge.Aufrufe[0].Text;
        for (const QString& teil :
             {QStringLiteral("• Anna: „1.234,50“, Beschreibung „Miete“"),
              QStringLiteral("• Ben: „30;40“, Beschreibung „Strom und Gas“"),
              QStringLiteral("nicht mitgerechnet"), QStringLiteral("„[Ben“ (Zeile 14)"),
              QStringLiteral("• Carla: „zwei“"), QStringLiteral("als „%1“ auf").arg(sicherung)}) {
            QVERIFY2(text.contains(teil), qPrintable(text));
        }
        // What reads is counted: Ben's lines are his, below the header without its "]".
        QCOMPARE(probe.fenster->Eingaben().FindeName(QStringLiteral("Ben"))->Summe, 8.5);
        QCOMPARE(probe.Feld("EditGesamtSumme"), QStringLiteral("40,50"));
        QVERIFY(!QFileInfo::exists(sicherung));
        QVERIFY(probe.Control<QLabel>("LblSchreibWarnung")->isHidden());

        QVERIFY(probe.Schliessen());
        QCOMPARE(DateiInhalt(sicherung), original);
        QVERIFY(probe.Text().contains(QStringLiteral(
            "[Anna]\nFehltage=0\nAusgaben=12,00#*\nBeschreibungen=Brötchen#*\nDabei=1\n[Ben]\n")));
        QCOMPARE(Arten(probe.dialoge), QStringList{"Warnung"});

        // The cleaned file starts without a word.
        probe.fenster.reset();
        probe.dialoge.Vergessen();
        probe.Starten();
        QVERIFY(probe.dialoge.Aufrufe.isEmpty());
    }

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
        // It loads as an empty file, and the close does not replace it.
        QTest::newRow("a file that cannot be read") << "Unlesbar"
                                                    << "Die Datei kann nicht gelesen werden.";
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
            TSchreibschutz schutz(probe.verzeichnis.path(), geschuetzt,
                                  lage == u"Unlesbar" ? 0666 : 0222);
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
            const QString schliessGrund =
                lage == u"Unlesbar" ? QStringLiteral("Die Datei kann nicht gelesen werden; damit "
                                                     "nichts von ihr verloren geht, wird sie "
                                                     "nicht ersetzt.")
                                    : grund;
            QCOMPARE(probe.dialoge.Texte(QStringLiteral("Fehler")),
                     QStringList{QStringLiteral("Unable to write to %1\n%2")
                                     .arg(probe.DateiPfad(), schliessGrund)});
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
