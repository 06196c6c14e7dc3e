// Makes the pictures of the two pages shown in the README: the real window with a small
// household, grabbed as PNG files into the directory given as the first argument.
#include "Fensterprobe.h"

#include <QApplication>
#include <QDir>

namespace {

const QString Haushalt =
    QStringLiteral("[WG]\n0=Mia\n1=Jonas\n2=Lea\n3=Ömer\n"
                   "[BASISWERTE]\nDatum=01.11.2026\nGanzerMonat=Ja\nDatumBis=\n"
                   "[Jonas]\nFehltage=0\nAusgaben=15,75#*42,10#*\nBeschreibungen=Internet#*"
                   "Getränke#*\nWiederkehrend=1#*0#*\n"
                   "Dabei=1\n"
                   "[Lea]\nFehltage=10\nAusgaben=\nBeschreibungen=\nDabei=1\n"
                   "[Mia]\nFehltage=6\nAusgaben=60#*24,30#*8,99#*\n"
                   "Beschreibungen=Strom#*Wocheneinkauf#*Brot und Käse#*\nDabei=1\n"
                   "[Ömer]\nFehltage=0\nAusgaben=12#*\nBeschreibungen=Pizza#*\nDabei=0\n");

} // namespace

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QDir ziel(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    TFensterProbe probe;
    probe.Datei(Haushalt);
    probe.Starten();
    const bool eingaben = probe.fenster->grab().save(ziel.filePath(QStringLiteral("eingaben.png")));
    probe.Seite(1);
    const bool ergebnisse =
        probe.fenster->grab().save(ziel.filePath(QStringLiteral("ergebnisse.png")));
    // The sample household is not saved.
    probe.fenster->hide();
    return eingaben && ergebnisse ? 0 : 1;
}
