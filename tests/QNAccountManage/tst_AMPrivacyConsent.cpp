// The privacy consent prompt against the sandbox account server: when the version check
// prompts and when it releases the version-update gate, what agreeing, declining and refusing
// store and report, the prompt that waits behind a system alert, and the card links, which open
// the app's web page (server addresses load over https only).

#include "QNTestMain.h"
#include "AMConfig.h"
#include "AMPrivacyConsent.h"
#include "AMPrivacyPolicyAlertVC.h"
#include "AMPrivacyPolicyAlertView.h"
#include "PZLabel.h"
#include "AMStatisticsPoint.h"
#include "CustomProcessPool.h"
#include "PZButton.h"
#include "PZStorageNotice.h"
#include "QNAlertController.h"
#include "QNAlertSortManager.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNBaseWebViewController.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestStorage.h"
#include "QNTestToast.h"
#include "QNUserDefaults.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include "AMConfiGurableTextView.h"
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QScrollBar>
#include <QTest>

namespace {
const QString kSecretVersionRoute = QStringLiteral("/manage/version/getSecretVersion");
}

// Every request of the web pages passes here: loopback ones go on, any other is recorded and
// stopped before it leaves the machine.
class LoopbackOnly : public QWebEngineUrlRequestInterceptor
{
public:
    QList<QUrl> requested;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QUrl url = info.requestUrl();
        requested.append(url);
        if (url.host() != QLatin1String("127.0.0.1") && url.host() != QLatin1String("localhost"))
            info.block(true);
    }
};

class tst_AMPrivacyConsent : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    QNMainWindow *m_window = nullptr;
    LoopbackOnly m_interceptor;
    QList<QVariantMap> m_events;
    QList<int> m_exits;

    void answer(const QJsonValue &data, const QString &errcode = QStringLiteral("0"))
    {
        QJsonObject body{{"errcode", errcode}, {"errmsg", errcode == QLatin1String("0") ? "success" : "服务异常"}};
        if (!data.isUndefined())
            body.insert(QStringLiteral("data"), data);
        m_gateway->setFixture(kSecretVersionRoute, body);
    }

    static QJsonObject version(const QJsonValue &secretVersion, const QString &url = QString())
    {
        QJsonObject data{{"secretVersion", secretVersion}};
        if (!url.isNull())
            data.insert(QStringLiteral("url"), url);
        return data;
    }

    // Runs the check and waits until its answer has been handled (a prompt, or the gate up).
    void check()
    {
        const int before = m_gateway->count(kSecretVersionRoute);
        AMPrivacyPolicyAlertVC::getSecretVersion();
        QTRY_VERIFY(m_gateway->count(kSecretVersionRoute) == before + 1);
        QTRY_VERIFY(AMPrivacyPolicyAlertVC::current() || QNAlertSortManager::sharedManager().canAlertVersionUpdate()
                    || AMPrivacyPolicyAlertVC::isWaitingForSystemAlert());
    }

    AMPrivacyPolicyAlertVC *prompt()
    {
        answer(version("3", m_gateway->baseUrl() + "/web/secret.html"));
        check();
        AMPrivacyPolicyAlertVC *page = AMPrivacyPolicyAlertVC::current();
        if (page)
            QCoreApplication::processEvents();
        return page;
    }

    QStringList elements() const
    {
        QStringList list;
        for (const QVariantMap &e : m_events)
            list << e.value("elementid").toString();
        return list;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        m_window = m_stage.window();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        CustomProcessPool::shareInstance()->setUrlRequestInterceptor(&m_interceptor);
        m_stage.setRoot(new QNNavigationViewController(new QNBaseViewController));
        AMStatisticsPoint::setEventObserverForTesting([this](const QVariantMap &e) { m_events.append(e); });
        AMPrivacyPolicyAlertVC::setExitHandler([this](int status) { m_exits.append(status); });
    }

    void cleanupTestCase()
    {
        CustomProcessPool::shareInstance()->setUrlRequestInterceptor(nullptr);
        AMStatisticsPoint::setEventObserverForTesting({});
        AMPrivacyPolicyAlertVC::setExitHandler({});
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        QNAlertSortManager::sharedManager().resetForTesting();
        for (const char *key : {AMPrivacyConsent::AgreeSecretKey, AMPrivacyConsent::PolicyAlertShowingKey,
                                AMPrivacyConsent::CacheSecretVersionKey, AMSecretUrlKey})
            QNUserDefaults::removeObjectForKey(QString::fromLatin1(key));
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_events.clear();
        m_exits.clear();
        m_interceptor.requested.clear();
    }

    void cleanup()
    {
        if (AMPrivacyPolicyAlertVC *page = AMPrivacyPolicyAlertVC::current())
            delete QNNavigationViewController::navigationControllerOf(page);
        if (QNAlertController *alert = QNAlertView::lastPresented())
            delete alert;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Any difference prompts (also downwards); equal versions release the gate. Numbers are
    // compared as their decimal text.
    void versionCheck_data()
    {
        QTest::addColumn<QString>("stored");   // null: nothing stored
        QTest::addColumn<bool>("agreed");
        QTest::addColumn<QJsonValue>("server");
        QTest::addColumn<bool>("prompts");
        QTest::newRow("first launch") << QString() << false << QJsonValue("3") << true;
        QTest::newRow("same version") << "3" << true << QJsonValue("3") << false;
        QTest::newRow("another version") << "3" << true << QJsonValue("4") << true;
        QTest::newRow("a lower version") << "4" << true << QJsonValue("3") << true;
        QTest::newRow("server -1, never agreed") << QString() << false << QJsonValue("-1") << false;
        QTest::newRow("number equal to the stored text") << "3" << true << QJsonValue(3) << false;
        QTest::newRow("number differing") << "3" << true << QJsonValue(4) << true;
    }
    void versionCheck()
    {
        QFETCH(QString, stored);
        QFETCH(bool, agreed);
        QFETCH(QJsonValue, server);
        QFETCH(bool, prompts);
        if (!stored.isNull()) {
            AMPrivacyConsent::setCachedSecretVersion(stored);
            AMPrivacyConsent::setAgreeSecret(agreed);
        }
        const QString url = m_gateway->baseUrl() + "/web/secret.html";
        answer(version(server, url));
        check();
        QCOMPARE(AMPrivacyPolicyAlertVC::current() != nullptr, prompts);
        QCOMPARE(AMPrivacyPolicyAlertVC::privacyPolicyShowing(), prompts);
        QCOMPARE(QNAlertSortManager::sharedManager().canAlertVersionUpdate(), !prompts);
        // The rules address is kept from every usable answer, prompt or not.
        QCOMPARE(AMConfig::secret_url(), url);
        // Consent given earlier stays until a refusal; the check itself never writes it.
        QCOMPARE(AMPrivacyPolicyAlertVC::isAgreeSecret(), agreed);
        QCOMPARE(AMPrivacyConsent::cachedSecretVersion(), stored.isNull() ? QStringLiteral("-1") : stored);
        if (prompts) {
            AMPrivacyPolicyAlertVC *page = AMPrivacyPolicyAlertVC::current();
            QTRY_VERIFY(page->isVisible());
            QVERIFY(page->firstAlertView()->isVisible());
            QVERIFY(!page->againAlertView()->isVisible());
        }
    }

    // An answer without a usable version changes nothing and lets the version alert go.
    void unusableAnswerReleasesTheGate_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("failed errcode") << "errcode";
        QTest::newRow("no data") << "nodata";
        QTest::newRow("data is a list") << "list";
        QTest::newRow("secretVersion missing") << "missing";
        QTest::newRow("secretVersion null") << "null";
        QTest::newRow("secretVersion an object") << "object";
        QTest::newRow("malformed body") << "malformed";
        QTest::newRow("http 500") << "http";
    }
    void unusableAnswerReleasesTheGate()
    {
        QFETCH(QString, kind);
        AMPrivacyConsent::setCachedSecretVersion(QStringLiteral("2"));
        QNUserDefaults::setStr(QStringLiteral("https://rules.example/old.html"), QString::fromLatin1(AMSecretUrlKey));
        const QString url = QStringLiteral("https://rules.example/new.html");
        if (kind == "errcode")
            answer(version("3", url), QStringLiteral("500100"));
        else if (kind == "nodata")
            answer(QJsonValue(QJsonValue::Undefined));
        else if (kind == "list")
            answer(QJsonArray{version("3", url)});
        else if (kind == "missing")
            answer(QJsonObject{{"url", url}});
        else if (kind == "null")
            answer(version(QJsonValue::Null, url));
        else if (kind == "object")
            answer(version(QJsonObject{{"v", "3"}}, url));
        else if (kind == "malformed")
            m_gateway->setBehaviour(kSecretVersionRoute, {.malformedBody = true});
        else
            m_gateway->setBehaviour(kSecretVersionRoute, {.httpStatus = 500});
        check();
        QVERIFY(QNAlertSortManager::sharedManager().canAlertVersionUpdate());
        QVERIFY(!AMPrivacyPolicyAlertVC::current());
        QVERIFY(!AMPrivacyPolicyAlertVC::privacyPolicyShowing());
        QCOMPARE(AMPrivacyConsent::cachedSecretVersion(), QStringLiteral("2"));
        QCOMPARE(AMConfig::secret_url(), QStringLiteral("https://rules.example/old.html"));
    }

    // The server's own answer spoilt: a version that is no plain text or number (markup around
    // it, another kind, or missing) is not compared or stored, no prompt asks for it, nothing is
    // said, and the version alert goes. What still holds the version read whole prompts for it.
    void spoiltAnswerIsNoVersion_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("prompts");
        const auto all = QNTestBadAnswers::kinds();
        for (int k = 0; k < all.size(); ++k) {
            const SandboxGateway::DataFault fault = all.at(k).fault;
            // No list to grow, and the version is the answer's first key.
            const bool whole = fault == SandboxGateway::DataFault::HugeRows
                || fault == SandboxGateway::DataFault::FirstKeyOnly;
            QTest::newRow(all.at(k).name) << k << whole;
        }
    }
    void spoiltAnswerIsNoVersion()
    {
        QFETCH(int, kind);
        QFETCH(bool, prompts);
        AMPrivacyConsent::setCachedSecretVersion(QStringLiteral("2"));
        const QString oldUrl = QStringLiteral("https://rules.example/old.html");
        QNUserDefaults::setStr(oldUrl, QString::fromLatin1(AMSecretUrlKey));
        m_gateway->setBehaviour(kSecretVersionRoute, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        check();
        QCOMPARE(AMPrivacyPolicyAlertVC::current() != nullptr, prompts);
        QCOMPARE(AMPrivacyPolicyAlertVC::privacyPolicyShowing(), prompts);
        QCOMPARE(QNAlertSortManager::sharedManager().canAlertVersionUpdate(), !prompts);
        QVERIFY(!QNTestToast::shown());
        if (!prompts) {
            QCOMPARE(AMPrivacyConsent::cachedSecretVersion(), QStringLiteral("2"));
            QCOMPARE(AMConfig::secret_url(), oldUrl);
            return;
        }
        // Agreeing stores the server's version as it was sent.
        AMPrivacyPolicyAlertVC *page = AMPrivacyPolicyAlertVC::current();
        QTRY_VERIFY(page->isVisible());
        QN_TAP(page->firstAlertView()->sureBtn());
        QTRY_COMPARE(AMPrivacyConsent::cachedSecretVersion(), QStringLiteral("3"));
    }

    void missingUrlStoresTheDefaultPage()
    {
        QNUserDefaults::setStr(QStringLiteral("https://rules.example/old.html"), QString::fromLatin1(AMSecretUrlKey));
        AMPrivacyConsent::setCachedSecretVersion(QStringLiteral("3"));
        answer(version("3"));
        check();
        QVERIFY(AMConfig::secret_url().endsWith(QLatin1String("secret.html")));
        QVERIFY(AMConfig::secret_url() != QStringLiteral("https://rules.example/old.html"));
    }

    // Agreeing on either card stores the consent and the version, lowers the showing flag,
    // releases the gate, reports "agree" and takes the prompt away.
    void agreeing_data()
    {
        QTest::addColumn<bool>("declineFirst");
        QTest::newRow("first card") << false;
        QTest::newRow("again card") << true;
    }
    void agreeing()
    {
        QFETCH(bool, declineFirst);
        QPointer<AMPrivacyPolicyAlertVC> page = prompt();
        QVERIFY(page);
        QPointer<QNNavigationViewController> nav = QNNavigationViewController::navigationControllerOf(page);
        if (declineFirst) {
            QN_TAP(page->firstAlertView()->cancelBtn());
            // Declining once stores nothing and reports nothing.
            QVERIFY(!page->firstAlertView()->isVisible());
            QVERIFY(page->againAlertView()->isVisible());
            QVERIFY(m_events.isEmpty());
            QVERIFY(AMPrivacyPolicyAlertVC::privacyPolicyShowing());
            QVERIFY(!QNUserDefaults::idForKey(QString::fromLatin1(AMPrivacyConsent::AgreeSecretKey)).isValid());
            QVERIFY(!QNAlertSortManager::sharedManager().canAlertVersionUpdate());
            QN_TAP(page->againAlertView()->sureBtn());
        } else {
            QN_TAP(page->firstAlertView()->sureBtn());
        }
        // Off screen at once, before the dismissed stack is deleted.
        QVERIFY(!AMPrivacyPolicyAlertVC::current());
        QVERIFY(AMPrivacyPolicyAlertVC::isAgreeSecret());
        QVERIFY(!AMPrivacyPolicyAlertVC::privacyPolicyShowing());
        QCOMPARE(AMPrivacyConsent::cachedSecretVersion(), QStringLiteral("3"));
        QVERIFY(QNAlertSortManager::sharedManager().canAlertVersionUpdate());
        QCOMPARE(elements(), QStringList{"agree"});
        QCOMPARE(m_events.first().value("pagename").toString(), QStringLiteral("PrivacyPolicy"));
        QCOMPARE(m_events.first().value("eventtype").toString(), QStringLiteral("tap"));
        QVERIFY(m_exits.isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!nav);
        QVERIFY(!AMPrivacyPolicyAlertVC::current());

        // The next launch with the same version stays quiet.
        QNAlertSortManager::sharedManager().resetForTesting();
        check();
        QVERIFY(!AMPrivacyPolicyAlertVC::current());
        QVERIFY(QNAlertSortManager::sharedManager().canAlertVersionUpdate());
    }

    // A data folder that cannot be written: agreeing still takes the prompt away for this run,
    // and the page says the answer was not saved and will be asked for again; the general notice
    // does not say it twice. With the folder writable again, the next agreement is kept.
    void agreeingThatCannotBeSavedIsSaid()
    {
        PZStorageNotice::install(); // as the app's launch does
        QPointer<AMPrivacyPolicyAlertVC> page = prompt();
        QVERIFY(page);
        QNTestStorage::UnwritableDefaults unwritable;
        QVERIFY(!unwritable.path().isEmpty());
        QNTestToast::clearAll();
        QN_TAP(page->firstAlertView()->sureBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("您的选择未能保存，下次启动时将再次询问，请检查存储空间或数据目录权限")));
        QVERIFY(!AMPrivacyPolicyAlertVC::current());
        QVERIFY(!AMPrivacyPolicyAlertVC::isAgreeSecret());
        QVERIFY(QNAlertSortManager::sharedManager().canAlertVersionUpdate());
        QCoreApplication::sendPostedEvents();
        QVERIFY(!QNTestToast::shown(QStringLiteral("数据未能保存，请检查存储空间或数据目录权限")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        unwritable.restore();
        QNTestToast::clearAll();
        QNAlertSortManager::sharedManager().resetForTesting();
        page = prompt();
        QVERIFY(page);
        QN_TAP(page->firstAlertView()->sureBtn());
        QVERIFY(AMPrivacyPolicyAlertVC::isAgreeSecret());
        QCOMPARE(AMPrivacyConsent::cachedSecretVersion(), QStringLiteral("3"));
        QCoreApplication::sendPostedEvents();
        QVERIFY(!QNTestToast::shown());
    }

    // "退出应用" stores the refusal, reports "refuse" and ends the app with status 0; the
    // version is not stored, so the next launch asks again.
    void refusingEndsTheApp()
    {
        AMPrivacyConsent::setAgreeSecret(true);
        AMPrivacyConsent::setCachedSecretVersion(QStringLiteral("2"));
        AMPrivacyPolicyAlertVC *page = prompt();
        QVERIFY(page);
        QN_TAP(page->firstAlertView()->cancelBtn());
        QN_TAP(page->againAlertView()->cancelBtn());
        QCOMPARE(m_exits, QList<int>{0});
        QVERIFY(!AMPrivacyPolicyAlertVC::isAgreeSecret());
        QVERIFY(QNUserDefaults::idForKey(QString::fromLatin1(AMPrivacyConsent::AgreeSecretKey)).isValid());
        QVERIFY(!AMPrivacyPolicyAlertVC::privacyPolicyShowing());
        QCOMPARE(AMPrivacyConsent::cachedSecretVersion(), QStringLiteral("2"));
        QCOMPARE(elements(), QStringList{"refuse"});
        QVERIFY(!QNAlertSortManager::sharedManager().canAlertVersionUpdate());
    }

    // A system alert on top when the answer arrives: the prompt waits (the gate stays down)
    // and shows once the alert has closed.
    void promptWaitsBehindASystemAlert()
    {
        int tapped = -1;
        QNAlertController *alert = QNAlertView::showAlertController([&](int index) { tapped = index; },
                                                                    QStringLiteral("提示"), QStringLiteral("网络异常"),
                                                                    QStringLiteral("知道了"), {});
        QNAlertView::showAlertController(alert);
        QTRY_VERIFY(alert->isVisible());
        QPointer<QNAlertController> alertPtr(alert);

        answer(version("3", m_gateway->baseUrl() + "/web/secret.html"));
        check();
        QVERIFY(AMPrivacyPolicyAlertVC::isWaitingForSystemAlert());
        QVERIFY(!AMPrivacyPolicyAlertVC::current());
        QVERIFY(!AMPrivacyPolicyAlertVC::privacyPolicyShowing());
        QVERIFY(!QNAlertSortManager::sharedManager().canAlertVersionUpdate());

        QN_TAP(alert->buttonWithTitle(QStringLiteral("知道了")));
        QCOMPARE(tapped, 0);
        QTRY_VERIFY(!alertPtr);
        QTRY_VERIFY(AMPrivacyPolicyAlertVC::current());
        QVERIFY(!AMPrivacyPolicyAlertVC::isWaitingForSystemAlert());
        QVERIFY(AMPrivacyPolicyAlertVC::privacyPolicyShowing());
        QVERIFY(!QNAlertSortManager::sharedManager().canAlertVersionUpdate());
    }

    // The first card's text is longer than its box and scrolls to its end; nothing fades it at
    // the bottom. Its title is set in "PingFangSC-Semibold" 18 (the CJK face's demibold where
    // that face is missing).
    void longTextScrollsUnfaded()
    {
        AMPrivacyPolicyAlertVC *page = prompt();
        QVERIFY(page);
        AMPrivacyPolicyAlertView *card = page->firstAlertView();
        QN_SETTLE(card->sureBtn());
        QCOMPARE(card->titleLabel()->font().families().value(0), QStringLiteral("PingFangSC-Semibold"));
        QCOMPARE(card->titleLabel()->font().pixelSize(), 18);
        QCOMPARE(int(card->titleLabel()->font().weight()), int(QFont::DemiBold));
        QScrollBar *bar = card->contentView()->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QVERIFY(!card->moreTextFade());
        QVERIFY(!card->findChild<QWidget *>(QStringLiteral("moreTextFade")));
        for (int i = 0; i < 20 && bar->value() < bar->maximum(); ++i)
            QN_SCROLL(card->contentView()->viewport(), QPoint(0, -240));
        QTRY_COMPARE(bar->value(), bar->maximum());
    }

    // The again card shows its whole text without a scroll bar: 25 from the page's sides,
    // centred, at least 285 high and as high as its three lines need under the two-line title
    // (30 above it, 15 below), with "同意并继续" 30 below the text and the cancel button 12 below
    // that and 20 above the card's bottom.
    void againCardShowsItsWholeText()
    {
        AMPrivacyPolicyAlertVC *page = prompt();
        QVERIFY(page);
        QN_TAP(page->firstAlertView()->cancelBtn());
        AMPrivacyPolicyAlertView *card = page->againAlertView();
        QN_SETTLE(card->sureBtn());
        QCOMPARE(card->x(), 25);
        QCOMPARE(card->width(), page->width() - 50);
        QVERIFY(card->height() >= 285);
        QVERIFY(qAbs(card->y() - (page->height() - card->height()) / 2) <= 1);
        AMConfiGurableTextView *text = card->contentView();
        QCOMPARE(text->verticalScrollBar()->maximum(), 0);
        QVERIFY2(text->document()->size().height() <= text->height(),
                 qPrintable(QStringLiteral("%1 > %2").arg(text->document()->size().height()).arg(text->height())));
        QVERIFY(text->document()->size().height() > 63); // three lines: more than the set height leaves
        QCOMPARE(card->titleLabel()->y(), 30);
        QVERIFY(card->titleLabel()->height() >= 55);
        QCOMPARE(text->y(), card->titleLabel()->geometry().bottom() + 1 + 15);
        QCOMPARE(card->sureBtn()->y(), text->geometry().bottom() + 1 + 30);
        QCOMPARE(card->sureBtn()->height(), 40);
        QCOMPARE(card->cancelBtn()->y(), card->sureBtn()->geometry().bottom() + 1 + 12);
        QCOMPARE(card->cancelBtn()->geometry().bottom() + 1, card->height() - 20);
        // Nothing more than the text needs: the card is no taller than its parts.
        QVERIFY(text->height() - text->document()->size().height() < 2);
    }

    // The cards' links: the service agreement and the rules page the server announced, opened
    // in the app's web page on the prompt's own stack; going back shows the card that was up.
    void links_data()
    {
        QTest::addColumn<bool>("again");
        QTest::addColumn<QString>("linkText");
        QTest::newRow("first card, rules") << false << "《个人信息处理规则》";
        QTest::newRow("first card, service agreement") << false << "《服务协议》";
        QTest::newRow("again card, rules") << true << "《个人信息处理规则》";
    }
    void links()
    {
        QFETCH(bool, again);
        QFETCH(QString, linkText);
        AMPrivacyPolicyAlertVC *page = prompt();
        QVERIFY(page);
        if (again)
            QN_TAP(page->firstAlertView()->cancelBtn());
        AMPrivacyPolicyAlertView *card = again ? page->againAlertView() : page->firstAlertView();
        const QString expected = linkText == QStringLiteral("《服务协议》") ? AMConfig::service_url()
                                                                        : m_gateway->baseUrl() + "/web/secret.html";
        QCOMPARE(card->linkMap().value(linkText), expected);
        QCOMPARE(card->contentView()->attributedString(), card->cardText());

        QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(page);
        // A tap on the link in the card's text.
        std::optional<AMConfiGurableLinkVO> hit;
        for (const AMConfiGurableLinkVO &vo : card->contentView()->linksArray())
            if (vo.text == linkText)
                hit = vo;
        QVERIFY(hit && !hit->rectsArray.isEmpty());
        card->contentView()->textViewDidTouched(hit->rectsArray.first().center());
        auto *web = qobject_cast<QNBaseWebViewController *>(nav->topViewController());
        QVERIFY(web);
        QVERIFY(web->webPath().startsWith(expected));
        QTRY_VERIFY(!m_interceptor.requested.isEmpty());

        QTRY_VERIFY(!nav->isTransitionRunning());
        nav->popViewControllerAnimated(false);
        QCOMPARE(nav->topViewController(), page);
        QCOMPARE(page->againAlertView()->isVisible(), again);
        QCOMPARE(page->firstAlertView()->isVisible(), !again);
    }

    // A rules address on plain http of another host never loads as http.
    void plainHttpServerAddressIsNotLoaded()
    {
        answer(version("3", QStringLiteral("http://rules.example/secret.html")));
        check();
        AMPrivacyPolicyAlertVC *page = AMPrivacyPolicyAlertVC::current();
        QVERIFY(page);
        AMPrivacyPolicyAlertView *card = page->firstAlertView();
        card->titleDidClickedString(QStringLiteral("《个人信息处理规则》"),
                                    card->linkMap().value(QStringLiteral("《个人信息处理规则》")));
        const auto asked = [this] {
            for (const QUrl &url : std::as_const(m_interceptor.requested))
                if (url.host() == QLatin1String("rules.example"))
                    return true;
            return false;
        };
        QTRY_VERIFY(asked());
        for (const QUrl &url : std::as_const(m_interceptor.requested)) {
            if (url.host() == QLatin1String("rules.example"))
                QCOMPARE(url.scheme(), QStringLiteral("https"));
        }
    }
};

QN_TEST_MAIN(tst_AMPrivacyConsent)
#include "tst_AMPrivacyConsent.moc"
