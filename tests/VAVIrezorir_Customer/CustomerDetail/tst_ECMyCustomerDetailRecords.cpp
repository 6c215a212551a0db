// The customer detail's records without a screen: the general information mapped as sent
// (nested entries, amounts in double precision, text for numbers), the sections built from it
// (which appear, their heights, the trading title with its highlighted index, the account block's
// items and their amounts), the revisit's bulleted task text and the promoter groups.

#include "QNTestMain.h"
#include "ECMyCustomerDetailDataModel.h"
#include "ECMyCustomerDetailDistributionDataModel.h"
#include "ECMyCustomerDetailRevisitRecordModel.h"
#include "ECMyCustomerDetailViewModel.h"
#include "QNModelMapper.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// Text that is not valid JSON, or whose root is not an object, comes back as an empty object
// rather than an error. A typo in a test's JSON therefore looks like a customer with nothing sent.
QJsonObject cdrObject(const char *json) { return QJsonDocument::fromJson(json).object(); }

ECMyCustomerDetailDataModel cdrData(const char *json)
{
    // Nothing reads this object. It is built for the effect of its construction, so it has to
    // stand before the map call.
    ECMyCustomerDetailViewModel registersTheNestedRecord;
    return QNModelMapper::map<ECMyCustomerDetailDataModel>(cdrObject(json));
}
} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row, so the pair must be renamed together and each
// QFETCH must match an addColumn in name and type.
class tst_ECMyCustomerDetailRecords : public QObject
{
    Q_OBJECT

private slots:
    // The JSON mixes forms on purpose: the phone is a number, the cash and points are text, and
    // one flag is the text "true" while another is the number 1. Each must still arrive in the
    // type its field has.
    void generalInformationMapsAsSent()
    {
        const auto data = cdrData(R"({"nickname": "王芳", "phone": 13900001001, "headUrl": "img-x.png",
            "membershipLable": [{"lable": "会员等级", "value": "银卡", "type": "1",
                                 "subSet": [{"lable": "内层", "value": "1"}, "not an entry"]}],
            "bargainIndex": "35%", "tradeStatistics": [{"lable": "累计消费", "value": 50}],
            "currentBalance": 123456.78, "cash": "100000.01", "currentPoint": "50", "couponCount": 3,
            "isTuike": "true", "isDisplayGuider": 1, "source": 2})");
        QCOMPARE(data.nickname, QStringLiteral("王芳"));
        QCOMPARE(data.phone, QStringLiteral("13900001001"));
        QCOMPARE(data.membershipLable.size(), 1);
        // Two elements were sent in subSet; the bare string is dropped and only the object becomes
        // an entry.
        QCOMPARE(data.membershipLable.first().subSetModels().size(), 1);
        QCOMPARE(data.membershipLable.first().subSetModels().first().lable, QStringLiteral("内层"));
        QCOMPARE(data.tradeStatistics.first().value, QStringLiteral("50"));
        // Amounts keep their cents: a single-precision float would not.
        QCOMPARE(data.currentBalance, 123456.78);
        // Sent as text, unlike the balance. The nearest single-precision value is about
        // 100000.0078, far enough off to fail the comparison of doubles.
        QCOMPARE(data.cash, 100000.01);
        QCOMPARE(data.currentPoint, qint64(50));
        QVERIFY(data.isTuike);
        QVERIFY(data.isDisplayGuider);
        // This key is not in the JSON, so the check covers the default of an absent flag.
        QVERIFY(!data.isDisplayVisitRecord);
        QCOMPARE(data.source, qint64(2));
    }

    // styles and headerHeights run in parallel, one element per expected section. highlighted must
    // occur within title, because the test finds its position by searching for it.
    void sections_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QList<quint64>>("styles");
        QTest::addColumn<QList<double>>("headerHeights");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("highlighted");
        QTest::addColumn<int>("tradeItems");
        QTest::newRow("membership rows, index given")
            << QByteArray(R"({"membershipLable": [{"lable": "a", "value": "1"}, {"lable": "b", "value": "2"}],
                             "bargainIndex": "35%", "tradeStatistics": [{"lable": "x"}, {"lable": "y"}, {"lable": "z"}]})")
            << QList<quint64>{0, 1, 2, 3, 4} << QList<double>{0, 0, 40, 40, 50} << QStringLiteral("成交指数  35%")
            << QStringLiteral("35%") << 3;
        // Without membership entries the section of style 1 disappears instead of staying empty,
        // and a missing index is shown as 0%.
        QTest::newRow("no membership, no index")
            << QByteArray(R"({"membershipLable": [], "tradeStatistics": []})") << QList<quint64>{0, 2, 3, 4}
            << QList<double>{0, 40, 40, 50} << QStringLiteral("成交指数  0%") << QStringLiteral("0%") << 0;
        // Absent keys must give the same sections as the empty arrays above.
        QTest::newRow("nothing at all") << QByteArray("{}") << QList<quint64>{0, 2, 3, 4} << QList<double>{0, 40, 40, 50}
                                        << QStringLiteral("成交指数  0%") << QStringLiteral("0%") << 0;
    }
    void sections()
    {
        QFETCH(QByteArray, json);
        QFETCH(QList<quint64>, styles);
        QFETCH(QList<double>, headerHeights);
        QFETCH(QString, title);
        QFETCH(QString, highlighted);
        QFETCH(int, tradeItems);
        const auto sections = ECMyCustomerDetailViewModel::sectionsFrom(cdrData(json.constData()));
        QList<quint64> gotStyles;
        QList<double> gotHeights;
        for (const auto &section : sections) {
            gotStyles << section->cellStyle;
            gotHeights << section->section.sectionHeight;
            // The style is held by the section, its header record and its rows, and all of them
            // must agree.
            QCOMPARE(section->section.cellStyle, section->cellStyle);
            for (const auto &row : section->rows)
                QCOMPARE(row->cellStyle, section->cellStyle);
        }
        // A failed QCOMPARE leaves the test function, so the lookups by position below run only
        // once the number and order of sections are right.
        QCOMPARE(gotStyles, styles);
        QCOMPARE(gotHeights, headerHeights);
        QCOMPARE(sections.first()->rows.first()->rowHeight, 80.0);
        // Counted from the end because the membership section before it may be missing: index 2 of
        // five sections, index 1 of four.
        const auto &trading = sections.at(sections.size() - 3);
        QCOMPARE(trading->section.lable, QStringLiteral("成交指数"));
        QCOMPARE(trading->section.value, QStringLiteral("明细"));
        const QNString::AttributedString &attributed = trading->section.attributedLable;
        QCOMPARE(attributed.string, title);
        // Four characters and two spaces come first, so the index starts at 6 in these rows.
        // Position 0 stands for the title's own style and this position for the highlighted one.
        const qsizetype at = title.indexOf(highlighted);
        // The whole title "191919" at 13 points, the index "2589FF" at 18 points, bold.
        QCOMPARE(attributed.colorAt(0), std::optional<QColor>(QColor(0x19, 0x19, 0x19)));
        QCOMPARE(attributed.fontAt(0)->pointSize, 13.0);
        QCOMPARE(attributed.colorAt(at), std::optional<QColor>(QColor(0x25, 0x89, 0xFF)));
        QCOMPARE(attributed.fontAt(at)->pointSize, 18.0);
        QVERIFY(attributed.fontAt(at)->bold);
        // The trade statistics share a single row: three entries give one row with three items in
        // its subSet.
        QCOMPARE(trading->rows.size(), 1);
        QCOMPARE(trading->rows.first()->subSet.size(), tradeItems);
        QCOMPARE(sections.last()->rows.size(), 1);
        // Membership entries get a row each, unlike the trade statistics. The figures here fit the
        // one data row with style 1; another such row would need two entries, the second with
        // value "2".
        if (styles.contains(1)) {
            QCOMPARE(sections.at(1)->rows.size(), 2);
            QCOMPARE(sections.at(1)->rows.first()->rowHeight, 50.0);
            QCOMPARE(sections.at(1)->rows.at(1)->value, QStringLiteral("2"));
        }
    }

    // operations, lables and values are parallel: the same position in each describes one item of
    // the block.
    void accountBlock_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QList<quint64>>("operations");
        QTest::addColumn<QStringList>("lables");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("promoter: four items")
            << QByteArray(R"({"currentBalance": 12.5, "isTuike": true, "cash": 88.5, "currentPoint": 50, "couponCount": 3})")
            << QList<quint64>{0, 1, 2, 3} << QStringList{"储值余额", "待结算金额", "积分", "优惠券"}
            << QStringList{"12.50", "88.50", "50", "3"};
        // The cash is sent but must not show. The codes are not positions: 积分 keeps code 2
        // although it is now the second item.
        QTest::newRow("no promoter: the pending amount left out, codes kept")
            << QByteArray(R"({"currentBalance": 12.5, "isTuike": false, "cash": 88.5, "currentPoint": 50, "couponCount": 3})")
            << QList<quint64>{0, 2, 3} << QStringList{"储值余额", "积分", "优惠券"} << QStringList{"12.50", "50", "3"};
        // An absent promoter flag counts as false. The balance keeps two decimals even at zero,
        // while points and coupons are whole numbers.
        QTest::newRow("nothing sent: zeros") << QByteArray("{}") << QList<quint64>{0, 2, 3}
                                             << QStringList{"储值余额", "积分", "优惠券"} << QStringList{"0.00", "0", "0"};
        // A single-precision amount would show 1234567.88; a half cent rounds as C's printf does.
        QTest::newRow("amounts in double precision, printf rounding")
            << QByteArray(R"({"currentBalance": 0.125, "isTuike": true, "cash": 1234567.89, "currentPoint": "7", "couponCount": "2"})")
            << QList<quint64>{0, 1, 2, 3} << QStringList{"储值余额", "待结算金额", "积分", "优惠券"}
            << QStringList{"0.12", "1234567.89", "7", "2"};
        // The points exceed 32 bits, so they must stay in a 64-bit integer all the way to the
        // text.
        QTest::newRow("large figures") << QByteArray(R"({"currentBalance": -3, "currentPoint": 123456789012, "couponCount": 12})")
                                       << QList<quint64>{0, 2, 3} << QStringList{"储值余额", "积分", "优惠券"}
                                       << QStringList{"-3.00", "123456789012", "12"};
    }
    void accountBlock()
    {
        QFETCH(QByteArray, json);
        QFETCH(QList<quint64>, operations);
        QFETCH(QStringList, lables);
        QFETCH(QStringList, values);
        const auto sections = ECMyCustomerDetailViewModel::sectionsFrom(cdrData(json.constData()));
        // The account block is always second from the end in these rows, whether or not a
        // membership section exists.
        const auto &account = sections.at(sections.size() - 2);
        QCOMPARE(account->cellStyle, quint64(3));
        QCOMPARE(account->section.sectionHeight, 40.0);
        QCOMPARE(account->section.lable, QStringLiteral("账户管理"));
        QVERIFY(account->section.value.isEmpty());
        QCOMPARE(account->rows.size(), 1);
        QCOMPARE(account->rows.first()->rowHeight, 70.0);
        QList<quint64> gotOperations;
        QStringList gotLables;
        QStringList gotValues;
        // The items sit in the subSet of one row. Collecting them into lists lets the comparisons
        // below check count, order and content together.
        for (const auto &item : account->rows.first()->subSet) {
            QCOMPARE(item->cellStyle, quint64(3));
            QCOMPARE(item->type, QStringLiteral("1"));
            gotOperations << item->accoutManageItemOperation;
            gotLables << item->lable;
            gotValues << item->value;
        }
        QCOMPARE(gotOperations, operations);
        QCOMPARE(gotLables, lables);
        // 0.125 is exact in binary, a true tie between 0.12 and 0.13, and the expected text takes
        // the even digit.
        QCOMPARE(gotValues, values);
    }

    // Each entry gets a bullet and a space, and line breaks stand only between entries: three
    // entries have two breaks, and an empty list gives empty text.
    void revisitTaskContent_data()
    {
        QTest::addColumn<QStringList>("visitList");
        QTest::addColumn<QString>("taskContent");
        QTest::newRow("none") << QStringList() << QString();
        QTest::newRow("one") << QStringList{"生日关怀"} << QStringLiteral("· 生日关怀");
        QTest::newRow("three") << QStringList{"a", "b", "c"} << QStringLiteral("· a\n· b\n· c");
    }
    void revisitTaskContent()
    {
        QFETCH(QStringList, visitList);
        QFETCH(QString, taskContent);
        QJsonObject json{{"visitTime", "2026-12-01 10:30"}, {"guiderName", "导购小王"}, {"visitTypeDesc", "电话回访"},
                         {"visitList", QJsonArray::fromStringList(visitList)}};
        const auto record = QNModelMapper::map<ECMyCustomerDetailRevisitRecordModel>(json);
        // The list must survive the mapping unchanged, without bullets; only the text derived from
        // it carries them.
        QCOMPARE(record.getVisitList(), visitList);
        QCOMPARE(record.taskContent(), taskContent);
        QCOMPARE(record.visitTime, QStringLiteral("2026-12-01 10:30"));
    }

    // The inner subSet is an empty string where a list would be expected, and it must not cost the
    // row its other values.
    void promoterGroupsMapWithTheirRows()
    {
        const auto data = QNModelMapper::map<ECMyCustomerDetailDistributionDataModel>(cdrObject(R"({"tuikeInfo": [
            {"lable": "推客信息", "value": "", "type": 1, "subSet": [{"lable": "推客等级", "value": "初级", "type": "0", "subSet": ""}]},
            {"lable": "推广数据", "subSet": []}, "not a group"]})"));
        // Three elements were sent; the bare string is dropped and both objects stay, even the one
        // without value or type.
        QCOMPARE(data.tuikeInfo.size(), 2);
        QCOMPARE(data.tuikeInfo.first().type, QStringLiteral("1"));
        QCOMPARE(data.tuikeInfo.first().subSet.first().value, QStringLiteral("初级"));
        QVERIFY(data.tuikeInfo.at(1).subSet.isEmpty());
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in a .cpp file.
QN_TEST_MAIN(tst_ECMyCustomerDetailRecords)
#include "tst_ECMyCustomerDetailRecords.moc"
