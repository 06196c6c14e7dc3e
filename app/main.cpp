#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMessageBox::information(nullptr, QStringLiteral("Quendal"),
                             QStringLiteral("Das Fenster von Quendal entsteht gerade."));
    return 0;
}
