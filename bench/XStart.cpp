/*
 * Measures program starts from outside, through an X connection and /proc. TXAnzeige settles which
 * display is used, and its name goes to TXBeobachter, which subscribes to window and damage events
 * on the root window; its Fehler() must be empty before Starten is called. Each Starten drops old
 * events, notes the time, spawns the program and follows its window from creation through mapping
 * to the last undrawn pixel. It then stops the process, reads its peak memory, kills it, collects
 * its processor time and waits for the window to go, so that the next start begins from a quiet
 * screen.
 */
#include "XStart.h"

#include <xcb/damage.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

extern char** environ;

namespace {

// XCB hands out replies and errors allocated with malloc, so they must go back through free; the
// default deleter of unique_ptr would use delete.
struct TFrei {
    void operator()(void* zeiger) const { std::free(zeiger); }
};
template <class T> using TAntwort = std::unique_ptr<T, TFrei>;

// Starts a program with its standard output (and, for `still`, its error output) on /dev/null,
// without the descriptor `schliessen`. The process, or 0.
pid_t Ausfuehren(const std::vector<std::string>& befehl, bool still, int schliessen = -1)
{
    // The pointers refer to the strings in `befehl`, which has to outlive the spawn call. The list
    // must end with a null pointer.
    std::vector<char*> argumente;
    for (const std::string& teil : befehl)
        argumente.push_back(const_cast<char*>(teil.c_str()));
    argumente.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (still)
        posix_spawn_file_actions_addopen(&aktionen, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The child would otherwise inherit this descriptor too and hold the parent's end of the pipe
    // open.
    if (schliessen >= 0)
        posix_spawn_file_actions_addclose(&aktionen, schliessen);
    pid_t prozess = 0;
    // The program is looked up in PATH when its name has no slash. The call returns the error
    // number itself, so 0 means that `prozess` has been filled in.
    const int fehler =
        posix_spawnp(&prozess, argumente[0], &aktionen, nullptr, argumente.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    return fehler == 0 ? prozess : 0;
}

} // namespace

long long JetztNs()
{
    // The monotonic clock is shared by all processes and is not set back or forward with the time
    // of day, so differences between two readings stay meaningful.
    timespec jetzt{};
    clock_gettime(CLOCK_MONOTONIC, &jetzt);
    return static_cast<long long>(jetzt.tv_sec) * 1'000'000'000LL + jetzt.tv_nsec;
}

// The kernel gives the value in kB: 51200 becomes 50.0. A process that has ended but was not yet
// waited for has no such line and gives -1, so Starten has to call this before the kill.
double SpitzeMB(pid_t prozess)
{
    const std::string pfad = "/proc/" + std::to_string(prozess) + "/status";
    long spitzeKb = -1;
    if (std::FILE* status = std::fopen(pfad.c_str(), "r")) {
        char zeile[256];
        while (std::fgets(zeile, sizeof zeile, status)) {
            // sscanf returns 1 only on the line that begins with VmHWM and holds a number; the
            // other lines leave spitzeKb as it was.
            if (std::sscanf(zeile, "VmHWM: %ld", &spitzeKb) == 1)
                break;
        }
        std::fclose(status);
    }
    return spitzeKb < 0 ? -1.0 : static_cast<double>(spitzeKb) / 1024.0;
}

TXAnzeige::TXAnzeige()
{
    // m_xvfb stays 0 here, which is how the destructor knows that this server is not its own to
    // end.
    if (const char* anzeige = std::getenv("DISPLAY"); anzeige && *anzeige) {
        m_name = anzeige;
        return;
    }
    // Xvfb writes the number of the display it found free to the descriptor -displayfd names,
    // once it accepts connections.
    int rohr[2];
    if (pipe(rohr) != 0) {
        m_fehler = "Kein Rohr für Xvfb";
        return;
    }
    m_xvfb = Ausfuehren({"Xvfb", "-displayfd", std::to_string(rohr[1]), "-screen", "0",
                         "1024x768x24", "-nolisten", "tcp", "-ac"},
                        true, rohr[0]);
    // Xvfb must hold the only write end. If it dies, read then returns 0 and the loop ends at once
    // instead of running until the 20 second limit.
    close(rohr[1]);
    std::string nummer;
    const long long frist = JetztNs() + 20'000'000'000LL;
    pollfd lesen{rohr[0], POLLIN, 0};
    // The number may arrive in pieces, and only the line break shows that it is complete. The
    // short poll lets the deadline be checked about every 100 ms.
    while (m_xvfb > 0 && nummer.find('\n') == std::string::npos && JetztNs() < frist) {
        if (poll(&lesen, 1, 100) <= 0)
            continue;
        char puffer[32];
        const ssize_t gelesen = read(rohr[0], puffer, sizeof puffer);
        if (gelesen <= 0)
            break;
        nummer.append(puffer, static_cast<size_t>(gelesen));
    }
    close(rohr[0]);
    // A process that was spawned but did not answer keeps its number in m_xvfb, so the destructor
    // still ends it.
    if (m_xvfb <= 0 || nummer.find('\n') == std::string::npos) {
        m_fehler = "Xvfb startet nicht (Paket xvfb, scripts/install-deps.sh)";
        return;
    }
    // "1" and a line break become ":1".
    m_name = ":" + nummer.substr(0, nummer.find('\n'));
}

TXAnzeige::~TXAnzeige()
{
    if (m_xvfb > 0) {
        kill(m_xvfb, SIGTERM);
        waitpid(m_xvfb, nullptr, 0);
    }
}

TXBeobachter::TXBeobachter(const std::string& anzeige)
{
    int nummer = 0;
    // xcb_connect returns a connection object even on failure, never null. It has to be asked for
    // its error, and it must be released in either case, which is why the destructor disconnects
    // without a check.
    m_verbindung = xcb_connect(anzeige.c_str(), &nummer);
    if (xcb_connection_has_error(m_verbindung)) {
        m_fehler = "Keine Verbindung zum X-Server " + anzeige;
        return;
    }
    xcb_screen_iterator_t schirme = xcb_setup_roots_iterator(xcb_get_setup(m_verbindung));
    // A name such as ":1.2" gives nummer 2, so the iterator moves on twice to the third screen.
    for (int i = 0; i < nummer && schirme.rem > 0; ++i)
        xcb_screen_next(&schirme);
    m_wurzel = schirme.data->root;
    m_schirmBreite = schirme.data->width_in_pixels;
    m_schirmHoehe = schirme.data->height_in_pixels;

    const xcb_query_extension_reply_t* damage =
        xcb_get_extension_data(m_verbindung, &xcb_damage_id);
    if (!damage || !damage->present) {
        m_fehler = "Der X-Server " + anzeige + " kennt die Erweiterung DAMAGE nicht";
        return;
    }
    // The server assigns the event numbers of an extension at run time, so the number to compare
    // with is known only after this query.
    m_schadensEreignis = static_cast<uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
    // DAMAGE expects a client to announce its version before it sends other requests of the
    // extension.
    TAntwort<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        m_verbindung,
        xcb_damage_query_version(m_verbindung, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    // Selected on the root window, this mask reports creation, changes, mapping and destruction of
    // its direct children, not of windows nested deeper.
    const uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    m_schaden = xcb_generate_id(m_verbindung);
    TAntwort<xcb_generic_error_t> fehler1(xcb_request_check(
        m_verbindung,
        xcb_change_window_attributes_checked(m_verbindung, m_wurzel, XCB_CW_EVENT_MASK, &maske)));
    // Raw rectangles are reported even where the area is already damaged. The other levels report
    // only growth of the damage, so drawing over a spot touched before the window was mapped could
    // go unnoticed. The checked requests wait for the server's answer, so a refusal is known here.
    TAntwort<xcb_generic_error_t> fehler2(xcb_request_check(
        m_verbindung, xcb_damage_create_checked(m_verbindung, m_schaden, m_wurzel,
                                                XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES)));
    if (!version || fehler1 || fehler2)
        m_fehler = "Der X-Server " + anzeige + " meldet die Fenster nicht";
}

TXBeobachter::~TXBeobachter()
{
    xcb_disconnect(m_verbindung);
}

// Hands over the next event, which the caller must free. Events already there are returned even
// after the deadline; null means that the time is up or the connection is broken.
xcb_generic_event_t* TXBeobachter::Ereignis(long long fristNs)
{
    for (;;) {
        if (xcb_generic_event_t* ereignis = xcb_poll_for_event(m_verbindung))
            return ereignis;
        const long long rest = fristNs - JetztNs();
        if (rest <= 0 || xcb_connection_has_error(m_verbindung))
            return nullptr;
        pollfd lesen{xcb_get_file_descriptor(m_verbindung), POLLIN, 0};
        // Rounding up keeps the wait from becoming 0 ms and spinning: 300 000 ns left gives 1 ms.
        // The 50 ms cap makes the loop look again regularly.
        poll(&lesen, 1, static_cast<int>(std::min(rest / 1'000'000 + 1, 50LL)));
    }
}

void TXBeobachter::Verwerfen()
{
    // The reply comes after every event the server sent before it.
    free(xcb_get_input_focus_reply(m_verbindung, xcb_get_input_focus(m_verbindung), nullptr));
    // Reading the queue alone is enough, since waiting for the reply has already moved the earlier
    // events into it.
    while (xcb_generic_event_t* ereignis = xcb_poll_for_queued_event(m_verbindung))
        free(ereignis);
}

// Cuts the rectangle to the window, both in screen coordinates, and ticks off the pixels inside.
// For a window at 100,50 and a rectangle at 90,40 of 20 x 20, the columns 100 to 109 and rows 50
// to 59 remain, 100 pixels. m_offen falls only on the first visit to a pixel, so repeated drawing
// does not count twice.
bool TXBeobachter::Bemalt(const TRechteck& gemalt)
{
    const int links = std::max(gemalt.Links, m_flaeche.Links);
    const int oben = std::max(gemalt.Oben, m_flaeche.Oben);
    const int rechts = std::min(gemalt.Links + gemalt.Breite, m_flaeche.Links + m_flaeche.Breite);
    const int unten = std::min(gemalt.Oben + gemalt.Hoehe, m_flaeche.Oben + m_flaeche.Hoehe);
    for (int y = oben; y < unten; ++y) {
        for (int x = links; x < rechts; ++x) {
            unsigned char& punkt = m_gemalt[static_cast<size_t>(y - m_flaeche.Oben) *
                                                static_cast<size_t>(m_flaeche.Breite) +
                                            static_cast<size_t>(x - m_flaeche.Links)];
            if (!punkt) {
                punkt = 1;
                --m_offen;
            }
        }
    }
    return m_offen == 0;
}

bool TXBeobachter::Starten(const std::vector<std::string>& befehl, TXStart& start,
                           std::string& grund, int frist)
{
    // This has to come before the spawn: leftovers of the last start must not be taken for the new
    // program's events, and the new ones must not be thrown away.
    Verwerfen();
    m_neu.clear();
    m_fenster = 0;

    const long long anfang = JetztNs();
    const pid_t kind = Ausfuehren(befehl, false);
    if (kind == 0) {
        grund = "startet nicht";
        return false;
    }
    const long long ende = anfang + frist * 1'000'000'000LL;
    long long fertig = 0;
    while (fertig == 0) {
        // Waiting in slices of at most 50 ms lets the loop notice a program that ended without
        // ever showing a window.
        xcb_generic_event_t* ereignis = Ereignis(std::min(ende, JetztNs() + 50'000'000LL));
        if (!ereignis) {
            if (JetztNs() >= ende) {
                grund = "kein Fenster nach " + std::to_string(frist) + " s";
                break;
            }
            // This waitpid has already collected the child, so the function leaves here; the
            // signals and wait4 below need a process that still exists.
            if (waitpid(kind, nullptr, WNOHANG) == kind) {
                grund = "endete, bevor sein Fenster gemalt war";
                return false;
            }
            continue;
        }
        // The top bit only marks events sent by another client and is masked out before the
        // comparison.
        const uint8_t art = ereignis->response_type & 0x7f;
        if (art == XCB_CREATE_NOTIFY) {
            const auto* neu = reinterpret_cast<xcb_create_notify_event_t*>(ereignis);
            if (neu->parent == m_wurzel)
                m_neu[neu->window] = {neu->x, neu->y, neu->width, neu->height};
        } else if (art == XCB_CONFIGURE_NOTIFY) {
            // A window may be moved or resized between its creation and its mapping, so its latest
            // geometry replaces the one noted at creation.
            const auto* geaendert = reinterpret_cast<xcb_configure_notify_event_t*>(ereignis);
            if (const auto gefunden = m_neu.find(geaendert->window);
                gefunden != m_neu.end() && geaendert->window != m_fenster)
                gefunden->second = {geaendert->x, geaendert->y, geaendert->width,
                                    geaendert->height};
        } else if (art == XCB_MAP_NOTIFY) {
            const auto* gezeigt = reinterpret_cast<xcb_map_notify_event_t*>(ereignis);
            const auto gefunden = m_neu.find(gezeigt->window);
            // Only the first mapped window is taken, and only if it was created since this start;
            // windows that were there before are not in m_neu.
            if (m_fenster == 0 && !gezeigt->override_redirect && gefunden != m_neu.end()) {
                m_fenster = gezeigt->window;
                // Only what lies on the screen can be drawn.
                TRechteck& f = m_flaeche;
                f = gefunden->second;
                // The sizes are computed from the unclipped position, so Links and Oben may change
                // only afterwards. With Links -20 and Breite 300 on a screen 1024 wide, 280
                // columns remain, and Links then becomes 0.
                f.Breite = std::min(f.Links + f.Breite, m_schirmBreite) - std::max(f.Links, 0);
                f.Hoehe = std::min(f.Oben + f.Hoehe, m_schirmHoehe) - std::max(f.Oben, 0);
                f.Links = std::max(f.Links, 0);
                f.Oben = std::max(f.Oben, 0);
                m_offen = static_cast<long>(std::max(f.Breite, 0)) * std::max(f.Hoehe, 0);
                m_gemalt.assign(static_cast<size_t>(m_offen), 0);
            }
        } else if (art == m_schadensEreignis && m_fenster != 0) {
            const auto* schaden = reinterpret_cast<xcb_damage_notify_event_t*>(ereignis);
            if (Bemalt(
                    {schaden->area.x, schaden->area.y, schaden->area.width, schaden->area.height}))
                fertig = JetztNs();
        }
        free(ereignis);
    }
    // Stopped at once, so that the processor time counts what came before the picture.
    kill(kind, SIGSTOP);
    // After a timeout only these two values are left out; the process is still killed and
    // collected, and its window awaited.
    if (fertig != 0) {
        start.Millisekunden = static_cast<double>(fertig - anfang) / 1e6;
        start.SpitzeMB = SpitzeMB(kind);
    }
    kill(kind, SIGKILL);
    rusage verbrauch{};
    // wait4 collects the child and reports its processor time in one step; a plain waitpid would
    // lose these figures.
    wait4(kind, nullptr, 0, &verbrauch);
    start.ProzessorMs =
        static_cast<double>(verbrauch.ru_utime.tv_sec + verbrauch.ru_stime.tv_sec) * 1e3 +
        static_cast<double>(verbrauch.ru_utime.tv_usec + verbrauch.ru_stime.tv_usec) / 1e3;
    // The server takes the window down once it notices the connection has gone; the next start
    // must not see the screen below it drawn again.
    const long long weg = JetztNs() + 5'000'000'000LL;
    // Skipped when no window was mapped. If the destruction is not reported within 5 seconds, the
    // function goes on without it.
    while (m_fenster != 0) {
        xcb_generic_event_t* ereignis = Ereignis(weg);
        if (!ereignis)
            break;
        if ((ereignis->response_type & 0x7f) == XCB_DESTROY_NOTIFY &&
            reinterpret_cast<xcb_destroy_notify_event_t*>(ereignis)->window == m_fenster)
            m_fenster = 0;
        free(ereignis);
    }
    // Subtracting without a region empties the accumulated damage. The flush sends the request now
    // instead of leaving it in the buffer.
    xcb_damage_subtract(m_verbindung, m_schaden, XCB_NONE, XCB_NONE);
    xcb_flush(m_verbindung);
    // A painted window whose peak memory could not be read counts as a failed start too.
    return fertig != 0 && start.SpitzeMB > 0;
}
