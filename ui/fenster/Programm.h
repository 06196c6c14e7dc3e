#pragma once

#include "Dialoge.h"
#include "DokumentOeffner.h"
#include "QtDrucker.h"
#include "Uhr.h"
#include "Umgebung.h"

#include <QIcon>

// The application's own settings: its name, version, style and icon. Runs before
// TProgrammUmgebung, whose user data folder follows from the name.
void AnwendungEinrichten();

// The program's icon at start, found without the icon theme: a program that runs installed (from
// `installationsVerzeichnis`) shows the pictures its installation put into the theme up to 48
// pixels, read from `symbolVerzeichnis` (a folder per size); any other copy its own pictures.
QIcon StartSymbol(const QString& programmVerzeichnis, const QString& installationsVerzeichnis,
                  const QString& symbolVerzeichnis);
// Once the window is shown: the icon theme's picture of the program, when the theme has one.
// Reading the theme's index takes longer than building the window, and it shows the pictures
// StartSymbol has shown unless the theme brings its own.
void SymbolAusDemThema();

// What the running program hands the window: Qt's dialogs, the default printer, the system's
// clock and the desktop's viewer, the program's directory, and the install folder and user data
// folder that decide where the data file lies.
class TProgrammUmgebung {
public:
    explicit TProgrammUmgebung(const QString& programmVerzeichnis);

    TUmgebung Umgebung();

    TQtDialoge Dialoge;
    TQtDrucker Drucker;
    TSystemUhr Uhr;
    TDesktopOeffner Oeffner;

private:
    QString m_programmPfad;
};
