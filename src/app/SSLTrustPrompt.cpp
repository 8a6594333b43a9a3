#include "app/SSLTrustPrompt.h"

#include "model/ServerConnection.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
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

    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(40, 40));
    icon->setAlignment(Qt::AlignCenter);
    layout->addWidget(icon);

    auto* title = new QLabel(tr("Untrusted Certificate"), this);
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    if (const auto& host = connection_.pendingSSLHost()) {
        auto* message = new QLabel(tr("The server \"%1\" is using a certificate that is not trusted by your "
                                      "system. This is common with self-signed certificates on FileMaker "
                                      "Servers.")
                                       .arg(*host),
                                   this);
        message->setObjectName(QStringLiteral("trustMessage"));
        message->setWordWrap(true);
        message->setAlignment(Qt::AlignCenter);
        message->setMaximumWidth(350);
        layout->addWidget(message, 0, Qt::AlignHCenter);
        if (const auto& certificate = connection_.pendingCertificate()) {
            // What the user trusts is this one certificate: show what identifies it.
            const QString expiry =
                QLocale().toString(certificate->expiry.toLocalTime(), QLocale::ShortFormat);
            // 32 hex pairs do not wrap by themselves: two lines of 16.
            QString fingerprint = certificate->fingerprint();
            if (fingerprint.size() > 48) fingerprint[47] = u'\n';
            auto* details =
                new QLabel(tr("Subject: %1\nIssuer: %2\nExpires: %3\nSHA-256 fingerprint:\n%4")
                               .arg(certificate->subject, certificate->issuer, expiry, fingerprint),
                           this);
            details->setObjectName(QStringLiteral("trustFingerprint"));
            details->setWordWrap(true);
            details->setAlignment(Qt::AlignCenter);
            details->setTextInteractionFlags(Qt::TextSelectableByMouse);
            details->setMaximumWidth(350);
            layout->addWidget(details, 0, Qt::AlignHCenter);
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
