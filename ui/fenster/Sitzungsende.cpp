#include "Sitzungsende.h"

#include "DURavaduvoreForm.h"

#include <QApplication>
#include <QDialog>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The signals with which a session, the system or a user ends a program politely: Ctrl+C in
// the terminal that started the program is such a request too.
constexpr int EndSignale[] = {SIGTERM, SIGHUP, SIGINT};

// The writing end of the socket pair, for the signal handler.
volatile std::sig_atomic_t SchreibEnde = -1;

// How long a save waits for a handler that holds a dialog or menu open.
constexpr int Nachsehen = 100;

// The signal handler does nothing but write one byte: write() is allowed in a signal handler,
// a save is not. The socket does not block; when it is full, a byte is already waiting to wake
// the program, and one more would change nothing.
void SignalAufnehmen(int signal)
{
    const int fehlerVorher = errno;
    const char zeichen = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t geschrieben = ::write(SchreibEnde, &zeichen, 1);
    errno = fehlerVorher;
}

// The action each signal had before, restored when the TSitzungsende goes.
struct sigaction Vorher[std::size(EndSignale)];
bool Uebernommen[std::size(EndSignale)] = {};

// Closes the open menu or the topmost dialog as with Cancel; true when there was one.
bool OffenesSchliessen()
{
    if (QWidget* menue = QApplication::activePopupWidget()) {
        menue->close();
        return true;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        return true;
    }
    return false;
}

// The session manager, as the request to save brings it. Once the user has been asked, the
// session manager learns at the end that the program no longer needs the user.
class TQtSitzungsVerwalter : public TSitzungsVerwalter {
public:
    explicit TQtSitzungsVerwalter(QSessionManager& verwalter) : m_verwalter(verwalter) {}
    ~TQtSitzungsVerwalter() override
    {
        if (m_gefragt)
            m_verwalter.release();
    }
    TQtSitzungsVerwalter(const TQtSitzungsVerwalter&) = delete;
    TQtSitzungsVerwalter& operator=(const TQtSitzungsVerwalter&) = delete;

    bool DarfFragen() override
    {
        m_gefragt = m_verwalter.allowsInteraction();
        return m_gefragt;
    }
    void Abbrechen() override { m_verwalter.cancel(); }

private:
    QSessionManager& m_verwalter;
    bool m_gefragt = false;
};

} // namespace

TSitzungsende::TSitzungsende(TBeenden beenden, QObject* eltern)
    : QObject(eltern), m_beenden(std::move(beenden))
{
    if (!m_beenden)
        m_beenden = [](int status) { QCoreApplication::exit(status); };

    if (auto* anwendung = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // Direct: the session manager waits for the answer while the signal is delivered.
        connect(anwendung, &QGuiApplication::commitDataRequest, this,
                &TSitzungsende::SitzungsanfrageBeantworten, Qt::DirectConnection);
    }

    int paar[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, paar) != 0) {
        // Without the socket pair the signals keep ending the program at once, as before.
        qWarning("Quendal: Signale zum Sitzungsende können nicht abgefangen werden.");
        return;
    }
    m_schreiben = paar[0];
    m_lesen = paar[1];
    SchreibEnde = m_schreiben;
    m_melder = std::make_unique<QSocketNotifier>(m_lesen, QSocketNotifier::Read);
    connect(m_melder.get(), &QSocketNotifier::activated, this, &TSitzungsende::SignalLesen);

    struct sigaction aktion = {};
    aktion.sa_handler = SignalAufnehmen;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(EndSignale); ++i) {
        sigaction(EndSignale[i], nullptr, &Vorher[i]);
        // A signal ignored from the start (SIGHUP under nohup) stays ignored.
        if (Vorher[i].sa_handler == SIG_IGN)
            continue;
        Uebernommen[i] = sigaction(EndSignale[i], &aktion, nullptr) == 0;
    }
}

TSitzungsende::~TSitzungsende()
{
    for (std::size_t i = 0; i < std::size(EndSignale); ++i) {
        if (Uebernommen[i])
            sigaction(EndSignale[i], &Vorher[i], nullptr);
        Uebernommen[i] = false;
    }
    SchreibEnde = -1;
    m_melder.reset();
    if (m_lesen >= 0)
        ::close(m_lesen);
    if (m_schreiben >= 0)
        ::close(m_schreiben);
}

void TSitzungsende::SignalLesen()
{
    char puffer[16];
    while (::read(m_lesen, puffer, sizeof puffer) > 0) {
    }
    m_verlangt = true;
    Beenden();
}

void TSitzungsende::Beenden()
{
    const bool warGeoeffnet = OffenesSchliessen();
    // During the start-up only its failure shows a dialog; main ends once it has closed.
    if (!m_fenster)
        return;
    if (warGeoeffnet || QThread::currentThread()->loopLevel() > 1) {
        QTimer::singleShot(Nachsehen, this, &TSitzungsende::Beenden);
        return;
    }
    const QString fehler = m_fenster->SitzungSpeichern();
    if (!fehler.isEmpty())
        qWarning("%s", qUtf8Printable(fehler));
    m_beenden(fehler.isEmpty() ? 0 : 1);
}

void TSitzungsende::DatenSichern(TSitzungsVerwalter& verwalter)
{
    if (!m_fenster)
        return;
    const QString fehler = m_fenster->SitzungSpeichern();
    if (fehler.isEmpty())
        return;
    qWarning("%s", qUtf8Printable(fehler));
    if (verwalter.DarfFragen() && !m_fenster->OhneSpeichernBeenden(fehler))
        verwalter.Abbrechen();
}

void TSitzungsende::SitzungsanfrageBeantworten(QSessionManager& verwalter)
{
    TQtSitzungsVerwalter qtVerwalter(verwalter);
    DatenSichern(qtVerwalter);
}
