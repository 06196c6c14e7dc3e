// Closing the period under the random driver: the close's questions answered as the action says,
// and the data files kept in the reports' folder judged after every action: each loads, none
// goes, none is overwritten without Yes to the question that asks; a close begins the period
// that follows the one kept, with that period's recurring lines alone.
#include "ZufallsFahrer.h"

#include "Datum.h"
#include "FahrerIntern.h"
#include "Fensterprobe.h"
#include "Monatsablage.h"
#include "Zahlenlesen.h"

#include <QDir>
#include <QToolButton>

#include <algorithm>

using namespace FahrerIntern;

namespace {

QString Ordner(const TFensterProbe& probe)
{
    return probe.verzeichnis.filePath(QStringLiteral("Abrechnungen"));
}

// A person's lines that a data file keeps (those whose amount reads), "amount=description".
QStringList LesbareZeilen(const TPersonDaten& person)
{
    QStringList zeilen;
    for (qsizetype i = 0; i < person.Ausgaben.size(); ++i) {
        if (BetragAnnehmen(person.Ausgaben.at(i), QLocale()))
            zeilen.append(person.Ausgaben.at(i) + QLatin1Char('=') +
                          person.Beschreibungen.value(i));
    }
    return zeilen;
}

// The period as a data file gives it back: a span that does not end on a later day than it
// starts (one day, as clearing leaves it) loads as the month of its start.
QString WieGeladen(TZeitraum zeitraum, const QLocale& locale)
{
    if (!zeitraum.GanzerMonat && !(TagVonWert(zeitraum.Bis) > TagVonWert(zeitraum.Von)))
        zeitraum.GanzerMonat = true;
    return ZeitraumText(zeitraum, locale);
}

const TPersonDaten* Person(const TEingabenStand& stand, const QString& name)
{
    for (const TPersonDaten& person : stand.Personen) {
        if (person.Name == name)
            return &person;
    }
    return nullptr;
}

} // namespace

void TZufallsFahrer::AbschlussVorgeben(const QString& antworten)
{
    for (const QString& wort : antworten.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        m_abschlussAntworten.append(wort == QLatin1String("ja"));
    m_probe->dialoge.Antworten = m_abschlussAntworten;
}

TBefund TZufallsFahrer::Abschliessen(const QString& antworten)
{
    AbschlussVorgeben(antworten);
    Klicken(Teil<QToolButton>(m_probe->fenster.get(), "SpdBtnAbschliessen"), {});
    return {};
}

QMap<QString, QByteArray> TZufallsFahrer::AblageLesen() const
{
    QMap<QString, QByteArray> abgelegt;
    const QDir ordner(Ordner(*m_probe));
    for (const QString& name :
         ordner.entryList({QStringLiteral("*.cfg")}, QDir::Files | QDir::Hidden, QDir::Name))
        abgelegt.insert(name, DateiInhalt(ordner.filePath(name)));
    return abgelegt;
}

TBefund TZufallsFahrer::AblagePruefen(const TSchnappschuss& vorher,
                                      const QMap<QString, QByteArray>& jetzt,
                                      bool abgeschlossen) const
{
    // Yes to the question whether to replace a period kept before, in this action: the close's
    // questions take the action's answers in their order.
    bool ersetzen = false;
    const QStringList fragen = m_probe->dialoge.Texte(QStringLiteral("Frage"));
    for (qsizetype i = 0; i < fragen.size(); ++i) {
        if (fragen.at(i).contains(QLatin1String(" ist schon abgeschlossen.")))
            ersetzen = ersetzen || m_abschlussAntworten.value(i);
    }
    for (auto alt = m_abgelegt.cbegin(); alt != m_abgelegt.cend(); ++alt) {
        const auto neu = jetzt.constFind(alt.key());
        if (neu == jetzt.cend())
            return Befund("Ablage", QStringLiteral("„%1“ ist nicht mehr da").arg(alt.key()));
        if (*neu == alt.value())
            continue;
        if (!ersetzen) {
            return Befund("Ablage", QStringLiteral("„%1“ wurde ersetzt, ohne dass die Frage danach "
                                                   "mit Ja beantwortet war")
                                        .arg(alt.key()));
        }
        ++m_zaehler[QStringLiteral("aufbewahrte Dateien nach Ja ersetzt")];
    }
    const QDir ordner(Ordner(*m_probe));
    for (auto datei = jetzt.cbegin(); datei != jetzt.cend(); ++datei) {
        if (m_abgelegt.contains(datei.key()) && m_abgelegt.value(datei.key()) == datei.value())
            continue;
        // Taking a month back keeps the current one first (ZurueckholenPruefen).
        if (!abgeschlossen && datei.key() != m_zurueckAbgelegt) {
            return Befund("Ablage", QStringLiteral("„%1“ wurde geschrieben, ohne dass ein "
                                                   "Zeitraum abgeschlossen wurde")
                                        .arg(datei.key()));
        }
        const TMonatsDatei gelesen =
            MonatsDateiLesen(ordner.filePath(datei.key()), m_probe->uhr.Jetzt().date(), QLocale());
        if (!gelesen.Stand || !gelesen.Fehler.isEmpty()) {
            return Befund("Ablage", QStringLiteral("„%1“ lädt nicht als Datendatei: %2")
                                        .arg(datei.key(), gelesen.Fehler));
        }
        ++m_zaehler[QStringLiteral("aufbewahrte Dateien geladen")];
    }
    if (!abgeschlossen)
        return {};

    // The period closed is kept under its name, and the window holds the one that follows it.
    const QLocale locale;
    const QString name = AbrechnungsName(vorher.Zeitraum, locale) + QStringLiteral(".cfg");
    if (!jetzt.contains(name))
        return Befund("Abschluss", QStringLiteral("„%1“ ist nicht aufbewahrt").arg(name));
    const TMonatsDatei behalten =
        MonatsDateiLesen(ordner.filePath(name), m_probe->uhr.Jetzt().date(), locale);
    if (!behalten.Stand) {
        return Befund(
            "Ablage",
            QStringLiteral("„%1“ lädt nicht als Datendatei: %2").arg(name, behalten.Fehler));
    }
    const TEingaben& eingaben = m_probe->fenster->Eingaben();
    const QString soll = ZeitraumText(NaechsterZeitraum(vorher.Zeitraum), locale);
    if (ZeitraumText(eingaben.Zeitraum(), locale) != soll) {
        return Befund("Abschluss", QStringLiteral("Nach „%1“ folgt „%2“, nicht „%3“")
                                       .arg(ZeitraumText(vorher.Zeitraum, locale),
                                            ZeitraumText(eingaben.Zeitraum(), locale), soll));
    }
    if (ZeitraumText(behalten.Stand->Zeitraum, locale) != WieGeladen(vorher.Zeitraum, locale)) {
        return Befund("Abschluss", QStringLiteral("„%1“ hält „%2“, nicht „%3“")
                                       .arg(name, ZeitraumText(behalten.Stand->Zeitraum, locale),
                                            WieGeladen(vorher.Zeitraum, locale)));
    }
    const TEingabenStand stand = eingaben.Stand();
    if (stand.Personen.size() != behalten.Stand->Personen.size()) {
        return Befund("Abschluss", QStringLiteral("%1 Personen im neuen Zeitraum, %2 aufbewahrt")
                                       .arg(stand.Personen.size())
                                       .arg(behalten.Stand->Personen.size()));
    }
    for (const TPersonDaten& person : stand.Personen) {
        const TPersonDaten* alt = Person(*behalten.Stand, person.Name);
        if (!alt) {
            return Befund("Abschluss", QStringLiteral("„%1“ ist im aufbewahrten Zeitraum nicht da")
                                           .arg(Kurz(person.Name)));
        }
        // Of the lines kept only the marked ones come, each marked still.
        TPersonDaten markiert = *alt;
        markiert.Ausgaben.clear();
        markiert.Beschreibungen.clear();
        for (qsizetype i = 0; i < alt->Ausgaben.size(); ++i) {
            if (IstWiederkehrend(alt->Wiederkehrend, i)) {
                markiert.Ausgaben.append(alt->Ausgaben.at(i));
                markiert.Beschreibungen.append(alt->Beschreibungen.value(i));
            }
        }
        const bool alleMarkiert =
            person.Wiederkehrend.size() == person.Ausgaben.size() &&
            std::all_of(person.Wiederkehrend.cbegin(), person.Wiederkehrend.cend(),
                        [](bool marke) { return marke; });
        if (person.Fehltage != 0 || person.Dabei != alt->Dabei || person.IBAN != alt->IBAN ||
            person.Kontoinhaber != alt->Kontoinhaber || !alleMarkiert ||
            LesbareZeilen(person) != LesbareZeilen(markiert)) {
            return Befund("Abschluss",
                          QStringLiteral("„%1“ beginnt den neuen Zeitraum mit Fehltagen %2 und "
                                         "den Zeilen „%3“ statt „%4“")
                              .arg(Kurz(person.Name))
                              .arg(person.Fehltage)
                              .arg(Kurz(LesbareZeilen(person).join(u'|')),
                                   Kurz(LesbareZeilen(markiert).join(u'|'))));
        }
    }
    return {};
}
