#pragma once

#include "Geldwechsel.h"
#include "Umgebung.h"
#include "Version.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <future>
#include <memory>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPoint;
class QKeyEvent;
class QTabWidget;
class QTextEdit;
class QTimer;
class QToolButton;
class QUndoStack;
class TAuswahlBox;
class TDateiSperre;
class TDatenDatei;
class TDatumsWahl;
class TEingaben;
class TJahresuebersichtDialog;
class TFruehereAbrechnungen;
class TMiBeWoAusgaben;
class TSchritt;
class TSortierteListe;
class TStringGrid;
struct TAenderung;
struct TBankdaten;
struct TZeilen;
struct TZeitraum;
enum class TZeilenAenderung;
struct TBericht;
struct TErgebnisZeile;

// The program's one window: the page "Eingaben" with the period, the participants and the shown
// person's amounts, the page "Ergebnisse" with the settlement, and the button bar. It owns the
// month's inputs (TEingaben) and shows them: every handler turns the user's action into an
// operation of the inputs, and one reaction to their changes (Eingabenanzeige.cpp) brings the
// controls up to date and computes. Creating the window loads the data file and shows the
// window, closing it saves. Tests read the inputs through Eingaben() and the controls by their
// names (objectName); the state is the window's own.
// Its handlers are spread over files by subject, listed with what each holds in
// ui/fenster/CMakeLists.txt; the member functions below are grouped by those files, private
// helpers included. The handlers read as the steps they take; the computation, the data file and
// the roster changes they call live in core/ and storage/, and what several handlers show alike
// is one operation here (PersonAnzeigen, NiemandZeigen, LeereEingabenZeigen, DruckknopfSetzen,
// Beschriften).
class TDURavaduvoreForm : public QWidget {
    Q_OBJECT

    // The member functions under the file that defines each, in the list's order; the state,
    // the controls and the commands follow them.

    // Lebenslauf.cpp
public:
    explicit TDURavaduvoreForm(const TUmgebung& umgebung, QWidget* parent = nullptr);
    ~TDURavaduvoreForm() override;

    // The roster section was broken at start-up: the message has been shown and the program
    // must end without saving.
    bool StartFehlgeschlagen() const { return m_startFehlgeschlagen; }
    // The month's inputs as the window holds them.
    const TEingaben& Eingaben() const { return *m_eingaben; }

    void FormCreate();
    void FormShow();
    void FormClose();
    // The desktop session ends (logout, shutdown, a terminate signal): saves exactly as the
    // close does, without showing anything. Returns the error's message when the save failed
    // (the previous file then stays whole), else the empty text. After a failed start-up
    // nothing is saved.
    QString SitzungSpeichern();
    // The save at the session's end failed and the user may be asked: shows the error and the
    // close's question. True when the program may end without the changes.
    bool OhneSpeichernBeenden(const QString& fehler);
    void SpdBtnCloseClick();
    void SpdBtnHelpClick();

Q_SIGNALS:
    // The window's first picture is on the screen: what the start-up left until then follows.
    void ErstesBildGezeigt();

protected:
    void showEvent(QShowEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    // The first activation tells a screen reader of the warning line (SchreibWarnungMelden).
    void changeEvent(QEvent* ereignis) override;

private:
    // The data file of the program's folder or, for the installed program, the user's.
    QString DatenDateiPfad() const;
    // Runs a handler through the error guard.
    template <class F> void Behandeln(F&& handler);
    // The handler as a control's event callback, run through Behandeln.
    template <class... A> auto Behandler(void (TDURavaduvoreForm::*handler)(A...));
    // Runs a command's handler through the error guard.
    void BefehlAusfuehren(void (TDURavaduvoreForm::*handler)());
    void Verbinden();
    // The steps of the start-up (FormCreate). The month's inputs, empty, and the data file
    // object.
    void ZustandAnlegen();
    // The panel "Quendal 1.2.1" names the data file in its tool tip and its description.
    void DatenDateiNennen();
    // Waits for the data file's lock; false when another window holds it, after the message.
    bool SperreAbwarten();
    // The period, the roster and the records from the data file into the inputs; a broken
    // roster section ends the start-up after its message.
    void DatenEinlesen();
    // A start-up that cannot go on: the message is shown and the program ends without saving.
    void StartAbbrechen(const QString& meldung);
    // The warning line in the button bar, shown while the start finds that the data file cannot
    // be written; a screen reader says it as it appears.
    void SchreibWarnungZeigen();
    // The line with the reason, its whole sentence in the tool tip and for the screen reader.
    void WarnzeileZeigen(const QString& grund, const QString& ganz);
    // Tells assistive technology of the warning line once the window is active.
    void SchreibWarnungMelden();
    // The one message of what the load could not read, and where the file as it was is kept.
    void LadeBefundMelden();
    void Zentrieren();
    // What the window's first picture does not need, made once the picture is on the screen.
    void NachErstemBild();

    // Zwischenspeichern.cpp
private:
    // A change of the inputs is saved soon after (SpeicherVerzug), all changes up to then in one
    // save.
    void SpeichernVormerken();
    // The save as you go: the warning line shows a failed one once, and goes when a save works
    // again; a failed one is tried again.
    void ZwischenSpeichern();

    // Fensteraufbau.cpp
public:
    // Page switch by the user.
    void PageControlChange();
    // The commands "Nächste Seite" and "Vorige Seite": the other page, as a click on its tab
    // shows it (PageControlChange follows).
    void NaechsteSeiteZeigen();
    void VorigeSeiteZeigen();

private:
    // The controls, page by page, then the button bar.
    void Aufbauen();
    void EingabenAufbauen();
    void ZeitraumUndTeilnehmerAufbauen(QWidget* links);
    void PersonAufbauen(QWidget* rechts);
    void ErgebnisseAufbauen();
    void KnopfleisteAufbauen();
    // The keyboard's order of the controls made so far.
    void TabReihenfolgeSetzen();
    // The label shows the text and takes its width.
    static void Beschriften(QLabel* label, const QString& text);

    // Befehle.cpp
private:
    // Every command as an action with its text, key, pictures and handler, shown by its button.
    void BefehleAnlegen();
    // Enables the print command exactly while the page "Ergebnisse" is shown and at least two
    // people are included.
    void DruckknopfSetzen();
    // Enables the commands that change inputs, and the arrows that live on the page "Eingaben",
    // exactly while that page is shown.
    void EingabeBefehleSetzen();
    // Enables the commands "Bankverbindung" and "Jeden Monat" exactly while the page "Eingaben"
    // shows a person.
    void BankBefehlSetzen();
    // Enables the command "Abrechnung abschließen" exactly while the roster holds a name.
    void AbschlussBefehlSetzen();
    // The commands of the two arrows: the clicks' handlers, for the entry the list shows marked.
    void AktNameDazuBefehl();
    void AktNameRausBefehl();

    // Benennung.cpp
private:
    // Every control a user reaches named as a screen reader says it; the page "Ergebnisse"'s
    // when it is made.
    void Benennen();
    void ErgebnisseBenennen();

    // Zeitraumwahl.cpp
public:
    void CBoxArtChange();
    void DateTimePickerChange(const TDatumsWahl* sender);

private:
    // The items of the period choice.
    void ZeitraumWahlFuellen();
    // The period of the inputs in the choice, the labels, the pickers and the caption.
    void ZeitraumZeigen();
    // The period the rules gave becomes the inputs' as a step, and is shown.
    void ZeitraumUebernehmen(const TZeitraum& zeitraum);

    // Ergebnisanzeige.cpp
public:
    // The settlement, shown in the result controls.
    void Berechnen();

private:
    // The page "Ergebnisse" made, named and filled, when it is first needed: once the window's
    // first picture is on the screen, or before, when the page is shown or the report copies it.
    void ErgebnisseBereitstellen();
    // Everything the page "Ergebnisse" shows of the last settlement (m_ergebnis).
    void ErgebnisseZeigen();
    // The heading row of the result table.
    void ErgebnisKopfSchreiben();
    // The rows of the result table below its heading; no rows leave one empty row.
    void TabelleFuellen(const std::vector<TErgebnisZeile>& zeilen);
    // How the share and the shortfall of the result table's row come about (PersonErklaeren),
    // the row's tool tip and what a screen reader says with its cells; empty for the empty row.
    QString ErklaerungsZeile(int zeile) const;
    // Absent days below 0 or beyond the days of the period, which the settlement takes as they
    // are: every included person's on the page "Ergebnisse", the shown person's at the field.
    void FehltageWarnen(int tageImZeitraum);
    void FehltageFeldWarnen(int tageImZeitraum);

    // Teilnehmer.cpp
public:
    void PersonAnzeigen(int index);
    void LBoxDabeiNamenClick();
    void SpdBtnAktNameRausClick();
    void SpdBtnAktNameDazuClick();
    void SpdBtnNamenDazuClick();
    void SpdBtnNamenLoeschenClick();
    // The command "Umbenennen": the entry the list with the focus shows marked (as the arrows
    // take it), or the included list's selected one.
    void UmbenennenBefehl();

private:
    // The selected entry of that list renamed (the context menus).
    void DabeiUmbenennen();
    void NichtDabeiUmbenennen();
    // Asks for the new name of the person and renames the person, as adding a name checks it.
    void PersonUmbenennen(const QString& alt);
    // Shows the first included person at start-up, or nobody.
    void ErstePersonZeigen();
    // Nobody is shown: the label says so and the grid takes no input. The grid, the fields and
    // AktPerson are left as they are.
    void NiemandZeigen();
    // The record of AktPerson; none when there is no current person.
    const TMiBeWoAusgaben* AktDatensatz() const;
    // The person whose inputs the page shows: AktPerson while it is included. After the last
    // included person was excluded it stays AktPerson, but nobody is shown.
    const TMiBeWoAusgaben* GezeigtePerson() const;
    // LblAusgabenFuer shows the text, cut short with "…" where it would run past the grid's
    // right edge; the tool tip and the accessible name keep it whole.
    void NameBeschriften(const QString& text);

    // Betragsraster.cpp
public:
    void SGrdWerteKeyDown(quint16& taste);
    void SGrdWerteKeyUp(quint16& taste);
    void SGrdWerteKeyPress(QChar& zeichen);
    void SGrdWerteSetEditText(int spalte, int zeile, const QString& text);
    void EditFehltageChange();
    void EditFehltageExit();
    void SpdBtnLoeschenClick();
    void EingabenLoeschen();
    // Takes the grid into the current person's record where the user changed it since it was
    // last stored or shown, as a key release in the grid does; before anything reads the
    // records as the user left them (the close's save).
    void RasterUebernehmen();
    // A block pasted into the grid from its cell on (TStringGrid::OnZellenEinfuegen).
    void SGrdWerteZellenEinfuegen(int spalte, int zeile, const QList<QStringList>& zeilen);
    // The entries of the context menu of a cell in row `zeile` (TStringGrid::OnKontextMenue).
    void SGrdWerteKontextMenue(QMenu& menue, int zeile);
    // The command "Jeden Monat": the mark of the current row set, or taken off.
    void JedenMonatBefehl();

private:
    // The amount grid's column widths.
    void RasterSpaltenSetzen();
    void ZeileLoeschen();
    // The record, its sum, the shown sum and the results follow the grid (a key release), as a
    // step of the history (typing, or the `art` given), unless the grid shows the record as it
    // is.
    void PersonUebernehmen();
    void PersonUebernehmen(TZeilenAenderung art);
    // The grid goes into the current person's record, the sum as it is unless the lines
    // changed, a cell still open closed first (PersonAnzeigen before another person is shown,
    // the handlers before a change of another kind).
    void RasterSpeichern();
    // The lines go into the current person's record as a step, where they show something else.
    void ZeilenSpeichern(const TZeilen& zeilen, TZeilenAenderung art);
    // Notes the grid as the current person's stored state, or tells whether it differs.
    void RasterStandMerken();
    bool RasterGeaendert() const;
    // The grid with one empty row, absent days and sum 0.
    void LeereEingabenZeigen();
    // The grid shows the person's amount lines: one row each, one empty row for none.
    void RasterZeigen(const TMiBeWoAusgaben& person);
    // Whether the grid shows exactly that.
    bool RasterZeigt(const TMiBeWoAusgaben& person) const;
    // The note below the grid on its rows that have a description and no amount, which the
    // data file cannot keep.
    void ZeilenOhneBetragZeigen();
    // Row `zeile` of the grid comes every month, or no longer, as a step of its own.
    void JedenMonatSetzen(int zeile, bool wiederkehrend);

    // Eingabenanzeige.cpp
private:
    // The reaction to every change of the inputs: the participant lists, the current person's
    // grid and fields, the period and the caption show what changed, then the settlement is
    // computed (BerechnenAnstossen).
    void EingabenGeaendert(const TAenderung& aenderung);
    // A renamed person in the lists and, when current, in the label.
    void UmbenanntZeigen(const QString& alt, const QString& neu);
    // The lines of the current person: in the grid where it shows others, and the sum.
    void PersonZeilenZeigen();
    // The current person's absent days in the field, when the field reads another number.
    void FehltageZeigen(const TMiBeWoAusgaben& person);
    // Every input of the current person after all of them changed, or the empty grid and
    // fields without one.
    void EingabenZeigen();
    // The lists, the period and the current person after the inputs were replaced as a whole.
    void AllesZeigen();
    // Computes now, or at the end of the handler that runs: one computation for one action.
    void BerechnenAnstossen();

    // Verlauf.cpp
public:
    // The commands "Rückgängig" and "Wiederholen": the last step of the history taken back, the
    // one taken back last done again; the window then shows what came back.
    void RueckgaengigBefehl();
    void WiederholenBefehl();

private:
    // The step goes into the history, done by it unless it was done already. It may join the
    // step before it (TSchritt).
    void Aendern(std::unique_ptr<TSchritt> schritt);
    // Each edit of a cell, a field or a date is a step of its own: a new one begins.
    void BearbeitungBeenden()
    {
        ++m_bearbeitung;
        ++m_rasterBearbeitung;
    }
    // The two commands name the step they take back or do again.
    void VerlaufBefehleSetzen();
    // What a step taken back or done again changed: the page "Eingaben", an included person
    // shown (the first one when the shown one went), and the person it concerns.
    void NachVerlauf(const QString& person);
    // Ctrl+Z (and the keys of "Wiederholen") in a field that has a change of its own to take
    // back are the field's: its undo, as in every text field. Without one they are the window's
    // commands: true when the key is left to them.
    bool VerlaufTasteAbgeben(QObject* objekt, QKeyEvent* taste) const;

    // Berichtdruck.cpp
public:
    void SpdBtnDruckenClick();
    void BerichtDrucken();
    // Without a printer: offers to save the report as a PDF file instead.
    void BerichtAlsPdfAnbieten();
    // Shows the folder of the kept reports in the desktop's file manager.
    void AblageOeffnen();

private:
    // The name the PDF file of the report is offered under: in the folder a report or an
    // overview was last saved to in this session, else in the user's documents folder.
    QString PdfVorschlag() const;
    // A PDF file of that name in the same folder.
    QString PdfVorschlag(const QString& datei) const;
    // Keeps the report printed or saved (`getan` says which) as a PDF file in the reports'
    // folder, unless `gespeichert` already is that file; a failure is shown as a warning.
    void BerichtAufbewahren(const TBericht& bericht, const QString& getan,
                            const QString& gespeichert);
    // The folder in which every report is kept.
    QString AblageOrdner() const;
    TBericht BerichtInhalt();
    QStringList GeldwechselZeilenWieGezeigt() const;

    // Jahresanzeige.cpp
public:
    // The command "Jahresübersicht": the window of the year's months, made when it is first
    // asked for, with the kept months read anew from the reports' folder.
    void JahresuebersichtZeigen();
    // Its buttons: the overview printed, or without a printer offered as a PDF file; saved as
    // a PDF file.
    void JahresuebersichtDrucken();
    void JahresuebersichtAlsPdfSpeichern();

private:
    // The open window follows the inputs: once for all the changes of one event.
    void JahresuebersichtNachfuehren();

    // FruehereMonate.cpp
public:
    // The command "Frühere Abrechnungen": the dialog of the months kept in the reports' folder.
    void FruehereAbrechnungenZeigen();
    // The report of the month chosen in that dialog, in the desktop's viewer.
    void FruehererBerichtOeffnen();
    // The month chosen in that dialog taken back into the window to correct it, as one step:
    // the current month is kept in the reports' folder first, under a name that replaces no
    // other file.
    void MonatZurueckholen();

    // Abschluss.cpp
public:
    void SpdBtnAbschliessenClick();
    // Keeps the settled period in the reports' folder, its data file and its report, and starts
    // the next one as one step; asks first, and before it replaces a period closed before.
    void AbrechnungAbschliessen();

    // Bankdaten.cpp
public:
    // The bank account of the shown person, in the dialog "Bankverbindung".
    void BankverbindungBearbeiten();
    void LblAusgabenFuerDblClick();
    // The context menus with the entry "Bankverbindung …", at `wo` in the control: for the shown
    // person; on a participant list for the entry under the mouse, which is chosen first as a
    // click chooses it.
    void LblAusgabenFuerContextPopup(const QPoint& wo);
    void TeilnehmerContextPopup(TSortierteListe* liste, const QPoint& wo);

protected:
    // The double-click on LblAusgabenFuer, which has no event of its own, and the keys of the
    // history in the fields (VerlaufTasteAbgeben).
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // The account of the person selected in ListBoxNichtNamen.
    void NichtDabeiKontoBearbeiten();
    // The dialog "Bankverbindung" for the person of that name, shown again with what was typed
    // until the input is right or the user cancels.
    void KontoBearbeiten(const QString& name);
    // Checks the input of the dialog and stores it into the person's record: the German message
    // of what is wrong, and nothing stored; or the empty text. An empty IBAN removes the account.
    QString KontoSpeichern(const QString& name, const TBankdaten& eingabe);
    // The context menu with the entry "Bankverbindung …", at `wo` in the control; the entry runs
    // the handler. A participant list's menu has the entry "Umbenennen …" too, which runs
    // `umbenennen`.
    void KontoMenueZeigen(QWidget* control, const QPoint& wo, void (TDURavaduvoreForm::*handler)(),
                          void (TDURavaduvoreForm::*umbenennen)() = nullptr);

private:
    // The state.
    QString ProgrammPfad;
    // The month's inputs: the period, the roster (NamenListe), the household
    // (PersonenAusgaben), GanzerMonat and LetztesVon.
    std::unique_ptr<TEingaben> m_eingaben;
    std::unique_ptr<TDatenDatei> DatenDatei;
    bool EingabeFehler = false;
    // The name of the current person, whose amount lines the grid holds and into whose record
    // it is stored; empty for none.
    QString AktPerson;

    // The controls the handlers use; tests find them by their names (objectName). The other
    // labels, the bevels and the panels are needed only while the window is built: they are its
    // children under their names and no members. The pages.
    QTabWidget* PageControl = nullptr;
    QWidget* TabSheetEingaben = nullptr;
    QWidget* TabSheetErgebnisse = nullptr;
    // Page "Eingaben", left strip.
    QLabel* Label8 = nullptr;
    TAuswahlBox* CBoxArt = nullptr;
    QLabel* LblMonat = nullptr;
    TDatumsWahl* DateTimePicker = nullptr;
    QLabel* LblBis = nullptr;
    TDatumsWahl* DateTimePickerBis = nullptr;
    TSortierteListe* LBoxDabeiNamen = nullptr;
    QToolButton* SpdBtnAktNameDazu = nullptr;
    QToolButton* SpdBtnAktNameRaus = nullptr;
    TSortierteListe* ListBoxNichtNamen = nullptr;
    // Page "Eingaben", the shown person.
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* LblAusgabenFuer = nullptr;
    // The grid's panel: the shown name stops at its right edge.
    QFrame* Panel1 = nullptr;
    TStringGrid* SGrdWerte = nullptr;
    QLineEdit* EditSummeAusgaben = nullptr;
    QLineEdit* EditFehltage = nullptr;
    QTextEdit* MemoInfo = nullptr;
    // Shown only while they have something to say: below the grid, the rows without an amount;
    // below the absent days, days outside the period.
    QLabel* LblZeilenOhneBetrag = nullptr;
    QLabel* LblFehltageWarnung = nullptr;
    // Page "Ergebnisse", none until it is made (ErgebnisseBereitstellen).
    TStringGrid* SgrdPlusMinus = nullptr;
    QPlainTextEdit* MemoGeld = nullptr;
    QLineEdit* EditTagessatz = nullptr;
    QLineEdit* EditGesamtSumme = nullptr;
    QLineEdit* EditGesamtFehltage = nullptr;
    QLineEdit* EditGesamtAnwesend = nullptr;
    QLineEdit* EditTageImZeitraum = nullptr;
    // Shown only while an included person's absent days lie outside the period.
    QLabel* LblFehltageErgebnisse = nullptr;
    // Button bar.
    QToolButton* SpdBtnClose = nullptr;
    QToolButton* SpdBtnLoeschen = nullptr;
    QToolButton* SpdBtnNamenDazu = nullptr;
    QToolButton* SpdBtnNamenLoeschen = nullptr;
    QToolButton* SpdBtnDrucken = nullptr;
    QToolButton* SpdBtnAbschliessen = nullptr;
    QToolButton* SpdBtnHelp = nullptr;
    // The warning that the data file cannot be written, hidden while it can.
    QLabel* LblSchreibWarnung = nullptr;
    // The commands the picture buttons show, named after their buttons (Befehle.cpp).
    QAction* BefehlAktNameDazu = nullptr;
    QAction* BefehlAktNameRaus = nullptr;
    QAction* BefehlClose = nullptr;
    QAction* BefehlLoeschen = nullptr;
    QAction* BefehlNamenDazu = nullptr;
    QAction* BefehlNamenLoeschen = nullptr;
    QAction* BefehlDrucken = nullptr;
    QAction* BefehlAbschliessen = nullptr;
    QAction* BefehlHelp = nullptr;
    // The commands without a button of their own (Befehle.cpp).
    QAction* BefehlBankverbindung = nullptr;
    QAction* BefehlJedenMonat = nullptr;
    QAction* BefehlAblageOeffnen = nullptr;
    QAction* BefehlJahresuebersicht = nullptr;
    QAction* BefehlNaechsteSeite = nullptr;
    QAction* BefehlVorigeSeite = nullptr;
    QAction* BefehlRueckgaengig = nullptr;
    QAction* BefehlWiederholen = nullptr;
    QAction* BefehlFruehereAbrechnungen = nullptr;
    // Acts in the two participant lists alone (F2, as a file manager renames).
    QAction* BefehlUmbenennen = nullptr;

    TUmgebung m_umgebung;
    // Held from before the data file is read until the window goes; taken beside the building of
    // the controls, with the answer of TDateiSperre::Nehmen.
    std::unique_ptr<TDateiSperre> m_sperre;
    std::future<QString> m_sperreGenommen;
    bool m_startFehlgeschlagen = false;
    bool m_abgebaut = false;
    // The grid's two columns as they were when they were last stored into the current person
    // or shown from it. What differs from them the user has changed since (a paste with the
    // mouse alone, which no key release has stored); the program's own moves change nothing.
    QStringList m_rasterStand[2];
    bool m_gezeigt = false;
    // The payments of the proposal the results page shows, for the report's transfer slips.
    std::vector<TZahlung> m_zahlungen;
    std::shared_ptr<const struct TAbrechnungsErgebnis> m_ergebnis; // the settlement shown, whole
    // The daily rate of its explanation (ErklaerterTagessatz), made when a row's line is first
    // asked for; null until then.
    mutable QString m_erklaerterTagessatz;
    // The folder of the PDF file last chosen for the report or the overview, for this session
    // only: there is no configuration besides the data file.
    QString m_pdfOrdner;
    bool m_gemalt = false;
    // The warning line is yet to be told to assistive technology.
    bool m_warnungMelden = false;
    // How deep handlers run inside each other, and whether the outermost one has a computation
    // to run when it ends (BerechnenAnstossen).
    int m_tiefe = 0;
    bool m_berechnenFaellig = false;
    // The history of the session's steps (Rueckgaengig.h).
    QUndoStack* m_verlauf = nullptr;
    // The window "Jahresübersicht" once it was asked for (a child of the window), and whether it
    // has a change of the inputs yet to show.
    TJahresuebersichtDialog* m_jahresuebersicht = nullptr;
    bool m_jahresuebersichtFaellig = false;
    // Runs from a change to its save (SpeichernVormerken).
    QTimer* m_speichern = nullptr;
    // The number of the edit running (BearbeitungBeenden): of a field or a date, which ends where
    // the focus goes on, and of the grid's cell, which ends where another cell or person is
    // shown, also when the focus went elsewhere with the cell open.
    int m_bearbeitung = 0;
    int m_rasterBearbeitung = 0;
    // The dialog "Frühere Abrechnungen" while it is open.
    QPointer<TFruehereAbrechnungen> m_fruehere;
    // The lines being stored come from the grid (ZeilenSpeichern), which shows them already.
    bool m_zeilenAusDemRaster = false;
};
