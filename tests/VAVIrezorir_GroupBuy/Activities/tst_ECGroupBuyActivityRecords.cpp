// The activity records and rows without a server: the state derived from the begin and end
// times, the information rows in groups, the list row's lines and its button colours, the goods
// row, the countdown strip's numbers and looks, the detail's operation buttons and the hosts its
// web detail opens.

#include "QNTestMain.h"
#include "ECGroupBuyActivityDetailController.h"
#include "ECGroupBuyActivityDetailInfoCell.h"
#include "ECGroupBuyActivityDetailModel.h"
#include "ECGroupBuyActivityDetailTimeDownView.h"
#include "ECGroupBuyActivityDetailViewModel.h"
#include "ECGroupBuyActivityGoodsCell.h"
#include "ECGroupBuyActivityListCell.h"
#include "ECGroupBuyActivityListModel.h"
#include "PZImageView.h"
#include "QNLog.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

namespace {
// 2026-12-29 10:00:00 in milliseconds.
constexpr qint64 kGbRecordsBegin = 1766998800000;
} // namespace

// Qt Test runs the private slots one by one. A slot whose name ends in _data fills a table, and
// its twin of the same base name then runs once per row; QFETCH reads a column of the current row,
// and QTEST compares a result with the column it names. Slots without such a twin run once. A
// failed check returns from the slot at once, so later checks are skipped for that row only.
class tst_ECGroupBuyActivityRecords : public QObject
{
    Q_OBJECT

private slots:
    // Rows share an activity one hour long and move only the current time, except where a row
    // alters the reply itself. The expected codes are 100 before the begin, 230 from the begin's
    // second on, and 300 from the end's second on, so the begin counts as running and the end as
    // over.
    void stateFromTimes_data()
    {
        QTest::addColumn<qint64>("nowMs");
        QTest::addColumn<QJsonObject>("reply");
        // A value streamed into a row must have exactly the column's type, since Qt Test does not
        // convert between integer types. That is why the states are written as quint64(100) and
        // not as a plain 100.
        QTest::addColumn<quint64>("state");
        const QJsonObject hour{{"beginTime", QString::number(kGbRecordsBegin)},
                               {"endTime", QString::number(kGbRecordsBegin + 3600000)}};
        QTest::newRow("a second before the begin") << kGbRecordsBegin - 1000 << hour << quint64(100);
        QTest::newRow("the begin's second") << kGbRecordsBegin << hour << quint64(230);
        QTest::newRow("running") << kGbRecordsBegin + 60000 << hour << quint64(230);
        QTest::newRow("the end's second") << kGbRecordsBegin + 3600000 << hour << quint64(300);
        QJsonObject late = hour;
        late.insert("endTime", QString::number(kGbRecordsBegin + 3600999));
        // The end lies 3600999 ms after the begin and the current time 3600000 ms after it.
        // Compared in milliseconds the activity would have 999 ms left and be 230; cut to whole
        // seconds the two are equal, which gives 300.
        QTest::newRow("an end's milliseconds are dropped") << kGbRecordsBegin + 3600000 << late << quint64(300);
        // An empty reply has neither time. Both then count as the epoch, which is long past at the
        // current time given here, so the record is over rather than waiting or invalid.
        QTest::newRow("no times read as 1970") << kGbRecordsBegin << QJsonObject() << quint64(300);
        // The reply says 100, not begun, while the current time is two hours after the begin and
        // one hour after the end. The derived 300 has to replace the code that came with the
        // reply.
        QJsonObject claimed = hour;
        claimed.insert("activityState", 100);
        QTest::newRow("the clock decides, not the reply") << kGbRecordsBegin + 7200000 << claimed << quint64(300);
    }
    void stateFromTimes()
    {
        QFETCH(qint64, nowMs);
        QFETCH(QJsonObject, reply);
        // The current time is handed to fromJson as an argument, so the result does not depend on
        // when the test runs and each boundary can be hit to the second.
        const auto record = ECGroupBuyActivityDetailModel::fromJson(reply, QDateTime::fromMSecsSinceEpoch(nowMs));
        QTEST(record.activityState, "state");
    }

    // Each comparison writes both instants, to the second, to the debug log.
    void comparedInstantsLogged()
    {
        QStringList lines;
        QNLogging::setSink([&lines](const QString &line) { lines << line; });
        // The two instants differ by 800 ms within the same second. They must compare as equal
        // (0), and the single log line must hold the same second-precise stamp twice, once for
        // each argument.
        const QDateTime one = QDateTime(QDate(2026, 12, 29), QTime(10, 0, 5, 900));
        const QDateTime another = QDateTime(QDate(2026, 12, 29), QTime(10, 0, 5, 100));
        QCOMPARE(ECGroupBuyActivityDetailModel::compareOneDay(one, another), 0);
        QNLogging::setSink({});
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().contains(QStringLiteral("29-12-2026-100005")));
        QCOMPARE(lines.first().count(QStringLiteral("29-12-2026-100005")), 2);
    }

    // A row whose upSpacing is not zero starts a new group, and rows with zero join the group
    // before them. For 0 5 0 0 8 the cuts fall before the second and the fifth row, which leaves
    // groups of 1, 3 and 1.
    void grouping_data()
    {
        QTest::addColumn<QList<double>>("spacings");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("0 5 0 0 8") << QList<double>{0, 5, 0, 0, 8} << QList<int>{1, 3, 1};
        // Spacing on the very first row must not put an empty group in front of it: 5 0 gives one
        // group of two, not sizes 0 and 2.
        QTest::newRow("a first row with spacing") << QList<double>{5, 0} << QList<int>{2};
        // A lone row still forms a group, so the last group has to be kept even when no further
        // spacing closes it. No rows at all give no groups, not one empty group.
        QTest::newRow("one row") << QList<double>{0} << QList<int>{1};
        QTest::newRow("none") << QList<double>{} << QList<int>{};
    }
    void grouping()
    {
        QFETCH(QList<double>, spacings);
        QFETCH(QList<int>, sizes);
        QJsonArray rows;
        for (int i = 0; i < spacings.size(); ++i)
            rows.append(QJsonObject{{"key", QStringLiteral("行%1").arg(i)}, {"value", "v"}, {"upSpacing", spacings.at(i)}});
        const auto record = QNModelMapper::map<ECGroupBuyActivityDetailModel>(QJsonObject{{"keyValues", rows}});
        const auto groups = ECGroupBuyActivityDetailViewModel::sepdataBySpace(record.keyValues);
        QList<int> got;
        for (const auto &group : groups)
            got << int(group.size());
        QCOMPARE(got, sizes);
        // Sizes alone would not notice shuffled rows, so the first row's key is checked too. The
        // guard is needed because first() on an empty list is not allowed, and the last data row
        // has no groups.
        if (!groups.isEmpty())
            QCOMPARE(groups.first().first().key(), QStringLiteral("行0"));
    }

    // A foldable row (style 100) reports the height -1, so the table measures it after every
    // flip; the same row of style 1 reports the height its text gives. Style-1 and foldable rows
    // draw their separator exactly when the row asks for one.
    void infoRowHeightsAndSeparators_data()
    {
        QTest::addColumn<qint64>("style");
        QTest::addColumn<bool>("underLine");
        QTest::newRow("foldable with its line") << qint64(100) << true;
        QTest::newRow("foldable without") << qint64(100) << false;
        QTest::newRow("explained with its line") << qint64(1) << true;
        QTest::newRow("explained without") << qint64(1) << false;
    }
    void infoRowHeightsAndSeparators()
    {
        QFETCH(qint64, style);
        QFETCH(bool, underLine);
        auto row = QNModelMapper::map<ECGroupBurActivityDetailCellModel>(
            QJsonObject{{"key", "规则"}, {"value", "满100减10"}, {"style", style}, {"showUnderLine", underLine}});
        if (style == 100)
            QCOMPARE(row.cellHeight(), -1.0);
        else
            QVERIFY(row.cellHeight() > 0);
        ECGroupBuyActivityDetailInfoCell cell;
        cell.resize(375, 120);
        cell.setKeyValues({{row}});
        // Foldable rows and explained rows keep their separators in different lists, so the list
        // to look at follows the style. With one row set, exactly one separator is expected even
        // when it is hidden.
        const QList<QWidget *> lines = style == 100 ? cell.foldLines() : cell.desLines();
        QCOMPARE(lines.size(), 1);
        // The cell is never shown here, so isVisible() would be false for every child.
        // isVisibleTo(&cell) instead asks whether the line would appear if the cell were shown,
        // which reflects the row's own flag.
        QCOMPARE(lines.first()->isVisibleTo(&cell), underLine);
    }

    // Times may arrive as text in milliseconds or as numbers in seconds, and both must give the
    // same line. A missing time leaves its side blank while the label and the " - " stay.
    void rowLines_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QString>("activityLine");
        QTest::addColumn<QString>("pickupLine");
        // The expected texts are built from the same instant in local time, not written out as
        // fixed strings, so the rows hold in whatever time zone the test runs.
        const QDateTime begin = QDateTime::fromMSecsSinceEpoch(kGbRecordsBegin);
        const QString b = begin.toString(QStringLiteral("yyyy.MM.dd HH:mm"));
        const QString e = begin.addSecs(3600).toString(QStringLiteral("yyyy.MM.dd HH:mm"));
        QTest::newRow("milliseconds")
            << QJsonObject{{"beginTime", QString::number(kGbRecordsBegin)}, {"endTime", QString::number(kGbRecordsBegin + 3600000)},
                           {"pickupBeginTime", QString::number(kGbRecordsBegin)}, {"pickupEndTime", QString::number(kGbRecordsBegin + 3600000)}}
            << QStringLiteral("活动时间:%1 - %2").arg(b, e) << QStringLiteral("提货时间:%1 - %2").arg(b, e);
        // The begin is 1766998800 here and the end 3600 more. Nothing in the reply names the unit,
        // yet the line must equal the one from milliseconds. The pickup times are left out, so
        // that line keeps only its label and dash.
        QTest::newRow("seconds, as numbers")
            << QJsonObject{{"beginTime", kGbRecordsBegin / 1000}, {"endTime", kGbRecordsBegin / 1000 + 3600}}
            << QStringLiteral("活动时间:%1 - %2").arg(b, e) << QStringLiteral("提货时间: - ");
        // An empty begin prints as blank, not as a date in 1970. This differs from the derived
        // state above, where missing times do count as 1970.
        QTest::newRow("no begin") << QJsonObject{{"beginTime", ""}, {"endTime", QString::number(kGbRecordsBegin + 3600000)}}
                                  << QStringLiteral("活动时间: - %1").arg(e) << QStringLiteral("提货时间: - ");
    }
    void rowLines()
    {
        QFETCH(QJsonObject, reply);
        const auto row = QNModelMapper::map<ECGroupBuyActivityListModel>(reply);
        QTEST(row.activityTimeLine(), "activityLine");
        QTEST(row.pickupTimeLine(), "pickupLine");
    }

    // Colours are hex strings without a leading #, and a fourth pair is the opacity: FFB0254D is
    // the reminder's orange at 4D, 77 of 255 or about 30 percent. Qt's own eight-digit form puts
    // the opacity first, so the string cannot be passed to QColor unchanged.
    void buttonColours_data()
    {
        QTest::addColumn<quint64>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("border");
        QTest::newRow("remind") << quint64(100) << "FFFFFF" << "FFB025" << "FFB025";
        QTest::newRow("cancel") << quint64(110) << "FFFFFF" << "FFB0254D" << "FFB0254D";
        QTest::newRow("view") << quint64(200) << "61616A" << "FFFFFF" << "E1E0E6";
        QTest::newRow("start") << quint64(210) << "FFFFFF" << "2589FF" << "2589FF";
        QTest::newRow("start again") << quint64(211) << "FFFFFF" << "2589FF" << "2589FF";
        QTest::newRow("share") << quint64(220) << "FFFFFF" << "2589FF" << "2589FF";
        // A code with no look of its own gives three empty strings rather than some default
        // colour.
        QTest::newRow("unknown") << quint64(400) << "" << "" << "";
    }
    void buttonColours()
    {
        QFETCH(quint64, code);
        const auto colours = ECGroupBuyActivityListCell::coloursOf(code);
        QTEST(colours.title, "title");
        QTEST(colours.background, "background");
        QTEST(colours.border, "border");
    }

    // The goods row as the leader reads it: the lowest price, the original price struck through
    // only when higher, the commission, "仅剩N件" from five left down, no switch or stock line
    // once the activity is over, and the reason it cannot be bought only with a reason code.
    void goodsRow_data()
    {
        QTest::addColumn<QJsonObject>("goods");
        QTest::addColumn<bool>("over");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("original"); // empty: hidden
        QTest::addColumn<QString>("commission");
        QTest::addColumn<QString>("left");     // empty: hidden
        QTest::addColumn<QString>("state");    // empty: hidden
        QTest::addColumn<QString>("switchImage"); // empty: hidden
        QTest::newRow("original price equal")
            << QJsonObject{{"minPrice", 9.9}, {"minOriginalPrice", 9.9}, {"minCommission", 1.5}, {"stockNum", 12}} << false
            << "￥9.90" << "" << "提成:￥1.50" << "" << "" << "EC_GroupBuyActivity_Close";
        // Only the lowest price is shown, so the maxPrice of 19.9 leaves no trace in the text. A
        // stock of 6 is just above the limit and shows no line; the next row has 5 and does.
        QTest::newRow("original price higher")
            << QJsonObject{{"minPrice", 9.9}, {"maxPrice", 19.9}, {"minOriginalPrice", 12}, {"minCommission", 0.99},
                           {"stockNum", 6}, {"isSelected", true}}
            << false << "￥9.90" << "￥12.00" << "提成:￥0.99" << "" << "" << "EC_GroupBuyActivity_Open";
        // The price comes as text and must still read as 5.00. The original price of 4 is below it
        // and stays hidden, and the missing commission is shown as 0.00 instead of being left out.
        QTest::newRow("five left")
            << QJsonObject{{"minPrice", "5"}, {"minOriginalPrice", 4}, {"stockNum", 5}} << false
            << "￥5.00" << "" << "提成:￥0.00" << "仅剩5件" << "" << "EC_GroupBuyActivity_Close";
        QTest::newRow("three left, activity over")
            << QJsonObject{{"minPrice", 8}, {"minOriginalPrice", 8}, {"stockNum", 3}} << true
            << "￥8.00" << "" << "提成:￥0.00" << "" << "" << "";
        // 0.125 is exact in binary, so rounding to two decimals is a true tie, and 0.12 is
        // expected, not 0.13. A stock of 0 still gets its line, and a reason code without a text
        // falls back to "已售罄".
        QTest::newRow("sold out")
            << QJsonObject{{"minPrice", 0.125}, {"minOriginalPrice", 1}, {"stockNum", 0}, {"noStockType", 1}} << false
            << "￥0.12" << "￥1.00" << "提成:￥0.00" << "仅剩0件" << "已售罄" << "EC_GroupBuyActivity_Close";
        QTest::newRow("no reason code, a reason text")
            << QJsonObject{{"minPrice", 2}, {"minOriginalPrice", 2}, {"stockNum", 9}, {"noStockType", 0}, {"noStockTypeDes", "已抢光"}}
            << false << "￥2.00" << "" << "提成:￥0.00" << "" << "" << "EC_GroupBuyActivity_Close";
    }
    void goodsRow()
    {
        QFETCH(QJsonObject, goods);
        QFETCH(bool, over);
        ECGroupBuyActivityGoodsCell cell;
        cell.resize(375, 85);
        // The sign and the over flag are set before the model, so they are already in place when
        // the model is applied to the labels.
        cell.currencySign = QStringLiteral("￥");
        cell.activeOver = over;
        cell.setBaseModel(std::make_shared<ECGroupBuyActivityListGoodsModel>(QNModelMapper::map<ECGroupBuyActivityListGoodsModel>(goods)));
        cell.show();
        // The checks below use isVisible(), which is true only once the cell itself is shown, so
        // the cell has to be on screen first. Without this, hidden and shown labels would look
        // alike.
        QVERIFY(QTest::qWaitForWindowExposed(&cell));
        const auto shown = [](const QWidget *widget) { return widget->isVisible(); };
        QTEST(cell.cellPriceLabel()->text(), "price");
        // An empty expected text means that the widget must be hidden. Its text is then not
        // compared, so a hidden label may hold anything. The same pattern serves the stock line,
        // the reason and the switch.
        QFETCH(QString, original);
        QCOMPARE(shown(cell.cellOriginalPriceLabel()), !original.isEmpty());
        if (!original.isEmpty()) {
            QCOMPARE(cell.cellOriginalPriceLabel()->text(), original);
            QVERIFY(cell.cellOriginalPriceLabel()->font().strikeOut());
            QCOMPARE(cell.cellOriginalPriceLabel()->palette().color(QPalette::WindowText), QColor(0xB2, 0xAE, 0xBC));
        }
        // The commission, prefix included, is read from the unit label.
        QTEST(cell.cellUnitLabel()->text(), "commission");
        QFETCH(QString, left);
        QCOMPARE(shown(cell.cellLeftLabel()), !left.isEmpty());
        if (!left.isEmpty())
            QCOMPARE(cell.cellLeftLabel()->text(), left);
        QFETCH(QString, state);
        QCOMPARE(shown(cell.cellStateLabel()), !state.isEmpty());
        if (!state.isEmpty())
            QCOMPARE(cell.cellStateLabel()->text(), state);
        QFETCH(QString, switchImage);
        QCOMPARE(shown(cell.cellSwitchImageView()), !switchImage.isEmpty());
        if (!switchImage.isEmpty())
            QCOMPARE(cell.switchImageName(), switchImage);
    }

    // Days as they are, the rest with a leading zero below 10.
    void countDownNumbers_data()
    {
        QTest::addColumn<QList<qint64>>("left");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("0 days 3:05:09") << QList<qint64>{0, 3, 5, 9} << QStringList{"0", "03", "05", "09"};
        QTest::newRow("12 days 23 hours") << QList<qint64>{12, 23, 0, 10} << QStringList{"12", "23", "00", "10"};
    }
    void countDownNumbers()
    {
        QFETCH(QList<qint64>, left);
        ECGroupBuyActivityDetailTimeDownView strip;
        // Before any time is given the numbers and the caption all show "-", so a strip that is
        // still waiting cannot be taken for one that has reached zero.
        for (QLabel *label : strip.numberLabels())
            QCOMPARE(label->text(), QStringLiteral("-"));
        QCOMPARE(strip.stateLabel()->text(), QStringLiteral("-"));
        // The numbers go in as days, hours, minutes, seconds, and the labels are read back in that
        // order. 0, 3, 5, 9 gives "0", "03", "05", "09": a day count of 0 gets no leading zero.
        // The flag picks the caption, true for the time to the end and false for the time to the
        // begin.
        strip.showDownTimeIsStartInt(true, left[0], left[1], left[2], left[3]);
        QStringList texts;
        for (QLabel *label : strip.numberLabels())
            texts << label->text();
        QTEST(texts, "texts");
        QCOMPARE(strip.stateLabel()->text(), QStringLiteral("距结束"));
        // This variant takes texts that are already formatted.
        strip.showDownTimeIsStart(false, "1", "02", "03", "04");
        QCOMPARE(strip.stateLabel()->text(), QStringLiteral("距开始"));
    }

    // Running: the orange gradient from left to right with white texts; back to not running:
    // the light blue band, blue numbers and lighter blue captions.
    void countDownLooks()
    {
        ECGroupBuyActivityDetailTimeDownView strip;
        strip.resize(375, 40);
        const auto colourOf = [](QLabel *label) { return label->palette().color(QPalette::WindowText); };
        strip.showDownTimeIsStartInt(false, 1, 2, 3, 4);
        // A null gradient is how the strip reports its plain look. The running look must create
        // one, and going back must remove it again, so the same strip is switched in both
        // directions.
        QVERIFY(!strip.graduallayer());
        strip.showDownTimeIsStartInt(true, 1, 2, 3, 4);
        const QLinearGradient *gradient = strip.graduallayer();
        QVERIFY(gradient);
        QCOMPARE(gradient->stops().size(), 2);
        QCOMPARE(gradient->stops().first(), QGradientStop(0, QColor(0xFF, 0x9C, 0x25)));
        QCOMPARE(gradient->stops().last(), QGradientStop(1, QColor(0xFF, 0xBF, 0x00)));
        QCOMPARE(gradient->start(), QPointF(0, 0));
        // The gradient's end follows from the resize above: it spans the strip's full width of
        // 375, and the equal y values keep it horizontal.
        QCOMPARE(gradient->finalStop(), QPointF(375, 0));
        for (QLabel *label : strip.numberLabels() + strip.unitLabels() + QList<QLabel *>{strip.stateLabel()})
            QCOMPARE(colourOf(label), QColor(Qt::white));
        strip.showDownTimeIsStartInt(false, 1, 2, 3, 4);
        QVERIFY(!strip.graduallayer());
        QCOMPARE(strip.bgView()->backgroundColor(), QColor(0xEE, 0xF6, 0xFF));
        for (QLabel *label : strip.numberLabels())
            QCOMPARE(colourOf(label), QColor(0x00, 0x64, 0xFF));
        for (QLabel *label : strip.unitLabels() + QList<QLabel *>{strip.stateLabel()})
            QCOMPARE(colourOf(label), QColor(0x76, 0xAC, 0xFF));
    }

    // The bottom bar's buttons follow the record's operations in order, in their colours.
    void operationButtons()
    {
        ECGroupBuyActivityDetailViewModel model;
        // A view model without a loaded record must give an empty list of buttons.
        QVERIFY(model.loadOpBtnsModel().isEmpty());
        QJsonArray operations;
        // The codes are deliberately out of numeric order, so sorting them would fail the test as
        // surely as dropping one.
        for (const auto &[code, name] : QList<std::pair<int, QString>>{{100, "提醒我"}, {200, "查看详情"}, {220, "分享活动"}, {110, "取消提醒"}})
            operations.append(QJsonObject{{"operationType", code}, {"name", name}});
        // The invalid current time does no harm to this test, which looks only at the operations
        // and not at the derived state.
        model.detailModel = ECGroupBuyActivityDetailModel::fromJson(QJsonObject{{"operationList", operations}}, QDateTime());
        const QList<QNGeneralButtonsModel> buttons = model.loadOpBtnsModel();
        QCOMPARE(buttons.size(), 4);
        struct Look { QString code, title; QColor background, border, text; };
        // Codes arrive as numbers but are compared as text on the button. The colours are not
        // those of the list row throughout: 200 has blue text and a blue border here, while the
        // list gives it grey ones.
        const QList<Look> looks{{"100", "提醒我", QColor(0xFF, 0xB0, 0x25), QColor(0xFF, 0xB0, 0x25), Qt::white},
                                {"200", "查看详情", Qt::white, QColor(0x25, 0x89, 0xFF), QColor(0x25, 0x89, 0xFF)},
                                {"220", "分享活动", QColor(0x25, 0x89, 0xFF), QColor(0x25, 0x89, 0xFF), Qt::white},
                                {"110", "取消提醒", QColor(0xFF, 0xB0, 0x25, 0x4D), QColor(0xFF, 0xB0, 0x25, 0x4D), Qt::white}};
        for (int i = 0; i < looks.size(); ++i) {
            QCOMPARE(buttons.at(i).generalButtonType, 4);
            QCOMPARE(buttons.at(i).operationType, looks.at(i).code);
            QCOMPARE(buttons.at(i).title, looks.at(i).title);
            QCOMPARE(buttons.at(i).backgroundColor, looks.at(i).background);
            QCOMPARE(buttons.at(i).boderColor, looks.at(i).border);
            QCOMPARE(buttons.at(i).titleColor, looks.at(i).text);
        }
        QVERIFY(model.canShowShare());
    }

    // The web detail: https pages of the platform's hosts only.
    void webDetailHosts_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("the platform's page") << "https://h5.sandbox.invalid/groupon/G1" << true;
        QTest::newRow("the bare domain") << "https://sandbox.invalid/a" << true;
        QTest::newRow("plain http") << "http://h5.sandbox.invalid/groupon/G1" << false;
        QTest::newRow("another site") << "https://evil.example.com/groupon" << false;
        QTest::newRow("a look-alike host") << "https://h5.sandbox.invalid.evil.com/" << false;
        QTest::newRow("a suffix without its dot") << "https://evilsandbox.invalid/" << false;
        QTest::newRow("this machine") << "http://127.0.0.1:18080/groupon" << false;
        // Here both scheme and host would pass, so the user name in front of the host is what has
        // to cause the refusal.
        QTest::newRow("credentials in the address") << "https://user@h5.sandbox.invalid/" << false;
        // An empty address gives an empty QUrl, with neither scheme nor host, and must be refused
        // like the others.
        QTest::newRow("no address") << "" << false;
    }
    void webDetailHosts()
    {
        QFETCH(QString, url);
        QTEST(ECGroupBuyActivityDetailController::isAllowedWebDetail(QUrl(url)), "allowed");
    }
};

// The class uses Q_OBJECT inside a .cpp, so the moc output is included below, after the class is
// complete. Without that include the meta-object code would be missing at link time.
QN_TEST_MAIN(tst_ECGroupBuyActivityRecords)
#include "tst_ECGroupBuyActivityRecords.moc"
