// The Design Report reader on arbitrary bytes: decoding, the XML reader and
// the schema rules. A crash, a hang or a broken invariant of the schema fails.
#include "ddr/DDRResolver.h"
#include "ddr/DDRXMLReader.h"

#include <QBuffer>
#include <cstdint>

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    buffer.open(QIODevice::ReadOnly);
    DDRXMLParser parser;
    const DDRReadResult result = parser.parse(buffer, QStringLiteral("fuzz.xml"));
    if (const auto* db = std::get_if<DDRDatabase>(&result)) {
        if (db->name.isEmpty()) __builtin_trap();
        for (const auto& [id, table] : db->tables)
            if (table.id != id) __builtin_trap();
        for (const DDRScript& script : db->scripts)
            if (script.isFolder || !script.steps.empty()) __builtin_trap();
        // Every table of the schema is named by its number.
        const std::map<QString, DDRDatabase> schemas{{schemaKey(db->name), *db}};
        const DDRLookups lookups = buildDDRLookups(schemas);
        for (const auto& [id, table] : db->tables) {
            if (id < 0) continue; // a log never writes a sign
            const QString target = QStringLiteral("table(%1)::field definitions(1)").arg(id);
            if (!resolveDDRTarget(target, db->name, lookups).startsWith(table.name)) __builtin_trap();
        }
    } else if (std::get<DDRParseError>(result).message().isEmpty()) {
        __builtin_trap();
    }
    return 0;
}
