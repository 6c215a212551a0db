// The shipping answers of the transaction module: any body answers every request of one of the
// shipping and logistics view models (the ship and exchange re-ship requests, the express
// companies, addresses and service options, packages and their details, city delivery, cycle
// purchase deliveries, the retry and cancellation of an express order, the logistics tracks),
// or goes to one of their hand-written readers, or maps onto one of their model gadgets.
#include "FuzzModuleAnswers.h"

#include "FuzzGadgets.h"

#include "ECCancleLogisticsViewModel.h"
#include "ECCyclePurchaseLogisticsDetailViewModel.h"
#include "ECEditLogisticsViewModel.h"
#include "ECExpressTypeViewModel.h"
#include "ECLoadLogisticsViewModel.h"
#include "ECOrderBeatchLogisticsOrderModel.h"
#include "ECOrderBeatchSendModel.h"
#include "ECOrderCityViewModel.h"
#include "ECOrderCyclePrepareVericationViewModel.h"
#include "ECOrderCycleSendGoodsViewModel.h"
#include "ECOrderLogisticsViewModel.h"
#include "ECOrderSendGoodsViewModel.h"
#include "ECQueryDeliveryDetailViewModel.h"
#include "ECQueryPackageInfoViewModel.h"
#include "ECRetryExpressOrderViewModel.h"
#include "ECShipRecordRows.h"
#include "ECShippAddressViewModel.h"
#include "ECSinglePackageEditViewModel.h"
#include "ECSinglePackageInfoViewModel.h"


namespace {

using qnfuzz::answerArray;
using qnfuzz::answerData;
using qnfuzz::answerObject;

void shippingFuzzReaders()
{
    (void)ECShipRecordRows::fromJson(answerArray());
    ECLoadLogisticsViewModel tracks;
    tracks.takeExpressData(answerObject());
    (void)tracks.loadKeyValuesArray(false);
    (void)tracks.getTipsString();
    tracks.takeCityData(answerObject());
    (void)tracks.loadKeyValuesArray(true);
    (void)tracks.loadCityKeyValuesArray();
}

void shippingFuzzTracks()
{
    ECLoadLogisticsViewModel viewModel;
    qnfuzz::callWithDefaults(viewModel, &ECLoadLogisticsViewModel::logisticsDetailSuccessBlock);
    (void)viewModel.loadKeyValuesArray(false);
    qnfuzz::callWithDefaults(viewModel, &ECLoadLogisticsViewModel::cityLogisticsDetailSuccessBlock);
    (void)viewModel.loadCityKeyValuesArray();
}

// A cycle purchase's shipment built from the answer, as its page fills it.
void shippingFuzzCycleSend()
{
    ECOrderCycleSendGoodsViewModel viewModel;
    viewModel.setDeliveryDetailModel(QNModelMapper::map<ECOrderBeatchSendModel>(answerObject()));
    for (qint64 index = 0; index < 3; ++index)
        viewModel.setFillterSelectedIndex(index);
    (void)viewModel.currentTitle();
}

void shippingFuzzSend()
{
    ECOrderSendGoodsViewModel viewModel;
    viewModel.setKeyValues(ECShipRecordRows::fromJson(answerArray()));
    (void)viewModel.hasActivistGoods();
    QString refusal;
    (void)viewModel.sendGoodsParams(&refusal);
    (void)viewModel.exchangeSendGoodsParams();
    qnfuzz::callWithDefaults(viewModel, &ECOrderSendGoodsViewModel::sendGoodsSuccess);
    qnfuzz::callWithDefaults(viewModel, &ECOrderSendGoodsViewModel::exchangeSendGoodsSuccess);
}

template<class VM>
void shippingFuzzPicker()
{
    VM viewModel;
    QNBaseViewModel &list = viewModel;
    list.loadDatas(true, [](bool) {}, [] {});
    list.loadDatas(false, [](bool) {}, [] {});
}

// City delivery of an order: the companies offered, then the delivery asked for.
void shippingFuzzCity()
{
    ECOrderCityViewModel viewModel;
    viewModel.orderNo = QStringLiteral("2026121800000001");
    viewModel.viewDeliveryCompanyOrderdetaiSuccessBlock([] {}, [](const QString &) {});
    viewModel.cityDeliverySendSuccess([](const QString &) {}, [](const QString &) {});
}

// One package from the answer on each kind of tab: its buttons, then the rider operations.
void shippingFuzzPackage()
{
    for (const quint64 page : {ECSinglePackageInfoViewModel::ExpressPage, ECSinglePackageInfoViewModel::CityDeliveryPage,
                               ECSinglePackageInfoViewModel::SelfPickupPage}) {
        ECSinglePackageInfoViewModel viewModel;
        viewModel.singlePackageInfoType = page;
        viewModel.setPackInfo(QNModelMapper::map<ECOrderBeatchLogisticsOrderModel>(answerObject()));
        (void)viewModel.loadOpBtnsModel();
        viewModel.merchantCancelSuccessBlock([](const QString &) {}, [](const QString &) {});
        viewModel.operateType = ECSinglePackageInfoViewModel::AddTipsOperation;
        viewModel.tipsStr = QStringLiteral("5.00");
        viewModel.merchantAddTipsSuccessBlock([](const QString &) {}, [](const QString &) {});
    }
}

constexpr qnfuzz::AnswerCase kShippingFuzzCases[] = {
    &shippingFuzzReaders,
    &shippingFuzzTracks,
    &shippingFuzzCycleSend,
    &shippingFuzzSend,
    &shippingFuzzPicker<ECExpressTypeViewModel>,
    &shippingFuzzPicker<ECShippAddressViewModel>,
    &shippingFuzzCity,
    QN_FUZZ_CALL(ECEditLogisticsViewModel, updateDeliveryOrderSuccessBlock),
    QN_FUZZ_CALL(ECEditLogisticsViewModel, loadOpBtnsModel),
    QN_FUZZ_CALL(ECOrderCyclePrepareVericationViewModel, loadSendGoodsDetailSuccess),
    QN_FUZZ_CALL(ECCyclePurchaseLogisticsDetailViewModel, loadOpBtnsModel),
    QN_FUZZ_CALL(ECOrderLogisticsViewModel, queryDefaultExpressSuccessBlock),
    QN_FUZZ_CALL(ECOrderLogisticsViewModel, queryExpressServiceSuccessBlock),
    QN_FUZZ_CALL(ECOrderLogisticsViewModel, queryExpressQuantitySuccessBlock),
    QN_FUZZ_CALL(ECQueryDeliveryDetailViewModel, loadDeliveryDetailSuccess),
    QN_FUZZ_CALL(ECQueryPackageInfoViewModel, loadDeliveryDetailSuccess),
    QN_FUZZ_CALL(ECSinglePackageEditViewModel, loadOpBtnsModel),
    &shippingFuzzPackage,
    QN_FUZZ_CALL(ECRetryExpressOrderViewModel, retryExpressOrderSuccessBlock),
    QN_FUZZ_CALL(ECCancleLogisticsViewModel, cancelLogisticsOrderSuccessBlock),
};

} // namespace

QN_FUZZ_ANSWER_TARGET(kShippingFuzzCases)
