#pragma once

#include "Drucker.h"

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// A printing facility that records what is printed, for tests: every piece of text with the
// font it was drawn in, line by line and job by job, the code blocks, pictures and new pages as
// lines of their own, and the names of all calls in order. It
// behaves like a printer channel: text written is drawn at the next line end, flush or close in
// the font current then, and writing on a closed channel fails. It can be told to fail at a
// chosen call.
class TAufzeichnungsDrucker : public TDrucker {
public:
    struct TSchrift {
        QString Name;
        int Groesse = 0;
        bool Fett = false;
        bool operator==(const TSchrift&) const = default;
        // "Courier New 12" or "Courier New 12 fett".
        QString Beschreibung() const;
    };
    struct TStueck {
        QString Text;
        TSchrift Schrift;
        bool operator==(const TStueck&) const = default;
    };
    struct TZeile {
        QList<TStueck> Stuecke;
        // The font current when the line ended; it gives an empty line its height, and it is
        // the font of the lines beside a code.
        TSchrift EndSchrift;
        // A code block drawn after the pieces: the code, its width and the lines beside it.
        TCodeBild Code;
        double CodeKanteMm = 0;
        QStringList CodeZeilen;
        // The line stands for the beginning of a new page.
        bool NeueSeite = false;
        // A picture drawn after the pieces: its size on paper, and what it draws, at 96 pixels to
        // the inch on white.
        QSizeF GrafikMm;
        QImage GrafikBild;
        bool operator==(const TZeile&) const = default;
        bool IstCodeBlock() const { return Code.Seite > 0; }
        bool IstGrafik() const { return !GrafikMm.isEmpty(); }
        // The pieces' text; a new page as a form feed (as pdftotext separates pages); a code
        // block after the pieces as "[Code] " and the lines beside it joined by " / "; a picture
        // as "[Grafik]".
        QString Text() const;
        // Every piece as "[font]text"; an empty line as "[font it ended in]"; a code block as
        // "[Code <modules> <width> mm, font]" and the lines beside it; a picture as
        // "[Grafik <width> x <height> mm]".
        QString Beschreibung() const;
    };
    using TAuftrag = QList<TZeile>;

    // What Schriften() answers.
    QStringList SchriftListe;
    // What Eingerichtet() answers: false stands for a machine without a printer.
    bool DruckerDa = true;
    // Makes the facility PdfDrucker() gives; unset, it is the real one on a Qt printer, so that
    // tests read the PDF file that the program would write.
    std::function<std::unique_ptr<TDrucker>(QIODevice& ziel)> PdfFabrik;
    // How often PdfDrucker() was asked for a facility.
    mutable int PdfAnfragen = 0;
    // The names of the operations called, in order ("SchriftName", "Hochformat", ...), the
    // failing ones included.
    QStringList Aufrufe;
    // One list of lines per opened channel. The line being written is the last one; a close
    // drops it when nothing was drawn on it.
    QList<TAuftrag> Auftraege;

    // The n-th call (from 1) of the operation raises TFehler with the message given, or with
    // FehlerText(aufruf, nummer); the operation then does nothing.
    void FehlschlagenBei(const QString& aufruf, int nummer = 1, const QString& meldung = {});
    static QString FehlerText(const QString& aufruf, int nummer);

    bool KanalOffen() const { return m_kanalOffen; }
    TSchrift Schrift() const { return m_schrift; }
    // The lines of the last job as their text, or with their fonts.
    QStringList Texte() const;
    QStringList Beschreibung() const;
    // The lines of the last job as their text, page by page.
    QList<QStringList> Seiten() const;
    // The words of the last job, in order: its text and the lines beside its codes, split at
    // blanks.
    QStringList Woerter() const;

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
    void CodeBlock(const TCodeBild& code, double kanteMm, const QStringList& zeilen) override;
    void Grafik(double breiteMm, double hoeheMm, const TMaler& malen) override;
    // Only noted among the calls: the recording has no pages of a size.
    void ZeilenZusammenhalten(int zeilen) override;
    bool Eingerichtet() const override { return DruckerDa; }
    std::unique_ptr<TDrucker> PdfDrucker(QIODevice& ziel) const override;

private:
    struct TFehlschlag {
        QString Aufruf;
        int Nummer;
        QString Meldung;
    };

    void Aufruf(const QString& name);
    void KanalPruefen() const;
    void Zeichnen();
    // The current line is complete: the next text goes onto a new one.
    void ZeileAbschliessen();

    TSchrift m_schrift;
    QString m_offen;
    bool m_kanalOffen = false;
    QList<TFehlschlag> m_fehlschlaege;
};
