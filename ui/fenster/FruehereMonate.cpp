// The months kept in the reports' folder: the dialog "Frühere Abrechnungen" that lists them, the
// report of one opened, and one taken back into the window to correct it.
#include "DURavaduvoreForm.h"

#include "Aufbewahrung.h"
#include "DatenDatei.h"
#include "Dialoge.h"
#include "DokumentOeffner.h"
#include "Eingaben.h"
#include "Fehler.h"
#include "FruehereAbrechnungen.h"
#include "Monatsablage.h"
#include "NamenAenderung.h"
#include "Rueckgaengig.h"
#include "StringGrid.h"
#include "Uhr.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

void TDURavaduvoreForm::FruehereAbrechnungenZeigen()
{
    // The folder as it is now: a dialog left open from before goes.
    if (m_fruehere)
        m_fruehere->close();
    const QString ordner = AblageOrdner();
    auto* dialog = new TFruehereAbrechnungen(
        AbgelegteMonate(ordner, m_umgebung.Uhr->Jetzt().date(), m_umgebung.Locale), ordner,
        m_umgebung.Locale, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &TFruehereAbrechnungen::BerichtOeffnen, this,
            [this] { BefehlAusfuehren(&TDURavaduvoreForm::FruehererBerichtOeffnen); });
    connect(dialog, &TFruehereAbrechnungen::Zurueckholen, this,
            [this] { BefehlAusfuehren(&TDURavaduvoreForm::MonatZurueckholen); });
    m_fruehere = dialog;
    // Over the window, which waits for it, and without a loop of its own.
    dialog->open();
}

void TDURavaduvoreForm::FruehererBerichtOeffnen()
{
    const TAbgelegterMonat* monat = m_fruehere ? m_fruehere->Gewaehlt() : nullptr;
    if (!monat)
        return;
    if (monat->Bericht.isEmpty()) {
        m_umgebung.Dialoge->Nachricht(
            QStringLiteral("Zu dieser Abrechnung ist kein Bericht aufbewahrt, nur ihre "
                           "Datendatei „%1“. Zurückgeholt zeigt das Fenster ihre Ergebnisse.")
                .arg(QFileInfo(monat->Datendatei).fileName()));
        return;
    }
    const QString anzeige = QDir::toNativeSeparators(monat->Bericht);
    if (!QFileInfo(monat->Bericht).isFile()) {
        m_umgebung.Dialoge->Warnung(
            QStringLiteral("Der Bericht „%1“ ist nicht mehr da.").arg(anzeige));
        return;
    }
    if (!m_umgebung.Oeffner->Oeffnen(monat->Bericht)) {
        m_umgebung.Dialoge->Warnung(
            QStringLiteral("Der Bericht „%1“ kann nicht geöffnet werden. Es ist kein Programm "
                           "eingerichtet, das PDF-Dateien zeigt.")
                .arg(anzeige));
    }
}

void TDURavaduvoreForm::MonatZurueckholen()
{
    const TAbgelegterMonat* monat = m_fruehere ? m_fruehere->Gewaehlt() : nullptr;
    if (!monat || !monat->Stand)
        return;
    const TEingabenStand zurueck = *monat->Stand;
    const QLocale& locale = m_umgebung.Locale;

    // The current month as the user left it, the cell still open included, is what is kept.
    SGrdWerte->EditorSchliessen();
    RasterUebernehmen();
    // A roster without names holds nothing to keep.
    const bool aufbewahren = m_eingaben->NamenListe().Anzahl() > 0;
    QString kopie;
    QString aufbewahrt;
    if (aufbewahren) {
        DatenDatei->DatenSpeichern(*m_eingaben);
        kopie = FreieAblageDatei(AblageOrdner(), AbrechnungsName(m_eingaben->Zeitraum(), locale),
                                 DatenDatei->Pfad());
        aufbewahrt =
            QFileInfo::exists(kopie)
                ? QStringLiteral("Die jetzige %1 ist schon als „%2“ im Ordner der Abrechnungen "
                                 "aufbewahrt.")
                : QStringLiteral("Die jetzige %1 wird vorher als „%2“ im Ordner der Abrechnungen "
                                 "aufbewahrt.");
        aufbewahrt = aufbewahrt.arg(ZeitraumText(m_eingaben->Zeitraum(), locale),
                                    QFileInfo(kopie).fileName());
    }
    const QString frage = QStringLiteral("Die %1 zum Korrigieren ins Fenster zurückholen?")
                              .arg(ZeitraumText(zurueck.Zeitraum, locale)) +
                          (aufbewahren ? QLatin1Char(' ') + aufbewahrt : QString()) +
                          QStringLiteral(" „Rückgängig“ bringt die jetzigen Eingaben wieder.");
    if (!m_umgebung.Dialoge->Frage(frage, TFrageKnoepfe::JaNein))
        return;

    // Kept first: a copy that cannot be written stops here, with nothing changed.
    if (aufbewahren && !QFileInfo::exists(kopie)) {
        try {
            DatenDateiAufbewahren(DatenDatei->Pfad(), kopie);
        } catch (const TFehler& fehler) {
            m_umgebung.Dialoge->Warnung(
                fehler.Meldung() +
                QStringLiteral("\n\nDie %1 wurde deshalb nicht zurückgeholt; die Eingaben "
                               "sind, wie sie waren.")
                    .arg(ZeitraumText(zurueck.Zeitraum, locale)));
            return;
        }
    }
    const TEingabenStand vorher = m_eingaben->Stand();
    TAbschnittsStand abschnitte = StandUebernehmen(*m_eingaben, *DatenDatei, zurueck);
    Aendern(std::make_unique<TZurueckholenSchritt>(
        *m_eingaben, *DatenDatei,
        QStringLiteral("%1 zurückholen").arg(ZeitraumWorte(zurueck.Zeitraum, locale)), vorher,
        zurueck, std::move(abschnitte)));
    BearbeitungBeenden();
    m_fruehere->accept();
    NachVerlauf(QString());
}
