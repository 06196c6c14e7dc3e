#include "Programm.h"

#include "Bilddatei.h"
#include "Datenort.h"
#include "Installation.h"
#include "Version.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>

void AnwendungEinrichten()
{
    // The application name gives the user's data folder of an installed program,
    // ~/.local/share/quendal. No display name is set: X11 would append it to every caption.
    // The messages take the application's title as their caption (AnwendungsTitel).
    QApplication::setApplicationName(QStringLiteral("quendal"));
    QApplication::setApplicationVersion(Version);
    QGuiApplication::setDesktopFileName(AnwendungsKennung);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setWindowIcon(StartSymbol(QCoreApplication::applicationDirPath(),
                                            InstallationsVerzeichnis, SymbolVerzeichnis));
    // Qt's own texts (the file dialog, the context menus of the fields) in the user's language,
    // where the system has Qt's translations; English otherwise.
    auto* qtTexte = new QTranslator(qApp);
    if (qtTexte->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexte);
}

namespace {

// The largest picture a window manager shows of a window's icon, in its title bar, task bar and
// window switcher. The theme's icon, which follows once the window is shown, brings the rest.
constexpr int StartSymbolHoechstens = 48;

} // namespace

QIcon StartSymbol(const QString& programmVerzeichnis, const QString& installationsVerzeichnis,
                  const QString& symbolVerzeichnis)
{
    if (LaeuftInstalliert(programmVerzeichnis, installationsVerzeichnis)) {
        QIcon installiert;
        for (const int groesse : SymbolGroessen) {
            // Every picture of the window's icon is decoded and sent to the X server while the
            // window is made; the larger ones would cost more than the whole window.
            if (groesse > StartSymbolHoechstens)
                continue;
            const QString seite = QString::number(groesse);
            const QString datei = symbolVerzeichnis + QLatin1Char('/') + seite + QLatin1Char('x') +
                                  seite + QStringLiteral("/apps/") + AnwendungsKennung +
                                  QStringLiteral(".png");
            if (QFileInfo::exists(datei))
                installiert.addPixmap(BildLesen(datei));
        }
        if (!installiert.isNull())
            return installiert;
    }
    QIcon eigenes;
    eigenes.addPixmap(BildLesen(QStringLiteral(":/bilder/quendal_32.png")));
    eigenes.addPixmap(BildLesen(QStringLiteral(":/bilder/quendal_16.png")));
    return eigenes;
}

void SymbolAusDemThema()
{
    const QIcon thema = QIcon::fromTheme(AnwendungsKennung);
    if (!thema.isNull())
        QApplication::setWindowIcon(thema);
}

TProgrammUmgebung::TProgrammUmgebung(const QString& programmVerzeichnis)
    : m_programmPfad(programmVerzeichnis + QLatin1Char('/'))
{
}

TUmgebung TProgrammUmgebung::Umgebung()
{
    TUmgebung umgebung;
    umgebung.ProgrammPfad = m_programmPfad;
    umgebung.InstallationsPfad = InstallationsVerzeichnis;
    umgebung.BenutzerDatenPfad = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    umgebung.Locale = QLocale();
    umgebung.Dialoge = &Dialoge;
    umgebung.Drucker = &Drucker;
    umgebung.Uhr = &Uhr;
    umgebung.Oeffner = &Oeffner;
    return umgebung;
}
