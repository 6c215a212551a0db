// The after-sale answers of the transaction module: any body answers every request of one of the
// after-sale view models (the case list and its filter, the detail, the exchange cases, the
// operations offered and their agree, refuse, receive, refund and re-refund requests, the
// return logistics, the cases a merchant starts at the counter), or goes to one of their
// hand-written readers, or maps onto one of their model gadgets.
#include "FuzzModuleAnswers.h"

#include "FuzzGadgets.h"

#include "ECExchangeRightsDetailViewModel.h"
#include "ECExchangeRightsListViewModel.h"
#include "ECRightsDetailInputLogisticsViewModel.h"
#include "ECRightsDetailViewModel.h"
#include "ECRightsListViewModel.h"
#include "ECRightsManageViewModel.h"
#include "ECRightsMerchantsLaunchedRightsViewModel.h"
#include "ECRightsModel.h"
#include "ECRightsOperationViewModel.h"
#include "ECRightsStatusViewModel.h"


namespace {

using qnfuzz::answerData;
using qnfuzz::answerObject;

void afterSaleFuzzReaders()
{
    (void)ECRightsListViewModel::pageOfAnswer(answerData());
    ECRightsStatusViewModel status;
    (void)status.applyQueryData(answerData());
    ECRightsManageViewModel manage;
    (void)manage.applyDefinition(answerData());
    (void)manage.getStatusTitleArray();
    (void)manage.getTypesTitleArray();
    (void)manage.getAssociatedTypesArray();
    ECRightsDetailViewModel detail;
    (void)detail.applyDetailData(answerData());
}

// A case from the answer through every operation the list offers on it.
void afterSaleFuzzOperations()
{
    const ECRightsModel rights = QNModelMapper::map<ECRightsModel>(answerObject());
    ECRightsOperationViewModel viewModel;
    for (qint64 location = 0; location < 3; ++location)
        for (qint64 operation = 0; operation < 12; ++operation)
            (void)viewModel.getOperationInfoWithLocationType(location, operation, QNIndexPath());
    viewModel.agreeRightsWithRightsId(rights.rightsId, rights.rightsType, [](auto &&...) {}, [](auto &&...) {});
    viewModel.confirmDeliveryGoodsWithRightsId(rights.rightsId, [](auto &&...) {}, [](auto &&...) {});
    viewModel.offlineRefundWithRightsId(rights.rightsId, rights.rightsStatus, [](auto &&...) {}, [](auto &&...) {});
    viewModel.refuseRightsWithRightsId(rights.rightsId, QStringLiteral("商品已影响二次销售"), [](auto &&...) {},
                                       [](auto &&...) {});
    viewModel.refundAgainWithRightsId(rights.rightsId, [](auto &&...) {}, [](auto &&...) {});
    viewModel.changeToRefundOfflineWithRightsId(rights.rightsId, [](auto &&...) {}, [](auto &&...) {});
    viewModel.rightsInfoWithRightsId(rights.rightsId, [](auto &&...) {}, [](auto &&...) {});
}

void afterSaleFuzzStatus()
{
    ECRightsStatusViewModel viewModel;
    viewModel.queryRelatedRightsOrderWithRightsId(1, 1, [](auto &&...) {}, [](auto &&...) {});
    viewModel.agreeWithRightsId(1, 1, [](auto &&...) {}, [](auto &&...) {});
    viewModel.batchAgreeWithRightsId(1, 1, [](auto &&...) {}, [](auto &&...) {});
    viewModel.refuseWithRightsId(1, QStringLiteral("不同意"), [](auto &&...) {}, [](auto &&...) {});
    viewModel.batchRefuseWithRightsId(1, QStringLiteral("不同意"), [](auto &&...) {}, [](auto &&...) {});
}

void afterSaleFuzzLaunched()
{
    ECRightsMerchantsLaunchedRightsViewModel viewModel;
    qnfuzz::callWithDefaults(viewModel, &ECRightsMerchantsLaunchedRightsViewModel::queryOrderDetailToRights);
    (void)viewModel.loadOpBtnsModel();
    qnfuzz::callWithDefaults(viewModel, &ECRightsMerchantsLaunchedRightsViewModel::updateCashierRightsPagesuccessBlock);
    qnfuzz::callWithDefaults(viewModel, &ECRightsMerchantsLaunchedRightsViewModel::applyRights);
}

// The detail page's load, then what the page reads of the case for its rows and buttons.
void afterSaleFuzzDetail()
{
    ECRightsDetailViewModel viewModel;
    viewModel.rightsId = QStringLiteral("600001");
    viewModel.requestDetailSuccessBlock([](const ECRightsDetailModel &) {}, [](const QString &) {});
    for (qint64 operation = 0; operation < 12; ++operation)
        (void)viewModel.getOperationInfoWithLocationType(ECRightsOperationViewModel::DetailLocation, operation,
                                                               QNIndexPath());
}

constexpr qnfuzz::AnswerCase kAfterSaleFuzzCases[] = {
    &afterSaleFuzzReaders,
    &afterSaleFuzzOperations,
    &afterSaleFuzzStatus,
    &afterSaleFuzzLaunched,
    QN_FUZZ_CALL(ECRightsDetailInputLogisticsViewModel, queryPageOperations),
    QN_FUZZ_CALL(ECRightsDetailInputLogisticsViewModel, updateRightsDeliveryInfo),
    &afterSaleFuzzDetail,
    QN_FUZZ_CALL(ECExchangeRightsDetailViewModel, requestDetailSuccessBlock),
    QN_FUZZ_PAGES(ECExchangeRightsListViewModel),
    QN_FUZZ_PAGES(ECRightsListViewModel),
    QN_FUZZ_CALL(ECRightsManageViewModel, loadRightsFilterSuccessBlock),
};

} // namespace

QN_FUZZ_ANSWER_TARGET(kAfterSaleFuzzCases)
