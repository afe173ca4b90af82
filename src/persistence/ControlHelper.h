#pragma once
// Switching a control on or off in one call, and opening a page control on its first page
// with a visible tab.
//
//   ControlHelper.h    the routines, ThemesEnabled and the unit
//   ControlHelper.cpp  their bodies and the unit's counted start-up
//
// SetControlStatus colours text-entry controls for their state (TEdit and TMemo: clWindow, or
// cl3DLight when disabled under themes and clBtnFace without; TListView and TComboBoxEx:
// clWindow or clBtnFace; descendants count; other controls keep their colour), sets Enabled,
// and with a Text: enabling turns the hint display off; disabling shows as hint the text after
// a leading "*", or else the sentence of string resource 65521 naming the text, and turns the
// hint display on. The caller's text is never read as a format.

#include <string>

#include "core/Export.h"
#include "foundation/MVUnit.h"
#include "gui/kernel/Controls.h"

namespace morvane {

class TPageControl;

// Whether visual themes were on when the unit first started (not updated later).
MORVANE_API bool ThemesEnabled();

MORVANE_API void SetControlStatus(TControl& Control, bool Enabled, const std::string& Text);
MORVANE_API void ActivateFirstVisiblePage(TPageControl& PageControl);

MORVANE_API TPackageUnit ControlHelperUnit();

}  // namespace morvane
