#include "PlotChart.h"

#include <QPaintEvent>
#include <QPainter>

TPlotChart::TPlotChart(QWidget *parent) : QWidget(parent) {}

TPlotChart::~TPlotChart() = default;

void TPlotChart::ClearDrawing() { FItems.clear(); }
void TPlotChart::SetDataColor(TColor Value) { FDataColor = Value; }
void TPlotChart::MoveTo(double, double) {}
void TPlotChart::DrawTo(double, double) {}
void TPlotChart::ShowDrawing() { update(); }
QRect TPlotChart::PlotArea() const { return rect(); }
void TPlotChart::paintEvent(QPaintEvent *) {}
void TPlotChart::resizeEvent(QResizeEvent *) {}
void TPlotChart::changeEvent(QEvent *) {}
void TPlotChart::mousePressEvent(QMouseEvent *) {}
void TPlotChart::mouseMoveEvent(QMouseEvent *) {}
void TPlotChart::mouseReleaseEvent(QMouseEvent *) {}
void TPlotChart::mouseDoubleClickEvent(QMouseEvent *) {}
void TPlotChart::leaveEvent(QEvent *) {}
void TPlotChart::SetRangeLoX(double Value) { FRangeLoX = Value; update(); }
void TPlotChart::SetRangeHiX(double Value) { FRangeHiX = Value; update(); }
void TPlotChart::SetRangeLoY(double Value) { FRangeLoY = Value; update(); }
void TPlotChart::SetRangeHiY(double Value) { FRangeHiY = Value; update(); }
void TPlotChart::SetGridStyle(TGridStyle Value) { FGridStyle = Value; update(); }
void TPlotChart::SetGridDx(double Value) { FGridDx = Value; update(); }
void TPlotChart::SetGridDy(double Value) { FGridDy = Value; update(); }
void TPlotChart::SetGridColor(TColor Value) { FGridColor = Value; update(); }
void TPlotChart::SetDecPlaceX(int Value) { FDecPlaceX = Value; update(); }
void TPlotChart::SetDecPlaceY(int Value) { FDecPlaceY = Value; update(); }
void TPlotChart::SetXLabelType(TLabelType Value) { FXLabelType = Value; update(); }
void TPlotChart::SetYLabelType(TLabelType Value) { FYLabelType = Value; update(); }
void TPlotChart::SetLogScaleX(bool Value) { FLogScaleX = Value; update(); }
void TPlotChart::SetLogScaleY(bool Value) { FLogScaleY = Value; update(); }
void TPlotChart::SetShortTicksX(bool Value) { FShortTicksX = Value; update(); }
void TPlotChart::SetShortTicksY(bool Value) { FShortTicksY = Value; update(); }
void TPlotChart::SetShadowStyle(TShadowStyle Value) { FShadowStyle = Value; update(); }
void TPlotChart::SetShadowWidth(int Value) { FShadowWidth = Value; update(); }
void TPlotChart::SetShadowColor(TColor Value) { FShadowColor = Value; update(); }
void TPlotChart::SetShadowBakColor(TColor Value) { FShadowBakColor = Value; update(); }
void TPlotChart::SetTextBkStyle(TTextBkStyle Value) { FTextBkStyle = Value; update(); }
void TPlotChart::SetTextBkColor(TColor Value) { FTextBkColor = Value; update(); }
void TPlotChart::SetTextFontStyle(int Value) { FTextFontStyle = Value; update(); }
void TPlotChart::SetMouseAction(TMouseAction Value) { FMouseAction = Value; update(); }
void TPlotChart::SetMouseCursorFixed(bool Value) { FMouseCursorFixed = Value; update(); }
void TPlotChart::SetAutoRedraw(bool Value) { FAutoRedraw = Value; update(); }
void TPlotChart::SetBackGroundImg(const QPixmap &Value) { FBackGroundImg = Value; update(); }
void TPlotChart::SetBackGroundFill(TBkgFillMode Value) { FBackGroundFill = Value; update(); }
void TPlotChart::SetClassDefault(int Value) { FClassDefault = Value; update(); }
void TPlotChart::SetDTXFormat(const QString &Value) { FDTXFormat = Value; update(); }
void TPlotChart::SetDTYFormat(const QString &Value) { FDTYFormat = Value; update(); }
void TPlotChart::SetLineWidth(int Value) { FLineWidth = Value; update(); }
void TPlotChart::SetChartColor(TColor Value) { FChartColor = Value; update(); }
void TPlotChart::SetScaleColor(TColor Value) { FScaleColor = Value; update(); }
void TPlotChart::SetWindColor(TColor Value) { FWindColor = Value; update(); }
void TPlotChart::SetLRim(int Value) { FLRim = Value; update(); }
void TPlotChart::SetRRim(int Value) { FRRim = Value; update(); }
void TPlotChart::SetTRim(int Value) { FTRim = Value; update(); }
void TPlotChart::SetBRim(int Value) { FBRim = Value; update(); }
void TPlotChart::SetCaption(const QString &Value) { FCaption = Value; update(); }
void TPlotChart::SetIdAbscissa(const QString &Value) { FIdAbscissa = Value; update(); }
void TPlotChart::SetIdOrdinate(const QString &Value) { FIdOrdinate = Value; update(); }
