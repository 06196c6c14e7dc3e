// The INI reader on arbitrary bytes.
#include "Einstiege.h"
#include "FuzzZiel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    return FuzzErgebnis(IniEinstieg(FuzzBytes(daten, groesse)));
}
