/*
 * Searches guides by name and hands the tapped one to didSelectGuideBlock, then leaves both this
 * page and the picker beneath it. The search bar's block stores the key in the view model and
 * starts a refresh; the table reads its rows and the key from that same view model. The key is
 * optional: while it is unset, refreshes are dropped. m_answered lets only the first tap through,
 * and m_focusTaken gives the bar the keyboard once.
 */
#include "ECSettlementSearchGuideViewController.h"

#include "ECExpandSearchBarView.h"
#include "ECSettlementPersonnelStyle.h"
#include "ECSettlementSelectGuideCell.h"
#include "QNNavigationViewController.h"
#include "QNTableView.h"
#include "QNPageOpen.h"

namespace {
const QString kSearchGuideCellId = QStringLiteral("ECSettlementSelectGuideCell");
} // namespace

ECSettlementSearchGuideViewController::ECSettlementSearchGuideViewController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

ECSettlementSearchGuideViewController::~ECSettlementSearchGuideViewController() = default;

QNBaseViewModel *ECSettlementSearchGuideViewController::viewModel()
{
    return searchViewModel();
}

// Created on first use, so code that runs before viewDidLoad can already reach it; later calls
// return the same object.
ECSettlementSearchGuideViewModel *ECSettlementSearchGuideViewController::searchViewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECSettlementSearchGuideViewModel>(this);
    return m_viewModel.get();
}

ECSettlementSearchGuideViewController *ECSettlementSearchGuideViewController::open(QWidget *from, const Args &args,
                                                                                   bool animated)
{
    return qnOpenPage<ECSettlementSearchGuideViewController>(from, args, animated);
}

ECSettlementSearchGuideViewController::Args ECSettlementSearchGuideViewController::fromVariantMap(const QVariantMap &params,
                                                                                                  QStringList *taken)
{
    using Block = ECSettlementSelectGuideViewController::DidSelectGuideBlock;
    Args args;
    const QVariant block = params.value(QStringLiteral("didSelectGuideBlock"));
    // The stored type must match exactly. A plain function or a block with another signature is
    // left out of both args and the taken list.
    const bool took = block.metaType() == QMetaType::fromType<Block>();
    if (took)
        args.didSelectGuideBlock = block.value<Block>();
    if (taken)
        *taken = took ? QStringList{QStringLiteral("didSelectGuideBlock")} : QStringList();
    return args;
}

QStringList ECSettlementSearchGuideViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECSettlementSearchGuideViewController::setArgs(const Args &args)
{
    // An empty block leaves one that was set earlier in place.
    if (args.didSelectGuideBlock)
        didSelectGuideBlock = args.didSelectGuideBlock;
}

void ECSettlementSearchGuideViewController::viewDidLoad()
{
    namespace S = ECSettlementPersonnelStyle;
    setWindowTitle(QStringLiteral("搜索导购"));
    m_searchBar = new ECExpandSearchBarView(this);
    m_searchBar->setObjectName(QStringLiteral("searchGuideBar"));
    m_searchBar->setPlaceholderString(QStringLiteral("请输入导购姓名"));
    m_searchBar->setSearchButtonTextColor(S::hex(S::kNameText));
    m_searchBar->setSearchButtonFont(S::systemFont(15));
    QPointer<ECSettlementSearchGuideViewController> self(this);
    m_searchBar->didClickSearchButtonBlock = [self](const QString &text) {
        if (self)
            self->search(text);
    };
    // The bar is created before the base class loads, so a placeViews call made from there can
    // already position it.
    QNBaseGeneralTableController::viewDidLoad();
    placeViews();
}

void ECSettlementSearchGuideViewController::showEvent(QShowEvent *event)
{
    QNBaseGeneralTableController::showEvent(event);
    // The page is shown again when a page above it closes, for instance; the flag keeps that from
    // pulling the focus back to the bar.
    if (!m_focusTaken && m_searchBar) {
        m_focusTaken = true;
        m_searchBar->becomeFirstResponder();
    }
}

void ECSettlementSearchGuideViewController::tableHeaderBeginRefreshing()
{
    // Nothing is loaded before the first search.
    if (!searchViewModel()->searchKey)
        return;
    QNBaseGeneralTableController::tableHeaderBeginRefreshing();
}

void ECSettlementSearchGuideViewController::search(const QString &text)
{
    // The key has to be stored before the refresh, since a first search without it would be turned
    // away.
    searchViewModel()->searchKey = text;
    tableHeaderBeginRefreshing();
}

void ECSettlementSearchGuideViewController::addSubTableview()
{
    tableView()->setParent(this);
    tableView()->show();
    placeViews();
}

void ECSettlementSearchGuideViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    placeViews();
}

void ECSettlementSearchGuideViewController::placeViews()
{
    namespace S = ECSettlementPersonnelStyle;
    const int w = width();
    if (m_searchBar)
        m_searchBar->setGeometry(0, 0, w, S::kSearchBarHeight);
    // The table takes the height below the bar, held at 0 when the page is shorter than the bar.
    tableView()->setGeometry(0, S::kSearchBarHeight, w, qMax(0, height() - S::kSearchBarHeight));
}

int ECSettlementSearchGuideViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(searchViewModel()->dataList().size());
}

QNTableViewCell *ECSettlementSearchGuideViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                       const QNIndexPath &indexPath)
{
    auto *cell = qobject_cast<ECSettlementSelectGuideCell *>(table->dequeueReusableCellWithIdentifier(kSearchGuideCellId));
    if (!cell)
        cell = new ECSettlementSelectGuideCell(QNTableViewCell::CellStyle::Default, kSearchGuideCellId);
    // Reused cells keep their old key, so it is set on each pass, and before setBaseModel, so that
    // a fill triggered by the model sees the current one.
    cell->searchKey = searchViewModel()->searchKey.value_or(QString());
    if (auto guide = searchViewModel()->rowAt(indexPath.row))
        cell->setBaseModel(guide);
    return cell;
}

double ECSettlementSearchGuideViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECSettlementPersonnelStyle::kGuideRowHeight;
}

void ECSettlementSearchGuideViewController::tableViewDidSelectRowAtIndexPath(QNTableView *table,
                                                                             const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    // The local shared pointer keeps the guide alive while the block runs, even if the list is
    // rebuilt meanwhile.
    if (const std::shared_ptr<ECSettlementGuideInfoModel> guide = searchViewModel()->rowAt(indexPath.row))
        leaveWith(*guide);
}

// Reports first and navigates second. The flag is set before the block is called, so a tap
// arriving during the block or the pop animation cannot report a second guide.
void ECSettlementSearchGuideViewController::leaveWith(const ECSettlementGuideInfoModel &guide)
{
    if (m_answered)
        return;
    m_answered = true;
    if (didSelectGuideBlock)
        didSelectGuideBlock(guide);
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav)
        return;
    // Back to the page under the picker this search came from, found by what it is rather than
    // by a position counted from the top: a stack that changed meanwhile still lands right.
    const QList<QWidget *> stack = nav->viewControllers();
    const qsizetype self = stack.indexOf(this);
    // For a stack of home, settlement, picker, search, self is 3 and the picker is found at 2, so
    // the pop goes to settlement at 1. The loop stops at 1 because the target i - 1 must exist; if
    // this page is not on the stack, self is -1 and the loop never runs.
    for (qsizetype i = self - 1; i >= 1; --i) {
        if (qobject_cast<ECSettlementSelectGuideViewController *>(stack.at(i))) {
            nav->popToViewController(stack.at(i - 1), true);
            return;
        }
    }
    // With no picker below, only this page closes, and only while it is on top, so that no other
    // page is popped in its place.
    if (nav->topViewController() == this)
        nav->popViewControllerAnimated(true);
}

QString ECSettlementSearchGuideViewController::descriptionForEmptyDataSet(QNTableView *)
{
    namespace S = ECSettlementPersonnelStyle;
    const QString key = searchViewModel()->searchKey.value_or(QString());
    // Before the first search, or after an empty one, there is no name to quote, so the empty
    // table shows no text.
    if (key.isEmpty())
        return {};
    // Composed markup: the typed name is escaped before it goes in.
    const QString quoted = QStringLiteral("“") + key + QStringLiteral("”");
    // The three values go in through one arg call, which replaces all markers in a single pass.
    // With chained calls, a typed "%1" could be taken for a marker.
    return QStringLiteral("<span style=\"color:%1;font-size:13px\">无姓名</span>"
                          "<span style=\"color:%2;font-size:13px\">%3</span>"
                          "<span style=\"color:%1;font-size:13px\">的导购，请确认后重试</span>")
        .arg(S::hex(S::kDarkText).name(), S::theme(S::kMainOneId).name(), quoted.toHtmlEscaped());
}

bool ECSettlementSearchGuideViewController::descriptionIsMarkupForEmptyDataSet(QNTableView *)
{
    return true;
}

#include "moc_ECSettlementSearchGuideViewController.cpp"
