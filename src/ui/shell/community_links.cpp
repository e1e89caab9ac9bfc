/*
 * Opens two links outside the game, one to join a QQ group and one to a bug report page. Each
 * attempt checks its configuration first, then asks the host to open the address, and reports a
 * failure of either step as an Outcome with a message. Success only means that the host took the
 * request.
 */
#include "ui/shell/community_links.h"

#include "base/build_settings.h"
#include "base/host.h"
#include "base/log.h"
#include "base/text.h"

CommunityAddresses CommunityAddresses::OfThisBuild() {
    return {BuildSettings::GroupJoinLink(), BuildSettings::GroupJoinHost(), BuildSettings::ReportPage(),
            BuildSettings::ReportHost()};
}

namespace QQGroupLauncher {

bool IsConfigured(std::string_view value) { return !IsBlank(value) && value != "待配置"; }

Outcome TryJoin(std::string_view groupKey, const CommunityAddresses& addresses) {
    if (!IsConfigured(groupKey)) return Failure("QQ群Key尚未配置");
    // The join page's address is a parameter of the outer link, so its own separators are
    // percent-encoded: %3F is a question mark, %3D an equals sign and %26 an ampersand.
    const auto link =
        fmt::format("{}/qm/qr?url={}%2Fcgi-bin%2Fqm%2Fqr%3Ffrom%3Dapp%26p%3Dandroid%26jump_from%3Dwebapi%26k%3D{}",
                    addresses.joinLink, addresses.encodedJoinHost, groupKey);
    if (!IsConfigured(addresses.joinLink) || !Host::Get().OpenUrl(link)) {
        Log::Warning("[QQ群] 呼起失败：没有可以打开加群链接的程序");
        return Failure("未安装手机QQ，或当前QQ版本不支持一键加群");
    }
    Log::Info("[QQ群] 已呼起手机QQ加群页面");
    return Success();
}

}  // namespace QQGroupLauncher

namespace TapTapBugReportLauncher {

bool IsConfigured(const CommunityAddresses& addresses) {
    constexpr std::string_view kScheme = "https://";
    if (addresses.reportHost.empty() || !StartsWithIgnoreCase(addresses.reportPage, kScheme)) return false;
    const auto rest = addresses.reportPage.substr(kScheme.size());
    // The host ends at the first slash, question mark or hash, or else with the text. A port stays
    // in the compared part, so it must be in reportHost too.
    return EqualsIgnoreCase(rest.substr(0, rest.find_first_of("/?#")), addresses.reportHost);
}

Outcome TryOpen(const CommunityAddresses& addresses) {
    if (!IsConfigured(addresses)) {
        // A build without an address is as shipped; one with a wrong address is a mistake.
        (addresses.reportPage.empty() ? Log::Warning : Log::Error)("[BUG反馈] 反馈网页地址配置无效");
        return Failure("TapTap BUG反馈地址配置无效");
    }
    if (!Host::Get().OpenUrl(std::string(addresses.reportPage))) {
        Log::Warning("[BUG反馈] 打开反馈网页失败：没有可用的浏览器");
        return Failure("暂时无法打开BUG反馈页面，请稍后重试");
    }
    Log::Info("[BUG反馈] 已请求系统浏览器打开反馈网页");
    return Success();
}

}  // namespace TapTapBugReportLauncher
