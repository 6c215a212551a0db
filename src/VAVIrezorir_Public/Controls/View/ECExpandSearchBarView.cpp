/*
 * Lays out an editable search field with its buttons and keeps the clear and expand buttons in
 * step with the text and focus. The field's gate calls shouldChange before an edit happens, and
 * that answer also switches the buttons. Gaining focus shows the clear button if there is text,
 * and losing it brings the expand button back. The return key and the search button both end in
 * search(), which gives up focus before it reports the text.
 */
#include "ECExpandSearchBarView.h"

#include "ECControlsStyle.h"
#include "ECEditGateTextField.h"
#include "QNImageAsset.h"
#include "QNString.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

ECExpandSearchBarView::ECExpandSearchBarView(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, ECControlsStyle::hex(ECControlsStyle::kWhiteHex));
    setPalette(p);
    m_searchButton = new QPushButton(this);
    m_searchButton->setFlat(true);
    m_box = new QWidget(this);
    m_box->setObjectName(QStringLiteral("fieldBox"));
    // The sheet restyles the field inside too: without its own rule it paints a white base over
    // the rounded ground.
    m_box->setStyleSheet(QStringLiteral("QWidget#fieldBox { background: %1; border-radius: 16px; }"
                                        " QLineEdit { background: transparent; border: none; }")
                             .arg(ECControlsStyle::hex(ECControlsStyle::kFieldBoxHex).name()));
    m_searchIcon = new QLabel(m_box);
    m_searchIcon->setTextFormat(Qt::PlainText);
    m_searchIcon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("qn_public_searchIcon"))));
    m_searchIcon->setScaledContents(true);
    m_clearButton = new QPushButton(m_box);
    m_clearButton->setFlat(true);
    m_clearButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ECSearchBar_Clear")))));
    m_expandButton = new QPushButton(m_box);
    m_expandButton->setFlat(true);
    m_textField = new ECEditGateTextField(m_box);
    m_textField->setFrame(false);
    m_textField->setAttribute(Qt::WA_TranslucentBackground);
    m_textField->setFont(ECControlsStyle::systemFont(15));
    QPalette t = m_textField->palette();
    t.setColor(QPalette::Text, ECControlsStyle::hex(ECControlsStyle::kFieldTextHex));
    t.setColor(QPalette::Base, Qt::transparent);
    m_textField->setPalette(t);
    m_textField->shouldChange = [this](qsizetype location, qsizetype length, const QString &replacement) {
        return shouldChange(location, length, replacement);
    };
    // Text left from an earlier edit, or set from code, has not switched the buttons through the
    // gate, so the state is worked out anew when focus arrives.
    connect(m_textField, &ECEditGateTextField::editingBegan, this,
            [this] { setClearHidden(m_textField->text().isEmpty()); });
    connect(m_textField, &ECEditGateTextField::editingEnded, this, [this] { setClearHidden(true); });
    connect(m_textField, &QLineEdit::returnPressed, this, [this] { search(); });
    connect(m_searchButton, &QPushButton::clicked, this, [this] { search(); });
    // clear() changes the text from code and so does not reach shouldChange; the buttons have to
    // be switched here.
    connect(m_clearButton, &QPushButton::clicked, this, [this] {
        m_textField->clear();
        setClearHidden(true);
    });
    // The expand button shows even without an image, but its click counts only once a non-null
    // image is set.
    connect(m_expandButton, &QPushButton::clicked, this, [this] {
        if (!m_expandImage.isNull() && didClickExpandButtonBlock)
            didClickExpandButtonBlock();
    });
    m_searchColor = ECControlsStyle::hex(ECControlsStyle::kFieldTextHex);
    m_searchButton->setText(QStringLiteral("搜索"));
    m_searchButton->setFont(ECControlsStyle::systemFont(15));
    applySearchButtonStyle();
    setClearHidden(true);
}

void ECExpandSearchBarView::setClearHidden(bool hidden)
{
    m_clearButton->setHidden(hidden);
    m_expandButton->setHidden(!hidden);
}

bool ECExpandSearchBarView::shouldChange(qsizetype location, qsizetype length, const QString &replacement)
{
    // Runs before the field changes, so the text read here is still the old one. An accepted
    // insertion leaves at least one character, hence the clear button shows. The digit check sees
    // only the inserted piece: text already in the field is not judged again when the limit is
    // switched on. A refusal leaves the buttons alone.
    if (!replacement.isEmpty()) {
        if (m_limitNumber && !QNString::validateNick(replacement))
            return false;
        setClearHidden(false);
        return true;
    }
    // A deletion is never refused; only its outcome matters. With "ab", Backspace at the end asks
    // for (1, 1) and leaves "a", so the clear button stays. Deleting the whole selection (0, 2)
    // leaves nothing and hides it.
    const QString result = QString(m_textField->text()).replace(location, length, QString());
    setClearHidden(result.isEmpty());
    return true;
}

void ECExpandSearchBarView::search()
{
    // Dropping focus sends editingEnded at once, so the clear button is already hidden when the
    // page's callback runs. An empty text is reported as well.
    m_textField->clearFocus();
    if (didClickSearchButtonBlock)
        didClickSearchButtonBlock(m_textField->text());
}

void ECExpandSearchBarView::setExpandButtonImage(const QImage &image)
{
    m_expandImage = image;
    m_expandButton->setIcon(QIcon(QPixmap::fromImage(image)));
}

void ECExpandSearchBarView::setSearchButtonTitle(const QString &title) { m_searchButton->setText(title); }

void ECExpandSearchBarView::setSearchButtonTextColor(const QColor &color)
{
    m_searchColor = color;
    applySearchButtonStyle();
}

void ECExpandSearchBarView::setSearchButtonFont(const QFont &font) { m_searchButton->setFont(font); }

void ECExpandSearchBarView::applySearchButtonStyle()
{
    QPalette p = m_searchButton->palette();
    p.setColor(QPalette::ButtonText, m_searchColor);
    m_searchButton->setPalette(p);
}

void ECExpandSearchBarView::setPlaceholderString(const QString &placeholder)
{
    m_textField->setPlaceholderText(placeholder);
    // Starts from the field's current palette, so the text colour and transparent base set in the
    // constructor survive.
    QPalette p = m_textField->palette();
    p.setColor(QPalette::PlaceholderText, ECControlsStyle::hex(ECControlsStyle::kPlaceholderHex));
    m_textField->setPalette(p);
}

void ECExpandSearchBarView::setKeyboardType(Qt::InputMethodHints hints) { m_textField->setInputMethodHints(hints); }

bool ECExpandSearchBarView::becomeFirstResponder()
{
    m_textField->setFocus(Qt::OtherFocusReason);
    // Setting focus can fail to take effect at once, for example while the window is inactive, so
    // the real state is returned.
    return m_textField->hasFocus();
}

void ECExpandSearchBarView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // At 375 x 44 the search button starts at x 325 and the box spans 10 to 320. Inside the box
    // the clear button starts at 280 and the field runs from 32 to 270. The qMax calls keep a
    // narrow view from giving negative widths.
    const int mid = height() / 2;
    m_searchButton->setGeometry(width() - 10 - 40, mid - 12, 40, 25);
    const int boxRight = m_searchButton->x() - 5;
    m_box->setGeometry(10, mid - 16, qMax(0, boxRight - 10), 32);
    const int boxW = m_box->width();
    m_searchIcon->setGeometry(5, 5, 22, 22);
    m_clearButton->setGeometry(boxW - 10 - 20, 6, 20, 20);
    // Both buttons share one rectangle, which is why only one of them may show at a time.
    m_expandButton->setGeometry(m_clearButton->geometry());
    const int left = 5 + 22 + 5;
    m_textField->setGeometry(left, 0, qMax(0, m_clearButton->x() - 10 - left), 32);
}

#include "moc_ECExpandSearchBarView.cpp"
