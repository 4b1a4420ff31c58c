#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPointF>
#include <QString>

#include <vector>

// A one-line plain-text label for a text that changes a piece at a time, such as a sum whose
// terms change one by one: it keeps the picture of each piece (the text is cut before each " + "
// and " - ") and paints the line from them, so a new text lays out and renders only its new
// pieces. QLabel lays out and renders the whole line on every paint, which for a formula over a
// chart cost more than the chart's own repaint. Left-aligned and vertically centred, no word
// wrap, no rich text; the text, accessibility and size follow QLabel.
class TLineLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TLineLabel(QWidget *Parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Texts whose pictures are kept; then they are forgotten at once.
    static constexpr int KeptPieces = 1024;

protected:
    void paintEvent(QPaintEvent *Event) override;
    void changeEvent(QEvent *Event) override;

private:
    struct TPiece
    {
        QImage Picture; // transparent where no glyph is, at the device pixel ratio
        QPointF Offset; // of the picture's top left from the pen's position on the baseline
        qreal Advance = 0.0;
    };

    struct TPlaced
    {
        QString Text;
        TPiece Piece;
        qreal X = 0.0; // the pen's position from the left
    };
    // The font's line, measured once per font.
    struct TLine
    {
        bool Valid = false;
        int Height = 0; // as QLabel counts it
        qreal Ascent = 0.0;
        qreal Descent = 0.0;
    };

    // The present text's pieces in order, laid out once per text.
    const std::vector<TPlaced> &Placed() const;
    const TPiece &Piece(const QString &Text) const;
    const TLine &Line() const;
    QColor TextColor() const;
    // Forgets the pictures unless they were made at Ratio in the present text colour.
    void KeepFor(qreal Ratio) const;
    void Forget() const;

    mutable QHash<QString, TPiece> FPieces;
    // What the kept pictures were rendered with.
    mutable QColor FPiecesColor;
    mutable qreal FPiecesRatio = 0.0;
    mutable QString FPlacedText;
    mutable bool FPlacedValid = false;
    mutable std::vector<TPlaced> FPlaced;
    mutable qreal FPlacedWidth = 0.0;
    mutable TLine FLine;
};
