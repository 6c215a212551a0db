/*
 * Drives one page from opening arguments to a result page, with a member-data form in between only
 * when it is needed. startLoading picks the entry: a bind, a card query or the result directly;
 * each asynchronous answer then chooses the next step. While the form is up, the view model holds
 * the groups and field values, and the table methods only translate section and row numbers into
 * it. A tap or finished input arrives at operationCallback, goes to the editor for the field's
 * kind, and comes back as a value written to the view model. Callbacks hold a QPointer to the page
 * and do nothing once it is gone.
 */
#include "ECOpenMembersAddDataController.h"

#include "ECAuthorizationManager.h"
#include "ECCustomerAddInfoViewController.h"
#include "ECMyCustomerDetailViewController.h"
#include "ECOpenMemberResultInfoCell.h"
#include "ECOpenMemberRouterModule.h"
#include "ECOpenMembersAddCustomFieldCell.h"
#include "ECOpenMembersAddDataCodeHeader.h"
#include "ECOpenMembersResultController.h"
#include "ECOpenMembersSectionFooterView.h"
#include "ECOpenMembersSectionHeaderView.h"
#include "ECOpenMemeberGroupHeaderCell.h"
#include "ECSelectTimerView.h"
#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "QNAlertView.h"
#include "QNClock.h"
#include "QNGeneralButtonsView.h"
#include "QNHandOffMap.h"
#include "QNImageAsset.h"
#include "QNModelMapper.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNSelectReceiveAddressController.h"
#include "QNSTAreaModel.h"
#include "QNString.h"
#include "QNSVP.h"
#include "UIBarButtonItem_Extension.h"
#include "UIView_Extension.h"
#include "WBPhotoPickerVC.h"


#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QPixmap>

#include <algorithm>

namespace {
// Class name of the page that a failed opening returns to; it is looked up by this text, so it has
// to follow any renaming of that class.
constexpr const char *kOmAddDataOpenMemberPage = "ECOpenMembersController";
constexpr double kOmAddDataResultDelay = 1.5;

void omAddDataToast(const QString &message, int type = 1)
{
    QNSVP::showSVPWithType(type, message, 2, true, {});
}

// Runs `work` once `page`'s stack is still: at once, or when its running transition ends.
void omAddDataWhenSettled(const QPointer<ECOpenMembersAddDataController> &page, std::function<void()> work)
{
    // A page that is gone or stands on no navigation stack gives no controller, and then the work
    // is dropped, not postponed.
    QNNavigationViewController *nav = page ? QNNavigationViewController::navigationControllerOf(page) : nullptr;
    if (!nav)
        return;
    if (!nav->isTransitionRunning() && !nav->viewTransitionInProgress()) {
        work();
        return;
    }
    // The connection handle is shared because the handler needs it to disconnect itself, yet it is
    // only assigned after the lambda has been built. Disconnecting makes the handler run once;
    // without that, each later transition would repeat the work. The handler calls this function
    // again instead of running the work directly, since another transition may already have begun,
    // and then it waits for that one too.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(nav, &QNNavigationViewController::transitionFinished, page.data(),
                                   [connection, page, work] {
                                       QObject::disconnect(*connection);
                                       if (page)
                                           omAddDataWhenSettled(page, work);
                                   });
}
} // namespace

ECOpenMembersAddDataController::ECOpenMembersAddDataController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
    setWindowTitle(QStringLiteral("开通会员"));
}

ECOpenMembersAddDataController::~ECOpenMembersAddDataController()
{
    if (m_photoPicker)
        m_photoPicker->deleteLater();
    // The region sheet lives on the window while it shows; it goes with the form.
    if (m_selectAddress)
        m_selectAddress->deleteLater();
}

ECOpenMembersAddDataController *ECOpenMembersAddDataController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECOpenMembersAddDataController>(from, args, animated);
}

// The first call creates the model, so setArgs can fill it before the view loads and later callers
// get the same instance.
ECOpenMembersAddDataViewModel *ECOpenMembersAddDataController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECOpenMembersAddDataViewModel>(this);
    return m_viewModel.get();
}

// Fills the model before viewDidLoad's queued start reads it. The store is kept twice: the model
// uses it for its own work, and m_store is handed on to the result page. Without a store in the
// arguments, both keep what they had.
void ECOpenMembersAddDataController::setArgs(const Args &args)
{
    if (args.store) {
        m_store = *args.store;
        viewModel()->store = *args.store;
    }
    ECOpenMembersAddDataViewModel *model = viewModel();
    model->membershipCardTemplateId = args.membershipCardTemplateId;
    model->customerWid = args.customerWid;
    model->phone = args.phone;
    model->sourceType = args.sourceType;
    model->payInfo = args.payInfo;
    model->bizLineType = args.bizLineType;
    // An empty map is not passed on, so the model's bind parameters stay unset instead of being
    // replaced by empty ones.
    if (!args.quickBindCardParams.isEmpty())
        model->setQuickBindCardDictionary(args.quickBindCardParams);
}

ECOpenMembersAddDataController::Args ECOpenMembersAddDataController::fromVariantMap(const QVariantMap &params,
                                                                                    QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("viewModel.membershipCardTemplateId", args.membershipCardTemplateId);
    map.take("viewModel.customerWid", args.customerWid);
    map.take("viewModel.phone", args.phone);
    map.take("viewModel.sourceType", args.sourceType);
    // Read only after the four takes above, because the list reports the keys taken so far; the
    // keys accepted below are appended to it.
    QStringList keys = map.taken();
    // Only the app's own pages hold a payment result as the record itself; parameters from
    // outside are JSON. The bind parameters are taken only together with such a result.
    const QString payKey = QStringLiteral("viewModel.payInfo");
    const QString bindKey = QStringLiteral("viewModel.quickBindCardParams");
    const QVariant pay = params.value(payKey);
    // Compares the exact stored type and does not ask whether the value could be converted. A map
    // or string under this key therefore fails the test, and the payment result, the business line
    // and the bind parameters all stay out of the arguments and out of the taken keys.
    if (pay.metaType() == QMetaType::fromType<ECSettlementPayResultModel>()) {
        args.payInfo = pay.value<ECSettlementPayResultModel>();
        keys << payKey;
        // The order's line goes with its result: the result page asks the payment status in it.
        const QString lineKey = QStringLiteral("viewModel.bizLineType");
        bool isNumber = false;
        const qint64 line = params.value(lineKey).toLongLong(&isNumber);
        if (isNumber) {
            args.bizLineType = line;
            keys << lineKey;
        }
        const QVariant bind = params.value(bindKey);
        // The bind parameters may come as a plain map or as the request record; the record is
        // turned into a map through JSON, so the rest of the page deals with one form only.
        // Another type is ignored and its key is not reported.
        if (bind.metaType() == QMetaType::fromType<QVariantMap>()) {
            args.quickBindCardParams = bind.toMap();
            keys << bindKey;
        } else if (bind.metaType() == QMetaType::fromType<ECOMQucikBindCardRequestModel>()) {
            args.quickBindCardParams = QNModelMapper::toJson(bind.value<ECOMQucikBindCardRequestModel>()).toVariantMap();
            keys << bindKey;
        }
    }
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = keys;
    return args;
}

QStringList ECOpenMembersAddDataController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

QPixmap ECOpenMembersAddDataController::noDataShowImage()
{
    return QPixmap();
}

void ECOpenMembersAddDataController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    table->setRowHeight(50);
    // The form's back button asks before the page is left; a swipe back would go round that
    // question.
    QNNavigationViewController::setInteractivePopDisabled(this, true);
    // Let the page settle on the stack before the first request.
    QPointer<ECOpenMembersAddDataController> self(this);
    // The queued call runs on a later pass of the event loop, and with the page as its context it
    // is discarded if the page is destroyed first.
    QMetaObject::invokeMethod(this, [self] {
        if (self)
            self->startLoading();
    }, Qt::QueuedConnection);
}

// Chooses between three starts. Activation skips the bind and always wants the form. A payment
// result that is present but not Succeeded goes straight to the result page, so nothing is bound
// for an unpaid order. A succeeded payment, or no payment result at all (an order that cost
// nothing), begins with the bind.
void ECOpenMembersAddDataController::startLoading()
{
    ECOpenMembersAddDataViewModel *model = viewModel();
    if (model->isActivation()) {
        queryCardInfo(true);
        return;
    }
    if (model->payInfo && model->payInfo->payResultStatus != ECSettlementPayResultModel::Succeeded) {
        gotoResult();
        return;
    }
    quickBind();
}

// Binds first and lets the answer decide whether member data is still wanted; that flag travels
// through queryCardInfo. The loading sign is taken down before the next step puts up its own, so
// each show has its matching hide.
void ECOpenMembersAddDataController::quickBind()
{
    showLoading();
    QPointer<ECOpenMembersAddDataController> self(this);
    viewModel()->requestQuickBindCardWithSuccessBlock(
        [self](bool needsData) {
            if (!self)
                return;
            self->hideLoading();
            self->queryCardInfo(needsData);
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            self->showBindFailure(message);
        });
}

// needsData steers both outcomes. When it is true, the form cannot be built without the card info,
// so a failed query is reported. When it is false, the bind has already succeeded and the query
// only adds details, so success and failure both lead to the result page.
void ECOpenMembersAddDataController::queryCardInfo(bool needsData)
{
    showLoading();
    QPointer<ECOpenMembersAddDataController> self(this);
    viewModel()->requestQueryCardInfoWithSuccessBlock(
        [self, needsData] {
            if (!self)
                return;
            self->hideLoading();
            if (needsData)
                self->buildForm();
            else
                self->gotoResult();
        },
        [self, needsData](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            if (needsData)
                self->showBindFailure(message);
            else
                self->gotoResult();
        });
}

// The back button and bottom bar are created on the first call only; a later call just lays out
// and reloads.
void ECOpenMembersAddDataController::buildForm()
{
    QPointer<ECOpenMembersAddDataController> self(this);
    if (!m_formShown) {
        QNNavigationViewController::setLeftBarButtonItem(
            this, UIBarButtonItem_Extension::itemWithImageName(QStringLiteral("qn_navigtionbar_backBlack"), QString(),
                                                               [self](QAbstractButton *) {
                                                                   if (self)
                                                                       self->askBeforeLeaving();
                                                               }));
        m_bottomView = QNGeneralButtonsView::buttonsViewWithFrame(QRect(0, 0, width(), 60), 0,
                                                                  ECOpenMembersAddDataViewModel::fetchBottomButtonDataSource());
        m_bottomView->setActionBlock([self](qint64, const QNGeneralButtonsModel &button) {
            if (!self)
                return;
            // Has to come before submit: clearing the focus delivers text still being typed, so
            // the check and the request see the latest value.
            self->endEditing();
            // These strings must match the operation types that fetchBottomButtonDataSource gives
            // its buttons; a button with another type does nothing here.
            if (button.operationType == QLatin1String("uncommit_data"))
                self->skip();
            else if (button.operationType == QLatin1String("commit_data"))
                self->submit();
        });
        m_bottomView->addSuperView(this);
        if (QWidget *background = m_bottomView->bgView())
            background->show();
        m_bottomView->show();
        // Set before layoutForm is called, which returns early while this is false, and only after
        // m_bottomView exists, which layoutForm dereferences.
        m_formShown = true;
    }
    layoutForm();
    tableView()->reloadData();
}

// Splits the page between the table and the bar at the bottom. With a height of 800 and a 94 high
// bar, the table gets 706 and the bar starts at y 706. On a page lower than the bar, qMax keeps
// the table's height at 0 instead of negative.
void ECOpenMembersAddDataController::layoutForm()
{
    if (!m_formShown)
        return;
    const int barHeight = PZIphoneAdaptation::isIPhoneX() ? 94 : 60;
    tableView()->setGeometry(0, 0, width(), qMax(0, height() - barHeight));
    if (QWidget *background = m_bottomView->bgView())
        background->setGeometry(0, height() - barHeight, width(), barHeight);
}

void ECOpenMembersAddDataController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    // Resizes can arrive before the form is built; layoutForm's own guard makes those calls
    // harmless to the absent bar.
    layoutForm();
}

void ECOpenMembersAddDataController::showBindFailure(const QString &message)
{
    // A message of blanks only counts as no message, so the alert does not appear with an
    // empty-looking title.
    const QString title = QNString::isEmpty(message) || message.trimmed().isEmpty() ? QStringLiteral("开卡失败") : message;
    QPointer<ECOpenMembersAddDataController> self(this);
    // The alert has a single button, so the answer's index is not looked at: closing it returns to
    // the opening page, with a type entry that tells that page why it is shown again.
    QNAlertView::ask(
        [self](int) {
            if (!self)
                return;
            const QVariantMap back{{QStringLiteral("type"), QStringLiteral("openCardErrorFromAddData")}};
            ECOpenMemberRouterModule::popToViewController(QString::fromLatin1(kOmAddDataOpenMemberPage), self, true, back);
        },
        title, QStringLiteral("即将返回开通会员，请重新操作"), QString(), {QStringLiteral("确定")});
}

void ECOpenMembersAddDataController::gotoResult()
{
    // Lets only the first call through. Nothing in this class clears the flag again, so repeated
    // answers cannot schedule a second result page during the delay or the push.
    if (m_leaving)
        return;
    m_leaving = true;
    showLoading();
    // The delay belongs to this page: a page closed in the meantime pushes nothing.
    QPointer<ECOpenMembersAddDataController> self(this);
    PZAnimationClock::after(kOmAddDataResultDelay, this, [self] {
        if (!self)
            return;
        // The loading sign covers the whole delay and goes before the push, which may have to wait
        // still longer for a running transition.
        self->hideLoading();
        // A push is dropped while the stack moves (the form's own push may still slide in).
        omAddDataWhenSettled(self, [self] {
            if (self)
                self->pushResult();
        });
    });
}

void ECOpenMembersAddDataController::pushResult()
{
    ECOpenMembersAddDataViewModel *model = viewModel();
    // Each row is wrapped in a QVariant and the list in another one, because the result page's
    // dataList is a single variant.
    QVariantList rows;
    for (const QNCommonCellModel &row : model->wrapperResultControllerKeyValueList())
        rows << QVariant::fromValue(row);
    ECOpenMembersResultController::Args result{.dataList = QVariant(rows),
                                               .quickBindCardParams = model->quickBindCardDictionary,
                                               .store = m_store};
    if (model->payInfo)
        result.payInfo = *model->payInfo;
    // 0 means no business line was handed over, so the result page's own default is left alone.
    if (model->bizLineType != 0)
        result.bizLineType = model->bizLineType;
    // Checked together with the pushed page below: without a stack or a new page, this page must
    // stay where it is, because removing it would leave no result to look at.
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    QWidget *pushed = ECOpenMembersResultController::open(this, result);
    if (!nav || !pushed)
        return;
    // Going back from the result page skips the form.
    QPointer<ECOpenMembersAddDataController> self(this);
    // The stack may only be rewritten after the push has finished, hence the second wait. With
    // pages [root, form, result] the list becomes [root, result], set without animation because
    // the result page is already on top.
    omAddDataWhenSettled(self, [self] {
        if (!self)
            return;
        // Looked up afresh, since the page may have left its stack while it waited; the pointer
        // from before the wait is not reused.
        QNNavigationViewController *settled = QNNavigationViewController::navigationControllerOf(self);
        if (!settled)
            return;
        QList<QWidget *> pages = settled->viewControllers();
        if (pages.removeAll(self.data()) > 0)
            settled->setViewControllers(pages, false);
    });
}

// Sends nothing to the server: the customer is left to add the data, and only the notice and the
// return to the root page happen here.
void ECOpenMembersAddDataController::skip()
{
    omAddDataToast(QStringLiteral("客户在C端页面自行补充"));
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popToRootViewControllerAnimated(true);
}

// The check comes before any request, and its message names what to correct. If the request fails,
// only the loading sign goes: the form and its values stay, so the user can submit again.
void ECOpenMembersAddDataController::submit()
{
    QString message;
    if (!viewModel()->detailCheckForCustomFields(&message)) {
        omAddDataToast(message);
        return;
    }
    showLoading();
    QPointer<ECOpenMembersAddDataController> self(this);
    viewModel()->requestSubmitDataToBindCardWithCompletionBlock([self](bool success) {
        if (!self)
            return;
        self->hideLoading();
        if (success)
            self->gotoResult();
    });
}

void ECOpenMembersAddDataController::askBeforeLeaving()
{
    QPointer<ECOpenMembersAddDataController> self(this);
    QNAlertView::ask(
        [self](int index) {
            // Index 1 is the confirm button; cancelling or any other answer keeps the form open.
            if (!self || index != 1)
                return;
            if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
                nav->popToRootViewControllerAnimated(true);
        },
        QStringLiteral("是否放弃补充资料"), QStringLiteral("客户可在会员中心补充资料后激活会员卡。"), QStringLiteral("取消"),
        {QStringLiteral("确定")});
}

// Table -------------------------------------------------------------------------------------

int ECOpenMembersAddDataController::numberOfSectionsInTableView(QNTableView *)
{
    // Section 0 holds the code header and the info rows; section n shows card group n - 1. The
    // methods below all rely on this offset of one.
    return viewModel()->numberOfSections();
}

int ECOpenMembersAddDataController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    return viewModel()->numberOfRowsInSection(section);
}

QNTableViewCell *ECOpenMembersAddDataController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                               const QNIndexPath &indexPath)
{
    ECOpenMembersAddDataViewModel *model = viewModel();
    const ECOpenMembersAddDataViewModel::RowPlace place = model->placeOf(indexPath);
    switch (place.kind) {
    case ECOpenMembersAddDataViewModel::RowKind::Info: {
        const QList<QNCommonCellModel> rows = model->keyValueList();
        // value() yields a default-made row when the entry is out of range, where at() would
        // assert.
        const auto row = std::make_shared<QNCommonCellModel>(rows.value(place.entry));
        auto *cell = qobject_cast<ECOpenMemberResultInfoCell *>(
            tableView->dequeueReusableCellWithIdentifier(QStringLiteral("ECOpenMemberResultInfoCell")));
        if (!cell)
            cell = new ECOpenMemberResultInfoCell;
        cell->setBaseModel(row);
        return cell;
    }
    case ECOpenMembersAddDataViewModel::RowKind::UnitHeader: {
        // A unit header keeps the title of its first filling, so every row gets a new one.
        const QString identifier = QStringLiteral("ECOpenMemeberGroupHeaderCell");
        if (QNTableViewCell *old = tableView->dequeueReusableCellWithIdentifier(identifier))
            old->deleteLater();
        auto *cell = new ECOpenMemeberGroupHeaderCell(QNTableViewCell::CellStyle::Default, identifier);
        cell->setTitleStr(model->cardGroupList.at(place.group).groupName);
        cell->setIndex(place.unit);
        // The group is captured as a number, because a reference into cardGroupList could dangle
        // once the list changes. The unit's index is given back by the cell from setIndex above,
        // and the reload after a removal renumbers the headers that remain.
        const int group = place.group;
        QPointer<ECOpenMembersAddDataController> self(this);
        cell->deleteGroupInfoBlock = [self, group](qint64 index) {
            if (self && self->viewModel()->removeUnit(group, index))
                self->tableView()->reloadData();
        };
        return cell;
    }
    case ECOpenMembersAddDataViewModel::RowKind::Field: {
        auto *cell = QNBaseTableViewCell::cellFromTableView<ECOpenMembersAddCustomFieldCell>(tableView);
        // The cell works on its own copy of the field, so setting it up cannot alter the model.
        // The title width and height found in the copy afterwards are written back through
        // storeMeasure, where the height answer can find them.
        const auto field = std::make_shared<ECOpenMemeberCardFieldsModel>(*model->fieldAt(indexPath));
        cell->setIndexPath(indexPath);
        cell->setFieldModel(field);
        model->storeMeasure(indexPath, field->cellTitleWidth, field->cellHeight);
        return cell;
    }
    case ECOpenMembersAddDataViewModel::RowKind::None:
        break;
    }
    // A position the model cannot place still gets an empty cell, so the table is never handed a
    // null one.
    return new QNBaseTableViewCell;
}

double ECOpenMembersAddDataController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    ECOpenMembersAddDataViewModel *model = viewModel();
    if (model->placeOf(indexPath).kind != ECOpenMembersAddDataViewModel::RowKind::Field)
        return 50;
    std::optional<ECOpenMemeberCardFieldsModel> field = model->fieldAt(indexPath);
    if (!field)
        return 50;
    // A height of 0 or less means not measured yet. The field is a copy, so the result must be
    // stored in the model; otherwise the row would be measured again at every question about its
    // height.
    if (field->cellHeight <= 0) {
        // Each row has its own name column: its name's fitting width plus 5 (set by measure).
        ECOpenMembersAddCustomFieldCell::measure(*field);
        model->storeMeasure(indexPath, field->cellTitleWidth, field->cellHeight);
    }
    return field->cellHeight;
}

// Must agree with the header views built below. A plain group has an 85 high title, or nothing
// when it has no fields; a repeatable group has only a gap of 10, because its titles are rows of
// their own. For example, a plain group with fields followed by a repeatable one without units
// gives 270, 85 and 0.
double ECOpenMembersAddDataController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    ECOpenMembersAddDataViewModel *model = viewModel();
    if (section == 0)
        return 270;
    const int group = section - 1;
    if (group >= model->cardGroupList.size())
        return 0;
    const ECOpenMemeberCardGroupListModel &g = model->cardGroupList.at(group);
    if (g.isRepeatable())
        return model->unitCount(group) > 0 ? 10 : 0;
    return g.fieldList.isEmpty() ? 0 : 85;
}

// Only a repeatable group that has units and can take one more gets the 50 high footer with the
// add button. When its limit is reached the footer shrinks to 0.001, and with no units it is 0.
double ECOpenMembersAddDataController::tableViewHeightForFooterInSection(QNTableView *, int section)
{
    ECOpenMembersAddDataViewModel *model = viewModel();
    const int group = section - 1;
    if (section == 0 || group >= model->cardGroupList.size() || !model->cardGroupList.at(group).isRepeatable())
        return 0.001;
    if (model->unitCount(group) == 0)
        return 0;
    return model->canAddUnit(group) ? 50 : 0.001;
}

QWidget *ECOpenMembersAddDataController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    ECOpenMembersAddDataViewModel *model = viewModel();
    if (section == 0) {
        auto *header = new ECOpenMembersAddDataCodeHeader;
        // Until the card info has been loaded there is no code address, and the header is given an
        // empty one.
        header->setQrcodeUrl(model->cardInfoModel ? model->cardInfoModel->qrcodeUrl : QString());
        return header;
    }
    const int group = section - 1;
    if (group >= model->cardGroupList.size())
        return nullptr;
    const ECOpenMemeberCardGroupListModel &g = model->cardGroupList.at(group);
    if (g.isRepeatable() || g.fieldList.isEmpty())
        return new QWidget;
    auto *header = new ECOpenMembersSectionHeaderView;
    header->setTitleStr(g.groupName);
    // Only the first group's title is marked this way; section 1 is group 0.
    header->setAddUserInfo(section == 1);
    return header;
}

QWidget *ECOpenMembersAddDataController::tableViewViewForFooterInSection(QNTableView *, int section)
{
    ECOpenMembersAddDataViewModel *model = viewModel();
    const int group = section - 1;
    if (section == 0 || !model->canAddUnit(group))
        return new QWidget;
    auto *footer = new ECOpenMembersSectionFooterView;
    QPointer<ECOpenMembersAddDataController> self(this);
    footer->addGroupInfoBlock = [self, group] {
        // addUnit reports whether a unit was really added, so a refused one costs no reload.
        if (self && self->viewModel()->addUnit(group))
            self->tableView()->reloadData();
    };
    return footer;
}

void ECOpenMembersAddDataController::endEditing()
{
    // A tap elsewhere ends the typing, which hands the typed text to the form first.
    if (QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        focus->clearFocus();
}

void ECOpenMembersAddDataController::tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    endEditing();
    // Form rows decide for themselves what a tap means; a row of another kind, such as a unit
    // header, fails the cast and is left alone.
    if (indexPath.section != 0) {
        if (auto *cell = qobject_cast<ECOpenMembersAddCustomFieldCell *>(tableView->cellForRowAtIndexPath(indexPath)))
            cell->handleRowTap();
        return;
    }
    tableView->deselectRowAtIndexPath(indexPath, true);
    const QList<QNCommonCellModel> rows = viewModel()->keyValueList();
    if (indexPath.row < 0 || indexPath.row >= rows.size())
        return;
    const QNCommonCellModel &row = rows.at(indexPath.row);
    // Only a row marked isFold leads on to the customer's page, and only for staff with the
    // customer manager permission. Such a row carries the customer's id in its style value, which
    // is read out below.
    if (!row.isFold || !ECAuthorizationManager::hasAuthorizationForCustomerManager())
        return;
    ECMyCustomerDetailViewController::open(this, {.queryWid = qint64(row.style)});
}

// Editing ------------------------------------------------------------------------------------

void ECOpenMembersAddDataController::operationCallback(const QVariantMap &params)
{
    const QVariant modelValue = params.value(QStringLiteral("model"));
    const QVariant pathValue = params.value(QStringLiteral("indexPath"));
    if (modelValue.metaType() != QMetaType::fromType<ECOpenMemeberCardFieldsModel>()
        || pathValue.metaType() != QMetaType::fromType<QNIndexPath>())
        return;
    const auto field = modelValue.value<ECOpenMemeberCardFieldsModel>();
    const auto indexPath = pathValue.value<QNIndexPath>();
    // Tested before the switch, so one refusal covers every kind of field and no picker opens for
    // a locked one.
    if (!field.canModify) {
        omAddDataToast(QStringLiteral("%1不可以修改").arg(field.name));
        return;
    }
    switch (field.keyType) {
    case ECOpenMemeberCardFieldsModel::KeyDate:
        editDate(field, indexPath);
        break;
    case ECOpenMemeberCardFieldsModel::KeyChoice:
        editOptions(field, indexPath);
        break;
    case ECOpenMemeberCardFieldsModel::KeyRegion:
        editRegion(field, indexPath);
        break;
    case ECOpenMemeberCardFieldsModel::KeyImage:
        editImage(field, indexPath);
        break;
    case ECOpenMemeberCardFieldsModel::KeyText:
        editText(field, indexPath, params.value(QStringLiteral("text")).toString());
        break;
    default:
        break;
    }
}

// Common end of the picker edits: the value goes into the model first, then the whole table is
// rebuilt from it. Typed text does not come this way; see editText.
void ECOpenMembersAddDataController::store(const QNIndexPath &indexPath, const ECOpenMemeberCardFieldsModel &field,
                                           const QString &value)
{
    viewModel()->reloadCellInfo(indexPath, field, value);
    tableView()->reloadData();
}

void ECOpenMembersAddDataController::editDate(const ECOpenMemeberCardFieldsModel &field, const QNIndexPath &indexPath)
{
    ECSelectTimerView *wheel = ECSelectTimerView::createInstance();
    wheel->disableChooseFutureDate = true;
    wheel->selectedTime = ECOpenMembersAddDataViewModel::datePreset(field.value);
    wheel->setType(2);
    QPointer<ECOpenMembersAddDataController> self(this);
    wheel->didSelectedTime = [self, field, indexPath](const ECSelectTimerModel &time) {
        if (!self)
            return;
        const QDate chosen(time.year.toInt(), time.month.toInt(), time.day.toInt());
        // The field's own limits are checked after the choice, against today's date from QNClock
        // in local time; an empty text means the date is accepted.
        const QString refused =
            ECOpenMembersAddDataViewModel::dateOutOfRangeMessage(field, chosen, QNClock::now().toLocalTime().date());
        if (!refused.isEmpty()) {
            omAddDataToast(refused);
            // Writes the old value back, so the reload leaves the row showing what it had before
            // the refused choice.
            self->store(indexPath, field, field.value);
            return;
        }
        // Joins the parts as the wheel gives them and adds no zeros: "2024", "5" and "7" become
        // "2024-5-7".
        self->store(indexPath, field, QStringLiteral("%1-%2-%3").arg(time.year, time.month, time.day));
    };
    wheel->show();
}

void ECOpenMembersAddDataController::editOptions(const ECOpenMemeberCardFieldsModel &field, const QNIndexPath &indexPath)
{
    auto *picker = new ECCustomerAddInfoViewController;
    // Only "checkbox" allows several choices; an empty or unknown option type is treated as single
    // choice.
    picker->setIsRadio(field.optionType() != QLatin1String("checkbox"));
    picker->setSelectedValue(field.value);
    picker->setTableDataSource(field.optionDescList);
    picker->setMaxLen(field.maxLen);
    QPointer<ECOpenMembersAddDataController> self(this);
    picker->setSelectBlock([self, field, indexPath](const QString &value) {
        if (self)
            self->store(indexPath, field, value);
    });
    picker->show();
}

// Builds one sheet and uses it for all region fields. Its parent is the window, so the window may
// destroy it first; the QPointer then reads null and the next call makes a new one.
QNSelectReceiveAddressController *ECOpenMembersAddDataController::selectAddress()
{
    if (!m_selectAddress) {
        m_selectAddress = new QNSelectReceiveAddressController(window());
        m_selectAddress->setAreasType(2);
        m_selectAddress->setShowCountry(false);
        QPointer<ECOpenMembersAddDataController> self(this);
        m_selectAddress->setSelectAreasClose([self](const QNSTAreaModel &area) {
            if (!self || !self->m_regionField)
                return;
            // Copies the pair out before the reset, because references into the optional would be
            // invalid when store uses them. Clearing it makes each opening count for one answer; a
            // further answer finds no field and is ignored.
            const auto [indexPath, field] = *self->m_regionField;
            self->m_regionField.reset();
            self->store(indexPath, field, area.fullAreaName());
        });
    }
    return m_selectAddress;
}

void ECOpenMembersAddDataController::editRegion(const ECOpenMemeberCardFieldsModel &field, const QNIndexPath &indexPath)
{
    // Set before the sheet is shown, since its handler finds the target row only here. Opening it
    // for another field replaces the target.
    m_regionField = std::make_pair(indexPath, field);
    selectAddress()->show(this);
}

void ECOpenMembersAddDataController::editImage(const ECOpenMemeberCardFieldsModel &field, const QNIndexPath &indexPath)
{
    QPointer<ECOpenMembersAddDataController> self(this);
    QNAlertView::actionSheet(
        [self, field, indexPath](int index, int) {
            // Index 0 is cancel, 1 the camera and 2 the album, following the order of the titles
            // below.
            if (!self || index == 0)
                return;
            self->pickImage(index == 1 ? WBPhotoPickerVC::CameraPhoto : WBPhotoPickerVC::AlbumPhoto, field, indexPath);
        },
        QString(), QString(), QStringLiteral("取消"), QString(), {QStringLiteral("拍照"), QStringLiteral("从相册选取")});
}

void ECOpenMembersAddDataController::pickImage(int managerType, const ECOpenMemeberCardFieldsModel &field,
                                               const QNIndexPath &indexPath)
{
    // A picker left from an earlier opening, for instance one closed without a photo, is replaced
    // here, so the page keeps at most one.
    if (m_photoPicker)
        m_photoPicker->deleteLater();
    m_photoPicker = new WBPhotoPickerVC(this);
    m_photoPicker->setPickerVCManagerType(managerType);
    QPointer<ECOpenMembersAddDataController> self(this);
    m_photoPicker->finishPickingMedia = [self, field, indexPath](const QList<WBPhoto> &photos) {
        if (!self || photos.isEmpty())
            return;
        // The picker is dropped once it has answered (it is still finishing its own call).
        if (self->m_photoPicker)
            self->m_photoPicker->deleteLater();
        // Cleared by hand because deleteLater leaves the QPointer set until the object is really
        // destroyed. The deferred deletion also keeps this running lambda and its captured field
        // and position alive, as they are stored in the picker.
        self->m_photoPicker = nullptr;
        const QImage image = photos.first().originalImage;
        if (image.isNull()) {
            omAddDataToast(QStringLiteral("所选图片为空"), 2);
            return;
        }
        self->showLoading();
        self->viewModel()->requesetUploadImage(
            image,
            [self, field, indexPath](const QString &url) {
                if (!self)
                    return;
                self->hideLoading();
                // The field's value is the uploaded picture's address, not the picture; until the
                // upload succeeds the old value stays.
                self->store(indexPath, field, url);
            },
            [self](const QString &message) {
                if (!self)
                    return;
                self->hideLoading();
                omAddDataToast(message, 2);
            });
    };
    if (m_photoPicker->imagePickerController())
        m_photoPicker->presentFrom(this);
}

void ECOpenMembersAddDataController::editText(const ECOpenMemeberCardFieldsModel &field, const QNIndexPath &indexPath,
                                              const QString &text)
{
    const QString refused = ECOpenMembersAddDataViewModel::numberOutOfRangeMessage(field, text);
    if (!refused.isEmpty()) {
        omAddDataToast(refused);
        // The refused text was never stored, so rebuilding the rows brings back the last accepted
        // value.
        tableView()->reloadData();
        return;
    }
    // Leaving a field without changing it ends here, with no write and no new measuring.
    if (text == field.value)
        return;
    // The row already shows what was typed; reloading the table here would rebuild the row the
    // user has just tapped to type in next and take its focus away. The rows are measured
    // again at once instead, so the stored value's row takes its new height.
    if (viewModel()->reloadCellInfo(indexPath, field, text)) {
        tableView()->beginUpdates();
        tableView()->endUpdates();
    }
}

#include "moc_ECOpenMembersAddDataController.cpp"
