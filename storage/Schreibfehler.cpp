#include "Schreibfehler.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>

namespace {

QString Anzeige(const QString& pfad)
{
    return QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath());
}

// The folder itself when it exists, else the nearest one above it that does (the root at last).
QFileInfo VorhandenerOrt(const QString& ordner)
{
    QFileInfo ort(ordner);
    while (!ort.exists()) {
        const QString oben = ort.absolutePath();
        if (oben == ort.absoluteFilePath())
            break;
        ort.setFile(oben);
    }
    return ort;
}

const QString DatentraegerGeschuetzt = QStringLiteral("Der Datenträger ist schreibgeschützt.");
const QString DatentraegerVoll = QStringLiteral("Der Datenträger ist voll.");

} // namespace

QString SchreibHindernis(const QString& pfad, qint64 bedarf)
{
    const QFileInfo datei(pfad);
    if (datei.isDir())
        return QStringLiteral("An der Stelle der Datei steht ein Ordner.");
    const QString ordner = datei.absolutePath();
    const QFileInfo ort = VorhandenerOrt(ordner);
    if (!ort.isDir())
        return QStringLiteral("„%1“ ist eine Datei und kein Ordner.").arg(Anzeige(ort.filePath()));

    // The disk's own protection first: it is why neither the file nor its folder take a write.
    const QStorageInfo datentraeger(ort.absoluteFilePath());
    if (datentraeger.isValid() && datentraeger.isReady() && datentraeger.isReadOnly())
        return DatentraegerGeschuetzt;
    if (ort.absoluteFilePath() != QFileInfo(ordner).absoluteFilePath()) {
        // The folder is made by the first write (an installed program's data folder).
        if (!ort.isWritable())
            return QStringLiteral("Der Ordner „%1“ fehlt und kann nicht angelegt werden.")
                .arg(Anzeige(ordner));
    } else {
        if (datei.exists() && !datei.isWritable())
            return QStringLiteral("Die Datei ist schreibgeschützt.");
        // The file is replaced by a new one written beside it, so the folder must take one.
        if (!ort.isWritable())
            return QStringLiteral("Der Ordner ist schreibgeschützt.");
    }
    if (datentraeger.isValid() && datentraeger.isReady() && datentraeger.bytesAvailable() >= 0 &&
        datentraeger.bytesAvailable() < bedarf)
        return DatentraegerVoll;
    return {};
}

QString SchreibGrund(const QString& pfad, int fehlerNummer, const QString& systemText)
{
    // Causes the error number tells by itself.
    switch (fehlerNummer) {
    case ENOSPC:
        return DatentraegerVoll;
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("Der Speicherplatz, der diesem Benutzer zusteht, ist aufgebraucht.");
#endif
    case EFBIG:
        return QStringLiteral(
            "Die Datei wäre größer, als der Datenträger oder das System erlaubt.");
    case EROFS:
        return DatentraegerGeschuetzt;
    case EIO:
        return QStringLiteral("Der Datenträger meldet einen Lese- oder Schreibfehler.");
    case ENAMETOOLONG:
        return QStringLiteral("Der Name der Datei oder eines ihrer Ordner ist zu lang.");
    default:
        break;
    }
    // A refused open ("Permission denied", or Qt's own check of the old file) does not say
    // whether the file or its folder is protected; what they are now does. Nothing at all free
    // also shows a full disk where the error number got lost on its way up.
    if (const QString hindernis = SchreibHindernis(pfad, 1); !hindernis.isEmpty())
        return hindernis;
    if (fehlerNummer == EACCES || fehlerNummer == EPERM)
        return QStringLiteral("Das System erlaubt nicht, hier zu schreiben.");
    if (!systemText.isEmpty())
        return QStringLiteral("Das System meldet: „%1“.").arg(systemText);
    return QStringLiteral("Der Grund ist nicht bekannt.");
}
