/*
 * Shows the recharge page as a four-section table above a fixed bottom bar and passes what the
 * user picks to the view model. Cells and bar are filled from the view model, and accepted changes
 * come back through refreshUI(), which updates the bar and reloads the table. setArgs has to run
 * before viewDidLoad for the first pricing request to carry its customer and guide, and before the
 * cells and bar are created, as they take the currency sign only then. Callbacks hold a guarded
 * pointer to the page, because pickers and requests may finish after it has closed.
 */
#include "ECRechargeController.h"

#include "CTMediator_VAVIrezorir_Customer.h"
#include "ECRechargeBottomView.h"
#include "ECRechargeCouponsController.h"
#include "ECNormalInputNotesCell.h"
#include "ECOpenMemberLeaveAlert.h"
#include "ECRechargeAmountCell.h"
#include "ECRechargeCustomAmountCell.h"
#include "ECRechargeGiftCell.h"
#include "ECRechargeStyle.h"
#include "ECSettlementSelectCustomerViewController.h"
#include "PZIphoneAdaptation.h"
#include "QNJumpVCViewModel.h"
#include "QNModelMapper.h"
#include "QNNavigationViewController.h"
#include "QNTableView.h"
#include "QN_Title_Detail_Arrows.h"

#include <QLabel>
#include <QMetaType>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace RcStyle = ECRechargeStyle;

namespace {
// The guide picker's hand-back: the chosen guide, or none for "不选导购".
using RcOrderGuideBlock = std::function<void(const std::optional<ECSettlementGuideInfoModel> &guide)>;

// Reads a customer or guide handed over by another page. An empty optional, an empty map and an
// unknown type all end as nullopt, so callers have a single "none" to deal with.
template<class T>
std::optional<T> rcOrderPageRecord(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<T>())
        return value.value<T>();
    // Checked apart from T, because a QVariant holding std::optional<T> has a type of its own and
    // would fail the test above.
    if (value.metaType() == QMetaType::fromType<std::optional<T>>())
        return value.value<std::optional<T>>();
    if (value.metaType() == QMetaType::fromType<QVariantMap>() && !value.toMap().isEmpty())
        return QNModelMapper::map<T>(value.toMap());
    return std::nullopt;
}

// Adds up the bar's parts: the base height, the home indicator strip on devices that have one, and
// one more line when there are grants to name. Blank grants add nothing.
int rcOrderBarHeight(const QString &grants)
{
    return RcStyle::kBarHeight + (PZIphoneAdaptation::isIPhoneX() ? RcStyle::kHomeIndicator : 0)
           + (grants.trimmed().isEmpty() ? 0 : RcStyle::kGiftLine);
}
} // namespace

ECRechargeController::ECRechargeController(QWidget *parent) : QNBaseGeneralTableController(1, parent) {}

ECRechargeController::~ECRechargeController()
{
    // The coupon page is created without a parent, so Qt's parent ownership does not clean it up
    // and this page has to.
    delete m_couponsController;
}

QNBaseViewModel *ECRechargeController::viewModel()
{
    return rechargeViewModel();
}

ECRechargeViewModel *ECRechargeController::rechargeViewModel()
{
    // Created on first use, which may be as early as setArgs. It gets this page as its hooks and
    // request name.
    if (!m_viewModel)
        m_viewModel = ECRechargeViewModel::viewModelWithVC(this);
    return m_viewModel.get();
}

ECRechargeBottomView *ECRechargeController::bottomView()
{
    // Built once. The currency sign is read from m_store only here, so a store set afterwards does
    // not reach an existing bar.
    if (!m_bottomView) {
        m_bottomView = ECRechargeBottomView::xibView();
        m_bottomView->setCurrencySign(m_store.currencySign);
        m_bottomView->setParent(this);
        m_bottomView->setObjectName(QStringLiteral("rechargeBottomView"));
        QPointer<ECRechargeController> self(this);
        m_bottomView->btnAction = [self](qint64 action) {
            if (!self)
                return;
            // The bar reports both of its buttons through one callback: the gift action opens the
            // coupons, and any other action starts the payment.
            if (action == ECRechargeBottomView::kGiftAction)
                self->popShowCoupons();
            else
                self->handleClickRechargeButtonAction();
        };
    }
    return m_bottomView;
}

ECRechargeCouponsController *ECRechargeController::couponsController()
{
    if (!m_couponsController)
        m_couponsController = new ECRechargeCouponsController;
    // Every time: the page may have been handed its store after the child was made.
    m_couponsController->setCurrencyName(m_store.currencyName);
    return m_couponsController;
}

ECRechargeAmountCell *ECRechargeController::amountCell()
{
    // Kept as a member and filled again on each reload, so its callback is connected once. The
    // flag `own` says whether the amount was typed or picked from the list.
    if (!m_amountCell) {
        m_amountCell = ECRechargeAmountCell::cellFromTableView(tableView());
        m_amountCell->setCurrencySign(m_store.currencySign);
        QPointer<ECRechargeController> self(this);
        m_amountCell->actionBlock = [self](const QString &amount, bool own) {
            if (self)
                self->rechargeViewModel()->updateRechargeAmount(amount, own);
        };
    }
    return m_amountCell;
}

ECRechargeCustomAmountCell *ECRechargeController::customAmountCell()
{
    if (!m_customAmountCell) {
        m_customAmountCell = ECRechargeCustomAmountCell::cellFromTableView(tableView());
        m_customAmountCell->setCurrencySign(m_store.currencySign);
        QPointer<ECRechargeController> self(this);
        m_customAmountCell->actionBlock = [self](const QString &amount) {
            // This cell offers only typed amounts, so the amount is always sent as user defined.
            if (self)
                self->rechargeViewModel()->updateRechargeAmount(amount, true);
        };
    }
    return m_customAmountCell;
}

ECNormalInputNotesCell *ECRechargeController::remarkCell()
{
    if (!m_remarkCell) {
        m_remarkCell = ECNormalInputNotesCell::cellFromTableView(tableView());
        QPointer<ECRechargeController> self(this);
        // The remark is stored locally when editing ends and causes no pricing request. It is read
        // when the payment order is built.
        m_remarkCell->inputViewDidEndEditingBlock = [self](const QString &text) {
            if (self)
                self->rechargeViewModel()->notes = text;
        };
    }
    return m_remarkCell;
}

void ECRechargeController::viewDidLoad()
{
    setWindowTitle(QStringLiteral("充值"));
    QNBaseGeneralTableController::viewDidLoad();
    tableView()->setSeparatorColor(Qt::transparent);
    bottomView()->show();
    // Before the first answer the bar names no grants and no amount.
    upDataBottomView();
    // Paired with the hideLoading() in the completion, which runs for success and failure alike.
    showLoading();
    QPointer<ECRechargeController> self(this);
    // Sent directly and not through an update method, because nothing has been edited yet and
    // m_ready has to be set between the answer and the refresh.
    rechargeViewModel()->requestUpdateRechargeWithCompletionBlock([self](bool success) {
        if (!self)
            return;
        self->hideLoading();
        if (!success)
            return;
        // Leaving now abandons a priced order: the back button asks first.
        self->m_ready = true;
        // Has to follow m_ready: the refresh places the bottom bar, whose height counts the grants
        // line only once the page is ready.
        self->refreshUI();
    });
    // Draws the rows at once with what is known, such as the customer handed over, without waiting
    // for the answer.
    tableView()->reloadData();
}

void ECRechargeController::addSubTableview()
{
    QNTableView *table = tableView();
    // The table becomes a direct child of the page. placeBottomView() checks for exactly this
    // before it sets the table's geometry.
    table->setParent(this);
    table->show();
    placeBottomView();
}

void ECRechargeController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    placeBottomView();
}

void ECRechargeController::placeBottomView()
{
    // Until the first answer the bar is sized without a grants line, and the view model is not
    // asked. Later the height follows the reward text, so it can change with each accepted amount.
    const int bar = rcOrderBarHeight(m_ready ? rechargeViewModel()->rewardInfo.activityDesc() : QString());
    // Uses the member and not bottomView(), so a resize that comes before the bar exists does not
    // create it.
    if (m_bottomView)
        m_bottomView->setGeometry(0, height() - bar, width(), bar);
    // With a page 800 high and a bar of 100, the table gets 0 to 700 and the bar starts at 700.
    // qMax keeps the table's height from going negative when the page is lower than the bar.
    if (QNTableView *table = tableView(); table && table->parentWidget() == this)
        table->setGeometry(0, 0, width(), qMax(0, height() - bar));
}

void ECRechargeController::upDataBottomView()
{
    const ECRechargeRewardInfoModel &reward = rechargeViewModel()->rewardInfo;
    // The amount comes from the reward record, where the view model puts the accepted one. The bar
    // is placed again afterwards because grants that appear or vanish change its height.
    bottomView()->setRechargeModel(reward.activityDesc(), reward.enableShowCouponList(), reward.rechargeValue);
    placeBottomView();
}

void ECRechargeController::refreshUI()
{
    // The bar goes first, because it may change the table's height before the rows are loaded
    // again.
    upDataBottomView();
    tableView()->reloadData();
}

void ECRechargeController::showLoading()
{
    // Forwards to the base page, so the view model's hook and the page's own calls drive the same
    // indicator.
    QNBaseGeneralTableController::showLoading();
}

void ECRechargeController::hideLoading()
{
    QNBaseGeneralTableController::hideLoading();
}

void ECRechargeController::navBackAction(QNNavigationViewController *nav, bool)
{
    ECOpenMemberLeaveAlert::navBack(this, nav, m_ready, QStringLiteral("是否放弃充值，返回上一页面？"), QStringLiteral("放弃充值"),
                                    QStringLiteral("继续充值"));
}

void ECRechargeController::operationCallback(const QVariantMap &params)
{
    // Callbacks of other types are ignored. A missing customer or guide key gives an invalid
    // QVariant, which rcOrderPageRecord turns into none.
    if (params.value(QStringLiteral("type")).toString() != QLatin1String("updateInfoFromOpenMember"))
        return;
    rechargeViewModel()->updateCustomerInfo(rcOrderPageRecord<ECSettlementSelectCustomerModel>(params.value(QStringLiteral("customer"))),
                                            rcOrderPageRecord<ECSettlementGuideInfoModel>(params.value(QStringLiteral("guide"))));
}

void ECRechargeController::handleClickRechargeButtonAction()
{
    ECRechargeViewModel *model = rechargeViewModel();
    // The check has to come before the order is built: it refuses while a price is on its way and
    // shows the message itself, so there is nothing more to tell the user here.
    if (!model->checkParamstBeforeRecivables())
        return;
    QVariantMap order = model->wrapperOrderParamsModel();
    const QVariant module = CTMediator_VAVIrezorir_Customer::wrapperOrderParamsModel(this, &order);
    // A new tap starts a new collection; the one before is let go.
    if (m_recivables)
        m_recivables->deleteLater();
    // Kept so that the next tap can release it. If the call hands back no object, this becomes
    // null and the next tap has nothing to delete.
    m_recivables = module.value<QObject *>();
}

void ECRechargeController::popShowCoupons()
{
    // The list is set at every opening, since each accepted answer may bring other coupons.
    couponsController()->setCouponsList(rechargeViewModel()->rewardInfo.rewardCouponList);
    couponsController()->show();
}

void ECRechargeController::selectGuide()
{
    QPointer<ECRechargeController> self(this);
    // Typed as RcOrderGuideBlock on purpose: a QVariant gives the function back only under the
    // exact type it was stored with, and a bare lambda would have a type of its own.
    const RcOrderGuideBlock block = [self](const std::optional<ECSettlementGuideInfoModel> &guide) {
        if (self)
            self->rechargeViewModel()->updateGuideInfo(guide);
    };
    CTMediator_VAVIrezorir_Customer::selectGuideWithWid(this, QVariant::fromValue(block),
                                                        rechargeViewModel()->guideInfo.guideWid());
}

void ECRechargeController::selectCustomer()
{
    ECRechargeViewModel *model = rechargeViewModel();
    // A fixed customer makes the row inert. The arrow is hidden under the same condition in
    // tableViewCellForRowAtIndexPath, so the two have to change together.
    if (model->sourceType == 1)
        return;
    auto *picker = new ECSettlementSelectCustomerViewController;
    picker->viewModel()->sourceType = 2;
    // The picker is set up before it is pushed, so that it opens with the present customer already
    // known to it.
    picker->viewModel()->selectedCustomer = model->customerModel;
    QPointer<ECRechargeController> self(this);
    picker->didSelectGuideBlock = [self](const QVariant &customer, const QVariant &guide, qint64) {
        // Only the request changes at this point; the customer row shows the new choice once the
        // server has accepted it.
        if (self)
            self->rechargeViewModel()->updateCustomerInfo(rcOrderPageRecord<ECSettlementSelectCustomerModel>(customer),
                                                          rcOrderPageRecord<ECSettlementGuideInfoModel>(guide));
    };
    QNJumpVCViewModel::pushPage(this, picker, true, QStringLiteral("ECSettlementSelectCustomerViewController"));
}

int ECRechargeController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    // Section 0 holds guide and customer, 1 the amounts, 2 the remark, and 3 the activities. The
    // cell, height, header and selection methods rely on the same numbering.
    switch (section) {
    case 0:
        return 2;
    case 1:
    case 2:
        return 1;
    default:
        return int(rechargeViewModel()->activityList.size());
    }
}

QNTableViewCell *ECRechargeController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    ECRechargeViewModel *model = rechargeViewModel();
    if (indexPath.section == 0) {
        // A reference to the member, so that the row created below is stored in it and used again
        // at the next reload.
        QPointer<QN_Title_Detail_Arrows> &row = indexPath.row == 0 ? m_guideRow : m_customerRow;
        if (!row) {
            row = new QN_Title_Detail_Arrows(QNTableViewCell::CellStyle::Default,
                                             indexPath.row == 0 ? QStringLiteral("rechargeGuideRow") : QStringLiteral("rechargeCustomerRow"));
            row->setCellTitleColor(RcStyle::hex(RcStyle::kTextHex));
            row->setShowBottomLine(true);
        }
        if (indexPath.row == 0) {
            row->setCellTitle(QStringLiteral("导购"));
            const QString desc = model->guideInfo.guideDesc();
            // An empty description shows the prompt in the placeholder colour, so it does not read
            // as a chosen guide.
            const bool none = desc.trimmed().isEmpty();
            row->setCellDetail(none ? QStringLiteral("选择导购") : desc);
            row->setCellDetailColor(RcStyle::hex(none ? RcStyle::kPlaceholderHex : RcStyle::kTextHex));
            row->setShowArrows(true);
        } else {
            row->setCellTitle(QStringLiteral("客户"));
            row->setCellDetail(model->customerModel ? model->customerModel->customerDesc() : QString());
            row->setCellDetailColor(RcStyle::hex(RcStyle::kTextHex));
            row->setShowArrows(model->sourceType != 1);
        }
        return row;
    }
    if (indexPath.section == 1) {
        // The page sets the minimum before the maximum and the amounts last: the rows rely on it.
        if (model->rechargeAmountType == ECRechargeViewModel::CustomOnly) {
            // The two amount cells are separate objects, and which one is shown depends on the
            // latest answer: a change of mode swaps the cell at the next reload.
            ECRechargeCustomAmountCell *cell = customAmountCell();
            cell->setUseMinValue(model->minimumRechargeValue);
            cell->setMaximumValue(model->maximumRechargeValue);
            cell->setCurrentBalance(model->currentBalance);
            cell->setCustomValue(model->rechargeValue);
            return cell;
        }
        ECRechargeAmountCell *cell = amountCell();
        cell->setRechargeAmountType(model->rechargeAmountType);
        cell->setUseMinValue(model->minimumRechargeValue);
        cell->setMaximumValue(model->maximumRechargeValue);
        cell->setCurrentBalance(model->currentBalance);
        cell->setFixedAmounts(model->fixAmountList);
        return cell;
    }
    if (indexPath.section == 2)
        return remarkCell();
    // Activity rows vary in number, so they come from the table, unlike the single rows above that
    // are kept as members.
    ECRechargeGiftCell *cell = ECRechargeGiftCell::cellFromTableView(table);
    const ECRechargeActivityInfoModel &activity = model->activityList.at(indexPath.row);
    // Rows count from 0 and the text from 1, so row 0 reads "1、" and its description. The height
    // method builds the same string to measure it; a change to one belongs in both.
    cell->setContent(QStringLiteral("%1、%2").arg(indexPath.row + 1).arg(activity.activityDetailDesc()));
    return cell;
}

double ECRechargeController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    ECRechargeViewModel *model = rechargeViewModel();
    switch (indexPath.section) {
    case 0:
        // A guide row that is not offered gets height 0 but stays in the row count, so the
        // customer remains row 1 everywhere.
        return indexPath.row == 0 && !model->isOpenGuide() ? 0 : RcStyle::kRowHeight;
    case 1:
        // The single own-amount cell has a fixed height. For the grid the integer division rounds
        // up: 3 amounts give (3 + 2) / 3 = 1 row and 54 + 70 = 124, while 4 give 2 rows and 194.
        // The own-amount entry is in fixAmountList and counts too.
        if (model->rechargeAmountType == ECRechargeViewModel::CustomOnly)
            return RcStyle::kCustomAmountHeight;
        // Three amounts to a row of 70 under a 54-point title.
        return 54 + 70 * double((model->fixAmountList.size() + 2) / 3);
    case 2:
        // Measured by the row once it exists (the table asks for heights while it is being made).
        return m_remarkCell ? m_remarkCell->cellHeight() : RcStyle::kRowHeight;
    default: {
        const ECRechargeActivityInfoModel &activity = model->activityList.at(indexPath.row);
        return ECRechargeGiftCell::heightForContent(QStringLiteral("%1、%2").arg(indexPath.row + 1).arg(activity.activityDetailDesc()));
    }
    }
}

double ECRechargeController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    return section == 3 ? RcStyle::kActivityHeader : RcStyle::kSectionGap;
}

double ECRechargeController::tableViewHeightForFooterInSection(QNTableView *, int section)
{
    // Needs the same condition as tableViewViewForFooterInSection, so that a footer has height
    // exactly where it has a view.
    return section == 3 && !rechargeViewModel()->activityList.isEmpty() ? RcStyle::kSectionGap : RcStyle::kNoFooter;
}

QWidget *ECRechargeController::spacer(QNTableView *table)
{
    const QString identifier = QStringLiteral("rechargeSpacer");
    QWidget *view = table->dequeueReusableHeaderFooterViewWithIdentifier(identifier);
    if (!view) {
        view = new QWidget;
        RcStyle::paint(view, RcStyle::theme("kAssist_sex"));
        // Tags the view with the identifier that the dequeue above asks for; without it no spacer
        // would be found again and each request would build a new one.
        QNTableView::setHeaderFooterReuseIdentifier(view, identifier);
    }
    return view;
}

QWidget *ECRechargeController::tableViewViewForHeaderInSection(QNTableView *table, int section)
{
    // The titled header appears only when there are activities. Otherwise section 3 gets the plain
    // spacer, like the other sections.
    if (section != 3 || rechargeViewModel()->activityList.isEmpty())
        return spacer(table);
    const QString identifier = QStringLiteral("ECRechargeGiftHeader");
    QWidget *header = table->dequeueReusableHeaderFooterViewWithIdentifier(identifier);
    if (!header) {
        header = new QWidget;
        header->setObjectName(identifier);
        RcStyle::paint(header, RcStyle::hex(RcStyle::kHeaderBackgroundHex));
        auto *title = new QLabel(QStringLiteral("充值活动"), header);
        title->setFont(RcStyle::systemFont(15, true));
        RcStyle::setTextColor(title, RcStyle::hex(RcStyle::kTextHex));
        title->setGeometry(RcStyle::kSide, 0, 200, RcStyle::kActivityHeader);
        QNTableView::setHeaderFooterReuseIdentifier(header, identifier);
    }
    return header;
}

QWidget *ECRechargeController::tableViewViewForFooterInSection(QNTableView *table, int section)
{
    if (section != 3 || rechargeViewModel()->activityList.isEmpty())
        return nullptr;
    return spacer(table);
}

void ECRechargeController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    // Amount, remark and activity rows do nothing here; the first two report through their own
    // callbacks.
    if (indexPath.section != 0)
        return;
    if (indexPath.row == 0)
        selectGuide();
    else
        selectCustomer();
}

ECRechargeController *ECRechargeController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECRechargeController>(from, args, animated);
}

ECRechargeController::Args ECRechargeController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    // The keys are the names under which other pages pass these values. An absent one leaves its
    // argument unset, which setArgs reads as "keep what is there".
    map.take("viewModel.customerModel", args.customerModel);
    map.take("viewModel.guideInfo", args.guideInfo);
    map.take("viewModel.sourceType", args.sourceType);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    // The caller may pass null when it does not need to know which parameters were used.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECRechargeController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECRechargeController::setArgs(const Args &args)
{
    // Only the arguments that are set are applied. The store goes into m_store alone, so it has to
    // be there before the bar and the amount cells are created.
    if (args.store)
        m_store = *args.store;
    // Goes through the QVariant setter, so the customer may arrive as a record, a JSON object or a
    // map; a value it cannot read clears the customer.
    if (args.customerModel)
        rechargeViewModel()->setCustomerModelValue(*args.customerModel);
    if (args.guideInfo)
        rechargeViewModel()->setGuideInfoValue(*args.guideInfo);
    if (args.sourceType)
        rechargeViewModel()->sourceType = *args.sourceType;
}

#include "moc_ECRechargeController.cpp"
