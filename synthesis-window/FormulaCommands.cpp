#include "FormulaCommands.h"

#include "CommandList.h"
#include "FramePace.h"
#include "PlotChart.h"
#include "Presets.h"
#include "SynthesisModel.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>

namespace {

constexpr int Inset = 4; // pixels between the plot area's frame and the line

QString TargetName(TIdealWaveform Target)
{
    for (const TPresetRow &Row : PresetTable)
        if (Row.Ideal == Target && Target != iwNone)
            return PresetCaption(Row.Id);
    return TFormulaCommands::tr("none");
}

} // namespace

TFormulaCommands::TFormulaCommands(
    TSynthesisModel &Model, TPlotChart &Chart, TCommandList &Commands, QObject *Parent)
    : QObject(Parent)
    , FModel(Model)
    , FChart(&Chart)
    , FChartObject(&Chart)
    , FLabel(new TLineLabel(&Chart))
    , FPace(new TFramePace([this] { Update(); }, this))
{
    setObjectName(QStringLiteral("FormulaCommands"));
    FLabel->setObjectName(QStringLiteral("FormulaLabel"));
    FLabel->setAccessibleName(tr("Formula"));
    // Not selectable: a selectable label lays its text out in a text document, which made a
    // slider step cost twice what the chart does; Copy Formula copies it, in three forms.
    FLabel->setAutoFillBackground(true);
    FLabel->setMargin(2);
    FLabel->hide();

    QAction *Show = Commands.Add(QStringLiteral("ShowFormulaCommand"), tr("Show F&ormula"), {},
        [this] { FPace->RefreshNow(); });
    Show->setCheckable(true);
    Show->setProperty("remembered", true);
    Show->setToolTip(tr("f(t) = a0 + sum of a_k cos kt + b_k sin kt over the terms in the sum, "
                        "a_k and b_k the real and imaginary sliders / 100"));
    connect(Show, &QAction::toggled, FLabel, &QWidget::setVisible);
    QAction *Polar = Commands.Add(QStringLiteral("FormulaAmplitudePhaseCommand"),
        tr("Formula as Amplitude and &Phase"), {}, [this] { FPace->RefreshNow(); });
    Polar->setCheckable(true);
    Polar->setProperty("remembered", true);
    Polar->setToolTip(tr("Each term as A cos(kt - phi), A = sqrt(a^2 + b^2), phi = atan2(b, a); "
                         "a and b the real and imaginary sliders / 100"));
    connect(Polar, &QAction::toggled, this, [this](bool On) {
        FStyle = On ? fsAmplitudePhase : fsCosSin;
        FPace->RefreshNow();
    });
    Commands.Add(QStringLiteral("CopyFormulaCommand"), tr("Copy For&mula"),
        { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C) }, [this] { CopyFormula(); });

    // A held key or a dragged slider rewrites it once a frame: a new text cost about a third of
    // the rest of a step with every aid on.
    connect(&Model, &TSynthesisModel::Synthesised, this, [this] {
        if (FLabel && !FLabel->isHidden())
            FPace->Request();
    });
    connect(&Model, &TSynthesisModel::TargetChanged, this, [this] { FPace->RefreshNow(); });
    connect(&Model, &TSynthesisModel::TermsChanged, this, [this] {
        if (FLabel && !FLabel->isHidden())
            FPace->RefreshNow();
    });
    Chart.installEventFilter(this);
    FPace->RefreshNow();
}

QString TFormulaCommands::Formula(TFormulaMarkup Markup) const
{
    return SumFormula(FModel.MaskedPositions(), FStyle, Markup);
}

QMimeData *TFormulaCommands::MimeData() const
{
    auto *Data = new QMimeData;
    Data->setText(Formula(fmText));
    Data->setData(QStringLiteral("text/x-tex"), Formula(fmLatex).toUtf8());
    Data->setData(QStringLiteral("application/mathml+xml"), Formula(fmMathMl).toUtf8());
    return Data;
}

void TFormulaCommands::CopyFormula() const
{
    QGuiApplication::clipboard()->setMimeData(MimeData());
}

void TFormulaCommands::Update()
{
    if (!FLabel)
        return;
    const QString Text = ShownFormula(FModel.MaskedPositions(), FStyle);
    FLabel->setText(Text);
    FLabel->setAccessibleDescription(
        tr("%1, terms up to x%2, target %3")
            .arg(Text, QString::number(FModel.Terms()), TargetName(FModel.Target())));
    Place();
}

void TFormulaCommands::Place()
{
    if (!FChart || !FLabel)
        return;
    const QRect Area = FChart->PlotArea();
    // A fixed size: a label whose size may change tells its parent by a posted event on every
    // new text, and the chart has no layout to use it.
    FLabel->setFixedSize(FLabel->sizeHint());
    FLabel->move(Area.left() + Inset, Area.bottom() - Inset - FLabel->height());
}

bool TFormulaCommands::eventFilter(QObject *Watched, QEvent *Event)
{
    // Compared as addresses: the chart may be half destroyed when its last events come.
    if (Watched == FChartObject && Event->type() == QEvent::Resize)
        Place();
    // Its words and its decimal separator follow the language.
    if (Watched == FChartObject && Event->type() == QEvent::LanguageChange)
        FPace->RefreshNow();
    return false;
}
