// Saving as you go: every change of the inputs reaches the data file soon after, written whole
// as the close writes it, so that a crash, a kill or a power cut loses at most the last moments.
#include "DURavaduvoreForm.h"

#include "DatenDatei.h"
#include "Fehler.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

#include <exception>

void TDURavaduvoreForm::SpeichernVormerken()
{
    // What the start-up loads and sets up is no change of the user's; after a failed start
    // nothing is written. The changes until the timer runs go into one save.
    if (!m_gezeigt || m_startFehlgeschlagen || m_abgebaut || m_speichern->isActive())
        return;
    m_speichern->start(m_umgebung.SpeicherVerzug);
}

void TDURavaduvoreForm::ZwischenSpeichern()
{
    QString fehler;
    try {
        DatenDatei->DatenSpeichern(*m_eingaben);
    } catch (const TFehler& ausnahme) {
        fehler = ausnahme.Meldung();
    } catch (const std::exception& ausnahme) {
        fehler = QString::fromUtf8(ausnahme.what());
    }
    if (fehler.isEmpty()) {
        // The file can be written (again): the line that said otherwise goes.
        LblSchreibWarnung->hide();
        return;
    }
    // The line says it, once, not a dialog at every key; the save is tried again and again.
    // The message of a failed write has the reason on its second line.
    const QString grund =
        fehler.contains(QLatin1Char('\n')) ? fehler.section(QLatin1Char('\n'), 1) : fehler;
    WarnzeileZeigen(
        grund, QStringLiteral("Achtung: Die Datendatei „%1“ kann nicht gespeichert "
                              "werden. %2 Quendal versucht es laufend wieder; bis es "
                              "gelingt, fehlt in der Datei, was seit dem letzten "
                              "Speichern geändert wurde.")
                   .arg(QDir::toNativeSeparators(QFileInfo(DatenDatei->Pfad()).absoluteFilePath()),
                        grund));
    m_speichern->start(2 * m_umgebung.SpeicherVerzug);
}
