#include "PZLoadingView.h"

#include "PZHudLayout.h"
#include "PZImageView.h"
#include "QNCommonTool.h"
#include "QNDispatch.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIImageView_PZ.h"
#include "UIView_PZ.h"
#include "PZUIComponentsStyle.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QThread>

#include <atomic>

namespace {
std::atomic<bool> g_showing{false};
// The overlay that set the flag last: only its loss (its view destroyed) clears the flag.
// Held as a QObject: the check in its destroyed handler runs after the view part is gone.
QPointer<QObject> g_current;

// A show is queued to the next loop turn; until it runs the view counts as loading, so a second
// tap in the same turn meets the guard and a tap aimed past the indicator is not lost under it.
constexpr char kPendingProperty[] = "pz_loadingPending";
void markPending(QWidget *view, bool pending)
{
    // Only the view's own thread may touch its properties; a call from elsewhere has no pending mark.
    if (view && view->thread() == QThread::currentThread())
        view->setProperty(kPendingProperty, pending ? QVariant(true) : QVariant());
}

QRect loadingPlaced(const QRectF &frame) { return frame.toRect(); }

// The screen-centred box, moved from the key window's coordinates into the view's.
QRectF boxFrameIn(QWidget *host)
{
    const QRectF frame = PZHudLayout::loadingBoxFrame();
    QWidget *window = QNCommonTool::keyWindow();
    if (!window)
        return frame;
    QPointF topLeft;
    if (window == host || window->isAncestorOf(host))
        topLeft = QPointF(host->mapFrom(window, QPoint(0, 0))) + frame.topLeft();
    else
        topLeft = QPointF(host->mapFromGlobal(window->mapToGlobal(QPoint(0, 0)))) + frame.topLeft();
    return QRectF(topLeft, frame.size());
}
} // namespace

PZLoadingView::PZLoadingView(QWidget *host, const QString &message)
    : QWidget(host)
    , m_hasMessage(!message.isNull())
{
    setObjectName(QStringLiteral("PZLoadingView"));
    UIView_PZ::setTag(this, UIView_PZ::LoadingViewTag);
    setGeometry(host->rect());

    m_box = new QWidget(this);
    m_box->setObjectName(QStringLiteral("PZLoadingBox"));
    m_boxFrame = boxFrameIn(host);
    m_box->setGeometry(loadingPlaced(m_boxFrame));
    UIView_PZ::setBackgroundColor(m_box, QBrush(UIColor_PZ::shexA(PZUIComponentsStyle::kLoadingBezelColor, 0.8)));
    UIView_PZ::setCornerRadius(m_box, 4, UIRectCorner::allCorners);

    m_imageView = new PZImageView(m_box);
    m_imageView->setGeometry(loadingPlaced(PZHudLayout::loadingImageFrame(m_hasMessage)));
    UIImageView_PZ::showLoading(m_imageView);

    if (m_hasMessage) {
        m_label = new QLabel(message, m_box);
        m_label->setObjectName(QStringLiteral("PZLoadingLabel"));
        m_label->setTextFormat(Qt::PlainText);
        m_label->setAlignment(Qt::AlignCenter);
        m_label->setFont(UIFont_PZ::barndFont(PZFontSize::size12));
        m_label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        m_label->setGeometry(loadingPlaced(PZHudLayout::loadingLabelFrame(true)));
    }
    host->installEventFilter(this);
}

QString PZLoadingView::message() const { return m_label ? m_label->text() : QString(); }

QRectF PZLoadingView::imageFrame() const { return PZHudLayout::loadingImageFrame(m_hasMessage); }

QRectF PZLoadingView::labelFrame() const { return m_label ? PZHudLayout::loadingLabelFrame(true) : QRectF(); }

bool PZLoadingView::eventFilter(QObject *watched, QEvent *event)
{
    // The overlay keeps covering its view; the box stays where it was placed.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

void PZLoadingView::mousePressEvent(QMouseEvent *event) { event->accept(); }

void PZLoadingView::mouseReleaseEvent(QMouseEvent *event) { event->accept(); }

void PZLoadingView::showLoadingWithMessage(QWidget *view, const QString &message)
{
    // Tested now, set when the overlay is added: two calls in one loop turn both pass.
    if (!view || g_showing.load())
        return;
    QPointer<QWidget> host(view);
    markPending(view, true);
    QNDispatch::async(view, [host, message] {
        if (!host)
            return;
        markPending(host, false);
        auto *loading = new PZLoadingView(host, message);
        g_current = loading;
        // A view destroyed under its indicator must not leave the app thinking one shows.
        connect(loading, &QObject::destroyed, [loading] {
            if (g_current == loading || g_current.isNull())
                g_showing = false;
        });
        g_showing = true;
        loading->show();
        loading->raise();
    });
}

void PZLoadingView::showLoading(QWidget *view) { showLoadingWithMessage(view, QString()); }

void PZLoadingView::hideLoading(QWidget *view)
{
    QPointer<QWidget> host(view);
    QNDispatch::async(nullptr, [host] {
        g_showing = false;
        if (!host)
            return;
        markPending(host, false);
        if (PZLoadingView *loading = loadingViewOf(host)) {
            QObject::disconnect(loading, &QObject::destroyed, nullptr, nullptr);
            loading->setProperty("pz_removed", true);
            loading->hide();
            loading->deleteLater();
        }
    });
}

bool PZLoadingView::isShowing() { return g_showing.load(); }

bool PZLoadingView::isShownOn(QWidget *view)
{
    return view && (view->property(kPendingProperty).toBool() || loadingViewOf(view));
}

PZLoadingView *PZLoadingView::loadingViewOf(QWidget *view)
{
    // A view's own overlay first: a page holding child pages (tabs, an embedded trace) must hide
    // its own indicator, not one a child page is still showing.
    if (view) {
        for (QObject *child : view->children()) {
            auto *loading = qobject_cast<PZLoadingView *>(child);
            if (loading && !loading->property("pz_removed").toBool())
                return loading;
        }
    }
    return qobject_cast<PZLoadingView *>(UIView_PZ::viewWithTag(view, UIView_PZ::LoadingViewTag));
}

#include "moc_PZLoadingView.cpp"
