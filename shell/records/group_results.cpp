#include "group_results.h"

#include <algorithm>
#include <map>

namespace records {

std::optional<double> Median(std::vector<double> values)
{
    if (values.empty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

GroupResults ResultsOfGroup(std::span<const ChosenBlock> blocks, Lab lab, const std::string& group)
{
    std::map<std::string, std::pair<std::int64_t, double>> latest;
    for (const ChosenBlock& chosen : blocks) {
        const Block& block = *chosen.block;
        if (block.lab != lab || block.group != group || !block.result || block.surname.empty())
            continue;
        const std::int64_t when = block.when ? block.when->Key() : 0;
        auto [place, added] = latest.try_emplace(block.surname, when, *block.result);
        if (!added && when >= place->second.first)
            place->second = {when, *block.result};
    }
    GroupResults results;
    std::vector<double> values;
    for (const auto& [surname, result] : latest) {
        results.students.push_back({surname, result.second});
        values.push_back(result.second);
    }
    results.median = Median(values);
    return results;
}

}  // namespace records
