// The shipping-address list and the add-address page on the app's stack against the sandbox
// gateway: the list's paging by cursor and its choice of the default or preselected address,
// rows and their heights, choosing, the empty list, failed reloads; the editor's rows, live
// address search, picking a hit, the region chooser, area codes, recognition, the default row
// and saving, driven by taps and typing.

#include "QNTestMain.h"
#include "QNTestEvents.h"
#include "CTMediator.h"
#include "PZAlertController.h"
#include "PZAnimationClock.h"
#include "PZButton.h"
#include "PZEmptyStatusView.h"
#include "PZNetworkLog.h"
#include "QNTestNetworkLog.h"
#include "PZPickerView.h"
#include "PZSearchBar.h"
#include "PZToastOverlay.h"
#include "QNAddressRecognitionView.h"
#include "QNAddressSearchView.h"
#include "QNAreaModel.h"
#include "QNClassRegistry.h"
#include "QNDeliverParams.h"
#include "QNJumpVCViewModel.h"
#include "QNMainWindow.h"
#include "QNMediatorRegistration.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNShippingAddressAddTVCell.h"
#include "QNShippingAddressAddVC.h"
#include "QNShippingAddressTVCell.h"
#include "QNShippingAddressVC.h"
#include "QNTestInput.h"
#include "QNTestLines.h"
#include "QNTestSession.h"
#include "LocationManager.h"
#include "QNTestToast.h"
#include "UIView_PZ.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace {
const QString kAddrListApi = QStringLiteral("OSUserInfo.address.queryDeliveryAddressListForB");
const QString kAddrSaveApi = QStringLiteral("OSUserInfo.address.saveDeliveryAddressForB");
const QString kAddrSearchApi = QStringLiteral("OSUserInfo.address.searchAddress");
const QString kAddrDivisionApi = QStringLiteral("OSUserInfo.address.queryDivisionByLocation");
const QString kAddrIdentifyApi = QStringLiteral("OSUserInfo.address.identifyAddress");

QJsonObject addrRow(const QString &id, const QString &isDefault)
{
    return {{"addressId", id}, {"name", "用户" + id}, {"phone", "13800000000"}, {"isDefault", isDefault},
            {"fullAddress", "杭州市西湖区" + id + "号"}};
}

QJsonObject addrListAnswer(const QJsonArray &rows, const QJsonValue &cursor)
{
    return {{"errcode", "0"}, {"errmsg", "success"},
            {"data", QJsonObject{{"addressList", rows}, {"pageRespDTO", QJsonObject{{"nextScrollIndex", cursor}}}}}};
}

} // namespace

class tst_QNAddressPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QList<QVariantMap> m_chooserCalls;

    SandboxGateway *gateway() const { return m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    bool settledStack() const
    {
        return QNTestRunner::waitFor([this] { return !nav()->isTransitionRunning() && !nav()->viewTransitionInProgress(); });
    }

    QNShippingAddressVC *pushList(QNShippingAddressVC *page, int rows)
    {
        m_stage.push(page);
        if (!QNTestRunner::waitFor([page, rows] { return page->tableView()->numberOfRowsInSection(0) == rows
                                                   && !page->tableView()->refreshHeader()->isRefreshing(); }))
            return nullptr;
        return page;
    }

    static QNShippingAddressTVCell *addressCell(QNShippingAddressVC *page, int row)
    {
        QNTableViewCell *cell = nullptr;
        if (!QNTestRunner::waitFor([&] { return (cell = page->tableView()->cellForRowAtIndexPath({0, row})) != nullptr; }))
            return nullptr;
        return qobject_cast<QNShippingAddressTVCell *>(cell);
    }

    static QNShippingAddressAddTVCell *formCell(QNShippingAddressAddVC *page, int section, int row)
    {
        QNTableViewCell *cell = nullptr;
        if (!QNTestRunner::waitFor([&] { return (cell = page->tableView()->cellForRowAtIndexPath({section, row})) != nullptr; }))
            return nullptr;
        return qobject_cast<QNShippingAddressAddTVCell *>(cell);
    }

    static QLineEdit *formInput(QNShippingAddressAddVC *page, int section, int row)
    {
        QNShippingAddressAddTVCell *cell = formCell(page, section, row);
        return cell ? cell->contentTextField()->searchTextFiled() : nullptr;
    }

    QNShippingAddressAddVC *pushEditor(int *saved = nullptr)
    {
        auto *page = new QNShippingAddressAddVC(QStringLiteral("700123"), [saved] {
            if (saved)
                ++*saved;
        });
        m_stage.push(page);
        if (!formCell(page, 3, 0) || !QNTestInput::settle(formInput(page, 0, 0)))
            return nullptr;
        return page;
    }

    static PZAlertController *shownSheet()
    {
        PZAlertController *sheet = nullptr;
        const bool shown = QNTestRunner::waitFor([&] {
            const auto sheets = PZAlertController::presentedSheets();
            sheet = sheets.isEmpty() ? nullptr : sheets.constLast();
            return sheet && sheet->isShowIng();
        });
        return shown ? sheet : nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::SignedIn));
        // The region chooser is the account module's, which this layer does not hold: its calls
        // are seen as they are made.
        CTMediator::sharedInstance()->setCallObserver(
            [this](const QString &target, const QString &action, const QVariantMap &params, bool) {
                if (target == QLatin1String("AMAccountManage") && action == QLatin1String("ChooseCountryArea"))
                    m_chooserCalls.append(params);
            });
    }

    void cleanupTestCase()
    {
        CTMediator::sharedInstance()->setCallObserver({});
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        m_chooserCalls.clear();
    }

    void cleanup()
    {
        PZAppLogManager::setAutoRecord(false);
        for (PZAlertController *sheet : PZAlertController::presentedSheets())
            sheet->dismissSheetView();
        QTRY_VERIFY(PZAlertController::presentedSheets().isEmpty());
        PZToastOverlay::removeAll(m_stage.window());
    }

    // ---- the list

    void listRowsAndHeights()
    {
        auto *page = pushList(new QNShippingAddressVC(QStringLiteral("700123")), 2);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("收货地址"));
        QNShippingAddressTVCell *first = addressCell(page, 0);
        QNShippingAddressTVCell *second = addressCell(page, 1);
        QVERIFY(first && second);
        QVERIFY(first->defoutTag()->isVisible());
        QCOMPARE(first->defoutTag()->size(), QSize(28, 14));
        QCOMPARE(first->namePhone()->text(), QStringLiteral("王芳   13800000001"));
        QCOMPARE(first->namePhone()->x(), 15 + 28 + 4);
        QCOMPARE(first->addressLabel()->text(), QStringLiteral("杭州市西湖区文三路478号"));
        QVERIFY(first->isSeldcted()); // the default one, opened without an address id
        QVERIFY(!second->defoutTag()->isVisible());
        QCOMPARE(second->namePhone()->x(), 15 + 4);
        QVERIFY(!second->isSeldcted());
        // The bottom line: "F2F2F2", half a point high (one device pixel at a ratio of 2), 15 in
        // from both edges, along the row's bottom.
        QCOMPARE(QNTestLines::thickness(QNTestLines::drawn(first), QColor(0xF2, 0xF2, 0xF2)), 1);
        QCOMPARE(first->bottomLine()->x(), 15);
        QCOMPARE(first->bottomLine()->width(), first->width() - 30);
        QCOMPARE(first->bottomLine()->geometry().bottom(), first->height() - 1);
        // One line of address: 81; two lines: 105.
        QCOMPARE(page->tableView()->rectForRowAtIndexPath({0, 0}).height(), 81.0);
        QCOMPARE(page->tableView()->rectForRowAtIndexPath({0, 1}).height(), 105.0);

        const QJsonObject param = gateway()->lastParam(kAddrListApi);
        QCOMPARE(param.value("scrollPage").toObject(), (QJsonObject{{"pageSize", 10}}));
        QCOMPARE(param.value("customerWid").toString(), QStringLiteral("700123"));

        // The cursor brings the next page, which is the last one.
        QNRefreshFooter *footer = page->tableView()->refreshFooter();
        QVERIFY(footer && !footer->isRefreshHidden());
        QN_SCROLL(page->tableView(), QPoint(0, -2400));
        QTRY_COMPARE(page->tableView()->numberOfRowsInSection(0), 3);
        QCOMPARE(gateway()->lastParam(kAddrListApi).value("scrollPage").toObject(),
                 (QJsonObject{{"scrollIndex", "addr-p2"}, {"pageSize", 10}}));
        QTRY_VERIFY(footer->isRefreshHidden() || footer->state() == QNRefreshFooter::State::NoMoreData);
    }

    void listChoice_data()
    {
        QTest::addColumn<QJsonArray>("rows");
        QTest::addColumn<QString>("addressId");
        QTest::addColumn<int>("chosen");
        QTest::newRow("default, then the given id") << QJsonArray{addrRow("1", "1"), addrRow("2", "0")} << "2" << 1;
        QTest::newRow("the given id, then default") << QJsonArray{addrRow("2", "0"), addrRow("3", "1")} << "2" << 1;
        QTest::newRow("no id given: the default") << QJsonArray{addrRow("4", "0"), addrRow("5", "1")} << "" << 1;
        QTest::newRow("neither") << QJsonArray{addrRow("4", "0"), addrRow("5", "0")} << "" << -1;
    }

    void listChoice()
    {
        QFETCH(QJsonArray, rows);
        QFETCH(QString, addressId);
        QFETCH(int, chosen);
        gateway()->setFixture(kAddrListApi, addrListAnswer(rows, QJsonValue()));
        auto *page = pushList(new QNShippingAddressVC("700123", "p1", QString(), QString(), addressId), 2);
        QVERIFY(page);
        for (int row = 0; row < 2; ++row)
            QCOMPARE(addressCell(page, row)->isSeldcted(), row == chosen);
        // No next page is offered after a null cursor.
        QVERIFY(page->tableView()->refreshFooter()->isRefreshHidden());
        const QJsonObject param = gateway()->lastParam(kAddrListApi);
        QCOMPARE(param.value("customerWid").toString(), QStringLiteral("700123"));
    }

    void tapReportsTheAddressAndCloses_data()
    {
        QTest::addColumn<bool>("withBlock");
        QTest::newRow("with a callback") << true;
        QTest::newRow("without a callback") << false;
    }

    void tapReportsTheAddressAndCloses()
    {
        QFETCH(bool, withBlock);
        QPointer<QNShippingAddressVC> page = pushList(new QNShippingAddressVC(QStringLiteral("700123")), 2);
        QVERIFY(page);
        QStringList reported;
        if (withBlock)
            page->setSelectAddressBlock([&reported](const QNShippingAddressModel &a) { reported << a.addressId; });
        QN_TAP(addressCell(page, 1));
        QVERIFY(settledStack());
        QTRY_VERIFY(!page);
        QCOMPARE(reported, withBlock ? QStringList{"316"} : QStringList());
    }

    void emptyListAndFailedReload()
    {
        auto *page = pushList(new QNShippingAddressVC(QStringLiteral("700000")), 0);
        QVERIFY(page);
        // Guarded: the empty state is deleted once rows arrive.
        QPointer<QWidget> empty;
        QTRY_VERIFY((empty = UIView_PZ::viewWithTag(page->tableView(), UIView_PZ::EmptyViewTag)) && empty->isVisible());
        auto *status = qobject_cast<PZEmptyStatusView *>(empty);
        QVERIFY(status);
        QCOMPARE(status->titleLabel()->text(), QStringLiteral("还没有收货地址诶"));
        auto *add = page->bottomView()->findChild<PZButton *>();
        QVERIFY(add);
        QCOMPARE(add->title(), QStringLiteral("新增收货地址"));
        QN_REACHABLE(add);

        // A refresh that fails after a good one keeps the rows and says nothing.
        page->viewModel()->customerWid = QStringLiteral("700123");
        page->tableHeaderBeginRefreshing();
        QTRY_COMPARE(page->tableView()->numberOfRowsInSection(0), 2);
        QTRY_VERIFY(!empty || !empty->isVisible());
        SandboxGateway::Behaviour busy;
        busy.errcode = QStringLiteral("500");
        busy.errmsg = QStringLiteral("系统繁忙");
        gateway()->setBehaviour(kAddrListApi, busy);
        const int loads = gateway()->count(kAddrListApi);
        page->tableHeaderBeginRefreshing();
        QTRY_COMPARE(gateway()->count(kAddrListApi), loads + 1);
        QTRY_VERIFY(!page->tableView()->refreshHeader()->isRefreshing());
        QTest::qWait(50);
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 2);
        QVERIFY(addressCell(page, 0)->isSeldcted());
        QVERIFY(!PZToastOverlay::isShowing(page->window()));
    }

    void deliveredParametersAndAddingReloads()
    {
        auto *page = new QNShippingAddressVC(QStringLiteral("700999"));
        QNDeliverParams::setQnDeliverParams(page, QVariantMap{{"customerWid", "700123"}, {"productId", "p-9"},
                                                              {"addressId", "316"}});
        QVERIFY(pushList(page, 2));
        QCOMPARE(gateway()->count(kAddrListApi), 1);
        QCOMPARE(gateway()->lastParam(kAddrListApi).value("customerWid").toString(), QStringLiteral("700123"));
        QCOMPARE(page->viewModel()->productId, QStringLiteral("p-9"));
        QVERIFY(addressCell(page, 0)->isSeldcted()); // no address id is taken from the parameters

        auto *add = page->bottomView()->findChild<PZButton *>();
        QN_TAP(add);
        QVERIFY(settledStack());
        auto *editor = qobject_cast<QNShippingAddressAddVC *>(nav()->topViewController());
        QVERIFY(editor);
        QCOMPARE(editor->viewModel()->customerWid, QStringLiteral("700123"));
        QVERIFY(formCell(editor, 0, 0));
        QN_TYPE(formInput(editor, 0, 0), QStringLiteral("周杰"));
        QN_TYPE(formInput(editor, 0, 1), QStringLiteral("13612345678"));
        auto *save = editor->bottomView()->findChild<PZButton *>();
        QPointer<QNShippingAddressAddVC> closing = editor;
        QN_TAP(save);
        QVERIFY(QNTestToast::consume(QStringLiteral("保存成功")));
        QVERIFY(settledStack());
        QTRY_VERIFY(!closing);
        QTRY_COMPARE(gateway()->count(kAddrListApi), 2);
        QCOMPARE(gateway()->lastParam(kAddrListApi).value("scrollPage").toObject(), (QJsonObject{{"pageSize", 10}}));
    }

    // Other modules open the lists by class name; the customer comes with the opener's
    // delivered parameters.
    void openedByClassName_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("listApi");
        QTest::newRow("addresses") << "QNShippingAddressVC" << kAddrListApi;
        QTest::newRow("identities") << "QNChooseIdentityInfoVC" << "OSUserInfo.idCard.queryIdCardListForB";
    }

    void openedByClassName()
    {
        QFETCH(QString, className);
        QFETCH(QString, listApi);
        QNMediatorRegistration::registerMediatorModule();
        QVERIFY(QNClassRegistry::instance().contains(className));
        auto *opener = m_stage.push(new QNBaseGeneralTableController);
        QNDeliverParams::setQnDeliverParams(opener, QVariantMap{{"customerWid", "700123"}});
        QWidget *page = QNJumpVCViewModel::viewController(opener, className, false, {});
        QVERIFY(page);
        QCOMPARE(QString::fromLatin1(page->metaObject()->className()), className);
        QVERIFY(settledStack());
        QCOMPARE(nav()->topViewController(), page);
        QTRY_COMPARE(gateway()->count(listApi), 1);
        QCOMPARE(gateway()->lastParam(listApi).value("customerWid").toString(), QStringLiteral("700123"));
        auto *table = page->findChild<QNTableView *>();
        QVERIFY(table);
        QTRY_COMPARE(table->numberOfRowsInSection(0), 2);
    }

    // ---- the editor

    void editorStartsEmpty()
    {
        QNShippingAddressAddVC *page = pushEditor();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("新增收货地址"));
        QNTableView *table = page->tableView();
        QCOMPARE(table->numberOfSections(), 4);
        QCOMPARE(table->totalRows(), 8);
        QVERIFY(!table->refreshHeader() && !table->refreshFooter());
        const QStringList titles{"收件人", "联系电话", "所在地区", "收货地址", "门牌号"};
        for (int row = 0; row < 5; ++row) {
            QCOMPARE(formCell(page, 0, row)->titleL()->text(), titles.at(row));
            QVERIFY(formInput(page, 0, row)->text().isEmpty());
        }
        QNShippingAddressAddTVCell *phone = formCell(page, 0, 1);
        QVERIFY(phone->areaCodenBtn()->isVisible());
        QCOMPARE(phone->areaCodenBtn()->title(), QStringLiteral("+86"));
        QVERIFY(formCell(page, 0, 2)->locationBtn()->isVisible());
        QVERIFY(formCell(page, 2, 0)->arrowBtn()->isVisible());
        QVERIFY(!formCell(page, 2, 0)->arrowBtn()->isChecked());
        QVERIFY(formCell(page, 3, 0)->selectedIcon()->isVisible());
        QCOMPARE(formCell(page, 3, 0)->cellModel()->value, QStringLiteral("0"));
        QCOMPARE(page->tableViewHeightForFooterInSection(table, 0), 0.1);
        QCOMPARE(page->tableViewHeightForFooterInSection(table, 2), 10.0);
        QVERIFY(!page->showAddress() && !page->showRecognition());
        auto *save = page->bottomView()->findChild<PZButton *>();
        QVERIFY(save);
        QCOMPARE(save->title(), QStringLiteral("保存并使用"));
    }

    void typingAnAddressSearches()
    {
        QJsonArray hits;
        for (int i = 0; i < 10; ++i)
            hits.append(QJsonObject{{"name", QString("华星%1号楼").arg(i)}, {"address", QString("文三路%1号").arg(i)},
                                    {"coordinate", QJsonObject{{"latitude", "30.2" + QString::number(i)}, {"longitude", "120.1"}}}});
        gateway()->setFixture(kAddrSearchApi, {{"errcode", "0"}, {"data", QJsonObject{{"pageList", hits}}}});
        QNShippingAddressAddVC *page = pushEditor();
        QVERIFY(page);
        QLineEdit *address = formInput(page, 0, 3);
        QN_TYPE(address, QStringLiteral("华"));
        QVERIFY(page->showAddress());
        QCOMPARE(page->tableViewHeightForFooterInSection(page->tableView(), 0), 179.0);
        QTRY_COMPARE(gateway()->count(kAddrSearchApi), 1);
        QJsonObject param = gateway()->lastParam(kAddrSearchApi);
        QCOMPARE(param.value("pageNum").toInt(), 1);
        QCOMPARE(param.value("queryParameter").toObject().value("keywordList").toArray(), QJsonArray{"华"});
        QVERIFY(address->hasFocus()); // the input keeps its caret while the list opens
        QNAddressSearchView *list = page->addressSearchView();
        QTRY_COMPARE(list->tableView()->numberOfRowsInSection(0), 10);
        QN_SETTLE(list->tableView());
        QCOMPARE(page->viewModel()->addressModel.address, QStringLiteral("华"));

        // Scrolling to the end of the list asks for the next page of the same keyword.
        // (a wheel turn moves the short list by at most its height)
        for (int turn = 0; turn < 6 && gateway()->count(kAddrSearchApi) < 2; ++turn) {
            QN_SCROLL(list->tableView(), QPoint(0, -3000));
            QTest::qWait(20);
        }
        QTRY_COMPARE(gateway()->count(kAddrSearchApi), 2);
        param = gateway()->lastParam(kAddrSearchApi);
        QCOMPARE(param.value("pageNum").toInt(), 2);
        QCOMPARE(param.value("queryParameter").toObject().value("keywordList").toArray(), QJsonArray{"华"});

        // Deleting the last character closes the list.
        QN_KEY(address, Qt::Key_Backspace);
        QVERIFY(!page->showAddress());
        QCOMPARE(page->tableViewHeightForFooterInSection(page->tableView(), 0), 0.1);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(gateway()->count(kAddrSearchApi), 2);
    }

    // A search answer that comes after the user typed on, closed the list or left the page
    // changes nothing: the list shows the latest question's answer, or stays as it was.
    void lateSearchAnswerIsDropped_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("typed on") << QStringLiteral("typed on");
        QTest::newRow("list closed") << QStringLiteral("list closed");
        QTest::newRow("page left") << QStringLiteral("page left");
    }
    void lateSearchAnswerIsDropped()
    {
        QFETCH(QString, then);
        QJsonArray hits;
        for (int i = 0; i < 10; ++i)
            hits.append(QJsonObject{{"name", QString("华星%1号楼").arg(i)}, {"address", QString("文三路%1号").arg(i)}});
        SandboxGateway::Behaviour late;
        late.hold = true;
        late.times = 1; // only the first question is slow
        late.rawBody = QJsonDocument(QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"pageList", hits}}}}).toJson();
        gateway()->setBehaviour(kAddrSearchApi, late);
        PZAppLogManager::setAutoRecord(true);
        QNTestNetworkLog::clear();
        const auto answered = [] {
            const QList<QNTestNetworkLog::Record> records = QNTestNetworkLog::records();
            return std::count_if(records.cbegin(), records.cend(),
                                 [](const QNTestNetworkLog::Record &r) { return r.apiName == kAddrSearchApi; });
        };

        QPointer<QNShippingAddressAddVC> page = pushEditor();
        QVERIFY(page);
        QLineEdit *address = formInput(page, 0, 3);
        QN_TYPE(address, QStringLiteral("华"));
        QTRY_COMPARE(gateway()->heldCount(kAddrSearchApi), 1);
        QCOMPARE(gateway()->count(kAddrSearchApi), 1);
        QPointer<QNAddressSearchView> list = page->addressSearchView();
        int rowsAfter = -1;
        if (then == QStringLiteral("typed on")) {
            QN_TYPE(address, QStringLiteral("星"), false);
            QTRY_COMPARE(gateway()->count(kAddrSearchApi), 2);
            rowsAfter = 2; // the fixture's answer to "华星"
        } else if (then == QStringLiteral("list closed")) {
            QN_KEY(address, Qt::Key_Backspace);
            QVERIFY(!page->showAddress());
            rowsAfter = list->tableView()->numberOfRowsInSection(0);
        } else {
            QVERIFY(m_stage.popToRoot());
            QTRY_VERIFY(!page);
        }
        // Every answer is in, the slow one last.
        if (then != QStringLiteral("page left")) // a page that goes cancels its question
            QTRY_COMPARE(answered(), gateway()->count(kAddrSearchApi) - 1);
        gateway()->release(kAddrSearchApi);
        QTRY_COMPARE(answered(), gateway()->count(kAddrSearchApi));
        QNTestEvents::flush();
        if (then == QStringLiteral("page left")) {
            QVERIFY(!list);
            return;
        }
        QVERIFY(page && list);
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), rowsAfter);
        if (then == QStringLiteral("typed on"))
            QCOMPARE(list->dataArray().value(0).address, QStringLiteral("文三路478号"));
    }

    void pickingAHitKeepsItsAddress()
    {
        SandboxGateway::Behaviour busy;
        busy.errcode = QStringLiteral("500");
        busy.errmsg = QStringLiteral("定位服务繁忙");
        gateway()->setBehaviour(kAddrDivisionApi, busy);
        QNShippingAddressAddVC *page = pushEditor();
        QVERIFY(page);
        QN_TYPE(formInput(page, 0, 3), QStringLiteral("华星"));
        QNAddressSearchView *list = page->addressSearchView();
        QTRY_COMPARE(list->tableView()->numberOfRowsInSection(0), 2);
        QNTableViewCell *hit = nullptr;
        QTRY_VERIFY((hit = list->tableView()->cellForRowAtIndexPath({0, 1})) != nullptr);
        QN_TAP(hit);
        QVERIFY(QNTestToast::consume(QStringLiteral("定位服务繁忙")));
        const QNShippingAddressModel &record = page->viewModel()->addressModel;
        QCOMPARE(record.address, QStringLiteral("文三路477号"));
        QCOMPARE(record.latitude, QStringLiteral("30.27811"));
        QCOMPARE(record.longitude, QStringLiteral("120.12087"));
        QCOMPARE(gateway()->lastParam(kAddrDivisionApi).value("latitude").toString(), QStringLiteral("30.27811"));
        QVERIFY(page->showAddress()); // the list stays

        // With the lookup answering, the region row shows the merged division.
        gateway()->clearBehaviours();
        QN_TAP(list->tableView()->cellForRowAtIndexPath({0, 0}));
        QTRY_COMPARE(formInput(page, 0, 2)->text(), QStringLiteral("广东省 深圳市 南山区 粤海街道"));
        QCOMPARE(page->viewModel()->addressModel.provinceCode, QStringLiteral("440000"));
    }

    void locationFillsTheRegion()
    {
        platform::MemoryLocationManager *manager = nullptr;
        platform::LocationManager::setFactory([&manager]() -> std::unique_ptr<platform::LocationManager> {
            auto made = std::make_unique<platform::MemoryLocationManager>();
            made->status = platform::LocationAuthorization::WhenInUse;
            manager = made.get();
            return made;
        });
        QNShippingAddressAddVC *page = pushEditor();
        QVERIFY(page);
        QN_TAP(formCell(page, 0, 2)->locationBtn());
        QTRY_VERIFY(manager && manager->updating);
        manager->report(22.540503, 113.934528);
        QTRY_COMPARE(gateway()->count(kAddrDivisionApi), 1);
        const QJsonObject param = gateway()->lastParam(kAddrDivisionApi);
        QCOMPARE(param.value("latitude").toString(), QStringLiteral("22.540503"));
        QCOMPARE(param.value("longitude").toString(), QStringLiteral("113.934528"));
        QTRY_COMPARE(formInput(page, 0, 2)->text(), QStringLiteral("广东省 深圳市 南山区 粤海街道"));
        QTRY_VERIFY(!page->isLoadingShown());
        platform::LocationManager::setFactory({});
    }

    // The account module's chooser is asked for (down to the street) and its confirmation fills
    // every level; an answer that is no chooser (the module missing) is not kept, so the next tap
    // asks again. Keeping the chooser and the page's own sheet are checked with the account module.
    void regionChooser()
    {
        QNShippingAddressAddVC *page = pushEditor();
        QVERIFY(page);
        QN_TAP(formCell(page, 0, 2)->titleL());
        QCOMPARE(m_chooserCalls.size(), 1);
        QCOMPARE(m_chooserCalls.first().value("type").toLongLong(), 1);
        const CTMediatorBlock callBlock = m_chooserCalls.first().value("callBlock").value<CTMediatorBlock>();
        QVERIFY(callBlock);
        QVERIFY(!page->chooseCountryArea());
        callBlock(QVariantList{
            QVariantMap{{"name", "浙江省"}, {"areaCode", "330000"}}, QVariantMap{{"name", "杭州市"}, {"areaCode", "330100"}},
            QVariantMap{{"name", "西湖区"}, {"areaCode", "330106"}}, QVariantMap{{"name", "文新街道"}, {"areaCode", "330106009"}}});
        QTRY_COMPARE(formInput(page, 0, 2)->text(), QStringLiteral("浙江省 杭州市 西湖区 文新街道"));
        const QNShippingAddressModel &record = page->viewModel()->addressModel;
        QCOMPARE(record.areaCode, QStringLiteral("330106009"));
        QCOMPARE(record.cityCode, QStringLiteral("330100"));

        QN_TAP(formCell(page, 0, 2)->titleL());
        QCOMPARE(m_chooserCalls.size(), 2);
        QVERIFY(PZAlertController::presentedSheets().isEmpty());

        // An answer of only province and city clears the deeper levels.
        m_chooserCalls.last().value("callBlock").value<CTMediatorBlock>()(QVariantList{
            QVariantMap{{"name", "江苏省"}, {"areaCode", "320000"}}, QVariantMap{{"name", "南京市"}, {"areaCode", "320100"}},
            QVariantMap{{"name", ""}}, QVariantMap{{"name", ""}}});
        QTRY_COMPARE(formInput(page, 0, 2)->text(), QStringLiteral("江苏省 南京市"));
        QCOMPARE(record.provinceName, QStringLiteral("江苏省"));
        QCOMPARE(record.cityCode, QStringLiteral("320100"));
        QVERIFY(record.districtName.isEmpty() && record.districtCode.isEmpty());
        QVERIFY(record.areaName.isEmpty() && record.areaCode.isEmpty());

        // A list of three levels changes nothing.
        page->updateCountryAreaArray({QVariantMap{{"name", "上海市"}}, QVariantMap{}, QVariantMap{}});
        QCOMPARE(record.provinceName, QStringLiteral("江苏省"));
    }

    // A cell refilled while its input has the caret: the refill ends the edit, and the page
    // rebuilds its rows on every edit. The cell still shows the row it was handed.
    void refillThatEndsAnEditKeepsTheRowHanded()
    {
        QNShippingAddressAddVC *page = pushEditor();
        QVERIFY(page);
        QNShippingAddressAddTVCell *cell = formCell(page, 0, 0);
        QVERIFY(cell);
        QLineEdit *name = formInput(page, 0, 0);
        QN_TYPE(name, QStringLiteral("周杰"));
        QTRY_VERIFY(name->hasFocus());
        struct Rows
        {
            QList<QNShippingAddressAddTVCellModelPtr> list;
            QNShippingAddressAddTVCellModelPtr rebuilt;
        };
        auto rows = std::make_shared<Rows>();
        // The default-address row has no input: filling the cell with it takes the caret away.
        rows->list.append(QNShippingAddressAddTVCellModel::cellModeWithType(7, false));
        rows->rebuilt = QNShippingAddressAddTVCellModel::cellModeWithType(7, true);
        const QNShippingAddressAddTVCellModelPtr handed = rows->list.constFirst();
        cell->setContentChangeBlock([rows](const QNShippingAddressAddTVCellModelPtr &, const QString &,
                                           PZSearchBarOption option) {
            if (option == PZSearchBarOption::end)
                rows->list[0] = rows->rebuilt;
        });
        cell->updateShippingAddressAddTVCell(rows->list.constFirst());
        QVERIFY(!name->hasFocus());
        QCOMPARE(rows->list.constFirst(), rows->rebuilt); // the edit did end, and the rows were rebuilt
        QCOMPARE(cell->cellModel(), handed);
        QVERIFY(cell->bottomLine()->isVisibleTo(cell)); // the handed row's line, not the rebuilt row's
    }

    void areaCodeAndDefaultRow()
    {
        QNShippingAddressAddVC *page = pushEditor();
        QVERIFY(page);
        // The default row on, then typing elsewhere, then a full redraw: still on.
        QN_TAP(formCell(page, 3, 0)->titleL());
        QCOMPARE(page->viewModel()->addressModel.isDefault, QStringLiteral("1"));
        QCOMPARE(formCell(page, 3, 0)->cellModel()->value, QStringLiteral("1"));
        QN_TYPE(formInput(page, 0, 0), QStringLiteral("周杰"));

        QN_TAP(formCell(page, 0, 1)->areaCodenBtn());
        PZAlertController *sheet = shownSheet();
        QVERIFY(sheet);
        QCOMPARE(sheet->titleLabel()->text(), QStringLiteral("选择区域号"));
        auto *picker = qobject_cast<PZPickerView *>(sheet->contentView());
        QVERIFY(picker);
        QCOMPARE(picker->sections().value(0).value(1), QStringLiteral("+852 中国香港"));
        QN_SETTLE(picker);
        auto *row = picker->pickerView()->viewForRowIfLoaded(1, 0);
        QVERIFY(row);
        QN_TAP(row);
        QN_TAP(sheet->sureButton());
        QTRY_COMPARE(formCell(page, 0, 1)->areaCodenBtn()->title(), QStringLiteral("+852"));
        QCOMPARE(page->viewModel()->phoneAreaCodeModel.zone, QStringLiteral("00852"));
        QCOMPARE(formCell(page, 3, 0)->cellModel()->value, QStringLiteral("1"));
        QCOMPARE(formInput(page, 0, 0)->text(), QStringLiteral("周杰"));

        // Off again.
        QN_TAP(formCell(page, 3, 0)->titleL());
        QCOMPARE(page->viewModel()->addressModel.isDefault, QStringLiteral("0"));
    }

    void recognitionBox()
    {
        QNShippingAddressAddVC *page = pushEditor();
        QVERIFY(page);
        QN_TAP(formCell(page, 2, 0)->arrowBtn());
        QVERIFY(page->showRecognition());
        QCOMPARE(page->tableViewHeightForFooterInSection(page->tableView(), 2), 139.0);
        QNAddressRecognitionView *box = page->recognitionView();
        QTRY_VERIFY(box->isVisible());
        QVERIFY(formCell(page, 2, 0)->arrowBtn()->isChecked());

        // An empty box just redraws the rows.
        QN_TAP(box->recognitionBtn());
        QTest::qWait(50);
        QCOMPARE(gateway()->count(kAddrIdentifyApi), 0);

        QN_TYPE(box->contentTextField(), QStringLiteral("李晓梅 13912345678 浙江省杭州市西湖区文三路478号"));
        QN_TAP(box->recognitionBtn());
        QTRY_COMPARE(formInput(page, 0, 0)->text(), QStringLiteral("李晓梅"));
        QCOMPARE(formInput(page, 0, 1)->text(), QStringLiteral("13912345678"));
        QVERIFY(!PZToastOverlay::isShowing(page->window(), QStringLiteral("识别成功！")));

        QN_TAP(formCell(page, 2, 0)->arrowBtn());
        QVERIFY(!page->showRecognition());
        QTRY_VERIFY(!box->isVisible());
        QCOMPARE(page->tableViewHeightForFooterInSection(page->tableView(), 2), 10.0);
    }

    void savingChecksAndCloses()
    {
        int saved = 0;
        QPointer<QNShippingAddressAddVC> page = pushEditor(&saved);
        QVERIFY(page);
        auto *save = page->bottomView()->findChild<PZButton *>();
        QN_TYPE(formInput(page, 0, 0), QStringLiteral("周杰"));
        QN_TAP(save);
        QVERIFY(QNTestToast::consume(QStringLiteral("请输入联系电话")));
        QCOMPARE(gateway()->count(kAddrSaveApi), 0);
        QCOMPARE(saved, 0);

        gateway()->setFixture(kAddrSaveApi, {{"errcode", "31001"}, {"errmsg", "收货地址数量已达上限"}});
        QN_TYPE(formInput(page, 0, 1), QStringLiteral("13612345678"));
        QN_TAP(save);
        QVERIFY(QNTestToast::consume(QStringLiteral("收货地址数量已达上限")));
        QCOMPARE(saved, 0);
        QCOMPARE(nav()->topViewController(), static_cast<QWidget *>(page.data()));

        gateway()->clearFixtures();
        QN_TYPE(formInput(page, 0, 4), QStringLiteral("3幢"));
        QN_TAP(save);
        QVERIFY(QNTestToast::consume(QStringLiteral("保存成功")));
        QVERIFY(settledStack());
        QTRY_VERIFY(!page);
        QCOMPARE(saved, 1);
        const QJsonObject sent = gateway()->lastParam(kAddrSaveApi);
        QCOMPARE(sent.value("name").toString(), QStringLiteral("周杰"));
        QCOMPARE(sent.value("phone").toString(), QStringLiteral("13612345678"));
        QCOMPARE(sent.value("houseNumber").toString(), QStringLiteral("3幢"));
        QCOMPARE(sent.value("customerWid").toString(), QStringLiteral("700123"));
    }
};

QN_TEST_MAIN(tst_QNAddressPages)
#include "tst_QNAddressPages.moc"
