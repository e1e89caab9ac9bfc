#pragma once

#include "core/rewards/offline_reward_service.h"
#include "core/screens/offline_reward_layout.h"
#include "ui/shell/game_screen.h"

/// Where the two pools of time away are claimed. Closing it loses nothing. Its own node stays shown, to hear of new
/// rewards; behind the start-up gate it is hidden with the rest, so it opens no sooner than the login.
class OfflineRewardPopup final : public GameScreen {
public:
    static OfflineRewardPopup& Build(Node& canvas);

    explicit OfflineRewardPopup(OfflineRewardView view) : view(view) {}

    /// With nothing to claim it only says so.
    void Show();
    void Hide() { view.windowRoot->SetActive(false); }
    void Refresh() override;

private:
    void Bind() override;
    void OnStart() override { OnOfflineAvailable(); }
    void OnOfflineAvailable();
    void ClaimBase();
    void ClaimVideo();
    void Announce(std::string_view kind);

    OfflineRewardView view;
    OfflineRewardGrant grant;
};
