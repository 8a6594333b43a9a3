/*
 * Turns JSON text into its indented form in two passes: a recursive-descent parser builds a tree
 * of values, then a recursive writer walks that tree and appends to one string. The parser's
 * methods share a read position that moves forward as they consume text, and a false or empty
 * result from one of them ends the whole parse, so a half-filled tree never reaches the writer.
 * Strings are decoded while parsing and escaped again while writing, so different spellings of one
 * character come out alike. Numbers travel through as the characters they were written with.
 */
#include "model/text/JsonPretty.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace quorvane {

namespace {

// Declared ahead because a value holds a vector of members and a member holds a value by value;
// the vector only needs the complete type later.
struct Member;

// One node of the tree. The kind decides which field counts: text for scalars and strings, members
// for objects, elements for arrays. It owns its bytes, so it does not depend on the parser or its
// input once built.
struct Value {
    enum class Kind { scalar, string, object, array };
    Kind kind = Kind::scalar;
    std::string text; // a number or literal as written, or a decoded string
    std::vector<Member> members;
    std::vector<Value> elements;
};

struct Member {
    std::string key;
    Value value;
};

// Single use: the position starts at 0 and is never reset. The input is held as a view, so its
// bytes must outlive the parser. The position never passes the end of the text, which the
// subtractions and substr calls below rely on.
class Parser {
public:
    Parser(std::string_view text, int depthLimit)
        : s_(text)
        , depthLimit_(depthLimit) {}

    bool document(Value& out) {
        skipSpace();
        // The outermost value must be an object or array, so a bare 42 or "x" is refused here,
        // before value() would accept it. Empty or blank text fails too.
        if (at_ >= s_.size() || (s_[at_] != '{' && s_[at_] != '[')) return false;
        if (!value(out, 0)) return false;
        skipSpace();
        // Anything but white space after the outermost value leaves the position short of the end
        // and fails the parse, as in {} {}.
        return at_ == s_.size();
    }

private:
    void skipSpace() {
        while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\t' || s_[at_] == '\n' || s_[at_] == '\r'))
            ++at_;
    }
    // Consumes c if it comes next after white space. The white space stays consumed even when c is
    // not there, which is harmless because every caller then either skips it as well or fails.
    bool eat(char c) {
        skipSpace();
        if (at_ < s_.size() && s_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    // Chooses the rule from the first character alone. The depth passed in is that of the
    // enclosing container, 0 at the outermost; only objects and arrays add one, so scalars never
    // count towards the limit.
    bool value(Value& out, int depth) {
        skipSpace();
        if (at_ >= s_.size()) return false;
        switch (s_[at_]) {
        case '{':
            return object(out, depth + 1);
        case '[':
            return array(out, depth + 1);
        case '"':
            out.kind = Value::Kind::string;
            return string(out.text);
        case 't':
            return literal(out, "true");
        case 'f':
            return literal(out, "false");
        case 'n':
            return literal(out, "null");
        default:
            return number(out);
        }
    }

    bool object(Value& out, int depth) {
        // Checked before descending, which bounds the recursion here and later in write(). With a
        // limit of 2, [[1]] passes, while the third bracket of [[[1]]] arrives with depth 3 and
        // fails.
        if (depth > depthLimit_) return false;
        ++at_; // '{'
        out.kind = Value::Kind::object;
        if (eat('}')) return true;
        do {
            skipSpace();
            // string() skips its first character unseen, so the quote has to be checked here. This
            // also refuses a trailing comma: after {"a":1, the next character is a brace, not a
            // quote.
            if (at_ >= s_.size() || s_[at_] != '"') return false;
            Member member;
            // The order matters: each call starts where the one before it stopped, and the short
            // circuit stops at the first failure.
            if (!string(member.key) || !eat(':') || !value(member.value, depth)) return false;
            // Repeated keys are all stored, in input order; write() relies on that order to pick
            // the last.
            out.members.push_back(std::move(member));
        } while (eat(','));
        return eat('}');
    }

    bool array(Value& out, int depth) {
        if (depth > depthLimit_) return false;
        ++at_; // '['
        out.kind = Value::Kind::array;
        if (eat(']')) return true;
        do {
            Value element;
            // After a trailing comma, value() meets the closing bracket, falls through to number()
            // and fails there for want of a digit.
            if (!value(element, depth)) return false;
            out.elements.push_back(std::move(element));
        } while (eat(','));
        return eat(']');
    }

    bool literal(Value& out, std::string_view word) {
        // Only the word itself is matched. In truex the x is left over, and the caller fails on it
        // because it expects a comma or a closing bracket.
        if (s_.substr(at_, word.size()) != word) return false;
        out.kind = Value::Kind::scalar;
        out.text = std::string(word);
        at_ += word.size();
        return true;
    }

    // Consumes a run of digits and fails if there is none, which is what makes "1." and "1e"
    // invalid.
    bool digits() {
        const std::size_t start = at_;
        while (at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9')
            ++at_;
        return at_ > start;
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?, kept as written.
    bool number(Value& out) {
        const std::size_t start = at_;
        if (s_[at_] == '-') ++at_;
        if (at_ >= s_.size()) return false;
        // A leading zero stands alone: 01 is read as 0, and the 1 left behind makes the caller
        // fail.
        if (s_[at_] == '0') {
            ++at_;
        } else if (!digits()) {
            return false;
        }
        if (at_ < s_.size() && s_[at_] == '.') {
            ++at_;
            if (!digits()) return false;
        }
        if (at_ < s_.size() && (s_[at_] == 'e' || s_[at_] == 'E')) {
            ++at_;
            if (at_ < s_.size() && (s_[at_] == '+' || s_[at_] == '-')) ++at_;
            if (!digits()) return false;
        }
        out.kind = Value::Kind::scalar;
        out.text = std::string(s_.substr(start, at_ - start));
        return true;
    }

    // Reads exactly four hex digits of either case, shifting in four bits each: 20aC gives 0x20AC.
    // The length check comes first, so the loop cannot run past the end.
    std::optional<std::uint32_t> hex4() {
        if (s_.size() - at_ < 4) return std::nullopt;
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = s_[at_++];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= std::uint32_t(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= std::uint32_t(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= std::uint32_t(c - 'A' + 10);
            else
                return std::nullopt;
        }
        return v;
    }

    // Spreads the code point over one to four bytes, six bits in each continuation byte. U+20AC
    // becomes E2 82 AC. Surrogates are not checked for here; string() has already refused or
    // combined them.
    static void appendUtf8(std::string& out, std::uint32_t cp) {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }

    // One well-formed UTF-8 sequence starting at at_ (no overlong forms, no
    // surrogates, nothing above U+10FFFF), copied to `out`.
    bool utf8Sequence(std::string& out) {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s_[i]); };
        const unsigned char b0 = byte(at_);
        int length = 0;
        // Bounds for the second byte, which is where the forbidden forms show. After E0 a byte
        // below A0 would be overlong, after ED one above 9F a surrogate; after F0 a byte below 90
        // is overlong, and after F4 one above 8F lies past U+10FFFF. Lead bytes C0 and C1 could
        // only start overlong forms, so the ranges begin at C2.
        unsigned char lo = 0x80, hi = 0xBF;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            length = 2;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            length = 3;
            if (b0 == 0xE0) lo = 0xA0;
            if (b0 == 0xED) hi = 0x9F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            length = 4;
            if (b0 == 0xF0) lo = 0x90;
            if (b0 == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        // Refuses a sequence cut off by the end of the text, and keeps the reads of the following
        // bytes in range.
        if (s_.size() - at_ < std::size_t(length)) return false;
        if (byte(at_ + 1) < lo || byte(at_ + 1) > hi) return false;
        for (std::size_t i = 2; i < std::size_t(length); ++i)
            if (byte(at_ + i) < 0x80 || byte(at_ + i) > 0xBF) return false;
        out.append(s_.substr(at_, std::size_t(length)));
        at_ += std::size_t(length);
        return true;
    }

    // Decodes into out, appending, so callers pass an empty string. The position must be on the
    // opening quote. Running out of text before the closing quote is a failure.
    bool string(std::string& out) {
        ++at_; // '"'
        while (at_ < s_.size()) {
            // Unsigned, because plain char may be signed and bytes from 0x80 up would then compare
            // as less than 0x20.
            const unsigned char c = static_cast<unsigned char>(s_[at_]);
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c < 0x20) return false;
            if (c >= 0x80) {
                if (!utf8Sequence(out)) return false;
                continue;
            }
            ++at_;
            if (c != '\\') {
                out += char(c);
                continue;
            }
            if (at_ >= s_.size()) return false;
            const char e = s_[at_++];
            switch (e) {
            case '"':
            case '\\':
            case '/':
                out += e;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                std::optional<std::uint32_t> cp = hex4();
                // A low surrogate may only come second in a pair, so one met first is refused.
                if (!cp || (*cp >= 0xDC00 && *cp <= 0xDFFF)) return false;
                if (*cp >= 0xD800 && *cp <= 0xDBFF) {
                    if (s_.substr(at_, 2) != "\\u") return false;
                    at_ += 2;
                    const std::optional<std::uint32_t> low = hex4();
                    if (!low || *low < 0xDC00 || *low > 0xDFFF) return false;
                    *cp = 0x10000 + ((*cp - 0xD800) << 10) + (*low - 0xDC00);
                }
                appendUtf8(out, *cp);
                break;
            }
            default:
                return false;
            }
        }
        return false;
    }

    std::string_view s_;
    std::size_t at_ = 0;
    int depthLimit_;
};

void writeString(std::string& out, const std::string& text) {
    static const char* const kHex = "0123456789abcdef";
    out += '"';
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '/':
            out += "\\/";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            } else {
                out += ch;
            }
        }
    }
    out += '"';
}

void indent(std::string& out, int level) {
    out.append(std::size_t(level) * 2, ' ');
}

// Takes the value by mutable reference because it sorts members in place. The caller has already
// placed the cursor, so level indents only the inner lines and the closing bracket, and no line
// end follows the value.
void write(std::string& out, Value& v, int level) {
    switch (v.kind) {
    case Value::Kind::scalar:
        out += v.text;
        return;
    case Value::Kind::string:
        writeString(out, v.text);
        return;
    case Value::Kind::object: {
        // Byte order of UTF-8 is code-point order; the last of equal keys wins.
        std::stable_sort(v.members.begin(), v.members.end(),
                         [](const Member& a, const Member& b) { return a.key < b.key; });
        // After the stable sort equal keys stand side by side in input order, so the last of each
        // group is the one whose successor differs. {"b":1,"a":2,"b":3} keeps a with 2 and b with
        // 3. The pointers stay valid because the recursion below only reorders members of nested
        // values.
        std::vector<Member*> kept;
        for (std::size_t i = 0; i < v.members.size(); ++i)
            if (i + 1 == v.members.size() || v.members[i + 1].key != v.members[i].key)
                kept.push_back(&v.members[i]);
        if (kept.empty()) {
            out += "{}";
            return;
        }
        out += "{\n";
        for (std::size_t i = 0; i < kept.size(); ++i) {
            indent(out, level + 1);
            writeString(out, kept[i]->key);
            out += " : ";
            write(out, kept[i]->value, level + 1);
            // Counted over the kept members, so dropping a repeated key cannot leave a stray
            // comma.
            if (i + 1 < kept.size()) out += ',';
            out += '\n';
        }
        indent(out, level);
        out += '}';
        return;
    }
    case Value::Kind::array:
        if (v.elements.empty()) {
            out += "[]";
            return;
        }
        out += "[\n";
        for (std::size_t i = 0; i < v.elements.size(); ++i) {
            indent(out, level + 1);
            write(out, v.elements[i], level + 1);
            if (i + 1 < v.elements.size()) out += ',';
            out += '\n';
        }
        indent(out, level);
        out += ']';
        return;
    }
}

} // namespace

std::optional<std::string> prettyPrintJSON(std::string_view text, int depthLimit) {
    Value root;
    if (!Parser(text, depthLimit).document(root)) return std::nullopt;
    std::string out;
    // Only a starting size to spare regrowth; deeply indented output may exceed it and the string
    // then grows.
    out.reserve(text.size() * 2);
    write(out, root, 0);
    return out;
}

} // namespace quorvane
