// The e-commerce small views and view tools on the main window: the self-removing toast, the
// copyable label, the number field's backspaces, rich texts, factories, rounded corners,
// shadows, the confirmation alert and the top-page finders.

#include "QNTestMain.h"
#include "ECCopyLabel.h"
#include "ECNumTextField.h"
#include "ECToastView.h"
#include "NSObject_ECExtension.h"
#include "NSString_ECExt.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestEvents.h"
#include "QNTestInput.h"
#include "UIViewController_ECAlertController.h"
#include "UIView_Copy.h"
#include "UIView_ECExt.h"
#include "UIView_RoundedCorners.h"
#include "UIView_ShadowPath.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Counts the backspaces a field reports. The test owns it, and the field merely points to it.
class ECKitBackspaces : public KeyInputTextFieldDelegate
{
public:
    int count = 0;
    void deleteBackward() override { ++count; }
};

// Lists the toasts now showing in a window, recognised by their tag of 999 among its direct
// children. The result is a list of its own, so a caller may delete the toasts while going through
// it.
QList<QWidget *> ecKitToasts(QWidget *window)
{
    QList<QWidget *> toasts;
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // A child without a tag property yields 0 and drops out. Hidden ones are left out too,
        // which matters for a replaced toast that still exists until the event loop deletes it.
        if (child->property("tag").toInt() == 999 && !child->isHidden())
            toasts << child;
    }
    return toasts;
}
} // namespace

// The tests share one harness with a main window and a navigation stack. init() resets it before
// each row, and cleanup() takes away toasts and pushed pages afterwards, so a row starts without
// another's leftovers.
class tst_ECKit : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    QWidget *window() const { return reinterpret_cast<QWidget *>(m_stage.window()); }
    // Looked up on each call: after a push this is the new page, no longer the root.
    QWidget *page() const { return m_stage.navigation()->topViewController(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The harness starts without a session; the views tested here are used without one.
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init() { QVERIFY(m_stage.reset()); }

    // QTest runs this after a failed row too, so toasts are removed here and not at the end of
    // each test.
    void cleanup()
    {
        // Deleted directly, because a toast goes by itself only when its duration is over, and the
        // next row would still count it.
        for (QWidget *toast : ecKitToasts(window()))
            delete toast;
        QNTestEvents::settle();
        QNSVP::dismissAll();
        QVERIFY(m_stage.popToRoot());
    }

    // Blanks alone count as text and are shown. Refused are the empty string and three exact
    // spellings of a null value that has been turned into text.
    void toastText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        QTest::newRow("text") << "库存不足" << true;
        QTest::newRow("blanks") << "   " << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("<null>") << "<null>" << false;
        QTest::newRow("null") << "null" << false;
        QTest::newRow("(null)") << "(null)" << false;
    }

    void toastText()
    {
        QFETCH(QString, text);
        QFETCH(bool, shown);
        ECToastView::showWithText(text);
        // Read straight after the call: the toast has to be in the window without a turn of the
        // event loop.
        const QList<QWidget *> toasts = ecKitToasts(window());
        QCOMPARE(toasts.size(), shown ? 1 : 0);
        // There is nothing more to check, and first() below must not be called on an empty list.
        if (!shown)
            return;
        auto *toast = qobject_cast<ECToastView *>(toasts.first());
        QVERIFY(toast);
        QCOMPARE(toast->textLabel()->text(), text);
        QVERIFY(toast->isVisible());
        // Centred vertically, 37.5 from the sides of the 375-wide window, text inset 10.5.
        QCOMPARE(toast->x(), 38);
        QCOMPARE(toast->width(), 300);
        // One pixel of slack, since both the centre and half the height are cut to whole numbers.
        QVERIFY(qAbs(toast->geometry().center().y() - window()->height() / 2) <= 1);
        QVERIFY(toast->textLabel()->height() >= 19);
        QCOMPARE(toast->textLabel()->x(), 11);
        QCOMPARE(toast->height(), toast->textLabel()->height() + 21);
    }

    void newestToastWins()
    {
        // A duration of 0 is due at once, but it can't fire before the event loop runs, so the
        // second toast is up by then. QPointer turns null by itself when the toast is deleted,
        // which is what the waits below look for.
        QPointer<ECToastView> first = ECToastView::showWithText(QStringLiteral("第一条"), 0);
        // 60 seconds outlast the test, so this toast can't vanish through its own timer and hide a
        // mistake of the first one.
        QPointer<ECToastView> second = ECToastView::showWithText(QStringLiteral("第二条"), 60);
        // Both objects still exist here. The first has merely left the list of visible toasts, and
        // its deletion follows with the event loop.
        QVERIFY(first && second);
        QCOMPARE(ecKitToasts(window()), QList<QWidget *>{second.data()});
        // The first one's timer finds it gone already and leaves the second alone.
        QTRY_VERIFY(!first);
        QNTestEvents::settle();
        QVERIFY(second);
        QCOMPARE(ecKitToasts(window()), QList<QWidget *>{second.data()});

        // After its duration it goes by itself.
        QPointer<ECToastView> brief = ECToastView::showWithText(QStringLiteral("短暂"), 0.05);
        // 0.05 seconds. This toast also took the place of the 60-second one, so the window has
        // none left once it is gone.
        QTRY_VERIFY(!brief);
        QVERIFY(ecKitToasts(window()).isEmpty());
    }

    // Covers the whole way from the held press over the menu to the clipboard and the message.
    void copyLabel()
    {
        auto *label = new ECCopyLabel(QStringLiteral("E20231217000123"), page());
        label->setGeometry(20, 100, 200, 30);
        label->show();
        // A known old content, so that the later comparison can't succeed on something copied
        // earlier.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QN_REACHABLE(label);
        // Press and release are sent separately. The button stays down until the menu exists,
        // because it is holding that brings it up.
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(15, 10));
        QTRY_VERIFY(label->copyMenu());
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(15, 10));
        QWidget *menu = label->copyMenu();
        // The window's own menu, one item (no system items besides it), below the press with
        // its arrow pointing up at it.
        QCOMPARE(menu->window(), label->window());
        QCOMPARE(menu->findChildren<QAbstractButton *>().size(), 1);
        QAbstractButton *item = UIView_Copy::copyMenuItem(menu);
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("复制"));
        // Label and menu item have different parents, so both points are converted to window
        // coordinates before their heights are compared.
        const QPoint press = label->mapTo(label->window(), QPoint(15, 10));
        QVERIFY2(item->mapTo(label->window(), QPoint(0, 0)).y() > press.y(), "below the press");
        QVERIFY(ECCopyLabel::canPerformAction(QStringLiteral("copyText:")));
        QVERIFY(!ECCopyLabel::canPerformAction(QStringLiteral("paste:")));
        // The item may exist before it can be seen, and a tap needs it on screen.
        QTRY_VERIFY(item->isVisible());
        QN_TAP(item);
        QTRY_VERIFY(!label->copyMenu());
        QTRY_COMPARE(QApplication::clipboard()->text(), QStringLiteral("E20231217000123"));
        QNTestEvents::settle();
        QCOMPARE(QNSVP::lastMessage(), QStringLiteral("复制成功"));
        QCOMPARE(QNSVP::currentOffsetY(), 0);

        // No text: nothing is copied.
        label->setText(QString());
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        // Called directly, without the menu, so the clipboard can be compared at once.
        label->copyText();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    }

    // A backspace is reported even when there is nothing to delete, which an ordinary text change
    // signal wouldn't show.
    void numberFieldBackspaces()
    {
        auto *field = new ECNumTextField(page());
        field->setGeometry(20, 100, 200, 36);
        field->show();
        ECKitBackspaces backspaces;
        field->keyInputTextFielddelegate = &backspaces;
        QN_TAP(field);
        QN_KEY(field, Qt::Key_Backspace); // empty: still reported
        QCOMPARE(backspaces.count, 1);
        QN_TYPE(field, QStringLiteral("12"), false);
        QN_KEY(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), QStringLiteral("1"));
        QCOMPARE(backspaces.count, 2);
        // The counter lives on this function's stack while the field belongs to the page and
        // outlives it, so the pointer must be cleared before returning. It also shows that
        // deleting works with no delegate: "1" becomes empty and the count stays at 2.
        field->keyInputTextFielddelegate = nullptr;
        QN_KEY(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), QString());
        QCOMPARE(backspaces.count, 2);

        const QRect caret = field->caretRectForPosition(0);
        QCOMPARE(caret.width(), 1);
        // Two pixels less than the line spacing: a spacing of 20 gives a caret of 18.
        QCOMPARE(caret.height(), field->fontMetrics().lineSpacing() - 2);
    }

    // An empty expectation stands for no value at all, not for an empty rich text.
    void richText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("expected"); // empty: none
        QTest::newRow("empty") << "" << "x" << "";
        // When the part isn't found, the text still gets its base colour, without an inner span.
        QTest::newRow("part absent") << "合计 12.00" << "元"
                                     << "<span style=\"color:rgba(0,0,0,1);\">合计 12.00</span>";
        // The second "1" stays in the base colour: just the first match is marked.
        QTest::newRow("first occurrence") << "1件 共1件" << "1"
                                          << "<span style=\"color:rgba(0,0,0,1);\"><span style=\"color:rgba(255,0,0,1);\">1</span>件 共1件</span>";
        // The part is looked up in the raw text, and the pieces around it are escaped one by one.
        // "<b>" and "</b>" become visible characters, while the span around "a" remains real
        // markup.
        QTest::newRow("markup escaped") << "<b>a</b>" << "a"
                                        << "<span style=\"color:rgba(0,0,0,1);\">&lt;b&gt;<span style=\"color:rgba(255,0,0,1);\">a</span>&lt;/b&gt;</span>";
    }

    void richText()
    {
        QFETCH(QString, text);
        QFETCH(QString, part);
        QFETCH(QString, expected);
        // With no value for the two optional arguments, the spans carry a colour and nothing else.
        const auto rich = NSString_ECExt::setAttributedColor(text, QColor(Qt::black), std::nullopt, part,
                                                            QColor(Qt::red), std::nullopt);
        QCOMPARE(rich.has_value(), !expected.isEmpty());
        if (rich)
            QCOMPARE(*rich, expected);
        // Spaces, tabs and line ends are removed at both ends, in mixed order. This doesn't depend
        // on the row.
        QCOMPARE(NSString_ECExt::trimBothEndsSpaceAndNewline(QStringLiteral(" \n\t 备注 \r\n ")), QStringLiteral("备注"));
    }

    void factories()
    {
        QFont font;
        font.setPixelSize(14);
        QLabel *label = UIView_ECExt::createLabelWithTitle(QStringLiteral("门店"), QColor(Qt::blue), font,
                                                           Qt::AlignRight);
        QCOMPARE(label->text(), QStringLiteral("门店"));
        // The alignment is exactly AlignRight, with no vertical flag. The plain label below is
        // compared through the horizontal mask, so its vertical part stays open.
        QCOMPARE(label->alignment(), Qt::AlignRight);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
        // Created without a parent, so the test has to delete it.
        delete label;
        QLabel *plain = UIView_ECExt::createLabelWithTextColor(QColor(Qt::blue), font);
        QVERIFY(plain->text().isEmpty());
        QCOMPARE(plain->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        delete plain;

        int taps = 0;
        QNButton *button = UIView_ECExt::createButtonWithTitle(QStringLiteral("确定"), QColor(Qt::white), font,
                                                               QColor(Qt::blue), [&taps] { ++taps; }, page());
        // Qt hides a widget when it gets a new parent, so show() has to come after this.
        button->setParent(page());
        button->setGeometry(20, 200, 100, 40);
        button->show();
        QCOMPARE(button->currentTitle(), QStringLiteral("确定"));
        QN_TAP(button);
        QCOMPARE(taps, 1);

        // Rounded corners that follow the size; a border drawn over the edge.
        auto *card = new QWidget(page());
        card->setGeometry(20, 300, 100, 60);
        card->show();
        UIView_ECExt::addCornerRadius(card, 10);
        QVERIFY(!card->mask().contains(QPoint(0, 0)));
        QVERIFY(card->mask().contains(QPoint(50, 30)));
        // No second call is made for the new size. The point at x 150 lay outside the old 100-wide
        // mask, and (199, 59) is the new bottom right corner, so both checks fail if the mask
        // stays as it was.
        card->resize(200, 60);
        QVERIFY(card->mask().contains(QPoint(150, 30)));
        QVERIFY(!card->mask().contains(QPoint(199, 59)));
        UIView_ECExt::addBorderWithColor(card, QColor(Qt::gray), 1);
        // The second border replaces the first; otherwise two overlays would be found.
        UIView_ECExt::addBorderWithColor(card, QColor(Qt::red), 2);
        const auto borders = card->findChildren<QWidget *>(QStringLiteral("ECBorderOverlay"));
        QCOMPARE(borders.size(), 1);
        QCOMPARE(borders.first()->geometry(), card->rect());
    }

    void roundedCorners()
    {
        auto *view = new QWidget(page());
        view->setGeometry(20, 100, 100, 50);
        view->show();
        // On a view of 100 by 50 the corner pixels are 0 or 99 across and 0 or 49 down. The
        // rounded ones must be cut away, while the square ones and the middle of the top edge
        // stay.
        UIView_RoundedCorners::roundCorners(view, UIRectCorner::TopLeft | UIRectCorner::TopRight, 8);
        QVERIFY(!view->mask().contains(QPoint(0, 0)));
        QVERIFY(!view->mask().contains(QPoint(99, 0)));
        QVERIFY(view->mask().contains(QPoint(0, 49)));
        QVERIFY(view->mask().contains(QPoint(99, 49)));
        QVERIFY(view->mask().contains(QPoint(50, 0)));
        // A second call replaces the first clip.
        UIView_RoundedCorners::roundCorners(view, UIRectCorner::BottomLeft, 8);
        // The top corners are back, so the new clip wasn't combined with the old one.
        QVERIFY(view->mask().contains(QPoint(0, 0)));
        QVERIFY(view->mask().contains(QPoint(99, 0)));
        QVERIFY(!view->mask().contains(QPoint(0, 49)));
        QVERIFY(view->mask().contains(QPoint(99, 49)));
    }

    // Each chosen side pushes the outline of the 100 by 50 view out by 4. Bottom and right give
    // 104 by 54 from the origin, top and left the same size from (-4, -4), and all four 108 by 58.
    // Adding the flags works because each is a bit of its own, together 15.
    void shadowPath_data()
    {
        QTest::addColumn<int>("sides");
        QTest::addColumn<QRectF>("outline");
        QTest::newRow("bottom and right") << int(ECShadowSide::Bottom) + int(ECShadowSide::Right) << QRectF(0, 0, 104, 54);
        QTest::newRow("top and left") << int(ECShadowSide::Top) + int(ECShadowSide::Left) << QRectF(-4, -4, 104, 54);
        QTest::newRow("all") << 15 << QRectF(-4, -4, 108, 58);
        QTest::newRow("none") << 0 << QRectF(0, 0, 100, 50);
    }

    void shadowPath()
    {
        QFETCH(int, sides);
        QFETCH(QRectF, outline);
        auto *view = new QWidget(page());
        view->setGeometry(40, 100, 100, 50);
        view->show();
        const QPainterPath path = UIView_ShadowPath::shadowPathWith(view, QColor(Qt::black), 0.3, 6,
                                                                   ECShadowSides::fromInt(unsigned(sides)), 4);
        QCOMPARE(path.boundingRect(), outline);
        // The shadow sits right below the view and covers the outline with its blur.
        const auto shadows = page()->findChildren<QWidget *>(QStringLiteral("ECShadowLayer"), Qt::FindDirectChildrenOnly);
        QCOMPARE(shadows.size(), 1);
        // The outline is in the view's coordinates and the shadow is a child of the page, so it is
        // moved by the view's position first. toAlignedRect() rounds outwards, so no edge is lost.
        QVERIFY(shadows.first()->geometry().contains(outline.translated(40, 100).toAlignedRect()));
        QVERIFY(shadows.first()->isVisible());
        // Moving the view is enough: the shadow must follow without another call.
        view->move(60, 120);
        QVERIFY(shadows.first()->geometry().contains(outline.translated(60, 120).toAlignedRect()));
        // A second shadow replaces the first.
        UIView_ShadowPath::shadowPathWith(view, QColor(Qt::black), 0.3, 6, ECShadowSide::Bottom, 4);
        QCOMPARE(page()->findChildren<QWidget *>(QStringLiteral("ECShadowLayer"), Qt::FindDirectChildrenOnly).size(), 1);
        // The shadow belongs to the page, so Qt doesn't delete it along with the view. It has to
        // notice that the view is gone, and the flush lets a deferred deletion happen before the
        // count.
        delete view;
        QNTestEvents::flush();
        QVERIFY(page()->findChildren<QWidget *>(QStringLiteral("ECShadowLayer"), Qt::FindDirectChildrenOnly).isEmpty());
    }

    void confirmationAlert_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("confirm") << "删除" << true;
        QTest::newRow("cancel") << "取消" << false;
    }

    // The answers are collected in a list and not in a single flag, so an alert that answers
    // twice, or not at all, fails as well.
    void confirmationAlert()
    {
        QFETCH(QString, button);
        QFETCH(bool, confirmed);
        QList<bool> answers;
        UIViewController_ECAlertController::showAlertControllerWithTitle(
            page(), QStringLiteral("提示"), QStringLiteral("确定删除该商品吗？"), QStringLiteral("取消"),
            QStringLiteral("删除"), [&answers](bool yes) { answers << yes; });
        QNAlertController *alert = QNAlertView::lastPresented();
        QVERIFY(alert);
        QCOMPARE(alert->title(), QStringLiteral("提示"));
        QCOMPARE(alert->buttons().size(), 2);
        // Cancel comes first in the alert, whichever button the row taps.
        QCOMPARE(alert->buttons().first()->text(), QStringLiteral("取消"));
        QN_TAP(alert->buttonWithTitle(button));
        QCOMPARE(answers, QList<bool>{confirmed});
    }

    void topPages()
    {
        auto *pushed = m_stage.push(new QNBaseViewController());
        // Both finders must give the pushed page itself, even the one named after the navigation
        // controller. cleanup() pops the page again.
        QCOMPARE(NSObject_ECExtension::ec_topNavigationController(), pushed);
        QCOMPARE(NSObject_ECExtension::ec_topViewController(), pushed);
    }
};

QN_TEST_MAIN(tst_ECKit)
#include "tst_ECKit.moc"
