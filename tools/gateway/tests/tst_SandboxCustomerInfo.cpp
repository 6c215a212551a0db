// The sandbox's customer information routes on their own: who may see which customer, the
// address pages by cursor, the remarks changed by add and delete (the writer from the session,
// never from the body), and the limits a forged add runs into.

#include "QNTestMain.h"
#include "SandboxCustomerInfo.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
const QString kInfoGuide = QStringLiteral("10006");

// The service is passed by plain reference because adding and deleting remarks changes it. A store
// that is not empty replaces any "storeId" in param; an empty one leaves param as it is.
QJsonObject infoAsk(SandboxCustomerInfo &info, const char *route, QJsonObject param,
                    const QString &storeId = QStringLiteral("7001"), const QString &session = kInfoGuide)
{
    if (!storeId.isEmpty())
        param.insert(QStringLiteral("storeId"), storeId);
    return info.answer(QString::fromLatin1(route), QJsonObject{{"param", param}}, session);
}

// An answer without data gives an empty object, so a refused call shows up in the checks after it
// as false, 0 or an empty list.
QJsonObject infoData(const QJsonObject &answer)
{
    return answer.value("data").toObject();
}

// Going through QVariant reads an id whether it is a JSON number or decimal text.
QList<qint64> infoIds(const QJsonArray &list)
{
    QList<qint64> ids;
    for (const QJsonValue &each : list)
        ids << each.toObject().value("id").toVariant().toLongLong();
    return ids;
}
} // namespace

// Unlike the tests that only read, these add and delete remarks. Each test function therefore
// builds its own SandboxCustomerInfo from the fixtures, and no row sees the changes of another.
class tst_SandboxCustomerInfo : public QObject
{
    Q_OBJECT

private slots:
    // Every route acts for the body's store and the session: a store's own customers, a guide's
    // own customers, and nobody else's.
    void rightsByStoreAndGuide_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("widKey");
        QTest::addColumn<QString>("storeId");
        QTest::addColumn<QString>("session");
        QTest::addColumn<qint64>("wid");
        QTest::addColumn<bool>("allowed");
        // The routes do not agree on the name of the customer's key: three read "queryWid" and two
        // "customerWid". A wrong pairing here would send a request without a usable customer.
        const QList<std::pair<QString, QString>> routes{
            {SandboxCustomerInfo::KeyValueApi, "queryWid"}, {SandboxCustomerInfo::AddressApi, "customerWid"},
            {SandboxCustomerInfo::FigureApi, "queryWid"}, {SandboxCustomerInfo::MembershipRoute, "queryWid"},
            {SandboxCustomerInfo::RemarkListRoute, "customerWid"}};
        // Seven cases for each of the five routes make 35 rows. The route is part of the row name,
        // which keeps the names distinct.
        for (const auto &[route, key] : routes) {
            const QByteArray name = route.toLatin1();
            QTest::newRow(name + ": store's customer") << route << key << "7001" << kInfoGuide << qint64(1001) << true;
            QTest::newRow(name + ": last of the store") << route << key << "7001" << kInfoGuide << qint64(1025) << true;
            // 2001 is a customer of store 7002, so asking from 7001 is refused although the
            // session is the same as above.
            QTest::newRow(name + ": another store's") << route << key << "7001" << kInfoGuide << qint64(2001) << false;
            // In store 7002 the guide counts as well as the store: 2012 and 2013 are neighbours,
            // but session 10006 gets only 2012.
            QTest::newRow(name + ": guide's own") << route << key << "7002" << kInfoGuide << qint64(2012) << true;
            QTest::newRow(name + ": another guide's") << route << key << "7002" << kInfoGuide << qint64(2013) << false;
            // The store fits the customer here, and it is session "9" that has no claim to 2001.
            QTest::newRow(name + ": guide's own, other session") << route << key << "7002" << "9" << qint64(2001) << false;
            QTest::newRow(name + ": no store") << route << key << "" << kInfoGuide << qint64(1001) << false;
        }
    }
    void rightsByStoreAndGuide()
    {
        QFETCH(QString, route);
        QFETCH(QString, widKey);
        QFETCH(QString, storeId);
        QFETCH(QString, session);
        QFETCH(qint64, wid);
        QFETCH(bool, allowed);
        SandboxCustomerInfo info(SandboxGateway::defaultFixturesDir());
        // Only the customer and the store are sent, no page or size, so the allowed rows also show
        // that the paged routes answer without them.
        const QJsonObject answer = infoAsk(info, route.toLatin1().constData(), {{widKey, wid}}, storeId, session);
        if (allowed) {
            QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        } else {
            // The reasons for refusal, wrong store, wrong guide or no store at all, share one code
            // and one message.
            QCOMPARE(answer.value("errcode").toString(), QString::fromLatin1(SandboxCustomerInfo::NoRightCode));
            QCOMPARE(answer.value("errmsg").toString(), QStringLiteral("无权查看该客户"));
            QVERIFY(!answer.contains("data"));
        }
    }

    // Addresses by cursor: 45 of the full customer in pages of 20, 20 and 5; the cursor of the
    // last page is absent; an unknown cursor is refused rather than starting over.
    void addressesByCursor()
    {
        SandboxCustomerInfo info(SandboxGateway::defaultFixturesDir());
        QList<int> sizes;
        QList<qint64> all;
        // A default QJsonValue is null and not undefined, so the first request carries the cursor
        // key with a JSON null, and the list is expected to start from the top.
        QJsonValue cursor;
        for (int page = 0; page < 3; ++page) {
            QJsonObject param{{"customerWid", 1001}, {"size", 20}};
            if (!cursor.isUndefined())
                param.insert("nextStartCursorId", cursor);
            const QJsonObject data = infoData(infoAsk(info, SandboxCustomerInfo::AddressApi, param));
            const QJsonArray list = data.value("addressList").toArray();
            sizes << int(list.size());
            all << infoIds(list);
            // 45 addresses in steps of 20 leave more after pages 0 and 1 and none after page 2, so
            // both the flag and the cursor key go with page < 2.
            QCOMPARE(data.value("hasNext").toBool(), page < 2);
            QCOMPARE(data.contains("nextStartCursorId"), page < 2);
            // The cursor is handed back just as it came, without looking inside.
            cursor = data.value("nextStartCursorId");
        }
        QCOMPARE(sizes, (QList<int>{20, 20, 5}));
        QCOMPARE(all.size(), 45);
        // The ids are the wid times 1000 plus a running number: 1001 * 1000 + 1 = 1001001 up to
        // 1001045.
        QCOMPARE(all.first(), qint64(1001001));
        QCOMPARE(all.last(), qint64(1001045));
        // A cursor that is off by one would repeat an address where two pages meet. In the set
        // such a repeat counts once, and the size would fall below 45.
        QCOMPARE(QSet<qint64>(all.begin(), all.end()).size(), 45);

        const QJsonObject unknown = infoAsk(info, SandboxCustomerInfo::AddressApi,
                                            {{"customerWid", 1001}, {"size", 20}, {"nextStartCursorId", "99"}});
        QCOMPARE(unknown.value("errcode").toString(), QString::fromLatin1(SandboxCustomerInfo::BadRequestCode));

        const QJsonObject none = infoData(infoAsk(info, SandboxCustomerInfo::AddressApi,
                                                  {{"customerWid", SandboxCustomerInfo::NoPhoneCustomer}, {"size", 20}}));
        // A customer without addresses gets an empty list and no further page.
        QVERIFY(none.value("addressList").toArray().isEmpty());
        QCOMPARE(none.value("hasNext").toBool(), false);
    }

    // Remarks change by add and delete; the new remark comes first, written by the session's
    // account in the body's store, whatever writer the body claims.
    void remarksAddAndDelete()
    {
        SandboxCustomerInfo info(SandboxGateway::defaultFixturesDir());
        const QJsonObject first = infoData(infoAsk(info, SandboxCustomerInfo::RemarkListRoute,
                                                   {{"customerWid", 1001}, {"pageSize", 10}, {"pageIndex", 1}}));
        // 12 remarks in pages of 10 leave 2 for the second page; the total is checked before
        // anything is added.
        QCOMPARE(first.value("totalCount").toInteger(), 12);
        const QJsonArray page = first.value("pageList").toArray();
        QCOMPARE(page.size(), 10);
        // The first remark shows seven pictures, more than the five a new remark may have, so the
        // limit for adding must not cut down what is listed.
        QCOMPARE(page.first().toObject().value("pictureRemark").toArray().size(), 7);
        const QJsonObject second = infoData(infoAsk(info, SandboxCustomerInfo::RemarkListRoute,
                                                    {{"customerWid", 1001}, {"pageSize", 10}, {"pageIndex", 2}}));
        QCOMPARE(second.value("pageList").toArray().size(), 2);

        // The body claims writer 77777. The stored remark must carry 10006, the account of the
        // session that infoAsk() passes beside the body.
        const QJsonObject added = infoAsk(info, SandboxCustomerInfo::AddRemarkRoute,
                                          {{"customerWid", 1001}, {"wordRemark", "新的备注"},
                                           {"pictureRemark", QJsonArray{"https://img.example.com/a.png"}},
                                           {"guiderWid", 77777}, {"storeId", "7001"}});
        QCOMPARE(infoData(added).value("isSuccess").toBool(), true);
        // remarks() takes only the wid, with no session, store or page, so it shows the whole list
        // as stored: 12 + 1 = 13.
        const QJsonArray now = info.remarks(1001);
        QCOMPARE(now.size(), 13);
        const QJsonObject newest = now.first().toObject();
        QCOMPARE(newest.value("wordRemark").toString(), QStringLiteral("新的备注"));
        QCOMPARE(newest.value("guiderWid").toInteger(), 10006);
        // The store was sent as the text "7001" and is read back from the remark as a number.
        QCOMPARE(newest.value("storeId").toInteger(), 7001);
        QCOMPARE(newest.value("customerWid").toInteger(), 1001);

        // The service gives out the id, so the test has to read it from the stored remark before
        // it can delete that remark.
        const qint64 id = newest.value("id").toInteger();
        const QJsonObject removed = infoAsk(info, SandboxCustomerInfo::DeleteRemarkRoute, {{"customerWid", 1001}, {"remarkId", id}});
        QCOMPARE(infoData(removed).value("isSuccess").toBool(), true);
        QCOMPARE(info.remarks(1001).size(), 12);
        // The count alone would also fit if another remark had been deleted; the missing id shows
        // that the right one went.
        QVERIFY(!infoIds(info.remarks(1001)).contains(id));

        // Another customer's remark is not reached through this customer.
        const QJsonObject foreign = infoAsk(info, SandboxCustomerInfo::DeleteRemarkRoute, {{"customerWid", 1001}, {"remarkId", 201}});
        // The guide may see customer 1001, so the refusal is about the remark and has the bad
        // request code. The next line makes sure that customer 1003 still has the one remark.
        QCOMPARE(foreign.value("errcode").toString(), QString::fromLatin1(SandboxCustomerInfo::BadRequestCode));
        QCOMPARE(info.remarks(1003).size(), 1);
        // Nor another guide's customer's.
        const QJsonObject hidden = infoAsk(info, SandboxCustomerInfo::DeleteRemarkRoute,
                                           {{"customerWid", 2013}, {"remarkId", 1}}, "7002");
        // Here the customer is already out of reach, and the code is the one for a missing right,
        // not the one for a wrong remark.
        QCOMPARE(hidden.value("errcode").toString(), QString::fromLatin1(SandboxCustomerInfo::NoRightCode));

        info.reset();
        QCOMPARE(info.remarks(1001).size(), 12);
    }

    // The limits of a remark hold on the server too.
    void addRefused_data()
    {
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<bool>("accepted");
        // The picture limit is tested on both sides: five addresses pass, and the same five with
        // one more do not. Appending to the copy leaves the first array at five.
        QJsonArray five;
        for (int i = 0; i < 5; ++i)
            five.append(QStringLiteral("https://img.example.com/%1.png").arg(i));
        QJsonArray six = five;
        six.append("https://img.example.com/6.png");
        // The limit counts characters and not bytes: this one takes three bytes in UTF-8, so the
        // 200 accepted here are 600 bytes.
        QTest::newRow("200 characters") << QJsonObject{{"wordRemark", QString(200, QChar(u'字'))}} << true;
        QTest::newRow("201 characters") << QJsonObject{{"wordRemark", QString(201, QChar(u'字'))}} << false;
        // Pictures alone make a remark; text is not required.
        QTest::newRow("five pictures, no text") << QJsonObject{{"pictureRemark", five}} << true;
        QTest::newRow("six pictures") << QJsonObject{{"pictureRemark", six}} << false;
        QTest::newRow("a picture that is no address") << QJsonObject{{"pictureRemark", QJsonArray{"../../etc/passwd"}}} << false;
        QTest::newRow("a picture that is no text") << QJsonObject{{"pictureRemark", QJsonArray{5}}} << false;
        // Spaces do not count as text, and with no pictures either there is nothing to store.
        QTest::newRow("nothing") << QJsonObject{{"wordRemark", "   "}} << false;
        // A number is refused and not turned into the text "12".
        QTest::newRow("text of the wrong type") << QJsonObject{{"wordRemark", 12}} << false;
    }
    void addRefused()
    {
        QFETCH(QJsonObject, param);
        QFETCH(bool, accepted);
        SandboxCustomerInfo info(SandboxGateway::defaultFixturesDir());
        // The rows hold only the content of the remark; the customer, one this guide may see, is
        // added here so that a refusal comes from the content.
        param.insert("customerWid", 1001);
        const QJsonObject answer = infoAsk(info, SandboxCustomerInfo::AddRemarkRoute, param);
        // Compares two bools, so a forged remark let through fails just as a good one turned away
        // does.
        QCOMPARE(answer.value("errcode").toString() == QLatin1String("0"), accepted);
        if (!accepted)
            QVERIFY(!answer.value("errmsg").toString().isEmpty());
        // A refused add must leave the list as it was, at 12; an accepted one makes it 13.
        QCOMPARE(info.remarks(1001).size(), accepted ? 13 : 12);
    }

    // Through the gateway itself: its "/zodud" prefix, the session it signed in, and the state
    // file keeping the remarks across a restart.
    void throughTheGateway()
    {
        SandboxCustomerInfo info(SandboxGateway::defaultFixturesDir());
        QVERIFY(info.handles(QStringLiteral("/zodud/ec/guideCustomer/queryCustomerRemarkList")));
        QVERIFY(info.handles(QString::fromLatin1(SandboxCustomerInfo::FigureApi)));
        QVERIFY(!info.handles(QStringLiteral("/ec/guideCustomer/queryCustomerList")));
        // The answer is not looked at here. That the remark was added shows below, where the
        // restored list has two.
        infoAsk(info, SandboxCustomerInfo::AddRemarkRoute, {{"customerWid", 1003}, {"wordRemark", "再来"}});
        // A second instance stands for the restart: it begins from the fixtures and gets the first
        // one's changes only through state() and restoreState().
        SandboxCustomerInfo restored(SandboxGateway::defaultFixturesDir());
        restored.restoreState(info.state());
        // The one remark of the fixtures and the one added before the restart.
        QCOMPARE(restored.remarks(1003).size(), 2);
        infoAsk(restored, SandboxCustomerInfo::AddRemarkRoute, {{"customerWid", 1003}, {"wordRemark", "又一条"}});
        const QList<qint64> ids = infoIds(restored.remarks(1003));
        // A new id given after the restore must not be one already in use. If the count began
        // again, two remarks could share an id, the set would hold fewer than 3, and deleting by
        // id would be ambiguous.
        QCOMPARE(QSet<qint64>(ids.begin(), ids.end()).size(), 3);

        SandboxGateway gateway;
        // The gateway has an instance of its own, which must start with the 12 remarks of the
        // fixtures.
        QCOMPARE(gateway.service<SandboxCustomerInfo>().remarks(1001).size(), 12);
    }
};

QN_TEST_MAIN(tst_SandboxCustomerInfo)
#include "tst_SandboxCustomerInfo.moc"
