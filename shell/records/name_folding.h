#pragma once

#include <string>
#include <string_view>

namespace records {

// The key a surname, a name or a group is matched and searched by: letters made small,
// ё as е, spaces and hyphens (and the other dashes) dropped, and each Latin letter that
// looks like a Russian one (A, B, C, E, H, K, M, O, P, T, X, Y, in either case) taken as that
// Russian letter. So "ИС-11", "ис 11" and "ИС11" share a key, and "соловьев" is found in
// "СОЛОВЬЁВ". The key is for comparing only; what is shown stays as written.
std::string FoldedName(std::string_view utf8);

}  // namespace records
