// The coupon lists of the sending pages against the sandbox gateway: the tabs in the server's
// order, the list body by side, search, task and tab, paging with its more-rows flag, a refresh
// that replaces the rows (and their counts), a failed or unreadable page that keeps them, and
// the rows' amounts read as decimals (no binary rounding, every digit of a large amount).

#include "QNTestMain.h"
#include "ECStoreContext.h"
#include "ECBatchSendCouponsViewModel.h"
#include "ECGlobalVariable.h"
#include "ECSendCouponsPageViewModel.h"
#include "ECSendCouponsValueText.h"
#include "ECSendCouponsViewModel.h"
#include "QNTestBadAnswers.h"
#include "ECTestStore.h"
#include "QNPageHarness.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxCustomerSends.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kScListRoute = QStringLiteral("/ec/guideCoupon/queryGuideCouponList");
const QString kScTabsRoute = QStringLiteral("VAVIrezorir.customer.getGuideCouponListTab");
const QString kScGuideRights = QStringLiteral("zoDud#work.guider#all;zoDud#work.sendticket#all");
const QString kScStoreRights = QStringLiteral("zoDud#work.customermanage#all;zoDud#work.customermanage#sendCoupons");

// The outcome of one load. A success is done without failed; when neither callback came in time
// all three stay false, so a test that looks at failed alone cannot tell a timeout from a success.
struct ScLoad
{
    bool done = false;
    bool failed = false;
    bool more = false;
};
} // namespace

class tst_ECSendCouponsLists : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    SandboxGateway &gateway() { return *m_stage.gateway(); }

    // Turns the two callbacks of loadDatas() into a plain result by running the event loop until
    // one of them has come, for at most 10 seconds. isHeader is true for a refresh from the first
    // page and false for the next page.
    ScLoad load(ECSendCouponsViewModel &model, bool isHeader)
    {
        ScLoad result;
        model.loadDatas(
            isHeader,
            [&](bool more) {
                result.more = more;
                result.done = true;
            },
            [&] {
                result.failed = true;
                result.done = true;
            });
        [[maybe_unused]] const bool came = QTest::qWaitFor([&] { return result.done; }, 10000);
        return result;
    }

    // Takes the acting store at the moment of the call, so a test that acts as another store has
    // to switch before it calls this. The test object stands in for the page as the model's owner.
    std::unique_ptr<ECSendCouponsViewModel> listModel(qint64 bizType, qint64 tabType)
    {
        auto model = QNBaseViewModel::viewModelWithVC<ECSendCouponsViewModel>(this);
        model->bizType = bizType;
        model->tabType = tabType;
        // As the list page hands it: the store of the moment the page was opened.
        model->store = ECStoreContext::current();
        return model;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(gateway(), QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(gateway(), QStringLiteral("zodud"));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        // stockFallsWithSends() really sends coupons in the sandbox and lowers their stock. The
        // reset gives each test the full stock again, whatever ran before.
        gateway().service<SandboxCustomerSends>().reset();
        // The default is a user with the store's rights; tests about shopping guides replace it by
        // calling actAsStoreOf() themselves.
        ECTestStore::actAsStore(kScStoreRights);
        // A request left running by an earlier test could still bring an answer or a message into
        // this one, so the test starts only when none is under way.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }
    void cleanup()
    {
        // Prepared answers go first: one that a failed test did not use up would otherwise be
        // given to a later request.
        gateway().clearBehaviours();
        QVERIFY(m_stage.reset());
    }

    void tabsComeInTheServersOrder()
    {
        auto model = QNBaseViewModel::viewModelWithVC<ECSendCouponsPageViewModel>(this);
        // Set only to show that it stays out of the tab request, which is checked at the end of
        // the first part.
        model->cyclicQuestId = 95002;
        QVERIFY(model->guideCouponTabList.isEmpty());
        QList<ECGuideCouponsTabList> handed;
        bool done = false;
        model->getGuideSendCouponsListTapSuccessBlock(
            [&](const QList<ECGuideCouponsTabList> &tabs) {
                handed = tabs;
                done = true;
            },
            [&](const QString &) { done = true; });
        // Either callback ends the wait. After an error the handed list is still empty, so the
        // comparison of the names fails at once instead of timing out.
        QTRY_VERIFY(done);
        QStringList names;
        QList<qint64> types;
        // std::as_const keeps the range loop from detaching the shared Qt list, which would copy
        // it.
        for (const ECGuideCouponsTabList &tab : std::as_const(handed)) {
            names << tab.tabName;
            types << tab.tabType;
        }
        QCOMPARE(names, (QStringList{QStringLiteral("全部"), QStringLiteral("代金券"), QStringLiteral("折扣券")}));
        QCOMPARE(types, (QList<qint64>{1, 2, 3}));
        // The model keeps the same tabs that it hands to the success block.
        QCOMPARE(model->guideCouponTabList, handed);
        // The task the page serves is not part of the tab request.
        const QJsonObject param = gateway().lastParam(kScTabsRoute);
        QVERIFY(!param.contains("cyclicQuestId"));

        // A refused request keeps the tabs and hands on the server's message.
        gateway().setBehaviour(kScTabsRoute, {.errcode = QStringLiteral("50001"), .errmsg = QStringLiteral("服务繁忙")});
        QString message;
        // The success block is left empty because only the error block is expected. If the request
        // succeeded, the message would stay empty and the next check would time out.
        model->getGuideSendCouponsListTapSuccessBlock({}, [&](const QString &text) { message = text; });
        QTRY_COMPARE(message, QStringLiteral("服务繁忙"));
        QCOMPARE(model->guideCouponTabList.size(), 3);
        QVERIFY(QNTestToast::appears(QStringLiteral("服务繁忙")));
    }

    // Tabs and coupons the list cannot read: told, the tabs and rows held stay, no empty list
    // stands for "no coupons".
    void tabsLoadIsTold_data()
    {
        // A few short tabs made 100,000 long fit the answer limit: a readable tab list, shown.
        QNTestBadAnswers::Telling telling;
        telling.huge.clear();
        QNTestBadAnswers::addRows(QStringLiteral("优惠券分类数据异常，请稍后重试"), telling);
    }
    void tabsLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        auto model = QNBaseViewModel::viewModelWithVC<ECSendCouponsPageViewModel>(this);
        bool done = false;
        model->getGuideSendCouponsListTapSuccessBlock([&](const QList<ECGuideCouponsTabList> &) { done = true; },
                                                      [&](const QString &) { done = true; });
        QTRY_VERIFY(done);
        // The first load runs with the sandbox's own answer and gives the tabs that must survive;
        // the bad answer is prepared only afterwards.
        const QList<ECGuideCouponsTabList> held = model->guideCouponTabList;
        QCOMPARE(held.size(), 3);
        gateway().setBehaviour(kScTabsRoute, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        int successes = 0;
        int errors = 0;
        model->getGuideSendCouponsListTapSuccessBlock([&](const QList<ECGuideCouponsTabList> &) { ++successes; },
                                                      [&](const QString &) { ++errors; });
        // A row without a message is one whose answer can still be read, so the load has to
        // succeed with the long list; the other rows go on to the error checks.
        if (message.isEmpty()) {
            QTRY_COMPARE(successes, 1);
            QCOMPARE(model->guideCouponTabList.size(), 100000);
            QCOMPARE(model->guideCouponTabList.first(), held.first());
            return;
        }
        // Failure means one error call, no success call, a message to the user and the old tabs
        // unchanged.
        QTRY_COMPARE(errors, 1);
        QCOMPARE(successes, 0);
        QVERIFY(QNTestToast::appears(message));
        QCOMPARE(model->guideCouponTabList, held);
    }
    void couponListLoadIsTold_data()
    {
        // A coupon's title is shown as written, markup and all.
        QNTestBadAnswers::Telling telling;
        // For coupons this makes a title with markup count as readable, so that row carries no
        // message and takes the success branch of the test.
        telling.markupShown = true;
        QNTestBadAnswers::addRows(QStringLiteral("优惠券列表数据异常，请稍后重试"), telling);
    }
    void couponListLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        auto model = listModel(0, 0);
        QVERIFY(!load(*model, true).failed);
        const qsizetype held = model->dataList().size();
        // If there were no rows to begin with, the comparison at the end could not tell kept rows
        // from cleared ones.
        QVERIFY(held > 0);
        gateway().setBehaviour(kScListRoute, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        const ScLoad again = load(*model, true);
        if (message.isEmpty()) {
            // A readable answer replaces the rows quietly: there must be rows and no message.
            QVERIFY(again.done && !again.failed);
            QVERIFY(model->dataList().size() > 0);
            QVERIFY(!QNTestToast::shown());
            return;
        }
        QVERIFY(again.done && again.failed);
        QVERIFY(QNTestToast::appears(message));
        QCOMPARE(model->dataList().size(), held);
    }

    void listBodyBySideAndFilters_data()
    {
        QTest::addColumn<qint64>("bizType");
        QTest::addColumn<bool>("guide");
        QTest::addColumn<QString>("couponTitle");
        QTest::addColumn<qint64>("cyclicQuestId");
        QTest::addColumn<qint64>("tabType");
        // The side that reaches the server. A side of 0 becomes 2 for a shopping guide and 1 for
        // anyone else; 1 and 2 are sent as they are.
        QTest::addColumn<int>("sentBizType");
        // The rows of the first page only, so 10 means a full page and not the number of coupons
        // there are.
        QTest::addColumn<int>("rows");
        // No side given: the user's role decides.
        QTest::newRow("no side, a shopping guide") << qint64(0) << true << QString() << qint64(0) << qint64(0) << 2 << 10;
        QTest::newRow("no side, no shopping guide") << qint64(0) << false << QString() << qint64(0) << qint64(0) << 1 << 10;
        QTest::newRow("store side kept") << qint64(1) << false << QString() << qint64(0) << qint64(3) << 1 << 2;
        // Search text and tab work together here, and the guide's side is sent unchanged.
        QTest::newRow("guide side kept") << qint64(2) << true << QStringLiteral("满") << qint64(0) << qint64(2) << 2 << 6;
        QTest::newRow("a guide task's coupons") << qint64(2) << true << QString() << qint64(95002) << qint64(1) << 2 << 2;
        // An empty search text is still a search text.
        QTest::newRow("empty search text") << qint64(1) << false << QStringLiteral("") << qint64(0) << qint64(0) << 1 << 10;
    }
    void listBodyBySideAndFilters()
    {
        QFETCH(qint64, bizType);
        QFETCH(bool, guide);
        QFETCH(QString, couponTitle);
        QFETCH(qint64, cyclicQuestId);
        QFETCH(qint64, tabType);
        QFETCH(int, sentBizType);
        QFETCH(int, rows);
        if (guide) {
            // This has to come before listModel(), which copies the current store into the model.
            // Without it the default store rights from init() would apply.
            ECTestStore::actAsStoreOf(QStringLiteral("7002"), kScGuideRights);
            ECGlobalVariable::sharedECGlobalVariable().setSceneType(2);
        }
        auto model = listModel(bizType, tabType);
        model->couponTitle = couponTitle;
        model->cyclicQuestId = cyclicQuestId;
        const ScLoad loaded = load(*model, true);
        QVERIFY(loaded.done);
        QVERIFY(!loaded.failed);
        const QJsonObject param = gateway().lastParam(kScListRoute);
        QCOMPARE(param.value("type").toInt(), -1);
        QCOMPARE(param.value("pageSize").toInt(), 10);
        QCOMPARE(param.value("pageIndex").toInt(), 1);
        QCOMPARE(param.value("bizType").toInt(), sentBizType);
        // The rule is null against not null, not empty against filled: QString() leaves the key
        // out, while "" is sent as an empty text.
        QCOMPARE(param.contains("couponTitle"), !couponTitle.isNull());
        // An absent key reads as an empty string, which compares equal to a null QString. This
        // line alone would not notice a missing key, so contains() is checked as well.
        QCOMPARE(param.value("couponTitle").toString(), couponTitle);
        // For the task and the tab 0 means "not set", and the key is left out instead of being
        // sent as 0.
        QCOMPARE(param.contains("cyclicQuestId"), cyclicQuestId != 0);
        QCOMPARE(param.value("cyclicQuestId").toInteger(), cyclicQuestId);
        QCOMPARE(param.contains("tabType"), tabType != 0);
        QCOMPARE(param.value("tabType").toInteger(), tabType);
        QCOMPARE(model->rows().size(), rows);
        QCOMPARE(model->dataList().size(), rows);
    }

    // 14 coupons in the first tab: 10, then 4, and the flag says when the last page came.
    void pagesAndRefresh()
    {
        auto model = listModel(1, 1);
        ScLoad loaded = load(*model, true);
        QVERIFY(loaded.done && !loaded.failed);
        QVERIFY(loaded.more);
        QCOMPARE(model->rows().size(), 10);
        // This shared pointer keeps the first row alive after the model drops it, so no new row
        // can get the same address and the comparison after the refresh is reliable.
        const ECSendCouponsRow first = model->rows().first();
        QCOMPARE(first->couponTemplateId, qint64(60001));
        // The count is set by hand as a mark: it shows below whether a load kept this object or
        // made a new one.
        first->checkNumber = 3;

        loaded = load(*model, false);
        QVERIFY(loaded.done && !loaded.failed);
        QVERIFY(!loaded.more);
        // The model counts the pages itself: the second load asks for page 2 without the test
        // naming it.
        QCOMPARE(gateway().lastParam(kScListRoute).value("pageIndex").toInt(), 2);
        QCOMPARE(model->rows().size(), 14);
        QCOMPARE(model->rows().last()->couponTemplateId, qint64(60014));
        // Earlier rows are the same objects, with their counts.
        QCOMPARE(model->rows().first(), first);
        QCOMPARE(first->checkNumber, qint64(3));

        // A failed next page keeps the rows and their counts.
        gateway().setBehaviour(kScListRoute, {.errcode = QStringLiteral("50001"), .errmsg = QStringLiteral("服务繁忙"), .times = 1});
        loaded = load(*model, false);
        QVERIFY(loaded.failed);
        QCOMPARE(model->rows().size(), 14);
        QCOMPARE(first->checkNumber, qint64(3));
        QVERIFY(QNTestToast::appears(QStringLiteral("服务繁忙")));

        // So does an answer that is no page; the user is told.
        gateway().setBehaviour(kScListRoute, {.rawBody = QByteArray(R"({"errcode":"0","errmsg":"ok","data":[1]})"), .times = 1});
        // The data is an array where an object is expected. Even as a refresh, which would replace
        // the rows, it leaves all 14 in place, so the old rows must not be cleared before the
        // answer has been read.
        loaded = load(*model, true);
        QVERIFY(loaded.failed);
        QCOMPARE(model->rows().size(), 14);
        QVERIFY(QNTestToast::appears(QStringLiteral("优惠券列表数据异常，请稍后重试")));

        // A refresh makes new rows: every count starts again at 0.
        loaded = load(*model, true);
        QVERIFY(loaded.done && !loaded.failed);
        // Back to the first 10: the 4 rows of the second page are gone too.
        QCOMPARE(model->rows().size(), 10);
        QVERIFY(model->rows().first() != first);
        for (const ECSendCouponsRow &row : model->rows())
            QCOMPARE(row->checkNumber, qint64(0));
    }

    // Switching tabs while a page is on its way: only the latest answer is applied.
    void anOlderAnswerIsDropped()
    {
        auto model = listModel(1, 3);
        // Answers are held back at the gateway, so two requests can be under way at once and are
        // let go together.
        gateway().setBehaviour(kScListRoute, {.hold = true});
        int olderCalls = 0;
        // Both callbacks count, because a dropped answer must report neither success nor failure.
        model->loadDatas(true, [&](bool) { ++olderCalls; }, [&] { ++olderCalls; });
        // The tab is changed only when the first request has reached the gateway, so that one
        // surely asked for tab 3.
        QTRY_COMPARE(gateway().heldCount(kScListRoute), 1);
        model->tabType = 2;
        ScLoad latest;
        model->loadDatas(true, [&](bool more) { latest = {true, false, more}; }, [&] { latest = {true, true, false}; });
        QTRY_COMPARE(gateway().heldCount(kScListRoute), 2);
        // Clearing the behaviour lets both held answers go.
        gateway().clearBehaviours();
        QTRY_VERIFY(latest.done);
        // The latest answer may come before the older one. Waiting until no transfer runs gives
        // the older one time to arrive, so a count of 0 below means that it was dropped and not
        // just late.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(!latest.failed);
        QCOMPARE(olderCalls, 0);
        // The cash tab's ten first coupons, not the two of the discount tab.
        QCOMPARE(model->rows().size(), 10);
        QCOMPARE(model->rows().first()->couponTemplateId, qint64(60001));
    }

    // A page without rows appends nothing (a first one leaves no rows), and without totalCount
    // offers no further page; a coupon without a title is a row with an empty title.
    void pageWithoutRowsOrTotal_data()
    {
        QTest::addColumn<bool>("refresh");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("lastTitle");
        // The 10 rows come from the normal first load at the start of the test; the empty page
        // adds none and is no error. As a first page the same answer leaves 0 rows.
        QTest::newRow("next page without rows") << false << QByteArray("{}") << 10 << QString();
        QTest::newRow("first page without rows") << true << QByteArray("{}") << 0 << QString();
        // The stock is there and the title is not; with no totalCount in the answer the flag for
        // more rows must be false.
        QTest::newRow("a coupon without a title")
            << true << QByteArray(R"({"pageList":[{"couponTemplateId":61001,"stock":3}]})") << 1 << QString();
        QTest::newRow("a coupon with its title")
            << true << QByteArray(R"({"pageList":[{"couponTemplateId":61001,"couponTitle":"满减券"}]})") << 1
            << QStringLiteral("满减券");
    }
    void pageWithoutRowsOrTotal()
    {
        QFETCH(bool, refresh);
        QFETCH(QByteArray, data);
        QFETCH(int, rows);
        QFETCH(QString, lastTitle);
        auto model = listModel(1, 1);
        QVERIFY(!load(*model, true).failed);
        // Wraps the data in the usual answer: "{}" gives {"errcode":"0","errmsg":"ok","data":{}}.
        // It is set after the normal first load and used once.
        gateway().setBehaviour(kScListRoute,
                               {.rawBody = QByteArray(R"({"errcode":"0","errmsg":"ok","data":)") + data + "}", .times = 1});
        const ScLoad loaded = load(*model, refresh);
        QVERIFY(loaded.done && !loaded.failed);
        QVERIFY(!loaded.more);
        QVERIFY(!QNTestToast::shown());
        QCOMPARE(model->rows().size(), rows);
        // Only a refresh that brought a row has the prepared title in it; after an empty next page
        // the last row is still one from the sandbox.
        if (refresh && rows > 0)
            QCOMPARE(model->rows().last()->couponTitle, lastTitle);
    }

    // The stock a row shows is the stock left now: it falls with every send.
    void stockFallsWithSends()
    {
        auto model = listModel(1, 2);
        // The search text narrows the tab to a single coupon, so first() is the one whose stock is
        // followed.
        model->couponTitle = QStringLiteral("新客专享");
        QVERIFY(!load(*model, true).failed);
        QCOMPARE(model->rows().size(), 1);
        QCOMPARE(model->rows().first()->stock, qint64(3));
        QCOMPARE(model->rows().first()->userTakeLimit, qint64(20));
        // The count has to be set before the rows go to the sender. Two pieces for the one
        // customer in widList leave 3 - 2 = 1 in stock.
        model->rows().first()->checkNumber = 2;
        auto sender = QNBaseViewModel::viewModelWithVC<ECBatchSendCouponsViewModel>(this);
        sender->bizType = 1;
        sender->fillCouponList(model->rows());
        sender->widList = {1001};
        bool sent = false;
        // The error block is empty: a refused send leaves the flag false, and the wait below
        // fails.
        sender->batchIssueCouponSuccessBlock([&](const ECBatchSendCouponsDataModel &) { sent = true; }, {});
        QTRY_VERIFY(sent);
        // The stock comes from a new load; the rows loaded before the send do not change by
        // themselves.
        QVERIFY(!load(*model, true).failed);
        QCOMPARE(model->rows().first()->stock, qint64(1));
    }

    void amountsAreDecimals_data()
    {
        QTest::addColumn<qint64>("couponTemplateId");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("fraction");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QString>("condition");
        QTest::newRow("cash 10") << qint64(60001) << QStringLiteral("10 元") << QString() << false << QStringLiteral("满100元可用");
        QTest::newRow("discount 8.5") << qint64(60002) << QStringLiteral("8.5 折") << QStringLiteral(".5") << false
                                      << QStringLiteral("满200元可用");
        // A condition of 0 is written out as "满0元可用" and not left away.
        QTest::newRow("cash text 5.50") << qint64(60003) << QStringLiteral("5.5 元") << QStringLiteral(".5") << false
                                        << QStringLiteral("满0元可用");
        // 0.1 + 0.2 as a binary double reads as 0.3; the every-step kind says "每满".
        QTest::newRow("0.1+0.2") << qint64(60004) << QStringLiteral("0.3 元") << QStringLiteral(".3") << false
                                 << QStringLiteral("每满99.9元可用");
        QTest::newRow("picture kind") << qint64(60005) << QString() << QString() << true << QStringLiteral("满0元可用");
        // 12345678901234.56 has 16 significant digits and the condition's amount as well, while a
        // double is sure to keep only 15. They come through whole only if they are never read as
        // binary numbers.
        QTest::newRow("large amounts") << qint64(60006) << QStringLiteral("12345678901234.56 元") << QStringLiteral(".56")
                                       << false << QStringLiteral("满99999999999999.99元可用");
        // A range reports no fraction, even though its upper end has one, so the whole number part
        // is drawn in one size.
        QTest::newRow("amount range") << qint64(60007) << QStringLiteral("5~20.5 元") << QString() << false
                                      << QStringLiteral("满50元可用");
        QTest::newRow("discount 9") << qint64(60009) << QStringLiteral("9 折") << QString() << false << QStringLiteral("满100元可用");
        QTest::newRow("unknown kind") << qint64(60014) << QString() << QString() << false << QStringLiteral("满0元可用");
    }
    void amountsAreDecimals()
    {
        QFETCH(qint64, couponTemplateId);
        QFETCH(QString, value);
        QFETCH(QString, fraction);
        QFETCH(bool, picture);
        QFETCH(QString, condition);
        auto model = listModel(1, 1);
        QVERIFY(!load(*model, true).failed);
        // The tab's 14 coupons come in two pages, and the last id looked for, 60014, is on the
        // second. Both pages are loaded before the search.
        QVERIFY(!load(*model, false).failed);
        ECSendCouponsRow row;
        for (const ECSendCouponsRow &candidate : model->rows()) {
            if (candidate->couponTemplateId == couponTemplateId)
                row = candidate;
        }
        // The row stays null when the id is in neither page, and it is dereferenced right below.
        QVERIFY(row);
        // The texts are made from the row and the currency name alone, without a cell, so this
        // checks the amounts as they were read from the answer.
        const ECSendCouponsValueText::Value shown = ECSendCouponsValueText::value(*row, QStringLiteral("元"));
        QCOMPARE(shown.text, value);
        QCOMPARE(shown.fraction, fraction);
        QCOMPARE(shown.picture, picture);
        QCOMPARE(ECSendCouponsValueText::condition(*row, QStringLiteral("元")), condition);
    }

    // The store's side needs store-wide customer management at the acting store.
    void storeSideNeedsTheStoresRight()
    {
        // Replaces the store rights given in init() with a guide's, while the model below still
        // asks for the store's side with 1. It must come before listModel(), which takes the
        // acting store.
        ECTestStore::actAsStoreOf(QStringLiteral("7002"), kScGuideRights);
        auto model = listModel(1, 1);
        const ScLoad loaded = load(*model, true);
        QVERIFY(loaded.failed);
        // The refusal comes on the first load, so there are no earlier rows to keep and the list
        // stays empty.
        QVERIFY(model->rows().isEmpty());
        QVERIFY(QNTestToast::appears(QStringLiteral("当前账号在该门店没有门店券的权限")));
    }
};

QN_TEST_MAIN(tst_ECSendCouponsLists)
#include "tst_ECSendCouponsLists.moc"
