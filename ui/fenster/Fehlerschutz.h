#pragma once

#include "Dialoge.h"
#include "Fehler.h"

#include <exception>
#include <utility>

// Every handler of the window runs through this guard: an error it raises ends the handler,
// is shown in the application's error dialog, and the program goes on. Returns false when an
// error was shown.
template <class F> bool Geschuetzt(TDialoge& dialoge, F&& handler)
{
    try {
        std::forward<F>(handler)();
        return true;
    } catch (const TFehler& fehler) {
        dialoge.Fehler(fehler.Meldung());
    } catch (const std::exception& fehler) {
        dialoge.Fehler(QString::fromUtf8(fehler.what()));
    }
    return false;
}
