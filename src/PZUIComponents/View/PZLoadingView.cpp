#include "PZLoadingView.h"

#include "QNDispatch.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {
bool g_showing = false;
} // namespace

PZLoadingView::PZLoadingView(QWidget *host, const QString &message)
    : QWidget(host)
{
    setObjectName(QStringLiteral("PZLoadingView"));
    m_box = new QWidget(this);
    m_box->setObjectName(QStringLiteral("PZLoadingBox"));
    m_box->setAttribute(Qt::WA_StyledBackground);
    m_box->setStyleSheet(QStringLiteral("#PZLoadingBox { background: rgba(0, 0, 0, 0.75); border-radius: 8px; }"));
    auto *layout = new QVBoxLayout(m_box);
    layout->setContentsMargins(20, 16, 20, 16);
    auto *busy = new QProgressBar(m_box);
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedSize(56, 6);
    layout->addWidget(busy, 0, Qt::AlignHCenter);
    m_label = new QLabel(message, m_box);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setStyleSheet(QStringLiteral("color: white; font-size: 14px; background: transparent;"));
    m_label->setVisible(!message.isEmpty());
    layout->addWidget(m_label);
    host->installEventFilter(this);
    setGeometry(host->rect());
    placeBox();
}

QString PZLoadingView::message() const { return m_label->text(); }

void PZLoadingView::placeBox()
{
    m_box->adjustSize();
    m_box->move((width() - m_box->width()) / 2, (height() - m_box->height()) / 2);
}

bool PZLoadingView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        placeBox();
    }
    return false;
}

void PZLoadingView::mousePressEvent(QMouseEvent *event) { event->accept(); }

void PZLoadingView::mouseReleaseEvent(QMouseEvent *event) { event->accept(); }

void PZLoadingView::showLoadingWithMessage(QWidget *view, const QString &message)
{
    if (!view)
        return;
    QPointer<QWidget> host(view);
    QNDispatch::async(view, [host, message] {
        if (!host || g_showing)
            return;
        g_showing = true;
        auto *loading = new PZLoadingView(host, message);
        // A view destroyed under its indicator must not leave the app thinking one shows.
        connect(loading, &QObject::destroyed, [] { g_showing = false; });
        loading->show();
        loading->raise();
    });
}

void PZLoadingView::showLoading(QWidget *view) { showLoadingWithMessage(view, QString()); }

void PZLoadingView::hideLoading(QWidget *view)
{
    QPointer<QWidget> host(view);
    QNDispatch::async(nullptr, [host] {
        if (host) {
            if (PZLoadingView *loading = loadingViewOf(host)) {
                QObject::disconnect(loading, &QObject::destroyed, nullptr, nullptr);
                loading->hide();
                loading->deleteLater();
            }
        }
        g_showing = false;
    });
}

bool PZLoadingView::isShowing() { return g_showing; }

PZLoadingView *PZLoadingView::loadingViewOf(QWidget *view)
{
    if (!view)
        return nullptr;
    const auto children = view->children();
    for (QObject *child : children) {
        auto *loading = qobject_cast<PZLoadingView *>(child);
        if (loading && !loading->isHidden())
            return loading;
    }
    return nullptr;
}
