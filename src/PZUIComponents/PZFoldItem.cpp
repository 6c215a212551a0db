/*
 * Creates fold items through a set of overloads that all end in the last one, the only place where
 * an item is allocated and filled. The shorter forms pass an absent subtitle, null images or an
 * empty row list for what they do not take, so a new field needs setting in one place only.
 */
#include "PZFoldItem.h"

PZFoldItemPtr PZFoldItem::item(const QString &title)
{
    return item(title, std::nullopt, QImage(), QImage(), {});
}

PZFoldItemPtr PZFoldItem::item(const QString &title, const std::optional<QString> &subTitle)
{
    return item(title, subTitle, QImage(), QImage(), {});
}

PZFoldItemPtr PZFoldItem::item(const QString &title, const QList<PZFoldItemPtr> &items)
{
    return item(title, std::nullopt, QImage(), QImage(), items);
}

PZFoldItemPtr PZFoldItem::item(const QString &title, const std::optional<QString> &subTitle,
                               const QList<PZFoldItemPtr> &items)
{
    return item(title, subTitle, QImage(), QImage(), items);
}

PZFoldItemPtr PZFoldItem::item(const QString &title, const std::optional<QString> &subTitle, const QImage &leftImage,
                               const QImage &rightImage)
{
    return item(title, subTitle, leftImage, rightImage, {});
}

PZFoldItemPtr PZFoldItem::item(const QString &title, const QImage &leftImage, const QImage &rightImage)
{
    return item(title, std::nullopt, leftImage, rightImage, {});
}

PZFoldItemPtr PZFoldItem::item(const QString &title, const std::optional<QString> &subTitle, const QImage &leftImage,
                               const QImage &rightImage, const QList<PZFoldItemPtr> &items)
{
    auto result = std::make_shared<PZFoldItem>();
    result->title = title;
    result->subTitle = subTitle;
    result->leftImage = leftImage;
    result->rightImage = rightImage;
    // Copies the list of shared pointers, not the rows: a row passed to two sections is one
    // object, and a change to it shows in both. isFold is not set here, so a new section starts
    // folded.
    result->items = items;
    return result;
}
