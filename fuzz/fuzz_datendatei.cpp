// The whole load of a data file from arbitrary bytes, with the save at the close and a save
// into a new file, each loaded again.
#include "Einstiege.h"
#include "FuzzZiel.h"

#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    // One directory for the whole run; fuzz/run.sh puts it into memory (TMPDIR).
    static const QTemporaryDir verzeichnis;
    if (!verzeichnis.isValid())
        return FuzzErgebnis(QStringLiteral("Kein temporäres Verzeichnis"));
    return FuzzErgebnis(DatenDateiEinstieg(FuzzBytes(daten, groesse), verzeichnis.path()));
}
