/*
 * Runs the household settlement and its payment proposal on small made-up households and compares
 * days, sums, shares and payment lines with values worked out by hand. Each test builds its own
 * household through one helper, settles it for a month of 30 days and reads both the returned
 * result and the fields written back into the records. The proposal starts from each person's
 * Fehlbetrag, works it off as Saldo and ends when creditors or debtors run out. A slow reference
 * loop repeats those steps, and a test with random households holds the program's loop to the same
 * lines and balances.
 */
#include "Abrechnung.h"
#include "Datum.h"
#include "Geldwechsel.h"
#include "WGAusgaben.h"
#include "Zahlentext.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

namespace {

struct TPerson {
    const char* name;
    double summe;
    int fehltage;
};

// Sets just three fields per record. Several tests rely on the others starting at zero, for
// example Sollte of a person who is left out, or Saldo after a settlement that stops early.
void Fuellen(TWGAusgaben& haushalt, std::initializer_list<TPerson> personen)
{
    for (const TPerson& p : personen) {
        TMiBeWoAusgaben* eintrag = haushalt.Add();
        eintrag->Name = QString::fromUtf8(p.name);
        eintrag->Summe = p.summe;
        eintrag->Fehltage = p.fehltage;
    }
}

// Whole-month mode for a month of 30 days (November 2025).
TZeitraum November()
{
    TZeitraum z;
    // The 5th is deliberately not the first of the month: the tests still expect 30 days, so the
    // whole month counts and not the days from Von onwards.
    z.Von = DatumsWert(QDate(2025, 11, 5), 0.5);
    return z;
}

// The proposal written with the household's own linear selections, pass by pass as the
// settlement defines it: the reference for the faster loop of the program.
QStringList VorschlagLinear(TWGAusgaben& haushalt)
{
    QStringList zeilen;
    haushalt.SaldoVorbereiten();
    // Each pass sets at least one balance to exactly 0, so a household with n open balances needs
    // at most n passes.
    for (;;) {
        TMiBeWoAusgaben* g = haushalt.GroessterGlaeubiger();
        TMiBeWoAusgaben* s = haushalt.KleinsterSchuldner();
        // One empty side is enough to stop. Whatever is left on the other side stays in Saldo, as
        // with two people who both have a credit.
        if (!g || !s)
            break;
        double betrag = 0;
        // The smaller of debt and credit is paid. With a debt of 54,29 and a credit of 28,10, the
        // payment is 28,10, the debtor keeps -26,19 and the creditor is closed. Equal amounts take
        // the other branch, where the subtraction gives 0 and both are closed.
        if (qAbs(s->Saldo) > g->Saldo) {
            betrag = g->Saldo;
            s->Saldo = s->Saldo + g->Saldo;
            g->Saldo = 0;
        } else {
            betrag = qAbs(s->Saldo);
            g->Saldo = g->Saldo - betrag;
            s->Saldo = 0;
        }
        zeilen.append(GeldwechselZeile(s->Name, g->Name, betrag, QLocale()));
    }
    return zeilen;
}

} // namespace

// The settlement and the proposal of payments.
class TestAbrechnung : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before the tests, so that every QLocale() in them writes a decimal comma, whatever the
    // language of the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void beispielAbisE()
    {
        TWGAusgaben haushalt;
        Fuellen(
            haushalt,
            {{"A", 150.00, 0}, {"B", 0.00, 10}, {"C", 90.00, 5}, {"D", 20.00, 0}, {"E", 35.50, 0}});
        // E has a record but is not in this list, so neither the 35,50 nor E's 30 days may enter
        // the totals: 150 + 0 + 90 + 20 = 260 and 30 + 20 + 25 + 30 = 105 days.
        const QStringList dabei{"A", "B", "C", "D"};
        const TAbrechnungsErgebnis e = Abrechnen(haushalt, dabei, November(), QLocale());

        QCOMPARE(int(e.TageImZeitraum), 30);
        QCOMPARE(e.GesamtAnwesend, 105);
        QCOMPARE(e.GesamtFehltage, 15);
        QCOMPARE(BetragText(e.GesamtSumme, QLocale()), QStringLiteral("260,00"));
        QCOMPARE(BetragText(e.Tagessatz, QLocale()), QStringLiteral("2,48"));
        // The totals are also written into the household, not just returned.
        QCOMPARE(haushalt.GesamtSumme, 260.0);
        QCOMPARE(haushalt.GesamtFehltage, 15);
        // A plain == is stricter than QCOMPARE, which accepts tiny differences between doubles.
        // The rate must be kept unrounded; 2,48 is only its printed form.
        QVERIFY(haushalt.Tagessatz == 260.0 / 105);
        QVERIFY(e.GenugLeute);

        const QStringList erwartet[] = {{"A", "150,00", "74,29", "75,71"},
                                        {"B", "0,00", "49,52", "-49,52"},
                                        {"C", "90,00", "61,90", "28,10"},
                                        {"D", "20,00", "74,29", "-54,29"}};
        // Must come before the loop: a failed QCOMPARE leaves the test, so the index cannot run
        // past the four expected rows.
        QCOMPARE(e.Zeilen.size(), size_t(4));
        for (size_t i = 0; i < e.Zeilen.size(); ++i) {
            const TErgebnisZeile& z = e.Zeilen[i];
            const QStringList zeile{z.Name, BetragText(z.Summe, QLocale()),
                                    BetragText(z.Sollte, QLocale()),
                                    BetragText(z.Fehlbetrag, QLocale())};
            QCOMPARE(zeile, erwartet[i]);
        }
        // B has the smallest debt and pays A, the largest creditor, which lowers A from 75,71 to
        // 26,19. Now C with 28,10 is the largest, so D pays C first and then gives the remaining
        // 26,19 to A.
        QCOMPARE(e.Geldwechsel, QStringList({"B -> A: 49,52", "D -> C: 28,10", "D -> A: 26,19"}));

        // E is left out: its record keeps what it had.
        TMiBeWoAusgaben* eintragE = haushalt.FindeName(QStringLiteral("E"));
        QCOMPARE(eintragE->Sollte, 0.0);
        QCOMPARE(eintragE->Fehlbetrag, 0.0);
        QCOMPARE(haushalt.FindeName(QStringLiteral("B"))->Sollte, 20 * (260.0 / 105));
    }

    void tabelleInHaushaltsReihenfolgeUndNamenOhneGrossschreibung()
    {
        TWGAusgaben haushalt;
        Fuellen(haushalt, {{"Zora", 10, 0}, {"Anna", 20, 0}, {"Mia", 30, 0}});
        // The list differs from the household in order and in letter case. The rows must follow
        // the household in both, so the list only selects people.
        const TAbrechnungsErgebnis e =
            Abrechnen(haushalt, {"anna", "MIA", "Zora"}, November(), QLocale());
        QCOMPARE(e.Zeilen.size(), size_t(3));
        QCOMPARE(e.Zeilen[0].Name, QStringLiteral("Zora"));
        QCOMPARE(e.Zeilen[1].Name, QStringLiteral("Anna"));
        QCOMPARE(e.Zeilen[2].Name, QStringLiteral("Mia"));
        QCOMPARE(e.GesamtSumme, 60.0);
    }

    void zuWenigLeute_data()
    {
        QTest::addColumn<QStringList>("dabei");
        QTest::addColumn<int>("anwesend");
        QTest::addColumn<QString>("summe");
        QTest::addColumn<QString>("tagessatz");

        // With nobody included there are 0 days to divide by, and the rate must come out as zero.
        QTest::newRow("nobody included") << QStringList() << 0 << "0,00"
                                         << "0,00";
        // Rate = 90 / (30 - 5) = 3,60.
        QTest::newRow("one person included") << QStringList{"C"} << 25 << "90,00"
                                             << "3,60";
    }

    void zuWenigLeute()
    {
        QFETCH(QStringList, dabei);
        QFETCH(int, anwesend);
        QFETCH(QString, summe);
        QFETCH(QString, tagessatz);
        TWGAusgaben haushalt;
        Fuellen(haushalt, {{"A", 150.00, 0}, {"C", 90.00, 5}});
        // A value from before the call. Finding it unchanged afterwards shows that the call did
        // not write a shortfall here.
        haushalt.Items(0)->Fehlbetrag = 7;
        const TAbrechnungsErgebnis e = Abrechnen(haushalt, dabei, November(), QLocale());
        QCOMPARE(int(e.TageImZeitraum), 30);
        QCOMPARE(e.GesamtAnwesend, anwesend);
        QCOMPARE(BetragText(e.GesamtSumme, QLocale()), summe);
        QCOMPARE(BetragText(e.Tagessatz, QLocale()), tagessatz);
        QVERIFY(!e.GenugLeute);
        QVERIFY(e.Zeilen.empty());
        // The notice takes the place of the payment lines, so a caller has to look at GenugLeute
        // before treating Geldwechsel as payments.
        QCOMPARE(e.Geldwechsel, QStringList{ZuWenigLeuteText});
        // No share, shortfall or balance is computed.
        QCOMPARE(haushalt.Items(0)->Fehlbetrag, 7.0);
        QCOMPARE(haushalt.Items(0)->Saldo, 0.0);
    }

    void keineAnwesenheitKeineDivision()
    {
        TWGAusgaben haushalt;
        // Each person is absent for all 30 days. The rate is then 0, each share is 0 and the
        // shortfall equals what the person spent.
        Fuellen(haushalt, {{"A", 40, 30}, {"B", 10, 30}});
        const TAbrechnungsErgebnis e = Abrechnen(haushalt, {"A", "B"}, November(), QLocale());
        QCOMPARE(e.GesamtAnwesend, 0);
        QCOMPARE(e.Tagessatz, 0.0);
        QCOMPARE(e.Zeilen[0].Fehlbetrag, 40.0);
        QCOMPARE(e.Zeilen[1].Fehlbetrag, 10.0);
        // Only creditors: no line.
        QVERIFY(e.Geldwechsel.isEmpty());
    }

    void negativeAnwesenheitGibtNegativenTagessatz()
    {
        TWGAusgaben haushalt;
        // 40 absent days in a month of 30 give -10 days each. The rate is 60 / -20 = -3, and -10 *
        // -3 gives a share of 30: the signs cancel and the total is still split.
        Fuellen(haushalt, {{"A", 60, 40}, {"B", 0, 40}});
        const TAbrechnungsErgebnis e = Abrechnen(haushalt, {"A", "B"}, November(), QLocale());
        QCOMPARE(e.GesamtAnwesend, -20);
        QCOMPARE(BetragText(e.Tagessatz, QLocale()), QStringLiteral("-3,00"));
        QCOMPARE(e.Zeilen[0].Sollte, 30.0);
    }

    void fehltageLaufenNichtUeber()
    {
        // The totals of extreme absent days do not wrap around as 32-bit sums would, and the
        // shares still add up to the total.
        TWGAusgaben haushalt;
        Fuellen(haushalt, {{"A", 30, 2147483647}, {"B", 0, 2}});
        const TAbrechnungsErgebnis e = Abrechnen(haushalt, {"A", "B"}, November(), QLocale());
        QCOMPARE(e.GesamtFehltage, qint64(2147483649));
        // The qint64 makes the expected value itself a 64-bit calculation; its result is
        // -2147483589.
        QCOMPARE(e.GesamtAnwesend, qint64(60) - 2147483647 - 2);
        QCOMPARE(e.Zeilen[0].Sollte + e.Zeilen[1].Sollte, 30.0);
    }

    void vorschlagsRegeln_data()
    {
        QTest::addColumn<QStringList>("namen");
        // These become Fehlbetrag: positive for a creditor, negative for a debtor. They need not
        // add up to zero.
        QTest::addColumn<QList<double>>("salden");
        QTest::addColumn<QStringList>("zeilen");

        // On a tie the later record wins, among creditors and debtors alike. The order of the
        // lines depends on it, so a faster selection must keep this rule.
        QTest::newRow("equal creditors: the later one is paid first")
            << QStringList{"A", "B", "C"} << QList<double>{10, 10, -20}
            << QStringList{"C -> B: 10,00", "C -> A: 10,00"};
        QTest::newRow("equal debtors: the later one pays first")
            << QStringList{"A", "B", "C"} << QList<double>{-5, -5, 10}
            << QStringList{"B -> C: 5,00", "A -> C: 5,00"};
        QTest::newRow("the smallest debt goes first")
            << QStringList{"A", "B", "C"} << QList<double>{-30, -10, 40}
            << QStringList{"B -> C: 10,00", "A -> C: 30,00"};
        QTest::newRow("a debt equal to a credit closes both")
            << QStringList{"A", "B"} << QList<double>{-25, 25} << QStringList{"A -> B: 25,00"};
        QTest::newRow("all zero gives no line")
            << QStringList{"A", "B"} << QList<double>{0, 0} << QStringList{};
        QTest::newRow("only debtors give no line")
            << QStringList{"A", "B"} << QList<double>{-1, -2} << QStringList{};
        // There is no lower limit for a payment: 0.004 is still a credit, although it prints as
        // 0,00.
        QTest::newRow("balances below half a cent still give a line")
            << QStringList{"A", "B"} << QList<double>{0.004, -0.004} << QStringList{"B -> A: 0,00"};
        QTest::newRow("large amounts keep both decimals")
            << QStringList{"A", "B"} << QList<double>{12345.678, -12345.678}
            << QStringList{"B -> A: 12345,68"};
        QTest::newRow("one record only gives no line")
            << QStringList{"A"} << QList<double>{5} << QStringList{};
    }

    void vorschlagsRegeln()
    {
        QFETCH(QStringList, namen);
        QFETCH(QList<double>, salden);
        QFETCH(QStringList, zeilen);
        TWGAusgaben haushalt;
        for (int i = 0; i < namen.size(); ++i) {
            TMiBeWoAusgaben* p = haushalt.Add();
            p->Name = namen[i];
            // Only Fehlbetrag is set. The proposal has to prepare the balances itself, without a
            // settlement before it.
            p->Fehlbetrag = salden[i];
        }
        QCOMPARE(GeldwechselVorschlagen(haushalt, QLocale()), zeilen);
    }

    void nichtBeruecksichtigteWerdenNieGenannt()
    {
        TWGAusgaben haushalt;
        // If the guest counted, the share would be 600 / 3 = 200 and the guest would be the only
        // creditor. Without the guest it is 100 / 2 = 50.
        Fuellen(haushalt, {{"A", 100, 0}, {"Gast", 500, 0}, {"B", 0, 0}});
        const TAbrechnungsErgebnis e = Abrechnen(haushalt, {"A", "B"}, November(), QLocale());
        QCOMPARE(e.Geldwechsel, QStringList{"B -> A: 50,00"});
    }

    void jederLaufBeginntVonVorn()
    {
        TWGAusgaben haushalt;
        Fuellen(haushalt, {{"A", 100, 0}, {"B", 0, 0}});
        Abrechnen(haushalt, {"A", "B"}, November(), QLocale());
        // The first run has used up the balances and filled the totals. Without a fresh start the
        // second would find nothing to pay or would count 200 instead of 100.
        const TAbrechnungsErgebnis zweiter = Abrechnen(haushalt, {"A", "B"}, November(), QLocale());
        QCOMPARE(zweiter.Geldwechsel, QStringList{"B -> A: 50,00"});
        QCOMPARE(haushalt.GesamtSumme, 100.0);
    }

    void schnellerVorschlagGleichtDerLinearenAuswahl()
    {
        // Random households with many ties and tiny residues: the program's loop must give
        // the same lines and leave the same balances as the linear selections.
        QRandomGenerator zufall(20261215);
        for (int runde = 0; runde < 300; ++runde) {
            const int anzahl = 2 + zufall.bounded(40);
            TWGAusgaben schnell;
            TWGAusgaben linear;
            for (int i = 0; i < anzahl; ++i) {
                double fehlbetrag = 0;
                // Draws 3 and 4 both reach the default. Case 1 gives just seven values from -30 to
                // 30 and so many ties; case 2 gives residues that a tolerance would swallow.
                switch (zufall.bounded(5)) {
                case 0:
                    fehlbetrag = 0;
                    break;
                case 1:
                    fehlbetrag = (zufall.bounded(7) - 3) * 10.0;
                    break;
                case 2:
                    fehlbetrag = (zufall.bounded(2) ? 1 : -1) * 1e-14;
                    break;
                default:
                    fehlbetrag = (zufall.generateDouble() - 0.5) * 1000;
                }
                for (TWGAusgaben* h : {&schnell, &linear}) {
                    TMiBeWoAusgaben* p = h->Add();
                    p->Name = QStringLiteral("P%1").arg(i);
                    p->Fehlbetrag = fehlbetrag;
                }
            }
            QCOMPARE(GeldwechselVorschlagen(schnell, QLocale()), VorschlagLinear(linear));
            // The lines show only cents, so the balances are compared exactly as well. A loop that
            // adds or subtracts in another order can fail here with identical lines.
            for (int i = 0; i < anzahl; ++i)
                QVERIFY(schnell.Items(i)->Saldo == linear.Items(i)->Saldo);
        }
    }
};

QTEST_GUILESS_MAIN(TestAbrechnung)
#include "tst_abrechnung.moc"
