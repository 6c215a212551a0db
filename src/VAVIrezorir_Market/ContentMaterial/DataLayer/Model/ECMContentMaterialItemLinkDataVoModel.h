#pragma once
// The goods or activity a material links to ("linkDataVo"). Owned by its material.
//
// The display values (period, tags, price) are computed on first read and cached in the record;
// each setter replaces the cached value, and setting nothing makes the next read compute it
// anew. Amounts and dates keep the server's raw value (a number or numeric text; absent = an
// invalid QVariant) and are read as doubles, never as single-precision floats. Main thread.

#include "ECGoodsBizTag.h"
#include "QNBaseModel.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

struct ECMContentMaterialItemLinkDataVoModel;
using ECMContentMaterialItemLinkDataVoModelPtr = std::shared_ptr<ECMContentMaterialItemLinkDataVoModel>;

struct ECMContentMaterialItemLinkDataVoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString tag MEMBER tag)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString picUrl MEMBER picUrl)
    Q_PROPERTY(QVariant minPrice MEMBER minPrice)
    Q_PROPERTY(QVariant maxPrice MEMBER maxPrice)
    Q_PROPERTY(QVariant commission MEMBER commission)
    Q_PROPERTY(QVariant startDate MEMBER startDate)
    Q_PROPERTY(QVariant endDate MEMBER endDate)
    Q_PROPERTY(QString h5Url MEMBER h5Url)
    Q_PROPERTY(QString styleType MEMBER styleType)
    Q_PROPERTY(QString picType MEMBER picType)

public:
    QString tag;
    QString title;
    QString picUrl;
    QVariant minPrice;
    QVariant maxPrice;
    QVariant commission; // absent when selling earns no reward
    QVariant startDate; // milliseconds since 1970
    QVariant endDate;
    QString h5Url;
    QString styleType;
    QString picType;

    // The amounts and dates as numbers; nothing when absent or not numeric.
    std::optional<double> minPriceValue() const;
    std::optional<double> maxPriceValue() const;
    std::optional<double> commissionValue() const;

    // "yyyy/MM/dd HH:mm~yyyy/MM/dd HH:mm" in the device's time zone. An absent (or zero) date is
    // left out: only a start gives the start alone, only an end gives "~" and the end, neither
    // gives an empty text; no side ever reads as 1970.
    QString showTimeDuration() const;
    void setShowTimeDuration(std::optional<QString> value) { m_showTimeDuration = std::move(value); }

    // One tag "#FF8239" on "#FF8239" with the text of tag, or none when tag is empty.
    QList<ECTagTitleLabelModel> &tagList();
    void setTagList(std::optional<QList<ECTagTitleLabelModel>> value) { m_tagList = std::move(value); }

    // "￥9.90~19.90" when maxPrice is above minPrice, else "￥9.90"; amounts rounded to two
    // decimals, after `currencySign` (the store's currency the page was handed) of the first read.
    QString showPrice(const QString &currencySign) const;
    void setShowPrice(std::optional<QString> value) { m_showPrice = std::move(value); }
    // Valid once showPrice has been read: a range is shown.
    bool isMultiPrice() const { return m_isMultiPrice; }
    void setIsMultiPrice(bool value) { m_isMultiPrice = value; }

    // Every field the answer gives is equal (the row height and the display values worked out
    // from those fields are not compared).
    bool sameContent(const ECMContentMaterialItemLinkDataVoModel &other) const;

    static ECMContentMaterialItemLinkDataVoModelPtr modelWithJson(const QJsonObject &json);

private:
    mutable std::optional<QString> m_showTimeDuration;
    mutable std::optional<QList<ECTagTitleLabelModel>> m_tagList;
    mutable std::optional<QString> m_showPrice;
    mutable bool m_isMultiPrice = false;
};
