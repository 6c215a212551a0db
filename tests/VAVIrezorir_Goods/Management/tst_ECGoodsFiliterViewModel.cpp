// The goods filter's data against the sandbox gateway: the conditions and second-level
// sub-conditions fetched, the choice rule over sequences of taps (one choice per condition,
// second-level options chosen only through a sub-condition), the texts beside the titles, reset,
// and the output list rewritten in place for every list that holds it.

#include "QNTestMain.h"
#include "ECGoodsFiliterSubViewModel.h"
#include "ECGoodsFiliterViewModel.h"
#include "ECTestStore.h"
#include "QNSVP.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Each route string is also the key under which the gateway keeps its scripted answers and the
// last parameters received, so setFixture, setBehaviour and lastParam have to be given exactly the
// same text.
const QString kFiliterRoute = QStringLiteral("/ec/goods/getFilterConditions");
const QString kSubFiliterRoute = QStringLiteral("/ec/goods/getSubConditions");

// Keeps three results apart that a plain list would merge: no value gives "none", an empty list
// "[]", and positions 0 and 2 "[0,2]". The choice table expects "none" for a tap on a missing
// option but "[]" for one that opens a second level.
QString filiterPositionsText(const std::optional<QList<qint64>> &positions)
{
    if (!positions)
        return QStringLiteral("none");
    QStringList parts;
    for (qint64 p : *positions)
        parts << QString::number(p);
    return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Writes each entry as filterType:parentId:filterId and joins them with semicolons, so a
// comparison also fixes their order, as in "1:0:12;3:0:37". A key missing from an entry reads as
// 0, and no entries give an empty string.
QString filiterEntriesText(const QVariantList &entries)
{
    QStringList parts;
    for (const QVariant &entry : entries) {
        const QVariantMap map = entry.toMap();
        parts << QStringLiteral("%1:%2:%3").arg(map.value("filterType").toLongLong())
                     .arg(map.value("parentId").toLongLong()).arg(map.value("filterId").toLongLong());
    }
    return parts.join(QLatin1Char(';'));
}
} // namespace

// The gateway is shared by all cases, while each case builds its own view model, usually through
// fetched(). Sequences of choices run through act(), which needs a sub view model whose option has
// been fetched with fetchSub() before any "sub" step.
class tst_ECGoodsFiliterViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first and the directory it was started with still
    // exists at that moment.
    std::unique_ptr<SandboxGateway> m_gateway;

    // The filter with its conditions fetched.
    std::unique_ptr<ECGoodsFiliterViewModel> fetched()
    {
        auto vm = std::make_unique<ECGoodsFiliterViewModel>();
        // Both callbacks set the flag, so a returned view model means that the request was
        // answered, not that it succeeded. Null means only that no callback came in time; a test
        // that cares about the outcome looks at conditions() itself.
        bool done = false;
        vm->requestFiliterListSuccessBlock([&done] { done = true; }, [&done](const QString &) { done = true; });
        if (!QTest::qWaitFor([&done] { return done; }, QNTestRunner::kPatienceMs))
            return nullptr;
        return vm;
    }

    // The second level of option `index` of condition `section`, fetched as the panel does.
    bool fetchSub(ECGoodsFiliterSubViewModel &sub, ECGoodsFiliterViewModel &vm, qint64 section, qint64 index)
    {
        // The sub view model gets the pointer to the filter's own option, not a copy of it. That
        // is why the tests can read the fetched rows back through
        // vm.conditionAt(section)->itemAt(index).
        sub.itemModel = vm.conditionAt(section)->itemAt(index);
        sub.section = section;
        sub.itemIndex = index;
        bool done = false;
        // done ends the wait on either callback, ok is set by success alone. The result is
        // therefore false both for a refused or malformed answer and for a wait that ran out.
        bool ok = false;
        sub.getSubConditionsSuccessBlock([&] { done = ok = true; }, [&](const QString &) { done = true; });
        return QTest::qWaitFor([&done] { return done; }, QNTestRunner::kPatienceMs) && ok;
    }

    // "tap S I": a chip tap as the filter page makes it (the header text follows a redraw);
    // "sub S I R": sub-condition row R of option I chosen on the panel.
    std::optional<QList<qint64>> act(ECGoodsFiliterViewModel &vm, ECGoodsFiliterSubViewModel &sub, const QString &step)
    {
        // "sub 0 2 1" becomes section 0, index 2 and row 1. A "tap" has no fourth word, and that
        // word is read only on the "sub" path.
        const QStringList words = step.split(QLatin1Char(' '));
        const qint64 section = words.value(1).toLongLong();
        const qint64 index = words.value(2).toLongLong();
        if (words.first() == QLatin1String("tap")) {
            // The header text is asked for only when the tap names chips to redraw. With no value
            // or an empty list it stays as it was, so "sub 0 2 0" followed by "tap 0 2" keeps
            // 服饰/卫衣.
            const std::optional<QList<qint64>> redraw = vm.clickFiliterItem(section, index);
            if (redraw && !redraw->isEmpty())
                vm.getSubTitleSection(section, index);
            return redraw;
        }
        // The same sub view model serves every step, so it is pointed at this step's option again.
        // Nothing is fetched here: the option must already have its second-level list, or there is
        // no row to choose.
        sub.itemModel = vm.conditionAt(section)->itemAt(index);
        sub.section = section;
        sub.itemIndex = index;
        sub.setSelectedStatus(words.value(3).toLongLong());
        // Read after setSelectedStatus, which records the choice on the option; read earlier, it
        // would still be the previous sub-condition or none.
        const ECGoodsFiliterItemModelPtr chosen = sub.itemModel->subSelectedModel;
        // Here the title is set without looking at the redraw answer. Choosing row 2 after row 0
        // of the same option redraws no chip, yet the text has to change from 服饰/卫衣 to 服饰/外套.
        vm.getSubTitleSelectedItem(chosen, section, index);
        return vm.subFiliterSelectedItem(chosen, section, index);
    }

private slots:
    void initTestCase()
    {
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("zodud"));
    }

    void cleanupTestCase() { m_gateway->stop(); }

    // Qt Test runs this before every test function and every data row, so an answer scripted for
    // one row does not reach the next, and a toast found later belongs to the running row.
    void init()
    {
        ECTestStore::actAsStore();
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        QNSVP::dismissAll();
        QNTestToast::clearAll();
    }

    void conditionsFromTheServer()
    {
        auto vm = fetched();
        QVERIFY(vm);
        QVERIFY(vm->hasRequested);
        QCOMPARE(vm->conditions().size(), 3);
        const ECGoodsFiliterListModelPtr kind = vm->conditionAt(1);
        QCOMPARE(kind->title, QStringLiteral("商品类型"));
        // -1 stands for no choice; the invariant check in choiceRule expects the same value
        // whenever no option is marked.
        QCOMPARE(kind->lastSelectedItemIndex, -1);
        QCOMPARE(kind->itemList.size(), 3);
        // Numbers as text map like numbers; "id" is the option's itemId.
        QCOMPARE(kind->itemAt(0)->itemId, 21);
        QCOMPARE(kind->itemAt(0)->type, 2);
        // Option 2 of condition 0 is the one with a second level, which the later tests fetch and
        // choose from.
        QVERIFY(vm->conditionAt(0)->itemAt(2)->hasSub);
        QCOMPARE(vm->conditionAt(2)->itemList.size(), 7);
        QCOMPARE(vm->getTitle(2), QStringLiteral("库存"));
        // The store id travels as text: toString() of a JSON number would give an empty string and
        // fail here.
        QCOMPARE(m_gateway->lastParam(kFiliterRoute).value("storeId").toString(), QStringLiteral("7001"));
    }

    // Every row answers with errcode "0", so the outcome depends on the shape of the data alone.
    // An empty toast column means that the message is not checked.
    void conditionsAnswerVariants_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<int>("conditions");
        QTest::addColumn<QString>("toast");
        QTest::newRow("no conditionList") << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{}}} << 0 << QString();
        QTest::newRow("conditionList of the wrong kind")
            << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"conditionList", "坏数据"}}}} << 0 << QStringLiteral("筛选条件数据格式错误");
        // Only the option list inside the condition is unusable. The condition itself is still
        // taken, hence one condition and no expected message, unlike the rows where the condition
        // or the whole list is of the wrong kind.
        QTest::newRow("an option list of the wrong kind")
            << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"conditionList", QJsonArray{QJsonObject{{"title", "分组"}, {"itemList", 3}}}}}}}
            << 1 << QString();
        // Titles are shown as written: one with markup in it is told, and no condition is taken.
        QTest::newRow("markup in a title")
            << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"conditionList", QJsonArray{QJsonObject{{"title", "<b>分组</b>"}}}}}}}
            << 0 << QStringLiteral("筛选条件数据格式错误");
        QTest::newRow("a condition of the wrong kind")
            << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"conditionList", QJsonArray{QJsonObject{{"type", QJsonArray{}}}}}}}}
            << 0 << QStringLiteral("筛选条件数据格式错误");
    }
    void conditionsAnswerVariants()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(int, conditions);
        QFETCH(QString, toast);
        m_gateway->setFixture(kFiliterRoute, answer);
        auto vm = fetched();
        QVERIFY(vm);
        QVERIFY(vm->hasRequested);
        QCOMPARE(vm->conditions().size(), conditions);
        if (!toast.isEmpty())
            QVERIFY(QNTestToast::appears(toast));
        // A list is handed in first because setFiliterList() also answers false when it has none.
        // This way the false comes from there being nothing chosen.
        vm->filiterConditionList = std::make_shared<QVariantList>();
        QVERIFY(!vm->setFiliterList());
    }

    // A failed request still counts as answered, so the page can close; the list stays empty.
    void failedConditionsRequest()
    {
        m_gateway->setBehaviour(kFiliterRoute, SandboxGateway::Behaviour{.errcode = QStringLiteral("500"), .errmsg = QStringLiteral("服务繁忙")});
        auto vm = std::make_unique<ECGoodsFiliterViewModel>();
        // The optional tells a callback that never came from one that came with an empty message.
        // The success block is null, since only the failure path is expected to run.
        std::optional<QString> failed;
        vm->requestFiliterListSuccessBlock(nullptr, [&failed](const QString &message) { failed = message; });
        QTRY_VERIFY(failed);
        QCOMPARE(*failed, QStringLiteral("服务繁忙"));
        QVERIFY(vm->hasRequested);
        QVERIFY(vm->conditions().isEmpty());
    }

    // ---- the choice rule

    void choiceRule_data()
    {
        // steps run in order on one view model. lastRedraw is the answer of the last step only,
        // subTitles holds one text per condition, and entries is the output list as
        // filiterEntriesText writes it.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("lastRedraw");
        QTest::addColumn<QStringList>("subTitles");
        QTest::addColumn<QString>("entries");
        const QStringList none{QString(), QString(), QString()};
        QTest::newRow("first choice") << QStringList{"tap 1 0"} << "[0]" << QStringList{"", "实物商品", ""} << "2:0:21";
        QTest::newRow("the chosen option again switches off")
            << QStringList{"tap 1 0", "tap 1 0"} << "[0]" << none << "";
        // Both chips need a redraw, the released one first and the newly chosen one after it:
        // "[0,2]".
        QTest::newRow("another option moves the choice")
            << QStringList{"tap 1 0", "tap 1 2"} << "[0,2]" << QStringList{"", "付费券", ""} << "2:0:23";
        QTest::newRow("an option with a second level opens it")
            << QStringList{"tap 0 2"} << "[]" << none << "";
        QTest::newRow("a sub-condition chooses the option")
            << QStringList{"sub 0 2 0"} << "[2]" << QStringList{"服饰/卫衣", "", ""} << "4:13:131";
        QTest::newRow("the chosen second-level option is not switched off by a tap")
            << QStringList{"sub 0 2 0", "tap 0 2"} << "[]" << QStringList{"服饰/卫衣", "", ""} << "4:13:131";
        // Option 2 was already the chosen chip, so there is no position to redraw, while the title
        // and the entry move from 131 to 133.
        QTest::newRow("another sub-condition of the chosen option")
            << QStringList{"sub 0 2 0", "sub 0 2 2"} << "none" << QStringList{"服饰/外套", "", ""} << "4:13:133";
        // The entry changes its form along with the choice: a sub-condition goes out with its
        // option's id as parent, as in 4:13:132, a plain option with parent 0, as in 1:0:11.
        QTest::newRow("a plain option releases the sub-condition")
            << QStringList{"sub 0 2 1", "tap 0 0"} << "[2,0]" << QStringList{"新品", "", ""} << "1:0:11";
        // Condition 2 is tapped before condition 0, yet the entries come out 0 first. The redraw
        // "[1]" belongs to the second tap alone.
        QTest::newRow("two conditions give two entries in condition order")
            << QStringList{"tap 2 6", "tap 0 1"} << "[1]" << QStringList{"热销", "", "未设置"} << "1:0:12;3:0:37";
        // Positions out of range, option 9 of three and condition 5 of three, must change nothing
        // and answer with no value.
        QTest::newRow("not an option") << QStringList{"tap 1 9"} << "none" << none << "";
        QTest::newRow("not a condition") << QStringList{"tap 5 0"} << "none" << none << "";
    }
    void choiceRule()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, lastRedraw);
        QFETCH(QStringList, subTitles);
        QFETCH(QString, entries);
        auto vm = fetched();
        QVERIFY(vm);
        ECGoodsFiliterSubViewModel sub;
        // Fetched for every row, also for those without a "sub" step. Fetching marks nothing, so
        // the rows that only tap still start from no choice.
        QVERIFY(fetchSub(sub, *vm, 0, 2));
        std::optional<QList<qint64>> redraw;
        for (const QString &step : std::as_const(steps))
            redraw = act(*vm, sub, step);
        QCOMPARE(filiterPositionsText(redraw), lastRedraw);
        for (qint64 section = 0; section < 3; ++section)
            QCOMPARE(vm->conditionAt(section)->subTitle, subTitles.at(section));
        QCOMPARE(filiterEntriesText(vm->getFilterList()), entries);
        // The invariants: one chosen option per condition, at lastSelectedItemIndex; within a
        // second level only the chosen sub-condition is marked.
        for (const ECGoodsFiliterListModelPtr &condition : vm->conditions()) {
            // marked remembers the selected option while walking the list. A second one fails at
            // once, because marked is then no longer -1, and the final value must match
            // lastSelectedItemIndex, including -1 for none.
            qint64 marked = -1;
            for (qint64 i = 0; i < condition->itemList.size(); ++i) {
                const ECGoodsFiliterItemModelPtr option = condition->itemList.at(i);
                if (option->isSelected) {
                    QCOMPARE(marked, -1);
                    marked = i;
                }
                // Without a chosen sub-condition the expected value is false for every row, so a
                // released second level may not keep a mark.
                for (const ECGoodsFiliterItemModelPtr &s : std::as_const(option->subModelList))
                    QCOMPARE(s->isSelected, option->subSelectedModel && s->isSameChoice(*option->subSelectedModel));
            }
            QCOMPARE(condition->lastSelectedItemIndex, marked);
        }
    }

    // The output list is the host's own object: rewritten in place on confirm and on reset.
    void outputListRewrittenInPlace()
    {
        auto vm = fetched();
        QVERIFY(vm);
        ECGoodsFiliterSubViewModel sub;
        QVERIFY(fetchSub(sub, *vm, 0, 2));
        // The list starts with a foreign entry, so that a rewrite can be told from an append:
        // after the confirmation only the two chosen entries may be in it.
        auto host = std::make_shared<QVariantList>(QVariantList{QVariantMap{{"filterType", 9}}});
        // A second pointer to the same list. If the view model put a new list in place of the old
        // one, this holder would keep the old contents and the checks below would fail.
        const std::shared_ptr<QVariantList> heldByAList = host;
        QVERIFY(!vm->setFiliterList()); // no list handed in yet: nothing written
        vm->filiterConditionList = host;
        act(*vm, sub, QStringLiteral("sub 0 2 1"));
        act(*vm, sub, QStringLiteral("tap 1 1"));
        QVERIFY(vm->setFiliterList());
        QCOMPARE(filiterEntriesText(*heldByAList), QStringLiteral("4:13:132;2:0:22"));
        // The type is checked by itself because filiterEntriesText converts with toLongLong() and
        // would print the same text for a number stored as a string.
        QCOMPARE(heldByAList->first().toMap().value("filterId").typeId(), QMetaType::LongLong);
        // Choices made and abandoned do not reach the list until the next confirm.
        act(*vm, sub, QStringLiteral("tap 1 1"));
        QCOMPARE(filiterEntriesText(*heldByAList), QStringLiteral("4:13:132;2:0:22"));
        vm->resetFiliterHasSelected();
        // False again, as nothing is chosen, but the held list has lost its two entries by now. A
        // false result thus does not tell the host that its list is unchanged.
        QVERIFY(!vm->setFiliterList());
        QVERIFY(heldByAList->isEmpty());
        for (const ECGoodsFiliterListModelPtr &condition : vm->conditions()) {
            QCOMPARE(condition->lastSelectedItemIndex, -1);
            QVERIFY(condition->subTitle.isEmpty());
            for (const ECGoodsFiliterItemModelPtr &option : std::as_const(condition->itemList))
                QVERIFY(!option->isSelected && !option->subSelectedModel);
        }
        // The fetched second level stays.
        QCOMPARE(vm->conditionAt(0)->itemAt(2)->subModelList.size(), 3);
        // Row 1 was the sub-condition chosen above; the reset clears its mark although the row
        // itself is kept.
        QVERIFY(!vm->conditionAt(0)->itemAt(2)->subModelList.at(1)->isSelected);
    }

    // ---- the second level

    void subConditionsRequest()
    {
        auto vm = fetched();
        QVERIFY(vm);
        ECGoodsFiliterSubViewModel sub;
        QVERIFY(fetchSub(sub, *vm, 0, 2));
        // Compared as JSON values, so type and id must be sent as numbers; the text "13" would not
        // be equal.
        QCOMPARE(m_gateway->lastParam(kSubFiliterRoute).value("type"), QJsonValue(1));
        QCOMPARE(m_gateway->lastParam(kSubFiliterRoute).value("id"), QJsonValue(13));
        // The copy holds pointers to the option's own rows, so the marks read through it below are
        // those that setSelectedStatus changes.
        const QList<ECGoodsFiliterItemModelPtr> subs = vm->conditionAt(0)->itemAt(2)->subModelList;
        QCOMPARE(subs.size(), 3);
        QCOMPARE(subs.at(2)->itemId, 133);
        QCOMPARE(subs.at(2)->parentId, 13);
        sub.setSelectedStatus(1);
        QCOMPARE(sub.itemModel->subSelectedModel, subs.at(1));
        QVERIFY(!subs.at(0)->isSelected && subs.at(1)->isSelected && !subs.at(2)->isSelected);
        sub.setSelectedStatus(7); // no such row: nothing changes
        QCOMPARE(sub.itemModel->subSelectedModel, subs.at(1));
        // An option without sub-conditions gets an empty list.
        QVERIFY(fetchSub(sub, *vm, 0, 3));
        QVERIFY(vm->conditionAt(0)->itemAt(3)->subModelList.isEmpty());
    }

    // A failed or malformed second level leaves the option's list as it was.
    void subConditionsFailure_data()
    {
        QTest::addColumn<bool>("malformed");
        QTest::newRow("refused") << false;
        QTest::newRow("malformed") << true;
    }
    void subConditionsFailure()
    {
        QFETCH(bool, malformed);
        auto vm = fetched();
        QVERIFY(vm);
        if (malformed)
            m_gateway->setFixture(kSubFiliterRoute, QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"subConditionList", 5}}}});
        else
            m_gateway->setBehaviour(kSubFiliterRoute, SandboxGateway::Behaviour{.errcode = QStringLiteral("500"), .errmsg = QStringLiteral("服务繁忙")});
        ECGoodsFiliterSubViewModel sub;
        // Both rows must end in the failure callback. In the malformed one the errcode is "0", so
        // it is the unreadable list that has to turn the answer into a failure.
        QVERIFY(!fetchSub(sub, *vm, 0, 2));
        QVERIFY(vm->conditionAt(0)->itemAt(2)->subModelList.isEmpty());
        if (malformed)
            QVERIFY(QNTestToast::appears(QStringLiteral("筛选条件数据格式错误")));
    }
};

QN_TEST_MAIN(tst_ECGoodsFiliterViewModel)
#include "tst_ECGoodsFiliterViewModel.moc"
