// Long random runs of the real window, headless.
//
//   zufallslauf [--samen N] [--sekunden S] [--aktionen N] [--sitzung L] [--protokoll DATEI]
//               [--regression ORDNER]
//       Runs sessions of L actions from the seed (a fresh one when none is given; it is
//       printed first) until S seconds have passed or N actions have run. A finding is cut
//       down and printed, and written into ORDNER as a new regression case; the exit code is 1.
//       The protokoll file holds the running session's actions, for a crash.
//   zufallslauf --abspielen DATEI [--zeigen]
//       Replays one action list; exit code 1 and the finding when a check breaks. With --zeigen
//       it prints the window's state after every action.
//   zufallslauf --kuerzen DATEI [--ausgabe DATEI]
//       Cuts down a list that breaks a check or crashes the program, each try in a process of
//       its own (a crash under the sanitizers ends the process).
#include "Programm.h"
#include "ZufallsFahrer.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

namespace {

void Ausgeben(const QString& text)
{
    std::fprintf(stdout, "%s\n", qPrintable(text));
    std::fflush(stdout);
}

QString Liste(const QList<TAktion>& aktionen)
{
    QStringList zeilen;
    for (const TAktion& aktion : aktionen)
        zeilen.append(AktionAlsZeile(aktion));
    return zeilen.join(QLatin1Char('\n'));
}

// With `zeigen`, the window's state after every action.
int Abspielen(const QString& pfad, bool zeigen)
{
    const auto aktionen = AktionenLesen(pfad);
    if (!aktionen) {
        Ausgeben(QStringLiteral("Kann %1 nicht lesen.").arg(pfad));
        return 2;
    }
    TBefund befund;
    if (zeigen) {
        TZufallsFahrer fahrer;
        Ausgeben(QStringLiteral("Start: ") + fahrer.Zustand());
        for (qsizetype i = 0; i < aktionen->size() && !befund.Gefunden(); ++i) {
            befund = fahrer.Ausfuehren(aktionen->at(i));
            befund.Index = static_cast<int>(i);
            Ausgeben(AktionAlsZeile(aktionen->at(i)) + QStringLiteral("  →  ") + fahrer.Zustand());
        }
        if (!befund.Gefunden()) {
            befund = fahrer.Beenden();
            befund.Index = static_cast<int>(aktionen->size());
        }
    } else {
        befund = Abspielen(*aktionen);
    }
    if (!befund.Gefunden()) {
        Ausgeben(QStringLiteral("Alle Prüfungen halten (%1 Aktionen).").arg(aktionen->size()));
        return 0;
    }
    Ausgeben(QStringLiteral("BEFUND %1").arg(befund.Art));
    Ausgeben(befund.Beschreibung());
    return 1;
}

// How a replay in a process of its own ends: "" when every check holds, the finding's kind, or
// "Absturz".
QString Ausgang(const QString& liste)
{
    QProcess prozess;
    prozess.setProcessChannelMode(QProcess::SeparateChannels);
    prozess.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--abspielen"), liste});
    prozess.waitForFinished(-1);
    const QString ausgabe = QString::fromUtf8(prozess.readAllStandardOutput());
    if (prozess.exitStatus() == QProcess::NormalExit && prozess.exitCode() == 0)
        return QString();
    const qsizetype stelle = ausgabe.indexOf(QLatin1String("BEFUND "));
    if (prozess.exitStatus() == QProcess::NormalExit && prozess.exitCode() == 1 && stelle >= 0)
        return ausgabe.mid(stelle + 7).section(QLatin1Char('\n'), 0, 0).trimmed();
    return QStringLiteral("Absturz");
}

// Cuts the list down, each try in a process of its own; nothing when the list breaks nothing
// there.
std::optional<QList<TAktion>> InProzessenKuerzen(const QList<TAktion>& aktionen, QString& art)
{
    QTemporaryDir ordner;
    const QString versuch = ordner.filePath(QStringLiteral("versuch.txt"));
    const auto ende = [&](const QList<TAktion>& liste) {
        AktionenSchreiben(versuch, liste, {});
        return Ausgang(versuch);
    };
    art = ende(aktionen);
    if (art.isEmpty())
        return std::nullopt;
    Ausgeben(
        QStringLiteral("Die Liste endet mit: %1; kürze %2 Aktionen").arg(art).arg(aktionen.size()));
    return Kuerzen(
        aktionen, [&](const QList<TAktion>& liste) { return ende(liste) == art; }, Ausgeben);
}

int Kuerzen(const QString& pfad, const QString& ausgabe)
{
    const auto aktionen = AktionenLesen(pfad);
    if (!aktionen) {
        Ausgeben(QStringLiteral("Kann %1 nicht lesen.").arg(pfad));
        return 2;
    }
    QString art;
    const auto kurz = InProzessenKuerzen(*aktionen, art);
    if (!kurz) {
        Ausgeben(QStringLiteral("Die Liste bricht nichts."));
        return 0;
    }
    Ausgeben(QStringLiteral("Gekürzt (%1 Aktionen):\n%2").arg(kurz->size()).arg(Liste(*kurz)));
    if (!ausgabe.isEmpty())
        AktionenSchreiben(ausgabe, *kurz, {QStringLiteral("Endet mit: ") + art});
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    AnwendungEinrichten();
    TestWarnungenDaempfen();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Zufällige Bedienung des Quendal-Fensters"));
    parser.addHelpOption();
    const QCommandLineOption samen(QStringLiteral("samen"), QStringLiteral("Startwert"),
                                   QStringLiteral("N"));
    const QCommandLineOption sekunden(QStringLiteral("sekunden"), QStringLiteral("Laufzeit"),
                                      QStringLiteral("S"));
    const QCommandLineOption aktionen(QStringLiteral("aktionen"),
                                      QStringLiteral("Anzahl der Aktionen"), QStringLiteral("N"));
    const QCommandLineOption sitzung(QStringLiteral("sitzung"),
                                     QStringLiteral("Aktionen je Sitzung"), QStringLiteral("L"),
                                     QStringLiteral("300"));
    const QCommandLineOption protokoll(QStringLiteral("protokoll"),
                                       QStringLiteral("Aktionen der laufenden Sitzung"),
                                       QStringLiteral("DATEI"));
    const QCommandLineOption regression(QStringLiteral("regression"),
                                        QStringLiteral("Ordner für neue Regressionsfälle"),
                                        QStringLiteral("ORDNER"));
    const QCommandLineOption abspielen(QStringLiteral("abspielen"),
                                       QStringLiteral("Eine Aktionsliste abspielen"),
                                       QStringLiteral("DATEI"));
    const QCommandLineOption kuerzen(QStringLiteral("kuerzen"),
                                     QStringLiteral("Eine Aktionsliste kürzen"),
                                     QStringLiteral("DATEI"));
    const QCommandLineOption zeigen(QStringLiteral("zeigen"),
                                    QStringLiteral("Beim Abspielen den Zustand nach jeder Aktion"));
    const QCommandLineOption ausgabe(QStringLiteral("ausgabe"),
                                     QStringLiteral("Wohin die gekürzte Liste geht"),
                                     QStringLiteral("DATEI"));
    parser.addOptions({samen, sekunden, aktionen, sitzung, protokoll, regression, abspielen,
                       kuerzen, zeigen, ausgabe});
    parser.process(anwendung);

    if (parser.isSet(abspielen))
        return Abspielen(parser.value(abspielen), parser.isSet(zeigen));
    if (parser.isSet(kuerzen))
        return Kuerzen(parser.value(kuerzen), parser.value(ausgabe));

    TLauf lauf;
    lauf.Samen = parser.isSet(samen) ? parser.value(samen).toULongLong()
                                     : QRandomGenerator::system()->generate64();
    lauf.Sekunden = parser.value(sekunden).toDouble();
    lauf.Aktionen = parser.value(aktionen).toLongLong();
    if (lauf.Sekunden <= 0 && lauf.Aktionen <= 0)
        lauf.Sekunden = 60;
    lauf.SitzungsLaenge = std::max(parser.value(sitzung).toInt(), 1);
    lauf.Protokoll = parser.value(protokoll);
    lauf.Melden = Ausgeben;
    Ausgeben(QStringLiteral("Samen: %1").arg(lauf.Samen));

    TLaufErgebnis ergebnis = Laufen(lauf);
    Ausgeben(
        QStringLiteral("Aktionen: %1 in %2 s (%3 je Sekunde), Sitzungen: %4")
            .arg(ergebnis.Aktionen)
            .arg(ergebnis.Sekunden, 0, 'f', 1)
            .arg(ergebnis.Sekunden > 0 ? ergebnis.Aktionen / ergebnis.Sekunden : 0.0, 0, 'f', 1)
            .arg(ergebnis.Sitzungen));
    QStringList zaehler;
    for (auto eintrag = ergebnis.Zaehler.cbegin(); eintrag != ergebnis.Zaehler.cend(); ++eintrag)
        zaehler.append(QStringLiteral("%1: %2").arg(eintrag.key()).arg(eintrag.value()));
    Ausgeben(zaehler.join(QStringLiteral(", ")));
    if (!ergebnis.Befund.Gefunden())
        return 0;

    if (ergebnis.Befund.Art == QLatin1String("Leck")) {
        // The leak is reported when the process ends; the tries run in processes of their own.
        QString art;
        ergebnis.Gekuerzt = InProzessenKuerzen(ergebnis.Folge, art).value_or(ergebnis.Folge);
    }
    Ausgeben(QStringLiteral("BEFUND mit Samen %1 (Sitzungssamen %2): %3")
                 .arg(lauf.Samen)
                 .arg(ergebnis.SitzungsSamen)
                 .arg(ergebnis.Befund.Beschreibung()));
    Ausgeben(QStringLiteral("Gekürzt auf %1 Aktionen:\n%2")
                 .arg(ergebnis.Gekuerzt.size())
                 .arg(Liste(ergebnis.Gekuerzt)));
    if (parser.isSet(regression)) {
        const QString pfad = QDir(parser.value(regression))
                                 .filePath(QStringLiteral("%1_%2.txt")
                                               .arg(ergebnis.Befund.Art.toLower())
                                               .arg(ergebnis.SitzungsSamen));
        AktionenSchreiben(pfad, ergebnis.Gekuerzt,
                          {QStringLiteral("Samen %1, Sitzungssamen %2")
                               .arg(lauf.Samen)
                               .arg(ergebnis.SitzungsSamen),
                           ergebnis.Befund.Art + QStringLiteral(": ") + ergebnis.Befund.Text});
        Ausgeben(QStringLiteral("Geschrieben: %1").arg(pfad));
    }
    return 1;
}
