// The counter-billing cart's answer: any body becomes the response envelope, is stored by the
// cart service as every cart answer is (lines, counts, total, key, the bound customer kept only
// when the server names the same one) and the cart page's rows are rebuilt from it (customer,
// group headers with their suit and threshold kinds, lines, invalid lines, clear row); the same
// answer stored again keeps the same lines; an answer it cannot read leaves the cart as it was.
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
    PZNetworkResponseModel response = qnfuzz::answerOf(body);
    if (!response.responseDictionary.isEmpty())
        response.rawBody = body; // as the request engine hands a JSON answer on

    ECOpenBillGoodsSingleton *cart = ECOpenBillGoodsSingleton::shareInstance();
    if (mode & 1) {
        // A customer bound before the answer came.
        ECSettlementSelectCustomerModel customer;
        customer.wid = 5001001;
        cart->customerInfo = customer;
    }
    const qint64 widBefore = cart->customerWid();
    const bool hadCart = cart->shpppingCartModel.has_value();
    cart->handleShoppingCartResponse(response);
    // The server's buyer is never adopted.
    if (cart->customerWid() != 0 && cart->customerWid() != widBefore)
        abort();
    // An answer it cannot read keeps the cart it had; at the first answer there is none.
    if (!cart->shpppingCartModel) {
        if (hadCart)
            abort();
        return 0;
    }
    // The same answer again takes its lines from the ones kept, found by their bytes in the
    // body: the lines must be the ones mapped the first time.
    const auto linesText = [cart] {
        QByteArray text;
        for (const auto &group : cart->shpppingCartModel->activityGroupList)
            for (const auto &line : group.goodsList)
                text += QJsonDocument(line.toJson()).toJson(QJsonDocument::Compact);
        for (const auto &line : cart->shpppingCartModel->invalidGoodsList)
            text += QJsonDocument(line.toJson()).toJson(QJsonDocument::Compact);
        return text;
    };
    const QByteArray firstLines = linesText();
    cart->handleShoppingCartResponse(response);
    if (!cart->shpppingCartModel || linesText() != firstLines)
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
