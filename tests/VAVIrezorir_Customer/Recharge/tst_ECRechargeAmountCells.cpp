// The recharge amount cells as a guide uses them: the own-amount field's filter (typed and
// pasted, as a table), the own-amount row's placeholder, balance and hand-back, the fixed-amount
// grid (titles, places, height, choice), the own-amount button of the grid with its typing and
// the accepted amount shown again, and the grid built again when the list changes its length or
// mode.

#include "ECCurrencySetting.h"
#include "ECEditGateTextField.h"
#include "ECRechargeAmountCell.h"
#include "ECRechargeCustomAmountBtn.h"
#include "ECRechargeCustomAmountCell.h"
#include "ECRechargeFixedAmountBtn.h"
#include "ECRechargeGiftCell.h"
#include "QNMarkupLabel.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestMain.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
struct RacChoice
{
    QString amount;
    bool userDefined = false;
    bool operator==(const RacChoice &) const = default;
};

ECRechargeFixAmountInfoModel racAmount(const QString &amount, bool selected = false)
{
    ECRechargeFixAmountInfoModel entry;
    entry.fixedAmount = amount;
    entry.isSelected = selected;
    return entry;
}

// `count` fixed amounts 100, 200, …; in mode 2 the own-amount entry first.
QList<ECRechargeFixAmountInfoModel> racAmounts(int count, bool ownFirst = false, int selected = -1)
{
    QList<ECRechargeFixAmountInfoModel> list;
    if (ownFirst)
        list << racAmount(QString());
    for (int i = 0; i < count; ++i)
        list << racAmount(QString::number(100 * (i + 1)), i == selected);
    return list;
}

// A page holding one amount cell of each kind under a spare field the guide can tap to leave
// typing, noting what the cells report.
class RacPage : public QNBaseViewController
{
public:
    QPointer<ECRechargeAmountCell> grid;
    QPointer<ECRechargeCustomAmountCell> own;
    QLineEdit *elsewhere = nullptr;
    QList<RacChoice> choices;

    RacPage()
    {
        elsewhere = new QLineEdit(this);
        elsewhere->setGeometry(15, 10, 200, 30);
    }
    ECRechargeAmountCell *showGrid(qint64 mode, const QList<ECRechargeFixAmountInfoModel> &amounts)
    {
        if (!grid) {
            grid = ECRechargeAmountCell::cellFromTableView(nullptr);
            grid->setParent(this);
            grid->actionBlock = [this](const QString &amount, bool userDefined) { choices << RacChoice{amount, userDefined}; };
        }
        grid->setRechargeAmountType(mode);
        grid->setUseMinValue(QStringLiteral("1.00"));
        grid->setMaximumValue(QStringLiteral("5000.00"));
        grid->setCurrentBalance(QStringLiteral("88.00"));
        grid->setFixedAmounts(amounts);
        grid->setGeometry(0, 60, width(), int(grid->cellHeight()));
        grid->show();
        return grid;
    }
    ECRechargeCustomAmountCell *showOwn()
    {
        own = ECRechargeCustomAmountCell::cellFromTableView(nullptr);
        own->setParent(this);
        own->actionBlock = [this](const QString &amount) { choices << RacChoice{amount, true}; };
        own->setUseMinValue(QStringLiteral("1.00"));
        own->setMaximumValue(QStringLiteral("5000.00"));
        own->setCurrentBalance(QStringLiteral("88.00"));
        own->setGeometry(0, 60, width(), 111);
        own->show();
        return own;
    }
};
} // namespace

class tst_ECRechargeAmountCells : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    RacPage *page() { return m_stage.push(new RacPage); }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("￥"));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init() { QVERIFY(m_stage.reset()); }

    // What the own-amount field keeps of what the guide types or pastes after tapping it (the
    // field then holds ￥ alone).
    void ownAmountFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digits") << "100" << false << "￥100";
        QTest::newRow("two decimals") << "99.5" << false << "￥99.5";
        QTest::newRow("a third decimal is cut off") << "12.345" << false << "￥12.34";
        QTest::newRow("a point alone") << "." << false << "￥";
        QTest::newRow("a point first never stays") << ".5" << false << "￥5";
        QTest::newRow("a second point") << "1.2.3" << false << "￥1.23";
        QTest::newRow("a trailing point waits for decimals") << "5." << false << "￥5.";
        QTest::newRow("letters") << "1a2b" << false << "￥12";
        QTest::newRow("a minus sign") << "-3" << false << "￥3";
        QTest::newRow("leading zeros are the guide's") << "007" << false << "￥007";
        QTest::newRow("no length limit") << "123456789" << false << "￥123456789";
        QTest::newRow("a pasted amount") << "9.99" << true << "￥9.99";
        QTest::newRow("a pasted amount with three decimals") << "12.345" << true << "￥12.34";
        QTest::newRow("pasted letters") << "abc" << true << "￥";
        QTest::newRow("a pasted amount with its sign") << "￥20" << true << "￥20";
    }
    void ownAmountFilter()
    {
        QFETCH(QString, typed);
        QFETCH(bool, pasted);
        ECRechargeCustomAmountCell *own = page()->showOwn();
        ECEditGateTextField *field = own->cellTextField();
        QN_TAP(field);
        QCOMPARE(field->text(), QStringLiteral("￥"));
        if (pasted) {
            QApplication::clipboard()->setText(typed);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(field, typed);
        }
        QTEST(field->text(), "shown");
        QTEST(own->olTextField(), "shown");
    }

    // A digit typed into full decimals changes nothing of what was there; the caret stays.
    void digitIntoFullDecimals()
    {
        ECRechargeCustomAmountCell *own = page()->showOwn();
        ECEditGateTextField *field = own->cellTextField();
        QN_TAP(field);
        QTest::keyClicks(field, QStringLiteral("12.34"));
        field->setCursorPosition(4); // after "￥12."
        QTest::keyClicks(field, QStringLiteral("9"));
        QCOMPARE(field->text(), QStringLiteral("￥12.34"));
        field->setCursorPosition(3); // before the point
        QTest::keyClicks(field, QStringLiteral("5"));
        QCOMPARE(field->text(), QStringLiteral("￥125.34"));
    }

    void ownAmountRow()
    {
        RacPage *p = page();
        ECRechargeCustomAmountCell *own = p->showOwn();
        QCOMPARE(own->cellTextField()->placeholderText(), QStringLiteral("请输入￥1.00 ~ ￥5000.00的充值金额"));
        QCOMPARE(own->balanceValueLabel()->text(), QStringLiteral("当前余额￥88.00"));
        own->setCustomValue(QStringLiteral("50"));
        QCOMPARE(own->cellTextField()->text(), QStringLiteral("￥50"));
        // Beginning to type clears an earlier amount down to the sign.
        QN_TAP(own->cellTextField());
        QCOMPARE(own->cellTextField()->text(), QStringLiteral("￥"));
        QTest::keyClicks(own->cellTextField(), QStringLiteral("66.6"));
        QN_TAP(p->elsewhere);
        QCOMPARE(p->choices, (QList<RacChoice>{{QStringLiteral("66.6"), true}}));
        // Leaving it with the sign alone hands an empty amount.
        QN_TAP(own->cellTextField());
        QN_KEY(own->cellTextField(), Qt::Key_Return);
        QCOMPARE(p->choices.last(), (RacChoice{QString(), true}));
        own->setCustomValue(QString());
        QCOMPARE(own->cellTextField()->text(), QString());
    }

    void gridOfFixedAmounts_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("height");
        QTest::newRow("none") << 0 << 54;
        QTest::newRow("one") << 1 << 124;
        QTest::newRow("three") << 3 << 124;
        QTest::newRow("seven") << 7 << 264;
    }
    void gridOfFixedAmounts()
    {
        QFETCH(int, count);
        ECRechargeAmountCell *grid = page()->showGrid(0, racAmounts(count, false, 0));
        QTEST(int(grid->cellHeight()), "height");
        QCOMPARE(grid->items().size(), count);
        QVERIFY(!grid->customAmountBtn());
        QCOMPARE(grid->balanceValueLabel()->text(), QStringLiteral("当前余额￥88.00"));
        const int w = (375 - 15) / 3 - 15;
        for (int i = 0; i < count; ++i) {
            ECRechargeFixedAmountBtn *item = grid->items().at(i);
            QCOMPARE(item->geometry(), QRect(15 + (15 + w) * (i % 3), 54 + 70 * (i / 3), w, 55));
            QCOMPARE(item->itemBtn()->text(), QStringLiteral("￥%1").arg(100 * (i + 1)));
            QCOMPARE(item->isSelect(), i == 0);
        }
    }

    void choosingAFixedAmount()
    {
        RacPage *p = page();
        ECRechargeAmountCell *grid =
            p->showGrid(0, {racAmount(QStringLiteral("100.50")), racAmount(QStringLiteral("200"), true)});
        ECRechargeFixedAmountBtn *first = grid->items().at(0);
        QCOMPARE(first->itemBtn()->text(), QStringLiteral("￥100.5"));
        QN_TAP(first->itemBtn());
        QCOMPARE(p->choices, (QList<RacChoice>{{QStringLiteral("100.5"), false}}));
        QVERIFY(first->isSelect());
        QVERIFY(first->itemBtn()->isChecked());
        QVERIFY(!first->shadowLayer()->isHidden());
        QVERIFY(!grid->items().at(1)->isSelect());
        // The next answer marks what the server accepted: a refusal puts the old choice back.
        grid->setFixedAmounts({racAmount(QStringLiteral("100.50")), racAmount(QStringLiteral("200"), true)});
        QVERIFY(!first->isSelect());
        QVERIFY(grid->items().at(1)->isSelect());
        QVERIFY(grid->items().at(1)->shadowLayer()->isVisible());
    }

    // Mode 2: the own-amount button takes the first place and the first fixed amount the second.
    void ownAmountInTheGrid()
    {
        RacPage *p = page();
        ECRechargeAmountCell *grid = p->showGrid(2, racAmounts(6, true));
        QCOMPARE(int(grid->cellHeight()), 54 + 70 * 3);
        QCOMPARE(grid->items().size(), 6);
        ECRechargeCustomAmountBtn *own = grid->customAmountBtn();
        QVERIFY(own);
        const int w = (375 - 15) / 3 - 15;
        QCOMPARE(own->geometry(), QRect(15, 54, w, 55));
        QCOMPARE(grid->items().first()->geometry(), QRect(15 + 15 + w, 54, w, 55));
        QCOMPARE(grid->items().first()->itemValue(), QStringLiteral("100"));
        QCOMPARE(own->itemBtn()->text(), QStringLiteral("其他金额"));

        // Ending the typing with the sign alone before any own amount reports an empty amount.
        QN_TAP(own->itemBtn());
        QVERIFY(own->textField()->isVisible());
        QCOMPARE(own->textField()->text(), QStringLiteral("￥"));
        QN_TAP(p->elsewhere);
        QCOMPARE(p->choices, (QList<RacChoice>{{QString(), true}}));

        // An own amount: typed, then the button shows it in its chosen look.
        QN_TAP(own->itemBtn());
        QTest::keyClicks(own->textField(), QStringLiteral("12.345"));
        QCOMPARE(own->textField()->text(), QStringLiteral("￥12.34"));
        QN_KEY(own->textField(), Qt::Key_Return);
        QCOMPARE(p->choices.last(), (RacChoice{QStringLiteral("12.34"), true}));
        QCOMPARE(own->itemBtn()->text(), QStringLiteral("￥12.34"));
        QVERIFY(own->itemBtn()->isVisible());
        QVERIFY(own->itemBtn()->isChecked());
        QVERIFY(!own->textField()->isVisible());

        // The server accepted it: the answer's own entry carries it, the fixed ones are not chosen.
        QList<ECRechargeFixAmountInfoModel> accepted = racAmounts(6, true);
        accepted[0] = racAmount(QStringLiteral("12.34"), true);
        grid->setFixedAmounts(accepted);
        QVERIFY(own->isSelect());
        QCOMPARE(own->textField()->text(), QStringLiteral("￥12.34"));
        QCOMPARE(own->itemBtn()->text(), QStringLiteral("￥12.34"));

        // Ending it empty after an amount was entered keeps that title and reports nothing.
        const qsizetype reported = p->choices.size();
        QN_TAP(own->itemBtn());
        QN_TAP(p->elsewhere);
        QCOMPARE(p->choices.size(), reported);
        QCOMPARE(own->itemBtn()->text(), QStringLiteral("￥12.34"));

        // Tapping a fixed amount while typing drops the typed text and reports the fixed amount.
        QN_TAP(own->itemBtn());
        QTest::keyClicks(own->textField(), QStringLiteral("77"));
        QN_TAP(grid->items().at(1)->itemBtn());
        QCOMPARE(p->choices.last(), (RacChoice{QStringLiteral("200"), false}));
        QCOMPARE(p->choices.size(), reported + 1);
        QVERIFY(!own->isSelect());
        QCOMPARE(own->itemBtn()->text(), QStringLiteral("其他金额"));
        QVERIFY(grid->items().at(1)->isSelect());
    }

    // Another length or a switch between the modes builds the grid again, so every amount has its
    // button and every button its amount.
    void gridFollowsANewShape_data()
    {
        QTest::addColumn<qint64>("firstMode");
        QTest::addColumn<int>("firstCount");
        QTest::addColumn<qint64>("mode");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("fixedButtons");
        QTest::addColumn<bool>("ownButton");
        QTest::addColumn<int>("height");
        QTest::newRow("three become five") << qint64(0) << 3 << qint64(0) << 5 << 5 << false << 194;
        QTest::newRow("five become two") << qint64(0) << 5 << qint64(0) << 2 << 2 << false << 124;
        QTest::newRow("fixed only becomes with own amount") << qint64(0) << 4 << qint64(2) << 3 << 3 << true << 194;
        QTest::newRow("with own amount becomes fixed only") << qint64(2) << 3 << qint64(0) << 4 << 4 << false << 194;
        QTest::newRow("same shape is updated") << qint64(0) << 4 << qint64(0) << 4 << 4 << false << 194;
    }
    void gridFollowsANewShape()
    {
        QFETCH(qint64, firstMode);
        QFETCH(int, firstCount);
        QFETCH(qint64, mode);
        QFETCH(int, count);
        RacPage *p = page();
        p->showGrid(firstMode, racAmounts(firstCount, firstMode == 2));
        ECRechargeAmountCell *grid = p->showGrid(mode, racAmounts(count, mode == 2, 1));
        QTEST(int(grid->items().size()), "fixedButtons");
        QTEST(bool(grid->customAmountBtn()), "ownButton");
        QTEST(int(grid->cellHeight()), "height");
        for (int k = 0; k < grid->items().size(); ++k) {
            QCOMPARE(grid->items().at(k)->itemValue(), QString::number(100 * (k + 1)));
            QCOMPARE(grid->items().at(k)->isSelect(), k == 1);
            QN_REACHABLE(grid->items().at(k)->itemBtn());
        }
        QCOMPARE(grid->findChildren<ECRechargeFixedAmountBtn *>().size(), grid->items().size());
    }

    // The rows going away while the guide types (the page closed) report nothing.
    void goneWhileTyping()
    {
        RacPage *p = page();
        ECRechargeAmountCell *grid = p->showGrid(2, racAmounts(2, true));
        QN_TAP(grid->customAmountBtn()->itemBtn());
        QTest::keyClicks(grid->customAmountBtn()->textField(), QStringLiteral("5"));
        delete grid;
        ECRechargeCustomAmountCell *own = p->showOwn();
        QN_TAP(own->cellTextField());
        QTest::keyClicks(own->cellTextField(), QStringLiteral("6"));
        delete own;
        QVERIFY(p->choices.isEmpty());
    }

    void activityLine()
    {
        RacPage *p = page();
        ECRechargeGiftCell *gift = ECRechargeGiftCell::cellFromTableView(nullptr);
        gift->setParent(p);
        gift->setContent(QStringLiteral("1、充100送10； "));
        gift->setGeometry(0, 60, p->width(), int(ECRechargeGiftCell::heightForContent(gift->content())));
        gift->show();
        QCOMPARE(gift->cellContentLabel()->text(), QStringLiteral("1、充100送10； "));
        QVERIFY(ECRechargeGiftCell::heightForContent(QString(200, QChar(0x5B57))) >
                ECRechargeGiftCell::heightForContent(QStringLiteral("短")));
        // Wrapped within the width less 30, 4 points between the lines; the words as written.
        QNMarkupLabel *label = gift->cellContentLabel();
        QVERIFY(label->wordWrap());
        QCOMPARE(label->lineSpacing(), 4.0);
        QCOMPARE(label->width(), p->width() - 30);
        gift->setContent(QStringLiteral("2、满<b>500</b>送&50"));
        QCOMPARE(label->shownText(), QStringLiteral("2、满<b>500</b>送&50"));
    }
};

QN_TEST_MAIN(tst_ECRechargeAmountCells)
#include "tst_ECRechargeAmountCells.moc"
