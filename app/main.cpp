#include "Programm.h"
#include "QuendalMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    AnwendungEinrichten();
    TProgrammUmgebung programm(QCoreApplication::applicationDirPath());
    TDURavaduvoreForm fenster(programm.Umgebung());
    programm.Dialoge.SetEltern(&fenster);
    // A broken roster has been reported during start-up: end at once, without saving.
    if (fenster.StartFehlgeschlagen())
        return 1;
    return anwendung.exec();
}
