#pragma once
// One zone row of the area-code picker: "<zone name>  <display code>" and a check mark on the
// zone now chosen. Reused under "ECSelectedAreaCell".

#include "QNTableViewCell.h"

class PZImageView;
class QLabel;

class ECAreaCell : public QNTableViewCell
{
    Q_OBJECT
public:
    explicit ECAreaCell(const QString &reuseIdentifier = QStringLiteral("ECSelectedAreaCell"), QWidget *parent = nullptr);

    QLabel *titleStringLabel() const { return m_titleStringLabel; }
    PZImageView *checkMarkImageView() const { return m_checkMarkImageView; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleStringLabel = nullptr;
    PZImageView *m_checkMarkImageView = nullptr;
};
