/*
 * Element ids are put together from a material type's prefix and an action word, so shop page plus
 * copy link gives "shoppagecopylink". The parameter builders share one base that reads the row and
 * its share information, and differ only in how they add the task id. The list pages, the share
 * sheet and the QR page each have their own mapping, and the same share type number or an unknown
 * material type can give different results in each. Changing a prefix changes the ids of all of
 * them at once, and the ids listed in sheetCounttype must then follow.
 */
#include "ECMaterialShareTracking.h"

#include "ECCollectionDataViewModel.h"

#include <QStringList>

namespace {
// Each material type's prefix of the share ids: activity subjects, shop pages, interactive
// marketing (no prefix) and image-text materials (every other type).
QString ecMaterialSharePrefix(qint64 materialType)
{
    switch (materialType) {
    case ECMaterialGeneralizeType::ActivitySubject:
        return QStringLiteral("specialpage");
    case ECMaterialGeneralizeType::ShopPage:
        return QStringLiteral("shoppage");
    case ECMaterialGeneralizeType::InteractiveMarketing:
        return QString();
    default:
        return QStringLiteral("materialpage");
    }
}

// The three keys are present whatever the row holds: a null row gives empty categories and
// "mat_id" "0", and a row without share information gives empty categories with its own id.
QVariantMap ecMaterialShareClassParams(const ECMaterialGeneralizeSubModelPtr &row)
{
    QVariantMap params;
    const ECMaterialGeneralizeShareModelPtr share = row ? row->shareModel : nullptr;
    params.insert(QStringLiteral("1st_classid"), share ? share->urlCategory : QString());
    params.insert(QStringLiteral("2nd_classid"), share ? share->urlSubCategory : QString());
    params.insert(QStringLiteral("mat_id"), QString::number(row ? row->urlId : 0));
    return params;
}
} // namespace

namespace ECMaterialShareTracking {

QVariantMap materialParams(const ECMaterialGeneralizeSubModelPtr &row, const std::optional<QString> &cyclicQuestId)
{
    QVariantMap params = ecMaterialShareClassParams(row);
    // Tests for presence, not for content: an optional holding an empty text still adds the key.
    if (cyclicQuestId)
        params.insert(QStringLiteral("cyclic_quest_id"), *cyclicQuestId);
    return params;
}

QVariantMap shareMaterialParams(const ECMaterialGeneralizeSubModelPtr &row, qint64 cyclicQuestId)
{
    QVariantMap params = ecMaterialShareClassParams(row);
    params.insert(QStringLiteral("cyclic_quest_id"), cyclicQuestId);
    return params;
}

QString centreShareElementId(qint64 materialType)
{
    // Without this check the empty prefix would produce the bare id "share" instead of the empty
    // text that means no event.
    if (materialType == ECMaterialGeneralizeType::InteractiveMarketing)
        return QString();
    return ecMaterialSharePrefix(materialType) + QStringLiteral("share");
}

QString taskListShareElementId(qint64 materialType)
{
    // The known types are listed because the prefix helper maps any unknown type to
    // "materialpage"; relying on it would report a strange type as "materialpageshare".
    // Interactive marketing falls to the empty id here too.
    switch (materialType) {
    case ECMaterialGeneralizeType::ActivitySubject:
    case ECMaterialGeneralizeType::ShopPage:
    case ECMaterialGeneralizeType::ImageText:
        return ecMaterialSharePrefix(materialType) + QStringLiteral("share");
    default:
        return QString();
    }
}

void reportShareButton(const QString &pagename, const QString &elementid, const ECMaterialGeneralizeSubModelPtr &row,
                       const std::optional<QString> &cyclicQuestId)
{
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(pagename, elementid,
                                                                     materialParams(row, cyclicQuestId));
}

QString sheetElementId(quint64 shareType, qint64 materialType)
{
    // For interactive marketing the prefix is empty, so the ids below are the bare action words:
    // share type 4 gives "copylink", against "specialpagecopylink" for an activity subject.
    const QString prefix = ecMaterialSharePrefix(materialType);
    switch (shareType) {
    case 0:
        return prefix + QStringLiteral("wechatshare");
    case 1:
        return prefix + QStringLiteral("wechatfriendsshare");
    case 2:
        // Handled apart because an empty prefix would otherwise yield "codepostersshare", an id
        // the exclusion list in sheetCounttype doesn't hold.
        if (materialType == ECMaterialGeneralizeType::InteractiveMarketing)
            return QString();
        return prefix + QStringLiteral("codepostersshare");
    case 4:
        return prefix + QStringLiteral("copylink");
    case 5:
        return prefix + QStringLiteral("savepicture");
    case 6:
        return prefix + QStringLiteral("pictureshare");
    case 8:
        return sendCustomerElementId(materialType);
    case 14:
        // The one sheet id without a prefix: it is the same for all material types.
        return QStringLiteral("contentmaterial");
    default:
        return QString();
    }
}

QString sheetCounttype(const QString &elementid, qint64 materialType)
{
    // Matched against the whole id, prefix included, so a renamed poster id must be changed here
    // as well. An empty id isn't in the list and still gets the count type of its material.
    static const QStringList withoutCount{QStringLiteral("shoppagecodepostersshare"),
                                          QStringLiteral("specialpagecodepostersshare"),
                                          QStringLiteral("materialpagecodepostersshare"),
                                          QStringLiteral("sharetypeactivitymarket")};
    if (withoutCount.contains(elementid))
        return QString();
    switch (materialType) {
    case ECMaterialGeneralizeType::ActivitySubject:
        return QStringLiteral("sharespecialpage");
    case ECMaterialGeneralizeType::ShopPage:
        return QStringLiteral("shareshoppage");
    case ECMaterialGeneralizeType::InteractiveMarketing:
        return QStringLiteral("hdactivity");
    default:
        return QStringLiteral("sharematerialpage");
    }
}

QString sendCustomerElementId(qint64 materialType)
{
    return ecMaterialSharePrefix(materialType) + QStringLiteral("sendcust");
}

QString qrElementId(quint64 shareType, int tab, qint64 materialType)
{
    const QString prefix = ecMaterialSharePrefix(materialType);
    const bool miniProgram = tab == 1;
    QString id;
    switch (shareType) {
    case 0:
        id = prefix + QStringLiteral("wechatshare");
        break;
    case 1:
        id = prefix + QStringLiteral("wechatfriendsshare");
        break;
    // Share type numbers aren't interchangeable with the sheet's: 2 saves the picture here but is
    // the QR poster there, where saving the picture is 5.
    case 2:
        id = prefix + QStringLiteral("savepicture");
        break;
    case 3:
        // For an activity subject this gives "specialpagesaveqrcode", to which the suffix below is
        // added, making "specialpagesaveqrcodexcx"; the web page tab gives "specialpageqrcode".
        if (miniProgram) {
            id = prefix + QStringLiteral("saveqrcode");
        } else {
            // The web-page tab's ids of activity subjects and interactive marketing have always
            // lacked the "save" word; the reports keep them as the analytics side knows them.
            switch (materialType) {
            case ECMaterialGeneralizeType::ActivitySubject:
                id = QStringLiteral("specialpageqrcode");
                break;
            case ECMaterialGeneralizeType::InteractiveMarketing:
                id = QStringLiteral("qrcode");
                break;
            default:
                id = prefix + QStringLiteral("saveqrcode");
                break;
            }
        }
        break;
    default:
        // Returns before the suffix is added; otherwise an unknown share type on the mini program
        // tab would yield "xcx" rather than the empty id.
        return QString();
    }
    return miniProgram ? id + QStringLiteral("xcx") : id;
}

QString qrCounttype(qint64 materialType)
{
    // The fallback differs from the sheet's: an unknown type counts as a shop page here and as
    // image-text material in sheetCounttype, so the two can't be merged without changing what is
    // reported.
    switch (materialType) {
    case ECMaterialGeneralizeType::ActivitySubject:
        return QStringLiteral("sharespecialpage");
    case ECMaterialGeneralizeType::ImageText:
        return QStringLiteral("sharematerialpage");
    case ECMaterialGeneralizeType::InteractiveMarketing:
        return QStringLiteral("hdactivity");
    default:
        return QStringLiteral("shareshoppage");
    }
}

} // namespace ECMaterialShareTracking
