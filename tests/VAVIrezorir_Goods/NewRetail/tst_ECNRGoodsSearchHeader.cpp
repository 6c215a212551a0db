// The goods manager's search look-alike on screen: its parts where they belong, and a tap anywhere
// on it running the callback once with no argument (nothing without a callback).

#include "QNTestMain.h"
#include "ECNRGoodsSearchHeader.h"
#include "PZImageView.h"
#include "QNBaseViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Puts the header on a pushed page, then checks the geometry of its parts and what a tap does.
// Each case builds its own header with shownHeader() after the stage has been reset, so a callback
// set in one case cannot reach another.
class tst_ECNRGoodsSearchHeader : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    // The header is 30 high and as wide as the page, which is what the rectangles in parts() are
    // measured against.
    ECNRGoodsSearchHeader *shownHeader()
    {
        auto *page = m_stage.push(new QNBaseViewController);
        auto *header = ECNRGoodsSearchHeader::initWithFrame(QRect(0, 20, page->width(), 30), page);
        header->show();
        return header;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init() { QVERIFY(m_stage.reset()); }

    void parts()
    {
        ECNRGoodsSearchHeader *header = shownHeader();
        // Centred in the height of 30: 4 above, 22 of icon, 4 below. The label starts at 32, which
        // is 5 + 22 + 5.
        QCOMPARE(header->searchIconView()->geometry(), QRect(5, 4, 22, 22));
        QVERIFY(!header->searchIconView()->image().isNull());
        QCOMPARE(header->placeholderLabel()->geometry(), QRect(32, 6, 271, 18));
        QCOMPARE(header->placeholderLabel()->text(), QStringLiteral("请输入商品名称/SPU编码"));
        // The button covers the whole header, so a tap over the icon or the hint lands on it too.
        QCOMPARE(header->actionButton()->geometry(), header->rect());
    }

    void tapRunsTheCallback_data()
    {
        QTest::addColumn<QPoint>("where"); // null: the centre
        QTest::newRow("centre") << QPoint();
        // Inside the label, which spans x from 32 to 302; the next row, at 360, lies to the right
        // of it.
        QTest::newRow("over the hint") << QPoint(40, 15);
        QTest::newRow("right end") << QPoint(360, 15);
    }
    void tapRunsTheCallback()
    {
        QFETCH(QPoint, where);
        ECNRGoodsSearchHeader *header = shownHeader();
        int calls = 0;
        // Starts false, so it can turn true only if the callback ran with an invalid QVariant.
        bool argumentEmpty = false;
        header->actionCallback = [&](const QVariant &value) {
            ++calls;
            argumentEmpty = !value.isValid();
        };
        QN_TAP(header->actionButton(), where);
        QCOMPARE(calls, 1);
        QVERIFY(argumentEmpty);
    }

    void noCallbackNoCrash()
    {
        // actionCallback is left unset; getting past the tap is the main point.
        ECNRGoodsSearchHeader *header = shownHeader();
        QN_TAP(header->actionButton());
        QVERIFY(header->isVisible());
    }
};

QN_TEST_MAIN(tst_ECNRGoodsSearchHeader)
#include "tst_ECNRGoodsSearchHeader.moc"
