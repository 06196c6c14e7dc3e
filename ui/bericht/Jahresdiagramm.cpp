/*
 * Paints the year's chart in two parts side by side: the months with bars for the totals and a
 * line for the daily rates, and the people with bars for what they paid and their share. Each part
 * draws its title, then its legend, and measures its plotting area from what these and the labels
 * leave over. Sizes are pixels and font metrics, so the same code serves paper and screen. The
 * parts change pen, brush and font freely, because JahresdiagrammZeichnen saves the painter's
 * state before them and restores it after.
 */
#include "Jahresdiagramm.h"

#include "Datum.h"
#include "Jahresuebersicht.h"
#include "Zahlentext.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Colours that print as well as they show, and that tell the bars apart in grey too.
const QColor Summenfarbe(0x4a, 0x7e, 0xbb);
const QColor Anteilfarbe(0xb4, 0xb4, 0xb4);
const QColor Satzfarbe(0xc8, 0x5a, 0x0a);
// Lighter than the axis colour, so that the zero line stands out among the scale's lines.
const QColor Gitterfarbe(0xe2, 0xe2, 0xe2);
const QColor Achsenfarbe(0x70, 0x70, 0x70);
// For words that stand where a bar or a person's figures would be.
const QColor Hinweisfarbe(0x60, 0x60, 0x60);

// Margin on all four sides of the chart, in pixels.
constexpr qreal Rand = 6;
// Empty strip between the months' part and the people's part.
constexpr qreal Spalt = 24;
// Both sizes end up in setPixelSize, so they are pixels: 11 of them at 96 to the inch are about 8
// points on paper.
constexpr int TextPunkte = 11;
constexpr int TitelPunkte = 12;

// The smallest of 1, 2, 2.5 and 5 times a power of ten that is at least `wert`: the step of a
// scale that reads easily.
double GlatterSchritt(double wert)
{
    // Zero, negative values and NaN have no usable logarithm; a step of 1 keeps the callers'
    // divisions valid.
    if (!(wert > 0) || !std::isfinite(wert))
        return 1;
    // The power of ten at or below the value: 10 for 37, 0.1 for 0.37.
    const double zehner = std::pow(10.0, std::floor(std::log10(wert)));
    // For 37 the candidates 10, 20 and 25 are too small and 50 is taken. The tolerance keeps a
    // value that is a rounding error above 20 from jumping to 25.
    for (const double faktor : {1.0, 2.0, 2.5, 5.0}) {
        if (wert <= faktor * zehner * (1 + 1e-9))
            return faktor * zehner;
    }
    // Above five times the power the next power is the step: 70 gives 100.
    return 10 * zehner;
}

// A value of a scale with as many decimals as its step needs, without grouping.
QString SkalenText(double wert, double schritt, const QLocale& locale)
{
    // Adds decimals until the step becomes a whole number: none for 20, one for 2.5, two for 0.25.
    // Six is the limit, so the loop ends for any step.
    int stellen = 0;
    while (stellen < 6 && std::fabs(schritt * std::pow(10.0, stellen) -
                                    std::round(schritt * std::pow(10.0, stellen))) > 1e-6)
        ++stellen;
    QLocale ohneGruppen = locale;
    ohneGruppen.setNumberOptions(QLocale::OmitGroupSeparator);
    // No "-0".
    return ohneGruppen.toString(std::fabs(wert) < schritt / 2 ? 0.0 : wert, 'f', stellen);
}

// The two scales of the months' panel. They share their lines: a step of either is the same
// height, and their zero is one line, so that the bars and the line stand on one ground. The
// totals have `ueber` steps above zero and `unter` below it.
struct TSkalen {
    // Value of one step on the left scale, that of the totals.
    double Schritt = 1;
    // Value of one step on the right scale, that of the rates.
    double SatzSchritt = 1;
    int Ueber = 1;
    int Unter = 0;
};

// Chooses the totals' step first and then fits the rates to the same number of steps. Totals up to
// 240 ask for at least 60 a step and get 100, so three steps reach 300; rates up to 8 then need
// 2.67 a step and get 5, so the right scale ends at 15.
TSkalen SkalenBilden(const std::vector<double>& summen, const std::vector<double>& saetze)
{
    // For an empty list both iterators are the end and must not be read, which the two checks
    // below prevent.
    const auto [summeMin, summeMax] = std::minmax_element(summen.begin(), summen.end());
    // Zero is always within the range, since the bars start from it.
    const double hoch = summen.empty() ? 0 : std::max(0.0, *summeMax);
    const double tief = summen.empty() ? 0 : std::min(0.0, *summeMin);
    TSkalen skalen;
    skalen.Schritt = GlatterSchritt((hoch - tief) / 4);
    // Both are zero here, as there are no totals or they are all zero; the step is then a fixed
    // 25.
    if (hoch == tief)
        skalen.Schritt = 25;
    // The small subtraction keeps an exact multiple, such as 200 at a step of 50, from gaining a
    // fifth step through rounding.
    skalen.Ueber = static_cast<int>(std::ceil(hoch / skalen.Schritt - 1e-9));
    skalen.Unter = static_cast<int>(std::ceil(-tief / skalen.Schritt - 1e-9));

    double satzHoch = 0;
    double satzTief = 0;
    for (const double satz : saetze) {
        satzHoch = std::max(satzHoch, satz);
        satzTief = std::min(satzTief, satz);
    }
    // A rate on a side where no total stands gets a step there.
    if (satzHoch > 0 && skalen.Ueber == 0)
        skalen.Ueber = 1;
    if (satzTief < 0 && skalen.Unter == 0)
        skalen.Unter = 1;
    // With neither totals nor rates to show, the left scale runs from 0 to 100. This also keeps
    // the number of steps above zero, and the drawing divides by it.
    if (skalen.Ueber + skalen.Unter == 0)
        skalen.Ueber = 4;
    // One step must be large enough for both sides: 12 over three steps up needs 4, -3 over one
    // step down needs 3, so 4 counts and is rounded to 5. If it stays 0, GlatterSchritt makes it
    // 1.
    double satzSchritt = 0;
    if (skalen.Ueber > 0)
        satzSchritt = std::max(satzSchritt, satzHoch / skalen.Ueber);
    if (skalen.Unter > 0)
        satzSchritt = std::max(satzSchritt, -satzTief / skalen.Unter);
    skalen.SatzSchritt = GlatterSchritt(satzSchritt);
    return skalen;
}

// Works on a copy of the template, whose face is kept. A pixel size does not depend on the
// resolution of the device.
QFont Schrift(const QFont& vorlage, int pixel, bool fett = false)
{
    QFont schrift(vorlage);
    schrift.setPixelSize(pixel);
    schrift.setBold(fett);
    return schrift;
}

// Diagonal white lines across the bar: the month is being edited.
void Schraffieren(QPainter& maler, const QRectF& balken)
{
    maler.save();
    // The lines run past the bar at both ends; the clip cuts them to it and is undone by the
    // restore.
    maler.setClipRect(balken, Qt::IntersectClip);
    maler.setPen(QPen(Qt::white, 1.5));
    // Each line climbs to the right by the bar's height, so the first must start that far left of
    // the bar or its upper left corner would stay plain. A bar 40 high at x 100 starts at 60.
    for (qreal x = balken.left() - balken.height(); x < balken.right(); x += 5)
        maler.drawLine(QPointF(x, balken.bottom()), QPointF(x + balken.height(), balken.top()));
    maler.restore();
}

enum class TMuster { Balken, Linie, Schraffur };

// The entries of a legend, left to right from the top left corner of `feld`; an entry that does
// not fit on the line begins the next, so that a narrow chart keeps its legend out of its
// neighbour's.
class TLegende {
public:
    // Entries are measured and written in the painter's current font, so the text font must be set
    // before the first one. TitelZeichnen does that, and it runs first because its result is an
    // argument here.
    TLegende(QPainter& maler, const QRectF& feld, qreal oben)
        : m_maler(maler), m_feld(feld), m_x(feld.left()), m_y(oben)
    {
    }

    // A small square of the colour, or a line with a dot, and the text beside it.
    void Eintrag(const QColor& farbe, const QString& text, TMuster muster = TMuster::Balken)
    {
        const QFontMetricsF masse(m_maler.font());
        const qreal seite = std::round(masse.ascent() * 0.8);
        const qreal breite = seite + 4 + masse.horizontalAdvance(text);
        // An entry wider than the whole field still goes on the line it begins; without the first
        // condition it would leave an empty line above it.
        if (m_x > m_feld.left() && m_x + breite > m_feld.right()) {
            m_x = m_feld.left();
            m_y += masse.height();
        }
        const QRectF feld(m_x, m_y + (masse.height() - seite) / 2, seite, seite);
        m_maler.save();
        if (muster == TMuster::Linie) {
            m_maler.setPen(QPen(farbe, 2));
            m_maler.drawLine(QPointF(feld.left(), feld.center().y()),
                             QPointF(feld.right(), feld.center().y()));
            m_maler.setBrush(farbe);
            m_maler.setPen(Qt::NoPen);
            m_maler.drawEllipse(feld.center(), 2.5, 2.5);
        } else {
            m_maler.setPen(QPen(farbe.darker(130), 1));
            m_maler.setBrush(farbe);
            m_maler.drawRect(feld);
            if (muster == TMuster::Schraffur)
                Schraffieren(m_maler, feld);
        }
        // Restored before the text is written, so that it takes the caller's pen and not the
        // symbol's colour.
        m_maler.restore();
        m_maler.drawText(QPointF(feld.right() + 4, m_y + masse.ascent()), text);
        m_x += breite + 12;
    }

    // Where what follows the legend begins.
    qreal Unten() const { return m_y + QFontMetricsF(m_maler.font()).height(); }

private:
    QPainter& m_maler;
    QRectF m_feld;
    qreal m_x;
    qreal m_y;
};

// The label of a month below its bar: the month's short name, a span by its two days.
QStringList MonatsBeschriftung(const TMonatImJahr& monat, const QLocale& locale)
{
    // A full month is named after its first day.
    if (monat.Zeitraum.GanzerMonat)
        return {locale.monthName(TagVonWert(monat.Zeitraum.Von).month(), QLocale::ShortFormat)};
    // Two lines, such as "05.03." above "–20.03."; MonateZeichnen keeps two lines free below the
    // bars for them.
    return {TagVonWert(monat.Zeitraum.Von).toString(QStringLiteral("dd.MM.")),
            QStringLiteral("–") +
                TagVonWert(monat.Zeitraum.Bis).toString(QStringLiteral("dd.MM."))};
}

// Why a month has no bar, or an empty one.
QString MonatsHinweis(const TMonatImJahr& monat)
{
    // The first reason that applies wins, so the text for a month without figures comes before the
    // other two.
    if (!monat.OhneZahlen.isEmpty())
        return monat.OhneZahlen;
    if (monat.NiemandDabei)
        return NiemandDabeiText;
    if (monat.KeineBetraege)
        return KeineBetraegeText;
    return {};
}

// Decides both which rates shape the scale and which get a point on the line, so the two cannot
// disagree.
bool SatzDa(const TMonatImJahr& monat)
{
    return monat.OhneZahlen.isEmpty() && monat.Anwesend != 0;
}

// A part's title in bold, cut to the part's width; the text font is set after it. Gives the top
// of the legend below it.
qreal TitelZeichnen(QPainter& maler, const QRectF& feld, const QString& titel, const QFont& vorlage)
{
    const QFont schrift = Schrift(vorlage, TitelPunkte, true);
    const QFontMetricsF masse(schrift);
    maler.setPen(Qt::black);
    maler.setFont(schrift);
    // drawText takes the baseline, so the ascent is added to the wanted top edge; the other labels
    // are placed the same way.
    maler.drawText(QPointF(feld.left(), feld.top() + masse.ascent()),
                   masse.elidedText(titel, Qt::ElideRight, feld.width()));
    maler.setFont(Schrift(vorlage, TextPunkte));
    return feld.top() + masse.height() + 4;
}

// Works from the outside in: the legend and the widths of the scale labels settle the plotting
// area, then come the grid, the bars with their notes and names, and last the rates' line, so that
// no bar covers it.
void MonateZeichnen(QPainter& maler, const QRectF& feld, const TJahresuebersicht& uebersicht,
                    const QLocale& locale, const QFont& vorlage)
{
    const QFont text = Schrift(vorlage, TextPunkte);
    const QFontMetricsF masse(text);
    TLegende legende(
        maler, feld,
        TitelZeichnen(maler, feld, QStringLiteral("Gesamtsumme und Tagessatz je Monat"), vorlage));
    legende.Eintrag(Summenfarbe, QStringLiteral("Gesamtsumme"));
    legende.Eintrag(Satzfarbe, QStringLiteral("Tagessatz (Skala rechts)"), TMuster::Linie);
    const auto& monate = uebersicht.Monate;
    // The hatched entry appears in the legend when at least one month is still being edited.
    if (std::any_of(monate.begin(), monate.end(), [](const auto& m) { return m.Laufend; }))
        legende.Eintrag(Summenfarbe, LaufendText, TMuster::Schraffur);

    std::vector<double> summen;
    std::vector<double> saetze;
    // Months without figures stay out of the scale, as they stay out of the bars below.
    for (const TMonatImJahr& monat : monate) {
        if (monat.OhneZahlen.isEmpty())
            summen.push_back(monat.GesamtSumme);
        if (SatzDa(monat))
            saetze.push_back(monat.Tagessatz);
    }
    const TSkalen skalen = SkalenBilden(summen, saetze);
    const int stufen = skalen.Ueber + skalen.Unter;
    // The widest label on each side has to be known before the area between them can be placed.
    qreal linksBreite = 0;
    qreal rechtsBreite = 0;
    for (int k = -skalen.Unter; k <= skalen.Ueber; ++k) {
        linksBreite = std::max(linksBreite, masse.horizontalAdvance(SkalenText(
                                                k * skalen.Schritt, skalen.Schritt, locale)));
        rechtsBreite =
            std::max(rechtsBreite, masse.horizontalAdvance(SkalenText(k * skalen.SatzSchritt,
                                                                      skalen.SatzSchritt, locale)));
    }
    // The top scale label is centred on its line and reaches half a text line above it, hence the
    // half height; two text lines stay free below for the months' names.
    const QRectF flaeche(
        QPointF(feld.left() + linksBreite + 6, legende.Unten() + 8 + masse.height() / 2),
        QPointF(feld.right() - rechtsBreite - 6, feld.bottom() - 2 * masse.height() - 4));
    // Title and legend are already drawn and remain. Leaving here also keeps the division by the
    // number of months below from meeting zero.
    if (flaeche.width() < 20 || flaeche.height() < 20 || monate.empty())
        return;

    const qreal stufe = flaeche.height() / stufen;
    // With three steps above zero, one below and a height of 200, a step is 50 pixels and zero
    // lies 150 below the top.
    const qreal null = flaeche.top() + skalen.Ueber * stufe;
    // Painter coordinates grow downwards, so values are subtracted from the zero line: a total of
    // 240 at a step of 100 and 50 pixels lies 120 pixels above it.
    const auto hoehe = [&](double wert) { return null - wert / skalen.Schritt * stufe; };
    const auto satzHoehe = [&](double wert) { return null - wert / skalen.SatzSchritt * stufe; };

    // The scales' lines and values, the zero darker.
    for (int k = -skalen.Unter; k <= skalen.Ueber; ++k) {
        const qreal y = null - k * stufe;
        maler.setPen(QPen(k == 0 ? Achsenfarbe : Gitterfarbe, 1));
        maler.drawLine(QPointF(flaeche.left(), y), QPointF(flaeche.right(), y));
        maler.setPen(Qt::black);
        // Left labels are right-aligned against the area by their own width.
        const QString links = SkalenText(k * skalen.Schritt, skalen.Schritt, locale);
        maler.drawText(QPointF(flaeche.left() - 6 - masse.horizontalAdvance(links),
                               y - masse.height() / 2 + masse.ascent()),
                       links);
        // The right scale is written in the colour of the rates' line, to show which one it
        // belongs to.
        maler.setPen(Satzfarbe);
        maler.drawText(QPointF(flaeche.right() + 6, y - masse.height() / 2 + masse.ascent()),
                       SkalenText(k * skalen.SatzSchritt, skalen.SatzSchritt, locale));
    }

    const qreal platz = flaeche.width() / static_cast<qreal>(monate.size());
    // A bar takes 60 percent of its month's place, at most 40 pixels: 12 months on 360 pixels get
    // 30 each and bars of 18.
    const qreal breite = std::min(platz * 0.6, 40.0);
    const QFont hinweisSchrift = Schrift(vorlage, TextPunkte - 1);
    // The months' names below the bars get smaller, down to a size still read on paper, before
    // any is cut.
    QFont monatsSchrift = text;
    // One size is sought for all months, so that the names look alike. If even 8 pixels are too
    // wide, the loop ends with that size and the names are cut when drawn.
    for (int pixel = TextPunkte; pixel >= 8; --pixel) {
        monatsSchrift = Schrift(vorlage, pixel);
        const QFontMetricsF monatsMasse(monatsSchrift);
        const bool passt = std::all_of(monate.begin(), monate.end(), [&](const TMonatImJahr& m) {
            const QStringList teile = MonatsBeschriftung(m, locale);
            return std::all_of(teile.begin(), teile.end(), [&](const QString& teil) {
                return monatsMasse.horizontalAdvance(teil) <= platz - 2;
            });
        });
        if (passt)
            break;
    }
    const QFontMetricsF monatsMasse(monatsSchrift);
    const QFontMetricsF hinweisMasse(hinweisSchrift);
    // The run of neighbouring months with a rate that is being collected; finished runs go to
    // linien.
    QList<QPointF> linie;
    QList<QList<QPointF>> linien;
    for (size_t i = 0; i < monate.size(); ++i) {
        const TMonatImJahr& monat = monate[i];
        const qreal mitte = flaeche.left() + platz * (static_cast<qreal>(i) + 0.5);
        // A total of zero gets no bar, as its outline would look like a mark on the zero line.
        if (monat.OhneZahlen.isEmpty() && monat.GesamtSumme != 0) {
            // For a negative total the first point lies below the zero line; normalized swaps the
            // edges, so that the hatching can rely on a positive height.
            const QRectF balken = QRectF(QPointF(mitte - breite / 2, hoehe(monat.GesamtSumme)),
                                         QPointF(mitte + breite / 2, null))
                                      .normalized();
            maler.setPen(QPen(Summenfarbe.darker(130), 1));
            maler.setBrush(Summenfarbe);
            maler.drawRect(balken);
            if (monat.Laufend)
                Schraffieren(maler, balken);
        }
        // The reason stands upright in the empty place, from just above the zero line (and a rate
        // of zero on it) up.
        const QString hinweis = MonatsHinweis(monat);
        // A place narrower than one text line gets no note, which would run into the neighbours.
        if (!hinweis.isEmpty() && platz >= hinweisMasse.height()) {
            maler.save();
            maler.setFont(hinweisSchrift);
            maler.setPen(Hinweisfarbe);
            // After the turn the letters extend to the left of the baseline by the ascent and to
            // the right by the descent. With 10 and 2 the baseline goes 4 pixels right of the
            // middle, and the text covers 6 on either side.
            maler.translate(mitte + hinweisMasse.ascent() / 2 - hinweisMasse.descent() / 2,
                            null - 8);
            maler.rotate(-90);
            maler.drawText(QPointF(0, 0), hinweisMasse.elidedText(hinweis, Qt::ElideRight,
                                                                  null - 8 - flaeche.top()));
            maler.restore();
        }
        // Points are just collected here. A month without a rate ends the run, so the line has a
        // gap there instead of joining the months on both sides.
        if (SatzDa(monat)) {
            linie.append(QPointF(mitte, satzHoehe(monat.Tagessatz)));
        } else if (!linie.isEmpty()) {
            linien.append(linie);
            linie.clear();
        }
        // Set anew for each month, because a bar leaves its outline's pen behind.
        maler.setPen(Qt::black);
        maler.setFont(monatsSchrift);
        const QStringList beschriftung = MonatsBeschriftung(monat, locale);
        for (qsizetype zeile = 0; zeile < beschriftung.size(); ++zeile) {
            const QString teil =
                monatsMasse.elidedText(beschriftung[zeile], Qt::ElideRight, platz - 2);
            // Rows are spaced by the full text size even when the names are smaller, which matches
            // the two lines kept free below the area.
            maler.drawText(
                QPointF(mitte - monatsMasse.horizontalAdvance(teil) / 2,
                        flaeche.bottom() + 4 + zeile * masse.height() + monatsMasse.ascent()),
                teil);
        }
    }
    // The last run has no month without a rate after it to close it.
    if (!linie.isEmpty())
        linien.append(linie);
    maler.setRenderHint(QPainter::Antialiasing, true);
    // The dots are drawn after their line. A month between two gaps has no neighbour to join, and
    // its dot alone shows its rate.
    for (const QList<QPointF>& stueck : std::as_const(linien)) {
        maler.setPen(QPen(Satzfarbe, 2));
        maler.setBrush(Qt::NoBrush);
        maler.drawPolyline(QPolygonF(stueck));
        maler.setPen(Qt::NoPen);
        maler.setBrush(Satzfarbe);
        for (const QPointF& punkt : stueck)
            maler.drawEllipse(punkt, 3, 3);
    }
    maler.setRenderHint(QPainter::Antialiasing, false);
}

// Draws horizontal bars from a common zero line, with the amount written beyond the end of each.
// Names and amounts are measured first; the scale gets the width they leave.
void PersonenZeichnen(QPainter& maler, const QRectF& feld, const TJahresuebersicht& uebersicht,
                      const QLocale& locale, const QFont& vorlage)
{
    const QFont text = Schrift(vorlage, TextPunkte);
    const QFontMetricsF masse(text);
    TLegende legende(
        maler, feld,
        TitelZeichnen(maler, feld, QStringLiteral("Ausgegeben und Anteil im Jahr"), vorlage));
    legende.Eintrag(Summenfarbe, QStringLiteral("ausgegeben"));
    legende.Eintrag(Anteilfarbe, QStringLiteral("Anteil"));

    const qreal oben = legende.Unten() + 8;
    // Runs parallel to uebersicht.Namen: the same index means the same person.
    const auto& personen = uebersicht.Zusammen.Personen;
    if (personen.empty()) {
        maler.setPen(Hinweisfarbe);
        maler.drawText(QPointF(feld.left(), oben + masse.ascent()), NiemandDabeiText);
        return;
    }

    // Starting both at zero keeps the zero line inside the range, whatever the amounts are.
    double tief = 0;
    double hoch = 0;
    qreal wertBreite = 0;
    qreal namenBreite = 0;
    for (size_t i = 0; i < personen.size(); ++i) {
        const TPersonImMonat& person = personen[i];
        namenBreite =
            std::max(namenBreite,
                     masse.horizontalAdvance(uebersicht.Namen.value(static_cast<qsizetype>(i))));
        // The name of someone who was not there still counts for the name column, but the amounts
        // do not shape the scale.
        if (!person.Dabei)
            continue;
        // A missing share enters as 0, which leaves the range as it is.
        for (const double wert : {person.Summe, person.Sollte.value_or(0)}) {
            tief = std::min(tief, wert);
            hoch = std::max(hoch, wert);
            wertBreite = std::max(wertBreite, masse.horizontalAdvance(BetragText(wert, locale)));
        }
    }
    // With nothing but zeros the range would be empty and the scale below would divide by zero.
    if (hoch == tief)
        hoch = 1;
    // Long names take at most 30 percent of the part and are cut when drawn.
    namenBreite = std::min(namenBreite, feld.width() * 0.3);
    // Room for the widest amount is kept on a side just when bars can point there: on the left for
    // negative values, on the right for positive ones.
    const qreal links = feld.left() + namenBreite + 6 + (tief < 0 ? wertBreite + 4 : 0);
    const qreal rechts = feld.right() - (hoch > 0 ? wertBreite + 4 : 0);
    if (rechts - links < 20)
        return;
    // Pixels per unit of money. From 100 to 300 pixels with amounts from -50 to 150 this is 1, and
    // the zero line lies at 150.
    const qreal masstab = (rechts - links) / (hoch - tief);
    const qreal null = links - tief * masstab;

    // Each person two bars, the amounts paid above the share; as many people as the height
    // takes, the others named in the table.
    const qreal verfuegbar = feld.bottom() - oben;
    // The least height for one person: two bars of 0.6 text lines and 6 pixels of space. A text
    // line of 14 pixels gives 22.8, so 200 pixels take 8 people.
    const qreal mindestens = 2 * (masse.height() * 0.6) + 6;
    // The height left can be negative in a very low chart; it is raised to 0 before the conversion
    // to an unsigned number.
    const auto passend = static_cast<size_t>(std::max(0.0, std::floor(verfuegbar / mindestens)));
    size_t gezeigt = std::min(personen.size(), passend);
    if (gezeigt < personen.size() && gezeigt > 0)
        --gezeigt; // the line that says so
    const qreal gruppe = std::min(verfuegbar / static_cast<qreal>(std::max<size_t>(gezeigt, 1)),
                                  2 * masse.height() + 8);
    // The 6 pixels are 2 above, 2 between and 2 below the bars: a group of 30 gives bars of 12, at
    // 2 to 14 and 16 to 28.
    const qreal dicke = (gruppe - 6) / 2;
    maler.setPen(QPen(Achsenfarbe, 1));
    maler.drawLine(QPointF(null, oben), QPointF(null, oben + gruppe * static_cast<qreal>(gezeigt)));
    for (size_t i = 0; i < gezeigt; ++i) {
        const TPersonImMonat& person = personen[i];
        const qreal y = oben + gruppe * static_cast<qreal>(i);
        maler.setPen(Qt::black);
        const QString name = masse.elidedText(uebersicht.Namen.value(static_cast<qsizetype>(i)),
                                              Qt::ElideRight, namenBreite);
        maler.drawText(QPointF(feld.left(), y + (gruppe - masse.height()) / 2 + masse.ascent()),
                       name);
        if (!person.Dabei) {
            maler.setPen(Hinweisfarbe);
            maler.drawText(QPointF(null + 4, y + (gruppe - masse.height()) / 2 + masse.ascent()),
                           NichtDabeiText);
            continue;
        }
        // Draws one bar and its amount. A negative value reaches left of the zero line, and
        // normalized puts its edges in order, so that left and right mean the same for both signs.
        const auto balken = [&](double wert, qreal oberkante, const QColor& farbe) {
            const QRectF rechteck =
                QRectF(QPointF(null, oberkante), QPointF(null + wert * masstab, oberkante + dicke))
                    .normalized();
            maler.setPen(QPen(farbe.darker(130), 1));
            maler.setBrush(farbe);
            // Zero gets no bar, yet its amount is still written, next to the zero line.
            if (wert != 0)
                maler.drawRect(rechteck);
            const QString betrag = BetragText(wert, locale);
            const qreal breite = masse.horizontalAdvance(betrag);
            // The amount goes beyond the end that points away from zero.
            const qreal bx = wert < 0 ? rechteck.left() - 4 - breite : rechteck.right() + 4;
            maler.setPen(Qt::black);
            maler.drawText(QPointF(bx, oberkante + (dicke - masse.height()) / 2 + masse.ascent()),
                           betrag);
        };
        balken(person.Summe, y + 2, Summenfarbe);
        // Someone without a share has the upper bar alone; a share of zero is still shown as an
        // amount.
        if (person.Sollte)
            balken(*person.Sollte, y + 4 + dicke, Anteilfarbe);
    }
    if (gezeigt < personen.size()) {
        maler.setPen(Hinweisfarbe);
        maler.drawText(
            QPointF(feld.left(), oben + gruppe * static_cast<qreal>(gezeigt) + masse.ascent()),
            QStringLiteral("… und %1 weitere in der Tabelle").arg(personen.size() - gezeigt));
    }
}

} // namespace

void JahresdiagrammZeichnen(QPainter& maler, const QSizeF& groesse,
                            const TJahresuebersicht& uebersicht, const QLocale& locale,
                            const QFont& schrift)
{
    maler.save();
    const QRectF innen(Rand, Rand, groesse.width() - 2 * Rand, groesse.height() - 2 * Rand);
    // The months get 60 percent of the width without the gap. On paper 160 mm are about 605
    // pixels, 593 inside the margins: 341 for the months, 24 for the gap and 228 for the people.
    const qreal monateBreite = (innen.width() - Spalt) * 0.6;
    MonateZeichnen(maler, QRectF(innen.left(), innen.top(), monateBreite, innen.height()),
                   uebersicht, locale, schrift);
    PersonenZeichnen(maler,
                     QRectF(innen.left() + monateBreite + Spalt, innen.top(),
                            innen.width() - monateBreite - Spalt, innen.height()),
                     uebersicht, locale, schrift);
    maler.restore();
}

// Describes the chart in words for places where the picture itself cannot be seen. It names what
// is shown and refers to the table for the numbers.
QString JahresdiagrammBeschreibung(const TJahresuebersicht& uebersicht)
{
    const size_t anzahl = uebersicht.Monate.size();
    // One month needs the singular; zero takes the plural like the larger counts.
    const QString monate =
        anzahl == 1 ? QStringLiteral("1 Monat") : QStringLiteral("%1 Monate").arg(anzahl);
    return QStringLiteral("Diagramm: Gesamtsumme und Tagessatz je Monat (%1 in %2), ausgegeben "
                          "und Anteil jeder Person im Jahr. Dieselben Zahlen stehen in der "
                          "Tabelle.")
        .arg(monate)
        .arg(uebersicht.Jahr);
}
