/*
 * Takes a date digit by digit into the three parts of a date format and makes a real date of them
 * on request. Beginnen splits the format into its parts and the text around them. Ziffer,
 * Wechseln, TeilWaehlen and Zuruecknehmen then work on one current part and share its index, its
 * digits so far and the value it held before them. Anzeige and Datum only read that state, so both
 * can be asked for at any point of the typing.
 */
#include "DatumsEingabe.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr QChar Zitat = u'\'';

// The highest value and the number of digits of a part.
int Hoechstwert(QChar art, const QDate& spaeteste)
{
    return art == u'd' ? 31 : art == u'M' ? 12 : spaeteste.year();
}

int Stellen(QChar art)
{
    return art == u'y' ? 4 : 2;
}

} // namespace

std::optional<TDatumsEingabe> TDatumsEingabe::Beginnen(const QString& format, const QDate& tag,
                                                       int teil, const QDate& frueheste,
                                                       const QDate& spaeteste)
{
    // An invalid date has 0 for day, month and year, which could not serve as starting values.
    if (!tag.isValid())
        return std::nullopt;
    TDatumsEingabe eingabe;
    std::vector<TFeld> felder;
    QString zwischen;
    const qsizetype n = format.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar zeichen = format[i];
        if (zeichen == Zitat) {
            // Literal text; two quotes in a row stand for one, inside it and outside.
            qsizetype j = i + 1;
            if (j < n && format[j] == Zitat) {
                zwischen += Zitat;
                i = j + 1;
                continue;
            }
            while (j < n) {
                if (format[j] == Zitat) {
                    if (j + 1 < n && format[j + 1] == Zitat) {
                        zwischen += Zitat;
                        j += 2;
                        continue;
                    }
                    break;
                }
                zwischen += format[j++];
            }
            // Steps over the closing quote. Where the format ends without one, j is n and i
            // becomes n + 1, which still ends the outer loop.
            i = j + 1;
            continue;
        }
        qsizetype ende = i + 1;
        while (ende < n && format[ende] == zeichen)
            ++ende;
        const int laenge = static_cast<int>(ende - i);
        if (zeichen == u'd' || zeichen == u'M' || zeichen == u'y') {
            const bool passt = zeichen == u'y' ? laenge == 4 : laenge <= 2;
            // A fourth part must be turned away before the next line, as index 3 of m_zwischen is
            // kept for the text after the last part.
            if (!passt || felder.size() == 3)
                return std::nullopt;
            eingabe.m_zwischen[felder.size()] = std::exchange(zwischen, QString());
            felder.push_back({zeichen, laenge});
        } else if (QStringLiteral("hHmszaApt").contains(zeichen)) {
            // A time or a day's name: not a date of three numbers.
            return std::nullopt;
        } else {
            zwischen += format.sliced(i, laenge);
        }
        i = ende;
    }
    if (felder.size() != 3)
        return std::nullopt;
    eingabe.m_zwischen[3] = zwischen;
    for (int teilNr = 0; teilNr < 3; ++teilNr) {
        const QChar art = felder[teilNr].Art;
        // Three parts with no kind repeated must be a day, a month and a year; "dd.dd.yyyy" ends
        // here.
        if (std::count_if(felder.begin(), felder.end(),
                          [art](const TFeld& feld) { return feld.Art == art; }) != 1)
            return std::nullopt;
        eingabe.m_felder[teilNr] = felder[teilNr];
        eingabe.m_werte[teilNr] = art == u'd' ? tag.day() : art == u'M' ? tag.month() : tag.year();
    }
    eingabe.m_frueheste = frueheste;
    eingabe.m_spaeteste = spaeteste;
    eingabe.TeilBeginnen(std::clamp(teil, 0, 2));
    return eingabe;
}

void TDatumsEingabe::TeilBeginnen(int teil)
{
    m_teil = teil;
    m_ziffern.clear();
    m_vorher = m_werte[teil];
}

TDatumsEingabe::TErgebnis TDatumsEingabe::Ziffer(QChar ziffer)
{
    if (ziffer < u'0' || ziffer > u'9')
        return TErgebnis::Abgelehnt;
    const TFeld& feld = m_felder[m_teil];
    const QString ziffern = m_ziffern + ziffer;
    const int wert = ziffern.toInt();
    const int hoechst = Hoechstwert(feld.Art, m_spaeteste);
    // With 31 as the highest day, "4" is full at once (40 > 31), while "3" waits for a second
    // digit (30).
    const bool voll = ziffern.size() >= Stellen(feld.Art) || wert * 10 > hoechst;
    if (feld.Art == u'y') {
        // The range counts only once the year is full. For 1900 to 2099, "21" is still taken, but
        // "210" is full (2100 > 2099) and refused, being below 1900.
        if (voll && (wert < m_frueheste.year() || wert > hoechst))
            return TErgebnis::Abgelehnt;
    } else if (wert > hoechst || (voll && wert == 0)) {
        return TErgebnis::Abgelehnt;
    }
    m_ziffern = ziffern;
    // A lone leading zero and an unfinished year leave the part as it was.
    if (feld.Art == u'y' ? voll : wert > 0)
        m_werte[m_teil] = wert;
    if (!voll)
        return TErgebnis::Weiter;
    // The last part stays the current one. Its new value becomes the one Zuruecknehmen goes back
    // to, and a further digit starts the part afresh.
    if (m_teil == 2) {
        m_ziffern.clear();
        m_vorher = m_werte[m_teil];
        return TErgebnis::Fertig;
    }
    TeilBeginnen(m_teil + 1);
    return TErgebnis::Weiter;
}

bool TDatumsEingabe::Wechseln(int richtung)
{
    const int teil = m_teil + (richtung < 0 ? -1 : 1);
    // Returns before TeilBeginnen, so that at either end the digits typed so far are kept.
    if (teil < 0 || teil > 2)
        return false;
    TeilBeginnen(teil);
    return true;
}

void TDatumsEingabe::TeilWaehlen(int teil)
{
    TeilBeginnen(std::clamp(teil, 0, 2));
}

void TDatumsEingabe::Zuruecknehmen()
{
    m_werte[m_teil] = m_vorher;
    m_ziffern.clear();
}

TDatumsEingabe::TAnzeige TDatumsEingabe::Anzeige() const
{
    TAnzeige anzeige;
    for (int teil = 0; teil < 3; ++teil) {
        anzeige.Text += m_zwischen[teil];
        // The typed digits come first because m_werte still holds the old year until four are in.
        // Other parts are padded to the format's width: 5 shows as "05" for "dd", as "5" for "d".
        const QString text =
            teil == m_teil && !m_ziffern.isEmpty()
                ? m_ziffern
                : QString::number(m_werte[teil]).rightJustified(m_felder[teil].Breite, u'0');
        if (teil == m_teil) {
            // Must be taken before the part's own text is appended.
            anzeige.Anfang = static_cast<int>(anzeige.Text.size());
            anzeige.Laenge = static_cast<int>(text.size());
        }
        anzeige.Text += text;
    }
    anzeige.Text += m_zwischen[3];
    return anzeige;
}

QDate TDatumsEingabe::Datum() const
{
    int tag = 1;
    int monat = 1;
    int jahr = 1;
    for (int teil = 0; teil < 3; ++teil) {
        const QChar art = m_felder[teil].Art;
        (art == u'd' ? tag : art == u'M' ? monat : jahr) = m_werte[teil];
    }
    const QDate erster(jahr, monat, 1);
    // The 31st of February 2023 becomes min(31, 28), the 28th. The range is applied last, to a
    // date that is already valid.
    const QDate datum(jahr, monat, std::min(tag, erster.daysInMonth()));
    return std::clamp(datum, m_frueheste, m_spaeteste);
}
