/*
 * Keeps the refresh state of a table's header and footer and shows it as text, plus an optional
 * arrow and spinner on the header. State changes go through setState(), which rewrites the label
 * and emits stateChanged() only on a real change; the table answers that signal by recomputing its
 * scroll range and layout. The action runs inside beginRefreshing(), and the control stays in
 * Refreshing until an end method is called.
 */
#include "QNRefreshControl.h"

#include "QNActivityIndicatorView.h"
#include "QNBaseStyle.h"

#include <QLabel>
#include <QPixmap>
#include <QTransform>
#include <QVBoxLayout>

namespace {
QLabel *addLabel(QWidget *parent, QVBoxLayout *layout, const char *name)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    return label;
}
} // namespace

QNRefreshHeader::QNRefreshHeader(std::function<void()> refreshingAction, QWidget *parent)
    : QWidget(parent)
    , m_action(std::move(refreshingAction))
{
    // The table reserves this same height, 54, above its rows while refreshing, and uses it as the
    // pull distance that triggers a refresh.
    setFixedHeight(QNBaseStyle::kRefreshHeaderHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    m_stateLabel = addLabel(this, layout, "stateLabel");
    m_lastUpdatedTimeLabel = addLabel(this, layout, "lastUpdatedTimeLabel");
    setState(State::Idle);
}

void QNRefreshHeader::beginRefreshing()
{
    if (m_state == State::Refreshing || m_refreshHidden)
        return;
    // The state goes first: an action that finishes at once and calls endRefreshing() leaves the
    // header Idle, whereas the reverse order would leave it stuck in Refreshing.
    setState(State::Refreshing);
    if (m_action)
        m_action();
}

void QNRefreshHeader::endRefreshing()
{
    if (m_state != State::Idle)
        setState(State::Idle);
}

void QNRefreshHeader::setPulling(bool pastThreshold)
{
    // The table calls this at the end of a drag too, so without the guard a drag during a refresh
    // would reset the header to Idle.
    if (m_state == State::Refreshing)
        return;
    setState(pastThreshold ? State::Pulling : State::Idle);
}

void QNRefreshHeader::setRefreshHidden(bool hidden)
{
    m_refreshHidden = hidden;
    // Emitted although the state is the same, because the table lays out again and shows or hides
    // the header on this signal.
    Q_EMIT stateChanged();
}

void QNRefreshHeader::setState(State state)
{
    // The constructor's call with Idle changes nothing, so it sets the text without emitting.
    const bool changed = m_state != state;
    m_state = state;
    switch (state) {
    case State::Idle: m_stateLabel->setText(tr("下拉可以刷新")); break;
    case State::Pulling: m_stateLabel->setText(tr("松开立即刷新")); break;
    case State::Refreshing: m_stateLabel->setText(tr("正在刷新数据中...")); break;
    }
    showStateMarks();
    if (changed)
        Q_EMIT stateChanged();
}

void QNRefreshHeader::setArrowImage(const QImage &image)
{
    m_arrowImage = image;
    if (!m_arrowView) {
        m_arrowView = new QLabel(this);
        m_arrowView->setObjectName(QStringLiteral("arrowView"));
        m_arrowView->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_arrowView->clear(); // drawn again below, in the state's direction
    showStateMarks();
}

void QNRefreshHeader::setLoadingColor(const QColor &color)
{
    if (!m_loadingView) {
        m_loadingView = new QNActivityIndicatorView(this);
        m_loadingView->setObjectName(QStringLiteral("loadingView"));
    }
    m_loadingView->setColor(color);
    showStateMarks();
}

void QNRefreshHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    showStateMarks();
}

void QNRefreshHeader::showStateMarks()
{
    const bool refreshing = m_state == State::Refreshing;
    if (m_arrowView) {
        const bool turned = m_state == State::Pulling;
        // The image is rebuilt only when its direction flips or the pixmap was cleared; a plain
        // resize just recentres it. In a header 375 wide, an arrow 15 wide lands at x = 180.
        if (turned != m_arrowTurned || m_arrowView->pixmap().isNull()) {
            m_arrowTurned = turned;
            const QImage shown = turned ? m_arrowImage.transformed(QTransform().rotate(180)) : m_arrowImage;
            m_arrowView->setPixmap(QPixmap::fromImage(shown));
            m_arrowView->resize(m_arrowView->sizeHint());
        }
        m_arrowView->move((width() - m_arrowView->width()) / 2, (height() - m_arrowView->height()) / 2);
        m_arrowView->setVisible(!refreshing);
    }
    if (m_loadingView) {
        if (refreshing)
            m_loadingView->startAnimating();
        else
            m_loadingView->stopAnimating();
    }
}

QNRefreshFooter::QNRefreshFooter(std::function<void()> refreshingAction, QWidget *parent)
    : QWidget(parent)
    , m_action(std::move(refreshingAction))
{
    setFixedHeight(QNBaseStyle::kRefreshFooterHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_stateLabel = addLabel(this, layout, "stateLabel");
    setState(State::Idle);
}

void QNRefreshFooter::beginRefreshing()
{
    // NoMoreData blocks loading as well, until resetNoMoreData() or endRefreshing() brings back
    // Idle.
    if (m_state != State::Idle || m_refreshHidden)
        return;
    setState(State::Refreshing);
    if (m_action)
        m_action();
}

void QNRefreshFooter::endRefreshing() { setState(State::Idle); }
void QNRefreshFooter::endRefreshingWithNoMoreData() { setState(State::NoMoreData); }

void QNRefreshFooter::resetNoMoreData()
{
    // A load still running is left alone; only the end-of-list state is lifted.
    if (m_state == State::NoMoreData)
        setState(State::Idle);
}

void QNRefreshFooter::setRefreshHidden(bool hidden)
{
    m_refreshHidden = hidden;
    Q_EMIT stateChanged();
}

void QNRefreshFooter::setState(State state)
{
    const bool changed = m_state != state;
    m_state = state;
    switch (state) {
    case State::Idle: m_stateLabel->setText(tr("上拉可以加载更多")); break;
    case State::Refreshing: m_stateLabel->setText(tr("正在加载更多的数据...")); break;
    case State::NoMoreData: m_stateLabel->setText(tr("已经全部加载完毕")); break;
    }
    if (changed)
        Q_EMIT stateChanged();
}

#include "moc_QNRefreshControl.cpp"
