// A 100-material page of the content material library: what showing it costs the list —
// parsing the answer, mapping it into the material records (media entries, goods cards with
// their price and period texts, share counts) and computing every card's height (folded text,
// picture grid or video cover, goods card) — against one QJsonDocument parse of the same body.
// Both sides are the app's own code (ECMContentMaterialDataModel, ECMContentMaterialCell) and
// Qt's parser, measured in interleaved rounds. Target: at most 5x the parse.

#include "ECMContentMaterialCell.h"
#include "ECMContentMaterialDataModel.h"

#include "QNBenchParseRatio.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
constexpr int kMaterialCount = 100;
constexpr int kMaterialRounds = 41;
constexpr qint64 kMaterialDay = 1797732000000;

QJsonObject materialMedia(int n, int i, bool video)
{
    QJsonObject media{{"id", QString::number(n * 100 + i)},
                      {"coverPicUrl", QStringLiteral("https://img.example.test/m/%1-%2.jpg").arg(n).arg(i)},
                      {"width", 750 + (n % 3) * 100},
                      {"height", 1000 - (i % 2) * 250}};
    if (video) {
        media.insert("url", QStringLiteral("https://img.example.test/v/%1.mp4").arg(n));
        media.insert("duration", 15 + n % 40);
    }
    return media;
}

// Every kind of card the list shows: one picture, two to nine pictures, a video, several goods,
// with and without a goods or activity card, short texts and texts long enough to fold.
QByteArray materialPage()
{
    QJsonArray rows;
    for (int n = 0; n < kMaterialCount; ++n) {
        const int kind = n % 6;
        const bool video = kind == 2;
        const bool severalGoods = kind == 4;
        QJsonArray media;
        const int pictures = video ? 1 : kind == 0 ? 1 : 2 + (n % 8);
        for (int i = 0; i < pictures; ++i)
            media.append(materialMedia(n, i, video));
        QString text = QStringLiteral("今日上新：春季新品限时折扣，到店扫码领券再减 %1 元。").arg(n % 30);
        if (n % 3 == 0)
            text = text.repeated(6);
        QJsonObject row{{"id", QString::number(560000 + n)},
                        {"title", QStringLiteral("门店素材 %1").arg(n)},
                        {"shareContent", text},
                        {"mediaType", video ? 2 : 1},
                        {"relatedType", n % 2 ? 1 : 2},
                        {"relatedGoodsType", severalGoods ? 2 : 1},
                        {"mediaList", media},
                        {"dateDesc", "3天前"},
                        {"collectNum", n * 3},
                        {"shareNum", n * 7},
                        {"isCollected", n % 4 == 0}};
        if (severalGoods) {
            QJsonArray goods;
            for (int i = 0; i < 3; ++i)
                goods.append(QJsonObject{{"id", QString::number(n * 10 + i)},
                                         {"bizId", QString::number(800000 + n * 10 + i)},
                                         {"picType", 1 + i % 2},
                                         {"picUrl", QStringLiteral("https://img.example.test/g/%1-%2.jpg").arg(n).arg(i)},
                                         {"styleType", 1}});
            row.insert("linkDataList", goods);
        }
        if (kind != 5) {
            QJsonObject link{{"tag", n % 2 ? "商品" : "活动"},
                             {"title", QStringLiteral("春季新款连衣裙 %1 号").arg(n)},
                             {"picUrl", QStringLiteral("https://img.example.test/l/%1.jpg").arg(n)},
                             {"h5Url", QStringLiteral("https://shop.example.test/goods/%1").arg(n)}};
            if (n % 2) {
                link.insert("minPrice", 99.5 + n);
                link.insert("maxPrice", n % 4 == 1 ? 99.5 + n : 199.0 + n);
                if (n % 3)
                    link.insert("commission", 12.34);
            } else {
                link.insert("startDate", double(kMaterialDay - 86400000LL * (n % 5)));
                link.insert("endDate", double(kMaterialDay + 86400000LL * (n % 9)));
            }
            row.insert("linkDataVo", link);
        }
        rows.append(row);
    }
    const QJsonObject data{{"pageList", QJsonObject{{"pageList", rows}, {"totalCount", kMaterialCount}}},
                           {"mediaList", QJsonArray{QJsonObject{{"code", "1"}, {"name", "图片"}},
                                                    QJsonObject{{"code", "2"}, {"name", "视频"}}}},
                           {"orderByList", QJsonArray{QJsonObject{{"code", 1}, {"name", "最新发布"}},
                                                      QJsonObject{{"code", 2}, {"name", "分享最多"}}}}};
    return QJsonDocument(QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}})
        .toJson(QJsonDocument::Compact);
}

// The page parsed and mapped as the list maps it, then every card's height computed as the
// table asks for it; answers the sum of the heights (0 when a material went missing).
double materialCards(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const ECMContentMaterialDataModelPtr page =
        ECMContentMaterialDataModel::modelWithJson(document.object().value(QStringLiteral("data")));
    if (!page || page->pageList.size() != kMaterialCount)
        return 0;
    double heights = 0;
    for (const ECMContentMaterialListItemModelPtr &item : page->pageList)
        heights += ECMContentMaterialCell::cellHeightForModel(item);
    return heights;
}
} // namespace

int main(int argc, char **argv)
{
    return qnbench::runParseRatio(argc, argv, [] {
        const QByteArray body = materialPage();
        return qnbench::ParseRatio{"parse, map and measure 100 material cards vs parse", body,
                                   [body] { return materialCards(body); }, kMaterialCount, kMaterialRounds, 5};
    });
}
