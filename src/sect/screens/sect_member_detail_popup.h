#pragma once

#include "sect/rules/sect_members.h"
#include "sect/screens/sect_screen.h"

/// Everything about one member, or about one candidate.
class SectMemberDetailPopup final : public GameScreen {
public:
    static SectMemberDetailPopup& Build(Node& sectRoot);

    /// Also makes that member the sect's selected one.
    void OpenMember(const std::string& kind, const std::string& id);
    void OpenCandidate(int index);
    void Refresh() override;

private:
    void ShowMember(const SectMemberView& member);
    void ShowCandidate(const SectDiscipleState& candidate);

    Ref<Image> portrait;
    Ref<Text> identity, combat, status, position;
    Ref<Button> train, life;
    std::string candidateId;  ///< Empty while a member is shown.
};
