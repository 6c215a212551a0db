#pragma once
// An order line's goods name with its business tags in front, like ECTagTitleLabel but with
// fixed tag and title styles and a height that follows the text (2 lines until set).
// GUI thread; owned by its cell.

#include "ECGoodsBizTag.h"

#include <QList>
#include <QWidget>

class ECTagTextLabel;

class ECTagView : public QWidget
{
    Q_OBJECT
public:
    explicit ECTagView(QWidget *parent = nullptr);

    ECTagTextLabel *label() const { return m_label; }
    int numberOfLines() const { return m_numberOfLines; }
    void setNumberOfLines(int lines);
    void setUpTagList(const QList<ECGoodsBizTag> &tags, const QString &title);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ECTagTextLabel *m_label = nullptr;
    int m_numberOfLines = 2;
};
