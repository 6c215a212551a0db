/*
 * Searches the apps by name and lists the hits in the same cells and footer as the full app page.
 * Text from the search view goes to searchAction, which asks the view model; on success the base
 * list's finishing step refreshes the table. The table callbacks then read the groups by section,
 * and a tapped hit goes through this page's own opener.
 */
#include "QNMWBApplySearchController.h"

#include "ASCollectionData.h"
#include "QNMWBApplyCell.h"
#include "QNMWBPublicSearchView.h"
#include "QNPageOpen.h"
#include "UIView_PZ.h"

namespace {
constexpr int kApplySearchHeight = 54;
} // namespace

QNMWBApplySearchController *QNMWBApplySearchController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<QNMWBApplySearchController>(from, args, animated);
}

QNMWBApplySearchController::QNMWBApplySearchController(QWidget *parent) : QNBaseGeneralTableController(1, parent)
{
    setWindowTitle(QStringLiteral("应用搜索"));
}

QNMWBApplySearchController::~QNMWBApplySearchController() = default;

QNMWBApplySearchViewModel *QNMWBApplySearchController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<QNMWBApplySearchViewModel>(this);
    return m_viewModel.get();
}

// Created on first use. The block reaches the page through a guarded pointer, so text delivered
// after the page is gone is ignored.
QNMWBPublicSearchView *QNMWBApplySearchController::searchView()
{
    if (!m_searchView) {
        m_searchView = QNMWBPublicSearchView::searchView(QStringLiteral("输入应用名称"), this);
        QPointer<QNMWBApplySearchController> self(this);
        m_searchView->searchBlock = [self](const QString &text) {
            if (self)
                self->searchAction(text);
        };
    }
    return m_searchView;
}

void QNMWBApplySearchController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    QNTableView *table = tableView();
    // There is nothing to pull for: the list is filled by searches, so both refresh controls are
    // removed.
    table->setRefreshHeader(nullptr);
    table->setRefreshFooter(nullptr);
    table->setSeparatorColor(Qt::transparent);
    UIView_PZ::setBackgroundColor(this, QBrush(Qt::white));
    searchView()->show();
    place();
}

void QNMWBApplySearchController::addSubTableview()
{
    QNTableView *table = tableView();
    table->setParent(this);
    table->show();
    place();
}

void QNMWBApplySearchController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    place();
}

// Runs each time the page is shown and not just the first time, so the field also gets the focus
// back when the page reappears.
void QNMWBApplySearchController::showEvent(QShowEvent *event)
{
    QNBaseGeneralTableController::showEvent(event);
    searchView()->searchFocus();
}

// The search view arranges itself, while the table starts 54 below the top. As on the app page,
// parts that do not exist yet are skipped and the height is kept from going negative.
void QNMWBApplySearchController::place()
{
    if (m_searchView)
        m_searchView->makeConstraints();
    if (QNTableView *table = findChild<QNTableView *>())
        table->setGeometry(0, kApplySearchHeight, width(), qMax(0, height() - kApplySearchHeight));
}

void QNMWBApplySearchController::searchAction(const QString &text)
{
    ASCollectionData::sharedASCollectionData()->collectionData({{QStringLiteral("button_name"), QStringLiteral("应用搜索点击")}},
                                                               ASCollectionData::EventTypeCustom,
                                                               ASCollectionData::EventNameSdkTap);
    showLoading();
    QPointer<QNMWBApplySearchController> self(this);
    // The answer may come after the page was closed, hence the guard. A failed search only hides
    // the indicator; the table is not refreshed.
    viewModel()->requestSearchWithSearchKey(text, [self](bool success) {
        if (!self)
            return;
        self->hideLoading();
        if (success)
            self->searchFinished();
    });
}

void QNMWBApplySearchController::searchFinished()
{
    // The base list's finishing: the table and, for an empty list, "暂无数据".
    tableViewDidFinishTriggerHeader(true, true, false);
}

void QNMWBApplySearchController::clickItem(qint64, int, const QNMWBItemBaseModel &itemModel)
{
    // The button name differs from the app page's, which keeps taps on search hits apart in the
    // collected events.
    m_opener.open(this, QStringLiteral("应用搜索结果点击"), itemModel);
}

// One row per group, as on the app page, with the click block assigned anew on every call.
QNTableViewCell *QNMWBApplySearchController::tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    QNMWBApplyCell *cell = QNMWBApplyCell::ApplyCellWithTableView(tableView, viewModel()->groupAt(indexPath.section), indexPath.section);
    QPointer<QNMWBApplySearchController> self(this);
    cell->clickItemBlock = [self](qint64 section, int index, const QNMWBItemBaseModel &entry) {
        if (self)
            self->clickItem(section, index, entry);
    };
    return cell;
}

double QNMWBApplySearchController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const QNMWBApplyModelPtr group = viewModel()->groupAt(indexPath.section);
    // A section without a group collapses to height 0.
    return group ? group->calcCellHeight() : 0;
}

double QNMWBApplySearchController::tableViewHeightForFooterInSection(QNTableView *, int section)
{
    // The last section's footer is 10 high, matching the height that qnmwbApplyLastFooter gives
    // its view. For an empty list the comparison is with -1, which no section number equals.
    return section == viewModel()->dataList().size() - 1 ? 10 : 0.01;
}

QWidget *QNMWBApplySearchController::tableViewViewForFooterInSection(QNTableView *tableView, int section)
{
    return section == viewModel()->dataList().size() - 1 ? qnmwbApplyLastFooter(tableView) : nullptr;
}

#include "moc_QNMWBApplySearchController.cpp"
