// Printing the results page as a text report.
#include "DURavaduvoreForm.h"

#include "Bericht.h"
#include "Dialoge.h"
#include "Drucker.h"
#include "PdfBericht.h"
#include "StringGrid.h"
#include "Uhr.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextLayout>

namespace {

const QString KeinDruckerFrage =
    QStringLiteral("Es ist kein Drucker eingerichtet. Soll der Bericht stattdessen als PDF-Datei "
                   "gespeichert werden?");

} // namespace

void TDURavaduvoreForm::SpdBtnDruckenClick()
{
    BerichtDrucken();
}

void TDURavaduvoreForm::BerichtDrucken()
{
    if (!m_umgebung.Drucker->Eingerichtet()) {
        BerichtAlsPdfAnbieten();
        return;
    }
    BerichtSchreiben(*m_umgebung.Drucker, BerichtInhalt(), m_umgebung.Uhr->Jetzt().date(),
                     m_umgebung.Locale);
}

// Most home machines have no printer; the report can still be had as a file. No, Cancel and a
// failed write change nothing.
void TDURavaduvoreForm::BerichtAlsPdfAnbieten()
{
    if (!m_umgebung.Dialoge->Frage(KeinDruckerFrage, TFrageKnoepfe::JaNein))
        return;
    const QString ziel =
        m_umgebung.Dialoge->DateiSpeichern(QStringLiteral("Bericht als PDF-Datei speichern"),
                                           PdfVorschlag(), QStringLiteral("PDF-Dateien (*.pdf)"));
    if (ziel.isEmpty())
        return;
    BerichtAlsPdfSchreiben(*m_umgebung.Drucker, BerichtInhalt(), m_umgebung.Uhr->Jetzt().date(),
                           m_umgebung.Locale, ziel);
}

QString TDURavaduvoreForm::PdfVorschlag() const
{
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir())
        ordner = QDir::homePath();
    return QDir(ordner).filePath(PdfDateiName(Zeitraum(), m_umgebung.Locale));
}

// The report copies what the window shows; it computes nothing.
TBericht TDURavaduvoreForm::BerichtInhalt() const
{
    TBericht bericht;
    bericht.Titel = ZeitraumText(Zeitraum(), m_umgebung.Locale);
    for (int zeile = 0; zeile < SgrdPlusMinus->RowCount(); ++zeile) {
        QStringList zellen;
        for (int spalte = 0; spalte < 4; ++spalte)
            zellen.append(SgrdPlusMinus->Cells(spalte, zeile));
        bericht.Tabelle.append(zellen);
    }
    bericht.Tagessatz = EditTagessatz->text();
    bericht.GesamtSumme = EditGesamtSumme->text();
    bericht.TageImZeitraum = EditTageImZeitraum->text();
    bericht.GesamtFehltage = EditGesamtFehltage->text();
    bericht.Geldwechsel = GeldwechselZeilenWieGezeigt();
    return bericht;
}

// The lines of MemoGeld as the memo shows them: a proposal line wider than the memo is
// wrapped at a blank, as the memo wraps it, and each piece is one line.
QStringList TDURavaduvoreForm::GeldwechselZeilenWieGezeigt() const
{
    const QTextDocument* dokument = MemoGeld->document();
    const qreal breite = MemoGeld->viewport()->width() - 2 * dokument->documentMargin();
    QTextOption umbruch = dokument->defaultTextOption();
    umbruch.setWrapMode(MemoGeld->wordWrapMode());
    QStringList zeilen;
    if (dokument->isEmpty())
        return zeilen;
    for (QTextBlock block = dokument->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        QTextLayout layout(text, MemoGeld->font());
        layout.setTextOption(umbruch);
        layout.beginLayout();
        for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine())
            zeile.setLineWidth(breite);
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine zeile = layout.lineAt(i);
            // The blank at which a line wraps stays at the end of its piece, unseen.
            QString stueck = text.mid(zeile.textStart(), zeile.textLength());
            while (stueck.endsWith(QLatin1Char(' ')))
                stueck.chop(1);
            zeilen.append(stueck);
        }
        if (layout.lineCount() == 0)
            zeilen.append(QString());
    }
    return zeilen;
}
