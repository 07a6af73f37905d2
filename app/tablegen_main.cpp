// quellarion-tablegen: turns the item export "texto.txt" in the app's data folder into the
// six-column table source "resultado.txt" beside it. Prints each record's row number as
// it goes; its end is one line on standard error, with a non-zero exit on any error.
//
// Only Qt Core is linked: all the tool asks of the platform is the app's data folder, and a
// developer tool must run where no display is.

#include "host/qt_platform.h"  // the names that fix the data folder; nothing of the host is linked
#include "tools/generador_arrays.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <iostream>
#include <string>

namespace {

// The app's data folder and a log on standard error; links and quitting mean nothing here.
class ToolPlatform : public quellarion::scene::PlatformServices {
public:
    ToolPlatform() {
        QCoreApplication::setOrganizationName(QString::fromLatin1(quellarion::host::kOrganisationName));
        QCoreApplication::setApplicationName(QString::fromLatin1(quellarion::host::kApplicationName));
    }

    std::filesystem::path dataFolder() override {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(folder);
        const QByteArray encoded = QFile::encodeName(folder);
        return std::filesystem::path(std::string(encoded.constData(), static_cast<std::size_t>(encoded.size())));
    }
    void openLink(std::string_view url) override { debugLog("cannot open a link from the tool: " + std::string(url)); }
    void quit() override {}
    void debugLog(std::string_view line) override { std::cerr << line << '\n' << std::flush; }
};

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    ToolPlatform platform;
    const quellarion::tools::RunOutcome outcome = quellarion::tools::runGenerator(platform);
    std::cerr << "quellarion-tablegen: " << outcome.message << '\n';
    return outcome.exitStatus;
}
