#pragma once

#include "Drucker.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;

// The printing facility on a Qt printer: the system's default printer, or a PDF file written
// into a device with the page layout and resolution a Qt printer gives a PDF file.
//
// Layout: drawing starts at the top left corner of the printable area; the facility adds no
// margins, headers or page numbers of its own. Text that does not fit into the rest of the line
// continues on the next line, broken at a blank between words or columns, so that a word, a
// number or an amount stays whole; only a word wider than a whole line is broken between its
// characters. A line that begins with blanks (the report's margin) continues after as much
// space, below its own text; the same goes for the lines beside a code. A line is as high as the
// tallest text on it (ascent plus the font's line spacing below the baseline), an empty line as
// high as the current font; when a line does not fit below the previous one, a new page begins.
//
// Drawing fixes a piece of text's font and place on its line; the line goes onto the page once
// it is complete, so that all its pieces share one baseline and the page break knows the line's
// full height. Needs a QGuiApplication.
class TQtDrucker : public TDrucker {
public:
    // Prints on the system's default printer.
    TQtDrucker();
    // Prints a PDF file into `pdfZiel` instead, a device open for writing that outlives the
    // facility; no printer needs to be set up.
    explicit TQtDrucker(QIODevice& pdfZiel);
    ~TQtDrucker() override;
    TQtDrucker(const TQtDrucker&) = delete;
    TQtDrucker& operator=(const TQtDrucker&) = delete;

    void SchriftName(const QString& name) override;
    void SchriftGroesse(int punkte) override;
    void SchriftFett(bool fett) override;
    void Hochformat() override;
    QStringList Schriften() const override;

    void KanalOeffnen() override;
    void Schreiben(const QString& text) override;
    void ZeileEnde() override;
    void Leeren() override;
    void KanalSchliessen() override;
    void NeueSeite() override;
    // The code is drawn as one filled shape of squares, so that it stays sharp at any size and
    // a PDF viewer shows no seams between neighbouring modules.
    void CodeBlock(const TCodeBild& code, double kanteMm, const QStringList& zeilen) override;
    void Grafik(double breiteMm, double hoeheMm, const TMaler& malen) override;
    void ZeilenZusammenhalten(int zeilen) override;

    // A default printer is set up; a facility that prints into a file always has its printer.
    bool Eingerichtet() const override;
    std::unique_ptr<TDrucker> PdfDrucker(QIODevice& ziel) const override;

private:
    struct TStueck {
        QString Text;
        QFont Schrift;
        qreal X;
    };

    void DruckerBereitstellen();
    void KanalPruefen() const;
    void ZustandPruefen() const;
    QFont AktuelleSchrift() const;
    void Zeichnen();
    void ZeileAbschliessen();
    // Ends a line that is too wide and goes on below it, at its margin.
    void ZeileFortsetzen(qreal breite);
    // Begins a new page when `hoehe` does not fit below the current line; a line on an empty
    // page stays there, as a new page would not hold it either.
    void PlatzSchaffen(qreal hoehe);
    // The pieces drawn on the current line go onto the page at its top, beside a block (a code,
    // a picture) that begins on the line.
    void StueckeVorBlockZeichnen();

    QIODevice* m_pdfZiel = nullptr;
    QString m_schriftName = QStringLiteral("Courier New");
    int m_schriftGroesse = 12;
    bool m_fett = false;
    bool m_hochformat = false;

    // The painter is declared after the devices so that it ends before they go.
    std::unique_ptr<QPrinter> m_drucker;
    std::unique_ptr<QPdfWriter> m_pdf;
    // What the current job draws on: the printer or the PDF writer.
    QPagedPaintDevice* m_geraet = nullptr;
    int m_aufloesung = 0; // its dots per inch
    std::unique_ptr<QPainter> m_maler;

    QString m_offen;        // written but not yet drawn
    QList<TStueck> m_zeile; // drawn on the current line, not yet on the page
    qreal m_x = 0;
    qreal m_y = 0; // top of the current line
    // Where the text of the current line begins, after the blanks it began with; while
    // m_nurBlanks the line holds blanks only so far.
    qreal m_einzug = 0;
    bool m_nurBlanks = true;
};
