// The guide workbench's cards as a user sees and taps them: the data board's grid, figures and
// what a figure opens; the notice board's rows, arrow and short times; the task strip's tiles,
// slider, countdowns and the pages a tile opens; the hot goods' grid, row heights, bold figures
// and the share button; the customer card's empty state; the loop progress ring.

#include "QNTestMain.h"
#include "PZAnimationClock.h"
#include "CTMediator.h"
#include "ECCustomerBehaviorCell.h"
#include "ECDataBoardCell.h"
#include "ECDataBoardView.h"
#include "ECGuideWorkBenchViewModel.h"
#include "ECLoopProgressView.h"
#include "ECNoticeBoardContentView.h"
#include "ECWbMineCustomerFreeView.h"
#include "ECWorbenchMineTaskCell.h"
#include "ECWorkBenMyCustomerCell.h"
#include "ECWorkBenchHotGoodsCell.h"
#include "ECWorkBenchHotGoodsItem.h"
#include "QNHostileMarkup.h"
#include "QNMarkupLabel.h"
#include "ECWorkBenchMineTaskItem.h"
#include "ECWorkBenchMineTaskView.h"
#include "ECWorkBenchMoreView.h"
#include "ECWorkBenchNoDataView.h"
#include "ECWorkBenchNoticeBoardCell.h"
#include "ECWorkBenchUserInfoView.h"
#include "QNBaseViewController.h"
#include "QNClock.h"
#include "QNLog.h"
#include "PZImageView.h"
#include "QNPageHarness.h"
#include "QNSafeTextDocument.h"
#include "QNSVP.h"
#include "QNScreen.h"
#include "QNTestInput.h"
#include "QNTestLines.h"
#include "QNTimeCountDown.h"
#include "QNUserDefaults.h"

#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QImage>
#include <QTest>
#include <QTimeZone>

namespace {
// One call as the mediator's observer reports it. The map is held by value because the observer
// only gets a reference, and the tests look at it long after the tap has returned. The observer's
// last argument, a bool, is not kept.
struct CardsMediatorCall
{
    QString target;
    QString action;
    QVariantMap params;
};

// The fixed title is what figureText() later expects on the cell's title label. With the defaults,
// an empty code and dataType 0, a figure serves the layout and text tests; figureTapOpens() passes
// both to choose what a tap opens.
ECGuideWorkBenchDataPerformanceInfoModel cardsFigure(const QString &value, const QString &code = QString(),
                                                     qulonglong dataType = 0)
{
    ECGuideWorkBenchDataPerformanceInfoModel item;
    item.dataValue = value;
    item.dataTitle = QStringLiteral("业绩");
    item.code = code;
    item.dataType = dataType;
    return item;
}

// The values run from "1" to the text of n, so the figures differ from one another while their
// count is what the grid tests work with. Zero gives an empty list.
QList<ECGuideWorkBenchDataPerformanceInfoModel> cardsFigures(int n)
{
    QList<ECGuideWorkBenchDataPerformanceInfoModel> list;
    for (int i = 0; i < n; ++i)
        list << cardsFigure(QString::number(i + 1));
    return list;
}

// endTime goes in unchanged, so a caller may give seconds or milliseconds; countdown() does both.
// The title is built from the id: id 9104 gives "任务9104", which taskTapOpens() expects again in
// the parameters of the opened page. The customer text and the "40%" are what scopeTag() reads
// back from the tile.
ECGuideWorkBenchCyclicQuestInfoModel cardsTask(qint64 id, qulonglong questType, qint64 endTime,
                                               qulonglong customerType = 0)
{
    ECGuideWorkBenchCyclicQuestInfoModel task;
    task.cyclicQuestId = id;
    task.title = QStringLiteral("任务%1").arg(id);
    task.questType = questType;
    task.endTime = endTime;
    task.customerType = customerType;
    task.customerDesc = QStringLiteral("指定客户");
    task.completionPercent = QStringLiteral("40%");
    return task;
}

// The default channel 1 is the one for which shareButton() expects the share page to open; 2 gives
// the refusal message. The name carries the id, so a tile can be told by its title. Tests of the
// ranking line overwrite the tag.
ECGuiWorkBenchHotGoodInfoModel cardsGoods(const QString &id, qulonglong channel = 1)
{
    ECGuiWorkBenchHotGoodInfoModel goods;
    goods.goodsId = id;
    goods.goodsName = QStringLiteral("商品") + id;
    goods.tag = QStringLiteral("热销第1名");
    goods.saleChannelType = channel;
    return goods;
}

// The bold runs of an attributed text, as their texts.
QStringList cardsBoldRuns(const QNString::AttributedString &text)
{
    // Neighbouring bold characters are gathered into one run, and the first character that is not
    // bold closes it. For "1.2.3" with the second point in normal weight the result is "1.2" and
    // "3". A character without a font counts as not bold.
    QStringList runs;
    QString run;
    for (qsizetype i = 0; i < text.string.size(); ++i) {
        const auto font = text.fontAt(i);
        if (font && font->bold) {
            run += text.string.at(i);
        } else if (!run.isEmpty()) {
            runs << run;
            run.clear();
        }
    }
    // A text that ends in bold has no later character to close its run, so the last one is added
    // here. Without this the "3" at the end of "1.2.3" would be lost.
    if (!run.isEmpty())
        runs << run;
    return runs;
}

// The characters of the text drawn at `size`.
QString cardsCharsAtSize(const QNString::AttributedString &text, double size)
{
    // Characters are joined in text order even when they stand apart, so the result tells which
    // ones have the size but not where they are. A test that cares about the place must ask for
    // the font at an index as well.
    QString chars;
    for (qsizetype i = 0; i < text.string.size(); ++i) {
        const auto font = text.fontAt(i);
        if (font && font->pointSize == size)
            chars += text.string.at(i);
    }
    return chars;
}

// Builds a moment from a wall-clock time on a day counted from today, in the system's time zone,
// and gives it in milliseconds since the epoch. Today comes from QNClock, so a fixed clock moves
// the result too. Adding days to the date, not 24-hour spans to the time, keeps the hour right
// across a change to or from summer time.
qint64 cardsLocalMs(int daysFromToday, int hour, int minute, int second = 0, int ms = 0)
{
    const QDate today = QNClock::now().toTimeZone(QTimeZone::systemTimeZone()).date();
    const QDateTime at(today.addDays(daysFromToday), QTime(hour, minute, second, ms), QTimeZone::systemTimeZone());
    return at.toMSecsSinceEpoch();
}
} // namespace

// QtTest calls the private slots by name: a slot ending in "_data" fills the rows for the slot of
// the same name, and init() runs before each row. Cards get their models directly through setters,
// so no server answer is prepared here. Taps are judged by two recordings, the mediator calls in
// m_calls and the log lines in m_log.
class tst_ECGuideWorkBenchCards : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Gives the window and navigation the cards are shown in. It is started once for the whole
    // class and reset before each row, so pages pushed by one row should not be relied on in the
    // next.
    QNPageHarness m_stage;
    QNHostileMarkup m_hostile;
    // Filled by the observer set in initTestCase() and emptied by init(). Tests that tap twice, or
    // that must not count calls made while the card was being shown, clear it themselves just
    // before the tap.
    QList<CardsMediatorCall> m_calls;
    QStringList m_log;

    // A page of the window holding `card` at the given height, shown as a user would see it.
    template<class Card>
    Card *show(Card *card, int height)
    {
        // The page becomes the card's parent and so its owner; callers keep a plain pointer and
        // must not delete the card.
        auto *page = new QNBaseViewController();
        card->setParent(page);
        card->setGeometry(0, 0, int(QNScreen::mainScreenWidth()), height);
        // QWidget::setParent() hides the widget, so it is shown explicitly here. It becomes
        // visible together with the page, and the isVisible() checks in the tests depend on that.
        card->show();
        m_stage.push(page);
        // Lets pending layout, show and paint events run before the caller measures or taps.
        // Models are set after this point, so the tests exercise a card that is already on screen.
        QCoreApplication::processEvents();
        return card;
    }

    // Picks the tracking events out of the log by the word "elementid", as other log lines land in
    // m_log too. A test that wants the events of one tap clears m_log first and then expects
    // exactly one line.
    QStringList tapEvents() const
    {
        QStringList events;
        for (const QString &line : m_log) {
            if (line.contains(QLatin1String("elementid")))
                events << line;
        }
        return events;
    }

private slots:
    void initTestCase()
    {
        // Without a usable temporary directory the harness has nowhere to work, and a failure in
        // initTestCase() makes QtTest skip the test functions altogether.
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        // The observer and the log sink below both capture this object. They are set once and stay
        // for all rows, which is why init() empties the lists and does not set them again.
        CTMediator::sharedInstance()->setCallObserver(
            [this](const QString &target, const QString &action, const QVariantMap &params, bool) {
                m_calls.append({target, action, params});
            });
        QNLogging::setSink([this](const QString &line) { m_log << line; });
    }

    void cleanupTestCase()
    {
        // Both callbacks point into this object, so they are taken away before the harness shuts
        // down; a log line or mediator call during the shutdown then no longer reaches the lists.
        QNLogging::setSink({});
        CTMediator::sharedInstance()->setCallObserver({});
        QNClock::reset();
        m_stage.finish();
    }

    void init()
    {
        // The reset comes before the lists are emptied, so anything it logs or calls is not
        // counted for the row that follows.
        QVERIFY(m_stage.reset());
        m_calls.clear();
        m_log.clear();
        // Several tests fix the clock, and a failed check leaves its function early. Putting the
        // clock back here keeps a fixed time from reaching the next row, whichever way the last
        // one ended.
        QNClock::reset();
        // figureTapOpens() stores this switch, and it would otherwise outlive its row. Removing it
        // gives the other tests the unset state.
        QNUserDefaults::removeObjectForKey(QStringLiteral("TurnCommissionAccountDetails"));
    }

    // Up to four figures share one row, with a smaller font of 25 for four. Five and six go back
    // to three columns and a second row. For five, the last index is 4, so row 4 / 3 = 1 and
    // column 4 % 3 = 1, both counted from zero.
    void dataBoardGrid_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("font");
        QTest::addColumn<int>("lastRow");
        QTest::addColumn<int>("lastColumn");
        QTest::newRow("1") << 1 << 1 << 30.0 << 0 << 0;
        QTest::newRow("2") << 2 << 2 << 30.0 << 0 << 1;
        QTest::newRow("3") << 3 << 3 << 30.0 << 0 << 2;
        QTest::newRow("4") << 4 << 4 << 25.0 << 0 << 3;
        QTest::newRow("5") << 5 << 3 << 30.0 << 1 << 1;
        QTest::newRow("6") << 6 << 3 << 30.0 << 1 << 2;
    }

    void dataBoardGrid()
    {
        QFETCH(int, n);
        QFETCH(int, columns);
        QFETCH(double, font);
        QFETCH(int, lastRow);
        QFETCH(int, lastColumn);
        // The height of 136 is room for two rows of 68, as five and six figures need. Cells have
        // to be visible as well as present.
        auto *board = show(new ECDataBoardView, 136);
        board->setDataPerformanceList(cardsFigures(n));
        // The columns share the screen's width less 5 points at either side. The division stays in
        // floating point and is cut to whole points only in the comparisons: cutting it first
        // would move the last column by up to a few points from where the board puts it.
        const double cellWidth = (QNScreen::mainScreenWidth() - 10) / columns;
        QCOMPARE(board->columnCount(), columns);
        const QList<ECDataBoardCell *> cells = board->cells();
        QCOMPARE(cells.size(), n);
        for (ECDataBoardCell *cell : cells) {
            QCOMPARE(cell->contentFont(), font);
            QCOMPARE(cell->width(), int(cellWidth));
            QCOMPARE(cell->height(), 68);
            QVERIFY(cell->isVisible());
        }
        const QRect last = cells.last()->geometry();
        QCOMPARE(last.x(), int(lastColumn * cellWidth + 5));
        QCOMPARE(last.y(), lastRow * 68);

        // An empty list leaves the figures as they were.
        board->setDataPerformanceList({});
        QCOMPARE(board->cells().size(), n);
        // A new list replaces the old figures.
        board->setDataPerformanceList(cardsFigures(2));
        // Two cells, not n + 2: the cells of the former list must be gone from cells(), as a tap
        // finds its figure through them.
        QCOMPARE(board->cells().size(), 2);
    }

    // The small part begins at the last point, or at the percent sign when there is no point:
    // "12.5%" splits into "12" and ".5%". Empty and "<null>" values are shown as a plain "0" in
    // the large size.
    void figureText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("large");
        QTest::addColumn<QString>("small");
        QTest::newRow("decimals") << "1234.56" << "1234" << ".56";
        QTest::newRow("percent") << "12%" << "12" << "%";
        QTest::newRow("decimal percent") << "12.5%" << "12" << ".5%";
        QTest::newRow("whole") << "36" << "36" << "";
        QTest::newRow("empty") << "" << "0" << "";
        QTest::newRow("null-like") << "<null>" << "0" << "";
        QTest::newRow("two points") << "3.3.3" << "3.3" << ".3";
    }

    void figureText()
    {
        QFETCH(QString, value);
        QFETCH(QString, large);
        QFETCH(QString, small);
        ECDataBoardCell cell(QRect(0, 0, 120, 68));
        // The large size is chosen here, while the small one, 17, comes from the cell. The font is
        // set before the model, the order in which the text can be built with the right size at
        // once.
        cell.setContentFont(30);
        cell.setInfoModel(cardsFigure(value));
        const QNString::AttributedString &text = cell.contentText();
        QCOMPARE(cardsCharsAtSize(text, 30), large);
        QCOMPARE(cardsCharsAtSize(text, 17), small);
        QCOMPARE(cell.titleLabel()->text(), QStringLiteral("业绩"));
        for (qsizetype i = 0; i < text.string.size(); ++i)
            QCOMPARE(text.colorAt(i), std::optional<QColor>(QColor(Qt::white)));
        // The first occurrence of the suffix is the small one: ".3" of "3.3.3" is at 1.
        if (value == QLatin1String("3.3.3")) {
            QCOMPARE(text.fontAt(1)->pointSize, 17.0);
            QCOMPARE(text.fontAt(3)->pointSize, 30.0);
        }
    }

    // The first row is harmless markup that a rich-text label would turn into bold text; the rest
    // come from the shared set of cases. Whether that set is valid is checked in the test itself,
    // before its results are used.
    void serverTextShownLiterally_data()
    {
        QTest::addColumn<QString>("server");
        QTest::newRow("bold tag") << QStringLiteral("<b>热销10件</b>");
        for (const QNHostileMarkup::Case &c : m_hostile.cases())
            QTest::newRow(qPrintable(c.name)) << c.text;
    }

    // A figure's value and a hot goods' ranking line come from the server and are set into
    // styled spans: what they hold is shown as text, nothing is loaded. Wide enough for the
    // whole text, so nothing is cut.
    void serverTextShownLiterally()
    {
        QFETCH(QString, server);
        QVERIFY(m_hostile.isValid());
        // Taken before any server text is set, so the checks below have a starting value to
        // compare with. The same value serves both widgets; a load refused for the first would
        // therefore also show up in the second check.
        const int refused = QNSafeTextDocument::refusedLoads();

        ECDataBoardCell figure(QRect(0, 0, 1600, 68));
        figure.setContentFont(12);
        figure.setInfoModel(cardsFigure(server));
        figure.show();
        // The cell has no parent and is a window of its own here. Waiting until it is exposed
        // makes sure it has really been laid out and drawn before the label is examined.
        QVERIFY(QTest::qWaitForWindowExposed(&figure));
        QString fault = QNHostileMarkup::checkShownLiterally(figure.contentLabel(), refused, server);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("data board figure: ") + fault));

        ECGuiWorkBenchHotGoodInfoModel goods = cardsGoods(QStringLiteral("710009"));
        goods.tag = server;
        ECWorkBenchHotGoodsItem tile(QRect(0, 0, 1600, 300));
        tile.setInfoModel(goods);
        tile.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tile));
        fault = QNHostileMarkup::checkShownLiterally(tile.goodRanking(), refused, server);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("hot goods ranking: ") + fault));
    }

    // The code is looked at before the type: "c10010" with the switch on opens the reward account
    // even though its type is 2. With the switch off the type decides, so type 1 goes to the data
    // hub and type 2 opens nothing. An empty action means that no call may be made.
    void figureTapOpens_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<qulonglong>("dataType");
        QTest::addColumn<bool>("commissionSwitch");
        QTest::addColumn<QString>("action");
        QTest::newRow("commission to the reward account") << "c10010" << 2ull << true << "RewardAccountDetail";
        QTest::newRow("commission without the switch, type 1") << "c10010" << 1ull << false << "MainTabBarController";
        QTest::newRow("commission without the switch, type 2") << "c10010" << 2ull << false << "";
        QTest::newRow("type 1 to the data hub") << "c10001" << 1ull << true << "MainTabBarController";
        QTest::newRow("other") << "c10001" << 0ull << true << "";
    }

    void figureTapOpens()
    {
        QFETCH(QString, code);
        QFETCH(qulonglong, dataType);
        QFETCH(bool, commissionSwitch);
        QFETCH(QString, action);
        QNUserDefaults::setBool(commissionSwitch, QStringLiteral("TurnCommissionAccountDetails"));
        auto *board = show(new ECDataBoardView, 68);
        // The figure under test stands second and the first has no code, so a board that answered
        // with its first figure, whatever was tapped, would fail.
        board->setDataPerformanceList({cardsFigure("1"), cardsFigure("356.8", code, dataType)});
        m_calls.clear();
        QN_TAP(board->cells().at(1));
        if (action.isEmpty()) {
            QVERIFY(m_calls.isEmpty());
            return;
        }
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls.first().target, QStringLiteral("VAVIrezorir_Data"));
        QCOMPARE(m_calls.first().action, action);
        // The page that opens the next one is handed over under this key. Its value is not
        // compared, just its presence; for the reward account the size check below also rules out
        // other parameters.
        QVERIFY(m_calls.first().params.contains(QStringLiteral("superController")));
        if (action == QLatin1String("MainTabBarController")) {
            QCOMPARE(m_calls.first().params.value("selectIndex").toInt(), 0);
            QCOMPARE(m_calls.first().params.value("bizType").toInt(), 1);
        } else {
            QCOMPARE(m_calls.first().params.size(), 1);
        }
    }

    void noticeBoard()
    {
        auto *empty = show(new ECWorkBenchNoticeBoardCell, 90);
        empty->setNoticeList({});
        QVERIFY(empty->noNoticeView()->isVisible());
        QCOMPARE(empty->noNoticeView()->titleStr(), QStringLiteral("暂无新消息"));
        QVERIFY(!empty->bgView()->isVisible());
        QVERIFY(empty->rows().isEmpty());
        // Drawn at twice the points: the cell's "#F7F9FD" stays behind the white empty state,
        // whose corners round 10 (clipped: a point 2 in on the diagonal shows the cell, one 4 in
        // the white box) inside its half-point "#E5E9ED" border, one device pixel.
        const auto drawnAt2 = [](QWidget *widget) {
            QImage drawn(widget->size() * 2, QImage::Format_ARGB32_Premultiplied);
            drawn.setDevicePixelRatio(2);
            drawn.fill(Qt::transparent);
            widget->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::DrawWindowBackground);
            return drawn;
        };
        {
            const QImage cell = drawnAt2(empty);
            const QRect box = empty->noNoticeView()->geometry();
            const QColor back(0xF7, 0xF9, 0xFD);
            QCOMPARE(cell.pixelColor(2, 2), back);
            // Pixel 4 is 2 points in from the box's corner. From the centre of the rounding, at
            // (10, 10), that point is 8 × √2 ≈ 11.3 away, more than the radius of 10, so the
            // cell's own colour shows. At 4 points in, the distance is 6 × √2 ≈ 8.5, which lies
            // inside the white box.
            QCOMPARE(cell.pixelColor(box.x() * 2 + 4, box.y() * 2 + 4), back);
            QCOMPARE(cell.pixelColor(box.x() * 2 + 8, box.y() * 2 + 8), QColor(Qt::white));
            // Measured at the middle of the top edge, far from the rounded corners. The first
            // pixel row is the border and the very next is white already, which proves the line is
            // one device pixel thick and not a whole point.
            QCOMPARE(cell.pixelColor(box.center().x() * 2, box.y() * 2), QColor(0xE5, 0xE9, 0xED));
            QCOMPARE(cell.pixelColor(box.center().x() * 2, box.y() * 2 + 1), QColor(Qt::white));
            QCOMPARE(cell.pixelColor(box.x() * 2 + 30, box.center().y() * 2), QColor(Qt::white));
        }

        QList<ECGuideWBMessageInfoModel> list;
        // Three messages are given although the board shows two: the third must be dropped and the
        // first two kept in their order. The time is passed as text holding milliseconds.
        for (int i = 0; i < 3; ++i) {
            ECGuideWBMessageInfoModel channel;
            channel.title = QStringLiteral("消息%1").arg(i);
            channel.time = QString::number(QNClock::nowMs());
            list << channel;
        }
        auto *three = show(new ECWorkBenchNoticeBoardCell, 90);
        three->setNoticeList(list);
        three->setIsUnread(true);
        QVERIFY(three->bgView()->isVisible());
        QVERIFY(!three->noNoticeView()->isVisible());
        QCOMPARE(three->bgView()->size(), QSize(int(QNScreen::mainScreenWidth()) - 20, 70));
        const auto rows = three->rows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0)->contentLabel()->text(), QStringLiteral("消息0"));
        QCOMPARE(rows.at(1)->contentLabel()->text(), QStringLiteral("消息1"));
        // The rows are 15 high and start 25 apart, at 15 and 40. The width leaves out 55 points:
        // 15 on the left, then a gap of 10 before the arrow, which begins 30 from the right edge.
        QCOMPARE(rows.at(0)->geometry(), QRect(15, 15, three->bgView()->width() - 55, 15));
        QCOMPARE(rows.at(1)->geometry().y(), 40);
        QCOMPARE(three->arrowImageName(), QStringLiteral("ECGuide_WB_Notice_Unread_More"));
        three->setIsUnread(false);
        QCOMPARE(three->arrowImageName(), QStringLiteral("ECGuide_WB_Notice_More"));
        // In a board 70 high, an arrow of 20 placed at 25 stands in the middle.
        QCOMPARE(three->arrowImg()->geometry(), QRect(three->bgView()->width() - 30, 25, 20, 20));
        // Each time label stands on the white board itself, no light box under it.
        {
            const QImage cell = drawnAt2(three);
            QLabel *time = rows.at(0)->timeLabel();
            // Mapped to the cell and doubled, because the image counts device pixels. The sample
            // is taken one pixel inside the label's corner, where a background of the label's own
            // would show but its text would not be expected.
            const QPoint corner = time->mapTo(three, QPoint(0, 0)) * 2;
            QCOMPARE(cell.pixelColor(corner + QPoint(1, 1)), QColor(Qt::white));
            QCOMPARE(cell.pixelColor(2, 2), QColor(0xF7, 0xF9, 0xFD));
        }

        auto *one = show(new ECWorkBenchNoticeBoardCell, 90);
        one->setNoticeList(list.mid(0, 1));
        QCOMPARE(one->rows().size(), 1);
        // A single message is centred, not put in the first of two places: a row 20 high at 25
        // leaves 25 below it in the board of 70.
        QCOMPARE(one->rows().first()->geometry().y(), 25);
        QCOMPARE(one->rows().first()->geometry().height(), 20);
    }

    // Covers today, yesterday and other days, seen from 15:00 today. The rows for midnight, noon
    // and the last millisecond of yesterday are the edges: 00:30 is written as 12:30 in the
    // morning and 12:00 belongs to the afternoon. Days in the future get the plain date, like
    // those before yesterday.
    void noticeTime_data()
    {
        QTest::addColumn<qint64>("stamp");
        QTest::addColumn<QString>("expected");
        QTest::newRow("afternoon") << cardsLocalMs(0, 13, 5) << "下午 01:05";
        QTest::newRow("after midnight") << cardsLocalMs(0, 0, 30) << "上午 12:30";
        QTest::newRow("before noon") << cardsLocalMs(0, 11, 59) << "上午 11:59";
        QTest::newRow("noon") << cardsLocalMs(0, 12, 0) << "下午 12:00";
        QTest::newRow("yesterday late") << cardsLocalMs(-1, 23, 59, 59, 999) << "昨天";
        QTest::newRow("yesterday midnight") << cardsLocalMs(-1, 0, 0) << "昨天";
        const qint64 twoDaysAgo = cardsLocalMs(-2, 9, 0);
        // The expected date is worked out in local time, as the stamp was, so the row holds in any
        // time zone.
        QTest::newRow("two days ago") << twoDaysAgo
                                      << QDateTime::fromMSecsSinceEpoch(twoDaysAgo).date().toString("yyyy-MM-dd");
        const qint64 tomorrow = cardsLocalMs(1, 9, 0);
        QTest::newRow("a later day") << tomorrow
                                     << QDateTime::fromMSecsSinceEpoch(tomorrow).date().toString("yyyy-MM-dd");
    }

    void noticeTime()
    {
        QFETCH(qint64, stamp);
        QFETCH(QString, expected);
        // Fixes the time of day so that the stamps of today lie before or after it in a known way.
        // The day itself is still the real one, because init() has put the clock back, and so
        // agrees with the day used for the rows.
        QNClock::setFixed(cardsLocalMs(0, 15, 0));
        QCOMPARE(ECNoticeBoardContentView::timeText(QString::number(stamp)), expected);
    }

    void noticeTimeNotANumber()
    {
        // Text that is no number is read as 0, the start of the epoch. The expected day is
        // computed and not written out, since west of Greenwich that moment still falls on 31
        // December 1969.
        const QString epoch = QDateTime::fromSecsSinceEpoch(0).date().toString("yyyy-MM-dd");
        QCOMPARE(ECNoticeBoardContentView::timeText(QString()), epoch);
        QCOMPARE(ECNoticeBoardContentView::timeText(QStringLiteral("abc")), epoch);
    }

    void tasksEmpty()
    {
        auto *card = show(new ECWorbenchMineTaskCell, 145);
        card->setCyclicQuestList({});
        QVERIFY(card->taskFreeView()->isVisible());
        QCOMPARE(card->taskFreeView()->titleStr(), QStringLiteral("暂无待办任务"));
        QVERIFY(!card->mineTaskView()->isVisible());
        QVERIFY(card->mineTaskView()->items().isEmpty());
        QCOMPARE(card->titleLabel()->text(), QStringLiteral("我的任务"));
    }

    // Tiles are 215 wide and begin every 225 points from 10, so the tile for more follows at 10 +
    // 225 × n: 235 for one, 685 for three. The content ends 15 after that tile's width of 45. The
    // slider takes 45 / n of its 45-point track, and its last place is what remains: 45 − 15 = 30
    // for three tasks, 0 for one.
    void taskStrip_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("moreX");
        QTest::addColumn<int>("contentWidth");
        QTest::addColumn<int>("sliderWidth");
        QTest::addColumn<int>("endOffset");
        QTest::newRow("one") << 1 << 235 << 295 << 45 << 0;
        QTest::newRow("three") << 3 << 685 << 745 << 15 << 30;
    }

    void taskStrip()
    {
        QFETCH(int, n);
        QFETCH(int, moreX);
        QFETCH(int, contentWidth);
        QFETCH(int, sliderWidth);
        QFETCH(int, endOffset);
        QList<ECGuideWorkBenchCyclicQuestInfoModel> tasks;
        for (int i = 0; i < n; ++i)
            tasks << cardsTask(i + 1, 1, QNClock::nowMs() + 3600000);
        auto *card = show(new ECWorbenchMineTaskCell, 175);
        card->setCyclicQuestList(tasks);
        ECWorkBenchMineTaskView *strip = card->mineTaskView();
        QVERIFY(strip->isVisible());
        QVERIFY(!card->taskFreeView()->isVisible());
        const auto items = strip->items();
        QCOMPARE(items.size(), n);
        for (int i = 0; i < n; ++i)
            QCOMPARE(items.at(i)->geometry(), QRect(10 + 225 * i, 0, 215, 110));
        QCOMPARE(strip->moreDataView()->geometry(), QRect(moreX, 0, 45, 110));
        QCOMPARE(strip->contentView()->width(), contentWidth);
        QCOMPARE(strip->slideBackView()->size(), QSize(45, 3));
        QCOMPARE(strip->sliderView()->width(), sliderWidth);
        QCOMPARE(strip->sliderView()->x(), 0);
        QScrollBar *bar = strip->contentScrollView()->horizontalScrollBar();
        // Goes to the far end of whatever range the scroll bar has. For a single task the slider
        // fills its track, so the expected place is still 0. The wait allows the slider to be
        // carried there over time.
        bar->setValue(bar->maximum());
        QTRY_COMPARE(strip->sliderView()->x(), endOffset);
        if (endOffset > 0) {
            // Back to the start: the slider glides there over 0.35 s, easing in and out.
            PZAnimationClock::setManual(true);
            bar->setValue(0);
            QCOMPARE(strip->sliderView()->x(), endOffset);
            // Half of the 0.35 s. An even ease in and out is half way at that moment, 15 of 30
            // points, with 2 points allowed for rounding. The next step of 0.2 s goes past the end
            // to 0.375 s, and the slider must stop at 0 and not run beyond it.
            PZAnimationClock::advance(0.175);
            QVERIFY2(qAbs(strip->sliderView()->x() - endOffset / 2) <= 2, qPrintable(QString::number(strip->sliderView()->x())));
            PZAnimationClock::advance(0.2);
            QCOMPARE(strip->sliderView()->x(), 0);
            PZAnimationClock::setManual(false);
        }
    }

    // No tasks, or nothing to scroll: the slider stays at the start (no division by zero).
    void sliderOffsetGuards_data()
    {
        // In the last row the content can scroll by 745 − 375 = 370 points, and 185 is half of
        // that. Three tasks leave the slider 30 points to travel, so it stands at 15. The other
        // rows give a count of 0, a scroll range of 0 and one of −75.
        QTest::addColumn<double>("offset");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("contentWidth");
        QTest::addColumn<double>("viewWidth");
        QTest::addColumn<double>("expected");
        QTest::newRow("no tasks") << 50.0 << 0 << 70.0 << 375.0 << 0.0;
        QTest::newRow("no span") << 10.0 << 1 << 375.0 << 375.0 << 0.0;
        QTest::newRow("negative span") << 10.0 << 2 << 300.0 << 375.0 << 0.0;
        QTest::newRow("half way") << 185.0 << 3 << 745.0 << 375.0 << 15.0;
    }

    void sliderOffsetGuards()
    {
        QFETCH(double, offset);
        QFETCH(int, count);
        QFETCH(double, contentWidth);
        QFETCH(double, viewWidth);
        QFETCH(double, expected);
        const double result = ECWorkBenchMineTaskView::sliderOffset(offset, count, contentWidth, viewWidth);
        // Checked on its own first, so that a division by zero is reported as such and not as an
        // unequal number.
        QVERIFY(qIsFinite(result));
        QCOMPARE(result, expected);
    }

    // From a whole day on, the button counts full days and drops the rest: a day plus 3661 seconds
    // is still one day. The change lies between 86400 seconds, shown as a day, and 86399, shown as
    // 23:59:59. An end already passed stays at zero and does not turn negative.
    void countdown_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("title");
        QTest::newRow("a day and more") << qint64(86400 + 3661) << "剩1天结束 去完成";
        QTest::newRow("exactly a day") << qint64(86400) << "剩1天结束 去完成";
        QTest::newRow("just under a day") << qint64(86399) << "23:59:59 去完成";
        QTest::newRow("passed") << qint64(-30) << "00:00:00 去完成";
    }

    // The tile's button counts down on the app's clock; an end in seconds or milliseconds alike.
    void countdown()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, title);
        // The fixed time is in milliseconds, and endSeconds below starts from the same moment in
        // seconds. The two tasks then end at the same instant in different units, so their buttons
        // must read alike.
        QNClock::setFixed(1798000000000);
        const qint64 endSeconds = 1798000000 + seconds;
        auto *card = show(new ECWorbenchMineTaskCell, 175);
        card->setCyclicQuestList({cardsTask(1, 1, endSeconds), cardsTask(2, 1, endSeconds * 1000)});
        const auto items = card->mineTaskView()->items();
        QCOMPARE(items.size(), 2);
        QTRY_COMPARE(items.at(0)->taskCountdownBtn()->text(), title);
        QCOMPARE(items.at(1)->taskCountdownBtn()->text(), title);
    }

    // The task card's picture fills the tile at its own ratio, its overflow cut off (not
    // squeezed to the tile), and is cut to the card's corners of 10.
    void taskPictureFillsAndRounds()
    {
        // The host owns the tile and, through it, the picture; being on the stack, it takes them
        // along at the end. It is never shown: the picture is checked by drawing it into an image.
        QWidget host;
        host.resize(375, 300);
        PZImageView *picture = (new ECWorkBenchMineTaskItem(QRect(0, 0, 215, 110), &host))->taskBGImgView();
        QVERIFY(QNTestLines::fillsAtPictureRatio(picture, [picture](const QImage &shown) { picture->setImage(shown); }));
        // What fills it is the picture's blue; the corners show the backdrop.
        const QColor backdrop(0x12, 0x34, 0x56);
        const QImage image = QNTestLines::drawn(picture, 2, backdrop);
        QN_COMPARE_CORNER(image, QRectF(picture->rect()), Qt::TopLeftCorner, 10, backdrop, QColor(Qt::blue));
        QN_COMPARE_CORNER(image, QRectF(picture->rect()), Qt::BottomRightCorner, 10, backdrop, QColor(Qt::blue));
    }

    void countdownToTheEnd()
    {
        QNClock::setFixed(1798000000000);
        auto *card = show(new ECWorbenchMineTaskCell, 175);
        card->setCyclicQuestList({cardsTask(1, 1, 1798000003)});
        ECWorkBenchMineTaskItem *tile = card->mineTaskView()->items().first();
        QTRY_COMPARE(tile->taskCountdownBtn()->text(), QStringLiteral("00:00:03 去完成"));
        QStringList seen;
        for (int i = 0; i < 3; ++i) {
            // Two steps are needed for one second: the app's clock is moved on, and then the
            // countdowns are made to look at it. Moving the clock alone would leave the text
            // unchanged until a real timer fired.
            QNClock::advance(1000);
            QNTimeCountDown::tickAllForTesting();
            QCoreApplication::processEvents();
            seen << tile->taskCountdownBtn()->text();
        }
        QCOMPARE(seen, (QStringList{"00:00:02 去完成", "00:00:01 去完成", "00:00:00 去完成"}));
        // One second past the end. The countdown has to stop by itself, and the button keeps its
        // last text and does not count on or go blank.
        QNClock::advance(1000);
        QNTimeCountDown::tickAllForTesting();
        QTRY_VERIFY(!tile->timeCountDown()->isRunning());
        QCOMPARE(tile->taskCountdownBtn()->text(), QStringLiteral("00:00:00 去完成"));
    }

    // The label and its icon appear together, for the types 1 and 2. Type 3 is there to show that
    // a value beyond the known ones hides them, just as 0 does.
    void scopeTag_data()
    {
        QTest::addColumn<qulonglong>("customerType");
        QTest::addColumn<bool>("shown");
        QTest::newRow("0") << 0ull << false;
        QTest::newRow("1") << 1ull << true;
        QTest::newRow("2") << 2ull << true;
        QTest::newRow("3") << 3ull << false;
    }

    void scopeTag()
    {
        QFETCH(qulonglong, customerType);
        QFETCH(bool, shown);
        auto *card = show(new ECWorbenchMineTaskCell, 175);
        card->setCyclicQuestList({cardsTask(1, 1, QNClock::nowMs() + 60000, customerType)});
        ECWorkBenchMineTaskItem *tile = card->mineTaskView()->items().first();
        QCOMPARE(tile->taskScopeLabel()->isVisible(), shown);
        QCOMPARE(tile->taskScopeIcon()->isVisible(), shown);
        if (shown)
            QCOMPARE(tile->taskScopeLabel()->text(), QStringLiteral("指定客户"));
        QCOMPARE(tile->taskTitle()->text(), QStringLiteral("任务1"));
        QCOMPARE(tile->taskProgress()->text(), QStringLiteral("完成度 40%"));
    }

    // The kind of task picks the page. The customer types are spread over the rows on purpose:
    // type 1 shows a scope tag on the tile, yet only 2 may pass isAppointCustomer as true. The
    // unknown kind 7 opens nothing.
    void taskTapOpens_data()
    {
        QTest::addColumn<qulonglong>("questType");
        QTest::addColumn<qulonglong>("customerType");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("action");
        QTest::newRow("customers") << 1ull << 0ull << "VAVIrezorir_Customer" << "GuideTaskCustomerRevisit";
        QTest::newRow("goods") << 2ull << 2ull << "VAVIrezorir_Goods" << "PurchaseGoods";
        QTest::newRow("materials") << 3ull << 1ull << "VAVIrezorir_Market" << "MaterialList";
        QTest::newRow("coupons") << 4ull << 2ull << "VAVIrezorir_Customer" << "GuideTaskSendCoupons";
        QTest::newRow("unknown") << 7ull << 0ull << "" << "";
    }

    void taskTapOpens()
    {
        QFETCH(qulonglong, questType);
        QFETCH(qulonglong, customerType);
        QFETCH(QString, target);
        QFETCH(QString, action);
        auto *card = show(new ECWorbenchMineTaskCell, 175);
        card->setCyclicQuestList({cardsTask(9104, questType, QNClock::nowMs() + 60000, customerType)});
        m_log.clear();
        QN_TAP(card->mineTaskView()->items().first()->taskCountdownBtn());
        // The tap is logged before it matters whether a page opens: even the unknown kind must
        // leave one event with the task's id. That is why the events are checked ahead of the
        // early return.
        const QStringList events = tapEvents();
        QCOMPARE(events.size(), 1);
        QVERIFY(events.first().contains(QLatin1String("tasks")));
        QVERIFY(events.first().contains(QLatin1String("9104")));
        if (target.isEmpty()) {
            QVERIFY(m_calls.isEmpty());
            return;
        }
        QCOMPARE(m_calls.size(), 1);
        const CardsMediatorCall &call = m_calls.first();
        QCOMPARE(call.target, target);
        QCOMPARE(call.action, action);
        QCOMPARE(call.params.value("title").toString(), QStringLiteral("任务9104"));
        QCOMPARE(call.params.value("viewModel.cyclicQuestId").toString(), QStringLiteral("9104"));
        QCOMPARE(call.params.value("isAppointCustomer").toBool(), customerType == 2);
        QVERIFY(call.params.contains(QStringLiteral("superController")));
    }

    void moreTileOpensAllTasks()
    {
        auto *card = show(new ECWorbenchMineTaskCell, 175);
        card->setCyclicQuestList({cardsTask(1, 1, QNClock::nowMs() + 60000)});
        m_log.clear();
        QN_TAP(card->mineTaskView()->moreDataView());
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls.first().target, QStringLiteral("VAVIrezorir_Customer"));
        QCOMPARE(m_calls.first().action, QStringLiteral("CustomerMaintenance_Revisit"));
        QCOMPARE(m_calls.first().params.keys(), QStringList{"superController"});
        const QStringList events = tapEvents();
        QCOMPARE(events.size(), 1);
        QVERIFY(events.first().contains(QLatin1String("tasks")));
    }

    // The card's height grows by 210 with the second row of tiles. The −1 for seven is a mark and
    // not a height: there the test just demands more than the 480 of two rows.
    void hotGoodsGrid_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("height");
        QTest::newRow("none") << 0 << 130.0;
        QTest::newRow("one") << 1 << 270.0;
        QTest::newRow("three") << 3 << 270.0;
        QTest::newRow("four") << 4 << 480.0;
        QTest::newRow("six") << 6 << 480.0;
        QTest::newRow("seven") << 7 << -1.0; // grows with the third row
    }

    // Every tile lies inside the row the page gives the card.
    void hotGoodsGrid()
    {
        QFETCH(int, n);
        QFETCH(double, height);
        const double rowHeight = ECWorkBenchHotGoodsCell::cellHeightForCount(n);
        if (height > 0)
            QCOMPARE(rowHeight, height);
        else
            QVERIFY(rowHeight > 480);
        QList<ECGuiWorkBenchHotGoodInfoModel> goods;
        for (int i = 0; i < n; ++i)
            goods << cardsGoods(QString::number(i));
        auto *card = show(new ECWorkBenchHotGoodsCell, int(rowHeight));
        card->setGoosList(goods);
        QCOMPARE(card->noDataView()->isVisible(), n == 0);
        QCOMPARE(card->titleLabel()->text(), QStringLiteral("热销商品"));
        const auto items = card->items();
        QCOMPARE(items.size(), n);
        // Three tiles share the width left after margins of 10 on both sides and two gaps of 10.
        // On a screen 375 wide a tile would measure about 111.7 by 194.7, and the second row would
        // start at 40 + 204.7 = 244.7 and end near 439, inside the 480 of the card.
        const double w = (QNScreen::mainScreenWidth() - 40) / 3;
        for (int i = 0; i < n; ++i) {
            const QRect frame = items.at(i)->geometry();
            QCOMPARE(frame.width(), int(w));
            QCOMPARE(frame.height(), int(w + 83));
            // The tile's place is a fraction while its geometry is in whole points, so one point
            // of difference is allowed. The rows start below the title, at 40.
            QVERIFY(qAbs(frame.x() - (10 + (i % 3) * (w + 10))) <= 1);
            QVERIFY(qAbs(frame.y() - (40 + (i / 3) * (w + 83 + 10))) <= 1);
            QVERIFY2(frame.bottom() < rowHeight, qPrintable(QStringLiteral("tile %1 outside the row").arg(i)));
        }
        if (n == 7)
            QCOMPARE(items.at(6)->x(), 10);
    }

    // A figure is a number with at most one decimal part. In "1.2.3" the first match takes "1.2",
    // the second point stays normal, and "3" is a figure of its own. The percent sign is not part
    // of the figure.
    void boldFigures_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("bold");
        QTest::newRow("two figures") << "热销第3名 好评12.5%" << QStringList{"3", "12.5"};
        QTest::newRow("no digits") << "本店热销" << QStringList{};
        QTest::newRow("dotted") << "1.2.3" << QStringList{"1.2", "3"};
    }

    void boldFigures()
    {
        QFETCH(QString, tag);
        QFETCH(QStringList, bold);
        const QNString::AttributedString text = ECWorkBenchHotGoodsItem::modifyNumberBold(tag);
        QCOMPARE(cardsBoldRuns(text), bold);
        for (qsizetype i = 0; i < text.string.size(); ++i) {
            // The colour is the same for the whole text, so just weight and size, 13 against 12,
            // mark a figure. Reading through the optional without a test relies on each character
            // having both a colour and a font.
            QCOMPARE(text.colorAt(i)->name(), QStringLiteral("#d9a393"));
            QCOMPARE(text.fontAt(i)->pointSize, text.fontAt(i)->bold ? 13.0 : 12.0);
        }
    }

    // The ranking has one line of the tile's width: a text that fits shows whole; a longer one
    // (the server's own) ends in "…" and keeps its figures bold, and never runs past the line.
    void rankingLineFitsTheTile_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QString>("boldFirst");
        QTest::newRow("short") << "热销第4名" << true << "4";
        QTest::newRow("with the week's sales") << "热销第1名 近7天售出128件" << false << "1";
        QTest::newRow("figures only") << "1234567890123456789012345" << false << "";
    }
    // The line is tried in a real card, so the label has the width a tile gets on this screen.
    // What the label shows, what the tile keeps and how the shortened text is styled are looked at
    // separately.
    void rankingLineFitsTheTile()
    {
        QFETCH(QString, tag);
        QFETCH(bool, whole);
        QFETCH(QString, boldFirst);
        ECGuiWorkBenchHotGoodInfoModel goods = cardsGoods(QStringLiteral("710009"));
        goods.tag = tag;
        auto *card = show(new ECWorkBenchHotGoodsCell, 270);
        card->setGoosList({goods});
        ECWorkBenchHotGoodsItem *tile = card->items().first();
        auto *ranking = qobject_cast<QNMarkupLabel *>(tile->goodRanking());
        QVERIFY(ranking);
        QVERIFY(ranking->isVisible());
        const QString shown = ranking->shownText();
        QVERIFY2(ranking->sizeHint().width() <= ranking->width(),
                 qPrintable(QStringLiteral("%1: %2 > %3").arg(shown).arg(ranking->sizeHint().width()).arg(ranking->width())));
        if (whole) {
            QCOMPARE(shown, tag);
        } else {
            QVERIFY2(shown.endsWith(QStringLiteral("…")), qPrintable(shown));
            // With the "…" taken off, the rest must be the beginning of the tag, and at least one
            // character of it must be left. An ellipsis standing alone would pass a plain prefix
            // check, as an empty string begins any text.
            QVERIFY2(shown.size() > 1 && tag.startsWith(shown.chopped(1)), qPrintable(shown));
        }
        // The full text stays with the tile.
        QCOMPARE(tile->rankingText().string, tag);
        if (!boldFirst.isEmpty()) {
            // Shortens the full text again to the label's width to see the styles, since
            // shownText() gives characters alone. value(0) yields an empty string when nothing is
            // bold, so a lost style fails the comparison and does not stop the run.
            const QNString::AttributedString drawn = ECWorkBenchHotGoodsItem::elidedRanking(tile->rankingText(), ranking->width());
            QCOMPARE(cardsBoldRuns(drawn).value(0), boldFirst);
        }
    }

    // The channel decides whether the goods can be shared: 1 opens the share page, 2 shows a
    // message in its place.
    void shareButton_data()
    {
        QTest::addColumn<qulonglong>("channel");
        QTest::addColumn<bool>("opens");
        QTest::newRow("not sold online") << 2ull << false;
        QTest::newRow("sold online") << 1ull << true;
    }

    void shareButton()
    {
        QFETCH(qulonglong, channel);
        QFETCH(bool, opens);
        auto *card = show(new ECWorkBenchHotGoodsCell, 270);
        card->setGoosList({cardsGoods(QStringLiteral("710001"), channel)});
        ECWorkBenchHotGoodsItem *tile = card->items().first();
        QCOMPARE(tile->goodTitle()->text(), QStringLiteral("商品710001"));
        QN_TAP(tile->shareBtn());
        if (!opens) {
            // Checked right after the tap and again once the message is up, so a call that came
            // late, along with the message, would be noticed too.
            QVERIFY(m_calls.isEmpty());
            QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("当前商品暂不支持线上售卖"));
            QVERIFY(QNSVP::touchesPassThrough());
            QVERIFY(m_calls.isEmpty());
            return;
        }
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls.first().target, QStringLiteral("VAVIrezorir_Goods"));
        QCOMPARE(m_calls.first().action, QStringLiteral("ShareHotGoods"));
        QCOMPARE(m_calls.first().params.value("pagename").toString(), QStringLiteral("workbench"));
        // The whole model travels inside a QVariant and is taken out by its type. Reading the id
        // back shows that it is the tapped goods' model; a value of another type would give an
        // empty one.
        QCOMPARE(m_calls.first().params.value("hotModel").value<ECGuiWorkBenchHotGoodInfoModel>().goodsId,
                 QStringLiteral("710001"));
    }

    void customerFreeView()
    {
        auto *card = show(new ECWorkBenMyCustomerCell, 185);
        card->setCustomerInfoList({});
        ECWbMineCustomerFreeView *free = card->freeView();
        QVERIFY(free->isVisible());
        QCOMPARE(free->noDataView()->titleStr(), QStringLiteral("暂无客户动态，快去联系客户"));
        QCOMPARE(free->customerClueBtn()->text(), QStringLiteral("我的客户"));
        QCOMPARE(free->customerClueBtn()->size(), QSize(100, 30));
        QN_TAP(free->customerClueBtn());
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls.first().target, QStringLiteral("VAVIrezorir_Customer"));
        QCOMPARE(m_calls.first().action, QStringLiteral("CustomerMaintenance_Group"));

        // Without a callback the button does nothing.
        m_calls.clear();
        // The same view, but made on its own. The card is what ties the button to the customer
        // page, so here a tap finds nothing to run and must simply pass.
        auto *bare = show(new ECWbMineCustomerFreeView, 130);
        QN_TAP(bare->customerClueBtn());
        QVERIFY(m_calls.isEmpty());
    }

    void customerBehaviour()
    {
        ECGuiWorkBenchCustomerBehaviorListModel customer;
        customer.customerName = QStringLiteral("王女士");
        // Five entries for a place that shows four: the fifth is left out. The second has empty
        // content and still takes up its line, blank; its page name is not put there instead.
        for (int i = 0; i < 5; ++i) {
            ECGuiWorkBenchCustomerBehaviorInfoModel behaviour;
            behaviour.content = i == 1 ? QString() : QStringLiteral("浏览了 商品%1").arg(i);
            behaviour.pageName = QStringLiteral("商品详情");
            customer.behaviorList << behaviour;
        }
        auto *card = show(new ECWorkBenMyCustomerCell, 370);
        card->setCustomerInfoList({customer});
        QVERIFY(!card->freeView()->isVisible());
        QCOMPARE(card->customerViews().size(), 1);
        const auto lines = card->findChildren<ECCustomerBehaviorCell *>();
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0)->contentLabel()->text(), QStringLiteral("浏览了 商品0"));
        QCOMPARE(lines.at(1)->contentLabel()->text(), QString());
        QCOMPARE(lines.at(0)->icon()->geometry(), QRect(10, 10, 40, 40));
    }

    // The separator belongs to the job number and goes with it. An empty text, one of spaces and
    // the literal "(null)" all count as no number, so the name stands alone.
    void headerName_data()
    {
        QTest::addColumn<QString>("jobNumber");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both") << "G0086" << "林导购" << "G0086 · 林导购";
        QTest::newRow("no job number") << "" << "林导购" << "林导购";
        QTest::newRow("blank job number") << "  " << "林导购" << "林导购";
        QTest::newRow("null-like job number") << "(null)" << "林导购" << "林导购";
    }

    void headerName()
    {
        QFETCH(QString, jobNumber);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        ECGuideWorkBenchDataPerformanceModel model;
        model.jobNumber = jobNumber;
        model.guiderName = name;
        model.storeName = QStringLiteral("测试旗舰店");
        auto *header = show(new ECWorkBenchUserInfoView, ECWorkBenchUserInfoView::headerHeight());
        header->setDataPerformanceModel(model);
        QCOMPARE(header->nameLabel()->text(), expected);
        QCOMPARE(header->storeLabel()->text(), QStringLiteral("测试旗舰店"));
        header->setIsShowRedPoint(true);
        QCOMPARE(header->quickEntryImageName(), QStringLiteral("ECGuide_WB_StoreTitle_Unread_More"));
        header->setIsShowRedPoint(false);
        QCOMPARE(header->quickEntryImageName(), QStringLiteral("ECGuide_WB_StoreTitle_More"));
    }

    void loopProgress_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("stored");
        QTest::newRow("over") << 1.5 << 1.0;
        QTest::newRow("under") << -0.2 << 0.0;
        QTest::newRow("half") << 0.5 << 0.5;
    }

    void loopProgress()
    {
        QFETCH(double, value);
        QFETCH(double, stored);
        ECLoopProgressView ring(QRect(0, 0, 60, 60), 5, QColor(Qt::green), QColor(Qt::blue), true);
        // −1 means that no share has been set yet; it lies outside the range that setPersentage()
        // stores. Until then the mask is at 1.0, a full ring.
        QCOMPARE(ring.persentage(), -1.0);
        QCOMPARE(ring.colorMaskLayer().strokeEnd, 1.0);
        // The arc runs along the middle of its line: (60 − 5) / 2 = 27.5, so the outer edge
        // touches the 60-point square and is not cut. The mask of the coloured ring is half a
        // point wider than the one behind it.
        QCOMPARE(ring.colorLayer().radius, 27.5);
        QCOMPARE(ring.colorLayer().center, QPointF(30, 30));
        QCOMPARE(ring.colorMaskLayer().lineWidth, 5.5);
        QCOMPARE(ring.backMaskLayer().lineWidth, 5.0);
        QCOMPARE(ring.backMaskLayer().strokeColor, QColor(Qt::blue));
        ring.setPersentage(value);
        // Shares outside 0 to 1 are held to the nearest end: 1.5 becomes 1 and −0.2 becomes 0. The
        // mask gets the held value, not the one passed in. Setting the same value a second time
        // must change nothing.
        QCOMPARE(ring.persentage(), stored);
        QCOMPARE(ring.colorMaskLayer().strokeEnd, stored);
        ring.setPersentage(value);
        QCOMPARE(ring.persentage(), stored);
        // It draws without a screen in any state.
        QImage canvas(60, 60, QImage::Format_ARGB32);
        ring.render(&canvas);
    }

    // On screen a new share is carried to over the layer's quarter second, easing in and out,
    // from the arc as drawn; the layer's own value is the new one at once.
    void loopProgressAnimates()
    {
        QWidget stage;
        stage.resize(60, 60);
        // The parent is given at construction, so the ring is shown with the stage and removed
        // with it. The first test's ring has no window on screen; this one does, and that is what
        // lets the change be animated.
        auto *ring = new ECLoopProgressView(QRect(0, 0, 60, 60), 5, QColor(Qt::green), QColor(Qt::blue), true, &stage);
        stage.show();
        PZAnimationClock::setManual(true);
        ring->setPersentage(0.5);
        QCOMPARE(ring->colorMaskLayer().strokeEnd, 0.5);
        QCOMPARE(ring->shownStrokeEnd(), 1.0);
        PZAnimationClock::advance(0.0625);
        // A quarter of the way through the 0.25 s, this curve has covered about 0.129 of the
        // change. From 1.0 down to 0.5 that is 1 − 0.5 × 0.129 ≈ 0.936. A steady pace would be at
        // 0.875 and fail, so this check is the one that proves the easing.
        QVERIFY2(qAbs(ring->shownStrokeEnd() - (1 - 0.5 * 0.129)) < 0.005, qPrintable(QString::number(ring->shownStrokeEnd())));
        PZAnimationClock::advance(0.1875);
        QCOMPARE(ring->shownStrokeEnd(), 0.5);
        ring->setPersentage(1.0);
        // Half of the time, where an even curve is at half of the change: from 0.5 to 1.0 that is
        // 0.75. The second change begins where the first one ended, because the first was run to
        // its end before it.
        PZAnimationClock::advance(0.125);
        QVERIFY2(qAbs(ring->shownStrokeEnd() - 0.75) < 0.005, qPrintable(QString::number(ring->shownStrokeEnd())));
        PZAnimationClock::advance(0.125);
        QCOMPARE(ring->shownStrokeEnd(), 1.0);
        PZAnimationClock::setManual(false);
    }
};

QN_TEST_MAIN(tst_ECGuideWorkBenchCards)
#include "tst_ECGuideWorkBenchCards.moc"
