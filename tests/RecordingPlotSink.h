#pragma once

#include "PlotSink.h"

#include <cmath>
#include <stdexcept>
#include <vector>

// Records every drawing call, so tests see the order, the count and the curve.
class TRecordingPlotSink : public TPlotSink
{
public:
    enum TCallKind { ckClear, ckColor, ckMoveTo, ckDrawTo, ckShow };
    struct TCall
    {
        TCallKind Kind;
        double X;
        double Y;
        TColor Color;
    };

    void ClearDrawing() override { Record({ ckClear, 0.0, 0.0, 0 }); }
    void SetDataColor(TColor Value) override { Record({ ckColor, 0.0, 0.0, Value }); }
    void MoveTo(double X, double Y) override { Record({ ckMoveTo, X, Y, 0 }); }
    void DrawTo(double X, double Y) override { Record({ ckDrawTo, X, Y, 0 }); }
    void ShowDrawing() override { Record({ ckShow, 0.0, 0.0, 0 }); }

    std::vector<TCall> Calls;
    // When set, DrawTo throws this message (a faulty chart).
    const char *DrawToFailure = nullptr;

    int Count(TCallKind Kind) const
    {
        int N = 0;
        for (const TCall &Call : Calls)
            N += Call.Kind == Kind;
        return N;
    }

    // The y values of the last drawing's DrawTo calls; index 0 is x = 1.
    std::vector<double> Curve() const
    {
        std::vector<double> Y;
        for (const TCall &Call : Calls) {
            if (Call.Kind == ckClear)
                Y.clear();
            else if (Call.Kind == ckDrawTo)
                Y.push_back(Call.Y);
        }
        return Y;
    }

private:
    void Record(const TCall &Call)
    {
        if (Call.Kind == ckDrawTo && DrawToFailure)
            throw std::runtime_error(DrawToFailure);
        Calls.push_back(Call);
    }
};
