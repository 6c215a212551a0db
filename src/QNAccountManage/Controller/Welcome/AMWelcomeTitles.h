#pragma once

// The welcome slides' titles, in slide order. The build also reads them: it writes a face of
// the title font holding only these characters (tools/titleface), so that the first scene
// does not map a whole CJK face for a dozen glyphs.
inline constexpr const char16_t *kAMWelcomeTitles[] = {
    u"300万商家的的不二之选", u"多平台开店销量倍增",   u"丰富社交营销促进转化", u"智能导购高效管理客户",
    u"分销裂变提升业绩",      u"门店上云卖货更轻松",   u"会员管理让用户持续复购",
};
