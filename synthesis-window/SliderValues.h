#pragma once

#include "SliderPositions.h"

#include <QList>
#include <QObject>
#include <QWidget>

#include <array>

class QAction;
class QLabel;
class TCommandList;
class TScrollBar;

// A row of numbers, each centred on its column: the positions of a row of sliders. Drawn only:
// a screen reader has the sliders' own values, and hears no copy of them.
class TSliderValueRow : public QWidget
{
    Q_OBJECT

public:
    explicit TSliderValueRow(QWidget *Parent);

    // The centre of each column, in this widget's coordinates, and the text shown there.
    void SetColumns(const QList<qreal> &Centres, qreal Pitch);
    void SetValues(const QStringList &Values);
    const QStringList &Values() const { return FValues; }

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    QList<qreal> FCentres;
    qreal FPitch = 0.0;
    // The row's width when the columns were set, at the design size.
    int FDesignedWidth = 0;
    QStringList FValues;
};

// "Show Values" (V, off at start): each slider's position as a number under it, one row for
// the real parts and one for the imaginary, and the rows named "cos" and "sin" beside them, in
// the gaps the window's layout leaves free. Off, nothing of it is on the window. Owned by the
// window; its widgets belong to the sliders' parent.
class TSliderValues : public QObject
{
    Q_OBJECT

public:
    TSliderValues(const std::array<TScrollBar *, Synthesis::SliderCount> &Sliders,
        TCommandList &Commands, QObject *Parent);

    bool Shown() const;
    // The real parts' row (Row 0) and the imaginary parts' (Row 1), and their names.
    TSliderValueRow *ValueRow(int Row) const { return FRows[std::size_t(Row)]; }
    QLabel *RowName(int Row) const { return FNames[std::size_t(Row)]; }

private:
    void SetShown(bool Shown);
    void Update();

    std::array<TScrollBar *, Synthesis::SliderCount> FSliders;
    QAction *FCommand = nullptr;
    std::array<TSliderValueRow *, 2> FRows {};
    std::array<QLabel *, 2> FNames {};
};
