/*
 * Builds the coupon form and keeps its state in two places: typed fields stay in the section views
 * until they are sent, while the validity style, fixed dates, notice and description go straight
 * into the record from editModel(). In edit mode a detail request replaces that record, and
 * m_detailLoaded keeps the done button off until it has. A tap on done runs the checks, the
 * request, the copy of the sent values into the record, the callbacks and the pop, with
 * m_tapDoneFlag blocking a second tap meanwhile. The setters may run before the view exists, so
 * createUI() applies the stored mode again.
 */
#include "ECUpdateCouponsViewController.h"

#include "ECCouponsInputViewController.h"
#include "ECEditGateTextField.h"
#include "ECSelectTimeStyleViewController.h"
#include "ECSelectTimeViewController.h"
#include "ECUpdateCouponsDescView.h"
#include "ECUpdateCouponsInventoryView.h"
#include "ECUpdateCouponsNameView.h"
#include "ECUpdateCouponsRequestModel.h"
#include "ECUpdateCouponsStyle.h"
#include "ECUpdateCouponsTimeView.h"
#include "ECUpdateCouponsViewModel.h"
#include "QNBarButtonItem.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "QNString.h"

#include <QAbstractButton>
#include <QHideEvent>
#include <QVBoxLayout>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECUpdateCouponsViewController::ECUpdateCouponsViewController(QWidget *parent) : QNBaseViewController(parent)
{
    setWindowTitle(formTitle());
}

ECUpdateCouponsViewController::~ECUpdateCouponsViewController() = default;

QString ECUpdateCouponsViewController::formTitle() const
{
    return m_displayType == 1 ? QStringLiteral("编辑优惠券") : QStringLiteral("创建优惠券");
}

// Returns a reference to the member, and a loaded detail puts another object there, so callbacks
// that run later call this again instead of keeping an earlier pointer.
const ECCouponsManagePageListModelPtr &ECUpdateCouponsViewController::editModel()
{
    if (!m_editModel)
        m_editModel = std::make_shared<ECCouponsManagePageListModel>();
    return m_editModel;
}

ECUpdateCouponsViewModel *ECUpdateCouponsViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = ECUpdateCouponsViewModel::viewModelWithVC<ECUpdateCouponsViewModel>(this);
    return m_viewModel.get();
}

// Works in either order with setCardTemplateId(): whichever call completes the pair of mode 1 and
// a positive id starts the detail request. With id 42 set first, that setter only stores it and
// this one asks; with the mode set first, the id is still 0 here and setCardTemplateId() asks.
void ECUpdateCouponsViewController::setDisplayType(qint64 displayType)
{
    m_displayType = displayType;
    setWindowTitle(formTitle());
    // "完成" waits for the coupon to edit: an update built from an empty record would write
    // zeros over the coupon.
    m_detailLoaded = m_displayType != 1;
    updateDoneItem();
    if (m_displayType == 1 && m_cardTemplateId > 0)
        requestAPIQueryMerchantCouponDetail();
    setViewInitParams();
}

void ECUpdateCouponsViewController::setCardTemplateId(qint64 cardTemplateId)
{
    m_cardTemplateId = cardTemplateId;
    if (m_displayType == 1)
        requestAPIQueryMerchantCouponDetail();
}

// Keeps three holders of the style equal: the member the style picker opens with, the record that
// is checked and sent, and the section once it exists.
void ECUpdateCouponsViewController::setExpireDateType(qint64 expireDateType)
{
    m_expireDateType = expireDateType;
    editModel()->expireDateType = expireDateType;
    if (m_timeView)
        m_timeView->setExpireDateType(expireDateType);
}

void ECUpdateCouponsViewController::setViewInitParams()
{
    if (!m_nameView)
        return; // runs again when the view loads
    const bool edit = m_displayType == 1;
    m_nameView->setEditCoupons(edit);
    m_inventoryView->setEditCoupons(edit);
    m_timeView->setEditCoupons(edit);
    m_timeView->setExpireDateType(m_expireDateType);
    // Each call in create mode sets the fixed dates back to the view model's current start and
    // end, so a call after the merchant has picked dates would drop them. In edit mode the dates
    // come with the detail.
    if (m_displayType == 0) {
        editModel()->startDate = qint64(ECUpdateCouponsViewModel::currentStartTimeStamp());
        editModel()->expireDate = qint64(ECUpdateCouponsViewModel::currentExpireTimeStamp());
    }
}

void ECUpdateCouponsViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    // The sections have to exist before dealtLogic(), which sets their callbacks without checking
    // the pointers.
    createUI();
    dealtLogic();
}

void ECUpdateCouponsViewController::createUI()
{
    // A child widget paints its Window colour only with autoFillBackground on. Children also
    // inherit the page's palette, so each section below sets a colour of its own.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ECUpdateCouponsStyle::pageBackground());
    setPalette(palette);

    // The page's layout: the four sections from top to bottom.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 0, 0);
    column->setSpacing(10);
    m_nameView = QNBaseXIbMoldView::create<ECUpdateCouponsNameView>(this);
    m_inventoryView = QNBaseXIbMoldView::create<ECUpdateCouponsInventoryView>(this);
    m_timeView = QNBaseXIbMoldView::create<ECUpdateCouponsTimeView>(this);
    m_descView = QNBaseXIbMoldView::create<ECUpdateCouponsDescView>(this);
    // The casts give the braced list a single element type, as the four pointers have different
    // classes.
    for (QWidget *section : {static_cast<QWidget *>(m_nameView.data()), static_cast<QWidget *>(m_inventoryView.data()),
                             static_cast<QWidget *>(m_timeView.data()), static_cast<QWidget *>(m_descView.data())}) {
        section->setAutoFillBackground(true);
        QPalette sp = section->palette();
        sp.setColor(QPalette::Window, ECUpdateCouponsStyle::sectionBackground());
        section->setPalette(sp);
        column->addWidget(section);
    }
    column->addStretch(1);

    m_doneItem = setNavRightTitle(QStringLiteral("完成"));
    // setDisplayType(1) may have run before the button existed, so its enabled state is brought up
    // to date here.
    updateDoneItem();
    // The start value for a new form. An edited coupon's own style arrives with the detail and
    // replaces it, which holds only while the view is built before the answer comes.
    setExpireDateType(1);
    setViewInitParams();
    if (m_displayType == 0)
        m_nameView->setNameTFBecomeFirstResponder(true);
}

void ECUpdateCouponsViewController::dealtLogic()
{
    // The section views keep these callbacks, so they hold a guarded pointer that turns null when
    // the page is destroyed.
    QPointer<ECUpdateCouponsViewController> self(this);
    m_timeView->onClickTimeSectionArrowBtnBlock = [self] {
        if (self)
            self->onClickSelectTimeSectionAction();
    };
    m_timeView->onClickSelectTimeLeftBlock = [self] {
        if (self)
            self->onClickSelectTimeActionStartDate(true);
    };
    m_timeView->onClickSelectTimeRightBlock = [self] {
        if (self)
            self->onClickSelectTimeActionStartDate(false);
    };
    m_descView->onClickUseInfoBtnBlock = [self] {
        if (self)
            self->onClickUseInfoBtnAction();
    };
    m_descView->onClickDescBtnBlock = [self] {
        if (self)
            self->onClickDescBtnAction();
    };
}

// Takes the focus out of a field when the page is covered or closed. focusWidget() is null when no
// child has been focused, hence the test.
void ECUpdateCouponsViewController::hideEvent(QHideEvent *event)
{
    QNBaseViewController::hideEvent(event);
    if (QWidget *focus = focusWidget(); focus && isAncestorOf(focus))
        focus->clearFocus();
}

void ECUpdateCouponsViewController::updateDoneItem()
{
    if (m_doneItem && m_doneItem->customView())
        m_doneItem->customView()->setEnabled(m_detailLoaded);
}

// Asks once per id and accepts only the newest answer. If id 5 is asked for and then id 8, the
// ticket of 5 is no longer the latest, so its late answer changes nothing.
void ECUpdateCouponsViewController::requestAPIQueryMerchantCouponDetail()
{
    // No coupon has id 0 or below.
    if (m_cardTemplateId <= 0 || m_detailRequestedFor == m_cardTemplateId)
        return;
    // Stored before the call so that a repeated setter stops at the check above. A failure puts it
    // back to -1, which lets the same id be asked for again.
    m_detailRequestedFor = m_cardTemplateId;
    m_detailLoaded = false;
    updateDoneItem();
    const QNLatestRequest::Ticket generation = m_detailRequests.next();
    // Building the view runs setExpireDateType(1), which writes into the record. Done after the
    // answer, it would overwrite the loaded coupon's style, and the answer would find no sections
    // to fill.
    loadViewIfNeeded();
    showLoading();
    QPointer<ECUpdateCouponsViewController> self(this);
    viewModel()->requestAPIQueryMerchantCouponDetail(
        m_cardTemplateId,
        [self, generation](const ECCouponsManagePageListModel &record) {
            if (!self || !generation.isLatest())
                return;
            self->hideLoading();
            // A copy, since the callback gets the record only by reference; later edits and the
            // save work on this one.
            self->m_editModel = std::make_shared<ECCouponsManagePageListModel>(record);
            self->m_expireDateType = record.expireDateType;
            self->m_detailLoaded = true;
            self->updateDoneItem();
            if (self->m_nameView) {
                // The description section is not filled here: its input pages read their texts
                // from the record when they open.
                self->m_nameView->dataFill(record);
                self->m_inventoryView->dataFill(record);
                self->m_timeView->dataFill(record);
            }
        },
        [self, generation](const QString &message) {
            if (!self || !generation.isLatest())
                return;
            // The form stays empty and "完成" off: there is no coupon to update.
            self->hideLoading();
            self->m_detailRequestedFor = -1;
            if (!message.isEmpty())
                QNSVP::showSVPWithType(2, message, 2.0, true, nullptr);
        });
}

void ECUpdateCouponsViewController::onClickNavRightActionsWithIndex(std::uint64_t, QAbstractButton *)
{
    // Stops a second tap while a save is running, and also a call that does not come through the
    // disabled button.
    if (m_tapDoneFlag || !m_detailLoaded)
        return;
    requestAPIUpdateCoupons();
}

// With no notice in the record and a threshold of 100 this gives "满100元可用"; with no threshold, or
// before the view exists, it gives "满0元可用". It reads m_editModel directly because editModel() may
// create the record and so is not const.
QString ECUpdateCouponsViewController::getCurrentUseInfo() const
{
    if (m_editModel && !QNString::isEmpty(m_editModel->useNotice))
        return m_editModel->useNotice;
    const std::optional<QNDecimalNumber> threshold = m_nameView ? m_nameView->cashTicketCondition() : std::nullopt;
    return QStringLiteral("满%1元可用").arg(threshold ? threshold->toString() : QStringLiteral("0"));
}

// Mode 0 sends an add, any other mode an update. An add checks and sends the whole form. An update
// checks only the validity style and the day count, and takes the id and both version values from
// the record as the detail delivered them.
void ECUpdateCouponsViewController::requestAPIUpdateCoupons()
{
    if (!m_nameView)
        return;
    const ECCouponsManagePageListModelPtr record = editModel();
    const bool create = m_displayType == 0;
    const QString error =
        create ? ECUpdateCouponsViewModel::validParamsWithName(
                     m_nameView->name(), m_nameView->cashTicketCondition(), m_nameView->cashTicketAmt(),
                     m_inventoryView->stock(), m_inventoryView->userTakeLimit(), record->expireDateType,
                     m_timeView->startDayCount(), m_timeView->expDayCount())
               : ECUpdateCouponsViewModel::validParamsWithExpireDateType(record->expireDateType,
                                                                          m_timeView->expDayCount());
    if (!error.isEmpty()) {
        QNSVP::showSVPWithType(2, error, 2.0, true, nullptr);
        return;
    }
    // The default notice is made for this request from the threshold it carries; the record
    // keeps the merchant's own notice only, so a later threshold gives a later default.
    const QString useNotice = getCurrentUseInfo();
    // Set only after the checks have passed, so a refused form can be sent again at once. Both
    // answers clear it.
    m_tapDoneFlag = true;
    const auto amountText = [](const std::optional<QNDecimalNumber> &number) {
        return number ? number->toString() : QString();
    };
    const ECUpdateCouponsRequestModel request =
        create ? ECUpdateCouponsRequestModel::initWithName(
                     m_nameView->name(), amountText(m_nameView->cashTicketCondition()),
                     amountText(m_nameView->cashTicketAmt()), m_inventoryView->stock(),
                     m_inventoryView->userTakeLimit(), record->expireDateType, record->startDate, record->expireDate,
                     m_timeView->startDayCount(), m_timeView->expDayCount(), useNotice, record->couponDesc)
               : ECUpdateCouponsRequestModel::initWithCardTemplateId(record->cardTemplateId, record->expireDateType,
                                                                     record->expireDate, useNotice,
                                                                     record->couponDesc, record->settingVersion,
                                                                     record->version);
    showLoading();
    QPointer<ECUpdateCouponsViewController> self(this);
    // The request is captured by value, so the record receives what was sent even if the fields
    // have changed since.
    const auto done = [self, create, request](bool) {
        if (!self)
            return;
        self->hideLoading();
        self->m_tapDoneFlag = false;
        // The record handed back is the coupon as saved.
        const ECCouponsManagePageListModelPtr &saved = self->editModel();
        saved->useNotice = request.useNotice;
        if (create) {
            // For a new coupon these values lived only in the section views, so they are copied
            // before the opener sees the record. The total starts equal to the stock: a stock of
            // 200 gives a total of 200.
            saved->name = request.name;
            saved->cashTicketCondition = request.cashTicketCondition;
            saved->cashTicketAmt = request.cashTicketAmt;
            saved->stock = request.stock;
            saved->totalCount = request.stock;
            saved->userTakeLimit = request.userTakeLimit;
            saved->startDayCount = request.startDayCount;
            saved->expDayCount = request.expDayCount;
            saved->cardTemplateId = self->viewModel()->addData.cardTemplateId;
        }
        // Both callbacks run before the pop, while the page is still in place to hand over its
        // record.
        if (self->onUpdateCouponsSuccess)
            self->onUpdateCouponsSuccess(!create, saved);
        if (self->finishCallBack)
            self->finishCallBack();
        if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
            nav->popViewControllerAnimated(true);
    };
    // Leaves the page, its fields and the record as they were, so another tap on done can send the
    // form again.
    const auto failed = [self] {
        if (!self)
            return;
        self->hideLoading();
        self->m_tapDoneFlag = false;
    };
    if (create)
        viewModel()->requestAPIAddMerchantCoupon(request, done, failed);
    else
        viewModel()->requestAPIUpdateMerchantCoupon(request, done, failed);
}

void ECUpdateCouponsViewController::onClickSelectTimeSectionAction()
{
    auto *picker = new ECSelectTimeStyleViewController;
    picker->setSelectIndex(m_expireDateType);
    QPointer<ECUpdateCouponsViewController> self(this);
    picker->onClickBtnBlock = [self](qint64 style) {
        if (self)
            self->setExpireDateType(style);
    };
    picker->show();
}

void ECUpdateCouponsViewController::onClickSelectTimeActionStartDate(bool startDate)
{
    // Checked before the page is made, because the navigation stack is what takes ownership of it.
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav)
        return;
    const ECCouponsManagePageListModelPtr &record = editModel();
    auto *dates = new ECSelectTimeViewController;
    dates->setEditCoupons(m_displayType == 1);
    dates->setSelectStartDate(startDate);
    dates->setWindowTitle(formTitle());
    // A 0 in the record means no date yet. The page then opens on the view model's current value,
    // which this call does not write to the record.
    dates->setStartTimeStamp(record->startDate != 0 ? double(record->startDate)
                                                    : ECUpdateCouponsViewModel::currentStartTimeStamp());
    dates->setExpireTimeStamp(record->expireDate != 0 ? double(record->expireDate)
                                                      : ECUpdateCouponsViewModel::currentExpireTimeStamp());
    QPointer<ECUpdateCouponsViewController> self(this);
    // Only the milliseconds are kept; dataFill() then brings the section in line with the record.
    dates->onClickDoneBlock = [self](const QString &, double startTimeStamp, const QString &, double expireTimeStamp) {
        if (!self)
            return;
        const ECCouponsManagePageListModelPtr &model = self->editModel();
        // An existing coupon keeps its start.
        if (self->m_displayType == 0)
            model->startDate = qint64(startTimeStamp);
        model->expireDate = qint64(expireTimeStamp);
        if (self->m_timeView)
            self->m_timeView->dataFill(*model);
    };
    nav->pushViewController(dates, true);
}

// Without a navigation controller nothing opens and done is dropped uncalled. Otherwise the input
// page keeps done and calls it with the text.
void ECUpdateCouponsViewController::openTextInput(const QString &title, int maxLength, const QString &text,
                                                  std::function<void(const QString &)> done)
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav)
        return;
    auto *input = new ECCouponsInputViewController;
    input->setTitle(title);
    input->setMaxLength(maxLength);
    input->setPlaceHolder(QStringLiteral("请输入内容，非必填，用于主播区分券"));
    input->setInputText(text);
    input->onClickDoneBlock = std::move(done);
    nav->pushViewController(input, true);
}

// Opens with the notice that would be sent now, so the default appears as editable text. Storing
// an empty text makes getCurrentUseInfo() fall back to the default.
void ECUpdateCouponsViewController::onClickUseInfoBtnAction()
{
    QPointer<ECUpdateCouponsViewController> self(this);
    openTextInput(QStringLiteral("添加使用须知"), 150, getCurrentUseInfo(), [self](const QString &text) {
        if (self)
            self->editModel()->useNotice = text;
    });
}

// Unlike the notice, the description has no default: the record's text is shown and sent as it
// stands, even when empty.
void ECUpdateCouponsViewController::onClickDescBtnAction()
{
    QPointer<ECUpdateCouponsViewController> self(this);
    openTextInput(QStringLiteral("添加券描述"), 15, editModel()->couponDesc, [self](const QString &text) {
        if (self)
            self->editModel()->couponDesc = text;
    });
}

ECUpdateCouponsViewController *ECUpdateCouponsViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECUpdateCouponsViewController>(from, args, animated);
}

// A map cannot carry the success callback, so that field stays empty here and setArgs() then
// leaves the page's callback alone.
ECUpdateCouponsViewController::Args ECUpdateCouponsViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("displayType", args.displayType);
    map.take("cardTemplateId", args.cardTemplateId);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECUpdateCouponsViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// On a fresh page the mode is still 0 while the id is stored, so the id setter sends nothing and
// setDisplayType(1) starts the one detail request. The callback can come last because it is read
// only after a save.
void ECUpdateCouponsViewController::setArgs(const Args &args)
{
    if (args.cardTemplateId)
        setCardTemplateId(*args.cardTemplateId);
    if (args.displayType)
        setDisplayType(*args.displayType);
    if (args.onUpdateCouponsSuccess)
        onUpdateCouponsSuccess = args.onUpdateCouponsSuccess;
}

#include "moc_ECUpdateCouponsViewController.cpp"
