// The roster and the participants: who is shown, included, excluded, added and removed.
#include "DURavaduvoreForm.h"

#include "DatenDatei.h"
#include "Dialoge.h"
#include "Fehler.h"
#include "NamenAenderung.h"
#include "NamenListe.h"
#include "SortierteListe.h"
#include "StringGrid.h"
#include "WGAusgaben.h"
#include "Zahlentext.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString NameHinweis = QStringLiteral("Die untenstehenden Beträge gelten für diesen Namen");

} // namespace

void TDURavaduvoreForm::ErstePersonZeigen()
{
    if (LBoxDabeiNamen->Anzahl() == 0) {
        NiemandZeigen();
        return;
    }
    LBoxDabeiNamen->SetItemIndex(0);
    PersonAnzeigen(0);
}

void TDURavaduvoreForm::PersonAnzeigen(int index)
{
    if (LBoxDabeiNamen->Anzahl() == 0)
        return;
    // A cell still open is judged now, while the person it belongs to is current (a sign
    // alone goes).
    SGrdWerte->EditorSchliessen();
    // The grid belongs to the current person and is stored only into it.
    if (AktPerson) {
        AktPerson->Ausgaben = SGrdWerte->Spalte(0);
        AktPerson->Beschreibungen = SGrdWerte->Spalte(1);
    }
    SGrdWerte->SpalteLeeren(0);
    SGrdWerte->SpalteLeeren(1);
    const TMiBeWoAusgaben* vorher = AktPerson;
    AktPerson = PersonenAusgaben->FindeName(LBoxDabeiNamen->Eintrag(index));
    BankBefehlSetzen();
    if (!AktPerson)
        return;
    // An included person is shown: the grid takes input again. It was disabled when nobody
    // was left included; a name added since then is included but was not shown, and choosing
    // it must not leave its amounts out of reach.
    SGrdWerte->setEnabled(true);
    NameBeschriften(AktPerson->Name + QLatin1Char(':'));
    const int zeilen = static_cast<int>(AktPerson->Ausgaben.size());
    if (zeilen > 0) {
        SGrdWerte->SetRowCount(zeilen);
        SGrdWerte->SpalteSetzen(0, AktPerson->Ausgaben);
        SGrdWerte->SpalteSetzen(1, AktPerson->Beschreibungen);
    }
    SGrdWerte->SetRowCount(zeilen);
    // Another person's amounts are typed from the first amount on: the column the last person
    // was left in would take an amount for a description.
    if (AktPerson != vorher)
        SGrdWerte->SetCurrent(0, 0);
    RasterStandMerken();
    ZeilenOhneBetragZeigen();
    EditFehltage->setText(GanzzahlText(AktPerson->Fehltage));
    EditSummeAusgaben->setText(ZahlText(AktPerson->Summe, m_umgebung.Locale));
}

void TDURavaduvoreForm::NiemandZeigen()
{
    NameBeschriften(QStringLiteral("(niemand)"));
    SGrdWerte->setEnabled(false);
    BankBefehlSetzen();
}

TMiBeWoAusgaben* TDURavaduvoreForm::GezeigtePerson() const
{
    return AktPerson && LBoxDabeiNamen->Suchen(AktPerson->Name) >= 0 ? AktPerson : nullptr;
}

void TDURavaduvoreForm::NameBeschriften(const QString& text)
{
    // Up to the right edge of the grid below, where the fields of the panel end too.
    const int breite = Panel1->geometry().right() + 1 - LblAusgabenFuer->x();
    const QString gezeigt = LblAusgabenFuer->fontMetrics().elidedText(text, Qt::ElideRight, breite);
    Beschriften(LblAusgabenFuer, gezeigt);
    if (LblAusgabenFuer->width() > breite)
        LblAusgabenFuer->resize(breite, LblAusgabenFuer->height());
    LblAusgabenFuer->setToolTip(gezeigt == text ? NameHinweis
                                                : text + QLatin1Char('\n') + NameHinweis);
    LblAusgabenFuer->setAccessibleName(text);
}

void TDURavaduvoreForm::LBoxDabeiNamenClick()
{
    const int index = LBoxDabeiNamen->ItemIndex();
    if (index < 0)
        return;
    if (!AktPerson || AktPerson->Name != LBoxDabeiNamen->Eintrag(index))
        PersonAnzeigen(index);
}

void TDURavaduvoreForm::SpdBtnAktNameRausClick()
{
    const int index = LBoxDabeiNamen->ItemIndex();
    if (index < 0)
        return;
    const QString name = LBoxDabeiNamen->Eintrag(index);
    // The proposal looks at every record and relies on excluded people owing nothing.
    if (TMiBeWoAusgaben* person = PersonenAusgaben->FindeName(name))
        person->Fehlbetrag = 0;
    ListBoxNichtNamen->Hinzufuegen(name);
    LBoxDabeiNamen->Loeschen(index);
    if (LBoxDabeiNamen->Anzahl() > 0) {
        LBoxDabeiNamen->SetItemIndex(0);
        PersonAnzeigen(0);
    } else {
        // The grid keeps the excluded person's lines, and that person stays the current one.
        NiemandZeigen();
    }
    Berechnen();
}

void TDURavaduvoreForm::SpdBtnAktNameDazuClick()
{
    const int index = ListBoxNichtNamen->ItemIndex();
    if (index < 0)
        return;
    SGrdWerte->setEnabled(true);
    const QString name = ListBoxNichtNamen->Eintrag(index);
    LBoxDabeiNamen->Hinzufuegen(name);
    ListBoxNichtNamen->Loeschen(index);
    if (LBoxDabeiNamen->ItemIndex() < 0)
        LBoxDabeiNamen->SetItemIndex(LBoxDabeiNamen->Suchen(name));
    PersonAnzeigen(LBoxDabeiNamen->ItemIndex());
    Berechnen();
}

void TDURavaduvoreForm::SpdBtnNamenDazuClick()
{
    // Blanks at either end would not survive the data file.
    const QString name = NameBereinigen(m_umgebung.Dialoge->Eingabe(
        QStringLiteral("Neuen Namen eingeben"), QStringLiteral("Name"), QString()));
    if (name.isEmpty())
        return;
    TMiBeWoAusgaben* person = nullptr;
    try {
        person = NameAufnehmen(*NamenListe, *PersonenAusgaben, *DatenDatei, name);
    } catch (const TFehler& fehler) {
        // Nothing has changed: the name is refused, or the roster could not be written.
        m_umgebung.Dialoge->Warnung(fehler.Meldung());
        return;
    }
    LBoxDabeiNamen->Hinzufuegen(name);
    if (NamenListe->Anzahl() == 1) {
        AktPerson = person;
        SGrdWerte->SetCurrent(0, 0);
        RasterStandMerken();
        SGrdWerte->setEnabled(true);
        LBoxDabeiNamen->SetItemIndex(0);
        NameBeschriften(name);
        BankBefehlSetzen();
        // The fields show the new person's own absent days and sum, not what was typed into
        // them while nobody was there (which no record took).
        EditFehltage->setText(GanzzahlText(person->Fehltage));
        EditSummeAusgaben->setText(ZahlText(person->Summe, m_umgebung.Locale));
    }
    Berechnen();
}

void TDURavaduvoreForm::SpdBtnNamenLoeschenClick()
{
    const int index = LBoxDabeiNamen->ItemIndex();
    if (index < 0)
        return;
    const QString name = LBoxDabeiNamen->Eintrag(index);
    if (!m_umgebung.Dialoge->Frage(name + QStringLiteral(" wirklich aus der Liste löschen?"),
                                   TFrageKnoepfe::OkAbbrechen))
        return;
    const bool warAktuell = AktPerson && PersonenAusgaben->FindeName(name) == AktPerson;
    // A failed write changes nothing and its error ends the handler here.
    if (!NameStreichen(*NamenListe, *PersonenAusgaben, *DatenDatei, name))
        return;
    // The record is gone: the grid is stored into nobody.
    if (warAktuell)
        AktPerson = nullptr;

    if (NamenListe->Anzahl() == 0)
        SGrdWerte->setEnabled(false);
    LBoxDabeiNamen->Loeschen(LBoxDabeiNamen->Suchen(name));
    if (const int nicht = ListBoxNichtNamen->Suchen(name); nicht >= 0)
        ListBoxNichtNamen->Loeschen(nicht);
    if (LBoxDabeiNamen->Anzahl() > 0) {
        LBoxDabeiNamen->SetItemIndex(0);
    } else {
        NiemandZeigen();
        LeereEingabenZeigen();
    }
    if (warAktuell)
        PersonAnzeigen(0);
    Berechnen();
}
