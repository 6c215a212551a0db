/*
 * Drives a poster page from one watermark request to the shown picture and the share actions.
 * viewDidLoad() lets the derived page prepare its fields and then sends the request; an answer
 * that passes the shape check fills markModel, builds the poster view and the items, and chooses
 * the tabs by which poster addresses are present. After that markModel and shareNavTabType
 * together decide which address is shared, saved or looked up in the cache. The callbacks hold the
 * page through a QPointer, so an answer that comes after its destruction is dropped.
 */
#include "ECNRSharePosterController.h"

#include "ECGetWateMarkViewModel.h"
#include "ECImageManager.h"
#include "ECNRGoodsShareQRView.h"
#include "QNJumpVCViewModel.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"
#include "QNShareBgView.h"
#include "QNShareManager.h"
#include "QNUrlPolicy.h"
#include "UIImage_QNExtension.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QThread>
#include <QUrl>

ECNRSharePosterController::ECNRSharePosterController(QWidget *parent)
    : QNShareQRController(parent)
{
}

void ECNRSharePosterController::viewDidLoad()
{
    QNShareQRController::viewDidLoad();
    // requestShareInfo() reads requestParams() at once, so a field copied after it would miss the
    // request.
    prepare();
    requestShareInfo();
}

void ECNRSharePosterController::requestShareInfo()
{
    showLoading();
    QPointer<ECNRSharePosterController> page(this);
    ECGetWateMarkViewModel::getWateMarkWithParam(
        requestParams(),
        [page](const QVariantMap &data) {
            if (!page)
                return;
            // The poster's pictures and codes as they came: one with markup in it is no address.
            static const QNModelShape::Needs needs{
                {},
                {},
                {QStringLiteral("xcxWaterMarkUrl"), QStringLiteral("xcxQrCode"), QStringLiteral("h5WaterMarkUrl"),
                 QStringLiteral("h5QrCode"), QStringLiteral("h5Url")}};
            // Checked before anything is stored: a refused answer leaves markModel and m_hasPoster
            // as they were and builds no view.
            if (!QNModelShape::readable<ECWaterMarkModel>(QJsonObject::fromVariantMap(data), needs)) {
                QNSVP::showSVPWithType(2, QStringLiteral("海报数据有误，请稍后重试"), 2, true, nullptr);
                page->hideLoading();
                return;
            }
            page->markModel = QNModelMapper::map<ECWaterMarkModel>(data);
            page->m_hasPoster = true;
            // The view is built before the tabs are chosen, because changeNavTab() does nothing
            // while m_shareQRView is null.
            page->setUpUI();
            page->showTypeWithValidWACode(!page->markModel.xcxWaterMarkUrl.isEmpty(), !page->markModel.h5WaterMarkUrl.isEmpty());
            page->hideLoading();
        },
        [page](const QString &) {
            if (page)
                page->hideLoading();
        });
}

void ECNRSharePosterController::setUpUI()
{
    addContentView();
    addBottomView();
}

void ECNRSharePosterController::addContentView()
{
    // A repeated request replaces the view: the old one is deleted once control is back in the
    // event loop, while the pointer moves to the new one at once.
    if (m_shareQRView)
        m_shareQRView->deleteLater();
    m_shareQRView = ECNRGoodsShareQRView::xibView();
    loadContentView(m_shareQRView);
    m_shareQRView->show();
}

void ECNRSharePosterController::addBottomView()
{
    setShareItemViewUI(shareItems());
    if (shareBGView()) {
        QPointer<ECNRSharePosterController> page(this);
        shareBGView()->shareSelectItemback = [page](const QNShareItemModel &item) {
            if (page)
                page->shareAction(item);
        };
    }
}

void ECNRSharePosterController::changeNavTab(int type)
{
    if (!m_shareQRView)
        return;
    // A type other than 1 and 2 hands the view an empty address, whereas currentPosterUrl() takes
    // every type but 1 as the official account's.
    m_shareQRView->setImageURl(type == 1 ? markModel.xcxWaterMarkUrl : type == 2 ? markModel.h5WaterMarkUrl : QString());
}

QString ECNRSharePosterController::currentPosterUrl() const
{
    return shareNavTabType == 1 ? markModel.xcxWaterMarkUrl : markModel.h5WaterMarkUrl;
}

QString ECNRSharePosterController::currentQrCodeUrl() const
{
    return shareNavTabType == 1 ? markModel.xcxQrCode : markModel.h5QrCode;
}

QImage ECNRSharePosterController::cachedPoster() const
{
    const QString url = currentPosterUrl();
    // The key is the same address changeNavTab() gave the view for tabs 1 and 2.
    return url.isEmpty() ? QImage() : UIImage_QNExtension::qn_getImageFromMemoryForKey(url);
}

bool ECNRSharePosterController::sharePosterPicture(const QNShareItemModel &item, const QImage &thumb,
                                                   const QString &title)
{
    // Nothing acts before the shown tab's poster is on screen, not even the separate QR code.
    const QImage poster = cachedPoster();
    if (poster.isNull())
        return false;
    switch (item.shareType) {
    case 0:
    case 1:
        QNShareManager::sharedQNShareManager().shareImage(poster, thumb, title, QString(), item.shareType);
        break;
    case 3:
        // Passing the poster check does not mean there is a QR code address; with an empty one
        // saveImage() returns at once and the result is still true.
        saveImage(currentQrCodeUrl());
        break;
    case 5:
        saveImage(currentPosterUrl());
        break;
    default:
        break;
    }
    // True even for a type not handled above: type 2 with a loaded poster does nothing here and
    // returns true.
    return true;
}

void ECNRSharePosterController::saveImage(const QString &url)
{
    if (url.isEmpty())
        return;
    // Comes after the empty check, because only the callback below hides the indicator again.
    showLoading();
    QPointer<ECNRSharePosterController> page(this);
    // The image manager fetches through the app's image loader (its scheme and size caps) and the
    // album names the file itself; the manager and the album report the outcome.
    ECImageManager::sharedECImageManager().requestImageWithURL(url, true, [page](const QImage &, uint) {
        // Tests and uses the page only on the GUI thread. A callback on another thread queues this
        // on qApp, so the page cannot be destroyed between the test and the call.
        const auto hide = [page] {
            if (page)
                page->hideLoading();
        };
        if (QThread::currentThread() == qApp->thread())
            hide();
        else
            QMetaObject::invokeMethod(qApp, hide, Qt::QueuedConnection);
    });
}

bool ECNRSharePosterController::isSafeWebAddress(const QString &address)
{
    // Strict parsing refuses malformed text instead of repairing it, and a relative address fails
    // for its empty scheme.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http"))
           && QNUrlPolicy::isHttpsOrLoopbackHttp(url);
}

void ECNRSharePosterController::viewActivity()
{
    // The address comes from the server: without one, or for an insecure one, there is no page to show.
    if (!isSafeWebAddress(markModel.h5Url))
        return;
    // Trimmed again because the check judged a trimmed copy, while markModel keeps the text as it
    // came.
    QNJumpVCViewModel::viewController(this, QStringLiteral("QNBaseWebViewController"),
                                      {{QStringLiteral("webPath"), markModel.h5Url.trimmed()},
                                       {QStringLiteral("title"), QStringLiteral("查看活动")}});
}

void ECNRSharePosterController::addGuiderWid(QVariantMap &params) const
{
    bool ok = false;
    // Text that is empty or not a number leaves ok false, and "0" parses but is dropped too; "57"
    // goes in as the number 57.
    const qint64 wid = store.guideWid.toLongLong(&ok);
    if (ok && wid != 0)
        params.insert(QStringLiteral("guiderWid"), wid);
}

#include "moc_ECNRSharePosterController.cpp"
