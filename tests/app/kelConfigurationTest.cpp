/*
 * Writes XML text to a temporary file named after the process id and reads it with
 * readConfiguration into a kelOptions and a separator string. It checks which keys change which
 * values, which keep the built defaults, and what a missing or broken file does.
 */
#include "app/kelConfiguration.h"
#include "app/kelOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace kel {
namespace {

class kelConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path_ = std::filesystem::temp_directory_path() / ("quillmoor-config-" + std::to_string(::getpid()) + ".xml");
    }
    void TearDown() override { std::filesystem::remove(path_); }

    void read(const std::string& text)
    {
        std::ofstream(path_) << text;
        readConfiguration(path_.string(), options_, separator_);
    }

    std::filesystem::path path_;
    kelOptions options_;
    std::string separator_ = ",";
};

TEST_F(kelConfigurationTest, EveryKeyIsApplied)
{
    // "60abc" is read as 60, from its leading digits.
    read("<?xml version=\"1.0\"?>\n<xui><distributorname>Example Games</distributorname><fullscreen>1</fullscreen>"
         "<musicvol>80</musicvol><sfxvol>60abc</sfxvol><numberseparator>.</numberseparator></xui>");
    EXPECT_EQ(options_.distributorName, "Example Games");
    EXPECT_TRUE(options_.fullScreen);
    EXPECT_EQ(options_.musicVolume, 80);
    EXPECT_EQ(options_.soundVolume, 60);
    EXPECT_EQ(separator_, ".");
}

TEST_F(kelConfigurationTest, MissingKeysKeepTheBuiltValuesButTheSeparatorIsTheFilesToDecide)
{
    // The empty name keeps the default, "True" is not taken as on, and the absent numberseparator
    // key sets the separator to "" instead of keeping ",".
    read("<xui><distributorname></distributorname><fullscreen>True</fullscreen></xui>");
    EXPECT_EQ(options_.distributorName, kDefaultDistributorName);
    EXPECT_FALSE(options_.fullScreen);
    // 95 and 75 are the built defaults of kelOptions.
    EXPECT_EQ(options_.musicVolume, 95);
    EXPECT_EQ(options_.soundVolume, 75);
    EXPECT_EQ(separator_, "");
}

TEST_F(kelConfigurationTest, AMissingOrBrokenFileChangesNothing)
{
    readConfiguration("/no/such/config.xml", options_, separator_);
    EXPECT_EQ(separator_, ",");
    // An unclosed document leaves musicVolume at 95 and the separator at ",".
    read("<xui><musicvol>10</musicvol>");
    EXPECT_EQ(options_.musicVolume, 95);
    EXPECT_EQ(separator_, ",");
}

} // namespace
} // namespace kel
