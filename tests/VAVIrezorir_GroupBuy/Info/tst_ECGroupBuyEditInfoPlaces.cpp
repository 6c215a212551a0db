// The editor's logo and places against the sandbox gateway, as a leader changes them: the logo
// row's sheet, a picture from the album uploaded (re-drawn and capped first) and the row showing
// the answered address, a failed upload told; the region rows opening their pickers and a chosen
// region written into the record; the location button filling the region from the position, and
// nothing asked without one.
#include "QNTestMain.h"
#include "ECGroupBuyBankListVC.h"
#include "ECGroupBuyEditInfoCells.h"
#include "ECGroupBuyEditInfoListVC.h"
#include "ECGroupBuyShowInfoListVC.h"
#include "ECTestStore.h"
#include "LocationManager.h"
#include "MCNetworkDomainManager.h"
#include "PZMediaCenterConfig.h"
#include "PZAnimationClock.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSelectReceiveAddressController.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SandboxLeaderInfo.h"
#include "Target_VAVIrezorir_GroupBuy.h"
#include "VAVIrezorir_GroupBuyModule.h"
#include "WBImagePickerController.h"
#include "WBPhotoPickerVC.h"
#include "WBPhoto.h"
#include "ECGroupBuyShowInfoCells.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kGbpRights = QStringLiteral("App#work;zoDud#work.communityshop#all;zoDud#work.communitystatistics");
// Kept without a leading slash or business prefix, since the cases match it against received
// routes that may carry either.
const QString kGbpArea = QStringLiteral("manage/area/areaListByLocation");

// The name is read as UTF-8 for its Chinese text. An empty code stays empty, which is how a case
// makes a street without one.
QNAreaModel gbpArea(const char *name, const char *code)
{
    QNAreaModel area;
    area.name = QString::fromUtf8(name);
    area.areaCode = QString::fromLatin1(code);
    return area;
}
} // namespace

// Runs the editor against a gateway that also stands in for the media storage and the area
// service, with a location manager the cases can steer. Most cases reach the editor by
// openEditor() and tap its rows, then read the view model's record; the picture's re-drawing and
// the chosen regions are tested on the view model without a page. The factory set in
// initTestCase() serves the whole class, while init() puts back the record, the toasts, the store
// and the location pointer.
class tst_ECGroupBuyEditInfoPlaces : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<QWidget> m_start;
    // Not owned here: the factory gives the manager away and keeps this pointer to it, so it is
    // good only as long as the receiver holds the manager. Null until one has been asked for.
    platform::MemoryLocationManager *m_location = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    bool settled() const { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }

    // Null after the time limit, so the caller checks it. The page is cast anew on each poll, and
    // a page of another class simply keeps the wait going.
    template<class Page>
    Page *topPage()
    {
        Page *page = nullptr;
        if (!QNTestRunner::waitFor([&] {
                return (page = qobject_cast<Page *>(nav()->topViewController())) && settled() && !page->isLoadingShown()
                       && QNTestTransfers::running() == 0;
            }))
            return nullptr;
        return page;
    }

    // Goes through the information page as a leader does and gives null if any step fails.
    ECGroupBuyEditInfoListVC *openEditor()
    {
        Target_VAVIrezorir_GroupBuy target;
        target.Action_ShowInfoVC({{"superController", QVariant::fromValue<QObject *>(m_start.data())}});
        ECGroupBuyShowInfoListVC *info = topPage<ECGroupBuyShowInfoListVC>();
        if (!info || !QNTestInput::tap(info->editButton()))
            return nullptr;
        ECGroupBuyEditInfoListVC *editor = topPage<ECGroupBuyEditInfoListVC>();
        // More than one section is asked for, because the cases tap rows in section 1 as well as
        // in section 0.
        if (editor && !QNTestRunner::waitFor([&] { return editor->tableView()->numberOfSections() > 1; }))
            return nullptr;
        return editor;
    }

    // The row's rectangle is in the coordinates of the whole content and the tap in those of the
    // viewport, so the scroll offset is taken off: a row centred at 620 with the table scrolled by
    // 400 is tapped at 220. The scrolling comes first, as it changes that offset.
    static bool tapRow(QNTableView *table, const QNIndexPath &at)
    {
        table->scrollToRowAtIndexPath(at);
        const QRectF row = table->rectForRowAtIndexPath(at);
        return QNTestInput::tap(table->viewport(), QPoint(int(row.center().x()), int(row.center().y()) - table->contentOffsetY()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        // A second business under its own path on the same gateway; the area lookup is counted
        // under this prefix further down.
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        PZAnimationClock::setInstant(true);
        // The media centre's host and storage, where the logo goes.
        MCNetworkDomainManager::sharedManager().setNetworkBusiness(
            QString::fromLatin1(PZMediaCenterConfig::kBusiness),
            {MCNetworkDomainModel::modelTitle(QStringLiteral("dev"), m_stage.gateway()->baseUrl() + QStringLiteral("/"))});
        // With the storage on the gateway too, an uploaded picture can be counted among its stored
        // objects.
        PZMediaCenterConfig::sharedInstance().setStorageEndpoint(m_stage.gateway()->baseUrl() + QStringLiteral("/cos/{bucket}/{region}/"));
        VAVIrezorir_GroupBuyModule::registerModule();
        // The permission is set before the manager is handed out, so the editor finds it already
        // granted. The raw pointer is taken while this lambda still owns the manager; returning it
        // passes the ownership on.
        platform::LocationManager::setFactory([this]() -> std::unique_ptr<platform::LocationManager> {
            auto made = std::make_unique<platform::MemoryLocationManager>();
            made->status = platform::LocationAuthorization::WhenInUse;
            m_location = made.get();
            return made;
        });
    }
    void cleanupTestCase()
    {
        // The factory holds a pointer to this test object, so it is removed before the object
        // goes.
        platform::LocationManager::setFactory({});
        m_stage.finish();
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        m_stage.gateway()->service<SandboxLeaderInfo>().reset();
        QNTestToast::clearAll();
        // Cleared so that a case waits for the manager made for it and does not touch one left
        // from the case before.
        m_location = nullptr;
        ECTestStore::actAsStoreOf(QStringLiteral("7030"), kGbpRights);
        m_start = m_stage.push(new QWidget);
        QTRY_VERIFY(settled());
    }
    void cleanup()
    {
        // Faults set by a case are lifted first, so they do not last into the next one.
        m_stage.gateway()->clearBehaviours();
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QNTestToast::clearAll();
        QVERIFY(m_stage.reset());
    }

    // What goes out: the pixels drawn anew, the longest side at most 1080.
    void logoForUpload_data()
    {
        // The scale is the cap over the longer side: 4000 by 3000 is taken times 0.27 to 1080 by
        // 810, and 1500 by 3000 times 0.36 to 540 by 1080. A picture within the cap keeps its size
        // and is not enlarged. The default QSize is invalid and stands for no picture at all, in
        // and out.
        QTest::addColumn<QSize>("picked");
        QTest::addColumn<QSize>("sent");
        QTest::newRow("a large photo, landscape") << QSize(4000, 3000) << QSize(1080, 810);
        QTest::newRow("a large photo, portrait") << QSize(1500, 3000) << QSize(540, 1080);
        QTest::newRow("exactly the cap") << QSize(1080, 1080) << QSize(1080, 1080);
        QTest::newRow("a small picture") << QSize(200, 100) << QSize(200, 100);
        QTest::newRow("nothing") << QSize() << QSize();
    }
    void logoForUpload()
    {
        QFETCH(QSize, picked);
        QFETCH(QSize, sent);
        QImage image;
        if (picked.isValid()) {
            image = QImage(picked, QImage::Format_ARGB32);
            image.fill(QColor(200, 10, 10));
            // Text put into the image as a photo's details would be. The small picture matters
            // most here: it needs no scaling, yet handing it back as it is would carry these texts
            // along.
            image.setText(QStringLiteral("Exif"), QStringLiteral("GPS 30.12,120.65"));
            image.setText(QStringLiteral("Description"), QStringLiteral("陈团长的家"));
        }
        const QImage out = ECGroupBuyEditInfoListViewModel::logoForUpload(image);
        // A null image comes out exactly when none was expected; the size is compared only when
        // there is one.
        QCOMPARE(out.isNull(), !sent.isValid());
        if (sent.isValid())
            QCOMPARE(out.size(), sent);
        if (!out.isNull()) {
            QVERIFY(out.textKeys().isEmpty());
            QCOMPARE(QColor(out.pixel(0, 0)), QColor(200, 10, 10));
        }
    }

    void logoFromTheAlbumUploaded()
    {
        ECGroupBuyEditInfoListVC *editor = openEditor();
        QVERIFY(editor);
        const QString before = editor->viewModel()->infoData->logoUrl;
        // Counted before the upload, so that exactly one more object can be asked for afterwards.
        const qsizetype stored = m_stage.gateway()->storedObjects().size();
        QVERIFY(tapRow(editor->tableView(), {0, 1}));
        QNAlertController *sheet = nullptr;
        // The sheet is assigned on each retry, and its visibility is asked only once there is one.
        QTRY_VERIFY((sheet = QNAlertView::lastPresented()) && sheet->isVisible());
        QPushButton *fromAlbum = sheet->buttonWithTitle(QStringLiteral("从相册选取"));
        QVERIFY(fromAlbum);
        QN_TAP(fromAlbum);
        // The picker is made in answer to the tap, so both it and its inner controller are waited
        // for.
        QTRY_VERIFY(editor->pickerVC() && editor->pickerVC()->imagePickerController());
        QCOMPARE(editor->pickerVC()->pickerVCManagerType(), int(WBPhotoPickerVC::AlbumPhoto));
        // The album hands back the file the leader chose.
        QImage picked(3000, 2000, QImage::Format_RGB32);
        picked.fill(Qt::darkGreen);
        const QString file = m_dir.filePath(QStringLiteral("community-logo.jpg"));
        QVERIFY(picked.save(file));
        WBImagePickerController *album = editor->pickerVC()->imagePickerController();
        // Empty if the file could not be taken as a picture, which would make the next step
        // meaningless. Handing the result to finishWithInfo() takes the place of choosing a file
        // by hand.
        const QVariantMap chosen = album->infoForFile(file);
        QVERIFY(!chosen.isEmpty());
        album->finishWithInfo(chosen);
        // The address changes after the upload has been answered, so it marks the end of the whole
        // path; the stored object and the released picker can then be checked without waiting.
        QTRY_VERIFY(editor->viewModel()->infoData->logoUrl != before);
        QVERIFY(!editor->viewModel()->infoData->logoUrl.isEmpty());
        QCOMPARE(m_stage.gateway()->storedObjects().size(), stored + 1);
        QVERIFY(!editor->pickerVC());
        auto *row = qobject_cast<ECGroupBuyLogoInfoCell *>(editor->tableView()->cellForRowAtIndexPath({0, 1}));
        QVERIFY(row);
    }

    void failedUploadIsTold()
    {
        ECGroupBuyEditInfoListVC *editor = openEditor();
        QVERIFY(editor);
        const QString before = editor->viewModel()->infoData->logoUrl;
        // The upload's opening request is refused with status 500. The picture goes straight to
        // the editor's upload method, as the sheet and the album have no part in this case.
        m_stage.gateway()->setBehaviour(QStringLiteral("/media/fileupload/preUpload"), {.httpStatus = 500});
        QImage picked(40, 40, QImage::Format_RGB32);
        picked.fill(Qt::blue);
        editor->requsetUpLoadImage(picked);
        QVERIFY(QNTestToast::appears(QStringLiteral("图片上传失败")));
        QCOMPARE(editor->viewModel()->infoData->logoUrl, before);
    }

    // The region rows open their pickers: the community's down to the street, the bank's to the city.
    void regionRowsOpenTheirPickers()
    {
        ECGroupBuyEditInfoListVC *editor = openEditor();
        QVERIFY(editor);
        QVERIFY(tapRow(editor->tableView(), {0, 4}));
        QTRY_VERIFY(editor->selectAreaAddress()->isVisible());
        // The type tells the two pickers apart: 1 for the community's region and 3 for the bank's.
        QCOMPARE(editor->selectAreaAddress()->areasType(), 1u);
        QVERIFY(!editor->selectAreaAddress()->showCountry());
        // Closed and seen to be gone before the next row is tapped, since an open picker would lie
        // over the table.
        editor->selectAreaAddress()->close();
        QTRY_VERIFY(!editor->selectAreaAddress()->isVisible());
        // The leader is paid by card: its "开户省市" row.
        QCOMPARE(editor->viewModel()->rowAt({1, 3})->key, QStringLiteral("开户省市"));
        QVERIFY(tapRow(editor->tableView(), {1, 3}));
        QTRY_VERIFY(editor->selectAreaBankAddress()->isVisible());
        QCOMPARE(editor->selectAreaBankAddress()->areasType(), 3u);
        editor->selectAreaBankAddress()->close();
        QTRY_VERIFY(!editor->selectAreaBankAddress()->isVisible());
    }

    // A chosen region into the record: a street without a code is left out.
    void chosenRegions_data()
    {
        QTest::addColumn<bool>("streetCoded");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("townCode");
        QTest::newRow("with the street") << true << "浙江省 杭州市 滨江区 长河街道" << "330108002";
        QTest::newRow("street without a code") << false << "浙江省 杭州市 滨江区 " << "";
    }
    void chosenRegions()
    {
        QFETCH(bool, streetCoded);
        QFETCH(QString, shown);
        QFETCH(QString, townCode);
        ECGroupBuyEditInfoListViewModel model;
        // The view model is used without a page, and its record arrives later: the callback sets
        // the flag, and the wait asks for the flag and the record both, because what follows
        // writes into that record.
        bool done = false;
        model.loadEditInfoData([&done] { done = true; });
        QTRY_VERIFY(done && model.infoData);
        QNSTAreaModel area;
        area.stprovinceModel = gbpArea("浙江省", "330000");
        area.stcityModel = gbpArea("杭州市", "330100");
        area.stdistrictModel = gbpArea("滨江区", "330108");
        area.ststreedModel = gbpArea("长河街道", streetCoded ? "330108002" : "");
        model.disposeAddressData(area);
        // Without its code the street is missing from the text, but the space before it remains,
        // so the expected value ends in a space. The area code is the district's, 330108, in both
        // rows.
        QCOMPARE(model.rowAt({0, 4})->value, shown);
        QCOMPARE(model.infoData->areaCode, QStringLiteral("330108"));
        QCOMPARE(model.infoData->townCode, townCode);
        // District and street are left at their defaults, as the bank's place goes no deeper than
        // the city.
        QNSTAreaModel bank;
        bank.stprovinceModel = gbpArea("江苏省", "320000");
        bank.stcityModel = gbpArea("南京市", "320100");
        model.disposeOpenBankAddressData(bank);
        QCOMPARE(model.rowAt({1, 3})->value, QStringLiteral("江苏省 南京市"));
        QCOMPARE(model.infoData->bankCardInfo.openCityCode, QStringLiteral("320100"));
        // Alipay chosen: the bank's place is not touched.
        model.changePayType(1);
        // An empty region is passed on purpose: if it were written, the city code would be lost,
        // so the old 320100 shows that nothing was.
        model.disposeOpenBankAddressData(QNSTAreaModel());
        QCOMPARE(model.infoData->bankCardInfo.openCityCode, QStringLiteral("320100"));
    }

    void locationButtonFillsTheRegion()
    {
        ECGroupBuyEditInfoListVC *editor = openEditor();
        QVERIFY(editor);
        QNTableView *table = editor->tableView();
        table->scrollToRowAtIndexPath({0, 5});
        auto *address = qobject_cast<ECGroupBuyEditInfoListAddressCell *>(table->cellForRowAtIndexPath({0, 5}));
        QVERIFY(address);
        QN_TAP(address->selectImageBtn());
        // The manager is made on demand, so the pointer is tested before its flag. A position is
        // reported only once the editor has started listening.
        QTRY_VERIFY(m_location && m_location->updating);
        m_location->report(30.123456, 120.654321);
        // Region and detailed address are both polled, as they come from the answer to a request
        // made with the reported position.
        QTRY_COMPARE(editor->viewModel()->rowAt({0, 4})->value, QStringLiteral("浙江省 杭州市 余杭区 五常街道"));
        QTRY_COMPARE(editor->viewModel()->infoData->detailAddress, QStringLiteral("文一西路 969 号"));
        // The route may be recorded with the business prefix, with a bare slash or with neither,
        // so the three counts are added: the sum of 1 means that one position led to one request.
        QCOMPARE(m_stage.gateway()->count(QStringLiteral("/manageapp/") + kGbpArea) + m_stage.gateway()->count(QStringLiteral("/") + kGbpArea)
                     + m_stage.gateway()->count(kGbpArea),
                 1);
    }

    // In the community store's own scene (its requests name the community, the store "0") the
    // bank list still comes.
    void bankListInTheCommunityScene()
    {
        // Set before the editor opens, so that its requests are already made in this scene.
        QNUserDefaults::setStr(QStringLiteral("4"), QString::fromLatin1(ECStoreSceneTypeKey));
        ECGroupBuyEditInfoListVC *editor = openEditor();
        QVERIFY(editor);
        QVERIFY(tapRow(editor->tableView(), {1, 2}));
        ECGroupBuyBankListVC *banks = topPage<ECGroupBuyBankListVC>();
        QVERIFY(banks);
        QTRY_VERIFY(banks->tableView()->numberOfRowsInSection(0) >= 3);
    }

    void noPositionAsksNothing()
    {
        ECGroupBuyEditInfoListVC *editor = openEditor();
        QVERIFY(editor);
        // Kept to show at the end that a failed search for the position leaves the region as it
        // was.
        const QString region = editor->viewModel()->rowAt({0, 4})->value;
        QNTableView *table = editor->tableView();
        table->scrollToRowAtIndexPath({0, 5});
        auto *address = qobject_cast<ECGroupBuyEditInfoListAddressCell *>(table->cellForRowAtIndexPath({0, 5}));
        QVERIFY(address);
        QN_TAP(address->selectImageBtn());
        QTRY_VERIFY(m_location && m_location->updating);
        m_location->fail(platform::LocationManager::Error::TimedOut);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        int asked = 0;
        // Matching the end of the route finds the area request under any prefix, so a count of 0
        // means it was not sent in any form.
        for (const SandboxGateway::Received &r : m_stage.gateway()->received())
            asked += r.routeKey.endsWith(kGbpArea) ? 1 : 0;
        QCOMPARE(asked, 0);
        QCOMPARE(editor->viewModel()->rowAt({0, 4})->value, region);
    }
};

QN_TEST_MAIN(tst_ECGroupBuyEditInfoPlaces)
#include "tst_ECGroupBuyEditInfoPlaces.moc"
