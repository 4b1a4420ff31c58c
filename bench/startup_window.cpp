// The program's start-up, for bench_startup: main.cpp's statements, then exit once the window's
// first paint is done.

#include "Application.h"
#include "FirstPaint.h"
#include "umainfrm.h"

int main(int argc, char *argv[])
{
    TApplication Application(argc, argv, QStringLiteral("Fourier Synthesis by Inverse FFT"));
    TForm1 Form1;
    const TFirstPaintExit Probe(&Form1);
    Form1.show();
    return Application.exec();
}
