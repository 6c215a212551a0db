/*
 * Turns a checked record into table rows and charges it off. setCheckModel must come first: it
 * keeps the record and copies its goods lines, and the row counts, lookups and heights are worked
 * out from those two. Section 0 mixes goods and information rows, so goodsAt and rowAt split it at
 * goodsCount(), and at most one of them answers for a given row. The charge-off builds its entry
 * from the same record and is sent only if chargeOffRefusal finds nothing missing.
 */
#include "ECPVerificationViewModel.h"

#include <QPointer>

ECPVerificationViewModel::ECPVerificationViewModel(QObject *parent) : QNBaseViewModel(parent) {}

void ECPVerificationViewModel::setCheckModel(const ECPVerificationCheckModelPtr &checkModel)
{
    m_checkModel = checkModel;
    // Emptied ahead of the null check, so that setting a null record also removes the previous
    // record's goods rows.
    m_goods.clear();
    if (!checkModel)
        return;
    // These are copies: a later change to the record's own goods list does not show until
    // setCheckModel is called again.
    for (const ECPVericationGoodModel &line : checkModel->selfPickupGoodsList())
        m_goods.append(std::make_shared<ECPVericationGoodModel>(line));
}

int ECPVerificationViewModel::numberOfSections() const
{
    // The minimum of one gives the goods lines a section even when the record has no information
    // rows. Without a record that one section has no rows.
    return m_checkModel ? qMax(1, int(m_checkModel->keyValuesSection.size())) : 1;
}

int ECPVerificationViewModel::numberOfRowsInSection(int section) const
{
    if (!m_checkModel || section < 0)
        return 0;
    const QList<QNCommonCellSection> &groups = m_checkModel->keyValuesSection;
    const int groupRows = section < groups.size() ? int(groups.at(section).size()) : 0;
    // With two goods lines and groups of three and four rows, section 0 has five rows and section
    // 1 has four.
    return section == 0 ? goodsCount() + groupRows : groupRows;
}

ECPVericationGoodModelPtr ECPVerificationViewModel::goodsAt(const QNIndexPath &indexPath) const
{
    if (indexPath.section != 0 || indexPath.row < 0 || indexPath.row >= m_goods.size())
        return nullptr;
    return m_goods.at(indexPath.row);
}

QNCommonCellModelPtr ECPVerificationViewModel::rowAt(const QNIndexPath &indexPath) const
{
    if (!m_checkModel || indexPath.section < 0 || indexPath.row < 0)
        return nullptr;
    const QList<QNCommonCellSection> &groups = m_checkModel->keyValuesSection;
    // Section 0 exists even when there are no groups, so it has to be checked against the groups
    // before at() is used.
    if (indexPath.section >= groups.size())
        return nullptr;
    // With two goods lines, row 3 of section 0 is row 1 of the first group. Row 1 gives -1, which
    // is a goods row and yields null below.
    const qsizetype row = indexPath.section == 0 ? indexPath.row - goodsCount() : indexPath.row;
    const QNCommonCellSection &group = groups.at(indexPath.section);
    return row >= 0 && row < group.size() ? group.at(row) : nullptr;
}

double ECPVerificationViewModel::heightForRowAtIndexPath(const QNIndexPath &indexPath) const
{
    if (const ECPVericationGoodModelPtr line = goodsAt(indexPath)) {
        double height = kGoodsRowHeight;
        // Of three lines, a first one under after-sale is 80 + 2 + 40 = 122 high, and a last one
        // without after-sale is 80.
        if (goodsCount() > 1 && indexPath.row < goodsCount() - 1)
            height += kGoodsRowGap;
        if (line->rightsStatus != 0)
            height += kGoodsRightHeight;
        return height;
    }
    const QNCommonCellModelPtr row = rowAt(indexPath);
    if (!row)
        return 0;
    if (row->style == kImageRowStyle)
        return -1;
    return row->cellHeight();
}

QList<ECPVerificationChargeOff::Entry> ECPVerificationViewModel::chargeOffEntries() const
{
    if (!m_checkModel)
        return {};
    const ECPVerificationCheckModel &record = *m_checkModel;
    // Only a batch record stands for several orders; a pickup-code record is its own id even
    // when the server sent a list.
    const QStringList ids = record.isBatch && !record.selfPickupOrderIdList.isEmpty()
                                ? record.selfPickupOrderIdList
                                : QStringList{record.selfPickupOrderId};
    return {ECPVerificationChargeOff::Entry{record.orderNo, ids}};
}

QString ECPVerificationViewModel::chargeOffRefusal() const
{
    // This test must precede the loop: without a record chargeOffEntries is empty and first()
    // would have nothing to return.
    if (!m_checkModel || m_checkModel->orderNo.trimmed().isEmpty())
        return QString::fromUtf8(kMissingOrderMessage);
    // Held in a local because the loop below walks a list inside it, which must outlive the loop.
    const QList<ECPVerificationChargeOff::Entry> entries = chargeOffEntries();
    // An empty id would verify nothing, or whatever the server makes of it.
    for (const QString &id : *entries.first().selfPickupOrderIdList) {
        // One blank id refuses the whole record, so a batch with the ids "11" and "" is not sent
        // in part.
        if (id.trimmed().isEmpty())
            return QString::fromUtf8(kMissingOrderMessage);
    }
    return QString();
}

void ECPVerificationViewModel::orderVericationSuccessBlock(std::function<void(const QString &text)> successBlock,
                                                          std::function<void(const QString &message)> errorBlock)
{
    const QString refusal = chargeOffRefusal();
    if (!refusal.isEmpty()) {
        // On a refusal the error block runs before this method returns, unlike the later answer to
        // a request.
        if (errorBlock)
            errorBlock(refusal);
        return;
    }
    QPointer<ECPVerificationViewModel> self(this);
    // If the view model goes away before the answer, neither block runs, although the server may
    // have carried out the charge-off.
    ECPVerificationChargeOff::batchChargeOff(
        *this, chargeOffEntries(),
        [self, successBlock] {
            if (self && successBlock)
                successBlock(QStringLiteral("核销成功"));
        },
        [self, errorBlock](const QString &message) {
            if (self && errorBlock)
                errorBlock(message);
        });
}

#include "moc_ECPVerificationViewModel.cpp"
