// The period: the mode choice and the two date pickers, and the period they hold.
#include "DURavaduvoreForm.h"

#include "AuswahlBox.h"
#include "DatumsWahl.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

TZeitraum TDURavaduvoreForm::Zeitraum() const
{
    TZeitraum zeitraum;
    zeitraum.GanzerMonat = GanzerMonat;
    zeitraum.Von = DateTimePicker->Wert();
    zeitraum.Bis = DateTimePickerBis->Wert();
    zeitraum.LetztesVon = LetztesVon;
    return zeitraum;
}

void TDURavaduvoreForm::ZeitraumUebernehmen(const TZeitraum& zeitraum)
{
    GanzerMonat = zeitraum.GanzerMonat;
    LetztesVon = zeitraum.LetztesVon;
    if (DateTimePicker->Wert() != zeitraum.Von)
        DateTimePicker->SetzeWert(zeitraum.Von);
    if (DateTimePickerBis->Wert() != zeitraum.Bis)
        DateTimePickerBis->SetzeWert(zeitraum.Bis);
}

// The two modes, the data file's one chosen. Choosing from the program runs no handler.
void TDURavaduvoreForm::ZeitraumWahlFuellen()
{
    const QSignalBlocker still(CBoxArt);
    CBoxArt->clear();
    CBoxArt->addItem(GanzerMonatText);
    CBoxArt->addItem(BeliebigerZeitraumText);
    CBoxArt->setCurrentIndex(GanzerMonat ? 0 : 1);
}

void TDURavaduvoreForm::CBoxArtChange()
{
    TZeitraum zeitraum = Zeitraum();
    ModusAusAuswahl(zeitraum, CBoxArt->currentIndex() >= 0 ? CBoxArt->currentText() : QString());
    Beschriften(LblMonat,
                zeitraum.GanzerMonat ? QStringLiteral("Monat festlegen:") : QStringLiteral("von:"));
    if (!zeitraum.GanzerMonat)
        EndeNachModusWechsel(zeitraum);
    DateTimePickerBis->setVisible(!zeitraum.GanzerMonat);
    LblBis->setVisible(!zeitraum.GanzerMonat);
    VonMerken(zeitraum);
    ZeitraumUebernehmen(zeitraum);
    setWindowTitle(ZeitraumText(zeitraum, m_umgebung.Locale));
    Berechnen();
}

void TDURavaduvoreForm::DateTimePickerChange(const TDatumsWahl* sender)
{
    TZeitraum zeitraum = Zeitraum();
    EndeNachDatumsAenderung(zeitraum, sender == DateTimePicker);
    setWindowTitle(ZeitraumText(zeitraum, m_umgebung.Locale));
    VonMerken(zeitraum);
    ZeitraumUebernehmen(zeitraum);
    Berechnen();
}
