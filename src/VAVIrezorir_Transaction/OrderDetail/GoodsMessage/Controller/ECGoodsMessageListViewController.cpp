/*
 * Feeds a table from one list of messages, where the section index is also the index into the
 * list: a message's name becomes its section's header and its value the single row below. Setting
 * a new list reloads the table, which then asks back for counts, heights, headers and cells,
 * answered from that same list. Row heights are measured by ECGoodsMessageViewModel for the width
 * the cell leaves its label, so cell and controller have to share the same inset.
 */
#include "ECGoodsMessageListViewController.h"
#include "QNLine.h"

#include "ECGoodsMessageTextCell.h"
#include "ECGoodsMessageViewModel.h"
#include "ECTSPublicStyle.h"

#include <QLabel>
#include <QResizeEvent>

namespace {
// A section header whose caption line keeps 15 points from either side at whatever width the
// table gives the header (it is made before the table has its final width).
class GMLHeader : public QWidget
{
public:
    // Set once the line has been made; a resize that arrives earlier finds null and skips it.
    QNLineView *line = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        // The width is clamped so that a header narrower than 30 gets an empty line, not a
        // negative width; at 375 wide the line runs from 15 to 360.
        if (line)
            line->setGeometry(15, height() - 1, qMax(0, width() - 30), 1);
    }
};
} // namespace

ECGoodsMessageListViewController::ECGoodsMessageListViewController(QWidget *parent)
    : QNBaseTableViewController(1, parent)
{
}

void ECGoodsMessageListViewController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    QPalette pal = table->viewport()->palette();
    // Auto-fill paints the viewport's own background role, so Base and Window are both set to the
    // same white.
    pal.setColor(QPalette::Base, ECTSPublicStyle::theme(ECTSPublicStyle::kMainWhiteId));
    pal.setColor(QPalette::Window, ECTSPublicStyle::theme(ECTSPublicStyle::kMainWhiteId));
    table->viewport()->setPalette(pal);
    table->viewport()->setAutoFillBackground(true);
}

void ECGoodsMessageListViewController::setListAry(const QList<ECGoodsMessageModel> &list)
{
    // Stored before the reload, because the table's callbacks read m_listAry.
    m_listAry = list;
    tableView()->reloadData();
}

int ECGoodsMessageListViewController::numberOfSectionsInTableView(QNTableView *)
{
    return int(m_listAry.size());
}

int ECGoodsMessageListViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return 1;
}

QNTableViewCell *ECGoodsMessageListViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                  const QNIndexPath &path)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECGoodsMessageTextCell>(table);
    // An index outside the list still gets a cell, only an unfilled one; its row height is 0.
    if (path.section >= 0 && path.section < m_listAry.size())
        cell->fill(m_listAry.at(path.section));
    return cell;
}

double ECGoodsMessageListViewController::tableViewHeightForRowAtIndexPath(QNTableView *table, const QNIndexPath &path)
{
    if (path.section < 0 || path.section >= m_listAry.size())
        return 0;
    // The inset comes off both sides before measuring and goes back on above and below: a viewport
    // 375 wide leaves 345 for the text, and text 36 high makes a row of 66.
    const double width = table->viewport()->width() - 2 * ECGoodsMessageTextCell::kInset;
    return ECGoodsMessageViewModel::textHeight(m_listAry.at(path.section).value, width) + 2 * ECGoodsMessageTextCell::kInset;
}

double ECGoodsMessageListViewController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return kHeaderHeight;
}

QWidget *ECGoodsMessageListViewController::tableViewViewForHeaderInSection(QNTableView *table, int section)
{
    auto *header = new GMLHeader;
    header->setAutoFillBackground(true);
    QPalette pal = header->palette();
    pal.setColor(QPalette::Window, ECTSPublicStyle::theme(ECTSPublicStyle::kMainWhiteId));
    header->setPalette(pal);
    const int width = table->viewport()->width();
    header->resize(width, int(kHeaderHeight));
    // A section past the end of the list gets an empty caption.
    auto *caption = new QLabel(section < m_listAry.size() ? m_listAry.at(section).name : QString(), header);
    caption->setObjectName(QStringLiteral("messageCaption"));
    // Markup in a name is shown as typed, not rendered.
    caption->setTextFormat(Qt::PlainText);
    caption->setFont(ECTSPublicStyle::systemFont(15, true));
    ECTSPublicStyle::setTextColor(caption, ECTSPublicStyle::theme(ECTSPublicStyle::kMainBlackId));
    caption->setGeometry(15, 0, 200, int(kHeaderHeight));
    // Half a point along the header's bottom edge.
    auto *line = new QNLineView(ECTSPublicStyle::theme("kAssist_seven"), header, 0.5);
    line->setObjectName(QStringLiteral("captionLine"));
    line->setEdge(Qt::BottomEdge);
    // From here on the header's resizeEvent keeps the line in place; the geometry set next serves
    // the width known now.
    header->line = line;
    line->setGeometry(15, int(kHeaderHeight) - 1, qMax(0, width - 30), 1);
    return header;
}

#include "moc_ECGoodsMessageListViewController.cpp"
