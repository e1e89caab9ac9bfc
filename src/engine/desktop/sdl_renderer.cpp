#include "engine/desktop/sdl_renderer.h"

#include "engine/render/sprite.h"
#include "engine/text/glyph_atlas.h"

namespace {

constexpr Rgba kLetterbox{24, 19, 15, 255};
constexpr size_t kPictureBudget = size_t{256} << 20;
constexpr int kFewestGlyphRows = 256;

/// Gives transparent pixels the colour of an inked neighbour, or filtering would draw a dark fringe around every
/// shape.
void BleedEdges(Bitmap& bitmap) {
    const int width = bitmap.width, count = bitmap.width * bitmap.height;
    Rgba* pixels = bitmap.pixels.data();
    for (int i = 0; i < count; ++i) {
        if (pixels[i].a != 0) continue;
        const int neighbours[] = {i - 1, i + 1, i - width, i + width};
        for (const int near : neighbours) {
            if (near < 0 || near >= count || pixels[near].a == 0) continue;
            pixels[i] = {pixels[near].r, pixels[near].g, pixels[near].b, 0};
            break;
        }
    }
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* target) : renderer(SdlChecked(target, "create a renderer")) {
    SDL_SetRenderDrawBlendMode(Get(), SDL_BLENDMODE_BLEND);
}

SdlRenderer::TextureHandle SdlRenderer::CreateTexture(int width, int height) {
    TextureHandle texture(SDL_CreateTexture(Get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

SDL_Texture* SdlRenderer::TextureFor(const TextureKey& key) {
    if (!key.sprite) return key.glyphs ? glyphs.get() : nullptr;
    auto entry = pictures.find(key);
    if (entry == pictures.end()) {
        std::optional<Bitmap> decoded = key.sprite->TryTakePixels();
        if (!decoded) return nullptr;
        Bitmap& bitmap = *decoded;
        for (int i = 0; i < key.halvings; ++i) bitmap = bitmap.Halved();
        BleedEdges(bitmap);
        entry = pictures.try_emplace(key).first;
        Picture& picture = entry->second;
        picture.texture = CreateTexture(bitmap.width, bitmap.height);
        SDL_UpdateTexture(picture.texture.get(), nullptr, bitmap.pixels.data(),
                          bitmap.width * static_cast<int>(sizeof(Rgba)));
        picture.bytes = bitmap.pixels.size() * sizeof(Rgba);
        pictureBytes += picture.bytes;
    }
    entry->second.lastFrame = frame;
    return entry->second.texture.get();
}

void SdlRenderer::Upload(GlyphAtlas& atlas) {
    // The atlas fills from the top and seldom gets far, and a texture of all its rows takes a software driver as
    // long to make as the rest of the first frame: it is made as tall as it needs, and remade taller.
    if (const int rows = atlas.Pixels().height; !glyphs || rows > glyphRows) {
        glyphRows = kFewestGlyphRows;
        while (glyphRows < rows) glyphRows *= 2;
        glyphs = CreateTexture(GlyphAtlas::kSide, glyphRows);
        atlas.MarkAllChanged();
    }
    const auto [first, last] = atlas.TakeChangedRows();
    if (first >= last) return;
    const SDL_Rect rows{0, first, GlyphAtlas::kSide, last - first};
    SDL_UpdateTexture(glyphs.get(), &rows,
                      atlas.Pixels().pixels.data() + static_cast<ptrdiff_t>(first) * GlyphAtlas::kSide,
                      GlyphAtlas::kSide * sizeof(Rgba));
}

void SdlRenderer::Draw(const DrawList& list, GlyphAtlas& atlas) {
    ++frame;
    Upload(atlas);
    SDL_RenderSetClipRect(Get(), nullptr);
    SDL_SetRenderDrawColor(Get(), kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
    SDL_RenderClear(Get());
    for (const DrawList::Batch& batch : list.Batches()) {
        // To SDL an empty clip means no clipping.
        if (batch.clip.width <= 0 || batch.clip.height <= 0) continue;
        const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
        const DrawList::Vertex& first = list.Vertices()[batch.first];
        constexpr int kStride = sizeof(DrawList::Vertex);
        SDL_RenderSetClipRect(Get(), &clip);
        const float* uvs = &first.uv.x;
        int uvStride = kStride;
        if (batch.texture.glyphs) {
            uvs = GlyphUvs(list, batch);
            uvStride = 2 * sizeof(float);
        }
        SDL_Texture* texture = TextureFor(batch.texture);
        // A picture still being decoded is left out until it arrives.
        if (batch.texture.sprite && !texture) continue;
        SDL_RenderGeometryRaw(Get(), texture, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, uvs, uvStride, batch.count,
                              nullptr, 0, 0);
    }
    if (pictureBytes > kPictureBudget) DropIdlePictures();
}

const float* SdlRenderer::GlyphUvs(const DrawList& list, const DrawList::Batch& batch) {
    // A power of two over a power of two: the scaled coordinates are exact.
    const float stretch = static_cast<float>(GlyphAtlas::kSide) / static_cast<float>(glyphRows);
    glyphUvs.clear();
    for (int i = batch.first; i < batch.first + batch.count; ++i) {
        const Vec2 uv = list.Vertices()[i].uv;
        glyphUvs.push_back(uv.x);
        glyphUvs.push_back(uv.y * stretch);
    }
    return glyphUvs.data();
}

void SdlRenderer::DropIdlePictures() {
    std::erase_if(pictures, [this](const auto& entry) {
        const bool idle = entry.second.lastFrame != frame;
        if (idle) pictureBytes -= entry.second.bytes;
        return idle;
    });
}

void SdlRenderer::DropTextures() {
    glyphs.reset();
    glyphRows = 0;
    pictures.clear();
    pictureBytes = 0;
}
