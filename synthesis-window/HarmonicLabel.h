#pragma once

#include "Form.h"

#include <QColor>
#include <QLabel>
#include <QList>

// The label that names the slider columns. Its caption stays what a reader gets (text() and the
// accessible name); on screen each word of it is drawn with its ink centred on its column, so
// the names sit under their sliders whatever the font's metrics.
class THarmonicLabel : public QLabel, public TTextFit
{
    Q_OBJECT

public:
    explicit THarmonicLabel(QWidget *AOwner = nullptr);

    // The centre of each word's column, left to right, in the label's coordinates. While their
    // number differs from the caption's word count the caption is drawn as a plain label's.
    void SetColumnCentres(const QList<qreal> &Centres);
    const QList<qreal> &ColumnCentres() const { return FColumnCentres; }
    // A colour for each word, left to right (a legend of the harmonics' colours); none: the
    // label's own text colour. Drawn only while there is one per column.
    void SetWordColors(const QList<QColor> &Colors);
    const QList<QColor> &WordColors() const { return FWordColors; }

    // Column's word (0 for x0, ...) drawn marked, as a hint points at it; -1 for none.
    void SetMarkedColumn(int Column);
    int MarkedColumn() const { return FMarkedColumn; }

    // Every word inside the label, a pixel apart from its neighbours, and the line as high as
    // the label at most.
    bool TextFits(const QFont &Font) const override;

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    QStringList Words() const;

    QList<qreal> FColumnCentres;
    QList<QColor> FWordColors;
    int FMarkedColumn = -1;
};
