/*
 * Builds the opening inputs of the following period in fresh records, person by person, so that
 * whatever is not copied here, such as absent days, starts at its default.
 */
#include "NaechsterStand.h"

TEingabenStand NaechsterStand(const TEingabenStand& stand, const QLocale& locale)
{
    TEingabenStand naechster{NaechsterZeitraum(stand.Zeitraum), {}};
    naechster.Personen.reserve(stand.Personen.size());
    for (const TPersonDaten& person : stand.Personen) {
        TPersonDaten neu;
        neu.Name = person.Name;
        neu.Dabei = person.Dabei;
        neu.IBAN = person.IBAN;
        neu.Kontoinhaber = person.Kontoinhaber;
        for (qsizetype i = 0; i < person.Ausgaben.size(); ++i) {
            if (!IstWiederkehrend(person.Wiederkehrend, i))
                continue;
            neu.Ausgaben.append(person.Ausgaben[i]);
            // One description for each line kept, so that each stays beside its amount.
            neu.Beschreibungen.append(person.Beschreibungen.value(i));
            neu.Wiederkehrend.append(true);
        }
        neu.Summe = ZeilenSumme(neu.Ausgaben, locale);
        naechster.Personen.push_back(std::move(neu));
    }
    return naechster;
}
