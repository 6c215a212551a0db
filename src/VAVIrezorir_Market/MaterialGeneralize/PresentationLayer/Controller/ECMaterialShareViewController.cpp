/*
 * Turns a tap on a share item into a share, a pushed page or a clipboard copy. When the view
 * loads, the items come from the view model, and taps then arrive at one switch on the share type.
 * Shares that need an image fetch it asynchronously first; their callbacks hold copies or weak
 * pointers, since they can run after the sheet has gone. Tap reports go through one method that
 * adds the count type. The row has to be set before the view loads, because it decides whether the
 * related-content item is offered.
 */
#include "ECMaterialShareViewController.h"

#include "CTMediator_VAVIrezorir_Goods.h"
#include "ECMContentMaterialVC.h"
#include "ECMaterialQRViewController.h"
#include "ECMaterialShareTracking.h"
#include "ECMaterialShareViewModel.h"
#include "ECCollectionDataViewModel.h"
#include "PZImageView.h"
#include "QNAlertView.h"
#include "QNImageLoader.h"
#include "QNJumpVCViewModel.h"
#include "QNSVP.h"
#include "QNShareBgView.h"
#include "QNShareManager.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

namespace {
// A free function, so that callbacks which outlive the sheet can still show their message.
void ecMaterialShareToast(int type, const QString &message)
{
    QNSVP::showSVPWithType(type, message, 2, true, nullptr);
}
} // namespace

ECMaterialShareViewController::ECMaterialShareViewController(QWidget *parent)
    : QNShareController(parent)
{
}

ECMaterialShareViewController::~ECMaterialShareViewController() = default;

ECMaterialShareViewModel *ECMaterialShareViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECMaterialShareViewModel>(this);
    return m_viewModel.get();
}

// Keeps the store of the sheet and of its view model equal. Assigning the public store field alone
// would leave the view model on its former one.
void ECMaterialShareViewController::setStore(const ECStoreContext &context)
{
    store = context;
    viewModel()->store = context;
}

PZImageView *ECMaterialShareViewController::shareImgView() const
{
    return m_shareImgView;
}

ECMaterialGeneralizeShareModelPtr ECMaterialShareViewController::shareInfo() const
{
    return shareModel ? shareModel->shareModel : nullptr;
}

void ECMaterialShareViewController::viewDidLoad()
{
    QNShareController::viewDidLoad();
    setUpMaterialGeneralizeUI();
}

void ECMaterialShareViewController::setUpMaterialGeneralizeUI()
{
    // This is a reference to the view model's own list, so the append below stays in it. The
    // method is run once, from viewDidLoad; a further call would add the extra item again.
    QList<QNShareItemModel> &items = viewModel()->shareItems();
    const ECMaterialGeneralizeShareModelPtr info = shareInfo();
    if (info && info->relatedCustomMaterial)
        items.append(QNShareItemModel::addItem(QStringLiteral("内容素材"), QStringLiteral("QNShare_MaterialContent"), 14));
    setShareItemViewUI(items, 1);
    QPointer<ECMaterialShareViewController> self(this);
    shareBGView()->shareSelectItemback = [self](const QNShareItemModel &item) {
        if (self)
            self->shareSelectItem(item);
    };
}

void ECMaterialShareViewController::shareSelectItem(const QNShareItemModel &item)
{
    const ECMaterialGeneralizeShareModelPtr info = shareInfo();
    // An empty default stands in for missing share information, so the branches can read its
    // fields without null checks.
    const ECMaterialGeneralizeShareModel shown = info ? *info : ECMaterialGeneralizeShareModel();
    const QString elementid = ECMaterialShareTracking::sheetElementId(item.shareType, materialType);
    switch (item.shareType) {
    case 0:
        collectionMaterialDat_Alert(elementid, false);
        // A mini-program card needs both the user name and the app id. With a user name but an
        // empty app id, the tap sends the ordinary link card to scene 0 instead.
        if (!shown.miniUserName.isEmpty() && !shown.appid.isEmpty())
            shareMiniProgramwWithimgUrl(shown.imgUrl);
        else
            sharePost(0);
        break;
    case 1:
        collectionMaterialDat_Alert(elementid, false);
        sharePost(1);
        break;
    case 2: {
        auto *poster = new ECMaterialQRViewController();
        poster->store = store;
        poster->materialType = materialType;
        poster->cyclicQuestId = cyclicQuestId;
        poster->setModel(shareModel);
        QNJumpVCViewModel::pushPage(this, poster, true, QStringLiteral("ECMaterialQRViewController"));
        collectionMaterialDat_Alert(elementid, false);
        break;
    }
    case 4:
        QGuiApplication::clipboard()->setText(shown.officialAccountUrl);
        collectionMaterialDat_Alert(elementid, false);
        ecMaterialShareToast(1, QStringLiteral("复制成功"));
        break;
    case 5: {
        // No address becomes an empty list, not a list holding one empty address. The callback
        // uses nothing of the sheet and so needs no weak pointer.
        const QStringList urls = shown.imgUrl.isEmpty() ? QStringList() : QStringList{shown.imgUrl};
        QNShareManager::sharedQNShareManager().cusSaveToPhotosWithUrl(urls, [](bool success, quint64) {
            ecMaterialShareToast(1, success ? QStringLiteral("保存成功") : QStringLiteral("保存失败"));
        });
        collectionMaterialDat_Alert(elementid, false);
        break;
    }
    case 6: {
        // Title and link are joined without a separator and copied before the question is asked,
        // so the clipboard holds them even when the user cancels.
        QGuiApplication::clipboard()->setText(shown.title + shown.officialAccountUrl);
        const QStringList urls = shown.imgUrl.isEmpty() ? QStringList() : QStringList{shown.imgUrl};
        QPointer<ECMaterialShareViewController> self(this);
        QNAlertView::ask(
            [self, urls](int index) {
                if (self && index == 1)
                    QNShareManager::sharedQNShareManager().shareImageUrls(urls, self);
            },
            QStringLiteral("素材标题及链接已复制"), QStringLiteral("1.点击去分享若无微信选项，请打开更多2.点击保存图片可存到相册"),
            QStringLiteral("取消"), {QStringLiteral("去分享")});
        collectionMaterialDat_Alert(elementid, false);
        break;
    }
    case 8: {
        // There is no report call in this branch because getParamsForShareSendCustomer already
        // reports the tap; another one would count it twice.
        QVariantMap params = getParamsForShareSendCustomer();
        CTMediator_VAVIrezorir_Goods::gotoECCustomer_SelectCustomer(this, &params);
        break;
    }
    case 14:
        ECMContentMaterialVC::open(this, {QVariantMap{{QStringLiteral("relatedType"), shown.relatedType},
                                                      {QStringLiteral("relatedDataCategory"), shown.relatedDataCategory},
                                                      {QStringLiteral("relatedDataId"), shown.relatedDataId}},
                                          cyclicQuestId, true, store});
        collectionMaterialDat_Alert(elementid, false);
        break;
    default:
        break;
    }
}

void ECMaterialShareViewController::sharePost(quint64 scene)
{
    const ECMaterialGeneralizeShareModelPtr info = shareInfo();
    const ECMaterialGeneralizeShareModel shown = info ? *info : ECMaterialGeneralizeShareModel();
    // Captures a copy of the share information and no pointer to the sheet, so the card goes out
    // with the tapped content even if the sheet closes or its row changes during the fetch.
    const auto send = [shown, scene](const QImage &thumbnail) {
        QNShareManager::sharedQNShareManager().shareLinkURL(shown.officialAccountUrl, shown.title,
                                                            shown.descriptionString, thumbnail, scene);
    };
    if (shown.imgUrl.isEmpty()) {
        send(QImage());
        return;
    }
    // The card goes once its thumbnail is fetched, or without one when the fetch fails or runs
    // past the share manager's time-out.
    QNShareManager::sharedQNShareManager().fetchImagesWithUrls({shown.imgUrl}, [send](const QList<QImage> &images) {
        send(images.value(0));
    });
}

void ECMaterialShareViewController::shareMiniProgramwWithimgUrl(const QString &imgUrl)
{
    // Each call starts over with a new hidden view, which makes earlier loads stale. After two
    // quick taps the first view is deleted and its weak pointer is null, so the first answer
    // returns at the check below and only the second load goes on to share.
    delete m_shareImgView;
    m_shareImgView = new PZImageView(this);
    m_shareImgView->hide();
    QPointer<ECMaterialShareViewController> self(this);
    QPointer<PZImageView> view = m_shareImgView;
    QNImageLoader::shared()->load(QUrl(imgUrl), m_shareImgView, [self, view](const QImage &image, const QString &) {
        if (!self || !view || view != self->m_shareImgView)
            return;
        view->setImage(image);
        // Unlike sharePost, a failed image ends the share: no mini-program card goes out without
        // its picture.
        if (image.isNull()) {
            ecMaterialShareToast(2, QStringLiteral("分享失败"));
            return;
        }
        self->shareMiniProgramWithImage(image);
    });
}

void ECMaterialShareViewController::shareMiniProgramWithImage(const QImage &image)
{
    // Read again once the image has arrived, so the card carries the row's information of that
    // moment, not of the tap.
    const ECMaterialGeneralizeShareModelPtr info = shareInfo();
    if (!info)
        return;
    QNShareManager::sharedQNShareManager().shareMiniProgramwebPageUrl(info->officialAccountUrl, info->miniUserName,
                                                                      info->miniAppsPath, info->title,
                                                                      info->descriptionString, image, info->appid);
}

QVariantMap ECMaterialShareViewController::getParamsForShareSendCustomer()
{
    // Cleared first so that nothing of an earlier row remains. Without a row the map stays empty,
    // and the parameters for the customer selection are still built.
    sendCustomerParams = QVariantMap();
    if (shareModel) {
        const QVariantMap user = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey)).value_or(QVariantMap());
        sendCustomerParams.insert(QStringLiteral("msgType"), 1);
        sendCustomerParams.insert(QStringLiteral("dataId"), shareModel->materialId);
        sendCustomerParams.insert(QStringLiteral("guiderWid"), user.value(QStringLiteral("wid")));
    }
    const QString elementid = ECMaterialShareTracking::sendCustomerElementId(materialType);
    collectionMaterialDat_Alert(elementid, true);
    return gotoECCustomer_SelectCustomer(elementid);
}

// Expects sendCustomerParams to be filled already, since it copies that member into the map. The
// elementid argument only selects the count type; the map's own elementid is a fixed text. Without
// a row, matId is the text "0".
QVariantMap ECMaterialShareViewController::gotoECCustomer_SelectCustomer(const QString &elementid)
{
    const ECMaterialGeneralizeShareModelPtr info = shareInfo();
    QVariantMap params{
        {QStringLiteral("customerListType"), 1},
        {QStringLiteral("from"), 1},
        {QStringLiteral("sendCustomerParams"), sendCustomerParams},
        {QStringLiteral("matId"), QString::number(shareModel ? shareModel->urlId : 0)},
        {QStringLiteral("firstClassid"), info ? info->urlCategory : QString()},
        {QStringLiteral("secondaryClassid"), info ? info->urlSubCategory : QString()},
        {QStringLiteral("cyclicQuestId"), cyclicQuestId},
        {QStringLiteral("elementid"), QStringLiteral("sendmaterial")},
    };
    const QString countType = getCounttypeWithElementid(elementid);
    if (!countType.isEmpty())
        params.insert(QStringLiteral("countType"), countType);
    return params;
}

void ECMaterialShareViewController::collectionMaterialDat_Alert(const QString &elementid, bool isSendCustomer)
{
    if (elementid.isEmpty())
        return;
    QVariantMap params = ECMaterialShareTracking::shareMaterialParams(shareModel, cyclicQuestId);
    const QString counttype = getCounttypeWithElementid(elementid);
    // Ordinary taps carry a count type whenever there is one, send-to-customer taps only for
    // interactive marketing; for another material type such a tap is reported without it. The key
    // is spelled counttype here but countType in the customer selection's map.
    if (!counttype.isEmpty() && (!isSendCustomer || materialType == ECMaterialGeneralizeType::InteractiveMarketing))
        params.insert(QStringLiteral("counttype"), counttype);
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(pagename, elementid, params);
}

// One lookup serves both the reports and the customer selection, so they agree on the count type
// for the same element id and material type.
QString ECMaterialShareViewController::getCounttypeWithElementid(const QString &elementid) const
{
    return ECMaterialShareTracking::sheetCounttype(elementid, materialType);
}

#include "moc_ECMaterialShareViewController.cpp"
