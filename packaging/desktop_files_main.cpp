// Writes the files the desktop needs to know the suite's programs, in the layout of share/:
// applications/<id>.desktop, icons/hicolor/{scalable,48x48,256x256}/apps/<id>.{svg,png},
// metainfo/<id>.metainfo.xml and the manual pages, English in man/man1/<program>.1 and Russian
// in man/ru/man1/<program>.1. The English texts come from the suite's English catalogue. The
// build runs it; installation copies the tree.
//
// fizlab_desktop_files <source dir> <output dir> <version> <release date> [<screenshots url>]
// Without the address the metadata shows no screenshots.

#include "desktop_entry.h"
#include "desktop_program.h"
#include "english_catalogue.h"
#include "icon_files.h"
#include "man_page.h"
#include "metainfo.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file.flush())
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5 && argc != 6) {
        std::fputs("usage: fizlab_desktop_files <source dir> <output dir> <version> <release date> [<screenshots url>]\n",
                   stderr);
        return 2;
    }
    const std::string screenshotsUrl = argc == 6 ? argv[5] : "";
    const fs::path sourceDir = argv[1];
    const fs::path outputDir = argv[2];
    try {
        const std::vector<packaging::DesktopProgram> programs = packaging::SuitePrograms(sourceDir, packaging::EnglishCatalogue());
        for (const packaging::DesktopProgram& program : programs) {
            WriteFile(outputDir / "applications" / (program.id + ".desktop"), packaging::DesktopEntry(program));
            packaging::WriteThemeIcons(program.icon, program.id, outputDir / "icons/hicolor");
            WriteFile(outputDir / "man/man1" / (program.program + ".1"),
                      packaging::ManPage(program, programs.front(), packaging::ManLanguage::English, argv[3], argv[4]));
            WriteFile(outputDir / "man/ru/man1" / (program.program + ".1"),
                      packaging::ManPage(program, programs.front(), packaging::ManLanguage::Russian, argv[3], argv[4]));
        }
        WriteFile(outputDir / "metainfo" / (programs.front().id + ".metainfo.xml"),
                  packaging::Metainfo(programs, {.version = argv[3], .date = argv[4]}, screenshotsUrl));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fizlab_desktop_files: %s\n", error.what());
        return 1;
    }
    return 0;
}
