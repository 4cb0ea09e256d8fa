#pragma once

#include "export_rows.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace records {

// A student's result in a lab: that of the student's latest block giving one.
struct StudentResult {
    std::string surname;
    double value = 0;
};

// The results of one group in one lab, by surname, and their median.
struct GroupResults {
    std::vector<StudentResult> students;
    std::optional<double> median;
};

GroupResults ResultsOfGroup(std::span<const ChosenBlock> blocks, Lab lab, const std::string& group);

// The median of the values; none for none.
std::optional<double> Median(std::vector<double> values);

}  // namespace records
