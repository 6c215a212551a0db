#pragma once
// An image-and-text row of the filter list: a 40-point picture on the left and the entry's
// text ending 15 points from the right edge. Reused by the list's table; GUI thread.

#include "QNTableViewCell.h"

class QLabel;

class PZFilterLeftImgRightStringCell : public QNTableViewCell
{
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("PZFilterLeftImgRightStringCell");

    explicit PZFilterLeftImgRightStringCell(QWidget *parent = nullptr);

    QLabel *titleImageView() const { return m_titleImageView; }
    QLabel *contentLabel() const { return m_contentLabel; }
    // Shows the picture at the address; the shared placeholder while it loads or for no address.
    void setImageURLString(const QString &urlString);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleImageView = nullptr;
    QLabel *m_contentLabel = nullptr;
};
