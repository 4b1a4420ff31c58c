#include "Form.h"

#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QWindow>

namespace {

// The original desktop's form font, as Debian's fonts-wine ships it.
constexpr char ShippedFamily[] = "MS Sans Serif";
constexpr char ShippedFile[] = "/usr/share/wine/fonts/ms_sans_serif.ttf";

// Looking the family up in the font database costs its population, which the first text needs
// anyway; matching a font would also load a substitute's font file to answer.
bool FamilyAvailable(const QString &Family)
{
    return QFontDatabase::hasFamily(Family);
}

void RegisterShippedFont(const QString &Family)
{
    if (Family.compare(QLatin1String(ShippedFamily), Qt::CaseInsensitive) != 0)
        return;
    static bool Checked = false; // the font database outlives every form
    if (Checked)
        return;
    Checked = true;
    if (!FamilyAvailable(Family) && QFile::exists(QLatin1String(ShippedFile)))
        QFontDatabase::addApplicationFont(QLatin1String(ShippedFile));
}

} // namespace

TForm::TForm(QWidget *AOwner)
    : QScrollArea(AOwner)
    , FClientArea(new QWidget)
{
    FClientArea->setObjectName(QStringLiteral("ClientArea"));
    FClientArea->setAutoFillBackground(true);
    setFrameShape(QFrame::NoFrame);
    // Only the controls take the focus; the window's own scroll bars do not.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(FClientArea);
    // The scroll area's touch panning would put every event to every control through Qt's
    // gesture filter, which allocates each time; the client area scrolls by its scroll bars.
    viewport()->ungrabGesture(Qt::PanGesture);
}

void TForm::SetBounds(int Left, int Top, int Width, int Height)
{
    FBounds = QRect(Left, Top, Width, Height);
    // move() places the frame, resize() the client area; the frame is subtracted once known.
    move(Left, Top);
    resize(Width, Height);
    FOuterSizeFitted = false;
    if (isVisible())
        FitOuterSize();
}

void TForm::SetColor(TColor Value)
{
    QPalette Palette = FClientArea->palette();
    Palette.setColor(QPalette::Window, ColorToQColor(Value));
    FClientArea->setPalette(Palette);
}

void TForm::SetFormFont(const QString &Family, int PixelHeight, TColor Color)
{
    RegisterShippedFont(Family);
    QFont Font(Family);
    Font.setStyleHint(QFont::SansSerif);
    Font.setPixelSize(PixelHeight);
    setFont(Font);

    QPalette Palette = FClientArea->palette();
    Palette.setColor(QPalette::WindowText, ColorToQColor(Color));
    FClientArea->setPalette(Palette);
}

void TForm::LayoutLoaded()
{
    setWindowTitle(FClientArea->windowTitle());

    const QVariant Left = FClientArea->property("Left");
    const QVariant Top = FClientArea->property("Top");
    const QVariant Width = FClientArea->property("Width");
    const QVariant Height = FClientArea->property("Height");
    if (Left.isValid() && Top.isValid() && Width.isValid() && Height.isValid())
        SetBounds(Left.toInt(), Top.toInt(), Width.toInt(), Height.toInt());

    // The controls are not shown yet, so childrenRect() would still be empty.
    QRect Extent;
    for (const QWidget *Control : FClientArea->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        Extent |= Control->geometry();
    FClientArea->setMinimumSize(Extent.right() + 1, Extent.bottom() + 1);
}

bool TForm::event(QEvent *Event)
{
    const bool Result = QScrollArea::event(Event);
    // A window manager reports the frame only after mapping the window, with a move.
    if (!FOuterSizeFitted && (Event->type() == QEvent::Show || Event->type() == QEvent::Move))
        FitOuterSize();
    return Result;
}

void TForm::FitOuterSize()
{
    const QWindow *Window = windowHandle();
    if (!Window || !isWindow())
        return;
    const QMargins Frame = Window->frameMargins();
    if (Frame.isNull())
        return;
    FOuterSizeFitted = true;
    // Someone resized the window before it was shown: that size wins.
    if (size() != FBounds.size())
        return;
    resize(FBounds.width() - Frame.left() - Frame.right(),
        FBounds.height() - Frame.top() - Frame.bottom());
}
