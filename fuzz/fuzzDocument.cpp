// Loads any bytes as a document with the engine's element factory and a string table attached.
// Malformed documents must end as a null document (with every node freed), never in a crash, a
// hang or a leak.
#include "fuzzInputFile.h"
#include "platform/Exception.h"
#include "xui/xmlStringTable.h"
#include "xui/xuiDocument.h"
#include "xui/xuiXMLParser.h"
#include "xui/xuicmnXMLExtension.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    static const kel::xmlStringTable table = [] {
        kel::xmlStringTable strings;
        strings.setText("title", "Quillmoor");
        strings.setText("ten", "10");
        return strings;
    }();
    kel::xuiXMLParser parser;
    parser.registerExtension(std::make_unique<kel::xuicmnXMLExtension>());
    parser.setStringTable(&table);
    try {
        parser.loadDocument(kel::fuzz::inputPath(data, size));
    } catch (const kel::Exception&) {
        // Reported errors (an unknown encoding) are a defined outcome.
    }
    return 0;
}
