/*
 * Offers the zones listed by the server in a table inside a sheet and hands the confirmed one to
 * the caller. The static entry method requests the zones, turns the answer into records and opens
 * the sheet around a new view, which serves its own table as data source and delegate. A tap only
 * moves the selection; the zone is looked up, saved and passed on when the sheet is confirmed.
 */
#include "AMSelectedAreaCodeView.h"

#include "PZToastPresenter.h"
#include "QNModelShape.h"

#include "AMNetworkService.h"
#include "PZAlertController.h"
#include "PZSheetItem.h"
#include "QNTableViewCell.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"
#include "AMAreaStyle.h"

#include <QJsonArray>
#include <QLabel>
#include <QPointer>

namespace {
const QString kCellId = QStringLiteral("AMSelectedAreaCodeCell");

// The static is created on first use and holds the sheet weakly, so it reads null once the sheet
// is destroyed. A newer sheet replaces the entry.
QPointer<PZAlertController> &sheetSlot()
{
    static QPointer<PZAlertController> sheet;
    return sheet;
}
} // namespace

AMSelectedAreaCodeView::AMSelectedAreaCodeView(const QList<AMZoneInfoModel> &zones, QWidget *parent)
    : QWidget(parent)
    , m_zones(zones)
{
    setObjectName(QStringLiteral("AMSelectedAreaCodeView"));
    resize(int(UIScreen_PZ::width()), int(kRowHeight * kVisibleRows));
    m_tableView = new QNTableView(QNTableView::Style::Plain, this);
    m_tableView->setSeparatorColor(Qt::transparent);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setGeometry(rect());
    m_tableView->reloadData();
}

QString AMSelectedAreaCodeView::rowTitle(const AMZoneInfoModel &zone)
{
    // The two-argument arg() fills both markers in one pass, so a "%2" inside zoneName would stay
    // plain text.
    return QStringLiteral("%1  %2").arg(zone.zoneName, zone.displayName);
}

void AMSelectedAreaCodeView::selectRow(int row)
{
    // A row outside the list leaves the earlier selection in place.
    if (row < 0 || row >= m_zones.size())
        return;
    m_selectedRow = row;
    // Font and colour are chosen while a cell is filled, so the reload also takes the emphasis off
    // the row selected before.
    m_tableView->reloadData();
}

int AMSelectedAreaCodeView::tableViewNumberOfRowsInSection(QNTableView *, int) { return int(m_zones.size()); }

QNTableViewCell *AMSelectedAreaCodeView::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                        const QNIndexPath &indexPath)
{
    QNTableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(kCellId);
    if (!cell)
        cell = new QNTableViewCell(QNTableViewCell::CellStyle::Default, kCellId);
    cell->setShowsSeparator(false);
    QLabel *label = cell->textLabel();
    label->setAlignment(Qt::AlignCenter);
    label->setText(rowTitle(m_zones.value(indexPath.row)));
    // Both looks are set explicitly because a reused cell may still have the selected one.
    const bool selected = indexPath.row == m_selectedRow;
    label->setFont(selected ? UIFont_PZ::barndMediumFont(16) : UIFont_PZ::barndFont(15));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, UIColor_PZ::shex(selected ? AMAreaStyle::kSelectedTitleHex : AMAreaStyle::kUnselectedTitleHex));
    label->setPalette(palette);
    return cell;
}

void AMSelectedAreaCodeView::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    selectRow(indexPath.row);
}

void AMSelectedAreaCodeView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_tableView)
        m_tableView->setGeometry(rect());
}

PZAlertController *AMSelectedAreaCodeView::currentSheet() { return sheetSlot(); }

// `finish` runs only on confirmation. A failed, unreadable or empty answer and a cancelled sheet
// end without it, so a caller must not wait for it.
void AMSelectedAreaCodeView::sheetSelectedAreaCodeViewFinish(Finish finish)
{
    AMNetworkService::getAllZonesWithRequestVCName(
        QString(), [finish = std::move(finish)](bool success, const PZNetworkResponseModel &response) {
            if (!success || !response.data.isArray())
                return;
            // Zones of other kinds are no zones to offer: told, and no sheet.
            if (!QNModelShape::readableList<AMZoneInfoModel>(response.data)) {
                PZToastPresenter::makeToastWithMessage(QStringLiteral("地区数据有误，请稍后重试"));
                return;
            }
            QList<AMZoneInfoModel> zones;
            for (const QJsonValue &value : response.data.toArray()) {
                // Entries that are not objects are left out, so row numbers refer to the kept
                // zones.
                if (value.isObject())
                    zones.append(AMZoneInfoModel::fromMap(value.toObject().toVariantMap()));
            }
            // An empty list gives nothing to choose from; a sheet would only offer "确定" on nothing.
            if (zones.isEmpty())
                return;
            auto *view = new AMSelectedAreaCodeView(zones);
            // The sheet's callback holds the view weakly; if the view is gone, a confirmation
            // saves and reports nothing.
            QPointer<AMSelectedAreaCodeView> picker(view);
            sheetSlot() = PZAlertController::sheetWithTitleItem(
                PZSheetItem::itemWithTitle(QStringLiteral("选择区域号")), view, QStringLiteral("取消"),
                QStringLiteral("确定"), [picker, finish](QWidget *, int index) {
                    if (index != PZAlertController::kSureIndex || !picker)
                        return;
                    // The zone is copied out of the picker, so `finish` does not depend on the
                    // view. Saving comes first, so the choice is already handed to
                    // saveZoneInfoModel when `finish` runs.
                    const AMZoneInfoModel zone = picker->zones().value(picker->selectedRow());
                    AMZoneInfoModel::saveZoneInfoModel(zone);
                    if (finish)
                        finish(zone);
                });
        });
}

#include "moc_AMSelectedAreaCodeView.cpp"
