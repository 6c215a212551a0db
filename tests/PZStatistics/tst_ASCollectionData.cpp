// The analytics facade: event maps, common parameters and the event queue.

#include "ASCollectionData.h"
#include "QNClock.h"

#include <QtTest>

class tst_ASCollectionData : public QObject
{
    Q_OBJECT

    ASCollectionData *data() { return ASCollectionData::sharedASCollectionData(); }

private Q_SLOTS:
    void init()
    {
        data()->takePendingEvents();
        data()->loadConfigurationDic(std::nullopt);
        data()->updateCommonParams({});
        QNClock::setFixed(1700000000123);
    }
    void cleanup() { QNClock::reset(); }

    void configuration_data()
    {
        QTest::addColumn<QVariant>("configuration"); // invalid: none
        QTest::addColumn<QVariantMap>("pages");
        QTest::addColumn<QVariantMap>("actions");
        const QVariantMap pages{{"HomeVC", "首页"}};
        const QVariantMap actions{{"buy", "购买"}};
        QTest::newRow("both maps") << QVariant(QVariantMap{{"PageDic", pages}, {"ActionDic", actions}}) << pages << actions;
        QTest::newRow("only pages clears actions") << QVariant(QVariantMap{{"PageDic", pages}}) << pages << QVariantMap();
        QTest::newRow("wrong kinds") << QVariant(QVariantMap{{"PageDic", "x"}, {"ActionDic", 3}}) << QVariantMap()
                                     << QVariantMap();
        QTest::newRow("none clears both") << QVariant() << QVariantMap() << QVariantMap();
    }

    void configuration()
    {
        QFETCH(QVariant, configuration);
        QFETCH(QVariantMap, pages);
        QFETCH(QVariantMap, actions);
        data()->loadConfigurationDic(QVariantMap{{"PageDic", QVariantMap{{"Old", 1}}}, {"ActionDic", QVariantMap{{"old", 1}}}});
        data()->loadConfigurationDic(configuration.isValid() ? std::optional(configuration.toMap()) : std::nullopt);
        QCOMPARE(data()->pageDic(), pages);
        QCOMPARE(data()->actionDic(), actions);
    }

    void eventsCarryTimestampAndCommonParams()
    {
        data()->updateCommonParams({{"wid", "9"}});
        QVariantMap params{{"pagename", "LoginPage"}};
        data()->collectionData(&params);
        QCOMPARE(params.value("timestamp").toString(), QStringLiteral("1700000000123")); // changed in place
        data()->collectionData(nullptr); // nothing recorded
        data()->updateCommonParams({{"wid", "10"}});
        data()->collectionData({{"button_name", "保存"}}, ASCollectionData::EventTypeCustom, ASCollectionData::EventNameSdkTap);
        const auto events = data()->takePendingEvents();
        QCOMPARE(events.size(), 2);
        QCOMPARE(events.at(0).commonParams.value("wid").toString(), QStringLiteral("9"));
        QVERIFY(!events.at(0).etType.has_value());
        QCOMPARE(events.at(1).commonParams.value("wid").toString(), QStringLiteral("10"));
        QCOMPARE(events.at(1).etType, std::optional<int>(1));
        QCOMPARE(events.at(1).enType, std::optional<int>(1));
        QCOMPARE(events.at(1).params.value("timestamp").toString(), QStringLiteral("1700000000123"));
        QVERIFY(data()->pendingEvents().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_ASCollectionData)
#include "tst_ASCollectionData.moc"
