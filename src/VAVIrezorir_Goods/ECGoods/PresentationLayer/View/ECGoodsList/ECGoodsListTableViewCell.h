#pragma once
// One row of the micro-mall goods list: picture (with the distribution mark and the status
// badge), title led by the business tags, price range, profit range of distribution goods,
// stock and sales, the batch selection mark and the "more" button, which the list answers by
// fading in the row's operation panel (share, edit or stock and price, put on or take off the
// shelf, delete). Every tap is reported through operationType with the row and its index; the
// list decides what it does. The share button is left out without the share right, and the
// edit button reads "编辑" only with the add-goods right for own goods. GUI thread; reused by
// its table.

#include "ECGoodsListModel.h"
#include "QNBaseTableViewCell.h"

#include <functional>

class ECTagTitleLabel;
class PZImageView;
class QGraphicsOpacityEffect;
class QLabel;
class QPushButton;
class QToolButton;

class ECGoodsListTableViewCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    // The store's currency the page was handed; set before the row.
    QString currencySign = QStringLiteral("￥");
    using OperationType = std::function<void(quint64 code, const ECGoodsListModelPtr &model, qint64 index)>;

    explicit ECGoodsListTableViewCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                      QWidget *parent = nullptr);

    ECGoodsListModelPtr model() const { return m_model; }
    qint64 index = 0;
    OperationType operationType;

    PZImageView *selectedImageView() const { return m_selectedImageView; }
    QString selectedImageName() const { return m_selectedImageName; }
    PZImageView *goodsImageView() const { return m_goodsImageView; }
    ECTagTitleLabel *goodsTitleLabel() const { return m_goodsTitleLabel; }
    QString goodsPriceText() const;
    QString goodsStockText() const;
    QString goodsSalesText() const;
    QString profitsText() const;
    QPushButton *moreImageView() const { return m_moreImageView; }
    // The picture's leading offset: 15, 42 in batch mode.
    int imageViewConstraint() const { return m_imageLeading; }
    QWidget *statusView() const { return m_statusView; }
    QLabel *statusLabel() const { return m_statusLabel; }
    QWidget *operationView() const { return m_operationView; }
    double operationOpacity() const;
    QToolButton *onOffSaleButton() const { return m_onOffButton; }
    QString onOffImageName() const { return m_onOffImageName; }
    QToolButton *shareItemView() const { return m_shareItemView; }
    QToolButton *stockPriceButton() const { return m_stockPriceButton; }
    QToolButton *deleteButton() const { return m_deleteButton; }
    PZImageView *tagImageView() const { return m_tagImageView; }
    QWidget *profitsLabel() const;

    // Fades the operation panel in (true) or out over 0.25 s.
    void showOperationView(bool show);

    void moreIamgeAction();
    void shareAction();
    void updateAction();
    void onOffSaleAction();
    void deleteAction();

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutContent();
    void setPanelOpacity(double opacity);
    void report(quint64 code);

    ECGoodsListModelPtr m_model;
    PZImageView *m_selectedImageView = nullptr;
    QString m_selectedImageName;
    PZImageView *m_goodsImageView = nullptr;
    PZImageView *m_tagImageView = nullptr;
    ECTagTitleLabel *m_goodsTitleLabel = nullptr;
    QWidget *m_goodsPriceLabel = nullptr;
    QWidget *m_goodsStockLabel = nullptr;
    QWidget *m_goodsSalesLabel = nullptr;
    QWidget *m_profitsLabel = nullptr;
    QPushButton *m_moreImageView = nullptr;
    QWidget *m_statusView = nullptr;
    QLabel *m_statusLabel = nullptr;
    QWidget *m_operationView = nullptr;
    QGraphicsOpacityEffect *m_operationOpacity = nullptr;
    QToolButton *m_shareItemView = nullptr;
    QToolButton *m_stockPriceButton = nullptr;
    QToolButton *m_onOffButton = nullptr;
    QToolButton *m_deleteButton = nullptr;
    QString m_onOffImageName;
    QString m_imageUrl;
    int m_imageLeading = 15;
};
