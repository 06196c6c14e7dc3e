// The roster and the participants: who is shown, included, excluded, added and removed.
#include "DURavaduvoreForm.h"

#include "DatenDatei.h"
#include "Dialoge.h"
#include "Eingaben.h"
#include "Fehler.h"
#include "NamenAenderung.h"
#include "Rueckgaengig.h"
#include "SortierteListe.h"
#include "StringGrid.h"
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
    // The grid belongs to the current person and is stored only into it.
    RasterSpeichern();
    SGrdWerte->SpalteLeeren(0);
    SGrdWerte->SpalteLeeren(1);
    SGrdWerte->SetMarken({});
    const QString vorher = AktPerson;
    BearbeitungBeenden();
    const TMiBeWoAusgaben* person = m_eingaben->FindeName(LBoxDabeiNamen->Eintrag(index));
    AktPerson = person ? person->Name : QString();
    BankBefehlSetzen();
    if (!person)
        return;
    // An included person is shown: the grid takes input again. It was disabled when nobody
    // was left included; a name added since then is included but was not shown, and choosing
    // it must not leave its amounts out of reach.
    SGrdWerte->setEnabled(true);
    NameBeschriften(person->Name + QLatin1Char(':'));
    const int zeilen = static_cast<int>(person->Ausgaben.size());
    if (zeilen > 0) {
        SGrdWerte->SetRowCount(zeilen);
        SGrdWerte->SpalteSetzen(0, person->Ausgaben);
        SGrdWerte->SpalteSetzen(1, person->Beschreibungen);
    }
    SGrdWerte->SetRowCount(zeilen);
    SGrdWerte->SetMarken(person->Wiederkehrend);
    // Another person's amounts are typed from the first amount on: the column the last person
    // was left in would take an amount for a description.
    if (AktPerson != vorher)
        SGrdWerte->SetCurrent(0, 0);
    RasterStandMerken();
    ZeilenOhneBetragZeigen();
    EditFehltage->setText(GanzzahlText(person->Fehltage));
    EditSummeAusgaben->setText(ZahlText(person->Summe, m_umgebung.Locale));
    FehltageFeldWarnen(TageImZeitraum(m_eingaben->Zeitraum()));
}

void TDURavaduvoreForm::NiemandZeigen()
{
    NameBeschriften(QStringLiteral("(niemand)"));
    SGrdWerte->setEnabled(false);
    BankBefehlSetzen();
}

const TMiBeWoAusgaben* TDURavaduvoreForm::AktDatensatz() const
{
    return AktPerson.isEmpty() ? nullptr : m_eingaben->FindeName(AktPerson);
}

const TMiBeWoAusgaben* TDURavaduvoreForm::GezeigtePerson() const
{
    const TMiBeWoAusgaben* person = AktDatensatz();
    return person && person->Dabei ? person : nullptr;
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
    if (AktPerson.isEmpty() || AktPerson != LBoxDabeiNamen->Eintrag(index))
        PersonAnzeigen(index);
}

void TDURavaduvoreForm::SpdBtnAktNameRausClick()
{
    const int index = LBoxDabeiNamen->ItemIndex();
    if (index < 0)
        return;
    const QString name = LBoxDabeiNamen->Eintrag(index);
    // What the grid holds is the change before this one, a step of its own.
    RasterSpeichern();
    // The proposal looks at every record and relies on excluded people owing nothing: the
    // inputs see to it. The lists follow (EingabenGeaendert).
    Aendern(std::make_unique<TTeilnahmeSchritt>(*m_eingaben, name, false));
    if (LBoxDabeiNamen->Anzahl() > 0) {
        LBoxDabeiNamen->SetItemIndex(0);
        PersonAnzeigen(0);
    } else {
        // The grid keeps the excluded person's lines, and that person stays the current one.
        NiemandZeigen();
    }
}

void TDURavaduvoreForm::SpdBtnAktNameDazuClick()
{
    const int index = ListBoxNichtNamen->ItemIndex();
    if (index < 0)
        return;
    RasterSpeichern();
    SGrdWerte->setEnabled(true);
    const QString name = ListBoxNichtNamen->Eintrag(index);
    Aendern(std::make_unique<TTeilnahmeSchritt>(*m_eingaben, name, true));
    if (LBoxDabeiNamen->ItemIndex() < 0)
        LBoxDabeiNamen->SetItemIndex(LBoxDabeiNamen->Suchen(name));
    PersonAnzeigen(LBoxDabeiNamen->ItemIndex());
}

void TDURavaduvoreForm::SpdBtnNamenDazuClick()
{
    // Blanks at either end would not survive the data file.
    const QString name = NameBereinigen(m_umgebung.Dialoge->Eingabe(
        QStringLiteral("Neuen Namen eingeben"), QStringLiteral("Name"), QString()));
    if (name.isEmpty())
        return;
    try {
        Aendern(std::make_unique<TAufnahmeSchritt>(*m_eingaben, *DatenDatei, name,
                                                   NameAufnehmen(*m_eingaben, *DatenDatei, name)));
    } catch (const TFehler& fehler) {
        // Nothing has changed: the name is refused, or the roster could not be written.
        m_umgebung.Dialoge->Warnung(fehler.Meldung());
        return;
    }
    if (m_eingaben->NamenListe().Anzahl() == 1) {
        const TMiBeWoAusgaben* person = m_eingaben->FindeName(name);
        AktPerson = name;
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
    // What the grid holds goes into the record first, so that taking the removal back brings it
    // back too.
    RasterSpeichern();
    const bool warAktuell = AktPerson == name;
    // A failed write changes nothing and its error ends the handler here. The record goes, and
    // with it the current person (EingabenGeaendert): the grid is stored into nobody.
    std::optional<TStreichung> streichung = NameStreichen(*m_eingaben, *DatenDatei, name);
    if (!streichung)
        return;
    Aendern(std::make_unique<TEntfernenSchritt>(*m_eingaben, *DatenDatei, std::move(*streichung)));

    if (m_eingaben->NamenListe().Anzahl() == 0)
        SGrdWerte->setEnabled(false);
    if (LBoxDabeiNamen->Anzahl() > 0) {
        LBoxDabeiNamen->SetItemIndex(0);
    } else {
        NiemandZeigen();
        LeereEingabenZeigen();
    }
    if (warAktuell)
        PersonAnzeigen(0);
}

void TDURavaduvoreForm::UmbenennenBefehl()
{
    TSortierteListe* liste = ListBoxNichtNamen->hasFocus() ? ListBoxNichtNamen : LBoxDabeiNamen;
    liste->AktuellenWaehlen();
    if (const int index = liste->ItemIndex(); index >= 0)
        PersonUmbenennen(liste->Eintrag(index));
}

void TDURavaduvoreForm::DabeiUmbenennen()
{
    if (const int index = LBoxDabeiNamen->ItemIndex(); index >= 0)
        PersonUmbenennen(LBoxDabeiNamen->Eintrag(index));
}

void TDURavaduvoreForm::NichtDabeiUmbenennen()
{
    if (const int index = ListBoxNichtNamen->ItemIndex(); index >= 0)
        PersonUmbenennen(ListBoxNichtNamen->Eintrag(index));
}

void TDURavaduvoreForm::PersonUmbenennen(const QString& alt)
{
    // The old name to mend, as typed; blanks at either end would not survive the data file.
    const QString neu = NameBereinigen(m_umgebung.Dialoge->Eingabe(
        QStringLiteral("Umbenennen"), QStringLiteral("Neuer Name"), alt));
    if (neu.isEmpty() || neu == alt)
        return;
    try {
        if (std::optional<TAbschnittsStand> vorher =
                NameUmbenennen(*m_eingaben, *DatenDatei, alt, neu))
            Aendern(std::make_unique<TUmbenennenSchritt>(*m_eingaben, *DatenDatei, alt, neu,
                                                         std::move(*vorher)));
    } catch (const TFehler& fehler) {
        // Nothing has changed, as when adding such a name.
        m_umgebung.Dialoge->Warnung(fehler.Meldung());
    }
}
