#pragma once

#include <string>
#include <string_view>

#include "platform/cloud/mini_game_cloud_layout.h"

class MiniGameCloudClient;
struct CloudLeaderboardEntry;
struct CloudLeaderboardResponse;

/// The two leaderboards and the cloud save. Whatever replaces progress asks first. While the cloud is switched off, no
/// control of the game opens this window.
class MiniGameCloudWindow final : public Behaviour {
public:
    static MiniGameCloudWindow& Build(Node& canvas, MiniGameCloudClient& client);
    /// Opens the scene's window on the cloud save, or else on the power board.
    static void OpenGlobal(bool cloudFirst);

    MiniGameCloudWindow(MiniGameCloudView view, MiniGameCloudClient& client);

    void Open(bool cloudFirst);

private:
    enum Tab { kPower, kRealm, kCloud };

    void OnCreate() override;
    void OpenTab(Tab chosen);
    std::string_view BoardKind() const;
    void ShowStatus();

    void ShowBoard(const CloudLeaderboardResponse& board);
    void ShowRowCount(size_t count);
    std::string Score(const CloudLeaderboardEntry& entry) const;

    void Upload();
    void ConfirmOverwrite();
    void Download();

    MiniGameCloudView view;
    Ref<MiniGameCloudClient> client;
    Tab tab = kPower;
};
