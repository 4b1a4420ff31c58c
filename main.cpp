#include "Application.h"
#include "umainfrm.h"

int main(int argc, char *argv[])
{
    TApplication Application(argc, argv, QStringLiteral("Fourier Synthesis by Inverse FFT"));
    TForm1 Form1;
    Form1.show();
    return Application.exec();
}
