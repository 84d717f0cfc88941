#pragma once
// The base of every scene's controller (on the object "SceneManager"). It makes sure the game
// went through the start-up scenes, finds the scene's fixed objects by name, lays out the UI
// containers and object roots for the 720 x 1280 design area and the safe area, sets up the
// cameras and canvases, fades the screen in, turns the back key into a navigation event and
// offers full-screen touch responders.
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "framework/core/c_component.h"
#include "framework/core/static_state.h"
#include "framework/scene/screen_layout.h"
#include "platform/anim/tween.h"
#include "platform/core/math.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

class CSceneManager : public CComponent {
 public:
  using ResponderCallback = std::function<void(qe::GameObject*)>;

  // --- shared state of all controllers (one struct, so that a reset cannot forget a field)
  struct TouchResponderInfo {
    qe::Handle<qe::GameObject> responder;
    qe::TweenHandle animation;
    friend bool operator==(const TouchResponderInfo& a, const TouchResponderInfo& b) {
      return a.responder == b.responder && a.animation.get() == b.animation.get();
    }
  };
  struct SharedState {
    bool isInit = false, isSetup = false, isAutoGC = false, isAwake = false, isAppQuit = false;
    std::string awakeSceneName;
    qe::Handle<CSceneManager> rootSceneManager;
    ScreenLayout layout;
    // The screen the layout was computed for, and how many times it has changed since (a
    // phone turned, a browser's bars shown or hidden): every controller lays its scene out again.
    qe::Vec2 layoutScreenSize{0, 0};
    qe::Rect layoutSafeArea;
    int screenChanges = 0;
    qe::Handle<qe::GameObject> popupUIRoot, topmostUIRoot;
    qe::Handle<qe::Camera> mainCamera;
    qe::Handle<qe::Canvas> uiCanvas;
    qe::Handle<qe::GameObject> screenBlindUIRoot, screenPopupUIRoot, screenTopmostUIRoot, screenAbsoluteUIRoot;
    std::map<std::string, TouchResponderInfo> touchResponders;
    CHook<void()> firstStartHook, backKeySoundHook;
    bool operator==(const SharedState&) const = default;
  };

  static bool IsInit() { return Shared().isInit; }
  static void SetIsInit(bool v) { Shared().isInit = v; }
  static bool IsSetup() { return Shared().isSetup; }
  static void SetIsSetup(bool v) { Shared().isSetup = v; }
  static bool IsAppQuit() { return Shared().isAppQuit; }
  static const std::string& AwakeSceneName() { return Shared().awakeSceneName; }
  static CSceneManager* RootSceneManager() { return Shared().rootSceneManager.get(); }
  static const ScreenLayout& Layout() { return Shared().layout; }
  static qe::Vec2 CanvasSize() { return Shared().layout.canvasSize; }
  static float TopUIOffset() { return Shared().layout.topOffset; }

  // The root scene's fixed objects (null when the scene has none of that name).
  static qe::GameObject* PopupUIRoot() { return Shared().popupUIRoot.get(); }
  static qe::GameObject* TopmostUIRoot() { return Shared().topmostUIRoot.get(); }
  static qe::Camera* MainCamera() { return Shared().mainCamera.get(); }

  // Containers of the screen-wide UIs made by the start-up scenes (they survive scene changes).
  static qe::GameObject* ScreenBlindUIRoot() { return Shared().screenBlindUIRoot.get(); }
  static void SetScreenBlindUIRoot(qe::GameObject* o) { Shared().screenBlindUIRoot = o; }
  static qe::GameObject* ScreenPopupUIRoot() { return Shared().screenPopupUIRoot.get(); }
  static void SetScreenPopupUIRoot(qe::GameObject* o) { Shared().screenPopupUIRoot = o; }
  static qe::GameObject* ScreenTopmostUIRoot() { return Shared().screenTopmostUIRoot.get(); }
  static void SetScreenTopmostUIRoot(qe::GameObject* o) { Shared().screenTopmostUIRoot = o; }
  static qe::GameObject* ScreenAbsoluteUIRoot() { return Shared().screenAbsoluteUIRoot.get(); }
  static void SetScreenAbsoluteUIRoot(qe::GameObject* o) { Shared().screenAbsoluteUIRoot = o; }

  // --- the controller's own scene
  virtual std::string SceneName() const = 0;
  bool IsRootScene() const { return SceneName() == RootSceneName(); }
  // The name of the active (root) scene; empty when there is none.
  static std::string RootSceneName();
  virtual float PlaneDistance() const { return 5; }
  virtual float FadeOutAnimationDuration() const { return 0.15f; }
  virtual float UICameraDepth() const { return 50; }
  virtual float MainCameraDepth() const { return -50; }
  virtual qe::Color ClearColor() const { return qe::Color::black(); }
  // The colour this root scene's fade-in covers the screen with before a scene change.
  virtual qe::Color ScreenFadeColor() const;
  virtual std::pair<std::string, int> UICanvasSortingOrderInfo() const { return {"DefaultUI", 0}; }
  virtual std::pair<std::string, int> ObjCanvasSortingOrderInfo() const { return {"Default", 0}; }

  // --- fades and touch responders
  virtual void StartScreenFadeInAnimation(ResponderCallback a_oCallback, float a_fDuration);
  virtual void StartScreenFadeOutAnimation(float a_fDuration);
  static void ShowTouchResponder(const std::string& a_oKey, qe::GameObject* a_oParent, qe::Color a_stColor,
                                 ResponderCallback a_oCallback, bool a_bIsAnimation, bool a_bIsEnableNavigation,
                                 float a_fDuration = 0);
  static void CloseTouchResponder(const std::string& a_oKey, qe::Color a_stColor, bool a_bIsAnimation,
                                  float a_fDuration = 0);
  static qe::GameObject* GetTouchResponder(const std::string& a_oKey);

  // The start-up offsets (called by the initialisation scene, and again by the root controller
  // when the screen's size or safe area changes).
  static void SetupOffsets();
  // What objects that fit themselves to the screen hear (by message) after a new layout.
  static constexpr const char* kScreenLayoutMessage = "OnScreenLayoutChanged";

  // Wired by the start-up: what the first start of every controller does with the busy
  // indicator, and the sound of the back key.
  static CHook<void()>& FirstStartHook() { return Shared().firstStartHook; }
  static CHook<void()>& BackKeySoundHook() { return Shared().backKeySoundHook; }

 protected:
  void Awake() override;
  // Every scene needs the start and back-key hooks: a scene file whose controller loads without
  // them fails its load, naming the hook.
  void readFields(const qe::FieldReader& a_oFields) override;
  void Start() override;
  void OnUpdate(float a_fDeltaTime) override;
  void OnDestroy() override;
  void onApplicationQuit() override { OnApplicationQuit(); }
  // After everything has moved this frame: a new screen lays the scene out again.
  void lateUpdate() override;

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
  static SharedState& Shared() { return CStaticState<SharedState>::Get(); }

  void FindFixedObjects(qe::Scene* a_oScene, bool a_bIsStoreStatic);
  void Relayout();

  qe::Handle<qe::GameObject> m_oSubUITop, m_oSubUIBase, m_oSubBase, m_oSubObjBase, m_oSubObjRoot, m_oSubFixObjRoot,
      m_oSubLeftObjRoot, m_oSubRightObjRoot, m_oSubTopObjRoot, m_oSubBottomObjRoot, m_oSubObjectCanvasTop,
      m_oSubObjectCanvasBase;
  qe::Handle<qe::Camera> m_oSubUICamera, m_oSubMainCamera;
  qe::Handle<qe::Canvas> m_oSubUICanvas, m_oSubObjectCanvas;
  float m_fGCSkipTime = 0;
  int m_nScreenChanges = 0;  // the changes this scene has been laid out for
};
