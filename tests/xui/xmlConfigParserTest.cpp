/*
 * Checks the config reader, which loads an XML file and keeps the text of each child of the root
 * as a key. Typed getters parse that text. Each getter returns false for an absent key and leaves
 * its output untouched, while a present key returns true even when its text does not parse as the
 * type. The fixture wraps a body in an <xui> root and writes it to a scratch folder.
 */
#include "xui/xmlConfigParser.h"

#include "xmlParserTestFolder.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

class xmlConfigParserTest : public ::testing::Test {
protected:
    bool load(const std::string& body) { return config.load(folder.write("config.xml", "<xui>" + body + "</xui>")); }

    test::ScratchFolder folder;
    xmlConfigParser config;
};

TEST_F(xmlConfigParserTest, Booleans)
{
    // getBool gives true for lower-case "true" or for a leading integer equal to 1: "01" and "1x"
    // give true, while "2", "True", "yes" and an empty value give false.
    const struct {
        const char* value;
        bool result;
    } cases[] = {{"1", true}, {"2", false}, {"0", false}, {"true", true}, {"True", false},
                 {"yes", false}, {"01", true}, {"1x", true}, {"", false}};
    for (const auto& c : cases) {
        xmlConfigParser fresh;
        ASSERT_TRUE(fresh.load(folder.write("b.xml", std::string("<xui><fullscreen>") + c.value + "</fullscreen></xui>")));
        // Seeding the opposite of the expected value proves that getBool wrote its output.
        bool out = !c.result;
        EXPECT_TRUE(fresh.getBool("fullscreen", out));
        EXPECT_EQ(out, c.result) << c.value;
    }
}

TEST_F(xmlConfigParserTest, NumbersAndStrings)
{
    // Numbers are read from the leading part of the text: "80dB" gives 80, " 1.5x" gives 1.5 after
    // the space, and "loud" gives 0 but still counts as present. Attributes are ignored and
    // entities are decoded.
    ASSERT_TRUE(load("<musicvol>80dB</musicvol><sfxvol>loud</sfxvol><gamma> 1.5x</gamma>"
                     "<numberseparator>.</numberseparator><musicvol2>7</musicvol2><musicvol2>9</musicvol2>"
                     "<distributorname attr=\"ignored\">Quill &amp; Co</distributorname>"));
    int32_t volume = -1;
    EXPECT_TRUE(config.getInt("musicvol", volume));
    EXPECT_EQ(volume, 80);
    EXPECT_TRUE(config.getInt("sfxvol", volume));
    EXPECT_EQ(volume, 0);
    EXPECT_TRUE(config.getInt("musicvol2", volume));
    EXPECT_EQ(volume, 9); // the later element wins
    float gamma = 0;
    EXPECT_TRUE(config.getFloat("gamma", gamma));
    EXPECT_FLOAT_EQ(gamma, 1.5f);
    std::string text;
    EXPECT_TRUE(config.getString("distributorname", text));
    EXPECT_EQ(text, "Quill & Co");
    EXPECT_TRUE(config.getString("numberseparator", text));
    EXPECT_EQ(text, ".");
    EXPECT_FALSE(config.getString("xui", text)); // the root stores nothing
}

TEST_F(xmlConfigParserTest, AbsentKeysLeaveTheDefaults)
{
    ASSERT_TRUE(load(""));
    bool fullscreen = true;
    int32_t volume = 95;
    float gain = 0.5f;
    std::string separator = ",";
    EXPECT_FALSE(config.getBool("fullscreen", fullscreen));
    EXPECT_FALSE(config.getInt("musicvol", volume));
    EXPECT_FALSE(config.getFloat("gain", gain));
    EXPECT_FALSE(config.getString("numberseparator", separator));
    EXPECT_TRUE(fullscreen);
    EXPECT_EQ(volume, 95);
    EXPECT_EQ(gain, 0.5f);
    EXPECT_EQ(separator, ",");
    // load fails both on a file that does not exist and on a mismatched closing tag.
    EXPECT_FALSE(config.load(folder.path("missing.xml")));
    EXPECT_FALSE(config.load(folder.write("bad.xml", "<xui><musicvol>3</xui>")));
}

} // namespace
} // namespace kel
