#pragma once

#include "Eingaben.h"
#include "Zeitraum.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

// The settled periods kept in the reports' folder: for each its data file "Abrechnung <period>.cfg"
// (a data file as the program's own, kept when the period was closed), its report
// "Abrechnung <period>.pdf", or both; earlier versions kept the report alone. The folder is only
// read here: nothing in it is ever changed.
struct TAbgelegterMonat {
    // The files' name without extension, "Abrechnung November 2026".
    QString Name;
    // Full paths; empty where that file is not there.
    QString Datendatei;
    QString Bericht;
    // The period: the data file's, else the one the name stands for; nothing when neither tells.
    std::optional<TZeitraum> Zeitraum;
    // The inputs of the data file, when it reads.
    std::optional<TEingabenStand> Stand;
    // Why the data file does not read, as a German sentence; empty when it reads or is not there.
    QString Fehler;
};

// Every kept period in `ordner`, newest first by the start of the period; those whose period is not
// known come last, by name. A folder that is not there holds none.
std::vector<TAbgelegterMonat> AbgelegteMonate(const QString& ordner, const QDate& heute,
                                              const QLocale& locale);

// The inputs a data file holds, read as the program reads its own; the German reason when it is no
// data file of a settlement (it cannot be read, it names no period, its roster is broken).
struct TMonatsDatei {
    std::optional<TEingabenStand> Stand;
    QString Fehler;
};
TMonatsDatei MonatsDateiLesen(const QString& pfad, const QDate& heute, const QLocale& locale);
