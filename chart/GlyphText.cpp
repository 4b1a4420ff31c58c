/*
 * Turns strings into positioned glyph runs by way of two tables, glyph index and advance, both
 * indexed by character code minus First. Prepare fills them and has to run before the other
 * methods; until it succeeds, Covered refuses all text and Qt's own layout does the work. Draw and
 * DrawLines share the index and position buffers, so each clears them before filling.
 */
#include "GlyphText.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>

namespace {

// Glyphs a draw keeps room for without allocating: a readout's lines hold about ninety.
constexpr int ReservedGlyphs = 256;

} // namespace

void TGlyphText::Prepare(const QFont &Font)
{
    // FPrepared lets the first call through even when Font equals the default-constructed FFont.
    if (FPrepared && Font == FFont)
        return;
    FPrepared = true;
    FFont = Font;
    const QFontMetrics Metrics(Font);
    FAscent = Metrics.ascent();
    FLineSpacing = Metrics.lineSpacing();
    FRaw = QRawFont::fromFont(Font);
    FUsable = FRaw.isValid();
    // The metrics are already set here, as DrawLines needs the line spacing in its fallback too.
    if (!FUsable)
        return;
    QString All;
    for (char16_t C = First; C <= Last; ++C)
        All += QChar(C);
    const QList<quint32> Indexes = FRaw.glyphIndexesForString(All);
    const QList<QPointF> Advances = FRaw.advancesForGlyphIndexes(Indexes);
    // Anything but one entry for each of the 95 characters (126 - 32 + 1) leaves the tables
    // unused.
    FUsable = Indexes.size() == Count && Advances.size() == Count;
    for (int I = 0; FUsable && I < Count; ++I) {
        FGlyphs[std::size_t(I)] = Indexes[I];
        FAdvances[std::size_t(I)] = Advances[I].x();
    }
    FIndexes.reserve(ReservedGlyphs);
    FPositions.reserve(ReservedGlyphs);
}

double TGlyphText::Width(const QString &Text) const
{
    if (!Covered(Text))
        return QFontMetricsF(FFont).horizontalAdvance(Text);
    double Sum = 0.0;
    for (const QChar C : Text)
        Sum += FAdvances[std::size_t(C.unicode() - First)];
    return Sum;
}

void TGlyphText::Draw(QPainter &Painter, const QPointF &Baseline, const QString &Text)
{
    // The fallback draws in the painter's font, the glyph run in FRaw: they match only if the
    // painter carries the prepared font.
    if (!Covered(Text)) {
        Painter.drawText(Baseline, Text);
        return;
    }
    FIndexes.clear();
    FPositions.clear();
    double X = 0.0;
    for (const QChar C : Text) {
        // 'A' is 65, so its entry is 65 - 32 = 33.
        const auto I = std::size_t(C.unicode() - First);
        FIndexes.append(FGlyphs[I]);
        FPositions.append(QPointF(X, 0.0));
        X += FAdvances[I];
    }
    QGlyphRun Run;
    Run.setRawFont(FRaw);
    Run.setGlyphIndexes(FIndexes);
    Run.setPositions(FPositions);
    Painter.drawGlyphRun(Baseline, Run);
}

void TGlyphText::DrawLines(QPainter &Painter, const QPointF &Baseline, const QStringList &Lines)
{
    bool AllCovered = true;
    for (const QString &Line : Lines)
        AllCovered = AllCovered && Covered(Line);
    // One uncovered character sends all lines through Draw, which then decides line by line.
    if (!AllCovered) {
        QPointF At = Baseline;
        for (const QString &Line : Lines) {
            Draw(Painter, At, Line);
            At.ry() += FLineSpacing;
        }
        return;
    }
    FIndexes.clear();
    FPositions.clear();
    double Y = 0.0;
    for (const QString &Line : Lines) {
        double X = 0.0;
        for (const QChar C : Line) {
            const auto I = std::size_t(C.unicode() - First);
            FIndexes.append(FGlyphs[I]);
            FPositions.append(QPointF(X, Y));
            X += FAdvances[I];
        }
        // With a spacing of 13, the third line's glyphs sit at Y = 26 below Baseline.
        Y += FLineSpacing;
    }
    QGlyphRun Run;
    Run.setRawFont(FRaw);
    Run.setGlyphIndexes(FIndexes);
    Run.setPositions(FPositions);
    Painter.drawGlyphRun(Baseline, Run);
}

bool TGlyphText::Covered(const QString &Text) const
{
    if (!FUsable)
        return false;
    for (const QChar C : Text)
        if (C.unicode() < First || C.unicode() > Last)
            return false;
    // Empty text counts as covered, so its width is 0.
    return true;
}
