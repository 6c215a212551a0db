#pragma once
// The goods or activity card of a material: the linked record's picture, its tags and title,
// then the price (goods, with the highest reward when there is one) or the activity's period.
// In the material list a touch anywhere on the card raises the card event; with the lookup
// button shown (the media preview's bottom bar) only that button does. GUI thread; owned by
// its parent.

#include "ECMContentMaterialItemLinkDataVoModel.h"
#include "ECMContentMaterialListItemModel.h"

#include <QWidget>

#include <functional>

class ECTagTitleLabel;
class PZImageView;
class QLabel;
class QPushButton;

class ECMContentMaterialItemGoodsView : public QWidget
{
    Q_OBJECT
public:
    explicit ECMContentMaterialItemGoodsView(QWidget *parent = nullptr);

    PZImageView *imageView() const { return m_imageView; }
    ECTagTitleLabel *titleLabel() const { return m_titleLabel; }
    QLabel *detailLabel() const { return m_detailLabel; }
    QWidget *activityView() const { return m_activityView; }
    QLabel *rewardTip() const { return m_rewardTip; }
    QLabel *rewardLabel() const { return m_rewardLabel; }
    QPushButton *lookupBtn() const { return m_lookupBtn; }
    // The space right of the title: 65 with the lookup button, else 10.
    double titleLabelRightConstraint() const { return m_titleRight; }

    bool isShowLookupBtn() const { return m_isShowLookupBtn; }
    void setIsShowLookupBtn(bool show);
    // The store's currency the page was handed; the prices and rewards show it.
    void setCurrencySign(const QString &currencySign) { m_currencySign = currencySign; }
    const QString &currencySign() const { return m_currencySign; }

    const ECMContentMaterialListItemModelPtr &itemModel() const { return m_itemModel; }
    // Fills the card from the material (its linkDataVo and relatedType).
    void dataFill(const ECMContentMaterialListItemModelPtr &item);
    void setItemModel(const ECMContentMaterialListItemModelPtr &item) { dataFill(item); }
    // Takes `item` (equal to the material shown) without filling anew.
    void keepItem(const ECMContentMaterialListItemModelPtr &item) { m_itemModel = item; }
    // Fills the card from a link record alone, shown as goods when `relatedType` is 1; the card
    // event then carries no material.
    void setItemModel(const ECMContentMaterialItemLinkDataVoModelPtr &link, qint64 relatedType = 1);

    std::function<void(const ECMContentMaterialListItemModelPtr &item)> onClickActivityBlock;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_currencySign = QStringLiteral("￥");
    void fill(const ECMContentMaterialItemLinkDataVoModelPtr &link, qint64 relatedType);
    void place();
    void raiseEvent();

    PZImageView *m_imageView = nullptr;
    ECTagTitleLabel *m_titleLabel = nullptr;
    QLabel *m_detailLabel = nullptr;
    QWidget *m_activityView = nullptr;
    QLabel *m_rewardTip = nullptr;
    QLabel *m_rewardLabel = nullptr;
    QPushButton *m_lookupBtn = nullptr;
    double m_titleRight = 10;
    bool m_isShowLookupBtn = false;
    bool m_isGoods = false;
    bool m_styled = false; // the detail label's face and colour are set
    ECMContentMaterialListItemModelPtr m_itemModel;
};
