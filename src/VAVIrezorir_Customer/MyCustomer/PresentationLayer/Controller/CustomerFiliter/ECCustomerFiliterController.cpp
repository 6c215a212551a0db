/*
 * Shows the customer filter page over the window, one table section per condition record. Chips,
 * headers, number fields, the calendar and the sub-pages all change the shared records in place
 * and write the matching keys into the view model's query. show() keeps a copy of records and
 * query; closing puts the copy back, while either bottom button hands the query out by block and
 * signal and keeps the changes. The calendar and the two sub-pages are made on first use and
 * report back through blocks. Cells and headers hold no state of their own, so a reload redraws
 * everything from the records.
 */
#include "ECCustomerFiliterController.h"

#include "ECCustomerFilterSubControllerNew.h"
#include "ECCustomerPublicViewModel.h"
#include "ECCustomerFiliterBottomView.h"
#include "ECCustomerFiliterCell.h"
#include "ECCustomerFiliterHeaderView.h"
#include "ECCustomerFiliterInputCell.h"
#include "ECCustomerFiliterStyle.h"
#include "ECCustomerFiliterSubController.h"
#include "PZIphoneAdaptation.h"
#include "QNCalendarController.h"
#include "QNClock.h"
#include "QNImageAsset.h"
#include "QNTableView.h"
#include "UIAlertController_PZ.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>

#include <optional>

namespace CFS = ECCustomerFiliterStyle;
using Condition = ECCustomerFiliterListConditionModel;

namespace {
// Shared by every filter page, as a tap reaches only one of them at a time.
std::optional<qint64> g_customerFiliterLastHeaderTap;
// Kept apart from the header's time because one header tap can pass both guards in a row: with a
// single time the second check would refuse the sub-page the first had just allowed.
std::optional<qint64> g_customerFiliterLastSubOpening;

// Whether a guarded tap may go through now; a tap that does restarts the guard.
bool customerFiliterGuardPasses(std::optional<qint64> &last)
{
    const qint64 now = QNClock::nowMs();
    // The last test lets a tap through when the clock was set back: with a last tap at 10000 and
    // now 9000 the difference is negative and would otherwise block until the clock caught up. A
    // refused tap does not restart the guard.
    if (last && now - *last < ECCustomerFiliterController::TapGuardMs && now >= *last)
        return false;
    last = now;
    return true;
}

bool customerFiliterSeparatorShown(qint64 section)
{
    return (section >= 2 && section <= 5) || section == 12;
}
} // namespace

ECCustomerFiliterController::ECCustomerFiliterController(QWidget *parent) : QNBaseGeneralTableController(1, parent) {}

ECCustomerFiliterController::~ECCustomerFiliterController() = default;

ECCustomerFiliterViewModel *ECCustomerFiliterController::viewModel()
{
    // Made on first use, so a query can be set before the view is loaded.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECCustomerFiliterViewModel>(this);
    return m_viewModel.get();
}

void ECCustomerFiliterController::setQueryParameterDic(const QVariantMap &query)
{
    viewModel()->setQueryParameterDic(query);
}

void ECCustomerFiliterController::resetConditions()
{
    viewModel()->resetQueryParams();
    // A loaded page reads fresh records and redraws. One not loaded yet only drops its records, as
    // viewDidLoad() requests them anyway.
    if (isViewLoaded())
        requestData();
    else
        viewModel()->setConditions({});
}

QVariantMap ECCustomerFiliterController::queryParameterDic() const
{
    // The cast is needed because the view model may have to be created by this read.
    return const_cast<ECCustomerFiliterController *>(this)->viewModel()->queryParameterDic();
}

QWidget *ECCustomerFiliterController::statusBarView()
{
    if (!m_statusBarView) {
        m_statusBarView = new QWidget(this);
        CFS::setBackground(m_statusBarView, CFS::white());
        auto *title = new QLabel(QStringLiteral("筛选客户"), m_statusBarView);
        title->setObjectName(QStringLiteral("titleLabel"));
        title->setAlignment(Qt::AlignCenter);
        title->setFont(CFS::systemFont(18, true));
        CFS::setTextColor(title, CFS::hex(CFS::kTitleHex));
        // The label covers the whole width of the bar, so it must not take presses meant for the
        // close button.
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The bar's member is already set here, so the button's request for its parent gets this
        // bar back.
        closeButton();
    }
    return m_statusBarView;
}

QPushButton *ECCustomerFiliterController::closeButton()
{
    if (!m_closeButton) {
        m_closeButton = new QPushButton(statusBarView());
        m_closeButton->setFlat(true);
        m_closeButton->setFocusPolicy(Qt::NoFocus);
        m_closeButton->setAccessibleName(QStringLiteral("关闭"));
        m_closeButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ECNRGoods_Fitter_close")))));
        m_closeButton->setIconSize(QSize(24, 24));
        connect(m_closeButton, &QPushButton::clicked, this, &ECCustomerFiliterController::dismissFromFiliter);
    }
    return m_closeButton;
}

ECCustomerFiliterBottomView *ECCustomerFiliterController::bottomView()
{
    if (!m_bottomView) {
        m_bottomView = ECCustomerFiliterBottomView::xibView();
        m_bottomView->setParent(this);
        m_bottomView->setRightTitle(QStringLiteral("筛选"));
        QPointer<ECCustomerFiliterController> self(this);
        m_bottomView->bottomViewBlock = [self](int tag) {
            if (self)
                self->bottomButtonAction(tag);
        };
    }
    return m_bottomView;
}

QNCalendarController *ECCustomerFiliterController::calendarController()
{
    if (!m_calendarController) {
        auto *calendar = new QNCalendarController(this);
        calendar->setIsDirectBack(true);
        // Placed just beyond the right edge, narrower than the page by the strip that stays
        // uncovered.
        calendar->setGeometry(width(), 0, qMax(0, width() - CFS::kStripWidth), height());
        QPointer<ECCustomerFiliterController> self(this);
        calendar->setSelectedCalendarItemBlock(
            [self](const QString &text, qint64 start, qint64 end, qint64 section, qint64 itemIndex) {
                if (self)
                    self->clickCalendar(text, start, end, section, itemIndex);
            });
        calendar->loadViewIfNeeded();
        calendar->QWidget::show();
        calendar->raise();
        m_calendarController = calendar;
    }
    return m_calendarController;
}

ECCustomerFiliterSubController *ECCustomerFiliterController::subFiliterViewController()
{
    if (!m_subFiliterViewController) {
        auto *sub = new ECCustomerFiliterSubController(this);
        sub->setGeometry(rect());
        QPointer<ECCustomerFiliterController> self(this);
        sub->selectedSubItemBlock = [self](const ECCustomerFiliterConditionPtr &model, qint64 section, qint64 itemIndex,
                                           const QVariantList &ids) {
            if (self)
                self->subFiliterSelectedItem(model, section, itemIndex, ids);
        };
        // Loaded but hidden: the sub-page appears only through showWithItemModel(), called from
        // gotoSubFiliterVCWithModel().
        sub->loadViewIfNeeded();
        sub->hide();
        m_subFiliterViewController = sub;
    }
    return m_subFiliterViewController;
}

ECCustomerFilterSubControllerNew *ECCustomerFiliterController::newSubFiliterViewController()
{
    if (!m_newSubFiliterViewController) {
        auto *sub = new ECCustomerFilterSubControllerNew(this);
        sub->setGeometry(rect());
        QPointer<ECCustomerFiliterController> self(this);
        sub->selectedSubItemBlock = [self](const ECCustomerFiliterConditionPtr &model, qint64 section, qint64 itemIndex,
                                           const QVariantList &ids) {
            if (self)
                self->subFiliterSelectedItem(model, section, itemIndex, ids);
        };
        sub->loadViewIfNeeded();
        sub->hide();
        m_newSubFiliterViewController = sub;
    }
    return m_newSubFiliterViewController;
}

ECCustomerFiliterSubController *ECCustomerFiliterController::existingSubFiliterViewController() const
{
    // Null until the sub-page was first needed; unlike subFiliterViewController() this never
    // creates it.
    return m_subFiliterViewController;
}

ECCustomerFilterSubControllerNew *ECCustomerFiliterController::existingNewSubFiliterViewController() const
{
    return m_newSubFiliterViewController;
}

void ECCustomerFiliterController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    hideRefreshHeader();
    CFS::setBackground(this, CFS::white());
    CFS::setBackground(tableView()->viewport(), CFS::white());
    // White on white hides the table's own separators; the cells show or hide their own lines
    // instead.
    tableView()->setSeparatorColor(CFS::white());
    statusBarView()->show();
    bottomView()->show();
    layoutPage();
    requestData();
}

void ECCustomerFiliterController::addSubTableview()
{
    QNBaseGeneralTableController::addSubTableview();
    layoutPage();
}

void ECCustomerFiliterController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutPage();
    if (m_subFiliterViewController)
        m_subFiliterViewController->setGeometry(rect());
    if (m_newSubFiliterViewController)
        m_newSubFiliterViewController->setGeometry(rect());
    if (m_calendarController && !m_calendarController->isVisible())
        m_calendarController->setGeometry(width(), 0, qMax(0, width() - CFS::kStripWidth), height());
}

void ECCustomerFiliterController::layoutPage()
{
    // A resize can come before the view is loaded. Going on would create the bars and the table
    // too early.
    if (!isViewLoaded() && !m_statusBarView)
        return;
    const int w = width();
    const int h = height();
    const int top = CFS::statusBarHeight();
    const bool notched = PZIphoneAdaptation::isIPhoneX();
    const int bar = CFS::kBottomBarHeight + CFS::bottomInset();
    statusBarView()->setGeometry(0, 0, w, top + CFS::kNavBarHeight);
    if (auto *title = m_statusBarView->findChild<QLabel *>(QStringLiteral("titleLabel")))
        title->setGeometry(0, top, w, CFS::kNavBarHeight);
    closeButton()->setGeometry(CFS::kCloseButtonX, top, CFS::kNavBarHeight, CFS::kNavBarHeight);
    const int tableTop = notched ? CFS::kTableTopNotched : CFS::kTableTop;
    // The height stops at 0 when the page is lower than its bars.
    tableView()->setGeometry(0, tableTop, w, qMax(0, h - bar - tableTop));
    bottomView()->setGeometry(0, h - bar, w, bar);
    statusBarView()->raise();
}

void ECCustomerFiliterController::requestData()
{
    QPointer<ECCustomerFiliterController> self(this);
    // The answer only redraws the table. A failure is silent and leaves the records already shown.
    viewModel()->queryCustomerConditionInfoSuccessBlock(
        [self](const ECCustomerFiliterConditions &) {
            if (self)
                self->tableView()->reloadData();
        },
        [](const QString &) {});
    // The records are read at once: the table shows them without waiting for the answer.
    tableView()->reloadData();
}

void ECCustomerFiliterController::show()
{
    if (m_shown)
        return;
    QWidget *window = UIAlertController_PZ::window();
    if (!window)
        return;
    // The owner is remembered so that finish() can give the page back to it.
    if (parentWidget() != window) {
        m_owner = parentWidget();
        // Shown, the page is the window's child: it goes with the page that made it all the same.
        if (m_owner)
            connect(m_owner, &QObject::destroyed, this, &QObject::deleteLater, Qt::UniqueConnection);
    }
    // Changing the parent hides a widget in Qt, so the page has to be shown again below.
    setParent(window);
    setGeometry(window->rect());
    m_shown = true;
    QWidget::show();
    raise();
    // Must come before the copies: loading runs requestData(), which reads the records. The copy
    // has to be deep because taps change the shared records in place, which would change a shallow
    // copy too.
    loadViewIfNeeded();
    layoutPage();
    // Put back if the page is left without a hand-back.
    m_openedConditions = ECCustomerFiliterListConditionModel::deepCopy(viewModel()->conditions());
    m_openedQuery = viewModel()->queryParameterDic();
    tableView()->reloadData();
}

void ECCustomerFiliterController::dismissFromFiliter()
{
    if (!m_shown)
        return;
    finish(false);
}

void ECCustomerFiliterController::finish(bool committed)
{
    // Cleared first, so a customer status that arrives after closing no longer opens a tag page.
    m_shown = false;
    if (!committed) {
        // Closed without "筛选" or "重置": the choices of this opening go, as the list's query
        // never saw them.
        viewModel()->setConditions(m_openedConditions);
        viewModel()->setQueryParameterDic(m_openedQuery);
        tableView()->reloadData();
    }
    m_openedConditions.clear();
    // The members are tested directly, so closing the page does not create a sub-page just to
    // dismiss it.
    if (m_subFiliterViewController && m_subFiliterViewController->isShow())
        m_subFiliterViewController->subDismiss();
    if (m_newSubFiliterViewController && m_newSubFiliterViewController->isShow())
        m_newSubFiliterViewController->backAction();
    hide();
    setParent(m_owner);
}

void ECCustomerFiliterController::onClickCollectionViewItemWithModel(const ECCustomerFiliterConditionPtr &model, qint64 section,
                                                                     qint64 itemIndex)
{
    // The index comes from a cell and is checked against the record's current options.
    if (!model || itemIndex < 0 || itemIndex >= model->subInfo.size())
        return;
    ECCustomerFiliterViewModel *vm = viewModel();
    const ECCustomerFiliterConditionPtr option = model->subInfo.at(itemIndex);
    if (option->hasSub) {
        // The sub-page opens only when the option is being marked. The mark set below is
        // provisional: subFiliterSelectedItem() later sets it by whether anything was chosen
        // there.
        if (!option->isSelected)
            gotoSubFiliterVCWithModel(option, section, itemIndex);
        option->isSelected = !option->isSelected;
        vm->customerIdentityList(option, model->fieldFlag);
        // Removes the option's own keys from the query; a choice made on its sub-page writes them
        // again.
        if (!option->isSelected || !model->isSelected)
            vm->clearUnSelectedWithFieldFlag(option->fieldFlag);
    } else {
        option->isSelected = !option->isSelected;
        vm->customerIdentityList(option, model->fieldFlag);
        // This condition takes several options under one key, so the ids of all marked options are
        // written anew on each tap. With the first and third marked, the list holds those two ids;
        // with none marked it is empty.
        if (model->fieldFlag == 4) {
            QVariantList ids;
            for (const ECCustomerFiliterConditionPtr &each : std::as_const(model->subInfo)) {
                if (each->isSelected)
                    ids << each->itemId;
            }
            vm->writeQueryParams(model, ids, false, model->fieldFlag);
        } else if (option->isSelected) {
            // Elsewhere each option has its own key: marking writes 1, unmarking takes the key
            // away.
            vm->writeQueryParams(option, QVariantList{1}, false, model->fieldFlag);
        } else {
            vm->writeQueryParams(option, std::nullopt, true, model->fieldFlag);
        }
    }
    // There is no cell when the view is not loaded or the table has none for the section; the
    // record already holds the mark, and a cell made later shows it.
    if (ECCustomerFiliterCell *cell = conditionCell(int(section)))
        cell->reloadItem(itemIndex);
}

void ECCustomerFiliterController::onClickHeaderViewWithModel(const ECCustomerFiliterConditionPtr &model, qint64 section)
{
    if (!model || !customerFiliterGuardPasses(g_customerFiliterLastHeaderTap))
        return;
    // Comes after the guard, so a tap on this header still delays the next header tap.
    if (model->fieldFlag == 14)
        return;
    switch (model->type) {
    case Condition::DateRangeType:
        calendarController()->raise();
        // The records hold milliseconds and the calendar takes seconds: 1700000000000 becomes
        // 1700000000. clickCalendar() multiplies back.
        calendarController()->showWithPrevSection(section, 0, model->start / 1000, model->end / 1000);
        break;
    case Condition::RangeInputType:
        // The mark of such a condition means unfolded. For a foldable one it decides between one
        // row and none, hence the full reload.
        model->isSelected = !model->isSelected;
        tableView()->reloadData();
        break;
    case Condition::OwnSubPageType:
        // A header has no chip, so index 0 is passed and the condition itself is the model.
        gotoSubFiliterVCWithModel(model, section, 0);
        break;
    default:
        break;
    }
}

void ECCustomerFiliterController::askUpgradeType(std::function<void(qint64 status)> answer)
{
    // The shared status cache asks the server only while it holds no status.
    QPointer<ECCustomerFiliterController> self(this);
    ECCustomerPublicViewModel::sharedECCustomerPublicViewModel().requestCustomerUpgradeType([self, answer](qint64 status) {
        if (self && answer)
            answer(status);
    });
}

void ECCustomerFiliterController::gotoSubFiliterVCWithModel(const ECCustomerFiliterConditionPtr &model, qint64 section, qint64 itemIndex)
{
    if (!model || !customerFiliterGuardPasses(g_customerFiliterLastSubOpening))
        return;
    // Which tag page opens depends on the customer's status, which may still have to be fetched,
    // so the opening happens in the answer.
    if (model->fieldFlag == 6) {
        QPointer<ECCustomerFiliterController> self(this);
        askUpgradeType([self, model, section, itemIndex](qint64 status) {
            // The page may have been closed while the status was on its way; a hidden page must
            // not open a sub-page.
            if (!self || !self->m_shown)
                return;
            if (status == ECCustomerPublicViewModel::StatusTagSystem2)
                self->newSubFiliterViewController()->showWithItemModel(model, section, itemIndex, false,
                                                                        ECCustomerFiliterViewModel::CustomerTagsSearch);
            else
                self->subFiliterViewController()->showWithItemModel(model, section, itemIndex, false,
                                                                     ECCustomerFiliterViewModel::CustomerTagsSearch);
        });
        return;
    }
    // The member option's sub-page lists membership levels; conditions not singled out here go to
    // the general call at the end.
    if (model->fieldFlag == 502) {
        subFiliterViewController()->showWithItemModel(model, section, itemIndex, false, ECCustomerFiliterViewModel::MembershipLevelsSearch);
        return;
    }
    subFiliterViewController()->showWithItemModel(model, section, itemIndex, true, 0);
}

qint64 ECCustomerFiliterController::selterTagCount(const QVariantList &itemIds)
{
    // Counts distinct tags, not chosen values. Two maps with tagId 5 and one with tagId 8 give 2.
    // A plain id is stored as text too, so 5 and a map with tagId 5 count once; entries of neither
    // form are skipped.
    QSet<QString> tags;
    for (const QVariant &id : itemIds) {
        if (id.typeId() == QMetaType::QVariantMap) {
            const QVariantMap map = id.toMap();
            if (map.contains(QStringLiteral("tagId")))
                tags.insert(map.value(QStringLiteral("tagId")).toString());
        } else {
            bool ok = false;
            const qint64 value = id.toLongLong(&ok);
            if (ok)
                tags.insert(QString::number(value));
        }
    }
    return tags.size();
}

void ECCustomerFiliterController::subFiliterSelectedItem(const ECCustomerFiliterConditionPtr &model, qint64 section, qint64 itemIndex,
                                                         const QVariantList &itemIds)
{
    if (!model)
        return;
    const ECCustomerFiliterConditionPtr condition = viewModel()->conditionAt(section);
    // The tag condition shows its choice as a count in the header; the others show it as the mark
    // on a chip.
    if (section == TagSection) {
        if (ECCustomerFiliterHeaderView *header = headerView(int(section))) {
            if (itemIds.isEmpty())
                header->setPlaceholder(QStringLiteral("请选择"));
            else
                header->setSubTitle(QStringLiteral("已选%1项").arg(selterTagCount(itemIds)));
        }
    } else {
        // Overrides the mark set by the tap that opened the sub-page, so coming back with nothing
        // chosen unmarks the chip.
        model->isSelected = !itemIds.isEmpty();
        // The option's identity code follows its mark, as a chip tap keeps it.
        if (condition)
            viewModel()->customerIdentityList(model, condition->fieldFlag);
        if (ECCustomerFiliterCell *cell = conditionCell(int(section)))
            cell->reloadItem(itemIndex);
    }
    // Written at once, so a "筛选" tapped right after the drawer closes hands the choice back.
    // An option left with nothing chosen writes nothing: its keys go (the member option would
    // otherwise still ask for members).
    ECCustomerFiliterViewModel *vm = viewModel();
    // The tag condition is excepted: with nothing chosen it goes to the other branch and passes on
    // an empty list.
    if (itemIds.isEmpty() && section != TagSection)
        vm->writeQueryParams(model, std::nullopt, true, model->fieldFlag);
    else
        vm->writeQueryParams(model, itemIds, false, model->fieldFlag);
    if (section != TagSection)
        return;
    // The tag page was chosen by the status, which is cached by now: the answer comes at once.
    QPointer<ECCustomerFiliterController> self(this);
    askUpgradeType([self, itemIds](qint64 status) {
        // Under this status the tags are written a second time, as an attribute list, after the
        // plain write above.
        if (self && status == ECCustomerPublicViewModel::StatusTagSystem2)
            self->viewModel()->writeQueryParamsAttrList(itemIds, 6);
    });
}

void ECCustomerFiliterController::clickCalendar(const QString &dateText, qint64 startTimeStamp, qint64 endTimeStamp, qint64 section, qint64)
{
    const ECCustomerFiliterConditionPtr condition = viewModel()->conditionAt(section);
    // The section was given to the calendar when it opened; if no record stands there any more,
    // the dates are dropped.
    if (!condition)
        return;
    condition->subTitle = dateText;
    // The calendar answers in seconds: 1700000000 is stored as 1700000000000, the unit the header
    // tap divides down again.
    condition->start = startTimeStamp * 1000;
    condition->end = endTimeStamp * 1000;
    // Without a header on hand nothing is lost: the text is in the record, and fillHeader() reads
    // it when the header is next built.
    if (ECCustomerFiliterHeaderView *header = headerView(int(section)))
        fillHeader(header, int(section));
    viewModel()->writeQueryParams(condition, std::nullopt, false, condition->fieldFlag);
}

void ECCustomerFiliterController::bottomButtonAction(int tag)
{
    // Reset does not stop here: it clears the query, reads the records anew, and then goes on to
    // hand out the cleared query and close the page like the other button.
    if (tag == ECCustomerFiliterBottomView::LeftTag) {
        viewModel()->resetQueryParams();
        requestData();
    }
    // Taken as a copy, so the block and the signal carry the same query even if the receiver of
    // the first changes the page.
    const QVariantMap query = viewModel()->queryParameterDic();
    if (onClickBackActionBlock)
        onClickBackActionBlock(query, true);
    emit queryParameterDicConfirmed(query);
    // Passing true drops the copy made at opening and keeps the new choices.
    finish(true);
}

ECCustomerFiliterHeaderView *ECCustomerFiliterController::headerView(int section) const
{
    // Asking the table before the view is loaded is avoided; callers treat null as nothing to
    // redraw.
    if (!isViewLoaded())
        return nullptr;
    return qobject_cast<ECCustomerFiliterHeaderView *>(const_cast<ECCustomerFiliterController *>(this)->tableView()->headerViewForSection(section));
}

ECCustomerFiliterCell *ECCustomerFiliterController::conditionCell(int section) const
{
    if (!isViewLoaded())
        return nullptr;
    // The cast gives null for a range section, whose row is an input cell; inputCell() is the
    // counterpart.
    return qobject_cast<ECCustomerFiliterCell *>(const_cast<ECCustomerFiliterController *>(this)->tableView()->cellForRowAtIndexPath({section, 0}));
}

ECCustomerFiliterInputCell *ECCustomerFiliterController::inputCell(int section) const
{
    if (!isViewLoaded())
        return nullptr;
    return qobject_cast<ECCustomerFiliterInputCell *>(const_cast<ECCustomerFiliterController *>(this)->tableView()->cellForRowAtIndexPath({section, 0}));
}

int ECCustomerFiliterController::numberOfSectionsInTableView(QNTableView *)
{
    return int(viewModel()->dataList().size());
}

int ECCustomerFiliterController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    const ECCustomerFiliterConditionPtr condition = viewModel()->conditionAt(section);
    if (!condition)
        return 0;
    // Tested first: a foldable condition has its row only while unfolded, whatever its field.
    if (condition->style == Condition::FoldableStyle)
        return condition->isSelected ? 1 : 0;
    // These two conditions consist of a header alone; the row height below is 0 for them as well.
    if (condition->fieldFlag == 1 || condition->fieldFlag == 2)
        return 0;
    return 1;
}

QNTableViewCell *ECCustomerFiliterController::tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    const ECCustomerFiliterConditionPtr condition = viewModel()->conditionAt(indexPath.section);
    QPointer<ECCustomerFiliterController> self(this);
    if (condition && condition->type == Condition::RangeInputType) {
        auto *cell = QNBaseTableViewCell::cellFromTableView<ECCustomerFiliterInputCell>(tableView);
        cell->setLimited(0);
        cell->setBaseModel(condition);
        // Set on every use, since a reused cell still carries the block of its former section. The
        // block holds the record itself, not the section number.
        cell->textFieldDidEndEditingBlock = [self, condition](const QString &lower, const QString &upper) {
            if (!self)
                return;
            condition->leftText = lower;
            condition->rightText = upper;
            // Text that is no whole number becomes 0: "12" gives 12 and an empty field gives 0.
            // The texts are kept beside the numbers, so the field can still be shown empty.
            condition->start = lower.toLongLong();
            condition->end = upper.toLongLong();
            self->viewModel()->writeQueryParams(condition);
        };
        return cell;
    }
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECCustomerFiliterCell>(tableView);
    cell->setKItemColumn(CFS::kChipsPerLine);
    cell->setSection(indexPath.section);
    cell->setBaseModel(condition);
    cell->isHiddenLine(!customerFiliterSeparatorShown(indexPath.section));
    // The cell passes its own section and record back, so nothing of this row has to be captured.
    cell->onClickCollectionViewItemActionBlock = [self](const ECCustomerFiliterConditionPtr &model, qint64 section, qint64 itemIndex) {
        if (self)
            self->onClickCollectionViewItemWithModel(model, section, itemIndex);
    };
    return cell;
}

double ECCustomerFiliterController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const ECCustomerFiliterConditionPtr condition = viewModel()->conditionAt(indexPath.section);
    if (!condition)
        return 0;
    if (condition->type == Condition::RangeInputType)
        return CFS::kRangeRowHeight;
    if (condition->fieldFlag == 1 || condition->fieldFlag == 2)
        return 0;
    // Kept in the record: a condition's options never change once read.
    if (condition->cellHeight < 0) {
        const qsizetype count = condition->subInfo.size();
        // Rounds up to full lines: at 3 chips a line, 7 options would take (7 + 2) / 3 = 3 lines,
        // and no options take 0.
        const qsizetype lines = (count + CFS::kChipsPerLine - 1) / CFS::kChipsPerLine;
        double height = double(CFS::kChipLine * lines + 10);
        // Sections 2 to 5, which show a separator line, get 10 more below the chips.
        if (indexPath.section >= 2 && indexPath.section <= 5)
            height += 10;
        condition->cellHeight = height;
    }
    return condition->cellHeight;
}

double ECCustomerFiliterController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    return section == TagSection ? CFS::kTagHeaderHeight : CFS::kHeaderHeight;
}

double ECCustomerFiliterController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return CFS::kFooterHeight;
}

QWidget *ECCustomerFiliterController::tableViewViewForHeaderInSection(QNTableView *tableView, int section)
{
    const QString identifier = QString::fromLatin1(ECCustomerFiliterHeaderView::ReuseIdentifier);
    auto *header = qobject_cast<ECCustomerFiliterHeaderView *>(tableView->dequeueReusableHeaderFooterViewWithIdentifier(identifier));
    if (!header) {
        header = new ECCustomerFiliterHeaderView;
        // Without the identifier the dequeue above could not find this header again, and each use
        // would build another.
        QNTableView::setHeaderFooterReuseIdentifier(header, identifier);
    }
    fillHeader(header, section);
    header->isHiddenUpLine(section != 13);
    header->isHiddenLine(true);
    const ECCustomerFiliterConditionPtr condition = viewModel()->conditionAt(section);
    QPointer<ECCustomerFiliterController> self(this);
    // Replaced on each use, or a reused header would act on its former section. It captures the
    // record, so the table must be reloaded whenever the records are exchanged, as requestData()
    // and finish() do.
    header->onClickTapActionBlock = [self, condition, section] {
        if (self)
            self->onClickHeaderViewWithModel(condition, section);
    };
    return header;
}

QWidget *ECCustomerFiliterController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return new QWidget;
}

void ECCustomerFiliterController::fillHeader(ECCustomerFiliterHeaderView *header, int section)
{
    const ECCustomerFiliterConditionPtr condition = viewModel()->conditionAt(section);
    if (!condition)
        return;
    header->setUpTitle(condition->title, condition->subTitle, condition->placeholder);
    // Stays like this for a condition whose style is neither of the two below, which also clears
    // the arrow of a reused header.
    quint64 arrow = ECCustomerFiliterHeaderView::NoArrow;
    if (condition->style == Condition::RightArrowStyle)
        arrow = ECCustomerFiliterHeaderView::RightArrow;
    else if (condition->style == Condition::FoldableStyle)
        arrow = condition->isSelected ? ECCustomerFiliterHeaderView::UpArrow : ECCustomerFiliterHeaderView::DownArrow;
    header->setArrowStyle(arrow);
}

#include "moc_ECCustomerFiliterController.cpp"
