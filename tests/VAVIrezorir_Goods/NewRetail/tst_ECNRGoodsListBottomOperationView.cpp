// The new-retail goods manager's bottom bar on its own, tapped as a merchant taps it: the
// controls each tab offers and where they sit, the codes and counts each tap reports, and the
// select-all mark following the count it is told.

#include "QNTestMain.h"
#include "ECNRGoodsListBottomOperationView.h"
#include "PZAnimationClock.h"
#include "QNTestInput.h"

#include <QPushButton>
#include <QTest>

#include <memory>

class tst_ECNRGoodsListBottomOperationView : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_host;
    // Owned by m_host as its child, so cleanup() destroys it along with the host and the pointer
    // is valid only from init() to cleanup().
    ECNRGoodsListBottomOperationView *m_bar = nullptr;
    // Code and count of each report in the order of the taps, emptied by init().
    QList<std::pair<quint64, QString>> m_taps;

private slots:
    void init()
    {
        // The tests read geometry and visibility straight after a call, so a running animation
        // would give them values from halfway.
        PZAnimationClock::setInstant(true);
        m_host = std::make_unique<QWidget>();
        m_host->resize(375, 812);
        // The parent is set before the constraints, which place the bar against the host's bottom
        // edge, and before the host is shown, so that the bar appears together with it.
        m_bar = ECNRGoodsListBottomOperationView::xibView();
        m_bar->setParent(m_host.get());
        m_bar->setViewConstraintsWithDis(0);
        m_taps.clear();
        m_bar->operationButtonBlock = [this](quint64 code, const QString &count) { m_taps.append({code, count}); };
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    }

    void cleanup() { m_host.reset(); }

    void pinnedToTheBottom()
    {
        QCOMPARE(m_bar->geometry(), QRect(0, 812 - ECNRGoodsListBottomOperationView::barHeight(), 375,
                                          ECNRGoodsListBottomOperationView::barHeight()));
        // A distance of one bar height pushes the bar just below the host: its top is at 812, the
        // host's height. The distance is kept on a resize, so at height 700 the top is at 700.
        m_bar->updateViewConstraintsWithDis(ECNRGoodsListBottomOperationView::barHeight());
        QCOMPARE(m_bar->geometry().top(), 812);
        m_host->resize(375, 700);
        QCOMPARE(m_bar->geometry().top(), 700);
    }

    // onSaleRight is the gap to the bar's right edge, and -1 skips that check. Beside the take-off
    // control the put-on control sits at 120; alone it moves into the place at 15.
    void controlsByTab_data()
    {
        QTest::addColumn<quint64>("tab");
        QTest::addColumn<bool>("onSale");
        QTest::addColumn<bool>("offSale");
        QTest::addColumn<int>("onSaleRight");
        QTest::newRow("全部") << quint64(0) << true << true << 120;
        QTest::newRow("上架中") << quint64(1) << false << true << -1;
        QTest::newRow("已下架") << quint64(2) << true << false << 15;
    }
    void controlsByTab()
    {
        QFETCH(quint64, tab);
        QFETCH(bool, onSale);
        QFETCH(bool, offSale);
        QFETCH(int, onSaleRight);
        m_bar->refreshUI(tab);
        QCOMPARE(m_bar->onSaleLabel()->isVisible(), onSale);
        QCOMPARE(m_bar->offSaleLabel()->isVisible(), offSale);
        // QRect::right() is the last pixel inside the rectangle, hence the extra 1: in a bar 375
        // wide, a label whose right() is 359 has a gap of 375 - 1 - 359 = 15.
        if (onSaleRight >= 0)
            QCOMPARE(m_bar->width() - 1 - m_bar->onSaleLabel()->geometry().right(), onSaleRight);
        if (offSale)
            QCOMPARE(m_bar->width() - 1 - m_bar->offSaleLabel()->geometry().right(), 15);
        QN_REACHABLE(m_bar->selectedImageView());
    }

    // Codes 0/1 for the mark, 2 take-off, 3 put-on, with the last count told.
    void tapsReportCodes()
    {
        m_bar->refreshUI(0);
        // Three of ten leaves the mark off, so the first tap on it further down selects all and
        // the second clears it.
        m_bar->refreshType(0, QStringLiteral("3"), 10);
        QN_TAP(m_bar->offSaleLabel());
        QN_TAP(m_bar->onSaleLabel());
        QN_TAP(m_bar->selectedImageView());
        QVERIFY(m_bar->isSelectedAll());
        QCOMPARE(m_bar->selectImageName(), QStringLiteral("EC_NRGoods_Select"));
        QN_TAP(m_bar->selectedImageView());
        QVERIFY(!m_bar->isSelectedAll());
        QCOMPARE(m_bar->selectImageName(), QStringLiteral("EC_NRGoods_UnSelect"));
        // Clearing the mark reports an empty count, while the other three taps pass on the "3"
        // they were told.
        const QList<std::pair<quint64, QString>> expected{{2, "3"}, {3, "3"}, {0, "3"}, {1, QString()}};
        QCOMPARE(m_taps, expected);
    }

    // Equal numbers are not enough: with zero rows the mark stays off for "0", and also for an
    // empty text, which would convert to 0.
    void markFollowsTheCount_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<qint64>("rows");
        QTest::addColumn<bool>("on");
        QTest::newRow("all of them") << "10" << qint64(10) << true;
        QTest::newRow("one less") << "9" << qint64(10) << false;
        QTest::newRow("none of none") << "0" << qint64(0) << false;
        QTest::newRow("no number") << "" << qint64(0) << false;
    }
    void markFollowsTheCount()
    {
        QFETCH(QString, count);
        QFETCH(qint64, rows);
        QFETCH(bool, on);
        m_bar->refreshType(0, count, rows);
        QCOMPARE(m_bar->isSelectedAll(), on);
        QCOMPARE(m_bar->selectedGoodsCount(), count);
        // The reset has to turn the mark off whether the count had set it or not.
        m_bar->resetSelectedAllButtonStatus();
        QVERIFY(!m_bar->isSelectedAll());
    }
};

QN_TEST_MAIN(tst_ECNRGoodsListBottomOperationView)
#include "tst_ECNRGoodsListBottomOperationView.moc"
