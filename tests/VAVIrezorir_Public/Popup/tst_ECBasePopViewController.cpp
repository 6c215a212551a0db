// The bottom pop-up: rising into place, the drag that closes it or lets it spring back (at the
// half-height and flick thresholds, with and without the keyboard's lift), the content area
// holding one view, and every show starting unlifted.

#include "QNTestMain.h"
#include "ECBasePopViewController.h"
#include "PZAnimationClock.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNMainWindow.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Shows a small bottom sheet, moves it with real swipes or hand-made gesture events, and reads
// back where it rests or whether it is gone. The sheet adds a 200-point content view when its view
// loads; with the 24-point header strip it is 224 high, and the expected positions and the drag
// limits follow from that. popViewBottomConstraints() is the lift above the window's lower edge: 0
// at rest, negative when dragged below it, the keyboard's height when lifted. A shown sheet is a
// direct child of the window and deletes itself after closing, so tests hold it in a QPointer and
// cleanup waits until no such child is left.
class ECBasePopTestSheet : public ECBasePopViewController
{
    Q_OBJECT
public:
    // Both stay null until the view has loaded. The field is a child of the content, and the
    // content is deleted when another view takes its place, so neither pointer may be used after
    // that.
    QWidget *content = nullptr;
    QLineEdit *field = nullptr;

protected:
    void viewDidLoad() override
    {
        ECBasePopViewController::viewDidLoad();
        content = new QWidget;
        // The sheet takes its height from the content, so changing this value shifts the positions
        // and thresholds expected below.
        content->setFixedHeight(200);
        field = new QLineEdit(content);
        field->setGeometry(20, 20, 200, 30);
        addContentSubview(content);
    }
};

class tst_ECBasePopViewController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    // The sheet is created without a parent and gets one when shown. The plain pointer dangles
    // once the sheet has closed, so callers that wait for closing put it in a QPointer.
    ECBasePopTestSheet *shownSheet()
    {
        auto *sheet = new ECBasePopTestSheet;
        sheet->showFromParentVC(m_stage.navigation()->topViewController());
        return sheet;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init() { QVERIFY(m_stage.reset()); }

    void cleanup()
    {
        for (auto *sheet : m_stage.window()->findChildren<ECBasePopTestSheet *>(Qt::FindDirectChildrenOnly))
            sheet->dismiss();
        QTRY_VERIFY(m_stage.window()->findChildren<ECBasePopTestSheet *>(Qt::FindDirectChildrenOnly).isEmpty());
    }

    void risesToTheBottomEdge()
    {
        ECBasePopTestSheet *sheet = shownSheet();
        QVERIFY(sheet->isPresented());
        // Header strip and the 200-point content, resting on the lower edge.
        QTRY_COMPARE(sheet->popView()->geometry(), QRect(0, 812 - 224, 375, 224));
        QN_SETTLE(sheet->field);
        QN_TYPE(sheet->field, QStringLiteral("12"));
        QVERIFY(sheet->field->hasFocus());
        // Taken before dismissing, because the sheet deletes itself and the plain pointer could
        // not tell when.
        QPointer<ECBasePopTestSheet> guard(sheet);
        sheet->dismiss();
        // The keyboard closes with the sheet.
        QVERIFY(!sheet->field->hasFocus());
        QTRY_VERIFY(!guard);
    }

    // Half of the sheet's 224 points is 112, so 150 down is enough to close it by distance alone.
    void dragWithRealInput_data()
    {
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("closes");
        QTest::newRow("down past half") << 150 << true;
        QTest::newRow("upwards") << -150 << false;
    }

    void dragWithRealInput()
    {
        QFETCH(int, dy);
        QFETCH(bool, closes);
        QPointer<ECBasePopTestSheet> sheet = shownSheet();
        QN_SETTLE(sheet->popView()->headerView());
        QN_SWIPE(sheet->popView()->headerView(), QPoint(0, dy));
        if (closes) {
            QTRY_VERIFY(!sheet);
        } else {
            QVERIFY(sheet->isPresented());
            QCOMPARE(sheet->popViewBottomConstraints(), 0.0);
            QCOMPARE(sheet->popView()->y(), 812 - 224);
        }
    }

    // While dragging, the lift is the keyboard's height less the downward distance: 100 − 40 = 60,
    // and −50 counts as 0, which leaves 100. On release the sheet closes if the distance is more
    // than 112 or the speed more than 920. Both limits are exclusive, hence the pairs 112 and 113,
    // 920 and 921.
    void dragThresholds_data()
    {
        QTest::addColumn<double>("keyboard");
        QTest::addColumn<double>("dy");
        QTest::addColumn<double>("velocity");
        QTest::addColumn<double>("whileDragging");
        QTest::addColumn<bool>("closes");
        // The reference height is the sheet's 224 points.
        QTest::newRow("exactly half stays") << 0.0 << 112.0 << 0.0 << -112.0 << false;
        QTest::newRow("just past half closes") << 0.0 << 113.0 << 0.0 << -113.0 << true;
        QTest::newRow("flick closes") << 0.0 << 10.0 << 921.0 << -10.0 << true;
        QTest::newRow("at the flick speed stays") << 0.0 << 10.0 << 920.0 << -10.0 << false;
        QTest::newRow("keyboard up, short drag") << 100.0 << 40.0 << 0.0 << 60.0 << false;
        QTest::newRow("upwards counts as none") << 100.0 << -50.0 << 0.0 << 100.0 << false;
    }

    void dragThresholds()
    {
        QFETCH(double, keyboard);
        QFETCH(double, dy);
        QFETCH(double, velocity);
        QFETCH(double, whileDragging);
        QFETCH(bool, closes);
        QPointer<ECBasePopTestSheet> sheet = shownSheet();
        // Stands in for a keyboard: the first value is the lift to return to, the second the
        // present lift. Both are set after showing, because showing resets the lift to 0.
        sheet->setCurrentKeyboardHeight(keyboard);
        sheet->setPopViewBottomConstraints(keyboard);
        sheet->handleGesture({ECPanGesture::State::Began, {}, {}});
        sheet->handleGesture({ECPanGesture::State::Changed, QPointF(0, dy), QPointF(0, velocity)});
        QCOMPARE(sheet->popViewBottomConstraints(), whileDragging);
        // The distance is the total since the drag began, not a step. If it were added up, the row
        // with 112 would reach 224 here and close.
        sheet->handleGesture({ECPanGesture::State::Ended, QPointF(0, dy), QPointF(0, velocity)});
        if (closes) {
            QVERIFY(sheet->isClosing() || !sheet);
            QTRY_VERIFY(!sheet);
        } else {
            QVERIFY(sheet->isPresented());
            // Springing back means returning to the keyboard's lift, not to the window's edge: the
            // row that was dragged to 60 ends at 100 again.
            QCOMPARE(sheet->popViewBottomConstraints(), keyboard);
        }
    }

    void contentHoldsOneView()
    {
        QPointer<ECBasePopTestSheet> sheet = new ECBasePopTestSheet;
        // Loads the view without showing it, so viewDidLoad has already added the first content
        // when the second one arrives.
        sheet->loadViewIfNeeded();
        QPointer<QWidget> first = sheet->content;
        auto *second = new QWidget;
        second->setFixedHeight(120);
        sheet->addContentSubview(second);
        // Checked without waiting: the replaced view is deleted during the call, not later by the
        // event loop.
        QVERIFY(!first);
        QCOMPARE(sheet->popView()->contentView()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly),
                 QList<QWidget *>{second});
        // Every show starts unlifted, whatever the keyboard height says.
        sheet->setCurrentKeyboardHeight(80);
        sheet->setPopViewBottomConstraints(80);
        sheet->show();
        QCOMPARE(sheet->popViewBottomConstraints(), 0.0);
        // The new content sets the height: 120 + 24 = 144.
        QTRY_COMPARE(sheet->popView()->geometry(), QRect(0, 812 - 144, 375, 144));
    }
};

QN_TEST_MAIN(tst_ECBasePopViewController)
#include "tst_ECBasePopViewController.moc"
