/*
 * Adapts the goods list for use inside the search page, with an empty state that quotes the
 * searched name, or nothing between the quotes while no name is set.
 */
#include "ECSearchCouponsGoodsListViewController.h"

#include "ECSendCouponsPageStyle.h"

ECSearchCouponsGoodsListViewController::ECSearchCouponsGoodsListViewController(QWidget *parent)
    : ECCouponsDetailGoodsViewController(parent)
{
    setObjectName(QStringLiteral("ECSearchCouponsGoodsListViewController"));
}

QString ECSearchCouponsGoodsListViewController::noDataShowDetailContent()
{
    // Our own markup around the typed name, which is escaped: it stays text.
    const QString name = listViewModel()->searchName.value_or(QString());
    // Both values go into a single arg() call, so a typed "%1" is not taken for a placeholder.
    return QStringLiteral("<span style=\"font-size:13px; color:%1\">未搜索到</span> “%2”")
        .arg(ECSendCouponsPageStyle::hex(ECSendCouponsPageStyle::kEmptyLeadHex).name(), name.toHtmlEscaped());
}

#include "moc_ECSearchCouponsGoodsListViewController.cpp"
