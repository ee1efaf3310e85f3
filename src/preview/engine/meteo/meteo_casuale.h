// Uniform random numbers in [0, 1) for the stars, the rain and the stop times; seeded in tests.
#pragma once

#include <cstdint>
#include <random>

namespace preview {

class Casuale {
public:
    virtual ~Casuale() = default;
    virtual double rnd() = 0;  // uniform in [0, 1)
};

// A reproducible generator: the same seed gives the same numbers on every machine.
class CasualeRiproducibile : public Casuale {
public:
    explicit CasualeRiproducibile(std::uint64_t seme = 5489u) : generatore_(seme) {}
    double rnd() override
    {
        // 53 random bits scaled by 2^-53: never reaches 1.
        return static_cast<double>(generatore_() >> 11) * (1.0 / 9007199254740992.0);
    }

private:
    std::mt19937_64 generatore_;
};

}  // namespace preview
