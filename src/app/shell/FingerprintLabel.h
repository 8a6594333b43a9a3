#pragma once

// A certificate's SHA-256 to compare by eye and to copy: the 32 hex pairs in
// groups of four, "AB:CD:EF:01", as many groups a line as the label's width
// holds, never broken inside a group. Copying gives the colon form that
// `openssl x509 -fingerprint -sha256` and the browsers print, "AB:CD:…:EF",
// whether the whole or a selected part, so that it can be compared as text.

#include <QLabel>
#include <QStringList>

namespace quorvane {

class FingerprintLabel : public QLabel {
    Q_OBJECT
public:
    FingerprintLabel(const QByteArray& sha256, QWidget* parent);

    // The whole fingerprint in colon form.
    QString colonForm() const;
    // Puts the whole fingerprint on the clipboard, in colon form.
    void copy() const;
    // The text of the controls that copy it.
    static QString copyText() { return tr("Copy"); }
    // The width that holds this many groups on a line at the label's font.
    int widthForGroups(int groups) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    qsizetype groupsPerLine(int width) const;
    void relayout();
    void copySelection() const;

    QStringList groups_;
};

} // namespace quorvane
