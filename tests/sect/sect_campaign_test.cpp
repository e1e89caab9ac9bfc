/*
 * Plays whole campaigns to check rules that must hold over many turns. A seeded player tries
 * random actions, and after each one the sect is searched for negative resources and members with
 * two duties. The same seed is played again with reloads in between, and both runs must give
 * identical reports and final state. Two further campaigns check that a strong sect can finish the
 * human realm and that rivals take nodes only when their threats go unanswered.
 */
#include <set>

#include "base/json.h"
#include "sect/rules/sect_disciple_autonomy_service.h"
#include "sect/rules/sect_policy_service.h"
#include "sect/rules/sect_progression_service.h"
#include "sect/rules/sect_training_service.h"
#include "sect/sect_fixture.h"
#include "sect/world/sect_conflict_response_service.h"
#include "sect/world/sect_garrison_service.h"
#include "sect/world/sect_society_service.h"
#include "support/log_capture.h"
#include "support/random_formation.h"
#include "support/run_length.h"

using namespace SectService;

namespace {

constexpr auto kShipped = SectGame::Settings::Shipped;

/// Tries any action with any arguments, legal or not.
class RandomPlayer : public SectGame {
public:
    // One seed drives both the game and this player's choices, and also sets the fellows'
    // strength, so higher seeds play a stronger sect.
    explicit RandomPlayer(int seed) : SectGame(kShipped, seed), random(seed) { FieldFellows(60, 400 * seed); }

    // The arguments are drawn in separate statements, which fixes the order of the random draws
    // and lets a seed be replayed. Results are ignored, since a refusal is a normal outcome here.
    void Act() {
        const auto [kind, id] = AnyMember();
        const std::string node = AnyNode();
        const std::string building = Pick(configs.Buildings, random).id;
        const std::string faction = Pick(configs.Factions, random).id;
        const int seat = random.Next(-1, 6);
        // Adding, removing or moving an entry changes which game each seed plays.
        const std::function<void()> actions[] = {
            [&] { UpgradeBuilding(sect, configs, building); },
            [&] { Recruit(sect, configs, seat) || RefreshCandidates(sect, configs); },
            [&] { AssignBuildingMember(state, gameConfigs, configs, building, seat, kind, id); },
            [&] { UnassignBuildingMember(sect, configs, building, seat); },
            [&] { DispatchMission(state, gameConfigs, configs, seat, kind, id); },
            [&] {
                SectTrainingService::Start(state, gameConfigs, configs, id, Pick(SectTrainingService::PlanIds, random));
            },
            [&] { SectTrainingService::ChoosePath(sect, configs, id, Pick(SectTrainingService::PathIds, random)); },
            [&] { SectDiscipleAutonomyService::Care(sect, id, seat % 2 ? "leave" : "gift"); },
            [&] { SectPolicyService::Choose(sect, configs, Pick(configs.Policies, random).id); },
            [&] { SelectFormation(sect, random.Next(3) ? 0 : seat); },
            [&] { SetExpeditionMember(state, gameConfigs, configs, seat, kind, id); },
            [&] {
                // In C++ -1 % 2 is -1, which counts as true, so seat -1 toggles the row as the odd
                // seats do. The slot to clear is drawn mostly below zero, so few of these tries
                // can empty a seat.
                seat % 2 ? ToggleFirstSlotRow(sect, configs)
                         : ClearExpeditionMember(sect, configs, random.Next(-20, 5));
            },
            [&] { MoveOrClaim(state, gameConfigs, configs, node); },
            [&] { SectGarrisonService::Assign(state, gameConfigs, configs, node, seat, kind, id); },
            [&] { SectGarrisonService::Remove(sect, node, seat); },
            [&] { Conquer(node); },
            [&] { Attack(node); },
            [&] { SectBattleService::CancelInterrupted(sect, ""); },
            [&] { AnswerThreats(*this); },
            [&] { SectSocietyService::SendGift(sect, configs, faction); },
            [&] {
                // War is declared only when the alliance is refused.
                SectSocietyService::FormAlliance(sect, configs, faction) ||
                    SectSocietyService::DeclareWar(sect, configs, faction);
            },
            [&] { SectSocietyService::RegisterTournament(state, gameConfigs, configs); },
            [&] { SectSocietyService::Buy(state, configs, Pick(SectSocietyService::ShopItems(), random).id); },
        };
        Pick(actions, random)();
    }

    // Settles any open battle first, since a turn cannot end during a battle or before its
    // disposition. The id is copied before Resolve can change the session. Without a battle both
    // calls are merely refused, but the random draws still happen.
    std::string CloseTurn() {
        const std::string session = sect.sectBattleSession.sessionId;
        SectBattleService::Resolve(sect, configs, session, random.Next(2));
        SectBattleService::ChooseDisposition(sect, configs, session, Pick(configs.Dispositions, random).id);
        return NextTurn();
    }

private:
    SectExpeditionMemberState AnyMember() {
        // Besides the real members, the list holds a disciple id that does not exist, so the
        // services also meet unknown members.
        SectSeats members = {{"player", "player"}, {kDisciple, "nobody"}};
        for (const auto& fellow : state.fellows) members.push_back({"fellow", fellow.id});
        for (const auto& disciple : sect.disciples) members.push_back({kDisciple, disciple.id});
        return Pick(members, random);
    }

    // Picks a discovered node at most one region beyond the furthest reached, which keeps most
    // tries near the border. A draw of 0 gives an id that is on no map.
    std::string AnyNode() {
        const auto scouted = Select(sect.nodes, [&](const auto& node) {
            return node.discovered &&
                   configs.Node(node.id)->regionIndex <= SectSocietyService::MaxReachedRegion(sect, configs) + 1;
        });
        return random.Next(20) ? Pick(scouted, random)->id : "nowhere";
    }

    // Kept apart from the game's state, so reloading the game does not rewind the player's
    // choices.
    SeededRandom random;
};

/// What is wrong with the sect; empty when nothing is.
std::string Flaw(const SectState& sect) {
    if (std::min({sect.funds, sect.materials, sect.prestige, sect.supplies, sect.contribution, sect.actionPoints}) <
        0) {
        return "a negative resource";
    }
    std::vector<std::string> keys;
    // Collects one key per filled seat. The key includes the member's kind, so a fellow and a
    // disciple with the same id are not confused.
    const auto add = [&](const auto& duties) {
        for (const auto& duty : duties) {
            if (!duty.memberId.empty()) keys.push_back(SectMemberKey(duty.memberKind, duty.memberId));
        }
    };
    for (const auto& formation : sect.formations) {
        SectSeats seats = formation.members;
        // A member may both stand in a formation and be staged for it, which counts as one duty.
        // The same member in two formations still yields two keys.
        for (const auto& staged : formation.pendingMembers) AddUnique(seats, staged);
        add(seats);
    }
    for (const auto& node : sect.nodes) add(node.garrisonMembers);
    add(sect.assignments);
    add(sect.activeMissions);
    for (const auto& plan : sect.trainingPlans) keys.push_back(SectMemberKey(kDisciple, plan.discipleId));
    // Sorting brings equal keys together, so comparing neighbours is enough: x, y, x becomes x, x,
    // y and x is reported.
    std::ranges::sort(keys);
    const auto twice = std::ranges::adjacent_find(keys);
    return twice == keys.end() ? "" : *twice + " has two duties";
}

/// The reports of every turn, then the final state.
std::vector<std::string> PlayAtRandom(int seed, bool reloading) {
    RandomPlayer player(seed);
    std::vector<std::string> reports;
    for (int turn = 0; turn < RunLength(15, 500); ++turn) {
        for (int action = 0; action < 20; ++action) {
            player.Act();
            EXPECT_EQ(Flaw(player.sect), "") << "seed " << seed << ", turn " << turn;
            // The reload moves one action later each turn: after the first action on turn 0, after
            // the second on turn 1, and back to the first on turn 20. Long runs thus reload at
            // every point of a turn.
            if (reloading && action == turn % 20) player.Reload();
        }
        reports.push_back(player.CloseTurn());
    }
    // The final state also shows differences that no turn report mentions.
    reports.push_back(ToJson(player.sect));
    return reports;
}

TEST(SectCampaign, RandomPlayStaysSoundAndSurvivesReloading) {
    LogCapture log;
    // Stops at the first failing seed, so that its messages are not buried under those of later
    // seeds.
    for (int seed = 1; seed <= RunLength(1, 20) && !HasFailure(); ++seed) {
        const auto reports = PlayAtRandom(seed, false);
        // Comparing inside EXPECT_TRUE prints just the seed on failure, not two full sets of
        // reports.
        EXPECT_TRUE(PlayAtRandom(seed, true) == reports) << "seed " << seed;
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST(SectCampaign, AStrongSectUnitesTheRealm) {
    SectGame game(kShipped);
    game.FieldFellows(100, 400'000);
    PlaySectCampaign(game, 400);
    EXPECT_EQ(SectProgressionService::CurrentSectTitle(game.sect, game.configs), "人界共主")
        << SectProgressionService::HumanRealmChapterProgress(game.sect, game.configs);
    const auto claim = [&] { return SectProgressionService::ClaimHumanRealmChapterReward(game.state, game.configs); };
    EXPECT_TRUE(claim());
    // The reward is paid once; a second claim must be refused.
    EXPECT_TRUE(Refuses(game.state, claim, "统一人界奖励已经领取。"));
}

// nodesLost holds the starting number of nodes during the run and becomes the loss only when the
// final number is subtracted.
struct Border {
    int nodesLost = 0;
    std::set<std::string> plans;
};

/// Posts idle fellows on the nodes under announced threat that the formation could not answer this turn.
void GuardUnansweredNodes(SectGame& game) {
    for (const auto& intent : game.sect.factionIntents) {
        const auto* node = game.sect.Node(intent.targetNodeId);
        if (!intent.Announced() || !node || !node->PlayerOwned() ||
            SectConflictResponseService::HasExistingResponse(game.sect, "intent", intent.intentId)) {
            continue;
        }
        // Every seat goes to the first fellow that Assign accepts. Assign is relied on to turn
        // away those who are busy, and a seat stays empty if nobody is accepted.
        for (int seat = 0; seat < kSectSeatCount; ++seat) {
            for (const auto& fellow : game.state.fellows) {
                if (SectGarrisonService::Assign(game.state, game.gameConfigs, game.configs, node->id, seat,
                                                SectMemberKind::kFellow, fellow.id)) {
                    break;
                }
            }
        }
    }
}

/// Holds the neutral nodes of the first two regions from home, with every fellow of the game at hand.
Border HoldTheBorder(bool answering) {
    SectGame game(kShipped);
    game.FieldFellows(100, 50'000);
    // Starts past the first kSectSeatCount rows, whose fellows are already fielded, so that none
    // is added twice.
    for (int index = kSectSeatCount; index < Count(game.gameConfigs.Fellows); ++index) {
        game.state.fellows.emplace_back(game.gameConfigs.Fellows[index].id, true).level = 100;
    }
    game.state.Normalize();
    for (const auto& row : game.configs.Nodes) {
        if (row.regionIndex <= 1 && row.initialOwner == SectOwner::kNeutral) game.Give({row.id});
    }
    Border border{OwnedNodeCount(game.sect)};
    for (int turn = 0; turn < RunLength(80, 300); ++turn) {
        if (answering) {
            // The formation must answer first, because guarding skips every threat that already
            // has a response.
            AnswerThreats(game);
            GuardUnansweredNodes(game);
        }
        game.NextTurn();
        // Plans are gathered after every turn, since an intent may be gone again by the end of the
        // run.
        for (const auto& intent : game.sect.factionIntents) border.plans.insert(intent.type);
    }
    // Starting with 8 nodes and ending with 5 gives 3. Only the two totals count, so a node lost
    // and regained cancels out.
    border.nodesLost -= OwnedNodeCount(game.sect);
    return border;
}

TEST(SectCampaign, RivalsTakeNodesOnlyFromAPlayerWhoIgnoresThem) {
    // Both runs start from the same setup and differ only in whether threats are answered, so the
    // difference in losses comes from the answers.
    const Border ignored = HoldTheBorder(false);
    EXPECT_GE(ignored.nodesLost, 3);
    EXPECT_THAT(ignored.plans, testing::IsSupersetOf({"expand", "raid", "siege"}));
    EXPECT_EQ(HoldTheBorder(true).nodesLost, 0);
}

}  // namespace
