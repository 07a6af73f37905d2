#pragma once

#include <filesystem>

namespace quellarion::host {

// The organisation and application name that fix the data folder.
inline constexpr const char* kOrganisationName = "Quellarion";
inline constexpr const char* kApplicationName = "Quellarion";

// Names the running application, after its QCoreApplication exists, so that the catalogue and
// the developer tool find the same data folder on every run.
void nameApplication();

// The application data location of QStandardPaths, created when missing. Qt Core alone.
std::filesystem::path appDataFolder();

}  // namespace quellarion::host
