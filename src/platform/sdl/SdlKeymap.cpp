/*
 * Turns SDL's key, modifier and button values into the VK_ codes, shift-state bits and control
 * characters that the event dispatch passes to window hosts. VirtualKeyFor is a chain of lookups
 * in which the first match wins and 0 means "not mine, try the next"; the helpers above it each
 * cover one step. ControlCharFor then works on the resulting VK_ code, not on SDL's key. Nothing
 * here keeps state, so a result depends on the arguments alone.
 */
#include "platform/sdl/SdlKeymap.h"

#include <array>
#include <utility>

#include "core/Set.h"
#include "gui/kernel/Backend.h"
#include "gui/kernel/Messages.h"

namespace morvane::sdl {

namespace {

// The punctuation keys' codes. Their names follow the US layout, where they sit.
enum : int {
    kVkOem1 = 0xBA,       // ;:
    kVkOemPlus = 0xBB,    // =+
    kVkOemComma = 0xBC,   // ,<
    kVkOemMinus = 0xBD,   // -_
    kVkOemPeriod = 0xBE,  // .>
    kVkOem2 = 0xBF,       // /?
    kVkOem3 = 0xC0,       // `~
    kVkOem4 = 0xDB,       // [{
    kVkOem5 = 0xDC,       // \|
    kVkOem6 = 0xDD,       // ]}
    kVkOem7 = 0xDE,       // '"
    kVkOem102 = 0xE2,     // the extra key of ISO keyboards, left of Z
    // F13 to F24 are consecutive codes from here, so F24 comes out as 0x7C + 11 = 0x87.
    kVkF13 = 0x7C,
};

// A punctuation key by the character it types unshifted in the current layout.
int OemKeyForChar(SDL_Keycode sym) {
    // Matching the character before the position lets a moved key keep its meaning: the German "+"
    // key sits where the US layout has "]", yet yields kVkOemPlus rather than kVkOem6. Returning 0
    // passes the key on to the position lookups.
    switch (sym) {
        case ';':
            return kVkOem1;
        case '=':
        case '+':
            return kVkOemPlus;
        case ',':
            return kVkOemComma;
        case '-':
            return kVkOemMinus;
        case '.':
            return kVkOemPeriod;
        case '/':
            return kVkOem2;
        case '`':
            return kVkOem3;
        case '[':
            return kVkOem4;
        case '\\':
            return kVkOem5;
        case ']':
            return kVkOem6;
        case '\'':
            return kVkOem7;
        case '<':
            return kVkOem102;
        default:
            return 0;
    }
}

// A punctuation key by its position, for layouts whose character there is not one of the above.
int OemKeyForPosition(SDL_Scancode code) {
    // Reached last, for example by the German "ö" key: its character matches nothing earlier, and
    // its place at the US semicolon gives kVkOem1.
    switch (code) {
        case SDL_SCANCODE_SEMICOLON:
            return kVkOem1;
        case SDL_SCANCODE_EQUALS:
            return kVkOemPlus;
        case SDL_SCANCODE_COMMA:
            return kVkOemComma;
        case SDL_SCANCODE_MINUS:
            return kVkOemMinus;
        case SDL_SCANCODE_PERIOD:
            return kVkOemPeriod;
        case SDL_SCANCODE_SLASH:
            return kVkOem2;
        case SDL_SCANCODE_GRAVE:
            return kVkOem3;
        case SDL_SCANCODE_LEFTBRACKET:
            return kVkOem4;
        case SDL_SCANCODE_BACKSLASH:
        // ISO keyboards can report this scancode for the key that US boards report as backslash,
        // so both share one code.
        case SDL_SCANCODE_NONUSHASH:
            return kVkOem5;
        case SDL_SCANCODE_RIGHTBRACKET:
            return kVkOem6;
        case SDL_SCANCODE_APOSTROPHE:
            return kVkOem7;
        case SDL_SCANCODE_NONUSBACKSLASH:
            return kVkOem102;
        default:
            return 0;
    }
}

// Keypad digits and the decimal key; without Num Lock they are the navigation keys printed
// beneath the digits. SDL numbers them 1…9, 0, period.
int KeypadKey(SDL_Scancode code, bool numLock) {
    // The order of the rows must follow SDL's scancodes, because the row is picked by subtraction
    // and not by search.
    static constexpr std::array<std::pair<int, int>, 11> kKeys{{
        {VK_NUMPAD1, VK_END},
        {VK_NUMPAD2, VK_DOWN},
        {VK_NUMPAD3, VK_NEXT},
        {VK_NUMPAD4, VK_LEFT},
        {VK_NUMPAD5, VK_CLEAR},
        {VK_NUMPAD6, VK_RIGHT},
        {VK_NUMPAD7, VK_HOME},
        {VK_NUMPAD8, VK_UP},
        {VK_NUMPAD9, VK_PRIOR},
        {VK_NUMPAD0, VK_INSERT},
        {VK_DECIMAL, VK_DELETE},
    }};
    // There is no bounds check here: the caller must pass a code from SDL_SCANCODE_KP_1 to
    // SDL_SCANCODE_KP_PERIOD. Keypad 0 is index 9, giving VK_NUMPAD0 with Num Lock and VK_INSERT
    // without.
    const auto& key = kKeys[std::size_t(code - SDL_SCANCODE_KP_1)];
    return numLock ? key.first : key.second;
}

// Keys whose meaning does not depend on the layout.
int FixedKey(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_BACKSPACE:
            return VK_BACK;
        case SDLK_TAB:
            return VK_TAB;
        case SDLK_RETURN:
        case SDLK_RETURN2:
            return VK_RETURN;
        case SDLK_ESCAPE:
            return VK_ESCAPE;
        case SDLK_SPACE:
            return VK_SPACE;
        case SDLK_PAGEUP:
            return VK_PRIOR;
        case SDLK_PAGEDOWN:
            return VK_NEXT;
        case SDLK_END:
            return VK_END;
        case SDLK_HOME:
            return VK_HOME;
        case SDLK_LEFT:
            return VK_LEFT;
        case SDLK_UP:
            return VK_UP;
        case SDLK_RIGHT:
            return VK_RIGHT;
        case SDLK_DOWN:
            return VK_DOWN;
        case SDLK_INSERT:
            return VK_INSERT;
        case SDLK_DELETE:
            return VK_DELETE;
        case SDLK_PRINTSCREEN:
            return VK_SNAPSHOT;
        case SDLK_PAUSE:
            return VK_PAUSE;
        case SDLK_CAPSLOCK:
            return VK_CAPITAL;
        case SDLK_NUMLOCKCLEAR:
            return VK_NUMLOCK;
        case SDLK_SCROLLLOCK:
            return VK_SCROLL;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return VK_SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return VK_CONTROL;
        case SDLK_LALT:
        case SDLK_RALT:
        // AltGr reported as a mode switch arrives as the Alt key; ShiftStateFor adds Ctrl and Alt
        // for its modifier.
        case SDLK_MODE:
            return VK_MENU;
        case SDLK_LGUI:
            return VK_LWIN;
        case SDLK_RGUI:
            return VK_RWIN;
        case SDLK_APPLICATION:
        case SDLK_MENU:
            return VK_APPS;
        case SDLK_HELP:
            return VK_HELP;
        case SDLK_SELECT:
            return VK_SELECT;
        case SDLK_CLEAR:
            return VK_CLEAR;
        // Sharing VK_RETURN also makes keypad Enter type character 13, since ControlCharFor sees
        // only the VK_ code.
        case SDLK_KP_ENTER:
            return VK_RETURN;
        case SDLK_KP_DIVIDE:
            return VK_DIVIDE;
        case SDLK_KP_MULTIPLY:
            return VK_MULTIPLY;
        case SDLK_KP_MINUS:
            return VK_SUBTRACT;
        case SDLK_KP_PLUS:
            return VK_ADD;
        case SDLK_KP_COMMA:
            return VK_SEPARATOR;
        default:
            return 0;
    }
}

}  // namespace

int VirtualKeyFor(const SDL_Keysym& key) {
    const SDL_Scancode code = key.scancode;
    const SDL_Keycode sym = key.sym;

    // Keypad digits go by scancode because their code depends on Num Lock, which the key symbol
    // alone does not tell. The keypad operators and Enter lie outside this range and are found by
    // FixedKey.
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_PERIOD)
        return KeypadKey(code, (key.mod & KMOD_NUM) != 0);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return VK_F1 + (code - SDL_SCANCODE_F1);
    // SDL numbers F13 to F24 apart from F1 to F12, with other keys in between, so one range cannot
    // cover both.
    if (code >= SDL_SCANCODE_F13 && code <= SDL_SCANCODE_F24)
        return kVkF13 + (code - SDL_SCANCODE_F13);
    if (int fixed = FixedKey(sym)) return fixed;

    // The layout's own letters, digits and punctuation first (AZERTY's A key is 'A') ...
    if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + int(sym - SDLK_a);
    if (sym >= SDLK_0 && sym <= SDLK_9) return '0' + int(sym - SDLK_0);
    if (int oem = OemKeyForChar(sym)) return oem;
    // ... then the US position, for layouts that type other characters there (Cyrillic letters,
    // the French digit row).
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return 'A' + int(code - SDL_SCANCODE_A);
    // The French "1" key types "&", which no earlier step knows, so its position makes it '1'.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return '1' + int(code - SDL_SCANCODE_1);
    // SDL's scancode for 0 follows the one for 9, so the sum above would give ':' for it.
    if (code == SDL_SCANCODE_0) return '0';
    // A final 0 makes DispatchKey drop the event.
    return OemKeyForPosition(code);
}

// The result is a bit set with one bit per TShiftStateBit, which DispatchText relies on when it
// clears Alt and Ctrl for AltGr text.
std::uint64_t ShiftStateFor(std::uint16_t mods, std::uint32_t buttons) {
    TSet<TShiftStateBit> state;
    if (mods & KMOD_SHIFT) state.Include(ssShift);
    if (mods & KMOD_CTRL) state.Include(ssCtrl);
    if (mods & KMOD_ALT) state.Include(ssAlt);
    // AltGr, where the layout reports it as a mode switch, is Ctrl+Alt as on the classic
    // platform.
    if (mods & KMOD_MODE) state.Include(ssCtrl).Include(ssAlt);
    if (buttons & SDL_BUTTON_LMASK) state.Include(ssLeft);
    if (buttons & SDL_BUTTON_RMASK) state.Include(ssRight);
    if (buttons & SDL_BUTTON_MMASK) state.Include(ssMiddle);
    return state.Bits();
}

// DispatchKey calls this for key presses only and sends the character as a second event after the
// key itself. Space must stay out: SDL delivers it as text, and it would be typed twice.
char32_t ControlCharFor(int virtualKey) {
    switch (virtualKey) {
        case VK_BACK:
            return 8;
        case VK_TAB:
            return 9;
        case VK_RETURN:
            return 13;
        case VK_ESCAPE:
            return 27;
        default:
            return 0;
    }
}

}  // namespace morvane::sdl
