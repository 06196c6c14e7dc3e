#pragma once

#include "Dialoge.h"
#include "DokumentOeffner.h"
#include "QtDrucker.h"
#include "Uhr.h"
#include "Umgebung.h"

// The application's own settings: its name, version, style and icon. Runs before
// TProgrammUmgebung, whose user data folder follows from the name.
void AnwendungEinrichten();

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
