// A customer's basic information against the sandbox: the groups and the first addresses asked
// together, further address pages by cursor, failures that keep what was there, stale pages
// dropped, the face records asked once; then the page as the user sees it: sections and their
// headers, values shown as text (only a phone coloured), address paging by pulling up, the
// picture row opening the photo browser, the avatar and face rows showing drawn faces, and the
// face row opening the face cards.

#include "QNTestMain.h"
#include "ECCustomerBasicInfoAdressCell.h"
#include "ECCustomerBasicInfoViewController.h"
#include "ECCustomerBasicInfoViewModel.h"
#include "ECCustomerBasicSectionHeaderView.h"
#include "ECCustomerCommonCell.h"
#include "ECCustomerFaceInfoCollectionViewCell.h"
#include "ECCustomerFaceInfoViewController.h"
#include "ECOrderDetailViewImageCell.h"
#include "PZImageView.h"
#include "ECTSPhotoBrowser.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZViewAnimation.h"
#include "PZThemeManager.h"
#include "QNJumpVCViewModel.h"
#include "QNLog.h"
#include "QNMainWindow.h"
#include "QNMarkupLabel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTestInput.h"
#include "QNTestLines.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxCustomerInfo.h"
#include "SandboxGateway.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kInfoKeyValueApi = QStringLiteral("VAVIrezorir.Customer.BasicInfoKeyValue");
const QString kInfoAddressApi = QStringLiteral("ZODud.Customer.BasicInfoAddress");
const QString kInfoFigureApi = QStringLiteral("ZODud.guideCustomer.queryUserFigureInfo");

SandboxGateway::Behaviour infoRefused()
{
    SandboxGateway::Behaviour refused;
    refused.errcode = QStringLiteral("50001");
    refused.errmsg = QStringLiteral("服务繁忙");
    return refused;
}
} // namespace

class tst_ECCustomerBasicInfo : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    SandboxGateway *gateway() const { return m_stage.gateway(); }

    // One load of the view model, waited for; the hasNext it completed with, or nullopt when
    // it reported an error.
    std::optional<bool> load(ECCustomerBasicInfoViewModel &model, bool isHeader)
    {
        bool done = false;
        std::optional<bool> result;
        int completions = 0;
        model.queryCustomerBasicInfo(
            isHeader, [&](bool hasNext) { ++completions; result = hasNext; done = true; },
            [&] { ++completions; done = true; });
        if (!QNTestRunner::waitFor([&] { return done; }))
            return std::nullopt;
        // Exactly once: a second call would show up on the next turns of the loop.
        QCoreApplication::processEvents();
        if (completions != 1)
            return std::nullopt;
        return result;
    }

    ECCustomerBasicInfoViewController *openPage(qint64 wid)
    {
        QWidget *page = QNJumpVCViewModel::viewController(m_stage.navigation()->topViewController(),
                                                          QStringLiteral("ECCustomerBasicInfoViewController"), false,
                                                          {{QStringLiteral("queryWid"), wid}});
        auto *basic = qobject_cast<ECCustomerBasicInfoViewController *>(page);
        if (!basic || !QNTestRunner::waitFor([basic] { return basic->isVisible() && !basic->isLoadingShown()
                                                              && basic->tableView()->numberOfSections() > 0; }))
            return nullptr;
        return basic;
    }

    template<class Cell>
    Cell *cellAt(ECCustomerBasicInfoViewController *page, QNIndexPath path)
    {
        // The row in the middle of the page, clear of the section headers.
        QNTableView *table = page->tableView();
        table->setContentOffsetY(qMax(0, int(table->rectForRowAtIndexPath(path).top()) - 300));
        QCoreApplication::processEvents();
        return qobject_cast<Cell *>(page->tableView()->cellForRowAtIndexPath(path));
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        VAVIrezorir_CustomerModule::registerModule();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsCounter(*gateway());
        QNTestToast::clearAll();
    }
    void cleanup()
    {
        PZAnimationClock::setManual(false);
        if (auto *browser = m_stage.window()->findChild<ECTSPhotoBrowser *>())
            browser->close();
    }

    // A refresh asks both together (the wid as a number, no cursor), then each further page
    // sends the cursor of the one before: 20 + 20 + 5; a refresh afterwards is back at 20.
    void refreshThenPagesByCursor()
    {
        auto model = QNBaseViewModel::viewModelWithVC<ECCustomerBasicInfoViewModel>(this);
        model->queryWid = SandboxCustomerInfo::FullCustomer;
        QCOMPARE(load(*model, true), std::optional<bool>(true));
        QCOMPARE(model->groupInfoList().size(), 3);
        QCOMPARE(model->groupInfoList().first().groupName, QStringLiteral("基本信息"));
        QCOMPARE(model->groupInfoList().first().keyValueList.size(), 6);
        QCOMPARE(model->addressList().size(), 20);
        QCOMPARE(gateway()->lastParam(kInfoKeyValueApi).value("queryWid"), QJsonValue(1001));
        QJsonObject sent = gateway()->lastParam(kInfoAddressApi);
        QCOMPARE(sent.value("customerWid"), QJsonValue(1001));
        QCOMPARE(sent.value("size"), QJsonValue(20));
        QVERIFY(!sent.contains("nextStartCursorId"));
        const QString cursor = model->nextStartCursorId();
        QVERIFY(!cursor.isEmpty());

        QCOMPARE(load(*model, false), std::optional<bool>(true));
        QCOMPARE(gateway()->lastParam(kInfoAddressApi).value("nextStartCursorId").toString(), cursor);
        QCOMPARE(model->addressList().size(), 40);
        QCOMPARE(load(*model, false), std::optional<bool>(false));
        QCOMPARE(model->addressList().size(), 45);
        QCOMPARE(model->addressList().first()->ID, qint64(1001001));
        QCOMPARE(model->addressList().last()->ID, qint64(1001045));
        // The last page carries no cursor: the one before stays.
        QVERIFY(!model->nextStartCursorId().isEmpty());

        QCOMPARE(load(*model, true), std::optional<bool>(true));
        QVERIFY(!gateway()->lastParam(kInfoAddressApi).contains("nextStartCursorId"));
        QCOMPARE(model->addressList().size(), 20);
        QCOMPARE(model->addressList().first()->ID, qint64(1001001));
    }

    // Failures keep what was there: a refresh still completes once with the hasNext of before,
    // a failed group request leaves the groups while the addresses come; a further page that
    // fails reports through the error block.
    void failuresKeepWhatWasThere_data()
    {
        QTest::addColumn<bool>("groupsFail");
        QTest::addColumn<bool>("addressesFail");
        QTest::newRow("both fail") << true << true;
        QTest::newRow("groups fail") << true << false;
        QTest::newRow("addresses fail") << false << true;
    }
    void failuresKeepWhatWasThere()
    {
        QFETCH(bool, groupsFail);
        QFETCH(bool, addressesFail);
        auto model = QNBaseViewModel::viewModelWithVC<ECCustomerBasicInfoViewModel>(this);
        model->queryWid = SandboxCustomerInfo::FullCustomer;
        QCOMPARE(load(*model, true), std::optional<bool>(true));
        QCOMPARE(load(*model, false), std::optional<bool>(true));
        QCOMPARE(model->addressList().size(), 40);
        const QString groupBefore = model->groupInfoList().first().keyValueList.first()->value;

        if (groupsFail)
            gateway()->setBehaviour(kInfoKeyValueApi, infoRefused());
        if (addressesFail)
            gateway()->setBehaviour(kInfoAddressApi, infoRefused());
        QCOMPARE(load(*model, true), std::optional<bool>(true));
        QVERIFY(QNTestToast::appears(QStringLiteral("服务繁忙")));
        QCOMPARE(model->groupInfoList().size(), 3);
        QCOMPARE(model->groupInfoList().first().keyValueList.first()->value, groupBefore);
        QCOMPARE(model->addressList().size(), addressesFail ? 40 : 20);

        if (addressesFail) {
            bool failed = false;
            model->queryCustomerBasicInfo(false, [](bool) { QFAIL("a failed page completed"); }, [&] { failed = true; });
            QTRY_VERIFY(failed);
            QCOMPARE(model->addressList().size(), 40);
        }
    }

    // A further page still on its way when a refresh starts is dropped when it arrives late.
    void latePageAfterRefreshIsDropped()
    {
        auto model = QNBaseViewModel::viewModelWithVC<ECCustomerBasicInfoViewModel>(this);
        model->queryWid = SandboxCustomerInfo::FullCustomer;
        QCOMPARE(load(*model, true), std::optional<bool>(true));
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        hold.times = 1;
        gateway()->setBehaviour(kInfoAddressApi, hold);
        int lateCalls = 0;
        model->queryCustomerBasicInfo(false, [&](bool) { ++lateCalls; }, [&] { ++lateCalls; });
        QTRY_COMPARE(gateway()->heldCount(kInfoAddressApi), 1);
        QCOMPARE(load(*model, true), std::optional<bool>(true));
        gateway()->release(kInfoAddressApi);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(lateCalls, 0);
        QCOMPARE(model->addressList().size(), 20);
    }

    // Answers the page cannot read change nothing and say so; a customer the acting guide may
    // not see is refused by the server with its message.
    void unreadableAndRefusedAnswers()
    {
        auto model = QNBaseViewModel::viewModelWithVC<ECCustomerBasicInfoViewModel>(this);
        model->queryWid = SandboxCustomerInfo::FullCustomer;
        QCOMPARE(load(*model, true), std::optional<bool>(true));
        QSignalSpy malformed(model.get(), &ECCustomerBasicInfoViewModel::malformedAnswer);
        gateway()->setFixture(kInfoKeyValueApi, QJsonObject{{"errcode", "0"}, {"data", "不是对象"}});
        SandboxGateway::Behaviour wrong;
        wrong.wrongTypes = true;
        gateway()->setBehaviour(kInfoAddressApi, wrong);
        QCOMPARE(load(*model, true), std::optional<bool>(true));
        QCOMPARE(malformed.count(), 1);
        QCOMPARE(model->groupInfoList().size(), 3);
        QVERIFY(model->addressList().size() == 20 || model->addressList().isEmpty());
        gateway()->clearFixtures();
        gateway()->clearBehaviours();

        ECTestStore::actAsStoreOf(QStringLiteral("7002"));
        auto foreign = QNBaseViewModel::viewModelWithVC<ECCustomerBasicInfoViewModel>(this);
        foreign->queryWid = 2013;
        QCOMPARE(load(*foreign, true), std::optional<bool>(false));
        QVERIFY(QNTestToast::appears(QStringLiteral("无权查看该客户")));
        QVERIFY(foreign->groupInfoList().isEmpty());
        QVERIFY(foreign->addressList().isEmpty());
    }

    // Face records: a non-empty list is kept and not asked again; an empty one completes with
    // success and is asked again next time.
    void faceRecordsAskedOnce_data()
    {
        QTest::addColumn<qint64>("wid");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("requestsForTwo");
        QTest::newRow("two records") << qint64(SandboxCustomerInfo::FullCustomer) << 2 << 1;
        QTest::newRow("no records") << qint64(SandboxCustomerInfo::NoPhoneCustomer) << 0 << 2;
    }
    void faceRecordsAskedOnce()
    {
        QFETCH(qint64, wid);
        QFETCH(int, records);
        QFETCH(int, requestsForTwo);
        auto model = QNBaseViewModel::viewModelWithVC<ECCustomerBasicInfoViewModel>(this);
        model->queryWid = wid;
        for (int i = 0; i < 2; ++i) {
            std::optional<bool> answer;
            model->requestQuestCustomerFaceInfoWithCompletion([&](bool success) { answer = success; });
            QTRY_VERIFY(answer.has_value());
            QCOMPARE(*answer, true);
            QVERIFY(model->faceInfoArray().has_value());
            QCOMPARE(model->faceInfoArray()->size(), records);
        }
        QCOMPARE(gateway()->count(kInfoFigureApi), requestsForTwo);
        if (records) {
            const ECCustomerFaceInfoModel &first = model->faceInfoArray()->first();
            QCOMPARE(first.ID, QStringLiteral("F1001-1"));
            QCOMPARE(first.preferenceAge, qint64(32));
            QCOMPARE(model->faceInfoArray()->at(1).preferenceAge, qint64(30));
        }
        gateway()->setBehaviour(kInfoFigureApi, infoRefused());
        auto failing = QNBaseViewModel::viewModelWithVC<ECCustomerBasicInfoViewModel>(this);
        failing->queryWid = wid;
        std::optional<bool> answer;
        failing->requestQuestCustomerFaceInfoWithCompletion([&](bool success) { answer = success; });
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, false);
        QVERIFY(!failing->faceInfoArray().has_value());
    }

    // The page: groups in the server's order, then "收货地址"; 60-point headers for titled
    // groups and the addresses, 10 points with nothing visible for an untitled group.
    void sectionsAndHeaders()
    {
        ECCustomerBasicInfoViewController *page = openPage(SandboxCustomerInfo::FullCustomer);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("基本资料"));
        QNTableView *table = page->tableView();
        QCOMPARE(table->style(), QNTableView::Style::Grouped);
        QCOMPARE(table->numberOfSections(), 4);
        const QList<int> rows{6, 2, 3, 20};
        const QStringList titles{"基本信息", "", "图片资料", "收货地址"};
        const QList<int> heights{60, 10, 60, 60};
        for (int section = 0; section < 4; ++section) {
            QCOMPARE(table->numberOfRowsInSection(section), rows.at(section));
            table->scrollToRowAtIndexPath({section, 0});
            auto *header = qobject_cast<ECCustomerBasicSectionHeaderView *>(table->headerViewForSection(section));
            QVERIFY2(header, qPrintable(QString::number(section)));
            QCOMPARE(header->height(), heights.at(section));
            QCOMPARE(header->titleLabel()->text(), titles.at(section));
            QCOMPARE(header->titleLabel()->isVisible(), !titles.at(section).isEmpty());
            QCOMPARE(header->contentBgView()->isVisible(), !titles.at(section).isEmpty());
        }
        auto *address = cellAt<ECCustomerBasicInfoAdressCell>(page, {3, 0});
        QVERIFY(address);
        QCOMPARE(address->nameLabel()->text(), QStringLiteral("收货人1"));
        QCOMPARE(address->addressLabel()->text(), QStringLiteral("浙江省杭州市西湖区文三路1号"));
        QCOMPARE(table->rectForRowAtIndexPath({3, 0}).height(), 78.0);
        QVERIFY(!table->refreshFooter()->isRefreshHidden());
    }

    // Values are the server's markup: the phone is coloured in the theme's main colour, a value
    // with markup is rendered (its bold and colour tags are drawn, not shown), while a picture or
    // a link shows as text and loads nothing; an ID card is shown as sent; a one-line value makes
    // a 50-point row and a long one wraps into a taller row.
    void valuesAreShownAsText()
    {
        // The fixture customer as the server might send it with markup in the remark name.
        QFile file(QDir(SandboxGateway::defaultFixturesDir()).filePath(QStringLiteral("customer_info.json")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject basicInfo = QJsonDocument::fromJson(file.readAll()).object().value("basicInfo").toObject();
        QJsonArray groups = basicInfo.value(QString::number(SandboxCustomerInfo::FullCustomer)).toObject().value("groupInfoList").toArray();
        QJsonObject group = groups.at(0).toObject();
        QJsonArray rows = group.value("keyValueList").toArray();
        QJsonObject remark = rows.at(3).toObject();
        QCOMPARE(remark.value("key").toString(), QStringLiteral("备注名"));
        remark.insert("value", QStringLiteral("<b>贵宾</b><font color='#FF0000'>红</font><img src='file:///etc/passwd'>"
                                              "<a href='https://example.com'>链接</a>"));
        remark.insert("showUnderLine", true);
        rows.replace(3, remark);
        group.insert("keyValueList", rows);
        groups.replace(0, group);
        gateway()->setFixture(QLatin1String(SandboxCustomerInfo::KeyValueApi),
                              QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{{"groupInfoList", groups}}}});

        ECCustomerBasicInfoViewController *page = openPage(SandboxCustomerInfo::FullCustomer);
        QVERIFY(page);
        QNTableView *table = page->tableView();
        auto *phone = cellAt<ECCustomerCommonCell>(page, {0, 1});
        QVERIFY(phone);
        QCOMPARE(phone->titleLabel()->text(), QStringLiteral("手机号码"));
        QCOMPARE(phone->visibleText(), QStringLiteral("13900001001"));
        const QString main = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")).name(QColor::HexRgb);
        QVERIFY2(phone->contentLabel()->shownMarkup().contains(main.mid(1), Qt::CaseInsensitive),
                 qPrintable(phone->contentLabel()->shownMarkup()));
        QCOMPARE(table->rectForRowAtIndexPath({0, 1}).height(), 50.0);

        auto *marked = cellAt<ECCustomerCommonCell>(page, {0, 3});
        QVERIFY(marked);
        QCOMPARE(marked->visibleText(),
                 QStringLiteral("贵宾红<img src='file:///etc/passwd'><a href='https://example.com'>链接</a>"));
        QVERIFY2(marked->contentLabel()->shownMarkup().contains(QStringLiteral("<b>")), qPrintable(marked->contentLabel()->shownMarkup()));
        QVERIFY2(marked->contentLabel()->shownMarkup().contains(QStringLiteral("ff0000"), Qt::CaseInsensitive),
                 qPrintable(marked->contentLabel()->shownMarkup()));
        QVERIFY(!marked->contentLabel()->shownMarkup().contains(QStringLiteral("<img")));
        QVERIFY(!marked->contentLabel()->shownMarkup().contains(QStringLiteral("<a ")));
        // The row asked for a line under it: half a point, one device pixel at ratio 2.
        QCOMPARE(QNTestLines::thickness(QNTestLines::drawn(marked, 2), PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_seven"))), 1);

        auto *plain = cellAt<ECCustomerCommonCell>(page, {0, 0});
        QVERIFY(plain->contentLabel()->shownMarkup().indexOf(QStringLiteral("color")) < 0);
        QCOMPARE(cellAt<ECCustomerCommonCell>(page, {0, 4})->visibleText(), QStringLiteral("330106199001011234"));
        QVERIFY(table->rectForRowAtIndexPath({0, 5}).height() > 50.0);
        QVERIFY(cellAt<ECCustomerCommonCell>(page, {0, 5})->model()->textHeight > 19);
        // First and last rows of a group are marked so; the last row of the group has no line.
        QVERIFY(cellAt<ECCustomerCommonCell>(page, {1, 0})->model()->isTop);
        QVERIFY(cellAt<ECCustomerCommonCell>(page, {1, 1})->model()->isBottom);
    }

    // Pulling up brings the next 20 addresses, then the last 5, and the load-more control goes.
    void addressesPageAsTheUserPullsUp()
    {
        ECCustomerBasicInfoViewController *page = openPage(SandboxCustomerInfo::FullCustomer);
        QVERIFY(page);
        QNTableView *table = page->tableView();
        for (const int expected : {40, 45}) {
            QVERIFY(QNTestRunner::waitFor([&] { return !table->refreshFooter()->isRefreshing(); }));
            for (int i = 0; i < 20 && table->numberOfRowsInSection(3) < expected; ++i) {
                QN_SCROLL(table, QPoint(0, -2400));
                // A pull that came too early (the table still settling) is simply pulled again.
                (void)QNTestRunner::waitFor([&] { return table->numberOfRowsInSection(3) >= expected; }, 1000);
            }
            QTRY_COMPARE(table->numberOfRowsInSection(3), expected);
        }
        QTRY_VERIFY(table->refreshFooter()->isRefreshHidden());
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(gateway()->count(kInfoAddressApi), 3);
    }

    // Customers with little: no addresses gives no address section and no load-more control;
    // null-like address fields show as empty text, markup in them as text.
    void sparseCustomers()
    {
        ECCustomerBasicInfoViewController *page = openPage(SandboxCustomerInfo::NoPhoneCustomer);
        QVERIFY(page);
        QCOMPARE(page->tableView()->numberOfSections(), 1);
        QVERIFY(!page->hasAddressSection());
        QVERIFY(page->tableView()->refreshFooter()->isRefreshHidden());
        QVERIFY(m_stage.popToRoot());

        page = openPage(1003);
        QVERIFY(page);
        QCOMPARE(page->tableView()->numberOfSections(), 2);
        auto *address = cellAt<ECCustomerBasicInfoAdressCell>(page, {1, 0});
        QVERIFY(address);
        QCOMPARE(address->nameLabel()->text(), QString());
        QCOMPARE(address->phoneLabel()->text(), QString());
        QCOMPARE(address->addressLabel()->text(), QStringLiteral("<b>加粗</b>地址"));
        QCOMPARE(address->addressLabel()->textFormat(), Qt::PlainText);
    }

    // The picture row's view action shows its picture in the photo browser; an empty picture
    // row does nothing.
    void pictureRowOpensThePhotoBrowser()
    {
        ECCustomerBasicInfoViewController *page = openPage(SandboxCustomerInfo::FullCustomer);
        QVERIFY(page);
        auto *empty = cellAt<ECOrderDetailViewImageCell>(page, {2, 1});
        QVERIFY(empty);
        QN_TAP(empty->imageButton());
        QCoreApplication::processEvents();
        QVERIFY(!m_stage.window()->findChild<ECTSPhotoBrowser *>());

        auto *picture = cellAt<ECOrderDetailViewImageCell>(page, {2, 0});
        QVERIFY(picture);
        QCOMPARE(page->tableView()->rectForRowAtIndexPath({2, 0}).height(), 50.0);
        QN_TAP(picture->imageButton());
        ECTSPhotoBrowser *browser = nullptr;
        QTRY_VERIFY((browser = m_stage.window()->findChild<ECTSPhotoBrowser *>()) && browser->isVisible());
        QCOMPARE(browser->urls(), QStringList{gateway()->baseUrl() + QStringLiteral("/download/avatar_08.png")});
        QCOMPARE(browser->currentIndex(), 0);
        QN_TAP(browser);
        QTRY_VERIFY(!m_stage.window()->findChild<ECTSPhotoBrowser *>());
    }

    // The avatar and face rows show the customer's drawn face, not a flat block of one colour:
    // the thumbnail as painted on screen holds many colours.
    void pictureRowsShowDrawnFaces_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("头像") << 0;
        QTest::newRow("人脸照片") << 2;
    }
    void pictureRowsShowDrawnFaces()
    {
        QFETCH(int, row);
        ECCustomerBasicInfoViewController *page = openPage(SandboxCustomerInfo::FullCustomer);
        QVERIFY(page);
        auto *cell = cellAt<ECOrderDetailViewImageCell>(page, {2, row});
        QVERIFY(cell);
        QCOMPARE(cell->cellLabel()->text(), QString::fromUtf8(QTest::currentDataTag()));
        QWidget *thumbnail = cell->cellImageView();
        QVERIFY(thumbnail->isVisible());
        const auto colours = [thumbnail] {
            const QImage shot = thumbnail->grab().toImage();
            QSet<QRgb> seen;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    seen.insert(shot.pixel(x, y));
            return seen.size();
        };
        QTRY_VERIFY2(colours() > 20, qPrintable(QString::number(colours())));
    }

    // The face row opens the cards: one per record, 325 × 415 on this screen, their texts plain;
    // a tap outside closes them, and opening again asks nothing more.
    void faceRowOpensTheCards()
    {
        ECCustomerBasicInfoViewController *page = openPage(SandboxCustomerInfo::FullCustomer);
        QVERIFY(page);
        auto *face = cellAt<ECOrderDetailViewImageCell>(page, {2, 2});
        QVERIFY(face);
        for (int round = 0; round < 2; ++round) {
            QN_TAP(face->imageButton());
            QTRY_VERIFY(page->facePopup() && page->facePopup()->isPresented());
            ECCustomerFaceInfoViewController *popup = page->facePopup();
            QCOMPARE(popup->cards().size(), 2);
            ECCustomerFaceInfoCollectionViewCell *first = popup->cards().first();
            QN_SETTLE(first);
            QCOMPARE(first->size(), QSize(325, 415));
            QCOMPARE(first->userIDLabel()->text(), QStringLiteral("ID：F1001-1"));
            QCOMPARE(first->userAgeLabel()->text(), QStringLiteral("参考年龄：32"));
            QCOMPARE(first->userGenderLabel()->text(), QStringLiteral("参考性别：男"));
            QCOMPARE(first->userNameLabel()->text(), QStringLiteral("三哥"));
            QCOMPARE(popup->cards().at(1)->userNameLabel()->text(), QStringLiteral("<i>小张</i>"));
            QCOMPARE(popup->cards().at(1)->userNameLabel()->textFormat(), Qt::PlainText);
            // The second card is beside the first, smaller; a swipe brings it to the centre.
            QCOMPARE(popup->cards().at(1)->size(), QSize(260, 332));
            QN_SWIPE(first, QPoint(-120, 0));
            QTRY_COMPARE(popup->currentIndex(), 1);
            QTRY_COMPARE(popup->cards().at(1)->size(), QSize(325, 415));
            QN_TAP(popup->blankAreaButton(), QPoint(10, 10));
            QTRY_VERIFY(!page->facePopup());
        }
        QCOMPARE(gateway()->count(kInfoFigureApi), 1);
    }

    // The carousel fades in over 0.5 s when the cards open and out when they close, easing in
    // and out.
    void faceCarouselFades()
    {
        ECCustomerBasicInfoViewController *page = openPage(SandboxCustomerInfo::FullCustomer);
        QVERIFY(page);
        auto *face = cellAt<ECOrderDetailViewImageCell>(page, {2, 2});
        QVERIFY(face);
        QN_SETTLE(face->imageButton());
        PZAnimationClock::setManual(true);
        QN_TAP(face->imageButton());
        QTRY_VERIFY(page->facePopup() && page->facePopup()->isPresented());
        ECCustomerFaceInfoViewController *popup = page->facePopup();
        QCOMPARE(PZViewAnimation::opacityOf(popup->pageView()), 0.0);
        PZAnimationClock::advance(0.125);
        QVERIFY2(qAbs(PZViewAnimation::opacityOf(popup->pageView()) - 0.129) < 0.01,
                 qPrintable(QString::number(PZViewAnimation::opacityOf(popup->pageView()))));
        PZAnimationClock::advance(0.375);
        QCOMPARE(PZViewAnimation::opacityOf(popup->pageView()), 1.0);
        QVERIFY(!popup->pageView()->graphicsEffect());
        QN_TAP(popup->blankAreaButton(), QPoint(10, 10));
        PZAnimationClock::advance(0.25);
        QVERIFY2(qAbs(PZViewAnimation::opacityOf(popup->pageView()) - 0.5) < 0.01,
                 qPrintable(QString::number(PZViewAnimation::opacityOf(popup->pageView()))));
        PZAnimationClock::advance(0.25);
        QTRY_VERIFY(!page->facePopup());
        PZAnimationClock::setManual(false);
    }

    // An address answer as the debug log would write it keeps no phone, address or ID card.
    void addressAnswerIsMaskedInTheLog()
    {
        const QString answer = QStringLiteral(
            R"({"data":{"addressList":[{"id":1001001,"name":"收货人1","phone":"13900010001",)"
            R"("address":"浙江省杭州市西湖区文三路1号","identityCard":"330106199001011234"}]}})");
        const QString logged = QNLogging::maskSecrets(answer);
        QVERIFY2(!logged.contains(QStringLiteral("13900010001")), qPrintable(logged));
        QVERIFY2(!logged.contains(QStringLiteral("文三路")), qPrintable(logged));
        QVERIFY2(!logged.contains(QStringLiteral("330106199001011234")), qPrintable(logged));
        QVERIFY(logged.contains(QStringLiteral("1001001")));
    }

    // The face cards' geometry on other screens follows the screen's width.
    void faceCardGeometry_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<double>("margin");
        QTest::newRow("375 × 812") << 375.0 << 812.0 << QRectF(0, 188.5, 375, 415) << 25.0;
        QTest::newRow("414 × 896") << 414.0 << 896.0 << QRectF(0, 208.92, 414, 458.16) << 27.6;
    }
    void faceCardGeometry()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QRectF, frame);
        QFETCH(double, margin);
        QCOMPARE(ECCustomerFaceInfoViewController::sideMargin(width), margin);
        const QRectF got = ECCustomerFaceInfoViewController::carouselFrame(width, height);
        QVERIFY2(qAbs(got.y() - frame.y()) < 0.01 && qAbs(got.height() - frame.height()) < 0.01,
                 qPrintable(QStringLiteral("%1 %2").arg(got.y()).arg(got.height())));
        QCOMPARE(got.width(), frame.width());
    }
};

QN_TEST_MAIN(tst_ECCustomerBasicInfo)
#include "tst_ECCustomerBasicInfo.moc"
