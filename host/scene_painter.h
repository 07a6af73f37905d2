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

// Paints placed scene objects in canvas units; the painter maps the canvas to the window.
void paintScene(QPainter& painter, const SceneGeometry& geometry, PaintCaches& caches);

// The open selector's options over a dimmed scene; the selected one is highlighted.
void paintPopup(QPainter& painter, const PopupLayout& layout, const scene::Selector& selector, PaintCaches& caches);

}  // namespace quellarion::host
