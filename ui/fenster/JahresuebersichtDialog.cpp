/*
 * Shows one year's months as a chart and a table that both draw on a single overview, rebuilt
 * whenever the months or the chosen year change. Zeigen and LaufendenZeigen merge the kept months
 * with the current one, JahreFuellen refills the year choice from the result, and JahrZeigen then
 * builds the overview and has chart and table follow it. That order matters, since JahrZeigen
 * takes its year from the choice box. The chart reads the dialog's overview through a reference,
 * while the table is refilled cell by cell.
 */
#include "JahresuebersichtDialog.h"

#include "AuswahlBox.h"
#include "Jahresdiagramm.h"
#include "StringGrid.h"

#include <QAction>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

// The chart, drawn on white as on paper; it takes no focus, the table beneath it is its form for
// the keyboard.
class TJahresDiagramm : public QWidget {
public:
    TJahresDiagramm(const TJahresuebersicht& uebersicht, const QLocale& locale, QWidget* eltern)
        : QWidget(eltern), m_uebersicht(uebersicht), m_locale(locale)
    {
        setMinimumHeight(220);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter maler(this);
        maler.fillRect(rect(), Qt::white);
        JahresdiagrammZeichnen(maler, size(), m_uebersicht, m_locale, font());
    }

private:
    // Bound to the dialog's own member, which JahrZeigen assigns in place: a repaint is enough to
    // draw another year. The widget must not paint once that member is gone.
    const TJahresuebersicht& m_uebersicht;
    QLocale m_locale;
};

namespace {

// The columns ahead of the persons' own. TabelleFuellen reads JahresSpalten up to this count, so
// the two must change together; with two persons the table has 6 + 3 * 2 = 12 columns.
constexpr int Monatsspalten = 6;
constexpr int Kopfzeilen = 2;

// Numbers stand to the right, as in a column of figures on paper.
bool IstZahlenspalte(int spalte)
{
    // Columns 0 and 5 stand to the left; 1 to 4 and the persons' columns from 6 on stand to the
    // right.
    return spalte != 0 && spalte != Monatsspalten - 1;
}

} // namespace

TJahresuebersichtDialog::TJahresuebersichtDialog(const QLocale& locale, QWidget* eltern)
    : QDialog(eltern), m_locale(locale)
{
    setObjectName(QStringLiteral("Jahresuebersicht"));
    setWindowTitle(QStringLiteral("Jahresübersicht"));
    // A whole year's rows below the chart, on a screen of 768 lines.
    resize(820, 680);

    auto* jahrLabel = new QLabel(QStringLiteral("&Jahr:"), this);
    jahrLabel->setObjectName(QStringLiteral("LblJahr"));
    CBoxJahr = new TAuswahlBox(this);
    CBoxJahr->setObjectName(QStringLiteral("CBoxJahr"));
    CBoxJahr->setAccessibleName(QStringLiteral("Jahr"));
    jahrLabel->setBuddy(CBoxJahr);

    PaintBoxDiagramm = new TJahresDiagramm(m_uebersicht, m_locale, this);
    PaintBoxDiagramm->setObjectName(QStringLiteral("PaintBoxDiagramm"));
    PaintBoxDiagramm->setAccessibleName(QStringLiteral("Diagramm der Jahresübersicht"));

    SgrdJahr = new TStringGrid(Monatsspalten, Kopfzeilen + 1, this);
    SgrdJahr->setObjectName(QStringLiteral("SgrdJahr"));
    SgrdJahr->setAccessibleName(QStringLiteral("Tabelle der Jahresübersicht"));
    SgrdJahr->setAccessibleDescription(
        QStringLiteral("Eine Zeile je Monat, die letzte für das ganze Jahr: die Zahlen des "
                       "Diagramms."));
    SgrdJahr->SetZeilenHoehe(20);
    SgrdJahr->SetFixedRows(Kopfzeilen);
    SgrdJahr->SetEditierbar(false);
    // Three columns for each person: the table grows to the right.
    SgrdJahr->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SgrdJahr->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    BtnDrucken = new QPushButton(QStringLiteral("&Drucken"), this);
    BtnDrucken->setObjectName(QStringLiteral("BtnDrucken"));
    BtnPdfSpeichern = new QPushButton(QStringLiteral("Als &PDF speichern …"), this);
    BtnPdfSpeichern->setObjectName(QStringLiteral("BtnPdfSpeichern"));
    BtnSchliessen = new QPushButton(QStringLiteral("Schließen"), this);
    BtnSchliessen->setObjectName(QStringLiteral("BtnSchliessen"));
    // Enter in the table presses no button.
    for (QPushButton* knopf : {BtnDrucken, BtnPdfSpeichern, BtnSchliessen}) {
        knopf->setAutoDefault(false);
        knopf->setDefault(false);
    }
    connect(BtnDrucken, &QPushButton::clicked, this, &TJahresuebersichtDialog::DruckenVerlangt);
    connect(BtnPdfSpeichern, &QPushButton::clicked, this, &TJahresuebersichtDialog::PdfVerlangt);
    connect(BtnSchliessen, &QPushButton::clicked, this, &QDialog::close);
    BefehlDrucken = new QAction(QStringLiteral("Drucken"), this);
    BefehlDrucken->setObjectName(QStringLiteral("BefehlJahresuebersichtDrucken"));
    BefehlDrucken->setShortcut(QKeySequence::Print);
    BefehlDrucken->setAutoRepeat(false);
    connect(BefehlDrucken, &QAction::triggered, this, &TJahresuebersichtDialog::DruckenVerlangt);
    // No menu or button carries this action, so the window itself must hold it for the shortcut to
    // work.
    addAction(BefehlDrucken);
    // Qt emits activated for the user's choice, not when JahreFuellen clears and refills the box;
    // whoever calls JahreFuellen therefore calls JahrZeigen afterwards.
    connect(CBoxJahr, &QComboBox::activated, this, [this] { JahrZeigen(); });

    auto* oben = new QHBoxLayout;
    oben->addWidget(jahrLabel);
    oben->addWidget(CBoxJahr);
    oben->addStretch();
    auto* unten = new QHBoxLayout;
    unten->addWidget(BtnDrucken);
    unten->addWidget(BtnPdfSpeichern);
    unten->addStretch();
    unten->addWidget(BtnSchliessen);
    auto* alles = new QVBoxLayout(this);
    alles->addLayout(oben);
    alles->addWidget(PaintBoxDiagramm, 2);
    alles->addWidget(SgrdJahr, 3);
    alles->addLayout(unten);

    // The figures are what the window is opened for: the keys begin in the table.
    SgrdJahr->setFocus(Qt::OtherFocusReason);
}

void TJahresuebersichtDialog::Zeigen(std::vector<TJahresMonat> abgelegt,
                                     const TEingabenStand& laufend, int jahr)
{
    // Kept apart from the merged list, so that LaufendenZeigen can merge newer inputs without an
    // earlier state of the current month left over.
    m_abgelegt = std::move(abgelegt);
    m_monate = MitLaufendemMonat(m_abgelegt, laufend, m_locale);
    JahreFuellen(jahr);
    JahrZeigen();
}

void TJahresuebersichtDialog::LaufendenZeigen(const TEingabenStand& laufend)
{
    m_monate = MitLaufendemMonat(m_abgelegt, laufend, m_locale);
    JahreFuellen(m_uebersicht.Jahr);
    JahrZeigen();
}

void TJahresuebersichtDialog::JahreFuellen(int jahr)
{
    const QList<int> jahre = JahreDerMonate(m_monate);
    CBoxJahr->clear();
    for (const int j : jahre)
        CBoxJahr->addItem(QString::number(j), j);
    // findData gives -1 for a year without months, and the first entry is taken: with 2024 and
    // 2023 listed, 2022 leads to 2024. That this is the newest year rests on the order
    // JahreDerMonate returns. With no months at all the box has no current entry, and JahrZeigen
    // reads the year as 0.
    const int index = CBoxJahr->findData(jahr);
    CBoxJahr->setCurrentIndex(index >= 0 ? index : 0);
}

void TJahresuebersichtDialog::JahrZeigen()
{
    const int jahr = CBoxJahr->currentData().toInt();
    // Must come first: the description, the repaint and the table all read the new overview.
    m_uebersicht = JahresuebersichtErstellen(jahr, m_monate, m_locale);
    setWindowTitle(QStringLiteral("Jahresübersicht %1").arg(jahr));
    PaintBoxDiagramm->setAccessibleDescription(JahresdiagrammBeschreibung(m_uebersicht));
    PaintBoxDiagramm->update();
    TabelleFuellen();
}

void TJahresuebersichtDialog::TabelleFuellen()
{
    const QList<TJahresZeile> tabelle = JahresTabelle(m_uebersicht, m_locale);
    const auto personen = static_cast<int>(m_uebersicht.Namen.size());
    const int spalten = Monatsspalten + 3 * personen;
    // Remembered before the row count changes, since shrinking the table can move the current row.
    const int zeile = SgrdJahr->Row();
    SgrdJahr->setColumnCount(spalten);
    SgrdJahr->SetRowCount(Kopfzeilen + static_cast<int>(tabelle.size()));

    // The headings: the month's over its columns, each person's name over the first of its
    // three; a screen reader hears every column by its whole name.
    QStringList namen = JahresSpalten;
    for (int spalte = 0; spalte < Monatsspalten; ++spalte) {
        SgrdJahr->SetCells(spalte, 0, JahresSpalten[spalte]);
        SgrdJahr->SetCells(spalte, 1, QString());
    }
    for (int p = 0; p < personen; ++p) {
        const QString& name = m_uebersicht.Namen[p];
        for (int teil = 0; teil < 3; ++teil) {
            // The third column of the second person, for example, is 6 + 3 * 1 + 2 = 11. The loops
            // run in column order, so each name appended below lands at its column's index.
            const int spalte = Monatsspalten + 3 * p + teil;
            SgrdJahr->SetCells(spalte, 0, teil == 0 ? name : QString());
            SgrdJahr->SetCells(spalte, 1, PersonenSpalten[teil]);
            namen.append(name + u' ' + PersonenSpalten[teil]);
        }
    }
    SgrdJahr->SetSpaltenNamen(namen);

    for (int i = 0; i < static_cast<int>(tabelle.size()); ++i) {
        const TJahresZeile& werte = tabelle[i];
        QStringList zellen = werte.Monat;
        for (const QStringList& person : werte.Personen)
            zellen += person;
        const bool zusammen = i == static_cast<int>(tabelle.size()) - 1;
        for (int spalte = 0; spalte < spalten; ++spalte) {
            // The cells are the month's followed by each person's, in the order of the headings.
            // value() gives an empty text where a row has fewer cells than the table has columns.
            SgrdJahr->SetCells(spalte, Kopfzeilen + i, zellen.value(spalte));
            if (QTableWidgetItem* zelle = SgrdJahr->item(Kopfzeilen + i, spalte)) {
                zelle->setTextAlignment(Qt::AlignVCenter |
                                        (IstZahlenspalte(spalte) ? Qt::AlignRight : Qt::AlignLeft));
                QFont schrift = SgrdJahr->font();
                // Set either way, so that a row that was the last for one year loses its bold when
                // the next year has more rows.
                schrift.setBold(zusammen);
                zelle->setFont(schrift);
            }
        }
    }
    // With five rows of figures the count is 7, so a remembered row 14 becomes 6. The clamp needs
    // at least one row below the headings, or its bounds would cross.
    SgrdJahr->SetRow(std::clamp(zeile, Kopfzeilen, SgrdJahr->RowCount() - 1));
    SpaltenBreitenSetzen();
}

// Makes each column as wide as its widest text plus 12 pixels, and at least 40: a text of 60 gives
// 72, one of 20 stays at 40. It measures the cells' present texts, so it runs after they are
// filled.
void TJahresuebersichtDialog::SpaltenBreitenSetzen()
{
    const QFontMetrics masse(SgrdJahr->font());
    QFont fett = SgrdJahr->font();
    fett.setBold(true);
    const QFontMetrics fettMasse(fett);
    for (int spalte = 0; spalte < SgrdJahr->ColCount(); ++spalte) {
        int breite = 40;
        for (int zeile = 0; zeile < SgrdJahr->RowCount(); ++zeile) {
            const QString text = SgrdJahr->Cells(spalte, zeile);
            // Has to agree with the row TabelleFuellen sets in bold; measured in the plain font,
            // the year's totals could be cut off.
            const bool istFett = zeile == SgrdJahr->RowCount() - 1 || zeile < Kopfzeilen;
            breite = std::max(breite, (istFett ? fettMasse : masse).horizontalAdvance(text) + 12);
        }
        SgrdJahr->setColumnWidth(spalte, breite);
    }
}
