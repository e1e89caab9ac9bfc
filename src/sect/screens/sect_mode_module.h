#pragma once

#include "sect/screens/sect_mode_layout.h"
#include "ui/kit/widgets.h"
#include "ui/shell/game_screen.h"

/// The frame of the sect mode: its bars, its pages and the rhythm of turns.
class SectModeModule final : public GameScreen {
public:
    /// Builds the whole mode, hidden, with the shell that switches to it.
    static SectModeModule& Build(Node& canvas);

    explicit SectModeModule(SectModeView view) : view(std::move(view)) {}

    void Refresh() override;
    void ShowPage(int index);
    void ShowMessage(std::string_view text);

private:
    void Bind() override;
    void OnShow() override;
    void OnDisable() override;
    void OnUpdate() override;
    void BuildTurnReport();
    void RefreshTurnHeader();
    bool MayEndTurn();
    void EndTurn();

    SectModeView view;
    Ref<Node> turnReportPopup;
    kit::LongText turnReportText;
    double endTurnConfirmUntil = 0;
    int lastEndTurnFrame = -1;
    float refreshTimer = 0;
};
