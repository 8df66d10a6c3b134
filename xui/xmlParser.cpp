#include "xmlParser.h"

#include "platform/Exception.h"
#include "platform/vfs/wholeFile.h"

#include <expat.h>

#include <climits>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace kel {

void xmlParser::startElement(const std::string&, const xuiXMLAttributes&) {}

void xmlParser::endElement(const std::string&) {}

void xmlParser::characters(std::string_view) {}

namespace {

// What one parseFile shares between the document's Expat parser and those of its entities.
struct ParseRun {
    xmlParser& parser;
    std::string path;
    int entityDepth = 0;
    // The first exception caught in a callback; the parse stops at once and it is dealt with
    // after Expat has returned.
    std::exception_ptr error;
    bool unknownEncoding = false;
};

struct ExpatFree {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};
using ExpatParser = std::unique_ptr<XML_ParserStruct, ExpatFree>;

ParseRun& runOf(XML_Parser expat)
{
    return *static_cast<ParseRun*>(XML_GetUserData(expat));
}

// Runs one forwarding step; anything it throws is kept for later and the parse is stopped, so
// no exception unwinds through Expat's frames.
template <typename Step>
void guarded(XML_Parser expat, Step&& step)
{
    ParseRun& run = runOf(expat);
    if (run.error)
        return;
    try {
        step(run);
    } catch (...) {
        run.error = std::current_exception();
    }
    if (run.error || !run.parser.stopReason().empty())
        XML_StopParser(expat, XML_FALSE);
}

void XMLCALL onStartElement(void* handlerArg, const XML_Char* name, const XML_Char** atts)
{
    const auto expat = static_cast<XML_Parser>(handlerArg);
    guarded(expat, [&](ParseRun& run) {
        std::size_t count = 0;
        while (atts[count] != nullptr)
            ++count;
        std::vector<xuiXMLAttribute> pairs;
        pairs.reserve(count / 2);
        for (const XML_Char** at = atts; at[0] != nullptr && at[1] != nullptr; at += 2)
            pairs.push_back({at[0], at[1]});
        const xuiXMLAttributes attributes(std::move(pairs), run.parser.stringTable());
        run.parser.startElement(name, attributes);
    });
}

void XMLCALL onEndElement(void* handlerArg, const XML_Char* name)
{
    const auto expat = static_cast<XML_Parser>(handlerArg);
    guarded(expat, [&](ParseRun& run) { run.parser.endElement(name); });
}

void XMLCALL onCharacters(void* handlerArg, const XML_Char* text, int length)
{
    const auto expat = static_cast<XML_Parser>(handlerArg);
    guarded(expat, [&](ParseRun& run) {
        const std::string_view piece(text, static_cast<std::size_t>(length));
        run.parser.setText(piece);
        run.parser.characters(piece);
    });
}

int XMLCALL onUnknownEncoding(void* encodingData, const XML_Char*, XML_Encoding*)
{
    static_cast<ParseRun*>(encodingData)->unknownEncoding = true;
    return XML_STATUS_ERROR;
}

void reportMalformed(XML_Parser expat, const std::string& path)
{
    std::fprintf(stderr, "%s: line %lu: %s\n", path.c_str(),
                 static_cast<unsigned long>(XML_GetCurrentLineNumber(expat)), XML_ErrorString(XML_GetErrorCode(expat)));
}

bool runExpat(XML_Parser expat, ParseRun& run, const std::string& path);

// The included file is read like the document and parsed to its end before the including
// document goes on. Any failure of the entity fails the whole document: a half-read entity
// would leave its elements unbalanced.
int XMLCALL onExternalEntity(XML_Parser expat, const XML_Char* context, const XML_Char*, const XML_Char* systemId,
                             const XML_Char*)
{
    ParseRun& run = runOf(expat);
    if (run.error || !run.parser.stopReason().empty() || systemId == nullptr)
        return XML_STATUS_ERROR;
    if (run.entityDepth >= kXmlMaxEntityDepth) {
        std::fprintf(stderr, "%s: external entity \"%s\" nested deeper than %d levels\n", run.path.c_str(), systemId,
                     kXmlMaxEntityDepth);
        return XML_STATUS_ERROR;
    }
    const ExpatParser entity(XML_ExternalEntityParserCreate(expat, context, "UTF-8"));
    if (!entity)
        return XML_STATUS_ERROR;
    ++run.entityDepth;
    const bool accepted = runExpat(entity.get(), run, systemId);
    --run.entityDepth;
    return accepted ? XML_STATUS_OK : XML_STATUS_ERROR;
}

std::optional<std::vector<uint8_t>> readSource(ParseRun& run, const std::string& path)
{
    try {
        return readWholeFile(path);
    } catch (const IOException&) {
        // A missing archive member is a missing file.
        return std::nullopt;
    } catch (...) {
        run.error = std::current_exception();
        return std::nullopt;
    }
}

bool runExpat(XML_Parser expat, ParseRun& run, const std::string& path)
{
    const std::optional<std::vector<uint8_t>> bytes = readSource(run, path);
    if (!bytes || bytes->size() > static_cast<std::size_t>(INT_MAX)) {
        if (run.entityDepth > 0 && !run.error)
            std::fprintf(stderr, "%s: cannot read the external entity \"%s\"\n", run.path.c_str(), path.c_str());
        return false;
    }
    const auto* data = reinterpret_cast<const char*>(bytes->data());
    const bool accepted = XML_Parse(expat, data, static_cast<int>(bytes->size()), XML_TRUE) == XML_STATUS_OK;
    if (!accepted && !run.error && run.parser.stopReason().empty()
        && XML_GetErrorCode(expat) != XML_ERROR_EXTERNAL_ENTITY_HANDLING)
        reportMalformed(expat, path);
    return accepted;
}

} // namespace

bool parseFile(const std::string& path, xmlParser& parser, int flags)
{
    if (path.empty())
        return false;
    ParseRun run{parser, path, 0, nullptr, false};
    parser.stopReason_.clear();
    const ExpatParser expat(XML_ParserCreate("UTF-8"));
    if (!expat)
        KEL_THROW(OutOfMemoryException);
    XML_SetUserData(expat.get(), &run);
    // Handlers get the Expat parser, so a handler can stop exactly the parse it runs in; entity
    // parsers inherit this.
    XML_UseParserAsHandlerArg(expat.get());
    XML_SetElementHandler(expat.get(), onStartElement, onEndElement);
    if (flags & XML_PARSE_CHARACTERS)
        XML_SetCharacterDataHandler(expat.get(), onCharacters);
    XML_SetExternalEntityRefHandler(expat.get(), onExternalEntity);
    XML_SetUnknownEncodingHandler(expat.get(), onUnknownEncoding, &run);

    const bool accepted = runExpat(expat.get(), run, path);
    if (run.unknownEncoding)
        KEL_THROW(Exception, "unknown encoding");
    if (run.error)
        std::rethrow_exception(run.error);
    if (!parser.stopReason_.empty()) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), parser.stopReason_.c_str());
        return false;
    }
    return accepted;
}

} // namespace kel
