#pragma once

#include "Erklaerung.h"
#include "Ueberweisungen.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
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
    // How the settlement shown comes about, on a page of its own after the report; no such page
    // without person lines (fewer than two people).
    TErklaerung Erklaerung;
    // The transfer slips of the proposed payments, on a page of their own after the report;
    // none (and no such page) when no receiver has a bank account.
    std::vector<TUeberweisung> Ueberweisungen;
};

// Prints the report through the printing facility, after it the page that explains the
// settlement and the page of transfer slips, each when there is one. Setting the font and the
// orientation come before the channel is opened, so an error there (no printer) begins nothing;
// once the channel is open it is closed whatever happens, and an error then propagates after the
// close.
void BerichtSchreiben(TDrucker& drucker, const TBericht& bericht, const QDate& heute,
                      const QLocale& locale);

// What `inhalt` prints through the printing facility, in the report's font and upright, with the
// channel opened and closed as BerichtSchreiben does (which prints through it).
void KanalSchreiben(TDrucker& drucker, const std::function<void()>& inhalt);

// The width of a GiroCode on paper, its quiet zone included: the code of the longest contents
// still has modules of almost half a millimetre, which any phone reads.
inline constexpr double GiroCodeKanteMm = 35;

// One line of the result table: "  %-30s %-10s %-10s %-10s". A longer cell is printed in full
// and shifts the rest of its line to the right.
QString TabellenZeile(const QStringList& zellen);

// The width of the report in characters: its separating lines and its table lines.
inline constexpr int BerichtBreite = 65;

// A paragraph as lines of at most BerichtBreite characters, broken at blanks so that a word, a
// number or an amount stays whole: the first line after `einzug`, the others after
// `fortsetzung`. A word wider than a line stands on a line of its own; the printing facility
// goes on with what does not fit on the page.
QStringList Umbrechen(const QString& text, const QString& einzug, const QString& fortsetzung);
