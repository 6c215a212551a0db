#pragma once
// The shopping guide's header card on the e-commerce workbench: sales performance and
// commission for the current target period, the guide's rank and the completion of the sales
// target as a ring. The commission starts masked ("***") and a tap on the eye shows it; the
// choice lasts as long as the card. Reports which figure was tapped (0 performance,
// 1 commission, 2 rank, 3 completion rate). GUI thread; owned by its container.

#include "ECWorkbenchShopGuideModel.h"

#include <QWidget>

#include <functional>
#include <optional>

class ECLoopProgressView;
class QLabel;
class QPushButton;

class ECWorkbenchShopGuideHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECWorkbenchShopGuideHeaderView(QWidget *parent = nullptr);

    // A new card as wide as the screen, added to `container` and pinned to its four edges.
    static ECWorkbenchShopGuideHeaderView *loadECWorkbenchShopGuideHeaderViewWithView(QWidget *container);
    // The card's height as laid out.
    static double designHeight();

    void setUpWithModel(const std::optional<ECWorkbenchShopGuideModel> &model);

    void setShopGuideHeaderViewBlock(std::function<void(quint64 index)> block) { m_shopGuideHeaderViewBlock = std::move(block); }
    std::function<void(quint64)> shopGuideHeaderViewBlock() const { return m_shopGuideHeaderViewBlock; }

    void salesPerformanceAction();
    void deductAction();
    void rankAction();
    void completeRateAction();
    void deductAmountAction();

    bool isShowDeductAmount() const { return m_isShowDeductAmount; }
    QString deductStr() const { return m_deductStr; }
    // Whether the commission and the completion rate stand in the row.
    bool equalLeftConActive() const { return m_equalLeftCon; }
    bool equalRightConActive() const { return m_equalRightCon; }

    QLabel *salesPerformanceLabel() const { return m_salesPerformanceLabel; }
    QLabel *deductAmountLabel() const { return m_deductAmountLabel; }
    QLabel *rankLabel() const { return m_rankLabel; }
    QLabel *completeRateLabel() const { return m_completeRateLabel; }
    QLabel *headerLabel1() const { return m_headerLabel1; }
    QLabel *headerLabel2() const { return m_headerLabel2; }
    QWidget *rateView() const { return m_rateView; }
    QLabel *completeImageView() const { return m_completeImageView; }
    QPushButton *showImageView() const { return m_showImageView; }
    // The picture the show-or-hide control carries now.
    QString showImageName() const { return m_showImageName; }
    // The tap areas of the four figures.
    QPushButton *salesPerformanceButton() const { return m_salesButton; }
    QPushButton *deductButton() const { return m_deductButton; }
    QPushButton *rankButton() const { return m_rankButton; }
    QPushButton *completeRateButton() const { return m_rateButton; }
    // Made on first use inside rateView.
    ECLoopProgressView *progressView();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void awakeFromNib();
    void layoutCard();
    void setShowImage(const QString &name);
    void tapped(quint64 index);

    std::function<void(quint64)> m_shopGuideHeaderViewBlock;
    bool m_isShowDeductAmount = false;
    QString m_deductStr;
    bool m_equalLeftCon = true;
    bool m_equalRightCon = true;
    QString m_showImageName;
    QLabel *m_salesPerformanceLabel = nullptr;
    QLabel *m_deductAmountLabel = nullptr;
    QLabel *m_rankLabel = nullptr;
    QLabel *m_rankCaption = nullptr;
    QLabel *m_completeRateLabel = nullptr;
    QLabel *m_rateCaption = nullptr;
    QLabel *m_headerLabel1 = nullptr;
    QLabel *m_headerLabel2 = nullptr;
    QWidget *m_rateView = nullptr;
    QLabel *m_completeImageView = nullptr;
    QPushButton *m_showImageView = nullptr;
    QPushButton *m_salesButton = nullptr;
    QPushButton *m_deductButton = nullptr;
    QPushButton *m_rankButton = nullptr;
    QPushButton *m_rateButton = nullptr;
    ECLoopProgressView *m_progressView = nullptr;
};
