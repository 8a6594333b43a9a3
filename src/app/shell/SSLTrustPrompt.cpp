#include "app/shell/SSLTrustPrompt.h"

#include "app/shell/ShellLook.h"
#include "components/OutsideText.h"
#include "model/ServerConnection.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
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

    const auto centredText = [this](const QString& text, const QString& name, QBoxLayout* layout) {
        auto* label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        label->setObjectName(name);
        styleLabel(label, TextStyle::callout, secondaryTextColor(this));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
        return label;
    };
    if (const auto& host = connection_.pendingSSLHost()) {
        // Everything a certificate or the server names is shown as plain text,
        // with the characters that reorder or hide text made visible, so that
        // one name cannot pass itself off as another.
        centredText(tr("The server \"%1\" is using a certificate that is not trusted by your system. This is "
                       "common with self-signed certificates on FileMaker Servers.")
                        .arg(withVisibleControls(*host)),
                    QStringLiteral("trustMessage"), layout);
        if (const auto& certificate = connection_.pendingCertificate()) {
            // What the user trusts is this one certificate: show what identifies
            // it, one field a row, so that a long value wraps within its own row
            // and cannot look like a row of its own.
            auto* details = new QWidget(this);
            details->setObjectName(QStringLiteral("trustDetails"));
            auto* form = new QFormLayout(details);
            form->setContentsMargins(0, 0, 0, 0);
            form->setHorizontalSpacing(8);
            form->setVerticalSpacing(4);
            form->setRowWrapPolicy(QFormLayout::DontWrapRows);
            form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
            form->setLabelAlignment(Qt::AlignRight | Qt::AlignTop);
            const QColor secondary = secondaryTextColor(this);
            const auto addRow = [&](const QString& name, const QString& value, const QString& objectName) {
                auto* nameLabel = new QLabel(name, details);
                nameLabel->setTextFormat(Qt::PlainText);
                styleLabel(nameLabel, TextStyle::callout, secondary);
                QLabel* valueLabel = outsideTextLabel(withVisibleControls(value), details);
                valueLabel->setObjectName(objectName);
                styleLabel(valueLabel, TextStyle::callout);
                valueLabel->setWordWrap(true);
                valueLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
                form->addRow(nameLabel, valueLabel);
                return valueLabel;
            };
            const auto when = [](const QDateTime& time) {
                return time.isValid() ? QLocale().toString(time.toLocalTime(), QLocale::ShortFormat)
                                      : QStringLiteral("\u2014");
            };
            addRow(tr("Host:"),
                   certificate->port == 443
                       ? certificate->host
                       : QStringLiteral("%1:%2").arg(certificate->host).arg(certificate->port),
                   QStringLiteral("trustHost"));
            addRow(tr("Subject:"), certificate->subject, QStringLiteral("trustSubject"));
            addRow(tr("Issuer:"), certificate->issuer, QStringLiteral("trustIssuer"));
            addRow(tr("Valid from:"), when(certificate->effective), QStringLiteral("trustValidFrom"));
            addRow(tr("Expires:"), when(certificate->expiry), QStringLiteral("trustExpiry"));
            layout->addWidget(details);
            // The fingerprint right under its title.
            auto* fingerprintBox = new QVBoxLayout;
            fingerprintBox->setSpacing(4);
            layout->addLayout(fingerprintBox);
            centredText(tr("SHA-256 fingerprint:"), QStringLiteral("trustFingerprintTitle"), fingerprintBox);
            // 32 hex pairs do not wrap by themselves: two lines of 16, in a fixed-width face.
            QString fingerprint = certificate->fingerprint();
            if (fingerprint.size() > 48) fingerprint[47] = u'\n';
            QLabel* digits =
                centredText(fingerprint, QStringLiteral("trustFingerprintDigits"), fingerprintBox);
            QFont mono(QStringLiteral("DejaVu Sans Mono"));
            mono.setStyleHint(QFont::Monospace);
            mono.setPointSizeF(digits->font().pointSizeF() > 0 ? digits->font().pointSizeF() : 10);
            digits->setFont(mono);
            digits->setWordWrap(false); // two lines of its own
            digits->setTextInteractionFlags(Qt::TextSelectableByMouse);
        }
    }

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    // "&" would mark a shortcut letter on a button: doubled, it shows as itself.
    QPushButton* trust = buttons->addButton(tr("Trust & Connect").replace(u'&', QStringLiteral("&&")),
                                            QDialogButtonBox::AcceptRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    trust->setObjectName(QStringLiteral("trustButton"));
    trust->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons, 0, Qt::AlignHCenter);
    // A fixed width lets the wrapped texts find their heights.
    setFixedWidth(440);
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
