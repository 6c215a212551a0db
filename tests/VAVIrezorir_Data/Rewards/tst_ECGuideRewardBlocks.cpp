// The reward pages' blocks on their own: a record row's height, amount, sign and colour by kind
// and status, a refill that starts empty, the receiving account's text by kind, the settle-type
// options, the bank-card field (typed, pasted, at the caret, at most 20 digits, handed back
// without spaces), the amount block's limit, and the account card's withdrawal button by state.

#include "QNTestMain.h"
#include "ECComInputTableViewCell.h"
#include "ECBottomBtnView.h"
#include "ECDiscountInputView.h"
#include "ECEditGateTextField.h"
#include "ECGuidePaymentAccountView.h"
#include "ECGuidePaymentInfoView.h"
#include "ECGuideRewardCellDetailView.h"
#include "ECGuideRewardStyle.h"
#include "ECGuideRewardCommissionCell.h"
#include "ECGuideRewardInfoView.h"
#include "ECGuideRewardText.h"
#include "ECGuideRewardWaitCell.h"
#include "ECGuideSettlementAccountViewModel.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNPageHarness.h"
#include "QNRoundedBox.h"
#include "QNScreen.h"
#include "QNStyleKit.h"
#include "QNTestInput.h"
#include "QNTestLines.h"
#include "QNTestToast.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// One after-sale entry of a record. The amount is the one thing that varies, passed as text
// because its sign as sent matters to afterSaleRow.
ECGuideRewardRecordRightInfoModel grbRight(const QString &amount)
{
    ECGuideRewardRecordRightInfoModel right;
    right.rightsId = QStringLiteral("R1");
    right.rightsAmount = amount;
    right.rightsTime = QStringLiteral("1766880000000");
    right.rightsDesc = QStringLiteral("退款成功");
    return right;
}

// A record with a trade number and no settlement number, which the cell shows as income. rights is
// how many equal after-sale entries it carries; 0 leaves the list empty and the cell's detail part
// hidden.
ECGuideRewardRecordInfoModel grbIncome(const QString &amount, int rights)
{
    ECGuideRewardRecordInfoModel record;
    record.tradeId = QStringLiteral("E1");
    record.amount = amount;
    record.tradeTime = QStringLiteral("1766880000000");
    for (int i = 0; i < rights; ++i)
        record.rightsList.append(grbRight(QStringLiteral("3.5")));
    return record;
}

// A record with a settlement number and no trade number, which the cell shows as a settlement. Its
// status chooses the state text, sign and colour; a non-empty desc opens the detail part.
ECGuideRewardRecordInfoModel grbSettle(const QString &amount, qint64 status, const QString &desc = QString())
{
    ECGuideRewardRecordInfoModel record;
    record.settleNo = QStringLiteral("S1");
    record.settleAmount = amount;
    record.settleStatus = status;
    record.desc = desc;
    return record;
}

// An account with every text given by the caller, so a row can fill fields that do not belong to
// its kind and show which of them count.
ECGuideWithdrawalAccountDetailModel grbAccount(qint64 type, const QString &bank, const QString &aliAccount,
                                               const QString &aliName, const QString &realName, const QString &nick)
{
    ECGuideWithdrawalAccountDetailModel model;
    model.withDrawalType = type;
    model.bankNum = bank;
    model.aliAccount = aliAccount;
    model.aliName = aliName;
    model.weChatRealName = realName;
    model.weChatNickName = nick;
    return model;
}
} // namespace

// Blocks are tested in two ways: text, height and colour on a bare widget that is never shown, and
// geometry, typing, taps and drawing on a page pushed by show() or by the case itself. The theme
// and the stage are set up once, and init() resets the stage so that no page of the case before
// remains on it.
class tst_ECGuideRewardBlocks : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    // Puts a block on a fresh page, pushes it and waits for the window. The page becomes the
    // view's parent, so callers must not delete the view. The result is null when the window is
    // not exposed in time or the view is not visible, hence the QVERIFY after each call.
    template<class View>
    View *show(View *view, const QRect &frame)
    {
        auto *page = new QNBaseViewController;
        // setParent() hides a widget, so the show() below has to come after it.
        view->setParent(page);
        view->setGeometry(frame);
        view->show();
        m_stage.push(page);
        return QTest::qWaitForWindowExposed(page) && view->isVisible() ? view : nullptr;
    }

private slots:
    void initTestCase()
    {
        // Animations end at once for all cases; bottomBarFollowsTheKeyboard turns them on for
        // itself and off again.
        PZAnimationClock::setInstant(true);
        // Loaded before any block is made, as the expected colours are looked up in this theme by
        // name.
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init() { QVERIFY(m_stage.reset()); }

    // Each row gives a record and everything the cell should make of it: its height, number with
    // prefix, signed amount, state text and the theme name of the amount's colour.
    void recordRows_data()
    {
        QTest::addColumn<ECGuideRewardRecordInfoModel>("record");
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("colour");
        QTest::newRow("income") << grbIncome("12.3", 0) << 84.0 << "订单编号:E1" << "+￥12.30" << "" << "kMain_two";
        // The base height is 84 and each after-sale entry adds 73.5: 84 + 2 × 73.5 = 231, and with
        // three 84 + 220.5 = 304.5.
        QTest::newRow("income with two after-sales") << grbIncome("12.3", 2) << 231.0 << "订单编号:E1" << "+￥12.30" << "" << "kMain_two";
        QTest::newRow("income with three after-sales") << grbIncome("12.3", 3) << 304.5 << "订单编号:E1" << "+￥12.30" << "" << "kMain_two";
        // A sign the server wrote is kept: a deduction is no income.
        QTest::newRow("income sent negative") << grbIncome("-12.3", 0) << 84.0 << "订单编号:E1" << "-￥12.30" << "" << "kMain_two";
        // The sign is judged after rounding to two decimals: 0.004 becomes 0.00, and a zero
        // carries neither plus nor minus.
        QTest::newRow("income rounding to zero") << grbIncome("0.004", 0) << 84.0 << "订单编号:E1" << "￥0.00" << "" << "kMain_two";
        QTest::newRow("settling") << grbSettle("12.3", 1) << 84.0 << "结算单号:S1" << "+￥12.30" << "结算中" << "kMain_two";
        QTest::newRow("settled") << grbSettle("12.3", 2) << 84.0 << "结算单号:S1" << "+￥12.30" << "结算成功" << "kMain_two";
        QTest::newRow("failed") << grbSettle("12.3", 3) << 84.0 << "结算单号:S1" << "-￥12.30" << "结算失败" << "kAssist_one";
        // Status 0 is shown exactly as status 3: failed, with a minus and the assist colour.
        QTest::newRow("status 0 failed") << grbSettle("12.3", 0) << 84.0 << "结算单号:S1" << "-￥12.30" << "结算失败" << "kAssist_one";
        // A "+" the server wrote does not turn a failed settlement's "-".
        QTest::newRow("failed sent with a plus") << grbSettle("+12.3", 3) << 84.0 << "结算单号:S1" << "-￥12.30" << "结算失败" << "kAssist_one";
        // Zero drops the minus, yet the failed state keeps its colour; here the colour follows the
        // status and not the amount.
        QTest::newRow("failed zero") << grbSettle("0", 3) << 84.0 << "结算单号:S1" << "￥0.00" << "结算失败" << "kAssist_one";
        // A trade number the server wrote as "null" is none: the record is the settlement it names.
        ECGuideRewardRecordInfoModel nullTrade = grbSettle("12.3", 2);
        // Both numbers are now present as text. Taken literally the trade number would make this
        // an income, so the null-like check has to come before the kind is chosen.
        nullTrade.tradeId = QStringLiteral("null");
        QTest::newRow("null-like trade number") << nullTrade << 84.0 << "结算单号:S1" << "+￥12.30" << "结算成功" << "kMain_two";
        // Neither number: an empty card of the base height, never an unmeasured row.
        QTest::newRow("neither number") << ECGuideRewardRecordInfoModel() << 84.0 << "" << "" << "" << "kMain_two";
    }
    void recordRows()
    {
        // The fetched record is a local copy that can be changed: fill() leaves the measured
        // height in cellHeight, which is why the height is read from the record after the call and
        // not from the cell.
        QFETCH(ECGuideRewardRecordInfoModel, record);
        ECGuideRewardCommissionCell cell;
        cell.resize(375, 300);
        cell.fill(record);
        QTEST(record.cellHeight, "height");
        QTEST(cell.orderNumberLabel()->text(), "number");
        QTEST(cell.amountLabel()->text(), "amount");
        QTEST(cell.stateLabel()->text(), "state");
        QFETCH(QString, colour);
        QCOMPARE(cell.amountLabel()->palette().color(QPalette::WindowText), QNStyleKit::theme(colour.toLatin1().constData()));
        QCOMPARE(cell.rightsRows().size(), record.rightsList.size());
        // The cell itself is never shown, so isVisible() would be false for all its children.
        // isVisibleTo() asks whether the part would appear once the cell does.
        QCOMPARE(cell.detailView()->isVisibleTo(&cell), !record.rightsList.isEmpty());
    }

    // A note makes the card taller by its measured text, so the heights are compared with each
    // other and with a lower bound, not with fixed numbers that would depend on the font.
    void failureReasonAddsItsText()
    {
        ECGuideRewardCommissionCell cell;
        cell.resize(375, 300);
        ECGuideRewardRecordInfoModel shortReason = grbSettle("12.3", 3, QStringLiteral("卡号有误"));
        // Four times the sentence, long enough to wrap at a width of 375 where the short reason
        // does not.
        ECGuideRewardRecordInfoModel longReason = grbSettle("12.3", 3, QString(QStringLiteral("收款账户信息有误，请核对开户银行与卡号后重新提交")).repeated(4));
        cell.fill(shortReason);
        QCOMPARE(cell.descLabel()->text(), QStringLiteral("失败原因:卡号有误"));
        QVERIFY(cell.detailView()->isVisibleTo(&cell));
        QVERIFY(shortReason.cellHeight > 84 + 30);
        cell.fill(longReason);
        QVERIFY(longReason.cellHeight > shortReason.cellHeight);
        // A settling record with a note shows it as well.
        ECGuideRewardRecordInfoModel settling = grbSettle("12.3", 1, QStringLiteral("银行处理中"));
        cell.fill(settling);
        QVERIFY(cell.detailView()->isVisibleTo(&cell));
        // Both notes are short, so the added height is the same for a failed and a settling
        // record; the state has no part in it.
        QCOMPARE(settling.cellHeight, shortReason.cellHeight);
    }

    // A reused row shows only its new record: no after-sale rows of the one before.
    void refillStartsEmpty()
    {
        ECGuideRewardCommissionCell cell;
        cell.resize(375, 300);
        ECGuideRewardRecordInfoModel first = grbIncome("12.3", 2);
        cell.fill(first);
        QCOMPARE(cell.rightsRows().size(), 2);
        // Settled and without a note, so nothing of its own may open the detail part; whatever
        // stayed visible would come from the income filled in before.
        ECGuideRewardRecordInfoModel second = grbSettle("5", 2);
        cell.fill(second);
        QCOMPARE(cell.rightsRows().size(), 0);
        QVERIFY(!cell.detailView()->isVisibleTo(&cell));
        // A record without either number must clear the texts too, or the cell would go on showing
        // the amount and state of the settlement.
        ECGuideRewardRecordInfoModel empty;
        cell.fill(empty);
        QCOMPARE(cell.amountLabel()->text(), QString());
        QCOMPARE(cell.stateLabel()->text(), QString());
    }

    // An after-sale amount is a deduction whatever sign it was sent with: 3.5, -3.5 and +3.5 all
    // read -￥3.50. Zero is the exception, without a sign and in the main colour.
    void afterSaleRow_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("colour");
        QTest::newRow("deduction") << "3.5" << "-￥3.50" << "kAssist_one";
        QTest::newRow("sent with its minus") << "-3.5" << "-￥3.50" << "kAssist_one";
        QTest::newRow("sent with a plus") << "+3.5" << "-￥3.50" << "kAssist_one";
        QTest::newRow("nothing deducted") << "0" << "￥0.00" << "kMain_two";
    }
    void afterSaleRow()
    {
        QFETCH(QString, amount);
        // This first row stays off screen and serves the text and colour checks; the second one
        // below is put on a page, where its layout can be measured.
        ECGuideRewardCellDetailView row;
        row.setInfoModel(grbRight(amount), QStringLiteral("￥"));
        QTEST(row.amountLabel()->text(), "shown");
        QFETCH(QString, colour);
        QCOMPARE(row.amountLabel()->palette().color(QPalette::WindowText), QNStyleKit::theme(colour.toLatin1().constData()));
        QCOMPARE(row.orderNumberLabel()->text(), QStringLiteral("售后单号:R1"));
        // Placed as the card's labels, 15 and 40 below the row's top, over the row's own grey
        // ground; its separator half a point of the assist grey, 15 in from either side.
        ECGuideRewardCellDetailView *shown = show(new ECGuideRewardCellDetailView, QRect(10, 69, 355, 73));
        QVERIFY(shown);
        shown->setInfoModel(grbRight(amount), QStringLiteral("￥"));
        // The width is what remains of 355 after 15 on either side and 110 kept free on the right:
        // 215.
        QCOMPARE(shown->orderNumberLabel()->geometry(), QRect(15, 15, 355 - 30 - 110, 20));
        QCOMPARE(shown->amountLabel()->y(), 15);
        QCOMPARE(shown->dateLabel()->geometry().topLeft(), QPoint(15, 40));
        QCOMPARE(shown->stateLabel()->y(), 40);
        QCOMPARE(shown->palette().color(QPalette::Window), QColor(QStringLiteral("#F7F7FA")));
        QVERIFY(shown->autoFillBackground());
        // Null when the separator is a plain widget and not the half-point line, so the QVERIFY
        // below has to come before its thickness and colour are read.
        auto *line = dynamic_cast<ECGuideRewardStyle::HalfLine *>(shown->line());
        QVERIFY(line);
        QCOMPARE(line->thickness(), 0.5);
        QCOMPARE(line->colour(), QNStyleKit::theme("kAssist_seven"));
        QCOMPARE(line->geometry().left(), 15);
        QCOMPARE(line->width(), 355 - 30);
    }

    // The card's divider and the bound-wallet row's separator are half a point: one device
    // pixel at ratio 2, the card's at 126 below its top, the row's along its bottom.
    void halfPointLines()
    {
        auto *card = show(new ECGuideRewardInfoView, QRect(10, 55, 355, 220));
        QVERIFY(card);
        // Measured on the drawn picture because a widget's geometry is in whole points and cannot
        // tell a half-point line from a full one.
        const QImage drawnCard = QNTestLines::drawn(card);
        const QColor cardLine(0xEC, 0xEB, 0xF1);
        QCOMPARE(QNTestLines::thickness(drawnCard, cardLine), 1);
        // The line covers 126 to 126.5, and 126.2 lies inside it: at ratio 2 that is device row
        // 252. The x of 177 is about the middle of the card.
        QCOMPARE(QNTestLines::at(drawnCard, QPointF(177, 126.2)), cardLine);
        ECGuideRewardWaitCell row;
        row.resize(375, 80);
        const QImage drawnRow = QNTestLines::drawn(&row);
        const QColor rowLine(0xE1, 0xE0, 0xE6);
        QCOMPARE(QNTestLines::thickness(drawnRow, rowLine), 1);
        // The row is 80 high and its line takes the last half point, 79.5 to 80, so 79.7 falls on
        // device row 159, the last of 160.
        QCOMPARE(QNTestLines::at(drawnRow, QPointF(187, 79.7)), rowLine);
    }

    void recordTimes_data()
    {
        QTest::addColumn<QString>("milliseconds");
        QTest::addColumn<QString>("shown");
        // Built from local time and shown in local time, so the expected text holds whatever zone
        // the machine is in.
        const QDateTime at = QDateTime::fromString(QStringLiteral("2026-12-20 08:05:00"), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QTest::newRow("whole minute") << QString::number(at.toMSecsSinceEpoch()) << "2026.12.20 08:05";
        // 59,999 ms later it is 08:05:59.999. The minute is cut and not rounded, so the text does
        // not move on to 08:06.
        QTest::newRow("within the minute") << QString::number(at.toMSecsSinceEpoch() + 59999) << "2026.12.20 08:05";
        // No time is shown as none, never as 1970.
        QTest::newRow("missing") << "" << "";
        QTest::newRow("not a number") << "abc" << "";
    }
    void recordTimes()
    {
        QFETCH(QString, milliseconds);
        QTEST(ECGuideRewardText::time(milliseconds), "shown");
    }

    // Two questions are kept apart here: whether the account counts as filled at all, and what its
    // kind shows in brackets. Only an account with nothing filled gets the request to fill it in,
    // and then without an icon.
    void receivingAccountText_data()
    {
        QTest::addColumn<ECGuideWithdrawalAccountDetailModel>("account");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("icon");
        QTest::newRow("card of four") << grbAccount(1, "1234", "", "", "", "") << "银行卡(1234)" << "ECGuidePay_Bank_Icon";
        // The last four digits are shown: 12345 gives 2345, while a number of four is shown whole.
        QTest::newRow("card of five") << grbAccount(1, "12345", "", "", "", "") << "银行卡(2345)" << "ECGuidePay_Bank_Icon";
        // The Alipay account makes this count as filled although the kind is a bank card, so the
        // kind's bare name appears without brackets.
        QTest::newRow("card kind without a number") << grbAccount(1, "", "a@b.c", "", "", "") << "银行卡" << "ECGuidePay_Bank_Icon";
        QTest::newRow("Alipay without a name") << grbAccount(2, "", "a@b.c", "", "", "") << "支付宝" << "ECGuidePay_AliPay_Icon";
        QTest::newRow("Alipay") << grbAccount(2, "", "a@b.c", "林", "", "") << "支付宝(林)" << "ECGuidePay_AliPay_Icon";
        QTest::newRow("wallet without a nickname") << grbAccount(3, "", "", "", "林", "") << "微信零钱" << "ECGuidePay_Wechat_Icon";
        QTest::newRow("wallet") << grbAccount(3, "", "", "", "林", "小林") << "微信零钱(小林)" << "ECGuidePay_Wechat_Icon";
        // A kind outside 1 to 3 has no text but still takes the bank icon.
        QTest::newRow("unknown kind") << grbAccount(7, "1234", "", "", "", "") << "" << "ECGuidePay_Bank_Icon";
        // A wallet nickname alone does not make an account filled; the real name does, as the row
        // for a wallet without a nickname shows.
        QTest::newRow("nothing filled") << grbAccount(1, "", "", "", "", "小林") << "请填写收款账户" << "";
        // Null-like texts from the server count as empty.
        QTest::newRow("null-like fields") << grbAccount(1, "null", "(null)", "", "<null>", "小林") << "请填写收款账户" << "";
        QTest::newRow("card kind with a null-like number") << grbAccount(1, "null", "a@b.c", "", "", "") << "银行卡" << "ECGuidePay_Bank_Icon";
        QTest::newRow("Alipay with a null-like name") << grbAccount(2, "", "a@b.c", "<null>", "", "") << "支付宝" << "ECGuidePay_AliPay_Icon";
        QTest::newRow("wallet with a null-like nickname") << grbAccount(3, "", "", "", "林", "(null)") << "微信零钱" << "ECGuidePay_Wechat_Icon";
    }
    void receivingAccountText()
    {
        QFETCH(ECGuideWithdrawalAccountDetailModel, account);
        // A static function of the model alone, so no widget or page is needed to check the
        // wording.
        const ECGuidePaymentAccountView::Shown shown = ECGuidePaymentAccountView::shownFor(account);
        QTEST(shown.text, "text");
        QTEST(shown.icon, "icon");
    }

    // A way of payment is offered when its flag is 1. The order is fixed, wallet, Alipay, bank
    // card, and does not follow the order of the columns.
    void settleKindOptions_data()
    {
        QTest::addColumn<qint64>("bank");
        QTest::addColumn<qint64>("alipay");
        QTest::addColumn<qint64>("wechat");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("all, wallet first") << qint64(1) << qint64(1) << qint64(1) << QStringList{"微信零钱", "支付宝", "银行卡"};
        QTest::newRow("bank only") << qint64(1) << qint64(0) << qint64(0) << QStringList{"银行卡"};
        // The 2 shows that a flag is compared with 1 and not merely tested for being non-zero.
        QTest::newRow("none") << qint64(0) << qint64(2) << qint64(0) << QStringList{};
    }
    void settleKindOptions()
    {
        QFETCH(qint64, bank);
        QFETCH(qint64, alipay);
        QFETCH(qint64, wechat);
        ECGuideSettlementAccountViewModel model;
        // accountModel() hands out the view model's own data, so the flags set here are the ones
        // payPopData() reads.
        model.accountModel().bankCardSettle = bank;
        model.accountModel().alipaySettle = alipay;
        model.accountModel().weChatSettle = wechat;
        QStringList titles;
        for (const ECGuidePayMethodPopModel &option : model.payPopData())
            titles.append(option.title);
        QTEST(titles, "titles");
    }

    // The card field as a user types and pastes into it.
    void cardNumberTypedAndPasted()
    {
        auto *cell = show(new ECComInputTableViewCell, QRect(0, 100, 375, 50));
        QVERIFY(cell);
        // With style 2 the field groups its text in fours, as the checks below expect.
        cell->setCellShowStyle(2);
        cell->setTitleStr(QStringLiteral("银行卡号"));
        cell->setContentStr(QString());
        QString handed;
        cell->inputBlock = [&handed](const QString &text) { handed = text; };
        QLineEdit *field = cell->valueTF();
        // QN_TYPE replaces what the field holds; with false as its last argument it continues
        // after the existing text, as the next steps need.
        QN_TYPE(field, QStringLiteral("62220202"));
        QCOMPARE(field->text(), QStringLiteral("6222 0202"));
        // Characters are not filtered: the keyboard decides what can be typed.
        QN_TYPE(field, QStringLiteral("ab"), false);
        QCOMPARE(field->text(), QStringLiteral("6222 0202 ab"));
        // The first backspace leaves one letter behind the gap. The second removes that letter,
        // and the gap goes with it, since no group may end in a trailing space.
        QN_KEY(field, Qt::Key_Backspace);
        QN_KEY(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), QStringLiteral("6222 0202"));
        // A paste of a number with spaces and a dash at the caret after the fourth digit: its
        // spaces regrouped, the dash kept.
        QApplication::clipboard()->setText(QStringLiteral("11-2 33"));
        field->setCursorPosition(4);
        QN_KEY(field, Qt::Key_V, Qt::ControlModifier);
        // Without spaces the text is 6222, then 11-233 from the clipboard, then 0202. Regrouped in
        // fours that gives 6222 11-2 3302 02, with the dash counted as a character like any other.
        QCOMPARE(field->text(), QStringLiteral("6222 11-2 3302 02"));
        // At most 20 characters: the rest of a long paste is cut, what was there stays.
        QApplication::clipboard()->setText(QStringLiteral("99999999999"));
        field->setCursorPosition(int(field->text().size()));
        QN_KEY(field, Qt::Key_V, Qt::ControlModifier);
        // The field held 14 characters besides its spaces, so 6 of the 11 pasted nines fit before
        // the limit of 20.
        QCOMPARE(field->text(), QStringLiteral("6222 11-2 3302 0299 9999"));
        QN_TYPE(field, QStringLiteral("1"), false);
        // 20 characters in five groups have four spaces between them, 24 in all. The digit typed
        // above would have been the 21st and is refused.
        QCOMPARE(field->text().size(), 24);
        // Return ends the editing and makes the cell call inputBlock; the text is read from handed
        // afterwards.
        QN_KEY(field, Qt::Key_Return);
        // Handed on as shown, with its spaces.
        QCOMPARE(handed, QStringLiteral("6222 11-2 3302 0299 9999"));
    }

    // previous is the text before the edit and proposed the text after it, still with the old
    // spacing. caret is a position in proposed, newCaret one in the regrouped text, and both count
    // spaces.
    void cardEdits_data()
    {
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("newCaret");
        // The fifth digit opens a new group, so the caret moves past the added space, from 5 to 6.
        QTest::newRow("typed at the end") << "1234" << "12345" << 5 << "1234 5" << 6;
        // After 12934 5 is regrouped as 1293 45, the caret still stands behind the typed 9, at 3,
        // before the digit that follows it.
        QTest::newRow("typed in the middle") << "1234 5" << "12934 5" << 3 << "1293 45" << 3;
        // Deleting the 5 leaves a space at the end, which is dropped; the caret steps back with it
        // from 5 to 4.
        QTest::newRow("deleted") << "1234 5" << "1234 " << 5 << "1234" << 4;
        QTest::newRow("full: the typed digit cut") << "1111 2222 3333 4444 5555" << "1111 2222 3333 4444 55559" << 25 << "1111 2222 3333 4444 5555" << 24;
        // Caret 24 has 20 digits and four spaces before it. The typed 9 is cut, which leaves 19
        // digits before the caret: 19 + 4 = 23.
        QTest::newRow("full: typed inside, cut") << "1111 2222 3333 4444 5555" << "1111 2222 3333 4444 55595" << 24 << "1111 2222 3333 4444 5555" << 23;
        QTest::newRow("letters kept") << "12ab" << "12abc" << 5 << "12ab c" << 6;
        QTest::newRow("a content of 19: four groups and one of three")
            << "" << "1234567890123456789" << 19 << "1234 5678 9012 3456 789" << 23;
        // The surplus is taken from just before the caret, not from the end: the 9 typed in front
        // goes, the old number stays whole and the caret returns to 0.
        QTest::newRow("full: cut at the caret") << "1111 2222 3333 4444 5555" << "91111 2222 3333 4444 5555" << 1 << "1111 2222 3333 4444 5555" << 0;
    }
    void cardEdits()
    {
        QFETCH(QString, previous);
        QFETCH(QString, proposed);
        QFETCH(int, caret);
        const ECComInputTableViewCell::CardEdit edit = ECComInputTableViewCell::cardEdit(previous, proposed, caret);
        QTEST(edit.text, "text");
        QTEST(edit.caret, "newCaret");
    }

    // The amount block: what is available bounds what can be typed, all of it is one tap, and
    // a new model that lowers the maximum asks the page to judge the typed amount again.
    void amountOverTheBalanceRefused()
    {
        auto *view = show(new ECGuidePaymentInfoView, QRect(0, 60, 375, 215));
        QVERIFY(view);
        QStringList reported;
        // Collects each amount the block reports, so that the checks can tell a new report from a
        // text that merely stayed the same.
        view->editAmountBlock = [&reported](const QString &amount) { reported.append(amount); };
        ECGuideWithdrawalAccountDetailModel account;
        account.withDrawalTotalAmount = QStringLiteral("100.5");
        view->setInfoModel(account);
        // The available amount is shown as the server wrote it, without being padded to two
        // decimals.
        QCOMPARE(view->totalAmountContent()->text(), QStringLiteral("￥100.5"));
        // The divider above the available amount: #ECEBF1, half a point, W − 60 wide, centred.
        QCOMPARE(view->line()->thickness(), 0.5);
        QCOMPARE(view->line()->colour(), QColor(0xEC, 0xEB, 0xF1));
        QCOMPARE(view->line()->width(), 375 - 60);
        QCOMPARE(view->line()->geometry().center().x(), view->line()->parentWidget()->rect().center().x());
        QLineEdit *field = view->consumeInputView()->textField();
        QN_TYPE(field, QStringLiteral("100.5"));
        QCOMPARE(field->text(), QStringLiteral("100.5"));
        // Appending 1 would make 100.51, which is over 100.5, so the key has no effect and the
        // text stays.
        QN_TYPE(field, QStringLiteral("1"), false);
        QCOMPARE(field->text(), QStringLiteral("100.5"));
        // Typed from the start this time: every step up to 100.5 is allowed and the last digit is
        // refused, so the outcome is the same.
        QN_TYPE(field, QStringLiteral("100.51"));
        QCOMPARE(field->text(), QStringLiteral("100.5"));
        QCOMPARE(reported.last(), QStringLiteral("100.5"));
        // Emptied so that the comparison below sees just what the new model causes.
        reported.clear();
        account.withDrawalTotalAmount = QStringLiteral("50");
        view->setInfoModel(account);
        // Lowering the maximum to 50 does not touch the text, although it is now over the limit.
        // The block reports the amount once more instead and leaves the judgement to whoever set
        // editAmountBlock.
        QCOMPARE(field->text(), QStringLiteral("100.5"));
        QCOMPARE(reported, QStringList{QStringLiteral("100.5")});
        // All of it with one tap; nothing available: the toast and no change.
        QN_TAP(view->extractButton());
        QCOMPARE(field->text(), QStringLiteral("50"));
        account.withDrawalTotalAmount = QStringLiteral("0");
        view->setInfoModel(account);
        QN_TAP(view->extractButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("当前可提现金额为 0")));
        // The refused tap must leave the field alone; the 50 is what the earlier tap put there,
        // not a value to be replaced by 0.
        QCOMPARE(field->text(), QStringLiteral("50"));
    }

    // The withdrawal button follows each answer's state; an unknown state leaves it as it was.
    void withdrawalButtonStates_data()
    {
        // states are given to one card in turn, and the other columns describe the button after
        // the last of them. Longer lists show that a state undoes what the one before it set.
        QTest::addColumn<QList<qint64>>("states");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("title");
        QTest::addColumn<double>("opacity");
        QTest::newRow("greyed") << QList<qint64>{0} << true << false << "提现" << 0.4;
        QTest::newRow("withdraw") << QList<qint64>{1} << true << true << "提现" << 1.0;
        QTest::newRow("pending list") << QList<qint64>{2} << true << true << "查看" << 1.0;
        // Hidden affects visibility alone: the button keeps its enabled state, the withdrawal
        // title and full opacity.
        QTest::newRow("hidden") << QList<qint64>{3} << false << true << "提现" << 1.0;
        QTest::newRow("pending, then withdraw") << QList<qint64>{2, 1} << true << true << "提现" << 1.0;
        QTest::newRow("greyed, then withdraw") << QList<qint64>{0, 1} << true << true << "提现" << 1.0;
        // State 0 has to show the button again as well as grey it, otherwise it would stay hidden
        // after 3.
        QTest::newRow("hidden, then greyed") << QList<qint64>{3, 0} << true << false << "提现" << 0.4;
        // 5 is no known state, so the title of the pending list stays; the row below shows the
        // same for a greyed button.
        QTest::newRow("unknown after pending") << QList<qint64>{2, 5} << true << true << "查看" << 1.0;
        QTest::newRow("unknown after greyed") << QList<qint64>{0, 5} << true << false << "提现" << 0.4;
    }
    void withdrawalButtonStates()
    {
        QFETCH(QList<qint64>, states);
        auto *card = show(new ECGuideRewardInfoView, QRect(10, 55, 355, 220));
        QVERIFY(card);
        int taps = 0;
        card->guideRewardActionBlock = [&taps] { ++taps; };
        ECGuideCommissionAccountDetailInfoModel model;
        model.unsettledCommissionAmount = QStringLiteral("356.8");
        // The same card gets each model, as it would on repeated answers; a new card for each
        // state would not show what is left over.
        for (qint64 state : states) {
            model.showWithdrawal = state;
            card->setDetailInfoModel(model);
        }
        QPushButton *button = card->actionButton();
        QTEST(button->isVisible(), "visible");
        QTEST(button->isEnabled(), "enabled");
        QTEST(button->text(), "title");
        // The cast is unchecked, so the button must carry its opacity effect in every state, at
        // full opacity too. Removing the effect when it is not needed would make this line read
        // through a null pointer.
        QTEST(static_cast<QGraphicsOpacityEffect *>(button->graphicsEffect())->opacity(), "opacity");
        QCOMPARE(card->amountLabel()->text(), QStringLiteral("￥356.8"));
        // A hidden or greyed button is not tapped; for the others one tap must reach
        // guideRewardActionBlock exactly once.
        if (button->isVisible() && button->isEnabled()) {
            QN_TAP(button);
            QCOMPARE(taps, 1);
        }
    }

    // The bar's colour styles, drawn: the button's fill and its title's colour sampled from its
    // picture; only style 0 fades while disabled, and no disabled button takes a tap.
    void bottomBarStyles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("title");
        QTest::addColumn<double>("disabledOpacity");
        // Invalid: no border.
        QTest::addColumn<QColor>("border");
        // Data functions run after initTestCase(), so the theme is already loaded when these
        // colours are looked up.
        const QColor main = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one"));
        const QColor four = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four"));
        QTest::newRow("0") << 0 << main << QColor(Qt::white) << 0.4 << QColor();
        QTest::newRow("1") << 1 << QColor(Qt::white) << QColor(Qt::black) << 1.0 << four; // clear over the white bar
        QTest::newRow("2") << 2 << QColor(0xBD, 0xDB, 0xFF) << QColor(Qt::white) << 1.0 << QColor();
        QTest::newRow("3") << 3 << QColor(Qt::white) << main << 1.0 << QColor();
        // Style 4 takes its colours from the caller. These three are the ones the test sets on the
        // bar, chosen to differ from each other so that a mix-up would show.
        QTest::newRow("4") << 4 << QColor(0x12, 0x34, 0x56) << QColor(0xFF, 0xEE, 0x00) << 1.0 << QColor(0x00, 0xFF, 0x00);
        // An unknown style draws like style 0 but does not fade when disabled: its opacity stays
        // at 1.0 and not 0.4.
        QTest::newRow("other") << 9 << main << QColor(Qt::white) << 1.0 << QColor();
    }
    void bottomBarStyles()
    {
        QFETCH(int, style);
        QFETCH(QColor, fill);
        QFETCH(QColor, title);
        QFETCH(double, disabledOpacity);
        QFETCH(QColor, border);
        auto *page = new QNBaseViewController;
        page->resize(375, 667);
        // An empty frame will do, since addSuperView() gives the bar its place. The title is made
        // of solid blocks so that the pixels sampled below have the full title colour, which thin
        // strokes might blend with the fill.
        ECBottomBtnView *bar = ECBottomBtnView::buttonsViewWithFrame(QRect(), QStringLiteral("■■■■■■■■"), 0, style);
        if (style == 4) {
            bar->setTitleColor(QColor(0xFF, 0xEE, 0x00));
            bar->setBoderColor(QColor(0x00, 0xFF, 0x00));
            bar->setButtonBackgroundColor(QColor(0x12, 0x34, 0x56));
        }
        bar->addSuperView(page);
        m_stage.push(page);
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QN_SETTLE(page);
        int taps = 0;
        bar->actionBlock = [&taps] { ++taps; };
        QPushButton *button = bar->button();
        // The button fills the width of 375 less 15 on each side, so 345, and starts 10 below the
        // bar's top.
        QCOMPARE(button->geometry(), QRect(15, 10, 345, 40));
        // Style 4 colours the button, never the bar.
        const QImage barShot = bar->grab().toImage();
        // x = 5 lies left of the button, which begins at 15, so this pixel belongs to the bar
        // itself.
        QCOMPARE(barShot.pixelColor(5, 30), QColor(Qt::white));
        // Sampled from the bar's picture: a clear button shows the bar behind it.
        const QImage shot = bar->grab(button->geometry()).toImage();
        // At half the button's height and well left of the centred title, so neither the border
        // nor a letter is sampled.
        QCOMPARE(shot.pixelColor(40, 20).rgb(), fill.rgb());
        bool titleDrawn = false;
        // Scans the middle of the button, 100 in from either side (345 - 100 = 245), and stops at
        // the first pixel that has exactly the title's colour. One is enough, as the gaps between
        // the blocks show the fill.
        for (int x = 100; x < 245 && !titleDrawn; ++x)
            titleDrawn = shot.pixelColor(x, 20).rgb() == title.rgb();
        QVERIFY2(titleDrawn, qPrintable(title.name()));
        // Half a point, one device pixel: drawn by the house's box, never a sheet's whole pixel.
        const QNRoundedBox *box = QNRoundedBox::of(button);
        QVERIFY(box);
        // Half the height of 40, which makes the ends of the button round.
        QCOMPARE(box->look().radius, 20.0);
        QCOMPARE(box->look().borderWidth, border.isValid() ? 0.5 : 0.0);
        if (border.isValid())
            QCOMPARE(box->look().borderColor.rgb(), border.rgb());
        QVERIFY(!button->styleSheet().contains(QStringLiteral("solid")));
        QN_TAP(button);
        QCOMPARE(taps, 1);
        bar->setButtonEnabled(false);
        // Read through the button's opacity effect, which must therefore be present in every
        // style, including those that do not fade.
        QCOMPARE(static_cast<QGraphicsOpacityEffect *>(button->graphicsEffect())->opacity(), disabledOpacity);
        // The click is sent straight to the disabled button, and the count must stay at the 1 from
        // the tap before.
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        QCOMPARE(taps, 1);
        bar->setButtonEnabled(true);
        QCOMPARE(static_cast<QGraphicsOpacityEffect *>(button->graphicsEffect())->opacity(), 1.0);
    }

    // 60 high, 94 over a home indicator; the button stays 10 below the bar's top.
    void bottomBarHeight_data()
    {
        // The bar grows by the whole inset: 60 + 34 = 94. The button does not move down with it,
        // so the extra height lies beneath the button.
        QTest::addColumn<double>("safeArea");
        QTest::addColumn<int>("height");
        QTest::newRow("no home indicator") << 0.0 << 60;
        QTest::newRow("home indicator") << 34.0 << 94;
    }
    void bottomBarHeight()
    {
        QFETCH(double, safeArea);
        QFETCH(int, height);
        // The inset is shared by the whole process, so the old value is kept and put back once the
        // bar has been laid out, before the comparisons, since a failing one leaves the function
        // at once.
        const double before = QNScreen::bottomSafeAreaInset();
        QNScreen::setBottomSafeAreaInset(safeArea);
        auto *page = new QNBaseViewController;
        page->resize(375, 667);
        ECBottomBtnView *bar = ECBottomBtnView::buttonsViewWithFrame(QRect(), QStringLiteral("保存"), 0, 0);
        bar->addSuperView(page);
        m_stage.push(page);
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QNScreen::setBottomSafeAreaInset(before);
        QCOMPARE(bar->height(), height);
        // QRect::bottom() is the last row inside the rectangle, one less than top plus height,
        // hence the + 1. The bar has to end flush with the page.
        QCOMPARE(bar->geometry().bottom() + 1, page->height());
        QCOMPARE(bar->button()->y(), 10);
    }

    // The bar rides up and down with the keyboard over the keyboard's own duration: not there at
    // once, there at the end; a keyboard without an animation moves it at once.
    void bottomBarFollowsTheKeyboard()
    {
        // Instant animations would hide the difference this case is about, so the real clock runs
        // here until it is switched back below.
        PZAnimationClock::setInstant(false);
        auto *page = new QNBaseViewController;
        page->resize(375, 667);
        ECBottomBtnView *bar = ECBottomBtnView::buttonsViewWithFrame(QRect(), QStringLiteral("提现"), 0, 0);
        bar->addSuperView(page);
        m_stage.push(page);
        // Stored and checked later: a QVERIFY here would leave the function with the clock still
        // on real time for the cases that follow.
        const bool exposed = QTest::qWaitForWindowExposed(page);
        const int docked = bar->y();
        bar->setBottomInset(300, 0.25);
        // Read right after the call, with no event loop in between, so a bar that jumps would
        // already stand 300 higher. The same is done on the way down.
        const int right = bar->y();
        QTRY_COMPARE(bar->y(), docked - 300);
        bar->setBottomInset(0, 0.25);
        const int leaving = bar->y();
        QTRY_COMPARE(bar->y(), docked);
        bar->setBottomInset(200, 0);
        // With a duration of 0 the new place must be taken before the call returns, even though
        // animations are running on real time here.
        const int atOnce = bar->y();
        PZAnimationClock::setInstant(true);
        QVERIFY(exposed);
        // y grows downwards: on the way up the bar must still be below its goal, and on the way
        // back still above its docked place.
        QVERIFY(right > docked - 300);
        QVERIFY(leaving < docked);
        QCOMPARE(atOnce, docked - 200);
    }

    // A null-like content leaves the field's text alone and shows the placeholder; the field ends
    // 15 from the right; the line half a point, #E1E0E6, screen − 30 wide.
    void inputRowContentAndLayout_data()
    {
        // shown is the field's text after the content is set. The word typed stands for what the
        // user had entered, which null-like content must not wipe out.
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << "" << "typed";
        QTest::newRow("null") << "null" << "typed";
        QTest::newRow("(null)") << "(null)" << "typed";
        QTest::newRow("a name") << "林" << "林";
    }
    void inputRowContentAndLayout()
    {
        QFETCH(QString, content);
        QFETCH(QString, shown);
        auto *cell = show(new ECComInputTableViewCell, QRect(0, 100, 375, 50));
        QVERIFY(cell);
        QN_TYPE(cell->valueTF(), QStringLiteral("typed"));
        cell->setPlaceholder(QStringLiteral("请输入姓名"));
        // Clears the field's own placeholder after the cell was told its text, so that its return
        // can only come from setContentStr().
        cell->valueTF()->setPlaceholderText(QString());
        cell->setContentStr(content);
        QCOMPARE(cell->valueTF()->text(), shown);
        if (shown == QStringLiteral("typed"))
            QCOMPARE(cell->valueTF()->placeholderText(), QStringLiteral("请输入姓名"));
        // A null-like title is treated differently from null-like content: the label becomes empty
        // and does not keep the title it had.
        cell->setTitleStr(QStringLiteral("null"));
        QCOMPARE(cell->keyLabel()->text(), QString());
        const QRect field = cell->valueTF()->geometry();
        // Wider than half the screen, so that a grouped card number fits (see settlementFormFits).
        QVERIFY(field.width() > 187);
        // 15 of margin, 100 for the title and a gap of 10 put the field's left edge at 125.
        QCOMPARE(field.left(), 15 + 100 + 10);
        QCOMPARE(field.right() + 1, cell->contentView()->width() - 15);
        QCOMPARE(field.height(), 40);
        QCOMPARE(cell->line()->thickness(), 0.5);
        QCOMPARE(cell->line()->colour(), QColor(0xE1, 0xE0, 0xE6));
        QCOMPARE(cell->line()->width(), 345);
        QCOMPARE(cell->line()->x(), 15);
        // The separator sits on the last row of the content view; the + 1 again makes up for
        // QRect::bottom().
        QCOMPARE(cell->line()->geometry().bottom() + 1, cell->contentView()->height());
    }
};

QN_TEST_MAIN(tst_ECGuideRewardBlocks)
#include "tst_ECGuideRewardBlocks.moc"
