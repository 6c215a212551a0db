/*
 * Shows a goods poster with a mini-program and a web variant, and shares or saves the poster or
 * its code. `setArgs` fills the fields and then calls `setCyclicQuestId`, which asks for the
 * poster data. A good reply is kept in `m_shareModel` and offered to the tabs by `reloadSubViews`;
 * `changeNavTab` then picks the picture, and `shareAction` carries out the chosen button. Until
 * that model exists, tab changes and share actions do nothing. A bad or failed reply makes the
 * page leave, waiting if it is not yet on top of its navigation stack.
 */
#include "ECPurchaseQRViewController.h"

#include "ECCollectionDataViewModel.h"
#include "ECGetWateMarkViewModel.h"
#include "ECImageManager.h"
#include "ECScrollImageBaseView.h"
#include "QNHandOffMap.h"
#include "QNImageAsset.h"
#include "PZIphoneAdaptation.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNSVP.h"
#include "QNShareBgView.h"
#include "QNShareManager.h"
#include "QNStyleKit.h"
#include "QNStylePalette.h"
#include "UIScreen_PZ.h"
#include "ECPurchaseGoodsStyle.h"

#include <QJsonObject>
#include <QPointer>
#include <QShowEvent>
#include <QTimer>

#include <memory>

namespace {
constexpr int kPurchaseQRSide = 25;
constexpr int kPurchaseQRBar = 44;
constexpr int kPurchaseQRBottom = 125;
constexpr int kPurchaseQRHomeIndicator = 34;
} // namespace

ECPurchaseQRViewController::ECPurchaseQRViewController(QWidget *parent)
    : QNShareQRController(parent)
{
    // The navigation bar is hidden for this page, so `posterFrame` reserves the height of a bar
    // below the status bar itself.
    QNNavigationViewController::setPrefersNavigationBarHidden(this, true);
}

ECPurchaseQRViewController::~ECPurchaseQRViewController() = default;

// Reads the fields as they are at the moment of the call, so they must be set before the request
// starts. The task id is not among the parameters; it is used for the analytics events.
QVariantMap ECPurchaseQRViewController::posterParams() const
{
    QVariantMap params{{QStringLiteral("activityType"), activityType},
                       {QStringLiteral("activityId"), activityId},
                       {QStringLiteral("bizId"), bizId}};
    if (!extendMap.isEmpty())
        params.insert(QStringLiteral("extendMap"), extendMap);
    // Tested for null and not for emptiness: a value that was set but is empty is still sent, and
    // one never set is left out.
    if (!scene.isNull())
        params.insert(QStringLiteral("scene"), scene);
    if (!waterMarkCode.isNull())
        params.insert(QStringLiteral("waterMarkCode"), waterMarkCode);
    // Sent only for a guide with an id, and as a number: "123" goes out as 123. Text that is not a
    // number would go out as 0.
    if (store.isGuide && !store.guideWid.isEmpty())
        params.insert(QStringLiteral("guiderWid"), store.guideWid.toLongLong());
    return params;
}

// More than a setter: each call also starts a poster request with the parameters of that moment.
void ECPurchaseQRViewController::setCyclicQuestId(qint64 cyclicQuestId)
{
    m_cyclicQuestId = cyclicQuestId;
    QPointer<ECPurchaseQRViewController> self(this);
    ECGetWateMarkViewModel::getWateMarkWithParam(
        posterParams(),
        [self](const QVariantMap &data) {
            if (!self)
                return;
            // The poster's pictures and codes as they came: one with markup in it is no address.
            static const QNModelShape::Needs needs{
                {},
                {},
                {QStringLiteral("xcxWaterMarkUrl"), QStringLiteral("xcxQrCode"), QStringLiteral("h5WaterMarkUrl"),
                 QStringLiteral("h5QrCode"), QStringLiteral("h5Url")}};
            // The reply is checked before it is mapped, so unreadable data never becomes
            // `m_shareModel`; the user gets a message and the page leaves.
            if (!QNModelShape::readable<ECWaterMarkModel>(QJsonObject::fromVariantMap(data), needs)) {
                QNSVP::showSVPWithType(2, QStringLiteral("海报数据有误，请稍后重试"), 2, true, nullptr);
                self->leaveAfterFailure();
                return;
            }
            self->m_shareModel = QNModelMapper::map<ECWaterMarkModel>(data);
            self->reloadSubViews();
        },
        [self](const QString &) {
            if (self)
                self->leaveAfterFailure();
        });
}

// Closes the page as soon as that is possible. It may run several times for one failure, since
// each early attempt arranges the next one.
void ECPurchaseQRViewController::leaveAfterFailure()
{
    // A failure can come back while the page is still being pushed: it leaves once it is on top.
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    // With no navigation controller there is nothing to pop from yet; the flag makes `showEvent`
    // try again.
    if (!nav) {
        m_leaveWhenShown = true;
        return;
    }
    // Popping during a transition, or while another page is on top, would disturb the wrong page.
    // The end of the next transition triggers a new check, and that repeats until this page is on
    // top.
    if (nav->isTransitionRunning() || nav->topViewController() != this) {
        QPointer<ECPurchaseQRViewController> self(this);
        // The connection is shared with its own handler because it is known only after `connect`
        // returns. The handler drops it on the first signal, so waits do not pile up.
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = connect(nav, &QNNavigationViewController::transitionFinished, this, [self, once] {
            QObject::disconnect(*once);
            if (self)
                self->leaveAfterFailure();
        });
        return;
    }
    if (nav->viewControllers().contains(this))
        nav->popViewControllerAnimated(true);
}

ECScrollImageBaseView *ECPurchaseQRViewController::shareQRCodeView()
{
    // Created on demand, as a tab change may ask for the poster view before `viewDidLoad` does.
    if (!m_shareQRCodeView) {
        m_shareQRCodeView = new ECScrollImageBaseView(this);
        m_shareQRCodeView->setObjectName(QStringLiteral("purchaseQRPoster"));
    }
    return m_shareQRCodeView;
}

QList<QNShareItemModel> ECPurchaseQRViewController::shareItems()
{
    // The last number of each item is the `shareType` that `shareAction` switches on; changing one
    // here means changing its case there.
    return {QNShareItemModel::addItem(QStringLiteral("保存二维码"), QN_PICTURE("QNShare_FaceToFaceScan_QR"), 5),
            QNShareItemModel::addItem(QStringLiteral("保存图片"), QN_PICTURE("QNShare_Download_QR"), 2),
            QNShareItemModel::addItem(QStringLiteral("朋友圈"), QN_PICTURE("QNShare_WeChatMoments_QR"), 1),
            QNShareItemModel::addItem(QStringLiteral("微信好友"), QN_PICTURE("QNShare_Wechat_QR"), 0)};
}

void ECPurchaseQRViewController::viewDidLoad()
{
    QNShareQRController::viewDidLoad();
    QNStylePalette::setBackground(this, QNStyleKit::hex(ECPurchaseGoodsStyle::kQRPageBackground, QColor(Qt::white)));
    if (QWidget *content = contentView())
        QNStylePalette::setBackground(content, QNStyleKit::hex(ECPurchaseGoodsStyle::kQRPageBackground, QColor(Qt::white)));
    shareQRCodeView()->show();
    setShareItemViewUI(shareItems());
    // Comes after the base class and the share items have built their views, so that raising the
    // poster puts it above them.
    layoutPoster();
}

void ECPurchaseQRViewController::showEvent(QShowEvent *event)
{
    QNShareQRController::showEvent(event);
    if (m_leaveWhenShown) {
        // Cleared before the retry is queued, so showing the page again does not queue a second
        // one. The queued call runs after the show event has finished.
        m_leaveWhenShown = false;
        QMetaObject::invokeMethod(this, &ECPurchaseQRViewController::leaveAfterFailure, Qt::QueuedConnection);
    }
}

void ECPurchaseQRViewController::resizeEvent(QResizeEvent *event)
{
    QNShareQRController::resizeEvent(event);
    layoutPoster();
}

void ECPurchaseQRViewController::layoutPoster()
{
    // A resize can arrive before the poster view exists; nothing is created for it here.
    if (!m_shareQRCodeView)
        return;
    m_shareQRCodeView->setGeometry(posterFrame(QSize(width(), height())));
    m_shareQRCodeView->raise();
}

QRect ECPurchaseQRViewController::posterFrame(const QSize &screen)
{
    // A hidden status bar counts as the notched phones' 44 or the others' 20; the home
    // indicator takes a further 34 off the poster's height.
    double statusBar = UIScreen_PZ::statusBarFrameHeight();
    const bool homeIndicator = PZIphoneAdaptation::isIPhoneX();
    if (statusBar <= 0)
        statusBar = homeIndicator ? 44 : 20;
    // The space above the poster is the status bar plus 44. With a 20 status bar the poster starts
    // at 64.
    const int top = qRound(statusBar) + kPurchaseQRBar;
    int height = screen.height() - top - kPurchaseQRBottom;
    if (homeIndicator)
        height -= kPurchaseQRHomeIndicator;
    // For a 375 x 812 screen with a home indicator and a 44 status bar: top is 88, height is 812 -
    // 88 - 125 - 34 = 565 and width is 375 - 50 = 325. On very small sizes width and height stop
    // at 0 instead of going negative.
    return QRect(kPurchaseQRSide, top, qMax(0, screen.width() - 2 * kPurchaseQRSide), qMax(0, height));
}

void ECPurchaseQRViewController::reloadSubViews()
{
    if (!m_shareModel)
        return;
    // A variant counts as valid when its poster address is not empty: first the mini-program one,
    // then the web one.
    showTypeWithValidWACode(!m_shareModel->xcxWaterMarkUrl.isEmpty(), !m_shareModel->h5WaterMarkUrl.isEmpty());
    // The tabs are refreshed for each reply, but the share handler is attached once. If the share
    // view is not there yet, the flag stays false and a later reply can still attach it.
    if (m_actionsWired || !shareBGView())
        return;
    m_actionsWired = true;
    QPointer<ECPurchaseQRViewController> self(this);
    shareBGView()->shareSelectItemback = [self](const QNShareItemModel &item) {
        if (self)
            self->shareAction(item);
    };
}

void ECPurchaseQRViewController::changeNavTab(int type)
{
    if (!m_shareModel)
        return;
    // Type 2 is the web poster and any other type the mini-program one; the event recorded next
    // follows the same test.
    shareQRCodeView()->setImageWithUrl(type == 2 ? m_shareModel->h5WaterMarkUrl : m_shareModel->xcxWaterMarkUrl);
    collectionOperationDat(type == 2 ? QStringLiteral("codeposter") : QStringLiteral("smallprogram"));
}

QString ECPurchaseQRViewController::elementFor(const char *miniProgram, const char *qrCode) const
{
    // Chooses the event id by the selected tab, so one button reports differently for each
    // variant: on tab 2 saving the picture reports "savepicture", otherwise "savepicturexcx".
    return QString::fromLatin1(shareNavTabType == 2 ? qrCode : miniProgram);
}

void ECPurchaseQRViewController::shareAction(const QNShareItemModel &item)
{
    if (!m_shareModel)
        return;
    switch (item.shareType) {
    case 0:
        collectionOperationDat(elementFor("wechatsharexcx", "wechatshare"));
        // Scene 0 sends to a friend and scene 1 posts to Moments, matching the items' own types.
        sharePost(0);
        break;
    case 1:
        collectionOperationDat(elementFor("wechatfriendssharexcx", "wechatfriendsshare"));
        sharePost(1);
        break;
    case 2:
        saveMaskImage();
        collectionOperationDat(elementFor("savepicturexcx", "savepicture"));
        break;
    case 5:
        // Saves the bare code of the selected variant, whereas type 2 above saves the whole
        // poster.
        saveQRCodeImage(shareNavTabType == 1 ? m_shareModel->xcxQrCode : m_shareModel->h5QrCode);
        collectionOperationDat(elementFor("savecodexcx", "savecode"));
        break;
    default:
        break;
    }
}

void ECPurchaseQRViewController::sharePost(int scene)
{
    QNShareManager::sharedQNShareManager().shareImage(shareQRCodeView()->scrollImage(), QImage(), goodsTitle, goodsTitle,
                                                      scene);
}

void ECPurchaseQRViewController::saveMaskImage()
{
    // Only a successful save shows a message here; the callback does nothing on failure.
    QNShareManager::sharedQNShareManager().saveToPhoto(shareQRCodeView()->scrollImage(), [](bool success) {
        if (success)
            QNSVP::showSVPWithType(2, QStringLiteral("保存成功"), 2, true, nullptr);
    });
}

void ECPurchaseQRViewController::saveQRCodeImage(const QString &url)
{
    showLoading();
    QPointer<ECPurchaseQRViewController> self(this);
    // The page is tested inside the queued step, not when the answer arrives, so a page closed in
    // between is left alone.
    ECImageManager::sharedECImageManager().requestImageWithURL(url, true, [self](const QImage &, uint) {
        // The image service may answer off the main thread: the indicator goes on the main one.
        QTimer::singleShot(0, qApp, [self] {
            if (self)
                self->hideLoading();
        });
    });
}

QVariantMap ECPurchaseQRViewController::goodsDotDict() const
{
    // These two values go with every event this page records.
    return {{QStringLiteral("goodsid"), goodID}, {QStringLiteral("cyclic_quest_id"), m_cyclicQuestId}};
}

void ECPurchaseQRViewController::collectionOperationDat(const QString &elementId)
{
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(QStringLiteral("codepostersshare"), elementId,
                                                                      goodsDotDict());
}

ECPurchaseQRViewController *ECPurchaseQRViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECPurchaseQRViewController>(from, args, animated);
}

ECPurchaseQRViewController::Args ECPurchaseQRViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("bizId", args.bizId);
    map.take("scene", args.scene);
    map.take("extendMap", args.extendMap);
    map.take("waterMarkCode", args.waterMarkCode);
    map.take("goodID", args.goodID);
    map.take("goodsTitle", args.goodsTitle);
    map.take("cyclicQuestId", args.cyclicQuestId);
    // Entered by name (a route): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECPurchaseQRViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Absent fields keep their values, but the poster request starts on every call, even with empty
// arguments; a missing task id counts as 0.
void ECPurchaseQRViewController::setArgs(const Args &args)
{
    if (args.store)
        store = *args.store;
    if (args.bizId)
        bizId = *args.bizId;
    if (args.scene)
        scene = *args.scene;
    if (args.extendMap)
        extendMap = *args.extendMap;
    if (args.waterMarkCode)
        waterMarkCode = *args.waterMarkCode;
    if (args.goodID)
        goodID = *args.goodID;
    if (args.goodsTitle)
        goodsTitle = *args.goodsTitle;
    // Last: every field the request reads is set by now.
    setCyclicQuestId(args.cyclicQuestId.value_or(0));
}

#include "moc_ECPurchaseQRViewController.cpp"
