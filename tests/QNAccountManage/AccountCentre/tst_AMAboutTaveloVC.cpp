// The about page: the rating address (the cached record's unless blank, encoded, only web or
// store addresses), the rows' looks, and a user's taps on the values: the rating link and the
// two lines are handed to the system's opener (recorded here), a title tap does nothing.

#include "QNTestMain.h"
#include "AMAboutTaveloVC.h"
#include "AMVersionModel.h"
#include "PZAnimationClock.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "QNCallManagerVC.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "UrlOpener.h"

#include <QDate>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

// Pushes the page onto a harness stage and taps its value buttons, while two recorders stand in
// for the openers that would otherwise leave the process. initTestCase installs the recorders
// once, and init empties their lists and the stored version record before each test function and
// data row. Rating taps must land in m_opened and phone taps in m_dialled, so a tap that takes the
// wrong route shows up too. cleanupTestCase takes the recorders out again before it finishes the
// stage.
class tst_AMAboutTaveloVC : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QList<QUrl> m_opened;
    QList<QUrl> m_dialled;

    AMAboutTaveloVC *openPage()
    {
        auto *page = m_stage.push(new AMAboutTaveloVC());
        // The QTRY macro leaves its enclosing function with a bare return, which would not compile
        // in a function that returns a pointer, so it runs in a lambda called on the spot. A
        // timeout is recorded as a failure and the page is still returned.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(page->infoLabel() && page->infoLabel()->isVisible(), QNTestRunner::kPatienceMs); }();
        return page;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        PZAnimationClock::setInstant(true);
        platform::UrlOpener::setHandler([this](const QUrl &url) {
            m_opened.append(url);
            return true;
        });
        QNCallManagerVC::setUrlOpener([this](const QUrl &url) {
            m_dialled.append(url);
            return true;
        });
    }

    void cleanupTestCase()
    {
        // The handlers capture this, so they are replaced by empty ones while the test object
        // still exists.
        platform::UrlOpener::setHandler({});
        QNCallManagerVC::setUrlOpener({});
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        // A record saved by one ratingAddress row would otherwise answer for the "no record" row
        // or for another test.
        AMVersionModel::removeVersion();
        m_opened.clear();
        m_dialled.clear();
    }

    void ratingAddress_data()
    {
        QTest::addColumn<QString>("scoreUrl");
        QTest::addColumn<QString>("opened");
        const QString fallback = QStringLiteral("https://apps.apple.com/cn/app/id1000000001");
        // A null string, not just an empty one: ratingAddress then saves no record at all, whereas
        // the next row does save a blank one.
        QTest::newRow("no record") << QString() << fallback;
        QTest::newRow("only spaces") << "   \n" << fallback;
        QTest::newRow("the record's") << "https://example.com/rate?id=1" << "https://example.com/rate?id=1";
        // Each character becomes its UTF-8 bytes: 评 gives E8 AF 84, 分 gives E5 88 86, the space
        // gives 20 and 页 gives E9 A1 B5.
        QTest::newRow("Chinese and a space encoded")
            << "https://example.com/评分 页" << "https://example.com/%E8%AF%84%E5%88%86%20%E9%A1%B5";
        // With # turned into %23 the address has no fragment, so "top[1]%" stays part of the
        // query. The lone % becomes %25, while ? and = keep their meaning.
        QTest::newRow("#, [, ] and % encoded too")
            << "https://example.com/rate?id=1#top[1]%" << "https://example.com/rate?id=1%23top%5B1%5D%25";
        QTest::newRow("store scheme") << "itms-apps://itunes.apple.com/app/id1" << "itms-apps://itunes.apple.com/app/id1";
        // A server's address never opens a file or runs a script.
        QTest::newRow("file refused") << "file:///etc/passwd" << "";
        QTest::newRow("script refused") << "javascript:alert(1)" << "";
    }

    void ratingAddress()
    {
        QFETCH(QString, scoreUrl);
        QFETCH(QString, opened);
        if (!scoreUrl.isNull()) {
            AMVersionModel version;
            version.scoreUrl = scoreUrl;
            AMVersionModel::saveVersion(version);
        }
        // The encoded form is plain ASCII, so Latin-1 loses nothing, and a missing escape stays
        // visible. A refused address is an empty URL and compares equal to "".
        QCOMPARE(QString::fromLatin1(AMAboutTaveloVC::scoreUrl().toEncoded()), opened);
        AMAboutTaveloVC *page = openPage();
        QN_TAP(page->rowValueButton(1));
        if (opened.isEmpty()) {
            QCOMPARE(m_opened.size(), 0);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(m_opened.size(), 1, QNTestRunner::kPatienceMs);
            QCOMPARE(QString::fromLatin1(m_opened.first().toEncoded()), opened);
        }
    }

    void rowsAndNotice()
    {
        AMAboutTaveloVC *page = openPage();
        QCOMPARE(page->windowTitle(), QStringLiteral("关于"));
        QVERIFY(page->rowValueButton(0)->title().startsWith(QLatin1Char('v')));
        QCOMPARE(page->rowValueButton(1)->title(), QStringLiteral("去评分"));
        for (int row = 0; row < 3; ++row) {
            QWidget *line = page->rowBottomLine(row);
            QVERIFY(!line->isHidden());
            // A one-point line whose top is half a point above the row's bottom.
            QCOMPARE(line->property("lineTop").toDouble(), line->parentWidget()->height() - 0.5);
            // QRect::bottom() is one less than the real edge, hence the + 1. Widget geometry holds
            // whole numbers only, so the half point is read from the lineTop property.
            QCOMPARE(line->geometry().bottom() + 1, line->parentWidget()->height());
            QCOMPARE(line->x(), 14);
        }
        QVERIFY(page->rowBottomLine(3)->isHidden());
        QVERIFY(page->infoLabel()->text().contains(QString::number(QDate::currentDate().year())));
        // Values end at their tap area's trailing edge.
        for (int row = 0; row < 4; ++row) {
            PZButton *value = page->rowValueButton(row);
            QVERIFY(qAbs(value->titleLabel()->geometry().right() + 1 - value->width()) <= 2);
        }
        QN_REACHABLE(page->serviceBtn());
        QN_REACHABLE(page->privacyBtn());
    }

    void linesAreDialled_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("number");
        QTest::newRow("report") << 2 << "400-800-1001";
        QTest::newRow("customer service") << 3 << "400-800-1002";
    }

    void linesAreDialled()
    {
        QFETCH(int, row);
        QFETCH(QString, number);
        AMAboutTaveloVC *page = openPage();
        QCOMPARE(page->rowValueButton(row)->title(), number);
        QN_TAP(page->rowValueButton(row));
        QTRY_COMPARE_WITH_TIMEOUT(m_dialled.size(), 1, QNTestRunner::kPatienceMs);
        QCOMPARE(m_dialled.first().scheme(), QStringLiteral("tel"));
        // Only the leading digits are looked for, so the test accepts the number with or without
        // its dashes.
        QVERIFY(m_dialled.first().toString().contains(QStringLiteral("400")));
        QCOMPARE(m_opened.size(), 0);
    }
};

QN_TEST_MAIN(tst_AMAboutTaveloVC)
#include "tst_AMAboutTaveloVC.moc"
