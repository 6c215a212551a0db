// The stock change card as the user works it: typed amounts (ASCII digits only, at most 18, a
// paste keeps its digits at the caret), the "增加" / "减少" toggle as the only source of the
// direction, the refusal of a decrease beyond the stock (toast, the card stays), "取消" and the
// mask closing without a call, and the title with the stock the opener set.

#include "QNTestMain.h"
#include "ECEditGateTextField.h"
#include "ECNRGoodsModifyInvenPopController.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestLines.h"
#include "QNTestToast.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <optional>

class tst_ECNRGoodsModifyInvenPopController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    std::optional<qint64> m_change;
    int m_calls = 0;

    // A card over the stage's page with the stock set, once a user can reach it.
    ECNRGoodsModifyInvenPopController *showCard(qint64 stockNum)
    {
        auto *card = new ECNRGoodsModifyInvenPopController;
        card->setStockNum(stockNum);
        card->invenPopActionCallBack = [this](qint64 change) {
            m_change = change;
            ++m_calls;
        };
        card->show();
        if (!card->isPresented() || !QNTestInput::settle(card->confirmBtn()))
            return nullptr;
        return card;
    }

    // The darkest colour drawn in the amount field right of the direction word: the text's own.
    static QColor darkestTextIn(ECNRGoodsModifyInvenPopController *card)
    {
        // Without the caret, which blinks in its own colour.
        QWidget *field = card->inputField();
        field->clearFocus();
        const QImage drawn = QNTestLines::drawn(field, 2, Qt::white);
        QColor darkest(Qt::white);
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 2 * 60; x < drawn.width(); ++x)
                if (drawn.pixelColor(x, y).lightness() < darkest.lightness())
                    darkest = drawn.pixelColor(x, y);
        return darkest;
    }

    // Taps the toggles named by the letters: 'a' "增加", 's' "减少".
    static bool tapToggles(ECNRGoodsModifyInvenPopController *card, const QString &taps)
    {
        for (const QChar c : taps) {
            if (!QNTestInput::tap(c == u'a' ? card->addBtn() : card->subBtn()))
                return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        QNTestToast::clearAll();
        m_change.reset();
        m_calls = 0;
    }

    // Toggle × amount × stock: what "确定" hands back, or the refusal.
    void confirmRule_data()
    {
        QTest::addColumn<qint64>("stock");
        QTest::addColumn<QString>("before");  // toggles tapped before typing
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");   // toggles tapped after typing
        QTest::addColumn<QString>("shown");   // the field's text
        QTest::addColumn<bool>("refused");
        QTest::addColumn<qint64>("change");
        QTest::newRow("take all of 100") << qint64(100) << "s" << "100" << "" << "100" << false << qint64(-100);
        QTest::newRow("take 101 of 100") << qint64(100) << "s" << "101" << "" << "101" << true << qint64(0);
        QTest::newRow("take nothing of 0") << qint64(0) << "s" << "" << "" << "" << false << qint64(0);
        QTest::newRow("add 5 to 0") << qint64(0) << "" << "5" << "" << "5" << false << qint64(5);
        QTest::newRow("typed on 减少, switched to 增加") << qint64(100) << "s" << "7" << "a" << "7" << false << qint64(7);
        QTest::newRow("typed on 增加, switched to 减少") << qint64(100) << "" << "7" << "s" << "7" << false << qint64(-7);
        QTest::newRow("adding has no upper limit") << qint64(3) << "" << "999999" << "" << "999999" << false
                                                  << qint64(999999);
        // No sign reaches the field: "减少" never adds.
        QTest::newRow("a minus sign is no digit") << qint64(100) << "s" << "-5" << "" << "5" << false << qint64(-5);
        QTest::newRow("a plus sign is no digit") << qint64(10) << "s" << "+20" << "" << "20" << true << qint64(0);
        QTest::newRow("letters and spaces dropped") << qint64(100) << "" << " 1a2 " << "" << "12" << false << qint64(12);
        QTest::newRow("full-width digits dropped") << qint64(100) << "" << "１2" << "" << "2" << false << qint64(2);
        QTest::newRow("at most 18 digits") << qint64(0) << "" << "1234567890123456789" << "" << "123456789012345678"
                                           << false << qint64(123456789012345678);
        QTest::newRow("18 digits taken from a small stock") << qint64(100) << "s" << "999999999999999999" << ""
                                                           << "999999999999999999" << true << qint64(0);
        QTest::newRow("toggling twice keeps the direction of the last")
            << qint64(50) << "sas" << "50" << "" << "50" << false << qint64(-50);
    }
    void confirmRule()
    {
        QFETCH(qint64, stock);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(QString, shown);
        QFETCH(bool, refused);
        QFETCH(qint64, change);
        QPointer<ECNRGoodsModifyInvenPopController> card = showCard(stock);
        QVERIFY(card);
        QVERIFY(tapToggles(card, before));
        if (!typed.isEmpty())
            QN_TYPE(card->inputField(), typed);
        QVERIFY(tapToggles(card, after));
        QCOMPARE(card->inputField()->text(), shown);
        QN_TAP(card->confirmBtn());
        if (refused) {
            QVERIFY(QNTestToast::appears(QStringLiteral("当前没有更多库存")));
            QVERIFY(card && card->isPresented());
            QCOMPARE(card->inputField()->text(), shown);
            QCOMPARE(m_calls, 0);
            QN_TAP(card->cancelBtn());
            QTRY_VERIFY(!card);
            QCOMPARE(m_calls, 0);
            return;
        }
        QTRY_VERIFY(!card);
        QCOMPARE(m_calls, 1);
        QCOMPARE(m_change, std::optional<qint64>(change));
        QVERIFY(!QNTestToast::shown(QStringLiteral("当前没有更多库存")));
    }

    // The same rule without the card (the field already holds digits only there).
    void signedChangeRule_data()
    {
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<qint64>("stock");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<qint64>("change");
        QTest::newRow("decrease to 0") << false << "100" << qint64(100) << false << qint64(-100);
        QTest::newRow("decrease beyond") << false << "101" << qint64(100) << true << qint64(0);
        QTest::newRow("empty") << false << "" << qint64(0) << false << qint64(0);
        QTest::newRow("increase") << true << "5" << qint64(0) << false << qint64(5);
        QTest::newRow("a sign is not read") << false << "-5" << qint64(100) << false << qint64(0);
        QTest::newRow("any decrease of a negative stock") << false << "1" << qint64(-3) << true << qint64(0);
        QTest::newRow("beyond 64 bits saturates") << true << "99999999999999999999" << qint64(0) << false
                                                  << std::numeric_limits<qint64>::max();
    }
    void signedChangeRule()
    {
        QFETCH(bool, add);
        QFETCH(QString, amount);
        QFETCH(qint64, stock);
        QFETCH(bool, refused);
        QFETCH(qint64, change);
        const std::optional<qint64> result = ECNRGoodsModifyInvenPopController::signedChange(add, amount, stock);
        QCOMPARE(!result.has_value(), refused);
        if (result)
            QCOMPARE(*result, change);
    }

    // A paste goes in at the caret with its digits only, as many as there is room for.
    void pasteKeepsDigitsAtCaret()
    {
        QPointer<ECNRGoodsModifyInvenPopController> card = showCard(100);
        QVERIFY(card);
        QN_TYPE(card->inputField(), QStringLiteral("99"));
        QN_KEY(card->inputField(), Qt::Key_Home);
        QApplication::clipboard()->setText(QStringLiteral("1 2x3"));
        QN_KEY(card->inputField(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(card->inputField()->text(), QStringLiteral("12399"));
        QCOMPARE(card->inputField()->cursorPosition(), 3);
        // 16 digits there: two more go in, the rest of the paste is dropped.
        QN_TYPE(card->inputField(), QStringLiteral("1234567890123456"));
        QN_KEY(card->inputField(), Qt::Key_End);
        QApplication::clipboard()->setText(QStringLiteral("7777"));
        QN_KEY(card->inputField(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(card->inputField()->text(), QStringLiteral("123456789012345677"));
        QN_TAP(card->cancelBtn());
        QTRY_VERIFY(!card);
    }

    // The card as built and after the stock is set; the direction word follows the toggle.
    void titleAndDirectionWord()
    {
        auto *fresh = new ECNRGoodsModifyInvenPopController;
        QCOMPARE(fresh->titleLabel()->text(), QStringLiteral("当前库存：100"));
        QVERIFY(fresh->isAddNum());
        delete fresh;

        QPointer<ECNRGoodsModifyInvenPopController> card = showCard(37);
        QVERIFY(card);
        QCOMPARE(card->titleLabel()->text(), QStringLiteral("当前库存：37"));
        QCOMPARE(card->fieldLeftTips()->text(), QStringLiteral("增加"));
        QCOMPARE(card->inputField()->placeholderText(), QStringLiteral("请输入库存增减量"));
        QN_TAP(card->subBtn());
        QVERIFY(!card->isAddNum());
        QCOMPARE(card->fieldLeftTips()->text(), QStringLiteral("减少"));
        QN_TAP(card->addBtn());
        QCOMPARE(card->fieldLeftTips()->text(), QStringLiteral("增加"));
        // The placeholder is drawn in "CACCD1", a typed amount in the theme's "kMain_two".
        QCOMPARE(darkestTextIn(card), QColor(0xCA, 0xCC, 0xD1));
        QN_TYPE(card->inputField(), QStringLiteral("88"));
        QCOMPARE(darkestTextIn(card), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_two")));
        QN_TAP(card->cancelBtn());
        QTRY_VERIFY(!card);
    }

    // "取消" and a tap on the mask outside the card close it without a call.
    void closedWithoutCall_data()
    {
        QTest::addColumn<bool>("mask");
        QTest::newRow("取消") << false;
        QTest::newRow("mask") << true;
    }
    void closedWithoutCall()
    {
        QFETCH(bool, mask);
        QPointer<ECNRGoodsModifyInvenPopController> card = showCard(10);
        QVERIFY(card);
        QN_TYPE(card->inputField(), QStringLiteral("3"));
        if (mask)
            QN_TAP(card->blankAreaButton(), QPoint(card->width() / 2, 20));
        else
            QN_TAP(card->cancelBtn());
        QTRY_VERIFY(!card);
        QCOMPARE(m_calls, 0);
    }
};

QN_TEST_MAIN(tst_ECNRGoodsModifyInvenPopController)
#include "tst_ECNRGoodsModifyInvenPopController.moc"
