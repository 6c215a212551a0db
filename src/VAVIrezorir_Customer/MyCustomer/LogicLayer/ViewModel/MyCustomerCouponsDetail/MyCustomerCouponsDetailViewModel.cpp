/*
 * Loads one customer's coupons of one status page by page and keeps them as shared rows in the
 * base's data list. Each load sends the page parameters with the customer and status, checks the
 * answer's shape, then maps and appends its rows. A load overtaken by a later one ends without
 * calling either block.
 */
#include "MyCustomerCouponsDetailViewModel.h"

#include "ECAccountRecordsAnswer.h"
#include "ECService.h"
#include "QNModelMapper.h"

#include <QPointer>

MyCustomerCouponsDetailViewModel::MyCustomerCouponsDetailViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

MyCustomerCouponsDetailPageListModelPtr MyCustomerCouponsDetailViewModel::couponAt(qsizetype row) const
{
    if (row < 0 || row >= dataList().size())
        return {};
    // The cast is unchecked: it holds because loadDatas() appends rows of this type.
    return std::static_pointer_cast<MyCustomerCouponsDetailPageListModel>(dataList().at(row));
}

void MyCustomerCouponsDetailViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // Both callbacks compare this number with the member, so starting another load silences this
    // one.
    const quint64 generation = ++m_generation;
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("queryWid"), queryWid);
    params.insert(QStringLiteral("status"), status);
    QPointer<MyCustomerCouponsDetailViewModel> self(this);
    ECService::postWithUrl(
        kCardListPath, requestVCName(), params,
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || generation != self->m_generation)
                return;
            QJsonObject page;
            if (!ECAccountRecordsAnswer::readPage(response.data, QString(), &page)) {
                ECAccountRecordsAnswer::showMalformed();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const auto data = QNModelMapper::map<MyCustomerCouponsDetailDataModel>(page);
            // Emptied only after the answer passed the check, so a failed refresh keeps the old
            // rows.
            if (isHeader)
                self->dataList().clear();
            for (const auto &coupon : data.pageList)
                self->dataList().append(std::make_shared<MyCustomerCouponsDetailPageListModel>(coupon));
            // True while more rows exist: 20 loaded of 45 gives true, 45 of 45 false.
            if (completeBlock)
                completeBlock(self->dataList().size() < data.totalCount);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || generation != self->m_generation)
                return;
            if (errorBlock)
                errorBlock();
        });
}
