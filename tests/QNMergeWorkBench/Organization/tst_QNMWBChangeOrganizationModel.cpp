// The organisation records: the search rows' highlighted texts, the section headers, the
// current node's mark and the folding of a section's rows.

#include "QNTestMain.h"
#include "QNMWBChangeOrganizationModel.h"
#include "QNNetworkGlobal.h"

#include <QJsonArray>
#include <QTest>

using Spans = QList<QNMWBStyledText::Span>;
// Checks how organisation nodes and sections turn into what the list draws: coloured text spans, a
// header line, a selected index and row heights. Nodes and sections are mostly built through
// fromJson(), the way an answer would fill them, and then read back through their display methods.
// Each slot ending in _data fills the table that its namesake reads row by row with QFETCH, so
// column names and types must match on both sides. The metatype declaration lets a span list be
// such a column. The session's current node is shared state, set by the one test that needs it.
Q_DECLARE_METATYPE(Spans)

class tst_QNMWBChangeOrganizationModel : public QObject
{
    Q_OBJECT

private slots:
    // A span pairs a piece of text with its colour, written as hex without '#': 1D72FF for a
    // match, 212121 for the rest. In "aaa" with the key "aa" the match takes the first two letters
    // and the search goes on after them, so the last "a" is left over as ordinary text.
    void highlightSpans_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<Spans>("spans");
        QTest::addColumn<bool>("styled");
        // Without a key the one span has an empty colour. That differs from a key that matches
        // nothing, as in "AB" with "ab", where the text still gets 212121 and the font size.
        QTest::newRow("no key: plain") << "南山门店" << "" << Spans{{"南山门店", ""}} << false;
        QTest::newRow("no text: nothing") << "" << "门店" << Spans{} << false;
        QTest::newRow("one match at the end") << "南山门店" << "门店" << Spans{{"南山", "212121"}, {"门店", "1D72FF"}} << true;
        QTest::newRow("never overlapping") << "aaa" << "aa" << Spans{{"aa", "1D72FF"}, {"a", "212121"}} << true;
        QTest::newRow("case is exact") << "AB" << "ab" << Spans{{"AB", "212121"}} << true;
        QTest::newRow("every match") << "门店A门店" << "门店"
                                     << Spans{{"门店", "1D72FF"}, {"A", "212121"}, {"门店", "1D72FF"}} << true;
    }
    void highlightSpans()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(Spans, spans);
        QFETCH(bool, styled);
        const QNMWBStyledText result = QNMWBChangeOrganizationItemModel::setAttributeWithText(text, key);
        QCOMPARE(result.spans, spans);
        // The size is 14 once a key has been applied to a text, and stays 0 for the plain and the
        // empty result.
        QCOMPARE(result.fontSize, styled ? 14 : 0);
    }

    // The row of a found node: the parent, " / ", then the node, the key marked in both.
    void searchRowTexts_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<bool>("noResult");
        QTest::addColumn<QString>("shown");
        // Counts highlighted spans over the whole row: "深圳门店" and "南山门店" each hold the key once,
        // which makes 2.
        QTest::addColumn<int>("marked");
        QTest::newRow("parent and node") << "深圳门店" << false << "深圳门店 / 南山门店" << 2;
        QTest::newRow("no parent: no separator") << "" << false << "南山门店" << 1;
        // The node keeps its name here too, yet the row shows the searched key after the prefix,
        // and that key is the one marked span.
        QTest::newRow("an empty search") << "" << true << "未搜索到：门店" << 1;
    }
    void searchRowTexts()
    {
        QFETCH(QString, parent);
        QFETCH(bool, noResult);
        QFETCH(QString, shown);
        QFETCH(int, marked);
        QNMWBChangeOrganizationItemModel node;
        node.vidName = QStringLiteral("南山门店");
        node.parentVidName = parent;
        node.isNoResult = noResult;
        node.searchKey = QStringLiteral("门店");
        const QNMWBStyledText text = node.showAttrStr();
        QCOMPARE(text.plainText(), shown);
        int highlighted = 0;
        // Both colours are checked, so a separator or prefix in a third colour fails as surely as
        // a wrong highlight.
        for (const QNMWBStyledText::Span &span : text.spans) {
            if (span.color == QLatin1String("1D72FF")) {
                QCOMPARE(span.text, QString("门店"));
                ++highlighted;
            } else {
                QCOMPARE(span.color, QString("212121"));
            }
        }
        QCOMPARE(highlighted, marked);
    }

    // A node name is text, never markup: the row shows it as typed and styles only the key.
    void nodeNamesAreEscapedBeforeHighlighting()
    {
        QNMWBChangeOrganizationItemModel node;
        node.vidName = QStringLiteral("<img src=x>门店<b>");
        node.searchKey = QStringLiteral("门店");
        // The spans carry bare hex colours; the '#' appears only in the markup that html() builds.
        // Escaping has to touch the name's own characters and leave the generated span tags alone.
        const QString html = node.showAttrStr().html();
        QVERIFY(!html.contains("<img"));
        QVERIFY(!html.contains("<b>"));
        QVERIFY(html.contains("&lt;img src=x&gt;"));
        QVERIFY(html.contains("color:#1D72FF\">门店</span>"));
    }

    void sectionHeaders_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("title");
        // The count may come as a number or as text and reads the same in the header. When both
        // fields are absent, the space and the brackets remain.
        QTest::newRow("name and count") << QJsonObject{{"vidTypeName", "门店"}, {"count", 15}} << "门店 (15)";
        QTest::newRow("count as text") << QJsonObject{{"vidTypeName", "区域"}, {"count", "12"}} << "区域 (12)";
        QTest::newRow("nothing named") << QJsonObject{} << " ()";
    }
    void sectionHeaders()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, title);
        const QNMWBChangeOrganizationSectionPtr section = QNMWBChangeOrganizationSectionModel::fromJson(json);
        QCOMPARE(section->showSectionTitle(), title);
        // Built once: a later page's count leaves the header as it was.
        section->count = QStringLiteral("99");
        QCOMPARE(section->showSectionTitle(), title);
        QCOMPARE(section->headerHeight(), 54.0);
    }

    // Further pages exist as the answer says, in whichever form it sends the flag; absent is none.
    void sectionMore_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("more");
        QTest::newRow("true") << QJsonObject{{"more", true}} << true;
        QTest::newRow("false") << QJsonObject{{"more", false}} << false;
        QTest::newRow("absent") << QJsonObject{} << false;
        QTest::newRow("null") << QJsonObject{{"more", QJsonValue::Null}} << false;
        QTest::newRow("1") << QJsonObject{{"more", 1}} << true;
        QTest::newRow("text true") << QJsonObject{{"more", "true"}} << true;
        // A non-empty text is not enough to mean true: "0" has to be read for its value.
        QTest::newRow("text 0") << QJsonObject{{"more", "0"}} << false;
    }
    void sectionMore()
    {
        QFETCH(QJsonObject, json);
        QFETCH(bool, more);
        QCOMPARE(QNMWBChangeOrganizationSectionModel::fromJson(json)->more, more);
    }

    // The current node is the one with the session's vid and vidType; a node of another type
    // with the same id is not it.
    void theCurrentNodeIsMarked()
    {
        // The first argument is the vid and the third the vidType, so the current node is "7" of
        // type "3". It is set before the lists are parsed, because the selection is read straight
        // after fromJson().
        QNNetworkGlobal::sharedInstance().setVid("7", "当前", "3", "1/7", "门店", "m");
        QJsonArray nodes;
        // Node 0 shares only the id with the session, nodes 1 and 2 only the type, and node 3
        // both, so index 3 is expected. Node 1 sends its fields as numbers, and its vid must still
        // read as the text "5".
        nodes << QJsonObject{{"vid", "7"}, {"vidType", "2"}} << QJsonObject{{"vid", 5}, {"vidType", 3}}
              << QJsonObject{{"vid", "6"}, {"vidType", "3"}} << QJsonObject{{"vid", "7"}, {"vidType", "3"}};
        const QNMWBChangeOrganizationSectionPtr section =
            QNMWBChangeOrganizationSectionModel::fromJson({{"vidType", "3"}, {"vidInfoList", nodes}});
        QCOMPARE(section->selectedIndex, 3);
        QVERIFY(!section->vidInfoList().at(0)->isSelected);
        QVERIFY(section->vidInfoList().at(3)->isSelected);
        QCOMPARE(section->vidInfoList().at(1)->vid, QString("5"));
        const QNMWBChangeOrganizationSectionPtr none =
            QNMWBChangeOrganizationSectionModel::fromJson({{"vidInfoList", QJsonArray{nodes.at(0)}}});
        // The single node here matches by id alone; -1 stands for no current node in the section.
        QCOMPARE(none->selectedIndex, -1);
    }

    void foldingSetsEveryRowsHeight()
    {
        const QNMWBChangeOrganizationSectionPtr section = QNMWBChangeOrganizationSectionModel::fromJson(
            {{"vidInfoList", QJsonArray{QJsonObject{{"vid", "1"}}, QJsonObject{{"vid", "2"}}}}});
        // Folding works through the rows' own heights: the nodes stay in the list and report 0.
        section->setIsFlow(true);
        for (const QNMWBChangeOrganizationItemPtr &node : section->vidInfoList())
            QCOMPARE(node->rowHeight(), 0.0);
        // A later page joins folded, as the rows it follows.
        section->appendVidInfoList({QNMWBChangeOrganizationItemModel::fromJson({{"vid", "3"}})});
        QCOMPARE(section->vidInfoList().last()->rowHeight(), 0.0);
        // Unfolding must reach all three rows, including the one that was appended while the
        // section was folded.
        section->setIsFlow(false);
        for (const QNMWBChangeOrganizationItemPtr &node : section->vidInfoList())
            QCOMPARE(node->rowHeight(), 54.0);
    }
};

// Q_OBJECT in a source file needs its generated moc code included below, after the class is
// complete.
QN_TEST_MAIN(tst_QNMWBChangeOrganizationModel)
#include "tst_QNMWBChangeOrganizationModel.moc"
