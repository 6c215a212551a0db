// A rank row of an activity's list: place or medal, name and figure by ranking type, reward
// with two decimals, and the signed-in user's own row framed and tagged.

#include "QNTestMain.h"
#include "AMUserInfoModel.h"
#include "ECGuiderRankCell.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNPageHarness.h"
#include "QNStyleKit.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Builds one row in which each value the cell may choose from differs, so a wrong choice shows:
// two names (王芳 for the home, 李雷 for the guider) and two figures (amount 1234.5, 7 cards). Only
// the place and the two wids vary from case to case.
ECactivityRankInfoModel grRow(qint64 place, qint64 homeWid, qint64 guiderWid)
{
    ECactivityRankInfoModel row;
    row.rankNum = place;
    row.homeWid = homeWid;
    row.homeName = QStringLiteral("王芳");
    row.guiderWid = guiderWid;
    row.guiderName = QStringLiteral("李雷");
    row.rankAmount = 1234.5;
    row.openCardNum = 7;
    // 0.125 has an exact binary form, so formatting it to two decimals meets a true tie, not a
    // value slightly to one side.
    row.rewardAmount = 0.125;
    return row;
}
} // namespace

class tst_ECGuiderRankCell : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Turns null by itself when the page is destroyed, so no test is left with a dangling pointer
    // to the page of the one before.
    QPointer<QNBaseViewController> m_page;

    // Makes a filled cell as a child of m_page, which then deletes it under Qt's parent rule, so
    // tests never free it. init() must have put a page up first.
    ECGuiderRankCell *shownCell(qint64 rankType, const ECactivityRankInfoModel &row)
    {
        auto *cell = new ECGuiderRankCell(QNTableViewCell::CellStyle::Default, QStringLiteral("ECGuiderRankCell"), m_page);
        cell->setGeometry(0, 100, 375, 65);
        cell->setRankType(rankType);
        cell->setCellModel(row);
        // Needed because Qt keeps a child hidden when it is added to a parent already on screen,
        // and the visibility checks on the cell's parts would then all read false.
        cell->show();
        return cell;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        PZAnimationClock::setInstant(true);
        // The signed-in user's wid. Cases for an own row put the same 10006 into homeWid or
        // guiderWid.
        AMUserInfoModel::saveUserInfoObject(10006, QStringLiteral("wid"));
        QVERIFY(AMUserInfoModel::userInfo().has_value());
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        m_page = m_stage.push(new QNBaseViewController);
        // A widget counts as visible only when its ancestors are, so the page has to be on screen
        // before a cell is judged.
        QTRY_VERIFY(m_page->isVisible());
    }
    void cleanup() { QVERIFY(m_stage.reset()); }

    void rowTexts_data()
    {
        QTest::addColumn<qint64>("rankType");
        QTest::addColumn<qint64>("place");
        QTest::addColumn<qint64>("homeWid");
        QTest::addColumn<qint64>("guiderWid");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("medal");
        QTest::addColumn<QString>("placeText");
        QTest::addColumn<bool>("own");

        QTest::newRow("amount, gold") << qint64(1) << qint64(1) << qint64(1) << qint64(2) << "王芳" << "1234.50" << true << "01" << false;
        QTest::newRow("amount, copper") << qint64(1) << qint64(3) << qint64(1) << qint64(2) << "王芳" << "1234.50" << true << "03" << false;
        QTest::newRow("amount, place 4") << qint64(1) << qint64(4) << qint64(1) << qint64(2) << "王芳" << "1234.50" << false << "04" << false;
        QTest::newRow("cards, place 12") << qint64(2) << qint64(12) << qint64(1) << qint64(2) << "李雷" << "7" << false << "12" << false;
        // Place 0 lies below the medal places and is still padded to two digits.
        QTest::newRow("cards, place 0") << qint64(2) << qint64(0) << qint64(1) << qint64(2) << "李雷" << "7" << false << "00" << false;
        QTest::newRow("other type as cards, place 100") << qint64(5) << qint64(100) << qint64(1) << qint64(2) << "李雷" << "7" << false << "100" << false;
        QTest::newRow("amount, own by home wid") << qint64(1) << qint64(5) << qint64(10006) << qint64(2) << "王芳" << "1234.50" << false << "05" << true;
        // The wid that is compared follows the ranking type: type 1 looks at homeWid alone, so
        // 10006 as guiderWid leaves the row unmarked, while the next case matches it under type 2.
        QTest::newRow("amount ignores the guide wid") << qint64(1) << qint64(5) << qint64(1) << qint64(10006) << "王芳" << "1234.50" << false << "05" << false;
        QTest::newRow("cards, own by guide wid") << qint64(2) << qint64(2) << qint64(1) << qint64(10006) << "李雷" << "7" << true << "02" << true;
    }
    void rowTexts()
    {
        QFETCH(qint64, rankType);
        QFETCH(qint64, place);
        QFETCH(qint64, homeWid);
        QFETCH(qint64, guiderWid);
        QFETCH(QString, name);
        QFETCH(QString, total);
        QFETCH(bool, medal);
        QFETCH(QString, placeText);
        QFETCH(bool, own);

        ECGuiderRankCell *cell = shownCell(rankType, grRow(place, homeWid, guiderWid));
        QTRY_VERIFY(cell->isVisible());
        QCOMPARE(cell->nameLabel()->text(), name);
        QCOMPARE(cell->totalLabel()->text(), total);
        // "%.2f" of 0.125 rounds to even, as C does.
        QCOMPARE(cell->rewardLabel()->text(), QStringLiteral("0.12"));
        // The place text is expected under a medal too: place 1 holds "01" in a label that stays
        // hidden.
        QCOMPARE(cell->sortLabel()->text(), placeText);
        QCOMPARE(cell->iconImgV()->isVisible(), medal);
        // Medal and number exclude each other: places 1 to 3 show the picture, the others the
        // label.
        QCOMPARE(cell->sortLabel()->isVisible(), !medal);
        if (medal)
            QVERIFY(!cell->iconImgV()->pixmap().isNull());
        QCOMPARE(cell->isOwnRow(), own);
        QCOMPARE(cell->tagIcon()->isVisible(), own);
        const QColor mainOne = QNStyleKit::theme("kMain_one");
        const QColor mainTwo = QNStyleKit::theme("kMain_two");
        QCOMPARE(cell->nameLabel()->palette().color(QPalette::WindowText), own ? mainOne : mainTwo);
        QCOMPARE(cell->totalLabel()->palette().color(QPalette::WindowText), own ? QNStyleKit::theme("kMain_black") : mainTwo);
        QCOMPARE(cell->sortLabel()->palette().color(QPalette::WindowText), own ? mainOne : QColor(0xAF, 0xAF, 0xB6));
        QCOMPARE(cell->contentBgView()->styleSheet().contains(QStringLiteral("2px solid")), own);
    }

    // Guards against marks left over when a cell is filled a second time. Under type 2, guider
    // 10006 at place 2 has both the medal and the tag; filling in guider 2 at place 6 must remove
    // both and bring the text to "06", without the type being set again.
    void refilledRowDropsTheOwnMark()
    {
        ECGuiderRankCell *cell = shownCell(2, grRow(2, 1, 10006));
        QVERIFY(cell->isOwnRow());
        cell->setCellModel(grRow(6, 1, 2));
        QVERIFY(!cell->isOwnRow());
        QVERIFY(!cell->tagIcon()->isVisible());
        QVERIFY(!cell->iconImgV()->isVisible());
        QCOMPARE(cell->sortLabel()->text(), QStringLiteral("06"));
    }
};

QN_TEST_MAIN(tst_ECGuiderRankCell)
#include "tst_ECGuiderRankCell.moc"
