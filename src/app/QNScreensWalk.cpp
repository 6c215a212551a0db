#include "QNScreensWalk.h"

#include "AMAgreeOptionView.h"
#include "AMLoginVC.h"
#include "AMPasswordView.h"
#include "AMPhoneNumberView.h"
#include "AMPrivacyPolicyAlertVC.h"
#include "AMPrivacyPolicyAlertView.h"
#include "AMSelAccountModel.h"
#include "AMWelcomeVC.h"
#include "AMSelectAccountVC.h"
#include "AMSelectAccountViewModel.h"
#include "QNTableView.h"
#include "PZButton.h"
#include "PZSearchBar.h"
#include "QNMainWindow.h"
#include "QNPublicVersionUpdatePopController.h"
#include "QNTabBarViewController.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace {
constexpr int kPollMs = 100;
constexpr int kAttempts = 150; // 15 s per stop
constexpr int kSettleMs = 500;
const QString kPhone = QStringLiteral("13800000001");
const QString kPassword = QStringLiteral("Passw0rd!");

template<class T>
T *visible(QWidget *window)
{
    for (T *page : window->findChildren<T *>()) {
        if (page->isVisible())
            return page;
    }
    return nullptr;
}
} // namespace

QNScreensWalk::QNScreensWalk(QWidget *window, QString directory, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_directory(std::move(directory))
{
    m_steps = {
        {QStringLiteral("first scene"), [] { return true; }, [this] { save(QStringLiteral("01-first-scene")); }},
        // A fresh install shows the welcome pages, the consent prompt and the update card first:
        // choose to sign in, agree, and put the card off.
        {QStringLiteral("login page"),
         [this] {
             if (AMWelcomeVC *welcome = visible<AMWelcomeVC>(m_window)) {
                 // Once: the page lingers until the scene switch has replaced it.
                 if (!m_welcomePassed) {
                     m_welcomePassed = true;
                     welcome->loginButton()->click();
                 }
                 return false;
             }
             if (AMPrivacyPolicyAlertVC *prompt = AMPrivacyPolicyAlertVC::current()) {
                 prompt->firstAlertView()->sureBtn()->click();
                 return false;
             }
             if (auto *card = visible<QNPublicVersionUpdatePopController>(m_window)) {
                 if (PZButton *later = card->cancelButton())
                     later->click();
                 return false;
             }
             return visible<AMLoginVC>(m_window) != nullptr;
         },
         [this] {
             AMLoginVC *login = visible<AMLoginVC>(m_window);
             save(QStringLiteral("02-login"));
             login->updateUIWithIsVerificationCodeLogin(false);
             login->phoneNumberView()->phoneTextFiled()->searchTextFiled()->setText(kPhone);
             login->passwordView()->passwordTextFiled()->searchTextFiled()->setText(kPassword);
             if (!login->agreeOptionView()->agreeBtn()->isChecked())
                 login->agreeOptionView()->agreeBtn()->click();
             login->loginBtn()->click();
         }},
        {QStringLiteral("store list"),
         [this] {
             AMSelectAccountVC *list = visible<AMSelectAccountVC>(m_window);
             return list && list->dataList().size() > 0;
         },
         [this] {
             AMSelectAccountVC *list = visible<AMSelectAccountVC>(m_window);
             save(QStringLiteral("03-store-list"));
             // The first account whose main scene is part of this build.
             for (int row = 0; row < list->dataList().size(); ++row) {
                 const auto account = list->viewModel()->accountAt(row);
                 if (account && !AMSelAccountModel::staticLibraryNameForBizSign(account->bizSign).isEmpty()) {
                     list->tableViewDidSelectRowAtIndexPath(list->tableView(), QNIndexPath::indexPathForRow(row, 0));
                     return;
                 }
             }
             fail(QStringLiteral("the store list offers no account this build can open"));
         }},
        {QStringLiteral("main tab bar"),
         [this] {
             auto *window = qobject_cast<QNMainWindow *>(m_window);
             return window && qobject_cast<QNTabBarViewController *>(window->rootPage());
         },
         [this] { save(QStringLiteral("04-main")); }},
    };
}

void QNScreensWalk::start()
{
    QTimer::singleShot(500, this, [this] { runStep(0, 0); });
}

void QNScreensWalk::runStep(int index, int attempt)
{
    if (index >= m_steps.size()) {
        QApplication::quit();
        return;
    }
    const Step &step = m_steps.at(index);
    if (!step.ready()) {
        if (attempt >= kAttempts) {
            fail(QStringLiteral("the walk did not reach the %1").arg(step.name));
            return;
        }
        QTimer::singleShot(kPollMs, this, [this, index, attempt] { runStep(index, attempt + 1); });
        return;
    }
    // Let the page settle (push transition, layout) before it is saved or tapped.
    QTimer::singleShot(kSettleMs, this, [this, index] {
        m_steps.at(index).act();
        QTimer::singleShot(kSettleMs, this, [this, index] { runStep(index + 1, 0); });
    });
}

void QNScreensWalk::save(const QString &name)
{
    QDir().mkpath(m_directory);
    m_window->grab().save(QDir(m_directory).filePath(name + QStringLiteral(".png")));
}

void QNScreensWalk::fail(const QString &message)
{
    save(QStringLiteral("99-stopped"));
    std::fprintf(stderr, "screens: %s\n", qPrintable(message));
    QApplication::exit(1);
}
