/*
 * Turns a workbench module into a table row: finds or makes a card by class name, hands it the
 * module, and works out from it which parts show and how high they are. MWBCellWithTableView() is
 * the way in, and it hands over the section and the query block ahead of the module because
 * filling reads both. Filling sets heights and visibility, rebuilds the grid's entry widgets and
 * then places the parts; a later resize repeats only the placing. The grid calls back into the
 * card for entry widgets, sizes and taps, which card classes can override.
 */
#include "QNMWBCell.h"

#include <QPainter>

#include "QNHexColor.h"
#include "QNMWBCustomerModulesCell.h"
#include "QNMWBDataGeneralViewCell.h"
#include "QNMWBMessageNoticeCell.h"
#include "QNMWBQuickOperatingCell.h"
#include "QNMWBUsualModulesCell.h"
#include "QNMergeWorkBenchStyle.h"

#include <QEvent>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QRegion>
#include <QResizeEvent>
#include <QWidget>

#include <cmath>

namespace {
using QNMergeWorkBenchStyle::hex;

void paintBackground(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // Inside a table the viewport's role (Base) would be inherited and the colour never drawn.
    widget->setBackgroundRole(QPalette::Window);
    // A plain child widget draws no background of its own; this flag makes Qt fill it with the
    // colour set above.
    widget->setAutoFillBackground(true);
}

// Card must be constructible from style, identifier and module. The base class takes a parent
// widget in third place, so it cannot go through here and is made directly.
template<class Card>
QNMWBCell::Factory cardFactory()
{
    return [](const QString &identifier, const QNMWBModelPtr &model) -> QNMWBCell * {
        return new Card(QNTableViewCell::CellStyle::Default, identifier, model);
    };
}

// The cards of the module types the workbench knows; other modules may add theirs.
QHash<QString, QNMWBCell::Factory> &factories()
{
    // Built on the first call, so a class registered during static initialisation still meets a
    // filled table and adds to it.
    static QHash<QString, QNMWBCell::Factory> table{
        {QStringLiteral("QNMWBQuickOperatingCell"), cardFactory<QNMWBQuickOperatingCell>()},
        {QStringLiteral("QNMWBUsualModulesCell"), cardFactory<QNMWBUsualModulesCell>()},
        {QStringLiteral("QNMWBMessageNoticeCell"), cardFactory<QNMWBMessageNoticeCell>()},
        {QStringLiteral("QNMWBDataGeneralViewCell"), cardFactory<QNMWBDataGeneralViewCell>()},
        {QStringLiteral("QNMWBCustomerModulesCell"), cardFactory<QNMWBCustomerModulesCell>()},
    };
    return table;
}

// Whole points, so neighbouring entries never overlap or leave a gap of a pixel.
QRect snapped(double x, double y, double w, double h)
{
    // The edges are rounded, not the sizes. Three entries of 33.33 side by side get the edges 0,
    // 33, 67 and 100, so they are 33, 34 and 33 wide and touch exactly.
    const int left = int(std::lround(x));
    const int top = int(std::lround(y));
    return QRect(left, top, int(std::lround(x + w)) - left, int(std::lround(y + h)) - top);
}
} // namespace

// The white card: its fill painted as a rounded shape, antialiased (a mask alone cuts whole
// pixels, so its corners came out jagged).
class QNMWBCardView : public QWidget
{
public:
    QNMWBCardView(double radius, QWidget *parent) : QWidget(parent), m_radius(radius) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
    }

private:
    double m_radius;
};

// The grid of entries: one widget per entry, laid out in lines by the card's entry sizes,
// with scrolling off. A press and release on the same entry selects it.
class QNMWBGridView : public QWidget
{
public:
    // Clear: the white card under it shows, its corners drawn smooth.
    explicit QNMWBGridView(QNMWBCell *cell, QWidget *parent) : QWidget(parent), m_cell(cell) {}

    void reload(int count)
    {
        // No widget is reused: pointers obtained from itemWidget() are dead after a reload.
        qDeleteAll(m_items);
        m_items.clear();
        for (int i = 0; i < count; ++i) {
            QWidget *item = m_cell->cellForItemWithIndexPath(i, this);
            // A card may return null for an entry. An empty widget takes the place, so positions
            // in m_items stay equal to entry numbers, which placing and taps rely on.
            if (!item)
                item = new QWidget;
            item->setParent(this);
            item->installEventFilter(this);
            // A child added to a parent that is already on screen stays hidden until it is shown
            // explicitly.
            item->show();
            m_items.append(item);
        }
        place();
    }

    void place()
    {
        double x = 0;
        double y = 0;
        double lineHeight = 0;
        for (int i = 0; i < m_items.size(); ++i) {
            const QSizeF size = m_cell->sizeForItemAtIndexPath(i);
            // The first test keeps an entry wider than the grid from leaving an empty line above
            // itself. The half point absorbs rounding of the grid's own width: four entries of
            // 25.1 need 100.4, the grid is snapped to 100, and they still share one line.
            if (x > 0 && x + size.width() > width() + 0.5) {
                x = 0;
                y += lineHeight;
                lineHeight = 0;
            }
            m_items[i]->setGeometry(snapped(x, y, size.width(), size.height()));
            x += size.width();
            lineHeight = std::max(lineHeight, size.height());
        }
    }

    QList<QWidget *> m_items;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const int index = m_items.indexOf(static_cast<QWidget *>(watched));
        if (index < 0)
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            m_pressed = index;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // Qt sends the release to the widget that took the press even if the pointer has left
            // it, so the position must be tested as well as the index.
            const bool inside = m_items[index]->rect().contains(mouse->position().toPoint());
            const bool same = m_pressed == index;
            m_pressed = -1;
            if (same && inside)
                m_cell->didSelectItemAtIndexPath(index);
        }
        return false;
    }

    void resizeEvent(QResizeEvent *) override { place(); }

private:
    QNMWBCell *m_cell;
    int m_pressed = -1;
};

// Creates no container, grid or bands. Those come from setUp(), which a card class calls in its
// own constructor, because a base constructor cannot reach a derived override. A plain card never
// gets a container or grid, hence the null checks below.
QNMWBCell::QNMWBCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    paintBackground(contentView(), hex(QNMergeWorkBenchStyle::kCardBackground));
}

QNMWBCell::~QNMWBCell() = default;

// A name already in the table, built-in ones included, gets the new factory; cards made earlier
// stay as they are.
void QNMWBCell::registerCardClass(const QString &className, Factory factory)
{
    factories().insert(className, std::move(factory));
}

QNMWBCell *QNMWBCell::MWBCellWithTableView(QNTableView *tableView, const QNMWBModelPtr &model, int section,
                                           QueryPrevModulesCountBlock queryPrevModulesCountBlock)
{
    const QString className = model ? model->customModel.cellClassName : QString();
    // An unknown name yields an empty function, which tests false and leads to the plain card.
    const Factory factory = factories().value(className);
    // Rows of modules without a card class still need a cell: a plain one of height 0.
    const QString identifier = factory ? className : QString::fromLatin1(kEmptyCellIdentifier);
    QNMWBCell *cell = nullptr;
    if (tableView)
        cell = qobject_cast<QNMWBCell *>(tableView->dequeueReusableCellWithIdentifier(identifier));
    if (!cell && factory)
        cell = factory(identifier, model);
    if (!cell)
        cell = new QNMWBCell(CellStyle::Default, identifier);
    // Section and block must be in place before setModel(): the choice of the blue band depends on
    // them, and a reused card still holds those of its previous row.
    cell->setSection(section);
    cell->queryPrevModulesCountBlock = std::move(queryPrevModulesCountBlock);
    cell->setModel(model);
    return cell;
}

QWidget *QNMWBCell::collectionView() const
{
    return m_grid;
}

QWidget *QNMWBCell::fullPlaceholderView()
{
    if (!m_fullPlaceholder) {
        m_fullPlaceholder = new QWidget(contentView());
        paintBackground(m_fullPlaceholder, hex(QNMergeWorkBenchStyle::kBrandBlue));
        m_fullPlaceholder->hide();
        // Lowest in the stack, so the white container is drawn over the blue.
        m_fullPlaceholder->lower();
    }
    return m_fullPlaceholder;
}

QWidget *QNMWBCell::halfPlaceholderView()
{
    if (!m_halfPlaceholder) {
        m_halfPlaceholder = new QWidget(contentView());
        paintBackground(m_halfPlaceholder, hex(QNMergeWorkBenchStyle::kBrandBlue));
        m_halfPlaceholder->hide();
        m_halfPlaceholder->lower();
    }
    return m_halfPlaceholder;
}

bool QNMWBCell::isFullPlaceholderShown() const
{
    // isHidden() reflects what was asked of the band itself; isVisible() would also be false while
    // the card is not on screen.
    return m_fullPlaceholder && !m_fullPlaceholder->isHidden();
}

bool QNMWBCell::isHalfPlaceholderShown() const
{
    return m_halfPlaceholder && !m_halfPlaceholder->isHidden();
}

void QNMWBCell::setModel(const QNMWBModelPtr &model)
{
    // Stored first, because dataFill() compares the incoming base model with this pointer and
    // empties the card when they differ.
    m_mwbModel = model;
    setBaseModel(model);
}

QWidget *QNMWBCell::itemWidget(int item) const
{
    return m_grid && item >= 0 && item < m_grid->m_items.size() ? m_grid->m_items.at(item) : nullptr;
}

int QNMWBCell::itemCount() const
{
    return m_grid ? int(m_grid->m_items.size()) : 0;
}

void QNMWBCell::setUp(const QNMWBModelPtr &model)
{
    if (m_setUp || !model)
        return;
    m_setUp = true;
    // Copied once, when the card is made. A reused card keeps these numbers, so modules that share
    // a class name are laid out by the record of the first one.
    m_layout = model->customModel;
    fullPlaceholderView();
    halfPlaceholderView();
    if (m_layout.hasContainerView) {
        m_containerView = new QNMWBCardView(m_layout.cornerRadius, contentView());
        m_containerView->hide();
        m_containerView->raise();
        // The grid lives inside the container, so a record asking for a grid without a container
        // gets neither.
        if (m_layout.hasCollectionView) {
            m_grid = new QNMWBGridView(this, m_containerView);
            m_grid->hide();
        }
    }
}

void QNMWBCell::dataFill(const QNBaseModelPtr &model)
{
    // Only the module handed in through setModel() can fill a card.
    dataFill(model && model.get() == m_mwbModel.get() ? m_mwbModel : QNMWBModelPtr());
}

// The order matters: visibility comes before reloadGrid(), which treats a hidden grid as empty,
// and heights come before layoutCard(), which only reads them. A null module hides container, grid
// and bands.
void QNMWBCell::dataFill(const QNMWBModelPtr &model)
{
    m_mwbModel = model;
    m_containerHeight = 0;
    m_collectionViewHeight = 0;
    bool showContainer = false;
    bool showGrid = false;
    if (model) {
        const uint type = model->moduleType();
        // A range test: a type numbered between these two is treated as a grid card as well, so
        // the numbering of the types matters here.
        if (type >= QNMWBModel::ModuleTypeQuickOperating && type <= QNMWBModel::ModuleTypeUsualModules) {
            showContainer = showGrid = !model->isHide && !model->menuList.isEmpty();
        } else if (type == QNMWBModel::ModuleTypeMessageNotice) {
            showContainer = !model->isHide && !model->messageNoticeList.isEmpty();
        }
    }
    if (showContainer && m_layout.hasContainerView) {
        const double h = model->cellHeight();
        const QMarginsF insets = m_layout.containerViewEdgeInsets;
        // A height of 0 stays 0 instead of turning negative by the insets. For example, a height
        // of 120 with insets of 10 above and below gives a container of 100; grid insets of 5 and
        // 5 then leave 90 for the grid.
        m_containerHeight = h == 0 ? 0 : h - insets.top() - insets.bottom();
        if (showGrid && m_layout.hasCollectionView) {
            const QMarginsF grid = m_layout.collectionViewEdgeInsets;
            m_collectionViewHeight = h == 0 ? 0 : m_containerHeight - grid.top() - grid.bottom();
        }
    }
    if (m_containerView)
        m_containerView->setVisible(showContainer);
    if (m_grid)
        m_grid->setVisible(showGrid);

    // The brand-blue band behind the first cards.
    bool full = false;
    bool half = false;
    if (model) {
        // The style is written into the module, so it starts from none on each fill; the module
        // may have had a band in another section before.
        model->placeholderStyle = QNMWBModel::PlaceholderNone;
        const bool hasEntries = !model->menuList.isEmpty() && !model->isHide;
        const uint type = model->moduleType();
        // The first section keeps its full band even without entries; only the recorded style
        // tells the two cases apart.
        if (m_section == 0 && type == QNMWBModel::ModuleTypeQuickOperating) {
            model->placeholderStyle = hasEntries ? QNMWBModel::PlaceholderFull : QNMWBModel::PlaceholderFullEmpty;
            full = true;
        } else if (m_section == 1 && type == QNMWBModel::ModuleTypeDataGeneral && hasEntries) {
            model->placeholderStyle = QNMWBModel::PlaceholderHalf;
            half = true;
        } else if (m_section == 2 && type == QNMWBModel::ModuleTypeUsualModules && hasEntries) {
            // The third section takes the half band only when the count for section 1 is 0.
            // Without a query block the count is taken as 0, so the band shows.
            const qint64 previous = queryPrevModulesCountBlock ? queryPrevModulesCountBlock(1) : 0;
            if (previous == 0) {
                model->placeholderStyle = QNMWBModel::PlaceholderHalf;
                half = true;
            }
        }
    }
    if (full)
        fullPlaceholderView()->show();
    else if (m_fullPlaceholder)
        m_fullPlaceholder->hide();
    if (half)
        halfPlaceholderView()->show();
    else if (m_halfPlaceholder)
        m_halfPlaceholder->hide();

    reloadGrid();
    layoutCard();
}

void QNMWBCell::reloadGrid()
{
    if (!m_grid)
        return;
    // A grid that is merely not on screen yet still gets its entries; only one hidden by
    // dataFill() gets none.
    const int count = m_mwbModel && !m_grid->isHidden() ? int(m_mwbModel->menuList.size()) : 0;
    m_grid->reload(count);
}

QWidget *QNMWBCell::cellForItemWithIndexPath(int item, QWidget *collectionView)
{
    Q_UNUSED(item);
    return new QWidget(collectionView);
}

// The width comes from the record, not from the widget. With a container width of 375, side insets
// of 12 and 4 columns, an entry is 351 / 4 = 87.75 wide; if the item count is used and there are 3
// entries, it is 117.
QSizeF QNMWBCell::sizeForItemAtIndexPath(int item) const
{
    Q_UNUSED(item);
    qint64 columns = m_layout.maxColumn;
    const qint64 count = m_mwbModel ? m_mwbModel->menuList.size() : 0;
    if (m_layout.isCalcWidthUseItemListCount && count <= columns)
        columns = count;
    // No entries or no columns: returning here avoids a division by zero.
    if (columns <= 0)
        return QSizeF(0, m_layout.lineHeight);
    const QMarginsF insets = m_layout.containerViewEdgeInsets;
    return QSizeF((m_layout.containerViewWidth - insets.left() - insets.right()) / double(columns),
                  m_layout.lineHeight);
}

void QNMWBCell::didSelectItemAtIndexPath(int item)
{
    // Checked again because the module is shared and its list may have changed since the grid was
    // built.
    if (!m_mwbModel || item < 0 || item >= m_mwbModel->menuList.size())
        return;
    if (clickItemBlock)
        clickItemBlock(m_mwbModel->moduleType(), m_section, item, m_mwbModel->menuList.at(item));
}

void QNMWBCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutCard();
}

void QNMWBCell::layoutCard()
{
    // Before its first layout the content view may have no size; the cell's own size is used then.
    const double cardWidth = contentView()->width() > 0 ? contentView()->width() : width();
    const double cardHeight = contentView()->height() > 0 ? contentView()->height() : height();
    if (m_fullPlaceholder)
        m_fullPlaceholder->setGeometry(0, 0, int(cardWidth), int(cardHeight));
    if (m_halfPlaceholder)
        m_halfPlaceholder->setGeometry(0, 0, int(cardWidth), int(QNMergeWorkBenchStyle::kHalfBandHeight));
    if (m_containerView) {
        const QMarginsF insets = m_layout.containerViewEdgeInsets;
        const QRect frame = snapped(insets.left(), insets.top(), cardWidth - insets.left() - insets.right(),
                                    m_containerHeight);
        m_containerView->setGeometry(frame);
        if (m_layout.cornerRadius > 0) {
            // The container clips what it holds to its corners. A mask cuts whole pixels, so it
            // runs a pixel outside the arcs: the card's antialiased edge stays whole (smooth),
            // and a child is cut within a pixel of the arc.
            const int r = int(m_layout.cornerRadius);
            const int w = frame.width();
            const int h = frame.height();
            QRegion region(0, 0, w, h);
            // Two crossing strips cover all but the corners, and four ellipses fill those. With a
            // radius of 12 in a 351 by 100 frame the strips are 327 by 100 and 351 by 76, and the
            // ellipses are 26 across. A frame of 24 or less on either side keeps the plain
            // rectangle, since the arcs would not fit.
            if (w > 2 * r && h > 2 * r) {
                const QRegion whole(0, 0, w, h);
                region = QRegion(r, 0, w - 2 * r, h) + QRegion(0, r, w, h - 2 * r)
                         + (QRegion(-1, -1, 2 * r + 2, 2 * r + 2, QRegion::Ellipse)
                            + QRegion(w - 2 * r - 1, -1, 2 * r + 2, 2 * r + 2, QRegion::Ellipse)
                            + QRegion(-1, h - 2 * r - 1, 2 * r + 2, 2 * r + 2, QRegion::Ellipse)
                            + QRegion(w - 2 * r - 1, h - 2 * r - 1, 2 * r + 2, 2 * r + 2, QRegion::Ellipse))
                               .intersected(whole);
            }
            m_containerView->setMask(region);
        }
        if (m_grid) {
            const QMarginsF grid = m_layout.collectionViewEdgeInsets;
            // Relative to the container, and based on its snapped width, so the grid follows the
            // pixels really used.
            m_grid->setGeometry(snapped(grid.left(), grid.top(), frame.width() - grid.left() - grid.right(),
                                        m_collectionViewHeight));
            // Hidden widgets get their resize event only when shown; place the entries now.
            m_grid->place();
        }
    }
}

#include "moc_QNMWBCell.cpp"
