#include "mirtel/model/random_figures.h"

namespace mirtel {

namespace {

enum class Limit { AtMost, Below };

// rand() as a float, multiplied by 0.1 until it is within the limit. The float is stored
// after every multiplication, so that a seed gives the same figure, to the last digit, on
// every machine.
float Reduce(int drawn, double limit, Limit kind)
{
    float figure = static_cast<float>(drawn);
    while (kind == Limit::AtMost ? figure > limit : figure >= limit)
        figure = static_cast<float>(figure * 0.1);
    return figure;
}

}  // namespace

float DrawInertiaPart(shell::RandomSource& random)
{
    return Reduce(random.rand(), 0.009, Limit::AtMost);
}

float DrawSpinLossPart(shell::RandomSource& random)
{
    return Reduce(random.rand(), 0.000005, Limit::Below);
}

float DrawTimePart(shell::RandomSource& random)
{
    return Reduce(random.rand(), 9, Limit::Below);
}

}  // namespace mirtel
