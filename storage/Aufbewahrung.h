#pragma once

#include <QString>

// Keeping a settled month in the reports' folder: its data file as it stands, under the name of
// its period, and never over another file unasked. Monatsablage.h reads what is kept.

// The kept data file of the month `name` ("Abrechnung November 2026") in `ordner`:
// "<ordner>/<name>.cfg".
QString AblageDatei(const QString& ordner, const QString& name);

// Keeps the data file `datenPfad` as it is now as the file `ziel`, byte for byte, written whole
// or not at all: the folder is made where it is missing, and a file that stands there is
// replaced. Raises TFehler with a German message that names the kept file and the reason.
void DatenDateiAufbewahren(const QString& datenPfad, const QString& ziel);

// Where the data file `datenPfad` is kept as the month `name` in `ordner` without replacing a
// file of other content: "<name>.cfg", else the first of "<name> (2).cfg", "<name> (3).cfg" and
// so on that is free or already holds the same bytes (the month kept before, as it is now).
QString FreieAblageDatei(const QString& ordner, const QString& name, const QString& datenPfad);
