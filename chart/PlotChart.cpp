#include "PlotChart.h"

#include "PlotLayer.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRubberBand>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr int MajorTickLength = 5;
constexpr int MinorTickLength = 3;
constexpr int LabelGap = 2; // between a tick's end and its label
constexpr int MinMinorSpacing = 6; // pixels between short ticks, below which fewer are drawn
constexpr int MinZoomSize = 5; // a drag narrower or lower than this is a click
constexpr int MaxDecimals = 15;

// Short ticks divide a grid interval into five parts, or two where five would crowd.
int MinorDivisions(double MajorSpacingPixels)
{
    if (MajorSpacingPixels / 5.0 >= MinMinorSpacing)
        return 5;
    if (MajorSpacingPixels / 2.0 >= MinMinorSpacing)
        return 2;
    return 1;
}

// Rounds half up; std::lround is a library call and shows in the paint's profile.
int RoundToPixel(double Value)
{
    const double Shifted = Value + 0.5;
    const int Truncated = int(Shifted);
    return Truncated - (Shifted < Truncated ? 1 : 0);
}

// Pixel of a value already inside the map's range; the clamp guards against rounding.
int ToPixel(const TScaleMap &Map, double Value)
{
    const double Lo = std::min(Map.P1(), Map.P2());
    const double Hi = std::max(Map.P1(), Map.P2());
    const double Pixel = Map.Transform(Value);
    // Written so that even a NaN lands on the axis instead of in an undefined integer cast.
    return RoundToPixel(Pixel >= Lo ? std::min(Pixel, Hi) : Lo);
}

// Every how many grid lines a label goes, 1, 2, 5, 10, 20, 50 ..., so that labels Needed pixels
// wide (or high) do not run into each other.
long long LabelStride(double SpacingPixels, int Needed)
{
    constexpr long long Steps[] = { 1, 2, 5 };
    for (long long Scale = 1; Scale <= 1000000000; Scale *= 10)
        for (long long Step : Steps)
            if (SpacingPixels * double(Step * Scale) >= Needed)
                return Step * Scale;
    return std::numeric_limits<long long>::max(); // the lines coincide: label only the origin
}

// Decimals for labels at multiples of Step: the setting, unless a finer step than the set one
// (deep zoom) needs more to tell its labels apart.
int LabelDecimals(int Decimals, double Step, double SetStep)
{
    if (!(Step < SetStep) || !(Step > 0.0))
        return Decimals;
    const int Needed = int(-std::floor(std::log10(Step) + 1e-9));
    return std::clamp(Needed, Decimals, MaxDecimals);
}

// Stores Value; true if it changed.
template <typename T> bool Assign(T &Field, const T &Value)
{
    if (Field == Value)
        return false;
    Field = Value;
    return true;
}

QString NumberLabel(double Value, int Decimals)
{
    return QString::number(Value, 'f', Decimals);
}

} // namespace

TPlotChart::TPlotChart(QWidget *parent)
    : QWidget(parent)
{
    // The cached layer covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setAccessibleName(tr("Chart"));
    UpdateMaps();
}

TPlotChart::~TPlotChart() = default;

// --- drawing operations ---------------------------------------------------------------------

void TPlotChart::ClearDrawing()
{
    if (FShownInItems) {
        std::swap(FItems, FShown);
        FShown.resize(FShownCount); // what came after the show was never shown
        FShownInItems = false;
    }
    FItems.clear();
}

void TPlotChart::SetDataColor(TColor Value)
{
    FDataColor = Value;
}

void TPlotChart::MoveTo(double X, double Y)
{
    AddItem(X, Y, false);
}

void TPlotChart::DrawTo(double X, double Y)
{
    AddItem(X, Y, true);
}

void TPlotChart::AddItem(double X, double Y, bool PenDown)
{
    FItems.push_back(TPlotItem { X, Y, FDataColor, FLineWidth, FClassDefault, PenDown });
}

void TPlotChart::ShowDrawing()
{
    // Restoring the background is most of a repaint's cost, so only the rows and columns the old
    // and the new drawing touch are repainted, never more than the plot area.
    UpdatePixels();
    const QRect Old = FPixelBounds;
    FShownInItems = true;
    FShownCount = FItems.size();
    FPixelsValid = false;
    UpdatePixels();
    if (FUnderlay || FOverlay)
        update(PlotArea());
    else
        update((Old | FPixelBounds) & PlotArea());
}

void TPlotChart::SetUnderlay(TPlotLayer *Layer)
{
    if (Assign(FUnderlay, Layer))
        LayersChanged();
}

void TPlotChart::SetOverlay(TPlotLayer *Layer)
{
    if (Assign(FOverlay, Layer))
        LayersChanged();
}

void TPlotChart::LayersChanged()
{
    update(PlotArea());
}

QRect TPlotChart::PixelBounds(const TItemBounds &Bounds) const
{
    if (Bounds.Empty)
        return QRect();
    const auto Clamp = [](double Value, double A, double B) {
        return std::clamp(Value, std::min(A, B), std::max(A, B));
    };
    const int X1 = ToPixel(FMapX, Clamp(Bounds.MinX, FRangeLoX, FRangeHiX));
    const int X2 = ToPixel(FMapX, Clamp(Bounds.MaxX, FRangeLoX, FRangeHiX));
    const int Y1 = ToPixel(FMapY, Clamp(Bounds.MinY, FRangeLoY, FRangeHiY));
    const int Y2 = ToPixel(FMapY, Clamp(Bounds.MaxY, FRangeLoY, FRangeHiY));
    const int Margin = Bounds.MaxWidth / 2 + 1; // the pen's half width and its round caps
    return QRect(
        QPoint(std::min(X1, X2), std::min(Y1, Y2)), QPoint(std::max(X1, X2), std::max(Y1, Y2)))
        .adjusted(-Margin, -Margin, Margin, Margin);
}

// --- geometry -------------------------------------------------------------------------------

int TPlotChart::ShadowExtent() const
{
    return FShadowStyle == ssFlying ? FShadowWidth : 0;
}

QRect TPlotChart::PlotArea() const
{
    const int Shadow = ShadowExtent();
    return QRect(QPoint(FLRim, FTRim), QPoint(width() - FRRim - Shadow, height() - FBRim - Shadow));
}

void TPlotChart::UpdateMaps()
{
    FPixelsValid = false;
    const QRect Area = PlotArea();
    FMapX.SetPaintInterval(Area.left(), Area.right());
    FMapX.SetScaleInterval(FRangeLoX, FRangeHiX);
    FMapY.SetPaintInterval(Area.bottom(), Area.top());
    FMapY.SetScaleInterval(FRangeLoY, FRangeHiY);
}

QPoint TPlotChart::ClampToPlotArea(const QPoint &Pos) const
{
    const QRect Area = PlotArea();
    return QPoint(std::clamp(Pos.x(), Area.left(), std::max(Area.left(), Area.right())),
        std::clamp(Pos.y(), Area.top(), std::max(Area.top(), Area.bottom())));
}

// --- settings -------------------------------------------------------------------------------

void TPlotChart::LookChanged()
{
    UpdateMaps();
    FBackgroundValid = false;
    if (FAutoRedraw)
        update();
}

void TPlotChart::SetRange(double &Field, double Value)
{
    if (!std::isfinite(Value))
        return;
    // The ranges set here become the ones a double-click returns to.
    FZoomed = false;
    if (Assign(Field, Value))
        LookChanged();
}

void TPlotChart::SetRangeLoX(double Value)
{
    SetRange(FRangeLoX, Value);
}
void TPlotChart::SetRangeHiX(double Value)
{
    SetRange(FRangeHiX, Value);
}
void TPlotChart::SetRangeLoY(double Value)
{
    SetRange(FRangeLoY, Value);
}
void TPlotChart::SetRangeHiY(double Value)
{
    SetRange(FRangeHiY, Value);
}

void TPlotChart::ApplyRanges(const TPlotRanges &Ranges)
{
    FRangeLoX = Ranges.LoX;
    FRangeHiX = Ranges.HiX;
    FRangeLoY = Ranges.LoY;
    FRangeHiY = Ranges.HiY;
    UpdateMaps();
    FBackgroundValid = false;
    update();
}

void TPlotChart::SetGridStyle(TGridStyle Value)
{
    if (Assign(FGridStyle, Value))
        LookChanged();
}

void TPlotChart::SetGridDx(double Value)
{
    if (Assign(FGridDx, Value))
        LookChanged();
}

void TPlotChart::SetGridDy(double Value)
{
    if (Assign(FGridDy, Value))
        LookChanged();
}

void TPlotChart::SetGridColor(TColor Value)
{
    if (Assign(FGridColor, Value))
        LookChanged();
}

void TPlotChart::SetDecPlaceX(int Value)
{
    if (Assign(FDecPlaceX, std::clamp(Value, 0, MaxDecimals)))
        LookChanged();
}

void TPlotChart::SetDecPlaceY(int Value)
{
    if (Assign(FDecPlaceY, std::clamp(Value, 0, MaxDecimals)))
        LookChanged();
}

void TPlotChart::SetXLabelType(TLabelType Value)
{
    FXLabelType = Value;
}
void TPlotChart::SetYLabelType(TLabelType Value)
{
    FYLabelType = Value;
}
void TPlotChart::SetLogScaleX(bool Value)
{
    FLogScaleX = Value;
}
void TPlotChart::SetLogScaleY(bool Value)
{
    FLogScaleY = Value;
}

void TPlotChart::SetShortTicksX(bool Value)
{
    if (Assign(FShortTicksX, Value))
        LookChanged();
}

void TPlotChart::SetShortTicksY(bool Value)
{
    if (Assign(FShortTicksY, Value))
        LookChanged();
}

void TPlotChart::SetShadowStyle(TShadowStyle Value)
{
    if (Assign(FShadowStyle, Value))
        LookChanged();
}

void TPlotChart::SetShadowWidth(int Value)
{
    if (Assign(FShadowWidth, std::max(Value, 0)))
        LookChanged();
}

void TPlotChart::SetShadowColor(TColor Value)
{
    if (Assign(FShadowColor, Value))
        LookChanged();
}

void TPlotChart::SetShadowBakColor(TColor Value)
{
    if (Assign(FShadowBakColor, Value))
        LookChanged();
}

void TPlotChart::SetTextBkStyle(TTextBkStyle Value)
{
    FTextBkStyle = Value;
}
void TPlotChart::SetTextBkColor(TColor Value)
{
    FTextBkColor = Value;
}
void TPlotChart::SetTextFontStyle(int Value)
{
    FTextFontStyle = Value;
}

void TPlotChart::SetMouseAction(TMouseAction Value)
{
    if (!Assign(FMouseAction, Value))
        return;
    if (FMouseAction != maZoomDrag)
        CancelDrag();
    UpdateCursor(underMouse() ? mapFromGlobal(QCursor::pos()) : QPoint(-1, -1));
}

void TPlotChart::SetMouseCursorFixed(bool Value)
{
    if (!Assign(FMouseCursorFixed, Value))
        return;
    if (FMouseCursorFixed && FZoomCursorShown) {
        unsetCursor();
        FZoomCursorShown = false;
    }
}

void TPlotChart::SetAutoRedraw(bool Value)
{
    // Switching it on shows what was changed while it was off.
    if (Assign(FAutoRedraw, Value) && FAutoRedraw)
        update();
}

void TPlotChart::SetBackGroundImg(const QPixmap &Value)
{
    if (FBackGroundImg.cacheKey() == Value.cacheKey())
        return;
    FBackGroundImg = Value;
    LookChanged();
}

void TPlotChart::SetBackGroundFill(TBkgFillMode Value)
{
    if (Assign(FBackGroundFill, Value))
        LookChanged();
}

void TPlotChart::SetClassDefault(int Value)
{
    FClassDefault = Value;
}
void TPlotChart::SetDTXFormat(const QString &Value)
{
    FDTXFormat = Value;
}
void TPlotChart::SetDTYFormat(const QString &Value)
{
    FDTYFormat = Value;
}

void TPlotChart::SetLineWidth(int Value)
{
    FLineWidth = std::max(Value, 1);
}

void TPlotChart::SetChartColor(TColor Value)
{
    if (Assign(FChartColor, Value))
        LookChanged();
}

void TPlotChart::SetScaleColor(TColor Value)
{
    if (Assign(FScaleColor, Value))
        LookChanged();
}

void TPlotChart::SetWindColor(TColor Value)
{
    if (Assign(FWindColor, Value))
        LookChanged();
}

void TPlotChart::SetLRim(int Value)
{
    if (Assign(FLRim, std::max(Value, 0)))
        LookChanged();
}

void TPlotChart::SetRRim(int Value)
{
    if (Assign(FRRim, std::max(Value, 0)))
        LookChanged();
}

void TPlotChart::SetTRim(int Value)
{
    if (Assign(FTRim, std::max(Value, 0)))
        LookChanged();
}

void TPlotChart::SetBRim(int Value)
{
    if (Assign(FBRim, std::max(Value, 0)))
        LookChanged();
}

void TPlotChart::SetCaption(const QString &Value)
{
    if (Assign(FCaption, Value))
        LookChanged();
}

void TPlotChart::SetIdAbscissa(const QString &Value)
{
    if (Assign(FIdAbscissa, Value))
        LookChanged();
}

void TPlotChart::SetIdOrdinate(const QString &Value)
{
    if (Assign(FIdOrdinate, Value))
        LookChanged();
}

// --- painting -------------------------------------------------------------------------------

void TPlotChart::paintEvent(QPaintEvent *Event)
{
    QPainter Painter(this);
    const QRect Dirty = Event->rect();
    // On a vector device (SVG, PDF, a printer) the background goes out as shapes and text, not
    // as the cached picture of the screen.
    const QPaintEngine *Engine = Painter.paintEngine();
    if (Engine && Engine->type() != QPaintEngine::Raster) {
        PaintSurface(Painter);
        PaintPlotArea(Painter);
        PaintAxes(Painter);
    } else {
        const qreal Ratio = devicePixelRatioF();
        if (!FBackgroundValid || FBackground.devicePixelRatio() != Ratio
            || FBackground.deviceIndependentSize().toSize() != size())
            RebuildBackground();
        const QRect Source(QPoint(qRound(Dirty.x() * Ratio), qRound(Dirty.y() * Ratio)),
            QSize(qRound(Dirty.width() * Ratio), qRound(Dirty.height() * Ratio)));
        Painter.drawPixmap(Dirty.topLeft(), FBackground, Source);
    }
    PaintLayer(Painter, FUnderlay, Dirty);
    PaintItems(Painter, Dirty);
    PaintLayer(Painter, FOverlay, Dirty);
}

void TPlotChart::PaintLayer(QPainter &Painter, TPlotLayer *Layer, const QRect &Dirty)
{
    const QRect Area = PlotArea();
    if (!Layer || !Dirty.intersects(Area))
        return;
    Painter.save();
    Painter.setClipRect(Area & Dirty);
    Layer->PaintLayer(Painter, FMapX, FMapY, Area);
    Painter.restore();
}

void TPlotChart::RebuildBackground()
{
    const qreal Ratio = devicePixelRatioF();
    const QSize Pixels(qRound(width() * Ratio), qRound(height() * Ratio));
    if (FBackground.size() != Pixels)
        FBackground = QPixmap(Pixels);
    FBackground.setDevicePixelRatio(Ratio);
    if (!FBackground.isNull()) {
        QPainter Painter(&FBackground);
        PaintSurface(Painter);
        PaintPlotArea(Painter);
        PaintAxes(Painter);
    }
    FBackgroundValid = true;
}

// The chart's surface and its flying shadow.
void TPlotChart::PaintSurface(QPainter &Painter) const
{
    const int Shadow = std::clamp(ShadowExtent(), 0, std::min(width(), height()));
    const int W = width();
    const int H = height();
    Painter.fillRect(QRect(0, 0, W - Shadow, H - Shadow), ColorToQColor(FWindColor));
    if (Shadow == 0)
        return;
    const QColor ShadowColor = ColorToQColor(FShadowColor);
    const QColor FreeColor = ColorToQColor(FShadowBakColor);
    Painter.fillRect(QRect(W - Shadow, Shadow, Shadow, H - Shadow), ShadowColor);
    Painter.fillRect(QRect(Shadow, H - Shadow, W - 2 * Shadow, Shadow), ShadowColor);
    Painter.fillRect(QRect(W - Shadow, 0, Shadow, Shadow), FreeColor);
    Painter.fillRect(QRect(0, H - Shadow, Shadow, Shadow), FreeColor);
}

// Background, frame and grid of the plot area.
void TPlotChart::PaintPlotArea(QPainter &Painter) const
{
    const QRect Area = PlotArea();
    if (Area.isEmpty())
        return;
    if (FBackGroundImg.isNull())
        Painter.fillRect(Area, ColorToQColor(FChartColor));
    else if (FBackGroundFill == bfTile)
        Painter.drawTiledPixmap(Area, FBackGroundImg);
    else
        Painter.drawPixmap(Area, FBackGroundImg);

    Painter.setPen(ColorToQColor(FScaleColor));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(Area.adjusted(0, 0, -1, -1));

    if (FGridStyle == gsNone)
        return;
    // Grid lines run over the interior only, so they never break up the frame.
    const QRect Inner = Area.adjusted(1, 1, -1, -1);
    if (Inner.isEmpty())
        return;
    const QColor GridColor = ColorToQColor(FGridColor);
    const std::vector<double> Xs
        = GridPositions(FRangeLoX, FRangeHiX, FitGridStep(FRangeLoX, FRangeHiX, FGridDx));
    const std::vector<double> Ys
        = GridPositions(FRangeLoY, FRangeHiY, FitGridStep(FRangeLoY, FRangeHiY, FGridDy));
    Painter.setPen(GridColor);
    if (FGridStyle == gsSolidLines) {
        for (double X : Xs) {
            const int Px = ToPixel(FMapX, X);
            if (Px >= Inner.left() && Px <= Inner.right())
                Painter.drawLine(Px, Inner.top(), Px, Inner.bottom());
        }
        for (double Y : Ys) {
            const int Py = ToPixel(FMapY, Y);
            if (Py >= Inner.top() && Py <= Inner.bottom())
                Painter.drawLine(Inner.left(), Py, Inner.right(), Py);
        }
        return;
    }
    // Dotted: every other pixel, on a checkerboard so crossings line up.
    QVector<QPoint> Dots;
    for (double X : Xs) {
        const int Px = ToPixel(FMapX, X);
        if (Px < Inner.left() || Px > Inner.right())
            continue;
        for (int Py = Inner.top(); Py <= Inner.bottom(); ++Py)
            if (((Px + Py) & 1) == 0)
                Dots.append(QPoint(Px, Py));
    }
    for (double Y : Ys) {
        const int Py = ToPixel(FMapY, Y);
        if (Py < Inner.top() || Py > Inner.bottom())
            continue;
        for (int Px = Inner.left(); Px <= Inner.right(); ++Px)
            if (((Px + Py) & 1) == 0)
                Dots.append(QPoint(Px, Py));
    }
    Painter.drawPoints(Dots.constData(), int(Dots.size()));
}

// Tick marks, labels and titles outside the plot area.
void TPlotChart::PaintAxes(QPainter &Painter) const
{
    const QRect Area = PlotArea();
    if (Area.isEmpty())
        return;
    Painter.setFont(font());
    const QFontMetrics Metrics(font());
    const QColor TickColor = ColorToQColor(FScaleColor);
    const QColor TextColor = palette().color(QPalette::WindowText);
    const int TextHeight = Metrics.height();
    const double XLo = std::min(FRangeLoX, FRangeHiX);
    const double XHi = std::max(FRangeLoX, FRangeHiX);
    const double YLo = std::min(FRangeLoY, FRangeHiY);
    const double YHi = std::max(FRangeLoY, FRangeHiY);
    const double StepX = FitGridStep(XLo, XHi, FGridDx);
    const double StepY = FitGridStep(YLo, YHi, FGridDy);
    const int DecimalsX = LabelDecimals(FDecPlaceX, StepX, FGridDx);
    const int DecimalsY = LabelDecimals(FDecPlaceY, StepY, FGridDy);

    // x axis: ticks down from the bottom edge, labels centred under them.
    const std::vector<double> Xs = GridPositions(XLo, XHi, StepX);
    if (!Xs.empty()) {
        Painter.setPen(TickColor);
        const int Base = Area.bottom() + 1;
        if (FShortTicksX) {
            const int Parts = MinorDivisions(std::abs(StepX * FMapX.Factor()));
            if (Parts > 1) {
                const double Step = StepX / Parts;
                for (double X : GridPositions(XLo, XHi, Step)) {
                    if (std::llround(X / Step) % Parts == 0)
                        continue;
                    const int Px = ToPixel(FMapX, X);
                    Painter.drawLine(Px, Base, Px, Base + MinorTickLength - 1);
                }
            }
        }
        for (double X : Xs) {
            const int Px = ToPixel(FMapX, X);
            Painter.drawLine(Px, Base, Px, Base + MajorTickLength - 1);
        }
        Painter.setPen(TextColor);
        const int Top = Base + MajorTickLength + LabelGap;
        int Widest = 0;
        for (double X : Xs)
            Widest = std::max(Widest, Metrics.horizontalAdvance(NumberLabel(X, DecimalsX)));
        const long long Stride
            = LabelStride(std::abs(StepX * FMapX.Factor()), Widest + 2 * LabelGap);
        for (double X : Xs) {
            if (std::llround(X / StepX) % Stride != 0)
                continue;
            const QString Text = NumberLabel(X, DecimalsX);
            const int Width = Metrics.horizontalAdvance(Text);
            Painter.drawText(QRect(ToPixel(FMapX, X) - Width / 2, Top, Width, TextHeight),
                Qt::AlignCenter, Text);
        }
    }

    // y axis: ticks left of the left edge, labels right-aligned against them.
    const std::vector<double> Ys = GridPositions(YLo, YHi, StepY);
    if (!Ys.empty()) {
        Painter.setPen(TickColor);
        const int Base = Area.left() - 1;
        if (FShortTicksY) {
            const int Parts = MinorDivisions(std::abs(StepY * FMapY.Factor()));
            if (Parts > 1) {
                const double Step = StepY / Parts;
                for (double Y : GridPositions(YLo, YHi, Step)) {
                    if (std::llround(Y / Step) % Parts == 0)
                        continue;
                    const int Py = ToPixel(FMapY, Y);
                    Painter.drawLine(Base - MinorTickLength + 1, Py, Base, Py);
                }
            }
        }
        for (double Y : Ys) {
            const int Py = ToPixel(FMapY, Y);
            Painter.drawLine(Base - MajorTickLength + 1, Py, Base, Py);
        }
        Painter.setPen(TextColor);
        const int Right = Base - MajorTickLength - LabelGap;
        const long long Stride = LabelStride(std::abs(StepY * FMapY.Factor()), TextHeight);
        for (double Y : Ys) {
            if (std::llround(Y / StepY) % Stride != 0)
                continue;
            const int Top = ToPixel(FMapY, Y) - TextHeight / 2;
            Painter.drawText(QRect(0, Top, std::max(Right, 0), TextHeight),
                Qt::AlignRight | Qt::AlignVCenter, NumberLabel(Y, DecimalsY));
        }
    }

    Painter.setPen(TextColor);
    if (!FCaption.isEmpty())
        Painter.drawText(
            QRect(Area.left(), 0, Area.width(), Area.top()), Qt::AlignCenter, FCaption);
    if (!FIdOrdinate.isEmpty())
        Painter.drawText(QRect(LabelGap, 0, Area.left() + Area.width() / 3, Area.top()),
            Qt::AlignLeft | Qt::AlignVCenter, FIdOrdinate);
    if (!FIdAbscissa.isEmpty())
        Painter.drawText(
            QRect(Area.left(), Area.bottom() + 1 + MajorTickLength + LabelGap + TextHeight,
                Area.width(), TextHeight),
            Qt::AlignRight | Qt::AlignTop, FIdAbscissa);
}

// The shown drawing, cut to the ranges in data space and then mapped, so that no value, however
// large, reaches the pixel arithmetic. Runs of joined segments of one colour and width become one
// polyline; a point that goes on in the direction of the last step replaces its end.
void TPlotChart::UpdatePixels()
{
    if (FPixelsValid)
        return;
    FPixelsValid = true;
    FPixels.clear();
    FRuns.clear();
    FPixelBounds = QRect();
    const TPlotItem *Items = FShownInItems ? FItems.data() : FShown.data();
    const std::size_t Count = FShownInItems ? FShownCount : FShown.size();
    if (PlotArea().isEmpty() || Count == 0)
        return;

    const double XMin = std::min(FRangeLoX, FRangeHiX);
    const double XMax = std::max(FRangeLoX, FRangeHiX);
    const double YMin = std::min(FRangeLoY, FRangeHiY);
    const double YMax = std::max(FRangeLoY, FRangeHiY);

    // The common case in one pass: one polyline of finite points inside the ranges in one colour
    // and width, which needs no clipping. The box of the points, not of the pixels, sets the
    // part to repaint: a segment cut at the edge repaints up to that edge.
    const TPlotItem &First = Items[0];
    TItemBounds Bounds { First.X, First.X, First.Y, First.Y, First.Width, false };
    // Local copies stay in registers across the vector's calls.
    const TScaleMap MapX = FMapX;
    const TScaleMap MapY = FMapY;
    bool Simple = Count >= 2; // a lone point draws nothing, as a move without a line does
    if (Simple)
        FPixels.reserve(Count);
    for (std::size_t I = 0; Simple && I < Count; ++I) {
        const TPlotItem &Item = Items[I];
        if (!(Item.X >= XMin && Item.X <= XMax && Item.Y >= YMin && Item.Y <= YMax)
            || Item.Color != First.Color || Item.Width != First.Width
            || (!Item.PenDown && I > 0)) {
            Simple = false; // NaN fails the range test too
            break;
        }
        Bounds.MinX = std::min(Bounds.MinX, Item.X);
        Bounds.MaxX = std::max(Bounds.MaxX, Item.X);
        Bounds.MinY = std::min(Bounds.MinY, Item.Y);
        Bounds.MaxY = std::max(Bounds.MaxY, Item.Y);
        const QPoint Point(ToPixel(MapX, Item.X), ToPixel(MapY, Item.Y));
        // A point that goes on in the direction of the last step replaces its end.
        const std::size_t N = FPixels.size();
        if (N >= 1) {
            const QPoint Last = FPixels[N - 1];
            if (Point == Last)
                continue;
            if (N >= 2) {
                const QPoint Step = Last - FPixels[N - 2];
                const QPoint Next = Point - Last;
                if (Step.x() * Next.y() == Step.y() * Next.x()
                    && Step.x() * Next.x() + Step.y() * Next.y() > 0) {
                    FPixels[N - 1] = Point;
                    continue;
                }
            }
        }
        FPixels.push_back(Point);
    }
    if (Simple) {
        FRuns.push_back(TPixelRun { First.Color, First.Width, 0, FPixels.size() });
        FPixelBounds = PixelBounds(Bounds);
        return;
    }

    FPixels.clear();
    FRuns.clear();
    Bounds = TItemBounds();
    for (std::size_t I = 0; I < Count; ++I) {
        const TPlotItem &Item = Items[I];
        if (!std::isfinite(Item.X) || !std::isfinite(Item.Y))
            continue;
        if (Bounds.Empty) {
            Bounds = TItemBounds { Item.X, Item.X, Item.Y, Item.Y, Item.Width, false };
            continue;
        }
        Bounds.MinX = std::min(Bounds.MinX, Item.X);
        Bounds.MaxX = std::max(Bounds.MaxX, Item.X);
        Bounds.MinY = std::min(Bounds.MinY, Item.Y);
        Bounds.MaxY = std::max(Bounds.MaxY, Item.Y);
        Bounds.MaxWidth = std::max(Bounds.MaxWidth, Item.Width);
    }
    FPixelBounds = PixelBounds(Bounds);
    ClipToPixels(Items, Count);
}

// Cut to the ranges in data space and then mapped, so that no value, however large, reaches the
// pixel arithmetic. Runs of joined segments of one colour and width become one polyline; a point
// that goes on in the direction of the last step replaces its end.
void TPlotChart::ClipToPixels(const TPlotItem *Items, std::size_t Count)
{
    const double XMin = std::min(FRangeLoX, FRangeHiX);
    const double XMax = std::max(FRangeLoX, FRangeHiX);
    const double YMin = std::min(FRangeLoY, FRangeHiY);
    const double YMax = std::max(FRangeLoY, FRangeHiY);
    const auto Inside
        = [&](double X, double Y) { return X >= XMin && X <= XMax && Y >= YMin && Y <= YMax; };
    const auto Pixel
        = [&](double X, double Y) { return QPoint(ToPixel(FMapX, X), ToPixel(FMapY, Y)); };

    TPixelRun *Run = nullptr;
    const auto Append = [&](QPoint Point) {
        const std::size_t N = FPixels.size();
        const QPoint Last = FPixels[N - 1];
        if (Point == Last)
            return;
        if (Run->Count >= 2) {
            const QPoint Step = Last - FPixels[N - 2];
            const QPoint Next = Point - Last;
            if (Step.x() * Next.y() == Step.y() * Next.x()
                && Step.x() * Next.x() + Step.y() * Next.y() > 0) {
                FPixels[N - 1] = Point;
                return;
            }
        }
        FPixels.push_back(Point);
        ++Run->Count;
    };

    bool HavePrevious = false;
    bool PreviousInside = false;
    double PrevX = 0.0;
    double PrevY = 0.0;
    QPoint PrevPixel; // valid while PreviousInside
    for (std::size_t I = 0; I < Count; ++I) {
        const TPlotItem &Item = Items[I];
        if (!std::isfinite(Item.X) || !std::isfinite(Item.Y)) {
            HavePrevious = false; // the pen lifts; the next finite point starts afresh
            continue;
        }
        const bool ItemInside = Inside(Item.X, Item.Y);
        QPoint ItemPixel;
        // A DrawTo with nothing before it only sets the pen's position.
        if (Item.PenDown && HavePrevious) {
            double X1 = PrevX, Y1 = PrevY, X2 = Item.X, Y2 = Item.Y;
            if ((PreviousInside && ItemInside)
                || ClipSegment(XMin, XMax, YMin, YMax, X1, Y1, X2, Y2)) {
                const QPoint Start = PreviousInside ? PrevPixel : Pixel(X1, Y1);
                const QPoint End = Pixel(X2, Y2);
                const bool Joins = Run && FPixels.back() == Start && Item.Color == Run->Color
                    && Item.Width == Run->Width;
                if (!Joins) {
                    FRuns.push_back(TPixelRun { Item.Color, Item.Width, FPixels.size(), 1 });
                    Run = &FRuns.back();
                    FPixels.push_back(Start);
                }
                Append(End);
                ItemPixel = End; // unclipped when the item is inside
            } else if (ItemInside) {
                ItemPixel = Pixel(Item.X, Item.Y);
            }
        } else if (ItemInside) {
            ItemPixel = Pixel(Item.X, Item.Y);
        }
        PrevX = Item.X;
        PrevY = Item.Y;
        PrevPixel = ItemPixel;
        PreviousInside = ItemInside;
        HavePrevious = true;
    }
}

namespace {

// A paint device this chart writes pixels into itself: an unscaled 32-bit image under the raster
// engine, which is what the backing store, a QPixmap and a QImage are painted into.
struct TRasterTarget
{
    uchar *Bits = nullptr;
    qsizetype Stride = 0;
    QPoint Offset; // widget to image coordinates
    QRect Bounds; // of the image, intersected with the part of the widget being painted
    QRegion SystemClip; // in image coordinates; empty: none
};

bool FindRasterTarget(QPainter &Painter, const QRect &Dirty, TRasterTarget &Target)
{
    QPaintEngine *Engine = Painter.paintEngine();
    if (!Engine || Engine->type() != QPaintEngine::Raster || Painter.hasClipping())
        return false;
    QPaintDevice *Device = Engine->paintDevice();
    if (!Device || Device->devType() != QInternal::Image)
        return false;
    const QImage *Image = static_cast<const QImage *>(Device);
    switch (Image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        break;
    default:
        return false;
    }
    const QTransform Transform = Painter.deviceTransform();
    if (Transform.type() > QTransform::TxTranslate)
        return false;
    const QPoint Offset(int(Transform.dx()), int(Transform.dy()));
    if (Offset.x() != Transform.dx() || Offset.y() != Transform.dy())
        return false;
    // The engine paints into this very buffer; bits() would detach it from the engine.
    Target.Bits = const_cast<uchar *>(Image->constBits());
    Target.Stride = Image->bytesPerLine();
    Target.Offset = Offset;
    Target.Bounds = Dirty.translated(Offset) & Image->rect();
    Target.SystemClip = Engine->systemClip();
    return true;
}

// Sets the pixels of the polyline Points (widget coordinates) that lie in Clip (image
// coordinates). Each segment includes both ends and takes, in each column of a mostly horizontal
// segment (each row of a mostly vertical one), the pixel nearest to the line, halves rounded
// towards larger coordinates, so that the pixels do not depend on the direction it is drawn in.
void RasterRun(const TRasterTarget &Target, const QRect &Clip, const QPoint *Points,
    std::size_t Count, quint32 Rgb)
{
    if (Clip.isEmpty())
        return;
    uchar *const Bits = Target.Bits;
    const qsizetype Stride = Target.Stride;
    const int Left = Clip.left();
    const int Top = Clip.top();
    const unsigned Width = unsigned(Clip.width());
    const unsigned Height = unsigned(Clip.height());
    const auto Put = [&](int X, int Y) {
        if (unsigned(X - Left) < Width && unsigned(Y - Top) < Height)
            reinterpret_cast<quint32 *>(Bits + Y * Stride)[X] = Rgb;
    };
    // Major axis u, minor axis v: v(u) = V0 + floor((2 (u - U0) (V1 - V0) + Du) / (2 Du)).
    const auto Segment = [&](int U0, int V0, int U1, int V1, bool Steep) {
        if (U1 < U0) {
            std::swap(U0, U1);
            std::swap(V0, V1);
        }
        const int Du = U1 - U0;
        const int Step = 2 * (V1 - V0);
        const int Period = 2 * Du;
        int Remainder = Du;
        for (int U = U0, V = V0;; ++U) {
            if (Steep)
                Put(V, U);
            else
                Put(U, V);
            if (U == U1)
                break;
            Remainder += Step;
            if (Remainder >= Period) {
                Remainder -= Period;
                ++V;
            } else if (Remainder < 0) {
                Remainder += Period;
                --V;
            }
        }
    };
    const QPoint Offset = Target.Offset;
    QPoint A = Points[0] + Offset;
    if (Count == 1) // a segment shorter than a pixel still shows
        Put(A.x(), A.y());
    for (std::size_t I = 1; I < Count; ++I) {
        const QPoint B = Points[I] + Offset;
        if (std::abs(B.y() - A.y()) > std::abs(B.x() - A.x()))
            Segment(A.y(), A.x(), B.y(), B.x(), true);
        else
            Segment(A.x(), A.y(), B.x(), B.y(), false);
        A = B;
    }
}

} // namespace

// One-pixel runs are rasterised here, straight into the image the engine paints into; wider
// ones, and every run on another kind of device, go through QPainter with round caps and joins.
void TPlotChart::PaintItems(QPainter &Painter, const QRect &Dirty)
{
    UpdatePixels();
    const QRect Area = PlotArea();
    if (FRuns.empty() || !Dirty.intersects(Area))
        return;
    TRasterTarget Target;
    const bool Raster = FindRasterTarget(Painter, Dirty & Area, Target);
    bool Clipped = false;
    for (const TPixelRun &Run : FRuns) {
        const QPoint *Points = FPixels.data() + Run.First;
        if (Raster && Run.Width == 1) {
            const quint32 Rgb = ColorToQColor(Run.Color).rgba();
            const QRect Bounds = Target.Bounds & Area.translated(Target.Offset);
            if (Target.SystemClip.isEmpty()) {
                RasterRun(Target, Bounds, Points, Run.Count, Rgb);
            } else {
                for (const QRect &Clip : Target.SystemClip)
                    RasterRun(Target, Clip & Bounds, Points, Run.Count, Rgb);
            }
            continue;
        }
        if (!Clipped) {
            Painter.save();
            Painter.setClipRect(Area);
            Painter.setRenderHint(QPainter::Antialiasing, false);
            Clipped = true;
        }
        Painter.setPen(QPen(ColorToQColor(Run.Color), Run.Width, Qt::SolidLine, Qt::RoundCap,
            Qt::RoundJoin));
        if (Run.Count == 1)
            Painter.drawPoint(Points[0]);
        else
            Painter.drawPolyline(Points, int(Run.Count));
    }
    if (Clipped)
        Painter.restore();
}

// --- events ---------------------------------------------------------------------------------

void TPlotChart::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    UpdateMaps();
    FBackgroundValid = false; // Qt repaints the whole widget after a resize
}

void TPlotChart::changeEvent(QEvent *Event)
{
    switch (Event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::StyleChange:
        FBackgroundValid = false;
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(Event);
}

void TPlotChart::UpdateCursor(const QPoint &Pos)
{
    if (FMouseCursorFixed)
        return;
    const bool Zoom = FMouseAction == maZoomDrag && PlotArea().contains(Pos);
    if (Zoom == FZoomCursorShown)
        return;
    if (Zoom)
        setCursor(Qt::CrossCursor);
    else
        unsetCursor();
    FZoomCursorShown = Zoom;
}

void TPlotChart::CancelDrag()
{
    FDragging = false;
    if (FRubberBand)
        FRubberBand->hide();
}

void TPlotChart::mousePressEvent(QMouseEvent *Event)
{
    const QPoint Pos = Event->position().toPoint();
    if (FMouseAction != maZoomDrag || Event->button() != Qt::LeftButton
        || !PlotArea().contains(Pos)) {
        QWidget::mousePressEvent(Event);
        return;
    }
    FDragging = true;
    FDragOrigin = Pos;
    if (!FRubberBand)
        FRubberBand = new QRubberBand(QRubberBand::Rectangle, this);
    FRubberBand->setGeometry(QRect(Pos, QSize()));
    FRubberBand->show();
}

void TPlotChart::mouseMoveEvent(QMouseEvent *Event)
{
    const QPoint Pos = Event->position().toPoint();
    UpdateCursor(Pos);
    if (FDragging)
        FRubberBand->setGeometry(QRect(FDragOrigin, ClampToPlotArea(Pos)).normalized());
    else
        QWidget::mouseMoveEvent(Event);
}

void TPlotChart::mouseReleaseEvent(QMouseEvent *Event)
{
    if (!FDragging || Event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(Event);
        return;
    }
    CancelDrag();
    const QPoint End = ClampToPlotArea(Event->position().toPoint());
    if (std::abs(End.x() - FDragOrigin.x()) < MinZoomSize
        || std::abs(End.y() - FDragOrigin.y()) < MinZoomSize)
        return;
    TPlotRanges Ranges {};
    if (!ZoomRanges(QRect(FDragOrigin, End).normalized(), FMapX, FMapY, Ranges))
        return;
    Zoom(Ranges);
}

void TPlotChart::Zoom(const TPlotRanges &Target)
{
    const auto Usable = [](double Lo, double Hi) {
        return std::isfinite(Lo) && std::isfinite(Hi) && Lo != Hi;
    };
    if (!Usable(Target.LoX, Target.HiX) || !Usable(Target.LoY, Target.HiY))
        return;
    if (!FZoomed) {
        FHomeRanges = Ranges();
        FZoomed = true;
    }
    ApplyRanges(Target);
    emit Zoomed();
}

void TPlotChart::RestoreZoom()
{
    if (!FZoomed)
        return;
    FZoomed = false;
    ApplyRanges(FHomeRanges);
    emit Zoomed();
}

void TPlotChart::mouseDoubleClickEvent(QMouseEvent *Event)
{
    CancelDrag();
    if (FMouseAction != maZoomDrag || Event->button() != Qt::LeftButton
        || !PlotArea().contains(Event->position().toPoint())) {
        QWidget::mouseDoubleClickEvent(Event);
        return;
    }
    RestoreZoom();
}
