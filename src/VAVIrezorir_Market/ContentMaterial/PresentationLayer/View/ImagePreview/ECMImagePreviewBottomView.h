#pragma once
// The media preview's bottom bar: the material's goods or activity card (only its look-up
// button acts) above a save and a share button. Invisible itself, but it takes the touches
// that land on it, so the pages underneath do not move. 50 points tall without the card, 145
// with it (plus the home-indicator strip, which the page adds). GUI thread; owned by the page.

#include "ECMContentMaterialListItemModel.h"

#include <QWidget>

#include <functional>

class ECMContentMaterialItemGoodsView;
class QPushButton;

class ECMImagePreviewBottomView : public QWidget
{
    Q_OBJECT
public:
    explicit ECMImagePreviewBottomView(QWidget *parent = nullptr);

    // A new bar.
    static ECMImagePreviewBottomView *bottomView(QWidget *parent = nullptr);

    // The card container and the card.
    QWidget *cardContainer() const { return m_bottomView; }
    ECMContentMaterialItemGoodsView *activietyView() const { return m_activietyView; }
    // The store's currency the page was handed, for the goods card.
    void setCurrencySign(const QString &currencySign);
    QPushButton *shareButton() const { return m_shareButton; }
    QPushButton *downLoadButton() const { return m_downLoadButton; }

    // The card shows the material's link; hidden when it has none.
    void dataFill(const ECMContentMaterialListItemModelPtr &itemModel);

    std::function<void()> onClickDownloadBtnBlock;
    std::function<void()> onClickShareBtnBlock;
    // The card's look-up button, with the material.
    std::function<void(const ECMContentMaterialListItemModelPtr &itemModel)> onClickActivityBlock;

    void onClickDownloadBtnAction();
    void onClickShareBtnAction();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_bottomView = nullptr;
    ECMContentMaterialItemGoodsView *m_activietyView = nullptr;
    QPushButton *m_shareButton = nullptr;
    QPushButton *m_downLoadButton = nullptr;
    ECMContentMaterialListItemModelPtr m_itemModel;
};
