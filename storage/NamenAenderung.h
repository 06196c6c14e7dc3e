#pragma once

#include "Eingaben.h"

#include <QString>

#include <optional>

class TDatenDatei;

// Adding a name to the flat and taking one off. The month's inputs and the roster section of the
// data file change together or not at all: the roster section is written first, and the inputs
// change only once that write has worked.

// Puts the name on the roster section of the file (erasing any section left there under that
// name), then into the inputs: on the roster, and a new, empty, included record at the end of
// the household. A name the file cannot hold or one equal to a roster name ignoring letter case
// (TDuplikatFehler) raises TFehler with the German reason before anything changes; a failed write
// raises TFehler "Unable to write to <path>", and the inputs are as they were.
void NameAufnehmen(TEingaben& eingaben, const TDatenDatei& datei, const QString& name);

// Takes the name off the roster section of the file (erasing the person's own section), then
// out of the inputs; returns what the person had and the record's place. Nothing, with nothing
// changed, when no record has exactly that name. A failed write raises TFehler "Unable to write
// to <path>", and the inputs are as they were.
std::optional<TEingaben::TEntfernt> NameStreichen(TEingaben& eingaben, const TDatenDatei& datei,
                                                  const QString& name);
