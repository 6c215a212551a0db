#include "ECWorkBenchMineTaskView.h"

#include "PZAnimationClock.h"
#include <QPropertyAnimation>

#include "ECGuideWorkBenchStyle.h"
#include "ECWorkBenchMineTaskItem.h"
#include "ECWorkBenchMoreView.h"
#include "QNScreen.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPalette>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

namespace {
constexpr int kMineTaskTileWidth = 215;
// Tile width plus a gap of 10.
constexpr int kMineTaskTileStep = 225;
constexpr int kMineTaskTileHeight = 110;
constexpr int kMineTaskMoreWidth = 45;
constexpr double kMineTaskTrackWidth = 45;
constexpr int kMineTaskTrackHeight = 3;
constexpr double kMineTaskSliderSeconds = 0.35;
} // namespace

ECWorkBenchMineTaskView::ECWorkBenchMineTaskView(QWidget *parent) : QWidget(parent)
{
    using namespace ECGuideWorkBenchStyle;
    const int screenWidth = int(QNScreen::mainScreenWidth());
    m_contentScrollView = new QScrollArea(this);
    m_contentScrollView->setFrameShape(QFrame::NoFrame);
    // The hidden bar still holds the strip's range and value, which the slider is computed from.
    m_contentScrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_contentScrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content must keep the width reloadScrollView gives it; a resizable widget would be
    // fitted to the viewport and leave nothing to scroll.
    m_contentScrollView->setWidgetResizable(false);
    m_contentScrollView->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    m_content = new QWidget;
    m_contentScrollView->setWidget(m_content);
    // The card's own colour behind the pages: an unpainted viewport shows stale pixels.
    QPalette cardPalette = m_contentScrollView->viewport()->palette();
    cardPalette.setColor(QPalette::Window, hex(kCardBackground));
    m_contentScrollView->viewport()->setPalette(cardPalette);
    m_contentScrollView->viewport()->setAutoFillBackground(true);
    m_content->setPalette(cardPalette);
    m_content->setAutoFillBackground(true);
    m_contentScrollView->setGeometry(0, 0, screenWidth, kMineTaskTileHeight);
    // An ignored wheel climbs from the viewport to the scroll area, so both need the filter or the
    // area would still take it.
    m_contentScrollView->installEventFilter(this);
    m_contentScrollView->viewport()->installEventFilter(this);
    connect(m_contentScrollView->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &ECWorkBenchMineTaskView::scrollViewDidScroll);

    m_slideBackView = new QWidget(this);
    m_slideBackView->setAttribute(Qt::WA_StyledBackground);
    m_slideBackView->setStyleSheet(QStringLiteral("background: %1; border-radius: 1.5px;").arg(css(kSliderTrack)));
    // On a 375-wide screen the track starts at (375 - 45) / 2 = 165. The slider is its child, so
    // slider positions count from the track's left end.
    m_slideBackView->setGeometry(int((screenWidth - kMineTaskTrackWidth) / 2), kMineTaskTileHeight + 10,
                                 int(kMineTaskTrackWidth), kMineTaskTrackHeight);
    m_sliderView = new QWidget(m_slideBackView);
    m_sliderView->setAttribute(Qt::WA_StyledBackground);
    m_sliderView->setStyleSheet(QStringLiteral("background: %1; border-radius: 1.5px;").arg(css(kSlider)));
    m_sliderView->setGeometry(0, 0, 0, kMineTaskTrackHeight);

    m_moreDataView = new ECWorkBenchMoreView(m_content);
    m_moreDataView->installEventFilter(this);
    m_moreDataView->hide();
}

QList<ECWorkBenchMineTaskItem *> ECWorkBenchMineTaskView::items() const
{
    // Reads the tiles from the content's children, so there is no second list to keep in step when
    // tiles are deleted.
    return m_content->findChildren<ECWorkBenchMineTaskItem *>(QString(), Qt::FindDirectChildrenOnly);
}

void ECWorkBenchMineTaskView::setCyclicQuestList(const QList<ECGuideWorkBenchCyclicQuestInfoModel> &list)
{
    m_cyclicQuestList = list;
    if (!list.isEmpty())
        reloadScrollView();
}

void ECWorkBenchMineTaskView::reloadScrollView()
{
    // items() returns a list of its own, so deleting a tile, which removes it from the content's
    // children, does not disturb the loop.
    for (ECWorkBenchMineTaskItem *tile : items())
        delete tile;
    const int n = int(m_cyclicQuestList.size());
    QPointer<ECWorkBenchMineTaskView> self(this);
    for (int i = 0; i < n; ++i) {
        auto *tile = new ECWorkBenchMineTaskItem(QRect(i * kMineTaskTileStep + 10, 0, kMineTaskTileWidth,
                                                       kMineTaskTileHeight),
                                                 m_content);
        tile->setInfoModel(m_cyclicQuestList.at(i));
        tile->setTodoTheTaskActionBlock([self](const ECGuideWorkBenchCyclicQuestInfoModel &task) {
            if (self)
                self->todoTaskClick(task);
        });
        tile->show();
    }
    // With three tasks the tiles start at 10, 235 and 460, this one at 3 * 225 + 10 = 685, and the
    // content is 745 wide, which leaves 15 after it.
    m_moreDataView->setGeometry(n * kMineTaskTileStep + 10, 0, kMineTaskMoreWidth, kMineTaskTileHeight);
    m_moreDataView->show();
    m_moreDataView->raise();
    m_content->resize(n * kMineTaskTileStep + 70, kMineTaskTileHeight);
    m_sliderView->setGeometry(0, 0, int(sliderWidth(n) + 0.5), kMineTaskTrackHeight);
    // The bar reports changed values, but a new task count or content width moves the slider even
    // when the value stays the same, hence the direct call.
    scrollViewDidScroll();
}

double ECWorkBenchMineTaskView::sliderWidth(int taskCount)
{
    // Without tasks there is nothing to divide the track by: the slider fills it.
    return taskCount > 0 ? kMineTaskTrackWidth / taskCount : kMineTaskTrackWidth;
}

double ECWorkBenchMineTaskView::sliderOffset(double offsetX, int taskCount, double contentWidth, double viewWidth)
{
    const double span = contentWidth - viewWidth;
    // One task makes the content 295 wide; in a 375-wide view the span is negative, so there is
    // nothing to scroll. The test also keeps the division below from a zero span.
    if (taskCount <= 0 || span <= 0)
        return 0;
    // Maps the scroll range onto the track's free part. Four tasks in a 375-wide view: span 970 -
    // 375 = 595, free part 45 - 11.25 = 33.75, so an offset of 119 gives 6.75, drawn at 7.
    return offsetX * (kMineTaskTrackWidth - sliderWidth(taskCount)) / span;
}

void ECWorkBenchMineTaskView::scrollViewDidScroll()
{
    const int n = int(m_cyclicQuestList.size());
    const double offset = sliderOffset(m_contentScrollView->horizontalScrollBar()->value(), n, m_content->width(),
                                       m_contentScrollView->width());
    // The slider glides to its place as the strip moves (0.35 s); a newer scroll takes over from
    // where it has got to.
    const QPoint target(int(offset + 0.5), 0);
    if (!m_sliderAnimation) {
        m_sliderAnimation = new QPropertyAnimation(m_sliderView, "pos", this);
        m_sliderAnimation->setEasingCurve(PZAnimationClock::easeInOut());
    }
    m_sliderAnimation->stop();
    const int ms = PZAnimationClock::milliseconds(kMineTaskSliderSeconds);
    // With no time to animate or no way to go, the slider is placed at once; the animation was
    // stopped first so that it cannot pull the slider away again.
    if (ms <= 0 || m_sliderView->pos() == target) {
        m_sliderView->move(target);
        return;
    }
    m_sliderAnimation->setDuration(ms);
    m_sliderAnimation->setStartValue(m_sliderView->pos());
    m_sliderAnimation->setEndValue(target);
    m_sliderAnimation->start();
}

void ECWorkBenchMineTaskView::moreDataAction()
{
    if (m_todoTaskActionBlock)
        m_todoTaskActionBlock(std::nullopt, true);
}

void ECWorkBenchMineTaskView::todoTaskClick(const ECGuideWorkBenchCyclicQuestInfoModel &task)
{
    if (m_todoTaskActionBlock)
        m_todoTaskActionBlock(task, false);
}

bool ECWorkBenchMineTaskView::eventFilter(QObject *watched, QEvent *event)
{
    // The strip scrolls sideways only: an up-or-down wheel goes on to the page's table.
    if ((watched == m_contentScrollView || watched == m_contentScrollView->viewport())
        && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        // The larger component decides: a wheel of x 40, y 120 counts as vertical, a tie stays
        // with the strip. Returning true keeps the strip from scrolling, while ignore() lets Qt
        // offer the event to the parent.
        if (qAbs(wheel->angleDelta().y()) > qAbs(wheel->angleDelta().x())) {
            wheel->ignore();
            return true;
        }
    }
    // The "更多" tile has no tap of its own: the strip gives it one.
    if (watched == m_moreDataView && event->type() == QEvent::MouseButtonPress)
        return true;
    // Swallowing the press above makes this tile the mouse grabber, so the release arrives here
    // even when the pointer has left it; the rect test then drops the tap.
    if (watched == m_moreDataView && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && m_moreDataView->rect().contains(mouse->position().toPoint()))
            moreDataAction();
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_ECWorkBenchMineTaskView.cpp"
