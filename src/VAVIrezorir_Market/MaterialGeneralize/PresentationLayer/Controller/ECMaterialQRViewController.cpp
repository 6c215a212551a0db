/*
 * Shows a material's QR poster with a mini-program and a web-page version, and lets the guide save
 * or share the one selected. Poster addresses come from the material's share data if it has them,
 * otherwise from a request; both ways fill m_markModel and end in reloadSubViews. Data and view
 * can be ready in either order, so reloadSubViews is called from both sides and does nothing until
 * the addresses are there. changeNavTab then picks the poster and QR code that shareSelectItem
 * acts on. A page opened by id first loads its share data in loadMaterial and joins the same path
 * at setModel.
 */
#include "ECMaterialQRViewController.h"

#include "ECActivitySubjectViewModel.h"
#include "ECCollectionDataViewModel.h"
#include "ECGetWateMarkViewModel.h"
#include "ECImageManager.h"
#include "ECMaterialGeneralizeStyle.h"
#include "ECMaterialShareTracking.h"
#include "ECOrderOpReply.h"
#include "ECService.h"
#include "ECScrollImageBaseView.h"
#include "PZIphoneAdaptation.h"
#include "QNJumpVCViewModel.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"
#include "QNScreen.h"
#include "QNShareBgView.h"
#include "QNShareManager.h"
#include "UIScreen_PZ.h"

#include <QJsonObject>

namespace {
namespace S = ECMaterialGeneralizeStyle;

void materialQRToast(const QString &message)
{
    QNSVP::showSVPWithType(2, message, 2, true, nullptr);
}

// A material id as a route carries it: a positive whole number, as text or number.
qint64 materialQRRouteId(const QVariant &value)
{
    // Surrounding spaces are accepted, so " 42 " gives 42. Text such as "4x", a negative number, 0
    // or a missing value all give 0, which the caller takes as no material.
    bool ok = false;
    const qint64 id = value.toString().trimmed().toLongLong(&ok);
    return ok && id > 0 ? id : 0;
}
} // namespace

void ECMaterialQRViewController::openForMaterialId(QWidget *from, const QVariantMap &params)
{
    if (!from)
        return;
    // Pushed at once, as a route's page is: the page reads its material while it shows.
    auto *page = new ECMaterialQRViewController();
    // Missing or non-numeric text converts to 0 and a negative id is raised to 0, which leaves the
    // page without a task.
    page->cyclicQuestId = qMax<qint64>(0, params.value(QStringLiteral("cyclicQuestId")).toLongLong());
    // Loading starts on the page that pushPage returns, not on the one built above. If it returns
    // null or a page of another class, nothing is requested.
    if (auto *pushed = qobject_cast<ECMaterialQRViewController *>(
            QNJumpVCViewModel::pushPage(from, page, true, QStringLiteral("ECMaterialQRViewController"))))
        pushed->loadMaterial(params);
}

void ECMaterialQRViewController::loadMaterial(const QVariantMap &params)
{
    const qint64 materialId = materialQRRouteId(params.value(QStringLiteral("materialId")));
    // Without its material the page stays as it does when no poster can be had: no tab, no
    // poster, items that do nothing; the guide goes back.
    if (materialId == 0) {
        materialQRToast(QStringLiteral("未找到该素材，无法打开二维码海报"));
        return;
    }
    QPointer<ECMaterialQRViewController> self(this);
    const QVariantMap request{{QStringLiteral("guiderWid"), ECActivitySubjectViewModel::guiderWid()},
                              {QStringLiteral("materialId"), materialId},
                              {QStringLiteral("needPoster"), 0}};
    showLoading();
    // The reply comes after this method has returned, so the callback holds its own copies of
    // params and materialId, and a weak pointer to the page.
    ECService::postWithUrl(
        QString::fromLatin1(ECActivitySubjectViewModel::SharePath), requestVCName(), request,
        [self, params, materialId](const QNResponse &response) {
            if (!self)
                return;
            self->hideLoading();
            // A refused reply and one whose data is not an object both become null, so a single
            // check below handles them along with a model that could not be made.
            const ECMaterialGeneralizeShareModelPtr share =
                ECOrderOpReply::refused(response) || !response.data.isObject()
                    ? nullptr
                    : ECMaterialGeneralizeShareModel::modelWithJson(response.data);
            if (!share) {
                materialQRToast(ECOrderOpReply::failureText(response, QStringLiteral("素材不存在或已删除")));
                return;
            }
            // The posters the opener had made for this share are the ones the guide shares.
            const auto routePoster = [&params](const char *key) {
                return params.value(QLatin1String(key)).toString().trimmed();
            };
            const QString miniPoster = routePoster("miniPosterUrl");
            const QString webPoster = routePoster("h5PosterUrl");
            // One given poster is enough to replace all four addresses, the ungiven ones with
            // empty text. With only "h5PosterUrl" given, the mini-program poster becomes empty and
            // the web tab is chosen, so an opener's poster is never mixed with one from the reply.
            if (!miniPoster.isEmpty() || !webPoster.isEmpty()) {
                share->miniAppsBillUrl = miniPoster;
                share->miniAppsQrcodeUrl = routePoster("miniQrCodeUrl");
                share->officialAccountBillUrl = webPoster;
                share->officialAccountQrCodeUrl = routePoster("h5QrCodeUrl");
            }
            auto row = std::make_shared<ECMaterialGeneralizeSubModel>();
            row->materialId = materialId;
            row->setTitle(share->title);
            row->imgUrl = share->imgUrl;
            row->h5Url = share->officialAccountUrl;
            row->shareModel = share;
            // The row must be complete by now: setModel reads its share data at once to decide
            // between showing posters and requesting them.
            self->setModel(row);
        },
        // The network layer has shown the failure's message.
        [self](const QNResponse &, const PZNetworkError &) {
            if (self)
                self->hideLoading();
        });
}

ECMaterialQRViewController::ECMaterialQRViewController(QWidget *parent)
    : QNShareQRController(parent)
{
}

ECMaterialQRViewController::~ECMaterialQRViewController() = default;

ECScrollImageBaseView *ECMaterialQRViewController::shareQRCodeView()
{
    // Ready-made posters can call for this view before the page has loaded its own; viewDidLoad
    // later shows and places the same object.
    if (!m_shareQRCodeView)
        m_shareQRCodeView = new ECScrollImageBaseView(this);
    return m_shareQRCodeView;
}

QList<QNShareItemModel> ECMaterialQRViewController::shareItems() const
{
    // The number closing each entry is the share type that shareSelectItem switches on: 3 saves
    // the QR code, 2 saves the poster, 1 and 0 share it. A change here has to be made there too.
    return {
        QNShareItemModel::addItem(QStringLiteral("保存二维码"), QStringLiteral("QNShare_FaceToFaceScan_QR"), 3),
        QNShareItemModel::addItem(QStringLiteral("保存图片"), QStringLiteral("QNShare_Download_QR"), 2),
        QNShareItemModel::addItem(QStringLiteral("朋友圈"), QStringLiteral("QNShare_WeChatMoments_QR"), 1),
        QNShareItemModel::addItem(QStringLiteral("微信好友"), QStringLiteral("QNShare_Wechat_QR"), 0),
    };
}

void ECMaterialQRViewController::setModel(const ECMaterialGeneralizeSubModelPtr &model)
{
    m_model = model;
    const ECMaterialGeneralizeShareModelPtr share = model ? model->shareModel : nullptr;
    // Either poster alone is enough to skip the request; the other version then simply has an
    // empty address.
    if (share && (!share->officialAccountBillUrl.isEmpty() || !share->miniAppsBillUrl.isEmpty())) {
        ECWaterMarkModel mark;
        mark.xcxWaterMarkUrl = share->miniAppsBillUrl;
        mark.xcxQrCode = share->miniAppsQrcodeUrl;
        mark.h5Url = share->officialAccountUrl;
        mark.h5WaterMarkUrl = share->officialAccountBillUrl;
        mark.h5QrCode = share->officialAccountQrCodeUrl;
        m_markModel = mark;
        reloadSubViews();
        return;
    }
    // This is also reached with a null model or one without share data; the request then goes out
    // without the activity fields.
    requestShareInfo();
}

void ECMaterialQRViewController::requestShareInfo()
{
    const ECMaterialGeneralizeShareModelPtr share = m_model ? m_model->shareModel : nullptr;
    QVariantMap param;
    if (share) {
        param.insert(QStringLiteral("activityId"), share->activityId);
        param.insert(QStringLiteral("activityType"), share->activityType);
        param.insert(QStringLiteral("bizId"), share->bizId);
        // These three are sent only when filled, unlike the activity and business ids above, which
        // are sent whenever there is share data.
        if (!share->waterMarkCode.isEmpty())
            param.insert(QStringLiteral("waterMarkCode"), share->waterMarkCode);
        if (!share->extendMap.isEmpty())
            param.insert(QStringLiteral("extendMap"), share->extendMap);
        if (!share->scene.isEmpty())
            param.insert(QStringLiteral("scene"), share->scene);
    }
    param.insert(QStringLiteral("from"), QStringLiteral("market_list"));
    // Without a guide there is no guide to name: the key stays out rather than carrying 0.
    bool isNumber = false;
    // The flag tells a real number from text that merely converts to 0: "1024" is sent as 1024,
    // while an empty or non-numeric id leaves the key out.
    const qint64 guide = store.guideWid.toLongLong(&isNumber);
    if (isNumber)
        param.insert(QStringLiteral("guiderWid"), guide);

    showLoading();
    QPointer<ECMaterialQRViewController> self(this);
    ECGetWateMarkViewModel::getWateMarkWithParam(
        param,
        [self](const QVariantMap &data) {
            if (!self)
                return;
            // The posters' addresses are texts; anything else is told and no poster is shown.
            const QJsonObject marks = QJsonObject::fromVariantMap(data);
            // The shape is checked before mapping, so a malformed reply never replaces the
            // addresses held in m_markModel.
            if (!QNModelShape::fits<ECWaterMarkModel>(marks)) {
                self->hideLoading();
                QNSVP::showSVPWithType(2, QStringLiteral("海报数据有误，请稍后重试"), 2, true, nullptr);
                return;
            }
            self->m_markModel = QNModelMapper::map<ECWaterMarkModel>(marks);
            self->reloadSubViews();
            self->hideLoading();
        },
        [self](const QString &) {
            if (self)
                self->hideLoading();
        });
}

void ECMaterialQRViewController::reloadSubViews()
{
    // viewDidLoad may get here before the reply does. Returning is enough, because the reply's
    // callback calls this method again once the addresses are stored.
    if (!m_markModel)
        return;
    // These two flags decide the tab used before the view exists: only a mini-program poster gives
    // 1, while both posters, or only the web one, give 2.
    const bool mini = !m_markModel->xcxWaterMarkUrl.isEmpty();
    const bool web = !m_markModel->h5WaterMarkUrl.isEmpty();
    if (!isViewLoaded()) {
        // Applied before the page has its view (ready-made posters, from setModel): the tab bar
        // is not there to choose, and the web-page tab is the one this first application
        // settles on; the application from viewDidLoad then keeps it.
        shareNavTabType = mini && !web ? 1 : 2;
        changeNavTab(shareNavTabType);
        configurationMaterialDat();
        return;
    }
    showTypeWithValidWACode(mini, web);
    configurationMaterialDat();
}

// Type 2 means the web page and any other value the mini program. The poster and its QR code are
// switched together, because the save items read these two members and would otherwise save the
// code of the other tab. The tab is recorded on each call, whether or not the poster is fetched.
void ECMaterialQRViewController::changeNavTab(int type)
{
    const ECWaterMarkModel mark = m_markModel.value_or(ECWaterMarkModel());
    const bool web = type == 2;
    m_poster = web ? mark.h5WaterMarkUrl : mark.xcxWaterMarkUrl;
    m_qrCode = web ? mark.h5QrCode : mark.xcxQrCode;
    // Ready-made posters are applied twice (before and after the view exists): the poster
    // already on its way is not fetched again.
    if (m_poster != m_requestedPoster) {
        m_requestedPoster = m_poster;
        shareQRCodeView()->setImageWithUrl(m_poster);
    }
    collectionOperationDat(QString::fromLatin1(web ? ECMaterialShareTracking::kQRWebPageTab
                                                   : ECMaterialShareTracking::kQRMiniProgramTab));
}

void ECMaterialQRViewController::configurationMaterialDat()
{
    QPointer<ECMaterialQRViewController> self(this);
    // Setting the callback again replaces the previous one, so repeated application does not make
    // one tap act twice.
    shareBGView()->shareSelectItemback = [self](const QNShareItemModel &item) {
        if (self)
            self->shareSelectItem(item);
    };
}

void ECMaterialQRViewController::shareSelectItem(const QNShareItemModel &item)
{
    // The tracking id depends on the current tab and material type as well as the item, so it is
    // worked out at the moment of the tap.
    const QString elementid = ECMaterialShareTracking::qrElementId(item.shareType, shareNavTabType, materialType);
    switch (item.shareType) {
    case 3:
        saveImage(m_qrCode);
        collectionOperationDat(elementid);
        break;
    case 2:
        saveImage(m_poster);
        collectionOperationDat(elementid);
        break;
    case 1:
    case 0:
        // Both WeChat items share one path; the item's type is handed on as the scene, 1 for
        // Moments and 0 for a friend.
        collectionOperationDat(elementid);
        sharePost(item.shareType);
        break;
    default:
        break;
    }
}

void ECMaterialQRViewController::sharePost(quint64 scene)
{
    // The picture comes from the poster view, not from a new download of m_poster. Without share
    // data the title is empty.
    const ECMaterialGeneralizeShareModelPtr share = m_model ? m_model->shareModel : nullptr;
    QNShareManager::sharedQNShareManager().shareImage(shareQRCodeView()->scrollImage(), QImage(),
                                                      share ? share->title : QString(), QString(), scene);
}

void ECMaterialQRViewController::saveImage(const QString &url)
{
    showLoading();
    QPointer<ECMaterialQRViewController> self(this);
    // The callback uses neither the image nor the number it receives; it only ends the loading
    // state begun above.
    ECImageManager::sharedECImageManager().requestImageWithURL(url, true, [self](const QImage &, uint) {
        if (self)
            self->hideLoading();
    });
}

QVariantMap ECMaterialQRViewController::materialdic() const
{
    QVariantMap params = ECMaterialShareTracking::shareMaterialParams(m_model, cyclicQuestId);
    params.insert(QStringLiteral("counttype"), ECMaterialShareTracking::qrCounttype(materialType));
    return params;
}

void ECMaterialQRViewController::collectionOperationDat(const QString &elementid)
{
    QVariantMap params = materialdic();
    // Tab switches and "sendcust" are recorded without the count type, which materialdic adds for
    // everything; the other items keep it.
    if (elementid == QLatin1String(ECMaterialShareTracking::kQRMiniProgramTab)
        || elementid == QLatin1String(ECMaterialShareTracking::kQRWebPageTab) || elementid == QLatin1String("sendcust"))
        params.remove(QStringLiteral("counttype"));
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(QString::fromLatin1(ECMaterialShareTracking::kPageShare),
                                                                     elementid, params);
}

void ECMaterialQRViewController::viewDidLoad()
{
    QNShareQRController::viewDidLoad();
    // Qt keeps a child widget hidden if it is created after its parent became visible, so the
    // poster view is shown explicitly.
    shareQRCodeView()->show();
    layoutPoster();
    S::setBackground(contentView(), S::posterGround());
    setShareItemViewUI(shareItems());
    // This comes last so that addresses received before loading are applied to a finished view,
    // with the poster placed and the share items set.
    reloadSubViews();
}

void ECMaterialQRViewController::showEvent(QShowEvent *event)
{
    QNShareQRController::showEvent(event);
    // Every appearance counts, also coming back from a page above; an empty dictionary (not
    // none) so the analytics helper records it.
    ECCollectionDataViewModel::dotECommerceTypePvActionWithPagename(QString::fromLatin1(ECMaterialShareTracking::kPageShare),
                                                                    QVariantMap());
}

void ECMaterialQRViewController::resizeEvent(QResizeEvent *event)
{
    QNShareQRController::resizeEvent(event);
    // The poster is placed by hand, so each resize has to repeat it. A resize that comes before
    // the poster view exists is ignored by the check in layoutPoster.
    layoutPoster();
}

void ECMaterialQRViewController::layoutPoster()
{
    if (!m_shareQRCodeView)
        return;
    const bool homeIndicator = PZIphoneAdaptation::isIPhoneX();
    double statusBar = UIScreen_PZ::statusBarFrameHeight();
    // If no status bar height is reported, a usual one stands in: 44 with a home indicator, 20
    // without. The poster's top still clears the navigation bar that way.
    if (statusBar <= 0)
        statusBar = homeIndicator ? 44 : 20;
    const double screenWidth = QNScreen::mainScreenWidth();
    const double screenHeight = QNScreen::mainScreenHeight();
    const double bottomInset = homeIndicator ? S::kHomeIndicatorInset : 0;
    const double top = statusBar + S::kNavigationBarHeight;
    // The size comes from the screen, not from this widget. The left margin is taken off twice to
    // keep the poster centred, and the height stops at 0 on a screen too short for the bars and
    // gaps.
    m_shareQRCodeView->setGeometry(QRectF(S::kPosterLeft, top, screenWidth - 2 * S::kPosterLeft,
                                          std::max(0.0, screenHeight - top - S::kPosterBottomGap - bottomInset))
                                       .toRect());
    // The base page's own views share this area, so the poster is brought to the front after each
    // placement.
    m_shareQRCodeView->raise();
}

#include "moc_ECMaterialQRViewController.cpp"
