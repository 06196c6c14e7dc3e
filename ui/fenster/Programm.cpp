#include "Programm.h"

#include "Installation.h"
#include "Version.h"

#include <QApplication>
#include <QIcon>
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
    // The icon the installation puts into the icon theme, else the program's own pictures.
    QIcon eigenes(QStringLiteral(":/bilder/quendal_32.xpm"));
    eigenes.addFile(QStringLiteral(":/bilder/quendal_16.xpm"));
    QApplication::setWindowIcon(QIcon::fromTheme(AnwendungsKennung, eigenes));
    // Qt's own texts (the file dialog, the context menus of the fields) in the user's language,
    // where the system has Qt's translations; English otherwise.
    auto* qtTexte = new QTranslator(qApp);
    if (qtTexte->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexte);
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
