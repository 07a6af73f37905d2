#pragma once

#include "browser/game_manager.h"
#include "fixtures/recording_platform.h"
#include "host/scene_view.h"
#include "scene/scene.h"

#include <cstddef>
#include <functional>

namespace quellarion::hostbench {

// The real layout, controller and catalogue tables behind an offscreen window of the
// default size.
struct BenchApp {
    BenchApp();

    fixtures::RecordingPlatform platform;
    scene::Scene scene;
    browser::GameManager manager;
    host::SceneView view;

    // One delivered event, then the frame painted at once.
    void deliverAndPaint(const std::function<void()>& operation);
    // Selector k of a screen's panel, in hierarchy order (the panel is shown for the lookup).
    scene::Selector& selector(scene::Ref browser::GameManager::*panel, std::size_t k) const;
};

// Resident memory of this process, in megabytes, from /proc/self/statm.
double residentMegabytes();

// Runs the benchmarks of a program that needs a QApplication for its whole run.
int runWithApplication(int argc, char** argv);

}  // namespace quellarion::hostbench
