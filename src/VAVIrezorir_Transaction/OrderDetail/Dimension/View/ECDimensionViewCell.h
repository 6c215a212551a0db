#pragma once
// The amount row of a two-level list of order amounts: a title, an amount (an order line's SKU
// amount or the order's delivery fee behind the currency sign), a fold arrow and optional top
// and bottom separators. The owner sets the title, arrow and separators; the cell never changes
// them itself. GUI thread; owned and reused by its table.

#include "ECOrderModel.h"
#include "ECStoreContext.h"
#include "QNBaseTableViewCell.h"
#include "QNIndexPath.h"

#include <memory>

class QLabel;

using ECOrderGoodsModelPtr = std::shared_ptr<ECOrderGoodsModel>;

class ECDimensionViewCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr const char *kUpArrowImage = "EC_Public_UpArrows";
    static constexpr const char *kDownArrowImage = "EC_Public_DownArrows";

    explicit ECDimensionViewCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                 QWidget *parent = nullptr);

    static ECDimensionViewCell *cellFromTableView(QNTableView *tableView);

    // The two models the amount comes from; each is handed on to setBaseModel(). Any other model
    // given to setBaseModel() leaves the amount as it was.
    void setGoodsModel(const ECOrderGoodsModelPtr &line);
    void setOrderModel(const ECOrderModelPtr &order);
    // Set before the model: the sign before the amount, from the store the list works for.
    void setCurrencySign(const QString &sign) { m_currencySign = sign; }

    QString cellTitle() const { return m_cellTitle; }
    void setCellTitle(const QString &title);
    bool isShowAccess() const { return m_isShowAccess; }
    // Shows or hides the arrow; the amount keeps 45 points from the right edge with it, 10 without.
    void setIsShowAccess(bool show);
    bool isShowing() const { return m_isShowing; }
    // Unfolded: the up arrow; folded: the down arrow.
    void setIsShowing(bool showing);
    bool isTopShowSepLine() const { return m_isTopShowSepLine; }
    void setIsTopShowSepLine(bool show);
    bool isBotomShowSepLine() const { return m_isBotomShowSepLine; }
    void setIsBotomShowSepLine(bool show);
    QNIndexPath indexPath;

    QLabel *cellTitleLabel() const { return m_cellTitleLabel; }
    QLabel *cellDetailLabel() const { return m_cellDetailLabel; }
    QLabel *cellAccessImageView() const { return m_cellAccessImageView; }
    QWidget *sepLineView() const { return m_sepLineView; }
    QWidget *sepLineTopView() const { return m_sepLineTopView; }
    double cellDetailLabelRightCon() const { return m_cellDetailLabelRightCon; }
    // The arrow's picture name.
    QString accessImageName() const { return m_accessImageName; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutViews();

    ECOrderGoodsModelPtr m_line;
    ECOrderModelPtr m_order;
    QString m_currencySign = ECStoreContext().currencySign;
    QString m_cellTitle;
    bool m_isShowAccess = true;
    bool m_isShowing = false;
    bool m_isTopShowSepLine = true;
    bool m_isBotomShowSepLine = true;
    double m_cellDetailLabelRightCon = 45;
    QString m_accessImageName;
    QLabel *m_cellTitleLabel = nullptr;
    QLabel *m_cellDetailLabel = nullptr;
    QLabel *m_cellAccessImageView = nullptr;
    QWidget *m_sepLineView = nullptr;
    QWidget *m_sepLineTopView = nullptr;
};
