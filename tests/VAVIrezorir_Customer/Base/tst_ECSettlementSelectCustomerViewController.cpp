// The customer picker against the sandbox: the rows and row button per kind of transaction
// (status check scene, refusal reasons), the hand-back of customer and guide, the recharge entry
// opening the recharge page, the preset customer, the empty and unknown number, membership
// opening for a non-member and for an unknown number, a failed status check that keeps what was
// shown, the customer's code scan with "不选客户", the authorisation pop-up fed by a 4003 push
// and the membership pages' return.

#include "QNTestMain.h"
#include "ECRechargeController.h"
#include "ECRechargeViewModel.h"
#include "ECAlertController.h"
#include "ECEditGateTextField.h"
#include "ECExpandSearchBarView.h"
#include "ECOpenMembersController.h"
#include "ECSelectScanViewController.h"
#include "ECSettlementCustomerAuthorizationCardCell.h"
#include "ECSettlementCustomerAuthorizationPopController.h"
#include "ECSettlementSelectCustomerCell.h"
#include "ECSettlementSelectCustomerHeaderCell.h"
#include "ECSettlementSelectCustomerTipCell.h"
#include "ECSettlementSelectCustomerViewController.h"
#include "ECTestCodePhoto.h"
#include "ECTestStage.h"
#include "ECTestStore.h"
#include "PushChannel.h"
#include "QNBaseViewController.h"
#include "QNClassRegistry.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNPageHarness.h"
#include "QNRoundedBox.h"
#include "QNScanFrameSource.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxCustomerStatus.h"
#include "SandboxGateway.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QImage>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The class name open() and the route test hand to QNJumpVCViewModel. The names below it with dots
// are the request keys the tests use to count calls, read back the last parameters and plant
// answers in the gateway.
const QString kScPicker = QStringLiteral("ECSettlementSelectCustomerViewController");
const QString kScStatusApi = QStringLiteral("ZODud.openMember.offlineMemberStatusCheck");
const QString kScLookupApi = QStringLiteral("ZODud.guideCustomer.sampleUserInfo");
const QString kScCodesApi = QStringLiteral("ZODud.navigation.getChannelQRCodeForScan");
// Given to the store by init() before each test, so the rights for customer management, opening
// membership and billing are in place whichever test runs.
const QString kScRights = QStringLiteral("zoDud#work.customermanage#all,zoDud#work.openmembership,zoDud#work.openbilling");

using ScBlock = std::function<void(const QVariant &, const QVariant &, qint64)>;

// What the picker last passed to its hand-back block. An invalid customer is a valid result ("取消"
// and "不选客户" both give one), so the call count is what tells "handed back nobody" from "never
// called".
struct ScHandBack
{
    int calls = 0;
    QVariant customer;
    QVariant guide;
    // Starts at a value no test expects. The tests compare with 0 or 1, so a match can only come
    // from a real call of the block.
    qint64 sourceType = -99;
};

} // namespace

// Drives the real picker page inside a navigation stack, with the gateway answering its requests.
// A typical test opens the picker with open(), puts a number through search(), reads the table
// through row(), buttonText() and tipText(), then taps and checks m_back or the page now on top.
// The stage lives for the whole run, so init() has to bring it back to a known state before each
// test.
class tst_ECSettlementSelectCustomerViewController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Started once in initTestCase(), reset before each test and finished in cleanupTestCase(). It
    // is declared after m_dir, so it is destroyed before the temporary directory it was started
    // with.
    QNPageHarness m_stage;
    // Written by the block from recorder() and replaced with a fresh value in init(), so call
    // counts start from 0 in each test.
    ScHandBack m_back;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    SandboxGateway &gateway() const { return *m_stage.gateway(); }
    // True only when neither transition flag is set. Tests combine it with a check of the top
    // page, because during a push or pop the stack and what is on screen need not agree yet.
    bool settled() const { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }
    // True when no request is running and the page shows no loading state; a null page counts as
    // not answered. It can also hold before a request has begun, so tests that wait for a scan, a
    // push or the banner's codes add a second condition, such as a customer row or a request
    // count.
    bool answered(ECSettlementSelectCustomerViewController *page) const
    {
        return page && QNTestTransfers::running() == 0 && !page->isLoadingShown();
    }

    // The block captures the test object, not a copy of m_back. A block made earlier therefore
    // still writes into the current m_back after init() has replaced its contents.
    ScBlock recorder()
    {
        return [this](const QVariant &customer, const QVariant &guide, qint64 source) {
            ++m_back.calls;
            m_back.customer = customer;
            m_back.guide = guide;
            m_back.sourceType = source;
        };
    }

    // Takes the parameters by value and adds the recording block, replacing any block the caller
    // put under the same key. Returns null if the route yields another type, or if the picker does
    // not become the visible, settled top page in time, so callers verify the result before using
    // it.
    ECSettlementSelectCustomerViewController *open(QVariantMap params)
    {
        // Wrapped as exactly ScBlock, the std::function type. The route test at the end shows that
        // a plain string under this key leaves the block unset.
        params.insert(QStringLiteral("didSelectGuideBlock"), QVariant::fromValue(recorder()));
        QWidget *page = QNJumpVCViewModel::viewController(nav()->topViewController(), kScPicker, false, params);
        auto *picker = qobject_cast<ECSettlementSelectCustomerViewController *>(page);
        // All three conditions are needed: a page can be on top while its transition still runs,
        // and taps sent then could miss their target.
        if (!picker || !QNTestRunner::waitFor([&] { return picker->isVisible() && settled() && nav()->topViewController() == picker; }))
            return nullptr;
        return picker;
    }

    // Types the number and taps "搜索"; true once every answer is in.
    bool search(ECSettlementSelectCustomerViewController *page, const QString &phone)
    {
        // Typing and tapping can each fail, and then no search was made. Returning false at once
        // makes the caller's QVERIFY stop there, not at some later check of the rows. The page may
        // already show an earlier result, as tests search twice on one picker.
        if (!QNTestInput::type(page->searchBar()->textField(), phone))
            return false;
        if (!QNTestInput::tap(page->searchBar()->searchButton()))
            return false;
        return QNTestRunner::waitFor([&] { return answered(page); });
    }

    // Asks the table for each cell of section 0 on every call, so the list shows the table as it
    // is now. Cells fetched before a new search should be fetched again, as the second search in
    // chooseHandsBackCustomerAndGuide does.
    static QList<QNTableViewCell *> rows(ECSettlementSelectCustomerViewController *page)
    {
        QList<QNTableViewCell *> cells;
        for (int row = 0; row < page->tableView()->numberOfRowsInSection(0); ++row)
            cells << page->tableView()->cellForRowAtIndexPath({0, row});
        return cells;
    }
    // The first cell of type T from the top, or null if the table has none. A null cell does no
    // harm here, since qobject_cast of null is null. Looking up by type keeps the tests
    // independent of row numbers, which shift when a reason row appears.
    template<class T>
    static T *row(ECSettlementSelectCustomerViewController *page)
    {
        for (QNTableViewCell *cell : rows(page)) {
            if (auto *found = qobject_cast<T *>(cell))
                return found;
        }
        return nullptr;
    }
    // Empty both when there is no customer row and when its button is hidden. That lets the data
    // tables write "" for "no button", while the customer row itself is checked separately where
    // it matters.
    static QString buttonText(ECSettlementSelectCustomerViewController *page)
    {
        auto *cell = row<ECSettlementSelectCustomerCell>(page);
        return cell && cell->selectButton->isVisible() ? cell->selectButton->text() : QString();
    }
    // Empty when the reason row is missing or hidden, so a test compares with "" whichever way the
    // picker leaves the reason out.
    static QString tipText(ECSettlementSelectCustomerViewController *page)
    {
        auto *cell = row<ECSettlementSelectCustomerTipCell>(page);
        return cell && cell->isVisible() ? cell->contentLabel()->text() : QString();
    }

    // The recharge pages on the stack, oldest first.
    QList<ECRechargeController *> rechargePages() const
    {
        // Filters the whole stack, not just the top page, so a recharge page opened twice would
        // show up as a size of 2.
        QList<ECRechargeController *> pages;
        for (QWidget *each : nav()->viewControllers())
            if (auto *recharge = qobject_cast<ECRechargeController *>(each))
                pages << recharge;
        return pages;
    }

private slots:
    void initTestCase()
    {
        // Comes first so that locations asked of QStandardPaths while the stage starts already
        // point at the test directories and not at the user's own data.
        QStandardPaths::setTestModeEnabled(true);
        // A failure here leaves the function before the module is registered, and Qt Test then
        // skips the test functions.
        QVERIFY(ECTestStage::start(m_stage, m_dir));
        VAVIrezorir_CustomerModule::registerModule();
        // The real recharge page the picker opens (the module registers it).
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        // The stage is reset first, and the acting roles are set on the state that results. If a
        // check in here fails, Qt Test does not run the test function.
        QVERIFY(m_stage.reset());
        ECTestStore::actAsCounter(gateway());
        ECTestStore::actAsStore(kScRights);
        m_back = ScHandBack();
        QNTestToast::clearAll();
        // Waits for requests still under way from the test before. One left running would keep
        // answered() false, or end in the middle of the next test.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // The row button and reason each kind of transaction gives each customer, with the scene
    // the status check was asked under.
    void statusGivesRowButton_data()
    {
        // sourceType is the kind of transaction: 0 billing, 1 the recharge entry, 2 an open
        // recharge page, -1 consume. Billing asks for the status under scene 2 and both recharge
        // kinds under scene 1. An empty reason or button means that none is visible.
        QTest::addColumn<int>("sourceType");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("scene"); // 0: no status check asked
        QTest::newRow("billing, member") << 0 << "13900001001" << "王芳" << "" << "选择" << 2;
        QTest::newRow("billing, no member") << 0 << "13900001006" << "杨丽" << "该客户不是会员，开通会员后可继续下单"
                                            << "开通会员" << 2;
        // A frozen customer gets a reason but no button, unlike the non-member above, who gets a
        // reason together with a way out of it.
        QTest::newRow("billing, frozen") << 0 << "13900001008" << "黄磊" << "用户被冻结，不能下单" << "" << 2;
        QTest::newRow("recharge entry, member") << 1 << "13900001001" << "王芳" << "" << "选择" << 1;
        QTest::newRow("recharge entry, no member") << 1 << "13900001006" << "杨丽"
                                                   << "该客户不是会员，开通会员后可继续充值" << "开通会员" << 1;
        QTest::newRow("recharge page, frozen") << 2 << "13900001008" << "黄磊" << "用户被冻结，不能充值" << "" << 1;
        // The same frozen customer that billing refuses can be chosen here: with source type -1 no
        // status check is sent, so nothing reports the freeze.
        QTest::newRow("consume, frozen: no check") << -1 << "13900001008" << "黄磊" << "" << "选择" << 0;
    }
    void statusGivesRowButton()
    {
        QFETCH(int, sourceType);
        QFETCH(QString, phone);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QFETCH(QString, button);
        QFETCH(int, scene);
        // The dotted key reaches through the page to its view model, so the transaction kind is
        // set before the first search.
        ECSettlementSelectCustomerViewController *page = open({{"viewModel.sourceType", sourceType}});
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("选择客户"));
        QVERIFY(search(page, phone));
        auto *header = row<ECSettlementSelectCustomerHeaderCell>(page);
        QVERIFY(header);
        QCOMPARE(header->contentLabel()->text(), QStringLiteral("搜索结果"));
        auto *customer = row<ECSettlementSelectCustomerCell>(page);
        QVERIFY(customer && customer->isVisible());
        QCOMPARE(customer->nameLabel->text(), name);
        QCOMPARE(customer->phoneLabel->text(), phone);
        QCOMPARE(tipText(page), reason);
        // Without a reason there need be no reason row at all, and the casts below would then give
        // null.
        if (!reason.isEmpty()) {
            // The reason sits on a light red box rounded by 5.5.
            const QNRoundedBox *box = QNRoundedBox::of(row<ECSettlementSelectCustomerTipCell>(page)->boxView());
            QVERIFY(box);
            QCOMPARE(box->look().radius, 5.5);
            QCOMPARE(box->look().fill, QColor(QStringLiteral("#FFEDED")));
            // Reads the painted pixel as well as the configured look, so a box that is set up but
            // not drawn fails. The grab is in device pixels: at a ratio of 2 the point 5 in from
            // the left is pixel 10, while half the image height needs no scaling.
            const QImage drawn = row<ECSettlementSelectCustomerTipCell>(page)->boxView()->grab().toImage();
            QCOMPARE(drawn.pixelColor(int(5 * drawn.devicePixelRatio()), drawn.height() / 2), QColor(QStringLiteral("#FFEDED")));
        }
        QCOMPARE(buttonText(page), button);
        // The width follows the length of the text: "选择" has 2 characters and gives 60, "开通会员" has
        // 4 and gives 76.
        if (!button.isEmpty())
            QCOMPARE(customer->selectButton->width(), button.size() >= 4 ? 76 : 60);
        // Exactly one check for one search, or none for consume. The scene is compared only if a
        // check was sent, since otherwise there are no parameters to read.
        QCOMPARE(gateway().count(kScStatusApi), scene ? 1 : 0);
        if (scene)
            QCOMPARE(gateway().lastParam(kScStatusApi).value("scene").toInt(), scene);
        // A typed number is looked up by mobile number with search type 1 and must not carry a
        // searchWid. The scan and push tests go the other way and look the customer up by
        // searchWid.
        const QJsonObject lookup = gateway().lastParam(kScLookupApi);
        QCOMPARE(lookup.value("searchType").toInt(), 1);
        QCOMPARE(lookup.value("mobileNo").toString(), phone);
        QVERIFY(!lookup.contains("searchWid"));
    }

    // Error types the sandbox's customers do not produce, from a status answer of the test's own.
    void reasonOfEachErrorType_data()
    {
        QTest::addColumn<int>("sourceType");
        // Held as a raw JSON value so that one column can carry a number, a text or nothing at
        // all.
        QTest::addColumn<QJsonValue>("errorType");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("button");
        QTest::newRow("1 billing") << 0 << QJsonValue(1) << "该客户不存在, 不能下单" << "";
        // The error type arrives as the text "3" here and must be understood like the number 3.
        QTest::newRow("3 as text, recharge") << 1 << QJsonValue("3") << "缺少手机号，不能充值" << "";
        // Error type 7 is asked twice to show that the ending follows the transaction: "不能下单" for
        // billing, "不能充值" for recharge.
        QTest::newRow("7 billing") << 0 << QJsonValue(7) << "功能没开放，不能下单" << "";
        QTest::newRow("7 recharge page") << 2 << QJsonValue(7) << "功能没开放，不能充值" << "";
        QTest::newRow("missing") << 0 << QJsonValue() << "" << "选择";
    }
    void reasonOfEachErrorType()
    {
        QFETCH(int, sourceType);
        QFETCH(QJsonValue, errorType);
        QFETCH(QString, reason);
        QFETCH(QString, button);
        QJsonObject data;
        // A null value stands for a missing key: nothing is inserted and the answer carries an
        // empty data object. The picker then shows no reason and offers "选择".
        if (!errorType.isNull())
            data.insert("errorType", errorType);
        // Replaces only the status answer. The customer lookup still gets its usual answer, so
        // differences between the rows come from errorType alone.
        gateway().setFixture(kScStatusApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        ECSettlementSelectCustomerViewController *page = open({{"viewModel.sourceType", sourceType}});
        QVERIFY(page);
        QVERIFY(search(page, QStringLiteral("13900001001")));
        QCOMPARE(tipText(page), reason);
        QCOMPARE(buttonText(page), button);
    }

    // "选择" hands back the customer with the guide bound to it (none for an unbound customer,
    // even after a customer with a guide), then the picker leaves.
    void chooseHandsBackCustomerAndGuide()
    {
        ECSettlementSelectCustomerViewController *page = open({{"viewModel.sourceType", 0}});
        QVERIFY(page);
        // The picker may be deleted once it has left the stack. The guarded pointer turns null in
        // that case, where the plain one would dangle.
        QPointer<ECSettlementSelectCustomerViewController> alive(page);
        QVERIFY(search(page, QStringLiteral("13900001001")));
        QCOMPARE(row<ECSettlementSelectCustomerCell>(page)->descLabel->text(), QStringLiteral("专属导购：导购小王"));
        // The second search on the same page is the point of the test: the guide found by the
        // first one must not stay behind for a customer who has none.
        QVERIFY(search(page, QStringLiteral("13900001002")));
        auto *customer = row<ECSettlementSelectCustomerCell>(page);
        QCOMPARE(customer->nameLabel->text(), QStringLiteral("李伟"));
        QCOMPARE(customer->descLabel->text(), QString());
        QN_TAP(customer->selectButton);
        QCOMPARE(m_back.calls, 1);
        QCOMPARE(m_back.customer.value<ECSettlementSelectCustomerModel>().wid, qint64(1002));
        QCOMPARE(m_back.customer.value<ECSettlementSelectCustomerModel>().sourceType, qint64(1));
        QVERIFY(!m_back.guide.isValid());
        // The picker was opened with source type 0 but hands back 1, so this is not an echo of
        // what was passed in. Handing back no customer gives 0, as the preset and scan tests
        // check.
        QCOMPARE(m_back.sourceType, qint64(1));
        // Either outcome counts as having left: the page is gone, or it still exists but is no
        // longer on top. The null test comes first so that the comparison runs only on a living
        // page.
        QTRY_VERIFY(!alive || nav()->topViewController() != alive);
    }

    void chooseHandsBackBoundGuide()
    {
        ECSettlementSelectCustomerViewController *page = open({});
        QVERIFY(page);
        QVERIFY(search(page, QStringLiteral("13900001001")));
        QN_TAP(row<ECSettlementSelectCustomerCell>(page)->selectButton);
        QCOMPARE(m_back.calls, 1);
        // value() on a QVariant of another type gives a default-made model, so the wid and name
        // below also prove that a real guide was handed over.
        const auto guide = m_back.guide.value<ECSettlementGuideInfoModel>();
        QCOMPARE(guide.guideWid(), qint64(10006));
        QCOMPARE(guide.guideName(), QStringLiteral("导购小王"));
        QCOMPARE(m_back.customer.value<ECSettlementSelectCustomerModel>().nickname(), QStringLiteral("王芳"));
    }

    // The recharge entry opens the recharge page with customer and guide and stays below it,
    // still showing its result; nothing is handed back.
    void rechargeEntryOpensRechargePage()
    {
        ECSettlementSelectCustomerViewController *page = open({{"viewModel.sourceType", 1}});
        QVERIFY(page);
        QVERIFY(search(page, QStringLiteral("13900001001")));
        QN_TAP(row<ECSettlementSelectCustomerCell>(page)->selectButton);
        // Waits for the page to be on the stack first, then for the transition to end. Its view
        // model is read only after that.
        QTRY_COMPARE(rechargePages().size(), 1);
        QTRY_VERIFY(settled());
        ECRechargeViewModel *handed = rechargePages().first()->rechargeViewModel();
        // Stops the test here if no customer was handed over, before the pointer is used.
        QVERIFY(handed->customerModel);
        QCOMPARE(handed->customerModel->wid, qint64(1001));
        QCOMPARE(handed->guideInfo.guideWid(), qint64(10006));
        QCOMPARE(m_back.calls, 0);
        QVERIFY(nav()->viewControllers().contains(page));
        // Popped without animation. The picker must come back with its result intact, which the
        // button text confirms without another search.
        nav()->popViewControllerAnimated(false);
        QTRY_VERIFY(settled() && nav()->topViewController() == page);
        QCOMPARE(buttonText(page), QStringLiteral("选择"));
    }

    // A preset customer: "已选客户" with "取消", which hands back no customer; under an open
    // recharge page no button at all. No request is made for it.
    void presetCustomer_data()
    {
        // Consume shows "取消" just as billing does, so of these three kinds only the open recharge
        // page takes the button away.
        QTest::addColumn<int>("sourceType");
        QTest::addColumn<QString>("button");
        QTest::newRow("billing") << 0 << "取消";
        QTest::newRow("consume") << -1 << "取消";
        QTest::newRow("recharge page") << 2 << "";
    }
    void presetCustomer()
    {
        QFETCH(int, sourceType);
        QFETCH(QString, button);
        // Passed as a typed model inside a QVariant. The route test shows that a plain map under
        // the same key does not set a customer.
        ECSettlementSelectCustomerModel preset;
        preset.wid = 1001;
        preset.setNickname(QStringLiteral("王芳"));
        preset.mobileNo = QStringLiteral("13900001001");
        ECSettlementSelectCustomerViewController *page =
            open({{"viewModel.sourceType", sourceType}, {"viewModel.selectedCustomer", QVariant::fromValue(preset)}});
        QVERIFY(page);
        QCOMPARE(row<ECSettlementSelectCustomerHeaderCell>(page)->contentLabel()->text(), QStringLiteral("已选客户"));
        QCOMPARE(row<ECSettlementSelectCustomerCell>(page)->nameLabel->text(), QStringLiteral("王芳"));
        QCOMPARE(buttonText(page), button);
        // Neither count can be negative, so a sum of 0 means that neither request was made.
        QCOMPARE(gateway().count(kScLookupApi) + gateway().count(kScStatusApi), 0);
        // The rest taps the button, which the recharge page row does not have.
        if (button.isEmpty())
            return;
        QN_TAP(row<ECSettlementSelectCustomerCell>(page)->selectButton);
        QCOMPARE(m_back.calls, 1);
        // Together with the call count of 1 this shows that the block did run and was given an
        // invalid customer: the earlier choice is cleared, not merely left alone.
        QVERIFY(!m_back.customer.isValid());
        QVERIFY(!m_back.guide.isValid());
        QCOMPARE(m_back.sourceType, qint64(0));
    }

    // Nothing typed: the toast and no request; letters never get into the field.
    void emptyNumberAndLetters()
    {
        ECSettlementSelectCustomerViewController *page = open({});
        QVERIFY(page);
        // The test never clicks into the field, so the focus has to come from the page itself once
        // it is shown.
        QTRY_VERIFY(page->searchBar()->textField()->hasFocus());
        // Sent key by key, so each character meets the field's filter as real typing would: of
        // "ab1c" only "1" stays.
        QTest::keyClicks(page->searchBar()->textField(), QStringLiteral("ab1c"));
        QCOMPARE(page->searchBar()->textField()->text(), QStringLiteral("1"));
        // Clears the "1" left by the check above, so that the tap on the search button meets an
        // empty number.
        QN_TYPE(page->searchBar()->textField(), QString());
        QN_TAP(page->searchBar()->searchButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("手机号不能为空")));
        QCOMPARE(gateway().count(kScLookupApi), 0);
        QCOMPARE(rows(page).size(), 1); // the banner alone
    }

    // An unknown number: the alert offers membership opening for the typed number.
    void unknownNumberOffersMembership_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("开通会员") << true;
        QTest::newRow("取消") << false;
    }
    void unknownNumberOffersMembership()
    {
        QFETCH(bool, confirm);
        ECSettlementSelectCustomerViewController *page = open({});
        QVERIFY(page);
        QVERIFY(search(page, QStringLiteral("13900009999")));
        // The null check has to come first in each poll, because no alert may be there yet when
        // search() returns.
        QTRY_VERIFY(ECAlertController::lastPresented() && ECAlertController::lastPresented()->isVisible());
        ECAlertController *alert = ECAlertController::lastPresented();
        QCOMPARE(alert->titleLabel()->text(), QStringLiteral("未查询到手机号“13900009999”的客户"));
        QCOMPARE(alert->messageLabel()->text(), QStringLiteral("是否为该手机号开通会员？"));
        // The banner is the only row left: an unknown number adds neither a header nor a customer
        // row.
        QCOMPARE(rows(page).size(), 1);
        // Tag 1 is the confirming button and tag 0 the cancelling one.
        QN_TAP(alert->buttonWithTag(confirm ? 1 : 0));
        if (!confirm) {
            QTRY_VERIFY(!ECAlertController::lastPresented());
            QCOMPARE(nav()->topViewController(), page);
            return;
        }
        QTRY_VERIFY(settled() && qobject_cast<ECOpenMembersController *>(nav()->topViewController()));
        auto *members = qobject_cast<ECOpenMembersController *>(nav()->topViewController());
        // The typed number has to travel along to the membership page, so that it need not be
        // entered again.
        QCOMPARE(members->viewModel()->beginPhone, QStringLiteral("13900009999"));
    }

    // A non-member's "开通会员" opens membership opening for that customer.
    void nonMemberOpensMembership()
    {
        ECSettlementSelectCustomerViewController *page = open({});
        QVERIFY(page);
        QVERIFY(search(page, QStringLiteral("13900001006")));
        QN_TAP(row<ECSettlementSelectCustomerCell>(page)->selectButton);
        QTRY_VERIFY(settled() && qobject_cast<ECOpenMembersController *>(nav()->topViewController()));
        auto *members = qobject_cast<ECOpenMembersController *>(nav()->topViewController());
        // In the unknown-number test only the number is checked on the membership page. Here the
        // looked-up customer itself has to arrive, so the pointer is verified before its wid is
        // read.
        QVERIFY(members->viewModel()->customerModel());
        QCOMPARE(members->viewModel()->customerModel()->wid, qint64(1006));
        QCOMPARE(m_back.calls, 0);
    }

    // A failed status check keeps customer, guide, status and reason as they were; the rows
    // still show the earlier customer with its button.
    void failedCheckKeepsWhatWasShown()
    {
        ECSettlementSelectCustomerViewController *page = open({});
        QVERIFY(page);
        // Sets up a good result first. Without it there would be no earlier customer for the
        // failed check to keep.
        QVERIFY(search(page, QStringLiteral("13900001001")));
        // Only the status request is refused. The lookup for the second number still succeeds, so
        // the picker already has the new customer in hand when the check fails and must not show
        // it.
        SandboxGateway::Behaviour refuse;
        refuse.errcode = QStringLiteral("50000");
        refuse.errmsg = QStringLiteral("系统繁忙");
        gateway().setBehaviour(kScStatusApi, refuse);
        QVERIFY(search(page, QStringLiteral("13900001006")));
        QVERIFY(QNTestToast::appears(QStringLiteral("系统繁忙")));
        QTRY_VERIFY(ECAlertController::lastPresented() && ECAlertController::lastPresented()->isVisible());
        // An alert follows the toast and is dismissed through its cancelling button before the
        // state is compared.
        QN_TAP(ECAlertController::lastPresented()->buttonWithTag(0));
        ECSettlementSelectCustomerViewModel *model = page->viewModel();
        // Still wid 1001, not the 1006 just searched for. Customer, guide, status and reason are
        // compared one by one because replacing only some of them would pair one customer with
        // another's data.
        QCOMPARE(model->selectedCustomer->wid, qint64(1001));
        QVERIFY(model->guideInfo);
        QCOMPARE(model->guideInfo->guideWid(), qint64(10006));
        QCOMPARE(model->resultStatus, qint64(1));
        QCOMPARE(model->unableUseReason, QString());
        QCOMPARE(row<ECSettlementSelectCustomerCell>(page)->nameLabel->text(), QStringLiteral("王芳"));
        QCOMPARE(buttonText(page), QStringLiteral("选择"));
        gateway().clearBehaviours();
    }

    // The customer's code, scanned from the search bar's icon: the picker re-reads the customer
    // by wid and shows "扫码结果".
    void scannedCodeShowsCustomer()
    {
        ECSettlementSelectCustomerViewController *page = open({{"viewModel.sourceType", 1}});
        QVERIFY(page);
        QN_TAP(page->searchBar()->expandButton());
        QTRY_VERIFY(settled() && qobject_cast<ECSelectScanViewController *>(nav()->topViewController()));
        auto *scan = qobject_cast<ECSelectScanViewController *>(nav()->topViewController());
        // The search type follows the transaction: 4 when the picker was opened from the recharge
        // entry, 2 for billing in scanWithoutCustomer.
        QCOMPARE(scan->searchType(), quint64(4));
        auto *source = new QNImageFrameSource;
        scan->setFrameSource(source);
        // Feeding a picture takes the camera's place, so the scan page has to decode the code by
        // itself. The picker then asks for wid 1001, the number at the end of "QNCUST1001".
        source->feed(ECTestCodePhoto::photo(QStringLiteral("QNCUST1001")));
        QTRY_VERIFY(settled() && nav()->topViewController() == page);
        // The customer row is part of the wait because answered() can already be true between the
        // return of the page and the start of the lookup.
        QTRY_VERIFY(answered(page) && row<ECSettlementSelectCustomerCell>(page));
        QCOMPARE(row<ECSettlementSelectCustomerHeaderCell>(page)->contentLabel()->text(), QStringLiteral("扫码结果"));
        QCOMPARE(row<ECSettlementSelectCustomerCell>(page)->nameLabel->text(), QStringLiteral("王芳"));
        QCOMPARE(gateway().lastParam(kScLookupApi).value("searchWid").toInteger(), qint64(1001));
        QCOMPARE(buttonText(page), QStringLiteral("选择"));
    }

    // "不选客户" on the scan page of billing hands back no customer and returns below the picker.
    void scanWithoutCustomer()
    {
        // Taken before the picker opens, because this is the page both the scan page and the
        // picker must give way to.
        QWidget *below = nav()->topViewController();
        ECSettlementSelectCustomerViewController *page = open({{"viewModel.sourceType", 0}});
        QVERIFY(page);
        QN_TAP(page->searchBar()->expandButton());
        QTRY_VERIFY(settled() && qobject_cast<ECSelectScanViewController *>(nav()->topViewController()));
        auto *scan = qobject_cast<ECSelectScanViewController *>(nav()->topViewController());
        QCOMPARE(scan->searchType(), quint64(2));
        // A source with no picture fed to it, so that no code can be found and the hand-back can
        // only come from "不选客户".
        scan->setFrameSource(new QNImageFrameSource);
        scan->rightNavcBarButtonDidClickedEvent();
        QTRY_VERIFY(settled() && nav()->topViewController() == below);
        QCOMPARE(m_back.calls, 1);
        QVERIFY(!m_back.customer.isValid());
        QCOMPARE(m_back.sourceType, qint64(0));
    }

    // The banner opens the authorisation pop-up with both codes; the customer pushed by the
    // platform while it is open is read anew and checked; a push after it closed reaches nobody.
    void authorisationPushShowsCustomer()
    {
        auto channel = platform::makeDesktopPushChannel(400, 100);
        // Context object of the connection below. It is declared after the channel and so
        // destroyed first, which also ends the connection.
        QObject relay;
        // The app's dispatcher turns an instruction into its notification; here the test does.
        connect(channel.get(), &platform::PushChannel::instructionReceived, &relay, [](const QVariantMap &instruction) {
            // Other instruction types are ignored, so only a 4003 becomes the picker's
            // notification.
            if (instruction.value("type").toInt() != 4003)
                return;
            // The message is JSON kept as text inside the instruction, so it has to be parsed a
            // second time before it can go out as the notification's map.
            const QVariantMap message =
                QJsonDocument::fromJson(instruction.value("message").toString().toUtf8()).object().toVariantMap();
            QNNotificationCenter::defaultCenter().postNotificationName(ECSettlementSelectCustomerScanCodeKey, QVariant(), message);
        });
        // The token is given as a function, so the channel can ask for the session's token when it
        // needs it and does not hold on to one read here.
        channel->start({QUrl(gateway().baseUrl()), [this] { return gateway().session().token; }});

        ECSettlementSelectCustomerViewController *page = open({{"viewModel.sourceType", 0}});
        QVERIFY(page);
        QN_TAP_ROW(page->tableView(), QNIndexPath{0, 0});
        QTRY_VERIFY(answered(page));
        // Searched from the window, since the pop-up need not be a child of the picker page
        // itself.
        auto *pop = page->window()->findChild<ECSettlementCustomerAuthorizationPopController *>();
        QVERIFY(pop);
        QTRY_VERIFY(pop->isPresented());
        QCOMPARE(pop->cards().size(), 2);
        QVERIFY(pop->cards().at(0)->url().endsWith(QStringLiteral("/download/scan_applet_qr.png")));
        QVERIFY(pop->cards().at(1)->url().endsWith(QStringLiteral("/download/scan_account_qr.png")));
        QN_SWIPE(pop->pageView(), QPoint(-120, 0));
        QCOMPARE(pop->currentIndex(), 1);
        // Counted just before the push, so that the comparison with +1 proves exactly one new
        // lookup for the pushed customer.
        const int lookupsBefore = gateway().count(kScLookupApi);
        // Guards against the pop-up being deleted as it closes. The wait below accepts either a
        // deleted pop-up or one no longer presented.
        QPointer<ECSettlementCustomerAuthorizationPopController> alive(pop);
        QVERIFY(gateway().service<SandboxCustomerStatus>().pushScannedCustomer(1008));
        QTRY_VERIFY(!alive || !alive->isPresented());
        QTRY_VERIFY(answered(page) && row<ECSettlementSelectCustomerCell>(page));
        QCOMPARE(gateway().count(kScLookupApi), lookupsBefore + 1);
        QCOMPARE(gateway().lastParam(kScLookupApi).value("searchWid").toInteger(), qint64(1008));
        QCOMPARE(row<ECSettlementSelectCustomerHeaderCell>(page)->contentLabel()->text(), QStringLiteral("扫码结果"));
        // The pushed record said nothing of the freeze; the check did.
        QCOMPARE(tipText(page), QStringLiteral("用户被冻结，不能下单"));
        QCOMPARE(buttonText(page), QString());

        // Pushed once no pop-up is open: nothing is looked up.
        const int lookups = gateway().count(kScLookupApi);
        // Made only after the first push, so it counts just the second. Without it, the check for
        // no lookup could pass merely because the push had not arrived yet. It connects after the
        // relay, and Qt runs directly connected receivers in order of connection, so the
        // notification has gone out by the time the spy counts it.
        QSignalSpy delivered(channel.get(), &platform::PushChannel::instructionReceived);
        QVERIFY(gateway().service<SandboxCustomerStatus>().pushScannedCustomer(1001));
        QTRY_COMPARE(delivered.size(), 1);
        QCOMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(gateway().count(kScLookupApi), lookups);
        channel->stop();
    }

    // Only the official-account code: one card; neither: no pop-up.
    void authorisationCodesMissing_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<int>("cards");
        QTest::newRow("account only") << QJsonObject{{"appletUrl", ""}, {"publicAccountUrl", "https://img.example/a.png"}} << 1;
        QTest::newRow("neither") << QJsonObject{} << 0;
    }
    void authorisationCodesMissing()
    {
        QFETCH(QJsonObject, data);
        QFETCH(int, cards);
        // Replaces the answer holding both codes, so the number of cards depends only on the data
        // of this row.
        gateway().setFixture(kScCodesApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        ECSettlementSelectCustomerViewController *page = open({});
        QVERIFY(page);
        QN_TAP_ROW(page->tableView(), QNIndexPath{0, 0});
        // The request count is needed beside answered(), which can also be true before the tap has
        // started the request.
        QTRY_VERIFY(answered(page) && gateway().count(kScCodesApi) == 1);
        auto *pop = page->window()->findChild<ECSettlementCustomerAuthorizationPopController *>();
        // With no code at all the pop-up is not even created, so the search finds nothing, not a
        // hidden pop-up.
        if (!cards) {
            QVERIFY(!pop);
            return;
        }
        QVERIFY(pop);
        QCOMPARE(pop->cards().size(), cards);
        // Geometry is compared only once the pop-up is fully presented, as its panel may still be
        // moving before that.
        QTRY_VERIFY(pop->isPresented());
        // The panel at the bottom, 400 high (no home indicator here); the carousel 35 below the
        // 25-high title that sits 20 below the panel's top; one 240-point card centred in it;
        // "取消" 157 x 40, centred, 25 below the carousel.
        const QRect panel = pop->panelView()->geometry();
        QCOMPARE(panel, QRect(0, pop->height() - 400, pop->width(), 400));
        // Measured from the panel's top: 20 + 25 + 35 puts the carousel at 80. It ends at 320, so
        // the button starts at 345 and ends at 385, inside the 400-high panel. In a window 375
        // wide, integer division puts the card at x 67 and the button at 109.
        QCOMPARE(pop->pageView()->geometry(), QRect(0, 20 + 25 + 35, pop->width(), 240));
        QCOMPARE(pop->cards().first()->geometry(), QRect((pop->width() - 240) / 2, 0, 240, 240));
        QCOMPARE(pop->cancelButton()->geometry(),
                 QRect((pop->width() - 157) / 2, 20 + 25 + 35 + 240 + 25, 157, 40));
        QCOMPARE(pop->cancelButton()->text(), QStringLiteral("取消"));
        QN_TAP(pop->cancelButton());
        // "取消" must remove the pop-up from the window's children, not just hide it.
        QTRY_VERIFY(!page->window()->findChild<ECSettlementCustomerAuthorizationPopController *>());
    }

    // Back from membership opening: the customer is checked again and the recharge page opens
    // with the new member and guide.
    void returnFromMembershipOpening()
    {
        ECSettlementSelectCustomerViewController *page = open({{"viewModel.sourceType", 1}});
        QVERIFY(page);
        QVERIFY(search(page, QStringLiteral("13900001006")));
        // The search has already made one check, so the later comparison counts from here.
        const int checks = gateway().count(kScStatusApi);
        ECSettlementSelectCustomerModel member = page->viewModel()->selectedCustomer.value();
        ECSettlementGuideInfoModel guide;
        // This guide differs from the 10006 seen in the other tests, so finding 10007 on the
        // recharge page shows that it came from the callback.
        guide.setGuideWid(10007);
        guide.setGuideName(QStringLiteral("导购小周"));
        // Called by name through the meta-object system, with everything in one map whose "type"
        // selects the action. The extra parentheses around the map keep the commas inside its
        // braces from splitting the macro's arguments.
        QMetaObject::invokeMethod(page, "operationCallback",
                                  Q_ARG(QVariantMap, (QVariantMap{{"type", "updateInfoFromOpenMember"},
                                                                  {"customer", QVariant::fromValue(member)},
                                                                  {"guide", QVariant::fromValue(guide)}})));
        QTRY_COMPARE(rechargePages().size(), 1);
        QTRY_COMPARE(gateway().count(kScStatusApi), checks + 1);
        QCOMPARE(rechargePages().first()->rechargeViewModel()->guideInfo.guideWid(), qint64(10007));
        // A type the picker does not act on must change nothing, so the recharge page from the
        // first callback is still the only one.
        QMetaObject::invokeMethod(page, "operationCallback", Q_ARG(QVariantMap, (QVariantMap{{"type", "other"}})));
        QTRY_VERIFY(answered(page));
        QCOMPARE(rechargePages().size(), 1);
    }

    // Route parameters reach only the page's own keys, and a block only as the app's own type.
    void routeParametersSetDeclaredKeysOnly()
    {
        // Only the source type may get through, and its text "2" becomes the number 2. The string
        // for the block, the window title, the undeclared view model key and the plain map for the
        // customer must all be dropped without stopping the page from being made.
        QWidget *made = QNJumpVCViewModel::needJumpToVCName(
            kScPicker, {{"viewModel.sourceType", "2"}, {"didSelectGuideBlock", "alert(1)"}, {"windowTitle", "forged"},
                        {"viewModel.requestVCName", "x"}, {"viewModel.selectedCustomer", QVariantMap{{"wid", 1}}}});
        auto *page = qobject_cast<ECSettlementSelectCustomerViewController *>(made);
        QVERIFY(page);
        QCOMPARE(page->viewModel()->sourceType, qint64(2));
        QVERIFY(!page->didSelectGuideBlock);
        QVERIFY(!page->viewModel()->selectedCustomer);
        QVERIFY(page->windowTitle() != QStringLiteral("forged"));
        // The page was made but never put on the navigation stack, so the test deletes it itself.
        delete page;
    }
};

// The test class is declared in this source file and uses Q_OBJECT, so its generated moc code has
// to be included here, after the class.
QN_TEST_MAIN(tst_ECSettlementSelectCustomerViewController)
#include "tst_ECSettlementSelectCustomerViewController.moc"
