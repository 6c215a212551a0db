// The creation wizard's catalogue records and the solution choice's rows: mapping from the
// server's keys, the display-width shortening of solution titles and the app row's circle.

#include "QNTestMain.h"
#include "AMChooseSolutionAppTVCell.h"
#include "AMChooseSoulutionSectionHeaderView.h"
#include "AMChooseSoulutionTVCell.h"
#include "AMChooseStoreView.h"
#include "AMSolutionCategoryModel.h"
#include "AMSolutionInfoModel.h"
#include "QNModelMapper.h"
#include "QNScreen.h"
#include "QNTestInput.h"

#include <QJsonDocument>
#include <QLabel>
#include <QTest>

#include <cmath>

namespace {
// Two categories; the first carries one solution with one app category of two apps.
const char kCatalogue[] = R"([)"
    R"({"categoryName": "零售", "solutionInfoList": [)"
    R"({"id": 501, "solutionName": "智慧零售", "bizType": 1, "solutionAppList": [)"
    R"({"categoryName": "基础", "solutionAppList": [)"
    R"({"id": "a1", "appName": "商城", "appType": 1, "packId": "p1"},)"
    R"({"id": "a2", "appName": "会员", "appType": "3"}]}]}]},)"
    R"({"categoryName": "餐饮"}])";
} // namespace

// Works without a gateway: records are mapped from JSON literals, and rows are built directly,
// filled through their update methods and read back through their accessors.
class tst_AMChooseAppCatalogue : public QObject
{
    Q_OBJECT

    static QJsonObject json(const char *text) { return QJsonDocument::fromJson(text).object(); }

private slots:
    // The rows pin one rule: an ideograph counts two, everything else one, and the kept beginning
    // stays below a width of 10. Five ideographs make 10, so four remain (8); ten Latin letters
    // make 10, so nine remain. In "ab美食餐饮" the last ideograph would bring 8 up to 10 and is
    // dropped.
    void shortening_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::newRow("four Chinese shown whole") << QStringLiteral("美食餐饮") << QStringLiteral("美食餐饮");
        QTest::newRow("five Chinese keep four") << QStringLiteral("美食餐饮店") << QStringLiteral("美食餐饮");
        QTest::newRow("ten Latin keep nine") << QStringLiteral("abcdefghij") << QStringLiteral("abcdefghi");
        QTest::newRow("short never cut") << QStringLiteral("美食餐") << QStringLiteral("美食餐");
        QTest::newRow("mixed") << QStringLiteral("ab美食餐饮") << QStringLiteral("ab美食餐");
        QTest::newRow("digits count one") << QStringLiteral("12345678901") << QStringLiteral("123456789");
        // The comma counts one: 2 + 2 + 1 + 2 + 2 gives 9, and the next ideograph would make 11.
        QTest::newRow("full-width punctuation counts one")
            << QStringLiteral("美食，餐饮店铺") << QStringLiteral("美食，餐饮");
        QTest::newRow("empty") << QString() << QString();
    }
    void shortening()
    {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        // The limit is passed explicitly here, while the cell below applies its own. Both must
        // give the same text, so changing the cell's limit breaks these rows.
        QCOMPARE(AMChooseSoulutionTVCell::title(title, 10), shown);
        AMChooseSoulutionTVCell cell;
        cell.updateTitle(title, false);
        QCOMPARE(cell.titleLabel()->text(), shown);
    }

    // Only a string of exactly one character from U+4E00 to U+9FA5 qualifies. Both ends of the
    // range are included; two ideographs together or an empty string do not pass. The full-width
    // comma lies outside, which is why the shortening counts it as one.
    void chineseCharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("chinese");
        QTest::newRow("ideograph") << QStringLiteral("美") << true;
        QTest::newRow("first of range") << QStringLiteral("\u4e00") << true;
        QTest::newRow("last of range") << QStringLiteral("\u9fa5") << true;
        QTest::newRow("beyond range") << QStringLiteral("\u9fa6") << false;
        QTest::newRow("digit") << QStringLiteral("7") << false;
        QTest::newRow("letter") << QStringLiteral("Q") << false;
        QTest::newRow("full-width comma") << QStringLiteral("，") << false;
        QTest::newRow("two ideographs") << QStringLiteral("美食") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void chineseCharacter()
    {
        QFETCH(QString, text);
        QFETCH(bool, chinese);
        QCOMPARE(AMChooseSoulutionTVCell::isValidateChineseStr(text), chinese);
    }

    void selectionBarFollowsChoice()
    {
        AMChooseSoulutionTVCell cell;
        cell.updateTitle(QStringLiteral("零售"), true);
        // Asks isHidden() because the cell itself is never shown: isVisible() would be false for
        // the bar in both states.
        QVERIFY(!cell.lineView()->isHidden());
        cell.updateTitle(QStringLiteral("零售"), false);
        QVERIFY(cell.lineView()->isHidden());
    }

    void catalogueMapsNestedLists()
    {
        const auto categories = QNModelMapper::mapList<AMSolutionCategoryModel>(QJsonDocument::fromJson(kCatalogue).array());
        QCOMPARE(categories.size(), 2);
        QCOMPARE(categories[0].solutionInfoList.size(), 1);
        const AMSolutionModel &solution = categories[0].solutionInfoList[0];
        // Numeric ids and kinds arrive as text: 501 becomes "501" and bizType 1 becomes "1". For
        // appType the catalogue uses both forms, the number 1 and the text "3", and both end up as
        // strings.
        QCOMPARE(solution.solutionId, QStringLiteral("501"));
        QCOMPARE(solution.bizType, QStringLiteral("1"));
        QCOMPARE(solution.solutionAppList.size(), 1);
        // The key solutionAppList occurs on two levels: a solution's list holds app categories,
        // and each of those holds its apps under the same key.
        const auto &apps = solution.solutionAppList[0].solutionAppList;
        QCOMPARE(apps.size(), 2);
        QCOMPARE(apps[0].appId, QStringLiteral("a1"));
        QCOMPARE(apps[0].appType, QStringLiteral("1"));
        QCOMPARE(apps[1].appType, QStringLiteral("3"));
        // The second category has no solutionInfoList key at all; a missing list maps to an empty
        // one.
        QVERIFY(categories[1].solutionInfoList.isEmpty());
    }

    // Two server keys feed one field: "name" is used only when "solutionName" is absent, and an
    // entry with neither keeps an empty name.
    void solutionEntryName_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("name");
        QTest::newRow("only name") << R"({"name": "旧名"})" << QStringLiteral("旧名");
        QTest::newRow("both: solutionName wins") << R"({"name": "旧名", "solutionName": "新名"})"
                                                 << QStringLiteral("新名");
        QTest::newRow("neither") << R"({"id": 3})" << QString();
    }
    void solutionEntryName()
    {
        QFETCH(QString, json);
        QFETCH(QString, name);
        const auto info = QNModelMapper::map<AMSolutionInfoModel>(QJsonDocument::fromJson(json.toUtf8()).object());
        QCOMPARE(info.solutionName, name);
    }

    void solutionEntryFields()
    {
        // Mixes value forms on purpose: a number for a text field, a text for a number field, an
        // integer beyond double precision and a text that is no number.
        const auto info = QNModelMapper::map<AMSolutionInfoModel>(json(
            R"({"id": 9, "description": "说明", "linkUrl": "https://b.example/x", "sortIndex": "4", "tag": 2,)"
    R"("recommendSortIndex": 9007199254740993, "solutionType": "bad"})"));
        QCOMPARE(info.solutionID, QStringLiteral("9"));
        QCOMPARE(info.solutionDescription, QStringLiteral("说明"));
        QCOMPARE(info.linkUrl, QStringLiteral("https://b.example/x"));
        QCOMPARE(info.sortIndex, 4);
        QCOMPARE(info.tag, 2);
        // This is 2^53 + 1, which a double cannot hold; a conversion through double would give
        // 9007199254740992.
        QCOMPARE(info.recommendSortIndex, Q_INT64_C(9007199254740993));
        // Text that does not parse as a number leaves 0 and does not spoil the other fields.
        QCOMPARE(info.solutionType, 0);
    }

    // Kind "1" ignores the choice: its circle is ticked at half opacity either way. Kinds "2" and
    // "3" are drawn at full opacity, here ticked for the chosen one and plain for the one not
    // chosen.
    void appCircle_data()
    {
        QTest::addColumn<QString>("appType");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<double>("opacity");
        const QString on = QStringLiteral("am_icon_choose_circle_gary_selected");
        const QString off = QStringLiteral("am_icon_choose_circle_gary_normal");
        QTest::newRow("fixed, not chosen") << "1" << false << on << 0.5;
        QTest::newRow("fixed, chosen") << "1" << true << on << 0.5;
        QTest::newRow("default, chosen") << "2" << true << on << 1.0;
        QTest::newRow("optional, not chosen") << "3" << false << off << 1.0;
    }
    void appCircle()
    {
        QFETCH(QString, appType);
        QFETCH(bool, selected);
        QFETCH(QString, icon);
        QFETCH(double, opacity);
        AMChooseSolutionAppTVCell cell;
        AMSolutionAppModel app;
        app.appName = QStringLiteral("商城");
        app.introduce = QStringLiteral("线上开店");
        app.appType = appType;
        cell.updateWithSolutionAppModel(app, selected);
        QCOMPARE(cell.appName()->text(), app.appName);
        QCOMPARE(cell.introduce()->text(), app.introduce);
        QCOMPARE(cell.selectedIconImageName(), icon);
        QCOMPARE(cell.selectedIconOpacity(), opacity);
    }

    // An unknown kind leaves the reused row's circle as the previous app left it.
    void unknownAppKindKeepsIcon()
    {
        AMChooseSolutionAppTVCell cell;
        AMSolutionAppModel fixed;
        fixed.appType = QStringLiteral("1");
        // Leaves the circle at opacity 0.5, a value the next update would visibly change if it
        // touched the circle.
        cell.updateWithSolutionAppModel(fixed, false);
        AMSolutionAppModel odd;
        odd.appName = QStringLiteral("其他");
        odd.appType = QStringLiteral("7");
        cell.updateWithSolutionAppModel(odd, true);
        QCOMPARE(cell.appName()->text(), QStringLiteral("其他"));
        // The text has moved on to the new app while the circle has not: a reset to the usual look
        // would give 1.0 here.
        QCOMPARE(cell.selectedIconOpacity(), 0.5);
    }

    // Sizes marked w scale by the screen's width ratio, those marked h by its height ratio (the
    // design screen is 375 x 812); the app name sits h13.5 below the card's top.
    void rowsScaleWithTheScreen_data()
    {
        QTest::addColumn<QSizeF>("screen");
        QTest::newRow("design screen") << QSizeF(375, 812);
        QTest::newRow("larger screen") << QSizeF(414, 896);
    }
    void rowsScaleWithTheScreen()
    {
        QFETCH(QSizeF, screen);
        // Set before any row is built, so that sizes worked out in a constructor use this screen
        // as well.
        QNScreen::setMainScreenSize(screen);
        // Rounds to the nearest whole pixel, halves upwards. On the 414 x 896 screen w(14) is
        // 15.456 and gives 15, and h(13.5) is 14.896 and gives 15; on the design screen h(13.5)
        // gives 14.
        const auto w = [&screen](double points) { return int(std::lround(points * screen.width() / 375)); };
        const auto h = [&screen](double points) { return int(std::lround(points * screen.height() / 812)); };
        const int width = int(screen.width());

        AMChooseSolutionAppTVCell app;
        app.resize(width, 70);
        app.show(); // a hidden widget lays out on showing
        // The name label's parent is the card, so the label positions below are relative to the
        // card and not to the row.
        QWidget *card = app.appName()->parentWidget();
        QCOMPARE(card->geometry(), QRect(w(14), 0, width - 2 * w(14), 70 - h(10)));
        QCOMPARE(app.appName()->geometry().topLeft(), QPoint(w(18), h(13.5)));
        QCOMPARE(app.appName()->height(), 17);
        // Only the top offset scales; the name's height of 17 and the gap of 4 are fixed. On the
        // larger screen the introduction starts at 15 + 17 + 4 = 36.
        QCOMPARE(app.introduce()->geometry().topLeft(), QPoint(w(18), h(13.5) + 17 + 4));

        AMChooseSoulutionTVCell solution;
        solution.resize(width / 4, 50);
        solution.show();
        // The left margin scales but the 14 on the right is fixed. On the larger screen the cell
        // is 414 / 4 = 103 wide in whole pixels, which leaves 103 - 15 - 14 = 74 for the title.
        QCOMPARE(solution.titleLabel()->geometry(), QRect(w(14), 0, width / 4 - w(14) - 14, 50));
        QCOMPARE(solution.lineView()->width(), w(4));

        AMChooseSoulutionSectionHeaderView header;
        header.resize(width, 40);
        header.show();
        QCOMPARE(header.titleLabel()->geometry(), QRect(w(14), 0, width - w(14) - w(19), 40));
        // The arrow keeps a scaled margin of 14 to the right and is centred vertically. On the
        // larger screen it measures 15 x 18 and sits at x = 384, y = (40 - 18) / 2 = 11.
        QCOMPARE(header.arrowIcon()->geometry(), QRect(width - w(14) - w(14), (40 - h(16)) / 2, w(14), h(16)));
        // The screen size is shared by the whole process, so the design size is put back for the
        // cases that follow.
        QNScreen::setMainScreenSize(QSizeF(375, 812));
    }

    void storeRow()
    {
        // Built without a title, the row falls back to the store wording; a title given to the
        // constructor replaces only the left label.
        AMChooseStoreView defaulted;
        QCOMPARE(defaulted.titleLabel()->text(), QStringLiteral("选择店铺"));
        QCOMPARE(defaulted.contentLabel()->text(), QStringLiteral("请选择"));
        AMChooseStoreView row(QStringLiteral("所属行业"));
        QCOMPARE(row.titleLabel()->text(), QStringLiteral("所属行业"));
        row.updateContentTitle(QStringLiteral("零售"));
        QCOMPARE(row.contentLabel()->text(), QStringLiteral("零售"));
    }

    void headerLooks()
    {
        AMChooseSoulutionSectionHeaderView header;
        int taps = 0;
        header.resize(200, 40);
        header.show();
        // The header has no action yet, so this tap also shows that an empty actionBlock is not
        // called.
        QN_TAP(&header);
        QCOMPARE(taps, 0); // no action set: a tap does nothing
        header.actionBlock = [&taps] { ++taps; };
        // A category that is not chosen shows its arrow on grey; the chosen one further down loses
        // the arrow and turns white.
        header.updateSoulutionCategory(QStringLiteral("零售"), false);
        QVERIFY(!header.arrowIcon()->isHidden());
        QCOMPARE(header.backgroundColor(), QColor(0xF2, 0xF2, 0xF2));
        QN_TAP(&header);
        QCOMPARE(taps, 1);
        header.updateSoulutionCategory(QStringLiteral("零售"), true);
        QVERIFY(header.arrowIcon()->isHidden());
        QCOMPARE(header.backgroundColor(), QColor(Qt::white));
        // The same header also serves app categories, which have no chosen state: no arrow, and a
        // lighter grey than a solution category that is not chosen.
        header.updateAppCategory(QStringLiteral("基础应用"));
        QVERIFY(header.arrowIcon()->isHidden());
        QCOMPARE(header.titleLabel()->text(), QStringLiteral("基础应用"));
        QCOMPARE(header.backgroundColor(), QColor(0xF9, 0xF9, 0xF9));
    }
};

// The cells and headers are widgets, which need a GUI application to exist.
QN_TEST_MAIN(tst_AMChooseAppCatalogue)
#include "tst_AMChooseAppCatalogue.moc"
