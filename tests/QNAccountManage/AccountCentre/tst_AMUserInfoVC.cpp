// My account and the nickname page against the sandbox gateway: the four rows from the stored
// record, the nickname's limit and counter, a nickname saved (and one refused), the avatar
// cleared (stored only once the server took it) and the cancellation check's failure.

#include "QNTestMain.h"
#include "AMAccountTVCCell.h"
#include "AMNetworkService.h"
#include "AMNickNameLimit.h"
#include "AMUpdateUserNickNameVC.h"
#include "AMUserInfoModel.h"
#include "AMUserInfoVC.h"
#include "AMUserInfoViewModel.h"
#include "PZAlertController.h"
#include "PZAnimationClock.h"
#include "PZButton.h"
#include "PZImageView.h"
#include "PZLabel.h"
#include "PZNetworkDomainManager.h"
#include "QNNavigationViewController.h"
#include "QNAccountManageAccountCentreRegistration.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTestAlert.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The tests use each route as a key in three ways: to set how the gateway answers it, to count its
// requests and to read the parameters of the last one.
const QString kUpdateRoute = QStringLiteral("/manage/user/updateUserInfo");
const QString kCheckDropRoute = QStringLiteral("/manage/user/checkDropAccount");
// The fixture account whose nickname is 15 units long.
const QString kLongNamePhone = QStringLiteral("13800000009");
} // namespace

// Each test gets a fresh stage and the default user from init(), puts its own record or gateway
// behaviour in place, then pushes the account page and drives it by taps and typing. The outcome
// is read from up to three places: what the page shows, what the gateway received and what
// QNUserDefaults holds. Set the record and the behaviour before the step that uses them, since a
// page already open is not told of a later storeUser().
class tst_AMUserInfoVC : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first and the directory it was started with
    // outlives it.
    QNPageHarness m_stage;
    // Borrowed from m_stage in initTestCase() and not deleted here. It is null until then.
    SandboxGateway *m_gateway = nullptr;

    // Writes a whole record, not a patch: the default user with the given fields laid over it.
    // storeUser({{"nickName", ""}}) keeps the phone ending 0001 but empties the name, and whatever
    // an earlier call changed is gone. A failed QVERIFY leaves this helper but not its caller,
    // which runs on with the failure recorded.
    static void storeUser(const QVariantMap &fields)
    {
        QVariantMap record{{"phone", "13800000001"}, {"countryCode", "0086"}, {"nickName", "小王"},
                           {"wid", "10001"}, {"isSetPassword", true}};
        // insert() replaces the value of a key that is already there, so a given field wins over
        // its default.
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            record.insert(it.key(), it.value());
        QVERIFY(QNUserDefaults::setDict(record, QString::fromLatin1(AMUserInfoModelKey)));
    }

    // No record, no such key and an empty value all read as an empty string. An empty result
    // therefore does not tell a cleared field from one that was never stored.
    static QString storedField(const QString &key)
    {
        return QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey)).value_or(QVariantMap()).value(key).toString();
    }

    // The bottom sheet once its card has slid in and can be reached.
    static PZAlertController *waitForSheet()
    {
        PZAlertController *sheet = nullptr;
        // QTRY_VERIFY returns without a value when it fails, which a function returning a pointer
        // cannot compile. The lambda, called at once, takes that return; the failure is still
        // recorded and the helper goes on. The condition is evaluated anew at each try, so sheet
        // follows the last sheet presented.
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(!PZAlertController::presentedSheets().isEmpty()
                                         && (sheet = PZAlertController::presentedSheets().last())->isShowIng()
                                         && sheet->sheetView() && sheet->sheetView()->isVisible(),
                                     QNTestRunner::kPatienceMs);
        }();
        // A card that is found but does not come to rest gives null, as does no sheet at all, so
        // callers check the result before they tap.
        if (sheet && !QNTestInput::settle(sheet->sheetView()))
            return nullptr;
        return sheet;
    }

    // Waits for the cell of row 3, the last of the four, because the tests go on to use cells by
    // index without a null check. If the wait runs out the page is still returned, with the
    // failure recorded.
    AMUserInfoVC *openPage()
    {
        auto *page = m_stage.push(new AMUserInfoVC());
        [&] { QTRY_VERIFY_WITH_TIMEOUT(page->cellAt(3), QNTestRunner::kPatienceMs); }();
        return page;
    }

    // Goes in as a user does, by tapping row 1 of section 0, rather than building the page
    // directly. The result is null if the tap failed or another page is still on top, so callers
    // verify it first.
    AMUpdateUserNickNameVC *openNickName(AMUserInfoVC *page)
    {
        if (!QNTestTable::tapRow(page->tableView(), {0, 1}))
            return nullptr;
        AMUpdateUserNickNameVC *nick = nullptr;
        [&] {
            // The cast gives null while another page is on top, and && then stops before the field
            // is asked for. The assignment inside the condition leaves the page found in nick for
            // the return.
            QTRY_VERIFY_WITH_TIMEOUT(
                (nick = qobject_cast<AMUpdateUserNickNameVC *>(m_stage.navigation()->topViewController()))
                    && nick->nameTextField() && nick->nameTextField()->isVisible(),
                QNTestRunner::kPatienceMs);
        }();
        // A user types once the page has slid in.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!m_stage.navigation()->isTransitionRunning(), QNTestRunner::kPatienceMs); }();
        return nick;
    }

private slots:
    // Runs once for the whole class. If a check fails here, Qt Test runs none of the test
    // functions. The gateway is fetched after start(), and the registrations that follow stay in
    // force for all tests, as init() does not repeat them.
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
    }

    void cleanupTestCase() { m_stage.finish(); }

    // Runs before every test function and again before every data row, so no row sees what the row
    // before it saved.
    void init()
    {
        // Transfers left over from the previous test must end before the reset. An answer arriving
        // later would otherwise land in the state of the new test.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        QVERIFY(m_stage.reset());
        QNTestSession::signInAs(*m_gateway, QStringLiteral("10001"));
        // cancellationCheckRefused() counts on no zone being stored when it expects 0086.
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMAreaDictKey));
        // Comes last, so the record under this key is the default user whatever the steps above or
        // the previous test left there.
        storeUser({});
    }

    // ---- the rows

    void rowsFollowTheStoredRecord_data()
    {
        // The first column is laid over the default record by storeUser(); the other two are what
        // the rows must then show.
        QTest::addColumn<QVariantMap>("user");
        QTest::addColumn<QString>("passwordTitle");
        QTest::addColumn<QString>("nickName");
        QTest::newRow("password set") << QVariantMap{{"isSetPassword", true}} << "修改密码" << "小王";
        QTest::newRow("no password") << QVariantMap{{"isSetPassword", false}} << "设置密码" << "小王";
        // Without a nickname the row's subtitle is empty, with no prompt in its place.
        QTest::newRow("no nickname") << QVariantMap{{"nickName", ""}, {"isSetPassword", false}} << "设置密码" << "";
    }

    // Asks the view model directly, with no page and no request. The record is stored before the
    // model is made, so the test holds whether the model reads it when built or in rows().
    void rowsFollowTheStoredRecord()
    {
        QFETCH(QVariantMap, user);
        QFETCH(QString, passwordTitle);
        QFETCH(QString, nickName);
        storeUser(user);
        AMUserInfoViewModel model;
        const auto rows = model.rows();
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(0)->title, QStringLiteral("头像"));
        QVERIFY(rows.at(0)->hiddenRightArrow);
        QCOMPARE(rows.at(1)->subTitle, nickName);
        // The row names its target page by class name. openNickName() taps this same row and
        // expects a page of that class on top.
        QCOMPARE(rows.at(1)->vcName, QStringLiteral("AMUpdateUserNickNameVC"));
        QCOMPARE(rows.at(2)->title, QStringLiteral("手机号管理"));
        // Made from countryCode 0086 and phone 13800000001: the leading zeros give way to a plus
        // sign, two spaces follow, and the number keeps its first three and last four digits
        // around four stars.
        QCOMPARE(rows.at(2)->subTitle, QStringLiteral("+86  138****0001"));
        QCOMPARE(rows.at(3)->title, passwordTitle);
        QCOMPARE(rows.at(3)->vcName, QStringLiteral("AMVerificationCodeVC"));
    }

    // A nickname is text typed by a user. QLabel's default format guesses, and would take these
    // tags for rich text, showing bold and trying to load the image. The format check is what
    // rules that out; the text check shows that the string reaches the label unaltered.
    void nickNameShowsAsPlainText()
    {
        storeUser({{"nickName", "<b>王</b><img src=x>"}});
        AMUserInfoVC *page = openPage();
        QCOMPARE(page->cellAt(1)->subTitleLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(page->cellAt(1)->subTitleLabel()->text(), QStringLiteral("<b>王</b><img src=x>"));
    }

    // The rows form one rounded card: the first row rounds the upper corners, the last the lower
    // ones, and a row between them none. A row added at either end has to take over those corners.
    void cardLooksAsOne()
    {
        AMUserInfoVC *page = openPage();
        QCOMPARE(page->windowTitle(), QStringLiteral("我的账号"));
        // The corners are flags joined into one number, so comparing with the joined value also
        // fails when a corner too many is rounded.
        const unsigned top = unsigned(UIRectCorner::topLeft) | unsigned(UIRectCorner::topRight);
        const unsigned bottom = unsigned(UIRectCorner::bottomLeft) | unsigned(UIRectCorner::bottomRight);
        QCOMPARE(page->cellAt(0)->roundedCorners(), top);
        QCOMPARE(page->cellAt(1)->roundedCorners(), 0u);
        QCOMPARE(page->cellAt(3)->roundedCorners(), bottom);
        QCOMPARE(page->tableView()->rectForRowAtIndexPath({0, 0}).height(), 72.0);
        QCOMPARE(page->tableView()->rectForRowAtIndexPath({0, 1}).height(), 54.0);
        // No avatar stored: the round picture shows the default, with no arrow.
        QVERIFY(page->cellAt(0)->rightImgView()->isVisible());
        // isHidden() tells that the view itself was hidden, whereas !isVisible() would also hold
        // if only a parent was not showing.
        QVERIFY(page->cellAt(0)->rightArrowView()->isHidden());
        QVERIFY(page->cellAt(0)->subTitleLabel()->isHidden());
        QCOMPARE(page->cellAt(1)->subTitleLabel()->text(), QStringLiteral("小王"));
    }

    // A 64 × 48 picture in the round avatar is filled aspect-true: cut to its middle square,
    // never stretched; the place behind it is F9F9F9.
    void avatarFillsItsPlaceAspectTrue()
    {
        storeUser({{"headImg", m_gateway->baseUrl() + QStringLiteral("/download/img_sample.png")}});
        AMUserInfoVC *page = openPage();
        PZImageView *avatar = page->cellAt(0)->rightImgView();
        QVERIFY(avatar->isVisible());
        QCOMPARE(avatar->palette().color(QPalette::Window), QColor(0xF9, 0xF9, 0xF9));
        QVERIFY(avatar->autoFillBackground());
        // The default picture is kept so that the wait below can tell when the downloaded one has
        // replaced it. QImage shares its data until one copy changes, so this copy keeps its
        // content.
        const QImage placeholder = avatar->image();
        QTRY_VERIFY_WITH_TIMEOUT(avatar->image() != placeholder, QNTestRunner::kPatienceMs);
        const QImage shown = avatar->image();
        QCOMPARE(shown.width(), shown.height());
        // The picture must have enough pixels for 42 points on the screen in use, less one for
        // rounding: at a ratio of 2 that is at least 83.
        QVERIFY(shown.width() >= 42 * shown.devicePixelRatio() - 1);
        // The sample's colour runs left to right: the middle 48 × 48 of the 64 × 48 picture
        // (x 8 to 56) is what shows, so the edges show its columns 8 and 55, not 0 and 63.
        const QImage source(QFINDTESTDATA("../../fixtures/gateway/files/img_sample.png"));
        // The crop below is worked out from this size: (64 - 48) / 2 = 8 columns go on either
        // side. A sample that was not found loads as a null image of size 0 × 0 and stops here
        // too.
        QCOMPARE(source.size(), QSize(64, 48));
        // Both the crop and the shown picture are square, so ignoring the aspect ratio distorts
        // nothing.
        const QImage expected = source.copy(8, 0, 48, 48).scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const int middle = shown.height() / 2;
        // Samples the middle line near both edges and at the centre, one pixel in from the border,
        // and compares green alone. The tolerance of 6 allows for differences in smoothing between
        // the two ways of scaling.
        for (int x : {1, shown.width() / 2, shown.width() - 2})
            QVERIFY2(qAbs(qGreen(shown.pixel(x, middle)) - qGreen(expected.pixel(x, middle))) <= 6,
                     qPrintable(QStringLiteral("x %1: %2, expected %3").arg(x).arg(qGreen(shown.pixel(x, middle))).arg(qGreen(expected.pixel(x, middle)))));
    }

    // ---- the nickname

    void nickNameLimit_data()
    {
        // Lengths are QString units, that is UTF-16 code units: a Chinese character in these rows
        // counts 1 and the emoji 2.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("counter");
        QTest::newRow("seven units") << "一二三四五六七" << "一二三四五六七" << "7/12";
        QTest::newRow("twelve stay") << "abcdefghijkl" << "abcdefghijkl" << "12/12";
        QTest::newRow("a 13th is removed") << "abcdefghijklm" << "abcdefghijkl" << "12/12";
        QTest::newRow("twenty pasted keep twelve") << "一二三四五六七八九十一二三四五六七八九十" << "一二三四五六七八九十一二"
                                                   << "12/12";
        // An emoji of two units across the limit goes whole.
        QTest::newRow("emoji across the limit") << QString::fromUtf8("abcdefghijk\xF0\x9F\x98\x80z") << "abcdefghijk"
                                                << "11/12";
        // Ten letters and the two units of the emoji make exactly 12, so it stays and the z goes.
        // In the row above, eleven letters and the emoji make 13; cutting at 12 would leave half a
        // surrogate pair, so the result stops at 11, and the z does not move up into the free
        // place.
        QTest::newRow("emoji ending at the limit") << QString::fromUtf8("abcdefghij\xF0\x9F\x98\x80z")
                                                   << QString::fromUtf8("abcdefghij\xF0\x9F\x98\x80") << "12/12";
        QTest::newRow("empty") << "" << "" << "0/12";
    }

    void nickNameLimit()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, counter);
        // The two functions are checked without a page. counter() gets the text already cut, as it
        // does no cutting itself: the long stored nickname further down is counted as 15/12.
        QCOMPARE(AMNickNameLimit::cut(typed), kept);
        QCOMPARE(AMNickNameLimit::counter(kept), counter);
    }

    // Follows the save button through three states: off with the stored nickname, on after a
    // change, off again once the old text is back. It depends on the text differing from the
    // stored one, not on whether the field was touched.
    void typingIsCutAndCounted()
    {
        AMUserInfoVC *page = openPage();
        AMUpdateUserNickNameVC *nick = openNickName(page);
        QVERIFY(nick);
        QCOMPARE(nick->windowTitle(), QStringLiteral("修改昵称"));
        QCOMPARE(nick->nameTextField()->text(), QStringLiteral("小王"));
        QCOMPARE(nick->nameLengthLabel()->text(), QStringLiteral("2/12"));
        QVERIFY(!nick->saveBtn()->isUserInteractionEnabled());
        // QN_TYPE replaces what the field holds unless its last argument is false, so 小王 takes
        // none of the twelve places.
        QN_TYPE(nick->nameTextField(), QStringLiteral("abcdefghijklm"));
        QCOMPARE(nick->nameTextField()->text(), QStringLiteral("abcdefghijkl"));
        QCOMPARE(nick->nameLengthLabel()->text(), QStringLiteral("12/12"));
        QVERIFY(nick->saveBtn()->isUserInteractionEnabled());
        // Back to the stored nickname: nothing to save.
        QN_TYPE(nick->nameTextField(), QStringLiteral("小王"));
        QVERIFY(!nick->saveBtn()->isUserInteractionEnabled());
        // Typing alone sends nothing; a request needs a tap on the save button.
        QCOMPARE(m_gateway->count(kUpdateRoute), 0);
    }

    // The field's clear button stands just before its right view, whose counter (70 wide at the
    // view's left, right-aligned) ends 14 before the field's end; a tap empties the field, counts
    // 0/12 and lets "保存" send the empty nickname. With no text it is gone.
    void clearButtonBeforeTheCounter()
    {
        AMUserInfoVC *page = openPage();
        AMUpdateUserNickNameVC *nick = openNickName(page);
        QVERIFY(nick);
        QLineEdit *field = nick->nameTextField();
        const QRect counter = nick->nameLengthLabel()->geometry();
        // 84 is the counter's width of 70 plus the gap of 14, and the height of 18 is centred in
        // the field's 48, at y 15. In a field 400 wide the counter would run from 316 to 386.
        QCOMPARE(counter, QRect(field->width() - 84, (48 - 18) / 2, 70, 18));
        PZButton *clear = nick->clearButton();
        QVERIFY(clear->isVisible());
        // QRect::right() is the last column inside the rectangle, left + width - 1, so strictly
        // smaller means that the two do not overlap.
        QVERIFY(clear->geometry().right() < counter.left());
        QVERIFY(clear->geometry().left() > field->width() / 2);
        // On the field's F9F9F9, with no square of its own behind the icon.
        QImage drawn((QSizeF(field->size()) * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
        // The image has twice the field's pixels, and this ratio makes render() fill all of it.
        // pixelColor() still counts real pixels, so the button's corner is doubled below: (200,
        // 15) is looked up at (400, 30).
        drawn.setDevicePixelRatio(2);
        field->render(&drawn);
        QCOMPARE(drawn.pixelColor(clear->geometry().topLeft() * 2), QColor(0xF9, 0xF9, 0xF9));
        QN_TAP(clear);
        QCOMPARE(field->text(), QString());
        QCOMPARE(nick->nameLengthLabel()->text(), QStringLiteral("0/12"));
        QVERIFY(!clear->isVisible());
        // An empty field differs from the stored 小王 and so counts as a change. The page does not
        // refuse it; that is left to the server.
        QVERIFY(nick->saveBtn()->isUserInteractionEnabled());
        QN_TAP(nick->saveBtn());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kUpdateRoute), 1, QNTestRunner::kPatienceMs);
        const QJsonObject sent = m_gateway->lastParam(kUpdateRoute);
        // The key is checked on its own because a missing key would also read as an empty string
        // in the next comparison.
        QVERIFY(sent.contains(QStringLiteral("nickName")));
        QCOMPARE(sent.value(QStringLiteral("nickName")).toString(), QString());
        // The server refuses an empty nickname: told once, the page stays with its empty field.
        QVERIFY(QNTestToast::appears(QStringLiteral("昵称不能为空")));
        QCOMPARE(m_stage.navigation()->topViewController(), nick);
        QCOMPARE(storedField(QStringLiteral("nickName")), QStringLiteral("小王"));
    }

    void aLongStoredNickNameShowsWholeUntilEdited()
    {
        // Phone and wid change together with the nickname, so the record describes the fixture
        // account and not the default user under a long name.
        storeUser({{"phone", kLongNamePhone}, {"wid", "10009"}, {"nickName", "泰珑商户旗舰店的超级长昵称店主"}});
        AMUserInfoVC *page = openPage();
        AMUpdateUserNickNameVC *nick = openNickName(page);
        QVERIFY(nick);
        // The limit is not applied when the page loads the nickname. Opening and leaving the page
        // must not shorten what was stored.
        QCOMPARE(nick->nameLengthLabel()->text(), QStringLiteral("15/12"));
        QCOMPARE(nick->nameTextField()->text().size(), 15);
        // With false the old text stays, so the edit makes 16 units and the cut keeps the first
        // 12. The character just typed is among those lost.
        QN_TYPE(nick->nameTextField(), QStringLiteral("主"), false);
        QCOMPARE(nick->nameTextField()->text(), QStringLiteral("泰珑商户旗舰店的超级长昵"));
        QCOMPARE(nick->nameLengthLabel()->text(), QStringLiteral("12/12"));
    }

    void nickNameSaved()
    {
        AMUserInfoVC *page = openPage();
        AMUpdateUserNickNameVC *nick = openNickName(page);
        QVERIFY(nick);
        QN_TYPE(nick->nameTextField(), QStringLiteral("店长老王"));
        QN_TAP(nick->saveBtn());
        // The return to the account page marks the answer as handled. The request and the stored
        // record are read after it, not right after the tap.
        QTRY_COMPARE_WITH_TIMEOUT(m_stage.navigation()->topViewController(), page, QNTestRunner::kPatienceMs);
        const QJsonObject sent = m_gateway->lastParam(kUpdateRoute);
        QCOMPARE(sent.value(QStringLiteral("nickName")).toString(), QStringLiteral("店长老王"));
        // Only the nickname goes out.
        for (const char *absent : {"headImg", "qq", "weixin", "mail"})
            QVERIFY2(!sent.contains(QLatin1String(absent)), absent);
        QCOMPARE(storedField(QStringLiteral("nickName")), QStringLiteral("店长老王"));
        QTRY_COMPARE_WITH_TIMEOUT(page->cellAt(1)->subTitleLabel()->text(), QStringLiteral("店长老王"),
                                  QNTestRunner::kPatienceMs);
    }

    // The account server answers the user record only at sign-in: a nickname whose answer was
    // lost has no record to read again, so the same change is asked for again under the same
    // request id, which the server answers as the first time: the page goes back with the new
    // nickname, told "网络异常，已刷新最新状态". Lost again when asked again, the failure is told
    // and the page stays; saving again sends the same change under the same id. Either way the
    // server changed it once.
    void lostNickNameIsChangedOnce_data()
    {
        // The number of answers to be lost. It also fixes how many requests must arrive, which is
        // lost + 1.
        QTest::addColumn<int>("lost");
        QTest::newRow("lost once, asked again") << 1;
        QTest::newRow("lost when asked again too, saved again") << 2;
    }
    void lostNickNameIsChangedOnce()
    {
        QFETCH(int, lost);
        AMUserInfoVC *page = openPage();
        AMUpdateUserNickNameVC *nick = openNickName(page);
        QVERIFY(nick);
        QN_TYPE(nick->nameTextField(), QStringLiteral("店长老王"));
        SandboxGateway::Behaviour cut;
        // The answer is cut short, not the request, so the server has already made the change
        // while the page cannot read the result.
        cut.truncateBody = true;
        // After this many cut answers the route answers whole again: with 1 the automatic repeat
        // succeeds, with 2 the repeat is lost as well and the user's second tap gets through.
        cut.times = lost;
        m_gateway->setBehaviour(kUpdateRoute, cut);
        QN_TAP(nick->saveBtn());
        if (lost == 1) {
            QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        } else {
            QVERIFY(QNTestToast::appears(QStringLiteral("服务出错，请稍后重试")));
            // The page and the record are checked, and the button tapped again, only after the
            // loading display has gone.
            QTRY_VERIFY_WITH_TIMEOUT(!nick->isLoadingShown(), QNTestRunner::kPatienceMs);
            QCOMPARE(m_stage.navigation()->topViewController(), nick);
            QCOMPARE(storedField(QStringLiteral("nickName")), QStringLiteral("小王"));
            QN_TAP(nick->saveBtn());
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_stage.navigation()->topViewController(), page, QNTestRunner::kPatienceMs);
        QCOMPARE(storedField(QStringLiteral("nickName")), QStringLiteral("店长老王"));
        QTRY_COMPARE_WITH_TIMEOUT(page->cellAt(1)->subTitleLabel()->text(), QStringLiteral("店长老王"),
                                  QNTestRunner::kPatienceMs);
        // When the repeat succeeds, the user must not have been shown the failure on the way.
        if (lost == 1)
            QVERIFY(!QNTestToast::shown(QStringLiteral("服务出错，请稍后重试")));
        const QStringList ids = QNTestRequests::requestIds(*m_gateway, kUpdateRoute);
        QCOMPARE(ids.size(), lost + 1);
        // Equal ids prove nothing if they are all empty, so the first one is checked before it is
        // counted. For two lost answers the list must hold the same id three times.
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.count(ids.first()), lost + 1);
    }

    void refusedNickNameKeepsTheOld()
    {
        AMUserInfoVC *page = openPage();
        AMUpdateUserNickNameVC *nick = openNickName(page);
        QVERIFY(nick);
        // Empties the field by typing, where clearButtonBeforeTheCounter() taps the clear button.
        // Both ways must lead to the same request and the same refusal.
        QN_TYPE(nick->nameTextField(), QString());
        QVERIFY(nick->saveBtn()->isUserInteractionEnabled());
        QN_TAP(nick->saveBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("昵称不能为空")));
        QCOMPARE(m_stage.navigation()->topViewController(), nick);
        QCOMPARE(m_gateway->lastParam(kUpdateRoute).value(QStringLiteral("nickName")).toString(), QString());
        QVERIFY(m_gateway->lastParam(kUpdateRoute).contains(QStringLiteral("nickName")));
        QCOMPARE(storedField(QStringLiteral("nickName")), QStringLiteral("小王"));
    }

    // ---- the avatar

    void clearingTheAvatar_data()
    {
        // An empty errcode leaves the gateway's normal answer in place; any other value makes the
        // update route refuse. The last column is the avatar expected both in the record and in
        // the row afterwards.
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("stored");
        QTest::newRow("server takes it") << "" << "用户头像更新成功" << "";
        // Stored only after the server took it: a refused change must not show as made.
        QTest::newRow("server refuses") << "500" << "用户头像更新失败，请稍后重试!" << "https://img.example.com/a.png";
    }

    void clearingTheAvatar()
    {
        QFETCH(QString, errcode);
        QFETCH(QString, toast);
        QFETCH(QString, stored);
        // Stored before the page opens, so there is an avatar to clear and a refused change has an
        // old value to keep.
        storeUser({{"headImg", "https://img.example.com/a.png"}});
        if (!errcode.isEmpty()) {
            SandboxGateway::Behaviour refuse;
            refuse.errcode = errcode;
            refuse.errmsg = QStringLiteral("服务异常");
            m_gateway->setBehaviour(kUpdateRoute, refuse);
        }
        AMUserInfoVC *page = openPage();
        QCOMPARE(page->cellAt(0)->rightImageUrl(), QStringLiteral("https://img.example.com/a.png"));
        QN_TAP_ROW(page->tableView(), {0, 0});
        PZAlertController *sheet = waitForSheet();
        QVERIFY(sheet);
        // The sheet may be deleted while it leaves. QPointer turns null in that case, so the wait
        // below accepts either a deleted sheet or one that is no longer listed, without touching a
        // dead object.
        QPointer<PZAlertController> leaving(sheet);
        QCOMPARE(sheet->actionButtons().size(), 3);
        QStringList rowTitles;
        // The title is a label beside the button in the same row, so it is looked up from the
        // button's parent.
        for (PZButton *row : sheet->actionButtons())
            rowTitles << row->parentWidget()->findChild<QLabel *>(QStringLiteral("sheetRowTitle"))->text();
        QCOMPARE(rowTitles, (QStringList{"拍照上传", "相册选择", "清除头像"}));
        QN_TAP(sheet->actionButtons().at(2));
        // The question comes once the sheet has gone.
        QTRY_VERIFY_WITH_TIMEOUT(!leaving || !PZAlertController::presentedSheets().contains(leaving.data()),
                                 QNTestRunner::kPatienceMs);
        PZAlertController *question = QNTestAlert::waitForAlert();
        QVERIFY(question);
        QVERIFY(QNTestAlert::visibleTexts(question).contains(QStringLiteral("确定清除头像？")));
        QN_TAP(QNTestAlert::button(question, QStringLiteral("确定")));
        // The toast comes after the server's answer, so waiting for it lets the checks below see
        // the final request, record and row.
        QVERIFY(QNTestToast::appears(toast));
        for (const char *absent : {"nickName", "qq", "weixin", "mail"})
            QVERIFY2(!m_gateway->lastParam(kUpdateRoute).contains(QLatin1String(absent)), absent);
        QCOMPARE(m_gateway->lastParam(kUpdateRoute).value(QStringLiteral("headImg")).toString(), QString());
        QCOMPARE(storedField(QStringLiteral("headImg")), stored);
        // The row has to agree with the record in both cases: empty after success, the old picture
        // after a refusal.
        QCOMPARE(page->cellAt(0)->rightImageUrl(), stored);
    }

    void cancellingTheAvatarSheetSendsNothing()
    {
        AMUserInfoVC *page = openPage();
        QN_TAP_ROW(page->tableView(), {0, 0});
        PZAlertController *sheet = waitForSheet();
        QVERIFY(sheet);
        QN_TAP(sheet->cancelButton());
        // Waits until the sheet is gone before counting, so that a request sent on closing would
        // be seen.
        QTRY_VERIFY_WITH_TIMEOUT(PZAlertController::presentedSheets().isEmpty(), QNTestRunner::kPatienceMs);
        QCOMPARE(m_gateway->count(kUpdateRoute), 0);
    }

    // ---- the cancellation check

    // "注销账号" has no fill of its own: around its text the footer shows the page's colour.
    void cancelButtonKeepsThePageColour()
    {
        AMUserInfoVC *page = openPage();
        PZButton *button = page->cancelAccountButton();
        QVERIFY(button->isVisible());
        // Both points are read from one picture of the page, so they come from the same drawing.
        const QImage shot = page->grab().toImage();
        // Four points in from the left edge keeps clear of the text; the second point lies ten
        // above the button, on the page itself.
        const QPoint inButton = button->mapTo(page, QPoint(4, button->height() / 2));
        const QPoint aboveButton = button->mapTo(page, QPoint(4, -10));
        QCOMPARE(shot.pixelColor(inButton), shot.pixelColor(aboveButton));
        // Two equal colours would also come out if button and page were both white, so white is
        // ruled out separately.
        QVERIFY(shot.pixelColor(inButton) != QColor(Qt::white));
    }

    void cancellationCheckRefused_data()
    {
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QString>("errmsg");
        QTest::newRow("account bound to a store") << "1010920201048" << "当前账号已绑定店铺，请先解除绑定后再注销";
        QTest::newRow("server error") << "500" << "系统繁忙，请稍后重试";
    }

    // The server's own message must reach the user word for word, for the specific business code
    // and the general one alike. The page stays on top, so the cancellation goes no further.
    void cancellationCheckRefused()
    {
        QFETCH(QString, errcode);
        QFETCH(QString, errmsg);
        SandboxGateway::Behaviour refuse;
        refuse.errcode = errcode;
        refuse.errmsg = errmsg;
        m_gateway->setBehaviour(kCheckDropRoute, refuse);
        AMUserInfoVC *page = openPage();
        QN_TAP(page->cancelAccountButton());
        QVERIFY(QNTestToast::appears(errmsg));
        const QJsonObject sent = m_gateway->lastParam(kCheckDropRoute);
        QCOMPARE(sent.value(QStringLiteral("phone")).toString(), QStringLiteral("13800000001"));
        // No zone stored: mainland China's code.
        QCOMPARE(sent.value(QStringLiteral("countryCode")).toString(), QStringLiteral("0086"));
        QCOMPARE(m_stage.navigation()->topViewController(), page);
    }

    void scaledForUploadIsATenthOfEachSide()
    {
        // Each side is divided by ten, 400 to 40 and 300 to 30, so the shape is kept and a
        // hundredth of the pixels remains.
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QImage scaled = AMUserInfoViewModel::scaledForUpload(picture);
        QCOMPARE(scaled.size(), QSize(40, 30));
    }
};

// The class is declared in a .cpp file, so the moc output included after this line supplies the
// meta-object code that Q_OBJECT needs.
QN_TEST_MAIN(tst_AMUserInfoVC)
#include "tst_AMUserInfoVC.moc"
