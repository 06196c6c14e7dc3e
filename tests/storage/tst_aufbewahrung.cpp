/*
 * Checks that a month's data file is copied unchanged into a reports folder, that a free name is
 * found beside files already there, and that a failure leaves a clear message. The tests share one
 * temporary directory, so init() sets up the data file before each of them and each builds on that
 * state. Names come from AblageDatei or FreieAblageDatei, and DatenDateiAufbewahren then does the
 * copying. Results are read back from disk and compared as bytes.
 */
#include "Aufbewahrung.h"
#include "Dateihilfen.h"
#include "Fehler.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The CRLF line ends and the empty DatumBis value would reveal a copy that converted line ends or
// rewrote the entries.
const QByteArray Daten = "[WG]\r\n0=Anna\r\n[BASISWERTE]\r\nDatum=01.11.2026\r\n"
                         "GanzerMonat=Ja\r\nDatumBis=\r\n";

} // namespace

// A settled month kept in the reports' folder: its data file byte for byte, and a name that
// replaces no other file.
class TestAufbewahrung : public QObject {
    Q_OBJECT

    QTemporaryDir verzeichnis;

    QString Datei() const { return verzeichnis.filePath(QStringLiteral("quendal_data.cfg")); }
    // Gives only the path. init() does not create the folder, so byteFuerByte() can show that
    // keeping a month does.
    QString Ordner() const { return verzeichnis.filePath(QStringLiteral("Abrechnungen")); }

private Q_SLOTS:
    // Qt Test calls this before every test function and again before every data row. The data file
    // must be rewritten each time because byteFuerByte() extends it and scheitertMitGrund()
    // removes it.
    void init()
    {
        QDir(Ordner()).removeRecursively();
        QVERIFY(DateiSchreiben(Datei(), Daten));
    }

    void byteFuerByte()
    {
        const QString ziel = AblageDatei(Ordner(), QStringLiteral("Abrechnung November 2026"));
        QCOMPARE(ziel, Ordner() + QStringLiteral("/Abrechnung November 2026.cfg"));
        // The folder is made with the first kept month.
        DatenDateiAufbewahren(Datei(), ziel);
        QCOMPARE(DateiInhalt(ziel), Daten);
        // Kept again (the question answered Yes), the file holds the data file as it is now.
        QVERIFY(DateiSchreiben(Datei(), Daten + "[Anna]\r\nFehltage=3\r\n"));
        DatenDateiAufbewahren(Datei(), ziel);
        QCOMPARE(DateiInhalt(ziel), DateiInhalt(Datei()));
        // Keeping the month twice under one name must leave one file, not a numbered second one.
        QCOMPARE(QDir(Ordner()).entryList(QDir::Files),
                 QStringList{QStringLiteral("Abrechnung November 2026.cfg")});
    }

    // The current month kept before another is taken back: a name of its own beside a month of
    // other content, the same file where it holds these bytes already.
    void freierName_data()
    {
        // Position in the list decides the name, and the text decides the content: "gleich" stands
        // for the bytes of the data file, "Ordner" for a directory, anything else for itself.
        QTest::addColumn<QStringList>("vorhanden");
        QTest::addColumn<QString>("erwartet");
        const QString gleich = QStringLiteral("gleich");
        QTest::newRow("nothing there") << QStringList() << "Abrechnung Dezember 2026.cfg";
        QTest::newRow("the month kept as it is")
            << QStringList{gleich} << "Abrechnung Dezember 2026.cfg";
        QTest::newRow("another content under the name")
            << QStringList{"anders"} << "Abrechnung Dezember 2026 (2).cfg";
        QTest::newRow("the second name holds it")
            << QStringList({"anders", gleich}) << "Abrechnung Dezember 2026 (2).cfg";
        // "anders" takes the plain name and "auch anders" takes (2), so the first free name is
        // (3).
        QTest::newRow("two names taken")
            << QStringList({"anders", "auch anders"}) << "Abrechnung Dezember 2026 (3).cfg";
        QTest::newRow("a folder under the name")
            << QStringList{"Ordner"} << "Abrechnung Dezember 2026 (2).cfg";
    }

    void freierName()
    {
        QFETCH(QStringList, vorhanden);
        QFETCH(QString, erwartet);
        QVERIFY(QDir().mkpath(Ordner()));
        for (qsizetype i = 0; i < vorhanden.size(); ++i) {
            // The index starts at 0 and the suffix is i + 1, so the second entry gets (2) and no
            // name carries (1).
            const QString name =
                i == 0 ? QStringLiteral("Abrechnung Dezember 2026.cfg")
                       : QStringLiteral("Abrechnung Dezember 2026 (%1).cfg").arg(i + 1);
            const QString pfad = QDir(Ordner()).filePath(name);
            if (vorhanden[i] == u"Ordner")
                QVERIFY(QDir().mkpath(pfad));
            else
                QVERIFY(DateiSchreiben(pfad,
                                       vorhanden[i] == u"gleich" ? Daten : vorhanden[i].toUtf8()));
        }
        const QStringList vorher =
            QDir(Ordner()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QCOMPARE(FreieAblageDatei(Ordner(), QStringLiteral("Abrechnung Dezember 2026"), Datei()),
                 QDir(Ordner()).filePath(erwartet));
        // Finding the name changes nothing.
        QCOMPARE(QDir(Ordner()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), vorher);
    }

    void scheitertMitGrund_data()
    {
        QTest::addColumn<bool>("ordnerIstDatei");
        QTest::addColumn<QString>("grund");
        QTest::newRow("a file in the folder's place") << true << "ist eine Datei und kein Ordner";
        QTest::newRow("the data file cannot be read") << false << "kann nicht gelesen werden";
    }

    void scheitertMitGrund()
    {
        QFETCH(bool, ordnerIstDatei);
        QFETCH(QString, grund);
        if (ordnerIstDatei)
            QVERIFY(DateiSchreiben(Ordner(), "kein Ordner"));
        else
            QVERIFY(QFile::remove(Datei()));
        // Outside the try block, since building the name must succeed in both rows; only the
        // keeping may throw.
        const QString ziel = AblageDatei(Ordner(), QStringLiteral("Abrechnung November 2026"));
        try {
            DatenDateiAufbewahren(Datei(), ziel);
            // QFAIL also leaves the function, so the checks after the catch run only once a
            // TFehler was caught.
            QFAIL("the month was kept");
        } catch (const TFehler& fehler) {
            QVERIFY2(fehler.Meldung().startsWith(
                         QStringLiteral("Die Abrechnung kann nicht als „%1“ aufbewahrt werden: ")
                             .arg(QDir::toNativeSeparators(ziel))),
                     qPrintable(fehler.Meldung()));
            QVERIFY2(fehler.Meldung().contains(grund), qPrintable(fehler.Meldung()));
        }
        QVERIFY(!QFileInfo(ziel).isFile());
        // The file blocking the folder's place must survive the failed attempt with its content.
        if (ordnerIstDatei)
            QCOMPARE(DateiInhalt(Ordner()), QByteArray("kein Ordner"));
    }
};

QTEST_GUILESS_MAIN(TestAufbewahrung)
#include "tst_aufbewahrung.moc"
