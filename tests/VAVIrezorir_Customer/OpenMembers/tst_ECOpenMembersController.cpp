// The open-membership page against the sandbox: the card offers as tiles (three offers in two
// rows, the offer the server marks chosen), the guide, the customer's fixed phone, the SMS code
// with its countdown, the card choice with its pay text and validity, the order handed to
// payment collection through the transaction router, the blank-phone refusal and the back
// channels of the result page, the add-data form and payment collection.

#include "QNTestMain.h"
#include "ECOpenMembersCartView.h"
#include "ECOpenMembersController.h"
#include "CTMediator.h"
#include "ECRechargeBottomView.h"
#include "ECTestStage.h"
#include "ECTestStore.h"
#include "QNClassRegistry.h"
#include "QNFilterViewController.h"
#include "QNGlobalVariable.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "UIButton_CountDown.h"
#include "UIResponder_Callback.h"
#include "VAVIrezorir_CustomerModule.h"
#include "QNMainWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {
const QString kVerifyCodeApi = QStringLiteral("ZODud.openMember.verifyCustomerCode");
const QString kSendCodeApi = QStringLiteral("ZODud.openMember.sendIdentifyCode");
const QString kOmPageRights = QStringLiteral("zoDud#work.customermanage#all,zoDud#work.openmembership");

// Payment collection and the guide picker live in the transaction module, not linked here: the
// mediator's call observer records what the page hands over to it.
struct OMPageTransactionCalls
{
    static inline QList<QVariantMap> wrapped;
    static inline QList<QVariantMap> guides;
};

// The page an opening started from: it takes the new member back.
class OMPageOpener : public QNBaseViewController
{
    Q_OBJECT
public:
    using QNBaseViewController::QNBaseViewController;
    QList<QVariantMap> received;
    Q_INVOKABLE void operationCallback(const QVariantMap &params) { received << params; }
};

ECSettlementSelectCustomerModel omPageCustomer1006()
{
    ECSettlementSelectCustomerModel customer;
    customer.wid = 1006;
    customer.setNickname(QStringLiteral("杨丽"));
    customer.mobileNo = QStringLiteral("13900001006");
    return customer;
}
} // namespace

class tst_ECOpenMembersController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    bool settled() const { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }

    ECOpenMembersController *open(const QVariantMap &params)
    {
        QWidget *page = QNJumpVCViewModel::viewController(nav()->topViewController(),
                                                          QStringLiteral("ECOpenMembersController"), false, params);
        auto *members = qobject_cast<ECOpenMembersController *>(page);
        if (!members || !QNTestRunner::waitFor([&] {
                return members->isVisible() && settled() && !members->isLoadingShown()
                    && members->cartViews().size() == 3 && members->bottomView()->isVisible();
            }))
            return nullptr;
        return members;
    }

    ECOpenMembersController *openFor1006()
    {
        return open({{"viewModel.customerModel", QVariant::fromValue(omPageCustomer1006())},
                     {"viewModel.sourceType", 2}});
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(ECTestStage::start(m_stage, m_dir));
        VAVIrezorir_CustomerModule::registerModule();
        CTMediator::sharedInstance()->setCallObserver([](const QString &target, const QString &action,
                                                         const QVariantMap &params, bool) {
            if (target != QLatin1String("VAVIrezorir_Transaction"))
                return;
            if (action == QLatin1String("WrapperOrderParamsModel"))
                OMPageTransactionCalls::wrapped << params;
            else if (action == QLatin1String("SelectGuide"))
                OMPageTransactionCalls::guides << params;
        });
        UIButton_CountDown::setManualTicksForTesting(true);
    }
    void cleanupTestCase()
    {
        CTMediator::sharedInstance()->setCallObserver({});
        UIButton_CountDown::setManualTicksForTesting(false);
        m_stage.finish();
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsCounter(*m_stage.gateway());
        ECTestStore::actAsStore(kOmPageRights);
        QNGlobalVariable::sharedQNGlobalVariable().setStoreName(QStringLiteral("沙箱一号店"));
        OMPageTransactionCalls::wrapped.clear();
        OMPageTransactionCalls::guides.clear();
        QNTestToast::clearAll();
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // Three offers: two rows, the third tile at x 0 of the second row, the container 2h + 15;
    // the offer the server marks is chosen; the customer's phone is fixed and drawn grey.
    void loadsOffersForCustomer()
    {
        ECOpenMembersController *page =
            open({{"viewModel.customerModel", QVariant::fromValue(omPageCustomer1006())},
                  {"viewModel.sourceType", 2},
                  {"viewModel.isPaySuccess", true}});
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("开通会员"));
        QVERIFY(!page->viewModel()->isPaySuccess());
        QCOMPARE(page->viewModel()->sourceType, qint64(2));
        const float w = (float(page->width()) - 10.0f) / 2.0f;
        const float h = w * 25.0f / 36.0f;
        QCOMPARE(page->cartBGViewHeight(), int(std::lround(2 * h + 15)));
        const QList<ECOpenMembersCartView *> tiles = page->cartViews();
        QCOMPARE(tiles.at(1)->geometry().x(), int(std::lround(w)));
        QCOMPARE(tiles.at(2)->geometry().topLeft(), QPoint(0, int(std::lround(h + 15))));
        QCOMPARE(tiles.at(2)->cartSubTitle()->text(), page->viewModel()->responseModel.cardInfoList.at(2).cardTemplateInfo.cardTemplateName);
        QVERIFY(tiles.at(2)->cartModel().selected);
        QCOMPARE(tiles.at(2)->imageName(), QStringLiteral("ec_open_member_card_template_selected"));
        QCOMPARE(tiles.at(0)->imageName(), QStringLiteral("ec_open_member_card_template_unselected"));
        QCOMPARE(page->openStore()->text(), QStringLiteral("沙箱一号店"));
        QCOMPARE(page->guiderBGHeight(), 50);
        QVERIFY(page->guider()->text() != QStringLiteral("选择导购"));
        QCOMPARE(page->userNameBGHeight(), 50);
        QCOMPARE(page->userName()->text(), QStringLiteral("杨丽"));
        QCOMPARE(page->phoneTextField()->text(), QStringLiteral("13900001006"));
        QVERIFY(page->phoneTextField()->isReadOnly());
        QCOMPARE(page->phoneTextField()->palette().color(QPalette::Text), QColor(QStringLiteral("#8A8A8F")));
        QCOMPARE(page->scrollowBottomCon(), page->bottomView()->height());
    }

    // The code goes out and counts down; a free card (93001) says "立即开通" and has no validity;
    // paying checks the code and hands the membership order to payment collection.
    void freeCardHandsOverOrder()
    {
        ECOpenMembersController *page = openFor1006();
        QVERIFY(page);
        QN_TAP(page->codeBtn());
        QTRY_COMPARE(m_stage.gateway()->count(kSendCodeApi), 1);
        QTRY_COMPARE(page->codeBtn()->text(), QStringLiteral("59S"));
        QCOMPARE(UIButton_CountDown::tickAllForTesting(), 1);
        QCOMPARE(page->codeBtn()->text(), QStringLiteral("58S"));
        QN_TYPE(page->codeTextField(), QStringLiteral("123456"));
        QN_TAP(page->cartViews().at(0));
        QVERIFY(page->cartViews().at(0)->cartModel().selected);
        QVERIFY(!page->cartViews().at(2)->cartModel().selected);
        QCOMPARE(page->bottomView()->payButton()->text(), QStringLiteral("立即开通"));
        QCOMPARE(page->extDatyHeight(), 0);
        QN_TAP(page->bottomView()->payButton());
        QTRY_COMPARE(OMPageTransactionCalls::wrapped.size(), 1);
        QCOMPARE(m_stage.gateway()->count(kVerifyCodeApi), 1);
        QTRY_VERIFY(!page->isLoadingShown());
        const QVariantMap order = OMPageTransactionCalls::wrapped.first();
        QCOMPARE(order.value("superController").value<QObject *>(), page);
        QCOMPARE(order.value("sourceType").toLongLong(), 3);
        QCOMPARE(order.value("bizLineType").toLongLong(), 8);
        const QVariantMap bind = order.value("quickBindCardParams").toMap();
        QCOMPARE(bind.value("isQuickBindCard").toLongLong(), 1);
        QCOMPARE(bind.value("membershipCardTemplateId").toLongLong(), 93001);
        QCOMPARE(bind.value("phone").toString(), QStringLiteral("13900001006"));
        QCOMPARE(bind.value("checkCode").toString(), QStringLiteral("123456"));
        QCOMPARE(bind.value("customerWid").toLongLong(), 1006);
    }

    // The paid card (93002) shows its validity; another validity changes the pay text at once.
    void paidCardValidityChangesPrice()
    {
        ECOpenMembersController *page = openFor1006();
        QVERIFY(page);
        QN_TAP(page->cartViews().at(1));
        QTRY_COMPARE(page->extDatyHeight(), 50);
        QCOMPARE(page->bottomView()->payButton()->text(), QStringLiteral("付费￥99.00，立即开通"));
        QN_TAP(page->extDatyRow());
        QNFilterViewController *filter = nullptr;
        QTRY_VERIFY((filter = m_stage.window()->findChild<QNFilterViewController *>()) && filter->isVisible());
        QTRY_COMPARE(filter->tableView()->numberOfRowsInSection(0), 2);
        QN_TAP_ROW(filter->tableView(), {0, 1});
        QTRY_COMPARE(page->bottomView()->payButton()->text(), QStringLiteral("付费￥168.00，立即开通"));
        QCOMPARE(page->extDatyLabel()->text(),
                 page->viewModel()->selectedSingleCardModel()->cardTemplateInfo.offlineCardWay.expDayList().at(1).validName);
    }

    // The route "openMembers" opens the page from the given page with the typed phone prefilled
    // and editable; a key the page does not declare is dropped.
    void routeOpensWithPhone()
    {
        QWidget *from = nav()->topViewController();
        CTMediator::sharedInstance()->performTarget(
            QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("openMembers"),
            {{"superController", QVariant::fromValue<QObject *>(from)},
             {"viewModel.beginPhone", QStringLiteral("13900001100")},
             {"viewModel.regionCode", QStringLiteral("+1")}},
            false);
        ECOpenMembersController *page = nullptr;
        QTRY_VERIFY((page = qobject_cast<ECOpenMembersController *>(nav()->topViewController())) && settled());
        QTRY_COMPARE(page->cartViews().size(), 3);
        QCOMPARE(page->phoneTextField()->text(), QStringLiteral("13900001100"));
        QVERIFY(!page->phoneTextField()->isReadOnly());
        QCOMPARE(page->userNameBGHeight(), 0);
        QVERIFY(!page->viewModel()->regionCode);
    }

    // Without a phone nothing is sent and the toast says why.
    void blankPhoneIsRefused()
    {
        ECOpenMembersController *page = open({});
        QVERIFY(page);
        QVERIFY(page->phoneTextField()->text().isEmpty());
        QVERIFY(!page->phoneTextField()->isReadOnly());
        QN_TAP(page->bottomView()->payButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("手机号不能为空，请重新输入")));
        QCOMPARE(m_stage.gateway()->count(kVerifyCodeApi), 0);
        QVERIFY(OMPageTransactionCalls::wrapped.isEmpty());
    }

    // Back channels: leaving payment collection's list empties the code; the result page's
    // go-on returns to the opener with the customer; the guide choice goes through the router.
    void backChannels()
    {
        auto *opener = m_stage.push(new OMPageOpener);
        ECOpenMembersController *page = openFor1006();
        QVERIFY(page);
        QN_TYPE(page->codeTextField(), QStringLiteral("123456"));
        auto *above = m_stage.push(new QNBaseViewController);
        UIResponder_Callback::performOperationWithCallbackControllers(
            above, {QStringLiteral("ECOpenMembersController")},
            {{"type", QStringLiteral("receiveBackWithPaymentListDisappeared")}});
        QVERIFY(page->codeTextField()->text().isEmpty());
        nav()->popViewControllerAnimated(false);
        QTRY_VERIFY(settled() && nav()->topViewController() == page);

        QN_TAP(page->guiderBGView());
        QTRY_COMPARE(OMPageTransactionCalls::guides.size(), 1);
        QVERIFY(OMPageTransactionCalls::guides.first().contains("didSelectGuideBlock"));
        QCOMPARE(OMPageTransactionCalls::guides.first().value("viewModel.selectedGuideWid").toLongLong(),
                 page->viewModel()->guideInfo->guideWid());
        // The picker is the transaction module's page, absent here: the fallback page naming the
        // module's answer (when one was pushed) goes, back to the page.
        QTRY_VERIFY(settled());
        QVERIFY(nav()->topViewController() == page || CTMediator::isFallbackPage(QVariant::fromValue<QObject *>(nav()->topViewController())));
        nav()->popToViewController(page, false);
        QTRY_VERIFY(settled() && nav()->topViewController() == page);

        page->operationCallback({{"type", QStringLiteral("goOnFromOpenMemberResult")},
                                 {"toClass", QStringLiteral("OMPageOpener")}});
        QTRY_VERIFY(settled() && nav()->topViewController() == opener);
        QCOMPARE(opener->received.size(), 1);
        const QVariantMap back = opener->received.first();
        QCOMPARE(back.value("type").toString(), QStringLiteral("updateInfoFromOpenMember"));
        QCOMPARE(back.value("customer").value<ECSettlementSelectCustomerModel>().wid, 1006);
        QVERIFY(back.value("guide").canConvert<ECSettlementGuideInfoModel>());
    }
};

QN_TEST_MAIN(tst_ECOpenMembersController)
#include "tst_ECOpenMembersController.moc"
