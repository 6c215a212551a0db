// Data management against the sandbox: the limits and their toasts, the marks of a figure listed
// twice, what the save sends (every followed figure, in the order on screen, with the loaded
// setting id), "完成" before a load; the explanation texts; and as a user acts: the page from its
// opening, a removal, a reorder, "完成", the block's growth, and the sheet "数据说明".

#include "QNTestMain.h"
#include "ECGuideDataDescSectionFooterView.h"
#include "ECGuideDataDescSectionHeaderView.h"
#include "ECGuideDataDescTableViewCell.h"
#include "ECGuideDataDescText.h"
#include "ECGuideDataMangerCell.h"
#include "ECGuideUserAllDataChildController.h"
#include "ECGuideUserFocusDataChildController.h"
#include "ECGuideUserFocusDataView.h"
#include "ECGuideWB_DataDescViewController.h"
#include "ECGuideWorkBenchDMController.h"
#include "ECGuideWorkBenchDMViewModel.h"
#include "ECTestLostAnswer.h"
#include "PZAnimationClock.h"
#include "PZToastPresenter.h"
#include "QNBaseViewController.h"
#include "QNMarkup.h"
#include "QNNavigationViewController.h"
#include "QNMarkupLabel.h"
#include "QNNetworkGlobal.h"
#include "QNSVP.h"
#include "QNScreen.h"
#include "QNTableView.h"
#include "QNTestRequests.h"
#include "QNUserInput.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestBadAnswers.h"
#include "QNTestToast.h"
#include "SandboxGuideFigures.h"
#include "VAVIrezorirModule.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Both names key the sandbox gateway: under them the tests plant answers and faults, count calls
// and read the last parameters sent. They have to match the names the page really calls, or a
// count of 0 would prove nothing.
const QString kGdmQueryApi = QStringLiteral("VAVIrezorir.workbench.queryAddAndAllPerformanceData");
const QString kGdmUpdateApi = QStringLiteral("VAVIrezorir.workbench.updateAddedPerformanceData");
// An upper bound and not a delay: the waits end as soon as their condition holds, so only a
// failing test spends the whole time.
constexpr int kGdmWaitMs = QNTestRunner::kPatienceMs;

// Keeps the order of the list, so comparing the result checks the order of the figures as well as
// which ones are there.
QStringList gdmCodes(const QList<ECGuideWorkBenchDMItemPtr> &items)
{
    QStringList codes;
    for (const ECGuideWorkBenchDMItemPtr &item : items)
        codes << item->code;
    return codes;
}

// Unpacks the save's parameters, a "dataCodeList" of objects with one "code" each, into plain
// codes in the order sent. An entry without a code becomes an empty string instead of being
// dropped, so it shows up in a comparison; a missing list gives an empty result.
QStringList gdmSentCodes(const QJsonObject &param)
{
    QStringList codes;
    for (const QJsonValue &entry : param.value(QStringLiteral("dataCodeList")).toArray())
        codes << entry.toObject().value(QStringLiteral("code")).toString();
    return codes;
}

// Finds a figure of the catalogue by its code. With the default group of -1 every group is
// searched in order and the first match wins, so c10002, listed in groups 0 and 1, comes from
// group 0 unless the caller names a group.
ECGuideWorkBenchDMItemPtr gdmCatalogueItem(ECGuideWorkBenchDMViewModel &model, const QString &code, int group = -1)
{
    for (int g = 0; g < model.dictList().size(); ++g) {
        if (group >= 0 && g != group)
            continue;
        for (const ECGuideWorkBenchDMItemPtr &item : model.dictList().at(g).itemList) {
            if (item->code == code)
                return item;
        }
    }
    // A code that is not found gives a null pointer. The callers use the result directly, so they
    // must ask for codes the sandbox catalogue holds.
    return {};
}
} // namespace

// The tests work at two levels. Some drive a view model of their own through load() and save();
// others open the real page with openPage(), tap its buttons and then compare the page's view
// model, its tiles and the parameters the gateway received.
class tst_ECGuideDataManage : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // One stage serves all tests: started once, reset before each test, finished at the end. It is
    // declared after m_dir, so it is destroyed first and its directory outlives it.
    QNPageHarness m_stage;
    SandboxGateway *gateway() const { return m_stage.gateway(); }

    // The signed-in guide's own figures.
    static QString guideWid() { return QNNetworkGlobal::sharedInstance().wid(); }
    // Sets the guide, asks for the figures and runs the event loop until the success block is
    // called. The failure block is left empty, so a refused or failed load simply returns false
    // once the wait has run out.
    bool load(ECGuideWorkBenchDMViewModel &model)
    {
        model.setGuideWid(guideWid().toLongLong());
        bool done = false;
        model.requestWorkBenchDataPerformanceDictListSuccessBlock([&done](const QJsonObject &) { done = true; }, {});
        return QTest::qWaitFor([&] { return done; }, kGdmWaitMs);
    }
    // Saves whatever the model holds at this moment, so a load must have succeeded on the same
    // model first. A refusal goes to the empty failure block and shows here as false after the
    // full wait.
    bool save(ECGuideWorkBenchDMViewModel &model)
    {
        bool done = false;
        model.requestWorkBenchDataUpdateAddedPerformanceDictListSuccessBlock([&done](const QJsonValue &) { done = true; }, {});
        return QTest::qWaitFor([&] { return done; }, kGdmWaitMs);
    }
    // Opens the page as the guide's own, with the arguments set before the push. It lands on top
    // of the root controller, which is why the tests take a navigation count of 1 as the sign that
    // the page has gone back.
    ECGuideWorkBenchDMController *openPage()
    {
        ECGuideWorkBenchDMController::Args args;
        args.cycleDisplayName = QStringLiteral("2026年12月");
        args.store.isGuide = true;
        args.store.guideWid = guideWid();
        auto *page = new ECGuideWorkBenchDMController;
        page->setArgs(args);
        return m_stage.push(page);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        // Sheets and slides jump straight to their end state, so the geometry checks need not wait
        // for them. descriptionSheetSlides turns this off for the part where it watches the
        // movement.
        PZAnimationClock::setInstant(true);
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        VAVIrezorirModule::registerModule();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        // Qt runs this before each test and each data row. Tests here really save to the sandbox:
        // pageRemoveReorderDone leaves four figures followed, while the next test counts on the
        // original five, so the figures are reset along with the stage.
        QVERIFY(m_stage.reset());
        gateway()->service<SandboxGuideFigures>().reset();
    }

    void limits_data()
    {
        // "followed" is the number of figures before the step, "adding" picks an add or a removal,
        // "after" is the number expected then. An empty toast means that nothing may be shown. The
        // rows sit on both sides of the limits of 1 and 6.
        QTest::addColumn<int>("followed");
        QTest::addColumn<bool>("adding");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("toast");
        QTest::newRow("fifth to sixth") << 5 << true << 6 << QString();
        QTest::newRow("a seventh is refused") << 6 << true << 6 << QStringLiteral("最多添加 6 个数据");
        QTest::newRow("the last stays") << 1 << false << 1 << QStringLiteral("最少选择 1 个数据");
        QTest::newRow("one of two goes") << 2 << false << 1 << QString();
    }
    // The sandbox starts with five followed figures. The test first brings that number to the
    // row's starting point through the model's own add and remove calls, then does the one step
    // under test.
    void limits()
    {
        QFETCH(int, followed);
        QFETCH(bool, adding);
        QFETCH(int, after);
        QFETCH(QString, toast);
        ECGuideWorkBenchDMViewModel model;
        QVERIFY(load(model));
        QCOMPARE(model.settingList().size(), 5);
        // None of these is among the five loaded figures, so each add really lengthens the list.
        // The row that starts at 6 uses only c10005; the rows that start at 5 or below use none.
        const QStringList spare{QStringLiteral("c10005"), QStringLiteral("c10011"), QStringLiteral("c10020")};
        for (int i = 0; model.settingList().size() < followed; ++i)
            model.addSettingList(gdmCatalogueItem(model, spare.at(i)));
        // Trims from the end, so the earliest figures stay: starting at 2 leaves c10001 and
        // c10010, starting at 1 leaves c10001 alone.
        while (model.settingList().size() > followed)
            model.subSettingList(model.settingList().last());
        // Cleared after the setup, so that anything shown later can only come from the single step
        // below.
        QNTestToast::clearAll();
        const QStringList before = gdmCodes(model.settingList());
        // c10022 is neither loaded nor a spare, so in the full list it is a true seventh figure
        // and not a repeat of one already followed.
        if (adding)
            model.addSettingList(gdmCatalogueItem(model, QStringLiteral("c10022")));
        else
            model.subSettingList(model.settingList().first());
        QCOMPARE(model.settingList().size(), after);
        if (toast.isEmpty()) {
            QVERIFY(!QNTestToast::shown());
        } else {
            // The centred text toast (the HUD's type 1), touches passing through.
            QTRY_VERIFY(QNSVP::isShowing() && QNSVP::lastMessage() == toast);
            QCOMPARE(QNSVP::currentOffsetY(), 0);
            QVERIFY(QNSVP::touchesPassThrough());
            // A refusal must leave the list as it was, order included; the size alone would not
            // notice a figure swapped for another.
            QCOMPARE(gdmCodes(model.settingList()), before);
            // A refused add must not leave the catalogue mark set. In the removal row c10022 was
            // never touched, so this holds there from the start.
            QCOMPARE(gdmCatalogueItem(model, QStringLiteral("c10022"))->isSelected, false);
        }
    }

    // c10002 is listed in two groups: following it marks both, leaving it clears both.
    void figureInTwoGroups()
    {
        ECGuideWorkBenchDMViewModel model;
        QVERIFY(load(model));
        model.subSettingList(model.settingList().at(2)); // c10002
        QVERIFY(!gdmCatalogueItem(model, QStringLiteral("c10002"), 0)->isSelected);
        QVERIFY(!gdmCatalogueItem(model, QStringLiteral("c10002"), 1)->isSelected);
        // Added through the entry of group 1 on purpose: the entry of group 0 has to become marked
        // too, although it was not the one passed in.
        model.addSettingList(gdmCatalogueItem(model, QStringLiteral("c10002"), 1));
        QVERIFY(gdmCatalogueItem(model, QStringLiteral("c10002"), 0)->isSelected);
        QVERIFY(gdmCatalogueItem(model, QStringLiteral("c10002"), 1)->isSelected);
        // A figure that is followed again goes to the end of the list and does not return to its
        // old third place.
        QCOMPARE(model.settingList().last()->code, QStringLiteral("c10002"));
    }

    // Right after the load: the loaded choice (c10004 came unmarked from the server and is
    // still one of them) with the loaded setting id. After a reorder: the new order.
    void saveSendsTheWholeChoice()
    {
        ECGuideWorkBenchDMViewModel model;
        QVERIFY(load(model));
        // toInteger() gives 0 for a JSON string, so this also requires the id to be sent as a
        // number. The same goes for the setting id below.
        QCOMPARE(gateway()->lastParam(kGdmQueryApi).value(QStringLiteral("guiderWid")).toInteger(), guideWid().toLongLong());
        QVERIFY(save(model));
        QJsonObject sent = gateway()->lastParam(kGdmUpdateApi);
        QCOMPARE(gdmSentCodes(sent), (QStringList{"c10001", "c10010", "c10002", "c10003", "c10004"}));
        QCOMPARE(sent.value(QStringLiteral("settingId")).toInteger(), 5001);
        // Takes the figure at index 4 to index 0 and shifts the others back by one: c10001,
        // c10010, c10002, c10003, c10004 becomes c10004, c10001, c10010, c10002, c10003.
        model.moveSetting(4, 0);
        QVERIFY(save(model));
        sent = gateway()->lastParam(kGdmUpdateApi);
        QCOMPARE(gdmSentCodes(sent), (QStringList{"c10004", "c10001", "c10010", "c10002", "c10003"}));
        // The sandbox answers the next load with it.
        ECGuideWorkBenchDMViewModel again;
        // A second view model has no memory of the move, so the order it shows can only have come
        // back from the sandbox.
        QVERIFY(load(again));
        QCOMPARE(gdmCodes(again.settingList()).first(), QStringLiteral("c10004"));
    }

    // Nothing is saved before a load has succeeded: "完成" stays off, and the view model refuses.
    void noSaveBeforeLoad()
    {
        // The answer arrives but carries an error code, so the load fails with the server's own
        // message, and the page is expected to show that text unchanged.
        gateway()->setFixture(kGdmQueryApi, QJsonObject{{"errcode", "50001"}, {"errmsg", "数据服务繁忙"}});
        ECGuideWorkBenchDMController *page = openPage();
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(kGdmQueryApi), 1, kGdmWaitMs);
        QVERIFY(QNTestToast::appears(QStringLiteral("数据服务繁忙")));
        QVERIFY(!page->rightBarItemBtn()->isEnabled());
        ECGuideWorkBenchDMViewModel model;
        bool refused = false;
        model.requestWorkBenchDataUpdateAddedPerformanceDictListSuccessBlock({}, [&refused](const QString &) { refused = true; });
        // Checked with no wait in between: the refusal must come during the call itself, before
        // any request goes out. The count of 0 below confirms that nothing reached the gateway.
        QVERIFY(refused);
        QCOMPARE(gateway()->count(kGdmUpdateApi), 0);
    }

    // Good answers that leave a list out: a missing list is an empty one. Without "dictList" the
    // catalogue is empty, without "settingList" nothing is followed, a group without "itemList"
    // offers no figure; the rest shows and "完成" is on. A followed figure without its code would
    // be saved as an empty code: that answer is still told.
    void sparseFigures_data()
    {
        // "groupSizes" holds the number of figures in each group, in catalogue order. A row with a
        // message expects the whole answer to be turned down; its "followed" and "groupSizes" are
        // then not compared.
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<int>("followed");
        QTest::addColumn<QList<int>>("groupSizes");
        QTest::addColumn<QString>("message");
        const QJsonArray followed{QJsonObject{{"code", "c1"}, {"name", "订单数"}, {"isSelected", true}},
                                  QJsonObject{{"code", "c2"}, {"name", "业绩"}, {"isSelected", true}}};
        const QJsonObject group{{"type", 1}, {"name", "交易"},
                                {"itemList", QJsonArray{QJsonObject{{"code", "c1"}, {"name", "订单数"}, {"isSelected", true}},
                                                        QJsonObject{{"code", "c3"}, {"name", "客单价"}}}}};
        QTest::newRow("no dictList") << QJsonObject{{"settingId", 5001}, {"settingList", followed}} << 2 << QList<int>{}
                                     << QString();
        QTest::newRow("no settingList") << QJsonObject{{"settingId", 5001}, {"dictList", QJsonArray{group}}} << 0
                                        << QList<int>{2} << QString();
        // The group without figures comes first and must keep its place as an empty group, hence
        // the sizes 0 and 2 and not just 2.
        QTest::newRow("a group without itemList")
            << QJsonObject{{"settingId", 5001}, {"settingList", followed},
                           {"dictList", QJsonArray{QJsonObject{{"type", 2}, {"name", "客户"}}, group}}}
            << 2 << QList<int>{0, 2} << QString();
        // One unreadable followed figure spoils the whole answer, although the setting id and the
        // group are in order. Keeping the readable part would let "完成" save a choice the guide
        // never made.
        QTest::newRow("a followed figure without its code")
            << QJsonObject{{"settingId", 5001}, {"settingList", QJsonArray{QJsonObject{{"name", "订单数"}}}},
                           {"dictList", QJsonArray{group}}}
            << 0 << QList<int>{} << QStringLiteral("业绩数据有误，请稍后重试");
        // Both lists are good here, yet nothing is taken over: the save has to send back the
        // loaded setting id, so an answer without it cannot be used.
        QTest::newRow("no settingId") << QJsonObject{{"settingList", followed}, {"dictList", QJsonArray{group}}} << 0
                                      << QList<int>{} << QStringLiteral("业绩数据有误，请稍后重试");
    }
    void sparseFigures()
    {
        QFETCH(QJsonObject, data);
        QFETCH(int, followed);
        QFETCH(QList<int>, groupSizes);
        QFETCH(QString, message);
        gateway()->setFixture(kGdmQueryApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        ECGuideWorkBenchDMController *page = openPage();
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(kGdmQueryApi), 1, kGdmWaitMs);
        // The toast is the sign that the answer has been handled. Only after it does a disabled
        // button mean "turned down" and not "still loading".
        if (!message.isEmpty()) {
            QVERIFY(QNTestToast::consume(message));
            QVERIFY(!page->rightBarItemBtn()->isEnabled());
            QVERIFY(page->viewModel()->settingList().isEmpty());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(page->rightBarItemBtn()->isEnabled(), kGdmWaitMs);
        QCOMPARE(page->viewModel()->settingList().size(), followed);
        // The tiles are waited for on their own, because the model and the button can be ready
        // before the grid has been filled.
        QTRY_COMPARE_WITH_TIMEOUT(page->usersFocusDataView()->contentViewController()->tiles().size(), followed, kGdmWaitMs);
        // Collected group by group, so the comparison covers the number of groups as well as the
        // size of each.
        QList<int> sizes;
        for (const ECGuideWorkBenchDMGroup &held : page->viewModel()->dictList())
            sizes << int(held.itemList.size());
        QCOMPARE(sizes, groupSizes);
        QVERIFY(!QNTestToast::shown());
    }

    // Figures the page cannot read are told, and "完成" stays off: nothing is saved over the
    // guide's real choice. A good answer with a group that has no figures is read.
    void unreadableFiguresAreTold_data()
    {
        // Adds one row for each kind of bad answer, all expecting the same message. The extra row
        // below uses kind -1, which is no index into that list and marks the good answer.
        QNTestBadAnswers::addRows(QStringLiteral("业绩数据有误，请稍后重试"));
        QTest::newRow("good, a group without itemList") << -1 << QString();
    }
    void unreadableFiguresAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        if (kind < 0)
            gateway()->setFixture(
                kGdmQueryApi,
                QJsonObject{{"errcode", "0"},
                            {"data", QJsonObject{{"settingId", 5001},
                                                 {"settingList", QJsonArray{QJsonObject{{"code", "c1"}, {"name", "订单数"}}}},
                                                 {"dictList", QJsonArray{QJsonObject{{"type", 2}, {"name", "客户"}}}}}}});
        else
            gateway()->setBehaviour(kGdmQueryApi, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        // The page is opened only after the answer or the fault is in place, since opening it is
        // what sends the query.
        ECGuideWorkBenchDMController *page = openPage();
        if (message.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(page->rightBarItemBtn()->isEnabled(), kGdmWaitMs);
            QCOMPARE(page->viewModel()->settingList().size(), 1);
            QCOMPARE(page->viewModel()->dictList().size(), 1);
            QVERIFY(!QNTestToast::shown());
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        gateway()->clearBehaviours();
        QVERIFY(!page->rightBarItemBtn()->isEnabled());
        // Both lists stay empty after a bad answer: nothing half read may remain in the model,
        // where a later save could pick it up.
        QVERIFY(page->viewModel()->settingList().isEmpty());
        QVERIFY(page->viewModel()->dictList().isEmpty());
        bool refused = false;
        page->viewModel()->requestWorkBenchDataUpdateAddedPerformanceDictListSuccessBlock(
            {}, [&refused](const QString &) { refused = true; });
        QVERIFY(refused);
        QCOMPARE(gateway()->count(kGdmUpdateApi), 0);
    }

    // The sandbox takes only the signed-in guide's own figures.
    void sandboxRefusesAnotherGuide()
    {
        SandboxGuideFigures &figures = gateway()->service<SandboxGuideFigures>();
        // Asks the sandbox service directly, without a page or the network. The last argument is
        // the signed-in guide, 20002, while the parameters name guide 20001, and that mismatch
        // alone is what gets refused.
        const QJsonObject refused = figures.answerFor(
            kGdmUpdateApi, QJsonObject{{"param", QJsonObject{{"guiderWid", "20001"}, {"settingId", 5001},
                                                             {"dataCodeList", QJsonArray{QJsonObject{{"code", "c10001"}}}}}}},
            QStringLiteral("20002"));
        QCOMPARE(refused.value("errcode").toString(), QStringLiteral("40301"));
        // The guide is now the right one, so the first check passes. The list holds only two
        // entries, well under the limit of 6, but names c10001 twice, and that gets the other
        // error code.
        const QJsonObject tooMany = figures.answerFor(
            kGdmUpdateApi, QJsonObject{{"param", QJsonObject{{"guiderWid", "20002"}, {"settingId", 5001},
                                                             {"dataCodeList", QJsonArray{QJsonObject{{"code", "c10001"}}, QJsonObject{{"code", "c10001"}}}}}}},
            QStringLiteral("20002"));
        QCOMPARE(tooMany.value("errcode").toString(), QStringLiteral("40002"));
        // Neither refused call may have changed the stored choice, which still has its five
        // figures.
        QCOMPARE(figures.followedCodes(QStringLiteral("20002")).size(), 5);
    }

    void descriptionText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("visible");
        // What stands in for each "<b>" in the display text; the closing part stands in for each
        // "</b>". The bold tag stays inside the font tag, so the pair nests correctly.
        const QString open = QStringLiteral("<font face=\"HelveticaNeue-CondensedBold\" color=\"#61616a\"><b>");
        const QString close = QStringLiteral("</b></font>");
        QTest::newRow("no emphasis") << "订单数：已支付的订单" << "订单数：已支付的订单" << "订单数：已支付的订单";
        QTest::newRow("two emphasised parts") << "<b>业绩</b>与<b>提成</b>"
                                              << open + "业绩" + close + "与" + open + "提成" + close << "业绩与提成";
        // Other tags reach the label as they are; its rules keep italic and show the rest as text.
        QTest::newRow("other tags reach the label") << "<i>不含</i><script>x</script>"
                                                    << "<i>不含</i><script>x</script>" << "不含<script>x</script>";
        // The marks are replaced one by one and not as pairs: an opening mark without its closing
        // one is still replaced and nothing is added at the end. The visible text is the same
        // either way.
        QTest::newRow("every mark is replaced") << "<b>业绩" << open + "业绩" << "业绩";
    }
    void descriptionText()
    {
        QFETCH(QString, value);
        QFETCH(QString, display);
        QFETCH(QString, visible);
        QCOMPARE(ECGuideDataDescText::displayText(value), display);
        // Runs the display text through the label's own rules, so this compares what a reader sees
        // and not the markup.
        QCOMPARE(QNMarkup::plainText(ECGuideDataDescText::displayText(value), ECGuideDataDescText::rules()), visible);
        // The text used for measuring leaves the colour out in every row, since colour has no
        // effect on the size.
        QVERIFY(!ECGuideDataDescText::measuringText(value).contains(QStringLiteral("color")));
    }

    // As a user: remove a figure, drag the last to the front, add one (the block grows), "完成".
    void pageRemoveReorderDone()
    {
        ECGuideWorkBenchDMController *page = openPage();
        QTRY_VERIFY_WITH_TIMEOUT(page->rightBarItemBtn()->isEnabled(), kGdmWaitMs);
        ECGuideUserFocusDataView *block = page->usersFocusDataView();
        // The "完成" pill stands 16 in from the window's right edge, not against it.
        QPushButton *done = page->rightBarItemBtn();
        // Maps the button's right edge into the window and subtracts it from the window's width,
        // so the margin is measured on screen, whatever parents the button sits in.
        QCOMPARE(done->window()->width() - done->mapTo(done->window(), QPoint(done->width(), 0)).x(), 16);
        QCOMPARE(done->size(), QSize(50, 28));
        QCOMPARE(block->titleLabel()->text(), QStringLiteral("2026年12月"));
        // The block is 170 high with four or five figures and 115 with three; blockGrowsAndShrinks
        // crosses that step.
        QCOMPARE(block->height(), 170);
        QTRY_COMPARE_WITH_TIMEOUT(block->contentViewController()->tiles().size(), 5, kGdmWaitMs);
        // Remove the second (提成) with its close mark.
        QN_TAP(block->contentViewController()->tiles().at(1)->actionBtn());
        QTRY_COMPARE_WITH_TIMEOUT(page->viewModel()->settingList().size(), 4, kGdmWaitMs);
        QCOMPARE(gdmCodes(page->viewModel()->settingList()), (QStringList{"c10001", "c10002", "c10003", "c10004"}));
        // The grid is waited for after the model: the steps below pick tiles by index and need the
        // four that remain, not the five from before.
        QTRY_COMPARE_WITH_TIMEOUT(block->contentViewController()->tiles().size(), 4, kGdmWaitMs);
        // A followed figure's catalogue mark ignores taps; a free one's adds it.
        ECGuideDataMangerCell *followedInCatalogue = nullptr;
        ECGuideDataMangerCell *free = nullptr;
        // A code may be listed in more than one group, so the search for c10001 keeps the first
        // tile it meets. c10010 was removed just above and is therefore free again.
        for (ECGuideDataMangerCell *tile : page->usersAllDataChildController()->tiles()) {
            if (tile->infoModel()->code == QLatin1String("c10001") && !followedInCatalogue)
                followedInCatalogue = tile;
            if (tile->infoModel()->code == QLatin1String("c10010"))
                free = tile;
        }
        QVERIFY(followedInCatalogue && free);
        // A followed figure is dimmed in the catalogue, which is the visible sign that its mark
        // will not react.
        QCOMPARE(followedInCatalogue->titleOpacity(), 0.4);
        QN_TAP(followedInCatalogue->actionBtn());
        QCOMPARE(page->viewModel()->settingList().size(), 4);
        QVERIFY(!QNTestToast::shown());
        // Drag: the last tile, held, onto the first one's place.
        ECGuideUserFocusDataChildController *grid = block->contentViewController();
        // Index 3 is the last of the four remaining tiles, c10004.
        ECGuideDataMangerCell *last = grid->tiles().at(3);
        QN_REACHABLE(last);
        // The press is held until the grid reports a drag, because a drag starts from a hold. A
        // move sent earlier would not count as one.
        QTest::mousePress(last, Qt::LeftButton, Qt::NoModifier, last->rect().center());
        QTRY_VERIFY_WITH_TIMEOUT(grid->isDragging(), kGdmWaitMs);
        // Tile positions are in the grid's coordinates, but the mouse events go to the held tile,
        // so the target is converted into that tile's own coordinates.
        const QPoint onto = last->mapFromParent(grid->tiles().at(0)->geometry().center());
        // Built by hand so that it carries the left button as still held down, and sent straight
        // to the held tile, which handles it before the next line runs.
        QMouseEvent move(QEvent::MouseMove, QPointF(onto), last->mapToGlobal(QPointF(onto)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(last, &move);
        // The target is worked out again: the conversion depends on where the held tile is, and
        // the move may have shifted it and its neighbours.
        QTest::mouseRelease(last, Qt::LeftButton, Qt::NoModifier, last->mapFromParent(grid->tiles().at(0)->geometry().center()));
        QCOMPARE(gdmCodes(page->viewModel()->settingList()).first(), QStringLiteral("c10004"));
        QN_TAP(page->rightBarItemBtn());
        QTRY_COMPARE_WITH_TIMEOUT(m_stage.navigation()->viewControllers().size(), 1, kGdmWaitMs);
        // One save carries both edits: c10010 is gone and c10004 leads, with the other three in
        // their old order.
        QCOMPARE(gdmSentCodes(gateway()->lastParam(kGdmUpdateApi)), (QStringList{"c10004", "c10001", "c10002", "c10003"}));
    }

    // "完成" with its answer lost (held past the time-out, cut short, the connection reset): the
    // figures are read again, the guide's choice is found saved once, the page goes back as after
    // a save and only "网络异常，已刷新最新状态" is told.
    void lostAnswerOfTheSave_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void lostAnswerOfTheSave()
    {
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(*gateway(), 0);
        // The end of this test reads the history of messages, so anything left over from earlier
        // has to go first.
        QNTestToast::clearAll();
        ECGuideWorkBenchDMController *page = openPage();
        QTRY_VERIFY_WITH_TIMEOUT(page->rightBarItemBtn()->isEnabled(), kGdmWaitMs);
        ECGuideUserFocusDataView *block = page->usersFocusDataView();
        QTRY_COMPARE_WITH_TIMEOUT(block->contentViewController()->tiles().size(), 5, kGdmWaitMs);
        // The removal makes the choice differ from what the sandbox holds. Without it, reading the
        // figures again would match even if the save had never arrived.
        QN_TAP(block->contentViewController()->tiles().at(1)->actionBtn());
        QTRY_COMPARE_WITH_TIMEOUT(page->viewModel()->settingList().size(), 4, kGdmWaitMs);
        // Set only now, so the opening load and the removal run undisturbed and just the save
        // loses its answer.
        gateway()->setBehaviour(kGdmUpdateApi, ECTestLostAnswer::behaviour(kind));
        QN_TAP(page->rightBarItemBtn());
        QVERIFY(ECTestLostAnswer::loseAnswer(*gateway(), kGdmUpdateApi, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_COMPARE_WITH_TIMEOUT(m_stage.navigation()->viewControllers().size(), 1, kGdmWaitMs);
        // Exactly one save was sent: the page settled the matter by reading the figures again and
        // not by sending the save a second time.
        QCOMPARE(gateway()->count(kGdmUpdateApi), 1);
        ECGuideWorkBenchDMViewModel again;
        QVERIFY(load(again));
        QCOMPARE(gdmCodes(again.settingList()), (QStringList{"c10001", "c10002", "c10003", "c10004"}));
        // Messages can come through two presenters, so both histories are joined. Once the
        // expected text is taken out nothing may remain, which rules out an extra error or success
        // message.
        QStringList told = QNSVP::recentMessages() + PZToastPresenter::recentMessages();
        told.removeAll(QStringLiteral("网络异常，已刷新最新状态"));
        QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char('|'))));
    }

    // A lost answer whose re-read fails too: the failure is told and the page stays; "完成" again
    // sends the same save under the same request id, and the guide's choice is saved once.
    void secondTapAfterALostAnswerIsTheSameSave()
    {
        ECTestLostAnswer::Scope lostAnswers(*gateway(), 0);
        QNTestToast::clearAll();
        ECGuideWorkBenchDMController *page = openPage();
        QTRY_VERIFY_WITH_TIMEOUT(page->rightBarItemBtn()->isEnabled(), kGdmWaitMs);
        ECGuideUserFocusDataView *block = page->usersFocusDataView();
        QTRY_COMPARE_WITH_TIMEOUT(block->contentViewController()->tiles().size(), 5, kGdmWaitMs);
        QN_TAP(block->contentViewController()->tiles().at(1)->actionBtn());
        QTRY_COMPARE_WITH_TIMEOUT(page->viewModel()->settingList().size(), 4, kGdmWaitMs);
        gateway()->setBehaviour(kGdmUpdateApi, ECTestLostAnswer::behaviour(QStringLiteral("truncated body")));
        // Makes one query fail, namely the re-read that follows the lost save. It is set after the
        // opening load, and with times at 1 it is used up before the final load at the end of the
        // test.
        SandboxGateway::Behaviour readDown;
        readDown.httpStatus = 502;
        readDown.malformedBody = true;
        readDown.times = 1;
        gateway()->setBehaviour(kGdmQueryApi, readDown);
        QN_TAP(page->rightBarItemBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("服务出错，请稍后重试")));
        // The text that claims a refreshed state must not appear, because this time the figures
        // could not be read again.
        QVERIFY(!QNTestToast::shown(QStringLiteral("网络异常，已刷新最新状态")));
        QCOMPARE(m_stage.navigation()->topViewController(), page);
        QTRY_VERIFY_WITH_TIMEOUT(page->rightBarItemBtn()->isEnabled(), kGdmWaitMs);

        QN_TAP(page->rightBarItemBtn());
        QTRY_COMPARE_WITH_TIMEOUT(m_stage.navigation()->viewControllers().size(), 1, kGdmWaitMs);
        QStringList ids = QNTestRequests::requestIds(*gateway(), kGdmUpdateApi);
        QCOMPARE(ids.size(), 2);
        // Two empty ids would be equal as well, so the first one must be shown to hold something
        // before the comparison below means anything.
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
        ECGuideWorkBenchDMViewModel again;
        QVERIFY(load(again));
        QCOMPARE(gdmCodes(again.settingList()), (QStringList{"c10001", "c10002", "c10003", "c10004"}));
    }

    void blockGrowsAndShrinks()
    {
        ECGuideWorkBenchDMController *page = openPage();
        QTRY_VERIFY_WITH_TIMEOUT(page->rightBarItemBtn()->isEnabled(), kGdmWaitMs);
        ECGuideUserFocusDataView *block = page->usersFocusDataView();
        // Two passes, from five figures to four and then three. Each pass waits for the model to
        // shrink by one, so that one tap can never be counted twice.
        while (page->viewModel()->settingList().size() > 3) {
            const int before = int(page->viewModel()->settingList().size());
            QN_TAP(block->contentViewController()->tiles().last()->actionBtn());
            QTRY_COMPARE_WITH_TIMEOUT(int(page->viewModel()->settingList().size()), before - 1, kGdmWaitMs);
        }
        QCOMPARE(block->height(), 115);
        // The catalogue starts where the block ends, so its top must always equal the block's
        // height: 115 here and 170 after the add.
        QCOMPARE(page->usersAllDataChildController()->y(), 115);
        ECGuideDataMangerCell *free = nullptr;
        for (ECGuideDataMangerCell *tile : page->usersAllDataChildController()->tiles()) {
            if (!tile->infoModel()->isSelected) {
                free = tile;
                break;
            }
        }
        QVERIFY(free);
        // The fourth figure is what makes the block grow, and the catalogue below it has to move
        // down by the same 55.
        QN_TAP(free->actionBtn());
        QTRY_COMPARE_WITH_TIMEOUT(block->height(), 170, kGdmWaitMs);
        QCOMPARE(page->usersAllDataChildController()->y(), 170);
    }

    // "数据说明": the groups as cards with their paragraphs; the close button closes; it opens again.
    void descriptionSheet()
    {
        ECGuideWorkBenchDMController *page = openPage();
        QTRY_VERIFY_WITH_TIMEOUT(page->rightBarItemBtn()->isEnabled(), kGdmWaitMs);
        ECGuideUserFocusDataView *block = page->usersFocusDataView();
        QN_TAP(block->descButton());
        ECGuideWB_DataDescViewController *sheet = block->descViewController();
        QN_SETTLE(sheet->closeBtn());
        const int w = int(QNScreen::mainScreenWidth());
        const int h = int(QNScreen::mainScreenHeight());
        // The height is worked out in whole numbers, dividing first. A screen 812 high gives 81 *
        // 7 = 567 and a top at 245, not the 568 that seven tenths would give. Reordering the
        // arithmetic would break the match.
        QCOMPARE(sheet->contentView()->geometry(), QRect(0, h - h / 10 * 7, w, h / 10 * 7));
        QCOMPARE(sheet->titleLabel()->text(), QStringLiteral("数据说明"));
        QCOMPARE(sheet->titleLabel()->geometry(), QRect(15, 14, w / 2, 22));
        QCOMPARE(sheet->closeBtn()->geometry(), QRect(w - 30, 15, 20, 20));
        QNTableView *table = sheet->tableView();
        QCOMPARE(table->style(), QNTableView::Style::Grouped);
        QCOMPARE(table->geometry(), QRect(0, 50, w, h / 10 * 7 - 50));
        // One section a group, one row a paragraph; a header of 60 and a footer of 15 each.
        QCOMPARE(sheet->numberOfSectionsInTableView(table), 3);
        QCOMPARE(sheet->tableViewNumberOfRowsInSection(table, 0), 3);
        // The third group has no paragraphs but still counts as a section, so it shows as a card
        // with a header and no rows.
        QCOMPARE(sheet->tableViewNumberOfRowsInSection(table, 2), 0);
        QCOMPARE(sheet->tableViewHeightForHeaderInSection(table, 0), 60.0);
        QCOMPARE(sheet->tableViewHeightForFooterInSection(table, 0), 15.0);
        auto *header = qobject_cast<ECGuideDataDescSectionHeaderView *>(table->headerViewForSection(0));
        QVERIFY(header);
        QCOMPARE(header->titleLabel()->text(), QStringLiteral("业绩数据"));
        // The header's 60 are a gap of 10 above the card and 50 of card, which separates one group
        // from the next.
        QCOMPARE(header->contentView()->geometry(), QRect(15, 10, w - 30, 50));
        QCOMPARE(header->titleLabel()->geometry(), QRect(15, 20, w / 2, 15));
        QVERIFY(!header->contentView()->mask().contains(QPoint(0, 0)));          // a rounded top corner
        QVERIFY(header->contentView()->mask().contains(QPoint(0, 49)));          // a square bottom one
        auto *footer = qobject_cast<ECGuideDataDescSectionFooterView *>(table->footerViewForSection(0));
        QVERIFY(footer);
        QCOMPARE(footer->contentView()->geometry(), QRect(15, 0, w - 30, 15));
        // The mirror image of the header: the bottom corner is cut and the top one is square, so
        // header, rows and footer join into one rounded card.
        QVERIFY(!footer->contentView()->mask().contains(QPoint(0, 14)));
        QVERIFY(footer->contentView()->mask().contains(QPoint(0, 0)));
        // A paragraph: the label 30 in from both edges, line spacing 10, its band 15 in; the row
        // is the measured height plus 10.
        auto *cell = qobject_cast<ECGuideDataDescTableViewCell *>(table->cellForRowAtIndexPath({0, 0}));
        QVERIFY(cell);
        QCOMPARE(cell->richTextLabel()->lineSpacing(), 10.0);
        QCOMPARE(cell->richTextLabel()->mapTo(cell, QPoint(0, 0)).x(), 30);
        QCOMPARE(cell->richTextLabel()->width(), w - 60);
        QCOMPARE(cell->bgView()->geometry().left(), 15);
        QCOMPARE(cell->bgView()->width(), w - 30);
        // The band fills the whole height of the row, so the bands of neighbouring rows meet
        // without a gap.
        QCOMPARE(cell->height(), cell->bgView()->height());
        QVERIFY(cell->richTextLabel()->shownText().startsWith(QStringLiteral("业绩(元)：统计周期内")));
        // The server's italic shows styled, not as its source.
        auto *rich = qobject_cast<ECGuideDataDescTableViewCell *>(table->cellForRowAtIndexPath({1, 0}));
        QVERIFY(rich);
        QCOMPARE(rich->richTextLabel()->shownText(), QStringLiteral("提成(元)：按提成方案计算的已结算提成，不含待结算部分。"));
        QVERIFY(rich->richTextLabel()->shownMarkup().contains(QStringLiteral("<i>")));
        // Line spacing 10 below each line: a paragraph of two lines is taller by the spacing.
        const QString longText = QString(80, QChar(0x5b57));
        // With t as one line including its spacing, a row of one line is t + 10 and a row of two
        // lines is 2t + 10, which equals 2 * (t + 10) - 10. The 80 characters wrap to at least two
        // lines, so their row must reach that.
        QVERIFY(ECGuideWB_DataDescViewController::rowHeightFor(longText)
                >= 2 * ECGuideWB_DataDescViewController::rowHeightFor(QStringLiteral("字")) - 10);
        QN_TAP(sheet->closeBtn());
        QTRY_VERIFY_WITH_TIMEOUT(!sheet->isPresented() && !sheet->isClosing() && !sheet->isVisible(), kGdmWaitMs);
        // Closed: the backdrop went at once and the sheet slid down by its own height.
        QCOMPARE(sheet->maskColor().alpha(), 0);
        QCOMPARE(sheet->sheetShift(), double(h / 10 * 7));
        QN_TAP(block->descButton());
        QN_SETTLE(sheet->closeBtn());
        QCOMPARE(sheet->sheetShift(), 0.0);
        QCOMPARE(sheet->contentView()->y(), h - h / 10 * 7);
        // Showing the sheet again must neither lose the groups nor add them a second time.
        QCOMPARE(sheet->numberOfSectionsInTableView(table), 3);
        QN_TAP(sheet->closeBtn());
        QTRY_VERIFY_WITH_TIMEOUT(!sheet->isPresented() && !sheet->isClosing() && !sheet->isVisible(), kGdmWaitMs);
    }

    // The slides take their time: 0.25 s up on a later showing and down on closing.
    void descriptionSheetSlides()
    {
        // Real time from here on: with instant animations the sheet would jump and no position in
        // between could be seen.
        PZAnimationClock::setInstant(false);
        ECGuideWorkBenchDMController *page = openPage();
        QTRY_VERIFY_WITH_TIMEOUT(page->rightBarItemBtn()->isEnabled(), kGdmWaitMs);
        ECGuideUserFocusDataView *block = page->usersFocusDataView();
        QN_TAP(block->descButton());
        ECGuideWB_DataDescViewController *sheet = block->descViewController();
        QCOMPARE(sheet->sheetShift(), 0.0); // the first showing only fades in
        // The sheet counts as ready only when it is presented and its close button can be reached;
        // the reason string is empty when nothing stands in the way of a tap.
        QTRY_VERIFY_WITH_TIMEOUT(sheet->isPresented() && QNUserInput::whyUnreachable(sheet->closeBtn()).isEmpty(), kGdmWaitMs);
        const double sheetH = int(QNScreen::mainScreenHeight()) / 10 * 7;
        // The shifts seen on the way: some lie between the two ends.
        QList<double> seen;
        // Polls until the sheet stands exactly at the wanted end and notes the shift at each poll.
        // The notes of the slide before are dropped first, so each slide is judged on its own.
        const auto slidTo = [&](double end) {
            seen.clear();
            return QTest::qWaitFor([&] {
                seen << sheet->sheetShift();
                return sheet->sheetShift() == end;
            }, kGdmWaitMs);
        };
        // Both ends are left out on purpose: a sheet that jumped from one end to the other would
        // leave only 0 and the full height behind and fail here.
        const auto between = [&seen, sheetH] {
            return std::any_of(seen.cbegin(), seen.cend(), [sheetH](double v) { return v > 0 && v < sheetH; });
        };
        QN_TAP(sheet->closeBtn());
        QVERIFY(slidTo(sheetH));
        QVERIFY(between());
        // Reaching the lower end is not yet the end of closing, so the state is waited for before
        // the button is tapped again.
        QTRY_VERIFY_WITH_TIMEOUT(!sheet->isPresented() && !sheet->isClosing(), kGdmWaitMs);
        // From the second showing on the sheet slides up, starting at its full height and ending
        // at 0, unlike the first one, which only fades in.
        QN_TAP(block->descButton());
        QVERIFY(slidTo(0));
        QVERIFY(between());
        // The clock setting is shared by the whole run, so it is put back to instant here, before
        // the last closing.
        PZAnimationClock::setInstant(true);
        QN_SETTLE(sheet->closeBtn());
        QN_TAP(sheet->closeBtn());
        QTRY_VERIFY_WITH_TIMEOUT(!sheet->isPresented() && !sheet->isClosing(), kGdmWaitMs);
    }
};

QN_TEST_MAIN(tst_ECGuideDataManage)
#include "tst_ECGuideDataManage.moc"
