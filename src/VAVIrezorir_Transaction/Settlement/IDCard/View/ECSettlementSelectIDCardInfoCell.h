#pragma once
// One stored ID card of the selection page: the holder's name, the masked number, the photo
// thumbnails of the sides that have one, and for the card the settlement carries a mark and a
// border in the theme colour. 88 high; its tap belongs to the page. Owned by its table; GUI
// thread.

#include "QNBaseTableViewCell.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

class PZImageView;

class ECSettlementSelectIDCardInfoCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementSelectIDCardInfoCell(CellStyle style = CellStyle::Default,
                                                          const QString &reuseIdentifier = QString(),
                                                          QWidget *parent = nullptr);

    QWidget *bgView() const { return m_bgView; }
    PZImageView *frontImageView() const { return m_frontImageView; }
    PZImageView *backImageView() const { return m_backImageView; }
    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *IDCardLabel() const { return m_IDCardLabel; }
    QLabel *tagImageView() const { return m_tagImageView; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews();

    QPointer<QWidget> m_bgView;
    PZImageView *m_frontImageView = nullptr;
    PZImageView *m_backImageView = nullptr;
    QPointer<QLabel> m_nameLabel;
    QPointer<QLabel> m_IDCardLabel;
    QPointer<QLabel> m_tagImageView;
};
