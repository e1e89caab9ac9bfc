/*
 * Keeps each reported event in memory next to the common properties as they stood at that moment,
 * so that what was reported can be read back from its public fields.
 */
#pragma once

#include <vector>

#include "platform/analytics/analytics_sdk.h"

/// A local stand-in for the event-reporting service. It keeps what it is told in memory and sends nothing.
class RecordingAnalyticsSdk : public AnalyticsSdk {
public:
    struct LoggedEvent {
        std::string name;
        AnalyticsProperties properties;
        AnalyticsProperties common;
    };

    void LogDeviceLogin() override { ++deviceLogins; }
    void SetUser(std::string_view id, const AnalyticsProperties& initialProperties) override {
        userId = id;
        userProperties = initialProperties;
    }
    void RegisterCommonProperties(std::function<AnalyticsProperties()> provider) override {
        commonProperties = std::move(provider);
    }
    void LogEvent(std::string_view name, const AnalyticsProperties& properties) override {
        // The provider is asked here, once for each event, so an entry is a snapshot that later
        // changes of the game do not touch. Before one is registered the common part is empty.
        events.push_back(
            {std::string(name), properties, commonProperties ? commonProperties() : AnalyticsProperties{}});
    }
    // Empties the id and the user properties only; the events, the login count and the provider
    // stay.
    void ClearUser() override { SetUser("", {}); }

    int deviceLogins = 0;
    std::string userId;
    AnalyticsProperties userProperties;
    std::vector<LoggedEvent> events;

private:
    std::function<AnalyticsProperties()> commonProperties;
};
