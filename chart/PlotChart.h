#pragma once

#include "PlotScale.h"
#include "PlotSink.h"

class TPlotLayer;

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

class QPainter;
class QRubberBand;

// A chart with numeric axes, a grid and a drawing of polylines in data coordinates.
//
// The drawing is a list of items added by MoveTo/DrawTo; each item records the DataColor and
// LineWidth in force when it was added. Nothing reaches the screen until ShowDrawing(), and
// every later repaint (uncovering, zoom, resize) draws all items again by itself, scaled to the
// current ranges. Segments are cut at the edge of the plot area; a non-finite coordinate lifts
// the pen, and drawing resumes at the next finite point.
//
// A show repaints only the part of the plot area where the old or the new drawing lies, on the
// cached background layer. One-pixel lines are set straight into the image the raster engine
// paints into (the backing store, a pixmap, an image), the pixel nearest to the line in each
// column or row; wider lines, and every line on other devices, go through QPainter.
//
// That is the plain look, at device-pixel ratio 1, scale 1 and without the presentation style.
// Anywhere else (another ratio, SetScale, SetPresentation) every line, the grid and the frame
// are drawn anti-aliased at the device's resolution through the pixel centres, so that a line
// has the same width at every slope and place, as text has (DrawsSmooth).
//
// With AutoRedraw (the default) a change of a setting that shapes the look redraws at once;
// DataColor and LineWidth apply to items added later and never redraw.
//
// MouseAction maZoomDrag: a left-button drag over the plot area zooms to the dragged rectangle,
// a double-click there restores the ranges from before the first zoom; both emit Zoomed().
//
// Axis labels show their whole value: a label that would not fit inside the chart with the set
// decimals makes its axis drop the decimals its grid step does not need, and one that still does
// not fit is left out, never cut. A zoom goes no deeper than where each axis still shows two
// whole labels that differ.
//
// For assistive technology the chart has the role of a chart; the accessible name gives the
// ranges and the description the drawing's highest and lowest points within the x range,
// followed by SetDescriptionDetail's text; both
// follow every show and range change, at most four times a second.
class TPlotChart : public QWidget, public TPlotSink
{
    Q_OBJECT

public:
    enum TGridStyle { gsNone, gsDotLines, gsSolidLines };
    Q_ENUM(TGridStyle)
    enum TLabelType { ftNum, ftDateTime };
    Q_ENUM(TLabelType)
    enum TShadowStyle { ssNone, ssFlying };
    Q_ENUM(TShadowStyle)
    enum TTextBkStyle { tbClear, tbOpaque };
    Q_ENUM(TTextBkStyle)
    enum TMouseAction { maNone, maZoomDrag };
    Q_ENUM(TMouseAction)
    enum TBkgFillMode { bfStretch, bfTile };
    Q_ENUM(TBkgFillMode)

private:
    // Ranges: non-finite values are ignored (the old value stays). Lo > Hi flips the axis.
    Q_PROPERTY(double RangeLoX READ RangeLoX WRITE SetRangeLoX)
    Q_PROPERTY(double RangeHiX READ RangeHiX WRITE SetRangeHiX)
    Q_PROPERTY(double RangeLoY READ RangeLoY WRITE SetRangeLoY)
    Q_PROPERTY(double RangeHiY READ RangeHiY WRITE SetRangeHiY)
    // Grid lines, ticks and labels sit at the multiples of GridDx / GridDy; a spacing that is
    // not positive draws none of them on that axis.
    Q_PROPERTY(TGridStyle GridStyle READ GridStyle WRITE SetGridStyle)
    Q_PROPERTY(double GridDx READ GridDx WRITE SetGridDx)
    Q_PROPERTY(double GridDy READ GridDy WRITE SetGridDy)
    Q_PROPERTY(TColor GridColor READ GridColor WRITE SetGridColor)
    // Decimals of the axis labels, 0..15 (clamped); default 1.
    Q_PROPERTY(int DecPlaceX READ DecPlaceX WRITE SetDecPlaceX)
    Q_PROPERTY(int DecPlaceY READ DecPlaceY WRITE SetDecPlaceY)
    // Held only: labels are numeric.
    Q_PROPERTY(TLabelType XLabelType READ XLabelType WRITE SetXLabelType)
    Q_PROPERTY(TLabelType YLabelType READ YLabelType WRITE SetYLabelType)
    // Held only: axes are drawn linear.
    Q_PROPERTY(bool LogScaleX READ LogScaleX WRITE SetLogScaleX)
    Q_PROPERTY(bool LogScaleY READ LogScaleY WRITE SetLogScaleY)
    Q_PROPERTY(bool ShortTicksX READ ShortTicksX WRITE SetShortTicksX)
    Q_PROPERTY(bool ShortTicksY READ ShortTicksY WRITE SetShortTicksY)
    // ssFlying: a shadow ShadowWidth px wide along the right and bottom edges; the right and
    // bottom rims grow by its width.
    Q_PROPERTY(TShadowStyle ShadowStyle READ ShadowStyle WRITE SetShadowStyle)
    Q_PROPERTY(int ShadowWidth READ ShadowWidth WRITE SetShadowWidth)
    Q_PROPERTY(TColor ShadowColor READ ShadowColor WRITE SetShadowColor)
    Q_PROPERTY(TColor ShadowBakColor READ ShadowBakColor WRITE SetShadowBakColor)
    // Held only: the look of text items, which this chart does not draw.
    Q_PROPERTY(TTextBkStyle TextBkStyle READ TextBkStyle WRITE SetTextBkStyle)
    Q_PROPERTY(TColor TextBkColor READ TextBkColor WRITE SetTextBkColor)
    Q_PROPERTY(int TextFontStyle READ TextFontStyle WRITE SetTextFontStyle)
    Q_PROPERTY(TMouseAction MouseAction READ MouseAction WRITE SetMouseAction)
    // True: the cursor never changes over the chart.
    Q_PROPERTY(bool MouseCursorFixed READ MouseCursorFixed WRITE SetMouseCursorFixed)
    Q_PROPERTY(bool AutoRedraw READ AutoRedraw WRITE SetAutoRedraw)
    // Drawn in the plot area in place of ChartColor when set.
    Q_PROPERTY(QPixmap BackGroundImg READ BackGroundImg WRITE SetBackGroundImg)
    Q_PROPERTY(TBkgFillMode BackGroundFill READ BackGroundFill WRITE SetBackGroundFill)
    Q_PROPERTY(TColor DataColor READ DataColor WRITE SetDataColor)
    // Copied into each item; no visible effect.
    Q_PROPERTY(int ClassDefault READ ClassDefault WRITE SetClassDefault)
    // Held only.
    Q_PROPERTY(QString DTXFormat READ DTXFormat WRITE SetDTXFormat)
    Q_PROPERTY(QString DTYFormat READ DTYFormat WRITE SetDTYFormat)
    // Pixels, at least 1; default 1.
    Q_PROPERTY(int LineWidth READ LineWidth WRITE SetLineWidth)
    Q_PROPERTY(TColor ChartColor READ ChartColor WRITE SetChartColor)
    Q_PROPERTY(TColor ScaleColor READ ScaleColor WRITE SetScaleColor)
    Q_PROPERTY(TColor WindColor READ WindColor WRITE SetWindColor)
    // Pixels between the chart's edges and the plot area (negative values count as 0).
    Q_PROPERTY(int LRim READ LRim WRITE SetLRim)
    Q_PROPERTY(int RRim READ RRim WRITE SetRRim)
    Q_PROPERTY(int TRim READ TRim WRITE SetTRim)
    Q_PROPERTY(int BRim READ BRim WRITE SetBRim)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString IdAbscissa READ IdAbscissa WRITE SetIdAbscissa)
    Q_PROPERTY(QString IdOrdinate READ IdOrdinate WRITE SetIdOrdinate)

public:
    explicit TPlotChart(QWidget *parent = nullptr);
    ~TPlotChart() override;

    // TPlotSink
    void ClearDrawing() override;
    void SetDataColor(TColor Value) override;
    void MoveTo(double X, double Y) override;
    void DrawTo(double X, double Y) override;
    void ShowDrawing() override;

    // Number of items in the drawing (one per MoveTo / DrawTo since the last clear).
    int ItemCount() const { return int(FItems.size()); }
    // The texts of an axis's labels as they are drawn, in ascending order of their values.
    QStringList AxisLabels(Qt::Orientation Axis) const;
    // Appended to the accessible description, after what the chart says of its drawing.
    void SetDescriptionDetail(const QString &Detail);
    // Appended after the detail: the state of a mode the window is in (a challenge's progress).
    void SetDescriptionStatus(const QString &Status);
    const QString &DescriptionStatus() const { return FDescriptionStatus; }
    // The plot area in widget coordinates; its frame runs along its outermost pixels.
    QRect PlotArea() const;
    // Data to pixels under the current ranges and size.
    const TScaleMap &MapX() const { return FMapX; }
    const TScaleMap &MapY() const { return FMapY; }
    TPlotRanges Ranges() const { return TPlotRanges { FRangeLoX, FRangeHiX, FRangeLoY, FRangeHiY }; }

    // Adds Layer to the ordered list of layers, or moves it there if it is in it: Z < 0 paints
    // below the drawing, Z >= 0 above it; equal z in the order added. While a layer is set that
    // does not report its changes (TPlotLayer::ReportsChanges), a show repaints the whole plot
    // area. Not owned. Repaints the plot area.
    void AddLayer(TPlotLayer *Layer, int Z);
    // Takes Layer out of the list (nothing if it is not in it) and repaints the plot area.
    void RemoveLayer(TPlotLayer *Layer);
    bool HasLayer(const TPlotLayer *Layer) const;
    // A layer's picture changed: repaints the plot area, or only Rect (widget coordinates) of it.
    void LayersChanged();
    void LayersChanged(const QRect &Rect);
    // A layer's cached part (TPlotLayer::PaintCached) changed: the background is composed again
    // at the next paint, which repaints the plot area.
    void CachedLayersChanged();
    // The lowest and highest y of the shown drawing within the x range, joined with every
    // layer's ExtentY; false while neither has any.
    bool ShownExtentY(double &Min, double &Max) const;

    // The content scale of a window that grows: the rims, shadow, ticks, fonts and line widths
    // are Value times their set size, and the text is laid out at that size. 1 by default;
    // values that are not finite or not positive are ignored, others clamped to 0.25 .. 16.
    void SetScale(double Value);
    double Scale() const { return FScale; }
    // The presentation style, for a class to follow from afar: the curve three pixels wide per
    // unit of scale, the layers' lines two (LineWidthFor), the axis labels and the layers' text
    // one and a half times their size (TextFont). Off by default.
    void SetPresentation(bool Value);
    bool Presentation() const { return FPresentation; }
    // True when Painter gets the smooth look: its device-pixel ratio is not 1, or the scale is
    // not 1, or the presentation style is on. False: the plain one-pixel lines, set pixel by
    // pixel. A layer draws its lines the same way as the chart.
    bool DrawsSmooth(const QPainter &Painter) const;
    // True while the chart on its screen has the plain look (ratio, scale and style as above):
    // the margins of what a change repaints stay as tight as the plain lines allow.
    bool PlainOnScreen() const;
    // The width, in widget pixels, of a line Units pixels wide in the plain style, or
    // PresentationUnits in the presentation style, at the scale.
    double LineWidthFor(double Units, double PresentationUnits) const;
    // The chart's font at the scale, and one and a half times that in the presentation style:
    // the axis labels' font and that of a layer's text.
    QFont TextFont() const;
    // Value pixels at the scale, rounded.
    int Scaled(int Value) const;

    // The user's zoom from code (a key, a menu): as a drag would, it keeps the ranges to return
    // to and emits Zoomed(). Ranges that are not finite or have no width are ignored. An axis
    // whose labels would not fit at the target's depth zooms as deep as they do, around the
    // target's centre (and not at all if that is no deeper than now).
    void Zoom(const TPlotRanges &Target);
    // As a double-click: back to the ranges from before the first zoom, if zoomed.
    void RestoreZoom();
    bool IsZoomed() const { return FZoomed; }

    // The unit the x axis writes its labels and the description their values in; none (the
    // default) writes the data's x itself with GridDx and DecPlaceX. A unit whose factor is
    // not finite and positive is ignored.
    const std::optional<TAxisUnit> &XUnit() const { return FUnitX; }
    void SetXUnit(const std::optional<TAxisUnit> &Unit);

    double RangeLoX() const { return FRangeLoX; }
    double RangeHiX() const { return FRangeHiX; }
    double RangeLoY() const { return FRangeLoY; }
    double RangeHiY() const { return FRangeHiY; }
    TGridStyle GridStyle() const { return FGridStyle; }
    double GridDx() const { return FGridDx; }
    double GridDy() const { return FGridDy; }
    TColor GridColor() const { return FGridColor; }
    int DecPlaceX() const { return FDecPlaceX; }
    int DecPlaceY() const { return FDecPlaceY; }
    TLabelType XLabelType() const { return FXLabelType; }
    TLabelType YLabelType() const { return FYLabelType; }
    bool LogScaleX() const { return FLogScaleX; }
    bool LogScaleY() const { return FLogScaleY; }
    bool ShortTicksX() const { return FShortTicksX; }
    bool ShortTicksY() const { return FShortTicksY; }
    TShadowStyle ShadowStyle() const { return FShadowStyle; }
    int ShadowWidth() const { return FShadowWidth; }
    TColor ShadowColor() const { return FShadowColor; }
    TColor ShadowBakColor() const { return FShadowBakColor; }
    TTextBkStyle TextBkStyle() const { return FTextBkStyle; }
    TColor TextBkColor() const { return FTextBkColor; }
    int TextFontStyle() const { return FTextFontStyle; }
    TMouseAction MouseAction() const { return FMouseAction; }
    bool MouseCursorFixed() const { return FMouseCursorFixed; }
    bool AutoRedraw() const { return FAutoRedraw; }
    QPixmap BackGroundImg() const { return FBackGroundImg; }
    TBkgFillMode BackGroundFill() const { return FBackGroundFill; }
    TColor DataColor() const { return FDataColor; }
    int ClassDefault() const { return FClassDefault; }
    QString DTXFormat() const { return FDTXFormat; }
    QString DTYFormat() const { return FDTYFormat; }
    int LineWidth() const { return FLineWidth; }
    TColor ChartColor() const { return FChartColor; }
    TColor ScaleColor() const { return FScaleColor; }
    TColor WindColor() const { return FWindColor; }
    int LRim() const { return FLRim; }
    int RRim() const { return FRRim; }
    int TRim() const { return FTRim; }
    int BRim() const { return FBRim; }
    QString Caption() const { return FCaption; }
    QString IdAbscissa() const { return FIdAbscissa; }
    QString IdOrdinate() const { return FIdOrdinate; }

    void SetRangeLoX(double Value);
    void SetRangeHiX(double Value);
    void SetRangeLoY(double Value);
    void SetRangeHiY(double Value);
    void SetGridStyle(TGridStyle Value);
    void SetGridDx(double Value);
    void SetGridDy(double Value);
    void SetGridColor(TColor Value);
    void SetDecPlaceX(int Value);
    void SetDecPlaceY(int Value);
    void SetXLabelType(TLabelType Value);
    void SetYLabelType(TLabelType Value);
    void SetLogScaleX(bool Value);
    void SetLogScaleY(bool Value);
    void SetShortTicksX(bool Value);
    void SetShortTicksY(bool Value);
    void SetShadowStyle(TShadowStyle Value);
    void SetShadowWidth(int Value);
    void SetShadowColor(TColor Value);
    void SetShadowBakColor(TColor Value);
    void SetTextBkStyle(TTextBkStyle Value);
    void SetTextBkColor(TColor Value);
    void SetTextFontStyle(int Value);
    void SetMouseAction(TMouseAction Value);
    void SetMouseCursorFixed(bool Value);
    void SetAutoRedraw(bool Value);
    void SetBackGroundImg(const QPixmap &Value);
    void SetBackGroundFill(TBkgFillMode Value);
    void SetClassDefault(int Value);
    void SetDTXFormat(const QString &Value);
    void SetDTYFormat(const QString &Value);
    void SetLineWidth(int Value);
    void SetChartColor(TColor Value);
    void SetScaleColor(TColor Value);
    void SetWindColor(TColor Value);
    void SetLRim(int Value);
    void SetRRim(int Value);
    void SetTRim(int Value);
    void SetBRim(int Value);
    void SetCaption(const QString &Value);
    void SetIdAbscissa(const QString &Value);
    void SetIdOrdinate(const QString &Value);

signals:
    // The user zoomed in or restored the ranges.
    void Zoomed();
    // The x axis writes its values in another unit (SetXUnit).
    void XUnitChanged();
    // Another language or locale is in force: layers that write words or numbers write them
    // again.
    void LanguageChanged();

protected:
    void paintEvent(QPaintEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
    void timerEvent(QTimerEvent *Event) override;

private:
    // One MoveTo or DrawTo, in data coordinates.
    struct TPlotItem
    {
        double X;
        double Y;
        TColor Color;
        int Width;
        int ClassId;
        bool PenDown; // false: starts a new polyline
    };

    // What the finite points of a drawing cover, so that a show repaints only the part of the
    // plot area where the old or the new curve lies.
    struct TItemBounds
    {
        double MinX = std::numeric_limits<double>::infinity();
        double MaxX = -std::numeric_limits<double>::infinity();
        double MinY = std::numeric_limits<double>::infinity();
        double MaxY = -std::numeric_limits<double>::infinity();
        int MaxWidth = 0;

        bool IsEmpty() const { return !(MinX <= MaxX); }
        // Without a branch: it runs for every point of a show.
        void Include(const TPlotItem &Item)
        {
            MinX = std::min(MinX, Item.X);
            MaxX = std::max(MaxX, Item.X);
            MinY = std::min(MinY, Item.Y);
            MaxY = std::max(MaxY, Item.Y);
            MaxWidth = std::max(MaxWidth, Item.Width);
        }
    };

    // A run of joined segments of one colour and width, in pixels: FPixels[First .. First + Count).
    struct TPixelRun
    {
        TColor Color;
        int Width;
        std::size_t First;
        std::size_t Count;
    };

    enum TAxis { axX, axY };
    // One axis label and the rectangle it is drawn in (widget coordinates).
    struct TAxisLabel
    {
        double Value;
        QString Text;
        QRect Rect;
    };

    void AddItem(double X, double Y, bool PenDown);
    QRect PixelBounds(const TItemBounds &Bounds) const;
    // The shown drawing in pixels under the current maps, recomputed after a show or a change
    // of the maps; FPixelBounds covers every pixel it paints.
    void UpdatePixels();
    // Appends the pixels of Items to FPixels and FRuns, cutting segments at the ranges.
    void ClipToPixels(const TPlotItem *Items, std::size_t Count);
    // A setting that shapes the look changed: drop the cached layer, redraw if AutoRedraw.
    void LookChanged();
    // Stores Value; if that changes it, LookChanged().
    template <typename T> void SetLook(T &Field, const T &Value);
    void SetRange(double &Field, double Value);
    // The user's zoom or restore: always redraws.
    void ApplyRanges(const TPlotRanges &Ranges);
    // Maps and ticks under the current ranges, grid and size.
    void UpdateAxes();
    // The axis's map with the data range Lo..Hi.
    TScaleMap AxisMap(TAxis Axis, double Lo, double Hi) const;
    // True if the axis, with the range Lo..Hi, shows at least two whole labels, all different,
    // or has no labels at all.
    bool LabelsFit(TAxis Axis, double Lo, double Hi) const;
    // Widens a zoom's Lo..Hi around its centre until LabelsFit; Current* when that reaches them.
    void LimitZoom(TAxis Axis, double &Lo, double &Hi, double CurrentLo, double CurrentHi) const;
    std::vector<TAxisLabel> LayOutLabels(
        TAxis Axis, const TAxisTicks &Ticks, const TScaleMap &Map) const;
    // X as the x axis writes it, in its unit.
    double XValue(double X) const;
    // The description is due: now if the last one is old enough, else when it is.
    void DescriptionChanged();
    void UpdateDescription();
    int ShadowExtent() const;
    void RebuildBackground(qreal Ratio);
    void PaintSurface(QPainter &Painter) const;
    void PaintPlotArea(QPainter &Painter) const;
    void PaintSmoothFrameAndGrid(QPainter &Painter) const;
    void PaintAxes(QPainter &Painter) const;
    void PaintAxis(QPainter &Painter, TAxis Axis, const QColor &TextColor) const;
    void PaintItems(QPainter &Painter, const QRect &Dirty);
    // The shown drawing through QPainter, anti-aliased, from FSmoothPoints.
    void PaintSmoothItems(QPainter &Painter);
    // The shown drawing cut to the ranges and mapped to pixel centres, without rounding, for the
    // smooth look; recomputed when FPixels is.
    void UpdateSmoothPoints();
    // The layers with Z < 0 (Above false) or Z >= 0 (Above true), in z order.
    void PaintLayers(QPainter &Painter, bool Above, const QRect &Dirty);
    // The cached background with the layers' cached parts over it.
    void ComposeLayerBackground();
    bool AnyLayerCaches() const;
    // Repaints Rect together with what the shows and layer changes since the last paint asked
    // for, as one rectangle: the raster engine's fast paths (blits, text, the raster writers'
    // single pass) take a rectangular clip, and a curve's and a layer's rectangles mostly overlap.
    void UpdateJoined(const QRect &Rect);
    void UpdateCursor(const QPoint &Pos);
    void CancelDrag();
    QPoint ClampToPlotArea(const QPoint &Pos) const;

    double FRangeLoX = 0.0;
    double FRangeHiX = 1.0;
    double FRangeLoY = 0.0;
    double FRangeHiY = 1.0;
    TGridStyle FGridStyle = gsNone;
    double FGridDx = 0.1;
    double FGridDy = 0.1;
    TColor FGridColor = clSilver;
    int FDecPlaceX = 1;
    int FDecPlaceY = 1;
    TLabelType FXLabelType = ftNum;
    TLabelType FYLabelType = ftNum;
    bool FLogScaleX = false;
    bool FLogScaleY = false;
    bool FShortTicksX = false;
    bool FShortTicksY = false;
    TShadowStyle FShadowStyle = ssNone;
    int FShadowWidth = 10;
    TColor FShadowColor = clGray;
    TColor FShadowBakColor = clBtnFace;
    TTextBkStyle FTextBkStyle = tbClear;
    TColor FTextBkColor = clWhite;
    int FTextFontStyle = 0;
    TMouseAction FMouseAction = maNone;
    bool FMouseCursorFixed = false;
    bool FAutoRedraw = true;
    QPixmap FBackGroundImg;
    TBkgFillMode FBackGroundFill = bfStretch;
    TColor FDataColor = clBlack;
    int FClassDefault = 0;
    QString FDTXFormat;
    QString FDTYFormat;
    int FLineWidth = 1;
    TColor FChartColor = clWhite;
    TColor FScaleColor = clBlack;
    TColor FWindColor = clSilver;
    int FLRim = 50;
    int FRRim = 10;
    int FTRim = 16;
    int FBRim = 32;
    QString FCaption;
    QString FIdAbscissa;
    QString FIdOrdinate;

    // The drawing being built, and a copy of it made by ShowDrawing: a repaint between a clear
    // and the next show still shows the last shown drawing. Both vectors keep their capacity.
    std::vector<TPlotItem> FItems;
    std::vector<TPlotItem> FShown;
    std::vector<QPoint> FPixels;
    std::vector<TPixelRun> FRuns;
    QRect FPixelBounds;
    bool FPixelsValid = false;
    qreal FPixelsRatio = 1.0; // the widget's ratio FPixelBounds was worked out for
    std::vector<QPointF> FSmoothPoints;
    std::vector<TPixelRun> FSmoothRuns; // into FSmoothPoints
    bool FSmoothValid = false;
    double FScale = 1.0;
    bool FPresentation = false;
    // TextFont's last answer, for the font and factor it was worked out from.
    mutable QFont FTextFontBase;
    mutable QFont FTextFont;
    mutable double FTextFontFactor = 0.0;
    TScaleMap FMapX;
    TScaleMap FMapY;
    std::optional<TAxisUnit> FUnitX;
    TAxisTicks FTicksX;
    TAxisTicks FTicksY;

    // Everything but the items and layers, rebuilt only when the look, ranges, size or pixel
    // ratio change.
    QPixmap FBackground;
    bool FBackgroundValid = false;

    QRubberBand *FRubberBand = nullptr;
    QPoint FDragOrigin;
    bool FDragging = false;
    bool FZoomed = false;
    TPlotRanges FHomeRanges {};
    bool FZoomCursorShown = false;

    struct TLayerEntry
    {
        TPlotLayer *Layer;
        int Z;
    };
    std::vector<TLayerEntry> FLayers; // ascending z, stable
    // FBackground with the layers' cached parts, while a layer has one.
    QPixmap FLayerBackground;
    bool FLayerBackgroundValid = false;
    QRect FPendingUpdate; // joined by UpdateJoined since the last paint

    QString FDescriptionDetail;
    QString FDescriptionStatus;
    QBasicTimer FDescriptionTimer;
    QElapsedTimer FDescribed; // since the last description
};
