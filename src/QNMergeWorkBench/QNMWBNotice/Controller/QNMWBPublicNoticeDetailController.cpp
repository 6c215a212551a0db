#include "QNMWBPublicNoticeDetailController.h"
#include "QNPageOpen.h"

#include <QEvent>
#include <QPointer>
#include "QNHandOffMap.h"

QNMWBPublicNoticeDetailController *QNMWBPublicNoticeDetailController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<QNMWBPublicNoticeDetailController>(from, args, animated);
}

void QNMWBPublicNoticeDetailController::setArgs(const Args &args)
{
    viewModel()->annId = args.annId;
    setTitle(args.title);
}

QNMWBPublicNoticeDetailController::QNMWBPublicNoticeDetailController(QWidget *parent)
    : QNBaseWebViewController(parent)
{
}

QNMWBPublicNoticeDetailController::~QNMWBPublicNoticeDetailController() = default;

QNMWBPublicNoticeDetailViewModel *QNMWBPublicNoticeDetailController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<QNMWBPublicNoticeDetailViewModel>(this);
    return m_viewModel.get();
}

void QNMWBPublicNoticeDetailController::viewDidLoad()
{
    QNBaseWebViewController::viewDidLoad();
    setUp();
}

// The document takes the keyboard only where it is tapped. Reached through the focus chain (a
// focused widget hidden by a page change passes the focus on as a Tab would), the engine would
// focus the first link and draw its focus ring around it, a desktop's mark no phone shows.
void QNMWBPublicNoticeDetailController::keepOutOfTheTabChain(QWidget *widget)
{
    if (!widget)
        return;
    if (widget->focusPolicy() & Qt::TabFocus)
        widget->setFocusPolicy(Qt::ClickFocus);
    for (QWidget *child : widget->findChildren<QWidget *>())
        if (child->focusPolicy() & Qt::TabFocus)
            child->setFocusPolicy(Qt::ClickFocus);
}

bool QNMWBPublicNoticeDetailController::eventFilter(QObject *watched, QEvent *event)
{
    // The engine makes its drawing surface once the document starts to load.
    if (event->type() == QEvent::ChildPolished && watched == webWidget())
        keepOutOfTheTabChain(webWidget());
    return QNBaseWebViewController::eventFilter(watched, event);
}

void QNMWBPublicNoticeDetailController::setUp()
{
    if (QWidget *view = webWidget()) {
        keepOutOfTheTabChain(view);
        view->installEventFilter(this);
    }
    showLoading();
    QPointer<QNMWBPublicNoticeDetailController> self(this);
    viewModel()->requestAnnDetailWithCompleteBlock([self](bool success) {
        if (!self)
            return;
        self->hideLoading();
        if (success)
            self->requestWKWebView();
    });
}

void QNMWBPublicNoticeDetailController::requestWKWebView()
{
    loadUntrustedHTML(viewModel()->HTMLString());
}

QNMWBPublicNoticeDetailController::Args QNMWBPublicNoticeDetailController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("title", args.title);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList QNMWBPublicNoticeDetailController::handOffParameters(const QVariantMap &params)
{
    QStringList taken;
    const Args args = fromVariantMap(params, &taken);
    if (taken.contains(QLatin1String("title")))
        setTitle(args.title);
    taken += QNBaseWebViewController::handOffParameters(params);
    return taken;
}

#include "moc_QNMWBPublicNoticeDetailController.cpp"
