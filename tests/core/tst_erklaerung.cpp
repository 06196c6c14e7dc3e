#include "Abrechnung.h"
#include "Erklaerung.h"
#include "WGAusgaben.h"
#include "Zahlenlesen.h"
#include "Zahlentext.h"

#include <QHash>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

namespace {

const QLocale Deutsch(QLocale::German, QLocale::Germany);

struct TPerson {
    const char* Name;
    double Summe;
    qint32 Fehltage;
    bool Dabei = true;
};

} // namespace

Q_DECLARE_METATYPE(std::vector<TPerson>)

namespace {

// The settlement of the people over a period of `tage` days.
TAbrechnungsErgebnis Abrechnung(const std::vector<TPerson>& personen, int tage = 30)
{
    TWGAusgaben haushalt;
    QStringList dabei;
    for (const TPerson& p : personen) {
        TMiBeWoAusgaben* person = haushalt.Add();
        person->Name = QString::fromUtf8(p.Name);
        person->Summe = p.Summe;
        person->Fehltage = p.Fehltage;
        if (p.Dabei)
            dabei.append(person->Name);
    }
    TZeitraum zeitraum;
    zeitraum.GanzerMonat = false;
    zeitraum.Von = 46000;
    zeitraum.Bis = 46000 + tage - 1 + 0.5;
    return Abrechnen(haushalt, dabei, zeitraum, Deutsch);
}

double Wert(const QString& text)
{
    return static_cast<double>(BetragLesen(text, Deutsch).value_or(-1e300));
}

// The numbers of an explanation line read back, to check it as a flatmate would.
struct TGelesen {
    qint64 Tage;
    double Satz, Anteil, Ausgegeben, Fehlbetrag;
};

TGelesen Lesen(const QString& zeile)
{
    static const QRegularExpression muster(QStringLiteral(
        "^.+: (-?\\d+) Anwesenheitstage × (\\S+) = (\\S+); ausgegeben (\\S+); Fehlbetrag (\\S+)$"));
    const QRegularExpressionMatch treffer = muster.match(zeile);
    if (!treffer.hasMatch())
        return {-1, 0, 0, 0, 0};
    return {treffer.captured(1).toLongLong(), Wert(treffer.captured(2)), Wert(treffer.captured(3)),
            Wert(treffer.captured(4)), Wert(treffer.captured(5))};
}

} // namespace

// The settlement in words: each person's line checks out with a pencil, the totals, and the
// cents where the rounded payments differ from the shortfalls shown.
class TestErklaerung : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void beispiel()
    {
        const TAbrechnungsErgebnis e = Abrechnung(
            {{"A", 150, 0}, {"B", 0, 10}, {"C", 90, 5}, {"D", 20, 0}, {"E", 35.5, 0, false}});
        const TErklaerung erklaerung = AbrechnungErklaeren(e, Deutsch);
        // 2,48 would give 74,40 for 30 days, and 2,4762 gives 61,91 for 25: the rate is written
        // as finely as all the shares need.
        QCOMPARE(erklaerung.Personen,
                 QStringList({"A: 30 Anwesenheitstage × 2,47619 = 74,29; ausgegeben 150,00; "
                              "Fehlbetrag 75,71",
                              "B: 20 Anwesenheitstage × 2,47619 = 49,52; ausgegeben 0,00; "
                              "Fehlbetrag -49,52",
                              "C: 25 Anwesenheitstage × 2,47619 = 61,90; ausgegeben 90,00; "
                              "Fehlbetrag 28,10",
                              "D: 30 Anwesenheitstage × 2,47619 = 74,29; ausgegeben 20,00; "
                              "Fehlbetrag -54,29"}));
        QCOMPARE(erklaerung.Tagessatz,
                 QStringLiteral(
                     "Tagessatz: 260,00 Gesamtsumme / 105 Anwesenheitstage = 2,476190 pro Tag "
                     "und Kopf"));
        QCOMPARE(erklaerung.Summen,
                 QStringLiteral("Summe der Ausgaben 260,00 = Summe der Anteile 260,00; die "
                                "Fehlbeträge zusammen: 0,00"));
        QCOMPARE(erklaerung.Verfahren, VerfahrenText);
        // Every payment of this proposal matches the shortfalls shown.
        QVERIFY(erklaerung.Cent.isEmpty());
    }

    void zeilenStimmenNachgerechnet_data()
    {
        QTest::addColumn<std::vector<TPerson>>("personen");
        QTest::addColumn<int>("tage");
        QTest::newRow("one person absent all days")
            << std::vector<TPerson>{{"Anna", 90, 0}, {"Bert", 30, 30}} << 30;
        QTest::newRow("a negative amount")
            << std::vector<TPerson>{{"Anna", -12.5, 0}, {"Bert", 40, 3}} << 31;
        QTest::newRow("absent days beyond the period")
            << std::vector<TPerson>{{"Anna", 50, 40}, {"Bert", 10, 0}} << 28;
        QTest::newRow("a year's span")
            << std::vector<TPerson>{{"Anna", 3650.37, 12}, {"Bert", 17, 200}, {"Carla", 0, 0}}
            << 365;
        QTest::newRow("nobody present: every shortfall is the own sum")
            << std::vector<TPerson>{{"Anna", 15.5, 30}, {"Bert", 4, 30}} << 30;
    }

    void zeilenStimmenNachgerechnet()
    {
        QFETCH(std::vector<TPerson>, personen);
        QFETCH(int, tage);
        const TAbrechnungsErgebnis e = Abrechnung(personen, tage);
        const TErklaerung erklaerung = AbrechnungErklaeren(e, Deutsch);
        QCOMPARE(erklaerung.Personen.size(), qsizetype(e.Zeilen.size()));
        for (qsizetype i = 0; i < erklaerung.Personen.size(); ++i) {
            const QString& zeile = erklaerung.Personen[i];
            const TGelesen g = Lesen(zeile);
            const TPerson& p = personen[static_cast<size_t>(i)];
            QVERIFY2(zeile.startsWith(QString::fromUtf8(p.Name) + QLatin1Char(':')),
                     qPrintable(zeile));
            QCOMPARE(g.Tage, qint64(tage - p.Fehltage));
            // What the line multiplies gives what it says, to the cent; and the shortfall is what
            // was spent minus the share.
            QVERIFY2(std::abs(static_cast<double>(g.Tage) * g.Satz - g.Anteil) < 0.005,
                     qPrintable(zeile));
            QVERIFY2(std::abs(g.Ausgegeben - g.Anteil - g.Fehlbetrag) < 0.0151, qPrintable(zeile));
        }
        if (e.GesamtAnwesend == 0)
            QVERIFY(erklaerung.Tagessatz.contains(QStringLiteral("keinen Anwesenheitstag")));
    }

    void wenigerAlsZweiLeute_data()
    {
        QTest::addColumn<std::vector<TPerson>>("personen");
        QTest::newRow("nobody included") << std::vector<TPerson>{{"Anna", 10, 0, false}};
        QTest::newRow("one person") << std::vector<TPerson>{{"Anna", 10, 0}, {"Bert", 5, 0, false}};
    }

    void wenigerAlsZweiLeute()
    {
        QFETCH(std::vector<TPerson>, personen);
        const TErklaerung erklaerung = AbrechnungErklaeren(Abrechnung(personen), Deutsch);
        QVERIFY(erklaerung.Personen.isEmpty());
        QVERIFY(erklaerung.Cent.isEmpty());
        QCOMPARE(erklaerung.Verfahren, ZuWenigLeuteText);
    }

    void centUnterschied()
    {
        // Thirds of ten: each debtor pays 3,33, so Anna gets 6,66 where her shortfall shows 6,67.
        const TAbrechnungsErgebnis e =
            Abrechnung({{"Anna", 10, 0}, {"Bert", 0, 0}, {"Carla", 0, 0}});
        QCOMPARE(e.Geldwechsel, QStringList({"Carla -> Anna: 3,33", "Bert -> Anna: 3,33"}));
        QCOMPARE(AbrechnungErklaeren(e, Deutsch).Cent,
                 QStringList({"Anna bekommt laut Vorschlag 6,66, der Fehlbetrag zeigt 6,67 (0,01 "
                              "Unterschied durch Rundung)."}));
    }

    // Over many households, a person has a cent line exactly when the proposal's lines, read as
    // text, settle another amount for him or her than the table shows.
    void centZeilenWieDerVorschlagSieZeigt()
    {
        QRandomGenerator zufall(4711);
        int mitCent = 0;
        const int haushalte = 2000;
        for (int h = 0; h < haushalte; ++h) {
            std::vector<TPerson> personen;
            static const char* const namen[] = {"A", "B", "C", "D", "E", "F"};
            const int anzahl = 2 + zufall.bounded(5);
            for (int i = 0; i < anzahl; ++i)
                personen.push_back({namen[i], zufall.bounded(30000) / 100.0, zufall.bounded(10)});
            const TAbrechnungsErgebnis e = Abrechnung(personen, 28 + zufall.bounded(4));

            QHash<QString, double> ausgleich;
            static const QRegularExpression zeile(QStringLiteral("^(.+) -> (.+): (\\S+)$"));
            for (const QString& text : e.Geldwechsel) {
                const QRegularExpressionMatch t = zeile.match(text);
                QVERIFY2(t.hasMatch(), qPrintable(text));
                ausgleich[t.captured(2)] += Wert(t.captured(3));
                ausgleich[t.captured(1)] -= Wert(t.captured(3));
            }
            QStringList erwartet;
            for (const TErgebnisZeile& z : e.Zeilen) {
                const double gezeigt = Wert(BetragText(z.Fehlbetrag, Deutsch));
                if (std::abs(ausgleich.value(z.Name) - gezeigt) >= 0.005)
                    erwartet.append(z.Name);
            }
            QStringList gefunden;
            for (const QString& cent : AbrechnungErklaeren(e, Deutsch).Cent)
                gefunden.append(cent.section(QLatin1Char(' '), 0, 0));
            QCOMPARE(gefunden, erwartet);
            mitCent += !gefunden.isEmpty();
        }
        // Rounding each payment on its own leaves a cent over in a good part of all households.
        QVERIFY(mitCent > haushalte / 10);
    }
};

QTEST_GUILESS_MAIN(TestErklaerung)
#include "tst_erklaerung.moc"
