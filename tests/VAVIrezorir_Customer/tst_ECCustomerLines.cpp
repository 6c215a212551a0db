// The customer pages' lines and borders as drawn at a device pixel ratio of 2: the section and
// group hairlines and the kind buttons' borders are one device pixel; the send button's corners
// are cut to its radius 20.

#include "QNTestMain.h"
#include "ECCustomerBasicSectionHeaderView.h"
#include "ECMyCustomerDetailBehaviorHeaderView.h"
#include "ECOpenMembersSectionFooterView.h"
#include "ECOpenMembersSectionHeaderView.h"
#include "ECOpenMemeberGroupHeaderCell.h"
#include "ECRechargeFixedAmountBtn.h"
#include "ECSearchCustomerBottomView.h"
#include "QNButton.h"
#include "PZThemeManager.h"
#include "QNTestLines.h"

#include <QGraphicsEffect>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QTest>

#include <memory>

class tst_ECCustomerLines : public QObject
{
    Q_OBJECT

    struct Drawn
    {
        std::unique_ptr<QWidget> owner;
        QWidget *shown = nullptr;
    };

    static Drawn make(const QString &kind)
    {
        Drawn d;
        if (kind == QLatin1String("basic section header")) {
            auto *view = new ECCustomerBasicSectionHeaderView;
            view->setTitleStr(QStringLiteral("基本信息"));
            view->resize(375, 50);
            d.owner.reset(view);
        } else if (kind == QLatin1String("open members header")) {
            auto *view = new ECOpenMembersSectionHeaderView;
            view->setTitleStr(QStringLiteral("基本信息"));
            view->resize(375, 85);
            d.owner.reset(view);
        } else if (kind == QLatin1String("open members footer")) {
            auto *view = new ECOpenMembersSectionFooterView;
            view->line();
            view->resize(375, 60);
            d.owner.reset(view);
        } else if (kind == QLatin1String("group header cell")) {
            auto *cell = new ECOpenMemeberGroupHeaderCell;
            cell->topLine();
            cell->setTitleStr(QStringLiteral("家庭成员"));
            cell->resize(375, 50);
            d.owner.reset(cell);
        } else if (kind == QLatin1String("kind button unchosen")) {
            auto *view = new ECMyCustomerDetailBehaviorHeaderView;
            view->resize(375, 60);
            d.owner.reset(view);
            d.shown = view->browseBtn();
        } else if (kind == QLatin1String("kind button chosen")) {
            auto *view = new ECMyCustomerDetailBehaviorHeaderView;
            view->resize(375, 60);
            d.owner.reset(view);
            d.shown = view->allBtn();
        }
        if (!d.shown)
            d.shown = d.owner.get();
        return d;
    }

private slots:
    // The pages' theme colours come from the colour map.
    void initTestCase() { QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap"))); }

    void halfPointLines_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("basic info section line") << "basic section header" << QColor(0xE1, 0xE0, 0xE6);
        QTest::newRow("open members section header line") << "open members header" << QColor(0xE1, 0xE0, 0xE6);
        QTest::newRow("open members section footer line") << "open members footer" << QColor(0xE1, 0xE0, 0xE6);
        QTest::newRow("group header cell top line") << "group header cell" << QColor(0xE1, 0xE0, 0xE6);
        QTest::newRow("kind button border, unchosen") << "kind button unchosen" << QColor(0xCA, 0xCC, 0xD1);
    }
    void halfPointLines()
    {
        QFETCH(QString, kind);
        QFETCH(QColor, colour);
        Drawn d = make(kind);
        QVERIFY(d.shown->width() > 0);
        const QImage image = QNTestLines::drawn(d.shown, 2, QColor(0x12, 0x34, 0x56));
        QCOMPARE(QNTestLines::thickness(image, colour), 1);
    }

    // "立即赠送" is rounded 20 and cut to it in both its looks.
    void sendButtonRounded_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::newRow("kMain_one") << false;
        QTest::newRow("BEDCFF") << true;
    }
    void sendButtonRounded()
    {
        QFETCH(bool, selected);
        ECSearchCustomerBottomView bar;
        bar.resize(375, 100);
        QNButton *send = bar.sendCouponsBtn();
        send->resize(120, 40);
        send->setSelected(selected);
        const QColor backdrop(0x12, 0x34, 0x56);
        const QImage image = QNTestLines::drawn(send, 2, backdrop);
        QCOMPARE(send->cornerRadius(), 20.0);
        QCOMPARE(QNTestLines::at(image, {0, 0}), backdrop);
        QVERIFY(QNTestLines::at(image, {60, 20}) != backdrop);
    }

    // A recharge amount's shadow layer: white, rounded 5 as the button over it, so the shadow
    // follows the button's corners; the button itself rounded 5 in both looks.
    void amountShadowRounded_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::newRow("chosen") << true;
        QTest::newRow("not chosen") << false;
    }
    void amountShadowRounded()
    {
        QFETCH(bool, selected);
        ECRechargeFixedAmountBtn item(QRect(0, 0, 100, 55));
        item.setIsSelect(selected);
        QWidget *shadow = item.shadowLayer();
        QCOMPARE(shadow->isHidden(), !selected);
        shadow->resize(item.size());
        const QColor backdrop(0x12, 0x34, 0x56);
        // Its shadow: 2589FF at 0.2, 2 down, blurred over a radius of 2.
        auto *drop = qobject_cast<QGraphicsDropShadowEffect *>(shadow->graphicsEffect());
        QVERIFY(drop);
        QCOMPARE(drop->offset(), QPointF(0, 2));
        QCOMPARE(drop->color().rgb(), QColor(0x25, 0x89, 0xFF).rgb());
        QVERIFY(qAbs(drop->color().alphaF() - 0.2) < 0.01);
        QCOMPARE(drop->blurRadius(), 4.0);
        // The layer's own drawing, its blurred shadow aside.
        shadow->graphicsEffect()->setEnabled(false);
        const QImage layer = QNTestLines::drawn(shadow, 2, backdrop);
        QCOMPARE(QNTestLines::at(layer, {50, 27}), QColor(Qt::white));
        for (Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomLeftCorner, Qt::BottomRightCorner})
            QN_COMPARE_CORNER(layer, shadow->rect(), corner, 5, backdrop, QColor(Qt::white), 8);
        const QImage button = QNTestLines::drawn(item.itemBtn(), 2, backdrop);
        const QColor face = QNTestLines::at(button, {50, 5});
        for (Qt::Corner corner : {Qt::TopLeftCorner, Qt::BottomRightCorner})
            QN_COMPARE_CORNER(button, item.itemBtn()->rect(), corner, 5, backdrop, face, 8);
    }

    // The bar's shadow: 10 high just above the bar (its bottom 1 below the bar's top), drawn on
    // the bar's owner where it is seen, not cut off by the bar.
    void barShadowAboveTheBar()
    {
        QWidget owner;
        owner.resize(375, 300);
        auto *bar = new ECSearchCustomerBottomView(&owner);
        bar->setGeometry(0, 200, 375, 100);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QLabel *shadow = bar->shadowImgView();
        QTRY_COMPARE(shadow->parentWidget(), &owner);
        QCOMPARE(shadow->geometry(), QRect(0, 191, 375, 10));
        QVERIFY(shadow->isVisible());
        bar->move(0, 150);
        QCOMPARE(shadow->geometry(), QRect(0, 141, 375, 10));
        // The content under the shadow still takes its touches.
        auto *content = new QWidget(&owner);
        content->setGeometry(0, 100, 375, 50);
        content->show();
        shadow->stackUnder(bar);
        content->stackUnder(shadow);
        QCOMPARE(owner.childAt(100, 145), content);
        // Hidden and gone with the bar.
        bar->hide();
        QVERIFY(!shadow->isVisible());
        QPointer<QLabel> kept(shadow);
        delete bar;
        QVERIFY(!kept);
    }
};

QN_TEST_MAIN(tst_ECCustomerLines)
#include "tst_ECCustomerLines.moc"
