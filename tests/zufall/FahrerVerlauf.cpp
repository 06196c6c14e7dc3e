// The history under the random driver: renaming as the driver's own judgement says, and the
// round trip at the end of every session, every step taken back and done again.
#include "ZufallsFahrer.h"

#include "DatenDatei.h"
#include "FahrerIntern.h"
#include "Fensterprobe.h"
#include "NamenListe.h"

#include <QAction>
#include <QElapsedTimer>

using namespace FahrerIntern;

namespace {

// The first difference of two states of the inputs, in words.
QString StandUnterschied(const TEingabenStand& soll, const TEingabenStand& ist)
{
    // Callers come here only once the two states have compared unequal. Each test below therefore
    // narrows down where the difference lies, and the first one found is the one reported.
    if (!(soll.Zeitraum == ist.Zeitraum))
        return QStringLiteral("der Zeitraum");
    // The sizes must match before the loop, which indexes both lists with the same i.
    if (soll.Personen.size() != ist.Personen.size()) {
        return QStringLiteral("%1 statt %2 Personen")
            .arg(ist.Personen.size())
            .arg(soll.Personen.size());
    }
    for (size_t i = 0; i < soll.Personen.size(); ++i) {
        const TPersonDaten& a = soll.Personen[i];
        const TPersonDaten& b = ist.Personen[i];
        if (a == b)
            continue;
        // x is the expected value and y the one found, yet y goes in first, because the text reads
        // found "statt" expected.
        const auto feld = [&](const char* was, const QString& x, const QString& y) {
            return QStringLiteral("„%1“ (Person %2), %3: „%4“ statt „%5“")
                .arg(Kurz(a.Name))
                .arg(i)
                .arg(QString::fromUtf8(was), Kurz(y), Kurz(x));
        };
        if (a.Name != b.Name)
            return feld("Name", a.Name, b.Name);
        if (a.Ausgaben != b.Ausgaben)
            return feld("Beträge", a.Ausgaben.join(u'|'), b.Ausgaben.join(u'|'));
        if (a.Beschreibungen != b.Beschreibungen)
            return feld("Beschreibungen", a.Beschreibungen.join(u'|'), b.Beschreibungen.join(u'|'));
        if (a.Fehltage != b.Fehltage)
            return feld("Fehltage", QString::number(a.Fehltage), QString::number(b.Fehltage));
        // Seventeen significant digits, so that two doubles differing only in their last bit still
        // print differently.
        if (a.Summe != b.Summe) {
            return feld("Summe", QString::number(a.Summe, 'g', 17),
                        QString::number(b.Summe, 'g', 17));
        }
        if (a.Dabei != b.Dabei)
            return feld("dabei", QString::number(a.Dabei), QString::number(b.Dabei));
        if (a.IBAN != b.IBAN)
            return feld("IBAN", a.IBAN, b.IBAN);
        // Nothing is compared here: the records are unequal and all the fields above agree, so the
        // difference is put down to this one.
        return feld("Kontoinhaber", a.Kontoinhaber, b.Kontoinhaber);
    }
    // Reached when period and persons agree although the states as a whole do not.
    return QStringLiteral("die Bankverbindungen");
}

QString DateiUnterschied(const QByteArray& soll, const QByteArray& ist)
{
    const QList<QByteArray> a = soll.split('\n');
    const QList<QByteArray> b = ist.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray x = a.value(i).trimmed();
        const QByteArray y = b.value(i).trimmed();
        if (x != y) {
            return QStringLiteral("Zeile %1: „%2“ statt „%3“")
                .arg(i + 1)
                .arg(Kurz(QString::fromLatin1(y)), Kurz(QString::fromLatin1(x)));
        }
    }
    // What is left are differences that trimming hides, such as line endings, outer blanks or
    // extra empty lines at the end.
    return QStringLiteral("gleiche Zeilen, andere Bytes");
}

} // namespace

TBefund TZufallsFahrer::UmbenennenPruefen(const TSchnappschuss& vorher) const
{
    bool gefragt = false;
    for (const TSkriptDialoge::TAufruf& aufruf : std::as_const(m_probe->dialoge.Aufrufe))
        gefragt = gefragt || (aufruf.Art == QLatin1String("Eingabe") &&
                              aufruf.Titel == QLatin1String("Umbenennen"));
    // Without a planned rename, or if its dialog never came up, there is nothing to judge. A
    // snapshot from another start does not count either, since its records are looked up by
    // pointer further down.
    if (!m_umbenennung || !gefragt || vorher.Start != m_starts)
        return {};
    ++m_zaehler[QStringLiteral("Umbenennungen gefragt")];
    const TEingaben& eingaben = m_probe->fenster->Eingaben();
    const QString& alt = m_umbenennung->Alt;
    // The field takes 255 characters, as the dialog's does.
    const QString neu = m_umbenennung->Neu.left(255).trimmed();
    const QStringList warnungen = m_probe->dialoge.Texte(QStringLiteral("Warnung"));
    const QStringList namen = eingaben.NamenListe().Namen();
    // The person's own old name is left out, so a new spelling that NamenGleich holds equal to it
    // is no clash with itself.
    bool vergeben = false;
    for (const QString& name : vorher.Namen)
        vergeben = vergeben || (name != alt && NamenGleich(name, neu));
    const bool nichts = neu.isEmpty() || neu == alt;
    // A data file that cannot be written refuses the rename too: it writes the file first.
    const bool abgelehnt = !nichts && (vergeben || !NamensFehler(neu).isEmpty() || m_gesperrt);
    // Both cases must leave the names as they were, in the same order. They differ in the
    // warnings: none when the name is empty or unchanged, exactly one when it is refused.
    if (nichts || abgelehnt) {
        if (warnungen.size() != (abgelehnt ? 1 : 0) || namen != vorher.Namen) {
            return Befund("Umbenennen", QStringLiteral("„%1“ in „%2“: %3 Warnungen, Namen [%4]")
                                            .arg(Kurz(alt), Kurz(neu))
                                            .arg(warnungen.size())
                                            .arg(Kurz(namen.join(QStringLiteral(", ")))));
        }
        return {};
    }
    ++m_zaehler[QStringLiteral("Umbenennungen")];
    // The same record under the new name, with everything it had, in the same list.
    const TMiBeWoAusgaben* person = eingaben.FindeName(neu);
    // The lookup goes by the record's address, so a new record with copied values would not pass.
    // A null person becomes cend(), and the condition below tests for that before it reads through
    // person or alterStand; keep that order.
    const auto alterStand = person ? vorher.Personen.constFind(person) : vorher.Personen.cend();
    QStringList erwartet = vorher.Namen;
    erwartet.removeOne(alt);
    if (!warnungen.isEmpty() || eingaben.FindeName(alt) || alterStand == vorher.Personen.cend() ||
        person->Dabei != m_umbenennung->Dabei || person->Fehltage != alterStand->Fehltage ||
        person->IBAN != alterStand->IBAN || person->Kontoinhaber != alterStand->Kontoinhaber ||
        namen.size() != vorher.Namen.size() || !namen.contains(neu)) {
        return Befund("Umbenennen",
                      QStringLiteral("„%1“ in „%2“ ergab Namen [%3], %4 Warnungen")
                          .arg(Kurz(alt), Kurz(neu), Kurz(namen.join(QStringLiteral(", "))))
                          .arg(warnungen.size()));
    }
    // With the size and the new name already checked, this completes the comparison without regard
    // to order. If B of [A, B, C] becomes D, the list must have three names, among them D, A and
    // C.
    for (const QString& name : erwartet) {
        if (!namen.contains(name))
            return Befund("Umbenennen", QStringLiteral("„%1“ ging mit").arg(Kurz(name)));
    }
    return {};
}

bool TZufallsFahrer::DateiWarten(const QByteArray& bytes) const
{
    // Saving lags behind the change, so the file is polled, and a match returns at once. qWait
    // keeps events running meanwhile, which a plain sleep would not. With a delay of 20 ms it
    // looks about every 10 ms and gives up after 2000 ms.
    QElapsedTimer uhr;
    uhr.start();
    while (m_probe->Bytes() != bytes) {
        if (uhr.elapsed() > 100 * m_probe->speicherVerzug)
            return false;
        QTest::qWait(m_probe->speicherVerzug / 2);
    }
    return true;
}

// The first finding wins and the later checks are then skipped.
TBefund TZufallsFahrer::AnzeigePruefen() const
{
    TBefund befund = ListenPruefen();
    if (!befund.Gefunden())
        befund = FehlbetraegePruefen();
    if (!befund.Gefunden())
        befund = DruckknopfPruefen();
    if (!befund.Gefunden())
        befund = ErgebnisPruefen();
    if (!befund.Gefunden())
        befund = HinweisePruefen();
    return befund;
}

TBefund TZufallsFahrer::Rundreise()
{
    TDURavaduvoreForm* f = m_probe->fenster.get();
    PopupSchliessen();
    FruehereSchliessen();
    // The cell still open and what the grid holds that no key release took: the last step, as
    // the user's next key would make it.
    auto* raster = Teil<TStringGrid>(f, "SGrdWerte");
    raster->EditorSchliessen();
    if (raster->isEnabled())
        QTest::keyRelease(raster, Qt::Key_Shift);
    Weiter();
    // Cleared after the last step has settled, so that every dialog recorded from here on belongs
    // to the round trip. Both dialog checks below rely on that.
    m_probe->dialoge.Vergessen();
    const TEingabenStand ende = f->Eingaben().Stand();
    // The last save as you go.
    QTest::qWait(3 * m_probe->speicherVerzug);
    // Read only after the wait, or a save still pending would make older bytes the measure for the
    // end.
    const QByteArray endDatei = m_probe->Bytes();

    auto* rueck = Teil<QAction>(f, "BefehlRueckgaengig");
    auto* wieder = Teil<QAction>(f, "BefehlWiederholen");
    int schritte = 0;
    // The limit ends the loop even if the action never becomes disabled.
    for (; rueck->isEnabled() && schritte < 100000; ++schritte) {
        rueck->trigger();
        Weiter();
    }
    if (!m_probe->dialoge.Aufrufe.isEmpty()) {
        return Befund("Rundreise", QStringLiteral("Beim Zurücknehmen kam %1 „%2“")
                                       .arg(m_probe->dialoge.Aufrufe.constFirst().Art,
                                            Kurz(m_probe->dialoge.Aufrufe.constFirst().Text)));
    }
    if (const TEingabenStand stand = f->Eingaben().Stand(); !(stand == m_anfang)) {
        return Befund("Rundreise",
                      QStringLiteral("Nach %1 Schritten zurück ist nicht der Anfang: %2")
                          .arg(schritte)
                          .arg(StandUnterschied(m_anfang, stand)));
    }
    // With no step taken back, nothing here has set off a save, so the file is not held to the
    // opening bytes.
    if (schritte > 0 && !DateiWarten(m_anfangsDatei)) {
        return Befund("Rundreise",
                      QStringLiteral("Nach %1 Schritten zurück hält die Datei nicht den Anfang: %2")
                          .arg(schritte)
                          .arg(DateiUnterschied(m_anfangsDatei, m_probe->Bytes())));
    }
    if (TBefund befund = AnzeigePruefen(); befund.Gefunden())
        return befund;

    // As many done again: steps the session itself took back stay so.
    int wiederholt = 0;
    // If the session made ten steps and ended by taking back three, seven are undone here and ten
    // could be redone. Only seven lead back to the recorded end.
    for (; wieder->isEnabled() && wiederholt < schritte; ++wiederholt) {
        wieder->trigger();
        Weiter();
    }
    // Fewer steps forward than back means that redoing ran out early.
    if (wiederholt != schritte || !m_probe->dialoge.Aufrufe.isEmpty()) {
        return Befund("Rundreise", QStringLiteral("%1 Schritte zurück, %2 wieder, %3 Dialoge")
                                       .arg(schritte)
                                       .arg(wiederholt)
                                       .arg(m_probe->dialoge.Aufrufe.size()));
    }
    if (const TEingabenStand stand = f->Eingaben().Stand(); !(stand == ende)) {
        return Befund("Rundreise", QStringLiteral("Nach %1 Schritten wieder ist nicht das Ende: %2")
                                       .arg(schritte)
                                       .arg(StandUnterschied(ende, stand)));
    }
    // This needs no guard for zero steps: the file then still holds the bytes just read, and the
    // wait returns at once.
    if (!DateiWarten(endDatei)) {
        return Befund("Rundreise",
                      QStringLiteral("Nach %1 Schritten wieder hält die Datei nicht das Ende: %2")
                          .arg(schritte)
                          .arg(DateiUnterschied(endDatei, m_probe->Bytes())));
    }
    // Checked a second time because the display has to follow the steps forward as well as those
    // back.
    if (TBefund befund = AnzeigePruefen(); befund.Gefunden())
        return befund;
    ++m_zaehler[QStringLiteral("Rundreisen")];
    // Counts each step once, though it was taken both back and forward.
    m_zaehler[QStringLiteral("Schritte der Rundreisen")] += schritte;
    return {};
}
