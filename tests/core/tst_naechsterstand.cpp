#include "Datum.h"
#include "NaechsterStand.h"

#include <QLocale>
#include <QTest>

namespace {

const QLocale Deutsch(QLocale::German, QLocale::Germany);

TPersonDaten Person(const char* name, QStringList ausgaben, QStringList beschreibungen,
                    QList<bool> wiederkehrend)
{
    TPersonDaten person;
    person.Name = QString::fromUtf8(name);
    person.Ausgaben = std::move(ausgaben);
    person.Beschreibungen = std::move(beschreibungen);
    person.Wiederkehrend = std::move(wiederkehrend);
    person.Summe = ZeilenSumme(person.Ausgaben, Deutsch);
    return person;
}

// November 2026: Anna pays the rent and the internet every month and bought bread once; Bert,
// excluded, with a bank account and absent days, has nothing that recurs; Carla's one recurring
// line has no description, and her descriptions go on beyond her amount lines.
TEingabenStand November()
{
    TEingabenStand stand;
    stand.Zeitraum.GanzerMonat = true;
    stand.Zeitraum.Von = DatumsWert(QDate(2026, 11, 15), 0.25);
    stand.Zeitraum.LetztesVon = stand.Zeitraum.Von;
    stand.Personen.push_back(Person("Anna", {"800", "12,50", "39,99"},
                                    {"Miete", "Brot", "Internet"}, {true, false, true}));
    TPersonDaten bert = Person("Bert", {"20", "5"}, {"Putzmittel", "Kaffee"}, {});
    bert.Fehltage = 10;
    bert.Dabei = false;
    bert.IBAN = QStringLiteral("DE02120300000000202051");
    bert.Kontoinhaber = QStringLiteral("Bert Braun");
    stand.Personen.push_back(bert);
    TPersonDaten carla =
        Person("Carla", {"7", "45,10"}, {"Obst", "", "alt", "älter"}, {false, true, true});
    carla.Fehltage = 3;
    stand.Personen.push_back(carla);
    return stand;
}

} // namespace

// The inputs the next period starts with when a settled one is closed.
class TestNaechsterStand : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wasInDenNaechstenMonatGeht()
    {
        const TEingabenStand november = November();
        const TEingabenStand dezember = NaechsterStand(november, Deutsch);

        QVERIFY(dezember.Zeitraum.GanzerMonat);
        QCOMPARE(dezember.Zeitraum.Von, DatumsWert(QDate(2026, 12, 1), 0.25));
        QCOMPARE(dezember.Zeitraum.LetztesVon, dezember.Zeitraum.Von);

        QCOMPARE(dezember.Personen.size(), size_t(3));
        const TPersonDaten& anna = dezember.Personen[0];
        QCOMPARE(anna.Name, QStringLiteral("Anna"));
        QCOMPARE(anna.Ausgaben, QStringList({"800", "39,99"}));
        QCOMPARE(anna.Beschreibungen, QStringList({"Miete", "Internet"}));
        QCOMPARE(anna.Wiederkehrend, QList<bool>({true, true}));
        QCOMPARE(anna.Summe, 839.99);
        QVERIFY(anna.Dabei);

        // Nothing recurs: no lines, no absent days; the rest stays.
        TPersonDaten bert = november.Personen[1];
        bert.Ausgaben.clear();
        bert.Beschreibungen.clear();
        bert.Summe = 0;
        bert.Fehltage = 0;
        QVERIFY(dezember.Personen[1] == bert);

        // The description at the line's place goes along, empty or not; those beside no amount
        // line stay behind.
        const TPersonDaten& carla = dezember.Personen[2];
        QCOMPARE(carla.Ausgaben, QStringList({"45,10"}));
        QCOMPARE(carla.Beschreibungen, QStringList({""}));
        QCOMPARE(carla.Wiederkehrend, QList<bool>({true}));
        QCOMPARE(carla.Summe, 45.1);
        QCOMPARE(carla.Fehltage, 0);

        // What the window takes in as it stands, and a month after it with the same lines.
        TEingaben eingaben(Deutsch);
        eingaben.StandSetzen(dezember);
        QVERIFY(eingaben.Stand() == dezember);
        const TEingabenStand januar = NaechsterStand(dezember, Deutsch);
        QCOMPARE(TagVonWert(januar.Zeitraum.Von), QDate(2027, 1, 1));
        for (size_t i = 0; i < januar.Personen.size(); ++i) {
            QCOMPARE(januar.Personen[i].Ausgaben, dezember.Personen[i].Ausgaben);
            QCOMPARE(januar.Personen[i].Beschreibungen, dezember.Personen[i].Beschreibungen);
        }
    }

    void dieSummeWieImRaster()
    {
        // The grid adds from the first line, the load from the last; the sum of the kept lines
        // is formed as the grid forms it, and lines that do not read count nothing.
        TEingabenStand stand;
        TPersonDaten anna =
            Person("Anna", {"0,1", "0,2", "x", "", "0,3"}, {}, {true, true, true, true, true});
        anna.Summe = 0.6;
        stand.Personen.push_back(anna);
        const TPersonDaten naechste = NaechsterStand(stand, Deutsch).Personen[0];
        QCOMPARE(naechste.Ausgaben, anna.Ausgaben);
        QCOMPARE(naechste.Summe, (0.1 + 0.2) + 0.3);
        QCOMPARE(naechste.Beschreibungen, QStringList({"", "", "", "", ""}));
    }

    void derNaechsteZeitraum_data()
    {
        QTest::addColumn<bool>("ganzerMonat");
        QTest::addColumn<QDate>("von");
        QTest::addColumn<QDate>("bis");
        QTest::addColumn<QDate>("vonDanach");
        QTest::addColumn<QDate>("bisDanach");

        QTest::newRow("a month from its last day")
            << true << QDate(2026, 1, 31) << QDate() << QDate(2026, 2, 1) << QDate();
        QTest::newRow("January of a leap year to February")
            << true << QDate(2024, 1, 10) << QDate() << QDate(2024, 2, 1) << QDate();
        QTest::newRow("February of a leap year from its leap day")
            << true << QDate(2024, 2, 29) << QDate() << QDate(2024, 3, 1) << QDate();
        QTest::newRow("February of another year")
            << true << QDate(2025, 2, 28) << QDate() << QDate(2025, 3, 1) << QDate();
        QTest::newRow("December to January")
            << true << QDate(2026, 12, 1) << QDate() << QDate(2027, 1, 1) << QDate();
        QTest::newRow("a span across the end of a year")
            << false << QDate(2026, 12, 20) << QDate(2027, 1, 5) << QDate(2027, 1, 6)
            << QDate(2027, 1, 22);
        QTest::newRow("a span over a leap day") << false << QDate(2024, 2, 15) << QDate(2024, 3, 1)
                                                << QDate(2024, 3, 2) << QDate(2024, 3, 17);
        QTest::newRow("a span of one day") << false << QDate(2026, 12, 31) << QDate(2026, 12, 31)
                                           << QDate(2027, 1, 1) << QDate(2027, 1, 1);
    }

    void derNaechsteZeitraum()
    {
        QFETCH(bool, ganzerMonat);
        QFETCH(QDate, von);
        QFETCH(QDate, bis);
        QFETCH(QDate, vonDanach);
        QFETCH(QDate, bisDanach);

        TEingabenStand stand = November();
        stand.Zeitraum.GanzerMonat = ganzerMonat;
        stand.Zeitraum.Von = DatumsWert(von, 0.25);
        stand.Zeitraum.Bis = DatumsWert(bis.isValid() ? bis : von, 0.75);
        stand.Zeitraum.LetztesVon = stand.Zeitraum.Von;
        const TZeitraum naechster = NaechsterStand(stand, Deutsch).Zeitraum;
        QCOMPARE(naechster.GanzerMonat, ganzerMonat);
        // The times of day stay.
        QCOMPARE(naechster.Von, DatumsWert(vonDanach, 0.25));
        if (!ganzerMonat) {
            QCOMPARE(naechster.Bis, DatumsWert(bisDanach, 0.75));
            QCOMPARE(TageImZeitraum(naechster), TageImZeitraum(stand.Zeitraum));
        }
        QCOMPARE(naechster.LetztesVon, naechster.Von);
    }
};

QTEST_GUILESS_MAIN(TestNaechsterStand)
#include "tst_naechsterstand.moc"
