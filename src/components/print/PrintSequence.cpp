/*
 * Puts a translatable prefix before the view's name, which is appended as given.
 */
#include "components/print/PrintSequence.h"

#include <QCoreApplication>

namespace quorvane {

namespace {

// Gives the free function below a tr() whose translation context is PrintSequence.
struct SequenceText {
    Q_DECLARE_TR_FUNCTIONS(PrintSequence)
};

} // namespace

QString printJobTitle(const QString& viewName) {
    return SequenceText::tr("Quorvane \u2014 ") + viewName;
}

} // namespace quorvane
