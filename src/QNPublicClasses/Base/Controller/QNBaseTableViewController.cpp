#include "QNBaseTableViewController.h"

#include "PZIphoneAdaptation.h"

#include "QNBaseStyle.h"
#include "QNBaseTableViewCell.h"
#include "QNTableFormManager.h"

#include <QApplication>
#include <QLayout>

QNBaseTableViewController::QNBaseTableViewController(int style, QWidget *parent)
    : QNBaseViewController(parent)
    , m_style(style)
{
}

QNBaseTableViewController::~QNBaseTableViewController()
{
    // The table dies with the page's children, after this object stopped being its data
    // source; unhook first so nothing calls back into a half-destroyed page.
    m_manager.reset();
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

QNTableFormManager *QNBaseTableViewController::manager()
{
    if (!m_manager)
        m_manager = std::make_unique<QNTableFormManager>(tableView());
    return m_manager.get();
}

void QNBaseTableViewController::setManager(std::unique_ptr<QNTableFormManager> manager)
{
    m_manager = std::move(manager);
}

QNTableView *QNBaseTableViewController::tableView()
{
    if (m_tableView)
        return m_tableView;
    auto *table = new QNTableView(m_style == 1 ? QNTableView::Style::Grouped : QNTableView::Style::Plain, this);
    table->setObjectName(QStringLiteral("tableView"));
    table->setGeometry(rect());
    // A hair-high header removes the top gap of grouped tables.
    table->setTableHeaderView(new QWidget);
    table->setTableHeaderViewHeight(QNBaseStyle::kTableHeaderHeight);
    table->setTableFooterView(new QWidget);
    table->setTableFooterViewHeight(hasBottomSafeArea() ? QNBaseStyle::kTableFooterHeightSafeArea
                                                        : QNBaseStyle::kTableFooterHeight);
    QPalette pal = table->viewport()->palette();
    pal.setColor(QPalette::Window, QNBaseStyle::color(QNBaseStyle::kPageBackgroundColorId));
    table->viewport()->setPalette(pal);
    table->viewport()->setAutoFillBackground(true);
    table->setSeparatorColor(QNBaseStyle::color(QNBaseStyle::kSeparatorColorId));
    table->setKeyboardDismissOnDrag(true);
    // Held before the page is asked for its rows: a page whose answers read its table gets
    // this one, not another.
    m_tableView = table;
    // The page's rows are asked for once, with the header and footer in place: each of them
    // set on a table that already asks the page would measure and fill its rows again.
    table->setDataSource(this);
    table->setDelegate(this);
    table->reloadData();
    return table;
}

void QNBaseTableViewController::setTableView(QNTableView *table)
{
    if (m_tableView == table)
        return;
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
        m_tableView->deleteLater();
    }
    m_tableView = table;
    if (table && table->parentWidget() != this)
        table->setParent(this);
}

void QNBaseTableViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    addSubTableview();
}

void QNBaseTableViewController::addSubTableview()
{
    QNTableView *table = tableView();
    table->setParent(this);
    table->setGeometry(rect());
    table->show();
}

void QNBaseTableViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    // The table follows the page in width and height.
    if (m_tableView && m_tableView->parentWidget() == this)
        m_tableView->setGeometry(rect());
}

double QNBaseTableViewController::autoAdjustedCell(QNTableViewCell *cell, const QNBaseModelPtr &baseModel)
{
    if (!baseModel)
        return QNBaseStyle::kDefaultRowHeight;
    if (baseModel->cellHeight > 0)
        return baseModel->cellHeight;
    if (!cell)
        return QNBaseStyle::kDefaultRowHeight;
    if (auto *baseCell = qobject_cast<QNBaseTableViewCell *>(cell))
        baseCell->setBaseModel(baseModel);
    // At the table's own width rather than the screen's: a table narrower than the screen (an
    // inset card, a side panel) would otherwise get heights that cut its wrapped text.
    const int tableWidth = m_tableView ? m_tableView->viewport()->width() : 0;
    const int width = tableWidth > 0 ? tableWidth : QNBaseStyle::kPhoneWidth;
    cell->resize(width, cell->height());
    if (cell->layout())
        cell->layout()->activate();
    QWidget *content = cell->contentView();
    double height = 0;
    if (QLayout *layout = content->layout()) {
        layout->activate();
        height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalMinimumSize().height();
    } else {
        height = content->minimumSizeHint().height();
    }
    height = std::max(0.0, height) + 1; // the separator line
    baseModel->cellHeight = height;
    return height;
}

int QNBaseTableViewController::tableViewNumberOfRowsInSection(QNTableView *, int) { return 0; }

QNTableViewCell *QNBaseTableViewController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &)
{
    const QString identifier = QStringLiteral("Cell");
    if (QNTableViewCell *cell = table->dequeueReusableCellWithIdentifier(identifier))
        return cell;
    return new QNTableViewCell(QNTableViewCell::CellStyle::Default, identifier);
}

void QNBaseTableViewController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
}

void QNBaseTableViewController::scrollViewWillBeginDragging(QNTableView *)
{
    // Dragging the list puts the keyboard away, wherever the focus sits in the window.
    if (QWidget *focus = QApplication::focusWidget(); focus && window()->isAncestorOf(focus))
        focus->clearFocus();
}

bool QNBaseTableViewController::hasBottomSafeArea() const { return PZIphoneAdaptation::isIPhoneX(); }

#include "moc_QNBaseTableViewController.cpp"
