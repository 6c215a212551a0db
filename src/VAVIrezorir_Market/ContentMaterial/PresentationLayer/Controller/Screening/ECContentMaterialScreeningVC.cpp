/*
 * Lets the user narrow a material list by media type and by a publish-time range, in a side drawer
 * over a two-section grid. Taps change the page's own state at once: the tick on its copied media
 * records and the two optional dates. Each such change rebuilds the grid and refreshes the bottom
 * bar's reset state. The host hears of nothing until the bottom bar reports a value: 1 hands over
 * the ticked records and dates, 0 clears them and hands over empty conditions. Both then close the
 * drawer.
 */
#include "ECContentMaterialScreeningVC.h"

#include "ECCalendarPopViewController.h"
#include "ECContentMaterialHomeStyle.h"
#include "ECMFilterBottomView.h"
#include "ECMFilterCell.h"
#include "ECMFilterHeaderView.h"
#include "ECMSidePanel.h"
#include "ECModalPresentationFilterController.h"
#include "ECScreenAdapt.h"
#include "PZCollectionView.h"
#include "QNModelMapper.h"
#include "UICollectionViewFlowLayout.h"

#include <QScrollArea>

#include <algorithm>

namespace CMHome = ECContentMaterialHomeStyle;
namespace Panel = ECMSidePanelInternal;

namespace {
constexpr int kMediaSection = 0;
constexpr int kTimeSection = 1;

// Shifts to local time before taking the day, so a moment held in UTC may show as the neighbouring
// calendar day.
QString screeningDay(const QDateTime &date)
{
    return date.toLocalTime().toString(QStringLiteral("yyyy/MM/dd"));
}
} // namespace

ECContentMaterialScreeningVC::ECContentMaterialScreeningVC(QWidget *parent)
    : QNBaseViewController(parent)
{
    setObjectName(QStringLiteral("ECContentMaterialScreeningVC"));
}

ECContentMaterialScreeningVC::~ECContentMaterialScreeningVC() = default;

// The mapper's round trip through JSON gives the page records of its own, so ticking one here
// leaves the caller's untouched. Null entries are dropped because later loops dereference the
// records unchecked. This neither restores ticks nor redraws; viewDidLoad() does both, so the list
// has to be set before the view loads.
void ECContentMaterialScreeningVC::setAllMediaList(const MediaList &allMediaList)
{
    m_allMediaList.clear();
    for (const ECMContentMaterialMediaListItemModelPtr &record : allMediaList) {
        if (!record)
            continue;
        m_allMediaList.append(std::make_shared<ECMContentMaterialMediaListItemModel>(
            QNModelMapper::map<ECMContentMaterialMediaListItemModel>(QNModelMapper::toJson(*record))));
    }
}

ECMFilterBottomView *ECContentMaterialScreeningVC::bottomView()
{
    if (!m_bottomView) {
        m_bottomView = new ECMFilterBottomView(this);
        QPointer<ECContentMaterialScreeningVC> guard(this);
        m_bottomView->bottomViewBlock = [guard](int value) {
            if (guard)
                guard->onClickBottomViewBtnAction(value);
        };
    }
    return m_bottomView;
}

ECCalendarPopViewController *ECContentMaterialScreeningVC::calendarController()
{
    if (!m_calendarController) {
        m_calendarController = new ECCalendarPopViewController(this);
        QPointer<ECContentMaterialScreeningVC> guard(this);
        // Runs once a range is complete; the calendar closes itself afterwards. The grid is
        // rebuilt because the range text lives in a section header.
        m_calendarController->didSelectedDateBlock = [guard](const QDateTime &start, const QDateTime &end) {
            if (!guard)
                return;
            guard->m_startDate = start;
            guard->m_endDate = end;
            guard->reloadCollection();
            guard->reloadBottomLeftBtnStatus();
        };
    }
    return m_calendarController;
}

void ECContentMaterialScreeningVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    CMHome::setBackground(this, CMHome::panelBackground());
    // Ticks are restored before the grid exists, so its first cells already show them.
    defaultSettings();

    auto layout = std::make_unique<UICollectionViewFlowLayout>();
    m_collectionView = new PZCollectionView(std::move(layout));
    m_collectionView->setObjectName(QStringLiteral("screeningCollectionView"));
    CMHome::setBackground(m_collectionView, CMHome::panelBackground());
    m_collectionView->numberOfSectionsBlock = [] { return 2; };
    m_collectionView->numberOfItemsBlock = [this](int section) {
        // The time section has no items: its header alone carries the range and opens the
        // calendar.
        return section == kMediaSection ? int(m_allMediaList.size()) : 0;
    };
    m_collectionView->cellForItemBlock = [this](const PZIndexPath &indexPath) -> QWidget * {
        auto *cell = new ECMFilterCell;
        cell->setCellModel(m_allMediaList.value(indexPath.item));
        return cell;
    };
    m_collectionView->supplementaryViewBlock = [this](const QString &kind, const PZIndexPath &indexPath) -> QWidget * {
        if (kind != UICollectionElementKindSectionHeader)
            return nullptr;
        auto *header = new ECMFilterHeaderView;
        if (indexPath.section == kMediaSection) {
            header->setTitle(QStringLiteral("素材类型"));
            header->setIsShowRightArrow(false);
        } else {
            header->setTitle(QStringLiteral("发布时间"));
            header->setDetail(publishTimeDetail());
            header->setIsShowRightArrow(true);
            QPointer<ECContentMaterialScreeningVC> guard(this);
            header->onTapNextBlock = [guard] {
                if (guard)
                    guard->openCalendar();
            };
        }
        // Pads the list up to this section, so headers may be requested in any order: asking for
        // section 1 first leaves a null at 0.
        while (m_headers.size() <= indexPath.section)
            m_headers.append(nullptr);
        m_headers[indexPath.section] = header;
        return header;
    };
    m_collectionView->didSelectItemBlock = [this](const PZIndexPath &indexPath) {
        didSelectItem(indexPath.section, indexPath.item);
    };

    m_scrollView = Panel::makeGridScrollArea(this, m_collectionView, QStringLiteral("screeningScrollView"));

    bottomView();
    Panel::resizeToResting(this);
    // Laid out explicitly, since Qt holds back the resize event of a hidden widget until it is
    // shown.
    layoutContent();
    reloadBottomLeftBtnStatus();
}

void ECContentMaterialScreeningVC::defaultSettings()
{
    // Matched by code and not by pointer, because the records here are copies. With A, B and C
    // offered and B chosen earlier, only B ends up ticked; a stale tick on A or C is cleared.
    for (const ECMContentMaterialMediaListItemModelPtr &record : std::as_const(m_allMediaList)) {
        record->isSelected = std::any_of(m_selectedMediaList.cbegin(), m_selectedMediaList.cend(),
                                         [&record](const ECMContentMaterialMediaListItemModelPtr &chosen) {
                                             return chosen && chosen->code == record->code;
                                         });
    }
}

void ECContentMaterialScreeningVC::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutContent();
}

void ECContentMaterialScreeningVC::layoutContent()
{
    // A resize can arrive before viewDidLoad() has built the scroll area.
    if (!m_scrollView)
        return;
    Panel::layOutPanel(this, m_bottomView, m_scrollView);
    reloadCollection();
}

void ECContentMaterialScreeningVC::reloadCollection()
{
    if (!m_collectionView)
        return;
    const double w = m_scrollView->width();
    // The cast holds because viewDidLoad() installs a flow layout.
    auto *layout = static_cast<UICollectionViewFlowLayout *>(m_collectionView->collectionViewLayout());
    const double side = ECRatioValue(CMHome::kGridSide);
    Panel::setThreeAcross(layout, w);
    layout->sectionInset = {ECRatioValue(CMHome::kGridGap), side, side, side};
    layout->headerReferenceSize = QSizeF(w, CMHome::kHeaderHeight);
    layout->footerReferenceSize = QSizeF(0, 0);
    // The reload makes new headers, which the supplementary block records again; clearing first
    // keeps headerAt() from returning old ones.
    m_headers.clear();
    Panel::reloadToContent(m_collectionView, int(w));
}

ECMFilterCell *ECContentMaterialScreeningVC::cellAt(int item) const
{
    // The index path takes the item first, then the section.
    return m_collectionView ? qobject_cast<ECMFilterCell *>(m_collectionView->cellForItem({item, kMediaSection}))
                            : nullptr;
}

ECMFilterHeaderView *ECContentMaterialScreeningVC::headerAt(int section) const
{
    return section >= 0 && section < m_headers.size() ? m_headers.at(section).data() : nullptr;
}

QString ECContentMaterialScreeningVC::publishTimeDetail() const
{
    // Half a range counts as none, which leaves the header's detail empty.
    if (!m_startDate || !m_endDate)
        return {};
    return QStringLiteral("%1 ~ %2").arg(screeningDay(*m_startDate), screeningDay(*m_endDate));
}

void ECContentMaterialScreeningVC::didSelectItem(int section, int item)
{
    if (section != kMediaSection || item < 0 || item >= m_allMediaList.size())
        return;
    const ECMContentMaterialMediaListItemModelPtr &record = m_allMediaList.at(item);
    record->isSelected = !record->isSelected;
    // Cells are built anew on reload, which is how the changed tick becomes visible.
    reloadCollection();
    reloadBottomLeftBtnStatus();
}

void ECContentMaterialScreeningVC::openCalendar()
{
    ECCalendarPopViewController *calendar = calendarController();
    // Passed on every opening, so after a reset the calendar receives no dates instead of its
    // previous range.
    calendar->configStartDate(m_startDate, m_endDate);
    calendar->showFromViewController(container());
}

void ECContentMaterialScreeningVC::reloadBottomLeftBtnStatus()
{
    const bool anyType = std::any_of(m_allMediaList.cbegin(), m_allMediaList.cend(),
                                     [](const ECMContentMaterialMediaListItemModelPtr &r) { return r->isSelected; });
    // One date is enough here, unlike the header text, which needs both.
    bottomView()->setIsReset(anyType || m_startDate || m_endDate);
}

void ECContentMaterialScreeningVC::onClickBottomViewBtnAction(int value)
{
    // The host's block may delete this page, so the guard is checked before dismissing.
    QPointer<ECContentMaterialScreeningVC> guard(this);
    switch (value) {
    case 1: {
        // Rebuilt from the ticks in list order. The host receives pointers to this page's own
        // records, so later ticks show through them.
        m_selectedMediaList.clear();
        for (const ECMContentMaterialMediaListItemModelPtr &record : std::as_const(m_allMediaList)) {
            if (record->isSelected)
                m_selectedMediaList.append(record);
        }
        if (didSelectFilterConditionBlock)
            didSelectFilterConditionBlock(m_selectedMediaList, m_startDate, m_endDate);
        break;
    }
    case 0: {
        // Page state is cleared before the host is called, so a host that looks back at the page
        // finds it already reset.
        for (const ECMContentMaterialMediaListItemModelPtr &record : std::as_const(m_allMediaList))
            record->isSelected = false;
        m_startDate.reset();
        m_endDate.reset();
        bottomView()->setIsReset(false);
        reloadCollection();
        if (didSelectFilterConditionBlock)
            didSelectFilterConditionBlock({}, std::nullopt, std::nullopt);
        break;
    }
    default:
        break;
    }
    if (guard)
        dismiss();
}

ECModalPresentationFilterController *ECContentMaterialScreeningVC::container() const
{
    return Panel::drawerOf(this);
}

void ECContentMaterialScreeningVC::show()
{
    Panel::presentInDrawer(this);
}

void ECContentMaterialScreeningVC::dismiss()
{
    Panel::dismissDrawer(this);
}

#include "moc_ECContentMaterialScreeningVC.cpp"
