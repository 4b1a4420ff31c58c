#include "Form.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cstdio>

namespace {

// The original desktop's form font, as Debian's fonts-wine ships it.
constexpr char ShippedFamily[] = "MS Sans Serif";
constexpr char ShippedPackage[] = "fonts-wine";
QString ShippedFile = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");

// Scalable stand-ins, the closest in shape to MS Sans Serif first; fonts-dejavu-core is always
// there on Debian.
constexpr const char *FallbackFamilies[]
    = { "Nimbus Sans", "Liberation Sans", "Arimo", "DejaVu Sans" };
// Smaller than this a stand-in reads worse than one whose text runs to the edges. English fits
// at the size asked for; a longer language's captions may need a size or so less.
constexpr int SmallestFallbackShare = 3; // of the size asked for, in quarters

// How much taller than the family's own capitals a stand-in's may be, in pixels: rounding.
constexpr qreal CapSlack = 0.5;

// Room a push button's frame and padding take from its caption, on each side.
constexpr qreal ButtonMargin = 4.0;
// Between a button's icon and its caption.
constexpr qreal ButtonIconGap = 4.0;

bool IsShippedFamily(const QString &Family)
{
    return Family.compare(QLatin1String(ShippedFamily), Qt::CaseInsensitive) == 0;
}

// Looking the family up in the font database costs its population, which the first text needs
// anyway; matching a font would also load a substitute's font file to answer. The shipped file
// is registered once: the font database outlives every form.
bool FamilyPresent(const QString &Family)
{
    if (QFontDatabase::hasFamily(Family))
        return true;
    if (!IsShippedFamily(Family))
        return false;
    static const bool Registered = !ShippedFile.isEmpty() && QFile::exists(ShippedFile)
        && QFontDatabase::addApplicationFont(ShippedFile) >= 0;
    return Registered && QFontDatabase::hasFamily(Family);
}

QFont FormFont(const QString &Family, int PixelHeight)
{
    QFont Font(Family);
    Font.setStyleHint(QFont::SansSerif);
    Font.setPixelSize(PixelHeight);
    return Font;
}

QStringList FallbackCandidates()
{
    QStringList Families;
    for (const char *Family : FallbackFamilies)
        if (QFontDatabase::hasFamily(QLatin1String(Family))
            && QFontDatabase::isScalable(QLatin1String(Family)))
            Families << QLatin1String(Family);
    const QString SystemSans = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    if (!Families.contains(SystemSans) && QFontDatabase::isScalable(SystemSans))
        Families << SystemSans;
    return Families;
}

void ReportMissingFamily(const QString &Family, const QFont &Fallback)
{
    static bool Reported = false;
    if (Reported)
        return;
    Reported = true;
    const QString Program = QCoreApplication::applicationName();
    const QString Package = IsShippedFamily(Family)
        ? QStringLiteral(" (the Debian package %1 provides it)").arg(QLatin1String(ShippedPackage))
        : QString();
    std::fprintf(stderr, "%s: font \"%s\" not found%s; using %s at %d pixels instead\n",
        qUtf8Printable(Program.isEmpty() ? QStringLiteral("warning") : Program),
        qUtf8Printable(Family), qUtf8Printable(Package), qUtf8Printable(Fallback.family()),
        Fallback.pixelSize());
}

// A top-level form is the window a screen reader announces, titled; as a scroll area it would
// be a nameless filler.
QAccessibleInterface *FormAccessible(const QString &ClassName, QObject *Object)
{
    if (ClassName != QLatin1String("TForm"))
        return nullptr;
    auto *Form = qobject_cast<TForm *>(Object);
    if (!Form || !Form->isWindow())
        return nullptr;
    return new QAccessibleWidget(Form, QAccessible::Window);
}

} // namespace

QRect FitOnScreen(const QRect &Frame, const QRect &Available)
{
    if (Available.isEmpty())
        return Frame;
    const int Width = std::min(Frame.width(), Available.width());
    const int Height = std::min(Frame.height(), Available.height());
    const int Left = std::clamp(Frame.left(), Available.left(), Available.right() + 1 - Width);
    const int Top = std::clamp(Frame.top(), Available.top(), Available.bottom() + 1 - Height);
    return QRect(Left, Top, Width, Height);
}

void TForm::SetShippedFontFile(const QString &Path)
{
    ShippedFile = Path;
}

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
    static const bool AccessibleInstalled = (QAccessible::installFactory(FormAccessible), true);
    Q_UNUSED(AccessibleInstalled);
}

void TForm::SetBounds(int Left, int Top, int Width, int Height)
{
    const QScreen *Screen = QGuiApplication::screenAt(QPoint(Left, Top));
    if (!Screen)
        Screen = screen();
    FBounds = QRect(Left, Top, Width, Height);
    if (Screen)
        FBounds = FitOnScreen(FBounds, Screen->availableGeometry());
    // move() places the frame, resize() the client area; the frame is subtracted once known.
    move(FBounds.topLeft());
    resize(FBounds.size());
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
    FFontFamily = Family;
    FFontPixelHeight = PixelHeight;
    ApplyFormFont();

    QPalette Palette = FClientArea->palette();
    Palette.setColor(QPalette::WindowText, ColorToQColor(Color));
    FClientArea->setPalette(Palette);
}

void TForm::SetFontScale(qreal Scale)
{
    if (!(Scale > 0.0) || qFuzzyCompare(Scale, FFontScale))
        return;
    FFontScale = Scale;
    ApplyFormFont();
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

void TForm::ApplyFormFont()
{
    if (FFontFamily.isEmpty())
        return;
    FFontRatio = devicePixelRatioF();
    const bool Present = FamilyPresent(FFontFamily);
    const bool Unscaled = qFuzzyCompare(FFontScale, 1.0);
    const int PixelHeight = std::max(1, qRound(FFontPixelHeight * FFontScale));
    // Qt draws a bitmap font's strike at its own size whatever the ratio or the size asked for,
    // letters spread apart.
    if (Present
        && ((Unscaled && qFuzzyCompare(FFontRatio, 1.0))
            || QFontDatabase::isScalable(FFontFamily))) {
        setFont(FormFont(FFontFamily, PixelHeight));
        return;
    }

    // The family's own capitals, where it is there, set how tall the stand-in's may be, so the
    // text looks the same size as at ratio 1 (and the scale's multiple of it).
    const qreal CapHeight = Present
        ? QFontMetricsF(FormFont(FFontFamily, FFontPixelHeight)).capHeight() * FFontScale
        : 0.0;
    const QStringList Candidates = FallbackCandidates();
    const int Smallest = std::max(1, PixelHeight * SmallestFallbackShare / 4);
    QFont Chosen = FormFont(Candidates.value(0), Smallest);
    bool Found = false;
    for (const QString &Family : Candidates) {
        for (int Size = PixelHeight; Size >= Smallest && !Found; --Size) {
            const QFont Font = FormFont(Family, Size);
            const bool NoTaller = CapHeight <= 0.0
                || QFontMetricsF(Font).capHeight() <= CapHeight + CapSlack * FFontScale;
            if (NoTaller && TextFitsControls(Font)) {
                Chosen = Font;
                Found = true;
            }
        }
        if (Found)
            break;
    }
    if (!Present)
        ReportMissingFamily(FFontFamily, Chosen);
    setFont(Chosen);
}

bool TForm::TextFitsControls(const QFont &Font) const
{
    const QFontMetricsF Metrics(Font);
    for (const QWidget *Control :
        FClientArea->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // A control with a font of its own (the slider values' row names) does not take this one.
        if (Control->testAttribute(Qt::WA_SetFont) && !dynamic_cast<const TTextFit *>(Control))
            continue;
        if (const auto *Fit = dynamic_cast<const TTextFit *>(Control)) {
            if (!Fit->TextFits(Font))
                return false;
        } else if (const auto *Button = qobject_cast<const QAbstractButton *>(Control)) {
            qreal Width = Metrics.horizontalAdvance(Button->text()) + 2 * ButtonMargin;
            if (!Button->icon().isNull())
                Width += Button->iconSize().width() + ButtonIconGap;
            if (Width > Button->width() || Metrics.height() + 2 * ButtonMargin > Button->height())
                return false;
        } else if (const auto *Label = qobject_cast<const QLabel *>(Control)) {
            if (Metrics.horizontalAdvance(Label->text()) > Label->width()
                || Metrics.height() > Label->height())
                return false;
        }
    }
    return true;
}

bool TForm::event(QEvent *Event)
{
    const bool Result = QScrollArea::event(Event);
    // On another screen the ratio, and with it the font's rule, may differ.
    if ((Event->type() == QEvent::Show || Event->type() == QEvent::ScreenChangeInternal)
        && !qFuzzyCompare(devicePixelRatioF(), FFontRatio))
        ApplyFormFont();
    // Captions in another language may need another size of the stand-in.
    if (Event->type() == QEvent::LanguageChange)
        ApplyFormFont();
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
