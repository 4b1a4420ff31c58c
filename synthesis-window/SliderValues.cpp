#include "SliderValues.h"

#include "CommandList.h"
#include "ScrollBar.h"

#include <QAction>
#include <QFontMetricsF>
#include <QLabel>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::size_t TermCount = Synthesis::TermCount;
// The widest number a slider holds, which every column must take.
constexpr int WidestValue = -100;
constexpr int LargestPixelSize = 10;
constexpr int SmallestPixelSize = 6;
// The strip between the last column of sliders and the chart.
constexpr int NameWidth = 17;

} // namespace

TSliderValueRow::TSliderValueRow(QWidget *Parent)
    : QWidget(Parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void TSliderValueRow::SetColumns(const QList<qreal> &Centres, qreal Pitch)
{
    FCentres = Centres;
    FPitch = Pitch;
    FDesignedWidth = width();
    update();
}

void TSliderValueRow::SetValues(const QStringList &Values)
{
    if (Values == FValues)
        return;
    FValues = Values;
    update();
}

void TSliderValueRow::paintEvent(QPaintEvent *)
{
    // As large as the form's small print allows while the widest number keeps a pixel apart
    // from its neighbours.
    // A window that grows scales the row's rectangle; the columns and the print follow it.
    const qreal Scale = FDesignedWidth > 0 ? qreal(width()) / FDesignedWidth : 1.0;
    QFont Font = font();
    const QString Widest = QLocale().toString(WidestValue);
    const int Largest = std::max(1, int(std::lround(LargestPixelSize * Scale)));
    const int Smallest = std::max(1, int(std::lround(SmallestPixelSize * Scale)));
    for (int Size = Largest; Size >= Smallest; --Size) {
        Font.setPixelSize(Size);
        if (QFontMetricsF(Font, this).horizontalAdvance(Widest) + 1.0 <= FPitch * Scale)
            break;
    }
    QPainter Painter(this);
    Painter.setFont(Font);
    Painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetricsF Metrics(Font, this);
    for (qsizetype Index = 0; Index < FValues.size() && Index < FCentres.size(); ++Index) {
        const qreal Width = Metrics.horizontalAdvance(FValues[Index]);
        const int Left = int(std::lround(FCentres[Index] * Scale - Width / 2));
        Painter.drawText(QPoint(Left, int(std::lround(Metrics.ascent()))), FValues[Index]);
    }
}

TSliderValues::TSliderValues(const std::array<TScrollBar *, Synthesis::SliderCount> &Sliders,
    TCommandList &Commands, QObject *Parent)
    : QObject(Parent)
    , FSliders(Sliders)
{
    setObjectName(QStringLiteral("SliderValues"));
    QWidget *Area = Sliders[0]->parentWidget();
    // Under each row of sliders, in the gap above the harmonics' names and above the buttons.
    const QRect Real = Sliders[0]->geometry().united(Sliders[TermCount - 1]->geometry());
    const QRect Imaginary
        = Sliders[TermCount]->geometry().united(Sliders[Synthesis::SliderCount - 1]->geometry());
    const qreal Pitch = (Real.width() - Sliders[0]->width()) / qreal(TermCount - 1);
    const int Height = LargestPixelSize + 3;
    const QList<QRect> Places { QRect(int(Real.left() - Pitch / 2), Real.bottom() + 1,
                                    int(Real.width() + Pitch), Height),
        QRect(int(Imaginary.left() - Pitch / 2), Imaginary.bottom() + 2,
            int(Imaginary.width() + Pitch), Height) };
    //: Beside the upper row of sliders, the cosine (real) parts; keep it very short
    const QStringList Names { tr("cos"),
        //: Beside the lower row of sliders, the sine (imaginary) parts; keep it very short
        tr("sin") };
    const QStringList ObjectNames { QStringLiteral("CosValues"), QStringLiteral("SinValues") };
    for (std::size_t Row = 0; Row < 2; ++Row) {
        auto *Values = new TSliderValueRow(Area);
        Values->setObjectName(ObjectNames[int(Row)]);
        Values->setGeometry(Places[int(Row)]);
        QList<qreal> Centres;
        for (std::size_t Column = 0; Column < TermCount; ++Column) {
            const QRect Slider = Sliders[Row * TermCount + Column]->geometry();
            Centres << Slider.x() + Slider.width() / 2.0 - Places[int(Row)].x();
        }
        Values->SetColumns(Centres, Pitch);
        Values->hide();
        FRows[Row] = Values;

        // In the strip between the sliders and the chart, half way down the row.
        const QRect RowRect = Row == 0 ? Real : Imaginary;
        auto *Name = new QLabel(Names[int(Row)], Area);
        Name->setObjectName(ObjectNames[int(Row)] + QStringLiteral("Name"));
        QFont Font = Name->font();
        Font.setPixelSize(LargestPixelSize);
        Name->setFont(Font);
        Name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Name->setGeometry(
            RowRect.right() + 2, RowRect.center().y() - Height / 2, NameWidth, Height);
        Name->setAttribute(Qt::WA_TransparentForMouseEvents);
        Name->hide();
        FNames[Row] = Name;
    }
    for (TScrollBar *Slider : Sliders)
        connect(Slider, &QScrollBar::valueChanged, this, [this] { Update(); });

    FCommand = Commands.Add(QStringLiteral("ShowValuesCommand"), tr("Show &Values"),
        { QKeySequence(Qt::Key_V) }, [this] { SetShown(FCommand->isChecked()); });
    FCommand->setCheckable(true);
    FCommand->setProperty("remembered", true);
}

bool TSliderValues::Shown() const
{
    return FCommand->isChecked();
}

void TSliderValues::SetShown(bool Shown)
{
    if (Shown)
        Update();
    for (std::size_t Row = 0; Row < 2; ++Row) {
        FRows[Row]->setVisible(Shown);
        FNames[Row]->setVisible(Shown);
    }
}

void TSliderValues::Update()
{
    if (!Shown())
        return;
    const QLocale Locale;
    for (std::size_t Row = 0; Row < 2; ++Row) {
        QStringList Values;
        for (std::size_t Column = 0; Column < TermCount; ++Column)
            Values << Locale.toString(FSliders[Row * TermCount + Column]->value());
        FRows[Row]->SetValues(Values);
    }
}
