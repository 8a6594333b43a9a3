#pragma once

// The fixed sections of the import screen: header with the logo, the list of
// supported log types, the log locations, and the closing notes.

#include <QFrame>
#include <QString>

class QLabel;
class QVBoxLayout;

namespace quorvane {

// A panel on the control background, corners of radius 8, holding a column.
class RoundedPanel : public QFrame {
    Q_OBJECT
public:
    explicit RoundedPanel(int spacing, QWidget* parent = nullptr);
    QVBoxLayout* column() const { return column_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* column_;
};

// Wraps `content` so that it is centred and at most `maxWidth` wide (0: as wide as given).
QWidget* centeredColumn(QWidget* content, int maxWidth, QWidget* parent);

QWidget* makeImportHeader(QWidget* parent);
QWidget* makeSupportedTypesSection(QWidget* parent);
QWidget* makeResourcesSection(QWidget* parent);
QWidget* makePrivacyNote(QWidget* parent);
QLabel* makeAffiliationNote(QWidget* parent);

// Whether the translation note is shown for a language code: any but English.
bool showsTranslationNote(const QString& language);
// The note, or null when the interface runs in English (installedInterfaceLanguage).
QLabel* makeTranslationNote(QWidget* parent);

} // namespace quorvane
