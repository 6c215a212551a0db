#pragma once
// One figure of the data-overview card: the number over its caption, the number drawn with a
// large integer part and a smaller decimal part whose trailing zeros are dropped. A number too
// wide for the cell is cut in the middle and can be tapped to see it whole (clickDataBlock).
// GUI thread; owned by the card's grid.

#include <QRectF>
#include <QWidget>

#include <functional>
#include <utility>

class QLabel;
class QNMarkupLabel;
class QPushButton;

class QNMWBDataCVCell : public QWidget
{
    Q_OBJECT
public:
    // The figure as drawn (rich text), the number label's frame in the key window and the
    // figure's full width.
    using ClickDataBlock = std::function<void(const QString &attributedText, const QRectF &rect, double width)>;

    explicit QNMWBDataCVCell(QWidget *parent = nullptr);

    // Integer and decimal part of a figure: the text before the first "." and "." plus the text
    // after the last "."; trailing zeros leave the decimal part, and a lone "." goes too. An
    // empty figure is "0".
    static std::pair<QString, QString> splitNumber(const QString &number);

    void setUpNumStr(const QString &numStr, const QString &title);

    double width1() const { return m_width1; }
    double width2() const { return m_width2; }
    QNMarkupLabel *numberLabel() const { return m_numberLabel; }
    QLabel *titleLabel() const { return m_titleLabel; }
    // The tap target, made on first use.
    QPushButton *button();
    // The figure as drawn at full width (rich text).
    QString attributedText() const { return m_attributedText; }
    ClickDataBlock clickDataBlock;

    // The figure does not fit the cell and is drawn cut.
    bool isMoreThan() const;
    void clickAction();

protected:
    void resizeEvent(QResizeEvent *event) override;
    virtual void layoutFigure();
    void showNumber(int available);

    QNMarkupLabel *m_numberLabel = nullptr;
    QLabel *m_titleLabel = nullptr;

private:
    QPushButton *m_button = nullptr;
    QString m_integer;
    QString m_decimal;
    QString m_attributedText;
    double m_width1 = 0;
    double m_width2 = 0;
};
