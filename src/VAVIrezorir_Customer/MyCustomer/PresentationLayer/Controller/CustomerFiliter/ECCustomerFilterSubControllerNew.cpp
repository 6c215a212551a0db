/*
 * Runs a drawer that slides in from the right with one table section per customer tag and hands
 * the collected conditions to selectedSubItemBlock. Both ways of opening it set up the view
 * model's dataList() and end in show(). A tap on a section's header unfolds its row or, for type
 * 4, opens the calendar; chips, number fields and calendar each turn their input into a condition
 * for the view model and write a summary into the tag for its header. The slide lives in m_isShow,
 * m_shift and m_dim, from which layoutPanel() and paintEvent() draw each step.
 */
#include "ECCustomerFilterSubControllerNew.h"

#include "ECCustomerFiliterBottomView.h"
#include "ECCustomerFiliterCell.h"
#include "ECCustomerFiliterHeaderView.h"
#include "ECCustomerFiliterInputCell.h"
#include "ECCustomerFiliterStyle.h"
#include "ECCustomerSubFiliterSectionHeaderView.h"
#include "PZAnimationClock.h"
#include "QNCalendarController.h"
#include "QNLog.h"
#include "QNSVP.h"
#include "QNTableView.h"

#include <QJsonDocument>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace CFS = ECCustomerFiliterStyle;

namespace {
// Shared by the chip grid of a cell and by the row height worked out for it; the two must agree,
// or the row would be too short or too tall for its chips.
constexpr int kTagFilterColumns = 3;
// How far above the top bar's bottom the tag table starts.
constexpr int kTagTableRise = 53;
constexpr int kTagFilterSlideMs = 350;
// The largest maximum of a number range, in hundredths: 100,000,000.
constexpr double kTagFilterMaxCents = 10000000000.0;

// Number and date ranges have no chosen value of their own, so their condition carries the id of
// the tag's first value, or 0 for a null tag or one without values.
qint64 tagFilterFirstValueId(const ECCustomerFiliterConditionPtr &tag)
{
    return tag && !tag->subInfo.isEmpty() ? tag->subInfo.first()->attrId : 0;
}
} // namespace

// Checks the two texts and packs them unchanged into one condition; nullopt means refused. An
// empty text is an open bound: "12.5" and "" pass and give the attributes "12.5" and "". Refused
// are a null tag, a text that is no number, a minimum below 0 and a maximum above the limit.
std::optional<ECCustomerFilterConditionsModel>
ECCustomerFilterSubControllerNew::numberRangeCondition(const ECCustomerFiliterConditionPtr &tag, const QString &minText, const QString &maxText)
{
    if (!tag)
        return std::nullopt;
    // Read as double: a float would turn 100000000.01 into 100000000 and let it pass.
    bool minOk = true;
    bool maxOk = true;
    const double minimum = minText.isEmpty() ? 0 : minText.toDouble(&minOk);
    const double maximum = maxText.isEmpty() ? 0 : maxText.toDouble(&maxOk);
    // The maximum is compared in hundredths: 100000000 becomes 10000000000, which is not above the
    // limit and passes, while 100000000.01 becomes 10000000001 and is refused.
    if (!minOk || !maxOk || (!minText.isEmpty() && minimum < 0) || (!maxText.isEmpty() && maximum * 100 > kTagFilterMaxCents))
        return std::nullopt;
    ECCustomerFilterConditionsModel condition;
    condition.tagId = tag->tagId;
    condition.tagType = tag->type;
    condition.tagAttr = {{tagFilterFirstValueId(tag), minText, maxText}};
    return condition;
}

ECCustomerFilterSubControllerNew::ECCustomerFilterSubControllerNew(QWidget *parent) : QNBaseGeneralTableController(1, parent) {}

ECCustomerFilterSubControllerNew::~ECCustomerFilterSubControllerNew()
{
    // The page can be destroyed while it is still out, with its filter installed on the
    // application. Removing a filter that is not installed does nothing, so no check is needed.
    qApp->removeEventFilter(this);
}

ECCustomerFilterNewViewModel *ECCustomerFilterSubControllerNew::viewModel()
{
    // Made on first use. Callers get a plain pointer, and the page keeps the ownership.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECCustomerFilterNewViewModel>(this);
    return m_viewModel.get();
}

QWidget *ECCustomerFilterSubControllerNew::navHeaderView()
{
    // The member is set before tableViewHeader() is called, because that method calls back here
    // for its parent widget. In the other order the two would call each other without end.
    if (!m_navHeaderView) {
        m_navHeaderView = new QWidget(this);
        CFS::setBackground(m_navHeaderView, CFS::white());
        tableViewHeader();
    }
    return m_navHeaderView;
}

ECCustomerSubFiliterSectionHeaderView *ECCustomerFilterSubControllerNew::tableViewHeader()
{
    if (!m_tableViewHeader) {
        m_tableViewHeader = new ECCustomerSubFiliterSectionHeaderView(0, navHeaderView());
        m_tableViewHeader->setTitle(QStringLiteral("客户标签"));
        // The blocks on this page hold a guarded pointer instead of this, so a call that arrives
        // after the page is gone does nothing.
        QPointer<ECCustomerFilterSubControllerNew> self(this);
        m_tableViewHeader->backBlock = [self] {
            if (self)
                self->backAction();
        };
    }
    return m_tableViewHeader;
}

ECCustomerFiliterBottomView *ECCustomerFilterSubControllerNew::bottomView()
{
    if (!m_bottomView) {
        m_bottomView = ECCustomerFiliterBottomView::xibView();
        m_bottomView->setParent(this);
        m_bottomView->setLeftTitle(QStringLiteral("重置"));
        m_bottomView->setRightTitle(QStringLiteral("确认"));
        QPointer<ECCustomerFilterSubControllerNew> self(this);
        // The tag tells which button was pressed; bottomButtonAction() treats LeftTag as reset and
        // closes for either button.
        m_bottomView->bottomViewBlock = [self](int tag) {
            if (self)
                self->bottomButtonAction(tag);
        };
    }
    return m_bottomView;
}

// Makes the calendar once and keeps it as a child of this page. It starts at x = width(), just
// past the right edge, so it is out of sight until showWithPrevSection() is called on it.
QNCalendarController *ECCustomerFilterSubControllerNew::calendarController()
{
    if (!m_calendarController) {
        auto *calendar = new QNCalendarController(this);
        calendar->setIsDirectBack(true);
        calendar->setGeometry(width(), 0, qMax(0, width() - CFS::kStripWidth), height());
        QPointer<ECCustomerFilterSubControllerNew> self(this);
        calendar->setSelectedCalendarItemBlock(
            [self](const QString &text, qint64 start, qint64 end, qint64 section, qint64 itemIndex) {
                if (self)
                    self->clickCalendar(text, start, end, section, itemIndex);
            });
        calendar->loadViewIfNeeded();
        // The qualified name calls the plain show of QWidget, which only makes the widget visible
        // at its place beyond the edge.
        calendar->QWidget::show();
        m_calendarController = calendar;
    }
    // Done on every request, since layoutPanel() may have raised the table above its siblings in
    // the meantime.
    m_calendarController->raise();
    return m_calendarController;
}

// Null before the page is loaded, and null when the table has no header of this class for the
// section, so callers must check. The const_cast is there because tableView() is not const.
ECCustomerFiliterHeaderView *ECCustomerFilterSubControllerNew::headerView(int section) const
{
    if (!isViewLoaded())
        return nullptr;
    return qobject_cast<ECCustomerFiliterHeaderView *>(const_cast<ECCustomerFilterSubControllerNew *>(this)->tableView()->headerViewForSection(section));
}

ECCustomerFiliterCell *ECCustomerFilterSubControllerNew::valuesCell(int section) const
{
    if (!isViewLoaded())
        return nullptr;
    // Row 0 is the only row a section can have. The cast gives null when the cell there is of
    // another class.
    return qobject_cast<ECCustomerFiliterCell *>(const_cast<ECCustomerFilterSubControllerNew *>(this)->tableView()->cellForRowAtIndexPath({section, 0}));
}

ECCustomerFiliterInputCell *ECCustomerFilterSubControllerNew::inputCell(int section) const
{
    if (!isViewLoaded())
        return nullptr;
    return qobject_cast<ECCustomerFiliterInputCell *>(const_cast<ECCustomerFilterSubControllerNew *>(this)->tableView()->cellForRowAtIndexPath({section, 0}));
}

void ECCustomerFilterSubControllerNew::viewDidLoad()
{
    // The base goes first, since the lines below work on the table view.
    QNBaseGeneralTableController::viewDidLoad();
    hideRefreshHeader();
    setAutoFillBackground(false);
    // Without a background of its own the page lets the widget beneath show through the strip on
    // the left, darkened by paintEvent() alone.
    setAttribute(Qt::WA_NoSystemBackground);
    CFS::setBackground(tableView()->viewport(), CFS::white());
    tableView()->setSeparatorColor(CFS::white());
    navHeaderView()->show();
    bottomView()->show();
    // A shift of the full width parks the panel beyond the right edge, so nothing of it is seen
    // before the first slide.
    m_shift = width();
    layoutPanel();
}

void ECCustomerFilterSubControllerNew::addSubTableview()
{
    QNBaseGeneralTableController::addSubTableview();
    layoutPanel();
}

void ECCustomerFilterSubControllerNew::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    // While closed, the shift follows the width; with an old, smaller shift a widened page would
    // have part of the panel in view. While out, the shift is left to the slide.
    if (!m_isShow)
        m_shift = width();
    layoutPanel();
}

void ECCustomerFilterSubControllerNew::paintEvent(QPaintEvent *)
{
    if (m_dim <= 0)
        return;
    QColor dim = CFS::hex(CFS::kDimHex);
    // Scales the colour's own alpha by the progress of the slide: halfway, 60 % black is painted
    // at 30 %. The whole page is filled, and the panel's widgets cover their part of it.
    dim.setAlphaF(float(dim.alphaF() * m_dim));
    QPainter painter(this);
    painter.fillRect(rect(), dim);
}

// Places top bar, table and bottom bar from m_shift and the current size. It runs on every step of
// the slide, so it has to stay cheap and give the same result when repeated.
void ECCustomerFilterSubControllerNew::layoutPanel()
{
    // A resize can come before the page is loaded; returning here keeps it from building the bars
    // and the table too early.
    if (!isViewLoaded() && !m_bottomView)
        return;
    // With a shift of 0 the panel starts right after the strip; with a shift of width() it lies
    // wholly outside the page.
    const int x = CFS::kStripWidth + m_shift;
    const int panel = qMax(0, width() - CFS::kStripWidth);
    const int top = CFS::statusBarHeight() + CFS::kNavBarHeight;
    const int bar = CFS::kBottomBarHeight + CFS::bottomInset();
    navHeaderView()->setGeometry(x, 0, panel, top);
    // The tag table starts 53 above the top bar's bottom, with the "客户标签" header as its own
    // head there, and ends at the bottom bar's top.
    const int tableTop = top - kTagTableRise;
    tableViewHeader()->resize(panel, CFS::kSubHeaderHeight);
    // The header is handed to the table only once, not on every step. The table is then raised
    // because it overlaps the lower 53 points of the top bar and would otherwise be hidden there.
    if (tableView()->tableHeaderView() != tableViewHeader()) {
        tableView()->setTableHeaderView(tableViewHeader());
        tableView()->raise();
    }
    tableView()->setGeometry(x, tableTop, panel, qMax(0, height() - tableTop - bar));
    bottomView()->setGeometry(x, height() - bar, panel, bar);
}

// Starts the slide in or out from wherever the panel is now, so a change of direction halfway does
// not jump. m_isShow changes at once, before the panel has moved, and the event filter is
// installed only while it is true.
void ECCustomerFilterSubControllerNew::pageAnimateWithShow(bool show)
{
    m_isShow = show;
    if (show)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
    update();
    // An animation stopped before its end does not emit finished, so an interrupted closing does
    // not hide the page.
    if (m_slide)
        m_slide->stop();
    const int target = show ? 0 : width();
    QPointer<ECCustomerFilterSubControllerNew> self(this);
    const auto done = [self, show] {
        // m_isShow is checked again because the page may have been opened anew before this runs;
        // hiding it then would make the new opening vanish.
        if (self && !show && !self->m_isShow)
            self->hide();
    };
    const int ms = PZAnimationClock::milliseconds(kTagFilterSlideMs / 1000.0);
    // With no time to animate, the end state is set at once, and hiding still goes through done,
    // as after a slide.
    if (ms <= 0) {
        m_shift = target;
        m_dim = show ? 1.0 : 0.0;
        layoutPanel();
        update();
        PZAnimationClock::after(0, this, done);
        return;
    }
    // The dim goes to black at 60 % (or clear) with the slide, over the same time and curve.
    auto *slide = new QVariantAnimation(this);
    slide->setStartValue(0.0);
    slide->setEndValue(1.0);
    slide->setDuration(ms);
    slide->setEasingCurve(PZAnimationClock::easeInOut());
    // Start values are copied now, because each step overwrites m_shift and m_dim.
    const int fromShift = m_shift;
    const double fromDim = m_dim;
    const double toDim = show ? 1.0 : 0.0;
    connect(slide, &QVariantAnimation::valueChanged, this, [this, fromShift, target, fromDim, toDim](const QVariant &value) {
        const double t = value.toDouble();
        // The easing curve is already in t. Closing a page 375 wide from a shift of 0 gives 188
        // and a dim of 0.5 at t = 0.5.
        m_shift = qRound(fromShift + (target - fromShift) * t);
        m_dim = fromDim + (toDim - fromDim) * t;
        layoutPanel();
        update();
    });
    connect(slide, &QVariantAnimation::finished, this, done);
    m_slide = slide;
    // The animation deletes itself when it ends or is stopped; m_slide has to be a guarded pointer
    // for the check above to hold on the next call.
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

// Opens the page for one filter item and loads its tags from the first page. The old tags are
// cleared and the table reloaded before loadData(), so those of the previous item are not shown
// while the load runs.
void ECCustomerFilterSubControllerNew::showWithItemModel(const ECCustomerFiliterConditionPtr &model, qint64 section, qint64 itemIndex,
                                                         bool isLocalData, qint64 searchType)
{
    itemModel = model;
    this->section = section;
    this->itemIndex = itemIndex;
    this->searchType = searchType;
    this->isLocalData = isLocalData;
    loadViewIfNeeded();
    // Every opening starts with no tag chosen.
    viewModel()->dataList().clear();
    viewModel()->removeTagsAttrList();
    tableView()->reloadData();
    resetMoreDataView(false);
    loadData(true);
    show();
}

// Opens the page with tags the caller already has. Nothing is loaded, and the conditions collected
// so far are left as they are.
void ECCustomerFilterSubControllerNew::showWithItemArr(const QList<QNBaseModelPtr> &itemArr, qint64 section, qint64 itemIndex,
                                                       bool isLocalData, qint64 searchType)
{
    this->section = section;
    this->itemIndex = itemIndex;
    this->searchType = searchType;
    this->isLocalData = isLocalData;
    loadViewIfNeeded();
    viewModel()->dataList() = itemArr;
    tableView()->reloadData();
    // The list is complete as given: no page to load after it.
    resetMoreDataView(false);
    show();
}

void ECCustomerFilterSubControllerNew::show()
{
    // If the page is already out, the data set by the caller is simply shown in place, without a
    // second slide.
    if (m_isShow)
        return;
    // The geometry comes before m_shift, so that the starting shift is the host's present width.
    if (QWidget *host = parentWidget())
        setGeometry(host->rect());
    m_shift = width();
    QWidget::show();
    raise();
    layoutPanel();
    pageAnimateWithShow(true);
}

void ECCustomerFilterSubControllerNew::backAction()
{
    if (m_isShow)
        pageAnimateWithShow(false);
}

void ECCustomerFilterSubControllerNew::tableViewDidFinishTriggerHeader(bool isHeader, bool reload, bool haveMoreDatas)
{
    QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(isHeader, reload, haveMoreDatas);
    if (haveMoreDatas)
        return;
    // After the base's own finishing step, which is queued too.
    QPointer<ECCustomerFilterSubControllerNew> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            // Asked again when the queued call runs, since another load may have reported more
            // pages by then.
            if (self && !self->haveMoreDatas())
                self->resetMoreDataView(false);
        },
        Qt::QueuedConnection);
}

// Reset and confirm share one path: reset first drops the collected conditions, then both hand the
// list over and close. So reset takes effect for the receiver at once, without a confirm.
void ECCustomerFilterSubControllerNew::bottomButtonAction(int tag)
{
    if (tag == ECCustomerFiliterBottomView::LeftTag) {
        viewModel()->removeTagsAttrList();
        tableView()->reloadData();
    }
    const QVariantList list = viewModel()->tagsAttrList();
    QNLog(QStringLiteral("tagsAttrList: %1").arg(QString::fromUtf8(QJsonDocument::fromVariant(list).toJson(QJsonDocument::Compact))));
    if (selectedSubItemBlock)
        selectedSubItemBlock(itemModel, section, itemIndex, list);
    pageAnimateWithShow(false);
}

// A tag's own isSelected means that its section is unfolded; on the values in subInfo the same
// field means chosen.
void ECCustomerFilterSubControllerNew::onClickHeaderViewWithModel(const ECCustomerFiliterConditionPtr &tag, qint64 section)
{
    if (!tag)
        return;
    if (tag->type == 4) {
        // Takes the keyboard focus away from a field on this page before the calendar comes over
        // it.
        if (QWidget *focus = focusWidget())
            focus->clearFocus();
        // A date tag keeps milliseconds, the calendar works in seconds: 1700000000000 is passed as
        // 1700000000. clickCalendar() multiplies back.
        calendarController()->showWithPrevSection(section, 0, tag->start / 1000, tag->end / 1000);
        return;
    }
    tag->isSelected = !tag->isSelected;
    // Arrow, row height and cell visibility all depend on the flag, so the whole table is
    // reloaded.
    tableView()->reloadData();
}

// Flips one value, then rebuilds the tag's condition from all its chosen values. With 11 chosen
// out of 11, 12 and 13, a tap on 13 gives the attributes 11 and 13 and the summary "已选2项". The
// order is that of subInfo, not of the taps.
void ECCustomerFilterSubControllerNew::onClickCollectionViewItemWithModel(const ECCustomerFiliterConditionPtr &tag, qint64 section, qint64 itemIndex)
{
    if (!tag || itemIndex < 0 || itemIndex >= tag->subInfo.size())
        return;
    const ECCustomerFiliterConditionPtr value = tag->subInfo.at(itemIndex);
    value->isSelected = !value->isSelected;
    ECCustomerFilterConditionsModel condition;
    condition.tagId = tag->tagId;
    condition.tagType = tag->type;
    qint64 chosen = 0;
    for (const ECCustomerFiliterConditionPtr &each : std::as_const(tag->subInfo)) {
        if (!each->isSelected)
            continue;
        // A listed value is named by its id alone, so both bounds stay unset, unlike the texts of
        // a range.
        condition.tagAttr << ECCustomerFilterConditionsAttrModel{each->attrId, std::nullopt, std::nullopt};
        ++chosen;
    }
    // When the last value is taken off, the condition is passed on with an empty tagAttr, and the
    // summary becomes empty.
    viewModel()->addFilterCondtion(condition);
    tag->subTitle = chosen > 0 ? QStringLiteral("已选%1项").arg(chosen) : QString();
    reloadTableViewSection(section, tag);
    // Only the tapped chip is redrawn; the fold state has not changed, so the table needs no
    // reload.
    if (ECCustomerFiliterCell *cell = valuesCell(int(section)))
        cell->reloadItem(itemIndex);
}

// Takes over the two bounds when editing of a number row ends. Refused input wipes both fields and
// withdraws the tag's condition, so a former valid range does not live on behind empty fields.
void ECCustomerFilterSubControllerNew::fillInThetableViewCellWithModel(const ECCustomerFiliterConditionPtr &tag, qint64 section,
                                                                       const QString &start, const QString &end)
{
    if (!tag)
        return;
    const std::optional<ECCustomerFilterConditionsModel> condition = numberRangeCondition(tag, start, end);
    if (!condition) {
        QNSVP::showSVPWithType(1, QStringLiteral("请输入正确的数值"), 2, true, nullptr);
        tag->leftText.clear();
        tag->rightText.clear();
        tag->subTitle.clear();
        tag->start = 0;
        tag->end = 0;
        ECCustomerFilterConditionsModel gone;
        // The tag's id is the only field filled in for the removal.
        gone.tagId = tag->tagId;
        viewModel()->removeFilterCondtion(gone);
        reloadTableViewSection(section, tag);
        if (ECCustomerFiliterInputCell *cell = inputCell(int(section)))
            cell->setBaseModel(tag);
        return;
    }
    tag->leftText = start;
    tag->rightText = end;
    // Whole numbers only: "12.75" is kept here as 12 and an empty text as 0. The exact input
    // survives in leftText, rightText and the condition.
    tag->start = qint64(start.toDouble());
    tag->end = qint64(end.toDouble());
    tag->subTitle = start.isEmpty() && end.isEmpty() ? QString() : QStringLiteral("%1 ~ %2").arg(start, end);
    viewModel()->addFilterCondtion(*condition);
    reloadTableViewSection(section, tag);
}

// Takes over a period picked in the calendar for the section it was opened for. The tag is looked
// up by section, and nothing happens if there is none there any more.
void ECCustomerFilterSubControllerNew::clickCalendar(const QString &dateText, qint64 startTimeStamp, qint64 endTimeStamp, qint64 section, qint64)
{
    const ECCustomerFiliterConditionPtr tag = viewModel()->tagAt(section);
    if (!tag)
        return;
    // A period must hold a hyphen between its two dates: "2024.01.05-2024.01.09" splits into two
    // parts and passes, "2024.01.05" stays one part and is refused, leaving the tag as it was.
    if (dateText.split(QLatin1Char('-')).size() < 2) {
        QNSVP::showSVPWithType(1, QStringLiteral("开始时间和结束时间不能相同"), 2, true, nullptr);
        return;
    }
    tag->subTitle = dateText;
    // Seconds become milliseconds here, and the condition carries the same numbers as text.
    tag->start = startTimeStamp * 1000;
    tag->end = endTimeStamp * 1000;
    ECCustomerFilterConditionsModel condition;
    condition.tagId = tag->tagId;
    condition.tagType = tag->type;
    condition.tagAttr = {{tagFilterFirstValueId(tag), QString::number(tag->start), QString::number(tag->end)}};
    viewModel()->addFilterCondtion(condition);
    reloadTableViewSection(section, tag);
}

// Refreshes only the texts of a header that exists now. One made later reads the same fields from
// the tag in tableViewViewForHeaderInSection().
void ECCustomerFilterSubControllerNew::reloadTableViewSection(qint64 section, const ECCustomerFiliterConditionPtr &tag)
{
    if (ECCustomerFiliterHeaderView *header = headerView(int(section)))
        header->setUpTitle(tag->tagName, tag->subTitle, tag->placeholder);
}

int ECCustomerFilterSubControllerNew::numberOfSectionsInTableView(QNTableView *)
{
    return int(viewModel()->dataList().size());
}

int ECCustomerFilterSubControllerNew::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    const ECCustomerFiliterConditionPtr tag = viewModel()->tagAt(section);
    // Kind 4 has no row; a kind this page does not know shows its header alone.
    return tag && (isListedKind(tag->type) || tag->type == 5) ? 1 : 0;
}

QNTableViewCell *ECCustomerFilterSubControllerNew::tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    const ECCustomerFiliterConditionPtr tag = viewModel()->tagAt(indexPath.section);
    QPointer<ECCustomerFilterSubControllerNew> self(this);
    if (tag && tag->type == 5) {
        auto *cell = QNBaseTableViewCell::cellFromTableView<ECCustomerFiliterInputCell>(tableView);
        tag->leftPlaceholder = QStringLiteral("请输入最低值");
        tag->rightPlaceholder = QStringLiteral("请输入最高值");
        cell->setLimited(2);
        cell->setBaseModel(tag);
        const qint64 section = indexPath.section;
        // Set anew on each call, so the block always carries the tag and section this cell now
        // stands for.
        cell->textFieldDidEndEditingBlock = [self, tag, section](const QString &lower, const QString &upper) {
            if (self)
                self->fillInThetableViewCellWithModel(tag, section, lower, upper);
        };
        // A folded section keeps its row at height 0, so the cell itself has to be hidden as well.
        cell->setVisible(tag->isSelected);
        return cell;
    }
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECCustomerFiliterCell>(tableView);
    cell->setKItemColumn(kTagFilterColumns);
    cell->setSection(indexPath.section);
    cell->setBaseModel(tag);
    cell->isHiddenLine(true);
    cell->onClickCollectionViewItemActionBlock = [self](const ECCustomerFiliterConditionPtr &model, qint64 section, qint64 itemIndex) {
        if (self)
            self->onClickCollectionViewItemWithModel(model, section, itemIndex);
    };
    cell->setVisible(tag && tag->isSelected);
    return cell;
}

double ECCustomerFilterSubControllerNew::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const ECCustomerFiliterConditionPtr tag = viewModel()->tagAt(indexPath.section);
    // Must follow the same flag as the visibility set for the cell, or a folded section would
    // leave a gap.
    if (!tag || !tag->isSelected)
        return 0;
    if (tag->type == 5)
        return CFS::kRangeRowHeight;
    const qsizetype count = tag->subInfo.size();
    // Divides rounding up: 7 values in 3 columns give (7 + 2) / 3 = 3 lines, 6 values give 2, and
    // none gives 0, which leaves just the 5 points of padding.
    const qsizetype lines = (count + kTagFilterColumns - 1) / kTagFilterColumns;
    return double(CFS::kChipLine * lines + 5);
}

double ECCustomerFilterSubControllerNew::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return CFS::kTagHeaderHeight;
}

double ECCustomerFilterSubControllerNew::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return CFS::kFooterHeight;
}

QWidget *ECCustomerFilterSubControllerNew::tableViewViewForHeaderInSection(QNTableView *tableView, int section)
{
    const QString identifier = QString::fromLatin1(ECCustomerFiliterHeaderView::ReuseIdentifier);
    auto *header = qobject_cast<ECCustomerFiliterHeaderView *>(tableView->dequeueReusableHeaderFooterViewWithIdentifier(identifier));
    if (!header) {
        header = new ECCustomerFiliterHeaderView;
        // Without the identifier the header could not be found again by the dequeue call above.
        QNTableView::setHeaderFooterReuseIdentifier(header, identifier);
    }
    const ECCustomerFiliterConditionPtr tag = viewModel()->tagAt(section);
    header->isHiddenUpLine(false);
    header->isHiddenLine(true);
    if (tag) {
        header->setUpTitle(tag->tagName, tag->subTitle, tag->placeholder);
        // Type 4 opens the calendar instead of unfolding, so its arrow points right and does not
        // depend on isSelected.
        if (tag->type == 4)
            header->setArrowStyle(ECCustomerFiliterHeaderView::RightArrow);
        else
            header->setArrowStyle(tag->isSelected ? ECCustomerFiliterHeaderView::UpArrow : ECCustomerFiliterHeaderView::DownArrow);
    }
    QPointer<ECCustomerFilterSubControllerNew> self(this);
    header->onClickTapActionBlock = [self, tag, section] {
        if (self)
            self->onClickHeaderViewWithModel(tag, section);
    };
    return header;
}

QWidget *ECCustomerFilterSubControllerNew::tableViewViewForFooterInSection(QNTableView *, int)
{
    return new QWidget;
}

// Watches the whole application's mouse events while the page is out and turns a drag to the right
// into backAction(). Everything else goes on to the base.
bool ECCustomerFilterSubControllerNew::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (m_isShow && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        // Events of widgets outside this page pass through untouched.
        if (widget == this || isAncestorOf(widget)) {
            // Global positions are used because press and release can reach different widgets,
            // each with its own coordinates.
            const QPoint at = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
            if (type == QEvent::MouseButtonPress) {
                m_pressAt = at;
            } else if (at != m_pressAt) {
                const QPoint delta = at - m_pressAt;
                m_pressAt = at; // a release passed on to the parents counts once
                // The drag must be long enough and more sideways than up or down: 100 right and 40
                // down can count, 100 right and 120 down cannot. A drag to the left has a negative
                // x and fails the first test.
                if (delta.x() >= CFS::kSwipeDistance && std::abs(delta.y()) < delta.x()) {
                    backAction();
                    // The release that closes the page is kept from the widget under the mouse.
                    return true;
                }
            }
        }
    }
    return QNBaseGeneralTableController::eventFilter(watched, event);
}

#include "moc_ECCustomerFilterSubControllerNew.cpp"
