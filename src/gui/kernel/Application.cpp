/*
 * Turns posted messages, native events, painting and timers into handler calls, one step at a
 * time. Run and RunNestedLoop repeat HandleMessage, which calls Idle when ProcessMessage finds
 * nothing to do. Handlers go through Guarded, and what they throw ends in HandleException. A
 * handler may itself start a nested loop; both loops then share one queue, one set of timers and
 * one terminate flag.
 */
#include "gui/kernel/Application.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "gui/kernel/Backend.h"
#include "gui/kernel/Forms.h"

namespace morvane {
namespace {

// Counts a loop for as long as it runs, however it ends.
class TLoopLevel {
  public:
    explicit TLoopLevel(int& depth) : FDepth(depth) { ++FDepth; }
    ~TLoopLevel() { --FDepth; }
    TLoopLevel(const TLoopLevel&) = delete;
    TLoopLevel& operator=(const TLoopLevel&) = delete;

  private:
    int& FDepth;
};

}  // namespace

TApplication::TApplication() : TComponent(nullptr) {
    // The backend slot and the list of forms must outlive the application at exit (statics
    // made first are destroyed last): forms freed here still close their native windows and
    // leave the list.
    HasBackend();
    Forms();
}

TApplication::~TApplication() {
    Destroying();
    FPosted.clear();
    FTimers.Clear();
}

std::int64_t TApplication::NowMs() const {
    return HasBackend() ? Backend().Clock().NowMs() : 0;
}

// --- The loop ---------------------------------------------------------------------------------

void TApplication::Guarded(const std::function<void()>& handler) {
    // HandleException reads the exception in flight, so it has to be called from inside the catch
    // block; under the Rethrow policy it throws on through here.
    try {
        handler();
    } catch (const ELoopStalled&) {
        throw;
    } catch (...) {
        HandleException(this);
    }
}

bool TApplication::DeliverPosted() {
    if (FPosted.empty()) return false;
    // Copied and popped before delivery: the handler may run a nested loop on this same queue,
    // which would otherwise deliver the message again.
    const TPosted m = FPosted.front();
    FPosted.pop_front();
    // The control may have gone since the message was posted. Such a message is dropped, yet it
    // counts as a step.
    if (FindControl(m.wnd)) Guarded([&m] { SendMessage(m.wnd, m.msg, m.wParam, m.lParam); });
    return true;
}

bool TApplication::PumpNativeEvent() {
    bool delivered = true;  // an event whose handler threw was delivered all the same
    Guarded([&delivered] { delivered = Backend().PumpEvents(0); });
    return delivered;
}

void TApplication::PaintPending() {
    Guarded([] { PaintPendingForms(); });
}

bool TApplication::FireTimer(std::int64_t dueBy) {
    bool fired = true;
    Guarded([&] { fired = FTimers.FireNext(dueBy, NowMs()); });
    return fired;
}

bool TApplication::ProcessMessage(std::int64_t timersDueBy) {
    if (DeliverPosted()) return true;
    if (PumpNativeEvent()) return true;
    // Painting comes when the queue is empty, before timers, as on the classic platform.
    PaintPending();
    // Paint handlers may have posted messages, which go before timers; the next step takes them.
    if (!FPosted.empty()) return true;
    return FireTimer(timersDueBy);
}

void TApplication::ProcessMessages() {
    const std::int64_t dueBy = NowMs();
    while (ProcessMessage(dueBy)) {
    }
}

void TApplication::HandleMessage() {
    if (!ProcessMessage(NowMs())) Idle();
}

void TApplication::Idle() {
    bool done = true;
    if (OnIdle) {
        // The copy keeps the running function alive if the handler replaces or clears OnIdle.
        const TIdleEvent handler = OnIdle;
        Guarded([&] { handler(this, done); });
    }
    // Whatever the idle handler invalidated is painted before the loop sleeps.
    PaintPending();
    if (done && FPosted.empty() && !FTerminated) WaitForWork();
}

void TApplication::WaitForWork() {
    if (const auto due = FTimers.NextDue()) {
        // An overdue timer makes this a poll: due at 1000 with the clock at 1015 gives -15, raised
        // to 0.
        const std::int64_t timeout = std::max<std::int64_t>(*due - NowMs(), 0);
        Guarded([timeout] { Backend().PumpEvents(timeout); });
        return;
    }
    // Stays true when a handler throws, so an exception that Guarded reported is not taken for a
    // stall.
    bool delivered = true;
    Guarded([&delivered] { delivered = Backend().PumpEvents(std::nullopt); });
    if (!delivered)
        throw ELoopStalled(
            "message loop stalled: nothing is posted, no timer runs and no native event can "
            "come; queue the input or the message the loop waits for before it starts");
}

void TApplication::Run() {
    TLoopLevel level(FLoopDepth);
    if (FMainForm) FMainForm->Show();
    while (!FTerminated) HandleMessage();
}

void TApplication::Terminate() {
    FTerminated = true;
    if (HasBackend()) Backend().Wake();
}

void TApplication::RunNestedLoop(const std::function<bool()>& done) {
    // A modal loop inside Run makes the depth 2. Terminate ends both, and done is not asked again
    // after it.
    TLoopLevel level(FLoopDepth);
    while (!FTerminated && !done()) HandleMessage();
}

bool PostMessage(HWND Handle, unsigned Msg, WPARAM WParam, LPARAM LParam) {
    if (!FindControl(Handle)) return false;
    TApplication& app = Application();
    app.FPosted.push_back({Handle, Msg, WParam, LParam});
    if (HasBackend()) Backend().Wake();
    return true;
}

// --- Exceptions -------------------------------------------------------------------------------

void TApplication::HandleException(TObject* Sender) {
    const std::exception_ptr current = std::current_exception();
    if (!current) return;
    try {
        std::rethrow_exception(current);
    } catch (const EAbort&) {
        // The silent exception ends the handler and nothing else.
    } catch (const ELoopStalled&) {
        // Must be caught ahead of Exception, its base class, or the stall would be reported like
        // an ordinary handler error.
        throw;
    } catch (const Exception& e) {
        if (FExceptionPolicy == TExceptionPolicy::Rethrow) throw;
        if (OnException)
            OnException(Sender, e);
        else
            ShowException(e);
    } catch (const std::exception& e) {
        if (FExceptionPolicy == TExceptionPolicy::Rethrow) throw;
        // Wrapped so that OnException and ShowException get one type; under the Rethrow policy the
        // original has already left unwrapped.
        const Exception wrapped(e.what());
        if (OnException)
            OnException(Sender, wrapped);
        else
            ShowException(wrapped);
    } catch (...) {
        if (FExceptionPolicy == TExceptionPolicy::Rethrow) throw;
        const Exception unknown("unknown exception");
        if (OnException)
            OnException(Sender, unknown);
        else
            ShowException(unknown);
    }
}

void TApplication::ShowException(const Exception& E) {
    std::fprintf(stderr, "%s%s%s\n", FTitle.c_str(), FTitle.empty() ? "" : ": ",
                 E.Message().c_str());
}

// --- Main form and session --------------------------------------------------------------------

void TApplication::SetMainForm(TForm* form) {
    if (FMainForm == form) return;
    if (FMainForm) FMainForm->RemoveFreeNotification(this);
    FMainForm = form;
    // Through this link Notification hears of the form's destruction and clears FMainForm before
    // it can dangle.
    if (FMainForm) FMainForm->FreeNotification(this);
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    // The form may be half destroyed by now, so AComponent is compared and not cast down to TForm.
    if (Operation == opRemove && FMainForm && AComponent == static_cast<TComponent*>(FMainForm))
        FMainForm = nullptr;
}

void TApplication::Reset() {
    SetMainForm(nullptr);
    // Components go before the queue and the timers are cleared, so messages posted while they are
    // destroyed are dropped too. FLoopDepth is left alone: loops still running count it down
    // themselves.
    DestroyComponents();
    FPosted.clear();
    FTimers.Clear();
    FTerminated = false;
    FExceptionPolicy = TExceptionPolicy::Report;
    OnIdle = nullptr;
    OnException = nullptr;
    FTitle.clear();
}

TApplication& Application() {
    static TApplication application;
    return application;
}

}  // namespace morvane
