#pragma once

#include "DatenDatei.h"
#include "Eingaben.h"

#include <QString>

#include <optional>

// Adding a name to the flat, taking one off, renaming one, putting another roster in place of the
// whole (a kept month taken back), and taking each of these back. The month's inputs and the data
// file change together or not at all: the file is written first, in one write, and the inputs
// change only once that write has worked. What the write changed in the file (TAbschnittsStand)
// goes with the change, so that taking it back leaves the file as it was, section by section. A
// failed write raises TFehler "Unable to write to <path>" with the German reason, and the inputs
// are as they were.

// Puts the name on the roster section of the file (erasing any section left there under that
// name), then into the inputs: on the roster, and a new, empty, included record at the end of
// the household. A name the file cannot hold or one equal to a roster name ignoring letter case
// (TDuplikatFehler) raises TFehler with the German reason before anything changes.
TAbschnittsStand NameAufnehmen(TEingaben& eingaben, const TDatenDatei& datei, const QString& name);

// A person taken off, with what the person had and where the record stood, and what the file
// lost with it.
struct TStreichung {
    TEingaben::TEntfernt Entfernt;
    TAbschnittsStand Datei;
};

// Takes the name off the roster section of the file (erasing the person's own section), then
// out of the inputs. Nothing, with nothing changed, when no record has exactly that name.
std::optional<TStreichung> NameStreichen(TEingaben& eingaben, const TDatenDatei& datei,
                                         const QString& name);

// Brings a person taken off back, with everything the person had, in the inputs and in the file:
// the roster section and the person's section as they stood, the section written with what the
// person has, in one write.
void StreichungZuruecknehmen(TEingaben& eingaben, const TDatenDatei& datei,
                             const TStreichung& streichung);

// Takes back the addition of `name` (NameAufnehmen, which returned `vorher`): the file as it was
// before it, and the person out of the inputs; returns what the person had, for
// AufnahmeWiederholen.
TEingaben::TEntfernt AufnahmeZuruecknehmen(TEingaben& eingaben, const TDatenDatei& datei,
                                           const QString& name, const TAbschnittsStand& vorher);

// Adds the person once more, as AufnahmeZuruecknehmen took it: the roster section as NameAufnehmen
// writes it, and the record at its place.
TAbschnittsStand AufnahmeWiederholen(TEingaben& eingaben, const TDatenDatei& datei,
                                     const TEingaben::TEntfernt& entfernt);

// Renames the person `alt` to `neu`: the roster section, and the person's section under the new
// name where it stood, with everything the person has, in one write; then the inputs. A new
// name that the file cannot hold, or another person's (ignoring letter case, TDuplikatFehler),
// raises TFehler with the German reason before anything changes; a change of letter case alone
// is allowed. Nothing changes, and nothing is returned, for the very same name.
std::optional<TAbschnittsStand> NameUmbenennen(TEingaben& eingaben, const TDatenDatei& datei,
                                               const QString& alt, const QString& neu);

// Takes the renaming back (NameUmbenennen, which returned `vorher`): the file as it was before
// it, with what the person has, and the old name in the inputs.
void UmbenennungZuruecknehmen(TEingaben& eingaben, const TDatenDatei& datei, const QString& alt,
                              const QString& neu, const TAbschnittsStand& vorher);

// The inputs become `stand`, which comes with a roster of its own (a kept month taken back into
// the window): the file first, in one write (TDatenDatei::NamenListeErsetzen: the roster section,
// the sections of the people who leave or come, everything `stand` holds), then the inputs
// (TEingaben::StandSetzen). A roster with a name the file cannot hold, or with two names equal
// ignoring letter case (TDuplikatFehler), raises TFehler with the German reason before anything
// changes. Returns what the file lost, for StandZuruecknehmen.
TAbschnittsStand StandUebernehmen(TEingaben& eingaben, const TDatenDatei& datei,
                                  const TEingabenStand& stand);

// Takes that back (StandUebernehmen, which returned `abschnitte`): the file as it was before it,
// with what `vorher`, the inputs before, holds, and `vorher` in the inputs.
void StandZuruecknehmen(TEingaben& eingaben, const TDatenDatei& datei, const TEingabenStand& vorher,
                        const TAbschnittsStand& abschnitte);
