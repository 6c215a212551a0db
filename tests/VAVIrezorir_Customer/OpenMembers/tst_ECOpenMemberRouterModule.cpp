// The membership pages' two moves: back to the nearest page of a class below the top (never the
// root) with a callback dictionary, and an operation named by text, of which only the fixed
// table runs. Also the key-value row the result page and the add-data form show.

#include "QNTestMain.h"
#include "ECOpenMemberResultInfoCell.h"
#include "ECOpenMemberRouterModule.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"

#include <QLabel>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class OMRouterPageA : public QNBaseViewController
{
    Q_OBJECT
public:
    using QNBaseViewController::QNBaseViewController;
    QList<QVariantMap> received;
    int queries = 0;
    Q_INVOKABLE void operationCallback(const QVariantMap &params) { received << params; }
    Q_INVOKABLE void manualQueryStatus() { ++queries; }
    // Not in the router's table: must never run by name.
    Q_INVOKABLE void wipeEverything() { received << QVariantMap{{QStringLiteral("wiped"), true}}; }
};

class OMRouterPageB : public OMRouterPageA
{
    Q_OBJECT
public:
    using OMRouterPageA::OMRouterPageA;
};

// A plain page of another kind, held on the stack like any page.
class OMRouterPageC : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

class tst_ECOpenMemberRouterModule : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    // Stack: root, then one page per letter ("A", "B", "C"), the last one on top.
    QList<QPointer<QWidget>> build(const QString &letters)
    {
        QList<QPointer<QWidget>> pages;
        for (const QChar letter : letters) {
            QWidget *page = nullptr;
            if (letter == QLatin1Char('A'))
                page = new OMRouterPageA;
            else if (letter == QLatin1Char('B'))
                page = new OMRouterPageB;
            else
                page = new OMRouterPageC;
            page->setObjectName(QStringLiteral("page%1").arg(pages.size() + 1));
            pages << m_stage.push(page);
        }
        return pages;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init() { QVERIFY(m_stage.reset()); }

    // stack: pages above the root; wanted: class name; expected: 1-based index of the page
    // popped to among the pushed pages (0: nothing happens).
    void popToViewController_data()
    {
        QTest::addColumn<QString>("stack");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<int>("expected");
        QTest::newRow("one below the top") << "AC" << "OMRouterPageA" << 1;
        QTest::newRow("nearest of two") << "AACC" << "OMRouterPageA" << 2;
        QTest::newRow("subclass counts") << "BC" << "OMRouterPageA" << 1;
        QTest::newRow("base class is no subclass") << "AC" << "OMRouterPageB" << 0;
        QTest::newRow("top page is never taken") << "CA" << "OMRouterPageA" << 0;
        QTest::newRow("only the top above the root") << "A" << "OMRouterPageA" << 0;
        QTest::newRow("no such page") << "AC" << "ECOpenMembersController" << 0;
        QTest::newRow("no name") << "AC" << "" << 0;
        // The harness's blank root page: its class is no page above it.
        QTest::newRow("the root's class") << "CC" << "<root>" << 0;
    }
    void popToViewController()
    {
        QFETCH(QString, stack);
        QFETCH(QString, wanted);
        QFETCH(int, expected);
        const QList<QPointer<QWidget>> pages = build(stack);
        QNNavigationViewController *nav = m_stage.navigation();
        if (wanted == QLatin1String("<root>")) {
            wanted = QString::fromLatin1(nav->viewControllers().first()->metaObject()->className());
            QVERIFY(!pages.first()->inherits(wanted.toLatin1().constData()));
        }
        const int before = int(nav->viewControllers().size());
        const QVariantMap params{{QStringLiteral("type"), QStringLiteral("updateInfoFromOpenMember")}};
        ECOpenMemberRouterModule::popToViewController(wanted, pages.last(), false, params);
        QTRY_VERIFY(!nav->isTransitionRunning());
        if (expected == 0) {
            QCOMPARE(int(nav->viewControllers().size()), before);
            QCOMPARE(nav->topViewController(), pages.last().data());
            for (const QPointer<QWidget> &page : pages) {
                if (auto *a = qobject_cast<OMRouterPageA *>(page.data()))
                    QVERIFY(a->received.isEmpty());
            }
            return;
        }
        auto *target = qobject_cast<OMRouterPageA *>(pages.at(expected - 1).data());
        QVERIFY(target);
        QCOMPARE(nav->topViewController(), target);
        QCOMPARE(target->received.size(), 1);
        QCOMPARE(target->received.first(), params);
        // The other page of the same class below it heard nothing.
        for (int i = 0; i < expected - 1; ++i) {
            if (auto *a = qobject_cast<OMRouterPageA *>(pages.at(i).data()))
                QVERIFY(a->received.isEmpty());
        }
    }

    // Only the table's names run; a method outside it never does, whatever its name.
    void performSelector_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ran");
        QTest::addColumn<int>("callbacks");
        QTest::addColumn<int>("queries");
        QTest::newRow("operationCallback") << "operationCallback" << true << 1 << 0;
        QTest::newRow("no name means the callback") << "" << true << 1 << 0;
        QTest::newRow("selector spelling") << "operationCallback:" << true << 1 << 0;
        QTest::newRow("argument ignored") << "manualQueryStatus" << true << 0 << 1;
        QTest::newRow("in the table, not on the object") << "backToWorkBench" << false << 0 << 0;
        QTest::newRow("outside the table") << "wipeEverything" << false << 0 << 0;
        QTest::newRow("QObject's own slot") << "deleteLater" << false << 0 << 0;
        QTest::newRow("signature text") << "manualQueryStatus()" << false << 0 << 0;
    }
    void performSelector()
    {
        QFETCH(QString, name);
        QFETCH(bool, ran);
        QFETCH(int, callbacks);
        QFETCH(int, queries);
        QPointer<OMRouterPageA> page = new OMRouterPageA;
        const QVariantMap params{{QStringLiteral("type"), QStringLiteral("x")}};
        QCOMPARE(ECOpenMemberRouterModule::performSelector(name, page, params), ran);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(page);
        QCOMPARE(int(page->received.size()), callbacks);
        if (callbacks)
            QCOMPARE(page->received.first(), params);
        QCOMPARE(page->queries, queries);
        delete page.data();
    }

    void performSelectorWithoutObject()
    {
        QVERIFY(!ECOpenMemberRouterModule::performSelector(QStringLiteral("operationCallback"), nullptr, {}));
    }

    // The row: key left, value right as plain text; a link row shows the arrow and moves the
    // value 30 in from the right edge, any other row 15.
    void infoCell_data()
    {
        QTest::addColumn<bool>("link");
        QTest::addColumn<int>("inset");
        QTest::newRow("plain row") << false << 15;
        QTest::newRow("link row") << true << 30;
    }
    void infoCell()
    {
        QFETCH(bool, link);
        QFETCH(int, inset);
        auto *page = m_stage.push(new OMRouterPageC);
        auto *cell = new ECOpenMemberResultInfoCell;
        QCOMPARE(cell->reuseIdentifier(), QStringLiteral("ECOpenMemberResultInfoCell"));
        cell->setParent(page);
        cell->setGeometry(0, 0, 375, 40);
        auto row = std::make_shared<QNCommonCellModel>();
        row->setKey(QStringLiteral("会员"));
        row->value = QStringLiteral("<b>杨丽</b>");
        row->isFold = link;
        row->style = 1006;
        cell->setBaseModel(row);
        cell->show();
        QTRY_VERIFY(cell->isVisible());
        QCOMPARE(cell->leftTitleLabel()->text(), QStringLiteral("会员"));
        QCOMPARE(cell->rightContentLabel()->text(), QStringLiteral("<b>杨丽</b>"));
        QCOMPARE(cell->rightContentLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(cell->arrowIcon()->isVisible(), link);
        QCOMPARE(cell->leftTitleLabel()->geometry().left(), 15);
        QCOMPARE(cell->leftTitleLabel()->width(), 80);
        const int right = cell->contentView()->width() - cell->rightContentLabel()->geometry().right() - 1;
        QCOMPARE(right, inset);
        if (link) {
            QCOMPARE(cell->arrowIcon()->size(), QSize(15, 15));
            QCOMPARE(cell->contentView()->width() - cell->arrowIcon()->geometry().right() - 1, 15);
        }
        // Refilled with a plain row the arrow goes again.
        auto plain = std::make_shared<QNCommonCellModel>();
        plain->setKey(QStringLiteral("卡号"));
        cell->setBaseModel(plain);
        QVERIFY(!cell->arrowIcon()->isVisible());
        QCOMPARE(cell->rightContentInset(), 15);
    }
};

QN_TEST_MAIN(tst_ECOpenMemberRouterModule)
#include "tst_ECOpenMemberRouterModule.moc"
