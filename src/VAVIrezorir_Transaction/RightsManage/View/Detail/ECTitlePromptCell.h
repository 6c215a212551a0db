#pragma once
// A row with a title and a prompt button at its right end (the after-sale detail's "退货说明"
// row). A tap on the button runs promptBlock with the button, so the page can open its
// explanation list at it. Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"

#include <functional>

class QLabel;
class QPushButton;

class ECTitlePromptCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECTitlePromptCell(CellStyle style = CellStyle::Default,
                               const QString &reuseIdentifier = QStringLiteral("ECTitlePromptCell"),
                               QWidget *parent = nullptr);

    void setTitle(const QString &title);
    void setPrompt(const QString &prompt);
    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *promptButton() const { return m_promptButton; }
    std::function<void(QPushButton *button)> promptBlock;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_promptButton = nullptr;
};
