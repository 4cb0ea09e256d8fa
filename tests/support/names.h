#pragma once

#include <set>
#include <string>

namespace testing_support {

// Controls by the names a student knows them by, sorted.
using Names = std::set<std::string>;

}  // namespace testing_support
