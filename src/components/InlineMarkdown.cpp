#include "components/InlineMarkdown.h"

#include <QHash>
#include <array>
#include <vector>

namespace quorvane {

QString InlineMarkdown::plainText() const {
    QString out;
    for (const auto& run : runs)
        out += run.text;
    return out;
}

namespace {

// One piece of the line before emphasis is resolved: literal text, or a run of
// delimiter characters (`*`, `_`, `~`) that may open or close emphasis.
struct Token {
    QString text;
    unsigned styles = MarkdownRun::plain;
    QString link;
    QChar delim;
    int count = 0;
    int original = 0;
    bool canOpen = false;
    bool canClose = false;

    static Token literal(QString text, unsigned styles = MarkdownRun::plain, QString link = {}) {
        Token token;
        token.text = std::move(text);
        token.styles = styles;
        token.link = std::move(link);
        return token;
    }
};

bool isAsciiPunctuation(QChar c) {
    const ushort u = c.unicode();
    return (u >= '!' && u <= '/') || (u >= ':' && u <= '@') || (u >= '[' && u <= '`') ||
           (u >= '{' && u <= '~');
}

bool isPunctuation(QChar c) {
    return isAsciiPunctuation(c) || c.isPunct() || c.isSymbol();
}

bool isBlank(QChar c) {
    return c.isSpace();
}

class Parser {
public:
    explicit Parser(const QString& source)
        : s(source) {
        indexBackticks();
        matchBrackets();
    }

    std::vector<Token> parse(qsizetype begin, qsizetype end, bool allowLinks) {
        std::vector<Token> tokens;
        QString literal;
        const auto flush = [&] {
            if (!literal.isEmpty()) tokens.push_back(Token::literal(literal));
            literal.clear();
        };
        qsizetype i = begin;
        while (i < end) {
            const QChar c = s[i];
            if (c == u'\\' && i + 1 < end && (isAsciiPunctuation(s[i + 1]) || s[i + 1] == u'\n')) {
                // An escaped punctuation character stands for itself; before a
                // line break the backslash marks a hard break and the break stays.
                literal += s[i + 1];
                i += 2;
                continue;
            }
            if (c == u'`') {
                // A run whose first backtick was escaped opens nothing.
                const auto run = runAt.value(i, -1);
                qsizetype length = 0;
                while (i + length < end && s[i + length] == u'`')
                    ++length;
                const qsizetype closer = run >= 0 ? nextSameLength[run] : -1;
                if (closer >= 0 && runs[closer].start + length <= end) {
                    flush();
                    QString content = s.mid(i + length, runs[closer].start - i - length);
                    const bool allSpaces = content.count(u' ') == content.size();
                    if (content.size() >= 2 && !allSpaces && content.front() == u' ' &&
                        content.back() == u' ')
                        content = content.mid(1, content.size() - 2);
                    tokens.push_back(Token::literal(content, MarkdownRun::code));
                    i = runs[closer].start + length;
                } else {
                    literal += s.mid(i, length);
                    i += length;
                }
                continue;
            }
            if (c == u'[' && allowLinks) {
                const qsizetype close = bracketMatch.value(i, -1);
                if (close >= 0 && close < end) {
                    QString destination;
                    const qsizetype after = linkTail(close + 1, end, destination);
                    if (after >= 0) {
                        flush();
                        for (auto token : parse(i + 1, close, false)) {
                            token.link = destination;
                            tokens.push_back(std::move(token));
                        }
                        i = after;
                        continue;
                    }
                }
            }
            if (c == u'<' && allowLinks) {
                const qsizetype after = autolink(i, end);
                if (after >= 0) {
                    flush();
                    const QString url = s.mid(i + 1, after - i - 2);
                    tokens.push_back(Token::literal(url, MarkdownRun::plain, url));
                    i = after;
                    continue;
                }
            }
            if (c == u'*' || c == u'_' || c == u'~') {
                qsizetype j = i;
                while (j < end && s[j] == c)
                    ++j;
                const int count = int(j - i);
                if (c == u'~' && count > 2) {
                    literal += s.mid(i, count);
                    i = j;
                    continue;
                }
                flush();
                const QChar before = i > begin ? s[i - 1] : QChar(u' ');
                const QChar after = j < end ? s[j] : QChar(u' ');
                const bool left =
                    !isBlank(after) && (!isPunctuation(after) || isBlank(before) || isPunctuation(before));
                const bool right =
                    !isBlank(before) && (!isPunctuation(before) || isBlank(after) || isPunctuation(after));
                Token token;
                token.delim = c;
                token.count = token.original = count;
                if (c == u'_') {
                    token.canOpen = left && (!right || isPunctuation(before));
                    token.canClose = right && (!left || isPunctuation(after));
                } else {
                    token.canOpen = left;
                    token.canClose = right;
                }
                tokens.push_back(token);
                i = j;
                continue;
            }
            literal += c;
            ++i;
        }
        flush();
        resolveEmphasis(tokens);
        return tokens;
    }

private:
    struct BacktickRun {
        qsizetype start;
        qsizetype length;
    };

    const QString& s;
    std::vector<BacktickRun> runs;
    std::vector<qsizetype> nextSameLength;
    QHash<qsizetype, qsizetype> runAt;
    QHash<qsizetype, qsizetype> bracketMatch;

    void indexBackticks() {
        for (qsizetype i = 0; i < s.size();) {
            if (s[i] != u'`') {
                ++i;
                continue;
            }
            qsizetype j = i;
            while (j < s.size() && s[j] == u'`')
                ++j;
            runAt.insert(i, qsizetype(runs.size()));
            runs.push_back({i, j - i});
            i = j;
        }
        nextSameLength.assign(runs.size(), -1);
        QHash<qsizetype, qsizetype> latest;
        for (auto k = qsizetype(runs.size()) - 1; k >= 0; --k) {
            nextSameLength[k] = latest.value(runs[k].length, -1);
            latest.insert(runs[k].length, k);
        }
    }

    // Pairs every "[" with its "]" in one pass, skipping escapes and code spans.
    void matchBrackets() {
        std::vector<qsizetype> open;
        for (qsizetype i = 0; i < s.size();) {
            const QChar c = s[i];
            if (c == u'\\' && i + 1 < s.size()) {
                i += 2;
            } else if (c == u'`') {
                const auto run = runAt.value(i, -1);
                const qsizetype closer = run >= 0 ? nextSameLength[run] : -1;
                if (closer >= 0) {
                    i = runs[closer].start + runs[closer].length;
                } else {
                    while (i < s.size() && s[i] == u'`')
                        ++i;
                }
            } else {
                if (c == u'[') open.push_back(i);
                if (c == u']' && !open.empty()) {
                    bracketMatch.insert(open.back(), i);
                    open.pop_back();
                }
                ++i;
            }
        }
    }

    qsizetype skipBlanks(qsizetype i, qsizetype end) const {
        int breaks = 0;
        while (i < end && (s[i] == u' ' || s[i] == u'\t' || s[i] == u'\n')) {
            if (s[i] == u'\n' && ++breaks > 1) break;
            ++i;
        }
        return i;
    }

    // "(destination "title")" right after a closing bracket at `i`: the index
    // after the ")" and the destination, or -1 when there is no such tail.
    qsizetype linkTail(qsizetype i, qsizetype end, QString& destination) const {
        if (i >= end || s[i] != u'(') return -1;
        i = skipBlanks(i + 1, end);
        destination.clear();
        if (i < end && s[i] == u'<') {
            ++i;
            while (i < end && s[i] != u'>') {
                if (s[i] == u'\n' || s[i] == u'<') return -1;
                if (s[i] == u'\\' && i + 1 < end && isAsciiPunctuation(s[i + 1])) ++i;
                destination += s[i++];
            }
            if (i >= end) return -1;
            ++i;
        } else {
            int depth = 0;
            while (i < end && !isBlank(s[i]) && s[i].unicode() >= 0x20) {
                if (s[i] == u'\\' && i + 1 < end && isAsciiPunctuation(s[i + 1])) {
                    destination += s[i + 1];
                    i += 2;
                    continue;
                }
                if (s[i] == u'(') ++depth;
                if (s[i] == u')' && depth-- == 0) break;
                destination += s[i++];
            }
            if (depth > 0) return -1;
        }
        const qsizetype beforeTitle = i;
        i = skipBlanks(i, end);
        if (i < end && i > beforeTitle && (s[i] == u'"' || s[i] == u'\'' || s[i] == u'(')) {
            const QChar closing = s[i] == u'(' ? QChar(u')') : s[i];
            ++i;
            while (i < end && s[i] != closing) {
                if (s[i] == u'\\' && i + 1 < end) ++i;
                ++i;
            }
            if (i >= end) return -1;
            i = skipBlanks(i + 1, end);
        }
        if (i >= end || s[i] != u')') return -1;
        return i + 1;
    }

    // "<scheme:address>" at `i`: the index after ">", or -1.
    qsizetype autolink(qsizetype i, qsizetype end) const {
        qsizetype j = i + 1;
        qsizetype scheme = 0;
        while (j < end && (s[j].isLetterOrNumber() || s[j] == u'+' || s[j] == u'.' || s[j] == u'-') &&
               s[j].unicode() < 0x80) {
            if (scheme == 0 && !s[j].isLetter()) return -1;
            ++scheme;
            ++j;
        }
        if (scheme < 2 || scheme > 32 || j >= end || s[j] != u':') return -1;
        for (++j; j < end; ++j) {
            if (s[j] == u'>') return j + 1;
            if (s[j] == u'<' || s[j].unicode() <= 0x20) return -1;
        }
        return -1;
    }

    // Pairs opening and closing delimiter runs from the innermost out, as
    // CommonMark's emphasis rules do; unused delimiters stay literal text.
    static void resolveEmphasis(std::vector<Token>& tokens) {
        // The lowest index worth searching for an opener, per delimiter kind,
        // closer length modulo 3 and whether the closer can open: keeps long
        // lines of unmatched delimiters linear.
        std::array<qsizetype, 18> bottom;
        bottom.fill(-1);
        const auto kind = [](QChar c) { return c == u'*' ? 0 : c == u'_' ? 1 : 2; };
        for (qsizetype c = 0; c < qsizetype(tokens.size()); ++c) {
            Token& closer = tokens[c];
            if (closer.delim.isNull() || !closer.canClose) continue;
            while (closer.count > 0) {
                const auto key =
                    kind(closer.delim) * 6 + (closer.original % 3) * 2 + (closer.canOpen ? 1 : 0);
                qsizetype found = -1;
                for (qsizetype o = c - 1; o > bottom[key]; --o) {
                    const Token& opener = tokens[o];
                    if (opener.delim != closer.delim || !opener.canOpen || opener.count == 0) continue;
                    if (closer.delim == u'~') {
                        if (opener.count != closer.count) continue;
                    } else if ((opener.canClose || closer.canOpen) &&
                               (opener.original + closer.original) % 3 == 0 &&
                               !(opener.original % 3 == 0 && closer.original % 3 == 0)) {
                        continue;
                    }
                    found = o;
                    break;
                }
                if (found < 0) {
                    bottom[key] = c - 1;
                    break;
                }
                Token& opener = tokens[found];
                const int use =
                    closer.delim == u'~' ? closer.count : (opener.count >= 2 && closer.count >= 2 ? 2 : 1);
                const unsigned style = closer.delim == u'~' ? MarkdownRun::strikethrough
                                       : use == 2           ? MarkdownRun::bold
                                                            : MarkdownRun::italic;
                for (qsizetype k = found + 1; k < c; ++k) {
                    tokens[k].styles |= style;
                    tokens[k].canOpen = tokens[k].canClose = false;
                }
                opener.count -= use;
                closer.count -= use;
            }
        }
    }
};

} // namespace

std::optional<InlineMarkdown> parseInlineMarkdown(const QString& source) {
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c.isHighSurrogate() && i + 1 < source.size() && source[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate()) return std::nullopt;
    }
    Parser parser(source);
    InlineMarkdown out;
    for (const auto& token : parser.parse(0, source.size(), true)) {
        const QString text = token.delim.isNull() ? token.text : QString(token.count, token.delim);
        if (text.isEmpty()) continue;
        if (!out.runs.isEmpty() && out.runs.back().styles == token.styles &&
            out.runs.back().link == token.link) {
            out.runs.back().text += text;
        } else {
            out.runs.append(MarkdownRun{text, token.styles, token.link});
        }
    }
    return out;
}

} // namespace quorvane
