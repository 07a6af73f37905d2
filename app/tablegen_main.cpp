// quellarion-tablegen: turns the item export "texto.txt" in the app's data folder into the
// six-column table source "resultado.txt" beside it. Prints each record's row number as
// it goes; any error is one line on standard error and a non-zero exit.

#include "host/qt_platform.h"
#include "tools/generador_arrays.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    quellarion::host::QtPlatform platform;
    try {
        quellarion::tools::generadorArrays(platform).start();
    } catch (const std::exception& error) {
        std::cerr << "quellarion-tablegen: " << error.what() << '\n';
        return 1;
    }
    std::cerr << "quellarion-tablegen: wrote " << (platform.dataFolder() / quellarion::tools::kOutputName).string()
              << '\n';
    return 0;
}
