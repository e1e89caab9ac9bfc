/*
 * Builds the window for moving a save between devices: a status line, a step for sending, a step
 * for receiving, a preview, and the row with the final answer. The column stacks its children, so
 * the order of the calls is the order on screen. The view returned carries no handlers; the window
 * class attaches them and decides when confirming is possible.
 */
#include "core/screens/save_migration_layout.h"

#include "base/text.h"
#include "core/save/save_migration_service.h"
#include "core/save/store_channel.h"
#include "ui/kit/kit.h"

namespace {

// Room for the longest code together with its prefix; a tighter limit would cut off a valid code
// typed or pasted into the field.
constexpr int kLongestInput = SaveMigrationService::kCodePrefix.size() + SaveMigrationService::kLongestCode;

Node& AddStep(Node& body, std::string_view name, std::string_view title) {
    Node& card = kit::Card(body.AddChild(name));
    card.Add<ColumnLayout>(12, Insets{26, 24, 26, 18});
    kit::SectionHeader(card.AddChild("Header"), title);
    return card;
}

// Returns the row itself, so the caller adds buttons straight to it and they share its width
// equally.
Node& AddButtonRow(Node& parent, float height) {
    return parent.AddChild("Buttons").SetHeight(height).Add<RowLayout>(StackOptions{.spacing = 24, .equal = true});
}

}  // namespace

SaveMigrationView BuildSaveMigration(Node& root) {
    const auto window = kit::Window(root, "存档迁移", {960, 1440}, "存档迁移");
    Node& body = window.body->Add<ColumnLayout>(kit::kGap);
    kit::Body(body.AddChild("Description").SetHeight(88),
              fmt::format("迁移码仅限同一{}使用。请在旧设备复制，在新设备粘贴并校验。",
                          PlatformCompliance::ChannelAccountDisplayName()),
              Align::Center);

    SaveMigrationView view;
    view.statusText = kit::Label(body.AddChild("Status").SetHeight(76), "", 30, kit::kGoldInk);

    Node& sending = AddStep(body, "Send", "旧设备 · 迁出");
    view.copyButton = kit::SecondaryButton(sending.AddChild("CopyCode").SetHeight(92), "生成并复制第1段");

    Node& receiving = AddStep(body, "Receive", "新设备 · 迁入");
    view.codeInput = kit::Input(receiving.AddChild("MigrationCode").SetHeight(170), "在此输入或粘贴迁移码")
                         .SetMultiLine()
                         .SetCharacterLimit(kLongestInput);
    Node& steps = AddButtonRow(receiving, 92);
    view.pasteButton = kit::SecondaryButton(steps.AddChild("PasteCode"), "粘贴当前分段");
    view.validateButton = kit::SecondaryButton(steps.AddChild("ValidateCode"), "校验并预览");

    // Takes the height left over by the rows above and below.
    Node& well = kit::Well(body.AddChild("Well").SetFlex(1));
    kit::Icon(well.AddChild("Scroll").PlaceAt(Anchor::Left, {20, 0}, {130, 130}), "Art/IconScroll");
    // The preview contains a player name read from the imported code, so markup is off and tags in
    // it stay plain text.
    view.previewText =
        kit::Label(well.AddChild("Preview").Fill({170, 20, 20, 20}), "", 30, kit::kInk, Align::Left).SetMarkup(false);

    Node& answers = AddButtonRow(body, kit::kButtonHeight);
    // The corner button and the labelled one are kept together, as both do the same thing.
    view.closeButtons = {window.close, kit::SecondaryButton(answers.AddChild("Close"), "取消")};
    view.confirmButton = kit::PrimaryButton(answers.AddChild("ConfirmImport"), "确认覆盖存档");
    return view;
}
