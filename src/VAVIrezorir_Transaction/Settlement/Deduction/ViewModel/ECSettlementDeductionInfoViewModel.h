#pragma once
// The rows of the deduction block, built from the page's answer: which deductions the server
// offers, what each row shows and what it opens. It computes no amount; every amount, limit
// and switch is the server's. Rebuilt from scratch for every answer; main thread.

#include "ECSettlementBaseSubViewModel.h"
#include "ECCartSession.h"
#include "ECOBSettlementTotalModel.h"
#include "ECSettlementDeductionInfoModel.h"

#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

class ECSettlementDeductionInfoViewModel : public ECSettlementBaseSubViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementDeductionInfoViewModel(QObject *parent = nullptr);

    // The rows in display order.
    QList<std::shared_ptr<ECSettlementDeductionInfoModel>> rows() const;

    // The edit a points or balance row reports for {"type": "textFieldDidEndEditing" | "moreButton",
    // "text": ..., "model": row}: its type ("point" or "balance") and value, or none when a blank
    // value on a row without a value sends nothing. The value never exceeds the row's maxCanUse.
    struct PointBalanceEdit
    {
        QString type;
        QString value;
    };
    static std::optional<PointBalanceEdit> pointBalanceEdit(const ECSettlementDeductionInfoModel &row,
                                                            const QString &event, const QVariant &text);

    // The coupon-and-code row; public for the consume page, which reads the same records.
    void addCouponCodeCellModelWithInputCouponList(const QList<ECOBCouponListModel> &inputCouponList,
                                                   const QList<ECOBCouponListModel> &inputCouponCodeList,
                                                   const QList<ECOBCouponListModel> &validCouponList,
                                                   const ECDecimal &couponDiscountAmount,
                                                   const ECDecimal &couponCodeDiscountAmount,
                                                   bool enableDisplayCoupon, bool enableDisplayCouponCode,
                                                   qint64 customerWid, int sourceFrom, const QVariantMap &requestModel);

    // The request of an answer as a JSON dictionary (empty without one).
    static QVariantMap requestParamsDictionary(const ECOBSettlementTotalModel &model);

    // cartSession (the base's) is the billing of a counter sale: buying one virtual goods leaves
    // out the whole-order discount, and the rows show its currency.

protected:
    void configureOpenBillSettlementData(ECOBSettlementTotalModel *model) override;
    void configureConsumeSettlementData(ECConsumeSettlementResponseModel *model) override;

private:
    std::shared_ptr<ECSettlementDeductionInfoModel> newRow(int cellType, const QString &cellClassName);
    void addPointRow(qint64 used, qint64 most, qint64 remaining);
    void addBalanceRow(const ECDecimal &used, const ECDecimal &most, const ECDecimal &remaining);
};
