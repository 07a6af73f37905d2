#pragma once

#include <string_view>

// What the scene layout and the host agree on without knowing each other.
namespace quellarion::scene {

// The portrait reference canvas the scene is laid out on, in scene units; the host scales it to its window.
inline constexpr double kCanvasWidth = 1080.0;
inline constexpr double kCanvasHeight = 1920.0;

// The name the scene layout gives a panel's close button; Escape on the panel acts as it.
inline constexpr std::string_view kCloseButtonName = "Close";

}  // namespace quellarion::scene
