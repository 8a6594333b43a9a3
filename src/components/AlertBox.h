#pragma once

// A tinted panel that announces a finding: the severity's symbol and a
// semibold title, a message, and optional detail lines, on the severity's
// colour at 8 % with a 1 pt border at 30 %. Takes the full width it is given.

#include <QColor>
#include <QStringList>
#include <QWidget>
#include <optional>

class QLabel;

namespace quorvane {

class WrappedOutsideTextLabel;

class AlertBox : public QWidget {
    Q_OBJECT
public:
    enum class AlertSeverity { critical, warning, info };
    // critical "xmark.octagon.fill" red, warning "exclamationmark.triangle.fill"
    // orange, info "info.circle.fill" blue.
    static QString symbolName(AlertSeverity severity);
    static QColor colorOf(AlertSeverity severity, bool dark);

    AlertBox(const QString& title, const QString& message, AlertSeverity severity,
             std::optional<QStringList> details = std::nullopt, QWidget* parent = nullptr);

    QString title() const;
    QString message() const;
    AlertSeverity alertSeverity() const { return severity_; }
    // The detail lines (each indented by two spaces); absent and empty
    // details both show none. A long one shows the start its lines hold.
    QStringList detailLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyFonts();

    AlertSeverity severity_;
    QLabel* title_ = nullptr;
    QLabel* message_ = nullptr;
    QList<WrappedOutsideTextLabel*> details_;
    QWidget* symbol_ = nullptr;
};

} // namespace quorvane
