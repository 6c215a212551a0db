// The area-code picker against the sandbox gateway's account service: the zones in the
// server's order with the caller's code checked (the first match, else the first row), a row
// tap answering once and closing, a tap outside the list closing without an answer, a failed
// or malformed list leaving it open and empty, and the request going to the environment's host.

#include "QNTestMain.h"
#include "ECAreaCell.h"
#include "ECSelectedAreaViewController.h"
#include "PZAnimationClock.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestSession.h"

#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kZonesRoute = QStringLiteral("/manage/user/getAllZones");

QJsonObject areaZone(const char *name, const char *display, const char *zone)
{
    return QJsonObject{{"zoneName", QString::fromUtf8(name)}, {"displayName", display}, {"zone", zone}};
}

QJsonObject areaZonesAnswer(const QJsonArray &zones)
{
    return QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", zones}};
}
} // namespace

class tst_ECSelectedArea : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;

    struct Answer
    {
        QStringList calls;
    };

    ECSelectedAreaViewController *openPicker(const QString &shown, Answer *answer)
    {
        auto *picker = new ECSelectedAreaViewController;
        picker->filterViewControllerdefaultAreaStr(shown, [answer](const QString &display, const QString &zone) {
            answer->calls << display + QLatin1Char('|') + zone;
        });
        picker->show();
        return picker;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        QNTestSession::registerBusiness(*m_harness.gateway(), QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
    }
    void cleanupTestCase() { m_harness.finish(); }
    void cleanup() { QVERIFY(m_harness.reset()); }

    // The checked row: the first record whose display code is the caller's, else row 0.
    void checkedRow_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("checked");
        QTest::newRow("third is +86") << QStringLiteral("+86") << 2;
        QTest::newRow("no match") << QStringLiteral("+1") << 0;
        QTest::newRow("two share +852: the first") << QStringLiteral("+852") << 1;
    }
    void checkedRow()
    {
        QFETCH(QString, shown);
        QFETCH(int, checked);
        m_harness.gateway()->setFixture(kZonesRoute,
                                        areaZonesAnswer({areaZone("新加坡", "+65", "0065"), areaZone("中国香港", "+852", "00852"),
                                                         areaZone("中国大陆", "+86", "0086"), areaZone("香港离岛", "+852", "00852")}));
        Answer answer;
        QPointer<ECSelectedAreaViewController> picker = openPicker(shown, &answer);
        QTRY_COMPARE(picker->zoneMutArr().size(), qsizetype(4));
        QCOMPARE(picker->selectedIndex(), qsizetype(checked));
        QCOMPARE(picker->titleLabel()->text(), QStringLiteral("选择国家和地区"));
        QCOMPARE(picker->titleLabel()->y(), 160);
        QCOMPARE(picker->titleLabel()->font().families().value(0), QStringLiteral("PingFangSC-Semibold"));
        QCOMPARE(picker->titleLabel()->font().pixelSize(), 18);
        for (int row = 0; row < 4; ++row) {
            auto *cell = qobject_cast<ECAreaCell *>(picker->tableView()->cellForRowAtIndexPath({0, row}));
            QVERIFY(cell);
            QCOMPARE(cell->checkMarkImageView()->isVisible(), row == checked);
        }
        auto *third = qobject_cast<ECAreaCell *>(picker->tableView()->cellForRowAtIndexPath({0, 2}));
        QCOMPARE(third->titleStringLabel()->text(), QStringLiteral("中国大陆  +86"));
        picker->dismiss();
    }

    // A row tap answers once, display code first, and closes; the request went to the
    // environment's account service (the gateway), not a fixed host.
    void rowTapAnswers()
    {
        Answer answer;
        QPointer<ECSelectedAreaViewController> picker = openPicker(QStringLiteral("+86"), &answer);
        QTRY_COMPARE(picker->zoneMutArr().size(), qsizetype(4)); // the gateway's own zone list
        QCOMPARE(m_harness.gateway()->count(kZonesRoute), 1);
        QNTableViewCell *row = picker->tableView()->cellForRowAtIndexPath({0, 1});
        QVERIFY(row);
        QN_TAP(row);
        QCOMPARE(answer.calls, QStringList{QStringLiteral("+852|00852")});
        QTRY_VERIFY(!picker);
    }

    // The dimmed area above the title, and the title, close it without an answer; the empty
    // part of the list does not.
    void outsideTapCloses()
    {
        Answer answer;
        QPointer<ECSelectedAreaViewController> picker = openPicker(QStringLiteral("+86"), &answer);
        QTRY_COMPARE(picker->zoneMutArr().size(), qsizetype(4));
        QN_TAP(picker->tableView(), QPoint(picker->tableView()->width() / 2, picker->tableView()->height() - 20));
        QVERIFY(picker && picker->isVisible());
        QN_TAP(picker->titleLabel());
        QTRY_VERIFY(!picker);
        QVERIFY(answer.calls.isEmpty());

        QPointer<ECSelectedAreaViewController> again = openPicker(QStringLiteral("+86"), &answer);
        QN_TAP(again, QPoint(again->width() / 2, 80));
        QTRY_VERIFY(!again);
        QVERIFY(answer.calls.isEmpty());
    }

    // A failed request or a list that is no list: the overlay stays open and empty.
    void failureLeavesEmpty_data()
    {
        QTest::addColumn<bool>("malformed");
        QTest::newRow("server error") << false;
        QTest::newRow("data not a list") << true;
    }
    void failureLeavesEmpty()
    {
        QFETCH(bool, malformed);
        if (malformed)
            m_harness.gateway()->setFixture(kZonesRoute, QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"zone", "0086"}}}});
        else
            m_harness.gateway()->setBehaviour(kZonesRoute, {.errcode = "500", .errmsg = "服务繁忙"});
        Answer answer;
        QPointer<ECSelectedAreaViewController> picker = openPicker(QStringLiteral("+86"), &answer);
        QTRY_VERIFY(m_harness.gateway()->count(kZonesRoute) >= 1);
        QTest::qWait(200);
        QVERIFY(picker && picker->isVisible());
        QCOMPARE(picker->tableView()->totalRows(), 0);
        picker->dismiss();
    }
};

QN_TEST_MAIN(tst_ECSelectedArea)
#include "tst_ECSelectedArea.moc"
