#pragma once

#include "modes/trade_story/screens/tianji_layout.h"
#include "ui/shell/game_screen.h"

class TianjiDuel;
struct TianjiReport;

/// The window of the divination game: its introduction, the duel and the result.
class TianjiDivinationModule final : public GameScreen {
public:
    /// Also connects the button "Tianji" under `canvas`.
    static TianjiDivinationModule& Build(Node& canvas);

    explicit TianjiDivinationModule(TianjiView view) : view(view) {}

    void Open();
    /// Ends a running session without its reward.
    void Close() { SetActive(false); }
    void Refresh() override;

private:
    void Bind() override;
    void OnShow() override;
    void StartDivination();
    void ShowResult(const TianjiReport& report);

    TianjiView view;
    Ref<TianjiDuel> duel;
};
