/*
 * Offers the target waveforms as an exclusive submenu, hands a choice to the model, and lets the
 * model's TargetChanged move the tick, so a target set elsewhere shows here too. One number is at
 * once the TIdealWaveform value, the place in CommandNames and the place in FActions, so their
 * orders must agree.
 */
#include "TargetCommands.h"

#include "CommandList.h"
#include "Presets.h"
#include "SynthesisModel.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {

// The command of each target, in the menu's order; the texts are the presets' captions.
constexpr std::array<const char *, TTargetCommands::TargetCount> CommandNames { "TargetNoneCommand",
    "TargetSquareCommand", "TargetSawCommand", "TargetHalfSineCommand", "TargetTriangleCommand" };

QString TargetText(TIdealWaveform Target)
{
    // Without the iwNone test, a preset that has no ideal waveform would lend its caption to None.
    for (const TPresetRow &Row : PresetTable)
        if (Row.Ideal == Target && Target != iwNone)
            return PresetCaption(Row.Id);
    return TTargetCommands::tr("None");
}

} // namespace

TTargetCommands::TTargetCommands(TSynthesisModel &Model, TCommandList &Commands, QObject *Parent)
    : QObject(Parent)
{
    setObjectName(QStringLiteral("TargetCommands"));
    QMenu *Menu = Commands.AddSubmenu(QStringLiteral("TargetMenu"), tr("T&arget"));
    Menu->menuAction()->setToolTip(tr("What the ideal waveform, the RMS difference and the "
                                      "overshoot measure against"));
    auto *Group = new QActionGroup(this);
    for (int Index = 0; Index < TargetCount; ++Index) {
        const auto Target = TIdealWaveform(Index);
        QAction *Action = Commands.AddTo(Menu, QLatin1String(CommandNames[std::size_t(Index)]),
            TargetText(Target), {}, [&Model, Target] { Model.SetTarget(Target); });
        Action->setCheckable(true);
        Group->addAction(Action);
        FActions[std::size_t(Index)] = Action;
        if (Index == iwNone)
            Menu->addSeparator();
    }
    // The signal reports later changes only, so the target already set is ticked by hand.
    FActions[std::size_t(Model.Target())]->setChecked(true);
    connect(&Model, &TSynthesisModel::TargetChanged, this,
        [this](TIdealWaveform Target) { FActions[std::size_t(Target)]->setChecked(true); });
}
