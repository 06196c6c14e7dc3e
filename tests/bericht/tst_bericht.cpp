/*
 * Checks the printed settlement report line by line, without a real printer. The tests hand report
 * data to BerichtSchreiben together with a recording printer, which keeps the calls, texts, fonts
 * and pages it receives, and compare that record with literal lines. Date and locale are passed
 * in, so the expected closing line does not depend on the day or the machine. The expected order
 * is report with closing line, then the page explaining the settlement, then the transfer slips.
 * The helpers Umbrechen and TabellenZeile are also tested directly, and injected failures check
 * that the print channel is closed after an error.
 */
#include "AufzeichnungsDrucker.h"
#include "Bericht.h"
#include "DruckTesthilfen.h"
#include "QrCode.h"

#include <QDate>
#include <QLocale>
#include <QTest>

namespace {

// The rule starts with the same two blanks as the text lines. The test of long names recognises it
// by "  --" and leaves it out of its word comparison.
const QString Trenner =
    QStringLiteral("  ---------------------------------------------------------------");
// Normal and Fett are the font prefixes the recorder's description puts before a line's text. An
// expected entry that is the prefix alone stands for an empty line in that font.
const QString Normal = QStringLiteral("[Courier New 12]");
const QString Fett = QStringLiteral("[Courier New 12 fett]");

// A fixed locale keeps the month name in the closing line German on any machine. schlussDatum
// shows that the name follows the locale handed in.
QLocale Deutsch()
{
    // Language and country are both named, so the result does not come from the system's default
    // locale.
    return QLocale(QLocale::German, QLocale::Germany);
}

// The example report with three slips: one with its code, one to a receiver without a bank
// account, one for an amount no code may carry.
TBericht BerichtMitUeberweisungen()
{
    // The example report brings no explanation page of its own, so the slips added here start on
    // the second page.
    TBericht bericht = BeispielBericht();
    const QString zweck = QStringLiteral("Abrechnung für November 2025, ");
    // The fields of a slip are the payment line, amount, receiver, IBAN, purpose and the contents
    // of the code. The code's text is spelled out byte by byte: there the IBAN has no blanks, the
    // amount is EUR45.00 with a point, and the "ü" is the UTF-8 pair C3 BC. The two slips without
    // a code differ in the receiver: empty for Carla, filled in for Anna, and the printed hint
    // depends on that.
    bericht.Ueberweisungen = {
        {QStringLiteral("Bert -> Anna: 45,00"), QStringLiteral("45,00"),
         QStringLiteral("Anna Berger"), QStringLiteral("DE89 3704 0044 0532 0130 00"),
         zweck + QStringLiteral("Bert"),
         "BCD\n002\n1\nSCT\n\nAnna Berger\nDE89370400440532013000\nEUR45.00\n\n\n"
         "Abrechnung f\xc3\xbcr November 2025, Bert"},
        {QStringLiteral("Dora -> Carla: 10,00"), QStringLiteral("10,00"), QString(), QString(),
         zweck + QStringLiteral("Dora"), QByteArray()},
        {QStringLiteral("Dora -> Anna: 1000000000,00"), QStringLiteral("1000000000,00"),
         QStringLiteral("Anna Berger"), QStringLiteral("DE89 3704 0044 0532 0130 00"),
         zweck + QStringLiteral("Dora"), QByteArray()},
    };
    return bericht;
}

// The settlement worked through by hand: A, B, C and D in a month of 30 days.
TBericht Rechenbeispiel()
{
    // Each person is given as name, money spent and days absent. The spending adds up to 150 + 0 +
    // 90 + 20 = 260, the days present to 30 + 20 + 25 + 30 = 105, so a day costs 260 / 105 =
    // 2,476190.
    return AbrechnungsBericht({{QStringLiteral("A"), 150, 0},
                               {QStringLiteral("B"), 0, 10},
                               {QStringLiteral("C"), 90, 5},
                               {QStringLiteral("D"), 20, 0}});
}

// The lines of the page that explains the settlement, from the new page on.
QStringList ErklaerungsSeite(const TAufzeichnungsDrucker& drucker)
{
    // The page runs from the first page break up to the next one, or to the end of the report when
    // no second break follows. A report without a break gives an empty list, so a comparison with
    // expected lines fails instead of reading the wrong lines. When slips are printed without an
    // explanation, the first break would be theirs.
    const QStringList zeilen = drucker.Beschreibung();
    const qsizetype anfang = zeilen.indexOf(QStringLiteral("[neue Seite]"));
    const qsizetype ende = zeilen.indexOf(QStringLiteral("[neue Seite]"), anfang + 1);
    return anfang < 0 ? QStringList() : zeilen.mid(anfang, ende < 0 ? -1 : ende - anfang);
}

} // namespace

// The printed report as it reaches the printing facility: its lines, their fonts, the order of
// the calls and what happens when the printer fails.
class TestBericht : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Pins the whole plain report: 24 lines with their fonts, then the order of the calls around
    // them. Other tests rely on these positions, such as the table heading at index 5 and the
    // closing line at index 23.
    void beispielbericht()
    {
        TAufzeichnungsDrucker drucker;
        // Neither font is one the closing line looks for, so that line is expected in Arial.
        drucker.SchriftListe = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Mono")};
        BerichtSchreiben(drucker, BeispielBericht(), QDate(2025, 12, 5), Deutsch());

        // The bold font lasts through the table heading, the empty line before it included, and
        // the rows below go back to normal. The closing line consists of two pieces in different
        // sizes, so it carries two font prefixes.
        const QStringList erwartet = {
            Normal,
            Normal,
            Fett + QStringLiteral("  Abrechnung für November 2025"),
            Fett + Trenner,
            Fett,
            Fett +
                QStringLiteral("  Name                           Ausgaben   Sollte     Fehlbetrag"),
            Normal +
                QStringLiteral("  Anna                           120,00     75,00      45,00     "),
            Normal +
                QStringLiteral("  Bert                           30,00      75,00      -45,00    "),
            Normal + Trenner,
            Normal,
            Normal + QStringLiteral("  Tagessatz        : 2,50"),
            Normal + QStringLiteral("  Gesamtsumme      : 150,00"),
            Normal + QStringLiteral("  Tage im Zeitraum : 30"),
            Normal + QStringLiteral("  Gesamtfehltage   : 0"),
            Normal,
            Normal + Trenner,
            Normal,
            Normal + QStringLiteral("  So könnte man das Geld austauschen:"),
            Normal,
            Normal + QStringLiteral("  Bert -> Anna: 45,00"),
            Normal,
            Normal + Trenner,
            Normal,
            QStringLiteral(
                "[Arial 12]  [Arial 10]  Erstellt mit \"Quendal 1.1\" am 05. Dezember 2025"),
        };
        // Compares the complete list, so an additional, missing or reordered line fails as well as
        // a changed text.
        QCOMPARE(drucker.Beschreibung(), erwartet);
        // The table lines are padded to the full width of the format.
        for (int zeile = 5; zeile <= 7; ++zeile)
            QCOMPARE(drucker.Texte()[zeile].size(), 65);

        // The report must arrive as one print job, and its channel must be closed by the time
        // BerichtSchreiben returns.
        QCOMPARE(drucker.Auftraege.size(), 1);
        QVERIFY(!drucker.KanalOffen());
        // Font and portrait format are set before the channel opens. keinDrucker relies on this
        // order: a failure at Hochformat then happens while there is no channel to close.
        const QStringList anfang = {"SchriftName", "SchriftGroesse", "SchriftFett", "Hochformat",
                                    "KanalOeffnen"};
        QCOMPARE(drucker.Aufrufe.mid(0, anfang.size()), anfang);
        // Nothing may be sent to the printer after the close, and the next check makes sure that
        // the channel is closed exactly once.
        QCOMPARE(drucker.Aufrufe.last(), QStringLiteral("KanalSchliessen"));
        QCOMPARE(drucker.Aufrufe.count(QStringLiteral("KanalSchliessen")), 1);
    }

    // The page after the report says how the settlement comes about; the report before it stays
    // as it is.
    void erklaerungsSeite()
    {
        // The same settlement with its explanation emptied gives the plain report to compare with.
        // An empty explanation must not cause a page break.
        TBericht ohne = Rechenbeispiel();
        ohne.Erklaerung = {};
        TAufzeichnungsDrucker nurBericht;
        BerichtSchreiben(nurBericht, ohne, QDate(2025, 12, 5), Deutsch());
        QVERIFY(!nurBericht.Aufrufe.contains(QStringLiteral("NeueSeite")));

        TAufzeichnungsDrucker drucker;
        BerichtSchreiben(drucker, Rechenbeispiel(), QDate(2025, 12, 5), Deutsch());
        const QStringList bericht = nurBericht.Beschreibung();
        // The explanation may only add lines at the end. The beginning of the full printout,
        // closing line included, must equal the report printed without it.
        QCOMPARE(drucker.Beschreibung().mid(0, bericht.size()), bericht);
        // The numbers can be followed by hand. C was present 25 days: 25 × 2,47619 = 61,90, and
        // 90,00 - 61,90 = 28,10. The rounded shares 74,29 + 49,52 + 61,90 + 74,29 give 260,00
        // again, and the shortfalls 75,71 - 49,52 + 28,10 - 54,29 give 0,00. The day rate has six
        // decimals in the first line and five in the people's lines.
        QCOMPARE(
            ErklaerungsSeite(drucker),
            QStringList({
                QStringLiteral("[neue Seite]"),
                Normal,
                Normal,
                Fett + QStringLiteral("  So kommt die Abrechnung zustande"),
                Fett + Trenner,
                Fett,
                Normal + QStringLiteral("  Tagessatz: 260,00 Gesamtsumme / 105 "
                                        "Anwesenheitstage = 2,476190"),
                Normal + QStringLiteral("  pro Tag und Kopf"),
                Normal,
                // The people's lines hang, so that each stands out.
                Normal + QStringLiteral(
                             "  A: 30 Anwesenheitstage × 2,47619 = 74,29; ausgegeben 150,00;"),
                Normal + QStringLiteral("    Fehlbetrag 75,71"),
                Normal +
                    QStringLiteral("  B: 20 Anwesenheitstage × 2,47619 = 49,52; ausgegeben 0,00;"),
                Normal + QStringLiteral("    Fehlbetrag -49,52"),
                Normal +
                    QStringLiteral("  C: 25 Anwesenheitstage × 2,47619 = 61,90; ausgegeben 90,00;"),
                Normal + QStringLiteral("    Fehlbetrag 28,10"),
                Normal +
                    QStringLiteral("  D: 30 Anwesenheitstage × 2,47619 = 74,29; ausgegeben 20,00;"),
                Normal + QStringLiteral("    Fehlbetrag -54,29"),
                Normal,
                Normal +
                    QStringLiteral("  Summe der Ausgaben 260,00 = Summe der Anteile 260,00; die"),
                Normal + QStringLiteral("  Fehlbeträge zusammen: 0,00"),
                Normal,
                Normal + QStringLiteral(
                             "  So entsteht der Vorschlag: Wer am meisten zurückbekommt, wird"),
                Normal + QStringLiteral(
                             "  zuerst bezahlt, und zwar von dem, der am wenigsten schuldet;"),
                Normal + QStringLiteral(
                             "  jede Zahlung gleicht einen der beiden ganz aus, bis keiner mehr"),
                Normal + QStringLiteral("  etwas schuldet oder zurückbekommt."),
                Normal,
                // Every payment of this proposal matches the shortfalls shown.
                Normal + QStringLiteral("  Alle Zahlungen stimmen auf den Cent mit den gezeigten"),
                Normal + QStringLiteral("  Fehlbeträgen überein."),
            }));
        // Nothing follows it: the report ends with the page.
        QCOMPARE(drucker.Beschreibung().size(), bericht.size() + ErklaerungsSeite(drucker).size());
        // The additional page belongs to the same job, so the channel is still closed just once,
        // after the last page.
        QCOMPARE(drucker.Aufrufe.count(QStringLiteral("KanalSchliessen")), 1);
    }

    // With fewer than two people the explanation has no person lines, and the report no page
    // for it.
    void keineErklaerungOhneZweiLeute()
    {
        // The explanation is not empty here: its Verfahren holds the text about too few people.
        // The page must stay away all the same, so its presence cannot be decided by that field
        // being filled.
        const TBericht bericht = AbrechnungsBericht({{QStringLiteral("Anna"), 10, 0}});
        QCOMPARE(bericht.Erklaerung.Verfahren, ZuWenigLeuteText);
        TAufzeichnungsDrucker drucker;
        BerichtSchreiben(drucker, bericht, QDate(2025, 12, 5), Deutsch());
        // The page count and the missing NeueSeite call check the same thing from two sides: no
        // second page with lines on it, and no break asked for.
        QCOMPARE(drucker.Seiten().size(), 1);
        QVERIFY(!drucker.Aufrufe.contains(QStringLiteral("NeueSeite")));
    }

    // The explanation comes between the report and the transfer slips, each on its own page.
    void erklaerungVorDenUeberweisungen()
    {
        // The same report without the explanation serves as reference for the first and the last
        // page.
        TAufzeichnungsDrucker nurScheine;
        BerichtSchreiben(nurScheine, BerichtMitUeberweisungen(), QDate(2025, 12, 5), Deutsch());
        TBericht bericht = BerichtMitUeberweisungen();
        // The explanation is borrowed from another settlement. Its figures do not fit this report,
        // which does not matter, since the test looks at the order of the pages and not at the
        // sums.
        bericht.Erklaerung = Rechenbeispiel().Erklaerung;
        TAufzeichnungsDrucker drucker;
        BerichtSchreiben(drucker, bericht, QDate(2025, 12, 5), Deutsch());

        const QList<QStringList> seiten = drucker.Seiten();
        QCOMPARE(seiten.size(), 3);
        // value() gives an empty page where the reference has none, so a missing page shows as a
        // failed comparison instead of an access beyond the list.
        QCOMPARE(seiten[0], nurScheine.Seiten().value(0));
        // Index 2 is the title, because the page opens with two empty lines.
        QCOMPARE(seiten[1].value(2), QStringLiteral("  So kommt die Abrechnung zustande"));
        QCOMPARE(seiten[2], nurScheine.Seiten().value(1));
        // In the same fonts too.
        const QStringList zeilen = drucker.Beschreibung();
        const QStringList scheine = nurScheine.Beschreibung();
        // Seiten compares texts alone, so the fonts are compared through Beschreibung. The slips
        // follow the last break in the full printout, but the first and only one in the reference.
        QCOMPARE(zeilen.mid(zeilen.lastIndexOf(QStringLiteral("[neue Seite]"))),
                 scheine.mid(scheine.indexOf(QStringLiteral("[neue Seite]"))));
    }

    // Thirds of ten: each debtor pays 3,33, so Anna gets 6,66 where her shortfall shows 6,67.
    // The page says so in place of the line that all payments match.
    void centUnterschied()
    {
        // The share is 10 / 3 = 3,33 for each of the three. Anna's shortfall is 10 - 3,33 = 6,67,
        // while the two payments of 3,33 bring her 6,66, which leaves the cent the page has to
        // name.
        TAufzeichnungsDrucker drucker;
        const TBericht bericht = AbrechnungsBericht({{QStringLiteral("Anna"), 10, 0},
                                                     {QStringLiteral("Bert"), 0, 0},
                                                     {QStringLiteral("Carla"), 0, 0}});
        // Bert and Carla owe the same amount. The expected list also pins the order for such a
        // tie: Carla, who stands later in the list, pays first.
        QCOMPARE(bericht.Geldwechsel, QStringList({"Carla -> Anna: 3,33", "Bert -> Anna: 3,33"}));
        BerichtSchreiben(drucker, bericht, QDate(2025, 12, 5), Deutsch());
        const QStringList seite = ErklaerungsSeite(drucker);
        // The note is the last thing on the page: an empty line, then the sentence, wrapped with
        // the deeper indent of a continued line.
        QCOMPARE(seite.mid(seite.size() - 3),
                 QStringList({
                     Normal,
                     Normal + QStringLiteral(
                                  "  Anna bekommt laut Vorschlag 6,66, der Fehlbetrag zeigt 6,67"),
                     Normal + QStringLiteral("    (0,01 Unterschied durch Rundung)."),
                 }));
        // Just the first 20 characters are searched for. The whole sentence is broken over two
        // lines when printed, so a search for it would find nothing even if it were there.
        QVERIFY(!drucker.Texte().join(u'\n').contains(CentStimmenText.left(20)));
    }

    // A name wider than the name column: every line of the page stays within the report's width
    // and breaks between words, so that each number stands whole on one line; the words come in
    // the order of the explanation.
    void langerNameInDerErklaerung()
    {
        // The name has 50 characters. With the indent of two and ": 30" the line reaches 56, and "
        // Anwesenheitstage" would bring it to 73, beyond the width of 65, so the line has to break
        // right after the number.
        const QString name = QStringLiteral("Maximiliane-Charlotte von Hohenzollern-Sigmaringen");
        const TBericht bericht = AbrechnungsBericht({{QStringLiteral("Anna"), 59.03, 0},
                                                     {QStringLiteral("Jörg"), 0, 4},
                                                     {name, 153.49, 0}});
        TAufzeichnungsDrucker drucker;
        BerichtSchreiben(drucker, bericht, QDate(2025, 12, 5), Deutsch());
        const QStringList seite = drucker.Seiten().value(1);
        // The expected words are taken from the explanation itself, paragraph by paragraph in
        // printing order. When there is no note about a cent, the sentence that all payments match
        // takes its place, as on the page.
        QStringList erwartet;
        for (const QString& absatz :
             QStringList{ErklaerungTitel, bericht.Erklaerung.Tagessatz} +
                 bericht.Erklaerung.Personen +
                 QStringList{bericht.Erklaerung.Summen, bericht.Erklaerung.Verfahren} +
                 (bericht.Erklaerung.Cent.isEmpty() ? QStringList{CentStimmenText}
                                                    : bericht.Erklaerung.Cent))
            erwartet += absatz.split(u' ');
        // Joining the words of the printed lines undoes the wrapping: indents and empty lines
        // vanish, and the rule under the title is skipped because it is no part of the
        // explanation. A number split over two lines would give two words and fail the comparison.
        QStringList gedruckt;
        for (const QString& zeile : seite) {
            QVERIFY2(zeile.size() <= BerichtBreite, qPrintable(zeile));
            if (!zeile.startsWith(QStringLiteral("  --")))
                gedruckt += zeile.split(u' ', Qt::SkipEmptyParts);
        }
        QCOMPARE(gedruckt, erwartet);

        // Her line goes on, indented below its beginning.
        const qsizetype zeile = seite.indexOf(QStringLiteral("  ") + name + QStringLiteral(": 30"));
        // indexOf gives -1 when the line is not found, and the lines after it would then be read
        // from the top of the page.
        QVERIFY(zeile > 0);
        // The rate is 212,52 / 86 days = 2,471, the share for 30 days 74,13, and 153,49 - 74,13 =
        // 79,36. The continued lines are indented by four blanks instead of two.
        QCOMPARE(seite.mid(zeile + 1, 2),
                 QStringList({"    Anwesenheitstage × 2,471 = 74,13; ausgegeben 153,49;",
                              "    Fehlbetrag 79,36"}));
    }

    // Qt Test runs umbrechen once for each row added here. A row gives the text and the lines
    // expected from it.
    void umbrechen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("zeilen");
        // Fifty characters without a blank form a single word, which leaves little room on the
        // line and so puts the break at a known place.
        const QString fuenfzig = QString(50, u'x');

        QTest::newRow("a text that fits stays one line")
            << QStringLiteral("Anna: 30 Tage") << QStringList{"  Anna: 30 Tage"};
        // Two blanks, 50 characters, one blank and 12 characters make 65, which still fits. The
        // next row has 13 characters at the end, makes 66 and breaks.
        QTest::newRow("a line of exactly the report's width")
            << fuenfzig + QStringLiteral(" 1234567,8912")
            << QStringList{"  " + fuenfzig + " 1234567,8912"};
        QTest::newRow("one character more moves the last word on")
            << fuenfzig + QStringLiteral(" 1234567,89123")
            << QStringList{"  " + fuenfzig, "    1234567,89123"};
        // A word is not cut, even if it is too wide: the line of 4 + 70 = 74 characters is longer
        // than the report's width. The word after it starts a new line.
        QTest::newRow("a word wider than a line stands on its own")
            << QStringLiteral("Anna ") + QString(70, u'y') + QStringLiteral(" zahlt")
            << QStringList{"  Anna", "    " + QString(70, u'y'), "    zahlt"};
        // The two blanks between the first names and the three before the "B" stay, since they lie
        // within a line. The blank at the break is dropped. The second line has 4 + 55 + 3 + 1 =
        // 63 characters, so the "B" still fits.
        QTest::newRow("blanks within a line stay, at a break they go")
            << QStringLiteral("Anna  Maria ") + fuenfzig + QStringLiteral("xxxxx   B")
            << QStringList{"  Anna  Maria", "    " + fuenfzig + "xxxxx   B"};
        // An empty text gives one line and not an empty list, so a caller gets at least the
        // indent.
        QTest::newRow("the empty text gives the indent alone") << QString() << QStringList{"  "};
    }

    void umbrechen()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, zeilen);
        // The second argument is the indent of the first line, the third that of the lines
        // continuing it.
        QCOMPARE(Umbrechen(text, QStringLiteral("  "), QStringLiteral("    ")), zeilen);
    }

    // The full width is 2 blanks for the indent, 30 characters for the name and three cells of 10,
    // with a blank before each of the three: 2 + 30 + 3 × 11 = 65.
    void tabellenZeile_data()
    {
        QTest::addColumn<QStringList>("zellen");
        QTest::addColumn<QString>("zeile");

        QTest::newRow("cells within their widths are padded to 65 characters")
            << QStringList{"Anna", "120,00", "75,00", "45,00"}
            << QStringLiteral("  Anna                           120,00     75,00      45,00     ");
        // With cells that are full, one blank still separates neighbours, so the columns cannot
        // run into each other.
        QTest::newRow("cells that fill their widths exactly")
            << QStringList{"Abcdefghijklmnopqrstuvwxyz1234", "1234567,89", "-234567,89",
                           "1,23457E6 "}
            << QStringLiteral("  Abcdefghijklmnopqrstuvwxyz1234 1234567,89 -234567,89 1,23457E6 ");
        // Cells are padded but not cut. The name has 35 characters, so the amounts start 5 places
        // further right and the line grows to 70.
        QTest::newRow("name longer than 30 characters shifts the amounts right")
            << QStringList{"Maximiliane Alexandra von Hohenberg", "120,00", "75,00", "45,00"}
            << QStringLiteral(
                   "  Maximiliane Alexandra von Hohenberg 120,00     75,00      45,00     ");
        // The amount has 12 characters in a cell of 10, so the two cells after it move by 2 places
        // while the ones before keep theirs.
        QTest::newRow("long amount shifts only the cells after it")
            << QStringList{"Anna", "1,23456789E7", "75,00", "45,00"}
            << QStringLiteral(
                   "  Anna                           1,23456789E7 75,00      45,00     ");
        QTest::newRow("empty cells keep the full width")
            << QStringList{"", "", "", ""} << QString(65, u' ');
    }

    void tabellenZeile()
    {
        QFETCH(QStringList, zellen);
        QFETCH(QString, zeile);
        QCOMPARE(TabellenZeile(zellen), zeile);
    }

    // Rows are printed in the order of Tabelle. Row 0 is the heading, so the person inserted at 1
    // must come out directly below it, before Anna, and is not sorted by name.
    void tabelleInGridReihenfolge()
    {
        TBericht bericht = BeispielBericht();
        bericht.Tabelle.insert(1, {QStringLiteral("Maximiliane Alexandra von Hohenberg"),
                                   QStringLiteral("0,00"), QStringLiteral("75,00"),
                                   QStringLiteral("-75,00")});
        TAufzeichnungsDrucker drucker;
        BerichtSchreiben(drucker, bericht, QDate(2025, 12, 5), Deutsch());

        const QStringList texte = drucker.Texte();
        // Five lines come before the table: two empty ones, the title, the rule and an empty one.
        // Five more cover the heading, the three people and the rule that ends the table.
        QCOMPARE(texte.mid(5, 5),
                 QStringList({
                     "  Name                           Ausgaben   Sollte     Fehlbetrag",
                     "  Maximiliane Alexandra von Hohenberg 0,00       75,00      -75,00    ",
                     "  Anna                           120,00     75,00      45,00     ",
                     "  Bert                           30,00      75,00      -45,00    ",
                     Trenner,
                 }));
    }

    void geldwechselJedeZeileEinzeln()
    {
        TBericht bericht = BeispielBericht();
        // The lines come as the window hands them over, a wrapped proposal line already as its
        // two pieces (the window's test of the print button checks the wrapping): each is
        // printed as it comes, indented, on a line of its own.
        bericht.Geldwechsel = {QStringLiteral("Maximiliane Alexandra -> "),
                               QStringLiteral("Bert: 1234,56"),
                               QStringLiteral("Bert -> Anna: 45,00")};
        // The pieces are neither joined nor trimmed: the blank after "->" at the end of the first
        // one must still be there in the printed line.
        TAufzeichnungsDrucker drucker;
        BerichtSchreiben(drucker, bericht, QDate(2025, 12, 5), Deutsch());

        const QStringList texte = drucker.Texte();
        const qsizetype kopf =
            texte.indexOf(QStringLiteral("  So könnte man das Geld austauschen:"));
        // Makes sure the heading was found, because the lines compared next are counted from it.
        QVERIFY(kopf > 0);
        QCOMPARE(texte.mid(kopf + 1, 6), QStringList({
                                             "",
                                             "  Maximiliane Alexandra -> ",
                                             "  Bert: 1234,56",
                                             "  Bert -> Anna: 45,00",
                                             "",
                                             Trenner,
                                         }));
    }

    // The closing line takes one of four fonts by a fixed order of preference, not by the order of
    // the printer's list: Bard wins although Freak stands before it. Arial is used when none of
    // the four is there.
    void schlussSchrift_data()
    {
        QTest::addColumn<QStringList>("schriften");
        QTest::addColumn<QString>("schrift");

        QTest::newRow("Bard and Freak present, Kids missing")
            << QStringList{"DejaVu Sans", "Freak", "Bard"} << "Bard";
        QTest::newRow("none of the four present")
            << QStringList{"Liberation Sans", "Courier New"} << "Arial";
        QTest::newRow("empty font list") << QStringList{} << "Arial";
        // The font is set in the program's own spelling, CosmicTwo, and not as the printer's list
        // writes it.
        QTest::newRow("letter case ignored") << QStringList{"FREAK", "cosmictwo"} << "CosmicTwo";
        // The match stands at index 0, which must count as found and must not be taken for a miss.
        QTest::newRow("first entry of the list counts")
            << QStringList{"Freak", "DejaVu Sans"} << "Freak";
        QTest::newRow("Kids goes before the others wherever it stands")
            << QStringList{"Freak", "CosmicTwo", "Bard", "Kids"} << "Kids";
        // Names are compared as a whole. A search for a part of the name would take Kidsfont for
        // Kids.
        QTest::newRow("names that only contain one of the four do not count")
            << QStringList{"Kidsfont", "Bardic", "Freaky"} << "Arial";
    }

    void schlussSchrift()
    {
        QFETCH(QStringList, schriften);
        QFETCH(QString, schrift);

        TAufzeichnungsDrucker drucker;
        drucker.SchriftListe = schriften;
        BerichtSchreiben(drucker, BeispielBericht(), QDate(2025, 12, 5), Deutsch());

        // The closing line is the last line of the last job. It is made of two pieces in the same
        // font: two blanks in size 12, then the text in size 10.
        const TAufzeichnungsDrucker::TZeile schluss = drucker.Auftraege.last().last();
        QCOMPARE(schluss.Stuecke.size(), 2);
        QCOMPARE(schluss.Stuecke[0].Text, QStringLiteral("  "));
        QCOMPARE(schluss.Stuecke[0].Schrift, (TAufzeichnungsDrucker::TSchrift{schrift, 12, false}));
        QCOMPARE(schluss.Stuecke[1].Schrift, (TAufzeichnungsDrucker::TSchrift{schrift, 10, false}));
        // Everything before the closing line stays in Courier New.
        const QStringList zeilen = drucker.Beschreibung();
        // The line before the last is the empty one after the rule. It shows that the font changes
        // no earlier than the closing line itself.
        QCOMPARE(zeilen[zeilen.size() - 2], Normal);
    }

    // The day has two digits, so the 5th is printed as 05. The month name comes from the locale,
    // while the rest of the sentence and the order of its parts stay as they are in German.
    void schlussDatum_data()
    {
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("datum");

        QTest::newRow("day before the 10th with a leading zero")
            << QDate(2025, 12, 5) << Deutsch() << "05. Dezember 2025";
        QTest::newRow("last day of a month")
            << QDate(2026, 1, 31) << Deutsch() << "31. Januar 2026";
        QTest::newRow("month name with umlaut")
            << QDate(2024, 3, 1) << Deutsch() << "01. März 2024";
        QTest::newRow("month name of the user's locale")
            << QDate(2025, 12, 5) << QLocale(QLocale::English, QLocale::UnitedStates)
            << "05. December 2025";
    }

    void schlussDatum()
    {
        QFETCH(QDate, heute);
        QFETCH(QLocale, locale);
        QFETCH(QString, datum);

        TAufzeichnungsDrucker drucker;
        BerichtSchreiben(drucker, BeispielBericht(), heute, locale);
        // Four blanks precede the text: two from the piece in the larger size and two that begin
        // the text itself.
        QCOMPARE(drucker.Texte().last(), "    Erstellt mit \"Quendal 1.1\" am " + datum);
    }

    // The slips follow the report, which stays as it is, on a page of their own.
    void ueberweisungsSeite()
    {
        // The report without slips is the reference; its lines must come first and unchanged, the
        // closing line included.
        TAufzeichnungsDrucker ohne;
        BerichtSchreiben(ohne, BeispielBericht(), QDate(2025, 12, 5), Deutsch());
        TAufzeichnungsDrucker drucker;
        const TBericht bericht = BerichtMitUeberweisungen();
        BerichtSchreiben(drucker, bericht, QDate(2025, 12, 5), Deutsch());

        const QStringList nurBericht = ohne.Beschreibung();
        QCOMPARE(drucker.Beschreibung().mid(0, nurBericht.size()), nurBericht);
        // The slip with a code is recorded as a single line: the code 35 mm wide with six lines of
        // text beside it, joined by " / ". The placeholder takes the side length of the code,
        // computed below from the same contents.
        const QString block = QStringLiteral(
            "[Courier New 12]  [Code %1 35 mm, Courier New 12]Bert -> Anna: 45,00 / "
            "Kontoinhaber     : Anna Berger / IBAN             : DE89 3704 0044 0532 0130 00 / "
            "Betrag           : 45,00 EUR / Verwendungszweck : Abrechnung für November 2025, Bert");
        // The picture is made from the slip's contents here, so the test does not depend on a
        // fixed size of the code.
        const TCodeBild code = QrCodeBild(bericht.Ueberweisungen[0].GiroCode);
        const QStringList erwartet = {
            QStringLiteral("[neue Seite]"),
            Normal,
            Normal,
            Fett + QStringLiteral("  Überweisungen"),
            Fett + Trenner,
            Fett,
            Normal + QStringLiteral("  Die Banking-App füllt die Überweisung aus, wenn sie den"),
            Normal + QStringLiteral("  GiroCode scannt (Foto- oder QR-Überweisung)."),
            Normal,
            block.arg(code.Seite),
            Normal,
            Normal + QStringLiteral("  Dora -> Carla: 10,00"),
            Normal + QStringLiteral("  keine Bankverbindung hinterlegt"),
            Normal,
            Normal + QStringLiteral("  Dora -> Anna: 1000000000,00"),
            Normal + QStringLiteral("  Kontoinhaber     : Anna Berger"),
            Normal + QStringLiteral("  IBAN             : DE89 3704 0044 0532 0130 00"),
            Normal + QStringLiteral("  Betrag           : 1000000000,00 EUR"),
            Normal + QStringLiteral("  Verwendungszweck : Abrechnung für November 2025, Dora"),
            Normal + QStringLiteral("  Für diesen Betrag gibt es keinen GiroCode."),
            Normal,
        };
        // Takes everything after the report, so the slips must end the printout: a second closing
        // line would fail here. Dora's payment to Carla gets the hint about the missing bank
        // account, her payment to Anna the full details and the hint that there is no code for
        // this amount.
        QCOMPARE(drucker.Beschreibung().mid(nurBericht.size()), erwartet);
        // The code drawn is the one of the slip's contents.
        const TAufzeichnungsDrucker::TZeile& zeile = drucker.Auftraege[0][nurBericht.size() + 9];
        // The description shows no more of the code than its size, so the picture itself is
        // compared. Index 9 counts from the page break, which takes an entry of its own, to the
        // line with the code.
        QCOMPARE(zeile.Code, code);
        QCOMPARE(drucker.Aufrufe.count(QStringLiteral("KanalSchliessen")), 1);
    }

    // The printer keeps its font from one report to the next. After the first one it still has the
    // small closing font, so the second must set its font anew before its first line.
    void zweimalDruckenGibtDenselbenBericht()
    {
        TAufzeichnungsDrucker drucker;
        drucker.SchriftListe = {QStringLiteral("Kids")};
        BerichtSchreiben(drucker, BeispielBericht(), QDate(2025, 12, 5), Deutsch());
        const QStringList erster = drucker.Beschreibung();
        // Shows that the first report really leaves another font behind; without that the second
        // printing would prove nothing.
        QCOMPARE(drucker.Schrift(), (TAufzeichnungsDrucker::TSchrift{"Kids", 10, false}));

        BerichtSchreiben(drucker, BeispielBericht(), QDate(2025, 12, 5), Deutsch());
        QCOMPARE(drucker.Auftraege.size(), 2);
        QCOMPARE(drucker.Beschreibung(), erster);
        QCOMPARE(erster[0], Normal);
        QVERIFY(erster[2].startsWith(Fett));
    }

    // A failure before the channel opens goes to the caller with its own message. The recorded
    // calls end at Hochformat: the channel is neither opened nor closed, and no job comes into
    // being.
    void keinDrucker()
    {
        TAufzeichnungsDrucker drucker;
        drucker.FehlschlagenBei(QStringLiteral("Hochformat"), 1,
                                QStringLiteral("Es ist kein Drucker eingerichtet."));

        QCOMPARE(Fehlermeldung([&] {
                     BerichtSchreiben(drucker, BeispielBericht(), QDate(2025, 12, 5), Deutsch());
                 }),
                 QStringLiteral("Es ist kein Drucker eingerichtet."));
        QCOMPARE(drucker.Aufrufe,
                 QStringList({"SchriftName", "SchriftGroesse", "SchriftFett", "Hochformat"}));
        QVERIFY(drucker.Auftraege.isEmpty());
    }

    // A row names the call that fails and which occurrence of it. The line counts follow from the
    // plain report, where empty lines end without a Schreiben: the first Schreiben is the title
    // after 2 lines, the fifth is Bert's row after 7.
    void fehlerImKanalSchliesstIhn_data()
    {
        QTest::addColumn<QString>("aufruf");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<int>(
            "gezeichnet"); // lines printed: those drawn before the error and what the close draws

        QTest::newRow("opening the channel fails") << "KanalOeffnen" << 1 << 0;
        QTest::newRow("the first line end fails") << "ZeileEnde" << 1 << 0;
        QTest::newRow("writing the title fails") << "Schreiben" << 1 << 2;
        QTest::newRow("writing the second table row fails") << "Schreiben" << 5 << 7;
        QTest::newRow("choosing the closing font fails") << "SchriftName" << 2 << 23;
        QTest::newRow("flushing the two blanks fails") << "Leeren" << 1 << 24;
        QTest::newRow("flushing the closing text fails") << "Leeren" << 2 << 24;
    }

    // Once opening the channel has been tried, a failure must lead to exactly one close, even when
    // the opening itself is what failed. The caller still gets the message of the original error.
    void fehlerImKanalSchliesstIhn()
    {
        QFETCH(QString, aufruf);
        QFETCH(int, nummer);
        QFETCH(int, gezeichnet);

        TAufzeichnungsDrucker drucker;
        drucker.FehlschlagenBei(aufruf, nummer);
        QCOMPARE(Fehlermeldung([&] {
                     BerichtSchreiben(drucker, BeispielBericht(), QDate(2025, 12, 5), Deutsch());
                 }),
                 TAufzeichnungsDrucker::FehlerText(aufruf, nummer));

        // The report stops at the failing call, and the close comes right after it.
        QCOMPARE(drucker.Aufrufe.mid(drucker.Aufrufe.size() - 2),
                 QStringList({aufruf, "KanalSchliessen"}));
        // The failing call is neither repeated nor made again later: its count stays at the number
        // at which it failed.
        QCOMPARE(drucker.Aufrufe.count(aufruf), nummer);
        QVERIFY(!drucker.KanalOffen());
        // What was drawn up to the error stays printed.
        QCOMPARE(drucker.Auftraege.value(0).size(), gezeichnet);
    }

    // Two cases: a failing close is an error of its own when the report went through, but must not
    // replace an error that came before it.
    void fehlerBeimSchliessen()
    {
        // A failing close of a report that went through is reported.
        TAufzeichnungsDrucker drucker;
        drucker.FehlschlagenBei(QStringLiteral("KanalSchliessen"));
        QCOMPARE(Fehlermeldung([&] {
                     BerichtSchreiben(drucker, BeispielBericht(), QDate(2025, 12, 5), Deutsch());
                 }),
                 TAufzeichnungsDrucker::FehlerText(QStringLiteral("KanalSchliessen"), 1));
        // The failed close is not tried a second time, although it is an error inside the
        // printing.
        QCOMPARE(drucker.Aufrufe.count(QStringLiteral("KanalSchliessen")), 1);

        // When the close after an error fails as well, the user learns of the first error.
        TAufzeichnungsDrucker zweimal;
        // Both the third Schreiben and the close after it fail. The close must still be attempted,
        // as the last recorded call shows.
        zweimal.FehlschlagenBei(QStringLiteral("Schreiben"), 3);
        zweimal.FehlschlagenBei(QStringLiteral("KanalSchliessen"));
        QCOMPARE(Fehlermeldung([&] {
                     BerichtSchreiben(zweimal, BeispielBericht(), QDate(2025, 12, 5), Deutsch());
                 }),
                 TAufzeichnungsDrucker::FehlerText(QStringLiteral("Schreiben"), 3));
        QCOMPARE(zweimal.Aufrufe.last(), QStringLiteral("KanalSchliessen"));
    }
};

// The recording printer needs neither a window system nor a real printer, so a main function
// without a GUI application is enough. The class with Q_OBJECT is defined in a source file, which
// is why the generated moc file is included after it.
QTEST_GUILESS_MAIN(TestBericht)
#include "tst_bericht.moc"
