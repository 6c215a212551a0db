// The workbench's header base (the load hook, heights reported only when they change) and the
// notice bar above the tab bar (its text, "去设置" after the text, both taps reported, the button
// switch).

#include "QNTestMain.h"
#include "ECBaseWorkBenchNoticeView.h"
#include "ECWorkBenchBaseHeaderController.h"
#include "QNBaseViewController.h"
#include "QNLog.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Makes updateHeaderHeight callable from the test, standing in for a header whose height follows
// from loaded data.
class ECWorkBenchBasesDataHeader : public ECWorkBenchBaseHeaderController
{
    Q_OBJECT
public:
    void heightFromData(double height) { updateHeaderHeight(height); }
};

class tst_ECWorkBenchBases : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Shared by the whole class: started once, reset before each test function and finished after
    // the last one.
    QNPageHarness m_stage;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init() { QVERIFY(m_stage.reset()); }

    void headerBase()
    {
        QStringList lines;
        // The sink holds a reference to the local list, so it is taken out again before the first
        // check that could return early.
        QNLogging::setSink([&lines](const QString &line) { lines << line; });
        ECWorkBenchBasesDataHeader header;
        QCOMPARE(header.headerHeight(), 0.0);
        header.doingLoadMessage();
        QNLogging::setSink({});
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().contains(QStringLiteral("subHeader-doingLoadMessage")));
        QList<double> reported;
        // The callback is installed before either height is set, so an empty list proves that
        // setHeaderHeight(150) is silent and that a second 150 from data is no change. Going from
        // 150 to 182 is then the single report.
        header.setReloadHeaderHeight([&reported](double height) { reported << height; });
        header.setHeaderHeight(150);
        header.heightFromData(150);
        QVERIFY(reported.isEmpty());
        header.heightFromData(182);
        QCOMPARE(reported, QList<double>{182});
        QCOMPARE(header.headerHeight(), 182.0);
    }

    void noticeBar()
    {
        auto *page = new QNBaseViewController;
        auto *bar = new ECBaseWorkBenchNoticeView(page);
        bar->setGeometry(0, 600, 375, 30);
        bar->setNoticeTitle(QStringLiteral("开启消息通知，不错过新订单消息！"));
        m_stage.push(page);
        QCOMPARE(bar->noticeLabel()->text(), QStringLiteral("开启消息通知，不错过新订单消息！"));
        QCOMPARE(bar->settingBtn()->text(), QStringLiteral("去设置"));
        // Measured with the label's own font, so the expected frames hold whatever font the
        // platform picks. A text 240 wide would put the button at x = 15 + 240 + 5 = 260.
        const int textWidth = QFontMetrics(bar->noticeLabel()->font()).horizontalAdvance(bar->noticeTitle());
        QCOMPARE(bar->noticeLabel()->geometry(), QRect(15, 7, textWidth, 16));
        QCOMPARE(bar->settingBtn()->geometry(), QRect(15 + textWidth + 5, 7, 45, 16));
        // Placed from the right edge of the 375 wide bar: x = 375 - 15 - 22 = 338.
        QCOMPARE(bar->closeBtn()->geometry(), QRect(375 - 15 - 22, 4, 22, 22));
        // Without a callback both taps do nothing.
        QN_TAP(bar->settingBtn());
        QN_TAP(bar->closeBtn());
        QVERIFY(bar->isVisible());
        QList<qint64> taps;
        bar->setNoticeBtnActionBlock([&taps](qint64 index) { taps << index; });
        QN_TAP(bar->settingBtn());
        QN_TAP(bar->closeBtn());
        // Index 0 is the settings button and 1 the close button, in the order tapped. The two taps
        // made before the callback was set are not delivered late.
        QCOMPARE(taps, (QList<qint64>{0, 1}));
        // The bar never hides itself; hiding "去设置" keeps the close button.
        QVERIFY(bar->isVisible());
        bar->setSetBtnHidden(true);
        QVERIFY(bar->settingBtn()->isHidden());
        QN_REACHABLE(bar->closeBtn());
        QVERIFY(m_stage.popToRoot());
    }
};

QN_TEST_MAIN(tst_ECWorkBenchBases)
#include "tst_ECWorkBenchBases.moc"
