// The shipping-address editor's region row with the account module's chooser, as a merchant
// edits an address: the first tap asks the account module, whose sheet chooses province and
// city from the account server; later taps show the editor's own sheet with the chooser it kept,
// its choice still there; cancelling changes nothing.

#include "QNTestMain.h"
#include "AMChooseCountryAreaView.h"
#include "CTMediator.h"
#include "PZAlertController.h"
#include "PZAnimationClock.h"
#include "PZButton.h"
#include "PZMenuBar.h"
#include "PZMenuItemCell.h"
#include "QNPersistedKeys.h"
#include "PZSearchBar.h"
#include "QNAccountManageModule.h"
#include "QNPageHarness.h"
#include "QNShippingAddressAddTVCell.h"
#include "QNShippingAddressAddVC.h"
#include "QNShippingAddressViewModel.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNUserDefaults.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The request with which the chooser loads the children of a region; the test replaces its answer
// for the provinces.
const QString kRegionChildren = QStringLiteral("/manage/register/queryAreaByParentCode");
} // namespace

// Drives the real editor page, the mediator and the account module together against the harness's
// gateway. A mediator observer counts how often the account module is asked for a chooser.
class tst_AMAddressRegionChooser : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Raised by the observer and set to zero in init(). It shows that the second tap does not go
    // through the account module, which the sheet alone would not reveal, as both have the same
    // title.
    int m_chooserCalls = 0;

    // Waits until the table has built the third row of its first section. Gives null if the wait
    // runs out or the cell is of another class. Callers look the cell up anew each time instead of
    // holding on to it.
    static QNShippingAddressAddTVCell *regionCell(QNShippingAddressAddVC *page)
    {
        QNTableViewCell *cell = nullptr;
        if (!QNTestRunner::waitFor([&] { return (cell = page->tableView()->cellForRowAtIndexPath({0, 2})) != nullptr; }))
            return nullptr;
        return qobject_cast<QNShippingAddressAddTVCell *>(cell);
    }

    // A missing row yields a marker text, so a comparison fails with a readable message instead of
    // dereferencing null.
    static QString regionText(QNShippingAddressAddVC *page)
    {
        QNShippingAddressAddTVCell *cell = regionCell(page);
        return cell ? cell->contentTextField()->searchTextFiled()->text() : QStringLiteral("<no row>");
    }

    // Gives the most recently presented sheet once it reports itself shown and its confirm button
    // has settled enough to be tapped, or null if either does not happen in time.
    static PZAlertController *shownSheet()
    {
        PZAlertController *sheet = nullptr;
        const bool shown = QNTestRunner::waitFor([&] {
            const auto sheets = PZAlertController::presentedSheets();
            // The list can still be empty while the tap is being handled, so the lambda is polled
            // until there is a sheet.
            sheet = sheets.isEmpty() ? nullptr : sheets.constLast();
            return sheet && sheet->isShowIng();
        });
        return shown && QNTestInput::settle(sheet->sureButton()) ? sheet : nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Animations finish at once, so sheets and page changes do not add waiting time.
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        // The mediator can reach the chooser only after the module is registered, so this comes
        // before any page is opened.
        QNAccountManageModule::registerModule();
        // Only this pair of target and action is counted; other calls through the mediator are
        // ignored.
        CTMediator::sharedInstance()->setCallObserver([this](const QString &target, const QString &action,
                                                             const QVariantMap &, bool) {
            if (target == QLatin1String("AMAccountManage") && action == QLatin1String("ChooseCountryArea"))
                ++m_chooserCalls;
        });
    }

    // The observer holds a pointer to this object while the mediator is shared by the process, so
    // it is removed before the stage is taken down.
    void cleanupTestCase()
    {
        CTMediator::sharedInstance()->setCallObserver({});
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMAreaDictKey));
        m_chooserCalls = 0;
    }

    void theEditorKeepsTheAccountChooser()
    {
        // The provinces the account server lists first (the chooser asks with no parent code).
        m_stage.gateway()->setFixture(
            kRegionChildren,
            QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                        {"data", QJsonObject{{"areaInfoList", QJsonArray{QJsonObject{{"areaCode", "310000"}, {"areaName", "上海市"}},
                                                                         QJsonObject{{"areaCode", "330000"}, {"areaName", "浙江省"}},
                                                                         QJsonObject{{"areaCode", "440000"}, {"areaName", "广东省"}}}}}}});
        // Opened after the fixture is set, so the chooser's first request already gets the three
        // provinces.
        auto *page = m_stage.push(new QNShippingAddressAddVC(QStringLiteral("700123"), [] {}));
        QVERIFY(regionCell(page));
        QVERIFY(QNTestInput::tap(regionCell(page)->titleL()));
        PZAlertController *sheet = shownSheet();
        QVERIFY(sheet);
        QCOMPARE(m_chooserCalls, 1);
        QCOMPARE(sheet->titleLabel()->text(), QStringLiteral("请选择地区"));
        // A QPointer turns null when the widget is deleted, so the later checks of it prove that
        // the chooser outlives the sheets that showed it.
        QPointer<AMChooseCountryAreaView> chooser = qobject_cast<AMChooseCountryAreaView *>(page->chooseCountryArea());
        QVERIFY(chooser);
        QVERIFY(sheet->contentView()->isAncestorOf(chooser));

        // 浙江省, then 杭州市 of the server's cities.
        QTRY_COMPARE(chooser->tableViewArray().at(0)->numberOfRowsInSection(0), 3);
        // Cleared only once the three provinces have arrived. Earlier, the provinces would come
        // from elsewhere; later, the request for cities would be answered with provinces again.
        m_stage.gateway()->clearFixtures();
        // The second row is 浙江省. Choosing it moves the chooser on to level 1 and loads the cities.
        QN_TAP_ROW(chooser->tableViewArray().at(0), {0, 1});
        QTRY_COMPARE(chooser->currentIndex(), 1);
        QTRY_VERIFY(chooser->tableViewArray().at(1)->numberOfRowsInSection(0) > 0);
        QCOMPARE(chooser->dataForLevel(1).value(0).name, QStringLiteral("杭州市"));
        QN_TAP_ROW(chooser->tableViewArray().at(1), {0, 0});
        QVERIFY(QNTestInput::tap(sheet->sureButton()));
        QTRY_VERIFY(PZAlertController::presentedSheets().isEmpty());
        QTRY_COMPARE(regionText(page), QStringLiteral("浙江省 杭州市"));
        // A reference, not a copy, so the check after cancelling reads the page's current address.
        const QNShippingAddressModel &record = page->viewModel()->addressModel;
        QCOMPARE(record.provinceCode, QStringLiteral("330000"));
        QCOMPARE(record.cityName, QStringLiteral("杭州市"));
        // Only two levels were chosen, so the district and area have to stay empty.
        QVERIFY(record.districtName.isEmpty() && record.areaName.isEmpty());

        // Again: the editor's own sheet with the same chooser, the account module not asked.
        QVERIFY(chooser);
        // The first sheet is gone by now, but the chooser still exists, so the page shows it again
        // by itself.
        QVERIFY(QNTestInput::tap(regionCell(page)->titleL()));
        sheet = shownSheet();
        QVERIFY(sheet);
        QCOMPARE(m_chooserCalls, 1);
        QCOMPARE(sheet->titleLabel()->text(), QStringLiteral("请选择地区"));
        // The very same widget, not an equal one; that is why its earlier choice is still there.
        QCOMPARE(page->chooseCountryArea(), static_cast<QWidget *>(chooser.data()));
        QVERIFY(sheet->contentView()->isAncestorOf(chooser));
        QCOMPARE(chooser->selelctedModels().value(0).name, QStringLiteral("浙江省"));
        // 上海市 instead, then cancel: the address keeps 浙江省 杭州市.
        // Back to the provinces by their tab of the menu.
        QVERIFY(chooser->menuBar()->cellForItemAt(0));
        QVERIFY(QNTestInput::tap(chooser->menuBar()->cellForItemAt(0)));
        QTRY_COMPARE(chooser->currentIndex(), 0);
        QTRY_COMPARE(chooser->tableViewArray().at(0)->numberOfRowsInSection(0), 3);
        // Changes the choice inside the chooser only. The address is written on confirming, so
        // cancelling next must leave both the row's text and the record as they were.
        QN_TAP_ROW(chooser->tableViewArray().at(0), {0, 0});
        QVERIFY(QNTestInput::tap(sheet->cancelButton()));
        QTRY_VERIFY(PZAlertController::presentedSheets().isEmpty());
        QVERIFY(chooser); // kept for the next time
        QCOMPARE(regionText(page), QStringLiteral("浙江省 杭州市"));
        QCOMPARE(record.provinceName, QStringLiteral("浙江省"));
    }
};

QN_TEST_MAIN(tst_AMAddressRegionChooser)
#include "tst_AMAddressRegionChooser.moc"
