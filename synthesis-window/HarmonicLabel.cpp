/*
 * Paints a caption word by word, each word centred on its own column, and tells whether a font
 * leaves room for that. TextFits and paintEvent split the caption through Words and both fall back
 * to the plain label when words and columns differ in number, so the test measures the layout that
 * is painted. The setters only store values and ask for a repaint.
 */
#include "HarmonicLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include <cmath>

namespace {

// Where a word's pen starts so that its ink is centred on Centre.
qreal WordLeft(const QFontMetricsF &Metrics, const QString &Word, qreal Centre)
{
    // The ink need not start at the pen. If it spans 1 to 9, its centre is 5; for Centre 50 the
    // pen starts at 45 and the ink covers 46 to 54.
    return Centre - Metrics.boundingRect(Word).center().x();
}

} // namespace

THarmonicLabel::THarmonicLabel(QWidget *AOwner)
    : QLabel(AOwner)
{ }

void THarmonicLabel::SetColumnCentres(const QList<qreal> &Centres)
{
    FColumnCentres = Centres;
    update();
}

void THarmonicLabel::SetWordColors(const QList<QColor> &Colors)
{
    if (Colors == FWordColors)
        return;
    FWordColors = Colors;
    update();
}

QStringList THarmonicLabel::Words() const
{
    return text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool THarmonicLabel::TextFits(const QFont &Font) const
{
    const QFontMetricsF Metrics(Font);
    if (Metrics.height() > height())
        return false;
    const QStringList Names = Words();
    // The caption is then painted as one run of text, so its whole advance is what must fit.
    if (Names.size() != FColumnCentres.size())
        return Metrics.horizontalAdvance(text()) <= width();
    // Starting at -1 lets the first word begin at 0, with no gap needed. After a word ending at
    // 20, the next may begin at 21 but not at 20.5.
    qreal PreviousRight = -1.0;
    for (qsizetype Index = 0; Index < Names.size(); ++Index) {
        const QRectF Ink = Metrics.boundingRect(Names[Index]);
        const qreal Left = FColumnCentres[Index] - Ink.width() / 2;
        const qreal Right = Left + Ink.width();
        if (Left < PreviousRight + 1.0 || Right > width())
            return false;
        PreviousRight = Right;
    }
    return true;
}

void THarmonicLabel::SetMarkedColumn(int Column)
{
    if (Column == FMarkedColumn)
        return;
    FMarkedColumn = Column;
    update();
}

void THarmonicLabel::paintEvent(QPaintEvent *Event)
{
    const QStringList Names = Words();
    if (Names.size() != FColumnCentres.size()) {
        QLabel::paintEvent(Event);
        return;
    }
    // As a plain label draws its caption, word by word.
    QPainter Painter(this);
    const QRect Contents = contentsRect();
    const QFontMetricsF Metrics(font(), this);
    for (qsizetype Index = 0; Index < Names.size(); ++Index) {
        const int Left = int(std::lround(WordLeft(Metrics, Names[Index], FColumnCentres[Index])));
        // QRect's right() is the last pixel inside, hence the + 1: contents from 0 to 99 and Left
        // 40 give a width of 60.
        const QRect Place(Left, Contents.top(), Contents.right() + 1 - Left, Contents.height());
        QPalette Colors = palette();
        if (FWordColors.size() == Names.size())
            Colors.setColor(foregroundRole(), FWordColors[Index]);
        style()->drawItemText(&Painter, Place, Qt::AlignLeft | Qt::AlignTop, Colors, isEnabled(),
            Names[Index], foregroundRole());
        if (Index == FMarkedColumn) {
            // A bar under the word the hint points at.
            const qreal Width = Metrics.horizontalAdvance(Names[Index]);
            Painter.fillRect(
                QRectF(Left, Contents.top() + Metrics.ascent() + Metrics.descent(), Width, 2.0),
                QColor(0xD0, 0x40, 0x00));
        }
    }
}
