/*
 * Checks how CSV text becomes typed game configs, in three layers. The first tests parse text from
 * memory and pin down splitting, trimming, column matching and number reading. The fixture then
 * puts replacement tables into a simulated host and runs the real loader over them, for errors
 * that name the table and for defaults. The last tests fill the configs by hand, with no file
 * involved, to show what lookups do with unknown keys, positions out of range and duplicate rows.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "base/test_host.h"
#include "base/text.h"
#include "core/rewards/event_rule_service.h"
#include "core/tables/csv_table.h"
#include "core/tables/game_configs.h"

namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// The fallback shows up only where the table has no such column: a row too short to reach the
// column reads as an empty cell, as the cases below expect.
std::vector<std::string> Column(const CsvTable& table, std::string_view name) {
    std::vector<std::string> cells;
    for (const CsvRow& row : table.Rows()) cells.push_back(row.Str(name, "<missing>"));
    return cells;
}

TEST(CsvTable, SplitsQuotesSkipsAndTrims) {
    // A lone \r ends no line, so "k,v\ra,1" is all header. A quote opens in mid-cell too, and one
    // left open runs to the end of the text. A row is dropped when its first cell is blank, even
    // with an ideographic space, or starts with #, but " #b" stays because of the space before it.
    // Of two columns that differ only in case the last one wins, and trimming reaches inside
    // quotes.
    const struct {
        std::string_view text;
        std::vector<std::string> cells;
    } cases[] = {
        {"", {}},
        {"k,v\n", {}},
        {"k,v\r\na,1\r\n\r\nb,2", {"1", "2"}},
        {"k,v\ra,1", {}},
        {"k,v\na,x\"b,c\"y\n", {"xb,cy"}},
        {"k,v\na,\"say \"\"hi\"\"\"\nb,\"\"\n", {"say \"hi\"", ""}},
        {"k,v\na,\"one\r\ntwo\"", {"one\ntwo"}},
        {"k,v\na,\"open\nb,2", {"open\nb,2"}},
        {"k,v\n#a,1\n　,2\n #b,3", {"3"}},
        {"k,V \na\nb,　灵石　,extra", {"", "灵石"}},
        {"k,v,V\na,1,2", {"2"}},
        {"k,v\na, \t灵 石\xC2\xA0\r\nb,\"\xE2\x80\xA8x\xC2\x85\"", {"灵 石", "x"}},
        {"k\na", {"<missing>"}},
    };
    for (const auto& [text, cells] : cases) EXPECT_EQ(Column(CsvTable::Parse(text), "v"), cells) << text;
}

TEST(CsvTable, ColumnsMatchInAnyCaseBeyondAscii) {
    const CsvTable table = CsvTable::Parse("ID,Ärmel,ıd\n1,2,3");
    EXPECT_EQ(table.Rows()[0].Str("äRMEL"), "2");
    // Both "ID" and "ıd" match "Id" once case is set aside, the dotless ı counting as an I, and
    // the later column wins as it does for v and V.
    EXPECT_EQ(table.Rows()[0].Str("Id"), "3");
}

TEST(CsvTable, ABadNumberTakesTheFallback) {
    const auto rowOf = [](std::string_view cell) {
        return CsvTable::Parse(fmt::format("k,v\na,\"{}\"", cell)).Rows()[0];
    };
    // 2147483648 is one more than an int holds; it takes the fallback here, not a wrapped or
    // capped value, while Long below reads it whole.
    for (const char* bad : {"", "7.0", "1,000", "0x10", "2147483648"}) EXPECT_EQ(rowOf(bad).Int("v", -1), -1) << bad;
    EXPECT_EQ(rowOf("+7").Int("v", -1), 7);
    EXPECT_EQ(rowOf("2147483648").Long("v", -1), 2147483648);
    EXPECT_EQ(rowOf("1e2").Float("v", -1), 100.0f);
    EXPECT_EQ(rowOf("1,5").Float("v", -1), -1.0f);
}

class DesignTables : public testing::Test {
protected:
    static std::string Resource(std::string_view table) { return fmt::format("Veyrhold/Configs/{}.csv", table); }
    void Replace(std::string_view table, std::optional<std::string> text) { host.resources[Resource(table)] = text; }

    /// Every shipped table but the sect's.
    std::vector<std::string> TableNames() {
        std::vector<std::string> names;
        const auto folder = std::filesystem::path(*host.ResourcePath(Resource("realms"))).parent_path();
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            const std::string name = file.path().stem();
            if (file.path().extension() == ".csv" && !name.starts_with("sect_")) names.push_back(name);
        }
        std::ranges::sort(names);
        return names;
    }

    TestHost host;
};

TEST_F(DesignTables, OnlyOneByteOrderMarkIsDropped) {
    Replace("marked", "\xEF\xBB\xBFid\na");
    EXPECT_THAT(Column(CsvTable::Load("Veyrhold/Configs/marked"), "id"), ElementsAre("a"));
    // The second mark becomes part of the first header, which then no longer equals "id".
    Replace("marked", "\xEF\xBB\xBF\xEF\xBB\xBFid\na");
    EXPECT_THAT(Column(CsvTable::Load("Veyrhold/Configs/marked"), "id"), ElementsAre("<missing>"));
}

TEST_F(DesignTables, AnyMissingOrMisencodedTableStopsTheLoadByName) {
    const std::vector<std::string> names = TableNames();
    // An empty table loads without an error, so with these emptied the one broken in the loop is
    // the one that the exception must name.
    for (const std::string& name : names) Replace(name, "");
    for (const std::string& name : names) {
        Replace(name, std::nullopt);
        EXPECT_THAT(GameConfigs::Load, ThrowsMessage<TableError>(StrEq("缺少配置表：Resources/" + Resource(name))));
        Replace(name, "id\n\xC1\xE9\xCA\xAF");
        EXPECT_THAT(GameConfigs::Load,
                    ThrowsMessage<TableError>(StrEq("配置表必须保存为UTF-8编码：Resources/" + Resource(name))));
        Replace(name, "");
    }
}

TEST_F(DesignTables, DefaultsDependOnWhetherTheColumnOrTheCellIsMissing) {
    Replace("encounters", "id,battleMechanics\nenc_a,armor_5");
    Replace("small_world_encounters", "id,artId,difficulty,battleMechanics\nember,,,armor_5");
    Replace("auction_lots", "id,startPrice\nlamp,80\nbell,many");
    Replace("secret_rogue_tiers", "id,tier\nthird,3\nblank,");
    Replace("market_settings", "normalSlots\n4\n5");
    Replace("third_party_sdks", "id,operator\nads,某公司");
    Replace("story", "id,choiceA,flagA\ns1,扶他起来,kind_help");
    Replace("battle_vfx", "id,duration\nhit,\"0,4\"\nspark,0.2");
    Replace("fellow_skill_vfx", "fellowId\nfox");
    Replace("enemy_profiles", "role\n守卫");
    const GameConfigs configs = GameConfigs::Load();

    const EncounterConfig& stage = configs.Encounters[0];
    EXPECT_THAT((std::array{stage.artId, stage.difficulty, stage.battleMechanics}),
                ElementsAre("enc_a", "普通", "armor_5"));
    const EncounterConfig& ember = configs.SmallWorldEncounters[0];
    // The sum is empty only if all three are: the blank cells stay blank, and the armor_5 of this
    // row is not carried over, unlike the one in encounters.
    EXPECT_EQ(ember.artId + ember.difficulty + ember.battleMechanics, "");
    // lamp has no reference value column and takes its start price of 80; bell's "many" is no
    // number, so it ends at 100.
    EXPECT_EQ(configs.AuctionLot("lamp")->referenceValue, 80);
    EXPECT_EQ(configs.AuctionLot("bell")->referenceValue, 100);
    EXPECT_EQ(configs.SecretRogueTier(2)->id, "third");
    EXPECT_EQ(configs.SecretRogueTier(-1)->id, "blank");
    EXPECT_EQ(configs.MarketSettings.normalSlots, 4);
    EXPECT_EQ(configs.MarketSettings.refreshMaxCost, 10000);
    EXPECT_EQ(configs.ThirdPartySdks[0].operatorName, "某公司");
    EXPECT_EQ(EventRuleService::ReadableFlag("kind_help"), "扶他起来");
    const BattleVfxPresetConfig& hit = configs.BattleVfxPresets[0];
    EXPECT_EQ(std::tuple(hit.color, hit.count, hit.duration, hit.speed, hit.size, hit.spread),
              std::tuple("FFFFFF", 12, 0.4f, 100.0f, 18.0f, 60.0f));
    EXPECT_EQ(configs.BattleVfxPresets[1].duration, 0.2f);
    EXPECT_EQ(std::pair(configs.FellowSkillVfx[0].preset, configs.FellowSkillVfx[0].intensity),
              std::pair(std::string("ultimate"), 1.0f));
    const EnemyProfileConfig& guard = configs.EnemyProfiles[0];
    EXPECT_EQ(std::tuple(guard.battleProfile, guard.skillName, guard.element, guard.targetMode),
              std::tuple("敌", "妖法突袭", "inherit", "front"));
    EXPECT_EQ(std::tuple(guard.hpRate, guard.attackRate, guard.defenseRate, guard.speedBonus, guard.skillInterval),
              std::tuple(50, 50, 100, 0, 3));
}

TEST(TableLookups, PositionsClampAndKeysFallBack) {
    GameConfigs configs;
    EXPECT_EQ(configs.Realm(3).name, "");
    EXPECT_EQ(configs.TreasureMap(0), nullptr);
    EXPECT_EQ(configs.SmallWorldDomain(0), nullptr);
    EXPECT_EQ(configs.BattleProfile("主角"), nullptr);

    configs.Regions = {{.id = "first", .index = 9}, {.id = "last"}};
    configs.Dailies = {{.title = "one"}, {.title = "two"}};
    configs.BattleProfiles = {{.unitType = "主角"}, {.unitType = "敌"}};
    configs.EnemyProfiles = {{.role = "首领"}, {.role = "输出"}};
    configs.TreasureMaps = {{.tier = 1}, {.tier = 2}};
    configs.SmallWorldDomains = {{.index = 7}, {.index = 8}};
    // These go by position, not by the index field: 9 would otherwise find the first region, whose
    // index is 9. Daily counts from 1, so 1 is the first and 9 stops at the last.
    EXPECT_EQ(configs.Region(-3).id, "first");
    EXPECT_EQ(configs.Region(9).id, "last");
    EXPECT_EQ(configs.Daily(1).title, "one");
    EXPECT_EQ(configs.Daily(9).title, "two");
    EXPECT_EQ(configs.BattleProfile("灵兽")->unitType, "敌");
    EXPECT_EQ(configs.EnemyProfile("治疗")->role, "输出");
    EXPECT_EQ(configs.TreasureMap(5)->tier, 1);
    EXPECT_EQ(configs.SmallWorldDomain(7)->index, 7);
    EXPECT_EQ(configs.SmallWorldDomain(5)->index, 8);
}

TEST(TableLookups, KeysMatchExactlyAndTheFirstRowWins) {
    GameConfigs configs;
    configs.Items = {{.id = "sword", .name = "early"}, {.id = "sword", .name = "late"}};
    configs.DaoSeals = {{.fellowId = "fox", .enabled = 0}, {.fellowId = "fox", .name = "active"}};
    configs.FellowFormationBonds = {{.members = "foxfire|crane"}, {.members = "crane| fox"}, {.members = "crane|fox"}};
    configs.FellowSkills = {
        {.fellowId = "mute"}, {.fellowId = "fox", .name = "狐火"}, {.fellowId = "crane", .name = "狐火燎原"}};
    configs.FellowSkillVfx = {{.fellowId = "mute"}, {.fellowId = "crane"}, {.fellowId = "fox"}};

    EXPECT_EQ(configs.Item("sword")->name, "early");
    EXPECT_EQ(configs.Item("Sword"), nullptr);
    EXPECT_EQ(configs.DaoSeal("fox")->name, "active");
    // Members are split at | and compared whole: "foxfire" is not fox, nor is " fox" with its
    // space.
    EXPECT_THAT(configs.FellowFormationBondNodes("fox"), ElementsAre(&configs.FellowFormationBonds[2]));
    // A skill matches when its configured name is part of the one asked for, in table order: 狐火
    // stands before the longer 狐火燎原, so fox wins. The nameless row must be passed over, as an
    // empty name is part of every string.
    EXPECT_EQ(configs.SkillVfx("狐火燎原·追击")->fellowId, "fox");
    EXPECT_EQ(configs.SkillVfx("普攻"), nullptr);
}

}  // namespace
