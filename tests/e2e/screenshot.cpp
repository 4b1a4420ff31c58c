// Takes the README's pictures: the program's window with its frame, showing the "Square" curve;
// with --aids also its harmonics and the ideal waveform (keys H and I); with --ratio R the
// program runs at device-pixel ratio R (QT_SCALE_FACTOR), this client at 1; with --spectrum
// the Spectrum window (Ctrl+M) with its frame instead, the main window's focus on x3's slider;
// with --challenge a level 1 challenge (key G) half tried; with --draw a target drawn over the
// Square's curve (key D, a stroke of the pointer, Enter).
// Usage: e2e-screenshot PROGRAM OUTPUT.png [--aids] [--spectrum] [--ratio R] [--challenge]
// [--draw] (in an X display; scripts/screenshot provides one).

#include "ProgramLayout.h"
#include "ProgramSession.h"

#include <QGuiApplication>
#include <QTest>

#include <cstdio>

namespace {

constexpr int TimeoutMs = 30000;

int Fail(const QString &Why)
{
    std::fprintf(stderr, "e2e-screenshot: %s\n", qPrintable(Why));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return Fail(QStringLiteral("no X display"));
    // The factor is for the program; this client measures in root pixels.
    qunsetenv("QT_SCALE_FACTOR");
    QGuiApplication Application(argc, argv);
    QStringList Args = QCoreApplication::arguments();
    const bool Aids = Args.removeAll(QStringLiteral("--aids")) > 0;
    const bool Spectrum = Args.removeAll(QStringLiteral("--spectrum")) > 0;
    const bool Challenge = Args.removeAll(QStringLiteral("--challenge")) > 0;
    const bool Draw = Args.removeAll(QStringLiteral("--draw")) > 0;
    double Ratio = 1.0;
    const qsizetype RatioAt = Args.indexOf(QStringLiteral("--ratio"));
    if (RatioAt >= 0) {
        bool Ok = false;
        Ratio = Args.value(RatioAt + 1).toDouble(&Ok);
        if (!Ok || !(Ratio >= 0.5 && Ratio <= 4.0))
            return Fail(QStringLiteral("--ratio takes a factor from 0.5 to 4"));
        qputenv("QT_SCALE_FACTOR", QByteArray::number(Ratio));
        Args.remove(RatioAt, 2);
    }
    if (Args.size() != 3)
        return Fail(
            QStringLiteral("usage: e2e-screenshot PROGRAM OUTPUT.png [--aids] [--spectrum] "
                           "[--ratio R]"));

    TProgramSession Program;
    QString Error = Program.Start();
    if (Error.isEmpty())
        Error = Program.LaunchAndSettle(Args[1]);
    if (!Error.isEmpty())
        return Fail(Error);
    const TWindowPlace &Place = Program.Place();
    TXSession::Activate(Program.Window(), TimeoutMs);
    const QPoint Origin = Place.Client.topLeft();
    // Client pixels at the ratio.
    const auto OnScreen
        = [&](const QPoint &Client) { return Origin + (QPointF(Client) * Ratio).toPoint(); };
    if (Challenge) {
        // Level 1, x1 tried at 50, and the readout on.
        TXSession::Keys(QStringLiteral("g"));
        TXSession::Keys(QStringLiteral("r"));
        TXSession::Keys(QStringLiteral("Tab"));
        TXSession::Keys(QStringLiteral("Down"), 50);
    } else {
        TXSession::Click(OnScreen(ProgramLayout::Square.center()));
    }
    if (Draw) {
        // A triangle over the first period, drawn while the mode is on.
        TXSession::Keys(QStringLiteral("d"));
        QTest::qWait(200);
        const int Left = ProgramLayout::PlotLeft + 4;
        const int Mid = int(ProgramLayout::PixelColumn(256.0));
        const auto Row = [](double Y) { return int(ProgramLayout::PixelRow(Y)); };
        TXSession::PointerTo(OnScreen(QPoint(Left, Row(-1.0))));
        TXSession::ButtonDown();
        for (int Column = Left; Column <= Mid; Column += 2) {
            const double Along = double(Column - Left) / (Mid - Left);
            const double Y = Along < 0.5 ? -1.0 + 4.0 * Along : 3.0 - 4.0 * Along;
            TXSession::PointerTo(OnScreen(QPoint(Column, Row(Y))));
        }
        TXSession::ButtonUp();
        // Kept: the target dashed over the curve.
        TXSession::Keys(QStringLiteral("Return"));
    }
    if (Aids) {
        TXSession::Keys(QStringLiteral("h"));
        TXSession::Keys(QStringLiteral("i"));
    }
    // Off the window, so no button shows its hover look.
    TXSession::PointerTo(Place.Frame.bottomRight() + QPoint(40, 40));
    if (Spectrum) {
        TXSession::Keys(QStringLiteral("ctrl+m"));
        const quint64 Window = Program.Session().WaitForWindow(QStringLiteral("Spectrum"), TimeoutMs);
        if (!Window)
            return Fail(QStringLiteral("no Spectrum window after Ctrl+M"));
        // Back to the main window, x3's slider focused (three Tabs from x0's): its stems are
        // highlighted.
        TXSession::Activate(Program.Window(), TimeoutMs);
        TXSession::Keys(QStringLiteral("Tab"), 3);
        TXSession::WaitUntil([] { return false; }, 500);
        const TWindowPlace Tool = TXSession::Place(Window);
        bool Stems = false;
        const QImage Shot = TXSession::GrabWhen(
            Tool.Frame,
            [&](const QImage &Image) {
                return TXSession::FindOtherThan(Image, Image.rect(), qRgb(0, 0, 0)).Count > 0;
            },
            TimeoutMs, &Stems);
        Program.Close();
        Program.Session().WaitForExit(TimeoutMs);
        if (!Stems)
            return Fail(QStringLiteral("the Spectrum window did not draw"));
        if (!Shot.save(Args[2]))
            return Fail(QStringLiteral("cannot write %1").arg(Args[2]));
        std::printf("%s: %d x %d\n", qPrintable(Args[2]), Shot.width(), Shot.height());
        return 0;
    }

    bool Drawn = false;
    const QImage Shot = TXSession::GrabWhen(
        Place.Frame,
        [&](const QImage &Image) {
            const QRect Chart = QRect(OnScreen(ProgramLayout::Chart.topLeft()),
                OnScreen(ProgramLayout::Chart.bottomRight()))
                                    .translated(-Place.Frame.topLeft());
            const bool Curve = TXSession::FindColor(Image, Chart, ProgramLayout::Navy).Count > 0;
            // The ideal waveform's dark grey shows that the keys have been handled.
            return (Curve || Challenge)
                && (!(Aids || Challenge || Draw)
                    || TXSession::FindColor(Image, Chart, qRgb(0x40, 0x40, 0x40)).Count > 0);
        },
        TimeoutMs, &Drawn);
    Program.Close();
    Program.Session().WaitForExit(TimeoutMs);
    if (!Drawn)
        return Fail(QStringLiteral("no curve after clicking \"Square\""));
    if (!Shot.save(Args[2]))
        return Fail(QStringLiteral("cannot write %1").arg(Args[2]));
    std::printf("%s: %d x %d\n", qPrintable(Args[2]), Shot.width(), Shot.height());
    return 0;
}
