// Paints the program's icon, the design its window icon has too (IconDesign), for the hicolor
// icon theme: a scalable SVG and one PNG for each size asked for. Each PNG is drawn afresh at its
// size with the frame and the grid on whole pixels, which a scaled-down SVG cannot give at 16 to
// 24 pixels.
//
// paint-icons OUTPUT_DIR ICON_NAME SIZE...
// writes OUTPUT_DIR/scalable/apps/ICON_NAME.svg and OUTPUT_DIR/NxN/apps/ICON_NAME.png.

#include "IconDesign.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QString>
#include <QSvgGenerator>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int MinSize = 16, MaxSize = 1024;

bool MakeFolder(const QString &Path)
{
    if (QDir().mkpath(Path))
        return true;
    std::fprintf(stderr, "paint-icons: cannot create %s\n", qPrintable(Path));
    return false;
}

bool WriteFile(const QString &Path, const QByteArray &Data)
{
    QFile File(Path);
    if (File.open(QIODevice::WriteOnly | QIODevice::Truncate) && File.write(Data) == Data.size()
        && File.flush())
        return true;
    std::fprintf(stderr, "paint-icons: cannot write %s\n", qPrintable(Path));
    return false;
}

bool WriteSvg(const QString &Folder, const QString &Name)
{
    if (!MakeFolder(Folder))
        return false;
    QBuffer Buffer;
    QSvgGenerator Generator;
    Generator.setOutputDevice(&Buffer);
    Generator.setSize(
        QSize(static_cast<int>(IconDesign::Size), static_cast<int>(IconDesign::Size)));
    Generator.setViewBox(QRectF(0, 0, IconDesign::Size, IconDesign::Size));
    Generator.setTitle(Name);
    Generator.setDescription(QStringLiteral("A square wave from three odd harmonics on a chart"));
    {
        QPainter Painter(&Generator);
        IconDesign::Paint(Painter, static_cast<int>(IconDesign::Size), false);
    }
    // The generator gives the size in millimetres at its resolution; an icon's size is in pixels.
    QString Svg = QString::fromUtf8(Buffer.data());
    Svg.replace(QRegularExpression(QStringLiteral("<svg width=\"[^\"]*\" height=\"[^\"]*\"")),
        QStringLiteral("<svg width=\"%1\" height=\"%1\"").arg(static_cast<int>(IconDesign::Size)));
    return WriteFile(Folder + QLatin1Char('/') + Name + QLatin1String(".svg"), Svg.toUtf8());
}

bool WritePng(const QString &Folder, const QString &Name, int Size)
{
    if (!MakeFolder(Folder))
        return false;
    QImage Image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    {
        QPainter Painter(&Image);
        IconDesign::Paint(Painter, Size, true);
    }
    const QString Path = Folder + QLatin1Char('/') + Name + QLatin1String(".png");
    if (Image.save(Path, "PNG"))
        return true;
    std::fprintf(stderr, "paint-icons: cannot write %s\n", qPrintable(Path));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: paint-icons OUTPUT_DIR ICON_NAME SIZE...\n");
        return 2;
    }
    const QString Output = QString::fromLocal8Bit(argv[1]);
    const QString Name = QString::fromLocal8Bit(argv[2]);
    if (!WriteSvg(Output + QLatin1String("/scalable/apps"), Name))
        return EXIT_FAILURE;
    for (int Index = 3; Index < argc; ++Index) {
        char *End = nullptr;
        const long Size = std::strtol(argv[Index], &End, 10);
        if (End == argv[Index] || *End != '\0' || Size < MinSize || Size > MaxSize) {
            std::fprintf(stderr, "paint-icons: size '%s' is not a whole number from %d to %d\n",
                argv[Index], MinSize, MaxSize);
            return 2;
        }
        const QString Folder = QStringLiteral("%1/%2x%2/apps").arg(Output).arg(Size);
        if (!WritePng(Folder, Name, static_cast<int>(Size)))
            return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
