/*
 * Asks the server for an activity's two posters, shows the one of the chosen tab and lets the user
 * save it or send it on. viewDidLoad builds the scroll view and the share panel first and then
 * sends the request, so the page stands without a poster until the answer comes. The answer fills
 * m_markModel and then selects the tab; the tab number kept in the view model decides which
 * address shownPosterUrl gives to the share actions. The args must be set before viewDidLoad,
 * which reads them for the request.
 */
#include "ECGroupBuyShareQRCodeController.h"

#include "ECCollectionDataViewModel.h"
#include "ECGetWateMarkViewModel.h"
#include "ECImageManager.h"
#include "ECScrollImageBaseView.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"
#include "QNPageOpen.h"
#include "QNPersistedKeys.h"
#include "QNScreen.h"
#include "QNShareBgView.h"
#include "QNShareManager.h"
#include "QNUserDefaults.h"
#include "UIImage_QNExtension.h"
#include "VAVIrezorir_GroupBuyStyle.h"

#include <QDebug>
#include <QJsonObject>
#include <QLayout>
#include <QPointer>

ECGroupBuyShareQRCodeController::ECGroupBuyShareQRCodeController(QWidget *parent) : QNShareQRController(parent) {}

ECGroupBuyShareQRCodeController::~ECGroupBuyShareQRCodeController() = default;

ECGroupBuyShareQRCodeController *ECGroupBuyShareQRCodeController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECGroupBuyShareQRCodeController>(from, args, animated);
}

ECGroupBuyShareQRCodeViewModel *ECGroupBuyShareQRCodeController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGroupBuyShareQRCodeViewModel>(this);
    return m_viewModel.get();
}

ECScrollImageBaseView *ECGroupBuyShareQRCodeController::imageView()
{
    // Built on first use without a parent; setUpUI then hands it to loadContentView. The width is
    // fixed once, at creation: a screen 375 points wide gives 325.
    if (!m_imageView) {
        m_imageView = new ECScrollImageBaseView;
        m_imageView->setCustomWidth(QNScreen::mainScreenWidth() - 50);
    }
    return m_imageView;
}

void ECGroupBuyShareQRCodeController::viewDidLoad()
{
    QNShareQRController::viewDidLoad();
    setUpUI();
    getGroupBuyShareInfo();
}

void ECGroupBuyShareQRCodeController::showEvent(QShowEvent *event)
{
    QNShareQRController::showEvent(event);
    // Runs at each show event, so a page hidden and shown again reports a second view. The false
    // leaves out the activity's identifiers.
    dotActionPagename(QStringLiteral("share"), QStringLiteral("pv"), QStringLiteral("view"), false);
}

void ECGroupBuyShareQRCodeController::setUpUI()
{
    // Must come first: the margins set below belong to the layout of the parent widget, which the
    // view does not have when it is created.
    loadContentView(imageView());
    // The poster sits 25 points in from either side, as wide as its own width (screen − 50).
    if (QLayout *layout = imageView()->parentWidget() ? imageView()->parentWidget()->layout() : nullptr)
        layout->setContentsMargins(25, 0, 25, 0);
    imageView()->show();
    VAVIrezorir_GroupBuyStyle::paint(shareBGView(),
                                     VAVIrezorir_GroupBuyStyle::hex(VAVIrezorir_GroupBuyStyle::kSharePageColor));
    addBottomView();
}

void ECGroupBuyShareQRCodeController::addBottomView()
{
    setShareItemViewUI(filterShareItemsList(ECGroupBuyShareQRCodeViewModel::shareItems()));
    QPointer<ECGroupBuyShareQRCodeController> self(this);
    shareBGView()->shareSelectItemback = [self](const QNShareItemModel &item) {
        if (self)
            self->shareAction(item);
    };
}

void ECGroupBuyShareQRCodeController::getGroupBuyShareInfo()
{
    const QVariantMap params = ECGroupBuyShareQRCodeViewModel::posterParams(
        m_args.activityId, m_args.activityType, m_args.scene, m_args.waterMarkCode, m_args.communityExtraInfo);
    QPointer<ECGroupBuyShareQRCodeController> self(this);
    ECGetWateMarkViewModel::getWateMarkWithParam(
        params,
        [self](const QVariantMap &data) {
            if (!self)
                return;
            // The posters' addresses are texts; anything else is told and no poster is shown.
            const QJsonObject marks = QJsonObject::fromVariantMap(data);
            // Checked before anything is stored, so a misshapen answer leaves m_markModel and its
            // flag as they were.
            if (!QNModelShape::fits<ECWaterMarkModel>(marks)) {
                QNSVP::showSVPWithType(2, QStringLiteral("海报数据有误，请稍后重试"), 2, true, nullptr);
                return;
            }
            self->m_markModel = QNModelMapper::map<ECWaterMarkModel>(marks);
            // Tells an answer with empty addresses from no answer at all, which the model's texts
            // alone cannot do.
            self->m_hasMarkModel = true;
            // An empty text is a poster the server meant to send; a missing key is none.
            self->reloadSubViews(data.contains(QStringLiteral("xcxWaterMarkUrl"))
                                 && data.contains(QStringLiteral("h5WaterMarkUrl")));
        },
        [](const QString &) {});
}

// Called once m_markModel is filled, because selecting the tab needs the addresses. bothPresent
// speaks of keys, not values: an answer with only h5WaterMarkUrl comes in as false and gets the
// single title, while two keys with an empty text in one of them count as both.
void ECGroupBuyShareQRCodeController::reloadSubViews(bool bothPresent)
{
    showType(int(m_args.shareSelectNavTabType));
    if (!bothPresent)
        showTitlelabel();
}

// Type 1 picks the mini-program poster and any other value the official-account one. The number is
// stored so that shownPosterUrl later picks the same address; the two conditions have to be kept
// alike.
void ECGroupBuyShareQRCodeController::changeNavTab(int type)
{
    qDebug().noquote() << QStringLiteral("changeNavTab = %1").arg(type);
    viewModel()->tabType = type;
    imageView()->setImageWithUrl(type == 1 ? m_markModel.xcxWaterMarkUrl : m_markModel.h5WaterMarkUrl);
}

// Reads the member directly, since viewModel() may create the object and cannot be called from a
// const method. While there is no view model the official-account address is returned.
QString ECGroupBuyShareQRCodeController::shownPosterUrl() const
{
    return m_viewModel && m_viewModel->tabType == 1 ? m_markModel.xcxWaterMarkUrl : m_markModel.h5WaterMarkUrl;
}

void ECGroupBuyShareQRCodeController::shareAction(const QNShareItemModel &item)
{
    const QString url = shownPosterUrl();
    // Event names carry the tab: a chat share is reported as "wechatshare" on tab 2 and as
    // "wechatsharexcx" on any other.
    const QString suffix = shareNavTabType == 2 ? QString() : QStringLiteral("xcx");
    switch (item.shareType) {
    // The item's number serves twice: it chooses the event name and goes on to shareImage as the
    // destination, 0 for a chat and 1 for the moments feed.
    case 0:
    case 1: {
        dotActionPagename(QStringLiteral("share"),
                          (item.shareType == 0 ? QStringLiteral("wechatshare") : QStringLiteral("wechatfriendsshare")) + suffix,
                          QStringLiteral("tap"), true);
        // Only a poster already on show can be sent.
        const QImage poster = UIImage_QNExtension::qn_getImageFromMemoryForKey(url);
        // A null image means the poster is not in the memory cache. The tap then ends without a
        // share, though its event has already been reported.
        if (!poster.isNull())
            QNShareManager::sharedQNShareManager().shareImage(poster, QImage(), QString(), QString(), item.shareType);
        break;
    }
    case ECGroupBuyShareQRCodeViewModel::kSave:
        dotActionPagename(QStringLiteral("share"), QStringLiteral("savepicture") + suffix, QStringLiteral("tap"), true);
        saveImage(url);
        break;
    default:
        break;
    }
}

void ECGroupBuyShareQRCodeController::saveImage(const QString &url)
{
    showLoading();
    QPointer<ECGroupBuyShareQRCodeController> self(this);
    // The callback ignores both the image and the code it is given, so the loading indicator goes
    // away whatever they say.
    ECImageManager::sharedECImageManager().requestImageWithURL(url, true, [self](const QImage &, uint) {
        if (self)
            self->hideLoading();
    });
}

// needMore is true for taps and false for the page view. Unlike the wid, the three identifiers it
// adds are inserted even when empty, so an activityId left at its default goes out as "0".
void ECGroupBuyShareQRCodeController::dotActionPagename(const QString &pagename, const QString &elementid,
                                                        const QString &eventtype, bool needMore)
{
    const auto user = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey));
    QVariantMap dot{{QStringLiteral("pagename"), pagename},
                    {QStringLiteral("elementid"), elementid},
                    {QStringLiteral("eventtype"), eventtype}};
    const QString wid = QNModelMapper::textOf(user ? user->value(QStringLiteral("wid")) : QVariant());
    if (!wid.isEmpty())
        dot.insert(QStringLiteral("tuanleaderwid"), wid);
    if (needMore) {
        dot.insert(QStringLiteral("activityid"), QString::number(m_args.activityId));
        // Args has no field of its own for this identifier; it is looked up in communityExtraInfo,
        // and a missing key gives an invalid QVariant to textOf.
        dot.insert(QStringLiteral("dragonid"), QNModelMapper::textOf(m_args.communityExtraInfo.value(QStringLiteral("grouponId"))));
        dot.insert(QStringLiteral("communityid"), m_args.store.workbenchId);
    }
    ECCollectionDataViewModel::dotECommerceCollectionDataDotParam(dot);
}

#include "moc_ECGroupBuyShareQRCodeController.cpp"
