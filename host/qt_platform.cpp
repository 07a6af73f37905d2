#include "host/qt_platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QString>
#include <QUrl>

#include <iostream>
#include <string>

namespace quellarion::host {

namespace {

// A log line never spans lines, whatever the text it reports.
std::string oneLine(std::string_view text) {
    std::string line(text);
    for (char& c : line) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return line;
}

// The culture's own collation; where it defines none (the C/POSIX locale, for which QCollator
// compares code units), ICU's language-neutral root collation, which is English's: English
// tailors none of the root's rules.
QLocale collationLocale() {
    const QLocale culture;
    return culture.language() == QLocale::C ? QLocale(QLocale::English) : culture;
}

}  // namespace

QtPlatform::QtPlatform() : collator_(collationLocale()) { nameApplication(); }

std::filesystem::path QtPlatform::dataFolder() { return appDataFolder(); }

void QtPlatform::openLink(std::string_view url) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        debugLog("cannot open a link without a window system: " + std::string(url));
        return;
    }
    const QUrl link(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())));
    if (!QDesktopServices::openUrl(link)) {
        debugLog("the desktop did not open the link " + std::string(url));
    }
}

void QtPlatform::quit() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::quit();
    }
}

void QtPlatform::debugLog(std::string_view line) {
    std::cerr << oneLine(line) << '\n' << std::flush;
}

int QtPlatform::compareText(std::string_view x, std::string_view y) {
    return collator_.compare(QString::fromUtf8(x.data(), static_cast<qsizetype>(x.size())),
                             QString::fromUtf8(y.data(), static_cast<qsizetype>(y.size())));
}

}  // namespace quellarion::host
