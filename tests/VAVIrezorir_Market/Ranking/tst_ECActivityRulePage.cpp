// The rules sheet of a ranking activity over a page: the panel's height for no text, a short
// text and a text taller than 7/10 of the screen (which then scrolls), where the text lies in
// the panel, a new text on the kept sheet, the text shown as plain text, and closing by the
// close button or by a tap beside the panel.

#include "QNTestMain.h"
#include "ECActivityRuleViewController.h"
#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "QNBaseViewController.h"
#include "QNMainWindow.h"
#include "QNButton.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {
QString rkRuleLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("%1. 活动期间按门店业绩排名，前五名可获奖励。").arg(i);
    return lines.join(QLatin1Char('\n'));
}

QRect rkRuleInWindow(const QWidget *widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}
} // namespace

class tst_ECActivityRulePage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QNBaseViewController> m_page;

    ECActivityRuleViewController *presentedSheet(const QString &text)
    {
        auto *sheet = new ECActivityRuleViewController(m_page);
        sheet->setContentStr(text);
        sheet->show();
        [&] { QTRY_VERIFY(sheet->isPresented()); }();
        return sheet;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        PZAnimationClock::setInstant(true);
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        m_page = m_stage.push(new QNBaseViewController());
    }

    void panelHeight_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tallest");
        QTest::newRow("no text") << QString() << false;
        QTest::newRow("empty text") << QString("") << false;
        QTest::newRow("one line") << QStringLiteral("活动期间按业绩排名。") << false;
        QTest::newRow("taller than the screen allows") << rkRuleLines(80) << true;
    }
    void panelHeight()
    {
        QFETCH(QString, text);
        QFETCH(bool, tallest);
        ECActivityRuleViewController *sheet = presentedSheet(text);
        const double screenHeight = m_stage.window()->height();
        const double inset = PZIphoneAdaptation::isIPhoneX() ? 34 : 0;
        const QRect panel = rkRuleInWindow(sheet->bgView());
        const QRect scroll = rkRuleInWindow(sheet->contentScrollView());
        QCOMPARE(panel.bottom() + 1, int(screenHeight));
        QCOMPARE(panel.width(), m_stage.window()->width());
        QCOMPARE(sheet->contentLabel()->text(), text);
        QCOMPARE(sheet->contentLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(sheet->contentLabel()->font().pixelSize(), 14);
        QCOMPARE(scroll.width(), m_stage.window()->width() - 30);
        if (tallest) {
            QCOMPARE(panel.height(), qRound(screenHeight / 10 * 7));
            QCOMPARE(scroll.top() - panel.top(), 50);
            QCOMPARE(scroll.bottom(), panel.bottom());
            QVERIFY(sheet->contentLabel()->height() > scroll.height());
            QVERIFY(sheet->contentScrollView()->verticalScrollBar()->maximum() > 0);
        } else {
            // The smallest panel; the text 60 points below its top.
            QCOMPARE(panel.height(), int(145 + inset));
            QCOMPARE(scroll.top() - panel.top(), 60);
            QCOMPARE(panel.bottom() - scroll.bottom(), int(25 + inset));
        }
        QN_REACHABLE(sheet->closeButton());
        QCOMPARE(sheet->titleLabel()->text(), QStringLiteral("活动规则"));
    }

    // A mid-length text: header, text, 10 points and the bottom margin.
    void panelFollowsTheText()
    {
        ECActivityRuleViewController *sheet = presentedSheet(rkRuleLines(12));
        const double inset = PZIphoneAdaptation::isIPhoneX() ? 34 : 0;
        const int textHeight = QFontMetrics(sheet->contentLabel()->font())
                                   .boundingRect(QRect(0, 0, m_stage.window()->width() - 30, 100000), Qt::TextWordWrap, rkRuleLines(12))
                                   .height();
        QCOMPARE(sheet->bgView()->height(), int(50 + textHeight + 10 + 25 + inset));
        QCOMPARE(sheet->contentLabel()->height(), textHeight);

        // The kept sheet takes a new text and shrinks to it.
        sheet->setContentStr(QStringLiteral("一条规则"));
        QCOMPARE(sheet->contentLabel()->text(), QStringLiteral("一条规则"));
        QCOMPARE(sheet->bgView()->height(), int(145 + inset));
        // Markup stays text.
        sheet->setContentStr(QStringLiteral("<b>加粗</b>"));
        QCOMPARE(sheet->contentLabel()->textFormat(), Qt::PlainText);
    }

    // The white panel hides the page under it everywhere, also behind the text: nothing of a
    // red page shows through the text area, and no style sheet paints the label.
    void panelHidesThePageBelow()
    {
        auto *red = new QWidget(m_page);
        red->setGeometry(m_page->rect());
        QPalette palette = red->palette();
        palette.setColor(QPalette::Window, Qt::red);
        red->setPalette(palette);
        red->setAutoFillBackground(true);
        red->show();
        ECActivityRuleViewController *sheet = presentedSheet(QStringLiteral("1. 活动期间按业绩排名；\n2. 前五名可获奖励。"));
        QVERIFY(!sheet->contentLabel()->testAttribute(Qt::WA_StyledBackground));
        const QImage shot = m_stage.window()->grab().toImage();
        const QRect panel = rkRuleInWindow(sheet->bgView());
        const qreal ratio = shot.devicePixelRatio();
        int reddish = 0;
        for (int y = panel.top(); y <= panel.bottom(); y += 2) {
            for (int x = panel.left(); x <= panel.right(); x += 2) {
                const QColor c = shot.pixelColor(int(x * ratio), int(y * ratio));
                if (c.red() > 150 && c.green() < 100 && c.blue() < 100)
                    ++reddish;
            }
        }
        QCOMPARE(reddish, 0);
        const QRect scroll = rkRuleInWindow(sheet->contentScrollView());
        QCOMPARE(shot.pixelColor(int((scroll.right() - 2) * ratio), int((scroll.top() + 2) * ratio)), QColor(Qt::white));
    }

    void closes_data()
    {
        QTest::addColumn<bool>("byCloseButton");
        QTest::newRow("close button") << true;
        QTest::newRow("tap beside the panel") << false;
    }
    void closes()
    {
        QFETCH(bool, byCloseButton);
        QPointer<ECActivityRuleViewController> sheet = presentedSheet(QStringLiteral("活动期间按业绩排名。"));
        if (byCloseButton) {
            QN_TAP(sheet->closeButton());
        } else {
            QN_SETTLE(sheet->blankAreaButton(), QPoint(20, 20));
            QN_TAP(sheet->blankAreaButton(), QPoint(20, 20));
        }
        QTRY_VERIFY(!sheet || (!sheet->isPresented() && !sheet->isClosing()));
        // A tap on the panel itself closes nothing.
        if (sheet) {
            sheet->show();
            QTRY_VERIFY(sheet->isPresented());
            QN_TAP(sheet->contentScrollView());
            QVERIFY(sheet->isPresented());
        }
    }
};

QN_TEST_MAIN(tst_ECActivityRulePage)
#include "tst_ECActivityRulePage.moc"
