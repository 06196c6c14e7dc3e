// The amount rule, the integer rule and the date reading on arbitrary text; the first byte
// chooses the locale.
#include "Einstiege.h"
#include "FuzzZiel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    return FuzzErgebnis(TextregelnEinstieg(FuzzBytes(daten, groesse)));
}
