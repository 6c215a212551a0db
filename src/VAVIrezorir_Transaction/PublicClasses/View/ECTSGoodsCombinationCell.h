#pragma once
// One single goods row of the combination sheet: picture, name, code and quantity over a
// separator line. Not selectable. GUI thread; owned by its table.

#include "ECTSGoodsCombinationModel.h"
#include "QNBaseTableViewCell.h"

#include <memory>

class PZImageView;
class QLabel;

using ECTSGoodsCombinationModelPtr = std::shared_ptr<ECTSGoodsCombinationModel>;

class ECTSGoodsCombinationCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECTSGoodsCombinationCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                      QWidget *parent = nullptr);

    PZImageView *cellImageView() const { return m_cellImageView; }
    QLabel *cellTitle() const { return m_cellTitle; }
    QLabel *cellSubTitle() const { return m_cellSubTitle; }
    QLabel *cellCount() const { return m_cellCount; }
    QWidget *cellSpeLine() const { return m_cellSpeLine; }

protected:
    // `model` must be an ECTSGoodsCombinationModel.
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    PZImageView *m_cellImageView = nullptr;
    QLabel *m_cellTitle = nullptr;
    QLabel *m_cellSubTitle = nullptr;
    QLabel *m_cellCount = nullptr;
    QWidget *m_cellSpeLine = nullptr;
};
