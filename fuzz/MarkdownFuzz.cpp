// Model answers on arbitrary bytes through the inline Markdown parser. The
// parse either fails (invalid text) or gives runs whose text, with the
// markup taken out, never exceeds the input, with no empty run and no two
// adjacent runs that could have been one.
#include "components/InlineMarkdown.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString source = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto parsed = parseInlineMarkdown(source);
    if (!parsed) return 0;
    if (parsed->plainText().size() > source.size()) std::abort();
    for (qsizetype i = 0; i < parsed->runs.size(); ++i) {
        const auto& run = parsed->runs[i];
        if (run.text.isEmpty()) std::abort();
        if (i > 0 && parsed->runs[i - 1].styles == run.styles && parsed->runs[i - 1].link == run.link)
            std::abort();
    }
    return 0;
}
