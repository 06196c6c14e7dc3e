// The roster and the participants: who is shown, included, excluded, added and removed.
#include "DURavaduvoreForm.h"

#include "DatenDatei.h"
#include "Dialoge.h"
#include "Fehler.h"
#include "NamenListe.h"
#include "SortierteListe.h"
#include "StringGrid.h"
#include "WGAusgaben.h"
#include "Zahlentext.h"

#include <QLabel>
#include <QLineEdit>

namespace {

const QString Niemand = QStringLiteral("(niemand)");

} // namespace

void TDURavaduvoreForm::PersonAnzeigen(int index)
{
    if (LBoxDabeiNamen->Anzahl() == 0)
        return;
    // The grid belongs to the current person and is stored only into it.
    if (AktPerson) {
        AktPerson->Ausgaben = SGrdWerte->Spalte(0);
        AktPerson->Beschreibungen = SGrdWerte->Spalte(1);
    }
    m_rasterUngespeichert = false;
    SGrdWerte->SpalteLeeren(0);
    SGrdWerte->SpalteLeeren(1);
    AktPerson = PersonenAusgaben->FindeName(LBoxDabeiNamen->Eintrag(index));
    if (!AktPerson)
        return;
    LblAusgabenFuer->setText(AktPerson->Name + QLatin1Char(':'));
    LblAusgabenFuer->adjustSize();
    const int zeilen = static_cast<int>(AktPerson->Ausgaben.size());
    if (zeilen > 0) {
        SGrdWerte->SetRowCount(zeilen);
        SGrdWerte->SpalteSetzen(0, AktPerson->Ausgaben);
        SGrdWerte->SpalteSetzen(1, AktPerson->Beschreibungen);
    }
    SGrdWerte->SetRowCount(zeilen);
    EditFehltage->setText(GanzzahlText(AktPerson->Fehltage));
    EditSummeAusgaben->setText(ZahlText(AktPerson->Summe, m_umgebung.Locale));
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
        LblAusgabenFuer->setText(Niemand);
        LblAusgabenFuer->adjustSize();
        SGrdWerte->setEnabled(false);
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
    const QString grund = NamensFehler(name);
    if (!grund.isEmpty()) {
        m_umgebung.Dialoge->Warnung(grund);
        return;
    }
    try {
        NamenListe->Hinzufuegen(name);
    } catch (const TDuplikatFehler&) {
        m_umgebung.Dialoge->Warnung(QStringLiteral("Name schon vorhanden."));
        return;
    }
    // Adding is all or nothing: when the roster cannot be written, the name leaves it again.
    try {
        DatenDatei->NamenListeSchreiben(*NamenListe, name);
    } catch (const TFehler& fehler) {
        NamenListe->Loeschen(NamenListe->Suchen(name));
        m_umgebung.Dialoge->Warnung(fehler.Meldung());
        return;
    }
    TMiBeWoAusgaben* person = PersonenAusgaben->Add();
    person->Name = name;
    LBoxDabeiNamen->Hinzufuegen(name);
    if (NamenListe->Anzahl() == 1) {
        AktPerson = person;
        SGrdWerte->setEnabled(true);
        LBoxDabeiNamen->SetItemIndex(0);
        LblAusgabenFuer->setText(name);
        LblAusgabenFuer->adjustSize();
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
    TMiBeWoAusgaben* person = PersonenAusgaben->FindeName(name);
    if (!person)
        return;
    const bool warAktuell = person == AktPerson;
    const int stelle = NamenListe->Suchen(name);
    if (stelle < 0)
        return;
    // Removing is all or nothing: when the roster cannot be written, the name goes back and
    // the error is shown with nothing else changed.
    NamenListe->Loeschen(stelle);
    try {
        DatenDatei->NamenListeSchreiben(*NamenListe, name);
    } catch (...) {
        NamenListe->Hinzufuegen(name);
        throw;
    }

    if (NamenListe->Anzahl() == 0)
        SGrdWerte->setEnabled(false);
    LBoxDabeiNamen->Loeschen(LBoxDabeiNamen->Suchen(name));
    if (const int nicht = ListBoxNichtNamen->Suchen(name); nicht >= 0)
        ListBoxNichtNamen->Loeschen(nicht);
    if (LBoxDabeiNamen->Anzahl() > 0) {
        LBoxDabeiNamen->SetItemIndex(0);
    } else {
        LblAusgabenFuer->setText(Niemand);
        LblAusgabenFuer->adjustSize();
        SGrdWerte->setEnabled(false);
        SGrdWerte->SpalteLeeren(0);
        SGrdWerte->SpalteLeeren(1);
        SGrdWerte->SetRowCount(0);
        EditFehltage->setText(QStringLiteral("0"));
        EditSummeAusgaben->setText(QStringLiteral("0"));
    }
    if (warAktuell) {
        PersonAnzeigen(0);
        if (LBoxDabeiNamen->Anzahl() == 0)
            AktPerson = nullptr;
    }
    PersonenAusgaben->Entfernen(person);
    Berechnen();
}
