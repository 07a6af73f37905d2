// quellarion-tablegen: turns the item export "texto.txt" in the app's data folder into the
// six-column table source "resultado.txt" beside it. Prints each record's row number as
// it goes; its end is one line on standard error, with a non-zero exit on any error.
//
// Only Qt Core is linked: all the tool asks of the platform is the app's data folder, and a
// developer tool must run where no display is.

#include "host/app_data_folder.h"
#include "scene/standard_text_order.h"
#include "tools/generador_arrays.h"

#include <QCoreApplication>

#include <iostream>
#include <string>

namespace {

// The app's data folder and a log on standard error; links and quitting mean nothing here,
// and the tool orders no texts (the standard library's order stands in).
class ToolPlatform : public quellarion::scene::PlatformServices {
public:
    ToolPlatform() { quellarion::host::nameApplication(); }

    std::filesystem::path dataFolder() override { return quellarion::host::appDataFolder(); }
    void openLink(std::string_view url) override { debugLog("cannot open a link from the tool: " + std::string(url)); }
    void quit() override {}
    void debugLog(std::string_view line) override { std::cerr << line << '\n' << std::flush; }
    int compareText(std::string_view x, std::string_view y) override {
        return quellarion::scene::compareWithStandardLocale(x, y);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    ToolPlatform platform;
    const quellarion::tools::RunOutcome outcome = quellarion::tools::runGenerator(platform);
    std::cerr << "quellarion-tablegen: " << outcome.message << '\n';
    return outcome.exitStatus;
}
