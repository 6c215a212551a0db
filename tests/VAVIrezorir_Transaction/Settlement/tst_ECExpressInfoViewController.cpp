// The receiver address form against the sandbox's address book and account server: adding with
// a region and a phone refused by its zone's rule until it fits, editing an address of another
// dial zone (shown with its zone, saved with the loaded region), an edit whose address did not
// load refusing to save, a save answered without success saying so, and the zone rule applied
// to the whole number.

#include "QNTestMain.h"
#include "ECExpressInfoViewController.h"
#include "ECSelectedAreaViewController.h"
#include "ECTestCart.h"
#include "ECTestLostAnswer.h"
#include "ECTestStore.h"
#include "PZThemeManager.h"
#include "QNGeneralButtonsView.h"
#include "QNJumpVCViewModel.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNSelectAreaListCell.h"
#include "QNSelectReceiveAddressController.h"
#include "QNTestEvents.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxAddressBook.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The cases read the saves recorded under this route. An empty list there shows that the form
// refused before it sent anything.
const QString kEiSaveRoute = QStringLiteral("/zodud/ec/guideCommon/saveAddressInfo");
const QString kEiDetailRoute = QStringLiteral("/zodud/ec/guideCommon/addressDetail");
// The customer handed to the form is also the member under whom the sandbox book is read. Both
// sides must use this one number, or a saved address would be looked up in another member's book.
constexpr qint64 kEiMember = 5001001;

// The delivery module's side of the form.
class tstEiDelegate : public QObject
{
    Q_OBJECT
public:
    // Ids are appended in call order and init() clears the list. Comparing the whole list with one
    // id therefore also proves that the form reported the address once.
    QStringList ids;
    // Q_INVOKABLE puts the method into the meta-object. That allows a call by name on the
    // delegate, which is handed over as a plain QObject pointer.
    Q_INVOKABLE void getAddressInfo(const ECExpressInfoModel &info) { ids << info.addressId; }
};

// The names come back in list order, so the index of a name is also its row in section 0.
// chooseRegion() relies on that to find the cell to tap.
QStringList eiRowNames(QNSelectAreaListController *page)
{
    QStringList names;
    for (qsizetype i = 0; i < page->viewModel()->dataList().size(); ++i)
        names << page->viewModel()->areaAt(i)->name;
    return names;
}
} // namespace

class tst_ECExpressInfoViewController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // The delegate is a member because forms hold a pointer to it while they are open. A local
    // object in openForm() would be gone before the form saves.
    tstEiDelegate m_delegate;

    SandboxGateway *gateway() const { return m_stage.gateway(); }

    // The form pushed by name as the delivery module pushes it.
    ECExpressInfoViewController *openForm(int type, const QString &addressId = QString())
    {
        // The cast makes the variant hold a QObject pointer rather than a tstEiDelegate pointer,
        // so a reader needs no knowledge of this test's class.
        QVariantMap params{{QStringLiteral("type"), type},
                           {QStringLiteral("delegate"), QVariant::fromValue(static_cast<QObject *>(&m_delegate))},
                           {QStringLiteral("viewModel.customerId"), kEiMember}};
        // Type 1 opens the form for an edit and needs the address to edit, while type 0 adds a new
        // one. Only the id is filled in the row here. The name, phone and region that an edit
        // shows therefore have to come from the detail request.
        if (type == 1) {
            ECSelectExpressModel row;
            row.ID = addressId;
            params.insert(QStringLiteral("viewModel.expressModel"), QVariant::fromValue(row));
        }
        QWidget *pushed = QNJumpVCViewModel::viewController(m_stage.navigation()->topViewController(),
                                                            QStringLiteral("ECExpressInfoViewController"), false, params);
        auto *form = qobject_cast<ECExpressInfoViewController *>(pushed);
        // The form is returned once its loading sign is gone and no transfer is running, so a case
        // can read loaded fields at once. A wrong page type or a timeout gives null, which callers
        // must check with QVERIFY before they use the form.
        if (!form || !QNTestRunner::waitFor([form] { return !form->isLoadingShown() && QNTestTransfers::running() == 0; }))
            return nullptr;
        return form;
    }

    // Walks the region sheet one name per level, from the province down, and then confirms.
    // Failures come back as false because QVERIFY returns without a value and so does not fit a
    // bool function. [[nodiscard]] keeps a caller from going on with a region that was not chosen.
    [[nodiscard]] bool chooseRegion(ECExpressInfoViewController *form, const QStringList &names)
    {
        if (!QNTestInput::tap(form->expressItemView()->regionButton()))
            return false;
        QNSelectReceiveAddressController *sheet = form->selectArea();
        // The sheet's first button stands for the whole sheet here. Once it has settled, the sheet
        // can take taps.
        if (!QNTestInput::settle(sheet->btnsView()->getButtonWithIndex(0)))
            return false;
        for (const QString &name : names) {
            // The picker and its page are looked up again for each name, because the list to read
            // is the one at the index selected now. A page kept from the round before would still
            // list the level above.
            QNSelectAreaController *picker = sheet->selectArea();
            QNSelectAreaListController *page = picker->subPageControllers().value(picker->selectedIndex());
            // Rows arrive by request, so the wait is for the wanted name and not just for some
            // rows. When it does not come, the names that did arrive are printed to show which
            // level stopped the walk.
            if (!page || !QNTestRunner::waitFor([&] { return eiRowNames(page).contains(name); })) {
                qWarning() << "no region" << name << (page ? eiRowNames(page) : QStringList());
                return false;
            }
            const int row = int(eiRowNames(page).indexOf(name));
            QNTableViewCell *cell = nullptr;
            // The data can be there before the table has built the row's cell, so the cell gets a
            // wait of its own. The lambda stores the pointer it finds, and the tap below uses it.
            if (!QNTestRunner::waitFor([&] { return (cell = page->tableView()->cellForRowAtIndexPath({0, row})) != nullptr; }))
                return false;
            if (!QNTestInput::tap(cell))
                return false;
        }
        // The confirm button is found by its text, so the order of the sheet's two buttons does
        // not matter. The sheet must also be hidden before the helper reports success, since the
        // cases go on to type into the form beneath it.
        for (int i = 0; i < 2; ++i) {
            auto *button = sheet->btnsView()->getButtonWithIndex(i);
            if (button && button->text() == QStringLiteral("确定"))
                return QNTestInput::tap(button) && QNTestRunner::waitFor([sheet] { return !sheet->isVisible(); });
        }
        return false;
    }

    // Gives the address part of the newest save. With no save recorded it is an empty object, so a
    // comparison with an expected value fails instead of last() being called on an empty list.
    QJsonObject lastAddressInfo() const
    {
        const QList<QJsonObject> saves = QNTestRequests::params(*gateway(), kEiSaveRoute);
        return saves.isEmpty() ? QJsonObject() : saves.last().value("addressInfo").toObject();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestCart::startStage(m_stage, m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase() { m_stage.finish(); }
    // Each case starts from the same sandbox state. The reset of the address book is what lets the
    // cases expect the new id 9501, and 26 addresses before an add and 27 after it.
    void init()
    {
        QVERIFY(m_stage.reset());
        gateway()->service<SandboxAddressBook>().reset();
        ECTestStore::actAsCounter(*gateway());
        m_delegate.ids.clear();
        // Transfers begun by the steps above have to end first, so that they do not run into the
        // case's own requests.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }
    void cleanup()
    {
        // Events still pending are handled first and toasts cleared after, so a toast raised by
        // those events does not reach the next case either.
        QNTestEvents::settle();
        QNTestToast::clearAll();
    }

    // The zone's rule describes the whole stored number; a rule that does not compile never
    // lets a number through.
    void zoneRules_data()
    {
        // The first three columns are the inputs of phoneValue(), and "stored" is its expected
        // result. "matches" is the verdict on that stored text, not on the number as typed.
        QTest::addColumn<QString>("zoneText");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("regexp");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("matches");
        QTest::newRow("+86 bare") << "+86" << "0086" << "13912345678" << "1[3-9]\\d{9}" << "13912345678" << true;
        // The rule takes 1, a digit from 3 to 9 and nine more, 11 digits in all. This number has
        // 12, and its first 11 would satisfy the rule, so a search for a part of the text would
        // wrongly accept it.
        QTest::newRow("+86 too long") << "+86" << "0086" << "139123456789" << "1[3-9]\\d{9}" << "139123456789" << false;
        QTest::newRow("+86 part of the text") << "+86" << "0086" << "a13912345678" << "1[3-9]\\d{9}" << "a13912345678" << false;
        // A number outside +86 is stored as zone, hyphen and number: 00852 and 51234567 give
        // 00852-51234567. The rule of such a zone includes the prefix, so the bare number would
        // fail it.
        QTest::newRow("+852 with its zone") << "+852" << "00852" << "51234567" << "00852-[5-9]\\d{7}" << "00852-51234567" << true;
        QTest::newRow("+852 too short") << "+852" << "00852" << "5123456" << "00852-[5-9]\\d{7}" << "00852-5123456" << false;
        // Anchors put around the bare rule would give ^1[3-9]\d{9}|x$, which accepts this text
        // because it ends in x. Taken as a group, neither alternative covers all 12 characters,
        // and the number is refused.
        QTest::newRow("alternation stays whole") << "+86" << "0086" << "13912345678x" << "1[3-9]\\d{9}|x" << "13912345678x" << false;
        // The character class is not closed, so the rule cannot compile. The number itself is a
        // good one, which shows that the refusal comes from the rule.
        QTest::newRow("invalid rule") << "+86" << "0086" << "13912345678" << "1[3-9" << "13912345678" << false;
        QTest::newRow("empty rule") << "+86" << "0086" << "13912345678" << "" << "13912345678" << false;
    }
    void zoneRules()
    {
        QFETCH(QString, zoneText);
        QFETCH(QString, zone);
        QFETCH(QString, number);
        QFETCH(QString, regexp);
        // The result of the first function is the input of the second. A row therefore covers the
        // joining of the zone and the check in the order in which a save needs them.
        const QString stored = ECExpressInfoViewModel::phoneValue(zoneText, zone, number);
        QTEST(stored, "stored");
        QTEST(ECExpressInfoViewModel::phoneMatches(stored, regexp), "matches");
    }

    // Adding: a wrong number is refused with the rule's message and keeps every input; the
    // right one saves with the chosen region and hands the new id on.
    void addWithRegionAndPhoneCheck()
    {
        ECExpressInfoViewController *form = openForm(0);
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("添加收货信息"));
        ECOBExpressItemView *view = form->expressItemView();
        QCOMPARE(view->areaZoneLabel()->text(), QStringLiteral("+86"));
        QN_TYPE(view->nameLabel(), QStringLiteral("林一"));
        // Ten digits, one short of the 11 the +86 rule asks for. Everything else entered below is
        // acceptable, so the phone is the one reason for the refusal.
        QN_TYPE(view->phoneNumLabel(), QStringLiteral("1391234567"));
        QVERIFY(chooseRegion(form, {"浙江省", "杭州市", "西湖区"}));
        QCOMPARE(view->addressTextField()->text(), QStringLiteral("浙江省/杭州市/西湖区"));
        QN_TYPE(view->detailAddressTextField(), QStringLiteral("文三路8号"));
        QN_TYPE(view->postCodeTextField(), QStringLiteral("310012"));
        // The zone rules arrive by request. The tap waits for them so that the number is judged by
        // its zone's rule and not by an empty list.
        QTRY_VERIFY(!form->viewModel()->areaZoneList.isEmpty());

        QN_TAP(form->sureButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("请输入正确的手机号")));
        QVERIFY(QNTestRequests::params(*gateway(), kEiSaveRoute).isEmpty());
        QCOMPARE(view->nameLabel()->text(), QStringLiteral("林一"));
        QCOMPARE(view->phoneNumLabel()->text(), QStringLiteral("1391234567"));
        // The refusal toast is cleared before the second try, so what shows later belongs to that
        // try.
        QNTestToast::clearAll();

        // Typing replaces the field's text rather than adding to it: the saved phone below is this
        // number alone.
        QN_TYPE(view->phoneNumLabel(), QStringLiteral("13912345678"));
        // Leaving the page may delete the form. The guarded pointer then turns null, and the wait
        // below accepts either a deleted form or a hidden one.
        QPointer<ECExpressInfoViewController> alive(form);
        QN_TAP(form->sureButton());
        QTRY_COMPARE(m_delegate.ids, QStringList{"9501"});
        QTRY_VERIFY(!alive || !alive->isVisible());
        const QJsonObject info = lastAddressInfo();
        // A save without an id creates an address, whereas one with an id changes an existing
        // address. The edit case checks the other half of this rule.
        QVERIFY(!info.contains("id"));
        QCOMPARE(info.value("phone").toString(), QStringLiteral("13912345678"));
        QCOMPARE(info.value("provinceName").toString(), QStringLiteral("浙江省"));
        QCOMPARE(info.value("countyCode").toString(), QStringLiteral("330106"));
        QVERIFY(!info.contains("areaName")); // no street chosen: none sent
        // The default of true makes an absent flag fail too, so the form has to send false
        // explicitly.
        QCOMPARE(info.value("isDefault").toBool(true), false);
        // The address is read back from the sandbox's book under the new id. This proves what was
        // stored, where the checks above prove what was sent.
        const std::optional<QJsonObject> saved = gateway()->service<SandboxAddressBook>().address(kEiMember, 9501);
        QVERIFY(saved);
        QCOMPARE(saved->value("detailAddress").toString(), QStringLiteral("文三路8号"));
        QCOMPARE(saved->value("postCode").toString(), QStringLiteral("310012"));
    }

    // The save's answer is lost after the server made it: the customer's addresses read again
    // show it, the form hands the address on and leaves as after a save with "网络异常，已刷新
    // 最新状态", no failure is told and the address was saved once.
    void lostAnswerOfASave_data()
    {
        // Each way of losing an answer gives two rows, one for adding and one for editing, because
        // a found address is recognised under different conditions: one is new, the other was
        // there before.
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds()) {
            QTest::newRow(qPrintable(QStringLiteral("add, ") + kind)) << false << kind;
            QTest::newRow(qPrintable(QStringLiteral("edit, ") + kind)) << true << kind;
        }
    }
    void lostAnswerOfASave()
    {
        QFETCH(bool, edit);
        QFETCH(QString, kind);
        // The scope is a local object, so it ends with the case, even when a failed check returns
        // early.
        ECTestLostAnswer::Scope lostAnswers(*gateway(), 0);
        ECExpressInfoViewController *form = edit ? openForm(1, QStringLiteral("9003")) : openForm(0);
        QVERIFY(form);
        ECOBExpressItemView *view = form->expressItemView();
        QTRY_VERIFY(!form->viewModel()->areaZoneList.isEmpty());
        if (edit) {
            // An edit changes just the name. Phone and region stay as they were loaded, so the new
            // name is what tells the saved address from the old one.
            QN_TYPE(view->nameLabel(), QStringLiteral("王五五"));
        } else {
            QN_TYPE(view->nameLabel(), QStringLiteral("林一"));
            QN_TYPE(view->phoneNumLabel(), QStringLiteral("13912345678"));
            QVERIFY(chooseRegion(form, {"浙江省", "杭州市", "西湖区"}));
            QN_TYPE(view->detailAddressTextField(), QStringLiteral("文三路8号"));
        }
        // The lost answer is set up after the form has loaded and the region is chosen,
        // immediately before the one request it concerns.
        gateway()->setBehaviour(kEiSaveRoute, ECTestLostAnswer::behaviour(kind));
        QPointer<ECExpressInfoViewController> alive(form);
        QN_TAP(form->sureButton());
        QVERIFY(ECTestLostAnswer::loseAnswer(*gateway(), kEiSaveRoute, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        // The save's own answer did not arrive, so for an add the id 9501 can only come from
        // reading the addresses again.
        QTRY_COMPARE(m_delegate.ids, QStringList{edit ? "9003" : "9501"});
        QTRY_VERIFY(!alive || !alive->isVisible());
        // One request proves that the form looked up the result and did not send the save a second
        // time, which for an add could create a duplicate. The book agrees: 26 addresses after an
        // edit, 27 after an add.
        QCOMPARE(gateway()->count(kEiSaveRoute), 1);
        QCOMPARE(gateway()->service<SandboxAddressBook>().addresses(kEiMember).size(), edit ? 26 : 27);
        if (edit)
            QCOMPARE(gateway()->service<SandboxAddressBook>().address(kEiMember, 9003)->value("name").toString(),
                     QStringLiteral("王五五"));
        // These are the texts of a timeout, a server error, a refused connection and a refused
        // save. None may show beside the message of the recovered save, whichever way the answer
        // was lost.
        for (const char *text : {"请求超时，请稍后重试", "服务出错，请稍后重试", "无法连接服务器，请稍后重试", "保存失败"})
            QVERIFY2(!QNTestToast::shown(QString::fromUtf8(text)), text);
    }

    // Editing a Hong Kong number: the zone shows as "+852", the number bare; saving without a
    // new region sends the loaded names and codes, the street's included; the delegate gets the
    // edited address's own id.
    void editKeepsZoneAndRegion()
    {
        ECExpressInfoViewController *form = openForm(1, QStringLiteral("9003"));
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("修改收货信息"));
        ECOBExpressItemView *view = form->expressItemView();
        QCOMPARE(view->areaZoneLabel()->text(), QStringLiteral("+852"));
        // The book holds the phone as 00852-51234567. Loading splits it at the zone, and the label
        // shows the display form of that zone while the field keeps the eight digits.
        QCOMPARE(view->phoneNumLabel()->text(), QStringLiteral("51234567"));
        QCOMPARE(view->addressTextField()->text(), QStringLiteral("上海市/上海市/静安区"));
        QCOMPARE(view->detailAddressTextField()->text(), QStringLiteral("南京西路1号"));
        QCOMPARE(QNTestRequests::params(*gateway(), kEiDetailRoute).last().value("addressId").toString(),
                 QStringLiteral("9003"));
        QTRY_VERIFY(!form->viewModel()->areaZoneList.isEmpty());
        QN_TYPE(view->nameLabel(), QStringLiteral("王五五"));
        QN_TAP(form->sureButton());
        QTRY_COMPARE(m_delegate.ids, QStringList{"9003"});
        const QJsonObject info = lastAddressInfo();
        QCOMPARE(info.value("id").toString(), QStringLiteral("9003"));
        // The two parts are joined again on saving. The number stays as it was although neither
        // the zone nor the phone was touched.
        QCOMPARE(info.value("phone").toString(), QStringLiteral("00852-51234567"));
        // The region field shows three names, without the street. The street has to survive in the
        // loaded data, or an edit of the name alone would drop it from the address.
        QCOMPARE(info.value("areaName").toString(), QStringLiteral("南京西路街道"));
        QCOMPARE(info.value("areaCode").toString(), QStringLiteral("310106013"));
        QCOMPARE(gateway()->service<SandboxAddressBook>().address(kEiMember, 9003)->value("name").toString(),
                 QStringLiteral("王五五"));
        // The count stays at 26, so the save changed address 9003 and did not add a second one.
        QCOMPARE(gateway()->service<SandboxAddressBook>().addresses(kEiMember).size(), 26);
    }

    // The zone picker changes the zone the number is checked and stored under.
    void zoneChosenFromThePicker()
    {
        ECExpressInfoViewController *form = openForm(0);
        QVERIFY(form);
        ECOBExpressItemView *view = form->expressItemView();
        QN_TAP(view->areaZoneLabel());
        ECSelectedAreaViewController *picker = nullptr;
        // The picker is searched from the main window, since the form offers no pointer to it
        // here. The assignment inside the condition keeps the pointer for the steps that follow.
        QTRY_VERIFY((picker = m_stage.window()->findChild<ECSelectedAreaViewController *>()) && picker->isVisible());
        QTRY_COMPARE(picker->zoneMutArr().size(), qsizetype(4));
        // Rows count from 0, so row 2 is the third of the four zones, +853. Its cell is read after
        // the list has arrived; before that there would be no row to tap.
        QNTableViewCell *row = picker->tableView()->cellForRowAtIndexPath({0, 2});
        QVERIFY(row);
        QN_TAP(row);
        QTRY_COMPARE(view->areaZoneLabel()->text(), QStringLiteral("+853"));
        QN_TYPE(view->nameLabel(), QStringLiteral("澳门客"));
        QN_TYPE(view->phoneNumLabel(), QStringLiteral("61234567"));
        QN_TYPE(view->detailAddressTextField(), QStringLiteral("新马路1号"));
        QTRY_VERIFY(!form->viewModel()->areaZoneList.isEmpty());
        QN_TAP(form->sureButton());
        QTRY_COMPARE(m_delegate.ids.size(), 1);
        // The prefix 00853 shows that the choice changed the stored zone as well as the label. No
        // region was chosen in this case, and the save still went out.
        QCOMPARE(lastAddressInfo().value("phone").toString(), QStringLiteral("00853-61234567"));
    }

    // An edit whose address never arrived cannot be saved: it would become a new address.
    void editWithoutDetailCannotSave()
    {
        SandboxGateway::Behaviour failing;
        failing.httpStatus = 500;
        // The failure has to be in place before the form opens, because the form asks for the
        // address while opening.
        gateway()->setBehaviour(kEiDetailRoute, failing);
        ECExpressInfoViewController *form = openForm(1, QStringLiteral("9003"));
        QVERIFY(form);
        // A toast raised by the failed load is removed, so that the one expected below belongs to
        // the save.
        QNTestToast::clearAll();
        ECOBExpressItemView *view = form->expressItemView();
        QCOMPARE(view->areaZoneLabel()->text(), QStringLiteral("+86"));
        QVERIFY(view->nameLabel()->text().isEmpty());
        // These three values are enough for a save when adding, as the next case shows. The
        // refusal is therefore due to the address that did not load and not to an incomplete form.
        QN_TYPE(view->nameLabel(), QStringLiteral("林一"));
        QN_TYPE(view->phoneNumLabel(), QStringLiteral("13912345678"));
        QN_TYPE(view->detailAddressTextField(), QStringLiteral("文三路8号"));
        QN_TAP(form->sureButton());
        QVERIFY(QNTestToast::appears(QString::fromUtf8(ECExpressInfoViewController::NoDetailMessage)));
        QVERIFY(QNTestRequests::params(*gateway(), kEiSaveRoute).isEmpty());
        QVERIFY(m_delegate.ids.isEmpty());
        QVERIFY(form->isVisible());
    }

    // A save the server answers with status false: "保存失败", the page stays.
    void statusFalseSaysSaveFailed()
    {
        // The envelope reports success and only the data says false. The form must look at the
        // status inside the data, since the error code alone would pass for a saved address.
        gateway()->setFixture(kEiSaveRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                        {"data", QJsonObject{{"addressId", ""}, {"status", false}}}});
        ECExpressInfoViewController *form = openForm(0);
        QVERIFY(form);
        ECOBExpressItemView *view = form->expressItemView();
        QN_TYPE(view->nameLabel(), QStringLiteral("林一"));
        QN_TYPE(view->phoneNumLabel(), QStringLiteral("13912345678"));
        QN_TYPE(view->detailAddressTextField(), QStringLiteral("文三路8号"));
        QTRY_VERIFY(!form->viewModel()->areaZoneList.isEmpty());
        QN_TAP(form->sureButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("保存失败")));
        QVERIFY(m_delegate.ids.isEmpty());
        QVERIFY(form->isVisible());
        // The loading sign has to go as well, or the page would stay but could not be used for
        // another try.
        QVERIFY(!form->isLoadingShown());
    }
};

QN_TEST_MAIN(tst_ECExpressInfoViewController)
#include "tst_ECExpressInfoViewController.moc"
