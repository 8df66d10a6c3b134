// Reads any bytes as a strings file (one section) and as a key/value file, then asks every getter.
#include "fuzzInputFile.h"
#include "platform/Exception.h"
#include "xui/xmlConfigParser.h"
#include "xui/xmlStringParser.h"
#include "xui/xmlStringTable.h"

// Each input is read twice from one memory file, as a strings section and as a key/value file.
// Only kel::Exception is caught, so any other throw reaches the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string& path = kel::fuzz::inputPath(data, size);
    try {
        kel::xmlStringTable table;
        kel::xmlStringParser strings(table);
        strings.loadSection(path, "main");
        std::string text;
        table.findText("", text);

        kel::xmlConfigParser config;
        config.load(path);
        bool flag = false;
        int32_t number = 0;
        float decimal = 0;
        // Known, unknown and empty keys each go through all four getters, whatever the file held.
        for (const char* key : {"fullscreen", "musicvol", "sfxvol", "a", ""}) {
            config.getString(key, text);
            config.getBool(key, flag);
            config.getInt(key, number);
            config.getFloat(key, decimal);
        }
    } catch (const kel::Exception&) {
    }
    return 0;
}
