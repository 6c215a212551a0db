#pragma once
// The information section of an activity's detail as one plain block: "key：value" lines, a
// blank line between the groups. Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"
#include "VAVIrezorir_GroupBuyStyle.h"

#include <QLabel>

class ECGroupBuyActivityDetailInfoCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGroupBuyActivityDetailInfoCell(CellStyle style = CellStyle::Default, const QString &reuse = QString(),
                                      QWidget *parent = nullptr)
        : QNBaseTableViewCell(style, reuse, parent), m_label(new QLabel(contentView()))
    {
        setShowsSeparator(false);
        VAVIrezorir_GroupBuyStyle::paint(contentView(), Qt::white);
        m_label->setTextFormat(Qt::PlainText);
        m_label->setWordWrap(true);
        m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_label->setFont(VAVIrezorir_GroupBuyStyle::font(14));
        m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setText(const QString &text)
    {
        m_label->setText(text);
        resizeEvent(nullptr);
    }
    static double heightFor(const QString &text, int width)
    {
        QLabel probe;
        probe.setFont(VAVIrezorir_GroupBuyStyle::font(14));
        probe.setWordWrap(true);
        probe.setText(text);
        return probe.heightForWidth(width - 30) + 24;
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        if (event)
            QNBaseTableViewCell::resizeEvent(event);
        const int w = width() > 0 ? width() : int(VAVIrezorir_GroupBuyStyle::screenWidth());
        m_label->setGeometry(15, 12, w - 30, std::max(0, height() - 24));
    }

private:
    QLabel *m_label;
};
