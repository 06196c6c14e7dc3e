#include "BetragsText.h"

#include "Zahlenlesen.h"

namespace {

// Qt's German and C locales stand for the two separators a file may hold: a comma and a point.
const QLocale& MitKomma()
{
    static const QLocale komma(QLocale::German, QLocale::Germany);
    return komma;
}

// The amount rule allows one separator and no other use of its character, so replacing every
// occurrence changes exactly that one.
QString TrennerTauschen(QString text, const QString& von, const QString& nach)
{
    if (von != nach)
        text.replace(von, nach);
    return text;
}

const QString& Komma()
{
    static const QString komma = MitKomma().decimalPoint();
    return komma;
}

} // namespace

QString BetragFuerDatei(const QString& text, const QLocale& locale)
{
    return TrennerTauschen(text, locale.decimalPoint(), Komma());
}

bool WieInDerDatei(const QLocale& locale)
{
    return locale.decimalPoint() == Komma();
}

std::optional<TDateiBetrag> BetragAusDatei(const QString& text, const QLocale& locale)
{
    for (const QLocale& gelesen : {MitKomma(), locale, QLocale::c()}) {
        if (const auto wert = BetragAnnehmen(text, gelesen))
            return TDateiBetrag{
                TrennerTauschen(text, gelesen.decimalPoint(), locale.decimalPoint()), *wert};
    }
    return std::nullopt;
}
