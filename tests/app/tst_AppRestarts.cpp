// Starting the app again and again on one data folder, as a merchant does every day: the first
// start signs in, the four after it find the session and go straight to the workbench. Each start
// is a process of its own (this runner started again as the app, against the sandbox gateway of
// the test's process), driven by real taps, and tells what it saw in a report file. On each start:
// no "token已失效" toast; every workbench dialog a user can read (an advert shows its picture and
// a close button that stands out from what lies under it); the update prompt and the workbench's
// notices no more often than their rules allow; the workbench's cards come with its first answer,
// without waiting for another round trip; and the first tap on a tile opens its page. A first start's
// scene maps no file of a whole CJK face.

#include "QNTestMain.h"
#include "AMLoginVC.h"
#include "AMPasswordView.h"
#include "AMPhoneNumberView.h"
#include "AMAgreeOptionView.h"
#include "AMPrivacyPolicyAlertVC.h"
#include "AMPrivacyPolicyAlertView.h"
#include "AMSelAccountModel.h"
#include "AMSelectAccountVC.h"
#include "AMSelectAccountViewModel.h"
#include "AMWelcomeVC.h"
#include "ECTaskRecordCenterController.h"
#include "PZButton.h"
#include "PZMenuBar.h"
#include "PZSearchBar.h"
#include "QNAdvertAlertContentView.h"
#include "QNMWBAlert.h"
#include "PZAlertController.h"
#include "QNAlertSortManager.h"
#include "QNAppLaunch.h"
#include "QNPublicVersionUpdateClass.h"
#include "QNMWBCell.h"
#include "QNMWBController.h"
#include "QNMWBModel.h"
#include "QNMWBViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPublicVersionUpdatePopController.h"
#include "QNTableView.h"
#include "QNTableViewCell.h"
#include "QNTestToast.h"
#include "QNUserInput.h"
#include "PZToastOverlay.h"
#include "PZToastPresenter.h"
#include "QNSVP.h"
#include "SandboxGateway.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <cstring>
#include <memory>

namespace {
// The sandbox's merchant of the merged workbench and the password of every fixture account.
const QString kRestartPhone = QStringLiteral("13800000001");
const QString kRestartPassword = QStringLiteral("Passw0rd!");
// The tile tapped first: the common functions' task records.
const QString kRestartTile = QStringLiteral("任务记录");
constexpr int kStarts = 5;

// Whether the button shows anything on what lies under it: some pixel of its face differs
// clearly from the colour just outside its frame.
bool restartStandsOut(QWidget *button)
{
    QWidget *window = button->window();
    const QImage shot = window->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const QRect frame(button->mapTo(window, QPoint(0, 0)), button->size());
    const QPoint outside = frame.topLeft() - QPoint(3, 3);
    if (!window->rect().contains(outside))
        return true;
    const QColor around = shot.pixelColor(outside * ratio);
    for (int y = frame.top(); y <= frame.bottom(); ++y) {
        for (int x = frame.left(); x <= frame.right(); ++x) {
            const QColor face = shot.pixelColor(QPoint(x, y) * ratio);
            const int distance = qAbs(face.red() - around.red()) + qAbs(face.green() - around.green())
                                 + qAbs(face.blue() - around.blue());
            if (distance > 96)
                return true;
        }
    }
    return false;
}

QWidget *restartTileNamed(QNMWBController *workbench, const QString &name)
{
    for (QNMWBCell *cell : workbench->findChildren<QNMWBCell *>()) {
        for (int item = 0; cell->isVisible() && item < cell->itemCount(); ++item) {
            QWidget *entry = cell->itemWidget(item);
            if (!entry || !QNUserInput::whyUnreachable(entry).isEmpty())
                continue;
            for (const QLabel *label : entry->findChildren<QLabel *>()) {
                if (label->text() == name)
                    return entry;
            }
        }
    }
    return nullptr;
}

template<class T>
T *restartVisible(QWidget *window)
{
    for (T *page : window->findChildren<T *>()) {
        if (page->isVisible())
            return page;
    }
    return nullptr;
}

// A workbench notice on screen: one of the components' alerts that is not the advert.
PZAlertController *restartNotice(QWidget *window)
{
    for (PZAlertController *alert : window->findChildren<PZAlertController *>()) {
        if (alert->isVisible() && alert->isShowIng() && !alert->isDismissing()
            && !alert->findChild<QNAdvertAlertContentView *>())
            return alert;
    }
    return nullptr;
}

// One start of the app, driven as a merchant would: it answers what comes up, signs in on the
// first start, waits for the workbench, taps a tile as soon as it can and writes what it saw.
class RestartDriver : public QObject
{
public:
    RestartDriver(QWidget *window, QString reportPath) : QObject(window), m_window(window), m_reportPath(std::move(reportPath))
    {
        m_clock.start();
        connect(&m_tick, &QTimer::timeout, this, [this] { step(); });
        m_tick.start(10);
    }

private:
    void step()
    {
        if (QNTestToast::shown(QStringLiteral("token已失效")))
            m_report.insert(QStringLiteral("tokenInvalidToast"), true);
        // The version check of a tile refused because the start's own check still runs.
        if (QNTestToast::shown(QStringLiteral("获取信息中，请稍后重试")))
            m_report.insert(QStringLiteral("busyToast"), true);
        noteToasts();
        if (m_workbench)
            noteCards(m_workbench->viewModel());
        if (m_clock.elapsed() > QNTestRunner::kPatienceMs * 2) {
            // What it waited for, and why its last tap there did not land.
            finish(QStringLiteral("gave up waiting: ") + m_waitingFor
                   + (m_refused.isEmpty() ? QString() : QStringLiteral(" (last tap refused: %1)").arg(m_refused)));
            return;
        }
        if (answerPopUps())
            return;
        if (m_tapped) {
            m_waitingFor = QStringLiteral("the page of the tile tapped");
            QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(m_workbench);
            if (nav && qobject_cast<ECTaskRecordCenterController *>(nav->topViewController()))
                m_report.insert(QStringLiteral("tileOpened"), true);
            if (m_report.contains(QStringLiteral("tileOpened")) && m_report.contains(QStringLiteral("cardsMs")))
                finish({});
            return;
        }
        if (auto *workbench = restartVisible<QNMWBController>(m_window)) {
            onWorkbench(workbench);
            return;
        }
        signIn();
    }

    // True while a pop-up was there (it is answered as a merchant answers it).
    bool answerPopUps()
    {
        if (AMPrivacyPolicyAlertVC *consent = AMPrivacyPolicyAlertVC::current()) {
            m_waitingFor = QStringLiteral("the consent prompt");
            notePopUp(consent, QStringLiteral("consent"));
            if (consent->isVisible())
                (void)QNUserInput::tap(consent->firstAlertView()->sureBtn());
            return true;
        }
        bool promptShown = false;
        if (QNPublicVersionUpdatePopController *card = restartVisible<QNPublicVersionUpdatePopController>(m_window)) {
            m_waitingFor = QStringLiteral("the update prompt");
            notePopUp(card, QStringLiteral("update"));
            if (!m_seen.contains(card)) {
                m_seen.insert(card);
                m_updatePrompts += 1;
            }
            if (card->cancelButton())
                m_refused = QNUserInput::tap(card->cancelButton());
            // A notice that came over it (a tile's own prompt while the start's notices run) is
            // answered first, as a user answers what lies on top.
            if (m_refused.isEmpty())
                return true;
            promptShown = true;
        }
        // The workbench's notices come as alerts, its adverts as a picture with a close button.
        // A notice of the sequence comes in over the page a moment after it was asked for.
        if (QNMWBAlert::currentAlert() && !restartNotice(m_window) && !restartVisible<QNAdvertAlertContentView>(m_window)) {
            m_waitingFor = QStringLiteral("a workbench notice to come in");
            return true;
        }
        if (auto *alert = restartNotice(m_window)) {
            m_waitingFor = QStringLiteral("a workbench notice");
            notePopUp(alert, QStringLiteral("workbench"));
            const QString title = alert->titleLabel() ? alert->titleLabel()->text() : QString();
            const QString message = alert->messageView() ? alert->messageView()->toPlainText() : QString();
            if (!m_seen.contains(alert)) {
                m_seen.insert(alert);
                m_dialogs.append(QJsonObject{{QStringLiteral("title"), title},
                                             {QStringLiteral("readable"), !title.isEmpty() || !message.isEmpty()}});
            }
            PZButton *first = alert->cancelButton() ? alert->cancelButton() : alert->sureButton();
            if (first)
                m_refused = QNUserInput::tap(first);
            return true;
        }
        if (auto *advert = restartVisible<QNAdvertAlertContentView>(m_window)) {
            m_waitingFor = QStringLiteral("a workbench advert");
            // The card is judged and answered once it has come in, and only once.
            auto *host = qobject_cast<PZAlertController *>(QNMWBAlert::currentAlert());
            if (!host || !host->isAncestorOf(advert) || !host->isShowIng() || host->isDismissing()
                || host->backgroundAlpha() < 0.59)
                return true;
            notePopUp(advert, QStringLiteral("workbench"));
            if (!m_seen.contains(advert)) {
                m_seen.insert(advert);
                m_advertShown.restart();
            }
            // Its picture comes from the gateway: give it the time a user would.
            if (!advert->hasImage() && m_advertShown.elapsed() < QNTestRunner::kPatienceMs / 3)
                return true;
            if (!QNUserInput::whyUnreachable(advert->closeButton()).isEmpty())
                return true;
            m_dialogs.append(QJsonObject{{QStringLiteral("title"), QStringLiteral("advert")},
                                         {QStringLiteral("readable"), advert->hasImage()},
                                         {QStringLiteral("closeStandsOut"), restartStandsOut(advert->closeButton())}});
            (void)QNUserInput::tap(advert->closeButton());
            return true;
        }
        return promptShown;
    }

    // Every toast text of every channel, the HUD's busy indicator aside (it is no message).
    void noteToasts()
    {
        QStringList texts = PZToastPresenter::recentMessages();
        if (QNSVP::isShowing() && QNSVP::currentMode() == QNSVP::Mode::Text)
            texts.append(QNSVP::lastMessage());
        for (QWidget *window : QApplication::topLevelWidgets()) {
            for (PZToastOverlay *overlay : PZToastOverlay::overlaysOn(window))
                texts.append(overlay->message());
        }
        for (const QString &text : std::as_const(texts)) {
            if (!text.isEmpty() && !m_toasts.contains(text))
                m_toasts.append(text);
        }
    }

    // The kinds of pop-up in the order they first came up (one entry per kind's first showing).
    void notePopUp(QObject *popUp, const QString &kind)
    {
        if (m_orderSeen.contains(popUp))
            return;
        m_orderSeen.insert(popUp);
        if (m_order.isEmpty() || m_order.last().toString() != kind)
            m_order.append(kind);
    }

    void onWorkbench(QNMWBController *workbench)
    {
        m_workbench = workbench;
        QNMWBViewModel *model = workbench->viewModel();
        m_waitingFor = QStringLiteral("the workbench's rows");
        if (model->rowCount() == 0)
            return;
        noteCards(model);
        // A first start's notices end with the advert: the merchant answers them all before
        // tapping (a tap between two of them would put the tile's own prompt among them).
        if (m_signedIn && !restartAdvertClosed()) {
            m_waitingFor = QStringLiteral("the start's notices");
            return;
        }
        m_waitingFor = QStringLiteral("the tile ") + kRestartTile;
        QWidget *tile = restartTileNamed(workbench, kRestartTile);
        if (!tile)
            return;
        // The first tap, as soon as the tile is there to be tapped.
        const QString refused = QNUserInput::tap(tile);
        m_report.insert(QStringLiteral("tapRefused"), refused);
        m_tapped = refused.isEmpty();
    }

    bool restartAdvertClosed() const
    {
        for (const QJsonValue &dialog : m_dialogs)
            if (dialog.toObject().value(QStringLiteral("title")).toString() == QLatin1String("advert"))
                return true;
        return false;
    }

    void noteCards(QNMWBViewModel *model)
    {
        if (model->rowCount() == 0 || m_report.contains(QStringLiteral("cardsMs")))
            return;
        if (!m_report.contains(QStringLiteral("cardsWithRows"))) {
            // The moment the workbench has its rows: the cards must be on their way already.
            m_report.insert(QStringLiteral("cardsWithRows"), model->isRouterDeployFinished());
            m_rowsAt = m_clock.elapsed();
        }
        int expected = 0;
        int shown = 0;
        for (const QNMWBModelPtr &module : model->rows()) {
            if (!module || module->moduleType() != QNMWBModel::ModuleTypeCustomerModules || module->menuList.isEmpty()
                || module->menuList.first().url().isEmpty())
                continue;
            ++expected;
            if (module->customView)
                ++shown;
        }
        m_report.insert(QStringLiteral("cardsExpected"), expected);
        m_report.insert(QStringLiteral("cardsShown"), shown);
        if (shown == expected)
            m_report.insert(QStringLiteral("cardsMs"), double(m_clock.elapsed() - m_rowsAt));
    }

    void signIn()
    {
        if (auto *welcome = restartVisible<AMWelcomeVC>(m_window)) {
            m_waitingFor = QStringLiteral("the welcome page's login");
            (void)QNUserInput::tap(welcome->loginButton());
            return;
        }
        if (auto *login = restartVisible<AMLoginVC>(m_window)) {
            m_waitingFor = QStringLiteral("the login page");
            QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(login);
            if ((nav && nav->isTransitionRunning()) || m_signedIn)
                return;
            // The password tab: number, password, consent, then the login button.
            if (!QNUserInput::tap(login->menuBar(), login->menuBar()->itemRect(1).center().toPoint()).isEmpty())
                return;
            if (!QNUserInput::type(login->phoneNumberView()->phoneTextFiled()->searchTextFiled(), kRestartPhone).isEmpty()
                || !QNUserInput::type(login->passwordView()->passwordTextFiled()->searchTextFiled(), kRestartPassword).isEmpty())
                return;
            if (!login->agreeOptionView()->agreeBtn()->isChecked()
                && !QNUserInput::tap(login->agreeOptionView()->agreeBtn()).isEmpty())
                return;
            m_signedIn = QNUserInput::tap(login->loginBtn()).isEmpty();
            m_report.insert(QStringLiteral("signedIn"), m_signedIn);
            return;
        }
        if (auto *list = restartVisible<AMSelectAccountVC>(m_window)) {
            m_waitingFor = QStringLiteral("the store list");
            QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(list);
            if ((nav && nav->isTransitionRunning()) || m_chose)
                return;
            for (int row = 0; row < list->dataList().size(); ++row) {
                const auto account = list->viewModel()->accountAt(row);
                if (!account || account->bizSign.isEmpty()
                    || AMSelAccountModel::staticLibraryNameForBizSign(account->bizSign).isEmpty())
                    continue;
                if (QNTableViewCell *cell = list->tableView()->cellForRowAtIndexPath({0, row}))
                    m_chose = QNUserInput::tap(cell).isEmpty();
                return;
            }
            return;
        }
        m_waitingFor = QStringLiteral("the first page");
    }

    void finish(const QString &failure)
    {
        m_tick.stop();
        const QDate today = QDate::currentDate();
        m_report.insert(QStringLiteral("failure"), failure);
        if (!failure.isEmpty()) {
            // Where the pop-up order stood when the start gave up.
            const auto &order = QNAlertSortManager::sharedManager();
            m_report.insert(QStringLiteral("order"),
                            QStringLiteral("version %1/%2 adverts %3/%4 checking %5")
                                .arg(order.canAlertVersionUpdate())
                                .arg(order.needAlertVersionUpdate())
                                .arg(order.canAlertAdvertRemind())
                                .arg(order.needAlertAdvertRemind())
                                .arg(QNPublicVersionUpdateClass::versionUpdate().isChecking()));
        }
        m_report.insert(QStringLiteral("updatePrompts"), m_updatePrompts);
        m_report.insert(QStringLiteral("toasts"), QJsonArray::fromStringList(m_toasts));
        m_report.insert(QStringLiteral("popUps"), m_order);
        m_report.insert(QStringLiteral("dialogs"), m_dialogs);
        m_report.insert(QStringLiteral("day"), today.day());
        m_report.insert(QStringLiteral("month"), today.month());
        m_report.insert(QStringLiteral("weekOfMonth"), (today.day() + QDate(today.year(), today.month(), 1).dayOfWeek() - 2) / 7 + 1);
        QFile file(m_reportPath);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(QJsonDocument(m_report).toJson());
        file.close();
        QCoreApplication::quit();
    }

    QWidget *m_window;
    QString m_reportPath;
    QTimer m_tick;
    QElapsedTimer m_clock;
    QElapsedTimer m_advertShown;
    QJsonObject m_report;
    QJsonArray m_dialogs;
    QSet<QObject *> m_seen;
    QSet<QObject *> m_orderSeen;
    QStringList m_toasts;
    QJsonArray m_order;
    QPointer<QNMWBController> m_workbench;
    QString m_waitingFor;
    QString m_refused;
    qint64 m_rowsAt = 0;
    int m_updatePrompts = 0;
    bool m_signedIn = false;
    bool m_chose = false;
    bool m_tapped = false;
};

// The runner started again as the app: "--restart-report FILE" makes the process one start.
int restartAsApp(int argc, char **argv, const QString &reportPath)
{
    QNAppLaunch::Extension extension;
    extension.addOptions = [](QCommandLineParser &parser) {
        parser.addOption(QCommandLineOption(QStringLiteral("restart-report"), QString(), QStringLiteral("FILE")));
    };
    extension.launched = [reportPath](QWidget *window, const QCommandLineParser &) {
        new RestartDriver(window, reportPath);
    };
    return QNAppLaunch::run(argc, argv, "1.0.0", extension);
}

// The runner started again as the app's first start, up to its first scene:
// "--first-scene-fonts FILE" lists, when the app quits after that scene's paint, the font files
// the process has mapped (one path a line).
int firstSceneAsApp(int argc, char **argv, const QString &reportPath)
{
    QNAppLaunch::Extension extension;
    extension.addOptions = [](QCommandLineParser &parser) {
        parser.addOption(QCommandLineOption(QStringLiteral("first-scene-fonts"), QString(), QStringLiteral("FILE")));
    };
    extension.launched = [reportPath](QWidget *, const QCommandLineParser &) {
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [reportPath] {
            QFile maps(QStringLiteral("/proc/self/maps"));
            QStringList fonts;
            if (maps.open(QIODevice::ReadOnly)) {
                for (const QByteArray &line : maps.readAll().split('\n')) {
                    const qsizetype slash = line.indexOf('/');
                    if (slash < 0)
                        continue;
                    const QString path = QString::fromLocal8Bit(line.mid(slash)).trimmed();
                    const QString suffix = QFileInfo(path).suffix().toLower();
                    const bool font = suffix == QLatin1String("ttf") || suffix == QLatin1String("otf")
                                      || suffix == QLatin1String("ttc") || suffix == QLatin1String("otc")
                                      || suffix == QLatin1String("pfb") || suffix == QLatin1String("pcf");
                    if (font && !fonts.contains(path))
                        fonts.append(path);
                }
            }
            QFile out(reportPath);
            if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                out.write((fonts.join(QLatin1Char('\n')) + QLatin1Char('\n')).toLocal8Bit());
        });
    };
    return QNAppLaunch::run(argc, argv, "1.0.0", extension);
}
} // namespace

class tst_AppRestarts : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    SandboxGateway m_gateway{SandboxGateway::defaultFixturesDir()};

    QJsonObject start(int number) { return start(number, m_home, m_gateway); }

    // The runner started again as the app: its own home and data folders in `home`, the test's
    // sandbox gateway, no screen.
    static QProcessEnvironment appEnvironment(const QTemporaryDir &home, const SandboxGateway &gateway)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("QN_GATEWAY_PORT"), QString::number(gateway.port()));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }

    QJsonObject start(int number, const QTemporaryDir &home, SandboxGateway &gateway)
    {
        gateway.clearReceived();
        const QString report = home.filePath(QStringLiteral("report-%1.json").arg(number));
        QProcess app;
        QProcessEnvironment environment = appEnvironment(home, gateway);
        // One data folder for every start, as one installation has.
        // The installed app's own secret store (a file in the data folder here), which keeps the
        // session between starts, not the memory one the suite gives its tests.
        environment.remove(QStringLiteral("QN_SECURE_STORAGE_BACKEND"));
        app.setProcessEnvironment(environment);
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("tst_AppRestarts"), QStringLiteral("--restart-report"), report});
        if (!app.waitForStarted() || !app.waitForFinished(QNTestRunner::kPatienceMs * 4)) {
            app.kill();
            app.waitForFinished();
            return {{QStringLiteral("failure"), QStringLiteral("the app did not end by itself")}};
        }
        QFile file(report);
        if (!file.open(QIODevice::ReadOnly))
            return {{QStringLiteral("failure"), QStringLiteral("no report, exit code %1").arg(app.exitCode())}};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(m_gateway.start());
    }

    void cleanupTestCase() { m_gateway.stop(); }

    // A first start's scene (the welcome page, and the development build's test-tool button)
    // draws its fixed texts from the cuts of their faces the app carries: by the time it is
    // painted, no file of a whole CJK face is mapped (megabytes of file and FreeType tables for
    // some ninety characters). A face is CJK when it writes Simplified Chinese.
    void firstSceneMapsNoWholeCjkFace()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString report = home.filePath(QStringLiteral("fonts.txt"));
        QProcess app;
        app.setProcessEnvironment(appEnvironment(home, m_gateway));
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("tst_AppRestarts"), QStringLiteral("--first-scene-fonts"), report,
                   QStringLiteral("--exit-after-first-paint")});
        QVERIFY(app.waitForStarted());
        if (!app.waitForFinished(QNTestRunner::kPatienceMs * 4)) {
            app.kill();
            app.waitForFinished();
            QFAIL("the first start did not end after its first scene");
        }
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
        QFile file(report);
        QVERIFY2(file.open(QIODevice::ReadOnly), "the first start wrote no list of its fonts");
        const QStringList fonts = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList cjk;
        for (const QString &path : fonts) {
            const int id = QFontDatabase::addApplicationFont(path);
            if (id < 0)
                continue;
            for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
                if (QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese)) {
                    cjk.append(path);
                    break;
                }
            }
            QFontDatabase::removeApplicationFont(id);
        }
        QVERIFY2(cjk.isEmpty(), qPrintable(QStringLiteral("the first scene mapped whole CJK faces: ") + cjk.join(u',')));
    }

    void fiveStartsWithoutNoise()
    {
        QMap<QString, QSet<QString>> periodsShown; // a notice's title → the periods it showed in
        int updatePrompts = 0;
        for (int number = 1; number <= kStarts; ++number) {
            const QJsonObject report = start(number);
            const QByteArray where = "start " + QByteArray::number(number) + ": "
                                     + QJsonDocument(report).toJson(QJsonDocument::Compact);
            QVERIFY2(report.value(QStringLiteral("failure")).toString().isEmpty(), where.constData());
            QVERIFY2(!report.value(QStringLiteral("tokenInvalidToast")).toBool(), where.constData());
            QVERIFY2(!report.value(QStringLiteral("busyToast")).toBool(), where.constData());
            // The cards wait for the route table only: one authorisation and one pull of the
            // table a start, however many lookups and checks asked before they had answered.
            QCOMPARE(m_gateway.count(QString::fromLatin1(SandboxGateway::SdkAuthPath)), 1);
            QCOMPARE(m_gateway.count(QStringLiteral("/sdk/routing/getSdkRoutingListByBosId")), 1);
            QVERIFY2(report.value(QStringLiteral("cardsExpected")).toInt() > 0, where.constData());
            QCOMPARE(report.value(QStringLiteral("cardsShown")).toInt(), report.value(QStringLiteral("cardsExpected")).toInt());
            // The first tap opened its page.
            QVERIFY2(report.value(QStringLiteral("tileOpened")).toBool(), where.constData());
            // The update prompt: once answered "以后再说" it keeps away for a day.
            updatePrompts += report.value(QStringLiteral("updatePrompts")).toInt();
            if (number > 1)
                QVERIFY2(report.value(QStringLiteral("updatePrompts")).toInt() == 0, where.constData());
            for (const QJsonValue &value : report.value(QStringLiteral("dialogs")).toArray()) {
                const QJsonObject dialog = value.toObject();
                QVERIFY2(dialog.value(QStringLiteral("readable")).toBool(), where.constData());
                if (dialog.contains(QStringLiteral("closeStandsOut")))
                    QVERIFY2(dialog.value(QStringLiteral("closeStandsOut")).toBool(), where.constData());
                // A notice answered in its period (a day, a week of the month, a month) does not
                // come back in the same one; within the test's minutes that is at most once.
                const QString period = QStringLiteral("%1/%2/%3")
                                           .arg(report.value(QStringLiteral("month")).toInt())
                                           .arg(report.value(QStringLiteral("weekOfMonth")).toInt())
                                           .arg(report.value(QStringLiteral("day")).toInt());
                const QString title = dialog.value(QStringLiteral("title")).toString();
                QVERIFY2(!periodsShown[title].contains(period), qPrintable(title + QStringLiteral(" again; ") + QString::fromUtf8(where)));
                periodsShown[title].insert(period);
            }
        }
        QVERIFY(updatePrompts >= 1);
        // The weekly report is one of the notices, and it did come once.
        QVERIFY2(periodsShown.contains(QStringLiteral("每周经营周报已生成")), qPrintable(periodsShown.keys().join(u',')));
    }

    // As scripts/run.sh starts it: the gateway too is a new process each time, finding in its
    // state file what it kept (sessions, the container server's tokens, the services' data).
    // The first start signs in and meets its pop-ups in their order: the privacy consent, then the
    // update prompt, then the workbench's reminders and adverts. The second and third find the
    // session and show no toast at all.
    void threeStartsWithTheGatewayStartedAgain()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString stateFile = home.filePath(QStringLiteral("gateway-state.json"));
        for (int number = 1; number <= 3; ++number) {
            auto gateway = std::make_unique<SandboxGateway>(SandboxGateway::defaultFixturesDir());
            QVERIFY(gateway->setStateFile(stateFile) || number == 1);
            // Every refused answer of the start: a toast's cause even when it came after the
            // start had looked (route, code, message).
            const QString refusals = home.filePath(QStringLiteral("refusals-%1.tsv").arg(number));
            gateway->setErrorLog(refusals);
            QVERIFY(gateway->start());
            const QJsonObject report = start(number, home, *gateway);
            gateway->stop();
            QFile refused(refusals);
            QString refusedLines;
            if (refused.open(QIODevice::ReadOnly)) {
                for (const QString &line : QString::fromUtf8(refused.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
                    const QStringList fields = line.split(u'\t');
                    // The long poll the stop ended outlived the app. (The configuration SDK's
                    // token is its process's own, but no request goes out before it has one.)
                    if (fields.value(0) == QLatin1String("/push/poll"))
                        continue;
                    refusedLines += line + u'\n';
                }
            }
            const QByteArray where = "start " + QByteArray::number(number) + ": "
                                     + QJsonDocument(report).toJson(QJsonDocument::Compact);
            QVERIFY2(report.value(QStringLiteral("failure")).toString().isEmpty(), where.constData());
            QVERIFY2(report.value(QStringLiteral("tileOpened")).toBool(), where.constData());
            const QJsonArray popUps = report.value(QStringLiteral("popUps")).toArray();
            if (number == 1) {
                QVERIFY2(report.value(QStringLiteral("signedIn")).toBool(), where.constData());
                // Each kind after the one before it. The tile's own product may prompt after
                // them (its prompt key is the product's), nothing else.
                const QStringList order{QStringLiteral("consent"), QStringLiteral("update"), QStringLiteral("workbench")};
                QVERIFY2(popUps.size() == order.size() || popUps.size() == order.size() + 1, where.constData());
                for (int i = 0; i < order.size(); ++i)
                    QVERIFY2(popUps.at(i).toString() == order.at(i), where.constData());
                if (popUps.size() > order.size())
                    QVERIFY2(popUps.last().toString() == QStringLiteral("update"), where.constData());
            } else {
                QVERIFY2(!report.contains(QStringLiteral("signedIn")), where.constData());
                QVERIFY2(report.value(QStringLiteral("toasts")).toArray().isEmpty(), where.constData());
                QVERIFY2(refusedLines.isEmpty(), qPrintable(refusedLines));
                // The consent was given and the prompt answered "以后再说" within the day.
                QVERIFY2(!popUps.contains(QStringLiteral("consent")), where.constData());
                QVERIFY2(!popUps.contains(QStringLiteral("update")), where.constData());
            }
        }
    }
};

namespace {
int appRestartsMain(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--restart-report") == 0)
            return restartAsApp(argc, argv, QString::fromLocal8Bit(argv[i + 1]));
        if (std::strcmp(argv[i], "--first-scene-fonts") == 0)
            return firstSceneAsApp(argc, argv, QString::fromLocal8Bit(argv[i + 1]));
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    tst_AppRestarts test;
    return QTest::qExec(&test, argc, argv);
}
} // namespace

QN_TEST_CUSTOM_MAIN(appRestartsMain)
#include "tst_AppRestarts.moc"
