/*
 * Carries the checked state of marked actions, registered values and the tool windows' places from
 * run to run in a QSettings store. TakeDefaults notes the fresh-start states and AddValue
 * registers values; Remember then creates the store, applies what it holds, and only afterwards
 * listens to the actions and filters the window's events. From then on a change reaches the store
 * through SetValue, while the tool windows are written by Save when the window closes. FApplying
 * marks the times when this code itself changes the state, so that SetValue ignores the echoes.
 */
#include "Settings.h"

#include "ProgramInfo.h"

#include <QAction>
#include <QActionGroup>
#include <QChildEvent>
#include <QCoreApplication>
#include <QSettings>
#include <QShowEvent>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

// TPresentationStyle sets a property of this name on its command; the two spellings must match.
const char RememberedProperty[] = "remembered";

QString CommandKey(const QString &Name)
{
    return QStringLiteral("Commands/") + Name;
}

QString WindowKey(const QString &Name, const char *What)
{
    return QStringLiteral("Windows/%1/%2").arg(Name, QLatin1String(What));
}

} // namespace

TSettings::TSettings(QWidget &Window, QList<TToolWindow> ToolWindows)
    : QObject(&Window)
    , FWindow(Window)
    , FToolWindows(std::move(ToolWindows))
{
    setObjectName(QStringLiteral("Settings"));
}

TSettings::~TSettings() = default;

QList<QAction *> TSettings::RememberedActions() const
{
    QList<QAction *> Result;
    // An action without an object name is left out, because the name is its key both in the store
    // and in FDefaults.
    for (QAction *Action : FWindow.findChildren<QAction *>())
        if (Action->property(RememberedProperty).toBool() && !Action->objectName().isEmpty()
            && Action->isCheckable())
            Result.append(Action);
    return Result;
}

void TSettings::TakeDefaults()
{
    FDefaults.clear();
    for (QAction *Action : RememberedActions())
        FDefaults.insert(Action->objectName(), Action->isChecked());
}

void TSettings::AddValue(
    const QString &Key, const QVariant &Default, std::function<void(const QVariant &)> Apply)
{
    FValues.push_back(TValue { Key, Default, std::move(Apply) });
}

void TSettings::SetValue(const QString &Key, const QVariant &Value)
{
    // Before Remember there is no store and the change is simply dropped, so a feature may report
    // at any time.
    if (!FStore || FApplying)
        return;
    FStore->setValue(Key, Value);
}

QString TSettings::FileName() const
{
    return FStore ? FStore->fileName() : QString();
}

void TSettings::SetChecked(QAction *Action, bool Checked)
{
    if (Action->isChecked() == Checked)
        return;
    // One of an exclusive group is chosen by checking it; the others follow.
    const QActionGroup *Group = Action->actionGroup();
    // With A checked now and B kept as checked, the kept false of A is skipped here, and checking
    // B then unchecks A.
    if (!Checked && Group && Group->exclusionPolicy() != QActionGroup::ExclusionPolicy::None)
        return;
    // trigger() flips the state, which at this point is known to differ from Checked.
    if (Action->isEnabled()) {
        Action->trigger();
        return;
    }
    // A disabled command (an aid waiting for a target) keeps the state for when it can act.
    Action->setChecked(Checked);
    // trigger() does nothing on a disabled action, and setChecked() emits toggled but not
    // triggered, so the signal is emitted by hand.
    emit Action->triggered(Checked);
}

void TSettings::Remember()
{
    if (FStore)
        return;
    FStore = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
        QLatin1String(ProgramInfo::ExecutableName), QLatin1String(ProgramInfo::ExecutableName));
    // The file is read on first use, and only then is its status known.
    FStore->allKeys();
    CheckStatus();
    // False for an access error too: the defaults then apply, but the store is not cleared.
    const bool Readable = FStore->status() == QSettings::NoError;
    // What could be parsed of a damaged file is not trusted, nor written back.
    if (FStore->status() == QSettings::FormatError)
        FStore->clear();
    FApplying = true;
    const QList<QAction *> Actions = RememberedActions();
    if (Readable)
        for (QAction *Action : Actions) {
            const QVariant Kept = FStore->value(CommandKey(Action->objectName()));
            // An action with nothing kept stays as it is, whereas each registered value below is
            // applied in any case, with its default if need be.
            if (Kept.isValid())
                SetChecked(Action, Kept.toBool());
        }
    for (const TValue &Value : FValues)
        Value.Apply(Readable ? FStore->value(Value.Key, Value.Default) : Value.Default);
    FApplying = false;
    for (QAction *Action : Actions)
        connect(Action, &QAction::toggled, this,
            [this, Action](bool Checked) { ActionToggled(Action, Checked); });
    if (Readable)
        for (const TToolWindow &Tool : FToolWindows)
            if (FStore->value(WindowKey(Tool.WindowName, "Visible")).toBool())
                FToOpen.append(Tool.CommandName);
    FWindow.installEventFilter(this);
    // Already on screen: the tool windows open now, else with the window.
    if (FWindow.isVisible()) {
        QShowEvent Shown;
        // Runs the Show branch directly; the window itself gets no event.
        eventFilter(&FWindow, &Shown);
    }
}

void TSettings::ActionToggled(QAction *Action, bool Checked)
{
    SetValue(CommandKey(Action->objectName()), Checked);
}

void TSettings::Save()
{
    if (!FStore)
        return;
    for (const TToolWindow &Tool : FToolWindows) {
        // A tool window that does not exist now keeps the geometry stored earlier, and only its
        // visibility becomes false.
        const QWidget *Window
            = FWindow.findChild<QWidget *>(Tool.WindowName, Qt::FindDirectChildrenOnly);
        if (Window)
            FStore->setValue(WindowKey(Tool.WindowName, "Geometry"), Window->saveGeometry());
        FStore->setValue(WindowKey(Tool.WindowName, "Visible"), Window && Window->isVisible());
    }
    FStore->sync();
    CheckStatus();
}

void TSettings::RestoreDefaults()
{
    FApplying = true;
    for (QAction *Action : RememberedActions()) {
        // An action that TakeDefaults did not see has no known fresh state and is left alone.
        const auto Default = FDefaults.constFind(Action->objectName());
        if (Default != FDefaults.constEnd())
            SetChecked(Action, *Default);
    }
    for (const TValue &Value : FValues)
        Value.Apply(Value.Default);
    for (const TToolWindow &Tool : FToolWindows)
        if (auto *Window
            = FWindow.findChild<QWidget *>(Tool.WindowName, Qt::FindDirectChildrenOnly))
            Window->hide();
    FApplying = false;
    // Tool windows still waiting for the window to show must not open after the reset.
    FToOpen.clear();
    if (FStore) {
        FStore->clear();
        FStore->sync();
        CheckStatus();
    }
    emit DefaultsRestored();
}

void TSettings::CheckStatus()
{
    // FStore must exist here; each caller creates or tests it first.
    if (FReported || FStore->status() == QSettings::NoError)
        return;
    FReported = true;
    const QString Line = FStore->status() == QSettings::FormatError
        //: %1 is the settings file's path
        ? tr("the settings in %1 are damaged and were ignored").arg(FStore->fileName())
        //: %1 is the settings file's path
        : tr("the settings in %1 cannot be read or written").arg(FStore->fileName());
    std::fprintf(stderr, "%s: %s\n", ProgramInfo::ExecutableName, qPrintable(Line));
}

bool TSettings::IsToolWindow(const QString &Name) const
{
    return std::any_of(FToolWindows.begin(), FToolWindows.end(),
        [&Name](const TToolWindow &Tool) { return Tool.WindowName == Name; });
}

void TSettings::PlaceToolWindow(QWidget *Window)
{
    const QString Name = Window->objectName();
    if (FPlaced.contains(Name))
        return;
    // Noted even when no geometry is kept. Each name is placed once a run, so a later showing does
    // not undo the user's own move.
    FPlaced.append(Name);
    const QByteArray Geometry = FStore->value(WindowKey(Name, "Geometry")).toByteArray();
    if (!Geometry.isEmpty())
        Window->restoreGeometry(Geometry);
}

bool TSettings::eventFilter(QObject *Watched, QEvent *Event)
{
    if (!FStore)
        return QObject::eventFilter(Watched, Event);
    if (Watched != &FWindow) {
        // A tool window about to show for the first time: after the window placed it.
        if (Event->type() == QEvent::Show && Watched->isWidgetType()) {
            Watched->removeEventFilter(this);
            PlaceToolWindow(static_cast<QWidget *>(Watched));
        }
        return QObject::eventFilter(Watched, Event);
    }
    switch (Event->type()) {
    // The filter runs before the window handles the event, so a tool window open at this moment is
    // stored as visible.
    case QEvent::Close:
        Save();
        break;
    case QEvent::Show:
        // The list is emptied before the commands run, so a second showing of the window opens
        // nothing.
        for (const QString &Name : std::exchange(FToOpen, {}))
            for (QAction *Action : FWindow.actions())
                if (Action->objectName() == Name)
                    Action->trigger();
        break;
    // Qt polishes a widget before delivering its first show event, so the filter is in place in
    // time to catch that event.
    case QEvent::ChildPolished: {
        QObject *Child = static_cast<QChildEvent *>(Event)->child();
        if (Child->isWidgetType() && static_cast<QWidget *>(Child)->isWindow()
            && IsToolWindow(Child->objectName()) && !FPlaced.contains(Child->objectName()))
            Child->installEventFilter(this);
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(Watched, Event);
}
