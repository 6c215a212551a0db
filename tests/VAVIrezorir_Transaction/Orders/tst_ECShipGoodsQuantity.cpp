// The ship-quantity editor: the rule judged on every change of the field (as a table), and the
// popup over the window driven by taps and typing: prefilled from the line, the red text and
// the buttons moving down above the maximum, an empty field, save storing the number before the
// caller hears of it, cancel, a second show, and the dim layer that takes stray taps.

#include "QNTestMain.h"
#include "ECEditSendGoodNumView.h"
#include "ECEditSendGoodsNumVC.h"
#include "ECShipQuantityRule.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNMainWindow.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNUserInput.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
ECOrderGoodsModel shipQuantityLine(qint64 unshipped, qint64 stored = 0)
{
    ECOrderGoodsModel line;
    line.ID = QStringLiteral("Q1");
    line.goodsTitle = QStringLiteral("纯棉T恤");
    line.unDeliverySkuNum = unshipped;
    line.setEditDeliverySkuNum(stored);
    return line;
}

// A page under the editor with a button, to see that taps on the dim layer reach nothing.
class ShipQuantityHostPage : public QNBaseViewController
{
public:
    QPushButton *behind = nullptr;
    int behindTaps = 0;
    ShipQuantityHostPage()
    {
        behind = new QPushButton(QStringLiteral("下面的按钮"), this);
        behind->setGeometry(10, 700, 200, 40);
        QObject::connect(behind, &QPushButton::clicked, this, [this] { ++behindTaps; });
    }
};
} // namespace

class tst_ECShipGoodsQuantity : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<ShipQuantityHostPage> m_host;
    QPointer<ECEditSendGoodsNumVC> m_editor;

    // The editor on a fresh host page, shown for `line`; its saves counted in `saves`.
    ECEditSendGoodNumView *showFor(const ECOrderGoodsModel &line, QList<qint64> *saves = nullptr)
    {
        if (!m_host) {
            m_host = m_stage.push(new ShipQuantityHostPage);
            m_editor = new ECEditSendGoodsNumVC(m_host);
        }
        m_editor->setGoodsModel(line);
        m_editor->showEditSendGoodsNum();
        QPointer<ECEditSendGoodsNumVC> editor = m_editor;
        m_editor->setDeliveryCountBlock([saves, editor](const ECOrderGoodsModel &saved) {
            // The line is stored before the caller hears of it.
            if (editor)
                QCOMPARE(editor->goodsModel().editDeliverySkuNum(), saved.editDeliverySkuNum());
            if (saves)
                *saves << saved.editDeliverySkuNum();
        });
        return m_editor->sendGoodNumView();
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
        PZAnimationClock::setManual(false);
        QVERIFY(m_stage.reset());
        m_host = nullptr;
        m_editor = nullptr;
    }

    void rule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("maxCount");
        QTest::addColumn<qint64>("number");
        QTest::addColumn<bool>("over");
        QTest::addColumn<bool>("canSave");
        QTest::newRow("empty") << "" << qint64(5) << qint64(0) << false << false;
        QTest::newRow("zero") << "0" << qint64(5) << qint64(0) << false << false;
        QTest::newRow("one") << "1" << qint64(5) << qint64(1) << false << true;
        QTest::newRow("the maximum") << "5" << qint64(5) << qint64(5) << false << true;
        QTest::newRow("above") << "6" << qint64(5) << qint64(6) << true << false;
        QTest::newRow("digits then a letter") << "12a" << qint64(20) << qint64(12) << false << true;
        QTest::newRow("a letter first") << "a12" << qint64(20) << qint64(0) << false << false;
        QTest::newRow("leading space") << " 7" << qint64(20) << qint64(7) << false << true;
        QTest::newRow("negative") << "-2" << qint64(5) << qint64(-2) << false << false;
        QTest::newRow("too long for 64 bits") << "99999999999999999999" << qint64(5)
                                              << std::numeric_limits<qint64>::max() << true << false;
        QTest::newRow("nothing left to ship") << "1" << qint64(0) << qint64(1) << true << false;
    }

    void rule()
    {
        QFETCH(QString, text);
        QFETCH(qint64, maxCount);
        QFETCH(qint64, number);
        QFETCH(bool, over);
        QFETCH(bool, canSave);
        const ECShipQuantityRule::Judgement judged = ECShipQuantityRule::judge(text, maxCount);
        QCOMPARE(judged.number, number);
        QCOMPARE(judged.over, over);
        QCOMPARE(judged.canSave, canSave);
    }

    void opensWithTheLine_data()
    {
        QTest::addColumn<qint64>("unshipped");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("nothing stored") << qint64(4) << qint64(0) << "4";
        QTest::newRow("a stored quantity") << qint64(4) << qint64(2) << "2";
        QTest::newRow("nothing to ship") << qint64(0) << qint64(0) << "0";
    }

    // Save starts enabled and the error hidden, even for a prefilled 0: the rule runs on edits.
    void opensWithTheLine()
    {
        QFETCH(qint64, unshipped);
        QFETCH(qint64, stored);
        QFETCH(QString, shown);
        ECEditSendGoodNumView *popup = showFor(shipQuantityLine(unshipped, stored));
        QVERIFY(popup);
        QCOMPARE(m_editor->parentWidget(), static_cast<QWidget *>(m_stage.window()));
        QCOMPARE(m_editor->geometry(), m_stage.window()->rect());
        QCOMPARE(popup->titleLabel()->text(), QStringLiteral("编辑发货数量"));
        QCOMPARE(popup->goodsNumLabel()->text(), QStringLiteral("可发货数量：%1件").arg(unshipped));
        QCOMPARE(popup->goodsNumTextField()->text(), shown);
        QCOMPARE(popup->goodsNumTextField()->placeholderText(), QStringLiteral("请输入发货数量"));
        QCOMPARE(popup->desLabel()->text(), QStringLiteral("件"));
        QVERIFY(popup->sureBtn()->isEnabled());
        QVERIFY(popup->errorLabel()->isHidden());
        QCOMPARE(popup->width(), m_stage.window()->width() - 30);
        QCOMPARE(popup->geometry().center().y(), m_editor->height() / 2 - 50);
        // The buttons: (screen width - 60) / 2 wide, 10 in from each side of the popup.
        const int buttonWidth = (m_stage.window()->width() - 60) / 2;
        QCOMPARE(popup->cannalBtn()->geometry(), QRect(10, popup->sureBtn()->y(), buttonWidth, 40));
        QCOMPARE(popup->sureBtn()->geometry().right() + 1, popup->width() - 10);
        QCOMPARE(popup->sureBtn()->width(), buttonWidth);
        QN_REACHABLE(popup->sureBtn());
        QN_REACHABLE(popup->cannalBtn());
        // Its corners are rounded by 10 and drawn smooth: at a pixel ratio of 2 the corner
        // itself shows the dimmed page, and on the way in along the diagonal the white is met
        // through blended pixels.
        QImage picture(m_editor->size() * 2, QImage::Format_ARGB32);
        picture.setDevicePixelRatio(2);
        picture.fill(Qt::black);
        m_editor->render(&picture);
        const QPoint corner = popup->geometry().topLeft() * 2;
        QVERIFY(picture.pixelColor(corner) != QColor(Qt::white));
        QCOMPARE(picture.pixelColor(corner + QPoint(20, 20)), QColor(Qt::white));
        bool blended = false;
        for (int i = 0; i < 20 && !blended; ++i) {
            const QColor c = picture.pixelColor(corner + QPoint(i, i));
            blended = c != QColor(Qt::white) && c != picture.pixelColor(corner);
        }
        QVERIFY(blended);
    }

    // Above the maximum the red text shows, save is refused and both buttons sit 27 points
    // lower; back at the maximum all of it is undone.
    void aboveTheMaximum()
    {
        ECEditSendGoodNumView *popup = showFor(shipQuantityLine(4));
        QVERIFY(popup);
        const int sureTop = popup->sureBtn()->y();
        const int cancelTop = popup->cannalBtn()->y();
        const int height = popup->height();
        QN_TYPE(popup->goodsNumTextField(), QStringLiteral("5"));
        QVERIFY(!popup->errorLabel()->isHidden());
        QCOMPARE(popup->errorLabel()->text(), QStringLiteral("输入数量不得超过剩余发货数量"));
        QVERIFY(!popup->sureBtn()->isEnabled());
        QCOMPARE(popup->sureBtn()->y(), sureTop + 27);
        QCOMPARE(popup->cannalBtn()->y(), cancelTop + 27);
        QCOMPARE(popup->height(), height + 27);
        QN_TYPE(popup->goodsNumTextField(), QStringLiteral("4"));
        QVERIFY(popup->errorLabel()->isHidden());
        QVERIFY(popup->sureBtn()->isEnabled());
        QCOMPARE(popup->sureBtn()->y(), sureTop);
        QCOMPARE(popup->height(), height);
        QList<qint64> saves;
        m_editor->setDeliveryCountBlock([&saves](const ECOrderGoodsModel &line) { saves << line.editDeliverySkuNum(); });
        QN_TAP(popup->sureBtn());
        QCOMPARE(saves, QList<qint64>{4}); // exactly the maximum is accepted
    }

    // The buttons' 27-point move takes 0.2 s, easing in and out.
    void buttonsMoveEasing()
    {
        ECEditSendGoodNumView *popup = showFor(shipQuantityLine(4));
        QVERIFY(popup);
        const int sureTop = popup->sureBtn()->y();
        PZAnimationClock::setManual(true);
        QN_TYPE(popup->goodsNumTextField(), QStringLiteral("5"));
        PZAnimationClock::advance(0.1);
        QVERIFY2(qAbs(popup->sureBtn()->y() - (sureTop + 13.5)) <= 1, qPrintable(QString::number(popup->sureBtn()->y())));
        PZAnimationClock::advance(0.05);
        QVERIFY2(qAbs(popup->sureBtn()->y() - (sureTop + 27 * 0.871)) <= 1, qPrintable(QString::number(popup->sureBtn()->y())));
        PZAnimationClock::advance(0.05);
        QCOMPARE(popup->sureBtn()->y(), sureTop + 27);
        PZAnimationClock::setManual(false);
    }

    void emptyFieldRefusesSilently()
    {
        ECEditSendGoodNumView *popup = showFor(shipQuantityLine(4));
        QVERIFY(popup);
        QN_TYPE(popup->goodsNumTextField(), QStringLiteral("3"));
        QVERIFY(popup->sureBtn()->isEnabled());
        QN_KEY(popup->goodsNumTextField(), Qt::Key_Backspace);
        QCOMPARE(popup->goodsNumTextField()->text(), QString());
        QVERIFY(!popup->sureBtn()->isEnabled());
        QVERIFY(popup->errorLabel()->isHidden());
        QN_TYPE(popup->goodsNumTextField(), QStringLiteral("0"));
        QVERIFY(!popup->sureBtn()->isEnabled());
        QVERIFY(popup->errorLabel()->isHidden());
    }

    // "12a" saves 12; the line holds it before the caller's callback runs, and the popup is gone.
    void saveStoresFirst()
    {
        QList<qint64> saves;
        ECEditSendGoodNumView *popup = showFor(shipQuantityLine(20), &saves);
        QVERIFY(popup);
        QPointer<ECEditSendGoodNumView> guard(popup);
        QN_TYPE(popup->goodsNumTextField(), QStringLiteral("12a"));
        QVERIFY(popup->sureBtn()->isEnabled());
        QN_TAP(popup->sureBtn());
        QCOMPARE(saves, QList<qint64>{12});
        QCOMPARE(m_editor->goodsModel().editDeliverySkuNum(), qint64(12));
        QVERIFY(!m_editor->isShowing());
        QVERIFY(m_editor->isHidden());
        QTRY_VERIFY(!guard);
    }

    void cancelChangesNothing()
    {
        QList<qint64> saves;
        ECEditSendGoodNumView *popup = showFor(shipQuantityLine(6, 2), &saves);
        QVERIFY(popup);
        QN_TYPE(popup->goodsNumTextField(), QStringLiteral("5"));
        QN_TAP(popup->cannalBtn());
        QVERIFY(saves.isEmpty());
        QCOMPARE(m_editor->goodsModel().editDeliverySkuNum(), qint64(2));
        QVERIFY(!m_editor->isShowing());
        QVERIFY(m_editor->isHidden());
    }

    // A second show while one is open replaces it with a fresh popup for the current line.
    void secondShowIsFresh()
    {
        ECEditSendGoodNumView *first = showFor(shipQuantityLine(4));
        QVERIFY(first);
        QPointer<ECEditSendGoodNumView> firstGuard(first);
        QN_TYPE(first->goodsNumTextField(), QStringLiteral("9"));
        ECEditSendGoodNumView *second = showFor(shipQuantityLine(7, 3));
        QVERIFY(second);
        QVERIFY(second != first);
        QTRY_VERIFY(!firstGuard);
        QCOMPARE(m_editor->findChildren<ECEditSendGoodNumView *>().size(), 1);
        QCOMPARE(second->goodsNumTextField()->text(), QStringLiteral("3"));
        QCOMPARE(second->goodsNumLabel()->text(), QStringLiteral("可发货数量：7件"));
        QVERIFY(second->errorLabel()->isHidden());
        QVERIFY(second->sureBtn()->isEnabled());
    }

    // The dim layer takes taps outside the popup: nothing closes and nothing below is reached.
    void dimLayerTakesStrayTaps()
    {
        ECEditSendGoodNumView *popup = showFor(shipQuantityLine(4));
        QVERIFY(popup);
        QVERIFY(QNUserInput::whyUnreachable(m_host->behind).contains(QStringLiteral("covered")));
        QN_TAP(m_editor.data(), QPoint(20, 720));
        QVERIFY(m_editor->isShowing());
        QCOMPARE(m_host->behindTaps, 0);
        QN_REACHABLE(popup->sureBtn());
        // The page shows through the layer, dimmed by half: a light page turns mid-grey.
        const QColor under = m_stage.window()->grab().toImage().pixelColor(5, m_stage.window()->height() - 10);
        QVERIFY2(under.red() > 100 && under.red() < 140, qPrintable(under.name()));
    }
};

QN_TEST_MAIN(tst_ECShipGoodsQuantity)
#include "tst_ECShipGoodsQuantity.moc"
