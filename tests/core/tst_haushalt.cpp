/*
 * Checks the collection that holds a household's records and the sorted list of names. The record
 * tests add entries through the collection and reach them again by position or by exact name. The
 * list tests rely on the German default locale set before the first of them runs, since sorting
 * follows the locale while the test for duplicates follows a rule of its own.
 */
#include "Fehler.h"
#include "NamenListe.h"
#include "WGAusgaben.h"

#include <QLocale>
#include <QTest>

// The records, their household and the roster.
class TestHaushalt : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the other slots, so each QLocale{} below means German and the
    // expected sort order holds on any machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void neuerEintragIstLeer()
    {
        TWGAusgaben haushalt;
        TMiBeWoAusgaben* p = haushalt.Add();
        QVERIFY(p->Ausgaben.isEmpty());
        QVERIFY(p->Beschreibungen.isEmpty());
        QCOMPARE(p->Fehltage, 0);
        QCOMPARE(p->Summe, 0.0);
        QCOMPARE(p->Collection(), &haushalt);
        QCOMPARE(haushalt.Count(), 1);
    }

    void reihenfolgeUndEntfernen()
    {
        TWGAusgaben haushalt;
        for (const char* name : {"Bert", "Anna", "Aaron"})
            haushalt.Add()->Name = QString::fromLatin1(name);
        // Removing the middle record closes the gap: Aaron moves from position 2 to 1, and its own
        // Index() must follow.
        haushalt.Delete(1);
        QCOMPARE(haushalt.Count(), 2);
        QCOMPARE(haushalt.Items(0)->Name, QStringLiteral("Bert"));
        QCOMPARE(haushalt.Items(1)->Name, QStringLiteral("Aaron"));
        QCOMPARE(haushalt.Items(1)->Index(), 1);
        haushalt.Entfernen(haushalt.Items(0));
        QCOMPARE(haushalt.Items(0)->Name, QStringLiteral("Aaron"));
        // One record is left, so 1 is the first position past the end and -1 lies before the
        // start; both must throw.
        QVERIFY_THROWS_EXCEPTION(TFehler, haushalt.Items(1));
        QVERIFY_THROWS_EXCEPTION(TFehler, haushalt.Items(-1));
    }

    void findeNameVergleichtGenau()
    {
        TWGAusgaben haushalt;
        // An empty household answers a search with a null pointer, so callers have to test the
        // result before using it.
        QCOMPARE(haushalt.FindeName(QStringLiteral("Anna")), nullptr);
        TMiBeWoAusgaben* anna = haushalt.Add();
        anna->Name = QStringLiteral("Anna");
        QCOMPARE(haushalt.FindeName(QStringLiteral("Anna")), anna);
        QCOMPARE(haushalt.FindeName(QStringLiteral("anna")), nullptr);
        QCOMPARE(haushalt.FindeName(QStringLiteral("Ann")), nullptr);
    }

    void namenListeSortiertOhneDoppelte()
    {
        // The braces matter: with QLocale() in round brackets the line would declare a function
        // instead of a list.
        TNamenListe liste(QLocale{});
        liste.Hinzufuegen(QStringLiteral("Bert"));
        liste.Hinzufuegen(QStringLiteral("Anna"));
        QVERIFY_THROWS_EXCEPTION(TDuplikatFehler, liste.Hinzufuegen(QStringLiteral("anna")));
        QVERIFY_THROWS_EXCEPTION(TDuplikatFehler, liste.Hinzufuegen(QStringLiteral("ANNA")));
        // The return value is the position at which the name was filed: Anne goes between Anna and
        // Bert, and Aaron then goes before them all. The two rejected names above have left no
        // trace in the list.
        QCOMPARE(liste.Hinzufuegen(QStringLiteral("Anne")), 1);
        QCOMPARE(liste.Hinzufuegen(QStringLiteral("Aaron")), 0);
        QCOMPARE(liste.Namen(), QStringList({"Aaron", "Anna", "Anne", "Bert"}));
        QCOMPARE(liste.Suchen(QStringLiteral("aNNe")), 2);
        QCOMPARE(liste.Suchen(QStringLiteral("Berta")), -1);
        liste.Loeschen(0);
        QCOMPARE(liste.Eintrag(0), QStringLiteral("Anna"));
    }

    void namenListeFolgtDerSpracheUndIgnoriertGrossschreibung()
    {
        TNamenListe liste(QLocale{});
        for (const QString& name :
             {QStringLiteral("zoe"), QStringLiteral("Ömer"), QStringLiteral("Otto"),
              QStringLiteral("Änne"), QStringLiteral("anton"), QStringLiteral("Bea")})
            liste.Hinzufuegen(name);
        // German collation files umlauts with their base letter, and ignores letter case.
        QCOMPARE(liste.Namen(), QStringList({"Änne", "anton", "Bea", "Ömer", "Otto", "zoe"}));
        QVERIFY_THROWS_EXCEPTION(TDuplikatFehler, liste.Hinzufuegen(QStringLiteral("ÄNNE")));
    }

    void namenDieNurDieKollationGleichSiehtSindVerschieden()
    {
        TNamenListe liste(QLocale{});
        liste.Hinzufuegen(QStringLiteral("Strauß"));
        liste.Hinzufuegen(QStringLiteral("Strauss"));
        QCOMPARE(liste.Anzahl(), 2);
        // The place is looked up, not written as a number, because collation may rank the two
        // spellings as equal. The search must still hit the ss spelling and not the one with sharp
        // s.
        QCOMPARE(liste.Suchen(QStringLiteral("STRAUSS")), liste.Namen().indexOf("Strauss"));
        QVERIFY(NamenGleich(QStringLiteral("Jörg"), QStringLiteral("JÖRG")));
        QVERIFY(!NamenGleich(QStringLiteral("Strauß"), QStringLiteral("Strauss")));
    }
};

QTEST_GUILESS_MAIN(TestHaushalt)
#include "tst_haushalt.moc"
