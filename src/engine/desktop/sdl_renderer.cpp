#include "engine/desktop/sdl_renderer.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/text/glyph_atlas.h"

namespace {

constexpr Rgba kLetterbox{24, 19, 15, 255};
constexpr int kFewestGlyphRows = 256;

/// Whether the six vertices at `quad` are an upright rectangle, as the painter lays one out, that covers `window`.
bool CoversWindow(const DrawList::Vertex* quad, const PixelRect& window) {
    const Vec2 first = quad[0].position, last = quad[2].position;
    if (quad[3].position != first || quad[4].position != last) return false;
    if (quad[1].position != Vec2{last.x, first.y} || quad[5].position != Vec2{first.x, last.y}) return false;
    const auto covers = [](float from, float to, int low, int high) {
        return std::min(from, to) <= static_cast<float>(low) && std::max(from, to) >= static_cast<float>(high);
    };
    return covers(first.x, last.x, window.x, window.x + window.width) &&
           covers(first.y, last.y, window.y, window.y + window.height);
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

SdlRenderer::Bound SdlRenderer::TextureFor(const TextureKey& key) {
    if (!key.sprite) return key.glyphs ? Bound{glyphs.get(), false} : Bound{nullptr, true};
    auto entry = pictures.find(key);
    if (entry == pictures.end()) {
        // The picture at another size, the sharpest there is, stands in while it is readied for this one.
        const auto shown = pictures.lower_bound(TextureKey{key.sprite});
        const bool standIn = shown != pictures.end() && shown->first.sprite == key.sprite;
        std::optional<DrawnPixels> ready = key.sprite->TryTakeToDraw(key.halvings, standIn);
        if (!ready && !standIn) return {};
        entry = ready ? AddPicture(key, *ready) : shown;
    }
    entry->second.lastFrame = frame;
    return {entry->second.texture.get(), entry->second.opaque};
}

std::map<TextureKey, SdlRenderer::Picture>::iterator SdlRenderer::AddPicture(const TextureKey& key,
                                                                             const DrawnPixels& ready) {
    const Bitmap& bitmap = ready.bitmap;
    const auto entry = pictures.try_emplace(key).first;
    Picture& picture = entry->second;
    picture.opaque = ready.opaque;
    picture.texture = CreateTexture(bitmap.width, bitmap.height);
    SDL_UpdateTexture(picture.texture.get(), nullptr, bitmap.pixels.data(),
                      bitmap.width * static_cast<int>(sizeof(Rgba)));
    picture.bytes = bitmap.pixels.size() * sizeof(Rgba);
    pictureBytes += picture.bytes;
    ++counts.made;
    if (dropped.erase(key)) ++counts.again;
    return entry;
}

void SdlRenderer::Upload(GlyphAtlas& atlas) {
    // The atlas fills from the top and seldom gets far, and a texture of all its rows takes a software driver as
    // long to make as the rest of the first frame: it is made as tall as it needs, and remade taller. Remaking it
    // takes a few milliseconds, so it is done ahead of need, in a frame that brings no new glyphs, rather than in
    // one that brings many.
    const int height = atlas.Rows();
    const bool idle = atlas.ChangedRows().first >= atlas.ChangedRows().second;
    const bool nearlyFull = glyphs && idle && height > glyphRows * 3 / 4 && glyphRows < GlyphAtlas::kSide;
    if (!glyphs || height > glyphRows || nearlyFull) {
        const int wanted = std::max(height, nearlyFull ? glyphRows + 1 : 0);
        glyphRows = kFewestGlyphRows;
        while (glyphRows < wanted) glyphRows *= 2;
        glyphs = CreateTexture(GlyphAtlas::kSide, glyphRows);
        atlas.MarkAllChanged();
    }
    const auto [first, last] = atlas.TakeChangedRows();
    if (first >= last) return;
    const SDL_Rect rows{0, first, GlyphAtlas::kSide, last - first};
    atlas.WhiteRows(first, last, glyphPixels);
    SDL_UpdateTexture(glyphs.get(), &rows, glyphPixels.data(), GlyphAtlas::kSide * sizeof(Rgba));
    // Rows seldom change many at a time once the atlas is made: a texture made anew does not keep all of them here.
    if (last - first > kFewestGlyphRows) std::vector<Rgba>().swap(glyphPixels);
}

bool SdlRenderer::HidesBeneath(const DrawList& list, const DrawList::Batch& batch, int first, int count) {
    const auto from = list.Vertices().begin() + first;
    const bool solid =
        std::all_of(from, from + count, [](const DrawList::Vertex& vertex) { return vertex.color.a == 255; });
    return solid && !batch.texture.glyphs && TextureFor(batch.texture).opaque;
}

SdlRenderer::Start SdlRenderer::FirstSeen(const DrawList& list) {
    const PixelRect window = list.Window();
    const auto& batches = list.Batches();
    for (size_t index = batches.size(); index-- > 0;) {
        const DrawList::Batch& batch = batches[index];
        if (batch.texture.glyphs || !batch.clip.Contains(window)) continue;
        // Triangles start every three vertices from the batch's first; a quad is two of them.
        for (int quad = batch.first + (batch.count / 3 - 2) * 3; quad >= batch.first; quad -= 3) {
            if (!CoversWindow(&list.Vertices()[quad], window)) continue;
            if (HidesBeneath(list, batch, quad, 6)) return {index, quad, true};
        }
    }
    return {};
}

void SdlRenderer::Draw(const DrawList& list, GlyphAtlas& atlas) {
    ++frame;
    Upload(atlas);
    SDL_RenderSetClipRect(Get(), nullptr);
    // Only the parts of the frame that can be seen are drawn: software GL pays for every pixel of every layer.
    const Start start = FirstSeen(list);
    if (!start.covered) {
        SDL_SetRenderDrawColor(Get(), kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
        SDL_RenderClear(Get());
    }
    const auto& batches = list.Batches();
    for (size_t index = start.batch; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        // To SDL an empty clip means no clipping.
        if (batch.clip.width <= 0 || batch.clip.height <= 0) continue;
        const int first = index == start.batch && start.covered ? start.vertex : batch.first;
        const int count = batch.first + batch.count - first;
        const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
        const DrawList::Vertex& vertex = list.Vertices()[first];
        constexpr int kStride = sizeof(DrawList::Vertex);
        SDL_RenderSetClipRect(Get(), &clip);
        const float* uvs = &vertex.uv.x;
        int uvStride = kStride;
        if (batch.texture.glyphs) {
            uvs = GlyphUvs(list, first, count);
            uvStride = 2 * sizeof(float);
        }
        const Bound bound = TextureFor(batch.texture);
        // A picture still being decoded is left out until it arrives.
        if (batch.texture.sprite && !bound.texture) continue;
        // Blending an opaque colour gives the colour itself, and without it nothing beneath need be read.
        const SDL_BlendMode blend = HidesBeneath(list, batch, first, count) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (bound.texture) {
            SDL_SetTextureBlendMode(bound.texture, blend);
        } else {
            SDL_SetRenderDrawBlendMode(Get(), blend);
        }
        SDL_RenderGeometryRaw(Get(), bound.texture, &vertex.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&vertex.color), kStride, uvs, uvStride, count, nullptr,
                              0, 0);
    }
    if (pictureBytes > kPictureBudget) DropIdlePictures();
}

const float* SdlRenderer::GlyphUvs(const DrawList& list, int first, int count) {
    // A power of two over a power of two: the scaled coordinates are exact.
    const float stretch = static_cast<float>(GlyphAtlas::kSide) / static_cast<float>(glyphRows);
    glyphUvs.clear();
    for (int i = first; i < first + count; ++i) {
        const Vec2 uv = list.Vertices()[i].uv;
        glyphUvs.push_back(uv.x);
        glyphUvs.push_back(uv.y * stretch);
    }
    return glyphUvs.data();
}

void SdlRenderer::DropIdlePictures() {
    // Dropping to below the budget rather than to it leaves room for the next screen's pictures, so that a drop does
    // not come every frame.
    std::vector<std::map<TextureKey, Picture>::iterator> idle;
    for (auto entry = pictures.begin(); entry != pictures.end(); ++entry) {
        if (entry->second.lastFrame != frame) idle.push_back(entry);
    }
    std::ranges::sort(idle, {}, [](const auto& entry) { return entry->second.lastFrame; });
    for (const auto& entry : idle) {
        if (pictureBytes <= kPictureBudget / 4 * 3) break;
        pictureBytes -= entry->second.bytes;
        dropped.insert(entry->first);
        pictures.erase(entry);
    }
}

void SdlRenderer::DropTextures() {
    glyphs.reset();
    glyphRows = 0;
    pictures.clear();
    pictureBytes = 0;
}
