#pragma once
// One material of a guide task's material list: cover, title, second line and time line (an
// activity or image-text material) or the description (a shop page), the row's task progress
// and the share button, which reports {"operationAction": "cellShareClick", "model": row} up
// to the page. GUI thread; owned and reused by its table.

#include "ECMaterialListModel.h"
#include "QNBaseTableViewCell.h"

class PZImageView;
class QLabel;
class QNButton;

class ECMaterialListCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECMaterialListCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                QWidget *parent = nullptr);

    ECMaterialListModelPtr listModel;

    PZImageView *materialImageView() const { return m_materialImageView; }
    QLabel *materialTitleLabel() const { return m_materialTitleLabel; }
    QLabel *materialSkuLabel() const { return m_materialSkuLabel; }
    QLabel *materialTimeLabel() const { return m_materialTimeLabel; }
    QLabel *materialDescLabel() const { return m_materialDescLabel; }
    QNButton *materialShareButton() const { return m_materialShareButton; }
    QLabel *taskProgressLabel() const { return m_taskProgressLabel; }

    void shareAction(QNButton *sender);

protected:
    void dataFill(const QNBaseModelPtr &model) override;

private:
    PZImageView *m_materialImageView = nullptr;
    QLabel *m_materialTitleLabel = nullptr;
    QLabel *m_materialSkuLabel = nullptr;
    QLabel *m_materialTimeLabel = nullptr;
    QLabel *m_materialDescLabel = nullptr;
    QNButton *m_materialShareButton = nullptr;
    QLabel *m_taskProgressLabel = nullptr;
};
