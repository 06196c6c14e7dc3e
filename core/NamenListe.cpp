#include "NamenListe.h"

#include "Fehler.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The printable ASCII characters of a case-folded name (so no capitals) in the order of ICU's
// root collation, with blanks and punctuation as characters of their own, not ignored: blank,
// punctuation, symbols, the currency sign, digits, letters. No two of them collate equal, and
// none is combined with its neighbours into one collation element.
constexpr char AsciiReihe[] =
    " _-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$0123456789abcdefghijklmnopqrstuvwxyz";

// Each character's place in AsciiReihe from 1 on; 0 for the rest.
constexpr std::array<unsigned char, 128> AsciiRaenge = [] {
    std::array<unsigned char, 128> raenge{};
    for (size_t i = 0; i + 1 < sizeof AsciiReihe; ++i)
        raenge[static_cast<unsigned char>(AsciiReihe[i])] = static_cast<unsigned char>(i + 1);
    return raenge;
}();

int AsciiRang(QChar zeichen)
{
    return zeichen.unicode() < AsciiRaenge.size() ? AsciiRaenge[zeichen.unicode()] : 0;
}

// Two texts of characters of AsciiReihe in its order, character by character.
int AsciiVergleich(const QString& a, const QString& b)
{
    const qsizetype laenge = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < laenge; ++i) {
        if (const int unterschied = AsciiRang(a[i]) - AsciiRang(b[i]))
            return unterschied;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// Whether the collation of the language files the characters of AsciiReihe in that order. Not
// so where the language counts letter pairs as letters of their own (Czech and Slovak "ch",
// Danish and Norwegian "aa", Hungarian "cs", Croatian "lj", Welsh "ll", Albanian "dh", Yoruba
// "gb", Hausa "'y" ...), moves letters (Estonian "z" after "s", Latvian and Lithuanian "y" beside
// "i", Azerbaijani "x" after "h", Hawaiian vowels before consonants), or where Qt compares by
// code points (the C locale).
bool AsciiWieWurzel(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::C:
    case QLocale::Albanian:
    case QLocale::Azerbaijani:
    case QLocale::Bosnian:
    case QLocale::Breton:
    case QLocale::Cebuano:
    case QLocale::Croatian:
    case QLocale::Czech:
    case QLocale::Danish:
    case QLocale::Estonian:
    case QLocale::Ewe:
    case QLocale::Faroese:
    case QLocale::Filipino:
    case QLocale::Hausa:
    case QLocale::Hawaiian:
    case QLocale::Hungarian:
    case QLocale::Igbo:
    case QLocale::Latvian:
    case QLocale::Lithuanian:
    case QLocale::LowerSorbian:
    case QLocale::NorwegianBokmal:
    case QLocale::NorwegianNynorsk:
    case QLocale::Oromo:
    case QLocale::Serbian:
    case QLocale::Slovak:
    case QLocale::Tongan:
    case QLocale::UpperSorbian:
    case QLocale::Uzbek:
    case QLocale::Welsh:
    case QLocale::WesternFrisian:
    case QLocale::Yoruba:
        return false;
    default:
        return true;
    }
}

} // namespace

TNamensSchluessel::TNamensSchluessel(const QString& name)
    : m_gefaltet(name.toCaseFolded()),
      m_ascii(std::all_of(m_gefaltet.cbegin(), m_gefaltet.cend(),
                          [](QChar zeichen) { return AsciiRang(zeichen) > 0; }))
{
}

TNamenVergleich::TNamenVergleich(const QLocale& locale)
    : m_collator(locale), m_asciiOhneCollator(AsciiWieWurzel(locale))
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

int TNamenVergleich::operator()(const QString& a, const QString& b) const
{
    return (*this)(TNamensSchluessel(a), TNamensSchluessel(b));
}

int TNamenVergleich::operator()(const TNamensSchluessel& a, const TNamensSchluessel& b) const
{
    // Every character has a place of its own in the table, so names are equal exactly when
    // their folded texts are: when they differ in letter case alone.
    if (m_asciiOhneCollator && a.m_ascii && b.m_ascii)
        return AsciiVergleich(a.m_gefaltet, b.m_gefaltet);
    // Collating the case-folded texts keeps the order a proper total order whose equal
    // entries are exactly the names equal ignoring letter case, whatever the locale's rules.
    const int ergebnis = m_collator.compare(a.m_gefaltet, b.m_gefaltet);
    if (ergebnis != 0)
        return ergebnis;
    return a.m_gefaltet.compare(b.m_gefaltet);
}

bool NamenGleich(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

TNamenListe::TNamenListe(const QLocale& locale) : m_vergleich(locale) {}

int TNamenListe::Einfuegestelle(const TNamensSchluessel& name) const
{
    const auto stelle =
        std::lower_bound(m_schluessel.cbegin(), m_schluessel.cend(), name,
                         [this](const TNamensSchluessel& a, const TNamensSchluessel& b) {
                             return m_vergleich(a, b) < 0;
                         });
    return static_cast<int>(stelle - m_schluessel.cbegin());
}

int TNamenListe::Hinzufuegen(const QString& name)
{
    TNamensSchluessel schluessel(name);
    const int stelle = Einfuegestelle(schluessel);
    if (stelle < Anzahl() && m_vergleich(m_schluessel[stelle], schluessel) == 0)
        throw TDuplikatFehler(QStringLiteral("Name schon vorhanden."));
    m_schluessel.insert(stelle, std::move(schluessel));
    m_namen.insert(stelle, name);
    return stelle;
}

int TNamenListe::Suchen(const QString& name) const
{
    const TNamensSchluessel schluessel(name);
    const int stelle = Einfuegestelle(schluessel);
    if (stelle < Anzahl() && m_vergleich(m_schluessel[stelle], schluessel) == 0)
        return stelle;
    return -1;
}

void TNamenListe::Loeschen(int index)
{
    Eintrag(index);
    m_namen.removeAt(index);
    m_schluessel.removeAt(index);
}

const QString& TNamenListe::Eintrag(int index) const
{
    if (index < 0 || index >= Anzahl())
        throw TFehler(QStringLiteral("Listenindex überschreitet das Maximum (%1)").arg(index));
    return m_namen[index];
}
