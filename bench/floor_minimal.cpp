// The least a Qt Widgets program can do: one empty window. Whatever Tavelin
// costs beyond this is its own doing.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor minimal"));
    window.resize(553, 266);
    window.show();
    return app.exec();
}
