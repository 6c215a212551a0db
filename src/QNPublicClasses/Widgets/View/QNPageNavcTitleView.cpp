/*
 * Lays out the tabs, their badges and the sliding line, and reports each switch to the owner.
 * Setting the items discards the old widgets, builds one button with a badge per item and then
 * selects the first through menuSwitch, the same path a tap takes. Button i, badge i and item i
 * belong together, and the button's tag carries the index back to the callback. Separately, the
 * row restores its own frame whenever something moves or resizes it.
 */
#include "QNPageNavcTitleView.h"

#include "PZAnimationClock.h"
#include "QNScreen.h"
#include "QNWidgetControlsStyle.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QtMath>

#include <cmath>

namespace {
namespace ControlsStyle = QNWidgetControlsStyle;

// Tab i carries tag 100 + i; menuSwitch subtracts the base again, so tag 102 is reported as index
// 2.
constexpr int kTitleRowTagBase = 100;

void titleRowSetTitleLook(QPushButton *button, bool selected)
{
    button->setFont(ControlsStyle::systemFont(ControlsStyle::kTitleFontSize, selected));
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, selected ? ControlsStyle::titleSelectedColor() : QColor(Qt::black));
    button->setPalette(palette);
}
} // namespace

QNPageNavcTitleView::QNPageNavcTitleView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QNPageNavcTitleView"));
    keepFrame();
}

QNPageNavcTitleView::~QNPageNavcTitleView() = default;

void QNPageNavcTitleView::setTitleViewType(qint64 type)
{
    // Only the row's frame follows a change of type. The tab widths are worked out in prepareUI,
    // which is why the type has to be set before the items.
    m_titleViewType = type;
    keepFrame();
}

QRect QNPageNavcTitleView::rowFrame() const
{
    // The row sits in the bar's title slot, which the bar itself places, so it starts at x 0.
    const double width = m_titleViewType == 0 ? QNScreen::mainScreenWidth() - 108 : ControlsStyle::kCompactTitleRowWidth;
    return QRect(0, 0, qRound(width), qRound(ControlsStyle::kTitleRowHeight));
}

void QNPageNavcTitleView::setFrame(const QRect &) { keepFrame(); }

void QNPageNavcTitleView::keepFrame()
{
    if (m_keepingFrame)
        return;
    // setGeometry can deliver move and resize events before it returns, and their handlers call
    // back into this method. The flag stops that recursion.
    m_keepingFrame = true;
    if (geometry() != rowFrame())
        setGeometry(rowFrame());
    m_keepingFrame = false;
}

void QNPageNavcTitleView::moveEvent(QMoveEvent *event)
{
    // A parent that places the row elsewhere is answered by moving it straight back.
    QWidget::moveEvent(event);
    keepFrame();
}

void QNPageNavcTitleView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    keepFrame();
}

void QNPageNavcTitleView::setTitleItems(const Items &items)
{
    // One set of items for the row's life: a second set replaces the first rather than
    // piling a second row of buttons over it.
    qDeleteAll(m_titleBtns);
    m_titleBtns.clear();
    // The badges are children of the buttons and were deleted with them, so only the list is
    // cleared. The selected button is gone as well, and menuSwitch would restyle it if the pointer
    // were kept.
    m_badges.clear();
    m_selectedBtn = nullptr;
    delete m_indicatorLine;
    m_indicatorLine = nullptr;

    m_titleItems = items;
    prepareUI();
    // This calls switchBlock with index 0 before the setter returns, so the owner must set the
    // callback first if it wants to hear of the initial selection.
    if (!m_titleBtns.isEmpty())
        menuSwitch(m_titleBtns.first());
}

QRectF QNPageNavcTitleView::titleLabelRect(const QPushButton *button) const
{
    // Where the button draws its title: centred, one line in the button's font.
    const QFontMetricsF metrics(button->font());
    const double width = metrics.horizontalAdvance(button->text());
    const double height = metrics.height();
    return QRectF((button->width() - width) / 2, (button->height() - height) / 2, width, height);
}

void QNPageNavcTitleView::prepareUI()
{
    const qsizetype n = m_titleItems.size();
    if (n == 0)
        return;
    const double rowWidth = m_titleViewType == 0 ? QNScreen::mainScreenWidth() - 108 : ControlsStyle::kCompactTitleRowWidth;
    const double w = rowWidth / double(n);
    for (qsizetype i = 0; i < n; ++i) {
        const std::shared_ptr<QNPageNavcTitleModel> &item = m_titleItems.at(i);
        // A null item still takes its place, with an empty title and a hidden badge, so that
        // indices keep matching the list.
        auto *button = new QPushButton(item ? item->title : QString(), this);
        button->setObjectName(QStringLiteral("titleBtn%1").arg(i));
        button->setProperty("tag", int(kTitleRowTagBase + i));
        button->setFlat(true);
        button->setFocusPolicy(Qt::NoFocus);
        titleRowSetTitleLook(button, false);
        const double top = (ControlsStyle::kTitleRowHeight - ControlsStyle::kTitleRowHeight) / 2;
        // The width is the difference of two rounded edges, so the tabs meet without gaps. Four
        // tabs in 267 have edges at 0, 67, 134, 200 and 267, giving widths of 67, 67, 66 and 67.
        button->setGeometry(qRound(w * double(i)), qRound(top), qRound(w * double(i + 1)) - qRound(w * double(i)),
                            qRound(ControlsStyle::kTitleRowHeight));
        connect(button, &QPushButton::clicked, this, [this, button] { menuSwitch(button); });
        // Children added to a parent that is already visible stay hidden until shown.
        button->show();

        // Measured in the unselected font. The badge stays where this puts it when the tab is
        // later selected.
        const QRectF title = titleLabelRect(button);
        if (i == 0) {
            // The line belongs to the row rather than to the first button (children are clipped
            // to their parent here); the first button's left edge is 0, so the positions match.
            m_indicatorLine = new QWidget(this);
            m_indicatorLine->setObjectName(QStringLiteral("indicatorLine"));
            m_indicatorLine->setAutoFillBackground(true);
            QPalette palette = m_indicatorLine->palette();
            palette.setColor(QPalette::Window, ControlsStyle::titleSelectedColor());
            m_indicatorLine->setPalette(palette);
            const double y = button->y() + title.bottom() + ControlsStyle::kIndicatorGap;
            const double x = button->x() + button->width() / 2.0 - ControlsStyle::kIndicatorWidth / 2;
            m_indicatorLine->setGeometry(qRound(x), qRound(y), qRound(ControlsStyle::kIndicatorWidth), qRound(ControlsStyle::kIndicatorHeight));
            m_indicatorLine->show();
        }

        auto *badge = new QLabel(button);
        badge->setObjectName(QStringLiteral("badge%1").arg(i));
        // A tap on the badge must reach the button under it.
        badge->setAttribute(Qt::WA_TransparentForMouseEvents);
        badge->setAlignment(Qt::AlignCenter);
        badge->setTextFormat(Qt::PlainText);
        badge->setFont(ControlsStyle::systemFont(ControlsStyle::kTabBadgeFontSize));
        badge->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: %2; border-radius: %3px; }")
                                 .arg(ControlsStyle::badgeColor().name(), QColor(Qt::white).name())
                                 .arg(qFloor(ControlsStyle::kTabBadgeHeight / 2)));
        // The badge is centred on the title's top edge and starts half its height before the
        // title's right end. Its left edge stays there, so a longer count grows to the right.
        badge->move(qRound(title.x() + title.width() - ControlsStyle::kTabBadgeHeight / 2),
                    qRound(title.y() - ControlsStyle::kTabBadgeHeight / 2));
        m_badges.append(badge);
        renderBadgeLabel(badge, item ? item->count : 0);

        m_titleBtns.append(button);
    }
    // The line was created with the first tab, so the later buttons would otherwise lie above it.
    if (m_indicatorLine)
        m_indicatorLine->raise();
}

void QNPageNavcTitleView::renderBadgeLabel(QLabel *badge, qint64 count)
{
    if (!badge)
        return;
    if (count <= 0) {
        badge->hide();
        return;
    }
    // 99 is shown as it is, 100 becomes "99+".
    const QString text = count >= 100 ? QStringLiteral("99+") : QString::number(count);
    badge->setText(text);
    // A text narrower than 8/18 of the height gets a circle, a wider one a pill with a margin
    // of 5/18 of the height on each side.
    const double h = ControlsStyle::kTabBadgeHeight;
    const double t = QFontMetricsF(badge->font()).horizontalAdvance(text);
    // With a height of 18, a text 7 wide needs 7 + 10 = 17 and gets a circle of 18, while one 14
    // wide gets a pill of 14 + 10 = 24.
    const double width = h > t + h * 10.0 / 18.0 ? h : t + 2 * (h * 5.0 / 18.0);
    badge->resize(qCeil(width), qRound(h));
    badge->show();
    badge->raise();
}

QLabel *QNPageNavcTitleView::badgeLabel(qint64 index) const
{
    return index >= 0 && index < m_badges.size() ? m_badges.at(index) : nullptr;
}

void QNPageNavcTitleView::reloadBadgeNumberWithIndex(qint64 index)
{
    if (index < 0 || index >= m_badges.size() || index >= m_titleItems.size())
        return;
    // The items are shared, so the owner can change the count in its own model and call this,
    // without setting the items again and losing the selection.
    const std::shared_ptr<QNPageNavcTitleModel> &item = m_titleItems.at(index);
    renderBadgeLabel(m_badges.at(index), item ? item->count : 0);
}

// Tapping the tab that is already selected goes through the same steps and calls switchBlock
// again.
void QNPageNavcTitleView::menuSwitch(QPushButton *button)
{
    // Accepts only buttons of the current set.
    if (!button || !m_titleBtns.contains(button))
        return;
    if (m_selectedBtn)
        titleRowSetTitleLook(m_selectedBtn, false);
    titleRowSetTitleLook(button, true);
    if (m_indicatorLine) {
        const QPoint target(qRound(button->x() + button->width() / 2.0 - m_indicatorLine->width() / 2.0),
                            m_indicatorLine->y());
        // Two slides would both move the line, so the running one ends first. It deletes itself on
        // stopping, and m_slide then turns null.
        if (m_slide)
            m_slide->stop();
        auto *slide = new QPropertyAnimation(m_indicatorLine, "pos", this);
        slide->setDuration(ControlsStyle::kIndicatorSlideMs);
        slide->setEasingCurve(PZAnimationClock::easeInOut());
        // With no start value set, the slide begins where the line is now, even halfway through an
        // earlier slide.
        slide->setEndValue(target);
        slide->start(QAbstractAnimation::DeleteWhenStopped);
        m_slide = slide;
    }
    // Updated before the callback, so that code reading selectedBtn from there sees the new tab.
    m_selectedBtn = button;
    if (switchBlock)
        switchBlock(button->property("tag").toInt() - kTitleRowTagBase, m_titleItems);
}

#include "moc_QNPageNavcTitleView.cpp"
