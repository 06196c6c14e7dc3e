// Runs of the random driver: a list replayed, a failing list cut down, random sessions from a
// seed, the leak search between sessions, and the warnings random use is allowed to cause.
#include "ZufallsFahrer.h"

#include "FahrerIntern.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace FahrerIntern;

// Replays the list with a fresh driver and stops at the first finding, which gets the position of
// the action that caused it as its Index. If all actions pass, the finding can still come from
// Beenden; its Index is then aktionen.size(), one past the last action, so 5 stands for the end of
// a list of 5.
TBefund Abspielen(const QList<TAktion>& aktionen)
{
    TZufallsFahrer fahrer;
    for (qsizetype i = 0; i < aktionen.size(); ++i) {
        TBefund befund = fahrer.Ausfuehren(aktionen.at(i));
        if (befund.Gefunden()) {
            befund.Index = static_cast<int>(i);
            return befund;
        }
    }
    TBefund befund = fahrer.Beenden();
    if (befund.Gefunden())
        befund.Index = static_cast<int>(aktionen.size());
    return befund;
}

// Cuts a failing list down by leaving out ever smaller chunks as long as the rest still fails,
// then by single actions. The result is reliable only if `faellt` answers the same for the same
// list each time. `melden` may be empty and hears of the chunk phase only.
QList<TAktion> Kuerzen(const QList<TAktion>& aktionen,
                       const std::function<bool(const QList<TAktion>&)>& faellt,
                       const std::function<void(const QString&)>& melden)
{
    QList<TAktion> folge = aktionen;
    // A failure without any action cannot be cut further. It also settles the empty list for the
    // loops below.
    if (faellt({}))
        return {};
    qsizetype teile = 2;
    while (folge.size() >= 2) {
        // Rounded up, so a chunk is never empty and `anfang` always moves on: 7 actions in 2 parts
        // give chunks of 4 and 3.
        const qsizetype groesse = (folge.size() + teile - 1) / teile;
        bool kuerzer = false;
        for (qsizetype anfang = 0; anfang < folge.size(); anfang += groesse) {
            QList<TAktion> rest = folge.mid(0, anfang) + folge.mid(anfang + groesse);
            if (faellt(rest)) {
                folge = rest;
                // The rest has one chunk fewer of about the same size, so the fineness stays.
                // Below 2 the only chunk would be the whole list.
                teile = std::max<qsizetype>(teile - 1, 2);
                kuerzer = true;
                if (melden)
                    melden(QStringLiteral("gekürzt auf %1 Aktionen").arg(folge.size()));
                break;
            }
        }
        if (!kuerzer) {
            if (teile >= folge.size())
                break;
            // Nothing could go at this fineness, so the chunks are halved, down to one action
            // each.
            teile = std::min<qsizetype>(folge.size(), teile * 2);
        }
    }
    // A last pass over single actions, until none can go.
    for (bool kuerzer = true; kuerzer;) {
        kuerzer = false;
        // From the end to the start, so a removal does not shift the positions still to be tried.
        // The pass repeats after a success, for one action may become dispensable only once
        // another is gone.
        for (qsizetype i = folge.size() - 1; i >= 0; --i) {
            QList<TAktion> rest = folge;
            rest.removeAt(i);
            if (faellt(rest)) {
                folge = rest;
                kuerzer = true;
            }
        }
    }
    return folge;
}

bool LeckGefunden()
{
#if defined(__SANITIZE_ADDRESS__)
    // The recoverable check reports and returns instead of ending the process, so it can follow
    // each session.
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

quint64 SitzungsSamen(quint64 samen, int nummer)
{
    // splitmix64: neighbouring seeds give unrelated sessions.
    quint64 z = samen + 0x9E3779B97F4A7C15ULL * static_cast<quint64>(nummer + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

TLaufErgebnis Laufen(const TLauf& lauf)
{
    TLaufErgebnis ergebnis;
    QElapsedTimer uhr;
    uhr.start();
    // A limit of 0 is switched off. With both at 0 only a finding ends the run.
    const auto genug = [&] {
        return (lauf.Aktionen > 0 && ergebnis.Aktionen >= lauf.Aktionen) ||
               (lauf.Sekunden > 0 && uhr.elapsed() >= lauf.Sekunden * 1000);
    };

    for (int sitzung = 0; !genug(); ++sitzung) {
        const quint64 samen = SitzungsSamen(lauf.Samen, sitzung);
        TZufall zufall(samen);
        // Opening for writing empties the file, so it holds the current session alone.
        QFile protokoll(lauf.Protokoll);
        if (!lauf.Protokoll.isEmpty() && protokoll.open(QIODevice::WriteOnly)) {
            protokoll.write(
                QStringLiteral("# Samen %1, Sitzung %2\n").arg(lauf.Samen).arg(sitzung).toUtf8());
            protokoll.flush();
        }
        QList<TAktion> folge;
        TBefund befund;
        {
            // The driver lives in a block of its own, so that its memory is released before the
            // leak search.
            TZufallsFahrer fahrer;
            while (folge.size() < lauf.SitzungsLaenge && !genug()) {
                const TAktion aktion = fahrer.Erzeugen(zufall);
                folge.append(aktion);
                if (protokoll.isOpen()) {
                    // Written and flushed before the action runs: if the action brings the process
                    // down, it is the last line of the file.
                    protokoll.write((AktionAlsZeile(aktion) + QLatin1Char('\n')).toUtf8());
                    protokoll.flush();
                }
                befund = fahrer.Ausfuehren(aktion);
                ++ergebnis.Aktionen;
                ++ergebnis.Zaehler[QStringLiteral("Aktion ") + aktion.Name];
                if (befund.Gefunden()) {
                    befund.Index = static_cast<int>(folge.size() - 1);
                    break;
                }
            }
            if (!befund.Gefunden()) {
                befund = fahrer.Beenden();
                if (befund.Gefunden())
                    befund.Index = static_cast<int>(folge.size());
            }
            for (auto zaehler = fahrer.Zaehler().cbegin(); zaehler != fahrer.Zaehler().cend();
                 ++zaehler) {
                qint64& summe = ergebnis.Zaehler[zaehler.key()];
                // Sessions with 5 and 3 names give 5 here; any other counter with these values
                // gives 8.
                summe = zaehler.key() == MeisteNamen ? std::max(summe, zaehler.value())
                                                     : summe + zaehler.value();
            }
        }
        ++ergebnis.Sitzungen;
        // Under the sanitizers every session ends with a search for memory nothing refers to.
        if (!befund.Gefunden() && LeckGefunden()) {
            befund = TBefund{QStringLiteral("Leck"),
                             QStringLiteral("Speicher der Sitzung ist nicht freigegeben (Bericht "
                                            "des Leak-Sanitizers oben)"),
                             static_cast<int>(folge.size())};
        }
        if (!befund.Gefunden())
            continue;

        ergebnis.Befund = befund;
        ergebnis.SitzungsSamen = samen;
        ergebnis.Folge = folge;
        if (lauf.Melden)
            lauf.Melden(QStringLiteral("Befund in Sitzung %1: %2; kürze %3 Aktionen")
                            .arg(sitzung)
                            .arg(befund.Beschreibung())
                            .arg(folge.size()));
        // A leak shows only in a process of its own: zufallslauf cuts it down so.
        if (befund.Art != QLatin1String("Leck")) {
            // Only the kind of the finding has to stay the same, as its text may name other people
            // or numbers in a shorter list.
            ergebnis.Gekuerzt = Kuerzen(
                folge,
                [&](const QList<TAktion>& teil) { return Abspielen(teil).Art == befund.Art; },
                lauf.Melden);
        }
        break;
    }
    ergebnis.Sekunden = static_cast<double>(uhr.elapsed()) / 1000.0;
    return ergebnis;
}

namespace {

QtMessageHandler VorherigerHandler = nullptr;

void Daempfer(QtMsgType art, const QMessageLogContext& kontext, const QString& text)
{
    // Keys and clicks no widget takes, and what the headless platform cannot do (raise a
    // window, grab the keyboard for a popup), are part of random use, not findings.
    if (art == QtWarningMsg && (text.contains(QLatin1String("not accepted by receiving widget")) ||
                                text.startsWith(QLatin1String("This plugin does not support"))))
        return;
    if (VorherigerHandler)
        VorherigerHandler(art, kontext, text);
}

} // namespace

void TestWarnungenDaempfen()
{
    // On a second call the handler returned is Daempfer itself. Stored as the previous one, it
    // would call itself without end.
    QtMessageHandler vorher = qInstallMessageHandler(Daempfer);
    if (vorher != Daempfer)
        VorherigerHandler = vorher;
}
