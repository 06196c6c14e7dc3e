#include "NamenAenderung.h"

#include "DatenDatei.h"
#include "Fehler.h"
#include "NamenListe.h"

void NameAufnehmen(TEingaben& eingaben, const TDatenDatei& datei, const QString& name)
{
    if (const QString grund = NamensFehler(name); !grund.isEmpty())
        throw TFehler(grund);
    eingaben.AufnahmePruefen(name);
    TNamenListe namenListe = eingaben.NamenListe();
    namenListe.Hinzufuegen(name);
    datei.NamenListeSchreiben(namenListe, name);
    eingaben.PersonAufnehmen(name);
}

std::optional<TEingaben::TEntfernt> NameStreichen(TEingaben& eingaben, const TDatenDatei& datei,
                                                  const QString& name)
{
    if (!eingaben.FindeName(name))
        return std::nullopt;
    TNamenListe namenListe = eingaben.NamenListe();
    if (const int stelle = namenListe.Suchen(name); stelle >= 0)
        namenListe.Loeschen(stelle);
    datei.NamenListeSchreiben(namenListe, name);
    return eingaben.PersonEntfernen(name);
}
