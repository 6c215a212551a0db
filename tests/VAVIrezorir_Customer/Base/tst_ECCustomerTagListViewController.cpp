// The tag value sheet on the main window, through real taps: a tag of one value answers the
// tapped value's id alone, a tag of several values flips values and answers the chosen ids in
// list order, an empty confirm is refused, "不使用标签" / "重置" clear the tag's choices and answer
// nothing chosen, and the dimmed area clears the tag's choices and answers nothing; the table's
// heights and the buttons of each mode.

#include "QNTestMain.h"
#include "ECCTagsAttrValueModel.h"
#include "ECCustomerTagCell.h"
#include "ECCustomerTagListViewController.h"
#include "ECTestChoiceSheet.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNGeneralButtonsView.h"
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

namespace {
// Builds count values with ids from 810101 and names from 1, so row 2 has id 810103 and the text
// 值3. The chosen list may be shorter than count; rows past its end start unchosen.
ECCTagsAttrValueModelList tagSheetValues(int count, const QList<bool> &chosen = {})
{
    ECCTagsAttrValueModelList values;
    for (int i = 0; i < count; ++i) {
        // The list holds shared pointers, so the sheet works on the same records as the test, and
        // its changes to isSelected can be read here even after the sheet is gone.
        auto value = std::make_shared<ECCTagsAttrValueModel>();
        value->attrId = 810101 + i;
        value->text = QStringLiteral("值%1").arg(i + 1);
        value->isSelected = chosen.value(i, false);
        values.append(value);
    }
    return values;
}
// Takes the flags out in list order, so a whole tag can be compared in one step.
QList<bool> tagSheetChoices(const ECCTagsAttrValueModelList &values)
{
    QList<bool> choices;
    for (const ECCTagsAttrValueModelPtr &value : values)
        choices << value->isSelected;
    return choices;
}
} // namespace

// Each case builds its records, opens a sheet through openSheet(), taps it and then checks two
// results: the answers gathered in m_answers and the isSelected flags on the records. The two are
// checked apart because closing the sheet can change the flags without giving an answer.
class tst_ECCustomerTagListViewController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // One entry per call of the select block. An empty outer list means no answer came, while one
    // empty inner list means the sheet answered that nothing is chosen.
    QList<QList<qint64>> m_answers;

    // Shows a sheet set up like a tag of one value (radio) or of several, and forgets the answers
    // of earlier sheets. Returns null if the sheet does not settle, so callers verify the result
    // first. They keep it in a QPointer, which turns null once the sheet is deleted after closing.
    ECCustomerTagListViewController *openSheet(bool radio, const ECCTagsAttrValueModelList &values)
    {
        m_answers.clear();
        auto *sheet = new ECCustomerTagListViewController;
        sheet->setIsRadio(radio);
        sheet->setTableDataSource(values);
        sheet->setSelectBlock([this](const QList<qint64> &ids) { m_answers << ids; });
        sheet->show();
        // The cancel button is the one to wait for because both modes show it; the confirm button
        // is hidden in single choice.
        if (!QNTestInput::settle(sheet->cancelBtn()))
            return nullptr;
        return sheet;
    }
    static ECCustomerTagCell *cellAt(ECCustomerTagListViewController *sheet, int row)
    {
        return qobject_cast<ECCustomerTagCell *>(sheet->tableView()->cellForRowAtIndexPath({0, row}));
    }
    static QColor kMainOne() { return PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")); }
    static QColor kMainTwo() { return PZThemeManager::tm_colorWithID(QStringLiteral("kMain_two")); }
    // The confirm button's colour while nothing is chosen; with at least one value chosen it takes
    // kMain_one.
    static QColor idleConfirm() { return QColor(QStringLiteral("#BDDBFF")); }

private slots:
    void initTestCase() { QVERIFY(ECTestChoiceSheet::startStage(m_stage, m_dir)); }
    void cleanupTestCase() { m_stage.finish(); }
    void init() { QVERIFY(m_stage.reset()); }
    void cleanup() { QVERIFY(ECTestChoiceSheet::endCase(m_stage)); }

    // A row is 50 high, so 3 values give 150 and 6 give 300. From 7 values on the table is 400
    // high, not 7 x 50 = 350, and 12 values (600) have to scroll. The buttons are 50 high plus the
    // bottom inset: 50 + 34 = 84 with a home indicator.
    void layoutOfEachMode_data()
    {
        QTest::addColumn<bool>("radio");
        QTest::addColumn<int>("values");
        QTest::addColumn<double>("inset");
        QTest::addColumn<int>("tableHeight");
        QTest::addColumn<int>("buttonHeight");
        QTest::newRow("3 values") << false << 3 << 0.0 << 150 << 50;
        QTest::newRow("6 values") << false << 6 << 0.0 << 300 << 50;
        QTest::newRow("7 values") << false << 7 << 0.0 << 400 << 50;
        QTest::newRow("12 values, home indicator") << false << 12 << 34.0 << 400 << 84;
        QTest::newRow("single, no values") << true << 0 << 0.0 << 0 << 50;
        QTest::newRow("single, 2 values, home indicator") << true << 2 << 34.0 << 100 << 84;
    }
    void layoutOfEachMode()
    {
        QFETCH(bool, radio);
        QFETCH(int, values);
        QFETCH(double, inset);
        QFETCH(int, tableHeight);
        QFETCH(int, buttonHeight);
        // Set before the sheet is opened, so its first layout already counts the inset.
        QNScreen::setBottomSafeAreaInset(inset);
        const ECCTagsAttrValueModelList list = tagSheetValues(values);
        QPointer<ECCustomerTagListViewController> sheet = openSheet(radio, list);
        QVERIFY(sheet);
        QCOMPARE(sheet->tableView()->height(), tableHeight);
        QCOMPARE(sheet->cancelBtn()->height(), buttonHeight);
        // QRect::bottom() is the last row of pixels inside, one less than top plus height, hence
        // the + 1. The two checks together show the buttons ending at the sheet's bottom edge and
        // the table standing right on them.
        QCOMPARE(sheet->cancelBtn()->geometry().bottom() + 1, sheet->height());
        QCOMPARE(sheet->tableView()->geometry().bottom() + 1, sheet->cancelBtn()->y());
        const int screen = int(QNScreen::mainScreenWidth());
        if (radio) {
            QCOMPARE(sheet->cancelBtn()->currentTitle(), QStringLiteral("不使用标签"));
            QCOMPARE(sheet->cancelBtn()->width(), screen);
            // The confirm button exists in single choice too, but hidden, since the tap on a value
            // is already the answer.
            QVERIFY(!sheet->confirmBtn()->isVisible());
        } else {
            QCOMPARE(sheet->cancelBtn()->currentTitle(), QStringLiteral("重置"));
            QCOMPARE(sheet->cancelBtn()->width(), screen / 2);
            QVERIFY(sheet->confirmBtn()->isVisible());
            QCOMPARE(sheet->confirmBtn()->x(), screen / 2);
            QCOMPARE(sheet->confirmBtn()->currentTitle(), QStringLiteral("确定"));
        }
        // Of the rows above this holds for 12 values alone; 7 values need 350 of the 400 and fit
        // without scrolling.
        if (values > 7) {
            // The last value is reached by scrolling and takes its tap.
            QN_TAP_ROW(sheet->tableView(), {0, values - 1});
            QVERIFY(list.last()->isSelected);
        }
    }

    void singleChoiceAnswersTheTappedValue()
    {
        const ECCTagsAttrValueModelList values = tagSheetValues(3, {true, false, false});
        QPointer<ECCustomerTagListViewController> sheet = openSheet(true, values);
        QVERIFY(sheet);
        // A value chosen before shows as chosen; single choice centres the text.
        QVERIFY(cellAt(sheet, 0)->iconImg()->isVisible());
        QVERIFY(!cellAt(sheet, 1)->iconImg()->isVisible());
        QVERIFY(cellAt(sheet, 1)->titleLabel()->alignment() & Qt::AlignHCenter);
        QN_TAP_ROW(sheet->tableView(), {0, 2});
        // Compared without waiting: the answer is given during the tap itself, with no confirm
        // step. The value chosen before loses its mark, so one id is left.
        QCOMPARE(m_answers, (QList<QList<qint64>>{{810103}}));
        QCOMPARE(tagSheetChoices(values), (QList<bool>{false, false, true}));
        QTRY_VERIFY(!sheet);
        // Checked again after the sheet is gone, because closing after a choice must neither
        // answer a second time nor clear the flags as the dimmed area does.
        QCOMPARE(m_answers.size(), 1);
        QCOMPARE(tagSheetChoices(values), (QList<bool>{false, false, true}));
    }

    void multipleChoiceAnswersTheChosenInListOrder()
    {
        const ECCTagsAttrValueModelList values = tagSheetValues(4);
        QPointer<ECCustomerTagListViewController> sheet = openSheet(false, values);
        QVERIFY(sheet);
        QCOMPARE(sheet->confirmBtn()->layerBackgroundColor(), idleConfirm());
        // Row 3 is tapped before row 0, and row 1 is switched on and off again. The answer must
        // therefore be {810101, 810104}: in list order, not tap order, and without 810102.
        QN_TAP_ROW(sheet->tableView(), {0, 3});
        QN_TAP_ROW(sheet->tableView(), {0, 0});
        QN_TAP_ROW(sheet->tableView(), {0, 1});
        QN_TAP_ROW(sheet->tableView(), {0, 1});
        // With several values a tap just flips its row; the block waits for the confirm button.
        QVERIFY(m_answers.isEmpty());
        QCOMPARE(sheet->confirmBtn()->layerBackgroundColor(), kMainOne());
        for (int row = 0; row < 4; ++row) {
            const bool on = row == 0 || row == 3;
            ECCustomerTagCell *cell = cellAt(sheet, row);
            QCOMPARE(cell->iconImg()->isVisible(), on);
            QCOMPARE(cell->titleLabel()->palette().color(QPalette::WindowText), on ? kMainOne() : kMainTwo());
            QVERIFY(cell->titleLabel()->alignment() & Qt::AlignLeft);
        }
        QN_TAP(sheet->confirmBtn());
        QCOMPARE(m_answers, (QList<QList<qint64>>{{810101, 810104}}));
        QTRY_VERIFY(!sheet);
        // A confirmed choice stays on the tag's own records.
        QCOMPARE(tagSheetChoices(values), (QList<bool>{true, false, false, true}));
    }

    void emptyConfirmIsRefused_data()
    {
        QTest::addColumn<int>("values");
        QTest::newRow("nothing chosen") << 3;
        QTest::newRow("a tag without values") << 0;
    }
    void emptyConfirmIsRefused()
    {
        QFETCH(int, values);
        const ECCTagsAttrValueModelList list = tagSheetValues(values);
        QPointer<ECCustomerTagListViewController> sheet = openSheet(false, list);
        QVERIFY(sheet);
        if (values > 0) {
            // The same row twice, chosen and then unchosen, so the confirm button has to go back
            // to its idle colour and not merely start with it. A tag without values has no row to
            // tap.
            QN_TAP_ROW(sheet->tableView(), {0, 1});
            QN_TAP_ROW(sheet->tableView(), {0, 1});
        }
        QCOMPARE(sheet->confirmBtn()->layerBackgroundColor(), idleConfirm());
        QN_TAP(sheet->confirmBtn());
        QVERIFY(QNTestToast::consume(QStringLiteral("你还没有选择任何标签属性")));
        QVERIFY(m_answers.isEmpty());
        // The refusal leaves the sheet open, so a choice can still be made.
        QVERIFY(sheet && sheet->isPresented());
    }

    void cancelClearsEveryChoice_data()
    {
        QTest::addColumn<bool>("radio");
        QTest::newRow("不使用标签") << true;
        QTest::newRow("重置") << false;
    }
    void cancelClearsEveryChoice()
    {
        QFETCH(bool, radio);
        // Single choice starts with one chosen value, the other mode with two, so the reset has
        // more than one flag to clear.
        const ECCTagsAttrValueModelList values = tagSheetValues(3, {false, true, radio ? false : true});
        QPointer<ECCustomerTagListViewController> sheet = openSheet(radio, values);
        QVERIFY(sheet);
        // Values chosen before the sheet opened already count, so the confirm button is active
        // without a tap.
        if (!radio)
            QCOMPARE(sheet->confirmBtn()->layerBackgroundColor(), kMainOne());
        QN_TAP(sheet->cancelBtn());
        QTRY_VERIFY(!sheet);
        // Exactly one answer, and it is an empty list. This is how the owner learns that the
        // choice was given up, which the dimmed area does not tell.
        QCOMPARE(m_answers, (QList<QList<qint64>>{{}}));
        QCOMPARE(tagSheetChoices(values), (QList<bool>{false, false, false}));
    }

    void dimmedAreaClearsAndAnswersNothing_data()
    {
        QTest::addColumn<bool>("radio");
        QTest::newRow("several values") << false;
        QTest::newRow("one value") << true;
    }
    void dimmedAreaClearsAndAnswersNothing()
    {
        QFETCH(bool, radio);
        const QList<bool> before = radio ? QList<bool>{false, true, false} : QList<bool>{true, false, true};
        const ECCTagsAttrValueModelList values = tagSheetValues(3, before);
        QPointer<ECCustomerTagListViewController> sheet = openSheet(radio, values);
        QVERIFY(sheet);
        if (!radio) {
            QN_TAP_ROW(sheet->tableView(), {0, 0});
            QN_TAP_ROW(sheet->tableView(), {0, 1});
            // The start was {true, false, true}; the taps turned row 0 off and row 1 on. Rows 1
            // and 2 are now chosen, one on the sheet and one before it, so the clearing below is
            // tested on both kinds.
            QCOMPARE(tagSheetChoices(values), (QList<bool>{false, true, true}));
        }
        // A point 60 below the top edge, above the table and the buttons, which take 150 + 50 at
        // the bottom for 3 values.
        QN_TAP(sheet, QPoint(sheet->width() / 2, 60));
        QTRY_VERIFY(!sheet);
        // Every value of the tag unchosen, chosen before the sheet or on it; no answer.
        QCOMPARE(tagSheetChoices(values), (QList<bool>{false, false, false}));
        // Looked at after the sheet is gone, so an answer given while closing would show up too.
        QVERIFY(m_answers.isEmpty());
    }
};

QN_TEST_MAIN(tst_ECCustomerTagListViewController)
#include "tst_ECCustomerTagListViewController.moc"
