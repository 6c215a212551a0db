/*
 * Runs a filter panel as one table: filter sections drawn as lines of chips, then, on image-text
 * pages, a section of material groups that loads in pages. The view model holds the filters,
 * groups and selection; reloadPanel() copies its lists, and the table's answers come from those
 * copies. A tap goes through didSelectItem() to the view model, whose callback redraws the panel
 * and sets the bottom bar. The bar's actions end in handOn(), which gives the opener's block a
 * filter list and a cancel flag. pageType has to be set before the page loads or fetches.
 */
#include "ECMateFilterViewController.h"

#include "ECMateFilterBottomView.h"
#include "ECMateFilterHeaderView.h"
#include "ECMateFilterViewCell.h"
#include "ECMateFilterViewItemCell.h"
#include "ECMateFilterViewModel.h"
#include "ECMaterialGeneralizeStyle.h"
#include "ECMaterialGeneralizeSubModel.h"
#include "PZIphoneAdaptation.h"
#include "QNRefreshControl.h"
#include "QNScreen.h"
#include "QNTableViewCell.h"

#include <cmath>

namespace {
namespace S = ECMaterialGeneralizeStyle;

// The two row classes need different reuse names, so that a dequeued row is of the class the
// caller then casts it to.
const QString kEcMateChipRowId = QStringLiteral("ECMateFilterChipRow");
const QString kEcMateGroupRowId = QStringLiteral("ECMateFilterGroupRow");

// The panel's metrics at the current screen width: s scales the insets, P is the panel width.
struct EcMateFilterMetrics
{
    double s = 1;
    double panel = 0;
    double chipWidth = 0;
    double chipHeight = 0;

    // Worked out afresh at each call, so the sizes follow a change of the screen width.
    static EcMateFilterMetrics current()
    {
        EcMateFilterMetrics m;
        const double screen = QNScreen::mainScreenWidth();
        m.s = screen / S::kScaleBase;
        m.panel = screen - S::kPanelGap;
        // Two side insets and the two gaps between three chips come off the panel width, and the
        // rest is shared out evenly.
        m.chipWidth = (m.panel - 2 * S::kSectionSide * m.s - 2 * S::kItemSpacing * m.s) / S::kChipsPerLine;
        // Chips keep a shape of three to one: 90 wide gives 30 high. The width is a double, so
        // nothing is cut off before the final rounding.
        m.chipHeight = m.chipWidth * 30 / 90;
        return m;
    }
    // A row's top space: the section's top inset above the first, the line spacing above the others.
    double rowTop(int row) const { return (row == 0 ? S::kSectionTop : S::kItemSpacing) * s; }
    double rowBottom(bool last) const { return last ? S::kSectionBottom * s : 0; }
};

// One line of up to three chips of a filter section.
class EcMateFilterChipRow : public QNTableViewCell
{
public:
    // The chips are made once with the row and belong to its content view. Reuse refills or hides
    // them and does not add or remove any.
    EcMateFilterChipRow()
        : QNTableViewCell(CellStyle::Default, kEcMateChipRowId)
    {
        setShowsSeparator(false);
        S::setBackground(this, S::white());
        for (int i = 0; i < S::kChipsPerLine; ++i)
            chips.append(new ECMateFilterViewItemCell(contentView()));
    }
    QList<ECMateFilterViewItemCell *> chips;
};

// One material-group row.
class EcMateFilterGroupRow : public QNTableViewCell
{
public:
    EcMateFilterGroupRow()
        : QNTableViewCell(CellStyle::Default, kEcMateGroupRowId)
    {
        setShowsSeparator(false);
        S::setBackground(this, S::white());
        group = new ECMateFilterViewCell(contentView());
    }
    ECMateFilterViewCell *group = nullptr;
};
} // namespace

ECMateFilterViewController::ECMateFilterViewController(QWidget *parent)
    : QNBaseViewController(parent)
{
    S::setBackground(this, S::white());
    m_collectionView = new QNTableView(QNTableView::Style::Plain, this);
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
    m_collectionView->setSeparatorColor(Qt::transparent);
    S::setBackground(m_collectionView->viewport(), S::white());
}

ECMateFilterViewController::~ECMateFilterViewController()
{
    // The table asks its data source while it goes; this page is half gone by then.
    m_collectionView->setDataSource(nullptr);
    m_collectionView->setDelegate(nullptr);
}

QNRefreshHeader *ECMateFilterViewController::refreshHeader() const
{
    return m_refreshHeader;
}

QNRefreshFooter *ECMateFilterViewController::refreshFooter() const
{
    return m_refreshFooter;
}

ECMateFilterViewModel *ECMateFilterViewController::viewModel()
{
    // Made on first use, so a filter list can be set before the page has loaded.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECMateFilterViewModel>(this);
    return m_viewModel.get();
}

ECMateFilterBottomView *ECMateFilterViewController::bottomView()
{
    if (!m_bottomView) {
        m_bottomView = new ECMateFilterBottomView(this);
        // Read just once, while the bar is being made, so isCanFilterWithNoItems has to be set
        // before anything calls bottomView(), and setQueryFilterList() is one such caller.
        m_bottomView->setIsCanFilterWithNoItems(isCanFilterWithNoItems);
        m_bottomView->setIsReset(false);
        QPointer<ECMateFilterViewController> self(this);
        m_bottomView->bottomViewBlock = [self](int offset) {
            if (self)
                self->bottomViewBtnbClick(offset);
        };
        // layoutPage() skips a bar that does not exist yet, so the new bar has to be placed here.
        layoutPage();
    }
    return m_bottomView;
}

void ECMateFilterViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    bottomView()->show();
    bottomView()->raise();
    // Shows what the view model already holds; data that arrives later calls reloadPanel() again.
    reloadPanel();
    reloadRefreshView();
    layoutPage();
}

void ECMateFilterViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutPage();
}

void ECMateFilterViewController::layoutPage()
{
    m_collectionView->setGeometry(rect());
    // A resize can come before the bar has been made; the table is then laid out alone.
    if (!m_bottomView)
        return;
    const int barHeight = PZIphoneAdaptation::isIPhoneX() ? S::kBottomBarHeightWithInset : S::kBottomBarHeight;
    const int barWidth = int(EcMateFilterMetrics::current().panel);
    // The bar is as wide as the panel and centred in the page: a page of 400 and a bar of 340 put
    // it at x 30.
    m_bottomView->setGeometry((width() - barWidth) / 2, height() - barHeight, barWidth, barHeight);
    // The last rows scroll clear of the bar.
    if (m_collectionView->tableFooterViewHeight() != barHeight) {
        // A new spacer is made when the height differs from the bar's, so the repeated calls
        // during a resize do not replace the footer each time.
        auto *spacer = new QWidget();
        S::setBackground(spacer, S::white());
        m_collectionView->setTableFooterView(spacer);
        m_collectionView->setTableFooterViewHeight(barHeight);
    }
}

void ECMateFilterViewController::setQueryFilterList(const FilterList &queryFilterList)
{
    m_queryFilterList = queryFilterList;
    // The view model's list is written through the reference it returns, so it starts from the
    // opener's choice while the page keeps its own copy.
    viewModel()->queryFilterList() = queryFilterList;
    // The bar shows its reset state as soon as there is a choice to undo.
    bottomView()->setIsReset(!queryFilterList.isEmpty());
    // With an earlier choice, the view model marks it as selected and the panel is redrawn when
    // that is done. Without one, the filter types are requested from the start.
    if (!queryFilterList.isEmpty()) {
        QPointer<ECMateFilterViewController> self(this);
        viewModel()->setDefaultSelectioncompleteBlock([self] {
            if (self)
                self->reloadPanel();
        });
        return;
    }
    reloadTaskFilterType();
}

void ECMateFilterViewController::reloadTaskFilterType()
{
    QPointer<ECMateFilterViewController> self(this);
    viewModel()->requestActivityTypeAndTimeWithpageType(
        pageType,
        [self](const QList<ECMateFilterItemModelPtr> &) {
            if (!self)
                return;
            // The image-text page needs its groups too, so it goes on to load their first page and
            // redraws when that answers. The other pages have all they show at this point.
            if (self->pageType == ECMaterialGeneralizeType::ImageText)
                self->loadData(true);
            else
                self->reloadPanel();
        },
        // The service has shown the message; the panel stays as it is.
        [](const QString &) {});
}

void ECMateFilterViewController::loadData(bool isRefresh)
{
    QPointer<ECMateFilterViewController> self(this);
    // Shared by the success and failure paths. The header and footer are checked first, because a
    // load can be started by setQueryFilterList() before viewDidLoad() has made them, and other
    // page types have none.
    const auto endRefreshing = [self](bool haveMore) {
        if (!self)
            return;
        if (self->m_refreshHeader)
            self->m_refreshHeader->endRefreshing();
        if (self->m_refreshFooter) {
            // The footer says when the groups are all there, so a pull-up then asks nothing.
            if (haveMore) {
                // A footer that had reported the end must be reset before it can load again, as
                // after a pull-down that brings new pages; otherwise it is simply taken out of its
                // loading state.
                if (self->m_refreshFooter->state() == QNRefreshFooter::State::NoMoreData)
                    self->m_refreshFooter->resetNoMoreData();
                else
                    self->m_refreshFooter->endRefreshing();
            } else {
                self->m_refreshFooter->endRefreshingWithNoMoreData();
            }
        }
    };
    viewModel()->queryFeatureArticle(
        isRefresh, pageType,
        [self, endRefreshing](bool haveMore) {
            if (!self)
                return;
            self->reloadPanel();
            endRefreshing(haveMore);
        },
        [self, endRefreshing] {
            if (!self)
                return;
            // Sections that arrived with this fetch show now; the groups held stay.
            self->reloadPanel();
            // A failed load says nothing about further pages, so the footer goes back to what it
            // showed: one that had reached the end stays there, another can be pulled again.
            const bool noMore = self->m_refreshFooter
                                && self->m_refreshFooter->state() == QNRefreshFooter::State::NoMoreData;
            endRefreshing(!noMore);
        });
}

void ECMateFilterViewController::reloadRefreshView()
{
    // Groups are what gets loaded in pages, and they are shown on the image-text page alone, so
    // other types have the header and footer taken off.
    if (pageType != ECMaterialGeneralizeType::ImageText) {
        m_collectionView->setRefreshHeader(nullptr);
        m_collectionView->setRefreshFooter(nullptr);
        return;
    }
    QPointer<ECMateFilterViewController> self(this);
    // Pulling down reloads from the first page and pulling up asks for the next one; both run
    // through loadData() with a different flag.
    m_refreshHeader = new QNRefreshHeader([self] {
        if (self)
            self->loadData(true);
    });
    m_refreshHeader->lastUpdatedTimeLabel()->hide();
    m_collectionView->setRefreshHeader(m_refreshHeader);
    m_refreshFooter = new QNRefreshFooter([self] {
        if (self)
            self->loadData(false);
    });
    m_collectionView->setRefreshFooter(m_refreshFooter);
}

void ECMateFilterViewController::reloadCollectionViewHaveFilter(bool haveFilter)
{
    // The selection has changed inside the view model by now, so the rows are drawn again before
    // the bar follows.
    reloadPanel();
    bottomView()->setIsReset(haveFilter);
}

void ECMateFilterViewController::bottomViewBtnbClick(int offset)
{
    QPointer<ECMateFilterViewController> self(this);
    switch (offset) {
    case 1:
        // The list is read inside the callback, once the view model has put the selection into it;
        // reading it earlier would hand on the previous choice.
        viewModel()->formatFilterInfoListcompleteBlock([self] {
            if (self)
                self->handOn(self->viewModel()->queryFilterList(), false);
        });
        break;
    case 2:
        // An empty list with the cancel flag set lets the opener tell a dismissal from a reset,
        // which sends an empty list without the flag.
        handOn({}, true);
        break;
    case 0:
        // A reset asks for the filter types again, and the panel is redrawn once more when they
        // arrive. Until then it shows what the view model holds, with the chosen list emptied and
        // the bar back in its plain state.
        reloadTaskFilterType();
        viewModel()->queryFilterList().clear();
        reloadPanel();
        bottomView()->setIsReset(false);
        handOn({}, false);
        break;
    default:
        break;
    }
}

void ECMateFilterViewController::handOn(const FilterList &filterList, bool isCancel)
{
    // A copy of its own: what the panel does later never reaches a list the user stored.
    const FilterList snapshot = filterList;
    if (didSelectFilterBlock)
        didSelectFilterBlock(snapshot, isCancel);
}

void ECMateFilterViewController::reloadPanel()
{
    // The table asks for counts, heights and cells at different moments, so they have to come from
    // lists that do not change in between. A fetch may alter the view model's lists at any time,
    // and the change shows after the next call here. The copied lists still point to the same
    // model objects.
    m_shownSections = viewModel()->filterItemInfoList();
    m_shownGroups = pageType == ECMaterialGeneralizeType::ImageText ? viewModel()->filterCellInfoList()
                                                                     : QList<ECMateFilterCellValueInfoModelPtr>();
    m_collectionView->reloadData();
}

int ECMateFilterViewController::numberOfSections() const
{
    // The groups add one section after the filters, and none when there are no groups: two filters
    // with groups make three sections.
    return int(m_shownSections.size()) + (m_shownGroups.isEmpty() ? 0 : 1);
}

bool ECMateFilterViewController::isGroupSection(int section) const
{
    // The group section's index equals the number of filter sections, so with two filters it is
    // section 2. With no groups, no index counts as the group section.
    return !m_shownGroups.isEmpty() && section == m_shownSections.size();
}

int ECMateFilterViewController::chipRows(int section) const
{
    // value() gives null for an index out of range, so at() runs on a section that exists; a
    // missing section has no rows.
    const qsizetype values = m_shownSections.value(section) ? m_shownSections.at(section)->filterValueList.size() : 0;
    // Rounds up to whole lines: at three chips a line, 7 values give (7 + 2) / 3 = 3 lines, 6 give
    // 2 and none give 0.
    return int((values + S::kChipsPerLine - 1) / S::kChipsPerLine);
}

ECMateFilterHeaderView *ECMateFilterViewController::headerView(int section) const
{
    return qobject_cast<ECMateFilterHeaderView *>(m_collectionView->headerViewForSection(section));
}

ECMateFilterViewItemCell *ECMateFilterViewController::itemCell(int section, int item) const
{
    // A negative item has to be turned away, since -1 / 3 is 0 in C++ and would look into the
    // first line.
    if (isGroupSection(section) || item < 0)
        return nullptr;
    auto *row = dynamic_cast<EcMateFilterChipRow *>(
        m_collectionView->cellForRowAtIndexPath({section, item / S::kChipsPerLine}));
    if (!row)
        return nullptr;
    ECMateFilterViewItemCell *chip = row->chips.value(item % S::kChipsPerLine);
    return chip && !chip->isHidden() ? chip : nullptr;
}

ECMateFilterViewCell *ECMateFilterViewController::groupCell(int item) const
{
    const int section = int(m_shownSections.size());
    // The index asked about is the group section's own, so this fails exactly when there are no
    // groups.
    if (!isGroupSection(section))
        return nullptr;
    auto *row = dynamic_cast<EcMateFilterGroupRow *>(m_collectionView->cellForRowAtIndexPath({section, item}));
    return row ? row->group : nullptr;
}

void ECMateFilterViewController::didSelectItem(int section, int item)
{
    QPointer<ECMateFilterViewController> self(this);
    // Both kinds of tap end here: the view model says whether a choice is left, and the bar's
    // reset state follows that.
    const auto done = [self](bool isHaveFilterInfo) {
        if (self)
            self->reloadCollectionViewHaveFilter(isHaveFilterInfo);
    };
    if (isGroupSection(section)) {
        // The tap carries an index, and the shown lists may have become shorter since the row was
        // filled. value() then gives null and the tap is dropped, here and for the chips below.
        if (const ECMateFilterCellValueInfoModelPtr row = m_shownGroups.value(item))
            viewModel()->collectionCellModel(row, done);
        return;
    }
    const ECMateFilterItemModelPtr filter = m_shownSections.value(section);
    if (!filter)
        return;
    if (const ECMateFilterItemValueInfoModelPtr value = filter->filterValueList.value(item))
        viewModel()->collectionSectionModel(filter, value, done);
}

int ECMateFilterViewController::numberOfSectionsInTableView(QNTableView *)
{
    return numberOfSections();
}

int ECMateFilterViewController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    return isGroupSection(section) ? int(m_shownGroups.size()) : chipRows(section);
}

QNTableViewCell *ECMateFilterViewController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                           const QNIndexPath &indexPath)
{
    const EcMateFilterMetrics m = EcMateFilterMetrics::current();
    // The space above a row is part of its height, so the contents are placed below it.
    // tableViewHeightForRowAtIndexPath() adds up the same parts, and the two have to be changed
    // together.
    const double top = m.rowTop(indexPath.row);
    QPointer<ECMateFilterViewController> self(this);
    if (isGroupSection(indexPath.section)) {
        auto *row = dynamic_cast<EcMateFilterGroupRow *>(tableView->dequeueReusableCellWithIdentifier(kEcMateGroupRowId));
        // The cast gives null when there is no row to reuse, and a new one is made.
        if (!row)
            row = new EcMateFilterGroupRow();
        row->group->setGeometry(0, int(std::lround(top)), int(m.panel), S::kGroupRowHeight);
        row->group->setCellModel(m_shownGroups.value(indexPath.row));
        // Section and item are copied for the callback, because indexPath is a reference that may
        // be gone when the tap comes.
        const int item = indexPath.row;
        const int section = indexPath.section;
        row->group->tapBlock = [self, section, item] {
            if (self)
                self->didSelectItem(section, item);
        };
        return row;
    }
    auto *row = dynamic_cast<EcMateFilterChipRow *>(tableView->dequeueReusableCellWithIdentifier(kEcMateChipRowId));
    if (!row)
        row = new EcMateFilterChipRow();
    const ECMateFilterItemModelPtr filter = m_shownSections.value(indexPath.section);
    for (int i = 0; i < S::kChipsPerLine; ++i) {
        ECMateFilterViewItemCell *chip = row->chips.at(i);
        const int item = indexPath.row * S::kChipsPerLine + i;
        const ECMateFilterItemValueInfoModelPtr value = filter ? filter->filterValueList.value(item) : nullptr;
        chip->setVisible(bool(value));
        chip->setCellModel(value);
        // Chip i starts after the side inset and i steps of a chip and a gap. With an inset of 15,
        // chips of 90 and gaps of 10, the third one starts at 15 + 2 * 100 = 215. Rounding comes
        // last, so errors do not add up along the line.
        const double x = S::kSectionSide * m.s + i * (m.chipWidth + S::kItemSpacing * m.s);
        chip->setGeometry(int(std::lround(x)), int(std::lround(top)), int(std::lround(m.chipWidth)),
                          int(std::lround(m.chipHeight)));
        const int section = indexPath.section;
        // Replaced at each fill, as a reused chip would otherwise still report the place it had
        // before.
        chip->tapBlock = [self, section, item] {
            if (self)
                self->didSelectItem(section, item);
        };
    }
    return row;
}

double ECMateFilterViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const EcMateFilterMetrics m = EcMateFilterMetrics::current();
    const bool group = isGroupSection(indexPath.section);
    const int rows = group ? int(m_shownGroups.size()) : chipRows(indexPath.section);
    const double item = group ? S::kGroupRowHeight : m.chipHeight;
    // The bottom inset goes to the last row alone. A section with a single row gets both the
    // section's top inset and its bottom inset.
    return m.rowTop(indexPath.row) + item + m.rowBottom(indexPath.row == rows - 1);
}

double ECMateFilterViewController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    return section == 0 ? S::kFirstHeaderHeight : S::kHeaderHeight40;
}

double ECMateFilterViewController::tableViewHeightForFooterInSection(QNTableView *, int section)
{
    // The first section has no footer; its height of 0 here goes with the null view returned by
    // tableViewViewForFooterInSection().
    return section == 0 ? 0 : S::kFooterHeight;
}

QWidget *ECMateFilterViewController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    auto *header = new ECMateFilterHeaderView();
    S::setBackground(header, S::white());
    // The group section has no filter model to take a title from, so its texts are fixed. For the
    // others, any value of isMultSelected but 0 means that several values can be chosen, and a
    // section without a model gets a header with no title set.
    if (isGroupSection(section)) {
        header->setTitle(QStringLiteral("素材分组"));
        header->setSubTitle(QStringLiteral("多选"));
    } else if (const ECMateFilterItemModelPtr filter = m_shownSections.value(section)) {
        header->setTitle(filter->filterName);
        header->setSubTitle(filter->isMultSelected != 0 ? QStringLiteral("多选") : QStringLiteral("单选"));
    }
    return header;
}

QWidget *ECMateFilterViewController::tableViewViewForFooterInSection(QNTableView *, int section)
{
    // Matches the zero height given for this section; the later ones get a plain white strip as
    // the space between sections.
    if (section == 0)
        return nullptr;
    auto *footer = new QWidget();
    S::setBackground(footer, S::white());
    return footer;
}

#include "moc_ECMateFilterViewController.cpp"
