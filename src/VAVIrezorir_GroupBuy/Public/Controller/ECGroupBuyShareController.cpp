/*
 * Loads the share data of one activity, lays out the share items it allows and carries out the one
 * tapped. show() starts the load; the success handler fills the item list and starts fetching the
 * cover, while the failure handler dismisses the sheet. From then on the share paths read the view
 * model's shareInfo, which is why shareAction does nothing until that is set. Callbacks that may
 * come late hold the sheet through a QPointer and end quietly once it is gone.
 */
#include "ECGroupBuyShareController.h"

#include "ECGroupBuyShareQRCodeController.h"
#include "ECGroupShopShareQRCodeController.h"

#include "ECCollectionDataViewModel.h"
#include "ECStoreContext.h"
#include "PZImageView.h"
#include "QNAlertView.h"
#include "QNImageLoader.h"
#include "QNJumpVCViewModel.h"
#include "QNModelMapper.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNShareBgView.h"
#include "QNShareManager.h"
#include "QNString.h"
#include "QNUserDefaults.h"
#include "UIImage_QNExtension.h"
#include "UIImageView_QNExtension.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QUrl>

namespace {
void groupBuyShareToast(const QString &message) { QNSVP::showSVPWithType(2, message, 2, true, nullptr); }
} // namespace

ECGroupBuyShareController::ECGroupBuyShareController(QWidget *parent) : QNShareController(parent) {}

ECGroupBuyShareController::~ECGroupBuyShareController() = default;

ECGroupBuyShareViewModel *ECGroupBuyShareController::viewModel()
{
    // Created on first use and then kept, so the identifiers and the loaded shareInfo stay on one
    // object for all methods.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGroupBuyShareViewModel>(this);
    return m_viewModel.get();
}

void ECGroupBuyShareController::show()
{
    QNShareController::show();
    loadShareInfo();
}

void ECGroupBuyShareController::loadShareInfo()
{
    showLoading();
    // Copied at each load because the opener sets these fields after construction; they must be in
    // place before show().
    viewModel()->activityId = activityId;
    viewModel()->grouponId = grouponId;
    viewModel()->forStore = m_forStore;
    QPointer<ECGroupBuyShareController> self(this);
    // The tap handler is set before the answer arrives; a tap in between is stopped by the
    // shareInfo test in shareAction.
    if (shareBGView()) {
        shareBGView()->shareSelectItemback = [self](const QNShareItemModel &item) {
            if (self)
                self->shareAction(item);
        };
    }
    viewModel()->loadShareInfoSuccessBlock(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            // The message does not end the handler: whatever items shareItems returns are still
            // laid out below.
            if (self->viewModel()->isNone())
                groupBuyShareToast(QStringLiteral("当前还未绑定公众号或小程序，请至【微信-公众号管理】或者【微信-小程序管理】进行设置"));
            // The cover goes into the image cache, where the link cards find their thumbnail.
            auto *cover = new PZImageView(self);
            // The view is never seen. It exists only to run the load, and as a child of the sheet
            // it is deleted with it.
            cover->resize(10, 10);
            cover->hide();
            UIImageView_QNExtension::qn_setImageWithURLString(cover, self->viewModel()->shareInfo->shareImageUrl);
            self->m_items = self->filterShareItemsList(ECGroupBuyShareViewModel::shareItems(*self->viewModel()->shareInfo, self->m_forStore));
            self->setShareItemViewUI(self->m_items, 1);
        },
        [self](const QString &) {
            if (!self)
                return;
            self->hideLoading();
            // Nothing to share: the sheet goes at once, without sliding out.
            self->dismissAtOnce();
        });
}

// Starts from the three fixed keys and adds each of the four identifiers only when it is not
// empty. With an activityId of "12" and the other three empty, the map holds four entries.
QVariantMap ECGroupBuyShareController::dotParams(const QString &pagename, const QString &elementid,
                                                const QString &eventtype) const
{
    const auto user = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey));
    QVariantMap dot{{QStringLiteral("pagename"), pagename},
                    {QStringLiteral("elementid"), elementid},
                    {QStringLiteral("eventtype"), eventtype}};
    const QString wid = QNModelMapper::textOf(user ? user->value(QStringLiteral("wid")) : QVariant());
    if (!wid.isEmpty())
        dot.insert(QStringLiteral("tuanleaderwid"), wid);
    if (!activityId.isEmpty())
        dot.insert(QStringLiteral("activityid"), activityId);
    if (!grouponId.isEmpty())
        dot.insert(QStringLiteral("dragonid"), grouponId);
    if (!store.workbenchId.isEmpty())
        dot.insert(QStringLiteral("communityid"), store.workbenchId);
    return dot;
}

void ECGroupBuyShareController::dotActionPagename(const QString &pagename, const QString &elementid,
                                                  const QString &eventtype)
{
    ECCollectionDataViewModel::dotECommerceCollectionDataDotParam(dotParams(pagename, elementid, eventtype));
}

void ECGroupBuyShareController::shareAction(const QNShareItemModel &item)
{
    if (!viewModel()->shareInfo)
        return;
    const ECGroupBuyShareModel info = *viewModel()->shareInfo;
    QNShareManager &share = QNShareManager::sharedQNShareManager();
    switch (item.shareType) {
    case ECGroupBuyShareViewModel::kFriend:
        dotActionPagename(shareFromeDot, QStringLiteral("wechatshare"), QStringLiteral("tap"));
        // The mini-program card needs both the username and the app id; with either one empty a
        // link card goes out instead.
        if (!QNString::isEmpty(info.weChatUsername) && !QNString::isEmpty(info.weChatAppId))
            shareMiniProgram();
        else
            share.shareLinkURL(info.shareUrl, info.shareTitle, info.shareIntroduction,
                               UIImage_QNExtension::qn_getImageFromMemoryForKey(info.shareImageUrl), 0);
        break;
    case ECGroupBuyShareViewModel::kMoments:
        dotActionPagename(shareFromeDot, QStringLiteral("wechatfriendsshare"), QStringLiteral("tap"));
        // The last argument tells the two link shares apart: 1 here for the moments feed, 0 above
        // for a chat.
        share.shareLinkURL(info.shareUrl, info.shareTitle, info.shareIntroduction,
                           UIImage_QNExtension::qn_getImageFromMemoryForKey(info.shareImageUrl), 1);
        break;
    case ECGroupBuyShareViewModel::kQrPoster:
    case ECGroupBuyShareViewModel::kMiniPoster:
    {
        // Turns the tapped item into the tab the poster page opens on: kQrPoster gives 2,
        // kMiniPoster gives 1.
        const qint64 tab = item.shareType == ECGroupBuyShareViewModel::kQrPoster ? 2 : 1;
        // The store page is handed the whole share data and shows its codes from that. The
        // activity page gets the store and the identifiers with which it asks the server for its
        // posters.
        if (m_forStore) {
            ECGroupShopShareQRCodeController::open(this, {info, tab});
        } else {
            ECGroupBuyShareQRCodeController::Args args;
            args.store = store;
            args.activityId = info.activityId;
            args.activityType = info.activityType;
            args.communityExtraInfo = info.communityExtraInfo;
            args.scene = info.scene;
            args.waterMarkCode = info.waterMarkCode;
            args.shareSelectNavTabType = tab;
            ECGroupBuyShareQRCodeController::open(this, args);
        }
        break;
    }
    case ECGroupBuyShareViewModel::kCopyLink:
        dotActionPagename(shareFromeDot, QStringLiteral("copylink"), QStringLiteral("tap"));
        copyText();
        break;
    case ECGroupBuyShareViewModel::kImages:
        // Left before the tap is reported, so in the store sheet this item has no effect at all.
        if (m_forStore)
            break;
        dotActionPagename(shareFromeDot, QStringLiteral("pictureshare"), QStringLiteral("tap"));
        shareImages();
        break;
    default:
        break;
    }
}

// Dereferences shareInfo without a test, so the data must be loaded first. shareAction ensures
// that for taps; other callers of this public method have to do so themselves.
void ECGroupBuyShareController::copyText()
{
    QGuiApplication::clipboard()->setText(ECGroupBuyShareViewModel::copiedLink(*viewModel()->shareInfo));
    groupBuyShareToast(QStringLiteral("复制链接成功"));
    showAnimate(false);
}

// Waits for the cover to load instead of taking it from the memory cache as the link cards do,
// because without a picture no card is sent.
void ECGroupBuyShareController::shareMiniProgram()
{
    // Captured by value: the picture arrives later, and the card must carry the same data whose
    // cover was requested.
    const ECGroupBuyShareModel info = *viewModel()->shareInfo;
    QPointer<ECGroupBuyShareController> self(this);
    QNImageLoader::shared()->load(QUrl(info.shareImageUrl), this, [self, info](const QImage &image, const QString &) {
        if (!self)
            return;
        if (image.isNull()) {
            groupBuyShareToast(QStringLiteral("分享失败"));
            return;
        }
        QNShareManager::sharedQNShareManager().shareMiniProgramwebPageUrl(info.shareUrl, info.weChatUsername,
                                                                         info.miniProgramUrl, info.shareTitle,
                                                                         info.shareIntroduction, image, info.weChatAppId);
    });
}

void ECGroupBuyShareController::shareImages()
{
    const ECGroupBuyShareModel info = *viewModel()->shareInfo;
    // Done before the question is put, so the text stays on the clipboard even when the user
    // cancels.
    QGuiApplication::clipboard()->setText(ECGroupBuyShareViewModel::copiedForImages(info));
    QPointer<ECGroupBuyShareController> self(this);
    QNAlertView::ask(
        [self, info](int index) {
            // Index 1 is the "去分享" button; any other answer ends here.
            if (!self || index != 1)
                return;
            // At most the first nine pictures go out: of twelve the last three are dropped, and a
            // list of four is passed whole.
            QNShareManager::sharedQNShareManager().shareImageUrls(info.mulShareImageUrl.mid(0, 9), self);
        },
        QStringLiteral("商品标题及链接已复制"), QStringLiteral("1.点击去分享若无微信选项，请打开更多2.点击保存图片可存到相册"),
        QStringLiteral("取消"), {QStringLiteral("去分享")});
}

#include "moc_ECGroupBuyShareController.cpp"
