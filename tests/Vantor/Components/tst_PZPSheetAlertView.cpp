// The container's action sheet: its panel's height for items and an explanation, where it
// rests when shown, and what a tap on a choice, on "取消" or on the background reports.

#include "QNTestMain.h"
#include "QNTestInput.h"
#include "PZAnimationClock.h"
#include "PZPSheetAlertView.h"

#include <QPointer>
#include <QTest>
#include <QWidget>

class tst_PZPSheetAlertView : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    QList<QPair<int, QString>> m_chosen;
    int m_cancelled = 0;

    PZPSheetAlertView *sheet(const QString &text, const QStringList &items)
    {
        return PZPSheetAlertView::sheetAlertViewWithAlertText(
            text, items, [this](int index, const QString &title) { m_chosen.append({index, title}); }, [this] { ++m_cancelled; });
    }

private Q_SLOTS:
    void initTestCase() { PZAnimationClock::setInstant(true); }

    void init()
    {
        m_chosen.clear();
        m_cancelled = 0;
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 812);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->activateWindow();
    }
    void cleanup() { m_window.reset(); }

    // 56 per row (the items and "取消"), the gap of 8, 10 below the screen, and 56 for a text
    // or 1 without.
    void panelHeights_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("height");
        QTest::newRow("one item, no text") << "" << 1 << 131;
        QTest::newRow("two items, no text") << "" << 2 << 187;
        QTest::newRow("one item with text") << "拨打电话" << 1 << 186;
        QTest::newRow("three items with text") << "选择图片" << 3 << 298;
        QTest::newRow("no items") << "" << 0 << 75;
    }
    void panelHeights()
    {
        QFETCH(QString, text);
        QFETCH(int, items);
        QFETCH(int, height);
        QStringList list;
        for (int i = 0; i < items; ++i)
            list.append(QStringLiteral("选项%1").arg(i + 1));
        PZPSheetAlertView *view = sheet(text, list);
        QVERIFY(view);
        QCOMPARE(view->parentWidget(), m_window.get());
        QCOMPARE(view->panel()->height(), height);
        QCOMPARE(view->panel()->width(), 375);
        // Made below the screen, shown with its lower edge 10 under it.
        QCOMPARE(view->panel()->y(), 812);
        view->show();
        QTRY_COMPARE(view->panel()->y() + view->panel()->height(), 812 + 10);
        QCOMPARE(view->alertLabel() != nullptr, !text.isEmpty());
        for (int i = 0; i < view->cells().size(); ++i)
            QCOMPARE(view->cells().at(i)->bottomLine()->isVisibleTo(view->cells().at(i)), i + 1 < view->cells().size());
    }

    void taps_data()
    {
        QTest::addColumn<int>("target"); // row index, -1 "取消", -2 the background
        QTest::addColumn<int>("chosenIndex");
        QTest::addColumn<int>("cancelled");
        QTest::newRow("first choice") << 0 << 0 << 0;
        QTest::newRow("second choice") << 1 << 1 << 0;
        QTest::newRow("cancel row") << -1 << -1 << 1;
        QTest::newRow("background") << -2 << -1 << 1;
    }
    void taps()
    {
        QFETCH(int, target);
        QFETCH(int, chosenIndex);
        QFETCH(int, cancelled);
        const QStringList items{QStringLiteral("拍照"), QStringLiteral("从相册选择")};
        QPointer<PZPSheetAlertView> view = sheet(QString(), items);
        view->setItemColor(QColor(0x5B, 0x6A, 0x91));
        view->show();
        QTRY_COMPARE(view->panel()->y() + view->panel()->height(), 822);
        if (target >= 0)
            QN_TAP(view->cells().at(target));
        else if (target == -1)
            QN_TAP(view->cancelCell());
        else
            QN_TAP(view.data(), QPoint(187, 100));
        QTRY_VERIFY(!view);
        QCOMPARE(m_cancelled, cancelled);
        if (chosenIndex >= 0)
            QCOMPARE(m_chosen, (QList<QPair<int, QString>>{{chosenIndex, items.at(chosenIndex)}}));
        else
            QVERIFY(m_chosen.isEmpty());
    }
};

QN_TEST_MAIN(tst_PZPSheetAlertView)
#include "tst_PZPSheetAlertView.moc"
