// The coupon-code sheet: which delivery items become sections and how tall the panel grows (a
// table over answers, broken code texts among them), and the sheet itself against the sandbox
// gateway: opened for an order it shows each coupon's codes with their states, closes by its
// button and by a tap outside but not by a tap on the panel, and goes away with the merchant told
// why when the order is unknown or the answer cannot be read.

#include "ECTestStore.h"
#include "QNTestMain.h"
#include "ECOrderDetailController.h"
#include "ECOrderDetailCouponNumSectionView.h"
#include "ECOrderDetailOpMultipleCell.h"
#include "ECOrderDetailCouponNumViewModel.h"
#include "ECOrderDetailPayCouponNumCell.h"
#include "ECOrderDetailShowCouponNumPopVC.h"
#include "PZAnimationClock.h"
#include "PZToastPresenter.h"
#include "QNGlobalVariable.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPersistedKeys.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "VAVIrezorir_PublicModule.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kCouponNumRoute = QStringLiteral("VAVIrezorir.order.queryDeliveryOrderDetail");

// A JSON text of `n` codes of the coupon `name`.
QString couponNumCodes(int n, const QString &name)
{
    QJsonArray codes;
    for (int i = 1; i <= n; ++i)
        codes.append(QJsonObject{{"code", QStringLiteral("C%1").arg(i)}, {"name", name}, {"status", 1},
                                 {"statusName", "未核销"}});
    return QString::fromUtf8(QJsonDocument(codes).toJson(QJsonDocument::Compact));
}

QJsonObject couponNumItem(qint64 type, const QJsonValue &detail)
{
    return QJsonObject{{"itemId", 1}, {"itemType", type}, {"itemDetail", detail}};
}

// What the merchant was told: the request service's toasts, then the page's own.
QStringList couponNumToasts()
{
    QStringList shown = PZToastPresenter::recentMessages();
    if (QNSVP::isShowing())
        shown.append(QNSVP::lastMessage());
    return shown;
}

QColor couponNumHex(const char *hex) { return QColor(QString::fromLatin1("#") + QString::fromLatin1(hex)); }
} // namespace

class tst_ECOrderCouponNum : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    // Opens the sheet for `orderNo` as the detail page does and waits until it has loaded.
    QPointer<ECOrderDetailShowCouponNumPopVC> open(const QString &orderNo)
    {
        auto *pop = new ECOrderDetailShowCouponNumPopVC;
        pop->viewModel()->orderNo = orderNo;
        pop->show();
        QPointer<ECOrderDetailShowCouponNumPopVC> guard(pop);
        [&] { QTRY_VERIFY_WITH_TIMEOUT(gateway()->count(kCouponNumRoute) == 1, QNTestRunner::kPatienceMs); }();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!guard || guard->popView()->isVisible(), QNTestRunner::kPatienceMs); }();
        QTest::qWait(20);
        return guard;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        VAVIrezorir_PublicModule::registerModule();
        VAVIrezorir_TransactionModule::registerModule();
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        QVERIFY(m_harness.reset());
        PZToastPresenter::clearRecentMessages();
        // A toast of the case before would hide this case's own.
        QNSVP::dismiss();
        QTRY_VERIFY(!QNSVP::isShowing());
    }

    // Sections are the type-3 items with at least one code; the panel is 60 + (60 + 27 per code)
    // per section + 10, at most 370.
    void sections_data()
    {
        QTest::addColumn<QJsonArray>("items");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("reported");
        QTest::newRow("no coupon items") << QJsonArray{couponNumItem(1, couponNumCodes(2, "券"))} << QStringList()
                                         << 70.0 << false;
        QTest::newRow("one item, two codes")
            << QJsonArray{couponNumItem(3, couponNumCodes(2, "满减券"))} << QStringList{"满减券"} << 184.0 << false;
        QTest::newRow("eleven codes reach the limit")
            << QJsonArray{couponNumItem(3, couponNumCodes(11, "礼包"))} << QStringList{"礼包"} << 370.0 << false;
        QTest::newRow("two sections in answer order")
            << QJsonArray{couponNumItem(3, couponNumCodes(1, "甲")), couponNumItem(3, couponNumCodes(3, "乙"))}
            << QStringList{"甲", "乙"} << 60.0 + 87 + 141 + 10 << false;
        QTest::newRow("empty code list gives no section")
            << QJsonArray{couponNumItem(3, "[]")} << QStringList() << 70.0 << false;
        QTest::newRow("codes given as a list, not as text, are no codes")
            << QJsonArray{couponNumItem(3, QJsonArray{QJsonObject{{"code", "X"}, {"name", "券"}}})} << QStringList()
            << 70.0 << false;
        QTest::newRow("a broken text is left out and reported, the rest shows")
            << QJsonArray{couponNumItem(3, "[{\"code\":\"C1\","), couponNumItem(3, couponNumCodes(1, "好券"))}
            << QStringList{"好券"} << 157.0 << true;
        QTest::newRow("a text that is no list is reported")
            << QJsonArray{couponNumItem(3, "{\"code\":\"C1\"}")} << QStringList() << 70.0 << true;
        QTest::newRow("elements that are no code objects are skipped")
            << QJsonArray{couponNumItem(3, "[1, \"x\", {\"code\":\"C1\",\"name\":\"券\"}]"), QJsonValue("junk")}
            << QStringList{"券"} << 157.0 << false;
    }
    void sections()
    {
        QFETCH(QJsonArray, items);
        QFETCH(QStringList, titles);
        QFETCH(double, height);
        QFETCH(bool, reported);
        ECOrderDetailCouponNumViewModel vm;
        QVERIFY(vm.applyAnswerData(QJsonObject{{"deliveryItems", items}}));
        QStringList shown;
        for (const ECOrderDetailCouponNumModelPtr &section : vm.sections())
            shown.append(section->itemList.first().name);
        QCOMPARE(shown, titles);
        QCOMPARE(vm.popViewHeight, height);
        QCOMPARE(!vm.detailError.isEmpty(), reported);
    }

    // An answer of the wrong shape is no answer: nothing changes and the reason is given.
    void wrongShapes_data()
    {
        QTest::addColumn<QJsonValue>("data");
        QTest::newRow("data is text") << QJsonValue("ok");
        QTest::newRow("items are an object") << QJsonValue(QJsonObject{{"deliveryItems", QJsonObject{{"a", 1}}}});
        QTest::newRow("items are a number") << QJsonValue(QJsonObject{{"deliveryItems", 3}});
    }
    void wrongShapes()
    {
        QFETCH(QJsonValue, data);
        ECOrderDetailCouponNumViewModel vm;
        QVERIFY(vm.applyAnswerData(QJsonObject{{"deliveryItems", QJsonArray{couponNumItem(3, couponNumCodes(1, "券"))}}}));
        QVERIFY(!vm.applyAnswerData(data));
        QCOMPARE(vm.detailError, QStringLiteral("券码信息有误，请稍后重试"));
        QCOMPARE(vm.sections().size(), 1);
        QCOMPARE(vm.popViewHeight, 157.0);
    }

    // Opened for an order with codes: the request names the order and asks for invoice data;
    // the panel rests at the bottom at its computed height with the coupon's codes and states;
    // a tap on the panel leaves it; its close button closes it.
    void openAndCloseByButton()
    {
        // Something to see behind the sheet: it is dimmed, not painted over.
        std::unique_ptr<QWidget> behindOwner(new QWidget(m_harness.navigation()->topViewController()));
        QWidget *behind = behindOwner.get();
        behind->setAutoFillBackground(true);
        QPalette pal = behind->palette();
        pal.setColor(QPalette::Window, Qt::red);
        behind->setPalette(pal);
        behind->setGeometry(behind->parentWidget()->rect());
        behind->show();
        QPointer<ECOrderDetailShowCouponNumPopVC> pop = open(QStringLiteral("2026121800000001"));
        QVERIFY(pop);
        const QJsonObject param = gateway()->lastParam(kCouponNumRoute);
        QCOMPARE(param.value("orderNo").toString(), QStringLiteral("2026121800000001"));
        QCOMPARE(param.value("needInvoiceInfo"), QJsonValue(true));
        QN_SETTLE(pop->closeButton());
        QCOMPARE(pop->popViewHeight(), 184.0);
        QCOMPARE(pop->popView()->height(), 184);
        QCOMPARE(pop->popView()->geometry().bottom() + 1, pop->height());
        QCOMPARE(pop->geometry(), m_harness.window()->rect());
        const QPoint above = behind->mapTo(m_harness.window(), behind->rect().center() - QPoint(0, 150));
        const QColor dimmed = m_harness.window()->grab().toImage().pixelColor(above * m_harness.window()->devicePixelRatio());
        QVERIFY2(dimmed.red() > 100 && dimmed.red() < 160 && dimmed.green() < 30 && dimmed.blue() < 30,
                 qPrintable(dimmed.name()));

        QNTableView *table = pop->tableView();
        QCOMPARE(table->numberOfSections(), 1);
        QCOMPARE(table->numberOfRowsInSection(0), 2);
        auto *header = qobject_cast<ECOrderDetailCouponNumSectionView *>(table->headerViewForSection(0));
        QVERIFY(header);
        QCOMPARE(header->titleLabel()->text(), QStringLiteral("满100减10元券"));
        const QList<QPair<QString, QString>> expected{{"码值1: QJ0001", "未核销"}, {"码值2: QJ0002", "已核销"}};
        const QList<const char *> colours{"61616A", "CACCD1"};
        for (int row = 0; row < 2; ++row) {
            auto *cell = qobject_cast<ECOrderDetailPayCouponNumCell *>(table->cellForRowAtIndexPath({0, row}));
            QVERIFY(cell);
            QVERIFY(cell->isVisible());
            QCOMPARE(cell->codeLabel()->text(), expected.at(row).first);
            QCOMPARE(cell->statusLabel()->text(), expected.at(row).second);
            QCOMPARE(cell->statusLabel()->palette().color(QPalette::WindowText), couponNumHex(colours.at(row)));
        }

        QN_TAP(pop->titleLabel());
        QTest::qWait(20);
        QVERIFY(pop);
        QVERIFY(!pop->isDismissing());
        QN_TAP(pop->closeButton());
        QTRY_VERIFY(pop.isNull());
    }

    // From the order detail: the operations row's coupon-code entry opens the sheet for that
    // order over the detail, and closing it leaves the detail as it was.
    void fromTheDetailPage()
    {
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.order#all"));
        auto *detail = new ECOrderDetailController;
        detail->orderNo = QStringLiteral("2026121800000001");
        m_harness.push(detail);
        QTRY_VERIFY_WITH_TIMEOUT(detail->tableView()->numberOfSections() > 0 && !detail->isLoadingShown(), QNTestRunner::kPatienceMs);
        QPushButton *entry = nullptr;
        QNTableView *table = detail->tableView();
        for (int section = 0; !entry && section < table->numberOfSections(); ++section) {
            for (int row = 0; !entry && row < table->numberOfRowsInSection(section); ++row) {
                table->scrollToRowAtIndexPath({section, row});
                QTest::qWait(10);
                auto *cell = qobject_cast<ECOrderDetailOpMultipleCell *>(table->cellForRowAtIndexPath({section, row}));
                for (QPushButton *button : cell ? cell->buttons() : QList<QPushButton *>())
                    if (button->text() == QStringLiteral("查看券码"))
                        entry = button;
            }
        }
        QVERIFY(entry);
        QN_TAP(entry);
        QTRY_VERIFY_WITH_TIMEOUT(gateway()->count(kCouponNumRoute) == 1, QNTestRunner::kPatienceMs);
        QCOMPARE(gateway()->lastParam(kCouponNumRoute).value("orderNo").toString(), QStringLiteral("2026121800000001"));
        QPointer<ECOrderDetailShowCouponNumPopVC> pop = m_harness.window()->findChild<ECOrderDetailShowCouponNumPopVC *>();
        QVERIFY(pop);
        QTRY_VERIFY_WITH_TIMEOUT(pop->popView()->isVisible(), QNTestRunner::kPatienceMs);
        QN_SETTLE(pop->closeButton());
        QCOMPARE(pop->tableView()->numberOfRowsInSection(0), 2);
        QN_TAP(pop->closeButton());
        QTRY_VERIFY(pop.isNull());
        QCOMPARE(m_harness.navigation()->topViewController(), detail);
        QN_REACHABLE(entry);
    }

    // While the codes load, the sheet shows its loading indicator over the dimmed screen and no
    // panel; every opening loads again.
    void loadsOnEveryOpening()
    {
        SandboxGateway::Behaviour held;
        held.hold = true;
        gateway()->setBehaviour(kCouponNumRoute, held);
        for (int opening = 1; opening <= 2; ++opening) {
            auto *pop = new ECOrderDetailShowCouponNumPopVC;
            pop->viewModel()->orderNo = QStringLiteral("2026121800000001");
            QPointer<ECOrderDetailShowCouponNumPopVC> guard(pop);
            pop->show();
            QTRY_VERIFY(pop->isLoadingShown());
            QTRY_COMPARE(gateway()->heldCount(kCouponNumRoute), 1);
            QVERIFY(pop->isLoadingShown());
            QVERIFY(!pop->popView()->isVisible());
            gateway()->release(kCouponNumRoute);
            QTRY_VERIFY_WITH_TIMEOUT(guard->popView()->isVisible(), QNTestRunner::kPatienceMs);
            QTRY_VERIFY(!guard->isLoadingShown());
            QCOMPARE(gateway()->count(kCouponNumRoute), opening);
            QN_SETTLE(guard->closeButton());
            QN_TAP(guard->closeButton());
            QTRY_VERIFY(guard.isNull());
        }
    }

    // A tap on the dimmed screen above the panel closes the sheet.
    void closeByTapOutside()
    {
        QPointer<ECOrderDetailShowCouponNumPopVC> pop = open(QStringLiteral("2026121800000005"));
        QVERIFY(pop);
        QN_SETTLE(pop->closeButton());
        // No coupon items: the panel holds only its title area.
        QCOMPARE(pop->popView()->height(), 70);
        QCOMPARE(pop->tableView()->numberOfSections(), 0);
        QN_TAP(pop, QPoint(pop->width() / 2, 100));
        QTRY_VERIFY(pop.isNull());
    }

    // More codes than the panel holds: it stops at 370 points and the table scrolls inside it.
    void tallPanelScrolls()
    {
        QPointer<ECOrderDetailShowCouponNumPopVC> pop = open(QStringLiteral("2026121800000011"));
        QVERIFY(pop);
        QN_SETTLE(pop->closeButton());
        QCOMPARE(pop->popView()->height(), 370);
        QNTableView *table = pop->tableView();
        QCOMPARE(table->numberOfRowsInSection(0), 11);
        QVERIFY(table->contentHeight() > table->viewport()->height());
        QN_SCROLL(table->viewport(), QPoint(0, -240));
        QTRY_VERIFY(table->contentOffsetY() > 0);
        QN_TAP(pop->closeButton());
        QTRY_VERIFY(pop.isNull());
    }

    // A code text that cannot be read: the merchant is told, the readable codes still show.
    void brokenCodeText()
    {
        QPointer<ECOrderDetailShowCouponNumPopVC> pop = open(QStringLiteral("2026121800000013"));
        QVERIFY(pop);
        QN_SETTLE(pop->closeButton());
        QTRY_COMPARE(couponNumToasts(), QStringList{QStringLiteral("部分券码信息有误，无法显示")});
        QCOMPARE(pop->tableView()->numberOfSections(), 1);
        auto *header = qobject_cast<ECOrderDetailCouponNumSectionView *>(pop->tableView()->headerViewForSection(0));
        QVERIFY(header);
        QCOMPARE(header->titleLabel()->text(), QStringLiteral("到店礼券"));
        QCOMPARE(pop->popView()->height(), 157);
        QN_TAP(pop->closeButton());
        QTRY_VERIFY(pop.isNull());
    }

    // Failures: the sheet goes without ever showing its panel, and the merchant reads why.
    void failedLoads_data()
    {
        QTest::addColumn<QString>("orderNo");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("toast");
        QTest::newRow("unknown order") << "2026121899999999" << "" << "订单不存在";
        QTest::newRow("body not JSON") << "2026121800000005" << "malformed" << "";
        QTest::newRow("every field of the wrong kind") << "2026121800000005" << "wrongTypes" << "";
        QTest::newRow("refused inside a successful answer") << "2026121800000005" << "refused" << "无权查看该订单";
    }
    void failedLoads()
    {
        QFETCH(QString, orderNo);
        QFETCH(QString, fault);
        QFETCH(QString, toast);
        if (fault == QLatin1String("malformed")) {
            SandboxGateway::Behaviour behaviour;
            behaviour.malformedBody = true;
            gateway()->setBehaviour(kCouponNumRoute, behaviour);
        } else if (fault == QLatin1String("wrongTypes")) {
            SandboxGateway::Behaviour behaviour;
            behaviour.wrongTypes = true;
            gateway()->setBehaviour(kCouponNumRoute, behaviour);
        } else if (fault == QLatin1String("refused")) {
            gateway()->setFixture(kCouponNumRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "ok"},
                                                            {"data", QJsonObject{{"success", false},
                                                                                 {"failReason", "无权查看该订单"}}}});
        }
        auto *pop = new ECOrderDetailShowCouponNumPopVC;
        pop->viewModel()->orderNo = orderNo;
        QPointer<ECOrderDetailShowCouponNumPopVC> guard(pop);
        bool panelShown = false;
        pop->show();
        QTRY_VERIFY_WITH_TIMEOUT(guard.isNull() || (panelShown = guard->popView()->isVisible()), QNTestRunner::kPatienceMs);
        QVERIFY(!panelShown);
        QTRY_VERIFY(guard.isNull());
        QTRY_VERIFY(!couponNumToasts().isEmpty());
        if (!toast.isEmpty())
            QCOMPARE(couponNumToasts(), QStringList{toast});
        QCOMPARE(gateway()->count(kCouponNumRoute), 1);
    }
};

QN_TEST_MAIN(tst_ECOrderCouponNum)
#include "tst_ECOrderCouponNum.moc"
