// The store picker: the account's stores page by page in pages of 20, the groups by scene shown
// as one list, each row's marks, the store switch (printer forgotten, store and scene in the
// globals, the mini-app container told, the opener given the name), the stores refused (invalid,
// or without an id), leaving without a store, the empty answer, and the sheet form.

#include "QNTestMain.h"
#include "QNModelMapper.h"
#include "QNTestGolden.h"
#include "CTMediator.h"
#include "ECGlobalVariable.h"
#include "ECMBSelectStoreController.h"
#include "ECMPSelectStoreHeaderView.h"
#include "ECPVSelStoreCell.h"
#include "ECPVSelectStoreController.h"
#include "ECPVSelectStoreViewModel.h"
#include "PZAnimationClock.h"
#include "QNGlobalVariable.h"
#include "QNMainWindow.h"
#include "QNMiniAppService.h"
#include "QNRefreshControl.h"
#include "QNStyleKit.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNTestTransfers.h"
#include "QNTestToast.h"
#include "QNUserDefaults.h"
#include "VAVIrezorirModule.h"
#include "VAVIrezorir_PublicModule.h"
#include "PZThemeManager.h"
#include "QNAlertController.h"
#include "QNAlertView.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Both ends of the exchange use this route: tests set the answer under it, then read back the
// parameters last sent and the number of calls made.
const QString kSelStoreRoute = QStringLiteral("/zodud/ec/selfPickup/querySceneListWithPage");
// One text stands for two refusals, a status other than 1 and a valid store whose id is 0, so
// choosing() and sheet() wait for the same toast.
const QString kSelStoreInvalid = QStringLiteral("门店已失效，请联系系统管理员");

// A store of an answer.
QJsonObject selStore(qint64 id, const QString &name, qint64 status = 1)
{
    // All four keys are written for each store, so a case that needs one left out, as in
    // sparseStores_data(), has to build its object by hand.
    return {{"itemId", id}, {"itemName", name}, {"status", status}, {"logoUrl", ""}};
}

// An answer of `count` stores (ids from `firstId`) in one group of scene 1, against `totalCount`
// (absent when negative).
QJsonObject selStorePage(int count, qint64 firstId, qint64 totalCount)
{
    QJsonArray items;
    // The id is repeated in the name, which keeps rows distinct across pages: a count of 3 from
    // 500 gives 门店500, 门店501 and 门店502.
    for (int i = 0; i < count; ++i)
        items.append(selStore(firstId + i, QStringLiteral("门店%1").arg(firstId + i)));
    QJsonObject data{{"pageList", QJsonArray{QJsonObject{{"sceneType", 1}, {"sceneTypeName", "电商门店"}, {"sceneItems", items}}}}};
    // Zero is a real total and is written; a negative count leaves the key out, which is how
    // paging() asks for an answer without a total.
    if (totalCount >= 0)
        data.insert("totalCount", totalCount);
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}

QJsonObject selStoreGroups(const QJsonArray &groups, qint64 totalCount)
{
    // The groups go in untouched and the total is not worked out from them, so a caller can send
    // odd groups but must keep the total in step with its stores itself.
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{{"totalCount", totalCount}, {"pageList", groups}}}};
}

// A missing key and an empty value both read as an empty text here. Where absence itself matters,
// as with the printer key, the tests ask QNUserDefaults::strForKey directly.
QString selStoreDefault(const char *key) { return QNUserDefaults::strForKey(QString::fromLatin1(key)).value_or(QString()); }
} // namespace

// The tests share one harness, and with it the window, the gateway and the process-wide state
// (globals, user defaults, mini-app user data, animation clock). init() puts that state back
// before each test, so a case may change it freely but must not count on what an earlier case
// left. A page test sets the gateway's answer first, then pushes the page, waits for loaded() and
// taps.
class tst_ECPVSelectStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the directory it is started with, so it is destroyed before that directory is
    // removed.
    QNPageHarness m_stage;
    // Names handed to the first block. Comparing the whole list, not just its last entry, also
    // shows that the block ran exactly once.
    QStringList m_selected;
    // Texts handed to the second block. An entry with no text still counts as a call, which an
    // empty list does not.
    QStringList m_empty;

    // The page pushed with blocks that note what they are handed.
    ECPVSelectStoreController *pushPicker()
    {
        auto *page = new ECPVSelectStoreController;
        // The blocks are told apart by position: the chosen store's name first, the text sent on
        // leaving second. They are set before the push, so they are in place when the page starts
        // to load.
        page->setArgs({[this](const QVariant &name) { m_selected << name.toString(); },
                       [this](const QVariant &text) { m_empty << text.toString(); }});
        m_stage.push(page);
        return page;
    }
    static bool loaded(ECPVSelectStoreController *page, int rows)
    {
        // The row count alone could already match while the refresh header is still running, so
        // both are required. A null page gives false, which lets the check be polled without a
        // crash.
        return page && page->tableView()->totalRows() == rows && !page->tableView()->refreshHeader()->isRefreshing();
    }
    static QNAlertController *waitAlert()
    {
        (void)QNTestRunner::waitFor([] { return QNAlertView::lastPresented() != nullptr; }, QNTestRunner::kPatienceMs);
        // The result of the wait is dropped on purpose: after a timeout this returns null, so
        // callers verify the pointer before using it.
        return QNAlertView::lastPresented();
    }
    // The page is compared by address and not dereferenced, so the question can still be asked
    // while the page is being taken off the stack.
    bool onTop(QWidget *page) const { return m_stage.navigation()->topViewController() == page; }

private slots:
    void initTestCase()
    {
        // A failed check in initTestCase() makes Qt Test skip the test functions, so none of them
        // runs on a half-started stage.
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        // Animations finish at once for the tests that only care about the end state;
        // sheetFadesInAndSlidesOut() takes the clock over by hand.
        PZAnimationClock::setInstant(true);
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        VAVIrezorir_PublicModule::registerModule();
        VAVIrezorirModule::registerModule();
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        // rows() tells an invalid store from a valid one by these two colours. If the theme gave
        // the same colour for both, that check would pass whichever one the cell used.
        QVERIFY(QNStyleKit::theme("kMain_four") != QNStyleKit::theme("kMain_black"));
    }
    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        // sheetFadesInAndSlidesOut() drives the clock by hand, and a failed check there returns
        // before it lets go. Without this line the next test would start with a clock that nobody
        // advances.
        PZAnimationClock::setManual(false);
        QVERIFY(m_stage.reset());
        // A toast left from the previous test could satisfy a wait for a toast, or break a check
        // that none is shown.
        QNTestToast::clearAll();
        QNTestSession::signInAs(*m_stage.gateway(), QStringLiteral("10006"));
        m_selected.clear();
        m_empty.clear();
        ECGlobalVariable::sharedECGlobalVariable().isPlug_in = false;
        // The known starting store is 7001 in scene 1. The refusal cases compare against exactly
        // these values to show that nothing was written.
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(QStringLiteral("7001"));
        QNGlobalVariable::sharedQNGlobalVariable().setStoreName(QStringLiteral("测试电商门店"));
        ECGlobalVariable::sharedECGlobalVariable().setSceneType(1);
        // A remembered printer has to exist beforehand, or its removal by the store switch could
        // not be seen.
        QNUserDefaults::setStr(QStringLiteral("{\"name\":\"P1\"}"), QStringLiteral("ECPrinterDidConnectKey"));
        // Besides the store id, wid and token are set so that the switch can be shown to replace
        // the id and keep the other two.
        QNMiniAppService::shared()->setUserInfo({{"storeId", "7001"}, {"wid", "10006"}, {"token", "t"}});
    }

    // Pages of 20 against the total: the page asked for and whether another page is offered.
    void paging_data()
    {
        QTest::addColumn<qint64>("totalCount");
        // The three lists run in parallel, one entry per request: the stores answered, the page
        // index expected and whether another page is expected. The length of pageRows decides how
        // many requests are made.
        QTest::addColumn<QList<int>>("pageRows");
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<QList<bool>>("more");
        // The rows held grow to 20, 40 and 45 against a total of 45, so a further page is expected
        // after the first two requests and not after the third.
        QTest::newRow("45 stores: pages 1, 2, 3, then no more")
            << qint64(45) << QList<int>{20, 20, 5} << QList<int>{1, 2, 3} << QList<bool>{true, true, false};
        QTest::newRow("exactly 20: no second page") << qint64(20) << QList<int>{20} << QList<int>{1} << QList<bool>{false};
        // The -1 makes selStorePage() leave the total out. A full page of 20 must not by itself
        // promise another one.
        QTest::newRow("no total: no second page") << qint64(-1) << QList<int>{20} << QList<int>{1} << QList<bool>{false};
        QTest::newRow("21: one more page") << qint64(21) << QList<int>{20, 1} << QList<int>{1, 2} << QList<bool>{true, false};
    }
    void paging()
    {
        QFETCH(qint64, totalCount);
        QFETCH(QList<int>, pageRows);
        QFETCH(QList<int>, indexes);
        QFETCH(QList<bool>, more);
        ECPVSelectStoreViewModel model;
        // Counts the rows so far and also shifts the ids, so the pages of the 45-store case start
        // at 100, 120 and 140 and share no store.
        qint64 held = 0;
        for (int step = 0; step < pageRows.size(); ++step) {
            m_stage.gateway()->setFixture(kSelStoreRoute, selStorePage(pageRows.at(step), 100 + held, totalCount));
            // An optional keeps "not answered yet" apart from "answered with false"; a plain bool
            // could not show that the last page had arrived.
            std::optional<bool> offered;
            // The first argument is true for a refresh and false for the next page. QFAIL inside
            // the block leaves only the block, but it still marks the test as failed.
            model.loadDatas(step == 0, [&offered](bool next) { offered = next; }, [] { QFAIL("the load failed"); });
            // The answer must be in before the next step, which replaces the fixture and reads the
            // parameters of the latest request.
            QTRY_VERIFY(offered.has_value());
            const QJsonObject sent = m_stage.gateway()->lastParam(kSelStoreRoute);
            QCOMPARE(sent.value("pageIndex").toInt(), indexes.at(step));
            QCOMPARE(sent.value("pageSize").toInt(), 20);
            // The request carries 0 although init() made 7001 the current store: the list is not
            // narrowed to the store in use.
            QCOMPARE(sent.value("storeId").toString(), QStringLiteral("0"));
            QCOMPARE(sent.value("needDepartment").toString(), QStringLiteral("1"));
            QCOMPARE(*offered, more.at(step));
            held += pageRows.at(step);
            // Compared with the running sum, not the page's own size, so this shows that later
            // pages are added to the earlier rows.
            QCOMPARE(model.dataList().size(), held);
        }
        // A refresh starts again at page 1 and replaces the rows.
        m_stage.gateway()->setFixture(kSelStoreRoute, selStorePage(3, 500, 3));
        bool done = false;
        // In the 45-store case an appending refresh would leave 48 rows instead of 3. The failure
        // block is empty here, so a failed load shows as a timeout on done.
        model.loadDatas(true, [&done](bool) { done = true; }, {});
        QTRY_VERIFY(done);
        QCOMPARE(m_stage.gateway()->lastParam(kSelStoreRoute).value("pageIndex").toInt(), 1);
        QCOMPARE(model.dataList().size(), 3);
    }

    // The rows a refreshed page holds, against the golden file.
    void refreshedRowsGolden()
    {
        ECPVSelectStoreViewModel model;
        m_stage.gateway()->setFixture(kSelStoreRoute, selStorePage(3, 500, 3));
        std::optional<bool> offered;
        model.loadDatas(true, [&offered](bool next) { offered = next; }, [] { QFAIL("the load failed"); });
        QTRY_VERIFY(offered.has_value());
        QJsonArray rows;
        // dataList() hands out base pointers and the cast is unchecked, so this relies on each row
        // being an ECPVSelectStoreModel.
        for (const QNBaseModelPtr &row : model.dataList())
            rows.append(QNModelMapper::toJson(*std::static_pointer_cast<ECPVSelectStoreModel>(row)));
        // The paging flag is stored beside the rows, so a change in either one, or in the fields
        // written to JSON, shows up against the golden file.
        QN_COMPARE_GOLDEN(QJsonObject{{"more", *offered}, {"rows", rows}},
                          QDir(QNTestRunner::fixturesDir()).filePath(QStringLiteral("VAVIrezorir/select_store_rows.model")));
    }

    // A failed page and an answer of the wrong shape leave the rows as they were.
    void failedPageKeepsRows_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::newRow("server error") << QJsonObject{{"errcode", "500"}, {"errmsg", "系统繁忙"}};
        // This answer reports success in errcode, so it is the type of pageList that must turn it
        // into a failure.
        QTest::newRow("groups are a text") << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"pageList", "x"}}}};
    }
    void failedPageKeepsRows()
    {
        QFETCH(QJsonObject, answer);
        ECPVSelectStoreViewModel model;
        // 20 of 45 stores gives the model rows to lose and a next page to ask for; with an empty
        // model the size check would prove little.
        m_stage.gateway()->setFixture(kSelStoreRoute, selStorePage(20, 1, 45));
        bool done = false;
        model.loadDatas(true, [&done](bool) { done = true; }, {});
        QTRY_VERIFY(done);
        m_stage.gateway()->setFixture(kSelStoreRoute, answer);
        bool failed = false;
        // Here the page block is the wrong outcome and the failure block the awaited one, the
        // reverse of the earlier loads.
        model.loadDatas(false, [](bool) { QFAIL("a failure reported as a page"); }, [&failed] { failed = true; });
        QTRY_VERIFY(failed);
        QCOMPARE(model.dataList().size(), 20);
        QVERIFY(QNTestToast::appears());
    }

    // Two scene groups show as one list in server order; choosing the third writes its group's
    // scene. The whole switch, as a user taps a row.
    void switchToAStoreOfAGroup()
    {
        // The two groups hold 2 and 1 stores, which matches the total of 3. Scene 3 differs from
        // the scene 1 set in init(), so a scene taken from the wrong group would be noticed.
        m_stage.gateway()->setFixture(
            kSelStoreRoute,
            selStoreGroups({QJsonObject{{"sceneType", 1}, {"sceneTypeName", "电商门店"},
                                        {"sceneItems", QJsonArray{selStore(7001, "A店"), selStore(7003, "B店")}}},
                            QJsonObject{{"sceneType", 3}, {"sceneTypeName", "自提点"},
                                        {"sceneItems", QJsonArray{selStore(7010, "C自提点")}}}},
                           3));
        auto *page = pushPicker();
        QCOMPARE(page->windowTitle(), QStringLiteral("切换工作台"));
        QTRY_VERIFY(loaded(page, 3));
        const auto names = [page] {
            QStringList list;
            for (int row = 0; row < 3; ++row)
                list << page->viewModel()->storeAt(row)->itemName;
            return list;
        };
        QCOMPARE(names(), (QStringList{"A店", "B店", "C自提点"}));
        // Index 2 runs on across the groups and lands on the first store of the second one; the
        // row must carry its own group's scene name.
        QCOMPARE(page->viewModel()->storeAt(2)->sceneTypeName, QStringLiteral("自提点"));
        // The table has the flattened list in section 0, so the third store is row 2 there and not
        // row 0 of a second section.
        QN_TAP_ROW(page->tableView(), {0, 2});
        // These are plain compares without a retry: the switch has to be written by the time the
        // tap returns. Only the page's leaving is waited for, further down.
        QCOMPARE(selStoreDefault("QNStoreId"), QStringLiteral("7010"));
        QCOMPARE(selStoreDefault("QNStoreName"), QStringLiteral("C自提点"));
        QCOMPARE(selStoreDefault("EC_StoreSceneTypeKey"), QStringLiteral("3"));
        QCOMPARE(ECGlobalVariable::sharedECGlobalVariable().sceneType(), 3);
        // The key must be gone, not merely blank, hence the direct query instead of
        // selStoreDefault().
        QVERIFY(!QNUserDefaults::strForKey(QStringLiteral("ECPrinterDidConnectKey")));
        const QVariantMap userData = QNMiniAppService::shared()->userData();
        QCOMPARE(userData.value("storeId").toString(), QStringLiteral("7010"));
        QCOMPARE(userData.value("wid").toString(), QStringLiteral("10006"));
        QCOMPARE(userData.value("token").toString(), QStringLiteral("t"));
        QCOMPARE(m_selected, QStringList{"C自提点"});
        QTRY_VERIFY(!onTop(page));
    }

    // The head store is chosen in full; a valid store without an id and invalid stores are
    // refused with the toast: nothing written, no answer to the opener, the page stays.
    void choosing_data()
    {
        QTest::addColumn<qint64>("itemId");
        QTest::addColumn<qint64>("status");
        QTest::addColumn<bool>("switched");
        // Id -1 is accepted and id 0 refused, so a check for a positive id would be wrong. The two
        // status rows have proper ids, so there the status alone causes the refusal.
        QTest::newRow("head store") << qint64(-1) << qint64(1) << true;
        QTest::newRow("valid store without an id") << qint64(0) << qint64(1) << false;
        QTest::newRow("invalid, status 0") << qint64(7099) << qint64(0) << false;
        QTest::newRow("invalid, status 2") << qint64(7098) << qint64(2) << false;
    }
    void choosing()
    {
        QFETCH(qint64, itemId);
        QFETCH(qint64, status);
        QFETCH(bool, switched);
        // Scene 2 differs from the starting scene 1, so the defaults show clearly whether the
        // choice was written.
        m_stage.gateway()->setFixture(
            kSelStoreRoute, selStoreGroups({QJsonObject{{"sceneType", 2}, {"sceneTypeName", "导购门店"},
                                                        {"sceneItems", QJsonArray{selStore(itemId, "所选门店", status)}}}},
                                           1));
        auto *page = pushPicker();
        QTRY_VERIFY(loaded(page, 1));
        QN_TAP_ROW(page->tableView(), {0, 0});
        if (switched) {
            // The id is spelled out because the head store is the one row that switches; a further
            // switching row would need its own itemId here.
            QCOMPARE(selStoreDefault("QNStoreId"), QStringLiteral("-1"));
            QCOMPARE(selStoreDefault("QNStoreName"), QStringLiteral("所选门店"));
            QCOMPARE(selStoreDefault("EC_StoreSceneTypeKey"), QStringLiteral("2"));
            QCOMPARE(QNMiniAppService::shared()->userData().value("storeId").toString(), QStringLiteral("-1"));
            QCOMPARE(m_selected, QStringList{"所选门店"});
            QTRY_VERIFY(!onTop(page));
            return;
        }
        // Waiting for the toast first means the tap has been handled before the checks that
        // nothing changed; made too early, those would pass for no reason.
        QVERIFY(QNTestToast::appears(kSelStoreInvalid));
        QCOMPARE(selStoreDefault("QNStoreId"), QStringLiteral("7001"));
        QCOMPARE(selStoreDefault("QNStoreName"), QStringLiteral("测试电商门店"));
        QCOMPARE(selStoreDefault("EC_StoreSceneTypeKey"), QStringLiteral("1"));
        QVERIFY(QNUserDefaults::strForKey(QStringLiteral("ECPrinterDidConnectKey")));
        QCOMPARE(QNMiniAppService::shared()->userData().value("storeId").toString(), QStringLiteral("7001"));
        QVERIFY(m_selected.isEmpty());
        QVERIFY(onTop(page));
    }

    // Each row: the name, the head store's mark, the current store's mark, the invalid note and
    // colour; an invalid store is never marked, even when it is the current one.
    void rows_data()
    {
        QTest::addColumn<qint64>("itemId");
        QTest::addColumn<qint64>("status");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("headMark");
        QTest::addColumn<bool>("selectedMark");
        QTest::addColumn<bool>("invalidNote");
        QTest::newRow("another valid store") << qint64(7003) << qint64(1) << "7001" << false << false << false;
        QTest::newRow("the current store") << qint64(7001) << qint64(1) << "7001" << false << true << false;
        QTest::newRow("the head store, current") << qint64(-1) << qint64(1) << "-1" << true << true << false;
        // Same id as the current store but status 0: the invalid note wins and the selected mark
        // stays off.
        QTest::newRow("invalid and current") << qint64(7001) << qint64(0) << "7001" << false << false << true;
        QTest::newRow("nothing chosen yet") << qint64(7001) << qint64(1) << "" << false << false << false;
    }
    void rows()
    {
        QFETCH(qint64, itemId);
        QFETCH(qint64, status);
        QFETCH(QString, current);
        QFETCH(bool, headMark);
        QFETCH(bool, selectedMark);
        QFETCH(bool, invalidNote);
        // Replaces the 7001 from init(), and does so before the push, so the rows are drawn
        // against this store.
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(current);
        m_stage.gateway()->setFixture(
            kSelStoreRoute, selStoreGroups({QJsonObject{{"sceneType", 1}, {"sceneItems", QJsonArray{selStore(itemId, "某门店", status)}}}}, 1));
        auto *page = pushPicker();
        QTRY_VERIFY(loaded(page, 1));
        auto *cell = page->findChild<ECPVSelStoreCell *>();
        // In Qt a child of a hidden parent is never visible, so the marks expected to be hidden
        // mean something only once the cell itself is on screen.
        QTRY_VERIFY(cell && cell->isVisible());
        QCOMPARE(cell->storeTitleLabel()->text(), QStringLiteral("某门店"));
        QCOMPARE(cell->storeTypeLabel()->isVisible(), headMark);
        if (headMark)
            QCOMPARE(cell->storeTypeLabel()->text(), QStringLiteral("总店"));
        QCOMPARE(cell->storeSelectedImageView()->isVisible(), selectedMark);
        QCOMPARE(cell->storeStatusLabel()->isVisible(), invalidNote);
        // Style sheet colours reach a widget's palette when it is polished, so the label is
        // polished before its colour is read.
        cell->storeTitleLabel()->ensurePolished();
        QCOMPARE(cell->storeTitleLabel()->palette().color(QPalette::WindowText),
                 QNStyleKit::theme(invalidNote ? "kMain_four" : "kMain_black"));
    }

    // Leaving without a store tells the opener with an empty text; with one, nothing is said.
    void leaving_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("told");
        QTest::newRow("no store chosen") << "" << true;
        QTest::newRow("a store chosen") << "7001" << false;
    }
    void leaving()
    {
        QFETCH(QString, current);
        QFETCH(bool, told);
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(current);
        m_stage.gateway()->setFixture(kSelStoreRoute, selStorePage(2, 7001, 2));
        auto *page = pushPicker();
        QTRY_VERIFY(loaded(page, 2));
        QNBarButtonItem *back = QNNavigationViewController::leftBarButtonItem(page);
        // A missing bar item or view ends in a failed check instead of a null dereference.
        QWidget *button = back ? back->customView() : nullptr;
        QVERIFY(button);
        QN_TAP(button);
        QTRY_VERIFY(!onTop(page));
        // Told means one entry without text, not told means no entries at all; the two lists
        // differ in length, so the compare separates a silent leave from an empty message.
        QCOMPARE(m_empty, told ? QStringList{QString()} : QStringList());
        QVERIFY(m_selected.isEmpty());
    }

    // An answer without stores: the alert, and "知道啦" closes the page.
    void emptyAnswer()
    {
        // The answer is a success with no groups, so the alert comes from the empty list and not
        // from a failed request.
        m_stage.gateway()->setFixture(kSelStoreRoute, selStoreGroups({}, 0));
        auto *page = pushPicker();
        QNAlertController *alert = waitAlert();
        QVERIFY(alert);
        QCOMPARE(alert->title(), QStringLiteral("您的账号无店铺工作台权限"));
        QCOMPARE(alert->message(), QString());
        QCOMPARE(alert->buttons().size(), 1);
        QPushButton *ok = alert->buttonWithTitle(QStringLiteral("知道啦"));
        QVERIFY(ok);
        QN_TAP(ok);
        QTRY_VERIFY(!onTop(page));
    }

    // The sheet: header, the list loaded at once, a choice closes it and then answers; an invalid
    // store keeps it open; the empty alert leaves it open; the close button closes it silently.
    void sheet()
    {
        // The refused store comes first and the good one second, so one sheet can be tapped twice:
        // it must survive the first tap and close on the second.
        m_stage.gateway()->setFixture(
            kSelStoreRoute, selStoreGroups({QJsonObject{{"sceneType", 1}, {"sceneItems",
                                                        QJsonArray{selStore(7099, "停用店", 0), selStore(7003, "滨江店")}}}},
                                           2));
        // The pointer turns null when the sheet is destroyed, which is how the test sees that it
        // is gone and not merely hidden.
        QPointer<ECMBSelectStoreController> sheet = new ECMBSelectStoreController;
        QStringList answered;
        sheet->setSelectedStoreBlock([&answered](const QVariant &name) { answered << name.toString(); });
        sheet->show();
        QTRY_VERIFY(sheet->isPresented());
        QCOMPARE(sheet->tableViewHeader()->titleLabel()->text(), QStringLiteral("切换工作台"));
        // The panel takes 70% of the window's height, rounded: a window 1000 high gives a panel of
        // 700.
        QCOMPARE(sheet->bgView()->height(), qRound(m_stage.window()->height() * 0.7));
        ECPVSelectStoreController *list = sheet->storeController();
        QTRY_VERIFY(loaded(list, 2));
        QN_TAP_ROW(list->tableView(), {0, 0});
        QVERIFY(QNTestToast::appears(kSelStoreInvalid));
        // The pointer is tested first because a sheet wrongly closed by the refused tap may
        // already be gone.
        QVERIFY(sheet && sheet->isPresented());
        QN_TAP_ROW(list->tableView(), {0, 1});
        QTRY_VERIFY(!sheet);
        QCOMPARE(answered, QStringList{"滨江店"});
        QCOMPARE(selStoreDefault("QNStoreId"), QStringLiteral("7003"));

        // Closed by its button: no answer.
        sheet = new ECMBSelectStoreController;
        // The second sheet writes to the same list, which already holds one name, so a count still
        // at 1 after closing shows that nothing was added.
        sheet->setSelectedStoreBlock([&answered](const QVariant &name) { answered << name.toString(); });
        sheet->show();
        QTRY_VERIFY(sheet->isPresented());
        QN_TAP(sheet->tableViewHeader()->closeBtn());
        QTRY_VERIFY(!sheet);
        QCOMPARE(answered.size(), 1);
    }

    // A new sheet fades in with its panel in place (no slide up); closing it fades it out while
    // the panel slides down by its height over 0.25 s.
    void sheetFadesInAndSlidesOut()
    {
        m_stage.gateway()->setFixture(kSelStoreRoute,
                                      selStoreGroups({QJsonObject{{"sceneType", 1}, {"sceneItems", QJsonArray{selStore(7003, "滨江店")}}}}, 1));
        QPointer<ECMBSelectStoreController> sheet = new ECMBSelectStoreController;
        // The clock is taken over before show(), so the fade is caught near its start instead of
        // being over at once.
        PZAnimationClock::setManual(true);
        sheet->show();
        QVERIFY(sheet->isPresented());
        const int panel = qRound(m_stage.window()->height() * 0.7);
        QCOMPARE(sheet->bgView()->height(), panel);
        QCOMPARE(sheet->panelShift(), 0.0);
        QCOMPARE(sheet->bgView()->y(), sheet->height() - panel);
        QVERIFY(sheet->fade() < 0.5);
        // The position is checked partway through as well: a panel that slid up would also end in
        // the right place, so the end state alone could not rule that out.
        PZAnimationClock::advance(0.15);
        QCOMPARE(sheet->bgView()->y(), sheet->height() - panel); // the panel never moved
        // 0.35 s have now been played in all, by which time the fade must be complete.
        PZAnimationClock::advance(0.2);
        QCOMPARE(sheet->fade(), 1.0);
        // The hand-driven clock is released while the button settles and taken again before the
        // tap, so that closing starts from a standstill.
        PZAnimationClock::setManual(false);
        QN_SETTLE(sheet->tableViewHeader()->closeBtn());
        PZAnimationClock::setManual(true);
        QN_TAP(sheet->tableViewHeader()->closeBtn());
        // With the clock held, closing has begun but cannot finish, so the sheet must still exist
        // here.
        QVERIFY(sheet && sheet->isClosing());
        PZAnimationClock::advance(0.125);
        // Half of the 0.25 s should bring half of the way: a panel of 700 stands at 350, with 2
        // pixels allowed either side.
        QVERIFY2(qAbs(sheet->panelShift() - panel / 2.0) <= 2, qPrintable(QString::number(sheet->panelShift())));
        QVERIFY(sheet->fade() > 0 && sheet->fade() < 1);
        PZAnimationClock::advance(0.125);
        QCOMPARE(sheet->panelShift(), double(panel));
        // Steps past the end of the slide; the clock then runs by itself again so that the sheet
        // can finish closing and be destroyed.
        PZAnimationClock::advance(0.1);
        PZAnimationClock::setManual(false);
        QTRY_VERIFY(!sheet);
    }

    void emptyAnswerInTheSheet()
    {
        m_stage.gateway()->setFixture(kSelStoreRoute, selStoreGroups({}, 0));
        QPointer<ECMBSelectStoreController> sheet = new ECMBSelectStoreController;
        sheet->show();
        QPointer<QNAlertController> alert = waitAlert();
        QVERIFY(alert);
        QN_TAP(alert->buttonWithTitle(QStringLiteral("知道啦")));
        // The sheet is checked only after the alert has gone, since closing the alert is what
        // could have taken the sheet with it, as it does with the pushed page.
        QTRY_VERIFY(!QNAlertView::lastPresented());
        QVERIFY(sheet && sheet->isPresented());
        QCOMPARE(QNTestTable::emptyText(sheet->storeController()->tableView()), QStringLiteral("暂无数据"));
    }

    // The sandbox e-commerce account's own stores: more than a page, the next page on demand.
    void theSandboxAccountsStores()
    {
        // No fixture is set for the route, so the rows come from the gateway's own data: 20 on the
        // first page and 25 in all.
        auto *page = pushPicker();
        QTRY_VERIFY(loaded(page, 20));
        QVERIFY(page->haveMoreDatas());
        const int asked = m_stage.gateway()->count(kSelStoreRoute);
        // One scroll may not reach the end of the list, so it scrolls until a new request is
        // counted. The limit of 40 stops an endless loop if none is ever sent.
        for (int i = 0; i < 40 && m_stage.gateway()->count(kSelStoreRoute) == asked; ++i) {
            QN_SCROLL(page->tableView()->viewport(), QPoint(0, -1200));
            // Each round lets running transfers end before the count is looked at again.
            QTRY_COMPARE(QNTestTransfers::running(), 0);
        }
        QTRY_VERIFY(loaded(page, 25));
        QCOMPARE(m_stage.gateway()->lastParam(kSelStoreRoute).value("pageIndex").toInt(), 2);
        QVERIFY(!page->haveMoreDatas());
    }

    // Good answers that leave out what the store record maps with a default: a scene without
    // stores (or with them null) adds no row and the other scenes' stores show; a scene without
    // its name, a store without its logo. A store without its id or name still cannot be chosen
    // or shown: the page tells it and lists nothing.
    void sparseStores_data()
    {
        QTest::addColumn<QJsonArray>("groups");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("message");
        const QJsonObject stores{{"sceneType", 1}, {"sceneTypeName", "电商门店"},
                                 {"sceneItems", QJsonArray{selStore(7001, "A店"), selStore(7003, "B店")}}};
        QTest::newRow("a scene without stores") << QJsonArray{QJsonObject{{"sceneType", 3}, {"sceneTypeName", "自提点"}}, stores}
                                                << QStringList{"A店", "B店"} << QString();
        QTest::newRow("a scene with null stores")
            << QJsonArray{stores, QJsonObject{{"sceneType", 4}, {"sceneItems", QJsonValue::Null}}} << QStringList{"A店", "B店"}
            << QString();
        QTest::newRow("a scene without its name, a store without its logo")
            << QJsonArray{QJsonObject{{"sceneType", 1}, {"sceneItems", QJsonArray{QJsonObject{{"itemId", 7001}, {"itemName", "A店"}, {"status", 1}}}}}}
            << QStringList{"A店"} << QString();
        // A readable scene with two stores stands in front, yet no names are expected: one store
        // without an id makes the page reject the whole answer, not just that row.
        QTest::newRow("a store without its id")
            << QJsonArray{stores, QJsonObject{{"sceneType", 3}, {"sceneItems", QJsonArray{QJsonObject{{"itemName", "C店"}, {"status", 1}}}}}}
            << QStringList{} << QStringLiteral("门店列表数据有误，请稍后重试");
    }
    void sparseStores()
    {
        QFETCH(QJsonArray, groups);
        QFETCH(QStringList, names);
        QFETCH(QString, message);
        // The total follows the expected names, so it is 2, 2, 1 and 0 over the four rows.
        m_stage.gateway()->setFixture(kSelStoreRoute, selStoreGroups(groups, names.size()));
        auto *page = pushPicker();
        // The expected toast is used up here, so the later check that no toast is shown can hold
        // for each row, with or without a message.
        if (!message.isEmpty())
            QVERIFY(QNTestToast::consume(message));
        // In the rejected case zero rows are expected, which is also what the table has before an
        // answer. The row count therefore cannot tell that loading is over, and these two signs
        // are used instead.
        QTRY_VERIFY(!page->tableView()->refreshHeader()->isRefreshing() && page->tableView()->emptyDataSetSource());
        QTRY_COMPARE(page->tableView()->totalRows(), names.size());
        QStringList shown;
        for (int row = 0; row < names.size(); ++row)
            shown << page->viewModel()->storeAt(row)->itemName;
        QCOMPARE(shown, names);
        QVERIFY(!QNTestToast::shown());
        QVERIFY(!QNAlertView::lastPresented());
        QVERIFY(onTop(page));
    }

    // The sandbox account's stores answered in a way the page cannot read: told, nothing listed
    // or chosen, and neither "暂无数据" nor the alert that the account has no store. A good answer
    // whose one scene has no stores is no such answer: its other stores show, nothing is told.
    void unreadableStoresAreTold_data()
    {
        // This call must come first: it brings the kind and message columns that the extra row
        // below fills in.
        QNTestBadAnswers::addRows(QStringLiteral("门店列表数据有误，请稍后重试"));
        QTest::newRow("good, a scene without stores") << -1 << QString();
    }
    void unreadableStoresAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // A negative kind marks the good answer, given as a fixture; others are indexes into
        // QNTestBadAnswers::kinds() and set a faulty behaviour on the route.
        if (kind < 0)
            m_stage.gateway()->setFixture(
                kSelStoreRoute, selStoreGroups({QJsonObject{{"sceneType", 3}},
                                                QJsonObject{{"sceneType", 1}, {"sceneItems", QJsonArray{selStore(7001, "A店")}}}},
                                               1));
        else
            m_stage.gateway()->setBehaviour(kSelStoreRoute, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        auto *page = pushPicker();
        if (!message.isEmpty())
            QVERIFY(QNTestToast::consume(message));
        QTRY_VERIFY(!page->tableView()->refreshHeader()->isRefreshing() && page->tableView()->emptyDataSetSource());
        // Cleared only once loading has ended, so the fault surely met the page's own request.
        m_stage.gateway()->clearBehaviours();
        if (message.isEmpty()) {
            QTRY_COMPARE(page->tableView()->totalRows(), 1);
            QCOMPARE(page->viewModel()->storeAt(0)->itemName, QStringLiteral("A店"));
            QVERIFY(!QNTestToast::shown());
        } else {
            // No rows and no empty notice either: the page must not pass an unreadable answer off
            // as an account without stores.
            QCOMPARE(page->tableView()->totalRows(), 0);
            QVERIFY(!page->tableView()->isEmptyDataSetVisible());
        }
        QVERIFY(!QNAlertView::lastPresented());
        QVERIFY(onTop(page));
        QVERIFY(m_selected.isEmpty() && m_empty.isEmpty());
    }
};

// Comes after the class it names. Because the Q_OBJECT class is declared in a .cpp file, the
// matching .moc has to be included at the end as well.
QN_TEST_MAIN(tst_ECPVSelectStore)
#include "tst_ECPVSelectStore.moc"
