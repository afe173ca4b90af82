/*
 * Keeps timers in an unsorted list, one per key, and fires them one at a time by due time, on a
 * clock the caller supplies. A poll that has fired counts as settled until an ordinary timer fires
 * or Unsettle is called, and SkipSettledPolls may move it forward without running it.
 */
#include "gui/kernel/TimerQueue.h"

#include <algorithm>

namespace morvane {

void TTimerQueue::Set(const TTimerKey& key, std::int64_t now, std::int64_t intervalMs,
                      TAction action, bool poll) {
    Kill(key);
    // At least 1, since SkipSettledPolls divides by the interval.
    const std::int64_t interval = std::max<std::int64_t>(intervalMs, 1);
    FTimers.push_back({key, interval, now + interval, FNextOrder++, std::move(action), poll});
}

bool TTimerQueue::Kill(const TTimerKey& key) {
    return std::erase_if(FTimers, [&key](const TEntry& e) { return e.key == key; }) > 0;
}

void TTimerQueue::KillOwner(TTimerKind kind, std::uintptr_t owner) {
    std::erase_if(FTimers,
                  [&](const TEntry& e) { return e.key.kind == kind && e.key.owner == owner; });
}

bool TTimerQueue::Contains(const TTimerKey& key) const {
    return std::any_of(FTimers.begin(), FTimers.end(),
                       [&key](const TEntry& e) { return e.key == key; });
}

std::optional<std::int64_t> TTimerQueue::NextDue() const {
    if (FTimers.empty()) return std::nullopt;
    return std::min_element(FTimers.begin(), FTimers.end(),
                            [](const TEntry& a, const TEntry& b) { return a.due < b.due; })
        ->due;
}

bool TTimerQueue::FireNext(std::int64_t dueBy, std::int64_t now) {
    auto first = FTimers.end();
    for (auto it = FTimers.begin(); it != FTimers.end(); ++it) {
        if (it->due > dueBy) continue;
        if (first == FTimers.end() || it->due < first->due ||
            (it->due == first->due && it->order < first->order))
            first = it;
    }
    if (first == FTimers.end()) return false;
    ++FFired;
    // Counted from now, so missed periods are dropped: interval 10, due 100, fired at 135 gives
    // 145. Rearming precedes the action, which may invalidate first.
    first->due = now + first->intervalMs;
    if (first->poll)
        first->settled = true;
    else
        Unsettle();
    // A copy: the action may kill its own timer, which destroys the stored one.
    TAction action = first->action;
    action();
    return true;
}

void TTimerQueue::Unsettle() {
    for (TEntry& e : FTimers) e.settled = false;
}

void TTimerQueue::SkipSettledPolls(std::int64_t until) {
    std::int64_t bound = until;
    for (const TEntry& e : FTimers)
        if (!e.settled) bound = std::min(bound, e.due);
    // Whole intervals keep the rhythm and never pass the bound: due 100, interval 30, bound 175
    // gives 160.
    for (TEntry& e : FTimers)
        if (e.settled && e.due < bound) e.due += (bound - e.due) / e.intervalMs * e.intervalMs;
}

}  // namespace morvane
