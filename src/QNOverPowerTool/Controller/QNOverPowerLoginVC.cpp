#include "QNOverPowerLoginVC.h"

#include "PZNetworkServiceAlertController.h"
#include "QNCommonTool.h"
#include "QNNavigationViewController.h"
#include "QNOverPowerLogOutView.h"
#include "QNOverPowerLoginViewModel.h"
#include "QNOverPowerManager.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
void overPowerAlert(const QString &message) { PZNetworkServiceAlertController::alertWithMessage(message, nullptr); }

// Watches the main window: a new root page (or the window showing) while an override login
// holds brings the leave button back above it.
class QNOverPowerWindowWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool rootChange = event->type() == QEvent::ChildAdded || event->type() == QEvent::Show;
        if (rootChange && watched->isWidgetType() && watched == QNCommonTool::keyWindow() && !m_queued) {
            m_queued = true;
            QTimer::singleShot(0, this, [this] {
                m_queued = false;
                if (QNOverPowerManager::powerOverSwitchON() && QNOverPowerManager::powerOverLoginSuccess())
                    QNOverPowerLoginVC::showLogOutView();
            });
        }
        return false;
    }

private:
    bool m_queued = false;
};
} // namespace

QNOverPowerLoginVC::QNOverPowerLoginVC(QWidget *parent) : QNBaseViewController(parent) {}

QNOverPowerLoginVC *QNOverPowerLoginVC::loginVC() { return new QNOverPowerLoginVC; }

void QNOverPowerLoginVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("越权登录"));
    QNNavigationViewController::setPrefersNavigationBarHidden(this, true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(30, 90, 30, 30);
    column->setSpacing(16);
    auto *title = new QLabel(QStringLiteral("越权登录"), this);
    title->setObjectName(QStringLiteral("QNOverPowerTitle"));
    QFont titleFont = title->font();
    titleFont.setPixelSize(24);
    titleFont.setBold(true);
    title->setFont(titleFont);
    column->addWidget(title);
    column->addSpacing(14);
    auto field = [this, column](const char *name, const QString &placeholder) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setPlaceholderText(placeholder);
        edit->setFixedHeight(44);
        // A phone's field: no box, a hairline below.
        edit->setFrame(false);
        edit->setStyleSheet(QStringLiteral("QLineEdit { border: none; border-bottom: 1px solid rgb(229, 229, 229); "
                                           "background: transparent; }"));
        QFont font = edit->font();
        font.setPixelSize(15);
        edit->setFont(font);
        column->addWidget(edit);
        return edit;
    };
    m_areaCodeTextField = field("QNOverPowerAreaCode", QStringLiteral("请输入国家区号，如0086"));
    m_phoneTextField = field("QNOverPowerPhone", QStringLiteral("请输入用户手机号"));
    m_ladpAccountTextField = field("QNOverPowerLdapAccount", QStringLiteral("请输入ldap账号"));
    m_ladpPasswordTextField = field("QNOverPowerLdapPassword", QStringLiteral("请输入ldap密码"));
    m_ladpPasswordTextField->setEchoMode(QLineEdit::Password);
    m_loginBtn = new QPushButton(QStringLiteral("登录"), this);
    m_loginBtn->setObjectName(QStringLiteral("QNOverPowerLoginButton"));
    m_loginBtn->setFixedHeight(44);
    m_loginBtn->setStyleSheet(QStringLiteral("QPushButton { color: white; background-color: rgb(37, 137, 255); border-radius: 22px; }"
                                             "QPushButton:disabled { background-color: rgb(189, 219, 255); }"));
    QFont buttonFont = m_loginBtn->font();
    buttonFont.setPixelSize(17);
    m_loginBtn->setFont(buttonFont);
    column->addSpacing(10);
    column->addWidget(m_loginBtn);
    column->addStretch(1);
    connect(m_loginBtn, &QPushButton::clicked, this, [this] { overLoginAction(); });
}

void QNOverPowerLoginVC::overLoginAction()
{
    const struct
    {
        QLineEdit *field;
        const char *message;
    } checks[] = {{m_areaCodeTextField, "请输入国家区号"},
                  {m_phoneTextField, "请输入用户手机号"},
                  {m_ladpAccountTextField, "请输入ldap账号"},
                  {m_ladpPasswordTextField, "请输入ldap密码"}};
    for (const auto &check : checks) {
        if (check.field->text().isEmpty()) {
            overPowerAlert(QString::fromUtf8(check.message));
            return;
        }
    }
    m_loginBtn->setEnabled(false);
    QPointer<QNOverPowerLoginVC> self(this);
    QNOverPowerLoginViewModel::getKeyPairWithRequestVCName(
        requestVCName(),
        [self](const QString &shortKey, const QString &publicKey) {
            if (!self)
                return;
            QNOverPowerLoginViewModel::loginByLdapWithRequestVCName(
                self->requestVCName(), self->m_phoneTextField->text(), self->m_areaCodeTextField->text(),
                self->m_ladpAccountTextField->text(), self->m_ladpPasswordTextField->text(), shortKey, publicKey,
                [self](bool success, const QString &message) {
                    if (self)
                        self->m_loginBtn->setEnabled(true);
                    if (!message.isEmpty())
                        overPowerAlert(message);
                    if (success)
                        showLogOutView();
                });
        },
        [self](const QString &message) {
            if (self)
                self->m_loginBtn->setEnabled(true);
            overPowerAlert(message);
        });
}

void QNOverPowerLoginVC::showLogOutView()
{
    if (QNOverPowerLogOutView::logOutViewShowIng())
        return;
    QNOverPowerLogOutView::showLogOutViewWithActionBlock([] { overPowerLogOut(); });
}

void QNOverPowerLoginVC::overPowerLogOut()
{
    PZNetworkServiceAlertController::alertWithTitle(
        QStringLiteral("是否退出越权登录？"), QString(), QStringLiteral("取消"), QStringLiteral("确定"), [](qint64 index) {
            if (index != 1)
                return;
            QNOverPowerLoginViewModel::logOutByLdapWithRequestVCName(QString(), [](bool success, const QString &message) {
                if (success)
                    QNOverPowerLogOutView::hideLogOutView();
                if (!message.isEmpty())
                    overPowerAlert(message);
            });
        });
}

void QNOverPowerLoginVC::watchMainWindow()
{
    static QNOverPowerWindowWatch *watch = [] {
        auto *w = new QNOverPowerWindowWatch(qApp);
        qApp->installEventFilter(w);
        return w;
    }();
    Q_UNUSED(watch)
}

void QNOverPowerLoginVC::hideEvent(QHideEvent *event)
{
    if (QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        focus->clearFocus();
    QNBaseViewController::hideEvent(event);
}

void QNOverPowerLoginVC::mousePressEvent(QMouseEvent *event)
{
    // A touch on the background closes the keyboard.
    if (QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        focus->clearFocus();
    QNBaseViewController::mousePressEvent(event);
}

#include "moc_QNOverPowerLoginVC.cpp"
