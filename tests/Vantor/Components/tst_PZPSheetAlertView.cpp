// The container's action sheet: its panel's height for items and an explanation, where it
// rests when shown, and what a tap on a choice, on "取消" or on the background reports.

#include "QNTestMain.h"
#include "QNTestInput.h"
#include "PZAnimationClock.h"
#include "PZPSheetAlertView.h"
#include "QNScreen.h"

#include <QApplication>
#include <QScopeGuard>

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
        QTest::addColumn<double>("safeArea");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("cancelHeight");
        QTest::newRow("one item, no text") << "" << 1 << 0.0 << 131 << 56;
        QTest::newRow("two items, no text") << "" << 2 << 0.0 << 187 << 56;
        QTest::newRow("one item with text") << "拨打电话" << 1 << 0.0 << 186 << 56;
        QTest::newRow("three items with text") << "选择图片" << 3 << 0.0 << 298 << 56;
        QTest::newRow("no items") << "" << 0 << 0.0 << 75 << 56;
        // A screen with a bottom safe area: 34 more, all of it the cancel row's.
        QTest::newRow("three items with text, safe area") << "选择图片" << 3 << 34.0 << 332 << 90;
        QTest::newRow("two items, no text, small safe area") << "" << 2 << 20.0 << 221 << 90;
    }
    void panelHeights()
    {
        QFETCH(QString, text);
        QFETCH(int, items);
        QFETCH(double, safeArea);
        QFETCH(int, height);
        QFETCH(int, cancelHeight);
        QNScreen::setBottomSafeAreaInset(safeArea);
        const auto restore = qScopeGuard([] { QNScreen::setBottomSafeAreaInset(0); });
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
        QCOMPARE(view->cancelCell()->height(), cancelHeight);
        QCOMPARE(view->alertLabel() != nullptr, !text.isEmpty());
        if (view->alertLabel())
            QCOMPARE(view->alertLabel()->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x80));
        for (int i = 0; i < view->cells().size(); ++i)
            QCOMPARE(view->cells().at(i)->bottomLine()->isVisibleTo(view->cells().at(i)), i + 1 < view->cells().size());
    }

    // Without an item colour the rows' titles take the platform's text colour; with one, every
    // row's and the cancel row's.
    void titleColours()
    {
        const QColor platform = QApplication::palette().color(QPalette::WindowText);
        PZPSheetAlertView *plain = sheet(QStringLiteral("选择"), {QStringLiteral("拍照"), QStringLiteral("相册")});
        plain->show();
        for (PZPSheetAlertCell *cell : plain->cells())
            QCOMPARE(cell->titleLabel()->palette().color(QPalette::WindowText), platform);
        QCOMPARE(plain->cancelCell()->titleLabel()->palette().color(QPalette::WindowText), platform);
        plain->hide();
        PZPSheetAlertView *coloured = sheet(QString(), {QStringLiteral("删除")});
        coloured->setItemColor(QColor(0xFF, 0x3B, 0x30));
        coloured->show();
        QCOMPARE(coloured->cells().first()->titleLabel()->palette().color(QPalette::WindowText), QColor(0xFF, 0x3B, 0x30));
        QCOMPARE(coloured->cancelCell()->titleLabel()->palette().color(QPalette::WindowText), QColor(0xFF, 0x3B, 0x30));
    }

    // A long title first shrinks its font to fit, then loses its middle; a short one is as given.
    void longTitlesFit()
    {
        const QString longTitle = QStringLiteral("保存到相册并同时分享给微信好友以及朋友圈和更多的应用，").repeated(3) + QStringLiteral("结尾");
        const QStringList titles{QStringLiteral("拍照"), QStringLiteral("保存到相册并同时分享给微信好友以及朋友圈和更多应用程序"), longTitle};
        PZPSheetAlertView *view = sheet(QString(), titles);
        view->show();
        const auto *shortTitle = qobject_cast<PZPSheetAlertTitleLabel *>(view->cells().at(0)->titleLabel());
        const auto *shrunk = qobject_cast<PZPSheetAlertTitleLabel *>(view->cells().at(1)->titleLabel());
        const auto *cut = qobject_cast<PZPSheetAlertTitleLabel *>(view->cells().at(2)->titleLabel());
        QVERIFY(shortTitle && shrunk && cut);
        QCOMPARE(shortTitle->fittedFont().pixelSize(), 16);
        QCOMPARE(shortTitle->shownText(), QStringLiteral("拍照"));
        // Too wide at 16 for 375: a smaller font, the whole text.
        QVERIFY(QFontMetrics(shrunk->font()).horizontalAdvance(shrunk->text()) > 375);
        QVERIFY(shrunk->fittedFont().pixelSize() < 16);
        QCOMPARE(shrunk->shownText(), shrunk->text());
        QVERIFY(QFontMetrics(shrunk->fittedFont()).horizontalAdvance(shrunk->shownText()) <= shrunk->width());
        // Too wide even small: its start and its end stay, the middle goes.
        QCOMPARE(cut->text(), longTitle);
        QVERIFY(cut->shownText() != longTitle);
        QVERIFY(cut->shownText().startsWith(QStringLiteral("保存")));
        QVERIFY(cut->shownText().endsWith(QStringLiteral("结尾")));
        QVERIFY(cut->shownText().contains(QChar(0x2026)));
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
