#pragma once
// One account of the store list: logo (with the "过期" badge over it for expired stores), name,
// the checkmark of the account in use and a separator. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"
#include "UIView_PZ.h"

class PZImageView;
class PZLabel;

class AMSelectAccountTVCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit AMSelectAccountTVCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                   QWidget *parent = nullptr);

    PZImageView *shopLogoImageView() const { return m_shopLogoImageView; }
    PZLabel *effectiveLabel() const { return m_effectiveLabel; }
    PZLabel *shopNameLabel() const { return m_shopNameLabel; }
    PZImageView *selectedImageIcon() const { return m_selectedImageIcon; }
    QWidget *lineView() const { return m_lineView; }
    // The logo address of the shown account (the image itself is the placeholder until a
    // loader fills it).
    QString logoUrl() const { return m_logoUrl; }

    // Rounds the given corners (radius 8) in addition to those asked for since the last fill.
    void addRoundedCorners(UIRectCorner corners);
    unsigned roundedCorners() const { return m_roundedCorners; }
    // The corner requests since the last fill, in order (a lone row gets top, then bottom).
    const QList<UIRectCorner> &cornerRequests() const { return m_cornerRequests; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;
    // The row is a white card on the page's "F9F9F9", whatever palette the table hands down.
    void paintEvent(QPaintEvent *event) override;
    // Paints the separator and the expiry badge in their own colours (see paintEvent).
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutViews();

    PZImageView *m_shopLogoImageView = nullptr;
    PZLabel *m_effectiveLabel = nullptr;
    PZLabel *m_shopNameLabel = nullptr;
    PZImageView *m_selectedImageIcon = nullptr;
    QWidget *m_lineView = nullptr;
    QString m_logoUrl;
    unsigned m_roundedCorners = 0;
    QList<UIRectCorner> m_cornerRequests;
};
