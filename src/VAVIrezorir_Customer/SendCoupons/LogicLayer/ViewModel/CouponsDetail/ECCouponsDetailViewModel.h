#pragma once
// The coupon detail's request ("ec/guideCoupon/getCouponTemplateDetail"): the server's title/value
// rows of one coupon template, grouped into sections where a row's upSpacing is above 0. Owned by
// the detail sheet; requests go with the sheet. Main thread.

#include "QNBaseViewModel.h"
#include "QNCommonCellModel.h"

#include <QList>

#include <functional>

class ECCouponsDetailViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static inline const QString kDetailPath = QStringLiteral("ec/guideCoupon/getCouponTemplateDetail");

    Q_INVOKABLE explicit ECCouponsDetailViewModel(QObject *parent = nullptr) : QNBaseViewModel(parent) {}

    qint64 cardTemplateId = 0;

    // The rows of an answer's data in sections; none for data without "keyValues" (or no object).
    static QList<QNCommonCellSection> sectionsOfData(const QJsonValue &data);

    void getCouponTemplateDetailSuccessBlock(std::function<void(const PZNetworkResponseModel &response)> successBlock,
                                             std::function<void(const QString &message)> errorBlock);
};
