/*
 * Adds or strikes a name by changing the roster in memory first, then the file and the household
 * last, so that a failed write has only the roster to undo.
 */
#include "NamenAenderung.h"

#include "DatenDatei.h"
#include "Fehler.h"
#include "NamenListe.h"
#include "WGAusgaben.h"

TMiBeWoAusgaben* NameAufnehmen(TNamenListe& namenListe, TWGAusgaben& haushalt,
                               const TDatenDatei& datei, const QString& name)
{
    if (const QString grund = NamensFehler(name); !grund.isEmpty())
        throw TFehler(grund);
    const int stelle = namenListe.Hinzufuegen(name);
    try {
        datei.NamenListeSchreiben(namenListe, name);
    } catch (...) {
        namenListe.Loeschen(stelle);
        throw;
    }
    TMiBeWoAusgaben* person = haushalt.Add();
    person->Name = name;
    return person;
}

bool NameStreichen(TNamenListe& namenListe, TWGAusgaben& haushalt, const TDatenDatei& datei,
                   const QString& name)
{
    TMiBeWoAusgaben* person = haushalt.FindeName(name);
    if (!person)
        return false;
    const int stelle = namenListe.Suchen(name);
    if (stelle < 0)
        return false;
    // The roster's own spelling goes back, should the file not take the change.
    const QString eintrag = namenListe.Eintrag(stelle);
    namenListe.Loeschen(stelle);
    try {
        datei.NamenListeSchreiben(namenListe, name);
    } catch (...) {
        namenListe.Hinzufuegen(eintrag);
        throw;
    }
    // Comes last because it destroys the record: a caller may pass that record's own Name as
    // `name`, which must not be read after this point.
    haushalt.Entfernen(person);
    return true;
}
