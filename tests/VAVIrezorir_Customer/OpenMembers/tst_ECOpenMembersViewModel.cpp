// The open-membership flow against the sandbox gateway: the card query and the choice of offer
// and customer it makes, each phone-check answer and the dialog it opens with what its buttons
// do (tapped as a user taps them), the SMS send with the code button's countdown, the code
// check, the order handed to payment collection, the rule that a payment made for an earlier
// order is reused only for the same opening, route parameters, and answers that arrive after
// the page closed.

#include "QNTestMain.h"
#include "AMUserInfoModel.h"
#include "ECOpenMembersPageHooks.h"
#include "ECOpenMembersViewModel.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SandboxOpenMembers.h"
#include "UIButton_CountDown.h"
#include "ECOMQucikBindCardRequestModel.h"
#include "ECOpenMemberResponseModel.h"
#include "QNModelMapper.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {
// The tests use these names to count calls, plant fixtures and hold answers, so each has to match
// the called name letter for letter. With a name that matches nothing, a check that no request was
// made would pass without proving anything.
const QString kOmVmQueryApi = QStringLiteral("ZODud.openMemeber.queryCardInfoByOffline");
const QString kOmVmPhoneApi = QStringLiteral("ZODud.openMember.verifyCustomerPhone");
const QString kOmVmSendApi = QStringLiteral("ZODud.openMember.sendIdentifyCode");
const QString kOmVmCodeApi = QStringLiteral("ZODud.openMember.verifyCustomerCode");

// A page with the fields the flow reads and drives, recording what it was asked to do.
class OmVmPage : public QWidget, public ECOpenMembersPageHooks
{
public:
    // The view model is made last, when the field, label and button that the hooks dereference
    // already exist. All three are children of the page and go with it.
    OmVmPage()
    {
        auto *layout = new QVBoxLayout(this);
        phone = new QLineEdit(this);
        name = new QLabel(this);
        codeButton = new QPushButton(QStringLiteral("获取验证码"), this);
        layout->addWidget(phone);
        layout->addWidget(name);
        layout->addWidget(codeButton);
        layout->addStretch();
        viewModel = ECOpenMembersViewModel::viewModelWithVC(this);
    }

    QString phoneText() const override { return phone->text(); }
    void setUserName(const QString &text) override { name->setText(text); }
    void clearPhoneInput() override
    {
        // The field is made editable before it is cleared and focused, so the user can type a new
        // number at once. The counter lets a test tell a real clear from a field that was empty
        // anyway.
        phone->setReadOnly(false);
        phone->clear();
        phone->setFocus();
        ++cleared;
    }
    void showLoading() override { ++loadingShown; }
    void hideLoading() override { ++loadingHidden; }
    void countDownForCodeButton() override
    {
        // With 59 as the start the button reads "59S" at once, and after the last tick it takes
        // the title "重新发送". The tests that look for "59S" use it as proof that this hook, or the
        // test's own call of it, has run.
        UIButton_CountDown::startTime(codeButton, 59, QStringLiteral("重新发送"), QStringLiteral("S"));
    }
    void showChoiceAlert(const QString &title, const QString &cancel, const QString &button,
                         std::function<void(int)> answered) override
    {
        // The body text is passed empty, which is why the phone tests expect an alert with a title
        // and no message. The cancel title and the single other title give exactly two buttons,
        // and the tapped one is reported through the moved callback.
        QNAlertView::ask(std::move(answered), title, QString(), cancel, {button});
    }
    // The pages opened, by name with what they were handed.
    void openCustomerDetail(qint64 wid) override
    {
        // Nothing is really opened: the target's name and its parameters are stored so that a test
        // can compare them after the tap.
        opened.append({QStringLiteral("ECMyCustomerDetailViewController"), {{QStringLiteral("queryWid"), wid}}});
    }
    void openActivation(qint64 templateId, qint64 wid, const QString &phone, qint64 sourceType) override
    {
        opened.append({QStringLiteral("ECOpenMembersAddDataController"),
                       {{QStringLiteral("viewModel.membershipCardTemplateId"), templateId},
                        {QStringLiteral("viewModel.customerWid"), wid},
                        {QStringLiteral("viewModel.phone"), phone},
                        {QStringLiteral("viewModel.sourceType"), sourceType}}});
    }
    void handOverOrder(const QVariantMap &order) override { orders.append(order); }

    QLineEdit *phone = nullptr;
    QLabel *name = nullptr;
    QPushButton *codeButton = nullptr;
    // The page owns its view model. As a member it is destroyed before the QWidget base deletes
    // the child widgets, so the fields still exist while the view model goes. The last test moves
    // it out to let it outlive the page.
    std::unique_ptr<ECOpenMembersViewModel> viewModel;
    int cleared = 0;
    int loadingShown = 0;
    int loadingHidden = 0;
    QList<std::pair<QString, QVariantMap>> opened;
    QList<QVariantMap> orders;
};

// Builds a customer with just the parts the flow compares. A wid of 0 stands for a customer who is
// not yet known to the service and may still be edited, as the enableModifyCustomerInfo() checks
// show.
ECSettlementSelectCustomerModel omVmCustomer(qint64 wid, const QString &nick, const QString &mobile = QString())
{
    ECSettlementSelectCustomerModel customer;
    customer.wid = wid;
    customer.setNickname(nick);
    customer.mobileNo = mobile;
    return customer;
}

QVariantMap omVmMap(const QVariant &value)
{
    return value.toMap();
}
} // namespace

// Qt Test runs init() and cleanup() around every test function and also around every data row, so
// each row begins with no page, a reset service and the same signed-in user. A function ending in
// _data supplies the rows for the function of the same name without that ending.
class tst_ECOpenMembersViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and therefore destroyed before it, so the harness is gone by the time
    // the temporary directory it was started with is removed.
    QNPageHarness m_stage;

    // The stage's gateway pointer is dereferenced without a check, so this is for use after
    // m_stage.start() has succeeded in initTestCase().
    SandboxGateway &gateway() { return *m_stage.gateway(); }
    SandboxOpenMembers &service() { return gateway().service<SandboxOpenMembers>(); }

    // Pushes a page and gives it its customer before any query is made, because the query sends
    // that customer's wid. The default leaves the page without a customer. The page lives until
    // m_stage.reset(), so callers do not delete it.
    OmVmPage *openPage(std::optional<ECSettlementSelectCustomerModel> customer = std::nullopt)
    {
        auto *page = m_stage.push(new OmVmPage);
        page->viewModel->setCustomerModel(customer);
        return page;
    }

    // Runs the offer query and spins the event loop until the completion block answers, for at
    // most 10 seconds. A query that never answers and one that answers false both return false.
    // The result is read only after has_value() has held.
    bool loadOffers(OmVmPage *page)
    {
        std::optional<bool> result;
        page->viewModel->requestQueryStoreMemberCardListWithCompletionBlock([&](bool ok) { result = ok; });
        return QTest::qWaitFor([&] { return result.has_value(); }, 10000) && *result;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The stage has to be started before the business is registered, since the gateway is
        // reached through it. Animations are made instant so that waits for pages and alerts do
        // not depend on their running time.
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(gateway(), QStringLiteral("lumexor"));
        PZAnimationClock::setInstant(true);
    }
    void cleanupTestCase() { m_stage.finish(); }
    // Sets up the identity that later checks rely on: wid 10006 comes back as the guide and as the
    // operator of an order, and 13800000006 as the operator's phone. The stage and the service are
    // reset first, so that the permissions and user are laid over an empty state.
    void init()
    {
        QVERIFY(m_stage.reset());
        service().reset();
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.customermanage,zoDud#work.customermanage#all,zoDud#work.openmembership"));
        AMUserInfoModel::saveUserInfoObject(QStringLiteral("10006"), QStringLiteral("wid"));
        QVERIFY(QNUserDefaults::setStr(QStringLiteral("13800000006"), QString::fromLatin1(AMUserPhoneKey)));
        // With manual ticks a countdown moves only when a test calls tickAllForTesting(), so a
        // button that should read "59S" cannot have moved on to the next second. Old toasts are
        // cleared because appears() could otherwise be satisfied by the message of an earlier
        // test.
        UIButton_CountDown::setManualTicksForTesting(true);
        QNTestToast::clearAll();
    }
    void cleanup()
    {
        // The tick mode is a static setting shared by all countdowns, so it is put back here for
        // whatever runs next. The reset then closes any page the test left open.
        UIButton_CountDown::setManualTicksForTesting(false);
        QVERIFY(m_stage.reset());
    }

    void queryChoosesTheMarkedOfferAndKeepsTheCustomer()
    {
        OmVmPage *page = openPage(omVmCustomer(1006, QStringLiteral("杨丽"), QStringLiteral("13900001006")));
        QVERIFY(!page->viewModel->enableModifyCustomerInfo());
        QVERIFY(loadOffers(page));
        // lastBody() gives the most recent request only, so this has to be read before the second
        // page below sends its own query.
        QCOMPARE(QNTestRequests::lastBody(gateway(), kOmVmQueryApi).value("param")["customerWid"].toVariant().toLongLong(), 1006);
        QCOMPARE(page->viewModel->responseModel.cardInfoList.size(), 3);
        QVERIFY(page->viewModel->selectedSingleCardModel());
        // The answer lists three offers and the chosen one has template 93003, which is the third
        // (index 2), so the choice follows the mark in the answer and not the position in the
        // list.
        QCOMPARE(page->viewModel->selectedSingleCardModel()->cardTemplateInfo.membershipCardTemplateId, 93003);
        QVERIFY(page->viewModel->guideInfo);
        QCOMPARE(page->viewModel->guideInfo->guideWid(), 10006);
        // The nickname and mobile number handed in by the opener are still there after the answer
        // was taken; the query must not replace them with poorer data.
        QCOMPARE(page->viewModel->customerModel()->nickname(), QStringLiteral("杨丽"));
        QCOMPARE(page->viewModel->customerModel()->mobileNo, QStringLiteral("13900001006"));

        OmVmPage *none = openPage();
        QVERIFY(loadOffers(none));
        // Without a customer the key is left out altogether instead of being sent as 0, and the
        // answer does not invent a customer either.
        QVERIFY(!QNTestRequests::lastBody(gateway(), kOmVmQueryApi).value("param").toObject().contains("customerWid"));
        QVERIFY(!none->viewModel->customerModel());
    }

    void aFailedOrMalformedQueryKeepsThePage()
    {
        OmVmPage *page = openPage();
        // A good answer is loaded first, so there are three offers that a bad one could destroy.
        QVERIFY(loadOffers(page));
        // The errcode reports success while data is a string where an object is expected. This
        // takes the path in which the call succeeds but its content cannot be used: the block gets
        // false, a toast is shown and the three earlier offers stay.
        gateway().setFixture(kOmVmQueryApi, QJsonObject{{"errcode", "0"}, {"errmsg", ""}, {"data", "oops"}});
        std::optional<bool> result;
        page->viewModel->requestQueryStoreMemberCardListWithCompletionBlock([&](bool ok) { result = ok; });
        QTRY_VERIFY(result.has_value());
        QVERIFY(!*result);
        QVERIFY(QNTestToast::appears(QStringLiteral("会员卡信息格式有误，请稍后重试")));
        QCOMPARE(page->viewModel->responseModel.cardInfoList.size(), 3);
        gateway().clearFixtures();
    }

    void anOlderQueryAnswerIsDropped()
    {
        OmVmPage *page = openPage();
        // First a single held query, to show that holding alone does not lose an answer: once
        // released it calls its block exactly once, and the later loadOffers() does not call it
        // again.
        gateway().setBehaviour(kOmVmQueryApi, SandboxGateway::Behaviour{.hold = true});
        int first = 0;
        page->viewModel->requestQueryStoreMemberCardListWithCompletionBlock([&](bool) { ++first; });
        QTRY_COMPARE(gateway().heldCount(kOmVmQueryApi), 1);
        gateway().clearBehaviours();
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(loadOffers(page));
        QCOMPARE(first, 1);
        // Now one still held while a newer one answers.
        gateway().setBehaviour(kOmVmQueryApi, SandboxGateway::Behaviour{.hold = true});
        int stale = 0;
        page->viewModel->requestQueryStoreMemberCardListWithCompletionBlock([&](bool) { ++stale; });
        QTRY_COMPARE(gateway().heldCount(kOmVmQueryApi), 1);
        int fresh = 0;
        page->viewModel->requestQueryStoreMemberCardListWithCompletionBlock([&](bool) { ++fresh; });
        // Both queries are now waiting at the gateway, so releasing them delivers two answers for
        // one view model. Only the newer may count.
        QTRY_COMPARE(gateway().heldCount(kOmVmQueryApi), 2);
        gateway().clearBehaviours();
        // The counts are compared after all transfers have ended. Checked earlier, a stale count
        // of 0 might only mean that the old answer had not arrived yet.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(fresh, 1);
        // The block of an overtaken query is not called at all, not even with false, so a caller
        // must not wait for it once it has started another query.
        QCOMPARE(stale, 0);
    }

    void parseChoosesOfferAndCustomer_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<qint64>("customerWid"); // the page's customer before; 0 none
        QTest::addColumn<int>("chosen");
        QTest::addColumn<qint64>("customerAfter"); // -1 none
        QTest::addColumn<bool>("guide");
        // Offer A carries customer 1006 and offer B carries none. The marked variant is a copy of
        // B with the selected flag, so rows can combine a choice with or without a customer.
        const QJsonObject offerA{{"cardTemplateInfo", QJsonObject{{"membershipCardTemplateId", 1}}}, {"userInfo", QJsonObject{{"wid", 1006}}}};
        const QJsonObject offerB{{"cardTemplateInfo", QJsonObject{{"membershipCardTemplateId", 2}}}};
        QJsonObject marked = offerB;
        marked.insert("selected", true);
        // A lone offer needs no mark: index 0 is chosen, and its own customer 1006 is the one the
        // page already had.
        QTest::newRow("one unmarked offer is chosen") << QJsonObject{{"cardInfoList", QJsonArray{offerA}}} << qint64(1006) << 0 << qint64(1006) << false;
        QTest::newRow("several unmarked: none") << QJsonObject{{"cardInfoList", QJsonArray{offerA, offerB}}, {"guideFlag", true}}
                                               << qint64(1006) << -1 << qint64(1006) << true;
        // The marked offer B at index 1 wins over A at index 0. B has no userInfo, so the page's
        // customer 1006 is dropped, although the unchosen A names that very customer. With no
        // offer chosen, as in the rows expecting -1, the customer is left alone.
        QTest::newRow("offer without customer clears it") << QJsonObject{{"cardInfoList", QJsonArray{offerA, marked}}}
                                                          << qint64(1006) << 1 << qint64(-1) << false;
        QTest::newRow("offer's customer taken") << QJsonObject{{"cardInfoList", QJsonArray{offerA}}} << qint64(0) << 0 << qint64(1006) << false;
        QTest::newRow("no offers") << QJsonObject{{"cardInfoList", QJsonArray{}}} << qint64(1006) << -1 << qint64(1006) << false;
    }
    void parseChoosesOfferAndCustomer()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(qint64, customerWid);
        QFETCH(int, chosen);
        QFETCH(qint64, customerAfter);
        QFETCH(bool, guide);
        // This model has no page and sends nothing. The answer is mapped and handed straight to
        // the parser, so the rows test the choice rules alone.
        ECOpenMembersViewModel model;
        if (customerWid)
            model.setCustomerModel(omVmCustomer(customerWid, QStringLiteral("杨丽")));
        model.parseSuccessfulResponseData(QNModelMapper::map<ECOpenMemberResponseModel>(answer));
        QCOMPARE(model.selectedSingleCardIndex(), chosen);
        QCOMPARE(model.customerModel().has_value(), customerAfter >= 0);
        if (customerAfter >= 0)
            QCOMPARE(model.customerModel()->wid, customerAfter);
        // The customer may be edited when there is none or when the wid is 0. In the row that
        // clears customer 1006 this turns from false to true, while rows ending with 1006 stay
        // locked.
        QCOMPARE(model.enableModifyCustomerInfo(), !model.customerModel() || model.customerModel()->wid == 0);
        QCOMPARE(model.guideInfo.has_value(), guide);
    }

    // Every phone-check answer: the dialog it shows and what its button does when tapped.
    void phoneAnswers_data()
    {
        // The effect column is read by phoneAnswers() as a small language: "detail " and "activate
        // " are followed by a wid, "code sent" is matched at the end and "replaced" at the start.
        // Whatever matches none of these, such as "nothing", lands in the branch that expects no
        // change, so a mistyped effect is tested as that.
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("tap");
        QTest::addColumn<QString>("effect");
        // This effect combines two checks: its ending demands that a code was sent, and its
        // beginning demands that customer 1006 gave way to 1009. The next row uses the same phone
        // and dialog but taps the other button.
        QTest::newRow("4/2 continue") << "13900004002" << "手机号 13900004002 已绑定其他客户，可继续为此号开通会员或重新输入手机号"
                                      << "重新输入" << "继续开通" << "继续开通" << "replaced 1009, code sent";
        QTest::newRow("4/2 re-enter") << "13900004002" << "手机号 13900004002 已绑定其他客户，可继续为此号开通会员或重新输入手机号"
                                      << "重新输入" << "继续开通" << "重新输入" << "cleared";
        QTest::newRow("4/3 detail") << "13900004003" << "手机号 13900004003 已绑定其他客户，且已开通会员" << "重新输入"
                                    << "查看会员详情" << "查看会员详情" << "detail 1001";
        QTest::newRow("4/4 activate") << "13900004004" << "手机号 13900004004 已绑定其他客户，已开通会员待激活" << "重新输入"
                                      << "去激活" << "去激活" << "activate 1012";
        QTest::newRow("3 detail") << "13900003000" << "该手机号已经开通会员，可查看会员详情或修改手机号码" << "修改手机号码"
                                  << "查看会员详情" << "查看会员详情" << "detail 1002";
        QTest::newRow("3 change phone") << "13900003000" << "该手机号已经开通会员，可查看会员详情或修改手机号码" << "修改手机号码"
                                        << "查看会员详情" << "修改手机号码" << "cleared";
        QTest::newRow("2 activate") << "13900002000" << "该手机号已开通会员未激活，是否补充资料激活会员卡" << "取消" << "去激活"
                                    << "去激活" << "activate 1012";
        QTest::newRow("2 cancel") << "13900002000" << "该手机号已开通会员未激活，是否补充资料激活会员卡" << "取消" << "去激活"
                                  << "取消" << "nothing";
        // In this dialog the title in the cancel position is the one that goes on with the
        // opening, unlike the 4/2 rows, where continuing is the other button. Mixing up the two
        // positions would send a code to someone who asked for the details.
        QTest::newRow("1 other card, continue") << "13900001100" << "该手机号已开通其他会员卡，无需继续开通。" << "继续开通"
                                                << "查看会员详情" << "继续开通" << "code sent";
        QTest::newRow("1 other card, detail") << "13900001100" << "该手机号已开通其他会员卡，无需继续开通。" << "继续开通"
                                              << "查看会员详情" << "查看会员详情" << "detail 1004";
    }
    void phoneAnswers()
    {
        QFETCH(QString, phone);
        QFETCH(QString, title);
        QFETCH(QString, cancel);
        QFETCH(QString, button);
        QFETCH(QString, tap);
        QFETCH(QString, effect);
        OmVmPage *page = openPage(omVmCustomer(1006, QStringLiteral("杨丽")));
        QVERIFY(loadOffers(page));
        // The number is typed into the field as well as passed to the check, so that the "cleared"
        // rows have something to erase.
        QTest::keyClicks(page->phone, phone);
        std::optional<bool> sent;
        page->viewModel->requestVerifyCustomerPhone(page->phone->text(), [&](bool ok) { sent = ok; });
        // The pointer is tested before the visibility because no alert may have been presented
        // yet.
        QTRY_VERIFY(QNAlertView::lastPresented() && QNAlertView::lastPresented()->isVisible());
        // A QPointer turns null when the alert is deleted after the tap, so the last branch can
        // accept either a hidden alert or one that no longer exists.
        QPointer<QNAlertController> alert = QNAlertView::lastPresented();
        QTRY_VERIFY(sent.has_value());
        // An answer that needs a dialog completes the check with false right away, before the user
        // has chosen. No code has been requested by then; if the user continues, the send starts
        // from the tap and not from this block.
        QVERIFY(!*sent);
        QCOMPARE(gateway().count(kOmVmSendApi), 0);
        QCOMPARE(alert->title(), title);
        QVERIFY(alert->message().isEmpty());
        QCOMPARE(alert->buttons().size(), 2);
        QVERIFY(alert->buttonWithTitle(cancel));
        QVERIFY(alert->buttonWithTitle(button));
        QN_TAP(alert->buttonWithTitle(tap));
        if (effect == QLatin1String("cleared")) {
            QTRY_COMPARE(page->cleared, 1);
            QVERIFY(page->phone->text().isEmpty());
            // Clearing also frees the customer for editing, although the page was opened with the
            // locked customer 1006.
            QVERIFY(page->viewModel->enableModifyCustomerInfo());
        } else if (effect.startsWith(QLatin1String("detail "))) {
            QTRY_COMPARE(page->opened.size(), 1);
            QCOMPARE(page->opened.first().first, QStringLiteral("ECMyCustomerDetailViewController"));
            // The wid follows the prefix: "detail 1001" from position 7 gives 1001, and "activate
            // 1012" from position 9 gives 1012 in the branch below.
            QCOMPARE(page->opened.first().second.value("queryWid").toLongLong(), effect.mid(7).toLongLong());
        } else if (effect.startsWith(QLatin1String("activate "))) {
            QTRY_COMPARE(page->opened.size(), 1);
            QCOMPARE(page->opened.first().first, QStringLiteral("ECOpenMembersAddDataController"));
            const QVariantMap params = page->opened.first().second;
            QCOMPARE(params.value("viewModel.customerWid").toLongLong(), effect.mid(9).toLongLong());
            QCOMPARE(params.value("viewModel.phone").toString(), phone);
            QCOMPARE(params.value("viewModel.sourceType").toInt(), 1);
            // The template is that of the offer the query marked, which is why the offers are
            // loaded before the phone is checked.
            QCOMPARE(params.value("viewModel.membershipCardTemplateId").toLongLong(), 93003);
        } else if (effect.endsWith(QLatin1String("code sent"))) {
            // The send count only proves that a request was made. Waiting for the toast and for
            // hideLoading() makes sure the answer has been taken before the button's text and the
            // customer are read.
            QTRY_COMPARE(gateway().count(kOmVmSendApi), 1);
            QVERIFY(QNTestToast::appears(QStringLiteral("验证码已发送，请向客户索取")));
            QTRY_COMPARE(page->loadingHidden, 1);
            QCOMPARE(page->loadingShown, 1);
            // The block got false earlier and this test starts no countdown itself, so "59S" shows
            // that the view model called the page's countdown hook after the send.
            QCOMPARE(page->codeButton->text(), QStringLiteral("59S"));
            QVERIFY(!service().smsCode(phone).isEmpty());
            // Only the "replaced" row swaps the customer: 1009 with the typed phone takes the
            // place of 1006, and the name label follows. The other continuing row checks just the
            // name shown.
            if (effect.startsWith(QLatin1String("replaced"))) {
                QCOMPARE(page->viewModel->customerModel()->wid, 1009);
                QCOMPARE(page->viewModel->customerModel()->mobileNo, phone);
                QCOMPARE(page->name->text(), QStringLiteral("周强"));
            } else {
                QCOMPARE(page->name->text(), QStringLiteral("刘洋"));
            }
        } else {
            QTRY_VERIFY(!alert || !alert->isVisible());
            QCOMPARE(page->cleared, 0);
            QVERIFY(page->opened.isEmpty());
        }
    }

    void plainApprovalSendsTheCodeAndCountsDown()
    {
        OmVmPage *page = openPage();
        // The offers are loaded so that there is a chosen template, 93003, to send with the phone
        // check.
        QVERIFY(loadOffers(page));
        std::optional<bool> sent;
        // Here the block gets true only after the code has been sent, and starting the countdown
        // is left to the caller. On the dialog path the view model starts it through the hook
        // instead.
        page->viewModel->requestVerifyCustomerPhone(QStringLiteral("13900001006"), [&](bool ok) {
            sent = ok;
            if (ok)
                page->countDownForCodeButton();
        });
        QTRY_VERIFY(sent.has_value());
        QVERIFY(*sent);
        QVERIFY(QNTestToast::appears(QStringLiteral("验证码已发送，请向客户索取")));
        QCOMPARE(service().smsCode("13900001006"), QStringLiteral("123456"));
        const QJsonObject param = QNTestRequests::lastBody(gateway(), kOmVmPhoneApi).value("param").toObject();
        QCOMPARE(param.value("membershipCardTemplateId").toVariant().toLongLong(), 93003);
        // An area code that was never set and a customer that does not exist are both left out of
        // the request, not sent as empty values.
        QVERIFY(!param.contains("regionCode"));
        QVERIFY(!param.contains("customerWid"));
        // Status 1 made the customer from the answer.
        QCOMPARE(page->viewModel->customerModel()->wid, 1006);
        QCOMPARE(page->viewModel->customerModel()->mobileNo, QStringLiteral("13900001006"));
        // The code button counts down from 59S, refusing taps, and ends on "重新发送".
        QCOMPARE(page->codeButton->text(), QStringLiteral("59S"));
        // The count starts at 59, so 58 ticks leave 1, shown with two digits as "01S". The 59th
        // tick restores the title and ends the countdown, which must also leave the list of
        // running ones.
        for (int i = 0; i < 58; ++i)
            UIButton_CountDown::tickAllForTesting();
        QCOMPARE(page->codeButton->text(), QStringLiteral("01S"));
        UIButton_CountDown::tickAllForTesting();
        QCOMPARE(page->codeButton->text(), QStringLiteral("重新发送"));
        QCOMPARE(UIButton_CountDown::runningCountdowns(), 0);
    }

    void blankPhoneAnswersLater()
    {
        OmVmPage *page = openPage();
        std::optional<bool> sent;
        // Whitespace counts as blank. The block must not run inside the call, so a caller can
        // finish its own work first; the check directly below would fail on an immediate answer.
        // The phone check is not sent.
        page->viewModel->requestVerifyCustomerPhone(QStringLiteral(" \n"), [&](bool ok) { sent = ok; });
        QVERIFY(!sent.has_value());
        QTRY_VERIFY(sent.has_value());
        QVERIFY(!*sent);
        QVERIFY(QNTestToast::appears(QStringLiteral("手机号不能为空，请重新输入")));
        QCOMPARE(gateway().count(kOmVmPhoneApi), 0);
    }

    void refusedPhoneCheck()
    {
        // Replaces the store that init() chose, for this test only, with one that may not open
        // memberships. The refusal has to reach the user as a toast and stop the flow before a
        // code is sent.
        ECTestStore::actAsStoreOf(QStringLiteral("7002"));
        OmVmPage *page = openPage();
        std::optional<bool> sent;
        page->viewModel->requestVerifyCustomerPhone(QStringLiteral("13900001006"), [&](bool ok) { sent = ok; });
        QTRY_VERIFY(sent.has_value());
        QVERIFY(!*sent);
        QVERIFY(QNTestToast::appears(QStringLiteral("您的账号无开通会员权限，请联系店长")));
        QCOMPARE(gateway().count(kOmVmSendApi), 0);
    }

    void codeCheck()
    {
        OmVmPage *page = openPage();
        QVERIFY(loadOffers(page));
        std::optional<bool> sent;
        // Once set, the area code is sent along with the send request;
        // plainApprovalSendsTheCodeAndCountsDown() covers the case where it is missing.
        page->viewModel->regionCode = QStringLiteral("86");
        page->viewModel->requestSendMessageWithPhone(QStringLiteral("13900001006"), [&](bool ok) { sent = ok; });
        QTRY_VERIFY(sent.has_value());
        QCOMPARE(QNTestRequests::lastBody(gateway(), kOmVmSendApi).value("param")["regionCode"].toString(), QStringLiteral("86"));
        int successes = 0;
        int failures = 0;
        // A wrong code is tried first. It calls only the failure block and leaves the page without
        // a customer, so the customer seen after the second try can come only from the accepted
        // code.
        page->viewModel->requestVerifyCheckCode(QStringLiteral("000000"), QStringLiteral("13900001006"), [&] { ++successes; },
                                                [&] { ++failures; });
        QTRY_COMPARE(failures, 1);
        QVERIFY(QNTestToast::appears(QStringLiteral("验证码错误")));
        QVERIFY(!page->viewModel->customerModel());
        page->viewModel->requestVerifyCheckCode(QStringLiteral("123456"), QStringLiteral("13900001006"), [&] { ++successes; },
                                                [&] { ++failures; });
        QTRY_COMPARE(successes, 1);
        QCOMPARE(page->viewModel->customerModel()->wid, 1006);
        QCOMPARE(page->viewModel->customerModel()->nickname(), QStringLiteral("杨丽"));
        // On this customer isSelected carries the answer's memberCardExpired value, as
        // codeCheckExpiredFlag() shows in detail.
        QVERIFY(!page->viewModel->customerModel()->isSelected);
    }

    void codeCheckExpiredFlag_data()
    {
        QTest::addColumn<QJsonValue>("expired");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        // A missing key and an explicit null mean different things: starting from true, the
        // missing key gives false, while null keeps true.
        QTest::newRow("missing clears") << QJsonValue(QJsonValue::Undefined) << true << false;
        QTest::newRow("null keeps") << QJsonValue(QJsonValue::Null) << true << true;
        QTest::newRow("true sets") << QJsonValue(true) << false << true;
    }
    void codeCheckExpiredFlag()
    {
        QFETCH(QJsonValue, expired);
        QFETCH(bool, before);
        QFETCH(bool, after);
        // The wid comes as text and has to end up as the number 1006. The null nickname must leave
        // "原名" in place, just as a null flag keeps the flag.
        QJsonObject data{{"customerWid", "1006"}, {"nickName", QJsonValue::Null}};
        // Undefined is how a row asks for the key to be left out. A null is inserted like any
        // other value, which keeps the first two rows distinct.
        if (!expired.isUndefined())
            data.insert("memberCardExpired", expired);
        gateway().setFixture(kOmVmCodeApi, QJsonObject{{"errcode", "0"}, {"errmsg", ""}, {"data", data}});
        OmVmPage *page = openPage();
        ECSettlementSelectCustomerModel customer = omVmCustomer(0, QStringLiteral("原名"));
        customer.isSelected = before;
        page->viewModel->setCustomerModel(customer);
        bool done = false;
        // The failure block is passed empty, since the fixture answers with success and only the
        // first block is expected to run.
        page->viewModel->requestVerifyCheckCode(QStringLiteral("1"), QStringLiteral("13900001006"), [&] { done = true; }, {});
        QTRY_VERIFY(done);
        QCOMPARE(page->viewModel->customerModel()->isSelected, after);
        QCOMPARE(page->viewModel->customerModel()->wid, 1006);
        QCOMPARE(page->viewModel->customerModel()->nickname(), QStringLiteral("原名"));
        gateway().clearFixtures();
    }

    void checksBeforeTheBind_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("toast");
        // A single space is enough to make the phone blank. Each failing row has one blank value,
        // so its toast shows which check refused it; an empty toast column means none is looked
        // for.
        QTest::newRow("blank phone") << " " << "123456" << false << "手机号不能为空，请重新输入";
        QTest::newRow("blank code") << "13900001006" << "" << false << "验证码不能为空，请重新输入";
        QTest::newRow("both") << "13900001006" << "123456" << true << "";
    }
    void checksBeforeTheBind()
    {
        QFETCH(QString, phone);
        QFETCH(QString, code);
        QFETCH(bool, ok);
        QFETCH(QString, toast);
        ECOpenMembersViewModel model;
        // The check returns its verdict directly and needs neither a page nor a request.
        QCOMPARE(model.checkParamstBeforeQuickBindCardWithPhone(phone, code), ok);
        if (!toast.isEmpty())
            QVERIFY(QNTestToast::appears(toast));
    }

    // The order handed to payment collection, for the fixture offers.
    void orderParams_data()
    {
        // The offer column is an index into the three offers, and a validity of -1 means that none
        // is picked. That same -1 is also expected back as selectExpDayIndex.
        QTest::addColumn<int>("offer");
        QTest::addColumn<int>("validity");
        QTest::addColumn<QString>("region");
        QTest::addColumn<bool>("expired");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("ticket");
        QTest::addColumn<int>("quickBind");
        QTest::addColumn<qint64>("payOrRecharge");
        // The two amounts of "0.00" go with quickBind 1 and payOrRecharge 0, the two paid rows
        // with the opposite pair. The ticket is the plain template number except in the row with
        // level 5, where it is "R93002-0-5".
        QTest::newRow("free card") << 0 << -1 << "" << false << "0.00" << "93001" << 1 << qint64(0);
        QTest::newRow("paid, first validity (no level)") << 1 << 0 << "" << false << "99.00" << "93002" << 0 << qint64(1);
        QTest::newRow("paid, level 5, expired, area code") << 1 << 1 << "852" << true << "168.00" << "R93002-0-5" << 0 << qint64(1);
        QTest::newRow("data card") << 2 << -1 << "86" << false << "0.00" << "93003" << 1 << qint64(0);
    }
    void orderParams()
    {
        QFETCH(int, offer);
        QFETCH(int, validity);
        QFETCH(QString, region);
        QFETCH(bool, expired);
        QFETCH(QString, amount);
        QFETCH(QString, ticket);
        QFETCH(int, quickBind);
        QFETCH(qint64, payOrRecharge);
        OmVmPage *page = openPage(omVmCustomer(1006, QStringLiteral("杨丽"), QStringLiteral("13900001006")));
        QVERIFY(loadOffers(page));
        ECOpenMembersViewModel &model = *page->viewModel;
        model.setSelectedSingleCardIndex(offer);
        if (validity >= 0)
            model.selectedSingleCardModel()->cardTemplateInfo.offlineCardWay.selectExpDayAt(validity);
        if (!region.isEmpty())
            model.regionCode = region;
        // The customer is copied, changed and set again, so the flag reaches the order through the
        // same setter the openers use.
        ECSettlementSelectCustomerModel customer = *model.customerModel();
        customer.isSelected = expired;
        model.setCustomerModel(customer);

        const QVariantMap order = model.wrapperOrderParamsModelWithPhone(QStringLiteral("13900001006"), QStringLiteral("123456"));
        // The templates are numbered in list order, so offer 2 gives 93003.
        const qint64 templateId = 93001 + offer;
        // The amount is compared as text because it is handed over with two decimals, "99.00" and
        // not 99.
        QCOMPARE(order.value("orderAmount").toString(), amount);
        QCOMPARE(order.value("sceneSource").toInt(), 2);
        QCOMPARE(order.value("bizLineType").toInt(), 8);
        QCOMPARE(order.value("payOrRecharge").toLongLong(), payOrRecharge);
        QCOMPARE(order.value("channelType").toString(), QStringLiteral("9"));
        QCOMPARE(order.value("entryType").toString(), QStringLiteral("3"));
        QCOMPARE(order.value("sourceType").toInt(), 3);
        QCOMPARE(order.value("isHiddenCancelPayment").toBool(), false);
        QCOMPARE(omVmMap(order.value("guideInfo")).value("guiderWid").toLongLong(), 10006);
        QCOMPARE(omVmMap(order.value("buyerInfo")).value("wid").toLongLong(), 1006);
        const QVariantMap merchant = omVmMap(order.value("merchantInfo"));
        // The operator is the signed-in user that init() saved, the same 10006 who appears as the
        // guide.
        QCOMPARE(merchant.value("operatorWid").toLongLong(), 10006);
        QCOMPARE(merchant.value("operatorPhone").toString(), QStringLiteral("13800000006"));
        const QVariantMap vo = omVmMap(omVmMap(order.value("rechargeInfo")).value("openCardRequestVo"));
        QCOMPARE(vo.value("memberCardTemplateId").toLongLong(), templateId);
        // The paid offer at index 1 has card type 2 and the other two have 1. The offlineCardWay
        // type further down has to agree with it.
        QCOMPARE(vo.value("cardType").toLongLong(), offer == 1 ? 2 : 1);
        QCOMPARE(vo.value("ticket").toString(), ticket);

        const QVariantMap quick = omVmMap(order.value("quickBindCardParams"));
        // The area code key exists only if one was set, so the receiver can tell "not given" from
        // an empty text.
        QCOMPARE(quick.contains("regionCode"), !region.isEmpty());
        if (!region.isEmpty())
            QCOMPARE(quick.value("regionCode").toString(), region);
        QCOMPARE(quick.value("phone").toString(), QStringLiteral("13900001006"));
        QCOMPARE(quick.value("checkCode").toString(), QStringLiteral("123456"));
        QCOMPARE(omVmMap(quick.value("guiderInfo")).value("guiderWid").toLongLong(), 10006);
        QCOMPARE(quick.value("customerWid").toLongLong(), 1006);
        QCOMPARE(quick.value("membershipCardTemplateId").toLongLong(), templateId);
        // Nothing has been paid for this opening yet, so the flag is false and there is no order
        // number, not even an empty one. paidOrderSkipRule() covers the opposite case.
        QCOMPARE(quick.value("isPaySuccess").toBool(), false);
        QVERIFY(!quick.contains("orderNo"));
        QCOMPARE(quick.value("isQuickBindCard").toInt(), quickBind);
        const QVariantMap way = omVmMap(quick.value("offlineCardWay"));
        QCOMPARE(way.value("type").toInt(), offer == 1 ? 2 : 1);
        QCOMPARE(way.value("selectExpDayIndex").toLongLong(), qint64(validity));

        // Payment collection reads the dictionary into its order the way the router does.
        const ECOMQucikBindCardRequestModel request = ECOMQucikBindCardRequestModel::fromParams(quick);
        QCOMPARE(request.membershipCardTemplateId, templateId);
        QCOMPARE(request.isQuickBindCard, quickBind == 1);
        // The unpicked validity has to survive the round trip as -1; read back as 0 it would mean
        // that the first validity was picked.
        QCOMPARE(request.offlineCardWay.selectExpDayIndex(), qint64(validity));
    }

    void noOfferNoCustomerStillBuildsAnOrder()
    {
        ECOpenMembersViewModel model;
        const QVariantMap order = model.wrapperOrderParamsModelWithPhone(QStringLiteral("13900001006"), QStringLiteral("1"));
        // Without a customer and without a query answer to name a guide, the blocks for buyer and
        // guide are left out. The customerWid key stays, with 0 as its value, so its reader always
        // finds it.
        QVERIFY(!order.contains("buyerInfo"));
        QVERIFY(!order.contains("guideInfo"));
        const QVariantMap quick = omVmMap(order.value("quickBindCardParams"));
        QCOMPARE(quick.value("customerWid").toLongLong(), 0);
        QVERIFY(quick.contains("customerWid"));
        QVERIFY(!quick.contains("guiderInfo"));
    }

    // A payment reported by the add-data form is reused only for the same opening.
    void paidOrderSkipRule_data()
    {
        QTest::addColumn<int>("paidOffer");
        QTest::addColumn<int>("paidValidity");
        QTest::addColumn<qint64>("paidCustomer");
        QTest::addColumn<qint64>("paidOrder");
        QTest::addColumn<int>("newOffer");
        QTest::addColumn<int>("newValidity");
        QTest::addColumn<bool>("skip");
        // The rows below change one part of this opening at a time: validity, template, customer
        // or order number. Each change alone is enough to forbid the reuse.
        QTest::newRow("same opening") << 1 << 1 << qint64(1006) << qint64(70001) << 1 << 1 << true;
        QTest::newRow("another validity") << 1 << 1 << qint64(1006) << qint64(70001) << 1 << 0 << false;
        QTest::newRow("another template") << 1 << 1 << qint64(1006) << qint64(70001) << 2 << -1 << false;
        QTest::newRow("another customer") << 1 << 1 << qint64(1009) << qint64(70001) << 1 << 1 << false;
        // A paid order of 0 leaves orderNo out of the reported parameters. The opening is
        // otherwise the same, but without a number there is no order to reuse.
        QTest::newRow("no order number") << 1 << 1 << qint64(1006) << qint64(0) << 1 << 1 << false;
    }
    void paidOrderSkipRule()
    {
        QFETCH(int, paidOffer);
        QFETCH(int, paidValidity);
        QFETCH(qint64, paidCustomer);
        QFETCH(qint64, paidOrder);
        QFETCH(int, newOffer);
        QFETCH(int, newValidity);
        QFETCH(bool, skip);
        OmVmPage *page = openPage(omVmCustomer(1006, QStringLiteral("杨丽"), QStringLiteral("13900001006")));
        QVERIFY(loadOffers(page));
        ECOpenMembersViewModel &model = *page->viewModel;
        model.setSelectedSingleCardIndex(paidOffer);
        if (paidValidity >= 0)
            model.selectedSingleCardModel()->cardTemplateInfo.offlineCardWay.selectExpDayAt(paidValidity);
        // The paid parameters come from the view model's own order, built while the paid offer is
        // still selected. They therefore have the shape the add-data form would return, and only
        // the customer and the order number are then overridden.
        QVariantMap paid = omVmMap(model.wrapperOrderParamsModelWithPhone(QStringLiteral("13900001006"), QStringLiteral("123456"))
                                       .value("quickBindCardParams"));
        paid.insert("customerWid", paidCustomer);
        if (paidOrder)
            paid.insert("orderNo", QString::number(paidOrder));
        model.takeOpenCardErrorFromAddData({{"type", "openCardErrorFromAddData"}, {"quickBindCardParams", paid}});
        // The view model counts as paid in every row, even without an order number. The flag alone
        // therefore does not allow the reuse; the comparison made while building the next order
        // does.
        QVERIFY(model.isPaySuccess());

        // The choice is changed after the payment was reported, as when the user returns and picks
        // again. From offer 1 with validity 1 to offer 1 with validity 0 the template is equal,
        // yet the order may not be reused.
        model.setSelectedSingleCardIndex(newOffer);
        if (newValidity >= 0)
            model.selectedSingleCardModel()->cardTemplateInfo.offlineCardWay.selectExpDayAt(newValidity);
        // The new order uses another check code, 654321 instead of 123456. The "same opening" row
        // still reuses the payment, so the code is not part of what makes two openings the same.
        const QVariantMap quick = omVmMap(model.wrapperOrderParamsModelWithPhone(QStringLiteral("13900001006"), QStringLiteral("654321"))
                                              .value("quickBindCardParams"));
        // The paid flag and the order number appear together or not at all. A flag without its
        // number would skip the payment with no order to refer to.
        QCOMPARE(quick.value("isPaySuccess").toBool(), skip);
        QCOMPARE(quick.contains("orderNo"), skip);
        if (skip)
            QCOMPARE(quick.value("orderNo").toLongLong(), paidOrder);
    }

    void routeParametersSetOnlyTheOpenersKeys()
    {
        ECOpenMembersViewModel model;
        // The meta-object is asked directly because setProperty() on an undeclared name would
        // quietly create a dynamic property. The paid state can be read but not written as a
        // property; it enters through takeOpenCardErrorFromAddData().
        const QMetaObject *mo = model.metaObject();
        QVERIFY(mo->indexOfProperty("isPaySuccess") >= 0);
        QVERIFY(!mo->property(mo->indexOfProperty("isPaySuccess")).isWritable());
        QCOMPARE(mo->indexOfProperty("quickBindCardParams"), -1);
        QCOMPARE(mo->indexOfProperty("payInfo"), -1);
        QVERIFY(!model.setProperty("isPaySuccess", true));
        QVERIFY(!model.isPaySuccess());
        // The openers' customer arrives as a record or as its JSON form.
        QVERIFY(model.setProperty("customerModel", QVariantMap{{"wid", "1006"}, {"nickName", "杨丽"}, {"phone", "13900001006"}}));
        // The JSON form has the wid as text and the number under "phone"; they become the numeric
        // wid and mobileNo. The record below has wid 0 and so can be edited again.
        QCOMPARE(model.customerModel()->wid, 1006);
        QCOMPARE(model.customerModel()->mobileNo, QStringLiteral("13900001006"));
        QVERIFY(!model.enableModifyCustomerInfo());
        QVERIFY(model.setProperty("customerModel", QVariant::fromValue(omVmCustomer(0, QStringLiteral("新客")))));
        QVERIFY(model.enableModifyCustomerInfo());
        QVERIFY(model.setProperty("customerModel", QStringLiteral("not a customer")));
        // A value that is no customer is accepted by setProperty() but leaves none, instead of
        // keeping the one set before.
        QVERIFY(!model.customerModel());
        QVERIFY(model.setProperty("beginPhone", QStringLiteral("13900001006")));
        QCOMPARE(model.beginPhone, QStringLiteral("13900001006"));
    }

    void answersAfterThePageClosedTouchNothing()
    {
        OmVmPage *page = openPage(omVmCustomer(1006, QStringLiteral("杨丽")));
        QVERIFY(loadOffers(page));
        QTest::keyClicks(page->phone, QStringLiteral("13900001006"));
        // Holding the send keeps its answer back until the page is gone. Waiting for the held
        // count makes sure the request has really left before the page is closed.
        gateway().setBehaviour(kOmVmSendApi, SandboxGateway::Behaviour{.hold = true});
        page->viewModel->goOnOpenMemberWithNickName(QStringLiteral("杨丽"));
        QTRY_COMPARE(gateway().heldCount(kOmVmSendApi), 1);
        QCOMPARE(page->loadingShown, 1);
        // The page goes (and its view model with it) while the send is on its way.
        QVERIFY(m_stage.reset());
        gateway().clearBehaviours();
        // The answer arrives with neither page nor view model left. The test passes if nothing is
        // called on them and no countdown was started.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(UIButton_CountDown::runningCountdowns(), 0);

        // A view model outliving its page: the answer is taken, the page is not touched.
        auto *page2 = openPage();
        // Taking the view model out of the page leaves the page's pointer empty, so closing the
        // page does not destroy it.
        std::unique_ptr<ECOpenMembersViewModel> model = std::move(page2->viewModel);
        QTest::keyClicks(page2->phone, QStringLiteral("13900001006"));
        gateway().setBehaviour(kOmVmSendApi, SandboxGateway::Behaviour{.hold = true});
        model->goOnOpenMemberWithNickName(QStringLiteral("杨丽"));
        QTRY_COMPARE(gateway().heldCount(kOmVmSendApi), 1);
        QVERIFY(m_stage.reset());
        // The reference to the page has become null by itself, which is what later calls can test
        // before using a hook.
        QVERIFY(!model->currentViewController);
        gateway().clearBehaviours();
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(UIButton_CountDown::runningCountdowns(), 0);
        // Nothing on a closed page: continuing does nothing at all.
        const int sends = gateway().count(kOmVmSendApi);
        // Both calls would normally reach for the page's fields. The send count is compared with
        // its earlier value, because the sends made above may already be included in it.
        model->goOnOpenMemberWithNickName(QStringLiteral("杨丽"));
        model->clearInput();
        QCOMPARE(gateway().count(kOmVmSendApi), sends);
    }
};

// Q_OBJECT is used inside a .cpp here, so the generated moc source has to be included after the
// class is defined; without it the class's meta-object code would be missing at link time.
QN_TEST_MAIN(tst_ECOpenMembersViewModel)
#include "tst_ECOpenMembersViewModel.moc"
