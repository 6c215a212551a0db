#pragma once
// The analytics vocabulary of material sharing: the material parameters every share tap
// carries, the element ids and count types of the share items of the list pages, the share
// sheet and the QR poster page, and the one call that reports a list page's share button.
// Everything goes out through ECCollectionDataViewModel. No state; main thread.

#include "ECMaterialGeneralizeSubModel.h"

#include <QString>
#include <QVariantMap>

#include <optional>

namespace ECMaterialShareTracking {

// Page names of the material pages.
inline constexpr const char *kPageMaterialCenter = "materialcenter";
inline constexpr const char *kPageActivityDetail = "activitydetail";
inline constexpr const char *kPageShare = "share";

// The material parameters of the list pages and the detail page: "1st_classid", "2nd_classid"
// (the share information's categories), "mat_id" (the row's urlId as decimal text) and
// "cyclic_quest_id" as the task id text, left out when the page has none (an empty text is sent).
QVariantMap materialParams(const ECMaterialGeneralizeSubModelPtr &row, const std::optional<QString> &cyclicQuestId);
// The same for the share sheet and the QR poster page: "cyclic_quest_id" is always there, as a
// 64-bit number (0 without a task).
QVariantMap shareMaterialParams(const ECMaterialGeneralizeSubModelPtr &row, qint64 cyclicQuestId);

// The share button of a promotion-centre tab of the given material type; empty: no event at all
// (interactive marketing).
QString centreShareElementId(qint64 materialType);
// The share button of a guide-task list row; an unexpected type gives the empty id, which is
// still reported.
QString taskListShareElementId(qint64 materialType);

// A share button of a list or detail page: a tap on `pagename` with the list-page parameters.
void reportShareButton(const QString &pagename, const QString &elementid, const ECMaterialGeneralizeSubModelPtr &row,
                       const std::optional<QString> &cyclicQuestId);

// Share sheet items by share type (0 chat, 1 moments, 2 QR poster, 4 copy link, 5 save picture,
// 6 multi-image, 8 send to customer, 14 content material); empty for anything else and for the
// QR poster of interactive marketing.
QString sheetElementId(quint64 shareType, qint64 materialType);
// The sheet's count type of an element id: empty for the poster and activity-market ids, else by
// material type.
QString sheetCounttype(const QString &elementid, qint64 materialType);
// The send-to-customer id of the sheet.
QString sendCustomerElementId(qint64 materialType);

// QR poster items by share type (0 chat, 1 moments, 2 save picture, 3 save QR code) and tab
// (1 mini program, anything else the web page); empty for other share types.
QString qrElementId(quint64 shareType, int tab, qint64 materialType);
// The QR poster page's count type.
QString qrCounttype(qint64 materialType);
// Tab reports of the QR poster page.
inline constexpr const char *kQRMiniProgramTab = "smallprogram";
inline constexpr const char *kQRWebPageTab = "codeposter";

} // namespace ECMaterialShareTracking
