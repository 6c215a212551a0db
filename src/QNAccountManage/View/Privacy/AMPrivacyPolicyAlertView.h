#pragma once
// One card of the privacy consent prompt: a title, the consent text with its links (service
// agreement, privacy rules), "同意并继续" and a cancel button whose title depends on the
// variant (the first card or the card that asks again). The links report their address through
// urlLinkBlock; the card opens nothing itself. GUI thread; owned by the prompt page.

#include "AMConfiGurableTextView.h"

#include <QMap>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>

class PZButton;
class PZLabel;

class AMPrivacyPolicyAlertView : public QWidget, public AMConfiGurableTextViewDelegate
{
    Q_OBJECT
public:
    static constexpr double kFirstTitleHeight = 20;
    static constexpr double kAgainTitleHeight = 55;

    AMPrivacyPolicyAlertView(const QRectF &frame, const QString &title, const QString &cancel, bool isAgain,
                             QWidget *parent = nullptr);

    QString title() const { return m_title; }
    QString cancelTitle() const { return m_cancelTitle; }
    bool isAgain() const { return m_isAgain; }
    QString serviceUrl() const { return m_serviceUrl; }

    std::function<void(const QString &url)> urlLinkBlock() const { return m_urlLinkBlock; }
    void setUrlLinkBlock(std::function<void(const QString &url)> block) { m_urlLinkBlock = std::move(block); }

    PZLabel *titleLabel() const { return m_titleLabel; }
    // The card text, read-only; its links are the entries of linkMap().
    AMConfiGurableTextView *contentView() const { return m_contentView; }
    PZButton *sureBtn() const { return m_sureBtn; }
    PZButton *cancelBtn() const { return m_cancelBtn; }
    // The fade over the text's last line, shown while more text lies below: the text scrolls.
    QWidget *moreTextFade() const { return m_moreTextFade; }

    QString contentString() const;
    QString againContentString() const;
    // The text this card shows (contentString or againContentString by variant).
    QString cardText() const { return m_isAgain ? againContentString() : contentString(); }
    // Link text -> address, fixed when the card's text was built.
    QMap<QString, QString> linkMap() const { return m_links; }

    // The text view's link report: runs urlLinkBlock with the address when one is set.
    void titleDidClickedString(const QString &linkText, const QString &urlString) override;

    // The height a card `width` wide needs to show its whole text under its title and above its
    // buttons, with the fixed gaps around them.
    double heightShowingWholeText(double width) const;

    // The carrier one-tap product named in the first card's text.
    static QString oneTapProductName();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void initUI();
    void layoutCard();
    double titleHeightFor(double width) const;
    void updateMoreTextFade();

    QString m_title;
    QString m_cancelTitle;
    bool m_isAgain = false;
    QString m_serviceUrl;
    QMap<QString, QString> m_links;
    std::function<void(const QString &)> m_urlLinkBlock;
    PZLabel *m_titleLabel = nullptr;
    AMConfiGurableTextView *m_contentView = nullptr;
    PZButton *m_sureBtn = nullptr;
    PZButton *m_cancelBtn = nullptr;
    QWidget *m_moreTextFade = nullptr;
};
