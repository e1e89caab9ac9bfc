/*
 * Collects ad failures as text records and shows them in a window above the game. ShowFailure
 * formats a record, Ensure finds or builds the single popup, and Add stores the record, reopens
 * the window and redraws the whole list. The copy button takes exactly the text on display.
 */
#include "platform/ads/ad_diagnostic_popup.h"

#include "base/host.h"
#include "base/text.h"
#include "ui/kit/kit.h"

namespace {

constexpr size_t MaxRecords = 6;
constexpr int kSortOrder = 32760;

}  // namespace

void AdDiagnosticPopup::ShowFailure(std::string_view title, std::string_view details) {
    if (!*PopupEnabled) return;
    Ensure().Add(
        fmt::format("时间：{}\n问题：{}\n{}", FormatTime(ToChinaTime(Host::Get().UtcNow()), "yyyy-MM-dd HH:mm:ss"),
                    IsBlank(title) ? "广告无法播放" : title, IsBlank(details) ? "未返回详细信息" : TrimView(details)));
}

AdDiagnosticPopup& AdDiagnosticPopup::Ensure() {
    Scene& scene = Scene::Current();
    if (auto* existing = scene.First<AdDiagnosticPopup>()) return *existing;
    Node& canvas = scene.Root().AddChild("广告诊断画布").SetSortOrder(kSortOrder);
    // Keeps the popup and its records when the scene reloads, so failures from before and after
    // can be read together.
    scene.KeepAcrossReloads(canvas);

    Node& root = canvas.AddChild("广告诊断弹框");
    const auto window = kit::Window(root, "广告诊断记录", {960, 1516});
    kit::Caption(window.body->AddChild("提示").DockTop(50), "请截取完整弹框；最新错误显示在最下方", Align::Center);
    const auto body = kit::ScrollingBody(kit::Well(window.body->AddChild("记录区域").Fill({.bottom = 130, .top = 60}))
                                             .AddChild("错误记录")
                                             .Fill(Insets::All(20)));
    // Markup is off because the details can carry messages from an SDK, which must appear as they
    // came.
    body.text->SetMarkup(false).SetFontSize(kit::kCaptionSize).SetText("等待广告错误记录");
    Node& actions = window.body->AddChild("Actions")
                        .DockBottom(kit::kButtonHeight)
                        .Add<RowLayout>(StackOptions{.spacing = 40, .equal = true});

    auto& popup = root.Add<AdDiagnosticPopup>(body, kit::PrimaryButton(actions.AddChild("复制记录")));
    popup.copyButton->OnClick([&popup] { popup.CopyRecords(); });
    // Both buttons just hide the window. The records stay, and the next failure shows them again.
    for (Button* close : {&kit::SecondaryButton(actions.AddChild("关闭"), "关闭"), &*window.close}) {
        close->OnClick([&popup] { popup.SetActive(false); });
    }
    return popup;
}

void AdDiagnosticPopup::Add(std::string record) {
    if (records.size() == MaxRecords) records.pop_front();
    records.push_back(std::move(record));
    std::vector<std::string> numbered;
    // Numbers are given afresh on each redraw: once a seventh failure pushes out the first, the
    // former second becomes record 1.
    for (const auto& entry : records) numbered.push_back(fmt::format("记录 {}\n{}", numbered.size() + 1, entry));
    // The text is about to change, so a label still saying it was copied would no longer be true.
    copyButton->SetLabel("复制记录");
    kit::Open(*this);
    body.Show(Join(numbered, "\n\n" + Repeat("-", 30) + "\n\n"));
}

void AdDiagnosticPopup::CopyRecords() {
    Host::Get().SetClipboard(body.text->GetText());
    copyButton->SetLabel("已复制");
}
