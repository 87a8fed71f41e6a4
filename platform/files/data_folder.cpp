/*
 * Finds the data folder and the synthesizer module by trying a folder beside the program, then an
 * installation folder at a path relative to the program. It also words the message shown when
 * neither holds the data. Each lookup starts from the program's own file, and gives up at once
 * without it.
 */
#include "platform/files/data_folder.h"

#include <string>
#include <system_error>

#include "content/texts.h"

// Set by the build: the installation's folders relative to the program's.
#ifndef NORUFEN_DATA_FROM_PROGRAM
#define NORUFEN_DATA_FROM_PROGRAM "../share/norufen"
#endif
#ifndef NORUFEN_MODULES_FROM_PROGRAM
#define NORUFEN_MODULES_FROM_PROGRAM "../lib/norufen"
#endif

namespace platform {

using Path = std::filesystem::path;

Path programFile() {
    std::error_code error;
    // Any error, such as a system without /proc, gives an empty path.
    Path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? Path() : program;
}

Path findDataFolder(const Path& program) {
    if (program.empty()) return {};
    const Path folder = program.parent_path();
    std::error_code error;
    // lexically_normal folds the relative part without touching the disk, so /opt/bin/../share
    // becomes /opt/share; a failed check counts as absent.
    for (const Path& data : {folder / "data", (folder / NORUFEN_DATA_FROM_PROGRAM).lexically_normal()})
        if (std::filesystem::is_directory(data / "pictures", error)) return data;
    return {};
}

Path findModule(const std::string& name, const Path& program) {
    if (program.empty()) return {};
    const Path folder = program.parent_path();
    std::error_code error;
    for (const Path& modules : {folder / "data" / "modules", (folder / NORUFEN_MODULES_FROM_PROGRAM).lexically_normal()})
        if (std::filesystem::is_regular_file(modules / name, error)) return modules / name;
    return {};
}

std::string dataFolderMissing(const Path& program) {
    const Path folder = program.parent_path();
    const std::string places =
        program.empty() ? content::wordsCopy(text::platform_data_program_unknown)
                        : content::fill(text::platform_data_places, {{"beside", (folder / "data").string()},
                                             {"installed", (folder / NORUFEN_DATA_FROM_PROGRAM).lexically_normal().string()}});
    return content::fill(text::platform_data_missing, {{"places", places}});
}

}  // namespace platform
