/*
 * Shows one file as a title label over a web surface and tells its owner how high the block has to
 * be. viewDidLoad makes the surface through webView(), places it, then hands it the document; the
 * engine's hooks come back as progressChanged, contentSizeChanged and loadFailed. A height is
 * reported once both the completed load and a laid-out size are known, whichever comes first, and
 * a failure before completion gives a single report without one.
 */
#include "ECNRGoodsDetailGoodsfilesSubsController.h"

#include "ECNRGoodsFilesWeb.h"
#include "QNLog.h"
#include "QNStyleKit.h"
#include "QNStylePalette.h"
#include "WebEngineService.h"

#include <QLabel>
#include <QPointer>
#include <QSizeF>

#include <charconv>
#include <cmath>

namespace {
QFont nrFilesTitleFont()
{
    return QNStyleKit::font(QNStyleKit::Family::AppDefault, 15, QNStyleKit::Pixels::Rounded, QNStyleKit::boldWeight(true));
}
} // namespace

ECNRGoodsDetailGoodsfilesSubsController::ECNRGoodsDetailGoodsfilesSubsController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

ECNRGoodsDetailGoodsfilesSubsController::~ECNRGoodsDetailGoodsfilesSubsController()
{
    // No report while the block goes: the page may be the one releasing it.
    loadCallback = nullptr;
    // Qt clears the hooks' QPointer only in its base destructors, so a hook fired by this release
    // still reaches the object; that is why the callback is emptied first.
    m_webView.reset();
}

platform::WebSurface *ECNRGoodsDetailGoodsfilesSubsController::webView()
{
    if (m_webView)
        return m_webView.get();
    platform::WebSurface::Hooks hooks;
    QPointer<ECNRGoodsDetailGoodsfilesSubsController> self(this);
    hooks.loadProgress = [self](int percent) {
        if (self)
            self->progressChanged(percent);
    };
    hooks.contentsSizeChanged = [self](const QSizeF &size) {
        if (self)
            self->contentSizeChanged(size.height());
    };
    hooks.loadFinished = [self](bool ok) {
        if (!self)
            return;
        // Progress 100 and a good finish may both arrive; the second finds m_observingProgress
        // false and does nothing.
        if (ok)
            self->progressChanged(100);
        else
            self->loadFailed();
    };
    hooks.loadFailed = [self](const QString &) {
        if (self)
            self->loadFailed();
    };
    m_webView = ECNRGoodsFilesWeb::makeSurface(this, std::move(hooks));
    if (m_webView) {
        m_webView->setBackgroundColor(Qt::white);
        m_webView->widget()->setFocusPolicy(Qt::NoFocus);
    }
    return m_webView.get();
}

void ECNRGoodsDetailGoodsfilesSubsController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    QNStylePalette::setBackground(this, Qt::white);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(nrFilesTitleFont());
    QNStylePalette::setTextColor(m_titleLabel, Qt::black);
    // Title and content are read only here, so fileModel has to be set before the view loads.
    m_titleLabel->setText(fileModel ? fileModel->title : QString());
    m_titleLabel->show();
    if (platform::WebSurface *surface = webView()) {
        surface->widget()->show();
        // Placing the surface before setContent gives the document its real width for its first
        // layout.
        layoutParts();
        surface->setContent(ECNRGoodsFilesWeb::document(fileModel ? fileModel->content : QString()).toUtf8(),
                            ECNRGoodsFilesWeb::baseUrl());
    } else {
        // This reports from within viewDidLoad, so loadCallback must already be set to hear it.
        loadFailed();
    }
}

void ECNRGoodsDetailGoodsfilesSubsController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutParts();
}

void ECNRGoodsDetailGoodsfilesSubsController::layoutParts()
{
    if (m_titleLabel)
        m_titleLabel->setGeometry(kInset, kTitleTop, qMax(0, width() - 2 * kInset), kTitleHeight);
    if (m_webView) {
        // While the block is still 0 high the document is laid out at its final width and one
        // point of height, so its content height is known before the block grows.
        const int top = kTitleTop + kTitleHeight + kInset;
        // A block 365 high leaves 365 - 50 - 15 = 300 for the content; one still 0 high gives -65,
        // raised to 1.
        m_webView->widget()->setGeometry(kInset, top, qMax(1, width() - 2 * kInset), qMax(1, height() - top - kInset));
    }
}

void ECNRGoodsDetailGoodsfilesSubsController::progressChanged(int percent)
{
    if (!m_observingProgress || percent < 100 || m_failed)
        return;
    // With no size yet (m_contentHeight is -1) nothing is reported here, and the next
    // contentSizeChanged does it because hasLoaded is now set.
    hasLoaded = true;
    m_observingProgress = false;
    // The document may have been laid out before the load was complete: its height is known.
    if (m_contentHeight >= 0)
        showLoadBlock(float(m_contentHeight));
}

void ECNRGoodsDetailGoodsfilesSubsController::contentSizeChanged(double height)
{
    // Two decimals with a point whatever the user's locale (printf would write a decimal comma).
    char digits[48];
    const auto written = std::to_chars(digits, digits + sizeof digits, std::isfinite(height) ? height : 0.0,
                                       std::chars_format::fixed, 2);
    QNLog(QStringLiteral("keyPath-height:") + QString::fromLatin1(digits, int(written.ptr - digits)));
    // Kept even before the load completes, so progressChanged can report a size that came early.
    m_contentHeight = height;
    if (hasLoaded)
        showLoadBlock(float(height));
}

void ECNRGoodsDetailGoodsfilesSubsController::showLoadBlock(float contentHeight)
{
    // A content height of 300 makes a block of 365.
    conHeight = contentHeight + kChrome;
    const bool before = hasShowBlock;
    if (loadCallback)
        loadCallback(true, conHeight, this, before);
    hasShowBlock = true;
}

void ECNRGoodsDetailGoodsfilesSubsController::loadFailed()
{
    // Once a load has completed, a later failure is ignored and the reported height stands;
    // m_failed stops a second failure report.
    if (hasLoaded || m_failed)
        return;
    m_failed = true;
    m_observingProgress = false;
    const bool before = hasShowBlock;
    if (loadCallback)
        loadCallback(false, 0, this, before);
    hasShowBlock = true;
}

#include "moc_ECNRGoodsDetailGoodsfilesSubsController.cpp"
