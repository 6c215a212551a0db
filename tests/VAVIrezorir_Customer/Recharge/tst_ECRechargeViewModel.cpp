// The recharge confirm order against the sandbox: the first request makes the order and each
// change re-prices it with its key; the offered amounts, limits, balance, activities and grants
// as the page reads them; a refused change rolled back to the last accepted request; a failed
// first request leaving nothing to go back to; a change made while a re-price runs waiting for
// its answer, with payment refused meanwhile, and a guide chosen meanwhile kept; the checks before payment and the order handed
// to payment collection.

#include "QNTestMain.h"
#include "ECRechargePageHooks.h"
#include "ECRechargeViewModel.h"
#include "ECTestStore.h"
#include "QNPageHarness.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxRecharge.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Reading sent bodies, counting calls, holding answers and setting fixtures all go by this one
// name, so it must match the name the view model sends under.
const QString kRcVmApi = QStringLiteral("ZODud.recharge.updateOrInitRechargeConfirmOrder");

// The smallest page the view model can drive. Its hooks only count calls, which lets a test tell
// one refresh from none and check that each loading shown was also hidden.
class RcVmPage : public QWidget, public ECRechargePageHooks
{
public:
    // The constructor body runs after the counters below have been set to zero, so a hook called
    // while the view model is being built would already count correctly.
    RcVmPage() { viewModel = ECRechargeViewModel::viewModelWithVC(this); }
    void showLoading() override { ++loadingShown; }
    void hideLoading() override { ++loadingHidden; }
    void refreshUI() override { ++refreshed; }

    // The page owns its view model: deleting the page ends both, even with a request still on its
    // way. answersAfterThePageClosedChangeNothing depends on this.
    std::unique_ptr<ECRechargeViewModel> viewModel;
    int loadingShown = 0;
    int loadingHidden = 0;
    int refreshed = 0;
};

ECSettlementSelectCustomerModel rcVmCustomer(qint64 wid, const QString &nick, const QString &mobile)
{
    ECSettlementSelectCustomerModel customer;
    customer.wid = wid;
    customer.setNickname(nick);
    customer.mobileNo = mobile;
    return customer;
}

// The name may be empty. The guide's code, such as A001, is not set here, so a test that sees it
// in guideDesc() knows the text came from the server's answer.
ECSettlementGuideInfoModel rcVmGuide(qint64 wid, const QString &name)
{
    ECSettlementGuideInfoModel guide;
    guide.setGuideWid(wid);
    guide.setGuideName(name);
    return guide;
}
} // namespace

class tst_ECRechargeViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it, which keeps the directory in place for as
    // long as the harness exists.
    QNPageHarness m_stage;

    // Dereferences the harness's pointer without a check; its first use is in initTestCase, after
    // start() has succeeded.
    SandboxGateway &gateway() { return *m_stage.gateway(); }
    // A missing "param" becomes an empty object, so a check that a key is absent would pass on it
    // too. Pair such a check with one for a value that must be present, as the guide's wid is in
    // aFailedFirstRequestLeavesNothingToGoBackTo.
    QJsonObject lastParam() { return QNTestRequests::lastBody(gateway(), kRcVmApi).value("param").toObject(); }

    // Customer and guide are written straight into the fields, not through the update methods, so
    // the first request is the one sent by request(). Returns null when that request is not
    // accepted, hence the QVERIFY(page) in the tests. Pass false to get a page that has sent
    // nothing yet.
    RcVmPage *openPage(bool load = true)
    {
        auto *page = m_stage.push(new RcVmPage);
        page->viewModel->customerModel = rcVmCustomer(1001, QStringLiteral("王芳"), QStringLiteral("13900001001"));
        page->viewModel->guideInfo = rcVmGuide(6100001, QStringLiteral("王芳"));
        if (load && !request(page))
            return nullptr;
        return page;
    }

    bool request(RcVmPage *page)
    {
        // Empty until the completion block runs, so the wait ends on a refusal as well as on a
        // success. The value is read only after the wait has succeeded; a refusal and ten seconds
        // without an answer both come back as false.
        std::optional<bool> result;
        page->viewModel->requestUpdateRechargeWithCompletionBlock([&](bool ok) { result = ok; });
        return QTest::qWaitFor([&] { return result.has_value(); }, 10000) && *result;
    }

    // A page change that re-prices; true once its answer was handled.
    bool settled(RcVmPage *page)
    {
        // Both conditions are needed: the view model has no re-price open and no transfer is
        // running. Where a change had to wait, this spans both answers, as the counts of sent + 2
        // show. It doesn't tell whether the change was accepted, so the tests check the outcome
        // themselves.
        return QTest::qWaitFor([&] { return !page->viewModel->isRepricing() && QNTestTransfers::running() == 0; }, 10000);
    }

private slots:
    void initTestCase()
    {
        // The directory is checked first because the harness starts in it, and the business is
        // registered last because that needs the running gateway.
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(gateway(), QStringLiteral("lumexor"));
    }
    void cleanupTestCase() { m_stage.finish(); }
    // Runs before each test and each data row. Toasts are cleared as well, because neighbouring
    // rows expect the same text: the message for 6000 would otherwise satisfy the check for 0.5.
    void init()
    {
        QVERIFY(m_stage.reset());
        gateway().service<SandboxRecharge>().reset();
        ECTestStore::actAsCounter(gateway());
        QNTestToast::clearAll();
    }
    // Qt Test calls this even when a failed QVERIFY has left the test early, so a held answer or a
    // fixed error doesn't reach the next test.
    void cleanup()
    {
        gateway().clearBehaviours();
        gateway().clearFixtures();
        QVERIFY(m_stage.reset());
    }

    void firstRequestMakesTheOrderAndMapsTheOffer()
    {
        // openPage() has already waited for the first answer, so the body read next is that of the
        // first request.
        RcVmPage *page = openPage();
        QVERIFY(page);
        const QJsonObject first = lastParam();
        QVERIFY(!first.contains("confirmOrderKey"));
        QCOMPARE(first.value("bizLineType").toInteger(), 2);
        QCOMPARE(first.value("source").toInteger(), 2);
        QCOMPARE(first.value("channelType").toInteger(), 9);
        QCOMPARE(first.value("entryType").toInteger(), 3);
        QCOMPARE(first.value("ecBizWid").toInteger(), 1001);
        const QJsonObject biz = first.value("rechargeBizInfo").toObject();
        QCOMPARE(biz.value("guideWidId").toInteger(), 6100001);
        QCOMPARE(biz.value("isSelectGuide"), QJsonValue(true));
        // With no amount chosen the field is left out altogether, not sent as zero or as an empty
        // text.
        QVERIFY(!biz.contains("rechargeBalance"));

        ECRechargeViewModel *model = page->viewModel.get();
        QCOMPARE(model->rechargeAmountType, qint64(2));
        // The own-amount entry first, unselected and empty, then the five fixed amounts.
        QCOMPARE(model->fixAmountList.size(), 6);
        QCOMPARE(model->fixAmountList.first().isSelected, false);
        QVERIFY(model->fixAmountList.first().fixedAmount.isEmpty());
        QCOMPARE(model->fixAmountList.at(1).fixedAmount, QStringLiteral("100"));
        QCOMPARE(model->minimumRechargeValue, QStringLiteral("1.00"));
        QCOMPARE(model->maximumRechargeValue, QStringLiteral("5000.00"));
        QCOMPARE(model->currentBalance, QStringLiteral("0.00"));
        QCOMPARE(model->activityList.size(), 2);
        // The larger amount comes first, and each part ends with its separator and a space, the
        // last part too, so the trailing space belongs to the expected text.
        QCOMPARE(model->activityList.first().activityDetailDesc(),
                 QStringLiteral("充值满500元送600积分和4张优惠券； 充值满100元送100积分； "));
        // A null string, not merely an empty one, stands for "no amount accepted yet"; QString("")
        // would fail here.
        QVERIFY(model->rechargeValue.isNull());
        QVERIFY(model->isOpenGuide());
        QCOMPARE(model->guideInfo.guideDesc(), QStringLiteral("王芳 / A001"));
        QVERIFY(model->responseModel->confirmOrderKey.startsWith("RC"));
        // The key from the answer is carried into the request, so the next change re-prices this
        // order instead of making a second one.
        QCOMPARE(model->requestModel().confirmOrderKey, model->responseModel->confirmOrderKey);
        // The first accepted request is already kept as the state a later refusal goes back to.
        QVERIFY(model->backupRequestParams);
    }

    // "amount" is what the page passes in, "value" what the model holds after the answer: 99.50
    // comes back as 99.5. Grants follow the highest tier reached, so an own 150 earns the same as
    // a fixed 100, while 99.50 and 50 stay below 100 and earn nothing.
    void acceptedAmountsAndTheirGrants_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("own");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("grants");
        QTest::addColumn<bool>("coupons");
        QTest::newRow("fixed 100") << "100" << false << "100" << "100积分，5.00余额，优惠券2张" << true;
        QTest::newRow("fixed 300") << "300" << false << "300" << "300积分，10.00余额，10成长值，优惠券3张" << true;
        QTest::newRow("own 50: below every tier") << "50" << true << "50" << "" << false;
        QTest::newRow("own 99.50 as typed") << "99.50" << true << "99.5" << "" << false;
        QTest::newRow("own 150") << "150" << true << "150" << "100积分，5.00余额，优惠券2张" << true;
    }

    void acceptedAmountsAndTheirGrants()
    {
        QFETCH(QString, amount);
        QFETCH(bool, own);
        QFETCH(QString, value);
        QFETCH(QString, grants);
        QFETCH(bool, coupons);
        RcVmPage *page = openPage();
        QVERIFY(page);
        ECRechargeViewModel *model = page->viewModel.get();
        const QString key = model->responseModel->confirmOrderKey;
        // Taken after the page has loaded, so that refreshes caused by the first request don't
        // count towards the single one expected below.
        const int refreshed = page->refreshed;
        model->updateRechargeAmount(amount, own);
        QVERIFY(settled(page));
        QCOMPARE(page->refreshed, refreshed + 1);
        // Covers the first request as well as the change: after both, loading has been hidden
        // exactly as often as it was shown.
        QCOMPARE(page->loadingHidden, page->loadingShown);
        const QJsonObject sent = lastParam();
        // The change carries the key of the order made on opening, which makes it a re-price of
        // that order.
        QCOMPARE(sent.value("confirmOrderKey").toString(), key);
        QCOMPARE(sent.value("rechargeBizInfo").toObject().value("isUserDefined"), QJsonValue(own));
        QCOMPARE(model->rechargeValue, value);
        QCOMPARE(model->rewardInfo.rechargeValue, value);
        QCOMPARE(model->rewardInfo.activityDesc(), grants);
        QCOMPARE(model->rewardInfo.enableShowCouponList(), coupons);
        // The own-amount entry shows an accepted own amount; after a fixed one it is empty.
        QCOMPARE(model->fixAmountList.first().isSelected, own);
        QCOMPARE(model->fixAmountList.first().fixedAmount, own ? value : QString());
        // Starts at 1 because entry 0 is the own-amount entry checked above. After a fixed 300
        // only the entry "300" may be selected; after an own amount none of the fixed ones may be.
        for (qsizetype i = 1; i < model->fixAmountList.size(); ++i)
            QCOMPARE(model->fixAmountList.at(i).isSelected, !own && model->fixAmountList.at(i).fixedAmount == value);
        // The sandbox keeps whole cents, so 99.5 must be stored as 9950. The fallback of -1
        // matches no amount and makes a missing order fail.
        QCOMPARE(gateway().service<SandboxRecharge>().orderCents(key).value_or(-1), qint64(std::llround(value.toDouble() * 100)));
    }

    // An own amount is judged by its range, a fixed one by the list of offers. 150 shows the
    // difference: it is accepted as an own amount in the test above and refused here as a fixed
    // one.
    void aRefusedChangeIsRolledBack_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("own");
        QTest::addColumn<QString>("message");
        QTest::newRow("own amount above the limit") << "6000" << true << "充值金额需在1.00~5000.00元之间";
        QTest::newRow("own amount below the limit") << "0.5" << true << "充值金额需在1.00~5000.00元之间";
        QTest::newRow("fixed amount not offered") << "150" << false << "该充值金额不可用";
    }

    void aRefusedChangeIsRolledBack()
    {
        QFETCH(QString, amount);
        QFETCH(bool, own);
        QFETCH(QString, message);
        RcVmPage *page = openPage();
        QVERIFY(page);
        ECRechargeViewModel *model = page->viewModel.get();
        // An accepted 200 comes first, so that the refusal has an amount to go back to and not
        // just the state after opening.
        model->updateRechargeAmount(QStringLiteral("200"), false);
        QVERIFY(settled(page));
        // A copy by value, because the backup is replaced when the 300 further down is accepted,
        // and the key is still compared after that.
        const ECRechargeRequestModel accepted = *model->backupRequestParams;
        const int refreshed = page->refreshed;
        model->updateRechargeAmount(amount, own);
        QVERIFY(settled(page));
        QVERIFY(QNTestToast::appears(message));
        // The page is refreshed so the cells show the last accepted choice again.
        QCOMPARE(page->refreshed, refreshed + 1);
        // The request itself must be back too, not only the amount shown, since the next change
        // builds on it.
        QCOMPARE(model->requestModel(), accepted);
        QCOMPARE(model->rechargeValue, QStringLiteral("200"));
        // Payment reads the accepted amount; the refused one must not reach the order.
        QCOMPARE(model->wrapperOrderParamsModel().value("orderAmount").toString(), QStringLiteral("200"));
        // The next change starts from the accepted request.
        model->updateRechargeAmount(QStringLiteral("300"), false);
        QVERIFY(settled(page));
        QCOMPARE(lastParam().value("confirmOrderKey").toString(), accepted.confirmOrderKey);
        QCOMPARE(model->rechargeValue, QStringLiteral("300"));
    }

    void aFailedFirstRequestLeavesNothingToGoBackTo()
    {
        // An error answer with null data. It stays in force for each call of this request until
        // the fixtures are cleared.
        gateway().setFixture(kRcVmApi, QJsonObject{{"errcode", "50000"}, {"errmsg", "系统繁忙"}, {"data", QJsonValue()}});
        RcVmPage *page = openPage(false);
        QVERIFY(!request(page));
        // Nothing was accepted, so there is no backup. The customer and guide set by openPage()
        // have to survive the failure, as the later request still sends them.
        QVERIFY(!page->viewModel->backupRequestParams);
        // Has to come before the change below, which would otherwise get the same error again.
        gateway().clearFixtures();
        page->viewModel->updateRechargeAmount(QStringLiteral("100"), false);
        QVERIFY(settled(page));
        // No key was ever received, so the change goes out as a first request and makes the order,
        // now with the amount 100 already in it.
        QVERIFY(!lastParam().contains("confirmOrderKey"));
        QCOMPARE(lastParam().value("rechargeBizInfo").toObject().value("guideWidId").toInteger(), 6100001);
        QCOMPARE(page->viewModel->rechargeValue, QStringLiteral("100"));
    }

    void aMalformedAnswerIsRefusedWithAMessage()
    {
        RcVmPage *page = openPage();
        QVERIFY(page);
        // The error code reports success but the data is a text where an object is expected. The
        // answer has to count as refused: the amount stays null and the six entries from the first
        // answer stay in place.
        gateway().setFixture(kRcVmApi, QJsonObject{{"errcode", "0"}, {"errmsg", ""}, {"data", "oops"}});
        page->viewModel->updateRechargeAmount(QStringLiteral("100"), false);
        QVERIFY(settled(page));
        QVERIFY(QNTestToast::appears(QStringLiteral("充值信息读取失败，请稍后重试")));
        QVERIFY(page->viewModel->rechargeValue.isNull());
        QCOMPARE(page->viewModel->fixAmountList.size(), 6);
    }

    void aChangeDuringARepriceWaitsAndPaymentIsRefused()
    {
        RcVmPage *page = openPage();
        QVERIFY(page);
        ECRechargeViewModel *model = page->viewModel.get();
        model->updateRechargeAmount(QStringLiteral("100"), false);
        QVERIFY(settled(page));
        // Payment is possible at this point, so the refusal further down can only come from the
        // running re-price.
        QVERIFY(model->checkParamstBeforeRecivables());

        // The gateway keeps the answer back until clearBehaviours(), which holds the re-price open
        // for as long as the test needs it.
        gateway().setBehaviour(kRcVmApi, SandboxGateway::Behaviour{.hold = true});
        const int sent = gateway().count(kRcVmApi);
        model->updateRechargeAmount(QStringLiteral("200"), false);
        // Waits until the request for 200 has reached the gateway, so the change to 500 is certain
        // to fall into a running re-price.
        QTRY_COMPARE(gateway().heldCount(kRcVmApi), 1);
        model->updateRechargeAmount(QStringLiteral("500"), false);
        // The later change waits for the answer on its way; nothing is paid meanwhile.
        QVERIFY(model->isRepricing());
        QVERIFY(!model->checkParamstBeforeRecivables());
        QVERIFY(QNTestToast::appears(QStringLiteral("充值金额确认中，请稍候")));
        // Neither 200, still unanswered, nor 500, still unsent, may show in the order; 100 is the
        // last accepted amount.
        QCOMPARE(model->wrapperOrderParamsModel().value("orderAmount").toString(), QStringLiteral("100"));
        // Only the request for 200 has gone out; the one for 500 is still waiting in the view
        // model.
        QCOMPARE(gateway().count(kRcVmApi), sent + 1);

        gateway().clearBehaviours();
        QVERIFY(settled(page));
        // One request for 200 and one for 500: the waiting change is sent once, after the first
        // answer.
        QCOMPARE(gateway().count(kRcVmApi), sent + 2);
        QCOMPARE(model->rechargeValue, QStringLiteral("500"));
        QCOMPARE(model->rewardInfo.rewardCouponList.size(), 5);
        const QString key = model->responseModel->confirmOrderKey;
        // 500 yuan in cents. The order on the server must agree with the amount the page shows,
        // since the earlier 200 was priced on the same key.
        QCOMPARE(gateway().service<SandboxRecharge>().orderCents(key).value_or(-1), qint64(50000));
        QVERIFY(model->checkParamstBeforeRecivables());
        QCOMPARE(model->wrapperOrderParamsModel().value("orderAmount").toString(), QStringLiteral("500"));
    }

    // The guide is changed while an amount is being re-priced: the amount's answer still names
    // the guide it was priced with, and the change that waited goes out with the new guide.
    void aGuideChosenDuringARepriceIsKept()
    {
        RcVmPage *page = openPage();
        QVERIFY(page);
        ECRechargeViewModel *model = page->viewModel.get();
        QCOMPARE(model->guideInfo.guideWid(), 6100001);
        gateway().setBehaviour(kRcVmApi, SandboxGateway::Behaviour{.hold = true});
        const int sent = gateway().count(kRcVmApi);
        model->updateRechargeAmount(QStringLiteral("200"), false);
        // Makes sure the amount's request left with the old guide before the new one is chosen.
        QTRY_COMPARE(gateway().heldCount(kRcVmApi), 1);
        model->updateGuideInfo(rcVmGuide(6100002, QStringLiteral("李娜")));
        gateway().clearBehaviours();
        QVERIFY(settled(page));
        QCOMPARE(gateway().count(kRcVmApi), sent + 2);
        const QJsonObject biz = lastParam().value("rechargeBizInfo").toObject();
        QCOMPARE(biz.value("guideWidId").toInteger(), 6100002);
        QCOMPARE(biz.value("isSelectGuide"), QJsonValue(true));
        // The waiting change also carries the 200, although its answer was not there yet when the
        // guide was chosen. Read through a variant, the check accepts the amount as a number or as
        // a text.
        QCOMPARE(biz.value("rechargeBalance").toVariant().toString(), QStringLiteral("200"));
        // The first answer still named 6100001; had it overwritten the choice, the second request
        // would have gone out with the old guide.
        QCOMPARE(model->guideInfo.guideWid(), 6100002);
        QCOMPARE(model->guideInfo.guideDesc(), QStringLiteral("李娜 / A002"));
        QCOMPARE(model->rechargeValue, QStringLiteral("200"));
        QCOMPARE(model->requestModel().rechargeBizInfo->guideWidId, 6100002);
        QCOMPARE(model->wrapperOrderParamsModel().value("guideInfo").toMap().value("guideWid").toLongLong(), 6100002);
    }

    void aRefusalAlsoTakesBackTheChangeThatWaited()
    {
        RcVmPage *page = openPage();
        QVERIFY(page);
        ECRechargeViewModel *model = page->viewModel.get();
        model->updateRechargeAmount(QStringLiteral("100"), false);
        QVERIFY(settled(page));
        gateway().setBehaviour(kRcVmApi, SandboxGateway::Behaviour{.hold = true});
        model->updateRechargeAmount(QStringLiteral("6000"), true);
        // The 6000 is above the limit, but its refusal is held back, so the guide chosen next has
        // to wait behind it.
        QTRY_COMPARE(gateway().heldCount(kRcVmApi), 1);
        model->updateGuideInfo(rcVmGuide(6100002, QStringLiteral("李娜")));
        // Counted while the 6000 is already at the gateway, unlike in the tests above, so an
        // unchanged count means that the waiting guide was never sent.
        const int sent = gateway().count(kRcVmApi);
        gateway().clearBehaviours();
        QVERIFY(settled(page));
        QCOMPARE(gateway().count(kRcVmApi), sent);
        QCOMPARE(model->rechargeValue, QStringLiteral("100"));
        // The waiting guide was chosen on top of a request that failed, so it is dropped with it
        // and the page returns to 100 with guide 6100001.
        QCOMPARE(model->guideInfo.guideWid(), 6100001);
        QCOMPARE(model->requestModel(), *model->backupRequestParams);
    }

    void guideAndCustomerChanges_data()
    {
        QTest::addColumn<qint64>("guide"); // -1: "不选导购"
        QTest::addColumn<qint64>("sentGuide");
        QTest::addColumn<bool>("sentSelect");
        QTest::addColumn<QString>("shown");
        QTest::newRow("another guide") << qint64(6100002) << qint64(6100002) << true << "李娜 / A002";
        // Choosing no guide is sent as wid 0 with isSelectGuide false; the -1 is only this table's
        // mark and never leaves the test.
        QTest::newRow("no guide") << qint64(-1) << qint64(0) << false << "";
    }

    void guideAndCustomerChanges()
    {
        QFETCH(qint64, guide);
        QFETCH(qint64, sentGuide);
        QFETCH(bool, sentSelect);
        QFETCH(QString, shown);
        RcVmPage *page = openPage();
        QVERIFY(page);
        ECRechargeViewModel *model = page->viewModel.get();
        // A negative wid becomes an empty optional. Otherwise the guide is passed with an empty
        // name, so the 李娜 expected below can only come from the answer.
        model->updateGuideInfo(guide < 0 ? std::nullopt : std::optional(rcVmGuide(guide, QString())));
        QVERIFY(settled(page));
        const QJsonObject biz = lastParam().value("rechargeBizInfo").toObject();
        QCOMPARE(biz.value("guideWidId").toInteger(), sentGuide);
        QCOMPARE(biz.value("isSelectGuide"), QJsonValue(sentSelect));
        // The guide shown is the one the server put on the order.
        QCOMPARE(model->guideInfo.guideDesc(), shown);

        // A customer change without a bound guide keeps the guide of the request.
        model->updateCustomerInfo(rcVmCustomer(1002, QStringLiteral("李伟"), QStringLiteral("13900001002")), std::nullopt);
        QVERIFY(settled(page));
        QCOMPARE(lastParam().value("ecBizWid").toInteger(), 1002);
        // For the "no guide" row this means that the customer change sends 0 again and does not
        // bring back the guide the page opened with.
        QCOMPARE(lastParam().value("rechargeBizInfo").toObject().value("guideWidId").toInteger(), sentGuide);
        QCOMPARE(model->customerModel->wid, 1002);
    }

    void aRefusedCustomerKeepsTheOldOne()
    {
        RcVmPage *page = openPage();
        QVERIFY(page);
        ECRechargeViewModel *model = page->viewModel.get();
        const int refreshed = page->refreshed;
        // The sandbox refuses this wid, so the new customer must reach neither the model nor the
        // request.
        model->updateCustomerInfo(rcVmCustomer(999999, QStringLiteral("无名"), QString()), std::nullopt);
        QVERIFY(settled(page));
        QCOMPARE(model->customerModel->wid, 1001);
        // Unlike a refused amount, which causes one refresh, a refused customer causes none.
        QCOMPARE(page->refreshed, refreshed);
        QCOMPARE(model->requestModel().ecBizWid, 1001);
    }

    // A missing customer and a customer with wid 0 are separate states but get the same message.
    // An empty message marks the row in which payment may go ahead.
    void checksBeforePayment_data()
    {
        QTest::addColumn<bool>("amount");
        QTest::addColumn<qint64>("customer"); // -1: none
        QTest::addColumn<QString>("message");
        QTest::newRow("no amount accepted") << false << qint64(1001) << "请先选择或输入充值金额";
        QTest::newRow("no customer") << true << qint64(-1) << "客户不能为空";
        QTest::newRow("customer without wid") << true << qint64(0) << "客户不能为空";
        QTest::newRow("both") << true << qint64(1001) << "";
    }

    void checksBeforePayment()
    {
        QFETCH(bool, amount);
        QFETCH(qint64, customer);
        QFETCH(QString, message);
        RcVmPage *page = openPage();
        QVERIFY(page);
        ECRechargeViewModel *model = page->viewModel.get();
        if (amount) {
            model->updateRechargeAmount(QStringLiteral("100"), false);
            QVERIFY(settled(page));
        }
        // Written straight into the model after pricing, so no request is sent and only the check
        // itself is tested.
        if (customer < 0)
            model->customerModel.reset();
        else
            model->customerModel->wid = customer;
        QCOMPARE(model->checkParamstBeforeRecivables(), message.isEmpty());
        if (!message.isEmpty())
            QVERIFY(QNTestToast::appears(message));
    }

    void theOrderForPayment()
    {
        RcVmPage *page = openPage();
        QVERIFY(page);
        ECRechargeViewModel *model = page->viewModel.get();
        // An own amount between the tiers: it is handed on as 100.5 without the trailing zero, and
        // earns the grants of the 100 tier.
        model->updateRechargeAmount(QStringLiteral("100.50"), true);
        QVERIFY(settled(page));
        // Set after the last answer and still expected in the order, so the notes have to be read
        // when the order is built.
        model->notes = QStringLiteral("周末活动");
        const QVariantMap order = model->wrapperOrderParamsModel();
        QCOMPARE(order.value("orderAmount").toString(), QStringLiteral("100.5"));
        QCOMPARE(order.value("sceneSource").toInt(), 2);
        QCOMPARE(order.value("bizLineType").toInt(), 2);
        // The request carries this value as a number; toString() would accept a number here as
        // well as a text.
        QCOMPARE(order.value("channelType").toString(), QStringLiteral("9"));
        QCOMPARE(order.value("entryType").toString(), QStringLiteral("3"));
        QCOMPARE(order.value("sourceType").toInt(), 2);
        QCOMPARE(order.value("isHiddenCancelPayment").toBool(), false);
        QCOMPARE(order.value("confirmOrderKey").toString(), model->responseModel->confirmOrderKey);
        QCOMPARE(order.value("buyerInfo").toMap().value("wid").toLongLong(), 1001);
        QCOMPARE(order.value("guideInfo").toMap().value("guideWid").toLongLong(), 6100001);
        QCOMPARE(order.value("merchantInfo").toMap().value("operatorWid").toString(), QStringLiteral("10006"));
        const QVariantMap recharge = order.value("rechargeInfo").toMap();
        QCOMPARE(recharge.value("comment").toString(), QStringLiteral("周末活动"));
        const QVariantMap reward = recharge.value("rewardInfo").toMap();
        QCOMPARE(reward.value("rechargeValue").toString(), QStringLiteral("100.5"));
        QCOMPARE(reward.value("activityDesc").toString(), QStringLiteral("100积分，5.00余额，优惠券2张"));
        QCOMPARE(reward.value("enableShowCouponList").toBool(), true);
    }

    void answersAfterThePageClosedChangeNothing()
    {
        RcVmPage *page = openPage();
        QVERIFY(page);
        gateway().setBehaviour(kRcVmApi, SandboxGateway::Behaviour{.hold = true});
        page->viewModel->updateRechargeAmount(QStringLiteral("100"), false);
        QTRY_COMPARE(gateway().heldCount(kRcVmApi), 1);
        // The view model goes with the page while its request is still held, so the answer is
        // bound to arrive after both are gone.
        delete page;
        gateway().clearBehaviours();
        // Waits until the late answer has been delivered, so that a callback still reaching for
        // the deleted page would show up in this test and not in a later one.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its generated moc code has to be included
// here, below the class.
QN_TEST_MAIN(tst_ECRechargeViewModel)
#include "tst_ECRechargeViewModel.moc"
