/*
 * Lists verification records in sections by date and opens the detail of a tapped one. viewDidLoad
 * prepares the title and table, then lets the base class start loading through viewModel(). The
 * table callbacks keep no copy of the data: each reads the list view model anew, with section and
 * row checked, so they follow whatever the latest load left there.
 */
#include "ECVerificationListController.h"

#include "ECHistoryListCell.h"
#include "ECVerificationHistoryHeaderView.h"
#include "ECVerificationListViewModel.h"
#include "ECVerificationStyle.h"
#include "ECVerificationHistoryDetailController.h"

#include <QLabel>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECVerificationListController::ECVerificationListController(QWidget *parent) : QNBaseGeneralTableController(1, parent)
{
}

ECVerificationListController::~ECVerificationListController() = default;

// Gives the base class the same object the table callbacks read through listViewModel(), so what
// the base loads is what the rows show.
QNBaseViewModel *ECVerificationListController::viewModel()
{
    return listViewModel();
}

ECVerificationListViewModel *ECVerificationListController::listViewModel()
{
    // Created on first use, so it doesn't matter whether the base class or a table callback asks
    // first.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECVerificationListViewModel>(this);
    return m_viewModel.get();
}

void ECVerificationListController::viewDidLoad()
{
    // Title and table look are set ahead of the base call at the end, so they are in place when
    // the first load starts. A type other than 0 or 1 keeps the title as it is.
    if (m_verificationType == 0)
        setWindowTitle(QStringLiteral("优惠券核销记录"));
    else if (m_verificationType == 1)
        setWindowTitle(QStringLiteral("优惠码核销记录"));
    namespace S = ECVerificationStyle;
    tableView()->setSeparatorColor(Qt::transparent);
    tableView()->setRowHeight(S::kHistoryRowHeight);
    S::setBackground(this, S::hex(S::kPageGrey));
    // The base installs the refresh controls and starts the first load.
    QNBaseGeneralTableController::viewDidLoad();
}

int ECVerificationListController::numberOfSectionsInTableView(QNTableView *)
{
    return int(listViewModel()->dateSections().size());
}

int ECVerificationListController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    const auto &sections = listViewModel()->dateSections();
    // An index outside the list counts as an empty section: with three sections, both -1 and 3
    // give 0 rows instead of reading past the end.
    return section >= 0 && section < sections.size() ? int(sections.at(section).dataKey.size()) : 0;
}

QNTableViewCell *ECVerificationListController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                            const QNIndexPath &indexPath)
{
    ECHistoryListCell *cell = ECHistoryListCell::cellFromTableView(table);
    // The table needs a cell in any case, so only the filling depends on a record being found.
    if (const auto record = listViewModel()->recordAt(indexPath.section, indexPath.row))
        cell->dataFill(*record);
    return cell;
}

double ECVerificationListController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    // The same constant as the table's row height in viewDidLoad; the two should stay equal.
    return ECVerificationStyle::kHistoryRowHeight;
}

double ECVerificationListController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return ECVerificationStyle::kHistoryHeaderHeight;
}

double ECVerificationListController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECVerificationStyle::kHistoryFooter;
}

QWidget *ECVerificationListController::tableViewViewForHeaderInSection(QNTableView *table, int section)
{
    // The cast gives null both when the table has no header to reuse and when it has one of
    // another type; either way a new one is made below.
    auto *header = qobject_cast<ECVerificationHistoryHeaderView *>(
        table->dequeueReusableHeaderFooterViewWithIdentifier(QString::fromLatin1(ECVerificationHistoryHeaderView::kReuseIdentifier)));
    if (!header)
        header = new ECVerificationHistoryHeaderView;
    const auto &sections = listViewModel()->dateSections();
    // Written on each call, with an empty text for an index out of range, so a reused header can't
    // keep the title of its former section.
    header->labTitle()->setText(section >= 0 && section < sections.size() ? sections.at(section).titleKey : QString());
    return header;
}

void ECVerificationListController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    // Done before the record is looked up, so the highlight also goes when the row has no record.
    table->deselectRowAtIndexPath(indexPath, true);
    const auto record = listViewModel()->recordAt(indexPath.section, indexPath.row);
    if (!record)
        return;
    // The braces fill Args in the order its fields are declared, type first and then code. The
    // type is this page's own, so the detail takes the title of the same kind.
    ECVerificationHistoryDetailController::open(this, {m_verificationType, record->code});
}

ECVerificationListController *ECVerificationListController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECVerificationListController>(from, args, animated);
}

ECVerificationListController::Args ECVerificationListController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("verificationType", args.verificationType);
    // A null pointer means the caller doesn't want the list of used keys.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECVerificationListController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// The setter only stores the type. Set after viewDidLoad, it leaves the title alone but is still
// passed to details opened later.
void ECVerificationListController::setArgs(const Args &args)
{
    if (args.verificationType)
        setVerificationType(*args.verificationType);
}

#include "moc_ECVerificationListController.cpp"
