// The window as an installed program and as any other copy: which data file it reads and
// writes, the panel that names that file, and where the help button finds its page.
#include "Fensterprobe.h"

#include <QFileInfo>
#include <QTextEdit>

#include <utility>

namespace {

// A machine in a temporary folder: the program in usr/bin, which is either the installation's
// bin folder or just some folder, and a user whose data folder does not exist yet.
struct TRechner {
    QTemporaryDir wurzel;
    QString Pfad(const char* relativ) const
    {
        return wurzel.filePath(QString::fromLatin1(relativ));
    }
    QString Programm() const { return Pfad("usr/bin"); }
    QString Benutzer() const { return Pfad("home/.local/share/quendal"); }

    TRechner() { QDir().mkpath(Programm()); }

    // The probe's window runs from usr/bin; installed or not, it gets the same user folder.
    void Einrichten(TFensterProbe& probe, bool installiert) const
    {
        probe.programmVerzeichnis = Programm();
        probe.installationsVerzeichnis = installiert ? Programm() : Pfad("opt/quendal/bin");
        probe.benutzerDatenVerzeichnis = Benutzer();
    }

    QStringList Inhalt(const QString& ordner) const
    {
        return QDir(ordner).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    }
};

QByteArray Roster(const char* name)
{
    return QByteArray("[WG]\r\n0=") + name + "\r\n";
}

} // namespace

class TestInstallation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void datendatei_data()
    {
        QTest::addColumn<bool>("installiert");
        QTest::addColumn<bool>("mitDatei");

        QTest::newRow("installed program with a file in the user's folder") << true << true;
        QTest::newRow("installed program on its first start") << true << false;
        QTest::newRow("program elsewhere with a file beside it") << false << true;
        QTest::newRow("program elsewhere on its first start") << false << false;
    }

    void datendatei()
    {
        // The file of the right place is read; a file at the other place, where there is one,
        // is neither read nor changed. The first name added makes the file, and closing saves
        // into it.
        QFETCH(bool, installiert);
        QFETCH(bool, mitDatei);
        TRechner rechner;
        TFensterProbe probe;
        rechner.Einrichten(probe, installiert);
        const QString ort = installiert ? rechner.Benutzer() : rechner.Programm();
        const QString anderer = installiert ? rechner.Programm() : rechner.Benutzer();
        const QString datei = ort + QStringLiteral("/quendal_data.cfg");
        const QString fremd = anderer + QStringLiteral("/quendal_data.cfg");
        if (mitDatei) {
            QVERIFY(QDir().mkpath(ort) && QDir().mkpath(anderer));
            QVERIFY(DateiSchreiben(datei, Roster("Anna")));
            QVERIFY(DateiSchreiben(fremd, Roster("Falsch")));
        }
        const QStringList vorherDaneben = rechner.Inhalt(rechner.Programm());

        probe.Starten();
        QCOMPARE(probe.Control<TSortierteListe>("LBoxDabeiNamen")->Eintraege(),
                 mitDatei ? QStringList{QStringLiteral("Anna")} : QStringList());
        QCOMPARE(probe.Control<QTextEdit>("MemoInfo")->toolTip(), QDir::toNativeSeparators(datei));
        // Starting writes only the lock beside the data file (making its folder where needed),
        // never the data file itself.
        QStringList daneben = vorherDaneben;
        if (!installiert) {
            daneben.append(QStringLiteral("quendal_data.cfg.lock"));
            daneben.sort();
        }
        QCOMPARE(rechner.Inhalt(rechner.Programm()), daneben);
        QCOMPARE(QFileInfo::exists(datei), mitDatei);
        QVERIFY(QFileInfo::exists(datei + QStringLiteral(".lock")));

        probe.dialoge.Eingaben = {QStringLiteral("Bert")};
        probe.Klicken("SpdBtnNamenDazu");
        QVERIFY(probe.dialoge.Texte(QStringLiteral("Warnung")).isEmpty());
        QVERIFY(DateiInhalt(datei).contains("=Bert\r\n"));

        QVERIFY(probe.Schliessen());
        QVERIFY(DateiInhalt(datei).contains("[BASISWERTE]\r\n"));
        QVERIFY(DateiInhalt(datei).contains("[Bert]\r\n"));
        // The other place keeps what it had, and an installed program's folder stays as it was.
        QCOMPARE(DateiInhalt(fremd), mitDatei ? Roster("Falsch") : QByteArray("<fehlt>"));
        if (installiert)
            QCOMPARE(rechner.Inhalt(rechner.Programm()), vorherDaneben);
        else
            QCOMPARE(QFileInfo::exists(rechner.Benutzer()), mitDatei);
    }

    void hilfeseite_data()
    {
        QTest::addColumn<bool>("daneben");
        QTest::addColumn<bool>("installiert");
        QTest::addColumn<QString>("geoeffnet");

        const QString daneben = QStringLiteral("usr/bin/help/quendal.htm");
        const QString installiert = QStringLiteral("usr/share/quendal/help/quendal.htm");
        QTest::newRow("page beside the program") << true << false << daneben;
        QTest::newRow("page where the installation puts it") << false << true << installiert;
        QTest::newRow("page in both places") << true << true << daneben;
        QTest::newRow("page in neither place") << false << false << daneben;
    }

    void hilfeseite()
    {
        QFETCH(bool, daneben);
        QFETCH(bool, installiert);
        QFETCH(QString, geoeffnet);
        TRechner rechner;
        for (const auto& [da, seite] :
             {std::pair{daneben, "usr/bin/help/quendal.htm"},
              std::pair{installiert, "usr/share/quendal/help/quendal.htm"}}) {
            if (da) {
                QVERIFY(QDir().mkpath(QFileInfo(rechner.Pfad(seite)).path()));
                QVERIFY(DateiSchreiben(rechner.Pfad(seite), "<html></html>"));
            }
        }
        TFensterProbe probe;
        rechner.Einrichten(probe, true);
        probe.Starten();
        probe.Klicken("SpdBtnHelp");
        QCOMPARE(probe.oeffner.Pfade, QStringList{rechner.wurzel.filePath(geoeffnet)});
        QVERIFY(probe.dialoge.Aufrufe.isEmpty());
    }
};

QTEST_MAIN(TestInstallation)
#include "tst_installation.moc"
