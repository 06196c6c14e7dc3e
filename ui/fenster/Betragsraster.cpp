// The amount grid and the absent days of the shown person, and clearing all inputs.
#include "DURavaduvoreForm.h"

#include "Datum.h"
#include "DatumsWahl.h"
#include "Dialoge.h"
#include "Eingaben.h"
#include "Fehler.h"
#include "Rueckgaengig.h"
#include "StringGrid.h"
#include "Tasten.h"
#include "Uhr.h"
#include "Windows1252.h"
#include "Zahlenlesen.h"
#include "Zahlentext.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

// Whether lines as the grid holds them, one entry per row, show the record as it is: one empty
// row for no lines, each description and mark in the row of its amount.
bool ZeigenDatensatz(const QStringList& ausgaben, const QStringList& beschreibungen,
                     const QList<bool>& marken, const TMiBeWoAusgaben& person)
{
    const qsizetype zeilen = person.Ausgaben.size();
    if (ausgaben.size() != std::max<qsizetype>(zeilen, 1) ||
        beschreibungen.size() != ausgaben.size())
        return false;
    for (qsizetype zeile = 0; zeile < ausgaben.size(); ++zeile) {
        if (IstWiederkehrend(marken, zeile) != IstWiederkehrend(person.Wiederkehrend, zeile))
            return false;
    }
    // Lines the record took from the grid are the grid's own.
    if (ausgaben == person.Ausgaben && beschreibungen == person.Beschreibungen)
        return true;
    for (qsizetype zeile = 0; zeile < ausgaben.size(); ++zeile) {
        if (ausgaben[zeile] != person.Ausgaben.value(zeile) ||
            beschreibungen[zeile] !=
                (zeile < zeilen ? person.Beschreibungen.value(zeile) : QString()))
            return false;
    }
    return true;
}

const QString CodeZeichenVerboten =
    QStringLiteral("Die Zeichen \"*\" und \"#\" sind hier verboten!");
const QString NurZahlen = QStringLiteral("Nur Zahlen und Dezimalkomma in dieser Liste erlaubt!");
const QString NurGanzeZahlen = QStringLiteral("Nur ganze Zahlen erlaubt bei den Fehltagen!");
const QString ZuGross =
    QStringLiteral("Beträge ab einer Billiarde (1E15) sind in dieser Liste nicht erlaubt!");

// "#" and "*" code the line breaks of the stored lists, and the data file holds only
// Windows-1252 text without control characters: such characters never enter a cell.
bool CodeZeichen(QChar zeichen)
{
    return zeichen == QLatin1Char('#') || zeichen == QLatin1Char('*');
}

bool Erlaubt(QChar zeichen)
{
    return !CodeZeichen(zeichen) && zeichen.category() != QChar::Other_Control &&
           ErstesFremdzeichen(QStringView(&zeichen, 1)) < 0;
}

// The message for the character at `index` of the text, which is not allowed.
QString ZeichenVerboten(const QString& text, qsizetype index)
{
    const QChar zeichen = text[index];
    if (CodeZeichen(zeichen))
        return CodeZeichenVerboten;
    if (zeichen.category() == QChar::Other_Control)
        return QStringLiteral("Zeilenumbrüche und Steuerzeichen sind hier verboten!");
    return QStringLiteral("Das Zeichen %1 kann nicht gespeichert werden und ist hier verboten!")
        .arg(ZeichenFuerMeldung(text, index));
}

// An amount cell that counts as nothing: empty, or a sign that a digit has yet to follow.
bool BetragFehlt(const QString& betrag)
{
    return betrag.isEmpty() || NurVorzeichen(betrag);
}

bool NurLeerzeichen(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar zeichen) { return zeichen == QLatin1Char(' '); });
}

// "2", "2 und 5", "2, 3 und 5".
QString Aufzaehlung(const QStringList& teile)
{
    if (teile.size() < 2)
        return teile.value(0);
    return teile.mid(0, teile.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" und ") +
           teile.last();
}

// The note on the grid's rows (numbered from 1) that have a description and no amount.
QString OhneBetragText(const QList<int>& zeilen)
{
    if (zeilen.isEmpty())
        return {};
    if (zeilen.size() == 1) {
        return QStringLiteral("Zeile %1 hat eine Beschreibung, aber keinen Betrag: sie wird nicht "
                              "gespeichert.")
            .arg(zeilen.first());
    }
    constexpr qsizetype Genannt = 4;
    QStringList nummern;
    for (qsizetype i = 0; i < std::min(zeilen.size(), Genannt); ++i)
        nummern.append(QString::number(zeilen[i]));
    if (zeilen.size() > Genannt)
        nummern.append(QStringLiteral("%1 weitere").arg(zeilen.size() - Genannt));
    return QStringLiteral("Die Zeilen %1 haben eine Beschreibung, aber keinen Betrag: sie werden "
                          "nicht gespeichert.")
        .arg(Aufzaehlung(nummern));
}

// A pasted text is checked as typed characters are: every character the data file cannot hold
// becomes a blank. The index of the first such character, or -1.
qsizetype UnspeicherbareZeichenErsetzen(QString& text)
{
    qsizetype erstesVerbotenes = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!Erlaubt(text[i])) {
            if (erstesVerbotenes < 0)
                erstesVerbotenes = i;
            text[i] = QLatin1Char(' ');
        }
    }
    return erstesVerbotenes;
}

} // namespace

// Narrow amounts, wide descriptions; set once the window is shown.
void TDURavaduvoreForm::RasterSpaltenSetzen()
{
    SGrdWerte->setColumnWidth(0, 50);
    SGrdWerte->setColumnWidth(1, 152);
}

void TDURavaduvoreForm::SGrdWerteKeyDown(quint16& taste)
{
    const int letzte = SGrdWerte->RowCount() - 1;
    const int zeile = SGrdWerte->Row();
    // A sign alone is no amount yet: no row is added after it.
    const bool letzteGefuellt = !BetragFehlt(SGrdWerte->Cells(0, letzte));
    switch (taste) {
    case Taste::Unten:
        if (!EingabeFehler && zeile == letzte && letzteGefuellt)
            SGrdWerte->SetRowCount(letzte + 2);
        break;
    case Taste::Enter:
        if (EingabeFehler)
            break;
        if (zeile < letzte) {
            SGrdWerte->SetRow(zeile + 1);
        } else if (letzteGefuellt) {
            SGrdWerte->SetRowCount(letzte + 2);
            SGrdWerte->SetRow(letzte + 1);
        }
        break;
    case Taste::Oben:
        // Only a row that holds nothing goes: a description typed into the last row stays.
        if (zeile == letzte && SGrdWerte->Cells(0, letzte).isEmpty() &&
            SGrdWerte->Cells(1, letzte).isEmpty()) {
            SGrdWerte->SetRowCount(letzte);
            SGrdWerte->SetRow(SGrdWerte->RowCount() - 1);
        }
        break;
    case Taste::Rechts:
        // While an amount is being typed, Right moves the caret; at the end of the amount it
        // goes on to the description of the same row. With no cell open the grid's own move
        // takes Right to the description column.
        if (SGrdWerte->EditorOffen() && SGrdWerte->Col() == 0 &&
            SGrdWerte->Editor()->cursorPosition() == SGrdWerte->Editor()->text().size())
            SGrdWerte->SetCol(1);
        break;
    default:
        break;
    }
}

void TDURavaduvoreForm::SGrdWerteKeyUp(quint16& taste)
{
    if (taste != Taste::Entf) {
        if (!EingabeFehler && AktDatensatz())
            PersonUebernehmen();
        return;
    }
    // A row deleted is a step of its own, not part of the typing around it.
    BearbeitungBeenden();
    ZeileLoeschen();
    if (!EingabeFehler && AktDatensatz())
        PersonUebernehmen(TZeilenAenderung::ZeileLoeschen);
    BearbeitungBeenden();
}

void TDURavaduvoreForm::ZeileLoeschen()
{
    const int letzte = SGrdWerte->RowCount() - 1;
    // The rows below move up with their marks: a line's mark goes where the line goes.
    for (int zeile = SGrdWerte->Row(); zeile < letzte; ++zeile) {
        for (int spalte = 0; spalte < 2; ++spalte)
            SGrdWerte->SetCells(spalte, zeile, SGrdWerte->Cells(spalte, zeile + 1));
        SGrdWerte->SetMarkiert(zeile, SGrdWerte->Markiert(zeile + 1));
    }
    SGrdWerte->SetCells(0, letzte, QString());
    SGrdWerte->SetCells(1, letzte, QString());
    SGrdWerte->SetMarkiert(letzte, false);
    SGrdWerte->SetRowCount(letzte);
}

void TDURavaduvoreForm::PersonUebernehmen()
{
    PersonUebernehmen(TZeilenAenderung::Tippen);
}

void TDURavaduvoreForm::PersonUebernehmen(TZeilenAenderung art)
{
    double summe = 0;
    for (int zeile = 0; zeile < SGrdWerte->RowCount(); ++zeile) {
        const QString betrag = SGrdWerte->Cells(0, zeile);
        if (BetragFehlt(betrag))
            continue;
        if (const auto wert = BetragAnnehmen(betrag, m_umgebung.Locale))
            summe = ZurSummeAddieren(summe, *wert);
        else
            EingabeFehler = true;
    }
    ZeilenSpeichern(TZeilen{SGrdWerte->Spalte(0), SGrdWerte->Spalte(1), summe, SGrdWerte->Marken()},
                    art);
    RasterStandMerken();
    ZeilenOhneBetragZeigen();
}

void TDURavaduvoreForm::RasterSpeichern()
{
    // A cell still open is judged now, while the person it belongs to is current (a sign alone
    // goes): what follows shows other lines, or none for input.
    SGrdWerte->EditorSchliessen();
    if (!AktDatensatz())
        return;
    // Lines that changed without a key release (a paste with the mouse alone) get their sum.
    const QStringList ausgaben = SGrdWerte->Spalte(0);
    ZeilenSpeichern(TZeilen{ausgaben, SGrdWerte->Spalte(1),
                            ZeilenSumme(ausgaben, m_umgebung.Locale), SGrdWerte->Marken()},
                    TZeilenAenderung::Tippen);
}

void TDURavaduvoreForm::ZeilenSpeichern(const TZeilen& zeilen, TZeilenAenderung art)
{
    const TMiBeWoAusgaben* person = AktDatensatz();
    // A grid that shows the record as it is changes nothing: the record keeps its lines (no
    // lines for one empty row) and the sum as it was formed, and there is no step to take back.
    if (ZeigenDatensatz(zeilen.Ausgaben, zeilen.Beschreibungen, zeilen.Wiederkehrend, *person))
        return;
    // The record takes the lines from the grid: the grid needs not be shown anew.
    const QScopedValueRollback<bool> ausDemRaster(m_zeilenAusDemRaster, true);
    // A sign alone that its closed cell dropped was no amount: the record follows without a step
    // of its own, or joins the typing it ends.
    const TZeilen vorher = ZeilenOhneVorzeichen(m_eingaben->Zeilen(AktPerson));
    const auto* oben =
        m_verlauf->index() > 0
            ? dynamic_cast<const TZeilenSchritt*>(m_verlauf->command(m_verlauf->index() - 1))
            : nullptr;
    if (ZeilenGleichGezeigt(vorher, zeilen) &&
        !(oben && art == TZeilenAenderung::Tippen &&
          oben->Verbindbar(AktPerson, m_rasterBearbeitung))) {
        m_eingaben->ZeilenSetzen(AktPerson, zeilen);
        return;
    }
    Aendern(std::make_unique<TZeilenSchritt>(*m_eingaben, AktPerson, vorher, zeilen,
                                             m_rasterBearbeitung, art));
}

// A change the user made that the grid holds but the record does not yet (a paste with the mouse
// alone) is taken over as a key release would. Editors opened and closed without a change, by
// the user or by the program, change nothing here.
void TDURavaduvoreForm::RasterUebernehmen()
{
    if (AktDatensatz() && !EingabeFehler && RasterGeaendert())
        PersonUebernehmen();
}

void TDURavaduvoreForm::RasterStandMerken()
{
    for (int spalte = 0; spalte < 2; ++spalte)
        m_rasterStand[spalte] = SGrdWerte->Spalte(spalte);
}

bool TDURavaduvoreForm::RasterGeaendert() const
{
    return SGrdWerte->Spalte(0) != m_rasterStand[0] || SGrdWerte->Spalte(1) != m_rasterStand[1];
}

void TDURavaduvoreForm::SGrdWerteKeyPress(QChar& zeichen)
{
    // Enter and Backspace arrive here too; they are the grid's.
    if (zeichen.unicode() < 32 || Erlaubt(zeichen))
        return;
    m_umgebung.Dialoge->Nachricht(ZeichenVerboten(QString(zeichen), 0));
    zeichen = QLatin1Char(' ');
}

void TDURavaduvoreForm::SGrdWerteSetEditText(int spalte, int zeile, const QString& text)
{
    EingabeFehler = false;
    QString bereinigt = text;
    const qsizetype verboten = UnspeicherbareZeichenErsetzen(bereinigt);
    const QLocale& locale = m_umgebung.Locale;
    // The amount column is judged by the cell reported, not by the current one: a description
    // whose editor closes as the user goes on to an amount is no amount. A sign alone is an
    // amount being typed: it stays while the cell is open, counting as nothing; a cell closed
    // on it holds no amount.
    const bool begonnen = SGrdWerte->EditorOffen() && NurVorzeichen(bereinigt);
    if (!bereinigt.isEmpty() && spalte == 0 && !begonnen && !BetragAnnehmen(bereinigt, locale)) {
        // What was typed or pasted goes again, exactly that, with one message; the amount is
        // then as it was before. Only when there is no change to take back (the final text of
        // a closing editor) the last character goes, and with a sign the blanks before it.
        if (!SGrdWerte->AenderungZuruecknehmen()) {
            QString zelle = SGrdWerte->Cells(spalte, zeile);
            if (!zelle.isEmpty())
                zelle.chop(1);
            if (NurLeerzeichen(zelle))
                zelle.clear();
            SGrdWerte->SetCells(spalte, zeile, zelle);
        }
        const QString bleibt = SGrdWerte->Cells(spalte, zeile);
        EingabeFehler = !BetragFehlt(bleibt) && !BetragAnnehmen(bleibt, locale);
        ZeilenOhneBetragZeigen();
        // An amount too large is refused as one that does not read, with its own message.
        throw TFehler(BetragLesen(bereinigt, locale) ? ZuGross : NurZahlen);
    }
    if (verboten >= 0)
        SGrdWerte->SetCells(spalte, zeile, bereinigt);
    ZeilenOhneBetragZeigen();
    if (verboten >= 0)
        m_umgebung.Dialoge->Nachricht(ZeichenVerboten(text, verboten));
}

void TDURavaduvoreForm::SGrdWerteZellenEinfuegen(int spalte, int zeile,
                                                 const QList<QStringList>& zeilen)
{
    // Line after line from the current row on, rows added as needed: in the amount column the
    // first field is the amount and the rest its description; in the description column the
    // line is the description. Lines that show nothing are left out; so is a line whose amount the
    // check refuses, and all of those are named in one message.
    const QLocale& locale = m_umgebung.Locale;
    QStringList abgelehnt;
    QString ersetzt;
    int ziel = zeile;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        QStringList felder = zeilen[i];
        if (felder.join(QString()).trimmed().isEmpty())
            continue;
        for (QString& feld : felder) {
            const QString vorher = feld;
            const qsizetype verboten = UnspeicherbareZeichenErsetzen(feld);
            if (verboten >= 0 && ersetzt.isEmpty())
                ersetzt = ZeichenVerboten(vorher, verboten);
        }
        const QString betrag = spalte == 0 ? felder.first() : QString();
        if (spalte == 0 && !BetragAnnehmen(betrag, locale)) {
            const QString zeilenText = QStringLiteral("Zeile %1").arg(i + 1);
            if (betrag.trimmed().isEmpty())
                abgelehnt.append(zeilenText + QStringLiteral(": kein Betrag"));
            else if (BetragLesen(betrag, locale))
                abgelehnt.append(zeilenText +
                                 QStringLiteral(": „%1“ ab einer Billiarde").arg(betrag));
            else
                abgelehnt.append(zeilenText + QStringLiteral(": „%1“").arg(betrag));
            continue;
        }
        if (ziel >= SGrdWerte->RowCount())
            SGrdWerte->SetRowCount(ziel + 1);
        // A pasted line is a line of its own: it does not come every month until marked so.
        SGrdWerte->SetMarkiert(ziel, false);
        if (spalte == 0) {
            SGrdWerte->SetCells(0, ziel, betrag);
            if (felder.size() > 1)
                SGrdWerte->SetCells(1, ziel, felder.mid(1).join(QLatin1Char(' ')));
        } else {
            SGrdWerte->SetCells(1, ziel, felder.join(QLatin1Char(' ')));
        }
        ++ziel;
    }
    // A paste is a change of cells, as a change report is, and a step of its own.
    EingabeFehler = false;
    BearbeitungBeenden();
    if (AktDatensatz())
        PersonUebernehmen(TZeilenAenderung::Einfuegen);
    else
        ZeilenOhneBetragZeigen();
    BearbeitungBeenden();
    if (!abgelehnt.isEmpty()) {
        constexpr qsizetype Genannt = 10;
        QStringList meldung = {NurZahlen + QStringLiteral(" Nicht eingefügt:")};
        meldung.append(abgelehnt.mid(0, Genannt));
        if (abgelehnt.size() > Genannt)
            meldung.append(QStringLiteral("und %1 weitere Zeilen").arg(abgelehnt.size() - Genannt));
        if (!ersetzt.isEmpty())
            meldung.append(ersetzt);
        throw TFehler(meldung.join(QLatin1Char('\n')));
    }
    if (!ersetzt.isEmpty())
        m_umgebung.Dialoge->Nachricht(ersetzt);
}

void TDURavaduvoreForm::EditFehltageChange()
{
    // An empty field, blanks alone and a sign that a number has yet to follow (" 3" and "-3"
    // are typed so) leave the record as it is.
    const QString text = EditFehltage->text();
    if (NurLeerzeichen(text) || NurVorzeichen(text))
        return;
    const auto fehltage = GanzzahlLesen(text);
    if (!fehltage) {
        EditFehltage->setText(QString());
        throw TFehler(NurGanzeZahlen);
    }
    // With nobody shown there is no record to write into, also not the excluded person who
    // stays current while nobody is included. The keys typed into the field are one step.
    if (const TMiBeWoAusgaben* person = GezeigtePerson(); person && person->Fehltage != *fehltage)
        Aendern(std::make_unique<TFehltageSchritt>(*m_eingaben, person->Name, person->Fehltage,
                                                   *fehltage, m_bearbeitung));
}

void TDURavaduvoreForm::EditFehltageExit()
{
    // While the field is edited, an empty text or a sign alone keeps the stored number; left
    // so, the field shows that number again, so that it never shows one number and counts
    // another.
    const TMiBeWoAusgaben* person = GezeigtePerson();
    if (person && !GanzzahlLesen(EditFehltage->text()))
        EditFehltage->setText(GanzzahlText(person->Fehltage));
}

void TDURavaduvoreForm::SpdBtnLoeschenClick()
{
    if (m_umgebung.Dialoge->Frage(QStringLiteral("Alle Eingaben löschen?"), TFrageKnoepfe::JaNein))
        EingabenLoeschen();
}

// Every record loses its amounts and absent days, both dates become today; the grid, the fields,
// the pickers and the caption follow (EingabenGeaendert).
void TDURavaduvoreForm::EingabenLoeschen()
{
    // What the grid holds goes into the record first: taking the clearing back brings it back.
    RasterSpeichern();
    Aendern(std::make_unique<TLoeschenSchritt>(*m_eingaben, m_umgebung.Uhr->Jetzt()));
}

// One empty row in the grid, no absent days and no sum. Setting the absent days runs their
// change handler, which recomputes. The emptied grid is the program's doing, not the user's:
// the close stores it into nobody.
void TDURavaduvoreForm::LeereEingabenZeigen()
{
    SGrdWerte->SpalteLeeren(0);
    SGrdWerte->SpalteLeeren(1);
    SGrdWerte->SetRowCount(0);
    SGrdWerte->SetMarken({});
    RasterStandMerken();
    ZeilenOhneBetragZeigen();
    EditFehltage->setText(QStringLiteral("0"));
    EditSummeAusgaben->setText(QStringLiteral("0"));
}

void TDURavaduvoreForm::RasterZeigen(const TMiBeWoAusgaben& person)
{
    SGrdWerte->SpalteLeeren(0);
    SGrdWerte->SpalteLeeren(1);
    const int zeilen = static_cast<int>(person.Ausgaben.size());
    if (zeilen > 0) {
        SGrdWerte->SetRowCount(zeilen);
        SGrdWerte->SpalteSetzen(0, person.Ausgaben);
        SGrdWerte->SpalteSetzen(1, person.Beschreibungen);
    }
    SGrdWerte->SetRowCount(zeilen);
    SGrdWerte->SetMarken(person.Wiederkehrend);
    RasterStandMerken();
    ZeilenOhneBetragZeigen();
}

bool TDURavaduvoreForm::RasterZeigt(const TMiBeWoAusgaben& person) const
{
    return ZeigenDatensatz(SGrdWerte->Spalte(0), SGrdWerte->Spalte(1), SGrdWerte->Marken(), person);
}

void TDURavaduvoreForm::SGrdWerteKontextMenue(QMenu& menue, int zeile)
{
    // The command's entry, checked where the row has the mark; it shows the command's key.
    QAction* eintrag =
        menue.addAction(BefehlJedenMonat->text() + QLatin1Char('\t') +
                        BefehlJedenMonat->shortcut().toString(QKeySequence::NativeText));
    eintrag->setObjectName(QStringLiteral("JedenMonatEintrag"));
    eintrag->setCheckable(true);
    eintrag->setChecked(SGrdWerte->Markiert(zeile));
    eintrag->setEnabled(BefehlJedenMonat->isEnabled());
    // The row is the current one (TStringGrid::OnKontextMenue): the command acts on it.
    connect(eintrag, &QAction::triggered, BefehlJedenMonat, &QAction::trigger);
}

void TDURavaduvoreForm::JedenMonatBefehl()
{
    const int zeile = SGrdWerte->Row();
    JedenMonatSetzen(zeile, !SGrdWerte->Markiert(zeile));
}

void TDURavaduvoreForm::JedenMonatSetzen(int zeile, bool wiederkehrend)
{
    if (!GezeigtePerson() || zeile < 0 || zeile >= SGrdWerte->RowCount())
        return;
    // What was typed is taken first, as a step of its own; an amount that does not read is no
    // line to mark until it is mended.
    SGrdWerte->EditorSchliessen();
    RasterUebernehmen();
    if (EingabeFehler || SGrdWerte->Markiert(zeile) == wiederkehrend)
        return;
    BearbeitungBeenden();
    SGrdWerte->SetMarkiert(zeile, wiederkehrend);
    PersonUebernehmen(TZeilenAenderung::JedenMonat);
    BearbeitungBeenden();
}

void TDURavaduvoreForm::ZeilenOhneBetragZeigen()
{
    QList<int> zeilen;
    for (int zeile = 0; zeile < SGrdWerte->RowCount(); ++zeile) {
        // A description that shows nothing is none.
        if (!SGrdWerte->Cells(1, zeile).trimmed().isEmpty() &&
            !BetragAnnehmen(SGrdWerte->Cells(0, zeile), m_umgebung.Locale))
            zeilen.append(zeile + 1);
    }
    const QString text = OhneBetragText(zeilen);
    if (text == LblZeilenOhneBetrag->text() && LblZeilenOhneBetrag->isHidden() == text.isEmpty())
        return;
    LblZeilenOhneBetrag->setText(text);
    // The note takes the grid's lowest rows, down to the panel's bottom edge; the grid gets them
    // back when it goes.
    const int breite = SGrdWerte->width();
    const int unten = Panel1->height();
    const int hoehe = text.isEmpty() ? 0 : LblZeilenOhneBetrag->heightForWidth(breite);
    LblZeilenOhneBetrag->setGeometry(SGrdWerte->x(), unten - hoehe, breite, hoehe);
    LblZeilenOhneBetrag->setVisible(!text.isEmpty());
    SGrdWerte->resize(breite, unten - SGrdWerte->y() - (text.isEmpty() ? 0 : hoehe + 2));
    // A screen reader says the grid's description when it changes while the grid has the focus.
    SGrdWerte->setAccessibleDescription(text);
}
