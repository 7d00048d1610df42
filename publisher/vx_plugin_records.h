#pragma once
// The records of the SDK's plug-ins: positions from the location plug-in with their points of
// interest, and the markers of the gamepad and other-account login plug-ins.
#include <memory>
#include <optional>
#include <vector>

#include "publisher/platform_info.h"

class TencentLocationPOI : public VXParam {
 public:
  VX_RECORD(TencentLocationPOI)
  VXText name;
  VXText address;
  VXText catalog;
  VXText distance;
  VXText latitude;
  VXText longitude;
  VXText uid;
  VXText direction;
};

class TencentLocationData : public VXParam {
 public:
  VX_RECORD(TencentLocationData)
  VXText latitude;
  VXText longitude;
  VXText altitude;
  VXText accuracy;
  VXText name;
  VXText address;
  VXText nation;
  VXText province;
  VXText city;
  VXText district;
  VXText town;
  VXText village;
  VXText street;
  VXText streetNo;
  std::optional<std::vector<std::shared_ptr<TencentLocationPOI>>> poiList;
};

class Handshank {};
class Login3rd {};
