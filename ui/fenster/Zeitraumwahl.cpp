// The period: the mode choice and the two date pickers, and the period they show.
#include "DURavaduvoreForm.h"

#include "AuswahlBox.h"
#include "DatumsWahl.h"
#include "Eingaben.h"
#include "Rueckgaengig.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

// The two modes, the data file's one chosen. Choosing from the program runs no handler.
void TDURavaduvoreForm::ZeitraumWahlFuellen()
{
    const QSignalBlocker still(CBoxArt);
    CBoxArt->clear();
    CBoxArt->addItem(GanzerMonatText);
    CBoxArt->addItem(BeliebigerZeitraumText);
    CBoxArt->setCurrentIndex(m_eingaben->GanzerMonat() ? 0 : 1);
}

void TDURavaduvoreForm::ZeitraumZeigen()
{
    const TZeitraum& zeitraum = m_eingaben->Zeitraum();
    // The choice is filled once the data file has been read.
    if (CBoxArt->count() == 2 && CBoxArt->currentIndex() != (zeitraum.GanzerMonat ? 0 : 1)) {
        const QSignalBlocker still(CBoxArt);
        CBoxArt->setCurrentIndex(zeitraum.GanzerMonat ? 0 : 1);
    }
    Beschriften(LblMonat,
                zeitraum.GanzerMonat ? QStringLiteral("Monat festlegen:") : QStringLiteral("von:"));
    DateTimePickerBis->setVisible(!zeitraum.GanzerMonat);
    LblBis->setVisible(!zeitraum.GanzerMonat);
    if (DateTimePicker->Wert() != zeitraum.Von)
        DateTimePicker->SetzeWert(zeitraum.Von);
    if (DateTimePickerBis->Wert() != zeitraum.Bis)
        DateTimePickerBis->SetzeWert(zeitraum.Bis);
    setWindowTitle(ZeitraumText(zeitraum, m_umgebung.Locale));
}

// Both handlers show the period afterwards also when the rules leave it as it was: a date that
// the rules refuse goes from its picker again (ZeitraumUebernehmen).
void TDURavaduvoreForm::CBoxArtChange()
{
    TZeitraum zeitraum = m_eingaben->Zeitraum();
    ModusAusAuswahl(zeitraum, CBoxArt->currentIndex() >= 0 ? CBoxArt->currentText() : QString());
    if (!zeitraum.GanzerMonat)
        EndeNachModusWechsel(zeitraum);
    VonMerken(zeitraum);
    ZeitraumUebernehmen(zeitraum);
}

void TDURavaduvoreForm::DateTimePickerChange(const TDatumsWahl* sender)
{
    TZeitraum zeitraum = m_eingaben->Zeitraum();
    zeitraum.Von = DateTimePicker->Wert();
    zeitraum.Bis = DateTimePickerBis->Wert();
    EndeNachDatumsAenderung(zeitraum, sender == DateTimePicker);
    VonMerken(zeitraum);
    ZeitraumUebernehmen(zeitraum);
}

void TDURavaduvoreForm::ZeitraumUebernehmen(const TZeitraum& zeitraum)
{
    const TZeitraum& vorher = m_eingaben->Zeitraum();
    // The start-up sets the period up without a step. Afterwards a period that shows as it
    // did (mode and days) is no change: LetztesVon, which no control shows, stays too.
    if (!m_gezeigt)
        m_eingaben->ZeitraumSetzen(zeitraum);
    else if (!ZeitraumGleichGezeigt(vorher, zeitraum))
        Aendern(std::make_unique<TZeitraumSchritt>(*m_eingaben, vorher, zeitraum, m_bearbeitung));
    ZeitraumZeigen();
}
