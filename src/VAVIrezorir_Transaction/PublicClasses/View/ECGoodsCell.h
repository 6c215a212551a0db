#pragma once
// The goods-line cell of the transaction module: one order line under its order in the order
// list, in the order detail's goods block and on the price-edit page. Two layouts: the ordinary
// one (image, tagged title, code, SKU and warehouse lines, quantity, prices, after-sale footer,
// goods-message button, combination badge, customisation arrow) and the virtual-goods one
// (goods type 3: refund-rule marks in place of the code, SKU and warehouse lines).
//
// Texts and colours come from the cell's view model; the caller sets its switches before
// filling. Taps on the cell's controls go to a delegate. GUI thread; owned and reused by its
// table (or kept off screen by a page that only measures with its view model).

#include "ECGoodsCellViewModel.h"
#include "QNBaseTableViewCell.h"

#include <QPointer>

#include <memory>
#include <optional>

class ECGoodsCell;
class ECTagView;
class PZImageView;
class QLabel;
class QPushButton;

using ECOrderGoodsModelPtr = std::shared_ptr<ECOrderGoodsModel>;

// Receives the goods cell's taps with the cell, the line it was filled with and the row its
// view model last measured (none on a displayed cell). Every method is optional.
class ECGoodsCellDelegate
{
public:
    virtual ~ECGoodsCellDelegate() = default;
    virtual void orderFooterCell(ECGoodsCell *, const QNBaseModelPtr &, const std::optional<QNIndexPath> &) {}
    virtual void orderCombinationCell(ECGoodsCell *, const QNBaseModelPtr &, const std::optional<QNIndexPath> &) {}
    virtual void orderCustomMadeCell(ECGoodsCell *, const QNBaseModelPtr &, const std::optional<QNIndexPath> &) {}
    virtual void orderGoodsMessageActionAtCell(ECGoodsCell *, const QNBaseModelPtr &,
                                               const std::optional<QNIndexPath> &) {}
};

class ECGoodsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr const char *kGoodsIdentifier = "ECGoodsCell";
    static constexpr const char *kVirtualGoodsIdentifier = "ECVirtualGoodsCell";
    static constexpr const char *kCheckImage = "EC_gray_check";
    static constexpr const char *kExclamationImage = "EC_gray_exclamation_mark";

    explicit ECGoodsCell(bool virtualLayout = false, QWidget *parent = nullptr);
    ~ECGoodsCell() override;

    // A reused cell of the layout for `modelType` (3: virtual goods), else a new one set up
    // for the list; its modelType is set either way.
    static ECGoodsCell *cellFromTableView(QNTableView *tableView, qint64 modelType);
    // A new cell of that layout for measuring only: not reused, modelType left unset.
    static ECGoodsCell *xibViewModelType(qint64 modelType);

    qint64 modelType() const { return m_modelType; }
    void setModelType(qint64 type) { m_modelType = type; }
    ECGoodsCellViewModel *viewModel();

    // Weak; tracked through `delegateObject` when given.
    void setDelegate(ECGoodsCellDelegate *delegate, QObject *delegateObject = nullptr);
    ECGoodsCellDelegate *delegate() const;

    // Hands over the line and fills the cell (through setBaseModel). The cell keeps the pointer
    // it was given: a caller may alias a line inside its order.
    void setGoodsModel(const ECOrderGoodsModelPtr &goods);

    void cellType(quint64 type);
    bool isShowRightsDetail() const { return m_isShowRightsDetail; }
    void setIsShowRightsDetail(bool show);
    // Adds one refund-rule mark at `left` and answers its right edge.
    double virtualview(qint64 type, double left, const QString &disStr);
    static double widthForLabel(const QString &text, double fontSize);

    // Tap actions.
    void footViewButtonAction();
    void combinationBtnAction();
    void customMadeAction();
    void goodsMessageBtnAction();

    // Outlets.
    PZImageView *goodsImageView() const { return m_goodsImageView; }
    ECTagView *goodsTitleView() const { return m_goodsTitleView; }
    double goodsTitleViewConHeight() const { return m_goodsTitleViewConHeight; }
    QLabel *goodsSubCodeLabel() const { return m_goodsSubCodeLabel; }
    QLabel *goodsSKULabel() const { return m_goodsSKULabel; }
    double goodsSKULabelLeftCon() const { return m_goodsSKULabelLeftCon; }
    QPushButton *skuCombinationBtn() const { return m_skuCombinationBtn; }
    QPushButton *skuCombinationActionBtn() const { return m_skuCombinationActionBtn; }
    QLabel *goodsCountLabel() const { return m_goodsCountLabel; }
    QLabel *goodsPriceLabel() const { return m_goodsPriceLabel; }
    QLabel *goodsIntegralLabel() const { return m_goodsIntegralLabel; }
    QLabel *footViewTitleLabel() const { return m_footViewTitleLabel; }
    QLabel *footViewArrowImageView() const { return m_footViewArrowImageView; }
    QLabel *footViewDetailLabel() const { return m_footViewDetailLabel; }
    double footViewHeightCon() const { return m_footViewHeightCon; }
    QWidget *spaceView() const { return m_spaceView; }
    QPushButton *cellFooterView() const { return m_cellFooterView; }
    QLabel *cellWarehouselabel() const { return m_cellWarehouselabel; }
    QWidget *virtualMarkView() const { return m_virtualMarkView; }
    QPushButton *cellSkuMoreDownRowImage() const { return m_cellSkuMoreDownRowImage; }
    QPushButton *goodsMessageBtn() const { return m_goodsMessageBtn; }
    double cellGoodsSepLineTopCon() const { return m_cellGoodsSepLineTopCon; }
    int cellGoodsSepLineTopConPriority() const { return m_sepLineTopPriority; }
    int cellGoodsSepLineToGoodsMessageTopConPriority() const { return m_sepLineToMessagePriority; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildViews();
    void layoutViews();
    void fillOrdinary(const ECGoodsCellModel &cell);
    void fillVirtual(const ECGoodsCellModel &cell);
    void fillCommon(const ECGoodsCellModel &cell);
    void fillPrices(const ECGoodsCellModel &cell);
    bool lineHasGoodsMessage() const;

    bool m_virtualLayout = false;
    qint64 m_modelType = 0;
    std::unique_ptr<ECGoodsCellViewModel> m_viewModel;
    ECGoodsCellDelegate *m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    bool m_delegateTracked = false;
    bool m_isShowRightsDetail = true;
    ECOrderGoodsModelPtr m_goods;

    PZImageView *m_goodsImageView = nullptr;
    ECTagView *m_goodsTitleView = nullptr;
    double m_goodsTitleViewConHeight = 36;
    QLabel *m_goodsSubCodeLabel = nullptr;
    QLabel *m_goodsSKULabel = nullptr;
    double m_goodsSKULabelLeftCon = 10;
    QPushButton *m_skuCombinationBtn = nullptr;
    QPushButton *m_skuCombinationActionBtn = nullptr;
    QLabel *m_goodsCountLabel = nullptr;
    QLabel *m_goodsPriceLabel = nullptr;
    QLabel *m_goodsIntegralLabel = nullptr;
    QLabel *m_footViewTitleLabel = nullptr;
    QLabel *m_footViewArrowImageView = nullptr;
    QLabel *m_footViewDetailLabel = nullptr;
    double m_footViewHeightCon = 0;
    QWidget *m_spaceView = nullptr;
    QPushButton *m_cellFooterView = nullptr;
    QLabel *m_cellWarehouselabel = nullptr;
    QWidget *m_virtualMarkView = nullptr;
    QPushButton *m_cellSkuMoreDownRowImage = nullptr;
    QPushButton *m_goodsMessageBtn = nullptr;
    double m_cellGoodsSepLineTopCon = 0;
    int m_sepLineTopPriority = 1000;
    int m_sepLineToMessagePriority = 200;
};
