/*
 * Connects the cloud window's widgets to the cloud client. Clicks become requests to the client,
 * and the results come back through its two events, which redraw the status line or the list. The
 * chosen tab is the shared state: it picks the page, the board to request, the answers to accept
 * and the way a score is written. Actions that would replace existing progress pass through a
 * confirmation dialog first.
 */
#include "platform/cloud/mini_game_cloud_window.h"

#include "base/text.h"
#include "platform/cloud/cloud_progress.h"
#include "platform/cloud/mini_game_cloud_client.h"
#include "ui/kit/buttons.h"
#include "ui/kit/windows.h"
#include "ui/shell/common_confirm_window.h"
#include "ui/shell/game_screen.h"
#include "ui/shell/missing_widget.h"

namespace {

void WriteRow(const RankRowView& row, std::string_view rank, std::string_view name, std::string_view score) {
    row.rank->SetText(rank);
    row.name->SetText(name);
    row.score->SetText(score);
}

}  // namespace

MiniGameCloudWindow& MiniGameCloudWindow::Build(Node& canvas, MiniGameCloudClient& client) {
    Node& root = canvas.AddChild("云存档窗口");
    return root.Add<MiniGameCloudWindow>(BuildMiniGameCloud(root), client);
}

void MiniGameCloudWindow::OpenGlobal(bool cloudFirst) {
    auto* window = Scene::Current().First<MiniGameCloudWindow>();
    // With no such window in the scene, the player gets the toast and nothing opens.
    if (MissingWidget::PresentOrToast(window, "云存档窗口尚未生成到场景中")) window->Open(cloudFirst);
}

MiniGameCloudWindow::MiniGameCloudWindow(MiniGameCloudView view, MiniGameCloudClient& client)
    : view(std::move(view)), client(client) {}

void MiniGameCloudWindow::OnCreate() {
    // The tab value is captured by copy, because the loop variable is gone by the time a click
    // arrives.
    for (const Tab each : {kPower, kRealm, kCloud}) view.tabs[each]->OnClick([this, each] { OpenTab(each); });
    view.refreshButton->OnClick([this] { client->RequestLeaderboard(BoardKind()); });
    view.uploadButton->OnClick([this] { Upload(); });
    view.downloadButton->OnClick([this] { Download(); });
    view.closeButton->OnClick([this] { SetActive(false); });
    Listen(client->StatusChanged, [this] { ShowStatus(); });
    Listen(client->LeaderboardReceived, [this](const CloudLeaderboardResponse& board) { ShowBoard(board); });
}

void MiniGameCloudWindow::Open(bool cloudFirst) {
    kit::Open(*this);
    // The events report only later changes, so the labels are first set from the client's present
    // state.
    ShowStatus();
    OpenTab(cloudFirst ? kCloud : kPower);
}

void MiniGameCloudWindow::OpenTab(Tab chosen) {
    // Set first, since BoardKind and the lines below read it.
    tab = chosen;
    kit::SelectOnly(view.tabs, tab);
    view.leaderboardPage->SetActive(tab != kCloud);
    view.cloudPage->SetActive(tab == kCloud);
    if (tab == kCloud) return client->RefreshCloudInfo();
    // The other board's rows must not stand under this one's heading.
    view.scoreHeader->SetText(tab == kPower ? "阵容战力" : "境界");
    view.selfText->SetText("");
    // Clearing comes before the request, so an answer delivered during the call would not be wiped
    // again.
    ShowRowCount(0);
    client->RequestLeaderboard(BoardKind());
}

std::string_view MiniGameCloudWindow::BoardKind() const {
    return tab == kRealm ? MiniGameCloudClient::kRealmBoard : MiniGameCloudClient::kPowerBoard;
}

void MiniGameCloudWindow::ShowStatus() {
    view.statusText->SetText(client->Status());
    view.uploadButton->SetLabel(client->HasConflict() ? "用本地进度覆盖云端" : "上传本地存档");
    view.downloadButton->SetLabel(client->HasConflict() ? "下载云端（推荐）" : "下载云端存档");
}

void MiniGameCloudWindow::ShowBoard(const CloudLeaderboardResponse& board) {
    // An answer may arrive after the player has changed tabs. If realm was chosen while the power
    // board was on its way, "power" differs from "realm" and the answer is dropped.
    if (tab == kCloud || board.kind != BoardKind()) return;
    const size_t shown = std::min(board.entries.size(), view.rankRows.size());
    // An empty board is still an answer, so its message takes the first row instead of the cover
    // for a missing board.
    if (shown == 0) WriteRow(view.rankRows.front(), "—", "当前暂无符合条件的玩家", "稍后再试");
    for (size_t i = 0; i < shown; ++i) {
        const CloudLeaderboardEntry& entry = board.entries[i];
        const std::string name = IsBlank(entry.displayName) ? "无名" : entry.displayName;
        WriteRow(view.rankRows[i], std::to_string(entry.rank), entry.isSelf ? name + "（我）" : name, Score(entry));
    }
    // 80 entries give 50 rows and 3 give 3, while 0 gives 1, which keeps the message row visible.
    ShowRowCount(std::max<size_t>(shown, 1));
    view.selfText->SetText(board.self ? fmt::format("我的排名：第{}名    {}{}", board.self->rank,
                                                    tab == kPower ? "阵容战力 " : "", Score(*board.self))
                                      : "我的排名：暂未上榜（连续3天未活跃或数据正在复核）");
}

// Rows are switched on and off, not created. Hidden rows keep their old text, so a caller must
// write the first `count` rows before showing them.
void MiniGameCloudWindow::ShowRowCount(size_t count) {
    for (size_t i = 0; i < view.rankRows.size(); ++i) view.rankRows[i].row->SetActive(i < count);
    view.noBoard->SetActive(count == 0);
    view.rankScroll->ScrollToTop();
}

std::string MiniGameCloudWindow::Score(const CloudLeaderboardEntry& entry) const {
    // Reached only from ShowBoard, which has already turned away the cloud tab, so anything but
    // power means realm here.
    return tab == kPower ? std::to_string(entry.power)
                         : CloudProgress::RealmLabel(Game::Configs(), entry.realmIndex, entry.realmStage);
}

// Without a conflict the upload starts at once. With one, the player must confirm twice, here and
// in ConfirmOverwrite, before the cloud copy is overwritten.
void MiniGameCloudWindow::Upload() {
    if (!client->HasConflict()) return client->UploadNow();
    auto* dialog = CommonConfirmWindow::Find();
    if (!MissingWidget::PresentOrToast(dialog, "确认窗口尚未准备好，已取消覆盖云档")) return;
    dialog->Show("发现云存档冲突",
                 client->SaveComparisonText() + "\n建议优先下载云端进度。只有确定本机进度正确时才继续覆盖。",
                 "继续覆盖", "取消", [this] { ConfirmOverwrite(); });
}

void MiniGameCloudWindow::ConfirmOverwrite() {
    // The conflict may have ended while the first dialog stood open; then there is nothing left to
    // force.
    if (!client->HasConflict()) return;
    CommonConfirmWindow::Find()->Show("最后确认覆盖云端",
                                      "确认后，云端当前进度会被本机进度替换。该操作不能通过普通按钮撤销。",
                                      "确认覆盖云端", "返回", [this] { client->ForceOverwriteNow(); });
}

void MiniGameCloudWindow::Download() {
    // With no cloud save read there is nothing to compare or confirm, so the client gets the call
    // directly.
    if (!client->HasCloudSave()) return client->DownloadNow();
    auto* dialog = CommonConfirmWindow::Find();
    if (!MissingWidget::PresentOrToast(dialog, "确认窗口尚未准备好，已取消下载云档")) return;
    dialog->Show("下载云端存档", client->SaveComparisonText() + "\n下载后将以云端进度继续，本机当前存档会先自动备份。",
                 "下载云端", "取消", [this] { client->DownloadNow(); });
}
