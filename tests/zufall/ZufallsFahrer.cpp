/*
 * Drives the real window with random user actions and checks afterwards that its display, its
 * records and the saved file agree. Laufen makes a driver for each session; Erzeugen picks an
 * action to suit the focus, and Ausfuehren takes a snapshot, runs the handler found in Tabelle and
 * then the checks. An action is only a name and a text, so Abspielen can repeat a failing sequence
 * on a new window and Kuerzen can cut it down. A close puts a new window in place, which m_starts
 * counts. Beenden comes last, since it takes the window away.
 */
#include "ZufallsFahrer.h"

#include "Abrechnung.h"
#include "DatenDatei.h"
#include "Datum.h"
#include "Fehler.h"
#include "Fensterprobe.h"
#include "MiBeWoAusgaben.h"
#include "NamenListe.h"
#include "WGAusgaben.h"
#include "Zahlenlesen.h"
#include "Zahlentext.h"

#include "AuswahlBox.h"
#include "DatumsWahl.h"
#include "SortierteListe.h"
#include "StringGrid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleHints>
#include <QTabBar>
#include <QTableView>
#include <QTabWidget>
#include <QThread>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// The counter of the largest roster a run has seen.
const QString MeisteNamen = QStringLiteral("größtes Namensbuch");

// Ausfuehren looks for this sentence within the questions the window asked. It has to stay word
// for word a part of the window's question after a failed save, or that check no longer fires.
const QString SpeichernFehlgeschlagen =
    QStringLiteral("Die Daten konnten nicht gespeichert werden.");

// Keys by the names the action lists use.
struct TTastenName {
    // The name as an action's argument gives it; TasteSuchen compares it exactly, upper and lower
    // case included.
    const char* Name;
    Qt::Key Taste;
    Qt::KeyboardModifiers Umschalt;
};

// The names belong to the format of the action lists: once a name is changed or dropped here, a
// list that uses it ends with the finding "unbekannte Taste". The weighted key lists below may
// name only keys from this table, for the same reason.
const TTastenName TastenNamen[] = {
    {"Up", Qt::Key_Up, {}},
    {"Down", Qt::Key_Down, {}},
    {"Left", Qt::Key_Left, {}},
    {"Right", Qt::Key_Right, {}},
    {"Enter", Qt::Key_Enter, Qt::KeypadModifier},
    {"Return", Qt::Key_Return, {}},
    {"Delete", Qt::Key_Delete, {}},
    {"Backspace", Qt::Key_Backspace, {}},
    {"F2", Qt::Key_F2, {}},
    {"F4", Qt::Key_F4, {}},
    {"Escape", Qt::Key_Escape, {}},
    {"Tab", Qt::Key_Tab, {}},
    {"Backtab", Qt::Key_Backtab, Qt::ShiftModifier},
    {"Home", Qt::Key_Home, {}},
    {"End", Qt::Key_End, {}},
    {"PageUp", Qt::Key_PageUp, {}},
    {"PageDown", Qt::Key_PageDown, {}},
    {"Space", Qt::Key_Space, {}},
    {"Insert", Qt::Key_Insert, {}},
    {"Ctrl+A", Qt::Key_A, Qt::ControlModifier},
    {"Ctrl+C", Qt::Key_C, Qt::ControlModifier},
    {"Ctrl+X", Qt::Key_X, Qt::ControlModifier},
    {"Ctrl+V", Qt::Key_V, Qt::ControlModifier},
    {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
    {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier},
    {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier},
    {"Ctrl+End", Qt::Key_End, Qt::ControlModifier},
    {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier},
    {"Shift+End", Qt::Key_End, Qt::ShiftModifier},
    {"Alt+Down", Qt::Key_Down, Qt::AltModifier},
    {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier},
    {"Ctrl+PageDown", Qt::Key_PageDown, Qt::ControlModifier},
};

// Returns null for a name the table does not hold, which Taste turns into a finding. The pointer
// refers into the static table and needs no release.
const TTastenName* TasteSuchen(const QString& name)
{
    for (const TTastenName& taste : TastenNamen) {
        if (name == QLatin1String(taste.Name))
            return &taste;
    }
    return nullptr;
}

// A list from texts with weights: every text as often as its weight.
QStringList Gewichtet(std::initializer_list<std::pair<const char*, int>> eintraege)
{
    // An even draw from the result then gives each text its share: the weights {"a", 3} and {"b",
    // 1} make the list a, a, a, b, so "a" comes up three times out of four.
    QStringList liste;
    for (const auto& [text, gewicht] : eintraege) {
        for (int i = 0; i < gewicht; ++i)
            liste.append(QString::fromUtf8(text));
    }
    return liste;
}

// Down has 8 of the 65 entries, the largest share. Erzeugen draws from this list while the focus
// is in the grid, and also when it is in none of the places that have a list of their own. The
// list is built at the first call and kept.
const QStringList& RasterTasten()
{
    static const QStringList tasten = Gewichtet(
        {{"Up", 6},       {"Down", 8},      {"Left", 3},         {"Right", 4},      {"Enter", 4},
         {"Return", 5},   {"Delete", 4},    {"Backspace", 5},    {"F2", 4},         {"Escape", 3},
         {"Tab", 2},      {"Backtab", 1},   {"Home", 1},         {"End", 1},        {"PageUp", 1},
         {"PageDown", 1}, {"Ctrl+A", 1},    {"Ctrl+X", 1},       {"Ctrl+V", 1},     {"Ctrl+Z", 1},
         {"Ctrl+Y", 1},   {"Ctrl+Home", 1}, {"Ctrl+End", 1},     {"Shift+Left", 1}, {"Insert", 1},
         {"Space", 1},    {"Ctrl+Tab", 1},  {"Ctrl+PageDown", 1}});
    return tasten;
}

// For the absent-days field. Backspace holds 6 of the 20 entries, so typed text is also taken away
// again; Tab and Return can move on from the field.
const QStringList& FeldTasten()
{
    static const QStringList tasten = Gewichtet({{"Backspace", 6},
                                                 {"Delete", 2},
                                                 {"Left", 2},
                                                 {"Right", 1},
                                                 {"Home", 1},
                                                 {"End", 1},
                                                 {"Ctrl+A", 2},
                                                 {"Ctrl+Z", 1},
                                                 {"Ctrl+X", 1},
                                                 {"Tab", 1},
                                                 {"Return", 1},
                                                 {"Escape", 1}});
    return tasten;
}

// For the two date pickers while their text has the focus. Up and Down make up 10 of the 29
// entries. Once a calendar is open, Erzeugen draws mostly from KalenderTasten instead.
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

// Holds no key that types a character: Taste drops such a key, Space included, while the calendar
// is the target (see ImKalender), and the action would do nothing.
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

// Serves two places: a popup without a calendar in it, and the two participant lists while one of
// them has the focus.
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

// The comma weighs most, as the decimal sign of the German locale. "#" and "*" are in the list
// because the data file puts "#*" after each amount and description. The emoji is two UTF-16
// units, so Zeichen sends it as text and not as a key.
const QStringList& Betragszeichen()
{
    static const QStringList zeichen = Gewichtet(
        {{"0", 4}, {"1", 5}, {"2", 4},      {"3", 3},          {"4", 3}, {"5", 4}, {"6", 2},
         {"7", 2}, {"8", 2}, {"9", 3},      {",", 8},          {".", 2}, {"-", 2}, {"+", 1},
         {"e", 2}, {"E", 1}, {" ", 2},      {"a", 1},          {"x", 1}, {"Q", 1}, {"#", 2},
         {"*", 2}, {"ä", 1}, {"ö", 1},      {"ü", 1},          {"ß", 1}, {"Ä", 1}, {"€", 2},
         {"é", 1}, {"Ł", 1}, {"\u00a0", 1}, {"\U0001F600", 1}, {"$", 1}, {"'", 1}});
    return zeichen;
}

// Besides digits and signs, the list has the characters from which spellings such as "$F" or "x1F"
// can be typed one by one; Fehltagstexte pastes longer ones of that kind whole.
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

// 16 of the 19 entries are digits; the dot and one letter try what a date field does with a
// character that is no digit.
const QStringList& Datumszeichen()
{
    static const QStringList zeichen =
        Gewichtet({{"0", 3}, {"1", 4}, {"2", 4}, {"3", 2}, {"9", 2}, {".", 2}, {"5", 1}, {"a", 1}});
    return zeichen;
}

// Texts an input method commits in one event, so some hold several characters. "e" with U+0301 is
// a letter followed by a combining accent, two units for one visible character. The empty text
// composes and commits nothing.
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

// Einfuegetext joins one to three of these, so a line break can fall between two amounts or in the
// middle of nonsense. Several numbers lie at the limits of a double: two amounts of 1e308 add up
// to more than its largest value of about 1.8e308, and 4,9e-324 is about the smallest above zero.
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

// Every letter is drawn on its own from 32, each a single UTF-16 unit, so the result has exactly
// `laenge` units. A length of 0 gives an empty text.
QString LangerText(TZufall& zufall, int laenge)
{
    static const QString buchstaben = QStringLiteral("abcdefghijklmnopqrstuvwxyzäöüABC");
    QString text;
    for (int i = 0; i < laenge; ++i)
        text += buchstaben.at(zufall.Zahl(static_cast<int>(buchstaben.size())));
    return text;
}

// Values around the limits of a 32-bit integer: 2147483647 is the largest, 2147483648 one too
// many. 1073741824 fits by itself, but two people with that many absent days add up to 2147483648,
// so sums are put to the test as well as single values.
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
    // 300 to 699 nines. Up to 308 of them still fit into a double, from 309 on the number is
    // larger than any finite one, so both sides of the limit come up.
    if (zufall.Wurf(3))
        return QString(300 + zufall.Zahl(400), QLatin1Char('9'));
    if (zufall.Wurf(3))
        return LangerText(zufall, 260);
    QString text;
    const int stuecke = 1 + zufall.Zahl(3);
    for (int i = 0; i < stuecke; ++i)
        text += zufall.Eines(Einfuegestuecke());
    return text;
}

// Spells a known name differently, to try how the roster compares names. The whole-text conversion
// can change the length, as "ß" becomes "SS" in upper case; the last way goes character by
// character, keeps the length and turns "Anna" into "aNNA".
QString AndereSchreibung(const QString& name, TZufall& zufall)
{
    switch (zufall.Zahl(3)) {
    case 0:
        return name.toUpper();
    case 1:
        return name.toLower();
    default: {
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
    // The data file has sections named WG and BASISWERTE beside one section for each person, so a
    // person of such a name would share a section with the program's own data.
    static const QStringList reserviert = Gewichtet(
        {{"WG", 2}, {"wg", 1}, {"Wg", 1}, {"BASISWERTE", 1}, {"basiswerte", 2}, {"Basiswerte", 1}});
    // The data file is in Windows-1252. "Æ", "ø" and "Œ" have a place there; "Ł", "Ω", "Č", "ř",
    // the Japanese characters and the emoji have none.
    static const QStringList fremd = Gewichtet({{"Łukasz", 1},
                                                {"Ωmega", 1},
                                                {"Čapek", 1},
                                                {"名前", 1},
                                                {"Jürgen\U0001F600", 1},
                                                {"Ærø", 1},
                                                {"Œdipe", 1},
                                                {"Dvořák", 1}});
    // Names that look like parts of the data file (a section heading, a key with its value, a
    // comment, the separator "#*", the keys "Fehltage" and "Dabei") or that a label could take for
    // markup.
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
    // Of the 20 numbers, 0 to 7 lead to the special kinds and the other 12 to an ordinary name. An
    // empty roster has no name to respell, so 1 and 2 then give an ordinary one too.
    switch (zufall.Zahl(20)) {
    case 0:
        return QString();
    case 1:
    case 2:
        if (!vorhanden.isEmpty())
            return AndereSchreibung(zufall.Eines(vorhanden), zufall);
        return zufall.Eines(gewoehnlich);
    case 3:
        return zufall.Eines(reserviert);
    case 4:
        return zufall.Eines(fremd);
    case 5:
        // TSkriptDialoge::Eingabe cuts a text at 255 characters. Lengths from 254 to 313 therefore
        // fall just below, on and beyond that limit.
        return LangerText(zufall, zufall.Wurf(50) ? 255 : 254 + zufall.Zahl(60));
    case 6: {
        const QString name = zufall.Eines(gewoehnlich);
        // Blanks before, after or on both sides of a name. The default case drops the drawn name
        // and gives nothing but blanks.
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
        // The number from 0 to 99 lets the roster grow beyond the 16 ordinary names and gives
        // names that begin alike.
        return zufall.Eines(gewoehnlich) +
               (zufall.Wurf(40) ? QString::number(zufall.Zahl(100)) : QString());
    }
}

// A key that types a character into the drop-down calendar (a digit, a letter, also with Ctrl
// held) starts Qt's typed-date label there, which Qt leaks when the calendar closes before the
// label's timer has run (QCalendarWidget alone shows it); the sanitizer's leak report would end
// every run that did so. Such keys are left out there.
bool ImKalender(const QWidget* ziel)
{
    // Walks up from the target, since the key goes to a widget inside the calendar and not to the
    // calendar itself. Null gives false.
    for (const QWidget* w = ziel; w; w = w->parentWidget()) {
        if (qobject_cast<const QCalendarWidget*>(w))
            return true;
    }
    return false;
}

// Which widget a click or a key belongs to.
bool Gehoert(const QWidget* widget, const QWidget* teil)
{
    // The widget counts as a part of itself, and null on either side gives false, so callers may
    // pass the focus widget unchecked. isAncestorOf stops at a window's edge: a popup does not
    // belong to the widget that opened it.
    return teil && widget && (teil == widget || widget->isAncestorOf(teil));
}

QString Kurz(const QString& text)
{
    // 57 characters and three dots make 60, the longest text that comes back; one of exactly 60
    // stays whole.
    return text.size() > 60 ? text.left(57) + QStringLiteral("...") : text;
}

// The first line in which two files differ, for the message.
QString ErsterUnterschied(const QByteArray& vorher, const QByteArray& nachher)
{
    const QList<QByteArray> a = vorher.split('\n');
    const QList<QByteArray> b = nachher.split('\n');
    // Goes on to the end of the longer file; where the shorter one has ended, "<keine Zeile>"
    // stands in and makes the difference. Lines are compared without blanks and carriage returns
    // at their ends, so files that differ in nothing else get the message after the loop.
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray x = i < a.size() ? a.at(i).trimmed() : QByteArray("<keine Zeile>");
        const QByteArray y = i < b.size() ? b.at(i).trimmed() : QByteArray("<keine Zeile>");
        if (x != y) {
            return QStringLiteral("Zeile %1: „%2“ nach dem Schließen, „%3“ beim zweiten Speichern")
                .arg(i + 1)
                .arg(Kurz(QString::fromLatin1(x)), Kurz(QString::fromLatin1(y)));
        }
    }
    return QStringLiteral("gleiche Zeilen, andere Bytes");
}

TBefund Befund(const char* art, const QString& text)
{
    // The index is -1 because a check does not know the place of its action in the sequence.
    // Abspielen and Laufen, which count the actions, fill it in.
    return TBefund{QString::fromLatin1(art), text, -1};
}

} // namespace

QString TBefund::Beschreibung() const
{
    // Text goes in last: it can quote names and cells, and a "%2" in them would be taken for a
    // place marker by an arg() that came after it.
    return QStringLiteral("%1 nach Aktion %2: %3").arg(Art).arg(Index).arg(Text);
}

// Ausfuehren finds the handler of an action here by its name. A new action needs an entry in this
// table and, to come up at random, a choice in Erzeugen. The name must hold no blank, since a line
// of an action list ends the name at the first one.
const TZufallsFahrer::TEintrag TZufallsFahrer::Tabelle[] = {
    {"Knopf", &TZufallsFahrer::Knopf},
    {"NameDazu", &TZufallsFahrer::NameDazu},
    {"NameDazuAbbrechen", &TZufallsFahrer::NameDazuAbbrechen},
    {"NameLoeschen", &TZufallsFahrer::NameLoeschen},
    {"EingabenLoeschen", &TZufallsFahrer::EingabenLoeschen},
    {"Schliessen", &TZufallsFahrer::Schliessen},
    {"Seite", &TZufallsFahrer::Seite},
    {"Dabei", &TZufallsFahrer::Dabei},
    {"Nicht", &TZufallsFahrer::Nicht},
    {"Zelle", &TZufallsFahrer::Zelle},
    {"Doppelklick", &TZufallsFahrer::Doppelklick},
    {"Fehltage", &TZufallsFahrer::Fehltage},
    {"Art", &TZufallsFahrer::Art},
    {"Datum", &TZufallsFahrer::Datum},
    {"Kalender", &TZufallsFahrer::Kalender},
    {"Tag", &TZufallsFahrer::Tag},
    {"Taste", &TZufallsFahrer::Taste},
    {"Zeichen", &TZufallsFahrer::Zeichen},
    {"Eingabe", &TZufallsFahrer::Eingabe},
    {"Einfuegen", &TZufallsFahrer::Einfuegen},
    {"Sperre", &TZufallsFahrer::Sperre},
    {"Befehl", &TZufallsFahrer::Befehl},
};

QStringList TZufallsFahrer::AktionsNamen()
{
    QStringList namen;
    for (const TEintrag& eintrag : Tabelle)
        namen.append(QString::fromLatin1(eintrag.Name));
    return namen;
}

TZufallsFahrer::TZufallsFahrer() : m_probe(std::make_unique<TFensterProbe>())
{
    // Every typed letter starts a new search in the lists (see SuchePausieren).
    QGuiApplication::styleHints()->setKeyboardInputInterval(0);
    // Nothing has written a data file yet, so the first window starts in an empty directory.
    Starten();
}

TZufallsFahrer::~TZufallsFahrer()
{
    // Popups close first, while the window that opened them still exists. After Beenden the window
    // is already gone, and reset() then has nothing to do.
    PopupSchliessen();
    m_probe->fenster.reset();
}

void TZufallsFahrer::Starten()
{
    // Emptied before the window is made, so that the record then holds just what the start itself
    // showed; NachSchliessen looks for errors in it. Counting the starts tells the checks that the
    // records in an earlier snapshot belong to another window.
    m_probe->dialoge.Vergessen();
    m_probe->Starten();
    ++m_starts;
    Weiter();
}

void TZufallsFahrer::Weiter()
{
    // First the events already posted, then whatever else is pending, so that work the window put
    // off has run before a check looks at it.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Runs one action in a fixed order: snapshot, handler, pending events, the search for a failed
// save, the restart after a close, the checks. The first finding keeps the later checks from
// running and is returned. An unknown name ends the call before anything reaches the window.
TBefund TZufallsFahrer::Ausfuehren(const TAktion& aktion)
{
    TSchnappschuss vorher = Aufnehmen();
    // Answers an earlier action put there and no dialog took would otherwise answer the dialogs of
    // this one.
    m_probe->dialoge.Antworten.clear();
    m_probe->dialoge.Eingaben.clear();

    TAusfuehrung ausfuehrung = nullptr;
    for (const TEintrag& eintrag : Tabelle) {
        if (aktion.Name == QLatin1String(eintrag.Name))
            ausfuehrung = eintrag.Ausfuehrung;
    }
    if (!ausfuehrung)
        return Befund("Aktion", QStringLiteral("unbekannte Aktion „%1“").arg(aktion.Name));

    // A key pressed and released in the grid (or its open cell) takes the grid over into the
    // current person at the release, unless an amount was refused; a command's key runs the
    // command at the press, and its release takes the grid over into the person then shown.
    const bool tasteImRaster =
        (aktion.Name == QLatin1String("Taste") || aktion.Name == QLatin1String("Zeichen") ||
         aktion.Name == QLatin1String("Einfuegen") || aktion.Name == QLatin1String("Befehl")) &&
        !QApplication::activePopupWidget() &&
        Gehoert(m_probe->fenster->SGrdWerte, Tastenziel(m_probe->fenster.get()));
    // Settled before the handler runs, as the key itself can move the focus out of the grid.
    // AktPersonPruefen reads it from the snapshot, and the check of the takeover below depends on
    // it as well.
    vorher.TasteImRaster = tasteImRaster;
    TBefund befund = (this->*ausfuehrung)(aktion.Argument);
    Weiter();
    // A save that fails while Sperre blocks the file is expected. With a writable file it is a
    // finding, and the errors shown go into its text.
    if (!befund.Gefunden() && !m_gesperrt &&
        m_probe->dialoge.Texte(QStringLiteral("Frage")).filter(SpeichernFehlgeschlagen).size() >
            0) {
        befund = Befund(
            "Speichern",
            QStringLiteral("Das Schließen konnte nicht speichern: ") +
                m_probe->dialoge.Texte(QStringLiteral("Fehler")).join(QStringLiteral(" / ")));
    }
    // A closed window is hidden but still exists, so NachSchliessen can read its last state before
    // replacing it. The checks that follow already look at the new window.
    if (!befund.Gefunden() && !m_probe->fenster->isVisible())
        befund = NachSchliessen();
    if (!befund.Gefunden())
        befund = Pruefen(vorher, aktion);
    // A command may have left nobody to show: the grid, disabled, then hears no release.
    if (!befund.Gefunden() && tasteImRaster && vorher.Start == m_starts &&
        m_probe->fenster->SGrdWerte->isEnabled())
        befund = UebernahmePruefen();

    // Counted for the report of the run. After a restart the dialogs of the close itself are not
    // among them, since Starten has emptied the record in between.
    for (const TSkriptDialoge::TAufruf& aufruf : std::as_const(m_probe->dialoge.Aufrufe))
        ++m_zaehler[QStringLiteral("Dialog ") + aufruf.Art];
    if (!m_probe->drucker.Auftraege.isEmpty())
        ++m_zaehler[QStringLiteral("Druckaufträge")];
    // Emptied only here, because the checks above read these records; the next action starts with
    // empty ones.
    m_probe->dialoge.Vergessen();
    m_probe->drucker.Auftraege.clear();
    m_probe->drucker.Aufrufe.clear();
    m_probe->oeffner.Pfade.clear();
    return befund;
}

TBefund TZufallsFahrer::Beenden()
{
    // The close starts the window again from the saved file (NachSchliessen); that window
    // then goes without a close of its own.
    // The file is writable again first, so that the last close saves and is checked.
    TBefund befund = Ausfuehren(TAktion{QStringLiteral("Sperre"), QStringLiteral("aus")});
    if (befund.Gefunden())
        return befund;
    // Only Starten raises m_starts. If it is unchanged after the action, NachSchliessen did not
    // get as far as a restart, which means that the window stayed open.
    const int vorher = m_starts;
    befund = Ausfuehren(TAktion{QStringLiteral("Schliessen"), QStringLiteral("ja")});
    if (!befund.Gefunden() && m_starts == vorher)
        befund = Befund("Schliessen", QStringLiteral("Das Fenster ließ sich nicht schließen."));
    if (!befund.Gefunden()) {
        PopupSchliessen();
        // From here on there is no window, and the driver can take no further action: the snapshot
        // at the start of Ausfuehren reads the window.
        befund = Abbauen();
    }
    return befund;
}

// Actions.

TBefund TZufallsFahrer::Knopf(const QString& name)
{
    // The name is that of the widget. If no tool button bears it, Control gives null and Klicken
    // does nothing, so the action passes without a finding.
    Klicken(m_probe->Control<QToolButton>(qPrintable(name)), {});
    return {};
}

TBefund TZufallsFahrer::NameDazu(const QString& name)
{
    // The name has to be ready before the click, because the scripted dialog answers at once and
    // does not wait.
    m_probe->dialoge.Eingaben = {name};
    Klicken(m_probe->fenster->SpdBtnNamenDazu, {});
    return {};
}

TBefund TZufallsFahrer::NameDazuAbbrechen(const QString&)
{
    // Cancel gives the initial text, which is empty.
    Klicken(m_probe->fenster->SpdBtnNamenDazu, {});
    return {};
}

TBefund TZufallsFahrer::NameLoeschen(const QString& antwort)
{
    // Only "ok" means Yes. Any other argument, such as "abbrechen", answers No.
    m_probe->dialoge.Antworten = {antwort == QLatin1String("ok")};
    Klicken(m_probe->fenster->SpdBtnNamenLoeschen, {});
    return {};
}

TBefund TZufallsFahrer::EingabenLoeschen(const QString& antwort)
{
    m_probe->dialoge.Antworten = {antwort == QLatin1String("ja")};
    Klicken(m_probe->fenster->SpdBtnLoeschen, {});
    return {};
}

TBefund TZufallsFahrer::Schliessen(const QString& antwort)
{
    // The answer is for the question that follows a save that failed.
    m_probe->dialoge.Antworten = {antwort == QLatin1String("ja")};
    Klicken(m_probe->fenster->SpdBtnClose, {});
    return {};
}

// A command's key, pressed where the focus is (an open popup takes it as a key of its own). The
// rest of the argument answers the command's dialog: the name to add, or "ok" or "ja" for the
// question of a removal, of clearing all inputs or of ending after a failed save.
TBefund TZufallsFahrer::Befehl(const QString& argument)
{
    // The key ends at the first blank, and all after it is the answer with its own blanks kept:
    // "Ctrl+N Anna Lena" gives the key "Ctrl+N" and the name "Anna Lena".
    const QKeySequence taste = QKeySequence::fromString(argument.section(QLatin1Char(' '), 0, 0),
                                                        QKeySequence::PortableText);
    if (taste.count() != 1)
        return Befund("Aktion", QStringLiteral("unbekannte Befehlstaste „%1“").arg(argument));
    const QString antwort = argument.section(QLatin1Char(' '), 1);
    // The same text is laid ready as an input and as a Yes or No, so whichever dialog the command
    // opens finds its answer. What is left over goes at the start of the next action.
    m_probe->dialoge.Eingaben = {antwort};
    m_probe->dialoge.Antworten = {antwort == QLatin1String("ok") || antwort == QLatin1String("ja")};
    QWidget* ziel = Tastenziel(m_probe->fenster.get());
    // A letter with Ctrl types into the drop-down calendar (see ImKalender).
    if (QChar(QLatin1Char(QTest::keyToAscii(taste[0].key()))).isPrint() && ImKalender(ziel))
        return {};
    QTest::keyClick(ziel, taste[0].key(), taste[0].keyboardModifiers());
    return {};
}

TBefund TZufallsFahrer::Seite(const QString& index)
{
    QTabBar* reiter = m_probe->fenster->PageControl->tabBar();
    // The remainder keeps a number from 0 up on one of the two tabs: 3 clicks the second. A text
    // that is no number counts as 0.
    Klicken(reiter, reiter->tabRect(index.toInt() % 2).center());
    return {};
}

namespace {

// The number wraps around the length of the list: 13 in a list of 5 hits the entry at index 3, so
// an action list still fits when the lists have become shorter. An empty list gets its click too,
// in the middle. The click comes in as a function because Klicken is a member of the driver and
// this helper is not.
void ListeKlicken(TSortierteListe* liste, int nummer, const std::function<bool(QPoint)>& klicken)
{
    if (liste->Anzahl() == 0) {
        klicken(liste->viewport()->rect().center());
        return;
    }
    QListWidgetItem* eintrag = liste->item(nummer % liste->Anzahl());
    // Scrolled first, since the rectangle of an entry is relative to the visible part and an entry
    // out of view would give a point outside it.
    if (liste->isVisible())
        liste->scrollToItem(eintrag);
    klicken(liste->visualItemRect(eintrag).center());
}

} // namespace

TBefund TZufallsFahrer::Dabei(const QString& index)
{
    TSortierteListe* liste = m_probe->fenster->LBoxDabeiNamen;
    // The click goes to the viewport: it receives the mouse in an item view, and the rectangles of
    // the entries are in its coordinates.
    ListeKlicken(liste, index.toInt(),
                 [&](QPoint stelle) { return Klicken(liste->viewport(), stelle); });
    return {};
}

TBefund TZufallsFahrer::Nicht(const QString& index)
{
    TSortierteListe* liste = m_probe->fenster->ListBoxNichtNamen;
    ListeKlicken(liste, index.toInt(),
                 [&](QPoint stelle) { return Klicken(liste->viewport(), stelle); });
    return {};
}

namespace {

QModelIndex RasterZelle(TStringGrid* raster, const QString& spalteZeile)
{
    // A part that is left out reads as 0, so "1" means column 1, row 0. Both numbers wrap: "0 9"
    // in a grid of four rows gives row 1. The grid must have at least one row and one column for
    // that.
    const QStringList teile = spalteZeile.split(QLatin1Char(' '));
    const int spalte = teile.value(0).toInt() % raster->ColCount();
    const int zeile = teile.value(1).toInt() % raster->RowCount();
    return raster->model()->index(zeile, spalte);
}

} // namespace

TBefund TZufallsFahrer::Zelle(const QString& spalteZeile)
{
    TStringGrid* raster = m_probe->fenster->SGrdWerte;
    const QModelIndex zelle = RasterZelle(raster, spalteZeile);
    // The cell has to be in view before visualRect is asked for its place. Klicken sends nothing
    // to a hidden or disabled grid, so scrolling is left out there.
    if (raster->isVisible() && raster->isEnabled())
        raster->scrollTo(zelle);
    Klicken(raster->viewport(), raster->visualRect(zelle).center());
    return {};
}

TBefund TZufallsFahrer::Doppelklick(const QString& spalteZeile)
{
    TStringGrid* raster = m_probe->fenster->SGrdWerte;
    const QModelIndex zelle = RasterZelle(raster, spalteZeile);
    if (raster->isVisible() && raster->isEnabled())
        raster->scrollTo(zelle);
    Klicken(raster->viewport(), raster->visualRect(zelle).center(), true);
    return {};
}

TBefund TZufallsFahrer::Fehltage(const QString&)
{
    // At the right end, so that the caret stands after the text.
    QLineEdit* feld = m_probe->fenster->EditFehltage;
    Klicken(feld, QPoint(feld->width() - 3, feld->height() / 2));
    return {};
}

TBefund TZufallsFahrer::Art(const QString&)
{
    Klicken(m_probe->fenster->CBoxArt, m_probe->fenster->CBoxArt->rect().center());
    return {};
}

namespace {

TDatumsWahl* Wahl(TDURavaduvoreForm* fenster, const QString& name)
{
    // Only the beginning is compared, since the argument of Datum goes on with a position, as in
    // "bis 40". Anything that does not begin with "bis" means the first picker.
    return name.startsWith(QLatin1String("bis")) ? fenster->DateTimePickerBis
                                                 : fenster->DateTimePicker;
}

} // namespace

TBefund TZufallsFahrer::Datum(const QString& wahlUndStelle)
{
    // A click into the text: the part under the mouse (day, month or year) is then edited.
    TDatumsWahl* wahl = Wahl(m_probe->fenster.get(), wahlUndStelle);
    // The position is a percentage of the width less 28 pixels, counted from pixel 3. "von 50" on
    // a picker 228 pixels wide gives 3 + 50 * 200 / 100 = 103. Even at 100 the click stays 25
    // pixels short of the right edge, near which Kalender aims for the arrow.
    const int prozent = std::clamp(wahlUndStelle.section(QLatin1Char(' '), 1, 1).toInt(), 0, 100);
    const int x = 3 + prozent * std::max(wahl->width() - 28, 1) / 100;
    Klicken(wahl, QPoint(x, wahl->height() / 2));
    return {};
}

TBefund TZufallsFahrer::Kalender(const QString& wahl)
{
    // The drop-down arrow at the right end opens the calendar.
    TDatumsWahl* picker = Wahl(m_probe->fenster.get(), wahl);
    Klicken(picker, QPoint(picker->width() - 6, picker->height() / 2));
    return {};
}

TBefund TZufallsFahrer::Tag(const QString& tag)
{
    // Without an open calendar the action does nothing and is no finding. Kuerzen depends on that:
    // it leaves out actions, among them perhaps the one that opened the calendar.
    QWidget* popup = QApplication::activePopupWidget();
    auto* kalender = popup ? popup->findChild<QCalendarWidget*>() : nullptr;
    auto* tabelle = kalender ? kalender->findChild<QTableView*>() : nullptr;
    if (!tabelle)
        return {};
    // Row 0 holds the week days; the first cell that shows the number is clicked, which may be
    // a day of the month before.
    const QAbstractItemModel* modell = tabelle->model();
    for (int zeile = 1; zeile < modell->rowCount(); ++zeile) {
        for (int spalte = 0; spalte < modell->columnCount(); ++spalte) {
            const QModelIndex index = modell->index(zeile, spalte);
            if (index.data().toString() == tag) {
                QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {},
                                  tabelle->visualRect(index).center());
                return {};
            }
        }
    }
    return {};
}

TBefund TZufallsFahrer::Taste(const QString& name)
{
    const TTastenName* taste = TasteSuchen(name);
    if (!taste)
        return Befund("Aktion", QStringLiteral("unbekannte Taste „%1“").arg(name));
    QWidget* ziel = Tastenziel(m_probe->fenster.get());
    // Only the key counts here, not what is held with it, so "Ctrl+A" is left out in the calendar
    // just as "Space" is. Arrows and other keys that type nothing go through.
    if (QChar(QLatin1Char(QTest::keyToAscii(taste->Taste))).isPrint() && ImKalender(ziel))
        return {};
    QTest::keyClick(ziel, taste->Taste, taste->Umschalt);
    return {};
}

TBefund TZufallsFahrer::Zeichen(const QString& zeichen)
{
    if (zeichen.isEmpty())
        return {};
    QWidget* ziel = Tastenziel(m_probe->fenster.get());
    if (ImKalender(ziel))
        return {};
    SuchePausieren(ziel);
    // Codes 33 to 126 go out as real keys, provided the text is a single unit. An emoji is two
    // units and takes the other way with its whole text, as do the blank and the umlauts.
    const char16_t code = zeichen.at(0).unicode();
    if (zeichen.size() == 1 && code > 32 && code < 127) {
        QTest::keyClick(ziel, static_cast<char>(code));
    } else {
        // Characters without a key of their own arrive as text, as from a keyboard layout that
        // has them.
        const Qt::Key taste = zeichen == QLatin1String(" ") ? Qt::Key_Space : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, ziel, taste, zeichen, {});
        QTest::sendKeyEvent(QTest::Release, ziel, taste, zeichen, {});
    }
    return {};
}

TBefund TZufallsFahrer::Eingabe(const QString& text)
{
    // Composed text of an input method (a dead key followed by a letter, a compose sequence):
    // the platform sends it to the focus object when that takes input-method text.
    QObject* ziel = QGuiApplication::focusObject();
    if (!ziel)
        return {};
    QInputMethodQueryEvent abfrage(Qt::ImEnabled);
    QCoreApplication::sendEvent(ziel, &abfrage);
    if (!abfrage.value(Qt::ImEnabled).toBool())
        return {};
    // A focus object that is no widget becomes null here, and the pause is then skipped.
    SuchePausieren(qobject_cast<QWidget*>(ziel));
    // First the text being composed, then the committed text, as an input method sends them.
    QInputMethodEvent vorschau(text, {});
    QCoreApplication::sendEvent(ziel, &vorschau);
    // This event carries no text under composition, so it also ends the preview shown by the one
    // before. With an empty commit text the preview simply disappears.
    QInputMethodEvent ereignis;
    ereignis.setCommitString(text);
    QCoreApplication::sendEvent(ziel, &ereignis);
    return {};
}

TBefund TZufallsFahrer::Einfuegen(const QString& text)
{
    QWidget* ziel = Tastenziel(m_probe->fenster.get());
    if (ImKalender(ziel))
        return {};
    // The text stays on the clipboard after the key, so a later "Ctrl+V" of Taste pastes it again
    // until something else is cut or copied.
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(ziel, Qt::Key_V, Qt::ControlModifier);
    return {};
}

TBefund TZufallsFahrer::Sperre(const QString& an)
{
    // A cause outside the program makes the data file unwritable, as a full disk would: a
    // folder stands where the file stood, which is put aside until the cause goes.
    const QString pfad = m_probe->DateiPfad();
    const QString beiseite = pfad + QStringLiteral(".beiseite");
    // A second "an", or an "aus" without a block, changes nothing. Blocking and releasing
    // therefore stay in step even in a list from which Kuerzen has removed one of the two.
    if (an == QLatin1String("an") && !m_gesperrt) {
        // Before the first save there may be no file; then none is put aside and none comes back.
        if (QFile::exists(pfad))
            QFile::rename(pfad, beiseite);
        QDir().mkdir(pfad);
        m_gesperrt = true;
    } else if (an == QLatin1String("aus") && m_gesperrt) {
        // The folder has to go first, since the file can take its name back only once the name is
        // free. rmdir removes nothing but an empty folder.
        QDir().rmdir(pfad);
        if (QFile::exists(beiseite))
            QFile::rename(beiseite, pfad);
        m_gesperrt = false;
    }
    return {};
}

// Mouse, keys, popups.

bool TZufallsFahrer::Klicken(QWidget* ziel, QPoint stelle, bool doppelt)
{
    if (!ziel)
        return false;
    // An open popup takes the mouse for itself, so a click meant for a widget outside it closes
    // the popup first. A click into the popup leaves it open.
    if (QWidget* popup = QApplication::activePopupWidget(); popup && !Gehoert(popup, ziel))
        PopupSchliessen();
    // A user cannot click what is hidden or disabled. Asked after the popup has closed, since its
    // closing can change both; false tells that nothing was sent.
    if (!ziel->isVisible() || !ziel->isEnabled())
        return false;
    // isNull() is true for (0, 0), which is what a call with {} passes. The top left pixel
    // therefore cannot be asked for and means the middle.
    if (stelle.isNull())
        stelle = ziel->rect().center();
    if (doppelt)
        QTest::mouseDClick(ziel, Qt::LeftButton, {}, stelle);
    else
        QTest::mouseClick(ziel, Qt::LeftButton, {}, stelle);
    return true;
}

void TZufallsFahrer::PopupSchliessen()
{
    // Closing one popup can bring another to the front, hence the loop. Five attempts are the
    // limit, so a popup that refuses to close cannot hold up the run.
    for (int versuch = 0; versuch < 5; ++versuch) {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            return;
        popup->close();
        Weiter();
    }
}

QWidget* TZufallsFahrer::Tastenziel(QWidget* fenster)
{
    // Keys go the way the platform would send them: to the open popup, there to its own focus
    // widget if it has one, else to the widget with the focus. With no focus at all the window
    // itself takes them, so the result is null only if the window is.
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget* fokus = QApplication::focusWidget())
        return fokus;
    return fenster;
}

// Makes typing into a list or a combo box independent of the time between two keys. Letters that
// follow each other quickly would join into one search word, and a replay could then find another
// entry than the first run did. Elsewhere there is no wait.
void TZufallsFahrer::SuchePausieren(QWidget* ziel)
{
    for (QWidget* w = ziel; w; w = w->parentWidget()) {
        if (qobject_cast<QAbstractItemView*>(w) || qobject_cast<QComboBox*>(w)) {
            // The search goes on only while less than the keyboard input interval (0 ms) has
            // passed since the last key.
            QThread::msleep(2);
            return;
        }
    }
}

// The checks.

TZufallsFahrer::TSchnappschuss TZufallsFahrer::Aufnehmen() const
{
    TSchnappschuss schnappschuss;
    const TDURavaduvoreForm* fenster = m_probe->fenster.get();
    schnappschuss.Start = m_starts;
    schnappschuss.AktPerson = fenster->AktPerson;
    // AktPerson can still be set while its person is not among those included. Gezeigt needs both,
    // and AktPersonPruefen later asks for what was shown before the action.
    schnappschuss.Gezeigt =
        fenster->AktPerson && fenster->LBoxDabeiNamen->Suchen(fenster->AktPerson->Name) >= 0;
    for (int i = 0; i < fenster->PersonenAusgaben->Count(); ++i) {
        const TMiBeWoAusgaben* person = fenster->PersonenAusgaben->Items(i);
        // The lines are copied, so they keep the state before the action. The key is the address
        // of the record, which says something only while the same window lives; after a restart
        // the checks do not use it.
        schnappschuss.Personen.insert(person,
                                      {person->Ausgaben, person->Beschreibungen, person->Fehltage});
    }
    return schnappschuss;
}

// A person's lines as the grid shows them: one row per amount (one empty row for none), each
// with the description of its row or none.
TZufallsFahrer::TPersonStand TZufallsFahrer::WieImRaster(const TPersonStand& stand)
{
    TPersonStand gezeigt;
    // Two amounts with three descriptions give two rows, and the third description falls away. No
    // amounts give one row with both cells empty, even if there was a description. The absent days
    // are left out, as the grid does not show them.
    const qsizetype zeilen = std::max<qsizetype>(stand.Ausgaben.size(), 1);
    for (qsizetype zeile = 0; zeile < zeilen; ++zeile) {
        gezeigt.Ausgaben.append(stand.Ausgaben.value(zeile));
        gezeigt.Beschreibungen.append(
            zeile < stand.Ausgaben.size() ? stand.Beschreibungen.value(zeile) : QString());
    }
    return gezeigt;
}

TBefund TZufallsFahrer::Pruefen(const TSchnappschuss& vorher, const TAktion& aktion) const
{
    // The first finding is returned, so the order decides which one is reported: lists and records
    // come before the figures and buttons that depend on them.
    TBefund befund = ListenPruefen();
    if (!befund.Gefunden())
        befund = AktPersonPruefen(vorher, aktion);
    if (!befund.Gefunden())
        befund = FehlbetraegePruefen();
    if (!befund.Gefunden())
        befund = DruckknopfPruefen();
    if (!befund.Gefunden())
        befund = ErgebnisPruefen();
    return befund;
}

TBefund TZufallsFahrer::ErgebnisPruefen() const
{
    // The settlement computed afresh from a copy of the records, as the window's own run would
    // compute it: every change of an input has ended with that run.
    const TDURavaduvoreForm* f = m_probe->fenster.get();
    // Abrechnen works on this copy, so the check itself leaves the records of the window as they
    // are.
    TWGAusgaben kopie;
    for (int i = 0; i < f->PersonenAusgaben->Count(); ++i) {
        const TMiBeWoAusgaben* person = f->PersonenAusgaben->Items(i);
        TMiBeWoAusgaben* neu = kopie.Add();
        neu->Name = person->Name;
        neu->Summe = person->Summe;
        neu->Fehltage = person->Fehltage;
        neu->Fehlbetrag = person->Fehlbetrag;
        neu->Sollte = person->Sollte;
    }
    const QLocale locale;
    const TAbrechnungsErgebnis e =
        Abrechnen(kopie, f->LBoxDabeiNamen->Eintraege(), f->Zeitraum(), locale);
    // `soll` and `ist` are filled in the same order: five totals, one line for each result row,
    // then the proposed payments. They are compared place by place, so a change to one side needs
    // the same change on the other.
    QStringList soll = {GanzzahlText(e.TageImZeitraum), GanzzahlText(e.GesamtAnwesend),
                        GanzzahlText(e.GesamtFehltage), BetragText(e.GesamtSumme, locale),
                        BetragText(e.Tagessatz, locale)};
    QStringList ist = {f->EditTageImZeitraum->text(), f->EditGesamtAnwesend->text(),
                       f->EditGesamtFehltage->text(), f->EditGesamtSumme->text(),
                       f->EditTagessatz->text()};
    for (const TErgebnisZeile& zeile : e.Zeilen) {
        soll.append(zeile.Name + QLatin1Char('|') + BetragText(zeile.Summe, locale) +
                    QLatin1Char('|') + BetragText(zeile.Sollte, locale) + QLatin1Char('|') +
                    BetragText(zeile.Fehlbetrag, locale));
    }
    // Row 0 is the heading. If the settlement has no rows, the table is not read at all.
    for (int zeile = 1; zeile < f->SgrdPlusMinus->RowCount() && !e.Zeilen.empty(); ++zeile) {
        QStringList zellen;
        for (int spalte = 0; spalte < 4; ++spalte)
            zellen.append(f->SgrdPlusMinus->Cells(spalte, zeile));
        ist.append(zellen.join(QLatin1Char('|')));
    }
    soll.append(e.Geldwechsel);
    const QString memo = f->MemoGeld->toPlainText();
    if (!memo.isEmpty())
        ist.append(memo.split(QLatin1Char('\n')));
    // Beyond the end of the shorter list value() gives an empty text, so a line too many or too
    // few shows up as a difference unless it is empty.
    for (qsizetype i = 0; i < std::max(soll.size(), ist.size()); ++i) {
        if (soll.value(i) != ist.value(i)) {
            return Befund("Ergebnis", QStringLiteral("Die Ergebnisse sind nicht die der Eingaben: "
                                                     "gezeigt „%1“, berechnet „%2“")
                                          .arg(Kurz(ist.value(i)), Kurz(soll.value(i))));
        }
    }
    return {};
}

TBefund TZufallsFahrer::ListenPruefen() const
{
    const TDURavaduvoreForm* f = m_probe->fenster.get();
    const QStringList namen = f->NamenListe->Namen();
    // The reference keeps the largest roster seen instead of a sum; operator[] starts it at 0.
    // Laufen has to treat this counter differently from the others for the same reason.
    qint64& meiste = m_zaehler[MeisteNamen];
    meiste = std::max<qint64>(meiste, namen.size());
    const QStringList dabei = f->LBoxDabeiNamen->Eintraege();
    const QStringList nicht = f->ListBoxNichtNamen->Eintraege();
    for (const QString& name : namen) {
        // Both lists are counted together: 0 means that the name was lost, 2 that it stands in
        // both lists or twice in one.
        const qsizetype anzahl = dabei.count(name) + nicht.count(name);
        if (anzahl != 1) {
            return Befund("Listen", QStringLiteral("„%1“ steht %2-mal in den Teilnehmerlisten")
                                        .arg(Kurz(name))
                                        .arg(anzahl));
        }
    }
    // The other direction: the loop above starts from the roster and cannot see a list entry the
    // roster does not know.
    for (const QString& name : dabei + nicht) {
        if (!namen.contains(name)) {
            return Befund("Listen",
                          QStringLiteral("„%1“ steht in einer Teilnehmerliste, nicht im Namensbuch")
                              .arg(Kurz(name)));
        }
    }
    // Equal numbers, together with the record for every name checked below, leave no room for a
    // surplus record as long as the names differ.
    if (f->PersonenAusgaben->Count() != namen.size()) {
        return Befund("Listen", QStringLiteral("%1 Datensätze für %2 Namen")
                                    .arg(f->PersonenAusgaben->Count())
                                    .arg(namen.size()));
    }
    for (const QString& name : namen) {
        if (!f->PersonenAusgaben->FindeName(name))
            return Befund("Listen", QStringLiteral("„%1“ hat keinen Datensatz").arg(Kurz(name)));
    }
    return {};
}

// First compares what is shown with the current person as things stand. Then, unless the window
// was started anew, it compares the records with the snapshot: who may have changed through this
// action, and whether the grid followed when another person became the current one.
TBefund TZufallsFahrer::AktPersonPruefen(const TSchnappschuss& vorher, const TAktion& aktion) const
{
    const TDURavaduvoreForm* f = m_probe->fenster.get();
    const TMiBeWoAusgaben* akt = f->AktPerson;
    const TWGAusgaben& haushalt = *f->PersonenAusgaben;
    // Compares addresses and reads nothing through `akt`. A pointer to a record already deleted is
    // thus reported before the lines below use its name.
    bool imHaushalt = false;
    for (int i = 0; i < haushalt.Count(); ++i)
        imHaushalt = imHaushalt || haushalt.Items(i) == akt;
    if (akt && !imHaushalt)
        return Befund("AktPerson", QStringLiteral("AktPerson ist kein Datensatz des Haushalts"));
    const TStringGrid* raster = f->SGrdWerte;
    if (!akt && (raster->RowCount() != 1 || !raster->Cells(0, 0).isEmpty() ||
                 !raster->Cells(1, 0).isEmpty())) {
        return Befund("AktPerson",
                      QStringLiteral("Ohne aktuelle Person zeigt das Raster %1 Zeilen, „%2“")
                          .arg(raster->RowCount())
                          .arg(Kurz(raster->Cells(0, 0) + QLatin1Char('|') + raster->Cells(1, 0))));
    }
    // The grid takes input exactly while an included person is shown.
    const bool gezeigt = akt && f->LBoxDabeiNamen->Suchen(akt->Name) >= 0;
    if (raster->isEnabled() != gezeigt) {
        return Befund(
            "Raster",
            QStringLiteral("Das Raster ist %1, aktuelle Person „%2“ %3")
                .arg(raster->isEnabled() ? QStringLiteral("frei") : QStringLiteral("gesperrt"),
                     akt ? Kurz(akt->Name) : QStringLiteral("-"),
                     gezeigt ? QStringLiteral("dabei") : QStringLiteral("nicht dabei")));
    }
    // What the right part shows belongs to the current person: the label names it while it is
    // shown (the name alone right after the first name of an empty roster), the absent days
    // and the sum are its own. A long name is cut short with "…" within the panel; its
    // accessible name keeps it whole.
    const QString label = f->LblAusgabenFuer->accessibleName();
    const QString gekuerzt = f->LblAusgabenFuer->text();
    // A cut label must end in "…" and match the beginning of the whole one: "Annab…" fits
    // "Annabella:", because "Annab" is left once the dots are taken off.
    if (gekuerzt != label &&
        !(gekuerzt.endsWith(QStringLiteral("…")) && label.startsWith(gekuerzt.chopped(1)))) {
        return Befund("Anzeige", QStringLiteral("Die Beschriftung „%1“ ist nicht „%2“")
                                     .arg(Kurz(gekuerzt), Kurz(label)));
    }
    // If the person is not among those included, the label has to read "(niemand)" even while
    // AktPerson is still set.
    if (gezeigt ? (label != akt->Name + QLatin1Char(':') && label != akt->Name)
                : label != QLatin1String("(niemand)")) {
        return Befund("Anzeige",
                      QStringLiteral("Die Beschriftung „%1“ passt nicht zu „%2“")
                          .arg(Kurz(label), akt ? Kurz(akt->Name) : QStringLiteral("-")));
    }
    if (akt) {
        // While nobody is shown, the absent-days field shows what it holds and counts for
        // nobody.
        const auto fehltage = GanzzahlLesen(f->EditFehltage->text());
        // A text that does not read as a whole number is not compared, since a field may hold
        // something half typed.
        if (gezeigt && fehltage && *fehltage != akt->Fehltage) {
            return Befund("Anzeige", QStringLiteral("Das Feld zeigt %1 Fehltage, „%2“ hat %3")
                                         .arg(*fehltage)
                                         .arg(Kurz(akt->Name))
                                         .arg(akt->Fehltage));
        }
        // Compared as text in the same format, so no tolerance is needed. This holds for the
        // current person even while it is not shown.
        if (f->EditSummeAusgaben->text() != ZahlText(akt->Summe, QLocale())) {
            return Befund("Anzeige", QStringLiteral("Das Feld zeigt die Summe %1, „%2“ hat %3")
                                         .arg(f->EditSummeAusgaben->text(), Kurz(akt->Name),
                                              ZahlText(akt->Summe, QLocale())));
        }
    }
    // Every amount in the grid reads: what the check refuses goes again at once.
    for (int zeile = 0; zeile < raster->RowCount(); ++zeile) {
        const QString betrag = raster->Cells(0, zeile);
        if (!betrag.isEmpty() && !BetragAnnehmen(betrag, QLocale())) {
            return Befund("Raster", QStringLiteral("Die Betragszelle %1 hält „%2“, keinen Betrag")
                                        .arg(zeile)
                                        .arg(Kurz(betrag)));
        }
    }
    // After a restart all records are new, and the addresses in the snapshot belong to the window
    // that is gone. What follows would compare unrelated people.
    if (vorher.Start != m_starts)
        return {};

    // Clearing all inputs by its button or by its key.
    const bool allesGeloescht =
        (aktion.Name == QLatin1String("EingabenLoeschen") &&
         aktion.Argument == QLatin1String("ja")) ||
        (aktion.Name == QLatin1String("Befehl") && aktion.Argument == QLatin1String("Ctrl+L ja"));
    // While nobody is shown, the fields write into no record.
    if (!vorher.Gezeigt && !gezeigt && !allesGeloescht) {
        for (int i = 0; i < haushalt.Count(); ++i) {
            const TMiBeWoAusgaben* person = haushalt.Items(i);
            const auto alt = vorher.Personen.constFind(person);
            // A person this action added has no earlier state to compare with.
            if (alt == vorher.Personen.constEnd())
                continue;
            if (person->Fehltage != alt->Fehltage || person->Ausgaben != alt->Ausgaben ||
                person->Beschreibungen != alt->Beschreibungen) {
                return Befund("Niemand",
                              QStringLiteral("„%1“ hat sich geändert, während niemand gezeigt war")
                                  .arg(Kurz(person->Name)));
            }
        }
    }
    // Only the person current before and the one current now may get other lines from the grid.
    // Everybody else must have kept theirs; the new current person is looked at separately below.
    for (int i = 0; i < haushalt.Count(); ++i) {
        const TMiBeWoAusgaben* person = haushalt.Items(i);
        const auto alt = vorher.Personen.constFind(person);
        if (alt == vorher.Personen.constEnd() || person == vorher.AktPerson || person == akt)
            continue;
        if (person->Ausgaben == alt->Ausgaben && person->Beschreibungen == alt->Beschreibungen)
            continue;
        // Clearing all inputs reaches everybody, so it is allowed to empty the amounts here, but
        // only if the descriptions have stayed as they were.
        if (allesGeloescht && person->Ausgaben.isEmpty() &&
            person->Beschreibungen == alt->Beschreibungen)
            continue;
        return Befund("Raster",
                      QStringLiteral("Die Zeilen von „%1“ haben sich geändert, obwohl „%1“ weder "
                                     "vorher noch nachher die aktuelle Person war")
                          .arg(Kurz(person->Name)));
    }

    // On a change of person the grid has to go into the old one and then show the new one. In the
    // wrong order the new person would receive the lines of the old, which the comparison with the
    // snapshot brings to light.
    if (akt && akt != vorher.AktPerson && vorher.Personen.contains(akt)) {
        const TPersonStand& alt = vorher.Personen.value(akt);
        // A release in the grid may have stored the new person's lines as the grid shows them.
        const TPersonStand imRaster = WieImRaster(alt);
        // Someone without amounts is shown as one empty row, and storing that row turns an empty
        // list into a list with one empty text. This is accepted only after a key in the grid, and
        // only if both columns are exactly what the grid shows.
        const bool gezeigtGespeichert = vorher.TasteImRaster &&
                                        akt->Ausgaben == imRaster.Ausgaben &&
                                        akt->Beschreibungen == imRaster.Beschreibungen;
        if ((akt->Ausgaben != alt.Ausgaben || akt->Beschreibungen != alt.Beschreibungen) &&
            !gezeigtGespeichert) {
            return Befund("Raster", QStringLiteral("Das Raster ging in die neu gezeigte Person "
                                                   "„%1“")
                                        .arg(Kurz(akt->Name)));
        }
        // The grid must have one row even for no amounts, and a description counts only where its
        // row has an amount, the same rule as in WieImRaster.
        const int zeilen = std::max(static_cast<int>(akt->Ausgaben.size()), 1);
        bool gleich = raster->RowCount() == zeilen;
        for (int zeile = 0; gleich && zeile < zeilen; ++zeile) {
            gleich =
                raster->Cells(0, zeile) == akt->Ausgaben.value(zeile) &&
                raster->Cells(1, zeile) ==
                    (zeile < akt->Ausgaben.size() ? akt->Beschreibungen.value(zeile) : QString());
        }
        if (!gleich) {
            return Befund("Raster",
                          QStringLiteral("Das Raster zeigt nicht die Zeilen der neu gezeigten "
                                         "Person „%1“")
                              .arg(Kurz(akt->Name)));
        }
    }
    return {};
}

TBefund TZufallsFahrer::UebernahmePruefen() const
{
    const TDURavaduvoreForm* f = m_probe->fenster.get();
    const TMiBeWoAusgaben* akt = f->AktPerson;
    // After a refused amount the record need not hold what the grid shows, and without a current
    // person there is nobody to hold it.
    if (f->EingabeFehler || !akt)
        return {};
    // Tells in the report how often the comparison was really made, as many calls can end above.
    ++m_zaehler[QStringLiteral("Übernahmen geprüft")];
    // Whole columns are compared, empty cells included, so a row too many in the record is noticed
    // as well.
    if (akt->Ausgaben != f->SGrdWerte->Spalte(0) ||
        akt->Beschreibungen != f->SGrdWerte->Spalte(1)) {
        return Befund("Raster", QStringLiteral("Nach einer Taste im Raster hält „%1“ nicht die "
                                               "Zeilen des Rasters")
                                    .arg(Kurz(akt->Name)));
    }
    return {};
}

TBefund TZufallsFahrer::FehlbetraegePruefen() const
{
    const TDURavaduvoreForm* f = m_probe->fenster.get();
    for (const QString& name : f->ListBoxNichtNamen->Eintraege()) {
        const TMiBeWoAusgaben* person = f->PersonenAusgaben->FindeName(name);
        // Exactly 0 is asked for, without the tolerance used for the sum below.
        if (person && person->Fehlbetrag != 0) {
            return Befund("Fehlbetrag",
                          QStringLiteral("„%1“ ist nicht dabei und hat den Fehlbetrag %2")
                              .arg(Kurz(name))
                              .arg(person->Fehlbetrag));
        }
    }
    const QStringList dabei = f->LBoxDabeiNamen->Eintraege();
    // With fewer than two people, or without a single day of presence, the sum is not checked.
    if (dabei.size() < 2 || f->EditGesamtAnwesend->text().toLongLong() == 0)
        return {};
    // `groesse` measures the money involved and sets the tolerance. If two people paid 120 and 30
    // and should have paid 75 each, it is 300, and the sum may be off by 3e-7. Below 1 the
    // tolerance stays at 1e-9.
    double summe = 0;
    double groesse = 0;
    for (const QString& name : dabei) {
        const TMiBeWoAusgaben* person = f->PersonenAusgaben->FindeName(name);
        if (!person)
            continue;
        summe += person->Fehlbetrag;
        groesse += std::abs(person->Summe) + std::abs(person->Sollte);
    }
    if (groesse != 0)
        ++m_zaehler[QStringLiteral("Fehlbeträge mit Geld geprüft")];
    // The shares add up to the total in exact arithmetic; in doubles every term carries a
    // rounding error relative to the amounts involved.
    if (!(std::abs(summe) <= 1e-9 * std::max(1.0, groesse))) {
        // A sum that is no number ends up here too: every comparison with NaN is false, and the
        // condition asks for "not within the tolerance" instead of "greater".
        return Befund("Summe", QStringLiteral("Die Fehlbeträge der %1 Beteiligten ergeben %2 "
                                              "(Anwesenheitstage %3, Summe %4)")
                                   .arg(dabei.size())
                                   .arg(summe)
                                   .arg(f->EditGesamtAnwesend->text(), f->EditGesamtSumme->text()));
    }
    return {};
}

TBefund TZufallsFahrer::DruckknopfPruefen() const
{
    const TDURavaduvoreForm* f = m_probe->fenster.get();
    // The comparison works both ways: a button that can be pressed on the wrong page or with one
    // person is a finding just as one that is off when it should be on.
    const bool soll = f->PageControl->currentWidget() == f->TabSheetErgebnisse &&
                      f->LBoxDabeiNamen->Anzahl() >= 2;
    if (f->SpdBtnDrucken->isEnabled() != soll) {
        return Befund("Druckknopf", QStringLiteral("Der Druckknopf ist %1, Seite %2, %3 dabei")
                                        .arg(f->SpdBtnDrucken->isEnabled() ? QStringLiteral("an")
                                                                           : QStringLiteral("aus"))
                                        .arg(f->PageControl->currentIndex())
                                        .arg(f->LBoxDabeiNamen->Anzahl()));
    }
    return {};
}

// Close, destruction and the next start.

TZufallsFahrer::TGespeichert TZufallsFahrer::Stand() const
{
    // Describes what a save should preserve, as plain texts. NachSchliessen takes it from the
    // closed window, Laden from the new one, so both sides pass through the same code and can be
    // compared as lists.
    const TDURavaduvoreForm* f = m_probe->fenster.get();
    TGespeichert stand;
    stand.Namen = f->NamenListe->Namen();
    stand.Dabei = f->LBoxDabeiNamen->Eintraege();
    stand.NichtDabei = f->ListBoxNichtNamen->Eintraege();
    for (const QString& name : stand.Namen) {
        const TMiBeWoAusgaben* person = f->PersonenAusgaben->FindeName(name);
        if (!person)
            continue;
        // What the file can give back: the amounts that read, each with its description.
        QString zeile = name + QStringLiteral(": Fehltage ") + QString::number(person->Fehltage);
        // With 2 absent days and one amount the line reads "Anna: Fehltage 2 | 12,50=Brot". Where
        // a description does not exist, nothing follows the equals sign.
        for (qsizetype i = 0; i < person->Ausgaben.size(); ++i) {
            if (BetragAnnehmen(person->Ausgaben.at(i), QLocale()))
                zeile += QStringLiteral(" | ") + person->Ausgaben.at(i) + QLatin1Char('=') +
                         person->Beschreibungen.value(i);
        }
        stand.Personen.append(zeile);
    }
    // 1 to 15 November 2026 gives "2026-11-01 bis 2026-11-15". From 10 to 10 November it is "Monat
    // 11.2026", the same as with the whole month chosen, and so is a span that ends before it
    // starts.
    const QDate von = TagVonWert(f->DateTimePicker->Wert());
    const QDate bis = TagVonWert(f->DateTimePickerBis->Wert());
    // A span that does not end on a later day than it starts (one day, as clearing leaves it)
    // comes back as the month of its start: the load has always taken it so.
    stand.Zeitraum =
        f->GanzerMonat || !(bis > von)
            ? QStringLiteral("Monat ") + von.toString(QStringLiteral("MM.yyyy"))
            : von.toString(Qt::ISODate) + QStringLiteral(" bis ") + bis.toString(Qt::ISODate);
    return stand;
}

TBefund TZufallsFahrer::NachSchliessen()
{
    // With the file blocked the close could not save, and the user chose to end anyway: the
    // next start finds the file of the last write that worked, which need not be a save.
    const bool gesichert = !m_gesperrt;
    // The order matters. The state is read while the old window still exists, the block goes so
    // that the real file is back in place, and its bytes are read before a new window could touch
    // it. Sperre clears m_gesperrt, which is why `gesichert` was set before.
    const TGespeichert gespeichert = Stand();
    Sperre(QStringLiteral("aus"));
    const QByteArray datei = m_probe->Bytes();
    if (TBefund befund = Abbauen(); befund.Gefunden())
        return befund;
    Starten();
    // Starten has emptied the record of dialogs, so an error found in it comes from this start and
    // not from the close.
    if (m_probe->fenster->StartFehlgeschlagen() ||
        !m_probe->dialoge.Texte(QStringLiteral("Fehler")).isEmpty()) {
        return Befund(
            "Laden",
            QStringLiteral("Der Start mit der gespeicherten Datei meldet: ") +
                m_probe->dialoge.Texte(QStringLiteral("Fehler")).join(QStringLiteral(" / ")));
    }
    // After a blocked close the file may be older than the state of the window, so only the start
    // itself was worth checking.
    if (!gesichert)
        return {};
    if (TBefund befund = Laden(gespeichert); befund.Gefunden())
        return befund;

    const TDURavaduvoreForm* f = m_probe->fenster.get();
    try {
        // Saves the state just loaded once more; the file must come out byte for byte as the close
        // left it. This also notices what Stand does not describe, such as the order of the
        // sections or the spelling of a value.
        f->DatenDatei->DatenSpeichern(f->Zeitraum(), *f->PersonenAusgaben,
                                      f->ListBoxNichtNamen->Eintraege(), QLocale());
    } catch (const TFehler& fehler) {
        return Befund("Rundreise", QStringLiteral("Der geladene Stand lässt sich nicht "
                                                  "speichern: ") +
                                       fehler.Meldung());
    }
    const QByteArray wieder = m_probe->Bytes();
    if (wieder != datei)
        return Befund("Rundreise", ErsterUnterschied(datei, wieder));
    // Counts only restarts that passed the whole round trip.
    ++m_zaehler[QStringLiteral("Neustarts")];
    return {};
}

TBefund TZufallsFahrer::Laden(const TGespeichert& gespeichert)
{
    // The state of the window just started, taken before it gets any input.
    const TGespeichert geladen = Stand();
    const auto vergleichen = [](const char* was, const QStringList& vorher,
                                const QStringList& nachher) -> TBefund {
        if (vorher == nachher)
            return {};
        for (qsizetype i = 0; i < std::max(vorher.size(), nachher.size()); ++i) {
            if (vorher.value(i) != nachher.value(i)) {
                return Befund("Laden", QStringLiteral("%1: gespeichert „%2“, geladen „%3“")
                                           .arg(QString::fromLatin1(was), Kurz(vorher.value(i)),
                                                Kurz(nachher.value(i))));
            }
        }
        return {};
    };
    // Names come first and the people's lines after the lists, because a lost name would show in
    // all of them and is reported best as what it is.
    if (TBefund b = vergleichen("Namen", gespeichert.Namen, geladen.Namen); b.Gefunden())
        return b;
    if (TBefund b = vergleichen("Dabei", gespeichert.Dabei, geladen.Dabei); b.Gefunden())
        return b;
    if (TBefund b = vergleichen("Nicht dabei", gespeichert.NichtDabei, geladen.NichtDabei);
        b.Gefunden())
        return b;
    if (TBefund b = vergleichen("Person", gespeichert.Personen, geladen.Personen); b.Gefunden())
        return b;
    return vergleichen("Zeitraum", {gespeichert.Zeitraum}, {geladen.Zeitraum});
}

TBefund TZufallsFahrer::Abbauen()
{
    // Counted before the popups close, so that a handler set off by the closing of a popup or by
    // the end of the window is noticed: while it goes, no dialog may appear, nothing may be
    // printed and no document opened.
    const qsizetype dialoge = m_probe->dialoge.Aufrufe.size();
    const qsizetype drucker = m_probe->drucker.Aufrufe.size();
    const qsizetype oeffner = m_probe->oeffner.Pfade.size();
    PopupSchliessen();
    m_probe->fenster.reset();
    // Objects given to deleteLater() go with this event. It is sent by name because
    // processEvents() alone can leave it waiting, and their end should fall within this check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    if (m_probe->dialoge.Aufrufe.size() != dialoge) {
        return Befund("Abbau", QStringLiteral("Beim Abbau des Fensters zeigte ein Handler: ") +
                                   m_probe->dialoge.Aufrufe.constLast().Text);
    }
    if (m_probe->drucker.Aufrufe.size() != drucker || m_probe->oeffner.Pfade.size() != oeffner)
        return Befund("Abbau", QStringLiteral("Beim Abbau des Fensters lief ein Handler"));
    return {};
}

QString TZufallsFahrer::Zustand() const
{
    const TDURavaduvoreForm* f = m_probe->fenster.get();
    const QWidget* fokus = QApplication::focusWidget();
    QString fokusName = QStringLiteral("-");
    // A widget without a name of its own is described by its class and its parent's name, as the
    // inner parts of Qt's widgets often have none.
    if (fokus) {
        fokusName = fokus->objectName().isEmpty()
                        ? QString::fromLatin1(fokus->metaObject()->className())
                        : fokus->objectName();
        if (fokus->parentWidget() && fokus->objectName().isEmpty())
            fokusName += QStringLiteral(" in ") + fokus->parentWidget()->objectName();
    }
    QStringList raster;
    for (int zeile = 0; zeile < f->SGrdWerte->RowCount(); ++zeile)
        raster.append(f->SGrdWerte->Cells(0, zeile) + QLatin1Char('|') +
                      f->SGrdWerte->Cells(1, zeile));
    return QStringLiteral("Fokus %1%2 | Akt %3 | Raster [%4] Zelle %5,%6%7 | Dabei [%8] | Nicht "
                          "[%9] | Fehltage „%10“ | Datei %11 Bytes")
        .arg(fokusName, QApplication::activePopupWidget() ? QStringLiteral(" (Popup)") : QString(),
             f->AktPerson ? Kurz(f->AktPerson->Name) : QStringLiteral("-"),
             raster.join(QStringLiteral("; ")))
        .arg(f->SGrdWerte->Col())
        .arg(f->SGrdWerte->Row())
        .arg(f->SGrdWerte->EditorOffen() ? QStringLiteral(" offen") : QString(),
             f->LBoxDabeiNamen->Eintraege().join(QStringLiteral(", ")),
             f->ListBoxNichtNamen->Eintraege().join(QStringLiteral(", ")), f->EditFehltage->text())
        .arg(m_probe->Bytes().size());
}

// Generating actions.

TAktion TZufallsFahrer::Erzeugen(TZufall& zufall) const
{
    // Only chooses and changes nothing in the window. The choice depends on the random numbers and
    // on what the window shows at the moment, so the same seed leads to the same actions as long
    // as the window behaves the same.
    const TDURavaduvoreForm* f = m_probe->fenster.get();
    const auto aktion = [](const char* name, const QString& argument = QString()) {
        return TAktion{QString::fromLatin1(name), argument};
    };

    // An open popup usually gets a key or, if it holds a calendar, a click on a day. Otherwise the
    // choice goes on as if there were no popup, and a click chosen there then closes it.
    if (QWidget* popup = QApplication::activePopupWidget(); popup && zufall.Wurf(80)) {
        if (popup->findChild<QCalendarWidget*>()) {
            if (zufall.Wurf(40))
                return aktion("Tag", QString::number(1 + zufall.Zahl(31)));
            return aktion("Taste", zufall.Eines(KalenderTasten()));
        }
        return aktion("Taste", zufall.Eines(ListenTasten()));
    }

    const QWidget* fokus = QApplication::focusWidget();
    const bool imRaster = Gehoert(f->SGrdWerte, fokus);
    const bool inFehltagen = fokus == f->EditFehltage;
    const bool imDatum = Gehoert(f->DateTimePicker, fokus) || Gehoert(f->DateTimePickerBis, fokus);
    const bool inListe = Gehoert(f->LBoxDabeiNamen, fokus) || Gehoert(f->ListBoxNichtNamen, fokus);
    const int namen = f->NamenListe->Anzahl();

    // A choice keeps a function instead of a finished action, so random numbers for the argument
    // are drawn only for the choice that is made.
    struct TWahl {
        int Gewicht;
        std::function<TAktion()> Erzeugen;
    };
    std::vector<TWahl> wahl;
    const auto dazu = [&](int gewicht, std::function<TAktion()> erzeugen) {
        // A weight of 0 or less leaves the choice out altogether.
        if (gewicht > 0)
            wahl.push_back({gewicht, std::move(erzeugen)});
    };

    // Typing where the focus is.
    if (imRaster) {
        // With four names, the input page open and the file writable, the choices for the whole
        // window further down weigh 598 together. The four here weigh 2060, so more than three of
        // four actions type into the grid once it has the focus, and longer entries come about.
        dazu(1000, [&] { return aktion("Zeichen", zufall.Eines(Betragszeichen())); });
        dazu(900, [&] { return aktion("Taste", zufall.Eines(RasterTasten())); });
        dazu(80, [&] { return aktion("Eingabe", zufall.Eines(Eingabetexte())); });
        dazu(80, [&] { return aktion("Einfuegen", Einfuegetext(zufall)); });
    } else if (inFehltagen) {
        dazu(800, [&] { return aktion("Zeichen", zufall.Eines(Fehltagszeichen())); });
        dazu(300, [&] { return aktion("Taste", zufall.Eines(FeldTasten())); });
        dazu(30, [&] { return aktion("Eingabe", zufall.Eines(Eingabetexte())); });
        dazu(50, [&] { return aktion("Einfuegen", Einfuegetext(zufall)); });
        dazu(80, [&] { return aktion("Einfuegen", zufall.Eines(Fehltagstexte())); });
    } else if (imDatum) {
        dazu(400, [&] { return aktion("Zeichen", zufall.Eines(Datumszeichen())); });
        dazu(500, [&] { return aktion("Taste", zufall.Eines(DatumsTasten())); });
        dazu(20, [&] { return aktion("Eingabe", zufall.Eines(Eingabetexte())); });
    } else if (inListe) {
        // In a list typing weighs only 60, about one action in eleven against the same 598; the
        // rest are mostly clicks.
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
        // The inner draw sets the limit for the outer one, so small rows come up far more often:
        // row 0 in about one of four draws, row 11 in one of 144. RasterZelle wraps a row the grid
        // does not have.
        return aktion(
            "Zelle",
            QStringLiteral("%1 %2").arg(zufall.Zahl(2)).arg(zufall.Zahl(zufall.Zahl(12) + 1)));
    });
    dazu(8, [&] {
        return aktion("Doppelklick",
                      QStringLiteral("%1 %2").arg(zufall.Zahl(2)).arg(zufall.Zahl(6)));
    });
    dazu(60, [&] { return aktion("Dabei", QString::number(zufall.Zahl(16))); });
    dazu(40, [&] { return aktion("Nicht", QString::number(zufall.Zahl(16))); });
    dazu(40, [&] { return aktion("Knopf", QStringLiteral("SpdBtnAktNameDazu")); });
    dazu(40, [&] { return aktion("Knopf", QStringLiteral("SpdBtnAktNameRaus")); });
    dazu(10, [&] { return aktion("Knopf", QStringLiteral("SpdBtnDrucken")); });
    dazu(3, [&] { return aktion("Knopf", QStringLiteral("SpdBtnHelp")); });
    // Keeps the roster at a moderate size. Under three names adding weighs 200 here and 40 by its
    // key; from ten names on it is 8 and 6, while removing then weighs 40 and 6.
    dazu(namen < 3    ? 200
         : namen < 10 ? 40
                      : 8,
         [&] { return aktion("NameDazu", ZufallsName(zufall, f->NamenListe->Namen())); });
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
    const bool ergebnisse = f->PageControl->currentWidget() == f->TabSheetErgebnisse;
    // The results page would hold the run up, since most of the clicks above aim at widgets hidden
    // there. The large weight leads back, although each draw may also hit the tab that is already
    // open.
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
    dazu(namen < 3 ? 40 : 6, [&] {
        return aktion("Befehl",
                      QStringLiteral("Ctrl+N ") + ZufallsName(zufall, f->NamenListe->Namen()));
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
    // Blocking is rare. Once the file is blocked, the weight rises to 60 and the action turns into
    // the release, so that closes can save again before long.
    dazu(m_gesperrt ? 60 : 4, [&] {
        return aktion("Sperre", m_gesperrt ? QStringLiteral("aus") : QStringLiteral("an"));
    });

    int summe = 0;
    for (const TWahl& w : wahl)
        summe += w.Gewicht;
    // Picks by weight: the throw moves through the choices and loses the weight of each one it
    // passes. With weights 1000, 900 and 80, a throw of 1200 passes the first, is then 200 and
    // takes the second.
    int wurf = zufall.Zahl(summe);
    for (const TWahl& w : wahl) {
        if (wurf < w.Gewicht)
            return w.Erzeugen();
        wurf -= w.Gewicht;
    }
    return wahl.back().Erzeugen();
}

// Replay, cutting down, runs.

TBefund Abspielen(const QList<TAktion>& aktionen)
{
    // A driver of its own gives the replay an empty directory and a new window, so no data file of
    // an earlier run has a say in it.
    TZufallsFahrer fahrer;
    for (qsizetype i = 0; i < aktionen.size(); ++i) {
        TBefund befund = fahrer.Ausfuehren(aktionen.at(i));
        if (befund.Gefunden()) {
            befund.Index = static_cast<int>(i);
            return befund;
        }
    }
    TBefund befund = fahrer.Beenden();
    // An index one past the last action says that the finding came only from the closing steps of
    // Beenden.
    if (befund.Gefunden())
        befund.Index = static_cast<int>(aktionen.size());
    return befund;
}

// Leaves out one stretch after another and keeps each shorter list that still fails. `faellt` runs
// a candidate and tells whether it does; `aktionen` itself is taken to fail and is not tried. The
// order of the actions that stay is unchanged.
QList<TAktion> Kuerzen(const QList<TAktion>& aktionen,
                       const std::function<bool(const QList<TAktion>&)>& faellt,
                       const std::function<void(const QString&)>& melden)
{
    QList<TAktion> folge = aktionen;
    // If even an empty list fails, the actions have no part in it, and nothing shorter can be
    // found.
    if (faellt({}))
        return {};
    qsizetype teile = 2;
    while (folge.size() >= 2) {
        // Rounded up, so that `teile` stretches cover the whole list. Ten actions in two parts
        // give stretches of 5; if neither can go, four parts give 3, 3, 3 and 1.
        const qsizetype groesse = (folge.size() + teile - 1) / teile;
        bool kuerzer = false;
        for (qsizetype anfang = 0; anfang < folge.size(); anfang += groesse) {
            QList<TAktion> rest = folge.mid(0, anfang) + folge.mid(anfang + groesse);
            if (faellt(rest)) {
                folge = rest;
                // After a success the stretches stay about as long as they were, since the list
                // has lost one of its parts. The search starts again from the front of the shorter
                // list.
                teile = std::max<qsizetype>(teile - 1, 2);
                kuerzer = true;
                if (melden)
                    melden(QStringLiteral("gekürzt auf %1 Aktionen").arg(folge.size()));
                break;
            }
        }
        if (!kuerzer) {
            // The stretches are down to single actions and none of them could go, so finer parts
            // do not exist.
            if (teile >= folge.size())
                break;
            teile = std::min<qsizetype>(folge.size(), teile * 2);
        }
    }
    // A last pass over single actions, until none can go.
    for (bool kuerzer = true; kuerzer;) {
        kuerzer = false;
        // From the back, so that taking an action out does not move those still to be tried. The
        // outer loop repeats the pass after any success, because an action can become dispensable
        // only once another is gone.
        for (qsizetype i = folge.size() - 1; i >= 0; --i) {
            QList<TAktion> rest = folge;
            rest.removeAt(i);
            if (faellt(rest)) {
                folge = rest;
                kuerzer = true;
            }
        }
    }
    return folge;
}

bool LeckGefunden()
{
#if defined(__SANITIZE_ADDRESS__)
    // This form of the check reports and returns instead of ending the program, so Laufen can
    // still turn the result into a finding.
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

// Depends on nothing but the seed and the number, so a later session can be repeated without those
// before it. The unsigned arithmetic wraps at 64 bits, which the mixing relies on.
quint64 SitzungsSamen(quint64 samen, int nummer)
{
    // splitmix64: neighbouring seeds give unrelated sessions.
    quint64 z = samen + 0x9E3779B97F4A7C15ULL * static_cast<quint64>(nummer + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

TLaufErgebnis Laufen(const TLauf& lauf)
{
    TLaufErgebnis ergebnis;
    QElapsedTimer uhr;
    uhr.start();
    // A limit of 0 is no limit. With both at 0 the run goes on until there is a finding.
    const auto genug = [&] {
        return (lauf.Aktionen > 0 && ergebnis.Aktionen >= lauf.Aktionen) ||
               (lauf.Sekunden > 0 && uhr.elapsed() >= lauf.Sekunden * 1000);
    };

    for (int sitzung = 0; !genug(); ++sitzung) {
        const quint64 samen = SitzungsSamen(lauf.Samen, sitzung);
        TZufall zufall(samen);
        QFile protokoll(lauf.Protokoll);
        // Opening for writing empties the file, so the log holds the current session only. The run
        // goes on without a log if the file cannot be opened.
        if (!lauf.Protokoll.isEmpty() && protokoll.open(QIODevice::WriteOnly)) {
            protokoll.write(
                QStringLiteral("# Samen %1, Sitzung %2\n").arg(lauf.Samen).arg(sitzung).toUtf8());
            protokoll.flush();
        }
        QList<TAktion> folge;
        TBefund befund;
        {
            // The driver lives in a block of its own: window and probe must be gone before
            // LeckGefunden looks for memory that was not released.
            TZufallsFahrer fahrer;
            while (folge.size() < lauf.SitzungsLaenge && !genug()) {
                const TAktion aktion = fahrer.Erzeugen(zufall);
                folge.append(aktion);
                // Written and flushed before the action runs. If the action crashes the program,
                // it is the last line of the log, and the log can be replayed as an action list.
                if (protokoll.isOpen()) {
                    protokoll.write((AktionAlsZeile(aktion) + QLatin1Char('\n')).toUtf8());
                    protokoll.flush();
                }
                befund = fahrer.Ausfuehren(aktion);
                ++ergebnis.Aktionen;
                ++ergebnis.Zaehler[QStringLiteral("Aktion ") + aktion.Name];
                if (befund.Gefunden()) {
                    befund.Index = static_cast<int>(folge.size() - 1);
                    break;
                }
            }
            // Also when time or the number of actions ran out in the middle of the session, so
            // that every session without a finding ends with a close that is checked.
            if (!befund.Gefunden()) {
                befund = fahrer.Beenden();
                if (befund.Gefunden())
                    befund.Index = static_cast<int>(folge.size());
            }
            for (auto zaehler = fahrer.Zaehler().cbegin(); zaehler != fahrer.Zaehler().cend();
                 ++zaehler) {
                // Counters of the sessions are added up, except the largest roster: sessions with
                // 8 and 12 names give 12, not 20.
                qint64& summe = ergebnis.Zaehler[zaehler.key()];
                summe = zaehler.key() == MeisteNamen ? std::max(summe, zaehler.value())
                                                     : summe + zaehler.value();
            }
        }
        ++ergebnis.Sitzungen;
        // Under the sanitizers every session ends with a search for memory nothing refers to.
        if (!befund.Gefunden() && LeckGefunden()) {
            befund = TBefund{QStringLiteral("Leck"),
                             QStringLiteral("Speicher der Sitzung ist nicht freigegeben (Bericht "
                                            "des Leak-Sanitizers oben)"),
                             static_cast<int>(folge.size())};
        }
        if (!befund.Gefunden())
            continue;

        ergebnis.Befund = befund;
        // The seed of this one session, not of the run: with it the generator can be started
        // directly where the finding arose.
        ergebnis.SitzungsSamen = samen;
        ergebnis.Folge = folge;
        if (lauf.Melden)
            lauf.Melden(QStringLiteral("Befund in Sitzung %1: %2; kürze %3 Aktionen")
                            .arg(sitzung)
                            .arg(befund.Beschreibung())
                            .arg(folge.size()));
        // A leak shows only in a process of its own: zufallslauf cuts it down so.
        if (befund.Art != QLatin1String("Leck")) {
            // A shorter list counts only if it gives a finding of the same kind; its text may
            // differ. Otherwise the cutting could drift to another fault and end with a list that
            // no longer shows this one.
            ergebnis.Gekuerzt = Kuerzen(
                folge,
                [&](const QList<TAktion>& teil) { return Abspielen(teil).Art == befund.Art; },
                lauf.Melden);
        }
        break;
    }
    ergebnis.Sekunden = static_cast<double>(uhr.elapsed()) / 1000.0;
    return ergebnis;
}

namespace {

QtMessageHandler VorherigerHandler = nullptr;

void Daempfer(QtMsgType art, const QMessageLogContext& kontext, const QString& text)
{
    // Keys and clicks no widget takes, and what the headless platform cannot do (raise a
    // window, grab the keyboard for a popup), are part of random use, not findings.
    if (art == QtWarningMsg && (text.contains(QLatin1String("not accepted by receiving widget")) ||
                                text.startsWith(QLatin1String("This plugin does not support"))))
        return;
    // Everything else goes on to the handler that was in place before, so other warnings and
    // errors are still seen.
    if (VorherigerHandler)
        VorherigerHandler(art, kontext, text);
}

} // namespace

void TestWarnungenDaempfen()
{
    QtMessageHandler vorher = qInstallMessageHandler(Daempfer);
    // On a second call the handler replaced is Daempfer itself. Storing it would make it pass
    // messages to itself without end.
    if (vorher != Daempfer)
        VorherigerHandler = vorher;
}
