#pragma once

#include <QWidget>

// Placeholder: the main window is being written.
class TForm1 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
};
