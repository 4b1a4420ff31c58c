#pragma once

#include "Formula.h"
#include "LineLabel.h"

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QMimeData;
class TCommandList;
class TFramePace;
class TPlotChart;
class TSynthesisModel;

// The sum as a formula: Show Formula puts a line along the bottom of the plot area with the
// summed terms (the mask applied), Formula as Amplitude and Phase switches its form, and Copy
// Formula (Ctrl+Shift+C) puts it on the clipboard as plain text, LaTeX and MathML at once. Off at
// start. Owned by the window (Qt parent).
class TFormulaCommands : public QObject
{
    Q_OBJECT

public:
    TFormulaCommands(
        TSynthesisModel &Model, TPlotChart &Chart, TCommandList &Commands, QObject *Parent);

    // The formula of the summed terms in the form chosen.
    QString Formula(TFormulaMarkup Markup) const;
    TFormulaStyle Style() const { return FStyle; }
    // The line over the chart; hidden while Show Formula is off.
    QLabel *Label() const { return FLabel.data(); }
    // The three forms for the clipboard: text/plain, text/x-tex, application/mathml+xml.
    QMimeData *MimeData() const;
    void CopyFormula() const;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Update();
    void Place();

    TSynthesisModel &FModel;
    QPointer<TPlotChart> FChart;
    // Only compared with the watched object, never used.
    const QObject *FChartObject;
    // A child of the chart, which may go first.
    QPointer<TLineLabel> FLabel;
    TFramePace *FPace;
    TFormulaStyle FStyle = fsCosSin;
};
