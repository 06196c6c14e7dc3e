#pragma once

#include <QLocale>
#include <QString>

class TDialoge;
class TDokumentOeffner;
class TDrucker;
class TUhr;

// What the window takes from outside: the program's directory (with a trailing separator), the
// locale for dates and numbers, and the seams tests answer in place of the desktop.
// The data file lies beside the program unless the program runs from InstallationsPfad, the
// bin folder its installation put it in; then it lies in BenutzerDatenPfad, the user's data
// folder (DatenVerzeichnis). Without an InstallationsPfad the program is never installed.
struct TUmgebung {
    QString ProgrammPfad;
    QString InstallationsPfad;
    QString BenutzerDatenPfad;
    QLocale Locale;
    TDialoge* Dialoge = nullptr;
    TDrucker* Drucker = nullptr;
    TUhr* Uhr = nullptr;
    TDokumentOeffner* Oeffner = nullptr;
    // Milliseconds from a change to the save that writes it; a save that fails is tried again
    // after twice as long. Every change so reaches the file within two seconds.
    int SpeicherVerzug = 1000;
};
