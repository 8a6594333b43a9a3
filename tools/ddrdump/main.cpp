// ddrdump FILE.xml...                          each Design Report read, as one JSON line
// ddrdump --resolve SCHEMA.xml... -- TARGET [DATABASE]
//                                              a Top Call Stats target named with those schemas

#include "ddr/DDRResolver.h"
#include "ddr/DDRXMLReader.h"
#include "ddrdump/DDRJson.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

using namespace quorvane;

namespace {

constexpr const char* kUsage =
    "usage: ddrdump FILE.xml...\n"
    "       ddrdump --resolve SCHEMA.xml... -- TARGET [DATABASE]\n"
    "\n"
    "Reads Database Design Report XML files as the application does and prints one\n"
    "JSON line per file: the schema, or {\"file\", \"error\", \"message\"} when it cannot\n"
    "be read. With --resolve, loads the schemas and prints the Top Call Stats target\n"
    "rewritten with their table and field names (DATABASE: the entry's database).\n";

// Writes by length instead of as a C string, so a zero byte inside the text wouldn't cut the line
// short.
void put(const std::string& line, std::FILE* to = stdout) {
    std::fwrite(line.data(), 1, line.size(), to);
    std::fputc('\n', to);
}

// `rest` is the target and, if given, the database name. A schema that fails to load doesn't stop
// the others: the target is still resolved with those that were read, and the exit status becomes
// 1.
int resolve(const QStringList& schemas, const QStringList& rest) {
    if (rest.isEmpty() || rest.size() > 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::map<QString, DDRDatabase> databases;
    int failures = 0;
    for (const QString& path : schemas) {
        DDRReadResult result = readDDRFile(path);
        if (auto* db = std::get_if<DDRDatabase>(&result)) {
            // The key is taken before the database is moved away, since the move may leave the
            // name empty. Two files with the same key end up as one entry, the later one.
            const QString key = schemaKey(db->name);
            databases[key] = std::move(*db);
        } else {
            // Errors go to standard error, so standard output carries nothing but the resolved
            // target.
            put(tools::ddrResultJson(QFileInfo(path).fileName(), result), stderr);
            ++failures;
        }
    }
    const std::optional<QString> database = rest.size() == 2 ? std::optional(rest[1]) : std::nullopt;
    put(resolveDDRTarget(rest[0], database, buildDDRLookups(databases)).toStdString());
    return failures ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    // Found at any position, even behind "--", so a target can't be spelled like one of these
    // options.
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!args.isEmpty() && args.front() == QStringLiteral("--resolve")) {
        const qsizetype separator = args.indexOf(QStringLiteral("--"));
        if (separator < 0) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        // With "--resolve a.xml b.xml -- T" the separator is at index 3: mid(1, 2) gives the two
        // schemas and mid(4) the target.
        return resolve(args.mid(1, separator - 1), args.mid(separator + 1));
    }
    if (args.isEmpty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    int failures = 0;
    for (const QString& path : args) {
        const DDRReadResult result = readDDRFile(path);
        // A failed file still gets its line on standard output, in order with the others; the
        // count only decides the exit status.
        if (std::holds_alternative<DDRParseError>(result)) ++failures;
        put(tools::ddrResultJson(QFileInfo(path).fileName(), result));
    }
    return failures ? 1 : 0;
}
