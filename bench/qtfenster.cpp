// The Qt windows quendal is compared with on an X server: a program that shows one window of
// quendal's size and runs until it is ended, built twice: qtfenster_leer with a bare QWidget,
// qtfenster_beschriftung with one label on it. Like quendal they report nothing themselves:
// bench_start watches the X server for their window.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    QWidget fenster;
    fenster.resize(547, 434);
#ifdef QUENDAL_QTFENSTER_TEXT
    QLabel beschriftung(QStringLiteral("Quendal"), &fenster);
#endif
    fenster.show();
    return anwendung.exec();
}
