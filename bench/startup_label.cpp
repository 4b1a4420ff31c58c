// A second yardstick for bench_startup: the bare window with one line of text, which is what any
// window with text pays for the font database.

#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication Application(argc, argv);
    QWidget Window;
    Window.setGeometry(278, 181, 663, 476);
    QLabel Label(QStringLiteral("x0    x1    x2   x3   x4    x5   x6    x7"), &Window);
    Label.setGeometry(12, 144, 181, 16);
    const TFirstPaintExit Probe(&Window);
    Window.show();
    return Application.exec();
}
