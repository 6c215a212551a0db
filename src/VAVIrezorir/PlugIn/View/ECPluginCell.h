#pragma once
// One row of the plug-in page: an entry with its icon and title, or a counter row with its title
// and count at the right, and an arrow. GUI thread; owned by the table.

#include "ECPlugInViewModel.h"
#include "QNTableViewCell.h"

class PZImageView;
class QLabel;

class ECPluginCell : public QNTableViewCell
{
    Q_OBJECT
public:
    explicit ECPluginCell(const QString &reuseIdentifier = QStringLiteral("ECPluginCell"), QWidget *parent = nullptr);

    void setCellDataSource(const ECPlugInRowPtr &row);
    const ECPlugInRowPtr &cellDataSource() const { return m_row; }
    PZImageView *iconImgV() const { return m_iconImgV; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *subTitleLabel() const { return m_subTitleLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void subViewLayout();

    ECPlugInRowPtr m_row;
    PZImageView *m_iconImgV = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_subTitleLabel = nullptr;
    PZImageView *m_rightImgV = nullptr;
};
