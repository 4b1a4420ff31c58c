#include "PlotChart.h"

#include "PlotLayer.h"
#include "PlotRaster.h"
#include "ShownLocale.h"

#include <QAccessibleWidget>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLocale>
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
constexpr int DescriptionInterval = 250; // ms between descriptions: at most four a second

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

// The scale from the painter's logical pixels to the device's: the device-pixel ratio, times
// any scaling of the painter's own.
qreal PainterRatio(const QPainter &Painter)
{
    const QTransform Transform = Painter.deviceTransform();
    return std::hypot(Transform.m11(), Transform.m12());
}

// Presentation style: the curve three times as wide, labels and text one and a half times.
constexpr double PresentationCurve = 3.0;
constexpr double PresentationText = 1.5;
// Scalable stand-ins for a bitmap font at another size, the closest in shape to MS Sans Serif
// first; DejaVu Sans is always there on Debian.
constexpr const char *ScalableFamilies[]
    = { "Nimbus Sans", "Liberation Sans", "Arimo", "DejaVu Sans" };

// Stores Value; true if it changed.
template <typename T> bool Assign(T &Field, const T &Value)
{
    if (Field == Value)
        return false;
    Field = Value;
    return true;
}

// Shown, so in the reader's locale (a decimal comma in German); the same width in characters.
QString NumberLabel(double Value, int Decimals)
{
    return ShownLocale().toString(Value, 'f', Decimals);
}

// Screen readers announce the chart as a chart, not as a filler, with its name and description.
QAccessibleInterface *ChartAccessible(const QString &ClassName, QObject *Object)
{
    if (ClassName != QLatin1String("TPlotChart") || !Object || !Object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(Object), QAccessible::Chart);
}

} // namespace

TPlotChart::TPlotChart(QWidget *parent)
    : QWidget(parent)
{
    static const bool FactoryInstalled = [] {
        QAccessible::installFactory(ChartAccessible);
        return true;
    }();
    (void)FactoryInstalled;
    // The cached layer covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    UpdateAxes();
    UpdateDescription();
}

TPlotChart::~TPlotChart() = default;

// --- drawing operations ---------------------------------------------------------------------

void TPlotChart::ClearDrawing()
{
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
    FShown = FItems; // keeps FShown's capacity: no allocation once a drawing this long was shown
    FPixelsValid = false;
    FSmoothValid = false;
    UpdatePixels();
    const bool Reports = std::all_of(FLayers.begin(), FLayers.end(),
        [](const TLayerEntry &Entry) { return Entry.Layer->ReportsChanges(); });
    if (Reports)
        UpdateJoined((Old | FPixelBounds) & PlotArea());
    else
        update(PlotArea());
    DescriptionChanged();
}

void TPlotChart::AddLayer(TPlotLayer *Layer, int Z)
{
    if (!Layer)
        return;
    const auto Found = std::find_if(FLayers.begin(), FLayers.end(),
        [Layer](const TLayerEntry &Entry) { return Entry.Layer == Layer; });
    if (Found != FLayers.end())
        FLayers.erase(Found);
    const auto Place = std::upper_bound(FLayers.begin(), FLayers.end(), Z,
        [](int Value, const TLayerEntry &Entry) { return Value < Entry.Z; });
    FLayers.insert(Place, TLayerEntry { Layer, Z });
    CachedLayersChanged();
}

void TPlotChart::RemoveLayer(TPlotLayer *Layer)
{
    const auto Found = std::find_if(FLayers.begin(), FLayers.end(),
        [Layer](const TLayerEntry &Entry) { return Entry.Layer == Layer; });
    if (Found == FLayers.end())
        return;
    FLayers.erase(Found);
    CachedLayersChanged();
    if (!AnyLayerCaches())
        FLayerBackground = QPixmap(); // its memory is not needed until a layer caches again
}

bool TPlotChart::HasLayer(const TPlotLayer *Layer) const
{
    return std::any_of(FLayers.begin(), FLayers.end(),
        [Layer](const TLayerEntry &Entry) { return Entry.Layer == Layer; });
}

void TPlotChart::LayersChanged()
{
    update(PlotArea());
}

void TPlotChart::LayersChanged(const QRect &Rect)
{
    UpdateJoined(Rect & PlotArea());
}

void TPlotChart::CachedLayersChanged()
{
    FLayerBackgroundValid = false;
    LayersChanged();
}

bool TPlotChart::ShownExtentY(double &Min, double &Max) const
{
    const double XMin = std::min(FRangeLoX, FRangeHiX);
    const double XMax = std::max(FRangeLoX, FRangeHiX);
    bool Found = false;
    double Lo = std::numeric_limits<double>::infinity();
    double Hi = -std::numeric_limits<double>::infinity();
    for (const TPlotItem &Item : FShown) {
        if (!std::isfinite(Item.Y) || !(Item.X >= XMin && Item.X <= XMax))
            continue;
        Lo = std::min(Lo, Item.Y);
        Hi = std::max(Hi, Item.Y);
        Found = true;
    }
    for (const TLayerEntry &Entry : FLayers) {
        double LayerMin = 0.0;
        double LayerMax = 0.0;
        if (!Entry.Layer->ExtentY(LayerMin, LayerMax))
            continue;
        Lo = std::min(Lo, LayerMin);
        Hi = std::max(Hi, LayerMax);
        Found = true;
    }
    if (Found) {
        Min = Lo;
        Max = Hi;
    }
    return Found;
}

void TPlotChart::UpdateJoined(const QRect &Rect)
{
    if (Rect.isEmpty())
        return;
    FPendingUpdate |= Rect;
    update(FPendingUpdate);
}

void TPlotChart::SetDescriptionDetail(const QString &Detail)
{
    if (Assign(FDescriptionDetail, Detail))
        DescriptionChanged();
}

void TPlotChart::SetDescriptionStatus(const QString &Status)
{
    if (Assign(FDescriptionStatus, Status))
        DescriptionChanged();
}

void TPlotChart::DescriptionChanged()
{
    if (FDescriptionTimer.isActive())
        return;
    const qint64 Since = FDescribed.isValid() ? FDescribed.elapsed() : DescriptionInterval;
    FDescriptionTimer.start(
        int(std::clamp<qint64>(DescriptionInterval - Since, 0, DescriptionInterval)), this);
}

void TPlotChart::timerEvent(QTimerEvent *Event)
{
    if (Event->timerId() != FDescriptionTimer.timerId()) {
        QWidget::timerEvent(Event);
        return;
    }
    FDescriptionTimer.stop();
    UpdateDescription();
}

void TPlotChart::UpdateDescription()
{
    FDescribed.start();
    // Numbers as the axes write them; the curve's values with one decimal more.
    const int DecimalsX = FTicksX.Decimals;
    const int DecimalsY = FTicksY.Decimals;
    const QString RangeX = tr("x %1 to %2")
                               .arg(NumberLabel(XValue(FRangeLoX), DecimalsX),
                                   NumberLabel(XValue(FRangeHiX), DecimalsX));
    const QString Name
        = tr("Chart, %1, y %2 to %3")
              .arg(RangeX, NumberLabel(FRangeLoY, DecimalsY), NumberLabel(FRangeHiY, DecimalsY));
    const double XMin = std::min(FRangeLoX, FRangeHiX);
    const double XMax = std::max(FRangeLoX, FRangeHiX);
    const TPlotItem *Highest = nullptr;
    const TPlotItem *Lowest = nullptr;
    for (const TPlotItem &Item : FShown) {
        if (!std::isfinite(Item.Y) || !(Item.X >= XMin && Item.X <= XMax))
            continue;
        if (!Highest || Item.Y > Highest->Y)
            Highest = &Item;
        if (!Lowest || Item.Y < Lowest->Y)
            Lowest = &Item;
    }
    QString Description = !Highest
        ? tr("No curve over %1.").arg(RangeX)
        : tr("Curve over %1: maximum %2 at x %3, minimum %4 at x %5.")
              .arg(RangeX, NumberLabel(Highest->Y, DecimalsY + 1),
                  NumberLabel(XValue(Highest->X), DecimalsX),
                  NumberLabel(Lowest->Y, DecimalsY + 1), NumberLabel(XValue(Lowest->X), DecimalsX));
    if (!FDescriptionDetail.isEmpty())
        Description += QLatin1Char(' ') + FDescriptionDetail;
    if (!FDescriptionStatus.isEmpty())
        Description += QLatin1Char(' ') + FDescriptionStatus;
    if (accessibleName() != Name)
        setAccessibleName(Name);
    if (accessibleDescription() != Description)
        setAccessibleDescription(Description);
}

QRect TPlotChart::PixelBounds(const TItemBounds &Bounds) const
{
    if (Bounds.IsEmpty())
        return QRect();
    const auto Clamp = [](double Value, double A, double B) {
        return std::clamp(Value, std::min(A, B), std::max(A, B));
    };
    const int X1 = ToPixel(FMapX, Clamp(Bounds.MinX, FRangeLoX, FRangeHiX));
    const int X2 = ToPixel(FMapX, Clamp(Bounds.MaxX, FRangeLoX, FRangeHiX));
    const int Y1 = ToPixel(FMapY, Clamp(Bounds.MinY, FRangeLoY, FRangeHiY));
    const int Y2 = ToPixel(FMapY, Clamp(Bounds.MaxY, FRangeLoY, FRangeHiY));
    // The pen's half width and its round caps, and in the smooth look the anti-aliased fringe.
    const int Margin = PlainOnScreen()
        ? Bounds.MaxWidth / 2 + 1
        : int(std::ceil(LineWidthFor(Bounds.MaxWidth, PresentationCurve * Bounds.MaxWidth) / 2))
            + 2;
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
    const int Shadow = Scaled(ShadowExtent());
    return QRect(QPoint(Scaled(FLRim), Scaled(FTRim)),
        QPoint(width() - Scaled(FRRim) - Shadow, height() - Scaled(FBRim) - Shadow));
}

void TPlotChart::UpdateAxes()
{
    FPixelsValid = false;
    FSmoothValid = false;
    const QRect Area = PlotArea();
    FMapX.SetPaintInterval(Area.left(), Area.right());
    FMapX.SetScaleInterval(FRangeLoX, FRangeHiX);
    FMapY.SetPaintInterval(Area.bottom(), Area.top());
    FMapY.SetScaleInterval(FRangeLoY, FRangeHiY);
    FTicksX = FUnitX ? AxisTicks(FRangeLoX, FRangeHiX, *FUnitX)
                     : AxisTicks(FRangeLoX, FRangeHiX, FGridDx, FDecPlaceX);
    FTicksY = AxisTicks(FRangeLoY, FRangeHiY, FGridDy, FDecPlaceY);
    DescriptionChanged();
}

TScaleMap TPlotChart::AxisMap(TAxis Axis, double Lo, double Hi) const
{
    TScaleMap Map = Axis == axX ? FMapX : FMapY;
    Map.SetScaleInterval(Lo, Hi);
    return Map;
}

QPoint TPlotChart::ClampToPlotArea(const QPoint &Pos) const
{
    const QRect Area = PlotArea();
    return QPoint(std::clamp(Pos.x(), Area.left(), std::max(Area.left(), Area.right())),
        std::clamp(Pos.y(), Area.top(), std::max(Area.top(), Area.bottom())));
}

// --- settings -------------------------------------------------------------------------------

void TPlotChart::SetScale(double Value)
{
    if (!std::isfinite(Value) || !(Value > 0.0))
        return;
    SetLook(FScale, std::clamp(Value, 0.25, 16.0));
}

void TPlotChart::SetPresentation(bool Value)
{
    SetLook(FPresentation, Value);
}

bool TPlotChart::DrawsSmooth(const QPainter &Painter) const
{
    return FScale != 1.0 || FPresentation || PainterRatio(Painter) != 1.0;
}

bool TPlotChart::PlainOnScreen() const
{
    return FScale == 1.0 && !FPresentation && devicePixelRatioF() == 1.0;
}

double TPlotChart::LineWidthFor(double Units, double PresentationUnits) const
{
    return (FPresentation ? PresentationUnits : Units) * FScale;
}

QFont TPlotChart::TextFont() const
{
    const double Factor = FScale * (FPresentation ? PresentationText : 1.0);
    if (Factor == 1.0)
        return font();
    if (FTextFontFactor == Factor && FTextFontBase == font())
        return FTextFont;
    FTextFontFactor = Factor;
    FTextFontBase = font();
    QFont Font = font();
    if (Font.pixelSize() > 0)
        Font.setPixelSize(std::max(1, int(std::lround(Font.pixelSize() * Factor))));
    else
        Font.setPointSizeF(Font.pointSizeF() * Factor);
    // A bitmap family draws its one strike whatever the size asked for: a scalable sans serif
    // takes its place, at the largest size whose lines are no taller than the font's, grown.
    if (!QFontDatabase::isScalable(QFontInfo(Font).family())) {
        for (const char *Family : ScalableFamilies) {
            if (!QFontDatabase::isScalable(QLatin1String(Family)))
                continue;
            const int Height = int(std::lround(QFontMetrics(font()).height() * Factor));
            QFont Scalable { QString::fromLatin1(Family) };
            Scalable.setStyleHint(QFont::SansSerif);
            for (int Size = std::max(Height, 1); Size >= 1; --Size) {
                Scalable.setPixelSize(Size);
                if (QFontMetrics(Scalable).height() <= Height)
                    break;
            }
            Font = Scalable;
            break;
        }
    }
    FTextFont = Font;
    return FTextFont;
}

int TPlotChart::Scaled(int Value) const
{
    return FScale == 1.0 ? Value : int(std::lround(Value * FScale));
}

void TPlotChart::LookChanged()
{
    UpdateAxes();
    FBackgroundValid = false;
    if (FAutoRedraw)
        update();
}

template <typename T> void TPlotChart::SetLook(T &Field, const T &Value)
{
    if (Assign(Field, Value))
        LookChanged();
}

void TPlotChart::SetRange(double &Field, double Value)
{
    if (!std::isfinite(Value))
        return;
    // The ranges set here become the ones a double-click returns to.
    FZoomed = false;
    SetLook(Field, Value);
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
    UpdateAxes();
    FBackgroundValid = false;
    update();
}

void TPlotChart::SetGridStyle(TGridStyle Value)
{
    SetLook(FGridStyle, Value);
}

void TPlotChart::SetGridDx(double Value)
{
    SetLook(FGridDx, Value);
}

void TPlotChart::SetGridDy(double Value)
{
    SetLook(FGridDy, Value);
}

void TPlotChart::SetGridColor(TColor Value)
{
    SetLook(FGridColor, Value);
}

void TPlotChart::SetXUnit(const std::optional<TAxisUnit> &Unit)
{
    if (Unit && !(std::isfinite(Unit->Factor) && Unit->Factor > 0.0))
        return;
    if (FUnitX == Unit)
        return;
    FUnitX = Unit;
    LookChanged();
    emit XUnitChanged();
}

double TPlotChart::XValue(double X) const
{
    return FUnitX ? FUnitX->ToUnit(X) : X;
}

void TPlotChart::SetDecPlaceX(int Value)
{
    SetLook(FDecPlaceX, std::clamp(Value, 0, PlotScale::MaxDecimals));
}

void TPlotChart::SetDecPlaceY(int Value)
{
    SetLook(FDecPlaceY, std::clamp(Value, 0, PlotScale::MaxDecimals));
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
    SetLook(FShortTicksX, Value);
}

void TPlotChart::SetShortTicksY(bool Value)
{
    SetLook(FShortTicksY, Value);
}

void TPlotChart::SetShadowStyle(TShadowStyle Value)
{
    SetLook(FShadowStyle, Value);
}

void TPlotChart::SetShadowWidth(int Value)
{
    SetLook(FShadowWidth, std::max(Value, 0));
}

void TPlotChart::SetShadowColor(TColor Value)
{
    SetLook(FShadowColor, Value);
}

void TPlotChart::SetShadowBakColor(TColor Value)
{
    SetLook(FShadowBakColor, Value);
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
    SetLook(FBackGroundFill, Value);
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
    SetLook(FChartColor, Value);
}

void TPlotChart::SetScaleColor(TColor Value)
{
    SetLook(FScaleColor, Value);
}

void TPlotChart::SetWindColor(TColor Value)
{
    SetLook(FWindColor, Value);
}

void TPlotChart::SetLRim(int Value)
{
    SetLook(FLRim, std::max(Value, 0));
}

void TPlotChart::SetRRim(int Value)
{
    SetLook(FRRim, std::max(Value, 0));
}

void TPlotChart::SetTRim(int Value)
{
    SetLook(FTRim, std::max(Value, 0));
}

void TPlotChart::SetBRim(int Value)
{
    SetLook(FBRim, std::max(Value, 0));
}

void TPlotChart::SetCaption(const QString &Value)
{
    SetLook(FCaption, Value);
}

void TPlotChart::SetIdAbscissa(const QString &Value)
{
    SetLook(FIdAbscissa, Value);
}

void TPlotChart::SetIdOrdinate(const QString &Value)
{
    SetLook(FIdOrdinate, Value);
}

// --- painting -------------------------------------------------------------------------------

void TPlotChart::paintEvent(QPaintEvent *Event)
{
    // At a tiny scale factor the chart covers no device pixel, and a painter on it would fail.
    if ((size() * devicePixelRatioF()).isEmpty())
        return;
    QPainter Painter(this);
    const QRect Dirty = Event->rect();
    FPendingUpdate = QRect();
    // On a vector device (SVG, PDF, a printer) the background goes out as shapes and text, not
    // as the cached picture of the screen.
    const QPaintEngine *Engine = Painter.paintEngine();
    if (Engine && Engine->type() != QPaintEngine::Raster) {
        PaintSurface(Painter);
        PaintPlotArea(Painter);
        PaintAxes(Painter);
        if (AnyLayerCaches() && Dirty.intersects(PlotArea())) {
            Painter.save();
            Painter.setClipRect(PlotArea() & Dirty);
            for (const TLayerEntry &Entry : FLayers)
                if (Entry.Z < 0 && Entry.Layer->CachesPart())
                    Entry.Layer->PaintCached(Painter, FMapX, FMapY, PlotArea());
            Painter.restore();
        }
    } else {
        // The painter's ratio, not the widget's: a rendering into an image of another ratio
        // gets a background at that image's resolution.
        const qreal Ratio = PainterRatio(Painter);
        if (!FBackgroundValid || FBackground.devicePixelRatio() != Ratio
            || FBackground.deviceIndependentSize().toSize() != size())
            RebuildBackground(Ratio);
        const QRect Source(QPoint(qRound(Dirty.x() * Ratio), qRound(Dirty.y() * Ratio)),
            QSize(qRound(Dirty.width() * Ratio), qRound(Dirty.height() * Ratio)));
        const bool Cached = AnyLayerCaches();
        if (Cached && !FLayerBackgroundValid)
            ComposeLayerBackground();
        Painter.drawPixmap(Dirty.topLeft(), Cached ? FLayerBackground : FBackground, Source);
    }
    PaintLayers(Painter, false, Dirty);
    PaintItems(Painter, Dirty);
    PaintLayers(Painter, true, Dirty);
}

bool TPlotChart::AnyLayerCaches() const
{
    return std::any_of(FLayers.begin(), FLayers.end(),
        [](const TLayerEntry &Entry) { return Entry.Z < 0 && Entry.Layer->CachesPart(); });
}

void TPlotChart::PaintLayers(QPainter &Painter, bool Above, const QRect &Dirty)
{
    const QRect Area = PlotArea();
    if (FLayers.empty() || !Dirty.intersects(Area))
        return;
    for (const TLayerEntry &Entry : FLayers) {
        if ((Entry.Z >= 0) != Above)
            continue;
        Painter.save();
        Painter.setClipRect(Area & Dirty);
        Entry.Layer->PaintLayer(Painter, FMapX, FMapY, Area);
        Painter.restore();
    }
}

void TPlotChart::ComposeLayerBackground()
{
    FLayerBackground = FBackground; // shared until the painter below detaches it
    FLayerBackgroundValid = true;
    if (FLayerBackground.isNull())
        return;
    const QRect Area = PlotArea();
    QPainter Painter(&FLayerBackground);
    Painter.setClipRect(Area);
    for (const TLayerEntry &Entry : FLayers)
        if (Entry.Z < 0 && Entry.Layer->CachesPart())
            Entry.Layer->PaintCached(Painter, FMapX, FMapY, Area);
}

void TPlotChart::RebuildBackground(qreal Ratio)
{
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
    FLayerBackgroundValid = false;
}

// The chart's surface and its flying shadow.
void TPlotChart::PaintSurface(QPainter &Painter) const
{
    const int Shadow = std::clamp(Scaled(ShadowExtent()), 0, std::min(width(), height()));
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

    if (DrawsSmooth(Painter)) {
        PaintSmoothFrameAndGrid(Painter);
        return;
    }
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
    const std::vector<double> &Xs = FTicksX.Positions;
    const std::vector<double> &Ys = FTicksY.Positions;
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
    // Dotted: every other pixel, on a checkerboard so crossings line up. A vector device gets
    // each line as one dashed line over the same pixels, not one square per dot.
    const QPaintEngine *Engine = Painter.paintEngine();
    if (Engine && Engine->type() != QPaintEngine::Raster) {
        QPen Pen(GridColor, 1.0, Qt::CustomDashLine, Qt::FlatCap);
        Pen.setDashPattern({ 1.0, 1.0 });
        Painter.setPen(Pen);
        // From the first dot's pixel to past the last one's; On is a pixel's parity.
        const auto Dashes = [&](int Fixed, int From, int To, bool Vertical) {
            const int First = From + ((Fixed + From) & 1);
            if (First > To)
                return;
            const int Last = First + 2 * ((To - First) / 2);
            if (Vertical)
                Painter.drawLine(QLineF(Fixed + 0.5, First, Fixed + 0.5, Last + 1));
            else
                Painter.drawLine(QLineF(First, Fixed + 0.5, Last + 1, Fixed + 0.5));
        };
        for (double X : Xs) {
            const int Px = ToPixel(FMapX, X);
            if (Px >= Inner.left() && Px <= Inner.right())
                Dashes(Px, Inner.top(), Inner.bottom(), true);
        }
        for (double Y : Ys) {
            const int Py = ToPixel(FMapY, Y);
            if (Py >= Inner.top() && Py <= Inner.bottom())
                Dashes(Py, Inner.left(), Inner.right(), false);
        }
        return;
    }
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

// The frame as four strips along the plot area's outermost pixels, a scaled pixel wide, and the
// grid's lines through the pixel centres, anti-aliased.
void TPlotChart::PaintSmoothFrameAndGrid(QPainter &Painter) const
{
    const QRect Area = PlotArea();
    const double W = LineWidthFor(1.0, 1.0);
    const QRectF Outer(Area);
    const QColor Frame = ColorToQColor(FScaleColor);
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, true);
    Painter.fillRect(QRectF(Outer.left(), Outer.top(), Outer.width(), W), Frame);
    Painter.fillRect(QRectF(Outer.left(), Outer.bottom() - W, Outer.width(), W), Frame);
    Painter.fillRect(QRectF(Outer.left(), Outer.top() + W, W, Outer.height() - 2 * W), Frame);
    Painter.fillRect(QRectF(Outer.right() - W, Outer.top() + W, W, Outer.height() - 2 * W), Frame);
    const QRectF Inner = Outer.adjusted(W, W, -W, -W);
    if (FGridStyle == gsNone || Inner.isEmpty()) {
        Painter.restore();
        return;
    }
    QPen Pen(ColorToQColor(FGridColor), W, Qt::SolidLine, Qt::FlatCap);
    if (FGridStyle == gsDotLines)
        Pen.setDashPattern({ 1.0, 1.0 }); // in pen widths: dots a scaled pixel long
    Painter.setPen(Pen);
    for (double X : FTicksX.Positions) {
        const double Px = FMapX.Transform(X) + 0.5;
        if (Px - W / 2 >= Inner.left() && Px + W / 2 <= Inner.right())
            Painter.drawLine(QLineF(Px, Inner.top(), Px, Inner.bottom()));
    }
    for (double Y : FTicksY.Positions) {
        const double Py = FMapY.Transform(Y) + 0.5;
        if (Py - W / 2 >= Inner.top() && Py + W / 2 <= Inner.bottom())
            Painter.drawLine(QLineF(Inner.left(), Py, Inner.right(), Py));
    }
    Painter.restore();
}

// Tick marks, labels and titles outside the plot area.
void TPlotChart::PaintAxes(QPainter &Painter) const
{
    const QRect Area = PlotArea();
    if (Area.isEmpty())
        return;
    const QFont Font = TextFont();
    Painter.setFont(Font);
    const QColor TextColor = palette().color(QPalette::WindowText);
    PaintAxis(Painter, axX, TextColor);
    PaintAxis(Painter, axY, TextColor);

    const int TextHeight = QFontMetrics(Font).height();
    const int LabelGap = Scaled(::LabelGap);
    const int MajorTickLength = Scaled(::MajorTickLength);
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

// The x axis has its ticks down from the plot area's bottom edge and its labels centred under
// them; the y axis its ticks left of the left edge and its labels right-aligned against them.
void TPlotChart::PaintAxis(QPainter &Painter, TAxis Axis, const QColor &TextColor) const
{
    const TAxisTicks &Ticks = Axis == axX ? FTicksX : FTicksY;
    if (Ticks.Positions.empty())
        return;
    const TScaleMap &Map = Axis == axX ? FMapX : FMapY;
    const QRect Area = PlotArea();
    const bool Smooth = DrawsSmooth(Painter);
    const auto Tick = [&](double Value, int Length) {
        if (Smooth) {
            // Through the pixel centres, as the grid: from the frame outwards.
            const double Pixel = Map.Transform(Value) + 0.5;
            const double Reach = Scaled(Length);
            if (Axis == axX)
                Painter.drawLine(
                    QLineF(Pixel, Area.bottom() + 1, Pixel, Area.bottom() + 1 + Reach));
            else
                Painter.drawLine(QLineF(Area.left() - Reach, Pixel, Area.left(), Pixel));
            return;
        }
        const int Pixel = ToPixel(Map, Value);
        if (Axis == axX)
            Painter.drawLine(Pixel, Area.bottom() + 1, Pixel, Area.bottom() + Length);
        else
            Painter.drawLine(Area.left() - Length, Pixel, Area.left() - 1, Pixel);
    };
    if (Smooth) {
        Painter.save();
        Painter.setRenderHint(QPainter::Antialiasing, true);
        Painter.setPen(
            QPen(ColorToQColor(FScaleColor), LineWidthFor(1.0, 1.0), Qt::SolidLine, Qt::FlatCap));
    } else {
        Painter.setPen(ColorToQColor(FScaleColor));
    }
    if (Axis == axX ? FShortTicksX : FShortTicksY) {
        const int Parts = MinorDivisions(std::abs(Ticks.Step * Map.Factor()));
        if (Parts > 1) {
            const double Step = Ticks.Step / Parts;
            for (double Value : GridPositions(Map.S1(), Map.S2(), Step))
                if (std::llround(Value / Step) % Parts != 0)
                    Tick(Value, MinorTickLength);
        }
    }
    for (double Value : Ticks.Positions)
        Tick(Value, MajorTickLength);
    if (Smooth)
        Painter.restore();
    Painter.setPen(TextColor);
    const int Alignment
        = Axis == axX ? int(Qt::AlignCenter) : int(Qt::AlignRight | Qt::AlignVCenter);
    for (const TAxisLabel &Label : LayOutLabels(Axis, Ticks, Map))
        Painter.drawText(Label.Rect, Alignment, Label.Text);
}

std::vector<TPlotChart::TAxisLabel> TPlotChart::LayOutLabels(
    TAxis Axis, const TAxisTicks &Ticks, const TScaleMap &Map) const
{
    std::vector<TAxisLabel> Labels;
    const QRect Area = PlotArea();
    if (Ticks.Positions.empty() || Area.isEmpty())
        return Labels;
    const QFontMetrics Metrics(TextFont());
    const int TextHeight = Metrics.height();
    const int LabelGap = Scaled(::LabelGap);
    const int MajorTickLength = Scaled(::MajorTickLength);
    const int Top = Area.bottom() + 1 + MajorTickLength + LabelGap; // of the x labels
    const int Right = Area.left() - 1 - MajorTickLength - LabelGap; // of the y labels
    // A label lies whole inside the chart, clear of its left and right edges.
    const QRect Room = rect().adjusted(LabelGap, 0, -LabelGap, 0);
    const double Spacing = std::abs(Ticks.Step * Map.Factor());
    // With the set decimals first; if a label does not fit, without the ones the step needs not.
    Labels.reserve(Ticks.Positions.size());
    std::vector<int> Widths;
    for (const int Decimals : { Ticks.Decimals, Ticks.FewestDecimals }) {
        Labels.clear();
        // The x labels' stride depends on the widest of them, so all are measured, once.
        Widths.clear();
        long long Stride = 0;
        if (Axis == axX) {
            for (double Value : Ticks.Values)
                Widths.push_back(Metrics.horizontalAdvance(NumberLabel(Value, Decimals)));
            const int Widest = Widths.empty() ? 0 : *std::max_element(Widths.begin(), Widths.end());
            Stride = LabelStride(Spacing, Widest + 2 * LabelGap);
        } else {
            Stride = LabelStride(Spacing, TextHeight);
        }
        bool AllFit = true;
        for (std::size_t I = 0; I < Ticks.Positions.size(); ++I) {
            const double Value = Ticks.Positions[I];
            if (std::llround(Ticks.Values[I] / Ticks.ValueStep) % Stride != 0)
                continue;
            QString Text = NumberLabel(Ticks.Values[I], Decimals);
            const int Width = Widths.empty() ? Metrics.horizontalAdvance(Text) : Widths[I];
            const int Pixel = ToPixel(Map, Value);
            QRect Rect(Pixel - Width / 2, Top, Width, TextHeight);
            QRect Ink = Rect;
            if (Axis == axY) {
                Rect = QRect(0, Pixel - TextHeight / 2, std::max(Right, 0), TextHeight);
                Ink = QRect(Right - Width, Rect.top(), Width, TextHeight);
            }
            if (!Room.contains(Ink)) {
                AllFit = false; // left out rather than cut
                continue;
            }
            Labels.push_back(TAxisLabel { Value, std::move(Text), Rect });
        }
        if (AllFit || Decimals == Ticks.FewestDecimals)
            break;
    }
    return Labels;
}

QStringList TPlotChart::AxisLabels(Qt::Orientation Axis) const
{
    QStringList Texts;
    const TAxis Which = Axis == Qt::Horizontal ? axX : axY;
    for (TAxisLabel &Label :
        LayOutLabels(Which, Which == axX ? FTicksX : FTicksY, Which == axX ? FMapX : FMapY))
        Texts.append(std::move(Label.Text));
    return Texts;
}

// A drawing that needs no clipping is mapped in one pass; any other goes through ClipToPixels.
void TPlotChart::UpdatePixels()
{
    // The bounds' margin depends on the screen's ratio, which changes when the window moves.
    const qreal Ratio = devicePixelRatioF();
    if (FPixelsValid && FPixelsRatio == Ratio)
        return;
    FPixelsValid = true;
    FPixelsRatio = Ratio;
    FPixels.clear();
    FRuns.clear();
    FPixelBounds = QRect();
    const TPlotItem *Items = FShown.data();
    const std::size_t Count = FShown.size();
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
    TItemBounds Bounds;
    // Local copies stay in registers across the vector's calls.
    const TScaleMap MapX = FMapX;
    const TScaleMap MapY = FMapY;
    bool Simple = Count >= 2; // a lone point draws nothing, as a move without a line does
    if (Simple)
        FPixels.reserve(Count);
    for (std::size_t I = 0; Simple && I < Count; ++I) {
        const TPlotItem &Item = Items[I];
        if (!(Item.X >= XMin && Item.X <= XMax && Item.Y >= YMin && Item.Y <= YMax)
            || Item.Color != First.Color || Item.Width != First.Width || (!Item.PenDown && I > 0)) {
            Simple = false; // NaN fails the range test too
            break;
        }
        Bounds.Include(Item);
        AppendPolylinePoint(FPixels, 0, QPoint(ToPixel(MapX, Item.X), ToPixel(MapY, Item.Y)));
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
        Bounds.Include(Item);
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
                if (AppendPolylinePoint(FPixels, Run->First, End))
                    ++Run->Count;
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

// One-pixel runs are rasterised here, straight into the image the engine paints into; wider
// ones, and every run on another kind of device, go through QPainter with round caps and joins.
void TPlotChart::PaintItems(QPainter &Painter, const QRect &Dirty)
{
    if (DrawsSmooth(Painter)) {
        if (Dirty.intersects(PlotArea()))
            PaintSmoothItems(Painter);
        return;
    }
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
        Painter.setPen(
            QPen(ColorToQColor(Run.Color), Run.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (Run.Count == 1)
            Painter.drawPoint(Points[0]);
        else
            Painter.drawPolyline(Points, int(Run.Count));
    }
    if (Clipped)
        Painter.restore();
}

void TPlotChart::PaintSmoothItems(QPainter &Painter)
{
    UpdateSmoothPoints();
    if (FSmoothRuns.empty())
        return;
    Painter.save();
    Painter.setClipRect(PlotArea(), Qt::IntersectClip);
    Painter.setRenderHint(QPainter::Antialiasing, true);
    for (const TPixelRun &Run : FSmoothRuns) {
        Painter.setPen(
            QPen(ColorToQColor(Run.Color), LineWidthFor(Run.Width, PresentationCurve * Run.Width),
                Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        Painter.drawPolyline(FSmoothPoints.data() + Run.First, int(Run.Count));
    }
    Painter.restore();
}

// As ClipToPixels, without the rounding: each pixel's centre is half a pixel from its corner.
void TPlotChart::UpdateSmoothPoints()
{
    if (FSmoothValid)
        return;
    FSmoothValid = true;
    FSmoothPoints.clear();
    FSmoothRuns.clear();
    if (PlotArea().isEmpty())
        return;
    const double XMin = std::min(FRangeLoX, FRangeHiX);
    const double XMax = std::max(FRangeLoX, FRangeHiX);
    const double YMin = std::min(FRangeLoY, FRangeHiY);
    const double YMax = std::max(FRangeLoY, FRangeHiY);
    const auto Point = [&](double X, double Y) {
        return QPointF(FMapX.Transform(X) + 0.5, FMapY.Transform(Y) + 0.5);
    };
    bool HavePrevious = false;
    double PrevX = 0.0;
    double PrevY = 0.0;
    for (const TPlotItem &Item : FShown) {
        if (!std::isfinite(Item.X) || !std::isfinite(Item.Y)) {
            HavePrevious = false;
            continue;
        }
        double X1 = PrevX, Y1 = PrevY, X2 = Item.X, Y2 = Item.Y;
        if (Item.PenDown && HavePrevious && ClipSegment(XMin, XMax, YMin, YMax, X1, Y1, X2, Y2)) {
            const QPointF Start = Point(X1, Y1);
            const QPointF End = Point(X2, Y2);
            const bool Joins = !FSmoothRuns.empty() && FSmoothPoints.back() == Start
                && Item.Color == FSmoothRuns.back().Color && Item.Width == FSmoothRuns.back().Width;
            if (!Joins) {
                FSmoothRuns.push_back(
                    TPixelRun { Item.Color, Item.Width, FSmoothPoints.size(), 1 });
                FSmoothPoints.push_back(Start);
            }
            FSmoothPoints.push_back(End);
            ++FSmoothRuns.back().Count;
        }
        PrevX = Item.X;
        PrevY = Item.Y;
        HavePrevious = true;
    }
}

// --- events ---------------------------------------------------------------------------------

void TPlotChart::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    UpdateAxes();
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
    case QEvent::LanguageChange:
    case QEvent::LocaleChange:
        // The axis labels and the description carry numbers in the shown locale.
        FBackgroundValid = false;
        UpdateDescription();
        update();
        emit LanguageChanged();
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
    const auto Usable
        = [](double Lo, double Hi) { return std::isfinite(Lo) && std::isfinite(Hi) && Lo != Hi; };
    if (!Usable(Target.LoX, Target.HiX) || !Usable(Target.LoY, Target.HiY))
        return;
    TPlotRanges Limited = Target;
    LimitZoom(axX, Limited.LoX, Limited.HiX, FRangeLoX, FRangeHiX);
    LimitZoom(axY, Limited.LoY, Limited.HiY, FRangeLoY, FRangeHiY);
    if (!FZoomed) {
        FHomeRanges = Ranges();
        FZoomed = true;
    }
    ApplyRanges(Limited);
    emit Zoomed();
}

bool TPlotChart::LabelsFit(TAxis Axis, double Lo, double Hi) const
{
    const double Spacing = Axis == axX ? FGridDx : FGridDy;
    if (!std::isfinite(Spacing) || !(Spacing > 0.0))
        return true; // the axis has no labels
    const TAxisTicks Ticks = Axis == axX && FUnitX
        ? AxisTicks(Lo, Hi, *FUnitX)
        : AxisTicks(Lo, Hi, Spacing, Axis == axX ? FDecPlaceX : FDecPlaceY);
    const std::vector<TAxisLabel> Labels = LayOutLabels(Axis, Ticks, AxisMap(Axis, Lo, Hi));
    if (Labels.size() < 2)
        return false;
    for (std::size_t I = 1; I < Labels.size(); ++I)
        if (!(ShownLocale().toDouble(Labels[I].Text) > ShownLocale().toDouble(Labels[I - 1].Text)))
            return false;
    return true;
}

void TPlotChart::LimitZoom(
    TAxis Axis, double &Lo, double &Hi, double CurrentLo, double CurrentHi) const
{
    const double CurrentHalf = std::abs(0.5 * CurrentHi - 0.5 * CurrentLo);
    double Half = 0.5 * Hi - 0.5 * Lo; // keeps the direction of the axis
    // Zooming out, or from ranges whose labels do not fit either, is not limited.
    if (std::abs(Half) >= CurrentHalf || LabelsFit(Axis, Lo, Hi)
        || !LabelsFit(Axis, CurrentLo, CurrentHi))
        return;
    const double Centre = 0.5 * Lo + 0.5 * Hi;
    for (;;) {
        Half *= 2.0;
        if (std::abs(Half) >= CurrentHalf) {
            Lo = CurrentLo;
            Hi = CurrentHi;
            return;
        }
        Lo = Centre - Half;
        Hi = Centre + Half;
        if (LabelsFit(Axis, Lo, Hi))
            return;
    }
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
