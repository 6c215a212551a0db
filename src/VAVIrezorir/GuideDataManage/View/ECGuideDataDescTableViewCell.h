#pragma once
// One explanation paragraph: a grey band 15 in from both sides of the screen (part of its
// group's card) holding the paragraph's markup in a label 30 in from both edges, line spacing
// 10. The label comes from textLabel(), which the sheet also uses to measure rows. Reused by
// its table. GUI thread.

#include "QNBaseTableViewCell.h"

class QNMarkupLabel;

class ECGuideDataDescTableViewCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static inline const QString kReuseIdentifier = QStringLiteral("ECGuideDataDescTableViewCell");

    explicit ECGuideDataDescTableViewCell(CellStyle style = CellStyle::Default,
                                          const QString &reuseIdentifier = kReuseIdentifier, QWidget *parent = nullptr);

    // A new label as the paragraphs are drawn: (15, 0, W − 60, 100), system font 12 in
    // "kMain_four", clear background, line spacing 10, the server's markup through the
    // explanations' rules.
    static QNMarkupLabel *textLabel(QWidget *parent = nullptr);

    QString contentStr() const { return m_contentStr; }
    void setContentStr(const QString &contentStr);
    QNMarkupLabel *richTextLabel() const { return m_richTextLabel; }
    QWidget *bgView() const { return m_bgView; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParagraph();

    QString m_contentStr;
    QWidget *m_bgView = nullptr;
    QNMarkupLabel *m_richTextLabel = nullptr;
};
