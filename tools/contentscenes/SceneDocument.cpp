#include "SceneDocument.h"

#include <sstream>

namespace kel::scenes {

namespace {

// Every container of the scene shares the screen's origin and size: the game compares the pointer
// with rectangles of nodes under different parents, which only agree when the origins do.
constexpr const char* kScreen = R"(x="0" y="0" w="1024" h="768")";
// The list's ten rows of 19 pixels on the notebook's page (hud/notebook.png, drawn at y 552 with
// its page from y 554 to 752), each over its ruled line.
constexpr const char* kRows = R"(px="262" py="558" pw="456" ph="19")";

std::string joined(const std::vector<std::string>& parts)
{
    std::string out;
    for (const std::string& part : parts)
        out += (out.empty() ? "" : ",") + part;
    return out;
}

const char* kGenerated = "Written by tools/contentscenes from its scene tables; change them there, not here.";

std::string capitalised(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = char(text[0] - 'a' + 'A');
    return text;
}

} // namespace

std::string escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string sceneDocument(const BuiltScene& built)
{
    const Scene& scene = *built.scene;
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        << "<!-- " << escaped(capitalised(scene.description)) << ".\n     " << kGenerated << " -->\n"
        << "<xui xmlns:vnr=\"urn:quillmoor\">\n"
        << "\t<texture id=\"tex_scene\" uri=\"scenes/" << scene.name << ".jpg\"/>\n"
        << "\t<texture id=\"tex_front\" uri=\"scenes/" << scene.name << "_front.png\"/>\n";
    // Each thing has a texture of its own, even where several show one picture: a fading thing
    // fades its texture, and would take the others with it.
    for (const Piece& piece : built.pieces)
        out << "\t<texture id=\"tex_" << piece.id << "\" uri=\"" << piece.file << "\"/>\n";

    out << "\t<vnr:eyespyobjects id=\"objects\" " << kScreen << ">\n"
        << "\t\t<image id=\"background\" tex=\"tex_scene\" x=\"0\" y=\"0\" w=\"1024\" h=\"620\"/>\n";
    for (const Piece& piece : built.pieces) {
        out << "\t\t<" << piece.element << " id=\"" << piece.id << "\" tex=\"tex_" << piece.id << "\" x=\"" << piece.x << "\" y=\"" << piece.y
            << "\" w=\"" << piece.width() << "\" h=\"" << piece.height() << "\"";
        if (piece.clue)
            out << " isclue=\"true\"";
        if (!piece.refers.empty())
            out << " refers=\"" << piece.refers << "\"";
        if (piece.vanishes)
            out << " onactivedisplayon=\"false\"";
        if (piece.startsHidden)
            out << " flags=\"traverse\"";
        out << "/>\n";
    }
    out << "\t\t<image id=\"front\" tex=\"tex_front\" x=\"0\" y=\"0\" w=\"1024\" h=\"620\"/>\n"
        << "\t</vnr:eyespyobjects>\n"
        << "\t<vnr:eyespyplaylist id=\"playlist\" " << kScreen << " " << kRows << ">\n";
    for (const ListRow& row : built.rows) {
        out << "\t\t<" << (row.task ? "vnr:interactiveset" : "vnr:eyespyset");
        if (row.ordered)
            out << " ismultistep=\"true\"";
        out << " itemnamelist=\"@" << row.captionKey << "\" objects=\"" << joined(row.items) << "\"/>\n";
    }
    out << "\t</vnr:eyespyplaylist>\n"
        << "</xui>\n";
    return out.str();
}

std::string sceneTexts(const BuiltScene& built)
{
    const Scene& scene = *built.scene;
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        << "<!-- The texts of " << escaped(scene.description) << ":\n"
        << "     the captions of its list, one for each thing of a set, counted down where a set has several.\n     " << kGenerated
        << " -->\n"
        << "<strings>\n"
        << "<section name=\"scene_" << scene.name << "\">\n";
    for (const ListRow& row : built.rows)
        out << "\t<text id=\"" << row.captionKey << "\">" << escaped(joined(row.captions)) << "</text>\n";
    out << "</section>\n"
        << "</strings>\n";
    return out.str();
}

} // namespace kel::scenes
