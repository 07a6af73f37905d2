/*
 * Turns the scene tree into flat lists of boxes on the canvas and answers questions about them.
 * placeScene() walks the shown roots in order, and Placer adds each drawn object before its
 * children, so later items lie on top. Lists branch off into placeList(), which works out the
 * scroll range and places only the cards in view. hitTest() reads the same items backwards to find
 * the topmost target, so the order in which items are added matters as much as their boxes. The
 * results point into the scene and do not own its objects.
 */
#include "host/scene_geometry.h"

#include <algorithm>
#include <cmath>

namespace quellarion::host {

namespace {

using scene::Object;

// The scroll bar, in canvas units at scale 1: its strip's width, the thumb's inset in the strip
// and the thumb's shortest length. A page scroll keeps this much of the last page in view.
constexpr double kScrollBarWidth = 30.0;
constexpr double kScrollThumbInset = 6.0;
constexpr double kScrollThumbMinimum = 90.0;
constexpr double kPageOverlap = 120.0;

// What a child inherits from the object it is placed in.
struct Context {
    // The box a label without a size measures its width against, and the window of a list placed
    // directly inside.
    QRectF parentBox;
    QRectF clip;
    // The container of the list these objects scroll in; null outside any list.
    const Object* list = nullptr;
    bool onButton = false;
    bool inCard = false;
};

// A local position is measured in the parent's scale: origin 100, scale 2 and local 10 give 120.
QPointF offsetBy(QPointF origin, QPointF scale, const scene::Vec2& local) {
    return {origin.x() + scale.x() * local.x, origin.y() + scale.y() * local.y};
}

QPointF scaledBy(QPointF scale, const scene::Vec2& local) { return {scale.x() * local.x, scale.y() * local.y}; }

class Placer {
public:
    Placer(const ScrollOf& scrollOf, SceneGeometry& geometry) : scrollOf_(scrollOf), geometry_(geometry) {}

    void placeRoot(const Object& root) {
        const QPointF position(root.local.position.x, root.local.position.y);
        const QPointF scale(root.local.scale.x, root.local.scale.y);
        Role role = Role::Control;
        if (root.rectSize() != nullptr) {
            // A root that covers the whole canvas is a panel and a smaller one a dialog, which
            // hitTest() treats as modal. A root without a size stays a control.
            role = boxOf(root, position, scale, kCanvas).contains(kCanvas) ? Role::Panel : Role::Dialog;
        }
        place(root, position, scale, Context{kCanvas, kCanvas}, role);
    }

private:
    // A box from the object's size; a label without one takes the rest of its parent's width.
    static QRectF boxOf(const Object& object, QPointF position, QPointF scale, const QRectF& parentBox) {
        if (const scene::RectSize* size = object.rectSize()) {
            return {position, QSizeF(std::max(0.0, scale.x() * size->sizeDelta.x),
                                     std::max(0.0, scale.y() * size->sizeDelta.y))};
        }
        if (const scene::TextLabel* label = object.label()) {
            return {position, QSizeF(std::max(0.0, parentBox.right() - position.x()),
                                     std::max(0.0, 1.5 * scale.y() * label->fontSize))};
        }
        return {position, QSizeF(0.0, 0.0)};
    }

    // Places an object and, recursively, its shown children. `givenBox` replaces the object's own
    // size, which is how a card takes its grid cell's box.
    void place(const Object& object, QPointF position, QPointF scale, const Context& context, Role role,
               const QRectF* givenBox = nullptr) {
        const QRectF box = givenBox != nullptr ? *givenBox : boxOf(object, position, scale, context.parentBox);
        const bool onButton = context.onButton || object.button() != nullptr;
        // A mere group adds no item of its own, yet its children are still placed.
        const bool drawn = role != Role::Control || object.label() != nullptr || object.button() != nullptr ||
                           object.selector() != nullptr;
        if (drawn) {
            geometry_.items.push_back(
                Placed{role, &object, box, context.clip, context.list, scale.y(), onButton, context.inCard});
        }
        if (object.grid() != nullptr) {
            // Gets the outer context, not `inner`: the list's window is its parent's box, while
            // the container's own box is the full scrolling content.
            placeList(object, position, scale, context);
            return;
        }
        const Context inner{box, context.clip, context.list, onButton, context.inCard || role == Role::Card};
        for (const auto& child : object.children()) {
            // A child whose flag is off takes its whole subtree with it.
            if (child->ownFlag()) {
                place(*child, offsetBy(position, scale, child->local.position), scaledBy(scale, child->local.scale),
                      inner, Role::Control);
            }
        }
    }

    // The container's parent gives the fixed window; the cards scroll inside it.
    void placeList(const Object& container, QPointF position, QPointF scale, const Context& context) {
        QRectF window = context.parentBox;
        // A parent with neither size nor label has an empty box; the window then runs from the
        // container to the canvas's bottom right corner.
        if (window.isEmpty()) {
            window = QRectF(position, kCanvas.bottomRight());
        }
        const QRectF viewport = window.intersected(context.clip);
        const scene::Grid& grid = *container.grid();
        const auto& cards = container.children();
        // A list with no cards has nothing to scroll, whatever height its last build set.
        const double contentHeight = container.rectSize() != nullptr && !cards.empty()
                                         ? std::max(0.0, scale.y() * container.rectSize()->sizeDelta.y)
                                         : 0.0;
        const double maxScroll = std::max(0.0, contentHeight - viewport.height());
        // The stored offset may lie past the end once a list has shrunk, so it is clamped here,
        // and the view carries the clamped value.
        const double scroll = std::clamp(scrollOf_(container), 0.0, maxScroll);
        const double cellHeight = std::max(0.0, scale.y() * grid.cellSize.y);
        // At least 1, because the row calculations below divide by it.
        const double step = std::max(1.0, cellHeight + scale.y() * grid.spacing);
        ListView view{&container, viewport, contentHeight, scroll, maxScroll, step, {}, {}};
        // Before the push_back, which copies the view: a bar set later would be missing from
        // geometry_.lists.
        placeScrollBar(view, scale.y());
        geometry_.lists.push_back(view);
        // Lies beneath the cards, so that a point in the gap between two of them still hits the
        // list.
        geometry_.items.push_back(Placed{Role::Viewport, &container, viewport, viewport, &container, scale.y()});

        const double top = position.y() - scroll;
        // Only rows that touch the viewport are placed. With the container at the viewport's top,
        // step 100, scroll 250 and height 300, first is floor(2.5) = 2 and last floor(5.5) = 5.
        // With no cards last is -1 and the loop does not run.
        const auto first = static_cast<std::ptrdiff_t>(std::max(0.0, std::floor((viewport.top() - top) / step)));
        const auto last = std::min(static_cast<std::ptrdiff_t>(cards.size()) - 1,
                                   static_cast<std::ptrdiff_t>(std::floor((viewport.bottom() - top) / step)));
        const Context inCards{viewport, viewport, &container, false, true};
        for (std::ptrdiff_t i = first; i <= last; ++i) {
            const Object& card = *cards[static_cast<std::size_t>(i)];
            // A hidden card leaves its slot empty: positions come from the index, so the cards
            // after it do not move up.
            if (!card.ownFlag()) {
                continue;
            }
            const QPointF at(position.x(), top + static_cast<double>(i) * step);
            const QRectF cell(at, QSizeF(std::max(0.0, scale.x() * grid.cellSize.x), cellHeight));
            place(card, at, scaledBy(scale, card.local.scale), inCards, Role::Card, &cell);
        }
        // Added after the cards, and the thumb after the track, so that hitTest() meets thumb,
        // track and cards in that order.
        if (!view.track.isEmpty()) {
            geometry_.items.push_back(Placed{Role::ScrollTrack, &container, view.track, viewport, &container, scale.y()});
            geometry_.items.push_back(Placed{Role::ScrollBar, &container, view.thumb, viewport, &container, scale.y()});
        }
    }

    // A strip along the viewport's right edge; the thumb's length is the visible share of the
    // list, never shorter than a pointer can still grab.
    static void placeScrollBar(ListView& view, double scale) {
        // A list that fits keeps an empty track and thumb, which placeList() takes as having no
        // bar. Past this point contentHeight and maxScroll are above zero, so both divisions below
        // are sound.
        if (view.maxScroll <= 0.0) {
            return;
        }
        const QRectF& viewport = view.viewport;
        const double width = kScrollBarWidth * scale;
        view.track = QRectF(viewport.right() - width, viewport.top(), width, viewport.height());
        // At scale 1 a viewport of 600 over content of 2400 gives 600 * 600 / 2400 = 150. Content
        // of 6000 would give 60, which is raised to 90; the outer min keeps the thumb within a
        // very low viewport.
        const double length = std::min(viewport.height(), std::max(kScrollThumbMinimum * scale,
                                                                   viewport.height() * viewport.height() / view.contentHeight));
        // Spreads the scroll over the thumb's free travel: with length 150 in 600, scroll 900 of
        // 1800 puts it 225 below the top.
        const double y = viewport.top() + (viewport.height() - length) * view.scroll / view.maxScroll;
        const double inset = kScrollThumbInset * scale;
        view.thumb = QRectF(view.track.left() + inset, y, width - 2.0 * inset, length);
    }

    const ScrollOf& scrollOf_;
    SceneGeometry& geometry_;
};

}  // namespace

const scene::Object* topmostPanel(const scene::Scene& scene) {
    const auto& roots = scene.roots();
    // Later roots lie on top, so the search runs from the back. Roots without a size are passed
    // over.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        const Object& root = **it;
        if (root.ownFlag() && root.rectSize() != nullptr && !root.markedForDestruction()) {
            return &root;
        }
    }
    return nullptr;
}

// Depth first, so the first match in child order wins; hidden subtrees are not searched, and the
// name counts only on an object that is a button.
const scene::Object* closeButtonOf(const scene::Object& panel) {
    if (!panel.ownFlag()) {
        return nullptr;
    }
    if (panel.button() != nullptr && panel.name() == kCloseButtonName) {
        return &panel;
    }
    for (const auto& child : panel.children()) {
        if (const Object* found = closeButtonOf(*child)) {
            return found;
        }
    }
    return nullptr;
}

const scene::Object* rootOf(const scene::Object& object) {
    const scene::Object* root = &object;
    while (root->parent() != nullptr) {
        root = root->parent();
    }
    return root;
}

// The inverse of the thumb position in placeScrollBar(): with travel 450 and maxScroll 1800, a
// thumb 225 below the track's top gives 900. A thumb with no room to travel gives 0 instead of
// dividing by zero.
double ListView::scrollForThumbAt(double thumbTop) const {
    const double travel = track.height() - thumb.height();
    if (maxScroll <= 0.0 || travel <= 0.0) {
        return 0.0;
    }
    return std::clamp((thumbTop - track.top()) / travel * maxScroll, 0.0, maxScroll);
}

// A viewport of 600 pages by 480. In one lower than the overlap the difference is negative, so a
// quarter of a step keeps paging in the right direction.
double ListView::page() const { return std::max(step / 4.0, viewport.height() - kPageOverlap); }

const Placed* SceneGeometry::find(const scene::Object& object) const {
    const auto found = std::find_if(items.begin(), items.end(), [&object](const Placed& item) {
        // A container also stands in the items as its bar's track and thumb; skipping those makes
        // the viewport its answer. The pointer returned is into `items` and lasts only while that
        // vector is unchanged.
        return item.object == &object && item.role != Role::ScrollBar && item.role != Role::ScrollTrack;
    });
    return found == items.end() ? nullptr : &*found;
}

const ListView* SceneGeometry::list(const scene::Object& container) const {
    const auto found = std::find_if(lists.begin(), lists.end(),
                                    [&container](const ListView& view) { return view.container == &container; });
    return found == lists.end() ? nullptr : &*found;
}

SceneGeometry placeScene(const scene::Scene& scene, const ScrollOf& scrollOf) {
    SceneGeometry geometry;
    Placer placer(scrollOf, geometry);
    for (const auto& root : scene.roots()) {
        if (root->ownFlag() && !root->markedForDestruction()) {
            placer.placeRoot(*root);
        }
    }
    return geometry;
}

std::vector<const scene::Object*> controlsInReadingOrder(const SceneGeometry& geometry, const scene::Object& panel) {
    std::vector<const Placed*> controls;
    for (const Placed& item : geometry.items) {
        const Object& object = *item.object;
        // Works from placed items, so controls in cards scrolled out of view are not among the
        // results.
        if (item.role == Role::Control && (object.button() != nullptr || object.selector() != nullptr) &&
            rootOf(object) == &panel) {
            controls.push_back(&item);
        }
    }
    std::stable_sort(controls.begin(), controls.end(), [](const Placed* a, const Placed* b) {
        // Tops are rounded so that tiny differences do not split a row: 99.8 and 100.3 both become
        // 100, and the left edge then decides. The stable sort keeps placement order for full
        // ties.
        const auto place = [](const Placed* item) { return std::pair(std::lround(item->box.top()), item->box.left()); };
        return place(a) < place(b);
    });
    std::vector<const scene::Object*> objects;
    for (const Placed* item : controls) {
        objects.push_back(item->object);
    }
    return objects;
}

Target hitTest(const SceneGeometry& geometry, QPointF canvasPoint) {
    for (auto it = geometry.items.rbegin(); it != geometry.items.rend(); ++it) {
        const Placed& item = *it;
        // Tested before the box, so a dialog also stops points outside it from reaching anything
        // placed earlier.
        if (item.role == Role::Dialog) {
            return {};  // whatever its controls did not take, a dialog swallows
        }
        // The clip matters for a card partly scrolled out: its box reaches past the viewport, but
        // that part cannot be hit.
        if (!item.clip.contains(canvasPoint) || !item.box.contains(canvasPoint)) {
            continue;
        }
        switch (item.role) {
            case Role::Panel:
                return {};
            case Role::Viewport:
            case Role::Card:
                return {Target::Kind::List, item.list};
            case Role::ScrollBar:
                return {Target::Kind::ScrollThumb, item.list};
            case Role::ScrollTrack:
                return {Target::Kind::ScrollTrack, item.list};
            case Role::Control:
                if (item.object->button() != nullptr) {
                    return {Target::Kind::Button, item.object};
                }
                if (item.object->selector() != nullptr) {
                    return {Target::Kind::Selector, item.object};
                }
                // Goes on with the loop, not just the switch: a plain label lets the point through
                // to the button or card beneath it.
                continue;
            case Role::Dialog:
                break;
        }
    }
    return {};
}

}  // namespace quellarion::host
