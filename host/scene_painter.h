#pragma once

#include "host/frame_pixmaps.h"
#include "host/scene_geometry.h"
#include "host/selector_popup.h"
#include "host/text_layouts.h"
#include "scene/components.h"

#include <QPainter>

namespace quellarion::host {

// What painting keeps from one frame to the next: each shown text's layout and the pieces
// of each rounded box. Ending a frame drops what it did not draw.
struct PaintCaches {
    TextLayouts texts;
    FramePixmaps frames;

    void endFrame() {
        texts.endFrame();
        frames.endFrame();
    }
};

// What the pointer and the keyboard mark in a frame: a tint on the control or popup row under
// the pointer and on the pressed one, a ring on the focused one. Null or -1 marks nothing.
struct Highlights {
    const scene::Object* hovered = nullptr;
    const scene::Object* pressed = nullptr;
    const scene::Object* focused = nullptr;
    int hoveredRow = -1;
    int pressedRow = -1;
    int focusedRow = -1;
};

// Paints placed scene objects in canvas units; the painter maps the canvas to the window.
void paintScene(QPainter& painter, const SceneGeometry& geometry, PaintCaches& caches, const Highlights& marks = {});

// The letterbox around the canvas, in widget pixels, where `canvas` stands in the widget.
void paintLetterbox(QPainter& painter, const QRect& widget, const QRectF& canvas, const SceneGeometry& geometry);

// The open selector's options over a dimmed scene; the selected one is highlighted.
void paintPopup(QPainter& painter, const PopupLayout& layout, const scene::Selector& selector, PaintCaches& caches,
                const Highlights& marks = {});

}  // namespace quellarion::host
