#pragma once

// The assistant's own screen: whether a model server was found, the model
// every explanation of this window uses (a picker sorted by name), where that
// model runs, its details and context window, what the assistant offers with
// the data loaded now, and the sheet that manages custom connections. When no
// server answers, the same place shows the search state and the setup guide
// (ProviderSetupGuide.h). The screen keeps nothing of its own but whether the
// sheet is open: every part re-reads the window's assistant and store when
// they announce a change. GUI thread.

#include "ai/providers/LLMProvider.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <functional>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace quorvane {

class AIAssistantState;
class AppState;
class ContextWindowEditor;
class NoProviderStatusBox;
class SettingsState;
struct WindowContext;

class AIAssistantView : public QWidget {
    Q_OBJECT
public:
    // Builds the connections screen the sheet shows, over the process's settings.
    using ConnectionsScreen = std::function<QWidget*(SettingsState& settings, QWidget* parent)>;

    AIAssistantView(WindowContext& context, ConnectionsScreen connectionsScreen, QWidget* parent = nullptr);

    // "Ollama", "LM Studio", a connected custom provider's name, else "Custom".
    QString providerDisplayName(const QString& provider) const;
    // "name (size) — provider"; without a size, "name  — provider".
    QString modelLabel(const LLMModel& model) const;
    // The models as the picker lists them: by name, by Unicode scalar values
    // of the composed form, equal names in their listed order.
    static QList<LLMModel> sortedModels(const QList<LLMModel>& models);

    // Starts a discovery; returns at once.
    void refresh();
    // Presents the connections sheet; closing it in any way runs refresh().
    void openConnections();
    void closeConnections();
    bool showConnections() const { return sheet_ != nullptr; }
    QDialog* connectionsSheet() const { return sheet_; }

    // What a test reads.
    QComboBox* modelPicker() const { return picker_; }
    // The model box and AI Enhancements box (available), else the status and
    // setup guide boxes.
    bool showsModelContent() const;
    NoProviderStatusBox* statusBox() const { return statusBox_; }
    QWidget* setupGuide() const { return setupGuide_; }
    // "Label=value" of the details row's items shown.
    QStringList modelDetails() const;
    enum class PrivacyNotice { none, local, remote };
    PrivacyNotice privacyNotice() const;
    QString remoteNoticeText() const;
    bool modelSizeNoteShown() const;
    // The provider names of the model row.
    QStringList providerItems() const;
    // Title to badge text of the three feature rows.
    QStringList featureAvailability() const;

private:
    QWidget* buildModelBox();
    QWidget* buildEnhancementsBox();
    QWidget* buildCaveat();
    QWidget* addFeatureRow(QVBoxLayout* column, const QString& symbol, int color, const QString& title,
                           const QString& description);

    void refreshContent();
    void refreshProviders();
    void refreshPicker();
    void refreshDetails();
    void refreshPrivacy();
    void refreshFeatures();

    AppState& appState_;
    AIAssistantState& assistant_;
    SettingsState& settings_;
    ConnectionsScreen connectionsScreen_;

    QWidget* availablePage_ = nullptr;
    QWidget* noProviderPage_ = nullptr;
    NoProviderStatusBox* statusBox_ = nullptr;
    QWidget* setupGuide_ = nullptr;

    QLayout* providerDots_ = nullptr;
    QComboBox* picker_ = nullptr;
    QHBoxLayout* detailsRow_ = nullptr;
    QList<QWidget*> detailItems_;
    ContextWindowEditor* contextEditor_ = nullptr;
    QWidget* localNotice_ = nullptr;
    QWidget* remoteNotice_ = nullptr;
    QLabel* remoteText_ = nullptr;
    QLabel* sizeNote_ = nullptr;

    struct Feature {
        QString title;
        QLabel* badge = nullptr;
        QLabel* unavailable = nullptr;
    };
    QList<Feature> features_;

    QPointer<QDialog> sheet_;
};

} // namespace quorvane
