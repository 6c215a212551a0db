/*
 * Decides by a chain of requests what the workbench shows: the group event is asked first, and the
 * ranking activity follows when that request fails, the event's notice is off, or its notice was
 * already shown today. Each answer is split into a float button and a notice, judged separately.
 * Between calls the code here keeps only the two show times in user defaults, and these steer
 * later decisions for both kinds of entry.
 */
#include "ECActivityEntry.h"

#include "ECStoreContext.h"
#include "Date_PZ.h"
#include "ECActivityDetailViewController.h"
#include "ECActivityEntryViewModel.h"
#include "ECActivityFloatBtn.h"
#include "ECActivityFloatComponent.h"
#include "ECActivityPreViewController.h"
#include "ECGroupActivityDetailController.h"
#include "PZCurrentActiveVC.h"
#include "QNClock.h"
#include "QNString.h"
#include "QNUserDefaults.h"

#include <QPointer>
#include <QWidget>

namespace {
// The view model of one decision, named after the page on screen; its requests need nothing of
// it once sent, so it goes when the call returns.
std::unique_ptr<ECActivityEntryViewModel> rkEntryViewModel()
{
    return QNBaseViewModel::viewModelWithVC<ECActivityEntryViewModel>(PZCurrentActiveVC::getCurrentVC());
}

// Pushed from the page that was on screen when the entry was set up; gone, nothing opens.
template<class Page>
void rkEntryOpenDetail(const QPointer<QWidget> &from, qint64 activityId)
{
    if (!from)
        return;
    typename Page::Args args;
    args.activityId = activityId;
    // Settled at compile time for each page type: the store is filled in only where Args has such
    // a member. ECActivityDetailViewController::Args has just activityId, so this step drops out
    // for it.
    if constexpr (requires { args.store; })
        args.store = ECStoreContext::current(); // the workbench's entry: the store of the moment
    Page::open(from, args);
}
// No picture address: empty as the server's null-like texts ("null", "<null>", "(null)") are,
// or only blanks, which name no picture either.
bool rkEntryNoPicture(const QString &address)
{
    return QNString::isEmpty(address) || address.trimmed().isEmpty();
}
} // namespace

bool ECActivityEntry::shownToday(const char *key)
{
    const std::optional<QString> stored = QNUserDefaults::strForKey(QString::fromLatin1(key));
    // ok stays false when nothing is stored and when the text is not a number. Both count as "not
    // shown today", so a damaged value can't hold a notice back.
    bool ok = false;
    const qint64 ms = stored ? stored->toLongLong(&ok) : 0;
    if (!ok)
        return false;
    return Date_PZ::isSameDay(QDateTime::fromMSecsSinceEpoch(ms), QNClock::now());
}

void ECActivityEntry::noteShownNow(const char *key)
{
    // Written as decimal text because shownToday() reads it back with toLongLong().
    QNUserDefaults::setStr(QString::number(QNClock::nowMs()), QString::fromLatin1(key));
}

bool ECActivityEntry::showActivityNoitceInToday() { return shownToday(kGuideActivityShowDateKey); }
bool ECActivityEntry::showGroupActivityNoitceInToday() { return shownToday(kGroupActivityShowDateKey); }

void ECActivityEntry::showActivityEntryisShowActivity(bool isShowActivity, bool isFromCommonWorkBench)
{
    // Guides pass from either workbench, others only from the common one.
    if (!ECStoreContext::current().isGuide && !isFromCommonWorkBench)
        return;
    rkEntryViewModel()->requestGroupActivityConfigSuccessBlock(
        [isShowActivity](const ECGroupActivityEntryModelPtr &group) {
            if (group && group->isOpenNotice != 0) {
                showGroupFloatBtnWithModel(*group);
                // With isShowActivity false the group notice is not put up and its day is not
                // noted, yet the ranking activity is still passed over for this call.
                if (!showGroupActivityNoitceInToday()) {
                    // The group event takes the ranking activity's place for this call.
                    showGroupChildViewsWithModel(*group, isShowActivity);
                    return;
                }
            }
            requestActivityConfigisShowActivity(isShowActivity);
        },
        [isShowActivity](const QString &) { requestActivityConfigisShowActivity(isShowActivity); });
}

void ECActivityEntry::requestActivityConfigisShowActivity(bool isShowActivity)
{
    rkEntryViewModel()->requestActivityConfigSuccessBlock(
        [isShowActivity](const ECActivityEntryModelPtr &entry) {
            ECActivityEntryModel model = entry ? *entry : ECActivityEntryModel();
            // Forced on, so the ranking button depends only on its picture address and on whether
            // the group notice was shown today.
            model.isOpenFloat = 1;
            showFloatBtnWithModel(model);
            showChildViewsWithModel(model, isShowActivity);
        },
        nullptr);
}

void ECActivityEntry::showFloatBtnWithModel(const ECActivityEntryModel &model)
{
    // Taken when the answer arrives, not when the request was sent; this is the page a tap will
    // push from.
    const QPointer<QWidget> from(PZCurrentActiveVC::getCurrentVC());
    // Once the group notice has been shown today, the chain goes on to the ranking activity, and
    // this last check keeps its button from replacing the group event's.
    if (model.isOpenFloat != 1 || rkEntryNoPicture(model.floatImgUrl) || showGroupActivityNoitceInToday())
        return;
    ECActivityFloatComponent::show();
    ECActivityFloatBtn *button = ECActivityFloatComponent::suspendButton();
    if (!button)
        return;
    button->setImageUrl(model.floatImgUrl);
    const qint64 activityId = model.activityId;
    // The id is copied into the action because the model may be gone by the time of the tap.
    button->floatBtnActionCallBackBlock = [from, activityId] { rkEntryOpenDetail<ECActivityDetailViewController>(from, activityId); };
}

void ECActivityEntry::showChildViewsWithModel(const ECActivityEntryModel &model, bool isShow)
{
    const QPointer<QWidget> from(PZCurrentActiveVC::getCurrentVC());
    if (model.isOpenNotice != 1 || rkEntryNoPicture(model.noticeImgUrl))
        return;
    // isShow matters only to the every-time kind; the once-a-day kind looks only at the stored
    // day. Shown at 9:00, a once-a-day notice is held back at 15:00 and due again the next day.
    // Any other frequency value is never due.
    const bool due = (model.noticeFrequenceType == ECActivityNoticeFrequence::kEveryTime && isShow)
        || (model.noticeFrequenceType == ECActivityNoticeFrequence::kOnceADay && !showActivityNoitceInToday());
    if (!due)
        return;
    // Noted for the every-time kind too, so an activity switched to once a day this afternoon
    // stays quiet if its notice came up this morning.
    noteShownNow(kGuideActivityShowDateKey);
    const qint64 activityId = model.activityId;
    ECActivityPreViewController::activityPreWithActivityUrl(model.noticeImgUrl, [from, activityId](int action) {
        if (action == ECActivityPreViewController::kPictureTapped)
            rkEntryOpenDetail<ECActivityDetailViewController>(from, activityId);
    })->showNoAnimated();
}

void ECActivityEntry::showGroupFloatBtnWithModel(const ECGroupActivityEntryModel &model)
{
    const QPointer<QWidget> from(PZCurrentActiveVC::getCurrentVC());
    if (model.isOpenFloat != 1 || rkEntryNoPicture(model.floatImgUrl))
        return;
    ECActivityFloatComponent::show();
    if (ECActivityFloatBtn *button = ECActivityFloatComponent::suspendButton()) {
        button->setImageUrl(model.floatImgUrl);
        const qint64 activityId = model.activityId;
        button->floatBtnActionCallBackBlock = [from, activityId] {
            rkEntryOpenDetail<ECGroupActivityDetailController>(from, activityId);
        };
    }
}

void ECActivityEntry::showGroupChildViewsWithModel(const ECGroupActivityEntryModel &model, bool isShow)
{
    // Unlike the ranking notice, this one has no frequency setting: it needs isShow and a day on
    // which it has not yet been shown.
    if (model.isOpenNotice != 1 || rkEntryNoPicture(model.noticeImgUrl) || !isShow || showGroupActivityNoitceInToday())
        return;
    const QPointer<QWidget> from(PZCurrentActiveVC::getCurrentVC());
    // This also changes the rest of the day: later calls go on to the ranking activity, whose
    // notice may then come up while its float button is held back.
    noteShownNow(kGroupActivityShowDateKey);
    const qint64 activityId = model.activityId;
    ECActivityPreViewController::activityPreWithActivityGifUrl(model.noticeImgUrl, [from, activityId](int action) {
        if (action == ECActivityPreViewController::kPictureTapped)
            rkEntryOpenDetail<ECGroupActivityDetailController>(from, activityId);
    })->showNoAnimated();
}

// The stored days stay as they are, so a notice closed by leaving the workbench still counts as
// shown today.
void ECActivityEntry::dismissActivityEntry()
{
    ECActivityFloatComponent::hidden();
    // Every workbench leaving calls this: no notice is made just to be closed.
    ECActivityPreViewController::dismissSharedNoAnimated();
}
