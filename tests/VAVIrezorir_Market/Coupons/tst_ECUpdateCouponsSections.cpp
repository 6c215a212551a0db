// The coupon form's sections as a merchant types into them: each number field takes an edit
// only when the text it would leave matches the field's pattern and maximum (typed or pasted,
// at the caret or over a selection; deletions always pass); the name keeps at most nine
// characters, taking what fits of an insertion where it was made and never half of a
// character; the values read back as the form sends them; a coupon record shows as its texts;
// edit mode greys and locks all but the end date of a fixed-date coupon.

#include "ECCouponsManagePageListModel.h"
#include "ECEditGateTextField.h"
#include "ECUpdateCouponsDescView.h"
#include "ECUpdateCouponsInputRule.h"
#include "ECUpdateCouponsInventoryView.h"
#include "ECUpdateCouponsNameView.h"
#include "ECUpdateCouponsTimeView.h"
#include "ECUpdateCouponsViewModel.h"
#include "QNClock.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestMain.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using Field = ECUpdateCouponsInputRule::Field;
// Qt Test carries table cells as QVariant, so the enum needs a metatype before addColumn<Field>
// and QFETCH(Field, ...) compile. The macro has to stand at global scope, outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(ECUpdateCouponsInputRule::Field)

namespace {
const QString kUcsEmoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units

// Reads the colour a widget would paint its text with now. A disabled widget draws from the
// Disabled palette group, so a locked field gives its grey here without the test having to know
// how the grey was set.
QColor ucsTextColour(const QWidget *w)
{
    // The enabled case asks for Active by name, so the answer does not depend on whether the test
    // window has focus. Line edits draw with the Text role and labels with WindowText; asking for
    // the wrong role would return an unrelated colour.
    return w->palette().color(w->isEnabled() ? QPalette::Active : QPalette::Disabled,
                              qobject_cast<const QLineEdit *>(w) ? QPalette::Text : QPalette::WindowText);
}
} // namespace

// One harness serves the whole run, while the four sections are built afresh for every test
// function and every data row. A test may therefore leave text, mode or callbacks behind without
// touching the next one. Qt Test finds the private slots by name and pairs a function such as
// typing with typing_data.
class tst_ECUpdateCouponsSections : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir so that it is destroyed first; the directory it was started with is
    // still there while it goes down.
    QNPageHarness m_stage;
    // These pointers do not own anything. The layout makes the sections children of the page, and
    // QPointer turns null when a widget is deleted, so a pointer from an earlier row cannot
    // dangle.
    QPointer<QWidget> m_page;
    QPointer<ECUpdateCouponsNameView> m_name;
    QPointer<ECUpdateCouponsInventoryView> m_stock;
    QPointer<ECUpdateCouponsTimeView> m_time;
    QPointer<ECUpdateCouponsDescView> m_desc;

    // Maps a rule kind to the widget that enforces it, so one table can drive all six number
    // fields. The name field has no kind here because its limit is a length, tested separately in
    // nameLength.
    ECEditGateTextField *field(Field kind) const
    {
        switch (kind) {
        case Field::Threshold: return m_name->fullTF();
        case Field::Amount: return m_name->reduceTF();
        case Field::Stock: return m_stock->inventoryTF();
        case Field::Limit: return m_stock->limitGetTF();
        case Field::StartDays: return m_time->timeLeftDayTF();
        case Field::ValidDays: return m_time->timeRightDayTF();
        }
        // Reached only by a value outside the six enumerators. With no default label in the
        // switch, a compiler can warn when a new kind is added but not mapped.
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        // Clears the stage before building, so a row starts from an empty one whatever the
        // previous row did. A failure here makes Qt Test skip the row's test function.
        QVERIFY(m_stage.reset());
        auto *page = new QWidget;
        auto *column = new QVBoxLayout(page);
        m_name = QNBaseXIbMoldView::create<ECUpdateCouponsNameView>(page);
        m_stock = QNBaseXIbMoldView::create<ECUpdateCouponsInventoryView>(page);
        m_time = QNBaseXIbMoldView::create<ECUpdateCouponsTimeView>(page);
        m_desc = QNBaseXIbMoldView::create<ECUpdateCouponsDescView>(page);
        // The sections have four different types, and a braced list in a range loop needs a single
        // one, hence the casts to QWidget.
        for (QWidget *section : {static_cast<QWidget *>(m_name), static_cast<QWidget *>(m_stock),
                                 static_cast<QWidget *>(m_time), static_cast<QWidget *>(m_desc)})
            column->addWidget(section);
        // The stretch takes the spare height, so the sections keep to the top instead of being
        // spread over the page.
        column->addStretch(1);
        m_page = m_stage.push(page);
    }
    void cleanup() { QVERIFY(m_stage.reset()); }

    // The rule on its own: the edit [location, location + length) ← replacement of `before`.
    void rule_data()
    {
        // A row describes one edit. For example, before 1000000, location 7, length 0 and
        // replacement 0 ask whether 10000000 may stand in the field.
        QTest::addColumn<Field>("kind");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("threshold at the maximum") << Field::Threshold << "1000000" << 7 << 0 << "0" << true;
        // A trailing point has to be accepted, or decimals could not be typed one key at a time.
        // The value is still exactly the maximum.
        QTest::newRow("threshold maximum with a point") << Field::Threshold << "10000000" << 8 << 0 << "." << true;
        QTest::newRow("threshold maximum with zeros") << Field::Threshold << "10000000.0" << 10 << 0 << "0" << true;
        // The result 10000000.01 has a valid shape, with two decimals, but is larger than the
        // maximum. The row above has the same length and passes, so it is the value that decides
        // here.
        QTest::newRow("threshold a cent over") << Field::Threshold << "10000000.0" << 10 << 0 << "1" << false;
        QTest::newRow("threshold nine digits") << Field::Threshold << "10000000" << 8 << 0 << "0" << false;
        QTest::newRow("threshold 0.50") << Field::Threshold << "0.5" << 3 << 0 << "0" << true;
        // A second zero would leave 00. A single leading zero stays legal because 0.50 starts with
        // one.
        QTest::newRow("threshold leading zero") << Field::Threshold << "0" << 1 << 0 << "0" << false;
        QTest::newRow("threshold third decimal") << Field::Threshold << "1.23" << 4 << 0 << "4" << false;
        QTest::newRow("threshold 12.") << Field::Threshold << "12" << 2 << 0 << "." << true;
        QTest::newRow("amount letters") << Field::Amount << "" << 0 << 0 << "a" << false;
        QTest::newRow("amount pasted whole") << Field::Amount << "" << 0 << 0 << "9999999.99" << true;
        // Replacing the 2 of 123 with 5.55 leaves 15.553, which has three decimals. The pasted
        // piece would be fine alone, so the rule has to judge the whole resulting text.
        QTest::newRow("amount pasted over a selection") << Field::Amount << "123" << 1 << 1 << "5.55" << false;
        QTest::newRow("amount edit in the middle") << Field::Amount << "15" << 1 << 0 << "." << true;
        // Removing the 1 leaves .5, with no digit before the point. Refusing deletions by pattern
        // would trap the user in text that can't be cleared from the front.
        QTest::newRow("deletion always passes") << Field::Amount << "1.5" << 0 << 1 << "" << true;
        // The text has length 1, so location 2 lies beyond its end. Clamping the position would
        // turn this into 11; the edit is refused instead.
        QTest::newRow("range past the end") << Field::Amount << "1" << 2 << 0 << "1" << false;
        QTest::newRow("stock takes 0") << Field::Stock << "" << 0 << 0 << "0" << true;
        QTest::newRow("stock at the maximum") << Field::Stock << "10000000" << 8 << 0 << "0" << true;
        // Ten digits, 1000000000, against a maximum of 100000000. The row above reaches that
        // maximum exactly and passes.
        QTest::newRow("stock over") << Field::Stock << "100000000" << 9 << 0 << "0" << false;
        QTest::newRow("stock no decimals") << Field::Stock << "1" << 1 << 0 << "." << false;
        // Stock and days until effect accept 0, but the limit and the valid days refuse it as a
        // first digit. Zero is fine later on, as the next row shows with 10.
        QTest::newRow("limit refuses 0 first") << Field::Limit << "" << 0 << 0 << "0" << false;
        QTest::newRow("limit 10") << Field::Limit << "1" << 1 << 0 << "0" << true;
        QTest::newRow("limit over") << Field::Limit << "100000000" << 9 << 0 << "1" << false;
        QTest::newRow("days until effect 0") << Field::StartDays << "" << 0 << 0 << "0" << true;
        QTest::newRow("days until effect 1000") << Field::StartDays << "100" << 3 << 0 << "0" << true;
        QTest::newRow("days until effect 1001") << Field::StartDays << "100" << 3 << 0 << "1" << false;
        QTest::newRow("valid days refuse 0") << Field::ValidDays << "" << 0 << 0 << "0" << false;
        QTest::newRow("valid days 2000") << Field::ValidDays << "200" << 3 << 0 << "0" << true;
        QTest::newRow("valid days 2001") << Field::ValidDays << "200" << 3 << 0 << "1" << false;
    }
    void rule()
    {
        QFETCH(Field, kind);
        QFETCH(QString, before);
        QFETCH(int, location);
        QFETCH(int, length);
        QFETCH(QString, replacement);
        QFETCH(bool, accepted);
        // Calls the rule directly with no widget involved. A failure here points at the rule
        // itself, while a failure in typing alone points at how a field applies it.
        QCOMPARE(ECUpdateCouponsInputRule::acceptsChange(kind, before, location, length, replacement), accepted);
    }

    // Real keystrokes and pastes into the fields on screen.
    void typing_data()
    {
        QTest::addColumn<Field>("kind");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // Keys are judged one by one, so a refused key leaves what was accepted before it. Here
        // the last 1 is dropped and 10000000.0 remains.
        QTest::newRow("threshold cent over the maximum") << Field::Threshold << "type" << "10000000.01" << "10000000.0";
        // After 0, both 01 and 02 are refused, so neither later key gets in.
        QTest::newRow("threshold leading zeros") << Field::Threshold << "type" << "012" << "0";
        QTest::newRow("threshold third decimal") << Field::Threshold << "type" << "1.234" << "1.23";
        QTest::newRow("threshold 0.50") << Field::Threshold << "type" << "0.50" << "0.50";
        // A paste is one edit and is taken or refused as a whole. Typed key by key, the same text
        // would have left 12.34.
        QTest::newRow("amount paste refused whole") << Field::Amount << "paste" << "12.345" << "";
        QTest::newRow("amount paste taken whole") << Field::Amount << "paste" << "9999999.99" << "9999999.99";
        QTest::newRow("stock 0") << Field::Stock << "type" << "0" << "0";
        // The first nine keys build 100000000, the maximum; the tenth would make 1000000001 and is
        // dropped.
        QTest::newRow("stock nine digits") << Field::Stock << "type" << "1000000001" << "100000000";
        // The 0 is refused while the field is empty, so the 5 arrives as a first digit and is
        // accepted.
        QTest::newRow("limit leading 0") << Field::Limit << "type" << "05" << "5";
        QTest::newRow("days until effect 1001") << Field::StartDays << "type" << "1001" << "100";
        // The leading 0 is refused, then 2, 20, 200 and 2000 pass in turn, ending exactly on the
        // maximum.
        QTest::newRow("valid days 0 then 2000") << Field::ValidDays << "type" << "02000" << "2000";
    }
    void typing()
    {
        QFETCH(Field, kind);
        QFETCH(QString, how);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        // The two day fields can be reached only under style 2, so the style must be set before
        // the tap below.
        if (kind == Field::StartDays || kind == Field::ValidDays)
            m_time->setExpireDateType(2);
        ECEditGateTextField *target = field(kind);
        QN_TAP(target);
        if (how == QLatin1String("paste")) {
            // The clipboard has to hold the text before Ctrl+V is sent, since the field reads it
            // when the shortcut arrives.
            QApplication::clipboard()->setText(input);
            QN_KEY(target, Qt::Key_V, Qt::ControlModifier);
        } else {
            QN_TYPE(target, input);
        }
        QCOMPARE(target->text(), expected);
    }

    // The name holds nine UTF-16 units: an insertion keeps what fits, where it was made, and
    // stops before a character it would split.
    void nameLength_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("typed to ten") << "" << 0 << "type" << "一二三四五六七八九十" << "一二三四五六七八九";
        QTest::newRow("pasted ten") << "" << 0 << "paste" << "abcdefghij" << "abcdefghi";
        // Eight units leave room for one, so X goes in at the caret and YZ is dropped. Cutting the
        // tail instead would give abXYZcdef and destroy text the merchant already had.
        QTest::newRow("pasted in the middle") << "abcdefgh" << 2 << "paste" << "XYZ" << "abXcdefgh";
        // One unit is free and the emoji needs two. The x after it would fit, but insertion stops
        // at the first character that does not, so nothing is added.
        QTest::newRow("emoji not split") << "abcdefgh" << 8 << "paste" << kUcsEmoji + "x" << "abcdefgh";
        // Two free units are just enough for the emoji, and the x after it is dropped.
        QTest::newRow("emoji fits") << "abcdefg" << 7 << "paste" << kUcsEmoji + "x" << "abcdefg" + kUcsEmoji;
        QTest::newRow("committed composition") << "一二三四五六七八" << 8 << "commit" << "中文" << "一二三四五六七八中";
    }
    void nameLength()
    {
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, how);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        ECEditGateTextField *name = m_name->nameTF();
        name->setText(before);
        QN_TAP(name);
        // The tap can move the caret to the point that was clicked, so the wanted position is set
        // after it.
        name->setCursorPosition(caret);
        if (how == QLatin1String("type")) {
            QN_TYPE(name, input, false);
        } else if (how == QLatin1String("paste")) {
            QApplication::clipboard()->setText(input);
            QN_KEY(name, Qt::Key_V, Qt::ControlModifier);
        } else {
            // Imitates an input method with eight letters still being composed. They are shown in
            // the field but are not part of text(), and would exceed nine units if they were
            // counted with the eight already there.
            QInputMethodEvent composing(QStringLiteral("zhongwen"), {});
            QCoreApplication::sendEvent(name, &composing);
            QCOMPARE(name->text(), before); // nothing cut while composing
            // An empty composition string together with a commit string ends the composing and
            // inserts the chosen characters as one insertion.
            QInputMethodEvent commit(QString(), {});
            commit.setCommitString(input);
            QCoreApplication::sendEvent(name, &commit);
        }
        // Retries while events are processed, so the test also holds if the field trims the text
        // shortly after the insertion instead of during it.
        QTRY_COMPARE(name->text(), expected);
    }

    // What the page reads at "完成".
    void valuesRead()
    {
        // Pins down what untouched fields read as. The day counts give -1 and not 0, because 0
        // days until effect is a valid entry; the end of this test checks that a typed 0 reads as
        // 0.
        QCOMPARE(m_name->name(), QString());
        QVERIFY(!m_name->cashTicketCondition());
        QVERIFY(!m_name->cashTicketAmt());
        QCOMPARE(m_stock->stock(), 0);
        QCOMPARE(m_stock->userTakeLimit(), 0);
        QCOMPARE(m_time->startDayCount(), -1);
        QCOMPARE(m_time->expDayCount(), -1);
        // Blanks alone count as no name, and blanks around a name are trimmed on reading.
        m_name->nameTF()->setText(QStringLiteral("   "));
        QCOMPARE(m_name->name(), QString());
        m_name->nameTF()->setText(QStringLiteral(" 满减券 "));
        QCOMPARE(m_name->name(), QStringLiteral("满减券"));
        // The rule lets a trailing point stay in the field, so reading must cope with 12. and give
        // 12.
        QN_TYPE(m_name->fullTF(), QStringLiteral("12."));
        QCOMPARE(m_name->cashTicketCondition()->toString(), QStringLiteral("12"));
        QN_TYPE(m_name->reduceTF(), QStringLiteral("0.05"));
        QCOMPARE(m_name->cashTicketAmt()->toString(), QStringLiteral("0.05"));
        m_time->setExpireDateType(2);
        QN_TYPE(m_time->timeLeftDayTF(), QStringLiteral("0"));
        QCOMPARE(m_time->startDayCount(), 0);
    }

    // A coupon record as the form shows it.
    void dataFillShowsTheRecord()
    {
        ECCouponsManagePageListModel record;
        record.name = QStringLiteral("新客券");
        // Amounts arrive as text with fixed decimals and are shown without trailing zeros: 50.00
        // becomes 50 and 99.50 becomes 99.5.
        record.cashTicketCondition = QStringLiteral("50.00");
        record.cashTicketAmt = QStringLiteral("99.50");
        record.stock = 120;
        record.userTakeLimit = 2;
        record.expireDateType = 1;
        // Built in local time, as the labels are expected to show it, so the test gives the same
        // dates in any time zone.
        record.startDate = QDateTime(QDate(2026, 3, 1), QTime(0, 0)).toMSecsSinceEpoch();
        record.expireDate = QDateTime(QDate(2026, 4, 30), QTime(23, 59, 59)).toMSecsSinceEpoch();
        m_name->dataFill(record);
        m_stock->dataFill(record);
        m_time->dataFill(record);
        QCOMPARE(m_name->nameTF()->text(), QStringLiteral("新客券"));
        QCOMPARE(m_name->fullTF()->text(), QStringLiteral("50"));
        QCOMPARE(m_name->reduceTF()->text(), QStringLiteral("99.5"));
        QCOMPARE(m_stock->inventoryTF()->text(), QStringLiteral("120"));
        QCOMPARE(m_stock->limitGetTF()->text(), QStringLiteral("2"));
        QCOMPARE(m_time->timeLeftDateLabel()->text(), QStringLiteral("2026年03月01日"));
        QCOMPARE(m_time->timeRightDateLabel()->text(), QStringLiteral("2026年04月30日"));
        QVERIFY(m_time->timeLeftDateLabel()->isVisible());
        QVERIFY(!m_time->timeLeftDayTF()->isVisible());
        // The record's day counts have not been set yet, and the hidden field still gets a text,
        // 0.
        QCOMPARE(m_time->timeLeftDayTF()->text(), QStringLiteral("0"));
        QCOMPARE(m_time->timeTitleLabel()->text(), QStringLiteral("固定起止期限"));
        // Seconds are read as seconds, a style 2 record shows its day counts.
        record.startDate = QDateTime(QDate(2026, 5, 2), QTime(8, 0)).toSecsSinceEpoch();
        record.expireDateType = 2;
        record.startDayCount = 3;
        record.expDayCount = 30;
        // Fills the same section a second time, so this also checks that switching from style 1 to
        // style 2 swaps the visible widgets and the texts.
        m_time->dataFill(record);
        // The start date is now about 1.78 billion, not 1.78 trillion. Taken as milliseconds it
        // would fall in January 1970, so the section has to tell the two units apart. The label is
        // updated although it is hidden under style 2.
        QCOMPARE(m_time->timeLeftDateLabel()->text(), QStringLiteral("2026年05月02日"));
        QVERIFY(m_time->timeLeftDayTF()->isVisible());
        QVERIFY(!m_time->timeLeftDateLabel()->isVisible());
        QCOMPARE(m_time->timeLeftDayTF()->text(), QStringLiteral("3"));
        QCOMPARE(m_time->timeRightDayTF()->text(), QStringLiteral("30"));
        QCOMPARE(m_time->timeTitleLabel()->text(), QStringLiteral("领取后"));
        QCOMPARE(m_time->timeLeftTipsLabel()->text(), QStringLiteral("领取后生效"));
        QCOMPARE(m_time->timeRightTipsLabel()->text(), QStringLiteral("领取后有效"));
    }

    // A new section shows today's bounds; they are the view model's day boundaries.
    void todaysBounds()
    {
        // Today comes from QNClock rather than straight from the system clock, so that the
        // expected dates follow the application's own idea of now.
        const QDate today = QDateTime::fromMSecsSinceEpoch(QNClock::nowMs()).date();
        QCOMPARE(qint64(ECUpdateCouponsViewModel::currentStartTimeStamp()),
                 QDateTime(today, QTime(0, 0)).toMSecsSinceEpoch());
        // The closing bound is the last whole second of the day, 23:59:59.000, not the next
        // midnight, which would already show tomorrow's date.
        QCOMPARE(qint64(ECUpdateCouponsViewModel::currentExpireTimeStamp()),
                 QDateTime(today, QTime(23, 59, 59)).toMSecsSinceEpoch());
        QCOMPARE(m_time->timeLeftDateLabel()->text(), today.toString(QStringLiteral("yyyy年MM月dd日")));
        QCOMPARE(m_time->timeRightDateLabel()->text(), today.toString(QStringLiteral("yyyy年MM月dd日")));
    }

    // The taps each style and mode leave: (left date, right date, style arrow).
    void timeTaps_data()
    {
        QTest::addColumn<qint64>("style");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("arrow");
        QTest::addColumn<bool>("days");
        // For a fixed-date coupon, edit mode leaves just the end date open. An after-receipt
        // coupon has no date to tap: a new one opens the arrow and both day fields, an edited one
        // nothing.
        QTest::newRow("fixed, new") << qint64(1) << false << true << true << true << false;
        QTest::newRow("fixed, edit") << qint64(1) << true << false << true << false << false;
        QTest::newRow("after receipt, new") << qint64(2) << false << false << false << true << true;
        QTest::newRow("after receipt, edit") << qint64(2) << true << false << false << false << false;
    }
    void timeTaps()
    {
        QFETCH(qint64, style);
        QFETCH(bool, edit);
        QFETCH(bool, left);
        QFETCH(bool, right);
        QFETCH(bool, arrow);
        QFETCH(bool, days);
        int leftTaps = 0, rightTaps = 0, arrowTaps = 0;
        // The callbacks hold references to the local counters, so they are valid only while this
        // function runs.
        m_time->onClickSelectTimeLeftBlock = [&] { ++leftTaps; };
        m_time->onClickSelectTimeRightBlock = [&] { ++rightTaps; };
        m_time->onClickTimeSectionArrowBtnBlock = [&] { ++arrowTaps; };
        m_time->setEditCoupons(edit);
        m_time->setExpireDateType(style);
        // Taps only what a user could reach. A count of 0 therefore covers both a blocked button
        // and one that ignores the tap.
        const auto tapIfReachable = [](QWidget *w) {
            if (QNUserInput::whyUnreachable(w).isEmpty())
                QNUserInput::tap(w);
        };
        tapIfReachable(m_time->timeLeftBtn());
        tapIfReachable(m_time->timeRightBtn());
        tapIfReachable(m_time->timeSectionArrowBtn());
        QCOMPARE(leftTaps, left ? 1 : 0);
        QCOMPARE(rightTaps, right ? 1 : 0);
        QCOMPARE(arrowTaps, arrow ? 1 : 0);
        QCOMPARE(QNUserInput::whyUnreachable(m_time->timeLeftDayTF()).isEmpty(), days);
        QCOMPARE(QNUserInput::whyUnreachable(m_time->timeRightDayTF()).isEmpty(), days);
        const QColor locked(0x66, 0x66, 0x66);
        QCOMPARE(ucsTextColour(m_time->timeTitleLabel()), edit ? locked : QColor(0xD8, 0xD8, 0xD8));
        // The end date keeps its normal colour in all four rows, even where the title is greyed.
        QCOMPARE(ucsTextColour(m_time->timeRightDateLabel()), QColor(0xE6, 0xE6, 0xE6));
        // The tip beside the end date has three looks: white when editing a fixed-date coupon,
        // where that date is still open, the locked grey when editing the other style, and a
        // lighter grey on a new coupon.
        QCOMPARE(ucsTextColour(m_time->timeRightTipsLabel()),
                 edit ? (style == 1 ? QColor(0xFF, 0xFF, 0xFF) : locked) : QColor(0x99, 0x99, 0x99));
        // The icon name is put together from style and mode: style 1 in edit mode gives
        // ec_coupons_uc_time_fixed_gray, style 2 on a new coupon gives ec_coupons_uc_time.
        QCOMPARE(m_time->timeImageView()->property("imageName").toString(),
                 QString(style == 1 ? "ec_coupons_uc_time_fixed" : "ec_coupons_uc_time") + (edit ? "_gray" : ""));
    }

    // Edit mode greys and locks the name and stock sections; back to normal unlocks them.
    void editLook_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::newRow("edit") << true;
        QTest::newRow("new") << false;
    }
    void editLook()
    {
        QFETCH(bool, edit);
        // Edit mode is switched on first in both rows. The row for a new coupon thus tests the way
        // back from locked to normal, not merely the look a fresh section starts with.
        m_name->setEditCoupons(true);
        m_stock->setEditCoupons(true);
        m_name->setEditCoupons(edit);
        m_stock->setEditCoupons(edit);
        const QColor locked(0x66, 0x66, 0x66);
        for (QLineEdit *f : {static_cast<QLineEdit *>(m_name->nameTF()), static_cast<QLineEdit *>(m_name->fullTF()),
                             static_cast<QLineEdit *>(m_name->reduceTF()), static_cast<QLineEdit *>(m_stock->inventoryTF()),
                             static_cast<QLineEdit *>(m_stock->limitGetTF())})
            QCOMPARE(QNUserInput::whyUnreachable(f).isEmpty(), !edit);
        // The normal colours differ, E6E6E6 for the name and FFFFFF for the numbers, so leaving
        // edit mode has to restore each field's own colour and not one shared value.
        QCOMPARE(ucsTextColour(m_name->nameTF()), edit ? locked : QColor(0xE6, 0xE6, 0xE6));
        QCOMPARE(ucsTextColour(m_name->fullTF()), edit ? locked : QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(ucsTextColour(m_stock->limitGetTF()), edit ? locked : QColor(0xFF, 0xFF, 0xFF));
        for (QLabel *label : std::as_const(m_name->labelArray))
            QCOMPARE(ucsTextColour(label), edit ? locked : QColor(0xE6, 0xE6, 0xE6));
        QCOMPARE(m_stock->inventoryImageView()->property("imageName").toString(),
                 QString(edit ? "ec_coupons_uc_inventory_white" : "ec_coupons_uc_inventory"));
        // The description buttons stay open in both modes.
        int taps = 0;
        // Both callbacks raise the same counter, so the two taps below must add up to 2. They come
        // after the mode switches above, in both rows.
        m_desc->onClickUseInfoBtnBlock = [&] { ++taps; };
        m_desc->onClickDescBtnBlock = [&] { ++taps; };
        QN_TAP(m_desc->useInfoBtn());
        QN_TAP(m_desc->descBtn());
        QCOMPARE(taps, 2);
    }
};

// The class has Q_OBJECT and is defined in a .cpp, so the moc output is included below; without it
// the meta-object Qt Test uses to find the slots would be missing at link time.
QN_TEST_MAIN(tst_ECUpdateCouponsSections)
#include "tst_ECUpdateCouponsSections.moc"
