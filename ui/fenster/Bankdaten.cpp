// A person's bank account, entered in the dialog "Bankverbindung": from the command's key, a
// double-click on the shown person's name and the context menus of the name and of the two
// participant lists.
#include "DURavaduvoreForm.h"

#include "Bankverbindung.h"
#include "DatenDatei.h"
#include "Dialoge.h"
#include "Eingaben.h"
#include "Rueckgaengig.h"
#include "SortierteListe.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

namespace {

// The stored IBAN as it is printed, in groups of four; one edited into the data file by hand
// that fails the check as it stands there, so that the user sees what is wrong with it.
QString IbanZeigen(const QString& iban)
{
    const TIbanPruefung pruefung = IbanPruefen(iban);
    return pruefung.Gueltig() ? IbanInGruppen(pruefung.Iban) : iban;
}

} // namespace

void TDURavaduvoreForm::BankverbindungBearbeiten()
{
    if (const TMiBeWoAusgaben* person = GezeigtePerson())
        KontoBearbeiten(person->Name);
}

// An excluded person is never shown: the menu of the list is for the entry it chose.
void TDURavaduvoreForm::NichtDabeiKontoBearbeiten()
{
    if (const int index = ListBoxNichtNamen->ItemIndex(); index >= 0)
        KontoBearbeiten(ListBoxNichtNamen->Eintrag(index));
}

void TDURavaduvoreForm::LblAusgabenFuerDblClick()
{
    // The command's own rule decides, as for its key.
    if (BefehlBankverbindung->isEnabled())
        BefehlBankverbindung->trigger();
}

bool TDURavaduvoreForm::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == LblAusgabenFuer && ereignis->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton) {
        LblAusgabenFuerDblClick();
        return true;
    }
    // A field would take Ctrl+Z as its own even with nothing to take back; ignored, the key goes
    // on to the window's command.
    if (ereignis->type() == QEvent::ShortcutOverride &&
        VerlaufTasteAbgeben(objekt, static_cast<QKeyEvent*>(ereignis))) {
        ereignis->ignore();
        return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void TDURavaduvoreForm::KontoBearbeiten(const QString& name)
{
    const TMiBeWoAusgaben* person = m_eingaben->FindeName(name);
    if (!person)
        return;
    TBankdaten eingabe{IbanZeigen(person->IBAN), person->Kontoinhaber};
    while (const std::optional<TBankdaten> antwort =
               m_umgebung.Dialoge->Bankverbindung(name, eingabe)) {
        const QString fehler = KontoSpeichern(name, *antwort);
        if (fehler.isEmpty())
            return;
        m_umgebung.Dialoge->Warnung(fehler);
        eingabe = *antwort;
    }
}

// The data file holds the account from the next save on, as every other input.
QString TDURavaduvoreForm::KontoSpeichern(const QString& name, const TBankdaten& eingabe)
{
    const TMiBeWoAusgaben* person = m_eingaben->FindeName(name);
    const TKontoSchritt::TKonto vorher{person->IBAN, person->Kontoinhaber};
    const auto speichern = [&](const TKontoSchritt::TKonto& nachher) {
        if (nachher.IBAN != vorher.IBAN || nachher.Kontoinhaber != vorher.Kontoinhaber)
            Aendern(std::make_unique<TKontoSchritt>(*m_eingaben, name, vorher, nachher));
    };
    // The holder without an IBAN is no account: both go, and their keys leave the file.
    if (eingabe.IBAN.trimmed().isEmpty()) {
        speichern({});
        return {};
    }
    const TIbanPruefung iban = IbanPruefen(eingabe.IBAN);
    if (!iban.Gueltig())
        return iban.Fehler;
    // An empty holder is the person's own name, which the transfers then take.
    const QString inhaber = NameBereinigen(eingabe.Kontoinhaber);
    if (!inhaber.isEmpty()) {
        if (const QString fehler = KontoinhaberFehler(inhaber); !fehler.isEmpty())
            return fehler;
    }
    speichern({iban.Iban, inhaber});
    return {};
}

void TDURavaduvoreForm::KontoMenueZeigen(QWidget* control, const QPoint& wo,
                                         void (TDURavaduvoreForm::*handler)(),
                                         void (TDURavaduvoreForm::*umbenennen)())
{
    // Shown without waiting, as a menu of the desktop is; it goes when it closes.
    auto* menue = new QMenu(this);
    menue->setObjectName(QStringLiteral("KontoMenue"));
    menue->setAttribute(Qt::WA_DeleteOnClose);
    QAction* eintrag = menue->addAction(QStringLiteral("Bankverbindung …"));
    connect(eintrag, &QAction::triggered, this, [this, handler] { BefehlAusfuehren(handler); });
    if (umbenennen) {
        QAction* anders = menue->addAction(QStringLiteral("Umbenennen …"));
        connect(anders, &QAction::triggered, this,
                [this, umbenennen] { BefehlAusfuehren(umbenennen); });
    }
    menue->popup(control->mapToGlobal(wo));
}

void TDURavaduvoreForm::LblAusgabenFuerContextPopup(const QPoint& wo)
{
    if (BefehlBankverbindung->isEnabled())
        KontoMenueZeigen(LblAusgabenFuer, wo, &TDURavaduvoreForm::BankverbindungBearbeiten);
}

void TDURavaduvoreForm::TeilnehmerContextPopup(TSortierteListe* liste, const QPoint& wo)
{
    const QListWidgetItem* eintrag = liste->itemAt(wo);
    if (!eintrag)
        return;
    liste->SetItemIndex(liste->row(eintrag));
    // An included person is shown first, as the click on the name shows him or her; the menu is
    // then the command's for the shown person.
    if (liste == LBoxDabeiNamen) {
        LBoxDabeiNamenClick();
        KontoMenueZeigen(liste->viewport(), wo, &TDURavaduvoreForm::BankverbindungBearbeiten,
                         &TDURavaduvoreForm::DabeiUmbenennen);
    } else {
        KontoMenueZeigen(liste->viewport(), wo, &TDURavaduvoreForm::NichtDabeiKontoBearbeiten,
                         &TDURavaduvoreForm::NichtDabeiUmbenennen);
    }
}
