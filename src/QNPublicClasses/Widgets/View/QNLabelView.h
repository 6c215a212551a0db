#pragma once
// A title led by bordered tags in one text that wraps over at most two lines (goods and order
// rows: a goods title led by its business and activity tags). The tags come from the server
// and are styled by ranges, never read as markup. The text's label is pinned to the view's
// top, left and right edges; its height follows the text. A child of its row; GUI thread.

#include "QNLabelModel.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QWidget>

#include <optional>

class QTextDocument;

namespace QNLabelViewInternal {
class TagTextLabel;
}

class QNLabelView : public QWidget
{
    Q_OBJECT
public:
    explicit QNLabelView(QWidget *parent = nullptr);
    ~QNLabelView() override;

    // Shows the tags (in reverse list order) and then the title; see the .cpp for the text.
    void setUpTagList(const QList<QNLabelModel> &tagList, const QString &title);

    int numberOfLines() const;
    // 0 lets the text take every line it needs.
    void setNumberOfLines(int lines);
    double tagFontSize() const { return m_tagFontSize; }
    void setTagFontSize(double size) { m_tagFontSize = size; }
    double titleFontSize() const { return m_titleFontSize; }
    void setTitleFontSize(double size) { m_titleFontSize = size; }
    std::optional<QColor> titleColor() const { return m_titleColor; }
    void setTitleColor(const std::optional<QColor> &color) { m_titleColor = color; }

    // The label and what it shows.
    QWidget *label() const;
    QString text() const;
    const QTextDocument *attributedText() const;
    // The tags' borders as drawn, in the label's coordinates, in list order.
    QList<QRectF> tagBorderRects() const;
    // The lines the label shows now.
    int shownLineCount() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QNLabelViewInternal::TagTextLabel *m_label = nullptr;
    double m_tagFontSize = 12;
    double m_titleFontSize = 13;
    std::optional<QColor> m_titleColor;
};
