#include "ECCustomerFaceInfoCollectionViewCell.h"

#include "ECCustomerInfoStyle.h"
#include "PZImageView.h"
#include "UIImageView_ECExtension.h"

#include <QLabel>

ECCustomerFaceInfoCollectionViewCell::ECCustomerFaceInfoCollectionViewCell(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QString::fromLatin1(kReuseIdentifier));
    ECCustomerInfoStyle::paint(this, Qt::white);
    m_userImage = new PZImageView(this);
    m_userImage->setObjectName(QStringLiteral("userImage"));
    const auto label = [this](const char *name, double size, bool bold) {
        auto *made = new QLabel(this);
        made->setObjectName(QString::fromLatin1(name));
        made->setFont(ECCustomerInfoStyle::fontOf(size, bold));
        ECCustomerInfoStyle::textColour(made, ECCustomerInfoStyle::hex(ECCustomerInfoStyle::kTitleHex));
        return made;
    };
    m_userNameLabel = label("userNameLabel", 17, true);
    m_userIDLabel = label("userIDLabel", 14, false);
    m_userAgeLabel = label("userAgeLabel", 14, false);
    m_userGenderLabel = label("userGenderLabel", 14, false);
}

void ECCustomerFaceInfoCollectionViewCell::dataFill(const ECCustomerFaceInfoModel &model)
{
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_userImage, model.preferenceImage);
    m_userIDLabel->setText(QStringLiteral("ID：%1").arg(model.ID));
    m_userAgeLabel->setText(QStringLiteral("参考年龄：%1").arg(model.preferenceAge));
    m_userGenderLabel->setText(QStringLiteral("参考性别：%1").arg(model.preferenceSex));
    m_userNameLabel->setText(model.nickName);
}

void ECCustomerFaceInfoCollectionViewCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    const int picture = qMax(0, h - 130);
    m_userImage->setGeometry(0, 0, w, picture);
    m_userNameLabel->setGeometry(15, picture + 10, qMax(0, w - 30), 24);
    m_userIDLabel->setGeometry(15, picture + 40, qMax(0, w - 30), 20);
    m_userAgeLabel->setGeometry(15, picture + 66, qMax(0, w - 30), 20);
    m_userGenderLabel->setGeometry(15, picture + 92, qMax(0, w - 30), 20);
}

#include "moc_ECCustomerFaceInfoCollectionViewCell.cpp"
