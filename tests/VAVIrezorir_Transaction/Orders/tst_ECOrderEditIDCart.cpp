// The receiver and ID-card edit as a merchant uses it: the length rule of the limited fields
// (applied at the edited range, cut between code points), the form's checks in the form's
// order with the first failure toasted and its row shaken, and a save against the sandbox
// gateway whose next detail read shows the new receiver, with the refresh report carrying the
// list tab it came from.

#include "ECTestLostAnswer.h"
#include "ECTestStore.h"
#include "QNTestMain.h"
#include "SandboxOrders.h"
#include "MCNetworkDomainManager.h"
#include "PZMediaCenterConfig.h"
#include "PZNetworkDomainManager.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNImageLoader.h"
#include "WBImagePickerController.h"
#include "WBPhotoPickerVC.h"
#include "ECOrderDetailController.h"
#include "ECOrderListController.h"
#include "ECOrderEditIDCartController.h"
#include "ECOrderEditIDCartViewModel.h"
#include "ECOrderDetailViewModel.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNClassRegistry.h"
#include "QNGeneralButtonsView.h"
#include "QNGlobalVariable.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSelectReceiveAddressController.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

namespace {
// The tests count requests on these two routes: the first carries the edit itself, the second is
// the detail read that follows a save or settles a lost answer. Both start with the /zodud prefix
// that initTestCase registers.
const QString kEICRoute = QStringLiteral("/zodud/ec/order/updateReceiverInfo");
const QString kEICDetailRoute = QStringLiteral("/zodud/ec/order/queryOrderDetail");
constexpr int kEICWaitMs = QNTestRunner::kPatienceMs;

// Fills in just the name and the code; other members of the area keep their defaults.
QNAreaModel eicArea(const QString &name, const QString &code)
{
    QNAreaModel area;
    area.name = name;
    area.areaCode = code;
    return area;
}

// Without a street, ststreedModel stays default-constructed. The tests depend on that difference:
// three levels give the label 浙江省/杭州市/西湖区 and a request with neither receiverCounty nor
// countyCode, while four levels add 文新街道 and the code 330106012.
QNSTAreaModel eicRegion(bool withStreet)
{
    QNSTAreaModel region;
    region.stprovinceModel = eicArea(QStringLiteral("浙江省"), QStringLiteral("330000"));
    region.stcityModel = eicArea(QStringLiteral("杭州市"), QStringLiteral("330100"));
    region.stdistrictModel = eicArea(QStringLiteral("西湖区"), QStringLiteral("330106"));
    if (withStreet)
        region.ststreedModel = eicArea(QStringLiteral("文新街道"), QStringLiteral("330106012"));
    return region;
}
} // namespace

// The tests share one stage and one gateway, both started in initTestCase. Between tests init
// brings the stage, the sandbox orders and the store's rights back to a known state, so each test
// and each data row can use the same order number without seeing an earlier edit.
class tst_ECOrderEditIDCart : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Borrowed from m_stage in initTestCase and not deleted here. It is null until the stage has
    // started.
    SandboxGateway *m_gateway = nullptr;

    // Pushed by class name with the dispatcher's keys, as the list or the detail pushes it.
    ECOrderEditIDCartController *open(const QVariantMap &params)
    {
        // The page is opened from whatever is on top of the stack. A test that pushes a detail or
        // a list first therefore has that page beneath the edit page, and can check that a save
        // returns to it.
        QWidget *top = m_stage.navigation()->topViewController();
        QWidget *page = QNJumpVCViewModel::viewController(top, QStringLiteral("ECOrderEditIDCartController"), false, params);
        auto *edit = qobject_cast<ECOrderEditIDCartController *>(page);
        // The cast gives null when the class name led to no page or to another class. Waiting for
        // the name field to settle keeps later taps and typing from reaching a page that is not
        // laid out yet. Callers check the result for null before they use it.
        if (!edit || !QNTestInput::settle(edit->userNameTextField()))
            return nullptr;
        return edit;
    }

    static QWidget *confirmButton(ECOrderEditIDCartController *page)
    {
        // The button is found by its title among the footer's buttons, and hidden ones are passed
        // over, so the tap goes to a button the merchant could press.
        for (QNButton *button : page->footerButtons()->findChildren<QNButton *>())
            if (button->currentTitle() == QStringLiteral("确定") && button->isVisible())
                return button;
        return nullptr;
    }

    // A toast still on screen would hold the next one back in the queue.
    static void dismissToast()
    {
        QNSVP::dismissAll();
    }

private slots:
    void initTestCase()
    {
        // A QVERIFY that fails here makes Qt Test skip the test functions altogether, so they may
        // take the stage and the gateway as ready.
        QVERIFY(m_dir.isValid());
        // Set before the stage starts, so that no page is pushed or popped with a running
        // animation the tests would have to wait out.
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
        // Fetched only after start has succeeded, because the registrations below need the gateway
        // and its base address.
        m_gateway = m_stage.gateway();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        VAVIrezorir_TransactionModule::registerModule();
        // Photo uploads go through the media centre, which the sandbox gateway plays too.
        MCNetworkDomainManager::sharedManager().setNetworkBusiness(
            QString::fromLatin1(PZMediaCenterConfig::kBusiness),
            {MCNetworkDomainModel::modelTitle(QStringLiteral("dev"), m_gateway->baseUrl() + QStringLiteral("/"))});
        // The braces are literal text in the endpoint, not QString::arg markers. Storage lies
        // under the gateway's own address, which is why photoPickedAndUploaded can expect the
        // uploaded photo's address to begin with baseUrl().
        PZMediaCenterConfig::sharedInstance().setStorageEndpoint(m_gateway->baseUrl() + QStringLiteral("/cos/{bucket}/{region}/"));
    }

    void cleanupTestCase() { m_stage.finish(); }

    // Qt Test runs this before each test function and again before each data row. The tests
    // compare request counts with fixed numbers such as 0 and 1, so they depend on a fresh start
    // every time.
    void init()
    {
        QVERIFY(m_stage.reset());
        // Several tests rename the receiver of order 2026121800000001. Without this reset a later
        // test could find the name it expects already there and pass without a save.
        m_gateway->service<SandboxOrders>().reset();
        // Gives the store the work-order and shipping-management rights before each test.
        // refusedKeepsInput switches to another store id after this point, so the setting has to
        // be made again for whatever runs next.
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.order#all,zoDud#work.order#shippingmanage"));
        dismissToast();
    }

    // Runs after a failed test too, so a toast left by a test that stopped halfway does not reach
    // the next one.
    void cleanup() { dismissToast(); }

    // The rule itself: the edit lands at its range; only the inserted text is cut.
    void limitedEdit_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        const QString fifty(50, QLatin1Char('a'));
        // The field holds 50 of 50, so there is room for 0 characters: nothing is inserted and the
        // edit counts as refused.
        QTest::newRow("51st character refused") << fifty << 50 << 0 << "b" << 50 << fifty << true;
        // Room is 10 and 12 characters arrive. The first 10 are kept, the last two are lost, and
        // refused is true although part of the text went in.
        QTest::newRow("12 pasted into empty postcode") << "" << 0 << 0 << "123456789012" << 10 << "1234567890" << true;
        // Eight characters leave room for two, so ABC is cut to AB and lands at position 4. The
        // tail 0012 survives, whereas cutting the finished text at ten characters would have given
        // 3100ABC001.
        QTest::newRow("pasted into the middle") << "31000012" << 4 << 0 << "ABC" << 10 << "3100AB0012" << true;
        // Room is counted after the removal: 10 characters less the 2 selected leaves 8, so both
        // nines fit under the limit of 10 and nothing is refused.
        QTest::newRow("selection replaced at the limit") << "3100001234" << 0 << 2 << "99" << 10 << "9900001234" << false;
        QTest::newRow("fits") << "3100" << 4 << 0 << "00" << 10 << "310000" << false;
        // An emoji is two UTF-16 units: with room for one unit it is dropped whole.
        QTest::newRow("no half emoji") << "123456789" << 9 << 0 << QString::fromUtf8("\xF0\x9F\x98\x80") << 10 << "123456789" << true;
    }

    void limitedEdit()
    {
        QFETCH(QString, current);
        QFETCH(int, start);
        QFETCH(int, removed);
        QFETCH(QString, inserted);
        QFETCH(int, limit);
        QFETCH(QString, text);
        QFETCH(bool, refused);
        // Called on the class with plain values, so the rule is tested without a page, a field or
        // a cursor.
        const auto edit = ECOrderEditIDCartViewModel::limitedEdit(current, start, removed, inserted, limit);
        QCOMPARE(edit.text, text);
        QCOMPARE(edit.refused, refused);
    }

    // Typed and pasted as a user does: the field keeps what fits and says so in the centre.
    void limitedFieldsThroughInput()
    {
        ECOrderEditIDCartController *page = open({{QStringLiteral("orderNo"), QStringLiteral("2026121800000001")}});
        QVERIFY(page);
        QLineEdit *address = page->areDetailTextField();
        // The character is a single UTF-16 unit, so fifty of them reach the limit exactly, with
        // nothing refused yet.
        const QString fifty(50, QChar(0x8DEF));
        QN_TYPE(address, fifty);
        QCOMPARE(address->text(), fifty);
        // The last argument keeps the text already in the field. The point is to add a 51st
        // character to the full fifty, and the next check expects those fifty unchanged.
        QN_TYPE(address, QStringLiteral("号"), false);
        QCOMPARE(address->text(), fifty);
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("最多 50 个字"));
        QCOMPARE(QNSVP::currentOffsetY(), 0); // the input limits toast in the centre
        // Cleared so that the postcode's message, which differs only in its number, can be shown
        // and read as a new one.
        dismissToast();

        QLineEdit *postcode = page->postcodeTextField();
        QN_TYPE(postcode, QStringLiteral("31000012"));
        // The same case as the table's paste into the middle, now through the real field: the
        // cursor stands after 3100, with room for two more characters.
        postcode->setCursorPosition(4);
        // Pasting with the keyboard shortcut takes the field's own paste path, where three
        // characters arrive as one edit instead of three separate keystrokes.
        QGuiApplication::clipboard()->setText(QStringLiteral("ABC"));
        QN_KEY(postcode, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(postcode->text(), QStringLiteral("3100AB0012"));
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("最多 10 个字"));
    }

    // The first failing check in the form's order is the one shown, and its row shakes.
    void checksInOrder_data()
    {
        QTest::addColumn<bool>("haiTao");
        QTest::addColumn<QString>("idCard");
        QTest::addColumn<bool>("photos");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("region");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("row");
        // The check character is consistent: the weighted sum of the 17 digits is 178, and 178
        // modulo 11 is 2, which the ID-card standard writes as X.
        const QString valid = QStringLiteral("33010619900101123X");
        // Name, region and address are missing as well, so seeing the number's message shows that
        // the number is checked before them.
        QTest::newRow("wrong number") << false << "12345" << false << "" << false << "" << "身份证号码有误，请重新输入" << "IDCartBGView";
        // Everything except the number is filled in. An empty number stops a cross-border order,
        // while the rows further down let an ordinary order pass without one.
        QTest::newRow("cross-border empty number") << true << "" << true << "张三" << true << "文一路" << "身份证号码有误，请重新输入" << "IDCartBGView";
        QTest::newRow("cross-border one photo") << true << valid << false << "张三" << true << "文一路" << "身份证照片，请重新选择" << "IDCartBGView";
        // Name, region and address are all missing and the name is reported. The photos are
        // missing too, yet an ordinary order is not asked for them.
        QTest::newRow("no name") << false << valid << false << "" << false << "" << "请输入联系人姓名" << "nameRow";
        QTest::newRow("no region") << false << "" << false << "张三" << false << "文一路" << "请选择地址" << "areaRow";
        // The address is the only thing missing that an ordinary order needs, so this message
        // appears once the number, name and region have passed.
        QTest::newRow("no address") << false << valid << false << "张三" << true << "" << "请输入详细地址" << "addressRow";
    }

    void checksInOrder()
    {
        QFETCH(bool, haiTao);
        QFETCH(QString, idCard);
        QFETCH(bool, photos);
        QFETCH(QString, name);
        QFETCH(bool, region);
        QFETCH(QString, address);
        QFETCH(QString, message);
        QFETCH(QString, row);
        // The number handed over here keeps the ID-card section visible for an ordinary order as
        // well, so every row of the table can type into the number field.
        ECOrderEditIDCartController *page = open({{QStringLiteral("orderNo"), QStringLiteral("2026121800000001")},
                                                  {QStringLiteral("isHaiTao"), haiTao},
                                                  {QStringLiteral("idCardNo"), QStringLiteral("330106199001011234")},
                                                  {QStringLiteral("frontImg"), QStringLiteral("https://127.0.0.1/front.png")}});
        QVERIFY(page);
        QVERIFY(page->IDCartBGView()->isVisible());
        QN_TYPE(page->IDcartTextField(), idCard);
        // Typing an empty string enters nothing, so the field is cleared explicitly. Otherwise the
        // opener's number could remain and the row for an empty number would test a filled one.
        if (idCard.isEmpty())
            page->IDcartTextField()->clear();
        // The opener supplies the front photo alone. Rows with photos get the back one added here,
        // so both sides have an address; the other rows lose the front one too and are left with
        // neither.
        if (photos)
            page->viewModel()->behindImg = QStringLiteral("https://127.0.0.1/back.png");
        else
            page->viewModel()->frontImg.clear();
        if (!name.isEmpty())
            QN_TYPE(page->userNameTextField(), name);
        else
            page->userNameTextField()->clear();
        // Calls the page's own method for a chosen region, which spares the test from working
        // through the region sheet. Rows without a region leave the page as it opened.
        if (region)
            page->loadSelectAreatDataUI(eicRegion(false));
        if (!address.isEmpty())
            QN_TYPE(page->areDetailTextField(), address);
        QWidget *confirm = confirmButton(page);
        QVERIFY(confirm);
        QN_TAP(confirm);
        QTRY_COMPARE(QNSVP::lastMessage(), message);
        QVERIFY(page->lastShaken());
        QCOMPARE(page->lastShaken()->objectName(), row);
        // Gives a request sent by mistake time to reach the gateway. Without the pause a count of
        // 0 could simply mean that it was read too early.
        QTest::qWait(100);
        QCOMPARE(m_gateway->count(kEICRoute), 0);
        QCOMPARE(m_stage.navigation()->topViewController(), page);
    }

    // The region row ends typing and opens the region sheet over the page, made once.
    void regionRowOpensSheet()
    {
        ECOrderEditIDCartController *page = open({{QStringLiteral("orderNo"), QStringLiteral("2026121800000001")}});
        QVERIFY(page);
        // Puts the focus in the name field first, so that the later check for lost focus has
        // something to lose.
        QN_TAP(page->userNameTextField());
        QN_TAP(page->areaRow());
        QNSelectReceiveAddressController *sheet = page->selectArea();
        QTRY_VERIFY(sheet->isVisible());
        QVERIFY(!page->userNameTextField()->hasFocus());
        sheet->close();
        QTRY_VERIFY(!sheet->isVisible());
        // The same pointer after closing shows that the page keeps its sheet and does not build a
        // new one for each opening.
        QCOMPARE(page->selectArea(), sheet);
    }

    // The region row wears the same background as the rows around it, across its width.
    void regionRowLooksLikeItsNeighbours()
    {
        ECOrderEditIDCartController *page = open({{QStringLiteral("orderNo"), QStringLiteral("2026121800000001")}});
        QVERIFY(page);
        QWidget *area = page->areaRow();
        QVERIFY(area && area->isVisible());
        // The row is the field's parent widget. The phone row lies above the region row and the
        // address row below it.
        QWidget *above = page->findChild<QLineEdit *>(QStringLiteral("phoneTextField"))->parentWidget();
        QWidget *below = page->findChild<QLineEdit *>(QStringLiteral("areDetailTextField"))->parentWidget();
        QVERIFY(above->isVisible() && below->isVisible());
        // The whole page is grabbed, not the single rows, so a row that paints no background of
        // its own still shows the colour that is really seen behind it.
        const QImage shot = page->grab().toImage();
        // Widget positions are in logical pixels and the image is in device pixels. At a ratio of
        // 2, the point at x = 4 is read from column 8 of the image.
        const qreal scale = shot.devicePixelRatio();
        // A pixel of a row's blank margins: its left edge and the far right, at mid-height.
        auto colourAt = [&](const QWidget *row, int x) {
            const QPoint p = row->mapTo(page, QPoint(x, row->height() / 2));
            return QColor(shot.pixel(int(p.x() * scale), int(p.y() * scale)));
        };
        // Both x positions come from the region row's width and are used for the neighbours too,
        // so a background that stops short of the right edge shows up as a different colour.
        for (int x : {4, area->width() - 4}) {
            QCOMPARE(colourAt(area, x), colourAt(above, x));
            QCOMPARE(colourAt(area, x), colourAt(below, x));
        }
    }

    // A value stands on its title's line: in each row the value's strokes end where the
    // title's do (Chinese on both sides) or on the title's baseline (digits), never above.
    void valuesOnTheirTitlesLine_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("descent"); // how far the title's strokes reach below the value's
        QTest::newRow("name") << QStringLiteral("userNameTextField") << QStringLiteral("李四") << 0;
        // Digits stand on the baseline while the title's Chinese strokes reach below it, here by 2
        // pixels. The name row has Chinese on both sides, hence its 0.
        QTest::newRow("phone") << QStringLiteral("phoneTextField") << QStringLiteral("13800000006") << 2;
    }
    void valuesOnTheirTitlesLine()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(int, descent);
        ECOrderEditIDCartController *page = open({{QStringLiteral("orderNo"), QStringLiteral("2026121800000001")},
                                                  {QStringLiteral("receiverName"), QStringLiteral("李四")}});
        QVERIFY(page);
        auto *edit = page->findChild<QLineEdit *>(field);
        QVERIFY(edit);
        // The name is already filled in by the opener, so only the phone row is typed. Selecting
        // everything first makes the typed value replace what is there.
        if (edit->text() != value) {
            edit->selectAll();
            QN_TYPE(edit, value);
        }
        edit->clearFocus(); // no cursor among the strokes
        QWidget *row = edit->parentWidget();
        QLabel *title = row->findChild<QLabel *>();
        QVERIFY(title);
        const QImage shot = row->grab().toImage();
        // The lowest row of dark pixels within a widget's columns.
        auto lowestInk = [&shot, row](const QWidget *w) {
            const QRect r(w->mapTo(row, QPoint(0, 0)), w->size());
            // Scans upwards from the bottom edge, so the first dark pixel found is the lowest one.
            // Dark means a grey value under 128 on the 0 to 255 scale; a widget without such a
            // pixel gives -1.
            for (int y = r.bottom(); y >= r.top(); --y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (qGray(shot.pixel(x, y)) < 128)
                        return y;
            return -1;
        };
        const int titleBottom = lowestInk(title);
        const int valueBottom = lowestInk(edit);
        // Catches the -1 of a blank label or field. Two blanks would otherwise agree with each
        // other and pass the comparison for the name row.
        QVERIFY(titleBottom > 0 && valueBottom > 0);
        // One pixel either way is allowed for rounding. If the phone title ends at 30, its descent
        // of 2 puts the value at 28, and 27 to 29 pass.
        QVERIFY2(std::abs(titleBottom - descent - valueBottom) <= 1,
                 qPrintable(QStringLiteral("title ends at %1, value at %2").arg(titleBottom).arg(valueBottom)));
    }

    // A non-cross-border order without a number hides the section and sends an empty number.
    void hiddenSectionSendsEmptyNumber()
    {
        // Neither isHaiTao nor idCardNo is passed, and that combination hides the section.
        ECOrderEditIDCartController *page = open({{QStringLiteral("orderNo"), QStringLiteral("2026121800000001")},
                                                  {QStringLiteral("receiverName"), QStringLiteral("李四")}});
        QVERIFY(page);
        QVERIFY(!page->IDCartBGView()->isVisible());
        QCOMPARE(page->userNameTextField()->text(), QStringLiteral("李四"));
        page->loadSelectAreatDataUI(eicRegion(false));
        QCOMPARE(page->areLabel()->text(), QStringLiteral("浙江省/杭州市/西湖区"));
        QN_TYPE(page->areDetailTextField(), QStringLiteral("文一西路 1 号"));
        QN_TAP(confirmButton(page));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kEICRoute), 1, kEICWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kEICRoute);
        const QJsonObject info = sent.value("receiverInfo").toObject();
        QCOMPARE(info.value("idCardNo").toString(), QString());
        // With no street chosen the keys must be absent altogether, not present with empty values.
        // The district's code still goes out as areaCode.
        QVERIFY(!info.contains("receiverCounty"));
        QVERIFY(!info.value("receiverExt").toObject().contains("countyCode"));
        QCOMPARE(info.value("receiverExt").toObject().value("areaCode").toString(), QStringLiteral("330106"));
        // The type is checked first because toObject() returns an empty object for any other kind
        // of value, so the emptiness check alone would also accept a missing key or a string.
        QVERIFY(info.value("idCardExtraInfo").isObject());
        QVERIFY(info.value("idCardExtraInfo").toObject().isEmpty());
    }

    // Opened from an order's detail: the region and the detailed address start empty, so a
    // save without them asks for the region and sends nothing.
    void startsWithoutTheRegion_data()
    {
        QTest::addColumn<QString>("orderNo");
        QTest::newRow("express delivery's receiver") << QStringLiteral("2026121800000012");
        QTest::newRow("receiver only on the order") << QStringLiteral("2026121800000001");
    }
    void startsWithoutTheRegion()
    {
        QFETCH(QString, orderNo);
        auto *detail = new ECOrderDetailController;
        detail->orderNo = orderNo;
        m_stage.push(detail);
        // The edit page's parameters are taken from the loaded detail, so the order has to arrive
        // before they are asked for.
        QTRY_VERIFY_WITH_TIMEOUT(detail->viewModelDetail()->orderDetail != nullptr, kEICWaitMs);
        // Uses the parameters the detail itself hands over, not a map written by the test, so the
        // empty region and address are checked with the real opener's data.
        ECOrderEditIDCartController *page = open(detail->viewModelDetail()->orderEditReceiveInfokeyValue());
        QVERIFY(page);
        // Looks for the province and not for an empty label, because the label may show a prompt
        // while nothing is chosen.
        QVERIFY(!page->areLabel()->text().contains(QStringLiteral("浙江省")));
        QCOMPARE(page->areDetailTextField()->text(), QString());
        QN_TAP(confirmButton(page));
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("请选择地址"));
        QCOMPARE(m_gateway->count(kEICRoute), 0);
    }

    // Saved from the detail: the detail reloads and shows the new receiver, the request
    // carries the street, and the order's record on the gateway holds the change.
    void saveReReadByDetail()
    {
        auto *detail = new ECOrderDetailController;
        detail->orderNo = QStringLiteral("2026121800000001");
        m_stage.push(detail);
        QTRY_VERIFY_WITH_TIMEOUT(detail->viewModelDetail()->orderDetail != nullptr, kEICWaitMs);
        // The detail has already been read to get this far, so the reload after the save is
        // recognised by a count above this starting value, not by a fixed number.
        const int reads = m_gateway->count(kEICDetailRoute);

        ECOrderEditIDCartController *page = open({{QStringLiteral("orderNo"), QStringLiteral("2026121800000001")},
                                                  {QStringLiteral("receiverMobile"), QStringLiteral("13800000009")},
                                                  {QStringLiteral("receiverZip"), QStringLiteral("310000")},
                                                  {QStringLiteral("filterType"), 20}});
        QVERIFY(page);
        QN_TYPE(page->userNameTextField(), QStringLiteral("王五"));
        page->loadSelectAreatDataUI(eicRegion(true));
        QCOMPARE(page->areLabel()->text(), QStringLiteral("浙江省/杭州市/西湖区/文新街道"));
        QN_TYPE(page->areDetailTextField(), QStringLiteral("学院路 8 号"));
        QN_TAP(confirmButton(page));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kEICRoute), 1, kEICWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kEICRoute);
        QCOMPARE(sent.value("orderNo").toString(), QStringLiteral("2026121800000001"));
        // The postcode travels at the top level of the request, next to orderNo, while the name,
        // mobile and region are inside receiverInfo.
        QCOMPARE(sent.value("receiverZip").toString(), QStringLiteral("310000"));
        const QJsonObject info = sent.value("receiverInfo").toObject();
        QCOMPARE(info.value("receiverName").toString(), QStringLiteral("王五"));
        QCOMPARE(info.value("receiverMobile").toString(), QStringLiteral("13800000009"));
        QCOMPARE(info.value("receiverCounty").toString(), QStringLiteral("文新街道"));
        QCOMPARE(info.value("receiverExt").toObject().value("countyCode").toString(), QStringLiteral("330106012"));
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("修改成功"));
        QTRY_COMPARE_WITH_TIMEOUT(m_stage.navigation()->topViewController(), detail, kEICWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kEICDetailRoute) > reads, kEICWaitMs);
        // The condition is evaluated again and again during the reload, so orderDetail is tested
        // for null each time before its receiver is read.
        QTRY_VERIFY_WITH_TIMEOUT(detail->viewModelDetail()->orderDetail
                                     && detail->viewModelDetail()->orderDetail->receiverName == QStringLiteral("王五"),
                                 kEICWaitMs);
        // Reads the gateway's own record, which shows that the change was stored and not merely
        // displayed by the detail.
        QCOMPARE(m_gateway->service<SandboxOrders>().order("2026121800000001")->value("receiverName").toString(), QStringLiteral("王五"));
    }

    // However the edit's answer is lost, the order's detail read again names the new receiver:
    // the merchant is told it is changed and is back on the detail, the edit made once.
    void lostEditIsReadBackAndToldChanged_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(kind.toUtf8()) << kind;
    }
    void lostEditIsReadBackAndToldChanged()
    {
        QFETCH(QString, kind);
        // Named so that it lives until the test returns; an unnamed object would be destroyed at
        // the end of this statement.
        const ECTestLostAnswer::Scope scope(*m_gateway);
        auto *detail = new ECOrderDetailController;
        detail->orderNo = QStringLiteral("2026121800000001");
        m_stage.push(detail);
        QTRY_VERIFY_WITH_TIMEOUT(detail->viewModelDetail()->orderDetail != nullptr, kEICWaitMs);
        ECOrderEditIDCartController *page = open({{QStringLiteral("orderNo"), QStringLiteral("2026121800000001")},
                                                  {QStringLiteral("receiverMobile"), QStringLiteral("13800000009")},
                                                  {QStringLiteral("receiverZip"), QStringLiteral("310000")}});
        QVERIFY(page);
        QN_TYPE(page->userNameTextField(), QStringLiteral("赵六"));
        page->loadSelectAreatDataUI(eicRegion(true));
        QN_TYPE(page->areDetailTextField(), QStringLiteral("学院路 9 号"));
        // Set just before the tap, after the detail has loaded, so the lost answer belongs to this
        // edit.
        m_gateway->setBehaviour(kEICRoute, ECTestLostAnswer::behaviour(kind));
        QN_TAP(confirmButton(page));
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, kEICRoute, kind));
        QTRY_COMPARE_WITH_TIMEOUT(QNSVP::lastMessage(), QStringLiteral("修改成功"), kEICWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_stage.navigation()->topViewController(), detail, kEICWaitMs);
        // Exactly one edit request: the success message came from reading the order back, not from
        // sending the edit a second time.
        QCOMPARE(m_gateway->count(kEICRoute), 1);
        // value(0) gives an empty string when the list is empty, so a request recorded without an
        // id fails the check and does not read past the end.
        QVERIFY(!QNTestRequests::requestIds(*m_gateway, kEICRoute).value(0).isEmpty());
        QCOMPARE(m_gateway->service<SandboxOrders>().order("2026121800000001")->value("receiverName").toString(),
                 QStringLiteral("赵六"));
    }

    // Lost, and the detail cannot be read again: the failure is told and the page stays; the
    // second tap carries the same id, so the gateway answers the edit it made, once.
    void unreadableAfterALostEditIsToldAndTheSecondTapChangesOnce()
    {
        ECOrderEditIDCartController *page = open({{QStringLiteral("orderNo"), QStringLiteral("2026121800000001")},
                                                  {QStringLiteral("receiverMobile"), QStringLiteral("13800000009")}});
        QVERIFY(page);
        QN_TYPE(page->userNameTextField(), QStringLiteral("赵六"));
        page->loadSelectAreatDataUI(eicRegion(false));
        QN_TYPE(page->areDetailTextField(), QStringLiteral("学院路 9 号"));
        m_gateway->setBehaviour(kEICRoute, ECTestLostAnswer::behaviour(QStringLiteral("502 after the change")));
        // One failing detail read is enough. The first save loses its answer and then cannot read
        // the order back; the second tap meets a detail route that works again.
        SandboxGateway::Behaviour unreadable;
        unreadable.httpStatus = 502;
        unreadable.times = 1;
        m_gateway->setBehaviour(kEICDetailRoute, unreadable);
        QN_TAP(confirmButton(page));
        QTRY_COMPARE_WITH_TIMEOUT(QNSVP::lastMessage(), QStringLiteral("服务出错，请稍后重试（502）"), kEICWaitMs);
        QCOMPARE(m_stage.navigation()->topViewController(), page);
        // Removes the failure message so that it neither delays the success message nor is
        // mistaken for the outcome of the second tap.
        dismissToast();
        QN_TAP(confirmButton(page));
        QTRY_COMPARE_WITH_TIMEOUT(QNSVP::lastMessage(), QStringLiteral("修改成功"), kEICWaitMs);
        const QStringList ids = QNTestRequests::requestIds(*m_gateway, kEICRoute);
        // Two requests with one and the same id: the page keeps the id after the failure instead
        // of making a new one, and that lets the gateway recognise the repeat.
        QCOMPARE(ids.size(), 2);
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
    }

    // A photo picked from the album is uploaded at once and becomes the side's address; the
    // tapped side shows it. The opener's photos are shown without entering the disk image cache.
    void photoPickedAndUploaded()
    {
        // Both sides start from the same address. After the upload, a changed behindImg and an
        // unchanged frontImg show that only the tapped side was replaced.
        const QString opened = m_gateway->baseUrl() + QStringLiteral("/download/album_blue.png");
        ECOrderEditIDCartController *page = open({{QStringLiteral("orderNo"), QStringLiteral("2026121800000001")},
                                                  {QStringLiteral("isHaiTao"), true},
                                                  {QStringLiteral("frontImg"), opened},
                                                  {QStringLiteral("behindImg"), opened}});
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(QStringLiteral("/download/album_blue.png")) >= 1, kEICWaitMs);
        // Leaves time for a late write to the cache after the download, since the next check
        // expects the picture to be absent from it.
        QTest::qWait(200);
        QVERIFY(QNImageLoader::shared()->cachedImageInMemoryOrDisk(QUrl(opened)).isNull());

        QN_TAP(page->backPhotoControl());
        QNAlertController *sheet = QNAlertView::lastPresented();
        QVERIFY(sheet);
        QPushButton *album = sheet->buttonWithTitle(QStringLiteral("从相册选取"));
        QVERIFY(album);
        QN_SETTLE(album);
        QN_TAP(album);
        WBImagePickerController *picker = page->viewModel()->pickerVC()->imagePickerController();
        QVERIFY(picker);
        QTRY_VERIFY(picker->isVisible());
        // The size of 40 by 25 serves as a mark: the last check recognises the picked photo in the
        // view by its size.
        QImage picked(40, 25, QImage::Format_RGB32);
        picked.fill(Qt::green);
        // Hands the picker's result over directly, in place of a choice in the album. From here
        // the page's own upload code runs.
        picker->finishWithInfo({{WBPickerInfo::kMediaType, WBPickerInfo::kImageType}, {WBPickerInfo::kOriginalImage, picked}});
        // The address changes only when the upload has finished, so the test waits for the change
        // before looking at the new value.
        QTRY_VERIFY_WITH_TIMEOUT(page->viewModel()->behindImg != opened, kEICWaitMs);
        QVERIFY(page->viewModel()->behindImg.startsWith(m_gateway->baseUrl()));
        QCOMPARE(page->viewModel()->frontImg, opened);
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(page->IDCartFImageView()->pixmap().size(), picked.size());
    }

    // A failed upload says so and keeps the side's address.
    void photoUploadFails()
    {
        ECOrderEditIDCartController *page = open({{QStringLiteral("orderNo"), QStringLiteral("2026121800000001")},
                                                  {QStringLiteral("isHaiTao"), true}});
        QVERIFY(page);
        // Both routes of the upload are refused, so the test does not depend on which of them the
        // page calls first.
        SandboxGateway::Behaviour refuse;
        refuse.httpStatus = 500;
        m_gateway->setBehaviour(QStringLiteral("/media/fileupload/image/confirmUpload"), refuse);
        m_gateway->setBehaviour(QStringLiteral("/media/fileupload/preUpload"), refuse);
        QN_TAP(page->frontPhotoControl());
        QNAlertController *sheet = QNAlertView::lastPresented();
        QVERIFY(sheet);
        QPushButton *album = sheet->buttonWithTitle(QStringLiteral("从相册选取"));
        QVERIFY(album);
        QN_SETTLE(album);
        QN_TAP(album);
        WBImagePickerController *picker = page->viewModel()->pickerVC()->imagePickerController();
        QVERIFY(picker);
        QImage picked(10, 10, QImage::Format_RGB32);
        picked.fill(Qt::red);
        picker->finishWithInfo({{WBPickerInfo::kMediaType, WBPickerInfo::kImageType}, {WBPickerInfo::kOriginalImage, picked}});
        QTRY_COMPARE_WITH_TIMEOUT(QNSVP::lastMessage(), QStringLiteral("上传失败"), kEICWaitMs);
        QTRY_VERIFY(!page->isLoadingShown());
        // No photo was passed when the page was opened, so keeping the side's address means it is
        // still empty, and the refused upload has left nothing behind.
        QVERIFY(page->viewModel()->frontImg.isEmpty());
    }

    // Opened from a list tab: the refresh report carries the tab, so that tab re-reads the
    // order's row and shows the new receiver.
    void listRowReReadAfterSave()
    {
        auto *list = new ECOrderListController;
        list->filterType = 20;
        m_stage.push(list);
        list->filtrateReloadData();
        // Builds the list of order numbers afresh on every call, because the wait below repeats it
        // until the loaded rows include the order. Each section holds one order.
        const auto shown = [list] {
            QStringList numbers;
            for (qsizetype section = 0; section < list->viewModel()->dataList().size(); ++section)
                numbers << list->viewModel()->orderAt(section)->orderNo;
            return numbers;
        };
        QTRY_VERIFY_WITH_TIMEOUT(shown().contains("2026121800000001"), kEICWaitMs);
        // Taken only after the order has appeared; before that indexOf would give -1. The same
        // index goes into the opener's indexPath and finds the row again at the end.
        const int section = int(shown().indexOf("2026121800000001"));
        ECOrderEditIDCartController *page =
            open({{QStringLiteral("orderNo"), QStringLiteral("2026121800000001")},
                  {QStringLiteral("filterType"), list->filterType},
                  {QStringLiteral("indexPath"), QVariant::fromValue(QNIndexPath::indexPathForRow(0, section))}});
        QVERIFY(page);
        QN_TYPE(page->userNameTextField(), QStringLiteral("孙七"));
        page->loadSelectAreatDataUI(eicRegion(false));
        QN_TYPE(page->areDetailTextField(), QStringLiteral("天目山路"));
        QN_TAP(confirmButton(page));
        // This route is called once, for the saved order alone, which shows that the tab refreshes
        // a single row and does not depend on loading the whole list again.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(QStringLiteral("/zodud/ec/order/queryOrderListInfo")), 1, kEICWaitMs);
        QCOMPARE(m_gateway->lastParam(QStringLiteral("/zodud/ec/order/queryOrderListInfo")).value("orderNo").toString(),
                 QStringLiteral("2026121800000001"));
        QTRY_COMPARE_WITH_TIMEOUT(list->viewModel()->orderAt(section)->receiverName, QStringLiteral("孙七"), kEICWaitMs);
    }

    // The server refuses (a completed order; a store without shipping management): its
    // message shows and the page keeps the input.
    void refusedKeepsInput_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("orderNo");
        QTest::addColumn<QString>("message");
        // The two rows fail for different reasons: in store 7001 the order's state no longer
        // allows the edit, in store 7002 the account lacks the right. Each has its own server
        // message.
        QTest::newRow("completed order") << "7001" << "2026121800000101" << "订单状态已变更，请刷新后重试";
        QTest::newRow("guide's store lacks the right") << "7002" << "2026121800000022" << "当前账号在该门店没有此操作的权限";
    }

    void refusedKeepsInput()
    {
        QFETCH(QString, store);
        QFETCH(QString, orderNo);
        QFETCH(QString, message);
        // Must come after init, which has just set the store and its rights, and before the page
        // opens and sends its request.
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(store);
        ECOrderEditIDCartController *page = open({{QStringLiteral("orderNo"), orderNo}});
        QVERIFY(page);
        QN_TYPE(page->userNameTextField(), QStringLiteral("赵六"));
        page->loadSelectAreatDataUI(eicRegion(false));
        QN_TYPE(page->areDetailTextField(), QStringLiteral("文三路"));
        QN_TAP(confirmButton(page));
        // The form is complete, so the request does go out. That separates a refusal by the server
        // from the form's own checks, which send nothing.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kEICRoute), 1, kEICWaitMs);
        QTRY_COMPARE(QNSVP::lastMessage(), message);
        // The loading cover has to be gone as well, so the merchant can correct the kept input and
        // try again.
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(m_stage.navigation()->topViewController(), page);
        QCOMPARE(page->userNameTextField()->text(), QStringLiteral("赵六"));
        QCOMPARE(page->areDetailTextField()->text(), QStringLiteral("文三路"));
    }
};

// The Q_OBJECT class is defined in this .cpp, so the moc output is included at the end, after the
// class definition that it needs.
QN_TEST_MAIN(tst_ECOrderEditIDCart)
#include "tst_ECOrderEditIDCart.moc"
