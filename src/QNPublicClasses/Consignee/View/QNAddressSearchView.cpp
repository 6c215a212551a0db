#include "QNAddressSearchView.h"

#include "PZLabel.h"
#include "QNAddressSearchTVCell.h"
#include "QNRefreshControl.h"
#include "QNRegionStyle.h"
#include "UIFont_PZ.h"

using namespace QNAddressStyle;

QNAddressSearchView::QNAddressSearchView(const QRect &frame, QWidget *parent)
    : QNAddressSearchView(frame, {}, parent)
{
}

QNAddressSearchView::QNAddressSearchView(const QRect &frame, std::function<void()> loadMoreAction, QWidget *parent)
    : QWidget(parent)
{
    const QColor panel = QNRegionStyle::hex(kPanel);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, panel);
    setPalette(palette);

    m_tableView = new QNTableView(QNTableView::Style::Plain, this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setRowHeight(kSearchRowHeight);
    m_tableView->setSeparatorColor(Qt::transparent);
    m_tableView->viewport()->setAutoFillBackground(true);
    m_tableView->viewport()->setPalette(palette);
    if (loadMoreAction)
        m_tableView->setRefreshFooter(new QNRefreshFooter(std::move(loadMoreAction)));

    setGeometry(frame);
    showNoResultHeader();
}

QString QNAddressSearchView::areaText(const QNAddressSearchItemModel &item)
{
    return item.name + item.provinceName + item.cityName + item.districtName;
}

void QNAddressSearchView::showNoResultHeader()
{
    if (m_headerView && m_tableView->tableHeaderView() == m_headerView)
        return;
    // The table owns (and deletes) the header it drops, so each empty list gets a new one.
    auto *header = new QWidget;
    header->setAutoFillBackground(true);
    header->setPalette(palette());
    auto *hint = PZLabel::label(QStringLiteral("未找到地址，可以尝试只输入小区、写字楼或学校名"),
                                QNRegionStyle::hex(kMutedText), UIFont_PZ::barndFont(13));
    hint->setParent(header);
    hint->setObjectName(QStringLiteral("addressSearchHint"));
    header->resize(width(), kSearchHeaderHeight);
    hint->setGeometry(kSide, 20, qMax(0, width() - 2 * kSide), 15);
    m_headerView = header;
    m_tableView->setTableHeaderView(header);
    m_tableView->setTableHeaderViewHeight(kSearchHeaderHeight);
}

void QNAddressSearchView::reloadDataArray(const QList<QNAddressSearchItemModel> &items)
{
    m_dataArray = items;
    if (items.isEmpty())
        showNoResultHeader();
    else if (m_tableView->tableHeaderView()) {
        if (m_headerView)
            m_headerView->hide(); // deleted by the table on a later turn
        m_headerView = nullptr;
        m_tableView->setTableHeaderView(nullptr);
    }
    // A page that arrived ends the control's loading, so the end of the rows can ask again.
    if (QNRefreshFooter *footer = m_tableView->refreshFooter())
        footer->endRefreshing();
    m_tableView->reloadData();
}

int QNAddressSearchView::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(m_dataArray.size());
}

QNTableViewCell *QNAddressSearchView::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<QNAddressSearchTVCell>(table);
    const QNAddressSearchItemModel item = m_dataArray.value(indexPath.row);
    cell->updateAreaText(areaText(item), item.address);
    return cell;
}

double QNAddressSearchView::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return kSearchRowHeight;
}

void QNAddressSearchView::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= m_dataArray.size())
        return;
    if (m_didSelectedAddress)
        m_didSelectedAddress(m_dataArray.at(indexPath.row));
}

void QNAddressSearchView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_tableView->setGeometry(rect());
    if (m_headerView) {
        m_headerView->resize(width(), kSearchHeaderHeight);
        if (auto *hint = m_headerView->findChild<QWidget *>(QStringLiteral("addressSearchHint")))
            hint->setGeometry(kSide, 20, qMax(0, width() - 2 * kSide), 15);
    }
}

#include "moc_QNAddressSearchView.cpp"
