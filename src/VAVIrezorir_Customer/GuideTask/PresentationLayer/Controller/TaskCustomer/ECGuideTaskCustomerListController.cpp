/*
 * Lists the customers of one task in one status and carries out return visits to them. Rows come
 * from the view model by row number, and the cells report their buttons through operationCallback.
 * returnVisit asks for the contact methods, offers them in a sheet and passes the chosen title to
 * revisitWithTitle, which places a call or switches to another main tab. The related-tasks card
 * can lead back into returnVisit. Callbacks hold the controller weakly and stop if it is gone.
 */
#include "ECGuideTaskCustomerListController.h"

#include "ECGuideTaskCustomerListCell.h"
#include "ECGuideTaskCustomerListPopController.h"
#include "ECMyCustomerDetailViewController.h"
#include "QNCallManagerVC.h"
#include "QNCommonTool.h"
#include "QNFilterViewController.h"
#include "QNSVP.h"
#include "QNTabBarViewController.h"

#include <QRegularExpression>

namespace {
const QString gtcNoPhoneMessage = QStringLiteral("该客户暂未绑定手机号");
// Positions in the main tab bar, counted from 0: revisitWithTitle picks the third tab for a guide
// and the second for anyone else.
constexpr int gtcCustomerServiceTabGuide = 2;
constexpr int gtcCustomerServiceTabOther = 1;
} // namespace

ECGuideTaskCustomerListController::ECGuideTaskCustomerListController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

ECGuideTaskCustomerListController::ECGuideTaskCustomerListController(quint64 status, const QString &cyclicQuestId,
                                                                     QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
    // viewModel() creates the model on this first call. The constructor without a status leaves
    // both values for the caller to set through viewModel().
    viewModel()->status = status;
    viewModel()->cyclicQuestId = cyclicQuestId;
}

ECGuideTaskCustomerListController *ECGuideTaskCustomerListController::initWithStatus(quint64 status,
                                                                                   const QString &cyclicQuestId)
{
    // The list has no parent yet; the caller has to place it.
    return new ECGuideTaskCustomerListController(status, cyclicQuestId);
}

ECGuideTaskCustomerListController::~ECGuideTaskCustomerListController()
{
    // returnVisit does not pass this controller to the sheet as a parent, so the sheet has to be
    // released here.
    if (m_sheet)
        m_sheet->deleteLater();
}

ECGuideTaskCustomerListViewModel *ECGuideTaskCustomerListController::viewModel()
{
    // Made at first use, since the constructor with a status needs it before the view loads. Code
    // in this class should go through viewModel() and not read the member, which may still be
    // null.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGuideTaskCustomerListViewModel>(this);
    return m_viewModel.get();
}

void ECGuideTaskCustomerListController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    tableView()->setSeparatorColor(Qt::transparent);
}

bool ECGuideTaskCustomerListController::isDialable(const QString &phone)
{
    // At least one character, and only digits, plus and hyphen: "+12-345" matches, while an empty
    // text, "12 34" and "12#" do not. Being static, the pattern is built once.
    static const QRegularExpression dialable(QStringLiteral("^[0-9+\\-]+$"));
    return dialable.match(phone).hasMatch();
}

int ECGuideTaskCustomerListController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECGuideTaskCustomerListController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                   const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECGuideTaskCustomerListCell>(table);
    cell->setBaseModel(viewModel()->rowAt(indexPath.row));
    return cell;
}

double ECGuideTaskCustomerListController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const ECGuideTaskCustomerRow row = viewModel()->rowAt(indexPath.row);
    // A row number without a record gives height 0, and a tap on it opens nothing.
    return row ? row->rowHeight() : 0;
}

void ECGuideTaskCustomerListController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const ECGuideTaskCustomerRow row = viewModel()->rowAt(indexPath.row);
    if (!row)
        return;
    ECMyCustomerDetailViewController::open(this, {.queryWid = row->customerWid, .store = m_store});
}

void ECGuideTaskCustomerListController::operationCallback(const QVariantMap &params)
{
    if (params.value(QStringLiteral("action")).toString() != QLatin1String("cellCallBack"))
        return;
    // value() yields an empty record when the entry is missing or holds another type, so the check
    // below covers both. Unknown operations fall through without effect.
    const auto record = params.value(QStringLiteral("listModel")).value<ECGuideTaskCustomerRow>();
    if (!record)
        return;
    const QString operation = params.value(QStringLiteral("operation")).toString();
    if (operation == QLatin1String("returnVisit"))
        returnVisit(record);
    else if (operation == QLatin1String("moreRelative"))
        openRelatedTasks(record);
}

void ECGuideTaskCustomerListController::returnVisit(const ECGuideTaskCustomerRow &record)
{
    showLoading();
    QPointer<ECGuideTaskCustomerListController> self(this);
    // The record is captured instead of its row number, which could mean another customer after a
    // reload.
    viewModel()->queryRevisitMethodsWithCompletion([self, record](const std::optional<QStringList> &titles) {
        if (!self)
            return;
        self->hideLoading();
        // No value and an empty list end alike: the loading sign goes and no sheet opens.
        if (!titles || titles->isEmpty())
            return;
        QVariantList data;
        for (const QString &title : *titles)
            data.append(title);
        // A sheet left from an earlier request is discarded first, so the controller holds one at
        // most.
        if (self->m_sheet)
            self->m_sheet->deleteLater();
        self->m_sheet = QNFilterViewController::filterViewControllerWithSlideDirection(
            1, 1, false, QNEdgeInsets{}, data, -1,
            [self, record](qint64, const QString &title) {
                // Picking "取消" only closes the sheet.
                if (self && title != QStringLiteral("取消"))
                    self->revisitWithTitle(record, title);
            },
            {});
        self->m_sheet->show();
    });
}

void ECGuideTaskCustomerListController::revisitWithTitle(const ECGuideTaskCustomerRow &record, const QString &title)
{
    QPointer<ECGuideTaskCustomerListController> self(this);
    if (title == ECGuideTaskCustomerRevisitTypeTel) {
        // Checked before the request, so a customer without a number gets the message and no call
        // action is sent.
        if (record->customerPhone.isEmpty()) {
            QNSVP::showSVPWithType(1, gtcNoPhoneMessage, 2, true, {});
            return;
        }
        showLoading();
        viewModel()->callActionWithCustomerWid(record->customerWid, [self, record](bool isSuccess) {
            if (!self)
                return;
            self->hideLoading();
            // The record is the server's; a number that is no plain number is never dialled.
            if (isSuccess && isDialable(record->customerPhone))
                QNCallManagerVC::call(record->customerPhone, self, {});
            emit self->revisitRecorded();
        });
    } else if (title == ECGuideTaskCustomerRevisitTypeMsg) {
        showLoading();
        // The role is copied when the request starts, so a store change during the wait does not
        // alter which tab is opened.
        viewModel()->sendMessageWithCustomerWid(record->customerWid, [self, guide = m_store.isGuide](bool isSuccess) {
            if (!self)
                return;
            self->hideLoading();
            if (!isSuccess)
                return;
            auto *tabBar = qobject_cast<QNTabBarViewController *>(QNCommonTool::rootViewController());
            const int index = guide ? gtcCustomerServiceTabGuide : gtcCustomerServiceTabOther;
            // The root may be something other than a tab bar, and it may have fewer tabs: a
            // guide's index 2 in a bar of two tabs fails 2 < 2, so the tab stays, but the signal
            // is still sent.
            if (tabBar && index < tabBar->viewControllers().size())
                tabBar->setSelectedIndex(index);
            emit self->revisitRecorded();
        });
    }
}

void ECGuideTaskCustomerListController::openRelatedTasks(const ECGuideTaskCustomerRow &record)
{
    QPointer<ECGuideTaskCustomerListController> self(this);
    // The card learns from canVisit() whether this customer can be visited, and its callback
    // starts the same return visit as the row's own button, with the same record.
    auto *pop = ECGuideTaskCustomerListPopController::guideTaskCustomerListPopWithCustomerWid(
        record->customerWid, record->canVisit(), [self, record] {
            if (self)
                self->returnVisit(record);
        });
    pop->show();
}

#include "moc_ECGuideTaskCustomerListController.cpp"
