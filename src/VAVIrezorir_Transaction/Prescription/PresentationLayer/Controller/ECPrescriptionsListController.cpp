/*
 * Shows prescription forms in a table, one section per form and one row per goods line, and leads
 * taps on to the detail or review page. The view model holds the forms, and the table methods
 * reach them by section through prescriptionAt(), which may give null. A search comes in through
 * filtrateReloadData(), which copies it to the view model before asking for data. After a review,
 * operationCallback() checks that the report concerns this list and reads that one form again, and
 * applyReRead() then replaces or removes its section.
 */
#include "ECPrescriptionsListController.h"

#include "ECPrescriptionsGoodsCell.h"
#include "ECPrescriptionDetailController.h"
#include "ECPrescriptionsReviewController.h"
#include "ECPrescriptionsStyle.h"
#include "ECTSTableSections.h"
#include "QNLog.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"

#include <QPalette>
#include <QPointer>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
// The keys a review's report is read by. operationCallback() ignores a report that lacks any of
// the three.
const QString kPLCFilterType = QStringLiteral("filterType");
const QString kPLCIndexPath = QStringLiteral("indexPath");
const QString kPLCID = QStringLiteral("ID");
} // namespace

ECPrescriptionsListController::ECPrescriptionsListController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECPrescriptionsListController::~ECPrescriptionsListController() = default;

ECPrescriptionsFilterViewModel *ECPrescriptionsListController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECPrescriptionsFilterViewModel>(this);
        // The store goes in as soon as the view model is made, so no caller of viewModel() gets
        // one without the store this list holds.
        m_viewModel->store = m_store;
    }
    return m_viewModel.get();
}

void ECPrescriptionsListController::viewDidLoad()
{
    // The base begins the first refresh itself: the tab's status must be in place by then. The
    // search reaches the view model only through filtrateReloadData().
    viewModel()->filterType = filterType;
    QNBaseGeneralTableController::viewDidLoad();
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    QPalette ground = table->viewport()->palette();
    // Window and Base both get the colour, so the automatic fill below shows it whichever of the
    // two roles the viewport paints its background with.
    ground.setColor(QPalette::Window, ECPrescriptionsStyle::theme(ECPrescriptionsStyle::kMainWhiteId));
    ground.setColor(QPalette::Base, ECPrescriptionsStyle::theme(ECPrescriptionsStyle::kMainWhiteId));
    table->viewport()->setPalette(ground);
    table->viewport()->setAutoFillBackground(true);
}

void ECPrescriptionsListController::filtrateReloadData()
{
    ECPrescriptionsFilterViewModel *model = viewModel();
    // Status and search are copied before anything else, because each path below may start a load
    // at once.
    model->filterType = filterType;
    model->searchType = searchType;
    model->searchString = searchString;
    // A list not loaded yet that loads by itself makes its first refresh now, already with the
    // search.
    if (!isViewLoaded()) {
        loadViewIfNeeded();
        // With loadsWhenShown false, tableHeaderBeginRefreshing() has held back that first
        // refresh, so the method cannot stop here and goes on.
        if (loadsWhenShown)
            return;
    }
    QNRefreshHeader *header = tableView()->refreshHeader();
    // A refresh already running would keep its old search: ask again (only the latest answer
    // is applied).
    if (!header || header->isRefreshing())
        loadData(true);
    else
        header->beginRefreshing();
}

void ECPrescriptionsListController::tableHeaderBeginRefreshing()
{
    // When loadsWhenShown is false the refresh is not passed on to the base, so merely loading the
    // view does not fetch the list.
    if (loadsWhenShown)
        QNBaseGeneralTableController::tableHeaderBeginRefreshing();
}

// --- table

int ECPrescriptionsListController::numberOfSectionsInTableView(QNTableView *)
{
    return int(viewModel()->dataList().size());
}

int ECPrescriptionsListController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    const ECPrescriptionsModelPtr form = viewModel()->prescriptionAt(section);
    // A section without a form counts as having no rows, so the table is not asked to show lines
    // that do not exist.
    return form ? int(form->medicalGoodsInfos.size()) : 0;
}

QNTableViewCell *ECPrescriptionsListController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                               const QNIndexPath &indexPath)
{
    ECPrescriptionsGoodsCell *cell = ECPrescriptionsGoodsCell::cellFromTableView(table);
    const ECPrescriptionsModelPtr form = viewModel()->prescriptionAt(indexPath.section);
    // The range is checked before the line is taken by index below, since reading outside a QList
    // is not allowed. A blank cell is returned instead.
    if (!form || indexPath.row < 0 || indexPath.row >= form->medicalGoodsInfos.size())
        return cell;
    // True for every line but the last of its form: with three lines, rows 0 and 1 show the space
    // and row 2 does not. tableViewHeightForRowAtIndexPath() uses the same test to choose the
    // height, so the two have to change together.
    cell->setShowSpace(indexPath.row + 1 < form->medicalGoodsInfos.size());
    // The line inside its form: the cell keeps the form alive while it shows the line.
    cell->setBaseModel(QNBaseModelPtr(form, &form->medicalGoodsInfos[indexPath.row]));
    return cell;
}

double ECPrescriptionsListController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const ECPrescriptionsModelPtr form = viewModel()->prescriptionAt(indexPath.section);
    if (!form)
        return 0;
    return indexPath.row + 1 < form->medicalGoodsInfos.size() ? ECPrescriptionsStyle::kGoodsRowHeight
                                                               : ECPrescriptionsStyle::kGoodsLastRowHeight;
}

double ECPrescriptionsListController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return ECPrescriptionsStyle::kHeaderHeight;
}

double ECPrescriptionsListController::tableViewHeightForFooterInSection(QNTableView *, int section)
{
    return viewModel()->heightForFooterInSection(section);
}

QWidget *ECPrescriptionsListController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    ECPrescriptionsHeaderView *header = ECPrescriptionsHeaderView::xibView();
    header->setDelegate(this, this);
    header->section = section;
    header->setPrescriptionsModel(viewModel()->prescriptionAt(section));
    return header;
}

QWidget *ECPrescriptionsListController::tableViewViewForFooterInSection(QNTableView *, int section)
{
    ECPrescriptionsListFooterView *footer = ECPrescriptionsListFooterView::xibView();
    footer->setDelegate(this, this);
    footer->section = section;
    footer->setOrderModel(viewModel()->prescriptionAt(section));
    return footer;
}

void ECPrescriptionsListController::tableViewDidAppendPage(QNTableView *table)
{
    // Passes the total number of sections after the new page, not the number added.
    ECTSTableSectionsInternal::appendSections(table, numberOfSectionsInTableView(table));
}

void ECPrescriptionsListController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    openDetail(viewModel()->prescriptionAt(indexPath.section), indexPath);
}

void ECPrescriptionsListController::clickHeaderView(ECPrescriptionsHeaderView *, const ECPrescriptionsModelPtr &form,
                                                    qint64 section)
{
    // A header has no row, so row 0 stands in. operationCallback() uses only the section of the
    // path it gets back.
    openDetail(form, QNIndexPath::indexPathForRow(0, int(section)));
}

void ECPrescriptionsListController::openDetail(const ECPrescriptionsModelPtr &form, const QNIndexPath &indexPath)
{
    if (!form)
        return;
    ECPrescriptionDetailController::Args args;
    if (filterType.isValid() && !filterType.isNull())
        args.filterType = filterType;
    // The path travels with the form to the detail page and from there to the review page. A
    // report has to bring one back, since operationCallback() uses it to look up the section.
    args.indexPath = indexPath;
    if (!form->ID.isNull())
        args.ID = form->ID;
    ECPrescriptionDetailController::open(this, args);
}

void ECPrescriptionsListController::clickFooterView(ECPrescriptionsListFooterView *, const ECPrescriptionsModelPtr &form,
                                                    qint64 section, const ECOrderOpListModel &)
{
    if (!form)
        return;
    // Whatever the operation, it is the review.
    ECPrescriptionsReviewController::Args args;
    if (filterType.isValid() && !filterType.isNull())
        args.filterType = filterType;
    // Row 0 stands in here too, as a footer belongs to the form as a whole.
    args.indexPath = QNIndexPath::indexPathForRow(0, int(section));
    if (!form->ID.isNull())
        args.ID = form->ID;
    if (!form->prescriptionInfo.prescriptionImgUrl.isNull())
        args.prescriptionImgUrl = form->prescriptionInfo.prescriptionImgUrl;
    ECPrescriptionsReviewController::open(this, args);
}

// --- a review's report

void ECPrescriptionsListController::operationCallback(const QVariantMap &params)
{
    // Lists of other tabs hear the report too; a list without a status never reacts.
    const QVariant reported = params.value(kPLCFilterType);
    if (!filterType.isValid() || filterType.isNull() || !reported.isValid() || !(filterType == reported))
        return;
    const QVariant pathValue = params.value(kPLCIndexPath);
    if (!pathValue.canConvert<QNIndexPath>())
        return;
    const QNIndexPath indexPath = pathValue.value<QNIndexPath>();
    const ECPrescriptionsModelPtr form = viewModel()->prescriptionAt(indexPath.section);
    const QString ID = params.value(kPLCID).toString();
    // Section and ID have to agree. If a refresh has moved the form from section 2 to section 3
    // meanwhile, section 2 holds another ID and the report is ignored.
    if (!form || ID.isEmpty() || form->ID != ID)
        return;
    QNLog(QStringLiteral("刷新列表"));
    // Counts the re-reads under way, so the loading sign goes only with the last one. With two
    // running the count is 2; the first to finish brings it to 1 and the sign stays, the second
    // brings it to 0 and hides it.
    ++m_reReading;
    showLoading();
    QPointer<ECPrescriptionsListController> self(this);
    auto finish = [self] {
        if (self && --self->m_reReading <= 0) {
            self->m_reReading = 0;
            self->hideLoading();
        }
    };
    viewModel()->loadSingleModel(
        ID,
        [self, finish, ID](const ECPrescriptionsModelPtr &fresh) {
            if (!self)
                return;
            // Called before the list is touched, so the count goes down even when applyReRead() no
            // longer finds the form.
            finish();
            self->applyReRead(ID, fresh);
        },
        [finish](const QString &) { finish(); });
}

void ECPrescriptionsListController::applyReRead(const QString &ID, const ECPrescriptionsModelPtr &fresh)
{
    QList<QNBaseModelPtr> &list = viewModel()->dataList();
    // The form is looked up again by its ID, because the list may have changed while the request
    // ran and the section in the report may be out of date.
    qsizetype section = -1;
    for (qsizetype i = 0; i < list.size(); ++i) {
        // The cast is not checked at run time, so the view model's list must hold nothing but
        // ECPrescriptionsModel entries.
        if (std::static_pointer_cast<ECPrescriptionsModel>(list.at(i))->ID == ID) {
            section = i;
            break;
        }
    }
    if (section < 0)
        return; // a refresh meanwhile no longer shows it
    // The re-read asks within this list's status: a form still found there belongs here (with
    // whatever status it now has, as in the all-status tab); one not found has left it.
    if (fresh) {
        list[section] = fresh;
    } else {
        list.removeAt(section);
        // Both counts go down with the removed form to stay in step with the list: 20 and 45
        // become 19 and 44.
        --viewModel()->loadTotalCount;
        --viewModel()->allTotalCount;
    }
    // The whole table is reloaded because a removal moves each later form up by one section, and
    // the header and footer views store their section number.
    tableView()->reloadData();
}

ECPrescriptionsListController::Args ECPrescriptionsListController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("filterType", args.filterType);
    map.take("searchString", args.searchString);
    map.take("searchType", args.searchType);
    // Entered by name (the mediator, a route, a push): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECPrescriptionsListController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Copies only the fields that were set; the others keep the values the list already has.
void ECPrescriptionsListController::setArgs(const Args &args)
{
    if (args.filterType)
        filterType = *args.filterType;
    if (args.searchString)
        searchString = *args.searchString;
    if (args.searchType)
        searchType = *args.searchType;
    if (args.store) {
        // The member is set first, so a view model made by the next call already starts with the
        // new store. The assignment after it serves one that existed before.
        m_store = *args.store;
        viewModel()->store = m_store;
    }
}

#include "moc_ECPrescriptionsListController.cpp"
