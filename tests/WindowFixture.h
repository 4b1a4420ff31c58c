#pragma once

#include "RecordingPlotSink.h"
#include "umainfrm.h"

#include <QTest>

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
