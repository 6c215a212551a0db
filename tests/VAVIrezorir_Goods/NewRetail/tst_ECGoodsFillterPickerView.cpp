// The goods module's wheel pop-up through real taps: refused lists, the panel sliding in, the
// confirmed row and value handed back, a row chosen by a tap on the wheel, "确定" with no rows
// handing back row -1 and no value, the bar's hairline, and the backdrop and "取消" closing
// without a call.

#include "QNTestMain.h"
#include "ECGoodsFillterPickerView.h"
#include "PZAnimationClock.h"
#include "PZPickerView.h"
#include "PZThemeManager.h"
#include "QNLine.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNMainWindow.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class tst_ECGoodsFillterPickerView : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    int m_calls = 0;
    int m_row = -2;
    QVariant m_value;

    ECGoodsFillterPickerView::FinishBlock recorder()
    {
        return [this](int row, const QVariant &value) {
            ++m_calls;
            m_row = row;
            m_value = value;
        };
    }

    // Shown, once its panel is fully in view.
    static bool slidIn(ECGoodsFillterPickerView *view)
    {
        view->show();
        return QNTestRunner::waitFor([view] {
                   return view->contentView()->geometry().bottom() == view->height() - 1;
               })
               && QNTestInput::settle(view->rightButton());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        m_calls = 0;
        m_row = -2;
        m_value = QVariant();
    }

    void refusedLists_data()
    {
        QTest::addColumn<QVariantList>("list");
        QTest::newRow("empty") << QVariantList();
        QTest::newRow("first is a number") << QVariantList{5, QStringLiteral("b")};
    }
    void refusedLists()
    {
        QFETCH(QVariantList, list);
        QVERIFY(!ECGoodsFillterPickerView::loadPickViewWithList(list, QStringLiteral("选择"), recorder()));
        QVERIFY(m_stage.window()->findChildren<ECGoodsFillterPickerView *>().isEmpty());
    }

    // The panel starts below the screen, slides up with its title and rows, and "确定" hands
    // back the selected row and its value, then the pop-up goes.
    void confirmFirstAndTappedRow_data()
    {
        QTest::addColumn<int>("tapRow");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("value");
        QTest::newRow("as shown") << -1 << 0 << "上架中";
        QTest::newRow("a tapped row") << 1 << 1 << "已下架";
    }
    void confirmFirstAndTappedRow()
    {
        QFETCH(int, tapRow);
        QFETCH(int, row);
        QFETCH(QString, value);
        QPointer<ECGoodsFillterPickerView> view = ECGoodsFillterPickerView::loadPickViewWithList(
            {QStringLiteral("上架中"), QStringLiteral("已下架"), QStringLiteral("全部")}, QStringLiteral("商品状态"),
            recorder());
        QVERIFY(view);
        QCOMPARE(view->contentView()->y(), view->height());
        QCOMPARE(view->contentView()->height(), view->height() * 265 / 668);
        QVERIFY(slidIn(view));
        QCOMPARE(view->titleLabel()->text(), QStringLiteral("商品状态"));
        QCOMPARE(view->pickerView()->numberOfRowsInComponent(0), 3);
        if (tapRow >= 0) {
            QWidget *rowView = nullptr;
            QTRY_VERIFY((rowView = view->pickerView()->viewForRowIfLoaded(tapRow, 0)) && rowView->isVisible());
            QN_TAP(rowView);
            QTRY_COMPARE(view->pickerView()->selectedRowInComponent(0), tapRow);
        }
        QN_TAP(view->rightButton());
        QTRY_VERIFY(!view);
        QCOMPARE(m_calls, 1);
        QCOMPARE(m_row, row);
        QCOMPARE(m_value.toString(), value);
    }

    // Rows are 16 pixels high text; a value wider than the wheel shrinks until it fits whole.
    void longValueShrinksToFit()
    {
        const QString longValue = QString(40, QChar(0x5546)); // forty "商"
        QPointer<ECGoodsFillterPickerView> view = ECGoodsFillterPickerView::loadPickViewWithList(
            {QStringLiteral("上架中"), longValue}, QStringLiteral("商品状态"), recorder());
        QVERIFY(view);
        QVERIFY(slidIn(view));
        QLabel *shortRow = nullptr;
        QLabel *longRow = nullptr;
        QTRY_VERIFY((shortRow = qobject_cast<QLabel *>(view->pickerView()->viewForRowIfLoaded(0, 0)))
                    && (longRow = qobject_cast<QLabel *>(view->pickerView()->viewForRowIfLoaded(1, 0))));
        shortRow->ensurePolished();
        longRow->ensurePolished();
        QCOMPARE(shortRow->font().pixelSize(), 16);
        QCOMPARE(longRow->text(), longValue);
        QVERIFY(longRow->font().pixelSize() < 16);
        QVERIFY(QFontMetrics(longRow->font()).horizontalAdvance(longValue) <= view->pickerView()->width());
        QN_TAP(view->leftButton());
        QTRY_VERIFY(!view);
    }

    // A pop-up made without rows: the empty title, then "确定" reports row -1 and no value,
    // and the pop-up goes.
    void confirmWithNoRows()
    {
        QPointer<ECGoodsFillterPickerView> view = ECGoodsFillterPickerView::loadPickView(recorder());
        QVERIFY(view);
        QCOMPARE(view->titleLabel()->text(), QString());
        QVERIFY(slidIn(view));
        QN_TAP(view->rightButton());
        QTRY_VERIFY(!view);
        QCOMPARE(m_calls, 1);
        QCOMPARE(m_row, -1);
        QVERIFY(!m_value.isValid());
    }

    // The line under the top bar: half a point high, E1E0E6, along the bar's bottom edge; the
    // wheel's selection lines in E4E4EE.
    void barLineIsAHairline()
    {
        QPointer<ECGoodsFillterPickerView> view =
            ECGoodsFillterPickerView::loadPickViewWithList({QStringLiteral("全部")}, QStringLiteral("状态"), recorder());
        QVERIFY(view);
        QVERIFY(slidIn(view));
        QNLineView *line = view->barLine();
        QVERIFY(line);
        QCOMPARE(line->points(), 0.5);
        QCOMPARE(line->color(), QColor(QStringLiteral("#E1E0E6")));
        QCOMPARE(line->parentWidget()->height(), 50);
        QCOMPARE(line->geometry().bottom(), line->parentWidget()->height() - 1);
        QCOMPARE(line->width(), view->width());
        // The wheel's selection lines are tinted E4E4EE.
        auto *wheel = view->findChild<PZPickerWheel *>();
        QVERIFY(wheel);
        QCOMPARE(wheel->selectionLineColor(), QColor(QStringLiteral("#E4E4EE")));
        QN_TAP(view->leftButton());
        QTRY_VERIFY(!view);
    }

    // showList() fills a pop-up made without rows.
    void filledLater()
    {
        QPointer<ECGoodsFillterPickerView> view = ECGoodsFillterPickerView::loadPickView(recorder());
        QVERIFY(view);
        view->showList({QStringLiteral("按销量"), QStringLiteral("按价格")}, QStringLiteral("排序"));
        QVERIFY(slidIn(view));
        QCOMPARE(view->titleLabel()->text(), QStringLiteral("排序"));
        QN_TAP(view->rightButton());
        QTRY_VERIFY(!view);
        QCOMPARE(m_calls, 1);
        QCOMPARE(m_value.toString(), QStringLiteral("按销量"));
    }

    void closedWithoutCall_data()
    {
        QTest::addColumn<bool>("backdrop");
        QTest::newRow("取消") << false;
        QTest::newRow("backdrop") << true;
    }
    void closedWithoutCall()
    {
        QFETCH(bool, backdrop);
        QPointer<ECGoodsFillterPickerView> view =
            ECGoodsFillterPickerView::loadPickViewWithList({QStringLiteral("a")}, QStringLiteral("t"), recorder());
        QVERIFY(view);
        QVERIFY(slidIn(view));
        if (backdrop)
            QN_TAP(view->backdropButton(), QPoint(view->width() / 2, 40));
        else
            QN_TAP(view->leftButton());
        QTRY_VERIFY(!view);
        QCOMPARE(m_calls, 0);
    }
};

QN_TEST_MAIN(tst_ECGoodsFillterPickerView)
#include "tst_ECGoodsFillterPickerView.moc"
