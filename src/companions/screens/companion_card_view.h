#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "companions/screens/companion_card_layout.h"

struct FellowConfig;
struct FellowState;

/// The card of a fellow, or of the player, in any list. Its statics are the one source of their pictures and colours.
class CompanionCardView final : public Component {
public:
    using Callback = std::function<void(const std::string& id)>;

    struct PlayerAppearance {
        std::string_view id;  ///< As kept in `GameState::playerSkin`.
        std::string_view name;
        std::string_view portrait;
    };
    static constexpr std::array<PlayerAppearance, 2> PlayerAppearances{
        {{"default", "云隐", "player_defaul"}, {"female", "云瑶", "player_female"}}};

    /// Dresses `node` as a card, hidden until it is bound. It reads best at about 240 x 336.
    static CompanionCardView& Build(Node& node);

    explicit CompanionCardView(CompanionCardParts parts);

    void Bind(const FellowConfig& config, const FellowState& saved, bool selected, Callback clicked);
    /// Its id is "player".
    void BindPlayer(std::string_view playerName, std::string_view meta, bool selected, Callback clicked);
    /// The fellow as the codex lists it: greyed, with what opens it, until it is collected. For the codex's own cards.
    void BindCodexEntry(const FellowConfig& config, bool collected, Callback clicked);
    /// Hides the card.
    void Clear();
    const CompanionCardParts& Parts() const { return parts; }

    /// The fellow's own portrait, or else that of its type.
    static const Sprite* LoadPortrait(const FellowConfig& config);
    static const Sprite* LoadPortrait(std::string_view id, std::string_view type);
    static std::string_view PortraitName(std::string_view type);

    /// An empty `skin` is the player's present one. `fallback` names a picture under "Art/".
    static const Sprite* LoadPlayerPortrait(std::string_view skin = {}, std::string_view fallback = "IconSword");
    static const Sprite* LoadPlayerMeditationPortrait(std::string_view skin = {},
                                                      std::string_view fallback = "IconSword");
    static const Sprite* LoadPlayerAvatar(std::string_view skin = {}, std::string_view fallback = "IconSword");

    /// The name cut to that many characters, the last of them "…"; "主角" for a blank one.
    static std::string DisplayPlayerName(std::string_view value, int maxVisibleCharacters);
    /// "异人" for "同行" and "契灵".
    static std::string DisplayType(std::string_view type);
    /// Made for dark surfaces.
    static Color QualityColor(std::string_view quality);
    /// The same hue, dark enough to write on paper.
    static Color QualityInk(std::string_view quality);
    static Color TypeColor(std::string_view type);

private:
    void Show(std::string_view id, std::string_view name, std::string_view quality, bool selected, Callback clicked);

    CompanionCardParts parts;
    std::string fellowId;
    Callback onClick;
};

/// "★★★☆☆☆☆☆".
std::string StarLine(int stars);
/// The picture of 金, 木, 水, 火, 土 or 雷; null for any other.
const Sprite* ElementIcon(std::string_view element);
