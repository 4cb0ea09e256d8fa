#pragma once

#include <string>
#include <string_view>

namespace shell {

// The program's UTF-8 text as the labs' files hold it: Windows-1251, CR LF line ends.
// A character the code page lacks, or a broken UTF-8 sequence, becomes "?".
std::string EncodeWindowsText(std::string_view utf8);

// True when every character of the text has its place in the code page.
bool FitsWindowsText(std::string_view utf8);

}  // namespace shell
