// The shopping guide's header card: the figures it derives from the guide's answer (optional
// figures by the merchant's setting, the completion rate and its ring, the subtitle), loading
// from the sandbox gateway with failures and stale answers, the masked commission shown and
// hidden by taps, and the data pages a tapped figure opens.

#include "QNTestMain.h"
#include "CTMediator.h"
#include "ECCurrencySetting.h"
#include "ECGlobalVariable.h"
#include "ECLoopProgressView.h"
#include "ECWorkBenchShoppingGuideHeaderController.h"
#include "ECWorkBenchShoppingGuideHeaderViewModel.h"
#include "ECWorkbenchShopGuideHeaderView.h"
#include "PZAnimationClock.h"
#include "QNBaseWorkbenchViewModel.h"
#include "QNGlobalVariable.h"
#include "QNNetworkGlobal.h"
#include "QNClassRegistry.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTransfers.h"
#include "VAVIrezorirModule.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The gateway's request counts, last parameters, fixtures and held answers are all looked up by
// this path, so it must equal the one the header requests.
const QString kShopGuideRoute = QStringLiteral("/zodud/ec/guideCommon/getHomePageGuideInfo");
constexpr int kShopGuideWaitMs = QNTestRunner::kPatienceMs;

// Wraps the figures in a success envelope. Failure cases build their own envelope instead, since
// they vary the errcode, the success flag or the type of data.
QJsonObject shopGuideAnswer(const QJsonObject &data)
{
    return QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}
} // namespace

// One instance serves all tests, so the lists below are shared: handlers and callbacks append to
// them, and init() empties them before every test and every data row. A test can therefore compare
// a whole list rather than look for its own entry in it.
class tst_ECWorkBenchShoppingGuideHeader : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QStringList m_toasts;
    QList<std::pair<QString, QVariantMap>> m_calls;
    // Doubles as the signal that a load has ended, because the header reports a subtitle after a
    // failed load as well as after a good one.
    QStringList m_subTitles;

    // A header on screen as the workbench embeds it, its subtitles collected.
    ECWorkBenchShoppingGuideHeaderController *showHeader()
    {
        auto *header = new ECWorkBenchShoppingGuideHeaderController;
        // Set before the push, so that a subtitle reported while the page comes up would be
        // collected too.
        header->setShowSubTitleBlock([this](const QString &subTitle) { m_subTitles << subTitle; });
        m_stage.push(header);
        return header;
    }

    // Starts a load and waits until one more subtitle has come in. True means that the load was
    // reported, not that it succeeded: a server error reports "-" and still returns true, so
    // callers have to check the figures themselves. False means that nothing came within the
    // patience time.
    bool loadAndWait(ECWorkBenchShoppingGuideHeaderController *header)
    {
        // Taken before the load starts, so that a subtitle reported from inside doingLoadMessage()
        // still counts as new.
        const int before = int(m_subTitles.size());
        header->doingLoadMessage();
        return QNTestRunner::waitFor([&] { return m_subTitles.size() > before; }, kShopGuideWaitMs);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Has to come before registerBusiness(), which dereferences the gateway of the started
        // stage. A failed QVERIFY returns from this function at once, so the later steps don't run
        // without it.
        QVERIFY(m_stage.start(m_dir));
        // The tests read the labels, the ring and the marks straight after an update, with no wait
        // for an animation to end.
        PZAnimationClock::setInstant(true);
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNNetworkGlobal::sharedInstance().setPid(QStringLiteral("3005"), QString(), QStringLiteral("测试电商商家"),
                                                 QString(), QStringLiteral("5005"));
        // This handler and the observer below capture this and are installed outside the object,
        // so cleanupTestCase() has to take them out again.
        QNBaseWorkbenchViewModel::setToastHandler([this](const QString &message) { m_toasts << message; });
        CTMediator::sharedInstance()->setCallObserver(
            [this](const QString &target, const QString &action, const QVariantMap &params, bool) {
                // Stored as "target/action", the form the figureTapOpens() rows expect, for
                // example "VAVIrezorir_Data/PerformanceController".
                m_calls.append({target + QLatin1Char('/') + action, params});
            });
    }

    void cleanupTestCase()
    {
        // Replaced by empty functions before the stage is finished, so that nothing reported
        // during the shutdown reaches the lists of this object.
        CTMediator::sharedInstance()->setCallObserver({});
        QNBaseWorkbenchViewModel::setToastHandler({});
        m_stage.finish();
    }

    void init()
    {
        // Reset first and clear afterwards: whatever the reset itself causes to be reported is
        // then wiped with the rest.
        QVERIFY(m_stage.reset());
        m_toasts.clear();
        m_calls.clear();
        m_subTitles.clear();
        // A guide in the store scene: the e-commerce requests carry the store.
        ECGlobalVariable::sharedECGlobalVariable().setSceneType(2);
        // Store 7002 is the one with full figures. Tests that switch to 7005, whose answer leaves
        // texts out, rely on this line to bring 7002 back for the next test.
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(QStringLiteral("7002"));
    }

    // Which optional figures stand in the row, by the merchant's setting.
    void optionalFigures_data()
    {
        QTest::addColumn<qint64>("setting");
        QTest::addColumn<bool>("commission");
        QTest::addColumn<bool>("rate");
        QTest::newRow("0 both") << qint64(0) << true << true;
        QTest::newRow("1 commission") << qint64(1) << true << false;
        QTest::newRow("2 completion rate") << qint64(2) << false << true;
        QTest::newRow("3 neither") << qint64(3) << false << false;
        // A value outside 0 to 3 hides both figures, as 3 does; it doesn't fall back to showing
        // them.
        QTest::newRow("-1 neither") << qint64(-1) << false << false;
    }
    void optionalFigures()
    {
        QFETCH(qint64, setting);
        QFETCH(bool, commission);
        QFETCH(bool, rate);
        auto *header = showHeader();
        ECWorkbenchShopGuideModel model;
        model.shopGuideSetting = setting;
        model.salesPerformanceAmount = QStringLiteral("100.00");
        ECWorkbenchShopGuideHeaderView *card = header->guideView();
        card->setUpWithModel(model);
        QCOMPARE(card->equalLeftConActive(), commission);
        QCOMPARE(card->equalRightConActive(), rate);
        QCOMPARE(card->deductButton()->isVisible(), commission);
        QCOMPARE(card->showImageView()->isVisible(), commission);
        QCOMPARE(card->completeRateButton()->isVisible(), rate);
        // Performance and rank are not optional, so they must stay tappable in every row, also
        // when both of their optional neighbours are gone.
        QN_REACHABLE(card->salesPerformanceButton());
        QN_REACHABLE(card->rankButton());
        // Figures still in the row are side by side, none covering another.
        if (commission)
            QVERIFY(card->salesPerformanceButton()->geometry().right() < card->deductButton()->x());
        if (rate)
            QVERIFY(card->salesPerformanceButton()->geometry().right() < card->completeRateButton()->x());

        // Once hidden a figure stays hidden for that record.
        QCOMPARE(model.isHiddenDeduct(), !commission);
        QCOMPARE(model.isHiddenRate(), !rate);
        // On a fresh record 0 would show both figures, as the first row proves. Here the answers
        // were already given above, so with setting 3 both stay hidden, and with setting 1 the
        // rate stays hidden although 0 would allow it.
        model.shopGuideSetting = 0;
        QCOMPARE(model.isHiddenDeduct(), !commission);
        QCOMPARE(model.isHiddenRate(), !rate);
    }

    // The completion rate as text, on the ring and by the completion mark.
    void completionRate_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("ring");
        QTest::addColumn<bool>("mark");
        // -100 stands for a missing target: the text is "-%" rather than "-100%", and the ring
        // stays at 0 rather than going negative.
        QTest::newRow("no target") << -100.0 << "-%" << 0.0 << false;
        QTest::newRow("zero") << 0.0 << "0%" << 0.0 << false;
        // Rounding applies to the text alone; the ring gets the exact share, 85.6 / 100 = 0.856.
        QTest::newRow("rounded up") << 85.6 << "86%" << 0.856 << false;
        // The mark follows the rate itself and not the rounded text: 99.6 already reads "100%",
        // yet the mark stays away until the rate reaches 100.
        QTest::newRow("just short") << 99.6 << "100%" << 0.996 << false;
        QTest::newRow("reached") << 100.0 << "100%" << 1.0 << true;
        // The ring is capped at a full turn while the text goes on counting: 150 gives "150%" and
        // 1.0.
        QTest::newRow("over") << 150.0 << "150%" << 1.0 << true;
        // 12.5 is exact in binary, so this is a true tie: rounding half up would give "13%", half
        // to even gives "12%".
        QTest::newRow("half-way tie rounds to even") << 12.5 << "12%" << 0.125 << false;
    }
    void completionRate()
    {
        QFETCH(double, percent);
        QFETCH(QString, text);
        QFETCH(double, ring);
        QFETCH(bool, mark);
        auto *header = showHeader();
        ECWorkbenchShopGuideModel model;
        model.sellingCompleteRate = percent;
        ECWorkbenchShopGuideHeaderView *card = header->guideView();
        card->setUpWithModel(model);
        QCOMPARE(card->completeRateLabel()->text(), text);
        // QCOMPARE on doubles allows a tiny relative difference, so the division by 100 needn't
        // hit 0.856 to the last bit.
        QCOMPARE(card->progressView()->persentage(), ring);
        QCOMPARE(card->completeImageView()->isVisible(), mark);
        QCOMPARE(card->progressView()->size(), card->rateView()->size());
        QCOMPARE(card->progressView()->lineWidth(), 5.0);
        QCOMPARE(card->progressView()->lineColor(), QColor(QStringLiteral("#3AFFB3")));
        QCOMPARE(card->progressView()->backLineColor(), QColor(QStringLiteral("#3D96FF")));
        // True at every rate, also where the mark is hidden: it lets the ring show a completion
        // mark, and the rate decides whether the mark appears.
        QVERIFY(card->progressView()->showCompleteImage());
        // The text is made once for a record: a later change of the rate keeps it.
        QCOMPARE(model.rateStr(), text);
        // A text built anew would read "42%" here.
        model.sellingCompleteRate = 42;
        QCOMPARE(model.rateStr(), text);
    }

    void subTitle_data()
    {
        QTest::addColumn<qint64>("year");
        QTest::addColumn<QString>("cycle");
        QTest::addColumn<QString>("expected");
        QTest::newRow("year and period") << qint64(2024) << "Q1" << "2024 Q1";
        QTest::newRow("month") << qint64(2025) << "12月" << "2025 12月";
        // Without a period name the separating space goes too: "2024", not "2024 ".
        QTest::newRow("no period name") << qint64(2024) << "" << "2024";
    }
    void subTitle()
    {
        QFETCH(qint64, year);
        QFETCH(QString, cycle);
        QFETCH(QString, expected);
        ECWorkbenchShopGuideModel model;
        model.fiscalYear = year;
        model.cycleName = cycle;
        QCOMPARE(model.subTitleName(), expected);
    }

    // The card from the gateway: figures as sent, the currency in the captions, the period as
    // the page's subtitle, 64-bit ids and numbers sent as text mapped exactly.
    void loadsFromGateway()
    {
        // Set before the header is made, because the captions are checked before any load and must
        // already carry the currency.
        ECCurrencySetting::sharedmanager().setCurrencyName(QStringLiteral("元"));
        auto *header = showHeader();
        QCOMPARE(header->headerHeight(), ECWorkbenchShopGuideHeaderView::designHeight());
        ECWorkbenchShopGuideHeaderView *card = header->guideView();
        QCOMPARE(card->headerLabel1()->text(), QStringLiteral("业绩(元)"));
        QCOMPARE(card->headerLabel2()->text(), QStringLiteral("提成奖励(元)"));
        QCOMPARE(card->width(), header->width());
        QVERIFY(loadAndWait(header));
        // Exactly one request after a push and one load: putting the header on screen sends
        // nothing by itself, the page has to call doingLoadMessage().
        QCOMPARE(m_stage.gateway()->count(kShopGuideRoute), 1);
        QCOMPARE(m_stage.gateway()->lastParam(kShopGuideRoute).value(QStringLiteral("storeId")).toString(),
                 QStringLiteral("7002"));
        QCOMPARE(m_subTitles, QStringList{QStringLiteral("2024 Q1")});
        QCOMPARE(card->salesPerformanceLabel()->text(), QStringLiteral("12580.50"));
        // The answer does carry a commission, but a new card starts masked;
        // showAndMaskCommission() uncovers the amount.
        QCOMPARE(card->deductAmountLabel()->text(), QStringLiteral("***"));
        QCOMPARE(card->rankLabel()->text(), QStringLiteral("3/28"));
        QCOMPARE(card->completeRateLabel()->text(), QStringLiteral("86%"));
        QCOMPARE(card->progressView()->persentage(), 0.856);
        const auto &model = header->viewModel()->shopGuideModel();
        // The model is null until a load has succeeded, so this check has to stand before the
        // members are read.
        QVERIFY(model);
        // This is 2^53 + 1, the first whole number a double can't hold. An id that passed through
        // a double on its way would arrive as 9007199254740992.
        QCOMPARE(model->cycleId, Q_INT64_C(9007199254740993));
        QCOMPARE(model->storeName, QStringLiteral("导购测试门店"));
        QN_REACHABLE(card->salesPerformanceButton());
        QN_REACHABLE(card->completeRateButton());
    }

    // The workbench page holds the header by class name only: made through the registry, it
    // takes the subtitle callback by name and loads as any other.
    void madeByClassName()
    {
        // Fills the class registry, so it has to run before create() looks the name up.
        VAVIrezorirModule::registerModule();
        QObject *made = QNClassRegistry::instance().create(QStringLiteral("ECWorkBenchShoppingGuideHeaderController"));
        // The cast gives null both when nothing was made and when the object is not a workbench
        // header, so the one check below covers both.
        auto *header = qobject_cast<ECWorkBenchBaseHeaderController *>(made);
        QVERIFY(header);
        QStringList subTitles;
        const CTMediatorBlock block = [&subTitles](const QVariant &text) { subTitles << text.toString(); };
        // invokeMethod() finds the method by its name and by the argument's type name, and returns
        // false if either doesn't match. Renaming the method or its parameter type therefore fails
        // here at run time, not at compile time.
        QVERIFY(QMetaObject::invokeMethod(header, "setShowSubTitleBlock", Q_ARG(CTMediatorBlock, block)));
        m_stage.push(header);
        QCOMPARE(header->headerHeight(), ECWorkbenchShopGuideHeaderView::designHeight());
        header->doingLoadMessage();
        // loadAndWait() can't be used here: it watches m_subTitles, and this header reports to the
        // local list.
        QTRY_COMPARE_WITH_TIMEOUT(subTitles, QStringList{QStringLiteral("2024 Q1")}, kShopGuideWaitMs);
    }

    // Texts the answer leaves out read "-".
    void absentTextsShowDash()
    {
        // The request carries the store, so the switch has to come before the load.
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(QStringLiteral("7005"));
        auto *header = showHeader();
        QVERIFY(loadAndWait(header));
        ECWorkbenchShopGuideHeaderView *card = header->guideView();
        QCOMPARE(m_subTitles, QStringList{QStringLiteral("2025 12月")});
        QCOMPARE(card->salesPerformanceLabel()->text(), QStringLiteral("-"));
        QCOMPARE(card->rankLabel()->text(), QStringLiteral("-"));
        // While masked the label reads "***" whatever the amount is; the missing commission can be
        // seen only once uncovered.
        QN_TAP(card->showImageView());
        QCOMPARE(card->deductAmountLabel()->text(), QStringLiteral("-"));
    }

    // Failures: before any figures the card reads as empty and the subtitle "-"; after a
    // success a failed or malformed reload keeps the figures and still refreshes the subtitle.
    void failuresKeepFigures_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("toast");
        // An empty toast column means that no toast may appear, so a plain server error has to
        // stay silent here.
        QTest::newRow("server error") << QJsonObject{{"errcode", "30001"}, {"errmsg", "导购服务繁忙"}} << "";
        // The errcode is "0", but success is false. The "1.00" sent along is bait: it must not
        // replace the 12580.50 already on the card.
        QTest::newRow("refused")
            << QJsonObject{{"errcode", "0"}, {"success", false}, {"errmsg", "无导购身份"},
                           {"data", QJsonObject{{"salesPerformanceAmount", "1.00"}}}}
            << "无导购身份";
        QTest::newRow("data not an object")
            << QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonArray{1, 2}}} << "导购业绩数据格式错误";
    }
    // Runs three loads on one header: a server error while there are no figures yet, a good
    // answer, and then the row's failure. What the card shows after the third must equal what it
    // showed after the second.
    void failuresKeepFigures()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, toast);
        auto *header = showHeader();
        ECWorkbenchShopGuideHeaderView *card = header->guideView();
        m_stage.gateway()->setFixture(kShopGuideRoute, QJsonObject{{"errcode", "30001"}, {"errmsg", "导购服务繁忙"}});
        QVERIFY(loadAndWait(header));
        QCOMPARE(m_subTitles, QStringList{QStringLiteral("-")});
        QCOMPARE(card->salesPerformanceLabel()->text(), QStringLiteral("-"));
        QCOMPARE(card->deductAmountLabel()->text(), QStringLiteral("***"));
        QCOMPARE(card->rankLabel()->text(), QStringLiteral("-"));
        // A bare "-" here means that there is no record at all, unlike the "-%" of a record
        // without a target.
        QCOMPARE(card->completeRateLabel()->text(), QStringLiteral("-"));
        QCOMPARE(card->progressView()->persentage(), 0.0);
        QVERIFY(!card->completeImageView()->isVisible());
        // With no record there is no setting to go by, and both optional figures keep their place
        // in the row.
        QVERIFY(card->equalLeftConActive());
        QVERIFY(card->equalRightConActive());
        QVERIFY(!header->viewModel()->shopGuideModel());

        // Without a fixture the gateway answers for store 7002 again.
        m_stage.gateway()->clearFixtures();
        QVERIFY(loadAndWait(header));
        QCOMPARE(card->salesPerformanceLabel()->text(), QStringLiteral("12580.50"));

        m_stage.gateway()->setFixture(kShopGuideRoute, answer);
        QVERIFY(loadAndWait(header));
        // One subtitle for each load: "-", "2024 Q1" and again "2024 Q1", the last one reported
        // although that load failed.
        QCOMPARE(m_subTitles.size(), 3);
        QCOMPARE(m_subTitles.last(), QStringLiteral("2024 Q1"));
        QCOMPARE(card->salesPerformanceLabel()->text(), QStringLiteral("12580.50"));
        QCOMPARE(card->completeRateLabel()->text(), QStringLiteral("86%"));
        // Covers all three loads, so it also proves that the first server error raised no toast.
        QCOMPARE(m_toasts, toast.isEmpty() ? QStringList() : QStringList{toast});
    }

    // An answer to an earlier load that arrives after a later one is dropped.
    void staleAnswerDropped()
    {
        auto *header = showHeader();
        SandboxGateway::Behaviour held;
        held.hold = true;
        // Holds back one answer only, so the second load can overtake the first.
        held.times = 1;
        m_stage.gateway()->setBehaviour(kShopGuideRoute, held);
        header->doingLoadMessage(); // store 7002, answered late
        // The first request must have reached the gateway before the second is sent, or the second
        // could be the one held back.
        QTRY_COMPARE(m_stage.gateway()->heldCount(kShopGuideRoute), 1);
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(QStringLiteral("7005"));
        QVERIFY(loadAndWait(header));
        QCOMPARE(m_subTitles, QStringList{QStringLiteral("2025 12月")});
        m_stage.gateway()->release(kShopGuideRoute);
        // The late answer has arrived and been taken or dropped.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        // The transfers are over, but an answer may still sit in the event queue. Handling it now
        // lets a wrongly accepted one show up before the checks below.
        QCoreApplication::processEvents();
        QCOMPARE(m_stage.gateway()->count(kShopGuideRoute), 2);
        // Had the late answer for 7002 been taken, a second subtitle "2024 Q1" would stand here
        // and the performance would read 12580.50 instead of "-".
        QCOMPARE(m_subTitles, QStringList{QStringLiteral("2025 12月")});
        QCOMPARE(header->guideView()->salesPerformanceLabel()->text(), QStringLiteral("-"));
    }

    // The eye shows the commission and masks it again; a reload in between keeps the choice.
    void showAndMaskCommission()
    {
        auto *header = showHeader();
        QVERIFY(loadAndWait(header));
        ECWorkbenchShopGuideHeaderView *card = header->guideView();
        QCOMPARE(card->showImageName(), QStringLiteral("EC_Workbench_Hidden"));
        QN_TAP(card->showImageView());
        QCOMPARE(card->deductAmountLabel()->text(), QStringLiteral("628.03"));
        QCOMPARE(card->showImageName(), QStringLiteral("EC_Workbench_Show"));
        // The amount differs from the first 628.03, so the check after the reload proves two
        // things at once: the card is still uncovered, and it shows the new figure rather than the
        // old text.
        m_stage.gateway()->setFixture(kShopGuideRoute, shopGuideAnswer({{"deductAmount", "700.10"}, {"fiscalYear", 2024}}));
        QVERIFY(loadAndWait(header));
        QCOMPARE(card->deductAmountLabel()->text(), QStringLiteral("700.10"));
        QN_TAP(card->showImageView());
        QCOMPARE(card->deductAmountLabel()->text(), QStringLiteral("***"));
        QCOMPARE(card->showImageName(), QStringLiteral("EC_Workbench_Hidden"));
        // The eye belongs to the commission, whose own area opens a data page; tapping the eye
        // must not open it as well.
        QVERIFY(m_calls.isEmpty());
    }

    // A tapped figure opens its data page from the header.
    void figureTapOpens_data()
    {
        // An index into the areas array of figureTapOpens(), so the rows and that array have to
        // keep the same order.
        QTest::addColumn<int>("figure");
        QTest::addColumn<QString>("call");
        QTest::newRow("performance") << 0 << "VAVIrezorir_Data/PerformanceController";
        QTest::newRow("commission") << 1 << "VAVIrezorir_Data/MyPerformanceController";
        QTest::newRow("rank") << 2 << "VAVIrezorir_Data/MyPerformanceController";
        QTest::newRow("completion rate") << 3 << "VAVIrezorir_Data/MyPerformanceController";
    }
    void figureTapOpens()
    {
        QFETCH(int, figure);
        QFETCH(QString, call);
        auto *header = showHeader();
        QVERIFY(loadAndWait(header));
        ECWorkbenchShopGuideHeaderView *card = header->guideView();
        QPushButton *const areas[] = {card->salesPerformanceButton(), card->deductButton(), card->rankButton(),
                                      card->completeRateButton()};
        // Drops anything the mediator was asked during the load, so the single call counted below
        // comes from the tap.
        m_calls.clear();
        QN_TAP(areas[figure]);
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls.first().first, call);
        // A copy, because take() removes the entry: once superController is out, the map must be
        // empty, which proves that no other parameter is sent.
        QVariantMap sent = m_calls.first().second;
        QCOMPARE(qvariant_cast<QObject *>(sent.take(QStringLiteral("superController"))), header);
        QVERIFY(sent.isEmpty());
    }
};

// The Q_OBJECT class is declared in this .cpp and not in a header, so its generated moc file has
// to be included after it.
QN_TEST_MAIN(tst_ECWorkBenchShoppingGuideHeader)
#include "tst_ECWorkBenchShoppingGuideHeader.moc"
