/*
 * Picks the folders for the data file and for the kept reports; both choices rest on the same
 * installed-or-not test, which alone looks at the disk, while the rest only joins path text.
 */
#include "Datenort.h"

#include <QFileInfo>

namespace {

QString MitTrenner(const QString& verzeichnis)
{
    // Paths are expected with '/' as separator: "C:/Quendal" becomes "C:/Quendal/", while "C:/"
    // stays as it is.
    return verzeichnis.endsWith(QLatin1Char('/')) ? verzeichnis : verzeichnis + QLatin1Char('/');
}

} // namespace

bool LaeuftInstalliert(const QString& programmVerzeichnis, const QString& installationsVerzeichnis)
{
    if (programmVerzeichnis.isEmpty() || installationsVerzeichnis.isEmpty())
        return false;
    // canonicalFilePath() is empty for a folder that does not exist; two of those are no match.
    const QString programm = QFileInfo(programmVerzeichnis).canonicalFilePath();
    const QString installation = QFileInfo(installationsVerzeichnis).canonicalFilePath();
    // Checking one side for emptiness is enough, since an equal text on the other side is then not
    // empty either.
    return !programm.isEmpty() && programm == installation;
}

QString DatenVerzeichnis(const QString& programmVerzeichnis,
                         const QString& installationsVerzeichnis,
                         const QString& benutzerDatenVerzeichnis)
{
    if (LaeuftInstalliert(programmVerzeichnis, installationsVerzeichnis))
        return MitTrenner(benutzerDatenVerzeichnis);
    return MitTrenner(programmVerzeichnis);
}

QString AblageVerzeichnis(const QString& programmVerzeichnis,
                          const QString& installationsVerzeichnis,
                          const QString& dokumenteVerzeichnis)
{
    if (LaeuftInstalliert(programmVerzeichnis, installationsVerzeichnis))
        return MitTrenner(dokumenteVerzeichnis) + QStringLiteral("Quendal-Abrechnungen");
    // MitTrenner keeps the join to one separator: "/opt/q" and "/opt/q/" both give
    // "/opt/q/Abrechnungen".
    return MitTrenner(programmVerzeichnis) + QStringLiteral("Abrechnungen");
}
