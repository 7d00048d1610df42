/*
 * Runs each scene change as one coroutine, LoadSceneAsync, which the LoadScene overloads start and
 * the isLoading flag guards. The coroutine raises the flag, resets the loading screen, waits
 * through the load and lowers the flag again just before the callback. SetHidden, SetFill and
 * CompleteLoadingBar work on the screen and its bar and pass over a missing object. ChangeImgLogo
 * picks the channel logo by package name, and the first load calls it while its logo object is on.
 */
#include "presentation/scene_loader.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/device/native_bridge.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "publisher/gf_log.h"
#include "publisher/login_manager.h"
#include "publisher/vx_sdk_manager.h"
#include "saves/console_wrapper.h"

void SceneLoader::Awake() {
  if (main && main != this) {
    engine::Debug::Log("Destroying duplicate loading scene");
    engine::Destroy(&gameObject());
    return;
  }
  main = this;
  engine::DontDestroyOnLoad(&gameObject());
}

void SceneLoader::OnDestroy() {
  // A duplicate that Awake turned away is destroyed too, and without this test it would clear the
  // pointer to the loader still in use.
  if (main == this) main = nullptr;
}

void SceneLoader::LoadScene(const std::string& sceneName, SceneLoaderPredicate predicate) {
  LoadScene(sceneName, LoadSceneMode::Single, std::move(predicate), {});
}

void SceneLoader::LoadScene(const std::string& sceneName, LoadSceneMode mode, SceneLoaderPredicate predicate,
                            std::function<void()> callback) {
  if (isLoading) return;
  // The mode goes no further than this warning: LoadSceneAsync takes none.
  if (mode != LoadSceneMode::Single) engine::Debug::LogWarning("Scenes load one at a time; " + sceneName + " replaces the current one");
  sceneNameToLoad = sceneName;
  StartCoroutine(LoadSceneAsync(sceneName, std::move(predicate), std::move(callback)));
}

// A missing screen counts as hidden, and so does one whose parent is switched off.
bool SceneLoader::IsHidden() const { return !loadingScreenObject || !loadingScreenObject->activeInHierarchy(); }

void SceneLoader::SetHidden(bool state) {
  if (loadingScreenObject) loadingScreenObject->SetActive(!state);
}

void SceneLoader::SetFill(float progress) {
  if (loadingBarFill) loadingBarFill->SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
}

engine::Coroutine SceneLoader::CompleteLoadingBar() {
  // Stopping at 0.99 leaves room for rounding in the repeated float additions. From 0.5 it takes
  // about 49 steps, roughly half a second; without a bar it ends at once.
  while (loadingBarFill && loadingBarFill->fillAmount() < 0.99f) {
    SetFill(std::min(1.0f, loadingBarFill->fillAmount() + 0.01f));
    co_await engine::WaitForSeconds(0.01f);
  }
}

// The parameters are taken by value because the coroutine outlives the call that started it.
engine::Coroutine SceneLoader::LoadSceneAsync(std::string sceneName, SceneLoaderPredicate predicate,
                                              std::function<void()> callback) {
  // Raised before the first wait, so a LoadScene call during any wait below is refused.
  isLoading = true;
  SetHidden(false);
  if (loadingScreenAnimator) loadingScreenAnimator->SetEnabled(false);
  if (loadingScreenObject) {
    if (auto* group = loadingScreenObject->GetComponentInChildren<engine::CanvasGroup>(true)) group->alpha = 1;
  }
  SetFill(0);
  // Lets the reset screen be drawn before the load begins.
  co_await engine::WaitForEndOfFrame();

  const auto operation = engine::SceneManager::LoadSceneAsync(sceneName);
  operation->allowSceneActivation = false;
  if (!isStart) {
    // The application's first load: customer support starts, the channel logo, then a tip.
    if (VXSDKManager::instance) VXSDKManager::instance->InitSupport();
    if (logo) logo->SetActive(true);
    ChangeImgLogo();
    co_await engine::WaitForSeconds(2);
    if (imgLogo) imgLogo->gameObject().SetActive(false);
    if (logo) logo->SetActive(false);
    if (tip) tip->SetActive(true);
    co_await engine::WaitForSeconds(3);
    if (tip) tip->SetActive(false);
    operation->allowSceneActivation = true;
    isStart = true;
  }
  // Half the progress is enough here; the rest is waited out on isDone, once activation is
  // allowed.
  while (operation->progress < 0.5f) {
    SetFill(operation->progress);
    co_await engine::NextFrame();
  }
  while (ConsoleWrapper::Instance().SaveInProgress()) co_await engine::NextFrame();
  while (predicate && !predicate()) co_await engine::NextFrame();
  operation->allowSceneActivation = true;
  while (!operation->isDone) {
    SetFill(operation->progress);
    co_await engine::NextFrame();
  }
  if (loadingScreenAnimator) {
    loadingScreenAnimator->SetEnabled(true);
    loadingScreenAnimator->Play("fadeLoading");
  }
  sceneNameToLoad.clear();
  // Lowered before the callback runs, so the callback may itself call LoadScene.
  isLoading = false;
  if (callback) callback();
}

// Needs both images, which ChangeImgLogo has checked. White removes a black tint left by the
// no-channel case, and the sprite is set before SetNativeSize because the size comes from it.
void SceneLoader::ShowLogo(const std::shared_ptr<engine::Sprite>& sprite, engine::Color background) {
  imgLogo->sprite = sprite;
  imgLogo->color = engine::Color::white();
  imgLogoParent->color = background;
  imgLogo->SetNativeSize();
}

void SceneLoader::ChangeImgLogo() {
  const std::string packageName = engine::NativeBridge::PackageName();
  GFLog::Debug("Package name: " + packageName);
  // Recorded ahead of the image check, so the login manager gets the name even on a screen without
  // logo images.
  LoginManager::Instance().thisPackageName = packageName;
  if (!imgLogo || !imgLogoParent) return;
  imgLogo->gameObject().SetActive(true);
  const engine::Color black{0, 0, 0, 1};
  // An unset package name switches its case off; of two equal names, the earlier case wins.
  if (!gameBoxPackage.empty() && packageName == gameBoxPackage) {
    GFLog::Debug("Game-box build logo");
    ShowLogo(sprQplbLogo, logoColor);
  } else if (!gamePlatformPackage.empty() && packageName == gamePlatformPackage) {
    GFLog::Debug("Game-platform build logo");
    ShowLogo(sprZorvLogo, black);
  } else if (!storeChannelPackage.empty() && packageName == storeChannelPackage) {
    GFLog::Debug("Store-channel build logo");
    ShowLogo(sprNodLogo, black);
  } else {
    GFLog::Debug("No channel build logo");
    imgLogo->color = black;
    imgLogoParent->color = black;
  }
}
