// Makes the pictures of the two pages shown in the README: the real window with a small
// household, grabbed as PNG files into the directory given as the first argument.
#include "AufzeichnungsDrucker.h"
#include "FesteUhr.h"
#include "QuendalMain.h"
#include "SkriptDialoge.h"
#include "Windows1252.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Haushalt = QStringLiteral(
    "[WG]\r\n0=Mia\r\n1=Jonas\r\n2=Lea\r\n3=Ömer\r\n"
    "[BASISWERTE]\r\nDatum=01.11.2026\r\nGanzerMonat=Ja\r\nDatumBis=\r\n"
    "[Jonas]\r\nFehltage=0\r\nAusgaben=15,75#*42,10#*\r\nBeschreibungen=Spülmittel#*Getränke#*\r\n"
    "Dabei=1\r\n"
    "[Lea]\r\nFehltage=10\r\nAusgaben=\r\nBeschreibungen=\r\nDabei=1\r\n"
    "[Mia]\r\nFehltage=6\r\nAusgaben=60#*24,30#*8,99#*\r\n"
    "Beschreibungen=Strom#*Wocheneinkauf#*Brot und Käse#*\r\nDabei=1\r\n"
    "[Ömer]\r\nFehltage=0\r\nAusgaben=12#*\r\nBeschreibungen=Pizza#*\r\nDabei=0\r\n");

} // namespace

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString ziel = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    QTemporaryDir verzeichnis;
    QFile datei(verzeichnis.filePath(QStringLiteral("quendal_data.cfg")));
    if (!datei.open(QIODevice::WriteOnly))
        return 1;
    datei.write(NachWindows1252(Haushalt));
    datei.close();

    TSkriptDialoge dialoge;
    TAufzeichnungsDrucker drucker;
    TFesteUhr uhr(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    TDesktopOeffner desktop;
    TUmgebung umgebung;
    umgebung.ProgrammPfad = verzeichnis.path() + QLatin1Char('/');
    umgebung.Locale = QLocale();
    umgebung.Dialoge = &dialoge;
    umgebung.Drucker = &drucker;
    umgebung.Uhr = &uhr;
    umgebung.Oeffner = &desktop;
    TDURavaduvoreForm fenster(umgebung);
    QTest::qWait(50);

    auto* seiten = fenster.findChild<QTabWidget*>(QStringLiteral("PageControl"));
    const bool eingaben = fenster.grab().save(QDir(ziel).filePath(QStringLiteral("eingaben.png")));
    seiten->setCurrentIndex(1);
    QTest::qWait(50);
    const bool ergebnisse =
        fenster.grab().save(QDir(ziel).filePath(QStringLiteral("ergebnisse.png")));
    // Nothing of the sample household is saved.
    fenster.hide();
    return eingaben && ergebnisse ? 0 : 1;
}
