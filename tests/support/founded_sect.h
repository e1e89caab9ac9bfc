#pragma once

#include <fmt/format.h>

#include "core/root/game_bootstrap.h"
#include "core/state/game_state.h"
#include "engine/ui.h"
#include "sect/rules/sect_disciples.h"
#include "support/played_game.h"
#include "ui/shell/game_screen.h"

/// The whole game, with a sect founded on its first turn and the sect screen open.
class FoundedSect : public PlayedGame {
protected:
    void SetUp() override {
        Play(R"(enter
                set realmIndex 2
                set mainStageClears 30
                tap 宗门入口
                tap Founding/Found
                wait 2)");
    }

    /// Below the sect screen's root: the first object of the path's first name, then the rest of the path.
    static Node& Part(std::string_view path) {
        const size_t cut = path.find('/');
        Node* node = Scene::Current().Find("主界面/宗门模式")->FindDeep(path.substr(0, cut));
        if (node && cut != std::string_view::npos) node = node->Find(path.substr(cut + 1));
        if (!node) throw std::runtime_error(fmt::format("nothing at {}", path));
        return *node;
    }
    static bool Pressable(std::string_view path) {
        const auto* button = Part(path).Get<Button>();
        return button && button->Interactable();
    }
    static bool Shown(std::string_view path) { return Part(path).IsShown(); }
    /// The first text at or below the path, as it stands, markup included.
    static std::string TextOf(std::string_view path) { return Part(path).FirstBelow<Text>()->GetText(); }

    /// Seats a new, healthy disciple in every free seat of the first formation.
    static void FillFirstFormation(SectState& sect) {
        for (auto& seat : sect.formations[0].members) {
            if (!seat.Free()) continue;
            auto& disciple = sect.disciples.emplace_back();
            disciple.id = fmt::format("disciple_{:04}", sect.nextDiscipleSerial++);
            disciple.name = "弟子";
            SectService::RecalculateDisciple(disciple);
            seat = {SectMemberKind::kDisciple, disciple.id};
        }
    }

    /// Arranges the sect as a test needs it, and lets the screens redraw.
    void Arrange(const std::function<void(SectState&)>& change) {
        Game::Change([&](GameState& state) { change(state.sect); });
        Play("wait 0.1");
    }
};
