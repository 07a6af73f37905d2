#include "browser/game_manager.h"
#include "catalogue/layouts.h"

namespace quellarion::browser {

namespace {

using catalogue::AugmentationRow;
using W = LabelWrite;

// The builder writes its own captions, so the template's labels start empty.
constexpr CardLine kAugmentationLines[] = {
    {"", W::coded("Cost: ", AugmentationRow::cost)},
    {"", W::coded("Level: ", AugmentationRow::level)},
    {"", W::coded("Special: ", AugmentationRow::special)},
    {"", W::coded("System: ", AugmentationRow::system)},
    {"", W::coded("Type: ", AugmentationRow::type)},
    {"Source: ", W::source(AugmentationRow::sourcebook, AugmentationRow::sourcepage)},
};
constexpr CardTemplate kAugmentationCard{&GameManager::templateAumento, 700.0F, kAugmentationLines};

// The grid keeps the cell size the layout gives it.
constexpr CardRules kAugmentationCards{kAugmentationCard, CellHeight::Kept};
constexpr const CardRules* kCards[] = {&kAugmentationCards};

}  // namespace

// The type selector chooses no table: its options are the types of the one table.
const ScreenDescription& GameManager::aumentosScreen() {
    static constexpr ScreenDescription screen{
        .title = "Augmentations",
        .objectName = "Aumentos",
        .menuButton = "AumentosButton",
        .panel = &GameManager::canvasAumento,
        .container = &GameManager::padreAumento,
        .prefix = "Aumento",
        .cards = kCards,
        .firstHeading = "Type",
        .categories = {},
        .onOpen = &GameManager::abrirAumentos,
        .onChange = &GameManager::crearAumentos,
        .onClose = &GameManager::cerrarAumentos,
    };
    return screen;
}

void GameManager::crearAumentos() {
    limpiarAumento();
    buildCards(aumentosScreen(), kAugmentationCards, augmentations, [this](const auto& row) {
        return comprobarPertenenciaAumentos(row);
    });
}

void GameManager::limpiarAumento() { clearCards(aumentosScreen()); }

// The level selector is looked up and read only when the type matches.
bool GameManager::comprobarPertenenciaAumentos(const catalogue::ItemRow& aux) const {
    if (!passesSelector(selectorAt(canvasAumento, 0), aux.at(AugmentationRow::type), LevelForm::Option)) {
        return false;
    }
    return passesSelector(selectorAt(canvasAumento, aumentosScreen().levelSelector()), aux.at(AugmentationRow::level),
                          LevelForm::Option);
}

}  // namespace quellarion::browser
