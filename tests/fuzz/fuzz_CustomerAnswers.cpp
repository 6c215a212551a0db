// The customer module's answers: any body answers every request of one of the module's view
// models (the customer list, detail, basic information, records, tags, remarks, filter, groups,
// points, bookings, the maintenance and guide-task lists, invitations, membership, recharge, the
// coupon sends and the customer look-ups), or goes to one of its hand-written readers, or maps
// onto one of its model gadgets.
#include "FuzzModuleAnswers.h"

#include "FuzzGadgets.h"

#include "ECAccountDetailsViewModel.h"
#include "ECAccountRecordsAnswer.h"
#include "ECBatchSendCouponsViewModel.h"
#include "ECCTagsAttrValueModel.h"
#include "ECCTagsDataModel.h"
#include "ECCTagsPageListModel.h"
#include "ECCTextTagsResponseModel.h"
#include "ECCodeCustomerViewModel.h"
#include "ECCouponsDetailGoodsViewModel.h"
#include "ECCouponsDetailStoreViewModel.h"
#include "ECCouponsDetailViewModel.h"
#include "ECCustomerBasicInfoViewModel.h"
#include "ECCustomerCluesViewModel.h"
#include "ECCustomerDetailBehaviorRecordViewModel.h"
#include "ECCustomerFilterNewViewModel.h"
#include "ECCustomerFiliterListConditionModel.h"
#include "ECCustomerFiliterModel.h"
#include "ECCustomerFiliterViewModel.h"
#include "ECCustomerGroupViewModel.h"
#include "ECCustomerPublicViewModel.h"
#include "ECCustomerRemarksViewModel.h"
#include "ECCustomerRevisitViewModel.h"
#include "ECGuideTaskCustomerListModel.h"
#include "ECGuideTaskCustomerListViewModel.h"
#include "ECGuideTaskCustomerPageViewModel.h"
#include "ECGuideTaskCustomerPopListViewModel.h"
#include "ECGuideTaskListViewModel.h"
#include "ECGuideTaskPageViewModel.h"
#include "ECInviteCustomerViewModel.h"
#include "ECMarketingTaskViewModel.h"
#include "ECMembersDetailViewModel.h"
#include "ECMyCustomerDetailBookingInfoViewModel.h"
#include "ECMyCustomerDetailDistributionViewModel.h"
#include "ECMyCustomerDetailLabelViewModel.h"
#include "ECMyCustomerDetailOpensViewModel.h"
#include "ECMyCustomerDetailRevisitRecordViewModle.h"
#include "ECMyCustomerDetailViewModel.h"
#include "ECMyCustomerModifyIntegralViewModel.h"
#include "ECMyCustomerViewModel.h"
#include "ECOpenMembersAddDataViewModel.h"
#include "ECOpenMembersViewModel.h"
#include "ECRechargeViewModel.h"
#include "ECRevisitAllCustomerViewModel.h"
#include "ECRevisitBatchOperationViewModel.h"
#include "ECSelectCouponsViewModel.h"
#include "ECSendCouponsPageViewModel.h"
#include "ECSendCouponsViewModel.h"
#include "ECSendGoodsToCustomerViewModel.h"
#include "ECSettlementSelectCustomerViewModel.h"
#include "ECSprovinDetailViewModel.h"
#include "ECTaggingViewModel.h"
#include "ECTipInfoPopViewModel.h"
#include "ECTransactionDetailsViewModel.h"
#include "MyCustomerCouponsDetailViewModel.h"


namespace {

using qnfuzz::answerArray;
using qnfuzz::answerData;
using qnfuzz::answerObject;

// Runs the module's parsers on their own, without any request. The same answer goes in as an
// object, as a raw value or as an array, whichever the parser's signature takes. Nothing checks
// what comes back, so the case passes as long as each parser returns; wrong but harmless results
// go unnoticed here.
void customerFuzzReaders()
{
    // Read once and shared by the parsers that want an object. A missing "pageList", or one of
    // another type, becomes an empty array through toArray(): for {"pageList": 5} both rowsOf()
    // and mapRows() get an empty list, while {"pageList": [5]} hands them one element that is not
    // an object.
    const QJsonObject object = answerObject();
    (void)ECInviteCustomerViewModel::cardsOfData(object);
    (void)ECTipInfoPopViewModel::rowsOfAnswer(answerData());
    (void)ECSendGoodsToCustomerViewModel::resultMessage(object);
    (void)ECGuideTaskCustomerListModel::fromJson(object);
    (void)ECCouponsDetailViewModel::sectionsOfData(answerData());
    (void)ECCTagsDataModel::fromJson(object);
    (void)ECCTextTagsResponseModel::listFromJson(answerArray());
    (void)ECCTagsPageListModel::listFromJson(answerArray());
    (void)ECCTagsAttrValueModel::listFromJson(answerArray());
    (void)ECTaggingViewModel::rowsOf(ECCTagsPageListModel::listFromJson(object.value(QStringLiteral("pageList")).toArray()));
    (void)ECMyCustomerViewModel::mapRows(object.value(QStringLiteral("pageList")).toArray());
    // Output argument of readPage(), which takes its address; it starts as an empty object and is
    // not read afterwards, just as the returned value is dropped.
    QJsonObject page;
    (void)ECAccountRecordsAnswer::readPage(answerData(), QStringLiteral("pageList"), &page);
    (void)ECCustomerFiliterModel::fromJson(object);
    (void)ECCustomerFiliterListConditionModel::listFromJson(answerData());
}

// Hands the answer straight to the handlers, in addition to the page requests that the table below
// lists for the customer list and the guide tasks. Each list handler runs twice on one object,
// first with true and then with false, so the second call meets whatever state the first one left
// behind.
void customerFuzzLists()
{
    // A local object, so the rows taken from one input do not carry over to the next; only the two
    // calls below share it.
    ECMyCustomerViewModel customers;
    // Needed because handleAnswer() takes a pointer to it. It is neither reset between the two
    // calls nor read after them: an answer reported as malformed is an accepted outcome here, not
    // a failure.
    bool malformed = false;
    (void)customers.handleAnswer(answerData(), true, &malformed);
    (void)customers.handleAnswer(answerData(), false, &malformed);
    // Same pattern as the customers above, with true before false on one object, but this handler
    // has no malformed flag to pass.
    ECGuideTaskListViewModel tasks;
    (void)tasks.handleAnswer(answerData(), true);
    (void)tasks.handleAnswer(answerData(), false);
    // The order matters: the answer is stored first, and the check then runs on a model that has
    // already seen it. Swapped, the check would see only a freshly built model, whatever the input
    // was.
    ECRechargeViewModel recharge;
    recharge.handleSuccessRequest(answerObject());
    (void)recharge.checkParamstBeforeRecivables();
    ECOpenMembersViewModel members;
    // Calls the failure path directly, with the answer as the body of the refusal. The phone
    // number is fixed, so the body is what varies. The generic lambda accepts any number and type
    // of arguments, so it fits any callback that returns nothing, and it stays valid if that
    // callback's parameters change.
    members.handleVerifyPhoneFailureWithData(answerObject(), QStringLiteral("13800000000"), [](auto &&...) {});
}

// Look-ups that need fields set or real arguments passed first, which is why they are written out
// instead of being table entries. Two view models are used, and each keeps its state across its
// own calls.
void customerFuzzLookUp()
{
    ECCodeCustomerViewModel viewModel;
    // Both fields are set before queryParams() and queryCustomerInfo(), so that whatever these
    // read of them is a filled-in code and type and not the values of a new object.
    viewModel.QrCode = QStringLiteral("900001");
    viewModel.searchType = 2;
    (void)viewModel.queryParams();
    // Both callbacks do nothing, so an answer that ends in success and one that ends in failure
    // are equally acceptable.
    viewModel.queryCustomerInfo([](auto &&...) {}, [](auto &&...) {});
    ECSettlementSelectCustomerViewModel select;
    // The arguments are constants: the input decides only what comes back, not what is asked for.
    select.queryCustomerWithPhone(QStringLiteral("13800000000"), 0, [](auto &&...) {}, [](auto &&...) {});
    // No arguments are given here, so the helper has to supply them from the member's signature.
    // The object is the one that has just made the phone look-up, so this call also runs on the
    // state which that left.
    qnfuzz::callWithDefaults(select, &ECSettlementSelectCustomerViewModel::getChannelQRCodeForScanWithCompletion);
}

// Written out because send() is given a list of ids. Two ids are passed, so the list is neither
// empty nor a single entry.
void customerFuzzSendGoods()
{
    // The callbacks are typed here, unlike the catch-all lambdas elsewhere: the first takes a JSON
    // object and the second takes nothing. A change to either callback's parameters in send() can
    // therefore stop this line from compiling.
    ECSendGoodsToCustomerViewModel viewModel;
    (void)viewModel.send({900001, 900002}, [](const QJsonObject &) {}, [] {});
}

// The view model comes from a static accessor and is not built here. Unlike the cases with a local
// model, this one cannot promise a fresh object for each input.
void customerFuzzUpgradeStatus()
{
    qnfuzz::callWithDefaults(ECCustomerPublicViewModel::sharedECCustomerPublicViewModel(),
                             &ECCustomerPublicViewModel::requestCustomerUpgradeType);
}

// The list of what this target can run: a view model whose header is included but which has no
// entry or function here is not exercised. One class may need several entries, as
// ECCustomerCluesViewModel does with its pages and two single requests. Member names must be spelt
// exactly as the class spells them. The table is constexpr, so an entry cannot depend on anything
// set up at run time; such preparation belongs in a function like those above.
constexpr qnfuzz::AnswerCase kCustomerFuzzCases[] = {
    &customerFuzzReaders,
    &customerFuzzLists,
    &customerFuzzLookUp,
    QN_FUZZ_PAGES(ECCustomerCluesViewModel),
    QN_FUZZ_CALL(ECCustomerCluesViewModel, queryCustomerBehaviorCountCompleteBlock),
    QN_FUZZ_CALL(ECCustomerCluesViewModel, messageCountPollingCompleteBlock),
    QN_FUZZ_PAGES(ECCustomerRevisitViewModel),
    QN_FUZZ_PAGES(ECMarketingTaskViewModel),
    QN_FUZZ_PAGES(ECRevisitAllCustomerViewModel),
    QN_FUZZ_CALL(ECRevisitAllCustomerViewModel, queryRevisitMethodsWithCompletion),
    QN_FUZZ_PAGES(ECRevisitBatchOperationViewModel),
    QN_FUZZ_CALL(ECTipInfoPopViewModel, requestTipDataWithCompletion),
    QN_FUZZ_PAGES(ECGuideTaskListViewModel),
    QN_FUZZ_CALL(ECGuideTaskPageViewModel, requestTabSuccessBlock),
    QN_FUZZ_CALL(ECGuideTaskPageViewModel, requestPopSuccessBlock),
    QN_FUZZ_PAGES(ECGuideTaskCustomerListViewModel),
    QN_FUZZ_CALL(ECGuideTaskCustomerListViewModel, queryRevisitMethodsWithCompletion),
    QN_FUZZ_CALL(ECGuideTaskCustomerPageViewModel, loadTabsWithSuccess),
    QN_FUZZ_PAGES(ECGuideTaskCustomerPopListViewModel),
    QN_FUZZ_CALL(ECInviteCustomerViewModel, getQueryCustomerInviteInfoSuccessBlock),
    QN_FUZZ_PAGES(ECAccountDetailsViewModel),
    QN_FUZZ_CALL(ECCustomerBasicInfoViewModel, queryCustomerBasicInfo),
    QN_FUZZ_CALL(ECCustomerBasicInfoViewModel, queryCustomerDetailKeyValuesSuccessBlock),
    QN_FUZZ_CALL(ECCustomerBasicInfoViewModel, queryAdressInfo),
    QN_FUZZ_CALL(ECCustomerBasicInfoViewModel, requestQuestCustomerFaceInfoWithCompletion),
    QN_FUZZ_PAGES(ECMyCustomerDetailBookingInfoViewModel),
    QN_FUZZ_CALL(ECMyCustomerDetailBookingInfoViewModel, queryCustomerBookGeneralInfoSuccessBlock),
    QN_FUZZ_PAGES(ECMyCustomerDetailDistributionViewModel),
    QN_FUZZ_CALL(ECMyCustomerDetailOpensViewModel, getMyCustomerDetailOpensSuccessBlock),
    QN_FUZZ_PAGES(ECMyCustomerDetailRevisitRecordViewModle),
    QN_FUZZ_CALL(ECMyCustomerDetailViewModel, getQueryCustomerGeneralInfoSuccessBlock),
    QN_FUZZ_CALL(ECMyCustomerDetailViewModel, customerMessageSuccessBlock),
    QN_FUZZ_CALL(ECCustomerFiliterViewModel, queryCustomerConditionInfoSuccessBlock),
    QN_FUZZ_CALL(ECCustomerFiliterViewModel, queryCustomerConditionSubInfoSuccessBlock),
    QN_FUZZ_CALL(ECCustomerFiliterViewModel, loadDataForTags),
    QN_FUZZ_PAGES(ECCustomerFilterNewViewModel),
    QN_FUZZ_PAGES(ECCustomerGroupViewModel),
    QN_FUZZ_PAGES(ECMyCustomerViewModel),
    QN_FUZZ_CALL(ECMyCustomerModifyIntegralViewModel, apiQueryAccountInfo),
    QN_FUZZ_CALL(ECMyCustomerModifyIntegralViewModel, apiModifyPointSuccessBlock),
    QN_FUZZ_PAGES(ECCustomerDetailBehaviorRecordViewModel),
    QN_FUZZ_CALL(ECCustomerDetailBehaviorRecordViewModel, queryBehaviorRecordDetailWithSessionid),
    QN_FUZZ_PAGES(ECMyCustomerDetailLabelViewModel),
    QN_FUZZ_CALL(ECMyCustomerDetailLabelViewModel, deleteCustomerTagSuccessBlock),
    QN_FUZZ_PAGES(ECSelectCouponsViewModel),
    QN_FUZZ_CALL(ECMembersDetailViewModel, getQueryCustomerMembershipInfoSuccessBlock),
    QN_FUZZ_PAGES(MyCustomerCouponsDetailViewModel),
    QN_FUZZ_PAGES(ECCustomerRemarksViewModel),
    QN_FUZZ_CALL(ECCustomerRemarksViewModel, addCustomerRemarkSuccessBlock),
    QN_FUZZ_CALL(ECCustomerRemarksViewModel, deleteCustomerRemarkSuccessBlock),
    QN_FUZZ_PAGES(ECSprovinDetailViewModel),
    QN_FUZZ_PAGES(ECTaggingViewModel),
    QN_FUZZ_CALL(ECTaggingViewModel, markCustomerTaguccessBlock),
    QN_FUZZ_CALL(ECTaggingViewModel, addCustomerBusinessTagSuccessBlock),
    QN_FUZZ_PAGES(ECTransactionDetailsViewModel),
    QN_FUZZ_CALL(ECOpenMembersAddDataViewModel, requestQuickBindCardWithSuccessBlock),
    QN_FUZZ_CALL(ECOpenMembersAddDataViewModel, requestQueryCardInfoWithSuccessBlock),
    QN_FUZZ_CALL(ECOpenMembersAddDataViewModel, requestSubmitDataToBindCardWithCompletionBlock),
    QN_FUZZ_CALL(ECOpenMembersViewModel, requestQueryStoreMemberCardListWithCompletionBlock),
    QN_FUZZ_CALL(ECOpenMembersViewModel, requestVerifyCustomerPhone),
    QN_FUZZ_CALL(ECOpenMembersViewModel, requestSendMessageWithPhone),
    QN_FUZZ_CALL(ECOpenMembersViewModel, requestVerifyCheckCode),
    &customerFuzzUpgradeStatus,
    QN_FUZZ_CALL(ECRechargeViewModel, requestUpdateRechargeWithCompletionBlock),
    &customerFuzzSendGoods,
    QN_FUZZ_PAGES(ECCouponsDetailGoodsViewModel),
    QN_FUZZ_PAGES(ECCouponsDetailStoreViewModel),
    QN_FUZZ_CALL(ECCouponsDetailViewModel, getCouponTemplateDetailSuccessBlock),
    QN_FUZZ_CALL(ECBatchSendCouponsViewModel, batchIssueCouponSuccessBlock),
    QN_FUZZ_CALL(ECBatchSendCouponsViewModel, batchIssueCouponForAppointCustomerSuccessBlock),
    QN_FUZZ_CALL(ECBatchSendCouponsViewModel, getGuideSendCouponsQrCodeCycliQuestID),
    QN_FUZZ_CALL(ECSendCouponsPageViewModel, getGuideSendCouponsListTapSuccessBlock),
    QN_FUZZ_PAGES(ECSendCouponsViewModel),
};

} // namespace

// Stands outside the unnamed namespace because names in there have internal linkage, and a
// fuzzer's entry point has to be visible to the linker. The table itself can stay inside, as it is
// used in this same source file.
QN_FUZZ_ANSWER_TARGET(kCustomerFuzzCases)
