// The page of the report that explains the settlement, as the real window prints it: from the
// settlement the results page shows, after every change, and in the copy kept as a PDF file.
#include "DruckTesthilfen.h"
#include "Fensterprobe.h"
#include "Heimordner.h"

#include <QDir>
#include <QLineEdit>
#include <QStandardPaths>

namespace {

// The settlement worked through by hand: A, B, C and D in November 2026 (30 days), E with
// amounts on record but not included.
const QString Beispiel =
    QStringLiteral("[WG]\n0=A\n1=B\n2=C\n3=D\n4=E\n"
                   "[BASISWERTE]\nDatum=10.11.2026\nGanzerMonat=Ja\nDatumBis=\n"
                   "[A]\nFehltage=0\nAusgaben=150#*\nBeschreibungen=#*\nDabei=1\n"
                   "[B]\nFehltage=10\nAusgaben=\nBeschreibungen=\nDabei=1\n"
                   "[C]\nFehltage=5\nAusgaben=90#*\nBeschreibungen=#*\nDabei=1\n"
                   "[D]\nFehltage=0\nAusgaben=20#*\nBeschreibungen=#*\nDabei=1\n"
                   "[E]\nFehltage=0\nAusgaben=35,50#*\nBeschreibungen=#*\nDabei=0\n");

// Thirds of ten: each debtor pays 3,33, so Anna gets 6,66 where her shortfall shows 6,67.
const QString Drittel =
    QStringLiteral("[WG]\n0=Anna\n1=Bert\n2=Carla\n"
                   "[BASISWERTE]\nDatum=10.11.2026\nGanzerMonat=Ja\nDatumBis=\n"
                   "[Anna]\nFehltage=0\nAusgaben=10#*\nBeschreibungen=#*\nDabei=1\n"
                   "[Bert]\nFehltage=0\nAusgaben=\nBeschreibungen=\nDabei=1\n"
                   "[Carla]\nFehltage=0\nAusgaben=\nBeschreibungen=\nDabei=1\n");

const QString Trenner = QStringLiteral("  ") + QString(63, u'-');

bool PdfWerkzeugDa()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

} // namespace

class TestBerichtErklaerung : public QObject {
    Q_OBJECT

    THeimOrdner m_heim;

    // The window with the household, on the results page, printed once.
    static void Drucken(TFensterProbe& probe, const QString& datei)
    {
        probe.Datei(datei);
        probe.Starten();
        probe.Seite(1);
        probe.Klicken("SpdBtnDrucken");
        QCOMPARE(probe.dialoge.Aufrufe.size(), 0);
    }

private Q_SLOTS:
    void initTestCase() { m_heim.Einrichten(); }

    void beispiel()
    {
        TFensterProbe probe;
        Drucken(probe, Beispiel);
        const QList<QStringList> seiten = probe.drucker.Seiten();
        QCOMPARE(seiten.size(), 2);
        QCOMPARE(seiten[0].value(2), QStringLiteral("  Abrechnung für November 2026"));
        QCOMPARE(seiten[1], QStringList({
                                "",
                                "",
                                "  So kommt die Abrechnung zustande",
                                Trenner,
                                "",
                                "  Tagessatz: 260,00 Gesamtsumme / 105 Anwesenheitstage = 2,476190",
                                "  pro Tag und Kopf",
                                "",
                                "  A: 30 Anwesenheitstage × 2,47619 = 74,29; ausgegeben 150,00;",
                                "    Fehlbetrag 75,71",
                                "  B: 20 Anwesenheitstage × 2,47619 = 49,52; ausgegeben 0,00;",
                                "    Fehlbetrag -49,52",
                                "  C: 25 Anwesenheitstage × 2,47619 = 61,90; ausgegeben 90,00;",
                                "    Fehlbetrag 28,10",
                                "  D: 30 Anwesenheitstage × 2,47619 = 74,29; ausgegeben 20,00;",
                                "    Fehlbetrag -54,29",
                                "",
                                "  Summe der Ausgaben 260,00 = Summe der Anteile 260,00; die",
                                "  Fehlbeträge zusammen: 0,00",
                                "",
                                "  So entsteht der Vorschlag: Wer am meisten zurückbekommt, wird",
                                "  zuerst bezahlt, und zwar von dem, der am wenigsten schuldet;",
                                "  jede Zahlung gleicht einen der beiden ganz aus, bis keiner mehr",
                                "  etwas schuldet oder zurückbekommt.",
                                "",
                                "  Alle Zahlungen stimmen auf den Cent mit den gezeigten",
                                "  Fehlbeträgen überein.",
                            }));

        // The copy kept of the report holds the page as printed.
        if (!PdfWerkzeugDa())
            QSKIP("pdftotext (poppler-utils) is not installed; the PDF cannot be read back");
        const QString kopie =
            probe.verzeichnis.filePath(QStringLiteral("Abrechnungen/Abrechnung November 2026.pdf"));
        const QList<QStringList> gelesen = SeitenText(kopie);
        QCOMPARE(gelesen.size(), 2);
        QCOMPARE(OhneEinzug(gelesen[1]), WiePdfText(seiten[1]));
    }

    // The page explains the settlement the results page shows at the moment of printing.
    void folgtDerAbrechnung()
    {
        TFensterProbe probe;
        Drucken(probe, Beispiel);
        // A is the person shown; three days away give A 27 days and every share anew.
        probe.Seite(0);
        probe.Control<QLineEdit>("EditFehltage")->setText(QStringLiteral("3"));
        probe.Seite(1);
        QCOMPARE(probe.Ergebnistabelle().value(1), QStringList({"A", "150,00", "68,82", "81,18"}));
        probe.Klicken("SpdBtnDrucken");
        const QStringList seite = probe.drucker.Seiten().value(1);
        QVERIFY2(seite.contains(QStringLiteral(
                     "  A: 27 Anwesenheitstage × 2,549 = 68,82; ausgegeben 150,00;")),
                 qPrintable(seite.join(u'\n')));
        QVERIFY(seite.contains(
            QStringLiteral("  Tagessatz: 260,00 Gesamtsumme / 102 Anwesenheitstage = 2,549020")));
    }

    void centUnterschied()
    {
        TFensterProbe probe;
        Drucken(probe, Drittel);
        QCOMPARE(probe.Geldwechsel(), QStringList({"Carla -> Anna: 3,33", "Bert -> Anna: 3,33"}));
        const QStringList seite = probe.drucker.Seiten().value(1);
        QCOMPARE(seite.mid(seite.size() - 2),
                 QStringList({"  Anna bekommt laut Vorschlag 6,66, der Fehlbetrag zeigt 6,67",
                              "    (0,01 Unterschied durch Rundung)."}));
        QVERIFY(!seite.join(u' ').contains(QStringLiteral("Alle Zahlungen stimmen")));
    }
};

QTEST_MAIN(TestBerichtErklaerung)
#include "tst_berichterklaerung.moc"
