#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

using AnalyticsProperties = std::map<std::string, std::variant<std::string, int, bool>>;

/// The store's event-reporting service, as far as the game uses it. Any call may throw.
class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;

    virtual void LogDeviceLogin() = 0;
    virtual void SetUser(std::string_view userId, const AnalyticsProperties& initialProperties) = 0;
    /// The service asks the provider once for each event.
    virtual void RegisterCommonProperties(std::function<AnalyticsProperties()> provider) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsProperties& properties) = 0;
    virtual void ClearUser() = 0;
};
