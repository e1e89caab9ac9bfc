#include <gtest/gtest.h>

#include "base/lists.h"
#include "base/text.h"
#include "equipment/armoury.h"
#include "equipment/rules/artifact_build_service.h"
#include "equipment/rules/equipment_actions.h"
#include "equipment/rules/equipment_build_service.h"
#include "equipment/rules/equipment_slot_growth_service.h"
#include "equipment/rules/item_quality_service.h"
#include "equipment/screens/equipment_comparison_ui.h"
#include "equipment/screens/naji_entries.h"

namespace {

class EquipmentTexts : public testing::Test {
protected:
    EquipmentTexts() { StockArmoury(state); }

    std::string Make(const char* itemId) { return EquipmentBuildService::Create(state, *configs.Item(itemId), 0); }

    RunningGame game{ArmouryConfigs()};
    GameState& state = game.State();
    const GameConfigs& configs = game.Configs();
};

TEST_F(EquipmentTexts, CandidatesAreComparedWithWhatTheOwnerWears) {
    const std::string sword = Make("sword");
    const std::string blade = Make("blade");
    EXPECT_EQ(EquipmentActions::Candidates(state, configs, "weapon").front().instanceId, blade);
    EXPECT_EQ(EquipmentComparisonUI::WornDetail(state, configs, "monk", "weapon"),
              "当前槽位为空\n从下方纳戒成品中选择一件即可穿戴。");
    EXPECT_TRUE(EquipmentComparisonUI::CandidateDetail(state, configs, "monk", sword)
                    .ends_with("（当前槽位为空，穿上即获得）"));

    ASSERT_TRUE(EquipmentActions::Wear(state, configs, "monk", sword));
    state.FindFellow("monk")->slotGrowth.weaponSlotRefineLevel = 99;
    const std::string candidate = EquipmentComparisonUI::CandidateDetail(state, configs, "monk", blade);
    EXPECT_TRUE(Contains(candidate, "器位精炼：60/60　基础攻防 +30%")) << candidate;
    EXPECT_TRUE(Contains(candidate, "+20")) << candidate;
    EXPECT_TRUE(EquipmentComparisonUI::WornDetail(state, configs, "monk", "weapon").ends_with("穿戴状态：僧已穿戴"));
}

TEST_F(EquipmentTexts, AnArtifactTakenOffLeavesItsGrowthInTheSummary) {
    ASSERT_TRUE(EquipmentActions::Wear(state, configs, "monk", Make("bell")));
    FellowState& monk = *state.FindFellow("monk");
    monk.slotGrowth.artifactSlotLevel = 20;
    monk.slotGrowth.artifactSlotBreakthrough = 3;
    monk.slotGrowth.artifactSlotBranch = "b";
    EXPECT_TRUE(EquipmentActions::TakeOff(state, configs, "monk", "artifact")
                    .message.ends_with("，该成品已回到纳戒可用状态，法宝位觉醒与养成进度已保留"));
    EXPECT_FALSE(EquipmentActions::TakeOff(state, configs, "monk", "artifact"));

    const std::string summary = EquipmentComparisonUI::EquippedSummary(state, configs, "monk");
    EXPECT_TRUE(
        summary.starts_with("【当前装备总览】\n基础攻击 +0　基础防御 +0\n\n【灵兵】\n未穿戴\n\n【护甲】\n未穿戴\n\n"
                            "【法宝】\n当前未穿戴法宝\n法宝位养炼 20/20 · 突破 3/4\n觉醒：方向二已保留"))
        << summary;
    EXPECT_FALSE(Contains(summary, "淬灵"));
    monk.slotGrowth.artifactSlotBreakthrough = 4;
    EXPECT_TRUE(Contains(EquipmentComparisonUI::EquippedSummary(state, configs, "monk"), "淬灵 0/100 已保留"));
}

TEST_F(EquipmentTexts, APieceThatVanishedIsTakenOffAsTheOwnersPageSaysIt) {
    struct Case {
        const char* owner;
        const char* slot;
        const char* message;
    };
    const std::string unknown = ItemQualityService::RichName("未知装备", 0);
    for (const auto& [owner, slot, message] :
         {Case{"player", "weapon", "已清理失效装备"}, Case{"monk", "weapon", "已卸下「{}」，该成品已回到纳戒可用状态"},
          Case{"monk", "artifact", "已卸下「{}」，该成品已回到纳戒可用状态，法宝位觉醒与养成进度已保留"}}) {
        FellowState& monk = *state.FindFellow("monk");
        state.equippedWeaponInstanceId = monk.weaponInstanceId = monk.artifactInstanceId = "gear_404";
        const Outcome taken = EquipmentActions::TakeOff(state, configs, owner, slot);
        EXPECT_TRUE(taken) << owner << slot;
        EXPECT_EQ(taken.message, fmt::format(fmt::runtime(message), unknown)) << owner << slot;
        EXPECT_EQ(EquipmentSlotGrowthService::EquippedInstanceId(state, owner, slot), "");
    }
}

// The headline names the piece's quality, its tier raised to the roll; the rarity line names the roll alone.
TEST_F(EquipmentTexts, QualityAndRarityAreNamedApart) {
    struct Case {
        const char* itemId;
        int rarity;
        const char* headline;
        const char* quality;
        const char* rarityName;
    };
    for (const auto& [itemId, rarity, headline, quality, rarityName] :
         {Case{"blade", 1, " · 4阶 · 珍稀", "珍稀", "凡品"}, Case{"blade", 4, " · 4阶 · 天成", "天成", "天成"},
          Case{"sword", 2, " · 1阶 · 精良", "精良", "精良"}}) {
        const std::string id = Make(itemId);
        FindBy(state.equipmentRolls, &EquipmentRollState::instanceId, id)->rarity = rarity;
        const std::string card = EquipmentComparisonUI::CandidateDetail(state, configs, "monk", id);
        EXPECT_TRUE(card.substr(0, card.find('\n')).ends_with(headline)) << card;
        EXPECT_TRUE(Contains(card, fmt::format("\n稀有度：{}\n", rarityName))) << card;
        const std::string ring = EquipmentComparisonUI::PieceDetail(state, configs, *configs.Item(itemId), id);
        EXPECT_TRUE(Contains(ring, fmt::format("品质：{}　", quality))) << ring;
        EXPECT_TRUE(Contains(ring, fmt::format("\n稀有度：{}\n", rarityName))) << ring;
    }
}

TEST_F(EquipmentTexts, TheRingListsOnlyRealPiecesAndAlwaysTheSixMaterials) {
    state.inventory = {{"sword", 1}, {"unknown", 3}, {"mail", 0, "gear_8"}, {"mail", 1, "gear_9"}};
    state.herbs = 0;
    const auto entries = NajiEntries::List(state, configs);
    ASSERT_EQ(Count(entries), 7);
    EXPECT_EQ(entries[0].selectionId, "gear_9");
    EXPECT_TRUE(NajiEntries::Detail(state, configs, entries[0]).starts_with("【基本信息】"));
    EXPECT_TRUE(NajiEntries::Detail(state, configs, entries[1]).ends_with("当前持有：0"));
}

// An artifact's card names its effect and load; only the one worn adds what its owner's slot makes of it.
TEST_F(EquipmentTexts, AnArtifactCardAddsTheSlotOnlyWhereTheArtifactIsWorn) {
    const ItemConfig& item = *configs.Item("bell");
    const std::string bell = Make("bell");
    const std::string effect = fmt::format("\n法宝效果：{}\n御器负载：{}\n",
                                           ArtifactBuildService::EffectText(item.effect, item.effectValue), item.load);
    const std::string candidate = EquipmentComparisonUI::CandidateDetail(state, configs, "monk", bell);
    EXPECT_TRUE(Contains(candidate, effect)) << candidate;
    EXPECT_FALSE(Contains(candidate, "法宝位")) << candidate;

    ASSERT_TRUE(EquipmentActions::Wear(state, configs, "monk", bell));
    const std::string slot = ArtifactBuildService::Detail(state, "monk", &item);
    const std::string worn = EquipmentComparisonUI::WornDetail(state, configs, "monk", "artifact");
    EXPECT_TRUE(Contains(worn, effect + slot)) << worn;
    // The ring leaves out the slot's first line, which repeats the name and the load.
    const std::string ring = EquipmentComparisonUI::PieceDetail(state, configs, item, bell);
    EXPECT_TRUE(
        Contains(ring, fmt::format("【法宝效果】\n御器负载：{}\n{}", item.load, slot.substr(slot.find('\n') + 1))))
        << ring;
}

TEST_F(EquipmentTexts, TheSummaryGivesEachWornPieceItsStatsRefiningAndAffixes) {
    ASSERT_TRUE(EquipmentActions::Wear(state, configs, "monk", Make("sword")));
    state.FindFellow("monk")->slotGrowth.weaponSlotRefineLevel = 3;
    const std::string summary = EquipmentComparisonUI::EquippedSummary(state, configs, "monk");
    EXPECT_TRUE(Contains(summary, "\n攻击 +10　防御 +1　精炼 3/60（+1.5%）\n器纹：")) << summary;
}

TEST(NajiEntries, ADailyCapIsNotTakenForTheRealms) {
    EXPECT_EQ(NajiEntries::ShortReason("今日服用已达上限"), "今日已达上限");
    EXPECT_EQ(NajiEntries::ShortReason("服用已达上限"), "本境界已达上限");
    EXPECT_EQ(NajiEntries::ShortReason("真元已经圆满"), "真元已满");
    EXPECT_EQ(NajiEntries::ShortReason(""), "当前不可服用");
}

}  // namespace
