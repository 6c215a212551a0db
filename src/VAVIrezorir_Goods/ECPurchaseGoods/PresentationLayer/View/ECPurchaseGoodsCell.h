#pragma once
// One guide goods row: thumbnail, business tags before the title, the first price tag beside
// the price, the guide's commission text, sales and the online and offline sellable stock, a
// share button (hidden for goods not sold online) and the task progress. Filling a row also
// decides whether its goods may be shared (canShare from saleChannelType). The share button
// tells the delegate; goods that cannot be shared say "线下商品不支持分享". The thumbnail's load
// starts once the row is painted, so rows filled and recycled off screen load nothing. GUI
// thread; owned by its table.

#include "ECPurchaseGoodsModel.h"
#include "QNBaseTableViewCell.h"

#include <QFont>
#include <QHash>
#include <QImage>

#include <functional>

class ECPurchaseGoodsCell;
class ECTagTitleLabel;
class PZImageView;
class QLabel;
class QPushButton;

class PurchaseGoodsCellDelegate
{
public:
    virtual ~PurchaseGoodsCellDelegate() = default;
    virtual void shareClickWithCell(ECPurchaseGoodsCell *cell) = 0;
};

class ECPurchaseGoodsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    // What a row shows of its record (derived by fillTexts, which also sets canShare).
    struct Texts
    {
        QString price;
        QString commission;
        QString sales;
        QString online;
        QString offline;
        QString priceTag;
        QString progress;
        bool shareShown = true;
        double rangeConstraint = 0;
        double tagLabelLeading = 5;
        double tagLabelRCon = 15;
    };
    static Texts fillTexts(ECPurchaseGoodsInfoModel &row, const QString &currencySign);

    Q_INVOKABLE explicit ECPurchaseGoodsCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = {},
                                             QWidget *parent = nullptr);

    PurchaseGoodsCellDelegate *delegate = nullptr;
    QString currencySign = QStringLiteral("￥");
    ECPurchaseGoodsInfoModelPtr record() const;
    const Texts &texts() const { return m_texts; }

    QPushButton *shareButton() const { return m_shareButton; }
    QLabel *priceLabel() const { return m_priceLabel; }
    QLabel *progressLabel() const { return m_progressLabel; }
    QLabel *onlineLabel() const { return m_onlineLabel; }
    QLabel *offlineLabel() const { return m_offlineLabel; }
    void shareAction();

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutRow();
    void startThumbnail();
    // Text widths of one label, for placing what follows the text.
    struct Advances
    {
        QFont font;
        QHash<QString, int> widths;
        int of(const QLabel *label, const QString &text);
    };

    Texts m_texts;
    QWidget *m_card = nullptr;
    PZImageView *m_thumb = nullptr;
    ECTagTitleLabel *m_titleLabel = nullptr;
    QLabel *m_priceTagLabel = nullptr;
    QLabel *m_priceLabel = nullptr;
    QLabel *m_commissionLabel = nullptr;
    QLabel *m_salesLabel = nullptr;
    QLabel *m_onlineLabel = nullptr;
    QLabel *m_offlineLabel = nullptr;
    QLabel *m_progressLabel = nullptr;
    QPushButton *m_shareButton = nullptr;
    // The address the thumbnail shows or will show; whether its load waits for a paint, is
    // queued, or was started (and must be dropped when the row gets another record).
    QString m_thumbSource;
    QImage m_placeholder;
    Advances m_priceAdvances;
    Advances m_tagAdvances;
    bool m_thumbPending = false;
    bool m_thumbQueued = false;
    bool m_thumbStarted = false;
};
