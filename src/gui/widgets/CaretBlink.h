#pragma once
// The blinking caret of the text views (the edit and the memo): shown at once whenever the
// caret moves, then hidden and shown every 530 ms (the usual desktop setting) on a system timer
// of the view's window while the view has the focus. The view repaints the caret itself.

#include <cstdint>

#include "core/Export.h"
#include "gui/kernel/Controls.h"

namespace morvane {

class MORVANE_API TCaretBlink {
  public:
    static constexpr std::uintptr_t kTimer = 1;
    static constexpr unsigned kIntervalMs = 530;

    bool On() const { return FOn; }
    // Shows the caret and starts the blink afresh; false (nothing done) without the focus.
    bool Restart(TWinControl& View);
    // Stops the blink and hides the caret.
    void Stop(TWinControl& View);
    // Flips the caret when Message is the blink's timer; false for any other message.
    bool Tick(const TMessage& Message);

  private:
    bool FOn = false;
};

}  // namespace morvane
