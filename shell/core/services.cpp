#include "services.h"

#include "environment.h"

namespace shell {

void Services::SeedRandom()
{
    random.srand(FixedSeed().value_or(static_cast<std::uint32_t>(clock.Time())));
}

}  // namespace shell
