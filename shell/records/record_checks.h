#pragma once

#include "journal_model.h"
#include "shell/core/translation.h"

#include <string>
#include <string_view>
#include <vector>

namespace records {

// A block's records read into cells and checked: every value that disagrees with what the
// record's other values give, or that is not a number, is marked with its reason; every
// result outside what the lab's apparatus gives carries that range.
struct CheckedBlock {
    std::vector<Record> records;
    std::vector<std::string> notes;  // what could not be checked in this block, and why
    int marks = 0;
    int outsideExpected = 0;         // results outside the range the apparatus gives, apart from the marks
    std::optional<double> result;    // the lab's result (see ResultName), when there is one
};

// Reads and checks the block's records; the reasons and notes are in the language `translation`
// gives (the window's), Russian by default, as the exports and --check write them.
CheckedBlock CheckBlock(const Block& block, const shell::Translate& translation = shell::Untranslated);

// What no record of the lab allows to check, and why (Russian, marked for the window's
// translation in the context "Journal"); empty when there is nothing.
std::string_view UncheckedNote(Lab lab);

// The name of the result a block of the lab gives for the charts ("Jo", "γ", …); empty for
// Pellim, whose log names no student.
std::string_view ResultName(Lab lab);

// Half a unit of the last digit a number is written with: 0.005 for "1.94", 0.5 for "2".
double HalfUnitOfLastDigit(std::string_view number);

}  // namespace records
