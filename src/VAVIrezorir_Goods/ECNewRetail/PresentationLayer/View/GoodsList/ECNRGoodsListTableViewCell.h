#pragma once
// One row of a new-retail goods list: picture with the "禁售" badge, title led by the business
// tags (the search words highlighted), price or price range, online and offline sellable stock,
// the batch check mark and the "more" control. "More" is answered by the page fading in the
// row's operation panel, whose strip holds the buttons the record allows: "修改库存" (a stock
// flag set), "分享" (not for sale channel 2), "改价" (price right, not on scene 1) and the shelf
// button. Every tap is reported through operationType with its code and the record; the page
// decides what happens. GUI thread; reused by its table.

#include "ECNRGoodsListModel.h"
#include "QNBaseTableViewCell.h"

#include <functional>

class ECTagTitleLabel;
class PZImageView;
class QGraphicsOpacityEffect;
class QLabel;
class QPushButton;
class QToolButton;

class ECNRGoodsListTableViewCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    // The store's currency the page was handed; set before the row.
    QString currencySign = QStringLiteral("￥");
    // The page's store's scene: scene 1 sets no store prices, so the row has no price button.
    qint64 sceneType = 0;
    // Codes reported to the page.
    static constexpr quint64 CodeMore = 0;
    static constexpr quint64 CodeShare = 1;
    static constexpr quint64 CodePrice = 2;
    static constexpr quint64 CodePutOn = 3;
    static constexpr quint64 CodeTakeOff = 4;
    static constexpr quint64 CodeInventory = 6;

    using OperationType = std::function<void(quint64 code, const ECNRGoodsListModelPtr &model)>;

    explicit ECNRGoodsListTableViewCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                        QWidget *parent = nullptr);

    ECNRGoodsListModelPtr model() const { return m_model; }
    QString searchKey;
    OperationType operationType;

    // Whether the signed-in user holds the price-change right (asked on every fill).
    static bool hasEditPriceAuth();

    void createFunctionBtn();
    QToolButton *initializeButtonWithTitle(const QString &title, const QString &image);
    // Fades the operation panel in (true) or out over 0.25 s.
    void showOperationView(bool show);

    void moreIamgeAction();
    void modifyInventoryAction();
    void shareAction();
    void updateAction();
    void onOffSaleAction();

    // What the row shows, for its tests and the page.
    PZImageView *goodsImageView() const { return m_goodsImageView; }
    ECTagTitleLabel *goodsTitleLabel() const { return m_goodsTitleLabel; }
    QWidget *goodsPriceLabel() const { return m_goodsPriceLabel; }
    QString goodsPriceText() const;
    // The price text's point size at `index`.
    double goodsPriceFontSize(int index) const;
    bool goodsPriceBold(int index) const;
    QLabel *goodsStockLabel() const { return m_goodsStockLabel; }
    QLabel *goodsSalesLabel() const { return m_goodsSalesLabel; }
    QPushButton *moreImageView() const { return m_moreImageView; }
    PZImageView *selectedImageView() const { return m_selectedImageView; }
    QString selectedImageName() const { return m_selectedImageName; }
    int imageViewConstraint() const { return m_imageViewConstraint; }
    QWidget *statusView() const { return m_statusView; }
    QLabel *statusLabel() const { return m_statusLabel; }
    QWidget *operationView() const { return m_operationView; }
    QWidget *opBGView() const { return m_opBGView; }
    double operationOpacity() const;
    QToolButton *inventoryBtn() const { return m_inventoryBtn; }
    QToolButton *shareBtn() const { return m_shareBtn; }
    QToolButton *priceBtn() const { return m_priceBtn; }
    QToolButton *saleBtn() const { return m_saleBtn; }
    QString saleImageName() const { return m_saleImageName; }
    // The strip's buttons, left to right.
    QList<QToolButton *> stripButtons() const;

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutContent();
    void layoutStrip();
    void setPanelOpacity(double opacity);
    void report(quint64 code);
    void setSaleLook(const QString &title, const QString &image);

    ECNRGoodsListModelPtr m_model;
    PZImageView *m_selectedImageView = nullptr;
    QString m_selectedImageName;
    PZImageView *m_goodsImageView = nullptr;
    ECTagTitleLabel *m_goodsTitleLabel = nullptr;
    QWidget *m_goodsPriceLabel = nullptr;
    QLabel *m_goodsStockLabel = nullptr;
    QLabel *m_goodsSalesLabel = nullptr;
    QPushButton *m_moreImageView = nullptr;
    QWidget *m_statusView = nullptr;
    QLabel *m_statusLabel = nullptr;
    QWidget *m_operationView = nullptr;
    QWidget *m_opBGView = nullptr;
    QGraphicsOpacityEffect *m_operationOpacity = nullptr;
    QToolButton *m_inventoryBtn = nullptr;
    QToolButton *m_shareBtn = nullptr;
    QToolButton *m_priceBtn = nullptr;
    QToolButton *m_saleBtn = nullptr;
    // The strip's four buttons, made with the first filling; a row without one of them hides it
    // (and its pointer above is null) instead of making the strip again on every filling.
    QToolButton *m_madeInventoryBtn = nullptr;
    QToolButton *m_madeShareBtn = nullptr;
    QToolButton *m_madePriceBtn = nullptr;
    QToolButton *m_madeSaleBtn = nullptr;
    QString m_saleTitle;
    QString m_saleImageName;
    QString m_imageUrl;
    int m_imageViewConstraint = 15;
    // The content width and picture place the row was last laid out for.
    int m_laidWidth = -1;
    int m_laidConstraint = -1;
};
