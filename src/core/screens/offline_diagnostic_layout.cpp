/*
 * Builds the window's nodes from top to bottom and returns handles to the parts that change or get
 * clicked; the handlers are attached by the module.
 */
#include "core/screens/offline_diagnostic_layout.h"

#include "ui/kit/kit.h"

OfflineDiagnosticView BuildOfflineDiagnostic(Node& root) {
    const auto window = kit::Window(root, "离线收益诊断", {960, 1520});
    Node& body = window.body->Add<ColumnLayout>(kit::kGap);
    kit::Body(body.AddChild("Description"),
              "本页只读展示你本机的离线收益相关状态，用于定位“离线没经验/没收益”的原因。"
              "请点“复制诊断”后发给官方客服。");

    // The flexible height gives the report whatever room the fixed rows leave.
    Node& well = kit::Well(body.AddChild("LogViewport").SetFlex(1));
    OfflineDiagnosticView view{.log = kit::ScrollingBody(well.AddChild("LogContent").Fill(Insets::All(22))),
                               .statusText = kit::Label(body.AddChild("Status").SetHeight(44), "", 28, kit::kGoldInk)};
    // With markup off, any tags in a report appear as plain characters.
    view.log.text->SetMarkup(false).ClearBestFit().SetFontSize(kit::kCaptionSize);
    // Stands only until the first report replaces it.
    view.log.Show("（点下方“离线收益诊断”按钮所在的设置入口打开本页后，此处显示诊断内容）");

    Node& buttons = body.AddChild("Buttons").SetHeight(kit::kButtonHeight);
    buttons.Add<RowLayout>(StackOptions{.spacing = 24, .equal = true});
    view.copyButton = kit::PrimaryButton(buttons.AddChild("CopyLog"), "复制诊断");
    view.closeButtons = {window.close, kit::SecondaryButton(buttons.AddChild("Close"), "关闭")};
    return view;
}
