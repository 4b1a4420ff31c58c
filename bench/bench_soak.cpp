// Soak: 100,000 slider changes and 1,000 preset presses through the real event path of an
// offscreen Form1 (key presses on the focused slider, mouse clicks on the buttons), each with its
// paint processed. Resident memory (VmRSS) and the heap blocks the process holds are read after
// the first 1,000 changes and then every 10,000; growth beyond noise, over the whole run and
// over its second half, would mean a leak.
// Usage: bench_soak [--changes=N]

#include "AllocationCounter.h"
#include "Application.h"
#include "ScrollBar.h"
#include "umainfrm.h"

#include <QPushButton>
#include <QTest>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int BaselineChanges = 1000;
constexpr int ReportEvery = 10000;
constexpr int ChangesPerPreset = 100; // 1,000 presses over 100,000 changes
constexpr int ChangesPerSlider = 250; // then the focus moves on to the next slider

long ResidentKb()
{
    long Kb = -1;
    if (std::FILE *Status = std::fopen("/proc/self/status", "r")) {
        char Line[256];
        while (std::fgets(Line, sizeof Line, Status))
            if (std::strncmp(Line, "VmRSS:", 6) == 0)
                Kb = std::atol(Line + 6);
        std::fclose(Status);
    }
    return Kb;
}

// Walks every slider in turn, each up and down through its whole range with arrow keys.
class TDriver
{
public:
    explicit TDriver(TForm1 &Form)
        : FForm(Form)
        , FSliders { Form.ScrollBar1, Form.ScrollBar2, Form.ScrollBar3, Form.ScrollBar4,
            Form.ScrollBar5, Form.ScrollBar6, Form.ScrollBar7, Form.ScrollBar8, Form.ScrollBar9,
            Form.ScrollBar10, Form.ScrollBar11, Form.ScrollBar12, Form.ScrollBar13,
            Form.ScrollBar14, Form.ScrollBar15, Form.ScrollBar16 }
        , FPresets { Form.BButSquare, Form.BButSaw, Form.BButHalfSine, Form.BButTriangle,
            Form.BButReset }
    {
    }

    void Change()
    {
        if (FChanges % ChangesPerSlider == 0) {
            FSlider = (FSlider + 1) % int(FSliders.size());
            FSliders[FSlider]->setFocus();
        }
        TScrollBar *Slider = FSliders[FSlider];
        if (Slider->value() == Slider->minimum())
            FKey = Qt::Key_Down;
        else if (Slider->value() == Slider->maximum())
            FKey = Qt::Key_Up;
        QTest::keyClick(Slider, FKey);
        QCoreApplication::processEvents();
        ++FChanges;
        if (FChanges % ChangesPerPreset == 0) {
            QPushButton *Button = FPresets[FPresses++ % FPresets.size()];
            QTest::mouseClick(Button, Qt::LeftButton);
            QCoreApplication::processEvents();
            // The click took the focus; give it back to the slider.
            Slider->setFocus();
        }
    }

    int Changes() const { return FChanges; }
    int Presses() const { return FPresses; }

private:
    TForm1 &FForm;
    std::array<TScrollBar *, 16> FSliders;
    std::array<QPushButton *, 5> FPresets;
    int FSlider = -1;
    int FChanges = 0;
    int FPresses = 0;
    Qt::Key FKey = Qt::Key_Down;
};

} // namespace

int main(int argc, char *argv[])
{
    int Changes = 100000;
    for (int I = 1; I < argc; ++I)
        if (std::strncmp(argv[I], "--changes=", 10) == 0 && std::atoi(argv[I] + 10) > 0)
            Changes = std::atoi(argv[I] + 10);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int QtArgc = 1;
    TApplication Application(QtArgc, argv, QStringLiteral("Fourier Synthesis by Inverse FFT"));
    TForm1 Form1;
    Form1.show();
    Form1.activateWindow();
    for (int I = 0; I < 10; ++I)
        QCoreApplication::processEvents();

    TDriver Driver(Form1);
    const auto Start = std::chrono::steady_clock::now();
    while (Driver.Changes() < std::min(BaselineChanges, Changes))
        Driver.Change();
    const long BaseRss = ResidentKb();
    const long long BaseLive = AllocationCounter::Live();
    std::printf("%10s %8s %10s %12s %14s\n", "changes", "presses", "VmRSS kB", "RSS growth",
        "blocks growth");
    std::printf("%10d %8d %10ld %12s %14s\n", Driver.Changes(), Driver.Presses(), BaseRss,
        "(baseline)", "(baseline)");
    long Rss = BaseRss;
    long long Live = BaseLive;
    // Caches that fill once (glyphs, the style's pixmaps) may still add a step early on; a leak
    // keeps adding, so the second half shows it as well as the whole run.
    long SettledRss = -1;
    long long SettledLive = 0;
    while (Driver.Changes() < Changes) {
        Driver.Change();
        if (Driver.Changes() % ReportEvery == 0 || Driver.Changes() == Changes) {
            Rss = ResidentKb();
            Live = AllocationCounter::Live();
            if (SettledRss < 0 && Driver.Changes() >= Changes / 2) {
                SettledRss = Rss;
                SettledLive = Live;
            }
            std::printf("%10d %8d %10ld %+12ld %+14lld\n", Driver.Changes(), Driver.Presses(), Rss,
                Rss - BaseRss, Live - BaseLive);
        }
    }
    const double Seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    std::printf("%d changes and %d presses in %.1f s\n", Driver.Changes(), Driver.Presses(),
        Seconds);
    std::printf("FIGURE soak_changes %d\n", Driver.Changes());
    std::printf("FIGURE soak_presses %d\n", Driver.Presses());
    std::printf("FIGURE soak_rss_base_kb %ld\n", BaseRss);
    std::printf("FIGURE soak_rss_growth_kb %ld\n", Rss - BaseRss);
    std::printf("FIGURE soak_blocks_growth %lld\n", Live - BaseLive);
    if (SettledRss >= 0) {
        std::printf("FIGURE soak_rss_growth_settled_kb %ld\n", Rss - SettledRss);
        std::printf("FIGURE soak_blocks_growth_settled %lld\n", Live - SettledLive);
    }
    std::fflush(stdout);
    return 0;
}
