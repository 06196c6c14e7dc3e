#pragma once

#include <QString>

#include <functional>

class QDate;
class QIODevice;
class QLocale;
class TDrucker;
struct TBericht;
struct TZeitraum;

// Writes the report as a PDF file into `ziel`, a device open for writing, through the printing
// facility's own output into a file (TDrucker::PdfDrucker): the file shows the report exactly as
// the printer would, in the same fonts and lines. A failure, of the printing or of a write the
// device does not take whole, raises TFehler with a German message that gives the reason.
void BerichtAlsPdfSchreiben(const TDrucker& drucker, const TBericht& bericht, const QDate& heute,
                            const QLocale& locale, QIODevice& ziel);

// Writes the report into the PDF file `ziel`. The report goes into a file of its own beside the
// target, which takes the target's place only once the report is in it whole. A failure raises
// TFehler with a German message that names the file and the reason; it leaves no new or
// half-written file, and a file that was there before stays as it was.
void BerichtAlsPdfSchreiben(const TDrucker& drucker, const TBericht& bericht, const QDate& heute,
                            const QLocale& locale, const QString& ziel);

// What `schreiben` prints, written as a PDF file as the report is (BerichtAlsPdfSchreiben); `was`
// names it in the message of a failure ("Die Jahresübersicht konnte nicht ...").
void AlsPdfSchreiben(const TDrucker& drucker, const std::function<void(TDrucker&)>& schreiben,
                     QIODevice& ziel);
void AlsPdfSchreiben(const TDrucker& drucker, const std::function<void(TDrucker&)>& schreiben,
                     const QString& was, const QString& ziel);

// Keeps the report as the PDF file `name` in the folder `ordner`, which is made first where it is
// missing; a report of that name there (the same period) is replaced. Written and failing as
// BerichtAlsPdfSchreiben, with "... kann nicht angelegt werden" as the reason for a folder that
// cannot be made.
void BerichtAblegen(const TDrucker& drucker, const TBericht& bericht, const QDate& heute,
                    const QLocale& locale, const QString& ordner, const QString& name);

// Prints the report through the printing facility and keeps its copy as BerichtAblegen does, in
// one writing of the report: every step of it goes to the printer and to the facility of the
// copy (TDrucker::PdfDrucker), and each draws its pages as it would for the report alone. A
// failure of the print raises its error as BerichtSchreiben does and keeps no copy (one kept
// before stays as it was). A failure of the copy does not stop the print: the copy is then not
// kept, and the message BerichtAblegen would raise is returned; an empty text when it was kept.
QString BerichtDruckenUndAblegen(TDrucker& drucker, const TBericht& bericht, const QDate& heute,
                                 const QLocale& locale, const QString& ordner, const QString& name);

// The name offered for the report's PDF file: "Abrechnung November 2025.pdf" for a whole month,
// "Abrechnung 01.03.2024 bis 15.03.2024.pdf" for a span of days.
QString PdfDateiName(const TZeitraum& zeitraum, const QLocale& locale);
