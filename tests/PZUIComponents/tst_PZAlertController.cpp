// The alert host and its builders as a user meets them: where an alert or sheet appears (the
// top-most page across tab bar, navigation stack and presented pages), how it is laid out,
// which index each way of closing reports and that the report comes after it has gone; the
// side and top sheets; the platform alert shortcuts; the sheet title item.

#include "QNTestMain.h"
#include "QNTestLines.h"
#include "PZAlertController.h"
#include "PZAnimationClock.h"
#include "PZButton.h"
#include "PZSheetItem.h"
#include "QNAlertController.h"
#include "QNScreen.h"
#include "QNTestInput.h"
#include "UIAlertController_PZ.h"
#include "UIColor_PZ.h"
#include "UIView_PZ.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <cstdlib>

namespace {
// Stand-ins for the app's containers: they declare the getters the page walk follows.
class PZAlertTestWindow : public QWidget
{
    Q_OBJECT
public:
    QPointer<QWidget> root;
    Q_INVOKABLE QWidget *rootViewController() const { return root; }
};

class PZAlertTestTabs : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    QPointer<QWidget> selected;
    Q_INVOKABLE QWidget *selectedViewController() const { return selected; }
};

class PZAlertTestStack : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    QPointer<QWidget> top;
    Q_INVOKABLE QWidget *topViewController() const { return top; }
};

class PZAlertTestPage : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    QPointer<QWidget> presented;
    Q_INVOKABLE QWidget *presentedViewController() const { return presented; }
};

struct PZAlertTestReport
{
    int calls = 0;
    int index = 0;
    bool buttonWasNull = false;
    bool hostVisibleDuringCall = true;
};

// Lets queued steps of the instant clock run (a show or a dismissal takes a few loop turns).
void pzAlertTestSpin()
{
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}
} // namespace

class tst_PZAlertController : public QObject
{
    Q_OBJECT

    std::unique_ptr<PZAlertTestWindow> m_window;
    PZAlertTestTabs *m_tabs = nullptr;
    PZAlertTestStack *m_firstStack = nullptr;
    PZAlertTestStack *m_secondStack = nullptr;
    PZAlertTestPage *m_firstPage = nullptr;
    PZAlertTestPage *m_secondPage = nullptr;
    PZAlertTestReport m_report;

    PZAlertController::ActionBlock recorder()
    {
        return [this](PZButton *button, int index) {
            ++m_report.calls;
            m_report.index = index;
            m_report.buttonWasNull = button == nullptr;
            m_report.hostVisibleDuringCall = !PZAlertController::presentedSheets().isEmpty();
        };
    }

    // Waits until the controller is up and its content has come to rest.
    static bool waitShown(PZAlertController *controller, QWidget *restingChild)
    {
        if (!QNTestRunner::waitFor([&] { return controller && controller->isShowIng() && controller->isVisible(); }))
            return false;
        return !restingChild || QNTestInput::settle(restingChild);
    }

private slots:
    void initTestCase()
    {
        PZAlertController::sheetContainerMaxHeight(); // fixed at first use: read on the 375 × 812 screen
        PZAnimationClock::setInstant(true);
    }

    void init()
    {
        QNScreen::setMainScreenSize(QSizeF(375, 812));
        QNScreen::setBottomSafeAreaInset(0);
        m_report = PZAlertTestReport();
        m_window = std::make_unique<PZAlertTestWindow>();
        m_window->resize(375, 812);
        m_tabs = new PZAlertTestTabs(m_window.get());
        m_tabs->resize(375, 812);
        m_firstStack = new PZAlertTestStack(m_tabs);
        m_secondStack = new PZAlertTestStack(m_tabs);
        m_firstStack->resize(375, 812);
        m_secondStack->resize(375, 812);
        m_firstPage = new PZAlertTestPage(m_firstStack);
        m_secondPage = new PZAlertTestPage(m_secondStack);
        m_firstPage->resize(375, 812);
        m_secondPage->resize(375, 812);
        m_firstStack->top = m_firstPage;
        m_secondStack->top = m_secondPage;
        m_tabs->selected = m_secondStack;
        m_firstStack->hide();
        m_window->root = m_tabs;
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        PZAnimationClock::setInstant(true); // also after a test that ran on the real clock failed
        m_window.reset();
        QNScreen::setBottomSafeAreaInset(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void alertLimits()
    {
        QCOMPARE(PZAlertController::alertContainerMaxWidth(), 280.0);
        QCOMPARE(PZAlertController::alertContainerMaxHeight(), 480.0);
        QCOMPARE(PZAlertController::alertContent_left_right_bottom_space(), 24.0);
        QCOMPARE(PZAlertController::alertContentMaxWidth(), 232.0);
        QCOMPARE(PZAlertController::alertContentMaxHeight(), 327.0);
    }

    // The host appears over the top-most page: through the selected tab and the top of its
    // stack, up to what that page presents; a second alert goes over the page below the first.
    void presentsOverTheTopMostPage_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("selected tab, top of its stack") << "tabs";
        QTest::newRow("page presented over the stack's top") << "presented";
        QTest::newRow("second alert over an alert") << "alert";
    }
    void presentsOverTheTopMostPage()
    {
        QFETCH(QString, setup);
        QWidget *expected = m_secondPage;
        QPointer<QWidget> presented;
        if (setup == QLatin1String("presented")) {
            presented = new QWidget(m_window.get());
            presented->setGeometry(0, 0, 375, 812);
            presented->show();
            m_secondPage->presented = presented;
            expected = presented;
        }
        QPointer<PZAlertController> first;
        if (setup == QLatin1String("alert")) {
            first = PZAlertController::alertWithTitle(QStringLiteral("第一个"), QString(), QStringLiteral("确定"), nullptr);
            QVERIFY(waitShown(first, first->sureButton()));
        }
        QPointer<PZAlertController> alert =
            PZAlertController::alertWithTitle(QStringLiteral("提示"), QStringLiteral("取消"), QStringLiteral("确定"), recorder());
        QVERIFY(alert);
        QVERIFY(!alert->isVisible()); // comes up after the call has returned
        QVERIFY(waitShown(alert, alert->cancelButton()));
        QCOMPARE(alert->presentingViewController(), expected);
        QCOMPARE(alert->parentWidget(), m_window.get());
        QCOMPARE(alert->geometry(), QRect(0, 0, 375, 812));
        QCOMPARE(alert->backgroundAlpha(), 0.6);
        QN_TAP(alert->cancelButton());
        QTRY_VERIFY(!alert);
        QCOMPARE(m_report.index, -2);
        if (first) {
            QN_TAP(first->sureButton());
            QTRY_VERIFY(!first);
        }
    }

    // Two buttons side by side (cancel left), or one spanning the content width; each reports
    // its index once, with no button, after the alert has left the screen.
    void alertButtons_data()
    {
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("sure");
        QTest::addColumn<bool>("tapSure");
        QTest::addColumn<QRect>("cancelFrame");
        QTest::addColumn<QRect>("sureFrame");
        QTest::addColumn<int>("index");
        QTest::newRow("both, cancel") << "取消" << "确定" << false << QRect(24, 0, 112, 32) << QRect(144, 0, 112, 32) << -2;
        QTest::newRow("both, sure") << "取消" << "确定" << true << QRect(24, 0, 112, 32) << QRect(144, 0, 112, 32) << -1;
        QTest::newRow("cancel only") << "知道了" << QString() << false << QRect(24, 0, 232, 32) << QRect() << -2;
        QTest::newRow("sure only") << QString() << "好的" << true << QRect() << QRect(24, 0, 232, 32) << -1;
        QTest::newRow("empty sure text still a button") << QString() << "" << true << QRect() << QRect(24, 0, 232, 32) << -1;
    }
    void alertButtons()
    {
        QFETCH(QString, cancel);
        QFETCH(QString, sure);
        QFETCH(bool, tapSure);
        QFETCH(QRect, cancelFrame);
        QFETCH(QRect, sureFrame);
        QFETCH(int, index);
        QPointer<PZAlertController> alert =
            PZAlertController::alertWithMessage(QStringLiteral("确定删除该地址吗？"), cancel, sure, recorder());
        PZButton *tapped = tapSure ? alert->sureButton() : alert->cancelButton();
        QVERIFY(tapped);
        QVERIFY(waitShown(alert, tapped));
        QCOMPARE(bool(alert->cancelButton()), !cancel.isNull());
        QCOMPARE(bool(alert->sureButton()), !sure.isNull());
        // Buttons sit one row below the message: compare their x and size.
        auto xw = [](PZButton *b) { return b ? QRect(b->x(), 0, b->width(), b->height()) : QRect(); };
        QCOMPARE(xw(alert->cancelButton()), cancelFrame);
        QCOMPARE(xw(alert->sureButton()), sureFrame);
        QVERIFY(alert->alertView()->isVisible());
        QCOMPARE(alert->alertView()->width(), 280);
        QN_TAP(tapped);
        QN_TAP(tapped); // a second tap while it fades must not report again
        QTRY_VERIFY(!alert);
        QCOMPARE(m_report.calls, 1);
        QCOMPARE(m_report.index, index);
        QVERIFY(m_report.buttonWasNull);
        QVERIFY(!m_report.hostVisibleDuringCall);
    }

    // What the two buttons draw on the white card: cancel a pale brand face (the brand colour at
    // 0.1) with a brand title, sure a full brand face with a white title, both with round corners;
    // no bevelled desktop face.
    void alertButtonFaces()
    {
        QPointer<PZAlertController> alert = PZAlertController::alertWithMessage(
            QStringLiteral("确定删除该地址吗？"), QStringLiteral("取消"), QStringLiteral("确定"), recorder());
        QVERIFY(waitShown(alert, alert->sureButton()));
        const QColor brand = UIColor_PZ::brandColor(1);
        const double paleAlpha = 0.1;
        const QColor pale(qRound(255 + paleAlpha * (brand.red() - 255)), qRound(255 + paleAlpha * (brand.green() - 255)),
                          qRound(255 + paleAlpha * (brand.blue() - 255)));
        auto near = [](const QColor &a, const QColor &b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= 6;
        };
        const QImage card = alert->alertView()->grab().toImage();
        struct Face {
            PZButton *button;
            QColor face, title;
        };
        for (const Face &f : {Face{alert->cancelButton(), pale, brand}, Face{alert->sureButton(), brand, Qt::white}}) {
            const QRect r = f.button->geometry();
            const QString name = f.button->text();
            QVERIFY2(QNUserInput::whyUnreachable(f.button).isEmpty(), qPrintable(name));
            for (const QPoint &p : {QPoint(r.left() + 4, r.center().y()), QPoint(r.right() - 4, r.center().y()),
                                    QPoint(r.center().x(), r.top() + 2)})
                QVERIFY2(near(card.pixelColor(p), f.face), qPrintable(name + " face " + card.pixelColor(p).name()));
            // The corner is cut round: the card's white shows there.
            QVERIFY2(near(card.pixelColor(r.topLeft()), Qt::white), qPrintable(name + " corner"));
            bool titleDrawn = false;
            for (int y = r.top() + 4; y < r.bottom() - 4 && !titleDrawn; ++y)
                for (int x = r.left() + 4; x < r.right() - 4 && !titleDrawn; ++x)
                    titleDrawn = near(card.pixelColor(x, y), f.title);
            QVERIFY2(titleDrawn, qPrintable(name + " title colour"));
        }
        QN_TAP(alert->cancelButton());
        QTRY_VERIFY(!alert);
    }

    // Card heights: 32 top, title + 12, content + 32, the button row (32, counted even with no
    // button) and 24 below; centred on the screen.
    void alertCardLayout()
    {
        QPointer<PZAlertController> bare = PZAlertController::alertWithTitle(QString(), QString(), QString(), recorder());
        QTRY_VERIFY(bare->isShowIng());
        QCOMPARE(bare->alertView()->geometry(), QRect(48, (812 - 88) / 2, 280, 88));
        QN_KEY(bare, Qt::Key_Escape); // no button to press: Escape leaves it as cancelled
        QTRY_VERIFY(!bare);
        QCOMPARE(m_report.index, -2);

        QPointer<PZAlertController> titled =
            PZAlertController::alertWithTitle(QStringLiteral("温馨提示"), QString(), QStringLiteral("确定"), recorder());
        QVERIFY(waitShown(titled, titled->sureButton()));
        QLabel *title = titled->titleLabel();
        QVERIFY(title && title->isVisible());
        QCOMPARE(title->text(), QStringLiteral("温馨提示"));
        QCOMPARE(title->geometry().topLeft(), QPoint(24, 32));
        QCOMPARE(title->width(), 232);
        QCOMPARE(titled->sureButton()->y(), 32 + title->height() + 12);
        QCOMPARE(titled->alertView()->height(), 32 + title->height() + 12 + 32 + 24);
        // Only "sure": Escape and taps on the dimmed page leave it up.
        QN_KEY(titled, Qt::Key_Escape);
        QN_TAP(titled, QPoint(10, 10));
        pzAlertTestSpin();
        QVERIFY(titled && titled->isShowIng());
        QN_TAP(titled->sureButton());
        QTRY_VERIFY(!titled);
        QCOMPARE(m_report.index, -1);
    }

    // A caller's content is placed 232 wide at x 24 and cut to 327; the alert with cancel closes
    // on Escape as cancelled; a tap on the dimmed page does nothing.
    void alertContentView()
    {
        auto *content = new QLabel(QStringLiteral("自定义内容"));
        content->resize(500, 400);
        QPointer<PZAlertController> alert = PZAlertController::alertWithTitle(
            QString(), static_cast<QWidget *>(content), QStringLiteral("取消"), QStringLiteral("确定"), recorder());
        QVERIFY(waitShown(alert, content));
        QCOMPARE(content->geometry(), QRect(24, 32, 232, 327));
        QCOMPARE(alert->alertView()->height(), 32 + 327 + 32 + 32 + 24);
        QN_TAP(alert, QPoint(10, 10));
        pzAlertTestSpin();
        QVERIFY(alert && alert->isShowIng());
        alert->setActionIndex(-1);
        QN_KEY(alert, Qt::Key_Escape);
        QTRY_VERIFY(!alert);
        QCOMPARE(m_report.index, -2);
    }

    void alertMessageHeight_data()
    {
        QTest::addColumn<int>("repeat");
        QTest::addColumn<bool>("capped");
        QTest::newRow("short message") << 1 << false;
        QTest::newRow("message taller than the limit") << 80 << true;
        QTest::newRow("empty message still a text view") << 0 << false;
    }
    void alertMessageHeight()
    {
        QFETCH(int, repeat);
        QFETCH(bool, capped);
        const QString message = repeat > 0 ? QStringLiteral("请在手机设置中开启相机权限。").repeated(repeat) : QStringLiteral("");
        QPointer<PZAlertController> alert =
            PZAlertController::alertWithMessage(message, QStringLiteral("取消"), QString(), recorder());
        QVERIFY(waitShown(alert, alert->cancelButton()));
        QTextEdit *text = alert->messageView();
        QVERIFY(text && text->isVisible() && text->isReadOnly());
        QCOMPARE(text->width(), 232);
        if (capped) {
            QCOMPARE(text->height(), 327);
            QN_SCROLL(text->viewport(), QPoint(0, -120)); // the rest is read by scrolling
            QTRY_VERIFY(text->verticalScrollBar()->value() > 0);
        }
        else if (repeat > 0)
            QVERIFY(text->height() > 0 && text->height() < 327);
        else
            QVERIFY(text->toPlainText().isEmpty() && text->height() < 327);
        QN_TAP(alert->cancelButton());
        QTRY_VERIFY(!alert);
    }

    // A finished card taller than 480 keeps its height; its top is (812 - 480) / 2.
    void alertWithTallCard()
    {
        auto *card = new QWidget;
        card->resize(300, 600);
        QPointer<PZAlertController> alert = PZAlertController::alertWithAlertView(card, recorder());
        QTRY_VERIFY(alert->isShowIng());
        QCOMPARE(card->geometry(), QRect(qRound((375 - 300) / 2.0), 166, 300, 600));
        QCOMPARE(PZAlertController::alertWithAlertView(nullptr, recorder()), nullptr);
        alert->dismissAlertView();
        QVERIFY(!alert->isShowIng()); // cleared at the call
        QTRY_VERIFY(!alert);
        QCOMPARE(m_report.index, -2);
    }

    // Three actions with the cancel bar on a screen with a home indicator: no header, three
    // 54-point rows each with a top separator, the 10-point gap and the 88-point bar: 260.
    void actionSheetRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("first action") << 0;
        QTest::newRow("third action") << 2;
    }
    void actionSheetRows()
    {
        QFETCH(int, row);
        QNScreen::setBottomSafeAreaInset(34);
        QPointer<PZAlertController> sheet = PZAlertController::sheetWithActions(
            {QStringLiteral("拍照"), QStringLiteral("从相册选择"), QStringLiteral("保存图片")}, QStringLiteral("取消"), recorder());
        auto *sheetView = sheet->findChild<QWidget *>(QStringLiteral("sheetView"));
        QVERIFY(sheetView);
        QCOMPARE(sheetView->y(), 812); // starts below the bottom edge
        QVERIFY(waitShown(sheet, sheet->actionButtons().value(row)));
        QCOMPARE(sheet->sheetView()->geometry(), QRect(0, 812 - 260, 375, 260));
        QCOMPARE(sheet->actionButtons().size(), 3);
        for (int i = 0; i < 3; ++i) {
            QWidget *rowView = sheet->actionButtons().at(i)->parentWidget();
            QCOMPARE(rowView->geometry(), QRect(0, i * 54, 375, 54));
            QVERIFY(rowView->findChild<QWidget *>(QStringLiteral("sheetRowSeparator"))->isVisibleTo(rowView));
            // The row's top line is half a point: one device pixel in EEEEEE at a ratio of 2.
            QCOMPARE(QNTestLines::thickness(QNTestLines::drawn(rowView, 2), QColor(0xEE, 0xEE, 0xEE)), 1);
            QCOMPARE(rowView->findChild<QLabel *>(QStringLiteral("sheetRowTitle"))->font().bold(), true);
        }
        QCOMPARE(sheet->contentView()->geometry(), QRect(0, 0, 375, 162));
        QCOMPARE(sheet->cancelButton()->title(), QStringLiteral("取消"));
        QCOMPARE(sheet->tapArea()->geometry(), QRect(0, 0, 375, 812 - 260));
        QN_TAP(sheet->actionButtons().at(row));
        QTRY_VERIFY(!sheet);
        QCOMPARE(m_report.calls, 1);
        QCOMPARE(m_report.index, row);
        QVERIFY(m_report.buttonWasNull);
    }

    // Each way out of a bottom sheet and what it reports.
    void sheetDismissal_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("index");
        QTest::newRow("cancel bar") << "cancel" << -2;
        QTest::newRow("tap above the sheet") << "backdrop" << -2;
        QTest::newRow("escape") << "escape" << -2;
        QTest::newRow("header sure") << "sure" << -1;
        QTest::newRow("header cancel") << "headerCancel" << -2;
        QTest::newRow("close icon") << "close" << -2;
        QTest::newRow("window closes") << "window" << -2;
    }
    void sheetDismissal()
    {
        QFETCH(QString, way);
        QFETCH(int, index);
        QString cancel = QStringLiteral("取消");
        QString sure;
        if (way == QLatin1String("sure") || way == QLatin1String("headerCancel"))
            sure = QStringLiteral("确定");
        if (way == QLatin1String("close"))
            cancel = QString();
        auto *content = new QLabel(QStringLiteral("内容"));
        content->resize(375, 200);
        QPointer<PZAlertController> sheet = PZAlertController::sheetWithTitleItem(
            PZSheetItem::itemWithTitle(QStringLiteral("请选择")), static_cast<QWidget *>(content), cancel, sure, recorder());
        QVERIFY(waitShown(sheet, content));
        QCOMPARE(sheet->titleLabel()->text(), QStringLiteral("请选择"));
        QCOMPARE(content->geometry().top(), 54);
        if (way == QLatin1String("cancel") || way == QLatin1String("headerCancel"))
            QN_TAP(sheet->cancelButton());
        else if (way == QLatin1String("sure"))
            QN_TAP(sheet->sureButton());
        else if (way == QLatin1String("close"))
            QN_TAP(sheet->closeButton());
        else if (way == QLatin1String("backdrop"))
            QN_TAP(sheet->tapArea());
        else if (way == QLatin1String("window"))
            m_window->close();
        else
            QN_KEY(sheet.data(), Qt::Key_Escape);
        QTRY_VERIFY(!sheet);
        QCOMPARE(m_report.calls, 1);
        QCOMPARE(m_report.index, index);
    }

    // The header with neither button: 54 with a title (close icon at y 11), 72 with title and
    // subtitle (at y 20); the first row's separator shows only under a title item.
    void sheetHeaderForms_data()
    {
        QTest::addColumn<QString>("subTitle");
        QTest::addColumn<int>("header");
        QTest::addColumn<int>("closeY");
        QTest::newRow("title") << QString() << 54 << 11;
        QTest::newRow("title and subtitle") << "共3项" << 72 << 20;
    }
    void sheetHeaderForms()
    {
        QFETCH(QString, subTitle);
        QFETCH(int, header);
        QFETCH(int, closeY);
        QPointer<PZAlertController> sheet = PZAlertController::sheetWithTitleItem(
            PZSheetItem::itemWithTitle(QStringLiteral("选择门店"), subTitle),
            QList<PZSheetItem>{PZSheetItem::itemWithTitle(QStringLiteral("总店"))}, QString(), QString(), recorder());
        QVERIFY(waitShown(sheet, sheet->closeButton()));
        QCOMPARE(sheet->closeButton()->geometry(), QRect(375 - 40, closeY, 32, 32));
        QCOMPARE(sheet->titleLabel()->y(), 18);
        if (!subTitle.isNull())
            QCOMPARE(sheet->subTitleLabel()->y(), 40);
        QCOMPARE(sheet->contentView()->y(), header);
        QN_TAP(sheet->closeButton());
        QTRY_VERIFY(!sheet);

        QPointer<PZAlertController> untitled = PZAlertController::sheetWithTitleItem(
            std::nullopt, QList<PZSheetItem>{PZSheetItem::itemWithTitle(QStringLiteral("总店"))}, QStringLiteral("取消"),
            QString(), recorder());
        QVERIFY(waitShown(untitled, untitled->actionButtons().value(0)));
        QWidget *row = untitled->actionButtons().at(0)->parentWidget();
        QVERIFY(!row->findChild<QWidget *>(QStringLiteral("sheetRowSeparator"))->isVisibleTo(row));
        QN_TAP(untitled->actionButtons().at(0));
        QTRY_VERIFY(!untitled);
        QCOMPARE(m_report.index, 0);
    }

    // Height limits of the sheet: at least 0.2 and at most 0.7 of the screen height; more
    // actions than fit scroll inside the room left.
    void sheetHeightLimits()
    {
        auto *small = new QWidget;
        small->resize(375, 50);
        QPointer<PZAlertController> sheet = PZAlertController::sheetWithContainerView(small, recorder());
        QTRY_VERIFY(sheet->isShowIng());
        QCOMPARE(sheet->sheetView()->height(), qRound(0.2 * 812));
        QCOMPARE(small->geometry(), QRect(0, 0, 375, 50));
        QN_TAP(sheet->tapArea());
        QTRY_VERIFY(!sheet);

        QStringList many;
        for (int i = 0; i < 20; ++i)
            many << QStringLiteral("选项%1").arg(i + 1);
        QPointer<PZAlertController> list = PZAlertController::sheetWithActions(many, QStringLiteral("取消"), recorder());
        QTRY_VERIFY(list->isShowIng());
        auto *scroll = qobject_cast<QScrollArea *>(list->contentView());
        QVERIFY(scroll);
        // Room left: 0.7 × 812 − 54 (the bar, no home indicator) with no header.
        QCOMPARE(scroll->height(), qRound(0.7 * 812 - 54));
        QCOMPARE(scroll->widget()->height(), 20 * 54);
        QCOMPARE(list->sheetView()->height(), qRound(0.7 * 812));
        QN_SCROLL(scroll->viewport(), QPoint(0, -120));
        QTRY_VERIFY(scroll->verticalScrollBar()->value() > 0);
        QN_TAP(list->cancelButton());
        QTRY_VERIFY(!list);
    }

    // Sheets without content: the cancel-bar form reaches 0.7 of the screen height, the other
    // forms stay the bar height + 50 lower; an empty action list is lifted to 0.2 of it.
    void sheetRoomWithoutContent_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("height");
        QTest::newRow("cancel bar, no content") << "bar" << qRound(0.7 * 812);
        QTest::newRow("sure in the header, no content") << "sure" << qRound(0.7 * 812 - 54 - 50);
        QTest::newRow("empty action list") << "empty" << qRound(0.2 * 812);
    }
    void sheetRoomWithoutContent()
    {
        QFETCH(QString, form);
        QFETCH(int, height);
        QPointer<PZAlertController> sheet;
        if (form == QLatin1String("empty"))
            sheet = PZAlertController::sheetWithActions(QStringList(), QStringLiteral("取消"), recorder());
        else
            sheet = PZAlertController::sheetWithTitleItem(PZSheetItem::itemWithTitle(QStringLiteral("标题")),
                                                          static_cast<QWidget *>(nullptr), QStringLiteral("取消"),
                                                          form == QLatin1String("sure") ? QStringLiteral("确定") : QString(),
                                                          recorder());
        QVERIFY(waitShown(sheet, sheet->cancelButton()));
        QCOMPARE(sheet->sheetView()->height(), height);
        if (form == QLatin1String("empty"))
            QCOMPARE(sheet->contentView()->height(), 0);
        // A second show while it is up changes nothing; a dismissal clears the flag only in its
        // queued step.
        auto *other = new QWidget;
        other->resize(375, 100);
        sheet->showSheetView(other);
        pzAlertTestSpin();
        QVERIFY(other->parentWidget() == nullptr);
        delete other;
        QN_TAP(sheet->cancelButton());
        QVERIFY(sheet->isShowIng());
        QTRY_VERIFY(!sheet);
        QCOMPARE(m_report.index, -2);
    }

    // Side panels: the left sheet rests at its given x, the right sheet at 0; a tap on the
    // dimmed area or Escape reports -2 whatever index was stored.
    void sideSheets_data()
    {
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("escape");
        QTest::addColumn<int>("restX");
        QTest::newRow("left sheet, backdrop") << true << false << 100;
        QTest::newRow("left sheet, escape") << true << true << 100;
        QTest::newRow("right sheet, backdrop") << false << false << 0;
    }
    void sideSheets()
    {
        QFETCH(bool, left);
        QFETCH(bool, escape);
        QFETCH(int, restX);
        auto *panel = new QLabel(QStringLiteral("筛选"));
        panel->resize(275, 812);
        QPointer<PZAlertController> sheet = left ? PZAlertController::sheetLeftViewWithContainerView(panel, 100, recorder())
                                                 : PZAlertController::sheetRightViewWithContainerView(panel, recorder());
        QCOMPARE(panel->x(), left ? 375 : -375); // waits off screen
        QVERIFY(waitShown(sheet, panel));
        QCOMPARE(panel->geometry(), QRect(restX, 0, 275, 812));
        QCOMPARE(sheet->tapArea()->geometry(), QRect(0, 0, 375, 812));
        sheet->setActionIndex(3);
        if (escape)
            QN_KEY(sheet.data(), Qt::Key_Escape);
        else
            QN_TAP(sheet->tapArea(), QPoint(left ? 50 : 325, 400));
        QTRY_VERIFY(!sheet);
        QCOMPARE(m_report.index, -2);
        QVERIFY(m_report.buttonWasNull);
    }

    // The top sheet drops into the top-most page over a backdrop from its resting top to the
    // bottom; a tap on the backdrop takes both away without a report; a second sheet replaces it.
    void topSheet_data()
    {
        QTest::addColumn<int>("restY");
        QTest::newRow("from the top edge") << 0;
        QTest::newRow("below a bar") << 88;
    }
    void topSheet()
    {
        QFETCH(int, restY);
        auto *panel = new QLabel(QStringLiteral("排序"));
        panel->setGeometry(0, restY, 375, 300);
        PZAlertController::sheetTopViewWithContainerView(panel, recorder());
        QCOMPARE(panel->y(), -restY - 300);
        QPointer<QLabel> shown(panel);
        QVERIFY(QNTestInput::settle(panel));
        QCOMPARE(panel->parentWidget(), m_secondPage);
        QCOMPARE(panel->geometry(), QRect(0, restY, 375, 300));
        auto *backdrop = qobject_cast<PZButton *>(UIView_PZ::viewWithTag(m_secondPage, 200992));
        QVERIFY(backdrop);
        QCOMPARE(backdrop->geometry(), QRect(0, restY, 375, 812 + restY));
        QCOMPARE(UIView_PZ::backgroundColor(backdrop)->color().alphaF(), 0.6f);
        QCOMPARE(UIView_PZ::tag(panel), 200991);

        auto *second = new QLabel(QStringLiteral("筛选"));
        second->setGeometry(0, restY, 375, 200);
        PZAlertController::sheetTopViewWithContainerView(second, recorder());
        QTRY_VERIFY(!shown); // the first slides up and goes
        QVERIFY(QNTestInput::settle(second));
        QPointer<PZButton> secondBackdrop = qobject_cast<PZButton *>(UIView_PZ::viewWithTag(m_secondPage, 200992));
        QPointer<QLabel> secondShown(second);
        QN_TAP(secondBackdrop.data(), QPoint(187, 812 - restY - 20));
        QTRY_VERIFY(!secondShown && !secondBackdrop);
        QCOMPARE(m_report.calls, 0);
        PZAlertController::dismissSheetTopView(); // nothing left: nothing happens
        pzAlertTestSpin();
    }

    // The platform alert and sheet: indexes are positions in the given list (a non-text keeps
    // its place), the short sheet ends with "取消", empty texts add no button, and an alert
    // without any button can be left with Escape as cancelled.
    void platformShortcuts_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("tap");
        QTest::addColumn<int>("index");
        QTest::newRow("sheet with a number among texts")
            << "sheet" << QStringList{"复制", "删除", "取消"} << "删除" << 2;
        QTest::newRow("sheet cancel") << "sheet" << QStringList{"复制", "删除", "取消"} << "取消" << -2;
        QTest::newRow("alert cancel and sure") << "alert" << QStringList{"取消", "确定"} << "确定" << -1;
        QTest::newRow("alert with empty cancel") << "alertEmptyCancel" << QStringList{"确定"} << "确定" << -1;
        QTest::newRow("alert without buttons") << "bare" << QStringList{} << "" << -2;
    }
    void platformShortcuts()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, buttons);
        QFETCH(QString, tap);
        QFETCH(int, index);
        if (form == QLatin1String("sheet"))
            UIAlertController_PZ::sheetWithTitle(QStringLiteral("操作"), QString(),
                                                 QVariantList{QStringLiteral("复制"), 7, QStringLiteral("删除")}, recorder());
        else if (form == QLatin1String("alert"))
            UIAlertController_PZ::alertWithTitle(QStringLiteral("提示"), QStringLiteral("确定退出？"), QStringLiteral("取消"),
                                                 QStringLiteral("确定"), recorder());
        else if (form == QLatin1String("alertEmptyCancel"))
            UIAlertController_PZ::alertWithTitle(QStringLiteral("提示"), QString(), QStringLiteral(""),
                                                 QStringLiteral("确定"), recorder());
        else
            UIAlertController_PZ::alertWithTitle(QStringLiteral("提示"), QString(), recorder());
        QNAlertController *alert = nullptr;
        QTRY_VERIFY((alert = m_window->findChild<QNAlertController *>()) && alert->isVisible());
        QPointer<QNAlertController> alive(alert);
        QStringList titles;
        for (QPushButton *button : alert->buttons())
            titles << button->text();
        QCOMPARE(titles, buttons);
        if (tap.isEmpty()) {
            QN_KEY(alert, Qt::Key_Escape);
        } else {
            QN_TAP(alert->buttonWithTitle(tap));
        }
        QTRY_VERIFY(!alive);
        QTRY_COMPARE(m_report.calls, 1);
        QCOMPARE(m_report.index, index);
        QVERIFY(m_report.buttonWasNull);
    }

    // With the real clock the sheet still slides to rest and reports after it has gone.
    void realClockSheet()
    {
        PZAnimationClock::setInstant(false);
        QPointer<PZAlertController> sheet =
            PZAlertController::sheetWithActions({QStringLiteral("拍照")}, QStringLiteral("取消"), recorder());
        QVERIFY(waitShown(sheet, sheet->cancelButton()));
        QTRY_COMPARE(sheet->sheetView()->y() + sheet->sheetView()->height(), 812);
        QTRY_COMPARE(sheet->backgroundAlpha(), 0.6);
        QN_TAP(sheet->actionButtons().at(0));
        QTRY_VERIFY(!sheet);
        QCOMPARE(m_report.index, 0);
    }

    // Closed by its caller before it came up: never shown, reported once.
    void dismissedBeforePresentation()
    {
        QPointer<PZAlertController> alert =
            PZAlertController::alertWithTitle(QStringLiteral("提示"), QStringLiteral("取消"), QString(), recorder());
        alert->dismissAlertView();
        QTRY_VERIFY(!alert);
        QCOMPARE(m_report.calls, 1);
        QCOMPARE(m_report.index, -2);
        pzAlertTestSpin();
        QVERIFY(PZAlertController::presentedSheets().isEmpty());
    }

    // The title item's factories and update fill in the default greys.
    void sheetItemFactories_data()
    {
        QTest::addColumn<QString>("factory");
        QTest::addColumn<QString>("titleColor");
        QTest::addColumn<QString>("subTitleColor");
        QTest::newRow("title") << "title" << "#333333" << "#666666";
        QTest::newRow("title, subtitle") << "subTitle" << "#333333" << "#666666";
        QTest::newRow("title, absent colour") << "titleColor" << "#333333" << "#333333";
        QTest::newRow("title, red") << "red" << "#ff0000" << "#333333";
        QTest::newRow("title, red, subtitle, blue") << "redBlue" << "#ff0000" << "#0000ff";
        QTest::newRow("update with all absent") << "update" << "#333333" << "#333333";
    }
    void sheetItemFactories()
    {
        QFETCH(QString, factory);
        QFETCH(QString, titleColor);
        QFETCH(QString, subTitleColor);
        PZSheetItem item;
        QVERIFY(!item.titleColor && !item.subTitleColor);
        const QString t = QStringLiteral("标题");
        if (factory == QLatin1String("title"))
            item = PZSheetItem::itemWithTitle(t);
        else if (factory == QLatin1String("subTitle"))
            item = PZSheetItem::itemWithTitle(t, QStringLiteral("副标题"));
        else if (factory == QLatin1String("titleColor"))
            item = PZSheetItem::itemWithTitleTitleColor(t, std::nullopt);
        else if (factory == QLatin1String("red"))
            item = PZSheetItem::itemWithTitleTitleColor(t, QColor(255, 0, 0), QStringLiteral("副标题"));
        else if (factory == QLatin1String("redBlue"))
            item = PZSheetItem::itemWithTitleTitleColor(t, QColor(255, 0, 0), QStringLiteral("副标题"), QColor(0, 0, 255));
        else {
            item = PZSheetItem::itemWithTitle(t, QStringLiteral("副标题"), QImage(4, 4, QImage::Format_ARGB32));
            item.update(QString(), std::nullopt, QString(), std::nullopt, QImage());
            QVERIFY(item.title.isNull() && item.subTitle.isNull() && item.leftImage.isNull());
        }
        QVERIFY(item.titleColor && item.subTitleColor);
        QCOMPARE(item.titleColor->name(), titleColor);
        QCOMPARE(item.subTitleColor->name(), subTitleColor);
    }
};

QN_TEST_MAIN(tst_PZAlertController)
#include "tst_PZAlertController.moc"
