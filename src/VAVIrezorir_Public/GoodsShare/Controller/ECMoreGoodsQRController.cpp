/*
 * Presents a finished poster and shares the picture on show. The view model's markModel drives
 * everything: setUpUI picks the poster or the error view from its addresses, showValidTabs offers
 * tabs from its codes, and changeNavTab loads the address of the chosen tab. Saving and sharing
 * the poster use the image already held by the poster view, not a new download. A retry from the
 * error view makes a new request and then runs the same two steps again, so first show and retry
 * follow one path.
 */
#include "ECMoreGoodsQRController.h"
#include "QNPageOpen.h"

#include "ECCollectionDataViewModel.h"
#include "ECGoodsSharePosterErrorView.h"
#include "ECGoodsShareStyle.h"
#include "ECImageManager.h"
#include "ECScrollImageBaseView.h"
#include "QNSVP.h"
#include "QNString.h"
#include "QNScreen.h"
#include "QNShareBgView.h"
#include "QNShareManager.h"


ECMoreGoodsQRController *ECMoreGoodsQRController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECMoreGoodsQRController>(from, args, animated);
}

// The two fields differ when empty: a null viewModel leaves the current one in place, while an
// empty extDotDict clears the old value and so turns analytics off. Call it before viewDidLoad,
// which already reads markModel.
void ECMoreGoodsQRController::setArgs(const Args &args)
{
    if (args.viewModel)
        m_viewModel = args.viewModel;
    extDotDict = args.extDotDict;
}

ECMoreGoodsQRController::ECMoreGoodsQRController(QWidget *parent)
    : QNShareQRController(parent)
{
}

ECMoreGoodsQRController::~ECMoreGoodsQRController() = default;

// A handed-over model is held by a guarded pointer and not owned. If its owner destroys it, the
// pointer turns null and the next call makes a model owned by this page, without the earlier
// poster.
ECMoreGoodsQRViewModel *ECMoreGoodsQRController::viewModel()
{
    if (!m_viewModel) {
        m_ownViewModel = QNBaseViewModel::viewModelWithVC<ECMoreGoodsQRViewModel>(this);
        m_viewModel = m_ownViewModel.get();
    }
    return m_viewModel;
}

void ECMoreGoodsQRController::setViewModelObject(QObject *object)
{
    // Only the poster view model is taken; anything else leaves the page its own.
    if (auto *model = qobject_cast<ECMoreGoodsQRViewModel *>(object))
        m_viewModel = model;
}

ECScrollImageBaseView *ECMoreGoodsQRController::shareQRCodeView()
{
    if (!m_posterView) {
        // The long poster at the screen's width from the very top (a zero top means the default inset).
        m_posterView = new ECScrollImageBaseView;
        m_posterView->setCustomTop(0.01);
        m_posterView->setCustomWidth(QNScreen::mainScreenWidth());
    }
    return m_posterView;
}

// Gives a null image as long as no poster view has been made; it does not create one.
QImage ECMoreGoodsQRController::scrollImage() const { return m_posterView ? m_posterView->scrollImage() : QImage(); }

ECGoodsSharePosterErrorView *ECMoreGoodsQRController::errorView()
{
    if (!m_errorView) {
        m_errorView = ECGoodsSharePosterErrorView::xibView();
        QPointer<ECMoreGoodsQRController> page(this);
        // The error view calls this for a retry; the guard covers a call after the page has gone.
        m_errorView->rereloadAction = [page] {
            if (page)
                page->requestShareInfo();
        };
    }
    return m_errorView;
}

// isVisible() also depends on the parents, so this is false while the page itself is not on
// screen.
bool ECMoreGoodsQRController::errorViewShown() const { return m_errorView && m_errorView->isVisible(); }

void ECMoreGoodsQRController::viewDidLoad()
{
    QNShareQRController::viewDidLoad();
    // The panel starts empty and is filled by setUpUI only when there is a poster to share.
    setShareItemViewUI({});
    setUpUI();
    showValidTabs();
    // Without auto-fill, Qt would not paint a child widget's background from the palette colour
    // set below.
    contentView()->setAutoFillBackground(true);
    QPalette palette = contentView()->palette();
    palette.setColor(QPalette::Window, ECGoodsShareStyle::posterPageBackground());
    contentView()->setPalette(palette);
}

// Chooses what the content area shows. One usable address is enough for the poster view; the error
// view needs both to be empty. Its early return leaves the share panel unfilled, so a later
// successful retry adds the items to an empty panel.
void ECMoreGoodsQRController::setUpUI()
{
    if (m_errorView)
        m_errorView->hide();
    const ECWaterMarkModel &mark = viewModel()->markModel;
    // A null-like address ("null", "(null)") is no poster either: nothing could be loaded.
    if (QNString::isEmpty(mark.h5WaterMarkUrl) && QNString::isEmpty(mark.xcxWaterMarkUrl)) {
        if (m_posterView)
            m_posterView->hide();
        loadContentView(errorView());
        return;
    }
    // On a repeated call the view may already sit in the content area, and then it is only shown
    // again.
    if (shareQRCodeView()->parentWidget() != contentView())
        loadContentView(shareQRCodeView());
    shareQRCodeView()->show();
    setShareItemViewUI(viewModel()->shareItems());
    QPointer<ECMoreGoodsQRController> page(this);
    shareBGView()->shareSelectItemback = [page](const QNShareItemModel &item) {
        if (page)
            page->configurationGoodsDat(item);
    };
}

void ECMoreGoodsQRController::requestShareInfo()
{
    showLoading();
    QPointer<ECMoreGoodsQRController> page(this);
    viewModel()->generateMultiGoodsPoster([page](bool success) {
        if (!page)
            return;
        page->hideLoading();
        // Runs after a failure too, so that the view follows whatever markModel now holds; tabs
        // are offered only after success.
        page->setUpUI();
        if (success)
            page->showValidTabs();
    });
}

// Type 2 takes the web-page poster, and every other type the mini-program one. The event name
// follows the same split.
void ECMoreGoodsQRController::changeNavTab(int type)
{
    const ECWaterMarkModel &mark = viewModel()->markModel;
    setViewWithUrl(type == 2 ? mark.h5WaterMarkUrl : mark.xcxWaterMarkUrl);
    collectionOperationDat(type == 2 ? QStringLiteral("codeposter") : QStringLiteral("smallprogram"));
}

void ECMoreGoodsQRController::setViewWithUrl(const QString &url)
{
    // Noted when the load is requested, so during a fetch it can be ahead of the picture
    // scrollImage() returns.
    m_posterUrl = url;
    // A failed fetch says so and keeps the previous poster on show.
    shareQRCodeView()->setImageWithUrl(url);
}

// Routes a tapped item by shareType and reports it under a name that depends on the tab: item 0 on
// tab 1 reports "wechatsharexcx" and on tab 2 "wechatshare", both sharing with scene 0. Unlisted
// types do nothing.
void ECMoreGoodsQRController::configurationGoodsDat(const QNShareItemModel &item)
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
    case 5:
        saveQRCodeImage(shareNavTabType == 1 ? viewModel()->markModel.xcxQrCode : viewModel()->markModel.h5QrCode);
        collectionOperationDat(tab2 ? QStringLiteral("savecode") : QStringLiteral("savecodexcx"));
        break;
    default:
        break;
    }
}

void ECMoreGoodsQRController::sharePost(quint64 scene)
{
    QNShareManager::sharedQNShareManager().shareImage(scrollImage(), QImage(), QString(), QString(), scene);
}

void ECMoreGoodsQRController::saveMaskImage()
{
    // The callback uses nothing of the page, so it needs no guard if the page closes first.
    QNShareManager::sharedQNShareManager().saveToPhoto(scrollImage(), [](bool success) {
        if (success)
            QNSVP::showSVPWithType(2, QStringLiteral("保存成功"), 2, true, nullptr);
    });
}

void ECMoreGoodsQRController::saveQRCodeImage(const QString &url)
{
    showLoading();
    QPointer<ECMoreGoodsQRController> page(this);
    // The callback ignores the image and merely ends the loading display, whatever the result.
    ECImageManager::sharedECImageManager().requestImageWithURL(url, true, [page](const QImage &, uint) {
        if (page)
            page->hideLoading();
    });
}

std::optional<QVariantMap> ECMoreGoodsQRController::eventParams(const QString &elementId) const
{
    if (!extDotDict)
        return std::nullopt;
    // viewModel() may have to create the model, so it is not const; the cast lets this const
    // method use it.
    ECMoreGoodsQRViewModel *model = const_cast<ECMoreGoodsQRController *>(this)->viewModel();
    QVariantMap params{{QStringLiteral("goodsid"), model->goodsId}};
    if (model->cyclicQuestId != 0)
        params.insert(QStringLiteral("cyclic_quest_id"), model->cyclicQuestId);
    // Entries of extDotDict overwrite the page's own values on equal keys.
    for (auto it = extDotDict->cbegin(); it != extDotDict->cend(); ++it)
        params.insert(it.key(), it.value());
    // Only the two tab events lose "counttype"; with {"counttype": 1}, "savepicture" still carries
    // it and "codeposter" does not.
    if (elementId == QLatin1String("smallprogram") || elementId == QLatin1String("codeposter"))
        params.remove(QStringLiteral("counttype"));
    return params;
}

void ECMoreGoodsQRController::collectionOperationDat(const QString &elementId)
{
    const std::optional<QVariantMap> params = eventParams(elementId);
    if (params)
        ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(QStringLiteral("goodspostershare"), elementId,
                                                                         params);
}

// A tab counts as valid by its code, not by its poster address: an empty xcxQrCode with a filled
// h5QrCode passes (false, true).
void ECMoreGoodsQRController::showValidTabs()
{
    // Without either code no tab is selected and no poster is loaded.
    const bool mini = !viewModel()->markModel.xcxQrCode.isEmpty();
    const bool web = !viewModel()->markModel.h5QrCode.isEmpty();
    if (mini || web)
        showTypeWithValidWACode(mini, web);
}

#include "moc_ECMoreGoodsQRController.cpp"
