// The random driver in the ordinary test run: every kept action list (regression/) replayed on
// the real window with all checks, then a short run from a fixed seed. Long runs with fresh
// seeds are zufallslauf's.
#include "Programm.h"
#include "ZufallsFahrer.h"

#include <QDir>
#include <QTest>

namespace {

// Short enough for every test run, also under the sanitizers; zufallslauf runs longer.
constexpr quint64 FesterSamen = 20261215;
constexpr qint64 KurzeLaenge = 400;

QString Liste(const QList<TAktion>& aktionen)
{
    QStringList zeilen;
    for (const TAktion& aktion : aktionen)
        zeilen.append(AktionAlsZeile(aktion));
    return zeilen.join(QLatin1Char('\n'));
}

} // namespace

class TestZufall : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        AnwendungEinrichten();
        TestWarnungenDaempfen();
    }

    void zeileLiestZurueck_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::newRow("plain text") << "Anna";
        QTest::newRow("blanks at both ends") << " Anna ";
        QTest::newRow("only blanks") << "   ";
        QTest::newRow("line breaks and tab") << "12\r\n13\tBrot";
        QTest::newRow("backslash before u") << "C:\\user\\u0041";
        QTest::newRow("umlauts and euro") << "Jürgen 5 €";
        QTest::newRow("surrogate pair") << "A\U0001F600";
        QTest::newRow("control character") << QStringLiteral("a\u0001b");
        QTest::newRow("lone high surrogate") << QString(QChar(0xD83D));
        QTest::newRow("hash first") << "#*";
    }

    void zeileLiestZurueck()
    {
        QFETCH(QString, argument);
        const TAktion aktion{QStringLiteral("Einfuegen"), argument};
        const QString zeile = AktionAlsZeile(aktion);
        QVERIFY(!zeile.contains(QLatin1Char('\n')));
        QVERIFY(zeile == zeile.trimmed());
        QCOMPARE(AktionAusZeile(zeile), std::optional<TAktion>(aktion));
    }

    // Delta debugging keeps exactly the actions the failure needs, in their order.
    void kuerzenBehaeltNurNoetiges()
    {
        QList<TAktion> aktionen;
        for (int i = 0; i < 60; ++i)
            aktionen.append({QStringLiteral("Taste"), QString::number(i)});
        const auto faellt = [](const QList<TAktion>& liste) {
            const qsizetype erste = liste.indexOf(TAktion{QStringLiteral("Taste"), "17"});
            const qsizetype zweite = liste.indexOf(TAktion{QStringLiteral("Taste"), "41"});
            return erste >= 0 && zweite > erste;
        };
        const QList<TAktion> kurz = Kuerzen(aktionen, faellt);
        QCOMPARE(kurz, (QList<TAktion>{{QStringLiteral("Taste"), QStringLiteral("17")},
                                       {QStringLiteral("Taste"), QStringLiteral("41")}}));
    }

    void regressionsfall_data()
    {
        QTest::addColumn<QString>("pfad");
        const QDir ordner(QStringLiteral(QUENDAL_ZUFALL_REGRESSION));
        for (const QString& name :
             ordner.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(name)) << ordner.filePath(name);
    }

    // Each list once broke a check or crashed; replayed from an empty data folder and closed at
    // the end, every check holds now.
    void regressionsfall()
    {
        QFETCH(QString, pfad);
        const auto aktionen = AktionenLesen(pfad);
        QVERIFY2(aktionen.has_value(), qPrintable(pfad));
        const TBefund befund = Abspielen(*aktionen);
        QVERIFY2(!befund.Gefunden(), qPrintable(befund.Beschreibung()));
    }

    void kurzerLaufMitFestemSamen()
    {
        TLauf lauf;
        lauf.Samen = FesterSamen;
        lauf.Aktionen = KurzeLaenge;
        lauf.SitzungsLaenge = 200;
        const TLaufErgebnis ergebnis = Laufen(lauf);
        if (ergebnis.Befund.Gefunden()) {
            qInfo().noquote() << "Samen" << FesterSamen << "Sitzungssamen" << ergebnis.SitzungsSamen
                              << "\n"
                              << Liste(ergebnis.Gekuerzt);
        }
        QVERIFY2(!ergebnis.Befund.Gefunden(), qPrintable(ergebnis.Befund.Beschreibung()));
        QCOMPARE(ergebnis.Aktionen, KurzeLaenge);
    }
};

QTEST_MAIN(TestZufall)
#include "tst_zufall.moc"
