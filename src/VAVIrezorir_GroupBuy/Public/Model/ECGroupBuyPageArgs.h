#pragma once
// What the workbench group-buy header hands the pages it opens that sibling features build:
// the solitaire list, the leader announcements and the leader information editor. Their features install the openers when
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

// The leader information editor, from the header's payment tip; with `clearWeChatPayInfo` the
// WeChat payment rows start empty (the tip's state 2: they must be entered again).
struct ECGroupBuyEditInfoListArgs
{
    static constexpr const char *kPageName = "ECGroupBuyEditInfoListVC";
    ECStoreContext store;
    bool clearWeChatPayInfo = false;
};
