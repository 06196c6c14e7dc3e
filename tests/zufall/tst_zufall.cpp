// The random driver in the ordinary test run: every kept action list (regression/) replayed on
// the real window with all checks, then a short run from a fixed seed. Long runs with fresh
// seeds are zufallslauf's. Also the driver's own judgement of bank input, on cases whose verdict
// is known and against the program's IBAN check.
#include "Bankverbindung.h"
#include "FahrerIntern.h"
#include "Programm.h"
#include "PruefungBank.h"
#include "ZufallsFahrer.h"

#include <QDir>
#include <QSet>
#include <QTest>

namespace {

// Short enough for every test run, also under the sanitizers; zufallslauf runs longer.
constexpr quint64 FesterSamen = 20261215;
// At the 200 actions a session that kurzerLaufMitFestemSamen sets, 400 actions make two sessions,
// so the run also starts a second time from an empty data folder.
constexpr qint64 KurzeLaenge = 400;
// Enough random IBANs that every way of spoiling one comes up many times in every country.
constexpr int IbanAnzahl = 5000;

// The actions as text, one to a line. The line form holds no line break of its own
// (zeileLiestZurueck checks that), so joining with line breaks keeps the actions apart. An empty
// list gives an empty text.
QString Liste(const QList<TAktion>& aktionen)
{
    QStringList zeilen;
    for (const TAktion& aktion : aktionen)
        zeilen.append(AktionAlsZeile(aktion));
    return zeilen.join(QLatin1Char('\n'));
}

} // namespace

// Qt Test runs the private slots in the order they stand here. A slot with a partner named _data
// runs once for each row of it, and QFETCH takes the row's columns by name, so the column names
// and types in a pair must agree. The text forms and the bank judgements come first, the runs on
// the real window last.
class TestZufall : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the other slots, with the application object already made by QTEST_MAIN.
    // The quietening has to be in place before the driver sends keys that no widget takes.
    void initTestCase()
    {
        AnwendungEinrichten();
        TestWarnungenDaempfen();
    }

    // Arguments that a form of one action per line can easily lose: blanks at the ends, line
    // breaks, and characters that look like an escape.
    void zeileLiestZurueck_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::newRow("plain text") << "Anna";
        QTest::newRow("blanks at both ends") << " Anna ";
        QTest::newRow("only blanks") << "   ";
        QTest::newRow("line breaks and tab") << "12\r\n13\tBrot";
        QTest::newRow("backslash before u") << "C:\\user\\u0041";
        QTest::newRow("umlauts and euro") << "Jürgen 5 €";
        // The emoji lies beyond U+FFFF, so the QString holds it as two units, D83D and DE00; both
        // must come back, in this order.
        QTest::newRow("surrogate pair") << "A\U0001F600";
        QTest::newRow("control character") << QStringLiteral("a\u0001b");
        // The first half of a pair without its second is no valid Unicode. A plain conversion to
        // UTF-8 would put the replacement character in its place, so it comes back only if the
        // line writes it in another way.
        QTest::newRow("lone high surrogate") << QString(QChar(0xD83D));
        QTest::newRow("hash first") << "#*";
    }

    void zeileLiestZurueck()
    {
        QFETCH(QString, argument);
        const TAktion aktion{QStringLiteral("Einfuegen"), argument};
        const QString zeile = AktionAlsZeile(aktion);
        // A line break here would make two lines of one action when a list is read.
        QVERIFY(!zeile.contains(QLatin1Char('\n')));
        // Blanks at the ends of an argument must be written so that trimming the line takes
        // nothing away, as for " Anna ".
        QVERIFY(zeile == zeile.trimmed());
        // A line that cannot be read gives an empty optional, which fails this comparison as well.
        QCOMPARE(AktionAusZeile(zeile), std::optional<TAktion>(aktion));
    }

    void kontoAntwortenLesenZurueck_data()
    {
        QTest::addColumn<QString>("iban");
        QTest::addColumn<QString>("inhaber");
        QTest::newRow("IBAN in groups and a holder") << "DE89 3704 0044 0532 0130 00"
                                                     << "Anna Müller";
        QTest::newRow("blanks at both ends of both fields") << " DE89 "
                                                            << " Anna ";
        QTest::newRow("non-breaking and ideographic blanks")
            << QStringLiteral("\u00a0DE89\u00a03704\u3000") << "";
        QTest::newRow("holder with a bar") << "DE89"
                                           << "<b>Tim</b> | [WG]";
        QTest::newRow("tab and a C1 control in the holder")
            << "" << QStringLiteral("Anna\tBerta\u0085");
        QTest::newRow("surrogate pair and soft hyphen")
            << QStringLiteral("DE\U0001F600\u00ad89") << "Jürgen \U0001F600";
        QTest::newRow("both fields empty") << ""
                                           << "";
        // Typed as an IBAN, this word must come back as an answer with that text, not as a Cancel.
        QTest::newRow("IBAN that reads as the word for Cancel") << "abbrechen"
                                                                << "";
    }

    // The answers of the dialog Bankverbindung, written into an action's line with a Cancel
    // between them, read back as they were.
    void kontoAntwortenLesenZurueck()
    {
        QFETCH(QString, iban);
        QFETCH(QString, inhaber);
        // An empty optional stands for Cancel. Between two answers it must keep its place: a
        // reader that dropped it would return two entries instead of three.
        const FahrerIntern::TKontoAntworten antworten = {TBankdaten{iban, inhaber}, std::nullopt,
                                                         TBankdaten{iban, inhaber}};
        // The answers are put into text twice, first by KontoAntwortenText as part of the argument
        // and then by AktionAlsZeile as part of the line. Reading goes the other way round, so
        // characters special to either form must survive both.
        const QString zeile = AktionAlsZeile(
            {QStringLiteral("Befehl"),
             QStringLiteral("Ctrl+B ") + FahrerIntern::KontoAntwortenText(antworten)});
        QVERIFY(!zeile.contains(QLatin1Char('\n')));
        const auto aktion = AktionAusZeile(zeile);
        QVERIFY(aktion.has_value());
        // Takes everything after the first blank, further blanks included: of "Ctrl+B x y" it
        // leaves "x y", which is the part KontoAntwortenText wrote.
        const FahrerIntern::TKontoAntworten gelesen =
            FahrerIntern::KontoAntwortenLesen(aktion->Argument.section(QLatin1Char(' '), 1));
        // A failed comparison leaves the slot, so the accesses at 1 and 2 below stay within the
        // list.
        QCOMPARE(gelesen.size(), antworten.size());
        QVERIFY(!gelesen.at(1).has_value());
        for (const qsizetype i : {0, 2}) {
            QVERIFY(gelesen.at(i).has_value());
            QCOMPARE(gelesen.at(i)->IBAN, iban);
            QCOMPARE(gelesen.at(i)->Kontoinhaber, inhaber);
        }
    }

    // Delta debugging keeps exactly the actions the failure needs, in their order.
    void kuerzenBehaeltNurNoetiges()
    {
        QList<TAktion> aktionen;
        for (int i = 0; i < 60; ++i)
            aktionen.append({QStringLiteral("Taste"), QString::number(i)});
        // Holds only while 17 stands somewhere before 41. Without 17 the first index is -1;
        // without 41 the second is -1 and cannot exceed the first. Each of the two is therefore
        // needed, and the other 58 actions are not.
        const auto faellt = [](const QList<TAktion>& liste) {
            const qsizetype erste = liste.indexOf(TAktion{QStringLiteral("Taste"), "17"});
            const qsizetype zweite = liste.indexOf(TAktion{QStringLiteral("Taste"), "41"});
            return erste >= 0 && zweite > erste;
        };
        const QList<TAktion> kurz = Kuerzen(aktionen, faellt);
        // The extra parentheses keep the macro from taking the commas inside the braces as
        // separators of its arguments.
        QCOMPARE(kurz, (QList<TAktion>{{QStringLiteral("Taste"), QStringLiteral("17")},
                                       {QStringLiteral("Taste"), QStringLiteral("41")}}));
    }

    // The accepted rows expect the IBAN in capitals without blanks. Many refused rows break one
    // rule alone, so that leaving out that rule in the judgement turns just such a row red.
    void ibanOrakel_data()
    {
        QTest::addColumn<QString>("text");
        // Empty where a bank refuses the IBAN.
        QTest::addColumn<QString>("iban");
        const QString de = QStringLiteral("DE89370400440532013000");
        QTest::newRow("German IBAN in groups") << "DE89 3704 0044 0532 0130 00" << de;
        QTest::newRow("German IBAN in small letters without blanks")
            << "de89370400440532013000" << de;
        QTest::newRow("blanks at the ends and doubled inside")
            << "  De89 3704  0044 0532 0130 00 " << de;
        QTest::newRow("non-breaking blanks between the groups")
            << QStringLiteral("DE89\u00a03704\u202f0044 0532 0130 00") << de;
        QTest::newRow("British IBAN with the bank's letters") << "GB82 WEST 1234 5698 7654 32"
                                                              << "GB82WEST12345698765432";
        QTest::newRow("French IBAN with a letter in the account number")
            << "FR14 2004 1010 0505 0001 3M02 606"
            << "FR1420041010050500013M02606";
        QTest::newRow("Swiss IBAN of 21 characters") << "CH93 0076 2011 6238 5295 7"
                                                     << "CH9300762011623852957";
        QTest::newRow("Dutch IBAN") << "NL91 ABNA 0417 1643 00"
                                    << "NL91ABNA0417164300";
        QTest::newRow("Italian IBAN with the check letter first")
            << "IT60 X054 2811 1010 0000 0123 456"
            << "IT60X0542811101000000123456";
        QTest::newRow("Maltese IBAN ending in a letter") << "MT84 MALT 0110 0001 2345 MTLC AST0 01S"
                                                         << "MT84MALT011000012345MTLCAST001S";
        QTest::newRow("Norwegian IBAN, the shortest") << "NO93 8601 1117 947"
                                                      << "NO9386011117947";
        QTest::newRow("Russian IBAN, the longest") << "RU02 0445 2560 0407 0281 0412 3456 7890 1"
                                                   << "RU0204452560040702810412345678901";
        // The check digits are 98 less a remainder from 0 to 96, which gives 02 to 98. This row
        // and the next stand at the two ends of that range.
        QTest::newRow("lowest check digits") << "DE02 1203 0000 0000 2020 51"
                                             << "DE02120300000000202051";
        QTest::newRow("highest check digits") << "DE98 7316 9923 8412 7609 61"
                                              << "DE98731699238412760961";

        QTest::newRow("last digit changed") << "DE89 3704 0044 0532 0130 01"
                                            << "";
        QTest::newRow("check digits swapped") << "DE98 3704 0044 0532 0130 00"
                                              << "";
        QTest::newRow("one digit short") << "DE89 3704 0044 0532 0130 0"
                                         << "";
        QTest::newRow("one digit too many") << "DE89 3704 0044 0532 0130 000"
                                            << "";
        // A German IBAN has 22 characters and this one has 20. As the check digits fit, only the
        // length for the country can refuse it.
        QTest::newRow("Austrian length under the German code, check digits fitting")
            << "DE79 1904 3002 3457 3201"
            << "";
        QTest::newRow("Norwegian IBAN a digit short, check digits fitting") << "NO69 8601 1117 94"
                                                                            << "";
        QTest::newRow("country without IBANs, check digits fitting")
            << "US88 3704 0044 0532 0130 00"
            << "";
        QTest::newRow("code of no country, check digits fitting") << "XX46 3704 0044 0532 0130 00"
                                                                  << "";
        QTest::newRow("a letter among the check digits, passing mod 97")
            << "DEA5 3704 0044 0532 0130 00"
            << "";
        // 99 is 02 plus 97, so the remainder is the same as for the accepted DE02 row above. Only
        // the range of the check digits tells them apart.
        QTest::newRow("check digits 99, passing mod 97 like 02") << "DE99 1203 0000 0000 2020 51"
                                                                 << "";
        QTest::newRow("check digits 00, passing mod 97 like 97") << "DE00 9023 9313 5281 2687 01"
                                                                 << "";
        QTest::newRow("check digits 01, passing mod 97 like 98") << "DE01 7316 9923 8412 7609 61"
                                                                 << "";
        QTest::newRow("hyphens between the groups") << "DE89-3704-0044-0532-0130-00"
                                                    << "";
        // Unicode counts these as digits, with the values 8 and 9, so a test by QChar::isDigit
        // would let them through; only 0 to 9 may pass.
        QTest::newRow("full-width digits in the check digits")
            << QStringLiteral("DE\uff18\uff19 3704 0044 0532 0130 00") << "";
        // Turned into capitals, the text begins with IE29. The characters must be judged before
        // the change of case, or the foreign letter goes unnoticed.
        QTest::newRow("dotless i whose capital is I")
            << QStringLiteral("\u0131e29 aibk 9311 5212 3456 78") << "";
        // The soft hyphen is mostly invisible but is no blank, so it is not dropped as the
        // non-breaking blanks further up are.
        QTest::newRow("soft hyphen inside")
            << QStringLiteral("DE89 3704\u00ad0044 0532 0130 00") << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("only blanks") << "    "
                                     << "";
        QTest::newRow("country code alone") << "DE"
                                            << "";
    }

    // The driver's own IBAN judgement on IBANs whose verdict is known.
    void ibanOrakel()
    {
        QFETCH(QString, text);
        QFETCH(QString, iban);
        // A refusal becomes a null QString, which compares equal to the empty text in the row.
        QCOMPARE(GueltigeIban(text).value_or(QString()), iban);
    }

    void kontoinhaberOrakel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gueltig");
        QTest::newRow("name with umlauts and hyphen") << "Anna Müller-Lüdenscheidt" << true;
        QTest::newRow("blanks at both ends") << "  Anna  " << true;
        QTest::newRow("70 characters") << QString(70, u'a') << true;
        // The text has 72 characters, yet only the 70 between the blanks count towards the limit.
        QTest::newRow("70 characters between blanks")
            << QStringLiteral(" %1 ").arg(QString(70, u'a')) << true;
        QTest::newRow("71 characters") << QString(71, u'a') << false;
        QTest::newRow("one character") << "X" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("only blanks") << "   " << false;
        QTest::newRow("letters of the code page's own range") << "Šárka Žižková Œuvre" << true;
        QTest::newRow("euro, per mille and trade mark") << "Zoë € ‰ ™ „GmbH“" << true;
        QTest::newRow("soft hyphen and non-breaking blank inside")
            << QStringLiteral("Anna\u00adLena\u00a0Ost") << true;
        QTest::newRow("Polish letter outside the code page") << "Łucja Nowak" << false;
        QTest::newRow("Cyrillic name") << "Ольга" << false;
        QTest::newRow("emoji") << "Jürgen 😀" << false;
        QTest::newRow("tab inside") << "Anna\tBerta" << false;
        QTest::newRow("line break inside") << "Anna\nBerta" << false;
        QTest::newRow("delete character inside") << QStringLiteral("An\u007fna") << false;
        // In Windows-1252 the byte 0x85 is the ellipsis, U+2026, but the character here is the
        // control U+0085. Judging by the number alone would take one for the other.
        QTest::newRow("C1 control whose byte is the ellipsis in the code page")
            << QStringLiteral("An\u0085na") << false;
        QTest::newRow("unused code of the code page as a control")
            << QStringLiteral("An\u0081na") << false;
    }

    // The driver's own judgement of account holders on names whose verdict is known.
    void kontoinhaberOrakel()
    {
        QFETCH(QString, text);
        QFETCH(bool, gueltig);
        QCOMPARE(KontoinhaberGueltig(text), gueltig);
    }

    // Random IBANs, valid and spoilt in every way: the generator, the driver's judgement and the
    // program's check agree on each, and a valid one comes out as the same IBAN.
    void ibanPruefungWieOrakel()
    {
        // A generator of its own from the fixed seed: the same inputs come in every run, whatever
        // the other tests draw.
        TZufall zufall(FesterSamen);
        QSet<QString> arten;
        for (int i = 0; i < IbanAnzahl; ++i) {
            const TIbanEingabe eingabe = ZufallsIban(zufall);
            arten.insert(eingabe.Art);
            const std::optional<QString> orakel = GueltigeIban(eingabe.Text);
            const TIbanPruefung programm = IbanPruefen(eingabe.Text);
            const QString fall =
                QStringLiteral("„%1“ (%2): ").arg(Maskieren(eingabe.Text), eingabe.Art);
            // The driver's judgement is held against the generator first. A mistake in either then
            // shows here and is not blamed on the program by the next check.
            QVERIFY2(orakel.has_value() == eingabe.Gueltig,
                     qPrintable(fall + QStringLiteral("vom Orakel anders beurteilt")));
            QVERIFY2(programm.Gueltig() == orakel.has_value(),
                     qPrintable(fall + QStringLiteral("das Programm meldet „%1“, das Orakel %2")
                                           .arg(programm.Fehler, orakel.value_or("ungültig"))));
            if (orakel)
                QCOMPARE(programm.Iban, *orakel);
        }
        // Ten kinds of input must have come up, or a way of spoiling went untested. A kind added
        // to ZufallsIban changes this number.
        QCOMPARE(arten.size(), 10);
    }

    // The folder is read at run time, so a new list counts without a change here. Each row bears
    // its file's name, by which a single case can be run.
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
        // A list that cannot be read fails with its path; otherwise the next line would use an
        // empty optional.
        QVERIFY2(aktionen.has_value(), qPrintable(pfad));
        const TBefund befund = Abspielen(*aktionen);
        QVERIFY2(!befund.Gefunden(), qPrintable(befund.Beschreibung()));
    }

    void kurzerLaufMitFestemSamen()
    {
        TLauf lauf;
        // Sekunden stays 0, which sets no time limit. A limit could end the run early on a slow
        // machine, and the count of actions below would not be reached.
        lauf.Samen = FesterSamen;
        lauf.Aktionen = KurzeLaenge;
        lauf.SitzungsLaenge = 200;
        const TLaufErgebnis ergebnis = Laufen(lauf);
        // This comes before the check, because a failed QVERIFY2 leaves the slot. Without quotes
        // the line breaks are printed as such, so the shortened list appears in the line form that
        // replaying reads.
        if (ergebnis.Befund.Gefunden()) {
            qInfo().noquote() << "Samen" << FesterSamen << "Sitzungssamen" << ergebnis.SitzungsSamen
                              << "\n"
                              << Liste(ergebnis.Gekuerzt);
        }
        QVERIFY2(!ergebnis.Befund.Gefunden(), qPrintable(ergebnis.Befund.Beschreibung()));
        QCOMPARE(ergebnis.Aktionen, KurzeLaenge);
        // Every session ends with the round trip of undo and redo, over the steps it made.
        QCOMPARE(ergebnis.Zaehler.value(QStringLiteral("Rundreisen")), ergebnis.Sitzungen);
        // With no step to take back, the round trips would pass without having tested anything.
        QVERIFY(ergebnis.Zaehler.value(QStringLiteral("Schritte der Rundreisen")) > 0);
    }
};

// Makes the application object and runs the slots. The include below it brings in the meta-object
// code, which a class with Q_OBJECT needs when it is declared in a source file.
QTEST_MAIN(TestZufall)
#include "tst_zufall.moc"
