#pragma once

#include "browser/card_list.h"

namespace quellarion::browser {

// The six-column card of the miscellaneous screen, which the magic screen's spell gem and
// spell ampoule cards fill label for label. By column position: a drug card shows its
// cost where a serum or spell card shows its bulk.
inline constexpr LabelWrite kSixColumnLabels[] = {
    LabelWrite::name(), LabelWrite::caption(1), LabelWrite::caption(2), LabelWrite::caption(3),
    LabelWrite::source(4, 5),
};
inline constexpr CardRules kSixColumnCards{kSixColumnLabels, 510, 500.0F};

}  // namespace quellarion::browser
