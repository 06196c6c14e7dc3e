/*
 * Lays the year's overview out as text lines with a chart and sends them to the printer or into a
 * PDF. Both ways run the same Inhalt inside KanalSchreiben, which sets the font and holds the
 * channel open around it. JahresTabelle is asked once for its rows, and the months' table and each
 * person's table take their cells from them. TTextTabelle must see a whole table before it can
 * give a line, because the widest cell decides each column.
 */
#include "Jahresbericht.h"

#include "Bericht.h"
#include "Drucker.h"
#include "Jahresdiagramm.h"
#include "Jahresuebersicht.h"
#include "PdfBericht.h"

#include <QDate>
#include <QFont>
#include <QLocale>

#include <algorithm>
#include <functional>

namespace {

// The chart's texts: a face every printer has, as the report's closing line falls back to.
const QString GrafikSchrift = QStringLiteral("Arial");

// The line end draws the pending text in the font current at that moment, so callers can switch
// bold off right afterwards without changing this line.
void ZeileSchreiben(TDrucker& drucker, const QString& text)
{
    drucker.Schreiben(text);
    drucker.ZeileEnde();
}

// Two blanks of indent and 63 dashes make the 65 characters of the report's width.
QString Trennlinie()
{
    return QStringLiteral("  ") + QString(BerichtBreite - 2, u'-');
}

// A table of texts as lines after the report's indent: the first column left-aligned, the others
// right-aligned, each as wide as its widest text; two blanks between columns where the lines then
// fit the report's width, else one.
class TTextTabelle {
public:
    explicit TTextTabelle(QList<QStringList> zeilen) : m_zeilen(std::move(zeilen))
    {
        // Rows may differ in length: the widths grow to the longest row, and a new column starts
        // at width 0.
        for (const QStringList& zeile : std::as_const(m_zeilen)) {
            if (m_breiten.size() < zeile.size())
                m_breiten.resize(zeile.size());
            for (qsizetype i = 0; i < zeile.size(); ++i)
                m_breiten[i] = std::max(m_breiten[i], zeile[i].size());
        }
        qsizetype gesamt = 2;
        for (const qsizetype breite : std::as_const(m_breiten))
            gesamt += breite + 2;
        // The sum counts two blanks after the last column too, hence the - 2. Five columns of 17,
        // 10, 10, 10 and 10 characters give 2 + 57 + 10 - 2 = 67, more than 65, so one blank is
        // used and the line takes 63.
        m_abstand = gesamt - 2 <= BerichtBreite ? 2 : 1;
    }

    QString Zeile(qsizetype index) const
    {
        const QStringList& zellen = m_zeilen[index];
        QString text = QStringLiteral("  ");
        for (qsizetype i = 0; i < m_breiten.size(); ++i) {
            // A row shorter than the widest gives an empty text here, which is padded like any
            // other cell.
            const QString zelle = zellen.value(i);
            if (i == 0)
                text += zelle.leftJustified(m_breiten[i]);
            else
                text += QString(m_abstand, u' ') + zelle.rightJustified(m_breiten[i]);
        }
        // Empty last cells would otherwise leave a tail of padding on the line.
        while (text.endsWith(u' '))
            text.chop(1);
        return text;
    }

private:
    QList<QStringList> m_zeilen;
    QList<qsizetype> m_breiten;
    int m_abstand = 2;
};

void AbsatzSchreiben(TDrucker& drucker, const QString& text, const QString& einzug)
{
    for (const QString& zeile : Umbrechen(text, einzug, einzug))
        ZeileSchreiben(drucker, zeile);
}

// The months: period, days, total, presence days, rate; what a month lacks on a line below it.
void MonateSchreiben(TDrucker& drucker, const QList<TJahresZeile>& tabelle)
{
    // The first five cells are columns; the sixth, the note on what is missing, is too long for
    // one and goes below its row.
    QList<QStringList> zeilen = {JahresSpalten.mid(0, 5)};
    for (const TJahresZeile& zeile : tabelle)
        zeilen.append(zeile.Monat.mid(0, 5));
    const TTextTabelle text(zeilen);
    drucker.SchriftFett(true);
    ZeileSchreiben(drucker, text.Zeile(0));
    drucker.SchriftFett(false);
    for (qsizetype i = 0; i < tabelle.size(); ++i) {
        // Row 0 of the text table is the heading, so month i stands at i + 1.
        ZeileSchreiben(drucker, text.Zeile(i + 1));
        const QString hinweis = tabelle[i].Monat.value(5);
        if (!hinweis.isEmpty())
            AbsatzSchreiben(drucker, hinweis, QStringLiteral("      "));
    }
}

// One person's amounts paid, shares and shortfalls, month by month, under the name.
void PersonSchreiben(TDrucker& drucker, const QString& name, const QList<TJahresZeile>& tabelle,
                     qsizetype person)
{
    // The name serves as the heading of the first column, so a long name widens that column for
    // the months as well.
    QList<QStringList> zeilen = {QStringList{name} + PersonenSpalten};
    // A month without an entry for this person yields just its first cell, and the line then ends
    // after it.
    for (const TJahresZeile& zeile : tabelle)
        zeilen.append(QStringList{zeile.Monat.value(0)} + zeile.Personen.value(person));
    const TTextTabelle text(zeilen);
    // The rows are read by the name above them: never on a page of their own.
    drucker.ZeilenZusammenhalten(static_cast<int>(zeilen.size()));
    drucker.SchriftFett(true);
    ZeileSchreiben(drucker, text.Zeile(0));
    drucker.SchriftFett(false);
    for (qsizetype i = 1; i < zeilen.size(); ++i)
        ZeileSchreiben(drucker, text.Zeile(i));
}

void Inhalt(TDrucker& drucker, const TJahresuebersicht& uebersicht, const QDate& heute,
            const QLocale& locale)
{
    drucker.ZeileEnde();
    drucker.ZeileEnde();
    drucker.SchriftFett(true);
    ZeileSchreiben(drucker, QStringLiteral("  Jahresübersicht %1").arg(uebersicht.Jahr));
    ZeileSchreiben(drucker, Trennlinie());
    drucker.SchriftFett(false);
    drucker.ZeileEnde();

    // The indent is still pending when Grafik is called; Grafik draws it first and begins the
    // picture at the position behind it, so the chart lines up with the text.
    drucker.Schreiben(QStringLiteral("  "));
    drucker.Grafik(
        JahresdiagrammBreiteMm, JahresdiagrammHoeheMm, [&](QPainter& maler, const QSizeF& groesse) {
            JahresdiagrammZeichnen(maler, groesse, uebersicht, locale, QFont(GrafikSchrift));
        });
    drucker.ZeileEnde();

    const QList<TJahresZeile> tabelle = JahresTabelle(uebersicht, locale);
    MonateSchreiben(drucker, tabelle);
    // The index into Namen is also the index into the Personen of every table row, so both must
    // keep the same order.
    for (qsizetype person = 0; person < uebersicht.Namen.size(); ++person) {
        drucker.ZeileEnde();
        PersonSchreiben(drucker, uebersicht.Namen[person], tabelle, person);
    }

    drucker.ZeileEnde();
    ZeileSchreiben(drucker, Trennlinie());
    drucker.ZeileEnde();
    drucker.Schreiben(QStringLiteral("  Erstellt am ") +
                      locale.toString(heute, QStringLiteral("dd. MMMM yyyy")));
    // The closing line is drawn without a line end, so no further line is begun after it.
    drucker.Leeren();
}

} // namespace

void JahresuebersichtSchreiben(TDrucker& drucker, const TJahresuebersicht& uebersicht,
                               const QDate& heute, const QLocale& locale)
{
    KanalSchreiben(drucker, [&] { Inhalt(drucker, uebersicht, heute, locale); });
}

// The printer given serves to obtain the PDF facility; the lambda then runs the ordinary print on
// that one, so paper and file share one layout.
void JahresuebersichtAlsPdfSchreiben(const TDrucker& drucker, const TJahresuebersicht& uebersicht,
                                     const QDate& heute, const QLocale& locale, const QString& ziel)
{
    AlsPdfSchreiben(
        drucker, [&](TDrucker& pdf) { JahresuebersichtSchreiben(pdf, uebersicht, heute, locale); },
        QStringLiteral("Die Jahresübersicht"), ziel);
}

QString JahresPdfDateiName(int jahr)
{
    return QStringLiteral("Jahresübersicht %1.pdf").arg(jahr);
}
