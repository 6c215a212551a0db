/*
 * Runs the poster sharing page of one product. viewDidLoad asks for the base information, whose
 * answer selects a tab; a tab then fetches its bottom picture once, and the share buttons appear
 * when that picture is held. Tapping a button composes the poster, loads its image and shares or
 * saves it, reusing an image already held. The page's shareNavTabType is copied to the view model
 * before its requests, and asynchronous callbacks hold the page through a QPointer, since it may
 * close while they are pending.
 */
#include "ECGoodsMorePicsQRController.h"

#include "ECCollectionDataViewModel.h"
#include "ECGoodsMorePicsContentView.h"
#include "ECImageManager.h"
#include "QNSVP.h"
#include "QNShareBgView.h"
#include "QNShareManager.h"

#include <QDebug>
#include <QPointer>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
void morePicsPageToast(const QString &message) { QNSVP::showSVPWithType(2, message, 2, true, nullptr); }
} // namespace

ECGoodsMorePicsQRController::ECGoodsMorePicsQRController(QWidget *parent)
    : QNShareQRController(parent)
{
}

ECGoodsMorePicsQRController::~ECGoodsMorePicsQRController() = default;

// Created on first use and kept for the page's life, so pictures and posters fetched earlier are
// found again.
ECGoodsMorePicsQRViewModel *ECGoodsMorePicsQRController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGoodsMorePicsQRViewModel>(this);
    return m_viewModel.get();
}

ECGoodsMorePicsContentView *ECGoodsMorePicsQRController::contentPicsView()
{
    if (!m_contentPicsView) {
        m_contentPicsView = ECGoodsMorePicsContentView::xibView();
        QPointer<ECGoodsMorePicsQRController> page(this);
        // The content view asks for a retry through this block: type 1 repeats the base
        // information, any other type the current tab's bottom picture.
        m_contentPicsView->reTuryRequesrBlock = [page](qint64 type) {
            if (!page)
                return;
            qDebug() << "重新加载数据";
            if (type == 1)
                page->getGoodsPosterShowBaseInfo();
            else
                page->getGoodsPosterPicInfo();
        };
    }
    return m_contentPicsView;
}

void ECGoodsMorePicsQRController::viewDidLoad()
{
    QNShareQRController::viewDidLoad();
    // The empty list keeps the share buttons away until errorAndButtonShareItem finds a picture to
    // share.
    setShareItemViewUI({});
    // The inputs are copied once, before the first request uses them; values set on the page after
    // this point do not reach the view model.
    viewModel()->goodsId = goodsId;
    viewModel()->cyclicQuestId = cyclicQuestId;
    viewModel()->requestParam = requestParam;
    getGoodsPosterShowBaseInfo();
    loadContentView(nullptr); // paints the content area grey
}

void ECGoodsMorePicsQRController::getGoodsPosterShowBaseInfo()
{
    showLoading();
    QPointer<ECGoodsMorePicsQRController> page(this);
    viewModel()->getGoodsPosterShowBaseInfo([page](bool success) {
        if (!page)
            return;
        page->hideLoading();
        if (success) {
            // The model is dereferenced only after a success. The flags for both kinds go to the
            // tab chooser, which leads on to a bottom picture.
            const ECGoodsMorePicsQRModel &base = *page->viewModel()->morePicsQRModel;
            // With neither kind no tab is chosen and no bottom picture asked for.
            if (base.hasXcx || base.hasGzh())
                page->showTypeWithValidWACode(base.hasXcx, base.hasGzh());
        }
        // Runs after a failure as well, so the content view is put in place with whatever model is
        // held.
        page->setUpUI();
    });
}

void ECGoodsMorePicsQRController::setUpUI()
{
    ECGoodsMorePicsContentView *content = contentPicsView();
    // A retry comes through here again; the parent test keeps the view from being loaded into the
    // page a second time.
    if (content->parentWidget() != contentView())
        loadContentView(content);
    content->setMorePicsQRModel(viewModel()->morePicsQRModel);
    QPointer<ECGoodsMorePicsQRController> page(this);
    shareBGView()->shareSelectItemback = [page](const QNShareItemModel &item) {
        if (page)
            page->configurationGoodsDat(item);
    };
}

// The argument goes to the view model, but the functions called below read the page's own
// shareNavTabType, so that must already name the new tab. Types other than 1 and 2 fetch nothing
// and record no event.
void ECGoodsMorePicsQRController::changeNavTab(int type)
{
    viewModel()->shareNavTabType = type;
    QString eventName;
    bool held = false;
    if (type == 1) {
        eventName = QStringLiteral("smallprogram");
        held = viewModel()->xcxPosterBottomPicModel.has_value();
    } else if (type == 2) {
        eventName = QStringLiteral("codeposter");
        held = viewModel()->gzhPosterBottomPicModel.has_value();
    } else {
        return;
    }
    // A picture fetched earlier is shown again without a request, so going from tab 1 to 2 and
    // back to 1 asks for each picture once if both requests succeed.
    if (held)
        errorAndButtonShareItem();
    else
        getGoodsPosterPicInfo();
    collectionOperationDat(eventName);
}

void ECGoodsMorePicsQRController::getGoodsPosterPicInfo()
{
    viewModel()->shareNavTabType = shareNavTabType;
    showLoading();
    QPointer<ECGoodsMorePicsQRController> page(this);
    // The success flag is ignored because the held picture tells the outcome. It is looked up by
    // the tab showing when the answer arrives, which may differ from the tab that asked.
    viewModel()->getGoodsPosterPicInfo([page](bool) {
        if (!page)
            return;
        page->hideLoading();
        page->errorAndButtonShareItem();
    });
}

void ECGoodsMorePicsQRController::errorAndButtonShareItem()
{
    const auto &picture = shareNavTabType == 2 ? viewModel()->gzhPosterBottomPicModel
                                               : viewModel()->xcxPosterBottomPicModel;
    // An absent picture is passed on too, so the content view learns of the failure while the
    // buttons are cleared.
    contentPicsView()->setPosterBottomPicModel(picture);
    setShareItemViewUI(picture ? viewModel()->shareItems() : QList<QNShareItemModel>());
}

void ECGoodsMorePicsQRController::configurationGoodsDat(const QNShareItemModel &item)
{
    // Type 5 concerns only the code image of the bottom picture, so it returns before any poster
    // is composed.
    if (item.shareType == 5) {
        const auto &picture = shareNavTabType == 1 ? viewModel()->xcxPosterBottomPicModel
                                                   : viewModel()->gzhPosterBottomPicModel;
        saveQRCodeImage(picture ? picture->qrCode : QString());
        collectionOperationDat(shareNavTabType == 2 ? QStringLiteral("savecode") : QStringLiteral("savecodexcx"));
        return;
    }
    getMultiPoster(item);
}

// Shares at once when the current tab's poster is held; otherwise it requests the composed poster,
// then loads its image, and only then acts. `item` is captured by value because both callbacks
// outlive this call.
void ECGoodsMorePicsQRController::getMultiPoster(const QNShareItemModel &item)
{
    ECGoodsMorePicsQRViewModel *model = viewModel();
    model->shareNavTabType = shareNavTabType;
    // A changed picture selection makes the posters of both tabs stale, so both are dropped, not
    // just the one on show.
    if (contentPicsView()->hasRestImages) {
        model->multiPosterModel.xchposteImage = QImage();
        model->multiPosterModel.gzhposteImage = QImage();
    }
    if (!model->posteImage().isNull()) {
        opShareItemModelAction(item);
        return;
    }
    model->picList = contentPicsView()->selectImages;
    showLoading();
    QPointer<ECGoodsMorePicsQRController> page(this);
    model->getMultiPoster([page, item](bool success) {
        if (!page)
            return;
        page->hideLoading();
        if (!success)
            return;
        // The indicator was hidden when the first answer came, so it is shown again for the image
        // download.
        page->showLoading();
        page->viewModel()->loadPosterImage([page, item](bool loaded) {
            if (!page)
                return;
            page->hideLoading();
            if (!loaded)
                return;
            // Cleared only once the new image is loaded. After a failure the flag stays set, and
            // the next tap drops the images and composes again.
            page->contentPicsView()->hasRestImages = false;
            page->opShareItemModelAction(item);
        });
    });
}

// Event names take the suffix "xcx" on every tab but 2: saving on tab 1 records "savepicturexcx",
// on tab 2 "savepicture".
void ECGoodsMorePicsQRController::opShareItemModelAction(const QNShareItemModel &item)
{
    const bool tab2 = shareNavTabType == 2;
    switch (item.shareType) {
    case 0:
        collectionOperationDat(tab2 ? QStringLiteral("wechatshare") : QStringLiteral("wechatsharexcx"));
        sharePost(0);
        break;
    case 1:
        collectionOperationDat(tab2 ? QStringLiteral("wechatfriendsshare") : QStringLiteral("wechatfriendssharexcx"));
        sharePost(1);
        break;
    case 2:
        saveMaskImage();
        collectionOperationDat(tab2 ? QStringLiteral("savepicture") : QStringLiteral("savepicturexcx"));
        break;
    default:
        break;
    }
}

void ECGoodsMorePicsQRController::sharePost(quint64 scene)
{
    QNShareManager::sharedQNShareManager().shareImage(viewModel()->posteImage(), QImage(), QString(), QString(), scene);
}

void ECGoodsMorePicsQRController::saveMaskImage()
{
    const QImage image = viewModel()->posteImage();
    if (image.isNull()) {
        morePicsPageToast(QStringLiteral("保存失败"));
        return;
    }
    // The callback holds no page, so the result toast appears even if the page was closed while
    // saving.
    QNShareManager::sharedQNShareManager().saveToPhoto(image, [](bool success) {
        morePicsPageToast(success ? QStringLiteral("保存成功") : QStringLiteral("保存失败"));
    });
}

void ECGoodsMorePicsQRController::saveQRCodeImage(const QString &url)
{
    showLoading();
    QPointer<ECGoodsMorePicsQRController> page(this);
    // The image and the second argument are ignored; the callback only ends the loading indicator.
    ECImageManager::sharedECImageManager().requestImageWithURL(url, true, [page](const QImage &, uint) {
        if (page)
            page->hideLoading();
    });
}

// Builds the fields in layers: the page's own first, then extDotDict, whose entries win for equal
// keys. Without extDotDict there is no result, and collectionOperationDat records nothing.
std::optional<QVariantMap> ECGoodsMorePicsQRController::eventParams(const QString &eventName) const
{
    if (!extDotDict)
        return std::nullopt;
    QVariantMap params{{QStringLiteral("goodsid"), goodsId}, {QStringLiteral("counttype"), QStringLiteral("sharegoods")}};
    if (cyclicQuestId != 0)
        params.insert(QStringLiteral("cyclic_quest_id"), cyclicQuestId);
    for (auto it = extDotDict->cbegin(); it != extDotDict->cend(); ++it)
        params.insert(it.key(), it.value());
    // Removal comes after the merge, so it also drops a "counttype" from extDotDict. With
    // counttype "x" there, "savecode" sends "x" and "smallprogram" sends none.
    if (eventName == QLatin1String("smallprogram") || eventName == QLatin1String("codeposter")
        || eventName == QLatin1String("sendcust"))
        params.remove(QStringLiteral("counttype"));
    return params;
}

void ECGoodsMorePicsQRController::collectionOperationDat(const QString &eventName)
{
    // The event name becomes the "elementid", unless extDotDict brings a non-empty one, which the
    // tracking function prefers.
    const std::optional<QVariantMap> params = eventParams(eventName);
    if (params)
        ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(QStringLiteral("picturepostershare"),
                                                                         eventName, params);
}

ECGoodsMorePicsQRController::Args ECGoodsMorePicsQRController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    // Keys absent from the map leave their fields unset, which setArgs relies on to tell "not
    // given" from an empty value.
    Args args;
    QNHandOffMap map(params);
    map.take("goodsId", args.goodsId);
    map.take("cyclicQuestId", args.cyclicQuestId);
    map.take("requestParam", args.requestParam);
    map.take("extDotDict", args.extDotDict);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECGoodsMorePicsQRController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Touches only the fields that were given, the others keep their values. It has to run before
// viewDidLoad, which copies them to the view model.
void ECGoodsMorePicsQRController::setArgs(const Args &args)
{
    if (args.cyclicQuestId)
        cyclicQuestId = *args.cyclicQuestId;
    if (args.extDotDict)
        setExtDotDict(*args.extDotDict);
    if (args.goodsId)
        goodsId = *args.goodsId;
    if (args.requestParam)
        setRequestParam(*args.requestParam);
}

#include "moc_ECGoodsMorePicsQRController.cpp"
