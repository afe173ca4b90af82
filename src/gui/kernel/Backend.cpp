#include "gui/kernel/Backend.h"

#include <algorithm>
#include <vector>

#include "core/SysUtils.h"
#include "gfx/Color32.h"
#include "gui/kernel/Application.h"
#include "gui/kernel/SystemInfo.h"

namespace morvane {
namespace {

std::unique_ptr<IBackend>& BackendSlot() {
    static std::unique_ptr<IBackend> slot;
    return slot;
}

std::vector<void (*)()>& ResetHooks() {
    static std::vector<void (*)()> hooks;
    return hooks;
}

}  // namespace

void AtBackendReset(void (*Hook)()) {
    auto& hooks = ResetHooks();
    if (std::find(hooks.begin(), hooks.end(), Hook) == hooks.end()) hooks.push_back(Hook);
}

void SetBackend(std::unique_ptr<IBackend> backend) {
    if (!backend) throw EInvalidArgument("SetBackend: no backend given");
    if (HasBackend()) ResetBackend();  // a second backend starts a new session
    BackendSlot() = std::move(backend);
    // System colours now follow the screen, wherever a TColor is resolved.
    SetSysColorResolver(&ResolveSysColorFromScreen);
}

IBackend& Backend() {
    if (!BackendSlot())
        throw EInvalidOperation("no backend is set: call SetBackend() before using windows");
    return *BackendSlot();
}

bool HasBackend() {
    return BackendSlot() != nullptr;
}

void ResetBackend() {
    // The application's forms and timers go first: they still talk to the backend.
    Application().Reset();
    for (void (*hook)() : ResetHooks()) hook();
    SetSysColorResolver(nullptr);
    BackendSlot().reset();
}

}  // namespace morvane
