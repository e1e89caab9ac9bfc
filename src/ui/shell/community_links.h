#pragma once

#include <string_view>

#include "base/outcome.h"

/// Where the links out of the game lead. An empty address is not configured.
struct CommunityAddresses {
    /// The QQ app's scheme and authority.
    std::string_view joinLink;
    /// The scheme and host of the join page, percent-encoded.
    std::string_view encodedJoinHost;
    std::string_view reportPage;
    /// The only host that the report page may be on.
    std::string_view reportHost;

    /// Those that the game was configured with.
    static CommunityAddresses OfThisBuild();
};

namespace QQGroupLauncher {

/// Neither blank nor "待配置".
bool IsConfigured(std::string_view value);
Outcome TryJoin(std::string_view groupKey, const CommunityAddresses& addresses = CommunityAddresses::OfThisBuild());

}  // namespace QQGroupLauncher

namespace TapTapBugReportLauncher {

/// The page is reached over HTTPS, on the expected host.
bool IsConfigured(const CommunityAddresses& addresses);
Outcome TryOpen(const CommunityAddresses& addresses = CommunityAddresses::OfThisBuild());

}  // namespace TapTapBugReportLauncher
