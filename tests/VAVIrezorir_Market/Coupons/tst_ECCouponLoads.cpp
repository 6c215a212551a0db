// The coupon form's detail against answers it cannot read: each is told, the form stays empty
// and "完成" off, so no update can write an empty or garbled record over the coupon.

#include "ECCouponsManageEmptyView.h"
#include "ECCouponsManageSubViewController.h"
#include "ECCouponsManageViewController.h"
#include "ECTestStage.h"
#include "ECTestStore.h"
#include "ECUpdateCouponsNameView.h"
#include "ECUpdateCouponsViewController.h"
#include "QNBarButtonItem.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestBadAnswers.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestMain.h"
#include "QNTestNavigation.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxMerchantCoupons.h"
#include "VAVIrezorir_MarketModule.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Behaviours are set and requests counted under the sandbox's own API names, so the test and the
// service cannot drift apart.
const QString kCplDetail = QString::fromLatin1(SandboxMerchantCoupons::DetailApi);
const QString kCplList = QString::fromLatin1(SandboxMerchantCoupons::ListApi);
const QString kCplUpdate = QString::fromLatin1(SandboxMerchantCoupons::UpdateApi);
constexpr qint64 kCplCoupon = 61001;
} // namespace

// A row sets one fault on one API, opens the page by its class name, waits until the transfers
// have ended, then checks the message and what the page shows. init() and cleanup() run around
// every row, so a fault set for one row does not reach the next.
class tst_ECCouponLoads : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // The page the tested pages are opened from. It is handed to the navigation, so a QPointer
    // turns null rather than dangling if the page is destroyed there.
    QPointer<QWidget> m_start;

    SandboxGateway &gateway() { return *m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    bool settled() const { return QNTestNavigation::atRest(*nav()); }
    static QAbstractButton *doneButton(QWidget *page)
    {
        // "完成" is the custom view of the right bar item. The result is null when the page has no
        // such item or its view is not a button.
        QNBarButtonItem *item = QNNavigationViewController::rightBarButtonItem(page);
        return item ? qobject_cast<QAbstractButton *>(item->customView()) : nullptr;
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
        gateway().service<SandboxMerchantCoupons>().reset();
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.coupon#new"));
        // A toast left from before would satisfy consume() or hide a missing one, so rows start
        // with none.
        QNTestToast::clearAll();
        m_start = m_stage.push(new QWidget);
        QTRY_VERIFY(settled());
    }
    void cleanup()
    {
        gateway().clearBehaviours();
        QNTestToast::clearAll();
        QVERIFY(m_stage.reset());
    }

    // Empty message: shown as it is.
    static void addKinds(const QString &pageMessage, bool hugeShown)
    {
        QNTestBadAnswers::Telling telling;
        // An empty text for the huge answer makes that row's message empty, which
        // couponDetailLoadIsTold() takes as "loads normally".
        if (hugeShown)
            telling.huge.clear();
        QNTestBadAnswers::addRows(pageMessage, telling);
    }

    // The valid coupons' first page: no rows made of an answer it cannot read.
    void couponListLoadIsTold_data() { addKinds(QStringLiteral("优惠券数据格式错误"), false); }
    void couponListLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // The fault must be in place before the page is opened, because opening it sends the
        // request.
        gateway().setBehaviour(kCplList, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        auto *page = qobject_cast<ECCouponsManageViewController *>(QNJumpVCViewModel::viewController(
            m_start, QStringLiteral("ECCouponsManageViewController"), false, QVariantMap()));
        QVERIFY(page && QNTestNavigation::reachedTop(*nav(), page, 10000));
        // Before the request has started, no transfer is running either, so the count has to be
        // checked along with it. The list may be asked for more than once, hence at least 1.
        QTRY_VERIFY(gateway().count(kCplList) >= 1 && QNTestTransfers::running() == 0);
        QVERIFY(QNTestToast::consume(message));
        QNTableView *table = page->validVC()->tableView();
        QTRY_VERIFY(!table->refreshHeader()->isRefreshing());
        QCOMPARE(table->numberOfRowsInSection(0), 0);
        // The message only: no "暂无数据" standing for "no coupons", nor the page's own "暂无优惠券".
        QVERIFY(!table->isEmptyDataSetVisible());
        // Lets events already posted run first, so an empty view shown a moment late would still
        // be caught.
        QCoreApplication::processEvents();
        QVERIFY(!page->validVC()->emptyView()->isVisible());
    }

    // The answer holds no list, so made huge it is the coupon as it is.
    void couponDetailLoadIsTold_data() { addKinds(QStringLiteral("优惠券信息读取失败，请稍后重试"), true); }
    void couponDetailLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        gateway().setBehaviour(kCplDetail, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        auto *page = qobject_cast<ECUpdateCouponsViewController *>(QNJumpVCViewModel::viewController(
            m_start, QStringLiteral("ECUpdateCouponsViewController"), true,
            {{"displayType", 1}, {"cardTemplateId", kCplCoupon}}));
        QVERIFY(page && QNTestNavigation::reachedTop(*nav(), page, 10000));
        QTRY_COMPARE(gateway().count(kCplDetail), 1);
        // The count tells of the request alone. The form may be judged only when the transfer has
        // ended and the loading sign is gone.
        QTRY_VERIFY(QNTestTransfers::running() == 0 && !page->isLoadingShown());
        // The huge row: the coupon loads, its name is filled in and "完成" is on, which shows that
        // the checks below do not pass merely because the form is never filled.
        if (message.isEmpty()) {
            QVERIFY(page->isDetailLoaded());
            QVERIFY(doneButton(page)->isEnabled());
            QVERIFY(!page->nameView()->nameTF()->text().isEmpty());
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QVERIFY(!page->isDetailLoaded());
        QVERIFY(!doneButton(page)->isEnabled());
        QVERIFY(page->nameView()->nameTF()->text().isEmpty());
        // A disabled button takes no click, so the handler is called directly: it has to refuse by
        // itself while no detail is loaded.
        page->onClickNavRightActionsWithIndex(0, doneButton(page));
        // An update just started would still be running here, and one already answered would be in
        // the count, so the two checks together leave no gap.
        QCOMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(gateway().count(kCplUpdate), 0);
    }
};

QN_TEST_MAIN(tst_ECCouponLoads)
#include "tst_ECCouponLoads.moc"
