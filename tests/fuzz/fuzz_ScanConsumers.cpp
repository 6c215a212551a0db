// Codes the scan pages of the goods, customer, marketing and transaction modules hand on, with
// the answer to the request each code starts: the stock lookup's and the new-retail goods
// search's scanned key, the customer code of the billing picker and of the member query, the
// coupon code checked before a verification, the self-pickup code (a batch code by its "HB"
// prefix, else a pickup code, else the pickup person's phone searched), the scan-code-buy
// leave-the-store code, and the counter's goods bar code. The customer and coupon codes travel
// as they were read.
#include "FuzzNetwork.h"
#include "FuzzSupport.h"

#include "ECCodeCustomerViewModel.h"
#include "ECInventoryListViewModel.h"
#include "ECNRGoodsListViewModel.h"
#include "ECOpenBillScanGoodsCodeViewModel.h"
#include "ECPVerificationCheckViewModel.h"
#include "ECSweepCodeBuyViewModel.h"
#include "ECVerificationHomeViewModel.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// Whether the value holds the code as one of its texts, at any depth.
bool scanFuzzHolds(const QJsonValue &value, const QString &code)
{
    if (value.isString())
        return value.toString() == code;
    if (value.isObject()) {
        for (const QJsonValue &element : value.toObject())
            if (scanFuzzHolds(element, code))
                return true;
    }
    if (value.isArray()) {
        for (const QJsonValue &element : value.toArray())
            if (scanFuzzHolds(element, code))
                return true;
    }
    return false;
}

// Whether a request of this input carried the code as it was read.
bool scanFuzzSent(const QString &code)
{
    for (const QJsonValue &params : qnfuzz::answeringNetwork().params())
        if (scanFuzzHolds(params, code))
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qnfuzz::initialiseApplication<QApplication>();
    (void)qnfuzz::answeringNetwork();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qnfuzz::Input input(data, size);
    const uint8_t mode = input.byte();
    const QString code = QString::fromUtf8(input.chunk());
    qnfuzz::answeringNetwork().answerWith(input.rest());

    switch (mode % 8) {
    case 0: { // the stock lookup
        ECInventoryListViewModel viewModel;
        viewModel.searchType = ECInventoryListViewModel::ScannedSearch;
        viewModel.searchKey = code;
        (void)viewModel.requestParams(true);
        viewModel.loadDatas(true, [](bool) {}, [] {});
        break;
    }
    case 1: { // the new-retail goods search
        ECNRGoodsListViewModel viewModel;
        viewModel.isScan = true;
        viewModel.setScanKey(code);
        viewModel.loadDatas(true, [](bool) {}, [] {});
        break;
    }
    case 2:   // the billing and recharge picker
    case 3: { // the member query
        ECCodeCustomerViewModel viewModel;
        viewModel.QrCode = code;
        viewModel.searchType = (mode % 8) == 2 ? 2 : 1;
        viewModel.queryCustomerInfo([](const QString &) {}, [](const QString &) {});
        if (!code.isEmpty() && !scanFuzzSent(code))
            abort();
        break;
    }
    case 4: { // the coupon code before a verification
        ECVerificationHomeViewModel viewModel;
        viewModel.code = code;
        viewModel.checkConsumeCouponSuccessBlock(ECVerificationHomeViewModel::SuccessBlock([](const QVariant &) {}),
                                                 ECVerificationHomeViewModel::ErrorBlock([](const QString &) {}));
        if (!code.isEmpty() && !scanFuzzSent(code))
            abort();
        (void)viewModel.dataSections().size();
        break;
    }
    case 5: { // the self-pickup code
        ECPVerificationCheckViewModel viewModel;
        viewModel.setCode(code);
        viewModel.setSearchPhone(mode & 0x80);
        if (viewModel.isBatch() != code.startsWith(QStringLiteral("HB")))
            abort();
        if (viewModel.searchPhone()) {
            viewModel.querySelfPickupOrderListSuccessBlock([](const QList<QNBaseModelPtr> &) {}, [](const QString &) {});
            (void)viewModel.checkHasVerificationDateList();
            (void)viewModel.firstOrderModel();
            (void)viewModel.selfPickupMobile();
        } else {
            viewModel.queryOrderDetailSuccessBlock([](const ECPVerificationCheckModelPtr &) {}, [](const QString &) {});
        }
        break;
    }
    case 6: { // the scan-code-buy code
        ECSweepCodeBuyViewModel viewModel;
        viewModel.code = code;
        viewModel.checkOrderSuccessBlock([](const ECOrderModelPtr &) {}, [](const QString &) {});
        break;
    }
    default: { // the counter's goods bar code
        ECOpenBillScanGoodsCodeViewModel viewModel;
        viewModel.skuBarCode = code;
        viewModel.queryBarGoods([](ECOpenBillScanGoodsCodeViewModel::Outcome, const QString &) {});
        break;
    }
    }
    qnfuzz::drainEvents();
    return 0;
}
