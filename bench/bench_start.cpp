// Start-up time and peak memory of quendal beside a plain Qt window, measured two ways:
//
// - offscreen: starts the start probes (startprobe.cpp) in turn, several rounds, and takes for
//   each start the time from just before the process was created until its window's first
//   frame was complete, and the peak resident set size (VmHWM) at that moment, as the probe
//   reports them; with data files of 0, 20 and 1 000 people;
// - on an X server (the one $DISPLAY names, else an Xvfb of its own): starts the real program
//   with the worked example's data file beside it, a Qt window of the same size with one label
//   and a bare one, in turn, several rounds, and takes the time from just before the process
//   was created until its first window was mapped and painted, and the peak memory at that
//   moment, as the X server and /proc tell (XStart.h).
//
// Prints medians and ratios: offscreen to the bare window, on the X server to the window with
// the label, the goal's baseline.
//
//   bench_start [rounds] [offscreen|x11 [quendal ...]]   (default 15 rounds, both ways)
//
// Further quendal programs named after "x11" (other builds) are measured in the same rounds, each
// as a copy in a folder of its own. One named "installiert:<path>" runs where it is installed,
// with the data file in the user's data folder, which lies in a folder of the run's own
// ($XDG_DATA_HOME).
#include "Haushaltsdatei.h"
#include "XStart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {

const QString InstalliertVorsilbe = QStringLiteral("installiert:");

struct TFall {
    TFall(std::string name, std::vector<std::string> befehl, QString ordner = {})
        : Name(std::move(name)), Befehl(std::move(befehl)), Ordner(std::move(ordner))
    {
    }

    std::string Name;
    std::vector<std::string> Befehl;
    // For quendal on the X server: the folder of the program with the data file beside it.
    QString Ordner;
    std::vector<double> Millisekunden;
    std::vector<double> SpitzeMB;
    std::vector<double> ProzessorMs;
};

// One start of a probe: true when it reported its first frame.
bool ProbeStarten(TFall& fall)
{
    int rohr[2];
    if (pipe(rohr) != 0)
        return false;
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    std::vector<char*> argumente;
    for (std::string& teil : fall.Befehl)
        argumente.push_back(teil.data());
    argumente.push_back(nullptr);

    const long long anfang = JetztNs();
    pid_t kind = 0;
    const int fehler =
        posix_spawn(&kind, argumente[0], &aktionen, nullptr, argumente.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    close(rohr[1]);
    if (fehler != 0) {
        close(rohr[0]);
        return false;
    }
    std::string zeile;
    char puffer[256];
    ssize_t gelesen = 0;
    while ((gelesen = read(rohr[0], puffer, sizeof puffer)) > 0)
        zeile.append(puffer, static_cast<size_t>(gelesen));
    close(rohr[0]);
    int status = 0;
    waitpid(kind, &status, 0);

    long long bild = 0;
    long spitzeKb = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(zeile.c_str(), "%lld %ld", &bild, &spitzeKb) != 2 || spitzeKb < 0)
        return false;
    fall.Millisekunden.push_back(static_cast<double>(bild - anfang) / 1e6);
    fall.SpitzeMB.push_back(static_cast<double>(spitzeKb) / 1024.0);
    return true;
}

double Median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const size_t n = werte.size();
    return n == 0 ? 0 : n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

// One start of each first, unmeasured, so that every round finds the libraries cached; then
// the rounds, each in another order, so that no case always follows the same one.
template <class S> bool Messen(std::vector<TFall>& faelle, int runden, S starten)
{
    for (int runde = -1; runde < runden; ++runde) {
        for (size_t i = 0; i < faelle.size(); ++i) {
            TFall& fall = faelle[(i + static_cast<size_t>(std::max(runde, 0))) % faelle.size()];
            if (!starten(fall))
                return false;
            if (runde < 0) {
                fall.Millisekunden.clear();
                fall.SpitzeMB.clear();
                fall.ProzessorMs.clear();
            }
        }
    }
    return true;
}

void Tabelle(const std::vector<TFall>& faelle, const TFall& basis)
{
    const double basisZeit = Median(basis.Millisekunden);
    const double basisSpeicher = Median(basis.SpitzeMB);
    const bool prozessor = !basis.ProzessorMs.empty();
    std::fflush(stderr);
    std::printf("%-38s %10s %10s %10s %8s %12s %8s", "Fall", "Start ms", "min ms", "max ms",
                "Faktor", "Spitze MB", "Faktor");
    std::printf(prozessor ? " %12s %8s\n" : "\n", "Prozessor ms", "Faktor");
    for (const TFall& fall : faelle) {
        const auto [kleinst, groesst] =
            std::minmax_element(fall.Millisekunden.begin(), fall.Millisekunden.end());
        std::printf("%-38s %10.1f %10.1f %10.1f %8.2f %12.1f %8.2f", fall.Name.c_str(),
                    Median(fall.Millisekunden), *kleinst, *groesst,
                    Median(fall.Millisekunden) / basisZeit, Median(fall.SpitzeMB),
                    Median(fall.SpitzeMB) / basisSpeicher);
        if (prozessor)
            std::printf(" %12.1f %8.2f", Median(fall.ProzessorMs),
                        Median(fall.ProzessorMs) / Median(basis.ProzessorMs));
        std::printf("\n");
    }
}

int Offscreen(int runden, const QTemporaryDir& verzeichnis)
{
    const auto ordner = [&verzeichnis](const char* name, int personen, int zeilen) {
        const QString pfad = verzeichnis.filePath(QString::fromLatin1(name));
        QDir().mkpath(pfad);
        if (personen > 0)
            HaushaltsdateiAnlegen(pfad + QStringLiteral("/quendal_data.cfg"), personen, zeilen);
        return pfad.toStdString();
    };
    std::vector<TFall> faelle = {
        {"Qt-Fenster (QWidget 547x434)", {QUENDAL_STARTPROBE_QT}},
        {"Qt-Fenster mit einer Beschriftung", {QUENDAL_STARTPROBE_QT_TEXT}},
        {"Quendal, keine Datendatei", {QUENDAL_STARTPROBE_QUENDAL, ordner("leer", 0, 0)}},
        {"Quendal, 20 Personen x 20 Zeilen", {QUENDAL_STARTPROBE_QUENDAL, ordner("wg20", 20, 20)}},
        {"Quendal, 1000 Personen x 100 Zeilen",
         {QUENDAL_STARTPROBE_QUENDAL, ordner("wg1000", 1000, 100)}},
    };
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!Messen(faelle, runden, [](TFall& fall) {
            if (ProbeStarten(fall))
                return true;
            std::fprintf(stderr, "%s startet nicht: %s\n", fall.Name.c_str(),
                         fall.Befehl[0].c_str());
            return false;
        }))
        return 1;
    std::printf("Offscreen, bis zum ersten Bild: %d Runden, Median je Fall\n", runden);
    Tabelle(faelle, faelle[0]);
    return 0;
}

// The program as the user starts it, with the data file beside it: a copy in a folder of its own.
bool QuendalFall(std::vector<TFall>& faelle, const std::string& name, const QString& original,
                 const QTemporaryDir& verzeichnis)
{
    const QString ordner = verzeichnis.filePath(QStringLiteral("x11/%1").arg(faelle.size()));
    const QString programm = ordner + QStringLiteral("/quendal");
    if (!QDir().mkpath(ordner) || !QFile::copy(original, programm)) {
        std::fprintf(stderr, "%s lässt sich nicht kopieren\n", qPrintable(original));
        return false;
    }
    faelle.emplace_back(name, std::vector<std::string>{programm.toStdString()}, ordner);
    return true;
}

// An installed program where it is: its data file lies in the user's data folder.
void InstalliertFall(std::vector<TFall>& faelle, const std::string& name, const QString& programm)
{
    const QString daten =
        QString::fromLocal8Bit(std::getenv("XDG_DATA_HOME")) + QStringLiteral("/quendal");
    QDir().mkpath(daten);
    faelle.emplace_back(name, std::vector<std::string>{programm.toStdString()}, daten);
}

int AufXServer(int runden, const QTemporaryDir& verzeichnis, const QStringList& weitere)
{
    std::vector<TFall> faelle = {
        {"Qt-Fenster (QWidget 547x434)", {QUENDAL_QTFENSTER_LEER}},
        {"Qt-Fenster mit einer Beschriftung", {QUENDAL_QTFENSTER_TEXT}},
    };
    if (!QuendalFall(faelle, "Quendal, Beispielhaushalt", QStringLiteral(QUENDAL_PROGRAMM),
                     verzeichnis))
        return 1;
    for (const QString& angabe : weitere) {
        const bool installiert = angabe.startsWith(InstalliertVorsilbe);
        const QString programm =
            QFileInfo(angabe.mid(installiert ? InstalliertVorsilbe.size() : 0)).absoluteFilePath();
        // Named by its last folders and its name, which tell builds apart: two, and for an
        // installed program three, as its last two are those of every installation.
        const QString name =
            (installiert ? QStringLiteral("installiert ") : QStringLiteral("Quendal ")) +
            programm.section(QLatin1Char('/'), installiert ? -4 : -3);
        if (installiert)
            InstalliertFall(faelle, name.right(38).toStdString(), programm);
        else if (!QuendalFall(faelle, name.right(38).toStdString(), programm, verzeichnis))
            return 1;
    }

    const TXAnzeige anzeige;
    if (anzeige.Name().empty()) {
        std::fprintf(stderr, "%s\n", anzeige.Fehler().c_str());
        return 1;
    }
    setenv("DISPLAY", anzeige.Name().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    TXBeobachter beobachter(anzeige.Name());
    if (!beobachter.Fehler().empty()) {
        std::fprintf(stderr, "%s\n", beobachter.Fehler().c_str());
        return 1;
    }
    if (!Messen(faelle, runden, [&](TFall& fall) {
            // Every start of the program finds the example's file as it was and no lock: the
            // start before was ended without a word.
            if (!fall.Ordner.isEmpty()) {
                const QString daten = fall.Ordner + QStringLiteral("/quendal_data.cfg");
                QFile::remove(daten);
                QFile::remove(daten + QStringLiteral(".lock"));
                if (!QFile::copy(QStringLiteral(QUENDAL_BEISPIELDATEI), daten))
                    return false;
            }
            TXStart start;
            std::string grund;
            if (!beobachter.Starten(fall.Befehl, start, grund)) {
                std::fprintf(stderr, "%s: %s\n", fall.Name.c_str(), grund.c_str());
                return false;
            }
            fall.Millisekunden.push_back(start.Millisekunden);
            fall.SpitzeMB.push_back(start.SpitzeMB);
            fall.ProzessorMs.push_back(start.ProzessorMs);
            return true;
        }))
        return 1;
    std::printf("X-Server %s%s, bis das erste Fenster gezeigt und gemalt ist: %d Runden, Median "
                "je Fall\n",
                anzeige.Name().c_str(), anzeige.Eigener() ? " (Xvfb)" : "", runden);
    Tabelle(faelle, faelle[1]);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const int runden = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::string art = argc > 2 ? argv[2] : "";
    if (!art.empty() && art != "offscreen" && art != "x11") {
        std::fprintf(stderr, "bench_start [Runden] [offscreen|x11 [quendal ...]]\n");
        return 2;
    }
    QStringList weitere;
    for (int i = 3; i < argc; ++i)
        weitere.append(QString::fromLocal8Bit(argv[i]));
    // As scripts/run.sh: German settings where the machine has no locale of its own.
    const char* sprache = std::getenv("LC_ALL") ? std::getenv("LC_ALL") : std::getenv("LANG");
    if (!sprache || std::string(sprache).empty() || std::string(sprache).rfind("C", 0) == 0 ||
        std::string(sprache) == "POSIX") {
        unsetenv("LC_ALL");
        setenv("LANG", "de_DE.UTF-8", 1);
    }

    QTemporaryDir verzeichnis;
    if (!verzeichnis.isValid())
        return 1;
    // A desktop session has its runtime folder; without one Qt warns at every start.
    const QString laufzeit = verzeichnis.filePath(QStringLiteral("laufzeit"));
    if (!std::getenv("XDG_RUNTIME_DIR") && QDir().mkpath(laufzeit) &&
        QFile::setPermissions(laufzeit, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        setenv("XDG_RUNTIME_DIR", laufzeit.toLocal8Bit().constData(), 1);
    // The user's data folder of an installed program: the run's own, not the user's.
    setenv("XDG_DATA_HOME", verzeichnis.filePath(QStringLiteral("benutzerdaten")).toLocal8Bit(), 1);
    if (art != "x11" && Offscreen(runden, verzeichnis) != 0)
        return 1;
    if (art.empty())
        std::printf("\n");
    if (art != "offscreen" && AufXServer(runden, verzeichnis, weitere) != 0)
        return 1;
    return 0;
}
