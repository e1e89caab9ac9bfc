/*
 * Copies the cells of one table row into the app settings, SDK or redeem code record that the
 * caller passes. Overload resolution on the record type picks the function, and each Read call
 * pairs a column name with one member. The calls within a function do not depend on each other, so
 * their order carries no meaning. Nothing here checks what a value means; ranges and formats are
 * left to the users of the record.
 */
#include "core/tables/columns/columns.h"

// Column names here equal the member names. A new setting takes a member with a default and a
// matching line here; without that line the table column is ignored and the default stays.
void ReadColumns(const CsvRow& row, AppSettingsConfig& config) {
    row.Read("qqGroupNumber", config.qqGroupNumber);
    row.Read("qqGroupKey", config.qqGroupKey);
    row.Read("qqGroupNotice", config.qqGroupNotice);
    row.Read("operatorName", config.operatorName);
    row.Read("contactEmail", config.contactEmail);
    row.Read("privacyPolicyUrl", config.privacyPolicyUrl);
    row.Read("userAgreementUrl", config.userAgreementUrl);
    row.Read("privacyEffectiveDate", config.privacyEffectiveDate);
    row.Read("tapTapClientId", config.tapTapClientId);
    row.Read("tapTapClientToken", config.tapTapClientToken);
    // An int member, so the column must hold a number such as 0 or 1; text that does not parse
    // leaves the default of 1.
    row.Read("tapTapComplianceEnabled", config.tapTapComplianceEnabled);
    row.Read("tapTapShowSwitchAccount", config.tapTapShowSwitchAccount);
    row.Read("tapTapUseAgeRange", config.tapTapUseAgeRange);
    row.Read("hykbGameId", config.hykbGameId);
    row.Read("hykbComplianceEnabled", config.hykbComplianceEnabled);
    row.Read("douyinAppId", config.douyinAppId);
    row.Read("douyinRewardAdUnitId", config.douyinRewardAdUnitId);
    row.Read("douyinResourceCdn", config.douyinResourceCdn);
    row.Read("douyinSidebarEnabled", config.douyinSidebarEnabled);
    row.Read("douyinSidebarTitle", config.douyinSidebarTitle);
    row.Read("douyinSidebarReward", config.douyinSidebarReward);
    row.Read("wechatSubscribeTemplateIds", config.wechatSubscribeTemplateIds);
    row.Read("wechatRankKey", config.wechatRankKey);
    row.Read("wechatProgressKey", config.wechatProgressKey);
    row.Read("wechatOptionalCapabilitiesEnabled", config.wechatOptionalCapabilitiesEnabled);
    row.Read("wechatRecommendEnabled", config.wechatRecommendEnabled);
    row.Read("wechatRankEnabled", config.wechatRankEnabled);
    row.Read("wechatProgressArchiveEnabled", config.wechatProgressArchiveEnabled);
    row.Read("wechatRankReminderEnabled", config.wechatRankReminderEnabled);
    row.Read("miniGameCloudEnabled", config.miniGameCloudEnabled);
    row.Read("miniGameCloudRulesetVersion", config.miniGameCloudRulesetVersion);
    row.Read("miniGameCloudApiBaseUrl", config.miniGameCloudApiBaseUrl);
    row.Read("miniGameCloudGameId", config.miniGameCloudGameId);
    row.Read("tapDbEnabled", config.tapDbEnabled);
    row.Read("tapDbChannel", config.tapDbChannel);
    row.Read("tapDbDebugLog", config.tapDbDebugLog);
    row.Read("tradPlusAppId", config.tradPlusAppId);
    row.Read("tradPlusRewardAdUnitId", config.tradPlusRewardAdUnitId);
    row.Read("tradPlusInterstitialAdUnitId", config.tradPlusInterstitialAdUnitId);
    row.Read("tradPlusRewardSceneId", config.tradPlusRewardSceneId);
    row.Read("tradPlusInterstitialSceneId", config.tradPlusInterstitialSceneId);
    row.Read("tradPlusCnServer", config.tradPlusCnServer);
    row.Read("tradPlusPersonalizedAds", config.tradPlusPersonalizedAds);
    row.Read("tradPlusPrivacyUserAgree", config.tradPlusPrivacyUserAgree);
}

void ReadColumns(const CsvRow& row, ThirdPartySdkConfig& config) {
    row.Read("id", config.id);
    row.Read("name", config.name);
    // The column is called operator, a reserved word in C++, so the member has to bear another
    // name. The settings reader above uses operatorName for both.
    row.Read("operator", config.operatorName);
    row.Read("purpose", config.purpose);
    row.Read("usageScene", config.usageScene);
    row.Read("dataTypes", config.dataTypes);
    row.Read("collectionMethod", config.collectionMethod);
    row.Read("permissionNote", config.permissionNote);
    row.Read("timing", config.timing);
    row.Read("privacyUrl", config.privacyUrl);
    // Absent means 1, so a row is switched off by an explicit 0.
    row.Read("enabled", config.enabled);
}

void ReadColumns(const CsvRow& row, RedeemCodeConfig& config) {
    row.Read("code", config.code);
    row.Read("reward", config.reward);
    row.Read("description", config.description);
    // Rows with the same text here share one use, so a misspelt group would give a player an
    // additional use.
    row.Read("group", config.group);
    row.Read("enabled", config.enabled);
}
