#pragma once

#include "browser/game_manager.h"
#include "fixtures/recording_platform.h"
#include "host/scene_view.h"
#include "sample_tables.h"
#include "scene/scene.h"

#include <QImage>

#include <string>
#include <string_view>
#include <vector>

namespace quellarion::hosttest {

using RefField = scene::Ref browser::GameManager::*;

// The real layout and controller behind a real window, with a platform that records
// links and quits instead of acting on them. Input goes in as mouse and key events at
// the places where the host draws the scene's controls.
struct CatalogueApp {
    explicit CatalogueApp(browser::TableOverrides tables = {});

    fixtures::RecordingPlatform platform;
    scene::Scene scene;
    browser::GameManager manager;
    host::SceneView view;

    [[nodiscard]] scene::Object& object(RefField field) const;
    // The first object of this name under `root`, depth first, shown or not.
    [[nodiscard]] scene::Object& child(const scene::Object& root, std::string_view name) const;
    [[nodiscard]] scene::Object& child(RefField panel, std::string_view name) const;
    [[nodiscard]] bool shown(RefField panel) const;
    // The panels shown now, by their object names.
    [[nodiscard]] std::vector<std::string> shownPanels() const;

    void click(const scene::Object& target);
    // Opens the selector's popup with a click and clicks the option row.
    void chooseOption(const scene::Object& selectorObject, int index);
    void chooseOption(RefField panel, std::string_view selectorName, int index);
    void wheel(const scene::Object& over, int notches);
    void drag(const scene::Object& over, int pixels);
    void pressEscape();

    [[nodiscard]] std::vector<std::string> cardNames(RefField container) const;
    [[nodiscard]] float listHeight(RefField container) const;

    // Saves what the window shows now as build-folder/screenshots/<name>.png; returns the path.
    std::string screenshot(const std::string& name);
};

// The largest difference of one colour channel between two images of the same size.
int largestChannelDifference(const QImage& a, const QImage& b);

// The rows of a sample table whose cell at `column` is `value`.
std::size_t rowsWith(const catalogue::ItemTable& table, std::size_t column, std::string_view value);

}  // namespace quellarion::hosttest
