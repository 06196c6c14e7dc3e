// The dialog "Frühere Abrechnungen" under the random driver: its buttons, their mnemonics and
// the rows of its list; the question of taking a month back seen at the dialog seam; and the
// driver's judgement of a report opened, of a month taken back or left, and of that step taken
// back and done again.
#include "ZufallsFahrer.h"

#include "FahrerIntern.h"
#include "Fensterprobe.h"
#include "FruehereAbrechnungen.h"
#include "Monatsablage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QUndoStack>

#include <functional>
#include <utility>

using namespace FahrerIntern;

namespace {

QString Ordner(const TFensterProbe& probe)
{
    return probe.verzeichnis.filePath(QStringLiteral("Abrechnungen"));
}

// The probe's scripted dialogs, with every question shown to the driver with its answer as well.
class TDialogZeuge : public TDialoge {
public:
    TDialogZeuge(TSkriptDialoge& skript, std::function<void(const QString&, bool)> frage)
        : m_skript(skript), m_frage(std::move(frage))
    {
    }
    void Fehler(const QString& text) override { m_skript.Fehler(text); }
    void Warnung(const QString& text) override { m_skript.Warnung(text); }
    bool Frage(const QString& text, TFrageKnoepfe knoepfe, bool neinAlsVorgabe) override
    {
        const bool antwort = m_skript.Frage(text, knoepfe, neinAlsVorgabe);
        m_frage(text, antwort);
        return antwort;
    }
    void Nachricht(const QString& text) override { m_skript.Nachricht(text); }
    QString Eingabe(const QString& titel, const QString& aufforderung,
                    const QString& vorgabe) override
    {
        return m_skript.Eingabe(titel, aufforderung, vorgabe);
    }
    QString DateiSpeichern(const QString& titel, const QString& vorschlag,
                           const QString& filter) override
    {
        return m_skript.DateiSpeichern(titel, vorschlag, filter);
    }
    std::optional<TBankdaten> Bankverbindung(const QString& name,
                                             const TBankdaten& vorgabe) override
    {
        return m_skript.Bankverbindung(name, vorgabe);
    }

private:
    TSkriptDialoge& m_skript;
    std::function<void(const QString&, bool)> m_frage;
};

const QString Zurueckholen = QStringLiteral(" zum Korrigieren ins Fenster zurückholen?");

// The name the question says the current month is kept under, and whether it is kept already.
struct TKopie {
    QString Name;
    bool SchonDa = false;
};
std::optional<TKopie> KopieAusFrage(const QString& frage)
{
    static const QRegularExpression muster(
        QStringLiteral("Die jetzige .* (ist schon|wird vorher) als „([^“]+)“ im Ordner"));
    const QRegularExpressionMatch treffer = muster.match(frage);
    if (!treffer.hasMatch())
        return std::nullopt;
    return TKopie{treffer.captured(2), treffer.captured(1) == QLatin1String("ist schon")};
}

QString Personen(const TEingabenStand& stand)
{
    QStringList namen;
    for (const TPersonDaten& person : stand.Personen)
        namen.append(Kurz(person.Name));
    return namen.join(QStringLiteral(", "));
}

} // namespace

std::unique_ptr<TDialoge> FahrerIntern::DialogZeuge(TSkriptDialoge& skript,
                                                    std::function<void(const QString&, bool)> frage)
{
    return std::make_unique<TDialogZeuge>(skript, std::move(frage));
}

TFruehereAbrechnungen* TZufallsFahrer::Fruehere() const
{
    auto* dialog = Teil<TFruehereAbrechnungen>(m_probe->fenster.get(), "FruehereAbrechnungen");
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

bool TZufallsFahrer::FensterGesperrt()
{
    return QApplication::activeModalWidget() != nullptr;
}

void TZufallsFahrer::FensterAktivieren()
{
    if (!QApplication::activePopupWidget() && !FensterGesperrt() &&
        !m_probe->fenster->isActiveWindow()) {
        m_probe->fenster->activateWindow();
        Weiter();
    }
}

void TZufallsFahrer::FruehereSchliessen()
{
    if (TFruehereAbrechnungen* dialog = Fruehere()) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        Weiter();
    }
    FensterAktivieren();
}

const QUndoStack* TZufallsFahrer::Verlauf() const
{
    return m_probe->fenster->findChild<QUndoStack*>();
}

// A button's mnemonic, pressed where the focus is ("Alt+Z ja"): the button clicks a moment later,
// shown pressed first, which the action waits for. The rest answers the question it brings.
TBefund TZufallsFahrer::Kuerzel(const QString& tasteUndAntwort)
{
    const QString taste = tasteUndAntwort.section(QLatin1Char(' '), 0, 0);
    const char* name = taste == QLatin1String("Alt+Z")   ? "BtnZurueckholen"
                       : taste == QLatin1String("Alt+F") ? "BtnBerichtOeffnen"
                                                         : nullptr;
    if (!name)
        return Befund("Aktion", QStringLiteral("unbekanntes Kürzel „%1“").arg(taste));
    m_probe->dialoge.Antworten = {tasteUndAntwort.section(QLatin1Char(' '), 1) ==
                                  QLatin1String("ja")};
    TFruehereAbrechnungen* dialog = Fruehere();
    // The dialog goes once a month is taken back, and its button with it.
    const QPointer<QPushButton> knopf = dialog ? Teil<QPushButton>(dialog, name) : nullptr;
    const Qt::Key buchstabe = taste.endsWith(QLatin1Char('Z')) ? Qt::Key_Z : Qt::Key_F;
    if (knopf && qstrcmp(name, "BtnBerichtOeffnen") == 0)
        m_berichtErwartet = knopf->isEnabled();
    QTest::keyClick(Tastenziel(m_probe->fenster.get()), buchstabe, Qt::AltModifier);
    QElapsedTimer uhr;
    uhr.start();
    while (knopf && knopf->isDown() && uhr.elapsed() < 2000)
        QTest::qWait(5);
    return {};
}

// A button of the dialog clicked ("BtnZurueckholen ja"), the rest the answer to its question.
TBefund TZufallsFahrer::Dialogknopf(const QString& nameUndAntwort)
{
    const QString name = nameUndAntwort.section(QLatin1Char(' '), 0, 0);
    m_probe->dialoge.Antworten = {nameUndAntwort.section(QLatin1Char(' '), 1) ==
                                  QLatin1String("ja")};
    TFruehereAbrechnungen* dialog = Fruehere();
    auto* knopf = dialog ? dialog->findChild<QPushButton*>(name) : nullptr;
    if (knopf && name == QLatin1String("BtnBerichtOeffnen"))
        m_berichtErwartet = knopf->isEnabled();
    Klicken(knopf, {});
    return {};
}

// A row of the dialog's list clicked ("3"), or clicked twice ("3 doppelt"), which asks for its
// report.
TBefund TZufallsFahrer::Monat(const QString& zeileUndArt)
{
    TFruehereAbrechnungen* dialog = Fruehere();
    auto* liste = dialog ? Teil<QListWidget>(dialog, "ListAbrechnungen") : nullptr;
    if (!liste || liste->count() == 0)
        return {};
    QListWidgetItem* eintrag =
        liste->item(zeileUndArt.section(QLatin1Char(' '), 0, 0).toInt() % liste->count());
    liste->scrollToItem(eintrag);
    const bool doppelt = zeileUndArt.section(QLatin1Char(' '), 1) == QLatin1String("doppelt");
    // The first click of two chooses the row, the second asks for its report.
    Klicken(liste->viewport(), EintragsStelle(liste, eintrag));
    if (doppelt) {
        m_berichtErwartet = true;
        Klicken(liste->viewport(), EintragsStelle(liste, eintrag), true);
    }
    return {};
}

void TZufallsFahrer::FrageGesehen(const QString& text, bool antwort)
{
    if (!text.contains(Zurueckholen))
        return;
    TZurueckholung frage;
    frage.Frage = text;
    frage.Ja = antwort;
    frage.Vorher = m_probe->fenster->Eingaben().Stand();
    // The history as the question finds it: the open cell closed before it may have dropped a
    // sign alone, and the typing's step with it.
    frage.Stelle = Verlauf()->index();
    if (KopieAusFrage(text))
        frage.Datei = m_probe->Bytes();
    const TFruehereAbrechnungen* dialog = Fruehere();
    const TAbgelegterMonat* monat = dialog ? dialog->Gewaehlt() : nullptr;
    frage.Monatsdatei = monat ? monat->Datendatei : QString();
    m_frage = frage;
}

TBefund TZufallsFahrer::FruehereListePruefen(bool offenVorher) const
{
    const TFruehereAbrechnungen* dialog = Fruehere();
    if (offenVorher || !dialog)
        return {};
    ++m_zaehler[QStringLiteral("Frühere Abrechnungen gezeigt")];
    // One row for every period: a data file and a report of the same name are one.
    QSet<QString> namen;
    for (const QFileInfo& datei : QDir(Ordner(*m_probe))
                                      .entryInfoList({QStringLiteral("Abrechnung *.cfg"),
                                                      QStringLiteral("Abrechnung *.pdf")},
                                                     QDir::Files | QDir::Hidden))
        namen.insert(datei.completeBaseName());
    const int zeilen = Teil<QListWidget>(dialog, "ListAbrechnungen")->count();
    if (zeilen != namen.size()) {
        return Befund("Frühere", QStringLiteral("%1 Zeilen für %2 aufbewahrte Abrechnungen")
                                     .arg(zeilen)
                                     .arg(namen.size()));
    }
    return {};
}

TBefund TZufallsFahrer::BerichtPruefen(bool offenVorher) const
{
    const QString ordner = QDir(Ordner(*m_probe)).absolutePath();
    QStringList berichte;
    for (const QString& pfad : m_probe->oeffner.Pfade) {
        if (QFileInfo(pfad).absolutePath() == ordner)
            berichte.append(pfad);
    }
    const TFruehereAbrechnungen* dialog = Fruehere();
    const TAbgelegterMonat* monat = dialog ? dialog->Gewaehlt() : nullptr;
    if (!m_berichtErwartet || !*m_berichtErwartet || !monat) {
        // Other keys and clicks in the dialog (Space on its button) may open the chosen report.
        if (berichte.isEmpty() || (offenVorher && monat && berichte == QStringList{monat->Bericht}))
            return {};
        return Befund(
            "Bericht",
            QStringLiteral("Geöffnet wurde [%1]").arg(berichte.join(QStringLiteral(", "))));
    }
    const QStringList nachrichten = m_probe->dialoge.Texte(QStringLiteral("Nachricht"));
    if (monat->Bericht.isEmpty()) {
        if (!berichte.isEmpty() || nachrichten.size() != 1 ||
            !nachrichten.constFirst().contains(QStringLiteral("kein Bericht aufbewahrt"))) {
            return Befund("Bericht", QStringLiteral("„%1“ ohne Bericht: geöffnet [%2], %3 "
                                                    "Nachrichten")
                                         .arg(monat->Name, berichte.join(QStringLiteral(", ")))
                                         .arg(nachrichten.size()));
        }
        return {};
    }
    const QString soll = QDir(ordner).filePath(monat->Name + QStringLiteral(".pdf"));
    if (berichte != QStringList{soll} || !QFileInfo(soll).isFile() ||
        !m_probe->dialoge.Aufrufe.isEmpty()) {
        return Befund("Bericht", QStringLiteral("Für „%1“ geöffnet [%2], %3 Dialoge")
                                     .arg(monat->Name, berichte.join(QStringLiteral(", ")))
                                     .arg(m_probe->dialoge.Aufrufe.size()));
    }
    ++m_zaehler[QStringLiteral("Berichte geöffnet")];
    return {};
}

TBefund TZufallsFahrer::ZurueckholenPruefen(const QMap<QString, QByteArray>& jetzt)
{
    m_zurueckAbgelegt.clear();
    if (!m_frage)
        return {};
    const TZurueckholung frage = *std::exchange(m_frage, std::nullopt);
    // A warning says that the current month could not be kept. (A message of the open cell, a
    // sign alone in it, may come before the question.)
    const bool gewarnt = !m_probe->dialoge.Texte(QStringLiteral("Warnung")).isEmpty();
    if (frage.Ja && !gewarnt)
        return ZurueckholungPruefen(frage, jetzt);
    // No, or the current month could not be kept: nothing changes.
    ++m_zaehler[frage.Ja ? QStringLiteral("Zurückholen misslungen")
                         : QStringLiteral("Zurückholen abgelehnt")];
    if (!(m_probe->fenster->Eingaben().Stand() == frage.Vorher) || jetzt != m_abgelegt ||
        Verlauf()->index() != frage.Stelle) {
        return Befund(
            "Zurückholen",
            QStringLiteral("Nach %1 änderte sich etwas: Eingaben %2, Dateien %3, "
                           "Verlauf %4 statt %5")
                .arg(frage.Ja ? QStringLiteral("einer Warnung") : QStringLiteral("Nein"),
                     m_probe->fenster->Eingaben().Stand() == frage.Vorher
                         ? QStringLiteral("gleich")
                         : QStringLiteral("anders"),
                     jetzt == m_abgelegt ? QStringLiteral("gleich") : QStringLiteral("anders"))
                .arg(Verlauf()->index())
                .arg(frage.Stelle));
    }
    return {};
}

TBefund TZufallsFahrer::ZurueckholungPruefen(const TZurueckholung& frage,
                                             const QMap<QString, QByteArray>& jetzt)
{
    // Kept first, under a name of the current period that held no other file.
    if (const std::optional<TKopie> kopie = KopieAusFrage(frage.Frage)) {
        const QString stamm = AbrechnungsName(frage.Vorher.Zeitraum, QLocale());
        if (!kopie->Name.startsWith(stamm) || !kopie->Name.endsWith(QLatin1String(".cfg")) ||
            m_abgelegt.contains(kopie->Name) != kopie->SchonDa ||
            (kopie->SchonDa && m_abgelegt.value(kopie->Name) != frage.Datei) ||
            jetzt.value(kopie->Name) != frage.Datei) {
            return Befund("Zurückholen",
                          QStringLiteral("Die jetzige Abrechnung ist nicht wie ihre Datendatei "
                                         "als „%1“ aufbewahrt (vorher %2)")
                              .arg(kopie->Name)
                              .arg(m_abgelegt.contains(kopie->Name) ? QStringLiteral("da")
                                                                    : QStringLiteral("nicht da")));
        }
        m_zurueckAbgelegt = kopie->Name;
    } else if (!frage.Vorher.Personen.empty()) {
        return Befund("Zurückholen", QStringLiteral("Die Frage nennt keine Kopie der jetzigen "
                                                    "Abrechnung: ") +
                                         Kurz(frage.Frage));
    }
    // The window holds the kept month as it reads on its own, and the data file reads back so.
    const TEingabenStand soll =
        MonatsDateiLesen(frage.Monatsdatei, m_probe->uhr.Jetzt().date(), QLocale())
            .Stand.value_or(TEingabenStand{});
    const TEingabenStand ist = m_probe->fenster->Eingaben().Stand();
    const TMonatsDatei datei =
        MonatsDateiLesen(m_probe->DateiPfad(), m_probe->uhr.Jetzt().date(), QLocale());
    if (!(ist == soll) || !(datei.Stand.value_or(TEingabenStand{}) == ist) || Fruehere()) {
        return Befund("Zurückholen",
                      QStringLiteral("„%1“ zurückgeholt: im Fenster [%2], aufbewahrt [%3], in der "
                                     "Datendatei [%4]")
                          .arg(QFileInfo(frage.Monatsdatei).fileName(), Personen(ist),
                               Personen(soll), Personen(datei.Stand.value_or(TEingabenStand{}))));
    }
    const QUndoStack* verlauf = Verlauf();
    TZurueckholung schritt = frage;
    schritt.Schritt = verlauf->command(schritt.Stelle);
    schritt.Nachher = ist;
    if (!schritt.Schritt || verlauf->index() != schritt.Stelle + 1 ||
        verlauf->index() != verlauf->count() ||
        !schritt.Schritt->text().endsWith(QStringLiteral(" zurückholen")))
        return Befund("Zurückholen",
                      QStringLiteral("Das Zurückholen ist kein Schritt im Verlauf: "
                                     "%1 von %2, „%3“")
                          .arg(verlauf->index())
                          .arg(verlauf->count())
                          .arg(schritt.Schritt ? schritt.Schritt->text() : QString()));
    m_zurueckgeholt.append(schritt);
    m_verlaufLief = true;
    ++m_zaehler[QStringLiteral("Monate zurückgeholt")];
    return {};
}

TBefund TZufallsFahrer::ZurueckSchrittPruefen(int stelleVorher)
{
    const QUndoStack* verlauf = Verlauf();
    // Steps gone from the history (a new step after some were taken back) are forgotten.
    m_zurueckgeholt.removeIf([verlauf](const TZurueckholung& z) {
        return z.Stelle >= verlauf->count() || verlauf->command(z.Stelle) != z.Schritt;
    });
    const int stelle = verlauf->index();
    for (const TZurueckholung& z : std::as_const(m_zurueckgeholt)) {
        const bool zurueck = stelle == stelleVorher - 1 && z.Stelle == stelle;
        const bool wieder = stelle == stelleVorher + 1 && z.Stelle == stelleVorher;
        if (!zurueck && !wieder)
            continue;
        const TEingabenStand& soll = zurueck ? z.Vorher : z.Nachher;
        const TEingabenStand ist = m_probe->fenster->Eingaben().Stand();
        const TMonatsDatei datei =
            MonatsDateiLesen(m_probe->DateiPfad(), m_probe->uhr.Jetzt().date(), QLocale());
        // Taken back, the data file is again what the current month was kept as.
        const bool dateiGleich = zurueck ? z.Datei.isEmpty() || DateiWarten(z.Datei)
                                         : datei.Stand.value_or(TEingabenStand{}) == ist;
        if (!(ist == soll) || !dateiGleich) {
            return Befund(
                "Zurückholen",
                QStringLiteral("„%1“ %2: Eingaben %3 (Personen [%4] statt [%5]), Datendatei %6")
                    .arg(z.Schritt->text(),
                         zurueck ? QStringLiteral("zurückgenommen") : QStringLiteral("wiederholt"),
                         ist == soll ? QStringLiteral("gleich") : QStringLiteral("anders"),
                         Personen(ist), Personen(soll),
                         dateiGleich ? QStringLiteral("gleich") : QStringLiteral("anders")));
        }
        ++m_zaehler[zurueck ? QStringLiteral("Zurückholen zurückgenommen")
                            : QStringLiteral("Zurückholen wiederholt")];
    }
    return {};
}
