// The script parameter's pretty JSON from arbitrary bytes: never a crash or a
// hang; whatever is accepted comes out as valid UTF-8 and, printed again,
// stays exactly the same.
#include "model/text/JsonPretty.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> pretty = prettyPrintJSON(text);
    if (!pretty) return 0;
    const QByteArray bytes(pretty->data(), static_cast<qsizetype>(pretty->size()));
    if (QString::fromUtf8(bytes).toUtf8() != bytes) std::abort();
    const std::optional<std::string> again = prettyPrintJSON(*pretty);
    if (!again || *again != *pretty) std::abort();
    return 0;
}
