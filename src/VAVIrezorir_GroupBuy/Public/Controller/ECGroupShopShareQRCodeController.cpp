/*
 * Shows one of a store's two code pictures and lets the user save it or send it on. All the data
 * comes in with the args, so there is no answer to wait for: viewDidLoad builds the card and the
 * share panel, and showEvent then selects the tab. changeNavTab keeps the tab number in the view
 * model, and shownCodeUrl reads it back so that sharing and saving use the address of the tab on
 * show.
 */
#include "ECGroupShopShareQRCodeController.h"

#include "ECGroupBuyActivityShareView.h"
#include "ECImageManager.h"
#include "PZImageView.h"
#include "QNPageOpen.h"
#include "QNShareBgView.h"
#include "QNShareManager.h"
#include "UIImageView_QNExtension.h"
#include "UIImage_QNExtension.h"

#include <QDebug>
#include <QPointer>

ECGroupShopShareQRCodeController::ECGroupShopShareQRCodeController(QWidget *parent) : QNShareQRController(parent) {}

ECGroupShopShareQRCodeController::~ECGroupShopShareQRCodeController() = default;

ECGroupShopShareQRCodeController *ECGroupShopShareQRCodeController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECGroupShopShareQRCodeController>(from, args, animated);
}

ECGroupBuyShareQRCodeViewModel *ECGroupShopShareQRCodeController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGroupBuyShareQRCodeViewModel>(this);
    return m_viewModel.get();
}

void ECGroupShopShareQRCodeController::viewDidLoad()
{
    QNShareQRController::viewDidLoad();
    // This copy is for the view model; the code addresses used on this page are read from m_args.
    viewModel()->shareInfo = m_args.shareInfo;
    setUpUI();
}

void ECGroupShopShareQRCodeController::setUpUI()
{
    addContentView();
    addBottomView();
}

void ECGroupShopShareQRCodeController::addContentView()
{
    // changeNavTab tests this pointer, so until it is set a tab change only records its number and
    // loads no picture.
    m_shareQRCodeView = ECGroupBuyActivityShareView::loadView();
    loadContentView(m_shareQRCodeView);
    m_shareQRCodeView->show();
}

void ECGroupShopShareQRCodeController::addBottomView()
{
    setShareItemViewUI(filterShareItemsList(ECGroupBuyShareQRCodeViewModel::shareItems(true)));
    QPointer<ECGroupShopShareQRCodeController> self(this);
    shareBGView()->shareSelectItemback = [self](const QNShareItemModel &item) {
        if (self)
            self->shareAction(item);
    };
}

void ECGroupShopShareQRCodeController::showEvent(QShowEvent *event)
{
    QNShareQRController::showEvent(event);
    showType(int(m_args.shareSelectNavTabType));
    // Two tabs need both codes to be valid: with isValidQrCode true and isValidWACode false the
    // single title is shown.
    if (!(m_args.shareInfo.isValidQrCode && m_args.shareInfo.isValidWACode))
        showTitlelabel();
}

void ECGroupShopShareQRCodeController::changeNavTab(int type)
{
    qDebug().noquote() << QStringLiteral("changeNavTab = %1").arg(type);
    viewModel()->tabType = type;
    if (m_shareQRCodeView)
        UIImageView_QNExtension::qn_setImageWithURLString(m_shareQRCodeView->imageView(),
                                                          type == 1 ? m_args.shareInfo.waCodeUrl : m_args.shareInfo.qrCodeUrl);
}

// Uses the same test as changeNavTab, 1 for the mini-program code and anything else for the QR
// code; a change to one must be made in both.
QString ECGroupShopShareQRCodeController::shownCodeUrl() const
{
    return m_viewModel && m_viewModel->tabType == 1 ? m_args.shareInfo.waCodeUrl : m_args.shareInfo.qrCodeUrl;
}

void ECGroupShopShareQRCodeController::shareAction(const QNShareItemModel &item)
{
    const QString url = shownCodeUrl();
    switch (item.shareType) {
    case 0:
    case 1: {
        // Only a code already on show can be sent.
        const QImage code = UIImage_QNExtension::qn_getImageFromMemoryForKey(url);
        // Nothing is sent while the code is missing from the memory cache. The store's share title
        // goes along with the picture.
        if (!code.isNull())
            QNShareManager::sharedQNShareManager().shareImage(code, QImage(), m_args.shareInfo.shareTitle, QString(),
                                                              item.shareType);
        break;
    }
    case ECGroupBuyShareQRCodeViewModel::kSave:
        saveImage(url);
        break;
    default:
        break;
    }
}

void ECGroupShopShareQRCodeController::saveImage(const QString &url)
{
    showLoading();
    QPointer<ECGroupShopShareQRCodeController> self(this);
    // The answer may come after the page has closed; the QPointer is null by then and the callback
    // does nothing.
    ECImageManager::sharedECImageManager().requestImageWithURL(url, true, [self](const QImage &, uint) {
        if (self)
            self->hideLoading();
    });
}

#include "moc_ECGroupShopShareQRCodeController.cpp"
