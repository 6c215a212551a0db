#include "ECOpenBillSerachGoodsViewController.h"

ECOpenBillSerachGoodsViewController::ECOpenBillSerachGoodsViewController(QWidget *parent)
    : ECOpenBillBaseSearchViewController(parent)
{
}

ECOpenBillSearchQuery ECOpenBillSerachGoodsViewController::currentSearchQuery() const
{
    ECOpenBillSearchQuery query = ECOpenBillBaseSearchViewController::currentSearchQuery();
    auto *self = const_cast<ECOpenBillSerachGoodsViewController *>(this);
    query.type = self->baseViewModel()->selectedSearchModel().type;
    return query;
}
