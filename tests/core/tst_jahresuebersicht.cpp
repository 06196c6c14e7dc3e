/*
 * Builds a handful of monthly inputs and checks the yearly overview made from them against
 * hand-worked figures. JahresuebersichtErstellen picks the months of one year, sorts them and
 * computes totals, rates and shares; JahresTabelle turns the result into text cells;
 * MitLaufendemMonat adds the month still being worked on; JahreDerMonate lists the years. Nearly
 * all tests draw on the same data from Monate, so a change there moves expected numbers
 * throughout, and persons and months are addressed by their position in the sorted result.
 */
#include "Datum.h"
#include "Jahresuebersicht.h"

#include <QLocale>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

const QLocale Deutsch(QLocale::German, QLocale::Germany);

TPersonDaten Person(const char* name, double summe, qint32 fehltage = 0, bool dabei = true)
{
    TPersonDaten person;
    person.Name = QString::fromUtf8(name);
    // The amount line is written with a decimal comma as a German user would type it.
    // QString::number keeps six significant digits, so text and Summe agree only for short amounts
    // such as those used here.
    person.Ausgaben = {QString::number(summe).replace(QLatin1Char('.'), QLatin1Char(','))};
    person.Summe = summe;
    person.Fehltage = fehltage;
    person.Dabei = dabei;
    return person;
}

TEingabenStand Monat(int jahr, int monat, std::vector<TPersonDaten> personen)
{
    TEingabenStand stand;
    stand.Zeitraum.GanzerMonat = true;
    // The noon fraction gives the date a time of day, which day counts and titles must not be
    // misled by. Bis is left alone, since a whole month is told by its start.
    stand.Zeitraum.Von = DatumsWert(QDate(jahr, monat, 1), 0.5);
    stand.Zeitraum.LetztesVon = stand.Zeitraum.Von;
    stand.Personen = std::move(personen);
    return stand;
}

TEingabenStand Spanne(QDate von, QDate bis, std::vector<TPersonDaten> personen)
{
    // Starts from a whole month and then overrides it, so the assignments below must come after
    // this call. LetztesVon keeps the first of the month.
    TEingabenStand stand = Monat(von.year(), von.month(), std::move(personen));
    stand.Zeitraum.GanzerMonat = false;
    stand.Zeitraum.Von = DatumsWert(von, 0.25);
    // With these times the two values lie 14.5 apart for 1 to 15 September, yet the span counts 15
    // days: whole days, both ends included.
    stand.Zeitraum.Bis = DatumsWert(bis, 0.75);
    return stand;
}

// The months kept in a year, in no particular order, and one of the next year.
std::vector<TEingabenStand> Monate()
{
    // November has to stay first and Bert second in it, because laufenderMonat takes that entry as
    // the running month and changes Bert's absent days.
    return {
        Monat(2026, 11, {Person("Anna", 90, 10), Person("Bert", 0), Person("Carla", 30)}),
        Monat(2026, 10, {Person("Anna", 100), Person("Bert", 20)}),
        Monat(2027, 1, {Person("Anna", 5), Person("Bert", 5)}),
        Monat(2026, 12, {Person("Anna", 40, 0, false), Person("bert", 0, 0, false)}),
        Spanne(QDate(2026, 9, 1), QDate(2026, 9, 15),
               {Person("Anna", 50), Person("Bert", 70, 0, false)}),
        Monat(2026, 8, {Person("Anna", 0), Person("Bert", 0)}),
    };
}

} // namespace

// The year at a glance, against figures worked out here by hand.
class TestJahresuebersicht : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void monateDesJahres()
    {
        // Of the six entries the one of January 2027 drops out, and the other five come back in
        // order of date.
        const TJahresuebersicht j = JahresuebersichtErstellen(2026, Monate(), Deutsch);
        QCOMPARE(j.Jahr, 2026);
        // "bert" of December is Bert: one person in other letters.
        QCOMPARE(j.Namen, QStringList({"Anna", "Bert", "Carla"}));
        QCOMPARE(j.Monate.size(), size_t(5));
        QStringList titel;
        for (const TMonatImJahr& m : j.Monate)
            titel.append(m.Titel);
        QCOMPARE(titel, QStringList({"August 2026", "01.09.2026 bis 15.09.2026", "Oktober 2026",
                                     "November 2026", "Dezember 2026"}));
    }

    void zahlenWieVonHand()
    {
        const TJahresuebersicht j = JahresuebersichtErstellen(2026, Monate(), Deutsch);

        // October: 31 days, both there all month; 120 over 62 presence days.
        const TMonatImJahr& oktober = j.Monate[2];
        // Both were there for 31 days, so each share is 120 / 62 * 31 = 60. A positive Fehlbetrag
        // means more was paid than the share: Anna 100 - 60, Bert 20 - 60.
        QCOMPARE(int(oktober.Tage), 31);
        QCOMPARE(oktober.Anwesend, qint64(62));
        QCOMPARE(oktober.GesamtSumme, 120.0);
        QCOMPARE(oktober.Tagessatz, 120.0 / 62);
        QCOMPARE(oktober.Personen[0].Summe, 100.0);
        QCOMPARE(*oktober.Personen[0].Sollte, 60.0);
        QCOMPARE(*oktober.Personen[0].Fehlbetrag, 40.0);
        QCOMPARE(*oktober.Personen[1].Fehlbetrag, -40.0);
        // Carla does not occur in October at all, yet has an entry there: the persons of each
        // month follow the year's list of names, so an index means the same person everywhere.
        QVERIFY(!oktober.Personen[2].Dabei);

        // November: 30 days, Anna away for 10; 120 over 80 presence days is 1,50 a day.
        const TMonatImJahr& november = j.Monate[3];
        // 20 days for Anna and 30 each for Bert and Carla. At 1,50 a day the shares are 30, 45 and
        // 45, and the differences 60, -45 and -15 cancel out, as they must within a month.
        QCOMPARE(november.Anwesend, qint64(80));
        QCOMPARE(november.Tagessatz, 1.5);
        QCOMPARE(*november.Personen[0].Sollte, 30.0);
        QCOMPARE(*november.Personen[0].Fehlbetrag, 60.0);
        QCOMPARE(*november.Personen[1].Sollte, 45.0);
        QCOMPARE(*november.Personen[1].Fehlbetrag, -45.0);
        QCOMPARE(*november.Personen[2].Fehlbetrag, -15.0);
        QVERIFY(!november.NiemandDabei && !november.KeineBetraege);

        // The span of 15 days with Anna alone: her total and rate, no shares.
        const TMonatImJahr& spanne = j.Monate[1];
        QCOMPARE(int(spanne.Tage), 15);
        // Bert's 70 are left out because he is excluded; with them the rate would be 120 / 15.
        QCOMPARE(spanne.Tagessatz, 50.0 / 15);
        QVERIFY(spanne.Personen[0].Dabei);
        // With one person there is nobody to share with, so the share is absent and not zero. Code
        // reading it has to ask has_value first.
        QVERIFY(!spanne.Personen[0].Sollte.has_value());
        QVERIFY(!spanne.Personen[1].Dabei);
    }

    void leereMonateBleibenStehen()
    {
        const TJahresuebersicht j = JahresuebersichtErstellen(2026, Monate(), Deutsch);
        const TMonatImJahr& dezember = j.Monate[4];
        // Both persons are excluded, so Anna's 40 do not count either: the total is 0 and the
        // month also passes as one without amounts, though its 31 days remain.
        QVERIFY(dezember.NiemandDabei);
        QVERIFY(dezember.KeineBetraege);
        QCOMPARE(dezember.GesamtSumme, 0.0);
        QCOMPARE(int(dezember.Tage), 31);
        const TMonatImJahr& august = j.Monate[0];
        QVERIFY(!august.NiemandDabei);
        // The amount lines are not empty but read "0"; a month whose amounts come to nothing is
        // treated as having none.
        QVERIFY(august.KeineBetraege);
        // Two people are present, so shares exist and are zero, unlike the missing ones of the
        // span.
        QCOMPARE(*august.Personen[0].Fehlbetrag, 0.0);
    }

    void jahrZusammen()
    {
        const TJahresuebersicht j = JahresuebersichtErstellen(2026, Monate(), Deutsch);
        const TJahresSumme& jahr = j.Zusammen;
        // Days: 31 + 15 + 31 + 30 + 31; presence: August 62, the span 15, October 62,
        // November 80, December none.
        QCOMPARE(jahr.Tage, qint64(138));
        // 62 + 15 + 62 + 80 = 219. The money is 0 + 50 + 120 + 120 = 290, with nothing from
        // December.
        QCOMPARE(jahr.Anwesend, qint64(219));
        QCOMPARE(jahr.GesamtSumme, 290.0);
        // Formed from the year's totals, not as a mean of the monthly rates, which would weigh a
        // half month like a full one.
        QCOMPARE(jahr.Tagessatz, 290.0 / 219);
        // Anna: 0 + 50 + 100 + 90 paid; shares 0 + 60 + 30 (the span has none).
        QCOMPARE(jahr.Personen[0].Summe, 240.0);
        QCOMPARE(*jahr.Personen[0].Sollte, 90.0);
        // The sum of the monthly differences, 0 + 40 + 60, and not 240 - 90 = 150: the 50 she paid
        // in the span have no share to be set against. Bert's -85 is likewise -40 - 45.
        QCOMPARE(*jahr.Personen[0].Fehlbetrag, 100.0);
        QCOMPARE(*jahr.Personen[1].Fehlbetrag, -85.0);
        QCOMPARE(*jahr.Personen[2].Sollte, 45.0);
    }

    void monateOhneZahlen()
    {
        // A report kept without its data file keeps its place and its days; it adds nothing.
        std::vector<TJahresMonat> monate;
        for (const TEingabenStand& stand : Monate())
            monate.push_back({stand.Zeitraum, stand, QString(), false});
        TZeitraum mai;
        mai.GanzerMonat = true;
        mai.Von = DatumsWert(QDate(2026, 5, 1), 0);
        mai.LetztesVon = mai.Von;
        // No Stand is given, only the period and a text saying why; that text turns up as the
        // remark in the table.
        monate.push_back(
            {mai, std::nullopt, QStringLiteral("nur der Bericht ist abgelegt"), false});
        const TJahresuebersicht j = JahresuebersichtErstellen(2026, monate, Deutsch);
        QCOMPARE(j.Monate.size(), size_t(6));
        QCOMPARE(j.Monate[0].Titel, QStringLiteral("Mai 2026"));
        QCOMPARE(int(j.Monate[0].Tage), 31);
        // May's 31 days are added to the 138, while the money stays at 290.
        QCOMPARE(j.Zusammen.Tage, qint64(169));
        QCOMPARE(j.Zusammen.GesamtSumme, 290.0);

        const QList<TJahresZeile> tabelle = JahresTabelle(j, Deutsch);
        // Six months and the closing row "Zusammen".
        QCOMPARE(tabelle.size(), 7);
        // The cells are title, days, total, presence days, rate and remark. Unknown figures stay
        // blank, so they can't be taken for the 0,00 of August below.
        QCOMPARE(tabelle[0].Monat,
                 QStringList({"Mai 2026", "31", "", "", "", "nur der Bericht ist abgelegt"}));
        // Three cells a person: paid, share, difference. value() gives an empty list for a missing
        // person, so the comparison fails cleanly instead of reading past the end.
        QCOMPARE(tabelle[0].Personen.value(0), QStringList({"", "", ""}));
        QCOMPARE(tabelle[1].Monat,
                 QStringList({"August 2026", "31", "0,00", "62", "0,00", "keine Beträge"}));
        QCOMPARE(tabelle[2].Monat.value(5), QStringLiteral("nur eine Person dabei"));
        QCOMPARE(tabelle[2].Personen.value(0), QStringList({"50,00", "", ""}));
        // The words take the place of the 70 Bert had entered, since that amount counts nowhere.
        QCOMPARE(tabelle[2].Personen.value(1), QStringList({"nicht dabei", "", ""}));
        QCOMPARE(tabelle[4].Personen.value(0), QStringList({"90,00", "30,00", "60,00"}));
        QCOMPARE(tabelle[5].Monat.value(5), QStringLiteral("niemand dabei"));
        // The rate is 290 / 219 = 1.324, shown as 1,32.
        QCOMPARE(tabelle[6].Monat, QStringList({"Zusammen", "169", "290,00", "219", "1,32", ""}));
        QCOMPARE(tabelle[6].Personen.value(0), QStringList({"240,00", "90,00", "100,00"}));
    }

    void laufenderMonat_data()
    {
        QTest::addColumn<bool>("gleich");
        QTest::addColumn<int>("monate");
        QTest::newRow("kept as it stands: once") << true << 5;
        QTest::newRow("changed since it was kept: both") << false << 6;
    }

    void laufenderMonat()
    {
        QFETCH(bool, gleich);
        QFETCH(int, monate);
        std::vector<TJahresMonat> abgelegt;
        for (const TEingabenStand& stand : Monate()) {
            TJahresMonat monat{stand.Zeitraum, stand, QString(), false};
            // The kept file holds the date without its time of day.
            monat.Stand->Zeitraum.Von = std::floor(monat.Stand->Zeitraum.Von);
            abgelegt.push_back(monat);
        }
        TEingabenStand laufend = Monate()[0];
        if (!gleich)
            laufend.Personen[1].Fehltage = 3;
        const TJahresuebersicht j =
            JahresuebersichtErstellen(2026, MitLaufendemMonat(abgelegt, laufend, Deutsch), Deutsch);
        QCOMPARE(int(j.Monate.size()), monate);
        const auto laufende = std::count_if(j.Monate.begin(), j.Monate.end(),
                                            [](const TMonatImJahr& m) { return m.Laufend; });
        // When nothing has changed, the kept month is the one that stays, so no entry is marked as
        // running.
        QCOMPARE(int(laufende), gleich ? 0 : 1);
        if (!gleich)
            QCOMPARE(JahresTabelle(j, Deutsch)[4].Monat.value(5),
                     QStringLiteral("laufende Abrechnung"));
    }

    void jahre()
    {
        // Each year comes once, the latest first, although five of the six entries fall in 2026.
        QCOMPARE(JahreDerMonate(Monate()), QList<int>({2027, 2026}));
        QVERIFY(JahreDerMonate(std::vector<TEingabenStand>{}).isEmpty());
        // A year without entries gives an empty overview, not an error.
        QVERIFY(JahresuebersichtErstellen(2025, Monate(), Deutsch).Monate.empty());
    }
};

QTEST_GUILESS_MAIN(TestJahresuebersicht)
#include "tst_jahresuebersicht.moc"
