/*
 * Turns pointer strokes and key presses into a hand-drawn period and hands it to the model as its
 * target. Input arrives through eventFilter, which sits on the chart from construction and on the
 * application between Begin and Stop; pointer events go on to Press, Move and Release, keys to
 * KeyPressed. Both routes meet in SetPoint, which joins the new point to the last one and repaints
 * just the columns touched. A released stroke or a key point is committed to the model at once.
 * End and Cancel both finish in Stop.
 */
#include "DrawTargetLayer.h"

#include "PlotChart.h"
#include "SynthesisModel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Periods = Synthesis::DrawnSamples / Synthesis::TransformLength;
// Keyboard cursor steps: one column, or eight with Shift; a fiftieth of the y range.
constexpr int FastColumns = 8;
constexpr double YSteps = 50.0;

QColor StrokeColor()
{
    return QColor(0x00, 0x60, 0xC0);
}

int Wrapped(int Column)
{
    const int N = Synthesis::TransformLength;
    // The % of a negative number is negative or zero, so N is added and the remainder taken again:
    // were N 8, column -3 would give -3 + 8 = 5.
    return ((Column % N) + N) % N;
}

} // namespace

TDrawTargetLayer::TDrawTargetLayer(TSynthesisModel &Model, TPlotChart &Chart, QObject *Parent)
    : TAidLayer(Chart, 3, Parent)
    , FModel(Model)
{
    setObjectName(QStringLiteral("DrawTargetLayer"));
    FPoints.reserve(Synthesis::DrawnPoints);
    Chart.installEventFilter(this);
}

TDrawTargetLayer::~TDrawTargetLayer()
{
    if (Shown())
        qApp->removeEventFilter(this);
}

void TDrawTargetLayer::Begin()
{
    TPlotChart *Plot = Chart();
    if (!Plot || Shown())
        return;
    FDrawn.Clear();
    FPressed = false;
    FHaveKeyPoint = false;
    // Taken before anything is drawn, since each commit replaces the model's target. Cancel falls
    // back on the waveform only when no samples were saved.
    FSavedSamples = FModel.TargetSamples();
    FSavedName = FModel.TargetSamplesName();
    FSavedWaveform = FModel.Target();
    // The cursor starts at the left of what the chart shows, on the zero line.
    const TScaleMap &X = Plot->MapX();
    // Sample positions count from 1. If the chart shows 3.4 onwards, the cursor starts at 4.
    const double Left
        = std::clamp(std::ceil(std::min(X.S1(), X.S2())), 1.0, double(Synthesis::DrawnSamples));
    FCursor = QPointF(Left, 0.0);
    // The keys belong to the drawing wherever the focus is, until it ends.
    qApp->installEventFilter(this);
    Plot->setCursor(Qt::CrossCursor);
    // Shown last, so the first paint finds the old drawing cleared and the cursor placed.
    SetShown(true);
}

void TDrawTargetLayer::Stop()
{
    if (!Shown())
        return;
    qApp->removeEventFilter(this);
    if (TPlotChart *Plot = Chart())
        Plot->unsetCursor();
    FPressed = false;
    // Hidden before the signal goes out, so a receiver of Finished sees Drawing() false and can
    // call Begin again.
    SetShown(false);
    emit Finished();
}

void TDrawTargetLayer::End()
{
    // With nothing drawn the model is left untouched.
    if (FDrawn.DrawnCount() > 0)
        CommitTarget();
    Stop();
}

void TDrawTargetLayer::Cancel()
{
    if (!Shown())
        return;
    // Released strokes have already replaced the model's target, so hiding the layer alone would
    // leave the last of them there.
    if (FSavedSamples)
        FModel.SetTargetSamples(*FSavedSamples, FSavedName);
    else
        FModel.SetTarget(TIdealWaveform(FSavedWaveform));
    Stop();
}

void TDrawTargetLayer::CommitTarget()
{
    //: The name of a target drawn by hand, as the readout gives it
    FModel.SetTargetSamples(FDrawn.Filled(), tr("drawn"));
}

void TDrawTargetLayer::SetPoint(double X, double Y)
{
    // Position 1.0 is column 0. The column stays unwrapped so that a stroke from column N - 1 to
    // N, across the edge of a period, is one step and not a line back over the whole period. The
    // clamp comes before the rounding to keep the result within an int.
    const int Column = int(std::lround(std::clamp(X, -1e6, 1e6) - 1.0));
    if (!std::isfinite(Y))
        return;
    int From = Column;
    double FromValue = Y;
    if (FPressed || FHaveKeyPoint) {
        From = FLastColumn;
        FromValue = FLastValue;
    }
    // The columns whose picture changes, with a neighbour either side for the joining lines;
    // their values before and after bound what is repainted.
    const int Lo = std::min(From, Column) - 1;
    const int Hi = std::max(From, Column) + 1;
    // A line from column 10 at 0.2 to column 12 at 0.4 looks at columns 9 to 13. If column 11 held
    // -0.8 before, Low becomes -0.8, and the repaint also wipes out the old line.
    double Low = std::min(FromValue, Y);
    double High = std::max(FromValue, Y);
    const auto Widen = [&] {
        for (int C = Lo; C <= Hi; ++C)
            if (FDrawn.IsDrawn(C)) {
                const double V = FDrawn.Value(C);
                Low = std::min(Low, V);
                High = std::max(High, V);
            }
    };
    Widen();
    FDrawn.SetLine(From, FromValue, Column, Y);
    Widen();
    FLastColumn = Column;
    FLastValue = Y;
    RepaintColumns(Lo, Hi, Low, High);
}

void TDrawTargetLayer::RepaintColumns(int From, int To, double Low, double High)
{
    TPlotChart *Plot = Chart();
    if (!Plot)
        return;
    const QRect Area = Plot->PlotArea();
    const TScaleMap &X = Plot->MapX();
    const TScaleMap &Y = Plot->MapY();
    const double Y1 = Y.Transform(Low);
    const double Y2 = Y.Transform(High);
    const int Top = int(std::floor(std::min(Y1, Y2))) - 4;
    const int Bottom = int(std::ceil(std::max(Y1, Y2))) + 4;
    // The same columns in every period drawn.
    for (int Period = -1; Period <= Periods; ++Period) {
        // Moves From into the given period. With N columns to a period, a stroke from N - 1 to N +
        // 2 gets Offset -N in period -1 and so covers columns -1 to 2: its tail at the left edge
        // of the first period, which starting from period 0 would miss.
        const int Offset = Period * Synthesis::TransformLength + Wrapped(From) - From;
        const double A = X.Transform(double(From + Offset + 1));
        const double B = X.Transform(double(To + Offset + 1));
        const QRect Strip = QRect(QPoint(int(std::floor(std::min(A, B))) - 4, Top),
                                QPoint(int(std::ceil(std::max(A, B))) + 4, Bottom))
            & Area;
        if (!Strip.isEmpty())
            Plot->LayersChanged(Strip);
    }
}

void TDrawTargetLayer::Press(const QPoint &Pos)
{
    TPlotChart *Plot = Chart();
    if (!Plot || !Shown())
        return;
    // Cleared before SetPoint so that this piece is not joined to the one before, and FPressed set
    // after it so that the next Move is joined to this point.
    FPressed = false;
    FHaveKeyPoint = false;
    SetPoint(Plot->MapX().InvTransform(Pos.x()), Plot->MapY().InvTransform(Pos.y()));
    FPressed = true;
}

void TDrawTargetLayer::Move(const QPoint &Pos)
{
    TPlotChart *Plot = Chart();
    if (!Plot || !Shown() || !FPressed)
        return;
    SetPoint(Plot->MapX().InvTransform(Pos.x()), Plot->MapY().InvTransform(Pos.y()));
}

void TDrawTargetLayer::Release(const QPoint &Pos)
{
    if (!Shown() || !FPressed)
        return;
    // The button may come up where no move was reported, so the stroke is first carried to that
    // place. FPressed must still be set here, as Move does nothing without it.
    Move(Pos);
    FPressed = false;
    CommitTarget();
    if (TPlotChart *Plot = Chart())
        Plot->LayersChanged();
}

void TDrawTargetLayer::RepaintCursor(const QPointF &Before)
{
    TPlotChart *Plot = Chart();
    if (!Plot)
        return;
    const auto Around = [Plot](const QPointF &P) {
        const QPointF Pixel(Plot->MapX().Transform(P.x()), Plot->MapY().Transform(P.y()));
        // The arms of the cross are 6 pixels long; 8 leaves room for the pen and for rounding. The
        // box around the old place is repainted too, or the old cross would stay behind.
        return QRectF(Pixel - QPointF(8, 8), Pixel + QPointF(8, 8)).toAlignedRect();
    };
    Plot->LayersChanged((Around(Before) | Around(FCursor)) & Plot->PlotArea());
}

bool TDrawTargetLayer::KeyPressed(int Key, Qt::KeyboardModifiers Modifiers)
{
    TPlotChart *Plot = Chart();
    if (!Plot)
        return false;
    const QPointF Before = FCursor;
    const int Columns = Modifiers & Qt::ShiftModifier ? FastColumns : 1;
    // With y shown from -1 to 1 a step is 2 / 50 = 0.04, or 0.32 with Shift; zooming in makes the
    // steps finer.
    const double YStep = std::abs(Plot->MapY().S2() - Plot->MapY().S1()) / YSteps;
    switch (Key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        FCursor.setX(std::clamp(FCursor.x() + (Key == Qt::Key_Left ? -Columns : Columns), 1.0,
            double(Synthesis::DrawnSamples)));
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        FCursor.setY(FCursor.y() + (Key == Qt::Key_Up ? YStep : -YStep) * Columns);
        break;
    case Qt::Key_Space:
        SetPoint(FCursor.x(), FCursor.y());
        // Set after SetPoint, so the first Space after Begin or after a stroke sets a point of its
        // own, and the following ones are joined to it by lines.
        FHaveKeyPoint = true;
        CommitTarget();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        End();
        // The layer is hidden by now, so there is no cursor to repaint.
        return true;
    case Qt::Key_Escape:
        Cancel();
        return true;
    default:
        return false;
    }
    RepaintCursor(Before);
    return true;
}

bool TDrawTargetLayer::eventFilter(QObject *Watched, QEvent *Event)
{
    // The filter on the chart stays installed while the layer is hidden, and the chart must then
    // get its events as usual.
    if (!Shown())
        return false;
    // Every other event passes untouched, before the chart is asked for: the window's own
    // teardown sends some while the chart is half destroyed.
    switch (Event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        break;
    default:
        return false;
    }
    TPlotChart *Plot = Chart();
    switch (Event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto *Key = static_cast<QKeyEvent *>(Event);
        // Only the drawing's keys, in the window the chart is in; the rest stay shortcuts.
        const int K = Key->key();
        const bool Ours = K == Qt::Key_Left || K == Qt::Key_Right || K == Qt::Key_Up
            || K == Qt::Key_Down || K == Qt::Key_Space || K == Qt::Key_Return || K == Qt::Key_Enter
            || K == Qt::Key_Escape;
        auto *Widget = qobject_cast<QWidget *>(Watched);
        // The application's filter sees the events of every window, and a key also passes through
        // objects that are not widgets. Those are let through here, so a dialog keeps its own
        // arrow keys.
        if (!Ours || !Plot || !Widget || Widget->window() != Plot->window())
            return false;
        if (Event->type() == QEvent::ShortcutOverride) {
            // Accepting the override makes Qt deliver the key as a plain KeyPress instead of
            // firing a shortcut; the drawing acts on that second event, not on this one.
            Event->accept();
            return false;
        }
        return KeyPressed(K, Key->modifiers());
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        // The position is relative to the widget that receives the event, so only the chart's own
        // events give chart coordinates.
        if (Watched != Plot)
            return false;
        auto *Mouse = static_cast<QMouseEvent *>(Event);
        const QPoint Pos = Mouse->position().toPoint();
        // The second of two quick presses arrives as a double click; without it that stroke would
        // not start.
        if (Event->type() == QEvent::MouseButtonPress
            || Event->type() == QEvent::MouseButtonDblClick) {
            // Only the start of a stroke has to lie in the plot area; moves are not tested, so a
            // stroke may run outside it.
            if (Mouse->button() != Qt::LeftButton || !Plot->PlotArea().contains(Pos))
                return false;
            Press(Pos);
        } else if (Event->type() == QEvent::MouseMove) {
            if (!FPressed)
                return false;
            Move(Pos);
        } else {
            if (Mouse->button() != Qt::LeftButton || !FPressed)
                return false;
            Release(Pos);
        }
        return true;
    }
    default:
        return false;
    }
}

void TDrawTargetLayer::PaintLayer(
    QPainter &Painter, const TScaleMap &X, const TScaleMap &Y, const QRect &PlotArea)
{
    Painter.setRenderHint(QPainter::Antialiasing, Chart() && Chart()->DrawsSmooth(Painter));
    Painter.setPen(QPen(StrokeColor(), Chart() ? Chart()->LineWidthFor(1.0, 2.0) : 2.0));
    // Runs of drawn columns in both periods, as they will repeat; only the columns the clip
    // reaches, a pointer move repainting a strip.
    const QRect Clip
        = Painter.hasClipping() ? Painter.clipBoundingRect().toAlignedRect() : PlotArea;
    const double C1 = X.InvTransform(Clip.left() - 2) - 1.0;
    const double C2 = X.InvTransform(Clip.right() + 2) - 1.0;
    // Rounding outwards takes in the column just beyond each end, so lines that leave the clip are
    // still drawn. A reach of samples 10.6 to 14.2 is 9.6 to 13.2 in columns and gives 9 to 14.
    const int FirstColumn = int(std::floor(std::max(-1.0, std::min(C1, C2))));
    const int LastColumn
        = int(std::ceil(std::min(double(Synthesis::DrawnSamples), std::max(C1, C2))));
    for (int Period = 0; Period < Periods; ++Period) {
        FPoints.clear();
        const auto Flush = [&] {
            // A polyline needs two points, so a column with no drawn neighbour is painted as a
            // dot.
            if (FPoints.size() == 1)
                Painter.drawPoint(FPoints.front());
            else if (FPoints.size() > 1)
                Painter.drawPolyline(FPoints.data(), int(FPoints.size()));
            FPoints.clear();
        };
        const int Base = Period * Synthesis::TransformLength;
        // If FirstColumn is N + 2, with N columns to a period, the first period's range is empty
        // and the second starts at column 2.
        const int From = std::max(0, FirstColumn - Base);
        const int To = std::min(Synthesis::TransformLength - 1, LastColumn - Base);
        for (int Column = From; Column <= To; ++Column) {
            if (!FDrawn.IsDrawn(Column)) {
                Flush();
                continue;
            }
            const double S = double(Column + 1 + Base);
            FPoints.emplace_back(X.Transform(S), Y.Transform(FDrawn.Value(Column)));
        }
        // A run that reaches the end of the range meets no gap to flush it. Flushing here also
        // keeps the periods apart, with no line from the last column of one to the first of the
        // next.
        Flush();
    }
    // The keyboard's cursor: a small cross.
    const QPointF C(X.Transform(FCursor.x()), Y.Transform(FCursor.y()));
    // Up and Down do not limit the cursor's y, and a zoom can leave it out of view; it keeps its
    // place but no cross is drawn.
    if (PlotArea.contains(C.toPoint())) {
        Painter.setPen(QPen(Qt::black, 1));
        Painter.drawLine(C - QPointF(6, 0), C + QPointF(6, 0));
        Painter.drawLine(C - QPointF(0, 6), C + QPointF(0, 6));
    }
}
