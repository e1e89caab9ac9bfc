/*
 * Colours item names and quality marks by rank, and finds icons by id with a fallback picture.
 * QualityColor is the one place here that turns a rank into a colour, so names and indicators
 * agree.
 */
#include "ui/kit/item_display.h"

#include "engine/widgets/image.h"
#include "equipment/rules/item_quality_service.h"
#include "ui/kit/loom_runtime_ui_factory.h"
#include "ui/kit/theme.h"

Color QualityColor(int rank) {
    const auto [r, g, b] = ItemQualityService::Color(rank);
    return {r, g, b};
}

namespace ItemQualityService {

void ApplyName(Text& text, int rank) { EnsureStroke(text.SetColor(QualityColor(rank))); }

// A black edge drowns the brush font's thin strokes; a paper one lifts the name off light and dark cards alike.
void EnsureStroke(Text& text) { text.SetBold().SetOutline(kit::kIvory, 2); }

void ApplyIndicator(Node& owner, int rank) {
    if (auto* indicator = owner.Find<Image>("Quality")) indicator->SetColor(QualityColor(rank));
}

}  // namespace ItemQualityService

namespace ItemIconService {
namespace {

const Sprite* Load(std::string_view root, std::string_view id, std::string_view fallback) {
    // An empty id goes straight to the fallback without trying to load the bare folder path. Skill
    // with an id that has no picture ends at "Art/IconScroll".
    const Sprite* own = id.empty() ? nullptr : LoadSprite(kit::Picture(root).append(id));
    return own ? own : LoomRuntimeUIFactory::Art(fallback);
}

}  // namespace

const Sprite* Item(std::string_view id, std::string_view fallback) { return Load("Art/Items/", id, fallback); }
const Sprite* Skill(std::string_view id) { return Load("Art/Skills/", id, "IconScroll"); }

void Apply(Node& owner, const Sprite* sprite, std::string_view childName) {
    // The tint is reset to white so that a colour left on the image does not stain the new icon.
    if (auto* icon = owner.Find<Image>(childName)) icon->SetSprite(sprite).SetColor(kWhite).SetKeepAspect();
}

}  // namespace ItemIconService
