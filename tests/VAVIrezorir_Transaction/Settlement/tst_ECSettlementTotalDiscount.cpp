// The settlement's discount summary: which discounts show, in which order and with which sign,
// decided on the exact amounts; the head line folds and unfolds as the cashier taps it (the page
// lays its modules out again), and the member-discount button opens the explanation sheet.

#include "QNTestMain.h"
#include "ECConsumeSettlementResponseModel.h"
#include "ECCurrencySetting.h"
#include "ECOBSettlementTotalModel.h"
#include "ECOpenBillSettlementViewController.h"
#include "ECSettlementDiscountDescViewController.h"
#include "ECSettlementTotalDiscountVC.h"
#include "ECSettlementTotalDiscountViewModel.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNCommonFoldCell.h"
#include "QNJumpVCViewModel.h"
#include "QNMainWindow.h"
#include "QNModelMapper.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The page case stores its fixture under this name, so a request to it is answered with the same
// amounts as the model handed to open().
const QString kStdUpdateApi = QStringLiteral("ZODud.billing.updateGuideConfirmOrder");

// The total is passed separately and not summed from discountInfo, so a case can check the head
// value and the lines independently. It is a QJsonValue because some cases send text ("12.5") and
// the page case sends a number (12).
QJsonObject stdAnswer(const QJsonObject &discountInfo, const QJsonValue &total = "0")
{
    return {{"confirmOrderKey", "CO-DISC"},
            {"orderAmount", "10"},
            {"paymentInfo", QJsonObject{{"totalDiscountAmount", total}, {"discountInfo", discountInfo}}}};
}

// Flattens the head row's content to "label=amount", so one comparison of string lists covers
// order, wording and sign. It dereferences headRow(), so the model must have been given an answer
// first.
QStringList stdLines(ECSettlementTotalDiscountViewModel &model)
{
    QStringList lines;
    for (const QNCommonCellModelPtr &line : model.headRow()->content)
        lines << line->key() + QLatin1Char('=') + line->value;
    return lines;
}
} // namespace

// The first cases drive the view model alone with mapped JSON, the last two put the module on a
// page and tap it. They share one stage, started once and reset before each case, so a case must
// set its own fixture and cannot rely on an earlier one.
class tst_ECSettlementTotalDiscount : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        VAVIrezorir_TransactionModule::registerModule();
        // The sign is set on a shared object and forms part of every expected amount below, so it
        // has to be in place before the first model formats its text.
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("￥"));
    }

    void cleanupTestCase() { m_stage.finish(); }
    // A failed QVERIFY here makes Qt Test skip the case, so none runs on a stage that did not
    // reset.
    void init() { QVERIFY(m_stage.reset()); }

    // Amounts come as JSON numbers in some rows and as text in others, and both forms have to give
    // the same two-decimal result.
    void linesOfTheCounterBillingAnswer_data()
    {
        QTest::addColumn<QJsonObject>("discountInfo");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("infoButton");
        // A member discount of 0 gives no line and no button here, while the full reduction two
        // rows down keeps its line at 0. The two kinds follow different rules for zero.
        QTest::newRow("member discount of 0 and nothing else")
            << QJsonObject{{"membershipDiscountAmount", 0}} << "0" << "￥0.00" << QStringList() << false;
        QTest::newRow("member discount") << QJsonObject{{"membershipDiscountAmount", "12.5"}} << "12.5" << "-￥12.50"
                                         << QStringList{"会员优惠=-￥12.50"} << true;
        QTest::newRow("full reduction present at 0") << QJsonObject{{"mjmzDiscountAmount", 0}} << "0" << "￥0.00"
                                                     << QStringList{"满减满折=￥0.00"} << false;
        // Coupon and code share one label, so just one of them may give a line: with 5 and 8 the
        // line shows 5, not 8 and not 13.
        QTest::newRow("coupon wins over the code") << QJsonObject{{"couponDiscountAmount", 5}, {"couponCodeDiscountAmount", 8}}
                                                   << "5" << "-￥5.00" << QStringList{"优惠券/码=-￥5.00"} << false;
        QTest::newRow("code alone") << QJsonObject{{"couponCodeDiscountAmount", "8"}} << "8" << "-￥8.00"
                                    << QStringList{"优惠券/码=-￥8.00"} << false;
        QTest::newRow("external without a name") << QJsonObject{{"externalDiscountAmount", 3}} << "3" << "-￥3.00"
                                                 << QStringList{"外部优惠名称=-￥3.00"} << false;
        QTest::newRow("external with its name")
            << QJsonObject{{"externalDiscountAmount", 3}, {"externalDiscountInfo", QJsonObject{{"label", "商场券"}}}}
            << "3" << "-￥3.00" << QStringList{"商场券=-￥3.00"} << false;
        // The shown sign is the reverse of the amount's: a discount of -3 raises the price and
        // reads "+￥3.00", a discount of 3 reads "-￥3.00".
        QTest::newRow("negative shows plus") << QJsonObject{{"looseChangeDiscountAmount", -3}} << "-3" << "+￥3.00"
                                             << QStringList{"抹零=+￥3.00"} << false;
        // A hundredth of a cent is no discount a float reading could turn into one, nor one it
        // could lose: shown as its two-decimal text without a sign.
        QTest::newRow("tiny amount shows without sign") << QJsonObject{{"pointDiscountAmount", "0.004"}} << "0.004"
                                                        << "￥0.00" << QStringList{"积分抵扣=￥0.00"} << false;
        // QJsonObject keeps its keys sorted, so the order written here is lost on input and the
        // expected order has to come from the model. The amounts differ from each other, which
        // exposes a swapped pair of labels; together they make 45.1. The freight amount sits one
        // object deeper than the others.
        QTest::newRow("order of the kinds")
            << QJsonObject{{"balanceDiscountAmount", 1}, {"entireOrderDiscountAmount", 2}, {"giftCardDiscountAmount", 3},
                           {"nynjDiscountAmount", 4}, {"xjXzDiscountAmount", 5}, {"freightDiscountInfo", QJsonObject{{"freightActivityFavorAmount", 6}}},
                           {"storedValueCardDiscountAmount", 7}, {"pointDiscountAmount", 8}, {"membershipDiscountAmount", 9},
                           {"looseChangeDiscountAmount", "0.1"}}
            << "45.1" << "-￥45.10"
            << QStringList{"会员优惠=-￥9.00", "兑换卡抵扣=-￥3.00", "N元N件=-￥4.00", "第X件X折=-￥5.00", "整单优惠=-￥2.00",
                           "满减邮=-￥6.00", "储值卡抵扣=-￥7.00", "积分抵扣=-￥8.00", "余额抵扣=-￥1.00", "抹零=-￥0.10"}
            << true;
    }

    void linesOfTheCounterBillingAnswer()
    {
        QFETCH(QJsonObject, discountInfo);
        QFETCH(QString, total);
        QFETCH(QStringList, lines);
        // The answer is a named local declared before the view model, so the address passed to
        // setSettlementSubData stays valid for as long as the model lives.
        ECOBSettlementTotalModel answer = QNModelMapper::map<ECOBSettlementTotalModel>(stdAnswer(discountInfo, total));
        ECSettlementTotalDiscountViewModel model;
        model.setSettlementSubData(&answer);
        // The discounts are content of the single head row, not rows of their own, which is what
        // lets one cell fold them all.
        QCOMPARE(model.dataList().size(), 1);
        QCOMPARE(model.headRow()->key(), QStringLiteral("优惠总额"));
        QTEST(model.headRow()->value, "head");
        QCOMPARE(stdLines(model), lines);
        QTEST(model.isShowMemberShipDetailBtn, "infoButton");
        QCOMPARE(model.viewHeight(), 50 + 20.0 * lines.size());
    }

    // This answer follows other rules than the counter-billing one: the member discount has
    // another label and keeps its line at 0.
    void linesOfTheConsumeAnswer_data()
    {
        QTest::addColumn<QJsonObject>("discountInfo");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("member discount present at 0") << QJsonObject{{"membershipDiscountAmount", 0}}
                                                      << QStringList{"会员折扣=￥0.00"};
        QTest::newRow("code at 0 without coupon") << QJsonObject{{"couponCodeDiscountAmount", 0}} << QStringList();
        QTest::newRow("code alone") << QJsonObject{{"couponCodeDiscountAmount", 6}} << QStringList{"优惠券码抵扣=-￥6.00"};
        // Presence decides, not the amount: a coupon of 0 still displaces the code's 6, so the
        // line reads 0.00.
        QTest::newRow("coupon present at 0 wins") << QJsonObject{{"couponDiscountAmount", 0}, {"couponCodeDiscountAmount", 6}}
                                                  << QStringList{"优惠券码抵扣=￥0.00"};
        QTest::newRow("points and balance") << QJsonObject{{"pointDiscountAmount", 1}, {"balanceDiscountAmount", "2.5"}}
                                            << QStringList{"积分抵扣=-￥1.00", "余额抵扣=-￥2.50"};
    }

    void linesOfTheConsumeAnswer()
    {
        QFETCH(QJsonObject, discountInfo);
        QFETCH(QStringList, lines);
        QJsonObject info = discountInfo;
        // Here the total belongs inside discountInfo, whereas stdAnswer puts it beside that object
        // under another key.
        info.insert("totalDiscountAmount", "3.5");
        ECConsumeSettlementResponseModel answer = QNModelMapper::map<ECConsumeSettlementResponseModel>(
            QJsonObject{{"paymentInfo", QJsonObject{{"discountInfo", info}}}});
        ECSettlementTotalDiscountViewModel model;
        model.setSettlementSubData(&answer);
        QCOMPARE(model.headRow()->value, QStringLiteral("-￥3.50"));
        QCOMPARE(stdLines(model), lines);
        QVERIFY(!model.isShowMemberShipDetailBtn);
    }

    void heightBeforeAnyAnswerIsZero()
    {
        ECSettlementTotalDiscountViewModel model;
        QCOMPARE(model.viewHeight(), 0.0);
        // An empty settlement value must leave the height at 0, without the 50 a head row would
        // take.
        model.setSettlementSubData(ECSettlementSubData());
        QCOMPARE(model.viewHeight(), 0.0);
    }

    // On the counter-billing page: fold and unfold by tapping, the page moves the modules below,
    // and the member-discount button opens the sheet.
    void foldsAndExplainsOnThePage()
    {
        // The parts add up to the total, 9 + 1 + 2 = 12, and the three lines give the open height
        // of 50 + 3 * 20 = 110 awaited below.
        const QJsonObject data = stdAnswer({{"membershipDiscountAmount", 9}, {"pointDiscountAmount", 1}, {"balanceDiscountAmount", 2}}, 12);
        m_stage.gateway()->setFixture(kStdUpdateApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        ECOBSettlementTotalModel answer = QNModelMapper::map<ECOBSettlementTotalModel>(data);
        ECOpenBillSettlementViewController::open(m_stage.navigation()->topViewController(), {answer, nullptr}, false);
        QTRY_VERIFY(!m_stage.navigation()->isTransitionRunning());
        auto *page = qobject_cast<ECOpenBillSettlementViewController *>(m_stage.navigation()->topViewController());
        QVERIFY(page);
        QTRY_VERIFY(!page->isRequesting());
        auto *module = page->findChild<ECSettlementTotalDiscountVC *>();
        QVERIFY(module);
        QTRY_COMPARE(module->height(), 110); // three lines, open
        auto *cell = qobject_cast<QNCommonFoldCell *>(module->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(cell);
        QVERIFY(cell->expandBtn() && cell->expandBtn()->isVisible());
        auto *notes = page->childViewControllerNamed(QStringLiteral("ECSettlementNotesVC"));
        QVERIFY(notes);
        // Taken once the module has reached 110, because both later positions are measured from
        // it.
        const int notesTop = notes->y();

        // Twenty pixels down hits the head line, which takes the top 50 of the cell, and not one
        // of the discount lines.
        QN_TAP(cell, QPoint(cell->width() / 2, 20));
        QTRY_COMPARE(module->height(), 48);
        // The modules below move up by exactly what the fold frees: 110 - 48 = 62.
        QTRY_COMPARE(notes->y(), notesTop - (110 - 48));
        // The cell is looked up again after each change of height, since the table may have given
        // the row another one.
        cell = qobject_cast<QNCommonFoldCell *>(module->tableView()->cellForRowAtIndexPath({0, 0}));
        QN_TAP(cell, QPoint(cell->width() / 2, 20));
        QTRY_COMPARE(module->height(), 110);
        QTRY_COMPARE(notes->y(), notesTop);

        cell = qobject_cast<QNCommonFoldCell *>(module->tableView()->cellForRowAtIndexPath({0, 0}));
        QN_TAP(cell->expandBtn());
        ECSettlementDiscountDescViewController *sheet = nullptr;
        // The search is part of the polled condition, so it is repeated until the sheet exists and
        // is presented.
        QTRY_VERIFY((sheet = m_stage.window()->findChild<ECSettlementDiscountDescViewController *>()) && sheet->isPresented());
        QCOMPARE(sheet->titleLabel()->text(), QStringLiteral("优惠说明"));
        QCOMPARE(sheet->lineLabels().size(), 2);
        QVERIFY(sheet->lineLabels().at(0)->text().contains(QStringLiteral("会员优惠</span>")));
        QN_SETTLE(sheet->closeButton());
        QN_TAP(sheet->closeButton());
        // Hiding is not enough: the sheet has to leave the window's object tree.
        QTRY_VERIFY(!m_stage.window()->findChild<ECSettlementDiscountDescViewController *>());
    }

    void rowWithoutLinesIgnoresTaps()
    {
        ECOBSettlementTotalModel answer = QNModelMapper::map<ECOBSettlementTotalModel>(stdAnswer({}));
        auto *module = new ECSettlementTotalDiscountVC;
        m_stage.push(module);
        module->viewModel()->setSettlementSubData(&answer);
        module->tableView()->reloadData();
        // Gives the event loop time to lay the table out before its cell is asked for.
        QTest::qWait(10);
        auto *cell = qobject_cast<QNCommonFoldCell *>(module->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(cell);
        // Without a member discount the button may be missing or merely hidden; both are accepted.
        QVERIFY(!cell->expandBtn() || !cell->expandBtn()->isVisible());
        QN_TAP(cell, QPoint(cell->width() / 2, 20));
        // The row stays folded after the tap, and its height stays the 50 of a row without lines,
        // not the 48 of a folded one that has some.
        QVERIFY(module->discountViewModel()->headRow()->isFold);
        QCOMPARE(module->viewModel()->viewHeight(), 50.0);
    }
};

QN_TEST_MAIN(tst_ECSettlementTotalDiscount)
#include "tst_ECSettlementTotalDiscount.moc"
