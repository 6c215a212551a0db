/*
 * Adds the coupon template's id to the base class's paging parameters and hands the load to the
 * page loader in the goods view model, with m_requests to tell the latest load from earlier ones.
 */
#include "ECCouponsDetailStoreViewModel.h"

#include "ECCouponsDetailGoodsViewModel.h"

void ECCouponsDetailStoreViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("cardTemplateId"), cardTemplateId);
    ECCouponsDetailGoodsViewModel::loadCouponPage<ECCouponsDetailStoreDataModel, ECCouponsDetailStorePageListModel>(
        this, &m_requests, kStorePath, params, isHeader, std::move(completeBlock), std::move(errorBlock));
}

#include "moc_ECCouponsDetailStoreViewModel.cpp"
