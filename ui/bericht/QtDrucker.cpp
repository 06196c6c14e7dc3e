#include "QtDrucker.h"

#include "Fehler.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPointF>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRectF>
#include <QSizeF>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace {

// The ends of the text's characters as the reader sees them, so that a break never splits a
// character from its accents or a surrogate pair.
QList<qsizetype> Zeichengrenzen(const QString& text)
{
    QList<qsizetype> grenzen;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype ende = finder.toNextBoundary(); ende > 0; ende = finder.toNextBoundary())
        grenzen.append(ende);
    return grenzen;
}

// How many code units at the start of the text fit into the width; 0 when not even the first
// character does.
qsizetype PassendeLaenge(const QFontMetricsF& mass, const QString& text,
                         const QList<qsizetype>& grenzen, qreal breite)
{
    qsizetype passend = 0; // number of whole characters known to fit
    qsizetype zuviel = grenzen.size() + 1;
    while (zuviel - passend > 1) {
        const qsizetype mitte = (passend + zuviel) / 2;
        if (mass.horizontalAdvance(text.left(grenzen[mitte - 1])) <= breite)
            passend = mitte;
        else
            zuviel = mitte;
    }
    return passend == 0 ? 0 : grenzen[passend - 1];
}

// A word wider than a whole line: as many of its characters as fit, and at least the first one.
qsizetype ZeichenBisUmbruch(const QFontMetricsF& mass, const QString& text, qreal breite)
{
    const QList<qsizetype> grenzen = Zeichengrenzen(text);
    return std::max(PassendeLaenge(mass, text, grenzen, breite), grenzen.value(0, text.size()));
}

qsizetype BlanksAmAnfang(const QString& text)
{
    qsizetype blanks = 0;
    while (blanks < text.size() && text[blanks] == QLatin1Char(' '))
        ++blanks;
    return blanks;
}

QString OhneEndBlanks(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// How much of the text goes onto a line with the width `breite` left: all of it when it fits
// (blanks at its end may run over), else up to a blank before a word that does not fit, so that
// a line is broken between words or columns only, never inside a word, a number or an amount.
// The blanks before the break stay at the end of the line, unseen. 0 when not even the first
// word fits: the blanks the text begins with are no place to break, as nothing but blanks would
// stand before it.
qsizetype WortBisUmbruch(const QFontMetricsF& mass, const QString& text, qreal breite)
{
    if (mass.horizontalAdvance(OhneEndBlanks(text)) <= breite)
        return text.size();
    qsizetype passend = 0;
    for (qsizetype i = BlanksAmAnfang(text) + 1; i < text.size(); ++i) {
        if (text[i] == QLatin1Char(' ') || text[i - 1] != QLatin1Char(' '))
            continue;
        if (mass.horizontalAdvance(OhneEndBlanks(text.left(i))) > breite)
            break;
        passend = i;
    }
    return passend;
}

} // namespace

TQtDrucker::TQtDrucker() = default;

TQtDrucker::TQtDrucker(QIODevice& pdfZiel) : m_pdfZiel(&pdfZiel) {}

TQtDrucker::~TQtDrucker() = default;

void TQtDrucker::SchriftName(const QString& name)
{
    m_schriftName = name;
}

void TQtDrucker::SchriftGroesse(int punkte)
{
    m_schriftGroesse = punkte;
}

void TQtDrucker::SchriftFett(bool fett)
{
    m_fett = fett;
}

void TQtDrucker::Hochformat()
{
    // While a job runs its printer stays; the orientation is applied when the next job opens.
    if (!m_maler && !m_pdfZiel)
        DruckerBereitstellen();
    m_hochformat = true;
}

QStringList TQtDrucker::Schriften() const
{
    return QFontDatabase::families();
}

void TQtDrucker::KanalOeffnen()
{
    if (m_maler)
        throw TFehler(QStringLiteral("Der Druckkanal ist bereits geöffnet."));
    DruckerBereitstellen();
    if (m_hochformat)
        m_geraet->setPageOrientation(QPageLayout::Portrait);

    auto maler = std::make_unique<QPainter>();
    if (!maler->begin(m_geraet))
        throw TFehler(QStringLiteral("Der Druckauftrag konnte nicht begonnen werden."));
    m_maler = std::move(maler);
    m_offen.clear();
    m_zeile.clear();
    m_x = 0;
    m_y = 0;
    m_einzug = 0;
    m_nurBlanks = true;
}

void TQtDrucker::Schreiben(const QString& text)
{
    KanalPruefen();
    m_offen += text;
}

void TQtDrucker::ZeileEnde()
{
    KanalPruefen();
    Zeichnen();
    ZeileAbschliessen();
    m_einzug = 0;
    m_nurBlanks = true;
    ZustandPruefen();
}

void TQtDrucker::Leeren()
{
    KanalPruefen();
    Zeichnen();
    ZustandPruefen();
}

void TQtDrucker::KanalSchliessen()
{
    // Closing a channel that never opened does nothing: the report closes after every error,
    // including one while opening.
    if (!m_maler)
        return;

    // The job ends even when the last line fails, so that what was drawn is printed.
    std::exception_ptr fehler;
    try {
        Zeichnen();
        if (!m_zeile.isEmpty())
            ZeileAbschliessen();
    } catch (...) {
        fehler = std::current_exception();
    }
    const bool beendet = m_maler->end();
    m_maler.reset();
    m_offen.clear();
    m_zeile.clear();

    if (fehler)
        std::rethrow_exception(fehler);
    if (!beendet)
        throw TFehler(QStringLiteral("Der Druckauftrag konnte nicht abgeschlossen werden."));
    ZustandPruefen();
}

bool TQtDrucker::Eingerichtet() const
{
    return m_pdfZiel || !QPrinterInfo::defaultPrinter().isNull();
}

std::unique_ptr<TDrucker> TQtDrucker::PdfDrucker(QIODevice& ziel) const
{
    return std::make_unique<TQtDrucker>(ziel);
}

void TQtDrucker::DruckerBereitstellen()
{
    if (m_pdfZiel) {
        if (!m_pdfZiel->isWritable())
            throw TFehler(QStringLiteral("Der Druckauftrag konnte nicht begonnen werden."));
        // A Qt printer that prints into a file would open the file itself and pass over every
        // write that fails. The writer gets its page and resolution, so that the file is the
        // same, and writes into the device, where the caller sees what is lost.
        QPrinter vorlage(QPrinter::HighResolution);
        vorlage.setOutputFormat(QPrinter::PdfFormat);
        // One writer per job: a writer's file ends with its job.
        m_pdf = std::make_unique<QPdfWriter>(m_pdfZiel);
        m_pdf->setPageLayout(vorlage.pageLayout());
        m_pdf->setResolution(vorlage.resolution());
        m_geraet = m_pdf.get();
        m_aufloesung = m_pdf->resolution();
        return;
    }
    // The default printer is looked up for every report: it may have been set up or changed
    // since the last one.
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    if (standard.isNull())
        throw TFehler(QStringLiteral("Es ist kein Drucker eingerichtet."));
    if (!m_drucker || m_drucker->printerName() != standard.printerName())
        m_drucker = std::make_unique<QPrinter>(standard, QPrinter::HighResolution);
    m_geraet = m_drucker.get();
    m_aufloesung = m_drucker->resolution();
}

void TQtDrucker::KanalPruefen() const
{
    if (!m_maler)
        throw TFehler(QStringLiteral("Der Druckkanal ist nicht geöffnet."));
}

void TQtDrucker::ZustandPruefen() const
{
    // A PDF writer has no state to ask; its device's errors are its caller's.
    if (m_pdfZiel)
        return;
    const QPrinter::PrinterState zustand = m_drucker->printerState();
    if (zustand == QPrinter::Error || zustand == QPrinter::Aborted)
        throw TFehler(QStringLiteral("Beim Drucken ist ein Fehler aufgetreten."));
}

QFont TQtDrucker::AktuelleSchrift() const
{
    QFont schrift(m_schriftName);
    schrift.setPointSize(m_schriftGroesse);
    schrift.setBold(m_fett);
    return schrift;
}

void TQtDrucker::Zeichnen()
{
    const QFont schrift = AktuelleSchrift();
    const QFontMetricsF mass(schrift, m_geraet);
    const qreal breite = m_geraet->width();

    QString rest = std::exchange(m_offen, QString());
    while (!rest.isEmpty()) {
        qsizetype laenge = WortBisUmbruch(mass, rest, breite - m_x);
        if (laenge == 0) {
            // The first word would begin further left on the next line, at the margin; the
            // blanks before it end this line.
            if (!m_zeile.isEmpty() && !m_nurBlanks) {
                ZeileFortsetzen(breite);
                rest.remove(0, BlanksAmAnfang(rest));
                continue;
            }
            laenge = ZeichenBisUmbruch(mass, rest, breite - m_x);
        }
        QString stueck = rest.left(laenge);
        if (m_nurBlanks) {
            // The blanks a line begins with are its margin: its continuations start there too.
            const qsizetype blanks = BlanksAmAnfang(stueck);
            m_einzug = m_x + mass.horizontalAdvance(stueck.left(blanks));
            m_nurBlanks = blanks == stueck.size();
        }
        rest.remove(0, laenge);
        if (!rest.isEmpty())
            stueck = OhneEndBlanks(stueck);
        m_zeile.append({stueck, schrift, m_x});
        m_x += mass.horizontalAdvance(stueck);
        if (!rest.isEmpty())
            ZeileFortsetzen(breite);
    }
}

void TQtDrucker::ZeileFortsetzen(qreal breite)
{
    ZeileAbschliessen();
    // A margin that leaves less than half the page starts the continuation at the left edge.
    if (m_einzug < breite / 2)
        m_x = m_einzug;
}

void TQtDrucker::ZeileAbschliessen()
{
    qreal ueber = 0; // from the top of the line to the common baseline
    qreal unter = 0; // from the baseline to the top of the next line
    const auto messen = [&](const QFont& schrift) {
        const QFontMetricsF mass(schrift, m_geraet);
        ueber = std::max(ueber, mass.ascent());
        unter = std::max(unter, mass.lineSpacing() - mass.ascent());
    };
    if (m_zeile.isEmpty())
        messen(AktuelleSchrift());
    for (const TStueck& stueck : m_zeile)
        messen(stueck.Schrift);
    const qreal hoehe = ueber + unter;

    PlatzSchaffen(hoehe);
    for (const TStueck& stueck : m_zeile) {
        m_maler->setFont(stueck.Schrift);
        m_maler->drawText(QPointF(stueck.X, m_y + ueber), stueck.Text);
    }
    m_y += hoehe;
    m_x = 0;
    m_zeile.clear();
}

void TQtDrucker::PlatzSchaffen(qreal hoehe)
{
    if (m_y > 0 && m_y + hoehe > m_geraet->height()) {
        if (!m_geraet->newPage())
            throw TFehler(
                QStringLiteral("Im Druckauftrag konnte keine neue Seite begonnen werden."));
        m_y = 0;
    }
}

void TQtDrucker::StueckeVorBlockZeichnen()
{
    for (const TStueck& stueck : std::as_const(m_zeile)) {
        m_maler->setFont(stueck.Schrift);
        m_maler->drawText(QPointF(stueck.X, m_y + QFontMetricsF(stueck.Schrift, m_geraet).ascent()),
                          stueck.Text);
    }
    m_zeile.clear();
}

void TQtDrucker::NeueSeite()
{
    KanalPruefen();
    Zeichnen();
    if (!m_zeile.isEmpty())
        ZeileAbschliessen();
    if (!m_geraet->newPage())
        throw TFehler(QStringLiteral("Im Druckauftrag konnte keine neue Seite begonnen werden."));
    m_y = 0;
    m_x = 0;
    ZustandPruefen();
}

void TQtDrucker::CodeBlock(const TCodeBild& code, double kanteMm, const QStringList& zeilen)
{
    KanalPruefen();
    Zeichnen();

    // Whole device pixels per module: the squares meet exactly, and the code is at least as
    // wide as asked.
    const int anzahl = code.Seite + 2 * CodeRuheZone;
    const qreal kante = kanteMm / 25.4 * m_aufloesung;
    const qreal modul = std::ceil(kante / anzahl);
    const qreal seite = modul * anzahl;

    // The lines beside the code, each broken where it would run off the page.
    const QFont schrift = AktuelleSchrift();
    const QFontMetricsF mass(schrift, m_geraet);
    const qreal links = m_x + seite + mass.horizontalAdvance(QStringLiteral("  "));
    const qreal breite = m_geraet->width() - links;
    QStringList stuecke;
    for (const QString& zeile : zeilen) {
        QString rest = zeile;
        do {
            qsizetype laenge = WortBisUmbruch(mass, rest, breite);
            if (laenge == 0)
                laenge = ZeichenBisUmbruch(mass, rest, breite);
            stuecke.append(laenge < rest.size() ? OhneEndBlanks(rest.left(laenge))
                                                : rest.left(laenge));
            rest.remove(0, laenge);
            rest.remove(0, BlanksAmAnfang(rest));
        } while (!rest.isEmpty());
    }
    const qreal oben = CodeRuheZone * modul;
    const qreal hoehe = std::max(seite, oben + stuecke.size() * mass.lineSpacing());

    PlatzSchaffen(hoehe);
    StueckeVorBlockZeichnen();

    // One rectangle per run of dark modules in a row, all filled at once as one shape, without an
    // outline. Qt's PDF engine writes rectangles as such (a "re" each) where it writes a path as
    // its corners one by one: the same squares in a third of the bytes, which the file then has
    // to compress, and a page that shows exactly the same.
    QList<QRectF> rechtecke;
    const qreal x0 = m_x + oben;
    const qreal y0 = m_y + oben;
    for (int y = 0; y < code.Seite; ++y) {
        for (int x = 0; x < code.Seite;) {
            if (!code.DunkelAn(x, y)) {
                ++x;
                continue;
            }
            const int anfang = x;
            while (x < code.Seite && code.DunkelAn(x, y))
                ++x;
            rechtecke.append(
                QRectF(x0 + anfang * modul, y0 + y * modul, (x - anfang) * modul, modul));
        }
    }
    m_maler->save();
    m_maler->setPen(Qt::NoPen);
    m_maler->setBrush(Qt::black);
    m_maler->drawRects(rechtecke.constData(), static_cast<int>(rechtecke.size()));
    m_maler->restore();

    m_maler->setFont(schrift);
    for (qsizetype i = 0; i < stuecke.size(); ++i)
        m_maler->drawText(QPointF(links, y0 + i * mass.lineSpacing() + mass.ascent()), stuecke[i]);

    m_y += hoehe;
    m_x = 0;
    ZustandPruefen();
}

void TQtDrucker::Grafik(double breiteMm, double hoeheMm, const TMaler& malen)
{
    KanalPruefen();
    Zeichnen();
    // The picture is drawn in pixels of the screen: 96 to the inch.
    constexpr qreal BildpunkteJeZoll = 96;
    const qreal masstab = m_aufloesung / BildpunkteJeZoll;
    const QSizeF groesse(breiteMm / 25.4 * BildpunkteJeZoll, hoeheMm / 25.4 * BildpunkteJeZoll);
    const qreal hoehe = groesse.height() * masstab;

    PlatzSchaffen(hoehe);
    StueckeVorBlockZeichnen();

    m_maler->save();
    m_maler->translate(m_x, m_y);
    m_maler->scale(masstab, masstab);
    m_maler->setClipRect(QRectF(QPointF(0, 0), groesse));
    malen(*m_maler, groesse);
    m_maler->restore();

    m_y += hoehe;
    m_x = 0;
    ZustandPruefen();
}

void TQtDrucker::ZeilenZusammenhalten(int zeilen)
{
    KanalPruefen();
    // The pending pieces are not drawn yet: they go onto the new page with the line.
    PlatzSchaffen(zeilen * QFontMetricsF(AktuelleSchrift(), m_geraet).lineSpacing());
}
