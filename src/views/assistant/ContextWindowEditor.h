#pragma once

// The context window the assistant assumes for the chosen model, in tokens:
// the number (editable), whether it was detected ("Auto") or set by the user
// ("Custom"), and "Reset" while it is the user's. A typed number becomes the
// model's override when the field loses the focus or on Return; clicking into
// the field and leaving it without typing stores nothing. The editor keeps no
// number of its own: the field is refreshed from the assistant whenever the
// chosen model or its context length changes. GUI thread.

#include <QWidget>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvane {

class AIAssistantState;

// The number typed into the field: the characters of numeric type are kept
// (digits of any script, fractions, numerals), every other one dropped; what
// is left is read as a signed 64-bit number of ASCII digits only. None when
// nothing is left or it cannot be read that way.
std::optional<std::int64_t> parseContextLengthText(const QString& text);

class ContextWindowEditor : public QWidget {
    Q_OBJECT
public:
    explicit ContextWindowEditor(AIAssistantState& assistant, QWidget* parent = nullptr);

    // Hands the field's number to the assistant, then shows its number again.
    void commit();
    // Removes the chosen model's override.
    void reset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The field is never narrower than this number of tokens, grouped.
    static constexpr std::int64_t kNarrowestWindow = 999'999;

    void fitFieldWidth();
    void syncText();
    void refreshBadge();

    AIAssistantState& assistant_;
    QLabel* badge_ = nullptr;
    QLineEdit* field_ = nullptr;
    QPushButton* reset_ = nullptr;
    // The user has typed since the field was last filled from the assistant.
    bool edited_ = false;
};

} // namespace quorvane
