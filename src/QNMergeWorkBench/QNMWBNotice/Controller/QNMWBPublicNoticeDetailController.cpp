#include "QNMWBPublicNoticeDetailController.h"
#include "QNPageOpen.h"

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

void QNMWBPublicNoticeDetailController::setUp()
{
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
