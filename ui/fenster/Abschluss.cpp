// Closing a settled period: its data file and its report are kept in the reports' folder, and
// the inputs become those of the period that follows, as one step that can be taken back.
#include "DURavaduvoreForm.h"

#include "Aufbewahrung.h"
#include "Bericht.h"
#include "DatenDatei.h"
#include "Dialoge.h"
#include "Eingaben.h"
#include "Fehler.h"
#include "NaechsterStand.h"
#include "PdfBericht.h"
#include "Rueckgaengig.h"
#include "StringGrid.h"
#include "Uhr.h"

#include <QFileInfo>

void TDURavaduvoreForm::SpdBtnAbschliessenClick()
{
    AbrechnungAbschliessen();
}

void TDURavaduvoreForm::AbrechnungAbschliessen()
{
    // What the grid holds that the record does not yet is part of the period closed.
    SGrdWerte->EditorSchliessen();
    RasterUebernehmen();
    const QLocale& locale = m_umgebung.Locale;
    const TZeitraum zeitraum = m_eingaben->Zeitraum();
    const QString titel = ZeitraumText(zeitraum, locale);
    if (!m_umgebung.Dialoge->Frage(titel + QStringLiteral(" abschließen?"), TFrageKnoepfe::JaNein))
        return;
    const QString ordner = AblageOrdner();
    const QString datei = AblageDatei(ordner, AbrechnungsName(zeitraum, locale));
    // A kept data file is a period closed before. A report alone is not: every print keeps one,
    // and the report of the period closed replaces it as the next print would.
    if (QFileInfo::exists(datei) &&
        !m_umgebung.Dialoge->Frage(QStringLiteral("Die %1 ist schon abgeschlossen. Die "
                                                  "aufbewahrte Abrechnung ersetzen?")
                                       .arg(titel),
                                   TFrageKnoepfe::JaNein, true))
        return;
    try {
        // The data file as it stands: what the save as you go has yet to write is in it first.
        DatenDatei->DatenSpeichern(*m_eingaben);
        BerichtAblegen(*m_umgebung.Drucker, BerichtInhalt(), m_umgebung.Uhr->Jetzt().date(), locale,
                       ordner, PdfDateiName(zeitraum, locale));
        DatenDateiAufbewahren(DatenDatei->Pfad(), datei);
    } catch (const TFehler& fehler) {
        // The period stays open: nothing but a report, as a print keeps it, may have been kept.
        throw TFehler(fehler.Meldung() +
                      QStringLiteral("\nDie %1 ist nicht abgeschlossen.").arg(titel));
    }
    BearbeitungBeenden();
    Aendern(std::make_unique<TAbschlussSchritt>(*m_eingaben, titel + QStringLiteral(" abschließen"),
                                                NaechsterStand(m_eingaben->Stand(), locale)));
}
