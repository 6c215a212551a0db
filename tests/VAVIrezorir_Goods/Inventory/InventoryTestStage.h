#pragma once
// The stage the inventory lookup tests start on, and the little they share: the pages pushed
// by class name as the router and the pages push them, the request bodies without the common
// context keys, the texts a row or the empty state shows. Shared by tests that build as one
// translation unit.

#include "ECTestStore.h"
#include "GoodsTestStage.h"
#include "PZThemeManager.h"
#include "QNClassRegistry.h"
#include "QNMarkupLabel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestMain.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"

#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

namespace InventoryTestStage {
// Starts `stage` on `dir` as every goods stage starts; no push under way on a stack.
using GoodsTestStage::settled;
using GoodsTestStage::start;

// The page of class `name` made as the page opener makes it.
template<class Page>
Page *make(const char *name)
{
    return qobject_cast<Page *>(QNClassRegistry::instance().create(QString::fromLatin1(name)));
}

// The top page of the stack once no transition runs, when it is a Page.
template<class Page>
Page *settledTop(QNNavigationViewController *nav)
{
    return settled(nav) ? qobject_cast<Page *>(nav->topViewController()) : nullptr;
}

// The request's "param" without the context every e-commerce request carries.
inline QJsonObject businessParam(const SandboxGateway &gateway, const QString &route)
{
    QJsonObject sent = gateway.lastParam(route);
    for (const char *common : {"storeId", "ua", "sceneType", "currencySign", "currencyUnit", "wid", "vid", "bosId",
                               "merchantId", "pid", "storeName", "productInstanceId", "vidType"})
        sent.remove(QLatin1String(common));
    return sent;
}

// The visible texts of the empty state ("<no empty state>" when it is not shown).
inline QString emptyText(QNTableView *table)
{
    if (!table->isEmptyDataSetVisible())
        return QStringLiteral("<no empty state>");
    QStringList texts;
    for (QLabel *label : table->emptyDataSetView()->findChildren<QLabel *>()) {
        if (auto *markup = qobject_cast<QNMarkupLabel *>(label)) {
            if (!markup->shownText().isEmpty())
                texts << markup->shownText();
        } else if (!label->text().isEmpty()) {
            texts << label->text();
        }
    }
    return texts.join(QLatin1Char('|'));
}

// The characters of the label's text drawn in the theme's main colour.
inline QString highlightedPart(QNMarkupLabel *label)
{
    const QColor main = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one"));
    QString part;
    for (QTextBlock block = label->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().hasProperty(QTextFormat::ForegroundBrush)
                && fragment.charFormat().foreground().color() == main)
                part += fragment.text();
        }
    }
    return part;
}

// An EAN-13 bar code of the 13 digits as a camera would see it: black bars on white with quiet
// zones, each module `module` pixels wide.
inline QImage ean13Picture(const QString &digits, int module = 4)
{
    static const char *const left[2][10] = {
        {"0001101", "0011001", "0010011", "0111101", "0100011", "0110001", "0101111", "0111011", "0110111", "0001011"},
        {"0100111", "0110011", "0011011", "0100001", "0011101", "0111001", "0000101", "0010001", "0001001", "0010111"}};
    static const char *const right[10] = {"1110010", "1100110", "1101100", "1000010", "1011100",
                                          "1001110", "1010000", "1000100", "1001000", "1110100"};
    static const char *const parity[10] = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                           "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};
    if (digits.size() != 13)
        return QImage();
    QString bits = QStringLiteral("101");
    const int first = digits.at(0).digitValue();
    for (int i = 1; i <= 6; ++i)
        bits += QLatin1String(left[parity[first][i - 1] == 'G' ? 1 : 0][digits.at(i).digitValue()]);
    bits += QStringLiteral("01010");
    for (int i = 7; i <= 12; ++i)
        bits += QLatin1String(right[digits.at(i).digitValue()]);
    bits += QStringLiteral("101");
    const int quiet = 12 * module;
    QImage picture(int(bits.size()) * module + 2 * quiet, 60 * module, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (int i = 0; i < bits.size(); ++i) {
        if (bits.at(i) == QLatin1Char('1'))
            painter.fillRect(quiet + i * module, 10 * module, module, 40 * module, Qt::black);
    }
    return picture;
}
} // namespace InventoryTestStage
