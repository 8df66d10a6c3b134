/*
 * Loads the splash document, picks its screen pictures out by id, and moves chosen nodes into a
 * drawn group and back again. load parses the file and may reseed the generator, then hands the
 * document to adopt. adopt releases any earlier document, fills screens_, centres two pictures and
 * lets chooseTitle pick one numbered title. stage and unstage move nodes between the document and
 * a root group and record them in staged_, so release can return them before the document is
 * retired. The pointers in screens_, titleMoves_ and titleOverlay_ all point into the document,
 * and release sets them to null.
 */
#include "kelSplashScreens.h"

#include "game/kelXMLExtension.h"
#include "platform/Exception.h"
#include "platform/crtRand.h"
#include "xui/game/kelImage.h"
#include "xui/xuiContainer.h"
#include "xui/xuiDocument.h"
#include "xui/xuiGroup.h"
#include "xui/xuiImage.h"
#include "xui/xuiNodeSearch.h"
#include "xui/xuiXMLParser.h"

#include <algorithm>
#include <chrono>
#include <string>

namespace kel {

namespace {

xuiImage* imageNamed(xuiNode* root, const std::string& id)
{
    return xuiImage::cast(findNodeById(root, id, XUI_TYPE_IMAGE));
}

xuiContainer* containerNamed(xuiNode* root, const std::string& id)
{
    return xuiContainer::cast(findNodeById(root, id, XUI_TYPE_CONTAINER));
}

void centreOnScreen(xuiControl* picture)
{
    if (!picture)
        return;
    const xuiRect rect = picture->getRect(false);
    // Integer halves of the spare space. For a screen 800 wide and a picture 200 wide, x is 300; a
    // picture larger than the screen gets a negative offset.
    picture->setPosition((kScreenRect.w - rect.w) / 2, (kScreenRect.h - rect.h) / 2);
}

int countContainers(const xuiContainer* parent)
{
    int count = 0;
    // Only direct children are counted, not containers nested deeper; a null parent counts as 0.
    for (int i = 0; parent && i < parent->childCount(); ++i) {
        if (parent->childAt(i)->isKindOf(XUI_TYPE_CONTAINER))
            ++count;
    }
    return count;
}

uint32_t millisecondTime()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The count is cut to its low 32 bits, which still varies from one run to the next as a seed.
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

} // namespace

kelSplashScreens::kelSplashScreens() = default;

kelSplashScreens::~kelSplashScreens()
{
    // release returns at once when nothing was loaded, so destroying an unloaded object does
    // nothing.
    release();
}

void kelSplashScreens::load(bool reseed)
{
    xuiXMLParser parser;
    registerGameExtensions(parser);
    std::unique_ptr<xuiDocument> document = parser.loadDocument(kFileName);
    if (!document)
        KEL_THROW(ArgumentNullException, "missing or bad splash screens file!");
    // The seed must be set before adopt, because chooseTitle draws from crtRand.
    if (reseed)
        crtSrand(millisecondTime());
    adopt(std::move(document));
}

void kelSplashScreens::adopt(std::unique_ptr<xuiDocument> document)
{
    // Staged nodes of the previous document go back to it before it is retired.
    release();
    document_ = std::move(document);
    xuiDocument* root = document_.get();
    screens_[kScreenPublisher] = imageNamed(root, "publisher");
    screens_[kScreenDistributor] = imageNamed(root, "distributor");
    // The maker's picture is not centred; it keeps the place the document gives it.
    screens_[kScreenMaker] = imageNamed(root, "kelworkssplash");
    centreOnScreen(screens_[kScreenPublisher]);
    centreOnScreen(screens_[kScreenDistributor]);
    chooseTitle();
}

void kelSplashScreens::chooseTitle()
{
    xuiDocument* root = document_.get();
    titleCount_ = countContainers(containerNamed(root, "titles"));
    if (titleCount_ == 0)
        return;
    // The number is in 1 to titleCount_. With 3 titles and crtRand giving 7, 7 % 3 + 1 is 2, so
    // "titleback2" and "title2" are used.
    titleNumber_ = crtRand() % titleCount_ + 1;
    const std::string number = std::to_string(titleNumber_);
    screens_[kScreenTitleBackground] = imageNamed(root, "titleback" + number);
    xuiContainer* title = containerNamed(root, "title" + number);
    screens_[kScreenTitle] = title;
    // Without the title container the overlay and moving pictures stay null, as clearReferences
    // left them.
    if (!title)
        return;
    titleOverlay_ = imageNamed(title, "titleoverlay");
    titleMoves_[0] = kelImage::cast(findNodeById(title, "titlemove1", KEL_TYPE_IMAGE));
    titleMoves_[1] = kelImage::cast(findNodeById(title, "titlemove2", KEL_TYPE_IMAGE));
}

xuiControl* kelSplashScreens::screen(int32_t id) const
{
    // Any id outside the array's range gives null instead of reading past screens_.
    return id >= kScreenPublisher && id <= kScreenTitle ? screens_[id] : nullptr;
}

kelImage* kelSplashScreens::titleMove(int n) const
{
    // n of 1 or 2 maps to slot 0 or 1.
    return n == 1 || n == 2 ? titleMoves_[n - 1] : nullptr;
}

void kelSplashScreens::stage(xuiControl* node, xuiGroup& root)
{
    if (!node || !document_)
        return;
    // Origin and rect are read before insertChild, because afterwards the node has root as its
    // parent. A node at x 10 inside a container whose origin is at 100 is placed at 110 in root.
    const xuiPoint origin = node->parentOrigin();
    const xuiRect rect = node->getRect(false);
    root.insertChild(node, stagingIndex(node, root));
    node->setPosition(rect.x + origin.x, rect.y + origin.y);
    // A node staged twice is moved again but recorded only once, so release returns it once.
    if (std::find(staged_.begin(), staged_.end(), node) == staged_.end())
        staged_.push_back(node);
}

// Screens lie below the title's pictures staged before them: the overlay stays over the title.
int kelSplashScreens::stagingIndex(const xuiControl* node, const xuiGroup& root) const
{
    // A node that is not a screen goes last, on top of everything in root.
    int index = root.childCount();
    if (!isScreen(node))
        return index;
    for (const xuiControl* staged : staged_) {
        // Only nodes still inside root count; a staged node moved elsewhere has no index there.
        if (!isScreen(staged) && staged->parent() == &root)
            index = std::min(index, root.indexOfChild(staged));
    }
    return index;
}

bool kelSplashScreens::isScreen(const xuiControl* node) const
{
    return std::find(screens_.begin(), screens_.end(), node) != screens_.end();
}

void kelSplashScreens::unstage(xuiControl* node)
{
    const auto found = std::find(staged_.begin(), staged_.end(), node);
    if (found == staged_.end())
        return;
    // A node that was never staged is ignored. A returned node is deleted with the document again.
    staged_.erase(found);
    document_->addChild(node);
}

void kelSplashScreens::release()
{
    if (!document_)
        return;
    // Staged nodes come home first, so the document's deletion takes each of them exactly once.
    for (xuiControl* node : staged_)
        document_->addChild(node);
    staged_.clear();
    // Ownership passes to retireNode; document_ is null from here on.
    retireNode(document_.release());
    // Cleared after retiring, so every accessor gives null or 0 until the next adopt.
    clearReferences();
}

void kelSplashScreens::clearReferences()
{
    screens_.fill(nullptr);
    titleMoves_.fill(nullptr);
    titleOverlay_ = nullptr;
    titleCount_ = 0;
    titleNumber_ = 0;
}

} // namespace kel
