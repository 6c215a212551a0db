// The stock-change pop-ups as a user works them: the count field's filter (no leading zero,
// at most 999999 with its toast, deletions always pass), the done button following the field,
// the result handed back once with the mode, the mode pop-up, closing by the dimmed area
// without a result, and a reused pop-up starting empty.

#include "QNTestMain.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "ECUpdateInventoryIncrementVC.h"
#include "ECUpdateInventoryIncrementView.h"
#include "ECUpdateInventoryVC.h"
#include "ECUpdateInventoryView.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestInput.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class tst_ECUpdateInventory : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;

    struct Result
    {
        bool increase = false;
        qint64 count = -1;
        int calls = 0;
    };

    ECUpdateInventoryVC *showPopUp(Result *result, QWidget **pageOut = nullptr)
    {
        auto *page = m_harness.push(new QNBaseViewController);
        auto *pop = new ECUpdateInventoryVC(page); // the caller keeps it, so it can show it again
        pop->setInventoryCount(12);
        pop->setIncrease(true);
        pop->onClickDoneBlock = [result](bool increase, qint64 count) {
            result->increase = increase;
            result->count = count;
            ++result->calls;
        };
        pop->showFromParentVC(page);
        if (pageOut)
            *pageOut = page;
        return pop;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir, QNPageHarness::Session::None));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        QTest::qWait(1);
        QNSVP::dismissAll();
    }
    void cleanup() { QVERIFY(m_harness.reset()); }

    // The filter judges the text an edit leaves: typed and pasted alike.
    void editFilter_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("overLimit");
        QTest::newRow("leading zero") << "" << "0" << false << false;
        QTest::newRow("one then zero") << "1" << "10" << true << false;
        QTest::newRow("letter") << "1" << "1a" << false << false;
        QTest::newRow("sign") << "" << "-3" << false << false;
        QTest::newRow("largest") << "99999" << "999999" << true << false;
        QTest::newRow("past the largest") << "100000" << "1000000" << false << true;
        QTest::newRow("paste over a selection") << "12" << "19" << true << false;
        QTest::newRow("delete the first digit") << "105" << "05" << true << false;
        QTest::newRow("delete everything") << "105" << "" << true << false;
    }
    void editFilter()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, accepted);
        QFETCH(bool, overLimit);
        bool over = false;
        QCOMPARE(ECUpdateInventoryView::acceptsEdit(before, after, &over), accepted);
        QCOMPARE(over, overLimit);
    }

    // Typing "0" is refused, "10" taken; a seventh digit past 999999 shows "最大999999" and the
    // field keeps its text; done reports the mode and the count once and closes.
    void typingAndDone()
    {
        Result result;
        ECUpdateInventoryVC *pop = showPopUp(&result);
        ECUpdateInventoryView *content = pop->styleView();
        QN_SETTLE(content->textTF());
        QCOMPARE(content->tipLabel()->text(), QStringLiteral("当前库存数为12，仅可输入整数"));
        QCOMPARE(content->increaseReduceBtn()->text(), QStringLiteral("增加"));
        QVERIFY(!content->isDoneEnabled());
        QN_TYPE(content->textTF(), "0", false);
        QCOMPARE(content->textTF()->text(), QString());
        QN_TYPE(content->textTF(), "10", false);
        QCOMPARE(content->textTF()->text(), QStringLiteral("10"));
        QVERIFY(content->isDoneEnabled());
        QN_TYPE(content->textTF(), "9999", false);
        QCOMPARE(content->textTF()->text(), QStringLiteral("109999"));
        QN_TYPE(content->textTF(), "9", false);
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("最大999999"));
        QCOMPARE(content->textTF()->text(), QStringLiteral("109999"));
        QN_TAP(content->doneBtn());
        QCOMPARE(result.calls, 1);
        QVERIFY(result.increase);
        QCOMPARE(result.count, 109999);
        QTRY_VERIFY(!pop->isPresented());
    }

    // Deleting the first digit of "105" leaves "05"; done returns 5. The mode pop-up's "减少"
    // changes the button's title and the reported mode.
    void deleteAndDecrease()
    {
        Result result;
        ECUpdateInventoryVC *pop = showPopUp(&result);
        ECUpdateInventoryView *content = pop->styleView();
        QN_SETTLE(content->textTF());
        QN_TYPE(content->textTF(), "105", false);
        QN_KEY(content->textTF(), Qt::Key_Home);
        QN_KEY(content->textTF(), Qt::Key_Right);
        QN_KEY(content->textTF(), Qt::Key_Backspace);
        QCOMPARE(content->textTF()->text(), QStringLiteral("05"));
        QN_TAP(content->increaseReduceBtn());
        ECUpdateInventoryIncrementVC *mode = pop->incrementVC();
        QVERIFY(mode);
        QN_SETTLE(mode->styleView()->reduceBtn());
        QVERIFY(mode->styleView()->increaseMarked());
        // The chosen mode has the picture "ec_coupons_uc_time_select" as its background, the
        // other a plain "30323C" one.
        const QImage chosen = QNImageAsset::imageNamed(QStringLiteral("ec_coupons_uc_time_select"));
        QVERIFY(!chosen.isNull());
        QCOMPARE(mode->styleView()->increaseBtn()->backgroundImageForState(QNControlState::Normal), chosen);
        const QImage plain = mode->styleView()->reduceBtn()->backgroundImageForState(QNControlState::Normal);
        QVERIFY(!plain.isNull());
        QCOMPARE(plain.pixelColor(0, 0), QColor(0x30, 0x32, 0x3C));
        QCOMPARE(plain.pixelColor(plain.width() - 1, plain.height() - 1), QColor(0x30, 0x32, 0x3C));
        QN_TAP(mode->styleView()->reduceBtn());
        QTRY_VERIFY(!mode->isPresented());
        QCOMPARE(mode->styleView()->reduceBtn()->backgroundImageForState(QNControlState::Normal), chosen);
        QCOMPARE(mode->styleView()->increaseBtn()->backgroundImageForState(QNControlState::Normal).pixelColor(0, 0),
                 QColor(0x30, 0x32, 0x3C));
        QCOMPARE(content->increaseReduceBtn()->text(), QStringLiteral("减少"));
        QN_SETTLE(content->doneBtn());
        QN_TAP(content->doneBtn());
        QCOMPARE(result.calls, 1);
        QVERIFY(!result.increase);
        QCOMPARE(result.count, 5);
    }

    // The dimmed area closes without a result; showing the same pop-up again starts empty with
    // the done button off.
    void dimmedAreaAndReuse()
    {
        Result result;
        QWidget *page = nullptr;
        ECUpdateInventoryVC *pop = showPopUp(&result, &page);
        QPointer<ECUpdateInventoryVC> guard(pop);
        ECUpdateInventoryView *content = pop->styleView();
        QN_SETTLE(content->textTF());
        QN_TYPE(content->textTF(), "7", false);
        QN_TAP(pop, QPoint(pop->width() / 2, 40));
        QTRY_VERIFY(!pop->isPresented() && !pop->isClosing());
        QCOMPARE(result.calls, 0);
        QVERIFY(guard);
        pop->showFromParentVC(page);
        QN_SETTLE(content->textTF());
        QCOMPARE(content->textTF()->text(), QString());
        QVERIFY(!content->isDoneEnabled());
        QVERIFY(content->textTF()->hasFocus());
        pop->dismiss();
        QTRY_VERIFY(!pop->isPresented());
    }
};

QN_TEST_MAIN(tst_ECUpdateInventory)
#include "tst_ECUpdateInventory.moc"
