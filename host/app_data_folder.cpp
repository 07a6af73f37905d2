/*
 * Settles where the application keeps its data: nameApplication has to run before appDataFolder,
 * because Qt forms AppDataLocation from the organisation and application names.
 */
#include "host/app_data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <string>

namespace quellarion::host {

void nameApplication() {
    QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganisationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));
}

std::filesystem::path appDataFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    // The path is made from the bytes of Qt's file name encoding, taken by length.
    const QByteArray encoded = QFile::encodeName(folder);
    return std::filesystem::path(std::string(encoded.constData(), static_cast<std::size_t>(encoded.size())));
}

}  // namespace quellarion::host
