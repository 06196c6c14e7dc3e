// The bank accounts under the random driver: the answers of the dialog "Bankverbindung" as an
// action writes them, what the driver's own judgement makes of them, and the checks after every
// action: the accounts changed only as the answers say, the dialog came for whom it must, the
// command is enabled as its rule says, and Ctrl+O opened the reports' folder and nothing else.
#include "ZufallsFahrer.h"

#include "FahrerIntern.h"
#include "Fensterprobe.h"
#include "MiBeWoAusgaben.h"
#include "PruefungBank.h"
#include "WGAusgaben.h"

#include "SortierteListe.h"

#include <QAction>
#include <QFileInfo>
#include <QTabWidget>

using namespace FahrerIntern;

namespace {

const QString Bankverbindung = QStringLiteral("Bankverbindung");
const QString Warnung = QStringLiteral("Warnung");
const QString Abbrechen = QStringLiteral("abbrechen");

// The IBAN in groups of four, as the dialog shows a stored one.
QString InGruppen(const QString& iban)
{
    QStringList gruppen;
    for (qsizetype anfang = 0; anfang < iban.size(); anfang += 4)
        gruppen.append(iban.mid(anfang, 4));
    return gruppen.join(QLatin1Char(' '));
}

QString Konto(const QString& iban, const QString& inhaber)
{
    return iban + QLatin1Char('|') + inhaber;
}

QString KontoText(const QString& iban, const QString& inhaber)
{
    return iban.isEmpty() && inhaber.isEmpty()
               ? QStringLiteral("keine Bankverbindung")
               : QStringLiteral("IBAN „%1“, Kontoinhaber „%2“").arg(iban, Kurz(inhaber));
}

} // namespace

namespace FahrerIntern {

QString KontoAntwortenText(const TKontoAntworten& antworten)
{
    QStringList zeilen;
    for (const std::optional<TBankdaten>& antwort : antworten)
        zeilen.append(antwort ? Konto(antwort->IBAN, antwort->Kontoinhaber) : Abbrechen);
    return zeilen.join(QLatin1Char('\n'));
}

TKontoAntworten KontoAntwortenLesen(const QString& text)
{
    TKontoAntworten antworten;
    if (text.isEmpty())
        return antworten;
    for (const QString& zeile : text.split(QLatin1Char('\n'))) {
        const qsizetype strich = zeile.indexOf(QLatin1Char('|'));
        if (strich < 0)
            antworten.append(std::nullopt);
        else
            antworten.append(TBankdaten{zeile.left(strich), zeile.mid(strich + 1)});
    }
    return antworten;
}

TKontoUrteil KontoBeurteilen(const std::optional<TBankdaten>& antwort)
{
    using TArt = TKontoUrteil::TArt;
    if (!antwort)
        return {};
    if (IbanLeer(antwort->IBAN))
        return {TArt::Entfernen, {}, {}};
    const std::optional<QString> iban = GueltigeIban(antwort->IBAN);
    if (!iban)
        return {TArt::FalscheIban, {}, {}};
    // A holder of blanks alone is no holder: the person's own name.
    const QString inhaber = antwort->Kontoinhaber.trimmed();
    if (!inhaber.isEmpty() && !KontoinhaberGueltig(inhaber))
        return {TArt::FalscherInhaber, {}, {}};
    return {TArt::Speichern, *iban, inhaber};
}

} // namespace FahrerIntern

// The recorded dialogs of the action, in order, against the answers it gave: each time the
// dialog comes it takes the next answer, a wrong one is followed by one warning and the dialog
// again. The accounts the answers leave must be the records' ones.
TBefund TZufallsFahrer::KontenPruefen(const TSchnappschuss& vorher) const
{
    if (vorher.Start != m_starts)
        return {};
    const TWGAusgaben& haushalt = m_probe->fenster->Eingaben().PersonenAusgaben();
    QHash<const TMiBeWoAusgaben*, TPersonStand> soll = vorher.Personen;
    const QList<TSkriptDialoge::TAufruf>& aufrufe = m_probe->dialoge.Aufrufe;
    QStringList gefragt;
    qsizetype naechsteAntwort = 0;
    for (qsizetype i = 0; i < aufrufe.size(); ++i) {
        if (aufrufe.at(i).Art != Bankverbindung)
            continue;
        const QString name = aufrufe.at(i).Text;
        const TMiBeWoAusgaben* person = haushalt.FindeName(name);
        if (!person || !soll.contains(person)) {
            return Befund("Bankdialog",
                          QStringLiteral("Der Dialog kam für „%1“, das keinen Datensatz hatte")
                              .arg(Kurz(name)));
        }
        gefragt.append(name);
        TPersonStand& konto = soll[person];
        QString vorgabe = Konto(InGruppen(konto.IBAN), konto.Kontoinhaber);
        for (;;) {
            if (aufrufe.at(i).Titel != vorgabe) {
                return Befund("Bankdialog",
                              QStringLiteral("Der Dialog für „%1“ kam mit „%2“, "
                                             "nicht mit „%3“")
                                  .arg(Kurz(name), Kurz(aufrufe.at(i).Titel), Kurz(vorgabe)));
            }
            const std::optional<TBankdaten> antwort = m_kontoAntworten.value(naechsteAntwort++);
            const TKontoUrteil urteil = KontoBeurteilen(antwort);
            const QString eingabe =
                antwort ? Konto(antwort->IBAN, antwort->Kontoinhaber) : Abbrechen;
            const TSkriptDialoge::TAufruf* danach =
                i + 1 < aufrufe.size() ? &aufrufe.at(i + 1) : nullptr;
            if (!urteil.Falsch()) {
                if (danach && danach->Art == Warnung) {
                    return Befund("Bankwarnung",
                                  QStringLiteral("„%1“ für „%2“ brachte die Warnung „%3“")
                                      .arg(Kurz(Maskieren(eingabe)), Kurz(name), danach->Text));
                }
                if (urteil.Art == TKontoUrteil::TArt::Entfernen) {
                    konto.IBAN.clear();
                    konto.Kontoinhaber.clear();
                    ++m_zaehler[QStringLiteral("Bankverbindungen entfernt")];
                } else if (urteil.Art == TKontoUrteil::TArt::Speichern) {
                    konto.IBAN = urteil.Iban;
                    konto.Kontoinhaber = urteil.Inhaber;
                    ++m_zaehler[QStringLiteral("Bankverbindungen gespeichert")];
                } else {
                    ++m_zaehler[QStringLiteral("Bankdialog abgebrochen")];
                }
                break;
            }
            ++m_zaehler[QStringLiteral("falsche Bankeingaben")];
            // The warning says which of the two fields is wrong.
            const QString feld = urteil.Art == TKontoUrteil::TArt::FalscheIban
                                     ? QStringLiteral("IBAN")
                                     : QStringLiteral("Kontoinhaber");
            if (!danach || danach->Art != Warnung || !danach->Text.contains(feld)) {
                return Befund("Bankwarnung",
                              QStringLiteral("„%1“ für „%2“ brachte %3, keine Warnung zur %4")
                                  .arg(Kurz(Maskieren(eingabe)), Kurz(name),
                                       danach ? danach->Art + QStringLiteral(" „") +
                                                    Kurz(danach->Text) + QStringLiteral("“")
                                              : QStringLiteral("nichts"),
                                       feld));
            }
            i += 2;
            if (i >= aufrufe.size() || aufrufe.at(i).Art != Bankverbindung ||
                aufrufe.at(i).Text != name) {
                return Befund(
                    "Bankdialog",
                    QStringLiteral("Nach der Warnung zu „%1“ kam der Dialog für „%2“ "
                                   "nicht wieder, sondern %3")
                        .arg(Kurz(Maskieren(eingabe)), Kurz(name),
                             i < aufrufe.size() ? aufrufe.at(i).Art : QStringLiteral("nichts")));
            }
            vorgabe = eingabe;
        }
    }

    // A step taken back or done again brings back accounts as they were.
    for (int i = 0; i < haushalt.Count() && !m_verlaufLief; ++i) {
        const TMiBeWoAusgaben* person = haushalt.Items(i);
        const auto erwartet = soll.constFind(person);
        const QString iban = erwartet == soll.constEnd() ? QString() : erwartet->IBAN;
        const QString inhaber = erwartet == soll.constEnd() ? QString() : erwartet->Kontoinhaber;
        if (person->IBAN != iban || person->Kontoinhaber != inhaber) {
            return Befund("Bank", QStringLiteral("„%1“ hat %2 statt %3")
                                      .arg(Kurz(person->Name),
                                           KontoText(person->IBAN, person->Kontoinhaber),
                                           KontoText(iban, inhaber)));
        }
    }
    return KontenwegPruefen(gefragt);
}

// For the ways to the dialog the action took: it came once, for the person it must, and nothing
// but its warnings came with it.
TBefund TZufallsFahrer::KontenwegPruefen(const QStringList& gefragt) const
{
    if (!m_kontoFuer)
        return {};
    if (m_kontoFuer->isEmpty() && !gefragt.isEmpty()) {
        return Befund("Bankdialog", QStringLiteral("Der Dialog kam für „%1“, obwohl er für "
                                                   "niemanden kommen durfte")
                                        .arg(Kurz(gefragt.constFirst())));
    }
    if (!m_kontoFuer->isEmpty() && gefragt != QStringList{*m_kontoFuer}) {
        return Befund("Bankdialog",
                      QStringLiteral("Der Dialog kam für [%1], nicht einmal für „%2“")
                          .arg(gefragt.join(QStringLiteral(", ")), Kurz(*m_kontoFuer)));
    }
    for (const TSkriptDialoge::TAufruf& aufruf : m_probe->dialoge.Aufrufe) {
        // Choosing the entry of a participant list shows that person, which closes the open
        // cell: a sign alone left there is no amount, and the message about numbers says so.
        if (m_vorzeichenOffen && aufruf.Art == QLatin1String("Fehler") &&
            aufruf.Text == QLatin1String("Nur Zahlen und Dezimalkomma in dieser Liste erlaubt!"))
            continue;
        if (aufruf.Art != Bankverbindung && aufruf.Art != Warnung) {
            return Befund(
                "Bankdialog",
                QStringLiteral("Mit dem Dialog kam %1 „%2“").arg(aufruf.Art, Kurz(aufruf.Text)));
        }
    }
    return {};
}

TBefund TZufallsFahrer::BankbefehlPruefen() const
{
    const TDURavaduvoreForm* f = m_probe->fenster.get();
    const bool soll = !BankPerson().isEmpty();
    if (Teil<QAction>(f, "BefehlBankverbindung")->isEnabled() != soll) {
        return Befund("Bankbefehl",
                      QStringLiteral("Der Befehl Bankverbindung ist %1, Seite %2, gezeigt „%3“")
                          .arg(soll ? QStringLiteral("aus") : QStringLiteral("an"))
                          .arg(Teil<QTabWidget>(f, "PageControl")->currentIndex())
                          .arg(Gezeigt() ? Kurz(Gezeigt()->Name) : QStringLiteral("-")));
    }
    return {};
}

// Ctrl+O shows the folder and changes nothing; a key released in the grid may still store the
// grid into the current person, as after every key there (UebernahmePruefen).
TBefund TZufallsFahrer::OrdnerPruefen(const TSchnappschuss& vorher) const
{
    const QStringList& ordner = m_probe->oeffner.Ordner;
    if (!m_ordnerErwartet)
        return {};
    if (!*m_ordnerErwartet) {
        if (!ordner.isEmpty())
            return Befund("Ordner", QStringLiteral("Ein Ordner wurde geöffnet: ") +
                                        ordner.join(QStringLiteral(", ")));
        return {};
    }
    if (ordner.size() != 1 || !QFileInfo(ordner.constFirst()).isDir()) {
        return Befund("Ordner",
                      QStringLiteral("Ctrl+O öffnete [%1]").arg(ordner.join(QStringLiteral(", "))));
    }
    ++m_zaehler[QStringLiteral("Ordner geöffnet")];
    if (!m_probe->dialoge.Aufrufe.isEmpty() || !m_probe->oeffner.Pfade.isEmpty()) {
        return Befund("Ordner", QStringLiteral("Ctrl+O brachte %1 Dialoge und %2 Dokumente")
                                    .arg(m_probe->dialoge.Aufrufe.size())
                                    .arg(m_probe->oeffner.Pfade.size()));
    }
    if (vorher.Start != m_starts)
        return {};
    const TWGAusgaben& haushalt = m_probe->fenster->Eingaben().PersonenAusgaben();
    if (haushalt.Count() != vorher.Personen.size()) {
        return Befund("Ordner", QStringLiteral("Ctrl+O ließ %1 statt %2 Datensätze")
                                    .arg(haushalt.Count())
                                    .arg(vorher.Personen.size()));
    }
    for (int i = 0; i < haushalt.Count(); ++i) {
        const TMiBeWoAusgaben* person = haushalt.Items(i);
        const auto alt = vorher.Personen.constFind(person);
        const bool zeilenFrei = vorher.TasteImRaster && person == Gezeigt();
        if (alt == vorher.Personen.constEnd() || person->Fehltage != alt->Fehltage ||
            person->IBAN != alt->IBAN || person->Kontoinhaber != alt->Kontoinhaber ||
            (!zeilenFrei && (person->Ausgaben != alt->Ausgaben ||
                             person->Beschreibungen != alt->Beschreibungen))) {
            return Befund("Ordner", QStringLiteral("Ctrl+O änderte „%1“").arg(Kurz(person->Name)));
        }
    }
    return {};
}
