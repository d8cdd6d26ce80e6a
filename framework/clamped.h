// Integers of a fixed width that never wrap: a value beyond the width sticks at its limit.
#pragma once

#include <cstdint>
#include <limits>

template <class T> class Clamped {
  public:
    constexpr Clamped() = default;
    constexpr Clamped(long long x) : v_(clamp(x)) {}
    constexpr operator T() const { return v_; }
    constexpr Clamped& operator=(long long x) {
        v_ = clamp(x);
        return *this;
    }
    constexpr Clamped& operator+=(long long x) { return *this = static_cast<long long>(v_) + x; }
    constexpr Clamped& operator-=(long long x) { return *this = static_cast<long long>(v_) - x; }
    constexpr Clamped& operator++() { return *this += 1; }
    constexpr Clamped& operator--() { return *this -= 1; }
    constexpr T value() const { return v_; }

    static constexpr bool fits(long long x) {
        return x >= std::numeric_limits<T>::min() && x <= std::numeric_limits<T>::max();
    }

  private:
    static constexpr T clamp(long long x) {
        if (x < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
        if (x > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
        return static_cast<T>(x);
    }
    T v_ = 0;
};

using Int16 = Clamped<std::int16_t>;
using Int32 = Clamped<std::int32_t>;
