#pragma once
// Keyboard translation: SDL keys to VK_ codes, SDL modifier and button masks to shift states.

#include <SDL.h>

#include <cstdint>

namespace morvane::sdl {

// The VK_ code of a key, or 0 for keys the library has no code for. Letters and digits follow
// the keyboard layout (the key that types "A" is 'A'), as the classic platform does; keys whose
// layout character is not a Latin letter or digit fall back to their US position. Keypad keys
// follow Num Lock.
int VirtualKeyFor(const SDL_Keysym& key);

// TShiftStateBit bits of SDL's modifier state and an SDL_BUTTON_…MASK set.
std::uint64_t ShiftStateFor(std::uint16_t mods, std::uint32_t buttons);

// The character the classic platform types for a key that produces no text through SDL
// (Backspace, Tab, Return, Escape), or 0.
char32_t ControlCharFor(int virtualKey);

}  // namespace morvane::sdl
