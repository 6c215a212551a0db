#include "ECGoodsSearchListController.h"

#include "ECGoodsSearchStyle.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"

namespace GSS = ECGoodsSearchStyle;

ECGoodsSearchListController::ECGoodsSearchListController(QWidget *parent) : ECGoodsListController(parent)
{
    viewModel()->listType = ECGoodsListViewModel::ListAll;
}

void ECGoodsSearchListController::searchAction(const QString &text)
{
    viewModel()->searchKey = text;
    beginHeaderRefresh();
}

QString ECGoodsSearchListController::descriptionForEmptyDataSet(QNTableView *)
{
    // Two runs of their own style; the searched text is the user's, so it is escaped.
    const QString prefix = QStringLiteral("未搜索到");
    const QString term = QStringLiteral(" \u201C%1\u201D").arg(viewModel()->searchKey);
    return QStringLiteral("<span style=\"white-space:pre-wrap\"><span style=\"color:%1;font-size:%3px;\">%2</span>"
                          "<span style=\"color:%4;font-size:%3px;\">%5</span></span>")
        .arg(GSS::hex(GSS::kEmptyPrefixHex).name(), prefix.toHtmlEscaped(), QString::number(GSS::kEmptyFontSize),
             GSS::theme(GSS::kMainOneId).name(), term.toHtmlEscaped());
}
