#pragma once
// Goods name with its tags in front: the tags in reverse list order, each bordered, then the
// title, as one multi-line text limited to numberOfLines (2). A key word of the title can be
// highlighted. Tag texts and colours come from the server and are shown as plain text.
// GUI thread; owned by its cell.

#include "ECGoodsBizTag.h"

#include <QColor>
#include <QList>
#include <QWidget>

class ECTagTextLabel;

class ECTagTitleLabel : public QWidget
{
    Q_OBJECT
public:
    explicit ECTagTitleLabel(QWidget *parent = nullptr);

    ECTagTextLabel *label() const { return m_label; }
    int numberOfLines() const { return m_numberOfLines; }
    void setNumberOfLines(int lines);
    void setTagFontSize(double size) { m_tagFontSize = size; }
    void setTagColor(const QColor &color) { m_tagColor = color; }
    void setTitleFontSize(double size) { m_titleFontSize = size; }
    void setTitleColor(const QColor &color) { m_titleColor = color; }
    QString keyWord() const { return m_keyWord; }
    void setKeyWord(const QString &keyWord) { m_keyWord = keyWord; }

    void setUpTagList(const QList<ECTagTitleLabelModel> &tags, const QString &title);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ECTagTextLabel *m_label = nullptr;
    int m_numberOfLines = 2;
    double m_tagFontSize = 10;
    QColor m_tagColor;
    double m_titleFontSize = 13;
    QColor m_titleColor;
    QString m_keyWord;
};
