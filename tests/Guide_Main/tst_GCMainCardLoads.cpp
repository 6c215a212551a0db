// The workbench cards' loads against answers they cannot read: each is told, and no tile or
// customer panel is made of it.

#include "QNTestMain.h"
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
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kGclHotApi = QStringLiteral("OSGuide.hotgoods.queryWorkbenchGoodsList");
const QString kGclCustomerApi = QStringLiteral("OSGuide.mycustomer.queryWorkBenchBehaviors");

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

    // The goods' names and rankings are plain texts: markup around them is no goods.
    void hotGoodsLoadIsTold_data() { addKinds(QStringLiteral("热销商品数据有误，请稍后重试"), false); }
    void hotGoodsLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        gateway()->setBehaviour(kGclHotApi, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        auto *card = showCard<GCMainHotGoodsView>(&GCMainViewController::creatHotGoodSViewWithFinishedBlock);
        QVERIFY(card);
        QVERIFY(QNTestToast::consume(message));
        QVERIFY(card->goosList().isEmpty());
    }

    // A customer's behaviour texts are shown as written, markup and all. 100,000 customers fit
    // the answer limit: they are all the card's, but it makes only the panels and dots in view.
    void customersLoadIsTold_data() { addKinds(QStringLiteral("客户动态数据有误，请稍后重试"), true, true); }
    void customersLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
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
            QCOMPARE(card->customerInfoList().at(0).nickName, QStringLiteral("<b>客户1</b>"));
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QVERIFY(card->customerInfoList().isEmpty());
    }
};

QN_TEST_MAIN(tst_GCMainCardLoads)
#include "tst_GCMainCardLoads.moc"
