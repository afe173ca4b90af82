// Form placement: the five values, the defaults, and the fit into the visible screen.

#include "persistence/ControlPlacement.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "foundation/MVRegistry.h"
#include "gui/kernel/Screen.h"

namespace morvane {

namespace {

std::optional<std::int64_t> Stored(const std::string& Key, const std::string& Name) {
    std::uint32_t Value = 0;
    if (GetProductRegDWORDValue(Key, Name, Value, 0) != ERROR_SUCCESS) return std::nullopt;
    return static_cast<std::int32_t>(Value);
}

bool InIntRange(std::int64_t V) {
    return V >= std::numeric_limits<int>::min() && V <= std::numeric_limits<int>::max();
}

// Keeps R (64-bit edges) inside Area: a side larger than the area spans it from 0, then R is
// shifted right or down to 0 and left or up to the area's far edges, keeping its size.
struct TRect64 {
    std::int64_t Left, Top, Right, Bottom;
};

TRect64 FitInto(TRect64 R, const TRect& Area) {
    if (R.Right - R.Left > Area.Width()) {
        R.Left = 0;
        R.Right = Area.Right;
    }
    if (R.Bottom - R.Top > Area.Height()) {
        R.Top = 0;
        R.Bottom = Area.Bottom;
    }
    if (R.Left < 0) {
        R.Right -= R.Left;
        R.Left = 0;
    }
    if (R.Top < 0) {
        R.Bottom -= R.Top;
        R.Top = 0;
    }
    if (R.Right > Area.Right) {
        R.Left -= R.Right - Area.Right;
        R.Right = Area.Right;
    }
    if (R.Bottom > Area.Bottom) {
        R.Top -= R.Bottom - Area.Bottom;
        R.Bottom = Area.Bottom;
    }
    return R;
}

}  // namespace

void SaveFormSettings(TForm& Form, const std::string& Key) {
    if (!Form.HandleAllocated()) return;
    const TRect R = Form.WindowPlacement().NormalPosition;
    const std::string& N = Form.Name();
    const auto Put = [&Key](const std::string& Name, std::int64_t Value) {
        SetProductRegDWORDValue(Key, Name, static_cast<std::uint32_t>(Value), true, false, false);
    };
    Put(N + "_Left", std::max(0, R.Left));
    Put(N + "_Top", std::max(0, R.Top));
    Put(N + "_Width", std::int64_t(R.Right) - R.Left);
    Put(N + "_Height", std::int64_t(R.Bottom) - R.Top);
    Put(N + "_WindowState", Form.WindowState() == wsMaximized ? 1 : 0);
}

namespace {

// Steps 1 to 4 of loading: the bounds from what is stored (or, with nothing stored, the
// defaults), in 64 bits.
struct TStoredBounds {
    std::optional<std::int64_t> Left, Top, Width, Height;
};

TRect64 PlacedBounds(const TRect& Bounds, const TStoredBounds& S, int DefaultWidth,
                     int DefaultHeight) {
    TRect64 R{Bounds.Left, Bounds.Top, Bounds.Right, Bounds.Bottom};
    if (S.Left) R.Left = *S.Left;
    if (S.Top) R.Top = *S.Top;
    if (S.Width) {
        R.Right = R.Left + *S.Width;
    } else if (DefaultWidth >= 0) {
        R.Left = (Screen().Width() - std::int64_t(DefaultWidth)) / 2;
        R.Right = R.Left + DefaultWidth;
    }
    if (S.Height) {
        R.Bottom = R.Top + *S.Height;
    } else if (DefaultHeight >= 0) {
        R.Top = (Screen().Height() - std::int64_t(DefaultHeight)) / 2;
        R.Bottom = R.Top + DefaultHeight;
    }
    return R;
}

bool Usable(const TRect64& R) {
    return R.Right > R.Left && R.Bottom > R.Top && InIntRange(R.Left) && InIntRange(R.Top) &&
           InIntRange(R.Right) && InIntRange(R.Bottom);
}

}  // namespace

void LoadFormSettings(TForm& Form, const std::string& Key, int DefaultWidth, int DefaultHeight,
                      bool DefaultMaximized) {
    const std::string& N = Form.Name();
    const TRect Bounds = Form.BoundsRect();
    const TStoredBounds Values{Stored(Key, N + "_Left"), Stored(Key, N + "_Top"),
                               Stored(Key, N + "_Width"), Stored(Key, N + "_Height")};
    TRect64 R = PlacedBounds(Bounds, Values, DefaultWidth, DefaultHeight);
    // Stored values that give an empty or inverted window, or edges beyond 32 bits, came from
    // no window we saved: they count as not stored, and the defaults apply.
    if (!Usable(R)) {
        R = PlacedBounds(Bounds, {}, DefaultWidth, DefaultHeight);
        if (!Usable(R)) R = {Bounds.Left, Bounds.Top, Bounds.Right, Bounds.Bottom};
    }
    const TRect New{int(R.Left), int(R.Top), int(R.Right), int(R.Bottom)};
    if (New != Bounds) {
        Form.SetPosition(poDesigned);
        Form.SetBoundsRect(New);
    }
    if (Form.Position() == poDesigned) {
        const TRect Area =
            Form.Monitor().Primary() ? Screen().WorkAreaRect() : Screen().DesktopRect();
        const TRect B = Form.BoundsRect();
        const TRect64 F = FitInto({B.Left, B.Top, B.Right, B.Bottom}, Area);
        if (Usable(F)) Form.SetBoundsRect({int(F.Left), int(F.Top), int(F.Right), int(F.Bottom)});
    }
    const auto State = Stored(Key, N + "_WindowState");
    if ((State && *State == 1) || (!State && DefaultMaximized)) Form.SetWindowState(wsMaximized);
}

TPackageUnit ControlPlacementUnit() {
    return {"ControlPlacement", {}, {}, {}};
}

}  // namespace morvane
