#include "QtDrucker.h"
#include "QuendalMain.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quendal"));
    QApplication::setApplicationVersion(Version);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QIcon icon(QStringLiteral(":/bilder/quendal_32.xpm"));
    icon.addFile(QStringLiteral(":/bilder/quendal_16.xpm"));
    QApplication::setWindowIcon(icon);

    TQtDialoge dialoge;
    TQtDrucker drucker;
    TSystemUhr uhr;
    TDesktopOeffner oeffner;
    TUmgebung umgebung;
    umgebung.ProgrammPfad = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    umgebung.Locale = QLocale();
    umgebung.Dialoge = &dialoge;
    umgebung.Drucker = &drucker;
    umgebung.Uhr = &uhr;
    umgebung.Oeffner = &oeffner;

    TDURavaduvoreForm fenster(umgebung);
    dialoge.SetEltern(&fenster);
    // A broken roster has been reported during start-up: end at once, without saving.
    if (fenster.StartFehlgeschlagen())
        return 1;
    return anwendung.exec();
}
