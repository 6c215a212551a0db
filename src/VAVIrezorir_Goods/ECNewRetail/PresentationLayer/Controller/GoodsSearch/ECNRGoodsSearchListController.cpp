#include "ECNRGoodsSearchListController.h"

#include "ECNRGoodsListStyle.h"

namespace NRSL = ECNRGoodsListStyle;

ECNRGoodsSearchListController::ECNRGoodsSearchListController(QWidget *parent)
    : ECNRGoodsListController(parent)
{
    viewModel()->listType = ECNRGoodsListViewModel::ListAll;
    setWindowTitle(QStringLiteral("商品搜索"));
}

void ECNRGoodsSearchListController::setSearchKey(const QString &text)
{
    m_searchKey = text;
    viewModel()->isScan = false;
    viewModel()->setSearchKey(text);
    beginHeaderRefresh();
}

void ECNRGoodsSearchListController::setScanKey(const QString &code)
{
    m_scanKey = code;
    viewModel()->isScan = true;
    viewModel()->setScanKey(code);
    beginHeaderRefresh();
}

QString ECNRGoodsSearchListController::descriptionForEmptyDataSet(QNTableView *)
{
    const QString word = viewModel()->highlightKey();
    if (word.isEmpty())
        return QString();
    // Two runs of their own colours; the word is the user's (or a scanned code), so it is
    // escaped and can never become markup.
    const QString prefix = QStringLiteral("未搜索到");
    const QString term = QStringLiteral(" \u201C%1\u201D").arg(word);
    return QStringLiteral("<span style=\"white-space:pre-wrap\"><span style=\"color:%1;font-size:%3px;\">%2</span>"
                          "<span style=\"color:%4;font-size:%3px;\">%5</span></span>")
        .arg(NRSL::hex(NRSL::kEmptyPrefixHex).name(), prefix.toHtmlEscaped(), QString::number(NRSL::kEmptyFontSize),
             NRSL::theme(NRSL::kMainOneId).name(), term.toHtmlEscaped());
}
