#include "views/shared/ViewHeader.h"

#include "components/OutsideText.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quorvane {

QLabel* addViewHeader(QBoxLayout* layout, const QString& title, QWidget* parent) {
    auto* header = new QVBoxLayout;
    header->setSpacing(2);
    auto* titleLabel = new QLabel(parent);
    setOutsideText(titleLabel, title);
    titleLabel->setFont(textStyleFont(TextStyle::title2, parent->font()));
    // Names the files the user loaded: elided when narrow, whole in the tool tip.
    QLabel* subtitle = outsideTextLabel(QString(), parent);
    subtitle->setFont(textStyleFont(TextStyle::subheadline, parent->font()));
    QPalette secondary = subtitle->palette();
    secondary.setColor(QPalette::WindowText, secondaryColor(parent->palette()));
    subtitle->setPalette(secondary);
    header->addWidget(titleLabel);
    header->addWidget(subtitle);
    layout->addLayout(header);
    return subtitle;
}

namespace {
// The content of a screen's page: as tall as its sections are at the page's
// width. A section that trades height for width (cards, a table's toolbar)
// reports the height it takes at its narrowest as its least; the page takes
// the sections' height at its own width instead, so that no blank band is
// left under the last section (the scroll area would make the content as
// tall as that least height).
class PageContent : public QWidget {
public:
    using QWidget::QWidget;
    QSize minimumSizeHint() const override {
        const QSize least = QWidget::minimumSizeHint();
        if (!layout() || !layout()->hasHeightForWidth()) return least;
        return {least.width(), 0};
    }
};
} // namespace

QWidget* makePageContent(QWidget* parent) {
    return new PageContent(parent);
}

ScreenPage addScreenPage(QWidget* screen) {
    auto* outer = new QVBoxLayout(screen);
    outer->setContentsMargins(0, 0, 0, 0);
    ScreenPage page;
    page.scroll = new QScrollArea(screen);
    page.scroll->setWidgetResizable(true);
    page.scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(page.scroll);
    page.content = makePageContent(page.scroll);
    page.column = new QVBoxLayout(page.content);
    page.column->setContentsMargins(16, 16, 16, 16);
    page.column->setSpacing(16);
    page.scroll->setWidget(page.content);
    return page;
}

QLabel* makeSectionTitle(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    setOutsideText(label, text);
    label->setFont(textStyleFont(TextStyle::headline, parent->font()));
    return label;
}

QLabel* makeSecondaryCaption(const QString& text, QWidget* parent, bool smaller) {
    auto* label = new QLabel(parent);
    setOutsideText(label, text);
    label->setFont(textStyleFont(smaller ? TextStyle::caption2 : TextStyle::caption, parent->font()));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, secondaryColor(parent->palette()));
    label->setPalette(palette);
    return label;
}

} // namespace quorvane
