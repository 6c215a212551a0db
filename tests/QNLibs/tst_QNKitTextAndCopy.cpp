/*
 * Drives two parts of the UI kit through live widgets: a text view that cuts its text to a maximum
 * length, and a long press that offers a one-item copy menu. The limit tests edit by cursor,
 * keyboard and paste, then compare the whole remaining text. The menu tests set a copy string and
 * the switch on a view, open the menu by a press or a direct call, and read the clipboard to see
 * whether anything was copied. The clipboard is shared by the whole application, so a test that
 * judges it puts a known text there first.
 */
#include "QNTestMain.h"
#include <QApplication>
#include <QClipboard>
#include <QGraphicsOpacityEffect>
#include <QAbstractButton>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "QNPlaceholderTextView.h"
#include "QNTestInput.h"
#include "UIView_Copy.h"

class tst_QNKitTextAndCopy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void limitedEdit_data();
    void limitedEdit();
    void limitedTypingAndPaste();
    void placeholderInstallsOnce();

    void copyMenuSwitchKeepsOneRecogniser();
    void longPressOffersCopy_data();
    void longPressOffersCopy();
    void copyMenuClosesAndStaysAlone();
    void emptyCopyStringShowsNoMenu();
    void switchedOffIgnoresLongPress();
};

// Lengths count UTF-16 units, as QString does, but a cut falls between whole visible characters.
// The room is the limit minus what stays once the selected range is removed; the insertion is cut
// to that room and the text around it is left as it was.
void tst_QNKitTextAndCopy::limitedEdit_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("limit");    // -1: none
    QTest::addColumn<int>("start");    // -1: set the whole text in code
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("expected");

    QTest::newRow("paste 5 after 8 of 10 keeps 2") << "12345678" << 10 << 8 << 0 << "abcde" << "12345678ab";
    QTest::newRow("insertion stays at the caret") << "12345678" << 10 << 2 << 0 << "abcde" << "12ab345678";
    // Taking 3 of the 10 characters out leaves 7, so there is room for 3: abc goes in at position
    // 2 and de is dropped.
    QTest::newRow("replaced range counts as room") << "1234567890" << 10 << 2 << 3 << "abcde" << "12abc67890";
    QTest::newRow("replace all with shorter") << "1234567890" << 10 << 0 << 10 << "xyz" << "xyz";
    QTest::newRow("full field drops typing") << "1234567890" << 10 << 5 << 0 << "x" << "1234567890";
    QTest::newRow("deletion allowed") << "1234567890" << 10 << 0 << 3 << "" << "4567890";
    // With 12 characters against a limit of 10 the room is negative. That must count as no room
    // for the x, not as a reason to trim what is already in the field.
    QTest::newRow("over-long text is never emptied") << "123456789012" << 10 << 12 << 0 << "x" << "123456789012";
    QTest::newRow("over-long text still deletes") << "123456789012" << 10 << 11 << 1 << "" << "12345678901";
    QTest::newRow("over-long text replace keeps rest") << "123456789012" << 10 << 0 << 4 << "ab" << "ab56789012";
    QTest::newRow("no limit") << "12345678" << -1 << 8 << 0 << "abcde" << "12345678abcde";
    // There is room for 2. The a takes one unit and the emoji needs two, so it is dropped whole.
    // The b would fit but comes after the cut, so it goes as well.
    QTest::newRow("surrogate pair never split") << "12345678" << 10 << 8 << 0 << QStringLiteral("a😀b") << "12345678a";
    QTest::newRow("flag is never split") << "12345678" << 10 << 8 << 0 << QStringLiteral("a\U0001F1E8\U0001F1F3") << "12345678a";
    // The a and the e alone would fill the room of 2, but the combining accent belongs to the e
    // and makes 3. The letter is dropped with its accent rather than kept bare.
    QTest::newRow("accent stays with its letter") << "12345678" << 10 << 8 << 0 << QStringLiteral("ae\u0301") << "12345678a";
    QTest::newRow("family emoji kept whole when it fits")
        << "12" << 10 << 2 << 0 << QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467x")
        << QStringLiteral("12\U0001F468\u200D\U0001F469\u200D\U0001F467");
    // Both emoji start with the same UTF-16 unit, 0xD83D. Finding the change by comparing single
    // units would place it in the middle of a pair.
    QTest::newRow("emoji before a like emoji is refused")
        << QStringLiteral("\U0001F600") << 2 << 0 << 0 << QStringLiteral("\U0001F601") << QStringLiteral("\U0001F600");
    QTest::newRow("chinese counts per character") << QStringLiteral("订单") << 4 << 2 << 0 << QStringLiteral("取消原因")
                                                  << QStringLiteral("订单取消");
    QTest::newRow("text set in code is cut") << "" << 10 << -1 << 0 << "123456789012345" << "1234567890";
}

void tst_QNKitTextAndCopy::limitedEdit()
{
    QFETCH(QString, initial);
    QFETCH(int, limit);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, inserted);
    QFETCH(QString, expected);

    QNPlaceholderTextView view;
    view.setPlainText(initial); // before the limit: the field may already be too long
    if (limit >= 0)
        view.setMaxLength(limit);
    if (start < 0) {
        // Replacing the whole text in code passes through the same limit as an edit: of 15 digits
        // the first 10 stay.
        view.setPlainText(inserted);
    } else {
        QTextCursor cursor = view.textCursor();
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        if (inserted.isEmpty())
            cursor.removeSelectedText();
        else
            cursor.insertText(inserted);
    }
    QCOMPARE(view.toPlainText(), expected);
}

void tst_QNKitTextAndCopy::limitedTypingAndPaste()
{
    QNPlaceholderTextView view;
    view.setMaxLength(5);
    view.resize(300, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QN_TYPE(&view, QStringLiteral("abcdefg"), false);
    QCOMPARE(view.toPlainText(), QStringLiteral("abcde"));
    // Two deletions at the start leave cde with the caret at 0, so there is room for 2 again and
    // the paste lands before the old text.
    QN_KEY(&view, Qt::Key_Home);
    QN_KEY(&view, Qt::Key_Delete);
    QN_KEY(&view, Qt::Key_Delete);
    QCOMPARE(view.toPlainText(), QStringLiteral("cde"));
    QApplication::clipboard()->setText(QStringLiteral("XYZW"));
    view.paste();
    // Three characters kept and four pasted would make 7. The last two pasted ones are dropped,
    // not the end of the old text.
    QCOMPARE(view.toPlainText(), QStringLiteral("XYcde"));
    // The caret ends after what was kept, so typing goes on where the user was.
    QCOMPARE(view.textCursor().position(), 2);
    QCOMPARE(view.maxLength(), std::optional<int>(5));
    view.setMaxLength(std::nullopt);
    QN_TYPE(&view, QStringLiteral("!!"), false);
    QCOMPARE(view.toPlainText(), QStringLiteral("XY!!cde"));
}

void tst_QNKitTextAndCopy::placeholderInstallsOnce()
{
    QNPlaceholderTextView view;
    QVERIFY(!view.hasPlaceHolder());
    view.addPlaceHolder(QStringLiteral("请输入取消原因"));
    view.addPlaceHolder(QStringLiteral("other"));
    QCOMPARE(view.placeholderText(), QStringLiteral("请输入取消原因"));
    QCOMPARE(view.palette().color(QPalette::PlaceholderText), QColor(0x8A, 0x8A, 0x8F));
    QVERIFY(view.isPlaceHolderVisible());
    view.setPlainText(QStringLiteral("x"));
    QVERIFY(!view.isPlaceHolderVisible());
    view.clear();
    QVERIFY(view.isPlaceHolderVisible());
}

void tst_QNKitTextAndCopy::copyMenuSwitchKeepsOneRecogniser()
{
    QWidget view;
    QVERIFY(!UIView_Copy::isShowCopy(&view));
    QVERIFY(!UIView_Copy::longPressReger(&view));
    UIView_Copy::setIsShowCopy(&view, true);
    QObject *first = UIView_Copy::longPressReger(&view);
    QVERIFY(first);
    QVERIFY(UIView_Copy::isLongPressAttached(&view));
    QVERIFY(UIView_Copy::canBecomeFirstResponder(&view));
    // Switching off detaches the recogniser but does not destroy it, which is why the same object
    // can come back below.
    UIView_Copy::setIsShowCopy(&view, false);
    QVERIFY(!UIView_Copy::isLongPressAttached(&view));
    QVERIFY(!UIView_Copy::canBecomeFirstResponder(&view));
    UIView_Copy::setIsShowCopy(&view, true);
    UIView_Copy::setIsShowCopy(&view, true);
    QCOMPARE(UIView_Copy::longPressReger(&view), first);
    QCOMPARE(view.findChildren<QObject *>(QStringLiteral("longPressReger")).size(), 1);
    QVERIFY(UIView_Copy::isLongPressAttached(&view));
    // The press it waits for: at least 0.6 s.
    const auto *timer = first->findChild<QTimer *>();
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 600);
    QVERIFY(timer->isSingleShot());
}

void tst_QNKitTextAndCopy::longPressOffersCopy_data()
{
    QTest::addColumn<int>("rowTop");
    QTest::addColumn<bool>("above");
    QTest::newRow("room above: the bubble over the row") << 120 << true;
    QTest::newRow("row at the top: the bubble under it") << 0 << false;
}

// The menu is the window's edit menu, laid over the window at the row's frame, not a window of
// its own: "拷贝" copies exactly the row's text and closes it.
void tst_QNKitTextAndCopy::longPressOffersCopy()
{
    QFETCH(int, rowTop);
    QFETCH(bool, above);
    QWidget window;
    window.resize(375, 300);
    auto *row = new QWidget(&window);
    row->setGeometry(0, rowTop, 375, 44);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::clipboard()->setText(QStringLiteral("before"));
    UIView_Copy::setCopyString(row, QStringLiteral("E20231217000123"));
    UIView_Copy::setIsShowCopy(row, true);
    QN_REACHABLE(row);
    QTest::mousePress(row, Qt::LeftButton, {}, QPoint(10, 10));
    QWidget *menu = nullptr;
    // The single = is meant: each retry asks again and stores the menu, and the wait ends once it
    // is not null. The button stays down meanwhile, since the press has to last.
    QTRY_VERIFY((menu = UIView_Copy::copyMenu(row)));
    QTest::mouseRelease(row, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!menu->isWindow());
    QCOMPARE(menu->parentWidget(), &window);
    QAbstractButton *item = UIView_Copy::copyMenuItem(menu);
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("拷贝"));
    QCOMPARE(menu->findChildren<QAbstractButton *>().size(), 1);
    // Centred on the row, its 7-point arrow touching the row's edge.
    const QRect bubble = item->geometry();
    QVERIFY(qAbs(QRectF(bubble).center().x() - 375 / 2.0) <= 1);
    // QRect::bottom() is one less than the real edge, hence the + 1. With the row at 120 the
    // bubble must end at 113, leaving 7 for the arrow; with the row at 0 it must begin at 0 + 44 +
    // 7 = 51. Bubble and row compare directly because the menu covers the window from its origin.
    if (above)
        QCOMPARE(bubble.bottom() + 1 + 7, rowTop);
    else
        QCOMPARE(bubble.top(), rowTop + 44 + 7);
    QN_SETTLE(item); // faded in
    QN_TAP(item);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("E20231217000123"));
    QTRY_VERIFY(!UIView_Copy::copyMenu(row));
}

// A press beside the menu only closes it; a second long press replaces the first menu.
void tst_QNKitTextAndCopy::copyMenuClosesAndStaysAlone()
{
    QWidget window;
    window.resize(375, 300);
    auto *row = new QWidget(&window);
    row->setGeometry(0, 120, 375, 44);
    auto *other = new QWidget(&window);
    other->setGeometry(0, 220, 375, 44);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (QWidget *w : {row, other}) {
        UIView_Copy::setCopyString(w, QStringLiteral("13800000001"));
        UIView_Copy::setIsShowCopy(w, true);
    }
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    QWidget *menu = UIView_Copy::longPressAction(row);
    QVERIFY(menu);
    // It fades in rather than appearing at once.
    const auto *fade = qobject_cast<QGraphicsOpacityEffect *>(menu->graphicsEffect());
    QVERIFY(fade && fade->opacity() < 1.0);
    QTRY_VERIFY(!menu->graphicsEffect());
    QN_SETTLE(UIView_Copy::copyMenuItem(menu));
    // A QPointer turns null when its object is destroyed, so the wait below proves that the first
    // menu is deleted and not merely hidden.
    QPointer<QWidget> first(menu);
    QVERIFY(UIView_Copy::longPressAction(other));
    QTRY_VERIFY(!first);
    QVERIFY(!UIView_Copy::copyMenu(row));
    QWidget *second = UIView_Copy::copyMenu(other);
    QVERIFY(second);
    QN_SETTLE(UIView_Copy::copyMenuItem(second));
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(!UIView_Copy::copyMenu(other));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    // The view leaving takes its menu along.
    QVERIFY(UIView_Copy::longPressAction(row));
    row->hide();
    QTRY_VERIFY(!window.findChild<QWidget *>(QStringLiteral("copyMenu")));
}

void tst_QNKitTextAndCopy::emptyCopyStringShowsNoMenu()
{
    QWidget view;
    UIView_Copy::setIsShowCopy(&view, true);
    QVERIFY(!UIView_Copy::longPressAction(&view));
    QVERIFY(!UIView_Copy::copyMenu(&view));
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    // Called by hand, the copy action must also leave the clipboard alone instead of replacing its
    // text with an empty one.
    UIView_Copy::copyAction(&view);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

void tst_QNKitTextAndCopy::switchedOffIgnoresLongPress()
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    UIView_Copy::setCopyString(&window, QStringLiteral("x"));
    UIView_Copy::setIsShowCopy(&window, true);
    UIView_Copy::setIsShowCopy(&window, false);
    QN_REACHABLE(&window);
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(5, 5));
    // The extra 200 ms give a timer that was wrongly left running the chance to fire before the
    // check.
    QTest::qWait(UIView_Copy::kLongPressMs + 200);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("copyMenu")));
}

QN_TEST_MAIN(tst_QNKitTextAndCopy)
#include "tst_QNKitTextAndCopy.moc"
