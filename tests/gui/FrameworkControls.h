#pragma once
// Small controls for the framework, paint and form tests: each fills itself with one colour
// and writes down what it saw.

#include <functional>
#include <string>
#include <vector>

#include "gfx/Color32.h"
#include "gui/kernel/Controls.h"
#include "gui/kernel/Forms.h"

namespace morvane {

// The order in which paints happened, by control name.
using TPaintLog = std::vector<std::string>;

// A window filled with its colour; onPaint runs inside Paint, after the fill.
class TFillWindow : public TCustomControl {
  public:
    TFillWindow(TWinControl* parent, const std::string& name, TColor color, TRect bounds,
                TPaintLog* log = nullptr)
        : TCustomControl(parent), FLog(log) {
        SetName(name);
        SetColor(color);
        SetBoundsRect(bounds);
        SetParent(parent);
    }
    int paints = 0;
    TRect lastClip;
    std::function<void(TFillWindow&)> onPaint;

  protected:
    void Paint() override {
        ++paints;
        if (FLog) FLog->push_back(Name());
        lastClip = Canvas().ClipRect();
        Canvas().Brush().SetColor(Color());
        Canvas().FillRect(ClientRect());
        if (onPaint) onPaint(*this);
    }

  private:
    TPaintLog* FLog;
};

// A windowless control filled with its colour (or only framed, when framed is set).
class TFillGraphic : public TGraphicControl {
  public:
    TFillGraphic(TWinControl* parent, const std::string& name, TColor color, TRect bounds,
                 TPaintLog* log = nullptr)
        : TGraphicControl(parent), FLog(log) {
        SetName(name);
        SetColor(color);
        SetBoundsRect(bounds);
        SetParent(parent);
    }
    int paints = 0;
    bool framed = false;
    TColor seenUnder = clNone;  // the pixel under the control's centre when painting began
    std::function<void(TFillGraphic&)> onPaint;

  protected:
    void Paint() override {
        ++paints;
        if (FLog) FLog->push_back(Name());
        seenUnder = Canvas().Pixels(Width() / 2, Height() / 2);
        Canvas().Brush().SetColor(Color());
        if (framed)
            Canvas().FrameRect(ClientRect());
        else
            Canvas().FillRect(ClientRect());
        if (onPaint) onPaint(*this);
    }

  private:
    TPaintLog* FLog;
};

// A window that writes down every message it gets, by number.
class TLogWindow : public TCustomControl {
  public:
    explicit TLogWindow(TComponent* owner) : TCustomControl(owner) {}
    std::vector<unsigned> log;
    std::function<bool(unsigned)> watch = [](unsigned) { return true; };
    void WndProc(TMessage& m) override {
        if (watch(m.Msg)) log.push_back(m.Msg);
        TCustomControl::WndProc(m);
    }
    using TWinControl::AlignControls;
    using TWinControl::CreateParams;
};

inline TColor32 At(const TBitmap32& b, int x, int y) {
    return b.GetPixel(x, y);
}

}  // namespace morvane
