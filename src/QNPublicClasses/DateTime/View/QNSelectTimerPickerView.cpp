/*
 * Builds pickers out of vertically scrolling columns. A column turns drags, wheel notches and
 * presses into an offset and emits cameToRest or tapped; QNColumnPickerBase works out the row, and
 * selectRow() scrolls the column to it and tells the owner. The two pickers at the end supply the
 * delegate, widths and colours. m_scrollViews and m_itemViews run in parallel, indexed by section.
 * The owner must be set and the picker sized before setUpView(), which reads both.
 */
#include "QNSelectTimerPickerView.h"
#include "QNLine.h"

#include "UIColor_PZ.h"
#include "UIScreen_PZ.h"
#include "QNSelectTimerStyle.h"
#include "PZViewAnimation.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QtMath>

namespace {
// A press that moves less than this is a tap.
constexpr double kPickerTapSlop = 6;
// Lines lie at 1 to 5 row heights from the top; the top edge itself has none.
constexpr int kPickerSeparatorCount = 5;
constexpr double kPickerLineInset = 20;
constexpr double kPickerTitleGap = 20;
} // namespace

// ---- column ---------------------------------------------------------------------------------

QNPickerColumnScrollView::QNPickerColumnScrollView(QWidget *parent) : QWidget(parent)
{
    m_content = new QWidget(this);
    // Presses land on the column itself, whatever row view lies under them.
    m_content->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The offset is not bounded to the new height here; the next move does that, which is why
// rebuildColumn() ends with a selection.
void QNPickerColumnScrollView::setContentHeight(double height)
{
    m_contentHeight = height;
    placeContent();
}

double QNPickerColumnScrollView::boundedOffset(double offset) const
{
    // Content shorter than the column cannot scroll: the maximum is then 0.
    const double maxOffset = qMax(0.0, m_contentHeight - height());
    return qBound(0.0, offset, maxOffset);
}

// The one place where the offset changes. It emits only on a real change, so pushing against
// either end stays silent.
void QNPickerColumnScrollView::moveTo(double offset)
{
    const double bounded = boundedOffset(offset);
    const bool moved = bounded != m_offset;
    m_offset = bounded;
    placeContent();
    if (moved)
        emit offsetChanged(m_offset);
}

// Jumps at once. Dropping the motion first keeps a scroll still under way from moving the column
// again at its next step.
void QNPickerColumnScrollView::setContentOffsetY(double offset)
{
    m_scrollMotion.drop();
    m_scrolling = false;
    moveTo(offset);
}

void QNPickerColumnScrollView::scrollToOffsetY(double offset)
{
    // The ticket is taken before the early return below, so even a request that needs no movement
    // outdates the scroll before it.
    const QNLatestRequest::Ticket ticket = m_scrollMotion.next();
    const double from = m_offset;
    // The target is bounded beforehand, so the motion spreads over the real distance instead of
    // stopping early at an end.
    const double to = boundedOffset(offset);
    m_scrollTarget = to;
    m_scrolling = from != to;
    if (!m_scrolling)
        return;
    QPointer<QNPickerColumnScrollView> self(this);
    PZViewAnimation::animate(
        this, PZViewAnimation::kScrollSeconds,
        [self, ticket, from, to](double progress) {
            // The column may be gone or have a newer target by the time a step arrives; an
            // outdated motion must not touch the offset or the flag.
            if (!self || !ticket.isLatest())
                return;
            self->moveTo(from + (to - from) * progress);
            if (progress >= 1.0)
                self->m_scrolling = false;
        },
        [self, ticket] {
            if (self && ticket.isLatest())
                self->m_scrolling = false;
        });
}

void QNPickerColumnScrollView::placeContent()
{
    // Scrolling shifts the content widget up: an offset of 75 puts its top at -75. It is at least
    // as tall as the column.
    m_content->setGeometry(0, -qRound(m_offset), width(), qMax(qCeil(m_contentHeight), height()));
}

void QNPickerColumnScrollView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeContent();
}

void QNPickerColumnScrollView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    m_dragging = false;
    // A finger on the column stops a scroll where it has got to.
    if (m_scrolling)
        setContentOffsetY(m_offset);
    // Taken after the stop above, so a drag starts from the offset the column really has.
    m_pressPos = event->position();
    m_pressOffset = m_offset;
    event->accept();
}

void QNPickerColumnScrollView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const double dy = event->position().y() - m_pressPos.y();
    // The slop applies only until the drag begins; after that small movements count too, including
    // those back towards the start.
    if (!m_dragging && qAbs(dy) < kPickerTapSlop)
        return;
    m_dragging = true;
    // Measured from the press, not from the last event, so rounding or bounding does not add up.
    // Moving down by 30 lowers the offset by 30.
    setContentOffsetY(m_pressOffset - dy);
    event->accept();
}

void QNPickerColumnScrollView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    event->accept();
    if (!m_dragging && (event->position() - m_pressPos).manhattanLength() < kPickerTapSlop) {
        // The point is given in content coordinates, as row views are placed: a release at 60 with
        // an offset of 100 is 160.
        emit tapped(QPointF(event->position().x(), event->position().y() + m_offset));
        return;
    }
    // Covers a release beyond the slop with no drag begun, such as a quick flick without a move
    // event in between: the distance is applied now.
    if (!m_dragging)
        setContentOffsetY(m_pressOffset - (event->position().y() - m_pressPos.y()));
    m_dragging = false;
    emit cameToRest(m_offset);
}

void QNPickerColumnScrollView::wheelEvent(QWheelEvent *event)
{
    // A notch (120) turns the column by one slot height's worth of the column's rows.
    const double rows = -event->angleDelta().y() / 120.0;
    // The owner of the column supplies its row height as a dynamic property; without one a notch
    // moves 50.
    const double step = property("qnRowHeight").toDouble();
    // Turns on from where a snap on its way ends, so quick notches add up.
    setContentOffsetY(restingOffsetY() + rows * (step > 0 ? step : 50));
    event->accept();
    // The owner answers with selectRow(), which snaps a fractional position to a row.
    emit cameToRest(m_offset);
}

// ---- shared picker --------------------------------------------------------------------------

QNColumnPickerBase::QNColumnPickerBase(QWidget *parent) : QWidget(parent) {}

// Blank slots added to the rows so that the first and last can both reach the middle. At a height
// of 250 and rows of 50 it is 4: two blanks lie above row 0, and the greatest offset is 50 * (rows
// + 4) - 250, which is 50 * (rows - 1). Offset divided by row height is therefore the row in the
// middle.
int QNColumnPickerBase::margin() const
{
    if (m_rowHeight <= 0)
        return 0;
    return int(qFloor(height() / m_rowHeight)) - 1;
}

void QNColumnPickerBase::clearAll()
{
    for (QObject *child : children()) {
        if (auto *w = qobject_cast<QWidget *>(child))
            {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
    }
    m_scrollViews.clear();
    m_itemViews.clear();
}

void QNColumnPickerBase::buildRows(int section, QNPickerColumnScrollView *column, int rows)
{
    const int half = margin() / 2;
    const int width = int(columnWidth());
    QList<QWidget *> items;
    for (int i = 0; i < rows; ++i) {
        QWidget *view = ownerView(i, section);
        // A missing view is replaced by a blank one, so that an index in the list stays equal to
        // the row number, as columnTapped() needs.
        if (!view)
            view = new QWidget;
        view->setParent(column->contentView());
        // With 50 high rows and two blank slots above, row 3 starts at 250.
        view->setGeometry(0, int((half + i) * m_rowHeight), width, int(m_rowHeight));
        // Setting a parent hides a widget, so each view has to be shown again.
        view->show();
        items.append(view);
    }
    if (section < m_itemViews.size())
        m_itemViews[section] = items;
    else
        m_itemViews.append(items);
}

// Does nothing without an owner or a positive row height. Column heights are taken from the
// picker's height at this moment.
void QNColumnPickerBase::setUpView()
{
    if (!hasOwner())
        return;
    m_rowHeight = ownerRowHeight();
    if (m_rowHeight <= 0)
        return;
    const int columns = ownerSections();
    const double width = columnWidth();
    // Zero after clearAll(), so that section numbers and column numbers agree.
    const int base = int(m_scrollViews.size());
    const std::optional<QStringList> titles = ownerTitles();
    for (int c = 0; c < columns; ++c) {
        auto *column = new QNPickerColumnScrollView(this);
        column->setProperty("qnRowHeight", m_rowHeight);
        column->setGeometry(int(width * c), 0, int(width), height());
        const int rows = qMax(0, ownerRows(c));
        column->setContentHeight(m_rowHeight * (rows + margin()));
        connect(column, &QNPickerColumnScrollView::cameToRest, this,
                [this, column](double offset) { columnCameToRest(column, offset); });
        connect(column, &QNPickerColumnScrollView::tapped, this,
                [this, column](QPointF point) { columnTapped(column, point); });
        connect(column, &QNPickerColumnScrollView::offsetChanged, this, [this] { columnsMoved(); });
        m_scrollViews.append(column);
        buildRows(base + c, column, rows);
        column->show();

        if (titles && showsTitle(c, *titles)) {
            auto *title = new QLabel(titles->at(c), this);
            QFont font = title->font();
            font.setBold(true);
            font.setPixelSize(15);
            title->setFont(font);
            QPalette palette = title->palette();
            palette.setColor(QPalette::WindowText, titleColor());
            title->setPalette(palette);
            title->setAttribute(Qt::WA_TransparentForMouseEvents);
            title->adjustSize();
            // Centred at 2.5 row heights, the middle of the third slot, which is the selected one
            // in a column of five. It starts 20 to the right of the column's centre to leave room
            // for the row's own text.
            title->move(int(width * c + width / 2 + kPickerTitleGap), int(2.5 * m_rowHeight - title->height() / 2.0));
            title->show();
            title->raise();
        }
        addSeparators(c, columns, width);
    }
    // offsetChanged comes only with movement, so a fresh build has to make this call itself.
    columnsMoved();
}

void QNColumnPickerBase::addSeparators(int c, int columns, double width)
{
    // Called from the loop over columns, so the divisor is at least 1. A screen of 375 with three
    // columns gives (375 - 80) / 3, about 98.
    const double lineWidth = (UIScreen_PZ::width() - kPickerLineInset * (columns + 1)) / columns;
    for (int j = 1; j <= kPickerSeparatorCount; ++j) {
        // Half a point high.
        auto *line = new QNLineView(separatorColor(), this);
        // Rounding outwards to whole pixels keeps the line from vanishing: 0.5 at y 50 becomes a
        // height of 1.
        line->setGeometry(QRectF(width * c + kPickerLineInset, j * m_rowHeight, lineWidth, 0.5).toAlignedRect());
        line->show();
        line->raise();
    }
}

int QNColumnPickerBase::rowInSlot(int section) const
{
    if (section < 0 || section >= m_scrollViews.size() || m_rowHeight <= 0)
        return -1;
    // A column on its way to a row already holds that row.
    return int(m_scrollViews.at(section)->restingOffsetY() / m_rowHeight + 0.5);
}

// Drags, notches, taps and rebuilds all end here. The owner is told even if the column already
// stands on that row. Only the offset is bounded; the row is passed on as given.
void QNColumnPickerBase::selectRow(int row, int section)
{
    if (section < 0 || section >= m_scrollViews.size() || section >= m_itemViews.size())
        return;
    // The pick is reported at once; the column gets there on its own time.
    m_scrollViews.at(section)->scrollToOffsetY(row * m_rowHeight);
    if (hasOwner())
        ownerDidSelect(row, section, m_itemViews.at(section));
}

void QNColumnPickerBase::columnCameToRest(QNPickerColumnScrollView *column, double offset)
{
    const int section = int(m_scrollViews.indexOf(column));
    if (section < 0 || m_rowHeight <= 0)
        return;
    int row = int(offset / m_rowHeight);
    const int remainder = int(offset) % int(m_rowHeight);
    // At 130 with rows of 50 the remainder 30 exceeds 25 and row 2 becomes 3; exactly half, at
    // 125, stays on row 2.
    if (remainder > int(m_rowHeight / 2))
        ++row;
    // The snap that follows emits offsetChanged but not cameToRest, so it does not lead back here.
    selectRow(row, section);
}

void QNColumnPickerBase::columnTapped(QNPickerColumnScrollView *column, QPointF contentPoint)
{
    const int section = int(m_scrollViews.indexOf(column));
    if (section < 0 || section >= m_itemViews.size())
        return;
    const QList<QWidget *> &items = m_itemViews.at(section);
    for (int i = 0; i < items.size(); ++i) {
        // Both sides are in content coordinates. The blank slots hold no view, so a tap there
        // selects nothing.
        if (QRectF(items.at(i)->geometry()).contains(contentPoint)) {
            selectRow(i, section);
            return;
        }
    }
}

// ---- time picker ----------------------------------------------------------------------------

QNSelectTimerPickerView::QNSelectTimerPickerView(QWidget *parent) : QNColumnPickerBase(parent) {}

void QNSelectTimerPickerView::setDelegate(QNSelectTimerPickerViewDelegate *delegate, QObject *delegateObject)
{
    m_delegate = delegate;
    m_delegateObject = delegateObject;
    // Tells "no object was given" from "the object has been destroyed", as the pointer is null in
    // both cases. Without an object the delegate is not tracked and must outlive its use here.
    m_delegateTracked = delegateObject != nullptr;
}

QNSelectTimerPickerViewDelegate *QNSelectTimerPickerView::delegate() const
{
    if (m_delegateTracked && m_delegateObject.isNull())
        return nullptr;
    return m_delegate;
}

void QNSelectTimerPickerView::reloadDataView()
{
    clearAll();
    setUpView();
}

void QNSelectTimerPickerView::updateColumn(int section)
{
    // Checked before the delegate is asked, so it gets no question about a section that has no
    // column.
    if (!delegate() || section < 0 || section >= m_scrollViews.size() || section >= m_itemViews.size()
        || m_rowHeight <= 0)
        return;
    rebuildColumn(section, delegate()->numberOfRowsInSection(section));
}

void QNColumnPickerBase::rebuildColumn(int section, int rows)
{
    if (section < 0 || section >= m_scrollViews.size() || section >= m_itemViews.size() || m_rowHeight <= 0)
        return;
    QNPickerColumnScrollView *column = m_scrollViews.at(section);
    // The row picked last, even while the column is still scrolling to it.
    const int kept = int(column->restingOffsetY() / m_rowHeight + 1);
    for (QWidget *view : m_itemViews.at(section)) {
        view->hide();
        view->setParent(nullptr);
        view->deleteLater();
    }
    m_itemViews[section].clear();
    rows = qMax(0, rows);
    column->setContentHeight(m_rowHeight * (rows + margin()));
    buildRows(section, column, rows);
    // The rows are new although the offset may not have changed, so no signal would announce them.
    columnsMoved();
    // This reports to the owner as well. A delegate that calls updateColumn() for the same section
    // from didselectRow() would start another rebuild each time.
    selectRow(qMax(0, qMin(rows, kept) - 1), section);
}

void QNSelectTimerPickerView::ownerDidSelect(int row, int section, const QList<QWidget *> &items)
{
    // selectRow() calls this only while hasOwner() holds. The listed views are replaced by the
    // next rebuild, so a delegate should not keep them.
    delegate()->didselectRow(row, section, items);
}

double QNSelectTimerPickerView::columnWidth() const
{
    const int columns = delegate() ? delegate()->numberOfSections() : 0;
    // Taken from the screen, not from this widget, so the columns fill the picker only if it is as
    // wide as the screen. With no sections the full width is returned, which also avoids dividing
    // by zero.
    return columns > 0 ? UIScreen_PZ::width() / columns : UIScreen_PZ::width();
}

QColor QNSelectTimerPickerView::titleColor() const { return UIColor_PZ::shex(QNSelectTimerStyle::kPickerTitleColor); }
QColor QNSelectTimerPickerView::separatorColor() const { return UIColor_PZ::shex(QNSelectTimerStyle::kPickerSeparatorColor); }

// ---- smooth picker --------------------------------------------------------------------------

QNSmoothPicker::QNSmoothPicker(QWidget *parent) : QNColumnPickerBase(parent) {}

QNSmoothPicker *QNSmoothPicker::pickerViewWithFrame(const QRect &frame, QNSmoothPickerDelegate *delegate,
                                                    QObject *delegateObject, QWidget *parent)
{
    auto *picker = new QNSmoothPicker(parent);
    picker->setGeometry(frame);
    picker->setDelegate(delegate, delegateObject);
    // Comes last, because the build reads both the height and the delegate. The returned picker is
    // ready for setSelectedTime().
    picker->setUpView();
    return picker;
}

void QNSmoothPicker::setDelegate(QNSmoothPickerDelegate *delegate, QObject *delegateObject)
{
    m_delegate = delegate;
    m_delegateObject = delegateObject;
    m_delegateTracked = delegateObject != nullptr;
}

QNSmoothPickerDelegate *QNSmoothPicker::delegate() const
{
    if (m_delegateTracked && m_delegateObject.isNull())
        return nullptr;
    return m_delegate;
}

void QNSmoothPicker::reloadData()
{
    clearAll();
    setUpView();
}

// Takes exactly two parts; "08:30:00" is ignored, and a part that is no number counts as 0.
void QNSmoothPicker::setSelectedTime(const QString &time)
{
    const QStringList parts = time.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return;
    for (int i = 0; i < parts.size() && i < m_itemViews.size(); ++i)
        selectRow(int(m_itemViews.at(i).size()) / 2 + parts.at(i).toInt(), i);
}

void QNSmoothPicker::ownerDidSelect(int row, int section, const QList<QWidget *> &items)
{
    // Hearing about picks is optional for this delegate, so it is asked first.
    if (delegate()->answersDidselectRow())
        delegate()->didselectRow(row, section, items);
}

double QNSmoothPicker::columnWidth() const
{
    // The delegate may leave the number of sections open; that and zero both give the full screen
    // width.
    const std::optional<int> columns = delegate() ? delegate()->numberOfSections() : std::nullopt;
    return columns && *columns > 0 ? UIScreen_PZ::width() / *columns : UIScreen_PZ::width();
}

// Three titles serve sections 0 and 1. The bound also keeps the title lookup in setUpView() inside
// the list.
bool QNSmoothPicker::showsTitle(int section, const QStringList &titles) const
{
    // The last title is never shown.
    return !titles.isEmpty() && section < titles.size() - 1;
}

QColor QNSmoothPicker::titleColor() const { return palette().color(QPalette::WindowText); }
QColor QNSmoothPicker::separatorColor() const { return UIColor_PZ::shex(QNSelectTimerStyle::kSmoothPickerSeparatorColor); }

#include "moc_QNSelectTimerPickerView.cpp"
