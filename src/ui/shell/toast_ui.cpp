/*
 * Shows short messages one after another on a single card. Show puts a message into `pending` and
 * starts ProcessQueue if it is not yet running; that coroutine holds, fades and removes each
 * message, then hides the card when the queue is empty. `currentValue` and `pending` together
 * decide whether a message is a repeat. The free function Toast reaches the card through the
 * process-wide `instance` and does nothing without one.
 */
#include "ui/shell/toast_ui.h"

#include "base/lists.h"
#include "base/process_wide.h"
#include "base/text.h"
#include "ui/kit/surfaces.h"

namespace {

constexpr int ToastSortingOrder = 10000;
constexpr float MinimumHeight = 82;
constexpr float MaximumHeight = 230;
constexpr float HorizontalPadding = 54;
constexpr float VerticalPadding = 28;
constexpr float RiseDistance = 96;
constexpr float FadeDuration = 0.3f;
constexpr float MinimumHoldDuration = 0.7f;
constexpr float MaximumHoldDuration = 1.65f;
constexpr float QueueGap = 0.06f;
constexpr float kNarrowestWrap = 240;

ProcessWide<Ref<ToastUI>> instance;

}  // namespace

ToastUI& ToastUI::Build(Node& canvas) {
    Node& card = canvas.AddChild("轻提示").SetActive(false).Place(0.1f, 0.52f, 0.9f, 0.52f);
    kit::DarkCard(card).SetSortOrder(ToastSortingOrder).SetBlocksPointer(false);
    Node& label = card.AddChild("Message").Fill(Insets::Symmetric(HorizontalPadding / 2, VerticalPadding / 2));
    auto& toast = card.Add<ToastUI>(label.Add<Text>("", 35, kit::kIvory));
    *instance = toast;
    return toast;
}

ToastUI* ToastUI::Instance() { return *instance; }

void ToastUI::Show(std::string_view value, float seconds) {
    const std::string text = IsBlank(value) ? "操作已完成" : Trim(value);
    // Compared after trimming, so "OK " counts as a repeat of "OK". The repeat is dropped and does
    // not lengthen the first message.
    if (text == currentValue || FindBy(pending, &ToastRequest::value, text)) return;
    // A request for 3 s is held for 1.65 s, and one for 0.1 s for 0.7 s.
    pending.push_back({text, Clamp(seconds, MinimumHoldDuration, MaximumHoldDuration)});
    // The running coroutine will reach the new message by itself; a second one would write to the
    // same card.
    if (routine) return;
    GetNode().BringToFront().SetActive(true);
    routine = Start(ProcessQueue());
}

void ToastUI::OnDisable() {
    currentValue.clear();
    pending.clear();
}

Routine ToastUI::ProcessQueue() {
    while (!pending.empty()) {
        const ToastRequest request = std::move(pending.front());
        pending.pop_front();
        currentValue = request.value;
        message->SetText(currentValue);
        ResizeToMessage();
        // Undoes the transparency and the rise that the last fade left on the card.
        GetNode().SetAlpha(1).SetPosition({});

        co_await Wait(request.duration);
        co_await Tween(FadeDuration, [this](float t) {
            GetNode().SetAlpha(1 - t).SetPosition({0, RiseDistance * Ease::OutQuad(t)});
        });
        // Cleared once the fade is over, so the same text may be shown again from here on.
        currentValue.clear();
        if (!pending.empty()) co_await Wait(QueueGap);
    }
    SetActive(false);
}

void ToastUI::ResizeToMessage() {
    const float wrapWidth = std::max(kNarrowestWrap, GetNode().Width() - HorizontalPadding);
    // Text 40 high gives 68 with padding and is raised to 82; text 250 high gives 278 and is cut
    // to 230.
    GetNode().SetHeight(Clamp(message->PreferredHeight(wrapWidth) + VerticalPadding, MinimumHeight, MaximumHeight));
}

void Toast(std::string_view value, float seconds) {
    if (ToastUI* toast = ToastUI::Instance()) toast->Show(value, seconds);
}
