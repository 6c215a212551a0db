#include "ECOrderSearchRetrievalCell.h"

#include "ECOrderSearchRetrievalModel.h"
#include "ECOrderSearchStyle.h"
#include "QNMarkupLabel.h"

#include <QHBoxLayout>
#include <QLabel>

ECOrderSearchRetrievalCell::ECOrderSearchRetrievalCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent), m_bankNameLabel(new QNMarkupLabel(QNMarkup::composedRules(), contentView()))
{
    // Rich text only ever built by highlightedText(): the server's names never become markup.
    // A rich-text label takes mouse presses for itself; the row must get the tap.
    m_bankNameLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    m_bankNameLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_bankNameLabel->setFont(ECOrderSearchStyle::systemFont(ECOrderSearchStyle::kRetrievalFontSize));
    setShowsSeparator(false);
    auto *layout = new QHBoxLayout(contentView());
    const int inset = int(ECOrderSearchStyle::kRetrievalRowInset);
    layout->setContentsMargins(inset, 0, inset, 0);
    layout->addWidget(m_bankNameLabel);
}

QString ECOrderSearchRetrievalCell::highlightedText(const QString &name, const QString &key, const QColor &color)
{
    // Every character of the name shows: rich text would fold a run of spaces into one.
    const QString open = QStringLiteral("<span style=\"white-space:pre-wrap\">");
    const QString close = QStringLiteral("</span>");
    const qsizetype at = key.isEmpty() ? -1 : name.indexOf(key);
    if (at < 0)
        return open + name.toHtmlEscaped() + close;
    return open + name.left(at).toHtmlEscaped()
           + QStringLiteral("<span style=\"color:%1\">%2</span>").arg(color.name(), key.toHtmlEscaped())
           + name.mid(at + key.size()).toHtmlEscaped() + close;
}

void ECOrderSearchRetrievalCell::dataFill(const QNBaseModelPtr &model)
{
    const auto *store = static_cast<const ECOrderSearchRetrievalModel *>(model.get());
    if (!store || store->storeName.isEmpty()) {
        m_bankNameLabel->clear();
        return;
    }
    m_bankNameLabel->setText(highlightedText(store->storeName, m_keyStr,
                                             ECOrderSearchStyle::theme(ECOrderSearchStyle::kMainOneId)));
}

#include "moc_ECOrderSearchRetrievalCell.cpp"
