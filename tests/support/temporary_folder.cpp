#include "temporary_folder.h"

#include <random>
#include <string>
#include <system_error>

namespace testing_support {

TemporaryFolder::TemporaryFolder()
{
    std::random_device entropy;
    m_path = std::filesystem::temp_directory_path() / ("fizlab-test-" + std::to_string(entropy()));
    std::filesystem::create_directories(m_path);
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace testing_support
