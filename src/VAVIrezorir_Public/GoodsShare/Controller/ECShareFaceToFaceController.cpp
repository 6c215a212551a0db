/*
 * Fetches the watermark data when the page loads and shows either the code view or the error view,
 * depending on whether the answer held a usable code. A successful answer goes into markModel, the
 * content is rebuilt from it, and only then are the tabs offered. changeNavTab later reads the
 * chosen tab's address from markModel. The error view's retry runs the same request again.
 */
#include "ECShareFaceToFaceController.h"

#include "ECFaceToFaceQRCodeView.h"
#include "ECGetWateMarkViewModel.h"
#include "ECGoodsSharePosterErrorView.h"
#include "QNModelMapper.h"
#include "QNString.h"
#include "UIImageView_QNExtension.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECShareFaceToFaceController::ECShareFaceToFaceController(QWidget *parent)
    : QNShareQRController(parent)
{
}

void ECShareFaceToFaceController::viewDidLoad()
{
    QNShareQRController::viewDidLoad();
    requestShareInfo();
}

ECGoodsSharePosterErrorView *ECShareFaceToFaceController::errorView()
{
    // Built on first use and then reused, so hiding it keeps the retry action attached.
    if (!m_errorView) {
        m_errorView = ECGoodsSharePosterErrorView::xibView();
        QPointer<ECShareFaceToFaceController> page(this);
        m_errorView->rereloadAction = [page] {
            if (page)
                page->requestShareInfo();
        };
    }
    return m_errorView;
}

void ECShareFaceToFaceController::requestShareInfo()
{
    showLoading();
    QPointer<ECShareFaceToFaceController> page(this);
    ECGetWateMarkViewModel::getWateMarkWithParam(
        requestParam,
        [page](const QVariantMap &data) {
            if (!page)
                return;
            page->markModel = QNModelMapper::map<ECWaterMarkModel>(data);
            // The order matters: changeNavTab writes into m_shareQRView and does nothing without
            // one, so the view must exist before a tab is selected.
            page->setUpUI();
            page->showValidTabs();
            page->hideLoading();
        },
        [page](const QString &) {
            if (!page)
                return;
            page->hideLoading();
            // A failure leaves markModel untouched. On a first request both codes are therefore
            // still empty, and addContentView picks the error view.
            page->setUpUI();
        });
}

void ECShareFaceToFaceController::setUpUI()
{
    addContentView();
    setShareItemViewUI({});
}

void ECShareFaceToFaceController::addContentView()
{
    if (m_errorView)
        m_errorView->hide();
    // A null-like address ("null", "(null)") is no code either: nothing could be loaded.
    if (QNString::isEmpty(markModel.h5QrCode) && QNString::isEmpty(markModel.xcxQrCode)) {
        loadContentView(errorView());
        errorView()->show();
        return;
    }
    // A fresh view is made for each answer with a code; the old one is deleted once control is
    // back in the event loop.
    if (m_shareQRView)
        m_shareQRView->deleteLater();
    m_shareQRView = ECFaceToFaceQRCodeView::xibView();
    loadContentView(m_shareQRView);
    m_shareQRView->show();
}

void ECShareFaceToFaceController::changeNavTab(int type)
{
    // Type 1 reads the mini-program code and type 2 the web code; any other number gives an empty
    // address.
    const QString url = type == 1 ? markModel.xcxQrCode : type == 2 ? markModel.h5QrCode : QString();
    if (m_shareQRView)
        UIImageView_QNExtension::qn_setImageWithURLString(m_shareQRView->qrCodeImg(), url,
                                                          UIImageView_QNExtension::defaultPlaceholder());
}

void ECShareFaceToFaceController::showValidTabs()
{
    // Without either code there is nothing to select: the error view stands alone.
    const bool mini = !markModel.xcxQrCode.isEmpty();
    const bool web = !markModel.h5QrCode.isEmpty();
    if (mini || web)
        showTypeWithValidWACode(mini, web);
}

ECShareFaceToFaceController::Args ECShareFaceToFaceController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("requestParam", args.requestParam);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECShareFaceToFaceController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECShareFaceToFaceController::setArgs(const Args &args)
{
    // An absent value keeps the current requestParam, while a present but empty map replaces it.
    if (args.requestParam)
        requestParam = *args.requestParam;
}

#include "moc_ECShareFaceToFaceController.cpp"
