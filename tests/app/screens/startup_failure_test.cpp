#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(StartupFailure, NamesWhatFailedAndQuitsOnTap) {
    Driver driver({.arrange = [](TestHost& host) { host.resources["Veyrhold/Configs/realms.csv"] = std::nullopt; }});
    EXPECT_THAT(driver.Session().TakeErrors(), ElementsAre(HasSubstr("初始化失败")));
    // No tap leads here, so the gallery's picture of it is taken here, beside the journeys' (tests run one down).
    const Outcome shown = driver.Run(
        "see 无法启动 \n see realms \n see 存档没有被改动 \n audit \n "
        "shot ../gallery/platform_startup_failure.png \n tap 退出游戏");
    EXPECT_TRUE(shown) << shown.message;
    EXPECT_FALSE(driver.Session().Running());
}

}  // namespace
