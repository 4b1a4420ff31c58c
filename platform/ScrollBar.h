#pragma once

#include <QScrollBar>

// A vertical scroll bar that takes the keyboard focus by Tab and by click and shows that it has
// it. Keys act as on any focused scroll bar: arrows and Page keys step, Home and End go to the
// minimum (top) and maximum (bottom).
class TScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit TScrollBar(QWidget *AOwner = nullptr);

protected:
    void paintEvent(QPaintEvent *Event) override;
};
