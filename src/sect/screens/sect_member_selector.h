#pragma once

#include "sect/screens/sect_member_card_view.h"

/// Lists the members who are free for a new duty and hands the chosen one to the page that asked.
class SectMemberSelector final : public GameScreen {
public:
    struct Request {
        std::string title;
        SectMemberCardView::Callback chosen;
        std::string hint = {};                       ///< Empty: no hint line.
        const SectMissionConfig* mission = nullptr;  ///< Its chance of success is shown in place of stars.
        bool offersLeader = false;
        bool selectsMember = true;  ///< The chosen one also becomes the sect's selected member.
    };

    static SectMemberSelector& Build(Node& sectRoot);

    void Open(Request value);
    void Refresh() override;

private:
    std::vector<SectMemberView> FreeMembers() const;
    void Show(int newCategory, int newPage);
    void ChooseMember(const std::string& kind, const std::string& id);

    Ref<Text> title, hint, emptyMessage;
    Ref<Node> empty;
    std::vector<Ref<Button>> categories;
    std::vector<Ref<SectMemberCardView>> cards;
    kit::Pager pager;
    Request request;
    int category = 0;
    int page = 0;
};
