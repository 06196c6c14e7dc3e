#include "Abrechnung.h"

#include "Geldwechsel.h"
#include "WGAusgaben.h"

#include <QSet>

namespace {

// The settlement counts days in signed 32-bit integers that wrap around like the machine's.
qint32 Int32(qint64 wert)
{
    return static_cast<qint32>(static_cast<quint32>(static_cast<quint64>(wert)));
}

} // namespace

TAbrechnungsErgebnis Abrechnen(TWGAusgaben& haushalt, const QStringList& dabei,
                               const TZeitraum& zeitraum, const QLocale& locale)
{
    TAbrechnungsErgebnis e;
    haushalt.GesamtSumme = 0;
    haushalt.GesamtFehltage = 0;

    e.TageImZeitraum = TageImZeitraum(zeitraum);
    e.GesamtAnwesend = Int32(qint64(dabei.size()) * e.TageImZeitraum);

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
        haushalt.GesamtFehltage = Int32(qint64(haushalt.GesamtFehltage) + person->Fehltage);
        e.GesamtAnwesend = Int32(qint64(e.GesamtAnwesend) - person->Fehltage);
    }
    e.GesamtSumme = haushalt.GesamtSumme;
    e.GesamtFehltage = haushalt.GesamtFehltage;

    haushalt.Tagessatz = 0;
    if (e.GesamtAnwesend != 0)
        haushalt.Tagessatz = haushalt.GesamtSumme / e.GesamtAnwesend;
    e.Tagessatz = haushalt.Tagessatz;

    e.GenugLeute = dabei.size() >= 2;
    if (!e.GenugLeute) {
        e.Geldwechsel = QStringList{ZuWenigLeuteText};
        return e;
    }

    e.Zeilen.reserve(beruecksichtigt.size());
    for (TMiBeWoAusgaben* person : beruecksichtigt) {
        const qint32 anwesend = Int32(qint64(e.TageImZeitraum) - person->Fehltage);
        person->Sollte = anwesend * haushalt.Tagessatz;
        person->Fehlbetrag = person->Summe - person->Sollte;
        e.Zeilen.push_back({person->Name, person->Summe, person->Sollte, person->Fehlbetrag});
    }

    e.Geldwechsel = GeldwechselVorschlagen(haushalt, locale);
    return e;
}
