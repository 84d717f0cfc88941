/*
 * Serves assets from a cache keyed by kind and then by path. Awake installs the engine-backed
 * loaders before adding the default mesh and sprite. The typed getters share Get, which runs the
 * kind's loader on a miss and stores the result, so a path that failed is not tried again until
 * its entry is removed. Adding never replaces an entry, so whichever asset is stored first under a
 * key wins.
 */
#include "framework/resources/c_res_manager.h"

#include "platform/res/resources.h"

namespace {

constexpr const char* kDefaultMeshName = "DefaultMesh";      // U_MESH_NAME_DEF_MESH
constexpr const char* kDefaultSpriteName = "DefaultSprite";  // U_IMG_NAME_DEF_SPRITE
constexpr const char* kCloneSuffix = "(Clone)";              // U_IMG_NAME_SPRITE_CLONE

// Searches from the front again after each removal, so a suffix formed by joining the remains goes
// too: "A(Clo(Clone)ne)" becomes "A(Clone)", then "A".
std::string WithoutClone(std::string a_oName) {
  const std::string clone = kCloneSuffix;
  for (size_t at = a_oName.find(clone); at != std::string::npos; at = a_oName.find(clone))
    a_oName.erase(at, clone.size());
  return a_oName;
}

}  // namespace

void CResManager::Awake() {
  CSingleton<CResManager>::Awake();
  // The engine's load-by-path for every kind.
  m_oResCreatorList[EResKind::SPRITE] = [](const std::string& k) {
    // The explicit SpritePtr matters: any_cast in Get matches the exact type, and a pointer of
    // another type would be cached as null. The other loaders follow the same rule.
    return std::any(SpritePtr(qe::Engine::get().resources().loadSprite(k)));
  };
  m_oResCreatorList[EResKind::TEXTURE] = [](const std::string& k) {
    // A texture is the pixel data of the sprite at the same path, shared with it rather than
    // copied; the sprite itself is not entered in this cache.
    auto s = qe::Engine::get().resources().loadSprite(k);
    return std::any(TexturePtr(s ? s->pixels : nullptr));
  };
  m_oResCreatorList[EResKind::AUDIO_CLIP] = [](const std::string& k) {
    return std::any(AudioClipPtr(qe::Engine::get().resources().loadAudio(k)));
  };
  m_oResCreatorList[EResKind::TEXT] = [](const std::string& k) {
    auto bytes = qe::Engine::get().resources().loadBytes(k);
    if (!bytes) return std::any(TextPtr{});
    auto t = std::make_shared<STTextAsset>();
    // Without a slash, find_last_of gives npos, and adding 1 wraps to 0, so the whole key becomes
    // the name.
    t->name = k.substr(k.find_last_of('/') + 1);
    t->bytes = std::move(*bytes);
    return std::any(TextPtr(t));
  };
  m_oResCreatorList[EResKind::TEMPLATE] = [](const std::string& k) {
    return std::any(TemplatePtr(qe::Engine::get().resources().loadTemplate(k)));
  };
  SetupDefaultReses();
}

// Meshes have no loader here, so this only looks up and, unlike Get, leaves no entry behind on a
// miss.
CResManager::MeshPtr CResManager::GetMesh(const std::string& a_oKey) const {
  auto kind = m_oLists.find(EResKind::MESH);
  if (kind == m_oLists.end()) return nullptr;
  auto it = kind->second.find(a_oKey);
  if (it == kind->second.end()) return nullptr;
  const MeshPtr* m = std::any_cast<MeshPtr>(&it->second);
  return m ? *m : nullptr;
}

CResManager::SpritePtr CResManager::GetSprite(const std::string& a_oKey, bool a_bIsAutoCreate) {
  return Get<SpritePtr>(EResKind::SPRITE, a_oKey, a_bIsAutoCreate);
}
CResManager::TexturePtr CResManager::GetTexture(const std::string& a_oKey, bool a_bIsAutoCreate) {
  return Get<TexturePtr>(EResKind::TEXTURE, a_oKey, a_bIsAutoCreate);
}
CResManager::AudioClipPtr CResManager::GetAudioClip(const std::string& a_oKey, bool a_bIsAutoCreate) {
  return Get<AudioClipPtr>(EResKind::AUDIO_CLIP, a_oKey, a_bIsAutoCreate);
}
CResManager::TextPtr CResManager::GetTextAsset(const std::string& a_oKey, bool a_bIsAutoCreate) {
  return Get<TextPtr>(EResKind::TEXT, a_oKey, a_bIsAutoCreate);
}
CResManager::TemplatePtr CResManager::GetTemplate(const std::string& a_oKey, bool a_bIsAutoCreate) {
  return Get<TemplatePtr>(EResKind::TEMPLATE, a_oKey, a_bIsAutoCreate);
}

// Also true for a key whose load failed, since its null entry counts.
bool CResManager::Contains(EResKind a_eKind, const std::string& a_oKey) const {
  auto kind = m_oLists.find(a_eKind);
  return kind != m_oLists.end() && kind->second.count(a_oKey) > 0;
}

void CResManager::Remove(EResKind a_eKind, const std::string& a_oKey, bool a_bIsAutoUnload) {
  auto kind = m_oLists.find(a_eKind);
  // The engine is asked to unload only when an entry was really erased.
  if (kind == m_oLists.end() || kind->second.erase(a_oKey) == 0) return;
  if (a_bIsAutoUnload) qe::Engine::get().resources().unloadUnused();
}

void CResManager::LoadSpriteAtlas(const std::string& a_oFilepath) {
  if (m_oAtlasList.count(a_oFilepath)) return;
  auto sprites = qe::Engine::get().resources().loadAllSprites(a_oFilepath);
  // Returning before the path is marked lets an atlas that gave nothing be tried again later.
  if (sprites.empty()) return;
  m_oAtlasList[a_oFilepath] = true;
  for (auto& s : sprites) AddSprite(WithoutClone(s->name), s);
}

// Keeps names as they are and does not remember the path, so a repeated call loads again, though
// entries already present stay.
void CResManager::LoadMultiSprite(const std::string& a_oFilepath) {
  for (auto& s : qe::Engine::get().resources().loadAllSprites(a_oFilepath)) AddSprite(s->name, s);
}

void CResManager::SetupDefaultReses() {
  auto mesh = std::make_shared<STMesh>();
  // Corners run from bottom left through top left; both triangles share the diagonal 0-2 and wind
  // the same way, and the uvs follow the same corner order.
  mesh->vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  AddMesh(kDefaultMeshName, mesh);

  auto pixels = std::make_shared<qe::PixelData>();
  pixels->width = pixels->height = 1;
  // One opaque white pixel: four bytes, matching the 1 by 1 size.
  pixels->rgba = {255, 255, 255, 255};
  auto sprite = std::make_shared<qe::Sprite>();
  sprite->name = sprite->path = kDefaultSpriteName;
  sprite->width = sprite->height = 1;
  sprite->pixels = pixels;
  AddSprite(kDefaultSpriteName, sprite);
}
