#pragma once

#include "RecordingPlotSink.h"
#include "ScrollBar.h"
#include "umainfrm.h"

#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

// Where the style draws Slider's thumb, in the slider's own coordinates: a press there grabs it.
inline QRect ThumbOf(const TScrollBar *Slider)
{
    QStyleOptionSlider Option;
    Option.initFrom(Slider);
    Option.orientation = Qt::Vertical;
    Option.minimum = Slider->minimum();
    Option.maximum = Slider->maximum();
    Option.sliderPosition = Slider->sliderPosition();
    Option.sliderValue = Slider->value();
    Option.singleStep = Slider->singleStep();
    Option.pageStep = Slider->pageStep();
    Option.subControls = QStyle::SC_All;
    return Slider->style()->subControlRect(
        QStyle::CC_ScrollBar, &Option, QStyle::SC_ScrollBarSlider, Slider);
}

// A fresh window drawing into a recording sink for every test function, so no test sees
// another's positions, history or drawing calls. A test class derives from it beside QObject
// (QObject first, for moc) and calls BuildWindow() in init() and DestroyWindow() in cleanup().
class TWindowFixture
{
protected:
    void BuildWindow()
    {
        FSink = new TRecordingPlotSink;
        FForm = new TForm1(nullptr, FSink);
    }
    // The window first: it draws into the sink until it is gone.
    void DestroyWindow()
    {
        delete FForm;
        delete FSink;
        FForm = nullptr;
        FSink = nullptr;
    }

    // Shows the window and waits until it takes keys (active) or has been painted (exposed);
    // false when that does not happen in time. Use as QVERIFY(ShowActive()).
    [[nodiscard]] bool ShowActive()
    {
        FForm->show();
        FForm->activateWindow();
        return QTest::qWaitForWindowActive(FForm);
    }
    [[nodiscard]] bool ShowExposed()
    {
        FForm->show();
        return QTest::qWaitForWindowExposed(FForm);
    }

    TRecordingPlotSink *FSink = nullptr;
    TForm1 *FForm = nullptr;
};
