#include "Programm.h"
#include "QuendalMain.h"
#include "Sitzungsende.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    AnwendungEinrichten();
    // From here on a logout, a shutdown or a terminate signal saves as the close does.
    TSitzungsende sitzungsende;
    TProgrammUmgebung programm(QCoreApplication::applicationDirPath());
    TDURavaduvoreForm fenster(programm.Umgebung());
    programm.Dialoge.SetEltern(&fenster);
    // A start-up that could not go on (the data file is held by another window, or its roster
    // is broken) has been reported, or a signal came before anything could be typed: end at
    // once, without saving.
    if (fenster.StartFehlgeschlagen() || sitzungsende.Verlangt())
        return 1;
    sitzungsende.Fenster(&fenster);
    QObject::connect(&fenster, &TDURavaduvoreForm::ErstesBildGezeigt, &anwendung,
                     &SymbolAusDemThema);
    return anwendung.exec();
}
