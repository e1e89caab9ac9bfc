#pragma once

#include "companions/screens/fellow_widgets.h"

/// One of the fellows whom the pool shows off.
struct FeaturedFellowView {
    Ref<Button> button;
    FramedPortrait picture;
    Ref<Text> name;
    Ref<Text> tag;

    /// An empty `tagText` hides the tag.
    void Show(const FellowConfig& config, std::string_view tagText) const;
};

struct DrawOfferView {
    int count = 0;
    Ref<Button> button;
    Ref<Text> costText;
};

struct RecruitmentView {
    Ref<Text> currencyText;
    Ref<Text> pityText;
    std::vector<FeaturedFellowView> featured;
    Ref<Text> featuredLine;
    Ref<Button> codexButton;
    Ref<Button> poolButton;
    Ref<Button> disclosureButton;
    Ref<Node> noResults;
    std::vector<FramedPortrait> resultPortraits;
    kit::LongText result;
    std::vector<DrawOfferView> offers;
};

RecruitmentView BuildRecruitment(Node& page);

/// A window with nothing but a long text. Its close button needs no binding.
struct TextPopupView {
    Ref<Node> root;
    kit::LongText body;

    void Open(std::string_view value) const;
};

TextPopupView BuildTextPopup(Node& root, std::string_view title);

/// The pool's summary, under the faces of the day's recommended fellows.
struct PoolPopupView : TextPopupView {
    std::vector<FeaturedFellowView> recommended;
};

PoolPopupView BuildPoolPopup(Node& root);
