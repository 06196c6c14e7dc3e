#pragma once

#include <QLocale>
#include <QString>

class TDialoge;
class TDokumentOeffner;
class TDrucker;
class TUhr;

// What the window takes from outside: the program's directory (with a trailing separator), the
// locale for dates and numbers, and the seams tests answer in place of the desktop.
struct TUmgebung {
    QString ProgrammPfad;
    QLocale Locale;
    TDialoge* Dialoge = nullptr;
    TDrucker* Drucker = nullptr;
    TUhr* Uhr = nullptr;
    TDokumentOeffner* Oeffner = nullptr;
};
