#include "components/print/PrintPageHeader.h"

#include "components/print/PrintText.h"

#include <QCoreApplication>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>

namespace quorvane {

namespace {

constexpr double kTitleLineSpacing = 8; // between the items of the title line
const QColor kGrey(128, 128, 128);
const QColor kDivider(190, 190, 190);

struct PageHeaderText {
    Q_DECLARE_TR_FUNCTIONS(PrintPageHeader)
};

std::unique_ptr<PrintTextLayout> oneLine(const QString& text, const QFont& font, QColor color,
                                         double maxWidth = -1) {
    PrintTextLayout::Options options;
    options.width = maxWidth;
    options.maxLines = 1;
    options.color = color;
    return std::make_unique<PrintTextLayout>(text, font, options);
}

} // namespace

QString formatPrintDate(const QDateTime& date, const QLocale& locale) {
    // The locale's long date without the weekday and with the abbreviated
    // month, then its short time (which has no seconds).
    static const QRegularExpression weekday(QStringLiteral("[,\\s]*dddd[,\\s]*"));
    QString dateFormat = locale.dateFormat(QLocale::LongFormat);
    dateFormat.replace(weekday, QStringLiteral(" "));
    dateFormat.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    const QString format = dateFormat.trimmed() + QLatin1Char(' ') + locale.timeFormat(QLocale::ShortFormat);
    return locale.toString(date, format);
}

QString continuedTitle(const QString& title) {
    const QString suffix = PageHeaderText::tr(" (cont.)");
    return title.endsWith(suffix) ? title : title + suffix;
}

PrintPageHeaderView::PrintPageHeaderView(PrintPageHeader header)
    : header_(std::move(header)) {}

PrintPageHeaderView::~PrintPageHeaderView() = default;

double PrintPageHeaderView::layout(double width) {
    width_ = width;
    product_ = oneLine(PageHeaderText::tr("Quorvane"), printFont(10, QFont::DemiBold), Qt::black);
    dash_ = oneLine(PageHeaderText::tr("\u2014"), printFont(10), kGrey);
    date_ = oneLine(formatPrintDate(header_.printDate), printFont(9), kGrey);
    // The title gives way (ends in "…") before it would run into the date.
    const double titleRoom = std::max(width - product_->naturalWidth() - dash_->naturalWidth() -
                                          date_->naturalWidth() - 3 * kTitleLineSpacing,
                                      40.0);
    const QFont titleFont = printFont(14, QFont::Bold);
    // The title wraps onto a second line rather than be cut; only a title
    // longer than two lines gives way, and a continued one keeps its
    // " (cont.)" whole: the name before it gives way.
    const QString suffix = PageHeaderText::tr(" (cont.)");
    const bool continued = header_.title.endsWith(suffix);
    const auto titleLayout = [&](const QString& text) {
        PrintTextLayout::Options options;
        options.width = titleRoom;
        options.maxLines = 2;
        options.breakAfterMarks = true;
        options.breakInsideWords = false;
        // The mark is never broken ("(続" over "き)"); after its blank it may begin a line.
        if (continued) options.unbrokenEnd = static_cast<int>(suffix.size()) - 1;
        return std::make_unique<PrintTextLayout>(text, titleFont, options);
    };
    title_ = titleLayout(header_.title);
    if (continued && title_->isCut()) {
        // Too long for two lines: the name gives way on one line, the mark stays whole.
        const double suffixWidth = PrintTextLayout(suffix, titleFont).naturalWidth() + 2;
        const QString name = elideForPrint(header_.title.chopped(suffix.size()), titleFont,
                                           std::max(titleRoom - suffixWidth, 0.0), true);
        title_ = titleLayout(name + suffix);
    }

    baseline_ = 0;
    double descent = 0;
    for (const auto* item : {product_.get(), dash_.get(), title_.get(), date_.get()}) {
        baseline_ = std::max(baseline_, item->ascent());
        descent = std::max(descent, item->lineSpacing() - item->ascent());
    }
    titleLineHeight_ = baseline_ + descent + (title_->lineCount() - 1) * title_->lineSpacing();

    double height = titleLineHeight_ + kItemSpacing;
    subtitle_.reset();
    if (header_.subtitle) {
        PrintTextLayout::Options options;
        options.width = width;
        options.color = kGrey;
        // A subtitle quoting a name of a million characters shows its start.
        options.maxLines = 3;
        subtitle_ = std::make_unique<PrintTextLayout>(*header_.subtitle, printFont(9), options);
        height += subtitle_->height() + kItemSpacing;
    }
    return height + 1 + kBottomSpace; // the divider, then the space below
}

void PrintPageHeaderView::paint(QPainter& painter, double top) const {
    const auto atBaseline = [&](const PrintTextLayout& item, double x) {
        item.draw(painter, QPointF(x, top + baseline_ - item.ascent()));
    };
    double x = 0;
    atBaseline(*product_, x);
    x += product_->naturalWidth() + kTitleLineSpacing;
    atBaseline(*dash_, x);
    x += dash_->naturalWidth() + kTitleLineSpacing;
    atBaseline(*title_, x);
    atBaseline(*date_, width_ - date_->naturalWidth());

    double y = top + titleLineHeight_ + kItemSpacing;
    if (subtitle_) {
        subtitle_->draw(painter, QPointF(0, y));
        y += subtitle_->height() + kItemSpacing;
    }
    painter.save();
    painter.setPen(QPen(kDivider, 0.5));
    painter.drawLine(QPointF(0, y + 0.5), QPointF(width_, y + 0.5));
    painter.restore();
}

} // namespace quorvane
