/*
 * Copies the data file into a folder under a settlement's name and finds a name there that is free
 * or already holds the same bytes. FreieAblageDatei only picks the path; DatenDateiAufbewahren
 * writes to whatever path it is given, without looking at what stands there. Both compare or copy
 * whole contents read into memory.
 */
#include "Aufbewahrung.h"

#include "Fehler.h"
#include "IniDatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

QString Anzeige(const QString& pfad)
{
    return QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath());
}

std::optional<QByteArray> Inhalt(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = datei.readAll();
    // readAll reports no failure itself and may return only part of the file, so the error state
    // decides.
    if (datei.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace

QString AblageDatei(const QString& ordner, const QString& name)
{
    return QDir(ordner).filePath(name + QStringLiteral(".cfg"));
}

void DatenDateiAufbewahren(const QString& datenPfad, const QString& ziel)
{
    const QString nicht =
        QStringLiteral("Die Abrechnung kann nicht als „%1“ aufbewahrt werden: ").arg(Anzeige(ziel));
    const std::optional<QByteArray> bytes = Inhalt(datenPfad);
    if (!bytes) {
        throw TFehler(nicht + QStringLiteral("Die Datendatei „%1“ kann nicht gelesen werden.")
                                  .arg(Anzeige(datenPfad)));
    }
    if (const QString grund = DateiErsetzen(*bytes, ziel); !grund.isEmpty())
        throw TFehler(nicht + grund);
}

QString FreieAblageDatei(const QString& ordner, const QString& name, const QString& datenPfad)
{
    const std::optional<QByteArray> bytes = Inhalt(datenPfad);
    QString pfad = AblageDatei(ordner, name);
    for (int nummer = 2; QFileInfo::exists(pfad); ++nummer) {
        // Without the test of bytes, an unreadable data file would equal an unreadable kept file,
        // both being nullopt.
        if (bytes && QFileInfo(pfad).isFile() && Inhalt(pfad) == bytes)
            return pfad;
        pfad = AblageDatei(ordner, QStringLiteral("%1 (%2)").arg(name).arg(nummer));
    }
    return pfad;
}
