/*
 * Runs the form that opens a membership: it loads the store's card offers, takes the choice of
 * card, validity, guide and phone, has the code verified and hands the order parameters to payment
 * collection. The choices live in the view model; the refresh methods copy them into the widgets,
 * and each ends in layoutRows, which places the rows from stored heights, 0 meaning hidden. The
 * form stays hidden until the offers have loaded, and m_ready records that moment for the back
 * button. Later pages report back through operationCallback, which sorts the messages by their
 * type text. Answers that arrive late are dropped through a QPointer to the page.
 */
#include "ECOpenMembersController.h"

#include "CTMediator_VAVIrezorir_Customer.h"
#include "ECMyCustomerDetailViewController.h"
#include "ECOpenMemberLeaveAlert.h"
#include "ECOpenMemberRouterModule.h"
#include "ECOpenMembersAddDataController.h"
#include "ECOpenMembersCartView.h"
#include "ECOpenMembersStyle.h"
#include "ECRechargeBottomView.h"
#include "ECRechargeCouponsController.h"
#include "ECSelectedAreaViewController.h"
#include "PZIphoneAdaptation.h"
#include "QNAlertView.h"
#include "QNFilterViewController.h"
#include "QNGlobalVariable.h"
#include "QNNavigationViewController.h"
#include "QNString.h"
#include "UIButton_CountDown.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>

#include <cmath>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace OMStyle = ECOpenMembersStyle;

namespace {
constexpr const char *kOmPageCodeTitle = "获取验证码";

QLabel *omPageLabel(QWidget *parent, const QString &text, const char *hexColour, int size = 15)
{
    auto *label = new QLabel(text, parent);
    // Names and descriptions from data are shown letter for letter; without this QLabel would
    // guess the format and could render text that looks like markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(OMStyle::systemFont(size));
    OMStyle::setTextColor(label, OMStyle::hex(hexColour));
    return label;
}

// A guide picked in the picker, as it hands it over.
using OmGuideBlock = std::function<void(const std::optional<ECSettlementGuideInfoModel> &guide)>;
} // namespace

// Creates every row once, in no particular position. Rows are shown, hidden and moved later by
// layoutRows, not made again.
ECOpenMembersController::ECOpenMembersController(QWidget *parent) : QNBaseViewController(parent)
{
    setWindowTitle(QStringLiteral("开通会员"));
    OMStyle::paint(this, OMStyle::theme("kAssist_sex"));
    m_scrollowView = new QScrollArea(this);
    m_scrollowView->setFrameShape(QFrame::NoFrame);
    // The content widget is sized by hand at the end of layoutRows; a resizable scroll area would
    // override that size.
    m_scrollowView->setWidgetResizable(false);
    m_scrollowView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    m_content = new QWidget;
    OMStyle::paint(m_content, OMStyle::theme("kAssist_sex"));
    m_scrollowView->setWidget(m_content);

    m_storeRow = makeRow(m_content, QStringLiteral("开卡门店"));
    m_openStore = omPageLabel(m_storeRow, QString(), OMStyle::kTextHex);
    m_openStore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // layoutRows finds the label to stretch by this name. A value label without it would keep its
    // initial size.
    m_openStore->setObjectName(QStringLiteral("value"));

    m_cartBGView = new QWidget(m_content);

    m_extDatyRow = makeRow(m_content, QStringLiteral("有效期"));
    m_extDatyLabel = omPageLabel(m_extDatyRow, QString(), OMStyle::kTextHex);
    m_extDatyLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_extDatyLabel->setObjectName(QStringLiteral("value"));
    // A plain row widget has no click signal, so eventFilter watches it and turns a mouse release
    // into a tap.
    m_extDatyRow->installEventFilter(this);

    m_guiderBGView = makeRow(m_content, QStringLiteral("开卡导购"));
    m_guider = omPageLabel(m_guiderBGView, QString(), OMStyle::kPlaceholderHex);
    m_guider->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_guider->setObjectName(QStringLiteral("value"));
    m_guiderBGView->installEventFilter(this);

    m_userNameBG = makeRow(m_content, QStringLiteral("客户姓名"));
    m_userName = omPageLabel(m_userNameBG, QString(), OMStyle::kTextHex);
    m_userName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_userName->setObjectName(QStringLiteral("value"));

    m_phoneRow = makeRow(m_content, QStringLiteral("手机号"));
    m_phoneAre = new QPushButton(QStringLiteral("+86"), m_phoneRow);
    m_phoneAre->setFlat(true);
    m_phoneAre->setFont(OMStyle::systemFont(15));
    connect(m_phoneAre, &QPushButton::clicked, this, &ECOpenMembersController::handleClickAreaNumberAction);
    m_phoneTextField = new QLineEdit(m_phoneRow);
    m_phoneTextField->setFrame(false);
    m_phoneTextField->setPlaceholderText(QStringLiteral("请输入客户手机号"));
    // A hint for on-screen keyboards; it does not restrict what the field accepts. The number is
    // checked in the view model when the user pays.
    m_phoneTextField->setInputMethodHints(Qt::ImhDigitsOnly);
    m_phoneTextField->setFont(OMStyle::systemFont(15));

    m_codeRow = makeRow(m_content, QStringLiteral("验证码"));
    m_codeTextField = new QLineEdit(m_codeRow);
    m_codeTextField->setFrame(false);
    m_codeTextField->setPlaceholderText(QStringLiteral("请输入验证码"));
    m_codeTextField->setInputMethodHints(Qt::ImhDigitsOnly);
    m_codeTextField->setFont(OMStyle::systemFont(15));
    m_codeBtn = new QPushButton(QString::fromUtf8(kOmPageCodeTitle), m_codeRow);
    m_codeBtn->setFlat(true);
    m_codeBtn->setFont(OMStyle::systemFont(14));
    OMStyle::setTextColor(m_codeBtn, OMStyle::theme("kMain_one"));
    connect(m_codeBtn, &QPushButton::clicked, this, &ECOpenMembersController::handleClickVerifyAction);
}

ECOpenMembersController::~ECOpenMembersController()
{
    // couponsController() makes this page without a parent, so no other widget deletes it.
    if (m_couponsController)
        delete m_couponsController;
}

ECOpenMembersViewModel *ECOpenMembersController::viewModel()
{
    // Made on first use, because setArgs may need it before viewDidLoad.
    if (!m_viewModel)
        m_viewModel = ECOpenMembersViewModel::viewModelWithVC(this);
    return m_viewModel.get();
}

QWidget *ECOpenMembersController::makeRow(QWidget *parent, const QString &title)
{
    auto *row = new QWidget(parent);
    OMStyle::paint(row, OMStyle::hex(OMStyle::kRowBackgroundHex));
    auto *label = omPageLabel(row, title, OMStyle::kTextHex);
    label->setObjectName(QStringLiteral("title"));
    // The title ends 80 after the side margin, and layoutRows starts the values at 110. A longer
    // title needs both numbers changed.
    label->setGeometry(OMStyle::kSide, 0, 80, OMStyle::kRowHeight);
    return row;
}

ECRechargeBottomView *ECOpenMembersController::bottomView()
{
    if (!m_bottomView) {
        m_bottomView = ECRechargeBottomView::xibView();
        // Set once, when the bar is made, so the store has to be in m_store before the first call.
        // A later setArgs does not change the sign on an existing bar.
        m_bottomView->setCurrencySign(m_store.currencySign);
        m_bottomView->setParent(this);
        // Stays hidden until buildPage knows that there are cards to offer.
        m_bottomView->hide();
        QPointer<ECOpenMembersController> self(this);
        m_bottomView->btnAction = [self](qint64 action) {
            if (self)
                self->handleBarAction(action);
        };
    }
    return m_bottomView;
}

ECRechargeCouponsController *ECOpenMembersController::couponsController()
{
    if (!m_couponsController)
        m_couponsController = new ECRechargeCouponsController;
    // Every time: the page may have been handed its store after the child was made.
    m_couponsController->setCurrencyName(m_store.currencyName);
    return m_couponsController;
}

void ECOpenMembersController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    m_scrollowView->hide();
    m_userNameBGHeight = 0;
    // A swipe would leave without the question that navBackAction asks.
    QNNavigationViewController::setInteractivePopDisabled(this, true);
    const int bar = OMStyle::kBarHeight + (PZIphoneAdaptation::isIPhoneX() ? OMStyle::kHomeIndicator : 0);
    // layoutRows uses this both as the height of the bar and as the space the scroll area leaves
    // at the bottom.
    m_scrollowBottomCon = bar;
    bottomView()->hide();
    layoutRows();
    showLoading();
    QPointer<ECOpenMembersController> self(this);
    // On failure the loading sign goes and the form stays hidden. m_ready is then still false, so
    // the back button leaves without a question.
    viewModel()->requestQueryStoreMemberCardListWithCompletionBlock([self](bool success) {
        if (!self)
            return;
        self->hideLoading();
        if (success)
            self->buildPage();
    });
}

void ECOpenMembersController::buildPage()
{
    ECOpenMembersViewModel *model = viewModel();
    // A store without cards gets an alert with one button, and any answer leaves the page. m_ready
    // stays false here as well, so pressing back does not ask whether to give up.
    if (model->responseModel.cardInfoList.isEmpty()) {
        QPointer<ECOpenMembersController> self(this);
        QNAlertView::ask(
            [self](int) {
                if (!self)
                    return;
                if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
                    nav->popViewControllerAnimated(true);
            },
            QStringLiteral("店铺暂未启用会员卡，不能开通会员"), QString(), QString(), {QStringLiteral("确认")});
        return;
    }
    // From here on there is input to lose, and navBackAction asks before leaving.
    m_ready = true;
    m_scrollowView->show();
    bottomView()->show();
    m_phoneAre->setText(QStringLiteral("+86"));
    // The guide row is offered when the store's answer asks for guides; otherwise its height of 0
    // hides it in layoutRows.
    m_guiderBGHeight = model->responseModel.guideFlag ? OMStyle::kRowHeight : 0;
    m_openStore->setText(QNGlobalVariable::sharedQNGlobalVariable().storeName());
    buildTiles();
    refreshGuideRow();
    refreshPhoneRows();
    refreshBottomBar();
    refreshValidityRow();
}

// Lays the offers out two to a row, with w as half the usable width and h in the ratio 25 to 36.
// At a page width of 375, w is 182.5 and h about 126.7.
void ECOpenMembersController::buildTiles()
{
    // Deletes the old tiles at once, so this must not be called from a tile's own btnAction, which
    // would lose its tile while running.
    qDeleteAll(m_cartViews);
    m_cartViews.clear();
    const QList<ECOpenMemberSingleCardModel> &offers = viewModel()->responseModel.cardInfoList;
    const int n = int(offers.size());
    // Rounds up, so that an odd last tile gets a row to itself: five offers give (5 + 1) / 2 = 3
    // rows.
    const int rows = (n + 1) / 2;
    // Before the page has a width the tiles are worked out for 375, so they do not come out with a
    // negative size.
    const float screen = float(width() > 0 ? width() : 375);
    const float w = (screen - 10.0f) / 2.0f;
    const float h = w * 25.0f / 36.0f;
    // Gaps lie between rows only, so three rows count two gaps. The sum is rounded once at the
    // end, which keeps rounding errors from adding up.
    m_cartBGViewHeight = rows > 0 ? int(std::lround(rows * h + (rows - 1) * float(OMStyle::kTileGap))) : 0;
    QPointer<ECOpenMembersController> self(this);
    for (int i = 0; i < n; ++i) {
        // Even indexes go left and odd ones right. Offer 3 lands in column 1 and row 1, at x = 183
        // for a width of 375.
        const QRect frame(int(std::lround(w * float(i % 2))), int(std::lround((h + float(OMStyle::kTileGap)) * float(i / 2))),
                          int(std::lround(w)), int(std::lround(h)));
        auto *tile = new ECOpenMembersCartView(frame, i, m_cartBGView);
        tile->setCartModel(offers.at(i));
        // The tag is the tile's index i, which is also the index of its offer in the card list.
        tile->btnAction = [self](int tag) {
            if (self)
                self->selectedCardViewWithIndex(tag);
        };
        tile->show();
        m_cartViews << tile;
    }
    layoutRows();
}

// Moves the selection to another card. An index outside the list or a tap on the card already
// selected is ignored, so nothing is redrawn for it.
void ECOpenMembersController::selectedCardViewWithIndex(int index)
{
    ECOpenMembersViewModel *model = viewModel();
    // A reference, not a copy: the flags set below have to land in the view model's own list.
    QList<ECOpenMemberSingleCardModel> &offers = model->responseModel.cardInfoList;
    if (index < 0 || index >= offers.size() || offers.at(index).selected)
        return;
    // Writes the flag on every offer, so exactly one is left selected. Going from 0 to 2 among
    // three offers clears 0 and 1, sets 2 and redraws all three tiles.
    for (qsizetype i = 0; i < offers.size(); ++i) {
        offers[i].selected = i == index;
        if (i < m_cartViews.size())
            m_cartViews.at(i)->setCartModel(offers.at(i));
    }
    // Has to come before the two refreshes, which fetch the offer through
    // selectedSingleCardModel().
    model->setSelectedSingleCardIndex(index);
    refreshBottomBar();
    refreshValidityRow();
}

void ECOpenMembersController::refreshGuideRow()
{
    const std::optional<ECSettlementGuideInfoModel> &guide = viewModel()->guideInfo;
    const QString desc = guide ? guide->guideDesc() : QString();
    // A description of blanks counts as no guide, and the row shows the prompt in the placeholder
    // colour instead of looking empty.
    const bool known = !QNString::isEmpty(desc.trimmed());
    m_guider->setText(known ? desc : QStringLiteral("选择导购"));
    OMStyle::setTextColor(m_guider, OMStyle::hex(known ? OMStyle::kTextHex : OMStyle::kPlaceholderHex));
    layoutRows();
}

// There are three cases. A customer with a number gets it fixed and read-only; a customer without
// one gets an empty, editable field; with no customer the field starts from beginPhone. Each case
// sets or clears the field, so a number typed before the call is lost.
void ECOpenMembersController::refreshPhoneRows()
{
    ECOpenMembersViewModel *model = viewModel();
    const std::optional<ECSettlementSelectCustomerModel> &customer = model->customerModel();
    if (customer) {
        const QString nickname = customer->nickname();
        const bool named = !QNString::isEmpty(nickname.trimmed());
        // A customer without a name gets no name row: height 0 hides it.
        m_userNameBGHeight = named ? OMStyle::kRowHeight : 0;
        m_userName->setText(named ? nickname : QString());
        const bool fixed = !QNString::isEmpty(customer->mobileNo.trimmed());
        if (fixed)
            m_phoneTextField->setText(customer->mobileNo);
        else
            m_phoneTextField->clear();
        // Set in both directions, so a field locked for an earlier customer opens again for one
        // without a number.
        m_phoneTextField->setReadOnly(fixed);
        const char *colour = fixed ? OMStyle::kFixedHex : OMStyle::kTextHex;
        OMStyle::setTextColor(m_phoneAre, OMStyle::hex(colour));
        OMStyle::setTextColor(m_phoneTextField, OMStyle::hex(colour));
        OMStyle::setTextColor(m_userName, OMStyle::hex(colour));
    } else {
        m_userNameBGHeight = 0;
        m_phoneTextField->setText(model->beginPhone);
        m_phoneTextField->setReadOnly(false);
        OMStyle::setTextColor(m_phoneAre, OMStyle::hex(OMStyle::kTextHex));
        OMStyle::setTextColor(m_phoneTextField, OMStyle::hex(OMStyle::kTextHex));
    }
    layoutRows();
}

void ECOpenMembersController::refreshValidityRow()
{
    const ECOpenMemberSingleCardModel *offer = viewModel()->selectedSingleCardModel();
    const ECOpenMemeberCartTypeModel *way = offer ? &offer->cardTemplateInfo.offlineCardWay : nullptr;
    // The row appears for a paid card with a validity period chosen. The checks run from left to
    // right, so a missing offer is never followed through its null pointer.
    const bool shows = way && way->type() == ECOpenMemeberCartTypeModel::Paid && way->selectExpDayModel().has_value();
    m_extDatyHeight = shows ? OMStyle::kRowHeight : 0;
    // The optional is opened only when shows is true, which implies that it holds a value.
    m_extDatyLabel->setText(shows ? way->selectExpDayModel()->validName : QString());
    // The chosen period is part of the offer the bar was given, so the bar has to be fed again
    // after it changes.
    refreshBottomBar();
    layoutRows();
}

void ECOpenMembersController::refreshBottomBar()
{
    const ECOpenMemberSingleCardModel *offer = viewModel()->selectedSingleCardModel();
    ECRechargeBottomView *bar = bottomView();
    // With nothing selected the bar gets an empty offer, which keeps it from showing the previous
    // card.
    bar->setOpenMemberModel(offer ? *offer : ECOpenMemberSingleCardModel());
    const bool gifts = offer && !QNString::isEmpty(offer->activityInfo.activityDesc().trimmed());
    // Worked out from the start each time and not added to the old value, so the gift line cannot
    // pile up over repeated calls. The bar grows by that line when the offer has an activity
    // description.
    m_scrollowBottomCon = OMStyle::kBarHeight + (PZIphoneAdaptation::isIPhoneX() ? OMStyle::kHomeIndicator : 0)
        + (gifts ? OMStyle::kGiftLine : 0);
    layoutRows();
}

void ECOpenMembersController::handleBarAction(qint64 action)
{
    // The gift button shows the selected offer's coupons; any other action from the bar means pay.
    if (action == ECRechargeBottomView::kGiftAction) {
        const ECOpenMemberSingleCardModel *offer = viewModel()->selectedSingleCardModel();
        if (!offer)
            return;
        couponsController()->setCouponsList(offer->activityInfo.coupons);
        couponsController()->show();
        return;
    }
    pay();
}

void ECOpenMembersController::pay()
{
    endEditing();
    // Phone and code are read once and carried through the request. The order is then built from
    // the very values that were verified, even if a field has changed in the meantime.
    const QString phone = m_phoneTextField->text();
    const QString code = m_codeTextField->text();
    ECOpenMembersViewModel *model = viewModel();
    // The view model's own check comes first, so incomplete input costs no request and shows no
    // loading sign.
    if (!model->checkParamstBeforeQuickBindCardWithPhone(phone, code))
        return;
    showLoading();
    QPointer<ECOpenMembersController> self(this);
    model->requestVerifyCheckCode(
        code, phone,
        [self, phone, code] {
            if (!self)
                return;
            self->hideLoading();
            // The order parameters are put together after the code has been accepted, from the
            // view model's choices at that moment.
            self->handOverOrder(self->viewModel()->wrapperOrderParamsModelWithPhone(phone, code));
        },
        [self] {
            if (self)
                self->hideLoading();
        });
}

void ECOpenMembersController::handOverOrder(const QVariantMap &orderParams)
{
    // The mediator takes a pointer to a map it may change, so it gets a copy and the caller's map
    // stays as it was.
    QVariantMap params = orderParams;
    const QVariant module = CTMediator_VAVIrezorir_Customer::wrapperOrderParamsModel(this, &params);
    // Kept so that operationCallback can ask the same module to cancel the order later. If the
    // answer holds no QObject this becomes null, and the cancel is skipped.
    m_recivablesModule = module.value<QObject *>();
}

void ECOpenMembersController::extDateAction()
{
    ECOpenMemberSingleCardModel *offer = viewModel()->selectedSingleCardModel();
    if (!offer)
        return;
    const QList<ECOpenMemeberCartExpDayListModel> days = offer->cardTemplateInfo.offlineCardWay.expDayList();
    QVariantList titles;
    // The titles keep the order of the list, so the index that comes back can be used on
    // expDayList() directly.
    for (const ECOpenMemeberCartExpDayListModel &day : days)
        titles << day.validName;
    QPointer<ECOpenMembersController> self(this);
    QNFilterViewController *filter = QNFilterViewController::filterViewControllerWithSlideDirection(
        1, 1, true, QNEdgeInsets(), titles, offer->cardTemplateInfo.offlineCardWay.selectExpDayIndex(),
        [self](qint64 index, const QString &) {
            if (!self)
                return;
            // The offer is looked up again on the answer. Its pointer leads into the view model's
            // list and could be stale by then, and the index is checked against the list as it is
            // now.
            ECOpenMemberSingleCardModel *chosen = self->viewModel()->selectedSingleCardModel();
            if (!chosen)
                return;
            // Has to be a reference, so the choice is stored in the view model's offer. A copy
            // would be changed and thrown away, and refreshValidityRow would show the old period.
            ECOpenMemeberCartTypeModel &way = chosen->cardTemplateInfo.offlineCardWay;
            const QList<ECOpenMemeberCartExpDayListModel> list = way.expDayList();
            if (index < 0 || index >= list.size())
                return;
            way.setSelectExpDayModel(list.at(index));
            self->refreshValidityRow();
        },
        nullptr);
    if (filter)
        filter->show();
}

void ECOpenMembersController::handleClickGuideAction()
{
    endEditing();
    QPointer<ECOpenMembersController> self(this);
    const std::optional<ECSettlementGuideInfoModel> &guide = viewModel()->guideInfo;
    // The block travels inside a QVariant, which finds it again by its exact type. The receiving
    // side must read it as the same std::function signature, or it gets an empty one.
    CTMediator_VAVIrezorir_Customer::selectGuideWithWid(
        this, QVariant::fromValue(OmGuideBlock([self](const std::optional<ECSettlementGuideInfoModel> &picked) {
            // An answer without a guide leaves the earlier choice in place.
            if (!self || !picked)
                return;
            self->viewModel()->guideInfo = picked;
            self->refreshGuideRow();
        })),
        guide ? guide->guideWid() : qint64(0));
}

void ECOpenMembersController::handleClickAreaNumberAction()
{
    endEditing();
    // When the customer's details may not be changed, the area code is locked as well and the tap
    // does nothing.
    if (!viewModel()->enableModifyCustomerInfo())
        return;
    QPointer<ECOpenMembersController> self(this);
    auto *picker = new ECSelectedAreaViewController;
    picker->filterViewControllerdefaultAreaStr(m_phoneAre->text(), [self](const QString &display, const QString &zone) {
        if (!self)
            return;
        // The picker returns two forms: one for the button, which also preselects the entry next
        // time, and the zone that goes to the view model. They have to be updated together.
        self->m_phoneAre->setText(display);
        self->viewModel()->regionCode = zone;
    });
    picker->show();
}

void ECOpenMembersController::handleClickVerifyAction()
{
    endEditing();
    showLoading();
    QPointer<ECOpenMembersController> self(this);
    viewModel()->requestVerifyCustomerPhone(m_phoneTextField->text(), [self](bool success) {
        if (!self)
            return;
        self->hideLoading();
        // The countdown starts after a successful request only, so after a failure the user can
        // try again at once.
        if (success)
            self->countDownForCodeButton();
    });
}

void ECOpenMembersController::countDownForCodeButton()
{
    // The countdown ends with the button, so a closed page is never touched.
    UIButton_CountDown::startTime(m_codeBtn, 59, QStringLiteral("重新发送"), QStringLiteral("S"));
}

QString ECOpenMembersController::phoneText() const { return m_phoneTextField->text(); }

void ECOpenMembersController::setUserName(const QString &name)
{
    // Changes the text alone. Whether the name row is visible depends on the height set in
    // refreshPhoneRows.
    m_userName->setText(name);
}

void ECOpenMembersController::clearPhoneInput()
{
    // Lifts the lock a customer's stored number may have put on the field, as otherwise the user
    // could not type a new one.
    m_phoneTextField->setReadOnly(false);
    m_phoneTextField->clear();
    m_phoneTextField->setFocus();
}

// The callback gets 0 for `cancel`, and `button` follows it as the next choice.
void ECOpenMembersController::showChoiceAlert(const QString &title, const QString &cancel, const QString &button,
                                              std::function<void(int)> answered)
{
    QNAlertView::ask(std::move(answered), title, QString(), cancel, {button});
}

void ECOpenMembersController::openCustomerDetail(qint64 wid)
{
    ECMyCustomerDetailViewController::open(this, {.queryWid = wid});
}

void ECOpenMembersController::openActivation(qint64 membershipCardTemplateId, qint64 customerWid, const QString &phone,
                                             qint64 sourceType)
{
    ECOpenMembersAddDataController::open(
        this, {.membershipCardTemplateId = membershipCardTemplateId, .customerWid = customerWid, .phone = phone,
               .sourceType = sourceType, .store = m_store});
}

// Takes messages from the pages that follow in the flow. A type not listed here is ignored.
void ECOpenMembersController::operationCallback(const QVariantMap &params)
{
    const QString type = params.value(QStringLiteral("type")).toString();
    if (type == QLatin1String("payFailureFromOpenMemberResult")) {
        showLoading();
        QPointer<ECOpenMembersController> self(this);
        // Looked up by its full signature. If the slot's name or parameters change, indexOfMethod
        // gives -1, no cancel is sent and the loading sign is simply taken down.
        QObject *module = m_recivablesModule;
        // Payment collection cancels the order it recorded when it offers the cancel.
        if (module && module->metaObject()->indexOfMethod("requestCancelOrderWithOrderModel(QVariant,std::function<void(bool)>)") >= 0) {
            // A direct call runs on this thread before invokeMethod returns, so the arguments need
            // not be copied into a queued event.
            QMetaObject::invokeMethod(module, "requestCancelOrderWithOrderModel", Qt::DirectConnection,
                                      Q_ARG(QVariant, QVariant()),
                                      Q_ARG(std::function<void(bool)>, [self](bool) {
                                          if (self)
                                              self->hideLoading();
                                      }));
            // Returns with the loading sign still up; the callback takes it down when the cancel
            // has been answered, whatever the result.
            return;
        }
        hideLoading();
    } else if (type == QLatin1String("goOnFromOpenMemberResult")) {
        ECOpenMembersViewModel *model = viewModel();
        // Customer and guide are added only if they exist, so the receiving page has to treat a
        // missing key as nothing chosen.
        QVariantMap back{{QStringLiteral("type"), QStringLiteral("updateInfoFromOpenMember")}};
        if (model->customerModel())
            back.insert(QStringLiteral("customer"), QVariant::fromValue(*model->customerModel()));
        if (model->guideInfo)
            back.insert(QStringLiteral("guide"), QVariant::fromValue(*model->guideInfo));
        ECOpenMemberRouterModule::popToViewController(params.value(QStringLiteral("toClass")).toString(), this, false, back);
    } else if (type == QLatin1String("openCardErrorFromAddData")) {
        viewModel()->takeOpenCardErrorFromAddData(params);
    } else if (type == QLatin1String("receiveBackWithPaymentListDisappeared")) {
        // Just the code is emptied when the payment list closes; the phone, the card and the guide
        // stay for another attempt.
        m_codeTextField->clear();
    }
}

void ECOpenMembersController::navBackAction(QNNavigationViewController *nav, bool)
{
    // Passing m_ready lets an empty or failed page close at once, while a loaded one asks first.
    ECOpenMemberLeaveAlert::navBack(this, nav, m_ready, QStringLiteral("是否放弃开通会员？"), QStringLiteral("放弃"),
                                    QStringLiteral("继续开通"));
}

void ECOpenMembersController::endEditing()
{
    // Takes the focus out of the input field before a picker, a request or the payment starts.
    // With no focused field there is nothing to do.
    if (QWidget *focus = focusWidget())
        focus->clearFocus();
}

bool ECOpenMembersController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *row = qobject_cast<QWidget *>(watched);
        // A tap counts when the left button is let go inside the row. Dragging out of the row
        // before letting go cancels it, as with a normal button.
        if (row && mouse->button() == Qt::LeftButton && row->rect().contains(mouse->position().toPoint())) {
            if (watched == m_extDatyRow)
                extDateAction();
            else if (watched == m_guiderBGView)
                handleClickGuideAction();
        }
    }
    // The event is passed on and not swallowed, so the row still handles the release itself.
    return QNBaseViewController::eventFilter(watched, event);
}

void ECOpenMembersController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutRows();
}

// Places everything from top to bottom out of the stored heights. It can run at any time and as
// often as needed, since it starts from the same y and changes none of those heights.
void ECOpenMembersController::layoutRows()
{
    const int w = width();
    // Tests the member and not bottomView(), which would create the bar during an early resize.
    if (m_bottomView) {
        const int barHeight = m_scrollowBottomCon;
        m_bottomView->setGeometry(0, height() - barHeight, w, barHeight);
        // Keeps the bar on top of the scroll area, whichever was created or shown last.
        m_bottomView->raise();
    }
    m_scrollowView->setGeometry(0, 0, w, qMax(0, height() - m_scrollowBottomCon));
    int y = 10;
    // Sets one row at y and moves y on by its height. A height of 0 hides the row and leaves no
    // gap, so the next one moves up. At a width of 375 a value label starts at 110 and spans 265
    // less the side margin.
    auto place = [&](QWidget *row, int h) {
        row->setGeometry(0, y, w, h);
        row->setVisible(h > 0);
        if (auto *value = row->findChild<QLabel *>(QStringLiteral("value"), Qt::FindDirectChildrenOnly))
            value->setGeometry(110, 0, qMax(0, w - 110 - OMStyle::kSide), h);
        y += h;
    };
    place(m_storeRow, OMStyle::kRowHeight);
    y += 10;
    // The 5 on each side is the 10 that buildTiles takes off the width before halving it; the two
    // have to change together for the tiles to fit.
    m_cartBGView->setGeometry(5, y, qMax(0, w - 10), m_cartBGViewHeight);
    y += m_cartBGViewHeight + 10;
    place(m_extDatyRow, m_extDatyHeight);
    place(m_guiderBGView, m_guiderBGHeight);
    place(m_userNameBG, m_userNameBGHeight);
    place(m_phoneRow, OMStyle::kRowHeight);
    m_phoneAre->setGeometry(110, 0, 50, OMStyle::kRowHeight);
    m_phoneTextField->setGeometry(165, 0, qMax(0, w - 165 - OMStyle::kSide), OMStyle::kRowHeight);
    place(m_codeRow, OMStyle::kRowHeight);
    // At a width of 375 the code field runs from 110 to 265 and the button from 270 to 365, which
    // leaves 5 between them and 10 at the right edge.
    m_codeTextField->setGeometry(110, 0, qMax(0, w - 110 - 110), OMStyle::kRowHeight);
    m_codeBtn->setGeometry(w - 105, 5, 95, OMStyle::kRowHeight - 10);
    // This height is what the scroll area scrolls over, so it has to be set after the last row,
    // when y is final.
    m_content->resize(w, y + 20);
}

ECOpenMembersController *ECOpenMembersController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECOpenMembersController>(from, args, animated);
}

ECOpenMembersController::Args ECOpenMembersController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    // A key that is missing leaves its field empty, and setArgs then keeps the default. The store
    // comes from the current context below and is not read from the map.
    map.take("viewModel.customerModel", args.customerModel);
    map.take("viewModel.beginPhone", args.beginPhone);
    map.take("viewModel.sourceType", args.sourceType);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECOpenMembersController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// The store should arrive before the bottom bar is first made, because the bar takes its currency
// sign at that point. If both a customer and beginPhone are given, refreshPhoneRows goes by the
// customer and leaves beginPhone aside.
void ECOpenMembersController::setArgs(const Args &args)
{
    if (args.store)
        m_store = *args.store;
    if (args.beginPhone)
        viewModel()->beginPhone = *args.beginPhone;
    if (args.customerModel)
        viewModel()->setCustomerModelValue(*args.customerModel);
    if (args.sourceType)
        viewModel()->sourceType = *args.sourceType;
}

#include "moc_ECOpenMembersController.cpp"
