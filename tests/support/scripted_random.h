#pragma once

#include "shell/core/random_source.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace testing_support {

// A random source that returns the values a test scripts, in order.
class ScriptedRandom final : public shell::RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<int> values) : m_values(std::move(values)) {}

    void Push(std::vector<int> values) { m_values.insert(m_values.end(), values.begin(), values.end()); }
    std::size_t Remaining() const { return m_values.size() - m_next; }

    void srand(std::uint32_t) override {}
    int rand() override
    {
        if (m_next >= m_values.size())
            throw std::logic_error("ScriptedRandom: more rand() calls than scripted values");
        return m_values[m_next++];
    }

private:
    std::vector<int> m_values;
    std::size_t m_next = 0;
};

}  // namespace testing_support
