#pragma once
// The base of every scene's controller (on the object "SceneManager"). It makes sure the game
// went through the start-up scenes, finds the scene's fixed objects by name, lays out the UI
// containers and object roots for the 720 x 1280 design area and the safe area, sets up the
// cameras and canvases, fades the screen in, turns the back key into a navigation event and
// offers full-screen touch responders and object pools.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "framework/core/c_component.h"
#include "platform/anim/pool.h"
#include "platform/anim/tween.h"
#include "platform/core/math.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

class CSceneManager : public CComponent {
 public:
  using ResponderCallback = std::function<void(qe::GameObject*)>;

  // --- shared state of all controllers
  static bool IsInit() { return s_bIsInit; }
  static void SetIsInit(bool v) { s_bIsInit = v; }
  static bool IsSetup() { return s_bIsSetup; }
  static void SetIsSetup(bool v) { s_bIsSetup = v; }
  static bool IsAutoGC() { return s_bIsAutoGC; }
  static void SetIsAutoGC(bool v) { s_bIsAutoGC = v; }
  static bool IsAwake() { return s_bIsAwake; }
  static bool IsAppQuit() { return s_bIsAppQuit; }
  static const std::string& AwakeSceneName() { return s_oAwakeSceneName; }
  static CSceneManager* RootSceneManager() { return s_oRootSceneManager.get(); }
  static std::string RootSceneName();
  static qe::Vec2 CanvasSize() { return s_stCanvasSize; }
  static qe::Vec3 CanvasScale() { return s_stCanvasScale; }
  static float LeftUIOffset() { return s_fLeftUIOffset; }
  static float RightUIOffset() { return s_fRightUIOffset; }
  static float TopUIOffset() { return s_fTopUIOffset; }
  static float BottomUIOffset() { return s_fBottomUIOffset; }
  static float LeftObjectOffset() { return s_fLeftObjectOffset; }
  static float RightObjectOffset() { return s_fRightObjectOffset; }
  static float TopObjectOffset() { return s_fTopObjectOffset; }
  static float BottomObjectOffset() { return s_fBottomObjectOffset; }
  static float LeftUIRootOffset() { return s_fLeftUIRootOffset; }
  static float RightUIRootOffset() { return s_fRightUIRootOffset; }
  static float TopUIRootOffset() { return s_fTopUIRootOffset; }
  static float BottomUIRootOffset() { return s_fBottomUIRootOffset; }

  // The root scene's fixed objects (null when the scene has none of that name).
  static qe::GameObject* UITop() { return s_oUITop.get(); }
  static qe::GameObject* UIBase() { return s_oUIBase.get(); }
  static qe::GameObject* UIRoot() { return s_oUIRoot.get(); }
  static qe::GameObject* FixUIRoot() { return s_oFixUIRoot.get(); }
  static qe::GameObject* LeftUIRoot() { return s_oLeftUIRoot.get(); }
  static qe::GameObject* RightUIRoot() { return s_oRightUIRoot.get(); }
  static qe::GameObject* TopUIRoot() { return s_oTopUIRoot.get(); }
  static qe::GameObject* BottomUIRoot() { return s_oBottomUIRoot.get(); }
  static qe::GameObject* PopupUIRoot() { return s_oPopupUIRoot.get(); }
  static qe::GameObject* TopmostUIRoot() { return s_oTopmostUIRoot.get(); }
  static qe::GameObject* Base() { return s_oBase.get(); }
  static qe::GameObject* ObjectBase() { return s_oObjectBase.get(); }
  static qe::GameObject* ObjectRoot() { return s_oObjectRoot.get(); }
  static qe::GameObject* FixObjectRoot() { return s_oFixObjectRoot.get(); }
  static qe::Camera* UICamera() { return s_oUICamera.get(); }
  static qe::Camera* MainCamera() { return s_oMainCamera.get(); }
  static qe::Canvas* UICanvas() { return s_oUICanvas.get(); }
  static qe::Canvas* ObjectCanvas() { return s_oObjectCanvas.get(); }

  // Containers of the screen-wide UIs made by the start-up scenes (they survive scene changes).
  static qe::GameObject* ScreenBlindUIRoot() { return s_oScreenBlindUIRoot.get(); }
  static void SetScreenBlindUIRoot(qe::GameObject* o) { s_oScreenBlindUIRoot = o; }
  static qe::GameObject* ScreenPopupUIRoot() { return s_oScreenPopupUIRoot.get(); }
  static void SetScreenPopupUIRoot(qe::GameObject* o) { s_oScreenPopupUIRoot = o; }
  static qe::GameObject* ScreenTopmostUIRoot() { return s_oScreenTopmostUIRoot.get(); }
  static void SetScreenTopmostUIRoot(qe::GameObject* o) { s_oScreenTopmostUIRoot = o; }
  static qe::GameObject* ScreenAbsoluteUIRoot() { return s_oScreenAbsoluteUIRoot.get(); }
  static void SetScreenAbsoluteUIRoot(qe::GameObject* o) { s_oScreenAbsoluteUIRoot = o; }

  // The live controller of a scene, as a T (null when none or not a T).
  template <class T>
  static T* GetSubSceneManager(const std::string& a_oKey) {
    auto it = s_oSubSceneManagerList.find(a_oKey);
    return it == s_oSubSceneManagerList.end() ? nullptr : dynamic_cast<T*>(it->second.get());
  }

  // --- the controller's own scene
  virtual std::string SceneName() const = 0;
  bool IsRootScene() const { return SceneName() == RootSceneName(); }
  virtual float PlaneDistance() const { return 5; }
  virtual float FadeOutAnimationDuration() const { return 0.15f; }
  virtual float UICameraDepth() const { return 50; }
  virtual float MainCameraDepth() const { return -50; }
  virtual qe::Color ClearColor() const { return qe::Color::black(); }
  virtual std::pair<std::string, int> UICanvasSortingOrderInfo() const { return {"DefaultUI", 0}; }
  virtual std::pair<std::string, int> ObjCanvasSortingOrderInfo() const { return {"Default", 0}; }

  qe::GameObject* SubUIRoot() const { return m_oSubUIRoot.get(); }
  qe::GameObject* SubPopupUIRoot() const { return m_oSubPopupUIRoot.get(); }
  qe::GameObject* SubTopmostUIRoot() const { return m_oSubTopmostUIRoot.get(); }
  qe::GameObject* SubFixUIRoot() const { return m_oSubFixUIRoot.get(); }
  qe::GameObject* SubObjRoot() const { return m_oSubObjRoot.get(); }
  qe::Canvas* SubUICanvas() const { return m_oSubUICanvas.get(); }

  // --- fades and touch responders
  virtual void StartScreenFadeInAnimation(ResponderCallback a_oCallback, float a_fDuration);
  virtual void StartScreenFadeOutAnimation(float a_fDuration);
  static void ShowTouchResponder(const std::string& a_oKey, qe::GameObject* a_oParent, qe::Color a_stColor,
                                 ResponderCallback a_oCallback, bool a_bIsAnimation, bool a_bIsEnableNavigation,
                                 float a_fDuration = 0);
  static void CloseTouchResponder(const std::string& a_oKey, qe::Color a_stColor, bool a_bIsAnimation,
                                  float a_fDuration = 0);
  static qe::GameObject* GetTouchResponder(const std::string& a_oKey);

  // --- object pools of this controller
  void AddObjPool(const std::string& a_oKey, std::unique_ptr<qe::ObjectPool> a_oPool);
  qe::ObjectPool* GetObjPool(const std::string& a_oKey) const;
  void RemoveObjPool(const std::string& a_oKey, bool a_bIsDestroy);
  qe::GameObject* SpawnObj(const std::string& a_oKey, qe::Vec3 a_stPos, qe::Vec3 a_stScale, float a_fRotation,
                           const std::string& a_oName, bool a_bIsWorld);
  void DespawnObj(const std::string& a_oKey, qe::GameObject* a_oObj, bool a_bIsDestroy);

  // The start-up offsets (called once by the initialisation scene).
  static void SetupOffsets();

  // Wired by the start-up: what the first start of every controller does with the busy
  // indicator, and the sound of the back key.
  static std::function<void()>& FirstStartHook();
  static std::function<void()>& BackKeySoundHook();

  // For tests: forget the run's shared state, as a new process would start.
  static void ResetSharedState();

 protected:
  void Awake() override;
  void Start() override;
  void OnUpdate(float a_fDeltaTime) override;
  void OnDestroy() override;
  void onApplicationQuit() override { OnApplicationQuit(); }

  virtual void OnApplicationQuit();
  virtual void SetupScene();
  virtual void SetupRootScene();
  virtual void SetupSubScene();
  virtual void SetupLights();
  virtual void SetupRootObjects();
  virtual void SetupDefaultObjects();
  virtual void SetupCanvas(qe::Canvas* a_oCanvas);
  virtual void SetupCamera();
  virtual void SetupUICamera(qe::Camera* a_oCamera, bool a_bIsResetPos);
  virtual void SetupMainCamera(qe::Camera* a_oCamera, bool a_bIsResetPos);

 private:
  struct FixedObjects;
  void FindFixedObjects(qe::Scene* a_oScene, bool a_bIsStoreStatic);

  std::map<std::string, std::unique_ptr<qe::ObjectPool>> m_oObjPoolList;
  qe::Handle<qe::GameObject> m_oSubUITop, m_oSubUIBase, m_oSubUIRoot, m_oSubFixUIRoot, m_oSubLeftUIRoot,
      m_oSubRightUIRoot, m_oSubTopUIRoot, m_oSubBottomUIRoot, m_oSubPopupUIRoot, m_oSubTopmostUIRoot, m_oSubBase,
      m_oSubObjBase, m_oSubObjRoot, m_oSubFixObjRoot, m_oSubLeftObjRoot, m_oSubRightObjRoot, m_oSubTopObjRoot,
      m_oSubBottomObjRoot, m_oSubObjectCanvasTop, m_oSubObjectCanvasBase, m_oSubObjectCanvasRoot;
  qe::Handle<qe::Camera> m_oSubUICamera, m_oSubMainCamera;
  qe::Handle<qe::Canvas> m_oSubUICanvas, m_oSubObjectCanvas;
  float m_fGCSkipTime = 0;

  static inline bool s_bIsInit = false, s_bIsSetup = false, s_bIsAutoGC = false, s_bIsAwake = false,
                     s_bIsAppQuit = false;
  static inline std::string s_oAwakeSceneName;
  static inline qe::Handle<CSceneManager> s_oRootSceneManager;
  static inline qe::Vec2 s_stCanvasSize{0, 0};
  static inline qe::Vec3 s_stCanvasScale{0.01f, 0.01f, 0.01f};
  static inline float s_fLeftUIOffset = 0, s_fRightUIOffset = 0, s_fTopUIOffset = 0, s_fBottomUIOffset = 0;
  static inline float s_fLeftObjectOffset = 0, s_fRightObjectOffset = 0, s_fTopObjectOffset = 0,
                      s_fBottomObjectOffset = 0;
  static inline float s_fLeftUIRootOffset = 0, s_fRightUIRootOffset = 0, s_fTopUIRootOffset = 0,
                      s_fBottomUIRootOffset = 0;
  static inline float s_fLeftObjectRootOffset = 0, s_fRightObjectRootOffset = 0, s_fTopObjectRootOffset = 0,
                      s_fBottomObjectRootOffset = 0;
  static inline qe::Handle<qe::GameObject> s_oUITop, s_oUIBase, s_oUIRoot, s_oFixUIRoot, s_oLeftUIRoot, s_oRightUIRoot,
      s_oTopUIRoot, s_oBottomUIRoot, s_oPopupUIRoot, s_oTopmostUIRoot, s_oBase, s_oObjectBase, s_oObjectRoot,
      s_oFixObjectRoot, s_oLeftObjectRoot, s_oRightObjectRoot, s_oTopObjectRoot, s_oBottomObjectRoot,
      s_oObjectCanvasTop, s_oObjectCanvasBase, s_oObjectCanvasRoot;
  static inline qe::Handle<qe::Camera> s_oUICamera, s_oMainCamera;
  static inline qe::Handle<qe::Canvas> s_oUICanvas, s_oObjectCanvas;
  static inline qe::Handle<qe::GameObject> s_oScreenBlindUIRoot, s_oScreenPopupUIRoot, s_oScreenTopmostUIRoot,
      s_oScreenAbsoluteUIRoot;
  struct TouchResponderInfo {
    qe::Handle<qe::GameObject> responder;
    qe::TweenHandle animation;
  };
  static inline std::map<std::string, TouchResponderInfo> s_oTouchResponderInfoList;
  static inline std::map<std::string, qe::Handle<CSceneManager>> s_oSubSceneManagerList;
};
