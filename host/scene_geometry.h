#pragma once

#include "scene/layout_conventions.h"
#include "scene/scene.h"

#include <QPointF>
#include <QRectF>

#include <functional>
#include <vector>

namespace quellarion::host {

using scene::kCanvasHeight;
using scene::kCanvasWidth;
using scene::kCloseButtonName;
inline const QRectF kCanvas{0.0, 0.0, kCanvasWidth, kCanvasHeight};

// What one placed thing is to the painter and to input.
enum class Role {
    Panel,      // a shown root with a size that covers the canvas: a screen's backdrop
    Dialog,     // a shown root with a smaller size: drawn over a dimmed scene, takes all input
    Viewport,   // the visible window of a list
    Card,       // a child of a list container, placed by the container's grid
    Control,    // a label, a button or a selector
    ScrollTrack,  // the strip a list's scroll thumb moves in; a click beside the thumb pages
    ScrollBar,    // the thumb: where the view stands and how much of the list it shows
};

struct Placed {
    Role role;
    const scene::Object* object;         // for a viewport or a scroll bar: the list container
    QRectF box;                          // canvas units
    QRectF clip;                         // where it may paint and be hit
    const scene::Object* list = nullptr; // the list container a card or its contents belong to
    double scale = 1.0;                  // vertical world scale, for font sizes
    bool onButton = false;               // a label drawn on a button
    bool inCard = false;
};

// A list as the host shows it: a fixed window over a column of cards.
struct ListView {
    const scene::Object* container;
    QRectF viewport;
    double contentHeight;  // the container's size offset, negative counted as 0
    double scroll;         // clamped to [0, maxScroll]
    double maxScroll;
    double step;           // cell height + spacing
    QRectF track;          // the scroll bar's strip and its thumb; both empty with nothing to scroll
    QRectF thumb;

    // The scroll that puts the thumb's top at `thumbTop` (canvas y), clamped to the list.
    [[nodiscard]] double scrollForThumbAt(double thumbTop) const;
    // One page: the viewport's height less a little overlap, so a line of text stays in view.
    [[nodiscard]] double page() const;
};

// Everything the host draws this frame, in paint order, and the lists among it.
struct SceneGeometry {
    std::vector<Placed> items;
    std::vector<ListView> lists;

    // Where an object is placed; a list container is found as its viewport.
    [[nodiscard]] const Placed* find(const scene::Object& object) const;
    [[nodiscard]] const ListView* list(const scene::Object& container) const;
};

// How far the user scrolled a list; the placement clamps it to the list's range.
using ScrollOf = std::function<double(const scene::Object& container)>;

// Places the shown roots in hierarchy order. Only the cards that meet a list's viewport
// are placed, so a list of hundreds of cards costs what the few visible ones do.
SceneGeometry placeScene(const scene::Scene& scene, const ScrollOf& scrollOf);

// The shown root panel drawn over all others: the one the keyboard acts on.
const scene::Object* topmostPanel(const scene::Scene& scene);
// The first shown button named as a close button on `panel`, in hierarchy order; Escape acts as it.
const scene::Object* closeButtonOf(const scene::Object& panel);

// The root at the top of an object's parents: the panel it stands on.
const scene::Object* rootOf(const scene::Object& object);

// The buttons and selectors placed on the root `panel`, in reading order: row by row from the
// top, each row from the left. The keyboard's focus moves through them.
std::vector<const scene::Object*> controlsInReadingOrder(const SceneGeometry& geometry, const scene::Object& panel);

// What a press at a canvas point reaches: the topmost control, or a list to scroll.
struct Target {
    enum class Kind { None, Button, Selector, List, ScrollThumb, ScrollTrack };
    Kind kind = Kind::None;
    const scene::Object* object = nullptr;
};
Target hitTest(const SceneGeometry& geometry, QPointF canvasPoint);

}  // namespace quellarion::host
