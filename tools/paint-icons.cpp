// Paints the program's icon, the picture of its window icon (a square wave from three odd
// harmonics on a small chart), for the hicolor icon theme: a scalable SVG and one PNG for each
// size asked for. Each PNG is drawn afresh at its size with the frame and the grid on whole
// pixels, which a scaled-down SVG cannot give at 16 to 24 pixels.
//
// paint-icons OUTPUT_DIR ICON_NAME SIZE...
// writes OUTPUT_DIR/scalable/apps/ICON_NAME.svg and OUTPUT_DIR/NxN/apps/ICON_NAME.png.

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

// The window icon's design is laid out on 32 units; everything below is in those units.
constexpr double DesignSize = 32.0;
constexpr double FrameLeft = 1.0, FrameTop = 3.0, FrameRight = 31.0, FrameBottom = 29.0;
constexpr double GridCentre = 15.5;
constexpr double CurveLeft = 3.0, CurveWidth = 26.0, CurveMiddle = 15.5, CurveAmplitude = 9.0;
constexpr double CurvePen = 1.5;
constexpr int MinSize = 16, MaxSize = 1024;

const QColor Black(0, 0, 0), White(255, 255, 255), Silver(192, 192, 192), Navy(0, 0, 128);

// A line of Width pixels whose edges fall on pixel borders, as near to Centre as may be.
double SnapLine(double Centre, double Width)
{
    return std::round(Centre - Width / 2.0) + Width / 2.0;
}

// Size in pixels; Snap puts the frame and the grid on whole pixels (off for the SVG, where the
// design's own coordinates are already whole).
void PaintIcon(QPainter &Painter, int Size, bool Snap)
{
    const double Scale = Size / DesignSize;
    const auto Inward = [Snap](double Value, bool Up) {
        return !Snap ? Value : Up ? std::ceil(Value - 1e-9) : std::floor(Value + 1e-9);
    };
    const double Left = Inward(FrameLeft * Scale, true), Top = Inward(FrameTop * Scale, true);
    const double Right = Inward(FrameRight * Scale, false);
    const double Bottom = Inward(FrameBottom * Scale, false);
    const double Line = Snap ? std::max(1.0, std::round(Scale)) : 1.0;
    Painter.setRenderHint(QPainter::Antialiasing, true);

    // The frame as a black box with the white plot area inside, so its edges are whole pixels.
    const QRectF Inside(Left + Line, Top + Line, Right - Left - 2 * Line, Bottom - Top - 2 * Line);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Black);
    Painter.drawRect(QRectF(Left, Top, Right - Left, Bottom - Top));
    Painter.setBrush(White);
    Painter.drawRect(Inside);
    Painter.setPen(QPen(Silver, Line, Qt::DotLine, Qt::FlatCap));
    const double Middle = Snap ? SnapLine(GridCentre * Scale, Line) : GridCentre;
    Painter.drawLine(QPointF(Inside.left(), Middle), QPointF(Inside.right(), Middle));
    Painter.drawLine(QPointF(Middle, Inside.top()), QPointF(Middle, Inside.bottom()));
    Painter.setClipRect(Inside);

    // Square wave from its first three odd harmonics, two periods wide; a few points per pixel
    // keep it smooth at any size.
    const int Steps = 4 * static_cast<int>(std::ceil(CurveWidth * Scale));
    QPainterPath Curve;
    for (int Step = 0; Step <= Steps; ++Step) {
        const double t = Step * 4.0 * M_PI / Steps;
        const double y = std::sin(t) + std::sin(3 * t) / 3.0 + std::sin(5 * t) / 5.0;
        const QPointF Point((CurveLeft + CurveWidth * Step / Steps) * Scale,
            (CurveMiddle - CurveAmplitude * y) * Scale);
        if (Step == 0)
            Curve.moveTo(Point);
        else
            Curve.lineTo(Point);
    }
    Painter.setPen(QPen(Navy, std::max(1.0, CurvePen * Scale), Qt::SolidLine, Qt::RoundCap,
        Qt::RoundJoin));
    Painter.drawPath(Curve);
}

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
    Generator.setSize(QSize(static_cast<int>(DesignSize), static_cast<int>(DesignSize)));
    Generator.setViewBox(QRectF(0, 0, DesignSize, DesignSize));
    Generator.setTitle(Name);
    Generator.setDescription(QStringLiteral("A square wave from three odd harmonics on a chart"));
    {
        QPainter Painter(&Generator);
        PaintIcon(Painter, static_cast<int>(DesignSize), false);
    }
    // The generator gives the size in millimetres at its resolution; an icon's size is in pixels.
    QString Svg = QString::fromUtf8(Buffer.data());
    Svg.replace(QRegularExpression(QStringLiteral("<svg width=\"[^\"]*\" height=\"[^\"]*\"")),
        QStringLiteral("<svg width=\"%1\" height=\"%1\"").arg(static_cast<int>(DesignSize)));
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
        PaintIcon(Painter, Size, true);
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
