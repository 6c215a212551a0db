// The sale-attributes data against the sandbox gateway: the category's attributes with the ones
// chosen before put first and their values chosen again (key and text both matching), the
// merchant's own attributes and values added and deleted on the server and in the lists, a
// refused or malformed answer that changes nothing, and the choice collected for the SKUs.

#include "QNTestMain.h"
#include "ECGSSpecificationsViewModel.h"
#include "ECTestStore.h"
#include "QNTestSession.h"
#include "SandboxGateway.h"
#include "SandboxGoodsAttributes.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Result of one asynchronous call. Until a callback sets done, ok stays false, so a call that
// never answers reads as a failure with an empty message. Only the failure callback fills message.
struct SpecOutcome
{
    bool done = false;
    bool ok = false;
    QString message;
};

// Reads the names in the order the view model holds them, so comparing the result checks both the
// content and the order of the attributes.
QStringList specNames(const ECGSSpecificationsViewModel &vm)
{
    QStringList names;
    for (const ECGSSpecificationsModelPtr &attribute : vm.attributes())
        names << attribute->name;
    return names;
}

// Lists each chosen value as "attribute:value", for example "颜色:红色". The order follows the lists,
// not the order of choosing, and an attribute without a chosen value adds nothing.
QStringList specChosen(const ECGSSpecificationsViewModel &vm)
{
    QStringList chosen;
    for (const ECGSSpecificationsModelPtr &attribute : vm.attributes()) {
        for (const ECGSSpecificationsValueModel &value : attribute->attrValueList) {
            if (value.isSelect)
                chosen << attribute->name + u':' + value.value;
        }
    }
    return chosen;
}

// Builds an earlier choice as the view model takes it in curSpecifications: the pairs are key and
// text, each marked chosen. The attribute's name is not set, so restoring has to work from the id
// and the values.
ECGSSpecificationsModel specBefore(qint64 id, const QList<QPair<QString, QString>> &values)
{
    ECGSSpecificationsModel attribute;
    attribute.attributeId = id;
    for (const auto &[key, text] : values) {
        ECGSSpecificationsValueModel value;
        value.key = key;
        value.value = text;
        value.isSelect = true;
        attribute.attrValueList.append(value);
    }
    return attribute;
}

} // namespace

// One gateway serves the whole class, while each test makes its own view model. Qt Test calls a
// slot named with the suffix _data first and then runs the matching test once for each row.
class tst_ECGSSpecificationsViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed before it: the directory the gateway was started on
    // still exists while the gateway shuts down.
    std::unique_ptr<SandboxGateway> m_gateway;

    // Turns a callback call into a plain result. The callable receives a success and a failure
    // callback, passes them to a view model method, and run then waits until one of them has
    // fired.
    template<class Call>
    SpecOutcome run(Call call)
    {
        SpecOutcome outcome;
        call([&outcome] {
            outcome.ok = true;
            outcome.done = true;
        },
             [&outcome](const QString &message) {
                 outcome.message = message;
                 outcome.done = true;
             });
        // The QTRY macro leaves its function with a bare return when it fails, which would not
        // compile in a function returning a value, hence the void lambda. While waiting it keeps
        // processing events, which lets the answer arrive. After a timeout the test is marked
        // failed, but run still returns the outcome with ok false.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.done, QNTestRunner::kPatienceMs); }();
        return outcome;
    }

    // Reads a category's attributes and waits for the answer. Whatever the read has to take into
    // account, selectedSaleAttrIdList or curSpecifications, must be set on the view model before
    // this call.
    SpecOutcome load(ECGSSpecificationsViewModel &vm, const QString &category)
    {
        vm.categoryId = category;
        return run([&vm](auto ok, auto fail) { vm.queryCategoryAttrInfoSuccessBlock(ok, fail); });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_gateway = QNTestSession::start(m_dir);
        // Checked before the pointer is used below. When initTestCase fails, Qt Test skips the
        // test functions, so init() does not run into a null gateway.
        QVERIFY(m_gateway);
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
    }

    // Runs before every test and every data row. Without it a fixture from malformedAnswers would
    // answer later tests, lastParam could return an earlier test's request, and attributes added
    // on the sandbox service would still be there.
    void init()
    {
        m_gateway->clearFixtures();
        m_gateway->clearReceived();
        m_gateway->service<SandboxGoodsAttributes>().reset();
        ECTestStore::actAsStore();
    }

    // The ids are 11 for 颜色, 12 for 尺码 and 13 for 款式. The stored list mixes numbers and text
    // because both forms have to match.
    void loadOrder_data()
    {
        QTest::addColumn<QVariantList>("before");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("server order") << QVariantList{} << QStringList{"颜色", "尺码", "款式"};
        QTest::newRow("chosen before first, in stored order")
            << QVariantList{QStringLiteral("13"), 11} << QStringList{"款式", "颜色", "尺码"};
        // 12 moves 尺码 to the front, 4711 and "x" match no attribute and are skipped, and the
        // remaining 11 and 13 follow in server order.
        QTest::newRow("an id the server no longer sends changes nothing")
            << QVariantList{12, 4711, QStringLiteral("x")} << QStringList{"尺码", "颜色", "款式"};
    }
    void loadOrder()
    {
        QFETCH(QVariantList, before);
        QFETCH(QStringList, names);
        ECGSSpecificationsViewModel vm;
        vm.selectedSaleAttrIdList = before;
        const SpecOutcome outcome = load(vm, QStringLiteral("1001"));
        QVERIFY(outcome.ok);
        QCOMPARE(specNames(vm), names);
        // The input row for a first attribute belongs to an empty list only, and here three
        // attributes arrived.
        QVERIFY(!vm.showInputAdd);
        QCOMPARE(m_gateway->lastParam(QString::fromLatin1(SandboxGoodsAttributes::QueryApi)).value("categoryId").toString(),
                 QStringLiteral("1001"));
        // Numbers as text arrive as numbers: 尺码's id and flags.
        for (const ECGSSpecificationsModelPtr &attribute : vm.attributes()) {
            if (attribute->name == QStringLiteral("尺码")) {
                QCOMPARE(attribute->attributeId, qint64(12));
                QCOMPARE(attribute->isRequired, qint64(1));
                QCOMPARE(attribute->attrValueList.size(), 3);
            }
            if (attribute->name == QStringLiteral("款式"))
                QCOMPARE(attribute->attributeId, qint64(13)); // under the key "attrId"
        }
    }

    // Each row gives an earlier choice and the values expected to be chosen after the read. A
    // value comes back only if attribute id, key and text all agree.
    void choiceRestored_data()
    {
        QTest::addColumn<QList<ECGSSpecificationsModel>>("before");
        QTest::addColumn<QStringList>("chosen");
        QTest::newRow("nothing before") << QList<ECGSSpecificationsModel>{} << QStringList{};
        QTest::newRow("key and text match")
            << QList<ECGSSpecificationsModel>{specBefore(11, {{"c1", "红色"}, {"c3", "黄色"}}), specBefore(12, {{"s2", "M"}})}
            << QStringList{"颜色:红色", "颜色:黄色", "尺码:M"};
        // On the server c1 is 红色, so a stored c1 with the text 深红 no longer means the same value
        // and is dropped.
        QTest::newRow("same key, other text: not chosen")
            << QList<ECGSSpecificationsModel>{specBefore(11, {{"c1", "深红"}})} << QStringList{};
        // c1 with 红色 exists under attribute 11. Stored under 12 it must not match, so keys are
        // compared within their attribute and not across the category.
        QTest::newRow("value under another attribute: not chosen")
            << QList<ECGSSpecificationsModel>{specBefore(12, {{"c1", "红色"}})} << QStringList{};
    }
    void choiceRestored()
    {
        QFETCH(QList<ECGSSpecificationsModel>, before);
        QFETCH(QStringList, chosen);
        ECGSSpecificationsViewModel vm;
        // Set before the read, because the values are marked while the answer is taken in.
        vm.curSpecifications = before;
        QVERIFY(load(vm, QStringLiteral("1001")).ok);
        QCOMPARE(specChosen(vm), chosen);
    }

    // Takes an empty category through a full round: read, add the first attribute, delete it, read
    // again with a fresh view model to see that the server agrees.
    void categoryWithoutAttributes()
    {
        ECGSSpecificationsViewModel vm;
        QVERIFY(load(vm, QStringLiteral("1002")).ok);
        QVERIFY(vm.dataList().isEmpty());
        QVERIFY(vm.showInputAdd);

        // Adding the first attribute: appended, the typed name kept, the input row gone.
        const SpecOutcome added = run([&vm](auto ok, auto fail) { vm.queryAddSpecifications(QStringLiteral("材质"), ok, fail); });
        QVERIFY(added.ok);
        QCOMPARE(specNames(vm), QStringList{"材质"});
        QVERIFY(!vm.showInputAdd);
        // The attribute being worked on is cleared after a success. After a refusal it stays set,
        // as refusedOperationsChangeNothing checks.
        QVERIFY(!vm.opSpecificationsModel);
        const ECGSSpecificationsModelPtr attribute = vm.attributeAt(0);
        QCOMPARE(attribute->isCustomDefined, qint64(1));
        // The request carries a name and a type but no id, and the deletion below needs a usable
        // one.
        QVERIFY(attribute->attributeId > 0);
        const QJsonObject sent = m_gateway->lastParam(QString::fromLatin1(SandboxGoodsAttributes::AddAttributeApi));
        QCOMPARE(sent.value("attrName").toString(), QStringLiteral("材质"));
        QCOMPARE(sent.value("attrType").toString(), QStringLiteral("2"));

        // Deleting the last one: the input row again.
        QVERIFY(run([&vm, attribute](auto ok, auto fail) { vm.queryDeleteAttribute(attribute, ok, fail); }).ok);
        QVERIFY(vm.dataList().isEmpty());
        QVERIFY(vm.showInputAdd);
        // The local pointer keeps the record alive after the list has dropped it, so its id can
        // still be compared. toInteger() gives 0 for text, so this also checks that the id is sent
        // as a JSON number.
        QCOMPARE(m_gateway->lastParam(QString::fromLatin1(SandboxGoodsAttributes::DeleteAttributeApi)).value("attrId").toInteger(),
                 attribute->attributeId);
        // The next read agrees.
        ECGSSpecificationsViewModel again;
        QVERIFY(load(again, QStringLiteral("1002")).ok);
        QVERIFY(again.dataList().isEmpty());
    }

    // Follows 颜色 from 8 values to 9 and back to 8, checking list, request and row state at each
    // step. 尺码 then covers the short list that folds.
    void valuesAddedChosenAndDeleted()
    {
        ECGSSpecificationsViewModel vm;
        QVERIFY(load(vm, QStringLiteral("1001")).ok);
        const ECGSSpecificationsModelPtr colour = vm.attributeAt(0);
        QCOMPARE(colour->attrValueList.size(), 8);
        colour->showMore = true; // expanded
        // Any height other than zero will do: it makes the reset to 0 after the addition visible.
        colour->cellHeight = 251;

        QVERIFY(run([&vm, colour](auto ok, auto fail) { vm.queryAddSpecificationsValue(QStringLiteral("金色"), colour, ok, fail); }).ok);
        QCOMPARE(colour->attrValueList.size(), 9);
        // A copy, not a reference: the value is removed from the list further down, yet its key is
        // still needed to check the deletion request.
        const ECGSSpecificationsValueModel added = colour->attrValueList.last();
        QCOMPARE(added.value, QStringLiteral("金色"));
        QVERIFY(added.isSelect);
        QCOMPARE(added.isCustomDefined, qint64(1));
        QCOMPARE(colour->cellHeight, 0.0);
        QVERIFY(colour->showMore);
        const QJsonObject sent = m_gateway->lastParam(QString::fromLatin1(SandboxGoodsAttributes::AddValueApi));
        QCOMPARE(sent.value("attrId").toInteger(), 11);
        // Only the text is sent, wrapped in a list of one object. The outer parentheses keep the
        // commas inside the braces from being read as separators of macro arguments.
        QCOMPARE(sent.value("attrValueList").toArray(), (QJsonArray{QJsonObject{{"value", "金色"}}}));

        QVERIFY(run([&vm, colour, added](auto ok, auto fail) { vm.queryDeleteAttrValue(added, colour, ok, fail); }).ok);
        QCOMPARE(colour->attrValueList.size(), 8);
        QVERIFY(!vm.opSpecificationsValueModel);
        QCOMPARE(m_gateway->lastParam(QString::fromLatin1(SandboxGoodsAttributes::DeleteValueApi)).value("key").toString(), added.key);
        QVERIFY(colour->showMore); // eight left: still more than five

        // 尺码 has three: below six values the row folds.
        const ECGSSpecificationsModelPtr size = vm.attributeAt(1);
        // Expanded by hand first, so that the folding can be seen: the addition takes the list
        // from 3 values to 4, still below six.
        size->showMore = true;
        QVERIFY(run([&vm, size](auto ok, auto fail) { vm.queryAddSpecificationsValue(QStringLiteral("XL"), size, ok, fail); }).ok);
        QVERIFY(!size->showMore);
    }

    // Runs three refused operations on the same view model and compares the lists once at the end,
    // so a change left behind by any of them would show.
    void refusedOperationsChangeNothing()
    {
        ECGSSpecificationsViewModel vm;
        QVERIFY(load(vm, QStringLiteral("1001")).ok);
        const ECGSSpecificationsModelPtr colour = vm.attributeAt(0);
        // Chooses the third value, 黄色, locally. It must survive the refusals, which the last
        // comparison checks.
        colour->attrValueList[2].isSelect = true;

        // The category's own attribute and value cannot be deleted; a name already there is refused.
        SpecOutcome outcome = run([&vm, colour](auto ok, auto fail) { vm.queryDeleteAttribute(colour, ok, fail); });
        QVERIFY(!outcome.ok);
        QCOMPARE(outcome.message, QStringLiteral("类目自带的规格不能删除"));
        QCOMPARE(vm.opSpecificationsModel, colour); // stays set after a failure
        outcome = run([&vm, colour](auto ok, auto fail) {
            vm.queryDeleteAttrValue(colour->attrValueList.at(0), colour, ok, fail);
        });
        // The message alone is proof of the failure, since the success callback never sets one.
        QCOMPARE(outcome.message, QStringLiteral("类目自带的规格值不能删除"));
        outcome = run([&vm](auto ok, auto fail) { vm.queryAddSpecifications(QStringLiteral("颜色"), ok, fail); });
        QCOMPARE(outcome.message, QStringLiteral("规格名称已存在"));
        QCOMPARE(specNames(vm), (QStringList{"颜色", "尺码", "款式"}));
        QCOMPARE(colour->attrValueList.size(), 8);
        QCOMPARE(specChosen(vm), QStringList{"颜色:黄色"});
    }

    // Each row replaces the data part of one api's answer. The last two columns are the counts
    // expected afterwards; the query rows return before colourValues is used, so their 0 there has
    // no effect.
    void malformedAnswers_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QJsonValue>("data");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("attributes");
        QTest::addColumn<int>("colourValues");
        const QString query = QString::fromLatin1(SandboxGoodsAttributes::QueryApi);
        const QString addValue = QString::fromLatin1(SandboxGoodsAttributes::AddValueApi);
        const QString addAttribute = QString::fromLatin1(SandboxGoodsAttributes::AddAttributeApi);
        // A missing list counts as a category without attributes: the read succeeds and the input
        // row is offered.
        QTest::newRow("list without saleAttrList") << query << QJsonValue(QJsonObject{}) << true << 0 << 0;
        // Attributes of another kind are no list of none: told, nothing to add to.
        QTest::newRow("saleAttrList of the wrong kind")
            << query << QJsonValue(QJsonObject{{"saleAttrList", "颜色"}}) << false << 0 << 0;
        // An object where a list of values belongs adds nothing, yet the call still reports
        // success, so 颜色 keeps its 8 values.
        QTest::newRow("values not a list") << addValue << QJsonValue(QJsonObject{{"key", "k"}}) << true << 3 << 8;
        // The number 7 is skipped and the object after it is taken, so 8 values become 9.
        QTest::newRow("values with a stray element")
            << addValue << QJsonValue(QJsonArray{7, QJsonObject{{"key", "k9"}, {"value", "金色"}}}) << true << 3 << 9;
        QTest::newRow("attribute answer not an object") << addAttribute << QJsonValue(QJsonArray{}) << false << 3 << 8;
        // The envelope reports no error here, but the flag inside the data does, and that is
        // enough for the call to fail with the 3 attributes kept.
        QTest::newRow("success flag false") << addAttribute << QJsonValue(QJsonObject{{"success", false}}) << false << 3 << 8;
    }
    void malformedAnswers()
    {
        QFETCH(QString, api);
        QFETCH(QJsonValue, data);
        QFETCH(bool, ok);
        QFETCH(int, attributes);
        QFETCH(int, colourValues);
        ECGSSpecificationsViewModel vm;
        // The envelope is always that of a successful answer, so the outcome depends on the data
        // alone.
        const QJsonObject answer{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
        if (api == QLatin1String(SandboxGoodsAttributes::QueryApi)) {
            m_gateway->setFixture(api, answer);
            const SpecOutcome loaded = load(vm, QStringLiteral("1001"));
            QCOMPARE(loaded.ok, ok);
            QCOMPARE(vm.dataList().size(), attributes);
            if (!ok) {
                QCOMPARE(loaded.message, QStringLiteral("规格数据有误，请稍后重试"));
                // After a failed read the empty list does not mean that the category has no
                // attributes, so no input row may be offered.
                QVERIFY(!vm.showInputAdd);
                return;
            }
            QVERIFY(vm.showInputAdd);
            return;
        }
        // The fixture below replaces only the api under test, so this read gets the sandbox's
        // regular 3 attributes, with 8 values in 颜色, as the state to compare against.
        QVERIFY(load(vm, QStringLiteral("1001")).ok);
        m_gateway->setFixture(api, answer);
        const ECGSSpecificationsModelPtr colour = vm.attributeAt(0);
        const SpecOutcome outcome = run([&](auto done, auto fail) {
            if (api == QLatin1String(SandboxGoodsAttributes::AddValueApi))
                vm.queryAddSpecificationsValue(QStringLiteral("金色"), colour, done, fail);
            else
                vm.queryAddSpecifications(QStringLiteral("材质"), done, fail);
        });
        QCOMPARE(outcome.ok, ok);
        // The wording is left open for these rows; the user just has to be told something.
        if (!ok)
            QVERIFY(!outcome.message.isEmpty());
        QCOMPARE(vm.dataList().size(), attributes);
        QCOMPARE(colour->attrValueList.size(), colourValues);
    }

    // The number of SKUs is the product of the chosen values per attribute, with an attribute that
    // has none counting as one. Each row asks whether tapping one more value keeps that product at
    // 1,000 or less.
    void choiceCap_data()
    {
        QTest::addColumn<QList<int>>("values");  // values of each attribute
        QTest::addColumn<QList<int>>("chosen");  // of which the first n are chosen
        QTest::addColumn<int>("attribute");      // the attribute of the value tapped
        QTest::addColumn<int>("index");          // the value tapped
        QTest::addColumn<bool>("allowed");
        // 10 × 10 × 9 are chosen. Index 9 is the first free value, and tapping it gives 10 × 10 ×
        // 10 = 1,000, which is still allowed. Index 10 in the next row leads to the same product.
        QTest::newRow("within the cap") << QList<int>{10, 10, 11} << QList<int>{10, 10, 9} << 2 << 9 << true;
        QTest::newRow("exactly 1,000") << QList<int>{10, 10, 11} << QList<int>{10, 10, 9} << 2 << 10 << true;
        // The third attribute would go from 10 to 11 chosen values: 10 × 10 × 11 = 1,100.
        QTest::newRow("1,100 refused") << QList<int>{10, 10, 11} << QList<int>{10, 10, 10} << 2 << 10 << false;
        // Index 0 is already chosen, so the tap takes it away and the product drops to 900.
        QTest::newRow("unchoosing is always allowed") << QList<int>{10, 10, 11} << QList<int>{10, 10, 10} << 2 << 0 << true;
        // The fourth attribute goes from none to one, so the product stays at 1,000 × 1. Its
        // second value, in the next row, would make it 1,000 × 2 = 2,000.
        QTest::newRow("first value of an unchosen attribute multiplies by one")
            << QList<int>{10, 10, 10, 2} << QList<int>{10, 10, 10, 0} << 3 << 0 << true;
        QTest::newRow("second value of it doubles")
            << QList<int>{10, 10, 10, 2} << QList<int>{10, 10, 10, 1} << 3 << 1 << false;
        QTest::newRow("nothing chosen yet") << QList<int>{3} << QList<int>{0} << 0 << 0 << true;
    }
    // Works without the server: the rows are built here and handed straight to the view model,
    // which gives control over the exact counts.
    void choiceCap()
    {
        QFETCH(QList<int>, values);
        QFETCH(QList<int>, chosen);
        QFETCH(int, attribute);
        QFETCH(int, index);
        QFETCH(bool, allowed);
        ECGSSpecificationsViewModel vm;
        QList<QNBaseModelPtr> rows;
        for (qsizetype a = 0; a < values.size(); ++a) {
            auto row = std::make_shared<ECGSSpecificationsModel>();
            row->attributeId = a + 1;
            for (int v = 0; v < values.at(a); ++v) {
                ECGSSpecificationsValueModel value;
                value.key = QStringLiteral("k%1").arg(v);
                // Marks the first n values as chosen, so an index below n is a tap that unchooses
                // and an index from n upwards is one that chooses.
                value.isSelect = v < chosen.at(a);
                row->attrValueList.append(value);
            }
            rows.append(row);
        }
        vm.setDataList(rows);
        // Remembered because canSelectValue only answers the question; setting isSelect is left to
        // the caller.
        const bool before = vm.attributeAt(attribute)->attrValueList.at(index).isSelect;
        QCOMPARE(vm.canSelectValue(vm.attributeAt(attribute), index), allowed);
        // Asking changes nothing.
        QCOMPARE(vm.attributeAt(attribute)->attrValueList.at(index).isSelect, before);
        QCOMPARE(ECGSSpecificationsViewModel::tooManySkusMessage(), QStringLiteral("规格组合最多1000个，请减少规格值"));
    }

    // Checks what saveSpecifications hands over: only attributes with a chosen value, each reduced
    // to its chosen values, as copies separate from the page's records.
    void choiceCollected()
    {
        ECGSSpecificationsViewModel vm;
        // Puts 尺码 at index 0 and 颜色 at index 1, so the result has to follow the displayed order
        // and not the order of ids.
        vm.selectedSaleAttrIdList = {12};
        QVERIFY(load(vm, QStringLiteral("1001")).ok);
        QVERIFY(vm.saveSpecifications().isEmpty()); // nothing chosen yet
        const ECGSSpecificationsModelPtr size = vm.attributeAt(0);
        const ECGSSpecificationsModelPtr colour = vm.attributeAt(1);
        // Chosen c, then a: handed back in list order.
        colour->attrValueList[2].isSelect = true;
        colour->attrValueList[0].isSelect = true;
        colour->showMore = true;
        colour->cellHeight = 198;
        size->attrValueList[1].isSelect = true;
        const QList<ECGSSpecificationsModel> chosen = vm.saveSpecifications();
        // 款式 was read as well but has nothing chosen, so it is left out.
        QCOMPARE(chosen.size(), 2);
        QCOMPARE(chosen.at(0).name, QStringLiteral("尺码"));
        QCOMPARE(chosen.at(0).attrValueList.size(), 1);
        QCOMPARE(chosen.at(0).attrValueList.at(0).value, QStringLiteral("M"));
        const ECGSSpecificationsModel &copy = chosen.at(1);
        QCOMPARE(copy.attributeId, qint64(11));
        QCOMPARE(copy.name, QStringLiteral("颜色"));
        // The row's display state travels with the copy, the height of 198 set above included.
        QVERIFY(copy.showMore);
        QCOMPARE(copy.cellHeight, 198.0);
        QCOMPARE(copy.attrValueList.size(), 2);
        QCOMPARE(copy.attrValueList.at(0).value, QStringLiteral("红色"));
        QCOMPARE(copy.attrValueList.at(1).value, QStringLiteral("黄色"));
        // The page's own record keeps all its values.
        QCOMPARE(colour->attrValueList.size(), 8);
        // What the goods service sends: every field under its own name.
        const QJsonObject json = copy.toJson();
        // The key doubles as the failure message, so a failing run names the field that is absent.
        for (const char *key : {"attributeId", "name", "isRequired", "isCustomDefined", "isMulti", "attrValueList", "showMore",
                                "cellHeight"})
            QVERIFY2(json.contains(QLatin1String(key)), key);
        const QJsonObject value = json.value("attrValueList").toArray().at(0).toObject();
        // Compared as a QJsonValue so that the type counts too: a 1 or the text "true" would not
        // be equal.
        QCOMPARE(value.value("isSelect"), QJsonValue(true));
        QCOMPARE(value.value("key").toString(), QStringLiteral("c1"));
    }
};

// The Q_OBJECT class is declared in a .cpp file, so its moc file has to be included after it;
// without that include the meta-object code would be missing at link time.
QN_TEST_MAIN(tst_ECGSSpecificationsViewModel)
#include "tst_ECGSSpecificationsViewModel.moc"
