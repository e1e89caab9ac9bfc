#pragma once

#include "companions/screens/dao_seal_layout.h"
#include "ui/shell/game_screen.h"

/// A fellow's dao seal: its rank, its points, and what it does now and later. It only reads.
class DaoSealWindow final : public GameScreen {
public:
    static DaoSealWindow& Build(Node& canvas);

    explicit DaoSealWindow(DaoSealView view) : view(view) {}

    void Open(std::string_view id);
    void Refresh() override;

private:
    void Bind() override;
    void ShowEmpty(std::string_view message);

    DaoSealView view;
    std::string fellowId;
};
