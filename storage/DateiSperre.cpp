#include "DateiSperre.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

namespace {

QString Anzeige(const QString& pfad)
{
    return QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath());
}

} // namespace

QString SperrDateiPfad(const QString& datenPfad)
{
    return datenPfad + QStringLiteral(".lock");
}

TDateiSperre::TDateiSperre(const QString& datenPfad)
    : m_datenPfad(datenPfad), m_sperrPfad(SperrDateiPfad(datenPfad)), m_sperre(m_sperrPfad)
{
    // Qt counts a lock older than this as left behind even while its holder still runs; the
    // window holds its lock for as long as it is open, so only a holder that is gone counts.
    m_sperre.setStaleLockTime(0);
}

QString TDateiSperre::Nehmen()
{
    // An installed program keeps its data file in a directory that the first start creates.
    QDir().mkpath(QFileInfo(m_sperrPfad).absolutePath());
    // One attempt: a lock left by a program that is gone is removed and taken at once, one
    // held by a running program stays.
    if (m_sperre.tryLock(0))
        return {};
    if (m_sperre.error() != QLockFile::LockFailedError)
        return {};
    return BelegtText();
}

QString TDateiSperre::BelegtText() const
{
    const QString datei = Anzeige(m_datenPfad);
    const QString beenden = QStringLiteral(" Dieses Quendal wird jetzt beendet, ohne etwas zu "
                                           "ändern.");
    qint64 prozess = 0;
    QString rechner;
    QString programm;
    if (!m_sperre.getLockInfo(&prozess, &rechner, &programm)) {
        return QStringLiteral(
                   "Die Datendatei \"%1\" ist gesperrt, vermutlich von einem anderen Quendal. "
                   "Bitte alle anderen Quendal-Fenster schließen. Läuft nirgends mehr ein "
                   "Quendal, die Sperrdatei \"%2\" löschen und Quendal erneut starten.")
                   .arg(datei, Anzeige(m_sperrPfad)) +
               beenden;
    }
    if (rechner.isEmpty() || rechner == QSysInfo::machineHostName()) {
        return QStringLiteral(
                   "Die Datendatei \"%1\" ist schon in einem anderen Quendal-Fenster geöffnet. "
                   "Bitte dort weiterarbeiten: Zwei Fenster würden sich beim Schließen "
                   "gegenseitig die Eingaben überschreiben.")
                   .arg(datei) +
               beenden;
    }
    return QStringLiteral("Die Datendatei \"%1\" ist auf dem Rechner \"%2\" in Quendal geöffnet. "
                          "Bitte Quendal dort beenden und hier erneut starten. Läuft dort kein "
                          "Quendal mehr, die Sperrdatei \"%3\" löschen und Quendal erneut "
                          "starten.")
               .arg(datei, rechner, Anzeige(m_sperrPfad)) +
           beenden;
}
