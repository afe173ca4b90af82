#pragma once
// TSet<E>: a set of enumeration values, as the classic platform's "set of" types
// (TFontStyles, TAnchors, TControlStyle). The enumerators must lie in 0 … 63.

#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "core/Export.h"

namespace morvane {

namespace detail {
// Raises ERangeError: an enumerator outside 0 … 63 cannot join a set.
[[noreturn]] MORVANE_API void RaiseSetRangeError(std::int64_t Ordinal);
}  // namespace detail

template <class E>
class TSet {
    static_assert(std::is_enum_v<E>, "TSet holds enumeration values");

  public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> Values) {
        for (E V : Values) FBits |= Bit(V);
    }

    static constexpr TSet FromBits(std::uint64_t Bits) {
        TSet S;
        S.FBits = Bits;
        return S;
    }
    constexpr std::uint64_t Bits() const { return FBits; }

    constexpr bool Contains(E V) const { return (FBits & Bit(V)) != 0; }
    constexpr bool Empty() const { return FBits == 0; }
    // True when every member of this set is in Other.
    constexpr bool IsSubsetOf(TSet Other) const { return (FBits & ~Other.FBits) == 0; }

    constexpr TSet& Include(E V) {
        FBits |= Bit(V);
        return *this;
    }
    constexpr TSet& Exclude(E V) {
        FBits &= ~Bit(V);
        return *this;
    }

    // Union, difference and intersection, as "+", "-" and "*" on the classic platform.
    friend constexpr TSet operator+(TSet A, TSet B) { return FromBits(A.FBits | B.FBits); }
    friend constexpr TSet operator-(TSet A, TSet B) { return FromBits(A.FBits & ~B.FBits); }
    friend constexpr TSet operator*(TSet A, TSet B) { return FromBits(A.FBits & B.FBits); }
    constexpr TSet& operator+=(TSet B) { return *this = *this + B; }
    constexpr TSet& operator-=(TSet B) { return *this = *this - B; }
    constexpr TSet& operator*=(TSet B) { return *this = *this * B; }
    friend constexpr bool operator==(TSet A, TSet B) = default;

  private:
    static constexpr std::uint64_t Bit(E V) {
        const auto I = static_cast<std::int64_t>(V);
        if (I < 0 || I >= 64) detail::RaiseSetRangeError(I);
        return std::uint64_t(1) << I;
    }

    std::uint64_t FBits = 0;
};

}  // namespace morvane
