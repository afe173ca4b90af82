#pragma once
// A window that records the messages of interest to the loop and timer tests, with the virtual
// time each one arrived at.

#include <functional>
#include <vector>

#include "gui/kernel/Application.h"
#include "gui/kernel/Controls.h"

namespace morvane {

struct TRecordedMessage {
    unsigned msg;
    WPARAM wParam;
    std::int64_t at;
    friend bool operator==(const TRecordedMessage&, const TRecordedMessage&) = default;
};

class TMessageRecorder : public TWinControl {
  public:
    // Records the messages watch() picks (timers, system timers, WM_SYSCOLORCHANGE and the
    // WM_USER range by default); onMessage runs after recording.
    explicit TMessageRecorder(TComponent* AOwner) : TWinControl(AOwner) {}

    std::vector<TRecordedMessage> log;
    std::function<bool(unsigned msg)> watch = [](unsigned msg) {
        return msg == WM_TIMER || msg == WM_SYSTIMER || msg == WM_SYSCOLORCHANGE ||
               (msg >= WM_USER && msg < WM_APP);
    };
    std::function<void(const TMessage&)> onMessage;

    void WndProc(TMessage& Message) override {
        if (watch(Message.Msg)) {
            log.push_back({Message.Msg, Message.WParam, Application().NowMs()});
            if (onMessage) {
                const TLiveToken alive = LiveToken();
                const auto handler = onMessage;  // the handler may free this window
                handler(Message);
                if (!alive.Alive()) return;
            }
        }
        TWinControl::WndProc(Message);
    }
};

}  // namespace morvane
