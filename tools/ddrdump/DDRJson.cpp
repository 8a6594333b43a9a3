/*
 * Writes schemas and parse errors as compact JSON by appending to a single string that is passed
 * down through all the nested writers. A small object writer opens its brace when it is
 * constructed and closes it when it is destroyed, so C++ scopes mirror the nesting of the JSON,
 * and an inner object has to end before the outer one goes on. Lists use the same string and call
 * a writer for each item. The entry points give back one finished object, either the schema or the
 * error, depending on what the reading holds.
 */
#include "ddrdump/DDRJson.h"

#include "logdump/EntryJson.h"

namespace quorvane::tools {

namespace {

// Writes one object's members in order, with the separators between them.
class JsonObject {
public:
    // Opens the object at once, and the destructor closes it. Nothing else may be appended to the
    // string after the last member until this object is gone. Copying is disabled because a copy
    // would write a second closing brace.
    explicit JsonObject(std::string& out)
        : out_(out) {
        out_ += '{';
    }
    ~JsonObject() { out_ += '}'; }
    JsonObject(const JsonObject&) = delete;
    JsonObject& operator=(const JsonObject&) = delete;

    // Writes the comma if needed, then the quoted name and the colon, and returns the string for
    // the value. Exactly one value has to follow each call: key("id") then "7", key("name") then
    // "\"A\"" give {"id":7,"name":"A".
    std::string& key(const char* name) {
        if (!first_) out_ += ',';
        first_ = false;
        appendJsonString(out_, name);
        out_ += ':';
        return out_;
    }
    void text(const char* name, const QString& value) { appendJsonString(key(name), value.toStdString()); }
    // The key is written in both cases, so a consumer finds the same set of members whether or not
    // the value exists.
    void optionalText(const char* name, const std::optional<QString>& value) {
        if (value)
            text(name, *value);
        else
            key(name) += "null";
    }
    void integer(const char* name, std::int64_t value) { key(name) += std::to_string(value); }
    void flag(const char* name, bool value) { key(name) += value ? "true" : "false"; }

private:
    // Refers to the caller's string, which must outlive this object because the destructor still
    // appends to it.
    std::string& out_;
    bool first_ = true;
};

// A JSON list of `items`, each written by `write(out, item)`.
template <typename Range, typename Write> void list(std::string& out, const Range& items, Write write) {
    // An empty range gives []. The writer must append exactly one JSON value and no comma, as the
    // separators are set here.
    out += '[';
    bool first = true;
    for (const auto& item : items) {
        if (!first) out += ',';
        first = false;
        write(out, item);
    }
    out += ']';
}

// The order of the calls is the order of the members in the output; moving a line changes the text
// that is produced.
void field(std::string& out, const DDRField& f) {
    JsonObject o(out);
    o.integer("id", f.id);
    o.text("name", f.name);
    o.text("fieldType", f.fieldType);
    o.text("dataType", f.dataType);
    o.text("comment", f.comment);
    o.text("indexing", f.indexing);
    o.flag("isGlobal", f.isGlobal);
    o.optionalText("autoEnterType", f.autoEnterType);
    o.flag("isUnstoredCalc", f.isUnstoredCalc);
    o.flag("isUnique", f.isUnique);
    o.flag("isNotEmpty", f.isNotEmpty);
    o.flag("hasValidationCalc", f.hasValidationCalc);
    o.flag("isStrictValidation", f.isStrictValidation);
    o.text("validationType", f.validationType);
}

void table(std::string& out, const DDRTable& t) {
    JsonObject o(out);
    o.integer("id", t.id);
    o.text("name", t.name);
    o.text("comment", t.comment);
    if (t.recordCount)
        o.integer("recordCount", *t.recordCount);
    else
        o.key("recordCount") += "null";
    // key() returns the shared string, so the list lands directly behind "fields": and each field
    // object closes itself before the next comma.
    list(o.key("fields"), t.fields, field);
}

void script(std::string& out, const DDRScript& s) {
    JsonObject o(out);
    o.integer("id", s.id);
    o.text("name", s.name);
    o.flag("isFolder", s.isFolder);
    o.flag("isSeparator", s.isSeparator);
    o.flag("isHidden", s.isHidden);
    o.flag("runWithFullAccess", s.runWithFullAccess);
    // `o2` is the same string as `out`, handed through list(). The folder names are plain strings,
    // so they are written without an object around them.
    list(o.key("folderPath"), s.folderPath,
         [](std::string& o2, const QString& name) { appendJsonString(o2, name.toStdString()); });
    list(o.key("steps"), s.steps, [](std::string& o2, const DDRScriptStep& step) {
        JsonObject so(o2);
        so.integer("stepNumber", step.stepNumber);
        so.text("name", step.name);
        so.text("stepText", step.stepText);
        so.flag("isEnabled", step.isEnabled);
    });
}

// Works for whatever has an `id` and a `name`. Custom functions and value lists go through it, so
// nothing more of them reaches the output.
template <typename Named> void idAndName(std::string& out, const Named& item) {
    JsonObject o(out);
    o.integer("id", item.id);
    o.text("name", item.name);
}

} // namespace

std::string ddrDatabaseJson(const QString& filename, const DDRDatabase& db) {
    std::string out;
    {
        // The inner block is there for the destructor: it appends the closing brace before `out`
        // is returned. With `o` still alive at the return, the result could be taken without that
        // brace.
        JsonObject o(out);
        o.text("file", filename);
        o.text("name", db.name);
        o.text("sourceVersion", db.sourceVersion);
        // Collects pointers because the map yields pairs while list() hands single items to its
        // writer. They point into `db`, which outlives them, and no table is copied.
        std::vector<const DDRTable*> tables;
        for (const auto& [id, t] : db.tables) // a map: ascending id
            tables.push_back(&t);
        list(o.key("tables"), tables, [](std::string& out2, const DDRTable* t) { table(out2, *t); });
        list(o.key("scripts"), db.scripts, script);
        list(o.key("accounts"), db.accounts, [](std::string& out2, const DDRAccount& a) {
            JsonObject ao(out2);
            ao.integer("id", a.id);
            ao.text("name", a.name);
            ao.text("privilegeSet", a.privilegeSet);
            ao.text("status", a.status);
            ao.text("managedBy", a.managedBy);
        });
        list(o.key("relationships"), db.relationships, [](std::string& out2, const DDRRelationship& r) {
            JsonObject ro(out2);
            ro.integer("id", r.id);
            ro.text("leftTable", r.leftTable);
            ro.text("rightTable", r.rightTable);
            list(ro.key("predicates"), r.predicates, [](std::string& out3, const DDRJoinPredicate& p) {
                JsonObject po(out3);
                po.text("leftField", p.leftField);
                po.text("rightField", p.rightField);
                po.text("type", p.type);
            });
        });
        list(o.key("customFunctions"), db.customFunctions, idAndName<DDRCustomFunction>);
        list(o.key("valueLists"), db.valueLists, idAndName<DDRValueList>);
        list(o.key("layouts"), db.layouts, [](std::string& out2, const DDRLayout& l) {
            JsonObject lo(out2);
            lo.integer("id", l.id);
            lo.text("name", l.name);
            lo.optionalText("tableOccurrence", l.tableOccurrence);
        });
    }
    return out;
}

// Starts with "file" like a schema does; the "error" member, which ddrDatabaseJson() doesn't write
// at the top level, tells the two apart.
std::string ddrErrorJson(const QString& filename, const DDRParseError& error) {
    std::string out;
    {
        JsonObject o(out);
        o.text("file", filename);
        o.text("error", error.caseName());
        o.text("message", error.message());
    }
    return out;
}

std::string ddrResultJson(const QString& filename, const DDRReadResult& result) {
    // get_if() gives null when the result holds the error, and std::get() then fetches that.
    if (const auto* db = std::get_if<DDRDatabase>(&result)) return ddrDatabaseJson(filename, *db);
    return ddrErrorJson(filename, std::get<DDRParseError>(result));
}

} // namespace quorvane::tools
