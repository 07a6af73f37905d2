#include "app/layout_parts.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quellarion::app {

namespace {

using browser::CardLine;
using browser::CardTemplate;
using browser::GameManager;

constexpr float kCardWidth = kCanvasWidth - 80.0F;
constexpr float kInset = 32.0F;
constexpr float kTop = 22.0F;
constexpr float kNameHeight = 88.0F;
constexpr float kBottom = 20.0F;
constexpr float kLargestPitch = 88.0F;
constexpr TextStyle kCardName{48.0F, true, scene::Align::Left};

// A card template: label 0 is the name label; the lines follow in label order, each
// caption standing over the cell its builder appends. A builder that writes its own
// captions replaces the text of those labels, so they start empty. The lines share the
// card's height below the name, each at most kLargestPitch high.
void buildCard(scene::Scene& scene, GameManager& manager, const CardTemplate& plan) {
    scene::Ref& reference = manager.*plan.field;
    scene::Object& card = scene.createTemplate(std::string(reference.name()));
    reference = card;
    const float textWidth = kCardWidth - 2.0F * kInset;
    addText(card, "Name", {kInset, kTop, textWidth, kNameHeight}, "", kCardName);

    int lineCount = 0;
    for (const CardLine& line : plan.lines) {
        lineCount += line.lines;
    }
    const float room = plan.height - kTop - kNameHeight - kBottom;
    const float pitch = std::min(kLargestPitch, room / static_cast<float>(lineCount));
    const TextStyle field{std::min(38.0F, pitch * 0.56F), false, scene::Align::Left};

    // A one-line label's text stands in the middle of its pitch; a longer label starts
    // where that text would, and the host sets its lines from the top of its box.
    const float firstLine = std::max(0.0F, (pitch - 1.2F * field.fontSize) / 2.0F);
    float y = kTop + kNameHeight;
    int k = 1;
    for (const CardLine& line : plan.lines) {
        const float height = pitch * static_cast<float>(line.lines);
        const float skip = line.lines > 1 ? firstLine : 0.0F;
        addText(card, "Label" + std::to_string(k), {kInset, y + skip, textWidth, height - skip},
                std::string(line.caption), field);
        y += height;
        ++k;
    }
}

}  // namespace

// Every template that a screen's builders fill, once each, in the order the screens list them.
void buildCardTemplates(scene::Scene& scene, GameManager& manager) {
    std::vector<const CardTemplate*> built;
    for (const browser::ScreenDescription* screen : GameManager::screens()) {
        for (const browser::CardRules* rules : screen->cards) {
            if (std::find(built.begin(), built.end(), &rules->card) == built.end()) {
                buildCard(scene, manager, rules->card);
                built.push_back(&rules->card);
            }
        }
    }
}

}  // namespace quellarion::app
