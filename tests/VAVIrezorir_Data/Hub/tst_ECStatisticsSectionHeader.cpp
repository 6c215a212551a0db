// The statistics section header and ground: the title, the buttons shown only when asked for,
// a tap reporting the button, its tag and the section, and the ground painted light at the top
// and white below.

#include "QNTestMain.h"
#include "ECBaseStatisticsController.h"
#include "ECStatisticsSectionHeader.h"
#include "PZThemeManager.h"
#include "QNButton.h"
#include "QNTestInput.h"

#include <QLabel>
#include <QTest>

#include <memory>

// Headers are built in a shown window because isVisible() is true only when the widget and all its
// parents are shown; without that, the visibility checks would fail for buttons that were asked
// for.
class tst_ECStatisticsSectionHeader : public QObject
{
    Q_OBJECT
    std::unique_ptr<QWidget> m_window;

private slots:
    // The theme is loaded before any header or ground is made, and a failure here makes QtTest
    // skip the tests instead of letting them run without it.
    void initTestCase() { QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap"))); }
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 300);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

    void buttonsReportTheirTag_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("tag");
        // The first number is an index into the test's buttons array, the second the tag the
        // callback must report.
        QTest::newRow("explanation") << 0 << 101;
        QTest::newRow("sub") << 1 << 102;
        QTest::newRow("trend") << 2 << 103;
    }
    void buttonsReportTheirTag()
    {
        QFETCH(int, which);
        auto *header = ECStatisticsSectionHeader::initWithFrame(QRect(0, 0, 375, 44), m_window.get());
        // An arbitrary number that the header hands back unchanged in its callback, which lets one
        // callback tell several sections apart.
        header->section = 3;
        header->setTitle(QStringLiteral("核心指标"));
        header->show();
        QCOMPARE(header->titleLabel()->text(), QStringLiteral("核心指标"));
        // The order must match the "which" column: 0 explanation, 1 sub, 2 trend.
        QNButton *buttons[] = {header->desBtn(), header->subBtn(), header->tendencyBtn()};
        // Nothing but the title until asked for.
        for (QNButton *button : buttons)
            QVERIFY(!button->isVisible());
        // All three are shown before one is tapped, so a report with a neighbour's tag would be
        // noticed.
        header->setShowDesBtn(true);
        header->setShowSubBtn(true);
        header->setShowTendencyChart(true);
        QList<std::pair<int, qint64>> reports;
        header->callback = [&reports](QNButton *, int tag, qint64 section) { reports.append({tag, section}); };
        QN_TAP(buttons[which]);
        // value(0) yields a pair of zeros when nothing was reported, so a missing callback fails
        // on the tag and does not read an empty list.
        QTEST(reports.value(0).first, "tag");
        // A tap must report once; two reports with the right tag would pass the line above.
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.first().second, qint64(3));
        // Hidden again: out of reach.
        header->setShowDesBtn(false);
        QVERIFY(!header->desBtn()->isVisible());
    }

    // The titled buttons: an empty title hides the button, any other shows it with that title;
    // the last of the setters wins.
    void titlesShowAndHideTheirButtons_data()
    {
        QTest::addColumn<bool>("sub");
        QTest::addColumn<bool>("titleLast");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("shown");
        QTest::newRow("trend: empty title after show") << false << true << "" << false;
        // The title is set first and hides the button, then the show call brings it back, so it
        // ends visible with an empty title. With the two calls swapped, as in the row above, it
        // ends hidden.
        QTest::newRow("trend: show after empty title") << false << false << "" << true;
        QTest::newRow("trend: a title") << false << true << "查看详情" << true;
        QTest::newRow("sub: empty title after show") << true << true << "" << false;
        QTest::newRow("sub: show after empty title") << true << false << "" << true;
        QTest::newRow("sub: a title") << true << true << "提成方案" << true;
    }
    void titlesShowAndHideTheirButtons()
    {
        QFETCH(bool, sub);
        QFETCH(bool, titleLast);
        QFETCH(QString, title);
        auto *header = ECStatisticsSectionHeader::initWithFrame(QRect(0, 0, 375, 50), m_window.get());
        header->setTitle(QStringLiteral("我的业绩"));
        header->show();
        // These two lambdas let one body serve both buttons: "sub" picks the setter pair and
        // titleLast the order in which the two are called.
        const auto setTitle = [&] { sub ? header->setSubDetailTitle(title) : header->setDetailTitle(title); };
        const auto setShow = [&] { sub ? header->setShowSubBtn(true) : header->setShowTendencyChart(true); };
        if (titleLast) {
            setShow();
            setTitle();
        } else {
            setTitle();
            setShow();
        }
        QNButton *button = sub ? header->subBtn() : header->tendencyBtn();
        QTEST(button->isVisible(), "shown");
        // Checked for hidden buttons too: an empty title hides the button and is still stored,
        // both on the button and in the header's property.
        QCOMPARE(button->titleForState(QNControlState::Normal), title);
        QCOMPARE(sub ? header->subDetailTitle() : header->detailTitle(), title);
        // A hidden button cannot be tapped, so the rest applies to shown ones, including one shown
        // with an empty title, which must still report its tag.
        if (button->isVisible()) {
            int tag = 0;
            header->callback = [&tag](QNButton *, int tapped, qint64) { tag = tapped; };
            QN_TAP(button);
            QCOMPARE(tag, sub ? 102 : 103);
            // The whole title is on the button, inside the header.
            QVERIFY(button->geometry().right() < header->width());
            if (!title.isEmpty())
                QVERIFY(button->width() >= button->sizeHint().width());
        }
    }

    void topSpaceMovesTheTitle()
    {
        auto *header = ECStatisticsSectionHeader::initWithFrame(QRect(0, 0, 375, 44), m_window.get());
        header->setTitle(QStringLiteral("商品排行"));
        // Remembered before the change so the test fixes the shift of 5 and not the title's own
        // starting height.
        const int top = header->titleLabel()->y();
        header->setShowTopSpace(true);
        QCOMPARE(header->titleLabel()->y(), top + 5);
    }

    void groundIsLightAtTheTopAndWhiteBelow()
    {
        auto *ground = new QWidget(m_window.get());
        ground->setGeometry(0, 0, 375, 300);
        ground->show();
        // Called after the widget has its size and is shown, so the ground is laid over the full
        // 300 pixels that are sampled below.
        ECBaseStatisticsController::gradualChange(ground);
        const QImage picture = ground->grab().toImage();
        // The three samples share one column: 2 is near the top, 250 near the bottom and 120 in
        // between.
        QCOMPARE(picture.pixelColor(100, 2).name(), QStringLiteral("#f5f6fa"));
        QCOMPARE(picture.pixelColor(100, 250).name(), QStringLiteral("#ffffff"));
        const QColor middle = picture.pixelColor(100, 120);
        // The red value must lie strictly between 245 and 255. A hard edge between the two colours
        // would give one of the ends and fail, so this proves a gradual change.
        QVERIFY(middle.red() > 0xf5 && middle.red() < 0xff);
    }
};

QN_TEST_MAIN(tst_ECStatisticsSectionHeader)
#include "tst_ECStatisticsSectionHeader.moc"
