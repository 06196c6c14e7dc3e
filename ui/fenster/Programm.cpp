#include "Programm.h"

#include "Version.h"

#include <QApplication>
#include <QIcon>

void AnwendungEinrichten()
{
    QApplication::setApplicationName(QStringLiteral("Quendal"));
    QApplication::setApplicationVersion(Version);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QIcon icon(QStringLiteral(":/bilder/quendal_32.xpm"));
    icon.addFile(QStringLiteral(":/bilder/quendal_16.xpm"));
    QApplication::setWindowIcon(icon);
}

TProgrammUmgebung::TProgrammUmgebung(const QString& programmVerzeichnis)
    : m_programmPfad(programmVerzeichnis + QLatin1Char('/'))
{
}

TUmgebung TProgrammUmgebung::Umgebung()
{
    TUmgebung umgebung;
    umgebung.ProgrammPfad = m_programmPfad;
    umgebung.Locale = QLocale();
    umgebung.Dialoge = &Dialoge;
    umgebung.Drucker = &Drucker;
    umgebung.Uhr = &Uhr;
    umgebung.Oeffner = &Oeffner;
    return umgebung;
}
