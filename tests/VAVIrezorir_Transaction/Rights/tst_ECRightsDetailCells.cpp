// The after-sale detail's cells on the page, against answers the sandbox gives for a case and
// through real taps: the goods cell's case number, quantity, SKU or custom-made text and its
// pop-up, the combination buttons by business line and order kind; the evidence pictures (at
// most five shown, a tap opening the browser over all of them at the tapped index, a missing
// entry showing the placeholder, the picture size by screen height); the empty-logistics row.

#include "ECECRighsDesImagesCell.h"
#include "QNTestLines.h"
#include "ECRightsDetailCommonTableViewCell.h"
#include "ECRightsDetailNoneLogisticsTableViewCell.h"
#include "ECRightsDetailViewController.h"
#include "ECRightsPageTest.h"
#include "ECTSCustomMadeController.h"
#include "ECTSGoodsCombinationController.h"
#include "ECTSPhotoBrowser.h"
#include "ECTestOrders.h"
#include "PZImageView.h"
#include "QNJumpVCViewModel.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNScreen.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SandboxRights.h"
#include "UIImageView_QNExtension.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Answers are replaced per route: openWith sets one for this route, and the page then asks it for
// the case.
const QString kRdcDetailRoute = QStringLiteral("/zodud/ec/rights/rightsDetail");
constexpr int kRdcWaitMs = ECTestOrders::kPatienceMs;

// Wraps a case in the success envelope, with errcode as the string "0", so a test has to describe
// only the case itself.
QJsonObject rdcAnswer(const QJsonObject &data)
{
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}

// Builds a case that differs only in what the tests vary. Its two key/value rows become table
// sections after the goods cell: the pictures (style -11) are read at section 1 and the logistics
// row (style -16) at section 2, so reordering them here breaks the calls to row().
QJsonObject rdcCase(qint64 id, qint64 skuNum, const QJsonArray &pictures, const QString &custom, qint64 referOrderType)
{
    QJsonObject vo;
    // Without custom text the key is left out, so the case carries an empty object and not an
    // empty string under cloudCustom.
    if (!custom.isEmpty())
        vo.insert("cloudCustom", custom);
    // The order number and item number are strings here, and combinationButtons compares the same
    // two values in the pop-up.
    return {{"id", id},
            {"rightsStatusName", QStringLiteral("待商家处理")},
            {"referOrderType", referOrderType},
            {"orderNo", "2026121800000031"},
            {"goods", QJsonObject{{"goodsTitle", QStringLiteral("羊毛围巾")}, {"skuName", QStringLiteral("灰色")},
                                  {"skuNum", skuNum}, {"orderItemId", "800000003104"}}},
            {"reasonImageUrlList", pictures},
            {"rightsOuterCustomFieldVo", vo},
            {"keyValueInfo", QJsonObject{{"keyValues", QJsonArray{QJsonObject{{"key", QStringLiteral("凭证")}, {"style", -11}},
                                                                   QJsonObject{{"key", QStringLiteral("物流")}, {"style", -16},
                                                                               {"upSpacing", 10}}}}}}};
}
} // namespace

class tst_ECRightsDetailCells : public ECRightsPageTest
{
    Q_OBJECT


    ECRightsDetailViewController *openWith(const QJsonObject &data)
    {
        // The answer has to be in place before the page is opened, because opening it sends the
        // request. The id asked for is taken from the same data, so the question and the answer
        // name one case.
        m_gateway->setFixture(kRdcDetailRoute, rdcAnswer(data));
        QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECRightsDetailViewController"), true,
                                          {{QStringLiteral("rightsId"), QString::number(data.value("id").toInteger())}});
        ECRightsDetailViewController *page = nullptr;
        // The QTRY macros leave with a plain return when they fail, which a function returning a
        // pointer cannot compile. The lambda gives them a void function to leave. After a failed
        // wait openWith still goes on and may return a page, but the failure is already recorded.
        [&] {
            // The waits build on each other: first the page is on top and the transition is over,
            // then no transfer runs, then the loading sign is gone and the detail is in the view
            // model. Checking the detail first would use a page pointer that may still be null.
            QTRY_VERIFY_WITH_TIMEOUT((page = qobject_cast<ECRightsDetailViewController *>(nav()->topViewController()))
                                         && !nav()->isTransitionRunning(),
                                     kRdcWaitMs);
            QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kRdcWaitMs);
            QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown() && page->viewModel()->hasDetail(), kRdcWaitMs);
        }();
        // Events still pending after the last wait are handled here, so callers read the cells as
        // laid out.
        QCoreApplication::processEvents();
        return page;
    }

    // Gives null when the first row is missing or is another kind of cell, which is why callers
    // check it before use.
    static ECRightsDetailCommonTableViewCell *goodsCell(ECRightsDetailViewController *page)
    {
        return qobject_cast<ECRightsDetailCommonTableViewCell *>(page->tableView()->cellForRowAtIndexPath({0, 0}));
    }

    // Scrolls to the first row of the section and lets the table handle that before the cell is
    // looked up. A section further down, such as the logistics row at 2, is thereby brought into
    // view first.
    static QNTableViewCell *row(ECRightsDetailViewController *page, int section)
    {
        page->tableView()->scrollToRowAtIndexPath({section, 0});
        QCoreApplication::processEvents();
        return page->tableView()->cellForRowAtIndexPath({section, 0});
    }

private slots:
    // When this check fails, Qt Test skips the test functions, so none of them runs without a
    // stage.
    void initTestCase() { QVERIFY(startStage()); }

    void cleanupTestCase() { m_stage.finish(); }

    // Runs before each data row, not just before each function, so a row starts with fresh sandbox
    // cases and without the previous row's toasts.
    void init()
    {
        QVERIFY(ECTestOrders::resetStage(m_stage, QStringLiteral("zoDud#work.order#all;zoDud#work.rights#all")));
        m_gateway->service<SandboxRights>().reset();
        QNTestToast::clearAll();
    }

    // Runs after a failed test as well. evidencePictures ends with its browser open, and a browser
    // left in the window would cover the next page and be found by the next search.
    void cleanup()
    {
        for (ECTSPhotoBrowser *browser : m_stage.window()->findChildren<ECTSPhotoBrowser *>())
            browser->close();
        QNTestToast::clearAll();
    }

    // Column names are looked up as text by QFETCH and QTEST, and the column types must match
    // exactly. That is why the numbers are written as qint64(2): a bare 2 is an int and would not
    // fit the column.
    void goodsCellTexts_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<qint64>("skuNum");
        QTest::addColumn<QString>("custom");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("customArrow");
        QTest::newRow("a case with a quantity") << qint64(9101) << qint64(2) << QString() << QStringLiteral("售后单号：9101")
                                                << QStringLiteral("x2") << QStringLiteral("灰色") << false;
        // Quantity 0 leaves the label empty; "x0" would be wrong.
        QTest::newRow("quantity 0 shows none") << qint64(9101) << qint64(0) << QString() << QStringLiteral("售后单号：9101")
                                               << QString() << QStringLiteral("灰色") << false;
        // The custom fields come as JSON inside a string. Their values are joined with a slash, so
        // 红 and 李 give "红/李" in place of the SKU name 灰色. The second entry has no img key, so that
        // key is optional.
        QTest::newRow("custom-made fields") << qint64(9101) << qint64(1)
                                            << QStringLiteral("[{\"name\":\"颜色\",\"value\":\"红\",\"img\":\"\"},{\"name\":\"刻字\",\"value\":\"李\"}]")
                                            << QStringLiteral("售后单号：9101") << QStringLiteral("x1") << QStringLiteral("红/李")
                                            << true;
    }

    void goodsCellTexts()
    {
        QFETCH(qint64, id);
        QFETCH(qint64, skuNum);
        QFETCH(QString, custom);
        ECRightsDetailViewController *page = openWith(rdcCase(id, skuNum, {}, custom, 0));
        QVERIFY(page);
        ECRightsDetailCommonTableViewCell *cell = goodsCell(page);
        QVERIFY(cell);
        // QTEST compares with the named column of the current data row, so these four checks need
        // no fetched variables.
        QTEST(cell->rightsNumLabel()->text(), "number");
        QTEST(cell->rightsGoodsNumLabel()->text(), "quantity");
        QTEST(cell->rightsGoodsStyleLabel()->text(), "style");
        QTEST(cell->customMadeMore()->isVisible(), "customArrow");
        // The custom-made text opens its rows; without custom fields a tap does nothing.
        QN_TAP(cell->rightsGoodsStyleLabel());
        QCoreApplication::processEvents();
        // The page hands out the pop-up's controller in both cases, so isShow() and not a null
        // pointer tells whether the tap opened it.
        ECTSCustomMadeController *pop = page->customMadeController();
        if (custom.isEmpty()) {
            QVERIFY(!pop->isShow());
        } else {
            QTRY_VERIFY(pop->isShow());
            // One row per entry of the JSON, in the order given: 颜色 first, then 刻字.
            QCOMPARE(pop->keyValues().size(), 2);
            QCOMPARE(pop->keyValues().at(0)->key(), QStringLiteral("颜色"));
        }
    }

    // A case numbered 0 shows no number: the server named no case.
    void caseNumberZero()
    {
        // The id 0 is used twice, as the "0" the page is opened with and as the id inside the
        // answer.
        ECRightsDetailViewController *page = openWith(rdcCase(0, 1, {}, QString(), 0));
        QVERIFY(page);
        // The whole text is empty, including the 售后单号 prefix.
        QCOMPARE(goodsCell(page)->rightsNumLabel()->text(), QString());
    }

    // The combination buttons only for a new-retail or e-commerce account's combination order.
    void combinationButtons_data()
    {
        // Only the first row expects the buttons. Each of the other two changes one value of it,
        // the business line or the order kind, so each condition is shown to matter on its own.
        QTest::addColumn<QString>("bizSign");
        QTest::addColumn<qint64>("referOrderType");
        QTest::addColumn<bool>("shown");
        QTest::newRow("new retail, combination order") << QStringLiteral("ZIZurUruzez") << qint64(1) << true;
        QTest::newRow("e-commerce line, combination order") << QStringLiteral("VAVIrezorir") << qint64(1) << false;
        QTest::newRow("new retail, another order kind") << QStringLiteral("ZIZurUruzez") << qint64(2) << false;
    }

    void combinationButtons()
    {
        QFETCH(QString, bizSign);
        QFETCH(qint64, referOrderType);
        QFETCH(bool, shown);
        // The stored account decides the business line, so it is written after init has reset the
        // stage and before the page is opened.
        QNUserDefaults::setDict({{"pid", "3006"}, {"bizSign", bizSign}}, QStringLiteral("AMSelAccountModel"));
        ECRightsDetailViewController *page = openWith(rdcCase(9101, 1, {}, QString(), referOrderType));
        QVERIFY(page);
        ECRightsDetailCommonTableViewCell *cell = goodsCell(page);
        // The two buttons go together: both show or neither does.
        QCOMPARE(cell->skuCombinationBtn()->isVisible(), shown);
        QCOMPARE(cell->skuCombinationActionBtn()->isVisible(), shown);
        if (!shown)
            return;
        QN_TAP(cell->skuCombinationActionBtn());
        ECTSGoodsCombinationController *pop = page->goodsCombinationController();
        QTRY_VERIFY(pop->isShow());
        // The pop-up must receive the order number and the item number of the case on the page,
        // both as strings.
        QCOMPARE(pop->orderNo, QStringLiteral("2026121800000031"));
        QCOMPARE(pop->itemId, QStringLiteral("800000003104"));
    }

    // Seven pictures, one missing: five buttons show, the fifth opens the browser at index 4
    // over all seven.
    void evidencePictures()
    {
        // The sandbox serves the picture itself, and its base address is asked for at run time.
        const QString picture = m_gateway->baseUrl() + QStringLiteral("/download/img_sample.png");
        // The null at index 1 has to keep its place. If it were dropped, the list would hold six
        // entries and the buttons after it would point at other pictures.
        QJsonArray urls{picture, QJsonValue(), picture, picture, picture, picture, picture};
        ECRightsDetailViewController *page = openWith(rdcCase(9101, 1, urls, QString(), 0));
        QVERIFY(page);
        auto *cell = qobject_cast<ECECRighsDesImagesCell *>(row(page, 1));
        QVERIFY(cell);
        QCOMPARE(cell->imageUrls().size(), 7);
        int shown = 0;
        // The cell has a list of buttons and hides those it does not need, so the visible ones are
        // counted and not the list's length.
        for (QPushButton *button : cell->imageBtns())
            shown += button->isVisible() ? 1 : 0;
        QCOMPARE(shown, 5);
        // The missing entry shows the placeholder and asks for nothing.
        QCOMPARE(UIImageView_QNExtension::currentURLString(ECECRighsDesImagesCell::pictureOf(cell->imageBtns().at(1))),
                 QString());
        // An empty address together with an image that is not null means the button shows the
        // placeholder and is not blank.
        QVERIFY(!ECECRighsDesImagesCell::pictureOf(cell->imageBtns().at(1))->image().isNull());
        // Index 4 is the last visible button. Entries 5 and 6 have no button and are reached only
        // through the browser.
        QN_TAP(cell->imageBtns().at(4));
        ECTSPhotoBrowser *browser = nullptr;
        // The browser appears in the window after the tap, so it is searched for until found. The
        // extra parentheses keep the assignment and the comparison together as one macro argument.
        QTRY_VERIFY((browser = m_stage.window()->findChild<ECTSPhotoBrowser *>()) != nullptr);
        QCOMPARE(browser->urls().size(), 7);
        QCOMPARE(browser->currentIndex(), 4);
    }

    // Heights up to 568 expect squares of 40 and 667 expects 60. The 568 row pins that this height
    // itself still belongs to the smaller size.
    void pictureSizeByScreen_data()
    {
        QTest::addColumn<double>("screenHeight");
        QTest::addColumn<double>("item");
        QTest::newRow("568 points") << 568.0 << 40.0;
        QTest::newRow("480 points") << 480.0 << 40.0;
        QTest::newRow("667 points") << 667.0 << 60.0;
    }

    void pictureSizeByScreen()
    {
        QFETCH(double, screenHeight);
        QFETCH(double, item);
        // The screen size is global, so it is changed only while the cell is constructed. It is
        // put back before the checks because a failing QCOMPARE returns at once and would leave
        // the wrong size to later tests. The cell therefore has to settle its item width in its
        // constructor.
        const QSizeF before = QNScreen::mainScreenSize();
        QNScreen::setMainScreenSize(QSizeF(375, screenHeight));
        ECECRighsDesImagesCell cell;
        QNScreen::setMainScreenSize(before);
        QCOMPARE(cell.itemWidth(), item);
        QCOMPARE(cell.useCount(), 5);
    }

    // Each evidence picture fills its square at the picture's ratio (aspect fill), clipped.
    void evidencePicturesFill()
    {
        // The picture's fill does not depend on a case, so the cell is tested in a bare host
        // without gateway or page. The host is its parent and deletes it when the test ends.
        QWidget host;
        host.resize(375, 100);
        auto *cell = new ECECRighsDesImagesCell(QNTableViewCell::CellStyle::Default, QStringLiteral("ECECRighsDesImagesCell"), &host);
        cell->setGeometry(0, 0, 375, 80);
        host.show();
        PZImageView *picture = ECECRighsDesImagesCell::pictureOf(cell->imageBtns().at(0));
        // The picture gets its size from the layout after the host is shown; a ratio measured at
        // size zero would mean nothing.
        QTRY_VERIFY(picture->width() > 0 && picture->height() > 0);
        // The check receives a setter, not an image, so it can put images of its own into the
        // picture view.
        QVERIFY(QNTestLines::fillsAtPictureRatio(picture, [picture](const QImage &image) { picture->setImage(image); }));
    }

    void emptyLogisticsRow()
    {
        ECRightsDetailViewController *page = openWith(rdcCase(9101, 1, {}, QString(), 0));
        QVERIFY(page);
        auto *cell = qobject_cast<ECRightsDetailNoneLogisticsTableViewCell *>(row(page, 2));
        QVERIFY(cell);
        // This text comes from the page's own set-up of the row, before the test calls the setter.
        QCOMPARE(cell->logisticsTitleLabel()->text(), QStringLiteral("暂无物流信息"));
        cell->setUpLogisticsTitle(QStringLiteral("已签收"));
        QCOMPARE(cell->logisticsTitleLabel()->text(), QStringLiteral("已签收"));
        // An empty title brings the default text back and must not leave the earlier 已签收 standing,
        // as could happen when a cell is used again.
        cell->setUpLogisticsTitle(QString());
        QCOMPARE(cell->logisticsTitleLabel()->text(), QStringLiteral("暂无物流信息"));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output is included at the end, where
// the class is complete.
QN_TEST_MAIN(tst_ECRightsDetailCells)
#include "tst_ECRightsDetailCells.moc"
