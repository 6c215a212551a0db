/*
 * Drives the workbench's sequence of dialogs from the fetched message list to the buttons a user
 * presses, with a sandbox gateway in place of the server. A typical test hands its messages to
 * fetch(), reads the dialog through shownTitle(), reminder() or advertView(), and answers it with
 * press(), which lets the sequence move on. An answer is recorded per message and period, and the
 * fixed clock decides which period it is. The sequence, the record, the pop-up gate, the clock and
 * the gateway are shared by the tests, so init() puts them back before each one.
 */
#include "QNTestMain.h"
#include "UIView_PZ.h"
#include "PZAppConfigRouter.h"
#include "PZAppConfigRouterModel.h"
#include "PZButton.h"
#include "PZNetworkDomainManager.h"
#include "PZToastPresenter.h"
#include "QNAdvertAlertContentView.h"
#include "PZAlertController.h"
#include "QNAlertSortManager.h"
#include "QNClock.h"
#include "QNMWBAlert.h"
#include "QNMWBAlertRecord.h"
#include "QNNetworkGlobal.h"
#include "QNMainWindow.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestAlert.h"
#include "QNUserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QImage>
#include <QTest>

namespace {
// Fixtures, faults and request counts are all filed under this name. It is taken from the class
// under test, so the two cannot drift apart.
const QString kAlertApi = QString::fromLatin1(QNMWBAlert::kAppApiName);

// The date is in the machine's local time; the tests turn it into epoch milliseconds for the
// clock. The hour matters only where two moments of one day are compared.
QDateTime localTime(int y, int m, int d, int h = 10)
{
    return QDateTime(QDate(y, m, d), QTime(h, 0));
}

// Without a title the message is named after its id: id "1" gives "提醒1", the text many tests look
// for. The rule is "1" for once a day, "2" for once a week and "3" for once a month.
QJsonObject remind(const QString &id, const QString &rule, const QJsonArray &buttons = {}, const QString &title = {})
{
    return QJsonObject{{"id", id}, {"msgType", "1"}, {"displayRule", rule},
                       {"msgTitle", title.isEmpty() ? QStringLiteral("提醒") + id : title},
                       {"msgContent", "内容"}, {"buttons", buttons}};
}

// An advert is message type "2": its content is the picture's address, not a text, and its link
// belongs to the message instead of to a button.
QJsonObject advertMessage(const QString &id, const QString &rule, const QString &picture, const QString &link = {})
{
    return QJsonObject{{"id", id}, {"msgType", "2"}, {"displayRule", rule}, {"msgContent", picture},
                       {"msgLinkUrl", link}};
}

// With an empty link the button merely answers the reminder; with one it also opens a page.
QJsonObject button(const QString &name, const QString &link = {})
{
    return QJsonObject{{"buttonType", "1"}, {"buttonName", name}, {"buttonLinkUrl", link}};
}

QJsonObject answer(const QJsonArray &messages)
{
    return QJsonObject{{"code", 0}, {"msg", "success"}, {"data", messages}};
}

// The dialog of the sequence once its card has come in, as a user waits for it.
PZAlertController *shownAlert()
{
    // The dialog can be destroyed while the event loop runs in the wait below. The guarded pointer
    // then turns null, which ends the wait early and yields null instead of a dangling pointer.
    QPointer<PZAlertController> alert = qobject_cast<PZAlertController *>(QNMWBAlert::currentAlert());
    if (!alert)
        return nullptr;
    // The sequence's dialog comes in over the page 0.2 s after it was asked for.
    if (!QTest::qWaitFor([alert] { return !alert || (alert->isShowIng() && alert->isVisible()); }, 30000) || !alert)
        return nullptr;
    // Settling is done on the card if the dialog has one, otherwise on the dialog itself.
    return QNTestInput::settle(alert->alertView() ? alert->alertView() : alert.data()) ? alert.data() : nullptr;
}

// Reminders and adverts share one dialog class and are told apart by the advert's content view
// inside. Null therefore means either no dialog or an advert.
PZAlertController *reminder()
{
    PZAlertController *alert = shownAlert();
    return alert && !alert->findChild<QNAdvertAlertContentView *>() ? alert : nullptr;
}

QNAdvertAlertContentView *advertView()
{
    PZAlertController *alert = shownAlert();
    return alert ? alert->findChild<QNAdvertAlertContentView *>() : nullptr;
}

// The reminder's buttons, the cancel place first.
QStringList buttonTitles(PZAlertController *alert)
{
    QStringList titles;
    // A hidden button is left out, so a reminder with a single button gives a list of one title.
    for (PZButton *b : {alert->cancelButton(), alert->sureButton()})
        if (b && b->isVisible())
            titles << b->title();
    return titles;
}
} // namespace

class tst_QNMWBAlert : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the directory it is started with, so that it is destroyed before that
    // directory is removed.
    QNPageHarness m_stage;
    // Borrowed from the stage in initTestCase(); it is null until then and is not deleted here.
    SandboxGateway *m_gateway = nullptr;
    // The pages a link has opened, as the router's push block reported them. An empty list proves
    // that no page was opened.
    QList<PZAppConfigRouterItemPtr> m_opened;

    // Fetches with the given messages and waits until the answer has been taken.
    bool fetch(const QJsonArray &messages)
    {
        m_gateway->setFixture(kAlertApi, answer(messages));
        // Taken before the request goes out, so an answer to an earlier fetch cannot be mistaken
        // for this one.
        const int before = m_gateway->count(kAlertApi);
        // Drops the sequence's state but not the record of answers, which is why fetching the same
        // messages again on the same day shows nothing.
        QNMWBAlert::resetForTesting();
        QNMWBAlert::getCommonDialogMsg();
        if (!QNTestRunner::waitFor([&] { return m_gateway->count(kAlertApi) > before; }))
            return false;
        // The count rises when the request arrives, which is before the client has its answer,
        // hence the second wait. It compares with the full number of messages: those that cannot
        // be shown stay in the list too.
        return QNTestRunner::waitFor([&] { return QNMWBAlert::alertModels().size() == messages.size(); });
    }

    // Fetches again without clearing the state the sequence is in.
    void refetch()
    {
        // Waits only until the request has reached the gateway. The caller must itself wait for
        // the answer to take effect.
        const int before = m_gateway->count(kAlertApi);
        QNMWBAlert::getCommonDialogMsg();
        QVERIFY(QNTestRunner::waitFor([&] { return m_gateway->count(kAlertApi) > before; }));
    }

    // Gives an empty string while no reminder is up, so it can be polled with QTRY_COMPARE.
    QString shownTitle()
    {
        PZAlertController *alert = reminder();
        return alert && alert->titleLabel() ? alert->titleLabel()->text() : QString();
    }

    // Presses the reminder's button and waits until the reminder has closed and answered.
    void press(const QString &title)
    {
        QPointer<PZAlertController> alert = reminder();
        QVERIFY2(alert, qPrintable(title));
        QAbstractButton *b = QNTestAlert::button(alert, title);
        QVERIFY2(b, qPrintable(title));
        QN_TAP(b);
        // The guarded pointer turns null when the dialog is destroyed, so this waits for its end
        // and not merely for it to be hidden. Callers can then look at the next dialog without
        // meeting the old one.
        QTRY_VERIFY(!alert);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        // Sends the business's requests to the gateway; its address is known only once the stage
        // has started.
        PZNetworkDomainManager::sharedManager().setNetworkBusiness(
            QStringLiteral("lumexor"), {PZNetworkDomainModel::modelTitle("dev", m_gateway->baseUrl())});
        auto &router = PZAppConfigRouter::sharedInstance();
        router.hasConfigInfo = true;
        // Replaces the real opening of a page: the item is noted and nothing is pushed.
        router.registerOrginPushBlock = [this](quint64, const PZAppConfigRouterItemPtr &item) { m_opened << item; };
        auto item = PZAppConfigRouterItemModel::create();
        item->virtualUrl = QStringLiteral("page://{bosId}/{key}/notice/detail");
        item->setAppKey(QStringLiteral("QNMergeWorkBench"));
        item->setParamsJson(QStringLiteral("{\"productVersionId\":\"pv\"}"));
        // The map is keyed by the route's own pattern, so virtualUrl has to be set before this.
        router.routerModel().routerMap.insert(item->virtualUrl, item);
    }

    void cleanupTestCase()
    {
        QNMWBAlert::resetForTesting();
        QNClock::reset();
        m_gateway->stop();
    }

    // Qt Test runs this before every test function and again before every data row, so rows cannot
    // influence each other through what is reset here.
    void init()
    {
        QVERIFY(m_stage.reset());
        QNMWBAlert::resetForTesting();
        // Many tests reuse id "1" with rule "1"; an answer left over from one of them would hide
        // the message in the next.
        QNMWBAlertRecord::clear();
        QNAlertSortManager::sharedManager().resetForTesting();
        // The gate is open by default. Tests that need a list to be loaded but not yet shown close
        // it before they fetch.
        QNAlertSortManager::sharedManager().setCanAlertAdvertRemind(true);
        QNClock::setFixed(localTime(2026, 3, 5).toMSecsSinceEpoch());
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        PZToastPresenter::clearRecentMessages();
        m_opened.clear();
    }

    void requestCarriesTheSessionsAddressee()
    {
        QNNetworkGlobal::sharedInstance().setVid("v-7", "一号店", "2", "1/7", "门店", "mer-1");
        // Nothing is armed before the call, which makes the check right after it meaningful.
        QVERIFY(!QNAlertSortManager::sharedManager().alertAdvertRemindBlock());
        QNMWBAlert::getCommonDialogMsg();
        // The starter is armed at once, not when the answer comes.
        QVERIFY(QNAlertSortManager::sharedManager().alertAdvertRemindBlock());
        // init() cleared the fixtures and this test sets none, so the title and buttons checked
        // below come from the gateway's own default answer.
        QTRY_COMPARE(m_gateway->count(kAlertApi), 1);
        const SandboxGateway::Received request = m_gateway->received().last();
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const QJsonObject params = body.value("param").toObject();
        QCOMPARE(params.value("targetId").toString(), QString("9"));
        QCOMPARE(params.value("targetType").toString(), QString("1"));
        QCOMPARE(params.value("vid").toString(), QString("v-7"));
        QVERIFY(!params.contains("bosId")); // no store chosen
        QVERIFY(request.signValid);
        // The fixture's first message is on screen once the answer has been taken.
        QTRY_COMPARE(shownTitle(), QString("系统升级通知"));
        QCOMPARE(buttonTitles(reminder()), (QStringList{"知道了", "查看详情"}));
        // An overlay covering the main window with its backdrop, not a desktop window.
        QVERIFY(reminder()->isVisible() && !reminder()->isWindow());
        QCOMPARE(reminder()->window(), m_stage.window());
        // The dialog is a child of the main window, so covering it means having the window's
        // rectangle in the window's own coordinates.
        QCOMPARE(reminder()->geometry(), m_stage.window()->rect());
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY(top == m_stage.window() || !top->isVisible());
        QN_REACHABLE(reminder()->cancelButton());
        // The request to show is used up once the sequence has started.
        QVERIFY(!QNAlertSortManager::sharedManager().needAlertAdvertRemind());
    }

    void emptyAnswerShowsNothing()
    {
        QVERIFY(fetch({}));
        // An empty list must not leave a start pending, or the gate would later open for nothing.
        QVERIFY(!QNAlertSortManager::sharedManager().needAlertAdvertRemind());
        QVERIFY(!QNMWBAlert::currentAlert());
    }

    // The first kind is a successful answer whose data has the wrong shape; the other three fail
    // in the answer's code, at the HTTP level and in the body's syntax.
    void unusableAnswerKeepsThePreviousList_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("data not a list") << "object";
        QTest::newRow("server error") << "errcode";
        QTest::newRow("http error") << "http";
        QTest::newRow("not json") << "malformed";
    }

    void unusableAnswerKeepsThePreviousList()
    {
        QFETCH(QString, kind);
        // With the gate closed the good list stays loaded and pending. Both can then be checked
        // after the bad answer, without a dialog using them up.
        QNAlertSortManager::sharedManager().setCanAlertAdvertRemind(false);
        QVERIFY(fetch({remind("1", "1", {button("好")})}));
        QVERIFY(QNAlertSortManager::sharedManager().needAlertAdvertRemind());

        SandboxGateway::Behaviour fault;
        if (kind == "object")
            m_gateway->setFixture(kAlertApi, QJsonObject{{"code", 0}, {"data", QJsonObject{{"id", "2"}}}});
        else if (kind == "errcode")
            fault.errcode = "500", fault.errmsg = "busy";
        else if (kind == "http")
            fault.httpStatus = 502;
        else
            fault.malformedBody = true;
        // The wrong shape is served as a fixture; the other kinds are faults laid over the good
        // one.
        if (kind != "object")
            m_gateway->setBehaviour(kAlertApi, fault);
        refetch();
        // An ignored answer changes nothing that could be waited for, so a fixed pause gives it
        // time to arrive.
        QTest::qWait(100);
        QCOMPARE(QNMWBAlert::alertModels().size(), 1);
        QVERIFY(QNAlertSortManager::sharedManager().needAlertAdvertRemind());
        QVERIFY(!QNMWBAlert::currentAlert());
        // The failure stays silent: the user did not ask for this request and gets no toast.
        QVERIFY(PZToastPresenter::recentMessages().isEmpty());
    }

    void waitsForTheEarlierPopUps()
    {
        QNAlertSortManager::sharedManager().setCanAlertAdvertRemind(false);
        QVERIFY(fetch({remind("1", "1", {button("好")}), remind("2", "1", {button("好")})}));
        QVERIFY(!QNMWBAlert::currentAlert());
        // Opening the gate starts the waiting sequence by itself; no further fetch is made.
        QNAlertSortManager::sharedManager().setCanAlertAdvertRemind(true);
        QCOMPARE(shownTitle(), QString("提醒1"));
        QCOMPARE(QNMWBAlert::alertIndex(), 0u);
    }

    void messagesShowOneAfterAnotherOncePerPeriod()
    {
        const QJsonArray messages{remind("1", "1", {button("好")}), remind("2", "1", {button("好")}),
                                  remind("3", "1", {button("好")})};
        QVERIFY(fetch(messages));
        for (const char *title : {"提醒1", "提醒2", "提醒3"}) {
            QCOMPARE(shownTitle(), QString::fromUtf8(title));
            press("好");
        }
        // After the third answer the sequence ends and does not start over.
        QVERIFY(!QNMWBAlert::currentAlert());

        // Coming back the same day: all answered.
        QVERIFY(fetch(messages));
        QVERIFY(!QNMWBAlert::currentAlert());

        // The next day they come back, one after another.
        QNClock::setFixed(localTime(2026, 3, 6).toMSecsSinceEpoch());
        // The clock moves on before the fetch, so the answers of 5 March no longer count on the
        // 6th.
        QVERIFY(fetch(messages));
        QCOMPARE(shownTitle(), QString("提醒1"));
        press("好");
        QCOMPARE(shownTitle(), QString("提醒2"));
    }

    void periodIsTheWholeDateWeekOrMonth_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QDateTime>("answered");
        QTest::addColumn<QDateTime>("later");
        QTest::addColumn<bool>("shownAgain");
        QTest::newRow("day: same day later") << "1" << localTime(2026, 3, 5, 8) << localTime(2026, 3, 5, 22) << false;
        // Both dates are the 5th, so comparing the day of the month alone would wrongly keep the
        // message hidden.
        QTest::newRow("day: same day of next month") << "1" << localTime(2026, 3, 5) << localTime(2026, 4, 5) << true;
        QTest::newRow("day: next day") << "1" << localTime(2026, 3, 5) << localTime(2026, 3, 6) << true;
        // Weeks run from Monday to Sunday: 9 March 2026 is a Monday, the 15th is its Sunday and
        // the 16th opens the next week.
        QTest::newRow("week: same week") << "2" << localTime(2026, 3, 9) << localTime(2026, 3, 15) << false;
        QTest::newRow("week: next week") << "2" << localTime(2026, 3, 9) << localTime(2026, 3, 16) << true;
        QTest::newRow("week: second week of next month") << "2" << localTime(2026, 3, 9) << localTime(2026, 4, 6) << true;
        QTest::newRow("month: same month") << "3" << localTime(2026, 3, 1) << localTime(2026, 3, 31) << false;
        // March again but a year later, so the year has to be part of the month's period.
        QTest::newRow("month: same month next year") << "3" << localTime(2025, 3, 1) << localTime(2026, 3, 1) << true;
    }

    void periodIsTheWholeDateWeekOrMonth()
    {
        QFETCH(QString, rule);
        QFETCH(QDateTime, answered);
        QFETCH(QDateTime, later);
        QFETCH(bool, shownAgain);
        const QJsonArray messages{remind("7", rule, {button("好")})};
        // The answer is recorded for the period the clock shows when the button is pressed, so the
        // earlier moment is set first and the later one only after the press.
        QNClock::setFixed(answered.toMSecsSinceEpoch());
        QVERIFY(fetch(messages));
        press("好");
        QVERIFY(!QNMWBAlert::currentAlert());
        QNClock::setFixed(later.toMSecsSinceEpoch());
        QVERIFY(fetch(messages));
        QCOMPARE(QNMWBAlert::currentAlert() != nullptr, shownAgain);
    }

    void recordKeyAndStore()
    {
        QNAdvertRemindAlertModel model;
        model.alertId = QStringLiteral("42");
        model.displayRule = QStringLiteral("2");
        // 0 means that no answer is on record.
        QCOMPARE(QNMWBAlert::getAlertDateForAlertModel(model), 0);
        QNMWBAlert::setAlertDate(202611, model);
        QCOMPARE(QNMWBAlert::getAlertDateForAlertModel(model), 202611);
        const QVariantMap stored = QNUserDefaults::dictForKey("qn_pzb_alert_cache_key").value_or(QVariantMap());
        // The key joins the id and the rule, so the same message under another rule has a record
        // of its own.
        QCOMPARE(stored.keys(), QStringList{"42_2"});
        // The session ends: the next user sees every message again.
        QNMWBAlertRecord::clear();
        QCOMPARE(QNMWBAlert::getAlertDateForAlertModel(model), 0);
    }

    void reminderButtons_data()
    {
        QTest::addColumn<QJsonArray>("buttons");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("none gets a close button") << QJsonArray{} << QStringList{"关闭"};
        QTest::newRow("one") << QJsonArray{button("知道了")} << QStringList{"知道了"};
        QTest::newRow("two") << QJsonArray{button("取消"), button("去看看")} << QStringList{"取消", "去看看"};
        // A reminder has two places; the third button is dropped and the first two keep their
        // order.
        QTest::newRow("three uses two") << QJsonArray{button("a"), button("b"), button("c")} << QStringList{"a", "b"};
        // A button without a name is not shown, which leaves the first one alone in the cancel
        // place.
        QTest::newRow("unnamed second") << QJsonArray{button("a"), button("")} << QStringList{"a"};
    }

    void reminderButtons()
    {
        QFETCH(QJsonArray, buttons);
        QFETCH(QStringList, titles);
        QVERIFY(fetch({remind("1", "1", buttons), remind("2", "1", {button("好")})}));
        QCOMPARE(buttonTitles(reminder()), titles);
        // Any button without a link records the answer and goes on to the next message.
        press(titles.last());
        // The answered message stays in the list at its index; only its record tells that it is
        // done.
        QVERIFY(QNMWBAlert::getAlertDateForAlertModel(QNMWBAlert::alertModels().at(0)) != 0);
        QCOMPARE(shownTitle(), QString("提醒2"));
    }

    // The component reports Escape as the cancel place: the reminder counts as answered there.
    void escapeAnswersInTheCancelPlace()
    {
        const QJsonArray messages{remind("1", "1", {button("好")}), remind("2", "1", {button("好")})};
        QVERIFY(fetch(messages));
        QPointer<PZAlertController> first = reminder();
        QVERIFY(first);
        // The key goes to the dialog itself, and no button is tapped.
        QN_KEY(first, Qt::Key_Escape);
        QTRY_VERIFY(!first);
        QCOMPARE(shownTitle(), QString("提醒2"));
        QVERIFY(QNMWBAlert::getAlertDateForAlertModel(QNMWBAlert::alertModels().at(0)) != 0);
    }

    // The reminder is the component's alert: the message's title and text, the first button in
    // the cancel place and the second in the sure place; the advert is its card on the
    // component's backdrop.
    void presentedWithTheComponentsAlerts()
    {
        QVERIFY(fetch({remind("1", "1", {button("取消"), button("去看看")})}));
        PZAlertController *alert = reminder();
        QVERIFY(alert);
        QCOMPARE(alert->cancelButton()->title(), QString("取消"));
        QCOMPARE(alert->sureButton()->title(), QString("去看看"));
        QVERIFY(QNTestAlert::visibleTexts(alert).contains(QString("提醒1")));
        press("取消");
        const QString picture = m_gateway->baseUrl() + "/download/qnmwb_advert.png";
        QVERIFY(fetch({advertMessage("2", "1", picture, "")}));
        QNAdvertAlertContentView *view = advertView();
        QVERIFY(view);
        // The advert's view is the dialog's card itself, not something placed within a reminder's
        // card.
        QCOMPARE(qobject_cast<PZAlertController *>(QNMWBAlert::currentAlert())->alertView(), view);
        QPointer<PZAlertController> advert = qobject_cast<PZAlertController *>(QNMWBAlert::currentAlert());
        QN_TAP(view->closeButton());
        QTRY_VERIFY(!advert);
    }

    void linkEndsTheSequenceAndIsSkippedNextTime()
    {
        const QJsonArray messages{
            remind("1", "1", {button("取消"), button("去看看", "page://100200/noticekey/notice/detail?from=dialog")}),
            remind("2", "1", {button("好")})};
        QVERIFY(fetch(messages));
        press("去看看");
        QVERIFY(QNMWBAlert::getAlertDateForAlertModel(QNMWBAlert::alertModels().at(0)) != 0);
        QTRY_COMPARE(m_opened.size(), 1);
        // The sequence adds this parameter to the page's own, so the page can tell where it was
        // opened from.
        QCOMPARE(m_opened[0]->useParams.value("comeFromType").toString(), QString("workbench-common-dialog"));
        // The second message is due but must not appear over the page that was just opened. It
        // waits for the next fetch, which passes over the answered first one.
        QVERIFY(!QNMWBAlert::currentAlert());

        // Back on the workbench: the answered reminder is skipped.
        QVERIFY(fetch(messages));
        QCOMPARE(shownTitle(), QString("提醒2"));
    }

    void failingLinkToastsAndGoesOn()
    {
        QVERIFY(fetch({remind("1", "1", {button("去看看", "page://100200/nokey/nowhere")}), remind("2", "1", {button("好")})}));
        press("去看看");
        // The route service's own message.
        QCOMPARE(PZToastPresenter::recentMessages().size(), 1);
        QVERIFY(!PZToastPresenter::recentMessages().at(0).isEmpty());
        // No page was opened, so unlike a working link this one does not end the sequence.
        QCOMPARE(shownTitle(), QString("提醒2"));
        QVERIFY(m_opened.isEmpty());
    }

    void advert_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("close") << "close" << "" << false;
        // The link belongs to the picture: closing the advert must not follow it.
        QTest::newRow("close with link") << "close" << "page://100200/noticekey/notice/detail" << false;
        QTest::newRow("picture without link") << "picture" << "" << false;
        QTest::newRow("picture with link") << "picture" << "page://100200/noticekey/notice/detail" << true;
    }

    void advert()
    {
        QFETCH(QString, action);
        QFETCH(QString, link);
        QFETCH(bool, opened);
        const QString picture = m_gateway->baseUrl() + "/download/qnmwb_advert.png";
        QVERIFY(fetch({advertMessage("1", "3", picture, link), remind("2", "3", {button("好")})}));
        QNAdvertAlertContentView *view = advertView();
        QVERIFY(view);
        QCOMPARE(view->size(), QSize(300, 460));
        // The button is centred at the card's lower edge: (300 - 25) / 2 is 137 in whole pixels,
        // and 435 + 25 reaches the card's height of 460.
        QCOMPARE(view->closeButton()->geometry(), QRect(137, 435, 25, 25));
        // The light cross shows: a clear button, not a white square over it.
        QCOMPARE(UIView_PZ::backgroundColor(view->closeButton()).value_or(QBrush(Qt::white)).color().alpha(), 0);
        {
            const QImage drawn = view->closeButton()->grab().toImage();
            QVERIFY(drawn.pixelColor(0, 0).alpha() < 255 || drawn.pixelColor(0, 0) != QColor(Qt::white));
        }
        // The picture is loaded over the network, and the tap on it has to wait until it is there.
        QTRY_VERIFY(view->hasImage());
        if (action == "close")
            QN_TAP(view->closeButton());
        else
            QN_TAP(view->imageView());
        // Closing and tapping the picture both count as an answer, with or without a link.
        QVERIFY(QNMWBAlert::getAlertDateForAlertModel(QNMWBAlert::alertModels().at(0)) != 0);
        if (opened) {
            QVERIFY(!QNMWBAlert::currentAlert());
            QTRY_COMPARE(m_opened.size(), 1);
        } else {
            QCOMPARE(shownTitle(), QString("提醒2"));
            QVERIFY(m_opened.isEmpty());
        }
    }

    void advertPictureThatFailsKeepsThePlaceholder()
    {
        QVERIFY(fetch({advertMessage("1", "1", m_gateway->baseUrl() + "/download/none.png")}));
        QPointer<QNAdvertAlertContentView> view = advertView();
        QVERIFY(view);
        QN_TAP(view->closeButton());
        // Closing may already have destroyed the view, which the guarded pointer shows as null; if
        // it still exists, it must hold no picture.
        QVERIFY(!view || !view->hasImage());
        QVERIFY(!QNMWBAlert::currentAlert());
    }

    // Each row has one reason for not being shown: its type, its id, its rule or its picture. The
    // sequence must go straight on to the message behind it.
    void messagesThatCannotShowArePassedOver_data()
    {
        QTest::addColumn<QJsonObject>("message");
        QTest::newRow("unknown type") << QJsonObject{{"id", "1"}, {"msgType", "3"}, {"displayRule", "1"}};
        QTest::newRow("empty id") << remind("", "1", {button("好")});
        QTest::newRow("unknown rule") << remind("1", "4", {button("好")});
        QTest::newRow("missing rule") << QJsonObject{{"id", "1"}, {"msgType", "1"}};
        QTest::newRow("advert without picture") << advertMessage("1", "1", "");
    }

    void messagesThatCannotShowArePassedOver()
    {
        QFETCH(QJsonObject, message);
        QVERIFY(fetch({message, remind("2", "1", {button("好")}, "下一条")}));
        QCOMPARE(shownTitle(), QString("下一条"));
        const QVariantMap stored = QNUserDefaults::dictForKey("qn_pzb_alert_cache_key").value_or(QVariantMap());
        // Passing over a message is not an answer, so nothing may be stored for it.
        QVERIFY(stored.isEmpty());
    }

    void neverTwoDialogsAtOnce()
    {
        const QJsonArray messages{remind("1", "1", {button("好")}), remind("2", "1", {button("好")})};
        QVERIFY(fetch(messages));
        QCOMPARE(shownTitle(), QString("提醒1"));
        // Kept to compare identity later: an equal title would not prove that the dialog was left
        // alone.
        PZAlertController *first = reminder();
        // The workbench comes on screen again while the first reminder is still open.
        refetch();
        QTRY_VERIFY(!QNAlertSortManager::sharedManager().needAlertAdvertRemind());
        QCOMPARE(reminder(), first);
        const QList<PZAlertController *> alerts = m_stage.window()->findChildren<PZAlertController *>();
        // Counts visible dialogs under the main window, since one that is closing may still exist
        // as a hidden child.
        QCOMPARE(std::count_if(alerts.cbegin(), alerts.cend(), [](QWidget *w) { return w->isVisible(); }), 1);
        press("好");
        // The new list starts from its first message; the answered one is skipped.
        QCOMPARE(shownTitle(), QString("提醒2"));
    }
};

QN_TEST_MAIN(tst_QNMWBAlert)
#include "tst_QNMWBAlert.moc"
