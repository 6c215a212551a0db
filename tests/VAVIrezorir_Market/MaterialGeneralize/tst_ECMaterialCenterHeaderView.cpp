// The material list header on a window of its own, 60 points high as the lists make it: the
// filter button reports 0 and a tap anywhere on the search area reports 1, an unset block is
// skipped, the placeholder reads "搜索店铺页面" until set, and the band, the search area and the
// filter button sit where the header's layout puts them.

#include "QNTestMain.h"
#include "ECMaterialCenterHeaderView.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNButton.h"
#include "QNTestInput.h"

#include <QLabel>
#include <QTest>

#include <memory>

class tst_ECMaterialCenterHeaderView : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    ECMaterialCenterHeaderView *m_header = nullptr;
    QList<int> m_reports;

    // Whether anything but the search area's ground is drawn inside `rect` (header points).
    static bool drawsOver(const QImage &shot, const QRect &rect, qreal ratio)
    {
        const QColor ground(QStringLiteral("#F5F6F8"));
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (shot.pixelColor(QPoint(x, y) * ratio) != ground)
                    return true;
            }
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void init()
    {
        m_reports.clear();
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 812);
        m_header = new ECMaterialCenterHeaderView(m_window.get());
        m_header->setGeometry(0, 0, 375, 60);
        m_header->callBackBlock = [this](int index) { m_reports.append(index); };
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

    void taps_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<int>("report");
        QTest::newRow("filter button") << "filter" << 0;
        QTest::newRow("magnifier") << "magnifier" << 1;
        QTest::newRow("placeholder text") << "placeholder" << 1;
        QTest::newRow("right end of the search area") << "end" << 1;
    }
    void taps()
    {
        QFETCH(QString, part);
        QFETCH(int, report);
        QWidget *search = m_header->searchBgView();
        if (part == "filter") {
            QN_TAP(m_header->filterBtn());
        } else {
            // The points are on the search area; the transparent button over it takes the tap.
            QPoint onArea;
            if (part == "magnifier")
                onArea = m_header->searchImg()->geometry().center();
            else if (part == "placeholder")
                onArea = m_header->searchPlaceholder()->geometry().topLeft() + QPoint(12, 10);
            else
                onArea = QPoint(search->width() - 3, search->height() / 2);
            QN_TAP(m_header->searchBtn(), m_header->searchBtn()->mapFrom(m_header, search->mapTo(m_header, onArea)));
        }
        QCOMPARE(m_reports, QList<int>{report});
    }

    void unsetBlockIsSkipped()
    {
        m_header->callBackBlock = nullptr;
        QN_TAP(m_header->filterBtn());
        QN_TAP(m_header->searchBtn());
        QVERIFY(m_reports.isEmpty());
    }

    void placeholder()
    {
        QCOMPARE(m_header->searchPlaceholder()->text(), QStringLiteral("搜索店铺页面"));
        m_header->setPlaceholder(QStringLiteral("搜索活动专题"));
        QCOMPARE(m_header->placeholder(), QStringLiteral("搜索活动专题"));
        QTRY_COMPARE(m_header->searchPlaceholder()->text(), QStringLiteral("搜索活动专题"));
        QVERIFY(m_header->searchPlaceholder()->isVisible());
    }

    void layout()
    {
        QCOMPARE(m_header->bgView()->geometry(), QRect(0, 0, 375, 50));
        // Left inset 10, right edge 55 short of 375, top 7, 32 high.
        QCOMPARE(m_header->searchBgView()->geometry(), QRect(10, 7, 310, 32));
        QCOMPARE(m_header->searchBtn()->geometry(), QRect(10, 7, 310, 32));
        // 32 by 32, right edge 15 short, centred on the search area.
        QCOMPARE(m_header->filterBtn()->geometry(), QRect(328, 7, 32, 32));
        QCOMPARE(m_header->searchImg()->geometry(), QRect(7, 6, 20, 20));
        QCOMPARE(m_header->searchPlaceholder()->geometry().left(), 7 + 20 + 5);
        QCOMPARE(m_header->searchPlaceholder()->height(), 21);
        QCOMPARE(m_header->searchPlaceholder()->font().pixelSize(), 15);
        // The band is white and the search area is drawn in "#F5F6F8".
        const QImage shot = m_header->grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        QCOMPARE(shot.pixelColor(QPoint(3, 3) * ratio), QColor(QStringLiteral("#FFFFFF")));
        QCOMPARE(shot.pixelColor(QPoint(200, 23) * ratio), QColor(QStringLiteral("#F5F6F8")));
        QVERIFY(!m_header->filterBtn()->currentImage().isNull());
        // The magnifier and the placeholder text are drawn over the search area's ground.
        const QPoint searchAt = m_header->searchBgView()->pos();
        QVERIFY(drawsOver(shot, m_header->searchImg()->geometry().translated(searchAt), ratio));
        QVERIFY(drawsOver(shot, m_header->searchPlaceholder()->geometry().translated(searchAt), ratio));
    }
};

QN_TEST_MAIN(tst_ECMaterialCenterHeaderView)
#include "tst_ECMaterialCenterHeaderView.moc"
