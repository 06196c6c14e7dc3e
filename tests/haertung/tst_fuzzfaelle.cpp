// Every input kept for the fuzz targets, run through the same entry points as by the fuzzers:
// the seed inputs (fuzz/korpus/<target>) and the inputs that once broke the program
// (regression/<target>). Under the sanitizer build a crash among them shows here too.
#include "Einstiege.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const char* const Ziele[] = {"inidokument", "datendatei", "textregeln"};

} // namespace

class TFuzzFaelleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A wrong path would leave the table below empty and the test without a case.
        for (const char* ziel : Ziele) {
            const QDir ordner(QStringLiteral(QUENDAL_FUZZ_KORPUS "/") + QLatin1String(ziel));
            QVERIFY2(!ordner.entryList(QDir::Files).isEmpty(), qPrintable(ordner.path()));
        }
    }

    void eingabeHaeltAllePruefungen_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QString>("pfad");
        for (const QString& wurzel :
             {QStringLiteral(QUENDAL_FUZZ_KORPUS), QStringLiteral(QUENDAL_FUZZ_REGRESSION)}) {
            for (const char* ziel : Ziele) {
                const QDir ordner(wurzel + QLatin1Char('/') + QLatin1String(ziel));
                for (const QString& name : ordner.entryList(QDir::Files, QDir::Name)) {
                    const QString zeile = QDir(wurzel).dirName() + QLatin1Char('/') +
                                          QLatin1String(ziel) + QLatin1Char('/') + name;
                    QTest::newRow(qPrintable(zeile))
                        << QString::fromLatin1(ziel) << ordner.filePath(name);
                }
            }
        }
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
