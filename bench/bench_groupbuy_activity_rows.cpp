// Twenty pages of ten group-buy activities, each with its goods: what showing them costs the
// activity list — parsing the answers, mapping them into the activity rows (goods, operations,
// the activity and pickup periods formatted) and filling a row with its picture strip, title,
// periods and button for every activity — against one QJsonDocument parse of the same answers.
// Both sides are the app's own code (ECGroupBuyActivityListModel, ECGroupBuyActivityListCell
// with ECGroupBuyActivityImages) and Qt's parser, measured in interleaved rounds. Pictures point
// at this machine only. Target: at most 5x the parse.

#include "ECGroupBuyActivityListCell.h"
#include "ECGroupBuyActivityListModel.h"

#include <QLabel>

#include "QNBenchParseRatio.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
constexpr int kGbBenchPages = 20;
constexpr int kGbBenchRows = 10;
constexpr int kGbBenchRounds = 41;
constexpr qint64 kGbBenchBegin = 1797732000000;

QJsonObject gbBenchActivity(int page, int n)
{
    QJsonArray goods;
    const int count = (n * 3 + page) % 9; // none to eight goods: empty strips, full ones, the marker
    for (int g = 0; g < count; ++g) {
        goods.append(QJsonObject{{"goodsId", QStringLiteral("%1%2%3").arg(page).arg(n).arg(g)},
                                 {"goodsTitle", QStringLiteral("社区好物%1").arg(g)},
                                 {"imageUrl", QStringLiteral("http://127.0.0.1:9/goods_%1.png").arg(g % 3)},
                                 {"isSelected", g % 2 == 0},
                                 {"stockNum", 10 + g},
                                 {"minPrice", "9.90"},
                                 {"maxPrice", 19.9},
                                 {"minCommission", 0.99},
                                 {"maxCommission", "1.99"},
                                 {"isCanOperation", true},
                                 {"noStockType", g == 3 ? 1 : 0}});
    }
    const int code = QList<int>{100, 110, 200, 210, 220}.at((page + n) % 5);
    const qint64 begin = kGbBenchBegin + qint64(page * kGbBenchRows + n) * 3600000;
    return {{"activityId", QString::number(42000 + page * kGbBenchRows + n)},
            {"grouponId", n % 2 ? QStringLiteral("G%1").arg(n) : QString()},
            {"activityName", QStringLiteral("第%1页的团购活动%2").arg(page + 1).arg(n + 1)},
            {"beginTime", QString::number(begin)},
            {"endTime", QString::number(begin + 86400000)},
            {"pickupBeginTime", QString::number(begin + 90000000)},
            {"pickupEndTime", QString::number(begin / 1000 + 172800)},
            {"goodsList", goods},
            {"operationList", QJsonArray{QJsonObject{{"name", "操作"}, {"operationType", code}}}},
            {"activityState", 230}};
}

// The twenty answers in one array, as the list receives them one after another.
QByteArray gbBenchAnswers()
{
    QJsonArray answers;
    for (int page = 0; page < kGbBenchPages; ++page) {
        QJsonArray rows;
        for (int n = 0; n < kGbBenchRows; ++n)
            rows.append(gbBenchActivity(page, n));
        answers.append(QJsonObject{{"errcode", "0"},
                                   {"errmsg", "success"},
                                   {"data", QJsonObject{{"pageList", rows}, {"totalCount", kGbBenchPages * kGbBenchRows}}}});
    }
    return QJsonDocument(answers).toJson(QJsonDocument::Compact);
}

// The answers parsed and mapped as the list maps them, then one recycled row filled with each
// activity as the table does; answers the rows filled (0 when an activity went missing).
double gbBenchRows(const QByteArray &body, ECGroupBuyActivityListCell &cell)
{
    const QJsonArray answers = QJsonDocument::fromJson(body).array();
    int filled = 0;
    for (const QJsonValue &answer : answers) {
        auto page = ECGroupBuyActivityListDataModel::readJson(answer.toObject().value(QStringLiteral("data")).toObject());
        for (ECGroupBuyActivityListModel &row : page.pageList) {
            cell.setBaseModel(std::make_shared<ECGroupBuyActivityListModel>(std::move(row)));
            filled += cell.cellTitleLabel()->text().isEmpty() ? 0 : 1;
        }
    }
    return filled == kGbBenchPages * kGbBenchRows ? filled : 0;
}
} // namespace

int main(int argc, char **argv)
{
    return qnbench::runParseRatio(argc, argv, [] {
        const QByteArray body = gbBenchAnswers();
        auto *cell = new ECGroupBuyActivityListCell;
        cell->resize(375, int(ECGroupBuyActivityListCell::kRowHeight));
        cell->setIsPrice(false);
        return qnbench::ParseRatio{"parse, map and fill 20 pages of group-buy activity rows vs parse", body,
                                   [body, cell] { return gbBenchRows(body, *cell); }, kGbBenchPages * kGbBenchRows,
                                   kGbBenchRounds, 5};
    });
}
