// The points-change page as a user meets it, from the customer detail's "修改积分", against the
// sandbox gateway: the customer's account shown; one change (raise, lower, or raise when nothing
// was chosen; 0 then 5 sends 5) through the keypad and submit or the keypad's confirm key, after
// which the page leaves by itself and the detail shows the new points; a change the gateway
// refuses (a store without the right, a lowering below 0) shows the server's message, keeps the
// page and the points, and going back reloads nothing; two fast taps make one change, however
// keys are pressed while it is on its way; a change whose answer is lost is judged by the account
// read again and made once, a resend carrying the same request id; typed or pasted points keep digits only and at most
// 8 of them; the reason the body carries by business line and nickname.

#include "QNTestMain.h"
#include "ECStoreContext.h"
#include "ECCashierButton.h"
#include "ECCashierKeyboard.h"
#include "ECCustomerDetailAccoutManageCell.h"
#include "ECCustomerDetailAccoutManageItem.h"
#include "ECCustomerModifyIntegralContentView.h"
#include "ECCustomerModifyIntegralViewController.h"
#include "ECMyCustomerDetailViewController.h"
#include "ECMyCustomerModifyIntegralViewModel.h"
#include "ECTestCustomerDetail.h"
#include "ECTestCustomerPages.h"
#include "ECTestLostAnswer.h"
#include "ECTestStore.h"
#include "QNGeneralButtonsView.h"
#include "QNModelMapper.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNSessionParams.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxCustomerDetail.h"
#include "SandboxCustomerPoints.h"
#include "SandboxGateway.h"

#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kMipModify = QStringLiteral("/zodud/ec/guideCustomer/modifyPoint");
const QString kMipAccount = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerAccountInfo");
const QString kMipGeneralInfo = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerGeneralInfo");
const QString kMipStoreRights = QStringLiteral("zoDud#work.customermanage#all;zoDud#work.customermanage#modifyIntegral");
// The guide's stored rights claim the points right; the gateway's table does not give it to 7002.
const QString kMipGuideRights = QStringLiteral("zoDud#work.mycustomer;zoDud#work.mycustomer#modifyIntegral");
} // namespace

class tst_ECCustomerModifyIntegralPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    QPointer<ECMyCustomerDetailViewController> m_detail;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    void actAs(const QString &store, const QString &rights)
    {
        SandboxGateway::Session session = m_gateway->session();
        session.wid = QString::fromLatin1(ECTestStore::kWid);
        m_gateway->setSession(session);
        ECTestStore::actAsStoreOf(store, rights);
    }

    // The detail of `wid`, then its "修改积分", until the page shows the customer's points.
    ECCustomerModifyIntegralViewController *openPoints(qint64 wid, qint64 listType, const QString &points)
    {
        m_detail = ECTestCustomerDetail::openDetail(nav(), wid, listType);
        if (!m_detail || !m_detail->bottomBtnView())
            return nullptr;
        QAbstractButton *button = m_detail->bottomBtnView()->getButtonWithoperationType(QStringLiteral("modifyIntegral"));
        if (!button || !QNTestInput::tap(button))
            return nullptr;
        ECCustomerModifyIntegralViewController *page = nullptr;
        const bool shown = QNTestRunner::waitFor([&] {
            page = qobject_cast<ECCustomerModifyIntegralViewController *>(nav()->topViewController());
            return page && !nav()->isTransitionRunning() && !nav()->viewTransitionInProgress()
                && page->contentView()->integralLabel()->text() == QStringLiteral("积分:") + points
                && page->contentView()->keyboard()->isVisible() && QNTestTransfers::running() == 0;
        });
        return shown ? page : nullptr;
    }

    [[nodiscard]] static bool tapKeys(ECCustomerModifyIntegralViewController *page, const QString &digits)
    {
        for (const QChar digit : digits) {
            if (!QNTestInput::tap(page->contentView()->keyboard()->digitBtn(digit.digitValue())))
                return false;
        }
        return true;
    }

    // The figure under "积分" in the detail's account block, as drawn now.
    QString detailPoints() const
    {
        if (!m_detail)
            return QStringLiteral("<no detail>");
        for (QNTableViewCell *cell : m_detail->tableView()->visibleCells()) {
            if (auto *account = qobject_cast<ECCustomerDetailAccoutManageCell *>(cell)) {
                for (ECCustomerDetailAccoutManageItem *item : account->itemViews()) {
                    // The caption sits under the figure.
                    if (item->detailLabel()->text() == QStringLiteral("积分"))
                        return item->titleLabel()->text();
                }
            }
        }
        return QStringLiteral("<no account block>");
    }

    [[nodiscard]] bool backOnTheDetail() const
    {
        return QNTestRunner::waitFor([this] {
            return m_detail && nav()->topViewController() == m_detail && !nav()->isTransitionRunning()
                && !nav()->viewTransitionInProgress() && !m_detail->isLoadingShown() && QNTestTransfers::running() == 0;
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestCustomerPages::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        QNTestToast::clearAll();
        m_gateway->service<SandboxCustomerPoints>().reset();
        m_gateway->service<SandboxCustomerDetail>().reset();
        m_gateway->clearBehaviours();
        actAs(QStringLiteral("7001"), kMipStoreRights);
    }
    void cleanup()
    {
        m_gateway->clearBehaviours();
        QNTestToast::clearAll();
    }

    void showsTheCustomer()
    {
        ECCustomerModifyIntegralViewController *page = openPoints(1001, 2, QStringLiteral("50"));
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("修改积分"));
        ECCustomerModifyIntegralContentView *view = page->contentView();
        QCOMPARE(view->nameLabel()->text(), QStringLiteral("王芳"));
        QVERIFY(view->memberTypeBgView()->isVisible());
        QCOMPARE(view->memberTypeLabel()->text(), QStringLiteral("银卡会员"));
        QCOMPARE(m_gateway->lastParam(kMipAccount).value("queryWid").toInteger(), qint64(1001));
        // Whole numbers: no point key, submit and confirm disabled on the empty field.
        QVERIFY(!view->keyboard()->hasDotBtn()->isEnabled());
        QVERIFY(!view->commitBtn()->isEnabled());
        QVERIFY(!view->keyboard()->returnBtn()->isEnabled());
        QVERIFY(tapKeys(page, QStringLiteral("3")));
        QVERIFY(view->commitBtn()->isEnabled());
        QVERIFY(view->keyboard()->returnBtn()->isEnabled());
        QN_TAP(view->keyboard()->deleteBtn());
        QVERIFY(!view->commitBtn()->isEnabled());
        // A customer who is no member shows no badge.
        QVERIFY(nav()->popToRootViewControllerAnimated(false).size() >= 0);
        page = openPoints(1003, 2, QStringLiteral("250"));
        QVERIFY(page);
        QVERIFY(!page->contentView()->memberTypeBgView()->isVisible());
    }

    void changeOnce_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("byConfirmKey");
        QTest::addColumn<qint64>("operatorType");
        QTest::addColumn<qint64>("changePoint");
        QTest::addColumn<QString>("after");
        QTest::newRow("nothing chosen raises") << "" << "5" << false << qint64(1) << qint64(5) << "55";
        QTest::newRow("raise") << "give" << "20" << false << qint64(1) << qint64(20) << "70";
        QTest::newRow("lower") << "deduct" << "30" << false << qint64(2) << qint64(30) << "20";
        QTest::newRow("lower to nothing") << "deduct" << "50" << false << qint64(2) << qint64(50) << "0";
        QTest::newRow("zero then five sends five") << "" << "05" << false << qint64(1) << qint64(5) << "55";
        QTest::newRow("lower, then raise chosen") << "deduct,give" << "8" << false << qint64(1) << qint64(8) << "58";
        QTest::newRow("by the keypad's confirm key") << "give" << "12" << true << qint64(1) << qint64(12) << "62";
    }
    void changeOnce()
    {
        QFETCH(QString, choice);
        QFETCH(QString, keys);
        QFETCH(bool, byConfirmKey);
        QFETCH(qint64, operatorType);
        QFETCH(qint64, changePoint);
        QFETCH(QString, after);
        QPointer<ECCustomerModifyIntegralViewController> page = openPoints(1001, 2, QStringLiteral("50"));
        QVERIFY(page);
        ECCustomerModifyIntegralContentView *view = page->contentView();
        for (const QString &which : choice.split(QLatin1Char(','), Qt::SkipEmptyParts))
            QN_TAP(which == QLatin1String("give") ? view->giveBtn() : view->deductionBtn());
        QVERIFY(tapKeys(page, keys));
        QCOMPARE(view->inputTF()->text(), keys);
        const int loadsBefore = m_gateway->count(kMipGeneralInfo);
        if (byConfirmKey)
            QN_TAP(view->keyboard()->returnBtn());
        else
            QN_TAP(view->commitBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("修改成功")));
        // The page leaves by itself and the detail, reloaded, shows the new points.
        QVERIFY(backOnTheDetail());
        QTRY_VERIFY(!page);
        QVERIFY(m_gateway->count(kMipGeneralInfo) > loadsBefore);
        QTRY_COMPARE(detailPoints(), after);
        QCOMPARE(m_gateway->count(kMipModify), 1);
        const QJsonObject body = m_gateway->lastParam(kMipModify);
        QCOMPARE(body.value("widList").toArray(), QJsonArray{1001});
        QCOMPARE(body.value("operatorType").toInteger(), operatorType);
        QCOMPARE(body.value("changePoint").toInteger(), changePoint);
        // The operator is the signed-in user.
        const QString signedIn = QNModelMapper::textOf(QNSessionParams::build(QNSessionParams::Wid).value(QStringLiteral("wid")));
        QVERIFY(!signedIn.isEmpty());
        QCOMPARE(body.value("operatorId").toString(), signedIn);
        QCOMPARE(m_gateway->service<SandboxCustomerPoints>().points(1001), std::optional<qint64>(after.toLongLong()));
    }

    // The change is made even when reading the account after it fails: it is told as made, the
    // balance the change answered is shown and the page leaves, the detail then reloading.
    void aMadeChangeIsToldWhenTheRereadFails()
    {
        QPointer<ECCustomerModifyIntegralViewController> page = openPoints(1001, 2, QStringLiteral("50"));
        QVERIFY(page);
        ECCustomerModifyIntegralContentView *view = page->contentView();
        m_gateway->setBehaviour(kMipAccount, {.errcode = QStringLiteral("50001"), .errmsg = QStringLiteral("账户服务繁忙")});
        QVERIFY(tapKeys(page, QStringLiteral("5")));
        const int loadsBefore = m_gateway->count(kMipGeneralInfo);
        QN_TAP(view->commitBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("修改成功")));
        QCOMPARE(view->integralLabel()->text(), QStringLiteral("积分:55"));
        QVERIFY(backOnTheDetail());
        QTRY_VERIFY(!page);
        m_gateway->clearBehaviours();
        QVERIFY(m_gateway->count(kMipGeneralInfo) > loadsBefore);
        QCOMPARE(m_gateway->count(kMipModify), 1);
        QCOMPARE(m_gateway->service<SandboxCustomerPoints>().points(1001), std::optional<qint64>(55));
    }

    void refusedChangeStays_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<qint64>("wid");
        QTest::addColumn<qint64>("listType");
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("message");
        QTest::newRow("a store without the right") << "7002" << kMipGuideRights << qint64(2001) << qint64(1) << "50" << "5"
                                                  << "当前账号没有修改积分的权限";
        QTest::newRow("a lowering below 0") << "7001" << kMipStoreRights << qint64(1001) << qint64(2) << "50" << "51"
                                           << "积分不足，扣减失败";
    }
    void refusedChangeStays()
    {
        QFETCH(QString, store);
        QFETCH(QString, rights);
        QFETCH(qint64, wid);
        QFETCH(qint64, listType);
        QFETCH(QString, points);
        QFETCH(QString, keys);
        QFETCH(QString, message);
        actAs(store, rights);
        QPointer<ECCustomerModifyIntegralViewController> page = openPoints(wid, listType, points);
        QVERIFY(page);
        ECCustomerModifyIntegralContentView *view = page->contentView();
        if (message.contains(QStringLiteral("不足")))
            QN_TAP(view->deductionBtn());
        QVERIFY(tapKeys(page, keys));
        QN_TAP(view->commitBtn());
        QVERIFY(QNTestToast::appears(message));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(QNTestToast::appears(message));
        // Every answer is in by now: a success toast would have come with it.
        QVERIFY(!QNTestToast::shown(QStringLiteral("修改成功")));
        // The page stays with its points and the text; submit works again.
        QVERIFY(page);
        QCOMPARE(nav()->topViewController(), page.data());
        QCOMPARE(view->integralLabel()->text(), QStringLiteral("积分:") + points);
        QCOMPARE(view->inputTF()->text(), keys);
        QTRY_VERIFY(view->commitBtn()->isEnabled());
        QVERIFY(!page->needRefreshPrePageWhenback());
        QVERIFY(!m_gateway->service<SandboxCustomerPoints>().points(wid));
        // Going back after only refusals reloads nothing.
        const int loadsBefore = m_gateway->count(kMipGeneralInfo);
        nav()->vcRespondsbackSel(page, false, false);
        QVERIFY(backOnTheDetail());
        QCOMPARE(m_gateway->count(kMipGeneralInfo), loadsBefore);
        QCOMPARE(detailPoints(), points);
    }

    void twoFastTapsMakeOneChange()
    {
        QPointer<ECCustomerModifyIntegralViewController> page = openPoints(1001, 2, QStringLiteral("50"));
        QVERIFY(page);
        ECCustomerModifyIntegralContentView *view = page->contentView();
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        m_gateway->setBehaviour(kMipModify, hold);
        QVERIFY(tapKeys(page, QStringLiteral("5")));
        QN_TAP(view->commitBtn());
        QTRY_COMPARE(m_gateway->heldCount(kMipModify), 1);
        // Neither submit nor the keypad's confirm key start a second change meanwhile, whatever
        // keys are pressed.
        QVERIFY(!view->commitBtn()->isEnabled());
        QVERIFY(!QNUserInput::whyUnreachable(view->commitBtn()).isEmpty());
        QVERIFY(tapKeys(page, QStringLiteral("6")));
        QVERIFY(!view->commitBtn()->isEnabled());
        QN_TAP(view->keyboard()->deleteBtn());
        QVERIFY(!view->commitBtn()->isEnabled());
        QN_TAP(view->keyboard()->returnBtn());
        QCOMPARE(m_gateway->count(kMipModify), 1);
        m_gateway->release(kMipModify);
        QVERIFY(QNTestToast::appears(QStringLiteral("修改成功")));
        QVERIFY(backOnTheDetail());
        QTRY_COMPARE(detailPoints(), QStringLiteral("55"));
        QCOMPARE(m_gateway->count(kMipModify), 1);
        QCOMPARE(m_gateway->service<SandboxCustomerPoints>().points(1001), std::optional<qint64>(55));
    }

    // The answer of a change is lost after the server made it: the account read again shows the
    // new points, the user is told "网络异常，已刷新最新状态" and no failure, the page leaves as
    // after a success, and the points moved once.
    void lostAnswerOfAChange_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("lowers");
        QTest::addColumn<QString>("after");
        for (const QString &kind : ECTestLostAnswer::kinds()) {
            QTest::newRow(qPrintable(kind + QStringLiteral(", raise"))) << kind << false << "55";
            QTest::newRow(qPrintable(kind + QStringLiteral(", lower"))) << kind << true << "45";
        }
    }
    void lostAnswerOfAChange()
    {
        QFETCH(QString, kind);
        QFETCH(bool, lowers);
        QFETCH(QString, after);
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        QPointer<ECCustomerModifyIntegralViewController> page = openPoints(1001, 2, QStringLiteral("50"));
        QVERIFY(page);
        ECCustomerModifyIntegralContentView *view = page->contentView();
        if (lowers)
            QN_TAP(view->deductionBtn());
        QVERIFY(tapKeys(page, QStringLiteral("5")));
        m_gateway->setBehaviour(kMipModify, ECTestLostAnswer::behaviour(kind));
        QN_TAP(view->commitBtn());
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, kMipModify, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QVERIFY(backOnTheDetail());
        QTRY_VERIFY(!page);
        QTRY_COMPARE(detailPoints(), after);
        QCOMPARE(m_gateway->count(kMipModify), 1);
        QCOMPARE(m_gateway->service<SandboxCustomerPoints>().points(1001), std::optional<qint64>(after.toLongLong()));
        QVERIFY(!QNTestToast::shown(QStringLiteral("请求超时，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("服务出错，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("无法连接服务器，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("修改积分失败，请稍后重试")));
    }

    // A lost answer whose re-read fails too: the failure is told and submit works again; a second
    // tap resends the same change under the same request id and the server, which made it the
    // first time, does not make it again.
    void secondTapAfterALostAnswerIsDoneOnce()
    {
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        QPointer<ECCustomerModifyIntegralViewController> page = openPoints(1001, 2, QStringLiteral("50"));
        QVERIFY(page);
        ECCustomerModifyIntegralContentView *view = page->contentView();
        QVERIFY(tapKeys(page, QStringLiteral("5")));
        m_gateway->setBehaviour(kMipModify, ECTestLostAnswer::behaviour(QStringLiteral("truncated body")));
        SandboxGateway::Behaviour accountDown;
        accountDown.httpStatus = 502;
        accountDown.malformedBody = true;
        accountDown.times = 1;
        m_gateway->setBehaviour(kMipAccount, accountDown);
        QN_TAP(view->commitBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("服务出错，请稍后重试")));
        QTRY_VERIFY(view->commitBtn()->isEnabled());
        QCOMPARE(nav()->topViewController(), page.data());
        QCOMPARE(m_gateway->service<SandboxCustomerPoints>().points(1001), std::optional<qint64>(55));
        QNTestToast::clearAll();

        QN_TAP(view->commitBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("修改成功")));
        QVERIFY(backOnTheDetail());
        QTRY_COMPARE(detailPoints(), QStringLiteral("55"));
        QCOMPARE(m_gateway->service<SandboxCustomerPoints>().points(1001), std::optional<qint64>(55));
        QStringList ids = QNTestRequests::requestIds(*m_gateway, kMipModify);
        QCOMPARE(ids.size(), 2);
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
    }

    void typedPointsLimited_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::newRow("keypad past 8 digits") << "123456789" << "" << "12345678";
        QTest::newRow("paste into a full field") << "12345678" << "99" << "12345678";
        QTest::newRow("paste cut to what fits") << "123" << "456789012" << "12345678";
        QTest::newRow("paste that fits") << "12" << "34" << "1234";
        QTest::newRow("paste with letters refused") << "123" << "4a5" << "123";
    }
    void typedPointsLimited()
    {
        QFETCH(QString, keys);
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        ECCustomerModifyIntegralViewController *page = openPoints(1001, 2, QStringLiteral("50"));
        QVERIFY(page);
        QLineEdit *field = page->contentView()->inputTF();
        QVERIFY(tapKeys(page, keys));
        if (!pasted.isEmpty()) {
            // What an input method or a paste commits at the caret.
            QInputMethodEvent commit;
            commit.setCommitString(pasted);
            QCoreApplication::sendEvent(field, &commit);
        }
        QCOMPARE(field->text(), text);
    }

    void changeReason_data()
    {
        QTest::addColumn<QString>("bizSign");
        QTest::addColumn<QString>("nickName");
        QTest::addColumn<QVariant>("reason");
        QTest::newRow("e-commerce, no nickname") << "VAVIrezorir" << "" << QVariant(QStringLiteral("商家修改"));
        QTest::newRow("e-commerce with nickname") << "VAVIrezorir" << "小王" << QVariant(QStringLiteral("小王-商家修改"));
        QTest::newRow("new retail, no nickname") << "ZIZurUruzez" << "" << QVariant(QStringLiteral("导购修改"));
        QTest::newRow("new retail with nickname") << "ZIZurUruzez" << "小王" << QVariant(QStringLiteral("小王-导购修改"));
        QTest::newRow("another line sends none") << "other" << "小王" << QVariant();
    }
    void changeReason()
    {
        QFETCH(QString, bizSign);
        QFETCH(QString, nickName);
        QFETCH(QVariant, reason);
        QVariantMap account = QNUserDefaults::dictForKey(QString::fromLatin1(AMSelAccountModelKey)).value_or(QVariantMap());
        account.insert(QStringLiteral("bizSign"), bizSign);
        QNUserDefaults::setDict(account, QString::fromLatin1(AMSelAccountModelKey));
        QVariantMap user = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey)).value_or(QVariantMap());
        if (nickName.isEmpty())
            user.remove(QStringLiteral("nickName"));
        else
            user.insert(QStringLiteral("nickName"), nickName);
        QNUserDefaults::setDict(user, QString::fromLatin1(AMUserInfoModelKey));
        ECMyCustomerModifyIntegralViewModel viewModel;
        viewModel.queryWid = 1001;
        viewModel.changePoint = 5;
        // The business line of the store the page was opened for, as the page hands it.
        viewModel.bisSignType = ECStoreContext::current().bisSignType;
        const QVariantMap body = viewModel.modifyPointParams();
        QCOMPARE(body.value("changeReason"), reason);
        // An operator nobody chose is sent as a raise.
        QCOMPARE(body.value("operatorType").toLongLong(), 1);
        QCOMPARE(viewModel.operatorType, 1);
        QCOMPARE(body.value("widList").toList(), QVariantList{qint64(1001)});
    }
};

QN_TEST_MAIN(tst_ECCustomerModifyIntegralPage)
#include "tst_ECCustomerModifyIntegralPage.moc"
