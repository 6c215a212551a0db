/*
 * A table of goods feeds a growing selection, and the footer button turns that selection into a
 * poster request. Row taps edit the list model's selectArrays, the footer shows its size, and
 * createPosterAction copies the choice into a second view model that asks for the poster. The
 * poster page is opened only when that request succeeds. Handed-over parameters have to arrive
 * before viewDidLoad, which copies them into the list model and then starts the base step. Table
 * and bottom bar are laid out together by placeViews.
 */
#include "ECMoreGoodsController.h"
#include "ECMoreGoodsQRController.h"

#include "ECCollectionDataViewModel.h"
#include "ECMoreGoodsCell.h"
#include "ECMoreGoodsFooterView.h"
#include "PZIphoneAdaptation.h"
#include "QNSVP.h"

#include <QPointer>
#include <QVBoxLayout>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
void moreGoodsToast(const QString &message) { QNSVP::showSVPWithType(2, message, 2, true, nullptr); }
} // namespace

ECMoreGoodsController::ECMoreGoodsController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

ECMoreGoodsController::~ECMoreGoodsController() = default;

// Built on first use and owned by the page; later calls return the same object, so rows, taps and
// the footer all work on one selection.
ECMoreGoodsViewModel *ECMoreGoodsController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECMoreGoodsViewModel>(this);
    return m_viewModel.get();
}

ECMoreGoodsQRViewModel *ECMoreGoodsController::qrviewModel()
{
    if (!m_qrviewModel)
        m_qrviewModel = QNBaseViewModel::viewModelWithVC<ECMoreGoodsQRViewModel>(this);
    return m_qrviewModel.get();
}

void ECMoreGoodsController::viewDidLoad()
{
    // The first pull-to-refresh starts inside the base step and must see these.
    viewModel()->cyclicQuestId = cyclicQuestId;
    viewModel()->setDetaultGoodsModel(m_detaultGoodsModel);
    viewModel()->isGuide = isGuide;
    setWindowTitle(QStringLiteral("多商品海报"));
    // The footer must exist before the base step, because the end of a refresh writes its count
    // through m_footerView without a null test.
    addBottomView();
    QNBaseGeneralTableController::viewDidLoad();
}

void ECMoreGoodsController::addBottomView()
{
    m_bottomBGView = new QWidget(this);
    auto *layout = new QVBoxLayout(m_bottomBGView);
    layout->setContentsMargins(0, 0, 0, 0);
    m_footerView = ECMoreGoodsFooterView::xibView();
    layout->addWidget(m_footerView);
    QPointer<ECMoreGoodsController> page(this);
    m_footerView->createPosterBlock = [page] {
        if (page)
            page->createPosterAction();
    };
    m_bottomBGView->show();
    placeViews();
}

void ECMoreGoodsController::addSubTableview() { placeViews(); }

void ECMoreGoodsController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    placeViews();
}

// Splits the page between table and bar: at a height of 800 with the 85 bar, the table gets 715
// and the bar starts at y 715. It may run before the bar exists, hence the test on m_bottomBGView.
// A page shorter than the bar gives the table height 0, not a negative one.
void ECMoreGoodsController::placeViews()
{
    const int bar = PZIphoneAdaptation::isIPhoneX() ? 119 : 85;
    QNTableView *table = tableView();
    table->setParent(this);
    table->setGeometry(0, 0, width(), qMax(0, height() - bar));
    // Qt hides a widget when its parent changes, so the table has to be shown again.
    table->show();
    if (m_bottomBGView) {
        m_bottomBGView->setGeometry(0, height() - bar, width(), bar);
        // Keeps the bar on top of the table, which may have been made a child of the page after
        // it.
        m_bottomBGView->raise();
    }
}

int ECMoreGoodsController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECMoreGoodsController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    ECMoreGoodsCell *cell = ECMoreGoodsCell::cellFromTableView<ECMoreGoodsCell>(table);
    if (const ECShareGoodsDefaultModelPtr goods = viewModel()->goodsAt(indexPath.row))
        cell->setBaseModel(goods);
    // Set for every row, true or false, so that a reused cell cannot keep the mark of row 0.
    cell->setIsCurrent(indexPath.row == 0);
    return cell;
}

// Hides a row by giving it no height instead of leaving it out, so row numbers stay equal to
// positions in dataList and goodsAt(row) holds everywhere. Guide mode keeps unsellable goods
// visible.
double ECMoreGoodsController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const ECShareGoodsDefaultModelPtr goods = viewModel()->goodsAt(indexPath.row);
    if (!goods || goods->custom_sameDetault)
        return 0;
    if (!isGuide && !goods->isSellable())
        return 0;
    return kRowHeight;
}

void ECMoreGoodsController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    const ECShareGoodsDefaultModelPtr goods = viewModel()->goodsAt(indexPath.row);
    // The default goods is fixed; a repeated default is never chosen a second time.
    if (indexPath.row == 0 || !goods || goods->custom_sameDetault)
        return;
    // This is a reference, so the edits below change the view model's own list. The list and each
    // goods' custom_isSelect flag must change together.
    QList<ECShareGoodsDefaultModelPtr> &chosen = viewModel()->selectArrays;
    // Tested before the limit, so with a full list a chosen goods can still be taken out; only a
    // further one is refused.
    if (chosen.contains(goods)) {
        chosen.removeOne(goods);
        goods->custom_isSelect = false;
    } else if (chosen.size() >= ECMoreGoodsViewModel::MaxSelection) {
        moreGoodsToast(QStringLiteral("最多可选5个商品"));
        return;
    } else {
        goods->custom_isSelect = true;
        chosen << goods;
    }
    table->reloadData();
    m_footerView->setCount(chosen.size());
}

void ECMoreGoodsController::tableViewDidFinishTriggerHeader(bool isHeader, bool reload)
{
    QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(isHeader, reload);
    // The count is read after the base step, so the footer shows the selection as the finished
    // refresh left it.
    m_footerView->setCount(viewModel()->selectArrays.size());
}

// Needs at least two entries in selectArrays; with fewer it shows the toast and sends nothing, not
// even the analytics event.
void ECMoreGoodsController::createPosterAction()
{
    if (viewModel()->selectArrays.size() < 2) {
        moreGoodsToast(QStringLiteral("最少选2个商品"));
        return;
    }
    ECMoreGoodsQRController::Args args;
    if (extDotDict) {
        args.extDotDict = *extDotDict;
        collectionOperationDat(QStringLiteral("makeposter"));
    }
    ECMoreGoodsQRViewModel *poster = qrviewModel();
    poster->cyclicQuestId = cyclicQuestId;
    poster->goodsId = viewModel()->detaultGoodsModel()->goodsId;
    poster->goodsIDs = viewModel()->selectGoodsIds();
    if (requestParam)
        poster->requestParam = requestParam;
    // The poster page gets a plain pointer; this page keeps ownership and fills the same object
    // again for the next poster.
    args.viewModel = poster;
    showLoading();
    QPointer<ECMoreGoodsController> page(this);
    // The answer may come after the page is gone, so the guarded pointer is tested first. Loading
    // ends on either result; args is captured by value because this function has returned by then.
    poster->generateMultiGoodsPoster([page, args](bool success) {
        if (!page)
            return;
        page->hideLoading();
        if (success)
            ECMoreGoodsQRController::open(page, args);
    });
}

// Merges the page's own values with extDotDict, whose entries win on equal keys: a "goodsid" of 7
// in it replaces the model's id. A quest id of 0 is left out, and "counttype" is removed last so
// that the merge cannot bring it back.
std::optional<QVariantMap> ECMoreGoodsController::eventParams() const
{
    if (!extDotDict)
        return std::nullopt;
    QVariantMap params{{QStringLiteral("goodsid"), m_detaultGoodsModel.goodsId}};
    if (cyclicQuestId != 0)
        params.insert(QStringLiteral("cyclic_quest_id"), cyclicQuestId);
    for (auto it = extDotDict->cbegin(); it != extDotDict->cend(); ++it)
        params.insert(it.key(), it.value());
    params.remove(QStringLiteral("counttype"));
    return params;
}

void ECMoreGoodsController::collectionOperationDat(const QString &elementId)
{
    const std::optional<QVariantMap> params = eventParams();
    if (params)
        ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(QStringLiteral("goodsposterpage"), elementId,
                                                                         params);
}

ECMoreGoodsController::Args ECMoreGoodsController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("detaultGoodsModel", args.detaultGoodsModel);
    map.take("requestParam", args.requestParam);
    map.take("isGuide", args.isGuide);
    map.take("cyclicQuestId", args.cyclicQuestId);
    map.take("extDotDict", args.extDotDict);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECMoreGoodsController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Copies just the fields that are set; the others keep their present value, so an explicit false
// for isGuide differs from leaving it out.
void ECMoreGoodsController::setArgs(const Args &args)
{
    if (args.cyclicQuestId)
        cyclicQuestId = *args.cyclicQuestId;
    if (args.detaultGoodsModel)
        setDetaultGoodsModel(*args.detaultGoodsModel);
    if (args.extDotDict)
        setExtDotDict(*args.extDotDict);
    if (args.isGuide)
        isGuide = *args.isGuide;
    if (args.requestParam)
        setRequestParam(*args.requestParam);
}

#include "moc_ECMoreGoodsController.cpp"
