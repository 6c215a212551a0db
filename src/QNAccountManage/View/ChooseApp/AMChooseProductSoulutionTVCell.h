#pragma once
// One product or solution row of the product choice: logo, name, one-line introduction and the
// "立即创建" button, on a white card that rounds its bottom corners when it is the section's
// last row. The button reports through createBlock. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"

#include <functional>

class PZButton;
class QLabel;

class AMChooseProductSoulutionTVCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit AMChooseProductSoulutionTVCell(CellStyle style = CellStyle::Default,
                                            const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    void updatelogo(const QString &logo, const QString &solutionName, const QString &introduce);
    void setIsLastRow(bool last);
    bool isLastRow() const { return m_lastRow; }

    std::function<void()> createBlock;

    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *introduceLabel() const { return m_introduceLabel; }
    PZButton *createButton() const { return m_createButton; }
    QString logoUrl() const { return m_logoUrl; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyCorners();

    QWidget *m_card = nullptr;
    QLabel *m_logoView = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_introduceLabel = nullptr;
    PZButton *m_createButton = nullptr;
    QString m_logoUrl;
    bool m_lastRow = false;
};
