// What the window shows of the month's inputs: every change of them, whoever made it, reaches the
// controls here, and the settlement is computed once for the action that made it.
#include "DURavaduvoreForm.h"

#include "Eingaben.h"
#include "SortierteListe.h"
#include "StringGrid.h"
#include "Zahlenlesen.h"
#include "Zahlentext.h"

#include <QLabel>
#include <QLineEdit>

void TDURavaduvoreForm::EingabenGeaendert(const TAenderung& aenderung)
{
    using TArt = TAenderung::TArt;
    SpeichernVormerken();
    const QString& name = aenderung.Name;
    switch (aenderung.Art) {
    case TArt::Aufgenommen:
        // A new record, or one brought back with its participation.
        (m_eingaben->IstDabei(name) ? LBoxDabeiNamen : ListBoxNichtNamen)->Hinzufuegen(name);
        break;
    case TArt::Entfernt:
        for (TSortierteListe* liste : {LBoxDabeiNamen, ListBoxNichtNamen}) {
            if (const int stelle = liste->Suchen(name); stelle >= 0)
                liste->Loeschen(stelle);
        }
        // The record is gone: the grid is stored into nobody.
        if (AktPerson == name)
            AktPerson.clear();
        break;
    case TArt::Umbenannt:
        UmbenanntZeigen(aenderung.AlterName, name);
        break;
    case TArt::Einbezogen:
        LBoxDabeiNamen->Hinzufuegen(name);
        ListBoxNichtNamen->Loeschen(ListBoxNichtNamen->Suchen(name));
        break;
    case TArt::Herausgenommen:
        ListBoxNichtNamen->Hinzufuegen(name);
        LBoxDabeiNamen->Loeschen(LBoxDabeiNamen->Suchen(name));
        break;
    case TArt::Zeilen:
        if (name == AktPerson)
            PersonZeilenZeigen();
        break;
    case TArt::Fehltage:
        if (const TMiBeWoAusgaben* person = GezeigtePerson(); person && person->Name == name)
            FehltageZeigen(*person);
        break;
    case TArt::Bankverbindung:
        // Shown in the dialog alone; the settlement does not use it.
        return;
    case TArt::Zeitraum:
        ZeitraumZeigen();
        break;
    case TArt::Geloescht:
    case TArt::Wiederhergestellt:
        EingabenZeigen();
        ZeitraumZeigen();
        break;
    case TArt::Alles:
        AllesZeigen();
        break;
    }
    BerechnenAnstossen();
}

void TDURavaduvoreForm::UmbenanntZeigen(const QString& alt, const QString& neu)
{
    for (TSortierteListe* liste : {LBoxDabeiNamen, ListBoxNichtNamen}) {
        const int stelle = liste->Suchen(alt);
        if (stelle < 0)
            continue;
        const bool gewaehlt = liste->ItemIndex() == stelle;
        liste->Loeschen(stelle);
        const int neuStelle = liste->Hinzufuegen(neu);
        if (gewaehlt)
            liste->SetItemIndex(neuStelle);
    }
    if (AktPerson != alt)
        return;
    AktPerson = neu;
    // The label names the current person while it is shown, with ":" unless it was the first
    // name of an empty roster.
    if (LblAusgabenFuer->accessibleName() == alt)
        NameBeschriften(neu);
    else if (LblAusgabenFuer->accessibleName() == alt + QLatin1Char(':'))
        NameBeschriften(neu + QLatin1Char(':'));
}

void TDURavaduvoreForm::PersonZeilenZeigen()
{
    const TMiBeWoAusgaben* person = AktDatensatz();
    if (!person)
        return;
    // The lines a key release took from the grid are in the grid already; the cell being typed
    // stays as it is.
    if (!m_zeilenAusDemRaster && !RasterZeigt(*person))
        RasterZeigen(*person);
    EditSummeAusgaben->setText(ZahlText(person->Summe, m_umgebung.Locale));
}

void TDURavaduvoreForm::FehltageZeigen(const TMiBeWoAusgaben& person)
{
    // Setting the text runs the field's handler, which then finds the number stored.
    if (GanzzahlLesen(EditFehltage->text()) != person.Fehltage)
        EditFehltage->setText(GanzzahlText(person.Fehltage));
}

void TDURavaduvoreForm::EingabenZeigen()
{
    const TMiBeWoAusgaben* person = AktDatensatz();
    if (!person) {
        LeereEingabenZeigen();
        return;
    }
    RasterZeigen(*person);
    EditFehltage->setText(GanzzahlText(person->Fehltage));
    EditSummeAusgaben->setText(ZahlText(person->Summe, m_umgebung.Locale));
}

void TDURavaduvoreForm::AllesZeigen()
{
    // The entries chosen stay chosen where their names are still in the same list (a month
    // closed keeps the roster).
    QString gewaehlt[2];
    TSortierteListe* const listen[2] = {LBoxDabeiNamen, ListBoxNichtNamen};
    for (int i = 0; i < 2; ++i) {
        if (listen[i]->ItemIndex() >= 0)
            gewaehlt[i] = listen[i]->Eintrag(listen[i]->ItemIndex());
    }
    // Emptied only when they hold names: an item view that is reset forgets that its current
    // entry was ever set, and a focus by the keyboard would make its first entry current.
    for (TSortierteListe* liste : listen) {
        if (liste->Anzahl() > 0)
            liste->clear();
    }
    for (const QString& name : m_eingaben->Dabei())
        LBoxDabeiNamen->Hinzufuegen(name);
    for (const QString& name : m_eingaben->NichtDabei())
        ListBoxNichtNamen->Hinzufuegen(name);
    for (int i = 0; i < 2; ++i) {
        TSortierteListe* liste = listen[i];
        if (const int stelle = gewaehlt[i].isEmpty() ? -1 : liste->Suchen(gewaehlt[i]);
            stelle >= 0 && liste->Eintrag(stelle) == gewaehlt[i])
            liste->SetItemIndex(stelle);
    }
    ZeitraumZeigen();
    if (AktDatensatz())
        EingabenZeigen();
    else
        AktPerson.clear();
}

void TDURavaduvoreForm::BerechnenAnstossen()
{
    // Before the window is shown nothing is computed: showing it computes (FormShow).
    if (m_tiefe > 0 || !m_gezeigt)
        m_berechnenFaellig = true;
    else
        Berechnen();
}
