// The marketing module's answers: any body answers every request of one of the module's view
// models (coupons: the list, detail, add, update, stock and deletion; verification: the code
// check, the verification, the history and its detail; the ranking activities and leader
// boards; content material and its sharing; material promotion and its filter; appointments and
// their handling), or goes to one of its hand-written readers, or maps onto one of its model
// gadgets.
#include "FuzzModuleAnswers.h"

#include "FuzzGadgets.h"

#include "ECActivityDetailViewModel.h"
#include "ECActivityEntryViewModel.h"
#include "ECActivityLeaderBoardModel.h"
#include "ECActivitySubjectViewModel.h"
#include "ECActivityViewModel.h"
#include "ECApptDisposeViewModel.h"
#include "ECApptListFiltrateModel.h"
#include "ECApptListFiltrateViewModel.h"
#include "ECApptOrderDetailModel.h"
#include "ECApptOrderDetailViewModel.h"
#include "ECApptOrderHomeViewModel.h"
#include "ECApptOrderListDataInfo.h"
#include "ECApptOrderListModel.h"
#include "ECApptOrderListSubDataInfo.h"
#include "ECApptOrderListViewModel.h"
#include "ECAsstOrderListDataInfo.h"
#include "ECAsstOrderListModel.h"
#include "ECAsstOrderListViewModel.h"
#include "ECCouponVerificationModel.h"
#include "ECCouponVerificationViewModel.h"
#include "ECCouponsManageSubViewModel.h"
#include "ECGroupActivityViewModel.h"
#include "ECMContentMaterialDataModel.h"
#include "ECMContentMaterialItemLinkDataVoModel.h"
#include "ECMContentMaterialListItemModel.h"
#include "ECMContentMaterialMainViewModel.h"
#include "ECMContentMaterialMoreGoodsShareInfoModel.h"
#include "ECMContentMaterialShareInfoModel.h"
#include "ECMContentMaterialViewModel.h"
#include "ECMGroupClassifyModel.h"
#include "ECMateFilterModels.h"
#include "ECMateFilterViewModel.h"
#include "ECMaterialGeneralizeShareModel.h"
#include "ECMaterialGeneralizeSubModel.h"
#include "ECMaterialLIstFilterViewModel.h"
#include "ECMaterialListModel.h"
#include "ECMaterialListViewModel.h"
#include "ECUpdateCouponsViewModel.h"
#include "ECVerificationHistoryDetailViewModel.h"
#include "ECVerificationHomeViewModel.h"
#include "ECVerificationListViewModel.h"


namespace {

using qnfuzz::answerArray;
using qnfuzz::answerData;
using qnfuzz::answerObject;

// Gives one answer to each hand-written reader in turn and drops the results, so the test is that
// reading ends normally whatever the body held. The readers keep nothing for one another here, so
// their order is free; a new reader needs only a line of its own.
void marketFuzzReaders()
{
    // Handed on with no type check, so a reader that takes it must cope with an array, a string, a
    // number or null as well as an object.
    const QJsonValue &data = answerData();
    // For the readers whose parameter is an object; those given the raw value do their own
    // unwrapping.
    const QJsonObject object = answerObject();
    (void)ECMateFilterModel::modelWithJson(data);
    (void)ECMaterialGeneralizeSubModel::modelWithJson(data);
    (void)ECMaterialGeneralizeModel::modelWithJson(data);
    (void)ECMaterialListModel::modelWithJson(data);
    (void)ECMaterialGeneralizeShareModel::modelWithJson(data);
    (void)ECCouponVerificationModel::fromData(data);
    (void)ECApptOrderListDataInfo::modelWithJson(data);
    (void)ECApptOrderListModel::modelWithJson(data);
    (void)ECApptListFiltrateModel::modelWithJson(data);
    (void)ECApptOrderListSubDataInfo::modelWithJson(data);
    (void)ECApptOrderDetailModel::modelWithJson(data);
    (void)ECAsstOrderListModel::modelWithJson(data);
    (void)ECAsstOrderListDataInfo::modelWithJson(data);
    (void)ECActivityLeaderBoardModel::fromJson(object);
    (void)ECMContentMaterialDataModel::modelWithJson(data);
    (void)ECMContentMaterialMoreGoodsShareInfoModel::modelWithJson(object);
    (void)ECMGroupClassifyModel::listWithJson(data);
    (void)ECMContentMaterialListItemModel::modelWithJson(object);
    (void)ECMContentMaterialShareInfoModel::modelWithJson(object);
    (void)ECMContentMaterialItemLinkDataVoModel::modelWithJson(object);
}

// Feeds the answer straight to the handlers, with no request started first. Each view model serves
// both of its calls, so the second one, with the flag false, runs on whatever state the first left
// behind; a fresh object per call would lose that.
void marketFuzzHandlers()
{
    ECActivityViewModel activities;
    (void)activities.handleAnswer(answerData(), true);
    (void)activities.handleAnswer(answerData(), false);
    ECActivityDetailViewModel detail;
    (void)detail.handleRankListAnswer(answerData(), true);
    (void)detail.handleRankListAnswer(answerData(), false);
    // Takes nothing from the answer: the address is worked out from a newly built filter, before
    // any choice has been made.
    ECMateFilterViewModel filter;
    (void)filter.getFilterRequestURL();
}

// Written out by hand because the check needs a field filled in beforehand and its rows read
// afterwards.
void marketFuzzCodeCheck()
{
    ECVerificationHomeViewModel viewModel;
    // The check has no parameter for the code, so it must be set on the view model before the
    // call.
    viewModel.code = QStringLiteral("CP1000");
    // The variadic lambdas accept and ignore whatever the two block types pass, so they still fit
    // if those argument lists change.
    viewModel.checkConsumeCouponSuccessBlock(ECVerificationHomeViewModel::SuccessBlock([](auto &&...) {}),
                                             ECVerificationHomeViewModel::ErrorBlock([](auto &&...) {}));
    // Reads the rows as they stand once the call returns. Rows are dereferenced without a test, so
    // the view model must not put a null pointer in a section.
    for (const QNCommonCellSection &section : viewModel.dataSections())
        for (const QNCommonCellModelPtr &row : section)
            (void)row->key().size();
}

// Runs paging, sharing and collecting on one view model, so the later requests meet the state the
// page loads left.
void marketFuzzMaterial()
{
    ECMContentMaterialViewModel viewModel;
    // Through this reference, name lookup and access checks for loadDatas follow the base class,
    // whatever the derived class declares under that name.
    QNBaseViewModel &list = viewModel;
    list.loadDatas(true, [](bool) {}, [] {});
    list.loadDatas(false, [](bool) {}, [] {});
    // The ids are fixed; what varies between runs is the answer that comes back.
    viewModel.getCustomMaterialShareInfoWithMaterialId(QStringLiteral("1"), 1, [](auto &&...) {});
    viewModel.getCustomMaterialShareInfoMoreGoodsWithMaterialId(QStringLiteral("1"), 2, [](auto &&...) {});
    // The item is read from the fuzzed answer too, so its fields may be odd when the request is
    // made from it. A null result means there is no item to collect, and the request is skipped.
    if (const ECMContentMaterialListItemModelPtr item = ECMContentMaterialListItemModel::modelWithJson(answerObject()))
        viewModel.requestCollectionApiWithItemModel(item, [](auto &&...) {});
}

// Has its own function because the call takes an amount ahead of its two callbacks; the amount is
// text, not a number.
void marketFuzzSpending()
{
    ECApptDisposeViewModel viewModel;
    viewModel.allreadyTSSpendingAmount(QStringLiteral("10.00"), [] {}, [] {});
}

// Hand-written functions appear by address, the other rows by class and method, or by class alone
// for paged lists. Being constexpr, the table can hold only constant function addresses, so a case
// that needs set-up gets its own function above. Such a function does nothing until it is listed
// here; the array's length follows from the list.
constexpr qnfuzz::AnswerCase kMarketFuzzCases[] = {
    &marketFuzzReaders,
    &marketFuzzHandlers,
    &marketFuzzCodeCheck,
    &marketFuzzMaterial,
    QN_FUZZ_CALL(ECMContentMaterialMainViewModel, requestClassifyInfoListWithComplete),
    QN_FUZZ_CALL(ECUpdateCouponsViewModel, requestAPIAddMerchantCoupon),
    QN_FUZZ_CALL(ECUpdateCouponsViewModel, requestAPIUpdateMerchantCoupon),
    QN_FUZZ_CALL(ECUpdateCouponsViewModel, requestAPIQueryMerchantCouponDetail),
    QN_FUZZ_PAGES(ECCouponsManageSubViewModel),
    QN_FUZZ_CALL(ECCouponsManageSubViewModel, requestAPIUpdateMerchantCouponStockWithCardTemplateId),
    QN_FUZZ_CALL(ECCouponsManageSubViewModel, requestAPIDeleteMerchantCouponWithCardTemplateId),
    QN_FUZZ_CALL(ECApptDisposeViewModel, notTSSuccessBlock),
    QN_FUZZ_CALL(ECApptDisposeViewModel, allreadyTSNotSpendSuccessBlock),
    &marketFuzzSpending,
    QN_FUZZ_PAGES(ECApptListFiltrateViewModel),
    QN_FUZZ_CALL(ECApptOrderDetailViewModel, loadApptOrderDetailSuccessBlock),
    QN_FUZZ_CALL(ECApptOrderHomeViewModel, loadApptTypeListCompleteBlock),
    QN_FUZZ_CALL(ECApptOrderHomeViewModel, loadApptSortListCompleteBlock),
    QN_FUZZ_PAGES(ECApptOrderListViewModel),
    QN_FUZZ_PAGES(ECAsstOrderListViewModel),
    QN_FUZZ_CALL(ECActivityDetailViewModel, requestActivityDetailConfigSuccessBlock),
    QN_FUZZ_PAGES(ECActivityDetailViewModel),
    QN_FUZZ_CALL(ECActivityEntryViewModel, requestActivityConfigSuccessBlock),
    QN_FUZZ_CALL(ECActivityEntryViewModel, requestGroupActivityConfigSuccessBlock),
    QN_FUZZ_PAGES(ECActivityViewModel),
    QN_FUZZ_CALL(ECGroupActivityViewModel, requestActivityLeaderBoardPageActivityID),
    QN_FUZZ_CALL(ECGroupActivityViewModel, requestActivityLeaderBoardListActivityID),
    QN_FUZZ_CALL(ECGroupActivityViewModel, requestActivityLeaderBoardRanksleaderboardID),
    QN_FUZZ_CALL(ECCouponVerificationViewModel, consumeCouponSuccessBlock),
    QN_FUZZ_CALL(ECVerificationHistoryDetailViewModel, requestDetailCompleteBlock),
    QN_FUZZ_PAGES(ECVerificationListViewModel),
    QN_FUZZ_PAGES(ECActivitySubjectViewModel),
    QN_FUZZ_CALL(ECMateFilterViewModel, requestActivityTypeAndTimeWithpageType),
    QN_FUZZ_CALL(ECMateFilterViewModel, queryFeatureArticle),
    QN_FUZZ_CALL(ECMateFilterViewModel, formatFilterInfoListcompleteBlock),
    QN_FUZZ_CALL(ECMaterialLIstFilterViewModel, requestActivityTypeAndTimeWithpageType),
    QN_FUZZ_PAGES(ECMaterialListViewModel),
};

} // namespace

// Placed outside the unnamed namespace because libFuzzer finds its entry functions by external
// name, which internal linkage would hide.
QN_FUZZ_ANSWER_TARGET(kMarketFuzzCases)
