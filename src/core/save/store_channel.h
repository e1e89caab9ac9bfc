#pragma once

#include <string>
#include <string_view>

/// The store that this build is made for. Header-only, since the rules bind transfer codes to its accounts.
namespace PlatformCompliance {

constexpr std::string_view ChannelId() { return "hykb"; }

constexpr std::string_view ChannelDisplayName(std::string_view channel = ChannelId()) {
    if (channel == "wechat") return "微信";
    if (channel == "douyin") return "抖音";
    return channel == "hykb" ? "好游快爆" : "TapTap";
}

inline std::string ChannelAccountDisplayName() { return std::string(ChannelDisplayName()) + "账号"; }

}  // namespace PlatformCompliance
