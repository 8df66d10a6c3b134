// Support for the game control tests: an owner that records what it is asked, pictures made in
// code, and one frame of the real walks (events, drawing, update) over a small tree.
#pragma once

#include "xui/game/kelOwner.h"
#include "xui/xuiEvent.h"
#include "xui/xuiEventTraversal.h"
#include "xui/xuiRenderingTraversal.h"
#include "xui/xuiTraversalTestSupport.h"
#include "xui/xuiUpdateTraversal.h"

#include <memory>
#include <string>
#include <vector>

namespace kel::test {

class RecordingOwner : public kelOwner {
public:
    void onButton(std::string_view value) override { calls.push_back("button:" + std::string(value)); }
    void pause() override { calls.push_back("pause"); }
    void resume() override { calls.push_back("resume"); }
    void requestQuit() override { calls.push_back("quit"); }

    std::vector<std::string> calls;
};

// A w x h picture in one ARGB colour.
inline std::unique_ptr<xuiTexture> solidTexture(int w, int h, uint32_t argb)
{
    auto texture = Screen::makeTexture(w, h);
    Screen::fill(*texture, argb);
    return texture;
}

inline void setPixel(xuiTexture& texture, int x, int y, uint32_t argb)
{
    texture.handle()->pixels[y * (texture.handle()->pitch / 4) + x] = argb;
}

inline xuiEvent mouseEvent(int32_t type, int32_t x, int32_t y, uint8_t button = 0)
{
    xuiEvent event;
    event.type = type;
    event.x = x;
    event.y = y;
    event.button = button;
    event.state = type == XUI_EVENT_MOUSEBUTTONDOWN ? 1 : 0;
    return event;
}

// A screen, a document and a full-screen root container the tests hang their controls from.
struct Scene {
    Scene()
    {
        keepRect(*root);
        root->setRect(0, 0, 1024, 768, false);
        document.addChild(root);
    }

    bool send(const xuiEvent& event)
    {
        xuiEventTraversal walk(event);
        walk.traverse(&document);
        return walk.consumed();
    }
    // A click as the player makes it: the pointer arrives, presses and lets go.
    void click(int32_t x, int32_t y)
    {
        send(mouseEvent(XUI_EVENT_MOUSEMOTION, x, y));
        send(mouseEvent(XUI_EVENT_MOUSEBUTTONDOWN, x, y, 1));
        send(mouseEvent(XUI_EVENT_MOUSEBUTTONUP, x, y, 1));
    }
    // Drawing first, then the update, as the application's frame does.
    void frame(float dt)
    {
        document.invalidate({0, 0, 1024, 768});
        xuiRenderingTraversal(screen.context).traverse(&document);
        xuiUpdateTraversal(dt).traverse(&document);
    }

    Screen screen;
    xuiDocument document;
    xuiContainer* root = new xuiContainer();
};

} // namespace kel::test
