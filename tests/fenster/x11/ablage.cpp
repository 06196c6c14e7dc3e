// Holds a text on the X11 clipboard, as a spreadsheet does after its cells were copied, for the
// scripts that paste into the running program: the text is the first argument. It says "bereit"
// once it holds the clipboard and runs until it is ended or another program takes the
// clipboard.
#include <QClipboard>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication anwendung(argc, argv);
    if (argc < 2) {
        std::fputs("Aufruf: x11_ablage TEXT\n", stderr);
        return 2;
    }
    QClipboard* ablage = QGuiApplication::clipboard();
    ablage->setText(QString::fromLocal8Bit(argv[1]));
    QObject::connect(ablage, &QClipboard::changed, &anwendung, [ablage](QClipboard::Mode modus) {
        if (modus == QClipboard::Clipboard && !ablage->ownsClipboard())
            QCoreApplication::quit();
    });
    std::puts("bereit");
    std::fflush(stdout);
    return QGuiApplication::exec();
}
