#include "app/SSLTrustPrompt.h"

#include "app/ShellLook.h"
#include "model/ServerConnection.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvane {

SSLTrustPrompt::SSLTrustPrompt(ServerConnection& connection, QWidget* parent)
    : QDialog(parent)
    , connection_(connection) {
    setObjectName(QStringLiteral("sslTrustPrompt"));
    setWindowTitle(tr("Untrusted Certificate"));
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 30, 30, 30);
    layout->setSpacing(16);

    QLabel* icon = makeSymbolLabel(QStringLiteral("lock.trianglebadge.exclamationmark"),
                                   systemColor(SystemColor::orange), 40, this);
    icon->setObjectName(QStringLiteral("trustSymbol"));
    layout->addWidget(icon, 0, Qt::AlignHCenter);

    auto* title = new QLabel(tr("Untrusted Certificate"), this);
    styleLabel(title, TextStyle::headline);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    if (const auto& host = connection_.pendingSSLHost()) {
        auto* message = new QLabel(tr("The server \"%1\" is using a certificate that is not trusted by your "
                                      "system. This is common with self-signed certificates on FileMaker "
                                      "Servers.")
                                       .arg(*host),
                                   this);
        message->setObjectName(QStringLiteral("trustMessage"));
        styleLabel(message, TextStyle::callout, secondaryTextColor(this));
        message->setWordWrap(true);
        message->setAlignment(Qt::AlignCenter);
        message->setMaximumWidth(350);
        layout->addWidget(message, 0, Qt::AlignHCenter);
        if (!connection_.pendingCertificateFingerprint().isEmpty()) {
            auto* fingerprint = new QLabel(
                tr("SHA-256 fingerprint:\n%1").arg(connection_.pendingCertificateFingerprint()), this);
            fingerprint->setObjectName(QStringLiteral("trustFingerprint"));
            fingerprint->setWordWrap(true);
            fingerprint->setAlignment(Qt::AlignCenter);
            fingerprint->setTextInteractionFlags(Qt::TextSelectableByMouse);
            fingerprint->setMaximumWidth(350);
            layout->addWidget(fingerprint, 0, Qt::AlignHCenter);
        }
    }

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* trust = buttons->addButton(tr("Trust & Connect"), QDialogButtonBox::AcceptRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    trust->setObjectName(QStringLiteral("trustButton"));
    trust->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons, 0, Qt::AlignHCenter);
}

void SSLTrustPrompt::done(int result) {
    // Every way of closing other than "Trust & Connect" (Cancel, Escape, the
    // window's close button) cancels, exactly once.
    if (result == QDialog::Accepted) {
        trusted_ = true;
        QDialog::done(result);
        connection_.trustPendingHostAndRetry();
        return;
    }
    QDialog::done(result);
    if (!trusted_) connection_.cancelPendingTrust();
}

} // namespace quorvane

namespace quorvane {

void SSLTrustPrompt::withdraw() {
    trusted_ = true; // nothing to cancel any more
    QDialog::done(QDialog::Rejected);
}

} // namespace quorvane
