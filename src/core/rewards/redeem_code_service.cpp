/*
 * Checks a typed gift code and pays its reward into the game state. Input is normalised first,
 * since spent codes, the time repair code and the configured rows are all compared in that form. A
 * refusal comes before the state is changed, and a success is recorded in the state, so that the
 * same code, or another of its batch, is refused later.
 */
#include "core/rewards/redeem_code_service.h"

#include "base/build_settings.h"
#include "base/host.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/text.h"
#include "core/rewards/reward_utility.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "core/time/calendar_reset_service.h"
#include "core/time/device_time_guard_service.h"

namespace RedeemCodeService {
namespace {

Outcome RepairTime(GameState& state, const std::string& code) {
    if (!DeviceTimeGuardService::IsAutomaticTimeEnabled()) {
        return Failure("请先在系统设置中开启自动日期和时间，再重新输入该修复码");
    }
    CalendarResetService::ForceRecoverAbnormalTime(state, Host::Get().UtcNow(),
                                                   DeviceTimeGuardService::CurrentUptimeMilliseconds());
    // Recorded only once the repair has run, so an attempt refused for the time setting can be
    // repeated with this code.
    state.redeemedCodes.push_back(code);
    return Success("时间状态修复成功，每日任务与次数已恢复正常；已使用次数和已领取奖励不会重复开放");
}

/// The row of that very code, else the first batch whose code begins it. A batch without a code would begin every
/// code, and pay for whatever is typed, so it matches none.
const RedeemCodeConfig* FindRow(const GameConfigs& configs, const std::string& code) {
    const auto isExact = [&](const RedeemCodeConfig& row) { return row.enabled && Normalize(row.code) == code; };
    // Exact matches go first over all rows: with a batch ABC and a single code ABC1, typing ABC1
    // must find the single one even if the batch stands earlier.
    if (const auto* row = FindIf(configs.RedeemCodes, isExact)) return row;
    return FindIf(configs.RedeemCodes, [&](const RedeemCodeConfig& row) {
        const std::string prefix = Normalize(row.code);
        return row.enabled && !row.group.empty() && !prefix.empty() && code.starts_with(prefix);
    });
}

}  // namespace

Outcome TryRedeem(GameState& state, const GameConfigs& configs, std::string_view input) {
    const std::string code = Normalize(input);
    if (code.empty()) return Failure("请输入兑换码");
    if (FindBy(state.redeemedCodes, Normalize, code)) return Failure("该兑换码已经使用过了");
    if (code == Normalize(BuildSettings::TimeRepairCode())) return RepairTime(state, code);

    const auto* row = FindRow(configs, code);
    if (!row) return Failure("兑换码不存在或已失效");
    const bool isBatch = !row->group.empty();
    if (isBatch && Has(state.redeemedGroups, row->group)) return Failure("该批次礼包码已使用过，不能重复领取");
    // Apply skips segments it cannot read, so a bad row is refused here, while the code is still
    // unspent.
    if (const auto valid = RewardUtility::TryValidate(row->reward); !valid) {
        Log::Error(fmt::format("[兑换码] {} 配置无效：{}", row->code, valid.message));
        return Failure("兑换码奖励配置异常，请联系客服");
    }

    const std::string summary = RewardUtility::Apply(state, row->reward);
    // For a batch this is the row's own code, not what was typed; the group entry is what stops a
    // second code of that batch.
    state.redeemedCodes.push_back(row->code);
    if (isBatch) state.redeemedGroups.push_back(row->group);
    return Success("兑换成功：" + summary);
}

std::string Normalize(std::string_view value) { return ToUpper(TrimView(value)); }

}  // namespace RedeemCodeService
