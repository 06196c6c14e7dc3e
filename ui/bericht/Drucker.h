#pragma once

#include <QBitArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QIODevice;
class QPainter;
class QSizeF;

// A two-dimensional code as square modules, row by row: Seite times Seite, a set bit for a dark
// module. Its quiet zone, the light margin a scanner needs, is not part of it.
struct TCodeBild {
    int Seite = 0;
    QBitArray Dunkel;
    bool DunkelAn(int x, int y) const { return Dunkel.testBit(y * Seite + x); }
    bool operator==(const TCodeBild&) const = default;
};

// The printing facility the report needs, behind an interface so that tests can read the
// printed lines. Text written goes onto the current line of an open channel and is drawn no
// later than at the next line end or flush, in the font current at that moment; the channel
// does all layout on the page (continuation of lines wider than the page, new pages).
// Every operation raises TFehler with a German message when it fails.
class TDrucker {
public:
    // The light modules around a QR code that a scanner needs to find it.
    static constexpr int CodeRuheZone = 4;

    virtual ~TDrucker() = default;

    virtual void SchriftName(const QString& name) = 0;
    virtual void SchriftGroesse(int punkte) = 0;
    virtual void SchriftFett(bool fett) = 0;
    // Portrait for the job opened next; fails when no printer is available.
    virtual void Hochformat() = 0;
    // The face names of the fonts the printer offers.
    virtual QStringList Schriften() const = 0;

    // Begins a print job on the default printer; drawing starts at the top left corner of the
    // printable area.
    virtual void KanalOeffnen() = 0;
    virtual void Schreiben(const QString& text) = 0;
    // Draws what is pending and moves to the left edge of the next line.
    virtual void ZeileEnde() = 0;
    // Draws what is pending now, without ending the line.
    virtual void Leeren() = 0;
    // Draws what is pending and ends the job, which sends the pages to the printer.
    virtual void KanalSchliessen() = 0;
    // Draws what is pending and begins a new page, at whose top left corner the position then
    // stands.
    virtual void NeueSeite() = 0;
    // A code with lines of text beside it, as one block that is never split over two pages:
    // draws what is pending, then the code at the current position, `kanteMm` millimetres wide
    // and high with a quiet zone of CodeRuheZone light modules on every side, and to its right
    // the lines in the current font, one below the other, their first beside the code's top
    // row (a line wider than the rest of the page continues on a further line). The block is
    // as high as the taller of the two; when it does not fit on the rest of the page, it begins
    // at the top of the next. The position then stands at the left edge below the block.
    virtual void CodeBlock(const TCodeBild& code, double kanteMm, const QStringList& zeilen) = 0;

    // Draws a picture: given the painter and the picture's size, in pixels of 96 to the inch
    // (the screen's) whatever the printer's resolution, it draws from the top left corner, with
    // fonts sized in pixels (QFont::setPixelSize), so that the same drawing shows on a widget.
    using TMaler = std::function<void(QPainter& maler, const QSizeF& groesse)>;
    // A picture as one block that is never split over two pages: draws what is pending, then the
    // picture `breiteMm` wide and `hoeheMm` high at the current position; when it does not fit
    // on the rest of the page, it begins at the top of the next. The position then stands at the
    // left edge below it.
    virtual void Grafik(double breiteMm, double hoeheMm, const TMaler& malen) = 0;

    // Keeps the next `zeilen` lines of the current font together, a table with its heading:
    // begins a new page unless they fit below the current position. Text pending on the line
    // is the first of them.
    virtual void ZeilenZusammenhalten(int zeilen) = 0;

    // Whether there is a printer to print on. Without one the window offers a PDF file instead;
    // a facility that cannot tell answers yes and lets Hochformat fail.
    virtual bool Eingerichtet() const { return true; }
    // A facility of the same kind that prints a PDF file into `ziel`, a device open for writing,
    // instead of on the printer: same fonts, same layout. Each job writes one whole file from
    // the device's position on; what the device does not take is the caller's to find out. None
    // when this facility cannot print into a file.
    virtual std::unique_ptr<TDrucker> PdfDrucker(QIODevice& /*ziel*/) const { return nullptr; }
};
