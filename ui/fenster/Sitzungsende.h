#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QSessionManager;
class QSocketNotifier;
class TDURavaduvoreForm;

// What the session manager offers while it asks the program to save: whether the user may be
// asked (it may wait until the user's turn comes, or refuse when the session must end now),
// and a way to stop the logout.
class TSitzungsVerwalter {
public:
    virtual ~TSitzungsVerwalter() = default;
    virtual bool DarfFragen() = 0;
    virtual void Abbrechen() = 0;
};

// Keeps the entries when the desktop session ends with the window open. Logout and shutdown
// reach the program in two ways: the session manager's request to save
// (QGuiApplication::commitDataRequest), and SIGTERM or SIGHUP, which would otherwise end the
// process at once and lose everything typed since the start. SIGINT (Ctrl+C in the terminal
// that started the program) is taken the same way. Both save exactly as the close
// does. A signal ends the program after the save; the session manager's request only saves, and
// the session manager then ends the program (or lets it run on when the logout is cancelled).
//
// The signals are caught by a handler that only writes the signal's number into a socket pair;
// the program reads it in its event loop, where it may save. While a handler waits in a dialog
// or a menu, these are closed as with Cancel, and the save runs once the handler has finished,
// so that it never sees a change half made.
//
// A save that fails on a signal is written to the standard error output and the program ends
// with status 1: the session is ending, nobody may be there to answer a dialog, and a dialog
// would only hold up the logout until the system kills the program. The previous file stays
// whole (the data file is only ever replaced by a complete new one).
//
// Only one may exist at a time: the signals have one handler per process.
class TSitzungsende : public QObject {
    Q_OBJECT

public:
    // How the program ends after a signal, with its exit status; QCoreApplication::exit unless
    // a test says otherwise.
    using TBeenden = std::function<void(int status)>;

    explicit TSitzungsende(TBeenden beenden = {}, QObject* eltern = nullptr);
    ~TSitzungsende() override;
    TSitzungsende(const TSitzungsende&) = delete;
    TSitzungsende& operator=(const TSitzungsende&) = delete;

    // The window whose data the end of the session saves, once its start-up has succeeded.
    // Before, a signal only closes the dialogs of the start-up, and Verlangt() tells main to
    // end.
    void Fenster(TDURavaduvoreForm* fenster) { m_fenster = fenster; }
    // A signal has come.
    bool Verlangt() const { return m_verlangt; }

    // The session manager's request to save, as commitDataRequest brings it. A failed save
    // shows its error and asks, like the close, when the user may be asked, and then stops the
    // logout unless the user chooses to end without the changes; when the user may not be
    // asked, it is written to the standard error output and the logout goes on.
    void DatenSichern(TSitzungsVerwalter& verwalter);

private:
    void SignalLesen();
    void Beenden();
    void SitzungsanfrageBeantworten(QSessionManager& verwalter);

    TBeenden m_beenden;
    TDURavaduvoreForm* m_fenster = nullptr;
    bool m_verlangt = false;
    int m_lesen = -1;
    int m_schreiben = -1;
    std::unique_ptr<QSocketNotifier> m_melder;
};
