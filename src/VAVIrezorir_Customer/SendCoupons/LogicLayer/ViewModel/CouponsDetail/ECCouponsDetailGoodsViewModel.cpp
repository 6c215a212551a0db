#include "ECCouponsDetailGoodsViewModel.h"

QVariantMap ECCouponsDetailGoodsViewModel::listParams(bool isHeader) const
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("cardTemplateId"), cardTemplateId);
    if (searchName)
        params.insert(QStringLiteral("searchName"), *searchName);
    return params;
}

void ECCouponsDetailGoodsViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    loadCouponPage<ECCouponsDetailGoodsDataModel, ECCouponsDetailGoodsPageListModel>(
        this, &m_requests, kGoodsPath, listParams(isHeader), isHeader, std::move(completeBlock), std::move(errorBlock));
}

#include "moc_ECCouponsDetailGoodsViewModel.cpp"
