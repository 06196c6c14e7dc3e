#pragma once

#include "Ueberweisungen.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class QDate;
class QLocale;
class TDrucker;

// The texts the results page shows, copied for the report. The report prints them as they are:
// it formats and computes nothing.
struct TBericht {
    // The period title.
    QString Titel;
    // Row 0: the four headings; then one row per result row, 4 cells each.
    QList<QStringList> Tabelle;
    QString Tagessatz, GesamtSumme, TageImZeitraum, GesamtFehltage;
    // The proposal lines as the memo shows them: a line the memo wraps comes as its pieces.
    QStringList Geldwechsel;
    // The transfer slips of the proposed payments, on a page of their own after the report;
    // none (and no such page) when no receiver has a bank account.
    std::vector<TUeberweisung> Ueberweisungen;
};

// Prints the report through the printing facility, and after it the page of transfer slips
// when there are any. Setting the font and the orientation come
// before the channel is opened, so an error there (no printer) begins nothing; once the channel
// is open it is closed whatever happens, and an error then propagates after the close.
void BerichtSchreiben(TDrucker& drucker, const TBericht& bericht, const QDate& heute,
                      const QLocale& locale);

// The width of a GiroCode on paper, its quiet zone included: the code of the longest contents
// still has modules of almost half a millimetre, which any phone reads.
inline constexpr double GiroCodeKanteMm = 35;

// One line of the result table: "  %-30s %-10s %-10s %-10s". A longer cell is printed in full
// and shifts the rest of its line to the right.
QString TabellenZeile(const QStringList& zellen);
