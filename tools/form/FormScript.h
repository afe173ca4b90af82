#pragma once
// The script language of "morvane-form run": one command per line, played against a form shown
// on the headless backend. Blank lines and lines starting with "#" are skipped. Coordinates are
// in the named control's client area; buttons are left (the default), right or middle.
//
//   move CONTROL X Y                 the pointer moves there
//   press CONTROL X Y [BUTTON]       moves there and presses the button
//   release CONTROL X Y [BUTTON]     moves there and releases it
//   click CONTROL X Y [BUTTON]       moves there and clicks
//   dblclick CONTROL X Y [BUTTON]    moves there and double-clicks
//   wheel CONTROL DELTA              over the control's middle; 120 per notch, positive away
//   key KEY [shift] [ctrl] [alt]     presses and releases a key (VK_DOWN, VK_F1, A, 7, ...)
//   type TEXT                        types the rest of the line
//   wait MS                          moves the virtual clock on; timers fire on the way
//   print CONTROL.PROPERTY           prints "CONTROL.PROPERTY = VALUE" (Font.Name works too)
//   shot OUT.png                     writes what the form's window shows
//   pixel CONTROL X Y                prints "CONTROL (X, Y) = #RRGGBB" of what is shown there
//
// A line that cannot be played stops the script with "SCRIPT:LINE: reason".

#include <iosfwd>
#include <string>

#include "gui/kernel/Forms.h"
#include "platform/headless/HeadlessBackend.h"

namespace morvane {

class EScriptError : public Exception {
  public:
    using Exception::Exception;
};

// Plays Script (the text of a script file) against Form, printing to Out. Raises EScriptError
// naming the line (ScriptName:LINE: reason) at the first line that fails.
void RunFormScript(const std::string& ScriptName, const std::string& Script, TForm& Form,
                   THeadlessBackend& Backend, std::ostream& Out);

}  // namespace morvane
