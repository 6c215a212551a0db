/*
 * Wraps one web surface in the header view of a table that has no rows, so the table supplies only
 * the pull-down refresh and the drag events while the text scrolls inside the surface. Table,
 * content widget and surface are built on first use, in that order, because each is the parent or
 * holder of the next. After viewDidLoad() a queued refresh runs loadReuestData(), which asks the
 * view model and puts the answer's text into the surface. The container has to be set before the
 * view loads, as the goods id is read only then. Drags and wheel turns meet in
 * handScrollToContainer().
 */
#include "ECNRGoodsDetaiMalldetailsController.h"

#include "ECNRGoodsFilesWeb.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNString.h"
#include "QNStyleKit.h"
#include "QNStylePalette.h"
#include "WebEngineService.h"

#include <QEvent>
#include <QSizeF>
#include <QWheelEvent>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECNRGoodsDetaiMalldetailsController::ECNRGoodsDetaiMalldetailsController(QWidget *parent)
    : QNBaseWebViewController(parent)
{
}

ECNRGoodsDetaiMalldetailsController::~ECNRGoodsDetaiMalldetailsController()
{
    // Released in the body, while the object's members and child widgets still exist. reset()
    // empties the pointer before it deletes the surface, so an event filtered during the teardown
    // finds m_webView null and goes straight to the base.
    m_webView.reset();
}

ECNRGoodsDetaiMalldetailViewModel *ECNRGoodsDetaiMalldetailsController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECNRGoodsDetaiMalldetailViewModel>(this);
    return m_viewModel.get();
}

QNTableView *ECNRGoodsDetaiMalldetailsController::refreshScroll()
{
    if (!m_refreshScroll) {
        m_refreshScroll = new QNTableView(QNTableView::Style::Plain, this);
        m_refreshScroll->setDataSource(this);
        m_refreshScroll->setDelegate(this);
        m_refreshScroll->setSeparatorColor(Qt::transparent);
        m_refreshScroll->setTableFooterViewHeight(0);
        // Made without a parent and handed to the table as its header view below. With zero
        // sections, this widget is all the table shows.
        m_content = new QWidget;
        QNStylePalette::setBackground(m_content, QNStyleKit::theme("kAssist_sex"));
        m_topStrip = new QWidget(m_content);
        m_topStrip->setObjectName(QStringLiteral("topStrip"));
        QNStylePalette::setBackground(m_topStrip, QNStyleKit::theme("kAssist_sex"));
        m_refreshScroll->setTableHeaderView(m_content);
        m_refreshScroll->viewport()->installEventFilter(this);
    }
    return m_refreshScroll;
}

platform::WebSurface *ECNRGoodsDetaiMalldetailsController::pageWebView()
{
    if (m_webView)
        return m_webView.get();
    // Creates m_content, which the surface needs as its parent and which is null until the table
    // has been built.
    refreshScroll();
    platform::WebSurface::Hooks hooks;
    // The hooks are kept by the surface and called later, so they hold a guarded pointer and do
    // nothing once the page is gone.
    QPointer<ECNRGoodsDetaiMalldetailsController> self(this);
    // Progress can be reported before the bar exists, since the bar is made after the surface;
    // hence the null test. The width is multiplied before the integer division: 400 wide at 25
    // percent gives 100. At 100 percent the bar is hidden.
    hooks.loadProgress = [self](int percent) {
        if (!self || !self->m_progressBar)
            return;
        self->m_progressBar->setGeometry(0, 0, self->m_content->width() * percent / 100, kProgressHeight);
        self->m_progressBar->setVisible(percent < 100);
        self->m_progressBar->raise();
    };
    hooks.loadFinished = [self](bool) {
        if (!self)
            return;
        // The success flag is ignored, so failed loads count too. Installing the same filter again
        // on the same input widget only moves it, so repeated loads don't make one wheel turn
        // arrive twice.
        ++self->m_finishedLoads;
        // The engine's input widget, which receives the wheel, exists once a document is up.
        if (self->m_webView)
            if (QWidget *input = self->m_webView->widget()->focusProxy())
                input->installEventFilter(self);
    };
    hooks.contentsSizeChanged = [self](const QSizeF &size) {
        if (self)
            self->m_contentHeight = size.height();
    };
    m_webView = ECNRGoodsFilesWeb::makeSurface(m_content, std::move(hooks));
    // Without a surface no bar is made and m_webView stays null, so the next call tries again;
    // callers have to test the result.
    if (m_webView) {
        m_webView->setBackgroundColor(QNStyleKit::theme("kAssist_sex"));
        m_webView->widget()->installEventFilter(this);
        m_progressBar = new QWidget(m_webView->widget());
        QNStylePalette::setBackground(m_progressBar, QNStyleKit::theme("kMain_one"));
        m_progressBar->hide();
    }
    return m_webView.get();
}

void ECNRGoodsDetaiMalldetailsController::viewDidLoad()
{
    QNBaseWebViewController::viewDidLoad();
    QNStylePalette::setBackground(this, QNStyleKit::theme("kAssist_sex"));
    if (m_pageManage) {
        // Read by property name because the container is known only as a QObject. With no
        // container or no detail page the view model keeps the goods id it has.
        if (QObject *detail = m_pageManage->property("goodDetail").value<QObject *>())
            viewModel()->goodsId = detail->property("goodsId").toLongLong();
    }
    setRefreshHeader();
}

void ECNRGoodsDetaiMalldetailsController::bessicSetting()
{
    // The page's own view replaces the base's: no bridge, no shared process, untrusted text.
    QNTableView *scroll = refreshScroll();
    if (platform::WebSurface *surface = pageWebView())
        surface->widget()->show();
    scroll->show();
    // Comes after the surface is made, so that the surface is placed in the same pass.
    layoutParts();
}

void ECNRGoodsDetaiMalldetailsController::setRefreshHeader()
{
    QPointer<ECNRGoodsDetaiMalldetailsController> self(this);
    auto *header = new QNRefreshHeader([self] {
        if (self)
            self->loadReuestData();
    });
    header->lastUpdatedTimeLabel()->hide();
    refreshScroll()->setRefreshHeader(header);
    // Started once the view is set up, so the first request goes out when the tab first shows.
    QMetaObject::invokeMethod(
        this,
        [self] {
            // The table and header are looked up again because this runs on a later turn of the
            // event loop. With the page as context object, Qt drops the call if the page is
            // destroyed first.
            if (self && self->m_refreshScroll && self->m_refreshScroll->refreshHeader())
                self->m_refreshScroll->refreshHeader()->beginRefreshing();
        },
        Qt::QueuedConnection);
}

void ECNRGoodsDetaiMalldetailsController::loadReuestData()
{
    QPointer<ECNRGoodsDetaiMalldetailsController> self(this);
    const auto endRefresh = [self] {
        if (self && self->m_refreshScroll && self->m_refreshScroll->refreshHeader())
            self->m_refreshScroll->refreshHeader()->endRefreshing();
    };
    viewModel()->queryGoodsDetailSuccessBlock(
        [self, endRefresh](const QJsonValue &) {
            if (!self)
                return;
            // Ends the refresh before the text is examined, so an empty description stops the
            // spinner as well.
            endRefresh();
            // The answer passed to the block is unused; the text comes from the view model.
            const QString description = self->viewModel()->goodsDescription;
            if (QNString::isEmpty(description))
                return; // what was shown stays
            if (platform::WebSurface *surface = self->pageWebView()) {
                ++self->m_loadedDocuments;
                surface->setContent(ECNRGoodsFilesWeb::document(description).toUtf8(), ECNRGoodsFilesWeb::baseUrl());
            }
        },
        [self, endRefresh](const QString &message) {
            if (!self)
                return;
            endRefresh();
            QNSVP::showSVPWithType(2, message, 2, true, nullptr);
        });
}

void ECNRGoodsDetaiMalldetailsController::resizeEvent(QResizeEvent *event)
{
    // Names QNBaseViewController directly, so a resize handler of QNBaseWebViewController is not
    // run; the page places its own views below.
    QNBaseViewController::resizeEvent(event);
    layoutParts();
}

void ECNRGoodsDetaiMalldetailsController::layoutParts()
{
    // A resize can come before the table is made; there is nothing to place then.
    if (!m_refreshScroll)
        return;
    m_refreshScroll->setGeometry(rect());
    const int w = m_refreshScroll->viewport()->width();
    // The header gets exactly the viewport's height, leaving the table nothing of its own to
    // scroll. For a viewport of 300 by 500 the strip takes 0 to 10, the surface starts at 10 with
    // height 490, and the header is 500. Below 10 points the surface's height is held at 0, not
    // negative.
    const int h = qMax(0, m_refreshScroll->viewport()->height());
    m_content->resize(w, h);
    m_topStrip->setGeometry(0, 0, w, kTopGap);
    if (m_webView)
        m_webView->widget()->setGeometry(0, kTopGap, w, qMax(0, h - kTopGap));
    m_refreshScroll->setTableHeaderViewHeight(h);
}

void ECNRGoodsDetaiMalldetailsController::scrollViewWillBeginDragging(QNTableView *)
{
    // Any drag that starts on the table counts as a pull down, whatever its later direction, since
    // -1 is the value for unfolding.
    handScrollToContainer(-1);
}

bool ECNRGoodsDetaiMalldetailsController::eventFilter(QObject *watched, QEvent *event)
{
    // The description scrolls inside its own view: a wheel turn there says which way it goes
    // (down the text folds the head, back up unfolds it).
    if (event->type() == QEvent::Wheel && m_webView
        && (watched == m_webView->widget() || watched == m_webView->widget()->focusProxy())) {
        // One notch down usually gives -120 and is handed on as 1, one notch up as -1; only the
        // sign matters, not the distance. A purely sideways turn has 0 here and is ignored. The
        // event is still passed to the base afterwards.
        const int dy = static_cast<QWheelEvent *>(event)->angleDelta().y();
        if (dy != 0)
            handScrollToContainer(dy < 0 ? 1 : -1);
    }
    return QNBaseWebViewController::eventFilter(watched, event);
}

void ECNRGoodsDetaiMalldetailsController::handScrollToContainer(double offset)
{
    // Found by name at run time, so the container needs an invokable method of this name taking a
    // double. The direct connection runs it before this call returns.
    if (m_pageManage)
        QMetaObject::invokeMethod(m_pageManage, "scrollViewHasScrollOffset", Qt::DirectConnection, Q_ARG(double, offset));
}

ECNRGoodsDetaiMalldetailsController::Args ECNRGoodsDetaiMalldetailsController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("pageManage", args.pageManage);
    // The names that were consumed are reported only if the caller asked for them.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECNRGoodsDetaiMalldetailsController::handOffParameters(const QVariantMap &params)
{
    // Own keys before the base's: the order a by-name open has always set them in.
    QStringList taken = qnHandOffParameters(this, params);
    taken += QNBaseWebViewController::handOffParameters(params);
    return taken;
}

void ECNRGoodsDetaiMalldetailsController::setArgs(const Args &args)
{
    // An absent value leaves the container as it is, whereas a present null pointer clears it.
    if (args.pageManage)
        setPageManage(*args.pageManage);
}

#include "moc_ECNRGoodsDetaiMalldetailsController.cpp"
