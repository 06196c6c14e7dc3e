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

} // namespace

QString BetragFuerDatei(const QString& text, const QLocale& locale)
{
    return TrennerTauschen(text, locale.decimalPoint(), MitKomma().decimalPoint());
}

std::optional<QString> BetragAusDatei(const QString& text, const QLocale& locale)
{
    for (const QLocale& gelesen : {MitKomma(), locale, QLocale::c()}) {
        if (BetragAnnehmen(text, gelesen))
            return TrennerTauschen(text, gelesen.decimalPoint(), locale.decimalPoint());
    }
    return std::nullopt;
}
