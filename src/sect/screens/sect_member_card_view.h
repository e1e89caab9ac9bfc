#pragma once

#include "sect/rules/sect_members.h"
#include "sect/screens/sect_screen.h"

/// A member's card in the roster and in the selector.
class SectMemberCardView final : public Component {
public:
    using Callback = std::function<void(const std::string& kind, const std::string& id)>;
    static constexpr int kPerPage = 8;

    /// Adds a page of cards, `prefix` + "0" to "7", in two rows between those heights of `parent`.
    static std::vector<Ref<SectMemberCardView>> BuildPage(Node& parent, std::string_view prefix, float minY,
                                                          float maxY);

    /// Null hides the card.
    void Bind(const SectMemberView* member, bool selected, Callback clicked, bool showStars);
    void ShowMissionChance(int percent);

    /// Six hex digits for the first quality that `detail` names.
    static std::string QualityHex(std::string_view detail);
    static const Sprite* Portrait(const SectMemberView& member);
    /// Of 0 everyone, 1 fellows, 2 disciples.
    static std::vector<SectMemberView> MembersOf(int category);

private:
    void Dress();

    Ref<Image> portrait, qualityBar;
    Ref<Text> nameText, metaText, statusText;
    std::string memberKind, memberId;
    Callback onClick;
};
