#pragma once
// The strip of goods pictures in the rows of the activity and solitaire lists: as many 60-point
// square slots as fit the row, a "more" marker in the last slot when there are more goods than
// slots, an optional price column on the right with the leader's expected earnings, and a text
// in place of the pictures when the activity has no goods. Sends no request and takes no taps
// (they reach the row). Pictures load when the strip is first painted with them, so rows that
// are filled but never shown start no download. Owned by its row; GUI thread.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;

class ECGroupBuyActivityImages : public QWidget
{
    Q_OBJECT
public:
    explicit ECGroupBuyActivityImages(QWidget *parent = nullptr);

    bool isPrice() const { return m_isPrice; }
    // Stores the flag; the first call builds the slots (and the price column) for good.
    void setIsPrice(bool isPrice);
    QStringList imageUrls() const { return m_imageUrls; }
    void setImageUrls(const QStringList &imageUrls);
    QString price() const { return m_price; }
    // With the price column: the currency sign and the text under "预计收益".
    void setPrice(const QString &price);
    void setCurrencySign(const QString &sign) { m_currencySign = sign; }
    // The threshold of the more marker; 0 unless a caller sets it.
    qint64 useCount = 0;

    void showImagesView(bool showMore);
    void hiddenAllImageView();
    void addSubViews();

    // The slots left to right, and the picture names they show (the marker's name, or the
    // address a slot loads); for the rows' tests and the walk.
    const QList<QLabel *> &imageViews() const { return m_imageViews; }
    QString slotSource(int index) const;
    QLabel *notImageView();
    QLabel *priceTitleLabel();
    QLabel *priceLabel();
    QWidget *priceView() const { return m_priceView; }

    // How many slots a strip of this screen width holds.
    static int slotCount(double screenWidth, bool isPrice);

    // Whether a slot's picture is still waiting for the strip's first paint.
    bool isLoadPending(int index) const { return m_pending.value(index); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void place();
    void loadPending();

    bool m_isPrice = false;
    QString m_price;
    QString m_currencySign = QStringLiteral("￥");
    QStringList m_imageUrls;
    QList<QLabel *> m_imageViews;
    QStringList m_slotSources;
    // Slots whose picture loads once the strip is painted: rows filled and scrolled past (or
    // measured, never shown) start no download.
    QList<bool> m_pending;
    QWidget *m_priceView = nullptr;
    QLabel *m_priceTitleLabel = nullptr;
    QLabel *m_priceLabel = nullptr;
    QLabel *m_notImageView = nullptr;
};
