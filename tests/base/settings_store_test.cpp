#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>

#include <filesystem>
#include <functional>

#include "base/test_host.h"
#include "base/text.h"

namespace {

struct Settings : testing::Test {
    /// Starts as a new process would, on `text`.
    SettingsStore& StartOn(std::string_view text) {
        host.WriteFile(path, text);
        host.EndProcess();
        return host.Settings();
    }

    TestHost host;
    const std::string path = host.DataFolder() + "/settings.json";
    const std::string copy = path + ".invalid.recovery";
};

constexpr std::string_view kLogin = R"({"name":"无名","veyr_hykb_authorized_v1":"1"})";

TEST_F(Settings, ADamagedFileIsKeptAsideAndWhatCouldNotBeReadStartsFromTheDefaults) {
    const struct {
        std::string text;
        std::string notice;
        bool nameKept;
    } cases[] = {
        {"[1,2,3]", "设置文件已损坏，已恢复默认设置，原文件已另存为 settings.json.invalid.recovery", false},
        {std::string(kLogin.substr(0, 20)),
         "设置文件已损坏，已恢复默认设置，原文件已另存为 settings.json.invalid.recovery", false},
        {"", "设置文件已损坏，已恢复默认设置，原文件已另存为 settings.json.invalid.recovery", false},
        // Nesting too deep anywhere is the whole file's damage, as a cut is.
        {Repeat("[", 1 << 20), "设置文件已损坏，已恢复默认设置，原文件已另存为 settings.json.invalid.recovery", false},
        {R"({"name":"无名","veyr_hykb_authorized_v1":"1","pane":)" + Repeat("[", 65) + Repeat("]", 65) + "}",
         "设置文件已损坏，已恢复默认设置，原文件已另存为 settings.json.invalid.recovery", false},
        {R"({"name":"无名","veyr_hykb_authorized_v1":[1],"other":null})",
         "设置文件中有 2 项无法识别，已恢复为默认值，原文件已另存为 settings.json.invalid.recovery", true},
    };
    for (const auto& [text, notice, nameKept] : cases) {
        SCOPED_TRACE(text);
        SettingsStore& settings = StartOn(text);
        EXPECT_EQ(settings.TakeNotice(), notice);
        EXPECT_EQ(settings.TakeNotice(), std::nullopt);
        EXPECT_EQ(settings.GetString("name"), nameKept ? "无名" : "");
        EXPECT_FALSE(settings.HasKey("veyr_hykb_authorized_v1"));
        EXPECT_EQ(host.ReadFile(copy), text);

        // Found again before anything was saved, it is the copy already kept.
        EXPECT_EQ(StartOn(text).TakeNotice(), notice);
        host.Settings().SetString("name", "新名");
        host.Settings().Save();
        EXPECT_EQ(host.ReadFile(copy), text);
        EXPECT_FALSE(host.FileExists(path + ".invalid.2.recovery"));
        host.EndProcess();
        EXPECT_EQ(host.Settings().GetString("name"), "新名");
        EXPECT_EQ(host.Settings().TakeNotice(), std::nullopt);
        host.DeleteFile(copy);
    }
}

TEST_F(Settings, EachDamagedFileKeepsACopyOfItsOwn) {
    StartOn("[1]");
    StartOn("[2]");
    EXPECT_EQ(host.Settings().TakeNotice(),
              "设置文件已损坏，已恢复默认设置，原文件已另存为 settings.json.invalid.2.recovery");
    EXPECT_EQ(host.ReadFile(copy), "[1]");
    EXPECT_EQ(host.ReadFile(path + ".invalid.2.recovery"), "[2]");
}

TEST_F(Settings, ANumberOrABoolIsReadAsItsText) {
    SettingsStore& settings = StartOn(R"({"veyr_hykb_authorized_v1":1,"shown":true,"scale":1.5,"name":"无名"})");
    EXPECT_EQ(settings.GetInt("veyr_hykb_authorized_v1"), 1);
    EXPECT_EQ(settings.GetString("shown"), "true");
    EXPECT_EQ(settings.GetString("scale"), "1.5");
    EXPECT_EQ(settings.GetString("name"), "无名");
    EXPECT_EQ(settings.TakeNotice(), std::nullopt);
    EXPECT_FALSE(host.FileExists(copy));
}

TEST_F(Settings, AFileOfManyKeysIsReadWhole) {
    // Each key's value is found where the last one ended: the benchmark SettingsOfManyKeys shows how long it takes.
    constexpr int kKeys = 100'000;
    std::string text = R"({"name":"无名","name":"重名")";
    for (int key = 0; key < kKeys; ++key) text += fmt::format(R"(,"k{}":"{}")", key, key);
    text += "}";
    SettingsStore& settings = StartOn(text);
    EXPECT_EQ(settings.GetString("k0"), "0");
    EXPECT_EQ(settings.GetString("k99999"), "99999");
    // Of a key written twice, the first counts.
    EXPECT_EQ(settings.GetString("name"), "无名");
    EXPECT_EQ(settings.TakeNotice(), std::nullopt);
}

TEST_F(Settings, ADamagedFileThatCannotBeCopiedIsNotWrittenOverUntilItIs) {
    host.fileFault = [this](FileOperation operation, const std::string& file) {
        return operation == FileOperation::Write && file == copy ? FileFault::DiskFull : FileFault::None;
    };
    SettingsStore& settings = StartOn("[1,2,3]");
    EXPECT_EQ(settings.TakeNotice(),
              "设置文件已损坏，已恢复默认设置；原文件暂未能另存，在能另存之前本次的设置更改不会写入，以免覆盖它");
    settings.SetString("name", "无名");
    settings.Save();
    EXPECT_EQ(host.ReadFile(path), "[1,2,3]");
    host.fileFault = nullptr;
    settings.Save();
    EXPECT_EQ(host.ReadFile(copy), "[1,2,3]");
    host.EndProcess();
    EXPECT_EQ(host.Settings().GetString("name"), "无名");
}

TEST_F(Settings, AFileThatCannotBeReadIsToldByWhyAndNotWrittenOverUntilItCanBe) {
    for (const auto& [error, why] :
         {std::pair(EACCES, std::string("没有权限")), std::pair(EMFILE, std::string(kOpenFileLimit)),
          std::pair(ENFILE, std::string(kOpenFileLimit))}) {
        SCOPED_TRACE(why);
        host.fileFault = [this, error](FileOperation operation, const std::string& file) {
            if (operation == FileOperation::Read && file == path) throw DesktopHost::FailureAt(file, error);
            return FileFault::None;
        };
        SettingsStore& settings = StartOn(kLogin);
        EXPECT_EQ(settings.TakeNotice(),
                  fmt::format("设置文件无法读取（{}），已暂用默认设置；原文件暂未能另存，在能另存之前本次的设置更改不会"
                              "写入，以免覆盖它",
                              why));
        EXPECT_FALSE(settings.HasKey("veyr_hykb_authorized_v1"));
        settings.SetString("name", "新名");
        settings.Save();
        EXPECT_EQ(settings.TakeWriteNotice(), std::nullopt) << "told already";
        EXPECT_EQ(host.DesktopHost::ReadFile(path), kLogin);
        host.fileFault = nullptr;
        host.EndProcess();
        EXPECT_EQ(host.Settings().GetString("name"), "无名");
        EXPECT_EQ(host.Settings().TakeNotice(), std::nullopt);
    }
}

TEST_F(Settings, AWriteThatFailsIsToldOnceAndSoIsTheWriteThatEndsIt) {
    SettingsStore& settings = host.Settings();
    host.fileFault = [this](FileOperation operation, const std::string& file) {
        return operation == FileOperation::Write && file.starts_with(path) ? FileFault::DiskFull : FileFault::None;
    };
    for (const std::string_view name : {"无名", "新名"}) {
        settings.SetString("name", name);
        settings.Save();
    }
    EXPECT_EQ(settings.TakeWriteNotice(),
              "设置文件写入失败：存储空间不足。登录、隐私授权等设置尚未保存，下次启动时可能需要重新确认，游戏会继续尝试"
              "保存");
    EXPECT_EQ(settings.TakeWriteNotice(), std::nullopt);
    EXPECT_FALSE(host.FileExists(path));
    host.fileFault = nullptr;
    settings.Save();
    EXPECT_EQ(settings.TakeWriteNotice(), "设置文件已恢复正常写入，当前设置已保存");
    settings.SetString("name", "三名");
    settings.Save();
    EXPECT_EQ(settings.TakeWriteNotice(), std::nullopt);
    EXPECT_TRUE(SettingsStore::IsItsNotice("设置文件写入失败：存储空间不足"));
    host.EndProcess();
    EXPECT_EQ(host.Settings().GetString("name"), "三名");
}

TEST_F(Settings, AFolderAtTheTemporaryNameIsLeftAndTheOtherNameWritten) {
    std::filesystem::create_directories(path + ".tmp/kept");
    for (const std::string_view name : {"无名", "新名"}) {
        host.Settings().SetString("name", name);
        host.Settings().Save();
        host.EndProcess();
        EXPECT_EQ(host.Settings().GetString("name"), name);
    }
    EXPECT_TRUE(std::filesystem::is_directory(path + ".tmp/kept"));
    EXPECT_FALSE(std::filesystem::exists(path + ".2.tmp"));
}

TEST_F(Settings, WhatStandsWhereTheFileGoesIsLeftAndTold) {
    const std::pair<std::function<void()>, std::string_view> blockers[] = {
        {[this] { std::filesystem::create_directories(path + "/kept"); }, "同名文件夹"},
        {[this] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "同名的管道、设备之类"},
    };
    for (const auto& [block, what] : blockers) {
        SCOPED_TRACE(what);
        block();
        host.EndProcess();
        SettingsStore& settings = host.Settings();
        EXPECT_EQ(
            settings.TakeNotice(),
            fmt::format("设置文件 settings.json 的位置被{}占用，在移走它之前设置无法保存，登录等设置不会保留到下次启动",
                        what));
        settings.SetString("name", "无名");
        settings.Save();
        EXPECT_FALSE(host.FileExists(path));
        std::filesystem::remove_all(path);
    }
    // Nothing at all is no fault.
    host.EndProcess();
    EXPECT_EQ(host.Settings().TakeNotice(), std::nullopt);
}

TEST_F(Settings, ItsNoticesAreToldApartFromTheSaves) {
    // They wait with the save's, and are shown under a heading of their own: a damaged file or a damaged key, kept
    // aside or not, and a folder or a pipe where the file goes.
    const std::function<void()> incidents[] = {
        [this] { host.WriteFile(path, "[1]"); },
        [this] { host.WriteFile(path, R"({"name":null})"); },
        [this] {
            host.WriteFile(path, "[1]");
            host.fileFault = [this](FileOperation operation, const std::string& file) {
                return operation == FileOperation::Write && file == copy ? FileFault::DiskFull : FileFault::None;
            };
        },
        [this] { std::filesystem::create_directories(path); },
        [this] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
    };
    for (const auto& incident : incidents) {
        incident();
        host.EndProcess();
        const std::optional<std::string> notice = host.Settings().TakeNotice();
        ASSERT_TRUE(notice);
        EXPECT_TRUE(SettingsStore::IsItsNotice(*notice)) << *notice;
        host.fileFault = nullptr;
        std::filesystem::remove_all(path);
        std::filesystem::remove_all(copy);
    }
    for (const std::string_view notice :
         {"存档文件夹连同其中的存档和设置文件已被移除，游戏已在原处重新建立文件夹，当前进度会重新保存在那里",
          "检测到主档异常，已从veyrhold_save.json.bak自动恢复，异常主档已另存为 veyrhold_save.json.invalid.recovery"}) {
        EXPECT_FALSE(SettingsStore::IsItsNotice(notice)) << notice;
    }
}

TEST_F(Settings, OfAKeyWrittenTwiceTheFirstIsReadAndTheOthersPassedOver) {
    // Keys that begin alike are keys of their own, in whatever order they stand.
    const struct {
        std::string text;
        std::string player;
        std::optional<std::string> notice;
    } cases[] = {
        {R"({"veyr_cloud_player_":"甲","veyr_cloud_player_":null})", "甲", std::nullopt},
        {R"({"veyr_cloud_player_":"甲","veyr_cloud_player_":"乙","veyr_cloud_player_":[]})", "甲", std::nullopt},
        {R"({"veyr_cloud_player_":null,"veyr_cloud_player_":"甲"})", "",
         "设置文件中有 1 项无法识别，已恢复为默认值，原文件已另存为 settings.json.invalid.recovery"},
        {R"({"veyr_cloud_player_x":"乙","veyr_cloud_player_":"甲","veyr_cloud_player":"丙"})", "甲", std::nullopt},
        {R"({"veyr_cloud_player":"丙","veyr_cloud_player_x":"乙","veyr_cloud_player_":"甲"})", "甲", std::nullopt},
    };
    for (const auto& [text, player, notice] : cases) {
        SCOPED_TRACE(text);
        SettingsStore& settings = StartOn(text);
        EXPECT_EQ(settings.GetString("veyr_cloud_player_"), player);
        EXPECT_EQ(settings.TakeNotice(), notice);
        EXPECT_EQ(host.FileExists(copy), notice.has_value());
        std::filesystem::remove(copy);
    }
    SettingsStore& settings = StartOn(cases[4].text);
    EXPECT_EQ(settings.GetString("veyr_cloud_player"), "丙");
    EXPECT_EQ(settings.GetString("veyr_cloud_player_x"), "乙");
}

TEST_F(Settings, ASoundFileIsReadWholeAndToldOfNothing) {
    SettingsStore& settings = StartOn(kLogin);
    EXPECT_EQ(settings.GetInt("veyr_hykb_authorized_v1"), 1);
    EXPECT_EQ(settings.TakeNotice(), std::nullopt);
    EXPECT_FALSE(host.FileExists(copy));
}

}  // namespace
