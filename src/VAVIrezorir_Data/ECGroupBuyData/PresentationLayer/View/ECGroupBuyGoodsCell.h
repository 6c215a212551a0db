#pragma once
// A row of the goods ranking: the rank as a fire picture (first three) or a number, the
// goods picture and name. GUI thread.

#include "QNBaseTableViewCell.h"

class PZImageView;
class QLabel;
class QNButton;

class ECGroupBuyGoodsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGroupBuyGoodsCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                 QWidget *parent = nullptr);

    // The rank's picture name ("" when it shows a number) and title ("" when it shows a picture).
    static QString rankImageName(qint64 sellSort);
    static QString rankTitle(qint64 sellSort);
    void showRanking(qint64 sellSort);

    QNButton *rankBtn() const { return m_rankBtn; }
    QLabel *cellTitleLabel() const { return m_cellTitleLabel; }
    PZImageView *cellImageView() const { return m_cellImageView; }
    QString rankImage() const { return m_rankImage; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QNButton *m_rankBtn = nullptr;
    QLabel *m_cellTitleLabel = nullptr;
    PZImageView *m_cellImageView = nullptr;
    QString m_rankImage;
};
