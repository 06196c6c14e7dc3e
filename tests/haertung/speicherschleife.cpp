// Helper of tst_speicherabbruch: saves household A, then B, then A again and so on into the
// data file given as the first argument, through TDatenDatei::DatenSpeichern, until it is
// killed. The second argument ("A" or "B") is the household saved first. On standard output it
// reports "bereit" once the households are built, then the lower-case letter of a household
// before each save and the upper-case letter once the save has returned; the reports are
// written unbuffered, so that what the parent reads after a kill is what had happened.
#include "DatenDatei.h"
#include "ZweiHaushalte.h"

#include <unistd.h>

#include <cstdio>

namespace {

void Melden(const char* text, size_t laenge)
{
    while (laenge > 0) {
        const ssize_t geschrieben = write(STDOUT_FILENO, text, laenge);
        if (geschrieben <= 0)
            return;
        text += geschrieben;
        laenge -= static_cast<size_t>(geschrieben);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: speicherschleife <Datendatei> A|B\n");
        return 2;
    }
    THaushaltsStand a;
    THaushaltsStand b;
    AbbruchHaushalt(a, 'A');
    AbbruchHaushalt(b, 'B');
    const TDatenDatei datei(QString::fromLocal8Bit(argv[1]));
    Melden("bereit\n", 7);

    char version = argv[2][0] == 'B' ? 'B' : 'A';
    for (;;) {
        const THaushaltsStand& stand = version == 'A' ? a : b;
        const char anfang = static_cast<char>(version - 'A' + 'a');
        Melden(&anfang, 1);
        datei.DatenSpeichern(stand.Zeitraum, stand.Haushalt, stand.NichtDabei, AbbruchLocale);
        Melden(&version, 1);
        version = version == 'A' ? 'B' : 'A';
    }
}
