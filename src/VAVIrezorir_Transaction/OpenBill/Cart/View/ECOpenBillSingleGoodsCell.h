#pragma once
// One goods row of counter billing's goods lists: thumbnail, title ("[merchant code]title" when
// the goods has a code) with its tag chips, price and stock texts, and the stepper that serves
// as the add button (the plus alone for single-SKU goods, the wide choose-and-add button for
// multi-SKU goods). The row sends nothing itself: the owning page sets the stepper's block and
// decides what an add does; a tap on the row elsewhere does nothing. Embedded in the cart page's
// rows it draws a cart line instead, and a tap on a switchable price opens the line's price
// options and reports the choice ("checkMemberPrice") to the cart page. GUI thread; owned by its
// table (or the row embedding it), reused by class name.

#include "ECOpenBillShoppingCartAdaptCellModel.h"
#include "ECOpenBillShoppingCartResponseModel.h"
#include "QNBaseTableViewCell.h"

#include <memory>

class ECGoodsStepper;
class ECTagTitleLabel;
class PZImageView;
class QGraphicsOpacityEffect;
class QLabel;
class QVariantAnimation;

class ECOpenBillSingleGoodsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECOpenBillSingleGoodsCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                       QWidget *parent = nullptr);

    ECGoodsStepper *stepper() const { return m_stepper; }
    PZImageView *goodsIcon() const { return m_goodsIcon; }
    ECTagTitleLabel *goodsTitleLabel() const { return m_goodsTitleLabel; }
    QLabel *priceLabel() const { return m_priceLabel; }
    QLabel *stockNumLabel() const { return m_stockNumLabel; }
    // The title text as filled (without the chips).
    QString titleText() const { return m_titleText; }
    QLabel *buyNumLabel() const { return m_buyNumLabel; }
    QLabel *skuTypeLabel() const { return m_skuTypeLabel; }
    QLabel *memberTag() const { return m_memberTag; }
    QLabel *downArrowIcon() const { return m_downArrowIcon; }
    // Leading offset of the price inside the price line: 42 beside the member tag, else 0.
    int priceLabelLeading() const { return m_priceLeading; }
    QLabel *invalidText() const { return m_invalidText; }
    QColor titleColor() const { return m_titleColor; }
    double iconOpacity() const { return m_iconOpacity; }

    // A cart line: price line with its stepper (or "x" and the quantity on suit lines), or the
    // greyed look of a line that can no longer be bought.
    // The whole cart line: image, tagged title, SKU text, then the valid or invalid look.
    void configureShoppingCartLine(const ECOpenBillShoppingCartSingleGoodsModel &line);
    void configureShoppingCartValidModel(const ECOpenBillShoppingCartSingleGoodsModel &line);
    void configureShoppingCartInValidModel(const ECOpenBillShoppingCartSingleGoodsModel &line);
    // "<sign> <price with two decimals>" as shown, and the same as the label's rich text with
    // the sign at 13 and the number at 15 points.
    static QString shoppingCartPriceText(const QString &sign, const QString &salePrice);
    static QString shoppingCartPriceRichText(const QString &sign, const QString &salePrice);

    // The sign a cart line's price and its price options show: the billing's, handed by the cart
    // page before the row.
    QString currencySign() const { return m_currencySign; }
    void setCurrencySign(const QString &sign) { m_currencySign = sign; }
    // Fills the view with a cart page row: the row becomes the base model and its line is drawn.
    void setShoppingCartRowModel(const std::shared_ptr<ECOpenBillShoppingCartAdaptCellModel> &row);
    // The cart row shown, or none while the view shows a goods row.
    std::shared_ptr<ECOpenBillShoppingCartAdaptCellModel> shoppingCartRow() const;
    // Highlighted in the title from its next layout: set it before the model.
    QString searchKeyWord() const { return m_searchKeyWord; }
    void setSearchKeyWord(const QString &searchKeyWord);
    // The down arrow's turn in degrees: 180 while the price options are open, else 0.
    double downArrowRotation() const { return m_arrowRotation; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void layoutRow();
    void turnDownArrow(double degrees);
    void showMemberPriceOptions();

    PZImageView *m_goodsIcon = nullptr;
    ECTagTitleLabel *m_goodsTitleLabel = nullptr;
    QLabel *m_priceLabel = nullptr;
    QLabel *m_stockNumLabel = nullptr;
    ECGoodsStepper *m_stepper = nullptr;
    QString m_titleText;
    QLabel *m_buyNumLabel = nullptr;
    QLabel *m_invalidText = nullptr;
    QLabel *m_skuTypeLabel = nullptr;
    QLabel *m_memberTag = nullptr;
    QLabel *m_downArrowIcon = nullptr;
    int m_priceLeading = 0;
    QList<ECTagTitleLabelModel> m_titleTags;
    QColor m_titleColor;
    double m_iconOpacity = 1.0;
    bool m_cartLine = false;
    QString m_currencySign = ECStoreContext().currencySign;
    std::shared_ptr<ECOpenBillShoppingCartAdaptCellModel> m_cartRow;
    QString m_searchKeyWord;
    double m_arrowRotation = 0;
    QVariantAnimation *m_arrowAnimation = nullptr;
};
