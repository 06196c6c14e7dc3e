#pragma once

// Start-up as the user sees it, on an X server: from just before the process is created until
// its first top-level window is mapped and every pixel of it has been drawn.
//
// The X server tells: a second connection (this one) selects the creation, configuration and
// mapping of the root window's children, and a DAMAGE object on the root window reports every
// rectangle drawn to the screen, the windows on it included. The first window that the started
// program maps on the root window (no tool tip or menu) is its window; it counts as painted
// once the damage reported since its mapping covers all of it. Nothing in the program takes
// part, so the real program is measured as the user starts it. Window frames of a window
// manager on a $DISPLAY of a desktop are created and painted by the manager and count too.

#include <xcb/xcb.h>

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

long long JetztNs();

// The peak resident set size (VmHWM) of a running process in megabytes; negative when it
// cannot be read.
double SpitzeMB(pid_t prozess);

// The X server of the measurement: the one $DISPLAY names, else an Xvfb of its own
// (1024 x 768, 24 bits) that ends with this object.
class TXAnzeige {
public:
    TXAnzeige();
    ~TXAnzeige();
    TXAnzeige(const TXAnzeige&) = delete;
    TXAnzeige& operator=(const TXAnzeige&) = delete;

    // The display's name (":1"); empty when no server could be started.
    const std::string& Name() const { return m_name; }
    bool Eigener() const { return m_xvfb > 0; }
    const std::string& Fehler() const { return m_fehler; }

private:
    pid_t m_xvfb = 0;
    std::string m_name;
    std::string m_fehler;
};

// One start as the user sees it.
struct TXStart {
    double Millisekunden = 0;
    double SpitzeMB = 0;
    // Processor time of the program (user and system, all threads) until then.
    double ProzessorMs = 0;
};

class TXBeobachter {
public:
    explicit TXBeobachter(const std::string& anzeige);
    ~TXBeobachter();
    TXBeobachter(const TXBeobachter&) = delete;
    TXBeobachter& operator=(const TXBeobachter&) = delete;

    // Empty when the connection and the DAMAGE object are in place, else what failed.
    const std::string& Fehler() const { return m_fehler; }

    // Starts the program (the first element of `befehl`, the rest its arguments) with the
    // environment as it is, waits until its first top-level window is mapped and painted, takes
    // the time and the peak memory, and then ends it (SIGKILL) and waits until its windows are
    // gone. False, with the reason, when the window did not appear within `frist` seconds.
    bool Starten(const std::vector<std::string>& befehl, TXStart& start, std::string& grund,
                 int frist = 30);

private:
    struct TRechteck {
        int Links = 0;
        int Oben = 0;
        int Breite = 0;
        int Hoehe = 0;
    };

    // The next event, or none once the deadline (CLOCK_MONOTONIC) has passed.
    xcb_generic_event_t* Ereignis(long long fristNs);
    // Takes every event the server had sent before this call and forgets it.
    void Verwerfen();
    // Marks the part of a drawn rectangle that lies on the window; true once all of it is drawn.
    bool Bemalt(const TRechteck& gemalt);

    xcb_connection_t* m_verbindung = nullptr;
    xcb_window_t m_wurzel = 0;
    int m_schirmBreite = 0;
    int m_schirmHoehe = 0;
    uint8_t m_schadensEreignis = 0;
    uint32_t m_schaden = 0;
    std::string m_fehler;

    // The root window's children created since the program was started, and the window it
    // mapped first with the pixels of it drawn so far.
    std::map<xcb_window_t, TRechteck> m_neu;
    xcb_window_t m_fenster = 0;
    TRechteck m_flaeche;
    std::vector<unsigned char> m_gemalt;
    long m_offen = 0;
};
