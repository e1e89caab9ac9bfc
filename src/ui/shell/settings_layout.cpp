/*
 * Builds the settings window as a scrolling column of cards and returns references to its
 * controls. The cards appear in the order of the AddCard calls. It sets no click handlers and
 * leaves the option values blank: SettingsWindow does both with the returned view.
 */
#include "ui/shell/settings_layout.h"

#include "ui/kit/kit.h"

namespace {

constexpr float kRowHeight = 80;
constexpr int kLongestCode = 32;

Node& AddCard(Node& content, std::string_view name, std::string_view title) {
    Node& card = kit::Card(content.AddChild(name));
    card.Add<ColumnLayout>(8, Insets{26, 22, 26, 18});
    kit::SectionHeader(card.AddChild("Header"), title);
    return card;
}

// One name yields three nodes: "Speed" gives "SpeedRow", "SpeedValue" and the button "Speed". The
// value text is inset by 88 on the left, past the icon that ends at 70, and by 200 on the right,
// which leaves 10 between it and the 190 wide button.
OptionView AddOption(Node& card, const std::string& name, std::string_view picture) {
    Node& row = card.AddChild(name + "Row").SetHeight(kRowHeight);
    kit::Icon(row.AddChild("Icon").PlaceAt(Anchor::Left, {6, 0}, {64, 64}), picture);
    return {.value = kit::Label(row.AddChild(name + "Value").Fill({.left = 88, .right = 200}), "", 35, kit::kInk,
                                Align::Left),
            .button = kit::SmallButton(row.AddChild(name).PlaceAt(Anchor::Right, {}, {190, 72}), "切换")};
}

// Returns the row itself, so the caller adds the two buttons to it and the layout shares out the
// width.
Node& AddButtonPair(Node& card) {
    return card.AddChild("Buttons").SetHeight(92).Add<RowLayout>(StackOptions{.spacing = 24, .equal = true});
}

}  // namespace

SettingsView BuildSettingsWindow(Node& root) {
    const auto window = kit::Window(root, "设置", {960, 1440});
    Node& content = kit::ScrollColumn(window.body->AddChild("Scroll"), 16, {}).Content();

    Node& options = AddCard(content, "OptionCard", "游戏选项");
    // The members not named here start unset and are assigned below. All of them must be filled
    // before the return, because SettingsWindow::Bind uses every one.
    SettingsView view{.speed = AddOption(options, "Speed", "Icons/speed"),
                      .music = AddOption(options, "Music", "Icons/music"),
                      .sound = AddOption(options, "Sound", "Icons/sound"),
                      .redDots = AddOption(options, "RedDots", "Icons/notice"),
                      .summonFlip = AddOption(options, "SummonFlip", "Icons/token"),
                      .close = window.close};

    Node& redeem = AddCard(content, "RedeemCard", "礼包兑换");
    kit::Caption(redeem.AddChild("RedeemHint").SetHeight(40), "在此输入兑换码，每个兑换码限用一次");
    Node& entry = redeem.AddChild("Entry").SetHeight(84);
    // The right inset of 206 is the button's width of 190 plus a gap of 16, so the two have to
    // change together.
    view.redeemCodeInput =
        kit::Input(entry.AddChild("CodeInput").Fill({.right = 206}), "请输入兑换码").SetCharacterLimit(kLongestCode);
    view.redeemButton = kit::PrimaryButton(entry.AddChild("Redeem").DockRight(190), "确认");

    Node& saves = AddButtonPair(AddCard(content, "SaveAndDiagnosticCard", "存档与诊断"));
    saves.AddChild("SaveMigrationHost");
    saves.AddChild("OfflineDiagnosticHost");

    Node& support = AddButtonPair(AddCard(content, "SupportCard", "帮助与支持"));
    view.complianceButton = kit::SecondaryButton(support.AddChild("Compliance"), "隐私与合规");
    view.bugReportButton = kit::SecondaryButton(support.AddChild("BugReport"), "问题反馈");
    return view;
}
