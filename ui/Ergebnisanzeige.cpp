// The settlement, shown on the page "Ergebnisse".
#include "DURavaduvoreForm.h"

#include "Abrechnung.h"
#include "SortierteListe.h"
#include "StringGrid.h"
#include "WGAusgaben.h"
#include "Zahlentext.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

// Settles the expenses among the entries of LBoxDabeiNamen for the period and spreads the one
// result over the page. Totals and exchange text are written on every run; the table's rows and
// the print button depend on GenugLeute.
void TDURavaduvoreForm::Berechnen()
{
    const TAbrechnungsErgebnis ergebnis =
        Abrechnen(*PersonenAusgaben, LBoxDabeiNamen->Eintraege(), Zeitraum(), m_umgebung.Locale);
    const QLocale& locale = m_umgebung.Locale;

    // Nothing of an earlier run stays: the table keeps its heading and one empty row.
    SgrdPlusMinus->SetRowCount(2);
    // Row 1 is among the rows kept, so without this a run lacking enough people could still show
    // an earlier person there.
    for (int spalte = 0; spalte < SgrdPlusMinus->ColCount(); ++spalte)
        SgrdPlusMinus->SetCells(spalte, 1, QString());

    EditTageImZeitraum->setText(GanzzahlText(ergebnis.TageImZeitraum));
    EditGesamtAnwesend->setText(GanzzahlText(ergebnis.GesamtAnwesend));
    EditGesamtFehltage->setText(GanzzahlText(ergebnis.GesamtFehltage));
    EditGesamtSumme->setText(BetragText(ergebnis.GesamtSumme, locale));
    EditTagessatz->setText(BetragText(ergebnis.Tagessatz, locale));

    // Takes the page that is in front at this moment, so a result alone does not enable printing.
    SpdBtnDrucken->setEnabled(ergebnis.GenugLeute &&
                              PageControl->currentWidget() == TabSheetErgebnisse);
    if (ergebnis.GenugLeute) {
        const int zeilen = static_cast<int>(ergebnis.Zeilen.size());
        // Row 0 is the heading: three people need four rows, and person i goes into row i + 1.
        SgrdPlusMinus->SetRowCount(1 + zeilen);
        for (int i = 0; i < zeilen; ++i) {
            const TErgebnisZeile& zeile = ergebnis.Zeilen[static_cast<size_t>(i)];
            SgrdPlusMinus->SetCells(0, i + 1, zeile.Name);
            SgrdPlusMinus->SetCells(1, i + 1, BetragText(zeile.Summe, locale));
            SgrdPlusMinus->SetCells(2, i + 1, BetragText(zeile.Sollte, locale));
            SgrdPlusMinus->SetCells(3, i + 1, BetragText(zeile.Fehlbetrag, locale));
        }
    }
    // Replaces the whole text, so an empty list clears the earlier proposal.
    MemoGeld->setPlainText(ergebnis.Geldwechsel.join(QLatin1Char('\n')));
}
