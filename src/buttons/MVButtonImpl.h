#pragma once
// Unit MVButton, private: the helpers its interface does not name, shared by the unit's sources
// (and read by its tests).

#include "buttons/MVButton.h"

namespace morvane {

// Draws the nine pieces of State over Target (W × H = Target's size) by the skin kit's
// nine-slice rule: corners unscaled, the edges stretched along their side, the centre both
// ways, all blended. A state whose pieces do not exist (a record that is not initialised)
// draws nothing. Faces are composed once per record, state and size and kept until the
// record's pieces are freed, so a record's pieces change only through InitializeButtonGraphics
// and FreeAllButtonGraphics.
void DrawButtonFace(const TMVButtonGraphics& Graphics, TMVButtonState State, TBitmap32& Target);
// The same face placed at Face in Target's coordinates (a part of a larger face that Target
// holds); not kept.
void DrawButtonFace(const TMVButtonGraphics& Graphics, TMVButtonState State, TBitmap32& Target,
                    const TRect& Face);

// The unit's start-up body: creates ButtonGraphicsList and resets the "web" record (no file is
// read). Its shutdown body: frees every loaded set, then the list, and the "web" record's name.
void StartUpButtonGraphics();
void ShutDownButtonGraphics();

}  // namespace morvane
