// The command "Jahresübersicht": the kept months of the reports' folder and the current inputs in
// a window of their own, which follows the inputs while it is open; its print and its PDF file.
#include "DURavaduvoreForm.h"

#include "Datum.h"
#include "Dialoge.h"
#include "Drucker.h"
#include "Eingaben.h"
#include "Fehlerschutz.h"
#include "Jahresbericht.h"
#include "JahresuebersichtDialog.h"
#include "Monatsablage.h"
#include "Uhr.h"

#include <QFileInfo>

namespace {

const QString KeinDruckerFrage =
    QStringLiteral("Es ist kein Drucker eingerichtet. Soll die Jahresübersicht stattdessen als "
                   "PDF-Datei gespeichert werden?");

// The kept months as the overview takes them: a period whose data file does not read, or whose
// report was kept alone (as earlier versions kept it), keeps its place without figures. A file
// whose name tells no period is no month.
std::vector<TJahresMonat> JahresMonate(const std::vector<TAbgelegterMonat>& abgelegt)
{
    std::vector<TJahresMonat> monate;
    for (const TAbgelegterMonat& monat : abgelegt) {
        if (monat.Stand) {
            monate.push_back({monat.Stand->Zeitraum, monat.Stand, QString(), false});
        } else if (monat.Zeitraum) {
            monate.push_back({*monat.Zeitraum, std::nullopt,
                              monat.Datendatei.isEmpty()
                                  ? QStringLiteral("nur der Bericht ist abgelegt")
                                  : QStringLiteral("Datendatei nicht lesbar"),
                              false});
        }
    }
    return monate;
}

} // namespace

void TDURavaduvoreForm::JahresuebersichtZeigen()
{
    if (!m_jahresuebersicht) {
        m_jahresuebersicht = new TJahresuebersichtDialog(m_umgebung.Locale, this);
        // A window of its own takes no font from its parent.
        m_jahresuebersicht->setFont(font());
        connect(m_jahresuebersicht, &TJahresuebersichtDialog::DruckenVerlangt, this,
                [this] { BefehlAusfuehren(&TDURavaduvoreForm::JahresuebersichtDrucken); });
        connect(m_jahresuebersicht, &TJahresuebersichtDialog::PdfVerlangt, this,
                [this] { BefehlAusfuehren(&TDURavaduvoreForm::JahresuebersichtAlsPdfSpeichern); });
        connect(m_eingaben.get(), &TEingaben::Geaendert, m_jahresuebersicht,
                [this] { JahresuebersichtNachfuehren(); });
    }
    const TEingabenStand laufend = m_eingaben->Stand();
    // Months kept since the window was last shown are in it too.
    m_jahresuebersicht->Zeigen(
        JahresMonate(
            AbgelegteMonate(AblageOrdner(), m_umgebung.Uhr->Jetzt().date(), m_umgebung.Locale)),
        laufend, TagVonWert(laufend.Zeitraum.Von).year());
    m_jahresuebersicht->show();
    m_jahresuebersicht->raise();
    m_jahresuebersicht->activateWindow();
}

void TDURavaduvoreForm::JahresuebersichtNachfuehren()
{
    if (!m_jahresuebersicht->isVisible() || m_jahresuebersichtFaellig)
        return;
    // A step of the history or a clearing changes much at once: the overview is made once, after
    // them.
    m_jahresuebersichtFaellig = true;
    QMetaObject::invokeMethod(
        m_jahresuebersicht,
        [this] {
            m_jahresuebersichtFaellig = false;
            if (m_jahresuebersicht->isVisible())
                Geschuetzt(*m_umgebung.Dialoge,
                           [this] { m_jahresuebersicht->LaufendenZeigen(m_eingaben->Stand()); });
        },
        Qt::QueuedConnection);
}

void TDURavaduvoreForm::JahresuebersichtDrucken()
{
    if (!m_umgebung.Drucker->Eingerichtet()) {
        if (m_umgebung.Dialoge->Frage(KeinDruckerFrage, TFrageKnoepfe::JaNein))
            JahresuebersichtAlsPdfSpeichern();
        return;
    }
    JahresuebersichtSchreiben(*m_umgebung.Drucker, m_jahresuebersicht->Uebersicht(),
                              m_umgebung.Uhr->Jetzt().date(), m_umgebung.Locale);
}

// Cancel and a failed write change nothing.
void TDURavaduvoreForm::JahresuebersichtAlsPdfSpeichern()
{
    const TJahresuebersicht& uebersicht = m_jahresuebersicht->Uebersicht();
    const QString ziel = m_umgebung.Dialoge->DateiSpeichern(
        QStringLiteral("Jahresübersicht als PDF-Datei speichern"),
        PdfVorschlag(JahresPdfDateiName(uebersicht.Jahr)), QStringLiteral("PDF-Dateien (*.pdf)"));
    if (ziel.isEmpty())
        return;
    m_pdfOrdner = QFileInfo(ziel).absolutePath();
    JahresuebersichtAlsPdfSchreiben(*m_umgebung.Drucker, uebersicht, m_umgebung.Uhr->Jetzt().date(),
                                    m_umgebung.Locale, ziel);
}
