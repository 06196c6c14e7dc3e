/*
 * Carries out, takes back and repeats the user's changes to the inputs as commands for a
 * QUndoStack. The stack calls redo() and undo(), which lead to the Tun() and Zuruecknehmen() of
 * the step. Steps on lines, absent days, period, participation and account hold the values for
 * both directions from the start. Steps that also touch the data file are built after the
 * operation has run, and most of their runs return what the opposite direction needs, so undo and
 * redo must alternate. When a step is pushed, the stack runs its redo() before it offers it to the
 * previous step's mergeWith(), so the inputs already hold the newest values while steps join.
 */
#include "Rueckgaengig.h"

#include "Datum.h"
#include "Zahlenlesen.h"

#include <algorithm>
#include <utility>

// Amounts decide the number of rows, so a description beyond the last amount does not count. No
// amounts with a leftover description "x" equals one empty amount without a description, if the
// marks of row 0 agree: both give one row with two empty texts.
bool ZeilenGleichGezeigt(const TZeilen& a, const TZeilen& b)
{
    const qsizetype zeilen = std::max<qsizetype>(a.Ausgaben.size(), 1);
    if (std::max<qsizetype>(b.Ausgaben.size(), 1) != zeilen)
        return false;
    for (qsizetype i = 0; i < zeilen; ++i) {
        const QString beschreibungA = i < a.Ausgaben.size() ? a.Beschreibungen.value(i) : QString();
        const QString beschreibungB = i < b.Ausgaben.size() ? b.Beschreibungen.value(i) : QString();
        if (a.Ausgaben.value(i) != b.Ausgaben.value(i) || beschreibungA != beschreibungB ||
            IstWiederkehrend(a.Wiederkehrend, i) != IstWiederkehrend(b.Wiederkehrend, i))
            return false;
    }
    return true;
}

// A lone sign is emptied but its entry stays in the list, because descriptions and marks belong to
// an amount by its index; removing the entry would shift those of the rows below.
TZeilen ZeilenOhneVorzeichen(TZeilen zeilen)
{
    for (QString& betrag : zeilen.Ausgaben) {
        if (NurVorzeichen(betrag))
            betrag.clear();
    }
    return zeilen;
}

TSchritt::TSchritt(TEingaben& eingaben, const QString& text)
    : QUndoCommand(text), m_eingaben(eingaben)
{
}

QString TSchritt::Person(bool) const
{
    return {};
}

void TSchritt::undo()
{
    Zuruecknehmen();
}

void TSchritt::redo()
{
    // The exchange clears the flag as it reads it, so just one redo is skipped; after an undo, the
    // next redo reaches Tun().
    if (std::exchange(m_getan, false))
        return;
    Tun();
}

TZeilenSchritt::TZeilenSchritt(TEingaben& eingaben, const QString& name, const TZeilen& vorher,
                               const TZeilen& nachher, int bearbeitung, TZeilenAenderung art)
    : TSchritt(eingaben, QString()), m_name(name), m_vorher(vorher), m_nachher(nachher),
      m_bearbeitung(bearbeitung), m_art(art)
{
    // The text depends on the lines before and after, which are not yet initialised when the base
    // class takes its text, so it is set here.
    Beschriften();
}

void TZeilenSchritt::Beschriften()
{
    switch (m_art) {
    case TZeilenAenderung::ZeileLoeschen:
        setText(QStringLiteral("Zeile löschen bei %1").arg(m_name));
        break;
    case TZeilenAenderung::Einfuegen:
        setText(QStringLiteral("Einfügen bei %1").arg(m_name));
        break;
    // The direction follows from the number of marks set: from one to two reads "Jeden Monat",
    // from two to one "Nicht mehr jeden Monat".
    case TZeilenAenderung::JedenMonat:
        setText((m_nachher.Wiederkehrend.count(true) > m_vorher.Wiederkehrend.count(true)
                     ? QStringLiteral("Jeden Monat bei %1")
                     : QStringLiteral("Nicht mehr jeden Monat bei %1"))
                    .arg(m_name));
        break;
    // If both an amount and a description changed in the edit, the amount names the step.
    case TZeilenAenderung::Tippen:
        setText((m_vorher.Ausgaben != m_nachher.Ausgaben ? QStringLiteral("Betrag bei %1")
                                                         : QStringLiteral("Beschreibung bei %1"))
                    .arg(m_name));
        break;
    }
}

QString TZeilenSchritt::Person(bool) const
{
    return m_name;
}

bool TZeilenSchritt::Verbindbar(const QString& name, int bearbeitung) const
{
    return m_art == TZeilenAenderung::Tippen && m_name == name && m_bearbeitung == bearbeitung;
}

// The cast relies on the stack offering only commands with the same id(). Verbindbar() tests this
// step's kind, the line before it the other's, so a paste or a deleted row stays a step of its
// own.
bool TZeilenSchritt::mergeWith(const QUndoCommand* andere)
{
    const auto* neu = static_cast<const TZeilenSchritt*>(andere);
    if (neu->m_art != TZeilenAenderung::Tippen || !Verbindbar(neu->m_name, neu->m_bearbeitung))
        return false;
    // Only the end moves on and m_vorher stays: typing "1", "12", "125" into an empty cell becomes
    // one step, and a single undo empties the cell again.
    m_nachher = neu->m_nachher;
    if (ZeilenGleichGezeigt(m_vorher, m_nachher)) {
        // The cell shows again what the edit began with: the record holds it as it began, and
        // the edit is no step.
        m_eingaben.ZeilenSetzen(m_name, m_vorher);
        setObsolete(true);
    } else {
        // A later keystroke can change what the step is named after, for instance when an amount
        // follows a description within the same edit.
        Beschriften();
    }
    return true;
}

// The first run stores the lines exactly as typed, so a "-" just begun survives in the open cell.
// A joined step has had its first run already, so its redo stores the cleaned lines.
void TZeilenSchritt::Tun()
{
    m_eingaben.ZeilenSetzen(
        m_name, std::exchange(m_erstesMal, false) ? m_nachher : ZeilenOhneVorzeichen(m_nachher));
}

void TZeilenSchritt::Zuruecknehmen()
{
    m_eingaben.ZeilenSetzen(m_name, m_vorher);
}

TFehltageSchritt::TFehltageSchritt(TEingaben& eingaben, const QString& name, qint32 vorher,
                                   qint32 nachher, int bearbeitung)
    : TSchritt(eingaben, QStringLiteral("Fehltage bei %1").arg(name)), m_name(name),
      m_vorher(vorher), m_nachher(nachher), m_bearbeitung(bearbeitung)
{
}

QString TFehltageSchritt::Person(bool) const
{
    return m_name;
}

bool TFehltageSchritt::mergeWith(const QUndoCommand* andere)
{
    const auto* neu = static_cast<const TFehltageSchritt*>(andere);
    if (neu->m_name != m_name || neu->m_bearbeitung != m_bearbeitung)
        return false;
    m_nachher = neu->m_nachher;
    // Going from 3 to 4 and back to 3 makes the step obsolete. Nothing needs to be stored, since
    // the push has already set the 3.
    setObsolete(m_nachher == m_vorher);
    return true;
}

void TFehltageSchritt::Tun()
{
    m_eingaben.FehltageSetzen(m_name, m_nachher);
}

void TFehltageSchritt::Zuruecknehmen()
{
    m_eingaben.FehltageSetzen(m_name, m_vorher);
}

// Von and Bis are compared by TagVonWert(), so two values that differ only within the same day
// count as alike.
bool ZeitraumGleichGezeigt(const TZeitraum& a, const TZeitraum& b)
{
    return a.GanzerMonat == b.GanzerMonat && TagVonWert(a.Von) == TagVonWert(b.Von) &&
           TagVonWert(a.Bis) == TagVonWert(b.Bis);
}

TZeitraumSchritt::TZeitraumSchritt(TEingaben& eingaben, const TZeitraum& vorher,
                                   const TZeitraum& nachher, int bearbeitung)
    : TSchritt(eingaben, QStringLiteral("Zeitraum")), m_vorher(vorher), m_nachher(nachher),
      m_bearbeitung(bearbeitung)
{
}

bool TZeitraumSchritt::mergeWith(const QUndoCommand* andere)
{
    const auto* neu = static_cast<const TZeitraumSchritt*>(andere);
    if (neu->m_bearbeitung != m_bearbeitung)
        return false;
    m_nachher = neu->m_nachher;
    if (ZeitraumGleichGezeigt(m_vorher, m_nachher)) {
        // Alike in display is not identical: the new value may differ in its times of day or
        // LetztesVon, so the original is put back before the step goes.
        m_eingaben.ZeitraumSetzen(m_vorher);
        setObsolete(true);
    }
    return true;
}

void TZeitraumSchritt::Tun()
{
    m_eingaben.ZeitraumSetzen(m_nachher);
}

void TZeitraumSchritt::Zuruecknehmen()
{
    m_eingaben.ZeitraumSetzen(m_vorher);
}

// Keeps no earlier state, as undo is simply the opposite call. The step therefore has to stand for
// a real change: with `dabei` true for a person already included, undo would exclude them.
TTeilnahmeSchritt::TTeilnahmeSchritt(TEingaben& eingaben, const QString& name, bool dabei)
    : TSchritt(
          eingaben,
          (dabei ? QStringLiteral("%1 einbeziehen") : QStringLiteral("%1 herausnehmen")).arg(name)),
      m_name(name), m_dabei(dabei)
{
}

QString TTeilnahmeSchritt::Person(bool) const
{
    return m_name;
}

void TTeilnahmeSchritt::Tun()
{
    m_dabei ? m_eingaben.Einbeziehen(m_name) : m_eingaben.Herausnehmen(m_name);
}

void TTeilnahmeSchritt::Zuruecknehmen()
{
    m_dabei ? m_eingaben.Herausnehmen(m_name) : m_eingaben.Einbeziehen(m_name);
}

TKontoSchritt::TKontoSchritt(TEingaben& eingaben, const QString& name, const TKonto& vorher,
                             const TKonto& nachher)
    : TSchritt(eingaben, QStringLiteral("Bankverbindung von %1").arg(name)), m_name(name),
      m_vorher(vorher), m_nachher(nachher)
{
}

QString TKontoSchritt::Person(bool) const
{
    return m_name;
}

void TKontoSchritt::Tun()
{
    m_eingaben.BankverbindungSetzen(m_name, m_nachher.IBAN, m_nachher.Kontoinhaber);
}

void TKontoSchritt::Zuruecknehmen()
{
    m_eingaben.BankverbindungSetzen(m_name, m_vorher.IBAN, m_vorher.Kontoinhaber);
}

TLoeschenSchritt::TLoeschenSchritt(TEingaben& eingaben, const QDateTime& jetzt)
    : TSchritt(eingaben, QStringLiteral("Eingaben löschen")), m_jetzt(jetzt)
{
}

void TLoeschenSchritt::Tun()
{
    // Each run replaces what the undo gives back, so a repeated clearing is taken back with what
    // that run removed.
    m_geloescht = m_eingaben.EingabenLoeschen(m_jetzt);
}

void TLoeschenSchritt::Zuruecknehmen()
{
    m_eingaben.EingabenWiederherstellen(m_geloescht);
}

TAufnahmeSchritt::TAufnahmeSchritt(TEingaben& eingaben, const TDatenDatei& datei,
                                   const QString& name, TAbschnittsStand vorher)
    : TSchritt(eingaben, QStringLiteral("%1 aufnehmen").arg(name)), m_datei(datei), m_name(name),
      m_vorher(std::move(vorher))
{
    // Without this the push would call Tun(), which needs m_entfernt, and that is filled only by
    // an undo.
    AlsGetanMerken();
}

QString TAufnahmeSchritt::Person(bool) const
{
    return m_name;
}

// The two directions feed each other: this run renews m_vorher for the next undo, and the undo
// renews m_entfernt for the next redo. If a call raises an error, the assignment does not happen
// and the earlier value remains.
void TAufnahmeSchritt::Tun()
{
    m_vorher = AufnahmeWiederholen(m_eingaben, m_datei, m_entfernt);
}

void TAufnahmeSchritt::Zuruecknehmen()
{
    m_entfernt = AufnahmeZuruecknehmen(m_eingaben, m_datei, m_name, m_vorher);
}

// The base class is initialised before the members, so the name is read for the text before
// `streichung` is moved from.
TEntfernenSchritt::TEntfernenSchritt(TEingaben& eingaben, const TDatenDatei& datei,
                                     TStreichung streichung)
    : TSchritt(eingaben, QStringLiteral("%1 entfernen").arg(streichung.Entfernt.Daten.Name)),
      m_datei(datei), m_streichung(std::move(streichung))
{
    AlsGetanMerken();
}

QString TEntfernenSchritt::Person(bool) const
{
    return m_streichung.Entfernt.Daten.Name;
}

void TEntfernenSchritt::Tun()
{
    // An empty result leaves the previous m_streichung in place, which also supplies the name for
    // Person() and for a further redo.
    if (std::optional<TStreichung> streichung =
            NameStreichen(m_eingaben, m_datei, m_streichung.Entfernt.Daten.Name))
        m_streichung = std::move(*streichung);
}

void TEntfernenSchritt::Zuruecknehmen()
{
    StreichungZuruecknehmen(m_eingaben, m_datei, m_streichung);
}

// Both names go into one arg() call, which replaces the places in a single pass; chained calls
// would also replace a "%2" contained in the old name.
TUmbenennenSchritt::TUmbenennenSchritt(TEingaben& eingaben, const TDatenDatei& datei,
                                       const QString& alt, const QString& neu,
                                       TAbschnittsStand vorher)
    : TSchritt(eingaben, QStringLiteral("Umbenennen von %1 in %2").arg(alt, neu)), m_datei(datei),
      m_alt(alt), m_neu(neu), m_vorher(std::move(vorher))
{
    AlsGetanMerken();
}

QString TUmbenennenSchritt::Person(bool zurueck) const
{
    return zurueck ? m_alt : m_neu;
}

void TUmbenennenSchritt::Tun()
{
    if (std::optional<TAbschnittsStand> vorher = NameUmbenennen(m_eingaben, m_datei, m_alt, m_neu))
        m_vorher = std::move(*vorher);
}

void TUmbenennenSchritt::Zuruecknehmen()
{
    UmbenennungZuruecknehmen(m_eingaben, m_datei, m_alt, m_neu, m_vorher);
}

TZurueckholenSchritt::TZurueckholenSchritt(TEingaben& eingaben, const TDatenDatei& datei,
                                           const QString& text, TEingabenStand vorher,
                                           TEingabenStand nachher, TAbschnittsStand abschnitte)
    : TSchritt(eingaben, text), m_datei(datei), m_vorher(std::move(vorher)),
      m_nachher(std::move(nachher)), m_abschnitte(std::move(abschnitte))
{
    AlsGetanMerken();
}

// Only the sections are renewed on a redo; the two states of the inputs stay as they were given.
void TZurueckholenSchritt::Tun()
{
    m_abschnitte = StandUebernehmen(m_eingaben, m_datei, m_nachher);
}

void TZurueckholenSchritt::Zuruecknehmen()
{
    StandZuruecknehmen(m_eingaben, m_datei, m_vorher, m_abschnitte);
}

// Reads the state to return to from the inputs at construction, so the step must be built before
// they change. It is not marked as done: the push itself sets the next period's inputs.
TAbschlussSchritt::TAbschlussSchritt(TEingaben& eingaben, const QString& text,
                                     TEingabenStand naechster)
    : TSchritt(eingaben, text), m_vorher(eingaben.Stand()), m_nachher(std::move(naechster))
{
}

void TAbschlussSchritt::Tun()
{
    m_eingaben.StandSetzen(m_nachher);
}

void TAbschlussSchritt::Zuruecknehmen()
{
    m_eingaben.StandSetzen(m_vorher);
}
