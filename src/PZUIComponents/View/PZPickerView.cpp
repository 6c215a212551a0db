/*
 * Implements a picker wheel from independent columns, and a view that fills it from lists of
 * strings and can present it in a sheet. The wheel asks its callbacks for counts, heights and row
 * views; each column keeps its own selected row and places its rows around a fixed centre band.
 * Drags, taps, wheel turns and selection from code all go through setSelectedRow, which clamps,
 * lays out and, for user input, notifies. Callbacks must be set before reloadAllComponents,
 * because the counts are read there and kept until the next reload. sheetPicker reads the selected
 * rows when the sheet's handler runs.
 */
#include "PZPickerView.h"

#include "PZAlertController.h"
#include "PZLabel.h"
#include "PZSheetItem.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"
#include "PZUIComponentsStyle.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
// Also the fallback for a wheel whose rowHeightForComponent is absent or returns zero or less.
constexpr double kPickerRowHeight = 54;
constexpr int kPickerSheetHeight = 304;

// Two hairlines over a column mark its selection band; taps pass through to the rows.
class PZPickerBandLines : public QWidget
{
public:
    explicit PZPickerBandLines(PZPickerWheelColumn *column)
        : QWidget(column)
        , m_column(column)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // Band and colour are read from the column at each paint, so a change of either needs only
        // a repaint. QRect::bottom() is the last row of pixels inside the band: a column 304 high
        // with rows of 54 gets its lines at 125 and 178.
        const QRect band = m_column->bandRect();
        const QColor line = m_column->wheel()->selectionLineColor();
        painter.fillRect(QRect(0, band.top(), width(), 1), line);
        painter.fillRect(QRect(0, band.bottom(), width(), 1), line);
    }

private:
    // The parent widget, which deletes this one and therefore outlives it.
    PZPickerWheelColumn *m_column;
};
} // namespace

// ---- wheel ------------------------------------------------------------------------------

PZPickerWheel::PZPickerWheel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pickerWheel"));
}

QColor PZPickerWheel::selectionLineColor() const
{
    return m_selectionLineColor.isValid() ? m_selectionLineColor : UIColor_PZ::shex(PZUIComponentsStyle::kPickerLineColor);
}

void PZPickerWheel::setSelectionLineColor(const QColor &color)
{
    // An invalid colour brings back the style's default through the getter. Updating a column also
    // repaints the line overlay on top of it.
    m_selectionLineColor = color;
    for (PZPickerWheelColumn *column : std::as_const(m_columns))
        column->update();
}

void PZPickerWheel::reloadAllComponents()
{
    const int count = numberOfComponents ? std::max(0, numberOfComponents()) : 0;
    // Columns are removed and added at the end only, so the remaining ones keep their component
    // number and their selection.
    while (m_columns.size() > count)
        delete m_columns.takeLast();
    while (m_columns.size() < count) {
        auto *column = new PZPickerWheelColumn(this, int(m_columns.size()));
        m_columns.append(column);
    }
    for (PZPickerWheelColumn *column : std::as_const(m_columns))
        column->reload();
    // Comes after the reloads because it also shows new columns; in a visible wheel that show
    // makes them load their rows.
    layoutColumns();
}

void PZPickerWheel::selectRow(int row, int component, bool)
{
    // An unknown component is ignored. The row changes at once whatever the third argument says,
    // and didSelectRow is not called.
    if (PZPickerWheelColumn *c = m_columns.value(component))
        c->setSelectedRow(row, false);
}

int PZPickerWheel::selectedRowInComponent(int component) const
{
    const PZPickerWheelColumn *c = m_columns.value(component);
    // The result is -1 for a missing column as well as for a column without rows.
    return c ? c->selectedRow() : -1;
}

QWidget *PZPickerWheel::viewForRowIfLoaded(int row, int component) const
{
    const PZPickerWheelColumn *c = m_columns.value(component);
    return c ? c->loadedView(row) : nullptr;
}

void PZPickerWheel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutColumns();
}

void PZPickerWheel::layoutColumns()
{
    const int n = int(m_columns.size());
    for (int i = 0; i < n; ++i) {
        // Each edge is computed from the full width, so rounding leaves no strip uncovered: 320
        // across three columns gives edges 0, 106, 213 and 320. With no columns the loop is
        // skipped and nothing is divided by zero.
        const int left = width() * i / n;
        const int right = width() * (i + 1) / n;
        m_columns.at(i)->setGeometry(left, 0, right - left, height());
        m_columns.at(i)->show();
    }
}

// ---- column -----------------------------------------------------------------------------

PZPickerWheelColumn::PZPickerWheelColumn(PZPickerWheel *wheel, int component)
    : QWidget(wheel)
    , m_wheel(wheel)
    , m_component(component)
{
    setObjectName(QStringLiteral("pickerColumn%1").arg(component));
    m_bandLines = new PZPickerBandLines(this);
}

double PZPickerWheelColumn::rowHeight() const
{
    const double h = m_wheel->rowHeightForComponent ? m_wheel->rowHeightForComponent(m_component) : 0;
    return h > 0 ? h : kPickerRowHeight;
}

QRect PZPickerWheelColumn::bandRect() const
{
    const int h = int(rowHeight());
    return QRect(0, (height() - h) / 2, width(), h);
}

void PZPickerWheelColumn::reload()
{
    // The column owns the row views it was given, so a reload deletes them and asks for them
    // afresh.
    qDeleteAll(m_views);
    m_views.clear();
    m_rowCount = m_wheel->numberOfRowsInComponent ? std::max(0, m_wheel->numberOfRowsInComponent(m_component)) : 0;
    // The selection survives a reload where possible. Row 8 becomes 4 if only five rows remain, an
    // emptied column holds -1, and that -1 becomes row 0 once there are rows again.
    m_selected = m_rowCount > 0 ? std::clamp(m_selected, 0, m_rowCount - 1) : -1;
    layoutRows();
}

void PZPickerWheelColumn::setSelectedRow(int row, bool notify)
{
    if (m_rowCount <= 0)
        return;
    // Rows beyond the ends land on the nearest one: with ten rows, asking for 12 selects 9. If 9
    // was selected already, nothing counts as changed and no callback follows.
    const int clamped = std::clamp(row, 0, m_rowCount - 1);
    const bool changed = clamped != m_selected;
    m_selected = clamped;
    // The rows are in their new places before didSelectRow runs, so the callback sees the finished
    // state.
    layoutRows();
    if (notify && changed && m_wheel->didSelectRow)
        m_wheel->didSelectRow(m_selected, m_component);
}

void PZPickerWheelColumn::layoutRows()
{
    // Rows are asked for when they first come into view, as the platform's wheel does, so a
    // row that is selected at that moment is drawn as selected.
    if (!isVisible() || m_selected < 0)
        return;
    const double h = rowHeight();
    const QRect band = bandRect();
    // Counts the rows needed to fill the space on each side, rounded up to include partly visible
    // ones. At height 304 with rows of 54, 125 / 54 and 126 / 54 both give 3, so with row 5
    // selected out of 20, rows 2 to 8 are laid out.
    const int above = int(std::ceil(band.top() / h));
    const int below = int(std::ceil((height() - band.bottom()) / h));
    const int first = std::max(0, m_selected - above);
    const int last = std::min(m_rowCount - 1, m_selected + below);
    // Rows out of range are hidden but kept, so scrolling back reuses them without another
    // viewForRow call.
    for (auto it = m_views.begin(); it != m_views.end(); ++it)
        if (it.key() < first || it.key() > last)
            it.value()->hide();
    for (int row = first; row <= last; ++row) {
        QWidget *view = m_views.value(row);
        if (!view) {
            view = m_wheel->viewForRow ? m_wheel->viewForRow(row, m_component) : nullptr;
            // A null view leaves its place blank and is not stored, so the row is asked for again
            // at the next layout.
            if (!view)
                continue;
            view->setParent(this);
            m_views.insert(row, view);
        }
        // The selected row sits on the band and the others are whole rows away from it: with row 5
        // selected and the band at 125, row 7 goes to 125 + 2 * 54 = 233.
        view->setGeometry(0, int(std::round(band.top() + (row - m_selected) * h)), width(), int(h));
        // A newly parented view would lie above the band lines; lowering it keeps them visible.
        view->lower();
        view->show();
    }
    update();
}

void PZPickerWheelColumn::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Layouts requested while the column was hidden did nothing, so the rows are loaded here.
    layoutRows();
}

void PZPickerWheelColumn::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_bandLines->setGeometry(rect());
    m_bandLines->raise();
    layoutRows();
}

void PZPickerWheelColumn::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

void PZPickerWheelColumn::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
    m_dragging = false;
    m_pressY = m_dragY = event->position().y();
}

void PZPickerWheelColumn::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const double y = event->position().y();
    if (!m_dragging && std::abs(y - m_pressY) < QApplication::styleHints()->startDragDistance())
        return;
    // Once set, the flag stays for the whole gesture, so returning near the press point does not
    // turn it back into a tap.
    m_dragging = true;
    // Whole rows follow the finger.
    const int rows = int((y - m_dragY) / rowHeight());
    // Only whole rows are taken from the distance and the rest waits in m_dragY. With rows of 54,
    // dragging down by 60 selects the previous row and carries 6 over. At an end of the list
    // m_dragY still advances, so reversing the drag takes effect without first undoing the excess.
    if (rows != 0) {
        m_dragY += rows * rowHeight();
        setSelectedRow(m_selected - rows, true);
    }
}

void PZPickerWheelColumn::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    // The rows were already moved during the drag, so the release has nothing left to settle.
    if (m_dragging) {
        m_dragging = false;
        return;
    }
    // A tap on a row turns the wheel to it.
    const double offset = (event->position().y() - bandRect().top()) / rowHeight();
    // Rounding down, not toward zero, makes a tap just above the band count as the row before.
    // With the band at 125 and rows of 54, y 100 gives -0.46 and so -1, while y 240 gives 2.13 and
    // so 2.
    setSelectedRow(m_selected + int(std::floor(offset)), true);
}

void PZPickerWheelColumn::wheelEvent(QWheelEvent *event)
{
    // Qt reports 120 per notch of an ordinary wheel, and finer devices send less. Steps are
    // summed: three events of 50 make 150, which turns one row and keeps 30.
    m_wheelRemainder += event->angleDelta().y();
    const int notches = m_wheelRemainder / 120;
    m_wheelRemainder -= notches * 120;
    // Turning down (negative) brings later rows up.
    if (notches != 0)
        setSelectedRow(m_selected - notches, true);
    // Accepted even without a full notch, so a scrolling parent does not move along with the
    // wheel.
    event->accept();
}

// ---- picker view ------------------------------------------------------------------------

PZPickerView::PZPickerView(const QRect &frame, QWidget *parent)
    : QWidget(parent)
    , m_pickerView(new PZPickerWheel(this))
{
    setObjectName(QStringLiteral("PZPickerView"));
    setGeometry(frame);
    // Only a ready picker shows its wheel.
    m_pickerView->hide();
}

PZPickerView::PZPickerView(const QRect &frame, const QList<QStringList> &sections,
                           const std::optional<QList<int>> &selectedRows,
                           const std::optional<QStringList> &selectedRowTitles, QWidget *parent)
    : PZPickerView(frame, parent)
{
    m_sections.append(sections);
    m_selectedRowTitles = selectedRowTitles;
    m_pickerView->setGeometry(0, 0, frame.width(), frame.height());
    m_pickerView->numberOfComponents = [this] { return int(m_sections.size()); };
    m_pickerView->numberOfRowsInComponent = [this](int c) { return int(m_sections.value(c).size()); };
    m_pickerView->rowHeightForComponent = [](int) { return kPickerRowHeight; };
    m_pickerView->viewForRow = [this](int row, int c) -> QWidget * {
        PZLabel *label = PZLabel::label(m_sections.value(c).value(row), UIColor_PZ::shex(PZUIComponentsStyle::kPickerRowTitleColor),
                                        UIFont_PZ::barndFont(16));
        label->setAlignment(Qt::AlignCenter);
        // Row views are built when the column first becomes visible, after the constructor has
        // applied the presets, so a preset row gets the larger medium font from the start.
        if (m_pickerView->selectedRowInComponent(c) == row)
            label->setFont(UIFont_PZ::barndMediumFont(17));
        return label;
    };
    // Turning the wheel reports nothing: the choice is read when the sheet closes.
    m_pickerView->didSelectRow = [](int, int) {};
    m_pickerView->reloadAllComponents();
    m_pickerView->show();

    if (m_sections.isEmpty())
        return;
    // Presets and sections are paired only as far as both reach. Three columns with two presets
    // set the first two; without presets no row is set and no caption is made.
    const int n = int(std::min(m_sections.size(), selectedRows ? selectedRows->size() : qsizetype(0)));
    for (int i = 0; i < n; ++i) {
        // Out-of-range presets land on the nearest row instead of reaching the wheel unchecked.
        m_pickerView->selectRow(selectedRows->at(i), i, false);
        setSelectedRowContainerView(0, i);
    }
}

void PZPickerView::setSelectedRowContainerView(int, int component)
{
    // Absent titles count as an empty list, so columns beyond the given titles simply get no
    // caption.
    if (component >= (m_selectedRowTitles ? m_selectedRowTitles->size() : 0))
        return;
    PZLabel *caption = PZLabel::label(m_selectedRowTitles->at(component), UIColor_PZ::shex(PZUIComponentsStyle::kPickerCaptionColor),
                                      UIFont_PZ::barndMediumFont(17));
    caption->setBackgroundColor(std::nullopt);
    // A caption names the column; taps go to the wheel under it.
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    const int screenWidth = int(UIScreen_PZ::width());
    const int columns = int(m_sections.size());
    // Puts the 50 wide caption against the right edge of its column: on a screen 390 wide with
    // three columns, component 0 spans 80 to 130. sheetPicker makes the picker as wide as the
    // screen, which keeps this in line with the wheel's columns. The constructor does not get here
    // without sections, so its calls never divide by zero.
    const int x = ((component + 1) * screenWidth) / columns - 50;
    caption->setParent(this);
    caption->setGeometry(x, (height() - 40) / 2, 50, 40);
    caption->raise();
    caption->show();
    // One caption is kept per column; a second call for the same column replaces the earlier
    // label.
    delete m_captions.value(component);
    m_captions.insert(component, caption);
}

void PZPickerView::sheetPicker(const QString &title, const QList<QStringList> &sections,
                               const std::optional<QList<int>> &selectedRows,
                               const std::optional<QStringList> &selectedRowTitles, DidSelectBlock didSelectBlock)
{
    auto *picker = new PZPickerView(QRect(0, 0, int(UIScreen_PZ::width()), kPickerSheetHeight), sections, selectedRows,
                                    selectedRowTitles);
    // The handler may run after the picker has been destroyed. The guard is then null and each
    // column reports row 0.
    QPointer<PZPickerView> guard(picker);
    const int columns = int(sections.size());
    PZAlertController::sheetWithTitleItem(
        PZSheetItem::itemWithTitle(title), picker, QStringLiteral("取消"), QStringLiteral("确定"),
        [guard, columns, didSelectBlock](QWidget *, int index) {
            // The list has one entry per section in section order, with -1 for a section without
            // rows while the picker exists. The index from the sheet is passed on unchanged.
            QList<int> rows;
            for (int i = 0; i < columns; ++i)
                rows.append(guard ? guard->pickerView()->selectedRowInComponent(i) : 0);
            if (didSelectBlock)
                didSelectBlock(rows, index);
        });
}

#include "moc_PZPickerView.cpp"
