#pragma once

// What the assistant screen shows while no model server is usable: the status
// box (searching, or nothing found with the ways out: retry, get a local
// server, connect an endpoint of one's own) and the setup guide box that walks
// through the three ways of getting a server. Neither keeps state: the status
// box follows the assistant's status, the guide never changes. GUI thread.

#include "components/cards/CardPanel.h"

#include <QUrl>

class QLabel;
class QPushButton;
class QWidget;

namespace quorvane {

class AIAssistantState;

// The web sites "Get Ollama" and "Get LM Studio" open in the browser.
QUrl ollamaSite();
QUrl lmStudioSite();

class NoProviderStatusBox : public CardPanel {
    Q_OBJECT
public:
    explicit NoProviderStatusBox(AIAssistantState& assistant, QWidget* parent = nullptr);

    bool isSearching() const;
    // The error message shown in red; empty while there is none.
    QString errorText() const;
    QPushButton* retryButton() const { return retry_; }
    QPushButton* connectButton() const { return connect_; }

signals:
    void retryRequested();
    void connectionsRequested();

private:
    void refresh();

    AIAssistantState& assistant_;
    QWidget* searching_ = nullptr;
    QWidget* notFound_ = nullptr;
    QLabel* error_ = nullptr;
    QPushButton* retry_ = nullptr;
    QPushButton* connect_ = nullptr;
};

class SetupGuideBox : public CardPanel {
    Q_OBJECT
public:
    explicit SetupGuideBox(QWidget* parent = nullptr);

    // The options' titles, in order.
    QStringList optionTitles() const;
    QPushButton* manageButton() const { return manage_; }

signals:
    void connectionsRequested();

private:
    void addOption(const QString& title, const QStringList& steps);

    QStringList titles_;
    QPushButton* manage_ = nullptr;
};

} // namespace quorvane
