#pragma once

#include "shell/core/random_source.h"

namespace mirtel_testing {

// A random source that returns one value, set by the test, every time: the lab draws a
// figure in every fall step, far too many to script one by one.
class SteadyRandom final : public shell::RandomSource {
public:
    explicit SteadyRandom(int value = 0) : value(value) {}

    void srand(std::uint32_t) override {}
    int rand() override
    {
        ++draws;
        return value;
    }

    int value;
    int draws = 0;
};

}  // namespace mirtel_testing
