// The key/value row: key measuring, row height, JSON mapping through the lenient mapper and
// grouping into sections.

#include "QNTestMain.h"
#include "QNCommonCellModel.h"
#include "QNKeyValueStyle.h"

#include <QFontMetricsF>
#include <QJsonDocument>
#include <QTest>

namespace {
// JSON written with single quotes, so the cases read cleanly.
QVariant keyValueJson(const char *text)
{
    // Every single quote is swapped, so a case cannot carry an apostrophe in its text. Malformed
    // JSON raises no error here: fromJson returns a null document, which becomes an invalid
    // QVariant and, after toMap, an empty map.
    return QJsonDocument::fromJson(QByteArray(text).replace('\'', '"')).toVariant();
}

// The underline is on by default so that the grouping tests can see which rows lose it.
QNCommonCellModelPtr row(const QString &name, double upSpacing = 0, bool underline = true)
{
    auto r = std::make_shared<QNCommonCellModel>();
    r->setKey(name);
    r->upSpacing = upSpacing;
    r->showUnderLine = underline;
    return r;
}

// Flattens the sections into one string, keys joined by commas and sections by bars, such as
// "A,B|C,D". No sections at all and one section without rows both give an empty string, so this
// form cannot tell the two apart.
QString keysOf(const QList<QNCommonCellSection> &sections)
{
    QStringList out;
    for (const auto &section : sections) {
        QStringList keys;
        for (const auto &r : section)
            keys << r->key();
        out << keys.join(QLatin1Char(','));
    }
    return out.join(QLatin1Char('|'));
}
} // namespace

// The class has no members, so the tests share nothing. Qt runs a slot once per row of the _data
// slot that bears its name, and a plain slot once.
class tst_QNKeyValueModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyWidth_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("fontSize"); // written after the key; 0: not written
        QTest::addColumn<bool>("limited");
        QTest::newRow("short key, font defaults to 15") << QStringLiteral("订单编号") << 0.0 << false;
        QTest::newRow("font written later re-measures") << QStringLiteral("订单编号") << 20.0 << false;
        QTest::newRow("key wider than half the screen") << QStringLiteral("很长的键名很长的键名很长的键名很长的键名") << 0.0
                                                        << true;
    }

    // Sets the key first and the font size after it, so a width measured at the default size has
    // to be replaced when the size changes.
    void keyWidth()
    {
        QFETCH(QString, key);
        QFETCH(double, fontSize);
        QFETCH(bool, limited);
        QNCommonCellModel model;
        model.setKey(key);
        // Setting a key on a model without a font size fills in 15; before that the size reads 0,
        // as keyWidthWithoutKey checks.
        QCOMPARE(model.fontSize(), 15.0);
        if (fontSize > 0)
            model.setFontSize(fontSize);
        const double size = fontSize > 0 ? fontSize : 15.0;
        const double w = QFontMetricsF(QNKeyValueStyle::systemFont(size)).horizontalAdvance(key);
        // Half of a 375 wide screen less 15, which is 172.5. The limit is compared with the bare
        // text width, before the 10 of padding is added, so a text of 170 still gives 180, while
        // one of 180 is cut to 172.5 with no padding.
        const double limit = 375.0 / 2 - 15;
        // Checks the case itself: if the font in use made the long key too narrow, or a short one
        // too wide, the row would no longer test the branch it is meant for.
        QCOMPARE(w > limit, limited);
        QCOMPARE(model.keyWidth, limited ? 172.5 : w + 10);
    }

    // Rows repeat their keys at one size or another: each row's width is its own size's.
    void keyWidthOfRepeatedKeys()
    {
        // Sizes 15 and 20 come back after others, and one key comes back after another key, so a
        // width kept from an earlier model under the key alone, or under the size alone, would
        // give a wrong result here.
        const QList<double> sizes{15, 20, 15, 13, 20};
        for (const QString &key : {QStringLiteral("运单号"), QStringLiteral("物流公司"), QStringLiteral("运单号")}) {
            for (double size : sizes) {
                QNCommonCellModel model;
                // The size goes in before the key, the reverse of keyWidth, so both orders of
                // writing are covered.
                model.setFontSize(size);
                model.setKey(key);
                const double w = QFontMetricsF(QNKeyValueStyle::systemFont(size)).horizontalAdvance(key);
                QCOMPARE(model.keyWidth, w + 10);
            }
        }
        QNCommonCellModel small;
        small.setFontSize(13);
        small.setKey(QStringLiteral("运单号"));
        QNCommonCellModel large;
        large.setFontSize(20);
        large.setKey(QStringLiteral("运单号"));
        // Makes sure that the font really measures differently at 13 and 20; with equal widths the
        // loop above would prove nothing.
        QVERIFY(large.keyWidth > small.keyWidth);
    }

    void keyWidthWithoutKey()
    {
        QNCommonCellModel untouched;
        QCOMPARE(untouched.keyWidth, 0.0);
        QCOMPARE(untouched.fontSize(), 0.0);
        QCOMPARE(untouched.lineCount, qint64(-1));
        QNCommonCellModel fontOnly;
        fontOnly.setFontSize(13);
        // Writing the size alone already measures: the missing key counts as width 0 and the
        // padding of 10 remains. The untouched model stays at 0 because nothing was written to it.
        QCOMPARE(fontOnly.keyWidth, 10.0);
    }

    // The expected heights come to twice the margin plus the text height, plus the extra only in a
    // first or last row. A margin of 0 or less counts as 12 and a negative extra as 0. The first
    // row gives 2 × 8 + 20 + 10 = 46, the last 2 × 12 + 20 + 10 = 54, the middle one 24 + 20 = 44.
    void cellHeight_data()
    {
        QTest::addColumn<double>("marginTop");
        QTest::addColumn<double>("moreHeight");
        QTest::addColumn<bool>("top");
        QTest::addColumn<bool>("bottom");
        QTest::addColumn<double>("textHeight");
        QTest::addColumn<double>("expected");
        QTest::newRow("fresh row") << 0.0 << 0.0 << false << false << 0.0 << 24.0;
        QTest::newRow("first row with extra") << 8.0 << 10.0 << true << false << 20.0 << 46.0;
        QTest::newRow("last row with extra") << 0.0 << 10.0 << false << true << 20.0 << 54.0;
        QTest::newRow("middle row ignores extra") << 0.0 << 10.0 << false << false << 20.0 << 44.0;
        QTest::newRow("negative margins fall back") << -3.0 << -5.0 << true << true << 0.0 << 24.0;
    }

    void cellHeight()
    {
        QFETCH(double, marginTop);
        QFETCH(double, moreHeight);
        QFETCH(bool, top);
        QFETCH(bool, bottom);
        QFETCH(double, textHeight);
        QFETCH(double, expected);
        QNCommonCellModel model;
        model.margin_top = marginTop;
        model.moreHeight = moreHeight;
        model.isTop = top;
        model.isBottom = bottom;
        model.textHeight = textHeight;
        QCOMPARE(model.cellHeight(), expected);
        // Read after cellHeight(), which leaves its result behind for this getter.
        QCOMPARE(model.storedCellHeight(), expected);
        // cellHeight() also writes its fallbacks back into the fields: the cases put in margins of
        // 0 and -3, yet the margin is positive afterwards.
        QVERIFY(model.margin_top > 0);
        QVERIFY(model.moreHeight >= 0);
    }

    void types_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("types");
        QTest::newRow("two codes") << QStringLiteral("tel;copy") << QStringList{"tel", "copy"};
        QTest::newRow("one code") << QStringLiteral("click") << QStringList{"click"};
        // An empty type must give an empty list, not the list with one empty string that a plain
        // QString::split would return.
        QTest::newRow("none") << QString() << QStringList();
    }

    void types()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, types);
        QNCommonCellModel model;
        model.setType(type);
        QCOMPARE(model.types, types);
    }

    // The mapper goes through the writes, so mapped rows are measured and split as well.
    void mappingFromJson()
    {
        // The values deliberately come in other types than the fields: a number for the text ID,
        // texts for numbers, 1 for a bool, null for a margin.
        const QVariantMap values = keyValueJson("{'id': 7, 'key': '订单编号', 'value': '<b>1</b>', 'type': 'tel;copy', 'style': '2',"
                                         " 'upSpacing': '8', 'showUnderLine': 1, 'fontSize': '13', 'margin_top': null,"
                                         " 'textColor': '#FF0000', 'content': [{'key': '子项', 'value': 'a'}, 'skip me', 3,"
                                         " {'key': '子项二', 'content': [{'key': '孙'}]}]}").toMap();
        const auto model = QNCommonCellModel::fromVariant(values);
        QCOMPARE(model->ID, QStringLiteral("7"));
        QCOMPARE(model->key(), QStringLiteral("订单编号"));
        QCOMPARE(model->value, QStringLiteral("<b>1</b>"));
        QCOMPARE(model->types, (QStringList{"tel", "copy"}));
        QCOMPARE(model->style, qint64(2));
        QCOMPARE(model->upSpacing, 8.0);
        QVERIFY(model->showUnderLine);
        QCOMPARE(model->fontSize(), 13.0);
        const double w = QFontMetricsF(QNKeyValueStyle::systemFont(13)).horizontalAdvance(QStringLiteral("订单编号"));
        QCOMPARE(model->keyWidth, w + 10);
        // The null leaves the margin at 0. The fallback of 12 comes in only with cellHeight(),
        // which is not called here.
        QCOMPARE(model->margin_top, 0.0);
        QVERIFY(!model->textColor.isValid()); // colours are set in code only
        QCOMPARE(model->lineCount, qint64(-1));
        // Four entries go in, but the text and the number are dropped, so index 1 is the fourth
        // entry. Its own content is mapped in the same way, one level further down.
        QCOMPARE(model->content.size(), 2);
        QCOMPARE(model->content.at(0)->key(), QStringLiteral("子项"));
        QCOMPARE(model->content.at(1)->content.size(), 1);
        QCOMPARE(model->content.at(1)->content.at(0)->key(), QStringLiteral("孙"));
    }

    void mappingWrongTypes()
    {
        const auto model = QNCommonCellModel::fromVariant(
            keyValueJson("{'key': ['x'], 'style': {'a': 1}, 'content': 'nope', 'isFold': 'yes', 'lineCount': 'x'}").toMap());
        // Values that cannot be converted leave the field at its starting value, which for
        // lineCount is -1 and not 0. The text 'yes' does convert, to true.
        QCOMPARE(model->key(), QString());
        QCOMPARE(model->style, qint64(0));
        QVERIFY(model->content.isEmpty());
        QVERIFY(model->isFold);
        QCOMPARE(model->lineCount, qint64(-1));
    }

    void sections_data()
    {
        QTest::addColumn<QList<QNCommonCellModelPtr>>("rows");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("underlined"); // keys still underlined afterwards
        QTest::newRow("empty") << QList<QNCommonCellModelPtr>{} << QString() << QString();
        QTest::newRow("single row") << QList{row("A")} << "A" << QString();
        // A row with spacing above it opens a new section, and the last row of each section loses
        // its underline. C has spacing 8, so the sections are A,B and C,D; B and D lose their
        // lines, leaving A and C.
        QTest::newRow("split at spacing") << QList{row("A"), row("B"), row("C", 8), row("D")} << "A,B|C,D" << "A,C";
        QTest::newRow("first row with spacing makes no empty section")
            << QList{row("A", 5), row("B", 0, false), row("C", 1)} << "A,B|C" << "A";
    }

    void sections()
    {
        QFETCH(QList<QNCommonCellModelPtr>, rows);
        QFETCH(QString, expected);
        QFETCH(QString, underlined);
        // Copies the list, not the models: both lists hold the same pointers. The later comparison
        // therefore checks the order and identity of the rows and does not notice that underlines
        // were switched off in them.
        const QList<QNCommonCellModelPtr> before = rows;
        const auto sections = QNCommonCellModel::formatArrayWithKeyValues(rows);
        QCOMPARE(keysOf(sections), expected);
        QStringList still;
        for (const auto &r : rows)
            if (r->showUnderLine)
                still << r->key();
        QCOMPARE(still.join(QLatin1Char(',')), underlined);
        QCOMPARE(rows, before); // same objects, input untouched
        if (!rows.isEmpty())
            QCOMPARE(sections.first().first().get(), rows.first().get());
    }

    // Only a dictionary with a list under keyValues gives sections; other input gives none. In the
    // last case the text, the number and the null are dropped before grouping, and the spacing of
    // 10 on C starts the second section.
    void sectionsFromData_data()
    {
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<QString>("expected");
        QTest::newRow("list") << keyValueJson("[{'key': 'A'}]") << QString();
        QTest::newRow("text") << QVariant(QStringLiteral("keyValues")) << QString();
        QTest::newRow("none") << QVariant() << QString();
        QTest::newRow("no keyValues") << keyValueJson("{'rows': [{'key': 'A'}]}") << QString();
        QTest::newRow("keyValues not a list") << keyValueJson("{'keyValues': {'key': 'A'}}") << QString();
        QTest::newRow("non-dictionaries skipped")
            << keyValueJson("{'keyValues': [{'key': 'A'}, 'B', 1, null, {'key': 'C', 'upSpacing': 10}, {'key': 'D'}]}")
            << "A|C,D";
    }

    void sectionsFromData()
    {
        QFETCH(QVariant, data);
        QFETCH(QString, expected);
        QCOMPARE(keysOf(QNCommonCellModel::formatArrayWithData(data)), expected);
    }
};

QN_TEST_MAIN(tst_QNKeyValueModel)
#include "tst_QNKeyValueModel.moc"
