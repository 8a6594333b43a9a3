#pragma once

// Reads one Database Design Report (the XML that FileMaker Pro exports, root
// element "FMPReport") into a DDRDatabase. QtCore only; one DDRXMLParser reads
// one file once, on the thread that calls it, and shares nothing with others,
// so several files may be read on several threads at once.
//
// The text is decoded in pieces as it is read: the encoding comes from the
// byte order mark or the first bytes (UTF-16 LE or BE when they spell "<?" in
// it, else UTF-8), characters XML 1.0 forbids are dropped, and the cleaned text
// goes straight on to the XML reader as UTF-8. A file of hundreds of megabytes is thus
// never held whole, neither as bytes nor as text. No external entity is ever
// fetched and the expansion of internal ones is bounded by the XML reader.

#include "ddr/DDRSchema.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringConverter>
#include <optional>
#include <variant>

class QIODevice;
class QXmlStreamAttributes;

namespace quorvane {

// Why a report was not read. The message is what the import screen shows.
struct DDRParseError {
    enum class Kind {
        xmlError,           // malformed XML or undecodable text; `detail` holds the reader's text
        invalidFormat,      // no FMPReport element, or a summary report
        missingFileElement, // no File element with a usable name
        unreadable,         // the file could not be opened or read; `detail` holds why
    };
    Kind kind = Kind::xmlError;
    QString detail;

    QString message() const;
    // The case's name as written above ("xmlError", ...).
    QString caseName() const;
};

using DDRReadResult = std::variant<DDRDatabase, DDRParseError>;

// Turns the bytes of a report into clean UTF-8 piece by piece. The encoding is
// chosen from the first bytes: a byte order mark (UTF-8, UTF-16 LE or BE),
// else the bytes of "<?" in UTF-16 LE or BE, else UTF-8. Characters XML 1.0
// does not allow (controls other than tab, line feed and carriage return,
// U+FFFE, U+FFFF) are dropped; a leading byte order mark is not kept.
class DDRTextDecoder {
public:
    // `head`: the file's first bytes (up to four are looked at).
    explicit DDRTextDecoder(QByteArrayView head);

    QStringConverter::Encoding encoding() const { return encoding_; }
    // Decodes the next piece of the file into `out` as UTF-8 (replacing its
    // content). A multi-byte character cut by the piece's end is kept for the
    // next call; `last` marks the end of the file. False when the bytes are
    // not valid in the chosen encoding (the decoder is then spent).
    bool decode(QByteArrayView bytes, bool last, QByteArray& out);

private:
    QStringConverter::Encoding encoding_;
    QStringDecoder decoder_;
    QByteArray pending_;
    bool first_ = true;
    bool failed_ = false;
};

// The whole text of a report, decoded and cleaned as above, as UTF-8; absent
// when it is not valid in its encoding.
std::optional<QByteArray> decodeDDRXML(QByteArrayView bytes);

class DDRXMLParser {
public:
    // Reads the file at `path`.
    DDRReadResult parse(const QString& path);
    // Reads an open device to its end; `fileName` names it in messages.
    DDRReadResult parse(QIODevice& device, const QString& fileName);

private:
    enum class Context {
        none,
        baseTableCatalog,
        fieldCatalog,
        scriptCatalog,
        layoutCatalog,
        valueListCatalog,
        customFunctionCatalog,
        relationshipList,
        accountCatalog,
    };

    void handleStartElement(QStringView name, const QXmlStreamAttributes& attributes);
    void handleEndElement(QStringView name);
    void handleCharacters(QStringView text);
    bool fieldPending() const {
        return context_ == Context::fieldCatalog && currentField_ && currentField_->id.has_value();
    }
    DDRReadResult finish();

    // A field of the field catalog under construction; it is recorded at its
    // end when it has an id, a name, a field type and a data type.
    struct PendingField {
        std::optional<std::int64_t> id;
        std::optional<QString> name;
        std::optional<QString> fieldType;
        std::optional<QString> dataType;
        DDRField values;
    };

    QString databaseName_;
    QString sourceVersion_;
    std::map<std::int64_t, DDRTable> tables_;
    std::vector<DDRScript> scripts_;
    std::vector<DDRAccount> accounts_;
    std::vector<DDRRelationship> relationships_;
    std::vector<DDRCustomFunction> customFunctions_;
    std::vector<DDRValueList> valueLists_;
    std::vector<DDRLayout> layouts_;

    Context context_ = Context::none;
    bool foundFMPReport_ = false;
    bool isSummaryFile_ = false;
    int skipDepth_ = 0;

    std::optional<std::int64_t> currentTableId_;
    std::optional<QString> currentTableName_;
    QString currentTableComment_;
    std::optional<std::int64_t> currentTableRecordCount_;
    std::vector<DDRField> currentFields_;
    std::optional<PendingField> currentField_;
    int fieldDepth_ = 0; // Field elements open in the field catalog
    bool isInsideComment_ = false;
    QString commentText_;

    QStringList groupStack_;

    std::optional<std::int64_t> currentRelationshipId_;
    std::optional<QString> currentLeftTable_;
    std::optional<QString> currentRightTable_;
    std::vector<DDRJoinPredicate> currentPredicates_;
    QString currentJoinType_ = QStringLiteral("Equal");
    std::optional<QString> currentLeftField_;
    std::optional<QString> currentRightField_;
    bool insideLeftField_ = false;
    bool insideRightField_ = false;

    std::optional<std::int64_t> currentLayoutId_;
    std::optional<QString> currentLayoutName_;
    std::optional<QString> currentLayoutTO_;
    bool insideLayoutElement_ = false;
};

// Reads one report with a parser of its own: the schema reader the data store
// is given.
DDRReadResult readDDRFile(const QString& path);

} // namespace quorvane
