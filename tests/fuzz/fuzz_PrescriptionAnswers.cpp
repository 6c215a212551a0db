// The prescription answers of the transaction module: any body answers every request of one of
// the prescription view models (the filter's status tabs, the list by tab and search, one form
// refetched, the detail with its rows and buttons, the review), or goes to the prescription
// readers, or maps onto one of their model gadgets.
#include "FuzzModuleAnswers.h"

#include "FuzzGadgets.h"

#include "ECPrescriptionDetailViewModel.h"
#include "ECPrescriptionsFilterViewModel.h"
#include "ECPrescriptionsModel.h"
#include "ECPrescriptionsSearchViewModel.h"
#include "ECReviewPrescriptionViewModel.h"


namespace {

using qnfuzz::answerData;

void prescriptionFuzzReaders()
{
    (void)ECPrescriptionsModel::modelWithJson(answerData());
    (void)ECPrescriptionsModel::modelsWithJson(answerData());
    ECPrescriptionsFilterViewModel viewModel;
    (void)viewModel.applyListPage(answerData(), true);
    (void)viewModel.applyListPage(answerData(), false);
    for (qsizetype section = 0; section < viewModel.dataList().size() && section < 16; ++section) {
        (void)viewModel.prescriptionAt(section);
        (void)viewModel.heightForFooterInSection(section);
    }
}

// The list as its page asks for it: the tabs, both pages, then one form refetched.
void prescriptionFuzzList()
{
    ECPrescriptionsFilterViewModel viewModel;
    qnfuzz::callWithDefaults(viewModel, &ECPrescriptionsFilterViewModel::loadOrderFilterSuccessBlock);
    viewModel.searchString = QStringLiteral("RX");
    (void)viewModel.loadreQuestParams(true);
    QNBaseViewModel &list = viewModel;
    list.loadDatas(true, [](bool) {}, [] {});
    list.loadDatas(false, [](bool) {}, [] {});
    viewModel.loadSingleModel(QStringLiteral("1"), [](auto &&...) {}, [](auto &&...) {});
    for (qsizetype section = 0; section < viewModel.dataList().size() && section < 16; ++section)
        (void)viewModel.heightForFooterInSection(section);
}

void prescriptionFuzzDetail()
{
    ECPrescriptionDetailViewModel viewModel;
    viewModel.detailModel = ECPrescriptionsModel::modelWithJson(answerData());
    qnfuzz::callWithDefaults(viewModel, &ECPrescriptionDetailViewModel::loadPrescriptionDetailSuccessBlock);
    (void)viewModel.loadOpBtnsModel();
    for (const QNCommonCellSection &section : viewModel.diskeyValues)
        for (const QNCommonCellModelPtr &row : section)
            (void)row->key().size();
}

void prescriptionFuzzSearch()
{
    ECPrescriptionsSearchViewModel viewModel;
    (void)viewModel.searchTypeArray();
    (void)ECPrescriptionsSearchViewModel::validationSearchStr(answerData().toString());
}

constexpr qnfuzz::AnswerCase kPrescriptionFuzzCases[] = {
    &prescriptionFuzzReaders,
    &prescriptionFuzzList,
    &prescriptionFuzzDetail,
    &prescriptionFuzzSearch,
    QN_FUZZ_CALL(ECReviewPrescriptionViewModel, loadReviewPrescriptionSuccessBlock),
};

} // namespace

QN_FUZZ_ANSWER_TARGET(kPrescriptionFuzzCases)
