#pragma once

#include "Dialoge.h"
#include "Eingaben.h"
#include "ZufallsAktion.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <random>

class QUndoCommand;
class QUndoStack;
class QWidget;
class TFensterProbe;
class TFruehereAbrechnungen;
class TMiBeWoAusgaben;

// The random numbers of one run, all from one seed.
class TZufall {
public:
    explicit TZufall(quint64 samen) : m_motor(samen) {}
    // 0 to n - 1.
    int Zahl(int n) { return n <= 0 ? 0 : static_cast<int>(m_motor() % static_cast<quint64>(n)); }
    // True in `prozent` of the throws.
    bool Wurf(int prozent) { return Zahl(100) < prozent; }
    template <class T> const T& Eines(const QList<T>& liste)
    {
        return liste.at(Zahl(static_cast<int>(liste.size())));
    }
    quint64 Roh() { return m_motor(); }

private:
    std::mt19937_64 m_motor;
};

// What broke: the check (Art, such as "Listen" or "Rundreise"), after which action (its index;
// the number of actions for the close that ends every run), and how.
struct TBefund {
    QString Art;
    QString Text;
    int Index = -1;
    bool Gefunden() const { return !Art.isEmpty(); }
    QString Beschreibung() const;
};

// The real window driven as a user drives it, one action at a time, in a data folder of its own
// with scripted dialogs, a recording printer and a clock that stands still. After every action
// it checks what must always hold:
// - every roster name stands in exactly one of the two participant lists, and the household
//   holds one record per roster name;
// - the label names an included person of the household, or nobody; the current person is the
//   one shown last while its record stays (the driver's own account of it: the last included
//   person excluded stays current, unseen), and the grid goes into no other record: an action
//   changes the amount lines of no record except the current person before and after it
//   (clearing all inputs empties every record's amounts); a person who becomes current is shown
//   with its own lines; with no current person the grid holds one empty row; the grid takes
//   input exactly while an included person is shown; the absent days and the sum shown are
//   that person's; a key released in the grid leaves the grid's lines in the shown person's
//   record unless an amount was refused; while nobody is shown, before and after an action, no
//   record changes (its lines and absent days), except by clearing all inputs; every amount
//   cell of the grid holds an amount (a character the check refused never stays), or a sign
//   alone in the cell that is open, which counts as nothing in the sum;
// - a block pasted into the grid (lines copied from a spreadsheet, by Ctrl+V or the open cell's
//   context menu) fills the rows from the current row on as the driver's own model of it says:
//   amount and description after a tab in the amount column, the line in the description
//   column, blank lines and lines whose amount the check refuses left out, the refused ones
//   named in exactly one message; the record follows at once;
// - the note below the grid shows exactly while a row holds a description and no amount, the
//   warning below the absent days exactly while the shown person's days lie below 0 or beyond
//   the period's, and the one on the page "Ergebnisse" exactly while an included person's do;
// - a person who is not included has Fehlbetrag 0;
// - with two or more included people and presence days, their shortfalls add up to zero within
//   the rounding of the amounts involved;
// - the print button is enabled exactly while the page "Ergebnisse" is shown and at least two
//   people are included;
// - the results shown are those of the records as they stand (every change of an input ends
//   with a computation);
// - the bank account (IBAN and holder) of a record changes only through the dialog
//   "Bankverbindung", and as the driver's own judgement (PruefungBank) of its answers says: an
//   answer it takes stores the IBAN as banks write it and the holder without the blanks at its
//   ends (empty for the person's own name); an empty IBAN takes IBAN and holder away; Cancel
//   changes nothing; every wrong answer gives exactly one warning that names the wrong field,
//   changes nothing, and the dialog comes again with what was typed; it first comes with the
//   account as stored, the IBAN in groups of four. A new record has no account;
// - the command "Bankverbindung" is enabled exactly while the page "Eingaben" shows a person;
//   its key, a double-click on the name above the grid and that name's context menu open the
//   dialog for that person and otherwise nothing; a participant list's context menu opens it
//   for the entry under the mouse;
// - Ctrl+O hands one folder to the file manager and changes no record; nothing else opens a
//   folder;
// - no dialog, printer or document call happens once the window's destruction has begun;
// - renaming ("Umbenennen", by F2 in a list or its context menu) gives the person the new name
//   with everything the person had, in the same list, or, for a name the file cannot hold or
//   another person's in any letter case, one warning and no change; the same name or none
//   changes nothing;
// - closing the period ("Abrechnung abschließen", its button and Ctrl+T) keeps the period's
//   data file in the reports' folder; every data file kept there loads as a data file, none
//   goes, and none is overwritten unless the question whether to replace it was answered Yes
//   in that action. A close that happened starts the period that follows the one kept, with
//   its people, participation and accounts, no absent days, and of the amounts only the kept
//   period's lines marked "Jeden Monat", marked still; taking it back is a step of the history
//   as any other (the round trip below). The kept files are no part of the inputs: taking
//   steps back and doing them again leaves them as they are, and the checks above hold for
//   them throughout;
// - the dialog "Frühere Abrechnungen" (Ctrl+G) lists one row for every period kept in the
//   reports' folder (while it is open, clicks on the window go nowhere and keys go to the
//   dialog, as over a real window); its report (Enter in its list, its button and Alt+F, a
//   double-click on a row) goes to the document opener for the chosen month, or a message says
//   that it has none, and no other action opens a report. Taking the chosen month back (its
//   button and Alt+Z) asks once: after No the inputs, the history and the kept files are as they
//   were when the question came; after Yes the current month is kept first, as its data file
//   stood then, byte for byte, under the name the question gives, which held no file before or
//   held those bytes already; the inputs are those of the kept month read on their own
//   (MonatsDateiLesen), the data file reads back as them, and the step is the history's newest.
//   Taken back, the step gives the inputs as they were when the question came and the data file
//   byte for byte as it was kept; done again, the month again;
// - the marks of the lines ("Jeden Monat", Ctrl+M and the grid's context menu) stay with their
//   lines: after a key released in the grid the shown person's record holds the grid's marks;
// - every session ends by taking every step back and doing every one again (Rundreise): taken
//   back, the inputs are those of the window's start and the data file, once saved, holds what a
//   save of them writes, byte for byte; done again, the inputs and the file are those before;
//   the lists, the results and the notes show the inputs each time;
// - a close saves; the file then loads without a message and with the state that was saved
//   (the bank accounts included), and saving the loaded state again gives the same bytes.
//   While the data file is blocked (action Sperre, as a full disk would block it) writes fail,
//   the roster changes are taken back, and a close that the user ends anyway saves nothing.
class TZufallsFahrer {
public:
    TZufallsFahrer();
    ~TZufallsFahrer();
    TZufallsFahrer(const TZufallsFahrer&) = delete;
    TZufallsFahrer& operator=(const TZufallsFahrer&) = delete;

    // Runs the action and checks the window; an empty finding when everything holds. An action
    // the table does not know is a finding of its own ("Aktion").
    TBefund Ausfuehren(const TAktion& aktion);
    // Closes the window with the checks of every close; the last step of every run.
    TBefund Beenden();
    // A random action that suits the window as it stands: more keys while a cell is open, the
    // popup's keys while a popup is open, names to add while the roster is short.
    TAktion Erzeugen(TZufall& zufall) const;

    // The window as a line of text, for following a replay: the focus, the current person, the
    // grid, the lists, the absent days and the data file's size.
    QString Zustand() const;

    // How often what happened, for judging how far the runs reach: dialogs by kind, closes,
    // checks of the shortfalls with money involved, errors shown.
    const QMap<QString, qint64>& Zaehler() const { return m_zaehler; }

    // The names of the actions the table knows.
    static QStringList AktionsNamen();

private:
    // The actions in the dialog "Frühere Abrechnungen": its keys, mnemonics, buttons and rows.
    TAktion FruehereErzeugen(TZufall& zufall) const;
    struct TPersonStand {
        QStringList Ausgaben;
        QStringList Beschreibungen;
        int Fehltage = 0;
        QString IBAN;
        QString Kontoinhaber;
    };
    // What an action may change, taken before it runs.
    struct TSchnappschuss {
        // Which start of the window it was taken in (a new window may get the old one's address).
        int Start = 0;
        // The included person the label names; none when it names nobody.
        const TMiBeWoAusgaben* Gezeigt = nullptr;
        // The current person (m_akt).
        const TMiBeWoAusgaben* Akt = nullptr;
        QHash<const TMiBeWoAusgaben*, TPersonStand> Personen;
        // The roster.
        QStringList Namen;
        // The action's key was pressed in the grid or its open cell: its release there stores
        // the grid into the person then current.
        bool TasteImRaster = false;
        // The text of the command "Rückgängig": a close changes it to its own.
        QString Rueckgaengig;
        // The period, which a close keeps.
        TZeitraum Zeitraum;
        // The dialog "Frühere Abrechnungen" was open; the history's index.
        bool FruehereOffen = false;
        int Verlaufsstelle = 0;
    };
    // A month's taking back as the question found the window: the inputs and the data file, just
    // saved (empty when nothing was kept); the answer; the kept month asked for; the history's
    // index, where the step goes once done; and then the step and the inputs it gave.
    struct TZurueckholung {
        QString Frage;
        bool Ja = false;
        TEingabenStand Vorher;
        QByteArray Datei;
        QString Monatsdatei;
        const QUndoCommand* Schritt = nullptr;
        int Stelle = -1;
        TEingabenStand Nachher;
    };
    // What a close saved, to be found again after the next start.
    struct TGespeichert {
        QStringList Namen;
        QStringList Dabei;
        QStringList NichtDabei;
        QStringList Personen; // one line per person: name, absent days, readable amount lines
        QStringList Konten;   // one line per person: name, IBAN, holder
        QString Zeitraum;
    };

    using TAusfuehrung = TBefund (TZufallsFahrer::*)(const QString& argument);
    struct TEintrag {
        const char* Name;
        TAusfuehrung Ausfuehrung;
    };
    static const TEintrag Tabelle[];

    // The actions.
    TBefund Knopf(const QString& name);
    TBefund NameDazu(const QString& name);
    TBefund NameDazuAbbrechen(const QString&);
    TBefund NameLoeschen(const QString& antwort);
    TBefund EingabenLoeschen(const QString& antwort);
    TBefund Schliessen(const QString& antwort);
    TBefund Seite(const QString& index);
    TBefund Dabei(const QString& index);
    TBefund Nicht(const QString& index);
    TBefund Zelle(const QString& spalteZeile);
    TBefund Doppelklick(const QString& spalteZeile);
    TBefund Fehltage(const QString&);
    TBefund Art(const QString&);
    TBefund Datum(const QString& wahlUndStelle);
    TBefund Kalender(const QString& wahl);
    TBefund Tag(const QString& tag);
    TBefund Taste(const QString& name);
    TBefund Zeichen(const QString& zeichen);
    TBefund Eingabe(const QString& text);
    TBefund Einfuegen(const QString& text);
    TBefund MenueEinfuegen(const QString& text);
    TBefund Sperre(const QString& an);
    TBefund Befehl(const QString& tasteUndAntwort);
    TBefund NameDoppelklick(const QString& antworten);
    TBefund Kontomenue(const QString& woUndAntworten);
    TBefund Umbenennen(const QString& argument);
    TBefund Abschliessen(const QString& antworten);
    TBefund Markenmenue(const QString& zeile);
    TBefund Kuerzel(const QString& tasteUndAntwort);
    TBefund Dialogknopf(const QString& nameUndAntwort);
    TBefund Monat(const QString& zeileUndArt);

    void Starten();
    // After the window has closed: the saved state loads again and saves to the same bytes.
    TBefund NachSchliessen();
    TBefund Abbauen();
    TBefund Laden(const TGespeichert& gespeichert);

    TSchnappschuss Aufnehmen() const;
    // The record of the person the label above the grid names, which must be included; none
    // when it names nobody (or somebody the household does not hold, which AktPersonPruefen
    // reports).
    const TMiBeWoAusgaben* Gezeigt() const;
    // The current person after an action: the one shown, else the one before while its record
    // is still there.
    void AktNachfuehren();
    static TPersonStand WieImRaster(const TPersonStand& stand);
    TGespeichert Stand() const;
    TBefund Pruefen(const TSchnappschuss& vorher, const TAktion& aktion) const;
    TBefund ListenPruefen() const;
    TBefund AktPersonPruefen(const TSchnappschuss& vorher, const TAktion& aktion) const;
    TBefund FehlbetraegePruefen() const;
    TBefund UebernahmePruefen() const;
    TBefund DruckknopfPruefen() const;
    TBefund ErgebnisPruefen() const;
    TBefund KontenPruefen(const TSchnappschuss& vorher) const;
    TBefund KontenwegPruefen(const QStringList& gefragt) const;
    TBefund BankbefehlPruefen() const;
    TBefund OrdnerPruefen(const TSchnappschuss& vorher) const;
    TBefund HinweisePruefen() const;
    // The renaming of the running action, as the driver's own judgement of it says.
    TBefund UmbenennenPruefen(const TSchnappschuss& vorher) const;
    // The answers of the close's questions in the running action ("ja", "nein", one word each).
    void AbschlussVorgeben(const QString& antworten);
    // The data files kept in the reports' folder, by name.
    QMap<QString, QByteArray> AblageLesen() const;
    // The kept files after the action against those before it (m_abgelegt), and the period a
    // close began (`abgeschlossen`).
    TBefund AblagePruefen(const TSchnappschuss& vorher, const QMap<QString, QByteArray>& jetzt,
                          bool abgeschlossen) const;
    // The dialog "Frühere Abrechnungen" while it is open; none otherwise.
    TFruehereAbrechnungen* Fruehere() const;
    // A dialog over the window keeps its clicks and its commands' keys from it.
    static bool FensterGesperrt();
    // Closes the dialog as Escape does; the window then gets the keys back, as from a desktop.
    void FruehereSchliessen();
    void FensterAktivieren();
    const QUndoStack* Verlauf() const;
    // The question of taking a month back, as it comes through the dialog seam: the state then.
    void FrageGesehen(const QString& text, bool antwort);
    // The dialog's rows against the files of the folder, when it has just opened.
    TBefund FruehereListePruefen(bool offenVorher) const;
    // The reports opened in the running action, against what the action must open.
    TBefund BerichtPruefen(bool offenVorher) const;
    // The month taken back, or nothing changed after No (the question of the running action).
    TBefund ZurueckholenPruefen(const QMap<QString, QByteArray>& jetzt);
    TBefund ZurueckholungPruefen(const TZurueckholung& frage,
                                 const QMap<QString, QByteArray>& jetzt);
    // A step of a month taken back, taken back or done again by the running action.
    TBefund ZurueckSchrittPruefen(int stelleVorher);
    // Every step taken back, then every one done again (the end of a session).
    TBefund Rundreise();
    // The checks of what the window shows, without an action before them.
    TBefund AnzeigePruefen() const;
    // Waits until the data file holds the bytes, as the save as you go brings them.
    bool DateiWarten(const QByteArray& bytes) const;

    // The grid as the paste of the text at its current cell must leave it, and the messages it
    // must give; none when the text is no block or the grid takes no paste.
    struct TBlockErwartung {
        QStringList Betraege;
        QStringList Beschreibungen;
        // The line numbers (from 1) the message names; no message without them.
        QList<int> Abgelehnt;
        // Characters of the block became blanks: a message of its own when none is refused.
        bool Ersetzt = false;
    };
    std::optional<TBlockErwartung> BlockErwarten(const QString& text) const;
    // Compares the grid, the record and the messages with what the paste must have given.
    TBefund BlockPruefen(const TBlockErwartung& erwartet) const;
    // The answers the dialog "Bankverbindung" gets in this action.
    void KontenVorgeben(const QString& antworten);
    // The person the command "Bankverbindung" is for: the one the page "Eingaben" shows;
    // empty when that page is not shown or shows nobody.
    QString BankPerson() const;
    // The context menu of the control at the place, as the right mouse button asks for it, and
    // its entry (the first unless told) chosen with the mouse.
    void KontextmenueWaehlen(QWidget* ziel, QPoint stelle, int eintrag = 0);

    // A click with the mouse, as the user makes it: nothing on a control that is hidden or
    // disabled; an open popup closes first, as a click beside it closes it.
    bool Klicken(QWidget* ziel, QPoint stelle, bool doppelt = false);
    void PopupSchliessen();
    static QWidget* Tastenziel(QWidget* fenster);
    // Item views search their entries as letters are typed, continuing the search while keys
    // follow quickly; a pause before each typed key starts every search afresh, so that a run
    // replays alike.
    static void SuchePausieren(QWidget* ziel);
    void Weiter();

    std::unique_ptr<TFensterProbe> m_probe;
    mutable QMap<QString, qint64> m_zaehler;
    // The data file cannot be written (Sperre): the close may end without saving.
    bool m_gesperrt = false;
    // How often a window was started, to tell a new window from the one before.
    int m_starts = 0;
    // The answers the dialog "Bankverbindung" gets in the running action.
    QList<std::optional<TBankdaten>> m_kontoAntworten;
    // For whom the running action must open the dialog "Bankverbindung": the name, or the empty
    // text when it must open nothing; not set when the action's way there is not judged (a key
    // that an open popup takes, an action of another kind).
    std::optional<QString> m_kontoFuer;
    // Whether the running action must hand the folder of the reports to the file manager; not
    // set when a popup takes the key.
    std::optional<bool> m_ordnerErwartet;
    // Before the running action the grid's open amount cell held a sign alone.
    bool m_vorzeichenOffen = false;
    // The record the window's grid belongs to, as far as the driver can tell from outside: the
    // person shown last, while the record lasts (AktNachfuehren).
    const TMiBeWoAusgaben* m_akt = nullptr;
    // Its name, and whether the inputs were replaced as a whole since (new records, the window's
    // current person the one of that name).
    QString m_aktName;
    bool m_allesErsetzt = false;
    // The running action took a step back or did one again: the records then change as that
    // step says, which the checks of the other actions' ways do not know.
    bool m_verlaufLief = false;
    // The inputs when the window started, and what a save of them writes into the file as it
    // was then: what taking every step back must give (Rundreise).
    TEingabenStand m_anfang;
    QByteArray m_anfangsDatei;
    // The new name the running action's rename dialog got, for whom, in which list.
    struct TUmbenennung {
        QString Alt;
        QString Neu;
        bool Dabei = true;
    };
    std::optional<TUmbenennung> m_umbenennung;
    // The answers the close's questions get in the running action, in their order.
    QList<bool> m_abschlussAntworten;
    // The data files kept in the reports' folder after the last action, by name.
    QMap<QString, QByteArray> m_abgelegt;
    // Passes the dialogs on to the probe's scripted ones and shows the driver the question of
    // taking a month back (FrageGesehen).
    std::unique_ptr<TDialoge> m_zeuge;
    // The question of the running action; the months taken back whose steps are in the history.
    std::optional<TZurueckholung> m_frage;
    QList<TZurueckholung> m_zurueckgeholt;
    // The name the running action's taking back kept the current month under, for AblagePruefen.
    QString m_zurueckAbgelegt;
    // Whether the running action must open the chosen month's report; not set when the action
    // does not ask for one.
    std::optional<bool> m_berichtErwartet;
};

// Plays the list in a new driver, from an empty data folder, and closes at the end; the first
// finding, or an empty one.
TBefund Abspielen(const QList<TAktion>& aktionen);

// Delta debugging: the shortest list it finds, by removing parts and then single actions, for
// which `faellt` still holds.
QList<TAktion> Kuerzen(const QList<TAktion>& aktionen,
                       const std::function<bool(const QList<TAktion>&)>& faellt,
                       const std::function<void(const QString&)>& melden = {});

// A random run: sessions of `sitzungsLaenge` actions, each from an empty data folder and ending
// with a close, until `aktionen` actions have run or `sekunden` have passed (0: no limit). A
// finding stops the run and is cut down in this process; a leak ("Leck") is not, since only a
// process of its own shows it again.
struct TLauf {
    quint64 Samen = 0;
    qint64 Aktionen = 0;
    double Sekunden = 0;
    int SitzungsLaenge = 300;
    // When set, the actions of the running session are written there as they run, so that a
    // crash leaves them behind.
    QString Protokoll;
    std::function<void(const QString&)> Melden;
};

struct TLaufErgebnis {
    qint64 Aktionen = 0;
    QMap<QString, qint64> Zaehler;
    int Sitzungen = 0;
    double Sekunden = 0;
    TBefund Befund;
    quint64 SitzungsSamen = 0;
    // The session up to the finding, and cut down as far as it goes.
    QList<TAktion> Folge;
    QList<TAktion> Gekuerzt;
};

TLaufErgebnis Laufen(const TLauf& lauf);

// Under the address sanitizer: memory that nothing refers to any more, reported by the leak
// sanitizer as it is found. Always false in other builds.
bool LeckGefunden();

// The seed of session `nummer` of a run.
quint64 SitzungsSamen(quint64 samen, int nummer);

// Quietens the warnings QTest prints for events that no widget takes (a key on a control that
// has no use for it): such keys are part of random use. Other messages go on to the handler
// that was installed before.
void TestWarnungenDaempfen();
