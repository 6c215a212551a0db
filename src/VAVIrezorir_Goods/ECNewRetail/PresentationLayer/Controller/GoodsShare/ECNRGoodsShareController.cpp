/*
 * Runs a share sheet from request to action. show() presents the sheet and requests the share
 * information; the answer either fills the panel with items or closes the sheet, and a tapped item
 * is dispatched by type in shareAction(). The view model carries the state between these steps:
 * goods fields go in before show(), and the answer is read from its shareModel afterwards. The
 * request and the picture download can finish after the sheet is gone, so their callbacks hold
 * guarded pointers to it.
 */
#include "ECNRGoodsShareController.h"

#include "CTMediator_VAVIrezorir_Goods.h"
#include "ECShareGoodsDefaultModel.h"
#include "PZImageView.h"
#include "QNImageLoader.h"
#include "QNJumpVCViewModel.h"
#include "QNSVP.h"
#include "QNShareBgView.h"
#include "QNShareManager.h"
#include "QNString.h"
#include "UIImage_QNExtension.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
constexpr double kNrShareToastSeconds = 2;
constexpr const char *kNrShareQRNib = "QNShareQRController";

void nrShareToast(const QString &message)
{
    QNSVP::showSVPWithType(2, message, kNrShareToastSeconds, true, nullptr);
}
} // namespace

ECNRGoodsShareController::ECNRGoodsShareController(QWidget *parent)
    : QNShareController(parent)
{
}

ECNRGoodsShareController::~ECNRGoodsShareController() = default;

ECNRGoodsShareViewModel *ECNRGoodsShareController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECNRGoodsShareViewModel>(this);
    return m_viewModel.get();
}

void ECNRGoodsShareController::show()
{
    // The base class presents the sheet first, so the loading indicator and a failure's dismissal
    // act on a sheet already shown.
    QNShareController::show();
    requestData();
}

void ECNRGoodsShareController::requestData()
{
    QPointer<ECNRGoodsShareController> self(this);
    // Both outcomes hide the loading indicator again: applyAnswer() on success, the second
    // callback on failure.
    showLoading();
    viewModel()->requestGoodsShortUrlSuccessBlock(
        [self] {
            if (self)
                self->applyAnswer();
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            if (!message.isEmpty())
                nrShareToast(message);
            // Nothing to share: the sheet goes at once, its panel never slid in.
            self->dismissAtOnce();
        });
    // Installed again on each request, replacing the previous callback, and skipped when the sheet
    // has no panel view.
    if (shareBGView()) {
        shareBGView()->shareSelectItemback = [self](const QNShareItemModel &item) {
            if (self)
                self->shareAction(item);
        };
    }
}

void ECNRGoodsShareController::applyAnswer()
{
    hideLoading();
    const QList<QNShareItemModel> items = viewModel()->shareItems();
    // The panel needs at least one item to lay out: a sheet with nothing to offer (posters
    // forbidden, goods of business type 2, no messaging app) goes away instead of sliding in empty.
    if (filterShareItemsList(items).isEmpty()) {
        close();
        return;
    }
    // The filtered list served only for the test above; the full one is passed on here.
    setShareItemViewUI(items, 1);
}

void ECNRGoodsShareController::close()
{
    showAnimate(false);
}

void ECNRGoodsShareController::shareAction(const QNShareItemModel &item)
{
    ECNRGoodsShareViewModel *model = viewModel();
    // canShare() has to hold before shareModel is dereferenced below.
    if (!model->canShare())
        return;
    const ECPurchaseShareModel &info = *model->shareModel;
    // Only what the image cache already holds: nothing is downloaded for a link card.
    const QImage thumbnail = UIImage_QNExtension::qn_getImageFromMemoryForKey(model->goodsImage);
    switch (item.shareType) {
    // Type 0 sends a mini-program card only when the answer has both userName and appId; with just
    // one of them it falls back to a link card. The last argument of shareLinkURL() is 0 here and
    // 1 for type 1, matching the item's type.
    case 0:
        if (!QNString::isEmpty(info.userName) && !QNString::isEmpty(info.appId))
            shareMiniProgram();
        else
            QNShareManager::sharedQNShareManager().shareLinkURL(info.goodsUrl, info.goods.title, info.goods.goodsDesc,
                                                                thumbnail, 0);
        break;
    case 1:
        QNShareManager::sharedQNShareManager().shareLinkURL(info.goodsUrl, info.goods.title, info.goods.goodsDesc,
                                                            thumbnail, 1);
        break;
    // The two poster pages (types 3 and 12) get posterParams(false), while multi-goods sharing
    // (type 13) gets posterParams(true).
    case 3:
        QNJumpVCViewModel::viewController(this, QStringLiteral("ECShareFaceToFaceController"),
                                          QString::fromLatin1(kNrShareQRNib), true,
                                          {{QStringLiteral("requestParam"), model->posterParams(false)}});
        break;
    case 4:
        copyText();
        break;
    case 8: {
        // Passed by address, so the map has to stay alive until the call below returns. The braces
        // around this case are required: without them the later labels would jump over its
        // initialisation, which C++ rejects.
        QVariantMap parameter{{QStringLiteral("customerListType"), 1},
                              {QStringLiteral("from"), 1},
                              {QStringLiteral("sendCustomerParams"), model->sendCustomerParams()}};
        CTMediator_VAVIrezorir_Goods::gotoECCustomer_SelectCustomer(this, &parameter);
        break;
    }
    case 12:
        QNJumpVCViewModel::viewController(this, QStringLiteral("ECGoodsMorePicsQRController"),
                                          QString::fromLatin1(kNrShareQRNib), true,
                                          {{QStringLiteral("goodsId"), info.goods.goodsId},
                                           {QStringLiteral("requestParam"), model->posterParams(false)}});
        break;
    case 13:
        QNJumpVCViewModel::viewController(this, QStringLiteral("ECMoreGoodsController"),
                                          {{QStringLiteral("detaultGoodsModel"), QVariant::fromValue(model->defaultGoodsModel())},
                                           {QStringLiteral("requestParam"), model->posterParams(true)}});
        break;
    default:
        break;
    }
}

void ECNRGoodsShareController::copyText()
{
    // A missing answer and an answer without a short link end the same way: the clipboard is left
    // alone and the sheet stays open.
    const QString shortUrl = viewModel()->shareModel ? viewModel()->shareModel->goodsShortUrl : QString();
    if (QNString::isEmpty(shortUrl))
        return;
    QGuiApplication::clipboard()->setText(shortUrl);
    nrShareToast(QStringLiteral("复制链接成功"));
    showAnimate(false);
}

void ECNRGoodsShareController::shareMiniProgram()
{
    if (!viewModel()->shareModel)
        return;
    // Each card gets its own image view, which also identifies its download. If a second tap
    // replaces view A with view B, the callback for A finds m_shareImgView pointing to B and sends
    // nothing.
    if (m_shareImgView)
        m_shareImgView->deleteLater();
    m_shareImgView = new PZImageView(this);
    m_shareImgView->hide();
    QPointer<ECNRGoodsShareController> self(this);
    QPointer<PZImageView> imageView = m_shareImgView;
    QNImageLoader::shared()->load(QUrl(viewModel()->shareModel->goods.defaultImageUrl), m_shareImgView,
                                  [self, imageView](const QImage &image, const QString &) {
                                      // A later card's download replaced this one: only the latest sends.
                                      if (!self || !imageView || self->m_shareImgView != imageView)
                                          return;
                                      imageView->setImage(image);
                                      self->shareMiniProgramWithImage(image);
                                  });
}

void ECNRGoodsShareController::shareMiniProgramWithImage(const QImage &image)
{
    // A null image ends in a failure message rather than a card without a picture. The model is
    // checked again because the download may finish well after shareMiniProgram() checked it.
    if (image.isNull() || !viewModel()->shareModel) {
        nrShareToast(QStringLiteral("分享失败"));
        return;
    }
    const ECPurchaseShareModel &info = *viewModel()->shareModel;
    QNShareManager::sharedQNShareManager().shareMiniProgramwebPageUrl(info.goodsUrl, info.userName, info.miniGoodsUrl,
                                                                      info.goods.title, info.goods.goodsDesc, image,
                                                                      info.appId);
}

ECNRGoodsShareController::Args ECNRGoodsShareController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    // The keys carry the "viewModel." prefix because the values belong to the view model, where
    // setArgs() puts them.
    map.take("viewModel.goodsId", args.goodsId);
    map.take("viewModel.goodsBizType", args.goodsBizType);
    map.take("viewModel.goodsImage", args.goodsImage);
    map.take("viewModel.title", args.title);
    map.take("viewModel.disPlaySalePrice", args.disPlaySalePrice);
    map.take("viewModel.isPutAway", args.isPutAway);
    map.take("viewModel.isCanSell", args.isCanSell);
    map.take("viewModel.goodsShowType", args.goodsShowType);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECNRGoodsShareController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Writes straight into the view model, creating it if needed. Call it before show(), which starts
// the request; an unset field is left as it was, so a sheet reused for another goods item needs
// its fields written anew.
void ECNRGoodsShareController::setArgs(const Args &args)
{
    if (args.disPlaySalePrice)
        viewModel()->disPlaySalePrice = *args.disPlaySalePrice;
    if (args.goodsBizType)
        viewModel()->goodsBizType = *args.goodsBizType;
    if (args.goodsId)
        viewModel()->goodsId = *args.goodsId;
    if (args.goodsImage)
        viewModel()->goodsImage = *args.goodsImage;
    if (args.goodsShowType)
        viewModel()->goodsShowType = *args.goodsShowType;
    if (args.isCanSell)
        viewModel()->isCanSell = *args.isCanSell;
    if (args.isPutAway)
        viewModel()->isPutAway = *args.isPutAway;
    if (args.title)
        viewModel()->title = *args.title;
    if (args.store)
        viewModel()->store = *args.store;
}

#include "moc_ECNRGoodsShareController.cpp"
