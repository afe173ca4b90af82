#pragma once
// TApplication: the message loop. It owns the posted-message queue and the timers, paints what
// is pending when the queue runs dry, runs nested loops (modal forms, popup menus) and ends on
// Terminate. Time comes from the backend's clock.
//
// One step of the loop takes, in this order: a posted message; else one native event from the
// backend; else, after painting every pending form, the first due timer. ProcessMessages takes
// steps until none is left (timers only as far as they were due when it started, so a timer
// cannot keep it busy); HandleMessage takes one step, or idles and waits when there is none.
//
// Exceptions escaping a handler are reported (OnException, else ShowException) and the loop
// goes on, as the classic loop does. With the Rethrow policy they leave the loop instead (the
// test fixture sets it). EAbort is dropped silently under both. A loop that would wait forever
// throws ELoopStalled, which always leaves the loop.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "core/Export.h"
#include "core/SysUtils.h"
#include "gui/kernel/Component.h"
#include "gui/kernel/Controls.h"
#include "gui/kernel/TimerQueue.h"

namespace morvane {

class TForm;

// A message loop was asked to wait for something that can never happen.
class MORVANE_API ELoopStalled : public Exception {
  public:
    using Exception::Exception;
};

enum class TExceptionPolicy { Report, Rethrow };

using TIdleEvent = std::function<void(TObject* Sender, bool& Done)>;
using TExceptionEvent = std::function<void(TObject* Sender, const Exception& E)>;

class MORVANE_API TApplication : public TComponent {
  public:
    TApplication();
    ~TApplication() override;

    void ProcessMessages();
    void HandleMessage();
    // Shows the main form, if any, then handles messages until Terminate.
    void Run();
    // Ends Run and every nested loop; Terminated stays set until Reset.
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // Handles messages until done() answers true (checked before every step) or Terminate.
    void RunNestedLoop(const std::function<bool()>& done);
    // How many nested loops run now (Run counts as one).
    int LoopDepth() const { return FLoopDepth; }

    // The timers (gui/Timers.h has the functions that set them) and the clock they run on.
    TTimerQueue& Timers() { return FTimers; }
    std::optional<std::int64_t> NextTimerDue() const { return FTimers.NextDue(); }
    // The backend clock's time (0 before a backend is set).
    std::int64_t NowMs() const;

    // Call from inside a catch block: reports the current exception as the loop does, or
    // rethrows it under the Rethrow policy.
    void HandleException(TObject* Sender);
    // The default report: the message on the standard error stream.
    void ShowException(const Exception& E);
    TExceptionPolicy ExceptionPolicy() const { return FExceptionPolicy; }
    void SetExceptionPolicy(TExceptionPolicy policy) { FExceptionPolicy = policy; }

    // The form whose closing ends the program (cleared when it is destroyed).
    TForm* MainForm() const { return FMainForm; }
    void SetMainForm(TForm* form);
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& title) { FTitle = title; }

    TIdleEvent OnIdle;
    TExceptionEvent OnException;

    // Ends the session (ResetBackend calls it): frees what the application owns, drops posted
    // messages and timers, and puts every setting back to its initial value.
    void Reset();

  protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

  private:
    friend bool PostMessage(HWND, unsigned, WPARAM, LPARAM);
    struct TPosted {
        HWND wnd;
        unsigned msg;
        WPARAM wParam;
        LPARAM lParam;
    };

    bool ProcessMessage(std::int64_t timersDueBy);
    bool DeliverPosted();
    bool PumpNativeEvent();
    void PaintPending();
    bool FireTimer(std::int64_t dueBy);
    void Idle();
    void WaitForWork();
    // Runs a handler, reporting what escapes it (ELoopStalled always escapes).
    void Guarded(const std::function<void()>& handler);

    std::deque<TPosted> FPosted;
    TTimerQueue FTimers;
    bool FTerminated = false;
    int FLoopDepth = 0;
    TExceptionPolicy FExceptionPolicy = TExceptionPolicy::Report;
    TForm* FMainForm = nullptr;
    std::string FTitle;
};

// The process's application object.
MORVANE_API TApplication& Application();

}  // namespace morvane
