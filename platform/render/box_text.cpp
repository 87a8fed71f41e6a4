#include "platform/render/box_text.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

#include "content/afterword_texts.h"
#include "content/language.h"
#include "platform/render/label_text.h"

namespace platform {
namespace {

constexpr QChar kIndent(0x3000);

// A paragraph that opens with a bracket is not indented: the bracket
// stands in the indent's place.
bool opensWithBracket(const QString& paragraph) {
    return !paragraph.isEmpty() && QStringLiteral("「『（〈《【").contains(paragraph.front());
}

QString indented(const QString& text) {
    QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (QString& paragraph : paragraphs)
        if (!paragraph.isEmpty() && !opensWithBracket(paragraph)) paragraph.prepend(kIndent);
    return paragraphs.join(QLatin1Char('\n'));
}

// Prose in a box, as its language sets it. Japanese indents every
// paragraph. English sets no indent: the paragraphs stand flush left with a
// blank line between them, as English prose is set on screen, where an
// indent after a long ragged row is easily missed.
QString asProse(const QString& text) {
    if (content::currentLanguage() == content::Language::Japanese) return indented(text);
    return text.split(QLatin1Char('\n')).join(QStringLiteral("\n\n"));
}

// Shows the rows as they are: a label at least as wide as its longest row,
// so that neither the label nor the box around it wraps them anew.
void keepRows(QLabel& label, const QStringList& rows) {
    const QFontMetrics metrics(label.font());
    int widest = 0;
    for (const QString& row : rows) widest = std::max(widest, metrics.horizontalAdvance(row));
    label.setWordWrap(false);
    // A pixel to spare: a row as wide as the label might wrap where the
    // label measures a hair differently.
    label.setMinimumWidth(widest + 1);
}

}  // namespace

QStringList boxRows(const std::string& text, const QFont& font) {
    const QString shown = content::isAfterword(text) ? asProse(qtext(text)) : qtext(text);
    return layOutRows(shown, QFontMetrics(font), kBoxTextWidth);
}

void setBoxText(QMessageBox& box, const std::string& text) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QStringList rows = boxRows(text, label ? label->font() : box.font());
    box.setTextFormat(Qt::PlainText);
    box.setText(rows.join(QLatin1Char('\n')));
    if (label) keepRows(*label, rows);
}

void setBoxPrompt(QInputDialog& box, const std::string& prompt) {
    box.setLabelText(QStringLiteral(" "));  // makes the prompt's label
    auto* label = box.findChild<QLabel*>();
    if (label) label->setTextFormat(Qt::PlainText);
    const QStringList rows = boxRows(prompt, label ? label->font() : box.font());
    box.setLabelText(rows.join(QLatin1Char('\n')));
    if (label) keepRows(*label, rows);
}

}  // namespace platform
