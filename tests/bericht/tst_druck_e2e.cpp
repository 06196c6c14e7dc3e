#include "DruckTesthilfen.h"
#include "Fensterprobe.h"
#include "QtDrucker.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// The spooler's backend puts every job it receives into this directory, one file per job.
constexpr const char* AblageVariable = "QUENDAL_DRUCKABLAGE";

// How long the spooler may take to pass the job on to its backend.
constexpr int AuftragsFrist = 30'000;

// Two people in November 2026 (30 days), both included and never absent: Anna paid 120,00, Bert
// 30,00. The data file as the program writes it: Windows-1252 (here plain ASCII) with CR LF.
const QByteArray Haushalt = "[WG]\r\n0=Anna\r\n1=Bert\r\n"
                            "[BASISWERTE]\r\nDatum=10.11.2026\r\nGanzerMonat=Ja\r\nDatumBis=\r\n"
                            "[Anna]\r\nFehltage=0\r\nAusgaben=120#*\r\nBeschreibungen=#*\r\n"
                            "Dabei=1\r\n"
                            "[Bert]\r\nFehltage=0\r\nAusgaben=30#*\r\nBeschreibungen=#*\r\n"
                            "Dabei=1\r\n";

// The files the backend has finished; it writes each job under a hidden name first and renames
// it when it is complete, so a listed job is whole.
QStringList Auftraege(const QDir& ablage)
{
    return ablage.entryList(QDir::Files, QDir::Name);
}

// Waits until a job appears that was not there before; its path, or a null text.
QString NeuerAuftrag(const QDir& ablage, const QStringList& vorher)
{
    const QDeadlineTimer frist(AuftragsFrist);
    do {
        for (const QString& name : Auftraege(ablage)) {
            if (!vorher.contains(name))
                return ablage.filePath(name);
        }
        QTest::qWait(100);
    } while (!frist.hasExpired());
    return {};
}

QByteArray Anfang(const QString& pfad)
{
    return DateiInhalt(pfad).left(8);
}

} // namespace

// The whole way of a report: the user clicks the print button on the results page, the window
// hands the report to the real printing facility, which sends a job to the system's default
// printer, and the print spooler passes it to its backend. The backend keeps every job as a file
// in the directory that QUENDAL_DRUCKABLAGE names; the test reads the report's text back from
// there. tests/bericht/cups/druck_e2e.sh sets up such a spooler and runs this test.
class TestDruckE2E : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void berichtErreichtDenSpooler()
    {
        const QString ablagePfad = qEnvironmentVariable(AblageVariable);
        if (ablagePfad.isEmpty())
            QSKIP("QUENDAL_DRUCKABLAGE is not set: it names the directory in which the print "
                  "spooler's backend keeps the jobs; tests/bericht/cups/druck_e2e.sh sets up "
                  "such a spooler and runs this test");
        if (QPrinterInfo::defaultPrinter().isNull())
            QSKIP("no default printer is set up; tests/bericht/cups/druck_e2e.sh sets up one that "
                  "keeps its jobs in QUENDAL_DRUCKABLAGE");
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP(
                "pdftotext (poppler-utils) is not installed; the printed job cannot be read back");
        const QDir ablage(ablagePfad);
        QVERIFY2(ablage.exists(), qPrintable(ablagePfad + QStringLiteral(" does not exist")));
        qInfo("Standarddrucker: %s, Ablage: %s",
              qPrintable(QPrinterInfo::defaultPrinter().printerName()), qPrintable(ablagePfad));

        // The clock stands at 5 March 2027, a day the machine's own clock is unlikely to show,
        // and the window prints on the system's default printer.
        TFensterProbe probe;
        TQtDrucker drucker;
        probe.fensterDrucker = &drucker;
        probe.uhr.Stellen(QDateTime(QDate(2027, 3, 5), QTime(9, 15)));
        QVERIFY(probe.verzeichnis.isValid());
        probe.DateiBytes(Haushalt);
        probe.Starten();

        // What the window shows, and so what the report must copy.
        probe.Seite(1);
        QCOMPARE(probe.Control<QTabWidget>("PageControl")->currentIndex(), 1);
        QCOMPARE(probe.fenster->windowTitle(), QStringLiteral("Abrechnung für November 2026"));
        QCOMPARE(probe.Ergebnistabelle(),
                 QList<QStringList>({{"Name", "Ausgaben", "Sollte", "Fehlbetrag"},
                                     {"Anna", "120,00", "75,00", "45,00"},
                                     {"Bert", "30,00", "75,00", "-45,00"}}));
        QCOMPARE(probe.Feld("EditTagessatz"), QStringLiteral("2,50"));
        QCOMPARE(probe.Feld("EditGesamtSumme"), QStringLiteral("150,00"));
        QCOMPARE(probe.Feld("EditTageImZeitraum"), QStringLiteral("30"));
        QCOMPARE(probe.Feld("EditGesamtFehltage"), QStringLiteral("0"));
        QCOMPARE(probe.Control<QPlainTextEdit>("MemoGeld")->toPlainText(),
                 QStringLiteral("Bert -> Anna: 45,00"));

        auto* drucken = probe.Control<QToolButton>("SpdBtnDrucken");
        QVERIFY2(drucken->isEnabled(), "the print button is not usable on the results page");
        const QStringList vorher = Auftraege(ablage);
        QTest::mouseClick(drucken, Qt::LeftButton);
        QCOMPARE(probe.dialoge.Texte(QStringLiteral("Fehler")), QStringList());

        const QString auftrag = NeuerAuftrag(ablage, vorher);
        QVERIFY2(!auftrag.isEmpty(),
                 qPrintable(QStringLiteral("no job reached %1 within %2 seconds")
                                .arg(ablagePfad)
                                .arg(AuftragsFrist / 1000)));
        // Qt hands CUPS a PDF; a raw queue passes it on unchanged.
        const QByteArray anfang = Anfang(auftrag);
        QVERIFY2(anfang.startsWith("%PDF-"),
                 qPrintable(QStringLiteral("the job %1 is not a PDF; it begins with %2")
                                .arg(auftrag, QString::fromLatin1(anfang.toHex(' ')))));

        // The report, and the page that explains it as the recording printer would get it.
        const QList<QStringList> seiten = SeitenText(auftrag);
        QCOMPARE(seiten.size(), 2);
        const QStringList erwartet = BeispielSeite(QStringLiteral("Abrechnung für November 2026"),
                                                   QStringLiteral("05. März 2027"));
        QCOMPARE(OhneEinzug(seiten[0]), erwartet);
        TFensterProbe aufzeichnung;
        aufzeichnung.DateiBytes(Haushalt);
        aufzeichnung.Starten();
        aufzeichnung.Seite(1);
        aufzeichnung.Klicken("SpdBtnDrucken");
        QCOMPARE(OhneEinzug(seiten[1]), WiePdfText(aufzeichnung.drucker.Seiten().value(1)));
    }
};

QTEST_MAIN(TestDruckE2E)
#include "tst_druck_e2e.moc"
