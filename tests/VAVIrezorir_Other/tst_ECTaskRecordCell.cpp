// The task row: the texts it shows for a task (type, status text, business, start time cut to
// the second, starter), the failure look with its "失败明细" button and row height, and the
// button's handler.

#include "QNTestMain.h"
#include "ECTaskRecordCell.h"
#include "ECTaskRecordSubModel.h"
#include "PZThemeManager.h"
#include "QNLine.h"
#include "QNTestInput.h"

#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
// QDateTime built from a date and a time uses the machine's local zone, so the expected text
// "2026/03/15 10:30:00" does not depend on where the test runs, provided the row formats in local
// time too.
qint64 cellLocalMs(int y, int m, int d, int h, int min, int s, int ms)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s, ms)).toMSecsSinceEpoch();
}
} // namespace

// Each test fills a model, hands it to a real cell through setBaseModel() and reads the result
// back from the cell's labels, lines and button. No gateway or page is involved; the only shared
// state is the theme loaded before the first test.
class tst_ECTaskRecordCell : public QObject
{
    Q_OBJECT

private slots:
    // Must come first: look() and refilledRowDropsTheFailureLook() compare label colours with
    // theme colours looked up by id.
    void initTestCase() { QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap"))); }

    // The failure look needs both fields: status 2 together with result 1 or 2. The "running" row
    // has result 1 but status 1 and must keep the normal look. The qint64 casts are required, as
    // QtTest checks each value's type against its column.
    void look_data()
    {
        QTest::addColumn<qint64>("taskStatus");
        QTest::addColumn<qint64>("taskResult");
        QTest::addColumn<bool>("failure");
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("statusColorId");
        QTest::newRow("ended, partly failed") << qint64(2) << qint64(1) << true << 184.0 << "kAssist_one";
        QTest::newRow("ended, all failed") << qint64(2) << qint64(2) << true << 184.0 << "kAssist_one";
        QTest::newRow("ended, succeeded") << qint64(2) << qint64(3) << false << 142.0 << "kMain_one";
        QTest::newRow("running") << qint64(1) << qint64(1) << false << 142.0 << "kMain_one";
        QTest::newRow("cancelled") << qint64(3) << qint64(0) << false << 142.0 << "kMain_one";
    }

    void look()
    {
        QFETCH(qint64, taskStatus);
        QFETCH(qint64, taskResult);
        QFETCH(bool, failure);
        QFETCH(double, height);
        QFETCH(QString, statusColorId);
        // The two status colours must differ for the look to show.
        QVERIFY(PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_one"))
                != PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")));
        auto model = std::make_shared<ECTaskRecordSubModel>();
        model->taskId = 880105;
        model->taskStatus = taskStatus;
        model->taskResult = taskResult;
        model->taskTypeDesc = QStringLiteral("批量发券");
        model->message = QStringLiteral("部分失败");
        model->bizTypeDesc = QStringLiteral("营销中心");
        model->createTime = cellLocalMs(2026, 3, 15, 10, 30, 0, 999);
        model->loginName = QStringLiteral("13800000001");
        model->accountName = QStringLiteral("张店长");

        ECTaskRecordCell cell;
        int taps = 0;
        cell.showFailTaskListBtnClickBlock = [&taps] { ++taps; };
        cell.setBaseModel(model);
        // The test never sets cellHeight itself, so it is read only after the model has been
        // handed to the cell.
        cell.resize(375, int(model->cellHeight));
        cell.show();
        // isVisible() on a child is true only when its parents are shown as well, so the button
        // and line checks below need the cell on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&cell));

        QCOMPARE(model->cellHeight, height);
        // The card is 10 shorter than the row: 174 in the failure look and 132 otherwise.
        QCOMPARE(cell.contentBG()->height(), int(height) - 10);
        QCOMPARE(cell.titleLabel()->text(), QStringLiteral("批量发券"));
        QCOMPARE(cell.statusTitle()->text(), QStringLiteral("部分失败"));
        // The status colour is read from the label's palette, so it has to be applied as the
        // WindowText role to be seen here.
        QCOMPARE(cell.statusTitle()->palette().color(QPalette::WindowText),
                 PZThemeManager::tm_colorWithID(statusColorId));
        QCOMPARE(cell.bizTypeTitle()->text(), QStringLiteral("所属业务"));
        QCOMPARE(cell.bizTypeContent()->text(), QStringLiteral("营销中心"));
        QCOMPARE(cell.createTimeTitle()->text(), QStringLiteral("发起时间"));
        // 999 ms are cut off, not rounded up to the next second.
        QCOMPARE(cell.createTimeContent()->text(), QStringLiteral("2026/03/15 10:30:00"));
        QCOMPARE(cell.accountNameTitle()->text(), QStringLiteral("发起人"));
        QCOMPARE(cell.accountNameContent()->text(), QStringLiteral("13800000001(张店长)"));
        QCOMPARE(cell.failListBtn()->isVisible(), failure);
        QCOMPARE(cell.centerLineView()->isVisible(), failure);
        if (failure) {
            QCOMPARE(cell.failListBtn()->text(), QStringLiteral("失败明细"));
            // Tapped only in the failure look, where the button is visible; the counter shows that
            // one tap calls the handler exactly once.
            QN_TAP(cell.failListBtn());
            QCOMPARE(taps, 1);
        }
    }

    // The card's two separators: "#E1E0E6", half a point thick, W - 40 wide and centred, 42 and
    // 126 points under the card's top.
    void separators()
    {
        auto model = std::make_shared<ECTaskRecordSubModel>();
        // Status 2 with result 1 gives the failure look, the one in which the second line is
        // shown.
        model->taskStatus = 2;
        model->taskResult = 1;
        ECTaskRecordCell cell;
        cell.setBaseModel(model);
        cell.resize(375, 184);
        cell.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cell));
        const QList<std::pair<QWidget *, int>> lines{{cell.topLineView(), 42}, {cell.centerLineView(), 126}};
        for (const auto &[widget, top] : lines) {
            auto *line = qobject_cast<QNLineView *>(widget);
            QVERIFY(line);
            QCOMPARE(line->points(), 0.5);
            QCOMPARE(line->color(), QColor(QStringLiteral("#E1E0E6")));
            QCOMPARE(line->y(), top);
            QCOMPARE(line->width(), 375 - 40);
            // Both halves are cut to whole numbers, so the line's 335 / 2 counts as 167; the sum
            // is then compared with the card's own halved width.
            QCOMPARE(line->x() + line->width() / 2, cell.contentBG()->width() / 2);
        }
    }

    // The brackets around the account name stay even when there is nothing to put in them. The
    // literal text "(null)" counts as a missing name, so it gives "13800000002()" and not
    // "13800000002((null))".
    void missingStarterNames_data()
    {
        QTest::addColumn<QString>("loginName");
        QTest::addColumn<QString>("accountName");
        QTest::addColumn<QString>("shown");
        QTest::newRow("both missing") << QString() << QString() << "()";
        QTest::newRow("null-like account") << "13800000002" << "(null)" << "13800000002()";
        QTest::newRow("no login name") << "" << "李导购" << "(李导购)";
    }

    void missingStarterNames()
    {
        QFETCH(QString, loginName);
        QFETCH(QString, accountName);
        QFETCH(QString, shown);
        auto model = std::make_shared<ECTaskRecordSubModel>();
        model->loginName = loginName;
        model->accountName = accountName;
        ECTaskRecordCell cell;
        // The cell is never shown here and nothing is awaited, so the text must be in place when
        // setBaseModel() returns.
        cell.setBaseModel(model);
        QCOMPARE(cell.accountNameContent()->text(), shown);
    }

    // Fills one cell twice, as happens when a row is reused for another task. setBaseModel() must
    // therefore undo the failure look as well as set it.
    void refilledRowDropsTheFailureLook()
    {
        auto failed = std::make_shared<ECTaskRecordSubModel>();
        failed->taskStatus = 2;
        failed->taskResult = 2;
        auto fine = std::make_shared<ECTaskRecordSubModel>();
        fine->taskStatus = 2;
        fine->taskResult = 3;
        ECTaskRecordCell cell;
        cell.resize(375, 184);
        cell.show();
        cell.setBaseModel(failed);
        // Proves that the failure look was really on; otherwise the hidden button after the second
        // model would say nothing about the reset.
        QVERIFY(cell.failListBtn()->isVisible());
        cell.setBaseModel(fine);
        QVERIFY(!cell.failListBtn()->isVisible());
        QVERIFY(!cell.centerLineView()->isVisible());
        QCOMPARE(cell.statusTitle()->palette().color(QPalette::WindowText),
                 PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")));
    }
};

QN_TEST_MAIN(tst_ECTaskRecordCell)
#include "tst_ECTaskRecordCell.moc"
