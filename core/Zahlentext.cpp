#include "Zahlentext.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// The decimal digits of a magnitude: value = 0.Ziffern × 10^Exponent, so Exponent counts the
// digits before the decimal point (negative for leading zeros after it). Zero has no digits.
struct TZiffern {
    std::string Ziffern;
    int Exponent = 0;

    bool IstNull() const { return Ziffern.find_first_not_of('0') == std::string::npos; }
};

// The 18 significant digits of |wert|, rounded to nearest.
TZiffern DezimalZiffern(double wert)
{
    TZiffern z;
    wert = std::fabs(wert);
    if (wert == 0)
        return z;
    char puffer[64];
    const auto ergebnis =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::scientific, 17);
    const std::string text(puffer, ergebnis.ptr);
    const auto e = text.find('e');
    z.Ziffern = text.substr(0, 1) + text.substr(2, e - 2);
    z.Exponent = std::stoi(text.substr(e + 1)) + 1;
    return z;
}

// Keeps the first `stellen` digits and rounds half up on the first dropped one, carrying into
// a new leading digit where needed. Fewer than zero digits kept gives zero.
TZiffern HalbAufRunden(const TZiffern& z, int stellen)
{
    if (stellen < 0 || z.Ziffern.empty())
        return {};
    const auto anzahl = static_cast<size_t>(stellen);
    TZiffern r{z.Ziffern.substr(0, std::min(anzahl, z.Ziffern.size())), z.Exponent};
    if (anzahl < z.Ziffern.size() && z.Ziffern[anzahl] >= '5') {
        int k = static_cast<int>(r.Ziffern.size()) - 1;
        while (k >= 0 && r.Ziffern[static_cast<size_t>(k)] == '9')
            r.Ziffern[static_cast<size_t>(k--)] = '0';
        if (k >= 0) {
            ++r.Ziffern[static_cast<size_t>(k)];
        } else {
            r.Ziffern.insert(r.Ziffern.begin(), '1');
            ++r.Exponent;
        }
    }
    if (r.IstNull())
        return {};
    return r;
}

char ZifferAn(const TZiffern& z, int stelle)
{
    if (stelle < 0 || stelle >= static_cast<int>(z.Ziffern.size()))
        return '0';
    return z.Ziffern[static_cast<size_t>(stelle)];
}

std::string OhneEndnullen(std::string ziffern)
{
    while (!ziffern.empty() && ziffern.back() == '0')
        ziffern.pop_back();
    return ziffern;
}

QString NichtEndlichText(double wert)
{
    if (std::isnan(wert))
        return QStringLiteral("NAN");
    return wert < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// d,dddE-5: the first digit, the further significant digits after the separator if any, then
// the power of ten without "+" and without leading zeros.
QString WissenschaftlichText(bool negativ, const TZiffern& z, const QLocale& locale)
{
    const std::string ziffern = OhneEndnullen(z.Ziffern);
    QString text = negativ ? QStringLiteral("-") : QString();
    text += QLatin1Char(ziffern[0]);
    if (ziffern.size() > 1)
        text += locale.decimalPoint() + QString::fromLatin1(ziffern.substr(1));
    return text + QLatin1Char('E') + QString::number(z.Exponent - 1);
}

// The digits before the separator ("0" when there are none), the separator and `nachkomma`
// decimals.
QString FestText(bool negativ, const TZiffern& z, int nachkomma, const QLocale& locale)
{
    QString text = negativ ? QStringLiteral("-") : QString();
    if (z.Exponent <= 0) {
        text += QLatin1Char('0');
    } else {
        for (int k = 0; k < z.Exponent; ++k)
            text += QLatin1Char(ZifferAn(z, k));
    }
    if (nachkomma > 0) {
        text += locale.decimalPoint();
        for (int k = 0; k < nachkomma; ++k)
            text += QLatin1Char(ZifferAn(z, z.Exponent + k));
    }
    return text;
}

} // namespace

QString ZahlText(double wert, const QLocale& locale)
{
    if (!std::isfinite(wert))
        return NichtEndlichText(wert);
    const TZiffern z = HalbAufRunden(DezimalZiffern(wert), 15);
    if (z.IstNull())
        return QStringLiteral("0");
    const bool negativ = wert < 0;
    if (z.Exponent < -3 || z.Exponent > 15)
        return WissenschaftlichText(negativ, z, locale);
    const std::string ziffern = OhneEndnullen(z.Ziffern);
    const int nachkomma = std::max(0, static_cast<int>(ziffern.size()) - z.Exponent);
    return FestText(negativ, z, nachkomma, locale);
}

QString BetragText(double wert, const QLocale& locale)
{
    if (!std::isfinite(wert))
        return NichtEndlichText(wert);
    const TZiffern roh = DezimalZiffern(wert);
    const TZiffern z = HalbAufRunden(roh, std::min(6, roh.Exponent + 2));
    if (z.IstNull())
        return FestText(false, z, 2, locale);
    const bool negativ = wert < 0;
    if (z.Exponent > 6)
        return WissenschaftlichText(negativ, z, locale);
    return FestText(negativ, z, 2, locale);
}

QString VorschlagBetragText(double wert, const QLocale& locale)
{
    if (!std::isfinite(wert))
        return NichtEndlichText(wert);
    const TZiffern roh = DezimalZiffern(wert);
    const TZiffern z = HalbAufRunden(roh, roh.Exponent + 2);
    return FestText(wert < 0 && !z.IstNull(), z, 2, locale);
}

QString GanzzahlText(qint64 wert)
{
    return QString::number(wert);
}
