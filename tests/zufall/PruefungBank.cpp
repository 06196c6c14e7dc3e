#include "PruefungBank.h"

#include "ZufallsFahrer.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

struct TLand {
    const char* Code;
    int Laenge;
};

// The countries of the IBAN registry (SWIFT, ISO 13616) with the length of their IBANs; every
// country of SEPA is among them.
constexpr TLand Laender[] = {
    {"AD", 24}, {"AE", 23}, {"AL", 28}, {"AT", 20}, {"AZ", 28}, {"BA", 20}, {"BE", 16}, {"BG", 22},
    {"BH", 22}, {"BI", 27}, {"BR", 29}, {"BY", 28}, {"CH", 21}, {"CR", 22}, {"CY", 28}, {"CZ", 24},
    {"DE", 22}, {"DJ", 27}, {"DK", 18}, {"DO", 28}, {"EE", 20}, {"EG", 29}, {"ES", 24}, {"FI", 18},
    {"FK", 18}, {"FO", 18}, {"FR", 27}, {"GB", 22}, {"GE", 22}, {"GI", 23}, {"GL", 18}, {"GR", 27},
    {"GT", 28}, {"HN", 28}, {"HR", 21}, {"HU", 28}, {"IE", 22}, {"IL", 23}, {"IQ", 23}, {"IS", 26},
    {"IT", 27}, {"JO", 30}, {"KW", 30}, {"KZ", 20}, {"LB", 28}, {"LC", 32}, {"LI", 21}, {"LT", 20},
    {"LU", 20}, {"LV", 21}, {"LY", 25}, {"MC", 27}, {"MD", 24}, {"ME", 22}, {"MK", 19}, {"MN", 20},
    {"MR", 27}, {"MT", 31}, {"MU", 30}, {"NI", 28}, {"NL", 18}, {"NO", 15}, {"OM", 23}, {"PK", 24},
    {"PL", 28}, {"PS", 29}, {"PT", 25}, {"QA", 29}, {"RO", 24}, {"RS", 22}, {"RU", 33}, {"SA", 24},
    {"SC", 31}, {"SD", 18}, {"SE", 24}, {"SI", 19}, {"SK", 24}, {"SM", 27}, {"SO", 23}, {"ST", 25},
    {"SV", 28}, {"TL", 23}, {"TN", 24}, {"TR", 26}, {"UA", 29}, {"VA", 22}, {"VG", 24}, {"XK", 20},
    {"YE", 30},
};

int Laenge(const QString& code)
{
    for (const TLand& land : Laender) {
        if (code == QLatin1String(land.Code))
            return land.Laenge;
    }
    return 0;
}

// The space separators of Unicode: the blank, the non-breaking ones and the typographic ones.
bool IstLeerzeichen(char16_t zeichen)
{
    return zeichen == 0x0020 || zeichen == 0x00A0 || zeichen == 0x1680 ||
           (zeichen >= 0x2000 && zeichen <= 0x200A) || zeichen == 0x202F || zeichen == 0x205F ||
           zeichen == 0x3000;
}

bool IstZiffer(QChar zeichen)
{
    return zeichen >= u'0' && zeichen <= u'9';
}

// ISO 7064 mod 97-10 of an IBAN of capitals and digits: country code and check digits behind the
// rest, each letter as its number (A = 10 to Z = 35), the remainder of the whole number taken
// nine digits at a time.
int Rest97(const QString& iban)
{
    QString ziffern;
    for (const QChar zeichen : iban.mid(4) + iban.left(4)) {
        if (IstZiffer(zeichen))
            ziffern += zeichen;
        else
            ziffern += QString::number(zeichen.unicode() - u'A' + 10);
    }
    quint64 rest = 0;
    for (qsizetype anfang = 0; anfang < ziffern.size(); anfang += 9) {
        const QString stueck = ziffern.mid(anfang, 9);
        quint64 stelle = 1;
        for (qsizetype i = 0; i < stueck.size(); ++i)
            stelle *= 10;
        rest = (rest * stelle + stueck.toULongLong()) % 97;
    }
    return static_cast<int>(rest);
}

// The characters of Windows-1252 between 0x80 and 0x9F (the other five codes there are unused).
constexpr std::array<char16_t, 27> Zusatz1252 = {
    0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
    0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178,
};

// Printable and held by Windows-1252: printable ASCII, Latin-1 from the non-breaking blank on,
// and the code page's own characters.
bool Druckbar1252(QChar zeichen)
{
    const char16_t code = zeichen.unicode();
    return (code >= 0x20 && code <= 0x7E) || (code >= 0xA0 && code <= 0xFF) ||
           std::find(Zusatz1252.begin(), Zusatz1252.end(), code) != Zusatz1252.end();
}

constexpr qsizetype KontoinhaberLaenge = 70;

// Countries whose IBANs the generator makes, with the form of their account numbers: a count
// and n for digits, a for capitals, c for either.
struct TFormat {
    const char* Land;
    const char* Konto;
};

constexpr TFormat Formate[] = {
    {"DE", "18n"},      {"AT", "16n"},     {"BE", "12n"},      {"CH", "5n12c"}, {"ES", "20n"},
    {"FR", "10n11c2n"}, {"GB", "4a14n"},   {"IT", "1a10n12c"}, {"NL", "4a10n"}, {"NO", "11n"},
    {"PL", "24n"},      {"MT", "4a5n18c"}, {"LC", "4a24c"},
};

// Codes of countries without IBANs, and codes of no country.
const QStringList FremdeLaender = {
    QStringLiteral("US"), QStringLiteral("CA"), QStringLiteral("JP"), QStringLiteral("CN"),
    QStringLiteral("AU"), QStringLiteral("IN"), QStringLiteral("ZA"), QStringLiteral("MX"),
    QStringLiteral("KR"), QStringLiteral("DD"), QStringLiteral("EU"), QStringLiteral("XX"),
    QStringLiteral("ZZ"), QStringLiteral("D3"), QStringLiteral("12")};

// Characters no IBAN holds, among them look-alikes of letters and digits that other alphabets
// and Unicode's case mappings or digit values would turn into A to Z or 0 to 9.
const QStringList FalscheZeichen = {
    QStringLiteral("-"),      QStringLiteral("."),      QStringLiteral("/"),
    QStringLiteral("_"),      QStringLiteral("+"),      QStringLiteral("#"),
    QStringLiteral(","),      QStringLiteral(":"),      QStringLiteral("Ä"),
    QStringLiteral("ß"),      QStringLiteral("é"),      QStringLiteral("€"),
    QStringLiteral("\u0131"), QStringLiteral("\uFB01"), QStringLiteral("\uFF11"),
    QStringLiteral("\uFF21"), QStringLiteral("\u0663"), QStringLiteral("\u00AD"),
    QStringLiteral("\u200B"), QStringLiteral("\u2212"), QStringLiteral("\U0001F600"),
};

// Mostly the plain blank.
const QList<QChar> Leerzeichen = {u' ',          u' ',          u' ',          u' ',         u' ',
                                  QChar(0x00A0), QChar(0x202F), QChar(0x2007), QChar(0x3000)};

QChar ZufallsZeichen(TZufall& zufall, char art)
{
    const int wurf = art == 'n'   ? zufall.Zahl(10)
                     : art == 'a' ? 10 + zufall.Zahl(26)
                                  : zufall.Zahl(36);
    return wurf < 10 ? QChar(u'0' + wurf) : QChar(u'A' + wurf - 10);
}

QString ZufallsKonto(TZufall& zufall, const char* format)
{
    QString konto;
    int anzahl = 0;
    for (const char* zeichen = format; *zeichen; ++zeichen) {
        if (*zeichen >= '0' && *zeichen <= '9') {
            anzahl = anzahl * 10 + (*zeichen - '0');
            continue;
        }
        for (int i = 0; i < anzahl; ++i)
            konto += ZufallsZeichen(zufall, *zeichen);
        anzahl = 0;
    }
    return konto;
}

// The IBAN of the account number in the country, with the check digits that make it pass.
QString MitPruefziffern(const QString& land, const QString& konto)
{
    const int pruefziffern = 98 - Rest97(land + QStringLiteral("00") + konto);
    return land + QStringLiteral("%1").arg(pruefziffern, 2, 10, QLatin1Char('0')) + konto;
}

QString ZufallsGueltige(TZufall& zufall)
{
    const TFormat& format = Formate[zufall.Zahl(static_cast<int>(std::size(Formate)))];
    return MitPruefziffern(QString::fromLatin1(format.Land), ZufallsKonto(zufall, format.Konto));
}

// As a user types or pastes it: in groups of four or not, with blanks anywhere, in any case.
QString Schreiben(const QString& iban, TZufall& zufall)
{
    const int abstaende = zufall.Zahl(4);
    const int schreibung = zufall.Zahl(3);
    QString text;
    for (qsizetype i = 0; i < iban.size(); ++i) {
        if (i > 0 && i % 4 == 0 && abstaende == 1)
            text += u' ';
        else if (i > 0 && i % 4 == 0 && abstaende == 2)
            text += zufall.Eines(Leerzeichen);
        else if (abstaende == 3 && zufall.Wurf(15))
            text += zufall.Eines(Leerzeichen);
        const QChar zeichen = iban.at(i);
        const bool klein = schreibung == 1 || (schreibung == 2 && zufall.Wurf(50));
        text += klein ? zeichen.toLower() : zeichen;
    }
    if (zufall.Wurf(20))
        text.prepend(zufall.Eines(Leerzeichen));
    if (zufall.Wurf(20))
        text += zufall.Eines(Leerzeichen);
    return text;
}

QString ZifferAendern(QString iban, TZufall& zufall)
{
    QList<qsizetype> stellen;
    for (qsizetype i = 2; i < iban.size(); ++i) {
        if (IstZiffer(iban.at(i)))
            stellen.append(i);
    }
    const qsizetype stelle = zufall.Eines(stellen);
    const int ziffer = (iban.at(stelle).unicode() - u'0' + 1 + zufall.Zahl(9)) % 10;
    iban[stelle] = QChar(u'0' + ziffer);
    return iban;
}

// A character of A to Z or 0 to 9 in another alphabet's or width's form, or one that Unicode's
// case mappings take for a letter of A to Z: ı (capital I), ſ (capital S), the Kelvin sign
// (small k). A digit's look-alikes have its digit value.
QChar Doppelgaenger(QChar zeichen, TZufall& zufall)
{
    if (IstZiffer(zeichen)) {
        static const QList<char16_t> nullen = {0xFF10, 0x0660, 0x06F0, 0x0966};
        return QChar(zufall.Eines(nullen) + (zeichen.unicode() - u'0'));
    }
    const char16_t gross =
        zeichen.unicode() >= u'a' ? zeichen.unicode() - u'a' + u'A' : zeichen.unicode();
    QList<char16_t> aehnlich = {static_cast<char16_t>(0xFF21 + (gross - u'A')),
                                static_cast<char16_t>(0xFF41 + (gross - u'A'))};
    if (gross == u'I')
        aehnlich.append(0x0131);
    if (gross == u'S')
        aehnlich.append(0x017F);
    if (gross == u'K')
        aehnlich.append(0x212A);
    return QChar(zufall.Eines(aehnlich));
}

TIbanEingabe Eingabe(const char* art, const QString& text, bool gueltig = false)
{
    return {text, QString::fromUtf8(art), gueltig};
}

} // namespace

std::optional<QString> GueltigeIban(const QString& text)
{
    QString iban;
    for (const QChar zeichen : text) {
        const char16_t code = zeichen.unicode();
        if (IstLeerzeichen(code))
            continue;
        if (code >= u'a' && code <= u'z')
            iban += QChar(code - u'a' + u'A');
        else if ((code >= u'A' && code <= u'Z') || IstZiffer(zeichen))
            iban += zeichen;
        else
            return std::nullopt;
    }
    if (iban.size() < 4 || iban.size() != Laenge(iban.left(2)))
        return std::nullopt;
    if (!IstZiffer(iban.at(2)) || !IstZiffer(iban.at(3)))
        return std::nullopt;
    const int pruefziffern = iban.mid(2, 2).toInt();
    if (pruefziffern < 2 || pruefziffern > 98 || Rest97(iban) != 1)
        return std::nullopt;
    return iban;
}

bool IbanLeer(const QString& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar zeichen) { return IstLeerzeichen(zeichen.unicode()); });
}

bool KontoinhaberGueltig(const QString& text)
{
    const QString inhaber = text.trimmed();
    return !inhaber.isEmpty() && inhaber.size() <= KontoinhaberLaenge &&
           std::all_of(inhaber.begin(), inhaber.end(), Druckbar1252);
}

TIbanEingabe ZufallsIban(TZufall& zufall)
{
    const int wurf = zufall.Zahl(100);
    if (wurf < 40)
        return Eingabe("gültig", Schreiben(ZufallsGueltige(zufall), zufall), true);
    if (wurf < 50)
        return Eingabe("Ziffer geändert",
                       Schreiben(ZifferAendern(ZufallsGueltige(zufall), zufall), zufall));
    if (wurf < 57) {
        // A digit more or a character less in the account number, the check digits made to fit.
        const QString iban = ZufallsGueltige(zufall);
        QString konto = iban.mid(4);
        const int stelle = zufall.Zahl(static_cast<int>(konto.size()));
        if (zufall.Wurf(50))
            konto.remove(stelle, 1);
        else
            konto.insert(stelle, ZufallsZeichen(zufall, 'n'));
        return Eingabe("falsche Länge", Schreiben(MitPruefziffern(iban.left(2), konto), zufall));
    }
    if (wurf < 62) {
        // The account number of one country under the code of another, whose IBANs are longer
        // or shorter.
        const QString iban = ZufallsGueltige(zufall);
        QString land;
        do {
            land = QString::fromLatin1(
                Formate[zufall.Zahl(static_cast<int>(std::size(Formate)))].Land);
        } while (Laenge(land) == iban.size());
        return Eingabe("Länge eines anderen Landes",
                       Schreiben(MitPruefziffern(land, iban.mid(4)), zufall));
    }
    if (wurf < 69) {
        const QString iban =
            MitPruefziffern(zufall.Eines(FremdeLaender), ZufallsGueltige(zufall).mid(4));
        return Eingabe("unbekanntes Land", Schreiben(iban, zufall));
    }
    if (wurf < 79) {
        QString text = Schreiben(ZufallsGueltige(zufall), zufall);
        const int stelle = zufall.Zahl(static_cast<int>(text.size()) + 1);
        const QString zeichen = zufall.Eines(FalscheZeichen);
        if (stelle < text.size() && zufall.Wurf(50))
            text.replace(stelle, 1, zeichen);
        else
            text.insert(stelle, zeichen);
        return Eingabe("falsches Zeichen", text);
    }
    if (wurf < 87) {
        // After the case is chosen: a look-alike may have a small or capital that is a letter of
        // A to Z (the Kelvin sign's small letter is k).
        QString text = Schreiben(ZufallsGueltige(zufall), zufall);
        QList<qsizetype> stellen;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (!IstLeerzeichen(text.at(i).unicode()))
                stellen.append(i);
        }
        const qsizetype stelle = zufall.Eines(stellen);
        text[stelle] = Doppelgaenger(text.at(stelle), zufall);
        return Eingabe("Doppelgänger", text);
    }
    if (wurf < 92) {
        // Letters in place of the check digits, chosen so that mod 97 gives 1.
        QString iban = ZufallsGueltige(zufall);
        do {
            iban[2] = ZufallsZeichen(zufall, 'c');
            iban[3] = ZufallsZeichen(zufall, 'c');
        } while ((IstZiffer(iban.at(2)) && IstZiffer(iban.at(3))) || Rest97(iban) != 1);
        return Eingabe("Buchstaben als Prüfziffern", Schreiben(iban, zufall));
    }
    if (wurf < 98) {
        // 00, 01 and 99 pass mod 97 wherever 97, 98 and 02 do, but no bank gives them out.
        for (;;) {
            QString iban = ZufallsGueltige(zufall);
            const QString pruefziffern = iban.mid(2, 2);
            const QString statt = pruefziffern == QLatin1String("02")   ? QStringLiteral("99")
                                  : pruefziffern == QLatin1String("97") ? QStringLiteral("00")
                                  : pruefziffern == QLatin1String("98") ? QStringLiteral("01")
                                                                        : QString();
            if (statt.isEmpty())
                continue;
            iban.replace(2, 2, statt);
            return Eingabe("nie vergebene Prüfziffern", Schreiben(iban, zufall));
        }
    }
    return Eingabe("leer", QString(zufall.Zahl(3), zufall.Eines(Leerzeichen)));
}
