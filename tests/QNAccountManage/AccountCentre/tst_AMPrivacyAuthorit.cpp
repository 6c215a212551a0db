// The privacy and system-permission pages as a user meets them: "隐私权限" tapped on the my page,
// the two rows and where they lead, the seven permissions with the state each source gives,
// the state's tap area opening the detail with that state, the detail's texts and its button to
// the settings page, and a list that changes only when the Bluetooth central reports.

#include "QNTestMain.h"
#include "AMAccountTVCCell.h"
#include "AMAccountVC.h"
#include "AMNetworkService.h"
#include "AMPrivacyAuthoritTVCell.h"
#include "AMPrivacyAuthoritVC.h"
#include "AMPrivacyPolicyVC.h"
#include "AMSystemAuthoritDetailVC.h"
#include "AMSystemAuthoritTVCell.h"
#include "AMSystemAuthoritVC.h"
#include "BluetoothCentral.h"
#include "PZAnimationClock.h"
#include "PZButton.h"
#include "PZImageView.h"
#include "PZLabel.h"
#include "PZNetworkDomainManager.h"
#include "QNNavigationViewController.h"
#include "QNAccountManageAccountCentreRegistration.h"
#include "QNMarkupLabel.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SystemPermissions.h"
#include "UIColor_PZ.h"
#include "UIView_PZ.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
using Kind = platform::SystemPermissions::Kind;
using Status = platform::SystemPermissions::Status;

// Compared with roundedCorners(): the first row of a group carries only the top pair, the last
// only the bottom pair, and a row between them 0.
const unsigned kTopCorners = unsigned(UIRectCorner::topLeft) | unsigned(UIRectCorner::topRight);
const unsigned kBottomCorners = unsigned(UIRectCorner::bottomLeft) | unsigned(UIRectCorner::bottomRight);
} // namespace

// A case sets its permission and Bluetooth values first and opens the page afterwards, because the
// page shows what it found when it was built until the central reports. The platform objects
// belong to others, and the members only keep raw pointers for changing or reading them.
class tst_AMPrivacyAuthorit : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    // Borrowed: init() passes the object itself to SystemPermissions and keeps this pointer to set
    // statuses and read settingsOpened. It ends with the next setInstance() call.
    platform::MemorySystemPermissions *m_permissions = nullptr;
    // The central the factory made last, owned by whoever asked for it. Null until a page makes
    // one, and not cleared when that page goes, so it must not be touched after the pop.
    platform::MemoryBluetoothCentral *m_central = nullptr;
    // Read once per central, when the factory runs. Changing it afterwards does nothing to a page
    // already open; that takes m_central->report().
    int m_bluetoothState = platform::BluetoothCentral::Unknown;

    QWidget *top() const { return m_stage.navigation()->topViewController(); }

    // Waits until the top page is a Page and has stopped moving. When a page of another type stays
    // on top the result is null, so callers check it before use.
    template<class Page>
    Page *waitForTop()
    {
        Page *page = nullptr;
        // On a timeout QTRY_VERIFY_WITH_TIMEOUT runs a bare return, which a function returning a
        // pointer can't contain. The lambda gives it a void function to leave; the failure is
        // recorded and the outer function goes on.
        [&] {
            // The assignment sits inside the condition so that each poll casts the current top
            // page again, not the one that was there at the start.
            QTRY_VERIFY_WITH_TIMEOUT((page = qobject_cast<Page *>(top())) && !m_stage.navigation()->isTransitionRunning(),
                                     QNTestRunner::kPatienceMs);
        }();
        return page;
    }

    // Pushes the page and waits for row 6, the last of the seven, so that the cases can read any
    // cell without waiting again. The row's wait is skipped for a null page, which would otherwise
    // be dereferenced.
    AMSystemAuthoritVC *openPermissions()
    {
        m_stage.push(new AMSystemAuthoritVC());
        auto *page = waitForTop<AMSystemAuthoritVC>();
        if (page)
            [&] { QTRY_VERIFY_WITH_TIMEOUT(page->cellAt(6), QNTestRunner::kPatienceMs); }();
        return page;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        PZAnimationClock::setInstant(true);
        QNAccountManage::registerAccountCentre();
        AMNetworkService::amNetworkServiceConfig();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        PZNetworkDomainManager::sharedManager().setCurrentNetworkEnvironment(0);
        // The state is copied into the central as it is made. The raw pointer taken here stays
        // good after the return, since moving a unique_ptr hands over the object without
        // relocating it.
        platform::BluetoothCentrals::setFactory([this] {
            auto central = std::make_unique<platform::MemoryBluetoothCentral>();
            central->currentState = m_bluetoothState;
            m_central = central.get();
            return central;
        });
    }

    void cleanupTestCase()
    {
        // The factory captures this, so it is taken out before the test object is destroyed.
        platform::BluetoothCentrals::setFactory({});
        platform::SystemPermissions::setInstance(nullptr);
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        QNTestSession::signInAs(*m_gateway, QStringLiteral("10001"));
        // The stored user has the same id, 10001, as the session signed in on the line before;
        // both are set again for each case, after the stage's reset.
        QVERIFY(QNUserDefaults::setDict({{"phone", "13800000001"}, {"countryCode", "0086"}, {"wid", "10001"}},
                                        QString::fromLatin1(AMUserInfoModelKey)));
        auto permissions = std::make_unique<platform::MemorySystemPermissions>();
        // Taken before the move, which leaves the unique_ptr empty.
        m_permissions = permissions.get();
        // init() runs before every data row too, so each one starts with no statuses set and
        // settingsOpened at its initial value. detailTexts() relies on that when it expects
        // exactly 1.
        platform::SystemPermissions::setInstance(std::move(permissions));
        m_central = nullptr;
        m_bluetoothState = platform::BluetoothCentral::Unknown;
    }

    // ---- the privacy page

    void myPageLeadsToBothRows()
    {
        auto *my = m_stage.push(new AMAccountVC());
        // A cell of the second group stands for the list being laid out; only then are the row
        // count and the cells of the first group read.
        QTRY_VERIFY_WITH_TIMEOUT(my->cellAt(1, 1), QNTestRunner::kPatienceMs);
        // "隐私权限" ends the first group.
        const int last = my->tableView()->numberOfRowsInSection(0) - 1;
        QCOMPARE(my->cellAt(0, last)->titleLabel()->text(), QStringLiteral("隐私权限"));
        QN_TAP_ROW(my->tableView(), {0, last});
        auto *privacy = waitForTop<AMPrivacyAuthoritVC>();
        QVERIFY(privacy);
        QCOMPARE(privacy->windowTitle(), QStringLiteral("隐私权限"));
        QCOMPARE(privacy->tableView()->numberOfRowsInSection(0), 2);
        AMPrivacyAuthoritTVCell *first = privacy->cellAt(0);
        AMPrivacyAuthoritTVCell *second = privacy->cellAt(1);
        QCOMPARE(first->titleLabel()->text(), QStringLiteral("系统权限管理"));
        QCOMPARE(second->titleLabel()->text(), QStringLiteral("个人信息处理规则"));
        QVERIFY(!first->topLineView()->isVisible());
        // isVisible() is true only while all parents are shown as well. This line therefore also
        // proves that the first row's line is hidden by itself and not merely because the page
        // isn't shown.
        QVERIFY(second->topLineView()->isVisible());
        QCOMPARE(first->roundedCorners(), kTopCorners);
        QCOMPARE(second->roundedCorners(), kBottomCorners);

        QN_TAP_ROW(privacy->tableView(), {0, 0});
        auto *permissions = waitForTop<AMSystemAuthoritVC>();
        QVERIFY(permissions);
        QCOMPARE(permissions->windowTitle(), QStringLiteral("系统权限管理"));
        // The privacy page stayed in the stack below the one popped here, so the privacy pointer
        // is still good for the second tap.
        m_stage.navigation()->popViewControllerAnimated(false);
        QVERIFY(waitForTop<AMPrivacyAuthoritVC>());
        QN_TAP_ROW(privacy->tableView(), {0, 1});
        QVERIFY(waitForTop<AMPrivacyPolicyVC>());
    }

    void rowsGoByPositionNotTitle()
    {
        // The first row gets the title that normally belongs to the second. Choosing the target by
        // title would open the policy page at the end of this case, where the permission page is
        // expected. The page title passed in is odd as well, and the window title must not follow
        // it.
        auto *privacy = m_stage.push(new AMPrivacyAuthoritVC(
            QStringLiteral("别的标题"), {QStringLiteral("个人信息处理规则"), QStringLiteral("乙"), QStringLiteral("丙")}));
        QVERIFY(waitForTop<AMPrivacyAuthoritVC>());
        QTRY_VERIFY(privacy->cellAt(2));
        QCOMPARE(privacy->windowTitle(), QStringLiteral("隐私权限"));
        QCOMPARE(privacy->tableView()->numberOfRowsInSection(0), 3);
        // Corners follow the row count: row 1 had the bottom pair in the list of two, but in this
        // list of three it is a middle row with 0 and row 2 takes the bottom pair.
        QCOMPARE(privacy->cellAt(1)->roundedCorners(), 0u);
        QCOMPARE(privacy->cellAt(2)->roundedCorners(), kBottomCorners);
        // The third row leads nowhere.
        QN_TAP_ROW(privacy->tableView(), {0, 2});
        QCOMPARE(top(), privacy);
        // The first row is the permission page whatever its title says.
        QN_TAP_ROW(privacy->tableView(), {0, 0});
        QVERIFY(waitForTop<AMSystemAuthoritVC>());
    }

    // ---- the permission page

    void eachRowReadsItsSource_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("kind"); // -1: the Bluetooth central's state
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("shown");
        const QString yes = QStringLiteral("允许访问");
        const QString no = QStringLiteral("未允许访问");
        // With kind -1 the status column holds the central's state number, not a Status. Of 0 to 5
        // only 3 counts as refused: a radio that is off or unsupported says nothing about the
        // permission, so those rows still read as allowed.
        QTest::newRow("bluetooth not reported yet") << 0 << -1 << 0 << yes;
        QTest::newRow("bluetooth resetting") << 0 << -1 << 1 << yes;
        QTest::newRow("bluetooth unsupported") << 0 << -1 << 2 << yes;
        QTest::newRow("bluetooth unauthorized") << 0 << -1 << 3 << no;
        QTest::newRow("bluetooth off") << 0 << -1 << 4 << yes;
        QTest::newRow("bluetooth on") << 0 << -1 << 5 << yes;
        QTest::newRow("media library authorized") << 1 << int(Kind::MediaLibrary) << int(Status::Authorized) << yes;
        // There is no third text for a permission never asked for; it reads the same as a refusal.
        QTest::newRow("media library never asked") << 1 << int(Kind::MediaLibrary) << int(Status::NotDetermined) << no;
        QTest::newRow("media library denied") << 1 << int(Kind::MediaLibrary) << int(Status::Denied) << no;
        QTest::newRow("calendar authorized") << 2 << int(Kind::Calendar) << int(Status::Authorized) << yes;
        QTest::newRow("calendar denied") << 2 << int(Kind::Calendar) << int(Status::Denied) << no;
        QTest::newRow("camera authorized") << 3 << int(Kind::Camera) << int(Status::Authorized) << yes;
        QTest::newRow("camera never asked") << 3 << int(Kind::Camera) << int(Status::NotDetermined) << no;
        QTest::newRow("camera restricted") << 3 << int(Kind::Camera) << int(Status::Restricted) << no;
        QTest::newRow("location always") << 4 << int(Kind::Location) << int(Status::Authorized) << yes;
        // Location has two granted states, always and while in use, and both must read as allowed.
        QTest::newRow("location while in use") << 4 << int(Kind::Location) << int(Status::AuthorizedWhenInUse) << yes;
        QTest::newRow("location denied") << 4 << int(Kind::Location) << int(Status::Denied) << no;
        QTest::newRow("microphone authorized") << 5 << int(Kind::Microphone) << int(Status::Authorized) << yes;
        QTest::newRow("microphone denied") << 5 << int(Kind::Microphone) << int(Status::Denied) << no;
        // Limited access to the album counts as allowed, beside full access.
        QTest::newRow("album limited") << 6 << int(Kind::Album) << int(Status::Limited) << yes;
        QTest::newRow("album authorized") << 6 << int(Kind::Album) << int(Status::Authorized) << yes;
        QTest::newRow("album never asked") << 6 << int(Kind::Album) << int(Status::NotDetermined) << no;
    }

    void eachRowReadsItsSource()
    {
        QFETCH(int, row);
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(QString, shown);
        // Set before the page opens. For "bluetooth unauthorized" kind is -1, so m_bluetoothState
        // becomes 3, the factory gives the new central that state and row 0 shows "未允许访问". For
        // "camera restricted" the status is stored under the camera's kind and row 3 reads it.
        if (kind < 0)
            m_bluetoothState = status;
        else
            m_permissions->statuses.insert(kind, status);
        AMSystemAuthoritVC *page = openPermissions();
        QVERIFY(page);
        QCOMPARE(page->cellAt(row)->rightTitleLabel()->text(), shown);
        // The colour goes with the text: dark grey when allowed, the brand colour when not, so a
        // refused permission stands out.
        QCOMPARE(page->cellAt(row)->rightTitleLabel()->textColor(),
                 shown == QStringLiteral("允许访问") ? QColor(0x21, 0x21, 0x21) : UIColor_PZ::brandColor(1));
    }

    void titlesLinesAndCorners()
    {
        AMSystemAuthoritVC *page = openPermissions();
        QVERIFY(page);
        // In row order. The row number is also the index the detail page gets, so moving a title
        // means moving its detail texts as well.
        const QStringList titles{"蓝牙", "媒体资料库", "日历", "相机", "定位(位置)", "麦克风", "相册"};
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 7);
        for (int row = 0; row < 7; ++row) {
            QCOMPARE(page->cellAt(row)->titleLabel()->text(), titles.at(row));
            // Every row has its top line here, the first included, unlike the privacy page, where
            // the first row goes without.
            QVERIFY(page->cellAt(row)->topLineView()->isVisible());
        }
        // The tap area over the state and the arrow leaves both in sight.
        AMSystemAuthoritTVCell *camera = page->cellAt(3);
        // grab() paints the row with its children in their stacking order, so an opaque tap area
        // would cover the text and the arrow and leave their places plain white.
        const QImage drawn = camera->grab().toImage();
        for (QWidget *shown : {static_cast<QWidget *>(camera->rightTitleLabel()), static_cast<QWidget *>(camera->iconArrow())}) {
            const QRect area(shown->mapTo(camera, QPoint(0, 0)), shown->size());
            bool inked = false;
            // Looks for one pixel that isn't white and stops there. Positions are in logical
            // points and the image in device pixels: at ratio 2 the point (10, 5) reads pixel (20,
            // 10).
            for (int y = area.top(); y <= area.bottom() && !inked; ++y)
                for (int x = area.left(); x <= area.right() && !inked; ++x)
                    inked = drawn.pixelColor(x * drawn.devicePixelRatio(), y * drawn.devicePixelRatio()) != QColor(Qt::white);
            QVERIFY2(inked, qPrintable(shown->objectName()));
        }
        QCOMPARE(page->cellAt(0)->roundedCorners(), kTopCorners);
        QCOMPARE(page->cellAt(3)->roundedCorners(), 0u);
        QCOMPARE(page->cellAt(6)->roundedCorners(), kBottomCorners);
        // Found by object name, so renaming the label in the page breaks this lookup.
        const auto *header = page->headerView()->findChild<QNMarkupLabel *>(QStringLiteral("headerLabel"));
        QVERIFY(header);
        QCOMPARE(header->text(),
                 QStringLiteral("为向您提供更好的用户体验，泰珑店宝在特定场景可能需要向您申请以下手机系统权限。"));
        // Styled: 4 points between lines, two lines at most, whole inside the header.
        QCOMPARE(header->lineSpacing(), 4.0);
        QCOMPARE(header->palette().color(QPalette::WindowText), QColor(0x75, 0x75, 0x75));
        // The height the text needs at the label's present width must fit the height it has, or
        // the last line would be cut.
        QVERIFY(header->heightForWidth(header->width()) <= header->height());
    }

    void theStateOpensTheDetailTheTitleDoesNot()
    {
        m_permissions->statuses.insert(int(Kind::Camera), int(Status::Denied));
        AMSystemAuthoritVC *page = openPermissions();
        QVERIFY(page);
        // The title lies outside the tap area, so the same page must still be on top right after
        // the tap.
        QN_TAP(page->cellAt(3)->titleLabel());
        QCOMPARE(top(), page);
        // The state text lies under the row's transparent tap area.
        AMSystemAuthoritTVCell *camera = page->cellAt(3);
        // The tap is sent to the button, at the spot where the centre of the state text lies.
        // Going through global coordinates makes this work however the two widgets are nested.
        QN_TAP(camera->rightBtn(), camera->rightBtn()->mapFromGlobal(
                                       camera->rightTitleLabel()->mapToGlobal(camera->rightTitleLabel()->rect().center())));
        auto *detail = waitForTop<AMSystemAuthoritDetailVC>();
        QVERIFY(detail);
        // The type is the row's index, 3 for the camera, and allow is false because its status was
        // set to Denied above.
        QCOMPARE(detail->systemAuthoritType(), 3);
        QCOMPARE(detail->allow(), false);
        m_stage.navigation()->popViewControllerAnimated(false);
        QVERIFY(waitForTop<AMSystemAuthoritVC>());
        // The arrow is part of the same tap area.
        AMSystemAuthoritTVCell *bluetooth = page->cellAt(0);
        QN_TAP(bluetooth->rightBtn(), bluetooth->rightBtn()->mapFromGlobal(
                                          bluetooth->iconArrow()->mapToGlobal(bluetooth->iconArrow()->rect().center())));
        detail = waitForTop<AMSystemAuthoritDetailVC>();
        QVERIFY(detail);
        QCOMPARE(detail->systemAuthoritType(), 0);
        // Nothing set a Bluetooth state in this case, so the central is at Unknown, which the list
        // shows as allowed and the detail receives as true.
        QCOMPARE(detail->allow(), true);
    }

    void listChangesOnlyWhenBluetoothReports()
    {
        AMSystemAuthoritVC *page = openPermissions();
        QVERIFY(page);
        // Non-null only if opening the page made a central through the factory; the report below
        // needs it.
        QVERIFY(m_central);
        // No status is stored for the camera yet, and that reads as not allowed.
        QCOMPARE(page->cellAt(3)->rightTitleLabel()->text(), QStringLiteral("未允许访问"));
        // Granted in the settings meanwhile: the row keeps what it showed.
        m_permissions->statuses.insert(int(Kind::Camera), int(Status::Authorized));
        // Gives any queued update the chance to run; without it the unchanged text below would
        // prove little.
        QCoreApplication::processEvents();
        QCOMPARE(page->cellAt(3)->rightTitleLabel()->text(), QStringLiteral("未允许访问"));
        // The central's report reloads every row.
        m_central->report(platform::BluetoothCentral::Unauthorized);
        // Waited for, as the reload need not happen inside report(). Once row 0 has changed, the
        // camera row must have been read again in the same reload, so the next line compares at
        // once.
        QTRY_COMPARE(page->cellAt(0)->rightTitleLabel()->text(), QStringLiteral("未允许访问"));
        QCOMPARE(page->cellAt(3)->rightTitleLabel()->text(), QStringLiteral("允许访问"));
        // A page gone takes its central with it; nothing reaches it afterwards.
        m_stage.navigation()->popViewControllerAnimated(false);
        QTRY_VERIFY(!qobject_cast<AMSystemAuthoritVC *>(top()));
    }

    // ---- the detail page

    void detailTexts_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("allow");
        QTest::addColumn<QString>("title");
        // Built from the state and the title: "允许" or "未允许", then the app's name with "访问", then
        // the title. Index 1 refused ends in "媒体资料库权限"; index 7 has no title, so the sentence
        // stops after "访问".
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("purpose");
        // A granted permission adds "_allow" to the picture's name. The microphone's picture is
        // named "audio", so the name can't be derived from the title.
        QTest::addColumn<QString>("picture");
        // Depends on the state alone, which is why the row past the table still has a button text.
        QTest::addColumn<QString>("button");
        QTest::newRow("bluetooth granted") << 0 << true << "蓝牙权限" << "允许泰珑店宝访问蓝牙权限"
                                           << "用途：需要使用蓝牙，完成蓝牙打印小票"
                                           << "am_image_authorit_bluetooth_allow" << "权限管理";
        QTest::newRow("media refused") << 1 << false << "媒体资料库权限" << "未允许泰珑店宝访问媒体资料库权限"
                                       << "用途：需要获取您媒体资料库中的音视频，完成客服音视频消息的发送"
                                       << "am_image_authorit_media" << "允许访问";
        QTest::newRow("calendar granted") << 2 << true << "日历权限" << "允许泰珑店宝访问日历权限"
                                          << "用途：我们需要获取您的日历来设置提醒"
                                          << "am_image_authorit_calendar_allow" << "权限管理";
        QTest::newRow("camera refused") << 3 << false << "相机权限" << "未允许泰珑店宝访问相机权限"
                                        << "用途：我们需要通过相机设备实现二维码识别和拍照，完成查询或核销等功能"
                                        << "am_image_authorit_camera" << "允许访问";
        QTest::newRow("location granted") << 4 << true << "定位(位置)权限" << "允许泰珑店宝访问定位(位置)权限"
                                          << "用途：我们需要通过您的地理位置信息获取您附近的门店"
                                          << "am_image_authorit_location_allow" << "权限管理";
        QTest::newRow("microphone refused") << 5 << false << "麦克风权限" << "未允许泰珑店宝访问麦克风权限"
                                            << "用途：我们需要使用您的录音功能来语音聊天"
                                            << "am_image_authorit_audio" << "允许访问";
        QTest::newRow("album granted") << 6 << true << "相册权限" << "允许泰珑店宝访问相册权限"
                                       << "用途：我们需要获取您相册中的数据修改用户头像"
                                       << "am_image_authorit_album_allow" << "权限管理";
        // An index past the table leaves the title, text and picture empty.
        QTest::newRow("past the table") << 7 << true << "" << "允许泰珑店宝访问" << "" << "" << "权限管理";
    }

    void detailTexts()
    {
        QFETCH(int, index);
        QFETCH(bool, allow);
        QFETCH(QString, title);
        QFETCH(QString, headline);
        QFETCH(QString, purpose);
        QFETCH(QString, picture);
        QFETCH(QString, button);
        // Index and state are passed in directly, so the statuses in m_permissions play no part in
        // what the page shows.
        m_stage.push(new AMSystemAuthoritDetailVC(index, allow));
        auto *detail = waitForTop<AMSystemAuthoritDetailVC>();
        QVERIFY(detail);
        QCOMPARE(detail->windowTitle(), title);
        QCOMPARE(detail->authorizationTitleLabel()->text(), headline);
        QCOMPARE(detail->authorizationInfoLabel()->text(), purpose);
        QCOMPARE(detail->authorizationInfoLabel()->lineSpacing(), 4.0);
        // The purpose takes at most two lines: a text of many lines is cut after the second.
        QNMarkupLabel *info = detail->authorizationInfoLabel();
        // The purpose itself shows whole, on its one or two lines.
        QTRY_VERIFY2(info->height() >= info->heightForWidth(info->width()), qPrintable(QString::number(info->height())));
        // Done for one index only; the text is swapped on the label itself, so the other indexes
        // would repeat the same check.
        if (index == 0) {
            const QString shown = info->text();
            // One line as the label lays it out, where nothing wraps.
            const int line = info->heightForWidth(QWIDGETSIZE_MAX / 2);
            // Eight copies of the purpose need more than two lines. The page is then made one
            // pixel taller so that it gets a resize event and is laid out with the new text.
            info->setText(shown.repeated(8));
            detail->resize(detail->width(), detail->height() + 1);
            QTRY_VERIFY(info->height() > line);
            // Two lines and the 4 points between them: with a line of 17 the label may be at most
            // 38 high. The wait before it makes sure the label has already grown past one line.
            QVERIFY2(info->height() <= 2 * line + 4, qPrintable(QString::number(info->height())));
            // Puts back the text and the size, so that the remaining checks and the tap run on the
            // page as it normally looks.
            info->setText(shown);
            detail->resize(detail->width(), detail->height() - 1);
        }
        QCOMPARE(detail->pictureName(), picture);
        // Works both ways: a name from the table must give a real image, and an empty name must
        // give none.
        QCOMPARE(detail->authorizationIcon()->image().isNull(), picture.isEmpty());
        QCOMPARE(detail->goToAppSystemSettingBtn()->title(), button);
        // Both states lead to the settings page.
        QN_TAP(detail->goToAppSystemSettingBtn());
        // The page asks the permission source to open the settings, which here only counts the
        // calls. Exactly one is expected per tap, and the detail page stays on top.
        QTRY_COMPARE(m_permissions->settingsOpened, 1);
        QCOMPARE(top(), detail);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here,
// after the definition, for the slots to be found and linked.
QN_TEST_MAIN(tst_AMPrivacyAuthorit)
#include "tst_AMPrivacyAuthorit.moc"
