// The sandbox's receiver addresses on their own: a customer's book read in cursor pages, one
// address in full, adding and editing with the dial zone's phone rule applied to the whole
// number, and the confirm order's view of an address (an unservable one not deliverable).

#include "QNTestMain.h"
#include "SandboxAddressBook.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// The three routes spell their prefix differently: with /zodud, with no leading slash, and with a
// plain /ec. The tests rely on answer() recognising each form.
const QString kAbtList = QStringLiteral("/zodud/ec/guideCommon/queryAddressList");
const QString kAbtDetail = QStringLiteral("ec/guideCommon/addressDetail");
const QString kAbtSave = QStringLiteral("/ec/guideCommon/saveAddressInfo");
// The customer whose fixture book holds 26 addresses, ids 9001 to 9026; the size checks below
// depend on that count.
constexpr qint64 kAbtMember = 5001001;

// Store 7001 is filled in only when the key is absent, so a test can still send an explicitly
// empty storeId. The book is taken by reference so that a save stays visible to later calls, while
// param is a copy and the caller's object is untouched.
QJsonObject abtAsk(SandboxAddressBook &book, const QString &route, QJsonObject param)
{
    if (!param.contains(QStringLiteral("storeId")))
        param.insert(QStringLiteral("storeId"), QStringLiteral("7001"));
    return book.answer(route, QJsonObject{{"param", param}});
}

// A complete address without an id, which saves as a new one; a test that edits inserts the id
// itself.
QJsonObject abtInfo(const QString &phone)
{
    return {{"name", QStringLiteral("林一")}, {"phone", phone}, {"address", QStringLiteral("延安路8号")},
            {"provinceName", QStringLiteral("浙江省")}, {"provinceCode", QStringLiteral("330000")},
            {"postalCode", QStringLiteral("310000")}, {"isDefault", false}, {"cellHeight", -1}};
}
} // namespace

// Each test, and each data row, builds its own book from the fixtures. Saves therefore never leak
// between cases, and the expected sizes and new ids don't depend on the order of the tests.
class tst_SandboxAddressBook : public QObject
{
    Q_OBJECT

private slots:
    // 26 addresses: 20, then 6 from the cursor; 9001 first.
    void listsInCursorPages()
    {
        SandboxAddressBook book(SandboxGateway::defaultFixturesDir());
        const QJsonObject first = abtAsk(book, kAbtList, {{"ecBizWid", kAbtMember}, {"size", 20}});
        QCOMPARE(first.value("errcode").toString(), QStringLiteral("0"));
        const QJsonObject data = first.value("data").toObject();
        const QJsonArray rows = data.value("addressList").toArray();
        QCOMPARE(rows.size(), 20);
        QCOMPARE(rows.first().toObject().value("id").toString(), QStringLiteral("9001"));
        // In the list, address is the region names and the street joined into one line; the detail
        // route returns the street alone under the same key.
        QCOMPARE(rows.first().toObject().value("address").toString(), QStringLiteral("上海市 上海市 黄浦区 中山东一路1号"));
        QCOMPARE(rows.first().toObject().value("postalCode").toString(), QStringLiteral("200002"));
        QVERIFY(data.value("hasNext").toBool());
        const QString cursor = data.value("nextStartCursorId").toString();
        QVERIFY(!cursor.isEmpty());

        // The cursor is passed back exactly as received. The customer id goes as a string here and
        // as a number in the first request, and both must find the same book.
        const QJsonObject second =
            abtAsk(book, kAbtList, {{"ecBizWid", QString::number(kAbtMember)}, {"size", 20}, {"nextStartCursorId", cursor}});
        const QJsonObject more = second.value("data").toObject();
        QCOMPARE(more.value("addressList").toArray().size(), 6);
        QCOMPARE(more.value("hasNext").toBool(), false);
        // On the last page the cursor key is absent altogether, not present with an empty value.
        QVERIFY(!more.contains("nextStartCursorId"));
        QCOMPARE(more.value("addressList").toArray().last().toObject().value("id").toString(), QStringLiteral("9026"));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("errcode");
        // The empty storeId survives abtAsk because the key is present, so the request really goes
        // out without a store.
        QTest::newRow("no store") << kAbtList << QJsonObject{{"ecBizWid", kAbtMember}, {"storeId", ""}} << "40001";
        QTest::newRow("unknown customer") << kAbtList << QJsonObject{{"ecBizWid", 42}} << "32001";
        QTest::newRow("no customer") << kAbtDetail << QJsonObject{{"addressId", "9001"}} << "32001";
        QTest::newRow("unknown cursor") << kAbtList << QJsonObject{{"ecBizWid", kAbtMember}, {"nextStartCursorId", "1"}}
                                        << "40002";
        QTest::newRow("size out of range") << kAbtList << QJsonObject{{"ecBizWid", kAbtMember}, {"size", 500}} << "40002";
        // Address 9001 exists but belongs to customer 5001001. Asked for by 5001018 it gives
        // 32002, the same code as an id that doesn't exist.
        QTest::newRow("another customer's address")
            << kAbtDetail << QJsonObject{{"ecBizWid", 5001018}, {"addressId", "9001"}} << "32002";
        // A save with an id is an edit, so an unknown id is refused and not added as a new
        // address.
        QTest::newRow("edit of an unknown id")
            << kAbtSave
            << QJsonObject{{"ecBizWid", kAbtMember}, {"addressInfo", [] { auto i = abtInfo("13900000009"); i.insert("id", "1"); return i; }()}}
            << "32002";
        // The phone is valid here, which leaves the missing street as the only reason for the
        // refusal.
        QTest::newRow("no street") << kAbtSave
                                   << QJsonObject{{"ecBizWid", kAbtMember},
                                                  {"addressInfo", [] { auto i = abtInfo("13900000009"); i.remove("address"); return i; }()}}
                                   << "40002";
    }
    void refusals()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        SandboxAddressBook book(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = abtAsk(book, route, param);
        // QTEST takes the expected value from the current row's errcode column, so that column
        // needs no QFETCH.
        QTEST(answer.value("errcode").toString(), "errcode");
        QVERIFY(!answer.value("errmsg").toString().isEmpty());
        // A refused request, saves included, must leave the book at its 26 addresses.
        QCOMPARE(book.addresses(kAbtMember).size(), 26);
    }

    void detailInFull()
    {
        SandboxAddressBook book(SandboxGateway::defaultFixturesDir());
        const QJsonObject detail =
            abtAsk(book, kAbtDetail, {{"ecBizWid", kAbtMember}, {"addressId", "9003"}}).value("data").toObject();
        QCOMPARE(detail.value("id").toString(), QStringLiteral("9003"));
        QCOMPARE(detail.value("phone").toString(), QStringLiteral("00852-51234567"));
        QCOMPARE(detail.value("address").toString(), QStringLiteral("南京西路1号"));
        QCOMPARE(detail.value("areaName").toString(), QStringLiteral("南京西路街道"));
        QCOMPARE(detail.value("areaCode").toString(), QStringLiteral("310106013"));
        QCOMPARE(detail.value("countyCode").toString(), QStringLiteral("310106"));
    }

    // Each number as a whole against its zone's rule.
    void phoneCheckedByZone_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("taken");
        QTest::newRow("+86 bare") << "13912345678" << true;
        // Twelve digits, of which the first eleven would pass alone; a rule that matched only part
        // of the number would let this through.
        QTest::newRow("+86 too long") << "139123456789" << false;
        QTest::newRow("+86 with text around") << "x13912345678" << false;
        // Numbers of zone 86 are taken only bare, whereas 852 and 853 need their 00-prefixed zone
        // and a hyphen.
        QTest::newRow("+86 written with its zone") << "0086-13912345678" << false;
        QTest::newRow("+852") << "00852-51234567" << true;
        QTest::newRow("+852 short") << "00852-5123456" << false;
        QTest::newRow("+853") << "00853-61234567" << true;
        QTest::newRow("unknown zone") << "00999-12345678" << false;
        QTest::newRow("empty") << "" << false;
    }
    void phoneCheckedByZone()
    {
        QFETCH(QString, phone);
        QFETCH(bool, taken);
        SandboxAddressBook book(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = abtAsk(book, kAbtSave, {{"ecBizWid", kAbtMember}, {"addressInfo", abtInfo(phone)}});
        // Every refused number, the empty one included, gets the same code and message and adds
        // nothing.
        if (!taken) {
            QCOMPARE(answer.value("errcode").toString(), QStringLiteral("32003"));
            QCOMPARE(answer.value("errmsg").toString(), QStringLiteral("请输入正确的手机号"));
            QCOMPARE(book.addresses(kAbtMember).size(), 26);
            return;
        }
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        const QString id = answer.value("data").toObject().value("addressId").toString();
        // The first address added to a fresh book gets id 9501, well clear of the fixture ids, and
        // each accepted row starts from a fresh book.
        QCOMPARE(id, QStringLiteral("9501"));
        QVERIFY(answer.value("data").toObject().value("status").toBool());
        const std::optional<QJsonObject> added = book.address(kAbtMember, 9501);
        QVERIFY(added);
        QCOMPARE(added->value("phone").toString(), phone);
        // The street sent as address comes back as detailAddress in this view, and a new address
        // counts as deliverable.
        QCOMPARE(added->value("detailAddress").toString(), QStringLiteral("延安路8号"));
        QCOMPARE(added->value("deliverable").toBool(), true);
        QCOMPARE(book.addresses(kAbtMember).size(), 27);
    }

    // An edit replaces the address in place; the unservable mark stays with it.
    void editReplacesInPlace()
    {
        SandboxAddressBook book(SandboxGateway::defaultFixturesDir());
        QJsonObject info = abtInfo("13800000002");
        info.insert("id", "9002");
        const QJsonObject answer = abtAsk(book, kAbtSave, {{"ecBizWid", kAbtMember}, {"addressInfo", info}});
        QCOMPARE(answer.value("data").toObject().value("addressId").toString(), QStringLiteral("9002"));
        const QJsonArray all = book.addresses(kAbtMember);
        QCOMPARE(all.size(), 26);
        // The edited address keeps its second place in the book, and deliverable stays false
        // although the request says nothing about it.
        QCOMPARE(all.at(1).toObject().value("id").toString(), QStringLiteral("9002"));
        QCOMPARE(all.at(1).toObject().value("name").toString(), QStringLiteral("林一"));
        QCOMPARE(all.at(1).toObject().value("deliverable").toBool(), false);
        // Reset drops the edit and brings back the fixture's name for 9002.
        book.reset();
        QCOMPARE(book.address(kAbtMember, 9002)->value("name").toString(), QStringLiteral("李四"));
    }

    void confirmOrderView()
    {
        SandboxAddressBook book(SandboxGateway::defaultFixturesDir());
        const std::optional<QJsonObject> first = book.address(kAbtMember, 9001);
        QVERIFY(first);
        QCOMPARE(first->value("deliverable").toBool(), true);
        // The full address appends the postal code in brackets, and the code alone is under
        // postCode, not postalCode as in the list.
        QCOMPARE(first->value("fullAddress").toString(), QStringLiteral("上海市 上海市 黄浦区 中山东一路1号(200002)"));
        QCOMPARE(first->value("postCode").toString(), QStringLiteral("200002"));
        QCOMPARE(book.address(kAbtMember, 9002)->value("deliverable").toBool(), false);
        QVERIFY(!book.address(kAbtMember, 1));
        // An address is found only through its own customer; both a wrong id and a wrong customer
        // give an empty optional.
        QVERIFY(!book.address(5001018, 9001));
        QCOMPARE(book.addresses(5001018).size(), 0);
    }

    // The books survive a restart of the gateway through its state.
    void stateKeepsBooks()
    {
        SandboxAddressBook book(SandboxGateway::defaultFixturesDir());
        abtAsk(book, kAbtSave, {{"ecBizWid", kAbtMember}, {"addressInfo", abtInfo("13912345678")}});
        SandboxAddressBook again(SandboxGateway::defaultFixturesDir());
        again.restoreState(book.state());
        QCOMPARE(again.addresses(kAbtMember).size(), 27);
        // The first save took 9501 before the state was handed over. Getting 9502 now shows that
        // the restored book continues the numbering; starting again at 9501 would give two
        // addresses one id.
        const QJsonObject next = abtAsk(again, kAbtSave, {{"ecBizWid", kAbtMember}, {"addressInfo", abtInfo("13912345670")}});
        QCOMPARE(next.value("data").toObject().value("addressId").toString(), QStringLiteral("9502"));
    }
};

QN_TEST_MAIN(tst_SandboxAddressBook)
#include "tst_SandboxAddressBook.moc"
