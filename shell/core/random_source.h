#pragma once

#include <cstdint>

namespace shell {

// The runtime's random numbers: rand() in 0..32767 after one srand(seed).
class RandomSource {
public:
    static constexpr int kRandMax = 32767;

    virtual ~RandomSource() = default;
    virtual void srand(std::uint32_t seed) = 0;
    virtual int rand() = 0;
};

// The classic linear congruential generator of the C runtime the labs were written for,
// so that one seed gives the same sequence on every machine.
class CrtRandom final : public RandomSource {
public:
    void srand(std::uint32_t seed) override { m_state = seed; }
    int rand() override
    {
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>((m_state >> 16) & 0x7fffu);
    }

private:
    std::uint32_t m_state = 1;
};

}  // namespace shell
