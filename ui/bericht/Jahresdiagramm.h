#pragma once

#include <QString>

class QFont;
class QLocale;
class QPainter;
class QSizeF;
struct TJahresuebersicht;

// The chart of a year's overview, drawn alike on the screen and on paper: on the left the total
// of each month as a bar and the daily rate as a line over the bars, on a scale of its own at the
// right; on the right each person's amounts paid in the year beside the shares. A month without
// figures keeps its place, with the reason written into it. Drawn into `groesse` from the top
// left corner, on the white the caller has put there, in pixels of 96 to the inch; its texts in
// the family of `schrift` at sizes in pixels. Every figure it shows stands in the overview's
// table too.
void JahresdiagrammZeichnen(QPainter& maler, const QSizeF& groesse,
                            const TJahresuebersicht& uebersicht, const QLocale& locale,
                            const QFont& schrift);

// What the chart shows, for a screen reader, which it sends to the table.
QString JahresdiagrammBeschreibung(const TJahresuebersicht& uebersicht);
