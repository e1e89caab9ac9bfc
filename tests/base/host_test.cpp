#include <gtest/gtest.h>

#include "base/event.h"
#include "base/test_host.h"

TEST(Host, SettingsOutliveTheProcessOnlyOnceSaved) {
    TestHost host;
    host.Settings().SetInt("kept", 1);
    host.Settings().Save();
    host.Settings().SetString("lost", "yes");
    host.fileFault = [](auto, const auto&) { return FileFault::DiskFull; };
    host.Settings().Save();
    host.fileFault = nullptr;
    host.EndProcess();
    EXPECT_EQ(host.Settings().GetInt("kept"), 1);
    EXPECT_FALSE(host.Settings().HasKey("lost"));
}

TEST(Host, ResourcesStayInTheirFolder) {
    TestHost host;
    EXPECT_TRUE(host.ResourcePath("ChineseFont.ttf"));
    EXPECT_FALSE(host.ResourcePath("../CMakeCache.txt"));
    EXPECT_FALSE(host.ResourcePath(std::string("ChineseFont.ttf\0.png", 20)));
}

TEST(Host, OnlyOneCopyHoldsADataFolder) {
    TestHost first;
    EXPECT_TRUE(first.LockDataFolder());
    EXPECT_FALSE(TestHost(first.DataFolder()).LockDataFolder());
}

TEST(Event, AListenerCancelledDuringARaiseIsNotCalled) {
    Event<int> event;
    int sum = 0;
    Subscription second;
    const auto first = event.Subscribe([&](int value) {
        sum += value;
        second.Cancel();
    });
    second = event.Subscribe([&](int) { sum = -1; });
    event.Raise(2);
    event.Raise(3);
    EXPECT_EQ(sum, 5);
}
