// Support for the walk and render-context tests: a 1024 x 768 screen texture on the headless
// graphics back end, controls that paint their rectangle in one colour and count their renders,
// and controls that log the events they receive.
#pragma once

#include "support/InProcessGraphics.h"
#include "xui/xuiContainer.h"
#include "xui/xuiEvent.h"
#include "xui/xuiRenderContext.h"
#include "xui/xuiTexture.h"

#include <cstdint>
#include <functional>
#include <type_traits>
#include <memory>
#include <string>
#include <vector>

namespace kel::test {

inline constexpr uint32_t kBackground = 0xFF101010u; // ARGB, as the screen stores pixels

// The screen and a render context on it, the library bound for the test's lifetime.
struct Screen {
    InProcessGraphics graphics;
    std::unique_ptr<xuiTexture> texture = makeTexture(1024, 768);
    xuiRenderContext context{*texture};

    static std::unique_ptr<xuiTexture> makeTexture(int w, int h)
    {
        GfTexture* handle = gfSDLCreateTexture(w, h, 32, kGfFormatARGB8888.rmask, kGfFormatARGB8888.gmask,
                                               kGfFormatARGB8888.bmask, kGfFormatARGB8888.amask);
        auto texture = std::make_unique<xuiTexture>(handle);
        fill(*texture, kBackground);
        return texture;
    }

    static void fill(xuiTexture& texture, uint32_t argb)
    {
        auto* pixels = static_cast<uint32_t*>(gfSDLLockTexture(texture.handle()));
        const int stride = texture.handle()->pitch / 4;
        for (int y = 0; y < texture.height(); ++y) {
            for (int x = 0; x < texture.width(); ++x) {
                pixels[y * stride + x] = argb;
            }
        }
        gfSDLUnlockTexture(texture.handle());
    }

    uint32_t at(int x, int y) const { return texture->handle()->pixels[y * (texture->handle()->pitch / 4) + x]; }
};

// rgb 0xRRGGBB as the screen stores it when painted opaque.
inline constexpr uint32_t opaque(uint32_t rgb)
{
    return 0xFF000000u | rgb;
}

// Containers in these tests keep the rectangle they are given.
template <typename Node>
void keepRect(Node& node)
{
    if constexpr (std::is_base_of_v<xuiContainer, Node>) {
        for (int i = 0; i < 4; ++i) {
            node.setAutoLayout(i, 0);
        }
    }
}

// Paints its whole rectangle in one opaque colour (clipped by the walk) and counts the renders.
template <typename Base>
class Painted : public Base {
public:
    Painted(uint32_t rgb, xuiRect r) : rgb_(rgb)
    {
        keepRect<Base>(*this);
        this->setRect(r.x, r.y, r.w, r.h, false);
    }

    void render(xuiRenderContext& context) override
    {
        ++renders;
        context.setFillColor(rgb_ >> 16 & 0xFF, rgb_ >> 8 & 0xFF, rgb_ & 0xFF);
        context.fillRect(this->getRect(false));
    }

    int renders = 0;

private:
    uint32_t rgb_;
};

using PaintedControl = Painted<xuiControl>;

// A container that paints itself and counts its overlays.
class PaintedContainer : public Painted<xuiContainer> {
public:
    using Painted<xuiContainer>::Painted;
    void renderOverlay(xuiRenderContext&) override { ++overlays; }

    int overlays = 0;
};

// Logs "id(x,y)" for every event it receives and consumes it when told to.
template <typename Base>
class Probe : public Base {
public:
    Probe(std::vector<std::string>& log, std::string id, xuiRect r) : log_(log)
    {
        this->setId(std::move(id));
        keepRect<Base>(*this);
        this->setRect(r.x, r.y, r.w, r.h, false);
    }

    bool handleEvent(const xuiEvent& event) override
    {
        log_.push_back(this->id() + "(" + std::to_string(event.x) + "," + std::to_string(event.y) + ")");
        if (onEvent) {
            onEvent();
        }
        return consumes;
    }

    bool consumes = false;
    std::function<void()> onEvent;

private:
    std::vector<std::string>& log_;
};

} // namespace kel::test
