// The level's part of a tile puzzle (elements "tilegameobjects" and "tilerotgameobjects"): the
// grid's rows and columns, the offset of the marks, overlays and shadows from their cell, and
// below it the containers the game fills: "objects" receives the tiles, "overlays" and "shadows"
// hold one image per cell in row-major order. The marks are images below its first child.
#pragma once

#include "xui/xuiContainer.h"

#include <cstdint>
#include <vector>

namespace kel {

class xuiImage;
class xuiXMLAttributes;
class xuiXMLNodeCache;

class kelTileBoard : public xuiContainer {
public:
    ~kelTileBoard() override;

    // The node as either puzzle's board when it is one, else null.
    static kelTileBoard* cast(xuiNode* node);
    bool isKindOf(int32_t kind) const override;

    // "rows", "columns", "ox", "oy".
    void readAttributes(const xuiXMLAttributes& attributes, const xuiXMLNodeCache& cache);

    int32_t rows() const { return rows_; }
    int32_t columns() const { return columns_; }
    xuiPoint offset() const { return offset_; }

    // The container of that id below the board, or null.
    xuiContainer* part(const char* id);
    // The image of that id below the first child, or null.
    xuiImage* mark(const char* id);
    // The images of a container below the board, in order (none when it is missing).
    std::vector<xuiImage*> imagesOf(const char* id);

protected:
    explicit kelTileBoard(int32_t typeId);

private:
    int32_t rows_ = 0;
    int32_t columns_ = 0;
    xuiPoint offset_;
};

} // namespace kel
