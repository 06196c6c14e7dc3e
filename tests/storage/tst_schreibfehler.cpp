/*
 * Checks SchreibHindernis and SchreibGrund against the exact German sentences, in two table-driven
 * tests. In the first, a row's keyword steers everything: Einrichten turns it into files and
 * folders below a fresh temporary folder, Geschuetzt into the paths to protect, and the test into
 * the number of bytes asked for. Files have to be laid out before the protection starts. The
 * second test leaves the folder empty and writable, so that only the error number and the system's
 * text decide the answer.
 */
#include "Dateihilfen.h"
#include "Schreibfehler.h"
#include "Schreibschutz.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

// Why a file cannot be written, in German: what stands in its way before anything is written,
// and the reason for a write that has failed.
class TestSchreibfehler : public QObject {
    Q_OBJECT

private:
    // The folder `verzeichnis` with what a row asks for, and the path of the data file in it.
    static QString Einrichten(const QTemporaryDir& verzeichnis, const QString& lage)
    {
        // Keywords that match no branch below, such as "KeineDatei" and "OrdnerGeschuetzt", get
        // this path without anything being created.
        const QString datei = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        if (lage == u"Datei" || lage == u"DateiGeschuetzt" || lage == u"Voll")
            DateiSchreiben(datei, "[WG]\r\n0=Anna\r\n");
        if (lage == u"OrdnerStattDatei")
            QDir(verzeichnis.path()).mkdir(QStringLiteral("quendal_data.cfg"));
        // Both rows put a plain file where a folder is needed. The paths returned below lead
        // through it, one directly and one by way of a further folder "quendal".
        if (lage == u"DateiStattOrdner" || lage == u"DateiStattOrdnerDarueber")
            DateiSchreiben(verzeichnis.filePath(QStringLiteral("daten")), "x");
        if (lage == u"DateiStattOrdner")
            return verzeichnis.filePath(QStringLiteral("daten/quendal_data.cfg"));
        if (lage == u"DateiStattOrdnerDarueber")
            return verzeichnis.filePath(QStringLiteral("daten/quendal/quendal_data.cfg"));
        // Neither "neu" nor "quendal" is created, so the nearest folder that exists is the
        // temporary one. Whether that one is protected is all that separates the two rows.
        if (lage == u"OrdnerFehlt" || lage == u"OrdnerFehltUnterGeschuetztem")
            return verzeichnis.filePath(QStringLiteral("neu/quendal/quendal_data.cfg"));
        return datei;
    }

    // What a row protects against writing.
    static QStringList Geschuetzt(const QTemporaryDir& verzeichnis, const QString& lage)
    {
        if (lage == u"DateiGeschuetzt")
            return {verzeichnis.filePath(QStringLiteral("quendal_data.cfg"))};
        // The missing folders cannot be protected themselves, so the protection goes on the
        // existing folder above them.
        if (lage == u"OrdnerGeschuetzt" || lage == u"OrdnerFehltUnterGeschuetztem")
            return {verzeichnis.path()};
        return {};
    }

private Q_SLOTS:
    void schreibHindernis_data()
    {
        // The keyword must be spelled as in Einrichten and Geschuetzt; an unknown one silently
        // becomes the case of a missing file in a writable folder.
        QTest::addColumn<QString>("lage");
        // Empty means that nothing stands in the way. A %1 stands for the temporary folder, whose
        // path is known only when the row runs.
        QTest::addColumn<QString>("hindernis");

        QTest::newRow("a file that can be written") << "Datei"
                                                    << "";
        QTest::newRow("no file yet in a folder that can be written") << "KeineDatei"
                                                                     << "";
        QTest::newRow("no folder yet below one that can be written") << "OrdnerFehlt"
                                                                     << "";
        QTest::newRow("a folder in the file's place")
            << "OrdnerStattDatei"
            << "An der Stelle der Datei steht ein Ordner.";
        QTest::newRow("a file in the folder's place")
            << "DateiStattOrdner"
            << "„%1/daten“ ist eine Datei und kein Ordner.";
        // The sentence has to name "daten", the file that blocks the path, and not the direct
        // parent "daten/quendal".
        QTest::newRow("a file in the place of a folder above")
            << "DateiStattOrdnerDarueber"
            << "„%1/daten“ ist eine Datei und kein Ordner.";
        QTest::newRow("a write-protected file") << "DateiGeschuetzt"
                                                << "Die Datei ist schreibgeschützt.";
        QTest::newRow("a write-protected folder") << "OrdnerGeschuetzt"
                                                  << "Der Ordner ist schreibgeschützt.";
        // Here the sentence names the whole missing folder, not just "neu", the first part of it
        // that is missing.
        QTest::newRow("no folder yet below a write-protected one")
            << "OrdnerFehltUnterGeschuetztem"
            << "Der Ordner „%1/neu/quendal“ fehlt und kann nicht angelegt werden.";
        QTest::newRow("less room on the disk than asked for") << "Voll"
                                                              << "Der Datenträger ist voll.";
    }

    void schreibHindernis()
    {
        QFETCH(QString, lage);
        QFETCH(QString, hindernis);
        QTemporaryDir verzeichnis;
        const QString pfad = Einrichten(verzeichnis, lage);
        // Calling arg() on a text without a placeholder makes Qt print a warning, hence the check.
        if (hindernis.contains(QStringLiteral("%1")))
            hindernis = hindernis.arg(verzeichnis.path());
        // No disk has an exabyte to spare.
        const qint64 bedarf = lage == u"Voll" ? Q_INT64_C(1) << 60 : 65536;
        // Taken after the setup, so a difference at the end comes from the functions under test,
        // for example a folder "neu" left behind. Only names directly in the temporary folder are
        // compared.
        const QStringList vorher = QDir(verzeichnis.path()).entryList(QDir::AllEntries);

        // Declared after the temporary folder and therefore destroyed before it, while the folder
        // still exists.
        TSchreibschutz schutz(verzeichnis.path(), Geschuetzt(verzeichnis, lage));
        // Without working protection the rows for protected files and folders would prove nothing.
        QVERIFY(schutz.Aktiv());
        QCOMPARE(SchreibHindernis(pfad, bedarf), hindernis);
        // After a refused write the reason is the same, whatever error number came with it.
        if (!hindernis.isEmpty() && lage != u"Voll")
            QCOMPARE(SchreibGrund(pfad, EACCES, QStringLiteral("Permission denied")), hindernis);
        // Looking writes nothing.
        QCOMPARE(QDir(verzeichnis.path()).entryList(QDir::AllEntries), vorher);
    }

    void schreibGrund_data()
    {
        QTest::addColumn<int>("fehlerNummer");
        // Only the row with a cause that has no sentence of its own expects this text in the
        // answer; "disk full" passes one too and expects it to be left out.
        QTest::addColumn<QString>("systemText");
        QTest::addColumn<QString>("grund");

        QTest::newRow("disk full") << ENOSPC << "No space left on device"
                                   << "Der Datenträger ist voll.";
        QTest::newRow("quota used up")
            << EDQUOT << ""
            << "Der Speicherplatz, der diesem Benutzer zusteht, ist aufgebraucht.";
        QTest::newRow("file too large")
            << EFBIG << ""
            << "Die Datei wäre größer, als der Datenträger oder das System erlaubt.";
        QTest::newRow("read-only disk") << EROFS << ""
                                        << "Der Datenträger ist schreibgeschützt.";
        QTest::newRow("disk error") << EIO << ""
                                    << "Der Datenträger meldet einen Lese- oder Schreibfehler.";
        QTest::newRow("name too long") << ENAMETOOLONG << ""
                                       << "Der Name der Datei oder eines ihrer Ordner ist zu lang.";
        // The same number yields the specific obstacle in schreibHindernis; here there is none to
        // find, so the general sentence remains.
        QTest::newRow("refused where nothing shows why")
            << EACCES << "Permission denied"
            << "Das System erlaubt nicht, hier zu schreiben.";
        QTest::newRow("another cause in the system's words")
            << EBUSY << "Device or resource busy"
            << "Das System meldet: „Device or resource busy“.";
        QTest::newRow("nothing known") << 0 << ""
                                       << "Der Grund ist nicht bekannt.";
    }

    void schreibGrund()
    {
        QFETCH(int, fehlerNummer);
        QFETCH(QString, systemText);
        QFETCH(QString, grund);
        QTemporaryDir verzeichnis;
        // The file is never created; the path only gives SchreibGrund a place where it finds no
        // obstacle.
        const QString pfad = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        QCOMPARE(SchreibGrund(pfad, fehlerNummer, systemText), grund);
    }
};

QTEST_GUILESS_MAIN(TestSchreibfehler)
#include "tst_schreibfehler.moc"
