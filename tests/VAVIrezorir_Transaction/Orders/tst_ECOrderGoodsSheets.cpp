// The goods line's read-only sheets: goods messages (list height rule as a table, captions over
// texts, closing) and the custom-made form (rows built from the line's data, text and picture
// rows, one view however often it is shown, the dimmed area closing it, a picture opening full
// screen).

#include "QNTestMain.h"
#include "ECGoodsMessageListViewController.h"
#include "ECGoodsMessageTextCell.h"
#include "ECGoodsMessageViewController.h"
#include "ECGoodsMessageViewModel.h"
#include "ECTSCustomMadeCell.h"
#include "ECTSCustomMadeController.h"
#include "ECTSCustomMadeImgCell.h"
#include "ECTSPhotoBrowser.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNCommonTool.h"
#include "QNLine.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Sets just the two fields the sheet shows. An empty name stands for a message without a caption,
// which messagesShownAndClosed uses for its second section.
ECGoodsMessageModel ogsMessage(const QString &name, const QString &value)
{
    ECGoodsMessageModel message;
    message.name = name;
    message.value = value;
    return message;
}
} // namespace

// The harness is started once for the whole class, and init() clears the stack before each test,
// so what a test leaves pushed or open is dealt with at the start of the next one. The two static
// helpers, for the list height and the form rows, are tested on plain data; the sheets are then
// driven by taps.
class tst_ECOrderGoodsSheets : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first, while the directory it was started with
    // still exists.
    QNPageHarness m_stage;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        // The caption line's colour is later compared with a theme lookup, so the theme has to be
        // in place before any test runs. A failure here makes Qt Test skip all the tests.
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }

    void cleanupTestCase() { m_stage.finish(); }

    // Runs before each data row too, not just once per test function.
    void init()
    {
        QVERIFY(m_stage.reset());
        QVERIFY(m_stage.popToRoot());
    }

    void messageListHeight_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("capped");
        QTest::newRow("none") << 0 << 0 << false;
        QTest::newRow("one short") << 1 << 4 << false;
        // The cap is reached by the number of messages here, and by the length of a single text in
        // the next row.
        QTest::newRow("many short") << 6 << 4 << true;
        QTest::newRow("one very long") << 1 << 600 << true;
    }

    void messageListHeight()
    {
        QFETCH(int, count);
        QFETCH(int, length);
        QFETCH(bool, capped);
        QList<ECGoodsMessageModel> list;
        // One Chinese character repeated, with no line breaks, so a text grows taller only by
        // wrapping.
        for (int i = 0; i < count; ++i)
            list << ogsMessage(QStringLiteral("刻字"), QString(length, QChar(0x5B57)));
        const double height = ECGoodsMessageViewModel::calculateTableViewHeightOfList(list, 375);
        // Zero is tested first because the "none" row is not capped either and would otherwise be
        // expected to be at least 80 high. For one short message the sum is 80 plus its text
        // measured at 345, the width of 375 less 30. The text height comes from the view model
        // itself, so the check does not depend on the font.
        if (count == 0)
            QCOMPARE(height, 0.0);
        else if (capped)
            QCOMPARE(height, 350.0);
        else
            QCOMPARE(height, 80.0 + ECGoodsMessageViewModel::textHeight(QString(length, QChar(0x5B57)), 345));
    }

    // Each message is a section: its name as the caption (empty without one), its text below.
    void messagesShownAndClosed()
    {
        const QList<ECGoodsMessageModel> list{ogsMessage(QStringLiteral("刻字内容"), QStringLiteral("生日快乐")),
                                              ogsMessage(QString(), QStringLiteral("<b>不加粗</b>"))};
        ECGoodsMessageViewController *sheet = ECGoodsMessageViewController::showGoodsMessageVcDataList(list);
        QVERIFY(sheet);
        // Closing may delete the sheet. The guarded pointer then turns null, so the last wait can
        // accept either a deleted sheet or one no longer presented without touching a dangling
        // pointer.
        QPointer<ECGoodsMessageViewController> guard(sheet);
        QCOMPARE(sheet->sheetTitle()->text(), QStringLiteral("商品留言"));
        QNTableView *table = sheet->goodsMessageListVC()->tableView();
        QTRY_COMPARE(table->numberOfSections(), 2);
        QCOMPARE(sheet->goodsMessageListVC()->height(), int(sheet->tableViewHeight()));
        QWidget *header = table->headerViewForSection(0);
        QVERIFY(header);
        QCOMPARE(header->findChild<QLabel *>(QStringLiteral("messageCaption"))->text(), QStringLiteral("刻字内容"));
        // Under the caption: a line half a point high in "kAssist_seven", 15 from the left,
        // the width less 30, at the header's bottom.
        auto *line = header->findChild<QNLineView *>(QStringLiteral("captionLine"));
        QVERIFY(line);
        QCOMPARE(line->points(), 0.5);
        QCOMPARE(line->color(), PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_seven")));
        QCOMPARE(line->x(), 15);
        QCOMPARE(line->width(), header->width() - 30);
        // QRect::bottom() is y + height - 1, so 1 is added to get the real edge: a line at y 49, 1
        // high, ends at 50.
        QCOMPARE(line->geometry().bottom() + 1, 50);
        auto *second = qobject_cast<ECGoodsMessageTextCell *>(table->cellForRowAtIndexPath({1, 0}));
        QVERIFY(second);
        // A message's text is the buyer's own: shown as written, never as markup.
        QCOMPARE(second->messageLabel()->text(), QStringLiteral("<b>不加粗</b>"));
        QCOMPARE(second->messageLabel()->textFormat(), Qt::PlainText);
        QN_SETTLE(sheet->closeBtn());
        QN_TAP(sheet->closeBtn());
        QTRY_VERIFY(!guard || !guard->isPresented());
    }

    // A non-empty "img" wins: its address becomes the row's value, the style is 1 and the given
    // "value" is dropped. An empty "img" leaves a text row of style 0.
    void customMadeRows()
    {
        const QJsonArray data{QJsonObject{{"name", "姓名"}, {"value", "张三"}, {"img", ""}},
                              QJsonObject{{"name", "照片"}, {"value", "忽略"}, {"img", "https://127.0.0.1/p.png"}}};
        const QList<QNCommonCellModelPtr> rows = ECTSCustomMadeController::rowsFromCustomMadeData(data);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0)->key(), QStringLiteral("姓名"));
        QCOMPARE(rows.at(0)->value, QStringLiteral("张三"));
        QCOMPARE(rows.at(0)->style, qint64(0));
        QVERIFY(rows.at(0)->showUnderLine);
        QCOMPARE(rows.at(1)->value, QStringLiteral("https://127.0.0.1/p.png"));
        QCOMPARE(rows.at(1)->style, qint64(1));
        QVERIFY(!rows.at(1)->showUnderLine);
    }

    // Shown twice, one view; its rows drawn; a picture opens full screen; the dimmed area closes.
    void customMadeSheet()
    {
        auto *opener = m_stage.push(new QNBaseViewController);
        auto *sheet = new ECTSCustomMadeController(opener);
        // Here the unused keys are absent instead of empty, and the rows must still come out as
        // one text and one picture.
        sheet->setKeyValues(ECTSCustomMadeController::rowsFromCustomMadeData(
            {QJsonObject{{"name", "姓名"}, {"value", "张三"}}, QJsonObject{{"name", "照片"}, {"img", "https://127.0.0.1/p.png"}}}));
        sheet->show();
        sheet->show();
        QWidget *window = QNCommonTool::keyWindow();
        // Only direct children of the window are counted, so this also proves that show() moved
        // the sheet there from its opener.
        QCOMPARE(window->findChildren<ECTSCustomMadeController *>(Qt::FindDirectChildrenOnly).size(), 1);
        QVERIFY(sheet->isShow());
        QCOMPARE(sheet->couponsHeight(), 460.0);
        // The table fills the bottom 460 of the sheet: in a sheet 700 high its top comes to rest
        // at 240.
        QTRY_COMPARE(sheet->tableView()->y(), sheet->height() - 460);
        auto *text = qobject_cast<ECTSCustomMadeCell *>(sheet->tableView()->cellForRowAtIndexPath({0, 0}));
        auto *picture = qobject_cast<ECTSCustomMadeImgCell *>(sheet->tableView()->cellForRowAtIndexPath({0, 1}));
        QVERIFY(text && picture);
        QCOMPARE(text->cellDetaillabel()->text(), QStringLiteral("张三"));
        // isVisibleTo() looks at the line's own hidden state up to the cell, so the result does
        // not depend on whether the cell itself is on screen.
        QVERIFY(!picture->cellSepLine()->isVisibleTo(picture));
        QN_SETTLE(picture->cellImagebtn());
        QN_TAP(picture->cellImagebtn());
        auto *browser = window->findChild<ECTSPhotoBrowser *>();
        QVERIFY(browser);
        QCOMPARE(browser->urls(), QStringList{QStringLiteral("https://127.0.0.1/p.png")});
        QN_TAP(browser);
        // The browser is looked up afresh on each poll, since the tap may delete it or just hide
        // it.
        QTRY_VERIFY(!window->findChild<ECTSPhotoBrowser *>() || !window->findChild<ECTSPhotoBrowser *>()->isVisible());
        // The tap has to land above the table, whose top is at height - 460; 40 from the top does
        // so in a sheet more than 500 high.
        QN_TAP(sheet->maskButton(), QPoint(sheet->width() / 2, 40));
        QTRY_VERIFY(!sheet->isShow());
        QTRY_VERIFY(!sheet->isVisible());
        // Once hidden, the sheet is the opener's child again, so it is deleted along with that
        // page.
        QCOMPARE(sheet->parentWidget(), opener);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included below it; without
// that the meta-object code would be missing at link time.
QN_TEST_MAIN(tst_ECOrderGoodsSheets)
#include "tst_ECOrderGoodsSheets.moc"
