/*
 * Compares two texts by the collate facet of one locale, which is built on the first call and kept
 * for later ones.
 */
#include "scene/standard_text_order.h"

#include <locale>
#include <stdexcept>

namespace quellarion::scene {

namespace {

const std::locale& userLocale() {
    static const std::locale locale = [] {
        try {
            return std::locale("");
        } catch (const std::runtime_error&) {
            // The classic locale exists on every machine, so texts can be ordered even when the
            // constructor throws.
            return std::locale::classic();
        }
    }();
    return locale;
}

}  // namespace

int compareWithStandardLocale(std::string_view x, std::string_view y) {
    const auto& collate = std::use_facet<std::collate<char>>(userLocale());
    return collate.compare(x.data(), x.data() + x.size(), y.data(), y.data() + y.size());
}

}  // namespace quellarion::scene
