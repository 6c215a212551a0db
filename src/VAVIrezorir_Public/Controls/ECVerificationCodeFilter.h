#pragma once
// The code field of the manual verification entries (coupon codes, pickup codes, leave-the-store
// codes): the text after one user edit. A deletion is taken as made; an insertion lands at the
// edited range and the whole text is regrouped into blocks of four ("1234 5678 9"). At most
// kMaxCodeLength code characters are held: an insertion keeps only what fits, and is refused when
// nothing does. Stateless; no widgets; any thread.

#include <QString>

#include <optional>

class ECVerificationCodeFilter
{
public:
    // The longest code the field takes, spaces not counted (31 characters as grouped).
    static constexpr qsizetype kMaxCodeLength = 25;
    // The block pattern of the grouping: eight blocks of four.
    static constexpr const char *kGroupPattern = "44444444";

    struct Edit
    {
        QString text;
        qsizetype cursor = 0; // where the caret goes: after the inserted text
        bool operator==(const Edit &) const = default;
    };

    // The field's text after replacing [location, location + length) of `text` by
    // `replacement`; none when the edit is refused. Ranges outside the text are clamped.
    static std::optional<Edit> change(const QString &text, qsizetype location, qsizetype length,
                                      const QString &replacement);
    // The code as sent: every space removed.
    static QString codeOf(const QString &text);
};
