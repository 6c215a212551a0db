/*
 * Shows one goods item's head above a tab container, and runs its shelf change, preview and
 * sharing. The constructor builds the head; viewDidLoad then asks for the detail by goodsId, so
 * the hand-off values must be set before it. The answer fills the head first and creates the tabs
 * second. The record in the detail view model is shared: the shelf button, both share paths and
 * the list refresh depend on it, and a successful shelf change flips its state. Tab scrolls return
 * through the container and fold or unfold the head.
 */
#include "ECNRGoodsDetailViewController.h"

#include "ECGuideGoodsShareArgs.h"
#include "QNPageOpen.h"

#include "ECGoodsDetailWebController.h"
#include "ECNRGoodsDetailPageController.h"
#include "ECNRGoodsDetailStyle.h"
#include "ECNRGoodsDetailViewModel.h"
#include "ECNRGoodsListViewModel.h"
#include "ECNRGoodsShareController.h"
#include "PZAnimationClock.h"
#include "PZImageView.h"
#include "QNAlertView.h"
#include "QNImageAsset.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "QNShareController.h"
#include "QNString.h"
#include "QNUrlPolicy.h"
#include "UIBarButtonItem_Extension.h"
#include "UIImageView_QNExtension.h"
#include "UIResponder_Callback.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QUrl>
#include <QVariantAnimation>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
namespace nrDetailStyle = ECNRGoodsDetailStyle;

void nrDetailToast(const QString &message)
{
    QNSVP::showSVPWithType(2, message, 2, true, nullptr);
}

// The tag is kept as a property of the button, where opBtnActions reads it at each click. That
// lets resBtn turn the shelf button from taking off to putting on without connecting it again.
QPushButton *nrDetailHeadButton(QWidget *parent, const QString &title, int tag)
{
    auto *button = new QPushButton(title, parent);
    button->setProperty("tag", tag);
    button->setFont(nrDetailStyle::systemFont(13));
    button->setCursor(Qt::PointingHandCursor);
    // The app's outlined button in the theme colour, round-ended; never the platform's bevel.
    button->setStyleSheet(QStringLiteral("QPushButton{border:1px solid %1;border-radius:%2px;background:transparent;color:%1;}")
                              .arg(nrDetailStyle::theme(nrDetailStyle::kMainOneId).name())
                              .arg(nrDetailStyle::kHeadButtonHeight / 2));
    return button;
}
} // namespace

ECNRGoodsDetailViewController::ECNRGoodsDetailViewController(QWidget *parent) : QNBaseViewController(parent)
{
    setObjectName(QStringLiteral("ECNRGoodsDetailViewController"));
    buildHead();
}

ECNRGoodsDetailViewController::~ECNRGoodsDetailViewController() = default;

// Made on first use. The currency sign is copied from the store on every call, because the store
// may be set after the model exists; callers should come through here rather than use the member
// directly.
ECNRGoodsDetailViewModel *ECNRGoodsDetailViewController::goodsDetailViewModel()
{
    if (!m_goodsDetailViewModel)
        m_goodsDetailViewModel = QNBaseViewModel::viewModelWithVC<ECNRGoodsDetailViewModel>(this);
    m_goodsDetailViewModel->currencySign = store.currencySign;
    return m_goodsDetailViewModel.get();
}

// Built and refreshed like the detail model; here it serves the shelf change.
ECNRGoodsListViewModel *ECNRGoodsDetailViewController::goodsListViewModel()
{
    if (!m_goodsListViewModel)
        m_goodsListViewModel = QNBaseViewModel::viewModelWithVC<ECNRGoodsListViewModel>(this);
    m_goodsListViewModel->currencySign = store.currencySign;
    return m_goodsListViewModel.get();
}

void ECNRGoodsDetailViewController::buildHead()
{
    // Built with the page, before it is shown, so every child shows with it.
    nrDetailStyle::setBackground(this, nrDetailStyle::theme(nrDetailStyle::kAssistSexId));
    // Must be set before layoutParts runs at the end of this method, which sizes the head from it.
    m_topViewHeightCon = nrDetailStyle::kHeadHeight;
    m_headView = new QWidget(this);
    m_headView->setObjectName(QStringLiteral("headView"));
    nrDetailStyle::setBackground(m_headView, nrDetailStyle::theme(nrDetailStyle::kWhiteId));

    m_goodsImageView = new PZImageView(m_headView);
    m_goodsImageView->setImage(QNImageAsset::imageNamed(QStringLiteral("qn_public_image_placehoder")));
    m_goodsTitle = new QLabel(m_headView);
    m_goodsTitle->setWordWrap(true);
    m_goodsTitle->setFont(nrDetailStyle::systemFont(15, true));
    nrDetailStyle::setTextColor(m_goodsTitle, nrDetailStyle::theme(nrDetailStyle::kMainThreeId));
    m_goodsSellOnLabel = new QLabel(m_headView);
    m_goodsSellDownLabel = new QLabel(m_headView);
    for (QLabel *label : {m_goodsSellOnLabel, m_goodsSellDownLabel}) {
        label->setFont(nrDetailStyle::systemFont(13));
        nrDetailStyle::setTextColor(label, nrDetailStyle::theme(nrDetailStyle::kMainFourId));
    }
    // Until the detail arrives the button shows what the layout offers (taking off the shelf) but
    // takes no tap: a shelf change needs the goods' state read first.
    m_opBtn = nrDetailHeadButton(m_headView, QStringLiteral("下架"), kTakeOffTag);
    m_opBtn->setEnabled(false);
    m_previewBtn = nrDetailHeadButton(m_headView, QStringLiteral("预览"), kPreviewTag);
    QPointer<ECNRGoodsDetailViewController> self(this);
    for (QPushButton *button : {m_opBtn.data(), m_previewBtn}) {
        // Both buttons share one handler and are told apart by their tag at the time of the click.
        connect(button, &QPushButton::clicked, this, [self, button] {
            if (self)
                self->opBtnActions(button);
        });
    }

    m_pagesBGView = new QWidget(this);
    m_pagesBGView->setObjectName(QStringLiteral("pagesBGView"));
    // The pages area is created after the head and would otherwise be stacked over it.
    m_headView->raise();
    layoutParts();
}

// Places everything from the page's size and m_topViewTopCon, so it can be run again after a
// resize, a fold step or the removal of the shelf button. With a head 150 high and a top of -150,
// the pages start at 0 and get the full height; with a top of 0 they start at 150.
void ECNRGoodsDetailViewController::layoutParts()
{
    const int w = width();
    const int m = nrDetailStyle::kHeadMargin;
    const int image = nrDetailStyle::kHeadImageSize;
    m_headView->setGeometry(0, m_topViewTopCon, w, m_topViewHeightCon);
    m_goodsImageView->setGeometry(m, m, image, image);
    const int textX = m + image + 10;
    // A page narrower than the picture and margins would give a negative width, so it stops at 0.
    const int textW = qMax(0, w - textX - m);
    m_goodsTitle->setGeometry(textX, m, textW, 40);
    m_goodsSellOnLabel->setGeometry(textX, m + 44, textW / 2, 20);
    // The second label takes what the halving leaves: a width of 101 is split into 50 and 51.
    m_goodsSellDownLabel->setGeometry(textX + textW / 2, m + 44, textW - textW / 2, 20);
    const int bw = nrDetailStyle::kHeadButtonWidth;
    const int bh = nrDetailStyle::kHeadButtonHeight;
    // Lines the buttons' bottom edge up with that of the picture.
    const int by = m + image - bh;
    if (m_opBtn)
        m_opBtn->setGeometry(w - m - bw, by, bw, bh);
    // The preview button stands left of the shelf button with a gap of 10, or takes its place at
    // the right edge when that button has been removed.
    m_previewBtn->setGeometry(w - m - bw - (m_opBtn ? bw + 10 : 0), by, bw, bh);
    const int below = m_topViewTopCon + m_topViewHeightCon;
    m_pagesBGView->setGeometry(0, below, w, qMax(0, height() - below));
    // The container does not exist until the first detail answer, while layouts already run from
    // the constructor.
    if (m_pageManage)
        m_pageManage->setGeometry(m_pagesBGView->rect());
}

void ECNRGoodsDetailViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutParts();
}

void ECNRGoodsDetailViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("商品详情"));
    if (!ECNRGoodsDetailViewModel::hasOpAuth() && m_opBtn) {
        // Only an interface gate: the gateway refuses the shelf change without the right.
        delete m_opBtn.data();
        layoutParts();
    }
    m_isOnTop = true;
    loadDetail();
}

// Asks for the detail of the current goodsId. The callbacks hold the page weakly, since the answer
// may come after it has been closed.
void ECNRGoodsDetailViewController::loadDetail()
{
    goodsDetailViewModel()->goodsId = goodsId;
    QPointer<ECNRGoodsDetailViewController> self(this);
    goodsDetailViewModel()->queryGoodsDetailSuccessBlock(
        [self](const QJsonValue &) {
            if (!self)
                return;
            // The head comes first because it works out m_canShare, which the tab pages may read
            // as they load.
            self->upDetailDataUI();
            self->loadPageVCs();
        },
        [self](const QString &message) {
            // The request layer shows server and transport failures itself.
            Q_UNUSED(message);
        });
}

// Copies the record into the head. Without a record nothing changes, so the shelf button stays
// disabled and no share item appears.
void ECNRGoodsDetailViewController::upDetailDataUI()
{
    const std::optional<ECNRGoodsDetailModel> &record = goodsDetailViewModel()->goodsDetailModel;
    if (!record)
        return;
    // Goods not sold online get no share item.
    m_canShare = record->saleChannelType != ECNRGoodsDetailModel::NotSoldOnline;
    if (m_canShare)
        addShareItem();
    UIImageView_QNExtension::qn_setImageWithURLString(
        m_goodsImageView, record->defaultImageUrl, QNImageAsset::imageNamed(QStringLiteral("qn_public_image_placehoder")));
    m_goodsTitle->setText(record->title);
    m_goodsSellOnLabel->setText(QStringLiteral("线上可售:%1").arg(record->onlineStockNum()));
    m_goodsSellDownLabel->setText(QStringLiteral("线下可售:%1").arg(record->offlineStockNum()));
    // This first call with a real state is what enables the shelf button.
    resBtn(record->isPutAway);
}

// Creates the tabs once; a further call leaves the existing container and its pages as they are.
void ECNRGoodsDetailViewController::loadPageVCs()
{
    if (m_pageManage)
        return;
    m_pageManage = new ECNRGoodsDetailPageController(m_pagesBGView);
    // The link is given before the container is shown, since without it the container has no
    // titles or pages to offer.
    m_pageManage->setGoodDetail(this);
    m_pageManage->setGeometry(m_pagesBGView->rect());
    m_pageManage->show();
}

// The button offers the opposite of the present state. A true state means the goods are off the
// shelf, so it reads "上架" with kPutOnTag; false gives "下架" with kTakeOffTag. Text and tag must
// change together, because the click acts on the tag and not on the text.
void ECNRGoodsDetailViewController::resBtn(bool state)
{
    if (!m_opBtn)
        return;
    m_opBtn->setText(state ? QStringLiteral("上架") : QStringLiteral("下架"));
    m_opBtn->setProperty("tag", state ? kPutOnTag : kTakeOffTag);
    m_opBtn->setEnabled(true);
}

void ECNRGoodsDetailViewController::addShareItem()
{
    // An item already in place is kept, so filling the head again does not add a second one.
    if (QNNavigationViewController::rightBarButtonItem(this))
        return;
    QPointer<ECNRGoodsDetailViewController> self(this);
    QNNavigationViewController::setRightBarButtonItem(
        this, UIBarButtonItem_Extension::itemWithImageName(QStringLiteral("EC_Goods_Share_gray"),
                                                           QStringLiteral("EC_Goods_Share_gray"),
                                                           [self](QAbstractButton *) {
                                                               if (!self)
                                                                   return;
                                                               // The store is looked at when the item is tapped,
                                                               // not when it is made, so the choice follows the
                                                               // store the page holds at that moment.
                                                               if (self->store.isGuide)
                                                                   self->guideShareAction();
                                                               else
                                                                   self->shareAction();
                                                           }));
}

// Handles both head buttons. Preview opens at once if the record has a usable address; a shelf
// change first asks for confirmation and goes on to requestOnOffSale.
void ECNRGoodsDetailViewController::opBtnActions(QAbstractButton *button)
{
    if (!button)
        return;
    const int tag = button->property("tag").toInt();
    if (tag == kPreviewTag) {
        const std::optional<ECNRGoodsDetailModel> &record = goodsDetailViewModel()->goodsDetailModel;
        // Before the detail arrives there is nothing to preview yet.
        if (!record)
            return;
        if (QNString::isEmpty(record->goodsOriginalUrl)) {
            nrDetailToast(QStringLiteral("商品已删除"));
            return;
        }
        // A server address: only over https (http only to this machine), in a page without
        // the native bridge.
        if (!QNUrlPolicy::isHttpsOrLoopbackHttp(QUrl(record->goodsOriginalUrl))) {
            nrDetailToast(QStringLiteral("商品链接无效"));
            return;
        }
        ECGoodsDetailWebController::open(this, {.title = QStringLiteral("预览"), .webPath = record->goodsOriginalUrl});
        return;
    }
    // Action 1 puts the goods on the shelf and 0 takes them off. Preview has already returned, so
    // the tag left here belongs to the shelf button.
    const int action = tag == kPutOnTag ? 1 : 0;
    QPointer<ECNRGoodsDetailViewController> self(this);
    QNAlertView::ask(
        [self, action](int index) {
            // Index 1 is the confirm button; any other answer sends nothing. The page may have
            // closed while the question was open.
            if (self && index == 1)
                self->requestOnOffSale(action);
        },
        QStringLiteral("确认%1该商品").arg(action == 1 ? QStringLiteral("上架") : QStringLiteral("下架")), QString(),
        QStringLiteral("取消"), {QStringLiteral("确认")});
}

// Sends the confirmed change and updates the page only on success. For goods off the shelf,
// isPutAway is true and the button gives action 1: the request carries 0, the record flips to
// false and the button turns to "下架". On failure the record and button keep their old state, so
// the same change can be tried again.
void ECNRGoodsDetailViewController::requestOnOffSale(int action)
{
    showLoading();
    // The value sent runs opposite to the action: putting on (1) sends 0, taking off (0) sends 1.
    const qint64 isPutAway = action == 1 ? 0 : 1;
    QPointer<ECNRGoodsDetailViewController> self(this);
    // A refusal (`result` false) is shown by the list service itself, with the server's message or
    // "操作失败"; transport and server errors by the request layer.
    goodsListViewModel()->updateGoodsShelfStatusGoodsId(
        goodsId, isPutAway,
        [self, action] {
            if (!self)
                return;
            // Both callbacks must end the loading state begun above, or it would stay after the
            // answer.
            self->hideLoading();
            std::optional<ECNRGoodsDetailModel> &record = self->goodsDetailViewModel()->goodsDetailModel;
            // Must be flipped before refreshOrderList, which passes the record's state on to the
            // list.
            if (record)
                record->isPutAway = !record->isPutAway;
            self->resBtn(action != 1);
            self->refreshOrderList();
        },
        [self](const QString &) {
            if (self)
                self->hideLoading();
        });
}

// Tells the goods list and the search list about the new shelf state, so the row the page was
// opened from can follow it.
void ECNRGoodsDetailViewController::refreshOrderList()
{
    // Without a valid indexPath there is no row to point to, so no list is told.
    if (!indexPath.isValid())
        return;
    const std::optional<ECNRGoodsDetailModel> &record = goodsDetailViewModel()->goodsDetailModel;
    const bool putAway = record ? record->isPutAway : false;
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECNRGoodsListController"), QStringLiteral("ECNRGoodsSearchListController")},
        {{QStringLiteral("indexPath"), indexPath},
         {QStringLiteral("goodsId"), goodsId},
         {QStringLiteral("isPutAway"), putAway}});
}

// Shares through a controller made on the first use and kept. Its arguments are filled anew each
// time, so goods taken off the shelf since the last share are handed over with their new state.
void ECNRGoodsDetailViewController::shareAction()
{
    const std::optional<ECNRGoodsDetailModel> &record = goodsDetailViewModel()->goodsDetailModel;
    if (!record)
        return;
    if (!m_shareController)
        m_shareController = new ECNRGoodsShareController;
    ECNRGoodsShareController::Args goods;
    goods.goodsId = goodsId;
    goods.goodsBizType = int(record->goodsBizType);
    goods.goodsImage = record->defaultImageUrl;
    goods.title = record->title;
    goods.isPutAway = int(record->isPutAway);
    goods.isCanSell = record->isCanSell;
    goods.goodsShowType = int(record->goodsShowType);
    goods.disPlaySalePrice = record->disPlaySalePrice;
    goods.store = store;
    m_shareController->setArgs(goods);
    m_shareController->show();
}

// The guide's way of sharing opens a page found by its argument type. Unlike shareAction it passes
// cyclicQuestId and a page name, and no picture or title.
void ECNRGoodsDetailViewController::guideShareAction()
{
    const std::optional<ECNRGoodsDetailModel> &record = goodsDetailViewModel()->goodsDetailModel;
    if (!record)
        return;
    ECGuideGoodsShareArgs args;
    args.goodsId = goodsId;
    args.goodsBizType = qint64(record->goodsBizType);
    args.disPlaySalePrice = record->disPlaySalePrice;
    args.isCanSell = record->isCanSell;
    args.isPutAway = qint64(record->isPutAway);
    args.cyclicQuestId = cyclicQuestId;
    args.pagename = QStringLiteral("guidergoodsdetail");
    args.store = store;
    QNPageEntry<ECGuideGoodsShareArgs>::open(this, args);
}

void ECNRGoodsDetailViewController::scrollViewDidScroll(QWidget *scrollView)
{
    // A widget that is not a scroll area has no offset to read and is ignored.
    auto *area = qobject_cast<QAbstractScrollArea *>(scrollView);
    if (!area)
        return;
    scrollViewDidScrollOffset(area->verticalScrollBar()->value());
}

// Folds the head on the first offset above 0 and unfolds it on the first below 0. Offset 0 changes
// nothing: the offsets 12, 30, 0, -3 fold at 12, do nothing at 30 and 0, and unfold at -3.
// Checking m_isOnTop keeps a long scroll from restarting the animation at every step.
void ECNRGoodsDetailViewController::scrollViewDidScrollOffset(double y)
{
    if (y < 0 && !m_isOnTop) {
        m_isOnTop = true;
        upScrollowUI();
    } else if (y > 0 && m_isOnTop) {
        m_isOnTop = false;
        upScrollowUI();
    }
}

void ECNRGoodsDetailViewController::upScrollowUI()
{
    // Folded, the head sits exactly its own height above the page's top edge, which frees its
    // whole space for the tabs.
    const int target = m_isOnTop ? 0 : -m_topViewHeightCon;
    // One animation is made and reused, so valueChanged is connected only once and each step moves
    // the head once.
    if (!m_foldAnimation) {
        m_foldAnimation = new QVariantAnimation(this);
        QPointer<ECNRGoodsDetailViewController> self(this);
        connect(m_foldAnimation, &QVariantAnimation::valueChanged, this, [self](const QVariant &value) {
            if (self)
                self->setTopViewTopCon(value.toInt());
        });
    }
    // A fold still running is stopped before it is given a new course.
    m_foldAnimation->stop();
    const int ms = PZAnimationClock::milliseconds(ECNRGoodsDetailStyle::kFoldSeconds);
    // With no duration the head jumps straight to its target and no animation is started.
    if (ms <= 0) {
        setTopViewTopCon(target);
        return;
    }
    m_foldAnimation->setDuration(ms);
    m_foldAnimation->setEasingCurve(PZAnimationClock::easeInOut());
    // Starts from where the head is now, not from an end position: if it is turned round at -60 on
    // its way up, it comes back down from -60 without a jump.
    m_foldAnimation->setStartValue(m_topViewTopCon);
    m_foldAnimation->setEndValue(target);
    m_foldAnimation->start();
}

// Each animation step lays out the whole page, so the pages area grows or shrinks together with
// the head's movement.
void ECNRGoodsDetailViewController::setTopViewTopCon(int top)
{
    m_topViewTopCon = top;
    layoutParts();
}

ECNRGoodsDetailViewController *ECNRGoodsDetailViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECNRGoodsDetailViewController>(from, args, animated);
}

// Reads the named values this page knows; a key that is absent leaves its field empty, and setArgs
// then keeps the present value. The store is not read from the map.
ECNRGoodsDetailViewController::Args ECNRGoodsDetailViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("goodsId", args.goodsId);
    map.take("indexPath", args.indexPath);
    map.take("cyclicQuestId", args.cyclicQuestId);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    // The list of used keys is optional, so a caller that does not need it passes null.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECNRGoodsDetailViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Only stores the values and reloads nothing. The goodsId is used by loadDetail, so a new one set
// after viewDidLoad does not fetch that goods' detail by itself.
void ECNRGoodsDetailViewController::setArgs(const Args &args)
{
    if (args.store)
        store = *args.store;
    if (args.cyclicQuestId)
        cyclicQuestId = *args.cyclicQuestId;
    if (args.goodsId)
        goodsId = *args.goodsId;
    if (args.indexPath)
        indexPath = *args.indexPath;
}

#include "moc_ECNRGoodsDetailViewController.cpp"
