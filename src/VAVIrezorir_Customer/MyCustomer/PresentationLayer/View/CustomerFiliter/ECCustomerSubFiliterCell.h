#pragma once
// One option row of the customer filter's option sub-page: the option's label (`title` for an
// option of the conditions file, `text` for one from the server), in the accent colour with a
// check mark when chosen, black without one otherwise. GUI thread; owned by its table.

#include "ECCustomerFiliterListConditionModel.h"
#include "QNBaseTableViewCell.h"

class QLabel;

class ECCustomerSubFiliterCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECCustomerSubFiliterCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                      QWidget *parent = nullptr);

    bool isLocalData = false;
    const ECCustomerFiliterConditionPtr &model() const { return m_model; }
    void setBaseModel(const ECCustomerFiliterConditionPtr &model);
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *selectedImageView() const { return m_selectedImageView; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ECCustomerFiliterConditionPtr m_model;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_selectedImageView = nullptr;
};
