/*
 * Runs the share sheet for one goods item: it loads the share record, offers the channels and
 * carries out the one chosen. `showFor` sets the arguments and calls `show`, which copies them
 * into the view model and requests the record; success builds the panel, failure dismisses the
 * sheet. A tap reaches `shareAction`, which picks the channel by the item's `shareType` and
 * reports it for statistics. The channel methods read the view model's `shareModel` and rely on
 * `shareAction` having checked it. Callbacks hold the sheet through a `QPointer`, since it may be
 * gone when they run.
 */
#include "ECPurchaseShareViewController.h"

#include "CTMediatorParams.h"
#include "CTMediator_VAVIrezorir_Goods.h"
#include "ECCollectionDataViewModel.h"
#include "ECPurchaseQRViewController.h"
#include "ECShareGoodsDefaultModel.h"
#include "PZImageView.h"
#include "QNAlertView.h"
#include "QNHandOffMap.h"
#include "QNImageLoader.h"
#include "QNPageOpen.h"
#include "QNJumpVCViewModel.h"
#include "QNModelMapper.h"
#include "QNSVP.h"
#include "QNShareBgView.h"
#include "QNShareManager.h"
#include "QNString.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

namespace {
constexpr double kPurchaseShareToastSeconds = 2;
constexpr const char *kPurchaseShareQRNib = "QNShareQRController";

// The toast needs no sheet, so callbacks can use it after the sheet has closed.
void purchaseShareToast(const QString &message, int type = 1)
{
    QNSVP::showSVPWithType(type, message, kPurchaseShareToastSeconds, true, nullptr);
}
} // namespace

ECPurchaseShareViewController::ECPurchaseShareViewController(QWidget *parent)
    : QNShareController(parent)
{
}

ECPurchaseShareViewController::~ECPurchaseShareViewController() = default;

// Built on first use and kept by the sheet; callers get a plain pointer they must not delete. A
// model created here is still blank until `fillViewModel` has run.
ECPurchaseShareViewModel *ECPurchaseShareViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECPurchaseShareViewModel>(this);
    return m_viewModel.get();
}

// The arguments must be set before `show()`, which copies them into the view model and starts the
// request from that copy.
ECPurchaseShareViewController *ECPurchaseShareViewController::showFor(const Args &args)
{
    auto *sheet = new ECPurchaseShareViewController;
    sheet->setArgs(args);
    sheet->show();
    return sheet;
}

// Takes a snapshot of the sheet's fields: a later `setArgs` does not reach the model until this
// runs again. Without an `infoModel` the model's goods stay as they were.
void ECPurchaseShareViewController::fillViewModel()
{
    ECPurchaseShareViewModel *model = viewModel();
    model->kind = ECPurchaseShareViewModel::Kind::GuideGoods;
    model->cyclicQuestId = cyclicQuestId;
    model->pagename = pagename;
    model->store = store;
    if (infoModel) {
        ECPurchaseShareViewModel::Goods goods;
        goods.goodsId = infoModel->goodsId;
        goods.goodsIdText = QString::number(infoModel->goodsId);
        goods.goodsBizType = infoModel->goodsBizType;
        goods.disPlaySalePrice = infoModel->disPlaySalePrice;
        goods.isCanSell = infoModel->isCanSell;
        // The number becomes a flag: 0 gives false, any other value true.
        goods.isPutAway = infoModel->isPutAway != 0;
        model->goods = goods;
    }
}

// The model is filled before `initData`, as the request works from the model and not from the
// sheet's fields.
void ECPurchaseShareViewController::show()
{
    QNShareController::show();
    fillViewModel();
    initData();
}

void ECPurchaseShareViewController::initData()
{
    showLoading();
    // The answer can come after the sheet has been closed and deleted; the guarded pointer turns
    // null then and the callback does nothing.
    QPointer<ECPurchaseShareViewController> self(this);
    viewModel()->requestPurchaseDataSuccess(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->setUI();
        },
        [self](const QString &) {
            if (!self)
                return;
            self->hideLoading();
            // Without a share record there is nothing to choose from, so no panel is built.
            self->dismissAtOnce();
        });
}

// Runs only after the record has arrived. The material item is appended first so that the list
// read next can include it.
void ECPurchaseShareViewController::setUI()
{
    viewModel()->appendMaterialItem();
    const QList<QNShareItemModel> items = viewModel()->shareItems();
    // The test uses the filtered list, so a sheet whose items would all be filtered out closes
    // instead of opening empty.
    if (filterShareItemsList(items).isEmpty()) {
        // Nothing to offer (no messaging app for a sheet of cards only): the panel would be empty.
        showAnimate(false);
        return;
    }
    setShareItemViewUI(items, 1);
    if (QNShareBgView *panel = shareBGView()) {
        // The panel keeps this handler, so it holds the sheet weakly instead of assuming that the
        // sheet outlives it.
        QPointer<ECPurchaseShareViewController> self(this);
        panel->shareSelectItemback = [self](const QNShareItemModel &item) {
            if (self)
                self->shareAction(item);
        };
    }
}

// Carries out the tapped channel. Types without a case, such as 7 or 9, do nothing.
void ECPurchaseShareViewController::shareAction(const QNShareItemModel &item)
{
    ECPurchaseShareViewModel *model = viewModel();
    // The methods called below dereference `shareModel` without a test of their own, so this check
    // has to stay ahead of them.
    if (!model->shareModel)
        return;
    switch (item.shareType) {
    case 0:
        collectionDat(QStringLiteral("wechatshare"));
        // Type 0 has two forms: a mini-program card with the goods' default image, or a link card
        // with scene 0. Type 1 sends the link card with scene 1 in either case.
        if (model->sendsMiniProgram())
            shareMiniProgramwWithimgUrl(model->shareModel->goods.defaultImageUrl);
        else
            sharePost(0);
        break;
    case 1:
        collectionDat(QStringLiteral("wechatfriendsshare"));
        sharePost(1);
        break;
    case 2:
        openQRPage();
        collectionDat(QStringLiteral("codepostersshare"));
        break;
    case 3:
        QNJumpVCViewModel::viewController(this, QStringLiteral("ECShareFaceToFaceController"),
                                          QString::fromLatin1(kPurchaseShareQRNib), true, model->faceToFaceParams());
        collectionDat(QStringLiteral("scancode"));
        break;
    case 4:
        copyLink();
        break;
    case 5:
        saveImages();
        break;
    case 6:
        multiImageShare();
        break;
    case 8:
        // No statistics call here: the event is sent while the parameters are collected, and a
        // second call would count the tap twice.
        sendToCustomers();
        break;
    case 12:
        QNJumpVCViewModel::viewController(this, QStringLiteral("ECGoodsMorePicsQRController"),
                                          QString::fromLatin1(kPurchaseShareQRNib), true, model->morePicsParams());
        collectionDat(QStringLiteral("picturesposter"));
        break;
    case 13:
        QNJumpVCViewModel::viewController(this, QStringLiteral("ECMoreGoodsController"), true, model->moreGoodsParams());
        collectionDat(QStringLiteral("goodsposter"));
        break;
    // The braces are needed: `params` is initialised inside this case, and C++ does not allow the
    // jump to `default` to pass over that.
    case 14: {
        // The related material lives in the marketing module: reached through its target.
        QVariantMap params{{QStringLiteral("queryParameter"), model->materialQuery()},
                           {QStringLiteral("cyclicQuestId"), cyclicQuestId},
                           {QStringLiteral("isFromShare"), true}};
        CTMediatorParams::openPage(QStringLiteral("VAVIrezorir_Market"), QStringLiteral("contentMaterial"),
                                   CTMediatorParams::copy(params, this));
        collectionDat(QStringLiteral("contentmaterial"));
        break;
    }
    default:
        break;
    }
}

// Needs a loaded `shareModel`. Goods id and title come from the loaded record and not from
// `infoModel`, while the task id and store are the sheet's own.
void ECPurchaseShareViewController::openQRPage()
{
    const ECPurchaseShareModel &record = *viewModel()->shareModel;
    ECPurchaseQRViewController::Args args;
    args.bizId = record.bizId;
    args.scene = record.scene;
    args.extendMap = record.extendMap;
    args.waterMarkCode = record.waterMarkCode;
    args.goodID = record.goods.goodsId;
    args.goodsTitle = record.goods.title;
    args.cyclicQuestId = cyclicQuestId;
    args.store = store;
    ECPurchaseQRViewController::open(this, args);
}

void ECPurchaseShareViewController::sendToCustomers()
{
    QVariantMap params = getParamsForShareSendCustomer();
    CTMediator_VAVIrezorir_Goods::gotoECCustomer_SelectCustomer(this, &params);
}

// Can also be called on a sheet that was never shown, in which case the model is filled from the
// sheet's fields first. Calling it reports the "sendcust" event, so it is not a plain getter.
QVariantMap ECPurchaseShareViewController::getParamsForShareSendCustomer()
{
    // Tests the member and not `viewModel()`, which would create the model and hide that it was
    // never filled. For the same reason this comes before `collectionDat`, which calls
    // `viewModel()` too.
    if (!m_viewModel)
        fillViewModel();
    collectionDat(QStringLiteral("sendcust"));
    return viewModel()->sendCustomerParams();
}

// An empty link leaves the clipboard's present content alone.
void ECPurchaseShareViewController::copyLink()
{
    const QString url = viewModel()->shareModel->goodsUrl;
    if (!url.isEmpty())
        QGuiApplication::clipboard()->setText(url);
    collectionDat(QStringLiteral("copylink"));
    purchaseShareToast(QStringLiteral("复制成功"));
}

// The flag is cleared for each save and set by the first answer. If three images fail, three
// answers arrive but one toast appears.
void ECPurchaseShareViewController::saveImages()
{
    collectionDat(QStringLiteral("savepicture"));
    // The manager answers once per failed image: the guide hears one outcome per save.
    m_saveAnswered = false;
    QPointer<ECPurchaseShareViewController> self(this);
    QNShareManager::sharedQNShareManager().cusSaveToPhotosWithUrl(
        viewModel()->firstNineImages(), [self](bool success, quint64 state) {
            if (!self || self->m_saveAnswered)
                return;
            self->m_saveAnswered = true;
            // A failure with state 1 shows no toast, yet it has already set the flag, so later
            // answers to this save stay silent too.
            if (success)
                purchaseShareToast(QStringLiteral("保存成功"));
            else if (state != 1)
                purchaseShareToast(QStringLiteral("保存失败"));
        });
}

// The text is copied before the question is asked, because the alert's title tells the user that
// it has been.
void ECPurchaseShareViewController::multiImageShare()
{
    const QString text = viewModel()->multiImageText();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
    collectionDat(QStringLiteral("pictureshare"));
    // Read now and captured by value, so the images sent are those of the moment of the tap,
    // however long the alert stays open.
    const QStringList images = viewModel()->firstNineImages();
    QPointer<ECPurchaseShareViewController> self(this);
    QNAlertView::ask(
        [self, images](int index) {
            // Only index 1, the button that goes on to share, sends anything; another answer
            // leaves just the copied text.
            if (self && index == 1)
                QNShareManager::sharedQNShareManager().shareImageUrls(images, self);
        },
        QStringLiteral("商品标题及链接已复制"), QStringLiteral("1.点击去分享若无微信选项，请打开更多2.点击保存图片可存到相册"),
        QStringLiteral("取消"), {QStringLiteral("去分享")});
}

void ECPurchaseShareViewController::sharePost(int scene)
{
    // A copy, not a reference: the fetch finishes later, and the card must carry the same record
    // that its thumbnail was fetched for.
    const ECPurchaseShareModel record = *viewModel()->shareModel;
    const QString description = viewModel()->linkDescription();
    QPointer<ECPurchaseShareViewController> self(this);
    // The thumbnail is fetched before the card goes; a failed fetch sends none.
    QNShareManager::sharedQNShareManager().fetchImagesWithUrls(
        {record.goods.defaultImageUrl}, [self, record, description, scene](const QList<QImage> &images) {
            if (!self)
                return;
            // `value(0)` gives a null image when the list is empty, where indexing would be out of
            // range.
            QNShareManager::sharedQNShareManager().shareLinkURL(record.goodsUrl, record.goods.title, description,
                                                                images.value(0), scene);
        });
}

// The hidden image view doubles as a token for the latest request. If two loads overlap, the first
// one finds that `m_shareImgView` is no longer its own view and sends nothing.
void ECPurchaseShareViewController::shareMiniProgramwWithimgUrl(const QString &url)
{
    // Deletion waits for the event loop, so the old view can still be alive when its load answers.
    // That is why the callback compares the pointers and does not only test for null.
    if (m_shareImgView)
        m_shareImgView->deleteLater();
    m_shareImgView = new PZImageView(this);
    m_shareImgView->hide();
    QPointer<ECPurchaseShareViewController> self(this);
    QPointer<PZImageView> imageView = m_shareImgView;
    QNImageLoader::shared()->load(QUrl(url), m_shareImgView, [self, imageView](const QImage &image, const QString &) {
        // Tested before the sheet is looked at, so a failed load shows its toast even if the sheet
        // has closed meanwhile.
        if (image.isNull()) {
            purchaseShareToast(QStringLiteral("分享失败"), 2);
            return;
        }
        // A later card's image replaced this one, or the sheet closed: nothing is sent.
        if (!self || !imageView || self->m_shareImgView != imageView)
            return;
        imageView->setImage(image);
        self->shareMiniProgramWithImage(image);
    });
}

void ECPurchaseShareViewController::shareMiniProgramWithImage(const QImage &image)
{
    // Repeats the checks for callers that come here directly with an image, as the record is
    // dereferenced just below.
    if (image.isNull() || !viewModel()->shareModel) {
        purchaseShareToast(QStringLiteral("分享失败"), 2);
        return;
    }
    const ECPurchaseShareModel &record = *viewModel()->shareModel;
    QNShareManager::sharedQNShareManager().shareMiniProgramwebPageUrl(record.goodsUrl, record.userName, record.miniGoodsUrl,
                                                                      record.goods.title, record.goods.goodsDesc, image,
                                                                      record.appId);
}

// The page name is read from the sheet, while the remaining parameters come from the view model,
// so the model should be filled before an event is reported.
void ECPurchaseShareViewController::collectionDat(const QString &elementId)
{
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(pagename, elementId,
                                                                      viewModel()->dotParams(elementId));
}

ECPurchaseShareViewController::Args ECPurchaseShareViewController::fromVariantMap(const QVariantMap &params,
                                                                                  QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    QVariant row;
    // The goods row may come as the typed model or as a plain map, which is mapped field by field.
    // A value of another kind that converts to neither leaves `infoModel` unset.
    if (map.take("infoModel", row)) {
        // The exact type is required, so `value()` returns the stored model itself and not the
        // result of a registered conversion.
        if (row.canConvert<ECPurchaseGoodsInfoModel>() && row.metaType() == QMetaType::fromType<ECPurchaseGoodsInfoModel>())
            args.infoModel = row.value<ECPurchaseGoodsInfoModel>();
        else if (row.canConvert<QVariantMap>())
            args.infoModel = QNModelMapper::map<ECPurchaseGoodsInfoModel>(row.toMap());
    }
    map.take("cyclicQuestId", args.cyclicQuestId);
    map.take("pagename", args.pagename);
    // Entered by name (the mediator, another module's page): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECPurchaseShareViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Only the fields that are present are applied; the others keep their values. `infoModel` stays
// optional on the sheet, so it is assigned whole.
void ECPurchaseShareViewController::setArgs(const Args &args)
{
    if (args.infoModel)
        infoModel = args.infoModel;
    if (args.cyclicQuestId)
        cyclicQuestId = *args.cyclicQuestId;
    if (args.pagename)
        pagename = *args.pagename;
    if (args.store)
        store = *args.store;
}

#include "moc_ECPurchaseShareViewController.cpp"
