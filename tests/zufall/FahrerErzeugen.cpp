// The random actions: which action suits the window as it stands, with what weight, and the
// keys, characters, texts and names they are drawn from.
#include "ZufallsFahrer.h"

#include "FahrerIntern.h"
#include "Fensterprobe.h"
#include "NamenListe.h"
#include "PruefungBank.h"

#include "DatumsWahl.h"
#include "SortierteListe.h"
#include "StringGrid.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QTabWidget>
#include <QUndoStack>

#include <functional>
#include <vector>

using namespace FahrerIntern;

namespace {

// A list from texts with weights: every text as often as its weight.
QStringList Gewichtet(std::initializer_list<std::pair<const char*, int>> eintraege)
{
    // Repeating a text is what gives it its weight: a draw that takes one entry of the list evenly
    // meets each text in proportion to its copies. {"Up", 6} beside {"Left", 3} gives nine
    // entries, six of them "Up".
    QStringList liste;
    for (const auto& [text, gewicht] : eintraege) {
        // A weight of 0 adds nothing, so an entry can be switched off that way; a table still
        // needs one positive weight to leave something to draw from.
        for (int i = 0; i < gewicht; ++i)
            liste.append(QString::fromUtf8(text));
    }
    return liste;
}

// Keys for the amounts grid, and also for a focus that Erzeugen assigns to none of its known
// fields, so a key here must make sense as a key press anywhere in the window.
const QStringList& RasterTasten()
{
    // Built at the first call and kept for the program's life, which is why a reference can be
    // returned; the other tables here work the same way. The weights sum to 69, so "Down" is drawn
    // 8 times in 69.
    static const QStringList tasten = Gewichtet(
        {{"Up", 6},       {"Down", 8},      {"Left", 3},          {"Right", 4},       {"Enter", 4},
         {"Return", 5},   {"Delete", 4},    {"Backspace", 5},     {"F2", 4},          {"Escape", 3},
         {"Tab", 2},      {"Backtab", 1},   {"Home", 1},          {"End", 1},         {"PageUp", 1},
         {"PageDown", 1}, {"Ctrl+A", 1},    {"Ctrl+X", 1},        {"Ctrl+V", 1},      {"Ctrl+Z", 3},
         {"Ctrl+Y", 2},   {"Ctrl+Home", 1}, {"Ctrl+End", 1},      {"Shift+Left", 1},  {"Insert", 1},
         {"Space", 1},    {"Ctrl+Tab", 1},  {"Ctrl+PageDown", 1}, {"Ctrl+Shift+Z", 1}});
    return tasten;
}

// Keys for the text field of the days. Backspace has 6 of the 22 entries, since characters are
// typed there far more often than keys are pressed, and without it the text would mostly grow.
const QStringList& FeldTasten()
{
    static const QStringList tasten = Gewichtet({{"Backspace", 6},
                                                 {"Delete", 2},
                                                 {"Left", 2},
                                                 {"Right", 1},
                                                 {"Home", 1},
                                                 {"End", 1},
                                                 {"Ctrl+A", 2},
                                                 {"Ctrl+Z", 2},
                                                 {"Ctrl+Y", 1},
                                                 {"Ctrl+X", 1},
                                                 {"Tab", 1},
                                                 {"Return", 1},
                                                 {"Escape", 1}});
    return tasten;
}

// Keys for the two date fields. Alt+Down and F4 are the usual keys for opening a drop-down; if one
// opens, the next call of Erzeugen finds it as the active popup and mostly draws from the popup
// tables.
const QStringList& DatumsTasten()
{
    static const QStringList tasten = Gewichtet({{"Up", 5},
                                                 {"Down", 5},
                                                 {"Left", 2},
                                                 {"Right", 2},
                                                 {"PageUp", 2},
                                                 {"PageDown", 2},
                                                 {"Tab", 1},
                                                 {"Backtab", 1},
                                                 {"Return", 2},
                                                 {"Backspace", 2},
                                                 {"Delete", 1},
                                                 {"Home", 1},
                                                 {"End", 1},
                                                 {"Alt+Down", 1},
                                                 {"F4", 1}});
    return tasten;
}

// Keys for a popup that holds a calendar. Return and Escape, the usual keys for leaving one, have
// 5 of the 25 entries, so a calendar seldom stays open for long.
const QStringList& KalenderTasten()
{
    static const QStringList tasten = Gewichtet({{"Up", 3},
                                                 {"Down", 3},
                                                 {"Left", 3},
                                                 {"Right", 3},
                                                 {"PageUp", 2},
                                                 {"PageDown", 2},
                                                 {"Home", 1},
                                                 {"End", 1},
                                                 {"Return", 3},
                                                 {"Escape", 2},
                                                 {"Ctrl+Home", 1},
                                                 {"Tab", 1}});
    return tasten;
}

// Serves two places in Erzeugen: popups without a calendar, and the two lists of names when one of
// them has the focus. A change of weight therefore shifts both.
const QStringList& ListenTasten()
{
    static const QStringList tasten = Gewichtet({{"Up", 4},
                                                 {"Down", 4},
                                                 {"Home", 1},
                                                 {"End", 1},
                                                 {"PageUp", 1},
                                                 {"PageDown", 1},
                                                 {"Return", 2},
                                                 {"Escape", 2},
                                                 {"Space", 1},
                                                 {"Tab", 1}});
    return tasten;
}

// One character per key press. The comma is the most frequent entry, so decimal amounts come
// about, and second commas too. U+1F600 takes two UTF-16 units in a QString, so the text of a
// "Zeichen" action must not be cut down to its first QChar.
const QStringList& Betragszeichen()
{
    static const QStringList zeichen = Gewichtet(
        {{"0", 4}, {"1", 5}, {"2", 4},      {"3", 3},          {"4", 3}, {"5", 4}, {"6", 2},
         {"7", 2}, {"8", 2}, {"9", 3},      {",", 8},          {".", 2}, {"-", 4}, {"+", 2},
         {"e", 2}, {"E", 1}, {" ", 2},      {"a", 1},          {"x", 1}, {"Q", 1}, {"#", 2},
         {"*", 2}, {"ä", 1}, {"ö", 1},      {"ü", 1},          {"ß", 1}, {"Ä", 1}, {"€", 2},
         {"é", 1}, {"Ł", 1}, {"\u00a0", 1}, {"\U0001F600", 1}, {"$", 1}, {"'", 1}});
    return zeichen;
}

// x, X and $ can open a hexadecimal number, as in the whole texts of Fehltagstexte, with a and F
// as digits of it. The signs weigh as much as a digit, so one also lands in the middle of a
// number.
const QStringList& Fehltagszeichen()
{
    static const QStringList zeichen = Gewichtet({{"0", 3},
                                                  {"1", 4},
                                                  {"2", 3},
                                                  {"3", 2},
                                                  {"5", 2},
                                                  {"7", 1},
                                                  {"9", 3},
                                                  {"-", 3},
                                                  {"+", 2},
                                                  {"x", 1},
                                                  {"X", 1},
                                                  {"$", 1},
                                                  {"a", 1},
                                                  {"F", 1},
                                                  {" ", 1},
                                                  {",", 1},
                                                  {"ü", 1},
                                                  {"#", 1}});
    return zeichen;
}

// Freely drawn digits also make values out of range, such as day 39 or month 19; the "a" is a
// character that no numeric date has.
const QStringList& Datumszeichen()
{
    static const QStringList zeichen =
        Gewichtet({{"0", 3}, {"1", 4}, {"2", 4}, {"3", 2}, {"9", 2}, {".", 2}, {"5", 1}, {"a", 1}});
    return zeichen;
}

// Unlike the tables of characters, this one has texts of several characters for one action: "12",
// "ab", and "e" with a combining acute, which shows as one letter but is two code points. The
// empty text is a case of its own.
const QStringList& Eingabetexte()
{
    static const QStringList texte = Gewichtet({{"é", 3},
                                                {"ü", 2},
                                                {"€", 2},
                                                {"ñ", 1},
                                                {"ę", 1},
                                                {"5", 2},
                                                {",", 1},
                                                {"12", 1},
                                                {"ab", 1},
                                                {"\U0001F600", 1},
                                                {"#", 1},
                                                {"ẞ", 1},
                                                {"e\u0301", 1},
                                                {"ł", 1},
                                                {"", 1}});
    return texte;
}

// Pieces that Einfuegetext joins, so each matters alone and beside the others. Some lie at the
// edges of a double, whose largest value is about 1.797e308: "9,99e307" fits, but two such amounts
// add up to 1.998e308 and overflow. "4,9e-324" is about the smallest double above zero, and
// "12345678901234567890" exceeds a signed 64-bit integer.
const QStringList& Einfuegestuecke()
{
    static const QStringList stuecke = Gewichtet({{"12,50", 4},
                                                  {"3", 3},
                                                  {"0", 1},
                                                  {",", 1},
                                                  {"-7,25", 2},
                                                  {"1e308", 2},
                                                  {"-1,7e308", 1},
                                                  {"9,99e307", 2},
                                                  {"1e-320", 1},
                                                  {"4,9e-324", 1},
                                                  {" 8 ", 1},
                                                  {" -", 1},
                                                  {"1.5", 1},
                                                  {"abc", 1},
                                                  {"Brot", 2},
                                                  {"Milch und Eier", 1},
                                                  {"\n", 2},
                                                  {"\r\n", 1},
                                                  {"\t", 1},
                                                  {"#", 1},
                                                  {"*", 1},
                                                  {"€", 1},
                                                  {"Łódź", 1},
                                                  {"\U0001F600", 1},
                                                  {"\u0001", 1},
                                                  {"12345678901234567890", 1},
                                                  {"0,000000000000001", 1},
                                                  {"1E", 1},
                                                  {"+,5e+3", 1},
                                                  {"", 1}});
    return stuecke;
}

// Each letter of the alphabet below is a single UTF-16 unit, so the result's size() is exactly
// laenge; the callers that aim at a length limit rely on that. A length of 0 gives an empty text.
QString LangerText(TZufall& zufall, int laenge)
{
    // The letters, umlauts included, are all in Windows-1252, so an account holder made of them
    // can be wrong only by its length. There are no digits, so such a text is not an amount
    // either.
    static const QString buchstaben = QStringLiteral("abcdefghijklmnopqrstuvwxyzäöüABC");
    QString text;
    for (int i = 0; i < laenge; ++i)
        text += buchstaben.at(zufall.Zahl(static_cast<int>(buchstaben.size())));
    return text;
}

// Whole texts around the limits of a 32-bit int. 2147483647 is the largest value and 2147483648
// one too many. 1073741824 is half the range: two of them add up to 2147483648 and overflow, while
// two of -1073741824 give -2147483648, which just fits. "$7FFFFFFF" and "x40000000" are the
// hexadecimal forms of the largest value and of that half.
const QStringList& Fehltagstexte()
{
    static const QStringList texte = Gewichtet({{"3", 3},
                                                {"-2", 2},
                                                {"31", 2},
                                                {"2147483647", 2},
                                                {"-2147483648", 2},
                                                {"2147483648", 1},
                                                {"1073741824", 2},
                                                {"-1073741824", 2},
                                                {"$7FFFFFFF", 1},
                                                {"x40000000", 1},
                                                {"0x10", 1},
                                                {" 12", 1},
                                                {"12 ", 1},
                                                {"1,5", 1},
                                                {"\n7", 1},
                                                {"999999999", 1},
                                                {"+0", 1}});
    return texte;
}

QString Einfuegetext(TZufall& zufall)
{
    // 300 to 699 nines. Up to 308 digits the number still fits a double, at about 1e308; from 309
    // digits on it is beyond the largest one, so both outcomes are met.
    if (zufall.Wurf(3))
        return QString(300 + zufall.Zahl(400), QLatin1Char('9'));
    // Drawn only when the long number was not, so the two extremes exclude each other and the
    // joined pieces below remain the common case.
    if (zufall.Wurf(3))
        return LangerText(zufall, 260);
    QString text;
    // One to three pieces, joined with nothing between them, so new meanings arise at the seams:
    // "12,50", "\n" and "3" make two lines, "3" and "0" make 30, and "-7,25" followed by "1e308"
    // reads as -7.251e308, which no double holds.
    const int stuecke = 1 + zufall.Zahl(3);
    for (int i = 0; i < stuecke; ++i)
        text += zufall.Eines(Einfuegestuecke());
    return text;
}

// Lines as a spreadsheet copies them: amounts, some that do not read, descriptions after a tab,
// blank lines, the line ends of Windows, Mac or Unix, mostly a line break at the end.
QString Tabellentext(TZufall& zufall)
{
    // An empty amount is not the same as a blank line: with a description it gives a line that
    // starts with the tab, such as "\tBrot".
    static const QStringList betraege = Gewichtet({{"12,50", 3},
                                                   {"3,20", 2},
                                                   {"7", 2},
                                                   {"-4,99", 2},
                                                   {" 8 ", 1},
                                                   {",5", 1},
                                                   {"1e3", 1},
                                                   {"1.234,50", 1},
                                                   {"fünf", 1},
                                                   {"", 1},
                                                   {"-", 1},
                                                   {"12#", 1},
                                                   {"2e15", 1},
                                                   {"9,99 €", 1}});
    // "Wein\tRot" brings a second tab into its line, so a description cannot be assumed to end at
    // the next tab; the empty one leaves a tab with nothing after it.
    static const QStringList beschreibungen = Gewichtet({{"Brot", 2},
                                                         {"Milch, frisch", 1},
                                                         {"", 1},
                                                         {"Käse*", 1},
                                                         {"Łódź", 1},
                                                         {"Wein\tRot", 1},
                                                         {"   ", 1}});
    static const QStringList enden = {QStringLiteral("\n"), QStringLiteral("\r\n"),
                                      QStringLiteral("\r")};
    // Drawn once per text, so the lines of one paste all end alike, as they do when one program
    // copied them.
    const QString ende = zufall.Eines(enden);
    QStringList zeilen;
    // The inner draw sets the limit, the outer one the count: 1 to 5 lines as a rule, now and then
    // up to 30, which can reach past the rows that are in use.
    const int anzahl = 1 + zufall.Zahl(zufall.Wurf(5) ? 30 : 5);
    for (int i = 0; i < anzahl; ++i) {
        // A blank line has neither amount nor tab, but it still counts as a line and moves those
        // after it down by one.
        if (zufall.Wurf(5)) {
            zeilen.append(QString());
            continue;
        }
        QString zeile = zufall.Eines(betraege);
        if (zufall.Wurf(50))
            zeile += QLatin1Char('\t') + zufall.Eines(beschreibungen);
        zeilen.append(zeile);
    }
    // The last line break is separate from the ones between the lines. Two lines with "\r\n" give
    // "12,50\tBrot\r\n7\r\n" or the same without the final "\r\n"; a single blank line without it
    // gives an empty text.
    return zeilen.join(ende) + (zufall.Wurf(70) ? ende : QString());
}

// Gives the name in upper case, in lower case or with each letter's case turned round, which is
// how a name comes back that differs from an existing one in case alone. A name without cased
// letters returns unchanged.
QString AndereSchreibung(const QString& name, TZufall& zufall)
{
    switch (zufall.Zahl(3)) {
    case 0:
        // Upper case can lengthen the name: QString turns "ß" into "SS", so "ßtefan" becomes
        // "SSTEFAN". The character by character swap below leaves "ß" as it is.
        return name.toUpper();
    case 1:
        return name.toLower();
    default: {
        // The swap needs its own copy, since it writes into the characters while the caller's name
        // is const. Units of a surrogate pair, as in an emoji, count as not upper and stay the
        // same.
        QString anders = name;
        for (QChar& zeichen : anders)
            zeichen = zeichen.isUpper() ? zeichen.toLower() : zeichen.toUpper();
        return anders;
    }
    }
}

// Names as the user types them into the add-name dialog, the awkward ones included.
QString ZufallsName(TZufall& zufall, const QStringList& vorhanden)
{
    // With only sixteen names and no number behind most of them, draws repeat, so adding a name
    // that is already there happens without a case for it. "Anna", "anne" and "Ärmel" also put
    // case and umlauts into the sort order.
    static const QStringList gewoehnlich = Gewichtet({{"Anna", 1},
                                                      {"Bert", 1},
                                                      {"Carla", 1},
                                                      {"Dörte", 1},
                                                      {"Emil", 1},
                                                      {"Jürgen", 1},
                                                      {"Zoë", 1},
                                                      {"Anna Lena", 1},
                                                      {"Dr. Meier", 1},
                                                      {"Öztürk", 1},
                                                      {"ßtefan", 1},
                                                      {"Eva", 1},
                                                      {"Ede", 1},
                                                      {"anne", 1},
                                                      {"Ärmel", 1},
                                                      {"Günther", 1}});
    // Two words in several letter cases, so a comparison that minds the case and one that ignores
    // it give different answers for them.
    static const QStringList reserviert = Gewichtet(
        {{"WG", 2}, {"wg", 1}, {"Wg", 1}, {"BASISWERTE", 1}, {"basiswerte", 2}, {"Basiswerte", 1}});
    // "Ærø" and "Œdipe" fit into Windows-1252, the others do not, so both sides of that border are
    // met when a name has to pass through the character set.
    static const QStringList fremd = Gewichtet({{"Łukasz", 1},
                                                {"Ωmega", 1},
                                                {"Čapek", 1},
                                                {"名前", 1},
                                                {"Jürgen\U0001F600", 1},
                                                {"Ærø", 1},
                                                {"Œdipe", 1},
                                                {"Dvořák", 1}});
    // Names with the signs of other notations: brackets, "=" and ";" from INI files, tags and
    // entities from HTML, quotes, line breaks and tabs. A name stored or shown without escaping
    // would change its meaning there.
    static const QStringList seltsam = Gewichtet({{"[Anna]", 1},
                                                  {"a=b", 1},
                                                  {";Kommentar", 1},
                                                  {"<b>Tim</b>", 1},
                                                  {"<i>A&amp;B</i>", 1},
                                                  {"\"Zitat\"", 1},
                                                  {"#*", 1},
                                                  {"Name\nZeile", 1},
                                                  {"Tab\tName", 1},
                                                  {"=", 1},
                                                  {"Fehltage", 1},
                                                  {"Dabei", 1},
                                                  {"0", 1},
                                                  {"12,50", 1},
                                                  {"Anna]", 1}});
    // Twenty even cases: twelve, 8 to 19, give an ordinary name, two an existing name in other
    // letter case, and the remaining six one special kind each. A case added above takes its share
    // from the ordinary names.
    switch (zufall.Zahl(20)) {
    case 0:
        return QString();
    case 1:
    case 2:
        // There must be an existing name to draw from; in an empty household these two cases fall
        // back to an ordinary name.
        if (!vorhanden.isEmpty())
            return AndereSchreibung(zufall.Eines(vorhanden), zufall);
        return zufall.Eines(gewoehnlich);
    case 3:
        return zufall.Eines(reserviert);
    case 4:
        return zufall.Eines(fremd);
    case 5:
        // Lengths close around 255: exactly 255 in one branch, 254 to 313 in the other, so one
        // character below, the length itself and one above can all occur.
        return LangerText(zufall, zufall.Wurf(50) ? 255 : 254 + zufall.Zahl(60));
    // Blanks before, behind or on both sides of a name, the last with a tab. The default case
    // drops the drawn name and returns blanks alone, which is empty only once it has been trimmed.
    case 6: {
        const QString name = zufall.Eines(gewoehnlich);
        switch (zufall.Zahl(4)) {
        case 0:
            return QLatin1Char(' ') + name;
        case 1:
            return name + QLatin1Char(' ');
        case 2:
            return QStringLiteral("  ") + name + QStringLiteral("\t");
        default:
            return QStringLiteral("   ");
        }
    }
    case 7:
        return zufall.Eines(seltsam);
    default:
        return zufall.Eines(gewoehnlich) +
               (zufall.Wurf(40) ? QString::number(zufall.Zahl(100)) : QString());
    }
}

// Account holders as the user types them: none (the person's own name), names the transfer
// takes, names too long by a character or a few, and characters that Windows-1252 lacks.
QString ZufallsKontoinhaber(TZufall& zufall, const QStringList& namen)
{
    // Each stays acceptable in spite of something odd in it: the blanks around "Carla" go when
    // KontoBeurteilen trims, and the "|" in one of them survives because KontoAntwortenLesen
    // splits at the first "|" only, which is the one after the IBAN.
    static const QStringList gueltig = Gewichtet({{"Anna Müller-Lüdenscheidt", 1},
                                                  {"Bert", 1},
                                                  {"Zoë Œuvre € ‰ ™", 1},
                                                  {"Šárka Žižková", 1},
                                                  {"„Dr.“ Meier & Co. KG", 1},
                                                  {" Carla ", 1},
                                                  {"Jürgen\u00a0Ost", 1},
                                                  {"Anna\u00adLena", 1},
                                                  {"<b>Tim</b> | [WG]", 1},
                                                  {"X", 1}});
    // The control characters stand inside the names, because trimming takes a tab or U+0085 off
    // the ends and would leave a good name. A line break would end the answer in
    // KontoAntwortenLesen, so this table has none.
    static const QStringList falsch = Gewichtet({{"Łucja Nowak", 1},
                                                 {"Ωmega", 1},
                                                 {"Dvořák", 1},
                                                 {"名前", 1},
                                                 {"Jürgen \U0001F600", 1},
                                                 {"Ольга", 1},
                                                 {"Anna\tBerta", 1},
                                                 {"An\u0085na", 1},
                                                 {"An\u0081na", 1},
                                                 {"An\u007fna", 1}});
    // Ten even cases: four for good holders, two for wrong ones, and one each for the empty field,
    // one to three blanks, a person's name and a length near the limit.
    switch (zufall.Zahl(10)) {
    case 0:
        return QString();
    case 1:
        return QString(1 + zufall.Zahl(3), QLatin1Char(' '));
    case 2:
        if (!namen.isEmpty())
            return zufall.Eines(namen);
        return zufall.Eines(gueltig);
    // 68 + 0 to 5 gives 68 to 73 letters, so three of the six lengths fit and three are too long.
    case 3:
        // Around the longest holder a transfer takes, 70 characters.
        return LangerText(zufall, 68 + zufall.Zahl(6));
    case 4:
    case 5:
        return zufall.Eines(falsch);
    default:
        return zufall.Eines(gueltig);
    }
}

// The answers of the dialog "Bankverbindung" for one action: random IBANs, valid and spoilt,
// with random holders, until an answer that the dialog does not offer again follows (one that
// is stored, removes the account or cancels); at most four, after which the dialog is
// cancelled as no answer left cancels it.
QString ZufallsKontoAntworten(TZufall& zufall, const QStringList& namen)
{
    TKontoAntworten antworten;
    // A wrong answer keeps the loop going and a final one leaves it through the break, so a wrong
    // one is followed by another answer except at the limit. After four wrong ones the dialog
    // comes a fifth time, and KontenPruefen reads the missing answer as a cancellation too.
    while (antworten.size() < 4) {
        // Without a value this is the cancelled dialog; it stays so when the draw below hits, and
        // KontoBeurteilen does not count it as wrong, so it ends the answers.
        std::optional<TBankdaten> antwort;
        if (!zufall.Wurf(12)) {
            // An empty IBAN field takes the account away.
            const QString iban = zufall.Wurf(6) ? QString(zufall.Zahl(3), QLatin1Char(' '))
                                                : ZufallsIban(zufall).Text;
            // The holder is drawn for an empty IBAN as well. KontoBeurteilen looks at the IBAN
            // first, so even a wrong holder does not bring the dialog back then.
            antwort = TBankdaten{iban, ZufallsKontoinhaber(zufall, namen)};
        }
        antworten.append(antwort);
        // KontenPruefen judges by the same function, which keeps the answers made here in step
        // with the dialogs it expects: a wrong IBAN and then a good one are two answers, two
        // dialogs and one warning.
        if (!KontoBeurteilen(antwort).Falsch())
            break;
    }
    // The text has at least one answer and is not empty: two empty fields are written as "|", a
    // cancellation as its own word. KontoAntwortenLesen takes an empty text for no answers at all.
    return KontoAntwortenText(antworten);
}

// Keys for the dialog that Fruehere reports, drawn in 12 of the 20 cases of FruehereErzeugen. The
// weights sum to 26, with Escape at 2, so the dialog usually stays for several actions.
const QStringList& FruehereTasten()
{
    static const QStringList tasten = Gewichtet({{"Up", 4},
                                                 {"Down", 5},
                                                 {"Home", 2},
                                                 {"End", 2},
                                                 {"PageUp", 1},
                                                 {"PageDown", 1},
                                                 {"Return", 2},
                                                 {"Enter", 1},
                                                 {"Escape", 2},
                                                 {"Tab", 2},
                                                 {"Backtab", 1},
                                                 {"Space", 1},
                                                 {"Alt+A", 1},
                                                 {"Alt+E", 1}});
    return tasten;
}

} // namespace

TAktion TZufallsFahrer::FruehereErzeugen(TZufall& zufall) const
{
    // The answer carries its own leading blank, so it can be hung straight onto a key or a
    // button's name, as in "Alt+Z ja" or "BtnZurueckholen nein". It is meant only for the two
    // actions that ask a question.
    const auto antwort = [&] {
        return zufall.Wurf(60) ? QStringLiteral(" ja") : QStringLiteral(" nein");
    };
    switch (zufall.Zahl(20)) {
    case 0:
    case 1:
    case 2:
        return {QStringLiteral("Kuerzel"), QStringLiteral("Alt+Z") + antwort()};
    case 3:
        return {QStringLiteral("Kuerzel"), QStringLiteral("Alt+F")};
    case 4:
        return {QStringLiteral("Dialogknopf"), QStringLiteral("BtnZurueckholen") + antwort()};
    case 5:
        return {QStringLiteral("Dialogknopf"), zufall.Wurf(50) ? QStringLiteral("BtnBerichtOeffnen")
                                                               : QStringLiteral("BtnSchliessen")};
    case 6:
    case 7:
        // A position from 0 to 7, drawn without a look at how many entries there are, with a
        // second word when the click is a double one: "3" or "3 doppelt".
        return {QStringLiteral("Monat"),
                QString::number(zufall.Zahl(8)) +
                    (zufall.Wurf(30) ? QStringLiteral(" doppelt") : QString())};
    default:
        return {QStringLiteral("Taste"), zufall.Eines(FruehereTasten())};
    }
}

// Looks at the window as it stands and returns one action as a name and an argument text; it does
// nothing to the window itself. An open popup comes first, then the dialog, then a weighted
// choice. When the draw for a popup or dialog fails, the choice goes on as if it were not there,
// so actions aimed at the window also come while one is open.
TAktion TZufallsFahrer::Erzeugen(TZufall& zufall) const
{
    const TDURavaduvoreForm* f = m_probe->fenster.get();
    // Action names go through fromLatin1 and must therefore stay plain ASCII or Latin-1; the
    // argument is a QString and can carry any character. Left out, it is empty.
    const auto aktion = [](const char* name, const QString& argument = QString()) {
        return TAktion{QString::fromLatin1(name), argument};
    };

    // The draw is made only when there is a popup, so how many random numbers a call uses depends
    // on the state of the window. Repeating a run from the same random numbers needs the same
    // states as well.
    if (QWidget* popup = QApplication::activePopupWidget(); popup && zufall.Wurf(80)) {
        // The calendar is looked for among the popup's children at any depth, because the popup is
        // a container around it; any other popup gets the keys for lists.
        if (popup->findChild<QCalendarWidget*>()) {
            // Days 1 to 31 whatever month is shown, so a day that a shorter month lacks can be
            // asked for.
            if (zufall.Wurf(40))
                return aktion("Tag", QString::number(1 + zufall.Zahl(31)));
            return aktion("Taste", zufall.Eines(KalenderTasten()));
        }
        return aktion("Taste", zufall.Eines(ListenTasten()));
    }
    // Over the window the dialog takes the keys; a click beside it goes nowhere.
    if (Fruehere() && zufall.Wurf(90))
        return FruehereErzeugen(zufall);

    const QWidget* fokus = QApplication::focusWidget();
    // These tests decide which typing actions are offered. The chain below takes the first that
    // holds, and a focus that fits none of them gets the small weights of its last branch.
    const bool imRaster = Gehoert(Teil<TStringGrid>(f, "SGrdWerte"), fokus);
    const bool inFehltagen = fokus == Teil<QLineEdit>(f, "EditFehltage");
    const bool imDatum = Gehoert(Teil<TDatumsWahl>(f, "DateTimePicker"), fokus) ||
                         Gehoert(Teil<TDatumsWahl>(f, "DateTimePickerBis"), fokus);
    const bool inListe = Gehoert(Teil<TSortierteListe>(f, "LBoxDabeiNamen"), fokus) ||
                         Gehoert(Teil<TSortierteListe>(f, "ListBoxNichtNamen"), fokus);
    // The number of names steers the weights for adding and deleting below, which keeps the
    // household from staying empty or growing without end.
    const int namen = f->Eingaben().NamenListe().Anzahl();

    // The action is kept as a function and not as a finished value, so only the chosen one draws
    // its argument. Building every action first would use up random numbers for choices that are
    // thrown away.
    struct TWahl {
        int Gewicht;
        std::function<TAktion()> Erzeugen;
    };
    std::vector<TWahl> wahl;
    // A weight of 0 leaves the choice out, which lets a condition be written as the weight, as in
    // "zurueckOben ? 150 : 0". The functions capture locals by reference, which holds because the
    // chosen one runs before this method returns.
    const auto dazu = [&](int gewicht, std::function<TAktion()> erzeugen) {
        if (gewicht > 0)
            wahl.push_back({gewicht, std::move(erzeugen)});
    };

    // Typing where the focus is.
    if (imRaster) {
        // Typing weighs 2110 here, against about 700 for everything after the chain in a household
        // of ten or more. Some three of four actions then stay in the grid, long enough for whole
        // amounts to build up.
        dazu(1000, [&] { return aktion("Zeichen", zufall.Eines(Betragszeichen())); });
        dazu(900, [&] { return aktion("Taste", zufall.Eines(RasterTasten())); });
        dazu(80, [&] { return aktion("Eingabe", zufall.Eines(Eingabetexte())); });
        dazu(80, [&] { return aktion("Einfuegen", Einfuegetext(zufall)); });
        dazu(50, [&] { return aktion("Einfuegen", Tabellentext(zufall)); });
        // The paste from the context menu is offered only while a cell's editor is open, and the
        // weight of 20 is added to those of the other two ways of pasting.
        if (Teil<TStringGrid>(f, "SGrdWerte")->EditorOffen())
            dazu(20, [&] {
                return aktion("MenueEinfuegen",
                              zufall.Wurf(70) ? Tabellentext(zufall) : Einfuegetext(zufall));
            });
    } else if (inFehltagen) {
        dazu(800, [&] { return aktion("Zeichen", zufall.Eines(Fehltagszeichen())); });
        dazu(300, [&] { return aktion("Taste", zufall.Eines(FeldTasten())); });
        dazu(30, [&] { return aktion("Eingabe", zufall.Eines(Eingabetexte())); });
        dazu(50, [&] { return aktion("Einfuegen", Einfuegetext(zufall)); });
        // Single characters rarely build a number as long as 2147483647, so the limits of int come
        // in as whole texts.
        dazu(80, [&] { return aktion("Einfuegen", zufall.Eines(Fehltagstexte())); });
    } else if (imDatum) {
        dazu(400, [&] { return aktion("Zeichen", zufall.Eines(Datumszeichen())); });
        dazu(500, [&] { return aktion("Taste", zufall.Eines(DatumsTasten())); });
        dazu(20, [&] { return aktion("Eingabe", zufall.Eines(Eingabetexte())); });
    } else if (inListe) {
        // Typing into a list weighs only 60 in all, so clicks and commands outweigh it and the
        // focus soon moves on.
        dazu(40, [&] { return aktion("Taste", zufall.Eines(ListenTasten())); });
        dazu(15, [&] { return aktion("Zeichen", zufall.Eines(Betragszeichen())); });
        dazu(5, [&] { return aktion("Eingabe", zufall.Eines(Eingabetexte())); });
    } else {
        dazu(30, [&] { return aktion("Taste", zufall.Eines(RasterTasten())); });
        dazu(30, [&] { return aktion("Zeichen", zufall.Eines(Betragszeichen())); });
        dazu(5, [&] { return aktion("Eingabe", zufall.Eines(Eingabetexte())); });
    }

    // Clicks anywhere on the window.
    dazu(120, [&] {
        // The row is drawn below a limit that is itself drawn from 1 to 12, which favours the top
        // rows: row 0 comes about once in four, row 11 once in 144. The argument is column and
        // row, such as "1 0".
        return aktion(
            "Zelle",
            QStringLiteral("%1 %2").arg(zufall.Zahl(2)).arg(zufall.Zahl(zufall.Zahl(12) + 1)));
    });
    dazu(8, [&] {
        return aktion("Doppelklick",
                      QStringLiteral("%1 %2").arg(zufall.Zahl(2)).arg(zufall.Zahl(6)));
    });
    // Positions 0 to 15 are drawn without regard to the list's length, so one can lie past the
    // last entry; the same goes for the other list and for the menus below.
    dazu(60, [&] { return aktion("Dabei", QString::number(zufall.Zahl(16))); });
    dazu(40, [&] { return aktion("Nicht", QString::number(zufall.Zahl(16))); });
    dazu(40, [&] { return aktion("Knopf", QStringLiteral("SpdBtnAktNameDazu")); });
    dazu(40, [&] { return aktion("Knopf", QStringLiteral("SpdBtnAktNameRaus")); });
    dazu(10, [&] { return aktion("Knopf", QStringLiteral("SpdBtnDrucken")); });
    dazu(3, [&] { return aktion("Knopf", QStringLiteral("SpdBtnHelp")); });
    // Together with the weight for deleting this balances the household: below three names adding
    // weighs 200 and deleting 15, from ten names on adding weighs 8 and deleting 40. Changing one
    // weight alone shifts the usual number of people.
    dazu(namen < 3    ? 200
         : namen < 10 ? 40
                      : 8,
         [&] {
             return aktion("NameDazu", ZufallsName(zufall, f->Eingaben().NamenListe().Namen()));
         });
    dazu(4, [&] { return aktion("NameDazuAbbrechen"); });
    dazu(namen > 6 ? 40 : 15, [&] {
        return aktion("NameLoeschen",
                      zufall.Wurf(80) ? QStringLiteral("ok") : QStringLiteral("abbrechen"));
    });
    dazu(6, [&] {
        return aktion("EingabenLoeschen",
                      zufall.Wurf(60) ? QStringLiteral("ja") : QStringLiteral("nein"));
    });
    // On the page "Ergebnisse" only the bar's close, help and print buttons take clicks.
    const bool ergebnisse = Teil<QTabWidget>(f, "PageControl")->currentWidget() ==
                            Teil<QWidget>(f, "TabSheetErgebnisse");
    // Either page may be drawn, the shown one too, so even at 400 the first draw need not lead
    // away from the results.
    dazu(ergebnisse ? 400 : 30, [&] { return aktion("Seite", QString::number(zufall.Zahl(2))); });
    dazu(50, [&] { return aktion("Fehltage"); });
    dazu(15, [&] { return aktion("Art"); });
    dazu(30, [&] {
        return aktion("Datum", (zufall.Wurf(50) ? QStringLiteral("von ") : QStringLiteral("bis ")) +
                                   QString::number(zufall.Zahl(100)));
    });
    dazu(15, [&] {
        return aktion("Kalender", zufall.Wurf(50) ? QStringLiteral("von") : QStringLiteral("bis"));
    });
    dazu(4, [&] {
        return aktion("Schliessen",
                      zufall.Wurf(90) ? QStringLiteral("ja") : QStringLiteral("nein"));
    });
    // The commands' keys, wherever the focus is: they act only where their buttons could be
    // clicked.
    dazu(20, [&] { return aktion("Befehl", QStringLiteral("Ctrl+I")); });
    dazu(20, [&] { return aktion("Befehl", QStringLiteral("Ctrl+H")); });
    dazu(5, [&] { return aktion("Befehl", QStringLiteral("Ctrl+P")); });
    dazu(2, [&] { return aktion("Befehl", QStringLiteral("F1")); });
    // The name follows the key after one blank and may itself be empty or start with blanks, so
    // only the first blank separates: "Ctrl+N Anna Lena". The weight again favours a small
    // household, as for the button.
    dazu(namen < 3 ? 40 : 6, [&] {
        return aktion("Befehl", QStringLiteral("Ctrl+N ") +
                                    ZufallsName(zufall, f->Eingaben().NamenListe().Namen()));
    });
    dazu(6, [&] {
        return aktion("Befehl", zufall.Wurf(80) ? QStringLiteral("Ctrl+R ok")
                                                : QStringLiteral("Ctrl+R abbrechen"));
    });
    dazu(3, [&] {
        return aktion("Befehl", zufall.Wurf(60) ? QStringLiteral("Ctrl+L ja")
                                                : QStringLiteral("Ctrl+L nein"));
    });
    dazu(2, [&] {
        return aktion("Befehl", zufall.Wurf(90) ? QStringLiteral("Ctrl+Q ja")
                                                : QStringLiteral("Ctrl+Q nein"));
    });
    // The bank account, from its key, the name above the grid and the context menus; the
    // reports' folder.
    dazu(15, [&] {
        return aktion("Befehl",
                      QStringLiteral("Ctrl+B ") +
                          ZufallsKontoAntworten(zufall, f->Eingaben().NamenListe().Namen()));
    });
    dazu(6, [&] {
        return aktion("NameDoppelklick",
                      ZufallsKontoAntworten(zufall, f->Eingaben().NamenListe().Namen()));
    });
    dazu(10, [&] {
        // The account menu opens on the name itself or on an entry of one of the two lists. Only a
        // list's word is followed by a position, as in "Dabei 5", so the answers begin at a
        // different place in the argument for "Name".
        const int wo = zufall.Zahl(3);
        const QString ziel = wo == 0   ? QStringLiteral("Name")
                             : wo == 1 ? QStringLiteral("Dabei %1").arg(zufall.Zahl(16))
                                       : QStringLiteral("Nicht %1").arg(zufall.Zahl(16));
        return aktion("Kontomenue",
                      ziel + QLatin1Char(' ') +
                          ZufallsKontoAntworten(zufall, f->Eingaben().NamenListe().Namen()));
    });
    dazu(3, [&] { return aktion("Befehl", QStringLiteral("Ctrl+O")); });
    // The history from wherever the focus is (a field with a change of its own takes Ctrl+Z for
    // itself), and renaming in the lists.
    dazu(15, [&] { return aktion("Befehl", QStringLiteral("Ctrl+Z")); });
    dazu(6, [&] { return aktion("Befehl", QStringLiteral("Ctrl+Shift+Z")); });
    dazu(6, [&] { return aktion("Befehl", QStringLiteral("Ctrl+Y")); });
    dazu(12, [&] {
        const QStringList& vorhanden = f->Eingaben().NamenListe().Namen();
        // Another person's name, the same in other letter case, or a new one.
        const int art = zufall.Zahl(4);
        // One case in four each for an existing name and for its upper case, the other two for a
        // new name; with no names there, all four make a new one. The existing name can be that of
        // the very person being renamed.
        const QString neu = art == 0 && !vorhanden.isEmpty()   ? zufall.Eines(vorhanden)
                            : art == 1 && !vorhanden.isEmpty() ? zufall.Eines(vorhanden).toUpper()
                                                               : ZufallsName(zufall, vorhanden);
        // The new name is put in last. QString::arg also searches what earlier calls inserted, so
        // a "%1" inside a name would otherwise be taken for a place to fill. It also stands last
        // in the text because it may contain blanks: "Dabei 3 Menue Anna Lena".
        return aktion("Umbenennen",
                      QStringLiteral("%1 %2 %3 %4")
                          .arg(zufall.Wurf(60) ? QStringLiteral("Dabei") : QStringLiteral("Nicht"))
                          .arg(zufall.Zahl(16))
                          .arg(zufall.Wurf(60) ? QStringLiteral("Taste") : QStringLiteral("Menue"))
                          .arg(neu));
    });
    // Closing the period, by its button and its key, with the answers to its question and to
    // the one before a period closed before is replaced; the marks of the lines.
    const auto abschlussAntworten = [&] {
        // "ja" is followed by the answer to the second question, since only a closing that was
        // agreed to can get that far; "nein" stands alone because nothing more is asked.
        return zufall.Wurf(75)
                   ? (zufall.Wurf(50) ? QStringLiteral("ja ja") : QStringLiteral("ja nein"))
                   : QStringLiteral("nein");
    };
    dazu(4, [&] { return aktion("Abschliessen", abschlussAntworten()); });
    dazu(3, [&] { return aktion("Befehl", QStringLiteral("Ctrl+T ") + abschlussAntworten()); });
    dazu(15, [&] { return aktion("Befehl", QStringLiteral("Ctrl+M")); });
    // The past months, more often once there are some.
    dazu(m_abgelegt.isEmpty() ? 2 : 10, [&] { return aktion("Befehl", QStringLiteral("Ctrl+G")); });
    // A month taken back is taken back and done again more often than other steps.
    bool zurueckOben = false;
    bool zurueckDanach = false;
    // The index of a QUndoStack is the number of steps now done, so index() - 1 is the step that
    // undo takes back next and index() the one that redo does again. At index 5, a month taken
    // back at place 4 raises undo, one at place 5 raises redo.
    for (const TZurueckholung& z : m_zurueckgeholt) {
        zurueckOben = zurueckOben || z.Stelle == Verlauf()->index() - 1;
        zurueckDanach = zurueckDanach || z.Stelle == Verlauf()->index();
    }
    // This comes on top of the ordinary Ctrl+Z above, which makes 165 in all; the weight goes back
    // to 15 as soon as another step lies on top.
    dazu(zurueckOben ? 150 : 0, [&] { return aktion("Befehl", QStringLiteral("Ctrl+Z")); });
    dazu(zurueckDanach ? 150 : 0, [&] {
        return aktion("Befehl",
                      zufall.Wurf(50) ? QStringLiteral("Ctrl+Shift+Z") : QStringLiteral("Ctrl+Y"));
    });
    dazu(6, [&] { return aktion("Markenmenue", QString::number(zufall.Zahl(6))); });
    // The argument is the opposite of the present state, so the action is a real change. Locking
    // is rare at 4 and unlocking common at 60, so a locked spell stays short and most of the run
    // is spent unlocked.
    dazu(m_gesperrt ? 60 : 4, [&] {
        return aktion("Sperre", m_gesperrt ? QStringLiteral("aus") : QStringLiteral("an"));
    });

    // The sum is taken afresh at each call, since the list differs with the focus, the page and
    // the number of names. Some entries have a fixed weight, so it is above 0.
    int summe = 0;
    for (const TWahl& w : wahl)
        summe += w.Gewicht;
    int wurf = zufall.Zahl(summe);
    // Walks along the weights and takes each one missed off the number. With weights 3, 5 and 2
    // and a draw of 6, the first is missed and leaves 3, which is below 5, so the second is
    // chosen. "<" is needed because the draw starts at 0; "<=" would give the first choice one
    // chance too many.
    for (const TWahl& w : wahl) {
        if (wurf < w.Gewicht)
            return w.Erzeugen();
        wurf -= w.Gewicht;
    }
    // A draw below the sum ends inside the loop; this line gives the method a value on the path
    // after it.
    return wahl.back().Erzeugen();
}
