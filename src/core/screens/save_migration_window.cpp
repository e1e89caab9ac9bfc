/*
 * Exports the current save as segments to copy one by one, and imports one from segments or a
 * whole code. Pasted segments gather in `received` until Assemble can join them; a whole code sits
 * in the input field. ValidateCode previews either and remembers its fingerprint, and
 * ConfirmImport reads the code again and imports it only if the fingerprint still matches. Changes
 * to the code withdraw that approval. A successful import locks the buttons and reloads the scene.
 */
#include "core/screens/save_migration_window.h"

#include "base/host.h"
#include "base/text.h"
#include "companions/rules/companion_service.h"
#include "core/root/game_bootstrap.h"
#include "core/save/save_migration_service.h"
#include "core/screens/settings_entry.h"
#include "growth/rules/realm_progression_service.h"
#include "platform/gate/platform_compliance.h"
#include "ui/kit/windows.h"
#include "ui/shell/game_screen.h"
#include "ui/shell/toast_ui.h"

using PlatformCompliance::ChannelAccountDisplayName;
using PlatformCompliance::FormerSaveBindingId;
using PlatformCompliance::TryGetSaveBindingId;

namespace {

constexpr float kToastSeconds = 3;

std::string LoginNeeded() { return fmt::format("请先完成{}认证", ChannelAccountDisplayName()); }

std::string RealmText(const GameState& state) {
    // The index may come from an imported code, so it is checked before it is used to look up a
    // realm.
    if (state.realmIndex < 0 || state.realmIndex >= std::ssize(Game::Configs().Realms)) return "未知境界";
    return fmt::format("{} · {}", Game::Configs().Realm(state.realmIndex).name,
                       RealmProgressionService::StageName(state.realmIndex, state.realmStage));
}

std::string BuildPreview(const SaveMigrationService::Preview& preview) {
    // A creation time of 0 is shown as unknown and not as a date in 1970.
    const std::string created =
        preview.createdUtc == 0 ? "未知" : FormatTime(ToChinaTime(preview.createdUtc), "yyyy-MM-dd HH:mm");
    return fmt::format(
        "即将导入的存档\n角色：{}    境界：{}\n战力：{}    生成时间：{}\n校验编号：{}\n"
        "确认后将覆盖当前进度，原存档会先自动备份。",
        preview.state.playerName, RealmText(preview.state),
        CompanionService::FormationPower(preview.state, Game::Configs()), created, preview.codeFingerprint);
}

}  // namespace

SaveMigrationWindow& SaveMigrationWindow::Build(Node& canvas) {
    Node& root = canvas.AddChild("存档迁移窗口");
    auto& window = root.Add<SaveMigrationWindow>(BuildSaveMigration(root));
    // The entry keeps a reference to the window, so the window has to live as long as the entry
    // does.
    AddSettingsEntry(canvas, "SaveMigration", "存档迁移", "[存档迁移] 设置窗口尚未生成，无法补充迁移入口",
                     [&window] { window.Open(); });
    return window;
}

void SaveMigrationWindow::OnCreate() {
    Bind(*view.copyButton, &SaveMigrationWindow::CopyCode);
    Bind(*view.pasteButton, &SaveMigrationWindow::PasteCode);
    Bind(*view.validateButton, &SaveMigrationWindow::ValidateCode);
    Bind(*view.confirmButton, &SaveMigrationWindow::ConfirmImport);
    for (Button* close : view.closeButtons) Bind(*close, &SaveMigrationWindow::Close);
    view.codeInput->OnChange([this](const std::string&) { OnCodeChanged(); });
}

void SaveMigrationWindow::Bind(Button& button, void (SaveMigrationWindow::*action)()) {
    button.OnClick([this, action] {
        // Checked at each click, so once an import has succeeded no button acts while the reload
        // is on its way.
        if (!importing) (this->*action)();
    });
}

void SaveMigrationWindow::Open() {
    if (IsActive()) return;
    // Reopening always asks for a new validation, but this method leaves the segments already
    // received and the input field as they are.
    SetValidated(std::nullopt);
    view.previewText->SetText("尚未校验迁移码");
    view.statusText->SetText(TryGetSaveBindingId()
                                 ? fmt::format("当前{}已就绪，可生成或导入迁移码。", ChannelAccountDisplayName())
                                 : fmt::format("请先完成{}登录，再使用存档迁移。", ChannelAccountDisplayName()));
    kit::Open(*this);
}

void SaveMigrationWindow::CopyCode() {
    const auto binding = TryGetSaveBindingId();
    if (!binding) return Show(LoginNeeded());
    // Later presses go on through the same set. A code made anew for each press could carry
    // another batch id, and the receiver starts over when that changes.
    if (exportSegments.empty()) {
        if (const Outcome generated = GenerateSegments(*binding); !generated) return Show(generated.message);
    }
    const size_t count = exportSegments.size();
    Host::Get().SetClipboard(exportSegments[exportSegmentIndex]);
    Show(fmt::format("第 {}/{} 段已复制，请发送后返回复制下一段", exportSegmentIndex + 1, count));
    // Wraps round after the last segment: with 3 segments the index goes 0, 1, 2, 0, and the label
    // then offers the first again.
    exportSegmentIndex = (exportSegmentIndex + 1) % count;
    view.copyButton->SetLabel(
        exportSegmentIndex == 0 ? "重新复制第1段" : fmt::format("复制下一段（{}/{}）", exportSegmentIndex + 1, count));
    view.previewText->SetText(
        fmt::format("本机存档已生成分段迁移码\n角色：{}    共 {} 段\n各段可分开发送，接收端支持乱序粘贴。",
                    Game::State().playerName, count));
}

Outcome SaveMigrationWindow::GenerateSegments(std::string_view binding) {
    // Saves first, then builds the code from the live state.
    Game::Root().SaveNow();
    const auto code = SaveMigrationService::TryCreate(Game::State(), binding);
    if (!code) return Failure(code.message);
    auto segments = SaveMigrationService::TrySplit(*code.value);
    if (!segments) return Failure(segments.message);
    // Assigned only after both steps have succeeded, so a failure leaves the list empty and the
    // next press tries again.
    exportSegments = std::move(*segments.value);
    return Success();
}

void SaveMigrationWindow::PasteCode() {
    const std::string text = Trim(Host::Get().Clipboard());
    if (text.empty()) return Show("剪贴板中没有迁移码");
    const auto segment = SaveMigrationService::TryParseSegment(text);
    if (segment) return Receive(*segment.value);
    // Text that is marked as a segment but does not parse gets the segment's own error, and is not
    // taken for a whole code.
    if (text.starts_with(SaveMigrationService::kSegmentPrefix)) return Show(segment.message);
    // Segments held from before must go, or an assembled code among them would be validated in
    // place of this text.
    received = {};
    WriteInput(text);
    Show("已粘贴完整迁移码，请点击“校验并预览”");
    // What the preview said of the segments, or of the code before, is not true of this one.
    view.previewText->SetText("尚未校验迁移码");
}

void SaveMigrationWindow::Receive(const SaveMigrationService::SegmentInfo& segment) {
    const auto total = static_cast<size_t>(segment.total);
    // A segment of another batch, or with another total, starts a new collection, because segments
    // of different codes cannot be joined.
    if (segment.batchId != received.id || total != received.total) received = {.id = segment.batchId, .total = total};
    // A repeated index replaces the text held and does not raise the count. Of 3 segments, pasting
    // 3, 1, 1 stands at 2/3, and pasting 2 then completes the set.
    const bool isNew = received.segments.insert_or_assign(segment.index, segment.normalized).second;
    // The joined code may no longer match the segments, so it is dropped until Assemble builds it
    // again.
    received.assembledCode.clear();
    // Relies on setting the text not raising the change callback, since OnCodeChanged would
    // discard the segment just stored.
    WriteInput("");
    if (received.segments.size() == total) return Assemble();

    const auto progress = fmt::format("{}/{} 段", received.segments.size(), total);
    Show(isNew ? fmt::format("已接收第 {} 段，当前 {}", segment.index, progress)
               : "该分段已经粘贴过，当前 " + progress);
    view.previewText->SetText(fmt::format("正在接收分段迁移码\n已收集 {}，可按任意顺序继续粘贴。", progress));
}

std::vector<std::string> SaveMigrationWindow::HeldSegments() const {
    std::vector<std::string> segments;
    for (const auto& [index, text] : received.segments) segments.push_back(text);
    return segments;
}

void SaveMigrationWindow::Assemble() {
    auto code = SaveMigrationService::TryCombine(HeldSegments());
    // On failure the segments are kept and `assembledCode` stays empty, so ValidateCode can report
    // the problem again.
    if (!code) {
        Show(code.message);
        // Every segment is in, so the count of those collected would read as if one were still to come.
        view.previewText->SetText(fmt::format(
            "已收集 {0}/{0} 段，但未能拼合成完整的迁移码\n请在旧设备重新逐段复制后粘贴\n当前存档不会被修改。",
            received.total));
        return;
    }
    received.assembledCode = std::move(*code.value);
    Show(code.message + "，请点击“校验并预览”");
    view.previewText->SetText(fmt::format("迁移码已收齐：{0}/{0} 段\n请继续进行账号校验和存档预览。", received.total));
}

// An edit by hand turns the field into the source of the code, so the collected segments and the
// approval are both dropped.
void SaveMigrationWindow::OnCodeChanged() {
    received = {};
    SetValidated(std::nullopt);
    view.previewText->SetText("迁移码已变化，请重新校验。");
}

void SaveMigrationWindow::ValidateCode() {
    const auto binding = TryGetSaveBindingId();
    if (!binding) return Show(LoginNeeded());
    // Segments that make no code are either not all there or do not fit together, and the combination says which.
    if (!received.segments.empty() && CodeForValidation().empty()) {
        // With the full count held, joining is tried again, which also rewrites the preview;
        // otherwise only the message is wanted.
        if (received.segments.size() == received.total) return Assemble();
        return Show(SaveMigrationService::TryCombine(HeldSegments()).message);
    }
    const auto preview = SaveMigrationService::TryRead(CodeForValidation(), *binding, FormerSaveBindingId());
    // Only the fingerprint is kept, not the decoded state, because ConfirmImport decodes the code
    // again.
    SetValidated(preview ? std::optional(preview.value->codeFingerprint) : std::nullopt);
    Show(preview.message);
    view.previewText->SetText(preview ? BuildPreview(*preview.value) : "迁移码校验失败，不会修改当前存档。");
}

void SaveMigrationWindow::ConfirmImport() {
    if (!validatedFingerprint) return;
    const auto binding = TryGetSaveBindingId();
    if (!binding) return Show(ChannelAccountDisplayName() + "登录状态已失效，请重新登录");
    // The login or the code may have changed since the preview, so both are read afresh.
    auto preview = SaveMigrationService::TryRead(CodeForValidation(), *binding, FormerSaveBindingId());
    const bool unchanged = preview && preview.value->codeFingerprint == validatedFingerprint;
    // The approval is used up whatever follows, so another attempt after a failure has to be
    // validated first.
    SetValidated(std::nullopt);
    if (!unchanged) return Show(preview ? "迁移码发生变化，请重新校验" : preview.message);

    // The state is moved out of the preview, so the fingerprint has to be compared before this.
    const Outcome imported = Game::Root().ImportMigratedState(std::move(preview.value->state));
    if (!imported) return Show(imported.message);
    // Set only on success; after a failed import the buttons must keep working.
    importing = true;
    Show(imported.message + "，正在重新载入游戏");
    // Scheduled instead of called directly, so this click handler can finish before the scene that
    // holds the window is reloaded.
    After(0, [] { Scene::Current().Reload(); });
}

void SaveMigrationWindow::WriteInput(std::string_view text) {
    // Writing the field from code withdraws the approval here and does not depend on the change
    // callback.
    SetValidated(std::nullopt);
    view.codeInput->SetText(text).EndEditing();
}

// An assembled code takes precedence; the field was emptied when its segments came in.
const std::string& SaveMigrationWindow::CodeForValidation() const {
    return received.assembledCode.empty() ? view.codeInput->GetText() : received.assembledCode;
}

// The one place that sets the fingerprint, so the confirm button is enabled exactly when there is
// one.
void SaveMigrationWindow::SetValidated(std::optional<std::string> fingerprint) {
    validatedFingerprint = std::move(fingerprint);
    view.confirmButton->SetInteractable(validatedFingerprint.has_value());
}

void SaveMigrationWindow::Show(std::string_view message) {
    view.statusText->SetText(message);
    Toast(message, kToastSeconds);
}
