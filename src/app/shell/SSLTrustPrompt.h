#pragma once

// Asks whether to trust a server whose certificate the system does not trust,
// or, when the server was trusted with another certificate, whether to replace
// that one. Return cancels; trusting takes a click on the trust button, and
// closing the prompt any other way cancels the connection.

#include <QDialog>

namespace quorvane {

class ServerConnection;

class SSLTrustPrompt : public QDialog {
    Q_OBJECT
public:
    SSLTrustPrompt(ServerConnection& connection, QWidget* parent = nullptr);

    void done(int result) override;
    // Closes the prompt without answering (the connection withdrew the question).
    void withdraw();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitHeight();

    ServerConnection& connection_;
    bool trusted_ = false;
};

} // namespace quorvane
