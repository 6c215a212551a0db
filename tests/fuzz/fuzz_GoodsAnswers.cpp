// The goods module's answers: any body answers every request of one of the module's view models
// (creation: detail, category tree, sale attributes, freight templates; the micro-mall list, its
// filter, shelf, stock and price changes and sharing; the new-retail list, detail, files,
// activities, filter, stock by warehouse; the stock lookups), or goes to one of the module's
// hand-written readers, or maps onto one of its model gadgets.
#include "FuzzModuleAnswers.h"

#include "FuzzGadgets.h"

#include "ECGSCategoryModel.h"
#include "ECGSCategoryViewModel.h"
#include "ECGSCreatGoodsViewModel.h"
#include "ECGSFreightTemplateModel.h"
#include "ECGSSpecificationsModel.h"
#include "ECGSSpecificationsSKUModel.h"
#include "ECGSSpecificationsViewModel.h"
#include "ECGSStockPricesModel.h"
#include "ECGoodsFiliterItemModel.h"
#include "ECGoodsFiliterListModel.h"
#include "ECGoodsFiliterModel.h"
#include "ECGoodsFiliterSubModel.h"
#include "ECGoodsFiliterSubViewModel.h"
#include "ECGoodsFiliterViewModel.h"
#include "ECGoodsListManagerViewModel.h"
#include "ECGoodsListModel.h"
#include "ECGoodsListViewModel.h"
#include "ECGoodsModifyInventoryModel.h"
#include "ECGoodsModifyInventoryViewModel.h"
#include "ECGoodsShareViewModel.h"
#include "ECGoodsStockUpdateViewModel.h"
#include "ECInventoryDetailViewModel.h"
#include "ECInventoryListViewModel.h"
#include "ECNRGoodsDetaiMalldetailViewModel.h"
#include "ECNRGoodsDetailGoodsfilesViewModel.h"
#include "ECNRGoodsDetailModel.h"
#include "ECNRGoodsDetailScellViewModel.h"
#include "ECNRGoodsDetailViewModel.h"
#include "ECNRGoodsFiliterItemModel.h"
#include "ECNRGoodsFiliterListModel.h"
#include "ECNRGoodsFiliterModel.h"
#include "ECNRGoodsFiliterSubModel.h"
#include "ECNRGoodsFiliterViewModel.h"
#include "ECNRGoodsListModel.h"
#include "ECNRGoodsListViewModel.h"
#include "ECNRGoodsMarketingActivitiesViewModel.h"
#include "ECNRGoodsShareViewModel.h"
#include "ECNRGoodsStockUpdateViewModel.h"


namespace {

using qnfuzz::answerArray;
using qnfuzz::answerData;
using qnfuzz::answerObject;

// The filter as its page walks it: every condition's title and each item tapped.
template<class VM>
void goodsFuzzFilter()
{
    // Works for any class with the members used below, without a common base. It is instantiated
    // for both filter view models in the table, so renaming one of these members in either class
    // breaks the build here.
    VM viewModel;
    qnfuzz::callWithDefaults(viewModel, &VM::requestFiliterListSuccessBlock);
    // Counted once, after the request and before any tap, so taps do not move the loop's bound.
    const qint64 sections = viewModel.conditions().size();
    for (qint64 section = 0; section < sections && section < 8; ++section) {
        (void)viewModel.getTitle(section);
        // Items 0 to 3 are tried whatever the section holds. In a section of two items, 2 and 3
        // lie past the end, so getSubTitleSection() and clickFiliterItem() must tolerate indices
        // that do not exist.
        for (qint64 item = 0; item < 4; ++item) {
            (void)viewModel.getSubTitleSection(section, item);
            (void)viewModel.clickFiliterItem(section, item);
        }
    }
    (void)viewModel.getFilterList();
    // Comes after getFilterList(), which therefore runs with the taps still in place.
    viewModel.resetFiliterHasSelected();
}

// The micro-mall list: its pages, then a row's refetch, shelf change and deletion, and the batch
// selection over what the answer gave.
void goodsFuzzMallList()
{
    ECGoodsListViewModel viewModel;
    // Calling through the base means that name look-up and access follow QNBaseViewModel, even if
    // the derived class hides or restricts loadDatas(). If the function is virtual, the derived
    // version still runs.
    QNBaseViewModel &list = viewModel;
    list.loadDatas(true, [](bool) {}, [] {});
    list.loadDatas(false, [](bool) {}, [] {});
    // An answer may give no rows at all, so the first row can be null; the three requests that
    // need one are skipped then.
    const ECGoodsListModelPtr first = viewModel.goodsAt(0);
    if (first) {
        viewModel.queryGoodsInfo(first, [](auto &&...) {}, [](auto &&...) {});
        viewModel.updateGoodsShelfStatusGoodsId(first, 1, [](auto &&...) {}, [](auto &&...) {});
        // Deletion comes last of the three, so the refetch and the shelf change work on a row that
        // has not yet been deleted.
        viewModel.deleteGoods(first, [](auto &&...) {}, [](auto &&...) {});
    }
    // Needs no row, only a fixed id, and so runs for an empty list too.
    viewModel.queryGoodsInfoWithSource(1, QStringLiteral("81001"), 0, [](auto &&...) {}, [](auto &&...) {});
    viewModel.listBatchAction(true, [](auto &&...) {}, [] {});
    // Selects after the batch action and before the two reads below, which thus see the selection.
    viewModel.selectedAll(true);
    (void)viewModel.handleDataListWithIsPutAway(1);
    (void)viewModel.lastSelectedModelIndex();
}

void goodsFuzzRetailList()
{
    // The page handler is called directly first, with true and then false, and the request follows
    // on the same object. The later calls therefore meet a list that may already hold rows.
    ECNRGoodsListViewModel viewModel;
    (void)viewModel.takePage(answerData(), true);
    (void)viewModel.takePage(answerData(), false);
    QNBaseViewModel &list = viewModel;
    list.loadDatas(true, [](bool) {}, [] {});
    // The id is a constant, so the shelf change may concern a product that the answer does not
    // contain.
    viewModel.updateGoodsShelfStatusGoodsId(81001, 1, [] {}, [](auto &&...) {});
    viewModel.listBatchAction(true, [](auto &&...) {}, [] {});
    viewModel.selectedAll(true);
}

void goodsFuzzModifyInventory()
{
    ECGoodsModifyInventoryViewModel viewModel;
    // The same body goes in twice, first directly and then as the answer to the detail request, so
    // the second run has to replace or extend an already filled model.
    viewModel.applyDetailData(answerData());
    viewModel.getQueryGoodsDetailGoodId(QVariant(81001), 1, [](auto &&...) {}, [](auto &&...) {});
    viewModel.updateSingleProductStockeditStockNum(1, 1, 1, 1, 1, 1, [](auto &&...) {}, [](auto &&...) {});
}

void goodsFuzzStockUpdate()
{
    ECGoodsStockUpdateViewModel viewModel;
    // The list row is set before the query and comes from the same body, so the query starts from
    // a product of arbitrary content.
    viewModel.setListModel(ECGoodsListModel::fromJson(answerObject(), QStringLiteral("￥")));
    qnfuzz::callWithDefaults(viewModel, &ECGoodsStockUpdateViewModel::queryStockAndPriceSuccessBlock);
    // At most eight entries are read, which bounds the cost of a long answer; the count is asked
    // again on each turn.
    for (qsizetype i = 0; i < viewModel.skuCount() && i < 8; ++i)
        (void)viewModel.skuAt(i);
    (void)viewModel.getSkuList();
    // Saving comes last, so it works from what the query has stored.
    qnfuzz::callWithDefaults(viewModel, &ECGoodsStockUpdateViewModel::saveStockAndPriceSuccessBlock);
}

void goodsFuzzCreation()
{
    ECGSCreatGoodsViewModel viewModel;
    // Set before the detail request, so that the request is made for an existing product's id and
    // not with the field's initial value.
    viewModel.goodsid = QStringLiteral("81001");
    qnfuzz::callWithDefaults(viewModel, &ECGSCreatGoodsViewModel::queryGoodsDetailSuccessBlock);
    // The draft and the price model are worked on only after the detail has arrived. The map, the
    // list and the price attributes are read after that, so they cover the filled model.
    viewModel.applyDraftToGoodsDetail();
    viewModel.fillStockPricesModel();
    (void)viewModel.olskuList();
    (void)viewModel.createGoodsMap();
    (void)viewModel.pricesAttr();
    qnfuzz::callWithDefaults(viewModel, &ECGSCreatGoodsViewModel::findFreightTemplateListSuccessBlock);
    qnfuzz::callWithDefaults(viewModel, &ECGSCreatGoodsViewModel::findCityFreightTemplateListSuccessBlock);
    qnfuzz::callWithDefaults(viewModel, &ECGSCreatGoodsViewModel::findDeliveryTypeListSuccessBlock);
    // The template is parsed from the same answer and applied after the three list requests, so it
    // meets whatever lists they left.
    viewModel.fillterFreightTemplate(ECGSFreightTemplateModel::fromJson(answerObject()));
}

void goodsFuzzSpecifications()
{
    ECGSSpecificationsViewModel viewModel;
    qnfuzz::callWithDefaults(viewModel, &ECGSSpecificationsViewModel::queryCategoryAttrInfoSuccessBlock);
    viewModel.sortAttrIdList();
    viewModel.updateSelectSpecificationsValue();
    // auto without a reference makes a copy, so the loop and the calls to first() keep a steady
    // list even when the requests below change the view model's own.
    const auto attributes = viewModel.attributes();
    // Value indices 0 to 3 are asked for every attribute, however many values it has, so
    // canSelectValue() must also answer for an index past the end.
    for (const auto &attribute : attributes)
        for (qsizetype i = 0; i < 4; ++i)
            (void)viewModel.canSelectValue(attribute, i);
    // first() must not be called on an empty list. The value is added before the attribute is
    // deleted, since both use the same attribute.
    if (!attributes.isEmpty()) {
        viewModel.queryAddSpecificationsValue(QStringLiteral("红色"), attributes.first(), [](auto &&...) {}, [](auto &&...) {});
        viewModel.queryDeleteAttribute(attributes.first(), [](auto &&...) {}, [](auto &&...) {});
    }
    // Adding a new specification needs no existing attribute, so it also runs when the answer gave
    // none.
    viewModel.queryAddSpecifications(QStringLiteral("颜色"), [](auto &&...) {}, [](auto &&...) {});
}

void goodsFuzzReaders()
{
    const QJsonObject object = answerObject();
    (void)ECGSSpecificationsModel::fromJson(object);
    (void)ECGSCategoryModel::listFromJson(answerData());
    (void)ECGSSpecificationsSKUModel::fromJson(object);
    (void)ECGSStockPricesModel::fromJson(object);
    (void)ECGoodsFiliterItemModel::listFromJson(answerData());
    (void)ECGoodsFiliterListModel::fromJson(object);
    (void)ECGoodsFiliterModel::fromJson(object);
    (void)ECGoodsFiliterSubModel::fromJson(object);
    (void)ECNRGoodsFiliterSubModel::fromJson(object);
    (void)ECNRGoodsFiliterListModel::fromJson(object);
    (void)ECNRGoodsFiliterItemModel::listFromJson(answerData());
    (void)ECNRGoodsFiliterModel::fromJson(object);
    (void)ECGoodsModifyInventoryModel::fromJson(answerData());
    (void)ECNRGoodsDetailModel::fromJson(object, QStringLiteral("￥"));
    (void)ECNRGoodsListModel::fromJson(object, QStringLiteral("￥"));
}

// Naming goodsFuzzFilter with a class is what instantiates it. The cases that need a particular
// order of calls, or a row from the answer, are functions; single requests and plain page loads
// are macro entries.
constexpr qnfuzz::AnswerCase kGoodsFuzzCases[] = {
    &goodsFuzzReaders,
    &goodsFuzzCreation,
    &goodsFuzzSpecifications,
    QN_FUZZ_CALL(ECGSCategoryViewModel, queryCategoryTreeSuccessBlock),
    QN_FUZZ_CALL(ECGSCategoryViewModel, queryChildCategoryTreeSuccessBlock),
    &goodsFuzzFilter<ECGoodsFiliterViewModel>,
    QN_FUZZ_CALL(ECGoodsFiliterSubViewModel, getSubConditionsSuccessBlock),
    QN_FUZZ_CALL(ECGoodsListManagerViewModel, getFxMarketUrlWithCompletion),
    &goodsFuzzMallList,
    QN_FUZZ_CALL(ECGoodsShareViewModel, requestGoodsShortUrlSuccessBlock),
    &goodsFuzzStockUpdate,
    QN_FUZZ_PAGES(ECInventoryDetailViewModel),
    QN_FUZZ_PAGES(ECInventoryListViewModel),
    QN_FUZZ_CALL(ECNRGoodsDetailViewModel, queryGoodsDetailSuccessBlock),
    QN_FUZZ_CALL(ECNRGoodsDetaiMalldetailViewModel, queryGoodsDetailSuccessBlock),
    QN_FUZZ_CALL(ECNRGoodsDetailGoodsfilesViewModel, loadGoodsFilesDatas),
    &goodsFuzzFilter<ECNRGoodsFiliterViewModel>,
    QN_FUZZ_CALL(ECNRGoodsFiliterViewModel, getSubConditionsSuccessBlock),
    &goodsFuzzRetailList,
    QN_FUZZ_CALL(ECNRGoodsShareViewModel, requestGoodsShortUrlSuccessBlock),
    QN_FUZZ_CALL(ECNRGoodsMarketingActivitiesViewModel, queryGoodsDetailSuccessBlock),
    &goodsFuzzModifyInventory,
    QN_FUZZ_PAGES(ECNRGoodsDetailScellViewModel),
    QN_FUZZ_CALL(ECNRGoodsDetailScellViewModel, queryEditPricePermissionsSuccessBlock),
    QN_FUZZ_CALL(ECNRGoodsStockUpdateViewModel, saveStockAndPriceSuccessBlock),
};

} // namespace

QN_FUZZ_ANSWER_TARGET(kGoodsFuzzCases)
