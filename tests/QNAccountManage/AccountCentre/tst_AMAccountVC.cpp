// The my page against the sandbox gateway: which rows the stored records give, the row
// models' tap kinds, the card's corners and lines, and a user's taps: the store card to the
// store list and a store chosen, "清空缓存" confirmed and cancelled, "退出登录" confirmed (the
// session ends whatever the server answers) and cancelled.

#include "QNTestMain.h"
#include "AMAccountHeaderView.h"
#include "AMAccountTVCCell.h"
#include "AMAccountVC.h"
#include "AMAccountViewModel.h"
#include "AMNetworkService.h"
#include "AMSelAccountModel.h"
#include "AMSelectAccountVC.h"
#include "CTMediator.h"
#include "PZAlertController.h"
#include "PZAnimationClock.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "PZNetworkDomainManager.h"
#include "QNAlertController.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNPageHarness.h"
#include "QNImageLoader.h"
#include "QNPersistedKeys.h"
#include "QNSharedCookieJar.h"
#include "QNTestAlert.h"
#include "QNTestInput.h"
#include "QNTestLines.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkCookie>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Used both to make the gateway refuse the request and to count the requests, so the two always
// concern the same route.
const QString kLogoutRoute = QStringLiteral("/manage/user/logout");
const QString kStoreListRoute = QStringLiteral("/manage/userV2/queryMerchantList");

// Keeps the row order, so one list comparison checks which rows are there, which are not, and
// where they stand.
QStringList titlesOf(const AMAccountViewModel::Section &section)
{
    QStringList titles;
    for (const auto &row : section)
        titles << row->title;
    return titles;
}
} // namespace

// Writes the stored records straight into the user defaults and the network global, then reads the
// result either from a bare AMAccountViewModel or from the pushed page. Since a page reads what is
// stored, each test must write its records before it calls openPage. The tap tests go on to the
// gateway's request counts, the session and the logout notification to see what a tap really
// caused.
class tst_AMAccountVC : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    // Both notification blocks are registered under this object, once for the whole run; init only
    // resets their counters.
    QObject m_observer;
    int m_logouts = 0;
    int m_accountChanges = 0;

    // Merges the given fields over a base user: a key that is already there is overwritten and a
    // new one is added. The base holds no token, so the rows that need one pass it themselves.
    static void storeUser(const QVariantMap &fields)
    {
        QVariantMap record{{"phone", "13800000001"}, {"countryCode", "0086"}, {"nickName", "小王"}, {"wid", "10001"}};
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            record.insert(it.key(), it.value());
        QVERIFY(QNUserDefaults::setDict(record, QString::fromLatin1(AMUserInfoModelKey)));
    }

    // The centred question the page asks through the kit's alert, once a user can see it.
    QNAlertController *waitForQuestion(const QString &text)
    {
        QNAlertController *alert = nullptr;
        [&] {
            // The assignment sits inside the condition, so every retry looks the alert up again
            // instead of holding on to an early null. After a timeout the last result is returned,
            // which may be null, so callers verify it before they tap.
            QTRY_VERIFY_WITH_TIMEOUT((alert = m_stage.window()->findChild<QNAlertController *>()) && alert->isVisible()
                                         && QNTestAlert::visibleTexts(alert).contains(text),
                                     QNTestRunner::kPatienceMs);
        }();
        return alert;
    }

    AMAccountVC *openPage()
    {
        auto *page = m_stage.push(new AMAccountVC());
        // Row 1 of the second group is the page's last row, so once its cell exists the table has
        // laid out its rows and cellAt can be used.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(page->cellAt(1, 1), QNTestRunner::kPatienceMs); }();
        return page;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        PZAnimationClock::setInstant(true);
        AMNetworkService::amNetworkServiceConfig();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        PZNetworkDomainManager::sharedManager().setCurrentNetworkEnvironment(0);
        QNNotificationCenter::defaultCenter().addObserver(&m_observer, QNAccountLogoutNotificationName,
                                                          [this](const QNNotification &) { ++m_logouts; });
        QNNotificationCenter::defaultCenter().addObserver(&m_observer, QNAccountChangeNotificationName,
                                                          [this](const QNNotification &) { ++m_accountChanges; });
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        // Waits for the previous test's transfers before the reset, so that a late answer cannot
        // reach the next test.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        QVERIFY(m_stage.reset());
        QNTestSession::signInAs(*m_gateway, QStringLiteral("10001"));
        // The stored records behind the optional rows are removed one by one, because a test
        // writes only those it needs and relies on the rest being absent.
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMSelAccountModelKey));
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(KFUserInfoModelKey));
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(QNStaticLibraryName));
        QNNetworkGlobal::sharedInstance().removeNetworkGlobalShopInfo();
        // Written after the sign-in, so this is the user record the tests meet.
        storeUser({});
        // Zeroed last, so notifications posted during the steps above are not counted as the
        // test's own.
        m_logouts = 0;
        m_accountChanges = 0;
    }

    // ---- the rows

    void rowModelTapKinds_data()
    {
        QTest::addColumn<QString>("vcName");
        QTest::addColumn<bool>("withAction");
        QTest::addColumn<uint>("tapKind");
        QTest::newRow("page only opens the page") << "AMAboutTaveloVC" << false << 1u;
        QTest::newRow("action only runs it") << "" << true << 2u;
        QTest::newRow("an action wins over a page") << "AMPrintSetupVC" << true << 2u;
        QTest::newRow("neither does nothing") << "" << false << 0u;
    }

    void rowModelTapKinds()
    {
        QFETCH(QString, vcName);
        QFETCH(bool, withAction);
        QFETCH(uint, tapKind);
        // A lambda and nullptr have no common type, so the conditional needs the explicit
        // std::function. The null case gives an empty function, which the model must treat as no
        // action.
        const AMAccountTVCCellModel model(QStringLiteral("行"), QString(), vcName,
                                          withAction ? std::function<void()>([] {}) : nullptr);
        QCOMPARE(model.tapActionType, tapKind);
        QCOMPARE(model.hiddenRightArrow, false);
        QCOMPARE(model.cellShowType, 0u);
    }

    void firstGroupFollowsTheStoredRecords_data()
    {
        QTest::addColumn<QVariantMap>("user");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QVariantMap>("store");
        QTest::addColumn<QString>("sessionBosId");
        QTest::addColumn<QVariantMap>("service");
        QTest::addColumn<QStringList>("titles");
        // Every expected list begins and ends with these two rows; the optional ones come between
        // them.
        const QStringList plain{"登录账号", "隐私权限"};
        QTest::newRow("nothing stored") << QVariantMap() << "" << QVariantMap() << "" << QVariantMap() << plain;
        // The rights are entries split by ";", with the code after "#". The prefix here differs
        // from the one in the next rows, so the push right does not depend on a prefix of "App".
        QTest::newRow("push right, with token")
            << QVariantMap{{"token", "t"}} << "zoDud#work.push;App#other" << QVariantMap() << "" << QVariantMap()
            << QStringList{"登录账号", "消息设置", "隐私权限"};
        // The whole code has to match: "work.push.all" contains "work.push" and still gives no
        // message row.
        QTest::newRow("push right inside a longer code, with token")
            << QVariantMap{{"token", "t"}} << "App#work.push.all;App#other" << QVariantMap() << "" << QVariantMap()
            << plain;
        QTest::newRow("push right without token") << QVariantMap() << "App#work.push" << QVariantMap() << ""
                                                  << QVariantMap() << plain;
        // A bosId in the stored store record brings the message row by itself, with neither a
        // token nor a push right.
        QTest::newRow("organisation store without token")
            << QVariantMap() << "" << QVariantMap{{"pid", "1"}, {"bosId", "8002"}} << "" << QVariantMap()
            << QStringList{"登录账号", "消息设置", "隐私权限"};
        // The same bosId held by the session instead of the store record gives the device row and
        // no message row, so the two sources must not be mixed up.
        QTest::newRow("session organisation") << QVariantMap() << "" << QVariantMap() << "8002" << QVariantMap()
                                              << QStringList{"登录账号", "设备管理", "隐私权限"};
        QTest::newRow("customer service on") << QVariantMap() << "" << QVariantMap() << "" << QVariantMap{{"val", "3"}}
                                             << QStringList{"登录账号", "客服设置", "隐私权限"};
        QTest::newRow("customer service 0") << QVariantMap() << "" << QVariantMap() << "" << QVariantMap{{"val", "0"}}
                                            << plain;
        // A record that is there but lacks val counts as off, just like a val of "0".
        QTest::newRow("customer service without val") << QVariantMap() << "" << QVariantMap() << ""
                                                      << QVariantMap{{"name", "x"}} << plain;
    }

    void firstGroupFollowsTheStoredRecords()
    {
        QFETCH(QVariantMap, user);
        QFETCH(QString, rights);
        QFETCH(QVariantMap, store);
        QFETCH(QString, sessionBosId);
        QFETCH(QVariantMap, service);
        QFETCH(QStringList, titles);
        // An empty column writes nothing, and since init removed the old records, that means the
        // record is absent rather than blank.
        storeUser(user);
        if (!rights.isEmpty())
            QVERIFY(QNUserDefaults::setEncryptStr(rights, QString::fromLatin1(AMJurisdictionKeys)));
        if (!store.isEmpty())
            QVERIFY(QNUserDefaults::setDict(store, QString::fromLatin1(AMSelAccountModelKey)));
        if (!sessionBosId.isEmpty())
            QNNetworkGlobal::sharedInstance().setPid(QStringLiteral("1"), sessionBosId, QString(), QString(),
                                                     QString());
        if (!service.isEmpty())
            QVERIFY(QNUserDefaults::setDict(service, QString::fromLatin1(KFUserInfoModelKey)));
        // No page is needed here: reloadDataList builds both groups from the stored records.
        AMAccountViewModel model;
        model.reloadDataList();
        QCOMPARE(model.sections().size(), 2);
        QCOMPARE(titlesOf(model.sections().at(0)), titles);
        // The country code "0086" becomes "+86", and 13800000001 keeps its first three and last
        // four digits around four stars: 138****0001.
        QCOMPARE(model.sections().at(0).first()->subTitle, QStringLiteral("+86  138****0001"));
        QCOMPARE(model.sections().at(0).first()->vcName, QStringLiteral("AMUserInfoVC"));
        // The second group is the same for every data row, whatever the records hold.
        QCOMPARE(titlesOf(model.sections().at(1)), (QStringList{"关于", "清空缓存"}));
    }

    void productModuleWithoutAnswerAddsNothing()
    {
        // A product module this build does not hold answers with the mediator's fallback.
        QVERIFY(QNUserDefaults::setStr(QStringLiteral("VAVIrezorir"), QString::fromLatin1(QNStaticLibraryName)));
        // The value is a number here and a string in the table above; both forms have to switch
        // the customer service row on.
        QVERIFY(QNUserDefaults::setDict({{"val", 1}}, QString::fromLatin1(KFUserInfoModelKey)));
        AMAccountViewModel model;
        model.reloadDataList();
        const QStringList titles = titlesOf(model.sections().at(0));
        QCOMPARE(titles.first(), QStringLiteral("登录账号"));
        QCOMPARE(titles.mid(titles.size() - 2), (QStringList{"客服设置", "隐私权限"}));
    }

    void entryWithActionAndPageRunsTheAction()
    {
        int ran = 0;
        // The action arrives wrapped in a QVariant as a block that takes one argument, and the row
        // offers it as a tapActionBlock called without any. The entry also names a page, so kind 2
        // shows that the action wins here as it does in the model's constructor.
        const auto row = AMAccountViewModel::rowOfEntry(
            {{"title", "打印设置"}, {"vcName", "ECPrintSettingController"}, {"subTitle", "已连接"},
             {"tapCellActionBlock", QVariant::fromValue(CTMediatorBlock([&ran](const QVariant &) { ++ran; }))}});
        QCOMPARE(row->tapActionType, 2u);
        QCOMPARE(row->subTitle, QStringLiteral("已连接"));
        row->tapActionBlock();
        QCOMPARE(ran, 1);
        // Absent keys give nothing: no subtitle, no page, no action.
        const auto bare = AMAccountViewModel::rowOfEntry({{"title", "x"}});
        // isNull rather than isEmpty: an absent key must not turn into an empty but present
        // subtitle.
        QVERIFY(bare->subTitle.isNull());
        QCOMPARE(bare->tapActionType, 0u);
    }

    // ---- the page

    void cardCornersAndLines()
    {
        // Three sources are filled to get the longest first group: val 1 gives 客服设置, the session's
        // bosId gives 设备管理 and the store record's bosId gives 消息设置.
        QVERIFY(QNUserDefaults::setDict({{"val", 1}}, QString::fromLatin1(KFUserInfoModelKey)));
        QNNetworkGlobal::sharedInstance().setPid(QStringLiteral("1"), QStringLiteral("8002"), QString(), QString(),
                                                 QString());
        QVERIFY(QNUserDefaults::setDict({{"pid", "1"}, {"bosId", "8002"}}, QString::fromLatin1(AMSelAccountModelKey)));
        AMAccountVC *page = openPage();
        // 登录账号, 消息设置, 设备管理, 客服设置, 隐私权限
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 5);
        // The corners are bit flags, so comparing with the combined value also proves that no
        // other corner is rounded.
        const unsigned top = unsigned(UIRectCorner::topLeft) | unsigned(UIRectCorner::topRight);
        const unsigned bottom = unsigned(UIRectCorner::bottomLeft) | unsigned(UIRectCorner::bottomRight);
        for (int row = 0; row < 5; ++row) {
            AMAccountTVCCell *cell = page->cellAt(0, row);
            QVERIFY(cell);
            QCOMPARE(cell->topLine()->isHidden(), row == 0);
            // Only the last row of the first group is rounded, at the bottom. Its row 0 stays
            // square, unlike row 0 of the second group, which has rounded top corners.
            QCOMPARE(cell->roundedCorners(), row == 4 ? bottom : 0u);
        }
        QCOMPARE(page->cellAt(1, 0)->roundedCorners(), top);
        QVERIFY(page->cellAt(1, 0)->topLine()->isHidden());
        QCOMPARE(page->cellAt(1, 1)->roundedCorners(), bottom);
        QCOMPARE(page->cellAt(1, 1)->titleLabel()->text(), QStringLiteral("清空缓存"));
        QVERIFY(page->cellAt(1, 0)->subTitleLabel()->isHidden());
        // "退出登录": grey 9E9E9E text, 48 high at 10 below the footer's top, on the page's F9F9F9.
        PZButton *logout = page->logoutButton();
        // The rectangle is relative to the button's parent, the footer, which is why it starts at
        // x 0 and spans the table's full width.
        QCOMPARE(logout->geometry(), QRect(0, 10, page->tableView()->width(), 48));
        QCOMPARE(logout->title(), QStringLiteral("退出登录"));
        const QImage footer = QNTestLines::drawn(logout->parentWidget());
        // The first point lies halfway down the button (10 + 24 = 34) and the next one in the gap
        // above it, so the button's background must match the page's.
        QCOMPARE(QNTestLines::at(footer, QPointF(20, 10 + 24)), QColor(0xF9, 0xF9, 0xF9));
        QCOMPARE(QNTestLines::at(footer, QPointF(20, 5)), QColor(0xF9, 0xF9, 0xF9));
    }

    // At a device pixel ratio of 2 the rows' top lines and the card's bottom line are half a
    // point, one device pixel, in F2F2F2; row 0 of a group draws none.
    void linesAreHalfAPoint()
    {
        QNNetworkGlobal::sharedInstance().setPid(QStringLiteral("1"), QStringLiteral("8002"), QString(), QString(),
                                                 QString());
        AMAccountVC *page = openPage();
        const QColor line(0xF2, 0xF2, 0xF2);
        AMAccountTVCCell *second = page->cellAt(0, 1);
        const QImage drawnRow = QNTestLines::drawn(second);
        QCOMPARE(QNTestLines::thickness(drawnRow, line), 1);
        // At ratio 2 a device row is half a point high: 0.25 is the middle of the first one and
        // 0.75 the middle of the second. The line must fill the first and leave the second alone.
        QCOMPARE(QNTestLines::at(drawnRow, QPointF(second->width() / 2.0, 0.25)), line);
        QVERIFY(QNTestLines::at(drawnRow, QPointF(second->width() / 2.0, 0.75)) != line);
        AMAccountTVCCell *first = page->cellAt(0, 0);
        QVERIFY(QNTestLines::at(QNTestLines::drawn(first), QPointF(first->width() / 2.0, 0.25)) != line);
        AMAccountHeaderView *card = page->headerView();
        const QImage drawnCard = QNTestLines::drawn(card);
        QCOMPARE(QNTestLines::thickness(drawnCard, line), 1);
        // The line runs 14 in from both sides along the card's last device row.
        QCOMPARE(QNTestLines::at(drawnCard, QPointF(card->width() / 2.0, card->height() - 0.25)), line);
        // Counted from the bottom edge, 0.25 up is the last device row and 0.75 up is the one
        // before it.
        QVERIFY(QNTestLines::at(drawnCard, QPointF(card->width() / 2.0, card->height() - 0.75)) != line);
        // x = 7 lies inside the 14 point margin, where the line must not reach.
        QVERIFY(QNTestLines::at(drawnCard, QPointF(7, card->height() - 0.25)) != line);
    }

    void storeCardShowsTheChosenStore_data()
    {
        QTest::addColumn<QVariantMap>("store");
        QTest::addColumn<bool>("maskShown");
        QTest::addColumn<bool>("typeShown");
        QTest::newRow("effective store") << QVariantMap{{"pid", "1"}, {"merchantName", "测试小店"}, {"isEffective", true}}
                                         << false << false;
        QTest::newRow("expired store") << QVariantMap{{"pid", "1"}, {"merchantName", "测试小店"}, {"isEffective", false}}
                                       << true << false;
        // Expired like the row before, but the bosId makes it an organisation: the type text is
        // shown and the mask stays away.
        QTest::newRow("expired organisation") << QVariantMap{{"pid", "1"}, {"bosId", "8002"}, {"merchantName", "测试小店"},
                                                             {"typeDescription", "集团版"}, {"isEffective", false}}
                                              << false << true;
    }

    void storeCardShowsTheChosenStore()
    {
        QFETCH(QVariantMap, store);
        QFETCH(bool, maskShown);
        QFETCH(bool, typeShown);
        // Stored before the page is opened, so that the card already shows this store when it is
        // first read.
        QVERIFY(QNUserDefaults::setDict(store, QString::fromLatin1(AMSelAccountModelKey)));
        AMAccountVC *page = openPage();
        AMAccountHeaderView *card = page->headerView();
        QCOMPARE(card->titleLabel()->text(), QStringLiteral("测试小店"));
        // isVisible also needs every parent to be shown, so this holds only for a page that is
        // really on the stage.
        QCOMPARE(card->maskView()->isVisible(), maskShown);
        if (maskShown) {
            // Black at 0.7 over the logo, as seen at ratio 2 (above the white text): never the
            // page's grey of the list it sits in.
            const QColor seen = QNTestLines::at(QNTestLines::drawn(card), QPointF(14 + 24, 20 + 8));
            // A 0.7 black cover lets through at most 0.3 of what lies below: 0.3 * 255 = 76.5,
            // plus 1 for rounding, so a channel passes up to 77.
            QVERIFY2(seen.red() <= 0.3 * 255 + 1 && seen.green() <= 0.3 * 255 + 1 && seen.blue() <= 0.3 * 255 + 1,
                     qPrintable(seen.name()));
        }
        QCOMPARE(card->typeDescrLabel()->isVisible(), typeShown);
        // A hidden type label must also give up its height, so that it takes no room in the card.
        if (!typeShown)
            QCOMPARE(card->typeDescrLabel()->height(), 0);
    }

    void storeCardOpensTheStoreListAndAStoreIsChosen()
    {
        AMAccountVC *page = openPage();
        QN_TAP(page->headerView());
        QNNavigationViewController *nav = m_stage.navigation();
        AMSelectAccountVC *list = nullptr;
        // qobject_cast gives null while another page is on top, so the wait ends only when the
        // store list itself has arrived.
        QTRY_VERIFY_WITH_TIMEOUT((list = qobject_cast<AMSelectAccountVC *>(nav->topViewController())),
                                 QNTestRunner::kPatienceMs);
        // The back swipe stays: this list was opened from the my page.
        QVERIFY(!list->fd_interactivePopDisabled());
        // The list page may appear before its stores do, so the rows need a wait of their own
        // before one is tapped.
        QTRY_VERIFY_WITH_TIMEOUT(list->tableView()->numberOfRowsInSection(0) > 0, QNTestRunner::kPatienceMs);
        QN_TAP_ROW(list->tableView(), {0, 0});
        // The store is chosen (the app's scene switcher then rebuilds the main scene with it).
        QTRY_COMPARE_WITH_TIMEOUT(QNNetworkGlobal::sharedInstance().pid(), QStringLiteral("3001"),
                                  QNTestRunner::kPatienceMs);
        // Read without a wait: by the time the session has the new pid, the stored account must
        // already agree with it.
        QCOMPARE(AMSelAccountModel::accountPid(), QStringLiteral("3001"));
    }

    // Pictures shown before fill the image cache's memory and disk parts, and a cookie is kept:
    // the row measures the cache; "确认" empties all three and reads "0B" at once, "取消" leaves
    // the cache, the cookie and the row as they were.
    void clearingTheCache_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("confirmed") << "确认" << true;
        QTest::newRow("cancelled") << "取消" << false;
    }

    void clearingTheCache()
    {
        QFETCH(QString, answer);
        QFETCH(bool, cleared);
        QNImageLoader *loader = QNImageLoader::shared();
        // All three stores are emptied first, so the sizes measured below come from this test's
        // pictures and the cookie count starts from zero.
        loader->clearMemoryCache();
        loader->clearDiskCache();
        QNSharedCookieJar::shared()->clearAll();
        QObject context;
        int loaded = 0;
        for (const char *name : {"img_sample.png", "img_sample.jpg"}) {
            // A failed picture adds 100 instead of 1, so the sum can never reach 2 by mistake: one
            // good and one bad give 101.
            loader->load(QUrl(m_gateway->baseUrl() + QStringLiteral("/download/") + QLatin1String(name)), &context,
                         [&loaded](const QImage &image, const QString &) { loaded += image.isNull() ? 100 : 1; });
        }
        QTRY_COMPARE_WITH_TIMEOUT(loaded, 2, QNTestRunner::kPatienceMs);
        // Polled rather than read once, so a disk write that ends after the callbacks is still
        // waited for.
        QTRY_VERIFY_WITH_TIMEOUT(loader->diskCacheCostBytes() > 0, QNTestRunner::kPatienceMs);
        QVERIFY(loader->memoryCacheCostBytes() > 0);
        QNetworkCookie cookie("session", "kept");
        // No response supplies defaults for a cookie made by hand, so its domain and path are set
        // before it goes into the jar.
        cookie.setDomain(QStringLiteral("127.0.0.1"));
        cookie.setPath(QStringLiteral("/"));
        QVERIFY(QNSharedCookieJar::shared()->insertCookie(cookie));
        const qint64 held = loader->memoryCacheCostBytes() + loader->diskCacheCostBytes();
        // Whole bytes under 1024, whole kilobytes under 1024 K, else megabytes to one place.
        QVERIFY(held < 1024 * 1024 * 1024);
        // The division by 1024 drops the remainder: 1023 gives "1023B", 1536 gives "1K" and
        // 1572864 gives "1.5M".
        const QString heldText = held < 1024          ? QStringLiteral("%1B").arg(held)
                                 : held < 1024 * 1024 ? QStringLiteral("%1K").arg(held / 1024)
                                                      : QString::asprintf("%.1fM", double(held) / 1048576.0);

        AMAccountVC *page = openPage();
        QCOMPARE(page->cellAt(1, 1)->subTitleLabel()->text(), heldText);
        // If the row read "0B" from the start, the confirmed case would pass without anything
        // having been cleared.
        QVERIFY(heldText != QStringLiteral("0B"));
        QN_TAP_ROW(page->tableView(), {1, 1});
        QNAlertController *alert = waitForQuestion(QStringLiteral("是否确认清除所有缓存"));
        QVERIFY(alert);
        // The alert may be deleted once it closes. The guarded pointer then turns null, and the
        // wait below takes either null or hidden as closed.
        QPointer<QNAlertController> asked(alert);
        QN_TAP(alert->buttonWithTitle(answer));
        QTRY_VERIFY_WITH_TIMEOUT(!asked || !asked->isVisible(), QNTestRunner::kPatienceMs);
        if (cleared) {
            QTRY_COMPARE_WITH_TIMEOUT(page->cellAt(1, 1)->subTitleLabel()->text(), QStringLiteral("0B"),
                                      QNTestRunner::kPatienceMs);
            QCOMPARE(loader->memoryCacheCostBytes(), 0);
            QCOMPARE(loader->diskCacheCostBytes(), 0);
            QVERIFY(QNSharedCookieJar::shared()->cookies().isEmpty());
        } else {
            QCOMPARE(page->cellAt(1, 1)->subTitleLabel()->text(), heldText);
            // The sum has to be exactly what was held before the question, so a partial clearing
            // would show as well.
            QCOMPARE(loader->memoryCacheCostBytes() + loader->diskCacheCostBytes(), held);
            QCOMPARE(QNSharedCookieJar::shared()->cookies().size(), 1);
        }
        QVERIFY(page->cellAt(1, 1)->subTitleLabel()->isVisible());
        // The loader and the cookie jar are shared by the whole process, and the cancelled case
        // leaves them filled.
        loader->clearMemoryCache();
        loader->clearDiskCache();
        QNSharedCookieJar::shared()->clearAll();
    }

    void signingOut_data()
    {
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QString>("toast");
        QTest::newRow("server ends the session") << "" << "";
        // Even when the server refuses, the device must not keep a session the user ended.
        QTest::newRow("server refuses, the device still signs out") << "500" << "退出失败";
    }

    void signingOut()
    {
        QFETCH(QString, errcode);
        QFETCH(QString, toast);
        // An empty errcode leaves the gateway's normal answer in place; otherwise the route
        // refuses, with the expected toast as its message.
        if (!errcode.isEmpty()) {
            SandboxGateway::Behaviour refuse;
            refuse.errcode = errcode;
            refuse.errmsg = toast;
            m_gateway->setBehaviour(kLogoutRoute, refuse);
        }
        AMAccountVC *page = openPage();
        QN_TAP(page->logoutButton());
        // This question comes as a PZAlertController, while the cache question is a
        // QNAlertController inside the window, hence the two different ways of waiting.
        PZAlertController *alert = QNTestAlert::waitForAlert();
        QVERIFY(alert);
        QVERIFY(QNTestAlert::visibleTexts(alert).contains(QStringLiteral("是否退出登录")));
        QN_TAP(QNTestAlert::button(alert, QStringLiteral("确定")));
        // The notification marks the end of the session on the device, so it is awaited in both
        // cases, including the one where the server refuses.
        QTRY_COMPARE_WITH_TIMEOUT(m_logouts, 1, QNTestRunner::kPatienceMs);
        // Exactly one request, so a refusal must not be answered with a retry.
        QCOMPARE(m_gateway->count(kLogoutRoute), 1);
        if (!toast.isEmpty())
            QVERIFY(QNTestToast::appears(toast));
        else
            QVERIFY(m_gateway->session().wid.isEmpty());
    }

    // Cancels both of the page's questions in one visit, so the second one also shows that the
    // page still takes taps after the first.
    void cancellingSendsNothing()
    {
        AMAccountVC *page = openPage();
        QN_TAP(page->logoutButton());
        PZAlertController *alert = QNTestAlert::waitForAlert();
        QVERIFY(alert);
        QN_TAP(QNTestAlert::button(alert, QStringLiteral("取消")));
        // The first alert has to be gone before the next tap, or that tap could meet the alert
        // instead of the row.
        QTRY_VERIFY_WITH_TIMEOUT(PZAlertController::presentedSheets().isEmpty(), QNTestRunner::kPatienceMs);
        QN_TAP_ROW(page->tableView(), {1, 1});
        QNAlertController *question = waitForQuestion(QStringLiteral("是否确认清除所有缓存"));
        QVERIFY(question);
        // Taken while the question is still open, as the value that the cancelled row must show
        // again at the end.
        const QString before = page->cellAt(1, 1)->subTitleLabel()->text();
        QPointer<QNAlertController> gone(question);
        QN_TAP(question->buttonWithTitle(QStringLiteral("取消")));
        QTRY_VERIFY_WITH_TIMEOUT(!gone || !gone->isVisible(), QNTestRunner::kPatienceMs);
        // Checked only after the second question has closed, which gives a logout request wrongly
        // sent by the first one time to show up.
        QCOMPARE(m_gateway->count(kLogoutRoute), 0);
        QCOMPARE(m_logouts, 0);
        QCOMPARE(page->cellAt(1, 1)->subTitleLabel()->text(), before);
    }
};

QN_TEST_MAIN(tst_AMAccountVC)
#include "tst_AMAccountVC.moc"
