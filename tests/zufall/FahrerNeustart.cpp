// The checks of a close: what the close saved loads again in the next start, saving the loaded
// state gives the same bytes, and no handler runs while the window is taken down.
#include "ZufallsFahrer.h"

#include "DatenDatei.h"
#include "Datum.h"
#include "FahrerIntern.h"
#include "Fehler.h"
#include "Fensterprobe.h"
#include "MiBeWoAusgaben.h"
#include "NamenListe.h"
#include "WGAusgaben.h"
#include "Zahlenlesen.h"

#include "DatumsWahl.h"
#include "SortierteListe.h"

#include <QCoreApplication>

#include <algorithm>

using namespace FahrerIntern;

namespace {

// The first line in which two files differ, for the message.
QString ErsterUnterschied(const QByteArray& vorher, const QByteArray& nachher)
{
    const QList<QByteArray> a = vorher.split('\n');
    const QList<QByteArray> b = nachher.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray x = i < a.size() ? a.at(i).trimmed() : QByteArray("<keine Zeile>");
        const QByteArray y = i < b.size() ? b.at(i).trimmed() : QByteArray("<keine Zeile>");
        if (x != y) {
            return QStringLiteral("Zeile %1: „%2“ nach dem Schließen, „%3“ beim zweiten Speichern")
                .arg(i + 1)
                .arg(Kurz(QString::fromLatin1(x)), Kurz(QString::fromLatin1(y)));
        }
    }
    return QStringLiteral("gleiche Zeilen, andere Bytes");
}

} // namespace

TZufallsFahrer::TGespeichert TZufallsFahrer::Stand() const
{
    const TDURavaduvoreForm* f = m_probe->fenster.get();
    TGespeichert stand;
    stand.Namen = f->Eingaben().NamenListe().Namen();
    stand.Dabei = Teil<TSortierteListe>(f, "LBoxDabeiNamen")->Eintraege();
    stand.NichtDabei = Teil<TSortierteListe>(f, "ListBoxNichtNamen")->Eintraege();
    for (const QString& name : stand.Namen) {
        const TMiBeWoAusgaben* person = f->Eingaben().FindeName(name);
        if (!person)
            continue;
        // What the file can give back: the amounts that read, each with its description.
        QString zeile = name + QStringLiteral(": Fehltage ") + QString::number(person->Fehltage);
        for (qsizetype i = 0; i < person->Ausgaben.size(); ++i) {
            if (BetragAnnehmen(person->Ausgaben.at(i), QLocale()))
                zeile += QStringLiteral(" | ") + person->Ausgaben.at(i) + QLatin1Char('=') +
                         person->Beschreibungen.value(i);
        }
        stand.Personen.append(zeile);
        stand.Konten.append(name + QStringLiteral(": IBAN ") + person->IBAN +
                            QStringLiteral(", Kontoinhaber ") + person->Kontoinhaber);
    }
    const QDate von = TagVonWert(Teil<TDatumsWahl>(f, "DateTimePicker")->Wert());
    const QDate bis = TagVonWert(Teil<TDatumsWahl>(f, "DateTimePickerBis")->Wert());
    // A span that does not end on a later day than it starts (one day, as clearing leaves it)
    // comes back as the month of its start: the load has always taken it so.
    stand.Zeitraum =
        f->Eingaben().GanzerMonat() || !(bis > von)
            ? QStringLiteral("Monat ") + von.toString(QStringLiteral("MM.yyyy"))
            : von.toString(Qt::ISODate) + QStringLiteral(" bis ") + bis.toString(Qt::ISODate);
    return stand;
}

TBefund TZufallsFahrer::NachSchliessen()
{
    // With the file blocked the close could not save, and the user chose to end anyway: the
    // next start finds the file of the last write that worked, which need not be a save.
    const bool gesichert = !m_gesperrt;
    const TGespeichert gespeichert = Stand();
    Sperre(QStringLiteral("aus"));
    const QByteArray datei = m_probe->Bytes();
    if (TBefund befund = Abbauen(); befund.Gefunden())
        return befund;
    Starten();
    if (m_probe->fenster->StartFehlgeschlagen() ||
        !m_probe->dialoge.Texte(QStringLiteral("Fehler")).isEmpty()) {
        return Befund(
            "Laden",
            QStringLiteral("Der Start mit der gespeicherten Datei meldet: ") +
                m_probe->dialoge.Texte(QStringLiteral("Fehler")).join(QStringLiteral(" / ")));
    }
    if (!gesichert)
        return {};
    if (TBefund befund = Laden(gespeichert); befund.Gefunden())
        return befund;

    // The window's state as it loaded, saved by a data file object of its own that has read the
    // file as the window's did.
    const TDURavaduvoreForm* f = m_probe->fenster.get();
    try {
        const TDatenDatei eigene(m_probe->DateiPfad());
        TEingaben gelesen(QLocale{});
        eigene.DatenLaden(gelesen, m_probe->uhr.Jetzt().date());
        eigene.DatenSpeichern(f->Eingaben());
    } catch (const TFehler& fehler) {
        return Befund("Rundreise", QStringLiteral("Der geladene Stand lässt sich nicht "
                                                  "speichern: ") +
                                       fehler.Meldung());
    }
    const QByteArray wieder = m_probe->Bytes();
    if (wieder != datei)
        return Befund("Rundreise", ErsterUnterschied(datei, wieder));
    ++m_zaehler[QStringLiteral("Neustarts")];
    return {};
}

TBefund TZufallsFahrer::Laden(const TGespeichert& gespeichert)
{
    const TGespeichert geladen = Stand();
    const auto vergleichen = [](const char* was, const QStringList& vorher,
                                const QStringList& nachher) -> TBefund {
        if (vorher == nachher)
            return {};
        for (qsizetype i = 0; i < std::max(vorher.size(), nachher.size()); ++i) {
            if (vorher.value(i) != nachher.value(i)) {
                return Befund("Laden", QStringLiteral("%1: gespeichert „%2“, geladen „%3“")
                                           .arg(QString::fromLatin1(was), Kurz(vorher.value(i)),
                                                Kurz(nachher.value(i))));
            }
        }
        return {};
    };
    if (TBefund b = vergleichen("Namen", gespeichert.Namen, geladen.Namen); b.Gefunden())
        return b;
    if (TBefund b = vergleichen("Dabei", gespeichert.Dabei, geladen.Dabei); b.Gefunden())
        return b;
    if (TBefund b = vergleichen("Nicht dabei", gespeichert.NichtDabei, geladen.NichtDabei);
        b.Gefunden())
        return b;
    if (TBefund b = vergleichen("Person", gespeichert.Personen, geladen.Personen); b.Gefunden())
        return b;
    if (TBefund b = vergleichen("Konto", gespeichert.Konten, geladen.Konten); b.Gefunden())
        return b;
    return vergleichen("Zeitraum", {gespeichert.Zeitraum}, {geladen.Zeitraum});
}

TBefund TZufallsFahrer::Abbauen()
{
    const qsizetype dialoge = m_probe->dialoge.Aufrufe.size();
    const qsizetype drucker = m_probe->drucker.Aufrufe.size();
    const qsizetype oeffner = m_probe->oeffner.Pfade.size() + m_probe->oeffner.Ordner.size();
    PopupSchliessen();
    m_probe->fenster.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    if (m_probe->dialoge.Aufrufe.size() != dialoge) {
        return Befund("Abbau", QStringLiteral("Beim Abbau des Fensters zeigte ein Handler: ") +
                                   m_probe->dialoge.Aufrufe.constLast().Text);
    }
    if (m_probe->drucker.Aufrufe.size() != drucker ||
        m_probe->oeffner.Pfade.size() + m_probe->oeffner.Ordner.size() != oeffner)
        return Befund("Abbau", QStringLiteral("Beim Abbau des Fensters lief ein Handler"));
    return {};
}
