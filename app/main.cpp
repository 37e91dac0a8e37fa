// Quillmere: a trainer for the correspondences of the Tree of Life.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Moravel"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quillmere 2.00"));
    window.resize(782, 596);
    window.show();
    return QApplication::exec();
}
