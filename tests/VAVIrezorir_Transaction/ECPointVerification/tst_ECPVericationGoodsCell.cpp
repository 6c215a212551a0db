// The shared self-pickup pieces: the goods line read from the server's JSON, the goods row in
// its two modes on a visible page (texts, colours, the right view and its tap, the separators),
// and the order header's texts and tap.

#include "QNTestMain.h"
#include "ECCurrencySetting.h"
#include "ECStoreContext.h"
#include "ECPVericationGoodModel.h"
#include "ECPVericationGoodsCell.h"
#include "ECPVerificationListHeader.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNModelMapper.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "QNPageHarness.h"
#include "SandboxGateway.h"
#include "UIImageView_QNExtension.h"
#include "QNTestInput.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
QColor textColour(const QLabel *label) { return label->palette().color(QPalette::WindowText); }

// Hears the right view's taps the way a page does.
class PVGoodsListener : public QObject
{
    Q_OBJECT
public:
    struct Heard
    {
        ECPVericationGoodsCell *cell = nullptr;
        ECPVericationGoodModelPtr goods;
        QNIndexPath indexPath;
    };
    QList<Heard> heard;

    Q_INVOKABLE void clickRight(ECPVericationGoodsCell *cell, const ECPVericationGoodModelPtr &goodsModel,
                                const QNIndexPath &indexPath)
    {
        heard.append({cell, goodsModel, indexPath});
    }
};

// A delegate that does not answer the optional method.
class PVSilentDelegate : public QObject
{
    Q_OBJECT
};

// Goods rows stacked under an order header, as the verification and list pages show them.
class PVGoodsPage : public QNBaseViewController
{
public:
    ECPVerificationListHeader *header = nullptr;
    QList<ECPVericationGoodsCell *> cells;

    PVGoodsPage(int rows, bool listMode)
    {
        header = new ECPVerificationListHeader(this);
        for (int i = 0; i < rows; ++i) {
            auto *cell = ECPVericationGoodsCell::cellFromTableView<ECPVericationGoodsCell>(nullptr);
            cell->setParent(this);
            cell->isPVericationList = listMode;
            // As the verification pages do: the rows show the currency of the store handed on.
            cell->currencySign = ECStoreContext::current().currencySign;
            cells.append(cell);
        }
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QNBaseViewController::resizeEvent(event);
        header->setGeometry(0, 20, width(), ECPVerificationListHeader::kHeight);
        for (int i = 0; i < cells.size(); ++i)
            cells[i]->setGeometry(0, 20 + ECPVerificationListHeader::kHeight + 100 * i, width(), 100);
    }
};

ECPVericationGoodModelPtr goodsLine(const QJsonObject &json)
{
    return std::make_shared<ECPVericationGoodModel>(QNModelMapper::map<ECPVericationGoodModel>(json));
}
} // namespace

class tst_ECPVericationGoodsCell : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        QVERIFY(m_harness.reset());
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("￥"));
    }

    // ---- The goods line

    void goodsLineFromJson()
    {
        const ECPVericationGoodModel line = QNModelMapper::map<ECPVericationGoodModel>(QJsonObject{
            {"goodsId", "G1"}, {"goodsCode", "GC1"}, {"skuId", "S1"}, {"skuCode", "SC1"},
            {"goodsTitle", "保温杯"}, {"imageUrl", "https://img.example.com/a.png"}, {"skuName", "蓝色 500ml"},
            {"skuNum", 3}, {"rightsStatus", "1"}, {"rightsStatusName", "售后中"}, {"skuAmount", "37.5"},
            {"paymentAmount", 30.05}, {"price", 12.5}, {"rightsOrderId", "R9"}, {"id", 12345},
            {"hadDeliveryItemNum", "2"}, {"unDeliveryItemNum", 1}});
        QCOMPARE(line.goodsId, QStringLiteral("G1"));
        QCOMPARE(line.goodsCode, QStringLiteral("GC1"));
        QCOMPARE(line.skuId, QStringLiteral("S1"));
        QCOMPARE(line.skuCode, QStringLiteral("SC1"));
        QCOMPARE(line.goodsTitle, QStringLiteral("保温杯"));
        QCOMPARE(line.imageUrl, QStringLiteral("https://img.example.com/a.png"));
        QCOMPARE(line.skuName, QStringLiteral("蓝色 500ml"));
        QCOMPARE(line.skuNum, QStringLiteral("3"));
        QCOMPARE(line.rightsStatus, 1);
        QCOMPARE(line.rightsStatusName, QStringLiteral("售后中"));
        QCOMPARE(line.skuAmount, 37.5);
        QCOMPARE(line.paymentAmount, 30.05);
        QCOMPARE(line.price, 12.5);
        QCOMPARE(line.rightsOrderId, QStringLiteral("R9"));
        QCOMPARE(line.ID, QStringLiteral("12345")); // from "id"
        QCOMPARE(line.hadDeliveryItemNum, 2);
        QCOMPARE(line.unDeliveryItemNum, 1);

        const auto fromText = QNModelMapper::map<ECPVericationGoodModel>(QJsonObject{{"id", "L-77"}, {"ID", "wrong"}});
        QCOMPARE(fromText.ID, QStringLiteral("L-77"));
    }

    void goodsLineBadInput()
    {
        const auto line = QNModelMapper::map<ECPVericationGoodModel>(QJsonObject{
            {"goodsTitle", QJsonArray{1}}, {"price", "abc"}, {"rightsStatus", QJsonObject{}}, {"skuNum", QJsonValue()}});
        QCOMPARE(line.goodsTitle, QString());
        QCOMPARE(line.price, 0.0);
        QCOMPARE(line.rightsStatus, 0);
        QCOMPARE(line.skuNum, QString());
    }

    // ---- The goods row

    void goodsRow_data()
    {
        QTest::addColumn<bool>("listMode");
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("money");
        QTest::addColumn<QString>("moneyColourId");
        QTest::addColumn<bool>("rightShown");
        QTest::addColumn<QString>("count");

        const QJsonObject base{{"goodsTitle", "保温杯"}, {"skuName", "蓝色 500ml"}, {"skuNum", "3"}};
        auto with = [&](QJsonObject extra) {
            QJsonObject json = base;
            for (auto it = extra.begin(); it != extra.end(); ++it)
                json.insert(it.key(), it.value());
            return json;
        };
        QTest::newRow("verification, one decimal") << false << with({{"price", 12.5}}) << "￥12.50" << "kMain_four"
                                                   << false << "x3";
        QTest::newRow("verification, whole price") << false << with({{"price", 8}}) << "￥8.00" << "kMain_four"
                                                   << false << "x3";
        QTest::newRow("verification, after-sale") << false
                                                  << with({{"price", 0.125}, {"rightsStatus", 1},
                                                           {"rightsStatusName", "售后中"}})
                                                  << "￥0.12" << "kMain_four" << true << "x3";
        QTest::newRow("verification, server's own state") << false << with({{"price", 1.2}, {"rightsStatus", 7}})
                                                          << "￥1.20" << "kMain_four" << true << "x3";
        QTest::newRow("list, state text") << true << with({{"price", 12.5}, {"rightsStatus", 1},
                                                            {"rightsStatusName", "售后中"}})
                                          << "售后中" << "kAssist_one" << false << "x3";
        QTest::newRow("list, no state text") << true << with({{"price", 12.5}, {"rightsStatusName", QJsonValue()}})
                                             << "" << "kAssist_one" << false << "x3";
        QTest::newRow("list, state text \"null\"") << true << with({{"rightsStatusName", "null"}}) << ""
                                                   << "kAssist_one" << false << "x3";
    }
    void goodsRow()
    {
        QFETCH(bool, listMode);
        QFETCH(QJsonObject, json);
        QFETCH(QString, money);
        QFETCH(QString, moneyColourId);
        QFETCH(bool, rightShown);
        QFETCH(QString, count);

        PVGoodsPage *page = m_harness.push(new PVGoodsPage(1, listMode));
        ECPVericationGoodsCell *cell = page->cells.first();
        QCOMPARE(cell->reuseIdentifier(), QStringLiteral("ECPVericationGoodsCell"));
        const ECPVericationGoodModelPtr goods = goodsLine(json);
        cell->setBaseModel(goods);

        QTRY_VERIFY(cell->cellMoneyLabel()->isVisible());
        QCOMPARE(cell->cellMoneyLabel()->text(), money);
        QCOMPARE(textColour(cell->cellMoneyLabel()), PZThemeManager::tm_colorWithID(moneyColourId));
        QCOMPARE(cell->rightView()->isVisible(), rightShown);
        QCOMPARE(cell->showRight(), rightShown);
        QCOMPARE(cell->cellTitlelabel()->text(), QStringLiteral("保温杯"));
        QCOMPARE(cell->cellSubLabel()->text(), QStringLiteral("蓝色 500ml"));
        QCOMPARE(cell->cellCountLabel()->text(), count);
        QCOMPARE(cell->cellStateDesLabel()->text(), goods->rightsStatusName);
        QVERIFY(cell->cellImageView()->isVisible());
    }

    // The placeholder until the line's picture, which comes as the 100 x 100 thumbnail at quality 70.
    void goodsRowPicture()
    {
        PVGoodsPage *page = m_harness.push(new PVGoodsPage(1, false));
        ECPVericationGoodsCell *cell = page->cells.first();
        const QImage placeholder = QNImageAsset::imageNamed(QStringLiteral("qn_public_image_placehoder"));
        QCOMPARE(cell->cellImageView()->image(), placeholder);
        const QString picture = m_harness.gateway()->baseUrl() + QStringLiteral("/download/img_sample.jpg");
        cell->setBaseModel(goodsLine({{"imageUrl", picture}}));
        QCOMPARE(UIImageView_QNExtension::currentURLString(cell->cellImageView()),
                 picture + QStringLiteral("?imageMogr2/thumbnail/100x100/quality/70"));
        QTRY_VERIFY_WITH_TIMEOUT(cell->cellImageView()->image() != placeholder
                                     && !cell->cellImageView()->image().isNull(),
                                 QNTestRunner::kPatienceMs);
    }

    void goodsRowCurrencySign()
    {
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("HK$"));
        PVGoodsPage *page = m_harness.push(new PVGoodsPage(1, false));
        page->cells.first()->setBaseModel(goodsLine({{"price", "99.9"}}));
        QTRY_COMPARE(page->cells.first()->cellMoneyLabel()->text(), QStringLiteral("HK$99.90"));
    }

    // A cell reused from verification mode in list mode hides what it showed before.
    void goodsRowRefilled()
    {
        PVGoodsPage *page = m_harness.push(new PVGoodsPage(1, false));
        ECPVericationGoodsCell *cell = page->cells.first();
        cell->setBaseModel(goodsLine({{"price", 3}, {"rightsStatus", 1}}));
        QTRY_VERIFY(cell->rightView()->isVisible());
        cell->isPVericationList = true;
        cell->setBaseModel(goodsLine({{"price", 3}, {"rightsStatus", 1}}));
        QVERIFY(!cell->rightView()->isVisible());
        QCOMPARE(cell->cellMoneyLabel()->text(), QString());
        QCOMPARE(textColour(cell->cellMoneyLabel()), PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_one")));
    }

    void rowSeparators_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<bool>>("shown");
        QTest::newRow("three rows") << 3 << QList<bool>{true, true, false};
        QTest::newRow("one row") << 1 << QList<bool>{false};
    }
    void rowSeparators()
    {
        QFETCH(int, rows);
        QFETCH(QList<bool>, shown);
        PVGoodsPage *page = m_harness.push(new PVGoodsPage(rows, false));
        for (int i = 0; i < rows; ++i) {
            page->cells[i]->setBaseModel(goodsLine({{"skuNum", "1"}}));
            page->cells[i]->indexPath(QNIndexPath::indexPathForRow(i, 2), rows);
        }
        QTRY_VERIFY(page->cells.last()->isVisible());
        for (int i = 0; i < rows; ++i) {
            QCOMPARE(page->cells[i]->cellRowSepView()->isVisible(), shown[i]);
            QCOMPARE(page->cells[i]->showRowSep(), shown[i]);
            QCOMPARE(page->cells[i]->indexPath(), QNIndexPath::indexPathForRow(i, 2));
        }
    }

    // No row count leaves the separator as it was.
    void rowSeparatorWithoutCount()
    {
        PVGoodsPage *page = m_harness.push(new PVGoodsPage(1, false));
        ECPVericationGoodsCell *cell = page->cells.first();
        cell->setShowRowSep(true);
        cell->indexPath(QNIndexPath::indexPathForRow(4, 1), 0);
        QTRY_VERIFY(cell->cellRowSepView()->isVisible());
        QCOMPARE(cell->indexPath(), QNIndexPath::indexPathForRow(4, 1));
    }

    void rightViewTapReachesDelegate()
    {
        PVGoodsPage *page = m_harness.push(new PVGoodsPage(2, false));
        PVGoodsListener listener;
        for (int i = 0; i < 2; ++i) {
            page->cells[i]->setDelegate(&listener);
            page->cells[i]->setBaseModel(goodsLine({{"id", QStringLiteral("L%1").arg(i)}, {"rightsStatus", 1}}));
            page->cells[i]->indexPath(QNIndexPath::indexPathForRow(i, 5), 2);
        }
        QN_TAP(page->cells[1]->rightView());
        QTRY_COMPARE(listener.heard.size(), 1);
        QCOMPARE(listener.heard[0].cell, page->cells[1]);
        QCOMPARE(listener.heard[0].goods->ID, QStringLiteral("L1"));
        QCOMPARE(listener.heard[0].indexPath, QNIndexPath::indexPathForRow(1, 5));
    }

    void rightViewTapWithoutAnswer()
    {
        PVGoodsPage *page = m_harness.push(new PVGoodsPage(1, false));
        ECPVericationGoodsCell *cell = page->cells.first();
        cell->setBaseModel(goodsLine({{"rightsStatus", 1}}));
        PVSilentDelegate silent;
        cell->setDelegate(&silent);
        QN_TAP(cell->rightView()); // nothing to answer it: nothing happens
        {
            auto gone = std::make_unique<PVGoodsListener>();
            cell->setDelegate(gone.get());
        }
        QVERIFY(cell->delegate() == nullptr); // held weakly
        QN_TAP(cell->rightView());
        QVERIFY(cell->rightView()->isVisible());
    }

    // ---- The order header

    void headerTexts()
    {
        PVGoodsPage *page = m_harness.push(new PVGoodsPage(0, false));
        page->header->setTime(QStringLiteral("2026.12.18 10:00:00"));
        page->header->setStateDes(QStringLiteral("待核销"));
        QTRY_VERIFY(page->header->timeLabel()->isVisible());
        QCOMPARE(page->header->timeLabel()->text(), QStringLiteral("2026.12.18 10:00:00"));
        QCOMPARE(page->header->stateLabel()->text(), QStringLiteral("待核销"));
        QCOMPARE(page->header->time(), QStringLiteral("2026.12.18 10:00:00"));
        QCOMPARE(page->header->height(), 60);
    }

    // The verification page puts a 16-digit order number where the list puts a time: it shows
    // whole beside the state.
    void headerShowsALongOrderNumberWhole()
    {
        PVGoodsPage *page = m_harness.push(new PVGoodsPage(0, false));
        page->header->setTime(QStringLiteral("订单编号:2026122000000401"));
        page->header->setStateDes(QStringLiteral("待核销"));
        QTRY_VERIFY(page->header->timeLabel()->isVisible());
        const QLabel *time = page->header->timeLabel();
        const QLabel *state = page->header->stateLabel();
        QVERIFY(time->width() >= time->sizeHint().width());
        QVERIFY(state->width() >= state->sizeHint().width());
        QVERIFY(time->geometry().right() < state->geometry().left());
    }

    void headerTap()
    {
        PVGoodsPage *page = m_harness.push(new PVGoodsPage(0, false));
        QList<qint64> sections;
        page->header->setSection(4);
        page->header->setTapCallback([&](qint64 section) { sections.append(section); });
        // On the state text: the labels pass the tap to the header.
        QN_TAP(page->header, page->header->stateLabel()->geometry().center());
        QTRY_COMPARE(sections, QList<qint64>{4});
        page->header->setSection(7);
        QN_TAP(page->header);
        QTRY_COMPARE(sections, (QList<qint64>{4, 7}));
    }

    void headerWithoutCallbackIgnoresTaps()
    {
        PVGoodsPage *page = m_harness.push(new PVGoodsPage(0, false));
        page->header->setSection(2);
        QN_TAP(page->header);
        QVERIFY(page->header->isVisible());
    }
};

QN_TEST_MAIN(tst_ECPVericationGoodsCell)
#include "tst_ECPVericationGoodsCell.moc"
