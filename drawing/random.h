// Uniform random draws in [0, 1), reseeded from a clock.
#pragma once

#include <cstdint>
#include <functional>

class Random {
  public:
    // clock: seconds since midnight, read when the generator is reseeded.
    explicit Random(std::uint64_t seed, std::function<double()> clock = {});

    // A uniform number in [0, 1).
    double next();
    // Mixes the clock into the current state, so that reseeding twice within one clock
    // tick still gives new numbers.
    void randomize();

    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }

  private:
    std::uint64_t state_;
    std::function<double()> clock_;
};
