/*
 * Opens alerts and action sheets over a phone-sized window, taps their buttons as a user would and
 * checks what the callbacks report and what is painted. The usual path is a static QNAlertView
 * call, then lastPresented() to get hold of the alert, then tap() by button title. Opening an
 * alert doesn't block: the call returns first and the answer arrives through the callback during
 * the tap. Tests share the window and QNAlertView's notion of the last presented alert, so each
 * has to start with the previous alert gone. The layout tests grab the window as an image and
 * compare single pixels.
 */
#include "QNTestMain.h"
#include "QNTestEvents.h"
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cstdlib>

#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNTestInput.h"

namespace {
using QNTestEvents::flush;

// Returns void because the QVERIFY2 macros leave by a plain return. Such a return ends only this
// helper: the failure is recorded, but the calling test goes on to its next line.
void tap(QNAlertController *alert, const QString &title)
{
    QVERIFY2(alert, "no alert presented");
    QPushButton *button = alert->buttonWithTitle(title);
    QVERIFY2(button, qPrintable(title));
    QN_TAP(button);
}
} // namespace

class tst_QNKitAlert : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void askReportsIndex_data();
    void askReportsIndex();
    void sheetReportsIndexAndStyle_data();
    void sheetReportsIndexAndStyle();
    void absentCallbackJustCloses();
    void oneAnswerPerAlert();
    void alignedAlertNeedsTitleAndMessage_data();
    void alignedAlertNeedsTitleAndMessage();
    void textFieldAlertReportsTextAtTap();
    void builtAlertIsNotPresentedUntilAsked();
    void presentsFromTopMostPresentedPage();
    void shownInsideTheWindowOverADimBackdrop();
    void buttonsAreFlatTextOverHairlines_data();
    void buttonsAreFlatTextOverHairlines();

private:
    // Made anew for each data row and deleted after it; the pages and alerts of a test live
    // beneath it.
    QWidget *m_window = nullptr;
};

// The size matters to the tests below: 187 and 406, used there as the middle of the page, are the
// halves of 375 and 812.
void tst_QNKitAlert::init()
{
    m_window = new QWidget;
    m_window->resize(375, 812);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_QNKitAlert::cleanup()
{
    // Deleting the window also deletes its child widgets, including dialogs and any overlay a
    // failed test left open.
    delete m_window;
    m_window = nullptr;
    flush();
}

// With a cancel title, cancel is 0 and the other buttons count from 1, so the last of a, b and c
// is 3. Without one the others count from 0, so b of a and b is 1. An empty cancel string means no
// cancel button.
void tst_QNKitAlert::askReportsIndex_data()
{
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("tapped");
    QTest::addColumn<int>("index");
    const QStringList confirm{QStringLiteral("确定")};
    QTest::newRow("confirm after cancel") << QStringLiteral("取消") << confirm << QStringLiteral("确定") << 1;
    QTest::newRow("cancel") << QStringLiteral("取消") << confirm << QStringLiteral("取消") << 0;
    QTest::newRow("no cancel: first is 0") << QString() << QStringList{QStringLiteral("知道啦")}
                                          << QStringLiteral("知道啦") << 0;
    QTest::newRow("no cancel: second is 1") << QString() << QStringList{QStringLiteral("a"), QStringLiteral("b")}
                                           << QStringLiteral("b") << 1;
    QTest::newRow("cancel + three, last") << QStringLiteral("取消")
                                         << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}
                                         << QStringLiteral("c") << 3;
}

void tst_QNKitAlert::askReportsIndex()
{
    QFETCH(QString, cancel);
    QFETCH(QStringList, buttons);
    QFETCH(QString, tapped);
    QFETCH(int, index);
    QList<int> reported;
    QNAlertView::ask([&reported](int i) { reported.append(i); }, QStringLiteral("提示"), QStringLiteral("确定删除吗？"),
                     cancel, buttons);
    QNAlertController *alert = QNAlertView::lastPresented();
    QVERIFY(alert && alert->isVisible());
    // One confirm button plus a cancel makes two; an empty cancel title must not leave a blank
    // button behind.
    QCOMPARE(alert->buttons().size(), buttons.size() + (cancel.isEmpty() ? 0 : 1));
    tap(alert, tapped);
    // Comparing the whole list also catches a second call of the callback. As it stands before
    // flush(), the answer has to be delivered within the tap itself.
    QCOMPARE(reported, QList<int>{index});
    flush();
    // Once events are flushed, a closed alert must no longer be handed out, or the next test would
    // pick up this one.
    QVERIFY(!QNAlertView::lastPresented());
}

// Cancel is 0, the plain buttons follow from 1, and the destructive one comes after them: with two
// plain buttons it is 3. The style column is 0 for a plain button, 1 for cancel and 2 for the
// destructive one.
void tst_QNKitAlert::sheetReportsIndexAndStyle_data()
{
    QTest::addColumn<QString>("destructive");
    QTest::addColumn<QString>("tapped");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("style");
    QTest::newRow("拍照") << QString() << QStringLiteral("拍照") << 1 << 0;
    QTest::newRow("从相册选取") << QString() << QStringLiteral("从相册选取") << 2 << 0;
    QTest::newRow("取消") << QString() << QStringLiteral("取消") << 0 << 1;
    QTest::newRow("destructive last") << QStringLiteral("删除") << QStringLiteral("删除") << 3 << 2;
    QTest::newRow("destructive does not shift the others") << QStringLiteral("删除") << QStringLiteral("拍照") << 1 << 0;
}

void tst_QNKitAlert::sheetReportsIndexAndStyle()
{
    QFETCH(QString, destructive);
    QFETCH(QString, tapped);
    QFETCH(int, index);
    QFETCH(int, style);
    QList<QPair<int, int>> reported;
    QNAlertView::actionSheet([&reported](int i, int s) { reported.append({i, s}); }, QString(), QString(),
                             QStringLiteral("取消"), destructive,
                             {QStringLiteral("拍照"), QStringLiteral("从相册选取")});
    QNAlertController *sheet = QNAlertView::lastPresented();
    QVERIFY(sheet);
    QCOMPARE(sheet->style(), QNAlertController::Style::ActionSheet);
    tap(sheet, tapped);
    // This has to come before the two lines below, as first() must not be called on an empty list.
    QCOMPARE(reported.size(), 1);
    QCOMPARE(reported.first().first, index);
    QCOMPARE(reported.first().second, style);
}

void tst_QNKitAlert::absentCallbackJustCloses()
{
    QNAlertView::ask(nullptr, QStringLiteral("提示"), QStringLiteral("已复制"), QString(), {QStringLiteral("知道啦")});
    // A QPointer turns null when its object is destroyed, so the last check proves that the alert
    // was deleted and not merely hidden.
    QPointer<QNAlertController> alert = QNAlertView::lastPresented();
    tap(alert, QStringLiteral("知道啦"));
    flush();
    QVERIFY(alert.isNull());
}

void tst_QNKitAlert::oneAnswerPerAlert()
{
    int calls = 0;
    QNAlertView::ask([&calls](int) { ++calls; }, QStringLiteral("t"), QStringLiteral("m"), QStringLiteral("取消"),
                     {QStringLiteral("确定")});
    QNAlertController *alert = QNAlertView::lastPresented();
    // Both buttons are looked up before the first tap. The cancel pointer is used again after the
    // alert has closed, so no flush() may come between: the alert object has to outlive its answer
    // for that long.
    QPushButton *ok = alert->buttonWithTitle(QStringLiteral("确定"));
    QPushButton *cancel = alert->buttonWithTitle(QStringLiteral("取消"));
    QN_TAP(ok);
    // The alert is gone with the first answer: nothing is left to tap.
    QVERIFY(!QNUserInput::whyUnreachable(cancel).isEmpty());
    QCOMPARE(calls, 1);
}

// The alignment argument is 0 for left, 1 for centre and 2 for right. In rows with shown false the
// expected column is a filler, since the test returns before reading it.
void tst_QNKitAlert::alignedAlertNeedsTitleAndMessage_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("expected");
    QTest::newRow("left") << "规则" << "第一条\n第二条" << 0 << true << int(Qt::AlignLeft);
    QTest::newRow("right") << "规则" << "x" << 2 << true << int(Qt::AlignRight);
    QTest::newRow("centre") << "规则" << "x" << 1 << true << int(Qt::AlignHCenter);
    QTest::newRow("empty title") << "" << "x" << 0 << false << 0;
    QTest::newRow("empty message") << "规则" << "" << 0 << false << 0;
}

void tst_QNKitAlert::alignedAlertNeedsTitleAndMessage()
{
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(int, alignment);
    QFETCH(bool, shown);
    QFETCH(int, expected);
    // -1 is no button index, so it stays recognisable as "callback not called".
    int reported = -1;
    QNAlertView::showAlert([&reported](int i) { reported = i; }, alignment, title, message, QStringLiteral("取消"),
                           {QStringLiteral("确定")});
    QNAlertController *alert = QNAlertView::lastPresented();
    // For a refused alert this expects null, which also depends on no earlier alert being
    // remembered.
    QCOMPARE(alert != nullptr, shown);
    if (!shown)
        return;
    QCOMPARE(alert->messageLabel()->text(), message);
    // The mask drops the vertical flags, so the label may be aligned vertically in any way.
    QCOMPARE(int(alert->messageLabel()->alignment() & Qt::AlignHorizontal_Mask), expected);
    tap(alert, QStringLiteral("确定"));
    QCOMPARE(reported, 1);
}

// The callback gets the index together with the field's text. Here the true argument goes with a
// password field, and the string after it is the placeholder.
void tst_QNKitAlert::textFieldAlertReportsTextAtTap()
{
    int index = -1;
    QString text;
    QNAlertView::ask([&](int i, const QString &t) { index = i; text = t; }, true, QStringLiteral("请输入密码"),
                     QStringLiteral("验证"), QStringLiteral("请输入登录密码"), QStringLiteral("取消"),
                     {QStringLiteral("确定")});
    QNAlertController *alert = QNAlertView::lastPresented();
    QCOMPARE(alert->textFields().size(), 1);
    QLineEdit *field = alert->textFields().first();
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    QCOMPARE(field->placeholderText(), QStringLiteral("请输入密码"));
    // Typing happens after the alert is up, so the callback only sees abc123 if the text is read
    // when the button is tapped, not when the alert is built.
    QN_TYPE(field, QStringLiteral("abc123"), false);
    tap(alert, QStringLiteral("确定"));
    QCOMPARE(index, 1);
    QCOMPARE(text, QStringLiteral("abc123"));
}

// The long overload builds the alert with its callback and returns it hidden; the overload taking
// just the alert presents it. The callback given while building must still answer after the later
// presentation.
void tst_QNKitAlert::builtAlertIsNotPresentedUntilAsked()
{
    int reported = -1;
    QNAlertController *alert = QNAlertView::showAlertController([&reported](int i) { reported = i; },
                                                                QStringLiteral("t"), QStringLiteral("m"),
                                                                QStringLiteral("取消"), {QStringLiteral("好")});
    QVERIFY(!alert->isVisible());
    QNAlertView::showAlertController(alert);
    QVERIFY(alert->isVisible());
    QCOMPARE(QNAlertView::lastPresented(), alert);
    tap(alert, QStringLiteral("取消"));
    QCOMPARE(reported, 0);
}

void tst_QNKitAlert::presentsFromTopMostPresentedPage()
{
    // The dialogs form a chain, window to first to second, and the alert has to attach to its far
    // end. Parenting them this way also lets cleanup() delete them with the window.
    auto *first = new QDialog(m_window);
    first->show();
    auto *second = new QDialog(first);
    second->resize(375, 812);
    second->show();
    QNAlertView::ask(nullptr, QStringLiteral("t"), QStringLiteral("m"), QString(), {QStringLiteral("好")});
    QNAlertController *alert = QNAlertView::lastPresented();
    // An overlay covering the top-most window, not a window of its own.
    QCOMPARE(alert->parentWidget(), second);
    QVERIFY(!alert->isWindow());
    // A child's geometry is in its parent's coordinates, so being equal to rect() means starting
    // at 0,0 and covering the whole dialog.
    QCOMPARE(alert->geometry(), second->rect());
    tap(alert, QStringLiteral("好"));
}

// What the user sees: the page dimmed by the backdrop, the white card over it in the middle,
// and no window besides the page's own; taps on the backdrop reach nothing under it.
void tst_QNKitAlert::shownInsideTheWindowOverADimBackdrop()
{
    auto *under = new QPushButton(QStringLiteral("页面按钮"), m_window);
    // The button fills the top 100 pixels, clear of the pixel at (187, 700) that is sampled for
    // the page colour.
    under->setGeometry(0, 0, 375, 100);
    under->show();
    int pageTaps = 0;
    connect(under, &QPushButton::clicked, [&pageTaps] { ++pageTaps; });
    // Taken before the alert opens, as the undimmed colour to compare with.
    const QColor page = m_window->grab().toImage().pixelColor(187, 700);
    QNAlertView::ask(nullptr, QStringLiteral("系统升级通知"), QStringLiteral("m"), QString(), {QStringLiteral("好")});
    QNAlertController *alert = QNAlertView::lastPresented();
    QVERIFY(alert && alert->isVisible());
    QCOMPARE(alert->window(), m_window);
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY2(top == m_window || !top->isVisible(), qPrintable(QNUserInput::describe(top)));
    const QImage shot = m_window->grab().toImage();
    // The backdrop leaves 60 percent of the page's brightness: a red of 240 would become 144. One
    // step either way allows for rounding.
    QVERIFY(std::abs(shot.pixelColor(187, 700).red() - int(page.red() * 0.6)) <= 1);
    const QRect card(alert->card()->mapTo(m_window, QPoint()), alert->card()->size());
    // One pixel of slack, because the centre of a QRect is rounded to whole pixels when a side is
    // even.
    QVERIFY(std::abs(card.center().x() - 187) <= 1 && std::abs(card.center().y() - 406) <= 1);
    QCOMPARE(shot.pixelColor(card.center().x(), card.top() + 4), QColor(Qt::white));
    // The page button is still visible but must count as unreachable while the alert lies over it;
    // whyUnreachable() gives an empty string for a button that can be tapped.
    QVERIFY(!QNUserInput::whyUnreachable(under).isEmpty());
    tap(alert, QStringLiteral("好"));
    QCOMPARE(pageTaps, 0);
}

namespace {
// Closest colour to want among the pixels of area (sum of the channel differences).
int nearestColourDistance(const QImage &shot, const QRect &area, const QColor &want)
{
    // 765 is the largest possible distance, black against white. An empty area returns it
    // unchanged and so fails the caller's limit.
    int best = 3 * 255;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= in
    // both loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // The three differences are added: (5, 122, 250) against (0, 122, 255) gives 5 + 0 + 5
            // = 10.
            best = std::min(best, std::abs(c.red() - want.red()) + std::abs(c.green() - want.green())
                                      + std::abs(c.blue() - want.blue()));
        }
    }
    return best;
}
} // namespace

// Two buttons share a row; cancel with a and b makes three, which stack, and so do the sheet's.
// The single notice button is listed as side by side, and the test handles its full width
// separately.
void tst_QNKitAlert::buttonsAreFlatTextOverHairlines_data()
{
    QTest::addColumn<bool>("sheet");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("destructive");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<bool>("sideBySide");
    QTest::newRow("alert, cancel and confirm in one row")
        << false << QStringLiteral("取消") << QString() << QStringList{QStringLiteral("确定")} << true;
    QTest::newRow("alert, one notice button") << false << QString() << QString() << QStringList{QStringLiteral("知道啦")}
                                              << true;
    QTest::newRow("alert, three buttons stack")
        << false << QStringLiteral("取消") << QString() << QStringList{QStringLiteral("a"), QStringLiteral("b")} << false;
    QTest::newRow("sheet with a destructive choice")
        << true << QStringLiteral("取消") << QStringLiteral("删除")
        << QStringList{QStringLiteral("拍照"), QStringLiteral("从相册选取")} << false;
}

// The buttons look like a phone's: no bevelled desktop face, the white card behind flat titles
// in blue (red for a destructive choice), a light hairline above the row and between buttons.
void tst_QNKitAlert::buttonsAreFlatTextOverHairlines()
{
    QFETCH(bool, sheet);
    QFETCH(QString, cancel);
    QFETCH(QString, destructive);
    QFETCH(QStringList, buttons);
    QFETCH(bool, sideBySide);
    // No callback is passed, since these rows are about looks; the tap at the end only closes the
    // alert.
    if (sheet)
        QNAlertView::actionSheet(nullptr, QStringLiteral("选择"), QString(), cancel, destructive, buttons);
    else
        QNAlertView::ask(nullptr, QStringLiteral("提示"), QStringLiteral("确定删除吗？"), cancel, buttons);
    QNAlertController *alert = QNAlertView::lastPresented();
    QVERIFY(alert && alert->isVisible());
    // Waits until the card has a width, because the image and the rectangles taken from here on
    // would otherwise show an unfinished layout.
    QTRY_VERIFY(alert->card()->width() > 0);
    const QImage shot = m_window->grab().toImage();
    const QColor hairline(0xDB, 0xDB, 0xDB);
    const QColor white(Qt::white);
    const QColor desktopFace = QApplication::palette().color(QPalette::Button);
    QVERIFY2(desktopFace != white, "the style's own button face is white: the check below would prove nothing");
    // The image is of the whole window, so the card and each button are mapped to window
    // coordinates before pixels are looked up.
    const QRect card(alert->card()->mapTo(m_window, QPoint()), alert->card()->size());
    const QList<QPushButton *> shown = alert->buttons();
    for (int i = 0; i < shown.size(); ++i) {
        QPushButton *button = shown.at(i);
        const QString name = button->text();
        QVERIFY2(QNUserInput::whyUnreachable(button).isEmpty(), qPrintable(name));
        const QRect face(button->mapTo(m_window, QPoint()), button->size());
        // Edge to edge of the card and a phone's height.
        QVERIFY2(face.height() >= 40, qPrintable(name));
        // Stacked buttons and a lone one span the card; buttons sharing a row are left out of this
        // check.
        if (!sideBySide || shown.size() == 1)
            QCOMPARE(face.width(), card.width());
        // The face is the card's white, not the style's grey, also near its border (the card's
        // round bottom corners aside).
        for (const QPoint &p : {face.topLeft() + QPoint(3, 3), face.topRight() + QPoint(-3, 3),
                                QPoint(face.left() + 3, face.center().y()), QPoint(face.right() - 3, face.center().y())})
            QVERIFY2(shot.pixelColor(p) == white, qPrintable(name + QStringLiteral(" face: ")
                                                              + shot.pixelColor(p).name()));
        // With no destructive choice the string is empty and matches no title, so each button is
        // expected in blue.
        const QColor title = name == destructive ? QColor(0xFF, 0x50, 0x50) : QColor(0x00, 0x7A, 0xFF);
        // Smoothed glyph edges mix with the white, so the nearest pixel counts and 24 is allowed.
        // The limit still tells the cases apart: white is 388 from the blue and 350 from the red,
        // and the two title colours are 472 apart.
        QVERIFY2(nearestColourDistance(shot, face, title) <= 24, qPrintable(name + QStringLiteral(" title colour")));
        // A hairline right above the button; beside it when a neighbour sits on its left.
        const QPoint above(face.center().x(), face.top() - 1);
        QVERIFY2(shot.pixelColor(above) == hairline, qPrintable(name + QStringLiteral(" above: ")
                                                                  + shot.pixelColor(above).name()));
        // The first button has no neighbour on its left. For the others the pixel just outside the
        // left edge must be the line, and the tops must agree with the first button's.
        if (sideBySide && i > 0) {
            const QPoint beside(face.left() - 1, face.center().y());
            QVERIFY2(shot.pixelColor(beside) == hairline, qPrintable(name + QStringLiteral(" beside")));
            QCOMPARE(face.top(), QRect(shown.at(0)->mapTo(m_window, QPoint()), shown.at(0)->size()).top());
        }
        // In a stack the buttons run downwards in the order of buttons(), so each starts below the
        // one before.
        if (!sideBySide && i > 0)
            QVERIFY(face.top() > shown.at(i - 1)->mapTo(m_window, QPoint()).y());
    }
    // The larger phone title, in the bold face for an alert's cancel button.
    QCOMPARE(shown.value(0)->font().pixelSize(), 17);
    // Sheets are left out: the bold cancel title is checked for alerts alone.
    if (!sheet && !cancel.isEmpty())
        QVERIFY(alert->buttonWithTitle(cancel)->font().bold());
    tap(alert, shown.last()->text());
    flush();
    QVERIFY(!QNAlertView::lastPresented());
}

QN_TEST_MAIN(tst_QNKitAlert)
#include "tst_QNKitAlert.moc"
