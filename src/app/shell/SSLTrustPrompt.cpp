#include "app/shell/SSLTrustPrompt.h"

#include "app/shell/FingerprintLabel.h"
#include "app/shell/ShellLook.h"
#include "components/OutsideText.h"
#include "model/ServerConnection.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

namespace quorvane {

namespace {
// Between the trusted and the new fingerprint.
constexpr int kPairSpacing = 24;
} // namespace

SSLTrustPrompt::SSLTrustPrompt(ServerConnection& connection, QWidget* parent)
    : QDialog(parent)
    , connection_(connection) {
    setObjectName(QStringLiteral("sslTrustPrompt"));
    // A server trusted before with another certificate is not a first meeting:
    // the question is whether to replace what the user trusted.
    const std::optional<QByteArray>& replaced = connection_.pendingReplacedSha256();
    const bool changed = replaced.has_value() && connection_.pendingCertificate().has_value();
    const QString heading = changed ? tr("Certificate Changed") : tr("Untrusted Certificate");
    setWindowTitle(heading);
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 30, 30, 30);
    layout->setSpacing(16);

    QLabel* icon = makeSymbolLabel(QStringLiteral("lock.trianglebadge.exclamationmark"),
                                   systemColor(changed ? SystemColor::red : SystemColor::orange), 40, this);
    icon->setObjectName(QStringLiteral("trustSymbol"));
    layout->addWidget(icon, 0, Qt::AlignHCenter);

    auto* title = new QLabel(heading, this);
    title->setObjectName(QStringLiteral("trustTitle"));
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
    // 32 hex pairs in a fixed-width face, on as many lines of whole groups as
    // the width needs, centred under their title: whole at every font size,
    // and selectable to compare. The button under them copies the whole
    // fingerprint in the form other programs print it.
    const auto fingerprintLabel = [&](const QByteArray& sha256, const QString& name, QBoxLayout* box) {
        auto* digits = new FingerprintLabel(sha256, this);
        digits->setObjectName(name + QStringLiteral("Digits"));
        styleLabel(digits, TextStyle::callout, secondaryTextColor(this));
        digits->setAlignment(Qt::AlignCenter);
        QFont mono(QStringLiteral("DejaVu Sans Mono"));
        mono.setStyleHint(QFont::Monospace);
        mono.setPointSizeF(digits->font().pointSizeF() > 0 ? digits->font().pointSizeF() : 10);
        digits->setFont(mono);
        digits->setTextInteractionFlags(Qt::TextSelectableByMouse);
        box->addWidget(digits);
        auto* copy = new QPushButton(FingerprintLabel::copyText(), this);
        copy->setObjectName(name + QStringLiteral("Copy"));
        // Return stays with Cancel, whichever button has the focus.
        copy->setAutoDefault(false);
        connect(copy, &QPushButton::clicked, digits, &FingerprintLabel::copy);
        box->addWidget(copy, 0, Qt::AlignHCenter);
        return digits;
    };
    if (const auto& host = connection_.pendingSSLHost()) {
        // Everything a certificate or the server names is shown as plain text,
        // with the characters that reorder or hide text made visible, so that
        // one name cannot pass itself off as another.
        if (changed)
            centredText(tr("The server \"%1\" was trusted with a different certificate. The certificate it "
                           "presents now is not the one you trusted. Replace the trusted certificate only if "
                           "you know that the server's certificate was changed; otherwise someone may be "
                           "intercepting the connection.")
                            .arg(withVisibleControls(*host)),
                        QStringLiteral("trustMessage"), layout);
        else
            centredText(tr("The server \"%1\" is using a certificate that is not trusted by your system. "
                           "This is common with self-signed certificates on FileMaker Servers.")
                            .arg(withVisibleControls(*host)),
                        QStringLiteral("trustMessage"), layout);
        if (const auto& certificate = connection_.pendingCertificate()) {
            // What the user trusts is this one certificate: show what identifies
            // it, one field a row, so that a long value wraps within its own row
            // and cannot look like a row of its own.
            auto* details = new QWidget(this);
            details->setObjectName(QStringLiteral("trustDetails"));
            // A grid: it gives each row the height of its value's lines at the
            // value's own width.
            auto* form = new QGridLayout(details);
            form->setContentsMargins(0, 0, 0, 0);
            form->setHorizontalSpacing(8);
            form->setVerticalSpacing(4);
            form->setColumnStretch(1, 1);
            int rows = 0;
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
                form->addWidget(nameLabel, rows, 0, Qt::AlignRight | Qt::AlignTop);
                form->addWidget(valueLabel, rows++, 1);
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
            if (changed) {
                // The trusted and the new fingerprint side by side, line for line.
                auto* pair = new QHBoxLayout;
                pair->setSpacing(kPairSpacing);
                layout->addLayout(pair);
                auto* before = new QVBoxLayout;
                before->setSpacing(4);
                auto* now = new QVBoxLayout;
                now->setSpacing(4);
                // Equal halves: the two wrap alike, line for line.
                pair->addLayout(before, 1);
                pair->addLayout(now, 1);
                centredText(tr("Trusted SHA-256:"), QStringLiteral("trustedFingerprintTitle"), before);
                fingerprintLabel(*replaced, QStringLiteral("trustedFingerprint"), before);
                centredText(tr("New SHA-256:"), QStringLiteral("newFingerprintTitle"), now);
                fingerprintLabel(certificate->sha256, QStringLiteral("newFingerprint"), now);
            } else {
                // The fingerprint right under its title.
                auto* fingerprintBox = new QVBoxLayout;
                fingerprintBox->setSpacing(4);
                layout->addLayout(fingerprintBox);
                centredText(tr("SHA-256 fingerprint:"), QStringLiteral("trustFingerprintTitle"),
                            fingerprintBox);
                fingerprintLabel(certificate->sha256, QStringLiteral("trustFingerprint"), fingerprintBox);
            }
        }
    }

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    // "&" would mark a shortcut letter on a button: doubled, it shows as itself.
    QPushButton* trust =
        buttons->addButton(changed ? tr("Replace Trusted Certificate")
                                   : tr("Trust & Connect").replace(u'&', QStringLiteral("&&")),
                           QDialogButtonBox::AcceptRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    trust->setObjectName(changed ? QStringLiteral("replaceButton") : QStringLiteral("trustButton"));
    // Return and Enter cancel: trusting takes a deliberate click. The trust
    // button never becomes the default, not even while it has the focus.
    cancel->setDefault(true);
    trust->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons, 0, Qt::AlignHCenter);
    cancel->setFocus();
    // Some desktops (GNOME) have Return press the button with the focus,
    // default or not: in this prompt it cancels on every button.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->installEventFilter(this);
    // A fixed width lets the wrapped texts find their heights: wide enough
    // that each value's longest run between two places where its lines may
    // break (a host name of many parts) fits its column whole at the font in use.
    int width = changed ? 520 : 440;
    if (auto* details = findChild<QWidget*>(QStringLiteral("trustDetails"))) {
        auto* grid = static_cast<QGridLayout*>(details->layout());
        const QMargins margins = layout->contentsMargins();
        int names = 0;
        int longestRun = 0;
        for (int row = 0; row < grid->rowCount(); ++row) {
            if (QLayoutItem* name = grid->itemAtPosition(row, 0); name && name->widget())
                names = std::max(names, name->widget()->sizeHint().width());
            if (QLayoutItem* value = grid->itemAtPosition(row, 1); value && value->widget())
                if (auto* label = qobject_cast<QLabel*>(value->widget())) {
                    // Between the places where lines may break, as the label breaks them.
                    const QString text = label->text();
                    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
                    for (qsizetype from = 0, to = breaks.toNextBoundary(); to > from;
                         from = to, to = breaks.toNextBoundary())
                        longestRun = std::max(longestRun, label->fontMetrics().horizontalAdvance(
                                                              text.mid(from, to - from).trimmed()));
                }
        }
        const int besideValues = margins.left() + margins.right() + names + grid->horizontalSpacing();
        width = std::max(width, besideValues + longestRun + 1);
    }
    // Two fingerprints side by side each hold at least two groups a line: at
    // one group a line they would stand as tall as the rest of the prompt.
    const auto digits = findChildren<FingerprintLabel*>();
    if (digits.size() == 2) {
        const QMargins margins = layout->contentsMargins();
        width = std::max(width, margins.left() + margins.right() + kPairSpacing +
                                    2 * digits.front()->widthForGroups(2));
    }
    // Nothing narrower than it must be: the buttons' row at a large font.
    width = std::max(width, layout->totalMinimumSize().width());
    setFixedWidth(width);
    ensurePolished();
    fitHeight();
}

bool SSLTrustPrompt::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool SSLTrustPrompt::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::LayoutRequest) fitHeight();
    return handled;
}

// As tall as the texts' lines at the prompt's width. The layout alone would
// not do it: a window whose texts wrap gets no minimum height from it, and
// one sized before its texts rewrapped would draw the buttons over the last
// lines of the fingerprints.
void SSLTrustPrompt::fitHeight() {
    QLayout* box = layout();
    if (!box) return;
    const int height =
        box->hasHeightForWidth() ? box->totalHeightForWidth(width()) : box->totalSizeHint().height();
    if (height != minimumHeight() || height != maximumHeight()) setFixedHeight(height);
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
