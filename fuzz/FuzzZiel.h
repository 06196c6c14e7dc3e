#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A broken check ends the run the way a crash does, so that libFuzzer keeps the input.
inline int FuzzErgebnis(const QString& fehler)
{
    if (!fehler.isEmpty()) {
        std::fprintf(stderr, "Prüfung verletzt: %s\n", fehler.toUtf8().constData());
        std::abort();
    }
    return 0;
}

inline QByteArrayView FuzzBytes(const std::uint8_t* daten, std::size_t groesse)
{
    return {reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse)};
}
