#include "AMPrivacyPolicyAlertVC.h"

#include "AMConfig.h"
#include "AMNetworkService.h"
#include "AMPrivacyConsent.h"
#include "AMPrivacyPolicyAlertView.h"
#include "AMStatisticsPoint.h"
#include "PZButton.h"
#include "QNAlertController.h"
#include "QNAlertSortManager.h"
#include "QNBaseWebViewController.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNNavigationBar.h"
#include "QNNavigationViewController.h"
#include "QNPresenPushPopManage.h"
#include "QNStorageFailure.h"
#include "QNUserDefaults.h"
#include "UIAlertController_PZ.h"
#include "UIViewController_PZ.h"
#include "AMPrivacyStyle.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonObject>
#include <QLocale>
#include <QPainter>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <cstdlib>

namespace {

const QString kPageName = QStringLiteral("PrivacyPolicy");

AMPrivacyPolicyAlertVC::ExitHandler &exitHandler()
{
    static AMPrivacyPolicyAlertVC::ExitHandler handler;
    return handler;
}

QPointer<AMPrivacyPolicyAlertVC> &currentPrompt()
{
    static QPointer<AMPrivacyPolicyAlertVC> page;
    return page;
}

// The system alert a pending prompt waits behind, and the version it will ask for.
struct PendingPrompt
{
    QPointer<QWidget> blocker;
    QString version;
    QMetaObject::Connection connection;
};
PendingPrompt &pending()
{
    static PendingPrompt p;
    return p;
}

void endProcess(int status)
{
    if (exitHandler()) {
        exitHandler()(status);
        return;
    }
    // What is still held back (writes wait in memory until the first scene is painted) goes
    // to the file now; what cannot is logged, since nothing is on screen to say it.
    if (!QNUserDefaults::synchronize())
        qWarning().noquote() << QStringLiteral("退出前的设置未能写入");
    if (QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::exit(status);
        return;
    }
    std::exit(status);
}

QWidget *privacyTopMostPage()
{
    QWidget *root = UIAlertController_PZ::rootViewControllerOf(UIAlertController_PZ::window());
    return UIAlertController_PZ::getCurrentVCFromVc(root);
}

void presentOrWait(const QString &version);

void waitBehind(QWidget *alert, const QString &version)
{
    PendingPrompt &p = pending();
    if (p.connection)
        QObject::disconnect(p.connection);
    p.blocker = alert;
    p.version = version;
    // The alert deletes itself when it closes; once it is gone the prompt is tried again on the
    // next loop turn (another alert may have opened meanwhile).
    p.connection = QObject::connect(alert, &QObject::destroyed, qApp, [] {
        PendingPrompt &now = pending();
        now.connection = {};
        const QString v = now.version;
        QTimer::singleShot(0, qApp, [v] { presentOrWait(v); });
    });
}

void presentOrWait(const QString &version)
{
    QWidget *top = privacyTopMostPage();
    if (auto *alert = qobject_cast<QNAlertController *>(top)) {
        waitBehind(alert, version);
        return;
    }
    PendingPrompt &p = pending();
    p.blocker.clear();
    p.version.clear();
    AMPrivacyPolicyAlertVC::alertPrivacyPolicy(version);
}

} // namespace

AMPrivacyPolicyAlertVC::AMPrivacyPolicyAlertVC(QWidget *parent)
    : QNBaseViewController(parent)
{
    setObjectName(QStringLiteral("AMPrivacyPolicyAlertVC"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    QNNavigationViewController::setPrefersNavigationBarHidden(this, true);
    QNNavigationViewController::setInteractivePopDisabled(this, true);
}

AMPrivacyPolicyAlertVC::~AMPrivacyPolicyAlertVC() = default;

bool AMPrivacyPolicyAlertVC::isAgreeSecret() { return AMPrivacyConsent::isAgreeSecret(); }

bool AMPrivacyPolicyAlertVC::privacyPolicyShowing() { return AMPrivacyConsent::privacyPolicyShowing(); }

void AMPrivacyPolicyAlertVC::setExitHandler(ExitHandler handler) { exitHandler() = std::move(handler); }

AMPrivacyPolicyAlertVC *AMPrivacyPolicyAlertVC::current() { return currentPrompt(); }

bool AMPrivacyPolicyAlertVC::isWaitingForSystemAlert() { return !pending().blocker.isNull(); }

std::optional<QString> AMPrivacyPolicyAlertVC::versionText(const QJsonValue &value)
{
    if (value.isString() || value.isDouble())
        return QNModelMapper::textOf(value);
    return std::nullopt;
}

void AMPrivacyPolicyAlertVC::getSecretVersion()
{
    AMNetworkService::getSecretVersionWithFinish([](bool success, const PZNetworkResponseModel &response) {
        std::optional<QString> serverVersion;
        QJsonObject data;
        if (success && response.succeed() && response.data.isObject()) {
            data = response.data.toObject();
            // A version or address with markup in it was not written as one: it is neither
            // compared, stored nor kept as the rules page.
            if (QNModelShape::meets(data, {{}, {}, {QStringLiteral("secretVersion"), QStringLiteral("url")}}))
                serverVersion = versionText(data.value(QStringLiteral("secretVersion")));
        }
        if (!serverVersion) {
            QNAlertSortManager::sharedManager().setCanAlertVersionUpdate(true);
            return;
        }
        const QString storedVersion = AMPrivacyConsent::cachedSecretVersion();
        const QJsonValue url = data.value(QStringLiteral("url"));
        AMConfig::setSecret_url(url.isString() ? std::optional<QString>(url.toString()) : std::nullopt);
        if (storedVersion == *serverVersion) {
            QNAlertSortManager::sharedManager().setCanAlertVersionUpdate(true);
            return;
        }
        presentOrWait(*serverVersion);
    });
}

void AMPrivacyPolicyAlertVC::alertPrivacyPolicy(const QString &version)
{
    // The page it rises over, found before the prompt's own stack exists (with no other window
    // up, that stack would be taken for the window).
    QWidget *root = UIAlertController_PZ::rootViewControllerOf(UIAlertController_PZ::window());
    if (!root)
        return;
    AMPrivacyConsent::setPrivacyPolicyShowing(true);
    auto *page = new AMPrivacyPolicyAlertVC;
    page->setAggreeActionBlock([version] {
        bool stored = AMPrivacyConsent::setAgreeSecret(true);
        QNAlertSortManager::sharedManager().setCanAlertVersionUpdate(true);
        stored = AMPrivacyConsent::setCachedSecretVersion(version) && stored;
        stored = AMPrivacyConsent::setPrivacyPolicyShowing(false) && stored;
        if (!stored) {
            // The consent holds for this run; the user learns why the prompt will come back.
            QNStorageFailure::toldByPage();
            UIViewController_PZ::makeToastWithMessage(nullptr, QString::fromUtf8(AMPrivacyConsent::NotStoredMessage), 3);
        }
        AMStatisticsPoint::policyElementid(QStringLiteral("agree"), kPageName);
    });
    auto *nav = new QNNavigationViewController(page);
    nav->setObjectName(QStringLiteral("AMPrivacyPolicyNavigation"));
    nav->setAttribute(Qt::WA_TranslucentBackground);
    if (nav->navigationBar())
        nav->navigationBar()->setBarColor(Qt::white);
    auto *manage = new QNPresenPushPopManage(nav);
    manage->presentViewController(root, nav, false, {}, false);
    currentPrompt() = page;
    page->loadViewIfNeeded();
}

void AMPrivacyPolicyAlertVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    // The page underneath stays visible behind the half-transparent backdrop.
    setAutoFillBackground(false);
    initUI();
    actions();
}

void AMPrivacyPolicyAlertVC::initUI()
{
    firstAlertView();
    againAlertView();
    layoutCards();
}

AMPrivacyPolicyAlertView *AMPrivacyPolicyAlertVC::firstAlertView()
{
    if (!m_firstAlertView) {
        m_firstAlertView = new AMPrivacyPolicyAlertView(QRectF(), QStringLiteral("服务协议与个人信息处理规则"),
                                                        QStringLiteral("不同意"), false, this);
        m_firstAlertView->show();
    }
    return m_firstAlertView;
}

AMPrivacyPolicyAlertView *AMPrivacyPolicyAlertVC::againAlertView()
{
    if (!m_againAlertView) {
        m_againAlertView = new AMPrivacyPolicyAlertView(
            QRectF(), QStringLiteral("请您放心，我们将\n充分尊重并保护您的隐私"), QStringLiteral("退出应用"), true, this);
        m_againAlertView->hide();
    }
    return m_againAlertView;
}

void AMPrivacyPolicyAlertVC::actions()
{
    QPointer<AMPrivacyPolicyAlertVC> self(this);
    const auto openLink = [self](const QString &url) {
        if (self)
            self->enterWebVCWithUrlString(url);
    };
    firstAlertView()->sureBtn()->setActionBlock([self](PZButton *, int) {
        if (self)
            self->agreeAndDismiss();
    });
    firstAlertView()->cancelBtn()->setActionBlock([self](PZButton *, int) {
        if (!self)
            return;
        self->firstAlertView()->hide();
        self->againAlertView()->show();
        self->againAlertView()->raise();
    });
    firstAlertView()->setUrlLinkBlock(openLink);
    againAlertView()->sureBtn()->setActionBlock([self](PZButton *, int) {
        if (self)
            self->agreeAndDismiss();
    });
    againAlertView()->cancelBtn()->setActionBlock([self](PZButton *, int) {
        if (self)
            self->refuseAndExit();
    });
    againAlertView()->setUrlLinkBlock(openLink);
}

void AMPrivacyPolicyAlertVC::agreeAndDismiss()
{
    if (m_aggreeActionBlock)
        m_aggreeActionBlock();
    // Off screen from now on, even while the dismissed stack waits to be deleted.
    if (currentPrompt() == this)
        currentPrompt() = nullptr;
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->pushDismiss();
}

void AMPrivacyPolicyAlertVC::refuseAndExit()
{
    bool stored = AMPrivacyConsent::setAgreeSecret(false);
    stored = AMPrivacyConsent::setPrivacyPolicyShowing(false) && stored;
    // The app ends at once, so there is no page left to say it on: a refusal that was not
    // saved only means the prompt asks again at the next start.
    if (!stored)
        qWarning().noquote() << QStringLiteral("隐私政策的选择未能保存，下次启动时将再次询问");
    AMStatisticsPoint::policyElementid(QStringLiteral("refuse"), kPageName);
    endProcess(0);
}

void AMPrivacyPolicyAlertVC::enterWebVCWithUrlString(const QString &urlString)
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav)
        return;
    auto *web = new QNBaseWebViewController;
    web->setWebPath(urlString);
    web->setAutoFillBackground(true);
    QPalette palette = web->palette();
    palette.setColor(QPalette::Window, Qt::white);
    web->setPalette(palette);
    if (nav->navigationBar())
        nav->navigationBar()->setBarColor(Qt::white);
    nav->pushViewController(web, true);
}

void AMPrivacyPolicyAlertVC::layoutCards()
{
    const double w = width() - 2 * kCardInset;
    if (m_firstAlertView)
        m_firstAlertView->setGeometry(
            QRectF(kCardInset, (height() - kFirstCardHeight) / 2, w, kFirstCardHeight).toRect());
    if (m_againAlertView) {
        // The set height leaves 63 points for a text of three lines at 15 points with 3 between
        // them on a phone-wide card, and the card has no scroll bar: the last line would be cut.
        // The card grows to its whole text instead, within the window.
        const double cardHeight = qMin(qMax(kAgainCardHeight, m_againAlertView->heightShowingWholeText(w)),
                                       double(height()));
        m_againAlertView->setGeometry(QRectF(kCardInset, (height() - cardHeight) / 2, w, cardHeight).toRect());
    }
}

void AMPrivacyPolicyAlertVC::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    layoutCards();
}

void AMPrivacyPolicyAlertVC::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutCards();
}

void AMPrivacyPolicyAlertVC::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), AMPrivacyStyle::kAlertDimColor);
}

#include "moc_AMPrivacyPolicyAlertVC.cpp"
