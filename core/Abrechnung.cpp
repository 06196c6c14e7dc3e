#include "Abrechnung.h"

#include "WGAusgaben.h"

#include <QSet>

TAbrechnungsErgebnis Abrechnen(TWGAusgaben& haushalt, const QStringList& dabei,
                               const TZeitraum& zeitraum, const QLocale& locale)
{
    TAbrechnungsErgebnis e;
    haushalt.GesamtSumme = 0;
    haushalt.GesamtFehltage = 0;

    // Days are counted in 64 bits: the absent days are 32-bit numbers of any size, and a
    // total that wrapped around (as 32-bit sums would) no longer matched the sum of the
    // people's own presence days, so that the shortfalls did not add up to zero.
    e.TageImZeitraum = TageImZeitraum(zeitraum);
    e.GesamtAnwesend = qint64(dabei.size()) * e.TageImZeitraum;

    QSet<QString> dabeiGefaltet;
    dabeiGefaltet.reserve(dabei.size());
    for (const QString& name : dabei)
        dabeiGefaltet.insert(name.toCaseFolded());
    std::vector<TMiBeWoAusgaben*> beruecksichtigt;
    for (int i = 0; i < haushalt.Count(); ++i) {
        TMiBeWoAusgaben* person = haushalt.Items(i);
        if (!dabeiGefaltet.contains(person->Name.toCaseFolded()))
            continue;
        beruecksichtigt.push_back(person);
        haushalt.GesamtSumme += person->Summe;
        haushalt.GesamtFehltage += person->Fehltage;
        e.GesamtAnwesend -= person->Fehltage;
    }
    e.GesamtSumme = haushalt.GesamtSumme;
    e.GesamtFehltage = haushalt.GesamtFehltage;

    haushalt.Tagessatz = 0;
    if (e.GesamtAnwesend != 0)
        haushalt.Tagessatz = haushalt.GesamtSumme / static_cast<double>(e.GesamtAnwesend);
    e.Tagessatz = haushalt.Tagessatz;

    e.GenugLeute = dabei.size() >= 2;
    if (!e.GenugLeute) {
        e.Geldwechsel = QStringList{ZuWenigLeuteText};
        return e;
    }

    e.Zeilen.reserve(beruecksichtigt.size());
    for (TMiBeWoAusgaben* person : beruecksichtigt) {
        const qint64 anwesend = qint64(e.TageImZeitraum) - person->Fehltage;
        person->Sollte = static_cast<double>(anwesend) * haushalt.Tagessatz;
        person->Fehlbetrag = person->Summe - person->Sollte;
        e.Zeilen.push_back(
            {person->Name, person->Summe, person->Sollte, person->Fehlbetrag, anwesend});
    }

    e.Zahlungen = GeldwechselZahlungen(haushalt);
    e.Geldwechsel = GeldwechselZeilen(e.Zahlungen, locale);
    return e;
}
