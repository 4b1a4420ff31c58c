// The yardstick for bench_startup: a Qt window of the program's size with nothing in it, ended
// like the program's probe once its first paint is done.

#include "FirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication Application(argc, argv);
    QWidget Window;
    Window.setGeometry(278, 181, 663, 476);
    const TFirstPaintExit Probe(&Window);
    Window.show();
    return Application.exec();
}
