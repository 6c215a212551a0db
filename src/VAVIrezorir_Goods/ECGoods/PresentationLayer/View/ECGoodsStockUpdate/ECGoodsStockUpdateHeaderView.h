#pragma once
// The table header of the price and stock change page: the goods' cover picture and title and,
// for distribution and paid-coupon goods, a tip line that states their limits. A new header hides
// its tip. GUI thread; owned by the table it heads.

#include <QWidget>

class PZImageView;
class QLabel;

class ECGoodsStockUpdateHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECGoodsStockUpdateHeaderView(QWidget *parent = nullptr);

    // Loads the cover from the address (no placeholder of its own) and shows the title.
    void refreshData(const QString &imageUrl, const QString &title);

    QString tipString() const { return m_tipString; }
    void setTipString(const QString &tip);
    bool showTipsContent() const { return m_showTipsContent; }
    void setShowTipsContent(bool show);

    PZImageView *goodsImageView() const { return m_goodsImageView; }
    QLabel *goodsTitleLabel() const { return m_goodsTitleLabel; }
    QWidget *tipsContentView() const { return m_tipsContentView; }
    QLabel *tipsLabel() const { return m_tipsLabel; }
    QLabel *tipsImageView() const { return m_tipsImageView; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutContent();
    PZImageView *m_goodsImageView = nullptr;
    QLabel *m_goodsTitleLabel = nullptr;
    QWidget *m_tipsContentView = nullptr;
    QLabel *m_tipsLabel = nullptr;
    QLabel *m_tipsImageView = nullptr;
    QString m_tipString;
    bool m_showTipsContent = false;
};
