#include "DokumentOeffner.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

bool TDesktopOeffner::Oeffnen(const QString& pfad)
{
    // The path is taken literally: no environment variables are expanded in it.
    if (!QFileInfo(pfad).isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
}

bool TDesktopOeffner::OrdnerOeffnen(const QString& pfad)
{
    if (!QFileInfo(pfad).isDir())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
}
