/*
 * Fetches an appointment, keeps its model and derives the section list from which the table's
 * counts and heights are answered. The answer is checked first, then the model is replaced and
 * groupDetailListData() rebuilds the sections before the success block lets the page read them.
 * Section indexes depend on isShowConsumeList(), which follows the model's status, so model and
 * groupList must change together. Code that sets detailModel directly has to regroup afterwards.
 */
#include "ECApptOrderDetailViewModel.h"
#include "QNPermissionCodes.h"

#include "ECService.h"
#include "QNModelShape.h"
#include "QNSVP.h"
#include "QNUserAuthViewModel.h"

#include <QPointer>

namespace {
constexpr double kApptDetailRowHeight = 50;
constexpr double kApptDetailOrderRowHeight = 40;
} // namespace

ECApptOrderDetailViewModel::ECApptOrderDetailViewModel(QObject *parent) : QNBaseViewModel(parent)
{
}

void ECApptOrderDetailViewModel::loadApptOrderDetailSuccessBlock(Block successBlock, Block failBlock)
{
    // Outdates earlier loads: their answers, good or bad, are dropped without calling a block.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECApptOrderDetailViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(kDetailPath), requestVCName(), {{QStringLiteral("reserveOrderId"), reserveOrderId}},
        [self, generation, successBlock, failBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // The order's status decides what the page offers: an order without one, or of other
            // kinds, is told and what is shown stays.
            static const QNModelShape::Needs needs{{QStringLiteral("status")},
                                                   {QStringLiteral("status"), QStringLiteral("consumeAmount")},
                                                   {}};
            // Checked before the model is touched, so an unreadable answer leaves the loaded
            // appointment on the page.
            if (!QNModelShape::readable<ECApptOrderDetailModel>(response.data, needs)) {
                QNSVP::showSVPWithType(2, QStringLiteral("预约单数据有误，请稍后重试"), 2, true, {});
                if (failBlock)
                    failBlock();
                return;
            }
            self->detailModel = ECApptOrderDetailModel::modelWithJson(response.data);
            // Must follow the assignment above, as it reads the new model's rows and status, and
            // precede the success block, which may redraw the table.
            self->groupDetailListData();
            if (successBlock)
                successBlock();
        },
        [self, generation, failBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (failBlock)
                failBlock();
        });
}

int ECApptOrderDetailViewModel::status() const
{
    if (!detailModel)
        return ECApptOrderDetailModel::kStatusOpen;
    // Values from kStatusOpen to kStatusClosed pass unchanged. An unknown one, say 7 or -1,
    // becomes kStatusNotCome, so it neither counts as open nor brings up the consume section.
    const int value = detailModel->status;
    return value >= ECApptOrderDetailModel::kStatusOpen && value <= ECApptOrderDetailModel::kStatusClosed
        ? value
        : ECApptOrderDetailModel::kStatusNotCome;
}

bool ECApptOrderDetailViewModel::isShowConsumeList() const
{
    return detailModel && status() == ECApptOrderDetailModel::kStatusCame;
}

// Rows with upSpacing 0, 10, 0, 10 give two groups: the second and third row, then the fourth. The
// first row precedes any opener and is dropped; null rows are skipped, so groups hold no null.
QList<QNCommonCellSection> ECApptOrderDetailViewModel::splitKeyValues(const QList<QNCommonCellModelPtr> &keyValues)
{
    QList<QNCommonCellSection> groups;
    for (const QNCommonCellModelPtr &row : keyValues) {
        if (!row)
            continue;
        if (row->upSpacing > 0)
            groups.append(QNCommonCellSection());
        if (!groups.isEmpty())
            groups.last().append(row);
    }
    return groups;
}

void ECApptOrderDetailViewModel::groupDetailListData()
{
    groupList = splitKeyValues(detailModel ? detailModel->keyValues : QList<QNCommonCellModelPtr>());
    // Both placeholders go in at index 0, so the order matters: the consume one first, then the
    // status one, which pushes it to index 1. Without the consume section the first row group
    // takes index 1.
    if (isShowConsumeList())
        groupList.insert(0, QNCommonCellSection{nullptr});
    groupList.insert(0, QNCommonCellSection{nullptr});
}

QNCommonCellSection ECApptOrderDetailViewModel::rowsOfSection(int section) const
{
    // Placeholder sections hold a null row, so they are answered as empty here to keep callers
    // from dereferencing it.
    if (section < firstGroupSection() || section >= sectionCount())
        return {};
    return groupList.at(section);
}

int ECApptOrderDetailViewModel::cellCount(int section) const
{
    // Before the first load there are no sections, so even section 0 has no rows.
    if (section < 0 || section >= sectionCount())
        return 0;
    if (section == 0)
        return 1;
    // The consume row itself comes first, then the linked orders: three orders make four rows.
    if (section == 1 && isShowConsumeList())
        return 1 + int(detailModel->relatedOrderList.size());
    return int(groupList.at(section).size());
}

double ECApptOrderDetailViewModel::cellHeight(const QNIndexPath &indexPath) const
{
    const int section = indexPath.section;
    if (section == 0)
        return kApptDetailRowHeight;
    // Row 0 is the consume row; the linked orders below it use the lower height.
    if (section == 1 && isShowConsumeList())
        return indexPath.row == 0 ? kApptDetailRowHeight : kApptDetailOrderRowHeight;
    // A visit that came shows every key/value row at one height, whatever it measures.
    if (isShowConsumeList())
        return kApptDetailRowHeight;
    const QNCommonCellSection rows = rowsOfSection(section);
    // Covers a stale index path, and a section without key/value rows, for which rowsOfSection()
    // gives an empty list.
    if (indexPath.row < 0 || indexPath.row >= rows.size())
        return 0;
    // The height the row worked out when a cell measured it.
    return rows.at(indexPath.row)->cellHeight();
}

bool ECApptOrderDetailViewModel::checkPermissions()
{
    // Reads the stored rights at each call, so a change in them shows at the next check without a
    // reload of the appointment.
    return QNPermissionCodes::holds(QNUserAuthViewModel::jurisdictionKeys(), QLatin1String(kOrderPermission));
}

#include "moc_ECApptOrderDetailViewModel.cpp"
