#pragma once

// The welcome page's fixed texts. The build reads them too: it writes a cut of each face they
// are set in holding only their characters (tools/titleface), so that the first scene does not
// map whole CJK faces for a few dozen glyphs.

// The slides' titles and subtitles, in slide order.
inline constexpr const char16_t *kAMWelcomeTitles[] = {
    u"300万商家的的不二之选", u"多平台开店销量倍增",   u"丰富社交营销促进转化", u"智能导购高效管理客户",
    u"分销裂变提升业绩",      u"门店上云卖货更轻松",   u"会员管理让用户持续复购",
};
inline constexpr const char16_t *kAMWelcomeSubtitles[] = {
    u"助力商家数字化转型，促进生意增长",       u"多平台曝光引流，一键生成统一管理",
    u"拉新、转化、复购多种营销玩法面面俱到",   u"智能导购工具，赋能业务能力和效率提升",
    u"构建完整分销体系，激发全员营销提升业绩", u"门店数字化升级，打通线上线下销售渠道",
    u"数字化会员营销，提升客户资产留存",
};
inline constexpr const char16_t kAMWelcomeLoginText[] = u"登录";
inline constexpr const char16_t kAMWelcomeRegisterText[] = u"快速注册";
