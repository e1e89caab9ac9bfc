/*
 * Sells growth of six kinds for spirit stones, cultivation and herbs. CanApply asks HasRoom and
 * then CanPay; TryApply runs that check, charges the price, and raises an attribute or learns the
 * next technique. Previews run the same RaiseAttribute on a scratch copy of the state and set its
 * texts and power beside those of the real one, so what is shown and what is bought follow the
 * same rules.
 */
#include "growth/rules/cultivation_growth_service.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/lists.h"
#include "companions/rules/companion_service.h"
#include "core/rewards/resource_cost_formatter.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "growth/rules/character_attribute_service.h"
#include "growth/rules/cultivation_economy.h"
#include "growth/rules/realm_progression_service.h"
#include "growth/rules/technique_progression_service.h"
#include "growth/rules/technique_texts.h"

namespace CultivationGrowthService {
namespace {

namespace Attributes = CharacterAttributeService;
using enum CultivationGrowthType;

// The fixed words of one growth type: `shortage` is the refusal when the price cannot be paid, and
// `done` is the message after a raise.
struct ActionTexts {
    const char* name;
    const char* action;
    const char* shortage;
    const char* done;
    const char* description;
};

// TextsOf indexes this by the value of the type, so the entries must stay in the order of the
// enum. The technique entry has no `done` text because Comprehend builds a message with the
// technique's name.
constexpr ActionTexts kTexts[] = {
    {"灵根", "淬炼灵根", "灵石不足", "灵根澄澈：悟性 +1，功法威力 +1",
     "淬炼灵根可提高悟性。每1点悟性都会提高功法威力；达到阶段门槛时，还会提高自动吐纳效率与功法造诣。"},
    {"肉身", "锻体筑基", "灵石或灵草不足", "药力淬体，肉身 +1",
     "以灵草药力淬炼筋骨，稳定提高主角气血、防御、反击与法术抗性；道基分支还会放大肉身收益。"},
    {"经脉", "贯通经脉", "修为不足", "经脉贯通，速度、吐纳与真元根基得到提升",
     "贯通经脉可提高速度、命中与闪避。每4重额外提高每周天修为，并永久增加1点真元上限。"},
    {"神魂", "蕴养神识", "灵石不足", "识海扩张，神魂与攻击提升",
     "蕴养识海可提高神魂、基础攻击、法术威力与法术穿透，是法术流派的重要成长入口。"},
    {"道心", "红尘炼心", "修为不足", "看破一重执念，道心与气运提升",
     "红尘炼心同时提高道心与气运，增强法术抗性、真元恢复速度、会心率与法术会心。"},
    {"功法", "参悟功法", "灵石不足", "",
     "参悟只负责解锁功法，不会自动替换当前配置。前往主角详情装配后才会改变战斗表现与战力；"
     "主功法提供绝技，两本辅功法提供常驻效果。"},
};

const ActionTexts& TextsOf(CultivationGrowthType type) { return kTexts[static_cast<size_t>(type)]; }

// A field left at 0 means that the resource is not charged; CanPay and PriceText both pass over
// it.
struct Price {
    int64_t spiritStones = 0;
    int64_t cultivation = 0;
    int herbs = 0;
};

Price PriceOf(const GameState& state, const GameConfigs& configs, CultivationGrowthType type) {
    const int64_t need = RealmProgressionService::Need(state, configs);
    switch (type) {
        case SpiritRoot: return {.spiritStones = state.insight * 40 + 400};
        // Body 12 costs 12 * 55 + 300 = 960 spirit stones and 12 / 5 + 1 = 3 herbs.
        case Body: return {.spiritStones = state.body * 55 + 300, .herbs = state.body / 5 + 1};
        // The explicit type lets the literal 200 be compared with the 64-bit quotient, which
        // std::max would otherwise refuse to compile. A need of 10000 gives 400, and meridian 6
        // adds 150, so the price is 550; a small need still costs 200 before the meridian part.
        case Meridian: return {.cultivation = std::max<int64_t>(200, need / 25) + int64_t{state.meridian} * 25};
        case Soul: return {.spiritStones = state.soul * 45 + 500};
        case DaoHeart: return {.cultivation = std::max<int64_t>(500, need / 20)};
        case Technique: break;
    }
    const SkillConfig* skill = NextTechnique(state, configs);
    // Only a technique gets here. With none left the price is 0, which would count as payable, so
    // it is HasRoom that has to refuse that case.
    return {.spiritStones = skill ? ComprehensionCost(*skill) : 0};
}

bool CanPay(const GameState& state, const Price& price) {
    // A cost of 0 is covered whatever is owned, so a resource that the type does not use can never
    // block it.
    const auto covers = [](int64_t owned, int64_t cost) { return cost == 0 || owned >= cost; };
    return covers(state.spiritStones, price.spiritStones) && covers(state.cultivation, price.cultivation) &&
           covers(state.herbs, price.herbs);
}

std::string PriceText(const GameState& state, const Price& price) {
    using ResourceCostFormatter::One;
    return ResourceCostFormatter::Many({price.spiritStones ? One("灵石", price.spiritStones, state.spiritStones) : "",
                                        price.cultivation ? One("修为", price.cultivation, state.cultivation) : "",
                                        price.herbs ? One("灵草", price.herbs, state.herbs) : ""});
}

/// Whether the realm leaves anything to gain, whatever it would cost.
Outcome HasRoom(const GameState& state, const GameConfigs& configs, CultivationGrowthType type) {
    // Standing exactly at the cap already counts as full: 18 of 19 passes, 19 of 19 is refused.
    const auto below = [](int value, int cap, const char* attribute, const char* unit = "") {
        return value < cap ? Success() : Failure(fmt::format("{}已达当前境界上限 {}{}", attribute, cap, unit));
    };
    const int cap = Attributes::MinorGrowthRealmCap(state);
    switch (type) {
        case SpiritRoot: return below(state.insight, cap, "悟性");
        case Body: return below(state.body, cap, "肉身");
        case Meridian: return below(state.meridian, Attributes::MeridianRealmCap(state), "经脉", "重");
        case Soul: return below(state.soul, cap, "神魂");
        // One purchase raises both dao heart and luck, so the higher of the two has to be below
        // the cap. Dao heart 12 with luck 19 is refused at a cap of 19, though dao heart alone
        // could still grow.
        case DaoHeart: return below(std::max(state.daoHeart, state.luck), cap, "道心与气运");
        case Technique: break;
    }
    return NextTechnique(state, configs) ? Success() : Failure("暂无可参悟功法");
}

/// Every field that `RaiseAttribute` can change.
constexpr int GameState::*kRaisedFields[] = {&GameState::insight, &GameState::body,      &GameState::meridian,
                                             &GameState::soul,    &GameState::daoHeart,  &GameState::luck,
                                             &GameState::attack,  &GameState::maxStamina};

// Takes no payment and reports nothing back. Both the purchase and the preview go through here,
// and any further field it changes must also be listed in `kRaisedFields`.
void RaiseAttribute(GameState& state, CultivationGrowthType type) {
    switch (type) {
        case SpiritRoot: Attributes::IncreaseMinorGrowth(state, "insight", 1); break;
        case Body: Attributes::IncreaseMinorGrowth(state, "body", 1); break;
        case Meridian: Attributes::IncreaseMeridian(state, 1); break;
        // Attack grows by the gain that was really made, so a soul at its cap brings no attack
        // either.
        case Soul: state.attack += Attributes::IncreaseMinorGrowth(state, "soul", 1); break;
        case DaoHeart:
            Attributes::IncreaseMinorGrowth(state, "heart", 1);
            Attributes::IncreaseMinorGrowth(state, "luck", 1);
            break;
        case Technique: break;
    }
}

// Called for the real state and for the raised copy, so the current and next lines differ only in
// their numbers. A technique gets an empty line here, which DescribeTechnique fills in afterwards.
std::string EffectLine(const GameState& state, CultivationGrowthType type) {
    using namespace Attributes;
    switch (type) {
        case SpiritRoot:
            return fmt::format("功法威力 +{}    每周天修为 +{}    功法造诣 {}    再淬炼 {} 次：每周天修为 +1",
                               InsightTechniquePowerBonus(state), CultivationEconomy::GainPerCycle(state),
                               TechniqueMastery(state), InsightLevelsToCultivationGain(state.insight));
        case Body:
            return fmt::format("气血 +{}    防御 +{}    反击 +{}%    法抗 +{}", BodyHpBonus(state),
                               BodyDefenseBonus(state), state.body / 3, state.body / 4);
        case Meridian:
            return fmt::format("速度 +{}    命中 +{}%    闪避 +{}%    吐纳 +{}/周天    真元上限 {}",
                               MeridianSpeedBonus(state), state.meridian / 3, CirculationDodgeBonus(state),
                               MeridianCultivationBonus(state), state.maxStamina);
        case Soul:
            return fmt::format("基础攻击 {}    法术威力 +{}%    法术穿透 +{}", state.attack,
                               SoulSpellPowerPercent(state), SoulSpellPenetration(state));
        case DaoHeart:
            return fmt::format("法术抗性 +{}    {}    会心率 {}%", DaoHeartSpellResistance(state),
                               RecoveryReductionText(state), LuckCriticalChancePercent(state));
        case Technique: break;
    }
    return {};
}

// A technique raises no attribute, so its line shows the number of techniques learned and makes no
// use of `after`.
std::string LevelLine(const GameState& before, const GameState& after, CultivationGrowthType type) {
    switch (type) {
        case SpiritRoot: return fmt::format("悟性 {} → {}", before.insight, after.insight);
        case Body: return fmt::format("肉身 {} → {}", before.body, after.body);
        case Meridian: return fmt::format("经脉 {}重 → {}重", before.meridian, after.meridian);
        case Soul: return fmt::format("神魂 {} → {}", before.soul, after.soul);
        case DaoHeart:
            return fmt::format("道心 {} → {}    气运 {} → {}", before.daoHeart, after.daoHeart, before.luck,
                               after.luck);
        case Technique: break;
    }
    return fmt::format("已领悟 {} 本功法", before.learnedSkills.size());
}

// Runs on a preview that is already filled in and replaces only what differs for techniques. When
// there is a next technique, the cost text set earlier stays; when there is none, it is replaced
// as well.
void DescribeTechnique(const SkillConfig* skill, CultivationGrowthPreview& preview) {
    if (!skill) {
        preview.currentEffect = "当前造诣下已无可参悟的新功法";
        preview.nextEffect = "继续提升境界或悟性可提高功法造诣";
        preview.cost = "无消耗";
        preview.actionLabel = "暂无功法";
        return;
    }
    preview.currentEffect = fmt::format("下一本：{}（{}）", skill->name, skill->element);
    preview.nextEffect = fmt::format("解锁后不会自动装配\n{}\n{}　每{}回合施放", skill->description,
                                     TechniqueProgressionService::RoleTags(skill->id),
                                     TechniqueProgressionService::Interval(skill, nullptr));
    preview.actionLabel = fmt::format("参悟「{}」", skill->name);
}

int PlayerPower(const GameState& state, const GameConfigs& configs) {
    return CompanionService::Power(state, configs, "player");
}

/// `trial` is a copy of `state`, and is one again afterwards.
CultivationGrowthPreview PreviewOn(GameState& trial, const GameState& state, const GameConfigs& configs,
                                   CultivationGrowthType type, int power) {
    const Outcome allowed = CanApply(state, configs, type);
    const bool hasRoom = HasRoom(state, configs, type).ok;
    // Being able to pay plays no part here: a raise that is too expensive still shows its effect,
    // while one at its cap shows the same values on both sides.
    const bool raises = hasRoom && type != Technique;
    if (raises) RaiseAttribute(trial, type);

    // The next level, next effect and later power are read from `trial`, so the raise has to come
    // before this.
    CultivationGrowthPreview preview{.type = type,
                                     .name = Name(type),
                                     .level = LevelLine(state, trial, type),
                                     .description = TextsOf(type).description,
                                     .currentEffect = EffectLine(state, type),
                                     .nextEffect = EffectLine(trial, type),
                                     .cost = PriceText(state, PriceOf(state, configs, type)),
                                     .actionLabel = ActionName(type),
                                     .blockedReason = allowed.message,
                                     .beforePower = power,
                                     .afterPower = raises ? PlayerPower(trial, configs) : power,
                                     .canApply = allowed.ok};
    // Other types keep their price text at the cap; there the reason appears only in
    // `blockedReason`.
    if (type == Meridian && !hasRoom) preview.cost = "已达当前境界上限";
    if (type == Technique) DescribeTechnique(NextTechnique(state, configs), preview);

    // Undoes the raise so that the same copy can serve the next type. A raised field missing from
    // the list would carry its gain into the previews that follow.
    for (const auto field : kRaisedFields) trial.*field = state.*field;
    return preview;
}

Outcome Comprehend(GameState& state, const SkillConfig& skill) {
    // Once the id is in this list, NextTechnique passes over the technique and offers the one
    // after it.
    state.learnedSkills.push_back(skill.id);
    TechniqueProgressionService::Ensure(state, skill.id);
    return Success(fmt::format("领悟「{}」，可前往主角详情装配", skill.name));
}

}  // namespace

std::string Name(CultivationGrowthType type) { return TextsOf(type).name; }

std::string ActionName(CultivationGrowthType type) { return TextsOf(type).action; }

Outcome CanApply(const GameState& state, const GameConfigs& configs, CultivationGrowthType type) {
    // Room is tested before price, so an attribute at its cap reports the cap and not a shortage.
    if (auto room = HasRoom(state, configs, type); !room) return room;
    return CanPay(state, PriceOf(state, configs, type)) ? Success() : Failure(TextsOf(type).shortage);
}

bool AnyAvailable(const GameState& state, const GameConfigs& configs) {
    return AnyOf(Types, [&](auto type) { return CanApply(state, configs, type).ok; });
}

CultivationGrowthPreview Preview(const GameState& state, const GameConfigs& configs, CultivationGrowthType type) {
    GameState trial = state;
    return PreviewOn(trial, state, configs, type, PlayerPower(state, configs));
}

std::vector<CultivationGrowthPreview> PreviewAll(const GameState& state, const GameConfigs& configs) {
    // One copy of the state and one reading of the current power serve all types, which works
    // because PreviewOn restores the copy each time.
    GameState trial = state;
    const int power = PlayerPower(state, configs);
    std::vector<CultivationGrowthPreview> previews;
    for (const auto type : Types) previews.push_back(PreviewOn(trial, state, configs, type, power));
    return previews;
}

Outcome TryApply(GameState& state, const GameConfigs& configs, CultivationGrowthType type) {
    if (auto allowed = CanApply(state, configs, type); !allowed) return allowed;
    // The price is fixed before anything changes, since it depends on the very attribute that is
    // about to rise.
    const Price price = PriceOf(state, configs, type);
    state.spiritStones -= price.spiritStones;
    state.cultivation -= price.cultivation;
    state.herbs -= price.herbs;
    ++state.dailyGrowthProgress;
    // The pointer cannot be null here: CanApply has passed, which requires a next technique, and
    // the charges above touch neither the realm, the insight nor the learned list that the search
    // reads.
    if (type == Technique) return Comprehend(state, *NextTechnique(state, configs));
    RaiseAttribute(state, type);
    return Success(TextsOf(type).done);
}

int TechniqueMastery(const GameState& state) {
    const int phase = RealmProgressionService::MinorRealmIndex(state.realmIndex, state.realmStage);
    // Realm index 3, phase 2 and insight 20 give 3 + 1 + 3 + 1 = 8. Insight counts one for every
    // full 5 points above 5, and the phase adds one from phase 2 on.
    return std::max(1, state.realmIndex + phase / 2 + std::max(0, state.insight - 5) / 5 + 1);
}

const SkillConfig* NextTechnique(const GameState& state, const GameConfigs& configs) {
    const int mastery = TechniqueMastery(state);
    // The first match in table order wins, not the cheapest one or the one with the lowest
    // `unlockDay`. The result points into the configs, so it must not outlive them.
    for (const auto& skill : configs.Skills) {
        if (skill.unlockDay <= mastery && !Has(state.learnedSkills, skill.id)) return &skill;
    }
    return nullptr;
}

// An `unlockDay` of 5 costs 5 * 220 + 450 = 1550 spirit stones.
int64_t ComprehensionCost(const SkillConfig& skill) { return skill.unlockDay * 220 + 450; }

// Mirrors the insight step in CultivationEconomy::GainPerCycle, and the two must change together.
// Insight 12 is 7 into its step, so 3 more are needed; at exactly 15 a step has just been
// completed and the answer is a full 10.
int InsightLevelsToCultivationGain(int insight) { return 10 - std::max(0, insight - 5) % 10; }

}  // namespace CultivationGrowthService
