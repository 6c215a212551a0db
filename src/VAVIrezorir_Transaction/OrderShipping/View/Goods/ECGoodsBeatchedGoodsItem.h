#pragma once
// One picture of the package goods strip: the goods picture (60 × 60, through the app's image
// loader, its shared placeholder while none has arrived) with the units band "N件" along its
// bottom, shown only when showCount is on. GUI thread; owned and reused by the strip.

#include <QString>
#include <QWidget>

class PZImageView;
class QLabel;

class ECGoodsBeatchedGoodsItem : public QWidget
{
    Q_OBJECT
public:
    explicit ECGoodsBeatchedGoodsItem(QWidget *parent = nullptr);

    QString imageUrl() const { return m_imageUrl; }
    // Stores the address and loads it into the picture; an empty one shows the placeholder.
    void setImageUrl(const QString &url);
    bool showCount() const { return m_showCount; }
    void setShowCount(bool show);

    // The band's text; kept until the band is made when it is not.
    QString countText() const { return m_countText; }
    void setCountText(const QString &text);
    // The band, made on first use (shown, or asked for): a strip without counts makes none.
    QLabel *countLabel();
    PZImageView *cellImageView() const { return m_cellImageView; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutBand();

    QString m_imageUrl;
    QString m_countText;
    bool m_showCount = false;
    PZImageView *m_cellImageView = nullptr;
    QLabel *m_countLabel = nullptr;
};
