#pragma once

// A text the user picked on screen (a breakdown row, a message pattern) held
// for comparing with the UTF-8 bytes of entries. Bytes that are not valid
// UTF-8 show as U+FFFD on screen, so a key holding U+FFFD is compared with the
// entries' decoded text; any other key with their bytes, which is exact and
// cheap. Any thread.

#include <QString>
#include <string>
#include <string_view>

namespace quorvane {

class TextKey {
public:
    explicit TextKey(const QString& key)
        : key_(key)
        , utf8_(key.toStdString())
        , decoded_(key.contains(QChar::ReplacementCharacter)) {}

    bool matches(std::string_view text) const {
        if (!decoded_) return text == utf8_;
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())) == key_;
    }
    const QString& text() const { return key_; }

private:
    QString key_;
    std::string utf8_;
    bool decoded_;
};

} // namespace quorvane
