/*
 * Reads a Database Design Report piece by piece and builds one DDRDatabase, or an error with its
 * kind. Bytes from the device go through DDRTextDecoder, which hands out cleaned UTF-8, and on to
 * a QXmlStreamReader whose tokens drive handleStartElement and handleEndElement. These two share
 * the parser's members: context_ tells which catalog is open, the current... members hold a
 * half-read record, and the lists collect the finished ones. After the last token finish checks
 * what was found and moves the lists into the result. parse does not clear the members first, so
 * each file needs a new parser.
 */
#include "ddr/DDRXMLReader.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace quorvane {

namespace {

// Bytes read from the file per step: large enough to keep the XML reader busy,
// small enough that the file is never held whole.
constexpr qint64 kReadPiece = 1 << 20;
// Characters of internal entity expansion allowed per entity reference.
constexpr int kEntityExpansionLimit = 4096;

// Gives the code here a tr() with the translation context "DDRParseError". Translations are looked
// up by that name, so changing it would detach them.
struct DDRErrorText {
    Q_DECLARE_TR_FUNCTIONS(DDRParseError)
};

bool startsWith(QByteArrayView bytes, std::initializer_list<unsigned char> prefix) {
    if (bytes.size() < static_cast<qsizetype>(prefix.size())) return false;
    qsizetype i = 0;
    for (unsigned char b : prefix)
        if (static_cast<unsigned char>(bytes[i++]) != b) return false;
    return true;
}

// Recognises UTF-16 by its byte order mark or, without one, by "<?" written in two-byte units: 3C
// 00 3F 00 is little-endian, 00 3C 00 3F big-endian. Everything else, an empty head included, is
// taken as UTF-8; the encoding named in the XML declaration is not consulted.
QStringConverter::Encoding chooseEncoding(QByteArrayView head) {
    if (startsWith(head, {0xFF, 0xFE}) || startsWith(head, {0x3C, 0x00, 0x3F, 0x00}))
        return QStringConverter::Utf16LE;
    if (startsWith(head, {0xFE, 0xFF}) || startsWith(head, {0x00, 0x3C, 0x00, 0x3F}))
        return QStringConverter::Utf16BE;
    return QStringConverter::Utf8;
}

// How many of `bytes` end on a whole character, so that a piece never cuts a
// UTF-8 sequence or a UTF-16 code unit or surrogate pair in two.
qsizetype wholeCharacters(QByteArrayView bytes, QStringConverter::Encoding encoding) {
    const qsizetype size = bytes.size();
    if (encoding == QStringConverter::Utf8) {
        // Look back over at most three continuation bytes for the lead byte.
        for (qsizetype back = 1; back <= 4 && back <= size; ++back) {
            const auto b = static_cast<unsigned char>(bytes[size - back]);
            if ((b & 0xC0) == 0x80) continue; // continuation byte
            // The lead byte tells the length of its sequence. For a piece ending in E2 82 the lead
            // is found at back 2 with length 3, so both bytes are held back; ending in E2 82 AC,
            // back is 3 and the piece is whole.
            const qsizetype length = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : 4;
            return length > back ? size - back : size;
        }
        // Reached for an empty piece, or when no lead byte is near the end. That is not a cut
        // character, so nothing is held back and the validity check in decode judges the bytes.
        return size;
    }
    // An odd last byte is half a code unit and waits. Seven bytes give 6, or 4 if the last full
    // unit is a high surrogate.
    qsizetype even = size - size % 2;
    if (even >= 2) {
        // The high byte, which marks a surrogate, comes second in little-endian order and first in
        // big-endian order.
        const auto hi = static_cast<unsigned char>(encoding == QStringConverter::Utf16LE ? bytes[even - 1]
                                                                                         : bytes[even - 2]);
        if (hi >= 0xD8 && hi <= 0xDB) even -= 2; // a high surrogate waits for its partner
    }
    return even;
}

// keepXmlCharacters asks this only for single code units. Surrogate pairs need no test, since they
// encode just the values from U+10000 to U+10FFFF, which are allowed.
bool allowedInXml(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Drops the characters XML 1.0 forbids, in place. False on a lone surrogate,
// which no valid text holds.
bool keepXmlCharacters(QString& text) {
    // data() comes first because it detaches the string; the read pointer taken afterwards then
    // points into the same buffer. The write position never gets ahead of the read position, so no
    // unread character is overwritten. When false is returned the text may be half rewritten, and
    // decode discards it.
    QChar* out = text.data();
    const QChar* in = text.constData();
    const QChar* end = in + text.size();
    QChar* write = out;
    while (in < end) {
        const QChar c = *in;
        if (c.isHighSurrogate()) {
            if (in + 1 == end || !in[1].isLowSurrogate()) return false;
            *write++ = in[0];
            *write++ = in[1];
            in += 2;
            continue;
        }
        if (c.isLowSurrogate()) return false;
        if (allowedInXml(c.unicode())) *write++ = c;
        ++in;
    }
    text.truncate(write - out);
    return true;
}

// The characters XML 1.0 forbids, dropped from valid UTF-8: the controls
// below U+0020 other than tab, line feed and carriage return, and U+FFFE and
// U+FFFF (EF BF BE, EF BF BF). The bytes come back unchanged when none occurs.
QByteArray keepXmlBytes(QByteArrayView text) {
    // Gives the number of bytes to drop at `i`, or 0 to keep the byte.
    const auto forbiddenAt = [&](qsizetype i) -> int {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x20) return b == 0x9 || b == 0xA || b == 0xD ? 0 : 1;
        // Masking the lowest bit lets one comparison cover both BE and BF as the third byte.
        if (b == 0xEF && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBF &&
            (static_cast<unsigned char>(text[i + 2]) & 0xFE) == 0xBE)
            return 3;
        return 0;
    };
    // Finds the first forbidden character, so that text without one is copied in a single step.
    // Moving by single bytes is enough in valid UTF-8: continuation bytes lie between 80 and BF
    // and cannot be taken for a control or for the lead byte EF.
    qsizetype i = 0;
    while (i < text.size() && forbiddenAt(i) == 0)
        ++i;
    if (i == text.size()) return text.toByteArray();
    QByteArray out;
    out.reserve(text.size());
    out.append(text.first(i));
    while (i < text.size()) {
        if (const int skip = forbiddenAt(i)) {
            i += skip;
        } else {
            out.append(text[i]);
            ++i;
        }
    }
    return out;
}

// The view points into the attribute's own text, so callers that keep a value copy it with
// toString. An attribute that is present but empty gives an empty view, not an absent one.
std::optional<QStringView> attribute(const QXmlStreamAttributes& attributes, QLatin1StringView name) {
    for (const QXmlStreamAttribute& a : attributes)
        if (a.qualifiedName() == name) return a.value();
    return std::nullopt;
}

std::optional<QString> text(const QXmlStreamAttributes& attributes, QLatin1StringView name) {
    if (auto value = attribute(attributes, name)) return value->toString();
    return std::nullopt;
}

// The fallback stands in only for a missing attribute; an empty value stays empty.
QString textOr(const QXmlStreamAttributes& attributes, QLatin1StringView name, const QString& fallback) {
    if (auto value = attribute(attributes, name)) return value->toString();
    return fallback;
}

// A flag counts as set only when its value is exactly `word`.
bool isExactly(const QXmlStreamAttributes& attributes, QLatin1StringView name, QLatin1StringView word) {
    auto value = attribute(attributes, name);
    return value && *value == word;
}

// A malformed or out-of-range number counts as missing. Records that require an id are then
// dropped by the handlers.
std::optional<std::int64_t> integer(const QXmlStreamAttributes& attributes, QLatin1StringView name) {
    if (auto value = attribute(attributes, name)) return parseDDRInteger(*value);
    return std::nullopt;
}

} // namespace

// --- errors ---

QString DDRParseError::message() const {
    switch (kind) {
    case Kind::xmlError:
        return DDRErrorText::tr("XML parse error: %1").arg(detail);
    case Kind::invalidFormat:
        return DDRErrorText::tr("Not a valid DDR XML file (expected <FMPReport> root element)");
    case Kind::missingFileElement:
        return DDRErrorText::tr("DDR XML missing <File> element");
    case Kind::unreadable:
        return detail;
    }
    return detail;
}

// Fixed names that are not translated, unlike message(), so code can compare them.
QString DDRParseError::caseName() const {
    switch (kind) {
    case Kind::xmlError:
        return QStringLiteral("xmlError");
    case Kind::invalidFormat:
        return QStringLiteral("invalidFormat");
    case Kind::missingFileElement:
        return QStringLiteral("missingFileElement");
    case Kind::unreadable:
        return QStringLiteral("unreadable");
    }
    return {};
}

// --- decoding ---

DDRTextDecoder::DDRTextDecoder(QByteArrayView head)
    : encoding_(chooseEncoding(head))
    , decoder_(encoding_) {}

// Replaces `out` with the clean UTF-8 of the characters completed by this piece, which may be
// none. The final piece must come with `last` set, or a character cut off at the end goes
// unnoticed. A failure is lasting: later calls return false without looking at their bytes.
bool DDRTextDecoder::decode(QByteArrayView bytes, bool last, QByteArray& out) {
    out.clear();
    if (failed_) return false;
    QByteArrayView piece = bytes;
    // Bytes held back from the previous piece go in front. If E2 82 was kept and the new piece
    // begins with AC, the three form one character again.
    if (!pending_.isEmpty()) {
        pending_.append(bytes.data(), bytes.size());
        piece = pending_;
    }
    const qsizetype whole = wholeCharacters(piece, encoding_);
    // A character cut off by the end of the file is no text.
    bool ok = !(last && whole != piece.size());
    if (ok && encoding_ == QStringConverter::Utf8) {
        // Already UTF-8: checked and cleaned as bytes, never widened to text.
        const QByteArrayView text = piece.first(whole);
        ok = text.isValidUtf8();
        if (ok) out = keepXmlBytes(text);
    } else if (ok) {
        // UTF-16 is widened to text, cleaned there and encoded again, so both branches hand out
        // UTF-8.
        QString text = decoder_.decode(piece.first(whole));
        ok = !decoder_.hasError() && keepXmlCharacters(text);
        if (ok) out = text.toUtf8();
    }
    // `piece` may be a view of pending_, so the remainder is copied out before pending_ is
    // replaced.
    QByteArray rest = piece.sliced(whole).toByteArray();
    pending_ = std::move(rest);
    if (!ok) {
        failed_ = true;
        out.clear();
        return false;
    }
    // The mark is looked for in the first output that is not empty, since an early piece may
    // complete no character. It is one UTF-8 character, so wholeCharacters does not let it be
    // split.
    if (first_ && !out.isEmpty()) {
        if (out.startsWith("\xEF\xBB\xBF")) out.remove(0, 3);
        first_ = false;
    }
    return true;
}

// The whole document serves both as the head that decides the encoding and as the only, last
// piece. Empty input gives an empty array; only undecodable input gives nothing.
std::optional<QByteArray> decodeDDRXML(QByteArrayView bytes) {
    DDRTextDecoder decoder(bytes);
    QByteArray text;
    if (!decoder.decode(bytes, true, text)) return std::nullopt;
    return text;
}

// --- reading ---

DDRReadResult DDRXMLParser::parse(const QString& path) {
    // A pipe or device could block or never end: regular files only, checked
    // before opening and again on the open file (in case the path changed).
    const auto notRegular = [] {
        return DDRParseError{DDRParseError::Kind::unreadable, DDRErrorText::tr("Not a regular file")};
    };
    // A path that does not exist passes this test, so that open fails and its own error text is
    // reported.
    if (const QFileInfo info(path); info.exists() && !info.isFile()) return notRegular();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return DDRParseError{DDRParseError::Kind::unreadable, file.errorString()};
    if (file.isSequential()) return notRegular();
    return parse(file, QFileInfo(path).fileName());
}

// Alternates between taking tokens and adding the next piece when the XML reader runs dry. The
// file name is used only in the decoding error. An early return leaves partly filled members
// behind.
DDRReadResult DDRXMLParser::parse(QIODevice& device, const QString& fileName) {
    const auto cannotDecode = [&] {
        return DDRParseError{DDRParseError::Kind::xmlError,
                             DDRErrorText::tr("Could not decode XML at %1").arg(fileName)};
    };
    const auto unreadable = [&] {
        return DDRParseError{DDRParseError::Kind::unreadable, device.errorString()};
    };

    QXmlStreamReader xml;
    // Prefixes stay part of the names, and the handlers compare qualified names as written.
    xml.setNamespaceProcessing(false);
    xml.setEntityExpansionLimit(kEntityExpansionLimit);

    QByteArray bytes = device.read(kReadPiece);
    // No bytes before the end means that reading failed. An empty file is at its end and goes on
    // to the XML reader.
    if (bytes.isEmpty() && !device.atEnd()) return unreadable();
    // The first piece must be read before the decoder is made, since its opening bytes choose the
    // encoding for the whole file.
    DDRTextDecoder decoder(bytes);
    QByteArray text;
    bool atEnd = device.atEnd();
    if (!decoder.decode(bytes, atEnd, text)) return cannotDecode();
    // Adding a string first fixes the reader's encoding to UTF-8, whatever
    // encoding the document's declaration names: the text is UTF-8 by now.
    xml.addData(QString());
    xml.addData(text);

    // In this loop `continue` fetches the next token, while `break` leaves the switch and reaches
    // the break below it, which ends the loop.
    while (true) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        switch (token) {
        case QXmlStreamReader::StartElement:
            handleStartElement(xml.qualifiedName(), xml.attributes());
            continue;
        case QXmlStreamReader::EndElement:
            handleEndElement(xml.qualifiedName());
            continue;
        case QXmlStreamReader::Characters:
            // CDATA sections are not part of a field's comment.
            if (!xml.isCDATA()) handleCharacters(xml.text());
            continue;
        case QXmlStreamReader::EndDocument:
            break;
        case QXmlStreamReader::Invalid:
            // This is the one error the reader can recover from: after addData it resumes where it
            // stopped. At the end of the device it means a truncated document and is reported
            // below. A piece that completes no character adds nothing, and the next round reads
            // on.
            if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError && !atEnd) {
                bytes = device.read(kReadPiece);
                if (bytes.isEmpty() && !device.atEnd()) return unreadable();
                atEnd = device.atEnd();
                if (!decoder.decode(bytes, atEnd, text)) return cannotDecode();
                xml.addData(text);
                continue;
            }
            break;
        default:
            continue;
        }
        break;
    }
    text = QByteArray();
    // Tested before finish, so that malformed XML is reported as such and not as a missing
    // element.
    if (xml.hasError()) {
        const QString reason = xml.errorString();
        return DDRParseError{DDRParseError::Kind::xmlError,
                             reason.isEmpty() ? DDRErrorText::tr("Unknown parse error") : reason};
    }
    return finish();
}

// A report marked as a summary is refused with the same kind as one without FMPReport. A missing
// database name is reported only after that test. The lists are moved out, which leaves the parser
// without them.
DDRReadResult DDRXMLParser::finish() {
    if (!foundFMPReport_ || isSummaryFile_) return DDRParseError{DDRParseError::Kind::invalidFormat, {}};
    if (databaseName_.isEmpty()) return DDRParseError{DDRParseError::Kind::missingFileElement, {}};
    DDRDatabase db;
    db.name = databaseName_;
    db.sourceVersion = sourceVersion_;
    // The time of this import, not a date taken from the report.
    db.importedAt = QDateTime::currentDateTime();
    db.tables = std::move(tables_);
    db.scripts = std::move(scripts_);
    db.accounts = std::move(accounts_);
    db.relationships = std::move(relationships_);
    db.customFunctions = std::move(customFunctions_);
    db.valueLists = std::move(valueLists_);
    db.layouts = std::move(layouts_);
    return db;
}

// Appends, because one comment's text can arrive in several tokens, for instance around a CDATA
// section.
void DDRXMLParser::handleCharacters(QStringView characters) {
    if (isInsideComment_) commentText_.append(characters);
}

// Opens contexts and starts or fills records. The context checks matter because one element name
// has several meanings: Field defines a field in a field catalog but names one side of a join in
// the relationship list.
void DDRXMLParser::handleStartElement(QStringView name, const QXmlStreamAttributes& a) {
    using L = QLatin1StringView;
    // Inside a skipped element only the depth is counted. StepList sets it to 1, a nested element
    // makes it 2, and the two end tags bring it back to 0, so elements within steps are not taken
    // for catalog entries.
    if (skipDepth_ > 0) {
        ++skipDepth_;
        return;
    }
    if (name == L("FMPReport")) {
        foundFMPReport_ = true;
        sourceVersion_ = textOr(a, L("version"), {});
        if (isExactly(a, L("type"), L("Summary"))) isSummaryFile_ = true;
    } else if (name == L("File")) {
        // Removes ".fmp12" in exactly this spelling and keeps the case of the name, which is the
        // one shown. A File without a name leaves databaseName_ as it was.
        if (auto fileName = text(a, L("name"))) databaseName_ = fileName->remove(QStringLiteral(".fmp12"));
    } else if (name == L("BaseTableCatalog")) {
        context_ = Context::baseTableCatalog;
    } else if (name == L("ScriptCatalog")) {
        context_ = Context::scriptCatalog;
    } else if (name == L("LayoutCatalog")) {
        context_ = Context::layoutCatalog;
    } else if (name == L("ValueListCatalog")) {
        context_ = Context::valueListCatalog;
    } else if (name == L("CustomFunctionCatalog")) {
        context_ = Context::customFunctionCatalog;
    } else if (name == L("RelationshipList")) {
        context_ = Context::relationshipList;
    } else if (name == L("AccountCatalog")) {
        context_ = Context::accountCatalog;
    } else if (name == L("BaseTable")) {
        if (context_ != Context::baseTableCatalog) return;
        // The id and name stay optional until the end tag decides whether the table is recorded.
        // Fields of the previous table are cleared here, before this table's own arrive.
        currentTableId_ = integer(a, L("id"));
        currentTableName_ = text(a, L("name"));
        currentTableComment_ = textOr(a, L("comment"), {});
        currentTableRecordCount_ = integer(a, L("records"));
        currentFields_.clear();
    } else if (name == L("FieldCatalog")) {
        if (context_ == Context::baseTableCatalog) {
            context_ = Context::fieldCatalog;
            fieldDepth_ = 0;
        }
    } else if (name == L("Field")) {
        if (context_ == Context::relationshipList) {
            const QString field = textOr(a, L("name"), {});
            const QString table = textOr(a, L("table"), {});
            // Table "Orders" and name "Id" give "Orders::Id"; without a table the field name
            // stands alone. The open LeftField or RightField decides which side receives it.
            const QString reference = table.isEmpty() ? field : table + QStringLiteral("::") + field;
            if (insideLeftField_)
                currentLeftField_ = reference;
            else if (insideRightField_)
                currentRightField_ = reference;
        } else if (context_ == Context::fieldCatalog) {
            // A Field inside a field definition (the field a summary totals, a
            // lookup's source) refers to another field: passed over.
            if (fieldDepth_++ > 0) return;
            // Starts from fresh values, so that flags from the previous field do not carry over.
            // The four attributes stay optional until the end tag checks them.
            PendingField field;
            field.id = integer(a, L("id"));
            field.name = text(a, L("name"));
            field.fieldType = text(a, L("fieldType"));
            field.dataType = text(a, L("dataType"));
            currentField_ = std::move(field);
        }
    } else if (name == L("Comment")) {
        if (!fieldPending()) return;
        isInsideComment_ = true;
        // Cleared at each opening, so a second comment replaces the first and is not added to it.
        commentText_.clear();
    } else if (name == L("Storage")) {
        if (!fieldPending()) return;
        DDRField& f = currentField_->values;
        // "index" takes precedence over "indexing". With neither the field counts as "None", which
        // puts it among the unindexed ones unless it is a summary field.
        f.indexing = textOr(a, L("index"), textOr(a, L("indexing"), QStringLiteral("None")));
        f.isGlobal = isExactly(a, L("global"), L("True"));
        // Needs both the exact type "Calculated" and the exact value "False"; a missing
        // storedCalculation leaves the field counted as stored.
        if (currentField_->fieldType == QLatin1StringView("Calculated") &&
            isExactly(a, L("storedCalculation"), L("False")))
            f.isUnstoredCalc = true;
    } else if (name == L("AutoEnter")) {
        if (fieldPending()) currentField_->values.autoEnterType = text(a, L("value"));
    } else if (name == L("Validation")) {
        if (!fieldPending()) return;
        currentField_->values.hasValidationCalc = isExactly(a, L("calculation"), L("True"));
        currentField_->values.validationType = textOr(a, L("type"), {});
    } else if (name == L("Unique")) {
        if (fieldPending()) currentField_->values.isUnique = isExactly(a, L("value"), L("True"));
    } else if (name == L("NotEmpty")) {
        if (fieldPending()) currentField_->values.isNotEmpty = isExactly(a, L("value"), L("True"));
    } else if (name == L("StrictValidation")) {
        if (fieldPending()) currentField_->values.isStrictValidation = isExactly(a, L("value"), L("True"));
    } else if (name == L("Group")) {
        // A group without a name still pushes an empty entry, so that its end tag removes its own
        // entry and not its parent's.
        if (context_ == Context::scriptCatalog) groupStack_.append(textOr(a, L("name"), {}));
    } else if (name == L("Script")) {
        if (context_ != Context::scriptCatalog) return;
        DDRScript script;
        // A script without a usable id is kept with id 0, whereas tables and layouts without one
        // are dropped.
        script.id = integer(a, L("id")).value_or(0);
        script.name = textOr(a, L("name"), {});
        script.isSeparator = script.name == QLatin1StringView("--");
        script.isHidden = isExactly(a, L("includeInMenu"), L("False"));
        script.runWithFullAccess = isExactly(a, L("runFullAccess"), L("True"));
        // A copy of the folders open at this point: a script in "Nightly" inside "Admin" gets the
        // path Admin, Nightly.
        script.folderPath = groupStack_;
        scripts_.push_back(std::move(script));
    } else if (name == L("StepList")) {
        // The contents of script steps are passed over, so the `steps` of a recorded script stay
        // empty.
        skipDepth_ = 1;
    } else if (name == L("Layout")) {
        // A Layout inside an open one does not overwrite the outer id and name.
        if (context_ != Context::layoutCatalog || insideLayoutElement_) return;
        currentLayoutId_ = integer(a, L("id"));
        currentLayoutName_ = text(a, L("name"));
        currentLayoutTO_.reset();
        insideLayoutElement_ = true;
    } else if (name == L("Table")) {
        // The first Table with a name wins; later ones inside the same layout do not replace it.
        if (context_ == Context::layoutCatalog && insideLayoutElement_ && !currentLayoutTO_)
            currentLayoutTO_ = text(a, L("name"));
    } else if (name == L("ValueList")) {
        if (context_ != Context::valueListCatalog) return;
        auto id = integer(a, L("id"));
        auto listName = text(a, L("name"));
        if (id && listName) valueLists_.push_back(DDRValueList{*id, *listName});
    } else if (name == L("CustomFunction")) {
        if (context_ != Context::customFunctionCatalog) return;
        auto id = integer(a, L("id"));
        auto functionName = text(a, L("name"));
        if (id && functionName) customFunctions_.push_back(DDRCustomFunction{*id, *functionName});
    } else if (name == L("Relationship")) {
        if (context_ != Context::relationshipList) return;
        // Clears both tables and the predicates, so that an incomplete relationship cannot borrow
        // them from the one before.
        currentRelationshipId_ = integer(a, L("id"));
        currentLeftTable_.reset();
        currentRightTable_.reset();
        currentPredicates_.clear();
    } else if (name == L("LeftTable")) {
        if (context_ == Context::relationshipList) currentLeftTable_ = text(a, L("name"));
    } else if (name == L("RightTable")) {
        if (context_ == Context::relationshipList) currentRightTable_ = text(a, L("name"));
    } else if (name == L("JoinPredicate")) {
        if (context_ != Context::relationshipList) return;
        // The type falls back to "Equal". Both sides are reset so that a predicate lacking one is
        // dropped and not completed from its predecessor.
        currentJoinType_ = textOr(a, L("type"), QStringLiteral("Equal"));
        currentLeftField_.reset();
        currentRightField_.reset();
    } else if (name == L("LeftField")) {
        if (context_ == Context::relationshipList) insideLeftField_ = true;
    } else if (name == L("RightField")) {
        if (context_ == Context::relationshipList) insideRightField_ = true;
    } else if (name == L("Account")) {
        if (context_ != Context::accountCatalog) return;
        DDRAccount account;
        account.id = integer(a, L("id")).value_or(0);
        account.name = textOr(a, L("name"), {});
        account.privilegeSet = textOr(a, L("privilegeSet"), {});
        account.status = textOr(a, L("status"), QStringLiteral("Active"));
        account.managedBy = textOr(a, L("managedBy"), QStringLiteral("FileMaker"));
        accounts_.push_back(std::move(account));
    }
}

// Closes contexts and records the finished tables, fields, layouts, predicates and relationships.
// Scripts, accounts, value lists and custom functions were already recorded at their start tags.
void DDRXMLParser::handleEndElement(QStringView name) {
    using L = QLatin1StringView;
    if (skipDepth_ > 0) {
        --skipDepth_;
        return;
    }
    if (name == L("BaseTableCatalog") || name == L("ScriptCatalog") || name == L("LayoutCatalog") ||
        name == L("ValueListCatalog") || name == L("CustomFunctionCatalog") || name == L("AccountCatalog")) {
        context_ = Context::none;
    } else if (name == L("FieldCatalog")) {
        // Returns to the enclosing catalog, not to none; otherwise the table's end tag below would
        // fail its context check and the table would be lost.
        if (context_ == Context::fieldCatalog) context_ = Context::baseTableCatalog;
    } else if (name == L("RelationshipList") || name == L("RelationshipGraph")) {
        if (context_ == Context::relationshipList) context_ = Context::none;
    } else if (name == L("BaseTable")) {
        if (context_ == Context::baseTableCatalog && currentTableId_ && currentTableName_) {
            // Of two tables with the same id the later one stays.
            tables_[*currentTableId_] = DDRTable{*currentTableId_, *currentTableName_, currentTableComment_,
                                                 currentTableRecordCount_, currentFields_};
        }
        currentTableId_.reset();
        currentTableName_.reset();
    } else if (name == L("Field")) {
        if (context_ != Context::fieldCatalog) return;
        // The definition itself raised the depth to 1 and a nested Field to 2. The nested end tag
        // gives 1 and returns here; the definition's own end tag gives 0 and goes on.
        if (fieldDepth_ > 0 && --fieldDepth_ > 0) return;
        if (!currentField_) return;
        PendingField& p = *currentField_;
        // A field lacking one of the four attributes, or whose id is not a valid integer, is left
        // out of its table. An empty name or type passes, since only presence is tested.
        if (p.id && p.name && p.fieldType && p.dataType) {
            DDRField field = p.values;
            field.id = *p.id;
            field.name = *p.name;
            field.fieldType = *p.fieldType;
            field.dataType = *p.dataType;
            currentFields_.push_back(std::move(field));
        }
        // The field is no longer pending; a comment still open writes into
        // nothing that is recorded.
        p.id.reset();
        p.name.reset();
    } else if (name == L("Comment")) {
        if (!isInsideComment_) return;
        // The text reaches the field only at this tag. XML nesting puts it before the field's end
        // tag, which copies the values into the table's list.
        if (currentField_) currentField_->values.comment = commentText_;
        isInsideComment_ = false;
    } else if (name == L("Group")) {
        if (context_ == Context::scriptCatalog && !groupStack_.isEmpty()) groupStack_.removeLast();
    } else if (name == L("Layout")) {
        if (context_ != Context::layoutCatalog || !insideLayoutElement_) return;
        // The table occurrence is optional, so a layout without a Table is recorded too.
        if (currentLayoutId_ && currentLayoutName_)
            layouts_.push_back(DDRLayout{*currentLayoutId_, *currentLayoutName_, currentLayoutTO_});
        insideLayoutElement_ = false;
        currentLayoutId_.reset();
        currentLayoutName_.reset();
        currentLayoutTO_.reset();
    } else if (name == L("JoinPredicate")) {
        // Both sides must have been named; a predicate with one side is dropped.
        if (context_ == Context::relationshipList && currentLeftField_ && currentRightField_)
            currentPredicates_.push_back(
                DDRJoinPredicate{*currentLeftField_, *currentRightField_, currentJoinType_});
    } else if (name == L("LeftField")) {
        insideLeftField_ = false;
    } else if (name == L("RightField")) {
        insideRightField_ = false;
    } else if (name == L("Relationship")) {
        // Needs the id and both tables, while the list of predicates may be empty.
        if (context_ == Context::relationshipList && currentRelationshipId_ && currentLeftTable_ &&
            currentRightTable_) {
            relationships_.push_back(DDRRelationship{*currentRelationshipId_, *currentLeftTable_,
                                                     *currentRightTable_, currentPredicates_});
        }
        // Only the id is reset here, which is enough to keep the record from being added twice;
        // the next Relationship start tag clears the rest.
        currentRelationshipId_.reset();
    }
}

// Makes a fresh parser for each call, so nothing collected from one file reaches the next.
DDRReadResult readDDRFile(const QString& path) {
    DDRXMLParser parser;
    return parser.parse(path);
}

} // namespace quorvane
