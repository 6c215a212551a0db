/*
 * Shows the filter sections of one task as two-column option buttons and hands the confirmed
 * choice to the opener's block. Two lists carry the state: m_filterList is the draft that taps
 * edit, and m_committedList is what the opener filters by. show() copies the committed list into
 * the draft, and the bottom bar then confirms, resets or closes. Each change of options or marks
 * goes through reloadCollection(), which refills a pool of widgets and ends by laying them out.
 */
#include "ECTaskFailedListFilterController.h"

#include "ECTaskFailedFilterViewModel.h"
#include "ECTaskFailedFilterViews.h"
#include "ECTaskPagesStyle.h"
#include "PZIphoneAdaptation.h"

#include <QScrollArea>

namespace {
constexpr double kFailedFilterHeaderHeight = 40;
} // namespace

ECTaskFailedListFilterController::ECTaskFailedListFilterController(QWidget *parent)
    : ECTaskFilterPageBase(parent)
{
}

ECTaskFailedListFilterController::~ECTaskFailedListFilterController() = default;

// Created on first use, so layout and show() may ask for it at any time. The const optionCells()
// reads m_viewModel directly and returns an empty list while there is none.
ECTaskFailedFilterViewModel *ECTaskFailedListFilterController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECTaskFailedFilterViewModel>(this);
    return m_viewModel.get();
}

// The block holds a QPointer instead of a bare this, so a tap reported after the page is gone is
// ignored.
ECTaskFailedFilterBottomView *ECTaskFailedListFilterController::bottomView()
{
    if (!m_bottomView) {
        m_bottomView = new ECTaskFailedFilterBottomView(this);
        m_bottomView->setIsReset(false);
        QPointer<ECTaskFailedListFilterController> self(this);
        m_bottomView->bottomViewBlock = [self](qint64 action) {
            if (self)
                self->bottomViewBtnbClick(action);
        };
    }
    return m_bottomView;
}

ECTaskFailedFilterHeaderView *ECTaskFailedListFilterController::headerView(int section) const
{
    return section >= 0 && section < m_headers.size() ? m_headers.at(section) : nullptr;
}

QList<ECTaskFailedFilterCell *> ECTaskFailedListFilterController::optionCells(int section) const
{
    if (section < 0 || section >= m_cells.size() || !m_viewModel || section >= m_viewModel->filterInfoList.size())
        return {};
    // Cells are never removed, so a section may own more than it shows: with 6 cells and 4 current
    // options, only the first 4 are returned.
    return m_cells.at(section).mid(0, m_viewModel->filterInfoList.at(section).filterValueList.size());
}

void ECTaskFailedListFilterController::viewDidLoad()
{
    ECTaskFilterPageBase::viewDidLoad();
    setWindowTitle(QStringLiteral("筛选"));
    // The widgets must exist before the request, as reloadCollection() returns at once without
    // m_collection and the arriving options would not be drawn.
    setUpSubViews();
    reloadTaskFilterType();
}

void ECTaskFailedListFilterController::setUpSubViews()
{
    paintWhite(this);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_collection = new QWidget();
    paintWhite(m_collection);
    m_scroll->setWidget(m_collection);
    // layoutCollection() sets the content's size itself; a resizable scroll widget would be sized
    // by the scroll area instead.
    m_scroll->setWidgetResizable(false);
    m_scroll->show();
    bottomView()->show();
    reloadCollection();
}

void ECTaskFailedListFilterController::resizeEvent(QResizeEvent *event)
{
    ECTaskFilterPageBase::resizeEvent(event);
    layoutCollection();
}

void ECTaskFailedListFilterController::layoutCollection()
{
    // A resize can arrive before setUpSubViews() has created the scroll area.
    if (!m_scroll)
        return;
    const double w = ECTaskPagesStyle::screenWidth();
    const double s = ECTaskPagesStyle::scale();
    const double margin = PZIphoneAdaptation::isIPhoneX() ? ECTaskPagesStyle::kHomeIndicator : 0;
    const double barTop = height() - margin - ECTaskPagesStyle::kBottomBarHeight;
    bottomView()->setGeometry(int((width() - w) / 2), int(barTop), int(w), int(ECTaskPagesStyle::kBottomBarHeight));
    m_scroll->setGeometry(0, 0, width(), qMax(0, int(barTop)));

    // With w = 375 and s = 1, an option is (375 - 25 - 10) / 2 = 170 wide and 170 * 60 / 340 = 30
    // high. The second column starts at 12.5 + 180 = 192.5 and ends at 362.5, leaving the same
    // 12.5 on the right.
    const double inset = 12.5 * s;
    const double spacing = 10 * s;
    const double itemWidth = (w - 25 * s - spacing) / 2;
    const double itemHeight = itemWidth * 60 / 340;
    double y = 0;
    const QList<ECTaskFailedFilterItemModel> &groups = viewModel()->filterInfoList;
    // Stops at the shorter of groups and headers, as headers are only added by reloadCollection().
    // The cell lookup below relies on that method having grown each section to its option count.
    for (qsizetype section = 0; section < groups.size() && section < m_headers.size(); ++section) {
        m_headers.at(section)->setGeometry(0, int(y), int(w), int(kFailedFilterHeaderHeight));
        y += kFailedFilterHeaderHeight + spacing;
        const qsizetype count = groups.at(section).filterValueList.size();
        for (qsizetype i = 0; i < count; ++i) {
            const double x = inset + double(i % 2) * (itemWidth + spacing);
            const double top = y + double(i / 2) * (itemHeight + spacing);
            m_cells.at(section).at(i)->setGeometry(int(x), int(top), int(itemWidth), int(itemHeight));
        }
        // Rounds up so an odd last option gets its own row. Three options at s = 1 take 2 rows:
        // from y = 50 they add 60 for the rows, 10 between them and 20 after, so the next section
        // starts at 140.
        const qsizetype rows = (count + 1) / 2;
        y += double(rows) * itemHeight + double(qMax<qsizetype>(0, rows - 1)) * spacing + 20 * s;
    }
    m_collection->resize(int(w), qMax(int(y), 1));
}

void ECTaskFailedListFilterController::reloadCollection()
{
    if (!m_collection)
        return;
    const QList<ECTaskFailedFilterItemModel> &groups = viewModel()->filterInfoList;
    QPointer<ECTaskFailedListFilterController> self(this);
    // Headers and cell lists grow together, so one section index is valid in both. Surplus widgets
    // are hidden and reused later instead of being deleted.
    while (m_headers.size() < groups.size()) {
        auto *header = new ECTaskFailedFilterHeaderView(m_collection);
        header->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        m_headers.append(header);
        m_cells.append(QList<ECTaskFailedFilterCell *>());
    }
    for (qsizetype section = 0; section < m_headers.size(); ++section) {
        ECTaskFailedFilterHeaderView *header = m_headers.at(section);
        QList<ECTaskFailedFilterCell *> &cells = m_cells[section];
        if (section >= groups.size()) {
            header->hide();
            for (ECTaskFailedFilterCell *cell : std::as_const(cells))
                cell->hide();
            continue;
        }
        const ECTaskFailedFilterItemModel &group = groups.at(section);
        header->setTitle(group.filterName);
        header->setIsShowSeparatedLine(section != 0);
        header->setShowArrow(false);
        header->setPlaceholder(QString());
        header->setSubTitle(QString());
        header->show();
        while (cells.size() < group.filterValueList.size()) {
            auto *cell = new ECTaskFailedFilterCell(m_collection);
            // The captured section index stays right because a cell never moves to another
            // section. The option comes with the tap, so refilling the cell with another value
            // needs no new block.
            cell->optionTapBlock = [self, section](const ECTaskFailedFilterValueInfoModel &option) {
                if (self)
                    self->collectionSectionModel(section, option);
            };
            cells.append(cell);
        }
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (i < group.filterValueList.size()) {
                cells.at(i)->setCellModel(group.filterValueList.at(i));
                cells.at(i)->show();
            } else {
                cells.at(i)->hide();
            }
        }
    }
    layoutCollection();
}

void ECTaskFailedListFilterController::reloadTaskFilterType()
{
    // The page may be closed and destroyed before the answer comes, so the success block checks it
    // first.
    QPointer<ECTaskFailedListFilterController> self(this);
    viewModel()->requestAllTaskTypeWithMainTaskId(
        m_mainTaskId,
        [self](const QList<ECTaskFailedFilterItemModel> &) {
            if (!self)
                return;
            // The options show what is in force at the opener when they arrive.
            self->viewModel()->applyChoices(self->m_filterList);
            self->reloadCollection();
        },
        [](const QString &) {
            // The request layer has told the user; the page stays without sections.
        });
}

void ECTaskFailedListFilterController::collectionSectionModel(qsizetype section,
                                                              const ECTaskFailedFilterValueInfoModel &option)
{
    // Only the draft is passed on; m_committedList is untouched, so the opener hears nothing until
    // the choice is confirmed.
    if (viewModel()->chooseOption(section, option.value, m_filterList))
        bottomView()->setIsReset(true);
    reloadCollection();
}

void ECTaskFailedListFilterController::bottomViewBtnbClick(qint64 action)
{
    switch (action) {
    case 1: {
        // The block and the list are copied before dismiss(), so what is delivered does not depend
        // on state that may change while the page closes.
        const DidSelectFilterBlock block = m_didSelectFilterBlock;
        const QVariantList chosen = m_filterList;
        // A changed choice is committed even when it leaves nothing chosen, so the list
        // stops filtering by what was unmarked.
        const bool commit = !chosen.isEmpty() || chosen != m_committedList;
        dismiss();
        if (commit) {
            m_committedList = chosen;
            if (block)
                block(chosen);
        }
        break;
    }
    case 2:
        dismiss();
        break;
    case 0:
        reloadCollectionView(false);
        break;
    default:
        break;
    }
}

void ECTaskFailedListFilterController::reloadCollectionView(bool keepSelection)
{
    if (!keepSelection) {
        // The view model's marks and the draft list are cleared together; clearing one alone would
        // leave the buttons showing something other than what gets committed.
        viewModel()->clearChoices();
        m_filterList.clear();
    }
    // Must be read before m_committedList is overwritten. The opener is told only if it was
    // filtering: resetting a draft that was never confirmed just closes the page.
    const bool hadFilter = !m_committedList.isEmpty();
    m_committedList = m_filterList;
    dismiss();
    if (hadFilter && m_didSelectFilterBlock)
        m_didSelectFilterBlock(m_filterList);
    reloadCollection();
    bottomView()->setIsReset(false);
}

void ECTaskFailedListFilterController::show()
{
    if (navigation())
        return; // already on screen
    // Start from what is in force at the opener; a cancelled edit is forgotten.
    m_filterList = m_committedList;
    // On first use this runs viewDidLoad() and starts the request, whose answer applies
    // m_filterList, so the draft has to be set before it.
    loadViewIfNeeded();
    // Repeated on every opening because viewDidLoad() does not run again. After [A] was committed,
    // B tapped and the page closed by action 2, this puts the marks back to A alone.
    viewModel()->applyChoices(m_filterList);
    bottomView()->setIsReset(!m_filterList.isEmpty());
    reloadCollection();
    presentOverTopPage();
}


#include "moc_ECTaskFailedListFilterController.cpp"
