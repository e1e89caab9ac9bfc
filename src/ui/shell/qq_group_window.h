#pragma once

#include "engine/ui.h"
#include "ui/shell/game_screen.h"

/// Shows the players' group, and joins it or copies its number.
class QQGroupWindow final : public GameScreen {
public:
    static QQGroupWindow& Build(Node& canvas);

    QQGroupWindow(Text& groupBody, Button& copyGroupButton) : groupBody(groupBody), copyGroupButton(copyGroupButton) {}

    void Open();
    void Refresh() override;

private:
    void CopyGroup();

    Ref<Text> groupBody;
    Ref<Button> copyGroupButton;
};
