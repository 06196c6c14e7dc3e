// The built program as processes, as the desktop runs it: two starts on one data file, a start
// after the first was killed, and the end of the session by signal. Each run has a program
// directory of its own with the program and its data file, and runs headless.
#include "Dateihilfen.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// How long a program may take to start or to end here, on a busy machine; the tests wait, they
// measure nothing.
constexpr int Frist = 60'000;

// A household as a user may have written it by hand: the program's save adds the keys and the
// section it lacks, so the file shows whether a save happened.
const QByteArray VonHand = "[WG]\r\n0=Anna\r\n1=Bert\r\n"
                           "[BASISWERTE]\r\nDatum=10.11.2026\r\nGanzerMonat=Ja\r\n"
                           "[Anna]\r\nAusgaben=12,50#*\r\n";

// The signs of a save in that household: the end date and Bert's section.
bool Gespeichert(const QByteArray& inhalt)
{
    return inhalt.contains("GanzerMonat=Ja\r\nDatumBis=\r\n") &&
           inhalt.contains("[Bert]\r\nFehltage=0\r\n");
}

// A household in a span of days as the program saves it under German settings: amounts with a
// decimal comma and whole ones, dates as day.month.year.
const QByteArray Deutsch = "[WG]\r\n0=Anna\r\n1=Bert\r\n"
                           "[BASISWERTE]\r\nDatum=10.11.2025\r\nGanzerMonat=Nein\r\n"
                           "DatumBis=20.11.2025\r\n"
                           "[Anna]\r\nFehltage=2\r\nAusgaben=100,00#*50#*\r\n"
                           "Beschreibungen=Miete#*Strom#*\r\nDabei=1\r\n"
                           "[Bert]\r\nFehltage=0\r\nAusgaben=35,50#*-1e1#*\r\n"
                           "Beschreibungen=Brot#*zur\xFC"
                           "ck#*\r\nDabei=1\r\n";
// The same household as earlier versions saved it under American settings.
const QByteArray Amerikanisch = QByteArray(Deutsch)
                                    .replace("10.11.2025", "11/10/2025")
                                    .replace("20.11.2025", "11/20/2025")
                                    .replace("100,00", "100.00")
                                    .replace("35,50", "35.50");
// And under the C locale, whose short dates name the month.
const QByteArray CEinstellungen = QByteArray(Amerikanisch)
                                      .replace("11/10/2025", "10 Nov 2025")
                                      .replace("11/20/2025", "20 Nov 2025");

template <class B> bool Warten(B bedingung)
{
    const QDeadlineTimer frist(Frist);
    while (!bedingung()) {
        if (frist.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

bool Altern(const QString& pfad, qint64 sekunden)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadWrite) &&
           datei.setFileTime(QDateTime::currentDateTime().addSecs(-sekunden),
                             QFileDevice::FileModificationTime);
}

// A program directory: the built program and its data file.
class TProgrammOrdner {
public:
    TProgrammOrdner() : m_verzeichnis(QDir::current().filePath(QStringLiteral("programm-XXXXXX")))
    {
    }

    bool Einrichten(const QByteArray& daten)
    {
        // A hard link where the build lies on the same file system, else a copy: the program
        // takes its directory from the path it was started by.
        const QByteArray quelle = QFile::encodeName(QStringLiteral(QUENDAL_PROGRAMM));
        if (::link(quelle.constData(), QFile::encodeName(Programm()).constData()) != 0 &&
            !QFile::copy(QStringLiteral(QUENDAL_PROGRAMM), Programm()))
            return false;
        return DateiSchreiben(Daten(), daten);
    }

    QString Pfad() const { return m_verzeichnis.path(); }
    QString Programm() const { return m_verzeichnis.filePath(QStringLiteral("quendal")); }
    QString Daten() const { return m_verzeichnis.filePath(QStringLiteral("quendal_data.cfg")); }
    QString Sperre() const { return Daten() + QStringLiteral(".lock"); }
    QStringList Dateien() const
    {
        return QDir(Pfad()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

private:
    QTemporaryDir m_verzeichnis;
};

// One run of the program, headless and with German settings unless others are given.
class TLauf {
public:
    explicit TLauf(const QString& einstellungen = QStringLiteral("de_DE.UTF-8"))
    {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        umgebung.insert(QStringLiteral("LC_ALL"), einstellungen);
        umgebung.insert(QStringLiteral("LANG"), einstellungen);
        m_prozess.setProcessEnvironment(umgebung);
        QObject::connect(&m_prozess, &QProcess::readyReadStandardError, &m_prozess,
                         [this] { m_fehlerausgabe += m_prozess.readAllStandardError(); });
    }
    ~TLauf()
    {
        if (m_prozess.state() != QProcess::NotRunning) {
            m_prozess.kill();
            m_prozess.waitForFinished(Frist);
        }
    }
    TLauf(const TLauf&) = delete;
    TLauf& operator=(const TLauf&) = delete;

    // A file size limit for the program: its saves fail as on a full disk, for root too.
    void DateiGrenze(rlim_t bytes)
    {
        m_prozess.setChildProcessModifier([bytes] {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit grenze{};
            getrlimit(RLIMIT_FSIZE, &grenze);
            grenze.rlim_cur = bytes;
            setrlimit(RLIMIT_FSIZE, &grenze);
        });
    }

    bool Starten(const TProgrammOrdner& ordner)
    {
        m_prozess.start(ordner.Programm(), {});
        return m_prozess.waitForStarted(Frist);
    }

    qint64 Pid() const { return m_prozess.processId(); }

    // The program has taken the lock of the data file: its start-up has got that far.
    bool HaeltSperre(const TProgrammOrdner& ordner) const
    {
        const QByteArray kennung = QByteArray::number(Pid()) + '\n';
        return Warten([&] { return DateiInhalt(ordner.Sperre()).startsWith(kennung); });
    }

    bool Meldet(const QString& text)
    {
        return Warten([&] { return Fehlerausgabe().contains(text); });
    }

    void Signal(int signal) const { ::kill(static_cast<pid_t>(Pid()), signal); }
    void Toeten() { m_prozess.kill(); }

    bool Laeuft() const { return m_prozess.state() == QProcess::Running; }

    // Waits for the end; true when the program ended on its own with the status.
    bool EndetMit(int status)
    {
        if (!m_prozess.waitForFinished(Frist))
            return false;
        m_fehlerausgabe += m_prozess.readAllStandardError();
        return m_prozess.exitStatus() == QProcess::NormalExit && m_prozess.exitCode() == status;
    }

    QString Fehlerausgabe() const { return QString::fromUtf8(m_fehlerausgabe); }

private:
    QProcess m_prozess;
    QByteArray m_fehlerausgabe;
};

} // namespace

class TestProgramme : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void zweitesProgrammWirdAbgewiesen()
    {
        TProgrammOrdner ordner;
        QVERIFY(ordner.Einrichten(VonHand));
        TLauf erstes;
        QVERIFY(erstes.Starten(ordner));
        QVERIFY(erstes.HaeltSperre(ordner));
        // Held longer than Qt's default stale time of 30 seconds: still the first one's.
        QVERIFY(Altern(ordner.Sperre(), 3600));

        TLauf zweites;
        QVERIFY(zweites.Starten(ordner));
        QVERIFY2(zweites.Meldet(QStringLiteral("Die Datendatei \"%1\" ist schon in einem anderen "
                                               "Quendal-Fenster geöffnet.")
                                    .arg(QDir::toNativeSeparators(ordner.Daten()))),
                 qPrintable(zweites.Fehlerausgabe()));
        // It shows its message and waits for OK, having read and written nothing; a session
        // that ends meanwhile ends it as OK would, without saving.
        QVERIFY(zweites.Laeuft());
        QCOMPARE(DateiInhalt(ordner.Daten()), VonHand);
        zweites.Signal(SIGTERM);
        QVERIFY2(zweites.EndetMit(1), qPrintable(zweites.Fehlerausgabe()));
        QCOMPARE(DateiInhalt(ordner.Daten()), VonHand);
        QVERIFY(erstes.Laeuft());
        QVERIFY(erstes.HaeltSperre(ordner));

        // Killed, the first leaves its lock behind; the next start takes it over.
        erstes.Toeten();
        QVERIFY(!erstes.EndetMit(0));
        QVERIFY(QFileInfo::exists(ordner.Sperre()));
        TLauf drittes;
        QVERIFY(drittes.Starten(ordner));
        QVERIFY(drittes.HaeltSperre(ordner));
        drittes.Signal(SIGTERM);
        QVERIFY2(drittes.EndetMit(0), qPrintable(drittes.Fehlerausgabe()));
        QVERIFY(Gespeichert(DateiInhalt(ordner.Daten())));
        QCOMPARE(ordner.Dateien(), QStringList({"quendal", "quendal_data.cfg"}));
    }

    void signalSpeichert_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("terminate at logout or shutdown") << int(SIGTERM);
        QTest::newRow("hang-up of the terminal or session") << int(SIGHUP);
        QTest::newRow("Ctrl+C in the terminal") << int(SIGINT);
    }

    void signalSpeichert()
    {
        QFETCH(int, signal);
        TProgrammOrdner ordner;
        QVERIFY(ordner.Einrichten(VonHand));
        TLauf lauf;
        QVERIFY(lauf.Starten(ordner));
        QVERIFY(lauf.HaeltSperre(ordner));
        lauf.Signal(signal);
        QVERIFY2(lauf.EndetMit(0), qPrintable(lauf.Fehlerausgabe()));
        const QByteArray inhalt = DateiInhalt(ordner.Daten());
        QVERIFY2(Gespeichert(inhalt), inhalt.constData());
        QVERIFY(inhalt.contains("[Anna]\r\nAusgaben=12,50#*\r\n"));
        QCOMPARE(ordner.Dateien(), QStringList({"quendal", "quendal_data.cfg"}));
    }

    void andereEinstellungen_data()
    {
        QTest::addColumn<QStringList>("einstellungen");
        QTest::addColumn<QByteArray>("datei");

        QTest::newRow("German file under German settings") << QStringList{"de_DE.UTF-8"} << Deutsch;
        QTest::newRow("German file under American settings and back")
            << QStringList{"en_US.UTF-8", "de_DE.UTF-8"} << Deutsch;
        QTest::newRow("German file under British settings and back")
            << QStringList{"en_GB.UTF-8", "de_DE.UTF-8"} << Deutsch;
        QTest::newRow("German file under Swiss German settings and back")
            << QStringList{"de_CH.UTF-8", "de_DE.UTF-8"} << Deutsch;
        QTest::newRow("German file under the C locale and back")
            << QStringList{"C", "de_DE.UTF-8"} << Deutsch;
        QTest::newRow("American file of an earlier version under American settings")
            << QStringList{"en_US.UTF-8", "de_DE.UTF-8"} << Amerikanisch;
        QTest::newRow("American file of an earlier version under German settings")
            << QStringList{"de_DE.UTF-8"} << Amerikanisch;
        QTest::newRow("C file of an earlier version under German settings")
            << QStringList{"de_DE.UTF-8"} << CEinstellungen;
    }

    void andereEinstellungen()
    {
        // The file is opened and closed (by the session's end, which saves as the close does)
        // under each of the settings in turn: every amount, description and the period stay,
        // and the file is written in its German form.
        QFETCH(QStringList, einstellungen);
        QFETCH(QByteArray, datei);
        TProgrammOrdner ordner;
        QVERIFY(ordner.Einrichten(datei));
        for (const QString& einstellung : std::as_const(einstellungen)) {
            TLauf lauf(einstellung);
            QVERIFY(lauf.Starten(ordner));
            QVERIFY(lauf.HaeltSperre(ordner));
            lauf.Signal(SIGTERM);
            QVERIFY2(lauf.EndetMit(0), qPrintable(lauf.Fehlerausgabe()));
            QVERIFY2(DateiInhalt(ordner.Daten()) == Deutsch,
                     qPrintable(einstellung + QLatin1Char('\n') +
                                QString::fromLatin1(DateiInhalt(ordner.Daten()))));
        }
    }

    void signalMitGescheitertemSpeichern()
    {
        // The saved file would be longer than the limit; the lock file is not.
        QByteArray daten = VonHand;
        daten += "Beschreibungen=" + QByteArray(600, 'x') + "#*\r\n";
        TProgrammOrdner ordner;
        QVERIFY(ordner.Einrichten(daten));
        TLauf lauf;
        lauf.DateiGrenze(512);
        QVERIFY(lauf.Starten(ordner));
        QVERIFY(lauf.HaeltSperre(ordner));
        lauf.Signal(SIGTERM);
        QVERIFY2(lauf.EndetMit(1), qPrintable(lauf.Fehlerausgabe()));
        QVERIFY2(lauf.Fehlerausgabe().contains(QStringLiteral("Unable to write to ") +
                                               QDir::toNativeSeparators(ordner.Daten())),
                 qPrintable(lauf.Fehlerausgabe()));
        QCOMPARE(DateiInhalt(ordner.Daten()), daten);
        QCOMPARE(ordner.Dateien(), QStringList({"quendal", "quendal_data.cfg"}));
    }
};

QTEST_GUILESS_MAIN(TestProgramme)
#include "tst_programme.moc"
