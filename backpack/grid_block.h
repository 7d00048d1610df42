#pragma once
// GridBlock: a ready-made block of new squares (its children) offered at a level-up. The player
// drags it onto the bag and drops it beside the existing squares; placed, it hands its squares
// to the bag and spends one space of the reward. Picking any block up takes a placed one back.
#include <vector>

#include "core/custom_input_handler.h"
#include "platform/core/math.h"
#include "platform/physics/collider_pointer_input.h"

class GameManager;

class GridBlock : public engine::Cloneable<GridBlock, CustomInputHandler>, public engine::ColliderPointerHandler {
 public:
  /// Every live block.
  static std::vector<GridBlock*> allGridBlocks;

  engine::Vector3 startPosition;
  engine::Vector3 startRotation;
  /// The block's offset from the cursor when a pointer drag starts.
  engine::Vector2 difference;
  bool isDragging = false;
  /// Dropped at an accepted place: its squares belong to the bag.
  bool isAnchored = false;
  /// Gliding back to its rest position.
  bool isMoving = false;
  engine::Ref<GameManager> gameManager;
  /// Phase (0..1) of the idle bobbing.
  float bounceTime = 0;
  /// The rest position (local) it returns to and bobs around.
  engine::Vector3 storedPosition;
  /// Width and height in cells before rotation.
  engine::Vector2 size{1, 1};
  /// Seconds since the drag started.
  float dragTime = 0;
  /// The squares handed to the bag when the block was placed.
  std::vector<engine::Ref<engine::Transform>> transforms;

  GridBlock() { enabledInterface = true; }
  ~GridBlock() override;

  void StartDrag();
  void StopDrag();
  void MoveToMouse(bool& wasMoved);
  /// Clamps a world point to the area a block may be dragged in.
  [[nodiscard]] engine::Vector2 LimitPosition(engine::Vector2 pos) const;
  /// Snaps the rotation to a quarter turn and a local position to the cell lattice.
  engine::Vector2 RoundPosition(engine::Vector2 newPos);
  /// Takes the handed-over squares back, refunding the space.
  void RebindTransforms();
  /// Turns the block about the point under the first finger.
  void Rotate(float angle);

  void OnPressStart(const std::string& keyName, bool overrideKeyName) override;
  void OnColliderPressed() override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  [[nodiscard]] bool TouchesBag() const;
  void HideRotateHint() const;
  /// Picks the block up as a quarter turn: the angle rounded half to even.
  void SnapRotation();
};
