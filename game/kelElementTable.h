// The game's elements as data: which node each element name makes, and in which order node kinds
// are tested to pick a game class's attribute reader.
//
// A game class lands with one line in each table: its factory in its element row (make<kelFoo>
// instead of null) and its reader in its kind row (readAs<kelFoo> and its pass). Until then the
// row's placeholder, a node of the row's family and type id, stands in for it, so documents load
// with their final tree shape.
#pragma once

#include "xui/game/kelTypeIds.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace kel {

class kelXMLExtension;
class xuiNode;
class xuiXMLAttributes;
class xuiXMLNodeCache;

// The engine class a game class derives from, which decides the engine kinds it counts as.
enum class kelFamily {
    Control,       // 2
    Button,        // 2, 3
    Slider,        // 2, 10
    Image,         // 2, 8
    Container,     // 2, 5
    DataContainer, // 5 only: a holder of data records, never drawn or given input
    Dialog,        // 2, 5, 6
    Resource,      // 2, 18
};

// The engine kinds a member of family counts as, besides its own type id.
std::span<const int32_t> familyKinds(kelFamily family);

using kelNodeFactory = std::unique_ptr<xuiNode> (*)();

struct kelElement {
    std::string_view name;
    int32_t typeId;
    kelFamily family;
    kelNodeFactory create; // null: the class does not exist yet, a placeholder stands in
};

// Everything a game class's reader may need besides its node.
struct kelElementReading {
    kelXMLExtension& factory;
    xuiNode* parent;
    const xuiXMLAttributes& attributes;
    const xuiXMLNodeCache& cache;
};

using kelAttributeReader = void (*)(xuiNode* node, const kelElementReading& reading);

struct kelKindReader {
    int32_t kind;
    int pass;
    kelAttributeReader read; // null: no game attributes (yet); later kinds are still tested
};

// In the order names are compared.
std::span<const kelElement> gameElements();
// Exact, case-sensitive; null for a name in no row.
const kelElement* findGameElement(std::string_view name);

// In the order kinds are tested: a derived class before its base, containers last.
std::span<const kelKindReader> gameKindReaders();
// The first row with a reader whose kind the node counts as; null when none.
const kelKindReader* findKindReader(const xuiNode& node);

} // namespace kel
