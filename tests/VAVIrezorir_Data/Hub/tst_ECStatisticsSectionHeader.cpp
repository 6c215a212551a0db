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

class tst_ECStatisticsSectionHeader : public QObject
{
    Q_OBJECT
    std::unique_ptr<QWidget> m_window;

private slots:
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
        QTest::newRow("explanation") << 0 << 101;
        QTest::newRow("sub") << 1 << 102;
        QTest::newRow("trend") << 2 << 103;
    }
    void buttonsReportTheirTag()
    {
        QFETCH(int, which);
        auto *header = ECStatisticsSectionHeader::initWithFrame(QRect(0, 0, 375, 44), m_window.get());
        header->section = 3;
        header->setTitle(QStringLiteral("核心指标"));
        header->show();
        QCOMPARE(header->titleLabel()->text(), QStringLiteral("核心指标"));
        QNButton *buttons[] = {header->desBtn(), header->subBtn(), header->tendencyBtn()};
        // Nothing but the title until asked for.
        for (QNButton *button : buttons)
            QVERIFY(!button->isVisible());
        header->setShowDesBtn(true);
        header->setShowSubBtn(true);
        header->setShowTendencyChart(true);
        QList<std::pair<int, qint64>> reports;
        header->callback = [&reports](QNButton *, int tag, qint64 section) { reports.append({tag, section}); };
        QN_TAP(buttons[which]);
        QTEST(reports.value(0).first, "tag");
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.first().second, qint64(3));
        // Hidden again: out of reach.
        header->setShowDesBtn(false);
        QVERIFY(!header->desBtn()->isVisible());
    }

    void topSpaceMovesTheTitle()
    {
        auto *header = ECStatisticsSectionHeader::initWithFrame(QRect(0, 0, 375, 44), m_window.get());
        header->setTitle(QStringLiteral("商品排行"));
        const int top = header->titleLabel()->y();
        header->setShowTopSpace(true);
        QCOMPARE(header->titleLabel()->y(), top + 5);
    }

    void groundIsLightAtTheTopAndWhiteBelow()
    {
        auto *ground = new QWidget(m_window.get());
        ground->setGeometry(0, 0, 375, 300);
        ground->show();
        ECBaseStatisticsController::gradualChange(ground);
        const QImage picture = ground->grab().toImage();
        QCOMPARE(picture.pixelColor(100, 2).name(), QStringLiteral("#f5f6fa"));
        QCOMPARE(picture.pixelColor(100, 250).name(), QStringLiteral("#ffffff"));
        const QColor middle = picture.pixelColor(100, 120);
        QVERIFY(middle.red() > 0xf5 && middle.red() < 0xff);
    }
};

QN_TEST_MAIN(tst_ECStatisticsSectionHeader)
#include "tst_ECStatisticsSectionHeader.moc"
