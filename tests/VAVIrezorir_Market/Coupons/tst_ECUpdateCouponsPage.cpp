// The coupon form against the sandbox, opened by class name as the router and the list open it:
// a new coupon filled in and saved (the gateway holds it with the fields sent, the default use
// notice built from the threshold sent), each failing check's toast with nothing sent, one
// request for a double "完成"; an edit whose "完成" waits for the coupon's detail, shows the
// locked fields, sends only what an edit may change with the versions as loaded, and a stale
// version refused with the server's message.

#include "CTMediator.h"
#include "ECCouponsManagePageListModel.h"
#include "ECCouponsInputTextView.h"
#include "ECCouponsInputViewController.h"
#include "ECEditGateTextField.h"
#include "ECPlaceholderTextView.h"
#include "ECSelectTimeStyleView.h"
#include "ECSelectTimeStyleViewController.h"
#include "ECSelectTimeViewController.h"
#include "ECTestLostAnswer.h"
#include "ECTestStage.h"
#include "ECUpdateCouponsDescView.h"
#include "ECService.h"
#include "ECTestStore.h"
#include "ECUpdateCouponsInventoryView.h"
#include "ECUpdateCouponsNameView.h"
#include "ECUpdateCouponsTimeView.h"
#include "ECUpdateCouponsViewController.h"
#include "ECUpdateCouponsViewModel.h"
#include "QNBarButtonItem.h"
#include "QNJumpVCViewModel.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestNavigation.h"
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxJsonText.h"
#include "SandboxMerchantCoupons.h"
#include "VAVIrezorir_MarketModule.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The routes are taken from the sandbox service, so that the behaviours, counts and parameters
// looked up below use the same names it serves.
const QString kUcpAdd = QString::fromLatin1(SandboxMerchantCoupons::AddApi);
const QString kUcpUpdate = QString::fromLatin1(SandboxMerchantCoupons::UpdateApi);
const QString kUcpDetail = QString::fromLatin1(SandboxMerchantCoupons::DetailApi);
// The store whose coupons the cases look up in the sandbox; storeWithoutTheRightIsRefused acts as
// another one.
const QString kUcpStore = QStringLiteral("7001");
// A coupon with fixed dates (style 1), whose end date an edit may still move.
constexpr qint64 kUcpFixedCoupon = 61001;
// A coupon valid for a number of days after receipt (style 2), used by the stale version case.
constexpr qint64 kUcpAfterReceiptCoupon = 61002;

// One filled-in form. The values are texts because they are typed into the fields; an empty text
// means the field is not touched at all, which is how the checks leave one out.
struct UcpInput
{
    // Needed beside the constructor below, which would otherwise leave the type without a default
    // one; the test data holds this type in a metatype.
    UcpInput() = default;
    // The style and the day counts have defaults, so a row for fixed dates can stop after the
    // limit.
    UcpInput(QString n, QString t, QString a, QString s, QString l, qint64 st = 1, QString sd = QString(),
             QString vd = QString())
        : name(std::move(n)), threshold(std::move(t)), amount(std::move(a)), stock(std::move(s)), limit(std::move(l)),
          style(st), startDays(std::move(sd)), validDays(std::move(vd))
    {
    }
    QString name, threshold, amount, stock, limit;
    // 1 for fixed dates, 2 for days after receipt.
    qint64 style = 1;
    QString startDays, validDays;
};
} // namespace
// Stands outside the unnamed namespace because the macro specialises a Qt template, which has to
// be done at global scope.
Q_DECLARE_METATYPE(UcpInput)

class tst_ECUpdateCouponsPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // The plain page beneath the form. init() pushes a new one each time, and the form is opened
    // from it and returns to it.
    QPointer<QWidget> m_start;

    // Dereferences the stage's gateway, so it may be used only once initTestCase() has started the
    // stage.
    SandboxGateway &gateway() { return *m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    bool settled() const { return QNTestNavigation::atRest(*nav()); }

    // Opens the form by its class name with its parameters in a map, and returns it only when it
    // has come to rest on top of the stack. Null means the name gave no such page or it did not
    // arrive within 10 seconds.
    ECUpdateCouponsViewController *open(const QVariantMap &params)
    {
        auto *page = qobject_cast<ECUpdateCouponsViewController *>(QNJumpVCViewModel::viewController(
            m_start, QStringLiteral("ECUpdateCouponsViewController"), true, params));
        if (!page || !QNTestNavigation::reachedTop(*nav(), page, 10000))
            return nullptr;
        return page;
    }
    static QAbstractButton *doneButton(QWidget *page)
    {
        // "完成" is the custom view of the page's right bar item. The result is null when there is
        // no item or its view is not a button.
        QNBarButtonItem *item = QNNavigationViewController::rightBarButtonItem(page);
        return item ? qobject_cast<QAbstractButton *>(item->customView()) : nullptr;
    }
    // Types the row's input as a merchant would (empty texts are left untouched).
    static bool fill(ECUpdateCouponsViewController *page, const UcpInput &input)
    {
        // The style comes first, as it decides which validity fields the form shows: the day
        // fields typed into last belong to style 2.
        page->setExpireDateType(input.style);
        const auto typeInto = [](QWidget *field, const QString &text) {
            return text.isEmpty() || QNTestInput::type(field, text);
        };
        // The chain stops at the first field that does not take its text, so true means that every
        // text given was typed.
        return typeInto(page->nameView()->nameTF(), input.name)
               && typeInto(page->nameView()->fullTF(), input.threshold)
               && typeInto(page->nameView()->reduceTF(), input.amount)
               && typeInto(page->inventoryView()->inventoryTF(), input.stock)
               && typeInto(page->inventoryView()->limitGetTF(), input.limit)
               && typeInto(page->timeView()->timeLeftDayTF(), input.startDays)
               && typeInto(page->timeView()->timeRightDayTF(), input.validDays);
    }
    bool popped(QWidget *page)
    {
        // The page is compared by address and not used, so the wait holds even when the page has
        // been deleted on closing.
        return QTest::qWaitFor([&] { return settled() && nav()->topViewController() != page; }, 10000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestStage::start(m_stage, m_dir));
        VAVIrezorir_MarketModule::registerModule();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        // Puts the sandbox's coupons back, so that stock, descriptions and versions changed by one
        // case are not seen by the next.
        gateway().service<SandboxMerchantCoupons>().reset();
        // Gives the acting store the right to create coupons.
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.coupon#new"));
        QNTestToast::clearAll();
        // Pushed after the reset, and waited for, so that the form opens over a stack at rest.
        m_start = m_stage.push(new QWidget);
        QTRY_VERIFY(settled());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }
    void cleanup()
    {
        // Cleared before the stage is reset, so a route held by a case that failed midway does not
        // stay held for the next one.
        gateway().clearBehaviours();
        QVERIFY(m_stage.reset());
    }

    // Filled in and saved: one add however often "完成" is tapped while it runs, the coupon in
    // the gateway as sent, the record handed back, the page closed.
    void createSavesTheCoupon()
    {
        // displayType 0 creates a coupon and 1 edits one.
        ECUpdateCouponsViewController *page = open({{"displayType", 0}});
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("创建优惠券"));
        // The form gives the name field the focus by itself; typing waits until that has happened.
        QTRY_VERIFY(page->nameView()->nameTF()->hasFocus());
        QVERIFY(fill(page, {QStringLiteral("夏日满减券"), QStringLiteral("99.5"), QStringLiteral("9.9"),
                            QStringLiteral("40"), QStringLiteral("2")}));
        // Starts as true, so the false checked at the end can only have come from the callback.
        bool handedEdit = true;
        ECCouponsManagePageListModelPtr handed;
        page->onUpdateCouponsSuccess = [&](bool isEdit, const ECCouponsManagePageListModelPtr &record) {
            handedEdit = isEdit;
            handed = record;
        };
        // Holding the add keeps the first save running for as long as the second tap needs.
        gateway().setBehaviour(kUcpAdd, SandboxGateway::Behaviour{.hold = true});
        QAbstractButton *done = doneButton(page);
        QVERIFY(done);
        QN_TAP(done);
        QTRY_COMPARE(gateway().heldCount(kUcpAdd), 1);
        // The flag is up from the tap until the save has ended; it is what the form shows of a
        // save in progress.
        QVERIFY(page->tapDoneFlag());
        // Calls the handler directly, so the second tap reaches it whatever state the button is
        // in.
        page->onClickNavRightActionsWithIndex(0, done); // a second tap while the add runs
        // Lets the held add be answered, after which the page can close.
        gateway().clearBehaviours();
        QVERIFY(popped(page));
        QCOMPARE(gateway().count(kUcpAdd), 1);

        const QJsonObject sent = gateway().lastParam(kUcpAdd);
        QCOMPARE(sent.value("name").toString(), QStringLiteral("夏日满减券"));
        // The amounts travel as JSON numbers, not as the texts that were typed.
        QCOMPARE(sent.value("cashTicketCondition").toDouble(), 99.5);
        QCOMPARE(sent.value("cashTicketAmt").toDouble(), 9.9);
        QCOMPARE(sent.value("stock").toInteger(), 40);
        QCOMPARE(sent.value("userTakeLimit").toInteger(), 2);
        QCOMPARE(sent.value("expireDateType").toInteger(), 1);
        // The dates were not touched, so the form must send its own defaults, and with style 1
        // both day counts go as 0.
        QCOMPARE(sent.value("startDate").toInteger(), qint64(ECUpdateCouponsViewModel::currentStartTimeStamp()));
        QCOMPARE(sent.value("expireDate").toInteger(), qint64(ECUpdateCouponsViewModel::currentExpireTimeStamp()));
        QCOMPARE(sent.value("startDayCount").toInteger(), 0);
        QCOMPARE(sent.value("expDayCount").toInteger(), 0);
        // The notice was not typed: the form makes it from the threshold, so 99.5 becomes
        // 满99.5元可用.
        QCOMPARE(sent.value("useNotice").toString(), QStringLiteral("满99.5元可用"));
        // An empty description is left out of the request altogether, while the id and version of
        // a coupon that does not exist yet go as 0.
        QVERIFY(!sent.contains("couponDesc"));
        QCOMPARE(sent.value("cardTemplateId").toInteger(), 0);
        QCOMPARE(sent.value("version").toInteger(), 0);

        QVERIFY(handed);
        QVERIFY(!handedEdit);
        // Looked up by the id in the record handed back, which shows that the record carries the
        // id the server gave and not the 0 that was sent.
        const std::optional<QJsonObject> stored =
            gateway().service<SandboxMerchantCoupons>().coupon(kUcpStore, handed->cardTemplateId);
        QVERIFY(stored);
        QCOMPARE(stored->value("name").toString(), QStringLiteral("夏日满减券"));
        QCOMPARE(stored->value("stock").toInteger(), 40);
        QCOMPARE(stored->value("useNotice").toString(), QStringLiteral("满99.5元可用"));
        QCOMPARE(handed->useNotice, QStringLiteral("满99.5元可用"));
    }

    // The router's action always creates, whatever mode its caller names.
    void routerCreates()
    {
        // Mode 1 and a coupon's id are passed on purpose: both must be ignored, so the page is a
        // create page with its name open and no detail is requested.
        CTMediator::sharedInstance()->performTarget(
            QStringLiteral("VAVIrezorir_Market"), QStringLiteral("CreatCoupons"),
            {{"superController", QVariant::fromValue<QObject *>(m_start.data())}, {"displayType", 1},
             {"cardTemplateId", kUcpFixedCoupon}},
            false);
        ECUpdateCouponsViewController *page = nullptr;
        // The page is picked up inside the condition because it is created by the router and can
        // be found only once it has reached the top.
        QTRY_VERIFY(settled() && (page = qobject_cast<ECUpdateCouponsViewController *>(nav()->topViewController())));
        QCOMPARE(page->windowTitle(), QStringLiteral("创建优惠券"));
        QCOMPARE(page->displayType(), 0);
        QVERIFY(page->nameView()->nameTF()->isEnabled());
        QCOMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(gateway().count(kUcpDetail), 0);
    }

    // The right is the platform's to check: a store without it is refused whatever the app's
    // own copy of the rights says, and nothing is created.
    void storeWithoutTheRightIsRefused()
    {
        // The app's own copy of the right is the same as in init(); only the store differs, so the
        // refusal has to come from the server.
        ECTestStore::actAsStoreOf(QStringLiteral("7002"), QStringLiteral("zoDud#work.coupon#new"));
        ECUpdateCouponsViewController *page = open({{"displayType", 0}});
        QVERIFY(page);
        QVERIFY(fill(page, {QStringLiteral("越权券"), QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("5"),
                            QStringLiteral("1")}));
        QN_TAP(doneButton(page));
        QVERIFY(QNTestToast::appears(QStringLiteral("暂无权限,请联系管理员")));
        // The flag must come down after a refusal, or the form would take no further save.
        QTRY_VERIFY(!page->tapDoneFlag());
        QCOMPARE(nav()->topViewController(), page);
        // No id may have reached the record, as nothing was created.
        QVERIFY(!page->viewModel()->addData.cardTemplateId);
    }

    // Days after receipt: the day counts go, the dates stay 0.
    void createAfterReceipt()
    {
        ECUpdateCouponsViewController *page = open({{"displayType", 0}});
        QVERIFY(page);
        // These are edge values that must pass: a threshold of 0, an amount of 0.01, effect after
        // 0 days and validity of 2000 days.
        QVERIFY(fill(page, {QStringLiteral("领券"), QStringLiteral("0"), QStringLiteral("0.01"), QStringLiteral("1"),
                            QStringLiteral("1"), 2, QStringLiteral("0"), QStringLiteral("2000")}));
        QN_TAP(doneButton(page));
        QVERIFY(popped(page));
        const QJsonObject sent = gateway().lastParam(kUcpAdd);
        QCOMPARE(sent.value("expireDateType").toInteger(), 2);
        QCOMPARE(sent.value("startDate").toInteger(), 0);
        QCOMPARE(sent.value("expireDate").toInteger(), 0);
        QCOMPARE(sent.value("startDayCount").toInteger(), 0);
        QCOMPARE(sent.value("expDayCount").toInteger(), 2000);
        // A threshold of 0 is a real value and gets its notice like any other.
        QCOMPARE(sent.value("useNotice").toString(), QStringLiteral("满0元可用"));
    }

    // The style sheet switches to days after receipt and back; a date page opened from the
    // start date hands its dates back into the record and the section.
    void validityPickers()
    {
        ECUpdateCouponsViewController *page = open({{"displayType", 0}});
        QVERIFY(page);
        ECUpdateCouponsTimeView *time = page->timeView();
        // Opens the style sheet, taps one of its buttons and waits until it is gone. False means
        // that one of these steps did not happen.
        const auto pickStyle = [&](bool afterReceipt) {
            if (!QNTestInput::tap(time->timeSectionArrowBtn()))
                return false;
            ECSelectTimeStyleViewController *sheet = nullptr;
            // The sheet is searched for in the window until it is fully presented, because a tap
            // while it is still coming in could miss the button.
            if (!QTest::qWaitFor([&] {
                    sheet = m_stage.window()->findChild<ECSelectTimeStyleViewController *>();
                    return sheet && sheet->isPresented();
                }))
                return false;
            QWidget *button = afterReceipt ? static_cast<QWidget *>(sheet->styleView()->timeRightBtn())
                                           : static_cast<QWidget *>(sheet->styleView()->timeLeftBtn());
            // Waiting for the sheet to disappear matters for the next call, which would otherwise
            // find the old sheet again.
            return QNTestInput::settle(button) && QNTestInput::tap(button)
                   && QTest::qWaitFor([&] { return !m_stage.window()->findChild<ECSelectTimeStyleViewController *>(); });
        };
        QVERIFY(pickStyle(true));
        QCOMPARE(page->expireDateType(), 2);
        // The choice has to reach the record too, since it is the record that gets saved.
        QCOMPARE(page->editModel()->expireDateType, 2);
        QVERIFY(time->timeLeftDayTF()->isVisible());
        QCOMPARE(time->timeTitleLabel()->text(), QStringLiteral("领取后"));
        QVERIFY(pickStyle(false));
        QCOMPARE(page->expireDateType(), 1);
        QVERIFY(time->timeLeftDateLabel()->isVisible());

        // Tapping the start date opens the date page on its start side, with the form's title and
        // its present dates.
        QN_TAP(time->timeLeftBtn());
        ECSelectTimeViewController *dates = nullptr;
        QTRY_VERIFY(settled() && (dates = qobject_cast<ECSelectTimeViewController *>(nav()->topViewController())));
        QVERIFY(dates->isSelectStartDate());
        QVERIFY(!dates->isEditCoupons());
        QCOMPARE(dates->windowTitle(), QStringLiteral("创建优惠券"));
        QCOMPARE(qint64(dates->startTimeStamp()), qint64(ECUpdateCouponsViewModel::currentStartTimeStamp()));
        QCOMPARE(qint64(dates->expireTimeStamp()), qint64(ECUpdateCouponsViewModel::currentExpireTimeStamp()));
        // Nine times 86,400,000 ms added to the default end. The sum is far below 2^53, so it goes
        // through the date page's double and back without loss.
        const qint64 end = qint64(ECUpdateCouponsViewModel::currentExpireTimeStamp()) + 9 * 86400000LL;
        dates->setExpireTimeStamp(double(end)); // the wheel's pick of the end, nine days on
        QN_TAP(dates->doneButton());
        QTRY_VERIFY(settled() && nav()->topViewController() == page);
        // The end comes back changed and the start as it was, in the record first and then in the
        // label.
        QCOMPARE(page->editModel()->expireDate, end);
        QCOMPARE(page->editModel()->startDate, qint64(ECUpdateCouponsViewModel::currentStartTimeStamp()));
        QCOMPARE(time->timeRightDateLabel()->text(),
                 QDateTime::fromMSecsSinceEpoch(end).toString(QStringLiteral("yyyy年MM月dd日")));
    }

    // The first failing check as a type-2 toast; nothing sent, the page stays.
    void checks_data()
    {
        QTest::addColumn<UcpInput>("input");
        QTest::addColumn<QString>("toast");
        // Valid values; each row spoils one of them and keeps the rest, so the toast can be traced
        // to that field.
        const QString n = QStringLiteral("券"), t = QStringLiteral("100"), a = QStringLiteral("10");
        const QString s = QStringLiteral("5"), l = QStringLiteral("1");
        QTest::newRow("name") << UcpInput{QString(), t, a, s, l} << "请输入优惠券名称";
        // Three spaces count as no name.
        QTest::newRow("name of spaces") << UcpInput{QStringLiteral("   "), t, a, s, l} << "请输入优惠券名称";
        // Only an empty threshold is refused here; 0 is accepted, as createAfterReceipt shows.
        QTest::newRow("threshold") << UcpInput{n, QString(), a, s, l} << "请输入金额";
        QTest::newRow("amount") << UcpInput{n, t, QString(), s, l} << "请输入满减金额";
        // A typed 0 gets the text about the allowed range, while an empty amount gets the one
        // asking for input. For the stock, 0 and empty share one text.
        QTest::newRow("amount 0") << UcpInput{n, t, QStringLiteral("0"), s, l} << "减免金额可设置0.01到10000000内";
        QTest::newRow("amount 0.00") << UcpInput{n, t, QStringLiteral("0.00"), s, l} << "减免金额可设置0.01到10000000内";
        QTest::newRow("stock") << UcpInput{n, t, a, QString(), l} << "请输入库存";
        QTest::newRow("stock 0") << UcpInput{n, t, a, QStringLiteral("0"), l} << "请输入库存";
        QTest::newRow("limit") << UcpInput{n, t, a, s, QString()} << "请输入限领数量";
        // Style 2 with both day counts empty reports the days until effect, as that check comes
        // before the one for the valid days.
        QTest::newRow("both days") << UcpInput{n, t, a, s, l, 2} << "请输入领取后生效天数";
        QTest::newRow("valid days") << UcpInput{n, t, a, s, l, 2, QStringLiteral("3")} << "请输入领取后有效天数";
    }
    void checks()
    {
        QFETCH(UcpInput, input);
        QFETCH(QString, toast);
        ECUpdateCouponsViewController *page = open({{"displayType", 0}});
        QVERIFY(page);
        QVERIFY(fill(page, input));
        QN_TAP(doneButton(page));
        QVERIFY(QNTestToast::appears(toast));
        // Neither a transfer under way nor an add counted: the check stops the save before the
        // request is made.
        QCOMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(gateway().count(kUcpAdd), 0);
        QCOMPARE(nav()->topViewController(), page);
        // The flag is down, so "完成" can be tapped again once the input is corrected.
        QVERIFY(!page->tapDoneFlag());
    }

    // The checks' bounds the fields cannot be typed past.
    void checkBounds_data()
    {
        // The validator is called directly with its values, and an empty text as the result means
        // they are valid.
        QTest::addColumn<QString>("threshold");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<qint64>("stock");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<qint64>("style");
        QTest::addColumn<qint64>("startDays");
        QTest::addColumn<qint64>("validDays");
        QTest::addColumn<QString>("error");
        // Every limit includes its own value: 10000000 for both amounts, 100000000 for stock and
        // limit, 1000 days until effect and 2000 days of validity.
        QTest::newRow("all at the bounds") << "10000000" << "10000000" << qint64(100000000) << qint64(100000000)
                                           << qint64(2) << qint64(1000) << qint64(2000) << "";
        // One hundredth over the limit is already refused. The rows from here to the valid days
        // push one value out of range and keep the others valid for their style.
        QTest::newRow("threshold over") << "10000000.01" << "1" << qint64(1) << qint64(1) << qint64(1) << qint64(-1)
                                        << qint64(-1) << "金额可设置10000000内";
        QTest::newRow("amount over") << "0" << "10000000.01" << qint64(1) << qint64(1) << qint64(1) << qint64(-1)
                                     << qint64(-1) << "减免金额可设置0.01到10000000内";
        QTest::newRow("stock over") << "0" << "1" << qint64(100000001) << qint64(1) << qint64(1) << qint64(-1)
                                    << qint64(-1) << "库存数量可设置1到100000000内";
        QTest::newRow("limit over") << "0" << "1" << qint64(1) << qint64(100000001) << qint64(1) << qint64(-1)
                                    << qint64(-1) << "限领数量可设置1到100000000内";
        QTest::newRow("days until effect over") << "0" << "1" << qint64(1) << qint64(1) << qint64(2) << qint64(1001)
                                                << qint64(1) << "领取后生效可设置1000内";
        // Both counts are 0, yet only the valid days are reported: 0 days until effect is allowed,
        // while validity starts at 1.
        QTest::newRow("valid days 0") << "0" << "1" << qint64(1) << qint64(1) << qint64(2) << qint64(0) << qint64(0)
                                      << "领取后有效期可设置1到2000内";
        // The 0 valid days refused in the row above pass here, because the day counts are looked
        // at for style 2 only.
        QTest::newRow("style 1 ignores days") << "0" << "1" << qint64(1) << qint64(1) << qint64(1) << qint64(-1)
                                              << qint64(0) << "";
    }
    void checkBounds()
    {
        QFETCH(QString, threshold);
        QFETCH(QString, amount);
        QFETCH(qint64, stock);
        QFETCH(qint64, limit);
        QFETCH(qint64, style);
        QFETCH(qint64, startDays);
        QFETCH(qint64, validDays);
        QFETCH(QString, error);
        QCOMPARE(ECUpdateCouponsViewModel::validParamsWithName(QStringLiteral("券"), QNDecimalNumber::fromString(threshold),
                                                               QNDecimalNumber::fromString(amount), stock, limit, style,
                                                               startDays, validDays),
                 error);
    }

    // A failed check leaves no default notice behind: the notice sent is built from the
    // threshold the request carries.
    void defaultNoticeFollowsTheThresholdSent()
    {
        ECUpdateCouponsViewController *page = open({{"displayType", 0}});
        QVERIFY(page);
        // A tap on the empty form fails at the name, the first check.
        QN_TAP(doneButton(page));
        QVERIFY(QNTestToast::consume(QStringLiteral("请输入优惠券名称")));
        // The record must still have no notice. One made now, before a threshold was typed, could
        // be taken for the merchant's own text and sent with the later save.
        QVERIFY(page->editModel()->useNotice.isEmpty());
        QVERIFY(fill(page, {QStringLiteral("满减"), QStringLiteral("50"), QStringLiteral("5"), QStringLiteral("3"),
                            QStringLiteral("1")}));
        QN_TAP(doneButton(page));
        QVERIFY(popped(page));
        // The notice says 50, the threshold typed after the failed attempt.
        QCOMPARE(gateway().lastParam(kUcpAdd).value("useNotice").toString(), QStringLiteral("满50元可用"));
    }

    // Edit: "完成" waits for the detail; the coupon shows locked; the update carries only what
    // an edit may change, with the id and versions as loaded.
    void editSendsOnlyWhatMayChange()
    {
        // Set before the form opens, because opening it in edit mode already asks for the detail.
        gateway().setBehaviour(kUcpDetail, SandboxGateway::Behaviour{.hold = true});
        ECUpdateCouponsViewController *page = open({{"displayType", 1}, {"cardTemplateId", kUcpFixedCoupon}});
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("编辑优惠券"));
        QTRY_COMPARE(gateway().heldCount(kUcpDetail), 1);
        QAbstractButton *done = doneButton(page);
        QVERIFY(done);
        QVERIFY(!done->isEnabled());
        // The handler is called directly as well: it has to refuse by itself while the detail is
        // missing, and not rely on the disabled button.
        page->onClickNavRightActionsWithIndex(0, done);
        QCOMPARE(gateway().count(kUcpUpdate), 0);
        gateway().clearBehaviours();
        // The loading indicator goes on a later turn than the answer: the user waits for it.
        QTRY_VERIFY(page->isDetailLoaded() && QNTestTransfers::running() == 0 && !page->isLoadingShown());
        // Waiting and tapping early caused no second request for the detail.
        QCOMPARE(gateway().count(kUcpDetail), 1);
        QVERIFY(done->isEnabled());

        // A copy of the coupon taken before the save; the id, versions, dates and name are
        // compared with it afterwards.
        const QJsonObject coupon = *gateway().service<SandboxMerchantCoupons>().coupon(kUcpStore, kUcpFixedCoupon);
        QCOMPARE(page->nameView()->nameTF()->text(), coupon.value("name").toString());
        QVERIFY(!page->nameView()->nameTF()->isEnabled());
        QVERIFY(!page->inventoryView()->inventoryTF()->isEnabled());
        // The loading view leaves on a later turn than the answer: the end time is open once it has.
        QTRY_VERIFY(QNUserInput::whyUnreachable(page->timeView()->timeRightBtn()).isEmpty());
        // whyUnreachable() gives a reason, or an empty text when a user could tap the widget. In
        // an edit the start date and the style arrow must have a reason, while the end date must
        // have none.
        QVERIFY(!QNUserInput::whyUnreachable(page->timeView()->timeLeftBtn()).isEmpty());
        QVERIFY(!QNUserInput::whyUnreachable(page->timeView()->timeSectionArrowBtn()).isEmpty());

        // The description through its text page, open in edit mode too.
        QN_TAP(page->descView()->descBtn());
        ECCouponsInputViewController *input = nullptr;
        QTRY_VERIFY(settled() && (input = qobject_cast<ECCouponsInputViewController *>(nav()->topViewController())));
        QCOMPARE(input->title(), QStringLiteral("添加券描述"));
        // The text page is told the limit for a description, 15 characters.
        QCOMPARE(input->maxLength(), std::optional<int>(15));
        QN_TYPE(input->textView()->textView(), QStringLiteral("老客专享"));
        QN_TAP(input->doneButton());
        QTRY_VERIFY(settled() && nav()->topViewController() == page);

        // Starts as false here, so true can only have come from the callback.
        bool handedEdit = false;
        ECCouponsManagePageListModelPtr handed;
        page->onUpdateCouponsSuccess = [&](bool isEdit, const ECCouponsManagePageListModelPtr &record) {
            handedEdit = isEdit;
            handed = record;
        };
        QN_TAP(done);
        QVERIFY(popped(page));
        QVERIFY(handedEdit);
        const QJsonObject sent = gateway().lastParam(kUcpUpdate);
        QCOMPARE(sent.value("cardTemplateId").toInteger(), kUcpFixedCoupon);
        // Both versions go back as they were loaded; they are what lets the server notice that the
        // coupon was changed meanwhile.
        QCOMPARE(sent.value("version").toInteger(), coupon.value("version").toInteger());
        QCOMPARE(sent.value("settingVersion").toInteger(), coupon.value("settingVersion").toInteger());
        QCOMPARE(sent.value("expireDateType").toInteger(), 1);
        QCOMPARE(sent.value("expireDate").toInteger(), coupon.value("expireDate").toInteger());
        QCOMPARE(sent.value("useNotice").toString(), coupon.value("useNotice").toString());
        // The locked numbers are not left out but sent as 0, while the name and the amount are
        // missing altogether.
        for (const char *zero : {"stock", "userTakeLimit", "startDate", "startDayCount", "expDayCount"})
            QCOMPARE(sent.value(zero).toInteger(), 0);
        QVERIFY(!sent.contains("name"));
        QVERIFY(!sent.contains("cashTicketAmt"));
        QCOMPARE(sent.value("couponDesc").toString(), QStringLiteral("老客专享"));
        QCOMPARE(handed->couponDesc, QStringLiteral("老客专享"));
        const QJsonObject saved = *gateway().service<SandboxMerchantCoupons>().coupon(kUcpStore, kUcpFixedCoupon);
        QCOMPARE(saved.value("couponDesc").toString(), QStringLiteral("老客专享"));
        // The server kept the name although the request did not carry it, and counted the save as
        // one new version.
        QCOMPARE(saved.value("name").toString(), coupon.value("name").toString());
        QCOMPARE(saved.value("version").toInteger(), coupon.value("version").toInteger() + 1);
    }

    // The list sets the id and the mode in either order: one detail request either way; the
    // edit mode without an id loads nothing.
    void detailLoadsOnce_data()
    {
        // The number of detail requests must not depend on which setter is called first; 0 stands
        // for no id.
        QTest::addColumn<bool>("idFirst");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("requests");
        QTest::newRow("id, then mode") << true << kUcpFixedCoupon << 1;
        QTest::newRow("mode, then id") << false << kUcpFixedCoupon << 1;
        QTest::newRow("mode without id") << false << qint64(0) << 0;
    }
    void detailLoadsOnce()
    {
        QFETCH(bool, idFirst);
        QFETCH(qint64, id);
        QFETCH(int, requests);
        // Created here and not through open(), so that the test itself decides the order of the
        // setters.
        auto *page = new ECUpdateCouponsViewController;
        if (idFirst) {
            page->setCardTemplateId(id);
            page->setDisplayType(1);
        } else {
            page->setDisplayType(1);
            if (id)
                page->setCardTemplateId(id);
        }
        page->setCardTemplateId(id); // the same id again asks nothing more
        QVERIFY(QNJumpVCViewModel::pushPage(m_start, page, false));
        // For the row without an id the comparison turns round: the wait then ends only with the
        // detail not loaded.
        QTRY_VERIFY(settled() && QNTestTransfers::running() == 0 && page->isDetailLoaded() == (requests == 1));
        QCOMPARE(gateway().count(kUcpDetail), requests);
        if (requests)
            QCOMPARE(page->editModel()->cardTemplateId, kUcpFixedCoupon);
    }

    // A detail that does not come: "完成" stays off, so no update can write an empty record
    // over the coupon; a malformed answer says so.
    void failedDetailKeepsDoneOff_data()
    {
        // The unknown coupon's message comes from the server, so its row leaves the text empty and
        // any toast will do.
        QTest::addColumn<bool>("malformed");
        QTest::addColumn<QString>("toast");
        QTest::newRow("unknown coupon") << false << "";
        QTest::newRow("malformed answer") << true << "优惠券信息读取失败，请稍后重试";
    }
    void failedDetailKeepsDoneOff()
    {
        QFETCH(bool, malformed);
        QFETCH(QString, toast);
        // An answer that reports success but holds an array, [1, 2], where the form needs an
        // object.
        if (malformed)
            gateway().setFixture(kUcpDetail, SandboxJsonText::success(QJsonArray{1, 2}));
        ECUpdateCouponsViewController *page =
            open({{"displayType", 1}, {"cardTemplateId", malformed ? kUcpFixedCoupon : qint64(69999)}});
        QVERIFY(page);
        QTRY_COMPARE(gateway().count(kUcpDetail), 1);
        // Waits for the answer to be dealt with, so that the checks below see the final state and
        // not the one before it.
        QTRY_VERIFY(QNTestTransfers::running() == 0 && !page->isLoadingShown());
        if (malformed)
            QVERIFY(QNTestToast::appears(toast));
        else
            QVERIFY(QNTestToast::appears()); // the server's message, shown by the request layer
        QVERIFY(!page->isDetailLoaded());
        QVERIFY(!doneButton(page)->isEnabled());
        QVERIFY(page->nameView()->nameTF()->text().isEmpty());
        // Even called directly, the handler must not start an update while there is no detail.
        page->onClickNavRightActionsWithIndex(0, doneButton(page));
        QCOMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(gateway().count(kUcpUpdate), 0);
    }

    // A coupon whose detail comes without a name (as an empty name is served sparse) is still the
    // coupon to edit: its name field stays empty and locked, and "完成" can send the update.
    void detailWithoutANameLoads()
    {
        // The stored coupon is copied and only its name removed, so nothing else in the answer can
        // be the cause if loading fails.
        QJsonObject coupon = *gateway().service<SandboxMerchantCoupons>().coupon(kUcpStore, kUcpFixedCoupon);
        coupon.remove(QStringLiteral("name"));
        gateway().setFixture(kUcpDetail, SandboxJsonText::success(coupon));
        ECUpdateCouponsViewController *page = open({{"cardTemplateId", kUcpFixedCoupon}, {"displayType", 1}});
        QVERIFY(page);
        QTRY_VERIFY(page->isDetailLoaded() && QNTestTransfers::running() == 0);
        QVERIFY(!QNTestToast::shown(QStringLiteral("优惠券信息读取失败，请稍后重试")));
        QCOMPARE(page->editModel()->cardTemplateId, kUcpFixedCoupon);
        QVERIFY(page->nameView()->nameTF()->text().isEmpty());
        QVERIFY(doneButton(page)->isEnabled());
    }

    // A coupon changed meanwhile: the server's refusal is shown, the page stays and may send again.
    void staleVersionRefused()
    {
        // The map sorts its keys, so naming the id before the mode makes no difference to what the
        // form is given.
        ECUpdateCouponsViewController *page = open({{"cardTemplateId", kUcpAfterReceiptCoupon}, {"displayType", 1}});
        QVERIFY(page);
        QTRY_VERIFY(page->isDetailLoaded() && QNTestTransfers::running() == 0);
        QCOMPARE(page->timeView()->timeTitleLabel()->text(), QStringLiteral("领取后"));
        // The day counts of a coupon valid after receipt are locked in an edit.
        QVERIFY(!page->timeView()->timeRightDayTF()->isEnabled());
        bool changed = false;
        // Adds 1 to the stock behind the form's back, which leaves the form holding an old version
        // of the coupon.
        ECService::postWithLumexorUrl(QString::fromLatin1(SandboxMerchantCoupons::StockApi), QString(),
                                      {{"cardTemplateId", kUcpAfterReceiptCoupon}, {"stockChange", 1}}, false,
                                      [&](const PZNetworkResponseModel &) { changed = true; }, nullptr);
        // The change must have been answered before "完成" is tapped, or the save could arrive first
        // and succeed.
        QTRY_VERIFY(changed);
        QN_TAP(doneButton(page));
        QVERIFY(QNTestToast::appears(QStringLiteral("优惠券已被修改，请刷新后重试")));
        // After the refusal the flag comes down and the button stays on, so the form is ready for
        // another try.
        QTRY_VERIFY(!page->tapDoneFlag());
        QCOMPARE(nav()->topViewController(), page);
        QVERIFY(doneButton(page)->isEnabled());
    }

    // The answer of a save is lost after the server made it (held past the time-out, cut short,
    // the connection reset): the coupon read again holds the form, so the save completes as one
    // answered — the record handed back with the coupon's id, the page closed, "网络异常，已刷新
    // 最新状态" and no failure — and the server made it once.
    void lostAnswerOfASave_data()
    {
        QTest::addColumn<bool>("create");
        QTest::addColumn<QString>("kind");
        // Each way of losing the answer is tried with a create and with an edit.
        for (const QString &kind : ECTestLostAnswer::kinds()) {
            QTest::addRow("create, %s", qPrintable(kind)) << true << kind;
            QTest::addRow("edit, %s", qPrintable(kind)) << false << kind;
        }
    }
    void lostAnswerOfASave()
    {
        QFETCH(bool, create);
        QFETCH(QString, kind);
        // Kept in a local for the whole case, so what it sets up ends with the case, also when a
        // check fails and returns early.
        ECTestLostAnswer::Scope lostAnswers(gateway(), 0);
        SandboxMerchantCoupons &coupons = gateway().service<SandboxMerchantCoupons>();
        // The route whose answer gets lost, and whose requests are counted afterwards.
        const QString route = create ? kUcpAdd : kUcpUpdate;
        ECUpdateCouponsViewController *page = create
            ? open({{"displayType", 0}})
            : open({{"displayType", 1}, {"cardTemplateId", kUcpFixedCoupon}});
        QVERIFY(page);
        // Used by the edit only: the version before the save, to tell one save from two.
        qint64 version = 0;
        if (create) {
            QTRY_VERIFY(page->nameView()->nameTF()->hasFocus());
            QVERIFY(fill(page, {QStringLiteral("夏日满减券"), QStringLiteral("99.5"), QStringLiteral("9.9"),
                                QStringLiteral("40"), QStringLiteral("2")}));
        } else {
            // The loading view has to be gone too, as it would lie over the description button.
            QTRY_VERIFY(page->isDetailLoaded() && QNTestTransfers::running() == 0 && !page->isLoadingShown());
            version = coupons.coupon(kUcpStore, kUcpFixedCoupon)->value("version").toInteger();
            QN_TAP(page->descView()->descBtn());
            ECCouponsInputViewController *input = nullptr;
            QTRY_VERIFY(settled() && (input = qobject_cast<ECCouponsInputViewController *>(nav()->topViewController())));
            QN_TYPE(input->textView()->textView(), QStringLiteral("老客专享"));
            QN_TAP(input->doneButton());
            QTRY_VERIFY(settled() && nav()->topViewController() == page);
        }
        ECCouponsManagePageListModelPtr handed;
        page->onUpdateCouponsSuccess = [&](bool, const ECCouponsManagePageListModelPtr &record) { handed = record; };
        // Set just before the save, once the form is filled in, so the opening and the detail are
        // served normally.
        gateway().setBehaviour(route, ECTestLostAnswer::behaviour(kind));
        QN_TAP(doneButton(page));
        QVERIFY(ECTestLostAnswer::loseAnswer(gateway(), route, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QVERIFY(popped(page));
        // One request on the route: the form found out what had happened by reading the coupon
        // again and not by sending the save again.
        QCOMPARE(gateway().count(route), 1);
        QVERIFY(handed);
        if (create) {
            // The answer with the new id was lost, so the id in the record must come from that
            // second reading.
            const std::optional<QJsonObject> stored = coupons.coupon(kUcpStore, handed->cardTemplateId);
            QVERIFY(stored);
            QCOMPARE(stored->value("name").toString(), QStringLiteral("夏日满减券"));
            QCOMPARE(stored->value("stock").toInteger(), 40);
            // The next id is looked up as well, to show that no second coupon was made after this
            // one.
            QVERIFY(!coupons.coupon(kUcpStore, handed->cardTemplateId + 1));
        } else {
            const QJsonObject saved = *coupons.coupon(kUcpStore, kUcpFixedCoupon);
            QCOMPARE(saved.value("couponDesc").toString(), QStringLiteral("老客专享"));
            // Exactly one version further, so the server applied the edit once.
            QCOMPARE(saved.value("version").toInteger(), version + 1);
            QCOMPARE(handed->couponDesc, QStringLiteral("老客专享"));
        }
        // None of the usual failure texts may appear beside the notice, since for the user the
        // save succeeded.
        for (const char *failure : {"请求超时，请稍后重试", "服务出错，请稍后重试", "无法连接服务器，请稍后重试"})
            QVERIFY2(!QNTestToast::shown(QString::fromUtf8(failure)), failure);
    }

    // A lost answer whose re-read fails too: the failure is told and the form stays; "完成"
    // tapped again sends the same add under the same request id, and the server, which made it
    // the first time, makes no second coupon.
    void secondSaveAfterALostAnswerIsDoneOnce()
    {
        ECTestLostAnswer::Scope lostAnswers(gateway(), 0);
        ECUpdateCouponsViewController *page = open({{"displayType", 0}});
        QVERIFY(page);
        QTRY_VERIFY(page->nameView()->nameTF()->hasFocus());
        QVERIFY(fill(page, {QStringLiteral("夏日满减券"), QStringLiteral("99.5"), QStringLiteral("9.9"),
                            QStringLiteral("40"), QStringLiteral("2")}));
        ECCouponsManagePageListModelPtr handed;
        page->onUpdateCouponsSuccess = [&](bool, const ECCouponsManagePageListModelPtr &record) { handed = record; };
        // The add is made by the server but its answer arrives cut short.
        gateway().setBehaviour(kUcpAdd, ECTestLostAnswer::behaviour(QStringLiteral("truncated body")));
        SandboxGateway::Behaviour listDown;
        listDown.httpStatus = 502;
        listDown.malformedBody = true;
        // The list route, from which the form would learn about its coupon, fails once only, so
        // the second save finds it working again.
        listDown.times = 1;
        gateway().setBehaviour(QStringLiteral("ZODud.couponsManage.queryMerchantCouponList"), listDown);
        QN_TAP(doneButton(page));
        QVERIFY(QNTestToast::appears(QStringLiteral("服务出错，请稍后重试")));
        // The form has to be free again before the second tap, or that tap would be ignored as one
        // during a running save.
        QTRY_VERIFY(!page->tapDoneFlag() && !page->isLoadingShown());
        QCOMPARE(nav()->topViewController(), page);
        // Nothing may be handed back while the form does not know whether the coupon exists.
        QVERIFY(!handed);
        QN_TAP(doneButton(page));
        QVERIFY(popped(page));
        QVERIFY(handed);
        QStringList ids = QNTestRequests::requestIds(gateway(), kUcpAdd);
        QCOMPARE(ids.size(), 2);
        // Two empty ids would also be equal, so the first is checked to hold something.
        QVERIFY(!ids.first().isEmpty());
        // The repeated id is what lets the server recognise the second add as the first one and
        // answer it without creating anything.
        QCOMPARE(ids.last(), ids.first());
        SandboxMerchantCoupons &coupons = gateway().service<SandboxMerchantCoupons>();
        QVERIFY(coupons.coupon(kUcpStore, handed->cardTemplateId));
        QVERIFY(!coupons.coupon(kUcpStore, handed->cardTemplateId + 1));
        // The coupon just below may exist already and belong to someone else's data, so there it
        // is the name that must differ; above the new id there must be no coupon at all.
        QVERIFY(!coupons.coupon(kUcpStore, handed->cardTemplateId - 1)
                || coupons.coupon(kUcpStore, handed->cardTemplateId - 1)->value("name").toString() != QStringLiteral("夏日满减券"));
    }
};

// As the class is declared in this .cpp, its moc output is included after it.
QN_TEST_MAIN(tst_ECUpdateCouponsPage)
#include "tst_ECUpdateCouponsPage.moc"
