// The amount grid and the absent days of the shown person, and clearing all inputs.
#include "DURavaduvoreForm.h"

#include "Datum.h"
#include "DatumsWahl.h"
#include "Dialoge.h"
#include "Fehler.h"
#include "StringGrid.h"
#include "Tasten.h"
#include "Uhr.h"
#include "WGAusgaben.h"
#include "Windows1252.h"
#include "Zahlenlesen.h"
#include "Zahlentext.h"

#include <QLineEdit>

namespace {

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
    const bool letzteGefuellt = !SGrdWerte->Cells(0, letzte).isEmpty();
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
        if (zeile == letzte && !letzteGefuellt) {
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
    if (taste == Taste::Entf)
        ZeileLoeschen();
    if (!EingabeFehler && AktPerson)
        PersonUebernehmen();
}

void TDURavaduvoreForm::ZeileLoeschen()
{
    const int letzte = SGrdWerte->RowCount() - 1;
    for (int zeile = SGrdWerte->Row(); zeile < letzte; ++zeile) {
        for (int spalte = 0; spalte < 2; ++spalte)
            SGrdWerte->SetCells(spalte, zeile, SGrdWerte->Cells(spalte, zeile + 1));
    }
    SGrdWerte->SetCells(0, letzte, QString());
    SGrdWerte->SetCells(1, letzte, QString());
    SGrdWerte->SetRowCount(letzte);
}

// The record, its sum, the shown sum and the results follow the grid.
void TDURavaduvoreForm::PersonUebernehmen()
{
    double summe = 0;
    for (int zeile = 0; zeile < SGrdWerte->RowCount(); ++zeile) {
        const QString betrag = SGrdWerte->Cells(0, zeile);
        if (betrag.isEmpty())
            continue;
        if (const auto wert = BetragAnnehmen(betrag, m_umgebung.Locale))
            summe = ZurSummeAddieren(summe, *wert);
        else
            EingabeFehler = true;
    }
    AktPerson->Summe = summe;
    AktPerson->Ausgaben = SGrdWerte->Spalte(0);
    AktPerson->Beschreibungen = SGrdWerte->Spalte(1);
    RasterStandMerken();
    EditSummeAusgaben->setText(ZahlText(AktPerson->Summe, m_umgebung.Locale));
    Berechnen();
}

// A change the user made that the grid holds but the record does not yet (a paste with the mouse
// alone) is taken over as a key release would. Editors opened and closed without a change, by
// the user or by the program, change nothing here.
void TDURavaduvoreForm::RasterUebernehmen()
{
    if (AktPerson && !EingabeFehler && RasterGeaendert())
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
    if (!bereinigt.isEmpty() && SGrdWerte->Col() == 0 && !BetragAnnehmen(bereinigt, locale)) {
        // What was typed or pasted goes again, exactly that, with one message; the amount is
        // then as it was before. Only when there is no change to take back (the final text of
        // a closing editor) the last character goes.
        if (!SGrdWerte->AenderungZuruecknehmen()) {
            const QString zelle = SGrdWerte->Cells(spalte, zeile);
            if (!zelle.isEmpty())
                SGrdWerte->SetCells(spalte, zeile, zelle.chopped(1));
        }
        const QString bleibt = SGrdWerte->Cells(spalte, zeile);
        EingabeFehler = !bleibt.isEmpty() && !BetragAnnehmen(bleibt, locale);
        // An amount too large is refused as one that does not read, with its own message.
        throw TFehler(BetragLesen(bereinigt, locale) ? ZuGross : NurZahlen);
    }
    if (verboten >= 0) {
        SGrdWerte->SetCells(spalte, zeile, bereinigt);
        m_umgebung.Dialoge->Nachricht(ZeichenVerboten(text, verboten));
    }
}

void TDURavaduvoreForm::EditFehltageChange()
{
    // An empty field, and a sign that a number has yet to follow, leave the record as it is.
    const QString text = EditFehltage->text();
    if (text.isEmpty() || text.trimmed() == QLatin1String("-") ||
        text.trimmed() == QLatin1String("+"))
        return;
    const auto fehltage = GanzzahlLesen(text);
    if (!fehltage) {
        EditFehltage->setText(QString());
        throw TFehler(NurGanzeZahlen);
    }
    // With nobody shown there is no record to write into, also not the excluded person who
    // stays current while nobody is included; the results are still renewed.
    if (TMiBeWoAusgaben* person = GezeigtePerson())
        person->Fehltage = *fehltage;
    Berechnen();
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

void TDURavaduvoreForm::EingabenLoeschen()
{
    for (int i = 0; i < PersonenAusgaben->Count(); ++i) {
        TMiBeWoAusgaben* person = PersonenAusgaben->Items(i);
        person->Ausgaben.clear();
        person->Fehltage = 0;
        person->Fehlbetrag = 0;
        person->Summe = 0;
        person->Sollte = 0;
    }
    LeereEingabenZeigen();
    const QDateTime jetzt = m_umgebung.Uhr->Jetzt();
    DateTimePicker->SetzeDatum(jetzt.date());
    DateTimePickerBis->SetzeDatum(jetzt.date());
    LetztesVon = WertVonZeitpunkt(jetzt);
    // The caption names the period the window now shows.
    setWindowTitle(ZeitraumText(Zeitraum(), m_umgebung.Locale));
    Berechnen();
}

// One empty row in the grid, no absent days and no sum. Setting the absent days runs their
// change handler, which recomputes. The emptied grid is the program's doing, not the user's:
// the close stores it into nobody.
void TDURavaduvoreForm::LeereEingabenZeigen()
{
    SGrdWerte->SpalteLeeren(0);
    SGrdWerte->SpalteLeeren(1);
    SGrdWerte->SetRowCount(0);
    RasterStandMerken();
    EditFehltage->setText(QStringLiteral("0"));
    EditSummeAusgaben->setText(QStringLiteral("0"));
}
