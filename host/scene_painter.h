#pragma once

#include "host/scene_geometry.h"
#include "host/selector_popup.h"
#include "scene/components.h"

#include <QPainter>

namespace quellarion::host {

// Paints placed scene objects in canvas units; the painter maps the canvas to the window.
void paintScene(QPainter& painter, const SceneGeometry& geometry);

// The open selector's options over a dimmed scene; the selected one is highlighted.
void paintPopup(QPainter& painter, const PopupLayout& layout, const scene::Selector& selector);

}  // namespace quellarion::host
