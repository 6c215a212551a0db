/*
 * Builds the workbench page and drives it from its view model. The constructor only creates
 * widgets; viewDidLoad then installs the shared services, wires the notice bar and the footer, and
 * starts the permission check. The answer to that check either runs the normal content or covers
 * the page with the no-permission view, whose retry starts the check again. Account and user data
 * are read from the stored records when the analytics and mini-app parameters are built, not kept
 * in the page. Callbacks handed to the view model, the footer and the overlay hold the page
 * through a QPointer and do nothing once it is gone.
 */
#include "QNBaseWorkbenchController.h"

#include "AMSelAccountModel.h"
#include "AMUserInfoModel.h"
#include "ASCollectionData.h"
#include "CTMediator.h"
#include "DeviceInfo.h"
#include "PZNetworkTool.h"
#include "PZViewAnimation.h"
#include "QNCommonNoJurisdictionView.h"
#include "QNCommonTool.h"
#include "QNConfig.h"
#include "QNImageAsset.h"
#include "QNJumpVCViewModel.h"
#include "QNMiniAppService.h"
#include "QNNetworkGlobal.h"
#include "QNNotificationCenter.h"
#include "QNPersistedKeys.h"
#include "QNPlistUtil.h"
#include "QNSessionParams.h"
#include "QNString.h"
#include "QNSVP.h"
#include "QNUserDefaults.h"
#include "QNWorkbenchFooterView.h"
#include "QNWorkbenchStyle.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// The status bar and navigation bar heights add up to the 64 of the top view; the status bar part
// is also the layout's top margin, so the title and the message button stay below it.
constexpr int kStatusBarHeight = 20;
constexpr int kNavigationBarHeight = 44;
constexpr int kNoticeHeight = 40;
constexpr int kFooterTopInset = 15;

void showWorkbenchToast(const QString &message)
{
    QNSVP::showSVPWithType(2, message, 2, true, {});
}

// The analytics basics sent with every event, then the page's own entries.
QVariantMap basicDotParams(const QVariantMap &extra)
{
    QVariantMap params;
    params.insert(QStringLiteral("StatType"), QStringLiteral("saasapp"));
    // Without a stored user the wid is left out instead of sent as 0, and an empty pid below is
    // treated the same way.
    if (const auto user = AMUserInfoModel::userInfo())
        params.insert(QStringLiteral("wid"), user->wid.toLongLong());
    const QString pid = AMSelAccountModel::accountPid();
    if (!pid.isEmpty())
        params.insert(QStringLiteral("pid"), pid.toLongLong());
    params.insert(QStringLiteral("accountid"), QNUserDefaults::strForKey(QString::fromLatin1(AMUserPhoneKey)).value_or(QString()));
    params.insert(QStringLiteral("appVersion"), QCoreApplication::applicationVersion());
    params.insert(QStringLiteral("platform"), QStringLiteral("ios"));
    params.insert(QStringLiteral("model"), platform::DeviceInfo::machineModel());
    params.insert(QStringLiteral("platformVersion"), platform::DeviceInfo::osVersion());
    params.insert(QStringLiteral("appmarket"), QStringLiteral("appstore"));
    params.insert(QStringLiteral("deviceid"), platform::DeviceInfo::installUuid());
    QNSessionParams::insertInto(params, QNSessionParams::Organisation);
    // The page's entries go in last, so an entry with the same key replaces the basic one.
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        params.insert(it.key(), it.value());
    return params;
}

} // namespace

QNBaseWorkbenchController::QNBaseWorkbenchController(QWidget *parent)
    : QNBaseViewController(parent)
{
    buildViews();
}

QNBaseWorkbenchController::~QNBaseWorkbenchController()
{
    // Pairs with addObserver in defaultSettings, whose handler captures this; a merchant status
    // notification must not reach a destroyed page.
    QNNotificationCenter::defaultCenter().removeObserver(this);
}

QNBaseWorkbenchViewModel *QNBaseWorkbenchController::viewModel()
{
    // Created on first use and then shared by the whole page. The pointer is assigned before
    // loadEntries runs, so a call back into viewModel() from there finds this instance instead of
    // creating a second one.
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<QNBaseWorkbenchViewModel>(this);
        m_viewModel->loadEntries();
    }
    return m_viewModel.get();
}

// Runs from the constructor, where virtual calls do not reach a subclass, so it sticks to fixed
// texts and sizes. Titles, entries and permissions are filled in later from viewDidLoad. From top
// to bottom the page is navigation bar, notice bar, scrolling content and error view.
void QNBaseWorkbenchController::buildViews()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_navcView = new QWidget(this);
    m_navcView->setObjectName(QStringLiteral("navcView"));
    m_navcView->setFixedHeight(kStatusBarHeight + kNavigationBarHeight);
    auto *nav = new QHBoxLayout(m_navcView);
    nav->setContentsMargins(15, kStatusBarHeight, 15, 0);
    m_navcTitleView = new QWidget(m_navcView);
    auto *titleLayout = new QHBoxLayout(m_navcTitleView);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    m_labTitle = new QLabel(m_navcTitleView);
    m_labTitle->setObjectName(QStringLiteral("labTitle"));
    m_labTitle->setTextFormat(Qt::PlainText);
    QFont titleFont(QStringLiteral("Noto Sans CJK SC"));
    titleFont.setPixelSize(17);
    titleFont.setBold(true);
    m_labTitle->setFont(titleFont);
    m_downArrowImg = new QLabel(QStringLiteral("▾"), m_navcTitleView);
    // Hidden until defaultSettings learns from isNeedSelectedStoreEvent() that the page offers a
    // choice of store.
    m_downArrowImg->hide();
    titleLayout->addWidget(m_labTitle);
    titleLayout->addWidget(m_downArrowImg);
    titleLayout->addStretch();
    // The title area is a plain widget without a click signal, so its taps are picked up in
    // eventFilter.
    m_navcTitleView->installEventFilter(this);
    nav->addWidget(m_navcTitleView, 1);
    m_messageView = new QWidget(m_navcView);
    m_messageView->setObjectName(QStringLiteral("messageView"));
    m_messageView->setFixedSize(kNavigationBarHeight, kNavigationBarHeight);
    // The layout stays empty for now. prepareMessageButton adds the button through
    // m_messageView->layout(), which would be null without this line.
    new QHBoxLayout(m_messageView);
    m_messageView->layout()->setContentsMargins(0, 0, 0, 0);
    nav->addWidget(m_messageView);
    layout->addWidget(m_navcView);

    // The bar lies in a holder of its own height that clips it, so closing can slide the whole
    // bar up out of view while the content below follows its bottom edge.
    m_noticeHolder = new QWidget(this);
    m_noticeHolder->setFixedHeight(kNoticeHeight);
    // The bar is a child of the holder but sits in no layout, which leaves closeEvent free to move
    // it. Its width is therefore set by hand in eventFilter whenever the holder is resized.
    m_noticeView = new QWidget(m_noticeHolder);
    m_noticeView->setObjectName(QStringLiteral("noticeView"));
    m_noticeView->setFixedHeight(kNoticeHeight);
    m_noticeView->setAutoFillBackground(true);
    QPalette noticePalette = m_noticeView->palette();
    noticePalette.setColor(QPalette::Window, QNWorkbenchStyle::kNoticeBackgroundColor);
    m_noticeView->setPalette(noticePalette);
    auto *notice = new QHBoxLayout(m_noticeView);
    notice->setContentsMargins(15, 0, 10, 0);
    m_noticeLabel = new QLabel(m_noticeView);
    m_noticeLabel->setTextFormat(Qt::PlainText);
    m_goSettingBtn = new QPushButton(QStringLiteral("去设置"), m_noticeView);
    m_closeBtn = new QPushButton(QStringLiteral("×"), m_noticeView);
    m_closeBtn->setFlat(true);
    notice->addWidget(m_noticeLabel, 1);
    notice->addWidget(m_goSettingBtn);
    notice->addWidget(m_closeBtn);
    // The lambda calls the page's own closeEvent() without arguments, which closes the notice bar
    // and not the window.
    connect(m_closeBtn, &QPushButton::clicked, this, [this] { closeEvent(); });
    connect(m_goSettingBtn, &QPushButton::clicked, this, [this] { notificationGoSettingEvent(); });
    // Both are hidden by hand because the filter that ties the holder to the bar is installed just
    // after this. From then on, showing or hiding the bar is enough.
    m_noticeView->hide();
    m_noticeHolder->hide();
    m_noticeView->installEventFilter(this);
    m_noticeHolder->installEventFilter(this);
    layout->addWidget(m_noticeHolder);

    m_scrollView = new QScrollArea(this);
    m_scrollView->setFrameShape(QFrame::NoFrame);
    // Lets the content widget follow the width of the view; otherwise it would keep its own size.
    m_scrollView->setWidgetResizable(true);
    auto *scrollContent = new QWidget;
    auto *scrollLayout = new QVBoxLayout(scrollContent);
    scrollLayout->setContentsMargins(0, 0, 0, 0);
    scrollLayout->setSpacing(0);
    m_headerView = new QWidget(scrollContent);
    m_headerView->setObjectName(QStringLiteral("headerView"));
    scrollLayout->addWidget(m_headerView);
    m_scrollViewContentView = new QWidget(scrollContent);
    m_scrollViewContentView->setObjectName(QStringLiteral("scrollViewContentView"));
    scrollLayout->addWidget(m_scrollViewContentView);
    // Takes up the spare height, so the header and the content stay at the top when they are
    // shorter than the view.
    scrollLayout->addStretch();
    // The scroll area takes ownership of scrollContent here, which is why that was created without
    // a parent.
    m_scrollView->setWidget(scrollContent);
    layout->addWidget(m_scrollView, 1);

    m_viewError = new QWidget(this);
    m_viewError->setObjectName(QStringLiteral("viewError"));
    auto *error = new QVBoxLayout(m_viewError);
    m_imgError = new QLabel(m_viewError);
    m_imgError->setAlignment(Qt::AlignCenter);
    m_imgError->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("qn_public_workbench_error"))));
    m_labError = new QLabel(QStringLiteral("店铺服务已到期，请续费后使用"), m_viewError);
    m_labError->setTextFormat(Qt::PlainText);
    m_labError->setAlignment(Qt::AlignCenter);
    error->addStretch();
    error->addWidget(m_imgError);
    error->addWidget(m_labError);
    error->addStretch();
    m_viewError->installEventFilter(this);
    m_viewError->hide();
    layout->addWidget(m_viewError, 1);
}

// Builds the overlay on first use and hands back the same one afterwards. Its retry action runs
// judgeJurisdiction again, which later ends in either removing the overlay or showing it with a
// new kind.
QNCommonNoJurisdictionView *QNBaseWorkbenchController::noJurisdictionView()
{
    if (!m_noJurisdictionView) {
        QPointer<QNBaseWorkbenchController> self(this);
        m_noJurisdictionView = QNCommonNoJurisdictionView::noJurisdictionViewWithNoJurisdictionType(1, QString(), [self] {
            if (self)
                self->judgeJurisdiction();
        });
        // Owned by the page even while it is out of the page's view (then it has no parent).
        connect(this, &QObject::destroyed, m_noJurisdictionView.data(), &QObject::deleteLater);
    }
    return m_noJurisdictionView;
}

void QNBaseWorkbenchController::prepareOnCreation()
{
    // Run on first load rather than in the constructor, where a subclass's answers are not
    // reachable yet.
    if (m_prepared)
        return;
    // Set before the work below, so a nested or repeated call returns at once and the shared
    // services are set up once per page.
    m_prepared = true;
    // The notice bar asks the system whether notifications are allowed; a test or the platform
    // layer may have installed its own answers already.
    auto hooks = QNBaseWorkbenchViewModel::deviceHooks();
    // Only a missing answer is filled in: the hooks are read, completed and written back, which
    // keeps the other hooks as they were. The toast handler below is likewise left alone when one
    // is present.
    if (!hooks.isAllowedNotification) {
        hooks.isAllowedNotification = [] { return QNCommonTool::isAllowedNotification(); };
        QNBaseWorkbenchViewModel::setDeviceHooks(hooks);
    }
    if (!QNBaseWorkbenchViewModel::hasToastHandler())
        QNBaseWorkbenchViewModel::setToastHandler(showWorkbenchToast);
    reSetCommonParams();
    intoPZMiniAppSDK();
    // A page that names no table still loads an empty configuration, so loadConfigurationDic runs
    // in either case.
    const QString table = autoDotPlistName();
    QVariantMap configuration;
    if (!table.isEmpty())
        configuration = QNPlistUtil::decryptPlistJsonWithPath(QNPlistUtil::bundlePathForResource(table)).toMap();
    ASCollectionData::sharedASCollectionData()->loadConfigurationDic(configuration);
}

void QNBaseWorkbenchController::reSetCommonParams()
{
    // Collects the parameters afresh on each call. The collector is given a finished map, so a
    // changed account or user needs another call to show up there.
    ASCollectionData::sharedASCollectionData()->updateCommonParams(basicDotParams(autoDotCommonParams()));
}

// The stored signSalt and token are enciphered, so they are decrypted here for the mini-app
// service. With no user, an empty text or a failed decryption, the entry is an empty string; the
// keys are present either way, and a missing pid or wid becomes 0.
QVariantMap QNBaseWorkbenchController::miniAppUserInfo()
{
    const auto user = AMUserInfoModel::userInfo();
    auto decrypted = [](const QString &text) {
        return text.isEmpty() ? QString() : PZNetworkTool::AESKeyDecrypt(text).value_or(QString());
    };
    QVariantMap info;
    info.insert(QStringLiteral("pid"), AMSelAccountModel::accountPid().toLongLong());
    info.insert(QStringLiteral("wid"), user ? user->wid.toLongLong() : 0);
    info.insert(QStringLiteral("salt"), user ? decrypted(user->signSalt) : QString());
    info.insert(QStringLiteral("token"), user ? decrypted(user->token) : QString());
    info.insert(QStringLiteral("serveType"), QNConfig::sharedQNConfig().serverType());
    info.insert(QStringLiteral("bizSign"), AMSelAccountModel::staticLibraryName());
    // The page's own parameters come last and replace entries with the same key.
    const QVariantMap extra = intoPZMiniAppSDKParams();
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        info.insert(it.key(), it.value());
    return info;
}

void QNBaseWorkbenchController::intoPZMiniAppSDK()
{
    // Passes a snapshot taken now; a later change of account reaches the service when this is
    // called again.
    QNMiniAppService::shared()->setUserInfo(miniAppUserInfo());
}

// The order matters. prepareOnCreation sets the hooks and the toast handler before the view model
// is put to use, defaultSettings installs the notice callback, and addSubViews creates the footer
// that the answer to judgeJurisdiction writes to without a null check.
void QNBaseWorkbenchController::viewDidLoad()
{
    prepareOnCreation();
    QNBaseViewController::viewDidLoad();
    defaultSettings();
    addSubViews();
    judgeJurisdiction();
}

void QNBaseWorkbenchController::defaultSettings()
{
    // With no title set so far the label is left as it is; the placeholder text comes from
    // setWorkbenchTitle when it is given an empty title.
    if (!m_workbenchTitle.isEmpty())
        m_labTitle->setText(m_workbenchTitle);
    QNNotificationCenter::defaultCenter().addObserver(this, QNAccountCheckMerchantStatus,
                                                      [this](const QNNotification &) { merchantStatusDidChanged(); });
    if (isNeedSelectedStoreEvent())
        m_downArrowImg->show();
    QPointer<QNBaseWorkbenchController> self(this);
    viewModel()->notificationViewStatesBlock = [self](const QString &message, bool hidden, bool settingsHidden) {
        if (!self)
            return;
        self->m_noticeLabel->setText(message);
        // Changing the bar is enough: eventFilter shows or hides the holder along with it.
        self->m_noticeView->setVisible(!hidden);
        self->m_goSettingBtn->setVisible(!settingsHidden);
    };
}

void QNBaseWorkbenchController::addSubViews()
{
    m_footerView = new QNWorkbenchFooterView(m_scrollViewContentView);
    // Shows the entries known before the permission check, so the footer has content while the
    // answer is pending; judgeJurisdiction sets them again afterwards.
    m_footerView->setDataSource(viewModel()->entries());
    QPointer<QNBaseWorkbenchController> self(this);
    m_footerView->tapAction = [self](const std::shared_ptr<QNBaseWorkbenchModel> &model) {
        if (self)
            self->itemAction(model);
    };
    auto *layout = new QVBoxLayout(m_scrollViewContentView);
    layout->setContentsMargins(0, kFooterTopInset, 0, 0);
    layout->addWidget(m_footerView);
}

// Shows the loading state when the check begins and removes it on either answer. It can run more
// than once, since the overlay's retry comes back here, so the steps after the answer must bear
// repeating.
void QNBaseWorkbenchController::judgeJurisdiction()
{
    QPointer<QNBaseWorkbenchController> self(this);
    viewModel()->judgeJurisdictionWithBeginBlock(
        [self] {
            if (self)
                self->showLoading();
        },
        [self](bool permitted, int kind) {
            if (!self)
                return;
            self->hideLoading();
            // Stored before the branch, so code run by either handler already sees the new answer.
            self->m_isHaveWorkbenchJurisdiction = permitted;
            if (permitted)
                self->haveWorkbenchJurisdiction();
            else
                self->haveNotWorkbenchJurisdiction(kind);
            // From here on the steps are the same for both answers: the message button, the
            // message notice and the footer are brought up to date even when the workbench itself
            // is not permitted.
            self->prepareMessageButton();
            CTMediator::sharedInstance()->messageNoticInitialize();
            self->m_footerView->setDataSource(self->viewModel()->entries());
        });
}

void QNBaseWorkbenchController::haveWorkbenchJurisdiction()
{
    // Removes the overlay an earlier refusal may have left, then starts the normal content.
    noJurisdictionView()->removeNoJurisdictionView();
    doingNormalSomething();
}

void QNBaseWorkbenchController::doingNormalSomething()
{
    viewModel()->initPlugList();
}

void QNBaseWorkbenchController::haveNotWorkbenchJurisdiction(int kind)
{
    QNCommonNoJurisdictionView *overlay = noJurisdictionView();
    // A retry tapped on the overlay may still show its progress, so that is ended before the new
    // kind is set and the view is shown over the page.
    overlay->stopLoging();
    overlay->setNoJurisdictionType(kind);
    overlay->showNoJurisdictionViewInView(this);
}

void QNBaseWorkbenchController::prepareMessageButton()
{
    // The parent check makes repeated calls harmless: the button is moved into the message view
    // once, and later calls only update the visibility. Pages without a button skip this part, yet
    // the message view still follows hasPushAuth().
    if (m_messageButton && m_messageButton->parentWidget() != m_messageView) {
        m_messageButton->setParent(m_messageView);
        m_messageView->layout()->addWidget(m_messageButton);
        m_messageButton->show();
    }
    m_messageView->setVisible(viewModel()->hasPushAuth());
}

void QNBaseWorkbenchController::merchantStatusDidChanged()
{
    // The stored flag is YES while the merchant's solution is in effect.
    m_viewError->setVisible(!viewModel()->isSolutionOverdue());
}

void QNBaseWorkbenchController::errorViewDidTapAction()
{
    showWorkbenchToast(m_labError->text());
}

// Keeps the title as given but shows the placeholder for an empty one, so m_workbenchTitle stays
// empty while the label has text.
void QNBaseWorkbenchController::setWorkbenchTitle(const QString &title)
{
    m_workbenchTitle = title;
    m_labTitle->setText(title.isEmpty() ? QStringLiteral("选择门店") : title);
}

void QNBaseWorkbenchController::closeEvent()
{
    // Slides the bar up by its own height, then hides it and stops following the volume.
    const int height = kNoticeHeight;
    PZViewAnimation::animate(
        this, kNoticeCloseMs / 1000.0,
        [this, height](double t) {
            // With a height of 40 and t at 0.25, shift is 10: the holder shrinks to 30 and the bar
            // moves to y -10, so its bottom edge stays on the holder's and the content below moves
            // up with it.
            const int shift = qRound(height * t);
            m_noticeHolder->setFixedHeight(height - shift);
            m_noticeView->move(0, -shift);
        },
        [this, height] {
            // Hiding the bar also hides the holder through eventFilter. Only then are the position
            // and the height put back, so the reset is not seen and the next notice starts at full
            // size.
            m_noticeView->hide();
            m_noticeView->move(0, 0);
            m_noticeHolder->setFixedHeight(height);
            viewModel()->judgeCloseEvent();
        });
}

void QNBaseWorkbenchController::notificationGoSettingEvent()
{
    QNJumpVCViewModel::viewController(this, QString::fromLatin1(kMessageConfigPage), {});
}

// Opens an entry in one of two ways. An entry with dispenseModules is performed by the mediator,
// and the function returns there; the others open a page by name, and only these go on to
// jumpEventWithModel.
void QNBaseWorkbenchController::itemAction(const std::shared_ptr<QNBaseWorkbenchModel> &model)
{
    // The view model can refuse the jump, in which case nothing more happens here.
    if (!model || !viewModel()->isCanJumpWithModel(*model))
        return;
    if (!model->dispenseModules.isEmpty()) {
        const QString action = model->dispenseModules.value(QStringLiteral("frameWorkAction")).toString();
        CTMediator *mediator = CTMediator::sharedInstance();
        // The 2 matches the two arguments passed to performAction below, the page and the
        // parameter map. An action nobody answers leads to the missing page, which is named by the
        // action or, when that is empty, by the entry's title.
        if (QNString::isEmpty(action) || !mediator->respondsToAction(action, 2)) {
            QNJumpVCViewModel::showMissingPage(this, action.isEmpty() ? model->titleName : action);
            return;
        }
        QVariantMap params = model->params;
        // Module entries are inserted over the model's own parameters, so they win on equal keys;
        // frameWorkAction itself is passed along too.
        for (auto it = model->dispenseModules.cbegin(); it != model->dispenseModules.cend(); ++it)
            params.insert(it.key(), it.value());
        mediator->performAction(action, {QVariant::fromValue<QObject *>(this), params});
        return;
    }
    QNJumpVCViewModel::viewController(this, model->jumpVCName, model->params);
    jumpEventWithModel(model);
}

// Serves two purposes: it keeps the notice holder in step with its bar, and it turns left-button
// releases on plain widgets into taps. The notice branches do not return, so those events still
// reach the base class and the widget, while handled taps return true and stop here.
bool QNBaseWorkbenchController::eventFilter(QObject *watched, QEvent *event)
{
    // The holder is on screen exactly while the bar is.
    if (watched == m_noticeView && event->type() == QEvent::ShowToParent)
        m_noticeHolder->show();
    else if (watched == m_noticeView && event->type() == QEvent::HideToParent)
        m_noticeHolder->hide();
    else if (watched == m_noticeHolder && event->type() == QEvent::Resize)
        m_noticeView->resize(m_noticeHolder->width(), kNoticeHeight);
    // The event type is tested before the cast, as only a mouse event may be read as QMouseEvent.
    // Releases of other buttons fall through to the base class.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == m_navcTitleView) {
            titleViewTapAction();
            return true;
        }
        if (watched == m_viewError) {
            errorViewDidTapAction();
            return true;
        }
    }
    return QNBaseViewController::eventFilter(watched, event);
}

#include "moc_QNBaseWorkbenchController.cpp"
