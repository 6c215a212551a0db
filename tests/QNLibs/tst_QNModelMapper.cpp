/*
 * Feeds small JSON fixtures to the model mapper, the shape checks and the hand readers, and
 * compares what comes out with literal expectations. The gadget and QObject models at the top
 * declare through properties and class infos how their fields are read; parse() turns a fixture
 * into an object, the call under test reads it, and field() or compact() puts the result into a
 * comparable form. Many tests are a pair: a _data slot fills a table, and the slot of the same
 * name runs once per row. Several model fields start at values other than zero, so a field left
 * alone differs from one mapped to zero. initTestCase() has to run first, because the untyped
 * gifts list finds its element class by registered name.
 */
#include "QNTestMain.h"
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QMetaProperty>
#include <QTest>

#include <algorithm>
#include <string_view>

#include "QNBaseModel.h"
#include "QNJsonRead.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

namespace {
// A row inside lists. The class info lists the keys for skuId in order of preference, and the
// first of them, sku_id, is also the key toJson() writes.
struct TstItemModel : QNBaseModel
{
    // Q_GADGET ends in a private section, so the struct needs the public: below the properties;
    // without it neither the tests nor the defaulted comparison's callers could reach the members.
    Q_GADGET
    Q_CLASSINFO("qn.key.skuId", "sku_id|skuId")
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qint64 skuId MEMBER skuId)
    Q_PROPERTY(int count MEMBER count)

public:
    QString name;
    qint64 skuId = 0;
    // Starts at 1, so a row that gives no count, like the second item in nestedAndListElements(),
    // can be told from a row mapped to 0.
    int count = 1;

    // A defaulted comparison also compares the base class, so two items that differ only in their
    // inherited cellHeight are not equal.
    bool operator==(const TstItemModel &) const = default;
};

// A gadget that does not derive from QNBaseModel. It is mapped both as a nested field and on its
// own, which shows that the mapper does not depend on the base.
struct TstAddress
{
    Q_GADGET
    Q_PROPERTY(QString city MEMBER city)
    Q_PROPERTY(QString zip MEMBER zip)

public:
    // A non-empty default: {"zip": 310000} must fill zip and leave this text as it is.
    QString city = QStringLiteral("unknown");
    QString zip;

    bool operator==(const TstAddress &) const = default;
};

// Holds one or more fields for each kind of value the mapper converts. Three class infos steer it:
// orderNo has three alternative keys, buyerName is read through a path into a nested object, and
// gifts, whose C++ type says nothing about its elements, names their class.
struct TstOrderModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.orderNo", "order_no|orderNo|no")
    Q_CLASSINFO("qn.key.buyerName", "buyer.name")
    Q_CLASSINFO("qn.element.gifts", "TstItemModel")
    Q_PROPERTY(QString orderNo MEMBER orderNo)
    Q_PROPERTY(QString buyerName MEMBER buyerName)
    Q_PROPERTY(qint64 orderId MEMBER orderId)
    Q_PROPERTY(quint64 bigUnsigned MEMBER bigUnsigned)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(bool paid MEMBER paid)
    Q_PROPERTY(bool visible MEMBER visible)
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(QString remark MEMBER remark)
    Q_PROPERTY(QByteArray code MEMBER code)
    Q_PROPERTY(Kind kind MEMBER kind)
    Q_PROPERTY(TstAddress address MEMBER address)
    Q_PROPERTY(QList<TstItemModel> items MEMBER items)
    Q_PROPERTY(QVariantList gifts MEMBER gifts)
    Q_PROPERTY(QStringList tags MEMBER tags)
    Q_PROPERTY(QList<qint64> ids MEMBER ids)
    Q_PROPERTY(QVariantMap extra MEMBER extra)
    Q_PROPERTY(QJsonObject raw MEMBER raw)
    Q_PROPERTY(QJsonValue any MEMBER any)
    Q_PROPERTY(QVariant anything MEMBER anything)

public:
    // The values are 0, 1 and 2 in this order, so JSON 2 gives Refunded. Reordering them breaks
    // the number rows of conversions_data(). Q_ENUM makes the names known to the meta-object,
    // which reading "Paid" as a value relies on.
    enum class Kind { Unpaid, Paid, Refunded };
    Q_ENUM(Kind)

    QString orderNo;
    QString buyerName;
    qint64 orderId = 0;
    quint64 bigUnsigned = 0;
    // No fixture sends -1.5, so finding it after mapping proves that the value was refused rather
    // than read as some number.
    double amount = -1.5;
    bool paid = false;
    // True on purpose of the false rows: a conversion to false only shows against a true default.
    // paid starts at false and serves the true rows in the same way.
    bool visible = true;
    int status = -7;
    // Tells three outcomes apart: a refused or absent value leaves "none", an empty text gives "",
    // and other values give their text.
    QString remark = QStringLiteral("none");
    QByteArray code;
    Kind kind = Kind::Unpaid;
    TstAddress address;
    QList<TstItemModel> items;
    // Elements are held as QVariant, and each variant must contain a TstItemModel rather than a
    // map.
    QVariantList gifts;
    QStringList tags;
    QList<qint64> ids;
    QVariantMap extra;
    QJsonObject raw;
    // A default QJsonValue is null, while the QVariant below starts out invalid. Both take a value
    // of whatever kind the answer holds.
    QJsonValue any;
    QVariant anything;
};

// A record whose every field reads one plain key of its own, lists and records among them (a
// goods row's shape): judged member by member.
struct TstPlainOrderModel : QNBaseModel
{
    // There are no qn.key entries here, so at this level each property is looked up under its own
    // name, without alternatives or paths. The nested TstItemModel still brings its own renaming
    // of skuId.
    Q_GADGET
    Q_CLASSINFO("qn.element.gifts", "TstItemModel")
    Q_PROPERTY(QString orderNo MEMBER orderNo)
    Q_PROPERTY(qint64 orderId MEMBER orderId)
    Q_PROPERTY(bool paid MEMBER paid)
    Q_PROPERTY(TstAddress address MEMBER address)
    Q_PROPERTY(QList<TstItemModel> items MEMBER items)
    Q_PROPERTY(QVariantList gifts MEMBER gifts)
    Q_PROPERTY(QStringList tags MEMBER tags)
    Q_PROPERTY(QList<qint64> ids MEMBER ids)
    Q_PROPERTY(QVariantMap extra MEMBER extra)
    Q_PROPERTY(QJsonValue any MEMBER any)

public:
    QString orderNo;
    qint64 orderId = 0;
    bool paid = false;
    TstAddress address;
    QList<TstItemModel> items;
    QVariantList gifts;
    QStringList tags;
    QList<qint64> ids;
    QVariantMap extra;
    QJsonValue any;
};

// Keeps absent fields absent: a nested record that does too, a whole number named as able to
// be absent, and the base's cellHeight.
struct TstHeldPart : QNBaseModel
{
    // qn.held names the property in which the mapping notes the fields that an object really
    // contained. With it, an absent label and an empty one can be written differently although
    // both leave label empty.
    Q_GADGET
    Q_CLASSINFO("qn.held", "heldFields")
    Q_PROPERTY(quint64 heldFields MEMBER heldFields)
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString label MEMBER label)

public:
    qint64 id = 0;
    QString label;
    // Bookkeeping, not data: it starts at 0 for nothing held, travels along when the struct is
    // copied, and must not turn up in the written JSON.
    quint64 heldFields = 0;

    // heldFields takes part in the comparison, so two records with equal values are still unequal
    // when their notes of what was held differ.
    bool operator==(const TstHeldPart &) const = default;
};

// Shows which fields get written when the source did not have them. Mapped from {}, count, valid
// and cellHeight are written all the same, while title, amount, parts, main and raw are left out.
// The flag field joins the second group only because qn.mayBeAbsent names it.
struct TstHeldModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.held", "heldFields")
    Q_CLASSINFO("qn.mayBeAbsent", "flag")
    Q_CLASSINFO("qn.key.title", "title|name")
    Q_PROPERTY(quint64 heldFields MEMBER heldFields)
    Q_PROPERTY(qint64 count MEMBER count)
    Q_PROPERTY(bool valid MEMBER valid)
    Q_PROPERTY(qint64 flag MEMBER flag)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(QList<TstHeldPart> parts MEMBER parts)
    Q_PROPERTY(TstHeldPart main MEMBER main)
    Q_PROPERTY(QJsonValue raw MEMBER raw)

public:
    qint64 count = 0;
    bool valid = false;
    // Same type as count but treated differently: {} writes "count":0 and no flag, whereas
    // {"flag":0} writes "flag":0.
    qint64 flag = 0;
    // Read from title or, failing that, name, and written as title. A record that came with name
    // therefore goes out under the other key.
    QString title;
    double amount = 0;
    QList<TstHeldPart> parts;
    // Held by value, so the member itself cannot express absence. "main":{} is written as
    // {"cellHeight":-1,"id":0}, and a record without main writes no such key.
    TstHeldPart main;
    QJsonValue raw;
    quint64 heldFields = 0;

    bool operator==(const TstHeldModel &) const = default;
};

// A QObject cannot be copied or returned by value, so it is filled in place through mapInto(). It
// also brings the inherited objectName property, which the mapper has to leave alone.
class TstObjectModel : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("qn.key.title", "title_text")
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(qint64 id MEMBER id)

public:
    QString title;
    qint64 id = 0;
};


// Returns the fixture's top-level object. A text whose top level is an array would come back as an
// empty object, which is why the list tests read their arrays through QJsonDocument directly.
QJsonObject parse(const QByteArray &text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    // A malformed fixture ends the whole run. Were it let through, it would act as an empty
    // object, and rows that expect defaults would pass without testing anything.
    if (error.error != QJsonParseError::NoError)
        qFatal("bad fixture: %s in %s", qPrintable(error.errorString()), text.constData());
    return doc.object();
}

// Reads a field by its property name, so that a table row can choose the field as text.
QVariant field(const TstOrderModel &model, const char *name)
{
    const QMetaObject &mo = TstOrderModel::staticMetaObject;
    // An unknown name gives index -1 and then an invalid QVariant, so a misspelt property fails
    // the type comparison in conversions() instead of passing unnoticed.
    return mo.property(mo.indexOfProperty(name)).readOnGadget(&model);
}

// QJsonObject keeps its keys sorted, so equal objects give equal bytes whatever order they were
// filled in. Literals compared with this text must have their keys in sorted order and contain no
// spaces.
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A hand reader's record: names of one length side by side, prefixes of each other, and a
// name as long as any.
constexpr QNJsonRead::RecordKeys<9> kTstRecordKeys{
    {"id", "text", "type", "bizType", "textColor", "borderColor", "ab", "abc", "largeBackgroundImgUrl"}};

} // namespace

// Qt Test runs the private slots in the order of their declaration and pairs each with its _data
// slot by name. Renaming one of a pair without the other leaves the test without its rows.
class tst_QNModelMapper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this slot by its reserved name once, before the first test function.
    void initTestCase();
    void ignoredValuesStayOutOfTheLog();
    void conversions_data();
    void conversions();
    void keyRenames_data();
    void keyRenames();
    void objectsInTurn_data();
    void objectsInTurn();
    void nestedAndListElements();
    void inheritedCellHeight();
    void wrongTypesLeaveDefaults();
    void answerShape_data();
    void answerShape();
    void plainKeyedAnswerShape_data();
    void plainKeyedAnswerShape();
    void readableAnswer_data();
    void readableAnswer();
    void readableListAnswer_data();
    void readableListAnswer();
    void needsThroughAbsent_data();
    void needsThroughAbsent();
    void rawValues();
    void listsAndVariantMaps();
    void qobjectModels();
    void toJsonRoundTrip();
    void absentFieldsStayAbsent_data();
    void absentFieldsStayAbsent();
    void valueText_data();
    void valueText();
    void recordValuesAsTheObjectHoldsThem_data();
    void recordValuesAsTheObjectHoldsThem();
    void recordsReadInTheOrderOfTheOnesBefore_data();
    void recordsReadInTheOrderOfTheOnesBefore();
};

void tst_QNModelMapper::initTestCase()
{
    // Element classes named in Q_CLASSINFO are found by their registered name.
    qRegisterMetaType<TstItemModel>();
}

// Each row gives a property, a JSON value and the variant expected. The value is pasted into the
// object as it stands, so R"("12")" sends a text and "12" sends a number. Rows tagged as keeping
// the default expect the member's initial value in TstOrderModel.
void tst_QNModelMapper::conversions_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QVariant>("expected");

    // A QVariant parameter lets rows pass plain literals, but it takes its type from them: 12
    // becomes an int and 12.5 a double. Rows for 64-bit fields and enums need QVariant::fromValue
    // with the exact type.
    const auto row = [](const char *tag, const char *property, const char *json, QVariant expected) {
        QTest::newRow(tag) << QByteArray(property) << QByteArray(json) << expected;
    };
    // double
    row("text -> double", "amount", R"("12.50")", 12.5);
    // Spaces around a number are no reason to refuse it.
    row("padded text -> double", "amount", R"(" 7 ")", 7.0);
    row("int -> double", "amount", "3", 3.0);
    row("bool -> double", "amount", "true", 1.0);
    row("negative text -> double", "amount", R"("-0.35")", -0.35);
    row("text with exponent -> double", "amount", R"("1.25e3")", 1250.0);
    row("text with signed exponent -> double", "amount", R"("125E-2")", 1.25);
    row("text with plus sign -> double", "amount", R"("+2.5")", 2.5);
    // A point without digits has the characters of a number but is none, so the text is refused
    // rather than read as 0.
    row("text of a point only keeps default", "amount", R"(".")", -1.5);
    // The whole text has to be a number. Reading as far as possible would give 1 here.
    row("text with a second sign keeps default", "amount", R"("1-2")", -1.5);
    row("text with a bare exponent keeps default", "amount", R"("1.5e")", -1.5);
    // The largest double is about 1.8e308. A text beyond that is refused, so infinity does not
    // reach the model.
    row("text beyond double keeps default", "amount", R"("1e400")", -1.5);
    // A comma is neither a decimal point nor a thousands separator: the text gives neither 12.5
    // nor 1250.
    row("non-numeric text -> double keeps default", "amount", R"("12,50")", -1.5);
    // General number parsers often accept this word. Here it must be refused, since a NaN would
    // compare unequal even to itself.
    row("nan text keeps default", "amount", R"("nan")", -1.5);
    // Null counts as absent and does not reset the field to zero.
    row("null keeps default", "amount", "null", -1.5);
    // QString
    row("int -> text", "remark", "3", QStringLiteral("3"));
    row("fraction -> text", "remark", "12.5", QStringLiteral("12.5"));
    // The text has the fewest digits that still read back as the same double, so no trailing
    // digits of the binary fraction appear.
    row("shortest fraction -> text", "remark", "0.1", QStringLiteral("0.1"));
    row("negative -> text", "remark", "-42", QStringLiteral("-42"));
    // Past 2^53 a double cannot hold every whole number. Sent through one, this id would come out
    // as 1234567890123456768.
    row("long id -> text", "remark", "1234567890123456789", QStringLiteral("1234567890123456789"));
    // A switch becomes the digit 1, not the word "true".
    row("bool -> text", "remark", "true", QStringLiteral("1"));
    // An empty text is a value in its own right and replaces "none"; it is not handled like null.
    row("empty text stays empty", "remark", R"("")", QString(""));
    row("text -> bytes", "code", R"("A1")", QByteArray("A1"));
    row("number -> bytes", "code", "15", QByteArray("15"));
    // bool
    row("'true' -> bool", "paid", R"("true")", true);
    // The words are matched without regard to case.
    row("'TRUE' -> bool", "paid", R"("TRUE")", true);
    row("'1' -> bool", "paid", R"("1")", true);
    row("'yes' -> bool", "paid", R"("yes")", true);
    row("1 -> bool", "paid", "1", true);
    // A number other than 1 can also mean true; 0 is the number that means false.
    row("2 -> bool", "paid", "2", true);
    row("'0' -> bool", "visible", R"("0")", false);
    row("0 -> bool", "visible", "0", false);
    row("'false' -> bool", "visible", R"("false")", false);
    row("false -> bool", "visible", "false", false);
    // A word that means neither true nor false leaves the field alone. If it counted as false,
    // visible would flip.
    row("unknown word keeps default", "visible", R"("maybe")", true);
    // int
    row("text -> int", "status", R"("12")", 12);
    row("fraction truncates", "status", "12.9", 12);
    // Truncation goes toward zero: -12.9 gives -12, where rounding down would give -13.
    row("negative fraction truncates toward zero", "status", "-12.9", -12);
    row("fraction text truncates", "status", R"("12.9")", 12);
    row("bool -> int", "status", "true", 1);
    // An int ends at 2147483647. Plain narrowing would wrap 3000000000 to -1294967296, so the
    // range has to be checked before the value is stored.
    row("out of int range keeps default", "status", "3000000000", -7);
    row("out of int range text keeps default", "status", R"("-3000000000")", -7);
    // qint64 ids: exact, never through a double
    row("long id text", "orderId", R"("1234567890123456789")", QVariant::fromValue<qint64>(1234567890123456789LL));
    row("long id number", "orderId", "1234567890123456789", QVariant::fromValue<qint64>(1234567890123456789LL));
    // 9007199254740993 is the first whole number a double cannot hold; it would turn into
    // 9007199254740992. The row fails as soon as a double slips into the path.
    row("2^53 + 1 number", "orderId", "9007199254740993", QVariant::fromValue<qint64>(9007199254740993LL));
    row("2^53 + 1 text", "orderId", R"("9007199254740993")", QVariant::fromValue<qint64>(9007199254740993LL));
    // The two ends of the range are still valid ids. The text one past the maximum, two rows down,
    // is refused: it is neither wrapped nor clamped.
    row("int64 max text", "orderId", R"("9223372036854775807")",
        QVariant::fromValue<qint64>(std::numeric_limits<qint64>::max()));
    row("int64 min text", "orderId", R"("-9223372036854775808")",
        QVariant::fromValue<qint64>(std::numeric_limits<qint64>::min()));
    row("beyond int64 keeps default", "orderId", R"("9223372036854775808")", QVariant::fromValue<qint64>(0));
    // An exponent does not make a number a fraction: 1e3 is the whole number 1000.
    row("id with exponent", "orderId", "1e3", QVariant::fromValue<qint64>(1000));
    // This value does not fit a signed 64-bit integer, so it is sent as text and has to be parsed
    // as unsigned.
    row("uint64 max text", "bigUnsigned", R"("18446744073709551615")",
        QVariant::fromValue<quint64>(std::numeric_limits<quint64>::max()));
    // A plain cast would turn -1 into 18446744073709551615. The value is refused and the field
    // stays 0.
    row("negative into unsigned keeps default", "bigUnsigned", "-1", QVariant::fromValue<quint64>(0));
    // enum
    row("enum from number", "kind", "2", QVariant::fromValue(TstOrderModel::Kind::Refunded));
    row("enum from number text", "kind", R"("1")", QVariant::fromValue(TstOrderModel::Kind::Paid));
    row("enum from name", "kind", R"("Paid")", QVariant::fromValue(TstOrderModel::Kind::Paid));
    row("unknown enum name keeps default", "kind", R"("Lost")", QVariant::fromValue(TstOrderModel::Kind::Unpaid));
}

// Builds a one-key object such as {"amount":"12.50"} for each row, so the conversion is tested
// apart from other fields.
void tst_QNModelMapper::conversions()
{
    QFETCH(QByteArray, property);
    QFETCH(QByteArray, json);
    QFETCH(QVariant, expected);
    const auto model = QNModelMapper::map<TstOrderModel>(parse("{\"" + property + "\":" + json + "}"));
    const QVariant actual = field(model, property.constData());
    // Types are compared first because QVariant's == converts between numeric types: an int 5 and
    // a qint64 5 count as equal, and the comparison of values alone would miss the difference.
    QCOMPARE(actual.metaType(), expected.metaType());
    QCOMPARE(actual, expected);
}

// Alternatives are tried in the order in which the class info lists them, order_no, then orderNo,
// then no, and the order of keys in the object plays no part. An empty expected text means that
// the field stayed at its default.
void tst_QNModelMapper::keyRenames_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("orderNo");
    QTest::addColumn<QString>("buyerName");

    QTest::newRow("first key") << QByteArray(R"({"order_no":"A"})") << "A" << "";
    QTest::newRow("second key") << QByteArray(R"({"orderNo":"B"})") << "B" << "";
    QTest::newRow("third key") << QByteArray(R"({"no":"C"})") << "C" << "";
    QTest::newRow("first present wins") << QByteArray(R"({"no":"C","order_no":"A","orderNo":"B"})") << "A" << "";
    // A null under a preferred key does not end the search; the next alternative is tried.
    QTest::newRow("null falls through") << QByteArray(R"({"order_no":null,"orderNo":"B"})") << "B" << "";
    QTest::newRow("renamed and converted") << QByteArray(R"({"order_no":20240101001})") << "20240101001" << "";
    QTest::newRow("property name is not a key when renamed") << QByteArray(R"({"orderNoX":"Z"})") << "" << "";
    // A dot in the key leads into a nested object: buyer.name reads "name" inside "buyer".
    QTest::newRow("key path") << QByteArray(R"({"buyer":{"name":"Li Lei"}})") << "" << "Li Lei";
    // A key that itself contains the dot is preferred to the path, so "Han" wins although the
    // nested object has a name too.
    QTest::newRow("literal dotted key first") << QByteArray(R"({"buyer.name":"Han","buyer":{"name":"Li"}})") << "" << "Han";
    // Where a step of the path meets something other than an object, the path yields nothing and
    // the default stays.
    QTest::newRow("key path through a non-object") << QByteArray(R"({"buyer":"Li"})") << "" << "";
    // An object with many keys the model does not read is searched key by key; the same rules.
    QByteArray foreign;
    // Builds "x0":0, up to "x79":79, with a comma after each, so the keys under test can follow
    // directly.
    for (int i = 0; i < 80; ++i)
        foreign += "\"x" + QByteArray::number(i) + "\":" + QByteArray::number(i) + ",";
    QTest::newRow("many keys: first present wins")
        << QByteArray("{" + foreign + "\"no\":\"C\",\"order_no\":\"A\",\"orderNo\":\"B\"}") << "A" << "";
    QTest::newRow("many keys: null falls through")
        << QByteArray("{" + foreign + "\"order_no\":null,\"orderNo\":\"B\"}") << "B" << "";
    QTest::newRow("many keys: literal dotted key first")
        << QByteArray("{" + foreign + "\"buyer.name\":\"Han\",\"buyer\":{\"name\":\"Li\"}}") << "" << "Han";
}

void tst_QNModelMapper::keyRenames()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, orderNo);
    QFETCH(QString, buyerName);
    const auto model = QNModelMapper::map<TstOrderModel>(parse(json));
    // QString's == treats null and empty as equal, so the rows' "" also matches a text that was
    // never set. Where the difference matters, valueText() checks it separately.
    QCOMPARE(model.orderNo, orderNo);
    QCOMPARE(model.buyerName, buyerName);
}

// Records of one class mapped one after the other, as a list's rows are: each takes only what
// its own object holds, whatever keys the one before carried.
void tst_QNModelMapper::objectsInTurn_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QString>("orderNo");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("remark");

    QTest::newRow("same keys, other values") << QByteArray(R"({"orderNo": "A", "status": 1, "remark": "a"})")
                                             << QByteArray(R"({"orderNo": "B", "status": 2, "remark": "b"})")
                                             << "B" << 2 << "b";
    // Both objects have three keys, so their number alone does not tell that the second holds
    // remark where the first held a key nobody reads.
    QTest::newRow("as many keys, one the model reads instead of an unknown one")
        << QByteArray(R"({"orderNo": "A", "status": 1, "unknown": "x"})")
        << QByteArray(R"({"orderNo": "A", "status": 1, "remark": "b"})") << "A" << 1 << "b";
    // The reverse swap: remark has to fall back to "none" and not show the "a" of the record
    // before.
    QTest::newRow("as many keys, an unknown one instead of one the model reads")
        << QByteArray(R"({"orderNo": "A", "status": 1, "remark": "a"})")
        << QByteArray(R"({"orderNo": "A", "status": 1, "unknown": "x"})") << "A" << 1 << "none";
    QTest::newRow("fewer keys") << QByteArray(R"({"orderNo": "A", "status": 1, "remark": "a"})")
                                << QByteArray(R"({"status": 3})") << "" << 3 << "none";
    QTest::newRow("more keys") << QByteArray(R"({"status": 3})")
                               << QByteArray(R"({"orderNo": "A", "status": 1, "remark": "a"})") << "A" << 1 << "a";
    // The key sets are the same here and only the value turned null, so the null check has to be
    // made anew for each record.
    QTest::newRow("a null under a key the one before filled")
        << QByteArray(R"({"orderNo": "A", "status": 1, "remark": "a"})")
        << QByteArray(R"({"orderNo": "A", "status": 1, "remark": null})") << "A" << 1 << "none";
    // The first record reads orderNo from order_no. The second lacks that key and has two others,
    // of which orderNo comes before no in the class info, so "D" is expected and not "C".
    QTest::newRow("another name of the same field") << QByteArray(R"({"order_no": "A", "no": "B"})")
                                                    << QByteArray(R"({"no": "C", "orderNo": "D"})") << "D" << -7
                                                    << "none";
}

void tst_QNModelMapper::objectsInTurn()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QString, orderNo);
    QFETCH(int, status);
    QFETCH(QString, remark);
    const QJsonObject before = parse(first);
    // Mapped before the second object and compared with a later mapping of the same input.
    // Anything the second object changed in what is kept per class would show as a difference.
    const TstOrderModel earlier = QNModelMapper::map<TstOrderModel>(before);
    const TstOrderModel model = QNModelMapper::map<TstOrderModel>(parse(second));
    QCOMPARE(model.orderNo, orderNo);
    QCOMPARE(model.status, status);
    QCOMPARE(model.remark, remark);
    // The first object reads as it did.
    const TstOrderModel again = QNModelMapper::map<TstOrderModel>(before);
    QCOMPARE(again.orderNo, earlier.orderNo);
    QCOMPARE(again.status, earlier.status);
    QCOMPARE(again.remark, earlier.remark);
}

void tst_QNModelMapper::nestedAndListElements()
{
    // Lists mix good and unusable elements on purpose. Elements that cannot be taken are dropped
    // without leaving a gap, so the size and positions of the result can differ from those of the
    // source.
    const auto model = QNModelMapper::map<TstOrderModel>(parse(R"({
        "address": {"zip": 310000},
        "items": [
            {"name": "tea", "sku_id": "1234567890123456789", "count": "2"},
            "junk", null, 7,
            {"name": "cup", "skuId": 5}
        ],
        "gifts": [{"name": "pen", "count": 3}, "junk"],
        "tags": [1, "a", true, null, {"x": 1}],
        "ids": ["1234567890123456789", 7, "x", 2.9]
    })"));
    // Nested gadget: mapped fields set, the others keep the nested class's defaults.
    QCOMPARE(model.address.zip, QStringLiteral("310000"));
    // The address was present but gave only zip; a nested record is filled field by field and not
    // replaced by an empty one.
    QCOMPARE(model.address.city, QStringLiteral("unknown"));

    // Two of five elements are objects, so the cup is at index 1 although it was fifth in the
    // source.
    QCOMPARE(model.items.size(), 2);
    QCOMPARE(model.items.at(0).name, QStringLiteral("tea"));
    QCOMPARE(model.items.at(0).skuId, 1234567890123456789LL);
    QCOMPARE(model.items.at(0).count, 2);
    QCOMPARE(model.items.at(1).name, QStringLiteral("cup"));
    QCOMPARE(model.items.at(1).skuId, qint64(5));
    // The row before set count to 2. Each element starts from the defaults of its class and takes
    // nothing over from its neighbour.
    QCOMPARE(model.items.at(1).count, 1);

    // Untyped list with an element class named in Q_CLASSINFO.
    QCOMPARE(model.gifts.size(), 1);
    // The variant must hold the registered class. A plain map would have the name as well, but
    // value<TstItemModel>() would not deliver it.
    QCOMPARE(model.gifts.at(0).metaType(), QMetaType::fromType<TstItemModel>());
    QCOMPARE(model.gifts.at(0).value<TstItemModel>().name, QStringLiteral("pen"));
    QCOMPARE(model.gifts.at(0).value<TstItemModel>().count, 3);

    // Scalars become texts, true as "1", while the null and the object are dropped: five elements,
    // three tags.
    QCOMPARE(model.tags, QStringList({"1", "a", "1"}));
    // The same conversions as for single fields apply to elements: the long id stays exact, "x" is
    // dropped and 2.9 becomes 2.
    QCOMPARE(model.ids, QList<qint64>({1234567890123456789LL, 7, 2}));

    // Absent nested object keeps the whole default.
    const auto bare = QNModelMapper::map<TstOrderModel>(QJsonObject());
    QCOMPARE(bare.address.city, QStringLiteral("unknown"));
    QVERIFY(bare.items.isEmpty());
}

void tst_QNModelMapper::inheritedCellHeight()
{
    const auto model = QNModelMapper::map<TstOrderModel>(
        parse(R"({"order_no":"A","items":[{"name":"tea"}]})"));
    // cellHeight belongs to the base class. Without a value it stays at -1, both in the outer
    // record and in each row.
    QCOMPARE(model.cellHeight, -1.0);
    QCOMPARE(model.items.at(0).cellHeight, -1.0);

    // Inherited properties are mapped like the class's own.
    const auto measured = QNModelMapper::map<TstOrderModel>(parse(R"({"cellHeight":"44.5"})"));
    QCOMPARE(measured.cellHeight, 44.5);
    // The text "44.5" was converted on the way in, so it is written back as a number.
    QCOMPARE(QNModelMapper::toJson(measured).value(QStringLiteral("cellHeight")).toDouble(), 44.5);
}

// Gives nearly every field a value of a kind it cannot take and expects a model equal to a fresh
// one. The fields any and anything are left out of the fixture, since they accept all kinds.
void tst_QNModelMapper::wrongTypesLeaveDefaults()
{
    const QJsonObject wrong = parse(R"({
        "order_no": [1], "buyer": {"name": {"first": "Li"}}, "orderId": {"a": 1},
        "bigUnsigned": "many", "amount": [], "paid": {}, "visible": [true], "status": [1],
        "remark": {"x": 1}, "code": [], "kind": {}, "address": "Hangzhou",
        "items": {"name": "a"}, "gifts": "x", "tags": "a,b", "ids": 5, "extra": [1],
        "raw": "text", "cellHeight": "tall"
    })");
    const TstOrderModel defaults;
    const auto model = QNModelMapper::map<TstOrderModel>(wrong);
    // TstOrderModel has no comparison operator, so both models are compared through their written
    // form, which covers all fields at once.
    QCOMPARE(compact(QNModelMapper::toJson(model)), compact(QNModelMapper::toJson(defaults)));

    // Mapping onto an existing model leaves its fields alone as well.
    TstOrderModel filled;
    // These two values differ from the defaults; otherwise a field wrongly reset to its default
    // could not be told from one left alone.
    filled.remark = QStringLiteral("kept");
    filled.orderId = 99;
    // The result is true although no value was taken: it tells whether the target could be mapped
    // at all, not whether a field was set.
    QVERIFY(QNModelMapper::mapInto(&filled, TstOrderModel::staticMetaObject, wrong));
    QCOMPARE(filled.remark, QStringLiteral("kept"));
    QCOMPARE(filled.orderId, qint64(99));

    QVERIFY(!QNModelMapper::mapInto(nullptr, TstOrderModel::staticMetaObject, wrong));
}

// Whether an answer can be read as a model at all: kinds that differ from the field's (a record
// as a text, a list as a number, a text as a record) do not fit; the mapper's leniency between
// texts, numbers and switches stays, as do keys the model does not know.
void tst_QNModelMapper::answerShape_data()
{
    // The question is one of kind, not of value. "amount": "many" fits, because a text may stand
    // for a number and the mapper merely keeps the default, whereas "amount": [] would not fit.
    QTest::addColumn<QJsonValue>("answer");
    QTest::addColumn<bool>("fits");
    // parse() returns objects only, so answers that are a text, a number or a list are written as
    // QJsonValue directly in their rows.
    const auto json = [](const QByteArray &text) { return QJsonValue(parse(text)); };
    // Absent and null fit here because the mapper would simply give defaults.
    // readableAnswer_data() judges the same null the other way round.
    QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << true;
    QTest::newRow("null") << QJsonValue(QJsonValue::Null) << true;
    QTest::newRow("empty record") << json("{}") << true;
    // A text that contains JSON is still a text; it is not parsed a second time.
    QTest::newRow("text") << QJsonValue("{}") << false;
    QTest::newRow("number") << QJsonValue(3) << false;
    QTest::newRow("list") << QJsonValue(QJsonArray{QJsonObject{}}) << false;
    QTest::newRow("full record") << json(R"({"order_no": "A1", "buyer": {"name": "Li"}, "orderId": 5,
        "amount": 1.5, "paid": true, "kind": "Paid", "address": {"city": "Hangzhou"},
        "items": [{"name": "a", "sku_id": 3}], "gifts": [{"name": "g"}], "tags": ["a"], "ids": [1, "2"],
        "extra": {"k": 1}, "raw": {}, "any": [1], "anything": {"x": []}})") << true;
    QTest::newRow("texts, numbers and switches mix") << json(R"({"orderId": "12", "amount": "many", "paid": "yes",
        "remark": 5, "status": true, "cellHeight": "tall"})") << true;
    QTest::newRow("unknown keys") << json(R"({"other": [1], "more": {"a": "b"}})") << true;
    QTest::newRow("null fields") << json(R"({"items": null, "address": null, "orderNo": null})") << true;
    QTest::newRow("empty lists") << json(R"({"items": [], "gifts": [], "ids": []})") << true;
    // One object among the elements is enough for the list to fit, in keeping with the mapper,
    // which drops the 5. A list without a single object, such as ["a", "b"] further down, does not
    // fit.
    QTest::newRow("a stray element") << json(R"({"items": [{"name": "a"}, 5]})") << true;
    // The check follows the renamed key, so a list under order_no is noticed although no property
    // has that name.
    QTest::newRow("renamed text is a list") << json(R"({"order_no": [1]})") << false;
    // The path buyer.name is followed too, and what stands at its end is held against the text
    // field.
    QTest::newRow("nested text is a record") << json(R"({"buyer": {"name": {"first": "Li"}}})") << false;
    QTest::newRow("number is a record") << json(R"({"orderId": {"a": 1}})") << false;
    QTest::newRow("switch is a list") << json(R"({"visible": [true]})") << false;
    QTest::newRow("text is a record") << json(R"({"remark": {"x": 1}})") << false;
    QTest::newRow("enumeration is a record") << json(R"({"kind": {}})") << false;
    QTest::newRow("record is a text") << json(R"({"address": "Hangzhou"})") << false;
    QTest::newRow("record field is a list") << json(R"({"address": {"city": ["Hangzhou"]}})") << false;
    QTest::newRow("list is a record") << json(R"({"items": {"name": "a"}})") << false;
    QTest::newRow("list holds only texts") << json(R"({"items": ["a", "b"]})") << false;
    // Elements are checked field by field: the row is an object, but its name is a record where a
    // text belongs.
    QTest::newRow("list element field is a record") << json(R"({"items": [{"name": {}}]})") << false;
    QTest::newRow("hinted list is a text") << json(R"({"gifts": "x"})") << false;
    // Only the class named for gifts makes this a misfit; the QVariantList itself would hold
    // numbers as well.
    QTest::newRow("hinted list holds numbers") << json(R"({"gifts": [1, 2]})") << false;
    QTest::newRow("text list is a text") << json(R"({"tags": "a,b"})") << false;
    QTest::newRow("number list is a number") << json(R"({"ids": 5})") << false;
    QTest::newRow("number list holds records") << json(R"({"ids": [{}]})") << false;
    QTest::newRow("map is a list") << json(R"({"extra": [1]})") << false;
    QTest::newRow("raw record is a text") << json(R"({"raw": "text"})") << false;
}

void tst_QNModelMapper::answerShape()
{
    QFETCH(QJsonValue, answer);
    QFETCH(bool, fits);
    QCOMPARE(QNModelShape::fits<TstOrderModel>(answer), fits);
}

// The same rules for a record of plain keys only.
void tst_QNModelMapper::plainKeyedAnswerShape_data()
{
    QTest::addColumn<QJsonValue>("answer");
    QTest::addColumn<bool>("fits");
    const auto json = [](const QByteArray &text) { return QJsonValue(parse(text)); };
    QTest::newRow("full record") << json(R"({"orderNo": "A1", "orderId": 5, "paid": true, "address": {"city": "Hangzhou"},
        "items": [{"name": "a", "sku_id": 3}], "gifts": [{"name": "g"}], "tags": ["a"], "ids": [1, "2"],
        "extra": {"k": 1}, "any": {"x": []}})") << true;
    QTest::newRow("texts, numbers and switches mix") << json(R"({"orderId": "12", "paid": "yes", "orderNo": 5})") << true;
    QTest::newRow("unknown keys") << json(R"({"other": [1], "more": {"a": "b"}})") << true;
    QTest::newRow("null fields") << json(R"({"items": null, "address": null, "orderNo": null})") << true;
    QTest::newRow("empty lists") << json(R"({"items": [], "gifts": [], "ids": []})") << true;
    QTest::newRow("a stray element") << json(R"({"items": [{"name": "a"}, 5]})") << true;
    QTest::newRow("text is a list") << json(R"({"orderNo": [1]})") << false;
    QTest::newRow("number is a record") << json(R"({"orderId": {"a": 1}})") << false;
    QTest::newRow("record is a text") << json(R"({"address": "Hangzhou"})") << false;
    QTest::newRow("record field is a list") << json(R"({"address": {"city": ["Hangzhou"]}})") << false;
    QTest::newRow("list is a record") << json(R"({"items": {"name": "a"}})") << false;
    QTest::newRow("list is a text") << json(R"({"items": "a"})") << false;
    QTest::newRow("list holds only texts") << json(R"({"items": ["a", "b"]})") << false;
    QTest::newRow("list element field is a record") << json(R"({"items": [{"name": {}}]})") << false;
    QTest::newRow("hinted list holds numbers") << json(R"({"gifts": [1, 2]})") << false;
    QTest::newRow("text list is a text") << json(R"({"tags": "a,b"})") << false;
    QTest::newRow("number list holds records") << json(R"({"ids": [{}]})") << false;
    QTest::newRow("map is a list") << json(R"({"extra": [1]})") << false;
}

// Judges each answer twice, alone and as the second row of a page. The row in front, {"orderNo":
// "ok"}, fits for certain, so the page's verdict has to equal the answer's own; a check that
// stopped after the first row would accept the misfits.
void tst_QNModelMapper::plainKeyedAnswerShape()
{
    QFETCH(QJsonValue, answer);
    QFETCH(bool, fits);
    QCOMPARE(QNModelShape::fits<TstPlainOrderModel>(answer), fits);
    // A page of such rows is judged row by row the same way.
    QCOMPARE(QNModelShape::rowsFit(QJsonArray{QJsonObject{{"orderNo", "ok"}}, answer}, TstPlainOrderModel::staticMetaObject), fits);
}

// A page's load: a record that fits, with the keys the page cannot show without and its
// figures readable as numbers.
void tst_QNModelMapper::readableAnswer_data()
{
    // Stricter than fitting: the needed keys must be present and not null, the figures must read
    // as numbers and the marked texts must hold no markup. The needs used for all these rows stand
    // in readableAnswer().
    QTest::addColumn<QJsonValue>("answer");
    QTest::addColumn<bool>("readable");
    const auto json = [](const char *text) { return QJsonValue(parse(text)); };
    // TstItemModel has no price property, and yet the price is asked for. Needs are looked up in
    // the answer itself, so a page can require keys that the model does not map.
    QTest::newRow("whole") << json(R"({"orderId": 5, "amount": "12.50", "items": [{"name": "a", "price": 3}]})") << true;
    // An empty list satisfies items, and with no rows there is nothing in which a name or price
    // could be lacking.
    QTest::newRow("no rows") << json(R"({"orderId": 5, "amount": 1, "items": []})") << true;
    QTest::newRow("no data") << QJsonValue() << false;
    QTest::newRow("null data") << QJsonValue(QJsonValue::Null) << false;
    QTest::newRow("data is a list") << QJsonValue(QJsonArray{1}) << false;
    QTest::newRow("a needed key missing") << json(R"({"amount": 1, "items": []})") << false;
    QTest::newRow("a needed key null") << json(R"({"orderId": null, "amount": 1, "items": []})") << false;
    // One complete row does not make up for another: the first lacks price and the second lacks
    // name, and each row is asked for both.
    QTest::newRow("a row's needed key missing") << json(R"({"orderId": 5, "amount": 1, "items": [{"name": "a"}, {"price": 1}]})") << false;
    QTest::newRow("the rows missing") << json(R"({"orderId": 5, "amount": 1})") << false;
    QTest::newRow("a figure in markup") << json(R"({"orderId": 5, "amount": "<b>12.50</b>", "items": []})") << false;
    QTest::newRow("a row's figure in markup") << json(R"({"orderId": 5, "amount": 1, "items": [{"name": "a", "price": "<b>3</b>"}]})") << false;
    QTest::newRow("a figure in a list") << json(R"({"orderId": 5, "amount": [1], "items": []})") << false;
    // A text in a number field still fits the model; it fails here because amount is listed among
    // the figures.
    QTest::newRow("a figure of no number") << json(R"({"orderId": 5, "amount": "x", "items": []})") << false;
    QTest::newRow("a name in markup") << json(R"({"orderId": 5, "amount": 1, "items": [{"name": "<b>a</b>", "price": 3}]})") << false;
    // A lone less-than sign is not markup, unlike the tag pair in the row before.
    QTest::newRow("a name with a less-than") << json(R"({"orderId": 5, "amount": 1, "items": [{"name": "a < 3", "price": 3}]})") << true;
    QTest::newRow("a wrong kind") << json(R"({"orderId": 5, "amount": 1, "items": [{"name": {"text": "a"}, "price": 3}]})") << false;
}

void tst_QNModelMapper::readableAnswer()
{
    QFETCH(QJsonValue, answer);
    QFETCH(bool, readable);
    // Three lists in a fixed order: paths that must be present, paths that must read as numbers,
    // and paths whose text must be free of markup. A dotted path such as items.name is applied to
    // each element of the list it passes through.
    const QNModelShape::Needs needs{{QStringLiteral("orderId"), QStringLiteral("amount"), QStringLiteral("items"),
                                     QStringLiteral("items.name"), QStringLiteral("items.price")},
                                    {QStringLiteral("amount"), QStringLiteral("items.price")},
                                    {QStringLiteral("items.name")}};
    QCOMPARE(QNModelShape::readable<TstOrderModel>(answer, needs), readable);
}

// An answer that is the list itself: each row an object that fits, with what the page needs.
void tst_QNModelMapper::readableListAnswer_data()
{
    QTest::addColumn<QJsonValue>("answer");
    QTest::addColumn<bool>("readable");
    // Reads the array directly, as parse() would return an empty object for it.
    const auto list = [](const char *text) { return QJsonValue(QJsonDocument::fromJson(text).array()); };
    QTest::newRow("rows") << list(R"([{"name": "a", "skuId": 1}, {"name": "b", "skuId": "2"}])") << true;
    QTest::newRow("no rows") << list("[]") << true;
    QTest::newRow("no data") << QJsonValue() << false;
    QTest::newRow("a record") << QJsonValue(parse(R"({"name": "a"})")) << false;
    // Here a single text among the rows spoils the answer, unlike the stray element that a list
    // field inside a record may contain.
    QTest::newRow("a row that is a text") << list(R"([{"name": "a", "skuId": 1}, "b"])") << false;
    QTest::newRow("a row without its name") << list(R"([{"name": "a", "skuId": 1}, {"skuId": 2}])") << false;
    QTest::newRow("a row of the wrong kinds") << list(R"([{"name": {"text": "a"}, "skuId": 1}])") << false;
}

void tst_QNModelMapper::readableListAnswer()
{
    QFETCH(QJsonValue, answer);
    QFETCH(bool, readable);
    // Only name is needed, but the other fields are still checked for their kind, so a wrong kind
    // is refused even where the key is present.
    QCOMPARE(QNModelShape::readableList<TstItemModel>(answer, {{QStringLiteral("name")}, {}, {}}), readable);
}

// A path through a list or record the answer leaves out, or gives as null, reaches no element:
// nothing is missing there (the model maps no rows, an empty record) unless the page names the
// list or record itself.
void tst_QNModelMapper::needsThroughAbsent_data()
{
    QTest::addColumn<QJsonValue>("answer");
    // Extra paths for this row only, added to the fixed needs of needsThroughAbsent(). Naming
    // "items" itself turns an absent list from acceptable into a failure.
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<bool>("readable");
    const auto json = [](const char *text) { return QJsonValue(parse(text)); };
    const QStringList none;
    // There is no shop in this answer although shop.id is needed: the record is absent, so the
    // path has nothing to ask of it.
    QTest::newRow("whole") << json(R"({"orderId": 5, "items": [{"name": "a", "price": 3, "parts": [{"code": "p"}]}],
        "address": {"city": "Hangzhou"}})") << none << true;
    QTest::newRow("absent list") << json(R"({"orderId": 5, "address": {"city": "Hangzhou"}})") << none << true;
    QTest::newRow("null list") << json(R"({"orderId": 5, "items": null})") << none << true;
    QTest::newRow("empty list") << json(R"({"orderId": 5, "items": []})") << none << true;
    QTest::newRow("absent record") << json(R"({"orderId": 5, "items": [{"name": "a"}]})") << none << true;
    QTest::newRow("null record") << json(R"({"orderId": 5, "address": null})") << none << true;
    QTest::newRow("a row's list absent") << json(R"({"orderId": 5, "items": [{"name": "a"}, {"name": "b", "parts": null}]})")
                                         << none << true;
    // The record is there, so its needed field is asked for: zip alone does not satisfy
    // address.city.
    QTest::newRow("a record without its needed field") << json(R"({"orderId": 5, "address": {"zip": "3100"}})") << none << false;
    QTest::newRow("a row without its needed field") << json(R"({"orderId": 5, "items": [{"name": "a"}, {"price": 1}]})")
                                                    << none << false;
    QTest::newRow("a row's figure of no number") << json(R"({"orderId": 5, "items": [{"name": "a", "price": "x"}]})") << none
                                                 << false;
    // The path items.parts.code passes two lists. The empty object inside parts is an element, and
    // so it has to have a code.
    QTest::newRow("a nested row without its field") << json(R"({"orderId": 5, "items": [{"name": "a", "parts": [{}]}]})")
                                                    << none << false;
    // orderId has no record or list in front of it that could be absent, so it is needed without
    // condition.
    QTest::newRow("the top field missing") << json(R"({"items": []})") << none << false;
    // shop is no property of the model, so the check of kinds passes over it as an unknown key.
    // The refusal has to come from following shop.id into a text.
    QTest::newRow("a record where a text stands") << json(R"({"orderId": 5, "shop": "x"})") << none << false;
    QTest::newRow("named list absent") << json(R"({"orderId": 5})") << QStringList{QStringLiteral("items")} << false;
    QTest::newRow("named list null") << json(R"({"orderId": 5, "items": null})") << QStringList{QStringLiteral("items")} << false;
    // Present but empty is enough for a list that is named itself.
    QTest::newRow("named list empty") << json(R"({"orderId": 5, "items": []})") << QStringList{QStringLiteral("items")} << true;
    QTest::newRow("named record absent") << json(R"({"orderId": 5})") << QStringList{QStringLiteral("address")} << false;
}

void tst_QNModelMapper::needsThroughAbsent()
{
    QFETCH(QJsonValue, answer);
    QFETCH(QStringList, named);
    QFETCH(bool, readable);
    // items.price stands only among the figures, not among the needed paths. A row without a price
    // passes, while a price of "x" does not.
    const QNModelShape::Needs needs{QStringList{QStringLiteral("orderId"), QStringLiteral("items.name"),
                                                QStringLiteral("items.parts.code"), QStringLiteral("address.city"),
                                                QStringLiteral("shop.id")}
                                        + named,
                                    {QStringLiteral("items.price")},
                                    {}};
    QCOMPARE(QNModelShape::readable<TstOrderModel>(answer, needs), readable);
}

// Fields typed as JSON or variant take the value as it came, without the conversions other fields
// apply.
void tst_QNModelMapper::rawValues()
{
    const auto model = QNModelMapper::map<TstOrderModel>(parse(R"({
        "extra": {"a": 1, "b": [1, "2"], "c": {"d": null}},
        "raw": {"x": "1234567890123456789"},
        "any": [1, 2],
        "anything": "s"
    })"));
    QCOMPARE(model.extra.value(QStringLiteral("a")).toInt(), 1);
    QCOMPARE(model.extra.value(QStringLiteral("b")).toList().size(), 2);
    // The null inside the nested object keeps its key, so the map has one entry and is not empty.
    QCOMPARE(model.extra.value(QStringLiteral("c")).toMap().size(), 1);
    // The long digits were sent as text and remain a text; inside a raw object nothing is turned
    // into a number.
    QCOMPARE(model.raw.value(QStringLiteral("x")).toString(), QStringLiteral("1234567890123456789"));
    QCOMPARE(model.any, QJsonValue(QJsonArray({1, 2})));
    QCOMPARE(model.anything, QVariant(QStringLiteral("s")));

    const auto number = QNModelMapper::map<TstOrderModel>(parse(R"({"anything": 5, "any": "t"})"));
    QCOMPARE(number.anything.toInt(), 5);
    QCOMPARE(number.any, QJsonValue(QStringLiteral("t")));
}

void tst_QNModelMapper::listsAndVariantMaps()
{
    const QJsonArray array = QJsonDocument::fromJson(
        R"([{"name":"a","skuId":"9"}, 3, null, "x", {"name":"b"}])").array();
    // Five elements, of which the two objects are mapped; the number, the null and the text are
    // skipped.
    const auto items = QNModelMapper::mapList<TstItemModel>(array);
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0).skuId, qint64(9));
    QCOMPARE(items.at(1).name, QStringLiteral("b"));

    // Variant maps follow the same rules as JSON objects: order_no is found through the renaming,
    // the int 12 becomes a text and "1" becomes true. The long id has to come through the variant
    // exactly.
    const QVariantMap values{{QStringLiteral("order_no"), 12},
                             {QStringLiteral("orderId"), QVariant::fromValue<qint64>(1234567890123456789LL)},
                             {QStringLiteral("paid"), QStringLiteral("1")}};
    const auto model = QNModelMapper::map<TstOrderModel>(values);
    QCOMPARE(model.orderNo, QStringLiteral("12"));
    QCOMPARE(model.orderId, 1234567890123456789LL);
    QVERIFY(model.paid);

    // The 5 is not a map and is skipped, as a number in a JSON array would be.
    const auto fromVariants = QNModelMapper::mapList<TstItemModel>(
        QVariantList{QVariantMap{{QStringLiteral("name"), QStringLiteral("v")}}, 5});
    QCOMPARE(fromVariants.size(), 1);
    QCOMPARE(fromVariants.at(0).name, QStringLiteral("v"));
}

void tst_QNModelMapper::qobjectModels()
{
    TstObjectModel object;
    // Set beforehand because the JSON below has an objectName as well. QObject's own property is
    // no model field, so the name has to survive the mapping and stay out of the written object.
    object.setObjectName(QStringLiteral("keep"));
    QVERIFY(QNModelMapper::mapInto(&object, parse(R"({"title_text":5,"id":"77","objectName":"x"})")));
    QCOMPARE(object.title, QStringLiteral("5"));
    QCOMPARE(object.id, qint64(77));
    QCOMPARE(object.objectName(), QStringLiteral("keep"));

    const QJsonObject json = QNModelMapper::toJson(object);
    // The title goes out under its renamed key, and objectName does not appear.
    QCOMPARE(compact(json), QByteArray(R"({"id":77,"title_text":"5"})"));

    // A QObject's meta-object is refused on the gadget path rather than misread.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is a QObject")));
    // The expected warning has to be announced before this call. It is then kept out of the
    // output, and the test fails if it does not come.
    QVERIFY(!QNModelMapper::mapInto(&object, TstObjectModel::staticMetaObject, QJsonObject()));
}

void tst_QNModelMapper::absentFieldsStayAbsent_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("written");
    // Whole numbers, flags and the base's cellHeight are always there; the rest only when held.
    QTest::newRow("nothing held") << QByteArray("{}")
                                  << QByteArray(R"({"cellHeight":-1,"count":0,"valid":false})");
    // Each of these fields is given, if only with an empty or zero value, and so each is written
    // again. Inside main the whole numbers appear, but label does not, since the empty object did
    // not hold one.
    QTest::newRow("empty values held")
        << QByteArray(R"({"title":"","amount":0,"flag":0,"parts":[],"main":{},"raw":[]})")
        << QByteArray(R"({"amount":0,"cellHeight":-1,"count":0,"flag":0,"main":{"cellHeight":-1,"id":0},)"
                      R"("parts":[],"raw":[],"title":"","valid":false})");
    // A value that cannot be taken counts as not given: the text "much" does not make amount held,
    // and the output equals that of an empty record.
    QTest::newRow("null and wrong kinds are not held")
        << QByteArray(R"({"title":null,"amount":"much","parts":{},"main":[1],"flag":null,"raw":null})")
        << QByteArray(R"({"cellHeight":-1,"count":0,"valid":false})");
    // What was held is noted per record: the first part writes its label, while the second, which
    // had only an id, writes none. The title came as name and goes out as title.
    QTest::newRow("under another key, nested in part")
        << QByteArray(R"({"name":"茶","count":"3","parts":[{"label":"杯"},{"id":7}],"main":{"id":2}})")
        << QByteArray(R"({"cellHeight":-1,"count":3,"main":{"cellHeight":-1,"id":2},)"
                      R"("parts":[{"cellHeight":-1,"id":0,"label":"杯"},{"cellHeight":-1,"id":7}],)"
                      R"("title":"茶","valid":false})");
}

void tst_QNModelMapper::absentFieldsStayAbsent()
{
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, written);
    // Registering the type again for each row does no harm; it just returns the same id.
    qRegisterMetaType<TstHeldPart>();
    const auto model = QNModelMapper::map<TstHeldModel>(parse(record));
    QCOMPARE(compact(QNModelMapper::toJson(model)), written);
    // What is written maps back to the same fields, and writes the same again.
    const auto back = QNModelMapper::map<TstHeldModel>(QNModelMapper::toJson(model));
    QCOMPARE(compact(QNModelMapper::toJson(back)), written);

    // A field set after mapping is no longer absent, and a second mapping adds to the first.
    TstHeldModel edited = model;
    // A plain assignment cannot touch heldFields, so toJson() has to recognise from the value
    // itself that the field is to be written.
    edited.title = QStringLiteral("改");
    edited.amount = 2.5;
    // The object holds nothing but flag. What the first mapping noted must stay, or fields it had
    // held would disappear from the output.
    QVERIFY(QNModelMapper::mapInto(&edited, TstHeldModel::staticMetaObject, parse(R"({"flag":1})")));
    const QJsonObject out = QNModelMapper::toJson(edited);
    QCOMPARE(out.value(QStringLiteral("title")).toString(), QStringLiteral("改"));
    QCOMPARE(out.value(QStringLiteral("amount")).toDouble(), 2.5);
    QCOMPARE(out.value(QStringLiteral("flag")).toInteger(), 1);
    // Asks for the keys only, as the values of title, amount and flag have changed by intent.
    for (const QString &key : QNModelMapper::toJson(model).keys())
        QVERIFY2(out.contains(key), qPrintable(key));
    // The record of what was held is no field of the written form.
    QVERIFY(!out.contains(QStringLiteral("heldFields")));
}

// Writes a filled model, checks delicate parts of the text, then reads that text back and writes
// it again.
void tst_QNModelMapper::toJsonRoundTrip()
{
    TstOrderModel model;
    model.orderNo = QStringLiteral("NO-1");
    model.buyerName = QStringLiteral("李雷");
    model.orderId = 1234567890123456789LL;
    // Does not fit a signed 64-bit integer, so it is expected in the JSON as a quoted text, while
    // orderId stays a bare number.
    model.bigUnsigned = std::numeric_limits<quint64>::max();
    model.amount = 12.5;
    model.paid = true;
    model.visible = false;
    model.status = 3;
    model.code = "C9";
    model.kind = TstOrderModel::Kind::Refunded;
    model.address.city = QStringLiteral("Hangzhou");
    // Two rows with different gaps: the first sets name and skuId, the second only count, so
    // defaults and set values are written side by side.
    model.items = {TstItemModel{}, TstItemModel{}};
    model.items[0].name = QStringLiteral("tea");
    model.items[0].skuId = 9007199254740993LL;
    model.items[1].count = 4;
    TstItemModel gift;
    gift.name = QStringLiteral("pen");
    model.gifts = {QVariant::fromValue(gift)};
    model.tags = {QStringLiteral("x")};
    model.ids = {1, 1234567890123456789LL};
    model.extra = {{QStringLiteral("k"), 1}};
    model.raw = QJsonObject{{QStringLiteral("r"), true}};
    model.any = QStringLiteral("a");
    model.anything = 2;
    model.cellHeight = 30;

    const QJsonObject json = QNModelMapper::toJson(model);
    // Renamed fields are written under their first key; ids stay exact in the text.
    QCOMPARE(json.value(QStringLiteral("order_no")).toString(), QStringLiteral("NO-1"));
    // A renamed field is written once, not under its property name as well.
    QVERIFY(!json.contains(QStringLiteral("orderNo")));
    const QByteArray text = compact(json);
    QVERIFY(text.contains(R"("orderId":1234567890123456789)"));
    QVERIFY(text.contains(R"("sku_id":9007199254740993)"));
    QVERIFY(text.contains(R"("bigUnsigned":"18446744073709551615")"));
    // This model does not note what was held, so a gift that was given only a name is written with
    // all its fields, defaults included.
    QVERIFY(text.contains(R"("gifts":[{"cellHeight":-1,"count":1,"name":"pen","sku_id":0}])"));

    // Goes through the serialised text rather than reusing the object in memory, so the exactness
    // of the ids is tested across writing and parsing.
    const auto back = QNModelMapper::map<TstOrderModel>(QJsonDocument::fromJson(text).object());
    QCOMPARE(back.orderId, model.orderId);
    QCOMPARE(back.bigUnsigned, model.bigUnsigned);
    QCOMPARE(back.items.at(0).skuId, model.items.at(0).skuId);
    QCOMPARE(back.kind, model.kind);
    QCOMPARE(back.gifts.at(0).value<TstItemModel>().name, QStringLiteral("pen"));
    // Equal text on the second writing covers the fields that are not compared one by one above.
    QCOMPARE(compact(QNModelMapper::toJson(back)), text);
}

void tst_QNModelMapper::valueText_data()
{
    // One JSON document per row ({"v": ...}) so numbers arrive as the parser reads them.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("expected");

    // Text passes unchanged, leading zeros included; it is not read as a number and formatted
    // anew.
    QTest::newRow("text stays") << QByteArray(R"({"v":"0012.50"})") << QStringLiteral("0012.50");
    QTest::newRow("small integer") << QByteArray(R"({"v":5})") << QStringLiteral("5");
    QTest::newRow("negative integer") << QByteArray(R"({"v":-42})") << QStringLiteral("-42");
    QTest::newRow("id past 2^53") << QByteArray(R"({"v":9007199254740993})") << QStringLiteral("9007199254740993");
    // Formatting a double with the usual six digits would give 1.7e+12 and lose the milliseconds.
    QTest::newRow("millisecond timestamp") << QByteArray(R"({"v":1700000000123})") << QStringLiteral("1700000000123");
    // A whole value is written without a point, however the JSON spelled it: 3.0 gives "3" and 1e6
    // gives "1000000".
    QTest::newRow("whole written with fraction") << QByteArray(R"({"v":3.0})") << QStringLiteral("3");
    QTest::newRow("whole written as exponent") << QByteArray(R"({"v":1e6})") << QStringLiteral("1000000");
    QTest::newRow("fraction not rounded") << QByteArray(R"({"v":2.5})") << QStringLiteral("2.5");
    QTest::newRow("fraction shortest") << QByteArray(R"({"v":0.1})") << QStringLiteral("0.1");
    QTest::newRow("money") << QByteArray(R"({"v":12.125})") << QStringLiteral("12.125");
    QTest::newRow("negative fraction") << QByteArray(R"({"v":-0.75})") << QStringLiteral("-0.75");
    // Too large for a 64-bit integer, so the exponent form is kept.
    QTest::newRow("beyond 64 bits") << QByteArray(R"({"v":1e30})") << QStringLiteral("1e+30");
    QTest::newRow("true") << QByteArray(R"({"v":true})") << QStringLiteral("1");
    QTest::newRow("false") << QByteArray(R"({"v":false})") << QStringLiteral("0");
    // Values without a text of their own give a null QString, not merely an empty one.
    QTest::newRow("null") << QByteArray(R"({"v":null})") << QString();
    QTest::newRow("missing") << QByteArray(R"({})") << QString();
    QTest::newRow("object") << QByteArray(R"({"v":{"a":1}})") << QString();
    QTest::newRow("array") << QByteArray(R"({"v":[1]})") << QString();
}

void tst_QNModelMapper::valueText()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, expected);
    const QJsonValue value = QJsonDocument::fromJson(json).object().value(QStringLiteral("v"));
    QCOMPARE(QNModelMapper::textOf(value), expected);
    // The comparison above treats null and empty as equal, so nullness is checked by itself.
    QCOMPARE(QNModelMapper::textOf(value).isNull(), expected.isNull());
    // The same value held in a variant (as QVariantMap parameters carry it) reads the same.
    QCOMPARE(QNModelMapper::textOf(value.toVariant()), expected);

    // Fields of type QString take the same text.
    if (value.isString() || value.isDouble() || value.isBool()) {
        // Goes through a real field, so the mapper's conversion to QString cannot drift from
        // textOf(). The other kinds are left out because they set no field.
        const auto model = QNModelMapper::map<TstItemModel>(QJsonObject{{QStringLiteral("name"), value}});
        QCOMPARE(model.name, expected);
    }
}

// The hand readers find each field's value in one pass over the answer's keys; every name of
// the record must read what the object holds under it (nothing where it holds none), whatever
// else the answer carries.
void tst_QNModelMapper::recordValuesAsTheObjectHoldsThem_data()
{
    QTest::addColumn<QByteArray>("json");
    // bizType is null here. Read through the object, a null and an absent key differ (null against
    // undefined), and the reader has to keep them apart.
    QTest::newRow("every key, every kind")
        << QByteArray(R"({"id":7,"text":"满减","type":"1","bizType":null,"textColor":true,"borderColor":[1],)"
                      R"("ab":{"x":1},"abc":2.5,"largeBackgroundImgUrl":"https://a.test/b.png"})");
    QTest::newRow("none of the keys") << QByteArray(R"({"ID":1,"Text":"x","tex":2,"texts":3,"a":4,"abcd":5})");
    // Near misses: textcolor differs from textColor in one letter's case at equal length, others
    // are longer by one character, and abC stands beside abc. Matching by length or by the first
    // letters would confuse them.
    QTest::newRow("look-alikes beside the keys")
        << QByteArray(R"({"text":"t","textcolor":"#000","textColour":"#111","textColor ":"#222","ab":1,"abC":2,"biztype":3})");
    // Keys outside ASCII, an empty key, and one that is a single character longer than the longest
    // known name.
    QTest::newRow("keys of other scripts and lengths")
        << QByteArray(R"({"文本":"x","идентификатор":1,"":0,"largeBackgroundImgUrlX":9,"id":"12"})");
    QTest::newRow("an empty record") << QByteArray("{}");
    // QJsonObject holds a key once and the parser keeps the later value, so the reader is expected
    // to give 2 and "b".
    QTest::newRow("a key given twice, the last one kept") << QByteArray(R"({"id":1,"id":2,"type":"a","type":"b"})");
}

void tst_QNModelMapper::recordValuesAsTheObjectHoldsThem()
{
    QFETCH(QByteArray, json);
    const QJsonObject object = parse(json);
    const QNJsonRead::RecordValues<kTstRecordKeys> values(object);
    // First direction: each known name must give what the object gives, undefined included where
    // the key is absent, and must be found at its own index.
    for (std::size_t i = 0; i < kTstRecordKeys.names.size(); ++i) {
        const std::string_view name = kTstRecordKeys.names[i];
        const QString key = QString::fromLatin1(name.data(), qsizetype(name.size()));
        QCOMPARE(values[int(i)], object.value(key));
        QCOMPARE(QNJsonRead::RecordValues<kTstRecordKeys>::placeOf(key), int(i));
    }
    // Second direction: each key the object really has must get a place if, and only if, it is one
    // of the names. Without this loop a look-alike that was given a place could go unnoticed.
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const int place = QNJsonRead::RecordValues<kTstRecordKeys>::placeOf(it.key());
        const bool named = std::find(kTstRecordKeys.names.begin(), kTstRecordKeys.names.end(),
                                     it.key().toStdString()) != kTstRecordKeys.names.end();
        QCOMPARE(place >= 0, named);
    }
}

// Records of a list read in the key order of the ones before them: each reads what it holds
// under every name, as when read alone, however its keys differ from the record before.
void tst_QNModelMapper::recordsReadInTheOrderOfTheOnesBefore_data()
{
    QTest::addColumn<QList<QByteArray>>("records");
    // QJsonObject sorts its keys, so what counts below is which keys a record has, not the order
    // in which the fixture writes them.
    const QByteArray full = R"({"id":7,"text":"满减","type":"1","textColor":"#F00","ab":1})";
    QTest::newRow("the same keys each time")
        << QList<QByteArray>{full, R"({"id":8,"text":"新品","type":2,"textColor":null,"ab":[2]})",
                             R"({"id":"9","text":3,"type":"x","textColor":"#0F0","ab":{}})"};
    // The full record comes again at the end, so reading must recover after a record that did not
    // match the one before.
    QTest::newRow("a key missing, then back")
        << QList<QByteArray>{full, R"({"id":8,"text":"新品","type":2,"ab":2})", full};
    QTest::newRow("a key more") << QList<QByteArray>{full, R"({"id":8,"text":"新品","type":2,"textColor":"#0F0","ab":1,"abc":5})", full};
    // Five keys as before, but borderColor replaces textColor and sorts to another place.
    // Comparing the number of keys would not show the change.
    QTest::newRow("the same count, another key")
        << QList<QByteArray>{full, R"({"id":8,"text":"新品","type":2,"borderColor":"#0F0","ab":1})", full};
    QTest::newRow("a key the record does not read in place of one it reads")
        << QList<QByteArray>{full, R"({"id":8,"text":"新品","type":2,"textColour":"#0F0","ab":1})", full};
    QTest::newRow("keys of other scripts")
        << QList<QByteArray>{R"({"文本":"x","id":1})", R"({"文本":"y","id":2})", R"({"标题":"z","id":3})"};
    // Starts with a record that has no keys to remember, and then switches between empty and full.
    QTest::newRow("empty records between") << QList<QByteArray>{"{}", full, "{}", full};
}

void tst_QNModelMapper::recordsReadInTheOrderOfTheOnesBefore()
{
    QFETCH(QList<QByteArray>, records);
    // Declared outside the loop because it carries the key order from one record to the next. A
    // new one per record would make both readings below the same case.
    QNJsonRead::RecordOrder<kTstRecordKeys> order;
    for (const QByteArray &json : records) {
        const QJsonObject object = parse(json);
        const QNJsonRead::RecordValues<kTstRecordKeys> inOrder(object, order);
        // Built without the shared order, as the reading to compare with.
        const QNJsonRead::RecordValues<kTstRecordKeys> alone(object);
        for (std::size_t i = 0; i < kTstRecordKeys.names.size(); ++i) {
            const std::string_view name = kTstRecordKeys.names[i];
            QCOMPARE(inOrder[int(i)], alone[int(i)]);
            // The object itself is asked as well, since two readers wrong in the same way would
            // still agree with each other.
            QCOMPARE(inOrder[int(i)], object.value(QString::fromLatin1(name.data(), qsizetype(name.size()))));
        }
    }
}

// A value the mapper cannot take is logged by its kind only: what it holds (a name, a phone)
// never reaches the debug log.
namespace {
// A Qt message handler is a plain function and cannot capture a local list, so the list is reached
// through this pointer. While it is null nothing is collected.
QStringList *g_mapperLines = nullptr;
void collectMapperLines(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    // The category can be null and is tested first. Wrapping it in a QByteArray compares the
    // characters and not the addresses. Messages of other categories are dropped as long as this
    // handler is installed.
    if (g_mapperLines && context.category && QByteArray(context.category) == "qn.mapper")
        g_mapperLines->append(message);
}
} // namespace

void tst_QNModelMapper::ignoredValuesStayOutOfTheLog()
{
    QStringList lines;
    g_mapperLines = &lines;
    // Debug output of the category is switched on explicitly; if it stayed off, no line would
    // arrive and the count below would fail.
    QLoggingCategory::setFilterRules(QStringLiteral("qn.mapper.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(collectMapperLines);
    const TstAddress address = QNModelMapper::map<TstAddress>(parse(R"({"city":{"receiver":"张三 13812345678"},"zip":"310012"})"));
    // The handler, the filter rules and the pointer are all put back before the first check. A
    // failing QCOMPARE returns at once, which would otherwise leave the pointer aimed at a list
    // that no longer exists.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    g_mapperLines = nullptr;
    QCOMPARE(address.city, QStringLiteral("unknown"));
    // Exactly one line: the city was refused because it is a record, while zip was taken and gives
    // no message.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QLatin1String("ignores")), qPrintable(lines.first()));
    QVERIFY2(!lines.first().contains(QStringLiteral("张三")) && !lines.first().contains(QLatin1String("13812345678")), qPrintable(lines.first()));
}

// The generated moc code is included below it because the Q_OBJECT and Q_GADGET types are declared
// in this source file and not in a header.
QN_TEST_GUILESS_MAIN(tst_QNModelMapper)
#include "tst_QNModelMapper.moc"
