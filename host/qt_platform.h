#pragma once

#include "host/app_data_folder.h"
#include "scene/platform.h"

#include <QCollator>

namespace quellarion::host {

// The platform services on Qt. Construct it after the QCoreApplication (or QApplication):
// it names the organisation and the application so that the catalogue and the developer
// tool find the same data folder on every run.
class QtPlatform : public scene::PlatformServices {
public:
    QtPlatform();

    // The application data location of QStandardPaths, created when missing.
    std::filesystem::path dataFolder() override;
    // Hands the link to the desktop; no shell is involved. Needs a GUI application.
    void openLink(std::string_view url) override;
    // Asks the running application to quit; without one there is nothing to quit.
    void quit() override;
    // One line on standard error.
    void debugLog(std::string_view line) override;
    // The collator of the culture current when the platform was made (QLocale()), with its
    // default options; ICU brings the culture's rules, so no locale need be generated here.
    // Under the C/POSIX culture, which has no collation of its own, the root collation.
    int compareText(std::string_view x, std::string_view y) override;

private:
    QCollator collator_;
};

}  // namespace quellarion::host
