#pragma once
// The one cache through which the framework and the game get what ships with the game:
// templates, pictures, sounds, text resources and configuration assets, by resource path.
// A first request may load through the engine; a failed load is cached as null.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/c_singleton.h"
#include "platform/res/sprite.h"

namespace qe {
struct TemplateData;
}

// A unit quad centred on the origin (the default mesh).
struct STMesh {
  std::vector<qe::Vec3> vertices;
  std::vector<int> triangles;
  std::vector<qe::Vec2> uvs;
};

// Base of configuration assets (build information, project information, ...).
struct CScriptableAsset {
  virtual ~CScriptableAsset() = default;
};

// Text resources as the engine hands them out: the stored bytes.
struct STTextAsset {
  std::string name;
  std::vector<uint8_t> bytes;
  std::string text() const { return std::string(bytes.begin(), bytes.end()); }
};

enum class EResKind { NONE = -1, MESH, SPRITE, TEXTURE, AUDIO_CLIP, TEXT, TEMPLATE, SCRIPTABLE, MAX_VALUE };

class CResManager : public CSingleton<CResManager> {
 public:
  using SpritePtr = std::shared_ptr<const qe::Sprite>;
  using TexturePtr = std::shared_ptr<const qe::PixelData>;
  using AudioClipPtr = std::shared_ptr<const qe::AudioClip>;
  using TextPtr = std::shared_ptr<const STTextAsset>;
  using TemplatePtr = std::shared_ptr<const qe::TemplateData>;
  using ScriptablePtr = std::shared_ptr<const CScriptableAsset>;
  using MeshPtr = std::shared_ptr<const STMesh>;
  // A loader returns the asset in a std::any (a shared pointer of the kind's type); anything
  // else counts as no asset.
  using Creator = std::function<std::any(const std::string&)>;

  void Awake() override;

  MeshPtr GetMesh(const std::string& a_oKey) const;
  SpritePtr GetSprite(const std::string& a_oKey, bool a_bIsAutoCreate = true);
  TexturePtr GetTexture(const std::string& a_oKey, bool a_bIsAutoCreate = true);
  AudioClipPtr GetAudioClip(const std::string& a_oKey, bool a_bIsAutoCreate = true);
  TextPtr GetTextAsset(const std::string& a_oKey, bool a_bIsAutoCreate = true);
  TemplatePtr GetTemplate(const std::string& a_oKey, bool a_bIsAutoCreate = true);
  template <class T>
  std::shared_ptr<const T> GetScriptableObject(const std::string& a_oKey, bool a_bIsAutoCreate = true) {
    return std::dynamic_pointer_cast<const T>(Get<ScriptablePtr>(EResKind::SCRIPTABLE, a_oKey, a_bIsAutoCreate));
  }

  void AddMesh(const std::string& a_oKey, MeshPtr a_oMesh) { Add(EResKind::MESH, a_oKey, std::move(a_oMesh)); }
  void AddSprite(const std::string& a_oKey, SpritePtr a_oSprite) {
    Add(EResKind::SPRITE, a_oKey, std::move(a_oSprite));
  }
  void AddTexture(const std::string& a_oKey, TexturePtr a_oTexture) {
    Add(EResKind::TEXTURE, a_oKey, std::move(a_oTexture));
  }
  void AddAudioClip(const std::string& a_oKey, AudioClipPtr a_oClip) {
    Add(EResKind::AUDIO_CLIP, a_oKey, std::move(a_oClip));
  }
  void AddTextAsset(const std::string& a_oKey, TextPtr a_oText) { Add(EResKind::TEXT, a_oKey, std::move(a_oText)); }
  void AddTemplate(const std::string& a_oKey, TemplatePtr a_oTemplate) {
    Add(EResKind::TEMPLATE, a_oKey, std::move(a_oTemplate));
  }
  void AddScriptableObject(const std::string& a_oKey, ScriptablePtr a_oAsset) {
    Add(EResKind::SCRIPTABLE, a_oKey, std::move(a_oAsset));
  }

  // Removes the entry; with auto-unload the engine's cache lets go of it as well.
  void Remove(EResKind a_eKind, const std::string& a_oKey, bool a_bIsAutoUnload = true);
  void RemoveSprite(const std::string& a_oKey, bool a_bIsAutoUnload = true) {
    Remove(EResKind::SPRITE, a_oKey, a_bIsAutoUnload);
  }
  void RemoveAudioClip(const std::string& a_oKey, bool a_bIsAutoUnload = true) {
    Remove(EResKind::AUDIO_CLIP, a_oKey, a_bIsAutoUnload);
  }
  void RemoveTextAsset(const std::string& a_oKey, bool a_bIsAutoUnload = true) {
    Remove(EResKind::TEXT, a_oKey, a_bIsAutoUnload);
  }
  void RemoveTemplate(const std::string& a_oKey, bool a_bIsAutoUnload = true) {
    Remove(EResKind::TEMPLATE, a_oKey, a_bIsAutoUnload);
  }
  void RemoveScriptableObject(const std::string& a_oKey, bool a_bIsAutoUnload = true) {
    Remove(EResKind::SCRIPTABLE, a_oKey, a_bIsAutoUnload);
  }
  bool Contains(EResKind a_eKind, const std::string& a_oKey) const;

  void AddResCreator(EResKind a_eKind, Creator a_oCreator) { m_oResCreatorList[a_eKind] = std::move(a_oCreator); }
  // Registers every picture of a folder (our atlases and multi-image files are folders) under
  // its own name, without any "(Clone)".
  void LoadSpriteAtlas(const std::string& a_oFilepath);
  void LoadMultiSprite(const std::string& a_oFilepath);
  void LoadAssetBundle(const std::string& /*a_oURL*/) {}
  void SetupDefaultReses();

 private:
  template <class P>
  P Get(EResKind a_eKind, const std::string& a_oKey, bool a_bIsAutoCreate) {
    auto& map = m_oLists[a_eKind];
    auto it = map.find(a_oKey);
    if (it == map.end()) {
      if (!a_bIsAutoCreate) return nullptr;
      std::any loaded;
      if (auto c = m_oResCreatorList.find(a_eKind); c != m_oResCreatorList.end() && c->second)
        loaded = c->second(a_oKey);
      P* asset = std::any_cast<P>(&loaded);
      it = map.emplace(a_oKey, asset ? std::any(*asset) : std::any(P{})).first;
    }
    const P* held = std::any_cast<P>(&it->second);
    return held ? *held : nullptr;
  }
  template <class P>
  void Add(EResKind a_eKind, const std::string& a_oKey, P a_oAsset) {
    m_oLists[a_eKind].emplace(a_oKey, std::any(std::move(a_oAsset)));  // the first one stays
  }

  std::map<EResKind, std::map<std::string, std::any>> m_oLists;
  std::map<EResKind, Creator> m_oResCreatorList;
  std::map<std::string, bool> m_oAtlasList;
};
