/*
 * Declares a screen that shows member cards by category and page, and below them a separate row of
 * candidate panels. Show takes category and page together, while candidates are built and
 * refreshed one index at a time.
 */
#pragma once

#include "sect/screens/sect_member_card_view.h"

/// The roster, and below it those who ask to join.
class SectMembersPage final : public GameScreen {
public:
    static SectMembersPage& Build(Node& page);

    void Refresh() override;

private:
    struct Candidate {
        Ref<Image> portrait;
        Ref<Text> text, cost;
        Ref<Button> recruit, detail;
    };

    void BuildCandidate(Node& panel, int index);
    void Show(int newCategory, int newPage);
    void RefreshCandidate(int index);

    std::vector<Ref<Button>> categories;
    std::vector<Ref<SectMemberCardView>> cards;
    Ref<Node> emptyNotice;
    kit::Pager pager;
    Ref<Text> recruitSummaryText;
    std::vector<Candidate> candidates;
    int category = 0;
    int page = 0;
};
