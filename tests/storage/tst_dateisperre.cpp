// The lock beside the data file: who holds it, when a lock left behind is taken over, and what
// the user is told when it is not.
#include "Dateihilfen.h"
#include "DateiSperre.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

namespace {

enum class THalter {
    // This program, running: another window on the same file.
    DiesesProgramm,
    // A process of this machine that has ended (killed, crashed).
    BeendeterProzess,
    // The process number now belongs to another program.
    AnderesProgramm,
    // Written before the machine was last started.
    VorDemNeustart,
    // Another machine on a shared folder.
    AndererRechner,
    // A lock file without readable content.
    Unlesbar,
};

// The number of a process that has certainly ended: a child that exited and was reaped.
qint64 BeendeterProzess()
{
    const pid_t kind = fork();
    if (kind == 0)
        _exit(0);
    waitpid(kind, nullptr, 0);
    return kind;
}

// The lock file as Qt writes it: process number, program, machine name, machine id, boot id.
QByteArray SperrInhalt(THalter halter)
{
    qint64 prozess = QCoreApplication::applicationPid();
    QByteArray programm = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    QByteArray rechner = QSysInfo::machineHostName().toUtf8();
    QByteArray rechnerKennung = QSysInfo::machineUniqueId();
    QByteArray start = QSysInfo::bootUniqueId();
    switch (halter) {
    case THalter::DiesesProgramm:
        break;
    case THalter::BeendeterProzess:
        prozess = BeendeterProzess();
        break;
    case THalter::AnderesProgramm:
        programm = "ganz-anderes-programm";
        break;
    case THalter::VorDemNeustart:
        start = "00000000-0000-0000-0000-000000000000";
        break;
    case THalter::AndererRechner:
        rechner = "wg-laptop";
        rechnerKennung = "0123456789abcdef0123456789abcdef";
        break;
    case THalter::Unlesbar:
        return {};
    }
    return QByteArray::number(prozess) + '\n' + programm + '\n' + rechner + '\n' + rechnerKennung +
           '\n' + start + '\n';
}

bool Altern(const QString& pfad, qint64 sekunden)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadWrite) &&
           datei.setFileTime(QDateTime::currentDateTime().addSecs(-sekunden),
                             QFileDevice::FileModificationTime);
}

} // namespace

class TestDateiSperre : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void einFensterJeDatei()
    {
        QTemporaryDir verzeichnis;
        const QString daten = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        const QString sperrDatei = verzeichnis.filePath(QStringLiteral("quendal_data.cfg.lock"));
        {
            TDateiSperre erste(daten);
            QCOMPARE(erste.SperrPfad(), sperrDatei);
            QCOMPARE(erste.Nehmen(), QString());
            QVERIFY(erste.Gehalten());
            QVERIFY(QFileInfo::exists(sperrDatei));
            // A lock held longer than Qt's default of 30 seconds is still held.
            QVERIFY(Altern(sperrDatei, 3600));

            TDateiSperre zweite(daten);
            const QString meldung = zweite.Nehmen();
            QVERIFY(!zweite.Gehalten());
            QCOMPARE(meldung, QStringLiteral("Die Datendatei \"%1\" ist schon in einem anderen "
                                             "Quendal-Fenster geöffnet. Bitte dort "
                                             "weiterarbeiten: Zwei Fenster würden sich beim "
                                             "Schließen gegenseitig die Eingaben überschreiben. "
                                             "Dieses Quendal wird jetzt beendet, ohne etwas zu "
                                             "ändern.")
                                  .arg(daten));
            QVERIFY(erste.Gehalten());
        }
        // Released with the window; the next one takes it.
        QVERIFY(!QFileInfo::exists(sperrDatei));
        TDateiSperre dritte(daten);
        QCOMPARE(dritte.Nehmen(), QString());
        QVERIFY(dritte.Gehalten());
    }

    void zurueckgelasseneSperre_data()
    {
        QTest::addColumn<THalter>("halter");
        QTest::addColumn<bool>("genommen");
        QTest::addColumn<QString>("meldung");

        const QString daten = QStringLiteral("%1/quendal_data.cfg");
        const QString sperre = QStringLiteral("%1/quendal_data.cfg.lock");
        const QString ende =
            QStringLiteral(" Dieses Quendal wird jetzt beendet, ohne etwas zu ändern.");
        QTest::newRow("another window of this machine keeps it")
            << THalter::DiesesProgramm << false
            << QStringLiteral("Die Datendatei \"%1\" ist schon in einem anderen Quendal-Fenster "
                              "geöffnet. Bitte dort weiterarbeiten: Zwei Fenster würden sich beim "
                              "Schließen gegenseitig die Eingaben überschreiben.")
                       .arg(daten) +
                   ende;
        QTest::newRow("a killed program's lock is taken over")
            << THalter::BeendeterProzess << true << QString();
        QTest::newRow("a process number reused by another program is taken over")
            << THalter::AnderesProgramm << true << QString();
        QTest::newRow("a lock from before the last restart is taken over")
            << THalter::VorDemNeustart << true << QString();
        QTest::newRow("another machine keeps it and is named")
            << THalter::AndererRechner << false
            << QStringLiteral("Die Datendatei \"%1\" ist auf dem Rechner \"wg-laptop\" in Quendal "
                              "geöffnet. Bitte Quendal dort beenden und hier erneut starten. Läuft "
                              "dort kein Quendal mehr, die Sperrdatei \"%2\" löschen und Quendal "
                              "erneut starten.")
                       .arg(daten, sperre) +
                   ende;
        QTest::newRow("an unreadable lock is kept and named")
            << THalter::Unlesbar << false
            << QStringLiteral("Die Datendatei \"%1\" ist gesperrt, vermutlich von einem anderen "
                              "Quendal. Bitte alle anderen Quendal-Fenster schließen. Läuft "
                              "nirgends mehr ein Quendal, die Sperrdatei \"%2\" löschen und "
                              "Quendal erneut starten.")
                       .arg(daten, sperre) +
                   ende;
    }

    void zurueckgelasseneSperre()
    {
        QFETCH(THalter, halter);
        QFETCH(bool, genommen);
        QFETCH(QString, meldung);
        if (halter == THalter::VorDemNeustart && QSysInfo::bootUniqueId().isEmpty())
            QSKIP("this machine gives no boot id");

        QTemporaryDir verzeichnis;
        const QString daten = verzeichnis.filePath(QStringLiteral("quendal_data.cfg"));
        const QString sperrDatei = SperrDateiPfad(daten);
        const QByteArray inhalt = SperrInhalt(halter);
        QVERIFY(DateiSchreiben(sperrDatei, inhalt));
        // Old enough for Qt's default stale time: age alone never decides.
        QVERIFY(Altern(sperrDatei, 3600));

        TDateiSperre sperre(daten);
        QCOMPARE(sperre.Nehmen(), meldung.replace(QStringLiteral("%1"), verzeichnis.path()));
        QCOMPARE(sperre.Gehalten(), genommen);
        if (genommen) {
            QVERIFY(DateiInhalt(sperrDatei)
                        .startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
        } else {
            QCOMPARE(DateiInhalt(sperrDatei), inhalt);
        }
    }

    void verzeichnisFehltNoch()
    {
        // An installed program's data directory does not exist before the first start.
        QTemporaryDir wurzel;
        const QString daten = wurzel.filePath(QStringLiteral("neu/quendal/quendal_data.cfg"));
        TDateiSperre sperre(daten);
        QCOMPARE(sperre.Nehmen(), QString());
        QVERIFY(sperre.Gehalten());
        QVERIFY(QFileInfo::exists(SperrDateiPfad(daten)));
        QVERIFY(!QFileInfo::exists(daten));
    }

    void ohneSchreibbarenOrdnerKeineSperre()
    {
        // Where no file can be created no window can save either: the window opens, and its
        // close reports the write error as before.
        QTemporaryDir wurzel;
        QVERIFY(DateiSchreiben(wurzel.filePath(QStringLiteral("datei")), "x"));
        TDateiSperre sperre(wurzel.filePath(QStringLiteral("datei/quendal_data.cfg")));
        QCOMPARE(sperre.Nehmen(), QString());
        QVERIFY(!sperre.Gehalten());
    }
};

QTEST_GUILESS_MAIN(TestDateiSperre)
#include "tst_dateisperre.moc"
