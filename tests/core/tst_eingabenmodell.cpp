/*
 * Exercises TEingaben, the model of a household's monthly inputs, through its public operations
 * with German number texts. A test builds its own TEingaben, usually fills it with Haushalt(), and
 * then checks three things: the operation's result, the changes recorded by TMeldungen, and a
 * Stand() snapshot compared before and after. The recorder has to be attached after Haushalt(),
 * otherwise the changes made while filling would be counted too. Two orders run through the
 * expectations: the roster in NamenListe() is sorted, while PersonenAusgaben() keeps the order in
 * which people were added. Operations answer in three ways: true for a change, false when nothing
 * changes, and an exception for an unknown or already taken name.
 */
#include "Datum.h"
#include "Eingaben.h"
#include "Fehler.h"

#include <QLocale>
#include <QTest>

#include <functional>
#include <vector>

namespace {

// Decides how amount texts read: with the comma as decimal sign "12,50" is 12.5, while "12.50"
// does not read as an amount.
const QLocale Deutsch(QLocale::German, QLocale::Germany);

using TArt = TAenderung::TArt;

// Every change the inputs report, in order.
struct TMeldungen {
    // The connection is direct, as sender and receiver live in one thread, so Liste is complete as
    // soon as an operation returns. The lambda keeps this and the connection lasts as long as
    // eingaben, so the recorder must stay where it was built and no change may follow its
    // destruction.
    explicit TMeldungen(TEingaben& eingaben)
    {
        QObject::connect(&eingaben, &TEingaben::Geaendert, &eingaben,
                         [this](const TAenderung& aenderung) { Liste.push_back(aenderung); });
    }
    std::vector<TAenderung> Liste;
};

// Anna with two lines, the second recurring, and 2 absent days, Bert excluded with a bank
// account, Carla included.
void Haushalt(TEingaben& eingaben)
{
    // Deliberately not alphabetical, so that household order (Bert 0, Anna 1, Carla 2) and roster
    // order (Anna, Bert, Carla) can be told apart.
    for (const char* name : {"Bert", "Anna", "Carla"})
        eingaben.PersonAufnehmen(QString::fromLatin1(name));
    // Anna's sum becomes 12.5 + 3 = 15.5; the marks pair up with the amounts by position, so
    // "Milch" is the recurring line.
    eingaben.ZeilenSetzen(QStringLiteral("Anna"), {QStringLiteral("12,50"), QStringLiteral("3")},
                          {QStringLiteral("Brot"), QStringLiteral("Milch")}, {false, true});
    eingaben.FehltageSetzen(QStringLiteral("Anna"), 2);
    eingaben.Herausnehmen(QStringLiteral("Bert"));
    eingaben.BankverbindungSetzen(QStringLiteral("Bert"), QStringLiteral("DE02120300000000202051"),
                                  QString());
}

// Reads the names by position from the records themselves, which shows the household's own order
// and not the sorted one of NamenListe().
QStringList Reihenfolge(const TEingaben& eingaben)
{
    QStringList namen;
    for (int i = 0; i < eingaben.PersonenAusgaben().Count(); ++i)
        namen.append(eingaben.PersonenAusgaben().Items(i)->Name);
    return namen;
}

} // namespace

// The month's inputs: each operation, what it refuses, and that each change is reported once.
class TestEingaben : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void jedeAenderungEinmalGemeldet()
    {
        // One operation with the report it must cause. Was names the case when a check fails; Name
        // is the person the report must carry, the new name for a renaming and empty for changes
        // that concern no single person.
        struct TFall {
            const char* Was;
            // Operations without a result are wrapped to return true, so that the loop below can
            // demand true throughout.
            std::function<bool(TEingaben&)> Operation;
            TArt Art;
            QString Name;
        };
        const QString anna = QStringLiteral("Anna");
        const QString bert = QStringLiteral("Bert");
        const std::vector<TFall> faelle = {
            {"add a person",
             [](TEingaben& e) {
                 e.PersonAufnehmen(QStringLiteral("Dora"));
                 return true;
             },
             TArt::Aufgenommen, QStringLiteral("Dora")},
            {"remove a person",
             [](TEingaben& e) {
                 e.PersonEntfernen(QStringLiteral("Carla"));
                 return true;
             },
             TArt::Entfernt, QStringLiteral("Carla")},
            {"rename a person",
             [](TEingaben& e) { return e.PersonUmbenennen(QStringLiteral("Anna"), "Anja"); },
             TArt::Umbenannt, QStringLiteral("Anja")},
            {"include", [&](TEingaben& e) { return e.Einbeziehen(bert); }, TArt::Einbezogen, bert},
            {"exclude", [&](TEingaben& e) { return e.Herausnehmen(anna); }, TArt::Herausgenommen,
             anna},
            {"replace lines", [&](TEingaben& e) { return e.ZeilenSetzen(anna, {"1"}, {}); },
             TArt::Zeilen, anna},
            {"lines brought back with their sum",
             [&](TEingaben& e) {
                 // The sum travels with the lines here instead of being formed from them: 0.1 +
                 // 0.2 added as doubles is not exactly 0.3, so lines brought back must bring their
                 // old sum as well.
                 return e.ZeilenSetzen(anna, TZeilen{{"0,1", "0,2"}, {}, 0.3});
             },
             TArt::Zeilen, anna},
            {"the same lines with other marks",
             [&](TEingaben& e) {
                 // Amounts and descriptions are those Haushalt() gave; only the first mark differs
                 // ({false, true} becomes {true, true}), and that alone has to count as a change.
                 return e.ZeilenSetzen(anna, {"12,50", "3"}, {"Brot", "Milch"}, {true, true});
             },
             TArt::Zeilen, anna},
            {"mark a line", [&](TEingaben& e) { return e.ZeileWiederkehrendSetzen(anna, 0, true); },
             TArt::Zeilen, anna},
            {"take a mark off",
             [&](TEingaben& e) { return e.ZeileWiederkehrendSetzen(anna, 1, false); }, TArt::Zeilen,
             anna},
            {"absent days", [&](TEingaben& e) { return e.FehltageSetzen(anna, 5); }, TArt::Fehltage,
             anna},
            {"bank account",
             [&](TEingaben& e) {
                 return e.BankverbindungSetzen(anna, "DE02120300000000202051", {});
             },
             TArt::Bankverbindung, anna},
            {"period",
             [](TEingaben& e) {
                 // Starts from the current period so that one field alone differs. This relies on
                 // a new TEingaben having GanzerMonat set; otherwise nothing would change and the
                 // call would return false.
                 TZeitraum zeitraum = e.Zeitraum();
                 zeitraum.GanzerMonat = false;
                 return e.ZeitraumSetzen(zeitraum);
             },
             TArt::Zeitraum, QString()},
            {"clear the inputs",
             [](TEingaben& e) {
                 e.EingabenLoeschen(QDateTime(QDate(2026, 11, 3), QTime(12, 0)));
                 return true;
             },
             TArt::Geloescht, QString()},
            {"the cleared inputs brought back",
             [](TEingaben& e) {
                 // What EingabenWiederherstellen() takes comes out of EingabenLoeschen(), and
                 // clearing e itself would add a second report. A second household of the same
                 // people supplies it instead.
                 TEingaben andere(Deutsch);
                 Haushalt(andere);
                 e.EingabenWiederherstellen(
                     andere.EingabenLoeschen(QDateTime(QDate(2026, 11, 3), QTime(12, 0))));
                 return true;
             },
             TArt::Wiederhergestellt, QString()},
            {"a whole state",
             [](TEingaben& e) {
                 e.StandSetzen(TEingabenStand{});
                 return true;
             },
             TArt::Alles, QString()},
        };
        for (const TFall& fall : faelle) {
            // A fresh household for each case keeps the cases independent of their order in the
            // table.
            TEingaben eingaben(Deutsch);
            Haushalt(eingaben);
            TMeldungen meldungen(eingaben);
            // The operation has to run before the list is looked at; its true result and the
            // single report are two separate promises.
            QVERIFY2(fall.Operation(eingaben), fall.Was);
            QCOMPARE(meldungen.Liste.size(), size_t(1));
            QVERIFY2(meldungen.Liste[0].Art == fall.Art, fall.Was);
            QCOMPARE(meldungen.Liste[0].Name, fall.Name);
        }
    }

    // Hands each operation the value that is already there. It must answer false, stay silent and
    // leave the state equal, so a caller can rely on the result to know whether there is something
    // to save or undo.
    void wasNichtsAendertMeldetNichts()
    {
        TEingaben eingaben(Deutsch);
        Haushalt(eingaben);
        const TEingabenStand vorher = eingaben.Stand();
        TMeldungen meldungen(eingaben);
        const QString anna = QStringLiteral("Anna");
        QVERIFY(!eingaben.Einbeziehen(anna));
        QVERIFY(!eingaben.Herausnehmen(QStringLiteral("Bert")));
        QVERIFY(!eingaben.FehltageSetzen(anna, 2));
        QVERIFY(!eingaben.ZeilenSetzen(anna, {"12,50", "3"}, {"Brot", "Milch"}, {false, true}));
        // Entries beyond the lines and unmarked ones at the end mean nothing.
        QVERIFY(!eingaben.ZeilenSetzen(anna, {"12,50", "3"}, {"Brot", "Milch"},
                                       {false, true, true, false}));
        // Lines read out and set again unchanged, sum and marks included, are no change.
        QVERIFY(!eingaben.ZeilenSetzen(anna, eingaben.Zeilen(anna)));
        QVERIFY(!eingaben.ZeileWiederkehrendSetzen(anna, 1, true));
        QVERIFY(!eingaben.ZeileWiederkehrendSetzen(anna, 0, false));
        // Lines Anna does not have.
        QVERIFY(!eingaben.ZeileWiederkehrendSetzen(anna, 2, true));
        // An index outside the lines, negative ones included, gives false and no exception.
        QVERIFY(!eingaben.ZeileWiederkehrendSetzen(anna, -1, true));
        // Carla is known but has no lines, so even index 0 is out of range; an unknown name would
        // throw instead.
        QVERIFY(!eingaben.ZeileWiederkehrendSetzen(QStringLiteral("Carla"), 0, true));
        // Anna never got a bank account, and empty texts equal that state.
        QVERIFY(!eingaben.BankverbindungSetzen(anna, QString(), QString()));
        QVERIFY(!eingaben.ZeitraumSetzen(eingaben.Zeitraum()));
        // The own name in the same spelling is neither a duplicate nor a change.
        QVERIFY(!eingaben.PersonUmbenennen(anna, anna));
        QVERIFY(meldungen.Liste.empty());
        QVERIFY(eingaben.Stand() == vorher);
    }

    // An unknown name is an error and not a "nothing changed": the operations throw TFehler, and
    // they must do so before touching or reporting anything.
    void unbekannterNameAendertNichts()
    {
        TEingaben eingaben(Deutsch);
        Haushalt(eingaben);
        const TEingabenStand vorher = eingaben.Stand();
        TMeldungen meldungen(eingaben);
        // Names are exact: the roster's "Anna" is not "anna".
        const QString anna = QStringLiteral("anna");
        QVERIFY_THROWS_EXCEPTION(TFehler, eingaben.PersonEntfernen(anna));
        QVERIFY_THROWS_EXCEPTION(TFehler, eingaben.Einbeziehen(anna));
        QVERIFY_THROWS_EXCEPTION(TFehler, eingaben.Herausnehmen(anna));
        QVERIFY_THROWS_EXCEPTION(TFehler, eingaben.ZeilenSetzen(anna, {"1"}, {}));
        // The overload with marks needs its own check of the name.
        QVERIFY_THROWS_EXCEPTION(TFehler, eingaben.ZeilenSetzen(anna, {"1"}, {}, {true}));
        QVERIFY_THROWS_EXCEPTION(TFehler, eingaben.ZeileWiederkehrendSetzen(anna, 0, true));
        QVERIFY_THROWS_EXCEPTION(TFehler, eingaben.FehltageSetzen(anna, 1));
        QVERIFY_THROWS_EXCEPTION(TFehler, eingaben.BankverbindungSetzen(anna, "x", "y"));
        // "Anja" is free, so the refusal can only come from the unknown old name.
        QVERIFY_THROWS_EXCEPTION(TFehler, eingaben.PersonUmbenennen(anna, "Anja"));
        QVERIFY(meldungen.Liste.empty());
        QVERIFY(eingaben.Stand() == vorher);
    }

    // Names clash regardless of letter case, but a person's own record does not count as a clash:
    // "Anna" may become "ANNA", yet not "bert" while Bert is there.
    void umbenennen_data()
    {
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("neu");
        QTest::addColumn<bool>("erlaubt");
        QTest::newRow("a new name") << "Anna"
                                    << "Anja" << true;
        QTest::newRow("the same person in other letter case") << "Anna"
                                                              << "ANNA" << true;
        QTest::newRow("another person's name") << "Anna"
                                               << "Bert" << false;
        QTest::newRow("another person's name in other letter case") << "Anna"
                                                                    << "bert" << false;
    }

    void umbenennen()
    {
        QFETCH(QString, alt);
        QFETCH(QString, neu);
        QFETCH(bool, erlaubt);
        TEingaben eingaben(Deutsch);
        Haushalt(eingaben);
        // Taken before the renaming, as the record cannot be found under the old name afterwards.
        const TPersonDaten vorher = eingaben.PersonDaten(alt);
        if (!erlaubt) {
            QVERIFY_THROWS_EXCEPTION(TDuplikatFehler, eingaben.PersonUmbenennen(alt, neu));
            QCOMPARE(eingaben.NamenListe().Namen(), QStringList({"Anna", "Bert", "Carla"}));
            return;
        }
        QVERIFY(eingaben.PersonUmbenennen(alt, neu));
        // Holds for "ANNA" too, because looking up a name respects letter case although the
        // duplicate check does not.
        QVERIFY(!eingaben.FindeName(alt));
        // Everything the person had goes along, and the record keeps its place.
        TPersonDaten nachher = eingaben.PersonDaten(neu);
        QCOMPARE(nachher.Name, neu);
        // With the old name put back, a single comparison covers the remaining fields of the
        // record.
        nachher.Name = alt;
        QVERIFY(nachher == vorher);
        // Position 1 is Anna's place behind Bert; renaming must not move the record to the end.
        QCOMPARE(eingaben.PersonenAusgaben().Items(1)->Name, neu);
        // The roster is sorted, so a new name may belong elsewhere in it; searching has to agree
        // with where the name really stands.
        QCOMPARE(eingaben.NamenListe().Suchen(neu), eingaben.NamenListe().Namen().indexOf(neu));
    }

    void aufnehmenVerweigertDoppelte()
    {
        TEingaben eingaben(Deutsch);
        Haushalt(eingaben);
        TMeldungen meldungen(eingaben);
        for (const char* name : {"anna", "ANNA", "Anna"}) {
            // AufnahmePruefen() gives the same refusal as PersonAufnehmen(), so a name can be
            // checked before anything is added.
            QVERIFY_THROWS_EXCEPTION(TDuplikatFehler, eingaben.AufnahmePruefen(name));
            QVERIFY_THROWS_EXCEPTION(TDuplikatFehler, eingaben.PersonAufnehmen(name));
        }
        QVERIFY(meldungen.Liste.empty());
        // A name added later is filed in the roster but appended to the household.
        eingaben.PersonAufnehmen(QStringLiteral("Aaron"));
        QCOMPARE(eingaben.NamenListe().Namen(), QStringList({"Aaron", "Anna", "Bert", "Carla"}));
        QCOMPARE(Reihenfolge(eingaben), QStringList({"Bert", "Anna", "Carla", "Aaron"}));
        // Both lists follow the roster's order, and a newly added person takes part from the
        // start.
        QCOMPARE(eingaben.Dabei(), QStringList({"Aaron", "Anna", "Carla"}));
        QCOMPARE(eingaben.NichtDabei(), QStringList({"Bert"}));
    }

    // Removing hands back a TEntfernt that holds what is needed to undo it. The loop takes the
    // first, the middle and the last person of the household, so that the place is restored at
    // both ends as well.
    void entferntePersonKommtGanzZurueck()
    {
        TEingaben eingaben(Deutsch);
        Haushalt(eingaben);
        const TEingabenStand vorher = eingaben.Stand();
        for (const char* name : {"Bert", "Anna", "Carla"}) {
            const TEingaben::TEntfernt entfernt = eingaben.PersonEntfernen(name);
            QVERIFY(!eingaben.FindeName(name));
            // Suchen() answers -1 for a name that is not in the roster.
            QCOMPARE(eingaben.NamenListe().Suchen(name), -1);
            eingaben.PersonWiederherstellen(entfernt);
            // The amounts, descriptions, absent days, participation, bank account and the
            // place in the household's order.
            QVERIFY2(eingaben.Stand() == vorher, name);
            QCOMPARE(eingaben.NamenListe().Namen(), QStringList({"Anna", "Bert", "Carla"}));
        }
        // A name taken since cannot be brought back twice.
        const TEingaben::TEntfernt anna = eingaben.PersonEntfernen(QStringLiteral("Anna"));
        // Differs from the removed "Anna" only in letter case, which is enough to block her
        // return.
        eingaben.PersonAufnehmen(QStringLiteral("ANNA"));
        QVERIFY_THROWS_EXCEPTION(TDuplikatFehler, eingaben.PersonWiederherstellen(anna));
    }

    void zeilenGebenDieSumme_data()
    {
        QTest::addColumn<QStringList>("ausgaben");
        QTest::addColumn<double>("summe");
        // False as soon as one line does not read. An empty line still counts as readable: {"",
        // "2"} gives 2 and true.
        QTest::addColumn<bool>("lesbar");
        QTest::newRow("amounts with a comma") << QStringList{"12,50", "3"} << 15.5 << true;
        QTest::newRow("an empty line counts nothing") << QStringList{"", "2"} << 2.0 << true;
        QTest::newRow("a line that does not read counts nothing")
            << QStringList{"12.50", "3"} << 3.0 << false;
        QTest::newRow("a lone separator reads as 0") << QStringList{","} << 0.0 << true;
        QTest::newRow("no lines") << QStringList{} << 0.0 << true;
    }

    void zeilenGebenDieSumme()
    {
        QFETCH(QStringList, ausgaben);
        QFETCH(double, summe);
        QFETCH(bool, lesbar);
        TEingaben eingaben(Deutsch);
        eingaben.PersonAufnehmen(QStringLiteral("Anna"));
        // Starts as the opposite of what is expected, so the comparison passes only if
        // ZeilenSetzen() really writes the flag.
        bool gelesen = !lesbar;
        eingaben.ZeilenSetzen(QStringLiteral("Anna"), ausgaben, {QStringLiteral("x")}, &gelesen);
        QCOMPARE(gelesen, lesbar);
        const TMiBeWoAusgaben* anna = eingaben.FindeName(QStringLiteral("Anna"));
        QCOMPARE(anna->Summe, summe);
        // The texts stay as typed, including one such as "12.50" that does not count towards the
        // sum.
        QCOMPARE(anna->Ausgaben, ausgaben);
        // Descriptions are not fitted to the number of amounts: the one description stays with two
        // lines and with none.
        QCOMPARE(anna->Beschreibungen, QStringList({"x"}));
    }

    // The marks are the lines' as given: a line moved takes its mark along when the caller gives
    // it so; lines given without marks have none, whatever the lines were before.
    void markenGehoerenZuDenZeilen_data()
    {
        QTest::addColumn<QStringList>("ausgaben");
        QTest::addColumn<QList<bool>>("gegeben");
        QTest::addColumn<bool>("mitMarken");
        // The stored form: marks are cut to the number of lines, then unmarked entries at the end
        // are dropped. With three lines {false, true, false} becomes {false, true}; with one line
        // {false, true, true} is cut to {false} and ends up empty. Equal marks thus have one form
        // and compare equal.
        QTest::addColumn<QList<bool>>("gehalten");

        QTest::newRow("one mark of three lines")
            << QStringList{"1", "2", "3"} << QList<bool>{false, true, false} << true
            << QList<bool>{false, true};
        QTest::newRow("fewer marks than lines")
            << QStringList{"1", "2", "3"} << QList<bool>{true} << true << QList<bool>{true};
        QTest::newRow("more marks than lines")
            << QStringList{"1"} << QList<bool>{false, true, true} << true << QList<bool>{};
        QTest::newRow("no lines") << QStringList{} << QList<bool>{true} << true << QList<bool>{};
        QTest::newRow("a mark on an empty line")
            << QStringList{"1", ""} << QList<bool>{false, true} << true << QList<bool>{false, true};
        QTest::newRow("lines given without marks")
            << QStringList{"12,50", "3"} << QList<bool>{} << false << QList<bool>{};
    }

    void markenGehoerenZuDenZeilen()
    {
        QFETCH(QStringList, ausgaben);
        QFETCH(QList<bool>, gegeben);
        QFETCH(bool, mitMarken);
        QFETCH(QList<bool>, gehalten);
        TEingaben eingaben(Deutsch);
        Haushalt(eingaben);
        const QString anna = QStringLiteral("Anna");
        const QStringList beschreibungen{"Brot", "Milch"};
        // Both overloads must report a change in each row. In the row without marks the amounts
        // and descriptions are the ones Anna already has, so losing the mark on "Milch" is the
        // whole change.
        if (mitMarken)
            QVERIFY(eingaben.ZeilenSetzen(anna, ausgaben, beschreibungen, gegeben));
        else
            QVERIFY(eingaben.ZeilenSetzen(anna, ausgaben, beschreibungen));
        // The record, the lines and the person's data are three ways to the same marks, and none
        // may show the untrimmed list.
        QCOMPARE(eingaben.FindeName(anna)->Wiederkehrend, gehalten);
        QCOMPARE(eingaben.Zeilen(anna).Wiederkehrend, gehalten);
        QCOMPARE(eingaben.PersonDaten(anna).Wiederkehrend, gehalten);
        // Equal as the records compare them, also where marks were given and none stay.
        QVERIFY(eingaben.Zeilen(anna).Wiederkehrend == gehalten);
        QCOMPARE(eingaben.FindeName(anna)->Summe, ZeilenSumme(ausgaben, Deutsch));
        // Runs two places past the lines, because the stored list may be shorter than the lines:
        // IstWiederkehrend() has to answer false beyond its end. For three lines with {true}
        // stored, index 0 is marked and 1 to 4 are not.
        for (qsizetype i = 0; i < ausgaben.size() + 2; ++i)
            QCOMPARE(IstWiederkehrend(eingaben.Zeilen(anna).Wiederkehrend, i),
                     i < gegeben.size() && i < ausgaben.size() && gegeben[i]);
    }

    // Follows the stored marks step by step: {false, true}, then {true, true}, then {true}, then
    // empty. Taking off the last mark shortens the list instead of leaving a false at its end.
    void zeileMarkieren()
    {
        TEingaben eingaben(Deutsch);
        Haushalt(eingaben);
        const QString anna = QStringLiteral("Anna");
        const TZeilen vorher = eingaben.Zeilen(anna);
        QVERIFY(eingaben.ZeileWiederkehrendSetzen(anna, 0, true));
        QCOMPARE(eingaben.FindeName(anna)->Wiederkehrend, QList<bool>({true, true}));
        QVERIFY(eingaben.ZeileWiederkehrendSetzen(anna, 1, false));
        QCOMPARE(eingaben.FindeName(anna)->Wiederkehrend, QList<bool>({true}));
        QVERIFY(eingaben.ZeileWiederkehrendSetzen(anna, 0, false));
        QVERIFY(eingaben.FindeName(anna)->Wiederkehrend.isEmpty());
        // The amounts, descriptions and sum stay as they are.
        QCOMPARE(eingaben.FindeName(anna)->Ausgaben, vorher.Ausgaben);
        QCOMPARE(eingaben.FindeName(anna)->Beschreibungen, vorher.Beschreibungen);
        QCOMPARE(eingaben.FindeName(anna)->Summe, vorher.Summe);
        // A step taken back gives the lines with their marks.
        QVERIFY(eingaben.ZeilenSetzen(anna, vorher));
        QCOMPARE(eingaben.Zeilen(anna), vorher);
        // The lines fetched at the start are a copy, untouched by the changes made since, and so
        // can serve as an undo step.
        QCOMPARE(vorher.Wiederkehrend, QList<bool>({false, true}));

        // A person without lines has none to mark, also after clearing.
        eingaben.EingabenLoeschen(QDateTime(QDate(2026, 11, 3), QTime(12, 0)));
        // Clearing keeps the descriptions but not the amounts, and it is the amounts that decide
        // whether a line exists.
        QVERIFY(!eingaben.ZeileWiederkehrendSetzen(anna, 0, true));
    }

    void herausgenommeneSchuldenNichts()
    {
        TEingaben eingaben(Deutsch);
        Haushalt(eingaben);
        // Haushalt() leaves Bert out, so he has to be included to get a share at all.
        eingaben.Einbeziehen(QStringLiteral("Bert"));
        // Settling writes the shortfalls into the household's records, where they stay after the
        // call. Bert spent nothing while Anna spent 15.50, so his cannot be 0.
        eingaben.Abrechnen();
        QVERIFY(eingaben.FindeName(QStringLiteral("Bert"))->Fehlbetrag != 0);
        // Taking him out must reset the shortfall at once, without a new settlement; otherwise the
        // old debt would still show.
        eingaben.Herausnehmen(QStringLiteral("Bert"));
        QCOMPARE(eingaben.FindeName(QStringLiteral("Bert"))->Fehlbetrag, 0.0);
    }

    void loeschenLaesstNamenUndBeschreibungen()
    {
        TEingaben eingaben(Deutsch);
        Haushalt(eingaben);
        TZeitraum zeitraum = eingaben.Zeitraum();
        // The whole part of the value is the day and the fraction the time of day: 0.25 is six in
        // the morning, 0.75 six in the evening.
        zeitraum.Von = DatumsWert(QDate(2026, 10, 1), 0.25);
        zeitraum.Bis = DatumsWert(QDate(2026, 10, 20), 0.75);
        eingaben.ZeitraumSetzen(zeitraum);
        const QDateTime jetzt(QDate(2026, 11, 3), QTime(18, 0));
        eingaben.EingabenLoeschen(jetzt);
        const TMiBeWoAusgaben* anna = eingaben.FindeName(QStringLiteral("Anna"));
        QVERIFY(anna->Ausgaben.isEmpty());
        // The marks belong to the amount lines and go with them.
        QVERIFY(anna->Wiederkehrend.isEmpty());
        QCOMPARE(anna->Beschreibungen, QStringList({"Brot", "Milch"}));
        QCOMPARE(anna->Fehltage, 0);
        QCOMPARE(anna->Summe, 0.0);
        // Who takes part is not an input of the month, so clearing leaves it alone, as it does the
        // bank account.
        QCOMPARE(eingaben.Dabei(), QStringList({"Anna", "Carla"}));
        QCOMPARE(eingaben.FindeName(QStringLiteral("Bert"))->IBAN,
                 QStringLiteral("DE02120300000000202051"));
        // Both days become today, each at its own time of day.
        QCOMPARE(eingaben.Zeitraum().Von, DatumsWert(QDate(2026, 11, 3), 0.25));
        QCOMPARE(eingaben.Zeitraum().Bis, DatumsWert(QDate(2026, 11, 3), 0.75));
        // The moment of clearing is kept with its own time of day, unlike the two ends of the
        // period.
        QCOMPARE(eingaben.LetztesVon(), WertVonZeitpunkt(jetzt));
    }

    void geloeschteEingabenKommenGanzZurueck()
    {
        TEingaben eingaben(Deutsch);
        Haushalt(eingaben);
        // A sum formed in the load's order, which the lines alone would not give again.
        const QString anna = QStringLiteral("Anna");
        eingaben.ZeilenSetzen(
            anna, TZeilen{{"0,1", "0,2", "0,3"}, {"a", "b", "c"}, 0.6, {true, false, true}});
        TZeitraum zeitraum = eingaben.Zeitraum();
        zeitraum.GanzerMonat = false;
        zeitraum.Von = DatumsWert(QDate(2026, 10, 1), 0.25);
        zeitraum.Bis = DatumsWert(QDate(2026, 10, 20), 0.75);
        eingaben.ZeitraumSetzen(zeitraum);
        const TEingabenStand vorher = eingaben.Stand();
        // The returned value is the only way back, as the amounts and absent days are gone from
        // the model afterwards.
        const TEingaben::TGeloescht geloescht =
            eingaben.EingabenLoeschen(QDateTime(QDate(2026, 11, 3), QTime(18, 0)));
        // Makes sure that clearing did change the state, so that the equality after restoring
        // means something.
        QVERIFY(!(eingaben.Stand() == vorher));
        eingaben.EingabenWiederherstellen(geloescht);
        QVERIFY(eingaben.Stand() == vorher);
        QCOMPARE(eingaben.FindeName(anna)->Summe, 0.6);
        // Somebody who left since gets nothing back, and nobody else gets his.
        eingaben.EingabenLoeschen(QDateTime(QDate(2026, 11, 3), QTime(18, 0)));
        // Bert held the first place, so Anna and Carla each move up by one and positions no longer
        // match those in geloescht.
        eingaben.PersonEntfernen(QStringLiteral("Bert"));
        eingaben.EingabenWiederherstellen(geloescht);
        QCOMPARE(eingaben.FindeName(anna)->Ausgaben, QStringList({"0,1", "0,2", "0,3"}));
        QCOMPARE(eingaben.FindeName(anna)->Wiederkehrend, QList<bool>({true, false, true}));
        // The inputs go back by name. By position Carla, now second, would receive Anna's 2 absent
        // days.
        QCOMPARE(eingaben.FindeName(QStringLiteral("Carla"))->Fehltage, 0);
    }

    void dabeiGezaehlt()
    {
        TEingaben eingaben(Deutsch);
        QCOMPARE(eingaben.DabeiAnzahl(), 0);
        Haushalt(eingaben);
        QCOMPARE(eingaben.DabeiAnzahl(), 2);
        eingaben.Einbeziehen(QStringLiteral("Bert"));
        QCOMPARE(eingaben.DabeiAnzahl(), 3);
    }

    // The record found last is looked at first; it must be the one of that name however the
    // household changed since.
    void findenNachJederAenderung()
    {
        TEingaben eingaben(Deutsch);
        Haushalt(eingaben);
        // Returns the name in the record found, not the one asked for, so that a wrong record
        // shows up; "-" stands for no record.
        const auto name = [&](const char* gesucht) {
            const TMiBeWoAusgaben* person = eingaben.FindeName(QString::fromLatin1(gesucht));
            return person ? person->Name : QStringLiteral("-");
        };
        // Makes Anna at place 1 the record found last, just before the household shifts under it.
        QCOMPARE(name("Anna"), QStringLiteral("Anna"));
        const TEingaben::TEntfernt bert = eingaben.PersonEntfernen(QStringLiteral("Bert"));
        // Anna's place is Bert's now.
        QCOMPARE(name("Anna"), QStringLiteral("Anna"));
        QCOMPARE(name("Bert"), QStringLiteral("-"));
        QCOMPARE(name("Carla"), QStringLiteral("Carla"));
        // Takes the name that has just become free. The record looked up last now answers to
        // another name, so "Carla" must not find it any more.
        eingaben.PersonUmbenennen(QStringLiteral("Carla"), QStringLiteral("Bert"));
        QCOMPARE(name("Carla"), QStringLiteral("-"));
        QCOMPARE(name("Bert"), QStringLiteral("Bert"));
        // Index() is the place in the household, here 1 because the removed Bert left a gap that
        // closed.
        QCOMPARE(eingaben.FindeName(QStringLiteral("Bert"))->Index(), 1);
        // The name has to be free again, or bringing Bert back would be refused as a duplicate.
        eingaben.PersonUmbenennen(QStringLiteral("Bert"), QStringLiteral("Carla"));
        eingaben.PersonWiederherstellen(bert);
        QCOMPARE(name("Carla"), QStringLiteral("Carla"));
        // Bert returns to place 0 and pushes Carla from 1 back to 2.
        QCOMPARE(eingaben.FindeName(QStringLiteral("Carla"))->Index(), 2);
        QCOMPARE(eingaben.FindeName(QStringLiteral("Bert"))->IBAN,
                 QStringLiteral("DE02120300000000202051"));
        // With the household empty, a remembered place points at nothing, and a lookup has to
        // notice that.
        eingaben.StandSetzen({});
        QCOMPARE(name("Bert"), QStringLiteral("-"));
        QCOMPARE(name("Anna"), QStringLiteral("-"));
    }

    void standGehtHinUndZurueck()
    {
        TEingaben eingaben(Deutsch);
        Haushalt(eingaben);
        const TEingabenStand stand = eingaben.Stand();
        TEingaben kopie(Deutsch);
        // Takes over the whole state in one step: the household keeps the order of the stand,
        // while the sorted roster is built anew from its names.
        kopie.StandSetzen(stand);
        QVERIFY(kopie.Stand() == stand);
        QCOMPARE(Reihenfolge(kopie), QStringList({"Bert", "Anna", "Carla"}));
        QCOMPARE(kopie.NamenListe().Namen(), QStringList({"Anna", "Bert", "Carla"}));

        // Two names equal but for letter case change nothing.
        TEingabenStand doppelt = stand;
        TPersonDaten anna;
        anna.Name = QStringLiteral("anna");
        // The clash comes with the last person, so a refusal must leave nothing behind from those
        // before.
        doppelt.Personen.push_back(anna);
        QVERIFY_THROWS_EXCEPTION(TDuplikatFehler, kopie.StandSetzen(doppelt));
        QVERIFY(kopie.Stand() == stand);
    }

    // The worked example: present days are 30 + 20 + 25 + 30 = 105 and the sum is 150 + 0 + 90 +
    // 20 = 260, with E's 35,50 left out. At 260 / 105 per day the shares are about 74,29, 49,52,
    // 61,90 and 74,29. A is therefore owed 75,71 and C 28,10, while B owes 49,52 and D 54,29.
    void abrechnungAusDenEingaben()
    {
        // Thirty days; A, B, C, D included in this order, E not.
        TEingaben eingaben(Deutsch);
        const struct {
            const char* Name;
            const char* Betrag;
            qint32 Fehltage;
            bool Dabei;
        } personen[] = {{"A", "150", 0, true},
                        {"B", "0", 10, true},
                        {"C", "90", 5, true},
                        {"D", "20", 0, true},
                        {"E", "35,50", 0, false}};
        for (const auto& p : personen) {
            eingaben.PersonAufnehmen(p.Name);
            eingaben.ZeilenSetzen(p.Name, {p.Betrag}, {});
            eingaben.FehltageSetzen(p.Name, p.Fehltage);
            // People are included when added, so only E needs a call.
            if (!p.Dabei)
                eingaben.Herausnehmen(p.Name);
        }
        TZeitraum november = eingaben.Zeitraum();
        // A day in the middle of the month is enough: GanzerMonat is still set, so the settlement
        // covers the thirty days of November and not just those from the 15th.
        november.Von = DatumsWert(QDate(2026, 11, 15));
        eingaben.ZeitraumSetzen(november);
        const TAbrechnungsErgebnis ergebnis = eingaben.Abrechnen();
        QCOMPARE(ergebnis.GesamtAnwesend, qint64(105));
        QCOMPARE(ergebnis.GesamtSumme, 260.0);
        // B's whole debt goes to A; D covers C's 28,10 and the 26,19 still missing for A. Each
        // payment is rounded to the cent only in its text.
        QCOMPARE(ergebnis.Geldwechsel,
                 QStringList({"B -> A: 49,52", "D -> C: 28,10", "D -> A: 26,19"}));
    }
};

// Runs with a core application only, so no display is needed. The moc file has to be included
// below the class because Q_OBJECT is used in a source file and not in a header.
QTEST_GUILESS_MAIN(TestEingaben)
#include "tst_eingabenmodell.moc"
