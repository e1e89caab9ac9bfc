/*
 * Declares plain records for app-level settings, listed outside SDKs and redeem codes. Each is
 * filled from a table row by its ReadColumns overload, which leaves a member at the default
 * written here when the column is absent. These defaults therefore decide which settings apply
 * when a table is incomplete.
 */
#pragma once

#include <string>

/// The identity of the app and its outside services. "待配置" or a blank text means not configured; a switch is on
/// at 1.
struct AppSettingsConfig {
    std::string qqGroupNumber = "待配置";
    std::string qqGroupKey = "待配置";
    std::string qqGroupNotice = "官方群号配置后可一键加入";
    std::string operatorName = "Tolvan游戏";
    std::string contactEmail = "待配置";
    std::string privacyPolicyUrl = "待配置";
    std::string userAgreementUrl = "待配置";
    std::string privacyEffectiveDate = "2026-07-29";
    std::string tapTapClientId = "待配置";
    std::string tapTapClientToken = "待配置";
    // Starts on, so a table must hold 0 to turn it off.
    int tapTapComplianceEnabled = 1;
    int tapTapShowSwitchAccount = 1;
    int tapTapUseAgeRange = 1;
    std::string hykbGameId = "52913";
    int hykbComplianceEnabled = 1;
    std::string douyinAppId = "待配置";
    std::string douyinRewardAdUnitId = "待配置";
    std::string douyinResourceCdn = "待配置";
    int douyinSidebarEnabled = 1;
    std::string douyinSidebarTitle = "首页侧边栏入口奖励";
    // Two entries split by a bar, each a name, a colon and an amount: stamina 6 and stone 100.
    std::string douyinSidebarReward = "stamina:6|stone:100";
    std::string wechatSubscribeTemplateIds;
    std::string wechatRankKey = "user_rank";
    std::string wechatProgressKey = "main_progress";
    // Off by default, unlike the other WeChat switches below, so it needs an explicit 1.
    int wechatOptionalCapabilitiesEnabled = 0;
    int wechatRecommendEnabled = 1;
    int wechatRankEnabled = 1;
    int wechatProgressArchiveEnabled = 1;
    int wechatRankReminderEnabled = 1;
    int miniGameCloudEnabled = 1;
    // A version number, not a switch, though its default is also 1.
    int miniGameCloudRulesetVersion = 1;
    std::string miniGameCloudApiBaseUrl = "https://cloud.ambrevast.invalid";
    std::string miniGameCloudGameId = "qrvtx";
    int tapDbEnabled = 1;
    std::string tapDbChannel = "taptap";
    int tapDbDebugLog = 0;
    std::string tradPlusAppId = "待配置";
    std::string tradPlusRewardAdUnitId = "待配置";
    // Blank and so not configured by default, as are the two scene ids below.
    std::string tradPlusInterstitialAdUnitId;
    std::string tradPlusRewardSceneId;
    std::string tradPlusInterstitialSceneId;
    int tradPlusCnServer = 1;
    int tradPlusPersonalizedAds = 0;
    int tradPlusPrivacyUserAgree = 1;
};

/// An outside SDK that the privacy policy lists.
struct ThirdPartySdkConfig {
    std::string id;
    std::string name;
    std::string operatorName;
    std::string purpose;
    std::string usageScene;
    std::string dataTypes;
    std::string collectionMethod;
    std::string permissionNote;
    std::string timing;
    std::string privacyUrl;
    // A row without this column counts as on.
    int enabled = 1;
};

/// A code that the player may type.
struct RedeemCodeConfig {
    std::string code;
    std::string reward;
    std::string description;
    std::string group;  ///< Codes of one group share one use.
    int enabled = 1;
};
