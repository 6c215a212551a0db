#pragma once
// The workbench's activity entry: each time a workbench asks, decides whether the group
// leaderboard event's or the ranking activity's float button and notice come up (the notice at
// most once a calendar day, or every time the guide workbench asks with "showActivity"), and
// what tapping them opens: the ranking activity's detail page ("ECActivityDetailViewController"
// with "activityId") or the group event's board ("ECGroupActivityDetailController" with its
// "activityId"), pushed from the page that was on screen when the entry was set up (nothing
// when that page has gone).
//
// Class operations only; the requests of one decision carry the request name of the page on
// screen when it was asked, so they end with that page. The days of the last notices are user
// defaults on the app's clock. GUI thread.

#include "ECActivityEntryModel.h"
#include "ECGroupActivityEntryModel.h"

#include <QString>

class ECActivityEntry
{
public:
    // The days the notices were last shown (milliseconds since 1970 as text).
    static constexpr const char *kGuideActivityShowDateKey = "ECGuideiActivityShowDate";
    static constexpr const char *kGroupActivityShowDateKey = "ECGroupActivityShowDate";

    static void showActivityEntryisShowActivity(bool isShowActivity, bool isFromCommonWorkBench);
    static void dismissActivityEntry();

    static void requestActivityConfigisShowActivity(bool isShowActivity);
    static void showFloatBtnWithModel(const ECActivityEntryModel &model);
    static void showChildViewsWithModel(const ECActivityEntryModel &model, bool isShow);
    static void showGroupFloatBtnWithModel(const ECGroupActivityEntryModel &model);
    static void showGroupChildViewsWithModel(const ECGroupActivityEntryModel &model, bool isShow);

    static bool showActivityNoitceInToday();
    static bool showGroupActivityNoitceInToday();

private:
    static bool shownToday(const char *key);
    static void noteShownNow(const char *key);
};
