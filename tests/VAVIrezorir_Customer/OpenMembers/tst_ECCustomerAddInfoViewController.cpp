// The option picker of the member form on the main window, through real taps: single choice
// hands the tapped option back and closes, multiple choice marks up to the limit and hands the
// marks back in marking order on "确定", a starting value marks its pieces (also one that is
// no option), the dimmed area hands nothing back, and the sheet's heights and colours.

#include "QNTestMain.h"
#include "ECCustomerAddInfoCell.h"
#include "ECCustomerAddInfoViewController.h"
#include "ECTestChoiceSheet.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNGeneralButtonsView.h"
#include "QNImageAsset.h"
#include "QNPageHarness.h"
#include "QNScreen.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNTestToast.h"

#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

// Most cases get their picker from openPicker, tap rows by the option's text and read the answers
// from m_handedBack. The pickers remove themselves when they close, so the cases hold them in a
// QPointer and wait for it to turn null.
class tst_ECCustomerAddInfoViewController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // One entry for each call of the select block. A list is needed because an empty string is a
    // valid answer: no entry means nothing was handed back, one empty entry means the user
    // confirmed without marks.
    QStringList m_handedBack;

    // Configured in the order the member form uses.
    ECCustomerAddInfoViewController *openPicker(bool radio, const QString &value, const QStringList &options,
                                                qint64 maxLen)
    {
        // Drops the answers of an earlier picker, so that the checks count the calls of this one
        // only.
        m_handedBack.clear();
        // Created without a parent and not deleted here, as the picker goes away by itself on
        // closing.
        auto *picker = new ECCustomerAddInfoViewController;
        picker->setIsRadio(radio);
        picker->setSelectedValue(value);
        picker->setTableDataSource(options);
        picker->setMaxLen(maxLen);
        picker->setSelectBlock([this](const QString &chosen) { m_handedBack << chosen; });
        picker->show();
        // A picker that does not come to rest is reported as null, and the caller's QVERIFY ends
        // the case before any tap.
        if (!QNTestInput::settle(picker->tableView()))
            return nullptr;
        return picker;
    }
    // Looks the row up in the picker's own data source, so taps follow the order the picker holds.
    // An option that is not in it gives -1.
    static int rowOf(ECCustomerAddInfoViewController *picker, const QString &option)
    {
        return int(picker->datasource().indexOf(option));
    }
    // Gives null when the table has no cell of this kind for the row, so a caller can check the
    // result before reading labels from it.
    static ECCustomerAddInfoCell *cellAt(ECCustomerAddInfoViewController *picker, int row)
    {
        return qobject_cast<ECCustomerAddInfoCell *>(picker->tableView()->cellForRowAtIndexPath({0, row}));
    }
    // The colours are asked for at each comparison instead of being kept in constants, so they are
    // those of the theme in force at that moment.
    static QColor kMainOne() { return PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")); }
    static QColor kMainTwo() { return PZThemeManager::tm_colorWithID(QStringLiteral("kMain_two")); }
    // A QLabel draws its text with the WindowText role of its palette.
    static QColor textColour(QLabel *label) { return label->palette().color(QPalette::WindowText); }

private slots:
    void initTestCase() { QVERIFY(ECTestChoiceSheet::startStage(m_stage, m_dir)); }
    void cleanupTestCase() { m_stage.finish(); }
    void init() { QVERIFY(m_stage.reset()); }
    void cleanup() { QVERIFY(ECTestChoiceSheet::endCase(m_stage)); }

    void singleChoiceHandsBackTheTappedOption_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("tap");
        QTest::newRow("no starting value") << QString() << QStringLiteral("女");
        QTest::newRow("another than the value") << QStringLiteral("男") << QStringLiteral("保密");
        // Tapping the option that is already marked must hand it back too. In single choice a tap
        // does not unmark.
        QTest::newRow("the value itself") << QStringLiteral("男") << QStringLiteral("男");
    }
    // Checks the marks before the tap, then the answer right after it and once more when the
    // picker is gone.
    void singleChoiceHandsBackTheTappedOption()
    {
        QFETCH(QString, value);
        QFETCH(QString, tap);
        const QStringList options{QStringLiteral("男"), QStringLiteral("女"), QStringLiteral("保密")};
        QPointer<ECCustomerAddInfoViewController> picker = openPicker(true, value, options, 0);
        QVERIFY(picker);
        // Single choice has no confirm step, the tap on a row is the answer.
        QVERIFY(!picker->confirmBtn()->isVisible());
        for (int row = 0; row < options.size(); ++row) {
            ECCustomerAddInfoCell *cell = cellAt(picker, row);
            QVERIFY(cell);
            // Without a starting value the string is empty and equals none of the options, so no
            // row is expected to be marked.
            const bool marked = options.at(row) == value;
            QCOMPARE(cell->iconImg()->isVisible(), marked);
            // Single choice: the round check, and the body colour even on the marked option.
            QCOMPARE(textColour(cell->titleLabel()), kMainTwo());
            if (marked)
                QCOMPARE(cell->iconImg()->image(), QNImageAsset::imageNamed(QStringLiteral("qn_public_selected"), QSize(22, 22)));
        }
        QN_TAP_ROW(picker->tableView(), {0, rowOf(picker, tap)});
        // The answer is there directly after the tap, without waiting for the sheet to close. The
        // repeated comparison below shows that closing adds no second call.
        QCOMPARE(m_handedBack, QStringList{tap});
        QTRY_VERIFY(!picker);
        QCOMPARE(m_handedBack, QStringList{tap});
    }

    // Each tap toggles its option. A newly marked one goes to the end, and the answer joins the
    // marks with commas in that order. A limit of 0 means no limit.
    void multipleChoiceHandsBackTheMarks_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<qint64>("maxLen");
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("expected");
        const QStringList none;
        QTest::newRow("no limit takes all") << QString() << qint64(0)
                                            << QStringList{"A", "B", "C", "D", "E"} << QString() << "A,B,C,D,E";
        // A and B fill the limit, so C brings the toast and the marks stay A,B.
        QTest::newRow("limit 2 refuses a third") << QString() << qint64(2) << QStringList{"A", "B", "C"}
                                                 << "最多选择2项" << "A,B";
        // A and B are marked and C is refused. Tapping A again leaves B, and now C fits, which
        // gives B,C. The toast is still expected, from the first try with C.
        QTest::newRow("unmarking makes room") << QString() << qint64(2) << QStringList{"A", "B", "C", "A", "C"}
                                              << "最多选择2项" << "B,C";
        QTest::newRow("starting value, then C") << "A,B" << qint64(0) << QStringList{"C"} << QString() << "A,B,C";
        // Starting from A,B the tap on A leaves B, C makes it B,C, and the second tap on A puts it
        // last: B,C,A.
        QTest::newRow("re-marked goes last") << "A,B" << qint64(0) << QStringList{"A", "C", "A"} << QString()
                                             << "B,C,A";
        // X has no row to tap, yet it takes one of the two places. With X and A the limit is
        // reached, B is refused, and X is still part of the answer.
        QTest::newRow("a piece that is no option counts and stays")
            << "X,A" << qint64(2) << QStringList{"B"} << "最多选择2项" << "X,A";
        QTest::newRow("nothing marked") << QString() << qint64(3) << none << QString() << "";
        // Confirming without marks is an answer as well: one empty string is handed back, unlike
        // the dimmed area, which hands back nothing.
        QTest::newRow("everything unmarked") << "A,B" << qint64(0) << QStringList{"A", "B"} << QString() << "";
    }
    // Plays the taps, checks toast and marks while the sheet is open, and confirms only then, so a
    // wrong mark is found on its row before it shows in the joined answer.
    void multipleChoiceHandsBackTheMarks()
    {
        QFETCH(QString, value);
        QFETCH(qint64, maxLen);
        QFETCH(QStringList, taps);
        QFETCH(QString, refusal);
        QFETCH(QString, expected);
        const QStringList options{"A", "B", "C", "D", "E"};
        QPointer<ECCustomerAddInfoViewController> picker = openPicker(false, value, options, maxLen);
        QVERIFY(picker);
        for (const QString &tap : std::as_const(taps))
            QN_TAP_ROW(picker->tableView(), {0, rowOf(picker, tap)});
        // A row that expects no refusal also verifies that no toast came up at all.
        if (refusal.isEmpty())
            QVERIFY(!QNTestToast::shown());
        else
            QVERIFY(QNTestToast::consume(refusal));
        // In multiple choice the taps change the marks only. The block is called by the confirm
        // button.
        QVERIFY(m_handedBack.isEmpty());
        // The rows show the marks as they stand.
        const QStringList marked = expected.isEmpty() ? QStringList() : expected.split(QLatin1Char(','));
        for (int row = 0; row < options.size(); ++row) {
            ECCustomerAddInfoCell *cell = cellAt(picker, row);
            // Asks whether the option is among the marks, not at which place, as the rows keep
            // their own order. For "X,A" just row A is marked, since X belongs to no row.
            const bool on = marked.contains(options.at(row));
            QCOMPARE(cell->iconImg()->isVisible(), on);
            // Here a marked title takes the main colour, while in single choice it keeps the body
            // colour.
            QCOMPARE(textColour(cell->titleLabel()), on ? kMainOne() : kMainTwo());
            if (on)
                QCOMPARE(cell->iconImg()->image(),
                         QNImageAsset::imageNamed(QStringLiteral("EC_ApptLIstFiltrate_select"), QSize(22, 22)));
        }
        QN_TAP(picker->confirmBtn());
        QCOMPARE(m_handedBack, QStringList{expected});
        QTRY_VERIFY(!picker);
        // Counted again after closing, so that a second call made while the sheet goes away would
        // be noticed.
        QCOMPARE(m_handedBack.size(), 1);
    }

    void dimmedAreaHandsNothingBack_data()
    {
        QTest::addColumn<bool>("radio");
        QTest::newRow("single") << true;
        QTest::newRow("multiple") << false;
    }
    // Closes both kinds of picker from outside the sheet and expects no call of the block, not
    // even one with the starting value.
    void dimmedAreaHandsNothingBack()
    {
        QFETCH(bool, radio);
        QPointer<ECCustomerAddInfoViewController> picker =
            openPicker(radio, QStringLiteral("A"), {"A", "B", "C"}, 0);
        QVERIFY(picker);
        // Marks B in addition to the starting A, so there is an unconfirmed change that must be
        // dropped. In single choice this tap would already be the answer.
        if (!radio)
            QN_TAP_ROW(picker->tableView(), {0, 1});
        // A point 40 below the upper edge, in the middle. The sheet stands at the bottom, so with
        // three rows this is the dimmed area.
        QN_TAP(picker, QPoint(picker->width() / 2, 40));
        QTRY_VERIFY(!picker);
        QVERIFY(m_handedBack.isEmpty());
    }

    // A row is 50 high and the table stops growing at eight rows, so seven options give 350 and
    // eight give 400. The bar takes 60 in multiple choice and nothing in single choice, and the
    // bottom inset is added to it.
    void sheetHeights_data()
    {
        QTest::addColumn<bool>("radio");
        QTest::addColumn<int>("options");
        QTest::addColumn<double>("inset");
        QTest::addColumn<int>("tableHeight");
        QTest::addColumn<int>("bottomHeight");
        QTest::newRow("no options") << false << 0 << 0.0 << 0 << 60;
        QTest::newRow("seven options") << false << 7 << 0.0 << 350 << 60;
        QTest::newRow("eight options") << false << 8 << 0.0 << 400 << 60;
        // Twelve rows would need 600 but the table stays at 400, and the bar becomes 60 + 34 = 94.
        QTest::newRow("twelve options, home indicator") << false << 12 << 34.0 << 400 << 94;
        QTest::newRow("single, three options") << true << 3 << 0.0 << 150 << 0;
        QTest::newRow("single, home indicator") << true << 3 << 34.0 << 150 << 34;
    }
    void sheetHeights()
    {
        QFETCH(bool, radio);
        QFETCH(int, options);
        QFETCH(double, inset);
        QFETCH(int, tableHeight);
        QFETCH(int, bottomHeight);
        // Set before the picker is built and in every row, also to 0, so that the inset of the row
        // before does not stay in force.
        QNScreen::setBottomSafeAreaInset(inset);
        QStringList list;
        for (int i = 0; i < options; ++i)
            list << QStringLiteral("选项%1").arg(i + 1);
        // Built without openPicker because neither a starting value nor a limit is set here. The
        // picker's own defaults for both are part of what is tried.
        m_handedBack.clear();
        auto *made = new ECCustomerAddInfoViewController;
        made->setIsRadio(radio);
        made->setTableDataSource(list);
        made->setSelectBlock([this](const QString &chosen) { m_handedBack << chosen; });
        made->show();
        QPointer<ECCustomerAddInfoViewController> picker(made);
        QTRY_VERIFY(picker->isPresented());
        QCOMPARE(picker->tableView()->height(), tableHeight);
        QCOMPARE(picker->bottomView()->height(), bottomHeight);
        // The sheet sits on the window's bottom edge, the table right above its bar.
        QCOMPARE(picker->bottomView()->geometry().bottom() + 1, picker->height());
        QCOMPARE(picker->tableView()->geometry().bottom() + 1, picker->bottomView()->y());
        // isVisibleTo asks whether the button would show along with the picker, so the answer does
        // not depend on the window's own state.
        QCOMPARE(picker->confirmBtn()->isVisibleTo(picker), !radio);
        if (options > 8) {
            // The last option is reached by scrolling and still takes its tap.
            QN_TAP_ROW(picker->tableView(), {0, options - 1});
            // Only the last option was marked, so the answer is that single text, "选项12" in the
            // row with twelve options.
            QN_TAP(picker->confirmBtn());
            QCOMPARE(m_handedBack, QStringList{list.last()});
        }
    }

    void confirmColourFollowsTheChoice_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("activeAtOnce");
        QTest::newRow("empty start") << QString() << false;
        QTest::newRow("starting value") << QStringLiteral("B") << true;
    }
    // Follows the button's colour from opening over the first mark to no marks at all, and then
    // confirms the empty choice.
    void confirmColourFollowsTheChoice()
    {
        QFETCH(QString, value);
        QFETCH(bool, activeAtOnce);
        QPointer<ECCustomerAddInfoViewController> picker = openPicker(false, value, {"A", "B", "C"}, 0);
        QVERIFY(picker);
        // Before the first mark the button has its pale colour. A starting value counts as a mark,
        // so the button opens in the main colour.
        QCOMPARE(picker->confirmBtn()->layerBackgroundColor(), activeAtOnce ? kMainOne() : QColor(QStringLiteral("#BDDBFF")));
        QN_TAP_ROW(picker->tableView(), {0, 0});
        QCOMPARE(picker->confirmBtn()->layerBackgroundColor(), kMainOne());
        // Unmarking everything again never takes the colour back; the button still answers.
        QN_TAP_ROW(picker->tableView(), {0, 0});
        // From an empty start the two taps on A leave nothing marked. From B they lead to B,A and
        // back to B, so one more tap on row 1 is needed before both rows of the table end without
        // marks.
        if (activeAtOnce)
            QN_TAP_ROW(picker->tableView(), {0, 1});
        QCOMPARE(picker->confirmBtn()->layerBackgroundColor(), kMainOne());
        QVERIFY(picker->confirmBtn()->isEnabled());
        QN_TAP(picker->confirmBtn());
        // One entry that is empty: the block was called, with no option in it.
        QCOMPARE(m_handedBack, QStringList{QString()});
    }
};

QN_TEST_MAIN(tst_ECCustomerAddInfoViewController)
#include "tst_ECCustomerAddInfoViewController.moc"
