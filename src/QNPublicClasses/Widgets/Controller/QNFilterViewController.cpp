/*
 * Shows a list of choices over a dimmed page, sliding it in from the top (direction 0) or the
 * bottom (other directions), and reports the picked row through blocks. The factory only stores
 * the data; the first show builds the views, so code that can run earlier must allow for a null
 * table. Each slide drives two values, list height and downward offset, which layoutList turns
 * into geometry. A tap on a choice selects it, calls the select block and dismisses; the
 * did-dismiss block runs once the fade has ended and the page is hidden.
 */
#include "QNFilterViewController.h"
#include "PZViewAnimation.h"

#include "PZAnimationClock.h"
#include "PZFilterCell.h"
#include "PZFilterLeftImgRightStringCell.h"
#include "PZIphoneAdaptation.h"
#include "QNBarsOverlay.h"
#include "QNBarsStyle.h"
#include "QNLog.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVariantAnimation>

namespace {
// Cancel rows are recognised by this exact title, so the text in the data has to match it.
const QString kFilterCancelTitle = QStringLiteral("取消");

void filterSetTextColor(QLabel *label, const QColor &color)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
}
} // namespace

QNFilterViewController::QNFilterViewController(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QNFilterViewController"));
    // An explicit hide keeps the page hidden when its parent is shown; show() brings it up.
    hide();
}

QNFilterViewController::~QNFilterViewController() { QNLog(QStringLiteral("-------QNFilterViewController  销毁-----")); }

QNFilterViewController *QNFilterViewController::filterViewControllerWithSlideDirection(
    qint64 slideDirection, qint64 slideShowType, bool isNeedSelectedStates, const QNEdgeInsets &edgeInsets,
    const QVariantList &dataList, qint64 defaultSelectedIndex, SelectedBlock didSelectedBlock,
    WillDisappearBlock filterWillDisappearBlock)
{
    auto *vc = new QNFilterViewController;
    vc->m_slideDirection = slideDirection;
    vc->m_showType = slideShowType;
    vc->m_isNeedSelectedStates = isNeedSelectedStates;
    vc->m_insets = edgeInsets;
    vc->m_dataList = dataList;
    // An index outside the list falls back to 0: with three rows, both -1 and 5 give 0. An empty
    // list also gives 0, with an empty title.
    vc->m_selectedIndex = defaultSelectedIndex >= 0 && defaultSelectedIndex < dataList.size() ? defaultSelectedIndex : 0;
    // Needs m_dataList and m_selectedIndex set first, since titleOf reads the stored list.
    vc->m_selectedTitle = vc->titleOf(vc->m_selectedIndex);
    vc->m_didSelectedBlock = std::move(didSelectedBlock);
    vc->m_filterWillDisappear = std::move(filterWillDisappearBlock);
    return vc;
}

// Short form: show type 0, selection marks on and no will-disappear block.
QNFilterViewController *QNFilterViewController::filterViewControllerWithSlideDirection(
    qint64 slideDirection, const QNEdgeInsets &edgeInsets, const QVariantList &dataList, qint64 defaultSelectedIndex,
    SelectedBlock didSelectedBlock)
{
    return filterViewControllerWithSlideDirection(slideDirection, 0, true, edgeInsets, dataList, defaultSelectedIndex,
                                                  std::move(didSelectedBlock), nullptr);
}

// An entry is either a map, whose title sits under QNFilterContentStringKey, or a plain value
// turned into a string. An index out of range gives an empty string.
QString QNFilterViewController::titleOf(qint64 index) const
{
    if (index < 0 || index >= m_dataList.size())
        return QString();
    const QVariant entry = m_dataList.at(index);
    if (entry.typeId() == QMetaType::QVariantMap)
        return entry.toMap().value(QNFilterContentStringKey).toString();
    return entry.toString();
}

void QNFilterViewController::setSelectedIndex(qint64 selectedIndex)
{
    // Choosing the current row again changes nothing and saves a reload.
    if (selectedIndex < 0 || selectedIndex >= m_dataList.size() || selectedIndex == m_selectedIndex)
        return;
    m_selectedIndex = selectedIndex;
    m_selectedTitle = titleOf(selectedIndex);
    // Before the first show there is no table; it picks up the stored index when it is built.
    if (m_tableView)
        m_tableView->reloadData();
}

void QNFilterViewController::viewDidLoad()
{
    m_contentView = new QWidget(this);
    m_contentView->setObjectName(QStringLiteral("filterContentView"));
    m_contentView->setAutoFillBackground(true);
    QPalette dim = m_contentView->palette();
    QColor dimColor(Qt::black);
    dimColor.setAlphaF(QNBarsStyle::kDimAlpha);
    dim.setColor(QPalette::Window, dimColor);
    m_contentView->setPalette(dim);
    m_tableView = new QNTableView(QNTableView::Style::Plain, m_contentView);
    m_tableView->setObjectName(QStringLiteral("filterTableView"));
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setSeparatorColor(QNBarsStyle::theme(QNBarsStyle::kLineColorId));
    m_tableView->setKeyboardDismissOnDrag(true);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // Wheel and mouse events of a scroll area arrive at its viewport, so eventFilter has to watch
    // that rather than the table.
    m_tableView->viewport()->installEventFilter(this);
    if (m_slideDirection == 1) {
        auto *footer = new QWidget;
        footer->setAutoFillBackground(true);
        QPalette pal = footer->palette();
        pal.setColor(QPalette::Window, Qt::white);
        footer->setPalette(pal);
        m_tableView->setTableFooterView(footer);
        m_tableView->setTableFooterViewHeight(PZIphoneAdaptation::isIPhoneX() ? QNBarsStyle::kHomeIndicatorInset : 0);
    }
    // The height below is measured from the table's content, so the rows must be loaded first.
    m_tableView->reloadData();
    m_heightConstant = fullListHeight();
    // Closed position: a top list has no height, while a bottom list keeps its full height and is
    // pushed down by the same amount, out of the content area.
    if (m_slideDirection == 0)
        m_heightConstant = 0;
    else
        m_offset = m_heightConstant;
    layoutList();
}

double QNFilterViewController::fullListHeight() const
{
    return qMin<double>(m_tableView ? m_tableView->contentHeight() : 0, QNBarsStyle::kFilterMaxHeight);
}

void QNFilterViewController::show()
{
    // The views are built once and kept for later shows.
    if (!m_loaded) {
        m_loaded = true;
        viewDidLoad();
    }
    // Left set, this flag would make the page ignore row taps and further dismissals.
    m_dismissing = false;
    QNBarsOverlay::present(this);
    m_contentView->show();
    m_tableView->show();
    // Showing the page again at an unchanged size need not bring a resize event, so the layout is
    // run by hand. The handler ignores its argument, which makes null fine here.
    resizeEvent(nullptr);
    // Presented with a cross-dissolve: the dimmed page fades in while the list moves in.
    PZViewAnimation::fade(this, 0, 1);
    viewWillAppear();
}

void QNFilterViewController::viewWillAppear()
{
    // Reloading first lets the height follow data changed since the last show.
    m_tableView->reloadData();
    const double full = fullListHeight();
    if (m_slideDirection == 0) {
        animate(m_heightConstant, full, 0, 0, nullptr);
    } else {
        // eventFilter reads this copy, taken at each show of a bottom list, not
        // m_enableTableViewScroll itself.
        m_scrollEnabled = m_enableTableViewScroll;
        m_heightConstant = full;
        // Slides up from wherever the list was left; an offset of 0 starts it from fully lowered
        // instead.
        animate(full, full, m_offset > 0 ? m_offset : full, 0, nullptr);
    }
}

// Starts from the current height and offset, so a list dismissed while still opening closes from
// where it stands without a jump.
void QNFilterViewController::viewWillDisappear(std::function<void()> finished)
{
    if (m_slideDirection == 0)
        animate(m_heightConstant, 0, 0, 0, std::move(finished));
    else
        animate(m_heightConstant, m_heightConstant, m_offset, m_heightConstant, std::move(finished));
    if (m_filterWillDisappear) {
        // The copy keeps the function alive while it runs, even if the call replaces the member.
        const WillDisappearBlock block = m_filterWillDisappear;
        block();
    }
}

// Moves height and offset together. Going from height 0 to 300, an eased value of 0.5 lays the
// list out at 150. One animation object serves every slide.
void QNFilterViewController::animate(double fromHeight, double toHeight, double fromOffset, double toOffset,
                                     std::function<void()> finished)
{
    if (!m_animation) {
        m_animation = new QVariantAnimation(this);
        m_animation->setDuration(QNBarsStyle::kSlideMs);
        m_animation->setEasingCurve(PZAnimationClock::easeInOut());
        m_animation->setStartValue(0.0);
        m_animation->setEndValue(1.0);
    }
    m_animation->stop();
    // The earlier lambdas hold the previous slide's end points and would fight the new ones. A
    // slide cut short therefore never calls its finished callback.
    m_animation->disconnect(this);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [=, this](const QVariant &value) {
        const double t = value.toDouble();
        m_heightConstant = fromHeight + (toHeight - fromHeight) * t;
        m_offset = fromOffset + (toOffset - fromOffset) * t;
        layoutList();
    });
    connect(m_animation, &QVariantAnimation::finished, this, [=, this] {
        // Sets the exact end values, free of interpolation error, before the callback sees them.
        m_heightConstant = toHeight;
        m_offset = toOffset;
        layoutList();
        if (finished)
            finished();
    });
    m_animation->start();
}

// Covers the slide only, not the page's fade.
bool QNFilterViewController::isAnimating() const
{
    return m_animation && m_animation->state() == QAbstractAnimation::Running;
}

void QNFilterViewController::dismiss()
{
    if (m_dismissing || !isVisible())
        return;
    m_dismissing = true;
    // The page may be deleted before the fade ends; the guard then turns the callback into a
    // no-op.
    QPointer<QNFilterViewController> guard(this);
    viewWillDisappear({});
    // Dismissed with a cross-dissolve: the whole page fades out while the list moves out, and
    // the dismissal has finished when the fade has.
    PZViewAnimation::fade(this, PZViewAnimation::opacityOf(this), 0, PZViewAnimation::kCrossDissolveSeconds, [guard] {
        if (!guard)
            return;
        guard->hide();
        // Cleared before the completion runs, so that block finds the page hidden and ready to be
        // shown again.
        guard->m_dismissing = false;
        if (guard->m_filterDidDismissCompletion) {
            // Called last and from a copy, as the block may delete the page. It gets the current
            // selection even when the user cancelled.
            const SelectedBlock block = guard->m_filterDidDismissCompletion;
            block(guard->m_selectedIndex, guard->m_selectedTitle);
        }
    });
}

void QNFilterViewController::resizeEvent(QResizeEvent *)
{
    if (!m_contentView)
        return;
    // Fractional insets round outward to whole pixels.
    m_contentView->setGeometry(QRectF(m_insets.left, m_insets.top, width() - m_insets.left - m_insets.right,
                                      height() - m_insets.top - m_insets.bottom)
                                   .toAlignedRect());
    layoutList();
}

void QNFilterViewController::layoutList()
{
    if (!m_tableView)
        return;
    const int areaHeight = m_contentView->height();
    // The list never grows taller than the content area.
    const int h = int(qMin<double>(qRound(m_heightConstant), areaHeight));
    // A bottom list in an area 800 high with height 300 sits at y 800 for offset 300, just out of
    // view, and at y 500 for offset 0, flush with the bottom.
    const int y = m_slideDirection == 0 ? 0 : areaHeight - h + qRound(m_offset);
    m_tableView->setGeometry(0, y, m_contentView->width(), h);
    update();
}

int QNFilterViewController::tableViewNumberOfRowsInSection(QNTableView *, int) { return int(m_dataList.size()); }

double QNFilterViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    if (m_showType == 0 || m_showType == 1)
        return titleOf(indexPath.row) == kFilterCancelTitle ? QNBarsStyle::kFilterCancelRowHeight : QNBarsStyle::kFilterRowHeight;
    if (m_showType == 2)
        return QNBarsStyle::kFilterImageRowHeight;
    return QNBarsStyle::kFilterRowHeight;
}

QNTableViewCell *QNFilterViewController::tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    const qint64 row = indexPath.row;
    if (m_showType == 2) {
        auto *cell = qobject_cast<PZFilterLeftImgRightStringCell *>(
            tableView->dequeueReusableCellWithIdentifier(PZFilterLeftImgRightStringCell::kReuseIdentifier));
        if (!cell)
            cell = new PZFilterLeftImgRightStringCell;
        // value() and toMap() turn a missing row or a plain entry into an empty map, so the cell
        // is cleared rather than keeping old content.
        const QVariantMap entry = m_dataList.value(row).toMap();
        cell->setImageURLString(entry.value(QNFilterImageKey).toString());
        cell->contentLabel()->setText(entry.value(QNFilterContentStringKey).toString());
        filterSetTextColor(cell->contentLabel(), Qt::black);
        return cell;
    }
    auto *cell = qobject_cast<PZFilterCell *>(tableView->dequeueReusableCellWithIdentifier(PZFilterCell::kReuseIdentifier));
    if (!cell)
        cell = new PZFilterCell;
    const QString title = titleOf(row);
    const bool cancel = title == kFilterCancelTitle;
    cell->titleStringLabel()->setText(title);
    cell->setShowType(m_showType);
    QColor color = cancel ? QNBarsStyle::hex(QNBarsStyle::kCancelRowHex) : QColor(Qt::black);
    // Reused cells may still show the mark of another row, so it is hidden before the show type
    // decides.
    cell->checkMarkImageView()->hide();
    if (m_isNeedSelectedStates) {
        // Type 0 marks the selected row with a check mark, type 1 with the brand colour, except on
        // a cancel row.
        if (m_showType == 0)
            cell->checkMarkImageView()->setVisible(row == m_selectedIndex);
        else if (m_showType == 1 && !cancel && row == m_selectedIndex)
            color = QNBarsStyle::theme(QNBarsStyle::kBrandColorId);
    }
    filterSetTextColor(cell->titleStringLabel(), color);
    return cell;
}

void QNFilterViewController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const qint64 row = indexPath.row;
    if (m_dismissing || row < 0 || row >= m_dataList.size())
        return;
    const QVariant entry = m_dataList.at(row);
    // Cancel leaves the selection as it was and skips the select block.
    if (entry.typeId() == QMetaType::QString && entry.toString() == kFilterCancelTitle) {
        dismiss();
        return;
    }
    setSelectedIndex(row);
    // The block may delete the page, so dismiss runs only if it still exists. The block is called
    // even when the same row is picked again.
    QPointer<QNFilterViewController> guard(this);
    if (m_didSelectedBlock) {
        const SelectedBlock block = m_didSelectedBlock;
        block(m_selectedIndex, m_selectedTitle);
    }
    if (guard)
        dismiss();
}

void QNFilterViewController::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // The list's geometry is relative to the content view, hence the shift into page coordinates.
    // With the content at y 64 and a list 200 high at its top, a press at y 300 falls outside and
    // dismisses.
    if (!m_tableView || !m_tableView->geometry().translated(m_contentView->pos()).contains(event->position().toPoint()))
        dismiss();
}

bool QNFilterViewController::eventFilter(QObject *watched, QEvent *event)
{
    // A bottom list scrolls only when the page allowed it; a top list always scrolls.
    if (m_tableView && watched == m_tableView->viewport() && m_slideDirection == 1 && !m_scrollEnabled) {
        if (event->type() == QEvent::Wheel)
            return true;
        // Only moves with a button held are drags to swallow; plain hovering and presses pass, so
        // rows can still be tapped.
        if (event->type() == QEvent::MouseMove) {
            auto *move = static_cast<QMouseEvent *>(event);
            if (move->buttons() != Qt::NoButton)
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_QNFilterViewController.cpp"
