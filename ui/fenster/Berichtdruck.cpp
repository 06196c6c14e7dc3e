// Printing the results page as a text report, the copy of every report kept, and the folder of
// those copies shown.
#include "DURavaduvoreForm.h"

#include "Bericht.h"
#include "Datenort.h"
#include "Dialoge.h"
#include "DokumentOeffner.h"
#include "Drucker.h"
#include "Eingaben.h"
#include "Erklaerung.h"
#include "Fehler.h"
#include "PdfBericht.h"
#include "StringGrid.h"
#include "Ueberweisungen.h"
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

// The user's documents folder, or the home folder where there is none.
QString DokumenteOrdner()
{
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir())
        ordner = QDir::homePath();
    return ordner;
}

bool DieselbeDatei(const QString& a, const QString& b)
{
    const QString kanonischA = QFileInfo(a).canonicalFilePath();
    return !kanonischA.isEmpty() && kanonischA == QFileInfo(b).canonicalFilePath();
}

// What the user is told when a report is out but its copy could not be kept.
QString KopieFehlt(const QString& getan, const QString& grund)
{
    return getan + QStringLiteral(", nur seine Kopie fehlt: ") + grund;
}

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
    const TBericht bericht = BerichtInhalt();
    // The copy is kept as BerichtAufbewahren keeps it, written together with the print.
    const QString kopieFehler = BerichtDruckenUndAblegen(
        *m_umgebung.Drucker, bericht, m_umgebung.Uhr->Jetzt().date(), m_umgebung.Locale,
        AblageOrdner(), PdfDateiName(m_eingaben->Zeitraum(), m_umgebung.Locale));
    if (!kopieFehler.isEmpty())
        m_umgebung.Dialoge->Warnung(
            KopieFehlt(QStringLiteral("Der Bericht wurde gedruckt"), kopieFehler));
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
    // Chosen is chosen: after a failed write the user looks for the same folder again.
    m_pdfOrdner = QFileInfo(ziel).absolutePath();
    const TBericht bericht = BerichtInhalt();
    BerichtAlsPdfSchreiben(*m_umgebung.Drucker, bericht, m_umgebung.Uhr->Jetzt().date(),
                           m_umgebung.Locale, ziel);
    BerichtAufbewahren(bericht, QStringLiteral("Der Bericht wurde als PDF-Datei gespeichert"),
                       ziel);
}

QString TDURavaduvoreForm::PdfVorschlag() const
{
    return PdfVorschlag(PdfDateiName(m_eingaben->Zeitraum(), m_umgebung.Locale));
}

QString TDURavaduvoreForm::PdfVorschlag(const QString& datei) const
{
    // A folder that has gone since is not offered.
    const QString ordner =
        !m_pdfOrdner.isEmpty() && QFileInfo(m_pdfOrdner).isDir() ? m_pdfOrdner : DokumenteOrdner();
    return QDir(ordner).filePath(datei);
}

// Every report that is printed or saved is also kept where the flat finds it again; a report of
// the same period replaces the older copy. The report itself is out by then: a copy that cannot
// be kept does not undo it, the user is only told why the copy is missing.
void TDURavaduvoreForm::BerichtAufbewahren(const TBericht& bericht, const QString& getan,
                                           const QString& gespeichert)
{
    const QString ordner = AblageOrdner();
    const QString name = PdfDateiName(m_eingaben->Zeitraum(), m_umgebung.Locale);
    // The PDF file the user chose may already be the copy.
    if (!gespeichert.isEmpty() && DieselbeDatei(gespeichert, QDir(ordner).filePath(name)))
        return;
    try {
        BerichtAblegen(*m_umgebung.Drucker, bericht, m_umgebung.Uhr->Jetzt().date(),
                       m_umgebung.Locale, ordner, name);
    } catch (const TFehler& fehler) {
        m_umgebung.Dialoge->Warnung(KopieFehlt(getan, fehler.Meldung()));
    }
}

QString TDURavaduvoreForm::AblageOrdner() const
{
    return AblageVerzeichnis(ProgrammPfad, m_umgebung.InstallationsPfad, DokumenteOrdner());
}

// Before the first report there is no folder yet: it is made, so that the user sees where the
// reports will go.
void TDURavaduvoreForm::AblageOeffnen()
{
    const QString ordner = AblageOrdner();
    const QString anzeige = QDir::toNativeSeparators(ordner);
    const QString nicht =
        QStringLiteral("Der Ordner der Abrechnungen \"%1\" kann nicht geöffnet werden. ")
            .arg(anzeige);
    const QFileInfo info(ordner);
    if (info.exists() && !info.isDir()) {
        m_umgebung.Dialoge->Warnung(nicht + QStringLiteral("An seiner Stelle liegt eine Datei."));
        return;
    }
    if (!info.exists() && !QDir().mkpath(ordner)) {
        m_umgebung.Dialoge->Warnung(nicht + QStringLiteral("Er kann nicht angelegt werden."));
        return;
    }
    if (!m_umgebung.Oeffner->OrdnerOeffnen(ordner)) {
        m_umgebung.Dialoge->Warnung(
            nicht + QStringLiteral("Es ist kein Dateimanager eingerichtet, der ihn zeigt."));
    }
}

// The report copies what the window shows; it computes nothing.
TBericht TDURavaduvoreForm::BerichtInhalt()
{
    // The report copies the page "Ergebnisse", which shows these inputs: computed now if a
    // computation is still to come, made now if it is not yet.
    if (m_berechnenFaellig || !m_ergebnis)
        Berechnen();
    ErgebnisseBereitstellen();
    TBericht bericht;
    bericht.Titel = ZeitraumText(m_eingaben->Zeitraum(), m_umgebung.Locale);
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
    // The settlement shown, in words.
    if (m_ergebnis)
        bericht.Erklaerung = AbrechnungErklaeren(*m_ergebnis, m_umgebung.Locale);
    // The slips come from the payments the proposal shown was made of, with the bank accounts
    // the records hold now.
    bericht.Ueberweisungen = UeberweisungenErstellen(m_zahlungen, m_eingaben->PersonenAusgaben(),
                                                     bericht.Titel, m_umgebung.Locale);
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
