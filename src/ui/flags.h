// A set of bits of one enum class, so option and state words stay typed.
#pragma once

#include <type_traits>

namespace vantrel::ui {

template <class E>
class Flags {
  public:
    using Bits = std::underlying_type_t<E>;

    constexpr Flags() = default;
    constexpr Flags(E e) : bits_(static_cast<Bits>(e)) {}  // NOLINT: a single flag is a set

    // True when every bit of e is set.
    constexpr bool has(E e) const { return (bits_ & static_cast<Bits>(e)) == static_cast<Bits>(e); }
    constexpr bool any(Flags f) const { return (bits_ & f.bits_) != 0; }
    constexpr Flags& set(E e, bool on = true) {
        if (on)
            bits_ = static_cast<Bits>(bits_ | static_cast<Bits>(e));
        else
            bits_ = static_cast<Bits>(bits_ & ~static_cast<Bits>(e));
        return *this;
    }
    constexpr Bits bits() const { return bits_; }
    constexpr Flags operator|(Flags o) const {
        return fromBits(static_cast<Bits>(bits_ | o.bits_));
    }
    constexpr Flags operator|(E e) const { return *this | Flags(e); }
    friend constexpr bool operator==(Flags, Flags) = default;

    static constexpr Flags fromBits(Bits b) {
        Flags f;
        f.bits_ = b;
        return f;
    }

  private:
    Bits bits_ = 0;
};

// Opt an enum class into `A | B` giving a Flags set.
template <class E>
struct IsFlagEnum : std::false_type {};

template <class E>
requires IsFlagEnum<E>::value constexpr Flags<E> operator|(E a, E b) {
    return Flags<E>(a) | b;
}

}  // namespace vantrel::ui
