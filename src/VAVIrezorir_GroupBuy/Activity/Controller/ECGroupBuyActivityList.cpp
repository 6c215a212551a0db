/*
 * Shows the activities of one state as table sections and runs the operations their buttons
 * report. A button's code goes from the cell's operationBlock to activityListCell, which opens the
 * detail page, shows the share sheet or starts the reminder chain: calendar first, then the
 * server, then a fresh read of that row. Rows are found again by activity id, since positions can
 * shift while a request runs. The asynchronous callbacks hold a QPointer to the list and do
 * nothing once it is gone.
 */
#include "ECGroupBuyActivityList.h"

#include "ECGroupBuyActivityDetailController.h"
#include "ECGroupBuyActivityListCell.h"
#include "ECGroupBuyEventCalendarViewModel.h"
#include "ECGroupBuyShareController.h"
#include "ECGroupBuyUpdateAttentionViewModel.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "UIView_Extension.h"
#include "VAVIrezorir_GroupBuyStyle.h"

#include <QPointer>

namespace {
void groupBuyListToast(const QString &message) { QNSVP::showSVPWithType(2, message, 2, true, nullptr); }
} // namespace

ECGroupBuyActivityList::ECGroupBuyActivityList(quint64 type, const ECStoreContext &store, QWidget *parent)
    : QNBaseGeneralTableController(1, parent), m_type(type), m_store(store)
{
}

ECGroupBuyActivityList::~ECGroupBuyActivityList() = default;

ECGroupBuyActivityListViewModel *ECGroupBuyActivityList::viewModel()
{
    // Store and type are filled in right at creation, so no caller can get a view model that lacks
    // them.
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGroupBuyActivityListViewModel>(this);
        m_viewModel->store = m_store;
        m_viewModel->type = m_type;
    }
    return m_viewModel.get();
}

ECGroupBuyEventCalendarViewModel *ECGroupBuyActivityList::eventCalendarViewModel()
{
    if (!m_eventCalendarViewModel)
    {
        m_eventCalendarViewModel = new ECGroupBuyEventCalendarViewModel(this);
        m_eventCalendarViewModel->store = m_store;
    }
    return m_eventCalendarViewModel;
}

ECGroupBuyUpdateAttentionViewModel *ECGroupBuyActivityList::updateAttentionViewModel()
{
    if (!m_updateAttentionViewModel)
        m_updateAttentionViewModel = QNBaseViewModel::viewModelWithVC<ECGroupBuyUpdateAttentionViewModel>(this);
    return m_updateAttentionViewModel.get();
}

void ECGroupBuyActivityList::viewDidLoad()
{
    // Creates the view model, with its type, before the base class sets up the page.
    viewModel()->type = m_type;
    QNBaseGeneralTableController::viewDidLoad();
    tableView()->setSeparatorColor(Qt::transparent);
    VAVIrezorir_GroupBuyStyle::paint(tableView()->viewport(),
                                     VAVIrezorir_GroupBuyStyle::theme(VAVIrezorir_GroupBuyStyle::kSpacerTheme));
}

ECGroupBuyActivityListCell *ECGroupBuyActivityList::cellOfSection(int section)
{
    // Null when the table returns no cell for the section, so callers have to check the result.
    return qobject_cast<ECGroupBuyActivityListCell *>(tableView()->cellForRowAtIndexPath({section, 0}));
}

// Each activity is a section with a single row, so the 15-high section header forms the gap above
// it. The section number is therefore the index passed to activityAt, and the row is 0.
int ECGroupBuyActivityList::numberOfSectionsInTableView(QNTableView *) { return int(viewModel()->dataList().size()); }

int ECGroupBuyActivityList::tableViewNumberOfRowsInSection(QNTableView *, int) { return 1; }

QNTableViewCell *ECGroupBuyActivityList::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    auto *cell = ECGroupBuyActivityListCell::cellFromTableView<ECGroupBuyActivityListCell>(table);
    cell->setCurrencySign(m_store.currencySign);
    cell->setIsPrice(false);
    QPointer<ECGroupBuyActivityList> self(this);
    // Set again on each fill, because the table's cells are reused. The guarded pointer keeps a
    // click from reaching a list that has been destroyed.
    cell->operationBlock = [self](const ECGroupBuyActivityListModelPtr &model, quint64 code) {
        if (self)
            self->activityListCell(model, code);
    };
    if (const auto row = viewModel()->activityAt(indexPath.section))
        cell->setBaseModel(row);
    return cell;
}

double ECGroupBuyActivityList::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECGroupBuyActivityListCell::kRowHeight;
}

double ECGroupBuyActivityList::tableViewHeightForHeaderInSection(QNTableView *, int) { return 15; }

double ECGroupBuyActivityList::tableViewHeightForFooterInSection(QNTableView *, int) { return 0.01; }

QWidget *ECGroupBuyActivityList::tableViewViewForHeaderInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewSpaceView();
}

QWidget *ECGroupBuyActivityList::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

void ECGroupBuyActivityList::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    pushDetail(viewModel()->activityAt(indexPath.section));
}

void ECGroupBuyActivityList::pushDetail(const ECGroupBuyActivityListModelPtr &model)
{
    // The tap handler passes on the result of activityAt unchecked, so a section without an
    // activity ends here.
    if (!model)
        return;
    ECGroupBuyActivityDetailController::Args args;
    args.store = m_store;
    args.activityId = model->activityId;
    args.title = model->activityName;
    // The tab's type travels with the page because operationCallback accepts a result only when
    // its "type" equals this tab's.
    args.type = m_type;
    ECGroupBuyActivityDetailController::open(this, args);
}

void ECGroupBuyActivityList::activityListCell(const ECGroupBuyActivityListModelPtr &model, quint64 operationType)
{
    if (!model)
        return;
    switch (operationType) {
    // Neither code starts the solitaire here: both open the detail page, as kView does, and differ
    // from it only in the event that is recorded.
    case ECGroupBuyOperation::kStartSolitaire:
    case ECGroupBuyOperation::kStartSolitaireAgain:
        pushDetail(model);
        ECGroupBuyActivityListViewModel::collectionDatElementid(QStringLiteral("launchdragon"));
        break;
    case ECGroupBuyOperation::kView:
        pushDetail(model);
        break;
    case ECGroupBuyOperation::kRemind:
        showEventCalendar(model, true);
        break;
    case ECGroupBuyOperation::kCancelRemind:
        showEventCalendar(model, false);
        break;
    case ECGroupBuyOperation::kShare: {
        auto *sheet = new ECGroupBuyShareController;
        sheet->activityId = model->activityId;
        sheet->grouponId = model->grouponId;
        sheet->shareFromeDot = QStringLiteral("grouppurchaselisting");
        sheet->store = m_store;
        sheet->show();
        ECGroupBuyActivityListViewModel::collectionDatElementid(QStringLiteral("sharedragon"));
        break;
    }
    // Codes without a branch above change nothing and only show the toast.
    default:
        groupBuyListToast(QStringLiteral("暂不支持此功能"));
        break;
    }
}

// Sets (add true) or removes (add false) the reminder in two steps that must end alike. With add
// true the calendar entry is made first, then status true is sent to the server; if that fails, a
// second calendar call with add false takes the entry out again. That last call passes no
// callback, so undoing does not set off another server request. The model must not be null;
// activityListCell has checked it.
void ECGroupBuyActivityList::showEventCalendar(const ECGroupBuyActivityListModelPtr &model, bool add)
{
    QPointer<ECGroupBuyActivityList> self(this);
    // A copy by value: the server request and a possible undo need the same id, name and times as
    // the first calendar call, even if the row is replaced in the meantime.
    const ECGroupBuyActivityListModel row = *model;
    eventCalendarViewModel()->eventCalendarId(
        row.activityId, row.activityName, row.beginTime(), row.endTime(), add, [self, row, add](int result) {
            if (!self)
                return;
            // Only kFailed stops the chain, and then the server is not asked at all. Any other
            // result goes on to the attention request.
            if (result == ECGroupBuyEventCalendarViewModel::kFailed) {
                groupBuyListToast(QStringLiteral("设置失败，请稍后重试"));
                return;
            }
            self->showLoading();
            // The same view model serves each request, so status and both ids are set anew right
            // before it is sent.
            ECGroupBuyUpdateAttentionViewModel *attention = self->updateAttentionViewModel();
            attention->status = add;
            attention->grouponId = row.grouponId;
            attention->activityId = row.activityId;
            attention->requestUpdateAttentionSuccessBlock(
                [self, row](const QString &message) {
                    if (!self)
                        return;
                    // Ends the loading display of the attention request; refreshActivity starts
                    // its own for the read that follows.
                    self->hideLoading();
                    groupBuyListToast(message);
                    self->refreshActivity(row.activityId);
                },
                [self, row, add](const QString &message) {
                    if (!self)
                        return;
                    self->hideLoading();
                    groupBuyListToast(message);
                    // The server did not take the change: the calendar goes back to how it was,
                    // so the reminder and the attention state never disagree.
                    self->eventCalendarViewModel()->eventCalendarId(row.activityId, row.activityName, row.beginTime(),
                                                                    row.endTime(), !add, nullptr);
                });
        });
}

// Reads one activity again and swaps it into the list, without reloading the other rows from the
// server. The view model takes the id from its activityId field and leaves the answer in
// activityModel. When the read fails the old row stays and only the loading display ends.
void ECGroupBuyActivityList::refreshActivity(const QString &activityId)
{
    showLoading();
    viewModel()->activityId = activityId;
    QPointer<ECGroupBuyActivityList> self(this);
    viewModel()->loadSingleActiveityInfoSuccessBlock(
        [self, activityId] {
            if (!self)
                return;
            self->hideLoading();
            // The row may have left the list while the request ran; the table is redrawn only if
            // replaceActivity reports that it took the new model.
            if (self->viewModel()->replaceActivity(activityId, self->viewModel()->activityModel))
                self->tableView()->reloadData();
        },
        [self](const QString &) {
            if (self)
                self->hideLoading();
        });
}

void ECGroupBuyActivityList::operationCallback(const QVariantMap &params)
{
    // A missing "type" converts to 0 and so matches none of the tabs 230, 100 and 300. For
    // example, a result with type 100 is dropped by the tab 230 before its operation code is
    // looked at.
    if (params.value(QStringLiteral("type")).toULongLong() != m_type)
        return;
    const quint64 code = params.value(QStringLiteral("opType")).toULongLong();
    // Only the reminder and solitaire codes lead to a new read; a result with another code, such
    // as kView or kShare, is ignored.
    if (code != ECGroupBuyOperation::kRemind && code != ECGroupBuyOperation::kCancelRemind
        && code != ECGroupBuyOperation::kStartSolitaire && code != ECGroupBuyOperation::kStartSolitaireAgain)
        return;
    const QString activityId = params.value(QStringLiteral("activityId")).toString();
    // An activity that this tab has not loaded costs no request.
    if (viewModel()->rowOfActivity(activityId) >= 0)
        refreshActivity(activityId);
}

#include "moc_ECGroupBuyActivityList.cpp"
