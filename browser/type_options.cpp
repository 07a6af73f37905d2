/*
 * Fills the first selector of the augmentation panel with the types found in the augmentations
 * table. The table must be stored beforehand, since dereferencing a field that holds none throws
 * std::bad_optional_access.
 */
#include "browser/game_manager.h"

#include "catalogue/layouts.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quellarion::browser {

// The type option list: "Type", then the distinct type cells of the augmentations in sorted order.
void GameManager::cargarTipos() {
    std::vector<std::string> types;
    for (const catalogue::ItemRow& row : *augmentations) {
        const std::string type(row.at(catalogue::AugmentationRow::type));
        if (std::find(types.begin(), types.end(), type) == types.end()) {
            types.push_back(type);
        }
    }
    std::sort(types.begin(), types.end(),
              [this](const std::string& x, const std::string& y) { return compararTipos(x, y) < 0; });
    // Inserted after the sort, the heading stays at index 0; sorted with the types, it could land
    // among them.
    types.insert(types.begin(), "Type");
    scene::Selector& typeSelector = selectorAt(selectorsOf(canvasAumento), 0, canvasAumento);
    typeSelector.clearOptions();
    typeSelector.addOptions(types);
}

int GameManager::compararTipos(const std::string& x, const std::string& y) const {
    // Two empty texts count as equal without asking the platform; a single empty one still goes to
    // it.
    if (x.empty() && y.empty()) {
        return 0;
    }
    return platform_.compareText(x, y);
}

}  // namespace quellarion::browser
