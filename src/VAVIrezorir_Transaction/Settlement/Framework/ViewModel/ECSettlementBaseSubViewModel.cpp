/*
 * Turns a settlement answer into rows and sums their heights, and formats amounts with a currency
 * sign. setSettlementSubData() picks the configure hook by the answer's type, and derived modules
 * fill dataList() there. The hooks do nothing here, so an answer kind a module does not override
 * leaves its list empty.
 */
#include "ECSettlementBaseSubViewModel.h"

#include "QNString.h"

ECSettlementBaseSubViewModel::ECSettlementBaseSubViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECSettlementBaseSubViewModel::~ECSettlementBaseSubViewModel() = default;

void ECSettlementBaseSubViewModel::setSettlementSubData(const ECSettlementSubData &data)
{
    // Cleared first, so an empty variant or a null answer pointer leaves no rows of the previous
    // answer behind.
    dataList().clear();
    if (auto *const *consume = std::get_if<ECConsumeSettlementResponseModel *>(&data)) {
        if (*consume)
            configureConsumeSettlementData(*consume);
    } else if (auto *const *openBill = std::get_if<ECOBSettlementTotalModel *>(&data)) {
        if (*openBill)
            configureOpenBillSettlementData(*openBill);
    }
}

double ECSettlementBaseSubViewModel::viewHeight() const
{
    double height = 0;
    // Rows of 50, -1 and 30 add up to 80.
    for (const QNBaseModelPtr &row : dataList()) {
        // A row not yet measured (-1) takes no room rather than shrinking the module.
        if (row && row->cellHeight > 0)
            height += row->cellHeight;
    }
    return height;
}

QString ECSettlementBaseSubViewModel::appendCurrencyUnitWithNumber(const QVariant &number, const ECCartSession *session)
{
    double value = 0;
    if (number.isValid() && !number.isNull()) {
        bool ok = false;
        // Text is trimmed before reading: " 12.5 " gives 12.5, while "abc" fails and is shown as
        // 0, like an absent number.
        value = number.typeId() == QMetaType::QString ? number.toString().trimmed().toDouble(&ok)
                                                       : number.toDouble(&ok);
        if (!ok)
            value = 0;
    }
    return ECCartSession::currencySignOf(session) + QNString::decimalNumberWithDouble(value);
}

QString ECSettlementBaseSubViewModel::appendCurrencyUnitWithNumber(const ECDecimal &number, const ECCartSession *session)
{
    return ECCartSession::currencySignOf(session) + QNString::decimalNumberWithDouble(number.toDouble());
}

void ECSettlementBaseSubViewModel::configureOpenBillSettlementData(ECOBSettlementTotalModel *model)
{
    Q_UNUSED(model);
}

void ECSettlementBaseSubViewModel::configureConsumeSettlementData(ECConsumeSettlementResponseModel *model)
{
    Q_UNUSED(model);
}

#include "moc_ECSettlementBaseSubViewModel.cpp"
