// The customer filter page through real input against the sandbox gateway: opened by the list's
// class name over the whole window with the conditions file's sections, chips writing the
// page's copy of the query, a range row folded open and typed into, the range calendar, the
// option sub-page with local options and with the membership levels, the old tag page and the
// tag page of the tag system 2.0, "筛选" and "重置" handing the query back, and the close
// button leaving the list's query and the page's choices as they were.

#include "QNTestMain.h"
#include "ECCustomerFilterSubControllerNew.h"
#include "ECCustomerFiliterBottomView.h"
#include "ECCustomerFiliterCell.h"
#include "ECCustomerFiliterCollectionViewCell.h"
#include "ECCustomerFiliterController.h"
#include "ECCustomerFiliterHeaderView.h"
#include "ECCustomerFiliterInputCell.h"
#include "ECCustomerFiliterSubController.h"
#include "ECCustomerPublicViewModel.h"
#include "ECCustomerSubFiliterCell.h"
#include "ECCustomerSubFiliterSectionHeaderView.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNCalendarCell.h"
#include "QNCalendarController.h"
#include "QNCalendarControllerCell.h"
#include "QNCalendarView.h"
#include "QNClassRegistry.h"
#include "QNClock.h"
#include "QNMainWindow.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNUserInput.h"
#include "SandboxCustomerBook.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

namespace {
QString filiterPageQueryText(const QVariantMap &query)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(query)).toJson(QJsonDocument::Compact));
}

// 15 March 2026, noon: the calendar's current month is March 2026 (its section 12).
qint64 filiterPageNow()
{
    return QDateTime(QDate(2026, 3, 15), QTime(12, 0)).toMSecsSinceEpoch();
}
} // namespace

class tst_ECCustomerFiliterController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    QPointer<QNBaseViewController> m_host;
    QPointer<ECCustomerFiliterController> m_page;
    QList<QVariantMap> m_handedBack;

    // The filter as the customer list makes it (by the name it asks for), with the list's query.
    ECCustomerFiliterController *openFilter(const QVariantMap &query = {{"orderBy", "lastConsumeTime"}})
    {
        m_host = m_harness.push(new QNBaseViewController);
        m_page = qobject_cast<ECCustomerFiliterController *>(
            QNClassRegistry::instance().create(QStringLiteral("ECCustomerFiliterViewController")));
        if (!m_page)
            return nullptr;
        m_page->setParent(m_host);
        m_page->hide();
        m_handedBack.clear();
        connect(m_page, &ECCustomerFiliterController::queryParameterDicConfirmed, this,
                [this](const QVariantMap &handed) { m_handedBack << handed; });
        reopen(query);
        return m_page;
    }

    void reopen(const QVariantMap &query)
    {
        QMetaObject::invokeMethod(m_page, "setQueryParameterDic", Qt::DirectConnection, Q_ARG(QVariantMap, query));
        QMetaObject::invokeMethod(m_page, "show", Qt::DirectConnection);
    }

    // The store's tag system as the sandbox answers it, asked afresh by the next filter.
    void useTagSystem(int status)
    {
        m_harness.gateway()->service<SandboxCustomerBook>().setUpgradeStatus(status);
        ECCustomerPublicViewModel::sharedECCustomerPublicViewModel().removeCustomerUpgradeType();
    }

    // The section's header, scrolled into reach as a user would.
    ECCustomerFiliterHeaderView *header(int section)
    {
        for (int turn = 0; turn < 30; ++turn) {
            ECCustomerFiliterHeaderView *view = m_page->headerView(section);
            if (view && QNUserInput::whyUnreachable(view).isEmpty())
                return view;
            const bool below = !view && m_page->tableView()->indexPathsForVisibleRows().value(0).section < section;
            if (!QNTestInput::scroll(m_page->tableView()->viewport(), QPoint(0, below || !view ? -120 : 120)))
                return nullptr;
        }
        return nullptr;
    }

    ECCustomerFiliterCollectionViewCell *chip(int section, int index)
    {
        if (!header(section))
            return nullptr;
        ECCustomerFiliterCell *cell = m_page->conditionCell(section);
        ECCustomerFiliterCollectionViewCell *found = cell ? cell->chips().value(index) : nullptr;
        for (int turn = 0; found && turn < 10 && !QNUserInput::whyUnreachable(found).isEmpty(); ++turn) {
            if (!QNTestInput::scroll(m_page->tableView()->viewport(), QPoint(0, -120)))
                return nullptr;
        }
        return found;
    }

    QString headerText(int section)
    {
        ECCustomerFiliterHeaderView *view = m_page->headerView(section);
        return view ? view->subTitleLabel()->text() : QStringLiteral("<no header>");
    }

    // Header taps and sub-page openings closer than 0.3 s are one: the next comes later.
    static void later() { QNClock::advance(ECCustomerFiliterController::TapGuardMs + 1); }

    ECCustomerFiliterSubController *openedSub()
    {
        // The tag item asks the tag-system status first; the drawer opens with its answer.
        if (!QTest::qWaitFor([this] { return m_page->existingSubFiliterViewController(); }, QNTestRunner::kPatienceMs))
            return nullptr;
        ECCustomerFiliterSubController *sub = m_page->existingSubFiliterViewController();
        if (!QTest::qWaitFor([sub] { return sub->isShow() && sub->tableView()->x() == 45; }, QNTestRunner::kPatienceMs))
            return nullptr;
        return sub;
    }

    static QNCalendarCell *calendarDay(QNCalendarController *calendar, int day)
    {
        for (QNTableViewCell *cell : calendar->tableView()->visibleCells()) {
            auto *row = qobject_cast<QNCalendarControllerCell *>(cell);
            if (row && row->section == 12)
                return row->calendarView()->cellAt(day - 1 + QDate(2026, 3, 1).dayOfWeek() % 7);
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        QNTestSession::registerBusiness(*m_harness.gateway(), QStringLiteral("zodud"));
        QNTestSession::registerBusiness(*m_harness.gateway(), QStringLiteral("lumexor"));
        VAVIrezorir_CustomerModule::registerModule();
    }

    void cleanupTestCase() { m_harness.finish(); }

    void init()
    {
        ECTestStore::actAsStore();
        // A second later for every test: the tap guards remember the last test's taps.
        static qint64 tests = 0;
        QNClock::setFixed(filiterPageNow() + 1000 * ++tests);
        // The old tag back end unless a test switches the store to the tag system 2.0.
        useTagSystem(1);
    }

    void cleanup()
    {
        PZAnimationClock::setManual(false);
        QNClock::reset();
        delete m_page;
        QVERIFY(m_harness.reset());
    }

    void pageShowsTheConditions()
    {
        QVERIFY(openFilter());
        QTRY_VERIFY(m_page->isVisible());
        QCOMPARE(m_page->geometry(), m_harness.window()->rect());
        QCOMPARE(m_page->statusBarView()->findChild<QLabel *>(QStringLiteral("titleLabel"))->text(), QStringLiteral("筛选客户"));
        QN_REACHABLE(m_page->closeButton());
        QCOMPARE(m_page->bottomView()->rightBtn()->text(), QStringLiteral("筛选"));
        QCOMPARE(m_page->bottomView()->geometry(), QRect(0, 812 - 60, 375, 60));
        QCOMPARE(m_page->tableView()->y(), 59);
        QCOMPARE(header(0)->titleLabel()->text(), QStringLiteral("成为客户时间"));
        QCOMPARE(header(0)->subTitleLabel()->text(), QStringLiteral("请选择"));
        QCOMPARE(header(0)->arrowStyle(), quint64(ECCustomerFiliterHeaderView::RightArrow));
        QCOMPARE(m_page->tableView()->rectForRowAtIndexPath({2, 0}).height(), 65.0); // one line of chips, section 2
        QCOMPARE(header(5)->height(), 50);
        QCOMPARE(header(6)->arrowStyle(), quint64(ECCustomerFiliterHeaderView::DownArrow));
        QCOMPARE(m_page->tableView()->numberOfRowsInSection(6), 0);
        QCOMPARE(chip(2, 0)->titleLabel()->text(), QStringLiteral("小程序"));
        QCOMPARE(chip(3, 1)->titleLabel()->text(), QStringLiteral("会员"));
        QVERIFY(chip(3, 1)->selectedImageView()->isVisibleTo(chip(3, 1)));
        QVERIFY(!chip(3, 0)->selectedImageView()->isVisibleTo(chip(3, 0)));
        QCOMPARE(chip(2, 0)->size(), ECCustomerFiliterCell::chipSize(375, 4).toSize());
    }

    // Chips write the page's copy; "筛选" hands it back with the list's own keys and closes.
    void chipsThenConfirm()
    {
        QVERIFY(openFilter());
        QN_TAP(chip(2, 0));   // 小程序
        QN_TAP(chip(3, 0));   // 粉丝
        QN_TAP(chip(3, 3));   // 普通客户
        QVERIFY(chip(2, 0)->isChipSelected());
        QN_TAP(chip(3, 3));   // 普通客户 off again
        QVERIFY(m_handedBack.isEmpty());
        QN_TAP(m_page->bottomView()->rightBtn());
        QCOMPARE(m_handedBack.size(), 1);
        QCOMPARE(filiterPageQueryText(m_handedBack.first()),
                 QStringLiteral(R"({"channelIdList":[1],"customerIdentityList":[1],"fans":1,"orderBy":"lastConsumeTime"})"));
        QTRY_VERIFY(!m_page->isVisible());
        QCOMPARE(m_page->parentWidget(), m_host.data());

        // Shown again with the list's query: the choices are still there.
        reopen(m_handedBack.first());
        QTRY_VERIFY(m_page->isVisible());
        QVERIFY(chip(2, 0)->isChipSelected());
        QN_TAP(chip(2, 0));
        QN_TAP(m_page->bottomView()->rightBtn());
        QCOMPARE(filiterPageQueryText(m_handedBack.last()),
                 QStringLiteral(R"({"channelIdList":[],"customerIdentityList":[1],"fans":1,"orderBy":"lastConsumeTime"})"));
    }

    // Closing without "筛选": nothing handed back, and the next opening shows what the list's
    // query says, not the abandoned taps.
    void closeWithoutConfirm()
    {
        QVERIFY(openFilter());
        QN_TAP(chip(2, 1)); // H5
        QVERIFY(chip(2, 1)->isChipSelected());
        QN_TAP(m_page->closeButton());
        QTRY_VERIFY(!m_page->isVisible());
        QVERIFY(m_handedBack.isEmpty());
        QCOMPARE(filiterPageQueryText(m_page->queryParameterDic()), QStringLiteral(R"({"orderBy":"lastConsumeTime"})"));
        reopen({{"orderBy", "lastConsumeTime"}});
        QTRY_VERIFY(m_page->isVisible());
        QVERIFY(!chip(2, 1)->isChipSelected());
        QN_TAP(m_page->bottomView()->rightBtn());
        QCOMPARE(filiterPageQueryText(m_handedBack.first()), QStringLiteral(R"({"orderBy":"lastConsumeTime"})"));
    }

    // A range row unfolds from its header; the typed bounds are written when editing ends, an
    // emptied bound takes its key along, and folding keeps what was written.
    void rangeInput()
    {
        QVERIFY(openFilter());
        QN_TAP(header(6));
        QTRY_COMPARE(m_page->tableView()->numberOfRowsInSection(6), 1);
        QCOMPARE(header(6)->arrowStyle(), quint64(ECCustomerFiliterHeaderView::UpArrow));
        ECCustomerFiliterInputCell *cell = m_page->inputCell(6);
        QVERIFY(cell);
        QCOMPARE(cell->startTF()->placeholderText(), QStringLiteral("最低积分"));
        QN_TYPE(cell->startTF(), QStringLiteral("1a0"));
        QN_TYPE(cell->endTF(), QStringLiteral("200"));
        QCOMPARE(cell->startTF()->text(), QStringLiteral("10")); // the number pad has no letters
        QN_TAP(cell->startTF());
        QTRY_COMPARE(filiterPageQueryText(m_page->queryParameterDic()),
                     QStringLiteral(R"({"endPoint":200,"orderBy":"lastConsumeTime","startPoint":10})"));
        QN_TYPE(cell->startTF(), QString());
        QN_TAP(cell->endTF());
        QTRY_COMPARE(filiterPageQueryText(m_page->queryParameterDic()), QStringLiteral(R"({"endPoint":200,"orderBy":"lastConsumeTime"})"));
        later();
        QN_TAP(header(6));
        QTRY_COMPARE(m_page->tableView()->numberOfRowsInSection(6), 0);
        QN_TAP(m_page->bottomView()->rightBtn());
        QCOMPARE(filiterPageQueryText(m_handedBack.first()), QStringLiteral(R"({"endPoint":200,"orderBy":"lastConsumeTime"})"));
    }

    // A date condition's header opens the range calendar; the range comes back in milliseconds.
    void dateRangeOnTheCalendar()
    {
        QVERIFY(openFilter());
        QN_TAP(header(0));
        QNCalendarController *calendar = m_page->calendarController();
        QTRY_COMPARE(calendar->x(), 45);
        QN_TAP(calendarDay(calendar, 17));
        QN_TAP(calendarDay(calendar, 20));
        QTRY_COMPARE(calendar->x(), 375);
        QCOMPARE(headerText(0), QStringLiteral("2026/03/17-2026/03/20"));
        const qint64 start = QDate(2026, 3, 17).startOfDay().toSecsSinceEpoch() * 1000;
        const qint64 end = (QDate(2026, 3, 20).startOfDay().toSecsSinceEpoch() + 86399) * 1000;
        QN_TAP(m_page->bottomView()->rightBtn());
        QCOMPARE(m_handedBack.first().value("customerStartTime").toLongLong(), start);
        QCOMPARE(m_handedBack.first().value("customerEndTime").toLongLong(), end);
    }

    // An option of the file with a list of its own: the sub-page opens with its first option
    // chosen; another one confirmed writes it.
    void localSubPage()
    {
        QVERIFY(openFilter());
        QN_TAP(chip(13, 0)); // 性别
        ECCustomerFiliterSubController *sub = openedSub();
        QVERIFY(sub);
        QTRY_VERIFY(sub->rowCell(2));
        QCOMPARE(sub->firstSectionHeaderView()->titleLabel()->text(), QStringLiteral("性别"));
        QCOMPARE(sub->firstSectionHeaderView()->detailLabel()->text(), QStringLiteral("已选1项"));
        QVERIFY(sub->rowCell(0)->selectedImageView()->isVisibleTo(sub->rowCell(0)));
        QN_TAP_ROW(sub->tableView(), {0, 1}); // 女
        QTRY_VERIFY(sub->rowCell(1) && sub->rowCell(1)->selectedImageView()->isVisibleTo(sub->rowCell(1)));
        QVERIFY(!sub->rowCell(0)->selectedImageView()->isVisibleTo(sub->rowCell(0)));
        QN_TAP(sub->bottomView()->rightBtn());
        QTRY_VERIFY(!sub->isVisible());
        QVERIFY(chip(13, 0)->isChipSelected());
        QN_TAP(m_page->bottomView()->rightBtn());
        QCOMPARE(filiterPageQueryText(m_handedBack.first()), QStringLiteral(R"({"gender":2,"orderBy":"lastConsumeTime"})"));
    }

    // A swipe to the right takes the sub-page back without a hand-back; the option tapped stays
    // marked with its identity and no keys of its own.
    void subPageSwipesBack()
    {
        QVERIFY(openFilter());
        QN_TAP(chip(3, 2)); // 推客
        ECCustomerFiliterSubController *sub = openedSub();
        QVERIFY(sub);
        QTRY_VERIFY(sub->rowCell(1));
        QN_TAP_ROW(sub->tableView(), {0, 1});
        QN_SWIPE(sub->tableView()->viewport(), QPoint(150, 0));
        QTRY_VERIFY(!sub->isVisible());
        QVERIFY(chip(3, 2)->isChipSelected());
        QCOMPARE(filiterPageQueryText(m_page->queryParameterDic()),
                 QStringLiteral(R"({"customerIdentityList":[3],"orderBy":"lastConsumeTime"})"));
        // The marks live on the option's own list: the next opening shows the second chosen.
        later();
        QN_TAP(chip(3, 2));
        QN_TAP(chip(3, 2));
        QVERIFY(openedSub());
        QTRY_VERIFY(sub->rowCell(1) && sub->rowCell(1)->selectedImageView()->isVisibleTo(sub->rowCell(1)));
        QN_TAP(sub->bottomView()->rightBtn());
        QTRY_VERIFY(!sub->isVisible());
        QCOMPARE(filiterPageQueryText(m_page->queryParameterDic()),
                 QStringLiteral(R"({"customerIdentityList":[3],"orderBy":"lastConsumeTime","tuike":1,"tuikeRankIdList":[2]})"));
    }

    // Membership levels from the server: -1 and the other levels exclude each other; "取消"
    // hands back nothing chosen, which leaves no member keys.
    void membershipLevels()
    {
        QVERIFY(openFilter());
        QN_TAP(chip(3, 1)); // 会员
        ECCustomerFiliterSubController *sub = openedSub();
        QVERIFY(sub);
        QTRY_VERIFY(sub->rowCell(4));
        QCOMPARE(sub->rowCell(0)->titleLabel()->text(), QStringLiteral("全部等级"));
        QVERIFY(sub->rowCell(0)->selectedImageView()->isVisibleTo(sub->rowCell(0)));
        QN_TAP_ROW(sub->tableView(), {0, 2});
        QTRY_VERIFY(!sub->rowCell(0)->selectedImageView()->isVisibleTo(sub->rowCell(0)));
        QN_TAP_ROW(sub->tableView(), {0, 3});
        QTRY_COMPARE(sub->firstSectionHeaderView()->detailLabel()->text(), QStringLiteral("已选2项"));
        QN_TAP(sub->bottomView()->rightBtn());
        QTRY_VERIFY(!sub->isVisible());
        QCOMPARE(filiterPageQueryText(m_page->queryParameterDic()),
                 QStringLiteral(R"({"customerIdentityList":[2],"membership":1,"membershipRankList":[2,3],"orderBy":"lastConsumeTime"})"));

        // Off and on again: "取消" leaves the option unchosen and without keys.
        later();
        QN_TAP(chip(3, 1));
        QVERIFY(!chip(3, 1)->isChipSelected());
        QN_TAP(chip(3, 1));
        QVERIFY(openedSub());
        QTRY_VERIFY(sub->rowCell(0));
        QN_TAP(sub->bottomView()->leftBtn());
        QTRY_VERIFY(!sub->isVisible());
        QVERIFY(!chip(3, 1)->isChipSelected());
        QCOMPARE(filiterPageQueryText(m_page->queryParameterDic()), QStringLiteral(R"({"orderBy":"lastConsumeTime"})"));
    }

    // The old tag back end: pages of tags on the sub-page; "全部标签" alone hands back none.
    void oldTagPage()
    {
        QVERIFY(openFilter());
        QN_TAP(header(5));
        ECCustomerFiliterSubController *sub = openedSub();
        QVERIFY(sub);
        QTRY_COMPARE(sub->tableView()->numberOfRowsInSection(0), 10);
        QVERIFY(sub->rowCell(0)->selectedImageView()->isVisibleTo(sub->rowCell(0)));
        QN_TAP(sub->bottomView()->rightBtn());
        QTRY_VERIFY(!sub->isVisible());
        QCOMPARE(headerText(5), QStringLiteral("请选择"));
        QCOMPARE(filiterPageQueryText(m_page->queryParameterDic()), QStringLiteral(R"({"orderBy":"lastConsumeTime","tagIdList":[]})"));

        later();
        QN_TAP(header(5));
        QVERIFY(openedSub());
        QTRY_COMPARE(sub->tableView()->numberOfRowsInSection(0), 10);
        QN_TAP_ROW(sub->tableView(), {0, 1});
        QN_TAP_ROW(sub->tableView(), {0, 2});
        QN_TAP(sub->bottomView()->rightBtn());
        QTRY_VERIFY(!sub->isVisible());
        QCOMPARE(headerText(5), QStringLiteral("已选2项"));
        QCOMPARE(m_page->queryParameterDic().value("tagIdList").toList(), (QVariantList{301, 302}));
    }

    // The tag system 2.0: the tag page, a value of a listed tag chosen, the conditions handed
    // back as the tag attribute list.
    void tagSystemTwoPage()
    {
        useTagSystem(2);
        QVERIFY(openFilter());
        QN_TAP(header(5));
        QTRY_VERIFY(m_page->existingNewSubFiliterViewController());
        ECCustomerFilterSubControllerNew *tags = m_page->existingNewSubFiliterViewController();
        QTRY_VERIFY(tags->isShow() && tags->tableView()->x() == 45);
        QVERIFY(!m_page->existingSubFiliterViewController());
        QTRY_COMPARE(tags->tableView()->numberOfSections(), 10);
        QCOMPARE(tags->tableViewHeader()->titleLabel()->text(), QStringLiteral("客户标签"));
        ECCustomerFiliterHeaderView *first = tags->headerView(0);
        QVERIFY(first);
        QCOMPARE(first->titleLabel()->text(), QStringLiteral("单选标签1"));
        QN_TAP(first);
        QTRY_VERIFY(tags->valuesCell(0) && tags->valuesCell(0)->isVisible());
        QN_TAP(tags->valuesCell(0)->chips().value(1));
        QTRY_COMPARE(tags->headerView(0)->subTitleLabel()->text(), QStringLiteral("已选1项"));
        QN_TAP(tags->bottomView()->rightBtn());
        QTRY_VERIFY(!tags->isVisible());
        QCOMPARE(headerText(5), QStringLiteral("已选1项"));
        QN_TAP(m_page->bottomView()->rightBtn());
        const QVariantMap handed = m_handedBack.first();
        QVERIFY(!handed.contains("tagIdList"));
        QCOMPARE(QString::fromUtf8(QJsonDocument::fromVariant(handed.value("tagAttrList")).toJson(QJsonDocument::Compact)),
                 QStringLiteral(R"([{"tagAttr":[{"attrId":5012}],"tagId":501,"tagType":1}])"));
    }

    // The tag page slides in and out over 0.35 s, easing in and out, its background going from
    // clear to black at 60 % and back with it; its table starts 53 above the top bar's bottom
    // and ends at the bottom bar's top.
    void tagPageSlidesWithItsDim()
    {
        useTagSystem(2);
        QVERIFY(openFilter());
        PZAnimationClock::setManual(true);
        QN_TAP(header(5));
        QTRY_VERIFY(m_page->existingNewSubFiliterViewController());
        ECCustomerFilterSubControllerNew *tags = m_page->existingNewSubFiliterViewController();
        QTRY_VERIFY(tags->isShow());
        QCOMPARE(tags->dim(), 0.0);
        PZAnimationClock::advance(0.0875);
        QVERIFY2(qAbs(tags->dim() - 0.129) < 0.01, qPrintable(QString::number(tags->dim())));
        QVERIFY2(qAbs(tags->tableView()->x() - (45 + 375 * (1 - 0.129))) <= 2, qPrintable(QString::number(tags->tableView()->x())));
        PZAnimationClock::advance(0.2625);
        QCOMPARE(tags->dim(), 1.0);
        QCOMPARE(tags->tableView()->x(), 45);
        QCOMPARE(tags->tableView()->y(), tags->navHeaderView()->height() - 53);
        QCOMPARE(tags->tableView()->geometry().bottom() + 1, tags->bottomView()->y());
        QCOMPARE(tags->tableView()->tableHeaderView(), tags->tableViewHeader());
        QN_TAP(tags->bottomView()->rightBtn());
        PZAnimationClock::advance(0.175);
        QVERIFY2(qAbs(tags->dim() - 0.5) < 0.01, qPrintable(QString::number(tags->dim())));
        QVERIFY(tags->isVisible());
        PZAnimationClock::advance(0.175);
        QCOMPARE(tags->dim(), 0.0);
        QTRY_VERIFY(!tags->isVisible());
        PZAnimationClock::setManual(false);
    }

    // The option drawer slides in over 0.6 s and out over 0.35 s, easing in and out, the
    // background going to black at 60 % with it and back to clear.
    void subPageSlidesWithItsDim()
    {
        QVERIFY(openFilter());
        PZAnimationClock::setManual(true);
        const auto clockBack = qScopeGuard([] { PZAnimationClock::setManual(false); });
        QN_TAP(chip(13, 0)); // 性别
        QTRY_VERIFY(m_page->existingSubFiliterViewController());
        ECCustomerFiliterSubController *sub = m_page->existingSubFiliterViewController();
        QTRY_VERIFY(sub->isShow());
        QCOMPARE(sub->dim(), 0.0);
        // A quarter of the time in is 0.129 of the way on the ease-in-out curve.
        PZAnimationClock::advance(0.15);
        QVERIFY2(qAbs(sub->dim() - 0.129) < 0.01, qPrintable(QString::number(sub->dim())));
        QVERIFY2(qAbs(sub->tableView()->x() - (45 + 375 * (1 - 0.129))) <= 2, qPrintable(QString::number(sub->tableView()->x())));
        PZAnimationClock::advance(0.45);
        QCOMPARE(sub->dim(), 1.0);
        QCOMPARE(sub->tableView()->x(), 45);
        QCOMPARE(sub->bottomView()->x(), 45);
        QN_TAP(sub->bottomView()->rightBtn());
        PZAnimationClock::advance(0.175);
        QVERIFY2(qAbs(sub->dim() - 0.5) < 0.01, qPrintable(QString::number(sub->dim())));
        QVERIFY(sub->isVisible());
        PZAnimationClock::advance(0.175);
        QCOMPARE(sub->dim(), 0.0);
        QCOMPARE(sub->tableView()->x(), 45 + 375);
        QTRY_VERIFY(!sub->isVisible());
    }

    ECCustomerFilterSubControllerNew *openTagSystemTwo()
    {
        useTagSystem(2);
        if (!openFilter() || !QNTestInput::tap(header(5)))
            return nullptr;
        // The status is asked first; the tag page opens with its answer.
        if (!QTest::qWaitFor([this] { return m_page->existingNewSubFiliterViewController(); }, QNTestRunner::kPatienceMs))
            return nullptr;
        ECCustomerFilterSubControllerNew *tags = m_page->existingNewSubFiliterViewController();
        if (!QTest::qWaitFor([tags] { return tags->isShow() && tags->tableView()->x() == 45
                                             && tags->tableView()->numberOfSections() == 10; },
                             QNTestRunner::kPatienceMs))
            return nullptr;
        return tags;
    }

    // 25 tags: 10 on opening with the load-more footer, 10 and then 5 more by pulling up,
    // after which the footer goes.
    void tagSystemTwoPages()
    {
        ECCustomerFilterSubControllerNew *tags = openTagSystemTwo();
        QVERIFY(tags);
        QNRefreshFooter *footer = tags->tableView()->refreshFooter();
        QVERIFY(footer && !footer->isRefreshHidden());
        QN_SCROLL(tags->tableView(), QPoint(0, -2400));
        QTRY_COMPARE(tags->tableView()->numberOfSections(), 20);
        QN_SCROLL(tags->tableView(), QPoint(0, -2400));
        QTRY_COMPARE(tags->tableView()->numberOfSections(), 25);
        QTRY_VERIFY(footer->isRefreshHidden());
        const QJsonObject asked = m_harness.gateway()->lastParam(QStringLiteral("ZODud.guideCustomer.queryAllTagList"));
        QCOMPARE(asked.value("pageIndex").toInt(), 3);
        QCOMPARE(asked.value("queryParameter").toObject().value("tagType").toArray(), (QJsonArray{1, 2, 3, 4, 5}));
    }

    // Reopened on the rows it already holds: nothing is asked again and the chosen value stays.
    void tagPageOnAReadyList()
    {
        ECCustomerFilterSubControllerNew *tags = openTagSystemTwo();
        QVERIFY(tags);
        QN_TAP(tags->headerView(0));
        QTRY_VERIFY(tags->valuesCell(0) && tags->valuesCell(0)->isVisible());
        QN_TAP(tags->valuesCell(0)->chips().value(1));
        QTRY_COMPARE(tags->headerView(0)->subTitleLabel()->text(), QStringLiteral("已选1项"));
        const QList<QNBaseModelPtr> rows = tags->viewModel()->dataList();
        tags->backAction();
        QTRY_VERIFY(!tags->isShow());
        m_harness.gateway()->clearReceived();

        tags->showWithItemArr(rows, 5, 0, true, 3);
        QTRY_VERIFY(tags->isShow() && tags->tableView()->x() == 45);
        QCOMPARE(tags->tableView()->numberOfSections(), 10);
        QCOMPARE(m_harness.gateway()->count(QStringLiteral("ZODud.guideCustomer.queryAllTagList")), 0);
        QN_TAP(tags->bottomView()->rightBtn());
        QTRY_VERIFY(!tags->isVisible());
        QCOMPARE(headerText(5), QStringLiteral("已选1项"));
    }

    // A date tag on the calendar (one day refused), a number tag typed (out of bounds refused),
    // and the next opening starts with nothing chosen.
    void tagSystemTwoRanges()
    {
        ECCustomerFilterSubControllerNew *tags = openTagSystemTwo();
        QVERIFY(tags);
        QCOMPARE(tags->headerView(3)->titleLabel()->text(), QStringLiteral("日期标签4"));
        QCOMPARE(tags->headerView(3)->arrowStyle(), quint64(ECCustomerFiliterHeaderView::RightArrow));
        QN_TAP(tags->headerView(3));
        QNCalendarController *calendar = tags->calendarController();
        QTRY_COMPARE(calendar->x(), 45);
        QN_TAP(calendarDay(calendar, 17));
        QN_TAP(calendarDay(calendar, 17));
        QVERIFY(QNTestToast::consume(QStringLiteral("开始时间和结束时间不能相同")));
        QTRY_COMPARE(calendar->x(), 375);
        QCOMPARE(tags->headerView(3)->subTitleLabel()->text(), QString());
        QN_TAP(tags->headerView(3));
        QTRY_COMPARE(calendar->x(), 45);
        QN_TAP(calendarDay(calendar, 17));
        QN_TAP(calendarDay(calendar, 20));
        QTRY_COMPARE(tags->headerView(3)->subTitleLabel()->text(), QStringLiteral("2026/03/17-2026/03/20"));

        QN_TAP(tags->headerView(4));
        QTRY_VERIFY(tags->inputCell(4) && tags->inputCell(4)->isVisible());
        ECCustomerFiliterInputCell *range = tags->inputCell(4);
        QCOMPARE(range->startTF()->placeholderText(), QStringLiteral("请输入最低值"));
        QN_TYPE(range->startTF(), QStringLiteral("12.555"));
        QCOMPARE(range->startTF()->text(), QStringLiteral("12.55")); // two decimals at most
        QN_TYPE(range->endTF(), QStringLiteral("200000000"));
        QN_TAP(range->startTF());
        QVERIFY(QNTestToast::consume(QStringLiteral("请输入正确的数值")));
        QTRY_COMPARE(range->startTF()->text(), QString());
        QN_TYPE(range->startTF(), QStringLiteral("12.5"));
        QN_TYPE(range->endTF(), QStringLiteral("30"));
        QN_TAP(range->startTF());
        QTRY_COMPARE(tags->headerView(4)->subTitleLabel()->text(), QStringLiteral("12.5 ~ 30"));

        QN_TAP(tags->bottomView()->rightBtn());
        QTRY_VERIFY(!tags->isVisible());
        QCOMPARE(headerText(5), QStringLiteral("已选2项"));
        const qint64 start = QDate(2026, 3, 17).startOfDay().toSecsSinceEpoch() * 1000;
        const qint64 end = (QDate(2026, 3, 20).startOfDay().toSecsSinceEpoch() + 86399) * 1000;
        QCOMPARE(QString::fromUtf8(QJsonDocument::fromVariant(m_page->queryParameterDic().value("tagAttrList")).toJson(QJsonDocument::Compact)),
                 QStringLiteral(R"([{"tagAttr":[{"attrId":5041,"endValue":"%1","startValue":"%2"}],"tagId":504,"tagType":4},)"
                                R"({"tagAttr":[{"attrId":5051,"endValue":"30","startValue":"12.5"}],"tagId":505,"tagType":5}])")
                     .arg(end)
                     .arg(start));

        // Opened again: every tag closed, nothing chosen; "重置" hands back no condition.
        later();
        QN_TAP(header(5));
        QTRY_VERIFY(tags->isShow() && tags->tableView()->numberOfSections() == 10 && tags->headerView(4));
        QCOMPARE(tags->headerView(4)->subTitleLabel()->text(), QString());
        QCOMPARE(tags->tableView()->rectForRowAtIndexPath({4, 0}).height(), 0.0);
        QN_TAP(tags->bottomView()->leftBtn());
        QTRY_VERIFY(!tags->isVisible());
        QCOMPARE(headerText(5), QStringLiteral("请选择"));
        QCOMPARE(filiterPageQueryText(m_page->queryParameterDic()), QStringLiteral(R"({"orderBy":"lastConsumeTime","tagAttrList":[]})"));
    }

    // "重置" empties the query, the list's keys too, reads the file anew and closes.
    void resetHandsBackAnEmptyQuery()
    {
        QVERIFY(openFilter());
        QN_TAP(chip(2, 0));
        QN_TAP(m_page->bottomView()->leftBtn());
        QCOMPARE(m_handedBack.size(), 1);
        QVERIFY(m_handedBack.first().isEmpty());
        QTRY_VERIFY(!m_page->isVisible());
        reopen({});
        QTRY_VERIFY(m_page->isVisible());
        QVERIFY(!chip(2, 0)->isChipSelected());
    }

    // The list dropping its conditions (a sort choice) takes the page's choices along.
    void listDropsTheConditions()
    {
        QVERIFY(openFilter());
        QN_TAP(chip(2, 0));
        QN_TAP(m_page->bottomView()->rightBtn());
        QTRY_VERIFY(!m_page->isVisible());
        QMetaObject::invokeMethod(m_page, "resetConditions", Qt::DirectConnection);
        reopen({});
        QTRY_VERIFY(m_page->isVisible());
        QVERIFY(!chip(2, 0)->isChipSelected());
        QN_TAP(m_page->bottomView()->rightBtn());
        QCOMPARE(filiterPageQueryText(m_handedBack.last()), QStringLiteral("{}"));
    }

    // Header taps closer than 0.3 s are one; a header of flag 14 does nothing.
    void headerTapsAreGuarded()
    {
        QVERIFY(openFilter());
        QN_TAP(header(6));
        QTRY_COMPARE(m_page->tableView()->numberOfRowsInSection(6), 1);
        QNClock::advance(ECCustomerFiliterController::TapGuardMs - 1);
        QN_TAP(header(7));
        QCOMPARE(m_page->tableView()->numberOfRowsInSection(7), 0);
        later();
        QN_TAP(header(13));
        QCOMPARE(m_page->tableView()->numberOfRowsInSection(13), 1);
        QVERIFY(!m_page->existingSubFiliterViewController());
    }
};

QN_TEST_MAIN(tst_ECCustomerFiliterController)
#include "tst_ECCustomerFiliterController.moc"
