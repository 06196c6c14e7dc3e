#pragma once

#include <QString>

class QDate;
class QLocale;
class TDrucker;
struct TBericht;
struct TZeitraum;

// Writes the report into the PDF file `ziel` through the printing facility's own output into a
// file (TDrucker::PdfDrucker): the file shows the report exactly as the printer would, in the
// same fonts and lines. The report goes into a temporary file beside the target, which takes the
// target's place only once it is complete. A failure raises TFehler with a German message that
// names the file and the reason; it leaves no new or half-written file, and a file that was
// there before stays as it was.
void BerichtAlsPdfSchreiben(const TDrucker& drucker, const TBericht& bericht, const QDate& heute,
                            const QLocale& locale, const QString& ziel);

// Keeps the report as the PDF file `name` in the folder `ordner`, which is made first where it is
// missing; a report of that name there (the same period) is replaced. Written and failing as
// BerichtAlsPdfSchreiben, with "... kann nicht angelegt werden" as the reason for a folder that
// cannot be made.
void BerichtAblegen(const TDrucker& drucker, const TBericht& bericht, const QDate& heute,
                    const QLocale& locale, const QString& ordner, const QString& name);

// The name offered for the report's PDF file: "Abrechnung November 2025.pdf" for a whole month,
// "Abrechnung 01.03.2024 bis 15.03.2024.pdf" for a span of days.
QString PdfDateiName(const TZeitraum& zeitraum, const QLocale& locale);
