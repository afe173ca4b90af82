#pragma once
// The application's timers (held by TApplication; gui/Timers.h has the public functions).
//
// A timer is known by its key: the window or component it belongs to, its id, and its kind,
// so window timers, system timers and component timers never clash. Due timers fire one at a
// time in order of due time, then of creation; setting a timer again counts as creating it.
// A timer is re-armed from the moment it fires, before its action runs, so an action may kill
// or set again any timer (its own included) and the queue stays consistent.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/Export.h"

namespace morvane {

enum class TTimerKind { Window, System, Component };

struct MORVANE_API TTimerKey {
    std::uintptr_t owner = 0;  // a window handle or a component's address
    std::uintptr_t id = 0;
    TTimerKind kind = TTimerKind::Window;
    friend bool operator==(const TTimerKey&, const TTimerKey&) = default;
};

class MORVANE_API TTimerQueue {
  public:
    using TAction = std::function<void()>;

    // Starts the timer (or restarts it with the new interval): it is next due at now + interval.
    // Intervals below 1 ms count as 1 ms.
    void Set(const TTimerKey& key, std::int64_t now, std::int64_t intervalMs, TAction action,
             bool poll = false);
    // Returns false when no such timer runs.
    bool Kill(const TTimerKey& key);
    // Stops every timer of the kind that belongs to the owner.
    void KillOwner(TTimerKind kind, std::uintptr_t owner);
    void Clear() { FTimers.clear(); }

    bool Contains(const TTimerKey& key) const;
    std::size_t Count() const { return FTimers.size(); }
    // The earliest due time of all timers, or nullopt without timers.
    std::optional<std::int64_t> NextDue() const;
    // Fires the first timer due at or before dueBy: re-arms it at now + its interval, then runs
    // its action. Returns false when none is due.
    bool FireNext(std::int64_t dueBy, std::int64_t now);
    // Something besides the timers happened (input): every poll may see a change again.
    void Unsettle();
    // Moves each poll that has fired since anything else happened to its last due time before
    // the next other timer and at most until; firing it there is all the skipped firings did.
    void SkipSettledPolls(std::int64_t until);
    // Timers fired in all, for tests that count work.
    std::uint64_t FiredCount() const { return FFired; }

  private:
    struct TEntry {
        TTimerKey key;
        std::int64_t intervalMs;
        std::int64_t due;
        std::uint64_t order;  // creation order among timers due at the same time
        TAction action;
        bool poll = false;
        bool settled = false;  // a poll that fired since anything else happened
    };
    std::vector<TEntry> FTimers;
    std::uint64_t FNextOrder = 0;
    std::uint64_t FFired = 0;
};

}  // namespace morvane
