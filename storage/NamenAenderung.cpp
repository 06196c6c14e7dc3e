/*
 * Changes the list of persons in the data file and in the inputs held in memory, and takes such
 * changes back. The functions share one order: check, write the file with the state that is to
 * come, then change the inputs. When a check or the write raises, the inputs are therefore still
 * as they were. The changes return the file's earlier sections, which the caller keeps and hands
 * to the matching function that undoes them. The helpers work on copies, so the coming state can
 * be written before it holds in memory.
 */
#include "NamenAenderung.h"

#include "Fehler.h"
#include "NamenListe.h"

#include <algorithm>

namespace {

// The inputs as they are to stand once a change has been made: what the file is to hold.
TEingabenStand Ohne(TEingabenStand stand, const QString& name)
{
    std::erase_if(stand.Personen, [&name](const TPersonDaten& p) { return p.Name == name; });
    return stand;
}

TEingabenStand Mit(TEingabenStand stand, const TEingaben::TEntfernt& entfernt)
{
    // Fewer persons may be there now than at the removal: place 4 among 2 persons becomes 2, the
    // end.
    const auto stelle =
        std::clamp<qsizetype>(entfernt.Stelle, 0, static_cast<qsizetype>(stand.Personen.size()));
    stand.Personen.insert(stand.Personen.begin() + stelle, entfernt.Daten);
    return stand;
}

TEingabenStand Umbenannt(TEingabenStand stand, const QString& alt, const QString& neu)
{
    // Names are compared exactly, letter case included.
    for (TPersonDaten& person : stand.Personen) {
        if (person.Name == alt)
            person.Name = neu;
    }
    return stand;
}

TNamenListe MitName(TNamenListe namenListe, const QString& name)
{
    namenListe.Hinzufuegen(name);
    return namenListe;
}

TNamenListe OhneName(TNamenListe namenListe, const QString& name)
{
    // A name that is not on the list leaves the copy unchanged.
    if (const int stelle = namenListe.Suchen(name); stelle >= 0)
        namenListe.Loeschen(stelle);
    return namenListe;
}

} // namespace

TAbschnittsStand NameAufnehmen(TEingaben& eingaben, const TDatenDatei& datei, const QString& name)
{
    if (const QString grund = NamensFehler(name); !grund.isEmpty())
        throw TFehler(grund);
    eingaben.AufnahmePruefen(name);
    // The new list is built from a copy; PersonAufnehmen is reached only after the file has been
    // written.
    TAbschnittsStand vorher = datei.NamenListeSchreiben(MitName(eingaben.NamenListe(), name), name);
    eingaben.PersonAufnehmen(name);
    return vorher;
}

std::optional<TStreichung> NameStreichen(TEingaben& eingaben, const TDatenDatei& datei,
                                         const QString& name)
{
    // A name that is not there is no error here: nothing is written and there is nothing to undo.
    if (!eingaben.FindeName(name))
        return std::nullopt;
    TAbschnittsStand vorher =
        datei.NamenListeSchreiben(OhneName(eingaben.NamenListe(), name), name);
    // The removed person, with data and place, goes together with the file's earlier sections;
    // StreichungZuruecknehmen needs both.
    return TStreichung{eingaben.PersonEntfernen(name), std::move(vorher)};
}

void StreichungZuruecknehmen(TEingaben& eingaben, const TDatenDatei& datei,
                             const TStreichung& streichung)
{
    // The name may have been taken again since the removal, so it is checked before the file is
    // touched.
    eingaben.AufnahmePruefen(streichung.Entfernt.Daten.Name);
    datei.AbschnitteZuruecklegen(streichung.Datei, Mit(eingaben.Stand(), streichung.Entfernt),
                                 eingaben.Locale());
    eingaben.PersonWiederherstellen(streichung.Entfernt);
}

// Undoes NameAufnehmen, with `vorher` as that call returned it. The person returned is what
// AufnahmeWiederholen needs, including inputs made since the admission.
TEingaben::TEntfernt AufnahmeZuruecknehmen(TEingaben& eingaben, const TDatenDatei& datei,
                                           const QString& name, const TAbschnittsStand& vorher)
{
    if (!eingaben.FindeName(name))
        throw TFehler(QStringLiteral("„%1“ steht nicht auf der Liste.").arg(name));
    datei.AbschnitteZuruecklegen(vorher, Ohne(eingaben.Stand(), name), eingaben.Locale());
    return eingaben.PersonEntfernen(name);
}

TAbschnittsStand AufnahmeWiederholen(TEingaben& eingaben, const TDatenDatei& datei,
                                     const TEingaben::TEntfernt& entfernt)
{
    const QString& name = entfernt.Daten.Name;
    eingaben.AufnahmePruefen(name);
    TAbschnittsStand vorher = datei.NamenListeSchreiben(MitName(eingaben.NamenListe(), name), name);
    // Unlike NameAufnehmen, which starts from the bare name, this brings back the person's data
    // and place.
    eingaben.PersonWiederherstellen(entfernt);
    return vorher;
}

std::optional<TAbschnittsStand> NameUmbenennen(TEingaben& eingaben, const TDatenDatei& datei,
                                               const QString& alt, const QString& neu)
{
    if (const QString grund = NamensFehler(neu); !grund.isEmpty())
        throw TFehler(grund);
    eingaben.UmbenennenPruefen(alt, neu);
    // Equal names end here without a write. A change of letter case, "ben" to "Ben", is not equal
    // and goes on to the file.
    if (alt == neu)
        return std::nullopt;
    // The old name comes off the copy before the new one goes on, so the list never holds both.
    TAbschnittsStand vorher =
        datei.NameUmbenennen(MitName(OhneName(eingaben.NamenListe(), alt), neu), alt, neu,
                             Umbenannt(eingaben.Stand(), alt, neu), eingaben.Locale());
    eingaben.PersonUmbenennen(alt, neu);
    return vorher;
}

void UmbenennungZuruecknehmen(TEingaben& eingaben, const TDatenDatei& datei, const QString& alt,
                              const QString& neu, const TAbschnittsStand& vorher)
{
    // The undo is a rename in the other direction, so the names change places in the check, the
    // state and the call below.
    eingaben.UmbenennenPruefen(neu, alt);
    datei.AbschnitteZuruecklegen(vorher, Umbenannt(eingaben.Stand(), neu, alt), eingaben.Locale());
    eingaben.PersonUmbenennen(neu, alt);
}

// Replaces all persons at once. The new list is built from `stand` alone, and one unusable name
// ends the call before anything is written.
TAbschnittsStand StandUebernehmen(TEingaben& eingaben, const TDatenDatei& datei,
                                  const TEingabenStand& stand)
{
    TNamenListe namenListe(eingaben.Locale());
    for (const TPersonDaten& person : stand.Personen) {
        if (const QString grund = NamensFehler(person.Name); !grund.isEmpty())
            throw TFehler(grund);
        namenListe.Hinzufuegen(person.Name);
    }
    // Has to run before StandSetzen: the names asked for here are those of the old inputs, which
    // are gone afterwards.
    TAbschnittsStand vorher = datei.NamenListeErsetzen(namenListe, eingaben.NamenListe().Namen(),
                                                       stand, eingaben.Locale());
    eingaben.StandSetzen(stand);
    return vorher;
}

// `vorher` is the inputs' state from before StandUebernehmen, which the caller must have kept
// itself; `abschnitte` is what that call returned.
void StandZuruecknehmen(TEingaben& eingaben, const TDatenDatei& datei, const TEingabenStand& vorher,
                        const TAbschnittsStand& abschnitte)
{
    datei.AbschnitteZuruecklegen(abschnitte, vorher, eingaben.Locale());
    eingaben.StandSetzen(vorher);
}
