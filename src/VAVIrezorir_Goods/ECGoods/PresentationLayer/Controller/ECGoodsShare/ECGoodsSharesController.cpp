/*
 * Runs a share sheet whose entries depend on share information fetched anew each time it shows.
 * show() leads to requestData(), which clears the old information and asks for the goods' link;
 * success fills the sheet, failure shows a toast and dismisses it. A tapped entry comes back
 * through the sheet's callback to shareAction(), which shares a link or a mini-program card,
 * copies the short link or opens another page. These paths share the view model's shareInfoModel,
 * which may be empty, so each reads it with a fallback.
 */
#include "ECGoodsSharesController.h"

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
#include <QPointer>
#include <QUrl>

namespace {
constexpr double kGoodsShareToastSeconds = 2;
constexpr const char *kGoodsShareQRNib = "QNShareQRController";

void goodsShareToast(const QString &message)
{
    QNSVP::showSVPWithType(2, message, kGoodsShareToastSeconds, true, nullptr);
}
} // namespace

ECGoodsSharesController::ECGoodsSharesController(QWidget *parent)
    : QNShareController(parent)
{
    // Stays hidden; shareFriend() puts the mini-program card's loaded picture into it.
    m_shareImgView = new PZImageView(this);
    m_shareImgView->hide();
}

ECGoodsSharesController::~ECGoodsSharesController() = default;

ECGoodsShareViewModel *ECGoodsSharesController::viewModel()
{
    // Made on first use and kept, so the request, its answer and the taps work on one object.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGoodsShareViewModel>(this);
    return m_viewModel.get();
}

void ECGoodsSharesController::show()
{
    QNShareController::show();
    requestData();
}

void ECGoodsSharesController::requestData()
{
    // The answer can arrive after the page is destroyed; the callbacks then find a null pointer
    // and do nothing.
    QPointer<ECGoodsSharesController> self(this);
    // Every show asks again, also for a row whose list answer carried a short link: the
    // entries need the share information, and an earlier row's must never be shared.
    viewModel()->resetShareInfo();
    showLoading();
    viewModel()->requestGoodsShortUrlSuccessBlock(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->setShareItemViewUI(self->viewModel()->shareItems(), 1);
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            goodsShareToast(message);
            // Nothing to share: the sheet goes at once, its panel never slid in.
            self->dismissAtOnce();
        });
    // Assigned on every show, replacing the earlier handler, so repeated shows don't add up to
    // several actions per tap.
    if (shareBGView()) {
        shareBGView()->shareSelectItemback = [self](const QNShareItemModel &item) {
            if (self)
                self->shareAction(item);
        };
    }
}

void ECGoodsSharesController::shareAction(const QNShareItemModel &item)
{
    ECGoodsShareViewModel *model = viewModel();
    // With no share information the entries work on a default model, as reading an empty optional
    // would be undefined.
    const ECPurchaseShareModel info = model->shareInfoModel.value_or(ECPurchaseShareModel());
    // Serves the link shares only; the mini-program card loads its own picture in shareFriend().
    const QImage thumbnail = UIImage_QNExtension::qn_getImageFromMemoryForKey(info.goods.defaultImageUrl);
    switch (item.shareType) {
    case 0:
        shareFriend(thumbnail);
        break;
    case 1:
        // The same call as the link branch of shareFriend(), but with 1 instead of 0 as its last
        // argument.
        QNShareManager::sharedQNShareManager().shareLinkURL(info.goodsUrl, info.goods.title, info.goods.goodsDesc,
                                                            thumbnail, 1);
        break;
    case 3:
        QNJumpVCViewModel::viewController(this, QStringLiteral("ECShareFaceToFaceController"),
                                          QString::fromLatin1(kGoodsShareQRNib), true,
                                          {{QStringLiteral("requestParam"), model->posterParams()}});
        break;
    case 4:
        copyText();
        break;
    case 12:
        // Without a list row the page is opened with goods id 0.
        QNJumpVCViewModel::viewController(this, QStringLiteral("ECGoodsMorePicsQRController"),
                                          QString::fromLatin1(kGoodsShareQRNib), true,
                                          {{QStringLiteral("goodsId"), model->listModel ? model->listModel->goodsId : 0},
                                           {QStringLiteral("requestParam"), model->posterParams()}});
        break;
    // The braces are needed: without them the jump to the default label would cross the
    // initialisation of `goods`, which C++ rejects.
    case 13: {
        ECShareGoodsDefaultModel goods;
        // With no list row, `goods` keeps its default values and the page still opens.
        if (const ECGoodsListModelPtr &row = model->listModel) {
            goods.goodsId = row->goodsId;
            goods.title = row->title;
            goods.imageUrl = row->defaultImageUrl;
            goods.disPlaySalePrice = row->disPlaySalePrice;
            goods.isPutAway = row->isPutAway;
            goods.isCanSell = row->isCanSell;
            goods.goodsShowType = row->goodsShowType;
        }
        QNJumpVCViewModel::viewController(this, QStringLiteral("ECMoreGoodsController"), true,
                                          {{QStringLiteral("detaultGoodsModel"), QVariant::fromValue(goods)},
                                           {QStringLiteral("requestParam"), model->posterParams()}});
        break;
    }
    // A type without a case, 2 for example, does nothing.
    default:
        break;
    }
}

void ECGoodsSharesController::shareFriend(const QImage &thumbnail)
{
    // A copy, because the load callback below captures it: another show() may reset the view
    // model's information before the picture arrives.
    const ECPurchaseShareModel info = viewModel()->shareInfoModel.value_or(ECPurchaseShareModel());
    // The card needs both values; with a userName but an empty appId, for example, the plain link
    // is shared instead.
    if (QNString::isEmpty(info.userName) || QNString::isEmpty(info.appId)) {
        QNShareManager::sharedQNShareManager().shareLinkURL(info.goodsUrl, info.goods.title, info.goods.goodsDesc,
                                                            thumbnail, 0);
        return;
    }
    // A mini-program card needs its picture: load it first.
    QPointer<ECGoodsSharesController> self(this);
    QNImageLoader::shared()->load(QUrl(info.goods.defaultImageUrl), this, [self, info](const QImage &image, const QString &) {
        if (!self)
            return;
        // Set before the null check, so a failed load also replaces the picture of an earlier
        // share.
        self->m_shareImgView->setImage(image);
        // A failed load ends in the toast, with no fallback to the plain link.
        if (image.isNull()) {
            goodsShareToast(QStringLiteral("分享失败"));
            return;
        }
        QNShareManager::sharedQNShareManager().shareMiniProgramwebPageUrl(info.goodsUrl, info.userName, info.miniGoodsUrl,
                                                                          info.goods.title, info.goods.goodsDesc, image,
                                                                          info.appId);
    });
}

void ECGoodsSharesController::copyText()
{
    // Missing share information and an empty short link both end in the same toast.
    const QString shortUrl = viewModel()->shareInfoModel ? viewModel()->shareInfoModel->goodsShortUrl : QString();
    if (QNString::isEmpty(shortUrl)) {
        goodsShareToast(QStringLiteral("链接不存在"));
        return;
    }
    QGuiApplication::clipboard()->setText(shortUrl);
    goodsShareToast(QStringLiteral("复制成功"));
    // Reached only after a copy; when there is no link, the early return leaves the sheet as it
    // is.
    showAnimate(false);
}

#include "moc_ECGoodsSharesController.cpp"
