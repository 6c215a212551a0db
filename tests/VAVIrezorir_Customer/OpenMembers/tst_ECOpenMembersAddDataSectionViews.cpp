// The add-data form's group frames on a shown page, through real taps: the section header's
// call to action, band, title and hairline by name and flag; the footer's "增加一组信息"; the unit
// header row's numbered title, "删除" and top hairline by index, and its delete tap.

#include "QNTestMain.h"
#include "ECOpenMembersSectionFooterView.h"
#include "ECOpenMembersSectionHeaderView.h"
#include "ECOpenMemeberGroupHeaderCell.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Holds one view at a time at the top of the page, as wide as the page.
class ECAddDataViewsTestPage : public QNBaseViewController
{
    Q_OBJECT
public:
    // The page becomes the view's parent and so deletes it. The width is read from the page once,
    // at this moment.
    void hold(QWidget *view, int height)
    {
        view->setParent(this);
        view->setGeometry(0, 100, width(), height);
        // Qt hides a widget whose parent is set, so without this call the view would stay hidden
        // and could not be tapped.
        view->show();
    }
};
} // namespace

class tst_ECOpenMembersAddDataSectionViews : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first and the temporary directory outlives the
    // stage started in it.
    QNPageHarness m_stage;

    // Pushes a new page on each call, so a test calls it once for the view it holds.
    ECAddDataViewsTestPage *page() { return m_stage.push(new ECAddDataViewsTestPage); }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init() { QVERIFY(m_stage.reset()); }
    void cleanup() { QVERIFY(m_stage.reset()); }

    // The band column stands for title, background and hairline together and follows the name
    // alone; the label follows the flag alone. So "" with 1 shows the label without the band, and
    // "孩子信息" with 0 the reverse.
    void headerByNameAndFlag_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("addUserInfo"); // -1: never set
        QTest::addColumn<bool>("band");
        QTest::addColumn<bool>("label");
        QTest::newRow("a name, label never set") << "基本信息" << -1 << true << true;
        QTest::newRow("a name, label on") << "基本信息" << 1 << true << true;
        QTest::newRow("a name, label off") << "孩子信息" << 0 << true << false;
        QTest::newRow("empty name, label on") << "" << 1 << false << true;
        // The texts "(null)" and "<null>" count as no name: the band stays hidden although the
        // string is not empty.
        QTest::newRow("null-like name") << "(null)" << 0 << false << false;
        QTest::newRow("<null> name") << "<null>" << 1 << false << true;
    }
    void headerByNameAndFlag()
    {
        QFETCH(QString, name);
        QFETCH(int, addUserInfo);
        QFETCH(bool, band);
        QFETCH(bool, label);
        auto *header = new ECOpenMembersSectionHeaderView;
        header->setTitleStr(name);
        // With -1 the setter is skipped, so that row checks the state the view starts in, which is
        // label on.
        if (addUserInfo >= 0)
            header->setAddUserInfo(addUserInfo == 1);
        // The geometry checks below rely on this height: the band's top is 85 - 50 = 35.
        page()->hold(header, 85);
        QTRY_VERIFY(header->isVisible());
        // isVisibleTo tells whether the part would show once the header does, so the answer does
        // not depend on the page being on screen.
        QCOMPARE(header->titleLabel()->isVisibleTo(header), band);
        QCOMPARE(header->contentBgView()->isVisibleTo(header), band);
        QCOMPARE(header->line()->isVisibleTo(header), band);
        QCOMPARE(header->addUserInfoLabel()->isVisibleTo(header), label);
        QCOMPARE(header->addUserInfoLabel()->text(), QStringLiteral("补充资料，立即激活"));
        if (band)
            QCOMPARE(header->titleLabel()->text(), name);
        // The label takes the top 30 points, the band the bottom 50.
        QCOMPARE(header->contentBgView()->geometry(), QRect(0, 35, header->width(), 50));
        QCOMPARE(header->addUserInfoLabel()->geometry().top(), 10);
        QCOMPARE(header->iConView()->size(), QSize(22, 22));
    }

    void footerTapCallsItsBlock()
    {
        auto *footer = new ECOpenMembersSectionFooterView;
        int taps = 0;
        page()->hold(footer, 50);
        QCOMPARE(footer->addGroupInfoBtn()->text(), QStringLiteral("增加一组信息"));
        // Without a block a tap does nothing.
        QN_TAP(footer->addGroupInfoBtn());
        // The block refers to the local counter, so the footer must not be tapped once this
        // function has returned.
        footer->addGroupInfoBlock = [&taps] { ++taps; };
        QN_TAP(footer->addGroupInfoBtn());
        // One, not two: the tap made before the block was set is not kept for later.
        QCOMPARE(taps, 1);
        QN_TAP(footer->addGroupInfoBtn());
        QCOMPARE(taps, 2);
    }

    // The number shown is index + 1, padded to two places: index 1 gives "孩子信息 2", index 9 gives
    // "孩子信息10". Index 0 shows the bare name and cannot be deleted. An empty name gets no number,
    // yet its copy at index 2 can still be deleted.
    void unitHeaderByIndex_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("deletable");
        QTest::newRow("first copy") << "孩子信息" << qint64(0) << "孩子信息" << false;
        QTest::newRow("second copy") << "孩子信息" << qint64(1) << "孩子信息 2" << true;
        QTest::newRow("ninth copy") << "孩子信息" << qint64(8) << "孩子信息 9" << true;
        QTest::newRow("tenth copy") << "孩子信息" << qint64(9) << "孩子信息10" << true;
        QTest::newRow("empty name, first") << "" << qint64(0) << "" << false;
        QTest::newRow("empty name, third") << "" << qint64(2) << "" << true;
    }
    void unitHeaderByIndex()
    {
        QFETCH(QString, name);
        QFETCH(qint64, index);
        QFETCH(QString, title);
        QFETCH(bool, deletable);
        auto *cell = new ECOpenMemeberGroupHeaderCell;
        QCOMPARE(cell->reuseIdentifier(), QStringLiteral("ECOpenMemeberGroupHeaderCell"));
        cell->setTitleStr(name);
        cell->setIndex(index);
        page()->hold(cell, 50);
        QCOMPARE(cell->titleLabel()->text(), title);
        QCOMPARE(cell->deleteBtn()->isVisibleTo(cell), deletable);
        QCOMPARE(cell->topLine()->isVisibleTo(cell), index != 0);
        QCOMPARE(cell->deleteBtn()->text(), QStringLiteral("删除"));
    }

    // Going back to index 0 hides the delete button but does not rewrite the title: index 3 made
    // it "地址 4", and that text stays.
    void unitHeaderKeepsNumberWhenIndexGoesBackToZero()
    {
        auto *cell = new ECOpenMemeberGroupHeaderCell;
        cell->setTitleStr(QStringLiteral("地址"));
        cell->setIndex(3);
        cell->setIndex(0);
        page()->hold(cell, 50);
        QCOMPARE(cell->titleLabel()->text(), QStringLiteral("地址 4"));
        QVERIFY(!cell->deleteBtn()->isVisibleTo(cell));
    }

    void deleteTapHandsItsIndex()
    {
        auto *cell = new ECOpenMemeberGroupHeaderCell;
        cell->setTitleStr(QStringLiteral("地址"));
        cell->setIndex(2);
        page()->hold(cell, 50);
        QList<qint64> deleted;
        QN_TAP(cell->deleteBtn()); // no block: nothing
        cell->deleteGroupInfoBlock = [&deleted](qint64 index) { deleted << index; };
        QN_TAP(cell->deleteBtn());
        // The block gets the zero-based index 2, not the number in the title, which counts from
        // one.
        QCOMPARE(deleted, QList<qint64>{2});
    }
};

QN_TEST_MAIN(tst_ECOpenMembersAddDataSectionViews)
#include "tst_ECOpenMembersAddDataSectionViews.moc"
