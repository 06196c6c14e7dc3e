#pragma once

#include "Jahresuebersicht.h"

#include <QDialog>
#include <QLocale>

#include <vector>

class QAction;
class QLabel;
class QPushButton;
class TAuswahlBox;
class TJahresDiagramm;
class TStringGrid;

// The window "Jahresübersicht": the months of one year, above a chart of their totals, daily rates
// and each person's amounts paid against the shares, below it the table of every figure, which
// is the chart's form for the keyboard and a screen reader. The year is chosen among those that
// have months. It shows what it is given (Zeigen) and computes nothing of its own; printing and
// the PDF file are the main window's, which it asks for by its signals. Not modal: the main window
// goes on, and gives it the current month anew after every change.
class TJahresuebersichtDialog : public QDialog {
    Q_OBJECT

public:
    TJahresuebersichtDialog(const QLocale& locale, QWidget* eltern);

    // The kept months and the inputs being edited (MitLaufendemMonat) to choose from; the year
    // `jahr` is shown where it has months, else the newest.
    void Zeigen(std::vector<TJahresMonat> abgelegt, const TEingabenStand& laufend, int jahr);
    // The inputs being edited changed: the year shown stays, where it still has months.
    void LaufendenZeigen(const TEingabenStand& laufend);
    // The year shown and its figures.
    const TJahresuebersicht& Uebersicht() const { return m_uebersicht; }

Q_SIGNALS:
    // The buttons "Drucken" (and Ctrl+P) and "Als PDF speichern …".
    void DruckenVerlangt();
    void PdfVerlangt();

private:
    void JahreFuellen(int jahr);
    void JahrZeigen();
    void TabelleFuellen();
    void SpaltenBreitenSetzen();

    QLocale m_locale;
    std::vector<TJahresMonat> m_abgelegt;
    // The kept months and the current one.
    std::vector<TJahresMonat> m_monate;
    TJahresuebersicht m_uebersicht;

    TAuswahlBox* CBoxJahr = nullptr;
    TJahresDiagramm* PaintBoxDiagramm = nullptr;
    TStringGrid* SgrdJahr = nullptr;
    QPushButton* BtnDrucken = nullptr;
    QPushButton* BtnPdfSpeichern = nullptr;
    QPushButton* BtnSchliessen = nullptr;
    QAction* BefehlDrucken = nullptr;
};
