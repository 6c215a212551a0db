// The choice rules of the customer filter's drawers on their own: the option sub-page's single
// and multiple choice with the option -1 standing for all and the ids it hands back, and the tag
// filter of the tag system 2.0: one condition per tag in the order of the last change, the
// number ranges it accepts (read as double), and the JSON of a condition.

#include "QNTestMain.h"
#include "ECCustomerFilterNewViewModel.h"
#include "ECCustomerFilterSubControllerNew.h"
#include "ECCustomerFiliterInputCell.h"
#include "ECCustomerFiliterSubController.h"

#include <QJsonDocument>
#include <QTest>

namespace {
// Options with these ids; a leading '*' marks one chosen.
ECCustomerFiliterConditions choiceOptions(const QString &marks)
{
    // Blank parts are skipped, so an empty string gives an empty list. "*-1,1" gives two options:
    // id -1 chosen and id 1 not chosen.
    ECCustomerFiliterConditions options;
    for (const QString &part : marks.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        auto option = std::make_shared<ECCustomerFiliterListConditionModel>();
        option->isSelected = part.startsWith(QLatin1Char('*'));
        // The star has to go before the conversion: toLongLong() on "*-1" would fail and return 0.
        // The minus sign stays, so -1 can be written like any other id.
        option->itemId = QString(part).remove(QLatin1Char('*')).toLongLong();
        options << option;
    }
    return options;
}

// Inverse of choiceOptions: it writes the options back in list order in the same notation, so a
// single string comparison checks the chosen and the unchosen options together.
QString choiceMarks(const ECCustomerFiliterConditions &options)
{
    QStringList parts;
    for (const ECCustomerFiliterConditionPtr &option : options)
        parts << (option->isSelected ? QStringLiteral("*") : QString()) + QString::number(option->itemId);
    return parts.join(QLatin1Char(','));
}

// An empty id list gives an empty string, which is how the data rows write "no ids".
QString choiceIds(const QVariantList &ids)
{
    QStringList parts;
    for (const QVariant &id : ids)
        parts << QString::number(id.toLongLong());
    return parts.join(QLatin1Char(','));
}

// Start and end value are left unset here, not empty: an unset bound has no key in the JSON, while
// an empty string is written out as "".
ECCustomerFilterConditionsModel choiceCondition(qint64 tagId, qint64 attrId)
{
    ECCustomerFilterConditionsModel condition;
    condition.tagId = tagId;
    condition.tagType = 1;
    condition.tagAttr = {{attrId, std::nullopt, std::nullopt}};
    return condition;
}
} // namespace

// Qt Test runs each test slot once per row of the _data slot with the same name. The choice,
// typing and range rules are static functions, so these tests need no page on screen.
class tst_ECCustomerFiliterChoiceRules : public QObject
{
    Q_OBJECT

private slots:
    void subPageChoice_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("local");
        // The tap is a row index, not an id: in "-1,*1,2" a tap of 2 hits the option with id 2,
        // but in "*1,2,3" it hits id 3.
        QTest::addColumn<int>("tap");
        QTest::addColumn<QString>("after");
        QTest::newRow("local: the tapped one only") << "*1,2,3" << true << 2 << "1,2,*3";
        // A local list behaves like radio buttons, so tapping the chosen row does not clear it.
        // The server rows below toggle instead and may end with nothing chosen.
        QTest::newRow("local: the chosen one stays chosen") << "*1,2,3" << true << 0 << "*1,2,3";
        QTest::newRow("local: several marked become one") << "*1,*2,3" << true << 2 << "1,2,*3";
        QTest::newRow("server: a second choice") << "-1,*1,2" << false << 2 << "-1,*1,*2";
        QTest::newRow("server: all clears the others") << "-1,*1,*2" << false << 0 << "*-1,1,2";
        QTest::newRow("server: another clears all") << "*-1,1,2" << false << 1 << "-1,*1,2";
        QTest::newRow("server: the last one off") << "-1,*1,2" << false << 1 << "-1,1,2";
        QTest::newRow("server: all off again") << "*-1,1,2" << false << 0 << "-1,1,2";
        // Index 5 in a list of two must leave the marks as they were.
        QTest::newRow("a row past the end") << "*1,2" << false << 5 << "*1,2";
    }
    void subPageChoice()
    {
        QFETCH(QString, options);
        QFETCH(bool, local);
        QFETCH(int, tap);
        QFETCH(QString, after);
        // The list is const, but it holds shared pointers: the call changes the options
        // themselves, and the same list is read back afterwards.
        const ECCustomerFiliterConditions list = choiceOptions(options);
        ECCustomerFiliterSubController::setSelectedStatus(list, tap, local);
        QCOMPARE(choiceMarks(list), after);
    }

    void subPageHandsBack_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("local");
        // The search type decides what happens to -1 in a server list: type 1 hands it back, type
        // 3 leaves it out, so there "all" and "nothing chosen" both give an empty list.
        QTest::addColumn<qint64>("searchType");
        QTest::addColumn<QString>("ids");
        QTest::newRow("local option") << "1,*2" << true << qint64(0) << "2";
        QTest::newRow("levels keep all") << "*-1,1" << false << qint64(1) << "-1";
        QTest::newRow("levels") << "-1,*1,*3" << false << qint64(1) << "1,3";
        QTest::newRow("tags drop all") << "*-1,1" << false << qint64(3) << "";
        QTest::newRow("tags") << "-1,*301,*302" << false << qint64(3) << "301,302";
        QTest::newRow("nothing chosen") << "-1,1" << false << qint64(3) << "";
    }
    void subPageHandsBack()
    {
        QFETCH(QString, options);
        QFETCH(bool, local);
        QFETCH(qint64, searchType);
        QFETCH(QString, ids);
        QCOMPARE(choiceIds(ECCustomerFiliterSubController::selectedItemIds(choiceOptions(options), local, searchType)), ids);
    }

    // What the range fields let through, judged at the place of the change.
    void rangeFieldTyping_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("typed");
        // 0 means whole numbers only; 2 is the number of digits allowed after the point.
        QTest::addColumn<qint64>("limited");
        QTest::addColumn<bool>("accept");
        // A null string means the field's text is not to be replaced; an empty but non-null one
        // means it is to be cleared, as in the row with a point typed after a blank.
        QTest::addColumn<QString>("replaced");
        QTest::newRow("whole numbers: a digit") << "12" << 2 << 0 << "3" << qint64(0) << true << QString();
        QTest::newRow("whole numbers: no point") << "12" << 2 << 0 << "." << qint64(0) << false << QString();
        QTest::newRow("whole numbers: no letter") << "12" << 1 << 0 << "a" << qint64(0) << false << QString();
        QTest::newRow("decimals: a point into nothing") << " " << 1 << 0 << "." << qint64(2) << false << "";
        QTest::newRow("decimals: a second point") << "1.2" << 3 << 0 << "." << qint64(2) << false << QString();
        QTest::newRow("decimals: two after the point") << "1.2" << 3 << 0 << "5" << qint64(2) << true << QString();
        QTest::newRow("decimals: a third after the point") << "1.25" << 4 << 0 << "5" << qint64(2) << false << QString();
        QTest::newRow("decimals: a digit before the point") << "1.25" << 0 << 0 << "9" << qint64(2) << true << QString();
        // Two characters are removed at position 2, so "1.25" becomes "1.7". The decimals are
        // counted on the result, not on the old text.
        QTest::newRow("decimals: over the selection") << "1.25" << 2 << 2 << "7" << qint64(2) << true << QString();
        // The edit is refused and the text is replaced by the largest value the field takes. The
        // next row types exactly that value and passes.
        QTest::newRow("decimals: over the top") << "100000001" << 9 << 0 << "1" << qint64(2) << false << "99999999.99";
        QTest::newRow("decimals: the top itself") << "99999999.9" << 10 << 0 << "9" << qint64(2) << true << QString();
    }
    void rangeFieldTyping()
    {
        QFETCH(QString, current);
        QFETCH(int, position);
        QFETCH(int, removed);
        QFETCH(QString, typed);
        QFETCH(qint64, limited);
        QFETCH(bool, accept);
        QFETCH(QString, replaced);
        const ECCustomerFiliterInputCell::Judgement judgement = ECCustomerFiliterInputCell::judge(current, position, removed, typed, limited);
        QCOMPARE(judgement.accept, accept);
        // QCOMPARE treats a null and an empty QString as equal, so null has to be compared
        // separately to tell "leave the text" from "clear it".
        QCOMPARE(judgement.replaceWith.isNull(), replaced.isNull());
        QCOMPARE(judgement.replaceWith, replaced);
    }

    // Tag-2.0 conditions: at most one per tag, moved to the end by its last change.
    void tagConditionsByLastChange()
    {
        // Tag 501 is added, then 502, then 501 again with another value: the second 501 replaces
        // the first and lands behind 502.
        ECCustomerFilterNewViewModel vm;
        vm.addFilterCondtion(choiceCondition(501, 5011));
        vm.addFilterCondtion(choiceCondition(502, 5021));
        vm.addFilterCondtion(choiceCondition(501, 5012));
        QCOMPARE(QString::fromUtf8(QJsonDocument::fromVariant(vm.tagsAttrList()).toJson(QJsonDocument::Compact)),
                 QStringLiteral(R"([{"tagAttr":[{"attrId":5021}],"tagId":502,"tagType":1},)"
                                R"({"tagAttr":[{"attrId":5012}],"tagId":501,"tagType":1}])"));
        // A condition without values is still stored: it replaces the one for 502 and moves to the
        // end instead of removing the tag.
        ECCustomerFilterConditionsModel emptied = choiceCondition(502, 0);
        emptied.tagAttr.clear();
        vm.addFilterCondtion(emptied);
        QCOMPARE(vm.condtionMutArr().last().tagAttr.size(), 0);
        // Removal goes by tag id: the value 0 given here differs from the stored 5012, yet the
        // condition for 501 goes.
        vm.removeFilterCondtion(choiceCondition(501, 0));
        QCOMPARE(vm.condtionMutArr().size(), 1);
        vm.removeTagsAttrList();
        QVERIFY(vm.tagsAttrList().isEmpty());
    }

    void tagNumberRanges_data()
    {
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        // An empty string stands for a refused range. Accepted bounds appear in the JSON as the
        // text that was typed, and an empty bound stays in as "".
        QTest::addColumn<QString>("condition");
        QTest::newRow("a range") << "12.5" << "30" << R"({"tagAttr":[{"attrId":5051,"endValue":"30","startValue":"12.5"}],"tagId":505,"tagType":5})";
        QTest::newRow("both empty") << "" << "" << R"({"tagAttr":[{"attrId":5051,"endValue":"","startValue":""}],"tagId":505,"tagType":5})";
        QTest::newRow("a minimum below 0") << "-1" << "" << "";
        QTest::newRow("a maximum of 200000000") << "" << "200000000" << "";
        // The upper limit is inclusive here and slightly higher than the 99999999.99 at which the
        // typing rule stops.
        QTest::newRow("a maximum of 100000000") << "" << "100000000" << R"({"tagAttr":[{"attrId":5051,"endValue":"100000000","startValue":""}],"tagId":505,"tagType":5})";
        // A float reads this as 100000000 and lets it pass.
        QTest::newRow("just above the maximum") << "" << "100000000.01" << "";
        QTest::newRow("no number") << "abc" << "" << "";
    }
    void tagNumberRanges()
    {
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        QFETCH(QString, condition);
        auto tag = std::make_shared<ECCustomerFiliterListConditionModel>();
        tag->tagId = 505;
        tag->type = 5;
        auto value = std::make_shared<ECCustomerFiliterListConditionModel>();
        value->attrId = 5051;
        // The tag's single value supplies the attrId of the condition; the bounds are attached to
        // it.
        tag->subInfo = {value};
        const auto made = ECCustomerFilterSubControllerNew::numberRangeCondition(tag, minimum, maximum);
        QCOMPARE(made ? QString::fromUtf8(QJsonDocument(made->toJson()).toJson(QJsonDocument::Compact)) : QString(), condition);
    }
};

// The moc include after this line is needed because the Q_OBJECT class is declared in a .cpp file.
QN_TEST_MAIN(tst_ECCustomerFiliterChoiceRules)
#include "tst_ECCustomerFiliterChoiceRules.moc"
