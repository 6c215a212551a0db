// The task pages' separators as drawn at a device pixel ratio of 2: the failed-task card's and the
// retry-result card's line, the record filter's section line and the task row's two lines are one
// device pixel in E1E0E6.

#include "QNTestMain.h"
#include "ECTaskFailedCells.h"
#include "ECTaskRecordCell.h"
#include "ECTaskRecordSubModel.h"
#include "ECTaskRecordFilterViews.h"
#include "PZThemeManager.h"
#include "QNTestLines.h"

#include <QImage>
#include <QTest>

#include <memory>

class tst_ECTaskLines : public QObject
{
    Q_OBJECT

private slots:
    // The pages' theme colours come from the colour map.
    void initTestCase() { QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap"))); }

    void separators_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("failed task card") << 0;
        QTest::newRow("retry result card") << 1;
        QTest::newRow("record filter section header") << 2;
        QTest::newRow("task row, failure look") << 3;
    }
    void separators()
    {
        QFETCH(int, kind);
        std::unique_ptr<QWidget> widget;
        if (kind == 0) {
            widget = std::make_unique<ECTaskFailedCell>();
            widget->resize(375, 110);
        } else if (kind == 1) {
            widget = std::make_unique<ECTaskRetrySendFailedCell>();
            widget->resize(375, 110);
        } else if (kind == 3) {
            auto task = std::make_shared<ECTaskRecordSubModel>();
            task->taskStatus = 2;
            task->taskResult = 1;
            auto cell = std::make_unique<ECTaskRecordCell>();
            cell->setBaseModel(task);
            cell->resize(375, 184);
            widget = std::move(cell);
        } else {
            auto *header = new ECTaskRecordFilterHeaderView;
            header->resize(375, 40);
            header->separatedLine()->show();
            widget.reset(header);
        }
        const QImage image = QNTestLines::drawn(widget.get(), 2, QColor(0x12, 0x34, 0x56));
        QCOMPARE(QNTestLines::thickness(image, QColor(0xE1, 0xE0, 0xE6)), 1);
    }
};

QN_TEST_MAIN(tst_ECTaskLines)
#include "tst_ECTaskLines.moc"
