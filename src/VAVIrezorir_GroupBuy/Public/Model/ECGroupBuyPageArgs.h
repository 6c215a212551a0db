#pragma once
// What the workbench group-buy header hands the pages it opens that sibling features build:
// the solitaire list and the leader announcements. Their features install the openers when
// the module registers. Widgets-free values; GUI thread.

#include "ECStoreContext.h"

// "接龙列表", on the tab `selectIndex` (outside the tabs: the first).
struct ECGroupBuyKlondikeHomeListArgs
{
    static constexpr const char *kPageName = "ECGroupBuyKlondikeHomeList";
    ECStoreContext store;
    int selectIndex = 0;
};

// "系统公告".
struct ECGroupBuyAnnouncementListArgs
{
    static constexpr const char *kPageName = "ECGroupBuyAnnouncementListController";
};
