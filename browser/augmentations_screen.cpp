#include "browser/game_manager.h"
#include "catalogue/layouts.h"

namespace quellarion::browser {

namespace {

using catalogue::AugmentationRow;
using W = LabelWrite;

constexpr std::string_view kPrefix = "Aumento";

constexpr LabelWrite kAugmentationLabels[] = {
    W::name(),
    W::coded("Cost: ", AugmentationRow::cost),
    W::coded("Level: ", AugmentationRow::level),
    W::coded("Special: ", AugmentationRow::special),
    W::coded("System: ", AugmentationRow::system),
    W::coded("Type: ", AugmentationRow::type),
    W::source(AugmentationRow::sourcebook, AugmentationRow::sourcepage),
};

// The grid keeps the cell size the layout gives it.
constexpr CardRules kAugmentationCards{kAugmentationLabels, 710};

}  // namespace

void GameManager::crearAumentos() {
    limpiarAumento();
    cardList(templateAumento, padreAumento, kPrefix).build(kAugmentationCards, augmentations, [this](const auto& row) {
        return comprobarPertenenciaAumentos(row);
    });
}

void GameManager::limpiarAumento() { cardList(templateAumento, padreAumento, kPrefix).clear(); }

// One lookup serves both tests; the level selector is read only when the type matches.
bool GameManager::comprobarPertenenciaAumentos(const catalogue::ItemRow& aux) const {
    const auto selectors = selectorsOf(canvasAumento, "canvasAumento");
    if (!passesSelector(selectorAt(selectors, 0, "canvasAumento"), aux.at(AugmentationRow::type), LevelForm::Option)) {
        return false;
    }
    return passesSelector(selectorAt(selectors, 1, "canvasAumento"), aux.at(AugmentationRow::level), LevelForm::Option);
}

}  // namespace quellarion::browser
