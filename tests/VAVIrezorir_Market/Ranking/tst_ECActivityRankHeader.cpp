// The column header and the guide's own line around an activity's rank list, on a page of the
// main window: the titles per ranking type and period state, the own line's two- and three-box
// forms per ranking type, period state and after-sales display (texts, figure colours, box
// widths, the hints of a guide off the list), and the warning icon whose tap explains the limit.

#include "QNTestMain.h"
#include "ECActivityRankListFooterView.h"
#include "ECActivitySectionHeaderView.h"
#include "ECScreenAdapt.h"
#include "ECStatisticsDesMonostratumController.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNMarkupLabel.h"
#include "QNPageHarness.h"
#include "QNStyleKit.h"
#include "QNTestInput.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// What a box shows, one line per visual line.
QString rhShown(const QNMarkupLabel *box)
{
    QString text = box->shownText();
    // A line break or a new block inside the drawn text can come as U+2028 or U+2029. Both become
    // a plain newline, so the data tables can write a two-line box as "售后率\n5.00%".
    text.replace(QChar::LineSeparator, QLatin1Char('\n')).replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

// Searches backwards from `at` for the nearest "color:#" and reads the colour that is in force
// there. The 6 skips "color:" and the 7 takes "#rrggbb", so "color:#e10404" gives #e10404. Without
// a colour before `at` the result is an invalid QColor, which equals no expected colour.
QColor rhColourAt(const QString &markup, qsizetype at)
{
    const qsizetype from = markup.lastIndexOf(QStringLiteral("color:#"), at);
    return from < 0 ? QColor() : QColor(markup.mid(from + 6, 7));
}

// The colour the box draws `figure` in, and the colour of its other text.
QColor rhFigureColour(const QNMarkupLabel *box, const QString &figure)
{
    const QString markup = box->shownMarkup();
    // The figure must fill a span by itself, between ">" and "</span>". It is escaped first
    // because the markup holds it escaped. `at` is the ">" that closes the opening tag, so the
    // backward search meets that span's own colour first. A figure drawn together with other text
    // is not found and gives an invalid colour.
    const qsizetype at = markup.indexOf(QLatin1Char('>') + figure.toHtmlEscaped() + QStringLiteral("</span>"));
    return at < 0 ? QColor() : rhColourAt(markup, at);
}
// Takes the first colour in the markup, so the box has to begin with its plain text and not with
// the figure, as "预计奖励 88.80" does. The + 1 puts the start just behind the first match. With no
// colour at all it turns -1 into 0, and the result is an invalid colour.
QColor rhTextColour(const QNMarkupLabel *box) { return rhColourAt(box->shownMarkup(), box->shownMarkup().indexOf(QStringLiteral("color:#")) + 1); }

// Expected for the figures in the amount and reward boxes, and for the after-sales rate once it is
// over the limit.
const QColor kRhRed(0xE1, 0x04, 0x04);
} // namespace

// Each test shows a new view on a new page. The views are drawn for real and then read back
// through their labels, so texts, colours and geometry are checked as shown.
class tst_ECActivityRankHeader : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Set anew by showOnPage, so it belongs to the view that was shown last.
    QNBaseViewController *m_page = nullptr;

    // Puts a View on a new page, which becomes its parent, and pushes the page. The width is fixed
    // at 375, and the expected positions in the tests are worked out from it. It returns nullptr
    // when the page is not exposed in time or the view is hidden. Callers must check that with
    // QVERIFY, which cannot stand in here because it returns without a value.
    template<class View>
    View *showOnPage(int height)
    {
        m_page = new QNBaseViewController;
        auto *view = new View(m_page);
        view->setGeometry(0, 300, 375, height);
        m_stage.push(m_page);
        return QTest::qWaitForWindowExposed(m_page) && view->isVisible() ? view : nullptr;
    }

private slots:
    void initTestCase()
    {
        // Instant animations and the theme are set before the stage starts, so they are in place
        // for the first page.
        PZAnimationClock::setInstant(true);
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init() { QVERIFY(m_stage.reset()); }

    void columnTitles_data()
    {
        QTest::addColumn<QString>("amountTypeDesc");
        QTest::addColumn<qint64>("rankType");
        QTest::addColumn<qint64>("status");
        QTest::addColumn<QString>("figureTitle");
        QTest::addColumn<QString>("rewardTitle");
        // The qint64 casts are needed: QTest compares the type of each streamed value with its
        // column and aborts on an int in a qint64 column. In these rows the ranking type picks the
        // figure title and the status picks the reward title, with "奖励金" at status 3 and "预计奖励" at
        // 0, 1 and 2.
        QTest::newRow("amount, running") << "成交金额" << qint64(1) << qint64(1) << "成交金额" << "预计奖励";
        QTest::newRow("amount, ended") << "成交金额" << qint64(1) << qint64(3) << "成交金额" << "奖励金";
        // The card ranking has a fixed title, so the amount name given here must not show.
        QTest::newRow("cards, not started") << "成交金额" << qint64(2) << qint64(0) << "开卡数" << "预计奖励";
        QTest::newRow("cards, ended") << "" << qint64(2) << qint64(3) << "开卡数" << "奖励金";
        // An empty name gives an empty title; the header does not go back to its initial "排行金额".
        QTest::newRow("amount without a name") << "" << qint64(1) << qint64(2) << "" << "预计奖励";
    }
    void columnTitles()
    {
        QFETCH(QString, amountTypeDesc);
        QFETCH(qint64, rankType);
        QFETCH(qint64, status);
        QFETCH(QString, figureTitle);
        QFETCH(QString, rewardTitle);
        auto *header = showOnPage<ECActivitySectionHeaderView>(30);
        QVERIFY(header);
        // The titles a new header carries before anything is set.
        QCOMPARE(header->rankLabel()->text(), QStringLiteral("排名"));
        QCOMPARE(header->roleLabel()->text(), QStringLiteral("导购"));
        QCOMPARE(header->totalLabel()->text(), QStringLiteral("排行金额"));
        QCOMPARE(header->rewardLabel()->text(), QStringLiteral("预计奖励"));
        header->setAmountTypeDesc(amountTypeDesc);
        // The name alone shows nothing until the type is set.
        QCOMPARE(header->totalLabel()->text(), QStringLiteral("排行金额"));
        header->setRankType(rankType);
        header->setStatus(status);
        QCOMPARE(header->totalLabel()->text(), figureTitle);
        QCOMPARE(header->rewardLabel()->text(), rewardTitle);
        QCOMPARE(header->rankLabel()->geometry(), QRect(5, 0, 70, 30));
        // The reward column is held to the right edge: 375 - 10 - 95 = 270, so it covers x 270 to
        // 364.
        QCOMPARE(header->rewardLabel()->geometry(), QRect(375 - 10 - 95, 0, 95, 30));
        // The columns must meet without gap or overlap. QRect::right() is left + width - 1, hence
        // the + 1 to get the edge. The figure column therefore ends where the reward column
        // starts, at 270.
        QCOMPARE(header->totalLabel()->geometry().left(), header->roleLabel()->geometry().right() + 1);
        QCOMPARE(header->totalLabel()->geometry().right() + 1, header->rewardLabel()->geometry().left());
    }

    // The after-sales box appears in the rows with ranking type 1, status 3 and showRefundRate
    // together. The boxes then put the figure on a second line; in the two-box form a space
    // separates name and figure.
    void ownLine_data()
    {
        QTest::addColumn<qint64>("rankType");
        QTest::addColumn<qint64>("status");
        QTest::addColumn<bool>("showRefundRate");
        QTest::addColumn<bool>("isRank");
        QTest::addColumn<bool>("isMatchAmount");
        QTest::addColumn<double>("refundRate");
        QTest::addColumn<QString>("amountTypeDesc");
        QTest::addColumn<QString>("rankText");
        QTest::addColumn<QString>("figureText");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("rewardText");
        QTest::addColumn<QString>("rewardFigure");
        QTest::addColumn<bool>("hint");
        QTest::addColumn<QString>("refundText"); // "" when the after-sales box is hidden
        QTest::addColumn<bool>("warning");
        // Shared figures: place 4, 1234.5 of "成交金额", 18 cards, reward 88.8 expected and 66.6
        // earned, rate limit 3 %, 10 rewarded places, 3 cards or 99.99 missing.
        QTest::newRow("amount, on the list, running")
            << qint64(1) << qint64(1) << true << true << false << 5.0 << "成交金额" << "4" << "成交金额 1234.50"
            << "1234.50" << "预计奖励 88.80" << "88.80" << false << "" << false;
        QTest::newRow("amount, ended, with the rate over the limit")
            << qint64(1) << qint64(3) << true << true << false << 5.0 << "成交金额" << "4" << "成交金额\n1234.50"
            << "1234.50" << "可获奖励\n66.60" << "66.60" << false << "售后率\n5.00%" << true;
        // A rate equal to the limit, 3.0 against 3, is still allowed: no icon, and the rate stays
        // black.
        QTest::newRow("amount, ended, the rate at the limit")
            << qint64(1) << qint64(3) << true << true << false << 3.0 << "成交金额" << "4" << "成交金额\n1234.50"
            << "1234.50" << "可获奖励\n66.60" << "66.60" << false << "售后率\n3.00%" << false;
        QTest::newRow("amount, ended, no rate shown")
            << qint64(1) << qint64(3) << false << true << false << 5.0 << "成交金额" << "4" << "成交金额 1234.50"
            << "1234.50" << "可获奖励 66.60" << "66.60" << false << "" << false;
        // The card ranking shows rewardAmount (88.80) even after the end, under the title "可获奖励".
        // Only the ended amount ranking changes to actualRewardAmount (66.60).
        QTest::newRow("cards, ended, the rate never shown")
            << qint64(2) << qint64(3) << true << true << false << 5.0 << "成交金额" << "4" << "开卡数 18" << "18"
            << "可获奖励 88.80" << "88.80" << false << "" << false;
        QTest::newRow("off the list, entry figure met")
            << qint64(1) << qint64(1) << false << false << true << 0.0 << "成交金额" << "未上榜" << "成交金额 1234.50"
            << "1234.50" << "进入10名就能获得奖励" << "10" << true << "" << false;
        // The missing 99.99 is shown as ￥99: the fraction is cut off, since rounding would give
        // 100.
        QTest::newRow("off the list, amount missing")
            << qint64(1) << qint64(0) << false << false << false << 0.0 << "成交金额" << "未上榜" << "成交金额 1234.50"
            << "1234.50" << "还差￥99就能参与排名" << "￥99" << true << "" << false;
        QTest::newRow("off the list, cards missing")
            << qint64(2) << qint64(1) << false << false << false << 0.0 << "成交金额" << "未上榜" << "开卡数 18" << "18"
            << "还差3人就能参与排名" << "3" << true << "" << false;
        QTest::newRow("off the list after the end: no hint")
            << qint64(1) << qint64(3) << false << false << false << 0.0 << "成交金额" << "未上榜" << "成交金额 1234.50"
            << "1234.50" << "可获奖励 66.60" << "66.60" << false << "" << false;
        // The separator stays when the name is empty, so the text starts with a space here and
        // with a line break in the three-box form below.
        QTest::newRow("no amount name, two boxes")
            << qint64(1) << qint64(1) << false << true << false << 0.0 << "" << "4" << " 1234.50" << "1234.50"
            << "预计奖励 88.80" << "88.80" << false << "" << false;
        QTest::newRow("no amount name, three boxes")
            << qint64(1) << qint64(3) << true << true << false << 1.0 << "" << "4" << "\n1234.50" << "1234.50"
            << "可获奖励\n66.60" << "66.60" << false << "售后率\n1.00%" << false;
    }
    void ownLine()
    {
        QFETCH(qint64, rankType);
        QFETCH(qint64, status);
        QFETCH(bool, showRefundRate);
        QFETCH(bool, isRank);
        QFETCH(bool, isMatchAmount);
        QFETCH(double, refundRate);
        QFETCH(QString, amountTypeDesc);
        QFETCH(QString, rankText);
        QFETCH(QString, figureText);
        QFETCH(QString, figure);
        QFETCH(QString, rewardText);
        QFETCH(QString, rewardFigure);
        QFETCH(bool, hint);
        QFETCH(QString, refundText);
        QFETCH(bool, warning);
        auto *line = showOnPage<ECActivityRankListFooterView>(55);
        QVERIFY(line);
        auto own = std::make_shared<ECactivityRankPersonalModel>();
        own->rankType = rankType;
        own->showRefundRate = showRefundRate;
        own->amountTypeDesc = amountTypeDesc;
        own->isRank = isRank;
        // These values are the same for all rows and differ from one another. A text built from
        // the wrong field, say 88.8 in place of 66.6, therefore fails.
        own->rankNum = 4;
        own->rankAmount = 1234.5;
        own->openCardNum = 18;
        own->rewardAmount = 88.8;
        own->actualRewardAmount = 66.6;
        own->refundRate = refundRate;
        own->activityRefundRate = 3;
        own->isMatchAmount = isMatchAmount;
        own->activityOrderRank = 10;
        own->lessOpenCardNum = 3;
        own->lessRankAmount = 99.99;
        // The status has to come first, because only setPersonalModel redraws the line.
        line->setStatus(status);
        line->setPersonalModel(own);

        QCOMPARE(line->rankLabel()->text(), rankText);
        // "未上榜" is longer than a place number and gets a smaller font in the same 45 wide box.
        QCOMPARE(line->rankLabel()->font().pixelSize(), isRank ? 14 : 11);
        QCOMPARE(rhShown(line->amountLabel()), figureText);
        QCOMPARE(rhFigureColour(line->amountLabel(), figure), kRhRed);
        QCOMPARE(rhShown(line->rewardLabel()), rewardText);
        QCOMPARE(rhFigureColour(line->rewardLabel(), rewardFigure), kRhRed);
        QCOMPARE(rhTextColour(line->rewardLabel()), QNStyleKit::theme(hint ? "kMain_four" : "kMain_black"));
        const bool three = !refundText.isEmpty();
        QCOMPARE(line->refundLabel()->isVisible(), three);
        if (three) {
            QCOMPARE(rhShown(line->refundLabel()), refundText);
            // The part after the first line break: "售后率\n5.00%" gives "5.00%".
            const QString rate = refundText.section(QLatin1Char('\n'), 1);
            QCOMPARE(rhFigureColour(line->refundLabel(), rate), warning ? kRhRed : QNStyleKit::theme("kMain_black"));
        }
        // Three boxes are 105 wide each and two are 147, before scaling. Widths are whole pixels,
        // so the scaled value is cut to an int.
        const int boxWidth = int(ECRatioValue(three ? 105 : 147));
        QCOMPARE(line->amountLabel()->width(), boxWidth);
        QCOMPARE(line->rewardLabel()->width(), boxWidth);
        QCOMPARE(line->showRefundBtn()->isVisible(), warning);
        QCOMPARE(line->rankLabel()->geometry(), QRect(10, 8, 45, 40));
    }

    // The icon's tap explains the limit; a later two-box drawing leaves no icon behind.
    void warningIconExplainsTheLimit()
    {
        auto *line = showOnPage<ECActivityRankListFooterView>(55);
        QVERIFY(line);
        auto own = std::make_shared<ECactivityRankPersonalModel>();
        // Amount ranking, rate shown, 5 over a limit of 3, and status 3 below: together these
        // bring up the icon.
        own->rankType = 1;
        own->showRefundRate = true;
        own->amountTypeDesc = QStringLiteral("成交金额");
        own->isRank = true;
        own->refundRate = 5;
        own->activityRefundRate = 3;
        line->setStatus(3);
        line->setPersonalModel(own);
        QVERIFY(line->showRefundBtn()->isVisible());
        QN_TAP(line->showRefundBtn());
        ECStatisticsDesMonostratumController *pop = line->desMonostratumController();
        QTRY_VERIFY(pop->isShown());
        // The text names the limit, 3, without decimals, and not the guide's own rate of 5.
        QCOMPARE(pop->dataArray(), QStringList{QStringLiteral("售后率>3%无法获得奖励")});
        pop->tapAction();
        QTRY_VERIFY(!pop->isShown());

        line->setStatus(1);
        // Status alone redraws nothing.
        QVERIFY(line->showRefundBtn()->isVisible());
        // The same record object is set again, so the line must redraw even when the pointer has
        // not changed.
        line->setPersonalModel(own);
        QVERIFY(!line->showRefundBtn()->isVisible());
        QVERIFY(!line->refundLabel()->isVisible());
        // No record reads as an empty one: off the list.
        line->setPersonalModel(nullptr);
        QCOMPARE(line->rankLabel()->text(), QStringLiteral("未上榜"));
    }
};

// The Q_OBJECT class is declared in a .cpp, so its moc output has to be included after it.
QN_TEST_MAIN(tst_ECActivityRankHeader)
#include "tst_ECActivityRankHeader.moc"
