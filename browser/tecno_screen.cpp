#include "browser/game_manager.h"
#include "catalogue/layouts.h"

namespace quellarion::browser {

namespace {

using catalogue::TechItemRow;
using W = LabelWrite;

constexpr std::string_view kPrefix = "Tecno";

// Labels 1-8 take columns 1-8, labels 9 and 10 columns 11 and 12; the source line takes 9 and 10.
constexpr LabelWrite kTechLabels[] = {
    W::name(),      W::caption(1),  W::caption(2), W::caption(3), W::caption(4), W::caption(5),
    W::caption(6),  W::caption(7),  W::caption(8), W::caption(11), W::caption(12),
    W::source(TechItemRow::sourcebook, TechItemRow::sourcepage),
};

// The grid keeps the cell size the layout gives it.
constexpr CardRules kTechCards{kTechLabels, 1210};

}  // namespace

void GameManager::crearTecno() {
    limpiarTecno();
    cardList(templateTecno, padreTecno, kPrefix).build(kTechCards, techItems, [this](const auto& row) {
        return comprobarPertenenciaTecno(row);
    });
}

void GameManager::limpiarTecno() { cardList(templateTecno, padreTecno, kPrefix).clear(); }

// The screen's only selector is its level selector.
bool GameManager::comprobarPertenenciaTecno(const catalogue::ItemRow& aux) const {
    return levelPasses(canvasTecno, "canvasTecno", 0, aux.at(TechItemRow::level), LevelForm::Option);
}

}  // namespace quellarion::browser
