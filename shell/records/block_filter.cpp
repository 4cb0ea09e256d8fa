#include "block_filter.h"

#include "name_folding.h"

namespace records {

bool BlockFilter::Passes(const Block& block) const
{
    if (lab && block.lab != *lab)
        return false;
    if (group && block.group != *group)
        return false;
    if (firstDay || lastDay) {
        if (!block.when)
            return false;
        const std::int64_t day = DayKey(block.when->year, block.when->month, block.when->day);
        if ((firstDay && day < *firstDay) || (lastDay && day > *lastDay))
            return false;
    }
    return surnamePart.empty() || FoldedName(block.surname).find(FoldedName(surnamePart)) != std::string::npos;
}

}  // namespace records
