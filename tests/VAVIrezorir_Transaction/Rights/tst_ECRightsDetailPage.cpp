// The after-sale detail page as the server describes a case, against answers the sandbox gives
// and through real taps: the row sections and what each row style draws and how tall it is, the
// gaps between sections, the note under the table, the operation bar by the number of
// operations, the flag button by rank, the order link by the user's order rights, which pages'
// events read the case again, and answers that carry no case.

#include "ECLogisticsflowCell.h"
#include "ECOrderDetailController.h"
#include "ECRightsDetailCommonTableViewCell.h"
#include "ECRightsDetailNoneLogisticsTableViewCell.h"
#include "ECRightsDetailViewController.h"
#include "ECRightsPageTest.h"
#include "ECStatisticsDesMonostratumController.h"
#include "ECTestOrders.h"
#include "ECTitlePromptCell.h"
#include "QNBarButtonItem.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNCommonCell.h"
#include "QNCommonFoldCell.h"
#include "QNImageAsset.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxRights.h"
#include "UIResponder_Callback.h"

#include <QColor>
#include <QFontMetrics>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTest>

namespace {
// Every fixture for the detail record is set on this route, and the gateway's count for it tells
// how often the page read the case: 1 after opening, 2 after an event that reads again.
const QString kRdPageDetailRoute = QStringLiteral("/zodud/ec/rights/rightsDetail");
// Codes in one text are separated by semicolons. init gives the user both of these; orderLink and
// hasAuthCode then reset the stage with rights of their own.
const QString kRdPageRights = QStringLiteral("zoDud#work.order#all;zoDud#work.rights#all");
// An upper bound and not a delay: the QTRY macros poll and go on as soon as their condition holds.
constexpr int kRdPageWaitMs = ECTestOrders::kPatienceMs;

QJsonObject rdPageAnswer(const QJsonValue &data)
{
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}

// The value is built from the key, so 现金 gets the value 现金的内容. With upSpacing left at 0 the row
// joins the section of the row before it.
QJsonObject rdPageRow(const QString &key, qint64 style, qint64 upSpacing = 0)
{
    return {{"key", key}, {"value", key + QStringLiteral("的内容")}, {"style", style}, {"upSpacing", upSpacing}};
}

// The id 9101 is the same case that openWith names in its parameters and that eventsThatReadAgain
// sends. Flag rank, return shipment, automatic handling and refund failure are left out on
// purpose: a test that needs one inserts it into the returned object.
QJsonObject rdPageCase(const QJsonArray &rows, const QJsonArray &operations = {})
{
    return {{"id", 9101},
            {"orderNo", "2026121800000031"},
            {"rightsStatusName", QStringLiteral("待商家处理")},
            {"goods", QJsonObject{{"goodsTitle", QStringLiteral("羊毛围巾")}, {"skuName", QStringLiteral("灰色")},
                                  {"skuNum", 1}}},
            {"returnGoodsDes", QJsonArray{QStringLiteral("请在7天内寄回"), QStringLiteral("吊牌完好")}},
            {"operationList", operations},
            {"keyValueInfo", QJsonObject{{"keyValues", rows}}}};
}

// Names count from 1 and operation types from 3, so two operations are 操作1 with type 3 and 操作2
// with type 4. operationBar finds the buttons by these names and expects these types, so both
// formulas must change together. The permission code is empty, a code that hasAuthCode answers
// with true.
QJsonArray rdPageOperations(int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(QJsonObject{{"name", QStringLiteral("操作%1").arg(i + 1)}, {"operationType", 3 + i},
                                {"permissionCode", ""}});
    return list;
}
} // namespace

class tst_ECRightsDetailPage : public ECRightsPageTest
{
    Q_OBJECT

    ECRightsDetailViewController *settledDetail()
    {
        // Stays null if no detail page reaches the top in time, which is why callers check the
        // result with QVERIFY before they use it.
        ECRightsDetailViewController *page = nullptr;
        // The QTRY macros leave the enclosing function with a bare return, which does not compile
        // in a function that returns a pointer. The void lambda takes that return instead; after a
        // failed wait the remaining waits are skipped and the method still returns.
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT((page = qobject_cast<ECRightsDetailViewController *>(nav()->topViewController()))
                                         && stackSettled(),
                                     kRdPageWaitMs);
            // The waits go from the outside in: the page is on top and the stack is still, then no
            // transfer runs, then the page has taken its loading sign away. The extra turn of the
            // event loop afterwards delivers posted events, such as layout requests, before a
            // caller reads sizes.
            QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kRdPageWaitMs);
            QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), kRdPageWaitMs);
        }();
        QCoreApplication::processEvents();
        return page;
    }

    ECRightsDetailViewController *openWith(const QJsonValue &data, const QVariantMap &extra = {})
    {
        // The answer has to be in place before the page is opened, because opening it starts the
        // first read.
        m_gateway->setFixture(kRdPageDetailRoute, rdPageAnswer(data));
        QVariantMap params = extra;
        // Inserted after the copy of extra, so a rightsId given there would be replaced by 9101.
        // The page is opened from whatever is on top, so a test that calls openWith twice has the
        // second detail page above the first.
        params.insert(QStringLiteral("rightsId"), QStringLiteral("9101"));
        QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECRightsDetailViewController"), true,
                                          params);
        return settledDetail();
    }

    static QNTableViewCell *cellAt(ECRightsDetailViewController *page, const QNIndexPath &at)
    {
        // A row further down may not be on screen, so it is scrolled to and the events are run
        // before the table is asked for its cell. The result may be null or of another type;
        // callers decide with qobject_cast.
        page->tableView()->scrollToRowAtIndexPath(at);
        QCoreApplication::processEvents();
        return page->tableView()->cellForRowAtIndexPath(at);
    }

    static double heightAt(ECRightsDetailViewController *page, const QNIndexPath &at)
    {
        // This is the height the page answers when asked, not the height the table has laid out.
        // The two can differ until the table measures the row again, which is why
        // sectionsAndRowStyles also compares rectForRowAtIndexPath.
        return page->tableViewHeightForRowAtIndexPath(page->tableView(), at);
    }

    // Another page above the detail sends `params` down the stack, as the entry and the
    // confirmation pages do.
    void sendFromAbove(const QVariantMap &params)
    {
        // The new page stays on top after the event is sent. operationBar pops it before it calls
        // settledDetail, which looks at the top page only; eventsThatReadAgain and
        // answerWithoutCase leave it and look at the detail page underneath through the pointer
        // they hold.
        auto *above = new QNBaseViewController;
        m_stage.push(above);
        // A wait that fails here ends only this helper: the test is marked as failed, but the
        // caller goes on to its next line.
        QTRY_VERIFY(stackSettled());
        UIResponder_Callback::performOperationWithCallbackControllers(above, {QStringLiteral("ECRightsDetailViewController")},
                                                                      params);
    }

private slots:
    void initTestCase() { QVERIFY(startStage()); }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        // The stage is reset before the sandbox cases. Tests that count reads expect 1 straight
        // after opening, in every data row, so nothing read by an earlier test may still be
        // counted here.
        QVERIFY(ECTestOrders::resetStage(m_stage, kRdPageRights));
        m_gateway->service<SandboxRights>().reset();
        // appears() would be satisfied by a toast left over from the test before, so the slate is
        // cleared at both ends of each test.
        QNTestToast::clearAll();
    }

    void cleanup() { QNTestToast::clearAll(); }

    // Rows with upSpacing 0, 0, 5, 0, 3: three groups after the summary; each style draws its
    // cell at its height; a style the page does not know is an empty row of no height.
    void sectionsAndRowStyles()
    {
        QJsonObject fold = rdPageRow(QStringLiteral("退款明细"), 2);
        fold.insert("content", QJsonArray{rdPageRow(QStringLiteral("现金"), 0), rdPageRow(QStringLiteral("余额"), 0)});
        // A row whose upSpacing is not 0 begins a new section, the others join the one before. The
        // values 0, 0, 5, 0, 3, 0 therefore split into three pairs, and with the summary as
        // section 0 the table has four sections.
        const QJsonArray rows{rdPageRow(QStringLiteral("售后类型"), 0),  fold,
                              rdPageRow(QStringLiteral("凭证"), -11, 5), rdPageRow(QStringLiteral("退货物流"), -16),
                              rdPageRow(QStringLiteral("退货说明"), -18, 3), rdPageRow(QStringLiteral("未知"), 7)};
        ECRightsDetailViewController *page = openWith(rdPageCase(rows));
        QVERIFY(page);
        QNTableView *table = page->tableView();
        QCOMPARE(table->numberOfSections(), 4);
        QCOMPARE(table->numberOfRowsInSection(0), 1);
        QCOMPARE(table->numberOfRowsInSection(1), 2);
        QCOMPARE(table->numberOfRowsInSection(2), 2);
        QCOMPARE(table->numberOfRowsInSection(3), 2);

        QVERIFY(qobject_cast<ECRightsDetailCommonTableViewCell *>(cellAt(page, {0, 0})));
        // With the order link shown the summary is 175 high; openedWithoutOperations expects 150
        // for the same cell without the link.
        QCOMPARE(heightAt(page, {0, 0}), 175.0);
        auto *plain = qobject_cast<QNCommonCell *>(cellAt(page, {1, 0}));
        QVERIFY(plain);
        QCOMPARE(plain->titleLabel()->text(), QStringLiteral("售后类型"));
        QVERIFY(heightAt(page, {1, 0}) > 0);
        auto *foldCell = qobject_cast<QNCommonFoldCell *>(cellAt(page, {1, 1}));
        QVERIFY(foldCell);
        const double foldedHeight = heightAt(page, {1, 1});
        QVERIFY(foldedHeight > 0);
        // A tap opens the row's lines and closes them again: that row is measured anew, the
        // others keep their cells.
        QNTableViewCell *summary = cellAt(page, {0, 0});
        QN_TAP(foldCell);
        QTRY_VERIFY(heightAt(page, {1, 1}) > foldedHeight);
        // The table has to take over the new height as well, or the rows below would keep their
        // old offsets. It may do so in a later turn of the event loop, so this is polled.
        QTRY_COMPARE(table->rectForRowAtIndexPath({1, 1}).height(), heightAt(page, {1, 1}));
        // The same pointer as before the tap shows that the summary was not rebuilt: only the
        // tapped row was refreshed, not the whole table.
        QCOMPARE(table->cellForRowAtIndexPath({0, 0}), summary);
        // The cell is asked for again instead of tapping foldCell, since measuring the row anew
        // may have given it another cell and left the old pointer dangling.
        QN_TAP(table->cellForRowAtIndexPath({1, 1}));
        QTRY_COMPARE(heightAt(page, {1, 1}), foldedHeight);
        QTRY_COMPARE(table->rectForRowAtIndexPath({1, 1}).height(), foldedHeight);
        QVERIFY(qobject_cast<ECECRighsDesImagesCell *>(cellAt(page, {2, 0})));
        QCOMPARE(heightAt(page, {2, 0}), 80.0);
        QVERIFY(qobject_cast<ECRightsDetailNoneLogisticsTableViewCell *>(cellAt(page, {2, 1})));
        QCOMPARE(heightAt(page, {2, 1}), 86.0);
        auto *prompt = qobject_cast<ECTitlePromptCell *>(cellAt(page, {3, 0}));
        QVERIFY(prompt);
        QCOMPARE(heightAt(page, {3, 0}), 55.0);
        QCOMPARE(heightAt(page, {3, 1}), 0.0);
        // A row of no height need not have a cell on screen, so the page is asked directly instead
        // of going through cellAt. The point is that an unknown style does not fall back to the
        // plain cell.
        QVERIFY(!qobject_cast<QNCommonCell *>(page->tableViewCellForRowAtIndexPath(table, {3, 1})));

        // The returned-goods explanation opens from the button after the title.
        QCOMPARE(prompt->promptBtn()->size(), QSize(25, 25));
        QVERIFY(prompt->promptBtn()->x() > prompt->titleLabel()->x());
        QN_TAP(prompt->promptBtn());
        QTRY_VERIFY(page->desMonostratumController()->isShown());
        page->desMonostratumController()->tapAction();
    }

    // A record without keyValueInfo shows the summary only; a record without return shipment
    // has no gap above its first group, with one it has; later groups always have one.
    void sectionGaps_data()
    {
        QTest::addColumn<bool>("delivery");
        QTest::addColumn<double>("firstGap");
        QTest::newRow("no return shipment") << false << 0.0;
        QTest::newRow("with a return shipment") << true << 10.0;
    }

    void sectionGaps()
    {
        QFETCH(bool, delivery);
        QFETCH(double, firstGap);
        // The first row's upSpacing is 0 in both data rows, so the gap of 10 above section 1
        // depends on the shipment alone. The second row's upSpacing of 10 is what makes a section
        // 2.
        QJsonObject data = rdPageCase({rdPageRow(QStringLiteral("一"), 0), rdPageRow(QStringLiteral("二"), 0, 10)});
        if (delivery)
            data.insert("deliveryInfo", QJsonObject{{"deliveryNo", "SF1"}});
        ECRightsDetailViewController *page = openWith(data);
        QVERIFY(page);
        ECRightsDetailViewModel *model = page->viewModel();
        QCOMPARE(model->heightForHeaderInSection(0), 0.0);
        QCOMPARE(model->heightForHeaderInSection(1), firstGap);
        QCOMPARE(model->heightForHeaderInSection(2), 10.0);
        // The model takes a block that makes the gap view. With a block that makes nothing it
        // answers nothing, so the view comes from the page and the model decides only about
        // heights.
        QCOMPARE(model->viewForHeaderInSection(1, [] { return static_cast<QWidget *>(nullptr); }), nullptr);
        // The page's own gap: screen-wide, 15 high, in #F5F6FA; each gap its own view.
        QTRY_VERIFY(page->tableView()->headerViewForSection(2));
        QWidget *gap = page->tableView()->headerViewForSection(2);
        QCOMPARE(gap->palette().color(QPalette::Window), QColor(QStringLiteral("#F5F6FA")));
        // This is the view's own minimum height. It is separate from the header height the model
        // answers for the same section, which is 10.
        QCOMPARE(gap->minimumHeight(), 15);
        if (delivery) {
            QTRY_VERIFY(page->tableView()->headerViewForSection(1));
            // A widget can sit in one place only, so a view shared between the gaps would leave
            // one of the sections without its own.
            QVERIFY(page->tableView()->headerViewForSection(1) != gap);
        }

        QJsonObject bare = rdPageCase({});
        bare.remove("keyValueInfo");
        page = openWith(bare);
        QVERIFY(page);
        QCOMPARE(page->tableView()->numberOfSections(), 1);
    }

    // The note under the table: the automatic handling first, else the refund failure, else an
    // empty band.
    void noteUnderTheTable_data()
    {
        QTest::addColumn<QString>("autoText");
        QTest::addColumn<QString>("failReason");
        QTest::addColumn<QString>("shown");
        QTest::newRow("both") << QStringLiteral("买家超时未退货，系统将自动关闭售后") << QStringLiteral("余额不足")
                              << QStringLiteral("买家超时未退货，系统将自动关闭售后");
        QTest::newRow("refund failure only") << QString() << QStringLiteral("余额不足") << QStringLiteral("余额不足");
        QTest::newRow("neither") << QString() << QString() << QString();
    }

    void noteUnderTheTable()
    {
        QFETCH(QString, autoText);
        QFETCH(QString, failReason);
        QFETCH(QString, shown);
        QJsonObject data = rdPageCase({rdPageRow(QStringLiteral("一"), 0)});
        // An empty text leaves the field out of the record altogether, so the last two data rows
        // test an absent field and not an empty one.
        if (!autoText.isEmpty())
            data.insert("autoHandleText", autoText);
        if (!failReason.isEmpty())
            data.insert("amountReturnFailReason", failReason);
        ECRightsDetailViewController *page = openWith(data);
        QVERIFY(page);
        QCOMPARE(page->tableView()->tableFooterView(), page->footerView());
        // The band keeps its 56 in all three data rows, with or without a note; only the label's
        // text and visibility change.
        QCOMPARE(page->tableView()->tableFooterViewHeight(), 56.0);
        QCOMPARE(page->footerLabel()->text(), shown);
        QCOMPARE(page->footerLabel()->isVisible(), !shown.isEmpty());
    }

    // The note breaks at any character, not at word boundaries: three words each 0.6 of the
    // label wide fill two lines where breaking between words would take three.
    void noteBreaksAtAnyCharacter()
    {
        // The first page only lends its font and width, because the text has to be made to
        // measure. The same case with the measured note is then opened as a second page.
        ECRightsDetailViewController *page = openWith(rdPageCase({rdPageRow(QStringLiteral("一"), 0)}));
        QVERIFY(page);
        QLabel *note = page->footerLabel();
        const QFontMetrics metrics(note->font());
        const int width = page->width() - 30;
        QString word;
        // Letters are added while the word with one more stays under 0.6 of the width. For a label
        // 345 wide and an M of 12 the limit is 207, so the word stops at 17 letters, 204 wide. Two
        // words (408) do not fit one line, while all three (612 and two spaces) fit the 690 of two
        // lines if broken anywhere.
        while (metrics.horizontalAdvance(word + QLatin1Char('M')) < width * 0.6)
            word += QLatin1Char('M');
        const QString reason = word + QLatin1Char(' ') + word + QLatin1Char(' ') + word;
        QJsonObject data = rdPageCase({rdPageRow(QStringLiteral("一"), 0)});
        data.insert("amountReturnFailReason", reason);
        page = openWith(data);
        QVERIFY(page);
        note = page->footerLabel();
        QCOMPARE(note->text(), reason);
        QCOMPARE(note->width(), width);
        const int line = metrics.lineSpacing();
        const int height = note->heightForWidth(width);
        // Each bound is lowered by one pixel, so a last line that comes out a pixel short is still
        // counted rightly. With a line of 20 the accepted heights are 39 to 58: more than one line
        // and less than three.
        QVERIFY2(height >= 2 * line - 1 && height < 3 * line - 1, qPrintable(QString::number(height)));
    }

    // One operation: one filled button; two: normal then filled; three: the compact bar. None:
    // no bar, the table fills the page, and a later read that brings operations adds it.
    void operationBar_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("style");
        QTest::addColumn<QList<qint64>>("types");
        // In types 1 is the filled button and 0 the normal one; the last operation is the filled
        // one for any of these counts. In style 0 is the ordinary bar and 1 the compact one, which
        // begins at three operations.
        QTest::newRow("one") << 1 << qint64(0) << QList<qint64>{1};
        QTest::newRow("two") << 2 << qint64(0) << QList<qint64>{0, 1};
        QTest::newRow("three") << 3 << qint64(1) << QList<qint64>{0, 0, 1};
    }

    void operationBar()
    {
        QFETCH(int, count);
        QFETCH(qint64, style);
        QFETCH(QList<qint64>, types);
        ECRightsDetailViewController *page = openWith(rdPageCase({rdPageRow(QStringLiteral("一"), 0)}));
        QVERIFY(page);
        QVERIFY(!page->buttonsView());
        QCOMPARE(page->tableView()->height(), page->height());

        // The answer is exchanged before the event goes out, since the event itself starts the
        // read. Count 2 below is the opening read and this one.
        m_gateway->setFixture(kRdPageDetailRoute, rdPageAnswer(rdPageCase({rdPageRow(QStringLiteral("一"), 0)}, rdPageOperations(count))));
        sendFromAbove({{QStringLiteral("operationType"), QStringLiteral("commomRefresh")},
                       {QStringLiteral("rightsId"), qint64(9101)}});
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kRdPageDetailRoute), 2, kRdPageWaitMs);
        // settledDetail waits for a detail page on top, so the page that sent the event has to go
        // first.
        nav()->popViewControllerAnimated(false);
        page = settledDetail();
        QVERIFY(page->buttonsView());
        QCOMPARE(page->buttonsView()->buttonsViewStyle(), style);
        // The bar keeps its buttons in its own order: read them back by title, in the case's order.
        QHash<QString, QNGeneralButtonsModel> byTitle;
        for (const QNGeneralButtonsModel &button : page->buttonsView()->buttonsModels())
            byTitle.insert(button.title, button);
        // Titles are the keys, so a doubled or lost button would make the hash smaller or larger
        // than the number of operations.
        QCOMPARE(byTitle.size(), count);
        QList<qint64> shownTypes;
        for (int i = 0; i < count; ++i) {
            const QNGeneralButtonsModel button = byTitle.value(QStringLiteral("操作%1").arg(i + 1));
            shownTypes << button.generalButtonType;
            // The record carries the operation type as a number, while the button holds it as
            // text.
            QCOMPARE(button.operationType, QString::number(3 + i));
        }
        QCOMPARE(shownTypes, types);
        QVERIFY(page->bottomBGView()->isVisible());
        QVERIFY(page->tableView()->height() < page->height());
    }

    // The flag button by rank; a rank outside the five marks shows as no flag.
    void flagButton_data()
    {
        QTest::addColumn<qint64>("rank");
        QTest::addColumn<QString>("image");
        QTest::newRow("none") << qint64(0) << QString();
        QTest::newRow("red") << qint64(1) << QStringLiteral("ec_icon_red_mark");
        QTest::newRow("green") << qint64(3) << QStringLiteral("ec_icon_green_mark");
        QTest::newRow("old blue") << qint64(5) << QStringLiteral("ec_icon_oldblue_mark");
        QTest::newRow("out of range") << qint64(9) << QString();
    }

    void flagButton()
    {
        QFETCH(qint64, rank);
        QFETCH(QString, image);
        QJsonObject data = rdPageCase({rdPageRow(QStringLiteral("一"), 0)});
        data.insert("flagRank", rank);
        ECRightsDetailViewController *page = openWith(data);
        QVERIFY(page);
        QNBarButtonItem *item = QNNavigationViewController::rightBarButtonItem(page);
        QVERIFY(item);
        auto *button = qobject_cast<QNButton *>(item->customView());
        QVERIFY(button);
        // In this data an empty image name stands for the button without a flag, which shows the
        // title 标记 in place of a picture. Rank 9 has to look exactly like rank 0.
        if (image.isEmpty()) {
            QCOMPARE(button->currentTitle(), QStringLiteral("标记"));
        } else {
            QVERIFY(button->currentTitle().isEmpty());
            QCOMPARE(button->currentImage(), QNImageAsset::imageNamed(image));
        }
        // The flag page's answer shows at once, without a read.
        page->requestSuccessfulWithIconId(5, QStringLiteral("已处理"));
        // The bar item is fetched again because the page may have set a new one. In the old blue
        // row the rank is 5 already, so there only the unchanged read count says something; the
        // other rows show the picture change.
        button = qobject_cast<QNButton *>(QNNavigationViewController::rightBarButtonItem(page)->customView());
        QCOMPARE(button->currentImage(), QNImageAsset::imageNamed(QStringLiteral("ec_icon_oldblue_mark")));
        QCOMPARE(m_gateway->count(kRdPageDetailRoute), 1);
    }

    // Opened without operations: no bar, no flag button, the summary without the order link.
    void openedWithoutOperations()
    {
        // The record does carry two operations, so the absent bar is the effect of showOpBtns and
        // not of an empty list.
        ECRightsDetailViewController *page =
            openWith(rdPageCase({rdPageRow(QStringLiteral("一"), 0)}, rdPageOperations(2)), {{QStringLiteral("showOpBtns"), false}});
        QVERIFY(page);
        QVERIFY(!page->buttonsView());
        QVERIFY(!QNNavigationViewController::rightBarButtonItem(page));
        QCOMPARE(heightAt(page, {0, 0}), 150.0);
        auto *summary = qobject_cast<ECRightsDetailCommonTableViewCell *>(cellAt(page, {0, 0}));
        QVERIFY(summary && !summary->rightsOrderDetailView()->isVisible());
    }

    // The order link: a page opened from elsewhere opens the order with either order right,
    // and says so without one.
    void orderLink_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("opens");
        QTest::newRow("e-commerce order right") << kRdPageRights << true;
        QTest::newRow("shop order right") << QStringLiteral("dezuDuz#shop.order#all;zoDud#work.rights#all") << true;
        // A plain text search for zoDud#work.order#all would find it inside this longer code and
        // open the order. The row holds the comparison to whole codes.
        QTest::newRow("a longer code is no right") << QStringLiteral("zoDud#work.order#allx;zoDud#work.rights#all") << false;
        QTest::newRow("no order right") << QStringLiteral("zoDud#work.rights#all") << false;
    }

    void orderLink()
    {
        QFETCH(QString, rights);
        QFETCH(bool, opens);
        // init has already given the user both rights, so the stage is reset once more with the
        // rights of this row before the page is opened.
        QVERIFY(ECTestOrders::resetStage(m_stage, rights));
        m_gateway->service<SandboxRights>().reset();
        ECRightsDetailViewController *page = openWith(rdPageCase({rdPageRow(QStringLiteral("一"), 0)}));
        QVERIFY(page);
        auto *summary = qobject_cast<ECRightsDetailCommonTableViewCell *>(cellAt(page, {0, 0}));
        QVERIFY(summary);
        QN_TAP(summary->rightsOrderDetailView());
        if (!opens) {
            QVERIFY(QNTestToast::appears(QStringLiteral("您没有订单管理权限")));
            // QCOMPARE needs the same type on both sides, hence the cast to the widget pointer.
            QCOMPARE(nav()->topViewController(), static_cast<QWidget *>(page));
            return;
        }
        ECOrderDetailController *order = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((order = qobject_cast<ECOrderDetailController *>(nav()->topViewController())) != nullptr,
                                 kRdPageWaitMs);
        QCOMPARE(order->orderNo, QStringLiteral("2026121800000031"));
        QVERIFY(order->isEnterRightsDetail);
        // The order page starts reads of its own. They are waited for here so that they do not end
        // in the middle of the next test's reset.
        QTRY_VERIFY_WITH_TIMEOUT(stackSettled(), kRdPageWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kRdPageWaitMs);
    }

    void hasAuthCode_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("answer");
        QTest::newRow("empty code") << QStringLiteral("zoDud#work.rights#all") << QString() << true;
        QTest::newRow("a whole code") << QStringLiteral("zoDud#work.rights#all") << QStringLiteral("zoDud#work.rights#all")
                                      << true;
        QTest::newRow("part of a code") << QStringLiteral("zoDud#work.rights#all") << QStringLiteral("zoDud#work.rights#al")
                                        << false;
        QTest::newRow("joined, both held") << kRdPageRights << QStringLiteral("zoDud#work.order#all;zoDud#work.rights#all")
                                           << true;
        // A joined text asks for all of its codes, not for one of them. The order link is content
        // with either order right, so it cannot be decided by one call with both codes joined.
        QTest::newRow("joined, one held") << QStringLiteral("zoDud#work.rights#all")
                                          << QStringLiteral("zoDud#work.order#all;zoDud#work.rights#all") << false;
    }

    void hasAuthCode()
    {
        QFETCH(QString, held);
        QFETCH(QString, code);
        QVERIFY(ECTestOrders::resetStage(m_stage, held));
        // QTEST compares with the data column named answer itself, so that column needs no QFETCH.
        QTEST(ECRightsDetailViewController::hasAuthCode(code), "answer");
    }

    // Which events of the pages above read the case again: the refuse and confirmation pages'
    // always, the return-logistics entry's only when it names this case; others nothing.
    void eventsThatReadAgain_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QVariant>("rightsId");
        QTest::addColumn<bool>("reads");
        QTest::newRow("refused with a reason") << QStringLiteral("refuseRights") << QVariant() << true;
        // The invalid variant means the event carries no rightsId at all, as the test inserts only
        // a valid one. The entry's event must name the case, and 9101 counts as a number and as
        // text alike.
        QTest::newRow("one handled") << QStringLiteral("batchRightsHandleOne") << QVariant() << true;
        QTest::newRow("all handled") << QStringLiteral("batchRightsHandleAll") << QVariant() << true;
        QTest::newRow("entry of this case") << QStringLiteral("commomRefresh") << QVariant(qint64(9101)) << true;
        QTest::newRow("entry of this case as text") << QStringLiteral("commomRefresh") << QVariant(QStringLiteral("9101"))
                                                   << true;
        QTest::newRow("entry of another case") << QStringLiteral("commomRefresh") << QVariant(qint64(9102)) << false;
        QTest::newRow("entry naming no case") << QStringLiteral("commomRefresh") << QVariant() << false;
        QTest::newRow("a list's own event") << QStringLiteral("listRefreshOneItem") << QVariant() << false;
    }

    void eventsThatReadAgain()
    {
        QFETCH(QString, event);
        QFETCH(QVariant, rightsId);
        QFETCH(bool, reads);
        ECRightsDetailViewController *page = openWith(rdPageCase({rdPageRow(QStringLiteral("一"), 0)}));
        QVERIFY(page);
        QVariantMap params{{QStringLiteral("operationType"), event}, {QStringLiteral("status"), qint64(0)},
                           {QStringLiteral("types"), qint64(0)}};
        if (rightsId.isValid())
            params.insert(QStringLiteral("rightsId"), rightsId);
        // The second answer has one more group, begun by upSpacing 5. A page that took it over has
        // three sections (the summary and two groups), one that ignored the event keeps two, so
        // the count shows the answer was displayed and not merely read.
        m_gateway->setFixture(kRdPageDetailRoute, rdPageAnswer(rdPageCase({rdPageRow(QStringLiteral("一"), 0), rdPageRow(QStringLiteral("二"), 0, 5)})));
        sendFromAbove(params);
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, kRdPageWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), kRdPageWaitMs);
        QCOMPARE(m_gateway->count(kRdPageDetailRoute), reads ? 2 : 1);
        QCOMPARE(page->tableView()->numberOfSections(), reads ? 3 : 2);
    }

    // An answer that carries no case says so and keeps what the page shows.
    void answerWithoutCase_data()
    {
        QTest::addColumn<QByteArray>("answer");
        // All four answers have errcode 0: the request itself succeeds, and only the content of
        // data can show that there is no case in it.
        QTest::newRow("no data") << QByteArray(R"({"errcode": "0", "errmsg": "success"})");
        QTest::newRow("null data") << QByteArray(R"({"errcode": "0", "errmsg": "success", "data": null})");
        QTest::newRow("a list for data") << QByteArray(R"({"errcode": "0", "errmsg": "success", "data": [1, 2]})");
        QTest::newRow("an empty object") << QByteArray(R"({"errcode": "0", "errmsg": "success", "data": {}})");
    }

    void answerWithoutCase()
    {
        QFETCH(QByteArray, answer);
        const QJsonObject odd = QJsonDocument::fromJson(answer).object();
        // First read: nothing to show but the message.
        m_gateway->setFixture(kRdPageDetailRoute, odd);
        QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECRightsDetailViewController"), true,
                                          {{QStringLiteral("rightsId"), QStringLiteral("9101")}});
        ECRightsDetailViewController *page = settledDetail();
        QVERIFY(page);
        QVERIFY(QNTestToast::appears(QStringLiteral("售后详情数据有误，请稍后重试")));
        QCOMPARE(page->tableView()->numberOfSections(), 0);
        QVERIFY(!page->buttonsView());
        QVERIFY(!QNNavigationViewController::rightBarButtonItem(page));
        nav()->popViewControllerAnimated(false);
        QTRY_VERIFY(stackSettled());
        // Without this the next appears() would be met by the toast of the first read and prove
        // nothing about the second.
        QNTestToast::clearAll();

        // A later read with such an answer keeps the case shown, its bar and its flag.
        QJsonObject data = rdPageCase({rdPageRow(QStringLiteral("一"), 0)}, rdPageOperations(2));
        data.insert("flagRank", 3);
        page = openWith(data);
        QVERIFY(page);
        m_gateway->setFixture(kRdPageDetailRoute, odd);
        sendFromAbove({{QStringLiteral("operationType"), QStringLiteral("refuseRights")}});
        QVERIFY(QNTestToast::appears(QStringLiteral("售后详情数据有误，请稍后重试")));
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), kRdPageWaitMs);
        // One read by the first page, one by the page opened with a good record, one by the event.
        QCOMPARE(m_gateway->count(kRdPageDetailRoute), 3);
        QCOMPARE(page->tableView()->numberOfSections(), 2);
        QVERIFY(page->buttonsView());
        QCOMPARE(page->viewModel()->rightsDetailModel().rightsId, qint64(9101));
        QCOMPARE(page->viewModel()->rightsDetailModel().flagRank, qint64(3));
    }
};

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// here, or its meta-object would not be linked in.
QN_TEST_MAIN(tst_ECRightsDetailPage)
#include "tst_ECRightsDetailPage.moc"
