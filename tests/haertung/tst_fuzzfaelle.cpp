// Every input kept for the fuzz targets, run through the same entry points as by the fuzzers:
// the seed inputs (fuzz/korpus/<target>, and for the two file targets the data-file fixtures of
// the tests in tests/data, as fuzz/run.sh passes them) and the inputs that once broke the
// program (regression/<target>). Under the sanitizer build a crash among them shows here too.
#include "Einstiege.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

const char* const Ziele[] = {"inidokument", "datendatei", "textregeln"};

bool LiestDateien(const char* ziel)
{
    return qstrcmp(ziel, "textregeln") != 0;
}

// The files of a folder and its subfolders, as libFuzzer reads a corpus folder, in name order.
QStringList Dateien(const QString& ordner)
{
    QStringList pfade;
    QDirIterator lauf(ordner, QDir::Files, QDirIterator::Subdirectories);
    while (lauf.hasNext())
        pfade.append(lauf.next());
    std::sort(pfade.begin(), pfade.end());
    return pfade;
}

// One row per file of the folder for the target, named by the folder's last two parts and the
// path below it ("korpus/datendatei/…", "tests/data/…").
void ZeilenFuer(const QString& ordner, const char* ziel)
{
    const QDir wurzel(ordner);
    const QString name = QFileInfo(ordner).dir().dirName() + QLatin1Char('/') + wurzel.dirName();
    for (const QString& pfad : Dateien(ordner)) {
        const QString zeile = name + QLatin1Char('/') + wurzel.relativeFilePath(pfad) +
                              QStringLiteral(" for ") + QLatin1String(ziel);
        QTest::newRow(qPrintable(zeile)) << QString::fromLatin1(ziel) << pfad;
    }
}

} // namespace

class TFuzzFaelleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A wrong path would leave the table below empty and the test without a case.
        for (const char* ziel : Ziele) {
            const QString ordner = QStringLiteral(QUENDAL_FUZZ_KORPUS "/") + QLatin1String(ziel);
            QVERIFY2(!Dateien(ordner).isEmpty(), qPrintable(ordner));
        }
        QVERIFY(!Dateien(QStringLiteral(QUENDAL_TESTDATEN)).isEmpty());
    }

    void eingabeHaeltAllePruefungen_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QString>("pfad");
        for (const char* ziel : Ziele) {
            ZeilenFuer(QStringLiteral(QUENDAL_FUZZ_KORPUS "/") + QLatin1String(ziel), ziel);
            if (LiestDateien(ziel))
                ZeilenFuer(QStringLiteral(QUENDAL_TESTDATEN), ziel);
        }
        for (const char* ziel : Ziele)
            ZeilenFuer(QStringLiteral(QUENDAL_FUZZ_REGRESSION "/") + QLatin1String(ziel), ziel);
    }

    void eingabeHaeltAllePruefungen()
    {
        QFETCH(QString, ziel);
        QFETCH(QString, pfad);
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray bytes = datei.readAll();

        QString fehler;
        if (ziel == QLatin1String("inidokument")) {
            fehler = IniEinstieg(bytes);
        } else if (ziel == QLatin1String("datendatei")) {
            QTemporaryDir verzeichnis;
            QVERIFY(verzeichnis.isValid());
            fehler = DatenDateiEinstieg(bytes, verzeichnis.path());
        } else {
            fehler = TextregelnEinstieg(bytes);
        }
        QCOMPARE(fehler, QString());
    }
};

QTEST_GUILESS_MAIN(TFuzzFaelleTest)
#include "tst_fuzzfaelle.moc"
