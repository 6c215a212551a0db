// The prescription detail as a merchant uses it, against the sandbox gateway's forms: the
// server's rows in their sections and cells, the goods block and the disease pictures, the
// bottom bar by the operations a form offers (none when opened from an order), the photo
// browser of a picture, the order operation that opens the detail read-only (or says the form's
// number is missing), and a patient's pictures kept out of the disk cache and the logs.

#include "ECTestOrders.h"
#include "ECTestPrescriptions.h"
#include "ECTestStore.h"
#include "PZImageView.h"
#include "QNTestMain.h"
#include "QNTestRequests.h"
#include "QNTestTable.h"
#include "SandboxPrescriptions.h"
#include "ECOrderListController.h"
#include "ECOrderDetailViewImageCell.h"
#include "ECPrescriptionDetailController.h"
#include "ECPrescriptionImageLoader.h"
#include "ECPrescriptionsGoodsDetailCell.h"
#include "ECPrescriptionsImagesCell.h"
#include "ECTSPhotoBrowser.h"
#include "PZNetworkLog.h"
#include "QNTestNetworkLog.h"
#include "PZToastPresenter.h"
#include "QNButton.h"
#include "QNGeneralButtonsView.h"
#include "QNImageLoader.h"
#include "QNJumpVCViewModel.h"
#include "QNLog.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestLines.h"
#include "UIImageView_QNExtension.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kRXDDetailApi = QStringLiteral("VAVIrezorir.order.queryMedicalFormDetail");
const QString kRXDOrderListRoute = QStringLiteral("/zodud/ec/order/queryOrderList");
const QString kRXDRights = QStringLiteral("zoDud#work.order#all;zoDud#work.prescription#all;zoDud#work.prescription#verify");
// A form of store 7001 awaiting review: two goods lines, its prescription and one disease picture.
const QString kRXDForm = QStringLiteral("RX70010001");
constexpr int kRXDWaitMs = QNTestRunner::kPatienceMs;

// Whether a label the user can see under `root` shows `text`.
bool rxdShows(QWidget *root, const QString &text)
{
    for (QLabel *label : root->findChildren<QLabel *>())
        if (label->isVisible() && label->text().contains(text))
            return true;
    return false;
}

QJsonObject rxdRow(qint64 style, const QString &key, const QString &value, double upSpacing = 0)
{
    return {{"style", style}, {"key", key}, {"value", value}, {"upSpacing", upSpacing}, {"showUnderLine", false}};
}

QJsonObject rxdOp(const QString &name)
{
    return {{"operationType", 3801}, {"name", name}, {"permissionCode", ""}};
}

// A detail answer of form RX9 with these rows, medication rows, operations and pictures.
QJsonObject rxdAnswer(const QJsonArray &rows, const QJsonArray &medication, const QJsonArray &ops,
                      const QJsonArray &pictures = {})
{
    const QJsonObject form{{"id", "RX9"},
                           {"medicalStatus", 2},
                           {"medicalStatusName", "待审核"},
                           {"operationList", ops},
                           {"medicalGoodsInfos", QJsonArray{QJsonObject{{"goodsTitle", "布洛芬缓释胶囊"}, {"skuNum", 2}, {"unit", "0.3g*20粒"}}}},
                           {"prescriptionInfo", QJsonObject{{"prescriptionImgUrl", ""}}},
                           {"diseaseDesc", QJsonObject{{"diseaseImgs", pictures}}}};
    return {{"errcode", "0"},
            {"errmsg", "success"},
            {"data", QJsonObject{{"keyvalueData", QJsonObject{{"keyValues", rows}, {"medicationKeyValue", medication}}},
                                 {"data", form}}}};
}
} // namespace

class tst_ECPrescriptionDetail : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    QString picture(const QString &name) const { return m_gateway->baseUrl() + QStringLiteral("/download/") + name; }

    // Pushed by class name as the list pushes it, and loaded.
    ECPrescriptionDetailController *open(const QVariantMap &params)
    {
        QWidget *top = m_stage.navigation()->topViewController();
        auto *page = qobject_cast<ECPrescriptionDetailController *>(
            QNJumpVCViewModel::viewController(top, QStringLiteral("ECPrescriptionDetailController"), false, params));
        if (!page)
            return nullptr;
        if (!QNTestRunner::waitFor([page] { return page->tableView()->numberOfSections() > 0 && !page->isLoadingShown(); }))
            return nullptr;
        return page;
    }

    ECPrescriptionDetailController *openFromList(const QString &id)
    {
        return open({{QStringLiteral("filterType"), 2},
                     {QStringLiteral("indexPath"), QVariant::fromValue(QNIndexPath::indexPathForRow(0, 0))},
                     {QStringLiteral("ID"), id}});
    }

    // The first row of `style` in the detail's sections.
    static QNIndexPath rowOfStyle(ECPrescriptionDetailController *page, qint64 style)
    {
        const QList<QNCommonCellSection> &sections = page->viewModel()->diskeyValues;
        for (int s = 0; s < sections.size(); ++s)
            for (int r = 0; r < sections.at(s).size(); ++r)
                if (sections.at(s).at(r)->style == style)
                    return {s, r};
        return {-1, -1};
    }

    // The cell of that row once wheel turns have brought it wholly into view.
    static QNTableViewCell *reveal(QNTableView *table, const QNIndexPath &path)
    {
        for (int turn = 0; turn < 40; ++turn) {
            QNTableViewCell *cell = table->cellForRowAtIndexPath(path);
            if (cell && cell->isVisible()) {
                const QRect shown(cell->mapTo(table->viewport(), QPoint(0, 0)), cell->size());
                if (table->viewport()->rect().contains(shown))
                    return cell;
                if (!QNTestInput::scroll(table->viewport(), QPoint(0, shown.top() < 0 ? 120 : -120)))
                    return nullptr;
            } else if (!QNTestInput::scroll(table->viewport(), QPoint(0, -120))) {
                return nullptr;
            }
            QCoreApplication::processEvents();
        }
        return nullptr;
    }

    static bool barVisible(ECPrescriptionDetailController *page)
    {
        return page->buttonsView() && page->buttonsView()->isVisible() && page->bottomBGView()->isVisible()
               && page->bottomBGView()->height() > 0;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestOrders::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(ECTestPrescriptions::beginCounterCase(m_stage, kRXDRights));
    }

    void cleanup()
    {
        m_gateway->clearFixtures();
        QNLogging::setSink(nullptr);
        PZAppLogManager::setAutoRecord(false);
        for (ECTSPhotoBrowser *browser : m_stage.window()->findChildren<ECTSPhotoBrowser *>())
            browser->close();
    }

    // A form awaiting review: its rows, the goods block with both lines under "处方药", its
    // disease picture, and the bar with the one operation the form offers, emphasised; the
    // table ends above the bar.
    void formAwaitingReview()
    {
        ECPrescriptionDetailController *page = openFromList(kRXDForm);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("处方单详情"));
        QCOMPARE(page->viewModel()->detailModel->ID, kRXDForm);
        QTRY_VERIFY(barVisible(page));
        QNButton *review = ECTestOrders::barButton(page->buttonsView(), QStringLiteral("审核处方"));
        QVERIFY(review);
        QN_REACHABLE(review);
        QCOMPARE(page->buttonsView()->buttonsModels().value(0).generalButtonType, qint64(1));
        QCOMPARE(page->bottomBGView()->height(), 60);
        QCOMPARE(page->tableView()->geometry().bottom() + 1, page->height() - 60);
        // Sections stand 10 points apart on the grey "F7F7FA" spacer; the first row begins below it.
        QNTableView *table = page->tableView();
        QTRY_VERIFY(table->headerViewForSection(1) && table->headerViewForSection(1)->isVisible());
        QWidget *gap = table->headerViewForSection(1);
        QCOMPARE(gap->height(), 10);
        QCOMPARE(qRound(table->rectForRowAtIndexPath({1, 0}).top()) - table->contentOffsetY(), gap->geometry().bottom() + 1);
        const QImage drawn = QNTestLines::drawn(table->viewport(), 2, Qt::red);
        QCOMPARE(QNTestLines::at(drawn, QPointF(gap->mapTo(table->viewport(), QPoint(5, 5)))), QColor(0xF7, 0xF7, 0xFA));

        const QNIndexPath goodsRow = rowOfStyle(page, -2);
        QVERIFY(goodsRow.section >= 0);
        auto *goods = qobject_cast<ECPrescriptionsGoodsDetailCell *>(reveal(page->tableView(), goodsRow));
        QVERIFY(goods);
        QCOMPARE(goods->tableView()->numberOfRowsInSection(0), 2);
        QCOMPARE(goods->height(), 82 * 2 + 38);
        QVERIFY(rxdShows(goods, QStringLiteral("处方药")));
        QVERIFY(rxdShows(goods, QStringLiteral("0.3g*20粒")));
        QVERIFY(rxdShows(goods, QStringLiteral("x3")));

        const QNIndexPath picturesRow = rowOfStyle(page, -3);
        QVERIFY(picturesRow.section >= 0);
        auto *pictures = qobject_cast<ECPrescriptionsImagesCell *>(reveal(page->tableView(), picturesRow));
        QVERIFY(pictures);
        QCOMPARE(pictures->imageButtons().size(), 1);
    }

    // Rows keep the server's order; the first row and every row with upSpacing above 0 open a
    // section, a row with 0 stays; the medication rows follow in sections of their own, except
    // from an order. A style the page does not know takes no room.
    void sectionsByUpSpacing_data()
    {
        QTest::addColumn<bool>("fromOrder");
        QTest::addColumn<QList<int>>("rowsPerSection");
        QTest::newRow("from the list") << false << QList<int>{2, 1, 1, 1};
        QTest::newRow("from an order") << true << QList<int>{2, 1, 1};
    }
    void sectionsByUpSpacing()
    {
        QFETCH(bool, fromOrder);
        QFETCH(QList<int>, rowsPerSection);
        const QJsonArray rows{rxdRow(0, "处方单号", "RX9"), rxdRow(0, "订单编号", "D9", 0), rxdRow(1, "开方医院", "微医", 0.5),
                              rxdRow(7, "未知", "不显示", 10)};
        m_gateway->setFixture(kRXDDetailApi, rxdAnswer(rows, {rxdRow(0, "用药人", "李四", 10)}, {}));
        ECPrescriptionDetailController *page = open({{QStringLiteral("ID"), QStringLiteral("RX9")},
                                                     {QStringLiteral("isFromOrder"), fromOrder}});
        QVERIFY(page);
        QList<int> shown;
        for (int s = 0; s < page->tableView()->numberOfSections(); ++s)
            shown << page->tableView()->numberOfRowsInSection(s);
        QCOMPARE(shown, rowsPerSection);
        QCOMPARE(rxdShows(page->tableView(), QStringLiteral("用药人")), !fromOrder);
        QVERIFY(rxdShows(page->tableView(), QStringLiteral("开方医院")));
        QVERIFY(!rxdShows(page->tableView(), QStringLiteral("不显示")));
        QVERIFY(page->tableView()->rectForRowAtIndexPath({2, 0}).height() < 1);
    }

    // The bar: none without operations (the table fills the page); one button per operation,
    // style 1 from three on, the last one always emphasised.
    void barByOperations_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<qint64>("barStyle");
        QTest::newRow("none") << QStringList() << qint64(-1);
        QTest::newRow("one") << QStringList{"审核处方"} << qint64(0);
        QTest::newRow("two") << QStringList{"审核", "复核"} << qint64(0);
        QTest::newRow("three") << QStringList{"审核", "复核", "审方"} << qint64(1);
    }
    void barByOperations()
    {
        QFETCH(QStringList, names);
        QFETCH(qint64, barStyle);
        QJsonArray ops;
        for (const QString &name : names)
            ops.append(rxdOp(name));
        m_gateway->setFixture(kRXDDetailApi, rxdAnswer({rxdRow(0, "处方单号", "RX9")}, {}, ops));
        ECPrescriptionDetailController *page = open({{QStringLiteral("ID"), QStringLiteral("RX9")}});
        QVERIFY(page);
        if (names.isEmpty()) {
            QVERIFY(!page->buttonsView());
            QCOMPARE(page->tableView()->height(), page->height());
            return;
        }
        QTRY_VERIFY(barVisible(page));
        QCOMPARE(page->buttonsView()->buttonsViewStyle(), barStyle);
        for (const QString &name : names) {
            QNButton *button = ECTestOrders::barButton(page->buttonsView(), name);
            QVERIFY2(button, qPrintable(name));
            QN_REACHABLE(button);
        }
        for (const QNGeneralButtonsModel &model : page->buttonsView()->buttonsModels())
            QCOMPARE(model.generalButtonType, qint64(model.title == names.last() ? 1 : 0));
        QCOMPARE(page->tableView()->height(), page->height() - 60);
    }

    // The stored rights only gate what the bar offers: without the review code among them the
    // form's review is not offered (the gateway checks the right again on a review).
    void barFollowsStoredRights_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("offered");
        QTest::newRow("review right held") << kRXDRights << true;
        QTest::newRow("view right only") << QStringLiteral("zoDud#work.order#all;zoDud#work.prescription#all") << false;
        QTest::newRow("no rights stored") << QString(QLatin1String("")) << false;
    }
    void barFollowsStoredRights()
    {
        QFETCH(QString, rights);
        QFETCH(bool, offered);
        ECTestStore::actAsStore(rights);
        ECPrescriptionDetailController *page = openFromList(kRXDForm);
        QVERIFY(page);
        QCOMPARE(barVisible(page), offered);
        QCOMPARE(page->tableView()->height(), offered ? page->height() - 60 : page->height());
        if (offered)
            QVERIFY(ECTestOrders::barButton(page->buttonsView(), QStringLiteral("审核处方")));
    }

    // Five disease pictures make two rows, each filled from the right edge: the area is 90
    // points high, the first and fifth pictures at its right edge, the fourth at its left. A tap
    // on a picture opens the browser on all of them from that one; the picture row of style -1
    // opens it on its one picture.
    void picturesAndBrowser()
    {
        QJsonArray pictures;
        for (const char *name : {"cm_pic_square_a.png", "cm_pic_square_b.png", "cm_pic_square_c.png", "cm_goods_a.png", "cm_goods_b.png"})
            pictures.append(picture(QString::fromLatin1(name)));
        const QJsonArray rows{rxdRow(-1, "处方图片", picture("cm_pic_portrait.png"), 10), rxdRow(-3, "", "", 10)};
        m_gateway->setFixture(kRXDDetailApi, rxdAnswer(rows, {}, {}, pictures));
        ECPrescriptionDetailController *page = open({{QStringLiteral("ID"), QStringLiteral("RX9")}});
        QVERIFY(page);

        auto *grid = qobject_cast<ECPrescriptionsImagesCell *>(reveal(page->tableView(), rowOfStyle(page, -3)));
        QVERIFY(grid);
        QCOMPARE(grid->imageButtons().size(), 5);
        QCOMPARE(grid->imageBgViewHeighCOn(), 90.0);
        QCOMPARE(grid->imageBgView()->height(), 90);
        const int area = grid->imageBgView()->width();
        QCOMPARE(area, 375 - 15 - 60 - 10 - 15);
        QCOMPARE(grid->imageButtons().at(0)->geometry(), QRect(area - 40, 0, 40, 40));
        QCOMPARE(grid->imageButtons().at(3)->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(grid->imageButtons().at(4)->geometry(), QRect(area - 40, 50, 40, 40));

        QN_TAP(grid->imageButtons().at(2));
        ECTSPhotoBrowser *browser = nullptr;
        QTRY_VERIFY((browser = m_stage.window()->findChild<ECTSPhotoBrowser *>()) && browser->isVisible());
        QStringList shown;
        for (const QJsonValue &address : pictures)
            shown << address.toString();
        QCOMPARE(browser->urls(), shown);
        QCOMPARE(browser->currentIndex(), 2);
        QN_TAP(browser);
        QTRY_VERIFY(!m_stage.window()->findChild<ECTSPhotoBrowser *>());

        auto *imageRow = qobject_cast<ECOrderDetailViewImageCell *>(reveal(page->tableView(), rowOfStyle(page, -1)));
        QVERIFY(imageRow);
        QCOMPARE(imageRow->cellLabel()->text(), QStringLiteral("处方图片"));
        QN_TAP(imageRow->imageButton());
        QTRY_VERIFY((browser = m_stage.window()->findChild<ECTSPhotoBrowser *>()) && browser->isVisible());
        QCOMPARE(browser->urls(), QStringList{picture("cm_pic_portrait.png")});
        QCOMPARE(browser->currentIndex(), 0);
    }

    // A patient's pictures are loaded once they show, but neither the shared loader (whose
    // cache is written to disk) nor the logs get them: the detail's answer reaches the debug
    // log and the network-log viewer as its length only.
    void picturesStayOutOfDiskCacheAndLogs()
    {
        QStringList lines;
        QNLogging::setSink([&lines](const QString &line) { lines << line; });
        PZAppLogManager::setAutoRecord(true);
        QNTestNetworkLog::clear();
        QNImageLoader::shared()->clearMemoryCache();
        const QString disease = picture("cm_pic_square_a.png");

        ECPrescriptionDetailController *page = openFromList(kRXDForm);
        QVERIFY(page);
        auto *grid = qobject_cast<ECPrescriptionsImagesCell *>(reveal(page->tableView(), rowOfStyle(page, -3)));
        QVERIFY(grid);
        QTRY_VERIFY_WITH_TIMEOUT(!ECPrescriptionImageLoader::shared()->cachedImage(QUrl(disease)).isNull(), kRXDWaitMs);
        // The prescription's own picture row shows its thumbnail through the same loader.
        auto *row = qobject_cast<ECOrderDetailViewImageCell *>(reveal(page->tableView(), rowOfStyle(page, -1)));
        QVERIFY(row);
        const QString thumbnail = UIImageView_QNExtension::currentURLString(row->cellImageView());
        QVERIFY(thumbnail.contains(QStringLiteral("/download/rx_sheet_")));
        QTRY_VERIFY_WITH_TIMEOUT(!ECPrescriptionImageLoader::shared()->cachedImage(QUrl(thumbnail)).isNull(), kRXDWaitMs);

        QVERIFY(QNImageLoader::shared()->cachedImageInMemoryOrDisk(QUrl(disease)).isNull());
        QVERIFY(QNImageLoader::shared()->cachedImageInMemoryOrDisk(QUrl(thumbnail)).isNull());
        QVERIFY(!lines.isEmpty());
        for (const QString &line : lines) {
            QVERIFY2(!line.contains(QStringLiteral("cm_pic_square_a")), qPrintable(line));
            QVERIFY2(!line.contains(QStringLiteral("rx_sheet_")), qPrintable(line));
        }
        bool recorded = false;
        for (const QNTestNetworkLog::Record &record : QNTestNetworkLog::records()) {
            if (record.apiName != kRXDDetailApi)
                continue;
            recorded = true;
            QVERIFY2(record.respData.contains(QStringLiteral("withheld")), qPrintable(record.respData));
            QVERIFY(!record.respData.contains(QStringLiteral("/download/")));
        }
        QVERIFY(recorded);
    }

    // Order operation 1003 opens the form's detail read-only: no bar and no medication rows even
    // though the form offers a review; an order whose form number is missing says so and opens
    // nothing.
    void fromOrderOperation_data()
    {
        QTest::addColumn<QJsonValue>("medicalInfo");
        QTest::newRow("with the form's number") << QJsonValue(QJsonObject{{"id", kRXDForm}});
        QTest::newRow("without a number") << QJsonValue(QJsonObject{});
        QTest::newRow("with an empty number") << QJsonValue(QJsonObject{{"id", ""}});
    }
    void fromOrderOperation()
    {
        QFETCH(QJsonValue, medicalInfo);
        const QJsonObject order{{"orderNo", "2026121800009001"},
                                {"orderStatus", 20},
                                {"orderStatusName", "待发货"},
                                {"deliveryType", 1},
                                {"itemList", QJsonArray{QJsonObject{{"goodsTitle", "布洛芬缓释胶囊"}, {"skuNum", 1}, {"id", "L1"}}}},
                                {"medicalInfoResponse", medicalInfo},
                                {"operationList", QJsonArray{QJsonObject{{"operationType", 1003}, {"name", "查看处方"}, {"permissionCode", ""}}}}};
        m_gateway->setFixture(kRXDOrderListRoute,
                              {{"errcode", "0"},
                               {"errmsg", "success"},
                               {"data", QJsonObject{{"pageList", QJsonArray{order}}, {"totalCount", 1}}}});
        ECOrderListController *list = ECTestOrders::openTab(m_stage, 20, QStringLiteral("2026121800009001"));
        QVERIFY(list);
        QNButton *view = ECTestOrders::operationButton(list, QStringLiteral("2026121800009001"), QStringLiteral("查看处方"));
        QVERIFY(view);
        QN_TAP(view);
        const QString id = medicalInfo.toObject().value("id").toString();
        if (id.isEmpty()) {
            QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("处方单号为空"));
            QVERIFY(ECTestOrders::stackSettled(m_stage));
            QCOMPARE(ECTestOrders::topPage(m_stage), list);
            QCOMPARE(m_gateway->count(kRXDDetailApi), 0);
            return;
        }
        auto *page = ECTestOrders::pageOnTop<ECPrescriptionDetailController>(m_stage);
        QVERIFY(page);
        QTRY_VERIFY(page->viewModel()->detailModel);
        QVERIFY(page->isFromOrder);
        QCOMPARE(page->ID, kRXDForm);
        QVERIFY(!page->viewModel()->detailModel->operationList().isEmpty());
        QVERIFY(!page->buttonsView());
        QVERIFY(!page->bottomBGView()->isVisible());
        QCOMPARE(page->tableView()->height(), page->height());
        QVERIFY(!ECTestOrders::barButton(page, QStringLiteral("审核处方")));
        QVERIFY(rxdShows(page->tableView(), kRXDForm));
        QCOMPARE(QNTestRequests::params(*m_gateway, kRXDDetailApi).last().value("medicalNo").toString(), kRXDForm);
    }
};

QN_TEST_MAIN(tst_ECPrescriptionDetail)
#include "tst_ECPrescriptionDetail.moc"
