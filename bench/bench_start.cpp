// Start-up time and peak memory of quendal beside a plain Qt window. Starts the start probes
// (startprobe.cpp) in turn, several rounds, and takes for each start the time from just
// before the process was created until its window's first frame was complete, and the peak
// resident set size (VmHWM) at that moment. Prints medians and the ratios to the plain window,
// the first row.
//
//   bench_start [rounds]      (default 15; QT_QPA_PLATFORM defaults to offscreen)
#include "Haushaltsdatei.h"

#include <QDir>
#include <QTemporaryDir>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct TFall {
    const char* Name;
    std::string Programm;
    std::string Verzeichnis;
    std::vector<double> Millisekunden;
    std::vector<double> SpitzeMB;
};

long long JetztNs()
{
    timespec jetzt{};
    clock_gettime(CLOCK_MONOTONIC, &jetzt);
    return static_cast<long long>(jetzt.tv_sec) * 1'000'000'000LL + jetzt.tv_nsec;
}

// One start: true when the probe reported its first frame.
bool Starten(TFall& fall)
{
    int rohr[2];
    if (pipe(rohr) != 0)
        return false;
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    std::vector<char*> argumente = {fall.Programm.data()};
    if (!fall.Verzeichnis.empty())
        argumente.push_back(fall.Verzeichnis.data());
    argumente.push_back(nullptr);

    const long long anfang = JetztNs();
    pid_t kind = 0;
    const int fehler =
        posix_spawn(&kind, fall.Programm.c_str(), &aktionen, nullptr, argumente.data(), environ);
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

} // namespace

int main(int argc, char* argv[])
{
    const int runden = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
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
    const auto ordner = [&verzeichnis](const char* name, int personen, int zeilen) {
        const QString pfad = verzeichnis.filePath(QString::fromLatin1(name));
        QDir().mkpath(pfad);
        if (personen > 0)
            HaushaltsdateiAnlegen(pfad + QStringLiteral("/quendal_data.cfg"), personen, zeilen);
        return pfad.toStdString();
    };

    std::vector<TFall> faelle = {
        {"Qt-Fenster (QWidget 547x434)", QUENDAL_STARTPROBE_QT, "", {}, {}},
        {"Qt-Fenster mit einer Beschriftung", QUENDAL_STARTPROBE_QT_TEXT, "", {}, {}},
        {"Quendal, keine Datendatei", QUENDAL_STARTPROBE_QUENDAL, ordner("leer", 0, 0), {}, {}},
        {"Quendal, 20 Personen x 20 Zeilen",
         QUENDAL_STARTPROBE_QUENDAL,
         ordner("wg20", 20, 20),
         {},
         {}},
        {"Quendal, 1000 Personen x 100 Zeilen",
         QUENDAL_STARTPROBE_QUENDAL,
         ordner("wg1000", 1000, 100),
         {},
         {}},
    };

    // One start of each first, unmeasured, so that every round finds the libraries cached.
    for (TFall& fall : faelle) {
        if (!Starten(fall)) {
            std::fprintf(stderr, "%s startet nicht: %s\n", fall.Name, fall.Programm.c_str());
            return 1;
        }
        fall.Millisekunden.clear();
        fall.SpitzeMB.clear();
    }
    for (int runde = 0; runde < runden; ++runde) {
        for (TFall& fall : faelle) {
            if (!Starten(fall)) {
                std::fprintf(stderr, "%s startet nicht.\n", fall.Name);
                return 1;
            }
        }
    }

    const double basisZeit = Median(faelle[0].Millisekunden);
    const double basisSpeicher = Median(faelle[0].SpitzeMB);
    std::printf("%d Runden, Median je Fall (QT_QPA_PLATFORM=%s)\n", runden,
                std::getenv("QT_QPA_PLATFORM"));
    std::printf("%-38s %10s %10s %10s %8s %12s %8s\n", "Fall", "Start ms", "min ms", "max ms",
                "Faktor", "Spitze MB", "Faktor");
    for (const TFall& fall : faelle) {
        const auto [kleinst, groesst] =
            std::minmax_element(fall.Millisekunden.begin(), fall.Millisekunden.end());
        std::printf("%-38s %10.1f %10.1f %10.1f %8.2f %12.1f %8.2f\n", fall.Name,
                    Median(fall.Millisekunden), *kleinst, *groesst,
                    Median(fall.Millisekunden) / basisZeit, Median(fall.SpitzeMB),
                    Median(fall.SpitzeMB) / basisSpeicher);
    }
    return 0;
}
