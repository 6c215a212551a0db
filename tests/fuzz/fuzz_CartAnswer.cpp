// The counter-billing cart's answer: any body becomes the response envelope, is stored by the
// cart service as every cart answer is (lines, counts, total, key, the bound customer kept only
// when the server names the same one) and the cart page's rows are rebuilt from it (customer,
// group headers with their suit and threshold kinds, lines, invalid lines, clear row).
#include "FuzzAnswer.h"
#include "FuzzSupport.h"

#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillShoppingCartViewModel.h"
#include "PZNetworkResponseModel.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qnfuzz::initialiseApplication<QApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qnfuzz::Input input(data, size);
    const uint8_t mode = input.byte();
    const QByteArray body = input.rest();
    const PZNetworkResponseModel response = qnfuzz::answerOf(body);

    ECOpenBillGoodsSingleton *cart = ECOpenBillGoodsSingleton::shareInstance();
    if (mode & 1) {
        // A customer bound before the answer came.
        ECSettlementSelectCustomerModel customer;
        customer.wid = 5001001;
        cart->customerInfo = customer;
    }
    const qint64 widBefore = cart->customerWid();
    cart->handleShoppingCartResponse(response);
    // The server's buyer is never adopted.
    if (cart->customerWid() != 0 && cart->customerWid() != widBefore)
        abort();
    if (!cart->shpppingCartModel)
        abort();

    ECOpenBillShoppingCartViewModel rows;
    rows.readyForShoppingCartData();
    qint64 lines = 0;
    for (const auto &group : cart->shpppingCartModel->activityGroupList)
        lines += group.goodsList.size();
    if (rows.totalGoodsCount() != lines)
        abort();
    for (const auto &section : rows.sections())
        for (const auto &row : section)
            (void)row->getCellStyle();
    (void)cart->hasServerCart();
    (void)cart->baseShoppingCartRequestParams();
    (void)cart->baseRequestParams(mode & 2);

    ECOpenBillGoodsSingleton::clearInstance();
    qnfuzz::drainEvents();
    return 0;
}
