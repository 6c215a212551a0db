// The statistics explanation layer over the window: where the list goes (below the point, or
// pulled up from the bottom edge), its height limit, the bold markup rewritten, the triangle of
// the x form, and taps inside the list keeping it while a tap on the dim area closes it.

#include "QNTestMain.h"
#include "ECStatisticsDesMonostratumCell.h"
#include "ECStatisticsDesMonostratumController.h"
#include "QNBaseViewController.h"
#include "QNMainWindow.h"
#include "QNMarkupLabel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNScreen.h"
#include "QNTestInput.h"
#include "UIScreen_PZ.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QStringList kStatisticsDesTexts{QStringLiteral("<b>支付金额：</b>统计时间内，买家支付的金额"),
                                      QStringLiteral("<b>支付人数：</b>统计时间内，完成支付的去重人数"),
                                      QStringLiteral("客单价=支付金额/支付人数")};
} // namespace

class tst_ECStatisticsDesMonostratum : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QNBaseViewController> m_page;
    QPointer<ECStatisticsDesMonostratumController> m_layer;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(m_stage.reset());
        m_page = m_stage.push(new QNBaseViewController);
        // The page holds one layer.
        m_layer = new ECStatisticsDesMonostratumController(m_page);
    }

    void cleanup()
    {
        QNScreen::setBottomSafeAreaInset(0);
        if (m_layer)
            m_layer->tapAction();
        QVERIFY(m_stage.popToRoot());
        QVERIFY(!m_layer);
    }

    void placedBelowThePoint()
    {
        m_layer->showToController(m_page, kStatisticsDesTexts, 30);
        QCOMPARE(m_layer->parentWidget(), m_stage.window());
        QCOMPARE(m_layer->geometry(), m_stage.window()->rect());
        QNTableView *list = m_layer->tableView();
        // 30 + status bar 20 + navigation bar 44 + 10.
        QCOMPARE(list->geometry().topLeft(), QPoint(15, 104));
        QCOMPARE(list->width(), 345);
        QCOMPARE(list->height(), int(std::lround(list->contentHeight() + 10)));
        QCOMPARE(list->visibleCells().size(), 3);
        QVERIFY(m_layer->icon()->isHidden());
        // The indicator's name is rewritten into the condensed bold face; other texts stay.
        QCOMPARE(m_layer->dataArray().at(0),
                 QStringLiteral("<font face='HelveticaNeue-CondensedBold'>支付金额：</font>统计时间内，买家支付的金额"));
        QCOMPARE(m_layer->dataArray().at(2), kStatisticsDesTexts.at(2));
        // Lines 5 apart, and each row as high as its text so spaced plus 10.
        {
            const QString longText = QStringLiteral("<b>客单价：</b>") + QString(60, QChar(0x7EDF));
            m_layer->showToController(m_page, {longText}, 30);
            auto *wrapped = qobject_cast<ECStatisticsDesMonostratumCell *>(list->cellForRowAtIndexPath({0, 0}));
            QVERIFY(wrapped);
            auto *label = qobject_cast<QNMarkupLabel *>(wrapped->rtLabel());
            QVERIFY(label);
            QCOMPARE(label->lineSpacing(), 5.0);
            QNMarkupLabel spaced;
            QFont font = spaced.font();
            font.setPixelSize(12);
            spaced.setFont(font);
            spaced.setWordWrap(true);
            spaced.setLineSpacing(5);
            spaced.setText(ECStatisticsDesMonostratumCell::displayMarkup(m_layer->dataArray().at(0)));
            QCOMPARE(list->rectForRowAtIndexPath({0, 0}).height(), double(spaced.heightForWidth(375 - 60) + 10));
            m_layer->showToController(m_page, kStatisticsDesTexts, 30);
        }
        // Drawn bold, since the face itself is not installed.
        auto *first = qobject_cast<ECStatisticsDesMonostratumCell *>(list->cellForRowAtIndexPath({0, 0}));
        QVERIFY(first);
        QCOMPARE(first->rtLabel()->text(),
                 QStringLiteral("<font face='HelveticaNeue-CondensedBold'><b>支付金额：</b></font>统计时间内，买家支付的金额"));
        QCOMPARE(ECStatisticsDesMonostratumCell::displayMarkup(QStringLiteral("<font color='red'>a</font>b")),
                 QStringLiteral("<font color='red'>a</font>b"));
        // A picture tag in a text shows as text: the label reads no file of the device.
        m_layer->showToController(m_page, {QStringLiteral("<b>名称：</b><IMG src='/etc/hostname'>说明<img src=x>")}, 30);
        auto *row = qobject_cast<ECStatisticsDesMonostratumCell *>(list->cellForRowAtIndexPath({0, 0}));
        QVERIFY(row);
        auto *shown = qobject_cast<QNMarkupLabel *>(row->rtLabel());
        QVERIFY(shown);
        QCOMPARE(shown->shownMarkup(),
                 QStringLiteral("<font face=\"HelveticaNeue-CondensedBold\"><b>名称：</b></font>"
                                "&lt;IMG src='/etc/hostname'&gt;说明&lt;img src=x&gt;"));
        QCOMPARE(shown->shownText(), QStringLiteral("名称：<IMG src='/etc/hostname'>说明<img src=x>"));
    }

    void pulledUpFromTheBottom_data()
    {
        QTest::addColumn<bool>("homeIndicator");
        QTest::addColumn<int>("bottomGap");
        QTest::newRow("plain screen") << false << 0;
        QTest::newRow("home indicator") << true << 34;
    }

    void pulledUpFromTheBottom()
    {
        QFETCH(bool, homeIndicator);
        QFETCH(int, bottomGap);
        QNScreen::setBottomSafeAreaInset(homeIndicator ? 34 : 0);
        m_layer->showToController(m_page, kStatisticsDesTexts, 700);
        QNTableView *list = m_layer->tableView();
        QCOMPARE(list->geometry().bottom() + 1, 812 - bottomGap);
    }

    void heightLimit()
    {
        QStringList many;
        for (int i = 0; i < 30; ++i)
            many << QStringLiteral("<b>指标%1：</b>说明").arg(i);
        m_layer->showToController(m_page, many, 0);
        QCOMPARE(m_layer->tableView()->height(), 300);
        QVERIFY(m_layer->tableView()->contentHeight() > 300);
    }

    void triangleAndEmptyLists()
    {
        m_layer->showToController(m_page, kStatisticsDesTexts, 30, 175);
        QVERIFY(!m_layer->icon()->isHidden());
        QCOMPARE(m_layer->icon()->geometry(), QRect(171, 104 - 7, 16, 8));
        // An empty list changes nothing; the point form shows nothing.
        m_layer->showToController(m_page, {}, 300);
        QCOMPARE(m_layer->tableView()->y(), 104);
        QCOMPARE(m_layer->dataArray().size(), 3);
        m_layer->tapAction();
        m_layer->showToController(m_page, kStatisticsDesTexts, QPointF(20, 20));
        QVERIFY(!m_layer->isShown());
        QVERIFY(m_layer->isHidden());
    }

    void tapsInsideKeepTheLayer()
    {
        m_layer->showToController(m_page, kStatisticsDesTexts, 30);
        QN_TAP(m_layer->tableView()->visibleCells().first());
        QVERIFY(m_layer->isShown());
        QN_TAP(m_layer, QPoint(200, 700));
        QVERIFY(!m_layer->isShown());
        QVERIFY(m_layer->isHidden());
        QCOMPARE(m_layer->parentWidget(), m_page.data());
        // Shown again on the next tap of the page.
        m_layer->showToController(m_page, kStatisticsDesTexts, 30);
        QVERIFY(m_layer->isVisible());
        QN_REACHABLE(m_layer->tableView()->visibleCells().first());
    }
};

QN_TEST_MAIN(tst_ECStatisticsDesMonostratum)
#include "tst_ECStatisticsDesMonostratum.moc"
