// A program that starts like quendal (app/main.cpp) and reports when its window has been
// painted for the first time; built twice: startprobe_quendal with the real window, whose data
// file lies in the directory given as the first argument, startprobe_qt with a plain QWidget of
// the same size as the baseline of any Qt window, and startprobe_qt_text with one label on it,
// which shows what drawing text costs at start (the font database). bench_start starts them.
//
// Once the first paint event of the window has been handled and the frame is complete (the
// next turn of the event loop), it writes one line to standard output: the CLOCK_MONOTONIC time
// in nanoseconds, which the starting process compares with the time it started the program,
// and the peak resident set size so far (VmHWM) in kilobytes. Then it ends at once.
#ifdef QUENDAL_STARTPROBE_FENSTER
#include "Programm.h"
#include "QuendalMain.h"
#endif

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

void Melden()
{
    timespec jetzt{};
    clock_gettime(CLOCK_MONOTONIC, &jetzt);
    // VmHWM, not getrusage's ru_maxrss: Linux carries the latter over from the process that
    // started this one, through exec.
    long spitzeKb = -1;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char zeile[256];
        while (std::fgets(zeile, sizeof zeile, status)) {
            if (std::sscanf(zeile, "VmHWM: %ld", &spitzeKb) == 1)
                break;
        }
        std::fclose(status);
    }
    std::printf("%lld %ld\n",
                static_cast<long long>(jetzt.tv_sec) * 1'000'000'000LL + jetzt.tv_nsec, spitzeKb);
    std::fflush(stdout);
    std::_Exit(0);
}

class TErstesBild : public QObject {
public:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint && !m_gesehen) {
            m_gesehen = true;
            // The children are painted and the frame is flushed in this same turn.
            QTimer::singleShot(0, this, [] { Melden(); });
        }
        return QObject::eventFilter(ziel, ereignis);
    }

private:
    bool m_gesehen = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    TErstesBild erstesBild;
#ifdef QUENDAL_STARTPROBE_FENSTER
    AnwendungEinrichten();
    TProgrammUmgebung programm(argc > 1 ? QString::fromLocal8Bit(argv[1])
                                        : QCoreApplication::applicationDirPath());

    // The window shows itself while it is created; its first paint comes from the event loop.
    TDURavaduvoreForm fenster(programm.Umgebung());
    programm.Dialoge.SetEltern(&fenster);
    if (fenster.StartFehlgeschlagen())
        return 1;
    fenster.installEventFilter(&erstesBild);
    QObject::connect(&fenster, &TDURavaduvoreForm::ErstesBildGezeigt, &anwendung,
                     &SymbolAusDemThema);
#else
    QWidget fenster;
    fenster.resize(547, 434);
#ifdef QUENDAL_STARTPROBE_TEXT
    // One line of text: what any window with text pays for the font database.
    QLabel beschriftung(QStringLiteral("Quendal"), &fenster);
#endif
    fenster.installEventFilter(&erstesBild);
    fenster.show();
#endif
    return anwendung.exec();
}
