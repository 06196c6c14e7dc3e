#pragma once

#include <QChar>
#include <QDate>
#include <QString>

#include <array>
#include <optional>

// A date typed digit by digit into the three parts of a date format (day, month, year), judged
// only as a whole. While it is typed, a part holds what its digits make of it, whatever the other
// parts hold: "31" in the day of a February date is the 31st until the month is typed, and a day
// typed before its month is never measured against the month shown. Datum() then makes a date of
// it: a day beyond the month's last is that last day, and the date stays within the range given.
// - A part ends when its digits are all typed (two for the day and the month, four for the year)
//   or when no further digit could follow ("4" in the day, "2" in the month).
// - A digit that no date could have there is refused: a day above 31, a month above 12, "00",
//   a year outside the range.
// - A part begun but not ended counts with what it holds, except that a lone "0" and a year of
//   fewer than four digits leave the part as it was.
class TDatumsEingabe {
public:
    enum class TErgebnis {
        Abgelehnt, // the digit was refused: nothing changed
        Weiter,    // taken; the typing goes on, perhaps in the next part
        Fertig,    // taken, and it ended the format's last part: the date is complete
    };

    // The typing of a date into `format` (Qt's date format letters) beginning in the part
    // `teil` (0 for the first of the three in the format's order) of the date `tag`. None when
    // the format holds other fields than one day (d, dd), one month (M, MM) and one year (yyyy).
    static std::optional<TDatumsEingabe> Beginnen(const QString& format, const QDate& tag, int teil,
                                                  const QDate& frueheste, const QDate& spaeteste);

    TErgebnis Ziffer(QChar ziffer);
    // Goes on to the next part (+1) or back to the one before (-1); false where there is none.
    bool Wechseln(int richtung);
    void TeilWaehlen(int teil);
    // Takes back the digits typed into the current part: it holds what it held before them.
    void Zuruecknehmen();

    int Teil() const { return m_teil; }
    bool TeilBegonnen() const { return !m_ziffern.isEmpty(); }
    // The text the field shows: the parts as they stand, the one being typed with its digits as
    // typed; and where in it the current part lies.
    struct TAnzeige {
        QString Text;
        int Anfang = 0;
        int Laenge = 0;
    };
    TAnzeige Anzeige() const;
    QDate Datum() const;

private:
    struct TFeld {
        QChar Art; // 'd', 'M' or 'y'
        int Breite = 0;
    };

    TDatumsEingabe() = default;
    void TeilBeginnen(int teil);

    // The texts before, between and after the three parts, and the parts in the format's order.
    std::array<QString, 4> m_zwischen;
    std::array<TFeld, 3> m_felder;
    // The parts' values in the format's order.
    std::array<int, 3> m_werte{};
    int m_teil = 0;
    QString m_ziffern;
    // What the current part held before its digits.
    int m_vorher = 0;
    QDate m_frueheste;
    QDate m_spaeteste;
};
