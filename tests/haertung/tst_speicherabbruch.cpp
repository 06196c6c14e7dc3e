// A save that is killed at any moment leaves the data file whole: a helper process saves two
// different households in turn through TDatenDatei::DatenSpeichern and is killed with SIGKILL
// at random moments; after every kill the file must be byte for byte one of the two complete
// versions and load. The temporary files of an interrupted save may stay next to it.
#include "Dateihilfen.h"
#include "DatenDatei.h"
#include "ZweiHaushalte.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <map>

namespace {

void Speichern(const TDatenDatei& datei, char version)
{
    THaushaltsStand stand;
    AbbruchHaushalt(stand, version);
    datei.DatenSpeichern(stand.Zeitraum, stand.Haushalt, stand.NichtDabei, AbbruchLocale);
}

char Andere(char version)
{
    return version == 'A' ? 'B' : 'A';
}

} // namespace

class TSpeicherAbbruchTest : public QObject {
    Q_OBJECT

private:
    // The two contents the file alternates between once both households have been saved.
    std::map<char, QByteArray> m_fassung;
    // How long one save takes here; the kills fall within a few saves after the start.
    qint64 m_speicherNs = 0;

private Q_SLOTS:
    void initTestCase()
    {
        QTemporaryDir verzeichnis;
        QVERIFY(verzeichnis.isValid());
        const QString pfad = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        {
            const TDatenDatei erste(pfad);
            TNamenListe namen(AbbruchLocale);
            AbbruchNamen(namen);
            erste.NamenListeSchreiben(namen, namen.Eintrag(0));
            Speichern(erste, 'B');
        }
        // Every section is in the file now; an object that finds them there, as the helper's
        // does, writes each in its place.
        const TDatenDatei datei(pfad);
        Speichern(datei, 'A');
        m_fassung['A'] = DateiInhalt(datei.Pfad());
        QElapsedTimer uhr;
        uhr.start();
        Speichern(datei, 'B');
        m_speicherNs = uhr.nsecsElapsed();
        m_fassung['B'] = DateiInhalt(datei.Pfad());
        QVERIFY(m_fassung['A'] != m_fassung['B']);
        // Each save gives its version whatever the other left.
        Speichern(datei, 'A');
        QCOMPARE(DateiInhalt(datei.Pfad()), m_fassung['A']);
        Speichern(datei, 'B');
        QCOMPARE(DateiInhalt(datei.Pfad()), m_fassung['B']);
    }

    void dateiBleibtBeiAbbruchGanz()
    {
        QTemporaryDir verzeichnis;
        QVERIFY(verzeichnis.isValid());
        const QString pfad = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        QVERIFY(DateiSchreiben(pfad, m_fassung['B']));

        QRandomGenerator zufall(20251215);
        const qint64 spanneNs = std::max<qint64>(3 * m_speicherNs, 1'000'000);
        char inDatei = 'B';
        // What the kills found: during a save with the old or already the new file, or
        // between two saves.
        int alteWaehrend = 0;
        int neueWaehrend = 0;
        int zwischen = 0;
        int gespeichert = 0;
        int gesehenA = 0;
        int gesehenB = 0;
        QStringList reste;
        for (int abbruch = 0; abbruch < 200; ++abbruch) {
            const char erste = Andere(inDatei);
            QProcess helfer;
            helfer.start(QStringLiteral(QUENDAL_SPEICHERSCHLEIFE),
                         {pfad, QString(QLatin1Char(erste))});
            QVERIFY2(helfer.waitForStarted(), qPrintable(helfer.errorString()));
            QByteArray ausgabe;
            while (!ausgabe.contains("bereit\n")) {
                QVERIFY2(helfer.waitForReadyRead(30000), "Der Helfer meldet sich nicht.");
                ausgabe += helfer.readAllStandardOutput();
            }
            QThread::usleep(static_cast<unsigned long>(zufall.bounded(spanneNs) / 1000));
            QVERIFY2(helfer.state() == QProcess::Running,
                     qPrintable(QStringLiteral("Der Helfer hat sich selbst beendet: ") +
                                QString::fromLocal8Bit(helfer.readAllStandardError())));
            helfer.kill();
            QVERIFY(helfer.waitForFinished(30000));
            QCOMPARE(helfer.exitStatus(), QProcess::CrashExit);
            ausgabe += helfer.readAllStandardOutput();
            const QByteArray meldungen = ausgabe.mid(ausgabe.indexOf("bereit\n") + 7);

            // The last finished save, and the one that had begun after it, if any.
            char fertig = inDatei;
            char begonnen = 0;
            for (const char zeichen : meldungen) {
                if (zeichen >= 'a' && zeichen <= 'z') {
                    begonnen = static_cast<char>(zeichen - 'a' + 'A');
                } else {
                    fertig = zeichen;
                    begonnen = 0;
                    ++gespeichert;
                }
            }
            const QByteArray inhalt = DateiInhalt(pfad);
            if (inhalt == m_fassung[fertig]) {
                inDatei = fertig;
                begonnen ? ++alteWaehrend : ++zwischen;
            } else {
                QVERIFY2(begonnen && inhalt == m_fassung[begonnen],
                         qPrintable(QStringLiteral("Abbruch %1 nach „%2“: die Datei ist keine "
                                                   "der beiden Fassungen (%3 Bytes).")
                                        .arg(abbruch)
                                        .arg(QString::fromLatin1(meldungen))
                                        .arg(inhalt.size())));
                inDatei = begonnen;
                ++neueWaehrend;
            }
            (inDatei == 'A' ? gesehenA : gesehenB)++;

            THaushaltsStand erwartet;
            AbbruchHaushalt(erwartet, inDatei);
            TZeitraum zeitraum;
            TNamenListe namen(AbbruchLocale);
            TWGAusgaben haushalt;
            QStringList dabei;
            QStringList nichtDabei;
            TDatenStand stand{zeitraum, namen, haushalt, dabei, nichtDabei};
            QCOMPARE(TDatenDatei(pfad).DatenLaden(stand, QDate(2026, 12, 15), AbbruchLocale),
                     QString());
            QCOMPARE(haushalt.Count(), 80);
            QCOMPARE(zeitraum.GanzerMonat, erwartet.Zeitraum.GanzerMonat);
            QCOMPARE(haushalt.Items(0)->Ausgaben, erwartet.Haushalt.Items(0)->Ausgaben);

            for (const QString& name : QDir(verzeichnis.path()).entryList(QDir::Files)) {
                if (name != QLatin1String("quendal_data.cfg") && !reste.contains(name))
                    reste.append(name);
            }
        }
        // Both versions must have come up, or the helper did not get to save at all.
        QVERIFY(gespeichert > 0);
        QVERIFY(gesehenA > 0 && gesehenB > 0);
        qInfo("200 Abbrüche, %d fertige Speicherungen; abgebrochen mitten im Speichern mit alter "
              "Datei %d, mit schon neuer Datei %d; zwischen zwei Speicherungen %d. Fassung A %d-, "
              "B %d-mal. Übrig gebliebene temporäre Dateien: %lld %s",
              gespeichert, alteWaehrend, neueWaehrend, zwischen, gesehenA, gesehenB,
              static_cast<long long>(reste.size()), qPrintable(reste.mid(0, 3).join(u' ')));
    }
};

QTEST_GUILESS_MAIN(TSpeicherAbbruchTest)
#include "tst_speicherabbruch.moc"
