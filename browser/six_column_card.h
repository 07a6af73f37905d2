#pragma once

#include "browser/game_manager.h"
#include "catalogue/layouts.h"

namespace quellarion::browser {

// The six-column card of the miscellaneous screen, which the magic screen's spell gem and
// spell ampoule cards fill label for label. By column position: a drug card shows its
// cost where a serum or spell card shows its bulk.
inline constexpr CardLine kSixColumnLines[] = {
    {"Bulk: ", LabelWrite::caption(1)},
    {"Cost: ", LabelWrite::caption(2)},
    {"Level: ", LabelWrite::caption(catalogue::CoreRow::level)},
    {"Source: ", LabelWrite::source(catalogue::CoreRow::sourcebook, catalogue::CoreRow::sourcepage)},
};
inline constexpr CardTemplate kSixColumnCard{&GameManager::templateVarios2, 500.0F, kSixColumnLines};
inline constexpr CardRules kSixColumnCards{kSixColumnCard, CellHeight::Set};

}  // namespace quellarion::browser
