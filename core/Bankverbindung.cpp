#include "Bankverbindung.h"

#include <algorithm>
#include <array>

namespace {

struct TIbanLand {
    char Code[3];
    int Laenge;
};

// The countries of the IBAN registry (ISO 13616) with the length of their IBANs, in the order
// of the codes.
constexpr std::array<TIbanLand, 89> IbanLaender = {{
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
}};

// The IBAN length of the country, 0 when the registry does not know the code.
int LaengeFuer(QStringView code)
{
    const auto land = std::find_if(IbanLaender.begin(), IbanLaender.end(), [code](const auto& l) {
        return code == QLatin1String(l.Code, 2);
    });
    return land == IbanLaender.end() ? 0 : land->Laenge;
}

bool IstGrossbuchstabe(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

bool IstZiffer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The character at `index` for a message: itself in quotes, with its code point where it cannot
// be seen; a surrogate pair as one character.
QString ZeichenText(const QString& text, qsizetype index)
{
    const qsizetype laenge =
        text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate()
            ? 2
            : 1;
    const QString zeichen = text.mid(index, laenge);
    const char32_t punkt = laenge == 2 ? QChar::surrogateToUcs4(text[index], text[index + 1])
                                       : char32_t(text[index].unicode());
    if (QChar::isPrint(punkt))
        return QStringLiteral("„%1“").arg(zeichen);
    return QStringLiteral("U+%1").arg(uint(punkt), 4, 16, QLatin1Char('0')).toUpper();
}

// ISO 7064 mod 97-10: the country code and the check digits move behind the account number,
// every letter counts as the two digits of its number (A = 10 ... Z = 35), and the remainder of
// that number divided by 97 must be 1. The remainder is formed digit by digit: the number has up
// to 68 digits, far more than any integer type holds.
int Rest97(const QString& iban)
{
    const QString umgestellt = iban.mid(4) + iban.left(4);
    int rest = 0;
    for (const QChar c : umgestellt) {
        if (IstZiffer(c))
            rest = (rest * 10 + (c.unicode() - u'0')) % 97;
        else
            rest = (rest * 100 + (c.unicode() - u'A' + 10)) % 97;
    }
    return rest;
}

} // namespace

TIbanPruefung IbanPruefen(const QString& eingabe)
{
    QString iban;
    iban.reserve(eingabe.size());
    for (qsizetype i = 0; i < eingabe.size(); ++i) {
        const QChar c = eingabe[i];
        if (c.isSpace())
            continue;
        const QChar gross =
            c >= QLatin1Char('a') && c <= QLatin1Char('z') ? QChar(c.unicode() - u'a' + u'A') : c;
        if (!IstGrossbuchstabe(gross) && !IstZiffer(gross)) {
            return {{},
                    QStringLiteral("Die IBAN darf nur Buchstaben von A bis Z und Ziffern "
                                   "enthalten, nicht %1.")
                        .arg(ZeichenText(eingabe, i))};
        }
        iban += gross;
    }

    if (iban.isEmpty())
        return {{}, QStringLiteral("Die IBAN ist leer.")};
    if (iban.size() < 2 || !IstGrossbuchstabe(iban[0]) || !IstGrossbuchstabe(iban[1])) {
        return {{},
                QStringLiteral("Die IBAN beginnt mit dem Ländercode aus zwei Buchstaben, "
                               "zum Beispiel DE.")};
    }
    const QString land = iban.left(2);
    const int laenge = LaengeFuer(land);
    if (laenge == 0)
        return {{}, QStringLiteral("Eine IBAN mit dem Ländercode %1 gibt es nicht.").arg(land)};
    if (iban.size() != laenge) {
        return {{},
                QStringLiteral("Die IBAN hat für %1 %2 Stellen, nicht %3.")
                    .arg(land)
                    .arg(laenge)
                    .arg(iban.size())};
    }
    const QStringView pruefziffern = QStringView(iban).mid(2, 2);
    const bool nieVergeben =
        pruefziffern == u"00" || pruefziffern == u"01" || pruefziffern == u"99";
    if (!IstZiffer(pruefziffern[0]) || !IstZiffer(pruefziffern[1]) || nieVergeben ||
        Rest97(iban) != 1) {
        return {{}, QStringLiteral("Die Prüfziffern der IBAN stimmen nicht.")};
    }
    return {iban, {}};
}

QString IbanInGruppen(const QString& iban)
{
    QString text;
    text.reserve(iban.size() + iban.size() / 4);
    for (qsizetype i = 0; i < iban.size(); ++i) {
        if (i > 0 && i % 4 == 0)
            text += QLatin1Char(' ');
        text += iban[i];
    }
    return text;
}
