#pragma once

#include <QString>

class TDatenDatei;
class TMiBeWoAusgaben;
class TNamenListe;
class TWGAusgaben;

// Adding a name to the flat and taking one off. The roster, the roster section of the data file
// and the household change together or not at all: the roster section is written at once, and
// when that write fails the roster is put back as it was and the household is not touched.

// Puts the name on the roster, rewrites the roster section (erasing any section left in the file
// under that name) and appends a new, empty record of that name to the household, which it
// returns. A name the file cannot hold or one equal to a roster name ignoring letter case
// (TDuplikatFehler) raises TFehler with the German reason before anything changes; a failed write
// raises TFehler "Unable to write to <path>" after the name has left the roster again.
TMiBeWoAusgaben* NameAufnehmen(TNamenListe& namenListe, TWGAusgaben& haushalt,
                               const TDatenDatei& datei, const QString& name);

// Takes the name off the roster, rewrites the roster section (erasing the person's own section)
// and destroys the person's record. Returns false, with nothing changed, when the household has
// no record of exactly that name or the roster does not hold it. A failed write raises TFehler
// "Unable to write to <path>" after the name has gone back onto the roster; the record stays.
bool NameStreichen(TNamenListe& namenListe, TWGAusgaben& haushalt, const TDatenDatei& datei,
                   const QString& name);
