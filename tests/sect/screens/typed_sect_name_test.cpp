#include <gtest/gtest.h>

#include "base/lists.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "drive/sight.h"
#include "engine/text/text_block.h"
#include "engine/ui.h"
#include "support/played_game.h"
#include "ui/shell/game_screen.h"

namespace {

/// Each of `places` (a part of a path) shows a text that quotes `name` as it was typed, and no markup in the name
/// makes what follows it bold, as "<b>" would.
void ExpectQuoted(std::string_view name, std::initializer_list<std::string_view> places) {
    std::vector<std::string> quoting;
    const Sight sight(Scene::Current());
    for (const SeenText& seen : sight.Texts()) {
        const size_t at = seen.text->PlainText().find(name);
        if (at == std::string::npos) continue;
        const std::string path = seen.placement->node->Path();
        quoting.push_back(path);
        std::string read;
        for (const TextLine& line : seen.text->Block().lines) {
            for (const Letter& letter : line.letters) {
                EXPECT_FALSE(letter.bold && read.size() >= at) << path;
                AppendCodePoint(read, letter.codePoint);
            }
        }
    }
    for (const std::string_view place : places) {
        EXPECT_TRUE(AnyOf(quoting, [&](const std::string& path) { return Contains(path, place); }))
            << place << " is not among " << Join(quoting, ", ");
    }
}

// A sect's name is typed by the player, and shows as it was typed wherever it is quoted, even where it looks like
// markup.
TEST(TypedSectName, ShowsAsItWasTypedWhereverItIsQuoted) {
    for (const char* name : {"<b></b>", "<b>剑宗", "</color>"}) {
        SCOPED_TRACE(name);
        Driver game;
        const auto play = [&](std::string_view script) {
            const Outcome played = game.Run(script);
            ASSERT_TRUE(played) << played.message;
        };
        play(fmt::format(R"(enter
                            set realmIndex 2
                            set mainStageClears 30
                            tap 宗门入口
                            tap Founding/SectName
                            key selectall
                            type {}
                            tap Founding/Found
                            settle)",
                         name));
        play(fmt::format("see {}（点按更名） · 新立山门 \n see 第1回合：{}在青岚山谷立下山门。", name, name));
        ExpectQuoted(name, {"/Title", "/Identity/Text", "/HistoryCard/History"});

        play("tap HistoryDetail \n wait 0.3");
        play(fmt::format("see 第1回合：{}在青岚山谷立下山门。", name));
        ExpectQuoted(name, {"SectHistoryPopup/Card/HistoryScroll"});

        play("tap SectHistoryPopup/Card/Close \n tap Identity \n tap RenamePopup/Card/Random \n tap 确认更名");
        play(fmt::format("see {}正式更名为{}。", name, Game::State().sect.name));
        ExpectQuoted(name, {"/ActionMessage/Lines/Viewport/Text", "轻提示/Message"});
    }
}

// A name kept before the field refused what the font cannot draw shows without it, wherever it is quoted.
TEST(TypedSectName, KeptWithAnEmojiShowsWithoutIt) {
    Driver game;
    const Outcome played = game.Run(R"(enter
                                       set realmIndex 2
                                       set mainStageClears 30
                                       tap 宗门入口
                                       tap Founding/Found
                                       set sect.name "<b>剑👨宗"
                                       settle
                                       see <b>剑宗（点按更名） · 新立山门
                                       audit)");
    ASSERT_TRUE(played) << played.message;
    ExpectQuoted("<b>剑宗", {"/Title", "/Identity/Text"});

    // The rename shows it so too, and confirming it unchanged is refused as no change.
    const Outcome renamed = game.Run(R"(tap Identity
                                        settle
                                        audit
                                        tap 确认更名
                                        see 宗门名称没有变化。)");
    ASSERT_TRUE(renamed) << renamed.message;
    EXPECT_EQ(Game::State().sect.name, "<b>剑👨宗");
}

}  // namespace
