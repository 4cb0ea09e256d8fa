#pragma once

#include "desktop_program.h"

#include <string>
#include <vector>

namespace packaging {

// The release the metadata names.
struct Release {
    std::string version;  // "1.0.0.1"
    std::string date;     // "2026-12-24"
};

// The suite's AppStream component, the text of share/metainfo/<id>.metainfo.xml: names,
// summary and description in English and Russian, each program as a launchable and a
// binary, the screenshots of docs/ as published under screenshotsUrl (none when it is empty), the content rating
// and the release. The chooser, first of the programs, gives the component its id.
std::string Metainfo(const std::vector<DesktopProgram>& programs, const Release& release, const std::string& screenshotsUrl);

}  // namespace packaging
