/*
 * Checks the strings, colours and sprites that the fellow screens' helpers return, calling them
 * directly instead of tapping through pages. The tests share no fixture: each one builds its own
 * configs and state, filling in just the fields its case turns on and leaving the rest at their
 * defaults. Where sprites are loaded or a Text is built, a Driver is created first and kept until
 * the test ends; the tests of plain wording and colours do without one. Larger sets of cases stand
 * in tables whose last columns hold the expected output, so a change of wording or of a cap rule
 * shows up as one failing row.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "companions/rules/companion_service.h"
#include "companions/rules/fellow_dan_service.h"
#include "companions/screens/companion_card_view.h"
#include "companions/screens/fellow_dan_texts.h"
#include "companions/screens/fellow_growth_texts.h"
#include "companions/screens/recruit_result_texts.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "drive/driver.h"
#include "engine/text/text_block.h"
#include "ui/kit/texts.h"

namespace {

// The limit counts the ellipsis: five characters at limit 4 keep three and add "…", while exactly
// four stay whole. A character is what the reader sees, so e with its combining accent counts as
// one, as does 𠮷, which lies outside the 16-bit range; three such characters at limit 2 leave the
// first and "…". A name of nothing but spaces, the wide one included, gives way to 主角. Limit 0
// acts like 1, as one character still fits and two become the bare ellipsis.
TEST(FellowCard, ShortensThePlayersNameByWholeCharacters) {
    const std::tuple<const char*, int, const char*> cases[] = {{"　 ", 4, "主角"},
                                                               {"青岚散人", 4, "青岚散人"},
                                                               {"青岚谷散人", 4, "青岚谷…"},
                                                               {"e\u0301𠮷e\u0301", 2, "e\u0301…"},
                                                               {"青岚", 0, "…"},
                                                               {"青", 0, "青"}};
    for (const auto& [name, limit, shown] : cases) EXPECT_EQ(CompanionCardView::DisplayPlayerName(name, limit), shown);
}

TEST(FellowCard, AnIdCannotLeadOutOfItsFolderOfPictures) {
    const Driver game;
    // The picture the ids below point at has to exist; if it did not, a fallback would prove
    // nothing about the path.
    ASSERT_NE(LoadSprite("Veyrhold/Icons/stone"), nullptr);
    // The refused id falls back to the picture of the fellow's kind, here that of 灵兽.
    EXPECT_EQ(CompanionCardView::LoadPortrait("../Icons/stone", "灵兽"), LoadSprite("Veyrhold/Art/PortraitBeast"));
    // This id opens with an ordinary folder name and climbs only afterwards, so looking at the
    // start of an id is not enough.
    EXPECT_EQ(CompanionCardView::LoadPlayerPortrait("x/../../Icons/stone"),
              CompanionCardView::LoadPlayerPortrait("default"));
}

TEST(FellowCard, AnAppearanceNotOfferedWearsTheDefaultArt) {
    const Driver game;
    // Were the two appearances the same picture, a match with the default below could not tell a
    // fallback from any other choice.
    ASSERT_NE(CompanionCardView::LoadPlayerAvatar("female"), CompanionCardView::LoadPlayerAvatar("default"));
    EXPECT_EQ(CompanionCardView::LoadPlayerAvatar("mystery"), CompanionCardView::LoadPlayerAvatar("default"));
    ASSERT_NE(CompanionCardView::LoadPlayerMeditationPortrait("female"),
              CompanionCardView::LoadPlayerMeditationPortrait("default"));
    EXPECT_EQ(CompanionCardView::LoadPlayerMeditationPortrait("mystery"),
              CompanionCardView::LoadPlayerMeditationPortrait("default"));
}

// The general kinds, and any kind the table does not know, share the wanderer's colour and picture.
TEST(FellowCard, EachQualityAndKindHasItsOwnColourAndEachKindItsPicture) {
    // 玄阶 and 凡品 share one green, so six qualities come to five colours.
    const std::pair<const char*, Color> qualities[] = {{"神阶", {1, 0.26f, 0.18f}},    {"仙阶", {0.94f, 0.54f, 0.2f}},
                                                       {"天阶", {0.7f, 0.35f, 0.92f}}, {"地阶", {0.24f, 0.55f, 0.95f}},
                                                       {"玄阶", {0.3f, 0.72f, 0.48f}}, {"凡品", {0.3f, 0.72f, 0.48f}}};
    for (const auto& [quality, color] : qualities)
        EXPECT_EQ(CompanionCardView::QualityColor(quality), color) << quality;
    const std::tuple<const char*, Color, const char*> kinds[] = {
        {"灵兽", {0.25f, 0.66f, 0.35f}, "PortraitBeast"},    {"器灵", {0.3f, 0.53f, 0.86f}, "PortraitSpirit"},
        {"道侣", {0.86f, 0.35f, 0.55f}, "PortraitPartner"},  {"傀儡", {0.64f, 0.48f, 0.28f}, "PortraitPuppet"},
        {"契灵", {0.48f, 0.36f, 0.72f}, "PortraitWanderer"}, {"同行", {0.48f, 0.36f, 0.72f}, "PortraitWanderer"},
        {"山精", {0.48f, 0.36f, 0.72f}, "PortraitWanderer"}};
    for (const auto& [kind, color, portrait] : kinds) {
        EXPECT_EQ(CompanionCardView::TypeColor(kind), color) << kind;
        EXPECT_EQ(CompanionCardView::PortraitName(kind), portrait) << kind;
    }
}

/// The text as read, without the joiners that keep names whole.
std::string AsRead(const Text& text) {
    // Each pass cuts out one joiner and searches again from the start, until none is found. The
    // joiner must not be empty, or find would succeed forever.
    std::string read = text.PlainText();
    for (size_t at; (at = read.find(kit::kWordJoiner)) != std::string::npos;) read.erase(at, kit::kWordJoiner.size());
    return read;
}

// Every entry opens with 【, so a line whose first visible letter is anything else begins in the
// middle of an entry.
TEST(RecruitResults, ALineBreaksBetweenEntriesAndNeverInsideOne) {
    Driver game;
    const FellowConfig monk{.name = "了尘", .quality = "地阶"};
    const FellowConfig sage{.name = "烂柯翁", .quality = "天阶"};
    std::vector<RecruitResult> results;
    // Ten results, of which only the very first is a new fellow. It carries a 2 like the later
    // ones of 了尘, yet its entry shows no "+2"; the amount is written for 命魂 entries alone. The
    // results point at the two configs above, which must outlive them.
    for (int i = 0; i < 5; ++i) results.insert(results.end(), {{&monk, i == 0, 2}, {&sage, false, 12}});
    // The box is narrow for letters of size 27, which forces the list to wrap; the check for more
    // than three lines below makes sure that it did.
    Node& box = game.Session().GetScene().Root().AddChild("Box").PlaceAt(Anchor::BottomLeft, {}, {430, 900});
    const Text& text = box.Add<Text>(RecruitResultTexts::List(results), 27);

    EXPECT_TRUE(AsRead(text).starts_with("【地】结缘 · 了尘   【天】命魂 · 烂柯翁 +12   【地】命魂 · 了尘 +2"));
    ASSERT_GT(text.Block().lines.size(), 3u);
    for (const TextLine& line : text.Block().lines) {
        // Blanks are skipped because the spaces between two entries may be laid out at the start
        // of a line.
        const auto first = std::ranges::find_if(line.letters, [](const Letter& letter) { return !letter.blank; });
        ASSERT_NE(first, line.letters.end());
        EXPECT_EQ(first->codePoint, U'【');
    }
}

// Four results are enough, as the heading does not depend on their number. 玄阶 counts 乙 once and 丙
// twice, giving ×3, and the souls are 5 + 5 = 10. In the list 甲 leads by quality though it came
// third, 丙 passes 乙 by its two appearances, and a single appearance gets no "×1".
TEST(RecruitResults, AThousandAreSummedByQualityAndThenByFrequency) {
    const Driver game;
    const FellowConfig rare{.name = "甲", .quality = "仙阶"};
    const FellowConfig seldom{.name = "乙", .quality = "玄阶"};
    const FellowConfig often{.name = "丙", .quality = "玄阶"};
    const std::vector<RecruitResult> results{{&seldom, true}, {&often, false, 5}, {&rare, true}, {&often, false, 5}};
    EXPECT_EQ(AsRead(Text(RecruitResultTexts::ThousandSummary(results))),
              "千次契缘完成\n品质汇总：仙阶 ×1　玄阶 ×3\n新结缘 2 名　命魂 +10\n\n获得：甲、丙 ×2、乙");
}

TEST(InnerCoreTexts, NameTheFirstThingThatHoldsASlotBack) {
    GameConfigs configs;
    // No item is named for the pill, so the breakthrough's text shows the bare id in "pill×30".
    configs.InnerCores.push_back({.id = "core", .pillId = "pill"});
    // Neighbouring rows show which condition wins. The first and third differ only in the core, so
    // a missing core is named before any feeding. A missing branch is named even at level 30 and
    // stage 4. At level 30 with a branch chosen, stage 3 still announces the final effect, and
    // stage 4 reports it as active.
    const struct {
        const char* coreId;
        int level, stage;
        const char* branch;
        int furnace;
        const char* next;
    } cases[] = {{"", 5, 0, "", 25, "装入已参悟的内丹"},
                 {"core", 30, 4, "", 25, "选择一个分支（免费切换）"},
                 {"core", 5, 0, "", 25, "投入丹药温养，丹蕴按丹室每日上限炼化"},
                 {"core", 0, 0, "", 3, "提升契灵星级或丹室等级（当前可达0级）"},
                 {"core", 20, 1, "a", 25, "突破至2阶（消耗pill×30）"},
                 {"core", 30, 3, "b", 25, "30级：追加圆满效果"},
                 {"core", 30, 4, "b", 25, "已圆满，追加圆满效果已生效"}};
    GameState state;
    FellowState fellow("fellow", true);
    // The stars stay at 8 in every row, so of the two limits named in the fourth row only the
    // furnace changes.
    fellow.stars = 8;
    for (const auto& [coreId, level, stage, branch, furnace, next] : cases) {
        state.furnaceLevel = furnace;
        // A slot stores its total essence, not its level, so the level is converted first. The
        // branch comes before the essence and the stage here, unlike the order of the table's
        // columns.
        const FellowDanSlotState slot{coreId, branch, FellowDanService::TotalEssenceAtLevel(level), stage};
        EXPECT_EQ(FellowDanTexts::NextStep(state, configs, fellow, slot), next);
    }
}

TEST(FellowGrowthTexts, CountOpenDestiniesAndHalfPercents) {
    GameConfigs configs;
    const FellowConfig config{.id = "fellow"};
    // A destiny opens once the fellow has its star: with 3 stars those of 2 and 3 are open and
    // that of 4 is not, hence 2/3.
    for (const int star : {2, 3, 4}) configs.FellowDestinies.push_back({.fellowId = "fellow", .star = star});
    FellowState fellow("fellow", true);
    fellow.stars = 3;
    EXPECT_TRUE(Contains(FellowGrowthTexts::StarPreview(configs, {config, fellow}), "命星效果：2/3已激活"));

    // Each level is worth half a percent, and a whole number is written without ".0".
    fellow.soulTransmutationLevel = 7;
    EXPECT_TRUE(FellowGrowthTexts::TransmutationPreview(fellow).ends_with("+3.5%"));
    fellow.soulTransmutationLevel = 8;
    EXPECT_TRUE(FellowGrowthTexts::TransmutationPreview(fellow).ends_with("+4%"));
}

// At its cap a fellow has no next level; the preview says what opens one instead, and the breakthrough's line what
// holds it back. In the last of the eight realms the cap of 5 x 7 + 2 x 3 + 10 = 51 comes with its final phase; from
// there no realm and no breakthrough opens another level, and neither text sends the player looking for one, even
// for a fellow still below its cap.
TEST(FellowGrowthTexts, AtTheCapThePreviewAndTheBreakthroughSayWhatComesNext) {
    // Two caps meet here. The realm allows 10 + 5 × realmIndex + 2 for each full ten of
    // realmStage; breakthroughs allow 10 + 5 each. At realm 7, stage 30 gives 51, enough for the
    // 50 of an eighth breakthrough, but stage 29 gives 49 and holds it back. At realm 6 stage 39
    // the realm stops at 46 although eight breakthroughs would allow 50, so only the realm helps.
    const struct {
        int realmIndex, realmStage, breakthrough, level;
        const char* next;
        const char* breakthroughCost;
    } cases[] = {{0, 0, 0, 9, "\n下级 LV.10\n", "境界不足"},
                 {1, 0, 0, 10, "\n已达上限，突破后可继续升级\n", "破境玉"},
                 {0, 0, 0, 10, "\n已达上限，提升境界后可突破\n", "境界不足"},
                 {0, 0, 1, 10, "\n已达上限，提升境界后可升级\n", "境界不足"},
                 {7, 30, 8, 50, "\n已达最高等级\n", "已达最高上限"},
                 {7, 39, 9, 51, "\n已达最高等级\n", "已达最高上限"},
                 {7, 39, 8, 40, "\n下级 LV.41\n", "已达最高上限"},
                 {7, 30, 7, 45, "\n已达上限，突破后可继续升级\n", "破境玉"},
                 {7, 29, 7, 45, "\n已达上限，提升境界后可突破\n", "境界不足"},
                 {6, 39, 8, 46, "\n已达上限，提升境界后可升级\n", "境界不足"}};
    GameConfigs configs;
    // The number of rows decides which realm is the last, index 7 here; the rows themselves can
    // stay blank.
    configs.Realms.resize(8);
    const FellowConfig config{.id = "fellow", .type = "器灵"};
    for (const auto& [realmIndex, realmStage, breakthrough, level, next, breakthroughCost] : cases) {
        GameState state;
        state.realmIndex = realmIndex;
        state.realmStage = realmStage;
        FellowState fellow("fellow", true);
        fellow.breakthrough = breakthrough;
        fellow.level = level;
        const std::string preview = FellowGrowthTexts::LevelPreview(state, configs, {config, fellow});
        EXPECT_TRUE(Contains(preview, next)) << preview;
        const std::string cost =
            FellowGrowthTexts::Cost(state, configs, {config, fellow}, FellowGrowth::Step::Breakthrough);
        EXPECT_TRUE(cost.starts_with(breakthroughCost)) << cost;
    }
}

// The realm's cap counts only as far as a breakthrough can reach, as it opens five levels at once: at realm 8 in its
// second minor stage the realm allows 52, but the last breakthrough it allows stops at 50. At the cap the stats stand
// without an arrow to the same figures.
TEST(FellowGrowthTexts, TheLevelPreviewShowsACapThatCanBeReachedAndNoChangeWhereThereIsNone) {
    // The realm allows 10 + 5 × 8 + 2 = 52. Eight breakthroughs reach 50 and a ninth would need
    // 55, so 50 is the cap shown even to a fellow with none yet. With nine already made, 55 is cut
    // down to 52.
    const struct {
        int breakthrough, level;
        const char* cap;
        bool grows;
    } cases[] = {{8, 49, "\n契灵上限 LV.50\n", true},
                 {8, 50, "\n契灵上限 LV.50\n", false},
                 // A fellow that broke through further than the realm allows still reads its own cap.
                 {9, 52, "\n契灵上限 LV.52\n", false},
                 // One that has not broken through yet reads what the realm lets it reach, not its own cap.
                 {0, 5, "\n契灵上限 LV.50\n", true}};
    const GameConfigs configs;
    const FellowConfig config{.id = "fellow", .type = "器灵", .hp = 100, .attack = 10, .defense = 10, .speed = 10};
    GameState state;
    state.realmIndex = 8;
    state.realmStage = 10;
    for (const auto& [breakthrough, level, cap, grows] : cases) {
        FellowState fellow("fellow", true);
        fellow.breakthrough = breakthrough;
        fellow.level = level;
        const std::string preview = FellowGrowthTexts::LevelPreview(state, configs, {config, fellow});
        EXPECT_TRUE(Contains(preview, cap)) << preview;
        // The figures come from the service, so a change of the growth formula leaves this test
        // alone. The plain lines and the arrow are checked as opposites: exactly one of them may
        // appear.
        const auto stats = CompanionService::GrowthStats(config, fellow);
        EXPECT_EQ(Contains(preview, fmt::format("\n气血 {}\n攻击 {}\n", stats.hp, stats.attack)), !grows) << preview;
        EXPECT_EQ(Contains(preview, "→"), grows) << preview;
    }
}

// The pills are in the inventory throughout, so only the level decides: at 10, the cap without
// breakthroughs in the first realm, no feeding is previewed, and at 9 the same stock brings it
// back.
TEST(FellowGrowthTexts, ABeastAtItsCapIsNotShownAFeedingItCannotHave) {
    GameConfigs configs;
    configs.Pills.push_back({.id = "pill_beast", .effectValue = 1000});
    const FellowConfig config{.id = "fellow", .type = "灵兽"};
    GameState state;
    state.inventory.push_back({"pill_beast", 5});
    FellowState fellow("fellow", true);
    fellow.level = 10;
    const std::string preview = FellowGrowthTexts::LevelPreview(state, configs, {config, fellow});
    EXPECT_FALSE(Contains(preview, "喂养后")) << preview;
    EXPECT_TRUE(Contains(preview, "\n已达上限，提升境界后可突破\n")) << preview;
    fellow.level = 9;
    EXPECT_TRUE(Contains(FellowGrowthTexts::LevelPreview(state, configs, {config, fellow}), "喂养后"));
}

// The tables are empty, so both the role and the source of souls come from the defaults.
TEST(FellowGrowthTexts, AFellowWithoutARoleRowIsBalancedAndFoundWhereSoulsAre) {
    const GameConfigs configs;
    const FellowConfig config{.id = "fellow"};
    FellowState fellow("fellow", true);
    EXPECT_EQ(FellowGrowthTexts::StarSource(configs, {config, fellow}), "定位：均衡｜命魂来源：契缘池、剧情与秘境");
}

TEST(FellowGrowthTexts, AtEightStarsTheStarPageShowsTheStatsAlone) {
    const GameConfigs configs;
    const FellowConfig config{.id = "fellow", .hp = 100, .attack = 10, .defense = 10, .speed = 10};
    FellowState fellow("fellow", true);
    fellow.stars = 8;
    const auto stats = CompanionService::GrowthStats(config, fellow);
    EXPECT_TRUE(Contains(FellowGrowthTexts::StarPreview(configs, {config, fellow}),
                         fmt::format("八星当前属性\n气血：{}　攻击：{}\n防御：{}　速度：{}\n", stats.hp, stats.attack,
                                     stats.defense, stats.speed)));
    // One star lower there is still a next star to compare with, so the arrow appears.
    fellow.stars = 7;
    EXPECT_TRUE(Contains(FellowGrowthTexts::StarPreview(configs, {config, fellow}), "→"));
}

}  // namespace
