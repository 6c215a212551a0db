#pragma once
// A key/value row with an explanation button right after its title (the after-sale detail's
// returned-goods row). A tap on the button runs callback with the button, so the page can open
// its explanation list at it. Owned by its table; GUI thread.

#include "QNCommonCell.h"

#include <functional>

class QPushButton;

class ECTitlePromptCell : public QNCommonCell
{
    Q_OBJECT
public:
    static constexpr int kPromptSize = 25;
    static constexpr int kPromptGap = 10;

    explicit ECTitlePromptCell(CellStyle style = CellStyle::Default,
                               const QString &reuseIdentifier = QStringLiteral("ECTitlePromptCell"),
                               QWidget *parent = nullptr);

    // Fills the row as the key/value row does, then places the button after the title.
    void setModel(const QNCommonCellModelPtr &model, int currenttIndex, int maxIndex);
    QPushButton *promptBtn() const { return m_promptBtn; }
    std::function<void(QPushButton *button)> callback;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showGoodsDes();
    void placePrompt();

    QPushButton *m_promptBtn = nullptr;
};
