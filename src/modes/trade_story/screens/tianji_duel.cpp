/*
 * Plays a divination session as a turn-based fight between the player's card and the spirit's. The
 * session decides what happens and changes the game state; this code asks it, then shows the
 * answer through movement, floating text, sound and the log. Begin stores the session and runs the
 * opening strike, after which each button press runs one action through Act, usually followed by
 * the next round and the spirit's next strike. Finish settles the session and passes a report to
 * the callback given at construction. The buttons stay locked during an action and after the end.
 */
#include "modes/trade_story/screens/tianji_duel.h"

#include <numbers>

#include "base/numbers.h"
#include "base/text.h"
#include "battle/battle_records.h"
#include "battle_screen/battle_unit_view.h"
#include "battle_screen/battle_vfx_system.h"
#include "battle_screen/enemy_art_service.h"
#include "companions/screens/companion_card_view.h"
#include "core/root/game_bootstrap.h"
#include "ui/shell/game_screen.h"

using Cue = BattleAudioService::Cue;

namespace {

constexpr float kLungeScale = 1.07f;
constexpr float kDodgeDistance = 82;

Color StealColor(std::string_view trend) {
    if (trend == "天机暴涨") return {1, 0.35f, 0.18f};
    if (trend == "大爻翻涌") return {1, 0.68f, 0.2f};
    if (trend == "高位崩落") return {0.38f, 0.72f, 1};
    // Any other trend containing "回落" gets the pale blue; the rest fall back to a neutral tone.
    return Contains(trend, "回落") ? Color{0.55f, 0.82f, 1} : Color{0.92f, 0.86f, 0.70f};
}

BattleUnitSnapshot PlayerUnit(const GameState& state) {
    BattleUnitSnapshot unit;
    unit.id = "player";
    unit.name = state.playerName;
    unit.type = "主角";
    unit.element = "金";
    // Both values are raised to at least 1, so a state with 0 health still gives the card a
    // drawable bar.
    unit.maxHp = std::max(1, state.maxHp);
    unit.hp = std::max(1, state.hp);
    unit.attack = state.attack;
    unit.defense = state.defense;
    unit.playerSide = true;
    return unit;
}

BattleUnitSnapshot SpiritUnit() {
    BattleUnitSnapshot unit;
    unit.id = "tianji_spirit";
    unit.name = "窃运卦灵";
    unit.type = "卦灵";
    unit.element = "星";
    // The spirit has no real health. A bar of 1/1 lets Finish empty it in one step.
    unit.hp = unit.maxHp = 1;
    unit.enemyRole = "首领";
    return unit;
}

}  // namespace

void TianjiDuel::OnCreate() {
    battleAudio = GetNode().Add<BattleAudioService>();
    view.attackButton->OnClick([this] { Act(ResolveAttack()); });
    view.observeButton->OnClick([this] { Act(ResolveObserve()); });
}

void TianjiDuel::OnDisable() {
    // Dropping the session makes Act refuse further actions, and the cards and effects are cleared
    // so that the next duel starts from a fresh picture.
    session.reset();
    SetActionLocked(true);
    for (BattleUnitView* card : {view.playerView, view.spiritView}) {
        card->ClearFloat();
        card->ResetVisual(true);
    }
    view.vfx->ClearAll();
}

void TianjiDuel::Begin(TianjiSession started) {
    SetActive(true);
    // The session must be stored before RefreshBattle, which reads its round and trend, and before
    // Act, which does nothing without an active one.
    session = started;
    sessionLog.clear();
    RefreshBattle();
    battleAudio->Play(Cue::Spell);
    AppendLog("【起卦】香烟初定，星盘倒转，窃运卦灵从卦纹中现身。");
    Act(OpeningAttack());
}

void TianjiDuel::Act(Routine action) {
    // The opening strike and both buttons come through here, so two actions cannot overlap.
    if (session && session->Active() && !ActionPlaying()) actionRoutine = Start(WithActionsLocked(std::move(action)));
}

Routine TianjiDuel::WithActionsLocked(Routine action) {
    SetActionLocked(true);
    co_await action;
    // The lock is lifted only if the session goes on; after Finish the buttons remain disabled.
    SetActionLocked(!session->Active());
}

Routine TianjiDuel::OpeningAttack() {
    AppendLog("卦灵掸了掸袖口：‘起卦讲究先来后到，我先取一笔开坛茶钱。’");
    co_await EnemyAttack();
}

Routine TianjiDuel::EnemyAttack() {
    co_await PlayMelee(view.spiritView, view.playerView, false, &TianjiDuel::SpiritHits);
    co_await Wait(0.65f);
    view.playerView->ClearFloat();
}

void TianjiDuel::SpiritHits() {
    // The amount really taken may be 0 when the player has no stones left, and the float and the
    // log then say so. The header is redrawn after the strike because it shows the last steal.
    const int taken = Game::Root().Change([this](GameState& state) { return session->SpiritStrikes(state); });
    view.playerView->SetHp(Game::State().hp, Game::State().maxHp);
    RefreshStealHeader();
    const auto trend = session->StealTrend();
    view.playerView->ShowFloat(taken > 0 ? fmt::format("{} · {} 灵石", trend, taken) : "已无灵石可取",
                               StealColor(trend));
    AppendLog(taken > 0 ? fmt::format("卦灵实际夺走 {} 灵石：‘卦资已收。’", taken) : "卦灵翻遍袖袋，却已无灵石可取。");
}

Routine TianjiDuel::ResolveAttack() {
    AppendLog("【镇卦】你并指成诀：‘今日这笔账，连本带利一并留下。’");
    // StrikeLands is asked three times: here for the movement, in PlayerHits for the text and
    // below for the ending. Its answer must stay the same within a round, or the player would see
    // a dodge and still win.
    co_await PlayMelee(view.playerView, view.spiritView, !session->StrikeLands(), &TianjiDuel::PlayerHits);
    co_await Wait(0.55f);
    view.spiritView->ClearFloat();
    if (session->StrikeLands()) co_return Finish(TianjiEnding::Struck);
    co_await NextRound();
}

void TianjiDuel::PlayerHits() {
    if (session->StrikeLands()) {
        view.spiritView->ShowFloat("镇卦命中", {1, 0.84f, 0.35f});
        AppendLog("镇卦正中卦心。卦灵抱住星盘：‘等等，这一爻我还没解释完！’");
    } else {
        view.spiritView->ShowFloat("闪避", {0.7f, 0.88f, 1});
        AppendLog("卦灵侧身滑开：‘卦可乱，身法不能乱。下一爻再来。’");
    }
}

Routine TianjiDuel::ResolveObserve() {
    AppendLog("【观卦】你闭目凝神：‘天机不明，先看看你还能偷出什么花样。’");
    battleAudio->Play(Cue::Spell);
    view.vfx->PlayPhase();
    view.vfx->PlayBuff(*view.playerView);
    view.playerView->ShowFloat("观卦·心神澄明", {0.55f, 0.95f, 0.78f});
    co_await Wait(0.85f);
    view.playerView->ClearFloat();
    if (session->SpiritTriesToFlee()) {
        co_await ResolveFlight();
    } else {
        AppendLog("卦纹翻出一线生机。卦灵撇嘴：‘看懂也无妨，下一爻我换个手法。’");
    }
    // A successful flight has already finished the session; a failed one, or none at all, leads on
    // to the next round.
    if (session->Active()) co_await NextRound();
}

Routine TianjiDuel::ResolveFlight() {
    battleAudio->Play(Cue::Dodge);
    AppendLog("【遁卦】卦灵卷起星盘便走：‘道友慢慢参悟，在下先告辞了。’");
    view.vfx->PlayPhase();
    view.spiritView->ShowFloat("卦灵试图逃跑", {0.65f, 0.82f, 1});
    co_await Wait(0.55f);
    if (session->SpiritGetsAway()) {
        view.spiritView->ClearFloat();
        AppendLog("卦灵遁入流光，临走仍留下一道天机偿报。");
        co_return Finish(TianjiEnding::Escaped);
    }
    view.spiritView->ShowFloat("遁卦失败", {1, 0.78f, 0.32f});
    AppendLog("你睁眼一喝：‘卦未尽，哪里走！’卦灵撞回星盘：‘失算，失算。’");
    co_await Wait(0.45f);
    view.spiritView->ClearFloat();
}

Routine TianjiDuel::NextRound() {
    // The session can end instead of advancing, in which case the duel finishes without another
    // strike.
    if (const auto ending = session->NextRound(Game::State())) co_return Finish(*ending);
    RefreshBattle();
    AppendLog(fmt::format("【第{}爻 · {}】", session->Round(), session->StealTrend()));
    co_await Wait(0.25f);
    co_await EnemyAttack();
}

Routine TianjiDuel::PlayMelee(BattleUnitView* actor, BattleUnitView* target, bool dodge, void (TianjiDuel::*impact)()) {
    Node& attacker = *actor;
    Node& defender = *target;
    const bool playerAttacks = actor == view.playerView;
    const float direction = playerAttacks ? 1 : -1;
    // The attacker stops short of the target by 28% of both widths together, scaled, but by no
    // less than 78. With widths of 200 and a scale of 1.45 the gap is 162.4, so a player striking
    // at x = 270 halts at 107.6.
    const float gap = std::max(78.f, 0.28f * (attacker.Width() + defender.Width()) * actor->BaseScale());
    const Vec2 strikeSpot = target->Origin() - Vec2{direction * gap, 0};
    // A dodge moves the target 82 away from the attacker. Without one this spot is the target's
    // own origin, so the same pose leaves it standing still.
    const Vec2 dodgeSpot = target->Origin() + Vec2{dodge ? direction * kDodgeDistance : 0, 0};
    // A reach of 0 is the resting pose and 1 the full lunge; approach and return share it, so both
    // cards end where they began.
    const auto pose = [&](float reach) {
        attacker.SetPosition(Lerp(actor->Origin(), strikeSpot, reach));
        defender.SetPosition(Lerp(target->Origin(), dodgeSpot, reach));
        actor->SetRelativeScale(Lerp(1.f, kLungeScale, reach));
    };

    // Sound, effect and `impact` wait for the approach to end, so that losses and texts appear at
    // the moment of contact.
    co_await Tween(0.22f, [&](float t) { pose(Ease::OutQuad(t)); });
    battleAudio->Play(dodge ? Cue::Dodge : Cue::Attack);
    dodge ? view.vfx->PlayDodge(*target, playerAttacks) : view.vfx->PlayPhysicalHit(*target, false, playerAttacks);
    (this->*impact)();
    if (!dodge) {
        // The struck card shakes sideways in two and a half fading swings: about +10.8 at t = 0.1,
        // -8.4 at t = 0.3, and 0 at the end, back at its origin.
        co_await Tween(0.13f, [&](float t) {
            defender.SetPosition(target->Origin() +
                                 Vec2{std::sin(5 * std::numbers::pi_v<float> * t) * (1 - t) * 12, 0});
        });
    }
    co_await Wait(0.12f);
    co_await Tween(0.2f, [&](float t) { pose(SmoothStep(1, 0, t)); });
}

void TianjiDuel::Finish(TianjiEnding ending) {
    const TianjiResult result = Game::Root().Change([&](GameState& state) { return session->Finish(state, ending); });
    AppendLog(fmt::format("【收卦】{}\n{}", result.message, result.payout));
    battleAudio->Play(result.rewarded ? Cue::Victory : Cue::Failure);
    // A spirit that got away is not shown as defeated, even though its ending may pay a reward.
    if (result.rewarded && ending != TianjiEnding::Escaped) {
        view.spiritView->SetHp(0, 1);
        view.spiritView->SetDefeatedStateImmediate();
    }
    // The report takes copies of the session and the log, so it outlasts the reset in OnDisable.
    // It is sent last so that the log includes the closing entry.
    finished({*session, ending, result, sessionLog});
}

void TianjiDuel::SetActionLocked(bool locked) {
    for (Button* button : {view.attackButton, view.observeButton}) button->SetInteractable(!locked);
}

void TianjiDuel::RefreshBattle() {
    view.roundText->SetText(fmt::format("第 {} 爻", session->Round()));
    RefreshStealHeader();
    view.playerView->Bind(PlayerUnit(Game::State()), CompanionCardView::LoadPlayerPortrait({}, "Logo"));
    view.spiritView->Bind(SpiritUnit(), EnemyArtService::Portrait("", "首领"), EnemyArtService::Role("首领"));
}

void TianjiDuel::RefreshStealHeader() {
    const auto trend = session->StealTrend();
    // The expected gain is printed with its sign, so 120 reads +120 and -30 reads -30.
    view.stealText->SetText(
        Colored(fmt::format("{}　末爻：{}　镇中预计：{:+}", trend, session->LastSteal(), session->ExpectedGain()),
                StealColor(trend)));
}

void TianjiDuel::AppendLog(std::string_view entry) {
    // The blank line goes before each entry except the first, so the log neither starts nor ends
    // with empty space.
    sessionLog.append(sessionLog.empty() ? "" : "\n\n").append(entry);
    view.log.text->SetText(sessionLog);
    view.log.scroll->ScrollToBottom();
}
