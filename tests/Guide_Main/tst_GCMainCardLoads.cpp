// The workbench cards' loads against answers they cannot read: each is told, and no tile or
// customer panel is made of it.

#include "QNTestMain.h"
#include "GCMainMineTaskItem.h"
#include "GCMainHotGoodsView.h"
#include "GCMainMineCustomerView.h"
#include "GCMainViewController.h"
#include "GCPublicPageControl.h"
#include "Guide_MainModule.h"
#include "PZAnimationClock.h"
#include "PZNetworkDomainManager.h"
#include "QNBaseViewController.h"
#include "QNPageHarness.h"
#include "QNScreen.h"
#include "QNTestBadAnswers.h"
#include "GCMainMineTaskView.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {
const QString kGclHotApi = QStringLiteral("OSGuide.hotgoods.queryWorkbenchGoodsList");
const QString kGclCustomerApi = QStringLiteral("OSGuide.mycustomer.queryWorkBenchBehaviors");
const QString kGclTaskApi = QStringLiteral("OSGuide.task.getWorkbenchCyclicQuestList");

QJsonObject gclGoods(int i)
{
    return QJsonObject{{"productId", "8801"}, {"productInstanceId", "98801"}, {"goodsName", QStringLiteral("商品%1").arg(i)},
                       {"goodsId", QString::number(300100 + i)}, {"imgUrl", ""},
                       {"tag", QStringLiteral("近7天销量%1件").arg(10 * i)}, {"minSalePrice", 10},
                       {"maxSalePrice", 12.5}, {"saleChannelType", 1}};
}

QJsonObject gclCustomer(int i)
{
    return QJsonObject{{"nickName", QStringLiteral("客户%1").arg(i)},
                       {"wid", QString::number(700200 + i)},
                       {"behaviorList", QJsonArray{QJsonObject{{"iconUrl", ""}, {"pageName", QStringLiteral("商品详情")},
                                                               {"content", QStringLiteral("浏览了衬衫")}, {"style", false},
                                                               {"len", 0}}}}};
}
} // namespace

class tst_GCMainCardLoads : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    QPointer<QNBaseViewController> m_page;
    GCMainViewController m_host;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    // Asks the host for a card, as the workbench does, and puts it on screen.
    template<class Card>
    Card *showCard(bool (GCMainViewController::*make)(GCMainViewController::CardBlock))
    {
        QPointer<QWidget> card;
        double height = -1;
        if (!(m_host.*make)([&](QWidget *view, double h) {
                card = view;
                height = h;
            }))
            return nullptr;
        if (!QNTestRunner::waitFor([&] { return height >= 0; }))
            return nullptr;
        m_page = m_harness.push(new QNBaseViewController);
        card->setParent(m_page);
        card->setGeometry(0, 0, int(QNScreen::mainScreenWidth()), int(height));
        card->show();
        if (!QNTestInput::settle(card))
            return nullptr;
        return qobject_cast<Card *>(card.data());
    }

    // Empty message: shown as it is.
    static void addKinds(const QString &pageMessage, bool markupShown, bool hugeShown = false)
    {
        QNTestBadAnswers::Telling telling;
        telling.markupShown = markupShown;
        if (hugeShown)
            telling.huge.clear();
        QNTestBadAnswers::addRows(pageMessage, telling);
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_harness.start(m_dir));
        Guide_MainModule::registerModule();
        PZNetworkDomainManager::sharedManager().setNetworkBusiness(
            QStringLiteral("lumexor"), {PZNetworkDomainModel::modelTitle(QStringLiteral("dev"), gateway()->baseUrl())});
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        QVERIFY(m_harness.reset());
        QJsonArray goods;
        for (int i = 1; i <= 5; ++i)
            goods.append(gclGoods(i));
        gateway()->setFixture(kGclHotApi, QJsonObject{{"errcode", 0}, {"errmsg", ""}, {"data", goods}});
        gateway()->setFixture(kGclCustomerApi, QJsonObject{{"errcode", 0}, {"errmsg", ""},
                                                           {"data", QJsonObject{{"customerList", QJsonArray{gclCustomer(1), gclCustomer(2)}}}}});
        QNTestToast::clearAll();
    }
    void cleanup()
    {
        gateway()->clearBehaviours();
        gateway()->clearFixtures();
        QNTestToast::clearAll();
    }

    // The goods' names and rankings are plain texts: markup around them is no goods. Kept to
    // their first key ("goodsId"), the goods are goods without name or ranking: tiles with empty
    // texts, shown.
    void hotGoodsLoadIsTold_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        for (int k = 0; k < kinds.size(); ++k) {
            const bool shown = kinds.at(k).fault == SandboxGateway::DataFault::FirstKeyOnly;
            QTest::newRow(kinds.at(k).name)
                << k << (shown ? QString() : QNTestBadAnswers::toldFor(kinds.at(k).fault, QStringLiteral("热销商品数据有误，请稍后重试")));
        }
    }
    void hotGoodsLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        gateway()->setBehaviour(kGclHotApi, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        auto *card = showCard<GCMainHotGoodsView>(&GCMainViewController::creatHotGoodSViewWithFinishedBlock);
        QVERIFY(card);
        if (message.isEmpty()) {
            QCOMPARE(card->goosList().size(), 5);
            QCOMPARE(card->goosList().at(0).goodsName, QString());
            QVERIFY(!QNTestToast::shown());
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QVERIFY(card->goosList().isEmpty());
    }

    // Goods that leave out what a tile maps with a default are tiled: no name (an empty one),
    // no ranking, prices of no number (no part of a tile).
    void sparseGoods_data()
    {
        QTest::addColumn<QJsonObject>("goods");
        QTest::newRow("no name") << QJsonObject{{"goodsId", "300101"}, {"tag", "近7天销量10件"}};
        QTest::newRow("no ranking, prices as words")
            << QJsonObject{{"goodsId", "300101"}, {"goodsName", ""}, {"minSalePrice", "面议"}, {"maxSalePrice", "面议"}};
    }
    void sparseGoods()
    {
        QFETCH(QJsonObject, goods);
        gateway()->setFixture(kGclHotApi, QJsonObject{{"errcode", 0}, {"errmsg", ""}, {"data", QJsonArray{goods, gclGoods(2)}}});
        auto *card = showCard<GCMainHotGoodsView>(&GCMainViewController::creatHotGoodSViewWithFinishedBlock);
        QVERIFY(card);
        QVERIFY(!QNTestToast::shown());
        QCOMPARE(card->goosList().size(), 2);
        QCOMPARE(card->goosList().at(0).goodsName, QString());
        QCOMPARE(card->goosList().at(1).goodsName, QStringLiteral("商品2"));
    }

    // A customer's behaviour texts are shown as written, markup and all. 100,000 customers fit
    // the answer limit: they are all the card's, but it makes only the panels and dots in view.
    // A good answer with a customer without a name or behaviours is no such answer.
    // Kept to their first key ("behaviorList"), the customers are customers without name or id:
    // panels with an empty name, shown.
    void customersLoadIsTold_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QNTestBadAnswers::Telling telling;
        telling.markupShown = true;
        telling.huge.clear();
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        for (int k = 0; k < kinds.size(); ++k) {
            const bool shown = kinds.at(k).fault == SandboxGateway::DataFault::FirstKeyOnly;
            QTest::newRow(kinds.at(k).name)
                << k
                << (shown ? QString()
                          : QNTestBadAnswers::toldFor(kinds.at(k).fault, QStringLiteral("客户动态数据有误，请稍后重试"),
                                                      telling));
        }
        QTest::newRow("good, a customer without name or behaviours") << -1 << QString();
    }
    void customersLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        if (kind < 0) {
            gateway()->setFixture(kGclCustomerApi,
                                  QJsonObject{{"errcode", 0},
                                              {"data", QJsonObject{{"customerList", QJsonArray{QJsonObject{{"wid", "700201"}}, gclCustomer(2)}}}}});
            auto *card = showCard<GCMainMineCustomerView>(&GCMainViewController::creatMineCustomerViewWithFinishedBlock);
            QVERIFY(card);
            QCOMPARE(card->customerInfoList().size(), 2);
            QVERIFY(!QNTestToast::shown());
            return;
        }
        const bool huge = QNTestBadAnswers::kinds().at(kind).fault == SandboxGateway::DataFault::HugeRows;
        gateway()->setBehaviour(kGclCustomerApi, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        auto *card = showCard<GCMainMineCustomerView>(&GCMainViewController::creatMineCustomerViewWithFinishedBlock);
        QVERIFY(card);
        if (huge) {
            GCMainMineCustomerCardView *strip = card->myCustomerView();
            QCOMPARE(card->customerInfoList().size(), 100000);
            QCOMPARE(strip->pageControl()->numberOfPages(), 100000);
            // The panel shown, the edge of the next one, and one more ready for the drag.
            QCOMPARE(strip->panels().size(), 3);
            QCOMPARE(strip->panels().at(0)->customerNameLabel()->text(), QStringLiteral("客户1"));
            const int dots = int(strip->pageControl()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size());
            // Dots 3 points high, 9 wide and 7 apart: those starting within the screen.
            const int seen = int(QNScreen::mainScreenWidth()) / 16 + 1;
            QVERIFY2(dots > 0 && dots <= seen, qPrintable(QString::number(dots)));
            // Paging on makes the next panel as it comes into view.
            QN_SWIPE(strip->panels().at(0)->customerNameLabel(), QPoint(-120, 0));
            QTRY_COMPARE(strip->currentPage(), 1);
            QCOMPARE(strip->panels().size(), 4);
            QCOMPARE(strip->pageControl()->currentPage(), 1);
            return;
        }
        if (message.isEmpty()) {
            QCOMPARE(card->customerInfoList().size(), 2);
            QVERIFY(!QNTestToast::shown());
            if (QNTestBadAnswers::kinds().at(kind).fault == SandboxGateway::DataFault::FirstKeyOnly) {
                QCOMPARE(card->customerInfoList().at(0).wid, QString());
                QCOMPARE(card->myCustomerView()->panels().at(0)->customerNameLabel()->text(), QString());
            } else {
                QCOMPARE(card->customerInfoList().at(0).nickName, QStringLiteral("<b>客户1</b>"));
            }
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QVERIFY(card->customerInfoList().isEmpty());
    }

    // Good answers that leave out what the card maps with a default: a customer without a name
    // shows its id, one without behaviours a panel without rows, a behaviour without its text an
    // empty row; no list is the empty card "暂无客户动态，快去联系客户"; a customer without its id
    // shows its name (an empty one when it has none) and opens no detail page.
    void sparseCustomers_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("message");
        QTest::newRow("a customer without name or behaviours")
            << QJsonObject{{"customerList", QJsonArray{QJsonObject{{"wid", "700201"}}, gclCustomer(2)}}}
            << QStringList{"700201", "客户2"} << QString();
        QTest::newRow("a behaviour without its text")
            << QJsonObject{{"customerList", QJsonArray{QJsonObject{{"wid", "700201"}, {"nickName", "客户1"},
                                                                   {"behaviorList", QJsonArray{QJsonObject{{"pageName", "商品详情"}}}}}}}}
            << QStringList{"客户1"} << QString();
        QTest::newRow("no list") << QJsonObject{} << QStringList{} << QString();
        QTest::newRow("a customer without its id")
            << QJsonObject{{"customerList", QJsonArray{QJsonObject{{"nickName", "客户1"}}, QJsonObject{}}}}
            << QStringList{"客户1", ""} << QString();
    }
    void sparseCustomers()
    {
        QFETCH(QJsonObject, data);
        QFETCH(QStringList, names);
        QFETCH(QString, message);
        gateway()->setFixture(kGclCustomerApi, QJsonObject{{"errcode", 0}, {"errmsg", ""}, {"data", data}});
        auto *card = showCard<GCMainMineCustomerView>(&GCMainViewController::creatMineCustomerViewWithFinishedBlock);
        QVERIFY(card);
        if (!message.isEmpty()) {
            QVERIFY(QNTestToast::consume(message));
            QVERIFY(card->customerInfoList().isEmpty());
            return;
        }
        QCOMPARE(card->customerInfoList().size(), names.size());
        QVERIFY(!QNTestToast::shown());
        if (names.isEmpty()) {
            QVERIFY(card->freeView()->isVisible());
            return;
        }
        QStringList shown;
        for (GCMainMineCustomerItemView *panel : card->myCustomerView()->panels())
            shown << panel->customerNameLabel()->text();
        QCOMPARE(shown.mid(0, names.size()), names);
    }

    // The task tiles open their task by id and count down to its end: an answer without them,
    // or of other kinds, is told and tiles nothing. A good answer with a task without its badge or
    // completion is tiled.
    void tasksLoadIsTold_data()
    {
        addKinds(QStringLiteral("任务数据有误，请稍后重试"), true, true);
        QTest::newRow("good, a task without its badge and completion") << -1 << QString();
    }
    void tasksLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        const QJsonObject task{{"cyclicQuestId", 51}, {"title", "回访老客户"}, {"endTime", 4102444800LL}, {"questType", 1},
                               {"completionPercent", "20%"}, {"customerType", 1}, {"customerDesc", "老客户"}};
        gateway()->setFixture(kGclTaskApi, QJsonObject{{"errcode", 0}, {"errmsg", ""},
                                                       {"data", QJsonObject{{"cyclicQuestList", QJsonArray{task}}}}});
        if (kind < 0)
            gateway()->setFixture(kGclTaskApi,
                                  QJsonObject{{"errcode", 0},
                                              {"data", QJsonObject{{"cyclicQuestList", QJsonArray{QJsonObject{{"cyclicQuestId", 52}, {"title", "发券"}, {"endTime", 4102444800LL}}}}}}});
        else
            gateway()->setBehaviour(kGclTaskApi, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        auto *card = showCard<GCMainMineTaskView>(&GCMainViewController::creatMineTaskViewWithFinishedBlock);
        QVERIFY(card);
        if (message.isEmpty()) {
            QVERIFY(!card->cyclicQuestList().isEmpty());
            QVERIFY(!QNTestToast::shown());
            // However many tasks come, the strip tiles the first 50 at most; "更多" opens them all.
            const qsizetype tiles = card->findChildren<GCMainMineTaskItem *>().size();
            QCOMPARE(tiles, std::min<qsizetype>(card->cyclicQuestList().size(), 50));
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QVERIFY(card->cyclicQuestList().isEmpty());
    }
};

QN_TEST_MAIN(tst_GCMainCardLoads)
#include "tst_GCMainCardLoads.moc"
