/*
 * Turns tab positions, building ids and mission categories into picture keys, and loads the
 * sprites through Load. A position out of range or an unknown category gives null, and Assign
 * accepts null, so a lookup's result can be passed straight on to it.
 */
#include "sect/screens/sect_release_art.h"

#include <fmt/format.h>

#include "base/lists.h"

namespace SectReleaseArt {

namespace {

struct CategoryArt {
    std::string_view category;
    std::string_view key;
};

// Several categories share a picture: 炼器 and 阵法 both lead to "craft".
constexpr CategoryArt kMissionArt[] = {
    {"讨伐", "battle"},  {"御兽", "battle"},  {"防务", "battle"}, {"护送", "escort"},    {"民生", "escort"},
    {"炼器", "craft"},   {"阵法", "craft"},   {"采集", "gather"}, {"教化", "diplomacy"}, {"外交", "diplomacy"},
    {"探索", "explore"}, {"寻访", "explore"}, {"勘探", "explore"}};

}  // namespace

// Sprites are cached by the engine, and a missing one is looked for again on the next call.
const Sprite* Load(std::string_view key) {
    return key.empty() ? nullptr : LoadSprite(fmt::format("Veyrhold/Art/SectRelease/{}", key));
}

const Sprite* Navigation(int position) {
    // The check must come before the array is indexed. Position 2 gives the key "nav_members".
    if (position < 0 || position >= static_cast<int>(std::size(kNavigationIds))) return nullptr;
    return Load(fmt::format("nav_{}", kNavigationIds[position]));
}

const Sprite* Building(std::string_view buildingId) { return Load(fmt::format("building_{}", buildingId)); }

std::optional<std::string_view> MissionKey(std::string_view category) {
    for (const auto& [name, key] : kMissionArt)
        if (name == category) return key;
    return std::nullopt;
}

const Sprite* Mission(std::string_view category) {
    const auto key = MissionKey(category);
    return key ? Load(fmt::format("mission_{}", *key)) : nullptr;
}

void Assign(Image& image, const Sprite* sprite) {
    // The picture does not take the pointer, so an icon laid over a button leaves the click to it.
    image.SetSprite(sprite).SetKeepAspect().SetColor(kWhite).SetTakesPointer(false);
    // Set both ways, so an image hidden for want of a sprite shows again when it is given one.
    image.SetEnabled(sprite != nullptr);
}

void ApplyDisabledButtons(Node& root) {
    constexpr ControlTints kTints{.normal = kWhite,
                                  .pressed = {0.85f, 0.85f, 0.85f, 1},
                                  .disabled = {0.32f, 0.32f, 0.32f, 0.55f},
                                  .fadeSeconds = 0.08f};
    // Reaches only the buttons that exist at the call; rows added later need another call.
    for (Button* button : root.AllBelow<Button>()) button->SetTints(kTints);
}

}  // namespace SectReleaseArt
