#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <QStringList>

#include <array>

class QPainter;

// Text without shaping, for a layer's lines that change with every slider step: laying them out
// anew each time costs more than all the harmonics. Printable ASCII only (everything the readout
// writes), each character's glyph and advance looked up once per font; any other character, or a
// font without a raw font, goes through QPainter's text layout. Reuses its buffers, so drawing
// does not allocate once warm.
class TGlyphText
{
public:
    // Looks up the glyphs of Font; nothing if it is the font prepared last.
    void Prepare(const QFont &Font);

    int Ascent() const { return FAscent; }
    int LineSpacing() const { return FLineSpacing; }
    // The advance of Text, in pixels.
    double Width(const QString &Text) const;
    // Text with its baseline starting at Baseline, in the painter's pen.
    void Draw(QPainter &Painter, const QPointF &Baseline, const QString &Text);
    // Lines one LineSpacing apart, the first on Baseline: in one glyph run when all are covered,
    // as each run costs the painter a setup of its own. The glyphs land where Draw puts them.
    void DrawLines(QPainter &Painter, const QPointF &Baseline, const QStringList &Lines);

private:
    static constexpr char16_t First = 32;
    static constexpr char16_t Last = 126;
    static constexpr int Count = Last - First + 1;

    bool Covered(const QString &Text) const;

    bool FPrepared = false;
    int FAscent = 0;
    int FLineSpacing = 0;
    bool FUsable = false;
    QFont FFont;
    QRawFont FRaw;
    std::array<quint32, Count> FGlyphs {};
    std::array<double, Count> FAdvances {};
    QList<quint32> FIndexes;
    QList<QPointF> FPositions;
};
