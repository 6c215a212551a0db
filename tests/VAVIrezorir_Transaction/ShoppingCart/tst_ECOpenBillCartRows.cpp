// The cart page's rows and the gift strip on their own: what each header kind shows and where,
// the customer line, the gift summary's lines, a line's gift tag, the strip's heights as it
// folds and unfolds, and which touches report.

#include "QNTestMain.h"
#include "QNRoundedBox.h"
#include "PZImageView.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillMiniShoppingCartExtentionView.h"
#include "ECOpenBillShoppingCartViewModel.h"
#include "ECOpenBillShoppingCartAdaptCellModel.h"
#include "ECOpenBillShoppingCartRowLayout.h"
#include "ECOpenBillShoppingCartClearCell.h"
#include "ECOpenBillShoppingCartCustomerCell.h"
#include "ECOpenBillShoppingCartFooterCell.h"
#include "ECOpenBillShoppingCartGoodsCell.h"
#include "ECOpenBillShoppingCartHeaderCell.h"
#include "ECModalPresentationTableViewController.h"
#include "ECOpenBillSingleGoodsCell.h"
#include "ECOpenBillStyle.h"
#include "ECSelectedGoodsModel.h"
#include "ECTagTitleLabel.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNHexColor.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A page that records what its rows report.
class ECCartRowsReportSink : public QWidget
{
    Q_OBJECT
public:
    // Kept in the order of arrival; the tests use its size to tell no report, one report and a
    // repeated one apart.
    QList<QVariantMap> reports;
    // Q_INVOKABLE enters the method in the meta-object, so it can be called by name by code that
    // does not know this class. Name and parameter type are therefore part of the contract with
    // the rows.
    Q_INVOKABLE void operationCallback(const QVariantMap &params) { reports.append(params); }
};

// Builds a header row in which only the style and the right title vary. The left title is the same
// for each style, so any difference in look comes from those two.
std::shared_ptr<ECOpenBillShoppingCartAdaptCellModel> ecCartRowsHeader(qint64 style, const QString &right)
{
    auto row = std::make_shared<ECOpenBillShoppingCartAdaptCellModel>();
    row->setCellStyle(style);
    row->headerLeftTitle = QStringLiteral("满199减20");
    row->headerRightTitle = right;
    return row;
}

// WindowText is the palette role a QLabel draws its text with.
QColor ecCartRowsTextColour(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}
} // namespace

// The widget tests build a row model by hand, fill a cell or strip with it on a page that records
// reports, then check texts, positions and what a tap sends. The numeric cell style decides how a
// row looks and whether it reports; rowsBuiltFromTheCart() checks which styles the view model
// gives to a server answer. The row heights have tests of their own, for agreement with the drawn
// cell and for when a text is measured again. The harness and the loaded colour map are shared,
// and the harness is reset before each test.
class tst_ECOpenBillCartRows : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;

    // A sink page on the stack holding `child` at the top, sized as a row of `height`.
    ECCartRowsReportSink *stage(QWidget *child, int height)
    {
        auto *sink = new ECCartRowsReportSink;
        // Touches near the left edge belong to the row, not to the back drag.
        QNNavigationViewController::setInteractivePopDisabled(sink, true);
        // The sink goes onto the stack first because the child's width is taken from it below.
        m_harness.push(sink);
        child->setParent(sink);
        child->setGeometry(0, 100, sink->width(), height);
        // QWidget::setParent() hides the widget, so it has to be shown again; otherwise the
        // isVisible() checks would fail and taps would not reach it.
        child->show();
        return sink;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir, QNPageHarness::Session::None));
        // Theme colours are only told apart once the colour map is loaded.
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init() { QVERIFY(m_harness.reset()); }

    void headerKinds_data()
    {
        QTest::addColumn<qint64>("style");
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<bool>("rightShown");
        // Either a hex colour or, when it starts with k, the name of a theme colour. No hex digit
        // is a k, so the two cannot be confused.
        QTest::addColumn<QString>("rightColour");
        // Distance from the right title's right edge to the cell's: 30 where an arrow follows it,
        // 15 where none does.
        QTest::addColumn<int>("rightInset");
        QTest::addColumn<int>("leftInset");
        QTest::addColumn<bool>("reports");
        QTest::newRow("threshold met") << qint64(3) << QStringLiteral("ec_openmember_result_arrow") << true
                                       << QStringLiteral("61616A") << 30 << 10 << true;
        QTest::newRow("whole-set suit") << qint64(4) << QStringLiteral("ec_openmember_result_arrow") << true
                                        << QStringLiteral("61616A") << 30 << 10 << true;
        QTest::newRow("flexible suit") << qint64(5) << QStringLiteral("ec_openmember_result_arrow") << true
                                       << QStringLiteral("61616A") << 30 << 10 << true;
        QTest::newRow("threshold not met") << qint64(6) << QStringLiteral("ec_openbill_blue_right_arrow") << true
                                           << QStringLiteral("kMain_one") << 30 << 15 << true;
        // Clickable without an arrow, so a missing arrow does not mean that the header is silent.
        QTest::newRow("invalid goods") << qint64(7) << QString() << true << QStringLiteral("FFB025") << 15 << 15
                                       << true;
        // The -1 is a filler: without a right title, neither its inset nor its colour is checked.
        QTest::newRow("plain header") << qint64(2) << QString() << false << QString() << -1 << 15 << false;
    }
    void headerKinds()
    {
        QFETCH(qint64, style);
        QFETCH(QString, arrow);
        QFETCH(bool, rightShown);
        QFETCH(QString, rightColour);
        QFETCH(int, rightInset);
        QFETCH(int, leftInset);
        QFETCH(bool, reports);
        auto *cell = new ECOpenBillShoppingCartHeaderCell;
        ECCartRowsReportSink *sink = stage(cell, 40);
        cell->setBaseModel(ecCartRowsHeader(style, QStringLiteral("继续添加")));
        QCOMPARE(cell->leftTitleLabel()->text(), QStringLiteral("满199减20"));
        QCOMPARE(cell->leftTitleLabel()->x(), leftInset);
        QCOMPARE(cell->arrowImageName(), arrow);
        // Icon and image name go together: an empty name means a hidden icon.
        QCOMPARE(cell->rightArrowIcon()->isVisible(), !arrow.isEmpty());
        QCOMPARE(cell->rightTitleLabel()->isVisible(), rightShown);
        if (rightShown) {
            const QColor expected = rightColour.startsWith(QLatin1Char('k'))
                                        ? ECOpenBillStyle::theme(rightColour.toLatin1().constData())
                                        : *QNHexColor::colorWithHexString(rightColour);
            QCOMPARE(ecCartRowsTextColour(cell->rightTitleLabel()), expected);
            // QRect::right() is left + width - 1, so 1 is added to get the true edge. With an
            // arrow on a 375-wide cell the title ends at 345.
            QCOMPARE(cell->width() - (cell->rightTitleLabel()->geometry().right() + 1), rightInset);
            // The title is 10 wider than its text needs, whatever the text is.
            QCOMPARE(cell->rightTitleLabel()->width(), cell->rightTitleLabel()->sizeHint().width() + 10);
        }
        // The left title never reports; the right title does on clickable headers.
        QN_TAP(cell->leftTitleLabel());
        QVERIFY(sink->reports.isEmpty());
        if (rightShown) {
            QN_TAP(cell->rightTitleLabel());
        } else {
            // A hidden label cannot be tapped, so the touch goes to the cell itself, in the area
            // where the other kinds have their right title.
            QN_TAP(cell, QPoint(cell->width() - 40, 20));
        }
        QCOMPARE(sink->reports.size(), reports ? 1 : 0);
        // The report carries the row under "model"; reading the style back from it shows that it
        // is the row that was tapped.
        if (reports)
            QCOMPARE(sink->reports.first().value("model").value<ECOpenBillShoppingCartAdaptCellModel>().getCellStyle(),
                     style);
    }

    // Cells are refilled with other rows, so a fill has to undo what the one before it set. Style
    // 6 brings an arrow and a right title, and style 7 with an empty title must leave no trace of
    // either.
    void refilledHeaderDropsTheEarlierLook()
    {
        auto *cell = new ECOpenBillShoppingCartHeaderCell;
        stage(cell, 40);
        cell->setBaseModel(ecCartRowsHeader(6, QStringLiteral("去凑单")));
        cell->setBaseModel(ecCartRowsHeader(7, QString()));
        QVERIFY(!cell->rightArrowIcon()->isVisible());
        QCOMPARE(cell->rightTitleLabel()->width(), 10); // no text: an empty title 10 wide
        QCOMPARE(cell->leftTitleLabel()->x(), 15);
    }

    void customerLine_data()
    {
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("name");
        // The separator belongs to the name label and appears only if a phone number follows. The
        // phone label holds the bare number in each case.
        QTest::newRow("both") << QStringLiteral("Tom") << QStringLiteral("13800000001") << QStringLiteral("Tom / ");
        QTest::newRow("nickname alone") << QStringLiteral("Tom") << QString() << QStringLiteral("Tom");
        QTest::newRow("phone alone") << QString() << QStringLiteral("13800000001") << QString();
    }
    void customerLine()
    {
        QFETCH(QString, nickname);
        QFETCH(QString, mobile);
        QFETCH(QString, name);
        auto *cell = new ECOpenBillShoppingCartCustomerCell;
        ECCartRowsReportSink *sink = stage(cell, 40);
        auto row = std::make_shared<ECOpenBillShoppingCartAdaptCellModel>();
        // Style 1 is the customer row, the same style that rowsBuiltFromTheCart() expects in the
        // first section.
        row->setCellStyle(1);
        row->buyerInfo.setNickname(nickname);
        row->buyerInfo.mobileNo = mobile;
        cell->setBaseModel(row);
        QCOMPARE(cell->nameLabel()->text(), name);
        QCOMPARE(cell->phoneLabel()->text(), mobile);
        // The phone starts where the name ends: right after the icon's gap when there is none.
        QCOMPARE(cell->phoneLabel()->x(), name.isEmpty() ? 15 + 25 + 15 : cell->nameLabel()->geometry().right() + 1);
        // The head is 25 across, cut round (radius 12.5).
        QCOMPARE(cell->userIcon()->size(), QSize(25, 25));
        const QNRoundedBox *round = QNRoundedBox::of(cell->userIcon());
        // No box is attached if the icon was never given a rounded look, and the lines below use
        // the pointer.
        QVERIFY(round);
        QCOMPARE(round->look().radius, 12.5);
        QVERIFY(round->look().clip);
        QN_TAP(cell->closeButton());
        QCOMPARE(sink->reports.size(), 1);
    }

    void giftSummaryLines_data()
    {
        QTest::addColumn<int>("gifts");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("height");
        // With no gifts the row is just its 37-high title line: the gaps and the 10 at the bottom
        // are added only when there are lines.
        QTest::newRow("none") << 0 << QStringLiteral("赠品（未选）") << QStringLiteral("EC_ob_guide_normal") << 37;
        // 37 + three 17-point lines 5 apart + 10 below the last
        QTest::newRow("three") << 3 << QStringLiteral("赠品（已选）") << QStringLiteral("EC_ob_guide_selected")
                               << 37 + 3 * 17 + 2 * 5 + 10;
    }
    void giftSummaryLines()
    {
        QFETCH(int, gifts);
        QFETCH(QString, title);
        QFETCH(QString, image);
        QFETCH(int, height);
        auto *cell = new ECOpenBillShoppingCartFooterCell;
        ECCartRowsReportSink *sink = stage(cell, 120);
        auto row = std::make_shared<ECOpenBillShoppingCartAdaptCellModel>();
        row->setCellStyle(8);
        // Counts run 1, 2, 3, so a line that showed a neighbour's count would be noticed.
        for (int i = 0; i < gifts; ++i)
            row->giftList.append(QVariantMap{{"title", QStringLiteral("赠品%1").arg(i)}, {"buyNum", i + 1}});
        // A refill rebuilds the lines: none of an earlier fill stays.
        cell->setBaseModel(row);
        cell->setBaseModel(row);
        QCOMPARE(cell->leftTitle()->text(), title);
        QCOMPARE(cell->selectImageName(), image);
        QCOMPARE(cell->giftTitleLabels().size(), gifts);
        // Two labels for each gift, its name and its count. findChildren() also finds widgets
        // still waiting for deleteLater(), so the labels of the first fill must have left the
        // container by now.
        QCOMPARE(cell->containerView()->findChildren<QLabel *>().size(), 2 * gifts);
        QCOMPARE(cell->fittedHeight(), height);
        for (int i = 0; i < gifts; ++i) {
            QCOMPARE(cell->giftCountLabels().at(i)->text(), QStringLiteral("X%1").arg(i + 1));
            // Lines are 22 apart, 17 of text and 5 of gap, and start at 0 within the container: 0,
            // 22, 44.
            QCOMPARE(cell->giftTitleLabels().at(i)->y(), i * (17 + 5));
        }
        // The select button reports the row to the page holding it.
        QN_TAP(cell->selectBtn());
        QCOMPARE(sink->reports.size(), 1);
        QCOMPARE(sink->reports.first().value("model").value<ECOpenBillShoppingCartAdaptCellModel>().giftList.size(), gifts);
    }

    // Fills one cell twice, with and without a gift tag. The tag turns the row from a fixed 90
    // into one sized by its text, and removing it has to bring the fixed height back.
    void lineTagGrowsTheRow()
    {
        auto *cell = new ECOpenBillShoppingCartGoodsCell;
        stage(cell, 150);
        auto row = std::make_shared<ECOpenBillShoppingCartAdaptCellModel>();
        ECOpenBillShoppingCartSingleGoodsModel line;
        line.goodsId = 1;
        line.title = QStringLiteral("牛津纺衬衫");
        line.isValid = true;
        line.salePrice = QStringLiteral("129");
        line.buyNum = 1;
        line.hasGiftTagInfo = true;
        line.giftTagInfo.ruleContent = QStringLiteral("衬衫满200元送赠品，多买多送，赠品数量有限先到先得，送完即止");
        row->setGoodsInfo(line);
        row->setCellStyle(9);
        // -1 stands for a height that follows from the contents, as opposed to the fixed 90
        // further down.
        QCOMPARE(row->cellHeight, -1.0); // self-sizing
        cell->setBaseModel(row);
        QVERIFY(cell->tagBtn()->isVisible());
        const int twoLines = cell->fittedHeightForWidth(375);
        // 90 + 5 + 20 + 15 = 130 is a row whose tag has the minimum height of 20. Anything more
        // means that the text has wrapped.
        QVERIFY(twoLines > 90 + 5 + 20 + 15);
        QCOMPARE(cell->tagBtn()->x(), 100);
        // At most 260 wide; starting at 100, the tag ends no further right than 360, which keeps
        // 15 free at the edge.
        QVERIFY(cell->tagBtn()->width() <= 375 - 115);
        QVERIFY(cell->tagArrowLabel()->x() >= cell->tagTitleLabel()->geometry().right());

        // The same row without the tag: 90 and no tag.
        line.hasGiftTagInfo = false;
        row->setGoodsInfo(line);
        // Handing over the goods again is enough to settle the height; the style is not set a
        // second time.
        QCOMPARE(row->cellHeight, 90.0);
        // The same cell is filled again, so this also checks that an earlier tag is hidden.
        cell->setBaseModel(row);
        QVERIFY(!cell->tagBtn()->isVisible());
        QCOMPARE(cell->fittedHeightForWidth(375), 90);
    }

    // The options open only when all three conditions hold: a cart row, a valid line and a
    // switchable price. Each of the other rows breaks exactly one of them.
    void priceTouchOpensOptionsOnlyWhereSwitchable_data()
    {
        QTest::addColumn<bool>("cartRow");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("switchable");
        QTest::addColumn<bool>("opens");
        QTest::newRow("switchable cart line") << true << true << true << true;
        QTest::newRow("fixed price") << true << true << false << false;
        QTest::newRow("invalid line") << true << false << true << false;
        QTest::newRow("goods row") << false << true << true << false;
    }
    void priceTouchOpensOptionsOnlyWhereSwitchable()
    {
        QFETCH(bool, cartRow);
        QFETCH(bool, valid);
        QFETCH(bool, switchable);
        QFETCH(bool, opens);
        auto *view = new ECOpenBillSingleGoodsCell;
        ECCartRowsReportSink *sink = stage(view, 90);
        ECOpenBillShoppingCartSingleGoodsModel line;
        line.title = QStringLiteral("牛津纺衬衫");
        line.isValid = valid;
        // Set on valid lines as well, so validity is decided by the isValid flag and the style and
        // not by whether a reason is present.
        line.invalidReason = QStringLiteral("商品已下架");
        line.salePrice = QStringLiteral("129");
        line.buyNum = 1;
        ECOpenBillShoppingCartGoodsActivityChooseInfoModel member;
        member.text = QStringLiteral("会员价");
        member.price = 99.9;
        ECOpenBillShoppingCartGoodsActivityChooseInfoModel plain;
        plain.text = QStringLiteral("原价");
        plain.price = 129;
        plain.status = true;
        // The member price comes first and the plain price, second, is the one with its status
        // set. Tapping row 0 below therefore picks an option other than that one.
        line.activityChooseInfo = {member, plain};
        line.enableSwitchPrice = switchable;
        if (cartRow) {
            auto row = std::make_shared<ECOpenBillShoppingCartAdaptCellModel>();
            row->setGoodsInfo(line);
            // Style 9 is a line of the cart, style 10 an invalid one; the view model hands them
            // out the same way.
            row->setCellStyle(valid ? 9 : 10);
            view->setShoppingCartRowModel(row);
        } else {
            auto goods = std::make_shared<ECSelectedGoodsModel>();
            goods->title = QStringLiteral("牛津纺衬衫");
            view->setBaseModel(goods);
            // A view filled with plain goods has no cart row, which is what sets the last data row
            // apart from the others.
            QVERIFY(!view->shoppingCartRow());
        }
        // Where the price line would be, whether or not it shows.
        QN_TAP(view, view->priceLabel()->geometry().center());
        // The pop-up is looked up under the window by its type; a null result means that the tap
        // opened nothing.
        auto *pop = m_harness.window()->findChild<ECModalPresentationTableViewController *>();
        QCOMPARE(pop != nullptr, opens);
        // The arrow is turned half round while the options are open and is upright otherwise.
        QCOMPARE(view->downArrowRotation(), opens ? 180.0 : 0.0);
        if (!opens)
            return;
        // A choice reports the line and the option's row.
        QNTableViewCell *option = pop->tableView()->cellForRowAtIndexPath(QNIndexPath{0, 0});
        QN_SETTLE(option);
        QN_TAP(option);
        QTRY_COMPARE(sink->reports.size(), 1);
        // The type tells the page which operation is meant, and "index" is the option's position
        // in activityChooseInfo.
        QCOMPARE(sink->reports.first().value("type").toString(), QStringLiteral("checkMemberPrice"));
        QCOMPARE(sink->reports.first().value("index").toLongLong(), 0);
        // Here "model" holds the goods line itself, not the whole row as in the reports of the
        // headers and the footer.
        QCOMPARE(sink->reports.first().value("model").value<ECOpenBillShoppingCartSingleGoodsModel>().title,
                 QStringLiteral("牛津纺衬衫"));
        // The arrow turns back once a choice is made; it is polled because this may happen after
        // the report.
        QTRY_COMPARE(view->downArrowRotation(), 0.0);
    }

    void searchWordReachesTheTitle()
    {
        auto *view = new ECOpenBillSingleGoodsCell;
        stage(view, 90);
        view->setSearchKeyWord(QStringLiteral("衬衫"));
        // Checked on the view and then on the title label, since the word has to be passed on to
        // the label.
        QCOMPARE(view->searchKeyWord(), QStringLiteral("衬衫"));
        QCOMPARE(view->goodsTitleLabel()->keyWord(), QStringLiteral("衬衫"));
    }

    // The page sizes a line's row from text metrics before any row exists; the row then draws
    // exactly that: the tag 5 below the 90-high goods view and 15 above the row's bottom.
    void measuredHeightIsTheDrawnHeight_data()
    {
        QTest::addColumn<bool>("tagged");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("width");
        QTest::newRow("no tag") << false << QString() << 375;
        QTest::newRow("one line") << true << QStringLiteral("满200送赠品") << 375;
        QTest::newRow("two lines") << true << QStringLiteral("衬衫满200元送赠品，多买多送，赠品数量有限先到先得，送完即止") << 375;
        QTest::newRow("two lines, narrow") << true << QStringLiteral("衬衫满200元送赠品，多买多送") << 240;
        // Twelve repeats are far more than two lines hold, so this row tests the upper limit on
        // the tag's height.
        QTest::newRow("longer than two lines") << true << QStringLiteral("满200送赠品，").repeated(12) << 375;
    }
    // Takes the height from the text first, then gives a real cell that height and compares the
    // two. If they drifted apart, a row would cut off its tag or leave a gap beneath it.
    void measuredHeightIsTheDrawnHeight()
    {
        QFETCH(bool, tagged);
        QFETCH(QString, rule);
        QFETCH(int, width);
        auto row = std::make_shared<ECOpenBillShoppingCartAdaptCellModel>();
        ECOpenBillShoppingCartSingleGoodsModel line;
        line.goodsId = 1;
        line.isValid = true;
        line.hasGiftTagInfo = tagged;
        line.giftTagInfo.ruleContent = rule;
        row->setCellStyle(9);
        row->setGoodsInfo(line);
        ECOpenBillShoppingCartRowHeights heights;
        const double measured = heights.goodsRowHeight(*row, width);

        auto *cell = new ECOpenBillShoppingCartGoodsCell;
        stage(cell, int(measured));
        // stage() makes the cell as wide as the page, so the 240-wide case needs its width set
        // afterwards.
        cell->resize(width, int(measured));
        cell->setBaseModel(row);
        QCOMPARE(cell->fittedHeightForWidth(width), int(measured));
        QCOMPARE(cell->tagBtn()->isVisible(), tagged);
        if (!tagged) {
            // Without a tag there is nothing to measure, and the row has the plain goods height at
            // any width.
            QCOMPARE(measured, 90.0);
            return;
        }
        QCOMPARE(cell->tagBtn()->y(), 90 + 5);
        // Read from the bottom up: the tag's lower edge plus 15 is the row's full height.
        QCOMPARE(cell->tagBtn()->geometry().bottom() + 1 + 15, int(measured));
        // At least 20 high, at most two lines of its text.
        const QFontMetrics metrics(cell->tagTitleLabel()->font());
        QVERIFY(cell->tagBtn()->height() >= 20);
        // The limit is two line spacings, or 20 when the font is so small that two lines need less
        // than that.
        QVERIFY(cell->tagBtn()->height() <= qMax(20, 2 * metrics.lineSpacing()));
    }

    // Heights are kept by what decides them: the same tag text at the same width is not measured
    // again, a changed text or width is, and contents no rebuild asked for are forgotten.
    void rowHeightsKeptByContent()
    {
        // Returns a new row object on each call, so a height that is found again must have been
        // kept by its contents and not by the row's identity.
        auto tagged = [](const QString &rule) {
            auto row = std::make_shared<ECOpenBillShoppingCartAdaptCellModel>();
            ECOpenBillShoppingCartSingleGoodsModel line;
            line.isValid = true;
            line.hasGiftTagInfo = true;
            line.giftTagInfo.ruleContent = rule;
            row->setCellStyle(9);
            row->setGoodsInfo(line);
            return row;
        };
        const QString shortRule = QStringLiteral("满200送赠品");
        const QString longRule = QStringLiteral("衬衫满200元送赠品，多买多送，赠品数量有限先到先得，送完即止");
        ECOpenBillShoppingCartRowHeights heights;
        heights.beginRebuild();
        const double first = heights.goodsRowHeight(*tagged(shortRule), 375);
        QCOMPARE(heights.measureCount(), 1);
        // Rebuilt rows with the same text: found, not measured.
        heights.beginRebuild();
        QCOMPARE(heights.goodsRowHeight(*tagged(shortRule), 375), first);
        QCOMPARE(heights.goodsRowHeight(*tagged(shortRule), 375), first);
        QCOMPARE(heights.measureCount(), 1);
        // The server changed the rule: that row is measured again, and grows.
        heights.beginRebuild();
        const double grown = heights.goodsRowHeight(*tagged(longRule), 375);
        QCOMPARE(heights.measureCount(), 2);
        QVERIFY(grown > first);
        // Another width is another measure.
        heights.goodsRowHeight(*tagged(longRule), 300);
        // Same text but 300 wide instead of 375: the width is part of what a height is kept by.
        QCOMPARE(heights.measureCount(), 3);
        // A text the last build asked for is still known ...
        heights.beginRebuild();
        QCOMPARE(heights.goodsRowHeight(*tagged(longRule), 375), grown);
        QCOMPARE(heights.measureCount(), 3);
        // ... one only asked for before that is forgotten and measured again.
        QCOMPARE(heights.goodsRowHeight(*tagged(shortRule), 375), first);
        // The short text was last asked for in the second round and not in the third, so by the
        // fourth it is gone. The long text, used in the third, cost nothing.
        QCOMPARE(heights.measureCount(), 4);
    }

    // Feeds one server answer with a group of each kind through the singleton and compares the
    // styles of the built rows, section by section. Sections come in a fixed order: the customer,
    // the groups as the server sent them, the invalid goods, the clear row.
    void rowsBuiltFromTheCart()
    {
        auto line = [](qint64 goodsId) { return QJsonObject{{"goodsId", goodsId}, {"isValid", true}, {"buyNum", 1}}; };
        // Each group gets the same key, so the expected sections cannot depend on keys being
        // distinct.
        auto group = [&](int status, const QJsonObject &rule, const QJsonArray &lines, int sets = 0) {
            QJsonObject g{{"enjoyDiscountStatus", status}, {"goodsList", lines}, {"activityGroupBuyNum", sets},
                          {"activityGroupKey", "K"}};
            // A group without a rule lacks the key altogether, which is a different input from a
            // rule whose text is empty; the answer below contains both.
            if (!rule.isEmpty())
                g.insert("activityRule", rule);
            return g;
        };
        auto rule = [](int type, int sub, const QString &text) {
            return QJsonObject{{"activityType", type}, {"subActivityType", sub}, {"ruleContent", text}};
        };
        const QJsonObject answer{
            {"activityGroupList",
             QJsonArray{group(0, {}, {line(1), line(2)}),
                        group(2, rule(5, 0, "满199减20"), {line(3)}),
                        group(1, rule(5, 0, "满299减30"), {line(4)}),
                        group(2, rule(13, 1301, "套装A"), {line(5)}, 3),
                        group(2, rule(13, 1302, "自选套装"), {line(6)}),
                        group(2, rule(5, 0, ""), {line(7)}),
                        group(3, rule(5, 0, "其他"), {line(8)}),
                        group(2, rule(13, 1399, "另一种套装"), {line(9)}),
                        group(0, {}, {})}},
            {"invalidGoodsList", QJsonArray{QJsonObject{{"goodsId", 10}, {"isValid", false}}}},
            {"totalGoodsNum", 5}};
        // The cart is shared by the whole process, so the test starts from a fresh instance.
        ECOpenBillGoodsSingleton::clearInstance();
        ECOpenBillGoodsSingleton *cart = ECOpenBillGoodsSingleton::shareInstance();
        cart->shpppingCartModel = ECOpenBillShoppingCartResponseModel::fromJson(answer);
        ECSettlementSelectCustomerModel customer;
        // With a customer set, the list opens with a section holding the customer row.
        customer.wid = 9;
        cart->customerInfo = customer;
        ECOpenBillShoppingCartViewModel model;
        model.readyForShoppingCartData();
        // The shared cart is dropped before the results are read, so the sections must be usable
        // without it, and later tests find no goods in it.
        ECOpenBillGoodsSingleton::clearInstance();

        // Type 5 gives header 3 when its status is 2 and header 6 when it is 1. Sub-types 1301 and
        // 1302 give 4 and 5, and 1399 gives 0. Status 3 gives the plain header 2. A missing rule
        // or an empty rule text gives no header. The group without goods keeps its place as an
        // empty section, so the indexes below still match the groups.
        const QList<QList<qint64>> kinds{{1}, {9, 9}, {3, 9}, {6, 9}, {4, 9}, {5, 9}, {9}, {2, 9}, {0, 9}, {}, {7, 10}, {11}};
        QList<QList<qint64>> built;
        for (const auto &section : model.sections()) {
            QList<qint64> row;
            for (const auto &cell : section)
                row.append(cell->getCellStyle());
            built.append(row);
        }
        QCOMPARE(built, kinds);
        // Nine valid lines with a buyNum of 1 each. The server's own total of 5 is not used, and
        // the invalid goods are not counted.
        QCOMPARE(model.totalGoodsCount(), 9);
        const auto &sections = model.sections();
        QCOMPARE(sections.at(2).first()->headerRightTitle, QStringLiteral("继续添加"));
        QCOMPARE(sections.at(3).first()->headerRightTitle, QStringLiteral("去凑单"));
        // The 3 in the text is the group's activityGroupBuyNum.
        QCOMPARE(sections.at(4).first()->headerRightTitle, QStringLiteral("共3套，修改数量"));
        QCOMPARE(sections.at(4).first()->groupModel.activityGroupBuyNum, 3);
        QCOMPARE(sections.at(5).first()->headerRightTitle, QStringLiteral("继续添加"));
        // A header of the plain kind has neither a right title nor a reaction to clicks.
        QVERIFY(sections.at(7).first()->headerRightTitle.isEmpty());
        QVERIFY(!sections.at(7).first()->enableClickHeader);
        QCOMPARE(sections.at(10).first()->headerLeftTitle, QStringLiteral("失效商品"));
        QCOMPARE(sections.at(10).first()->headerRightTitle, QStringLiteral("清空失效商品"));
        // Only lines of the cart can be swiped away.
        QVERIFY(sections.at(1).first()->enableDeleteFromLeftSlide);
        // last() is the invalid goods line; first() in that section is its header.
        QVERIFY(!sections.at(10).last()->enableDeleteFromLeftSlide);
        QVERIFY(!sections.at(0).first()->enableDeleteFromLeftSlide);
    }

    void clearPillOnly()
    {
        auto *cell = new ECOpenBillShoppingCartClearCell;
        ECCartRowsReportSink *sink = stage(cell, 40);
        auto row = std::make_shared<ECOpenBillShoppingCartAdaptCellModel>();
        row->setCellStyle(11);
        cell->setBaseModel(row);
        // The pill keeps 10 free on each side and fills the full height of 40, so its radius of 20
        // gives half-round ends.
        QCOMPARE(cell->clearLabel()->geometry(), QRect(10, 0, cell->width() - 20, 40));
        // A white pill of radius 20, clipped, with "清空商品" in the theme's third main colour,
        // on the row's own theme fill.
        QCOMPARE(cell->clearLabel()->text(), QStringLiteral("清空商品"));
        QCOMPARE(cell->clearLabel()->font().pixelSize(), 15);
        QCOMPARE(ecCartRowsTextColour(cell->clearLabel()), ECOpenBillStyle::theme("kMain_three"));
        // If the name were unknown and gave black on both sides, the comparison above would prove
        // nothing; this line rules that out.
        QVERIFY(ECOpenBillStyle::theme("kMain_three") != QColor(Qt::black));
        const QNRoundedBox *pill = QNRoundedBox::of(cell->clearLabel());
        QVERIFY(pill);
        QCOMPARE(pill->look().radius, 20.0);
        QCOMPARE(pill->look().fill, QColor(Qt::white));
        QVERIFY(pill->look().clip);
        QCOMPARE(cell->palette().color(QPalette::Window), ECOpenBillStyle::theme("kAssist_sex"));
        // 5 from either edge is inside the 10-wide margins beside the pill, where a touch must not
        // report.
        QN_TAP(cell, QPoint(5, 20));
        QN_TAP(cell, QPoint(cell->width() - 5, 20));
        QVERIFY(sink->reports.isEmpty());
        QN_TAP(cell->clearLabel());
        QCOMPARE(sink->reports.size(), 1);
    }

    // A group takes 35, and from three groups on a toggle of 24 is added. Two groups give 70;
    // three folded show two rows, 70 + 24 = 94; eleven unfolded give 385 + 24 = 409. Fifteen would
    // need 525, but the list stops at 400, so the strip is 424 high and scrolls.
    void giftStripHeights_data()
    {
        QTest::addColumn<int>("groups");
        QTest::addColumn<bool>("unfold");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("none") << 0 << false << 0.0 << false << false;
        QTest::newRow("two") << 2 << false << 70.0 << false << false;
        QTest::newRow("three folded") << 3 << false << 94.0 << true << false;
        QTest::newRow("eleven unfolded") << 11 << true << 409.0 << true << false;
        QTest::newRow("fifteen unfolded") << 15 << true << 424.0 << true << true;
    }
    void giftStripHeights()
    {
        QFETCH(int, groups);
        QFETCH(bool, unfold);
        QFETCH(double, height);
        QFETCH(bool, toggle);
        QFETCH(bool, scrolls);
        auto *strip = new ECOpenBillMiniShoppingCartExtentionView;
        // Staged with no height at all, since the strip sets its own height when it gets its
        // items.
        stage(strip, 0);
        QList<double> told;
        // Set before the items, so the first height is reported too.
        strip->setFrameChangeCallback([&told](double h) { told.append(h); });
        QList<ECOpenBillShoppingCartGiftActivityGroupModel> items;
        for (int i = 0; i < groups; ++i) {
            ECOpenBillShoppingCartGiftActivityGroupModel group;
            group.activityRule.ruleContent = QStringLiteral("活动%1").arg(i);
            group.enjoyDiscountStatus = 1;
            items.append(group);
        }
        strip->setItems(items);
        QCOMPARE(strip->isVisible(), groups > 0);
        QCOMPARE(strip->openBtn()->isVisible(), toggle);
        if (unfold)
            QN_TAP(strip->openBtn());
        QCOMPARE(strip->viewHeight(), height);
        QCOMPARE(strip->height(), int(height));
        // QList::last() needs a non-empty list, so this relies on the strip reporting a height
        // even for no groups, where it is 0.
        QCOMPARE(told.last(), height);
        QCOMPARE(strip->listScrolls(), scrolls);
        if (unfold) {
            // Folding again: two rows under the toggle.
            QN_TAP(strip->openBtn());
            // The folded height does not depend on the number of groups: 94 for eleven as for
            // fifteen.
            QCOMPARE(strip->viewHeight(), 94.0);
            QVERIFY(!strip->listScrolls());
        }
    }
};

// The moc output included below covers the report sink as well as the test class, since both use
// Q_OBJECT in this source file.
QN_TEST_MAIN(tst_ECOpenBillCartRows)
#include "tst_ECOpenBillCartRows.moc"
