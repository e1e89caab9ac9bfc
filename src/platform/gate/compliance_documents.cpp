/*
 * Composes the three texts of the consent window: the notice, the privacy policy and the user
 * agreement. Fixed Chinese text is filled with the store's display name, and the policy and
 * agreement also take the operator's details from the configuration tables. The policy ends with a
 * numbered list of third-party SDKs, built from the table and narrowed to the current channel.
 * Each call builds its text anew and keeps no state.
 */
#include "platform/gate/compliance_documents.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/save/store_channel.h"
#include "core/tables/game_configs.h"

namespace ComplianceDocuments {
namespace {

// In these, {0} is the store's name.

constexpr char kNotice[] =
    "健康游戏忠告\n"
    "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。适度游戏益脑，沉迷游戏伤身。"
    "合理安排时间，享受健康生活。\n\n"
    "根据实名认证与防沉迷要求，首次进入游戏需要同意隐私政策，再使用{0}账号完成登录和合规认证。"
    "游戏会读取平台公开昵称作为本机主角昵称，不获取或保存实名姓名、身份证号码。"
    "认证通过后才会允许进入游戏并启动已披露的第三方服务。\n\n"
    "本游戏不含内购，激励广告完全自愿。请阅读隐私政策与用户协议，勾选下方确认项后再继续；"
    "不同意将退出游戏。认证成功后，后续启动会使用已保存的平台会话自动校验。\n\n"
    "游戏内的自愿激励广告可能读取设备广告标识符用于广告投放与归因，详见隐私政策“自愿激励广告”一节。";

// A format string, so a literal brace in the text would have to be doubled. The adjacent pieces
// join without a separator; a line ends only where \n is written. The last heading stays open
// because SdkList supplies its content.
constexpr char kPolicySections[] =
    "一、本地游戏数据\n"
    "境界、资源、阵容、剧情选择、装备实例与设置等数据保存在本机。"
    "设置中的存档迁移功能会在玩家主动操作时生成加密迁移码，迁移码由玩家自行通过剪贴板转移，"
    "不会自动上传到游戏服务器。卸载或清除应用数据会删除本地进度，请玩家妥善保管迁移码与设备。\n\n"
    "二、{0}账号与合规认证\n"
    "只有玩家主动勾选同意后，游戏才会初始化当前渠道SDK。为完成登录、实名认证和防沉迷校验，"
    "平台可能处理平台用户ID、公开昵称、登录凭证、网络信息、实名状态、年龄段及防沉迷结果。"
    "游戏会将公开昵称保存到本机单机存档并作为主角昵称；"
    "存档迁移仅在本机将账号标识转换为带渠道前缀的不可逆摘要，不在迁移码中保存原始账号标识。"
    "游戏不会获取或保存实名姓名、身份证号码。\n\n"
    "三、玩法统计\n"
    "仅在玩家同意政策并通过平台认证后，游戏才开始已披露的玩法统计。"
    "账号标识会先在本机转换为不可逆摘要，统计内容包括游戏版本、境界、主线区域、阵容战力及玩法事件，"
    "不上传完整本地存档。\n\n"
    "四、游戏引擎与设备能力\n"
    "玩家勾选同意前，Android原生隐私门禁不会加载游戏引擎或其他第三方SDK。同意后，"
    "为运行游戏画面、音频、触控输入和进行设备兼容，游戏框架会在本机读取设备型号、系统版本、屏幕参数、"
    "图形设备信息及设备支持的特定类型传感器列表。本项目不主动读取加速度、陀螺仪等传感器测量值，"
    "不申请传感器相关系统权限。\n\n"
    "五、自愿激励广告\n"
    "游戏不含内购和自动弹出的强制插屏广告。只有玩家主动请求激励视频时才加载广告，"
    "且只在广告平台返回激励完成回调后发放奖励。为进行广告投放、归因与效果衡量，"
    "广告 SDK（GroMore 及穿山甲、优量汇、百度、快手、"
    "Sigmob 等渠道）会在玩家主动请求广告时读取设备广告标识符（如 Android 广告 I"
    "D/GAID，国内设备为 OAID），不会用于跨应用用户画像追踪。当前版本关闭个性化广告，"
    "不申请定位、电话状态、外部存储、安装应用、查询全部应用等敏感权限。\n\n"
    "六、应用权限\n"
    "正式包保留联网、网络状态、Wi-Fi状态、振动及视频播放保持唤醒等基础能力。"
    "BUG反馈入口使用系统浏览器打开反馈网页；QQ群入口仅查询手机QQ或TIM是否可以响应对应协议，"
    "不读取玩家的完整应用列表。SDK升级后如需新增权限或处理范围发生实质变化，"
    "必须先更新本政策并重新取得同意。\n\n"
    "七、玩家权利\n"
    "玩家可以拒绝授权并退出游戏，也可以在设置中查看本政策、退出平台账号或清除本地游戏数据。"
    "对个人信息处理、账号或数据删除有疑问时，请通过上述联系邮箱或当前渠道商店页联系我们。\n\n"
    "八、第三方SDK清单\n";

// {1} is the contact address from the settings table.
constexpr char kAgreement[] =
    "欢迎使用Ambrevast。同意本协议后方可继续：\n\n"
    "一、本作是单机修仙游戏，不含内购。激励广告完全自愿，不观看广告也能体验完整主线、秘境、"
    "剧情与养成。\n\n"
    "二、游戏内容和进度主要保存在本机，但首次进入及后续合规检查需要联网完成{0}登录、"
    "实名认证和防沉迷校验。未通过认证、处于限制时段或可玩时长耗尽时，无法进入或继续游戏。\n\n"
    "三、玩家不得利用修改器、脚本或破坏性方式干扰程序运行、防沉迷、广告验证或存档安全。"
    "开发调试版中的GM功能不属于正式游戏内容。\n\n"
    "四、请妥善保管设备；卸载、清除数据或设备损坏可能造成本地存档丢失。"
    "游戏提供同一渠道账号间的加密迁移码功能，但迁移码由玩家自行保管，不属于服务器云存档。\n\n"
    "五、游戏中的人物、剧情、美术、音乐、程序与配置受相关法律保护，未经授权不得复制、"
    "拆分或用于商业传播。\n\n"
    "六、运营方可以为修复错误、调整平衡、满足法律和平台要求而更新内容，并会尽力保证合法存档兼容。\n\n"
    "七、未成年人应在监护人指导下合理安排时间。遇到争议时，可通过{1}或当前渠道商店页联系我们。";

// Only SDKs tied to a store can be left out; an id outside the list belongs to every channel.
// "tapdb" counts as "taptap": on the "hykb" channel it is mapped, found in the list and differs
// from "hykb", so it is skipped, while on "taptap" it stays.
bool BelongsToAnotherChannel(std::string_view sdkId) {
    constexpr std::string_view kChannels[] = {"taptap", "hykb", "wechat", "douyin"};
    const std::string_view channel = sdkId == "tapdb" ? "taptap" : sdkId;
    return Has(kChannels, channel) && channel != PlatformCompliance::ChannelId();
}

std::string SdkList(const GameConfigs& configs) {
    std::string list;
    // The number advances only for a printed entry. If the second of three SDKs is skipped, the
    // others are still numbered 1 and 2.
    for (int number = 1; const auto& sdk : configs.ThirdPartySdks) {
        if (!sdk.enabled || BelongsToAnotherChannel(sdk.id)) continue;
        list += fmt::format(
            "{}. "
            "{}\n提供方：{}\n用途：{}\n使用场景：{}\n处理信息：{}\n收集方式：{}\n权限说明：{}\n频次与时机：{}"
            "\n隐私政策：{}\n\n",
            number++, sdk.name, sdk.operatorName, sdk.purpose, sdk.usageScene, sdk.dataTypes, sdk.collectionMethod,
            sdk.permissionNote, sdk.timing, sdk.privacyUrl);
    }
    return list;
}

}  // namespace

std::string Notice() { return fmt::format(kNotice, PlatformCompliance::ChannelDisplayName()); }

std::string PrivacyPolicy(const GameConfigs& configs) {
    const auto& app = configs.AppSettings;
    const auto head = fmt::format(
        "《Ambrevast隐私政策》\n生效日期：{}\n适用产品：Ambrevast\n运营主体：{}\n联系邮箱：{}\n在线地址：{}\n\n",
        app.privacyEffectiveDate, app.operatorName, app.contactEmail, app.privacyPolicyUrl);
    // Only the fixed sections go through format here. The SDK list is appended afterwards, so
    // braces in table text are not taken for placeholders. Trim removes the blank line that the
    // last SDK entry leaves behind.
    return Trim(head + fmt::format(kPolicySections, PlatformCompliance::ChannelDisplayName()) + SdkList(configs));
}

std::string UserAgreement(const GameConfigs& configs) {
    return fmt::format(kAgreement, PlatformCompliance::ChannelDisplayName(), configs.AppSettings.contactEmail);
}

}  // namespace ComplianceDocuments
