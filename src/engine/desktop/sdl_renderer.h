#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/desktop/sdl_handle.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

class GlyphAtlas;

/// Draws draw lists with an SDL renderer, and keeps the textures they need.
class SdlRenderer {
public:
    /// Takes `target` over.
    explicit SdlRenderer(SDL_Renderer* target);

    SDL_Renderer* Get() const { return renderer.get(); }
    /// Paints the whole target; it does not present it.
    void Draw(const DrawList& list, GlyphAtlas& atlas);
    /// For when the device has lost them.
    void DropTextures();

    /// The pictures' textures are kept for as long as they fit in this many bytes: past it, those drawn longest ago go
    /// first, down to three quarters of it. Those of the frame just drawn are kept whatever they come to.
    static constexpr size_t kPictureBudget = size_t{48} << 20;
    /// The bytes of the pictures' textures held.
    size_t PictureBytes() const { return pictureBytes; }
    /// How many pictures' textures have been made, and how many of them again after the budget dropped them: each of
    /// those was decoded again.
    struct PictureCounts {
        uint64_t made = 0;
        uint64_t again = 0;
    };
    PictureCounts Counts() const { return counts; }

private:
    using TextureHandle = SdlHandle<SDL_Texture, SDL_DestroyTexture>;
    struct Picture {
        TextureHandle texture;
        size_t bytes = 0;
        uint64_t lastFrame = 0;
        /// No pixel lets anything beneath show through.
        bool opaque = false;
    };
    /// What a batch is drawn with.
    struct Bound {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
    };
    /// Where drawing starts: everything before lies under an opaque quad that covers the whole window.
    struct Start {
        size_t batch = 0;
        int vertex = 0;
        bool covered = false;
    };

    TextureHandle CreateTexture(int width, int height);
    Bound TextureFor(const TextureKey& key);
    /// The texture of `ready` for `key`.
    std::map<TextureKey, Picture>::iterator AddPicture(const TextureKey& key, const DrawnPixels& ready);
    Start FirstSeen(const DrawList& list);
    /// Whether `count` vertices of `batch` from `first` hide all that lies beneath them.
    bool HidesBeneath(const DrawList& list, const DrawList::Batch& batch, int first, int count);
    void Upload(GlyphAtlas& atlas);
    /// The texture coordinates of `count` vertices of text from `first`, on the glyph texture; valid until the next
    /// call.
    const float* GlyphUvs(const DrawList& list, int first, int count);
    /// Drops the pictures drawn longest ago until those left fit in three quarters of the budget.
    void DropIdlePictures();

    SdlHandle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    TextureHandle glyphs;
    /// How many of the atlas's rows the glyph texture holds: a power of two.
    int glyphRows = 0;
    /// The atlas's changed rows as the texture takes them.
    std::vector<Rgba> glyphPixels;
    /// The texture coordinates of a batch of text, fitted to that texture.
    std::vector<float> glyphUvs;
    std::map<TextureKey, Picture> pictures;
    size_t pictureBytes = 0;
    /// The pictures dropped to keep to the budget and not made again since: at most one for each picture at each size.
    std::set<TextureKey> dropped;
    PictureCounts counts;
    uint64_t frame = 0;
};
