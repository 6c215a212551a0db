/*
 * Three fixed lists describe the same tabs by position: index 0 is the shop pages in each, index 3
 * the image-text material. Adding, removing or moving a tab means changing the three lists
 * together, or titles, hints and types drift apart.
 */
#include "ECMaterialCenterViewModel.h"

#include "ECMaterialGeneralizeSubModel.h"

ECMaterialCenterViewModel::ECMaterialCenterViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QStringList ECMaterialCenterViewModel::pageTitles() const
{
    return {QStringLiteral("装修页面"), QStringLiteral("活动专题"), QStringLiteral("互动营销"), QStringLiteral("图文素材")};
}

QStringList ECMaterialCenterViewModel::placeholders() const
{
    return {QStringLiteral("搜索装修页面"), QStringLiteral("搜索活动专题"), QStringLiteral("搜索活动专题"),
            QStringLiteral("搜索图文素材")};
}

QList<int> ECMaterialCenterViewModel::pageTypes() const
{
    return {int(ECMaterialGeneralizeType::ShopPage), int(ECMaterialGeneralizeType::ActivitySubject),
            int(ECMaterialGeneralizeType::InteractiveMarketing), int(ECMaterialGeneralizeType::ImageText)};
}

#include "moc_ECMaterialCenterViewModel.cpp"
