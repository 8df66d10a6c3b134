/*
 * Reads and writes the player's options as a document of labels, each with an id and a caption
 * that holds a number or the word true or false. loadOptions fills the fields from whichever
 * labels exist, and fileText writes all six back in the same shape, so a saved file reads back to
 * the same values. saveOptions writes that text to the path loadOptions remembered. Volumes pass
 * through clampVolumes after a load and after a dialog's choices. applyChoices stores a dialog's
 * answer, passes a display-mode change to the caller, then saves.
 */
#include "kelOptions.h"

#include "app/kelDocumentWriter.h"
#include "app/kelUserFiles.h"
#include "game/kelXMLExtension.h"
#include "platform/atomicFile.h"
#include "platform/audio/AudioMixer.h"
#include "platform/numberReaders.h"
#include "platform/sglPath.h"
#include "xui/xuiDocument.h"
#include "xui/xuiLabel.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiXMLParser.h"

#include <algorithm>
#include <filesystem>

namespace kel {

namespace {

// These ids are written by fileText and read by loadOptions; renaming one means an existing file's
// value for it is no longer found and the built value stays.
constexpr const char* kMusicId = "soundmusic";
constexpr const char* kSoundId = "soundvolume";
constexpr const char* kRelaxedId = "relaxedmode";
constexpr const char* kHintsId = "unlimitedhints";
constexpr const char* kFullScreenId = "fullscreen";
constexpr const char* kAccelerationId = "hardwareacceleration";

// The exact lowercase words that readFlag compares against, so a saved flag reads back unchanged.
const char* flagText(bool value)
{
    return value ? "true" : "false";
}

// The labels of the options document, looked up by id wherever they stand.
class OptionLabels {
public:
    explicit OptionLabels(xuiDocument* document) : document_(document) {}

    // out is untouched when no label has this id, so a missing option keeps the value already
    // held.
    void readNumber(const char* id, int& out) const
    {
        if (const xuiLabel* label = find(id))
            out = readInteger(label->caption());
    }
    // Only the exact word: "True" is false.
    void readFlag(const char* id, bool& out) const
    {
        if (const xuiLabel* label = find(id))
            out = label->caption() == "true";
    }

private:
    const xuiLabel* find(const char* id) const
    {
        return xuiLabel::cast(findNodeById(document_, id, XUI_TYPE_LABEL));
    }

    xuiDocument* document_;
};

} // namespace

// The folder is built from distributorName and windowTitle on the first call; changing either
// afterwards does not move the cached folder.
const std::string& kelOptions::getUserFolder()
{
    if (userFolder_.empty())
        userFolder_ = makeUserFolder(distributorName, windowTitle);
    return userFolder_;
}

bool kelOptions::loadOptions(const std::string& path)
{
    // Stored before the read, so saveOptions has a target even when the file is missing or
    // unreadable.
    optionsPath = path;
    const std::unique_ptr<xuiDocument> document = loadUserDocumentKeepingBadOnes(path);
    // With no document, every option keeps the value it had.
    if (!document)
        return true;
    const OptionLabels labels(document.get());
    labels.readNumber(kMusicId, musicVolume);
    labels.readNumber(kSoundId, soundVolume);
    labels.readFlag(kRelaxedId, relaxedMode);
    labels.readFlag(kHintsId, unlimitedHints);
    labels.readFlag(kFullScreenId, fullScreen);
    labels.readFlag(kAccelerationId, hardwareAcceleration);
    // For example, a caption of 250 for the music volume loads as 100, and -5 loads as 0.
    clampVolumes();
    return true;
}

void kelOptions::saveOptions() const
{
    if (!optionsPath.empty())
        writeFileAtomically(optionsPath, fileText());
}

std::string kelOptions::fileText() const
{
    kelDocumentWriter writer(productVersionText);
    // Each option becomes one "label" element with "id" and "caption" attributes, the shape
    // OptionLabels looks for.
    const auto option = [&writer](const char* id, const std::string& value) {
        writer.beginPlainElement("label").text("id", id).text("caption", value).endElement();
    };
    option(kMusicId, std::to_string(musicVolume));
    option(kSoundId, std::to_string(soundVolume));
    option(kRelaxedId, flagText(relaxedMode));
    option(kHintsId, flagText(unlimitedHints));
    option(kFullScreenId, flagText(fullScreen));
    option(kAccelerationId, flagText(hardwareAcceleration));
    return writer.finish();
}

void kelOptions::clampVolumes()
{
    musicVolume = std::clamp(musicVolume, 0, kMaxVolume);
    soundVolume = std::clamp(soundVolume, 0, kMaxVolume);
}

// The stored values, not the sliders' ones, go to the mixer: the music volume to the streams group
// and the sound volume to the samples group.
void kelOptions::restoreVolumes(AudioMixer& mixer) const
{
    mixer.setGlobalVolume(kAudioGroupStreams, musicVolume);
    mixer.setGlobalVolume(kAudioGroupSamples, soundVolume);
}

kelOptionChoices kelOptions::choices() const
{
    // Positional, so the order must follow kelOptionChoices's fields: the two volumes, relaxed
    // mode, hints, full screen, acceleration.
    return {musicVolume, soundVolume, relaxedMode, unlimitedHints, fullScreen, hardwareAcceleration};
}

void kelOptions::applyChoices(const kelOptionChoices& chosen, const std::function<void(bool)>& setFullScreen)
{
    musicVolume = chosen.musicVolume;
    soundVolume = chosen.soundVolume;
    // Clamped here too, so whatever the dialog reports ends in 0..kMaxVolume before it is saved.
    clampVolumes();
    relaxedMode = chosen.relaxedMode;
    unlimitedHints = chosen.unlimitedHints;
    // setFullScreen is called only on a real change; an empty function leaves just the stored flag
    // updated.
    if (chosen.fullScreen != fullScreen) {
        if (setFullScreen)
            setFullScreen(chosen.fullScreen);
        fullScreen = chosen.fullScreen;
    }
    hardwareAcceleration = chosen.hardwareAcceleration;
    // Saved last, so if writing throws, the fields already hold the new choices and only the file
    // is old.
    saveOptions();
}

} // namespace kel
