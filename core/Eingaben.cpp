/*
 * Keeps the inputs of a settlement in two places that must agree on the names: m_namenListe
 * decides which names are taken and in what order they are listed, m_haushalt holds the records in
 * the household's own order. Adding, removing or renaming a person therefore changes both. The
 * setters find the record through Person, which raises before anything is written, then compare,
 * write and call Melden last, so that a slot of Geaendert meets the finished state. Values such as
 * TEntfernt, TGeloescht and TEingabenStand carry inputs out and back in, without shares and
 * balances.
 */
#include "Eingaben.h"

#include "Datum.h"
#include "Fehler.h"
#include "Zahlenlesen.h"

#include <QHash>

#include <algorithm>
#include <utility>

// Returns the sum of the lines that read even when others do not; only `lesbar` tells the two
// cases apart.
double ZeilenSumme(const QStringList& ausgaben, const QLocale& locale, bool* lesbar)
{
    double summe = 0;
    bool alle = true;
    for (const QString& betrag : ausgaben) {
        // An empty line is nothing to read rather than an unreadable amount, so it must not clear
        // `alle`.
        if (betrag.isEmpty())
            continue;
        if (const auto wert = BetragAnnehmen(betrag, locale))
            summe = ZurSummeAddieren(summe, *wert);
        else
            alle = false;
    }
    if (lesbar)
        *lesbar = alle;
    return summe;
}

// Cuts first and strips afterwards, because the cut can bring an unmarked entry to the end: true,
// false, true for two lines becomes true, false and then just true.
QList<bool> MarkenBereinigen(QList<bool> wiederkehrend, qsizetype zeilen)
{
    // A negative `zeilen` is treated as no lines, since resize needs a size of at least 0.
    if (wiederkehrend.size() > zeilen)
        wiederkehrend.resize(std::max<qsizetype>(zeilen, 0));
    while (!wiederkehrend.isEmpty() && !wiederkehrend.last())
        wiederkehrend.removeLast();
    // No marks as a list that holds no storage: Qt 6.4 compares two empty lists of bool with
    // memcmp on their storage, and hands it a null pointer for the one that has none.
    if (wiederkehrend.isEmpty())
        return {};
    return wiederkehrend;
}

TEingaben::TEingaben(const QLocale& locale, QObject* parent)
    : QObject(parent), m_locale(locale), m_namenListe(locale)
{
}

// Hands the record out as const, so that a caller outside cannot change it past the operations
// that report.
const TMiBeWoAusgaben* TEingaben::FindeName(const QString& name) const
{
    return Finden(name);
}

TMiBeWoAusgaben* TEingaben::Finden(const QString& name) const
{
    // The names are unique: the record at the place found last is the one when it has the name.
    // The window asks for the shown person again and again, on every key.
    const int anzahl = m_haushalt.Count();
    // m_gefunden is only a hint: removing, inserting and replacing records do not reset it. Both
    // the range check and the comparison of the name are needed before the record counts as found.
    if (m_gefunden >= 0 && m_gefunden < anzahl) {
        if (TMiBeWoAusgaben* person = m_haushalt.Items(m_gefunden); person->Name == name)
            return person;
    }
    for (int i = 0; i < anzahl; ++i) {
        if (TMiBeWoAusgaben* person = m_haushalt.Items(i); person->Name == name) {
            m_gefunden = i;
            return person;
        }
    }
    return nullptr;
}

// For operations that need an existing record. They call it before their first write, so an
// unknown name leaves the inputs as they were.
TMiBeWoAusgaben& TEingaben::Person(const QString& name)
{
    TMiBeWoAusgaben* person = Finden(name);
    if (!person)
        throw TFehler(QStringLiteral("„%1“ steht nicht auf der Liste.").arg(name));
    return *person;
}

namespace {

// The records by name, for the lists in the roster's order; one pass over the household.
QHash<QString, const TMiBeWoAusgaben*> NachNamen(const TWGAusgaben& haushalt)
{
    // The pointers still belong to the household, so the table may be used only while no record is
    // added or removed.
    QHash<QString, const TMiBeWoAusgaben*> personen;
    personen.reserve(haushalt.Count());
    for (int i = 0; i < haushalt.Count(); ++i)
        personen.insert(haushalt.Items(i)->Name, haushalt.Items(i));
    return personen;
}

// Walks the roster for the order and looks each record up by its name, which spares a search
// through the household for every name.
QStringList NamenMit(const TNamenListe& namenListe, const TWGAusgaben& haushalt, bool dabei)
{
    const auto personen = NachNamen(haushalt);
    QStringList namen;
    for (const QString& name : namenListe.Namen()) {
        // A name without a record gives a null pointer here and lands in neither list.
        const TMiBeWoAusgaben* person = personen.value(name);
        if (person && person->Dabei == dabei)
            namen.append(name);
    }
    return namen;
}

} // namespace

QStringList TEingaben::Dabei() const
{
    return NamenMit(m_namenListe, m_haushalt, true);
}

QStringList TEingaben::NichtDabei() const
{
    return NamenMit(m_namenListe, m_haushalt, false);
}

bool TEingaben::IstDabei(const QString& name) const
{
    const TMiBeWoAusgaben* person = FindeName(name);
    return person && person->Dabei;
}

int TEingaben::DabeiAnzahl() const
{
    int anzahl = 0;
    for (int i = 0; i < m_haushalt.Count(); ++i)
        anzahl += m_haushalt.Items(i)->Dabei ? 1 : 0;
    return anzahl;
}

TZeilen TEingaben::Zeilen(const QString& name) const
{
    const TMiBeWoAusgaben* person = FindeName(name);
    if (!person)
        throw TFehler(QStringLiteral("„%1“ steht nicht auf der Liste.").arg(name));
    return {person->Ausgaben, person->Beschreibungen, person->Summe, person->Wiederkehrend};
}

TPersonDaten TEingaben::PersonDaten(const QString& name) const
{
    const TMiBeWoAusgaben* person = FindeName(name);
    if (!person)
        throw TFehler(QStringLiteral("„%1“ steht nicht auf der Liste.").arg(name));
    // The values go in by position and must follow the order of the fields in TPersonDaten. IBAN
    // and Kontoinhaber are both strings, so exchanging them would still compile.
    return {person->Name,     person->Ausgaben,     person->Beschreibungen,
            person->Fehltage, person->Summe,        person->Dabei,
            person->IBAN,     person->Kontoinhaber, person->Wiederkehrend};
}

// Takes the records in the household's order, which lets StandSetzen build the same order again.
TEingabenStand TEingaben::Stand() const
{
    TEingabenStand stand{m_zeitraum, {}};
    stand.Personen.reserve(static_cast<size_t>(m_haushalt.Count()));
    for (int i = 0; i < m_haushalt.Count(); ++i)
        stand.Personen.push_back(PersonDaten(m_haushalt.Items(i)->Name));
    return stand;
}

TAbrechnungsErgebnis TEingaben::Abrechnen()
{
    // The leading :: is needed because the member of the same name hides the free function. No
    // Geaendert follows, as no input changes.
    return ::Abrechnen(m_haushalt, Dabei(), m_zeitraum, m_locale);
}

void TEingaben::Melden(TAenderung::TArt art, const QString& name, const QString& alterName)
{
    Q_EMIT Geaendert(TAenderung{art, name, alterName});
}

// Overwrites the whole record and reports nothing; that is left to the caller. Share, shortfall
// and balance go to 0 because they belong to an earlier settlement, and the next one forms them
// anew.
void TEingaben::DatenSetzen(TMiBeWoAusgaben& person, const TPersonDaten& daten)
{
    person.Name = daten.Name;
    person.Ausgaben = daten.Ausgaben;
    person.Beschreibungen = daten.Beschreibungen;
    person.Fehltage = daten.Fehltage;
    person.Summe = daten.Summe;
    person.Dabei = daten.Dabei;
    person.IBAN = daten.IBAN;
    person.Kontoinhaber = daten.Kontoinhaber;
    // The records hold their marks in the shortened form, which is what lets ZeilenSetzen compare
    // them with ==.
    person.Wiederkehrend = MarkenBereinigen(daten.Wiederkehrend, daten.Ausgaben.size());
    person.Sollte = 0;
    person.Fehlbetrag = 0;
    person.Saldo = 0;
}

void TEingaben::AufnahmePruefen(const QString& name) const
{
    if (m_namenListe.Suchen(name) >= 0)
        throw TDuplikatFehler(QStringLiteral("Name schon vorhanden."));
}

void TEingaben::PersonAufnehmen(const QString& name)
{
    // The roster comes first: if it refuses the name, no record has been appended yet.
    m_namenListe.Hinzufuegen(name);
    m_haushalt.Add()->Name = name;
    Melden(TAenderung::TArt::Aufgenommen, name);
}

TEingaben::TEntfernt TEingaben::PersonEntfernen(const QString& name)
{
    const TMiBeWoAusgaben& person = Person(name);
    // Everything needed later is copied now, because `person` refers to a record that Delete takes
    // away below.
    TEntfernt entfernt{PersonDaten(name), person.Index()};
    if (const int stelle = m_namenListe.Suchen(name); stelle >= 0)
        m_namenListe.Loeschen(stelle);
    m_haushalt.Delete(entfernt.Stelle);
    Melden(TAenderung::TArt::Entfernt, name);
    return entfernt;
}

void TEingaben::PersonWiederherstellen(const TEntfernt& entfernt)
{
    m_namenListe.Hinzufuegen(entfernt.Daten.Name);
    // Other people may have gone since. A record from place 4 that comes back to a household of
    // two goes in at 2, the end.
    const int stelle = std::clamp(entfernt.Stelle, 0, m_haushalt.Count());
    DatenSetzen(*m_haushalt.Einfuegen(stelle), entfernt.Daten);
    Melden(TAenderung::TArt::Aufgenommen, entfernt.Daten.Name);
}

void TEingaben::UmbenennenPruefen(const QString& alt, const QString& neu) const
{
    if (!FindeName(alt))
        throw TFehler(QStringLiteral("„%1“ steht nicht auf der Liste.").arg(alt));
    // The same person in other letters is no other person.
    if (!NamenGleich(alt, neu))
        AufnahmePruefen(neu);
}

bool TEingaben::PersonUmbenennen(const QString& alt, const QString& neu)
{
    // Runs before the comparison below, so that an unknown name raises even when `alt` and `neu`
    // are equal. It also has to come before the old name leaves the roster, or a refused new name
    // would leave the person without an entry.
    UmbenennenPruefen(alt, neu);
    if (alt == neu)
        return false;
    TMiBeWoAusgaben& person = Person(alt);
    // The old entry goes first; otherwise a change from \"anna\" to \"Anna\" would meet its own
    // old name as a duplicate.
    m_namenListe.Loeschen(m_namenListe.Suchen(alt));
    m_namenListe.Hinzufuegen(neu);
    person.Name = neu;
    Melden(TAenderung::TArt::Umbenannt, neu, alt);
    return true;
}

bool TEingaben::Einbeziehen(const QString& name)
{
    TMiBeWoAusgaben& person = Person(name);
    if (person.Dabei)
        return false;
    person.Dabei = true;
    Melden(TAenderung::TArt::Einbezogen, name);
    return true;
}

bool TEingaben::Herausnehmen(const QString& name)
{
    TMiBeWoAusgaben& person = Person(name);
    if (!person.Dabei)
        return false;
    person.Dabei = false;
    person.Fehlbetrag = 0;
    Melden(TAenderung::TArt::Herausgenommen, name);
    return true;
}

bool TEingaben::ZeilenSetzen(const QString& name, const QStringList& ausgaben,
                             const QStringList& beschreibungen, bool* lesbar)
{
    return ZeilenSetzen(name, ausgaben, beschreibungen, QList<bool>(), lesbar);
}

bool TEingaben::ZeilenSetzen(const QString& name, const QStringList& ausgaben,
                             const QStringList& beschreibungen, const QList<bool>& wiederkehrend,
                             bool* lesbar)
{
    // Called only for its exception, so that an unknown name raises before `lesbar` is written.
    Person(name);
    const double summe = ZeilenSumme(ausgaben, m_locale, lesbar);
    return ZeilenSetzen(name, TZeilen{ausgaben, beschreibungen, summe, wiederkehrend});
}

bool TEingaben::ZeilenSetzen(const QString& name, const TZeilen& zeilen)
{
    TMiBeWoAusgaben& person = Person(name);
    // Shortened before the comparison: marks true, false mean the same as the stored true and must
    // not count as a change.
    QList<bool> wiederkehrend = MarkenBereinigen(zeilen.Wiederkehrend, zeilen.Ausgaben.size());
    // The sum too: one formed in another order (the load's) may differ in its last digit.
    if (person.Ausgaben == zeilen.Ausgaben && person.Beschreibungen == zeilen.Beschreibungen &&
        person.Summe == zeilen.Summe && person.Wiederkehrend == wiederkehrend)
        return false;
    person.Ausgaben = zeilen.Ausgaben;
    person.Beschreibungen = zeilen.Beschreibungen;
    person.Summe = zeilen.Summe;
    person.Wiederkehrend = std::move(wiederkehrend);
    Melden(TAenderung::TArt::Zeilen, name);
    return true;
}

bool TEingaben::ZeileWiederkehrendSetzen(const QString& name, qsizetype zeile, bool wiederkehrend)
{
    TMiBeWoAusgaben& person = Person(name);
    if (zeile < 0 || zeile >= person.Ausgaben.size() ||
        IstWiederkehrend(person.Wiederkehrend, zeile) == wiederkehrend)
        return false;
    QList<bool> marken = person.Wiederkehrend;
    if (marken.size() <= zeile)
        marken.resize(zeile + 1, false);
    marken[zeile] = wiederkehrend;
    // Taking the last mark off leaves unmarked entries at the end, which are dropped again here.
    person.Wiederkehrend = MarkenBereinigen(std::move(marken), person.Ausgaben.size());
    Melden(TAenderung::TArt::Zeilen, name);
    return true;
}

bool TEingaben::FehltageSetzen(const QString& name, qint32 fehltage)
{
    TMiBeWoAusgaben& person = Person(name);
    if (person.Fehltage == fehltage)
        return false;
    person.Fehltage = fehltage;
    Melden(TAenderung::TArt::Fehltage, name);
    return true;
}

bool TEingaben::BankverbindungSetzen(const QString& name, const QString& iban,
                                     const QString& inhaber)
{
    TMiBeWoAusgaben& person = Person(name);
    if (person.IBAN == iban && person.Kontoinhaber == inhaber)
        return false;
    person.IBAN = iban;
    person.Kontoinhaber = inhaber;
    Melden(TAenderung::TArt::Bankverbindung, name);
    return true;
}

bool TEingaben::ZeitraumSetzen(const TZeitraum& zeitraum)
{
    if (m_zeitraum == zeitraum)
        return false;
    m_zeitraum = zeitraum;
    Melden(TAenderung::TArt::Zeitraum);
    return true;
}

// Moves the inputs into the returned value and reports once for all people together. Names,
// participation and bank accounts are not touched.
TEingaben::TGeloescht TEingaben::EingabenLoeschen(const QDateTime& jetzt)
{
    TGeloescht geloescht;
    geloescht.Personen.reserve(static_cast<size_t>(m_haushalt.Count()));
    geloescht.Zeitraum = m_zeitraum;
    for (int i = 0; i < m_haushalt.Count(); ++i) {
        TMiBeWoAusgaben* person = m_haushalt.Items(i);
        // std::exchange hands over the old list and leaves an empty one in the record. Sum and
        // absent days are copied here and must not be set to 0 before this.
        geloescht.Personen.push_back({person->Name, std::exchange(person->Ausgaben, {}),
                                      person->Summe, person->Fehltage,
                                      std::exchange(person->Wiederkehrend, {})});
        person->Fehltage = 0;
        person->Fehlbetrag = 0;
        person->Summe = 0;
        person->Sollte = 0;
    }
    m_zeitraum.Von = MitTag(m_zeitraum.Von, jetzt.date());
    m_zeitraum.Bis = MitTag(m_zeitraum.Bis, jetzt.date());
    m_zeitraum.LetztesVon = WertVonZeitpunkt(jetzt);
    Melden(TAenderung::TArt::Geloescht);
    return geloescht;
}

// Leaves shares and shortfalls alone, as TGeloescht does not hold them; they wait for the next
// settlement. People added since the clearing keep what they have.
void TEingaben::EingabenWiederherstellen(const TGeloescht& geloescht)
{
    for (size_t i = 0; i < geloescht.Personen.size(); ++i) {
        const TGeloescht::TPerson& alt = geloescht.Personen[i];
        // Mostly the household is as it was cleared: the record at the same place.
        const int stelle = static_cast<int>(i);
        // Comparing the name at the same place spares a search per person; Finden steps in when
        // records have moved.
        TMiBeWoAusgaben* person =
            stelle < m_haushalt.Count() && m_haushalt.Items(stelle)->Name == alt.Name
                ? m_haushalt.Items(stelle)
                : Finden(alt.Name);
        // A person removed or renamed in the meantime is passed over, and the others still get
        // their inputs back.
        if (!person)
            continue;
        person->Ausgaben = alt.Ausgaben;
        person->Wiederkehrend = alt.Wiederkehrend;
        person->Summe = alt.Summe;
        person->Fehltage = alt.Fehltage;
    }
    m_zeitraum = geloescht.Zeitraum;
    Melden(TAenderung::TArt::Wiederhergestellt);
}

void TEingaben::StandSetzen(const TEingabenStand& stand)
{
    // The roster first, aside: a state with two equal names changes nothing.
    TNamenListe namenListe(m_locale);
    for (const TPersonDaten& person : stand.Personen)
        namenListe.Hinzufuegen(person.Name);
    // From here on the names are known to be accepted, so the old roster and records can go.
    m_namenListe = std::move(namenListe);
    // Deleting from the end keeps the places of the remaining records unchanged.
    while (m_haushalt.Count() > 0)
        m_haushalt.Delete(m_haushalt.Count() - 1);
    for (const TPersonDaten& person : stand.Personen)
        DatenSetzen(*m_haushalt.Add(), person);
    m_zeitraum = stand.Zeitraum;
    // The totals come from a settlement of the old records and would not fit the new ones.
    m_haushalt.Tagessatz = 0;
    m_haushalt.GesamtSumme = 0;
    m_haushalt.GesamtFehltage = 0;
    Melden(TAenderung::TArt::Alles);
}
