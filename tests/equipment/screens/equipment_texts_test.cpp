/*
 * Checks the wording of the equipment pages: comparison cards, worn cards, the owner's summary,
 * the ring's list and details, and the text of the artifact slot. Tests set up pieces and slot
 * growth directly in the state of a running game, ask for a text and look for exact fragments of
 * it. Growth belongs to an owner's slot and rarity to a single piece's roll, so many cases give
 * neighbouring slots or counters different numbers, and a text that reads the wrong one fails. A
 * derived fixture repeats the setup with a table that has a set and working artifact effects.
 */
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

// The game is declared first because the two references below bind to it as they are initialised.
// The tests write through the state reference directly, without going through a change of the
// game's root.
class EquipmentTexts : public testing::Test {
protected:
    // Takes the tables as a parameter so that a derived fixture can alter them before the game
    // starts.
    explicit EquipmentTexts(GameConfigs tables = ArmouryConfigs()) : game(std::move(tables)) { StockArmoury(state); }

    std::string Make(const char* itemId) { return EquipmentBuildService::Create(state, *configs.Item(itemId), 0); }

    RunningGame game;
    GameState& state = game.State();
    const GameConfigs& configs = game.Configs();
};

TEST_F(EquipmentTexts, CandidatesAreComparedWithWhatTheOwnerWears) {
    const std::string sword = Make("sword");
    const std::string blade = Make("blade");
    // The blade has attack 30 and the sword 10, and the blade must lead the list.
    EXPECT_EQ(EquipmentActions::Candidates(state, configs, "weapon").front().instanceId, blade);
    EXPECT_EQ(EquipmentComparisonUI::WornDetail(state, configs, "monk", "weapon"),
              "当前槽位为空\n从下方纳戒成品中选择一件即可穿戴。");
    EXPECT_TRUE(EquipmentComparisonUI::CandidateDetail(state, configs, "monk", sword)
                    .ends_with("（当前槽位为空，穿上即获得）"));

    ASSERT_TRUE(EquipmentActions::Wear(state, configs, "monk", sword));
    // Far over a fellow's limit of 60. The card shows 60/60 and, at half a percent a level, +30%
    // and not 49.5%.
    state.FindFellow("monk")->slotGrowth.weaponSlotRefineLevel = 99;
    const std::string candidate = EquipmentComparisonUI::CandidateDetail(state, configs, "monk", blade);
    EXPECT_TRUE(Contains(candidate, "器位精炼：60/60　基础攻防 +30%")) << candidate;
    // The blade's attack of 30 against the worn sword's 10.
    EXPECT_TRUE(Contains(candidate, "+20")) << candidate;
    EXPECT_TRUE(EquipmentComparisonUI::WornDetail(state, configs, "monk", "weapon").ends_with("穿戴状态：僧已穿戴"));
}

// A card reads the refining of the owner's slot of the piece's own kind.
TEST_F(EquipmentTexts, ACardReadsTheRefiningOfItsOwnKindOfSlot) {
    FellowState& monk = *state.FindFellow("monk");
    // Different levels in the two slots give away a card that reads the wrong one: 3 levels make
    // 1.5% and 7 make 3.5%.
    monk.slotGrowth.weaponSlotRefineLevel = 3;
    monk.slotGrowth.armorSlotRefineLevel = 7;
    EXPECT_TRUE(Contains(EquipmentComparisonUI::CandidateDetail(state, configs, "monk", Make("mail")),
                         "\n基础属性：攻击 +0　防御 +6\n器位精炼：7/60　基础攻防 +3.5%\n"));
    EXPECT_TRUE(Contains(EquipmentComparisonUI::CandidateDetail(state, configs, "monk", Make("sword")),
                         "\n基础属性：攻击 +10　防御 +1\n器位精炼：3/60　基础攻防 +1.5%\n"));
}

TEST_F(EquipmentTexts, AnArtifactTakenOffLeavesItsGrowthInTheSummary) {
    ASSERT_TRUE(EquipmentActions::Wear(state, configs, "monk", Make("bell")));
    FellowState& monk = *state.FindFellow("monk");
    // Growth is written to the slot and not to the bell, which is why it can outlast taking the
    // bell off.
    monk.slotGrowth.artifactSlotLevel = 20;
    monk.slotGrowth.artifactSlotBreakthrough = 3;
    monk.slotGrowth.artifactSlotBranch = "b";
    EXPECT_TRUE(EquipmentActions::TakeOff(state, configs, "monk", "artifact")
                    .message.ends_with("，该成品已回到纳戒可用状态，法宝位觉醒与养成进度已保留"));
    // The slot is empty by now, so a second attempt has to be refused.
    EXPECT_FALSE(EquipmentActions::TakeOff(state, configs, "monk", "artifact"));

    const std::string summary = EquipmentComparisonUI::EquippedSummary(state, configs, "monk");
    EXPECT_TRUE(
        summary.starts_with("【当前装备总览】\n基础攻击 +0　基础防御 +0\n\n【灵兵】\n未穿戴\n\n【护甲】\n未穿戴\n\n"
                            "【法宝】\n当前未穿戴法宝\n法宝位养炼 20/20 · 突破 3/4\n觉醒：方向二已保留"))
        << summary;
    // Tempering is mentioned only from the fourth breakthrough on. At 3 of 4 the line is absent,
    // and at 4 it appears even with a tempering of 0.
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
    // The piece cannot be looked up, so the message falls back on a general name at quality 0.
    const std::string unknown = ItemQualityService::RichName("未知装备", 0);
    for (const auto& [owner, slot, message] :
         {Case{"player", "weapon", "已清理失效装备"}, Case{"monk", "weapon", "已卸下「{}」，该成品已回到纳戒可用状态"},
          Case{"monk", "artifact", "已卸下「{}」，该成品已回到纳戒可用状态，法宝位觉醒与养成进度已保留"}}) {
        FellowState& monk = *state.FindFellow("monk");
        // Set again on each pass, since the pass before has cleared one of the slots.
        state.equippedWeaponInstanceId = monk.weaponInstanceId = monk.artifactInstanceId = "gear_404";
        const Outcome taken = EquipmentActions::TakeOff(state, configs, owner, slot);
        EXPECT_TRUE(taken) << owner << slot;
        // The pattern comes from the table of cases, so it needs fmt::runtime in place of a check
        // at compile time. The player's message has no placeholder, and fmt ignores the spare
        // argument.
        EXPECT_EQ(taken.message, fmt::format(fmt::runtime(message), unknown)) << owner << slot;
        // A good message is not enough: the dead id must have left the slot as well.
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
    // A blade of tier 4 with rarity 1 is of the third quality by its tier, yet its rarity line
    // still names the first. With rarity 4 the roll is the better one and both lines agree.
    for (const auto& [itemId, rarity, headline, quality, rarityName] :
         {Case{"blade", 1, " · 4阶 · 珍稀", "珍稀", "凡品"}, Case{"blade", 4, " · 4阶 · 天成", "天成", "天成"},
          Case{"sword", 2, " · 1阶 · 精良", "精良", "精良"}}) {
        const std::string id = Make(itemId);
        // Overwrites the random rarity, so the expected names do not hang on the draw.
        FindBy(state.equipmentRolls, &EquipmentRollState::instanceId, id)->rarity = rarity;
        const std::string card = EquipmentComparisonUI::CandidateDetail(state, configs, "monk", id);
        // Only the first line is cut out, so a quality named further down cannot satisfy the
        // check.
        EXPECT_TRUE(card.substr(0, card.find('\n')).ends_with(headline)) << card;
        EXPECT_TRUE(Contains(card, fmt::format("\n稀有度：{}\n", rarityName))) << card;
        const std::string ring = EquipmentComparisonUI::PieceDetail(state, configs, *configs.Item(itemId), id);
        EXPECT_TRUE(Contains(ring, fmt::format("品质：{}　", quality))) << ring;
        EXPECT_TRUE(Contains(ring, fmt::format("\n稀有度：{}\n", rarityName))) << ring;
    }
}

TEST_F(EquipmentTexts, TheRingListsOnlyRealPiecesAndAlwaysTheSixMaterials) {
    // Only the last line is a real piece: the sword has no instance id, the second item is not in
    // the table, and the first mail has a count of 0.
    state.inventory = {{"sword", 1}, {"unknown", 3}, {"mail", 0, "gear_8"}, {"mail", 1, "gear_9"}};
    state.herbs = 0;
    const auto entries = NajiEntries::List(state, configs);
    // One piece and six materials. Herbs are at 0 and still have their entry, right after the
    // piece.
    ASSERT_EQ(Count(entries), 7);
    EXPECT_EQ(entries[0].selectionId, "gear_9");
    EXPECT_TRUE(NajiEntries::Detail(state, configs, entries[0]).starts_with("【基本信息】"));
    EXPECT_TRUE(NajiEntries::Detail(state, configs, entries[1]).ends_with("当前持有：0"));
}

// Each material shows its own counter and the quality of its rarity.
TEST_F(EquipmentTexts, EachMaterialShowsItsOwnCounterAndQuality) {
    state.inventory.clear();
    // Six different amounts, so two counters mixed up would show.
    std::tie(state.herbs, state.ore, state.artifactSand, state.companionEssence, state.breakthroughJade,
             state.fateTokens) = std::tuple(1, 2, 3, 4, 5, 6);
    std::vector<std::string> shown;
    for (const auto& entry : NajiEntries::List(state, configs)) {
        const std::string detail = NajiEntries::Detail(state, configs, entry);
        // Keeps the first line and the closing count. If the count were missing, rfind would give
        // npos and substr would throw, which fails the test too.
        shown.push_back(detail.substr(0, detail.find('\n')) + "|" + detail.substr(detail.rfind("当前持有：")));
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"品质：凡品|当前持有：1", "品质：凡品|当前持有：2", "品质：珍稀|当前持有：3",
                                        "品质：精良|当前持有：4", "品质：珍稀|当前持有：5", "品质：天成|当前持有：6"}));
}

// An artifact's card names its effect and load; only the one worn adds what its owner's slot makes of it.
TEST_F(EquipmentTexts, AnArtifactCardAddsTheSlotOnlyWhereTheArtifactIsWorn) {
    const ItemConfig& item = *configs.Item("bell");
    const std::string bell = Make("bell");
    // Built from the item's own values by the same function that words the effect, so this test
    // checks where the text stands and not how it is phrased.
    const std::string effect = fmt::format("\n法宝效果：{}\n御器负载：{}\n",
                                           ArtifactBuildService::EffectText(item.effect, item.effectValue), item.load);
    const std::string candidate = EquipmentComparisonUI::CandidateDetail(state, configs, "monk", bell);
    EXPECT_TRUE(Contains(candidate, effect)) << candidate;
    // The monk does not wear the bell yet, so nothing about the slot may appear on its card.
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
    // Three levels of refining at half a percent each give the 1.5% expected below. The attack of
    // 10 and defence of 1 are shown without it.
    state.FindFellow("monk")->slotGrowth.weaponSlotRefineLevel = 3;
    const std::string summary = EquipmentComparisonUI::EquippedSummary(state, configs, "monk");
    EXPECT_TRUE(Contains(summary, "\n攻击 +10　防御 +1　精炼 3/60（+1.5%）\n器纹：")) << summary;
}

TEST(NajiEntries, ADailyCapIsNotTakenForTheRealms) {
    // The daily reason ends with the very words of the general one in the next line, so the daily
    // case has to be recognised first or it would be reported as the realm's limit.
    EXPECT_EQ(NajiEntries::ShortReason("今日服用已达上限"), "今日已达上限");
    EXPECT_EQ(NajiEntries::ShortReason("服用已达上限"), "本境界已达上限");
    EXPECT_EQ(NajiEntries::ShortReason("真元已经圆满"), "真元已满");
    EXPECT_EQ(NajiEntries::ShortReason(""), "当前不可服用");
}

/// The armoury with sword and mail of one set, and a bell whose effect and awakenings act.
class SetPieceTexts : public EquipmentTexts {
protected:
    // The table is built before the base class exists, which is possible because Tables is static
    // and touches no member.
    SetPieceTexts() : EquipmentTexts(Tables()) {}

    static GameConfigs Tables() {
        GameConfigs tables = ArmouryConfigs();
        for (auto& item : tables.Items) {
            if (item.id == "sword" || item.id == "mail") item.setId = "void";
            // The lines below are for the bell alone. Its effect and the two awakenings get the
            // different values 5, 3 and 4, so a text that mixes them up is noticed.
            if (item.id != "bell") continue;
            item.effect = "attack_pct";
            item.effectValue = 5;
            item.load = 2;
            item.branchAEffect = "crit";
            item.branchAValue = 3;
            item.branchBEffect = "dodge";
            item.branchBValue = 4;
        }
        return tables;
    }
};

// The overview adds up weapon and armour, and reads the set and the artifact slot of its own owner.
TEST_F(SetPieceTexts, TheSummaryAddsUpBothPiecesAndReadsItsOwnersSetAndSlot) {
    for (const char* item : {"sword", "mail", "bell"})
        ASSERT_TRUE(EquipmentActions::Wear(state, configs, "monk", Make(item)));
    state.FindFellow("monk")->slotGrowth.artifactSlotLevel = 10;
    const std::string summary = EquipmentComparisonUI::EquippedSummary(state, configs, "monk");
    // Attack is 10 and 0, defence 1 and 6. The bell's own 5 and 5 are left out of the sum.
    EXPECT_TRUE(summary.starts_with("【当前装备总览】\n基础攻击 +10　基础防御 +7\n")) << summary;
    EXPECT_TRUE(Contains(summary, "\n【法宝】\n钟 · 负载2\n法宝位 10级 · 突破0/4\n")) << summary;
    EXPECT_TRUE(Contains(summary, "【无隙套装·已激活】")) << summary;
    // The player wears the starting kit, which has no set here, so the monk's active set must not
    // leak into this summary.
    EXPECT_FALSE(Contains(EquipmentComparisonUI::EquippedSummary(state, configs, "player"), "已激活"));
}

// A candidate says whether it completes the set of the owner's other slot; the worn card compares with nothing.
TEST_F(SetPieceTexts, ACandidateTellsWhetherItCompletesTheSetOfTheOtherSlot) {
    ASSERT_TRUE(EquipmentActions::Wear(state, configs, "monk", Make("sword")));
    // The worn sword and this mail share a set, so the mail is the second piece that activates it.
    EXPECT_TRUE(
        Contains(EquipmentComparisonUI::CandidateDetail(state, configs, "monk", Make("mail")), "将激活「无隙」套装"));
    const std::string worn = EquipmentComparisonUI::WornDetail(state, configs, "monk", "weapon");
    EXPECT_FALSE(Contains(worn, "对比当前")) << worn;
    EXPECT_FALSE(Contains(worn, "凑齐")) << worn;
    // For an artifact the verdict is its effect, not a comparison of attack and defence.
    EXPECT_EQ(EquipmentComparisonUI::Verdict(state, configs, "monk", Make("bell")), "法宝效果：攻击提高5%");
}

// The ring reads the refining of the slot the piece is worn in, heads the set line, and says whether it is locked;
// an artifact lying in the ring names both awakenings with their own effects.
TEST_F(SetPieceTexts, TheRingDetailReadsTheWornSlotTheSetAndTheLock) {
    const std::string mail = Make("mail");
    ASSERT_TRUE(EquipmentBuildService::EquipPlayer(state, configs, mail));
    // The mail sits in the armour slot, so the 3 of the weapon slot must not be read. The player's
    // limit shows as 100, where a fellow's is 60.
    state.slotGrowth.weaponSlotRefineLevel = 3;
    state.slotGrowth.armorSlotRefineLevel = 7;
    const ItemConfig& armour = *configs.Item("mail");
    std::string ring = EquipmentComparisonUI::PieceDetail(state, configs, armour, mail);
    EXPECT_TRUE(Contains(ring, "【基础属性】\n攻击 +0　防御 +6\n当前器位精炼：7/100　基础攻防额外 +3.5%\n")) << ring;
    EXPECT_TRUE(Contains(ring, "\n\n【套装效果】\n套装「无隙」两件效果：")) << ring;
    EXPECT_TRUE(Contains(ring, "【保护状态】\n未锁定：可以进行单件或批量分解。")) << ring;
    // The mail is still worn while it is locked, and the text is asked for anew because the
    // earlier string does not follow the state.
    EquipmentBuildService::SetRecycleLocked(state, configs, mail, true);
    ring = EquipmentComparisonUI::PieceDetail(state, configs, armour, mail);
    EXPECT_TRUE(Contains(ring, "【保护状态】\n已锁定：可以穿戴或卸下，不能分解。")) << ring;

    const ItemConfig& bell = *configs.Item("bell");
    // This bell is not worn, so its effects stand at the plain 5, 3 and 4 of the table, without
    // anything from a slot.
    EXPECT_TRUE(
        Contains(EquipmentComparisonUI::PieceDetail(state, configs, bell, Make("bell")),
                 "【法宝效果】\n基础效果：攻击提高5%\n御器负载：2\n觉醒一「鸣」：会心提高3\n觉醒二「镇」：闪避提高4"));
}

// The slot's text names the awakening from level ten on and the tempering after the fourth breakthrough, with the
// values the slot makes of the bell's 5, 3 and 4.
TEST_F(SetPieceTexts, TheArtifactSlotTextGrowsWithItsLevelBreakthroughsAwakeningAndTemper) {
    struct Case {
        int level, breakthroughs;
        const char* branch;
        int temper;
        const char* text;
    };
    const ItemConfig& bell = *configs.Item("bell");
    // The bell's 5 grows to 7, 8, 11 and 12 as level and breakthroughs rise. At level 10 without a
    // branch the text asks for a choice; with "b" it names the second awakening in that place. A
    // tempering of 33 gives 4.95%, or 0.15% a level.
    for (const auto& c : {
             Case{9, 1, "", 0, "钟 · 负载2\n法宝位 9级 · 突破1/4\n攻击提高7%"},
             Case{10, 2, "", 0, "钟 · 负载2\n法宝位 10级 · 突破2/4\n攻击提高8%\n十级突破后请选择觉醒方向"},
             Case{10, 2, "b", 0, "钟 · 负载2\n法宝位 10级 · 突破2/4\n攻击提高8%\n觉醒「镇」：闪避提高4"},
             Case{20, 3, "a", 0, "钟 · 负载2\n法宝位 20级 · 突破3/4\n攻击提高11%\n觉醒「鸣」：会心提高4"},
             Case{20, 4, "a", 33,
                  "钟 · 负载2\n法宝位 20级 · 突破4/4 · "
                  "淬灵33/100\n攻击提高12%\n觉醒「鸣」：会心提高4\n淬灵加成：法宝全部效果 +4.95%"},
         }) {
        // All four fields are set on every pass, so no case inherits a branch or tempering from
        // the one before.
        state.slotGrowth.artifactSlotLevel = c.level;
        state.slotGrowth.artifactSlotBreakthrough = c.breakthroughs;
        state.slotGrowth.artifactSlotBranch = c.branch;
        state.slotGrowth.artifactSlotTemperLevel = c.temper;
        EXPECT_EQ(ArtifactBuildService::Detail(state, "player", &bell), c.text) << c.level << c.branch;
    }
}

}  // namespace
