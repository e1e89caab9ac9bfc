#pragma once

#include "sect/screens/sect_screen.h"

/// The announced events and rival plans, each with the response that fits it.
class SectResponsePopup final : public GameScreen {
public:
    struct Target {
        std::string kind, id, responseType, nodeId;
    };

    static SectResponsePopup& Build(Node& sectRoot);
    /// Events first, then the intents that can be answered.
    static std::vector<Target> ResponseTargets();

    void Open();
    void Refresh() override;

private:
    struct Card {
        Ref<Node> node;
        Ref<Image> picture;
        Ref<Text> target, detail, cost;
        Ref<Button> respond;
    };

    static void RefreshCard(const Card& card, const Target& target);
    /// Kept drawn in the first card, so the popup never opens on an empty frame.
    static void ShowNothingPending(const Card& card);
    void CommitWorldResponse(int index);

    std::vector<Card> cards;
};
