#pragma once

#include <QString>

class QDate;
class QLocale;
class TDrucker;
struct TJahresuebersicht;

// Prints the year's overview through the printing facility: its title, the chart
// (Jahresdiagramm.h), the table of the months with the totals, the daily rate and what a month
// lacks below its line, one table per person of the amounts paid, the shares and the
// shortfalls, and the day it was made. Numbers and texts as the overview's table gives them
// (JahresTabelle). Fails as BerichtSchreiben fails: the font and the orientation are set before
// the channel opens, and an open channel is closed whatever happens.
void JahresuebersichtSchreiben(TDrucker& drucker, const TJahresuebersicht& uebersicht,
                               const QDate& heute, const QLocale& locale);

// The overview as the PDF file `ziel`, written as BerichtAlsPdfSchreiben writes the report.
void JahresuebersichtAlsPdfSchreiben(const TDrucker& drucker, const TJahresuebersicht& uebersicht,
                                     const QDate& heute, const QLocale& locale,
                                     const QString& ziel);

// The name offered for its PDF file: "Jahresübersicht 2026.pdf".
QString JahresPdfDateiName(int jahr);

// The chart's size on paper: the report's width after its indent.
inline constexpr double JahresdiagrammBreiteMm = 160;
inline constexpr double JahresdiagrammHoeheMm = 70;
