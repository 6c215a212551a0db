// The cashier keypad as a user works it, on a page with its field and another field: the keypad
// comes up at the window's foot while its field has the focus and goes with it; digits, point,
// delete and clear in the decimal mode (a lone leading zero replaced, a second point ignored, a
// third decimal dropped) and in the whole-number mode (leading zeros kept, no point); the confirm
// key's state and its two-decimal normalisation; the change callback after every key, also a
// delete on an empty field; a one-second press on "删除" clearing; another field ending its
// editing normalising this one; the pressed shade following the touch; each key reported to the
// field's edit observers.

#include "QNTestMain.h"
#include "ECCashierButton.h"
#include "ECCashierKeyboard.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestLines.h"
#include "QNNavigationViewController.h"

#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A page with the keypad's field at its top and another field under it.
class CashierKeyboardTestPage : public QNBaseViewController
{
public:
    QLineEdit *field = new QLineEdit(this);
    QLineEdit *other = new QLineEdit(this);
    CashierKeyboardTestPage()
    {
        field->setObjectName(QStringLiteral("amountField"));
        other->setObjectName(QStringLiteral("otherField"));
        field->setGeometry(15, 20, 300, 40);
        other->setGeometry(15, 80, 300, 40);
    }
};
} // namespace

class tst_ECCashierKeyboard : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<CashierKeyboardTestPage> m_page;
    QPointer<ECCashierKeyboard> m_keyboard;
    QStringList m_changes;
    QStringList m_returns;

    // The page pushed with a keypad on its field, as the hosts set it up, the field focused.
    [[nodiscard]] bool openKeypad(bool wholeNumbers)
    {
        m_changes.clear();
        m_returns.clear();
        auto *page = m_stage.push(new CashierKeyboardTestPage);
        const int width = page->width() > 0 ? page->width() : 375;
        auto *keyboard = ECCashierKeyboard::keyboardWithTextField(page->field, QRect(0, 0, width, width * 84 / 94));
        keyboard->setReturnWord(QStringLiteral("确认"));
        if (wholeNumbers)
            keyboard->setHasDotWord(QString());
        keyboard->changeTextBlock = [this](const QString &text) { m_changes << text; };
        keyboard->returnBlock = [this](QAbstractButton *, const QString &text) { m_returns << text; };
        m_page = page;
        m_keyboard = keyboard;
        if (!QNTestRunner::waitFor([page] { return page->isVisible(); }))
            return false;
        page->field->setFocus();
        return QNTestRunner::waitFor([keyboard] { return keyboard->isVisible(); });
    }

    // Taps the keys standing for `keys`: digits, "." the point key, "D" delete, "C" clear.
    [[nodiscard]] bool tapKeys(const QString &keys)
    {
        for (const QChar key : keys) {
            QWidget *target = nullptr;
            if (key.isDigit())
                target = m_keyboard->digitBtn(key.digitValue());
            else if (key == QLatin1Char('.'))
                target = m_keyboard->hasDotBtn();
            else if (key == QLatin1Char('D'))
                target = m_keyboard->deleteBtn();
            else if (key == QLatin1Char('C'))
                target = m_keyboard->clearBtn();
            if (!target || !QNTestInput::tap(target))
                return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init() { QVERIFY(m_stage.reset()); }

    void keysAsLaidOut()
    {
        QVERIFY(openKeypad(false));
        QStringList titles;
        for (ECCashierButton *key : m_keyboard->keys())
            titles << key->text();
        QCOMPARE(titles, QStringList({"1", "2", "3", "删除", "4", "5", "6", "清空", "7", "8", "9", "确认", "", "0", "."}));
        QWidget *window = m_page->window();
        // At the window's foot, as wide as it, the confirm key two rows high.
        QCOMPARE(m_keyboard->parentWidget(), window);
        QCOMPARE(m_keyboard->geometry().bottom(), window->rect().bottom());
        QCOMPARE(m_keyboard->width(), window->width());
        const int keyHeight = m_keyboard->digitBtn(1)->height();
        QVERIFY(qAbs(m_keyboard->returnBtn()->height() - 2 * keyHeight) <= 1);
        QCOMPARE(m_keyboard->returnBtn()->x(), m_keyboard->deleteBtn()->x());
        QCOMPARE(m_keyboard->digitBtn(0)->y(), m_keyboard->hasDotBtn()->y());
        QCOMPARE(ECCashierKeyboard::inputViewOf(m_page->field), m_keyboard.data());
    }

    // Half-point lines of "E1E0E6" at the top of each row and between the columns; the last
    // row's top line stops at the confirm key, which keeps its colour there.
    void linesAsDrawn()
    {
        QVERIFY(openKeypad(false));
        const QImage image = QNTestLines::drawn(m_keyboard, 2);
        const QColor line(QStringLiteral("#E1E0E6"));
        const double keyWidth = m_keyboard->width() / 4.0;
        const double keyHeight = m_keyboard->height() / 4.0;
        // Device pixels of the line's colour across the line near (x, y): its thickness there
        // (the grid's crossings are left out, so the line is measured alone).
        auto across = [&](double x, double y, bool level) {
            int count = 0;
            for (int d = -3; d <= 3; ++d) {
                const QPoint p(int(x * 2) + (level ? 0 : d), int(y * 2) + (level ? d : 0));
                if (image.rect().contains(p) && image.pixelColor(p) == line)
                    ++count;
            }
            return count;
        };
        for (int row = 0; row < 4; ++row)
            QCOMPARE(across(keyWidth / 2, row * keyHeight, true), 1);
        for (int column = 1; column < 4; ++column)
            QCOMPARE(across(column * keyWidth, keyHeight / 2, false), 1);
        QCOMPARE(across(3.5 * keyWidth, 2 * keyHeight, true), 1);
        QCOMPARE(across(3.5 * keyWidth, 3 * keyHeight, true), 0);
        // The digits' background.
        QCOMPARE(QNTestLines::at(image, QPointF(keyWidth / 4, keyHeight / 4)), QColor(QStringLiteral("#FAFAFA")));
    }

    void comesAndGoesWithItsField()
    {
        QVERIFY(openKeypad(false));
        QN_TAP(m_page->other);
        QTRY_VERIFY(!m_keyboard->isVisible());
        QN_TAP(m_page->field);
        QTRY_VERIFY(m_keyboard->isVisible());
        // The field owns its keypad.
        m_stage.navigation()->popViewControllerAnimated(false);
        QTRY_VERIFY(!m_page);
        QTRY_VERIFY(!m_keyboard);
    }

    void keys_data()
    {
        QTest::addColumn<bool>("wholeNumbers");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("point on an empty field") << false << "." << "0.";
        QTest::newRow("a lone zero gives way") << false << "05" << "5";
        QTest::newRow("zero, point, five") << false << "0.5" << "0.5";
        QTest::newRow("two zeros stay one") << false << "00" << "0";
        QTest::newRow("third decimal dropped") << false << "1.234" << "1.23";
        QTest::newRow("second point ignored") << false << "1.2.3" << "1.23";
        QTest::newRow("point twice in a row") << false << "1.." << "1.";
        QTest::newRow("zeros after the point") << false << "10.05" << "10.05";
        QTest::newRow("delete the last") << false << "12.5D" << "12.";
        QTest::newRow("delete down to empty and on") << false << "1DD" << "";
        QTest::newRow("clear") << false << "12.5C" << "";
        QTest::newRow("clear, then type again") << false << "9C0.1" << "0.1";
        QTest::newRow("whole: leading zero kept") << true << "05" << "05";
        QTest::newRow("whole: many digits") << true << "1234567890" << "1234567890";
        QTest::newRow("whole: delete") << true << "123D" << "12";
        QTest::newRow("whole: clear") << true << "42C" << "";
    }
    void keys()
    {
        QFETCH(bool, wholeNumbers);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QVERIFY(openKeypad(wholeNumbers));
        QSignalSpy edits(m_page->field, &QLineEdit::textEdited);
        QVERIFY(tapKeys(keys));
        QCOMPARE(m_page->field->text(), text);
        // Every key told the host and the field's observers, the last with the text as it is.
        QCOMPARE(m_changes.size(), keys.size());
        QCOMPARE(m_changes.last(), text);
        QCOMPARE(edits.size(), keys.size());
        QCOMPARE(edits.last().at(0).toString(), text);
        QVERIFY(m_returns.isEmpty());
    }

    void pointKeyInWholeNumbers()
    {
        QVERIFY(openKeypad(true));
        QVERIFY(!m_keyboard->hasDotBtn()->isEnabled());
        QCOMPARE(m_keyboard->hasDotBtn()->text(), QString());
        QVERIFY(!QNUserInput::whyUnreachable(m_keyboard->hasDotBtn()).isEmpty());
        // A later word titles it again but does not bring it back.
        m_keyboard->setHasDotWord(QStringLiteral("."));
        QVERIFY(!m_keyboard->hasDotBtn()->isEnabled());
    }

    void confirm_data()
    {
        QTest::addColumn<bool>("wholeNumbers");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("handed");
        QTest::newRow("whole amount") << false << "12" << "12.00";
        QTest::newRow("amount ending in the point") << false << "12." << "12.00";
        QTest::newRow("one decimal") << false << "12.5" << "12.50";
        QTest::newRow("two decimals") << false << "12.34" << "12.34";
        QTest::newRow("point alone") << false << "." << "0.00";
        QTest::newRow("empty field") << false << "" << "";
        QTest::newRow("whole numbers are not normalised") << true << "05" << "05";
    }
    void confirm()
    {
        QFETCH(bool, wholeNumbers);
        QFETCH(QString, keys);
        QFETCH(QString, handed);
        QVERIFY(openKeypad(wholeNumbers));
        QVERIFY(tapKeys(keys));
        QN_TAP(m_keyboard->returnBtn());
        QCOMPARE(m_returns, QStringList{handed});
        QCOMPARE(m_page->field->text(), handed);
    }

    void confirmKeyState()
    {
        QVERIFY(openKeypad(true));
        QVERIFY(!m_keyboard->returnBtn()->isEnabled());
        QVERIFY(tapKeys(QStringLiteral("0")));
        QVERIFY(m_keyboard->returnBtn()->isEnabled());
        QVERIFY(tapKeys(QStringLiteral("D")));
        QVERIFY(!m_keyboard->returnBtn()->isEnabled());
        QVERIFY(tapKeys(QStringLiteral("7C")));
        QVERIFY(!m_keyboard->returnBtn()->isEnabled());
        // The decimal mode keeps it enabled on an empty field.
        QVERIFY(openKeypad(false));
        QVERIFY(m_keyboard->returnBtn()->isEnabled());
        QVERIFY(tapKeys(QStringLiteral("1D")));
        QVERIFY(m_keyboard->returnBtn()->isEnabled());
    }

    void deleteOnAnEmptyField()
    {
        QVERIFY(openKeypad(false));
        QVERIFY(tapKeys(QStringLiteral("D")));
        QCOMPARE(m_page->field->text(), QString());
        QCOMPARE(m_changes, QStringList{QString()});
    }

    void longPressOnDeleteClears()
    {
        QVERIFY(openKeypad(false));
        QVERIFY(tapKeys(QStringLiteral("123.4")));
        QN_REACHABLE(m_keyboard->deleteBtn());
        QTest::mousePress(m_keyboard->deleteBtn(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(m_page->field->text(), QString(), 5000);
        QTest::mouseRelease(m_keyboard->deleteBtn(), Qt::LeftButton);
        // The release deletes nothing more, and the next tap deletes again.
        QCOMPARE(m_changes.last(), QString());
        const qsizetype changes = m_changes.size();
        QCoreApplication::processEvents();
        QCOMPARE(m_changes.size(), changes);
        QVERIFY(tapKeys(QStringLiteral("56D")));
        QCOMPARE(m_page->field->text(), QStringLiteral("5"));
    }

    void anotherFieldEndingNormalises_data()
    {
        QTest::addColumn<bool>("wholeNumbers");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("decimal") << false << "8.5" << "8.50";
        QTest::newRow("decimal, empty stays empty") << false << "" << "";
        QTest::newRow("whole numbers untouched") << true << "8" << "8";
    }
    void anotherFieldEndingNormalises()
    {
        QFETCH(bool, wholeNumbers);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QVERIFY(openKeypad(wholeNumbers));
        QVERIFY(tapKeys(keys));
        // Into the other field and out of it again: its end of editing counts too.
        QN_TAP(m_page->other);
        QN_TYPE(m_page->other, QStringLiteral("x"));
        QN_TAP(m_page->field);
        QCOMPARE(m_page->field->text(), text);
    }

    void pressedShadeFollowsTheTouch()
    {
        QVERIFY(openKeypad(false));
        ECCashierButton *key = m_keyboard->digitBtn(5);
        QN_REACHABLE(key);
        QCOMPARE(key->effectAlpha(), 0.0);
        const QPoint centre = key->rect().center();
        QTest::mousePress(key, Qt::LeftButton, {}, centre);
        QCOMPARE(key->effectAlpha(), 0.15);
        QMouseEvent nearby(QEvent::MouseMove, QPointF(key->width() + 50, centre.y()), key->mapToGlobal(QPointF(key->width() + 50, centre.y())),
                           Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(key, &nearby);
        QCOMPARE(key->effectAlpha(), 0.15);
        QMouseEvent away(QEvent::MouseMove, QPointF(key->width() + 70, centre.y()), key->mapToGlobal(QPointF(key->width() + 70, centre.y())),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(key, &away);
        QCOMPARE(key->effectAlpha(), 0.0);
        QTest::mouseRelease(key, Qt::LeftButton, {}, QPoint(key->width() + 70, centre.y()));
        QCOMPARE(key->effectAlpha(), 0.0);
        // Released outside: no digit went in.
        QCOMPARE(m_page->field->text(), QString());
    }
};

QN_TEST_MAIN(tst_ECCashierKeyboard)
#include "tst_ECCashierKeyboard.moc"
