// The material filter panel in the side pop-up, against the sandbox gateway's filter sections
// and material groups: opening with and without an applied filter, choosing (multiple and single
// choice), the bottom bar's look, confirm / cancel / reset and the list handed back, the
// material groups of image-text material with their pages, and the types that have none.

#include "QNTestMain.h"
#include "ECMateFilterBottomView.h"
#include "ECMateFilterHeaderView.h"
#include "ECMateFilterViewCell.h"
#include "ECMateFilterViewController.h"
#include "ECMateFilterViewItemCell.h"
#include "ECMateFilterViewModel.h"
#include "ECModalPresentationFilterController.h"
#include "ECTestMaterialPromotion.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTestInput.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"

#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kFilterSections = QStringLiteral("VAVIrezorir.guide.queryActivityTypeAndTime");
const QString kFilterGroups = QStringLiteral("VAVIrezorir.guide.queryFeatureArticleTypeAndTime");

using FilterList = ECMateFilterViewController::FilterList;

QVariantMap filterEntry(const QString &field, const QStringList &values)
{
    return {{"fieldName", field}, {"valueList", values}};
}

// An entry's values as texts, whatever list type carries them.
QStringList filterValues(const QVariantMap &entry)
{
    QStringList values;
    for (const QVariant &value : entry.value("valueList").toList())
        values << value.toString();
    return values;
}
} // namespace

class tst_ECMateFilterViewController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    ECTestMaterialPromotion::Stage m_stage;

    // What the list page keeps: the page and its pop-up (parented to the list, so closing keeps
    // it) for the list's lifetime, the applied filter and what the block handed over.
    struct ListSide
    {
        QPointer<QNBaseViewController> host;
        QPointer<ECMateFilterViewController> page;
        QPointer<ECModalPresentationFilterController> pop;
        FilterList applied;
        QList<QPair<FilterList, bool>> answers;
    };

    std::unique_ptr<ListSide> makeList(qint32 pageType, bool canFilterWithNoItems = false)
    {
        auto list = std::make_unique<ListSide>();
        list->page = new ECMateFilterViewController();
        list->page->pageType = pageType;
        list->page->isCanFilterWithNoItems = canFilterWithNoItems;
        ListSide *side = list.get();
        list->page->didSelectFilterBlock = [side](const FilterList &filterList, bool isCancel) {
            side->answers.append({filterList, isCancel});
            if (!isCancel)
                side->applied = filterList;
            if (side->pop)
                side->pop->dismiss();
        };
        list->page->loadViewIfNeeded();
        list->host = m_harness.push(new QNBaseViewController());
        list->pop = new ECModalPresentationFilterController(list->host);
        list->pop->setChildController(list->page);
        return list;
    }

    // One opening as the lists do it: the applied filter, then the pop-up shown and slid in.
    bool openOn(ListSide &list)
    {
        // As a user, only once the panel has gone.
        if (!QNTestRunner::waitFor([&] { return !list.pop->isPresented() && !list.pop->isClosing(); }))
            return false;
        list.page->setQueryFilterList(list.applied);
        list.pop->show();
        return list.pop->isPresented() && QNTestInput::settle(list.page->bottomView()->rightBtn());
    }

    // A chip once the panel shows it (sections arrive with the answer).
    ECMateFilterViewItemCell *chip(ListSide &list, int section, int item)
    {
        ECMateFilterViewItemCell *found = nullptr;
        (void)QNTestRunner::waitFor([&] { return (found = list.page->itemCell(section, item)) != nullptr; });
        return found;
    }

    static QStringList chipNames(ListSide &list, int section)
    {
        QStringList names;
        for (int item = 0; ECMateFilterViewItemCell *cell = list.page->itemCell(section, item); ++item)
            names << cell->titleLabel()->text();
        return names;
    }

private slots:
    void initTestCase() { QVERIFY(ECTestMaterialPromotion::start(m_harness, m_dir, m_stage)); }
    void cleanupTestCase() { ECTestMaterialPromotion::finish(m_harness); }
    void init() { QVERIFY(ECTestMaterialPromotion::beginCase(m_harness, m_stage)); }

    // The sections of each material type with their headers; only image-text material has
    // material groups and the refresh controls that page them.
    void sectionsByType_data()
    {
        QTest::addColumn<qint32>("pageType");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QStringList>("firstChips");
        QTest::addColumn<bool>("groups");
        QTest::newRow("activity subjects") << qint32(1) << QStringList{"活动状态 单选", "活动类型 多选"}
                                           << QStringList{"进行中", "未开始", "已结束"} << false;
        QTest::newRow("shop pages") << qint32(2) << QStringList{"页面类型 多选"} << QStringList{"首页", "专题页", "商品页"}
                                    << false;
        QTest::newRow("interactive marketing") << qint32(5) << QStringList{"活动状态 单选"}
                                               << QStringList{"进行中", "未开始", "已结束"} << false;
        QTest::newRow("image-text") << qint32(3) << QStringList{"素材来源 单选", "素材分组 多选"}
                                    << QStringList{"总部", "门店"} << true;
    }
    void sectionsByType()
    {
        QFETCH(qint32, pageType);
        QFETCH(QStringList, headers);
        QFETCH(QStringList, firstChips);
        QFETCH(bool, groups);
        auto list = makeList(pageType);
        QVERIFY(openOn(*list));
        QTRY_COMPARE(list->page->numberOfSections(), headers.size());
        QCOMPARE(m_harness.gateway()->lastParam(kFilterSections).value("pageType").toInt(), pageType);
        QStringList shown;
        for (int section = 0; section < headers.size(); ++section) {
            ECMateFilterHeaderView *header = list->page->headerView(section);
            QVERIFY(header && header->isVisible());
            shown << header->titleLabel()->text() + QLatin1Char(' ') + header->subTitleLabel()->text();
        }
        QCOMPARE(shown, headers);
        QVERIFY(chip(*list, 0, 0));
        QCOMPARE(chipNames(*list, 0), firstChips);
        QCOMPARE(bool(list->page->refreshHeader()), groups);
        QCOMPARE(bool(list->page->refreshFooter()), groups);
        QCOMPARE(m_harness.gateway()->count(kFilterGroups), groups ? 1 : 0);
        if (groups) {
            ECMateFilterViewCell *row = list->page->groupCell(0);
            QVERIFY(row && row->isVisible());
            QCOMPARE(row->titleLabel()->text(), QStringLiteral("穿搭"));
            QVERIFY(!row->selectedImg()->isVisible());
        }
        // Nothing chosen: the left button cancels, the confirm button is pale.
        QCOMPARE(list->page->bottomView()->leftBtn()->currentTitle(), QStringLiteral("取消"));
        QVERIFY(list->page->bottomView()->rightBtn()->isSelected());
    }

    // Choosing, the bar's look, and confirm handing back the list built from the choice.
    void chooseAndConfirm()
    {
        auto list = makeList(1);
        QVERIFY(openOn(*list));
        ECMateFilterBottomView *bar = list->page->bottomView();
        ECMateFilterViewItemCell *groupBuy = chip(*list, 1, 0);
        QVERIFY(groupBuy);
        QN_TAP(groupBuy);
        QTRY_VERIFY(list->page->itemCell(1, 0)->showsChosen());
        QCOMPARE(bar->leftBtn()->currentTitle(), QStringLiteral("重置"));
        QVERIFY(!bar->rightBtn()->isSelected());
        QN_TAP(list->page->itemCell(1, 2));
        QN_TAP(list->page->itemCell(0, 1));
        QTRY_VERIFY(list->page->itemCell(0, 1)->showsChosen());
        // Single choice: another value replaces it; tapping the chosen one unchooses it.
        QN_TAP(list->page->itemCell(0, 0));
        QTRY_VERIFY(list->page->itemCell(0, 0)->showsChosen());
        QVERIFY(!list->page->itemCell(0, 1)->showsChosen());
        QN_TAP(list->page->itemCell(0, 0));
        QTRY_VERIFY(!list->page->itemCell(0, 0)->showsChosen());
        QN_TAP(list->page->itemCell(0, 2));
        QTRY_VERIFY(list->page->itemCell(0, 2)->showsChosen());

        QN_TAP(bar->rightBtn());
        QTRY_COMPARE(list->answers.size(), 1);
        QCOMPARE(list->answers.first().second, false);
        const FilterList handed = list->answers.first().first;
        QCOMPARE(handed.size(), 2);
        QCOMPARE(handed.at(0).value("fieldName").toString(), QStringLiteral("activityStatus"));
        QCOMPARE(filterValues(handed.at(0)), QStringList{"3"});
        QCOMPARE(handed.at(1).value("fieldName").toString(), QStringLiteral("activityType"));
        QCOMPARE(filterValues(handed.at(1)), (QStringList{"10", "12"}));
        QTRY_VERIFY(!list->pop->isPresented());

        // Opening again with that filter asks nothing and shows it chosen, "重置" at once; the
        // list handed over earlier stays as it was whatever the panel does next.
        const int fetched = m_harness.gateway()->count(kFilterSections);
        QVERIFY(openOn(*list));
        QCOMPARE(m_harness.gateway()->count(kFilterSections), fetched);
        QCOMPARE(bar->leftBtn()->currentTitle(), QStringLiteral("重置"));
        QVERIFY(chip(*list, 1, 2)->showsChosen());
        QVERIFY(list->page->itemCell(0, 2)->showsChosen());
        QN_TAP(list->page->itemCell(1, 1));
        QN_TAP(bar->rightBtn());
        QTRY_COMPARE(list->answers.size(), 2);
        QCOMPARE(filterValues(handed.at(1)), (QStringList{"10", "12"}));
        QCOMPARE(filterValues(list->answers.last().first.at(1)), (QStringList{"10", "11", "12"}));
    }

    // "取消" (offered once nothing is chosen) hands back nothing with the cancel flag, so the
    // list keeps its filter and the next opening shows it chosen again without asking; an empty
    // applied filter at an opening fetches afresh and shows nothing chosen.
    void cancelKeepsTheAppliedFilter()
    {
        auto list = makeList(1);
        list->page->setQueryFilterList({});
        QTRY_COMPARE(list->page->numberOfSections(), 2);
        list->applied = {filterEntry("activityType", {"11"})};
        QVERIFY(openOn(*list));
        const int fetched = m_harness.gateway()->count(kFilterSections);
        ECMateFilterBottomView *bar = list->page->bottomView();
        QCOMPARE(bar->leftBtn()->currentTitle(), QStringLiteral("重置"));
        QVERIFY(chip(*list, 1, 1)->showsChosen());
        QN_TAP(list->page->itemCell(1, 1));
        QTRY_COMPARE(bar->leftBtn()->currentTitle(), QStringLiteral("取消"));
        QN_TAP(bar->leftBtn());
        QTRY_COMPARE(list->answers.size(), 1);
        QCOMPARE(list->answers.first().first, FilterList());
        QCOMPARE(list->answers.first().second, true);
        QCOMPARE(list->applied, (FilterList{filterEntry("activityType", {"11"})}));
        QTRY_VERIFY(!list->pop->isPresented());

        QVERIFY(openOn(*list));
        QCOMPARE(m_harness.gateway()->count(kFilterSections), fetched);
        QVERIFY(chip(*list, 1, 1)->showsChosen());
        QCOMPARE(bar->leftBtn()->currentTitle(), QStringLiteral("重置"));
        list->pop->dismiss();
        QTRY_VERIFY(!list->pop->isPresented());

        list->applied.clear();
        QVERIFY(openOn(*list));
        QTRY_COMPARE(m_harness.gateway()->count(kFilterSections), fetched + 1);
        QTRY_VERIFY(chip(*list, 1, 1) && !list->page->itemCell(1, 1)->showsChosen());
        QCOMPARE(bar->leftBtn()->currentTitle(), QStringLiteral("取消"));
    }

    // "重置" clears the list's filter at once and fetches the sections (and for image-text the
    // first page of groups) afresh.
    void resetClearsAndFetchesAfresh()
    {
        auto list = makeList(3);
        list->applied = {filterEntry("sourceType", {"2"}), filterEntry("featureArticleType", {"602"})};
        // Sections and groups come with an opening without filter; the list's filter is then
        // marked on them without a request.
        list->page->setQueryFilterList({});
        QTRY_COMPARE(m_harness.gateway()->count(kFilterGroups), 1);
        QVERIFY(openOn(*list));
        QCOMPARE(m_harness.gateway()->count(kFilterSections), 1);
        QTRY_VERIFY(chip(*list, 0, 1)->showsChosen());
        // The groups' answer may still be on its way: the row shows once it has come.
        ECMateFilterViewCell *second = nullptr;
        QTRY_VERIFY((second = list->page->groupCell(1)) != nullptr);
        QVERIFY(second->selectedImg()->isVisible());
        QVERIFY(!list->page->groupCell(0)->selectedImg()->isVisible());
        QCOMPARE(list->page->bottomView()->leftBtn()->currentTitle(), QStringLiteral("重置"));

        QN_TAP(list->page->bottomView()->leftBtn());
        QTRY_COMPARE(list->answers.size(), 1);
        QCOMPARE(list->answers.first().first, FilterList());
        QCOMPARE(list->answers.first().second, false);
        QCOMPARE(list->applied, FilterList());
        QTRY_COMPARE(m_harness.gateway()->count(kFilterSections), 2);
        QTRY_COMPARE(m_harness.gateway()->count(kFilterGroups), 2);
        QCOMPARE(m_harness.gateway()->lastParam(kFilterGroups).value("pageIndex").toInt(), 1);
        QVERIFY(list->page->viewModel()->queryFilterList().isEmpty());
        QCOMPARE(list->page->bottomView()->leftBtn()->currentTitle(), QStringLiteral("取消"));
    }

    // The list's filter handed over while the sections or the groups are still on their way is
    // shown chosen on what arrives.
    void appliedWhileAFetchIsOnItsWay_data()
    {
        QTest::addColumn<QString>("held");
        QTest::newRow("sections") << kFilterSections;
        QTest::newRow("groups") << kFilterGroups;
    }
    void appliedWhileAFetchIsOnItsWay()
    {
        QFETCH(QString, held);
        auto list = makeList(3);
        list->applied = {filterEntry("sourceType", {"2"}), filterEntry("featureArticleType", {"602"})};
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        hold.times = 1;
        m_harness.gateway()->setBehaviour(held, hold);
        list->page->setQueryFilterList({});
        QTRY_COMPARE(m_harness.gateway()->heldCount(held), 1);
        QVERIFY(openOn(*list));
        m_harness.gateway()->release(held);
        QTRY_VERIFY(chip(*list, 0, 1) && list->page->itemCell(0, 1)->showsChosen());
        QVERIFY(!list->page->itemCell(0, 0)->showsChosen());
        ECMateFilterViewCell *second = nullptr;
        QTRY_VERIFY((second = list->page->groupCell(1)) != nullptr);
        QVERIFY(second->selectedImg()->isVisible());
        QVERIFY(!list->page->groupCell(0)->selectedImg()->isVisible());
        QCOMPARE(list->page->bottomView()->leftBtn()->currentTitle(), QStringLiteral("重置"));

        // Confirmed as it shows, the list gets its own filter back.
        QN_TAP(list->page->bottomView()->rightBtn());
        QTRY_COMPARE(list->answers.size(), 1);
        const FilterList handed = list->answers.first().first;
        QCOMPARE(handed.size(), 2);
        QCOMPARE(filterValues(handed.at(0)), QStringList{"2"});
        QCOMPARE(filterValues(handed.at(1)), QStringList{"602"});
    }

    // Image-text groups: a tap ticks a row and the confirm lists it under "featureArticleType";
    // pulling up loads the next page of 20 until all 25 are there.
    void materialGroupsPageAndChoose()
    {
        auto list = makeList(3);
        QVERIFY(openOn(*list));
        QTRY_VERIFY(list->page->groupCell(0));
        QCOMPARE(list->page->viewModel()->filterCellInfoList().size(), 20);
        ECMateFilterViewCell *row = list->page->groupCell(2);
        QVERIFY(row);
        QCOMPARE(row->titleLabel()->text(), QStringLiteral("门店"));
        QN_TAP(row);
        QTRY_VERIFY(list->page->groupCell(2)->selectedImg()->isVisible());
        QCOMPARE(list->page->bottomView()->leftBtn()->currentTitle(), QStringLiteral("重置"));

        for (int i = 0; i < 40 && m_harness.gateway()->count(kFilterGroups) < 2; ++i) {
            QN_SCROLL(list->page->collectionView()->viewport(), QPoint(0, -1200));
            QTRY_COMPARE(QNTestTransfers::running(), 0);
        }
        QTRY_COMPARE(list->page->viewModel()->filterCellInfoList().size(), 25);
        QCOMPARE(m_harness.gateway()->lastParam(kFilterGroups).value("pageIndex").toInt(), 2);
        QTRY_COMPARE(list->page->refreshFooter()->state(), QNRefreshFooter::State::NoMoreData);

        for (int i = 0; i < 40 && !list->page->itemCell(0, 0); ++i)
            QN_SCROLL(list->page->collectionView()->viewport(), QPoint(0, 1200));
        QN_TAP(chip(*list, 0, 0));
        QTRY_VERIFY(list->page->itemCell(0, 0)->showsChosen());
        QN_TAP(list->page->bottomView()->rightBtn());
        QTRY_COMPARE(list->answers.size(), 1);
        const FilterList handed = list->answers.first().first;
        QCOMPARE(handed.size(), 2);
        QCOMPARE(handed.at(0).value("fieldName").toString(), QStringLiteral("sourceType"));
        QCOMPARE(filterValues(handed.at(0)), QStringList{"1"});
        QCOMPARE(handed.at(1).value("fieldName").toString(), QStringLiteral("featureArticleType"));
        QCOMPARE(filterValues(handed.at(1)), QStringList{"603"});
    }

    // Confirm with nothing chosen: pale unless the page allows it, but it answers either way
    // (the empty list, not cancelled), which clears the list's filter.
    void confirmWithNothingChosen_data()
    {
        QTest::addColumn<bool>("canFilterWithNoItems");
        QTest::newRow("pale") << false;
        QTest::newRow("allowed") << true;
    }
    void confirmWithNothingChosen()
    {
        QFETCH(bool, canFilterWithNoItems);
        auto list = makeList(2, canFilterWithNoItems);
        list->applied = {filterEntry("pageCategory", {"3"})};
        list->page->setQueryFilterList({});
        QTRY_VERIFY(list->page->numberOfSections() == 1);
        QVERIFY(openOn(*list));
        QN_TAP(chip(*list, 0, 2));
        QTRY_VERIFY(!list->page->itemCell(0, 2)->showsChosen());
        QCOMPARE(list->page->bottomView()->rightBtn()->isSelected(), !canFilterWithNoItems);
        QN_TAP(list->page->bottomView()->rightBtn());
        QTRY_COMPARE(list->answers.size(), 1);
        QCOMPARE(list->answers.first().first, FilterList());
        QCOMPARE(list->answers.first().second, false);
        QCOMPARE(list->applied, FilterList());
    }
};

QN_TEST_MAIN(tst_ECMateFilterViewController)
#include "tst_ECMateFilterViewController.moc"
