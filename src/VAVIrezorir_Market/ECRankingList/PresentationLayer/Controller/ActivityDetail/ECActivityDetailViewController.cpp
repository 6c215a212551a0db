/*
 * Runs the detail page of a ranking activity, with the header view steering most of the flow. The
 * page asks for the configuration and passes it to the header, which reports back the cycle to
 * show and its own height through two blocks. The cycle report stores the ids and status and
 * starts the ranks refresh, whose end updates the notice and the user's own line. m_status is
 * shared by all these steps, and the last report sets it. The own line, notice and preheat area
 * float over the table and are placed by hand in layoutOverlays.
 */
#include "ECActivityDetailViewController.h"

#include "ECActivityCalendarView.h"
#include "ECActivityDetailStyle.h"
#include "ECActivityHeaderView.h"
#include "ECActivityPreheatingView.h"
#include "ECActivityRankListFooterView.h"
#include "ECActivitySectionHeaderView.h"
#include "ECGuiderRankCell.h"
#include "PZIphoneAdaptation.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"
#include "QNTableView.h"
#include "UIScreen_PZ.h"
#include "UIView_Extension.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>

namespace S = ECActivityDetailStyle;

ECActivityDetailViewController *ECActivityDetailViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECActivityDetailViewController>(from, args, animated);
}

ECActivityDetailViewController::Args ECActivityDetailViewController::fromVariantMap(const QVariantMap &params,
                                                                                   QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("activityId", args.activityId);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECActivityDetailViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

ECActivityDetailViewController::ECActivityDetailViewController(QWidget *parent) : QNBaseGeneralTableController(0, parent) {}

ECActivityDetailViewController::~ECActivityDetailViewController() = default;

QNBaseViewModel *ECActivityDetailViewController::viewModel() { return detailViewModel(); }

ECActivityDetailViewModel *ECActivityDetailViewController::detailViewModel()
{
    // Made on first use, so viewModel() has an answer whenever it is asked.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECActivityDetailViewModel>(this);
    return m_viewModel.get();
}

int ECActivityDetailViewController::ownLineHeight() const
{
    // Used both for the empty table footer and for the own line itself. The two must agree, or the
    // line would cover the last rows.
    return S::kOwnLineHeight + (PZIphoneAdaptation::isIPhoneX() ? S::kHomeIndicator : 0);
}

ECActivityHeaderView *ECActivityDetailViewController::headerView()
{
    if (!m_headerView) {
        // Made without a parent; it joins the table only when it first reports a height.
        m_headerView = new ECActivityHeaderView;
        // The blocks live in the header, so they hold a guarded pointer and do nothing once the
        // page is gone.
        QPointer<ECActivityDetailViewController> self(this);
        m_headerView->callBackCycleInfoBlock = [self](qint64 reportedActivityId, qint64 cycleActivityId, int status) {
            if (self)
                self->cycleReported(reportedActivityId, cycleActivityId, status);
        };
        m_headerView->callBackCycleHeaderHeightBlock = [self](double height) {
            if (self)
                self->headerHeightReported(height);
        };
    }
    return m_headerView;
}

ECActivitySectionHeaderView *ECActivityDetailViewController::sectionHeader()
{
    if (!m_sectionHeader) {
        // Made while the table may still be in the making (it asks for its section header then):
        // the page holds it until the table takes it into its viewport.
        m_sectionHeader = new ECActivitySectionHeaderView(this);
        m_sectionHeader->resize(int(UIScreen_PZ::width()), S::kSectionHeaderHeight);
        // Kept by the table while its section is out of view, never deleted with it.
        QNTableView::setHeaderFooterReuseIdentifier(m_sectionHeader, QStringLiteral("ECActivitySectionHeaderView"));
        // A child made before its page is first shown would appear together with the page. Hiding
        // it explicitly prevents that.
        m_sectionHeader->hide();
    }
    return m_sectionHeader;
}

ECActivityRankListFooterView *ECActivityDetailViewController::listFooterView()
{
    if (!m_listFooterView) {
        m_listFooterView = new ECActivityRankListFooterView(this);
        m_listFooterView->hide();
    }
    return m_listFooterView;
}

ECActivityPreheatingView *ECActivityDetailViewController::conTentView()
{
    // Called only when the activity's status is 2. Other code tests the member instead of calling
    // this, so pages in other states never make the view.
    if (!m_conTentView) {
        m_conTentView = new ECActivityPreheatingView(this);
        S::setBackground(m_conTentView, S::hex(S::kPreheatBackground));
        m_conTentView->hide();
    }
    return m_conTentView;
}

QLabel *ECActivityDetailViewController::warningLable()
{
    if (!m_warningLable) {
        m_warningLable = new QLabel(this);
        m_warningLable->setObjectName(QStringLiteral("activityDetailNotice"));
        m_warningLable->setAlignment(Qt::AlignCenter);
        m_warningLable->setFont(S::systemFont(13));
        S::setTextColor(m_warningLable, S::hex(S::kNoticeText));
        // The label lies over the table and would otherwise catch clicks and drags meant for the
        // rows beneath it.
        m_warningLable->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_warningLable->hide();
    }
    return m_warningLable;
}

void ECActivityDetailViewController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    QNTableView *table = tableView();
    // An empty footer as high as the own line, so the last rows can be scrolled clear of that
    // overlay.
    auto *spacer = new QWidget;
    spacer->resize(int(UIScreen_PZ::width()), ownLineHeight());
    table->setTableFooterView(spacer);
    S::setBackground(table, S::hex(S::kPageBackground));
    S::setBackground(table->viewport(), S::hex(S::kPageBackground));
    table->setSeparatorColor(Qt::transparent);
    // Must come before the configuration request, which is given no id of its own.
    detailViewModel()->activityId = activityId;
    // Called only to create the view; layoutOverlays below skips overlays that do not exist yet.
    listFooterView();
    requestActivityConfig();
    warningLable();
    layoutOverlays();
}

void ECActivityDetailViewController::requestActivityConfig()
{
    // The answer may come after the page has closed. On failure the page simply stays as it is.
    QPointer<ECActivityDetailViewController> self(this);
    detailViewModel()->requestActivityDetailConfigSuccessBlock(
        [self](const ECActivityDetailModelPtr &) {
            if (self)
                self->reloadContentView();
        },
        [](const QString &) {});
}

void ECActivityDetailViewController::reloadContentView()
{
    const ECActivityDetailModelPtr detail = detailViewModel()->detailModel();
    setWindowTitle(detail->topicTitle);
    m_status = detail->status;
    // Status 2 covers everything below the header with the preheat area and stops the table from
    // scrolling.
    if (m_status == 2) {
        ECActivityPreheatingView *preheat = conTentView();
        preheat->setDetailModel(detail);
        preheat->show();
        preheat->raise();
        tableView()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Reloading the detail again does not install the filter a second time.
        if (!m_scrollLocked) {
            m_scrollLocked = true;
            tableView()->viewport()->installEventFilter(this);
        }
    } else {
        tableView()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // Comes last, so that when the header reports a cycle, that cycle's status replaces the
    // activity's status set above.
    headerView()->setDetailModel(detail);
}

void ECActivityDetailViewController::cycleReported(qint64 reportedActivityId, qint64 cycleActivityId, int status)
{
    ECActivityDetailViewModel *model = detailViewModel();
    // The reported id replaces the one the page was opened with, so later requests follow the
    // cycle the header shows.
    model->activityId = reportedActivityId;
    model->cycleActivityId = cycleActivityId;
    m_status = status;
    requestActivityData();
}

void ECActivityDetailViewController::headerHeightReported(double height)
{
    m_headerHeight = height;
    ECActivityHeaderView *header = headerView();
    header->resize(int(UIScreen_PZ::width()), int(height));
    QNTableView *table = tableView();
    // The first report puts the header into the table; later ones only change the height. For
    // example, a first report of 320 installs it, and a second of 360 resizes the space it already
    // has.
    if (table->tableHeaderView() == header)
        table->setTableHeaderViewHeight(height);
    else
        table->setTableHeaderView(header);
    // The preheat area starts where the header ends, so it has to move with every new height.
    layoutOverlays();
    table->reloadData();
}

void ECActivityDetailViewController::requestActivityData()
{
    ECActivityDetailViewModel *model = detailViewModel();
    // Ranks need both ids; with either one zero, no refresh is started.
    if (!model->cycleActivityId || !model->activityId)
        return;
    // The rank settings come from the header, so it must have received its detail model first.
    // That holds here because this runs on the header's own report.
    const ECActivityRankConfigModel &ranking = headerView()->rankConfigModel();
    model->rankType = ranking.rankType;
    ECActivitySectionHeaderView *columns = sectionHeader();
    columns->setAmountTypeDesc(ranking.rankTypeExt.amountTypeDesc);
    columns->setRankType(ranking.rankType);
    columns->setStatus(m_status);
    ECActivityRankListFooterView *own = listFooterView();
    // With status 0 the ranking has not begun, so there is no own line to show.
    own->setVisible(m_status != 0);
    if (m_status != 0)
        own->raise();
    own->setStatus(m_status);
    // Started after the columns and the own line have their settings. The refresh ends in
    // tableViewDidFinishTriggerHeader, which fills in the rest.
    tableViewDidTriggerHeaderRefresh();
}

void ECActivityDetailViewController::tableViewDidFinishTriggerHeader(bool isHeader, bool reload)
{
    QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(isHeader, reload);
    ECActivityDetailViewModel *model = detailViewModel();
    QLabel *notice = warningLable();
    // Tested before the empty list, because a period that has not started has no rows either and
    // should give the more exact message.
    if (m_status == 0) {
        notice->setText(QStringLiteral("该时段的排名尚未开始"));
        notice->show();
    } else if (model->dataList().isEmpty()) {
        notice->setText(QStringLiteral("暂无数据"));
        notice->show();
    } else {
        notice->hide();
    }
    if (notice->isVisible())
        notice->raise();
    const ECActivityRankConfigModel &ranking = headerView()->rankConfigModel();
    const ECactivityRankPersonalModelPtr personal = model->personalModel();
    // The own line is given only this record, so the rank settings are written into it first. The
    // pointer is shared, so the view model's record changes with it.
    personal->rankType = ranking.rankType;
    personal->showRefundRate = ranking.rankTypeExt.showRefundRate;
    personal->amountTypeDesc = ranking.rankTypeExt.amountTypeDesc;
    listFooterView()->setPersonalModel(personal);
    // The preheat area stays above the own line and the notice.
    if (m_conTentView && m_conTentView->isVisible())
        m_conTentView->raise();
}

int ECActivityDetailViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(detailViewModel()->dataList().size());
}

QNTableViewCell *ECActivityDetailViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                 const QNIndexPath &indexPath)
{
    const QString identifier = QStringLiteral("ECGuiderRankCell");
    // The cast gives null both when no cell is waiting for reuse and when the cell is of another
    // type; either way a new one is made.
    auto *cell = qobject_cast<ECGuiderRankCell *>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell)
        cell = new ECGuiderRankCell(QNTableViewCell::CellStyle::Default, identifier);
    cell->setRankType(headerView()->rankConfigModel().rankType);
    const ECactivityRankInfoModelPtr row = detailViewModel()->rankAt(indexPath.row);
    // A missing row is shown with a default model, so a reused cell does not keep the figures of
    // its previous row.
    cell->setCellModel(row ? *row : ECactivityRankInfoModel());
    return cell;
}

double ECActivityDetailViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return S::kRowHeight;
}

double ECActivityDetailViewController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return S::kSectionHeaderHeight;
}

double ECActivityDetailViewController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return 15;
}

QWidget *ECActivityDetailViewController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    // The table gets the same widget each time, so settings made in requestActivityData stay on
    // it.
    return sectionHeader();
}

QWidget *ECActivityDetailViewController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewSpaceView();
}

// Deliberately empty: tapping a rank opens nothing.
void ECActivityDetailViewController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &) {}

void ECActivityDetailViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    // The overlays are in no layout, so each change of size has to place them again.
    layoutOverlays();
}

bool ECActivityDetailViewController::eventFilter(QObject *watched, QEvent *event)
{
    // While locked, wheel and mouse move events on the viewport are swallowed, which stops
    // scrolling. Presses and releases still go through.
    if (m_scrollLocked && watched == tableView()->viewport()) {
        switch (event->type()) {
        case QEvent::Wheel:
        case QEvent::MouseMove:
            return true;
        default:
            break;
        }
    }
    return QNBaseGeneralTableController::eventFilter(watched, event);
}

void ECActivityDetailViewController::layoutOverlays()
{
    const int w = width();
    const int h = height();
    if (m_listFooterView) {
        const int lineHeight = ownLineHeight();
        // The line reaches 5 below the page's bottom edge: with a page height of 800 and a line
        // height of 60 it runs from 745 to 805.
        m_listFooterView->setGeometry(0, h + 5 - lineHeight, w, lineHeight);
    }
    // Centred at screen width, with its top 250 above the bottom edge: a page 400 wide and 800
    // high with a screen width of 375 puts it at 12, 550.
    if (m_warningLable)
        m_warningLable->setGeometry((w - int(UIScreen_PZ::width())) / 2, h - 230 - 20, int(UIScreen_PZ::width()), 20);
    // Fills what the header leaves: 800 less a header of 320 gives 480. A header taller than the
    // page gives 0 instead of a negative height.
    if (m_conTentView)
        m_conTentView->setGeometry(0, int(m_headerHeight), int(UIScreen_PZ::width()), qMax(0, h - int(m_headerHeight)));
}

#include "moc_ECActivityDetailViewController.cpp"
