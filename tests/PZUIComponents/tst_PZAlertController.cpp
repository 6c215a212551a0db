// The bottom sheet (title row, caller's content, two buttons; how each way of closing is
// reported and what happens to the content view) and the page walk that finds where alerts
// and sheets go.

#include "QNTestMain.h"
#include "PZAlertController.h"
#include "PZButton.h"
#include "PZSheetItem.h"
#include "QNTestInput.h"
#include "UIAlertController_PZ.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {
// Stand-ins for the app's containers: they declare the getters the page walk looks for.
class TestWindow : public QWidget
{
    Q_OBJECT
public:
    QPointer<QWidget> root;
    Q_INVOKABLE QWidget *rootViewController() const { return root; }
};

class TestStack : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    QPointer<QWidget> top;
    Q_INVOKABLE QWidget *topViewController() const { return top; }
};

class TestTabs : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    QPointer<QWidget> selected;
    Q_INVOKABLE QWidget *selectedViewController() const { return selected; }
};

class TestPresented : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    QPointer<QWidget> presenting;
    QPointer<QWidget> top;
    Q_INVOKABLE QWidget *presentingViewController() const { return presenting; }
    Q_INVOKABLE QWidget *topViewController() const { return top; }
};
} // namespace

class tst_PZAlertController : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWindow> m_window;
    TestStack *m_stack = nullptr;
    QWidget *m_page = nullptr;

    struct Report
    {
        int calls = 0;
        int index = 0;
        bool sheetVisibleDuringCall = true;
        QWidget *button = nullptr;
    };

    PZAlertController *openSheet(Report &report, QWidget *content)
    {
        auto sheetPtr = std::make_shared<QPointer<PZAlertController>>();
        PZAlertController *sheet = PZAlertController::sheetWithTitleItem(
            PZSheetItem::itemWithTitle(QStringLiteral("请选择地区")), content, QStringLiteral("取消"),
            QStringLiteral("确定"), [&report, sheetPtr](QWidget *button, int index) {
                ++report.calls;
                report.index = index;
                report.button = button;
                report.sheetVisibleDuringCall = *sheetPtr && (*sheetPtr)->isVisible();
            });
        *sheetPtr = sheet;
        return sheet;
    }

private slots:
    // Without any window the helper makes one and keeps handing it out.
    void windowWithoutAnyWindow()
    {
        m_window.reset();
        QWidget *first = UIAlertController_PZ::window();
        QVERIFY(first);
        QCOMPARE(UIAlertController_PZ::window(), first);
        QCOMPARE(UIAlertController_PZ::rootViewControllerOf(first), first);
        QCOMPARE(UIAlertController_PZ::rootViewControllerOf(nullptr), nullptr);
    }

    void init()
    {
        m_window = std::make_unique<TestWindow>();
        m_window->resize(375, 812);
        m_stack = new TestStack(m_window.get());
        m_stack->resize(375, 812);
        m_page = new QWidget(m_stack);
        m_stack->top = m_page;
        m_window->root = m_stack;
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void windowIsTheKeyWindow() { QCOMPARE(UIAlertController_PZ::window(), m_window.get()); }

    // Every way of closing takes the sheet off screen first and then reports exactly once.
    void closingReportsOnceAfterTheSheetIsGone_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("index");
        QTest::newRow("sure button") << "sure" << -1;
        QTest::newRow("cancel button") << "cancel" << -2;
        QTest::newRow("tap on the backdrop") << "backdrop" << -2;
        QTest::newRow("escape key") << "escape" << -2;
        QTest::newRow("window closes") << "window" << -2;
    }
    void closingReportsOnceAfterTheSheetIsGone()
    {
        QFETCH(QString, way);
        QFETCH(int, index);
        Report report;
        auto *content = new QLabel(QStringLiteral("content"));
        content->resize(375, 300);
        QPointer<QWidget> contentPtr(content);
        QPointer<PZAlertController> sheet = openSheet(report, content);
        QVERIFY(sheet);
        QVERIFY(sheet->isVisible());
        QCOMPARE(sheet->parentWidget(), m_window.get());
        QCOMPARE(sheet->contentView(), content);
        QVERIFY(content->isVisible());
        QCOMPARE(sheet->titleLabel()->text(), QStringLiteral("请选择地区"));
        QCOMPARE(PZAlertController::presentedSheets().size(), 1);
        // The panel sits on the bottom edge and holds the title row above the content.
        QCOMPARE(sheet->panel()->geometry().bottom(), sheet->rect().bottom());
        QCOMPARE(content->geometry().top(), PZAlertController::kTitleRowHeight);

        if (way == QLatin1String("sure"))
            QN_TAP(sheet->sureButton());
        else if (way == QLatin1String("cancel"))
            QN_TAP(sheet->cancelButton());
        else if (way == QLatin1String("backdrop"))
            QN_TAP(sheet.data(), QPoint(100, 40));
        else if (way == QLatin1String("escape"))
            QN_KEY(sheet.data(), Qt::Key_Escape);
        else
            m_window->close();

        QCOMPARE(report.calls, 1);
        QCOMPARE(report.index, index);
        QVERIFY(!report.sheetVisibleDuringCall);
        if (way == QLatin1String("sure"))
            QCOMPARE(report.button, static_cast<QWidget *>(sheet->sureButton()));
        QVERIFY(PZAlertController::presentedSheets().isEmpty());
        // A second way of closing reports nothing more.
        if (sheet)
            sheet->dismissWithButton(nullptr, -2);
        QCOMPARE(report.calls, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!sheet);
        QVERIFY(!contentPtr); // nobody took the content view: it went with the sheet
    }

    // A caller that keeps its view re-parents it; it survives the sheet and can be shown again.
    void contentTakenBackSurvives()
    {
        auto keeper = std::make_unique<QWidget>();
        auto *content = new QLabel(QStringLiteral("picker"));
        content->resize(375, 200);
        QPointer<QWidget> contentPtr(content);
        Report report;
        auto *sheet = PZAlertController::sheetWithTitleItem(PZSheetItem::itemWithTitle(QStringLiteral("t")), content,
                                                            QStringLiteral("取消"), QStringLiteral("确定"),
                                                            [&](QWidget *, int index) {
                                                                report.index = index;
                                                                content->setParent(keeper.get());
                                                            });
        QN_TAP(sheet->sureButton());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(contentPtr);
        Report again;
        auto *second = openSheet(again, content);
        QCOMPARE(second->contentView(), content);
        QVERIFY(content->isVisible());
        QN_TAP(second->cancelButton());
        QCOMPARE(again.index, -2);
    }

    void sheetFollowsTheWindowSize()
    {
        Report report;
        auto *content = new QWidget;
        content->resize(10, 120);
        auto *sheet = openSheet(report, content);
        m_window->resize(414, 700);
        QCOMPARE(sheet->geometry(), m_window->rect());
        QCOMPARE(content->width(), 414);
        QCOMPARE(sheet->panel()->geometry().bottom(), 699);
        sheet->dismissWithButton(nullptr, -2);
    }

    // The page walk: containers, presented stacks, dialogs and the library's sheet.
    void currentPageFromAPage()
    {
        QCOMPARE(UIAlertController_PZ::getCurrentVCFromVc(m_stack), m_page);

        // A tab bar inside the stack's top page.
        auto *tabs = new TestTabs(m_stack);
        auto *tabPage = new QWidget(tabs);
        tabs->selected = tabPage;
        m_stack->top = tabs;
        QCOMPARE(UIAlertController_PZ::getCurrentVCFromVc(m_stack), tabPage);

        // A stack presented over the window from the root.
        auto *presented = new TestPresented(m_window.get());
        auto *presentedTop = new QWidget(presented);
        presented->presenting = m_stack;
        presented->top = presentedTop;
        presented->show();
        QCOMPARE(UIAlertController_PZ::presentedViewControllerOf(m_stack), presented);
        QCOMPARE(UIAlertController_PZ::getCurrentVCFromVc(m_stack), presentedTop);

        // The library's sheet answers the page it was presented from.
        Report report;
        auto *sheet = openSheet(report, new QWidget);
        QCOMPARE(sheet->presentingViewController(), presentedTop);
        QCOMPARE(UIAlertController_PZ::getCurrentVCFromVc(sheet), presentedTop);
        sheet->dismissWithButton(nullptr, -2);
        presented->hide();
        QCOMPARE(UIAlertController_PZ::getCurrentVCFromVc(m_stack), tabPage);

        // A dialog opened over the root (where the system alert goes) is the top-most page.
        auto *dialog = new QDialog(m_stack);
        dialog->show();
        QCOMPARE(UIAlertController_PZ::getCurrentVCFromVc(m_stack), dialog);
        dialog->close();
        QCOMPARE(UIAlertController_PZ::getCurrentVCFromVc(m_stack), tabPage);
        QCOMPARE(UIAlertController_PZ::getCurrentVCFromVc(nullptr), nullptr);
    }
};

QN_TEST_MAIN(tst_PZAlertController)
#include "tst_PZAlertController.moc"
