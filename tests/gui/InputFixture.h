/*
 * Turns the input messages that controls receive into text, so a test can compare a whole exchange
 * with a list of strings. The recorders override WndProc, add a line for a message in their
 * Recorded set and then normally pass it to their base class, so a message sent while another is
 * being handled comes after it. MessageName and Detail supply the last two parts of a line.
 * Recorders hold the log by reference, so it has to outlive them; the fixture's log does, because
 * TearDown frees the application's forms before the fixture's members go.
 */
#pragma once
// InputTest: a GuiTest with the input driver and small controls that write down the input
// messages they get, as "<name> <message> <detail>" lines in one shared log.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Utf8.h"
#include "gui/GuiFixture.h"
#include "gui/kernel/Forms.h"
#include "gui/kernel/Input.h"

namespace morvane {

using TLog = std::vector<std::string>;

inline std::string MessageName(unsigned Msg) {
    switch (Msg) {
        case WM_MOUSEMOVE:
            return "move";
        case WM_LBUTTONDOWN:
            return "ldown";
        case WM_LBUTTONUP:
            return "lup";
        case WM_LBUTTONDBLCLK:
            return "ldbl";
        case WM_RBUTTONDOWN:
            return "rdown";
        case WM_RBUTTONUP:
            return "rup";
        case WM_RBUTTONDBLCLK:
            return "rdbl";
        case WM_MBUTTONDOWN:
            return "mdown";
        case WM_MBUTTONUP:
            return "mup";
        case WM_MOUSEWHEEL:
            return "wheel";
        case CM_MOUSEWHEEL:
            return "cmwheel";
        case CM_MOUSEENTER:
            return "enter";
        case CM_MOUSELEAVE:
            return "leave";
        case WM_SETFOCUS:
            return "setfocus";
        case WM_KILLFOCUS:
            return "killfocus";
        case CM_ENTER:
            return "cmenter";
        case CM_EXIT:
            return "cmexit";
        case WM_KEYDOWN:
            return "keydown";
        case WM_KEYUP:
            return "keyup";
        case WM_SYSKEYDOWN:
            return "syskeydown";
        case WM_SYSKEYUP:
            return "syskeyup";
        case WM_CHAR:
            return "char";
        case WM_UPDATEUISTATE:
            return "uistate";
        case WM_CAPTURECHANGED:
            return "capturechanged";
        default:
            return "msg" + std::to_string(Msg);
    }
}

inline std::string NameOf(const TControl* C) {
    return C ? C->Name() : "nil";
}

// What a recorder writes after the message name.
inline std::string Detail(const TMessage& M) {
    switch (M.Msg) {
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP: {
            const TPoint P = LParamToPoint(M.LParam);
            return std::to_string(P.X) + "," + std::to_string(P.Y);
        }
        case WM_MOUSEWHEEL:
        case CM_MOUSEWHEEL:
            return std::to_string(GetWheelDelta(M.WParam));
        case CM_MOUSEENTER:
        case CM_MOUSELEAVE:
            return NameOf(reinterpret_cast<const TControl*>(M.LParam));
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            // WParam is the handle of the other window in the change: for setfocus the one that
            // lost the focus, for killfocus the one that gets it.
            return NameOf(FindControl(HWND(M.WParam)));
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
            return std::to_string(M.WParam);
        case WM_CHAR: {
            std::string S;
            // The code point is written as UTF-8, so 0xE9 becomes two bytes.
            Utf8Append(S, char32_t(M.WParam));
            return S;
        }
        case WM_UPDATEUISTATE:
            return std::to_string(LoWord(M.WParam)) + "/" + std::to_string(HiWord(M.WParam));
        default:
            // With no detail the line still ends in the space put before it, as in "Edit cmenter
            // ".
            return "";
    }
}

// The messages a recorder writes down unless a test says otherwise (moves only on request).
inline const std::set<unsigned>& DefaultRecorded() {
    static const std::set<unsigned> S{
        WM_LBUTTONDOWN,   WM_LBUTTONUP,   WM_LBUTTONDBLCLK, WM_RBUTTONDOWN,  WM_RBUTTONUP,
        WM_RBUTTONDBLCLK, WM_MBUTTONDOWN, WM_MBUTTONUP,     WM_MOUSEWHEEL,   CM_MOUSEENTER,
        CM_MOUSELEAVE,    WM_SETFOCUS,    WM_KILLFOCUS,     WM_KEYDOWN,      WM_KEYUP,
        WM_SYSKEYDOWN,    WM_SYSKEYUP,    WM_CHAR,          WM_UPDATEUISTATE};
    return S;
}

// A control of class Base (TCustomControl, TGraphicControl) on a parent, owned by it, that
// logs what it hears and answers WM_GETDLGCODE with DlgCode and accelerators marked in its
// caption (CM_DIALOGCHAR) by clicking itself.
template <class Base>
class TRecorder : public Base {
  public:
    TRecorder(TWinControl& AParent, const std::string& AName, const TRect& R, TLog& ALog)
        : Base(&AParent), Log(ALog) {
        this->SetName(AName);
        this->SetBounds(R.Left, R.Top, R.Width(), R.Height());
        this->SetParent(&AParent);
    }

    TLog& Log;
    // Each recorder has its own copy, so a test may add moves to one without touching the others.
    std::set<unsigned> Recorded = DefaultRecorded();
    unsigned DlgCode = 0;
    bool AnswersAccel = false;
    int AnswersDialogKey = 0;  // a key it takes as CM_DIALOGKEY
    bool LogsDefault = false;  // writes down key messages reaching DefaultHandler
    bool TakesWheel = false;   // scrolls on a CM_MOUSEWHEEL nobody else handled

    void WndProc(TMessage& M) override {
        if (Recorded.count(M.Msg))
            Log.push_back(this->Name() + " " + MessageName(M.Msg) + " " + Detail(M));
        if (M.Msg == CM_DIALOGCHAR && AnswersAccel &&
            IsAccel(char32_t(M.WParam), this->Caption())) {
            // Logged before Click so that what the click causes comes after. The message ends here
            // with a result of 1, and nothing touches the control after the click, whose handler
            // may free it.
            Log.push_back(this->Name() + " accel");
            M.Result = 1;
            this->Click();
            return;
        }
        if (M.Msg == CM_DIALOGKEY && AnswersDialogKey && int(M.WParam) == AnswersDialogKey) {
            Log.push_back(this->Name() + " dialogkey " + std::to_string(M.WParam));
            M.Result = 1;
            return;
        }
        // Handling the message may free this control. The token outlives it, and without the check
        // below the reads of DlgCode and TakesWheel would touch freed memory.
        const TLiveToken Alive = this->LiveToken();
        Base::WndProc(M);
        if (!Alive.Alive()) return;
        if (M.Msg == WM_GETDLGCODE) M.Result |= LRESULT(DlgCode);
        // Only a result still at zero is claimed, so a wheel the base class handled is not logged
        // as scrolling.
        if (M.Msg == CM_MOUSEWHEEL && TakesWheel && M.Result == 0) {
            Log.push_back(this->Name() + " scrolls");
            M.Result = 1;
        }
    }

    void DefaultHandler(TMessage& M) override {
        // A key the base class passes down comes here after WndProc has seen it, so one message
        // can leave two lines.
        if (LogsDefault && (M.Msg == WM_KEYDOWN || M.Msg == WM_CHAR || M.Msg == WM_KEYUP))
            Log.push_back(this->Name() + " default " + MessageName(M.Msg) + " " + Detail(M));
        Base::DefaultHandler(M);
    }
};

using TWinRecorder = TRecorder<TCustomControl>;
using TGraphicRecorder = TRecorder<TGraphicControl>;

// A form whose own input messages are logged too.
class TRecordingForm : public TForm {
  public:
    TRecordingForm(TLog& ALog, const std::string& AName) : TForm(&Application()), Log(ALog) {
        SetName(AName);
    }
    TLog& Log;
    std::set<unsigned> Recorded = DefaultRecorded();
    void WndProc(TMessage& M) override {
        if (Recorded.count(M.Msg))
            Log.push_back(Name() + " " + MessageName(M.Msg) + " " + Detail(M));
        TForm::WndProc(M);
    }
};

class InputTest : public GuiTest {
  protected:
    // A shown form, 300 × 200 with its client area at (100, 100) on the screen, that logs.
    TRecordingForm& ShowForm(TRect ScreenBounds = Bounds(100, 100, 300, 200),
                             const std::string& Name = "Form") {
        // Owned by Application(), which frees it at the end of the session, so the returned
        // reference is good for the test body.
        auto* F = new TRecordingForm(Log, Name);
        // Keeps the bounds set next instead of letting Show place the window.
        F->SetPosition(poDesigned);
        F->SetBoundsRect(ScreenBounds);
        F->Show();
        PumpIdle();
        // Showing and painting may add lines of their own, such as focus changes; they are dropped
        // so that a test starts with an empty log.
        Log.clear();
        return *F;
    }

    TLog Log;
};

}  // namespace morvane
