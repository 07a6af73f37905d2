#include "app/layout_parts.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quellarion::app {

namespace {

using browser::GameManager;
using RefField = scene::Ref GameManager::*;

// One label under the name label: its caption, and how many lines of text it may need.
struct CardLine {
    const char* caption;
    int lines = 1;
};

// A card template. Label 0 is the name label; the lines follow in label order, each
// caption standing over the cell its builder appends. A builder that writes its own
// captions replaces the text of those labels, so they start empty.
struct CardPlan {
    RefField field;
    const char* name;
    float cellHeight;
    std::vector<CardLine> lines;
};

const std::vector<CardPlan>& cardPlans() {
    static const std::vector<CardPlan> plans = {
        {&GameManager::templateWeapon, "templateWeapon", 1500.0F,
         {{"Bulk: "}, {"Capacity: "}, {"Category: "}, {"Cost: "}, {"Critical: "}, {"Damage: "}, {"Damage Type: "},
          {"Level: "}, {"Range: "}, {"Special: ", 2}, {"Type: "}, {"Usage: "}, {"Hands: "}, {"Source: "}}},
        {&GameManager::templateArmor, "templateArmor", 1300.0F,
         {{"Check Penalty: "}, {"Bulk: "}, {"Cost: "}, {"Energy Defense: "}, {"Kinetic Defense: "}, {"Level: "},
          {"Dexterity Limit: "}, {"Special: "}, {"Speed Penalty: "}, {"Type: "}, {"Upgrade Slots: "}, {"Source: "}}},
        {&GameManager::templateArmorUpgrade, "templateArmorUpgrade", 700.0F,
         {{"Armor Types: "}, {"Bulk: "}, {"Cost: "}, {"Level: "}, {"Slots: "}, {"Source: "}}},
        {&GameManager::templateComputer, "templateComputer", 500.0F,
         {{"Bulk: "}, {"Cost: "}, {"Level: "}, {"Source: "}}},
        {&GameManager::templateComputerVarios, "templateComputerVarios", 300.0F, {{"Cost: "}, {"Source: "}}},
        {&GameManager::templateVarios1, "templateVarios1", 600.0F,
         {{"Bulk: "}, {"Cost: "}, {"Level: "}, {"Description: ", 3}, {"Source: "}}},
        {&GameManager::templateVarios2, "templateVarios2", 500.0F,
         {{"Bulk: "}, {"Cost: "}, {"Level: "}, {"Source: "}}},
        {&GameManager::templateMagic, "templateMagic", 700.0F,
         {{"Bulk: "}, {"Cost: "}, {"Level: "}, {"Description: ", 3}, {"Slot: "}, {"Source: "}}},
        {&GameManager::templateAumento, "templateAumento", 700.0F,
         {{""}, {""}, {""}, {""}, {""}, {"Source: "}}},
        {&GameManager::templateTecno, "templateTecno", 1200.0F,
         {{"Bulk: "}, {"Capacity: "}, {"Capacity (alt): "}, {"Usage (alt): "}, {"Cost: "}, {"Hands: "}, {"Area: "},
          {"Level: "}, {"Special: "}, {"Usage: "}, {"Source: "}}},
        {&GameManager::templateMedicalHibri1, "templateMedicalHibri1", 700.0F,
         {{""}, {""}, {""}, {""}, {""}, {"Source: "}}},
        {&GameManager::templateMedicalHibri2, "templateMedicalHibri2", 500.0F, {{""}, {""}, {""}, {"Source: "}}},
    };
    return plans;
}

constexpr float kCardWidth = kCanvasWidth - 80.0F;
constexpr float kInset = 32.0F;
constexpr float kTop = 22.0F;
constexpr float kNameHeight = 88.0F;
constexpr float kBottom = 20.0F;
constexpr float kLargestPitch = 88.0F;
constexpr TextStyle kCardName{48.0F, true, scene::Align::Left};

// The lines share the card's height below the name, each at most kLargestPitch high.
void buildCard(scene::Scene& scene, GameManager& manager, const CardPlan& plan) {
    scene::Object& card = scene.createTemplate(plan.name);
    manager.*plan.field = card;
    const float textWidth = kCardWidth - 2.0F * kInset;
    addText(card, "Name", {kInset, kTop, textWidth, kNameHeight}, "", kCardName);

    int lineCount = 0;
    for (const CardLine& line : plan.lines) {
        lineCount += line.lines;
    }
    const float room = plan.cellHeight - kTop - kNameHeight - kBottom;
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
        addText(card, "Label" + std::to_string(k), {kInset, y + skip, textWidth, height - skip}, line.caption, field);
        y += height;
        ++k;
    }
}

}  // namespace

void buildCardTemplates(scene::Scene& scene, GameManager& manager) {
    for (const CardPlan& plan : cardPlans()) {
        buildCard(scene, manager, plan);
    }
}

}  // namespace quellarion::app
